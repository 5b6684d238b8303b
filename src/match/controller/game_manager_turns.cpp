/*
 * Runs the turns and their clock. TurnChange is the way out of a judged shot: it clears the potted
 * list, settles who plays next and restarts the timer. StartTimer ticks once a frame, and when it
 * runs out the missed turn is counted and judged like a shot, which leads back to TurnChange.
 */
#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"

namespace carrom {

void GameManager::StartPlay() {
  InitTimer(_PlayerTimeForTurn);
  SendMessageFeeds(GamePlayFeeds::GAME_START);
}

void GameManager::TurnChange(bool shouldTurnChange) {
  if (IsMultiplayer()) return HoldTurnChange(shouldTurnChange);
  if (!mIsGameOverShown) TurnChangeOnUI(shouldTurnChange);
}

void GameManager::TurnChangeOnUI(bool shouldTurnChange) {
  // Cleared even when the same player goes on, so the next shot is judged only by its own pieces.
  mPottedList.clear();
  if (_CurrentGameMode == GameMode::TUTORIAL) return ChangeTurnEvent.Raise(_PlayerTurn, true);

  if (shouldTurnChange) _PlayerTurn = Other(_PlayerTurn);
  // Raised before ChangeCurrentPlayer, so listeners must go by the turn passed to them;
  // pCurrentPlayer is still the previous one.
  ChangeTurnEvent.Raise(_PlayerTurn, !shouldTurnChange);
  // Taking over from an opponent who opened does not spoil a win in a single turn.
  if (shouldTurnChange && !std::exchange(FirstTimeTurnChangeP2, false)) keys::SingleTurnData.Set();

  InitTimer(_PlayerTimeForTurn);
  ChangeCurrentPlayer(_PlayerTurn);
  // Needs the new pCurrentPlayer, whose score pQueenHasToPotFirst reads.
  if (pCurrentPlayer == pMyPlayer && pQueenHasToPotFirst()) {
    SendMessageFeeds(GamePlayFeeds::START_RED_COVER);
    QueenPotFirstEvent.Raise();
  }
}

void GameManager::ChangeCurrentPlayer(Turn turn) {
  pCurrentPlayer = &_Player[IndexOf(turn)];
  pOpponentPlayer = &_Player[IndexOf(Other(turn))];
}

void GameManager::InitTimer(float currentTimeRemaining) {
  // The old timer must go first, or two would tick and expire side by side.
  StopTimer();
  timer_ = StartRoutine(StartTimer(currentTimeRemaining));
}

Routine GameManager::StartTimer(float time) {
  while (time > 0) {
    mTimeIsRemaining = true;
    time -= DeltaTime();
    // The last tick can carry a time below zero: 0.010 s left and a frame of 0.016 s give -0.006.
    OnTimerTick.Raise(_PlayerTurn, time, _PlayerTimeForTurn);
    co_await NextFrame();
  }
  mTimeIsRemaining = false;
  OnTimerCompleteEventHandler();
}

void GameManager::SetTurnTime(float seconds) {
  _PlayerTimeForTurn = seconds;
  // A running turn starts again with the full new time; a stopped timer stays stopped.
  if (timer_.IsRunning()) InitTimer(seconds);
}

void GameManager::StopTimer() {
  mTimeIsRemaining = false;
  timer_.Stop();
  StopTimerEvent.Raise();
}

void GameManager::OnTimerCompleteEventHandler() {
  if (_CurrentGameMode == GameMode::TUTORIAL || (IsMultiplayer() && !pIsYourTurn())) return;
  ++mCurrentInActivityCounter;
  ValidateRule();
}

bool GameManager::pCanInteractToGame() const {
  return _CurrentGameMode != GameMode::PRACTICE || (mTimeIsRemaining && (!_EnableBot || pIsYourTurn()));
}

bool GameManager::pQueenHasToPotFirst() const {
  if (_Player[0].Queen() != nullptr || _Player[1].Queen() != nullptr) return false;
  const BoardGeometry& board = *BoardGeometry::Instance;
  if (PlayPointMode) return board.GetPuckListPlayPointPtFirst().size() == 1;
  // True when the player is one short of the total, for example at a score of 8 with 9 pieces.
  return board.GetTotalPucks(pCurrentPlayer->_Type) == pCurrentPlayer->pScore + 1;
}

void GameManager::SendMessageFeeds(GamePlayFeeds feed) {
  if (pCurrentPlayer == pMyPlayer) GamePlayFeedsEvent.Raise(feed);
}

}  // namespace carrom
