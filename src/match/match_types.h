// The words that all of match play shares.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/physics/physics_world.h"
#include "shell/prelude.h"

namespace carrom {

class CarromMen;

enum class CarromMenType { WHITE, BLACK, QUEEN, STRIKER };

constexpr const char* NameOf(CarromMenType kind) {
  constexpr const char* kNames[] = {"WHITE", "BLACK", "QUEEN", "STRIKER"};
  return kNames[static_cast<std::size_t>(kind)];
}

enum class GameMode {
  PRACTICE,     ///< Every match, against the computer or on one device.
  MULTIPLAYER,  ///< No screen selects it.
  TUTORIAL,     ///< The tutorial and the Lucky Shot.
};

enum class Variant { kDiscPool, kCarromGame, kFreeStyle };

/// The phase of the current shot.
enum class GameState { STRIKER_POSITIONING_AIMING, STRIKER_SHOT_POWER, STRIKER_SHOT_TAKEN };

/// Player 1 sits at the bottom; player 2 is the computer or the second person.
enum class Turn { PLAYER_1, PLAYER_2 };

constexpr Turn Other(Turn turn) { return turn == Turn::PLAYER_1 ? Turn::PLAYER_2 : Turn::PLAYER_1; }
/// A side's place in the arrays that have an entry for each.
constexpr std::size_t IndexOf(Turn turn) { return static_cast<std::size_t>(turn); }

/// Why a match ended. `Leave` is the loss by letting the timer run out three times.
enum class WinType { Normal, Leave, ConntivityIssue };

/// How the striker is handled. Only `StrikerPull`, the slider and the pull-back, can fire it.
enum class ControlType { LeverPull, StrikerPull };

/// Feedback on the rules, for the local side.
enum class GamePlayFeeds { GAME_START, START_RED_COVER, FAIL_TO_COVER, RED_POTTED, RED_COVERED };

enum class CurrencyType { VirtualChip, RealMoney };

/// What has happened in a match that the computer opponent may remark on.
enum class ChatCue {
  kUserTakeFirstTurn,
  kUserPotMultipleMarble,
  kAfterRobotCoverQueenSuccess,
  kUserWrongBallPot,
  kUserFoulGame,
  kOnRobotFouls,
  kNearToWinBot
};

using Pieces = std::vector<Handle<CarromMen>>;

/// Values of `Node::layer`. Cushions, pockets and slider handles are on 0.
namespace layer {
inline constexpr int kTray = 5;  ///< A piece that has flown to a side's score.
inline constexpr int kStriker = 9;
inline constexpr int kBoard = 10;
inline constexpr int kPocketMarker = 11;  ///< Seen only by the computer opponent.
inline constexpr int kBlackAndQueen = 14;
inline constexpr int kWhite = 17;

constexpr int Of(CarromMenType kind) { return kind == CarromMenType::WHITE ? kWhite : kBlackAndQueen; }

/// All that can be in a piece's way.
inline constexpr LayerMask kObstacles = ~Layers(kStriker, kBoard, kPocketMarker);
}  // namespace layer

/// Values of `Node::tag`.
namespace tag {
inline constexpr char kStriker[] = "Striker";
inline constexpr char kCarromMen[] = "CarromMen";
inline constexpr char kBoard[] = "GameBoard";
inline constexpr char kSliderHandle[] = "PowerStriker";
inline constexpr char kSliderHandleP2[] = "PowerStrikerP2";
inline constexpr char kCushion[] = "Boundry";
inline constexpr char kPocket[] = "Pots";
// The rings of the Lucky Shot's target.
inline constexpr char kGreenRing[] = "Green";
inline constexpr char kRedRing[] = "Red";
inline constexpr char kYellowRing[] = "Yeellow";
}  // namespace tag

/// Values of `Node::order` in the world, from back to front.
namespace depth {
inline constexpr int kBoard = 0;
inline constexpr int kSlider = 1;
inline constexpr int kMarking = 2;  ///< Lies flat on the surface.
inline constexpr int kInPocket = 3;
inline constexpr int kPullArea = 4;
inline constexpr int kShadow = 5;
inline constexpr int kHalo = 6;
inline constexpr int kArrow = 7;  ///< Under the pieces, so that it never hides what is aimed at.
inline constexpr int kPiece = 10;
inline constexpr int kAim = 14;
inline constexpr int kStriker = 20;
inline constexpr int kOverBoard = 30;
inline constexpr int kOverDisplay = kCanvasOrder + 10;  ///< A piece on its way to a score, or back.
}  // namespace depth

}  // namespace carrom
