// The girl as the makeup screen shows her, a big portrait: her neck, shoulders and top under the
// face, in look space (the head at scale 1).
#include "girl.h"
#include "look.h"
#include "patterns.h"

namespace assetgen::girl {

namespace pal = palette;

// Neck, shoulders and chest in a lilac top with puffed shoulders, and the face.
void bust(cairo_t* cr, Head head) {
  const double x = head.x, y = head.y;
  // Neck.
  cairo_move_to(cr, x - kNeckHalf, y - 150);
  cairo_line_to(cr, x - kNeckHalf, y - 250);
  cairo_curve_to(cr, x - 30, y - 290, x + 30, y - 290, x + kNeckHalf, y - 250);
  cairo_line_to(cr, x + kNeckHalf, y - 150);
  cairo_close_path(cr);
  fillSoft(cr, pal::skinShade, pal::skin, y - 290, y - 150);
  // Shoulders and chest.
  const double sy = y - 262;
  cairo_move_to(cr, x - 250, -40);
  cairo_curve_to(cr, x - 254, sy - 60, x - 200, sy - 6, x - 70, sy);
  cairo_line_to(cr, x + 70, sy);
  cairo_curve_to(cr, x + 200, sy - 6, x + 254, sy - 60, x + 250, -40);
  cairo_close_path(cr);
  fillSoft(cr, pal::skin, pal::skinShade, -40, sy);
  // A lilac top with a wide scoop neck and puffed shoulders.
  const Rgb top = pal::lilac;
  cairo_move_to(cr, x - 262, -40);
  cairo_curve_to(cr, x - 266, sy - 70, x - 220, sy - 14, x - 150, sy - 12);
  cairo_curve_to(cr, x - 120, sy - 110, x + 120, sy - 110, x + 150, sy - 12);
  cairo_curve_to(cr, x + 220, sy - 14, x + 266, sy - 70, x + 262, -40);
  cairo_close_path(cr);
  fillSoft(cr, top.lighter(0.25), top.darker(0.08), -40, sy);
  for (int side : {-1, 1}) {
    ellipsePath(cr, x + side * 196, sy - 52, 66, 52);
    fillSoft(cr, top.lighter(0.35), top, sy - 104, sy);
  }
  cairo_move_to(cr, x - 150, sy - 12);
  cairo_curve_to(cr, x - 120, sy - 110, x + 120, sy - 110, x + 150, sy - 12);
  setColor(cr, pal::white);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  pattern::scatter(cr, {x, sy - 150, 64, 0, 1, -3, 3, 0, -30}, pattern::Motif::Heart, 9, pal::white,
                   0.6);
  draw(cr, head, Part::Face);
}

}  // namespace assetgen::girl
