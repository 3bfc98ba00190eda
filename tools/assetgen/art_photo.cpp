// The photo scene: five backdrops for the two dressed characters (a park, a beach, a birthday
// party, a flower garden and a starry stage), the background and photo buttons, the picture frame
// that springs in with the photo and the veil behind it.
//
// The screen layer is squeezed to 0.85 and the backdrops inside it are stretched 1.25, so they
// show at 1.0625 of their frame height: they are drawn in look space (look.h) with that stretch.
// The characters stand with their shoes at about y 150 to 200 as seen, so every backdrop has its
// ground there and its horizon above their knees.
#include <cmath>
#include <string>

#include "activities/photo/CameraView_layout.h"
#include "catalogue.h"
#include "look.h"
#include "style.h"

namespace assetgen {
namespace {

using look::fillFlat;
using look::kPi;
namespace pal = palette;
namespace L = camera_layout;

constexpr const char* kScreen = "CameraView";
// Passed to look::begin before a backdrop is drawn, so the drawing functions can use heights as
// seen. 1.25 times 0.85 gives the 1.0625 mentioned above.
constexpr double kBackdropStretch = layout::kRoomStretch * look::kSqueeze;

// y grows upwards in these drawings, so `y0` is the sky's lower edge. Each caller picks it below
// the top of whatever it draws next, so that no gap opens at the horizon: the beach starts its sky
// at 400 and its sea reaches 460. The rectangle passes the 768 wide picture by 10 on each side.
void sky(cairo_t* cr, Rgb top, Rgb bottom, double y0) {
  cairo_rectangle(cr, -10, y0, 788, 1100 - y0);
  fillSoft(cr, top, bottom, y0, 1080, 0);
}

// Three circles and a bar form one path with one fill, so a see-through cloud does not get denser
// where its parts overlap. The bar runs from x - 58s to x + 62s with its lower edge at y - 24s,
// exactly the outer and lowest points of the two side circles, which gives the cloud a flat base.
void cloud(cairo_t* cr, double x, double y, double s, double alpha = 0.95) {
  cairo_new_path(cr);
  cairo_arc(cr, x - 34 * s, y, 24 * s, 0, 2 * kPi);
  // Without a new sub-path cairo would join the end of one circle to the start of the next with a
  // straight line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y + 14 * s, 32 * s, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + 36 * s, y + 2 * s, 26 * s, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  roundedRectPath(cr, x - 58 * s, y - 24 * s, 120 * s, 30 * s, 15 * s);
  setColor(cr, pal::white, alpha);
  cairo_fill(cr);
}

// The glow goes first, so that the disc covers its bright middle and only the halo shows around
// it.
void sun(cairo_t* cr, double x, double y, double r) {
  look::glow(cr, x, y, r * 2.6, pal::lemon, 0.55);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  fillSoft(cr, pal::lemon.lighter(0.4), hex(0xffcf5a), y - r, y + r, 3);
}

// A rolling hill band from the left edge to the right with its top at `y`.
void hills(cairo_t* cr, double y, double amp, double phase, Rgb c, double bottom) {
  cairo_move_to(cr, -20, bottom);
  // 33 points 25.6 apart run from x -20 to 799.2, past both sides of the picture. Two sine waves
  // of different length keep the crest from looking regular; together they move it at most 1.4
  // times `amp` from `y`, so y 470 with amp 26 stays between 433.6 and 506.4.
  for (int i = 0; i <= 32; ++i) {
    double x = -20 + i * 25.6;
    cairo_line_to(cr, x,
                  y + amp * std::sin(x / 120 + phase) + amp * 0.4 * std::sin(x / 47 + 2 * phase));
  }
  cairo_line_to(cr, 788, bottom);
  cairo_close_path(cr);
  fillSoft(cr, c.lighter(0.15), c.darker(0.05), bottom, y + amp, 3);
}

// `y` is the foot of the trunk and `s` scales everything from there. The crown spans y + 44s to y
// + 144s, which is also the range of its shading, and it is drawn after the trunk to hide the
// trunk's top. At y 300 and s 1.3 the tree ends at about 487.
void tree(cairo_t* cr, double x, double y, double s, Rgb leaf) {
  roundedRectPath(cr, x - 9 * s, y, 18 * s, 70 * s, 6 * s);
  fillSoft(cr, pal::brown.lighter(0.15), pal::brown, y, y + 70 * s, 3);
  cairo_new_path(cr);
  cairo_arc(cr, x, y + 100 * s, 44 * s, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x - 36 * s, y + 74 * s, 30 * s, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + 36 * s, y + 76 * s, 32 * s, 0, 2 * kPi);
  fillSoft(cr, leaf.lighter(0.25), leaf.darker(0.1), y + 44 * s, y + 144 * s, 3);
  look::gloss(cr, x - 14 * s, y + 118 * s, 20 * s, 9 * s, 0.3);
}

// The petals sit on a circle of radius `r` and are 0.75r in radius themselves, so the flower
// reaches 1.75r from its middle: r 7 covers about 12 each way. The yellow centre comes last, over
// the place where the petals meet.
void flower(cairo_t* cr, double x, double y, double r, Rgb c) {
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * kPi / 5;
    cairo_arc(cr, x + std::cos(a) * r, y + std::sin(a) * r, r * 0.75, 0, 2 * kPi);
    setColor(cr, c);
    cairo_fill(cr);
  }
  cairo_arc(cr, x, y, r * 0.6, 0, 2 * kPi);
  setColor(cr, pal::lemon);
  cairo_fill(cr);
}

// Each tuft takes three numbers from the caller's generator, in the order x, y, height. The park
// goes on using the same generator for its flowers, so a different `count` here moves those
// flowers too.
void grassTufts(cairo_t* cr, Lcg& rng, double y0, double y1, Rgb c, int count) {
  for (int i = 0; i < count; ++i) {
    double x = rng.next() * 768, y = y0 + rng.next() * (y1 - y0), h = 8 + rng.next() * 8;
    cairo_move_to(cr, x - 6, y);
    cairo_line_to(cr, x - 2, y + h);
    cairo_line_to(cr, x + 1, y);
    cairo_line_to(cr, x + 5, y + h * 0.8);
    cairo_line_to(cr, x + 7, y);
    cairo_close_path(cr);
    setColor(cr, c, 0.7);
    cairo_fill(cr);
  }
}

// `x`, `y` is the middle of the balloon and the string hangs down to y - 170. The string is drawn
// first, so that the knot covers its upper end; the knot comes after the body and its tip reaches
// 2 into it.
void balloon(cairo_t* cr, double x, double y, Rgb c) {
  cairo_move_to(cr, x, y - 44);
  cairo_curve_to(cr, x + 10, y - 90, x - 14, y - 120, x + 4, y - 170);
  setColor(cr, pal::outline, 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  ellipsePath(cr, x, y, 32, 40);
  fillSoft(cr, c.lighter(0.35), c.darker(0.05), y - 40, y + 40, 3);
  cairo_move_to(cr, x - 6, y - 46);
  cairo_line_to(cr, x + 6, y - 46);
  cairo_line_to(cr, x, y - 38);
  cairo_close_path(cr);
  fillFlat(cr, c, 2.5);
  look::gloss(cr, x - 10, y + 16, 9, 13, 0.6);
}

void bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag) {
  const Rgb flags[] = {pal::pink, pal::lemon, pal::mint, pal::sky, pal::lilac, pal::coral};
  cairo_move_to(cr, x0, y0);
  // The control points lie at a third and two thirds of the width, which makes x grow evenly along
  // the curve. They are `sag` lower than the ends, so the string itself hangs 0.75 of `sag` in the
  // middle: from 960 with sag 90 it drops to 892.5.
  cairo_curve_to(cr, x0 + (x1 - x0) / 3, y0 - sag, x0 + 2 * (x1 - x0) / 3, y1 - sag, x1, y1);
  look::strokeOutline(cr, 3);
  // The flags hang at ninths of the string and leave both ends bare. x and y repeat the cubic
  // curve stroked above, so a change to its control points has to be made here as well or the
  // flags leave the string. Across 788 the flags are about 87.6 apart.
  for (int i = 1; i < 9; ++i) {
    double t = i / 9.0, mt = 1 - t;
    double x = mt * mt * mt * x0 + 3 * mt * mt * t * (x0 + (x1 - x0) / 3) +
               3 * mt * t * t * (x0 + 2 * (x1 - x0) / 3) + t * t * t * x1;
    double y = mt * mt * mt * y0 + 3 * mt * mt * t * (y0 - sag) + 3 * mt * t * t * (y1 - sag) +
               t * t * t * y1;
    cairo_move_to(cr, x - 18, y);
    cairo_line_to(cr, x + 18, y);
    cairo_line_to(cr, x, y - 40);
    cairo_close_path(cr);
    fillFlat(cr, flags[i % 6], 3);
  }
}

// --- The five backdrops (look space) -------------------------------------------------------------

void park(cairo_t* cr) {
  // Painted from back to front: sky, hills, the far row of trees, lawn, then the things standing
  // on the lawn. Later shapes hide the lower edges of earlier ones, so the order matters.
  sky(cr, hex(0x7cc8f7), hex(0xd8f1ff), 360);
  sun(cr, 640, 900, 46);
  cloud(cr, 150, 900, 1.1);
  cloud(cr, 430, 960, 0.8);
  cloud(cr, 560, 780, 0.6, 0.85);
  hills(cr, 470, 26, 0.3, hex(0xb8e6a8), 300);
  hills(cr, 420, 20, 2.1, hex(0x9bdc8e), 300);
  // The feet of these small trees are at 410 and 418 in turn, on or above the lawn's upper edge of
  // 410, so the lawn painted next does not cover their trunks.
  for (int i = 0; i < 6; ++i) tree(cr, 60 + i * 135, 410 + (i % 2) * 8, 0.45, hex(0x78c878));
  // Lawn with a path winding back to the hills.
  cairo_rectangle(cr, -10, -60, 788, 470);
  fillSoft(cr, hex(0x9be08a), hex(0x6fc56a), -60, 410, 0);
  // The path is 260 wide at the front (300 to 560) and only 24 at the back (430 to 454), which
  // makes it run into the distance. It ends at 410, where the lawn ends.
  cairo_move_to(cr, 300, -60);
  cairo_curve_to(cr, 380, 120, 520, 260, 430, 410);
  cairo_line_to(cr, 454, 410);
  cairo_curve_to(cr, 580, 250, 520, 100, 560, -60);
  cairo_close_path(cr);
  fillSoft(cr, hex(0xf7e2bd), hex(0xe8c894), -60, 410, 3);
  // Big trees at the sides in front.
  tree(cr, 60, 300, 1.3, hex(0x6fbf6f));
  tree(cr, 720, 330, 1.1, hex(0x7fcc7a));
  // A bench, back left.
  roundedRectPath(cr, 120, 360, 120, 12, 4);
  fillFlat(cr, hex(0xd9a27a), 3);
  roundedRectPath(cr, 120, 384, 120, 10, 4);
  fillFlat(cr, hex(0xd9a27a), 3);
  for (double x : {132.0, 226.0}) {
    cairo_rectangle(cr, x - 3, 340, 6, 20);
    fillFlat(cr, pal::outline, 0);
  }
  // A fixed seed gives the same meadow on every run. The tufts and the flowers below draw from it
  // one after the other.
  Lcg rng{21};
  grassTufts(cr, rng, -40, 400, hex(0x4fa854), 90);
  const Rgb petals[] = {pal::pink, pal::white, pal::lemon, pal::lilac};
  for (int i = 0; i < 30; ++i)
    flower(cr, rng.next() * 768, 20 + rng.next() * 360, 4 + rng.next() * 3, petals[i % 4]);
}

// The sea with its horizon, waves getting bigger as they come closer.
void sea(cairo_t* cr) {
  cairo_rectangle(cr, -10, 300, 788, 160);
  fillSoft(cr, hex(0x3fa8e0), hex(0x8fe0f0), 300, 460, 0);
  // Row 0 is the farthest, at y 440 with waves 30 wide; row 4 is at y 320 with waves 70 wide.
  for (int row = 0; row < 5; ++row) {
    double y = 440 - row * 30, w = 30 + row * 10;
    // Waves repeat every 2.5 widths, so the gap is 1.5 widths. Odd rows start one width further
    // right, which keeps the waves from standing in columns.
    for (double x = -20 + (row % 2) * w; x < 790; x += 2.5 * w) {
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + w * 0.3, y + 6 + row, x + w * 0.7, y + 6 + row, x + w, y);
    }
    // The stroke comes after the inner loop, so the whole row is one path with one line width,
    // from 2 at the back to 6 in front.
    setColor(cr, pal::white, 0.75);
    cairo_set_line_width(cr, 2 + row);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

// A sail boat far out.
void sailBoat(cairo_t* cr) {
  // The hull lies just under the sea's upper edge at 460 and the sail rises past it to 500,
  // against the sky.
  cairo_move_to(cr, 560, 450);
  cairo_line_to(cr, 610, 450);
  cairo_line_to(cr, 600, 438);
  cairo_line_to(cr, 570, 438);
  cairo_close_path(cr);
  fillFlat(cr, pal::coral, 2.5);
  cairo_move_to(cr, 585, 452);
  cairo_line_to(cr, 585, 500);
  cairo_line_to(cr, 606, 456);
  cairo_close_path(cr);
  fillFlat(cr, pal::white, 2.5);
}

// Sand with a wet edge.
void sand(cairo_t* cr) {
  // The sand's upper edge stays above 320, so it hides the straight lower end of the sea at 300.
  cairo_move_to(cr, -10, 330);
  cairo_curve_to(cr, 200, 350, 500, 300, 778, 340);
  cairo_line_to(cr, 778, -60);
  cairo_line_to(cr, -10, -60);
  cairo_close_path(cr);
  fillSoft(cr, hex(0xfff0c8), hex(0xf3d49a), -60, 350, 3);
  // The foam line is the sand's edge moved down by 10. Both curves have to change together.
  cairo_move_to(cr, -10, 320);
  cairo_curve_to(cr, 200, 340, 500, 290, 778, 330);
  setColor(cr, pal::white, 0.8);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

// A palm tree at the left and a striped umbrella at the right.
void palmTree(cairo_t* cr) {
  // One side goes up and the other comes back down: the trunk is 36 wide at the foot and 24 at the
  // top, where its middle is at x 122, the point from which palmFronds fans out.
  cairo_move_to(cr, 40, 120);
  cairo_curve_to(cr, 70, 300, 60, 460, 110, 600);
  cairo_line_to(cr, 134, 596);
  cairo_curve_to(cr, 90, 460, 100, 300, 76, 120);
  cairo_close_path(cr);
  fillSoft(cr, hex(0xd9a27a), pal::brown, 120, 600);
}

// Fronds: fat leaves fanning out from the crown and drooping at their tips.
void palmFronds(cairo_t* cr) {
  // This is the middle of the trunk's upper end in palmTree, (110 + 134) / 2 across, and has to
  // move with it.
  const double crownX = 122, crownY = 602;
  for (int i = 0; i < 6; ++i) {
    // Six fronds in steps of 45 degrees, from about -22 to 203, so the outer ones point slightly
    // below level on both sides.
    const double a = kPi * (-0.12 + i * 0.25);
    // The tips lie on a flattened ellipse lowered by 50. Even the highest, the third at about 68
    // degrees, ends near y 608, hardly above the crown at 602, while the middle of the frond is
    // raised by 40: that makes it arch and droop.
    const double tx = crownX + std::cos(a) * 150, ty = crownY + std::sin(a) * 60 - 50;
    const double mx = (crownX + tx) / 2, my = (crownY + ty) / 2 + 40;
    // A vector at right angles to the line from crown to tip, 26 long for a frond of 150 and
    // shorter in proportion. Adding it gives one side of the leaf and subtracting it the other;
    // near the tip only 0.3 of it is used, so the leaf narrows.
    const double nx = -(ty - crownY) / 150 * 26, ny = (tx - crownX) / 150 * 26;
    cairo_move_to(cr, crownX, crownY);
    cairo_curve_to(cr, mx + nx, my + ny, tx + nx * 0.3, ty + ny * 0.3 + 10, tx, ty);
    cairo_curve_to(cr, tx - nx * 0.3, ty - ny * 0.3 + 10, mx - nx, my - ny, crownX, crownY);
    cairo_close_path(cr);
    fillSoft(cr, pal::green.lighter(0.2), pal::green.darker(0.1), ty - 20, crownY + 60, 3);
  }
  for (int s = -1; s <= 1; s += 2) {
    cairo_arc(cr, crownX + s * 10, crownY - 8, 10, 0, 2 * kPi);
    fillSoft(cr, hex(0xb8855a), pal::brown, crownY - 18, crownY + 2, 3);
  }
}

// A striped sun umbrella stuck in the sand.
void sunUmbrella(cairo_t* cr) {
  cairo_move_to(cr, 648, 150);
  cairo_line_to(cr, 660, 500);
  look::strokeOutline(cr, 6);
  // Builds the upper half of an ellipse from x 530 to 790 and from y 430 to 502. The scale is
  // undone before anything is painted: the path keeps its shape, while a later stroke gets a line
  // of even width. It is a lambda because the same path is needed twice.
  auto canopy = [&] {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 660, 430);
    cairo_scale(cr, 130, 72);
    cairo_arc(cr, 0, 0, 1, 0, kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
  };
  cairo_save(cr);
  canopy();
  // The path is kept for the white fill, and the clip trims the stripes to the canopy.
  cairo_clip_preserve(cr);
  setColor(cr, pal::white);
  cairo_fill(cr);
  // Every second sixth of the half circle becomes a rose wedge from the top point. The wedges end
  // at about y 410 to 420, below the canopy's edge at 430, and run wider than the canopy; the clip
  // cuts them to shape.
  for (int i = 0; i < 6; i += 2) {
    const double a0 = kPi * i / 6, a1 = kPi * (i + 1) / 6;
    cairo_move_to(cr, 660, 502);
    cairo_line_to(cr, 660 + 200 * std::cos(a0), 410 + 10 * std::sin(a0));
    cairo_line_to(cr, 660 + 200 * std::cos(a1), 410 + 10 * std::sin(a1));
    cairo_close_path(cr);
    setColor(cr, pal::rose);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The fill used up the path, so it is built again. The outline comes after the clip is lifted,
  // since the clip would cut off the outer half of the line.
  canopy();
  look::strokeOutline(cr, 3.5);
  cairo_arc(cr, 660, 504, 6, 0, 2 * kPi);
  fillFlat(cr, pal::lemon, 2.5);
}

// A sandcastle at the front left.
void sandcastle(cairo_t* cr) {
  // Towers 32 wide stand 40 apart, which leaves gaps of 8. The middle one is 70 tall instead of
  // 50, so its top is at 100, where the flagpole below starts.
  for (int k = 0; k < 3; ++k) {
    const double tx = 180 + k * 40, th = k == 1 ? 70 : 50;
    cairo_rectangle(cr, tx - 16, 30, 32, th);
    fillSoft(cr, hex(0xf7dca0), hex(0xe0b870), 30, 30 + th, 3);
  }
  cairo_move_to(cr, 220, 100);
  cairo_line_to(cr, 220, 128);
  cairo_line_to(cr, 238, 120);
  cairo_line_to(cr, 220, 112);
  look::strokeOutline(cr, 2.5);
}

// Shells, a starfish and a bucket.
void beachShells(cairo_t* cr) {
  starPath(cr, 110, 60, 26, 12, 0.3);
  fillFlat(cr, pal::coral, 3);
  for (double x : {300.0, 560.0}) {
    cairo_move_to(cr, x - 16, 40);
    cairo_curve_to(cr, x - 18, 70, x + 18, 70, x + 16, 40);
    cairo_close_path(cr);
    fillFlat(cr, pal::pink.lighter(0.3), 3);
  }
  cairo_move_to(cr, 680, 40);
  cairo_line_to(cr, 688, 100);
  cairo_line_to(cr, 740, 100);
  cairo_line_to(cr, 748, 40);
  cairo_close_path(cr);
  fillFlat(cr, pal::sky, 3);
}

// The sand has to follow the sea, whose lower end it covers, and the fronds follow the trunk so
// that they hide its cut top.
void beach(cairo_t* cr) {
  sky(cr, hex(0x8ad4ff), hex(0xfff0d6), 400);
  sun(cr, 150, 860, 52);
  cloud(cr, 520, 920, 1.0);
  cloud(cr, 330, 820, 0.6, 0.85);
  sea(cr);
  sailBoat(cr);
  sand(cr);
  palmTree(cr);
  palmFronds(cr);
  sunUmbrella(cr);
  sandcastle(cr);
  beachShells(cr);
}

// Wall with wide pastel stripes.
void partyWall(cairo_t* cr) {
  cairo_rectangle(cr, -10, 300, 788, 800);
  setColor(cr, hex(0xffe9f2));
  cairo_fill(cr);
  // Stripes of 48 every 96 leave bands of the wall colour just as wide.
  for (double x = 0; x < 780; x += 96) {
    cairo_rectangle(cr, x, 300, 48, 800);
    setColor(cr, hex(0xffd6e6));
    cairo_fill(cr);
  }
}

// A window with the evening outside.
void eveningWindow(cairo_t* cr) {
  roundedRectPath(cr, 280, 620, 210, 240, 20);
  fillSoft(cr, hex(0xf3d3a8), hex(0xd9a877), 620, 860);
  // The glass is inset by 16 on every side of the frame. The bars below cross in the middle of it,
  // at x 385 and y 740.
  roundedRectPath(cr, 296, 636, 178, 208, 12);
  fillSoft(cr, hex(0x9b8fe0), hex(0xffc9a3), 636, 844, 3);
  cairo_move_to(cr, 385, 636);
  cairo_line_to(cr, 385, 844);
  cairo_move_to(cr, 296, 740);
  cairo_line_to(cr, 474, 740);
  look::strokeOutline(cr, 5);
  for (int i = 0; i < 5; ++i) look::sparkle(cr, 316 + i * 34, 780 + (i % 2) * 40, 6, pal::white);
  // The bunting is hung here, after the window, so that strings and flags pass in front of it. Its
  // upper string is lowest in the middle of the room.
  bunting(cr, -10, 960, 778, 960, 90);
  bunting(cr, -10, 880, 400, 820, 40);
}

// Balloons in the corners.
void balloons(cairo_t* cr) {
  balloon(cr, 80, 760, pal::rose);
  balloon(cr, 140, 820, pal::sky);
  balloon(cr, 60, 870, pal::lemon);
  balloon(cr, 690, 780, pal::mint);
  balloon(cr, 630, 850, pal::lilac);
}

// Skirting board and a wooden floor running back.
void skirtingBoard(cairo_t* cr) {
  // The board covers 286 to 306 and so hides the lower edge of the wall and its stripes at 300.
  cairo_rectangle(cr, -10, 286, 788, 20);
  fillSoft(cr, pal::white, hex(0xeadcec), 286, 306, 3);
  cairo_rectangle(cr, -10, -60, 788, 346);
  fillSoft(cr, hex(0xe8b98e), hex(0xd39a6a), -60, 286, 0);
  setColor(cr, pal::outline, 0.25);
  cairo_set_line_width(cr, 2.5);
  // Joints are 60 apart at the wall and 170 at the front, all fanning out from x 384. Extended
  // upwards they would meet at about y 475, which gives the floor its depth. They are collected
  // into one path and stroked once.
  for (int i = -8; i <= 8; ++i) {
    cairo_move_to(cr, 384 + i * 60, 286);
    cairo_line_to(cr, 384 + i * 170, -60);
  }
  cairo_stroke(cr);
}

// A table with the birthday cake, right.
void birthdayTable(cairo_t* cr) {
  // The oval is the table top; the cloth drawn over its lower half leaves only the far edge of the
  // oval visible.
  ellipsePath(cr, 650, 300, 110, 20);
  fillFlat(cr, pal::white, 3);
  cairo_rectangle(cr, 540, 200, 220, 100);
  fillSoft(cr, pal::white, hex(0xe6e8f4), 200, 300, 3);
  for (double x = 560; x < 760; x += 40) {
    cairo_move_to(cr, x, 200);
    cairo_curve_to(cr, x + 10, 188, x + 30, 188, x + 40, 200);
  }
  setColor(cr, pal::pink);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // Each layer starts where the one below ends: lower tier 310 to 360, upper tier 360 to 400,
  // candles 400 to 422, flames around 430. A change of height in one has to be carried through
  // those above.
  roundedRectPath(cr, 600, 310, 100, 50, 10);
  fillSoft(cr, pal::pink.lighter(0.3), pal::pink, 310, 360);
  roundedRectPath(cr, 614, 360, 72, 40, 10);
  fillSoft(cr, pal::cream, hex(0xf4dcc0), 360, 400);
  for (double x : {630.0, 650.0, 670.0}) {
    roundedRectPath(cr, x - 3, 400, 6, 22, 3);
    fillFlat(cr, pal::sky, 2);
    look::glow(cr, x, 430, 12, pal::lemon, 0.9);
  }
}

// Presents, left.
void presents(cairo_t* cr) {
  const Rgb boxes[] = {pal::mint, pal::lilac};
  for (int i = 0; i < 2; ++i) {
    // The first box is 70 wide from x 40 to 110, the second 56 wide from 116 to 172. Both stand at
    // y 200, and the ribbon is centred on the width.
    double x = 40 + i * 76, w = 70 - i * 14;
    roundedRectPath(cr, x, 200, w, w, 6);
    fillFlat(cr, boxes[i], 3);
    cairo_rectangle(cr, x + w / 2 - 6, 200, 12, w);
    fillFlat(cr, pal::rose, 2.5);
  }
}

// Confetti.
void confetti(cairo_t* cr) {
  Lcg rng{5};
  const Rgb bits[] = {pal::pink, pal::lemon, pal::mint, pal::sky, pal::lilac};
  for (int i = 0; i < 60; ++i) {
    // Heights start at 320, above the skirting board's top at 306, so the confetti hangs in the
    // air and none lies on the floor.
    double x = rng.next() * 768, y = 320 + rng.next() * 560;
    cairo_arc(cr, x, y, 3 + rng.next() * 2, 0, 2 * kPi);
    setColor(cr, bits[i % 5], 0.8);
    cairo_fill(cr);
  }
}

// The skirting board follows the wall because it covers the wall's lower edge, the furniture
// follows the floor it stands on, and the confetti comes last to fall in front of everything.
void party(cairo_t* cr) {
  partyWall(cr);
  eveningWindow(cr);
  balloons(cr);
  skirtingBoard(cr);
  birthdayTable(cr);
  presents(cr);
  confetti(cr);
}

void garden(cairo_t* cr) {
  sky(cr, hex(0xb8a7f5), hex(0xffd9c4), 380);
  sun(cr, 560, 640, 60);
  cloud(cr, 200, 880, 0.9, 0.8);
  cloud(cr, 560, 940, 0.7, 0.75);
  hills(cr, 470, 22, 1.2, hex(0xa8dcb0), 300);
  // A white picket fence across the back.
  for (double x = -10; x < 780; x += 40) {
    cairo_move_to(cr, x, 340);
    cairo_line_to(cr, x, 440);
    cairo_line_to(cr, x + 14, 456);
    cairo_line_to(cr, x + 28, 440);
    cairo_line_to(cr, x + 28, 340);
    cairo_close_path(cr);
    fillSoft(cr, pal::white, hex(0xe6e8f4), 340, 456, 3);
  }
  cairo_rectangle(cr, -10, 410, 788, 12);
  fillSoft(cr, pal::white, hex(0xe6e8f4), 410, 422, 3);
  // A rose arch in the middle behind the characters.
  cairo_new_path(cr);
  // The outer arc runs from right to left and the inner one back again, so closing the path gives
  // a band 24 wide between radius 150 and 126.
  cairo_arc(cr, 384, 560, 150, 0, kPi);
  cairo_arc_negative(cr, 384, 560, 126, kPi, 0);
  cairo_close_path(cr);
  fillSoft(cr, pal::green.lighter(0.1), pal::green.darker(0.1), 560, 710, 3);
  // The posts continue the two ends of the band: 384 - 150 = 234 and 384 + 126 = 510, each 24
  // wide. They reach 562, 2 above the arch's feet, so no gap shows at the joint.
  for (double x : {234.0, 510.0}) {
    cairo_rectangle(cr, x, 330, 24, 232);
    fillSoft(cr, pal::green.lighter(0.1), pal::green.darker(0.1), 330, 562, 3);
  }
  Lcg rng{13};
  // Dividing by 21 for 22 roses puts one at each end of the arch. Their radius of 138 is the
  // middle of the band.
  for (int i = 0; i < 22; ++i) {
    double a = kPi * i / 21.0;
    flower(cr, 384 + std::cos(a) * 138, 560 + std::sin(a) * 138, 7, i % 2 ? pal::rose : pal::pink);
  }
  // x 246 and 522 are the middles of the posts. The two colours are swapped between left and
  // right.
  for (int i = 0; i < 10; ++i) {
    flower(cr, 246, 350 + i * 22, 6, i % 2 ? pal::rose : pal::pink);
    flower(cr, 522, 350 + i * 22, 6, i % 2 ? pal::pink : pal::rose);
  }
  // Lawn, flower beds and bushes.
  cairo_rectangle(cr, -10, -60, 788, 410);
  // The lawn is painted after the fence and the arch and covers their feet up to 350, so they
  // appear to stand in the grass.
  fillSoft(cr, hex(0xa5e495), hex(0x74c870), -60, 350, 0);
  cairo_move_to(cr, -10, 350);
  cairo_line_to(cr, 778, 350);
  look::strokeOutline(cr, 3);
  for (int side : {0, 1}) {
    double x = side ? 680 : 88;
    ellipsePath(cr, x, 360, 110, 60);
    fillSoft(cr, pal::green.lighter(0.2), pal::green.darker(0.05), 300, 420);
    for (int i = 0; i < 8; ++i)
      flower(cr, x - 80 + rng.next() * 160, 330 + rng.next() * 60, 7,
             i % 3 == 0   ? pal::lemon
             : i % 3 == 1 ? pal::white
                          : pal::lilac);
  }
  const Rgb petals[] = {pal::rose, pal::lemon, pal::lilac, pal::white, pal::sky};
  for (int i = 0; i < 40; ++i) {
    // The height is drawn first because the size depends on it: flowers near the front are bigger,
    // radius about 10.3 at y -20 against 5.3 at y 280.
    double y = rng.next() * 300 - 20;
    flower(cr, rng.next() * 768, y, 5 + (300 - y) / 60, petals[i % 5]);
  }
  // Two butterflies.
  for (int i = 0; i < 2; ++i) {
    double x = 160 + i * 430, y = 700 - i * 90;
    // Wings are mirrored about the body, which is drawn last over the line where they meet.
    for (int s : {-1, 1}) {
      ellipsePath(cr, x + s * 12, y + 6, 12, 15);
      fillFlat(cr, i ? pal::sky : pal::lemon, 2.5);
      ellipsePath(cr, x + s * 9, y - 12, 8, 10);
      fillFlat(cr, i ? pal::lilac : pal::coral, 2.5);
    }
    ellipsePath(cr, x, y, 3, 16);
    fillFlat(cr, pal::outline, 0);
  }
}

// Night sky full of stars behind the stage.
void nightSky(cairo_t* cr) {
  sky(cr, hex(0x2c2a6a), hex(0x6a4fa8), 300);
  Lcg rng{42};
  for (int i = 0; i < 90; ++i) {
    double x = rng.next() * 768, y = 380 + rng.next() * 700, r = 1.2 + rng.next() * 2.4;
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    setColor(cr, pal::white, 0.5 + rng.next() * 0.5);
    cairo_fill(cr);
  }
  for (int i = 0; i < 8; ++i) {
    double x = 90 + rng.next() * 590, y = 520 + rng.next() * 480;
    look::glow(cr, x, y, 18, pal::lemon, 0.35);
    starPath(cr, x, y, 12, 5, rng.next());
    fillFlat(cr, pal::lemon, 2.5);
  }
  cairo_arc(cr, 600, 880, 44, 0, 2 * kPi);
  setColor(cr, pal::cream);
  cairo_fill(cr);
  // A second disc, moved 24 right and 16 up, leaves a crescent of the first. Its colour matches
  // the night sky at its centre, (1080 - 896) / 780 or about 0.24 of the way from the top colour
  // to the bottom one, so it has to follow any change to the sky.
  cairo_arc(cr, 624, 896, 40, 0, 2 * kPi);
  setColor(cr, hex(0x3a3478));
  cairo_fill(cr);
}

// Spotlight beams onto the stage.
void spotlights(cairo_t* cr) {
  // The beams start 32 wide at x 140, 384 and 628 and widen to 260 at y 200. Their lower ends are
  // pulled to 0.3 of their distance from the middle: the left one ends around x 310.8, so all
  // three overlap where the characters stand.
  for (int i = 0; i < 3; ++i) {
    double x = 140 + i * 244;
    cairo_move_to(cr, x - 16, 1080);
    cairo_line_to(cr, x + 16, 1080);
    cairo_line_to(cr, 384 + (x - 384) * 0.3 + 130, 200);
    cairo_line_to(cr, 384 + (x - 384) * 0.3 - 130, 200);
    cairo_close_path(cr);
    // The light fades from 0.45 at the lamp to 0.08 at the bottom. The context holds its own
    // reference to the pattern, so ours is released after the fill, once per beam.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 1080, 0, 200);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.96, 0.8, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.96, 0.8, 0.08);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

// The stage floor, its front edge with little lights.
void stageFloor(cairo_t* cr) {
  cairo_move_to(cr, -10, 330);
  cairo_line_to(cr, 778, 330);
  cairo_line_to(cr, 778, 60);
  cairo_line_to(cr, -10, 60);
  cairo_close_path(cr);
  fillSoft(cr, hex(0xd99a6a), hex(0xb8774e), 60, 330, 3);
  setColor(cr, pal::outline, 0.25);
  cairo_set_line_width(cr, 2.5);
  // As on the party floor, the joints spread from the middle, here from 50 apart at the back to
  // 110 at the front.
  for (int i = -8; i <= 8; ++i) {
    cairo_move_to(cr, 384 + i * 50, 330);
    cairo_line_to(cr, 384 + i * 110, 60);
  }
  cairo_stroke(cr);
  ellipsePath(cr, 384, 180, 300, 70);
  setColor(cr, pal::lemon, 0.25);
  cairo_fill(cr);
  cairo_rectangle(cr, -10, -60, 788, 120);
  fillSoft(cr, pal::purple, pal::purple.darker(0.3), -60, 60, 3);
  // Starting at half the spacing puts 16 lights from x 24 to 744, equally far from both sides of
  // the picture.
  for (double x = 24; x < 768; x += 48) {
    look::glow(cr, x, 30, 14, pal::lemon, 0.8);
    cairo_arc(cr, x, 30, 6, 0, 2 * kPi);
    fillFlat(cr, pal::lemon.lighter(0.4), 2);
  }
}

// Velvet curtains gathered at the sides and a pelmet along the top.
void stageCurtains(cairo_t* cr) {
  for (int side : {0, 1}) {
    // `x0` is the outer edge, `x1` the inner one and `dir` points from the outer to the inner.
    // Offsets multiplied by `dir` therefore mirror themselves, and one set of numbers serves both
    // curtains.
    double x0 = side ? 778 : -10, x1 = side ? 640 : 128, dir = side ? -1 : 1;
    cairo_move_to(cr, x0, 1080);
    cairo_line_to(cr, x1 + dir * 30, 1080);
    cairo_curve_to(cr, x1, 800, x1 + dir * 30, 520, x1 - dir * 20, 330);
    cairo_line_to(cr, x0, 330);
    cairo_close_path(cr);
    fillSoft(cr, hex(0xe0506e), hex(0xa8304e), 330, 1080);
    // Three folds, 32 apart at the top and 26 at the bottom, so the cloth looks gathered.
    for (int k = 1; k < 4; ++k) {
      cairo_move_to(cr, x0 + dir * k * 32, 1080);
      cairo_curve_to(cr, x0 + dir * k * 34, 800, x0 + dir * k * 30, 500, x0 + dir * k * 26, 340);
      setColor(cr, hex(0x8a2040), 0.45);
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
    }
    roundedRectPath(cr, x1 - 40 + dir * 4 - (side ? 0 : 0), 560, 80, 18, 9);
    fillFlat(cr, pal::lemon, 3);
  }
  cairo_move_to(cr, -10, 1080);
  cairo_line_to(cr, 778, 1080);
  cairo_line_to(cr, 778, 980);
  // The lower edge runs back from right to left in scallops of 98.5, an eighth of the 788 between
  // -10 and 778. The control points at 940 make them dip to 950.
  for (int i = 8; i >= 0; --i) {
    double x = -10 + i * 98.5;
    cairo_curve_to(cr, x + 70, 940, x + 30, 940, x, 980);
  }
  cairo_close_path(cr);
  fillSoft(cr, hex(0xe0506e), hex(0xa8304e), 940, 1080);
  cairo_move_to(cr, -10, 986);
  // The gold trim has the same eight scallops, from left to right and about 6 to 8 above the
  // pelmet's edge. Its spacing has to stay equal to the one above.
  for (int i = 0; i < 8; ++i) {
    double x = -10 + i * 98.5;
    cairo_curve_to(cr, x + 30, 948, x + 70, 948, x + 98.5, 986);
  }
  setColor(cr, pal::lemon);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

// The floor comes after the beams and cuts them off at the back of the stage; the curtains come
// last and cover the sides of the floor and the lamps' ends.
void stage(cairo_t* cr) {
  nightSky(cr);
  spotlights(cr);
  stageFloor(cr);
  stageCurtains(cr);
}

// --- Buttons, frame and veil ---------------------------------------------------------------------

void backgroundGlyph(cairo_t* cr, double x, double y) {
  // A little landscape picture with a turning arrow round its corner: "another picture".
  roundedRectPath(cr, x - 26, y - 20, 46, 38, 7);
  fillFlat(cr, pal::white, 3.5);
  cairo_save(cr);
  roundedRectPath(cr, x - 22, y - 16, 38, 30, 4);
  // The clip keeps the sky, the hills and the sun inside the rounded picture, so their shapes may
  // run past its edge. It is lifted before the arrow, which reaches outside the card.
  cairo_clip(cr);
  cairo_rectangle(cr, x - 22, y - 16, 38, 30);
  setColor(cr, pal::sky.lighter(0.2));
  cairo_fill(cr);
  cairo_move_to(cr, x - 24, y - 18);
  cairo_line_to(cr, x - 10, y + 2);
  cairo_line_to(cr, x - 2, y - 6);
  cairo_line_to(cr, x + 6, y + 6);
  cairo_line_to(cr, x + 20, y - 18);
  cairo_close_path(cr);
  setColor(cr, pal::green);
  cairo_fill(cr);
  cairo_arc(cr, x + 8, y + 8, 5, 0, 2 * kPi);
  setColor(cr, pal::lemon);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  // The arc sweeps 225 degrees anticlockwise, from 198 to 423, around the card's upper right
  // corner.
  cairo_arc(cr, x + 16, y + 14, 14, kPi * 1.1, kPi * 2.35);
  look::glyphStroke(cr, 5);
  // The end point of the arc, about 22.4 right of and 26.5 above the glyph's origin. Centre,
  // radius and angle repeat those of the arc, so the arrowhead stays on its end only if both are
  // changed.
  const double ax = x + 16 + 14 * std::cos(kPi * 2.35), ay = y + 14 + 14 * std::sin(kPi * 2.35);
  cairo_move_to(cr, ax - 9, ay + 4);
  cairo_line_to(cr, ax + 1, ay - 1);
  cairo_line_to(cr, ax + 1, ay + 11);
  cairo_close_path(cr);
  setColor(cr, pal::white);
  cairo_fill_preserve(cr);
  look::strokeOutline(cr, 2.5);
}

// The viewfinder is drawn before the body, which hides its lower half.
void cameraGlyph(cairo_t* cr, double x, double y) {
  roundedRectPath(cr, x - 12, y + 12, 24, 12, 4);
  fillFlat(cr, pal::white, 3.5);
  roundedRectPath(cr, x - 30, y - 20, 60, 38, 9);
  fillFlat(cr, pal::white, 3.5);
  cairo_arc(cr, x, y - 1, 14, 0, 2 * kPi);
  fillSoft(cr, hex(0x6a7ab8), hex(0x3a3a6a), y - 15, y + 13, 3.5);
  cairo_arc(cr, x - 4, y + 3, 4, 0, 2 * kPi);
  setColor(cr, pal::white, 0.85);
  cairo_fill(cr);
  cairo_arc(cr, x + 21, y + 11, 3, 0, 2 * kPi);
  setColor(cr, pal::rose);
  cairo_fill(cr);
}

// The framed photo: Frame.png lies over the captured picture (the 768 x 1024 screen). The photo
// is scaled by (frame height / 1024) across and (frame width / 768 - 0.16) up, and placed at
// (384, 465.45), 46.55 below the frame's centre. One scale both ways would make the picture
// exactly as tall as the frame's box, so that 46.55 of it would hang out below the frame whatever
// the frame's size; the frame is therefore 93 taller than the picture plus a border's width, which
// keeps the picture 0.86 as tall as its shape (the most any size allows with the picture inside
// its frame; the old 590 x 740 frame gave 0.84). A 633 x 794 frame gives a 596 x 680 picture from
// y 125 to 806; the border covers its edges all round, with a band above it for the ribbon.
constexpr double kFrameW = 633, kFrameH = 794;
// Across the frame's height counts and up its width, not the other way round: 768 * 794 / 1024
// gives about 595.5 here, and 1024 * (633 / 768 - 0.16) gives about 680.2 for the height.
constexpr double kPhotoW = 768 * (kFrameH / 1024);
constexpr double kPhotoH = 1024 * (kFrameW / 768 - 0.16);
constexpr double kPhotoY = look::written(L::kPhotoAt.y);
constexpr double kPhotoBottom = kPhotoY - kPhotoH / 2, kPhotoTop = kPhotoY + kPhotoH / 2;
// With the present size this holds narrowly: the picture starts at about 125.4 against a limit of
// 121, and is 595.5 wide against 603. A new frame size that lets the picture out stops the build.
static_assert(kPhotoBottom > 512 - kFrameH / 2 + 6 && kPhotoW < kFrameW - 30,
              "the picture lies inside the frame, under its border");
// The border, in layer space: its outer edge, and the opening, which lies 18 inside the picture
// on every side.
constexpr double kBorderX0 = 384 - kPhotoW / 2 - 14, kBorderX1 = 384 + kPhotoW / 2 + 14;
// The border reaches from 120 to 903 in height and from 72.25 to 695.75 across.
constexpr double kBorderY0 = 512 - kFrameH / 2 + 5, kBorderY1 = 512 + kFrameH / 2 - 6;
constexpr double kOpenX0 = 384 - kPhotoW / 2 + 18, kOpenX1 = 384 + kPhotoW / 2 - 18;
// The opening runs from about 143.4 to 787.5, which leaves some 115 of border above it for the
// ribbon but only about 23 below.
constexpr double kOpenY0 = kPhotoBottom + 18, kOpenY1 = kPhotoTop - 18;
// The tightest of these is the left edge, 72.25 against 71.5, so a wider picture or border needs a
// wider frame.
static_assert(kBorderX0 > 384 - kFrameW / 2 + 4 && kBorderY0 < kPhotoBottom - 4 &&
                  kOpenY1 < kBorderY1 - 90,
              "the border stays inside the frame, covers the picture's bottom edge and leaves a "
              "band for the ribbon");

void dot(cairo_t* cr, double x, double y, double r) {
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  setColor(cr, pal::white, 0.85);
  cairo_fill(cr);
}

// The heights come from the border constants, so the `y` passed in is not used. They go through
// look::y because the squeeze acts on heights only; the values across are used as they are.
void pictureFrame(cairo_t* cr, double x, double /*y*/) {
  const double x0 = kBorderX0, x1 = kBorderX1;
  const double y0 = look::y(kBorderY0), y1 = look::y(kBorderY1);
  const double ox0 = kOpenX0, ox1 = kOpenX1, oy0 = look::y(kOpenY0), oy1 = look::y(kOpenY1);
  // The frame: a candy-pink border with a lighter bevel round the opening.
  cairo_save(cr);
  // With the even-odd rule the inner rectangle of each pair is cut out of the outer one. That
  // leaves the opening transparent, so the photo underneath shows through. The restore further
  // down keeps the rule away from the shapes that follow.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  roundedRectPath(cr, x0, y0, x1 - x0, y1 - y0, 22);
  roundedRectPath(cr, ox0, oy0, ox1 - ox0, oy1 - oy0, 12);
  fillSoft(cr, pal::pink.lighter(0.3), pal::rose, y0, y1);
  // The bevel is a pale band between the border shrunk by 8 and 7 and the opening grown by 6.
  roundedRectPath(cr, x0 + 8, y0 + 7, x1 - x0 - 16, y1 - y0 - 14, 16);
  roundedRectPath(cr, ox0 - 6, oy0 - 6, ox1 - ox0 + 12, oy1 - oy0 + 12, 14);
  setColor(cr, pal::white, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
  roundedRectPath(cr, ox0 - 6, oy0 - 6, ox1 - ox0 + 12, oy1 - oy0 + 12, 14);
  setColor(cr, pal::white, 0.8);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  roundedRectPath(cr, ox0, oy0, ox1 - ox0, oy1 - oy0, 12);
  look::strokeOutline(cr, 4);
  // Hearts and dots round the border.
  for (double t = 0.1; t < 0.95; t += 0.2) {
    heartPath(cr, (x0 + ox0) / 2, oy0 + t * (oy1 - oy0), 7);
    setColor(cr, pal::white, 0.85);
    cairo_fill(cr);
    heartPath(cr, (x1 + ox1) / 2, oy0 + t * (oy1 - oy0), 7);
    cairo_fill(cr);
  }
  for (double t = 0.1; t < 0.95; t += 0.1) dot(cr, ox0 + t * (ox1 - ox0), (y0 + oy0) / 2, 3);
  // The ribbon banner across the top band, a star at each end, a bow in the middle.
  const double by = (oy1 + y1) / 2 - 2;
  // The ribbon is drawn 0.72 of its size about the band's middle, to fit the band.
  cairo_save(cr);
  // Moving the middle to the origin, scaling and moving back shrinks the ribbon in place. The
  // tails drawn at 250 from the middle therefore end at 180.
  cairo_translate(cr, x, by);
  cairo_scale(cr, 0.72, 0.72);
  cairo_translate(cr, -x, -by);
  // The tails come before the banner, whose ends at 210 cover their inner edges at 200. The point
  // at 232 cuts the notch.
  for (int s : {-1, 1}) {
    cairo_move_to(cr, x + s * 200, by + 20);
    cairo_line_to(cr, x + s * 250, by + 24);
    cairo_line_to(cr, x + s * 232, by);
    cairo_line_to(cr, x + s * 250, by - 22);
    cairo_line_to(cr, x + s * 200, by - 18);
    cairo_close_path(cr);
    fillSoft(cr, pal::lilac, pal::purple, by - 22, by + 24);
  }
  cairo_move_to(cr, x - 210, by - 22);
  cairo_curve_to(cr, x - 100, by - 10, x + 100, by - 10, x + 210, by - 22);
  cairo_line_to(cr, x + 210, by + 22);
  cairo_curve_to(cr, x + 100, by + 34, x - 100, by + 34, x - 210, by + 22);
  cairo_close_path(cr);
  fillSoft(cr, pal::lilac.lighter(0.3), pal::lilac, by - 22, by + 30);
  // Three stars on each side, 52 apart; the middle place is left free for the bow.
  for (int i = -3; i <= 3; ++i) {
    if (i == 0) continue;
    starPath(cr, x + i * 52, by + 4 + (std::abs(i) == 2 ? 3 : 0), 11, 5);
    fillFlat(cr, pal::lemon, 2.5);
  }
  for (int s : {-1, 1}) {
    cairo_move_to(cr, x, by + 4);
    cairo_curve_to(cr, x + s * 14, by + 30, x + s * 40, by + 26, x + s * 36, by + 4);
    cairo_curve_to(cr, x + s * 40, by - 18, x + s * 14, by - 22, x, by + 4);
    cairo_close_path(cr);
    fillSoft(cr, pal::rose.lighter(0.3), pal::rose, by - 22, by + 30, 3);
  }
  // The knot is last, over the point where both loops begin.
  cairo_arc(cr, x, by + 4, 9, 0, 2 * kPi);
  fillSoft(cr, pal::rose.lighter(0.2), pal::rose, by - 5, by + 13, 3);
  cairo_restore(cr);
  for (int s : {-1, 1}) {
    look::sparkle(cr, s < 0 ? (x0 + ox0) / 2 : (x1 + ox1) / 2, y1 - 20, 11, pal::white);
    look::sparkle(cr, s < 0 ? (x0 + ox0) / 2 : (x1 + ox1) / 2, y0 + 10, 7, pal::white);
  }
}

void veil(cairo_t* cr, double x, double y) {
  // A soft lilac glow with light rays, so the framed photo stands out from the scene.
  cairo_rectangle(cr, -10, -20, 788, 1064);
  // Outside the outer circle a cairo gradient carries on with its last colour, so the corners are
  // filled as well.
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y + 40, 60, x, y, 640);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.93, 0.97, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 0.55, 0.86, 0.74, 0.96, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.55, 0.4, 0.72, 0.95);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (int i = 0; i < 16; ++i) {
    // Each ray is 11.25 degrees wide and they repeat every 22.5, so rays and gaps are equal. At a
    // length of 900 they end outside the picture.
    double a0 = i * kPi / 8, a1 = a0 + kPi / 16;
    cairo_move_to(cr, x, y + 40);
    cairo_line_to(cr, x + 900 * std::cos(a0), y + 40 + 900 * std::sin(a0));
    cairo_line_to(cr, x + 900 * std::cos(a1), y + 40 + 900 * std::sin(a1));
    cairo_close_path(cr);
    setColor(cr, pal::white, 0.12);
    cairo_fill(cr);
  }
  Lcg rng{9};
  const Rgb bits[] = {pal::pink, pal::lemon, pal::mint, pal::sky, pal::white};
  for (int i = 0; i < 40; ++i) {
    double px = rng.next() * 768, py = 80 + rng.next() * 860;
    // Sparkles that would lie behind the photo are dropped. A dropped one takes two numbers from
    // the generator and a drawn one three, so a change to this box also shifts the sparkles after
    // it.
    if (std::abs(px - x) < 320 && std::abs(py - y) < 330) continue;
    look::sparkle(cr, px, py, 6 + rng.next() * 8, bits[i % 5], 0.9);
  }
}

}  // namespace

// Adds eight entries to the catalogue: five backdrops, two buttons, the frame and the veil. Each
// holds its size, its place, a description and the function that draws it.
void registerPhotoArt(Catalogue& cat) {
  auto add = [&](Art a) { cat.art.push_back(std::move(a)); };
  // Both tables are read with the same index, so their order has to agree; the file numbers start
  // at 1. They are static so that the drawing functions stored in the catalogue can still use the
  // table after this function has returned.
  static void (*const kBackdrops[5])(cairo_t*) = {park, beach, party, garden, stage};
  static const char* const kWhat[5] = {
      "a sunny park with hills, trees, a bench and a path winding back",
      "a beach with the sea and its waves, a sail boat, a palm tree and an umbrella",
      "a birthday party room with bunting, balloons, a window, presents and a cake",
      "a flower garden at dusk with a picket fence, a rose arch, bushes and butterflies",
      "a starry stage with velvet curtains, spotlights and footlights"};
  for (int i = 0; i < 5; ++i) {
    add(fullScreen(numbered(L::kBackgroundFrames, i + 1), kScreen,
                   std::string("Photo backdrop: ") + kWhat[i] +
                       ". Full design size, drawn 1/1.0625 as tall as seen because the screen "
                       "stretches it 1.25 inside the 0.85 layer; the ground lies where both "
                       "characters stand.",
                   [i](cairo_t* cr) {
                     // look::begin sets up look space for the backdrop, and the cairo_restore
                     // after the drawing ends it again. The drawing functions given to look::frame
                     // below do not do this themselves.
                     look::begin(cr, kBackdropStretch);
                     kBackdrops[i](cr);
                     cairo_restore(cr);
                   }));
  }
  add(look::frame(L::kBackgroundButton.frame, 100, 100, look::written(L::kBackgroundButton.at.x),
                  look::written(L::kBackgroundButton.at.y), kScreen,
                  "Background button: a sky candy button with a little landscape and a turning "
                  "arrow, 100 points as seen (100 x 118 frame); it stands 126 points below the "
                  "photo button, so the two boxes never overlap.",
                  [](cairo_t* cr, double x, double y) {
                    look::roundButton(cr, x, y, 46, pal::sky);
                    // The glyph reaches 26 to the left but 30 to the right because of its arrow;
                    // moving it by 2 centres it on the button.
                    backgroundGlyph(cr, x - 2, y - 2);
                  }));
  add(look::frame(L::kPhotoButton.frame, 100, 100, look::written(L::kPhotoButton.at.x),
                  look::written(L::kPhotoButton.at.y), kScreen,
                  "Photo button: a rose candy button with a white camera, 100 points as seen (100 "
                  "x 118 frame), a thumb-sized target like the background button under it.",
                  [](cairo_t* cr, double x, double y) {
                    look::roundButton(cr, x, y, 46, pal::rose);
                    // The viewfinder makes the camera reach 24 up and 20 down, so it is lowered by
                    // 2 to sit in the middle.
                    cameraGlyph(cr, x, y - 2);
                  }));
  Art frame = look::frame(
      "Frame.png", kFrameW, kFrameH * look::kSqueeze, 384, 512, kScreen,
      "Picture frame over the photo: a candy-pink border with hearts, and a lilac ribbon with "
      "stars and a bow in the band above the picture. 633 x 794 because the photo is scaled from "
      "this frame's size, (794 / 1024) across and (633 / 768 - 0.16) up, and placed 46.55 below "
      "its centre: the 596 x 680 picture lies wholly inside the frame, the border over its edges "
      "all round, and keeps as much of its shape as a picture inside this frame can (0.86).",
      pictureFrame);
  // Width and height are set outright, since the size and place of the photo are worked out from
  // exactly 633 x 794. The height passed to look::frame above is the squeezed one, about 675.
  frame.width = static_cast<int>(kFrameW);
  frame.height = static_cast<int>(kFrameH);
  add(frame);
  // The veil lies in the screen layer, squeezed to 0.85 about its middle: 1206 high (1024 / 0.85
  // and a point to spare) it reaches the window's top and bottom.
  Art tbg = look::frame("Frame_TBg.png", 768, 1206 * look::kSqueeze, 384, 512, kScreen,
                        "Veil behind the framed photo, loaded as a file and shown at opacity "
                        "200: a lilac glow with light rays and sparkles round the edge. 768 x "
                        "1206, so inside the screen's 0.85 squeeze it still covers the whole "
                        "window.",
                        veil);
  tbg.store = Store::File;
  // 1206 squeezed by 0.85 is 1025.1, just over the window's 1024. The height given to look::frame
  // and this one have to change together.
  tbg.width = 768;
  tbg.height = 1206;
  tbg.bleed = kBleedAll;
  add(tbg);
}

}  // namespace assetgen
