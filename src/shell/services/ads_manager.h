// The game's side of the main ad service.
#pragma once

#include <memory>
#include <optional>

#include "platform/ads.h"
#include "shell/prelude.h"
#include "shell/services/rewarded_video.h"

namespace carrom {

/// Keeps an ad of each format ready, and turns a video's reward into the grant that it was watched for.
/// It lives for the whole run.
class AdsManager final : public Component {
 public:
  static inline Handle<AdsManager> Instance;
  static constexpr int kRewardedInterstitialCoins = 100;

  /// Shows the banner, requesting one when none is loaded. Nothing happens offline.
  void LoadBanner();
  /// Hides the banner; the next one is a fresh one.
  void hideBanner();
  void OnBannerAdsShow();
  void OnBannerAdsStop() { hideBanner(); }

  /// Shows the interstitial if it is loaded, and else requests one. Nothing happens offline.
  void ShowAllInterstial();
  /// Shows the interstitial if it is loaded, and requests another in any case.
  void ShowInterstitial();
  void RequestInterstitialIfNone();

  /// Shows a video for `purpose` alone, and returns false when none is ready. Buttons go through
  /// `RequestRewardedVideo`.
  bool ShowRewardedVideo(VideoPurpose purpose);
  /// Requests a video from each service that has none ready.
  void LoadRewardAD();
  /// Forgets what the video was for.
  void AllBoolFalse() { purpose_.reset(); }
  /// A video has reported its reward: grants what it was for, once.
  void AllCompletedMethodCall();

  bool IsRewardedInterstitialLoaded() const { return IsLoaded(rewardedInterstitialAd); }
  void RequestAndLoadRewardedInterstitialAd();
  /// Shows it if it is loaded, and requests the next in any case.
  void ShowRewardedInterstitialAd();

 private:
  using AdPointer = std::shared_ptr<platform::Ad>;

  static bool IsLoaded(const AdPointer& ad) { return ad && ad->IsLoaded(); }

  void OnCreate() override;
  void OnStart() override;

  AdPointer Request(platform::AdFormat format, void (AdsManager::*on_report)(platform::AdReport));
  void RequestInterstitial();
  void RequestRewarded();
  void OnBannerReport(platform::AdReport report);
  void OnInterstitialReport(platform::AdReport report);
  void OnRewardedReport(platform::AdReport report);
  void OnRewardedInterstitialReport(platform::AdReport report);

  AdPointer bannerView;
  AdPointer interstitial;
  AdPointer rewardedInterstitialAd;
  AdPointer rewardBasedVideo;
  bool isloaded = false;  ///< A banner has loaded, and has not been hidden since.
  std::optional<VideoPurpose> purpose_;
};

}  // namespace carrom
