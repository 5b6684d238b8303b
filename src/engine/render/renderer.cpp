#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr SDL_Color kLetterbox{5, 16, 31, 255};

bool IsUnscaled(const Transform& map) {
  constexpr float kTolerance = 1e-3f;
  return Distance(map.x_axis, {1, 0}) < kTolerance && Distance(map.y_axis, {0, 1}) < kTolerance;
}

}  // namespace

Renderer::Renderer(SDL_Renderer& device, const App& app)
    : Renderer(device, app, {}, TextPresets(FontsOf(app))) {}

Renderer::Renderer(SDL_Renderer& device, const App& app, PictureLoader loader, TextPresets texts)
    : device_(device),
      app_(app),
      loader_(std::move(loader)),
      texts_(device, std::move(texts)),
      batch_(device) {}

std::filesystem::path Renderer::FontsOf(const App& app) { return app.config().assets / "fonts"; }

void Renderer::Draw(const DrawList& list, const Rect& viewport) {
  SetViewport(viewport);
  RequestMissing(list);
  SDL_RenderSetClipRect(&device_, nullptr);
  SDL_SetRenderDrawColor(&device_, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
  SDL_RenderClear(&device_);
  for (const auto& item : list) std::visit([this](const auto& drawn) { Add(drawn); }, item);
  batch_.Flush();
  loader_.EndFrame();
  pictures_.Age();
  texts_.EndFrame();
}

void Renderer::Reset() {
  pictures_.Clear();
  texts_.Clear();
}

void Renderer::SetViewport(const Rect& viewport) {
  const auto magnification = Magnification::At(viewport.Size(), app_);
  if (std::exchange(magnification_, magnification) != magnification) Reset();
  to_device_ = Transform::Of(viewport.min, 0, Vec2{1, 1} * magnification.of_screen);
}

void Renderer::RequestMissing(const DrawList& list) {
  for (const PictureLevel& level : LevelsFor(list, magnification_)) {
    if (!pictures_.Has(level)) loader_.Request(level);
  }
}

const Texture& Renderer::TextureOf(const PictureLevel& level) {
  return pictures_.Get(level, [&] { return Texture(device_, loader_.Get(level)); });
}

void Renderer::Add(const Quad& quad) {
  Quad placed = quad;
  for (Vec2& corner : placed.corners) corner = to_device_.Point(corner);
  placed.clip = to_device_.Bounds(quad.clip);
  batch_.Add(placed, quad.picture != nullptr ? &TextureOf(LevelFor(quad, magnification_)) : nullptr);
}

void Renderer::Add(const TextBlock& block) {
  const TextTextures::Stamp* stamp = texts_.Get(block, TextDetailFor(block, magnification_));
  if (stamp == nullptr) return;

  const Vec2 top_left = block.area.At({AlignmentOf(block.style), 0.5f}) - stamp->anchor / stamp->detail;
  Transform from_texels =
      to_device_ * block.to_screen * Transform::Of(top_left, 0, Vec2{1, 1} / stamp->detail);
  if (IsUnscaled(from_texels)) from_texels = {.origin = Rounded(from_texels.origin)};

  Quad quad{.uv = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
            .color = block.tint * kWhite.WithAlpha(block.style.color.a),
            .clip = to_device_.Bounds(block.clip)};
  std::ranges::transform(quad.uv, quad.corners.begin(),
                         [&](Vec2 uv) { return from_texels.Point(uv * stamp->texture.size()); });
  batch_.Add(quad, &stamp->texture);
}

}  // namespace engine
