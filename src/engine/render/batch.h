// Few draw calls for many quads. Private to the engine.
#pragma once

#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

/// Gathers quads that follow each other with the same texture, blending and clip, and draws them as one.
class Batch {
 public:
  explicit Batch(SDL_Renderer& device);

  /// `quad` is in the device's pixels; `texture` stands in for its picture.
  void Add(const Quad& quad, const Texture* texture);
  /// Draws what has been gathered.
  void Flush();

 private:
  struct State {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Rect clip;

    bool operator==(const State&) const = default;
  };

  SDL_Renderer& device_;
  /// The software renderer rounds a rectangle's place and its size apart, which would open seams.
  bool whole_pixels_only_;
  /// It also will not add plain colour, but adds a texture.
  Texture white_;
  State state_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
