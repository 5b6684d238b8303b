#include "bake/sound/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/sound/noise.h"

namespace bake {
namespace {

using std::numbers::pi;

/// Partials above this would fold back into the audible range, or strain the noise filter.
constexpr double kHighestHertz = 18000;
/// A partial is followed for this many of its ring times: down to -90 dB.
constexpr double kRingsHeard = 1.5;

/// Noise through a state-variable band-pass, which stays stable while its centre slides.
class NoiseBand {
 public:
  NoiseBand(std::uint32_t seed, double q) : noise_(seed), damping_(1 / q) {}

  /// The next sample, about as strong as a full-scale sine whatever the band's width.
  double Next(double hertz) {
    const double g = std::tan(pi * hertz / kSampleRate);
    const double band = (band_ + g * (noise_.Next() - low_)) / (1 + g * (g + damping_));
    low_ += 2 * g * band;
    band_ = 2 * band - band_;
    return band * std::sqrt(damping_ / g);
  }

 private:
  Noise noise_;
  double damping_;
  double band_ = 0;
  double low_ = 0;
};

double Envelope(const Instrument& instrument, double ring, double time) {
  if (time < instrument.attack) return (1 - std::cos(pi * time / instrument.attack)) / 2;
  return std::pow(1e-3, std::max(0.0, time - instrument.attack - instrument.hold) / ring);
}

double Bend(const Instrument& instrument, double time) {
  if (time >= instrument.bendTime) return instrument.bend;
  return std::pow(instrument.bend, std::sin(pi / 2 * time / instrument.bendTime));
}

void AddPartial(const Note& note, const Partial& partial, std::uint32_t seed, Samples& mix) {
  const Instrument& instrument = note.instrument;
  const double hertz = note.pitch * partial.ratio;
  if (hertz * std::max(1.0, instrument.bend) > kHighestHertz) return;

  const double ring = instrument.ring * partial.ring;
  const double gain = note.gain * partial.gain * std::pow(instrument.brightness, std::log2(partial.ratio));
  const auto start = static_cast<std::size_t>(note.at * kSampleRate);
  const auto count =
      static_cast<std::size_t>((instrument.attack + instrument.hold + ring * kRingsHeard) * kSampleRate);
  mix.resize(std::max(mix.size(), start + count));

  NoiseBand band(seed, partial.q.value_or(1));
  // Modes that all start in phase pile up into one spike, which costs loudness.
  double phase = pi * Noise(seed).Next();
  for (std::size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double now = hertz * Bend(instrument, time);
    mix[start + i] +=
        gain * Envelope(instrument, ring, time) * (partial.q ? band.Next(now) : std::sin(phase));
    phase += 2 * pi * now / kSampleRate;
  }
}

}  // namespace

void Strike(const Note& note, Samples& mix) {
  Noise seeds(note.seed);
  for (const Partial& partial : note.instrument.partials) AddPartial(note, partial, seeds.NextSeed(), mix);
}

}  // namespace bake
