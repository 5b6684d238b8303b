// Reading and shrinking pictures, several at a time. Private to the engine.
#pragma once

#include <future>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/worker_pool.h"
#include "engine/graphics/draw_list.h"
#include "engine/render/aging_cache.h"
#include "engine/render/bitmap.h"
#include "engine/render/detail.h"

namespace engine {

/// A picture with so many texels to a design pixel; never more than 1, which is how it was baked.
using PictureLevel = std::pair<Picture, float>;

/// The level of its picture that `quad` needs.
PictureLevel LevelFor(const Quad& quad, Magnification magnification);
/// The same for every picture in `list`.
std::vector<PictureLevel> LevelsFor(const DrawList& list, Magnification magnification);

/// Makes levels on a few threads of its own. It needs no device, so it can work while one is being opened.
class PictureLoader {
 public:
  /// A `FatalError` when the system will not give it its threads.
  PictureLoader();

  /// Begins to make `level`, unless that is under way.
  void Request(const PictureLevel& level) { Work(level); }
  /// Waits for `level`. Valid until `EndFrame`; a `FatalError` when the picture cannot be read.
  const Bitmap& Get(const PictureLevel& level) { return Work(level).get(); }
  void EndFrame();
  /// Frees what is only of use while sizes change.
  void Rest();

 private:
  static constexpr int kOriginalFrames = 20;
  /// At most, whatever the processor: each reads a file and holds a large picture while it works.
  static constexpr unsigned kMostWorkers = 8;

  std::shared_future<Bitmap>& Work(const PictureLevel& level);

  /// Kept a little while, so that a picture that is growing is read only once.
  AgingCache<Picture, std::shared_future<Bitmap>> originals_{kOriginalFrames};
  AgingCache<PictureLevel, std::shared_future<Bitmap>> levels_{0};
  std::unique_ptr<WorkerPool> workers_;  // last, so that it stops before the pictures that it makes go
};

}  // namespace engine
