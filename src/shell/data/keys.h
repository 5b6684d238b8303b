// The catalogue of everything in the key-value store. The names are the stored format, spelling and all.
//
//   keys::PlayerShooterSelected.Get();    keys::PlayerShooterForce(n).Set(4);    keys::QuestUsed(2).Add();
#pragma once

#include "shell/data/key_types.h"

namespace carrom {

// How many there are of each numbered thing.
inline constexpr int kStrikerCount = 42;
inline constexpr int kPowerCount = 24;
inline constexpr int kPuckSetCount = 21;
inline constexpr int kAvatarCount = 24;
inline constexpr int kFrameCount = 19;
inline constexpr int kTableCount = 8;
inline constexpr int kChestSlotCount = 4;
inline constexpr int kAchievementCount = 24;
inline constexpr int kQuestCount = 8;

/// The steps of a statistic's bar.
inline constexpr int kBarSteps = 12;

namespace keys {

// Limits that play never reaches, and that keep sums of stored values from overflowing.
inline constexpr int kMostStatistic = 2 * kBarSteps;
inline constexpr float kMostBarValue = 2;
inline constexpr float kLongestAimLine = 100;
inline constexpr int kMostOnCard = 1'000'000;
inline constexpr int kMostTally = 100'000'000;

// Start-up and the player's record.
inline constexpr FlagKey DefaultGuestLogin{"DefaultGuestLogin"};      ///< The guest has been made.
inline constexpr TextKey FirstGuestLoginName{"FirstGuestLoginName"};  ///< Mirrors the player's name.
inline constexpr CountKey DefaultCoinValue{"DefaultCoinValue"};  ///< Mirrors the coins, as far as 32 bits go.
inline constexpr CountKey DefaultDiamondValue{"DefaultDiamondValue"};  ///< Mirrors the diamonds.
inline constexpr CountKey OwedCoins{"OwedCoins"};  ///< Earned, and still on the way to the wallet.
inline constexpr CountKey OwedDiamonds{"OwedDiamonds"};
/// The first items and the free spin have been given.
inline constexpr FlagKey DefaultPlayerPrefs{"DefaultPlayerPrefs"};
/// The equipment's statistics have been written.
inline constexpr FlagKey SeconTimeFirstRun{"SeconTimeFirstRun"};

// The home screen and the Lucky Shot.
/// Launches since a rating was last asked for.
inline constexpr CountKey OpenRateUsPopup{"OpenRateUsPopup"};
inline constexpr FlagKey RateCompleted{"RateCompleted"};  ///< The player has chosen to rate the game.
/// Today's free entry is used.
inline constexpr FlagKey MiniGamesWatchVideoBtnfalse{"MiniGamesWatchVideoBtnfalse"};
inline constexpr IndexKey SelectedMiniGamePosition{"SelectedMiniGamePosition"};  ///< The next layout.

// The profile.
inline constexpr IndexKey PlayerAvtarSelected{"PlayerAvtarSelected", kAvatarCount};
inline constexpr Numbered<FlagKey> PlayerAvtarPurchase{"PlayerAvtar", "Purchase"};  ///< Owned.
inline constexpr IndexKey PlayerFramesSelected{"PlayerFramesSelected", kFrameCount};
inline constexpr Numbered<FlagKey> PlayerFramesPurchase{"PlayerFrames", "Purchase"};  ///< Owned.

// The names and rarities of the selected striker and puck set, for the profile.
inline constexpr TextKey ProfileStrikerWavetext{"ProfileStrikerWavetext"};
inline constexpr TextKey ProfileStrikerStandardtext{"ProfileStrikerStandardtext"};
inline constexpr TextKey profilemarblewavetext{"profilemarblewavetext"};
inline constexpr TextKey profilemarbleStandardtext{"profilemarbleStandardtext"};

// Strikers. `FillBarProgress` counts the pieces towards an unlock or an upgrade.
inline constexpr IndexKey PlayerShooterSelected{"PlayerShooterSelected", kStrikerCount};
inline constexpr Numbered<FlagKey> PlayerShooterPurchase{"PlayerShooter", "Purchase"};  ///< Owned.
inline constexpr Numbered<CountKey> PlayerShooterFillBarProgress{"PlayerShooter", "FillBarProgress",
                                                                 kMostTally};
inline constexpr Numbered<CountKey> PlayerShooterForce{"PlayerShooter", "Force", kMostStatistic};
inline constexpr Numbered<CountKey> PlayerShooterAim{"PlayerShooter", "Aim", kMostStatistic};
inline constexpr Numbered<CountKey> PlayerShooterTime{"PlayerShooter", "Time", kMostStatistic};
/// Ten for each upgrade.
inline constexpr Numbered<CountKey> PlayerShooterLevel{"PlayerShooter", "Level", 50};
/// The next upgrade is drawn.
inline constexpr Numbered<FlagKey> PlayerShooterUpgradeValue{"PlayerShooterUpgrade", "Value"};
/// What it raises: 1 Force, 2 Aim, 3 Time.
inline constexpr Numbered<IndexKey> PlayerShooterUpgradeUpdateFillValue{"PlayerShooterUpgradeUpdate",
                                                                        "FillValue", 4};
/// Counted as an upgraded Standard.
inline constexpr Numbered<FlagKey> UpgradedAchivShooter{"UpgradedAchiv", "Shooter"};

// Powers. `FillBarProgress` counts the points towards the unlock.
inline constexpr IndexKey PlayerPowerSelected{"PlayerPowerSelected", kPowerCount};
inline constexpr Numbered<FlagKey> PlayerPowerPurchase{"PlayerPower", "Purchase"};  ///< Owned.
inline constexpr Numbered<CountKey> PlayerPowerFillBarProgress{"PlayerPower", "FillBarProgress", kMostTally};
inline constexpr Numbered<CountKey> PlayerPowerForce{"PlayerPower", "Force", kMostStatistic};
inline constexpr Numbered<CountKey> PlayerPowerAim{"PlayerPower", "Aim", kMostStatistic};
inline constexpr Numbered<CountKey> PlayerPowerTime{"PlayerPower", "Time", kMostStatistic};

// Puck sets. `FillBarProgress` counts the pieces towards the unlock.
inline constexpr IndexKey PlayerMarbleSelected{"PlayerMarbleSelected", kPuckSetCount};
inline constexpr Numbered<FlagKey> PlayerMarblePurchase{"PlayerMarble", "Purchase"};  ///< Owned.
inline constexpr Numbered<CountKey> PlayerMarbleFillBarProgress{"PlayerMarble", "FillBarProgress",
                                                                kMostTally};

// Bar values (a statistic over `kBarSteps`) of the player's and the opponent's striker and power.
inline constexpr FloatKey PlayerShooterForceValue{"PlayerShooterForceValue", kMostBarValue};
inline constexpr FloatKey PlayerShooterAimValue{"PlayerShooterAimValue", kMostBarValue};
inline constexpr FloatKey PlayerShooterTimeValue{"PlayerShooterTimeValue", kMostBarValue};
inline constexpr FloatKey PlayerPowerForceValue{"PlayerPowerForceValue", kMostBarValue};
inline constexpr FloatKey PlayerPowerAimValue{"PlayerPowerAimValue", kMostBarValue};
inline constexpr FloatKey PlayerPowerTimeValue{"PlayerPowerTimeValue", kMostBarValue};
inline constexpr FloatKey AiShooterForceValue{"AiShooterForceValue", kMostBarValue};
inline constexpr FloatKey AiShooterAimValue{"AiShooterAimValue", kMostBarValue};
inline constexpr FloatKey AiShooterTimeValue{"AiShooterTimeValue", kMostBarValue};
inline constexpr FloatKey AiPowerForceValue{"AiPowerForceValue", kMostBarValue};
inline constexpr FloatKey AiPowerAimValue{"AiPowerAimValue", kMostBarValue};
inline constexpr FloatKey AiPowerTimeValue{"AiPowerTimeValue", kMostBarValue};

// The match in progress.
inline constexpr FloatKey Player1SlingShotLineDistance{"Player1SlingShotLineDistance", kLongestAimLine};
inline constexpr FloatKey Player2SlingShotLineDistance{"Player2SlingShotLineDistance", kLongestAimLine};
inline constexpr FlagKey SingleTurnData{"SingleTurnData"};  ///< The turn has passed at least once.
/// The emoji that the opponent answers with.
inline constexpr IndexKey SelectedEmojiDisplayFirst{"SelectedEmojiDisplayFirst"};
/// The message that the opponent answers with.
inline constexpr IndexKey SelectedMSgDisplayFirst{"SelectedMSgDisplayFirst"};

// Chest slots.
inline constexpr Numbered<FlagKey> ChestOpenSlotData{"Chest", "OpenSlotData"};  ///< The slot holds a chest.
inline constexpr FlagKey ChestOpenWinPlayer{"ChestOpenWinPlayer"};  ///< A won match has brought a chest.
/// "Bronze", "Silver", "Gold", "Platinum" or "Diamond".
inline constexpr Numbered<TextKey> ChestType{"Chest", "Type"};
inline constexpr Numbered<IndexKey> ChestTableId{"Chest", "TableId", kTableCount};  ///< Where it was won.
inline constexpr Numbered<TextKey> ChestTableName{"Chest", "TableName"};
inline constexpr Numbered<TimeKey> ChestTimeStart{"Chest", "TimeStart"};  ///< When it began to unlock.
/// It is unlocking.
inline constexpr Numbered<FlagKey> ChestClaimBtnFreeCoins{"Chest", "ClaimBtnFreeCoins"};
inline constexpr Numbered<FlagKey> ChestReadyOpen{"Chest", "ReadyOpen"};  ///< It is unlocked.
/// Seconds skipped by videos.
inline constexpr Numbered<CountKey> SkipBtnClaimTimeLess{"Skip", "BtnClaimTimeLess", kMostTally};
inline constexpr Numbered<FlagKey> SkipBtnClimSkipReward{"Skip", "BtnClimSkipReward"};  ///< Some were.

// The slots whose popup is open, that wait for a video's reward, and that is being opened.
inline constexpr IndexKey SelectedUnlockingTakesTimeDisplay{"SelectedUnlockingTakesTimeDisplay",
                                                            kChestSlotCount};
inline constexpr IndexKey OpenNowVideoCompletedChestNo{"OpenNowVideoCompletedChestNo", kChestSlotCount};
inline constexpr IndexKey ParellelVideoCompletedChestNo{"ParellelVideoCompletedChestNo", kChestSlotCount};
inline constexpr IndexKey SkipVideoCompletedChestNo{"SkipVideoCompletedChestNo", kChestSlotCount};
inline constexpr IndexKey QuestionMarkChestNo{"QuestionMarkChestNo", kChestSlotCount};

// The opening ceremony.
inline constexpr CountKey ItemDisplayCount{"ItemDisplayCount", kMostTally};        ///< The reveal step.
inline constexpr CountKey TicketValueDataUsed{"TicketValueDataUsed", kMostTally};  ///< The number of cards.
// What each of its cards has yet to give.
inline constexpr Numbered<IndexKey> OwedCardKind{"OwedCard", "Kind"};
inline constexpr Numbered<CountKey> OwedCardAmount{"OwedCard", "Amount", kMostOnCard};
inline constexpr Numbered<IndexKey> OwedCardItem{"OwedCard", "Item"};

// What the achievements count.
inline constexpr CountKey Win100Classicgame{"Win100Classicgame"};  ///< Wins outside "Free Style".
inline constexpr CountKey Win100pointsgame{"Win100pointsgame"};    ///< Wins in "Free Style".
/// A loss resets each run that is short of its target.
inline constexpr CountKey winThreegameinrow{"winThreegameinrow"};
inline constexpr CountKey winfivegamesinrow{"winfivegamesinrow"};
inline constexpr CountKey wintengameinrow{"wintengameinrow"};
inline constexpr CountKey Wingameinsingleturn{"Wingameinsingleturn"};  ///< Wins without losing the turn.
inline constexpr CountKey Pottotalof1000ball{"Pottotalof1000ball"};  ///< Pieces potted against the computer.
inline constexpr CountKey Collect200BronzeChest{"Collect200BronzeChest"};
inline constexpr CountKey Collect150SilverChest{"Collect150SilverChest"};
inline constexpr CountKey Collect100GoldChest{"Collect100GoldChest"};
inline constexpr CountKey Collect100PlatinumChest{"Collect100PlatinumChest"};
inline constexpr CountKey Collect100DiamondChest{"Collect100DiamondChest"};
inline constexpr CountKey Unlock7shooters{"Unlock7shooters"};
inline constexpr CountKey Unlock7Powers{"Unlock7Powers"};
inline constexpr CountKey Unlock7Marbles{"Unlock7Marbles"};
inline constexpr CountKey Unlock5EpicMarbles{"Unlock5EpicMarbles"};
/// Bounds the second side's choice of puck set.
inline constexpr CountKey TotalMarbleUnlocked{"TotalMarbleUnlocked", kMostTally};
inline constexpr CountKey Upgrade7standardshooters{"Upgrade7standardshooters"};
inline constexpr CountKey freecoins100times{"freecoins100times"};
inline constexpr CountKey freediamonds100times{"freediamonds100times"};
inline constexpr CountKey Spinthewheel100times{"Spinthewheel100times"};

// Achievements and today's quests. `Open` is a target reached, `Completed` a reward claimed.
inline constexpr Numbered<FlagKey> AchivementOpen{"Achivement", "Open"};
inline constexpr Numbered<FlagKey> AchivementCompleted{"Achivement", "Completed"};
/// Today's progress; quest 6 has none of its own.
inline constexpr Numbered<CountKey> QuestUsed{"Quest", "Used"};
inline constexpr Numbered<FlagKey> QuestsOpen{"Quests", "Open"};
inline constexpr Numbered<FlagKey> QuestsCompleted{"Quests", "Completed"};
/// Its banner has been shown.
inline constexpr Numbered<FlagKey> PlayModeAchivCompleted{"PlayMode", "AchivCompleted"};
inline constexpr Numbered<FlagKey> PlayModeQuestCompleted{"PlayMode", "QuestCompleted"};
/// Waits for a video to double it.
inline constexpr IndexKey SelectAchivementNoAD{"SelectAchivementNoAD", kAchievementCount};
inline constexpr IndexKey SelectQuestNoAD{"SelectQuestNoAD", kQuestCount};

// The prize wheel, free coins, the reward ladder and the free diamond.
inline constexpr CountKey FreeSpinValueTotal{"FreeSpinValueTotal", kMostTally};  ///< Spins in hand.
/// The segment of a spin whose prize is not yet collected, counted from 1.
inline constexpr IndexKey OwedSpinSegment{"OwedSpinSegment"};
inline constexpr FlagKey ClaimBtnFreeCoins{"ClaimBtnFreeCoins"};  ///< The free coins are cooling down.
inline constexpr TimeKey CurrentTimeforFreeCoins{"CurrentTimeforFreeCoins"};  ///< Since then.
/// Steps of the ladder done.
inline constexpr CountKey CompletedFreeReward{"CompletedFreeReward", kMostTally};
inline constexpr IndexKey SelectFreeReward{"SelectFreeReward"};  ///< The step that waits for its video.
inline constexpr FlagKey ResetFreeCoins{"ResetFreeCoins"};       ///< The ladder is cooling down.
inline constexpr TimeKey CurrentTimeforResetVideo{"CurrentTimeforResetVideo"};  ///< Since then.
/// Videos watched towards the next diamond.
inline constexpr CountKey FreeDiamondFillImage{"FreeDiamondFillImage", 3};
/// The free diamond is cooling down.
inline constexpr FlagKey ClaimStoreBtnWatchVideo{"ClaimStoreBtnWatchVideo"};
inline constexpr TimeKey CurrentStoreWatchTimeforDiamond{"CurrentStoreWatchTimeforDiamond"};  ///< Since then.

}  // namespace keys
}  // namespace carrom
