/*
 * Lays out an atlas's frames in a six-column grid and writes the result as one PNG. The frame
 * count fixes the number of rows and with it the canvas height; then each frame is scaled to its
 * cell, put back at its place inside the untrimmed frame over a checkerboard, outlined and
 * captioned. A frame's pixels pass through a temporary cairo surface that lives for one turn of
 * the loop. Failure is reported at the end, from the status of the PNG write.
 */
#include "contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

#include "render.h"

namespace assetgen {

namespace {

constexpr int kCell = 200;  // cell width and picture box height
constexpr int kBox = 180;   // largest picture side inside a cell
constexpr int kLabel = 36;  // room for the two text lines under a picture
constexpr int kColumns = 6;
constexpr int kTitle = 40;

// The caller owns the returned surface. cairo reads ARGB32 as premultiplied, and the channels are
// copied unscaled, so the image has to hold premultiplied colour.
cairo_surface_t* surfaceFromImage(const eng::Image& img) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.width, img.height);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < img.height; ++y) {
    const uint32_t* src = img.row(y);
    for (int x = 0; x < img.width; ++x) {
      uint32_t p = src[x];
      uint32_t argb = (uint32_t(eng::Image::alpha(p)) << 24) |
                      (uint32_t(eng::Image::red(p)) << 16) | (uint32_t(eng::Image::green(p)) << 8) |
                      eng::Image::blue(p);
      // Rows are addressed by the surface's stride, which may be larger than 4 * width.
      std::memcpy(data + static_cast<std::size_t>(y) * stride + 4 * x, &argb, 4);
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}

void label(cairo_t* cr, double x, double y, double size, const std::string& text) {
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

}  // namespace

bool writeContactSheet(const Atlas& atlas, const std::string& title, const std::string& pngPath,
                       std::string& error) {
  const int count = static_cast<int>(atlas.frames.size());
  // Rounds up: 13 frames give (13 + 5) / 6 = 3 rows and a height of 40 + 3 * 236 = 748. An empty
  // atlas still gets one row.
  const int rows = std::max(1, (count + kColumns - 1) / kColumns);
  const int width = kColumns * kCell;
  const int height = kTitle + rows * (kCell + kLabel);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(out);
  cairo_set_source_rgb(cr, 0.97, 0.95, 0.97);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_source_rgb(cr, 0.25, 0.12, 0.22);
  label(cr, 10, 27, 18,
        title + "  (" + std::to_string(count) + " frames, " + std::to_string(atlas.width) + "x" +
            std::to_string(atlas.height) + ")");
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

  for (int i = 0; i < count; ++i) {
    const Placed& p = atlas.frames[static_cast<std::size_t>(i)];
    const Trimmed& t = p.frame;
    const double cellX = (i % kColumns) * kCell, cellY = kTitle + (i / kColumns) * (kCell + kLabel);
    // Shrinks but never enlarges: a 768 x 1024 frame gets 180 / 1024, about 0.176, and is drawn
    // 135 x 180.
    const double scale = std::min(1.0, double(kBox) / std::max(t.sourceWidth, t.sourceHeight));
    const double w = t.sourceWidth * scale, h = t.sourceHeight * scale;
    const double x = cellX + (kCell - w) / 2, y = cellY + (kCell - h) / 2;
    paintChecker(cr, x, y, w, h, 8, true);
    cairo_surface_t* s = surfaceFromImage(t.pixels);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // The offset is in untrimmed pixels, so margins removed by trimming show as bare checkerboard.
    cairo_set_source_surface(cr, s, t.sourceRect.x, t.sourceRect.y);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
    cairo_set_source_rgb(cr, 0.75, 0.6, 0.72);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x - 0.5, y - 0.5, w + 1, h + 1);
    cairo_stroke(cr);

    cairo_save(cr);
    // A long name is cut at the cell's edge. The restore below lifts the clip; left in place, it
    // would intersect with the next cell's and hide it.
    cairo_rectangle(cr, cellX + 2, cellY + kCell, kCell - 4, kLabel);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.2, 0.1, 0.18);
    label(cr, cellX + 4, cellY + kCell + 12, 11, p.name);
    cairo_set_source_rgb(cr, 0.45, 0.38, 0.44);
    label(cr, cellX + 4, cellY + kCell + 27, 10,
          std::to_string(t.sourceWidth) + "x" + std::to_string(t.sourceHeight) + "  trimmed " +
              std::to_string(t.sourceRect.w) + "x" + std::to_string(t.sourceRect.h));
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_status_t st = cairo_surface_write_to_png(out, pngPath.c_str());
  cairo_surface_destroy(out);
  // Both cairo objects are released by now, so either return leaves nothing behind.
  if (st != CAIRO_STATUS_SUCCESS) {
    error = "cannot write " + pngPath + ": " + cairo_status_to_string(st);
    return false;
  }
  return true;
}

}  // namespace assetgen
