// The computer opponent's turn, from the turn event to the shot.
#pragma once

#include <optional>

#include "bot/search/shot_search.h"
#include "match/match_types.h"

namespace carrom {

class Rotate3;
class Striker;

/// Plays player 2 in a match against the computer, through the same operations of the striker that a person's
/// pull uses. A second after its turn begins it starts to search, and toys with the striker meanwhile; then
/// it glides to the spot that it found, turns its aim, holds it and shoots.
class AIBot final : public Component {
 public:
  /// Lengths are for a board at full scale.
  struct Tuning {
    float m_BotMovementSpeed;  ///< Of the search's sweep, in units a second.
    float AIBallRadius;        ///< Half the width of a piece's lanes: a little more than its radius.
    float StrikerBallRadius;
  };

  static inline Handle<AIBot> Instance;

  /// `hint` is the board's rotation hint, if it has one.
  AIBot(const Tuning& tuning, Handle<Rotate3> hint) : tuning_(tuning), Rotate3Obj(std::move(hint)) {}

  /// It has just fired this shot.
  Event<const BotShot&> ShotPlayed;

  /// The search is running.
  bool IsSearching() const { return !ispositionset; }
  /// The pieces that it may go for: its own that are on the board, and last the queen once it may pot her.
  std::vector<const CarromMen*> GetPuckList() const;

 private:
  // ai_bot.cpp
  void OnCreate() override;
  void OnEnable() override;
  void InitBot();
  void OnTurnChange(Turn turn, bool isSameTurn);
  void EndTurn();
  void StartBot();
  void RotateFirstStartAi();
  BotTurn DescribeTurn() const;
  Routine LookForStrikerPosition();
  void OnPositionFound(const BotShot& shot);
  Routine TakeAim();
  void OnDirectionSet();
  void PlayShot();

  // ai_bot_hands.cpp
  /// Moves the striker to a free spot at random, to look busy.
  void A1();
  /// Ends a move that is under way at its goal.
  void StopToying();
  bool IsOverlappingRandomPosition() const;
  Routine MoveToPositionData(Vec2 spot);
  Routine MoveToPosition(Vec2 spot);
  /// One frame of a glide, with the picture turning at `spin` degrees a second; false when it has arrived.
  bool GlideTowards(Vec2 spot, float spin);
  Routine ShiftStrikerPositionIfColliding();
  Routine ChangeDirection(Vec2 target);

  Tuning tuning_;
  Handle<Rotate3> Rotate3Obj;
  Handle<Striker> mStriker;
  std::optional<ShotSearch> search_;  ///< There from when it has attached itself to the match.
  BotShot shot_;

  bool ispositionset = true;  ///< No search is running.
  bool IsRotateFirststart = false;
  Vec2 pos;                       ///< Where its toying last left the striker.
  TaskHandle mSearchRoutinedata;  ///< The toying.
  float x = 0;                    ///< The angle of the striker's picture, in degrees.
};

}  // namespace carrom
