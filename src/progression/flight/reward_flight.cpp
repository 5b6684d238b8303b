/*
 * Flies icons from a place on the screen to a counter and pays the reward on the way. `Lead` sends
 * the one icon that carries the payment: it pays on arrival and then sets off `Burst`, which ends
 * the sound and raises `BurstEnded`. The icons of `Stream` are for show and pay nothing. All icons
 * are children of this node and are destroyed when their own tween ends.
 */
#include "progression/flight/reward_flight.h"

#include "progression/achievements/achivements.h"
#include "progression/achievements/play_mode_achivment.h"
#include "shell/ui/kit.h"

namespace carrom {
namespace {

constexpr int kIcons = 12;
constexpr Ease easytype = Ease::kInQuad;  // of a stream
constexpr std::string_view kPowerIcon = "Images/UI/PowerIcon";

/// Carries `icon` to `to` along a bow that bulges `bulge` to one side, large in the middle of the way.
Tween Bow(Node& icon, Vec2 to, float bulge, float seconds) {
  // The start is read here, so the icon must be in place before the tween is built.
  const Vec2 from = icon.WorldPosition();
  // A unit vector across the way, scaled by `bulge`, whose sign picks the side.
  const Vec2 aside = Rotated(Normalized(to - from), 90) * bulge;
  const auto place = [&icon, from, to, aside](float t) {
    // Rises from 0 to 1 at half time and back to 0, so the icon starts and lands on the straight
    // line at its normal size. At half time it is 1.25 times as large and the full `bulge` aside,
    // but the easing has taken it only a quarter of the way.
    const float height = std::sin(t * std::numbers::pi_v<float>);
    icon.SetWorldPosition(Lerp(from, to, Eased(easytype, t)) + aside * height);
    icon.SetScale(1 + 0.25f * height);
  };
  // Linear, because `place` does the easing itself and it would otherwise be applied twice.
  return {seconds, Ease::kLinear, place};
}

float AnyAngle() { return static_cast<float>(CosmeticRandom().Int(0, 360)); }

}  // namespace

RewardFlight::RewardFlight(const Manner& manner)
    : coins_{LoadPicture(kit::kCoinIcon), kIcons, AudioRef("Coin")},
      diamonds_{LoadPicture(kit::kDiamondIcon), manner.diamond_icons, AudioRef(manner.diamond_sound)},
      power_{LoadPicture(kPowerIcon), kIcons, {}} {}

void RewardFlight::OnEnable() {
  node().order = theme::order::kFlight;
  coins_.sound.Init(node());
  diamonds_.sound.Init(node());
}

void RewardFlight::FlyCoins(Vec2 position, const OwedReward& coins, Image& target) {
  AddGemEffect(position, coins, target);
  StartRoutine(AddGemEffect1(position, target));
}

void RewardFlight::FlyDiamonds(Vec2 position, int gem, Image& target) {
  AddDiamondEffect(position, gem, target);
  StartRoutine(AddDiamondEffect1(position, target));
}

void RewardFlight::AddGemEffect(Vec2 position, const OwedReward& coins, Image& target) {
  // Chained behind the lead, so the achievements are checked after the coins have been paid.
  Play(Lead(coins_, position, coins, target).Then([] {
    Achivements::Refresh();
    PlayModeAchivment::Achiv4Method();
    PlayModeAchivment::Achiv5Method();
    PlayModeAchivment::Achiv6Method();
  }));
}

void RewardFlight::AddDiamondEffect(Vec2 position, int gem, Image& target) {
  Play(Lead(diamonds_, position, OwedReward(Money::Diamonds(gem)), target));
}

// `kind` is captured by reference and used until the burst ends, so it must be a member of this
// object and not a temporary.
Tween RewardFlight::Lead(const Kind& kind, Vec2 position, OwedReward reward, Image& target) {
  constexpr float kHopSeconds = 0.12f;
  constexpr int kLongestHop = 40;

  kind.sound.Play();
  // Place and size are copied at the start, so the rest of the flight does not need the target.
  const Vec2 counter = target.node().WorldPosition();
  const Vec2 size = target.node().Size();
  // One draw serves both axes, so the hop runs along a diagonal. Its time is taken off the second
  // move, which keeps the arrival at `kArrivalSeconds`.
  const auto hop = static_cast<float>(CosmeticRandom().Int(-kLongestHop, kLongestHop));
  Node& icon = CreateImage(kind.picture, position, size);
  icon.rotation = AnyAngle();

  return tween::Move(icon, icon.position() + Vec2{hop, hop}, kHopSeconds)
      .Then(tween::MoveInWorld(icon, counter, kArrivalSeconds - kHopSeconds, Ease::kInCubic))
      .Then([=, this, &kind, &icon] {
        icon.Destroy();
        // Paid before the burst, so whoever waits for `BurstEnded` finds the reward already paid.
        reward.Pay();
        Burst(kind, counter, size / 2);
      });
}

// Takes `kind` and the handle by value, because a coroutine's reference parameters could dangle
// after it suspends.
Routine RewardFlight::Stream(Kind kind, Vec2 position, Handle<Image> target) {
  constexpr float kFlightSeconds = 0.8f;
  constexpr float kGapSeconds = 0.05f;
  constexpr float kWidestBow = 170;

  // The target is tested again after each wait, and the stream ends early if it has gone. With 12
  // icons the last leaves after about 0.55 seconds and lands at about 1.35.
  for (int sent = 0; sent < kind.icons && target; ++sent) {
    Node& icon = CreateImage(kind.picture, position, target->node().Size());
    icon.rotation = AnyAngle();
    const float bulge = CosmeticRandom().Float(-kWidestBow, kWidestBow);
    Play(Bow(icon, target->node().WorldPosition(), bulge, kFlightSeconds)
             .With(tween::Rotate(icon, 0, kFlightSeconds))
             .Then([&icon] { icon.Destroy(); }));
    co_await Seconds(kGapSeconds);
  }
}

void RewardFlight::Burst(const Kind& kind, Vec2 position, Vec2 size) {
  constexpr float kFadeSeconds = 0.3f;
  RandomSource& random = CosmeticRandom();

  // Gathers all the icons into one tween, so the closing step runs once, after the slowest icon:
  // at most about 0.3 seconds of moving and 0.3 of fading.
  Tween all;
  for (int made = 0; made < kind.icons; ++made) {
    Node& icon = CreateImage(kind.picture, position, size);
    const Vec2 offset = Direction(AnyAngle()) * static_cast<float>(random.Int(30, 50));
    all = all.With(tween::Move(icon, icon.position() + offset, random.Float(0.2f, 0.3f))
                       .Then(tween::Fade(icon, 0, kFadeSeconds))
                       .Then([&icon] { icon.Destroy(); }));
  }
  Play(all.Then([this, &kind] {
    // The sound was started by `Lead` and has played through the flight.
    kind.sound.Stop();
    BurstEnded.Raise();
  }));
}

Node& RewardFlight::CreateImage(Picture picture, Vec2 position, Vec2 size) {
  Node& icon = node().AddChild("FlyingIcon", {.size = size});
  icon.Add<Image>(picture);
  // Set once the icon has its parent, since `position` is in world coordinates.
  icon.SetWorldPosition(position);
  return icon;
}

}  // namespace carrom
