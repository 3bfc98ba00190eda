// The named fill patterns of the house style: stripes, checks and scattered motifs (dots, hearts,
// stars) that garments, wallpapers and cloths wear. Each takes where it lies and how dense it
// is; the caller clips it to the shape it decorates. Coordinates are the current ones (y up).
#pragma once

#include <cairo.h>

#include "style.h"

namespace assetgen::pattern {

// A rectangle by its edges.
struct Area {
  double x0, y0, x1, y1;
};

// Bands `width` wide, one every `step`: horizontal ones stacked up from y0 while below y1, or
// vertical ones side by side from x0 while left of x1; each runs the whole area the other way.
enum class Bands { Horizontal, Vertical };
inline void stripes(cairo_t* cr, Area a, Bands dir, double step, double width, Rgb c,
                    double alpha = 1.0) {
  if (dir == Bands::Horizontal) {
    for (double y = a.y0; y < a.y1; y += step) {
      cairo_rectangle(cr, a.x0, y, a.x1 - a.x0, width);
      setColor(cr, c, alpha);
      cairo_fill(cr);
    }
  } else {
    for (double x = a.x0; x < a.x1; x += step) {
      cairo_rectangle(cr, x, a.y0, width, a.y1 - a.y0);
      setColor(cr, c, alpha);
      cairo_fill(cr);
    }
  }
}

// Checks: vertical bands, then horizontal ones over them, so the crossings show darker.
inline void checks(cairo_t* cr, Area a, double step, double width, Rgb c, double alpha) {
  stripes(cr, a, Bands::Vertical, step, width, c, alpha);
  stripes(cr, a, Bands::Horizontal, step, width, c, alpha);
}

enum class Motif { Dot, Heart, Star };

// Where the motifs of a scatter sit: row r (0..rows-1), column i (first..last) at
// (x0 + i * dx + (r % 2) * rowShift, y0 + r * dy + (i % 2) * columnShift), so odd rows or odd
// columns can sit half a step over.
struct Grid {
  double x0, y0, dx, dy;
  int rows, first, last;
  double rowShift = 0, columnShift = 0;
};

// A motif of `size` (a dot's radius, a heart's half width, a star's outer radius with inner
// radius `inner`, turned `turnPerColumn` radians more in each column) at every place of the grid.
inline void scatter(cairo_t* cr, const Grid& g, Motif m, double size, Rgb c, double alpha = 1.0,
                    double inner = 0, double turnPerColumn = 0) {
  for (int r = 0; r < g.rows; ++r)
    for (int i = g.first; i <= g.last; ++i) {
      const double x = g.x0 + i * g.dx + (r % 2) * g.rowShift;
      const double y = g.y0 + r * g.dy + (i % 2) * g.columnShift;
      switch (m) {
        case Motif::Dot:
          cairo_arc(cr, x, y, size, 0, 2 * 3.14159265358979323846);
          break;
        case Motif::Heart:
          heartPath(cr, x, y, size);
          break;
        case Motif::Star:
          starPath(cr, x, y, size, inner, turnPerColumn * i);
          break;
      }
      setColor(cr, c, alpha);
      cairo_fill(cr);
    }
}

}  // namespace assetgen::pattern
