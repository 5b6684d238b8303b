// The two advertising services. Their reports come on the main thread, and never inside the call that
// causes them; a video's reward comes before its close.
#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"

namespace platform {

enum class AdFormat { kBanner, kInterstitial, kRewarded, kRewardedInterstitial, kAppOpen };

enum class AdReport { kLoaded, kFailedToLoad, kOpened, kFailedToShow, kRewarded, kClosed };

/// One requested ad. A banner appears when it has loaded, unless it has been hidden, and goes with the last
/// reference to it. Every other ad fills the screen, is shown once, and reports to its end even if let go of.
class Ad {
 public:
  virtual ~Ad() = default;

  /// Loaded, and not yet used up.
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  /// For a banner.
  virtual void Hide() = 0;

  engine::Event<AdReport> Reported;
};

/// The main service, with ads of every format.
class AdSdk {
 public:
  virtual ~AdSdk() = default;

  virtual std::shared_ptr<Ad> Load(AdFormat format, const std::string& unit) = 0;

  /// The application has come back to the foreground.
  engine::Event<> Foregrounded;
};

enum class MediationReport {
  kVideoAvailabilityChanged,
  kVideoOpened,
  kVideoStarted,
  kVideoEnded,
  kVideoRewarded,
  kVideoClosed,
  kVideoShowFailed,
  kVideoClicked,
  kInterstitialReady,
  kInterstitialLoadFailed,
  kInterstitialShowSucceeded,
  kInterstitialShowFailed,
  kInterstitialClicked,
  kInterstitialOpened,
  kInterstitialClosed,
  kImpressionSuccess,
  kImpressionDataReady,
};

/// The second service, which holds one rewarded video at a time.
class MediationSdk {
 public:
  virtual ~MediationSdk() = default;

  virtual void ValidateIntegration() = 0;
  /// Also loads the first video.
  virtual void Initialise(const std::string& application_key) = 0;
  virtual void SetPaused(bool paused) = 0;

  virtual bool IsVideoAvailable() const = 0;
  virtual void LoadVideo() = 0;
  virtual void ShowVideo() = 0;

  engine::Event<MediationReport> Reported;
};

}  // namespace platform
