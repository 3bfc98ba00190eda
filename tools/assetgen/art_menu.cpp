// The main menu and the level screen: the salon background, the title, the two girls, the round
// buttons and the six level cards. Both screens squeeze their layer to 0.85 and stretch the
// background by 1.35 inside it, so everything is drawn in look space (look.h).
#include <array>
#include <cmath>
#include <string>

#include "catalogue.h"
#include "girl.h"
#include "look.h"
#include "screens/Level_screen_layout.h"
#include "screens/Main_screen_layout.h"
#include "style.h"

namespace assetgen {
namespace {

using look::fillFlat;
using look::kPi;
namespace pal = palette;
namespace L = main_screen_layout;
namespace LS = level_screen_layout;

// Centred bold text as a path, upright in the y-up space.
void textPath(cairo_t* cr, const char* s, double x, double y, double size) {
  // The caller must start with an empty path, since the letters are added to whatever is there.
  // The restore at the end undoes the flip but keeps the letters: in cairo the current path is not
  // part of the saved state, so the caller can stroke and fill it in normal space.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Cairo's letters are made for y pointing down and would stand on their heads here without this
  // flip.
  cairo_scale(cr, 1, -1);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s, &e);
  // The bearings say where the ink starts relative to the pen. With a left bearing of 2 and a
  // width of 20 the pen starts at -12, and the ink runs from -10 to 10. The vertical part works
  // the same way, so digits are centred by their ink and not by their baseline.
  cairo_move_to(cr, -e.x_bearing - e.width / 2, -e.y_bearing - e.height / 2);
  cairo_text_path(cr, s);
  cairo_restore(cr);
}

// A number in a white-rimmed badge.
void numberBadge(cairo_t* cr, double x, double y, int n, Rgb c) {
  look::shadow(cr, x, y - 4, 36, 36, 0.3);
  cairo_arc(cr, x, y, 30, 0, 2 * kPi);
  fillSoft(cr, pal::white, pal::cream, y - 30, y + 30);
  cairo_arc(cr, x, y, 23, 0, 2 * kPi);
  fillSoft(cr, c.lighter(0.2), c.darker(0.15), y - 23, y + 23, 0);
  std::string s = std::to_string(n);
  textPath(cr, s.c_str(), x, y, 34);
  setColor(cr, pal::outline);
  // The stroke comes before the fill: the white then covers its inner half, and 2.5 of the 5
  // remain as a rim without thinning the digit.
  cairo_set_line_width(cr, 5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, pal::white);
  cairo_fill(cr);
}

// ---------------------------------------------------------------------------------------------
// Background: a pastel salon with a striped wall, two lit mirrors, a shelf and a tiled floor
// running back to the wall.

// An opaque base: where the wall's and the floor's soft edges meet on a fractional row, nothing
// of what lies behind the background may show through.
void salonBase(cairo_t* cr, double top, double bottom) {
  cairo_rectangle(cr, 0, bottom, 768, top - bottom);
  setColor(cr, hex(0xf6b8d0));
  cairo_fill(cr);
}

// Wall with soft stripes.
void salonWall(cairo_t* cr, double top, double horizon) {
  cairo_rectangle(cr, 0, horizon, 768, top - horizon);
  fillSoft(cr, hex(0xffe3ee), hex(0xffd0e2), horizon, top, 0);
  for (int i = 0; i < 13; ++i) {
    // Stripes 32 wide every 64, from 16. The thirteenth would start at 784, outside the 768 width,
    // so twelve are seen.
    cairo_rectangle(cr, i * 64 + 16, horizon, 32, top - horizon);
    setColor(cr, pal::white, 0.28);
    cairo_fill(cr);
  }
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 13; ++col) {
      // Even rows put their hearts at 32, 96 and so on, the middle of a white stripe, and odd rows
      // at multiples of 64, midway between two stripes. Change the stripe step and this one
      // together.
      double hx = col * 64 + (row % 2 ? 0 : 32), hy = 470 + row * 70;
      heartPath(cr, hx, hy, 5);
      setColor(cr, pal::rose, 0.16);
      cairo_fill(cr);
    }
}

// Bunting across the top, from a pin right of the level screen's home button (the background is
// stretched 1.35 about the centre, so design x 200 stands at about 136 on the screen, clear of the
// button's right edge at 117) to beyond the right edge.
void bunting(cairo_t* cr) {
  const double x0 = 200, y0 = 1000, x1 = 778, y1 = 1010;
  const double cx0 = 330, cy0 = 952, cx1 = 600, cy1 = 958;
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, cx0, cy0, cx1, cy1, x1, y1);
  setColor(cr, pal::outline, 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, x0, y0, 6, 0, 2 * kPi);
  setColor(cr, pal::coral.darker(0.1));
  // The fill keeps the circle so that the thin outline below can use it again.
  cairo_fill_preserve(cr);
  setColor(cr, pal::outline, 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const Rgb flags[] = {pal::sky, pal::lemon, pal::mint, pal::lilac, pal::coral};
  const int count = 8;
  for (int i = 0; i < count; ++i) {
    // The 0.6 keeps flags off both pins: the first has t = 0.075 and the last t = 0.95.
    const double t = (i + 0.6) / count, u = 1 - t;
    // The cubic Bezier formula with the same four points as the string above, so the flags hang
    // exactly on it. The first one comes out at about (231, 990). Moving a control point moves
    // string and flags together.
    const double fx = u * u * u * x0 + 3 * u * u * t * cx0 + 3 * u * t * t * cx1 + t * t * t * x1;
    const double fy = u * u * u * y0 + 3 * u * u * t * cy0 + 3 * u * t * t * cy1 + t * t * t * y1;
    cairo_move_to(cr, fx - 22, fy);
    cairo_line_to(cr, fx + 22, fy);
    cairo_line_to(cr, fx, fy - 44);
    cairo_close_path(cr);
    // Eight flags share five colours, so the first three colours come round again.
    fillSoft(cr, flags[i % 5].lighter(0.2), flags[i % 5], fy - 44, fy, 3);
  }
}

// Two arched mirrors with bulbs.
void archedMirrors(cairo_t* cr) {
  // The two centres are 234 to either side of 384, the middle of the picture.
  for (double mx : {150.0, 618.0}) {
    look::shadow(cr, mx, 600, 130, 200, 0.18);
    cairo_new_path(cr);
    // With y pointing up, an arc from 0 to pi passes over the top and ends on the left. The next
    // line therefore drops down the left side first and then crosses to the right. The new path
    // before it matters, because cairo would join the arc to any point left over.
    cairo_arc(cr, mx, 720, 105, 0, kPi);
    cairo_line_to(cr, mx - 105, 470);
    cairo_line_to(cr, mx + 105, 470);
    cairo_close_path(cr);
    fillSoft(cr, hex(0xf7d38c), hex(0xe0a95a), 470, 825);
    cairo_new_path(cr);
    // The glass is the same arch with radius 86 in place of 105, which leaves a rim of 19 for the
    // bulbs.
    cairo_arc(cr, mx, 720, 86, 0, kPi);
    cairo_line_to(cr, mx - 86, 488);
    cairo_line_to(cr, mx + 86, 488);
    cairo_close_path(cr);
    fillSoft(cr, hex(0xe6f6ff), hex(0xb9def5), 488, 806, 3);
    // Glass shine.
    cairo_move_to(cr, mx - 60, 520);
    // The shine stays well within the glass, between x -60 and 30 of a half width of 86, so it
    // needs no clip.
    cairo_line_to(cr, mx - 20, 520);
    cairo_line_to(cr, mx + 30, 740);
    cairo_line_to(cr, mx - 10, 740);
    cairo_close_path(cr);
    setColor(cr, pal::white, 0.45);
    cairo_fill(cr);
    for (int b = 0; b < 9; ++b) {
      // Dividing by 8 for nine bulbs puts the first and the last on the two ends of the arch, 22.5
      // degrees apart from one to the next. The radius of 96 is the middle of the rim.
      double a = kPi * b / 8.0;
      double bx = mx + 96 * std::cos(a), by = 720 + 96 * std::sin(a);
      look::glow(cr, bx, by, 16, pal::lemon, 0.6);
      cairo_arc(cr, bx, by, 6.5, 0, 2 * kPi);
      fillSoft(cr, pal::white, pal::lemon, by - 6, by + 6, 2);
    }
  }
}

// Shelf with bottles between the mirrors.
void bottleShelf(cairo_t* cr) {
  // The board fills the gap between the mirror frames, which end at 255 and begin again at 513,
  // with 15 to spare on each side.
  roundedRectPath(cr, 270, 600, 228, 16, 6);
  fillSoft(cr, hex(0xd9a27a), pal::brown, 600, 616, 3);
  const Rgb bottles[] = {pal::mint, pal::lilac, pal::sky, pal::coral, pal::lemon};
  for (int i = 0; i < 5; ++i) {
    // The heights go 40, 52, 64, 40, 52. Bottles 28 wide at steps of 44 stand 16 apart.
    double bx = 296 + i * 44, h = 40 + (i % 3) * 12;
    roundedRectPath(cr, bx - 14, 616, 28, h, 9);
    fillSoft(cr, bottles[i].lighter(0.3), bottles[i], 616, 616 + h, 3);
    // The stopper starts 2 below the bottle's top, so the two always touch, whatever the height.
    roundedRectPath(cr, bx - 6, 614 + h, 12, 12, 3);
    fillSoft(cr, pal::white, pal::cream, 614 + h, 626 + h, 3);
  }
}

// Skirting and the wainscot.
void wainscot(cairo_t* cr, double horizon) {
  cairo_rectangle(cr, 0, horizon, 768, 90);
  fillSoft(cr, hex(0xf6b8d0), hex(0xee9fbf), horizon, horizon + 90, 0);
  for (int i = 0; i < 6; ++i) {
    // Each panel takes 128: 14 free, 100 wide, 14 free. Six of them fill the 768 exactly.
    roundedRectPath(cr, 14 + i * 128, horizon + 14, 100, 60, 10);
    setColor(cr, pal::white, 0.3);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  // The white rail starts 2 below the top of the wainscot and covers the seam with the wall.
  cairo_rectangle(cr, 0, horizon + 88, 768, 8);
  setColor(cr, pal::white, 0.7);
  cairo_fill(cr);
}

// Floor: lilac tiles running back to a vanishing point behind the girls.
void tiledFloor(cairo_t* cr, double bottom, double horizon) {
  cairo_rectangle(cr, 0, bottom, 768, horizon - bottom);
  fillSoft(cr, hex(0xe6d8fb), hex(0xc4aef0), bottom, horizon, 0);
  const double vx = 384, vy = 760;
  setColor(cr, pal::white, 0.45);
  cairo_set_line_width(cr, 3);
  for (int i = -8; i <= 8; ++i) {
    double x0 = vx + i * 120;
    // The share of the way from the vanishing point to the bottom edge at which a line crosses the
    // horizon: (330 - 760) / (-80 - 760) = 0.51. The line with i = 1 runs from x 504 at the bottom
    // to about 445 at the horizon, and the one with i = 6 still arrives just inside the right
    // edge.
    double t = (horizon - vy) / (bottom - vy);
    cairo_move_to(cr, vx + (x0 - vx) * t, horizon);
    cairo_line_to(cr, x0, bottom);
  }
  // The gaps between the cross lines grow towards the viewer, 45, 65, 90 and 120, which gives the
  // floor its depth.
  for (double fy : {300.0, 255.0, 190.0, 100.0, -20.0}) {
    cairo_move_to(cr, 0, fy);
    cairo_line_to(cr, 768, fy);
  }
  // The whole grid is one path and one stroke. Stroked line by line, the half-clear white would
  // show brighter dots at the crossings.
  cairo_stroke(cr);
  // This dark strip lies over the line where floor and wainscot meet, so it has to be painted
  // after both.
  cairo_rectangle(cr, 0, horizon - 6, 768, 8);
  setColor(cr, pal::outline, 0.25);
  cairo_fill(cr);
}

// A potted plant in each corner for depth.
void cornerPlant(cairo_t* cr) {
  for (int side = 0; side < 2; ++side) {
    // The plants stand at 68 and 700, each 316 from the middle.
    double px = side ? 700 : 68, py = 300;
    for (int l = 0; l < 7; ++l) {
      // Seven leaves fan out from 27 to 153 degrees. An upright leaf is 90 degrees, so the
      // rotation below takes off pi / 2 and the leaves lean by up to 63 degrees to each side.
      double a = kPi * (0.15 + 0.7 * l / 6.0);
      cairo_save(cr);
      cairo_translate(cr, px, py + 70);
      cairo_rotate(cr, a - kPi / 2);
      ellipsePath(cr, 0, 55, 17, 52);
      fillSoft(cr, pal::green.lighter(0.2), pal::green.darker(0.15), 0, 110, 3);
      cairo_restore(cr);
    }
    // The pot is drawn last because the leaves grow from a point 10 below its rim, and it has to
    // hide their lower ends.
    cairo_move_to(cr, px - 46, py + 80);
    cairo_line_to(cr, px + 46, py + 80);
    cairo_line_to(cr, px + 34, py - 10);
    cairo_line_to(cr, px - 34, py - 10);
    cairo_close_path(cr);
    fillSoft(cr, pal::coral.lighter(0.25), pal::coral.darker(0.1), py - 10, py + 80);
  }
}

// The parts are painted from back to front, and each one counts on covering the lower edge of what
// came before: the wainscot covers the wall's foot, and the plants stand in front of both the wall
// and the floor.
void salonBackground(cairo_t* cr) {
  look::begin(cr, look::kBackground);
  // The wall, the wainscot and the floor all take their seam from horizon, so they move together.
  // The mirrors, the shelf, the bunting and the plants have heights of their own and would stay
  // where they are.
  const double top = 1100, bottom = -80, horizon = 330;
  salonBase(cr, top, bottom);
  salonWall(cr, top, horizon);
  bunting(cr);
  archedMirrors(cr);
  bottleShelf(cr);
  wainscot(cr, horizon);
  tiledFloor(cr, bottom, horizon);
  cornerPlant(cr);
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// The two girls of the menu.

void girlsPicture(cairo_t* cr, double x, double y) {
  look::glow(cr, x, y + 30, 260, pal::white, 0.55);
  // Hearts floating around.
  const double hearts[][3] = {{-230, 150, 16}, {220, 160, 20}, {-180, 60, 10}, {250, 40, 12}};
  // Each entry is an offset from (x, y) followed by the heart's size, so the group moves with the
  // girls.
  for (auto& h : hearts) {
    heartPath(cr, x + h[0], y + h[1], h[2]);
    fillFlat(cr, pal::rose, 3);
  }
  look::sparkle(cr, x - 240, y + 186, 14, pal::white);
  look::sparkle(cr, x + 200, y + 110, 10, pal::white);
  // The right girl is drawn second and 14 higher, so where the two meet she is in front.
  // kOwnPortrait is also what windowIcon draws, which keeps the girl in the icon and the one in
  // the menu the same.
  girl::portrait(cr, x - 112, y + 20, 0.9, girl::kOwnPortrait);
  girl::portrait(cr, x + 118, y + 34, 0.9, {hex(0xf2c45c), pal::sky, false, pal::pink});
}

// ---------------------------------------------------------------------------------------------
// Title lettering.

void titleLettering(cairo_t* cr, double x, double y) {
  // The number 9 is written into the colours, the advances and the loops below. A word of another
  // length needs all of them changed. The letters are taken one byte at a time, so they have to be
  // plain ASCII.
  const char* word = "Quillmere";
  const Rgb colours[] = {pal::rose,   pal::coral, hex(0xffb347), pal::green,   pal::blue,
                         pal::purple, pal::rose,  pal::coral,    hex(0xffb347)};
  const double size = 96;
  // Measure the whole word to lay out the letters.
  cairo_save(cr);
  // Face and size must be the same here as in the drawing loop further down, or the measured
  // widths would not fit the letters.
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  double adv[9], total = 0;
  for (int i = 0; i < 9; ++i) {
    char s[2] = {word[i], 0};
    cairo_text_extents_t e;
    cairo_text_extents(cr, s, &e);
    // Taking 2 off each advance closes the letters up, 18 over the whole word. The total includes
    // this, so the word stays centred on x.
    adv[i] = e.x_advance - 2;
    total += adv[i];
  }
  cairo_restore(cr);
  // A ribbon behind the word.
  cairo_move_to(cr, x - total / 2 - 24, y - 8);
  // The ribbon's width comes from the measured word. Its upper edge starts at y - 8 and sags to y
  // - 32 in the middle, and the lower edge runs 44 beneath it and ends 14 further in on each side.
  cairo_curve_to(cr, x - 120, y - 40, x + 120, y - 40, x + total / 2 + 24, y - 8);
  cairo_line_to(cr, x + total / 2 + 10, y - 52);
  cairo_curve_to(cr, x + 120, y - 84, x - 120, y - 84, x - total / 2 - 10, y - 52);
  cairo_close_path(cr);
  fillSoft(cr, pal::pink.lighter(0.3), pal::pink, y - 84, y - 8);
  double px = x - total / 2;
  // Each pass goes through the whole word before the next starts: first the rims, then the
  // coloured faces, then the shine. Letter by letter, the wide rim of one would cover the face of
  // its neighbour.
  for (int pass = 0; pass < 3; ++pass) {
    // The pen goes back to the start for every pass. Place, bob and tilt depend on the letter's
    // index alone, so the three passes land exactly on top of each other.
    px = x - total / 2;
    for (int i = 0; i < 9; ++i) {
      char s[2] = {word[i], 0};
      // The bob is fixed by the index and not random: 0 for the first letter, about 9.6 for the
      // second, 5.2 for the third and -6.9 for the fourth.
      double cxl = px + adv[i] / 2, bob = 10 * std::sin(i * 1.3);
      cairo_save(cr);
      cairo_translate(cr, cxl, y + 10 + bob);
      // At most 0.08 radians, about 4.6 degrees, either way.
      cairo_rotate(cr, 0.08 * std::sin(i * 2.1));
      cairo_scale(cr, 1, -1);
      cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      cairo_set_font_size(cr, size);
      cairo_text_extents_t e;
      cairo_text_extents(cr, s, &e);
      // Unlike in textPath, the height is a fixed baseline here, 30 below the letter's origin.
      // Centring each letter by its ink would put tall and short ones on different lines.
      cairo_move_to(cr, -e.x_bearing - e.width / 2, 30);
      cairo_text_path(cr, s);
      // The path outlives this restore, so the strokes and the gradient below work in unflipped,
      // untilted space.
      cairo_restore(cr);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      if (pass == 0) {  // thick white rim, then the outline
        setColor(cr, pal::outline);
        // Half of each width lies outside the letter: 11 of dark and then 7 of white on top, which
        // leaves a dark line of 4 round a white band of 7.
        cairo_set_line_width(cr, 22);
        cairo_stroke_preserve(cr);
        setColor(cr, pal::white);
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
      } else if (pass == 1) {
        // The gradient is set by y and not by the bob, so the colour change runs level across the
        // word. Offset 0 is the light end at the top.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y + 80, 0, y - 20);
        Rgb c = colours[i];
        cairo_pattern_add_color_stop_rgb(p, 0, c.lighter(0.35).r, c.lighter(0.35).g,
                                         c.lighter(0.35).b);
        cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        // Cairo holds its own reference to the source, so the pattern may be released here.
        // Without this one pattern would leak for each letter.
        cairo_pattern_destroy(p);
        setColor(cr, pal::outline);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
      } else {
        // This pass has no use for the letter's outline and drops it, or the fill below would
        // paint the whole letter white.
        cairo_new_path(cr);
        ellipsePath(cr, cxl - 8, y + 58 + bob, 10, 6);
        setColor(cr, pal::white, 0.6);
        cairo_fill(cr);
      }
      px += adv[i];
    }
  }
  look::sparkle(cr, x - total / 2 - 14, y + 70, 16, pal::lemon);
  look::sparkle(cr, x + total / 2 + 12, y + 64, 13, pal::white);
  starPath(cr, x + total / 2 + 4, y + 76, 14, 6);  // inside the frame, over the last letter
  fillFlat(cr, pal::lemon, 3);
}

// ---------------------------------------------------------------------------------------------
// Round buttons.

void playButton(cairo_t* cr, double x, double y) {
  look::roundButton(cr, x, y, 92, pal::rose);
  // The triangle reaches 44 to the right and 26 to the left. Its centre of mass is then within 3
  // of x, so it looks centred although its box is not.
  cairo_move_to(cr, x - 26, y + 40);
  cairo_line_to(cr, x + 44, y);
  cairo_line_to(cr, x - 26, y - 40);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, pal::outline);
  // Strokes of 22 and 14 with round joins, and then the fill, turn the sharp triangle into a soft
  // one: 7 larger all round, with a dark rim of 4.
  cairo_set_line_width(cr, 22);
  cairo_stroke_preserve(cr);
  setColor(cr, pal::white);
  cairo_set_line_width(cr, 14);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

// Both sound pictures come from here, and the button and the speaker's shape do not depend on the
// state. When the screen swaps them, nothing but the colour and the marks on the right changes.
void speaker(cairo_t* cr, double x, double y, bool on) {
  look::roundButton(cr, x, y, 45, on ? pal::blue : hex(0xb2a6c4));
  cairo_move_to(cr, x - 22, y + 8);
  cairo_line_to(cr, x - 12, y + 8);
  cairo_line_to(cr, x + 2, y + 20);
  cairo_line_to(cr, x + 2, y - 20);
  cairo_line_to(cr, x - 12, y - 8);
  cairo_line_to(cr, x - 22, y - 8);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 10);
  cairo_stroke_preserve(cr);
  setColor(cr, pal::white);
  cairo_fill(cr);
  if (on) {
    for (int w = 0; w < 2; ++w) {
      // Clears the path so that the arc is not tied to an earlier point by a line.
      cairo_new_path(cr);
      // Two waves of radius 12 and 22, each opening about 51 degrees above and below the level
      // line.
      cairo_arc(cr, x + 2, y, 12 + w * 10, -kPi / 3.5, kPi / 3.5);
      look::glyphStroke(cr, 4.5);
    }
  } else {
    // Two separate strokes of the cross in one path, in the space that the waves take up in the
    // other state.
    cairo_move_to(cr, x + 10, y + 9);
    cairo_line_to(cr, x + 26, y - 9);
    cairo_move_to(cr, x + 26, y + 9);
    cairo_line_to(cr, x + 10, y - 9);
    look::glyphStroke(cr, 5, pal::coral.lighter(0.3));
  }
}

// Like shareGlyph and homeButton it has the callback's own parameters, so registerMenuArt can pass
// it by name.
void moreApps(cairo_t* cr, double x, double y) {
  look::roundButton(cr, x, y, 45, hex(0xffb347));
  cairo_move_to(cr, x, y - 20);
  cairo_line_to(cr, x, y + 20);
  cairo_move_to(cr, x - 20, y);
  cairo_line_to(cr, x + 20, y);
  look::glyphStroke(cr, 10);
  look::sparkle(cr, x + 22, y + 20, 9, pal::white);
}

void shareGlyph(cairo_t* cr, double x, double y) {
  look::roundButton(cr, x, y, 45, pal::coral);
  // The middle entry is the joint on the left. Drawing the points in this order gives the two arms
  // with a single bent line.
  const double pts[3][2] = {{x + 15, y + 16}, {x - 16, y}, {x + 15, y - 16}};
  cairo_move_to(cr, pts[0][0], pts[0][1]);
  cairo_line_to(cr, pts[1][0], pts[1][1]);
  cairo_line_to(cr, pts[2][0], pts[2][1]);
  look::glyphStroke(cr, 4);
  // The discs come after the lines and cover their ends and the bend.
  for (auto& p : pts) {
    cairo_arc(cr, p[0], p[1], 8, 0, 2 * kPi);
    fillFlat(cr, pal::white, 3);
  }
}

void homeButton(cairo_t* cr, double x, double y) {
  look::roundButton(cr, x, y, 44, pal::pink);
  // The roof's eaves stand 7 out from the walls on each side. The outline is closed, so one stroke
  // and one fill do the whole house.
  cairo_move_to(cr, x - 24, y + 2);
  cairo_line_to(cr, x, y + 24);
  cairo_line_to(cr, x + 24, y + 2);
  cairo_line_to(cr, x + 17, y + 2);
  cairo_line_to(cr, x + 17, y - 20);
  cairo_line_to(cr, x - 17, y - 20);
  cairo_line_to(cr, x - 17, y + 2);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, pal::outline);
  // The stroke goes first and the fill over it, which leaves 4 of the 8 as a rim outside the
  // house.
  cairo_set_line_width(cr, 8);
  cairo_stroke_preserve(cr);
  setColor(cr, pal::white);
  cairo_fill(cr);
  // The door stands on the house's floor line at y - 20 and is drawn last, over the white.
  roundedRectPath(cr, x - 6, y - 20, 12, 17, 3);
  setColor(cr, pal::rose);
  cairo_fill(cr);
}

// ---------------------------------------------------------------------------------------------
// Level cards: each shows its activity as a picture on a coloured card, with its number.

void faceSpaPicture(cairo_t* cr, double x, double y) {
  // This and the other five card pictures are drawn around (x, y) at their natural size; levelCard
  // enlarges them. Parts that lie in front come later, so here the towel covers the top of the
  // face.
  ellipsePath(cr, x, y - 6, 52, 54);
  fillSoft(cr, pal::skin, pal::skinShade, y - 60, y + 48);
  // Towel wrap.
  cairo_move_to(cr, x - 60, y + 10);
  cairo_curve_to(cr, x - 70, y + 80, x + 70, y + 80, x + 60, y + 10);
  cairo_curve_to(cr, x + 30, y + 28, x - 30, y + 28, x - 60, y + 10);
  cairo_close_path(cr);
  fillSoft(cr, pal::white, hex(0xe8f4ff), y + 10, y + 70);
  cairo_move_to(cr, x - 30, y + 44);
  cairo_curve_to(cr, x - 10, y + 60, x + 20, y + 56, x + 40, y + 40);
  look::strokeOutline(cr, 3);
  // Cucumber slices over the eyes.
  for (int side : {-1, 1}) {
    // Each slice is a dark disc with a paler one on it that is 4 smaller, so the rind is what
    // remains visible of the first.
    cairo_arc(cr, x + side * 22, y - 4, 15, 0, 2 * kPi);
    fillFlat(cr, hex(0x4fae5c), 3);
    cairo_arc(cr, x + side * 22, y - 4, 11, 0, 2 * kPi);
    setColor(cr, hex(0xd9f5b8));
    cairo_fill(cr);
  }
  cairo_move_to(cr, x - 12, y - 36);
  // The control points are 8 lower than the ends, and y points up, so the line sags in the middle
  // and reads as a smile.
  cairo_curve_to(cr, x - 4, y - 44, x + 4, y - 44, x + 12, y - 36);
  look::strokeOutline(cr, 3.5);
  // Each bubble is an x offset, a y offset and a radius. Its shading is worked out from its own
  // height, so bubbles of different sizes look alike.
  for (auto b : {std::array<double, 3>{-58, -40, 12}, {60, -30, 10}, {50, -56, 7}}) {
    cairo_arc(cr, x + b[0], y + b[1], b[2], 0, 2 * kPi);
    fillSoft(cr, pal::white, pal::sky.lighter(0.4), y + b[1] - b[2], y + b[1] + b[2], 2.5);
  }
}

void legSpaPicture(cairo_t* cr, double x, double y) {
  // A girl's leg standing straight below the frilled hem of her shorts: a round calf, a slim
  // ankle, a heel and a foot pointing right with five toes and pink nails, so it reads as a leg
  // (a bent limb reads as an arm). A wax strip sticks across the shin; the spatula leans beside.
  auto legPath = [&] {
    // The outline goes down the back of the leg, round the heel, along the sole to the toes and
    // back up the shin. The calf bulges to about x - 38, and the ankle narrows to 30 between x -
    // 22 and x + 8; that contrast is what makes the shape a leg.
    cairo_move_to(cr, x - 30, y + 62);
    cairo_curve_to(cr, x - 36, y + 34, x - 44, y + 6, x - 34, y - 14);
    cairo_curve_to(cr, x - 28, y - 26, x - 22, y - 32, x - 22, y - 42);
    cairo_curve_to(cr, x - 30, y - 48, x - 30, y - 64, x - 16, y - 64);
    cairo_line_to(cr, x + 52, y - 64);
    cairo_curve_to(cr, x + 66, y - 64, x + 70, y - 50, x + 58, y - 44);
    cairo_curve_to(cr, x + 40, y - 38, x + 20, y - 36, x + 8, y - 30);
    cairo_curve_to(cr, x + 6, y - 10, x + 8, y + 10, x + 12, y + 24);
    cairo_curve_to(cr, x + 16, y + 34, x + 16, y + 48, x + 18, y + 62);
    cairo_close_path(cr);
  };
  legPath();
  fillSoft(cr, pal::skin, pal::skinShade, y - 64, y + 62);
  // The knee and the ankle bone, lightly.
  cairo_move_to(cr, x + 2, y + 30);
  cairo_curve_to(cr, x + 6, y + 26, x + 8, y + 22, x + 8, y + 18);
  cairo_move_to(cr, x - 8, y - 38);
  cairo_curve_to(cr, x - 4, y - 34, x, y - 36, x + 2, y - 40);
  setColor(cr, pal::skinShade.darker(0.12));
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // Toes along the front of the foot, the big toe last, each with a pink nail.
  for (int i = 0; i < 5; ++i) {
    // The radii grow from 5 to 7.4 while the step stays 7.5, so neighbouring toes overlap. Drawing
    // them from left to right puts each larger toe in front of the one before.
    const double tx = x + 30 + i * 7.5, ty = y - 48 - i * 1.2, r = 5 + i * 0.6;
    cairo_arc(cr, tx, ty, r, 0, 2 * kPi);
    fillSoft(cr, pal::skin, pal::skinShade, ty - r, ty + r, 2.5);
    ellipsePath(cr, tx + 0.5, ty + r * 0.25, r * 0.55, r * 0.45);
    setColor(cr, pal::rose);
    cairo_fill(cr);
  }
  // The shorts' hem with a frill, so the leg starts somewhere.
  roundedRectPath(cr, x - 40, y + 56, 66, 22, 8);
  // The hem starts at y + 56 and the leg ends at y + 62, so the leg's flat upper end is hidden
  // behind the cloth.
  fillSoft(cr, pal::pink.lighter(0.2), pal::rose, y + 56, y + 78, 3);
  for (int i = 0; i < 5; ++i) {
    // From pi to 2 pi is the lower half of a circle here, so the frill hangs down. Scallops of
    // radius 6.5 every 12.5 overlap by half a point and leave no gaps. The line cairo adds from
    // one to the next runs along the hem and does not show.
    cairo_arc(cr, x - 32 + i * 12.5, y + 56, 6.5, kPi, 2 * kPi);
    cairo_close_path(cr);
  }
  fillSoft(cr, pal::white, pal::pink.lighter(0.5), y + 49, y + 56, 2.5);
  // A wax strip across the shin.
  cairo_save(cr);
  cairo_translate(cr, x - 13, y + 12);
  cairo_rotate(cr, 0.12);
  // The strip is 60 wide, more than the leg at this height, so it stands out a little on both
  // sides and reads as something stuck on.
  roundedRectPath(cr, -30, -14, 60, 28, 7);
  fillSoft(cr, pal::lemon, hex(0xf5b942), -14, 14, 3);
  cairo_move_to(cr, -18, 6);
  cairo_line_to(cr, 14, 6);
  setColor(cr, pal::white, 0.7);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The wax spatula, leaning beside the leg, its tip dipped in wax.
  cairo_save(cr);
  cairo_translate(cr, x + 62, y + 14);
  // About 66 degrees clockwise, so the blade's end at +30, where the wax is, points down and
  // slightly to the right.
  cairo_rotate(cr, -1.15);
  roundedRectPath(cr, -42, -8, 84, 16, 8);
  fillSoft(cr, hex(0xf3d3a8), hex(0xd9a877), -8, 8, 3);
  ellipsePath(cr, 30, 0, 13, 9.5);
  fillSoft(cr, pal::lemon, hex(0xf5b942), -9, 9, 2.5);
  cairo_restore(cr);
  look::sparkle(cr, x - 66, y - 40, 11, pal::white);
  look::sparkle(cr, x + 84, y - 30, 8, pal::white);
}

void makeupPicture(cairo_t* cr, double x, double y) {
  // An eye-shadow palette and a lipstick.
  roundedRectPath(cr, x - 70, y - 44, 96, 70, 14);
  fillSoft(cr, pal::lilac.lighter(0.3), pal::lilac, y - 44, y + 26);
  const Rgb pans[] = {pal::pink, pal::sky, pal::lemon, pal::mint, pal::coral, pal::purple};
  for (int i = 0; i < 6; ++i) {
    // Three columns and two rows, as in toolIcon4, filled from the top left. Steps of 28 with a
    // radius of 11 leave 6 between the pans.
    double px = x - 50 + (i % 3) * 28, py = y + 6 - (i / 3) * 28;
    cairo_arc(cr, px, py, 11, 0, 2 * kPi);
    fillFlat(cr, pans[i], 2.5);
  }
  cairo_save(cr);
  // The local origin is where the case ends and the collar begins: the case goes down from 0 to
  // -46, and the collar and the stick go up. The turn then swings the whole lipstick about that
  // joint.
  cairo_translate(cr, x + 50, y - 4);
  cairo_rotate(cr, -0.3);
  roundedRectPath(cr, -15, -46, 30, 46, 5);
  fillSoft(cr, hex(0xffd36b), hex(0xe0a93a), -46, 0, 3);
  roundedRectPath(cr, -11, 0, 22, 18, 3);
  fillSoft(cr, pal::white, hex(0xdcdcdc), 0, 18, 3);
  cairo_move_to(cr, -9, 18);
  cairo_line_to(cr, -9, 40);
  cairo_curve_to(cr, -4, 50, 4, 52, 9, 46);
  cairo_line_to(cr, 9, 18);
  cairo_close_path(cr);
  fillSoft(cr, pal::rose.lighter(0.2), pal::rose, 18, 50, 3);
  cairo_restore(cr);
  look::sparkle(cr, x - 78, y + 40, 10, pal::white);
}

// Shared by the dress and the shirt, and drawn before either. Its bar at y + 32 lies 4 below their
// shoulder points at y + 36, so the cloth covers the middle and the hook stays free.
void hangerHook(cairo_t* cr, double x, double y) {
  cairo_new_path(cr);
  // The arc goes from -36 to 180 degrees, open at the lower left like a real hook. Its lowest
  // height would be 58 - 9 = 49, which is where the triangle below starts.
  cairo_arc(cr, x, y + 58, 9, -kPi * 0.2, kPi * 1.0);
  cairo_move_to(cr, x, y + 49);
  cairo_line_to(cr, x - 46, y + 32);
  cairo_line_to(cr, x + 46, y + 32);
  cairo_close_path(cr);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void dressPicture(cairo_t* cr, double x, double y) {
  hangerHook(cr, x, y);
  // The outline starts at the left shoulder, follows the neckline to the right, goes down to the
  // hem and returns as a mirror image. When you change a point on one side, change its partner
  // too.
  cairo_move_to(cr, x - 20, y + 36);
  cairo_curve_to(cr, x - 10, y + 26, x + 10, y + 26, x + 20, y + 36);
  cairo_line_to(cr, x + 26, y + 4);
  cairo_curve_to(cr, x + 50, y - 30, x + 64, y - 50, x + 68, y - 62);
  cairo_curve_to(cr, x + 30, y - 72, x - 30, y - 72, x - 68, y - 62);
  cairo_curve_to(cr, x - 64, y - 50, x - 50, y - 30, x - 26, y + 4);
  cairo_close_path(cr);
  fillSoft(cr, pal::pink.lighter(0.3), pal::rose, y - 70, y + 36);
  // The belt is as wide as the waist, 52, and lies across the points at y + 4 where the skirt
  // begins to spread.
  cairo_rectangle(cr, x - 26, y - 2, 52, 10);
  fillFlat(cr, pal::lemon, 3);
  for (int i = 0; i < 5; ++i) {
    cairo_arc(cr, x - 40 + i * 20, y - 50 + (i % 2) * 8, 4, 0, 2 * kPi);
    setColor(cr, pal::white, 0.9);
    cairo_fill(cr);
  }
}

void shirtPicture(cairo_t* cr, double x, double y) {
  hangerHook(cr, x, y);
  cairo_move_to(cr, x - 18, y + 36);
  cairo_line_to(cr, x - 50, y + 28);
  cairo_line_to(cr, x - 70, y - 4);
  // The sleeves end at x 50 and 70 and meet the body at 42 at the height y - 4. As in the dress,
  // each point has a mirrored partner.
  cairo_line_to(cr, x - 50, y - 14);
  cairo_line_to(cr, x - 42, y - 4);
  cairo_line_to(cr, x - 42, y - 66);
  cairo_line_to(cr, x + 42, y - 66);
  cairo_line_to(cr, x + 42, y - 4);
  cairo_line_to(cr, x + 50, y - 14);
  cairo_line_to(cr, x + 70, y - 4);
  cairo_line_to(cr, x + 50, y + 28);
  cairo_line_to(cr, x + 18, y + 36);
  cairo_close_path(cr);
  fillSoft(cr, pal::sky.lighter(0.3), pal::blue, y - 66, y + 36);
  // Collar and tie.
  cairo_move_to(cr, x - 18, y + 36);
  // The collar is an open line of three points; a cairo fill closes it by itself.
  cairo_line_to(cr, x, y + 18);
  cairo_line_to(cr, x + 18, y + 36);
  fillFlat(cr, pal::white, 3);
  // The tie begins 2 above the collar's point, so it has to be drawn after the collar to look
  // knotted over it.
  cairo_move_to(cr, x - 7, y + 20);
  cairo_line_to(cr, x + 7, y + 20);
  cairo_line_to(cr, x + 11, y - 36);
  cairo_line_to(cr, x, y - 48);
  cairo_line_to(cr, x - 11, y - 36);
  cairo_close_path(cr);
  fillSoft(cr, pal::coral.lighter(0.2), pal::coral.darker(0.1), y - 48, y + 20, 3);
}

void cameraPicture(cairo_t* cr, double x, double y) {
  // The hump reaches down to y + 22 and the body up to y + 30. Drawn first, its lower edge
  // disappears behind the body.
  roundedRectPath(cr, x - 30, y + 22, 34, 18, 5);
  fillFlat(cr, pal::purple, 3);
  roundedRectPath(cr, x - 72, y - 44, 144, 74, 18);
  fillSoft(cr, pal::lilac.lighter(0.3), pal::purple, y - 44, y + 30);
  cairo_arc(cr, x, y - 8, 30, 0, 2 * kPi);
  fillSoft(cr, pal::white, hex(0xdcdcf0), y - 38, y + 22);
  cairo_arc(cr, x, y - 8, 20, 0, 2 * kPi);
  fillSoft(cr, pal::blue, hex(0x2f5f9f), y - 28, y + 12, 3);
  // The highlight is left of and above the lens's centre at y - 8, and lies wholly within the dark
  // glass of radius 20.
  cairo_arc(cr, x - 7, y, 6, 0, 2 * kPi);
  setColor(cr, pal::white, 0.85);
  cairo_fill(cr);
  roundedRectPath(cr, x + 40, y + 10, 20, 12, 4);
  fillFlat(cr, pal::lemon, 3);
  look::sparkle(cr, x + 64, y + 46, 14, pal::lemon);
  look::sparkle(cr, x + 82, y + 30, 8, pal::white);
}

// level must be from 1 to 6: it is used as an index without a check, and another value would read
// outside the table.
void levelCard(cairo_t* cr, double x, double y, int level) {
  struct Style {
    Rgb card;
    void (*picture)(cairo_t*, double, double);
  };
  // The table is static and so is built once, on the first call. Its order is the order of the
  // levels, and the descriptions in registerMenuArt follow it as well.
  static const Style styles[] = {
      {pal::sky, faceSpaPicture}, {pal::mint, legSpaPicture},    {pal::lilac, makeupPicture},
      {pal::pink, dressPicture},  {hex(0xbfe3ff), shirtPicture}, {pal::lemon, cameraPicture},
  };
  const Style& st = styles[level - 1];
  // The frame is 290 x 230, so 10 on each side remain for the shadow and the outline.
  const double w = 270, h = 210;
  look::shadow(cr, x + 4, y - 12, w * 0.56, h * 0.56, 0.3);
  roundedRectPath(cr, x - w / 2, y - h / 2, w, h, 36);
  fillSoft(cr, st.card.lighter(0.45), st.card.mix(pal::white, 0.05), y - h / 2, y + h / 2, 5);
  roundedRectPath(cr, x - w / 2 + 10, y - h / 2 + 10, w - 20, h - 20, 28);
  setColor(cr, pal::white, 0.8);
  cairo_set_line_width(cr, 4);
  const double dash[] = {10, 8};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  // Back to solid lines, because the pictures stroke their own outlines next and would come out
  // dashed.
  cairo_set_dash(cr, nullptr, 0, 0);
  look::glow(cr, x + 12, y, 95, pal::white, 0.7);
  cairo_save(cr);
  // The picture is drawn at (0, 0) after the move, so that the 1.22 enlarges it in place. It sits
  // 14 right and 4 below the middle to make room for the badge. The dress's hem, 68 to each side,
  // becomes 83 and stays inside the dashed border.
  cairo_translate(cr, x + 14, y - 4);
  cairo_scale(cr, 1.22, 1.22);
  st.picture(cr, 0, 0);
  cairo_restore(cr);
  // The badge's centre is 34 in from the left and upper edges. With its radius of 30 it stays 4
  // inside the card, and it comes last so that no picture can cover it.
  numberBadge(cr, x - w / 2 + 34, y + h / 2 - 34, level, st.card.darker(0.25));
}

// ---------------------------------------------------------------------------------------------
// The desktop window's icon: the brunette girl of the menu in a pink tile, small enough to read
// in a task bar, with a sparkle and a heart for the salon's mood. Drawn on 0..256 with y up.

void windowIcon(cairo_t* cr) {
  // The tile is 236 square within the 256, and the same m, size and r are used for the fill, the
  // clip and the border so that the three agree.
  const double m = 10, size = 256 - 2 * m, r = 54;
  roundedRectPath(cr, m, m, size, size, r);
  fillSoft(cr, pal::pink.lighter(0.45), pal::pink, m, 256 - m);
  cairo_save(cr);
  // The clip cuts the portrait and the glow off at the tile's rounded edge. It needs the outline
  // built again, as does the border further down, because clipping and filling both use up the
  // path.
  roundedRectPath(cr, m, m, size, size, r);
  cairo_clip(cr);
  look::glow(cr, 128, 150, 120, pal::white, 0.6);
  girl::portrait(cr, 120, 88, 0.76, girl::kOwnPortrait);
  cairo_restore(cr);
  roundedRectPath(cr, m, m, size, size, r);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 8);
  // The clip is already lifted here, otherwise the outer half of the border would be missing. That
  // half takes 4 of the margin of 10, so 6 stay clear.
  cairo_stroke(cr);
  look::sparkle(cr, 210, 206, 17, pal::white);
  look::sparkle(cr, 76, 224, 9, pal::lemon);
  heartPath(cr, 46, 196, 14);
  fillFlat(cr, pal::rose, 3);
}

}  // namespace

// Adds sixteen pieces: the background, the title, the girls, five small buttons and the play
// button, the home button, the window icon and the six cards.
void registerMenuArt(Catalogue& cat) {
  cat.art.push_back(fullScreen(
      "MS_bg.png", "Main_screen Level_screen",
      "Salon background, full design size. The screens stretch it 1.35 inside their 0.85 "
      "layer, so it is drawn 1/1.1475 as tall as seen and shows undistorted, with the top and "
      "bottom 75 points beyond the screen edge.",
      salonBackground));

  cat.art.push_back(look::frame(
      L::kTitle.frame, 620, 190, look::written(L::kTitleHome.x), look::written(L::kTitleHome.y),
      "Main_screen",
      "Title lettering on a ribbon, 620 x 190 as seen; the wide frame leaves room for the "
      "1.2 pop and 3D turn of its idle loop without reaching the screen edge.",
      titleLettering));
  cat.art.push_back(look::frame(
      L::kGirls.frame, 560, 420, look::written(L::kGirls.at.x),
      look::written(L::kGirls.at.y - L::kLayoutOffset), "Main_screen",
      "Two smiling girls between hearts, 560 x 420 as seen, filling the space between the side "
      "buttons (x < 110) and under the title; the play button sits in front of them.",
      girlsPicture));
  cat.art.push_back(look::frame(
      L::kPlayButton.frame, 200, 200, look::written(L::kPlayHome.x), look::written(L::kPlayHome.y),
      "Main_screen",
      "Big play button, 200 points as seen (200 x 236 frame): the largest tap target of the "
      "menu. The sparkle carrier uses the same frame at opacity 0; its emitter sits on the top "
      "centre and circles the button while the carrier spins.",
      playButton));
  cat.art.push_back(look::frame(
      L::kSoundOn, 100, 100, look::written(L::kSoundHome.x), look::written(L::kSoundHome.y),
      "Main_screen",
      "Sound on: blue button with a speaker and two waves, 100 points as seen (100 x 118).",
      [](cairo_t* cr, double x, double y) { speaker(cr, x, y, true); }));
  // Registered at the same place and with the same size as the picture for sound on, so that the
  // two can stand in for each other.
  cat.art.push_back(look::frame(
      L::kSoundOff, 100, 100, look::written(L::kSoundHome.x), look::written(L::kSoundHome.y),
      "Main_screen",
      "Sound off: the same speaker greyed with a cross instead of waves, same size as sound on "
      "so the tap target does not change.",
      [](cairo_t* cr, double x, double y) { speaker(cr, x, y, false); }));
  cat.art.push_back(look::frame(
      L::kMoreAppsButton.frame, 100, 100, look::written(L::kMoreAppsHome.x),
      look::written(L::kMoreAppsHome.y), "Main_screen",
      "More apps: orange button with a plus, 100 points as seen (100 x 118).", moreApps));
  cat.art.push_back(look::frame(L::kShareButton.frame, 100, 100, look::written(L::kShareHome.x),
                                look::written(L::kShareHome.y), "Main_screen",
                                "Share: coral button with the share sign, 100 points as seen.",
                                shareGlyph));
  // The offset is added to y here, while the girls above subtract theirs. The two constants have
  // the same name but come from different layout headers.
  cat.art.push_back(look::frame(
      LS::kHomeButton.frame, 96, 96, look::written(LS::kHomeButton.at.x),
      look::written(LS::kHomeButton.at.y + LS::kLayoutOffset), "Level_screen",
      "Home button: pink candy button with a house, 96 points as seen (96 x 113 frame), "
      "like the menu button of the activities.",
      homeButton));

  // Read by i, that is level - 1, and so in the same order as the styles in levelCard.
  const char* what[6] = {"face spa (a girl with a towel and cucumber slices)",
                         "leg spa (a leg with a wax strip and a spatula)",
                         "makeup (an eye-shadow palette and a lipstick)",
                         "girl dress-up (a pink dress on a hanger)",
                         "boy dress-up (a shirt and tie on a hanger)",
                         "photo (a camera)"};
  {
    // The icon is filled in by hand and not through look::frame: it is a square of 256 drawn
    // straight in its own coordinates, with nothing to squeeze. Its centre is therefore simply
    // 128.
    Art icon;
    icon.name = "window_icon.png";
    icon.store = Store::File;
    icon.width = icon.height = 256;
    icon.cx = icon.cy = 128;
    icon.screens = "desktop window";
    icon.note =
        "The window's icon: the menu's brunette girl in a pink tile with a sparkle and a heart, "
        "256 x 256 with a transparent margin; the window manager scales it down.";
    icon.draw = windowIcon;
    cat.art.push_back(std::move(icon));
  }
  // The layout's kLevelButtons is indexed by the level itself and not by i, so it needs seven
  // entries, of which entry 0 is not read here. The lambda copies level because it is stored and
  // runs without the loop. The frame's height in the note is 230 / 0.85, rounded up to 271.
  for (int i = 0; i < 6; ++i) {
    const int level = i + 1;
    cat.art.push_back(look::frame(
        "Level_" + std::to_string(level) + ".png", 290, 230,
        look::written(LS::kLevelButtons[static_cast<std::size_t>(level)].x),
        look::written(LS::kLevelButtons[static_cast<std::size_t>(level)].y), "Level_screen",
        std::string("Level card ") + std::to_string(level) + ": " + what[i] +
            " with its number, 290 x 230 as seen (290 x 271 frame). The cards fill the 2 x 3 "
            "grid with a small gap, so a tap anywhere on a card picks it and never two cards.",
        [level](cairo_t* cr, double x, double y) { levelCard(cr, x, y, level); }));
  }
}

}  // namespace assetgen
