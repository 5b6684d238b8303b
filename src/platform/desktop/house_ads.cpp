/*
 * Serves both advertising interfaces from inside the game. Load results, and the failure to show a
 * spent ad, go through Post, so listeners hear them when a later frame begins and not inside their
 * own call. A full-screen ad or a mediation video is used up by one showing, while a banner stays
 * and is switched on and off. AdCard reports how a showing goes; a full-screen ad raises those
 * reports unchanged, and the mediation service translates them.
 */
#include "platform/desktop/house_ads.h"

#include <utility>

#include "engine/app.h"
#include "engine/scene/stage.h"
#include "platform/desktop/ad_card.h"
#include "platform/desktop/reports.h"

namespace platform {
namespace {

class HouseAd : public Ad {
 public:
  bool IsLoaded() const override { return loaded_; }

  virtual void FinishLoading() {
    loaded_ = true;
    Reported.Raise(AdReport::kLoaded);
  }

 protected:
  bool loaded_ = false;
};

class FullScreenAd final : public HouseAd, public std::enable_shared_from_this<FullScreenAd> {
 public:
  explicit FullScreenAd(AdCard::Kind kind) : kind_(kind) {}

  void Show() override {
    // The callback holds a shared_ptr to the ad, which keeps it alive for as long as the callback
    // is kept. This needs an ad that a shared_ptr already owns, as MakeAd provides.
    const auto report = [self = shared_from_this()](AdReport what) { self->Reported.Raise(what); };
    if (!std::exchange(loaded_, false)) return Post([report] { report(AdReport::kFailedToShow); });
    AdCard::Show(kind_, report);
  }
  void Hide() override {}

 private:
  AdCard::Kind kind_;
};

class BannerAd final : public HouseAd {
 public:
  ~BannerAd() override {
    if (strip_) strip_->Destroy();
  }

  void Show() override { SetWanted(true); }
  void Hide() override { SetWanted(false); }

  void FinishLoading() override {
    strip_ = BuildBannerStrip();
    // Show or Hide may come before there is a strip. The last of them is remembered in wanted_ and
    // applied here, before listeners hear kLoaded.
    SetWanted(wanted_);
    HouseAd::FinishLoading();
  }

 private:
  void SetWanted(bool wanted) {
    wanted_ = wanted;
    if (strip_) strip_->SetActive(wanted);
  }

  engine::Handle<engine::Node> strip_;
  bool wanted_ = true;
};

/// Tells of each return from being minimised.
class ForegroundWatch final : public engine::Component {
 public:
  explicit ForegroundWatch(std::function<void()> report) : report_(std::move(report)) {}

 private:
  void OnPause(bool paused) override {
    if (!paused) Post(report_);
  }

  std::function<void()> report_;
};

std::shared_ptr<HouseAd> MakeAd(AdFormat format) {
  if (format == AdFormat::kBanner) return std::make_shared<BannerAd>();
  const bool rewards = format == AdFormat::kRewarded || format == AdFormat::kRewardedInterstitial;
  return std::make_shared<FullScreenAd>(rewards ? AdCard::Kind::kVideo : AdCard::Kind::kStill);
}

}  // namespace

HouseAdSdk::HouseAdSdk() {
  // The watch may outlive this service, if a host swaps in another.
  engine::Scene().kept().AddChild("ForegroundWatch").Add<ForegroundWatch>([self = engine::Handle(*this)] {
    if (self) self->Foregrounded.Raise();
  });
}

std::shared_ptr<Ad> HouseAdSdk::Load(AdFormat format, const std::string& /*unit*/) {
  const std::shared_ptr<HouseAd> ad = MakeAd(format);
  // Only a weak reference waits, so an ad dropped before the next frame gets no strip and no
  // report.
  Post([requested = std::weak_ptr(ad)] {
    if (const auto still_wanted = requested.lock()) still_wanted->FinishLoading();
  });
  return ad;
}

void HouseMediationSdk::LoadVideo() {
  Post([this] {
    // Two loads in a row raise one report, since only the step from unavailable to available
    // counts.
    if (!std::exchange(available_, true)) Reported.Raise(MediationReport::kVideoAvailabilityChanged);
  });
}

void HouseMediationSdk::ShowVideo() {
  if (!std::exchange(available_, false)) return Post([this] { Relay(AdReport::kFailedToShow); });
  AdCard::Show(AdCard::Kind::kVideo, [this](AdReport report) { Relay(report); });
}

void HouseMediationSdk::Relay(AdReport report) {
  using enum MediationReport;
  constexpr std::pair<AdReport, MediationReport> kTranslation[] = {
      {AdReport::kOpened, kVideoOpened},  {AdReport::kOpened, kVideoStarted},
      {AdReport::kRewarded, kVideoEnded}, {AdReport::kRewarded, kVideoRewarded},
      {AdReport::kClosed, kVideoClosed},  {AdReport::kFailedToShow, kVideoShowFailed},
  };
  // The loop must not stop at the first match: kOpened gives kVideoOpened and then kVideoStarted,
  // in table order. A report without a row, such as kLoaded, is dropped.
  for (const auto& [heard, told] : kTranslation) {
    if (heard == report) Reported.Raise(told);
  }
}

}  // namespace platform
