/*
 * Draws a family's baked pictures on one sheet, each with its path beneath. Cells are chosen and
 * laid out first, because the canvas needs the height that the layout returns. The PNGs are read
 * back from the output folder, so they must have been baked before.
 */
#include "bake/picture/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bake/picture/canvas.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr double kSheetWidth = 1600;
constexpr double kLargestSide = 370;
constexpr double kNarrowestCell = 120;
constexpr double kGap = 20;
constexpr double kLabelSize = 15;
constexpr double kLabelHeight = 22;
// Applies to each member, so a long clip is represented by a few of its frames.
constexpr std::size_t kFramesShown = 5;

// Points into the family, which must outlive it. `size` is that of the picture as drawn, and the
// cell may be wider.
struct Cell {
  const Drawing* drawing;
  Size size;
  double x = 0;
  double y = 0;

  // A narrow picture still gets room for a readable label.
  double Width() const { return std::max(size.width, kNarrowestCell); }
  // The label's baseline is at this height.
  double Bottom() const { return y + size.height + kLabelHeight; }
};

std::vector<Cell> ChooseCells(const Family& family) {
  std::vector<Cell> cells;
  for (const Member& member : family.members) {
    // Shrinks the longer side to the limit but never enlarges: 740 x 200 gives 0.5, and so 370 x
    // 100.
    const double fit = std::min(1.0, kLargestSide / std::max(member.size.width, member.size.height));
    const std::size_t shown = std::min(member.drawings.size(), kFramesShown);
    for (std::size_t i = 0; i < shown; ++i) {
      // Spreads the choice over the clip: with 5 of 12 frames shown, i * 12 / 5 picks 0, 2, 4, 7
      // and 9.
      cells.push_back({&member.drawings[i * member.drawings.size() / shown],
                       {member.size.width * fit, member.size.height * fit}});
    }
  }
  return cells;
}

/// Sets the cells out in rows and returns the height that they take.
double LayOut(std::vector<Cell>& cells) {
  // `height` is the lower edge of everything placed so far plus a gap, and so also where the next
  // row starts.
  double x = kGap, y = kGap, height = kGap;
  for (Cell& cell : cells) {
    // Cells 370 wide stand at x = 20, 410, 800 and 1190; the fifth would start at 1580 and cross
    // the margin, so it opens a new row.
    if (x + cell.Width() + kGap > kSheetWidth) x = kGap, y = height;
    cell.x = x;
    cell.y = y;
    // Rounding up keeps the cells on whole pixels.
    x += std::ceil(cell.Width()) + kGap;
    height = std::max(height, std::ceil(cell.Bottom()) + kGap);
  }
  return height;
}

void DrawPicture(cairo_t* pen, const Cell& cell, const fs::path& file) {
  const Surface picture(cairo_image_surface_create_from_png(file.c_str()));
  // On failure cairo returns a surface in an error state, not null, and its status is then
  // nonzero.
  if (cairo_surface_status(picture.get())) throw std::runtime_error("cannot read " + file.string());
  cairo_save(pen);
  // Centred in the cell, on a whole pixel to stay sharp.
  cairo_translate(pen, std::round(cell.x + (cell.Width() - cell.size.width) / 2), cell.y);
  // A faint backing shows where the picture ends.
  cairo_set_source_rgba(pen, 1, 1, 1, 0.05);
  cairo_rectangle(pen, 0, 0, cell.size.width, cell.size.height);
  cairo_fill(pen);
  // Set after the backing is drawn, since from here on one unit is a pixel of the PNG, not of the
  // sheet.
  cairo_scale(pen, cell.size.width / cairo_image_surface_get_width(picture.get()),
              cell.size.height / cairo_image_surface_get_height(picture.get()));
  cairo_set_source_surface(pen, picture.get(), 0, 0);
  cairo_paint(pen);
  cairo_restore(pen);
}

void DrawLabel(cairo_t* pen, const Cell& cell) {
  const char* label = cell.drawing->path.c_str();
  cairo_text_extents_t extents;
  cairo_set_font_size(pen, kLabelSize);
  cairo_text_extents(pen, label, &extents);
  // A label may run half a gap beyond its cell before it is shrunk: one 260 wide in a cell of 120
  // gets 130 / 260 = 0.5.
  const double fit = std::min(1.0, (cell.Width() + kGap / 2) / extents.width);
  cairo_set_font_size(pen, kLabelSize * fit);
  cairo_move_to(pen, cell.x + (cell.Width() - extents.width * fit) / 2, cell.Bottom());
  cairo_set_source_rgb(pen, 1, 0.95, 0.85);
  cairo_show_text(pen, label);
}

}  // namespace

void DrawContactSheet(const Family& family, const fs::path& baked, const fs::path& sheet) {
  std::vector<Cell> cells = ChooseCells(family);
  const Canvas canvas(static_cast<int>(kSheetWidth), static_cast<int>(LayOut(cells)));
  cairo_t* pen = canvas.pen.get();
  cairo_set_source_rgb(pen, 0.05, 0.31, 0.41);
  cairo_paint(pen);
  cairo_select_font_face(pen, "Lato", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  for (const Cell& cell : cells) {
    DrawPicture(pen, cell, baked / cell.drawing->File());
    DrawLabel(pen, cell);
  }
  fs::create_directories(sheet.parent_path());
  if (cairo_surface_write_to_png(canvas.surface.get(), sheet.c_str())) {
    throw std::runtime_error("cannot write " + sheet.string());
  }
}

}  // namespace bake
