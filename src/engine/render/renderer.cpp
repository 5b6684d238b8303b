#include "engine/render/renderer.h"

#include "engine/render/changes.h"

namespace engine {
namespace {

constexpr SDL_Color kLetterbox{5, 16, 31, 255};

bool IsUnscaled(const Transform& map) {
  constexpr float kTolerance = 1e-3f;
  return Distance(map.x_axis, {1, 0}) < kTolerance && Distance(map.y_axis, {0, 1}) < kTolerance;
}

/// The pixels that `rect` picks out, rounded as a clip is.
Rect RoundedOut(const Rect& rect) { return {Rounded(rect.min), Rounded(rect.max)}; }

/// How far from its edges smoothing and rounding can take a triangle, in pixels.
constexpr float kReach = 2;

Rect BoundsOf(const std::array<Vec2, 4>& corners) {
  Rect bounds{corners[0], corners[0]};
  for (const Vec2 corner : corners) bounds = Union(bounds, {corner, corner});
  return bounds;
}

/// Every pixel that a triangle between these corners can reach.
Rect PixelsAround(const std::array<Vec2, 4>& corners) {
  const Rect grown = BoundsOf(corners).Grown(kReach);
  return {{std::floor(grown.min.x), std::floor(grown.min.y)},
          {std::ceil(grown.max.x), std::ceil(grown.max.y)}};
}

/// The pixels that an upright quad between these corners fills whole, or none when it is not upright.
Rect PixelsWithin(const std::array<Vec2, 4>& corners) {
  const Rect bounds = BoundsOf(corners);
  const auto at_a_corner = [&](Vec2 corner) {
    return (corner.x == bounds.min.x || corner.x == bounds.max.x) &&
           (corner.y == bounds.min.y || corner.y == bounds.max.y);
  };
  const auto across = [](Vec2 a, Vec2 b) { return a.x != b.x && a.y != b.y; };
  // Both diagonals may be the same one, when the quad is flattened to a line that spans its bounds.
  const bool flat = corners[1] == corners[0] || corners[1] == corners[2];
  if (!std::ranges::all_of(corners, at_a_corner) || !across(corners[0], corners[2]) ||
      !across(corners[1], corners[3]) || flat) {
    return {};
  }
  const Rect inner = bounds.Grown(-kReach);
  return {{std::ceil(inner.min.x), std::ceil(inner.min.y)},
          {std::floor(inner.max.x), std::floor(inner.max.y)}};
}

/// `rect` less the side that `cover` hides across all its width or all its height.
Rect CutBy(Rect rect, const Rect& cover) {
  if (!cover.Overlaps(rect)) return rect;
  const bool across = cover.min.x <= rect.min.x && cover.max.x >= rect.max.x;
  const bool down = cover.min.y <= rect.min.y && cover.max.y >= rect.max.y;
  if (across && cover.min.y <= rect.min.y) {
    rect.min.y = cover.max.y;
  } else if (across && cover.max.y >= rect.max.y) {
    rect.max.y = cover.min.y;
  } else if (down && cover.min.x <= rect.min.x) {
    rect.min.x = cover.max.x;
  } else if (down && cover.max.x >= rect.max.x) {
    rect.max.x = cover.min.x;
  }
  return rect.IsEmpty() ? Rect{} : rect;
}

SDL_Rect ToSdl(const Rect& whole) {
  const auto pixel = [](float value) { return static_cast<int>(value); };
  return {pixel(whole.min.x), pixel(whole.min.y), pixel(whole.Size().x), pixel(whole.Size().y)};
}

}  // namespace

Renderer::Renderer(SDL_Renderer& device, const App& app)
    : Renderer(device, app, {}, TextPresets(FontsOf(app))) {}

Renderer::Renderer(SDL_Renderer& device, const App& app, PictureLoader loader, TextPresets texts)
    : device_(device),
      app_(app),
      loader_(std::move(loader)),
      texts_(device, std::move(texts)),
      batch_(device),
      canvas_(device),
      draws_in_parts_(!sdl::IsSoftware(device)) {}

std::filesystem::path Renderer::FontsOf(const App& app) { return app.config().assets / "fonts"; }

bool Renderer::Draw(const DrawList& list, const Rect& viewport) {
  SetViewport(viewport);
  // Where frames are drawn in parts on a picture, a whole frame goes there too, never straight on the output
  // (SDL's software renderer has no picture and draws every frame whole). A device may fill the pixels on an
  // edge that runs level through the middle of a row on one side of that edge on its output and on the other
  // in a texture, as OpenGL does, which counts the output's rows up from the bottom; a picture drawn the
  // other way up to match still rounds the places of corners otherwise. Drawn straight, a whole frame would
  // then show another picture than the same frame drawn in parts.
  const bool on_picture = draws_in_parts_ && !device_keeps_picture_;
  if (on_picture && canvas_.Fit()) Forget();
  if (shown_is_there_ && list == shown_) return false;
  std::vector<Rect> regions = ChangedRegions(list);
  RequestMissing(list, regions);
  if (on_picture) canvas_.Begin();
  for (const Rect& region : regions) DrawRegion(list, region);
  if (on_picture) canvas_.Show();
  drawn_ = std::move(regions);
  shown_ = list;
  shown_is_there_ = true;
  EndFrame();
  return true;
}

void Renderer::DrawEverything(const DrawList& list, const Rect& viewport) {
  Forget();
  skips_hidden_ = false;
  Draw(list, viewport);
  skips_hidden_ = true;
}

void Renderer::Reset() {
  pictures_.Clear();
  texts_.Clear();
  canvas_.Forget();
  Forget();
}

void Renderer::SetViewport(const Rect& viewport) {
  const auto magnification = Magnification::At(viewport.Size(), app_);
  if (std::exchange(magnification_, magnification) != magnification) Reset();
  if (std::exchange(viewport_, viewport) != viewport) Forget();
  to_device_ = Transform::Of(viewport.min, 0, Vec2{1, 1} * magnification.of_screen);
}

std::vector<Rect> Renderer::ChangedRegions(const DrawList& list) {
  constexpr std::size_t kMostRegions = 8;

  const bool known = shown_is_there_ && draws_in_parts_;
  const std::vector<std::size_t> partners =
      known ? PairItems(shown_, list) : std::vector<std::size_t>(list.size(), kUnpaired);
  MeasureFootprints(list, partners);
  covers_ = skips_hidden_ ? CoversIn(list, partners) : std::vector<Cover>{};
  const Rect all = OutputBounds();
  if (!known) return {all};

  // A change under an opaque picture that both lists draw after it cannot be seen.
  std::vector<bool> kept(shown_.size(), false);
  std::vector<Rect> changes;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (partners[i] != kUnpaired) {
      kept[partners[i]] = true;
    } else {
      changes.push_back(Uncovered(next_footprints_[i], i, &Cover::in_next, true));
    }
  }
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    if (!kept[i]) changes.push_back(Uncovered(footprints_[i], i, &Cover::in_shown, true));
  }
  for (Rect& change : changes) change = change.Intersection(all);
  std::vector<Rect> regions = JoinRegions(std::move(changes), kMostRegions);
  return CostOf(regions) < CostOf({all}) ? regions : std::vector<Rect>{all};
}

std::vector<Renderer::Cover> Renderer::CoversIn(const DrawList& list,
                                                const std::vector<std::size_t>& partners) const {
  std::vector<Cover> covers;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto* quad = std::get_if<Quad>(&list[i]);
    if (quad == nullptr || !HidesWhatIsUnder(*quad)) continue;
    const Quad placed = Place(*quad);
    const Rect pixels = PixelsWithin(placed.corners).Intersection(RoundedOut(placed.clip));
    if (!pixels.IsEmpty()) covers.push_back({pixels, i, partners[i]});
  }
  return covers;
}

Rect Renderer::Uncovered(Rect pixels, std::size_t index, std::size_t Cover::*in, bool in_both) const {
  for (Rect before; before != pixels && !pixels.IsEmpty();) {
    before = pixels;
    for (const Cover& cover : covers_) {
      const bool counts =
          cover.*in != kUnpaired && cover.*in > index && (!in_both || cover.in_shown != kUnpaired);
      if (counts) pixels = CutBy(pixels, cover.pixels);
    }
  }
  return pixels;
}

bool Renderer::HidesWhatIsUnder(const Quad& quad) const {
  // Such a quad is copied rather than blended.
  if (quad.picture == nullptr || quad.blend != Blend::kNormal || quad.color.a < 1) return false;
  const Texture* texture = pictures_.Find(LevelFor(quad, magnification_));
  return texture != nullptr && texture->IsOpaque();
}

Rect Renderer::OutputBounds() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&device_, &width, &height);
  return {{}, {static_cast<float>(width), static_cast<float>(height)}};
}

float Renderer::CostOf(const std::vector<Rect>& regions) const {
  float pixels = 0;
  for (const Rect& region : regions) {
    pixels += AreaOf(region);
    for (const Rect& footprint : next_footprints_) pixels += AreaOf(footprint.Intersection(region));
  }
  return pixels;
}

void Renderer::MeasureFootprints(const DrawList& list, const std::vector<std::size_t>& partners) {
  next_footprints_.resize(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    next_footprints_[i] = partners[i] != kUnpaired
                              ? footprints_[partners[i]]
                              : std::visit([this](const auto& item) { return FootprintOf(item); }, list[i]);
  }
}

void Renderer::RequestMissing(const DrawList& list, const std::vector<Rect>& regions) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto* quad = std::get_if<Quad>(&list[i]);
    if (quad == nullptr || quad->picture == nullptr) continue;
    const bool seen = std::ranges::any_of(
        regions, [&](const Rect& region) { return region.Overlaps(next_footprints_[i]); });
    const PictureLevel level = LevelFor(*quad, magnification_);
    if (seen && !pictures_.Has(level)) loader_.Request(level);
  }
}

void Renderer::DrawRegion(const DrawList& list, const Rect& region) {
  region_ = region;
  const SDL_Rect pixels = ToSdl(region);
  SDL_RenderSetClipRect(&device_, &pixels);
  SDL_SetRenderDrawBlendMode(&device_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(&device_, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
  SDL_RenderFillRect(&device_, &pixels);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Rect drawn = next_footprints_[i].Intersection(region);
    if (drawn.IsEmpty() || Uncovered(drawn, i, &Cover::in_next, false).IsEmpty()) continue;
    std::visit([this](const auto& item) { Add(item); }, list[i]);
  }
  batch_.Flush();
}

void Renderer::EndFrame() {
  std::swap(footprints_, next_footprints_);
  loader_.EndFrame();
  pictures_.Age();
  texts_.EndFrame();
}

Quad Renderer::Place(const Quad& quad) const {
  Quad placed = quad;
  for (Vec2& corner : placed.corners) corner = to_device_.Point(corner);
  placed.clip = to_device_.Bounds(quad.clip);
  return placed;
}

std::optional<Renderer::Placed> Renderer::Place(const TextBlock& block) {
  const TextTextures::Stamp* stamp = texts_.Get(block, TextDetailFor(block, magnification_));
  if (stamp == nullptr) return std::nullopt;

  const Vec2 top_left = block.area.At({AlignmentOf(block.style), 0.5f}) - stamp->anchor / stamp->detail;
  Transform from_texels =
      to_device_ * block.to_screen * Transform::Of(top_left, 0, Vec2{1, 1} / stamp->detail);
  if (IsUnscaled(from_texels)) from_texels = {.origin = Rounded(from_texels.origin)};

  Quad quad{.uv = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
            .color = block.tint * kWhite.WithAlpha(block.style.color.a),
            .clip = to_device_.Bounds(block.clip)};
  std::ranges::transform(quad.uv, quad.corners.begin(),
                         [&](Vec2 uv) { return from_texels.Point(uv * stamp->texture.size()); });
  return Placed{quad, &stamp->texture};
}

Rect Renderer::PixelsTouched(const Quad& placed) {
  const Rect footprint = PixelsAround(placed.corners).Intersection(RoundedOut(placed.clip));
  return footprint.IsEmpty() ? Rect{} : footprint;
}

Rect Renderer::FootprintOf(const TextBlock& block) {
  const std::optional<Placed> placed = Place(block);
  return placed ? PixelsTouched(placed->quad) : Rect{};
}

const Texture& Renderer::TextureOf(const PictureLevel& level) {
  return pictures_.Get(level, [&] { return Texture(device_, loader_.Get(level)); });
}

void Renderer::Add(const Quad& quad) {
  Quad placed = Place(quad);
  placed.clip = placed.clip.Intersection(region_);
  batch_.Add(placed, quad.picture != nullptr ? &TextureOf(LevelFor(quad, magnification_)) : nullptr);
}

void Renderer::Add(const TextBlock& block) {
  std::optional<Placed> placed = Place(block);
  if (!placed) return;
  placed->quad.clip = placed->quad.clip.Intersection(region_);
  batch_.Add(placed->quad, placed->texture);
}

}  // namespace engine
