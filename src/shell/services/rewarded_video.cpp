/*
 * Starts a video for a button press, or tells the player by toast why there is none. The reward
 * travels separately, through an event per purpose held in one shared object.
 */
#include "shell/services/rewarded_video.h"

#include "platform/platform.h"
#include "shell/audio/audio_ref.h"
#include "shell/services/ads_manager.h"
#include "shell/ui/toast_message.h"

namespace carrom {
namespace {

struct GrantHooks {
  // The purpose's value is the index, so `kVideoPurposeCount` has to be moved on when an
  // enumerator is added after the last.
  std::array<Event<>, kVideoPurposeCount> by_purpose;
};

}  // namespace

bool RequestRewardedVideo(VideoPurpose purpose) {
  PlayClick();
  if (!platform::Current().device->IsReachable()) {
    ShowToast("Check your internet connectivity and try again");
    return false;
  }
  if (AdsManager::Instance->ShowRewardedVideo(purpose)) return true;
  AdsManager::Instance->LoadRewardAD();
  ShowToast("Video Ad is not availabale.Please check back Later.");
  return false;
}

Event<>& VideoRewarded(VideoPurpose purpose) {
  return Shared<GrantHooks>().by_purpose[static_cast<std::size_t>(purpose)];
}

}  // namespace carrom
