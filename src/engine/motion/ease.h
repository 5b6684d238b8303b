// Easing curves.
#pragma once

namespace engine {

enum class Ease {
  kLinear,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kOutQuart,
  kInOutSine,
  kInBack,
  kOutBack,
};

/// How far a motion has come after the fraction `t` of its time: 0 at 0 and exactly 1 at 1.
float Eased(Ease ease, float t);

}  // namespace engine
