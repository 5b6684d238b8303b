/*
 * Stores shots and piece states as parallel lists: entries at the same place in the lists of one
 * group belong together, so each method appends to its whole group at once.
 */
#include "match/controller/shot_record.h"

#include <fmt/format.h>

namespace carrom {

void NInt::AddPos(Vec2 pos) {
  constexpr float kThousandths = 1000;
  // The cast cuts towards zero: 1.23456 is kept as 1234.
  mXInt.push_back(static_cast<int>(pos.x * kThousandths));
  mYInt.push_back(static_cast<int>(pos.y * kThousandths));
}

void NInt::AddPosWithIndex(Vec2 pos, std::uint8_t index) {
  AddPos(pos);
  mCurrentPuckIndex.push_back(index);
}

void NInt::AddPottedDetail(int frameNo, std::uint8_t pottedHoleNo, std::uint8_t puckNo) {
  mFrameNoForPottedPucks.push_back(frameNo);
  mPottedHoleNo.push_back(pottedHoleNo);
  mPucksNo.push_back(puckNo);
}

void NInt::AddSoundDetails(int frameNo, float frequency, std::uint8_t puckId, std::uint8_t soundId) {
  constexpr float kHundredths = 100;
  mFrameNoForSound.push_back(frameNo);
  // The step through int makes large values wrap instead of being undefined: 0.75 is kept as 75,
  // but 3.0 gives 300 and is kept as 44.
  mFrequencyOfSound.push_back(static_cast<std::uint8_t>(static_cast<int>(frequency * kHundredths)));
  mIdOfPuckForSound.push_back(puckId);
  mIdOfSound.push_back(soundId);
}

void PucksNetworkData::AddData(int index, Vec2 pos, Vec2 velocity) {
  indexes.push_back(index);
  PucksPos.push_back(pos);
  PucksVelocity.push_back(velocity);
}

std::string PucksNetworkData::ToString() const {
  return fmt::format("CarromMenType {} PucksPos {} PucksVelocity {}", indexes.size(), PucksPos.size(),
                     PucksVelocity.size());
}

}  // namespace carrom
