/*
 * Sorts the speed of a hit into one of three bands, each with its own volume from the data file
 * and its own pair of takes.
 */
#include "match/board/hit_sounds.h"

#include "engine/storage/json.h"

namespace carrom {
namespace {

HitSounds::Takes TakesOf(const std::string& stem) { return {AudioRef(stem + "1"), AudioRef(stem + "2")}; }

}  // namespace

PucksCollisionFrequencyData::PucksCollisionFrequencyData() {
  for (const Json& band : LoadData("HitSounds")["bands"].Items(kBands)) {
    // The order of the entries decides each band's index, and there is room for three volumes.
    const int index = static_cast<int>(_HitFrequencies.size());
    _HitFrequencies.push_back({{band["from"].Float(0), band["to"].Float(0)}, index});
    m_VolumeLevels[index] = band["volume"].Float(0, 1);
  }
}

int PucksCollisionFrequencyData::GetFrequnencyIndex(float frequency) const {
  for (const HitFrequency& band : _HitFrequencies) {
    // Both ends count, so a speed on the border of two bands gets the earlier one.
    if (band.Contains(frequency)) return band.Index;
  }
  return 0;
}

HitSounds::HitSounds(const std::string& low, const std::string& medium, const std::string& high)
    : bands_{TakesOf(low), TakesOf(medium), TakesOf(high)} {}

void HitSounds::Init(Handle<AudioSource> source) {
  for (Takes& takes : bands_) {
    for (AudioRef& take : takes) take.Init(source);
  }
}

}  // namespace carrom
