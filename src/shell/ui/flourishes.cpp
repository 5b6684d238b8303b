/*
 * Builds animated ornaments, either as child nodes of a screen or as tweens and clips for a node
 * that exists already. The looping ones hand PlayWhileShown a function that makes a tween: what it
 * captures, such as a rest position, is fixed when the ornament is built, while its body runs
 * again for a new showing. Sparks, CoinFountain and Confetti leave emission to their
 * ParticleStyle; Fireworks and Celebration call Emit themselves.
 */
#include "shell/ui/flourishes.h"

#include "engine/graphics/particles.h"
#include "shell/ui/kit.h"

namespace carrom::kit {
namespace {

// Headings are in degrees and y grows downwards, so -90 points up.
constexpr float kUp = -90;
constexpr float kDown = 90;

std::vector<Color> PartyColors() {
  return {theme::kReward, theme::kGo, theme::kNeutral, theme::kAlert, theme::kVideo, theme::kPaper};
}

Node& HiddenNode(Node& parent, std::string name, const Box& box) {
  Node& node = parent.AddChild(std::move(name), box);
  node.Hide();
  return node;
}

ParticleStyle SparkStyle(std::vector<Color> colors) {
  return {.picture = LoadPicture("UI/Sparkle"),
          .lifetime = 1.2f,
          .size = 64,
          .end_scale = 0.3f,
          .speed = 820,
          .gravity = {0, 220},
          .drag = 3,
          .spin = 200,
          .colors = std::move(colors)};
}

Vec2 SomewhereIn(const Node& node) {
  return node.Area().At({CosmeticRandom().Float(0, 1), CosmeticRandom().Float(0, 1)});
}

}  // namespace

Node& Twinkles(Node& parent, const Box& box, float per_second) {
  constexpr float kLifeSeconds = 1.1f;
  Node& sky = parent.AddChild("Twinkles", box);
  // Rounded up, so that period is never shorter than one star's life: 2 per second gives ceil(2.2)
  // = 3 stars and a period of 1.5 s. per_second must be above 0, since it divides here and below.
  const int stars = static_cast<int>(std::ceil(per_second * kLifeSeconds));
  const float period = static_cast<float>(stars) / per_second;
  for (int i = 0; i < stars; ++i) {
    Node& star = Art(sky, "UI/Sparkle", at::Centre(0, 0, 60, 60), theme::kPaper).node();
    star.Add<PlayWhileShown>([&sky, &star, period, wait = static_cast<float>(i) / per_second] {
      star.SetScale(0);
      // The star moves while its scale is 0, so the jump to a new place is not seen.
      const Tween shine = tween::Call([&sky, &star] {
                            star.SetPosition(SomewhereIn(sky));
                          }).Then(tween::Number(0, 180, kLifeSeconds, [&star](float degrees) {
        // The sine of the angle: 0 at 0, 1 at 90 and 0 again at 180, so one sweep both lights the
        // star and puts it out.
        star.SetScale(Direction(degrees).y);
        star.rotation = degrees / 2;
      }));
      return tween::Delay(wait).Then(shine).Then(tween::Delay(period - kLifeSeconds / 2)).Looped();
    });
  }
  return sky;
}

Node& Sparks(Node& parent, const Box& box) {
  Node& node = HiddenNode(parent, "Sparks", box);
  ParticleStyle style = SparkStyle({theme::kReward, theme::kPaper});
  style.burst = 36;
  node.Add<Particles>(std::move(style));
  return node;
}

Node& CoinFountain(Node& parent, const Box& box) {
  Node& node = HiddenNode(parent, "CoinFountain", box);
  // Without drag, a coin sent straight up at 1250 against a gravity of 1500 turns after about 0.83
  // s and is back at its starting height after 1.67 s, within its life of 2.2 s.
  node.Add<Particles>(ParticleStyle{.picture = LoadPicture(kCoinIcon),
                                    .burst = 26,
                                    .lifetime = 2.2f,
                                    .size = 76,
                                    .speed = 1250,
                                    .heading = kUp,
                                    .spread = 70,
                                    .gravity = {0, 1500},
                                    .spin = 360});
  return node;
}

Node& Confetti(Node& parent) {
  Node& node = HiddenNode(parent, "Confetti", at::Top(0, -30, 0, 0));
  // The source is as wide as the parent is now; a later change of the parent's size is not
  // followed.
  node.Add<Particles>(ParticleStyle{.picture = LoadPicture("UI/Confetti"),
                                    .burst = 30,
                                    .per_second = 16,
                                    .lifetime = 6,
                                    .size = 34,
                                    .source = {parent.Size().x, 0},
                                    .speed = 520,
                                    .heading = kDown,
                                    .spread = 80,
                                    .gravity = {0, 230},
                                    .drag = 0.8f,
                                    .spin = 420,
                                    .colors = PartyColors()});
  return node;
}

Node& Fireworks(Node& parent, const Box& box, float delay) {
  constexpr float kPeriod = 1.3f;
  constexpr int kSparks = 44;
  Node& sky = HiddenNode(parent, "Fireworks", box);
  auto& shell = sky.AddChild("Shell").Add<Particles>(SparkStyle(PartyColors()));
  sky.Add<PlayWhileShown>([&sky, &shell, delay] {
    const auto burst = [&sky, &shell] {
      // Moved before Emit, so that the sparks start from the new place.
      shell.node().SetPosition(SomewhereIn(sky));
      shell.Emit(kSparks);
    };
    return tween::Delay(delay).Then(burst).Then(tween::Delay(kPeriod)).Looped();
  });
  return sky;
}

Animator::Clip Celebration(Node& node) {
  constexpr int kSparks = 22;
  // Added once, when the clip is made; playing the clip reuses it. A second Celebration on the
  // same node would add a second emitter.
  auto& sparks = node.AddChild("Sparks").Add<Particles>(SparkStyle({kWhite, theme::kReward}));
  return [&node, &sparks] {
    sparks.Emit(kSparks);
    return tween::Scale(node, 1.22f, 0.16f).Then(tween::Scale(node, 1, 0.34f, Ease::kOutBack));
  };
}

Tween Shake(Node& node, float degrees, float seconds) {
  constexpr float kShakesPerSecond = 11;
  const auto rattle = [&node, degrees, seconds](float t) {
    // Two sines multiplied: a slow one that rises and falls once, and a fast one that does the
    // shaking. With 6 degrees over 0.5 s, halfway through the swell is 1 and the fast angle 990
    // degrees, whose sine is -1, so the rotation is -6. The swell is 0 at both ends, so the node
    // comes to rest at rotation 0, whatever it had before.
    const float swell = Direction(180 * t).y;
    node.rotation = degrees * swell * Direction(360 * kShakesPerSecond * seconds * t).y;
  };
  return {seconds, Ease::kLinear, rattle};
}

void Bob(Node& node, float height, float seconds) {
  // The rest position is read now, so place the node before calling this. A height of 20 moves it
  // 10 to either side of rest, and phases 0 and 360 are the same place, so the loop has no jump.
  node.Add<PlayWhileShown>([&node, rest = node.position(), height, seconds] {
    const auto place = [&node, rest, height](float phase) {
      node.SetPosition(rest - Vec2{0, Direction(phase).y * height / 2});
    };
    return tween::Number(0, 360, seconds, place).Looped();
  });
}

void SlideIn(Node& node, Vec2 offset, float delay) {
  node.Add<PlayWhileShown>([&node, rest = node.position(), offset, delay] {
    // Set at once, before the delay, or the node would stand visible in its final place while it
    // waits.
    node.opacity = 0;
    node.SetPosition(rest + offset);
    return tween::Delay(delay)
        .Then(tween::Move(node, rest, 0.36f, Ease::kOutBack))
        .With(tween::Fade(node, 1, 0.18f));
  });
}

}  // namespace carrom::kit
