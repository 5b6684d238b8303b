#include "bake/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "bake/sound/room.h"
#include "bake/sound/voice.h"

namespace bake {
namespace {

constexpr double kLowestHertz = 40;
/// The tail ends where it has fallen to this share of the peak (-54 dB).
constexpr double kInaudible = 0.002;
/// Samples above this are squeezed under the ceiling.
constexpr double kKnee = 0.55;
constexpr std::size_t kFadeSamples = kSampleRate / 50;
constexpr std::size_t kLoudnessSamples = kSampleRate / 10;

double Peak(const Samples& sound) {
  double peak = 0;
  for (const double sample : sound) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// The RMS of the loudest stretch, which follows the ear better than the peak does.
double Loudness(const Samples& sound) {
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    energy += sound[i] * sound[i];
    if (i >= kLoudnessSamples) energy -= sound[i - kLoudnessSamples] * sound[i - kLoudnessSamples];
    most = std::max(most, energy);
  }
  return std::sqrt(most / kLoudnessSamples);
}

void RemoveRumble(Samples& sound) {
  constexpr double kFollow = 2 * std::numbers::pi * kLowestHertz / kSampleRate;
  double rumble = 0;
  for (double& sample : sound) {
    rumble = std::lerp(rumble, sample, kFollow);
    sample -= rumble;
  }
}

/// Whatever rings past the end is heard over the start, as it would be on the next time round.
Samples Wrapped(const Samples& sound, double seconds) {
  Samples loop(static_cast<std::size_t>(std::lround(seconds * kSampleRate)));
  for (std::size_t i = 0; i < sound.size(); ++i) loop[i % loop.size()] += sound[i];
  return loop;
}

Samples Trimmed(Samples sound) {
  const double floor = Peak(sound) * kInaudible;
  const auto last =
      std::find_if(sound.rbegin(), sound.rend(), [&](double sample) { return std::abs(sample) > floor; });
  sound.resize(static_cast<std::size_t>(sound.rend() - last) + kFadeSamples);
  for (std::size_t i = 0; i < kFadeSamples; ++i)
    sound[sound.size() - 1 - i] *= static_cast<double>(i) / kFadeSamples;
  return sound;
}

/// A knock's first millisecond towers over the rest; rounding it off lets the knock be as loud as a tune.
double Limited(double sample) {
  constexpr double kHeadroom = kPeakCeiling - kKnee;
  const double excess = std::abs(sample) - kKnee;
  return excess <= 0 ? sample : std::copysign(kKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
}

void Level(Samples& sound, double decibels) {
  const double gain = std::pow(10, decibels / 20) / Loudness(sound);
  for (double& sample : sound) sample = Limited(sample * gain);
}

}  // namespace

Samples Synthesise(const Score& score) {
  Samples sound;
  for (const Note& note : score.notes) Strike(note, sound);
  if (Peak(sound) == 0) throw std::runtime_error("the sound is silent");

  sound = InRoom(sound, score.room);
  RemoveRumble(sound);
  sound = score.loop ? Wrapped(sound, *score.loop) : Trimmed(std::move(sound));
  Level(sound, score.loudness);
  return sound;
}

}  // namespace bake
