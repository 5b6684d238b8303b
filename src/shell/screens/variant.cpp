/*
 * Looks up the texts and the scene of a rule set in a constant table.
 */
#include "shell/screens/variant.h"

#include <array>

#include "shell/scene_names.h"

namespace carrom {

const VariantInfo& InfoOf(Variant variant) {
  // The rows must follow the order of `Variant`, since its value is the index and is not
  // range-checked.
  static constexpr std::array<VariantInfo, 3> kVariants{{{"Disc Pool", "DISC POOL", scene::kDiscPool},
                                                         {"Carrom Game", "CARROM GAME", scene::kCarromGame},
                                                         {"Free Style", "FREE STYLE", scene::kFreeStyle}}};
  return kVariants[static_cast<std::size_t>(variant)];
}

}  // namespace carrom
