/*
 * Reads a sound's JSON recipe into a Score, checking numbers against ranges on the way. ReadRecipe
 * takes the layers in order; AddLayer merges each with its instrument, then turns its text of
 * notes into timed Notes through PitchOf. One random source, seeded by the recipe, runs through
 * all the layers, so the same recipe gives the same scatter and note seeds.
 */
#include "bake/sound/recipe.h"

#include <charconv>
#include <cmath>
#include <ranges>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "bake/sound/noise.h"

namespace bake {
namespace {

using nlohmann::json;

// Bounds each time on its own, not the length of the whole sound.
constexpr double kLongestSeconds = 10;
constexpr std::string_view kRest = "-";

/// The number `field` of `object`, which must lie in a range; `fallback` stands in if it is missing.
double Number(const json& object, const std::string& field, double min, double max,
              std::optional<double> fallback = std::nullopt) {
  // Only a missing field gets the fallback; an explicit null fails the check below. Without a
  // fallback, a missing field becomes null and fails there too.
  if (!object.contains(field) && fallback) return *fallback;
  const json value = object.value(field, json());
  if (!value.is_number() || value.get<double>() < min || value.get<double>() > max) {
    throw std::runtime_error(field + ": must be a number from " + json(min).dump() + " to " +
                             json(max).dump());
  }
  return value.get<double>();
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> words;
  for (const auto word : std::views::split(text, separator)) {
    // Repeated separators yield empty words, which are dropped and so take up no step.
    if (!word.empty()) words.emplace_back(word.begin(), word.end());
  }
  return words;
}

Partial ReadPartial(const json& fields) {
  Partial partial{.ratio = Number(fields, "ratio", 0.01, 100),
                  .gain = Number(fields, "gain", 0, 100),
                  .ring = Number(fields, "ring", 0.001, 4, 1)};
  if (fields.contains("q")) partial.q = Number(fields, "q", 0.3, 100);
  return partial;
}

/// The layer's instrument, with whatever the layer changes about it.
Instrument ReadInstrument(const json& layer, const json& instruments) {
  const std::string name = layer.at("instrument");
  if (!instruments.contains(name)) throw std::runtime_error("instrument: there is no \"" + name + "\"");
  json fields = instruments.at(name);
  // Replaces whole top-level fields: a layer with its own "partials" discards the instrument's
  // list instead of merging with it.
  fields.update(layer);

  Instrument instrument{.attack = Number(fields, "attack", 0.0001, kLongestSeconds),
                        .hold = Number(fields, "hold", 0, kLongestSeconds, 0),
                        .ring = Number(fields, "ring", 0.001, kLongestSeconds),
                        .brightness = Number(fields, "brightness", 0.01, 4, 1),
                        .bend = Number(fields, "bend", 0.05, 20, 1),
                        .bendTime = Number(fields, "bendTime", 0.001, kLongestSeconds, 0.1)};
  for (const json& partial : fields.at("partials")) instrument.partials.push_back(ReadPartial(partial));
  return instrument;
}

// The words of "notes" are a step apart, and "+" joins notes that share one. With step 0.1 and
// swell 0.5, "C4+E4 - G4" plays C4 and E4 at 0 s with gain 1 and G4 at 0.2 s with gain 0.25, since
// a rest also advances time and swell.
void AddLayer(const json& layer, const json& instruments, Noise& chance, std::vector<Note>& notes) {
  const Instrument instrument = ReadInstrument(layer, instruments);
  const double step = Number(layer, "step", 0, kLongestSeconds, 0.1);
  const double swell = Number(layer, "swell", 0, 4, 1);
  const double scatter = Number(layer, "scatter", 0, 1, 0);
  double at = Number(layer, "at", 0, kLongestSeconds, 0);
  double gain = Number(layer, "gain", 0, 100, 1);

  for (const std::string& chord : Split(layer.at("notes"), ' ')) {
    for (const std::string& name : Split(chord, '+')) {
      if (name == kRest) continue;
      // Scatter only delays, by at most that share of a step. Two numbers are drawn for each note,
      // even with no scatter, so adding or removing a note changes the draws of all that follow,
      // in later layers too.
      const double delay = std::abs(chance.Next()) * scatter * step;
      notes.push_back({instrument, at + delay, PitchOf(name), gain, chance.NextSeed()});
    }
    at += step;
    gain *= swell;
  }
}

}  // namespace

double PitchOf(std::string_view note) {
  // A letter's index is its semitone above C: D is 2, F is 5, A is 9.
  constexpr std::string_view kSemitones = "C D EF G A B";
  constexpr double kConcertA = 440;
  constexpr int kConcertASemitone = 4 * 12 + 9;

  double hertz = 0;
  const char* const end = note.data() + note.size();
  // The whole text must be a number, above 0 and below half the sample rate, to count as a
  // frequency.
  if (std::from_chars(note.data(), end, hertz).ptr == end && hertz > 0 && hertz < kSampleRate / 2.0)
    return hertz;

  const bool sharp = note.size() == 3 && note[1] == '#';
  const bool flat = note.size() == 3 && note[1] == 'b';
  // The length is tested first, so front() and back() are never called on an empty note.
  const bool named = (note.size() == 2 || sharp || flat) && note.front() >= 'A' && note.front() <= 'G' &&
                     note.back() >= '0' && note.back() <= '8';
  if (!named)
    throw std::runtime_error("notes: \"" + std::string(note) + "\" is neither a note nor a frequency");
  // F#5 gives 5 * 12 + 5 + 1 = 66, which is 9 above A4's 57, so about 740 Hz.
  const int semitone =
      (note.back() - '0') * 12 + static_cast<int>(kSemitones.find(note.front())) + sharp - flat;
  return kConcertA * std::exp2((semitone - kConcertASemitone) / 12.0);
}

Score ReadRecipe(const json& recipe, const json& instruments) {
  Score score{.loudness = Number(recipe, "loudness", -60, 0), .room = Number(recipe, "room", 0, 1, 0)};
  if (recipe.contains("loop")) score.loop = Number(recipe, "loop", 0.1, kLongestSeconds);

  Noise chance(recipe.value("seed", 1U));
  for (const json& layer : recipe.at("layers")) AddLayer(layer, instruments, chance, score.notes);
  // Reached when there are no layers or they hold nothing but rests.
  if (score.notes.empty()) throw std::runtime_error("layers: must play a note");
  return score;
}

}  // namespace bake
