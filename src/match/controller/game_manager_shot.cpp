/*
 * Takes a shot from the first potted piece to the change of turn. OnPottedObject gathers the
 * pieces in mPottedList; once the striker and the pieces are at rest, ValidateRule has GameRule
 * judge that list, and RoutineRuleValidator applies the verdict as a foul or as credits, with
 * pauses between. An expired turn timer enters at ValidateRule too. The state carried to the next
 * shot is _QueenSupportRequired, which says that a potted queen still waits for her cover.
 */
#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"

namespace carrom {
namespace {

constexpr float kScoreDelaySeconds = 0.25f;
constexpr float kTurnDelaySeconds = 0.5f;
constexpr float kCreditIntervalSeconds = 0.2f;

BoardGeometry& Board() { return *BoardGeometry::Instance; }

}  // namespace

void GameManager::OnStrikerInit(Striker& striker) {
  // Dropping the old subscription first keeps a striker that is set up twice from reporting each
  // stop twice.
  striker.OnStrikerMovementStopped.Unsubscribe(*this);
  Listen(striker.OnStrikerMovementStopped, &GameManager::OnStrikerStopped);
}

void GameManager::OnPottedObject(CarromMen& puck, Pockets& pocket) {
  mPottedList.emplace_back(puck);
  RecordPottedPuck(puck, pocket);
  if (puck.pIsPucks()) return puck.CheckPocketsRule(pocket);

  FoulEvent.Raise();
  // A striker that had stopped may have been knocked in, and the shot must be judged only once.
  Board().CancelStopCheck();
  // The stop check cancelled above starts afresh once the drop has finished, through the same path
  // as an ordinary stop.
  puck.DropInto(pocket, [this] { OnStrikerStopped(); });
  Board().UpdateAvailablePucksPositions();
}

void GameManager::OnStrikerStopped() {
  Board().OnStrikerAndPucksMovementStopped([this] { OnEveryMovementStopped(); });
}

void GameManager::OnEveryMovementStopped() {
  if (_CurrentGameMode == GameMode::TUTORIAL) return TurnChange(false);
  if (IsMultiplayer()) {
    if (!pIsYourTurn()) return;
    SendRecordedData();
  }
  // A shot was played, so the count of missed turns starts over; only misses in a row lead to a
  // loss.
  if (pIsYourTurn()) mCurrentInActivityCounter = 0;
  ValidateRule();
}

void GameManager::ValidateRule() {
  // Stopped before judging, or the time could run out during the pauses and have the same turn
  // judged again.
  StopTimer();
  JudgingEvent.Raise();
  const RuleResponse verdict = GameRule::Validate(
      variant(), {.player = *pCurrentPlayer,
                  .opponent = *pOpponentPlayer,
                  .potted = mPottedList,
                  .cover_pending = _QueenSupportRequired,
                  .player_total = Board().GetTotalPucks(pCurrentPlayer->_Type),
                  .opponent_total = Board().GetTotalPucks(pOpponentPlayer->_Type),
                  .men_on_board = static_cast<int>(Board().GetPuckListPlayPointPtFirst().size())});
  Log(verdict.ToString());
  if (verdict.queen_too_early) FoulEvent.Raise();
  StartRoutine(RoutineRuleValidator(verdict));
}

// The verdict is taken by value because the routine outlives ValidateRule, whose local would be
// gone after the first wait.
Routine GameManager::RoutineRuleValidator(RuleResponse verdict) {
  co_await Seconds(m_WaitTimeForPocketedCarromMen);
  if (HasTimedOut()) co_return MyPlayerLooseDueToChancesOver();

  if (verdict.pPlayerLostOnInvalidShot) {
    co_await ApplyFoul(verdict);
  } else {
    co_await ApplyVerdict(verdict);
  }
  // Once the end of the match has been shown, TurnChange does nothing outside a network match, so
  // no new turn starts after a winning shot.
  TurnChange(verdict.pIsTurnChange);
}

// Only the local player can lose this way, and only against the computer. With
// mTotalActivityCounter at 3, the third missed turn in a row ends the match.
bool GameManager::HasTimedOut() const {
  return IsAgainstComputer() && pIsYourTurn() && mCurrentInActivityCounter >= mTotalActivityCounter;
}

Routine GameManager::ApplyFoul(RuleResponse verdict) {
  InvalidShotEvent.Raise();
  PenalizePlayer(false);
  ResetPucksToPosition(verdict._PlayerPucks);
  ResetPucksToPosition(verdict._OpponentPucks);
  if (_QueenSupportRequired) SettleQueenCover(verdict.pIsQueenCovered);
  AnnounceScores();
  CheckForGameWin(verdict._OpponentPucks.empty() ? *pCurrentPlayer : *pOpponentPlayer);
  ResetPucksToPosition(verdict._PucksToReset);
  co_await Seconds(kTurnDelaySeconds);
}

Routine GameManager::ApplyVerdict(RuleResponse verdict) {
  if (_QueenSupportRequired) {
    SettleQueenCover(verdict.pIsQueenCovered);
    // The computer has covered her, or the player has failed to.
    if (verdict.pIsQueenCovered != pIsYourTurn()) CueChatLater(ChatCue::kAfterRobotCoverQueenSuccess);
  }
  // Must follow the settling above, which answers for the previous shot's queen and clears the
  // flag; this line sets it for the queen potted now.
  _QueenSupportRequired = verdict.pIsCoverRequired;
  UpdateFeedbackOnGameRule(verdict);
  // The penalty comes before the credits, so it is paid from pieces the player already held, not
  // from those just potted.
  if (verdict.pIsPenalty) PenalizePlayer(true);
  StackToPlayer(verdict._PlayerPucks, *pCurrentPlayer);
  if (!verdict._OpponentPucks.empty()) StackToPlayer(verdict._OpponentPucks, *pOpponentPlayer);
  ResetPucksToPosition(verdict._PucksToReset);

  co_await Seconds(kScoreDelaySeconds);
  AnnounceScores();
  // The turn must not pass while pieces are still being credited, because TwoPuckSameTime reads
  // pCurrentPlayer after each wait. With five pieces the last is stacked at about 0.8 s, later
  // than the 0.75 s of both pauses.
  co_await Seconds(kTurnDelaySeconds);
  while (creditings_under_way_ > 0) co_await NextFrame();
}

void GameManager::SettleQueenCover(bool covered) {
  _QueenSupportRequired = false;
  pCurrentPlayer->pHoldingQueen = covered;
  if (!covered) {
    SendMessageFeeds(GamePlayFeeds::FAIL_TO_COVER);
    // A queen that was not covered goes back to the board and leaves the player's score; without
    // one in hand there is nothing to undo.
    if (CarromMen* queen = pCurrentPlayer->Queen()) TakeBack(*queen);
  }
  Board().ShowQueenMarkers();
}

void GameManager::UpdateFeedbackOnGameRule(const RuleResponse& response) {
  if (response.pIsCoverRequired) {
    SendMessageFeeds(GamePlayFeeds::RED_POTTED);
  } else if (response.pIsQueenCovered) {
    SendMessageFeeds(GamePlayFeeds::RED_COVERED);
  }
}

void GameManager::PenalizePlayer(bool to_centre) {
  CarromMen* piece = pCurrentPlayer->Pop(variant());
  // A player with no piece to give up pays nothing.
  if (piece == nullptr) return;
  TakeBack(*piece, to_centre);
  Board().ShowQueenMarkers();
}

void GameManager::TakeBack(CarromMen& piece, bool to_centre) {
  piece.ResetMenToPisition(to_centre);
  pCurrentPlayer->Remove(piece, scoring());
}

// Touches no score, unlike TakeBack, since these pieces have not been credited.
void GameManager::ResetPucksToPosition(const Pieces& pucks) {
  for (const auto& piece : pucks) piece->ResetMenToPisition(false);
}

void GameManager::StackToPlayer(const Pieces& pucks, Player& side) {
  if (variant() != Variant::kDiscPool && pucks.size() > 1) {
    StartRoutine(TwoPuckSameTime(pucks, &side));
  } else {
    for (const auto& piece : pucks) {
      side.Stack(*piece, scoring());
      piece->StackToPlayer(*pCurrentPlayer);
    }
  }
  // With staggered credits some pieces may not be stacked yet, so TwoPuckSameTime checks again
  // after the last one.
  CheckForGameWin(side);
  if (pIsYourTurn()) CueChatOnCredit(pucks);
}

Routine GameManager::TwoPuckSameTime(Pieces pucks, Player* side) {
  // A count rather than a flag, because one verdict can credit both sides and their routines then
  // overlap.
  ++creditings_under_way_;
  for (const auto& piece : pucks) {
    side->Stack(*piece, scoring());
    co_await Seconds(kCreditIntervalSeconds);
    piece->StackToPlayer(*pCurrentPlayer);
  }
  // The verdict's own announcement has seen only the first two.
  if (pucks.size() > 2) AnnounceScores();
  CheckForGameWin(*side);
  --creditings_under_way_;
}

void GameManager::AnnounceScores() {
  UpdatePlayerScoreEvent.Raise(*pCurrentPlayer);
  UpdatePlayerScoreEvent.Raise(*pOpponentPlayer);
}

void GameManager::CueChatOnCredit(const Pieces& pucks) {
  if (pucks.size() > 1) CueChatLater(ChatCue::kUserPotMultipleMarble);
  // Two black pieces potted in disc pool raise one cue for the multiple pot and four for the wrong
  // ball.
  const int cues_per_black_man = variant() == Variant::kDiscPool ? 2 : 1;
  for (const auto& piece : pucks) {
    if (piece->_CarromMenType != CarromMenType::BLACK) continue;
    for (int cue = 0; cue < cues_per_black_man; ++cue) CueChatLater(ChatCue::kUserWrongBallPot);
  }
}

void GameManager::CueChatLater(ChatCue cue) {
  if (IsAgainstComputer())
    After(static_cast<float>(CosmeticRandom().Int(1, 6)), &GameManager::RaiseChatCue, cue);
}

}  // namespace carrom
