/*
 * Prepares a scene's board and watches its pieces until they rest. OnCreate scales it, shows one
 * of two layouts according to the selected table and slows part of the pack; OnStart then collects
 * the pieces and their starting spots and sets up the controls. The slowed men get their usual
 * mass and drag back after the first release request. The end of a shot is found by a routine that
 * polls the speeds once a frame and then calls back.
 */
#include "match/board/board_geometry.h"

#include "match/controller/game_manager.h"
#include "match/striker/striker.h"
#include "shell/services/ads_manager.h"

namespace carrom {
namespace {

/// What differs between the first table and the others.
struct LayoutRules {
  // Becomes the match's PlayPointWinScore: 120 on the table with ID 0, 160 on the others.
  int free_style_target;
  /// The entries of the layout that are slowed for the break.
  std::vector<std::size_t> slowed;
  std::vector<std::size_t> slowed_in_free_style;
};

bool IsSmallTable() { return Match().pSelectedLobbyTableData.ID == 0; }

LayoutRules RulesOfLayout() {
  if (IsSmallTable()) return {120, {1, 2, 4, 6, 7, 8}, {0, 1, 2, 3, 4, 5}};
  return {160, {2, 3, 8, 12, 15, 17}, {0, 1, 2, 3, 4, 5, 9, 10, 13, 14, 15, 16}};
}

// Both values are overwritten, so passing false restores a man's usual ones whether or not it was
// slowed.
void SetSlowed(CarromMen& piece, bool slowed) {
  constexpr float kSlowedMass = 0.2f;
  constexpr float kSlowedDrag = 10;
  Body& body = *piece.node().Get<Body>();
  body.mass = slowed ? kSlowedMass : measure::kManMass;
  body.drag = slowed ? kSlowedDrag : measure::kManDrag;
}

// A miss gives 0, the same as a hit on the first entry, so a caller that needs to tell them apart
// must know that the item is in the list.
template <class List, class Wanted>
std::uint8_t PlaceIn(const List& list, Wanted wanted) {
  const auto found = std::ranges::find_if(list, wanted);
  return found != list.end() ? static_cast<std::uint8_t>(found - list.begin()) : 0;
}

}  // namespace

void BoardGeometry::OnCreate() {
  Instance = this;
  ScaleToScreen();
  ActivateLayout();
  // Read after the scaling, which would move any marker lying under a scaled node.
  m_StrikerPositioningRange = {posmin->WorldPosition().x, posmax->WorldPosition().x};
}

void BoardGeometry::ScaleToScreen() {
  constexpr float kPiecesBelowScale = 0.15f;
  const float scale = Match().HexaScale;
  for (const Handle<Node>& scaled :
       {Handle<Node>(node()), _StrikerPullControlType, _LeverPullControlType, _PucksRootTransform}) {
    if (scaled) scaled->SetScale(scale);
  }
  // A scale of 0.9 puts the root at y 0.75; at exactly 1 its position stays as it was.
  if (scale != 1) _PucksRootTransform->box.position.y = scale - kPiecesBelowScale;
}

const Pieces& BoardGeometry::Layout() const { return IsSmallTable() ? Piecec6Marbles : Piecec9Marbles; }

void BoardGeometry::ActivateLayout() {
  for (const Pieces* layout : {&Piecec6Marbles, &Piecec9Marbles}) {
    // Layout() returns a reference to one of the two members, so comparing addresses tells which
    // is in use; the men of the other are switched off.
    for (const auto& man : *layout) man->node().SetActive(layout == &Layout());
  }

  const LayoutRules rules = RulesOfLayout();
  Match().PlayPointWinScore = rules.free_style_target;
  for (const std::size_t entry : Match().PlayPointMode ? rules.slowed_in_free_style : rules.slowed) {
    // The layouts are empty in a scene with pieces of its own, where no entry may be looked up.
    if (entry < Layout().size()) SetSlowed(*Layout()[entry], true);
  }
  if (Centerclassicmode && Match()._CurrentGameMode != GameMode::TUTORIAL)
    SetSlowed(*Centerclassicmode, true);
}

void BoardGeometry::OnStart() {
  InitBoardVisual();
  Listen(Match().ChangeTurnEvent, &BoardGeometry::UpdateAvailablePucksPositions);
  InitBoard();
  InitControlType();
  if (Match().IsPassAndPlay()) PracticeModePlayer2();
  if (Match()._CurrentGameMode != GameMode::TUTORIAL && AdsManager::Instance)
    AdsManager::Instance->LoadBanner();
  keys::SingleTurnData.Clear();
}

void BoardGeometry::InitBoard() {
  // The layout's men come first and the root's other pieces after them. This order is what
  // GetPuckIndex counts by, and potted pieces keep their places in it.
  mPucks = Layout();
  for (const auto& child : _PucksRootTransform->children()) {
    if (auto* piece = child->Get<CarromMen>()) mPucks.emplace_back(piece);
  }
  // Each spot begins as not available, until the first refresh.
  for (const auto& piece : mPucks) mPucksPosition.push_back({piece->position()});
  mCenterPuckPos = _PucksRootTransform->WorldPosition();
}

void BoardGeometry::InitControlType() {
  _StrikerPullControlType->SetActive(Match()._ControlType == ControlType::StrikerPull);
  if (_LeverPullControlType) _LeverPullControlType->SetActive(Match()._ControlType == ControlType::LeverPull);
  StrikerInitEvent.Raise(*striker);
  striker->_DottedLine().ResetStartPositionOffset();
}

void BoardGeometry::PracticeModePlayer2() {
  for (const auto& unused : hidden_in_pass_and_play) unused->Hide();
  ControllUIP2->Show();
}

Pieces BoardGeometry::GetPucks(CarromMenType type) const {
  Pieces found = mPucks;
  std::erase_if(found, [type](const auto& piece) { return piece->_CarromMenType != type; });
  return found;
}

int BoardGeometry::GetTotalPucks(CarromMenType type) const {
  return static_cast<int>(GetPucks(type == CarromMenType::BLACK ? type : CarromMenType::WHITE).size());
}

Pieces BoardGeometry::GetPuckListPlayPointPtFirst() const {
  Pieces left = GetPucks(CarromMenType::BLACK);
  std::erase_if(left, [](const auto& man) { return man->pIsPotted; });
  return left;
}

std::uint8_t BoardGeometry::GetPocketObjectIndex(std::uint8_t pocketId) const {
  return PlaceIn(_Pockets, [pocketId](const auto& pocket) { return pocket->pPocketId() == pocketId; });
}

std::uint8_t BoardGeometry::GetPuckIndex(const CarromMen& puck) const {
  return PlaceIn(mPucks, [&puck](const auto& piece) { return piece == &puck; });
}

void BoardGeometry::RequestRelease(float delay) {
  // The exchange lets only the first request through: if the bot asks for six seconds and a
  // request for one second follows, the release still comes after six.
  if (!std::exchange(FirsttimeUsedPuckSlow, true))
    After(delay, &BoardGeometry::LateCallFirsttimeUsedSlowPuck);
}

void BoardGeometry::LateCallFirsttimeUsedSlowPuck() {
  Log("FirsttimePuckslow");
  // The whole layout is reset, so nobody has to remember which entries were slowed in this mode.
  for (const auto& man : Layout()) SetSlowed(*man, false);
  if (Centerclassicmode) SetSlowed(*Centerclassicmode, false);
}

void BoardGeometry::OnStrikerAndPucksMovementStopped(std::function<void()> onStopped) {
  CancelStopCheck();
  stop_check_ = StartRoutine(RoutineToCheckOnStop(std::move(onStopped)));
}

// The callback is taken by value so that it lives in the coroutine while it is suspended; a
// reference could outlast what it refers to.
Routine BoardGeometry::RoutineToCheckOnStop(std::function<void()> onStopped) {
  // The striker has stopped by now, but a piece may set it moving again.
  while (PucksHasMotion() || striker->body().Speed() > 0) co_await NextFrame();
  co_await NextFrame();
  onStopped();
}

bool BoardGeometry::PucksHasMotion() {
  constexpr float kStopSpeed = 0.1f;
  for (const auto& piece : mPucks) {
    if (piece->body().Speed() >= kStopSpeed) return true;
    piece->body().velocity = {};
  }
  return false;
}

}  // namespace carrom
