/*
 * Turns a fraction of time into a fraction of progress. Out and InOut derive the mirrored forms
 * from the base curves, and rely on a curve running from 0 at 0 to 1 at 1.
 */
#include "engine/motion/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

// Each curve is given as it starts; `Out` and `InOut` mirror it.
using Curve = float (*)(float);

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Sine(float t) { return 1 - Direction(90 * t).x; }
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // a tenth of the way
  // Negative until t is about 0.63, so the motion first backs away: 0.42 gives about -0.1.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Out(Curve curve, float t) { return 1 - curve(1 - t); }
// Two half-size copies that meet at 0.5. With Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(Curve curve, float t) { return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
  // The ends skip the curves, so rounding cannot keep a motion from landing on exactly 0 or 1.
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kInQuad:
      return Quad(t);
    case Ease::kOutQuad:
      return Out(Quad, t);
    case Ease::kInOutQuad:
      return InOut(Quad, t);
    case Ease::kInCubic:
      return Cubic(t);
    case Ease::kOutCubic:
      return Out(Cubic, t);
    case Ease::kInOutCubic:
      return InOut(Cubic, t);
    case Ease::kOutQuart:
      return Out(Quart, t);
    case Ease::kInOutSine:
      return InOut(Sine, t);
    case Ease::kInBack:
      return Back(t);
    case Ease::kOutBack:
      return Out(Back, t);
  }
  return t;
}

}  // namespace engine
