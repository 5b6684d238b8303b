// Services that do nothing by themselves: a test reads what was asked of them and raises their reports.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

// An ad that becomes loaded only when a test reports it so.
struct ScriptedAd final : Ad {
  bool IsLoaded() const override { return loaded; }
  // Showing uses up the load, so a second show needs another `kLoaded` report or another ad.
  // `shown` stays set until `Hide`, whatever is reported.
  void Show() override {
    loaded = false;
    shown = true;
  }
  void Hide() override { shown = false; }

  // The flag is set before the event is raised, so a handler that asks `IsLoaded` at once gets
  // true.
  void Report(AdReport report) {
    if (report == AdReport::kLoaded) loaded = true;
    Reported.Raise(report);
  }

  bool loaded = false;
  bool shown = false;
};

struct ScriptedAdSdk final : AdSdk {
  // The ad is shared between the caller and `requests`, so a test can still report on it after the
  // game has let it go. The list keeps the order of the requests.
  std::shared_ptr<Ad> Load(AdFormat format, const std::string&) override {
    return requests[format].emplace_back(std::make_shared<ScriptedAd>());
  }

  // Throws `std::out_of_range` if no ad of this format has been asked for.
  ScriptedAd& Newest(AdFormat format) { return *requests.at(format).back(); }

  std::map<AdFormat, std::vector<std::shared_ptr<ScriptedAd>>> requests;
};

// `LoadVideo` only counts. A test sets `available` itself, and showing a video clears it again.
struct ScriptedMediationSdk final : MediationSdk {
  void ValidateIntegration() override {}
  void Initialise(const std::string&) override {}
  void SetPaused(bool) override {}
  bool IsVideoAvailable() const override { return available; }
  void LoadVideo() override { ++loads; }
  void ShowVideo() override {
    available = false;
    shown = true;
  }

  bool available = false;
  bool shown = false;
  int loads = 0;
};

// Signing in does nothing and `IsSignedIn` stays false, so a test raises `SignedInChanged` to give
// the outcome.
struct ScriptedGameServices final : GameServices {
  void Initialise(Options) override { initialised = true; }
  bool IsSignedIn() const override { return false; }
  void SignIn(bool) override {}
  void SubmitScore(const std::string& leaderboard, std::int64_t score) override {
    // A later score for the same leaderboard replaces the earlier one, even if it is lower.
    scores[leaderboard] = score;
  }
  void ShowLeaderboards() override { ++times_shown; }

  bool initialised = false;
  std::map<std::string, std::int64_t> scores;
  int times_shown = 0;
};

struct ScriptedAnalytics final : Analytics {
  // The game gets a copy that shares its state with the member, so finishing `dependencies`
  // answers the game.
  Pending<bool> CheckDependencies() override { return dependencies; }
  void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
  void SetUserProperty(const std::string&, const std::string&) override {}
  void SetUserId(const std::string&) override {}
  void SetVisitTimeout(std::chrono::minutes) override {}
  void LogEvent(const std::string& name, const Parameters&) override { events.push_back(name); }

  Pending<bool> dependencies;
  bool collecting = false;
  std::vector<std::string> events;
};

struct ScriptedReview final : Review {
  // Starts a new request each time and keeps a copy for the test to finish. Otherwise a second
  // request would come back already answered by the first.
  Pending<bool> RequestFlow() override { return request = {}; }
  Pending<bool> LaunchFlow() override {
    ++launches;
    return {};
  }

  Pending<bool> request;
  int launches = 0;
};

// The version and identifier are fixed because tests expect them inside links, as in "v-1.2" and
// "test.carrom".
struct ScriptedDevice final : Device {
  std::string ApplicationVersion() const override { return "1.2"; }
  std::string ApplicationIdentifier() const override { return "test.carrom"; }
  bool IsReachable() const override { return reachable; }
  void ShowToast(const std::string& text) override { toasts.push_back(text); }
  void Vibrate(std::chrono::milliseconds duration) override { vibrations.push_back(duration); }
  void Share(const std::string&, const std::string& text) override { shared = text; }
  void OpenLink(const std::string& url) override { links.push_back(url); }
  bool ReportsCutouts() const override { return reports_cutouts; }
  engine::Vec2 DisplaySize() const override { return display; }
  std::optional<Insets> Cutout() const override { return cutout; }
  void SetCutoutMode(CutoutMode mode) override { cutout_mode = mode; }

  bool reachable = true;
  std::vector<std::string> toasts;
  std::vector<std::chrono::milliseconds> vibrations;
  std::string shared;
  std::vector<std::string> links;
  // By default the device can report cut-outs but has none, which differs from a device that
  // cannot report them.
  bool reports_cutouts = true;
  // The same size as the game's screen, so insets count one to one until a test changes it.
  engine::Vec2 display = engine::ScreenSize();
  std::optional<Insets> cutout;
  std::optional<CutoutMode> cutout_mode;
};

/// Puts a scripted service in place of each of the current run's but HTTP. Make it before the game starts.
struct ScriptedPlatform {
  template <class Scripted, class Service>
  static Scripted& Replace(std::unique_ptr<Service>& service) {
    // The run owns the new service and the service it had is destroyed here, so nothing may still
    // hold a reference to the old one.
    service = std::make_unique<Scripted>();
    return static_cast<Scripted&>(*service);
  }

  // These initialisers do the replacing: constructing the struct installs the services. Destroying
  // it puts nothing back, as the members are only references into the current run.
  ScriptedDevice& device = Replace<ScriptedDevice>(Current().device);
  ScriptedAdSdk& ads = Replace<ScriptedAdSdk>(Current().ads);
  ScriptedMediationSdk& mediation = Replace<ScriptedMediationSdk>(Current().mediation);
  ScriptedGameServices& game_services = Replace<ScriptedGameServices>(Current().game_services);
  ScriptedAnalytics& analytics = Replace<ScriptedAnalytics>(Current().analytics);
  ScriptedReview& review = Replace<ScriptedReview>(Current().review);
};

}  // namespace platform
