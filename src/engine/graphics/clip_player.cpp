/*
 * Turns elapsed time into a frame number and puts that frame on the image, wrapping at the clip's
 * end.
 */
#include "engine/graphics/clip_player.h"

#include "engine/app.h"

namespace engine {

Picture ClipPlayer::FrameOf(Picture clip, int frame) {
  // The remainder keeps any later number inside the clip: frame 12 of 10 is 2.
  return LoadPicture(clip->path + "/", frame % clip->frames);
}

void ClipPlayer::PlayClip(Picture clip) {
  clip_ = clip;
  elapsed_ = 0;
  screen_->picture = FrameOf(clip, 0);
}

void ClipPlayer::OnUpdate() {
  if (clip_ == nullptr) return;
  elapsed_ = std::fmod(elapsed_ + DeltaTime(), LengthOf(clip_));
  screen_->picture = FrameOf(clip_, static_cast<int>(elapsed_ * clip_->fps));
}

}  // namespace engine
