// Usage statistics.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <variant>

#include "platform/pending.h"

namespace platform {

class Analytics {
 public:
  using Parameters = std::map<std::string, std::variant<double, std::string>>;

  virtual ~Analytics() = default;

  /// Whether all that the service needs is there.
  virtual Pending<bool> CheckDependencies() = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  /// How long the player may be away before a new visit is counted.
  virtual void SetVisitTimeout(std::chrono::minutes timeout) = 0;
  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace platform
