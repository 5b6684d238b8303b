/*
 * Turns each entry of the recipe files into a job for one WAV file. Recipes are parsed and checked
 * while jobs are added, so a bad one throws there, and synthesis waits until Bake.
 */
#include "bake/sound/sound_jobs.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/sound/recipe.h"
#include "bake/sound/synthesiser.h"
#include "bake/sound/wav.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Raise this when the synthesiser makes another sound from the same recipe.
constexpr int kRevision = 2;

class SoundJob : public Job {
 public:
  // The recipe text takes in the revision and the whole instrument table, so a change to any
  // instrument alters it for every sound, even those that do not use it.
  SoundJob(const std::string& name, const fs::path& source, const json& recipe, const json& instruments)
      : Job("sounds/" + name + ".wav", source),
        recipe_(json::array({kRevision, recipe, instruments}).dump()),
        score_(ReadRecipe(recipe, instruments)) {}

  std::string Recipe() const override { return recipe_; }
  std::string Bake() const override { return EncodeWav(Synthesise(score_)); }

 private:
  std::string recipe_;
  Score score_;
};

/// Runs `work`, blaming `place` for whatever it throws.
template <typename Work>
auto Blaming(const std::string& place, Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    throw std::runtime_error(place + ": " + error.what());
  }
}

json Load(const fs::path& file) {
  const std::string text = ReadFile(file);
  return Blaming(file, [&] { return json::parse(text); });
}

}  // namespace

void AddSoundJobs(const fs::path& folder, Jobs& jobs) {
  const std::vector<fs::path> files = FilesBelow(folder / "recipes");
  // With no recipes, instruments.json is not needed either.
  if (files.empty()) return;

  const json instruments = Load(folder / "instruments.json");
  for (const fs::path& file : files) {
    const json recipes = Load(file);
    for (const auto& entry : recipes.items()) {
      // Prefixes add up from the outside in, giving "file: sound: field: reason".
      jobs.push_back(Blaming(file.string() + ": " + entry.key(), [&] {
        return std::make_unique<SoundJob>(entry.key(), file, entry.value(), instruments);
      }));
    }
  }
}

}  // namespace bake
