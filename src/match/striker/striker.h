// The disc that both sides shoot. Its code is split by concern:
//
//   striker.cpp            the equipment, the glow, and its return for the next shot
//   striker_placement.cpp  touches, the baseline and the aim line
//   striker_shot.cpp       the shot, its contacts and the foul
#pragma once

#include <array>

#include "engine/input/touch.h"
#include "match/board/carrom_men.h"
#include "match/striker/sling_shot.h"

namespace carrom {

/// There is one in a scene. Between shots it is a trigger, so that it can be slid through the pieces.
class Striker final : public CarromMen {
 public:
  /// What it has beyond the view of a piece, whose glow it must have.
  struct Extras {
    Handle<DottedLine> aim_line;
    Handle<Node> warning;                        ///< Shown while it lies on a piece.
    std::array<Handle<Node>, 2> slider_handles;  ///< Of the two sides.
  };

  static inline Handle<Striker> Instance;

  static constexpr float m_SmoothLerpSpeed = 20;  ///< The rate of its glide along the baseline.
  static constexpr float _FixedLineLength = 4;

  Striker(View view, Extras extras)
      : CarromMen(CarromMenType::STRIKER, 0, std::move(view)), extras_(std::move(extras)) {}

  /// A touch has begun on it, or on the board while it is being aimed.
  Event<> OnStrikerMovementStarted;
  /// It has come to rest after a shot. None is raised when it is potted.
  Event<> OnStrikerMovementStopped;
  /// A slider's touch begins, moves and ends.
  Event<> OnStrikerDrag;
  Event<> OnStrikerMoving;
  Event<> OnStrikerStop;

  Vec2 pStrikerDirection{0, 1};             ///< The aim, at any length.
  bool pIsPositioningPriorityFlag = false;  ///< It lies on a piece, and cannot be shot.
  float m_Force = 4;                  ///< The impulse of a full shot; scaled, and raised by the equipment.
  float m_SlingShotLineDistance = 3;  ///< The length of the aim line.
  float stop_speed = 0.2f;            ///< It stops when it is slower than this, in units a second.

  /// The current touch began on it, or on the board.
  bool pIsTouchingStriker() const { return mIsTouchingStriker; }
  bool pIsTouchingBoard() const { return mIsTouchingGameBoard; }
  /// Null in the lever scheme.
  SlingShot* pSlingShot() const { return mSlingShot; }
  /// The length of the pull that is under way.
  float pSlingDragDistance() const { return mSlingShot != nullptr ? mSlingShot->pDragDistance() : 0; }
  DottedLine& _DottedLine() const { return *extras_.aim_line; }
  /// Its face, which may be turned freely.
  Node& st() const { return view_.spriteMrenderer->node(); }
  /// It is on its way back to a baseline.
  bool IsReturning() const { return mStrikerResetRoutine.IsRunning(); }
  /// The equipment's bonuses are applied, as it starts: the sides' aim lines are known from then on.
  bool IsEquipped() const { return equipped_; }

  /// One frame's glide along the baseline towards `x`, with its face turned to `rotation`.
  void MoveTo(float x, float rotation);
  /// Slides off a piece that it lies on.
  void ShiftStrikerPosition();
  /// Aims, and draws the aim line.
  void RaycastInDirection(Vec2 direction);
  /// Fires along the aim in the next physics step, with that share of its force.
  void ApplyForce(float forceFactor);
  /// Makes it ready to be aimed where it lies.
  void ResetDefaultProperty();

  /// Has the glow vanish, draw in or spread out.
  void PlayGlowScaleEffect(bool inEffect, bool hideGlow);
  void AiBotGlowMethod() { PlayGlowScaleEffect(false, true); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void ApplyEquipment();
  void ShowPower();
  Node& glow() const { return view_.m_GlowObject->node(); }
  void ScaleGlow(float end_scale);
  Routine LerpScale(float endScale);

  void OnTurnChangeByTime(Turn turn, bool isSameTurn);
  Routine ResetToMarker(Turn turn);
  void StartFlight(Turn turn);
  static Routine LerpToPisition(Handle<Node> startT, Handle<Node> endT, float speed);
  void OnResetDone();

  void ListenToTouches();
  void OnTouchBegan(const Touches& touches);
  void OnTouchMoved(const Touches& touches);
  void OnTouchEnd();
  void AimForShooting(const Touch& touch);
  /// In the lever scheme the aim line is always shown.
  void RefreshLeverAim();
  void DrawAngleOfAiming(Vec2 direction, const Hit& hit);
  void CheckPlacement();
  Routine ShiftPosition();

  void OnFixedStep() override;
  void OnContact(Collider& other) override;
  void Launch(float forceFactor);
  Routine DetectStrikerMovement();
  void OnFoul();
  void FoulFeedback();
  /// The band of sounds for its speed.
  int SpeedBand() const;

  static constexpr float m_MinDrag = 0.5f;

  Extras extras_;
  SlingShot* mSlingShot = nullptr;
  bool mIsTouchingGameBoard = false;
  bool mIsTouchingStriker = false;
  bool IsAnimRedGlow = false;  ///< The two strikers for show are in flight, and this one is not seen.
  Handle<Node> mTouchingPuck;
  bool mApplyForceToStriker = false;
  bool equipped_ = false;
  float forceFactorData = 0.5f;  ///< Of the last shot.
  int mContactCounter = 0;
  AudioRef _StrikerShoot{"StrikerShoot"};
  AudioRef _Foul{"Foul"};
  TaskHandle mStrikerMovementRoutine;
  TaskHandle mStrikerShiftRoutine;
  TaskHandle mStrikerResetRoutine;
  TaskHandle mGlowScaleEffectRoutine;
};

}  // namespace carrom
