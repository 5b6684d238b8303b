// The match controller. Its code is split by concern:
//
//   game_manager.cpp              entering, starting and leaving a match
//   game_manager_turns.cpp        whose turn it is, and the turn timer
//   game_manager_shot.cpp         from a pot to the verdict and what follows from it
//   game_manager_game_over.cpp    the end, and the statistics
//   game_manager_multiplayer.cpp  the hooks of a mode that no screen selects
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/graphics/camera.h"
#include "match/controller/shot_record.h"
#include "match/rules/game_rule.h"
#include "match/table/bot_name_data.h"
#include "match/table/game_settings.h"
#include "match/table/level_data.h"
#include "match/table/lobby_card_data.h"
#include "match/table/tablewise_pucks_image.h"
#include "shell/data/keys.h"
#include "shell/scene_names.h"

namespace carrom {

class Pockets;
class Striker;

/// There is one for the whole run, so it carries the choices of the home screen into the match scene. To
/// start a match: `ResetData`, choose the mode, variant, table and opponent, set `_GameSceneName` and load
/// that scene.
class GameManager final : public Component {
 public:
  static inline Handle<GameManager> Instance;

  // What it announces.

  /// Whose turn begins, and whether that side had the last one too. None is raised when player 1 opens.
  /// `pCurrentPlayer` is still the side that has just played.
  Event<Turn, bool> ChangeTurnEvent;
  /// The striker has been potted, or in "Disc Pool" the queen too early.
  static inline Event<> FoulEvent;
  /// A shot that potted a last man ahead of the queen is being taken back.
  Event<> InvalidShotEvent;
  /// A shot is over, or the turn's time; `mPottedList` holds what is about to be judged.
  Event<> JudgingEvent;
  /// Each frame while the timer runs: whose turn, the seconds left and the seconds of a whole turn.
  Event<Turn, float, float> OnTimerTick;
  Event<> StopTimerEvent;
  Event<const Player&> UpdatePlayerScoreEvent;
  /// Player 1 has one man left, and must pot the queen before it.
  Event<> QueenPotFirstEvent;
  /// The winner, and why.
  Event<const Player&, WinType> GameOverEvent;
  /// "UI", at the end of a match.
  Event<const std::string&> SwitchHUDEvent;
  /// Raised by the result screen.
  Event<> UIOnCurrencyUpdateEvent;
  /// The moment for the computer opponent to remark on something. Only in matches against it.
  Event<ChatCue> ChatCueEvent;
  Event<GameMode> GameModeSelectedEvent;
  static inline Event<GamePlayFeeds> GamePlayFeedsEvent;

  // Authored.

  static constexpr float kBaseTurnSeconds = 15;
  static constexpr float m_WaitTimeForPocketedCarromMen = 1;  ///< From the end of all motion to the verdict.
  static constexpr int mTotalActivityCounter = 3;             ///< So many expiries lose against the computer.
  ControlType _ControlType = ControlType::StrikerPull;
  CurrencyType _CurrencyType = CurrencyType::VirtualChip;
  BotNameData m_BotData;
  LevelupData LevelShowData;
  TablewisePucksImage m_PucksImage;

  // Set ahead of a match.

  GameMode _CurrentGameMode = GameMode::PRACTICE;
  bool PlayPointMode = false;   ///< "Free Style".
  bool PlayCarromMode = false;  ///< "Carrom Game"; with neither it is "Disc Pool".
  bool _EnableBot = true;
  std::string _GameSceneName = scene::kDiscPool;  ///< Loading this scene starts the match.
  LobbyCardData pSelectedLobbyTableData;
  BotData pOpponentProfileData;  ///< Without an icon until `SetBotData`.
  bool RematchGame = false;
  bool FirstTimeTossPlayer1 = false;   ///< Player 1 opens, and has not hit anything yet.
  bool FirstTimeTossPlayer2 = false;   ///< The computer opens, and has not chosen its break yet.
  bool FirstTimeTurnChangeP2 = false;  ///< Player 2 opens, and has not lost the turn yet.
  bool FirstTimeSoundPlay = false;     ///< The striker has met a piece.

  // Kept here for the rest of the game.

  float HexaScale = 1;  ///< What the board, the pieces and the striker's force are multiplied by.
  bool MiniGameHomeInterstial = false;  ///< The player has just left the Lucky Shot.
  bool _IsAnyMenuEnable = false;
  /// That slot holds a chest.
  static bool AllChestSlot(int slot) { return keys::ChestOpenSlotData(slot).IsSet(); }

  // The match.

  std::array<Player, 2> _Player{Player{.PlayPointPlayer1 = true}, Player{._Type = CarromMenType::BLACK}};
  Turn _PlayerTurn = Turn::PLAYER_1;
  Player* pCurrentPlayer = &_Player[0];
  Player* pOpponentPlayer = &_Player[1];
  Player* pMyPlayer = &_Player[0];  ///< The local side.
  GameState pCurrentGameState = GameState::STRIKER_POSITIONING_AIMING;
  float _PlayerTimeForTurn = kBaseTurnSeconds;  ///< With the equipment's bonus, once the striker has started.
  int PlayPointWinScore = 120;                  ///< The score that wins "Free Style".
  Pieces mPottedList;                           ///< What the current shot has potted, in order.
  bool _QueenSupportRequired = false;           ///< The queen awaits her cover.
  bool mTimeIsRemaining = false;                ///< The turn timer runs.
  bool mIsGameOver = false;
  bool mIsGameOverShown = false;
  Player* mWinningPalyer = nullptr;
  Handle<Camera> _InputCamera;

  // Entering and leaving.

  /// Forgets the last match, and has player 1 open. The choices above are left as they are.
  void ResetData();
  void SelectGameMode(GameMode mode);
  /// Sets the two variant flags and the sides' colours.
  void SelectVariant(Variant chosen);
  /// Has that side open the match, and arms the flags of the first turn.
  void SetOpener(Turn side);
  void OnTableSelected(const LobbyCardData& lobbyCardData) { pSelectedLobbyTableData = lobbyCardData; }
  /// Picks the opponent's persona and frame.
  void SetBotData();
  /// Counts a match against the computer as played.
  void SetInGameAnalyticsRef();
  /// The player quits a running match, which against the computer is a loss.
  void LeaveRoom();
  /// The player leaves a finished match.
  void LeaveGame();

  // Questions.

  Variant variant() const;
  bool IsAgainstComputer() const { return _CurrentGameMode == GameMode::PRACTICE && _EnableBot; }
  bool IsPassAndPlay() const { return _CurrentGameMode == GameMode::PRACTICE && !_EnableBot; }
  bool IsAiming() const { return pCurrentGameState == GameState::STRIKER_POSITIONING_AIMING; }
  /// The settings and the piece pictures of the selected table.
  GameTableData TableData() const {
    return GameSettings::pInstance().GetTableData(pSelectedLobbyTableData.ID);
  }
  TablePucksData PucksData() const { return m_PucksImage.GetData(pSelectedLobbyTableData.ID); }
  Turn pPlayerState() const { return mPlayerState; }
  bool pIsYourTurn() const { return mPlayerState == _PlayerTurn; }
  /// Whether a person may touch the striker and the sliders now.
  bool pCanInteractToGame() const;
  /// The side to play is down to its last man, and the queen is still on the board.
  bool pQueenHasToPotFirst() const;
  bool IsAnyPlayerHoldingQueen() const { return _Player[0].pHoldingQueen || _Player[1].pHoldingQueen; }
  /// The first side of that colour; null when there is none.
  Player* GetPlayerType(CarromMenType blackOrWhite);

  // For the striker and the pieces.

  void StopTimer();
  /// The turn time with the equipment's bonus, in seconds, from the striker as it starts. The opening turn,
  /// already timed, starts again on it: it is as long as every later turn, and its ring starts full.
  void SetTurnTime(float seconds);
  /// Raises `ChatCueEvent` after a natural pause of 1 to 5 seconds, in a match against the computer.
  void CueChatLater(ChatCue cue);

  // Amounts, in their short form.

  static std::string CurrencytextdisplayCoin(double CoinValue);
  static void CurrencytextdisplayCoin(Label& TextGem, double CoinValue);
  /// Shows the player's coins.
  static void Currencytextdisplay(Label& TextGem);
  /// Counts evenly from one amount to another in `Time` seconds.
  static void TweenNumber1(float from, float to, Label& text, float Time);

  // The mode `MULTIPLAYER`.

  /// Whether there is an error, its message, and a delay in seconds.
  Event<bool, const std::string&, float> ConnectionErrorEvent;
  /// Whether the local side opens, and the side that does.
  Event<bool, const Player&> TossEvent;

  struct Session {
    bool pIsOwner = false;
    bool mIsUserGameSceneLoaded = false;
    bool mIsOpponentGameSceneLoaded = false;
    bool mHasConnecctionError = false;
    bool mShouldTurnChange = false;
    bool mStartFrameCount = false;
    int mFrameCount = 0;  ///< Physics steps since the shot.
    int mPackectServerCounter = 0;
    std::optional<NInt> mPucksOtherData;
  } session;

  void SetOwner(bool isOwner) { session.pIsOwner = isOwner; }
  void StartFrameCount();
  void StopFrameCount();
  void AddSoundDataForRecording(std::uint8_t puckId, std::uint8_t soundId, float frequency);

 private:
  void OnCreate() override;
  void OnFixedStep() override;
  void OnPause(bool paused) override;
  void OnLevelLoaded(const std::string& scene_name);
  void Init();
  /// Stops the timer, the judging of a shot and the chat cues.
  void CancelPendingWork();

  void StartPlay();
  void LateTurnChangeTossPlayer2() { TurnChangeOnUI(false); }
  void TurnChange(bool shouldTurnChange);
  void TurnChangeOnUI(bool shouldTurnChange);
  void ChangeCurrentPlayer(Turn turn);
  void InitTimer(float currentTimeRemaining);
  Routine StartTimer(float time);
  void OnTimerCompleteEventHandler();
  void SendMessageFeeds(GamePlayFeeds feed);

  void OnStrikerInit(Striker& striker);
  void OnPottedObject(CarromMen& puck, Pockets& pocket);
  void OnStrikerStopped();
  void OnEveryMovementStopped();
  void ValidateRule();
  Routine RoutineRuleValidator(RuleResponse verdict);
  Routine ApplyFoul(RuleResponse verdict);
  Routine ApplyVerdict(RuleResponse verdict);
  bool HasTimedOut() const;
  void SettleQueenCover(bool covered);
  void UpdateFeedbackOnGameRule(const RuleResponse& response);
  void PenalizePlayer(bool to_centre);
  void TakeBack(CarromMen& piece, bool to_centre = false);
  void ResetPucksToPosition(const Pieces& pucks);
  void StackToPlayer(const Pieces& pucks, Player& side);
  Routine TwoPuckSameTime(Pieces pucks, Player* side);
  void CueChatOnCredit(const Pieces& pucks);
  void RaiseChatCue(ChatCue cue) { ChatCueEvent.Raise(cue); }
  void AnnounceScores();
  Scoring scoring() const { return {variant(), _QueenSupportRequired}; }

  void CheckForGameWin(Player& player);
  void MyPlayerLooseDueToChancesOver();
  void OnGameOver(Player& winningPlayer, WinType winType);
  void UpdateStatsOnGameWin();
  void UpdateStatsOnGameLost();
  void setAiGamePlayed();
  void setAiGamesWon();
  void setAiGameRecentGame(bool data);
  void AiGameWinRate();
  void SetAiGameWinXpbar();

  bool IsMultiplayer() const { return _CurrentGameMode == GameMode::MULTIPLAYER; }
  /// The record to add to; null unless the local side of a network match is playing.
  NInt* Recording();
  Routine WaitForOpponentReady();
  void UpdatePlayerState();
  void RecordPottedPuck(const CarromMen& puck, const Pockets& pocket);
  void SendRecordedData();
  void HoldTurnChange(bool shouldTurnChange);
  void BroadcastConnectionErrorEvent(bool error, const std::string& connectionMessage, float delay);

  Turn mPlayerState = Turn::PLAYER_1;
  int mCurrentInActivityCounter = 0;  ///< Expiries since player 1's last shot.
  int creditings_under_way_ = 0;
  TaskHandle timer_;
};

/// The run's match controller.
inline GameManager& Match() { return *GameManager::Instance; }

}  // namespace carrom
