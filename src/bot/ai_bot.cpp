/*
 * Runs the computer's turn as a chain of timers and coroutines, each step starting the next. A
 * turn event clears what the last turn left behind, then a wake-up starts the shot search, which
 * is stepped once a frame while a timer toys with the striker. The shot it finds is kept in shot_,
 * where the glide, the aim and the strike read it. The match clock is checked again along the way,
 * so a turn whose time has run out ends without a shot.
 */
#include "bot/ai_bot.h"

#include "bot/shot_force.h"
#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "match/decorations/rotate3.h"
#include "match/striker/striker.h"

namespace carrom {
namespace {

constexpr CarromMenType _MyType = CarromMenType::BLACK;

constexpr float kAttachSeconds = 0.1f;
constexpr float kWakeSeconds = 1;
constexpr float kFirstToyingSeconds = 2;
// Counted from StartBot, toying falls due at 2, 6, 10 seconds and so on, until a shot is found or
// the turn ends.
constexpr float kToyingPeriod = 4;
constexpr MinMax kHintDismissalSeconds{1, 2};
constexpr float kAimHoldSeconds = 0.5f;

// The pointers are borrowed from the board's handles, so a list must not be kept past the life of
// its pieces.
std::vector<const CarromMen*> OnTheBoard(CarromMenType kind) {
  std::vector<const CarromMen*> pieces;
  for (const Handle<CarromMen>& piece : BoardGeometry::Instance->GetPucks(kind)) {
    if (!piece->pIsPotted) pieces.push_back(piece.Get());
  }
  return pieces;
}

/// Null in Disc Pool, where the computer leaves her alone, and while she is potted.
const CarromMen* QueenToPlay() {
  if (Match().variant() == Variant::kDiscPool) return nullptr;
  const std::vector<const CarromMen*> queens = OnTheBoard(CarromMenType::QUEEN);
  return queens.empty() ? nullptr : queens.front();
}

}  // namespace

void AIBot::OnCreate() {
  if (!Instance) Instance = this;
}

void AIBot::OnEnable() {
  // A filled search_ marks a bot that has attached, so enabling it again does not add a second
  // turn listener.
  if (Match().IsAgainstComputer() && !search_) After(kAttachSeconds, &AIBot::InitBot);
}

void AIBot::InitBot() {
  const BoardGeometry& board = *BoardGeometry::Instance;
  const float scale = Match().HexaScale;
  BotTable table{.gauge = {tuning_.AIBallRadius * scale, tuning_.StrikerBallRadius * scale, scale},
                 .m_StrikerPositioningRange = board.m_StrikerPositioningRange,
                 .mPockets = {},
                 .m_BotMovementSpeed = tuning_.m_BotMovementSpeed};
  std::ranges::transform(board._Pockets, table.mPockets.begin(),
                         [](const Handle<Pockets>& pocket) { return pocket->position(); });

  search_.emplace(table);
  mStriker = Striker::Instance;
  Listen(Match().ChangeTurnEvent, &AIBot::OnTurnChange);
}

void AIBot::OnTurnChange(Turn turn, bool /*isSameTurn*/) {
  // Done for either player's turn, so that a search, glide or held shot cannot carry on into the
  // next one.
  EndTurn();
  if (turn == Turn::PLAYER_2 && Match().IsAgainstComputer()) After(kWakeSeconds, &AIBot::StartBot);
}

void AIBot::EndTurn() {
  StopAllRoutines();
  Cancel(&AIBot::StartBot);
  Cancel(&AIBot::A1);
  Cancel(&AIBot::PlayShot);
  ispositionset = true;
}

void AIBot::StartBot() {
  // An opening that never touched the pack leaves the break to the computer.
  if (std::exchange(Match().FirstTimeTossPlayer1, false)) Match().FirstTimeTossPlayer2 = true;

  ispositionset = false;
  // A1 moves only a striker that still stands at pos; with an old value here the first toying
  // could be skipped.
  pos = mStriker->position();
  Every(kFirstToyingSeconds, kToyingPeriod, &AIBot::A1);
  if (!IsRotateFirststart) {
    After(CosmeticRandom().Float(kHintDismissalSeconds._Min, kHintDismissalSeconds._Max),
          &AIBot::RotateFirstStartAi);
  }
  StartRoutine(LookForStrikerPosition());
}

void AIBot::RotateFirstStartAi() {
  if (!Rotate3Obj || !Rotate3Obj->IsEnabled()) return;
  Rotate3Obj->ClickScreen();
  // Set only once the hint was there to click; otherwise the next turn tries again.
  IsRotateFirststart = true;
}

std::vector<const CarromMen*> AIBot::GetPuckList() const {
  std::vector<const CarromMen*> pieces = OnTheBoard(_MyType);
  const CarromMen* queen = QueenToPlay();
  // The score is the current player's, so the list fits the bot only during its own turn.
  if (queen != nullptr && Match().pCurrentPlayer->pScore >= 1) pieces.push_back(queen);
  return pieces;
}

BotTurn AIBot::DescribeTurn() const {
  const GameManager& match = Match();
  BotTurn turn{.mBotPucks = GetPuckList(),
               .queen = QueenToPlay(),
               .disc_pool = match.variant() == Variant::kDiscPool,
               .queen_first = match.pQueenHasToPotFirst(),
               .cover_pending = match._QueenSupportRequired};
  if (match.FirstTimeTossPlayer2) turn.break_at = BoardGeometry::Instance->Centerclassicmode->position();
  return turn;
}

Routine AIBot::LookForStrikerPosition() {
  BotTurn turn = DescribeTurn();
  // With nothing to aim at it lets its time run out.
  if (turn.mBotPucks.empty()) co_return;

  // Each step below reads the striker's position anew, because toying may move it between frames.
  search_->Begin(std::move(turn));
  std::optional<BotShot> found;
  while (!(found = search_->Step(mStriker->position()))) co_await NextFrame();
  OnPositionFound(*found);
}

void AIBot::OnPositionFound(const BotShot& shot) {
  shot_ = shot;
  ispositionset = true;
  // Comes before TakeAim, or two glides would pull the striker towards different spots.
  StopToying();
  // Whichever rung it came from, this was the opening shot.
  Match().FirstTimeTossPlayer2 = false;
  if (shot.rung == Rung::kBreak) BoardGeometry::Instance->AiBotFirsttimeUsedSlowPuck();
  StartRoutine(TakeAim());
}

Routine AIBot::TakeAim() {
  co_await MoveToPosition(shot_.position);
  if (!Match().mTimeIsRemaining) co_return;
  if (search_->marker().IsOverlappingToCarromMenAI()) co_await ShiftStrikerPositionIfColliding();
  co_await ChangeDirection(shot_.direction);
  OnDirectionSet();
}

void AIBot::OnDirectionSet() { After(kAimHoldSeconds, &AIBot::PlayShot); }

void AIBot::PlayShot() {
  // Time can run out while the aim turns and is held, after TakeAim's own check.
  if (!Match().mTimeIsRemaining) return;
  mStriker->ApplyForce(ShotForce(shot_.flags, shot_.layout, Match().HexaScale));
  if (SlingShot* sling = mStriker->pSlingShot()) sling->AImIsDraggingStriker = true;
  ShotPlayed.Raise(shot_);
}

}  // namespace carrom
