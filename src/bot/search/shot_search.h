// The computer's search for a shot. Start reading at the ladder, in ladder.cpp.
#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "bot/search/combinations.h"
#include "bot/search/lanes.h"
#include "bot/search/marker.h"
#include "bot/search/pocket_choice.h"
#include "bot/search/shot.h"

namespace carrom {

/// What holds for a whole match, in world units.
struct BotTable {
  Gauge gauge;
  MinMax m_StrikerPositioningRange;  ///< The ends of the baseline, whose middle is at x = 0.
  std::array<Vec2, 4> mPockets;      ///< By `Corner`.
  float m_BotMovementSpeed;          ///< Of the marker's sweep, in units a second.

  Vec2 Pocket(Corner corner) const { return mPockets[static_cast<int>(corner)]; }
  /// The pocket nearest to `point`; the earlier one on a tie.
  Corner FindNearestPocketTarget(Vec2 point) const;
};

/// What holds for one turn.
struct BotTurn {
  std::vector<const CarromMen*> mBotPucks;  ///< The pieces to go for, all on the board; at least one.
  const CarromMen* queen = nullptr;         ///< Null in Disc Pool, and while she is off the board.
  bool disc_pool = false;
  bool queen_first = false;      ///< The side's last piece must wait for the queen.
  bool cover_pending = false;    ///< The queen is down, and waits to be covered.
  std::optional<Vec2> break_at;  ///< The middle of the pack, on the match's opening shot.
};

/// Climbs a fixed ladder of shots, from the simplest to the last resort, and takes the first that is on. It
/// adds no error to its aim, and plans no rebounds.
///
/// A *pass* sweeps the marker along the baseline for each piece in turn, one spot a frame, until a full hit
/// would send the piece to a pocket. A *stage* works back from a pocket to a spot, all within one frame.
class ShotSearch {
 public:
  explicit ShotSearch(const BotTable& table);

  /// Starts again from the foot of the ladder.
  void Begin(BotTurn turn);
  /// One frame of the search, with the striker standing at `striker`. Sooner or later it gives the shot.
  std::optional<BotShot> Step(Vec2 striker);

  const BotTable& table() const { return table_; }
  const Marker& marker() const { return m_Bot; }

 private:
  /// Whether it takes the spot whose lanes these are.
  using Pass = bool (ShotSearch::*)(const Lanes&);
  /// Whether it has found a shot.
  using Stage = bool (ShotSearch::*)();
  struct LadderRung {
    Rung rung;
    std::variant<Pass, Stage> attempt;
    ShotFlags flags;
  };
  /// The target's way to the chosen pocket.
  struct PocketPath {
    Lanes lanes;
    std::optional<Probe> open;  ///< The probe from the pocket, if nothing is in the way.
  };

  static const std::array<LadderRung, kRungCount> kLadder;

  // ladder.cpp
  BotShot Report(const LadderRung& rung) const;
  bool BreakShot();
  bool QueenFirstStage();
  bool LastResort();
  void AimStraightAt(Vec2 point);

  // sweep.cpp
  void RestartSweep();
  /// Sights the target from the marker's spot, and offers that to the pass if it would reach a pocket.
  bool TryCandidate(Pass accepts);
  /// False once the pass has been over all of its pieces.
  bool SweepOn();
  void TurnAtRangeEnd();
  bool AcceptsStraight(const Lanes& lanes);
  bool AcceptsInLine(const Lanes& lanes);
  bool AcceptsDouble(const Lanes& lanes);
  bool AcceptsChain(const Lanes& lanes);
  std::optional<Vec2> AimDouble();
  void MoveCandidateOffPieces();
  /// Takes the sighting as it is: straight at the target's centre.
  bool AcceptFullHit();

  // pocket_choice.cpp
  /// Sets the target, its pocket and the x of the spot.
  PocketPath ChoosePocket(const CarromMen& piece, const PocketChoice& choice);
  void StandForTopPocket(Stand for_outer_piece);
  void TurnToBottomPocket(const PocketChoice& choice);
  /// Whether the target lies left of its bottom pocket, as far as the choice of a spot goes.
  bool LiesLeftOfPocket() const;

  // stages.cpp
  /// The side's pieces, from the one nearest to a pocket on.
  std::vector<const CarromMen*> FindNearestCarromMenToPot() const;
  /// Tries them in that order until one has a shot.
  bool AnyPiece(bool (ShotSearch::*attempt)(const CarromMen&));
  bool GhostBallStage();
  bool TargetpQueenHasToPotFirst() { return TryCut(*mTargetCarromMen, kQueenFirstChoice); }
  bool TargetBotAllClearToPot() { return AnyPiece(&ShotSearch::TryOneObject); }
  bool TargetBotNotAllClearToPot() { return AnyPiece(&ShotSearch::TryTwoObject); }
  bool TargetToPotWhiteBot() { return AnyPiece(&ShotSearch::TryAroundWhite); }
  bool TryGhostBall(const CarromMen& piece) { return TryCut(piece, kGhostBallChoice); }
  /// A cut from the spot that `choice` gives, after one nudge towards the middle.
  bool TryCut(const CarromMen& piece, const PocketChoice& choice);
  /// Places the ghost point by how the target lies to its pocket, and tries it from the planned spot.
  bool TargetPositionused(const Probe& probe);
  /// One nudge towards the middle, and from there straight at `ghost_point`.
  bool ShiftAngleBotPositionIfColliding(Vec2 ghost_point);
  bool TryOneObject(const CarromMen& piece);
  bool StrikerToTargetOneObject(const Probe& probe);
  /// Nudges on towards the middle until a shot at `ghost_point` is on, or two pieces are in the way.
  bool ShiftAngleOneBotPositionIfColliding(Vec2 ghost_point);
  bool TryTwoObject(const CarromMen& piece);

  // white_blocker.cpp
  bool TryAroundWhite(const CarromMen& piece);
  /// Takes the shot from the planned spot at `ghost_point`, if only the target is in the way.
  bool TargetPointStrikerRaycast(Vec2 ghost_point);
  void MirrorPocket();
  bool TryMirroredPocket();
  bool TryFromAbove(Vec2 ghost_point);
  bool TryThroughBlocker(Vec2 ghost_point);

  /// Moves the planned spot off the pieces.
  void SettleSpot() { mStrikerPosition = m_Bot.SettleAt(mStrikerPosition); }
  /// Takes `aim` from `spot` as the shot, if there is one.
  bool Take(Vec2 spot, std::optional<Vec2> aim);
  Vec2 TargetCentre() const { return mTargetCarromMen->position(); }
  Vec2 TargetPocket() const { return table_.Pocket(mTargetPocket); }
  float LeftEnd() const { return table_.m_StrikerPositioningRange._Min; }
  float RightEnd() const { return table_.m_StrikerPositioningRange._Max; }

  BotTable table_;
  Marker m_Bot;
  BotTurn turn_;
  Vec2 striker_;
  std::size_t rung_ = 0;

  // The sweep.
  bool sweeping_ = false;
  const CarromMen* men = nullptr;  ///< Its target.
  std::size_t orderIndex = 0;
  bool mShouldChangeTarget = false;  ///< The first end of a search only turns the marker back.
  float moveDirection = 1;
  std::optional<Vec2> position;  ///< The last free spot of the marker, in this search or an earlier one.
  Vec2 mHittingPoint;            ///< Where the striker would touch the target from there.
  Sighting sighting_{};

  // The shot so far.
  const CarromMen* mTargetCarromMen = nullptr;
  Corner mTargetPocket{};
  Vec2 mStrikerPosition;
  Vec2 mStrikerDirection;
};

}  // namespace carrom
