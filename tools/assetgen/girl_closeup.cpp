// The girl close up as the face spa shows her, wrapped in a towel: her shoulders in the spa robe,
// the face, the eyeballs behind the eye holes and the closed eyes of a blink (see girl.h).
#include "face.h"
#include "girl.h"
#include "look.h"

namespace assetgen::girl::closeup {

using look::fillFlat;
using look::kPi;
namespace pal = palette;

void facePath(cairo_t* cr, double inset) {
  cairo_save(cr);
  cairo_translate(cr, kCx, 610);
  double k = 1 - inset;
  cairo_scale(cr, k, k);
  cairo_translate(cr, -kCx, -610);
  face::outlinePath(cr, kFace);
  cairo_restore(cr);
}

void drawBody(cairo_t* cr) {
  // Spa robe over the shoulders, with a pink collar.
  cairo_move_to(cr, 100, 120);
  cairo_curve_to(cr, 104, 300, 170, 372, 300, 392);
  cairo_line_to(cr, 476, 392);
  cairo_curve_to(cr, 606, 372, 672, 300, 676, 120);
  cairo_close_path(cr);
  fillSoft(cr, pal::white, hex(0xe9eefa), 120, 392);
  // Neck and the V of the robe.
  cairo_move_to(cr, 342, 470);
  cairo_line_to(cr, 338, 384);
  cairo_curve_to(cr, 360, 330, 416, 330, 438, 384);
  cairo_line_to(cr, 434, 470);
  cairo_close_path(cr);
  fillSoft(cr, pal::skin, pal::skinShade, 340, 470);
  cairo_move_to(cr, 300, 392);
  cairo_curve_to(cr, 330, 330, 360, 300, kCx, 262);
  cairo_curve_to(cr, 416, 300, 446, 330, 476, 392);
  cairo_curve_to(cr, 450, 372, 430, 360, kCx, 300);
  cairo_curve_to(cr, 346, 360, 326, 372, 300, 392);
  cairo_close_path(cr);
  fillSoft(cr, kTowel.lighter(0.2), kTowel, 262, 392);
  for (int i = 0; i < 6; ++i) {
    heartPath(cr, 170 + i * 90 + (i > 2 ? 30 : -30), 190 + (i % 2) * 60, 9);
    setColor(cr, kTowel, 0.7);
    cairo_fill(cr);
  }
  face::ears(cr, kFace);
  facePath(cr);
  face::fillSkin(cr, kFace);
  // Blush, nose and smile.
  for (int side : {0, 1}) look::glow(cr, kEyeX[side] + (side ? 6 : -6), 560, 42, pal::rose, 0.35);
  face::nose(cr, kFace);
  cairo_move_to(cr, kCx - 34, kMouthY + 8);
  cairo_curve_to(cr, kCx - 16, kMouthY - 16, kCx + 16, kMouthY - 16, kCx + 34, kMouthY + 8);
  cairo_curve_to(cr, kCx + 14, kMouthY + 2, kCx - 14, kMouthY + 2, kCx - 34, kMouthY + 8);
  cairo_close_path(cr);
  fillFlat(cr, pal::rose, 3.5);
  face::cutEyeHoles(cr, kFace);
}

void drawEyeballs(cairo_t* cr) {
  for (int side : {0, 1}) {
    double x = kEyeX[side] + (side ? -3 : 3), y = kEyeY - 1;
    cairo_arc(cr, x, y, 25, 0, 2 * kPi);
    fillSoft(cr, kIris.lighter(0.3), kIris.darker(0.2), y - 25, y + 25, 3);
    cairo_arc(cr, x, y, 12, 0, 2 * kPi);
    setColor(cr, hex(0x2a1a2e));
    cairo_fill(cr);
    catchLights(cr, x, y);
  }
}

void drawEyesClosed(cairo_t* cr) {
  for (int side : {0, 1}) {
    const double x = kEyeX[side], outer = side ? 1 : -1;
    face::eyePath(cr, kFace, side, 4);
    fillSoft(cr, pal::skin.mix(pal::skinShade, 0.45), pal::skin, kEyeY - kEyeRy, kEyeY + kEyeRy, 0);
    // The closed lid: a soft smile-shaped curve with lashes hanging down.
    cairo_move_to(cr, x - kEyeRx, kEyeY + 2);
    cairo_curve_to(cr, x - 16, kEyeY - 18, x + 16, kEyeY - 18, x + kEyeRx, kEyeY + 2);
    setColor(cr, pal::outline.darker(0.3));
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    for (int l = 0; l < 3; ++l) {
      double t = 0.55 + 0.17 * l, bx = x + outer * (t * kEyeRx * 0.95), by = kEyeY - 12 + 12 * t;
      cairo_move_to(cr, bx, by);
      cairo_line_to(cr, bx + outer * 6, by - 10);
      cairo_set_line_width(cr, 3.5);
      cairo_stroke(cr);
    }
  }
}

}  // namespace assetgen::girl::closeup
