// A Schroeder reverberator: echoes side by side, then diffusers in a row.
#include "bake/sound/room.h"

#include <cmath>
#include <iterator>

namespace bake {
namespace {

constexpr double kDecaySeconds = 0.7;
// Delays in samples; primes, so that the echoes never line up into a pitch.
constexpr std::size_t kEchoDelays[] = {887, 1031, 1193, 1327, 1499, 1657};
constexpr std::size_t kDiffuserDelays[] = {347, 113, 41};
/// The share of the treble that each bounce loses.
constexpr double kAbsorption = 0.3;
constexpr double kDiffusion = 0.6;

void AddEchoes(const Samples& dry, std::size_t delay, Samples& wet) {
  const double feedback = std::pow(1e-3, static_cast<double>(delay) / kSampleRate / kDecaySeconds);
  Samples line(delay);
  double dulled = 0;
  for (std::size_t i = 0; i < dry.size(); ++i) {
    double& slot = line[i % delay];
    dulled = std::lerp(slot, dulled, kAbsorption);
    wet[i] += dulled / std::size(kEchoDelays);
    slot = dry[i] + feedback * dulled;
  }
}

void Diffuse(Samples& wet, std::size_t delay) {
  Samples line(delay);
  for (std::size_t i = 0; i < wet.size(); ++i) {
    double& slot = line[i % delay];
    const double fed = wet[i] + kDiffusion * slot;
    wet[i] = slot - kDiffusion * fed;
    slot = fed;
  }
}

}  // namespace

Samples InRoom(const Samples& dry, double gain) {
  Samples sound = dry;
  sound.resize(dry.size() + static_cast<std::size_t>(kDecaySeconds * kSampleRate));
  Samples wet(sound.size());
  for (const std::size_t delay : kEchoDelays) AddEchoes(sound, delay, wet);
  for (const std::size_t delay : kDiffuserDelays) Diffuse(wet, delay);
  for (std::size_t i = 0; i < sound.size(); ++i) sound[i] += gain * wet[i];
  return sound;
}

}  // namespace bake
