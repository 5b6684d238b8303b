// Playing for rewards.
#pragma once

#include "shell/data/keys.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/wallet.h"
#include "support/game_test.h"

namespace carrom {

inline void PrintTo(const Money& money, std::ostream* out) {
  *out << money.coins << " coins and " << money.diamonds << " diamonds";
}

/// A new player's game, with an eye on the wallet.
class RewardsTest : public GameTest {
 protected:
  using GameTest::GameTest;
  static constexpr double kDay = 24 * 60 * 60;

  static PlayerData& Record() { return PlayerDataManager::pPlayerData(); }

  /// What the wallet has gained since this was last asked.
  Money Gain() {
    const Money before = std::exchange(seen_, {wallet::Coins(), wallet::Diamonds()});
    return {seen_.coins - before.coins, seen_.diamonds - before.diamonds};
  }

  /// Lets every flight land.
  void Settle() { Wait(2.5); }

  /// Presses a video button and watches to the end.
  void Watch(std::string_view button) {
    Press(button);
    WaitUntil([] { return !Time().held; });
    Wait(0.1);
  }

  /// Quits, and starts again `seconds` later.
  void ComeBackAfter(double seconds) {
    Stop();
    MoveClock(seconds);
    Restart();
    Wait(0.5);
  }

 private:
  Money seen_{kFirstCoins, kFirstDiamonds};
};

}  // namespace carrom
