/*
 * Reads the addresses, ad units and mediation key from the `Services` data, testing the addresses
 * and the key on the way. The default constructor loads that data and delegates to the one that
 * takes JSON, so both follow the same checks. Each helper hands its condition to `Require` along
 * with the message for a value that breaks it.
 */
#include "shell/services/service_settings.h"

#include "engine/storage/json.h"

namespace carrom {
namespace {

/// Empty, or a page that a browser opens and nothing else.
std::string WebAddress(const engine::Json& value) {
  std::string address = value.Text();
  // The test is case-sensitive and looks at the beginning alone; what follows the scheme is not
  // examined.
  value.Require(address.empty() || address.starts_with("https://") || address.starts_with("http://"),
                "must be empty or start with https:// or http://");
  return address;
}

std::string MailAddress(const engine::Json& value) {
  std::string address = value.Text();
  // `OpenFeedbackMail` builds a mail link from this text, where a `?` or `&` could add fields of
  // its own. A value with either fails even if it has an `@`.
  constexpr std::string_view kNotInAnAddress = " :/?&#\"\n";
  value.Require(address.empty() || (address.find('@') != std::string::npos &&
                                    address.find_first_of(kNotInAnAddress) == std::string::npos),
                "must be empty or a bare mail address");
  return address;
}

/// The second advertising service knows an application by nine lower-case hexadecimal characters.
std::string ApplicationKey(const engine::Json& value) {
  constexpr std::size_t kLength = 9;
  std::string key = value.Text();
  // Both halves are needed: the length alone would accept nine capitals, and the character test
  // alone a key of four digits. Unlike an address, the key may not be empty.
  value.Require(key.size() == kLength && key.find_first_not_of("0123456789abcdef") == std::string::npos,
                "must be nine lower-case hexadecimal characters");
  return key;
}

}  // namespace

ServiceSettings::ServiceSettings() : ServiceSettings(engine::LoadData("Services")) {}

ServiceSettings::ServiceSettings(const engine::Json& settings) {
  const engine::Json addresses = settings["addresses"];
  product_page_prefix = WebAddress(addresses["product_page_prefix"]);
  developer_page = WebAddress(addresses["developer_page"]);
  privacy_policy = WebAddress(addresses["privacy_policy"]);
  support_mail = MailAddress(addresses["support_mail"]);
  connectivity_probe = WebAddress(addresses["connectivity_probe"]);

  const engine::Json units = settings["ad_units"];
  // The values are given by position, so their order has to agree with the declaration of
  // `ad_units`. They are taken as plain text, with no test of their form here.
  ad_units = {units["banner"].Text(), units["interstitial"].Text(), units["rewarded"].Text(),
              units["rewarded_interstitial"].Text(), units["app_open"].Text()};
  mediation_key = ApplicationKey(settings["mediation_key"]);
}

}  // namespace carrom
