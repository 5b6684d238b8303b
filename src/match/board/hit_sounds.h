// Which sound a hit makes, and how loud, by its speed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/audio/audio_ref.h"
#include "shell/data/min_max.h"

namespace carrom {

/// One band of speeds, as fractions of the top speed.
struct HitFrequency {
  MinMax _FrequencyRange;
  int Index = 0;  ///< 0 low, 1 medium, 2 high.

  /// Both ends included.
  constexpr bool Contains(float frequency) const {
    return _FrequencyRange._Min <= frequency && frequency <= _FrequencyRange._Max;
  }
};

/// The bands and their volumes: assets/data/HitSounds.json. Reached through `Shared`.
struct PucksCollisionFrequencyData {
  static constexpr int kBands = 3;

  PucksCollisionFrequencyData();

  /// The first band that holds `frequency`; 0 when none does.
  int GetFrequnencyIndex(float frequency) const;

  std::vector<HitFrequency> _HitFrequencies;
  std::array<float, kBands> m_VolumeLevels{};
};

/// The sounds for one kind of hit: two takes for each band, which are named "<stem>1" and "<stem>2".
class HitSounds {
 public:
  using Takes = std::array<AudioRef, 2>;

  HitSounds(const std::string& low, const std::string& medium, const std::string& high);
  explicit HitSounds(const std::string& stem) : HitSounds(stem, stem, stem) {}

  void Init(Handle<AudioSource> source);
  const Takes& GetHitSounds(int index) const { return bands_.at(index); }
  /// Plays either take of the band.
  void Play(int index) const { CosmeticRandom().Pick(GetHitSounds(index)).Play(); }

 private:
  std::array<Takes, PucksCollisionFrequencyData::kBands> bands_;
};

}  // namespace carrom
