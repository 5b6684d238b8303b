/*
 * Draws a segment, stores it as owed, turns the wheel to it and pays when the player collects.
 * Control runs from Spin through the SpinTheWheel routine to ShowPrize, then to TakePrize by way
 * of a plain or a doubled collect; Open joins that path at ShowPrize when a stored prize is
 * waiting. The methods share itemNumber, which must be set before ShowPrize, and state_, which
 * decides what a tap or a finished video may do.
 */
#include "progression/wheel/spin_wheel.h"

#include "progression/achievements/achivements.h"
#include "progression/achievements/play_mode_achivment.h"
#include "progression/flight/effect_controllers.h"
#include "progression/levels/experience.h"
#include "shell/screens/ui_game_mode.h"
#include "shell/services/rewarded_video.h"
#include "shell/ui/toast_message.h"

namespace carrom {
namespace {

constexpr int kSpinQuest = 5;
constexpr Ease kSpinCurve = Ease::kOutQuart;

/// Changes each time the border of two segments passes the pointer.
long SegmentsPassed(float angle) { return std::lround(angle / anglePerItem); }

std::string Caption(WheelPrize prize) {
  if (prize.kind == PrizeKind::kFreeSpin) return "Free Spin";
  if (prize.kind == PrizeKind::kExperience) return "Bonus XP";
  return std::to_string(prize.amount);
}

}  // namespace

void SpinWheel::OnCreate() {
  if (!Instance) Instance = this;
  _PlaySpinAudio.Init(node());
  view_.screen->dismiss = [this] { CloseButtonMethod(); };
  // While the prize is uncollected, dismissing its popup ends in the toast of CloseButtonMethod;
  // once TakePrize has made the state idle, it simply closes.
  view_.RewardBg->dismiss = [this] { spinning() ? CloseButtonMethod() : BB(); };
  OnVideoReward(VideoPurpose::WatchVideoFreeSpin, *this, &SpinWheel::AddWatchVideoFreeSpin);
  OnVideoReward(VideoPurpose::Collect2xBtn, *this, &SpinWheel::AddWatchVideoCollect2xSpin);
  freespintxtvaluemethod();
}

void SpinWheel::OnUpdate() {
  // The exchange clears the flag as it reads it, so one video leads to one call and not to one per
  // frame.
  if (std::exchange(FreeSpin, false)) VideoCompletedWatchVideoFreeSpin();
  if (std::exchange(Collect2x, false)) videoCompletedCollect2xUsed();
}

void SpinWheel::Open() {
  CallButtonMethod();
  view_.screen->Open();
  if (const std::optional<int> segment = OwedSegment()) {
    itemNumber = *segment;
    // The same resting place that a spin ends on: segment 3 gives a rotation of -135 degrees.
    view_.wheel->rotation = -anglePerItem * static_cast<float>(itemNumber);
    ShowPrize();
  }
}

void SpinWheel::CloseButtonMethod() {
  PlayClick();
  if (spinning()) return ShowToast("Collect your prize first.");
  UIGameMode::FalsedataObjSpin(*view_.screen);
}

void SpinWheel::CallButtonMethod() {
  const int spins = keys::FreeSpinValueTotal.Get();
  view_.FreespinButton->node().SetActive(spins != 0);
  view_.WatchVideoSpinButton->node().SetActive(spins == 0);
}

void SpinWheel::freespintxtvaluemethod() {
  const int spins = keys::FreeSpinValueTotal.Get();
  view_.FreeSpintxtvalue->text = std::to_string(spins);
  // A prize that was left behind calls for a visit too.
  view_.FreeSpinRewardtxtvalue.Show(spins + (OwedSegment() ? 1 : 0));
}

void SpinWheel::FreeSpinMethod() {
  if (spinning()) return;
  PlayClick();
  if (keys::FreeSpinValueTotal.Get() == 0) return ShowToast("Not enough free spin.");
  keys::FreeSpinValueTotal.Add(-1);
  Spin();
  // Comes after Spin, because the badge also counts the owed segment that Spin stores: going from
  // 3 spins to 2, it still shows 3.
  freespintxtvaluemethod();
  CallButtonMethod();
}

void SpinWheel::WatchVideoFreeSpin() {
  if (!spinning()) RequestRewardedVideo(VideoPurpose::WatchVideoFreeSpin);
}

void SpinWheel::VideoCompletedWatchVideoFreeSpin() {
  if (!spinning()) Spin();
}

void SpinWheel::Spin() {
  _PlaySpinAudio.Play();
  // As many whole turns as seconds.
  const auto randomTime = static_cast<float>(Random().Int(4, 7));
  itemNumber = Random().Int(0, kWheelSegments);
  // Stored before the wheel starts to turn, so a quit in mid-turn still leaves the prize for Open
  // to offer.
  SetOwedSegment(itemNumber);
  // The time is a whole number, so the full turns do not shift the result: segment 2 in 5 seconds
  // gives 90 - 1800 = -1710, which is 90 degrees again.
  StartRoutine(SpinTheWheel(randomTime, anglePerItem * static_cast<float>(itemNumber) - 360 * randomTime));

  keys::Spinthewheel100times.Add();
  keys::QuestUsed(kSpinQuest).Add();
  PlayModeAchivment::Achiv9Method();
  PlayModeAchivment::Quest5Method();
}

Routine SpinWheel::SpinTheWheel(float time, float maxAngle) {
  Enter(State::kTurning);
  view_.lights->SetFlag("Spinning", true);
  // Brings the angle back into 0 to 360 without a visible jump: a rotation of 1710 left by the
  // last spin becomes angle 90, drawn as -90. Otherwise the old turns would add to the next spin's
  // path.
  const float startAngle = std::fmod(360 - std::fmod(view_.wheel->rotation, 360.f), 360.f);
  view_.wheel->rotation = -startAngle;

  for (float timer = 0; timer < time; timer += DeltaTime()) {
    TurnTo(Lerp(startAngle, maxAngle, Eased(kSpinCurve, timer / time)));
    co_await NextFrame();
  }
  // The loop stops at the first frame past the end and never draws the end itself, so this call
  // puts the wheel exactly on its segment.
  TurnTo(maxAngle);
  _PlaySpinAudio.Stop();
  view_.lights->SetFlag("Spinning", false);
  ShowPrize();
}

// The canvas counts its angles the other way round.
void SpinWheel::TurnTo(float angle) {
  const float before = -std::exchange(view_.wheel->rotation, -angle);
  // Rounding puts the borders halfway between segments: 22 degrees counts as 0 and 23 as 1. A
  // frame that crosses several borders still ticks once.
  if (SegmentsPassed(before) == SegmentsPassed(angle)) return;
  view_.pointer->SetTrigger("Tick");
  PlaySound("WheelTick");
}

void SpinWheel::ShowPrize() {
  Enter(State::kPrizeShown);
  const WheelPrize prize = PrizeOfSegment(itemNumber);
  view_.RewardCoin1->SetActive(prize.kind == PrizeKind::kCoins);
  view_.RewardDiamond->SetActive(prize.kind == PrizeKind::kDiamonds);
  view_.RewardFreeSpin2->SetActive(prize.kind == PrizeKind::kFreeSpin);
  view_.RewardXp3->SetActive(prize.kind == PrizeKind::kExperience);
  view_.amount->text = Caption(prize);
  view_.RewardBg->Open();
}

void SpinWheel::Enter(State state) {
  state_ = state;
  view_.FreespinButton->SetInteractable(state == State::kIdle);
  view_.WatchVideoSpinButton->SetInteractable(state == State::kIdle);
  view_.CollectButton->SetInteractable(state == State::kPrizeShown);
  view_.collect_doubled->SetInteractable(state == State::kPrizeShown);
}

void SpinWheel::CollectMethod() {
  constexpr float kLingerSeconds = 2;
  PlayClick();
  // TakePrize leaves the prize-shown state, so a second tap stops here. It clears the stored
  // segment but not itemNumber, which the lines below still need.
  if (!TakePrize()) return;

  const WheelPrize prize = PrizeOfSegment(itemNumber);
  const Vec2 from = view_.CollectButton->node().WorldPosition();
  if (prize.kind == PrizeKind::kCoins) {
    EffectController::Instance->FlyCoins(from, prize.amount, *view_.Coinobject);
  } else if (prize.kind == PrizeKind::kDiamonds) {
    EffectController::Instance->FlyDiamonds(from, prize.amount, *view_.Diamondobject);
  } else {
    return PayAtOnce(1);
  }
  After(kLingerSeconds, &SpinWheel::BB);
}

void SpinWheel::Collect2xmethod() { RequestRewardedVideo(VideoPurpose::Collect2xBtn); }

void SpinWheel::videoCompletedCollect2xUsed() {
  // If the prize was collected plainly while the video was pending, TakePrize returns false and
  // nothing is paid twice.
  if (TakePrize()) PayAtOnce(2);
}

bool SpinWheel::TakePrize() {
  if (state_ != State::kPrizeShown) return false;
  Enter(State::kIdle);
  // Cleared before freespintxtvaluemethod, which would otherwise still count the prize on the
  // badge.
  SetOwedSegment(std::nullopt);
  freespintxtvaluemethod();
  GainExperience(&LevelAllData::Spin);
  Achivements::Refresh();
  return true;
}

void SpinWheel::PayAtOnce(int factor) {
  const WheelPrize prize = PrizeOfSegment(itemNumber);
  switch (prize.kind) {
    case PrizeKind::kCoins:
      wallet::Credit(Money::Coins(factor * prize.amount));
      break;
    case PrizeKind::kDiamonds:
      wallet::Credit(Money::Diamonds(factor * prize.amount));
      break;
    case PrizeKind::kFreeSpin:
      // The segment's amount is not used here: a plain collect gives one spin and a doubled one
      // gives two. The labels are refreshed again because TakePrize drew them before this
      // addition.
      keys::FreeSpinValueTotal.Add(factor);
      freespintxtvaluemethod();
      CallButtonMethod();
      break;
    case PrizeKind::kExperience:
      GainExperience(static_cast<float>(factor) * kWheelExperience);
      break;
  }
  BB();
}

}  // namespace carrom
