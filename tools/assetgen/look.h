// Drawing for squeezed screens. Every screen layer of the game is squeezed to 0.85 of its height
// about y = 512, and the backgrounds inside it are stretched 1.35 (so they show at 1.1475). A
// frame's pixels are in the layer's unscaled space, but the player sees them squeezed; the art
// files therefore draw in "look space" (what the player sees, y up, same x) and let a transform
// stretch the drawing back into layer space. A circle drawn in look space shows as a circle.
#pragma once

#include <cairo.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "catalogue.h"
#include "common/layout.h"
#include "style.h"

namespace assetgen::look {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kSqueeze = layout::kSqueeze;  // the screen layer's vertical scale
// A background stretched inside it, as the menus and the face spa stretch theirs.
inline constexpr double kBackground = layout::kBackgroundStretch * layout::kSqueeze;

// A coordinate of a screen's layout header as it is written there, to the hundredth of a point:
// the screen holds it as a float, the art draws at the decimal itself.
constexpr double written(float v) {
  const double hundredths = static_cast<double>(v) * 100;
  return static_cast<double>(static_cast<long long>(hundredths + (v < 0 ? -0.5 : 0.5))) / 100;
}

// Where a layer-space height shows on screen, and back.
constexpr double y(double layerY) {
  return 512 + (layerY - 512) * kSqueeze;
}
constexpr double layerY(double lookY) {
  return 512 + (lookY - 512) / kSqueeze;
}

// Switches the context from layer space to look space (until the matching cairo_restore).
inline void begin(cairo_t* cr, double squeeze = kSqueeze) {
  cairo_save(cr);
  cairo_translate(cr, 0, 512);
  cairo_scale(cr, 1, 1 / squeeze);
  cairo_translate(cr, 0, -512);
}

// Additionally undoes a sprite's own scale s about its look-space position (x, y), for sprites
// the game shows at a scale other than 1.
inline void unscale(cairo_t* cr, double x, double y, double sx, double sy) {
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1 / sx, 1 / sy);
  cairo_translate(cr, -x, -y);
}

// An atlas frame whose drawing is made in look space: `lookW` x `lookH` is the size the player
// sees (at the sprite's scale `scale`), the frame is `lookW / scale` x `lookH / (0.85 * scale)`
// pixels, centred on the layer-space point (cx, cy). `draw` receives the look-space centre.
inline Art frame(std::string name, double lookW, double lookH, double cx, double cy,
                 std::string screens, std::string note,
                 std::function<void(cairo_t*, double, double)> draw, double scale = 1.0) {
  Art a;
  a.name = std::move(name);
  a.width = static_cast<int>(std::ceil(lookW / scale));
  a.height = static_cast<int>(std::ceil(lookH / (kSqueeze * scale)));
  a.cx = cx;
  a.cy = cy;
  a.screens = std::move(screens);
  a.note = std::move(note);
  a.draw = [cx, cy, scale, d = std::move(draw)](cairo_t* cr) {
    begin(cr);
    if (scale != 1.0) unscale(cr, cx, y(cy), scale, scale);
    d(cr, cx, y(cy));
    cairo_restore(cr);
  };
  return a;
}

// A soft round shadow under something standing at (x, y) of radius r.
inline void shadow(cairo_t* cr, double x, double y, double rx, double ry, double alpha = 0.25) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.3, 0.12, 0.25, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.3, 0.12, 0.25, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// A soft elliptical spot of `c` around (x, y): alpha `a` at the centre, `midAlpha` at `mid` of
// the way out and nothing at the rim.
inline void spot(cairo_t* cr, double x, double y, double rx, double ry, Rgb c, double a, double mid,
                 double midAlpha) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, a);
  cairo_pattern_add_color_stop_rgba(p, mid, c.r, c.g, c.b, midAlpha);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// A soft glow (a radial gradient from `c` at `alpha` to transparent).
inline void glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The white shine across the top of a rounded shape of half-width w around (x, y).
inline void gloss(cairo_t* cr, double x, double y, double rx, double ry, double alpha = 0.55) {
  cairo_save(cr);
  ellipsePath(cr, x, y, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y + ry, 0, y - ry);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.05);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// The house round button: a soft shadow, a disc with a vertical gradient of `c`, an outline and
// a gloss. Draw the glyph on top.
inline void roundButton(cairo_t* cr, double x, double y, double r, Rgb c) {
  shadow(cr, x, y - r * 0.12, r * 1.08, r * 1.05, 0.3);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  fillSoft(cr, c.lighter(0.3), c.darker(0.18), y - r, y + r);
  cairo_arc(cr, x, y, r - 9, 0, 2 * kPi);
  setColor(cr, palette::white, 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  gloss(cr, x, y + r * 0.45, r * 0.62, r * 0.32);
}

using assetgen::strokeOutline;

// Fills the current path flat with `c` and outlines it.
inline void fillFlat(cairo_t* cr, Rgb c, double outline = kOutline, double alpha = 1.0) {
  setColor(cr, c, alpha);
  if (outline > 0) {
    cairo_fill_preserve(cr);
    strokeOutline(cr, outline);
  } else {
    cairo_fill(cr);
  }
}

// A thick white glyph path with the outline under it: strokes the current path twice.
inline void glyphStroke(cairo_t* cr, double w, Rgb c = palette::white) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, w + 2 * kOutline);
  cairo_stroke_preserve(cr);
  setColor(cr, c);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

// A small four-pointed sparkle.
inline void sparkle(cairo_t* cr, double x, double y, double r, Rgb c, double alpha = 1.0) {
  cairo_move_to(cr, x, y + r);
  cairo_curve_to(cr, x + r * 0.12, y + r * 0.12, x + r * 0.12, y + r * 0.12, x + r, y);
  cairo_curve_to(cr, x + r * 0.12, y - r * 0.12, x + r * 0.12, y - r * 0.12, x, y - r);
  cairo_curve_to(cr, x - r * 0.12, y - r * 0.12, x - r * 0.12, y - r * 0.12, x - r, y);
  cairo_curve_to(cr, x - r * 0.12, y + r * 0.12, x - r * 0.12, y + r * 0.12, x, y + r);
  cairo_close_path(cr);
  setColor(cr, c, alpha);
  cairo_fill(cr);
}

}  // namespace assetgen::look
