/*
 * Simulates short-lived particles in the emitter's own space and draws each as one patch. Emit
 * adds them, in a burst when the component is enabled and then at a steady rate from OnUpdate,
 * which also moves, ages and removes them. Draw changes nothing and works out size and fading from
 * each particle's age.
 */
#include "engine/graphics/particles.h"

#include "engine/app.h"

namespace engine {

void Particles::Emit(int count) {
  RandomSource& random = CosmeticRandom();
  const auto either_way = [&random](float most) { return random.Float(-most, most); };
  // Varies between 55% and 100% of the styled value, so the style gives the upper limit.
  const auto up_to = [&random](float most) { return random.Float(most * 0.55f, most); };
  for (int i = 0; i < count; ++i) {
    const Vec2 direction = Direction(style_.heading + either_way(style_.spread / 2));
    particles_.push_back({.position = {either_way(style_.source.x / 2), either_way(style_.source.y / 2)},
                          .velocity = direction * up_to(style_.speed),
                          .rotation = style_.spin != 0 ? either_way(180) : 0,
                          .spin = either_way(style_.spin),
                          .size = up_to(style_.size),
                          .lifetime = up_to(style_.lifetime),
                          .color = style_.colors.empty() ? kWhite : random.Pick(style_.colors)});
  }
}

void Particles::OnUpdate() {
  const float seconds = DeltaTime();
  for (Particle& particle : particles_) {
    // The velocity changes before the position, so this frame's movement already includes gravity
    // and drag.
    particle.velocity += (style_.gravity - particle.velocity * style_.drag) * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  float whole = 0;
  // Carries the fraction of a particle over to the next frame. At 20 a second and 60 frames a
  // second a third is owed per frame, so about every third frame emits one; without the carry none
  // would appear.
  owed_ = std::modf(owed_ + style_.per_second * seconds, &whole);
  Emit(static_cast<int>(whole));
}

void Particles::Draw(const Placement& placement, DrawList& list) const {
  constexpr float kFadingShare = 0.35f;
  // Dividing by the width makes a particle's `size` its width, with the height following the
  // picture's shape.
  const Vec2 shape = style_.picture != nullptr ? style_.picture->size / style_.picture->size.x : Vec2{1, 1};
  for (const Particle& particle : particles_) {
    const float spent = particle.age / particle.lifetime;
    const float size = particle.size * Lerp(1, style_.end_scale, spent);
    Placement own = placement;
    own.to_screen = placement.to_screen * Transform::Of(particle.position, particle.rotation, {size, size});
    // Opacity stays full until 65% of the life is spent, then falls evenly: at 82.5% it is one
    // half.
    own.opacity *= Clamp01((1 - spent) / kFadingShare);
    DrawPatch(own, style_.picture, Rect::Around({}, shape), kWholePicture, list, particle.color);
  }
}

}  // namespace engine
