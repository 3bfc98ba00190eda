// The girl's portrait as the main menu, its picture of the two girls and the window icon show
// her: a bust in a y-up space around the middle of her face, one unit a point at scale 1. Her
// friend beside her in the menu is drawn the same way in her own colours.
#include <cmath>

#include "girl.h"
#include "look.h"

namespace assetgen::girl {
namespace {

using look::fillFlat;
using look::kPi;
namespace pal = palette;

// Hair behind the head: a ponytail to her left, or hair falling to the shoulders.
void backHair(cairo_t* cr, const PortraitLook& g) {
  if (g.ponytail) {
    cairo_move_to(cr, 60, 60);
    cairo_curve_to(cr, 150, 90, 160, -40, 110, -110);
    cairo_curve_to(cr, 120, -30, 90, 10, 50, 20);
    cairo_close_path(cr);
    fillSoft(cr, g.hair.lighter(0.2), g.hair.darker(0.1), -110, 90);
  } else {
    cairo_move_to(cr, -92, 10);
    cairo_curve_to(cr, -110, -80, -100, -140, -70, -160);
    cairo_line_to(cr, 70, -160);
    cairo_curve_to(cr, 100, -140, 110, -80, 92, 10);
    cairo_close_path(cr);
    fillSoft(cr, g.hair.lighter(0.1), g.hair.darker(0.1), -160, 10);
  }
}

// Shoulders in the top, with a row of white hearts.
void shoulders(cairo_t* cr, const PortraitLook& g) {
  cairo_move_to(cr, -128, -200);
  cairo_curve_to(cr, -130, -150, -90, -120, -30, -112);
  cairo_line_to(cr, 30, -112);
  cairo_curve_to(cr, 90, -120, 130, -150, 128, -200);
  cairo_curve_to(cr, 90, -236, -90, -236, -128, -200);
  cairo_close_path(cr);
  fillSoft(cr, g.top.lighter(0.25), g.top, -230, -112);
  for (int i = -2; i <= 2; ++i) {
    heartPath(cr, i * 38, -175 - std::abs(i) * 6, 8);
    setColor(cr, pal::white, 0.6);
    cairo_fill(cr);
  }
}

// The neck and the top's white collar line.
void neck(cairo_t* cr) {
  roundedRectPath(cr, -20, -125, 40, 60, 12);
  fillSoft(cr, pal::skinShade, pal::skin, -125, -65);
  cairo_move_to(cr, -36, -116);
  cairo_curve_to(cr, -20, -140, 20, -140, 36, -116);
  setColor(cr, pal::white, 0.7);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

// Ears and the face.
void head(cairo_t* cr) {
  for (int side : {-1, 1}) {
    ellipsePath(cr, side * 80, -5, 14, 18);
    fillSoft(cr, pal::skin, pal::skinShade, -23, 13);
  }
  ellipsePath(cr, 0, 0, 80, 84);
  fillSoft(cr, pal::skin, pal::skin.mix(pal::skinShade, 0.5), -84, 84);
}

// Bangs across the forehead.
void bangs(cairo_t* cr, const PortraitLook& g) {
  cairo_move_to(cr, -84, 10);
  cairo_curve_to(cr, -96, 80, -40, 104, 0, 100);
  cairo_curve_to(cr, 50, 104, 100, 70, 84, 10);
  cairo_curve_to(cr, 60, 50, 30, 44, 10, 60);
  cairo_curve_to(cr, -10, 40, -50, 44, -84, 10);
  cairo_close_path(cr);
  fillSoft(cr, g.hair.lighter(0.25), g.hair, 10, 104);
}

// Big brown eyes with two catch lights and a lash line.
void eyes(cairo_t* cr) {
  for (int side : {-1, 1}) {
    double ex = side * 32, ey = -6;
    ellipsePath(cr, ex, ey, 15, 19);
    fillSoft(cr, pal::white, hex(0xeef0ff), ey - 19, ey + 19, 3);
    ellipsePath(cr, ex, ey - 3, 11, 14);
    fillSoft(cr, hex(0x8a5a3c), hex(0x4a2a1c), ey - 17, ey + 11, 0);
    cairo_arc(cr, ex - 4, ey + 3, 4.5, 0, 2 * kPi);
    cairo_arc(cr, ex + 4, ey - 8, 2, 0, 2 * kPi);
    setColor(cr, pal::white);
    cairo_fill(cr);
    cairo_move_to(cr, ex - 17 * side * -1, ey + 10);
    cairo_line_to(cr, ex + side * 22, ey + 18);
    look::strokeOutline(cr, 4);
  }
}

// Blush, nose and smile.
void cheeks(cairo_t* cr) {
  for (int side : {-1, 1}) {
    ellipsePath(cr, side * 50, -34, 14, 8);
    setColor(cr, pal::rose, 0.35);
    cairo_fill(cr);
  }
  cairo_arc(cr, 0, -24, 3, 0, 2 * kPi);
  setColor(cr, pal::skinShade.darker(0.2));
  cairo_fill(cr);
  cairo_move_to(cr, -20, -42);
  cairo_curve_to(cr, -10, -60, 10, -60, 20, -42);
  cairo_close_path(cr);
  fillFlat(cr, pal::rose, 3);
}

// A bow on the ponytail, or a hairband with three stars.
void bowOrBand(cairo_t* cr, const PortraitLook& g) {
  if (g.ponytail) {
    for (int side : {-1, 1}) {
      cairo_move_to(cr, 62, 70);
      cairo_line_to(cr, 62 + side * 34, 70 + 20);
      cairo_line_to(cr, 62 + side * 30, 70 - 22);
      cairo_close_path(cr);
      fillSoft(cr, g.bow.lighter(0.3), g.bow, 48, 92, 3);
    }
    cairo_arc(cr, 62, 70, 10, 0, 2 * kPi);
    fillFlat(cr, g.bow.darker(0.1), 3);
  } else {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 8, 92, kPi * 0.22, kPi * 0.78);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 16);
    cairo_stroke_preserve(cr);
    setColor(cr, g.bow);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
      double a = kPi * (0.38 + 0.12 * i);
      starPath(cr, 92 * std::cos(a), 8 + 92 * std::sin(a), 10, 4.5);
      fillFlat(cr, pal::lemon, 2);
    }
  }
}

}  // namespace

void portrait(cairo_t* cr, double x, double y, double s, const PortraitLook& g) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  backHair(cr, g);
  shoulders(cr, g);
  neck(cr);
  head(cr);
  bangs(cr, g);
  eyes(cr);
  cheeks(cr);
  bowOrBand(cr, g);
  cairo_restore(cr);
}

}  // namespace assetgen::girl
