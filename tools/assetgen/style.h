// The house style of Quillmere's art: one warm pastel palette and a few drawing primitives that
// every art file uses, so that all screens look like one game. Coordinates are whatever the
// current cairo transform says (design space in Art::draw, y up).
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>

namespace assetgen {

struct Rgb {
  double r, g, b;
  constexpr Rgb mix(Rgb o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
  }
  constexpr Rgb lighter(double t = 0.35) const { return mix({1, 1, 1}, t); }
  constexpr Rgb darker(double t = 0.35) const { return mix({0.18, 0.08, 0.16}, t); }
};

constexpr Rgb hex(uint32_t v) {
  return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

namespace palette {
inline constexpr Rgb outline = hex(0x6b3a5b);  // the one outline colour (a soft plum)
inline constexpr Rgb pink = hex(0xff9ec7);
inline constexpr Rgb rose = hex(0xf7689e);
inline constexpr Rgb peach = hex(0xffc9a3);
inline constexpr Rgb skin = hex(0xffdcc4);
inline constexpr Rgb skinShade = hex(0xf4b99b);
inline constexpr Rgb cream = hex(0xfff4e0);
inline constexpr Rgb lemon = hex(0xffe58a);
inline constexpr Rgb mint = hex(0xa8e6cf);
inline constexpr Rgb green = hex(0x7fd49a);
inline constexpr Rgb sky = hex(0x9fd8ff);
inline constexpr Rgb blue = hex(0x6fb6f2);
inline constexpr Rgb lilac = hex(0xc9a7f5);
inline constexpr Rgb purple = hex(0x9b6fe0);
inline constexpr Rgb coral = hex(0xff8a80);
inline constexpr Rgb white = hex(0xffffff);
inline constexpr Rgb brown = hex(0x9c6b4e);
inline constexpr Rgb hair = hex(0x8a4b2f);
}  // namespace palette

// Stroke width of every outline, in points.
inline constexpr double kOutline = 4.0;

inline void setColor(cairo_t* cr, Rgb c, double a = 1.0) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

inline void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  const double pi = 3.14159265358979323846;
  if (r * 2 > w) r = w / 2;
  if (r * 2 > h) r = h / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
  cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

inline void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * 3.14159265358979323846);
  cairo_restore(cr);
}

// Strokes the current path with the outline colour at `width`, round joins and caps.
inline void strokeOutline(cairo_t* cr, double width = kOutline) {
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Fills the current path with a radial gradient (inner colour at the centre) and outlines it.
inline void fillRadial(cairo_t* cr, Rgb inner, Rgb outer, double cx, double cy, double r,
                       double outline = kOutline) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, inner.r, inner.g, inner.b);
  cairo_pattern_add_color_stop_rgb(p, 1, outer.r, outer.g, outer.b);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  if (outline > 0) {
    cairo_fill_preserve(cr);
    strokeOutline(cr, outline);
  } else {
    cairo_fill(cr);
  }
}

// A soft round shadow or glow: colour fading to nothing at the rim.
inline void softBlob(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double a) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, a);
  cairo_pattern_add_color_stop_rgba(p, 0.6, c.r, c.g, c.b, a * 0.6);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * 3.14159265358979323846);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A flat white shine streak.
inline void shineStreak(cairo_t* cr, double cx, double cy, double rx, double ry, double a = 0.7) {
  ellipsePath(cr, cx, cy, rx, ry);
  setColor(cr, palette::white, a);
  cairo_fill(cr);
}

// A straight round-capped line.
inline void strokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double w) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  setColor(cr, c);
  cairo_set_line_width(cr, w);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Fills the current path with a soft vertical gradient from `top` (at y1) to `bottom` (at y0),
// then strokes it with the house outline. Keeps nothing of the path.
inline void fillSoft(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1,
                     double outline = kOutline) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y1, 0, y0);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  if (outline > 0) {
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  } else {
    cairo_new_path(cr);
  }
}

// A five-pointed star path centred on (cx, cy).
inline void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner,
                     double turn = 0) {
  const double pi = 3.14159265358979323846;
  for (int i = 0; i < 10; ++i) {
    double a = turn + pi / 2 + i * pi / 5;
    double r = (i % 2 == 0) ? rOuter : rInner;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// A tiny fixed-seed generator, so that speckles, loops and stars come out the same on every
// build: next() gives the next number in [0, 1).
struct Lcg {
  uint32_t s;
  double next() {
    s = s * 1664525u + 1013904223u;
    return (s >> 8) / 16777216.0;
  }
};

// A heart path centred on (cx, cy), point down (in a y-up space), `s` = half width.
inline void heartPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx, cy - s);
  cairo_curve_to(cr, cx - s * 1.6, cy + s * 0.1, cx - s * 0.6, cy + s * 1.2, cx, cy + s * 0.45);
  cairo_curve_to(cr, cx + s * 0.6, cy + s * 1.2, cx + s * 1.6, cy + s * 0.1, cx, cy - s);
  cairo_close_path(cr);
}

}  // namespace assetgen
