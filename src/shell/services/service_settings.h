// The addresses and identifiers of the outside services: assets/data/Services.json.
#pragma once

#include <array>
#include <string>

#include "platform/ads.h"

namespace engine {
class Json;
}  // namespace engine

namespace carrom {

/// Reached through `Shared<ServiceSettings>()`. An address that is not set is empty; one that is set is a web
/// address (http or https), or for the mail a bare address. A file that breaks this is refused.
struct ServiceSettings {
  ServiceSettings();
  explicit ServiceSettings(const engine::Json& settings);

  const std::string& AdUnit(platform::AdFormat format) const {
    return ad_units[static_cast<std::size_t>(format)];
  }

  std::string product_page_prefix;  ///< The application's identifier follows it.
  std::string developer_page;
  std::string privacy_policy;
  std::string support_mail;
  std::string connectivity_probe;
  std::array<std::string, 5> ad_units;
  std::string mediation_key;
};

}  // namespace carrom
