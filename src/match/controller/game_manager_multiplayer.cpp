// The game has no network play. These hooks record a shot for a peer and wait for its answers; in the modes
// that are played they do nothing.
#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"

namespace carrom {

void GameManager::OnFixedStep() {
  if (session.mStartFrameCount) ++session.mFrameCount;
}

void GameManager::StartFrameCount() {
  // Clears the counter and the previous record first, so the frames of a new shot count from 0.
  StopFrameCount();
  session.mStartFrameCount = IsMultiplayer();
}

void GameManager::StopFrameCount() {
  session.mStartFrameCount = false;
  session.mFrameCount = 0;
  session.mPucksOtherData.reset();
}

// Returns null unless this is a network match and the local player's turn, so callers must check.
// The record is created on first use, and the pointer is good only until StopFrameCount resets it.
NInt* GameManager::Recording() {
  if (!IsMultiplayer() || !pIsYourTurn()) return nullptr;
  if (!session.mPucksOtherData) session.mPucksOtherData.emplace();
  return &*session.mPucksOtherData;
}

void GameManager::RecordPottedPuck(const CarromMen& puck, const Pockets& pocket) {
  NInt* record = Recording();
  if (record == nullptr) return;
  const BoardGeometry& board = *BoardGeometry::Instance;
  // The shift by 1 keeps 0 free for the striker: the piece at index 4 is recorded as 5.
  record->AddPottedDetail(session.mFrameCount, board.GetPocketObjectIndex(pocket.pPocketId()),
                          puck.pIsPucks() ? board.GetPuckIndex(puck) + 1 : 0);
}

void GameManager::AddSoundDataForRecording(std::uint8_t puckId, std::uint8_t soundId, float frequency) {
  if (NInt* record = Recording()) record->AddSoundDetails(session.mFrameCount, frequency, puckId, soundId);
}

void GameManager::SendRecordedData() {
  ++session.mPackectServerCounter;
  StopFrameCount();
}

void GameManager::HoldTurnChange(bool shouldTurnChange) {
  ++session.mPackectServerCounter;
  BroadcastConnectionErrorEvent(true, "Slow Connection...", 1);
  // The change is stored rather than carried out. In a network match CheckForGameWin skips
  // OnGameOver, so a win alone does not set mIsGameOverShown.
  if (!mIsGameOverShown) session.mShouldTurnChange = shouldTurnChange;
}

void GameManager::BroadcastConnectionErrorEvent(bool error, const std::string& connectionMessage,
                                                float delay) {
  // After the end of the match the flag stays false even for an error, but the event is still
  // raised with the error as given.
  session.mHasConnecctionError = error && !mIsGameOver;
  ConnectionErrorEvent.Raise(error, connectionMessage, delay);
}

Routine GameManager::WaitForOpponentReady() {
  while (!session.mIsUserGameSceneLoaded || !session.mIsOpponentGameSceneLoaded) co_await NextFrame();
  // Both flags are used up here, so a later wait needs both sides to load again.
  session.mIsUserGameSceneLoaded = session.mIsOpponentGameSceneLoaded = false;
  StartPlay();
  UpdatePlayerState();
}

void GameManager::UpdatePlayerState() {
  mPlayerState = session.pIsOwner ? Turn::PLAYER_1 : Turn::PLAYER_2;
  pMyPlayer = &_Player[IndexOf(mPlayerState)];
  // Raised last, so that listeners find pMyPlayer already pointing at the right side.
  TossEvent.Raise(pIsYourTurn(), *pCurrentPlayer);
}

}  // namespace carrom
