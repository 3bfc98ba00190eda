// The girl's face shared by the face spa and the makeover girl (see face.h).
#include "face.h"

#include <cmath>

#include "look.h"

namespace assetgen::face {
namespace {

using look::kPi;
namespace pal = palette;

double eyeX(Pen p, int side) {
  return p.x + (side ? kEyeDx : -kEyeDx);
}

}  // namespace

// Appends to the current path without clearing it, so a caller can combine the outline with other
// shapes, as a clip with a hole needs. It spans y - 208 at the chin to y + 182.
void outlinePath(cairo_t* cr, Pen p) {
  const double x = p.x, y = p.y;
  cairo_move_to(cr, x - 166, y + 14);
  cairo_curve_to(cr, x - 170, y - 96, x - 106, y - 206, x, y - 208);
  cairo_curve_to(cr, x + 106, y - 206, x + 170, y - 96, x + 166, y + 14);
  cairo_curve_to(cr, x + 168, y + 134, x + 92, y + 182, x, y + 182);
  cairo_curve_to(cr, x - 92, y + 182, x - 168, y + 134, x - 166, y + 14);
  cairo_close_path(cr);
}

void eyePath(cairo_t* cr, Pen p, int side, double grow) {
  ellipsePath(cr, eyeX(p, side), p.y, kEyeRx + grow, kEyeRy + grow);
}

// The small inner circle sits up and to the left of the outer one, which puts the highlight there.
// The fill keeps the path because the outline is stroked along it afterwards.
void fillSkin(cairo_t* cr, Pen p) {
  const Rgb hi = pal::skin.lighter(0.3);
  cairo_pattern_t* g = cairo_pattern_create_radial(p.x - 30, p.y + 4, 40, p.x, p.y - 26, 230);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 0.7, pal::skin.r, pal::skin.g, pal::skin.b);
  cairo_pattern_add_color_stop_rgb(g, 1, pal::skinShade.r, pal::skinShade.g, pal::skinShade.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  look::strokeOutline(cr, p.w(kOutline));
}

// Each ear is centred on the widest part of the face outline, so ears go down before the face,
// which then covers their inner halves.
void ears(cairo_t* cr, Pen p) {
  for (int side : {-1, 1}) {
    ellipsePath(cr, p.x + side * kEarX, p.y + kEarY, 22, 34);
    fillSoft(cr, pal::skin, pal::skinShade, p.y + kEarY - 34, p.y + kEarY + 34, p.w(kOutline));
    ellipsePath(cr, p.x + side * (kEarX + 2), p.y + kEarY - 2, 9, 18);
    setColor(cr, pal::skinShade, 0.8);
    cairo_fill(cr);
  }
}

void brows(cairo_t* cr, Pen p) {
  for (int side : {-1, 1}) {
    cairo_move_to(cr, p.x + side * 142, p.y + 33);
    cairo_curve_to(cr, p.x + side * 120, p.y + 50, p.x + side * 78, p.y + 50, p.x + side * 42,
                   p.y + 36);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, kBrow.darker(0.2));
    cairo_set_line_width(cr, p.w(11));
    // The path is kept and stroked again thinner, leaving a dark rim of (11 - 6) / 2 = 2.5 on both
    // sides.
    cairo_stroke_preserve(cr);
    setColor(cr, kBrow);
    cairo_set_line_width(cr, p.w(6));
    cairo_stroke(cr);
  }
}

void nose(cairo_t* cr, Pen p) {
  cairo_move_to(cr, p.x - 10, p.y - 66);
  cairo_curve_to(cr, p.x - 4, p.y - 74, p.x + 4, p.y - 74, p.x + 10, p.y - 66);
  setColor(cr, pal::skinShade.darker(0.25));
  cairo_set_line_width(cr, p.w(4));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// CLEAR erases whatever the target already holds inside the holes, not just the skin. Anything
// meant to show there has to be drawn later or live on another layer.
void cutEyeHoles(cairo_t* cr, Pen p) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  eyePath(cr, p, 0);
  eyePath(cr, p, 1);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Growing the whites by 5 tucks their edge under the skin, so no gap shows around the hole.
void whites(cairo_t* cr, Pen p) {
  for (int side : {0, 1}) {
    eyePath(cr, p, side, 5);
    fillSoft(cr, hex(0xe3e8f7), pal::white, p.y - kEyeRy, p.y + kEyeRy, 0);
  }
}

void eyeLine(cairo_t* cr, Pen p, bool cornerLashes) {
  for (int side : {0, 1}) {
    const double x = eyeX(p, side), outer = side ? 1 : -1;
    // Upper lid along the top of the eye hole.
    cairo_new_path(cr);
    // The arc is built on a unit circle in a stretched space, and the scale is undone before
    // stroking; otherwise the line would be thicker sideways than upwards.
    cairo_save(cr);
    cairo_translate(cr, x, p.y);
    cairo_scale(cr, kEyeRx + 1, kEyeRy + 1);
    cairo_arc(cr, 0, 0, 1, kPi * 0.03, kPi * 0.97);
    cairo_restore(cr);
    setColor(cr, pal::outline.darker(0.3));
    cairo_set_line_width(cr, p.w(7));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    if (cornerLashes) {
      for (int l = 0; l < 3; ++l) {
        // For the right eye the angles are 0.28, 0.15 and 0.02 pi, walking down to the outer
        // corner; `outer` mirrors them to 0.72, 0.85 and 0.98 pi on the left.
        double a = kPi * (0.5 - outer * (0.22 + 0.13 * l));
        double bx = x + (kEyeRx + 1) * std::cos(a), by = p.y + (kEyeRy + 1) * std::sin(a);
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + outer * (9 + 3 * l), by + 10 - 2 * l);
        cairo_set_line_width(cr, p.w(4));
        cairo_stroke(cr);
      }
    }
    // Lower lid, faint.
    cairo_save(cr);
    cairo_translate(cr, x, p.y);
    cairo_scale(cr, kEyeRx, kEyeRy);
    cairo_arc(cr, 0, 0, 1, kPi * 1.15, kPi * 1.85);
    cairo_restore(cr);
    setColor(cr, pal::outline, 0.55);
    cairo_set_line_width(cr, p.w(3));
    cairo_stroke(cr);
  }
}

}  // namespace assetgen::face
