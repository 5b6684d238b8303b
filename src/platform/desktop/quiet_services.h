// The services that have nothing to show on a desktop, and send nothing anywhere.
#pragma once

#include "platform/analytics.h"
#include "platform/desktop/reports.h"
#include "platform/http.h"
#include "platform/review.h"

namespace platform {

/// Writes to the debug log.
class LoggedAnalytics final : public Analytics {
 public:
  Pending<bool> CheckDependencies() override { return AnswerSoon(true); }
  void SetCollectionEnabled(bool enabled) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetUserId(const std::string& id) override;
  void SetVisitTimeout(std::chrono::minutes timeout) override;
  void LogEvent(const std::string& name, const Parameters& parameters) override;
};

/// There is no store to leave a review in.
class InstantReview final : public Review {
 public:
  Pending<bool> RequestFlow() override { return AnswerSoon(true); }
  Pending<bool> LaunchFlow() override { return AnswerSoon(true); }
};

/// Says that every server answered, without asking any.
class SealedHttp final : public Http {
 public:
  Pending<bool> Get(const std::string&) override { return AnswerSoon(true); }
};

}  // namespace platform
