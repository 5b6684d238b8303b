/*
 * Checks what the opponent's profile shows and which faces the persona may wear. The figures are
 * stored in GameSettings before the match opens and are then looked for as texts on the screen.
 * The faces are gathered over many calls of SetBotData, as each call draws anew.
 */
#include <set>

#include "shell/data/player_data_manager.h"
#include "support/bot_test.h"

namespace carrom {
namespace {

using OpponentProfileTest = BotTest;

TEST_F(OpponentProfileTest, ATapOnTheAvatarShowsThePersonaAndTheTablesFigures) {
  constexpr int kTable = 3;
  GameSettings& settings = GameSettings::pInstance();
  settings.setFinalMarblevalue(kTable, 10);
  settings.setFinalShooterValue(kTable, 40);
  settings.setFinalLevelValue(kTable, 37);
  settings.setFinalGamesPlayedValue(kTable, 60);
  settings.setFinalGamesWon(kTable, 25);
  settings.setFinalGamesWinRate(kTable, 41);
  settings.setFinalHighestCoinValue(kTable, 15000);
  // Only game 0 is a win, which gives the one W and four L below.
  for (int game = 0; game < 5; ++game) settings.setFinalRecentGamesAfterWinLoss(kTable, game, game == 0);
  Open(Variant::kCarromGame, Turn::PLAYER_1);

  Press("OpponentAvatar");
  // Other texts may be on the screen, but each expected one needs its own match, so four separate
  // L must be there.
  EXPECT_THAT(Texts(), testing::IsSupersetOf<std::string>(
                           {Match().pOpponentProfileData._Name, "37", "25 OUT OF 60", "41%", "60", "15.00K",
                            "ARCHER", "Epic", "FLARE", "Legendary", "W", "L", "L", "L", "L"}));
  Back();
  Wait(0.5);
  EXPECT_FALSE(Sees("25 OUT OF 60"));
}

TEST_F(OpponentProfileTest, ThePersonaNeverWearsThePlayersOwnFace) {
  // The first and the last avatar, the ends of the range, where skipping the player's own could
  // slip by one.
  for (const int players_avatar : {0, kAvatarCount - 1}) {
    keys::PlayerAvtarSelected.Set(players_avatar);
    std::set<Picture> faces;
    for (int search = 0; search < 400; ++search) {
      Match().SetBotData();
      faces.insert(Match().pOpponentProfileData._Icon);
    }
    EXPECT_FALSE(faces.contains(PlayerDataManager::pProfilePicture())) << players_avatar;
    EXPECT_EQ(faces.size(), kAvatarCount - 1) << "every other face is still met";
  }
}

}  // namespace
}  // namespace carrom
