// Moving pictures, from baked frames.
#pragma once

#include "engine/graphics/image.h"

namespace engine {

/// Shows a clip's frames on an image, round and round.
class ClipPlayer final : public Component {
 public:
  explicit ClipPlayer(Handle<Image> screen) : screen_(std::move(screen)) {}

  /// One round of `clip`, in seconds.
  static float LengthOf(Picture clip) { return static_cast<float>(clip->frames) / clip->fps; }
  /// One frame of `clip`, as a still.
  static Picture FrameOf(Picture clip, int frame);

  /// Shows `clip` from its first frame.
  void PlayClip(Picture clip);
  /// Leaves the current frame standing.
  void Stop() { clip_ = nullptr; }

 private:
  void OnUpdate() override;

  Handle<Image> screen_;
  Picture clip_ = nullptr;
  float elapsed_ = 0;
};

}  // namespace engine
