// The three sets of rules, as the screens offer them.
#pragma once

#include <string_view>

#include "match/match_types.h"

namespace carrom {

struct VariantInfo {
  std::string_view title;
  std::string_view heading;  ///< The title in capitals.
  std::string_view scene;
};

const VariantInfo& InfoOf(Variant variant);

}  // namespace carrom
