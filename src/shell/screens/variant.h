// The three sets of rules, as the screens offer them.
#pragma once

#include <string_view>

namespace carrom {

enum class Variant { kDiscPool, kCarromGame, kFreeStyle };

struct VariantInfo {
  std::string_view title;
  std::string_view heading;  ///< The title in capitals.
  std::string_view scene;
};

const VariantInfo& InfoOf(Variant variant);

}  // namespace carrom
