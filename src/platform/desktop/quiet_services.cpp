/*
 * Turns each analytics call into one line of the debug log. Nothing is kept between calls, so the
 * collection switch is only logged and does not silence later events.
 */
#include "platform/desktop/quiet_services.h"

#include <fmt/format.h>

#include "engine/core/diagnostics.h"

namespace platform {

using engine::Log;

void LoggedAnalytics::SetCollectionEnabled(bool enabled) {
  Log(fmt::format("analytics: collection {}", enabled ? "on" : "off"));
}

void LoggedAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  Log(fmt::format("analytics: property {}={}", name, value));
}

void LoggedAnalytics::SetUserId(const std::string& id) { Log("analytics: user " + id); }

void LoggedAnalytics::SetVisitTimeout(std::chrono::minutes timeout) {
  Log(fmt::format("analytics: a visit ends after {} minutes", timeout.count()));
}

void LoggedAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
  std::string line = "analytics: event " + name;
  for (const auto& [key, value] : parameters) {
    // A value may hold one of several types, so visit formats whichever is there. A parameter
    // coins of 5 adds " coins=5"; without parameters the line ends at the name.
    line += " " + key + "=" + std::visit([](const auto& held) { return fmt::to_string(held); }, value);
  }
  Log(line);
}

}  // namespace platform
