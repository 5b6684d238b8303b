#include "engine/render/renderer.h"

#include "engine/render/detail.h"

namespace engine {
namespace {

constexpr SDL_Color kLetterbox{5, 16, 31, 255};

/// Pixels to a design pixel of the picture, along the quad's edge from its first corner to corner `to`.
float ZoomAlong(const Quad& quad, std::size_t to) {
  const float in_picture = Length((quad.uv[to] - quad.uv[0]) * quad.picture->size);
  return in_picture > 0 ? Distance(quad.corners[to], quad.corners[0]) / in_picture : 0;
}

bool IsUnscaled(const Transform& map) {
  constexpr float kTolerance = 1e-3f;
  return Distance(map.x_axis, {1, 0}) < kTolerance && Distance(map.y_axis, {0, 1}) < kTolerance;
}

}  // namespace

Renderer::Renderer(SDL_Renderer& device, const App& app)
    : device_(device),
      app_(app),
      pictures_(device),
      texts_(device, app.config().assets / "fonts"),
      batch_(device) {}

void Renderer::Draw(const DrawList& list, const Rect& viewport) {
  SetViewport(viewport);
  SDL_RenderSetClipRect(&device_, nullptr);
  SDL_SetRenderDrawColor(&device_, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
  SDL_RenderClear(&device_);
  for (const auto& item : list) std::visit([this](const auto& drawn) { Add(drawn); }, item);
  batch_.Flush();
  pictures_.EndFrame();
  texts_.EndFrame();
}

void Renderer::Reset() {
  pictures_.Clear();
  texts_.Clear();
}

void Renderer::SetViewport(const Rect& viewport) {
  const float zoom = viewport.Size().y / app_.config().screen.y;
  to_device_ = Transform::Of(viewport.min, 0, {zoom, zoom});
  const float density = zoom * app_.canvas_scale();
  if (std::exchange(density_, density) != density) Reset();
}

void Renderer::Add(const Quad& quad) {
  Quad placed = quad;
  for (Vec2& corner : placed.corners) corner = to_device_.Point(corner);
  placed.clip = to_device_.Bounds(quad.clip);
  batch_.Add(placed, quad.picture != nullptr ? &pictures_.Get(quad.picture, DetailOf(placed)) : nullptr);
}

float Renderer::DetailOf(const Quad& quad) const {
  // Slices are stretched unlike each other, and must share a texture to join up.
  if (quad.picture->IsSliced()) return density_;
  return DetailFor(std::max(ZoomAlong(quad, 1), ZoomAlong(quad, 3)), density_);
}

void Renderer::Add(const TextBlock& block) {
  const Transform to_device = to_device_ * block.to_screen;
  const float zoom = std::max(Length(to_device.x_axis), Length(to_device.y_axis));
  const TextTextures::Stamp* stamp = texts_.Get(block, DetailFor(zoom, density_));
  if (stamp == nullptr) return;

  const Vec2 top_left = block.area.At({AlignmentOf(block.style), 0.5f}) - stamp->anchor / stamp->detail;
  Transform from_texels = to_device * Transform::Of(top_left, 0, Vec2{1, 1} / stamp->detail);
  if (IsUnscaled(from_texels)) from_texels = {.origin = Rounded(from_texels.origin)};

  Quad quad{.uv = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
            .color = block.tint * kWhite.WithAlpha(block.style.color.a),
            .clip = to_device_.Bounds(block.clip)};
  std::ranges::transform(quad.uv, quad.corners.begin(),
                         [&](Vec2 uv) { return from_texels.Point(uv * stamp->texture.size()); });
  batch_.Add(quad, &stamp->texture);
}

}  // namespace engine
