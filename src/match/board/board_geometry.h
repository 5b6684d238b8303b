// The board of a scene. Its code is split by concern:
//
//   board_geometry.cpp        setting up, the opening pack and the end of all motion
//   board_geometry_looks.cpp  the pictures of the table and the equipment, and the sides' scores
//   board_geometry_spots.cpp  where a piece that is put back goes
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "match/board/carrom_men.h"
#include "match/board/pockets.h"
#include "shell/data/min_max.h"

namespace carrom {

class Striker;

/// A spot on which a piece started.
struct PucksPosition {
  Vec2 pPosition;
  bool pIsAvailable = false;  ///< It was free at the last refresh.
};

/// Lays itself out for the screen and the selected table, and answers questions about the pieces. Its builder
/// adds it ahead of the striker, and fills in the authored fields.
class BoardGeometry final : public Component {
 public:
  /// What belongs to one side. The last four are on the heads-up display, and missing in a scene without one.
  struct Side {
    Handle<Node> striker_marker;  ///< The middle of its baseline.
    Handle<Sprite> slider_striker;
    Handle<Sprite> extra_striker;  ///< Only for show, when the turn passes.
    Handle<Node> stack_marker;     ///< Where its potted men fly to.
    Handle<Animator> animation;    ///< With the clip "BallImagePlaying", for when one arrives.
    Handle<Node> queen_pending;    ///< Shown while its queen awaits her cover; she flies there.
    Handle<Image> queen_covered;
  };

  static inline Handle<BoardGeometry> Instance;
  /// The scene's striker, when the board starts.
  static inline Event<Striker&> StrikerInitEvent;

  // Authored.

  std::array<Side, 2> sides;
  std::array<Handle<Pockets>, 4> _Pockets;
  Handle<Striker> striker;
  Handle<Node> _StrikerPullControlType;  ///< The objects of each control scheme; the lever's may be missing.
  Handle<Node> _LeverPullControlType;
  Handle<Node> ControllUIP2;  ///< Player 2's slider, hidden but in pass-and-play.
  Handle<Node> _PucksRootTransform;
  Handle<Node> posmin;  ///< The ends of a baseline.
  Handle<Node> posmax;
  Handle<Sprite> BgBoardBorderImage;
  Handle<Image> _BG_Sprite;
  /// The two layouts: player 1's men and then as many of player 2's. Empty in a scene with pieces of its own.
  Pieces Piecec6Marbles;
  Pieces Piecec9Marbles;
  Handle<CarromMen> Centerclassicmode;  ///< The queen of a match.
  /// Prizes, coins and chat, which pass-and-play has no use for.
  std::vector<Handle<Node>> hidden_in_pass_and_play;

  // State.

  MinMax m_StrikerPositioningRange;  ///< The baseline's ends, in world x.
  bool IsRotateOff = false;          ///< The opening swing of the pack has ended.

  // The pieces.

  /// All of the match, potted or not.
  const Pieces& pieces() const { return mPucks; }
  Pieces GetPucks(CarromMenType type) const;
  /// How many black men were laid out, or for any other kind how many white ones.
  int GetTotalPucks(CarromMenType type) const;
  /// The black men that are not potted: in "Free Style" all the men that are left.
  Pieces GetPuckListPlayPointPtFirst() const;
  /// The places in `_Pockets` and among the pieces; 0 for what is not there.
  std::uint8_t GetPocketObjectIndex(std::uint8_t pocketId) const;
  std::uint8_t GetPuckIndex(const CarromMen& puck) const;

  /// The middle of the pack is heavy and slow for the break. These ask for its release, a second and six
  /// seconds later; only the first request counts.
  void FirsttimeUsedSlowPuck() { RequestRelease(1); }
  void AiBotFirsttimeUsedSlowPuck() { RequestRelease(6); }

  /// Calls `onStopped` a frame after nothing moves any more, in place of any earlier request.
  void OnStrikerAndPucksMovementStopped(std::function<void()> onStopped);
  void CancelStopCheck() { stop_check_.Stop(); }

  // Putting pieces back.

  /// A man would fit there.
  bool IsPuckPositionAvailable(Vec2 pos) const;
  void UpdateAvailablePucksPositions();
  /// Hands out the free starting spot nearest to the centre; with `ischeck`, in "Disc Pool" the centre itself
  /// if it is free. When every spot is taken it is the nearest place with room.
  Vec2 GetNearestAvailablePuckPosition(bool ischeck);

  // The scores.

  /// The side whose score a potted man of that colour flies to.
  Turn SideThatStacks(CarromMenType type) const;
  /// Where in the world that is, for a man or for the queen.
  Vec2 GetPucksHUDPosition(Turn side, bool queen) const;
  /// Marks the side whose stack holds the queen, and whether she is covered.
  void ShowQueenMarkers();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void ScaleToScreen();
  void ActivateLayout();
  const Pieces& Layout() const;
  void InitBoard();
  void InitControlType();
  void PracticeModePlayer2();
  void RequestRelease(float delay);
  void LateCallFirsttimeUsedSlowPuck();
  Routine RoutineToCheckOnStop(std::function<void()> onStopped);
  bool PucksHasMotion();

  void InitBoardVisual();
  void DressPieces();

  /// Free, and not handed out since the last refresh.
  bool HasRoom(Vec2 pos) const;
  std::optional<Vec2> NearestStartingSpot() const;
  Vec2 NearestPlaceWithRoom() const;

  Pieces mPucks;
  std::vector<PucksPosition> mPucksPosition;
  std::vector<Vec2> handed_out_;
  Vec2 mCenterPuckPos;
  bool FirsttimeUsedPuckSlow = false;
  std::optional<Turn>
      striker_dressed_for_;  ///< None until the striker is first dressed, at the opening turn.
  TaskHandle stop_check_;
};

}  // namespace carrom
