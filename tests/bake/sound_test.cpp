/*
 * Bakes one-sound recipes from a temporary folder and measures the WAV bytes that result, then
 * measures the game's own baked clips. Decode turns the bytes into sample values, on which the
 * tests count zero crossings for pitch and average squares for loudness. The recipe tests go
 * through Bake, which has to write both files before it collects the jobs. The clip tests take
 * their names from AudioData.json and read the files these point to.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>

#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/files.h"
#include "bake/sound/sound_jobs.h"
#include "bake/sound/synthesiser.h"
#include "engine/storage/json.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::size_t kWavHeaderBytes = 44;

Samples Decode(const std::string& wav) {
  // Two bytes make a sample. The text must hold at least the header, as the subtraction is
  // unsigned.
  std::vector<std::int16_t> levels((wav.size() - kWavHeaderBytes) / 2);
  std::memcpy(levels.data(), wav.data() + kWavHeaderBytes, levels.size() * 2);
  Samples sound;
  // Maps -32768 to -1 and 32767 to just under 1.
  for (const std::int16_t level : levels) sound.push_back(level / 32768.0);
  return sound;
}

class SoundTest : public testing::Test {
 protected:
  void TearDown() override { fs::remove_all(folder_); }

  /// Bakes a sound called "test" of one layer, on a tuning fork or a hiss.
  std::string Bake(const std::string& layer, const std::string& settings = R"("loudness": -20)") {
    WriteFile(folder_ / "instruments.json", R"({
      "fork": {"attack": 0.001, "hold": 0.5, "ring": 0.1, "partials": [{"ratio": 1, "gain": 1}]},
      "hiss": {"attack": 0.001, "ring": 0.1, "partials": [{"ratio": 1, "gain": 1, "q": 1}]}})");
    WriteFile(folder_ / "recipes/few.json",
              R"({"test": {)" + settings + R"(, "layers": [{)" + layer + "}]}}");
    Jobs jobs;
    AddSoundJobs(folder_, jobs);
    // The recipe holds one sound, so its job is the first. What the loading or the baking throws
    // passes through to the test, which RefusesABadRecipe relies on.
    return jobs.at(0)->Bake();
  }

  // The process id keeps test processes that run side by side from removing each other's folder.
  const fs::path folder_ = fs::path(testing::TempDir()) / ("carrom-sounds-" + std::to_string(getpid()));
};

TEST_F(SoundTest, PlaysANoteAtItsPitchAndLoudness) {
  const std::pair<std::string, double> kNotes[] = {
      {"A4", 440}, {"C5", 523.3}, {"F#5", 740}, {"Bb3", 233.1}, {"1000", 1000}};
  for (const auto& [note, hertz] : kNotes) {
    const Samples sound = Decode(Bake(R"("instrument": "fork", "notes": ")" + note + '"'));
    constexpr int kHalfSecond = kSampleRate / 2;
    int crossings = 0;
    double energy = 0;
    for (int i = 1; i < kHalfSecond; ++i) {
      // A tone crosses zero twice a cycle, so half a second holds as many crossings as the tone
      // has hertz: 440 Hz makes 220 cycles and 440 crossings.
      crossings += (sound.at(i - 1) < 0) != (sound.at(i) < 0);
      energy += sound[i] * sound[i];
    }
    EXPECT_NEAR(crossings, hertz, 3) << note;
    // Ten times the logarithm of the mean square is the level in decibels; -20 stands for a mean
    // square of 0.01.
    EXPECT_NEAR(10 * std::log10(energy / kHalfSecond), -20, 0.2) << note;
  }
}

TEST_F(SoundTest, NoiseDependsOnlyOnTheSeed) {
  const std::string layer = R"("instrument": "hiss", "notes": "900 900", "scatter": 0.5)";
  EXPECT_EQ(Bake(layer), Bake(layer));
  // The settings replace the default as a whole, so the loudness is repeated to leave the seed as
  // the one difference.
  EXPECT_NE(Bake(layer), Bake(layer, R"("loudness": -20, "seed": 2)"));
}

TEST_F(SoundTest, RefusesABadRecipeNamingTheFileTheSoundAndTheField) {
  // Each layer is paired with the field that the message must blame. Notes of nothing but "-" are
  // blamed on "layers", not on "notes".
  const std::pair<std::string, std::string> kFaults[] = {
      {R"("instrument": "tuba", "notes": "C4")", "instrument"},
      {R"("instrument": "fork", "notes": "H4")", "notes"},
      {R"("instrument": "fork", "notes": "-")", "layers"},
      {R"("instrument": "fork", "notes": "C4", "ring": 0)", "ring"},
      {R"("instrument": "fork", "notes": "C4", "at": "soon")", "at"},
  };
  for (const auto& fault : kFaults) {
    EXPECT_THAT([&] { Bake(fault.first); },
                ThrowsMessage<std::runtime_error>(HasSubstr("few.json: test: " + fault.second)));
  }
}

TEST(GameSounds, EveryNameHasAClipThatNeitherClipsNorClicks) {
  const fs::path baked = CARROM_BAKED_ASSETS;
  // A set, since names may share a clip while the folder lists each file once.
  std::set<fs::path> used;
  for (const engine::Json& entry : engine::Json::Load(baked / "data/AudioData.json")["sounds"].Items()) {
    SCOPED_TRACE(entry["name"].Text());
    const fs::path file = baked / "sounds" / (entry["clip"].Text() + ".wav");
    used.insert(file);
    const Samples sound = Decode(ReadFile(file));
    const auto [low, high] = std::ranges::minmax(sound);
    // The larger of the two extremes is the peak. The lower bound catches a clip that is all but
    // silent.
    EXPECT_THAT(std::max(-low, high), AllOf(testing::Gt(0.03), testing::Le(kPeakCeiling)));
    // A loop runs from its last sample into its first, so these two must meet. Any other clip
    // comes out of silence and returns to it, where a jump would be heard as a click.
    if (entry["loop"].Bool()) {
      EXPECT_NEAR(sound.back(), sound.front(), 0.01);
    } else {
      EXPECT_NEAR(sound.front(), 0, 0.001);
      EXPECT_NEAR(sound.back(), 0, 0.001);
    }
  }
  // Also fails for a baked clip that no name uses.
  EXPECT_THAT(FilesBelow(baked / "sounds"), testing::UnorderedElementsAreArray(used));
}

/// The root-mean-square level of `count` samples from `first`.
double Level(const Samples& sound, std::size_t first, std::size_t count) {
  // The stretch must be non-empty and lie within the sound, as the indexing is unchecked.
  double energy = 0;
  for (std::size_t i = first; i < first + count; ++i) energy += sound[i] * sound[i];
  return std::sqrt(energy / count);
}

/// How often a stretch crosses zero, in crossings a second: noise crosses far more often than the modes of
/// wood.
double Crossings(const Samples& sound, std::size_t first, std::size_t count) {
  int crossings = 0;
  for (std::size_t i = first + 1; i < first + count; ++i) crossings += (sound[i - 1] < 0) != (sound[i] < 0);
  // Scales the count to a second, so stretches of different lengths compare: 6 crossings in 3 ms
  // give 2000.
  return crossings * static_cast<double>(kSampleRate) / count;
}

// Wood is struck, not played: the blow is loudest at once, starts with a snap of noise and is gone within a
// third of a second; a beep would hold its level and its pitch.
TEST(GameSounds, KnocksStrikeWithASnapAndDieAway) {
  constexpr std::size_t kMillisecond = kSampleRate / 1000;
  constexpr std::size_t kWindow = 10 * kMillisecond;
  const fs::path baked = CARROM_BAKED_ASSETS;
  int knocks = 0;
  for (const engine::Json& entry : engine::Json::Load(baked / "data/AudioData.json")["sounds"].Items()) {
    const std::string name = entry["name"].Text();
    if (!name.starts_with("Hit") && !name.starts_with("Cushion")) continue;
    SCOPED_TRACE(name);
    ++knocks;
    const Samples sound = Decode(ReadFile(baked / "sounds" / (entry["clip"].Text() + ".wav")));
    ASSERT_LT(sound.size(), kSampleRate / 3);

    double loudest = 0;
    std::size_t loudest_at = 0;
    for (std::size_t at = 0; at + kWindow <= sound.size(); at += kMillisecond) {
      // Only a strictly louder window replaces the best, so the earliest of equals is kept.
      if (const double level = Level(sound, at, kWindow); level > loudest) loudest = level, loudest_at = at;
    }
    EXPECT_LE(loudest_at, 5 * kMillisecond);
    EXPECT_LT(Level(sound, sound.size() * 3 / 4, sound.size() / 4), loudest / 100);  // 40 dB down
    // Compares the first 3 ms with the stretch from 30 to 60 ms, so a knock has to last at least
    // 60 ms.
    EXPECT_GT(Crossings(sound, 0, 3 * kMillisecond), 1.5 * Crossings(sound, 30 * kMillisecond, kWindow * 3));
  }
  EXPECT_EQ(knocks, 8);  // three bands and the cushion, two takes each
}

}  // namespace
}  // namespace bake
