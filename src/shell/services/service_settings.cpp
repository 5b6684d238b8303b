#include "shell/services/service_settings.h"

#include "engine/storage/json.h"

namespace carrom {

ServiceSettings::ServiceSettings() {
  const engine::Json settings = engine::LoadData("Services");
  const engine::Json addresses = settings["addresses"];
  product_page_prefix = addresses["product_page_prefix"].Text();
  developer_page = addresses["developer_page"].Text();
  privacy_policy = addresses["privacy_policy"].Text();
  support_mail = addresses["support_mail"].Text();
  connectivity_probe = addresses["connectivity_probe"].Text();

  const engine::Json units = settings["ad_units"];
  ad_units = {units["banner"].Text(), units["interstitial"].Text(), units["rewarded"].Text(),
              units["rewarded_interstitial"].Text(), units["app_open"].Text()};
  mediation_key = settings["mediation_key"].Text();
}

}  // namespace carrom
