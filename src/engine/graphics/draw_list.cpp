/*
 * Rebuilds the list from scratch, letting each graphic that is not fully transparent append
 * itself, back to front.
 */
#include "engine/graphics/draw_list.h"

#include "engine/graphics/graphic.h"

namespace engine {

void BuildDrawList(Stage& stage, DrawList& list) {
  list.clear();
  for (const auto& [graphic, placement] : BackToFront<Graphic>(stage)) {
    if (placement.opacity > 0 && graphic->color.a > 0) graphic->Draw(placement, list);
  }
}

}  // namespace engine
