// Pictures of a game that has no window.
#pragma once

#include <memory>

#include "engine/app.h"
#include "engine/graphics/draw_list.h"
#include "engine/render/bitmap.h"

namespace engine {

/// Draws the lists of one `App` at the size of its screen, with no need of a display.
class Offscreen {
 public:
  enum class Device {
    kBest,      ///< OpenGL through EGL where there is any.
    kSoftware,  ///< SDL's own renderer, which does not filter what is turned.
  };

  /// With `first`, the texts of that list are set before the device opens, as those of a window's first frame
  /// are.
  explicit Offscreen(const App& app, Device device = Device::kBest, const DrawList* first = nullptr);
  ~Offscreen();

  /// Draws every item of `list`.
  Bitmap Draw(const DrawList& list);
  /// Draws again only where `list` differs from the list last drawn, as a window does.
  Bitmap DrawChanges(const DrawList& list);
  /// From now on the device holds nothing of a frame once it has been read, as a window's back buffer holds
  /// nothing once it has been shown, so every frame must put all of the picture there. What is read after a
  /// list that draws nothing is the last frame, which the window goes on showing.
  void DrawLikeAWindow();
  /// From now on draws on the device itself, which keeps its picture, as a window whose back buffer is
  /// kept does.
  void DrawLikeAKeptWindow();

 private:
  struct Parts;
  /// What the device shows after `drew`.
  Bitmap Read(bool drew);

  std::unique_ptr<Parts> parts_;
};

}  // namespace engine
