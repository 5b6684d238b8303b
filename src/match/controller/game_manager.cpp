/*
 * Carries the match controller from the home screen's choices into a match and out again. The
 * choices are stored first; loading the chosen game scene then runs the setup, which starts play
 * at once or, in multiplayer, waits for the opponent. Resetting, leaving the match and leaving the
 * scene all cancel timers, routines and delayed calls, so that nothing from one match acts on the
 * next.
 */
#include "match/controller/game_manager.h"

#include "match/board/board_geometry.h"
#include "match/controller/hexa_scale.h"
#include "match/table/lobby_data_handler.h"
#include "shell/data/number_text.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/wallet.h"

namespace carrom {

void GameManager::OnCreate() {
  if (!Instance) Instance = this;
  HexaScale = HexaScaleFor(ScreenSize());

  Listen(Pockets::OnPottedEventHandler, &GameManager::OnPottedObject);
  Listen(BoardGeometry::StrikerInitEvent, &GameManager::OnStrikerInit);
  Listen(LobbyDataHandler::setPlayerLobbyData,
         [this](const LobbyCardData& card, int) { OnTableSelected(card); });
  Listen(Scene().SceneLoaded, &GameManager::OnLevelLoaded);
  Listen(Scene().SceneLeaving, [this] {
    // Pending work is stopped before the lists are emptied, as it may still use the pieces in
    // them.
    CancelPendingWork();
    // The pieces go with their scene.
    mPottedList.clear();
    for (Player& side : _Player) side.Reset();
  });
}

void GameManager::OnPause(bool paused) {
  const std::string& playing = Scene().scene_name();
  // Time stands still only in these two scenes; elsewhere a pause leaves the time scale alone.
  if (playing == scene::kDiscPool || playing == scene::kFreeStyle) Time().scale = paused ? 0 : 1;
}

void GameManager::ResetData() {
  CancelPendingWork();
  _IsAnyMenuEnable = mIsGameOver = mIsGameOverShown = _QueenSupportRequired = false;
  mPottedList.clear();
  for (Player& side : _Player) side.Reset();
  _PlayerTurn = mPlayerState = Turn::PLAYER_1;
  pCurrentGameState = GameState::STRIKER_POSITIONING_AIMING;
  mCurrentInActivityCounter = 0;
  _InputCamera = nullptr;
  mWinningPalyer = nullptr;
  session = {};
}

void GameManager::SelectGameMode(GameMode mode) {
  _CurrentGameMode = mode;
  GameModeSelectedEvent.Raise(mode);
}

void GameManager::SelectVariant(Variant chosen) {
  PlayPointMode = chosen == Variant::kFreeStyle;
  PlayCarromMode = chosen == Variant::kCarromGame;
  // In "Free Style" both sides are black, so a search by colour finds player 1 for black and
  // nobody for white.
  _Player[0]._Type = PlayPointMode ? CarromMenType::BLACK : CarromMenType::WHITE;
  _Player[1]._Type = CarromMenType::BLACK;
}

void GameManager::SetOpener(Turn side) {
  _PlayerTurn = side;
  FirstTimeTossPlayer1 = side == Turn::PLAYER_1;
  // With player 2 as opener both of these are set and player 1's flag is cleared, so flags left
  // from an earlier opener can't linger.
  FirstTimeTossPlayer2 = FirstTimeTurnChangeP2 = side == Turn::PLAYER_2;
  FirstTimeSoundPlay = false;
}

Variant GameManager::variant() const {
  // The points flag is tested first and wins if both flags are set.
  if (PlayPointMode) return Variant::kFreeStyle;
  return PlayCarromMode ? Variant::kCarromGame : Variant::kDiscPool;
}

Player* GameManager::GetPlayerType(CarromMenType blackOrWhite) {
  const auto side = std::ranges::find(_Player, blackOrWhite, &Player::_Type);
  return side != _Player.end() ? &*side : nullptr;
}

void GameManager::SetBotData() {
  constexpr int kOpponentFrames[] = {0, 1, 2, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  pOpponentProfileData = m_BotData.GetRandomData(PlayerDataManager::pProfilePicture());
  // The numbers 3 to 9 are left out of the list, so this can't be replaced by a pick from the
  // whole range.
  m_BotData.SelectedOpponentFrame = LoadPicture("FinalUserFrame/", Random().Pick(kOpponentFrames));
}

void GameManager::OnLevelLoaded(const std::string& scene_name) {
  if (scene_name == _GameSceneName) {
    Init();
  } else if (scene_name.find("Tutorial") != std::string::npos) {
    // A tutorial gets the camera for input but none of the match setup.
    _InputCamera = Camera::Main;
  }
}

void GameManager::Init() {
  constexpr int kFrameCap = 60;
  constexpr float kOpponentOpensAfter = 0.2f;
  _InputCamera = Camera::Main;
  Time().frame_cap = kFrameCap;
  m_PucksImage.SetSpriteSelect(keys::PlayerMarbleSelected.Get());
  for (Player& side : _Player) side.Reset();
  // Player 1 is made current even when player 2 opens; the delayed turn change below then hands
  // over to player 2.
  ChangeCurrentPlayer(Turn::PLAYER_1);
  pMyPlayer = &_Player[0];
  // The plain turn time holds until the striker starts and adds the equipment's bonus.
  _PlayerTimeForTurn = kBaseTurnSeconds;

  if (IsMultiplayer()) {
    StartRoutine(WaitForOpponentReady());
    return;
  }
  StartPlay();
  if (_PlayerTurn == Turn::PLAYER_2) After(kOpponentOpensAfter, &GameManager::LateTurnChangeTossPlayer2);
}

void GameManager::LeaveRoom() {
  // The loss is counted before the data is saved on leaving. A match that is already over is not
  // counted here.
  if (IsAgainstComputer() && !mIsGameOver) UpdateStatsOnGameLost();
  LeaveGame();
}

void GameManager::LeaveGame() {
  CancelPendingWork();
  PlayerDataManager::pInstance->SavePlayerData();
}

void GameManager::CancelPendingWork() {
  StopTimer();
  StopAllRoutines();
  CancelAllCalls();
  // The routines are stopped by now, so no crediting is left to finish and the count starts
  // afresh.
  creditings_under_way_ = 0;
}

std::string GameManager::CurrencytextdisplayCoin(double CoinValue) { return Abbreviated(CoinValue); }

void GameManager::CurrencytextdisplayCoin(Label& TextGem, double CoinValue) {
  TextGem.text = Abbreviated(CoinValue);
}

void GameManager::Currencytextdisplay(Label& TextGem) { CurrencytextdisplayCoin(TextGem, wallet::Coins()); }

void GameManager::TweenNumber1(float from, float to, Label& text, float Time) {
  // The callback keeps a reference to the label, which must therefore outlive the count. Each step
  // is shown in the short form.
  text.Play(tween::Number(from, to, Time, [&text](float amount) { CurrencytextdisplayCoin(text, amount); }));
}

}  // namespace carrom
