// The makeover girl's head and the items chosen for it, drawn in head space (see girl.h).
#include "girl.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "face.h"
#include "look.h"

namespace assetgen::girl {
namespace {

using look::kPi;
namespace pal = palette;

// The head scale of the drawing being made (the asset build draws on several threads).
thread_local double tScale = 1;

// A line width in head units that shows as ink(tScale, w) look points.
double lw(double w) {
  // The context is already scaled by tScale, so the wanted width is divided by it again. At scale
  // 0.25 a width of 4 becomes about 7.5 head units and shows about 1.9 wide, where plain scaling
  // would leave 1.
  return ink(tScale, w) / tScale;
}

// `w` is given in the same terms as for lw(), and 0 asks for a fill without an outline. y0 and y1
// are the lower and upper ends of the shading in head units.
void soft(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double w = kOutline) {
  fillSoft(cr, top, bottom, y0, y1, w > 0 ? lw(w) : 0);
}

void flat(cairo_t* cr, Rgb c, double w = kOutline, double a = 1) {
  look::fillFlat(cr, c, w > 0 ? lw(w) : 0, a);
}

// The colour, width and round cap stay set on the context afterwards.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double w) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  setColor(cr, c);
  cairo_set_line_width(cr, lw(w));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void blob(cairo_t* cr, double x, double y, double rx, double ry, Rgb c, double a) {
  look::spot(cr, x, y, rx, ry, c, a, 0.55, a * 0.75);
}

// ---- Face -------------------------------------------------------------------------------------

// The shared face drawing, placed at the head-space origin with this head's line widths.
constexpr face::Pen kFace{0, 0, lw};

// Used for painting the face and also by backHair() for clipping, so the hair's edge follows any
// change to the outline.
void facePath(cairo_t* cr) {
  face::outlinePath(cr, kFace);
}

// The order matters: the ears lie under the face, the features lie on the skin, and the eye holes
// are cut last so that nothing painted here can fill them again.
void drawFace(cairo_t* cr) {
  face::ears(cr, kFace);
  facePath(cr);
  face::fillSkin(cr, kFace);
  face::brows(cr, kFace);
  // A natural rosy cheek, the nose and a closed smile (lipstick goes over it).
  for (int side : {-1, 1}) blob(cr, side * 96, -80, 44, 34, pal::rose, 0.18);
  face::nose(cr, kFace);
  const double m = kMouthY;
  // Two curves between the same mouth corners: the lower one sinks to m - 8.5 in the middle and
  // the upper one to m + 3.5, which leaves a lip 12 units thick there.
  cairo_move_to(cr, -32, m + 8);
  cairo_curve_to(cr, -16, m - 14, 16, m - 14, 32, m + 8);
  cairo_curve_to(cr, 14, m + 2, -14, m + 2, -32, m + 8);
  cairo_close_path(cr);
  flat(cr, hex(0xf08aa0), 3.5);
  face::cutEyeHoles(cr, kFace);
}

// ---- Eyes -------------------------------------------------------------------------------------

struct Iris {
  uint32_t c;
  int pupil;  // 0 round, 1 heart, 2 star, 3 round with a light ring
};
const Iris kIrises[10] = {{0x5aa6d8, 0}, {0x9a6238, 0}, {0x4fb06a, 3}, {0x9b6fe0, 1},
                          {0xe0a030, 2}, {0xf06aa8, 1}, {0x2fb5b0, 3}, {0x6f8fb0, 2},
                          {0x7d8a3a, 0}, {0x3d5fd0, 3}};

// Variants count from 0 here, unlike the makeup, jewellery and hair, which count from 1. Values
// outside 0 to 9 take the nearest entry.
void drawEyeballs(cairo_t* cr, int v) {
  const Iris& k = kIrises[std::clamp(v, 0, 9)];
  const Rgb c = hex(k.c);
  for (int side : {0, 1}) {
    // The irises sit 3 units towards the nose from the centres of the eyes, at x = -87 and 87.
    const double x = (side ? kEyeDx : -kEyeDx) + (side ? -3 : 3), y = -1;
    cairo_arc(cr, x, y, 25, 0, 2 * kPi);
    soft(cr, c.lighter(0.35), c.darker(0.25), y - 25, y + 25, 3);
    // The ring has radius 18, between the pupil's 12 and the iris's 25, so it shows around the
    // pupil.
    if (k.pupil == 3) {
      cairo_arc(cr, x, y, 18, 0, 2 * kPi);
      setColor(cr, c.lighter(0.55), 0.8);
      cairo_set_line_width(cr, lw(3));
      cairo_stroke(cr);
    }
    const Rgb dark = hex(0x2a1a2e);
    if (k.pupil == 1) {
      heartPath(cr, x, y - 2, 11);
    } else if (k.pupil == 2) {
      starPath(cr, x, y, 15, 6.5);
    } else {
      cairo_arc(cr, x, y, 12, 0, 2 * kPi);
    }
    setColor(cr, dark);
    cairo_fill(cr);
    // Comes last so that the highlights lie over the pupil.
    catchLights(cr, x, y);
  }
}

// A point on the upper lid of an eye at angle a (0 = outer... measured like cairo from +x).
void lidPoint(int side, double a, double grow, double& px, double& py) {
  // The angle is not mirrored between the eyes. Angle 0 is the outer corner of the right eye (side
  // 1) but the inner corner of the left one, whose outer corner is at pi. With `grow` 2, side 1 at
  // angle 0 gives (132, 0) and side 0 at pi gives (-132, 0).
  px = (side ? kEyeDx : -kEyeDx) + (kEyeRx + grow) * std::cos(a);
  py = (kEyeRy + grow) * std::sin(a);
}

// One lash style. `len` is in head units, `curl` is the sideways sweep of the tip as a fraction of
// the length, and `lower` adds three short lashes under the eye.
struct Lash {
  uint32_t c;
  int count;
  double len, curl, width;
  bool lower, wing;
  int gem;  // 0 none, 1 a gem, 2 a heart at the outer corner
};
// The rows belong to variants 1 to 9, so variant v reads row v - 1.
const Lash kLashes[9] = {
    {0x3a2430, 3, 10, 0.3, 4, false, false, 0},  {0x1e1420, 5, 20, 0.6, 4.5, false, false, 0},
    {0x1e1420, 7, 16, 0.4, 5.5, true, false, 0}, {0x1e1420, 4, 16, 0.5, 4, false, true, 0},
    {0x2f6fd0, 6, 18, 0.6, 4.5, true, false, 0}, {0x7b3fc0, 5, 26, 0.8, 4, false, false, 0},
    {0x1e1420, 5, 18, 0.5, 4, false, true, 1},   {0x2a1a2e, 10, 12, 0.2, 3.5, true, false, 0},
    {0xe0508a, 5, 20, 0.6, 4.5, false, false, 2}};

// Works through one eye at a time: liner, wing, upper lashes, lower lashes, gem. `out` is the
// direction away from the nose and mirrors the offsets, while the angles are mirrored around the
// top of the eye.
void drawLashes(cairo_t* cr, int v) {
  const Lash& k = kLashes[std::clamp(v, 1, 9) - 1];
  const Rgb c = hex(k.c);
  setColor(cr, c);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int side : {0, 1}) {
    const double out = side ? 1 : -1;
    // A thin liner along the lid in the lash colour.
    cairo_new_path(cr);
    // The scale turns a unit circle into the eye's ellipse. It is undone before the stroke,
    // because a line stroked under it would come out wider across than up and down.
    cairo_save(cr);
    cairo_translate(cr, side ? kEyeDx : -kEyeDx, 0);
    cairo_scale(cr, kEyeRx + 2, kEyeRy + 2);
    cairo_arc(cr, 0, 0, 1, kPi * 0.05, kPi * 0.95);
    cairo_restore(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, lw(5));
    cairo_stroke(cr);
    if (k.wing) {
      double px, py;
      // The same growth of 2 as the liner, so the wing starts on the liner's line and not beside
      // it.
      lidPoint(side, side ? 0.05 * kPi : 0.95 * kPi, 2, px, py);
      cairo_move_to(cr, px - out * 14, py + 6);
      cairo_line_to(cr, px + out * 22, py + 18);
      cairo_line_to(cr, px + out * 2, py - 2);
      cairo_close_path(cr);
      setColor(cr, c);
      cairo_fill(cr);
    }
    // Lashes from the middle of the lid to its outer corner, longer towards the corner.
    for (int i = 0; i < k.count; ++i) {
      // t runs from 0 near the middle of the lid to 1 at the outer corner; five lashes get 0,
      // 0.25, 0.5, 0.75 and 1. A single lash is handled apart to avoid dividing by zero.
      const double t = k.count == 1 ? 1 : i / double(k.count - 1);
      // For the right eye this goes from 0.42 pi, just outward of the top, to 0.02 pi at the
      // corner. The left eye mirrors it, from 0.58 pi to 0.98 pi.
      const double a = kPi * (0.5 - out * (0.08 + 0.4 * t));
      double px, py;
      lidPoint(side, a, 2, px, py);
      // From 0.75 to 1.2 times the style's length: a `len` of 20 gives lashes 15 to 24 units long.
      const double len = k.len * (0.75 + 0.45 * t);
      const double nx = std::cos(a), ny = std::sin(a);
      cairo_move_to(cr, px, py);
      // The root leaves the lid straight outward; the last two points are pushed sideways by the
      // curl, and the tip drops back a little, which bends the lash.
      cairo_curve_to(cr, px + nx * len * 0.5, py + ny * len * 0.5,
                     px + nx * len + out * len * k.curl, py + ny * len,
                     px + nx * len + out * len * k.curl * 1.2, py + ny * len * 0.8 + 4);
      setColor(cr, c);
      cairo_set_line_width(cr, lw(k.width));
      cairo_stroke(cr);
    }
    if (k.lower) {
      for (int i = 0; i < 3; ++i) {
        // The right eye gets 1.68, 1.80 and 1.92 pi and the left 1.32, 1.20 and 1.08 pi, so both
        // rows run along the lower lid towards the outer corner.
        const double a = kPi * (1.5 + out * (0.18 + 0.12 * i));
        double px, py;
        lidPoint(side, a, 0, px, py);
        line(cr, px, py, px + std::cos(a) * 8, py + std::sin(a) * 8, c, k.width * 0.6);
      }
    }
    if (k.gem) {
      // Just outside the outer corner: for the right eye the centre comes to about (146, 6).
      double px, py;
      lidPoint(side, side ? 0.02 * kPi : 0.98 * kPi, 4, px, py);
      px += out * 12;
      py += 4;
      if (k.gem == 1) {
        starPath(cr, px, py, 9, 4);
        flat(cr, pal::lemon, 2);
      } else {
        heartPath(cr, px, py, 7);
        flat(cr, pal::pink, 2);
      }
    }
  }
}

struct Shadow {
  uint32_t c;
  int shape;  // 0 soft, 1 winged, 2 glitter
};
const Shadow kShadows[9] = {{0xff8fc0, 0}, {0xb68cf0, 1}, {0x7cc4ff, 0},
                            {0x6fd8a8, 2}, {0xf5c040, 0}, {0xffa070, 1},
                            {0x9050d0, 2}, {0x2fb5b0, 1}, {0xe07a9a, 2}};

// The colour is painted through a clip that spares the eye, so this part can be drawn after the
// eyeballs without tinting them.
void drawEyeShadow(cairo_t* cr, int v) {
  const Shadow& k = kShadows[std::clamp(v, 1, 9) - 1];
  const Rgb c = hex(k.c);
  for (int side : {0, 1}) {
    const double x = side ? kEyeDx : -kEyeDx, out = side ? 1 : -1;
    cairo_save(cr);
    // The lid between the eye and the brow; the eye itself is left free.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // With the even-odd rule a rectangle around an ellipse leaves the ellipse out, so the clip is
    // everything near the eye except the eye itself.
    cairo_rectangle(cr, x - 200, -200, 400, 400);
    ellipsePath(cr, x, 0, kEyeRx + 1, kEyeRy + 1);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    cairo_save(cr);
    // The upper half of an ellipse 50 units wide to each side and 55 high, standing on y = -2, so
    // it reaches up to y = 53.
    cairo_translate(cr, x, -2);
    cairo_scale(cr, kEyeRx + 10, kEyeRy + 26);
    cairo_arc(cr, 0, 0, 1, 0, kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
    if (k.shape == 1) {
      // A wing flicked up at the outer corner.
      cairo_move_to(cr, x + out * (kEyeRx - 14), 26);
      cairo_line_to(cr, x + out * (kEyeRx + 34), 26);
      cairo_line_to(cr, x + out * (kEyeRx + 2), -2);
      cairo_close_path(cr);
    }
    // The gradient reaches zero at y = 56, just above the dome's top at 53, where the opacity is
    // already down to about 0.08. That makes the upper edge fade out instead of ending in a line.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 4, 0, 56);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 0.6, c.r, c.g, c.b, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up just the one made here.
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    if (k.shape == 2) {
      // Drawn after the restore, hence outside the clip. The five sparkles stand at 0.2 to 0.8 pi
      // over the lid, with sizes alternating between 5 and 7.
      for (int i = 0; i < 5; ++i) {
        const double a = kPi * (0.2 + 0.15 * i);
        look::sparkle(cr, x + (kEyeRx + 8) * std::cos(a), 8 + (kEyeRy + 12) * std::sin(a),
                      5 + (i % 2) * 2, pal::white, 0.9);
      }
    }
  }
}

// ---- Cheeks and lips --------------------------------------------------------------------------

void drawBlush(cairo_t* cr, int v) {
  // There are eight blushes, not nine. A new one needs this limit, the colour table and the switch
  // changed together, and a case of its own, as `default` draws number 8.
  v = std::clamp(v, 1, 8);
  const uint32_t colours[8] = {0xff8fb0, 0xff8a70, 0xf7689e, 0xffb347,
                               0xe8607a, 0xffa98a, 0xc08ae8, 0xff7fa8};
  const Rgb c = hex(colours[v - 1]);
  for (int side : {-1, 1}) {
    const double x = side * 100, y = -80;
    switch (v) {
      case 1:
        blob(cr, x, y, 46, 34, c, 0.55);
        break;
      case 2:
        blob(cr, x, y - 4, 52, 22, c, 0.6);
        break;
      case 3:
        blob(cr, x, y, 40, 30, c, 0.3);
        heartPath(cr, x, y - 2, 20);
        setColor(cr, c, 0.8);
        cairo_fill(cr);
        break;
      case 4:
        blob(cr, x, y, 40, 30, c, 0.3);
        starPath(cr, x, y, 24, 10);
        setColor(cr, c, 0.85);
        cairo_fill(cr);
        break;
      case 5:
        blob(cr, x, y, 44, 32, c, 0.35);
        // Five dots in two rows: three above, two below, with the odd ones 4 units lower. Dot 1
        // lands at (x, y + 4) and dot 3 at (x - 18, y - 12).
        for (int i = 0; i < 5; ++i) {
          cairo_arc(cr, x - 18 + (i % 3) * 18, y + 8 - (i / 3) * 16 - (i % 2) * 4, 4, 0, 2 * kPi);
          setColor(cr, c.darker(0.2), 0.8);
          cairo_fill(cr);
        }
        break;
      case 6:
        // The shift follows `side`, moving both patches away from the nose.
        blob(cr, x + side * 6, y + 4, 58, 40, c, 0.5);
        break;
      case 7:
        blob(cr, x, y, 42, 30, c, 0.3);
        // The strokes lean the same way on both cheeks; they are not mirrored.
        for (int i = -1; i <= 1; ++i)
          line(cr, x + i * 14 - 7, y - 12, x + i * 14 + 7, y + 12, c, 5);
        break;
      default:
        blob(cr, x, y, 42, 30, c, 0.35);
        for (int i = 0; i < 5; ++i) {
          const double a = i * 2 * kPi / 5;
          cairo_arc(cr, x + 9 * std::cos(a), y + 9 * std::sin(a), 7, 0, 2 * kPi);
          setColor(cr, c, 0.9);
          cairo_fill(cr);
        }
        // The centre goes over the petals, hiding where they meet.
        cairo_arc(cr, x, y, 5, 0, 2 * kPi);
        setColor(cr, pal::lemon);
        cairo_fill(cr);
        break;
    }
  }
}

// `w` is half the width of the mouth, so the corners are at -w and w. Variant 7 has its own shape
// and returns before the lips and shine of the others.
void drawLips(cairo_t* cr, int v) {
  v = std::clamp(v, 1, 8);
  const uint32_t colours[8] = {0xf58aa8, 0xe0303c, 0xff7a5c, 0xb0285a,
                               0x9a4fd0, 0xffa080, 0xf7589e, 0xf05030};
  const Rgb c = hex(colours[v - 1]);
  const double m = kMouthY;
  const double w = v == 4 ? 26 : (v == 7 ? 40 : 34);
  if (v == 7) {
    // A big open smile with teeth.
    cairo_move_to(cr, -w, m + 6);
    // The open mouth sinks to m - 24 in the middle, while its upper edge stays near m + 1.5.
    cairo_curve_to(cr, -20, m - 34, 20, m - 34, w, m + 6);
    cairo_curve_to(cr, 14, m, -14, m, -w, m + 6);
    cairo_close_path(cr);
    flat(cr, c, 3.5);
    // The teeth start 10 units in from each corner, which leaves the lip colour visible around
    // them.
    cairo_move_to(cr, -w + 10, m + 2);
    cairo_curve_to(cr, -10, m - 8, 10, m - 8, w - 10, m + 2);
    cairo_curve_to(cr, 10, m, -10, m, -w + 10, m + 2);
    cairo_close_path(cr);
    setColor(cr, pal::white);
    cairo_fill(cr);
    ellipsePath(cr, 0, m - 16, 12, 5);
    setColor(cr, c.darker(0.25));
    cairo_fill(cr);
    return;
  }
  // Upper lip with its bow, then the fuller lower lip.
  cairo_move_to(cr, -w, m);
  cairo_curve_to(cr, -w * 0.6, m + 10, -w * 0.3, m + (v == 4 ? 16 : 13), 0, m + 5);
  cairo_curve_to(cr, w * 0.3, m + (v == 4 ? 16 : 13), w * 0.6, m + 10, w, m);
  cairo_curve_to(cr, w * 0.5, m - 2, -w * 0.5, m - 2, -w, m);
  cairo_close_path(cr);
  // Variant 6 has two colours: a lightened upper lip here and a red lower lip set further down.
  const Rgb top = v == 6 ? c.lighter(0.3) : c.darker(0.08);
  soft(cr, top, top.darker(0.1), m - 2, m + 14, 3);
  cairo_move_to(cr, -w, m);
  // This seam repeats the upper lip's lower edge in the opposite direction with the same control
  // points. Change the two together, or a gap opens between the lips.
  cairo_curve_to(cr, -w * 0.5, m - 2, w * 0.5, m - 2, w, m);
  cairo_curve_to(cr, w * 0.7, m - (v == 4 ? 24 : 18), -w * 0.7, m - (v == 4 ? 24 : 18), -w, m);
  cairo_close_path(cr);
  const Rgb low = v == 6 ? hex(0xf06070) : c;
  soft(cr, low.lighter(0.15), low.darker(0.05), m - 18, m, 3);
  // Shine; glossy ones get a bigger one, sparkly ones glitter.
  const bool glossy = v == 1 || v == 3 || v == 6;
  ellipsePath(cr, -w * 0.3, m - 9, glossy ? 9 : 5, glossy ? 3.5 : 2.2);
  setColor(cr, pal::white, glossy ? 0.85 : 0.6);
  cairo_fill(cr);
  if (v == 5 || v == 8) {
    // Offsets from the middle of the mouth. Four lie on the lower lip, and the last, 8 units up,
    // is on the upper one.
    const double dots[5][2] = {{-18, -7}, {-4, -12}, {10, -8}, {20, -4}, {4, 8}};
    for (auto& d : dots) look::sparkle(cr, d[0], m + d[1], 4, pal::white, 0.95);
  }
}

// ---- Earrings and necklaces -------------------------------------------------------------------

void earring(cairo_t* cr, double x, double y, int v) {
  // (x, y) is the ear lobe.
  const Rgb gold = hex(0xf5c542), silver = hex(0xdfe6f0);
  // A vertical wire down from the lobe: the thinner gold stroke over the wider dark one leaves a
  // dark rim on both sides. Pendants begin a little above its end so that no gap shows; the drop
  // starts at y - 14 on a 16-unit hook.
  auto hook = [&](double len) {
    line(cr, x, y, x, y - len, pal::outline, 5);
    line(cr, x, y, x, y - len, gold, 2.5);
  };
  switch (v) {
    case 1:
      // A gold stud with a pink stone, big enough to read as an earring on the small lobe.
      cairo_arc(cr, x, y - 6, 13, 0, 2 * kPi);
      soft(cr, gold.lighter(0.3), gold.darker(0.1), y - 19, y + 7, 2.5);
      cairo_arc(cr, x, y - 6, 7, 0, 2 * kPi);
      soft(cr, pal::pink.lighter(0.3), pal::rose, y - 13, y + 1, 2);
      look::sparkle(cr, x + 3, y - 3, 3, silver);
      break;
    case 2:
      // The centre is one radius below the lobe, so the hoop's top touches it. The first stroke
      // keeps the path for the narrower coloured one.
      cairo_arc(cr, x, y - 30, 30, 0, 2 * kPi);
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, lw(11));
      cairo_stroke_preserve(cr);
      setColor(cr, pal::pink);
      cairo_set_line_width(cr, lw(6));
      cairo_stroke(cr);
      break;
    case 3:
      hook(16);
      cairo_move_to(cr, x, y - 14);
      cairo_curve_to(cr, x + 16, y - 34, x + 14, y - 50, x, y - 54);
      cairo_curve_to(cr, x - 14, y - 50, x - 16, y - 34, x, y - 14);
      soft(cr, pal::sky.lighter(0.3), pal::blue, y - 54, y - 14, 2.5);
      break;
    case 4:
      hook(14);
      heartPath(cr, x, y - 30, 14);
      soft(cr, pal::coral.lighter(0.2), hex(0xe03040), y - 46, y - 14, 2.5);
      break;
    case 5:
      // Mirrored cherries: a stem ends at y - 38 and its fruit reaches up to y - 35, so the fruit
      // covers the stem's end.
      for (int i : {-1, 1}) {
        cairo_move_to(cr, x, y - 4);
        cairo_curve_to(cr, x + i * 4, y - 20, x + i * 12, y - 30, x + i * 12, y - 38);
        setColor(cr, hex(0x4f9a40));
        cairo_set_line_width(cr, lw(4));
        cairo_stroke(cr);
        cairo_arc(cr, x + i * 12, y - 46, 11, 0, 2 * kPi);
        soft(cr, hex(0xff6a6a), hex(0xd02030), y - 57, y - 35, 2.5);
      }
      break;
    case 6:
      hook(18);
      cairo_arc(cr, x, y - 30, 13, 0, 2 * kPi);
      soft(cr, pal::white, hex(0xe6dcf0), y - 43, y - 17, 2.5);
      cairo_arc(cr, x - 4, y - 26, 4, 0, 2 * kPi);
      setColor(cr, pal::white);
      cairo_fill(cr);
      break;
    case 7:
      for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5 + 0.3;
        cairo_arc(cr, x + 10 * std::cos(a), y - 14 + 10 * std::sin(a), 8, 0, 2 * kPi);
        flat(cr, pal::white, 2.5);
      }
      cairo_arc(cr, x, y - 14, 6, 0, 2 * kPi);
      flat(cr, pal::lemon, 2.5);
      break;
    case 8:
      hook(24);
      starPath(cr, x, y - 40, 18, 8);
      soft(cr, pal::lemon.lighter(0.3), gold.darker(0.1), y - 58, y - 22, 2.5);
      break;
    default:
      hook(14);
      cairo_new_sub_path(cr);
      // A crescent open to the right: the outer arc runs round the left side, and a smaller arc
      // centred 8 units further right runs back. The new sub-path keeps a line from being drawn
      // from an earlier point to the start of the arc.
      cairo_arc(cr, x, y - 34, 20, kPi * 0.35, kPi * 1.65);
      cairo_arc_negative(cr, x + 8, y - 34, 16, kPi * 1.55, kPi * 0.45);
      cairo_close_path(cr);
      soft(cr, pal::lilac.lighter(0.3), pal::purple, y - 54, y - 14, 2.5);
      look::sparkle(cr, x + 14, y - 30, 5, silver);
      break;
  }
}

void drawEarrings(cairo_t* cr, int v) {
  v = std::clamp(v, 1, 9);
  // Puts the lobes at (-170, -52) and (170, -52). The earring itself is not mirrored, so a
  // lopsided one faces the same way on both ears.
  for (int side : {-1, 1}) earring(cr, side * (kEarX + 4), kEarY - 28, v);
}

// The last argument counts the gaps, not the beads, so 14 draws 15 beads.
void necklace1(const std::function<void(Rgb, Rgb, double, int)>& beads) {
  beads(pal::white, hex(0xf3e8ff), 9, 14);
}

// The order hides the joins: the ring goes over the chain and the pendant over the ring. The other
// pendant necklaces follow the same order.
void necklace2(cairo_t* cr, const std::function<void(double)>& bail,
               const std::function<void()>& goldChain, double py) {
  goldChain();
  bail(py + 2);
  heartPath(cr, 0, py - 20, 22);
  soft(cr, pal::pink.lighter(0.2), pal::rose, py - 42, py + 2, 3);
}

void necklace3(cairo_t* cr, const Rgb& gold, const std::function<void(double)>& bail,
               const std::function<void()>& goldChain, double py) {
  goldChain();
  bail(py + 2);
  // The centre lies one outer radius below py, which puts the star's upper point at py.
  starPath(cr, 0, py - 26, 26, 11);
  soft(cr, pal::lemon.lighter(0.3), gold.darker(0.1), py - 52, py, 3);
}

void necklace4(const std::function<void(Rgb, Rgb, double, int)>& beads) {
  beads(pal::sky, pal::lemon, 10, 12);
}

// The curve is built twice because cairo_stroke() clears the path: once for the dark edge and once
// for the velvet on top.
void necklace5(cairo_t* cr, const std::function<void(double)>& chain,
               const std::function<double(double)>& chainY) {
  // A velvet choker with a little gem.
  chain(0);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, lw(16));
  cairo_stroke(cr);
  chain(0);
  setColor(cr, hex(0x7b3fc0));
  cairo_set_line_width(cr, lw(10));
  cairo_stroke(cr);
  cairo_arc(cr, 0, chainY(0) - 6, 10, 0, 2 * kPi);
  soft(cr, pal::lilac.lighter(0.4), pal::purple, chainY(0) - 16, chainY(0) + 4, 2.5);
}

void necklace6(cairo_t* cr, const std::function<double(double)>& chainY,
               const std::function<void()>& goldChain) {
  goldChain();
  // Five flowers at x = -52, -26, 0, 26 and 52, with their heights taken from the chain so that
  // they follow its curve.
  for (int i = -2; i <= 2; ++i) {
    const double fx = i * 26, fy = chainY(fx) - 3;  // threaded on the chain
    for (int p = 0; p < 5; ++p) {
      const double a = p * 2 * kPi / 5;
      cairo_arc(cr, fx + 6 * std::cos(a), fy + 6 * std::sin(a), 5.5, 0, 2 * kPi);
      // For a negative odd i the remainder is -1, which still counts as true, so the colours
      // alternate on both sides of the middle.
      flat(cr, i % 2 ? pal::pink : pal::white, 1.8);
    }
    cairo_arc(cr, fx, fy, 3.5, 0, 2 * kPi);
    flat(cr, pal::lemon, 1.5);
  }
}

void necklace7(cairo_t* cr, const Rgb& gold, const std::function<void(double)>& bail,
               const std::function<void()>& goldChain, double py) {
  goldChain();
  bail(py - 2);
  cairo_arc(cr, 0, py - 21, 20, 0, 2 * kPi);
  soft(cr, gold.lighter(0.4), gold.darker(0.15), py - 41, py - 1, 3);
  heartPath(cr, 0, py - 21, 8);
  setColor(cr, pal::rose);
  cairo_fill(cr);
}

void necklace8(cairo_t* cr, const std::function<void(double)>& bail,
               const std::function<void()>& goldChain, double py) {
  goldChain();
  bail(py - 2);
  cairo_move_to(cr, 0, py - 4);
  cairo_line_to(cr, 18, py - 20);
  cairo_line_to(cr, 0, py - 50);
  cairo_line_to(cr, -18, py - 20);
  cairo_close_path(cr);
  soft(cr, pal::mint.lighter(0.4), hex(0x2fb58a), py - 50, py - 4, 3);
  look::sparkle(cr, -5, py - 18, 6, pal::white);
}

// Thirteen beads along the same curve as the chain in drawNecklace(), with the formula written out
// again; a change to one has to be made in both. Beads 0, 6 and 12 share the first colour.
void necklace9(cairo_t* cr, double y0, double yb) {
  const Rgb rainbow[6] = {hex(0xff6a6a), hex(0xffa640), pal::lemon,
                          pal::green,    pal::blue,     pal::purple};
  for (int i = 0; i <= 12; ++i) {
    const double t = i / 12.0, u = 1 - t;
    const double x = u * u * u * (-kNeckHalf - 4) + 3 * u * u * t * -50 + 3 * u * t * t * 50 +
                     t * t * t * (kNeckHalf + 4);
    const double y =
        u * u * u * y0 + 3 * u * u * t * (yb + 20) + 3 * u * t * t * (yb + 20) + t * t * t * y0;
    cairo_arc(cr, x, y, 9, 0, 2 * kPi);
    soft(cr, rainbow[i % 6].lighter(0.3), rainbow[i % 6], y - 9, y + 9, 2);
  }
}

// Defines the curve and the tools built on it, then hands the necklace functions the ones they
// need. The lambdas capture locals by reference, so they must not be kept beyond this call.
void drawNecklace(cairo_t* cr, int v) {
  v = std::clamp(v, 1, 9);
  // The chain hangs from the sides of the neck's base to the middle of the chest.
  const double y0 = -262, yb = v == 5 ? -292 : -340;
  // Just builds the path; the caller strokes it. beads() and chainY() compute the same curve for a
  // `sag` of 0, so a chain drawn with another value would part from its beads and pendants.
  auto chain = [&](double sag) {
    cairo_move_to(cr, -kNeckHalf - 4, y0);
    cairo_curve_to(cr, -50, yb - sag + 20, 50, yb - sag + 20, kNeckHalf + 4, y0);
  };
  auto beads = [&](Rgb a, Rgb b, double r, int n) {
    // Steps evenly in the curve's parameter, not in length, so the distances between beads vary
    // slightly. Colours alternate, starting with `a` at the left end.
    for (int i = 0; i <= n; ++i) {
      const double t = i / double(n), u = 1 - t;
      const double x = u * u * u * (-kNeckHalf - 4) + 3 * u * u * t * -50 + 3 * u * t * t * 50 +
                       t * t * t * (kNeckHalf + 4);
      const double y =
          u * u * u * y0 + 3 * u * u * t * (yb + 20) + 3 * u * t * t * (yb + 20) + t * t * t * y0;
      cairo_arc(cr, x, y, r, 0, 2 * kPi);
      soft(cr, (i % 2 ? b : a).lighter(0.3), i % 2 ? b : a, y - r, y + r, 2);
    }
  };
  // Where the chain passes x: its curve is symmetric and runs left to right, so a bisection on
  // the curve's parameter finds the point.
  auto chainY = [&](double x) {
    const double x0 = -kNeckHalf - 4, x3 = kNeckHalf + 4, c = yb + 20;
    double lo = 0, hi = 1, t = 0.5;
    // Forty halvings narrow the parameter far below a pixel. An x beyond either end of the chain
    // settles on that end and gives y0.
    for (int i = 0; i < 40; ++i) {
      t = (lo + hi) / 2;
      const double u = 1 - t;
      const double at = u * u * u * x0 + 3 * u * u * t * -50 + 3 * u * t * t * 50 + t * t * t * x3;
      (at < x ? lo : hi) = t;
    }
    const double u = 1 - t;
    return u * u * u * y0 + 3 * u * u * t * c + 3 * u * t * t * c + t * t * t * y0;
  };
  const Rgb gold = hex(0xf5c542);
  // A pendant hangs from a little gold ring on the chain's lowest point; its top is at `top`.
  auto bail = [&](double top) {
    // The ring spans the gap from chain to pendant and reaches 3 units past both. For the heart,
    // with the chain at -305.5 and the top at -313.5, the centre is -309.5 and the radius 7.
    const double low = chainY(0);
    cairo_arc(cr, 0, (low + top) / 2, (low - top) / 2 + 3, 0, 2 * kPi);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, lw(6));
    cairo_stroke_preserve(cr);
    setColor(cr, gold);
    cairo_set_line_width(cr, lw(3));
    cairo_stroke(cr);
  };
  auto goldChain = [&] {
    chain(0);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, lw(6));
    cairo_stroke(cr);
    chain(0);
    setColor(cr, gold);
    cairo_set_line_width(cr, lw(3));
    cairo_stroke(cr);
  };
  // At the middle the height is a quarter of y0 plus three quarters of yb + 20: with -262 and -340
  // that is -305.5, so py is -315.5.
  const double py = chainY(0) - 10;  // the pendant's top, just under the chain's lowest point
  switch (v) {
    case 1:
      necklace1(beads);
      break;
    case 2:
      necklace2(cr, bail, goldChain, py);
      break;
    case 3:
      necklace3(cr, gold, bail, goldChain, py);
      break;
    case 4:
      necklace4(beads);
      break;
    case 5:
      necklace5(cr, chain, chainY);
      break;
    case 6:
      necklace6(cr, chainY, goldChain);
      break;
    case 7:
      necklace7(cr, gold, bail, goldChain, py);
      break;
    case 8:
      necklace8(cr, bail, goldChain, py);
      break;
    default:
      necklace9(cr, y0, yb);
      break;
  }
}

// ---- Hair -------------------------------------------------------------------------------------

const HairColour kHair[10] = {
    kOwnHair,
    {hex(0xf7d26a), hex(0xd9a83a)},
    {hex(0x3a3048), hex(0x241c30)},
    {hex(0xc8483a), hex(0x98302a)},
    {hex(0xc3a2f0), hex(0x9a78d0)},
    {hex(0xff9ec7), hex(0xe070a0)},
    {hex(0xf08a3a), hex(0xc86420)},
    {hex(0x8fc8f5), hex(0x5a9ad8)},
    {hex(0x5a3424), hex(0x3e2218)},
    // Platinum: an icy silver with cool steel-grey shading, so it stands apart from the warm skin
    // (and from the lilac of style 5).
    {hex(0xf4f6fb), hex(0x9ea8c4)},
};

void hairSoft(cairo_t* cr, const HairColour& c, double y0, double y1, double w = kOutline) {
  soft(cr, c.base.lighter(0.18), c.shade, y0, y1, w);
}

// A rounded lock of hair from (x0, y0) at the top to a rounded tip at (x1, y1), `w0` wide at the
// top and `w1` near the tip.
void lockPath(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1,
              double bend = 0) {
  // y0 must be above y1. `bend` moves the middle sideways without moving the ends, so callers
  // multiply it by the side to mirror a lock. The rounded tip reaches slightly below y1: by about
  // 9 units for a `w1` of 70.
  const double mx = (x0 + x1) / 2 + bend, my = (y0 + y1) / 2;
  cairo_move_to(cr, x0 - w0 / 2, y0);
  cairo_curve_to(cr, mx - w0 / 2, my, x1 - w1 / 2, y1 + w1, x1 - w1 / 2, y1 + w1 / 2);
  cairo_curve_to(cr, x1 - w1 / 2, y1 - w1 / 3, x1 + w1 / 2, y1 - w1 / 3, x1 + w1 / 2, y1 + w1 / 2);
  cairo_curve_to(cr, x1 + w1 / 2, y1 + w1, mx + w0 / 2, my, x0 + w0 / 2, y0);
  cairo_close_path(cr);
}

// `rx` is half the width and `top` the highest point. The lower edge sags about 22 units below
// `side`, inside the area that backHair() cuts away for the face.
void crownPath(cairo_t* cr, double rx, double top, double side = 20) {
  // The dome over the head, from ear height on one side to the other.
  cairo_move_to(cr, -rx, side);
  cairo_curve_to(cr, -rx, top * 0.75, -rx * 0.55, top, 0, top);
  cairo_curve_to(cr, rx * 0.55, top, rx, top * 0.75, rx, side);
  cairo_curve_to(cr, rx * 0.6, side - 30, -rx * 0.6, side - 30, -rx, side);
  cairo_close_path(cr);
}

// Fringe across the forehead: a band from the crown down to `low`, its lower edge in `n` scallops
// (or a straight cut when n is 0), swept by `sweep`.
void fringePath(cairo_t* cr, double low, int n, double sweep, double rx = 176) {
  // The upper edge is fixed and peaks at y = 214; just the lower edge, drawn back from right to
  // left, depends on the arguments. Both branches must end at (-rx, 30), where the outline began.
  cairo_move_to(cr, -rx, 30);
  cairo_curve_to(cr, -rx + 6, 170, -90, 214, 0, 214);
  cairo_curve_to(cr, 90, 214, rx - 6, 170, rx, 30);
  if (n == 0) {
    cairo_curve_to(cr, rx - 20, low + 10, rx - 40, low, rx - 60, low);
    cairo_line_to(cr, -rx + 60, low);
    cairo_curve_to(cr, -rx + 40, low, -rx + 20, low + 10, -rx, 30);
  } else {
    const double span = 2 * rx / n;
    for (int i = 0; i < n; ++i) {
      const double xa = rx - i * span, xb = xa - span;
      // The middle scallops hang lowest, at `low`, and the outer ones are raised: with five, the
      // first and last sit 7.2 units higher.
      const double dip = low + 18 * std::abs(i - (n - 1) / 2.0) / n;
      cairo_curve_to(cr, xa - span * 0.2 + sweep, dip + 30, xb + span * 0.3 + sweep, dip - 6,
                     xb + sweep * 0.3, dip + 12 + (i == n - 1 ? 0 : 10));
    }
    cairo_curve_to(cr, -rx - 4, 60, -rx, 40, -rx, 30);
  }
  cairo_close_path(cr);
}

// The angles are in radians, counterclockwise from the right as y points up. Clearing the path
// first keeps a line from joining the arc to an earlier point.
void shine(cairo_t* cr, double x, double y, double r, double a0, double a1) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, a0, a1);
  setColor(cr, pal::white, 0.45);
  cairo_set_line_width(cr, lw(8));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// `s` sets the size: the loops pass through 1.2 s on either side of the knot. Working in rotated
// coordinates turns the shading along with the shape, and the knot goes last to cover where the
// loops meet.
void bow(cairo_t* cr, double x, double y, double s, Rgb c, double turn = 0) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, side * s * 0.6, s * 0.9, side * s * 1.3, s * 0.7, side * s * 1.2, 0);
    cairo_curve_to(cr, side * s * 1.3, -s * 0.7, side * s * 0.6, -s * 0.9, 0, 0);
    cairo_close_path(cr);
    soft(cr, c.lighter(0.35), c, -s, s, 3);
  }
  cairo_arc(cr, 0, 0, s * 0.3, 0, 2 * kPi);
  soft(cr, c.lighter(0.2), c.darker(0.1), -s * 0.3, s * 0.3, 3);
  cairo_restore(cr);
}

// The petal centres lie at distance r with radius 0.8 r, so the flower reaches 1.8 r from its
// middle. The yellow centre covers the overlapping petals.
void flowerAt(cairo_t* cr, double x, double y, double r, Rgb c) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5 + 0.3;
    cairo_arc(cr, x + r * std::cos(a), y + r * std::sin(a), r * 0.8, 0, 2 * kPi);
    flat(cr, c, 2.5);
  }
  cairo_arc(cr, x, y, r * 0.6, 0, 2 * kPi);
  flat(cr, pal::lemon, 2.5);
}

// The parts of the hair that fall behind the face, down the sides and over the shoulders: drawn
// clipped so that they never cover the face or the neck.
void neckPath(cairo_t* cr) {
  // The region that hair has to stay out of: the neck itself, then from y = -300 downwards a strip
  // 128 units to each side. Long locks therefore show over the shoulders but not down the middle
  // of the chest.
  cairo_move_to(cr, -kNeckHalf - 4, -150);
  cairo_line_to(cr, kNeckHalf + 4, -150);
  cairo_line_to(cr, kNeckHalf + 4, -268);
  cairo_line_to(cr, 128, -300);
  cairo_line_to(cr, 128, -900);
  cairo_line_to(cr, -128, -900);
  cairo_line_to(cr, -128, -300);
  cairo_line_to(cr, -kNeckHalf - 4, -268);
  cairo_close_path(cr);
}

template <class F>
void backHair(cairo_t* cr, F&& shapes) {
  // Two clips, one for the face and one for the neck, each a huge rectangle with the shape left
  // out by the even-odd rule. Successive clips intersect. Both shapes in a single path would let
  // hair through wherever they overlap.
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, -3000, -3000, 6000, 6000);
  facePath(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, -3000, -3000, 6000, 6000);
  neckPath(cr);
  cairo_clip(cr);
  // The shapes are filled with the winding rule again, so that a lock crossing itself gets no
  // holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  shapes();
  cairo_restore(cr);
}

// Long and straight, pink headband with a bow.
void hairStyle1(cairo_t* cr, const HairColour& c) {
  // The layering shared by the hair styles: what falls behind the head goes through backHair(),
  // then the fringe is painted over the forehead, then bands, clips and shine on top.
  backHair(cr, [&] {
    crownPath(cr, 200, 236);
    hairSoft(cr, c, -40, 236);
    for (int s : {-1, 1}) {
      lockPath(cr, s * 164, 60, s * 176, -420, 82, 70, s * 10);
      hairSoft(cr, c, -440, 60);
    }
  });
  fringePath(cr, 92, 5, -10);
  hairSoft(cr, c, 80, 214);
  cairo_new_path(cr);
  // The band follows a circle around (0, 24) and tops out at y = 220, just above the fringe's
  // upper edge at 214. Its ends stop above ear height on both sides.
  cairo_arc(cr, 0, 24, 196, kPi * 0.12, kPi * 0.88);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, lw(26));
  cairo_stroke_preserve(cr);
  setColor(cr, pal::pink);
  cairo_set_line_width(cr, lw(17));
  cairo_stroke(cr);
  bow(cr, 118, 196, 34, pal::rose, -0.4);
  shine(cr, -30, 40, 150, kPi * 0.6, kPi * 0.78);
}

// Pigtails with cherry-red bobbles.
void hairStyle2(cairo_t* cr, const HairColour& c) {
  backHair(cr, [&] {
    crownPath(cr, 192, 230);
    hairSoft(cr, c, -30, 230);
    for (int s : {-1, 1}) {
      lockPath(cr, s * 206, 40, s * 262, -300, 70, 86, s * 40);
      hairSoft(cr, c, -320, 40);
    }
  });
  for (int s : {-1, 1}) {
    // Painted outside backHair(), so the bobbles cover the tops of the pigtails and are not cut by
    // the face clip.
    cairo_arc(cr, s * 204, 40, 20, 0, 2 * kPi);
    soft(cr, hex(0xff6a6a), hex(0xd02030), 20, 60, 3);
  }
  fringePath(cr, 104, 4, 24);
  hairSoft(cr, c, 90, 214);
  shine(cr, 20, 40, 150, kPi * 0.3, kPi * 0.45);
}

// A glossy bob with a straight fringe and a yellow clip.
void hairStyle3(cairo_t* cr, const HairColour& c) {
  backHair(cr, [&] {
    cairo_move_to(cr, -214, 60);
    cairo_curve_to(cr, -214, 210, -110, 248, 0, 248);
    cairo_curve_to(cr, 110, 248, 214, 210, 214, 60);
    cairo_curve_to(cr, 216, -80, 206, -170, 190, -200);
    cairo_curve_to(cr, 120, -214, -120, -214, -190, -200);
    cairo_curve_to(cr, -206, -170, -216, -80, -214, 60);
    cairo_close_path(cr);
    hairSoft(cr, c, -214, 248);
  });
  // 0 scallops gives the straight cut, and 184 makes the fringe wider than the usual 176 to suit
  // the broader bob.
  fringePath(cr, 84, 0, 0, 184);
  hairSoft(cr, c, 84, 214);
  roundedRectPath(cr, 96, 150, 60, 20, 10);
  soft(cr, pal::lemon, hex(0xf5b942), 150, 170, 3);
  shine(cr, 0, 40, 170, kPi * 0.55, kPi * 0.75);
}

// Big red curls.
void hairStyle4(cairo_t* cr, const HairColour& c) {
  backHair(cr, [&] {
    // Fourteen curls from -0.25 pi to 1.25 pi, over the top of the head and down past both ears.
    // Every second one sits 14 units further out, which breaks up the rim.
    for (int i = 0; i < 14; ++i) {
      const double a = kPi * (-0.25 + i * 1.5 / 13);
      const double r = 200 + (i % 2) * 14;
      cairo_arc(cr, r * std::cos(a), 30 + r * std::sin(a) * 1.02, 62, 0, 2 * kPi);
      hairSoft(cr, c, -250, 300);
    }
    for (int s : {-1, 1})
      for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, s * (196 + (i % 2) * 16), -110 - i * 58, 50, 0, 2 * kPi);
        hairSoft(cr, c, -360, 0);
      }
    crownPath(cr, 206, 236);
    // Drawn last and without an outline, so the crown hides the inner halves of the curls and no
    // line shows across the hair.
    hairSoft(cr, c, -30, 236, 0);
  });
  for (int i = 0; i < 5; ++i) {
    // The front curls run from x = -140 to 140 in steps of 70; the middle one is at y = 150 and
    // the outer two at 122.
    const double x = -140 + i * 70, y = 150 - std::abs(i - 2) * 14;
    cairo_arc(cr, x, y, 48, 0, 2 * kPi);
    hairSoft(cr, c, y - 48, y + 48);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 24, kPi * 0.2, kPi * 1.3);
    setColor(cr, c.shade, 0.8);
    cairo_set_line_width(cr, lw(5));
    cairo_stroke(cr);
  }
}

// A lilac side ponytail with a mint scrunchie.
void hairStyle5(cairo_t* cr, const HairColour& c) {
  backHair(cr, [&] {
    crownPath(cr, 196, 232);
    hairSoft(cr, c, -30, 232);
    // The strong bend to the left swings the tail out from the head before it falls. The scrunchie
    // below is painted later and covers its root.
    lockPath(cr, -196, 70, -300, -380, 100, 70, -90);
    hairSoft(cr, c, -400, 70);
    lockPath(cr, 180, 40, 192, -120, 60, 46, 6);
    hairSoft(cr, c, -140, 40);
  });
  ellipsePath(cr, -200, 74, 30, 24);
  soft(cr, pal::mint.lighter(0.3), pal::green, 50, 98, 3);
  fringePath(cr, 100, 3, -50);
  hairSoft(cr, c, 90, 214);
  shine(cr, 30, 40, 150, kPi * 0.3, kPi * 0.48);
}

// Pink space buns.
void hairStyle6(cairo_t* cr, const HairColour& c) {
  backHair(cr, [&] {
    // The buns come before the crown so that the crown covers their lower edges and they seem to
    // grow out of the hair.
    for (int s : {-1, 1}) {
      cairo_arc(cr, s * 150, 214, 76, 0, 2 * kPi);
      hairSoft(cr, c, 138, 290);
      lockPath(cr, s * 186, 40, s * 196, -160, 50, 40, s * 10);
      hairSoft(cr, c, -180, 40);
    }
    crownPath(cr, 196, 226);
    hairSoft(cr, c, -30, 226);
  });
  for (int s : {-1, 1}) {
    cairo_new_path(cr);
    cairo_arc(cr, s * 150, 214, 44, kPi * 0.1, kPi * 1.2);
    setColor(cr, c.shade, 0.8);
    cairo_set_line_width(cr, lw(6));
    cairo_stroke(cr);
    bow(cr, s * 96, 200, 22, pal::lilac, s * 0.5);
  }
  fringePath(cr, 110, 6, 0);
  hairSoft(cr, c, 100, 214);
}

// A ginger braid over the right shoulder with a green bow.
void hairStyle7(cairo_t* cr, const HairColour& c) {
  backHair(cr, [&] {
    crownPath(cr, 196, 232);
    hairSoft(cr, c, -30, 232);
    lockPath(cr, -176, 40, -186, -100, 56, 44, -6);
    hairSoft(cr, c, -120, 40);
    // Seven links from top to bottom, alternately 12 units left and right of a line that drifts
    // outward, while they shrink from 44 to 32 units. A link overlaps the one before it, which
    // gives the plaited look.
    for (int i = 0; i < 7; ++i) {
      const double t = i / 6.0;
      const double x = 190 + 40 * t + (i % 2 ? 12 : -12), y = -20 - t * 360;
      ellipsePath(cr, x, y, 44 - 12 * t, 34 - 6 * t);
      hairSoft(cr, c, y - 34, y + 34);
    }
    lockPath(cr, 230, -400, 236, -470, 40, 44, 0);
    hairSoft(cr, c, -480, -400);
  });
  // Placed over the join between the last link and the loose tail, and outside the clip so that it
  // stays whole.
  bow(cr, 232, -392, 26, pal::green, 0.2);
  fringePath(cr, 96, 2, 30);
  hairSoft(cr, c, 90, 214);
  cairo_move_to(cr, 10, 214);
  cairo_curve_to(cr, 16, 170, 30, 130, 40, 100);
  setColor(cr, c.shade);
  cairo_set_line_width(cr, lw(5));
  cairo_stroke(cr);
}

// Long sky-blue waves with a flower crown.
void hairStyle8(cairo_t* cr, const HairColour& c) {
  backHair(cr, [&] {
    crownPath(cr, 204, 236);
    hairSoft(cr, c, -30, 236);
    for (int s : {-1, 1}) {
      cairo_move_to(cr, s * 124, 60);
      // Goes down the inner edge in five waves from y = 60 to -440; after the rounded tip the
      // second loop climbs the outer edge back to y = 60, and closing the path joins the two tops.
      // The alternating offsets make the waves, and `s` mirrors the strand.
      for (int i = 0; i < 5; ++i) {
        const double y = 60 - (i + 1) * 100;
        cairo_curve_to(cr, s * (116 + (i % 2 ? 30 : -10)), y + 66, s * (118 + (i % 2 ? -10 : 30)),
                       y + 33, s * 128, y);
      }
      cairo_curve_to(cr, s * 160, -470, s * 220, -470, s * 240, -430);
      for (int i = 4; i >= 0; --i) {
        const double y = 60 - i * 100;
        cairo_curve_to(cr, s * (236 + (i % 2 ? 30 : -10)), y - 66, s * (232 + (i % 2 ? -10 : 30)),
                       y - 33, s * 214, y);
      }
      cairo_close_path(cr);
      hairSoft(cr, c, -460, 60);
    }
  });
  fringePath(cr, 98, 4, -20);
  hairSoft(cr, c, 90, 214);
  for (int i = 0; i < 5; ++i) {
    // The flowers stand at 0.2 to 0.8 pi on an ellipse over the crown, evenly around the middle
    // one at the top.
    const double a = kPi * (0.2 + i * 0.15);
    flowerAt(cr, 200 * std::cos(a), 40 + 190 * std::sin(a), 18, i % 2 ? pal::white : pal::pink);
  }
}

// A short pixie cut with a star pin.
void hairStyle9(cairo_t* cr, const HairColour& c) {
  backHair(cr, [&] {
    crownPath(cr, 186, 222, 0);
    hairSoft(cr, c, -40, 222);
    for (int s : {-1, 1}) {
      lockPath(cr, s * 172, 30, s * 176, -44, 40, 30, 0);
      hairSoft(cr, c, -60, 30);
    }
  });
  cairo_move_to(cr, -176, 30);
  cairo_curve_to(cr, -170, 170, -90, 210, 0, 210);
  cairo_curve_to(cr, 90, 210, 170, 170, 176, 30);
  // The jagged lower edge is drawn point by point, because fringePath() can make just scallops or
  // a straight cut.
  cairo_line_to(cr, 150, 70);
  cairo_line_to(cr, 120, 96);
  cairo_line_to(cr, 96, 84);
  cairo_line_to(cr, 40, 120);
  cairo_line_to(cr, 10, 96);
  cairo_line_to(cr, -40, 124);
  cairo_line_to(cr, -80, 100);
  cairo_line_to(cr, -130, 110);
  cairo_line_to(cr, -156, 74);
  cairo_close_path(cr);
  hairSoft(cr, c, 70, 210);
  starPath(cr, 120, 150, 26, 11, 0.2);
  soft(cr, pal::lemon.lighter(0.3), hex(0xf5b942), 124, 176, 3);
  shine(cr, -20, 40, 150, kPi * 0.55, kPi * 0.72);
}

// A platinum high ponytail with a mint scrunchie.
void hairStyle10(cairo_t* cr, const HairColour& c) {
  backHair(cr, [&] {
    // The tail goes behind the crown, which covers its root, and the scrunchie painted later hides
    // the join. Being inside backHair(), it cannot fall across the face.
    cairo_move_to(cr, 110, 220);
    cairo_curve_to(cr, 200, 330, 330, 280, 300, 120);
    cairo_curve_to(cr, 290, 0, 250, -150, 260, -300);
    cairo_curve_to(cr, 200, -200, 210, -40, 230, 60);
    cairo_curve_to(cr, 240, 160, 200, 230, 150, 196);
    cairo_close_path(cr);
    hairSoft(cr, c, -300, 300);
    crownPath(cr, 194, 232);
    hairSoft(cr, c, -30, 232);
  });
  ellipsePath(cr, 130, 212, 30, 26);
  soft(cr, pal::mint.lighter(0.3), pal::green, 186, 238, 3);
  fringePath(cr, 104, 3, 40);
  hairSoft(cr, c, 90, 214);
  // Strands combed up towards the scrunchie, so the pale hair reads as hair.
  for (int i = 0; i < 4; ++i) {
    // The strands start spread across the fringe and draw together near the scrunchie: the first
    // ends at (104, 204) and the last at (92, 198).
    const double x0 = -130 + i * 62;
    cairo_move_to(cr, x0, 118 + std::abs(i - 1.5) * 6);
    cairo_curve_to(cr, x0 + 20, 160, x0 + 60 - i * 8, 196, 104 - i * 4, 204 - i * 2);
  }
  // Joins the same path as the four strands, so a single stroke paints them all and the
  // translucent colour does not darken where lines cross.
  cairo_move_to(cr, 250, 110);
  cairo_curve_to(cr, 262, 20, 244, -100, 256, -230);
  setColor(cr, c.shade.darker(0.08), 0.75);
  cairo_set_line_width(cr, lw(4));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  shine(cr, -40, 40, 150, kPi * 0.58, kPi * 0.76);
}

void drawHair(cairo_t* cr, int v) {
  // Style and colour share one number. A new style needs a colour row, this limit and a case,
  // since `default` draws style 10.
  v = std::clamp(v, 1, 10);
  const HairColour& c = kHair[v - 1];
  switch (v) {
    case 1:  // long and straight, pink headband with a bow
      hairStyle1(cr, c);
      break;
    case 2:  // pigtails with cherry-red bobbles
      hairStyle2(cr, c);
      break;
    case 3:  // a glossy bob with a straight fringe and a yellow clip
      hairStyle3(cr, c);
      break;
    case 4:  // big red curls
      hairStyle4(cr, c);
      break;
    case 5:  // a lilac side ponytail with a mint scrunchie
      hairStyle5(cr, c);
      break;
    case 6:  // pink space buns
      hairStyle6(cr, c);
      break;
    case 7:  // a ginger braid over the right shoulder with a green bow
      hairStyle7(cr, c);
      break;
    case 8:  // long sky-blue waves with a flower crown
      hairStyle8(cr, c);
      break;
    case 9:  // a short pixie cut with a star pin
      hairStyle9(cr, c);
      break;
    default:  // a platinum high ponytail with a mint scrunchie
      hairStyle10(cr, c);
      break;
  }
}

// Runs `f` in head space, where the head's origin lands on (h.x, h.y) and one unit is h.s look
// points. The scale goes through tScale because lw() is handed to the shared face code as a plain
// function pointer, with no room for another argument. The old value is put back, so later
// drawings on the same thread are unaffected.
template <class F>
void inHead(cairo_t* cr, Head h, F&& f) {
  const double saved = tScale;
  tScale = h.s;
  cairo_save(cr);
  cairo_translate(cr, h.x, h.y);
  cairo_scale(cr, h.s, h.s);
  f();
  cairo_restore(cr);
  tScale = saved;
}

}  // namespace

// The large highlight sits up and left, the small one down and right, the same in both eyes as if
// lit by one lamp. The second fill reuses the colour set for the first.
void catchLights(cairo_t* cr, double x, double y) {
  cairo_arc(cr, x - 8, y + 8, 7, 0, 2 * kPi);
  setColor(cr, palette::white);
  cairo_fill(cr);
  cairo_arc(cr, x + 8, y - 9, 3.5, 0, 2 * kPi);
  cairo_fill(cr);
}

// Lines thin more slowly than the head shrinks: at scale 1 the width is unchanged, and at a
// quarter of the size it is still about 0.47 of it. `s` must be positive.
double ink(double s, double w) {
  return w * std::pow(s, 0.55);
}

// Draws one layer on what is already there, so the caller decides the stacking. Whites, Face and
// EyeLine ignore `variant`; the others clamp it, so an unknown number draws the nearest style.
void draw(cairo_t* cr, Head h, Part part, int variant) {
  inHead(cr, h, [&] {
    switch (part) {
      case Part::Whites:
        face::whites(cr, kFace);
        break;
      case Part::Eyeballs:
        drawEyeballs(cr, variant);
        break;
      case Part::Face:
        drawFace(cr);
        break;
      case Part::EyeLine:
        face::eyeLine(cr, kFace, false);
        break;
      case Part::EyeShadow:
        drawEyeShadow(cr, variant);
        break;
      case Part::Blush:
        drawBlush(cr, variant);
        break;
      case Part::Lashes:
        drawLashes(cr, variant);
        break;
      case Part::Lips:
        drawLips(cr, variant);
        break;
      case Part::Earrings:
        drawEarrings(cr, variant);
        break;
      case Part::Necklace:
        drawNecklace(cr, variant);
        break;
      case Part::Hair:
        drawHair(cr, variant);
        break;
    }
  });
}

void drawHairModel(cairo_t* cr, Head h, int hairStyle) {
  inHead(cr, h, [&] {
    // A simple doll head: neck, face with closed happy eyes, then the hair.
    roundedRectPath(cr, -kNeckHalf, -300, 2 * kNeckHalf, 130, 30);
    soft(cr, pal::skin, pal::skinShade, -300, -170);
  });
  // The face has to come before the whites and eyeballs: its last step clears the eye holes and
  // would take them away as well. The hair goes last and keeps itself off the face and neck
  // through backHair().
  draw(cr, h, Part::Face);
  draw(cr, h, Part::Whites);
  draw(cr, h, Part::Eyeballs, 0);
  draw(cr, h, Part::EyeLine);
  draw(cr, h, Part::Hair, hairStyle);
}

// (x, y) is the centre. The layers go from the shadow up to the gloss, and the tinted frame lies 7
// units inside the panel's edge. Widths are used as they are, without lw(), because a card is not
// drawn in head space.
void card(cairo_t* cr, double x, double y, double w, double h, Rgb tint) {
  look::shadow(cr, x, y - h * 0.04, w * 0.56, h * 0.54, 0.28);
  roundedRectPath(cr, x - w / 2 + 3, y - h / 2 + 3, w - 6, h - 6, 18);
  fillSoft(cr, pal::white, tint.lighter(0.7), y - h / 2, y + h / 2, kOutline);
  roundedRectPath(cr, x - w / 2 + 10, y - h / 2 + 10, w - 20, h - 20, 13);
  setColor(cr, tint, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  look::gloss(cr, x, y + h * 0.3, w * 0.36, h * 0.12, 0.5);
}

void fitInto(cairo_t* cr, double x, double y, double w, double h,
             const std::function<void(cairo_t*)>& item, double maxScale) {
  // The item is recorded on an unbounded surface first, since its size is not known until it has
  // been drawn.
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* rc = cairo_create(rec);
  item(rc);
  cairo_destroy(rc);
  double x0, y0, iw, ih;
  cairo_recording_surface_ink_extents(rec, &x0, &y0, &iw, &ih);
  // An item that draws nothing has no extent; skipping it avoids dividing by zero.
  if (iw > 0 && ih > 0) {
    // The tightest limit wins and the proportions are kept: ink of 200 x 100 in a 100 x 100 box
    // gives 0.5, unless maxScale is smaller.
    const double k = std::min({w / iw, h / ih, maxScale});
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, k, k);
    // Read from the bottom up: the middle of the ink moves to the origin, is scaled there, then
    // goes to (x, y). The item's own origin does not matter.
    cairo_translate(cr, -(x0 + iw / 2), -(y0 + ih / 2));
    cairo_set_source_surface(cr, rec, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_surface_destroy(rec);
}

// Makes an atlas entry whose size is measured from the drawing. `look` runs once here and again
// when the art is rendered, so it has to draw the same thing both times, or parts may fall outside
// the frame.
Art cut(std::string name, double cx, double cy, double squeeze, std::string screens,
        std::string note, std::function<void(cairo_t*)> look) {
  // cairo_restore() is the counterpart of look::begin(). The parameter `look` does not hide the
  // namespace there, because a name before :: is not looked up among variables.
  auto layerDraw = [squeeze, look = std::move(look)](cairo_t* cr) {
    look::begin(cr, squeeze);
    look(cr);
    cairo_restore(cr);
  };
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* rc = cairo_create(rec);
  layerDraw(rc);
  cairo_destroy(rc);
  double x0, y0, w, h;
  cairo_recording_surface_ink_extents(rec, &x0, &y0, &w, &h);
  cairo_surface_destroy(rec);
  Art a;
  a.name = std::move(name);
  const double margin = 3;
  // The frame is centred on (cx, cy), so it must reach as far on both sides as the ink does on its
  // longer side. With cx = 384 and ink from 300 to 400, the distances are 84 and 16, and the width
  // is 2 * 84 + 6 = 174. The margin keeps the drawing clear of the edges, as an entry without
  // bleed promises.
  a.width = static_cast<int>(std::ceil(2 * std::max({cx - x0, x0 + w - cx, 1.0}) + 2 * margin));
  a.height = static_cast<int>(std::ceil(2 * std::max({cy - y0, y0 + h - cy, 1.0}) + 2 * margin));
  a.cx = cx;
  a.cy = cy;
  a.screens = std::move(screens);
  a.note = std::move(note);
  a.draw = layerDraw;
  return a;
}

}  // namespace assetgen::girl
