// What a shot would be sent to a peer as. Only the mode `MULTIPLAYER`, which no screen selects, fills these
// in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/prelude.h"

namespace carrom {

/// One shot, step by step: where the pieces were, what was potted and what sounded.
class NInt {
 public:
  using Bytes = std::vector<std::uint8_t>;

  /// Kept in whole thousandths of a unit.
  void AddPos(Vec2 pos);
  void AddPosWithIndex(Vec2 pos, std::uint8_t index);
  /// `puckNo` is the piece's index plus 1, or 0 for the striker.
  void AddPottedDetail(int frameNo, std::uint8_t pottedHoleNo, std::uint8_t puckNo);
  void AddCurrentPucksCount(std::uint8_t currentPucksCount) {
    mCurrentFramePucksCount.push_back(currentPucksCount);
  }
  /// `frequency` is kept in whole hundredths.
  void AddSoundDetails(int frameNo, float frequency, std::uint8_t puckId, std::uint8_t soundId);

  std::vector<int> GetIntX() const { return mXInt; }
  std::vector<int> GetIntY() const { return mYInt; }
  std::vector<int> GetFrameNo() const { return mFrameNoForPottedPucks; }
  Bytes GetPottedHoleNo() const { return mPottedHoleNo; }
  Bytes GetPottedPuckNo() const { return mPucksNo; }
  Bytes GetCurrentFramePucksCount() const { return mCurrentFramePucksCount; }
  Bytes GetCurrentPucksIndex() const { return mCurrentPuckIndex; }
  std::vector<int> GetFrameNoForSound() const { return mFrameNoForSound; }
  Bytes GetFrequencyOfSound() const { return mFrequencyOfSound; }
  Bytes GetPucksIDForSound() const { return mIdOfPuckForSound; }
  Bytes GetSoundID() const { return mIdOfSound; }

 private:
  std::vector<int> mXInt;
  std::vector<int> mYInt;
  std::vector<int> mFrameNoForPottedPucks;
  Bytes mPottedHoleNo;
  Bytes mPucksNo;
  Bytes mCurrentFramePucksCount;
  Bytes mCurrentPuckIndex;
  std::vector<int> mFrameNoForSound;
  Bytes mFrequencyOfSound;
  Bytes mIdOfPuckForSound;
  Bytes mIdOfSound;
};

/// Some pieces' places and velocities at one moment.
struct PucksNetworkData {
  std::vector<int> indexes;
  std::vector<Vec2> PucksPos;
  std::vector<Vec2> PucksVelocity;

  void ClearLists() { *this = {}; }
  void AddData(int index, Vec2 pos, Vec2 velocity);
  std::string ToString() const;
};

}  // namespace carrom
