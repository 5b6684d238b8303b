// From a draw list to pixels. Private to the engine.
#pragma once

#include <optional>

#include "engine/app.h"
#include "engine/graphics/draw_list.h"
#include "engine/render/batch.h"
#include "engine/render/canvas.h"
#include "engine/render/changes.h"
#include "engine/render/picture_loader.h"
#include "engine/render/text_textures.h"

namespace engine {

/// Draws the lists of one `App` on one device, into a picture that lasts from frame to frame and is copied to
/// the device, or on a device that keeps what is drawn on it, which is then the picture itself: a list is
/// drawn again only where it differs from the last one, with each item that touches
/// there, so the picture is the very one that drawing it whole would give. A picture is loaded when it is
/// first drawn, shrunk to the size it is drawn at, and freed when it has long been out of use.
class Renderer {
 public:
  Renderer(SDL_Renderer& device, const App& app);
  /// `loader` may be at work already, and `texts` set for the first frame; both on the app's fonts.
  Renderer(SDL_Renderer& device, const App& app, PictureLoader loader, TextPresets texts);

  /// The folder of the fonts that `app` draws its texts in.
  static std::filesystem::path FontsOf(const App& app);

  /// Brings the picture up to `list`, with the app's screen at `viewport` in the device's pixels, and copies
  /// it to the device. False, with nothing done, when `list` is the list last drawn.
  bool Draw(const DrawList& list, const Rect& viewport);
  /// Draws every item of `list`, even those that others hide, on the whole picture: what `Draw` matches.
  void DrawEverything(const DrawList& list, const Rect& viewport);
  /// From now on the device keeps what is drawn on it from one frame to the next, as a window's back buffer
  /// that is copied to the window and never swapped: it is then the picture itself, and drawing in parts
  /// needs no copy. What `Draw` changed is in `drawn`.
  void DrawOnKeptDevice() {
    device_keeps_picture_ = true;
    canvas_.Forget();
    Forget();
  }
  /// Where the last `Draw` drew, in the device's pixels.
  const std::vector<Rect>& drawn() const { return drawn_; }
  /// The next `Draw` draws the whole picture, as when the device's copy of it is gone.
  void Forget() { shown_is_there_ = false; }
  /// Nothing is moving: a moment to free memory.
  void Rest() { loader_.Rest(); }
  /// Forgets all textures, as when the device has lost them.
  void Reset();

 private:
  static constexpr int kPictureLifetimeFrames = 900;

  /// A quad in the device's pixels, and the texture that stands in for its picture.
  struct Placed {
    Quad quad;
    const Texture* texture = nullptr;
  };

  /// An item that hides what lies under it within `pixels`.
  struct Cover {
    Rect pixels;
    std::size_t in_next;   ///< its index in the list being drawn
    std::size_t in_shown;  ///< and in the list last drawn, or `kUnpaired`
  };

  void SetViewport(const Rect& viewport);
  /// Where each item of `list` can touch the picture; those with `partners` touch where their partners did.
  void MeasureFootprints(const DrawList& list, const std::vector<std::size_t>& partners);
  /// The parts of the picture that `list` changes from the list last drawn, or all of it when that is less
  /// work.
  std::vector<Rect> ChangedRegions(const DrawList& list);
  std::vector<Cover> CoversIn(const DrawList& list, const std::vector<std::size_t>& partners) const;
  /// What is left of `pixels` where no cover after `index` hides it, by the covers' places `in` one list;
  /// with `in_both`, only covers that both lists draw count.
  Rect Uncovered(Rect pixels, std::size_t index, std::size_t Cover::*in, bool in_both) const;
  /// Whether `quad` replaces what lies under it by an opaque picture.
  bool HidesWhatIsUnder(const Quad& quad) const;
  /// All of the device's output, in its pixels.
  Rect OutputBounds() const;
  /// About how many pixels drawing `regions` of `list` takes, with clearing them.
  float CostOf(const std::vector<Rect>& regions) const;
  /// Has the pictures loaded side by side that `list` lacks where it is drawn.
  void RequestMissing(const DrawList& list, const std::vector<Rect>& regions);
  /// Clears `region` and draws every item of `list` that touches it, clipped to it.
  void DrawRegion(const DrawList& list, const Rect& region);
  void EndFrame();

  Quad Place(const Quad& quad) const;
  /// None when there is nothing to see.
  std::optional<Placed> Place(const TextBlock& block);
  /// Where `placed` can touch the picture, in whole pixels.
  static Rect PixelsTouched(const Quad& placed);
  Rect FootprintOf(const Quad& quad) const { return PixelsTouched(Place(quad)); }
  Rect FootprintOf(const TextBlock& block);
  void Add(const Quad& quad);
  void Add(const TextBlock& block);
  const Texture& TextureOf(const PictureLevel& level);

  SDL_Renderer& device_;
  const App& app_;
  Magnification magnification_;
  Rect viewport_;
  Transform to_device_;
  PictureLoader loader_;
  AgingCache<PictureLevel, Texture> pictures_{kPictureLifetimeFrames};
  TextTextures texts_;
  Batch batch_;
  Canvas canvas_;
  /// SDL's own renderer stretches an upright picture from where a clip cuts it, which shifts what is cut, so
  /// it draws whole.
  bool draws_in_parts_;
  Rect region_;                  ///< what is being drawn again
  bool shown_is_there_ = false;  ///< the picture shows `shown_`
  DrawList shown_;
  std::vector<Rect> footprints_;       ///< of the items of `shown_`
  std::vector<Rect> next_footprints_;  ///< of those of the list being drawn
  std::vector<Cover> covers_;          ///< in the list being drawn
  bool skips_hidden_ = true;
  bool device_keeps_picture_ = false;
  std::vector<Rect> drawn_;
};

}  // namespace engine
