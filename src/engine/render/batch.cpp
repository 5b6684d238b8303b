/*
 * Turns a run of quads into few SDL draw calls. `Add` works out the state a quad needs, flushes
 * what is gathered if that state differs, and appends the quad as vertices and indices. `Flush`
 * draws under the state the run was gathered with, so the last run waits until the caller flushes.
 */
#include "engine/render/batch.h"

namespace engine {
namespace {

Bitmap WhitePixel() {
  Bitmap bitmap(1, 1);
  bitmap.Row(0)[0] = {255, 255, 255, 255};
  return bitmap;
}

SDL_Color ToBytes(Color color) {
  const auto byte = [](float value) { return static_cast<Uint8>(std::lround(Clamp01(value) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_Rect ToPixels(const Rect& rect) {
  const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
  return {whole(rect.min.x), whole(rect.min.y), whole(rect.max.x) - whole(rect.min.x),
          whole(rect.max.y) - whole(rect.min.y)};
}

SDL_BlendMode BlendModeOf(const Quad& quad, const Texture* texture) {
  if (quad.blend == Blend::kAdditive) return SDL_BLENDMODE_ADD;
  // Without a graphics card, copying a backdrop is much cheaper than blending it.
  const bool opaque = texture != nullptr && texture->IsOpaque() && quad.color.a >= 1;
  return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

Batch::Batch(SDL_Renderer& device)
    : device_(device), whole_pixels_only_(sdl::IsSoftware(device)), white_(device, WhitePixel()) {}

void Batch::Add(const Quad& quad, const Texture* texture) {
  if (texture == nullptr && quad.blend == Blend::kAdditive) texture = &white_;
  const State state{texture != nullptr ? texture->get() : nullptr, BlendModeOf(quad, texture), quad.clip};
  // Must come before `state_` is replaced, since the older quads are drawn with it.
  if (state != state_) Flush();
  state_ = state;

  // The base is the vertex count before this quad's corners go in: a second quad gets 4, 5, 6, 4,
  // 6, 7.
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<int>(vertices_.size()) + corner);
  const SDL_Color color = ToBytes(quad.color);
  for (std::size_t i = 0; i < quad.corners.size(); ++i) {
    const Vec2 at = whole_pixels_only_ ? Rounded(quad.corners[i]) : quad.corners[i];
    // SDL refuses a whole batch for one coordinate that rounding has put outside the texture.
    vertices_.push_back({{at.x, at.y}, color, {Clamp01(quad.uv[i].x), Clamp01(quad.uv[i].y)}});
  }
}

void Batch::Flush() {
  const SDL_Rect clip = ToPixels(state_.clip);
  if (!vertices_.empty() && !SDL_RectEmpty(&clip)) {
    SDL_RenderSetClipRect(&device_, &clip);
    SDL_SetRenderDrawBlendMode(&device_, state_.blend);
    // With a texture, SDL blends by the texture's own mode and ignores the renderer's.
    if (state_.texture != nullptr) SDL_SetTextureBlendMode(state_.texture, state_.blend);
    SDL_RenderGeometry(&device_, state_.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
