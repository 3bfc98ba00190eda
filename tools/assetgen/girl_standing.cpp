// The girl standing on the dress-up's stage (and, the same frames, in the photo): her body in
// look space of the dress-up's 0.9 squeezed layer, which the dresses, socks and shoes fit.
#include "girl.h"
#include "look.h"

namespace assetgen::girl::standing {

namespace pal = palette;

void widen(cairo_t* cr) {
  cairo_translate(cr, kC, 0);
  cairo_scale(cr, kWide, 1);
  cairo_translate(cr, -kC, 0);
}

double legX(int side, double y) {
  const double t = (y - kAnkleY) / (kHipY - kAnkleY);
  return kAnkle[side] + (kHip[side] - kAnkle[side]) * t;
}

void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgb c, double bend) {
  auto path = [&] {
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + bend, (2 * y0 + y1) / 3, x1 + bend, (y0 + 2 * y1) / 3, x1, y1);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  path();
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, w + 5);
  cairo_stroke(cr);
  path();
  setColor(cr, c);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

void footPath(cairo_t* cr, int side, double grow) {
  const double dir = side ? 1 : -1;
  ellipsePath(cr, kAnkle[side] + dir * 6, kSoleY + 14, 23 + grow, 13 + grow);
}

// Legs and bare feet, arms, torso in a white slip, and the face with the eye holes open.
void body(cairo_t* cr, Head head) {
  // Legs and bare feet.
  for (int side : {0, 1}) {
    limb(cr, kHip[side], kHipY + 10, kAnkle[side], kAnkleY, kLegW, pal::skin);
    footPath(cr, side);
    fillSoft(cr, pal::skin, pal::skinShade, kSoleY, kSoleY + 28, 3);
  }
  // Arms hanging a little out from the body, hands at the hips.
  cairo_save(cr);
  widen(cr);
  for (int side : {-1, 1}) {
    limb(cr, kC + side * 44, kShoulderY - 10, kC + side * 84, 500, 21, pal::skin, side * 20);
    ellipsePath(cr, kC + side * 88, 488, 13, 15);
    fillSoft(cr, pal::skin, pal::skinShade, 473, 503, 3);
  }
  // Neck and torso in a white slip.
  roundedRectPath(cr, kC - 18, kShoulderY - 20, 36, 70, 14);
  fillSoft(cr, pal::skin, pal::skinShade, kShoulderY - 20, kShoulderY + 50, 3);
  cairo_move_to(cr, kC - 48, kShoulderY);
  cairo_curve_to(cr, kC - 20, kShoulderY + 8, kC + 20, kShoulderY + 8, kC + 48, kShoulderY);
  cairo_curve_to(cr, kC + 50, 660, kC + 32, 630, kC + 34, kWaistY);
  cairo_curve_to(cr, kC + 40, 560, kC + 46, 520, kC + 44, kHipY - 10);
  cairo_line_to(cr, kC - 44, kHipY - 10);
  cairo_curve_to(cr, kC - 46, 520, kC - 40, 560, kC - 34, kWaistY);
  cairo_curve_to(cr, kC - 32, 630, kC - 50, 660, kC - 48, kShoulderY);
  cairo_close_path(cr);
  fillSoft(cr, pal::skin, pal::skinShade, kHipY, kShoulderY, 3);
  roundedRectPath(cr, kC - 38, kHipY - 14, 76, 190, 14);
  fillSoft(cr, pal::white, hex(0xeae6f4), kHipY - 14, kHipY + 176, 3);
  cairo_restore(cr);
  // Face, with the eye holes open.
  draw(cr, head, Part::Face);
}

}  // namespace assetgen::girl::standing
