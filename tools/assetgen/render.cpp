/*
 * Draws catalogue entries with cairo and turns them into engine images or one PNG of a whole
 * screen. Both paths start at renderArtSurface, which gives an entry its own surface. renderArt
 * copies those pixels into an image and composeScreen paints them over a checkerboard; both
 * destroy the surface afterwards.
 */
#include "render.h"

#include <cstdio>
#include <cstring>

namespace assetgen {

cairo_surface_t* renderArtSurface(const Art& art) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, art.width, art.height);
  cairo_t* cr = cairo_create(s);
  // Design space is y up; the surface is y down with its top-left corner at the frame's top left.
  cairo_matrix_t m;
  // For a 100 x 50 entry at (200, 300) the offsets are -150 and 325, so design point (150, 325)
  // maps to pixel (0, 0) and y = 275 to the bottom edge, 50.
  cairo_matrix_init(&m, 1, 0, 0, -1, -(art.cx - art.width / 2.0), art.cy + art.height / 2.0);
  cairo_set_matrix(cr, &m);
  if (art.draw) art.draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return s;
}

eng::Image imageFromSurface(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  eng::Image img(w, h);
  for (int y = 0; y < h; ++y) {
    const unsigned char* src = data + static_cast<std::size_t>(y) * stride;
    uint32_t* dst = img.row(y);
    for (int x = 0; x < w; ++x) {
      uint32_t p;
      std::memcpy(&p, src + 4 * x, 4);  // 0xAARRGGBB as a native word
      // The colour channels are passed on still multiplied by alpha.
      dst[x] = eng::Image::pack((p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff, p >> 24);
    }
  }
  return img;
}

eng::Image renderArt(const Art& art) {
  cairo_surface_t* s = renderArtSurface(art);
  eng::Image img = imageFromSurface(s);
  cairo_surface_destroy(s);
  return img;
}

void paintChecker(cairo_t* cr, double x, double y, double w, double h, double cell, bool dark) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  const double light = dark ? 0.62 : 1.0, shade = dark ? 0.52 : 0.86;
  cairo_set_source_rgb(cr, light, light, light + 0.02);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, shade, shade, shade + 0.02);
  // Odd rows start one cell in, which staggers the squares; cells overhanging the right or bottom
  // edge are cut by the clip.
  for (int row = 0; row * cell < h; ++row)
    for (int col = row % 2; col * cell < w; col += 2)
      cairo_rectangle(cr, x + col * cell, y + row * cell, cell, cell);
  cairo_fill(cr);
  cairo_restore(cr);
}

int composeScreen(const Catalogue& cat, const std::string& screen, const std::string& pngPath) {
  cairo_surface_t* out =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kDesignWidth, kDesignHeight);
  cairo_t* cr = cairo_create(out);
  paintChecker(cr, 0, 0, kDesignWidth, kDesignHeight, 16);
  int drawn = 0;
  for (const Art& art : cat.art) {
    if (art.screens.find(screen) == std::string::npos) continue;
    if (art.width <= 0 || art.height <= 0) continue;
    cairo_surface_t* s = renderArtSurface(art);
    // The surface is already upright, so only its top edge is flipped: cy 300 and height 50 give y
    // = 1024 - 325 = 699.
    cairo_set_source_surface(cr, s, art.cx - art.width / 2.0,
                             kDesignHeight - (art.cy + art.height / 2.0));
    cairo_paint(cr);
    cairo_surface_destroy(s);
    ++drawn;
  }
  cairo_destroy(cr);
  cairo_status_t st = cairo_surface_write_to_png(out, pngPath.c_str());
  cairo_surface_destroy(out);
  // A failed write gives -1, distinct from 0, where no entry matched and the PNG holds just the
  // checkerboard.
  if (st != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "assetgen: cannot write %s: %s\n", pngPath.c_str(),
                 cairo_status_to_string(st));
    return -1;
  }
  return drawn;
}

}  // namespace assetgen
