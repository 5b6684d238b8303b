#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "bake/sound/score.h"

namespace bake {

/// The frequency in Hz of a note's name ("A4", "F#5", "Eb3") or of a number ("440"). Throws on anything else.
double PitchOf(std::string_view note);

/// Turns a recipe into notes; assets/sounds/README.md describes both arguments. Throws, naming the field, if
/// the recipe is unsound.
Score ReadRecipe(const nlohmann::json& recipe, const nlohmann::json& instruments);

}  // namespace bake
