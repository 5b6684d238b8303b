// The one way in which a feature offers a reward for a video.
//
//   void SpinWheel::OnCreate() { OnVideoReward(VideoPurpose::Collect2xBtn, *this, &SpinWheel::Double); }
//   void SpinWheel::Collect2xmethod() { RequestRewardedVideo(VideoPurpose::Collect2xBtn); }
#pragma once

#include "shell/prelude.h"

namespace carrom {

/// What a video is watched for.
enum class VideoPurpose {
  WatchVideoFreeCoins,  ///< The only one that the second ad service shows.
  WatchVideoFreeDiamond,
  WatchVideoFreeReward,  ///< A step of the reward ladder.
  WatchVideoFreeSpin,
  DBAchivement,  ///< A doubled achievement reward.
  DBQuest,
  DoubleReward,             ///< The doubled daily reward.
  LevelUpCoin,              ///< The doubled level-up diamonds.
  Collect2xBtn,             ///< The doubled prize of the wheel.
  WatchVideoParellelVideo,  ///< A second chest unlocks alongside the first.
  SkipWatchVideo,
  OpenNowWatchVideo,
  QuestionMarkWatchVideo,
  MiniGamesWatchVideo,  ///< The free Lucky Shot.
};
inline constexpr std::size_t kVideoPurposeCount =
    static_cast<std::size_t>(VideoPurpose::MiniGamesWatchVideo) + 1;

/// All that a video button does: the click, and then the video or a toast that says why there is none.
/// Returns whether the video was started; its reward comes on a later frame, if at all.
bool RequestRewardedVideo(VideoPurpose purpose);

/// Raised once for each video that was requested for `purpose` and watched to its end.
Event<>& VideoRewarded(VideoPurpose purpose);

/// Makes `grant` the hook of `purpose` for as long as `owner` lives, shown or hidden.
template <class Owner>
void OnVideoReward(VideoPurpose purpose, Owner& owner, void (Owner::*grant)()) {
  VideoRewarded(purpose).Subscribe(owner, std::bind_front(grant, &owner));
}

}  // namespace carrom
