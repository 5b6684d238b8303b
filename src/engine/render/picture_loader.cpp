#include "engine/render/picture_loader.h"

#include <algorithm>

namespace engine {
namespace {

/// Screen pixels to a design pixel of the picture, along the quad's edge from its first corner to corner
/// `to`.
float ZoomAlong(const Quad& quad, std::size_t to) {
  const float in_picture = Length((quad.uv[to] - quad.uv[0]) * quad.picture->size);
  return in_picture > 0 ? Distance(quad.corners[to], quad.corners[0]) / in_picture : 0;
}

Bitmap MakeLevel(const Bitmap& original, float detail) {
  const auto scaled = [detail](int length) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(length) * detail)));
  };
  Bitmap level = original.Shrunk(scaled(original.width()), scaled(original.height()));
  level.BleedEdges();
  return level;
}

}  // namespace

PictureLevel LevelFor(const Quad& quad, Magnification magnification) {
  // Slices are stretched unlike each other, and must share a texture to join up.
  const float detail = quad.picture->IsSliced()
                           ? magnification.of_design
                           : DetailFor(std::max(ZoomAlong(quad, 1), ZoomAlong(quad, 3)), magnification);
  return {quad.picture, std::min(detail, 1.f)};
}

std::vector<PictureLevel> LevelsFor(const DrawList& list, Magnification magnification) {
  std::vector<PictureLevel> levels;
  for (const auto& item : list) {
    const auto* quad = std::get_if<Quad>(&item);
    if (quad != nullptr && quad->picture != nullptr) levels.push_back(LevelFor(*quad, magnification));
  }
  return levels;
}

PictureLoader::PictureLoader()
    : workers_(std::make_unique<WorkerPool>(
          static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers)),
          "load the pictures")) {}

std::shared_future<Bitmap>& PictureLoader::Work(const PictureLevel& level) {
  return levels_.Get(level, [&] {
    // Read by the first thread that needs it.
    const auto original = originals_.Get(level.first, [&] {
      return std::async(std::launch::deferred, Bitmap::LoadPng, level.first->file).share();
    });
    return workers_->Submit([original, detail = level.second] { return MakeLevel(original.get(), detail); });
  });
}

void PictureLoader::EndFrame() {
  levels_.Age();
  originals_.Age();
}

void PictureLoader::Rest() { originals_.Clear(); }

}  // namespace engine
