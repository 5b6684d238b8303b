#pragma once

#include <memory>

#include <cairo.h>

namespace bake {

struct CairoRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_t* pen) const { cairo_destroy(pen); }
};

using Surface = std::unique_ptr<cairo_surface_t, CairoRelease>;

/// A transparent cairo image and the context that draws on it.
struct Canvas {
  Canvas(int width, int height)
      : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
        pen(cairo_create(surface.get())) {}

  Surface surface;
  std::unique_ptr<cairo_t, CairoRelease> pen;
};

}  // namespace bake
