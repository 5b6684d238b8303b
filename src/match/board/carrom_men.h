// A piece: a man or the queen. The striker builds on it.
#pragma once

#include <functional>

#include "engine/graphics/sprite.h"
#include "match/board/board_measures.h"
#include "match/board/hit_sounds.h"
#include "match/match_types.h"

namespace carrom {

class DropShadow;
class Pockets;
struct Player;

/// Sounds and spins as it is hit, and does what the match controller decides: it drops into a pocket, flies
/// to a side's score or goes back on the board. Its node needs a `Body` and a `Collider`.
class CarromMen : public Component {
 public:
  struct View {
    Handle<Node> look;               ///< All that is seen of it, but for its shadow and glow.
    Handle<Sprite> spriteMrenderer;  ///< Its face, which spins and is tinted.
    Handle<DropShadow> shadow;
    Handle<Sprite> m_GlowObject;  ///< Optional.
  };

  /// For the tutorial's managers; the match never raises it.
  static inline Event<> OnResetCarromMenEvent;

  CarromMen(CarromMenType kind, int value, View view = {})
      : _CarromMenType(kind), ScoreValue(value), view_(std::move(view)) {}

  const CarromMenType _CarromMenType;
  const int ScoreValue;
  bool pIsPotted = false;  ///< From the pot until it is put back.

  bool pIsPucks() const { return _CarromMenType != CarromMenType::STRIKER; }
  bool IsQueen() const { return _CarromMenType == CarromMenType::QUEEN; }
  Vec2 position() const { return node().WorldPosition(); }
  /// In the world, as it lies on the board.
  float radius() const;
  Body& body() const { return *mRigidbody; }
  Collider& collider() const { return *mCollider; }
  void SetPicture(Picture picture) { view_.spriteMrenderer->picture = picture; }

  /// It has been potted there: it drops in, and is counted.
  void CheckPocketsRule(const Pockets& pocket);
  /// Leaves play and sinks into the pocket; `arrived` is called when it lies in the middle.
  void DropInto(const Pockets& pocket, std::function<void()> arrived = {});
  /// Glides back to a free spot; with `ischeck`, in "Disc Pool" to the very centre if that is free.
  void ResetMenToPisition(bool ischeck);
  /// Flies to the score of its colour; the queen to that of `player`.
  void StackToPlayer(const Player& player);

 protected:
  void OnCreate() override;
  void OnFixedStep() override;
  void OnContact(Collider& other) override;

  /// Undoes `DropInto`: it is a trigger, at rest, that looks as on the board.
  void ResetProperties();
  /// The band of `frequency`, a fraction of the top speed.
  static int SoundClipIndex(float frequency);
  void PlayHitAudio(const HitSounds& hit);
  void PlayCushionAudio();

  View view_;
  Handle<AudioSource> mAudioSourceHit;
  HitSounds m_HitByPucksAudio{"HitSoft", "HitMedium", "HitHard"};
  HitSounds m_Potted{"Pot"};

 private:
  void OnStrikerContact();
  void OnResetDone();
  void OnStacked();
  void CountPot();
  /// Replaces the glide that is under way.
  void Glide(Routine glide);

  Body* mRigidbody = nullptr;
  Collider* mCollider = nullptr;
  HitSounds m_HitByBorderAudio{"Cushion"};
  AudioRef m_AddToPucksCounter{"AddToPucksCounter"};
  AudioRef m_ResetPucksBack{"ResetPucksBack"};
  float mHitFrequency = 0;  ///< The speed of the last hit, as a fraction of the top speed.
  TaskHandle glide_;
};

}  // namespace carrom
