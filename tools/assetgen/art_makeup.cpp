// The makeup screen: the salon, the girl's portrait in layers, the makeup items, the bottom tool
// bar with its eight tools, the side panel with its page arrow and the thumbnails on cards.
//
// The screen layer is squeezed to 0.85 and the background stretched 1.25 inside it; everything is
// drawn in look space (look.h). The portrait's eyes sit exactly where the face spa's eye line
// frame ("Spa_eyeline.png", which this screen reuses) puts them, so the girl's head is the spa
// face's size, and her items are the same drawings as on the dress-up (girl.h).
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "activities/makeover/MakeupView_layout.h"
#include "catalogue.h"
#include "girl.h"
#include "look.h"
#include "style.h"

namespace assetgen {
namespace {

using girl::Part;
using look::kPi;
namespace pal = palette;
namespace L = makeup_layout;

// The side panel and the page arrow don't use this constant: they spell out a list of two screens,
// because the boy dress-up shares them.
constexpr const char* kScreen = "MakeupView";
// Used in two ways: salon multiplies it into the room's stretch, and the layer helper in
// registerMakeupArt hands it to girl::cut for the portrait frames.
constexpr double kSq = look::kSqueeze;

// The spa's eye line frame at (327.09, 648.78) shows its eyes 3.3 points above its centre.
const girl::Head kHead{327.1, look::y(L::kEyeLine.at.y) + 3.3, 1.0};

// ---- The portrait -----------------------------------------------------------------------------

void drawBody(cairo_t* cr) {
  // It has to be the same kHead that the item layers in registerPortrait draw with. The irises and
  // whites lie under this layer, so a head of its own would move the eye holes away from them.
  girl::bust(cr, kHead);
}

// ---- Salon ------------------------------------------------------------------------------------

void bottle(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  // x is the middle of the bottle and y its base, so a caller can pass the top of a shelf as y.
  // The space has y pointing up.
  roundedRectPath(cr, x - w / 2, y, w, h, w * 0.3);
  fillSoft(cr, c.lighter(0.35), c, y, y + h, 3);
  // The cap starts 2 below the top of the body so that no gap shows between them. For w 30 and h
  // 50 it is 13.2 wide and runs from 48 to 62 above the base.
  roundedRectPath(cr, x - w * 0.22, y + h - 2, w * 0.44, h * 0.28, 4);
  fillSoft(cr, pal::white, hex(0xdfe6f0), y + h, y + h * 1.26, 3);
  look::gloss(cr, x - w * 0.18, y + h * 0.6, w * 0.12, h * 0.25, 0.5);
}

void salon(cairo_t* cr) {
  // The two factors give 1.25 x 0.85 = 1.0625, the figure in the note for BG.png. The
  // cairo_restore at the end of the function is the partner of this call, so an early return
  // between them would leave the state unbalanced.
  look::begin(cr, layout::kRoomStretch * kSq);
  const double top = 1100, bottom = -80;
  // Peach wall with a soft diamond pattern.
  cairo_rectangle(cr, 0, bottom, 768, top - bottom);
  fillSoft(cr, hex(0xffe9dc), hex(0xffd7c6), bottom, top, 0);
  // Sixteen rows 72 apart put diamond centres at heights 0 to 1080. The lowest five rows, up to
  // 288, end behind the dressing table and its white edge, which are painted later.
  for (int r = 0; r < 16; ++r)
    for (int i = 0; i < 9; ++i) {
      // Odd rows move right by half a step, 48 of 96, which makes the staggered pattern. In those
      // rows the ninth diamond stands at 816, past the 768 width, and is simply cut off.
      const double dx = i * 96 + (r % 2) * 48, dy = r * 72;
      cairo_move_to(cr, dx, dy + 14);
      cairo_line_to(cr, dx + 10, dy);
      cairo_line_to(cr, dx, dy - 14);
      cairo_line_to(cr, dx - 10, dy);
      cairo_close_path(cr);
      setColor(cr, pal::white, 0.45);
      cairo_fill(cr);
    }
  // The vanity mirror with bulbs round it, behind the girl.
  const double mx = 330, my = 640;
  look::shadow(cr, mx, my - 20, 300, 330, 0.25);
  // The frame is 540 x 680 and the glass below 480 x 620, set in by 30 on each side: the frame
  // spans x 60 to 600 and y 310 to 990, the glass x 90 to 570 and y 340 to 960. Change both
  // together to keep the rim even.
  roundedRectPath(cr, mx - 270, my - 330, 540, 680, 250);
  fillSoft(cr, hex(0xf3d3a8), hex(0xd9a877), my - 330, my + 350);
  roundedRectPath(cr, mx - 240, my - 300, 480, 620, 222);
  fillSoft(cr, hex(0xe8f6ff), hex(0xc4e4f8), my - 300, my + 320, 3);
  cairo_save(cr);
  // The same outline is built a second time because filling the glass has used up the first one,
  // and the clip needs a path of its own.
  roundedRectPath(cr, mx - 240, my - 300, 480, 620, 222);
  cairo_clip(cr);
  // Three slanting shine bands, each 80 wide and 60 further right than the last, so neighbours
  // overlap by 20. They run 20 past the glass at top and bottom and rely on the clip for their
  // ends. The opacity falls from 0.35 to 0.27 to 0.19.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, mx - 200 + i * 60, my + 340);
    cairo_line_to(cr, mx - 120 + i * 60, my + 340);
    cairo_line_to(cr, mx + 60 + i * 60, my - 320);
    cairo_line_to(cr, mx - 20 + i * 60, my - 320);
    cairo_close_path(cr);
    setColor(cr, pal::white, 0.35 - i * 0.08);
    cairo_fill(cr);
  }
  // The clip has to be lifted before the bulbs, which sit on the rim outside the glass and would
  // otherwise be cut away.
  cairo_restore(cr);
  for (int i = 0; i < 14; ++i) {
    // Fourteen bulbs have thirteen gaps, hence the 13: the angle runs from -0.12 pi to 1.12 pi,
    // about -22 to 202 degrees in steps of 17. The part left open is at the bottom of the mirror.
    const double a = kPi * (-0.12 + i * 1.24 / 13);
    // The radius of 256 lies between the glass edge at 240 and the frame edge at 270, so the side
    // bulbs sit in the middle of the rim.
    const double bx = mx + 256 * std::cos(a), by = my + 20 + 335 * std::sin(a);
    look::glow(cr, bx, by, 26, pal::lemon, 0.6);
    cairo_arc(cr, bx, by, 11, 0, 2 * kPi);
    fillSoft(cr, pal::white, pal::lemon, by - 11, by + 11, 3);
  }
  // Shelves with bottles and jars on the right.
  for (int s = 0; s < 2; ++s) {
    // The boards stand at 520 and 730. They begin 10 right of the mirror frame and end at 780,
    // past the 768 width, so the right end never shows.
    const double sy = 520 + s * 210;
    roundedRectPath(cr, 610, sy, 170, 16, 6);
    fillSoft(cr, hex(0xd9a27a), pal::brown, sy, sy + 16, 3);
    // The shelf index swaps the first two colours, and the height formula below swaps tall and
    // short bottles too: 50, 74, 50 on the lower shelf and 74, 50, 74 on the upper one. The
    // tallest lower bottle ends near 629 with its cap, well below the upper board.
    const Rgb cs[3] = {s ? pal::pink : pal::mint, s ? pal::sky : pal::lilac, pal::coral};
    for (int i = 0; i < 3; ++i)
      bottle(cr, 640 + i * 46, sy + 16, 30 + (i % 2) * 8, 50 + ((i + s) % 2) * 24, cs[i]);
  }
  // The dressing table along the bottom, with a vase of flowers.
  cairo_rectangle(cr, 0, bottom, 768, 300 - bottom);
  fillSoft(cr, hex(0xfff4e0), hex(0xf0d9c0), bottom, 300);
  // This white edge spans 282 to 304, so it covers the seam where the table top meets the wall at
  // 300. The vase stands on its upper side at 304.
  cairo_rectangle(cr, 0, 282, 768, 22);
  fillSoft(cr, pal::white, hex(0xf2e2d0), 282, 304, 3);
  roundedRectPath(cr, 620, 304, 64, 90, 24);
  fillSoft(cr, pal::sky.lighter(0.3), pal::blue, 304, 394);
  for (int i = 0; i < 3; ++i) {
    // The flower heads stand at x 628, 652 and 676, the middle one 24 higher. The three stems
    // share one foot at (652, 390), 4 below the vase's rim and in its middle.
    const double fx = 628 + i * 24, fy = 430 + (i % 2) * 24;
    cairo_move_to(cr, 652, 390);
    cairo_line_to(cr, fx, fy);
    setColor(cr, pal::green.darker(0.1));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Five petals of radius 8 on a ring of radius 10 have centres about 11.8 apart, so they
    // overlap and leave no holes. The yellow middle comes afterwards to cover the points where
    // they meet.
    for (int p = 0; p < 5; ++p) {
      const double a = p * 2 * kPi / 5;
      cairo_arc(cr, fx + 10 * std::cos(a), fy + 10 * std::sin(a), 8, 0, 2 * kPi);
      look::fillFlat(cr, i == 1 ? pal::pink : pal::white, 2.5);
    }
    cairo_arc(cr, fx, fy, 6, 0, 2 * kPi);
    look::fillFlat(cr, pal::lemon, 2.5);
  }
  cairo_restore(cr);
}

// ---- Tool bar, panel and thumbnails -----------------------------------------------------------

void downPanel(cairo_t* cr, double x, double yTop) {
  // A shelf across the bottom of the screen: its top edge is at look height yTop.
  look::shadow(cr, x, yTop, 420, 26, 0.25);
  // With x at 384 the shelf runs from -16 to 784, wider than the 768 bar, so its sides fall
  // outside the picture. Its lower corners bend between -60 and -24, below the zero line.
  roundedRectPath(cr, x - 400, -60, 800, yTop + 60, 36);
  fillSoft(cr, pal::pink.lighter(0.45), pal::pink.lighter(0.1), -60, yTop);
  roundedRectPath(cr, x - 400, yTop - 26, 800, 26, 13);
  fillSoft(cr, pal::rose.lighter(0.35), pal::rose.lighter(0.1), yTop - 26, yTop);
  // The dots count from a fixed 20 in steps of 40, not from x, so they suit a bar that spans the
  // whole width. The twentieth, at 780, is beyond the right edge. They run along the middle of the
  // 26 high lip.
  for (int i = 0; i < 20; ++i) {
    cairo_arc(cr, 20 + i * 40, yTop - 13, 4, 0, 2 * kPi);
    setColor(cr, pal::white, 0.8);
    cairo_fill(cr);
  }
}

void sidePanel(cairo_t* cr, double x, double y) {
  // The drawing is smaller than the 240 x 629 frame it is registered with: 7 points stay free on
  // the left and right and 4.5 at the top and bottom.
  const double w = 226, h = 620;
  look::shadow(cr, x - 100, y, 30, h / 2, 0.3);
  roundedRectPath(cr, x - w / 2, y - h / 2, w, h, 36);
  fillSoft(cr, pal::cream, hex(0xfbe0ec), y - h / 2, y + h / 2);
  roundedRectPath(cr, x - w / 2 + 12, y - h / 2 + 12, w - 24, h - 24, 28);
  setColor(cr, pal::lilac, 0.9);
  cairo_set_line_width(cr, 3);
  const double dash[2] = {10, 8};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  // A dash pattern stays in the cairo state until it is changed, so it is switched off here.
  // Otherwise later strokes on this context would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  look::gloss(cr, x, y + h / 2 - 40, 70, 16, 0.5);
}

// The parameters match the drawing callback that look::frame takes, so registerBottomBar passes
// this function directly, without a lambda.
void arrowUp(cairo_t* cr, double x, double y) {
  look::shadow(cr, x, y - 3, 52, 24, 0.3);
  roundedRectPath(cr, x - 46, y - 17, 92, 34, 17);  // the pill's rim inside the 100 x 40 frame
  fillSoft(cr, pal::lilac.lighter(0.25), pal::purple, y - 17, y + 17);
  // The chevron is left open and is stroked, not filled. Its point at y + 8 is above its arms at y
  // - 6 because y grows upwards.
  cairo_move_to(cr, x - 14, y - 6);
  cairo_line_to(cr, x, y + 8);
  cairo_line_to(cr, x + 14, y - 6);
  look::glyphStroke(cr, 6);
}

// The origin is the joint between handle and tip: the handle hangs down to -70 and the hairs reach
// up to 60. The turn is in radians and counter-clockwise when positive, so the -0.4 from toolIcon5
// leans the tip about 23 degrees to the right.
void brush(cairo_t* cr, double x, double y, double turn, Rgb tip) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  roundedRectPath(cr, -8, -70, 16, 70, 8);
  fillSoft(cr, pal::white, hex(0xc98f5a), -70, 0);
  // The collar spans -6 to 14, over the end of the handle at 0, and the hairs start at 12. Each
  // part overlaps the one before by a little, so the joints stay closed when the brush is turned.
  roundedRectPath(cr, -10, -6, 20, 20, 4);
  fillSoft(cr, hex(0xeef2f8), hex(0xb8c2d4), -6, 14);
  cairo_move_to(cr, -10, 12);
  cairo_curve_to(cr, -16, 40, -6, 56, 0, 60);
  cairo_curve_to(cr, 6, 56, 16, 40, 10, 12);
  cairo_close_path(cr);
  fillSoft(cr, tip.lighter(0.2), tip, 12, 60);
  cairo_restore(cr);
}

// A hairbrush.
void toolIcon1(cairo_t* cr, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y + 2);
  cairo_rotate(cr, -0.6);
  cairo_scale(cr, 0.86, 0.86);  // head and handle end inside the 120-high frame
  roundedRectPath(cr, -10, -70, 20, 70, 10);
  fillSoft(cr, pal::pink.lighter(0.2), pal::rose, -70, 0);
  ellipsePath(cr, 0, 26, 34, 40);
  fillSoft(cr, pal::pink.lighter(0.3), pal::rose, -14, 66);
  ellipsePath(cr, 0, 26, 24, 30);
  setColor(cr, pal::white);
  cairo_fill(cr);
  for (int i = -2; i <= 2; ++i)
    for (int j = -2; j <= 2; ++j) {
      // This drops just the four corners of the 5 x 5 grid, where the sum is 4, and leaves 21
      // bristles. A corner dot at (16, 20) from the middle would crowd the rim of the 24 x 30
      // oval.
      if (std::abs(i) + std::abs(j) > 3) continue;
      cairo_arc(cr, i * 8, 26 + j * 10, 2.5, 0, 2 * kPi);
      setColor(cr, pal::rose);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

// An eye.
void toolIcon2(cairo_t* cr, double x, double y) {
  // The eye is drawn in the head's own coordinates, and fitInto brings the result into a box of
  // 110 x 70 around (x, y). The numbers inside the lambda are therefore head units, not icon
  // points.
  girl::fitInto(cr, x, y, 110, 70, [](cairo_t* rc) {
    cairo_save(rc);
    // The head's centre is at 0, so a clip that starts there keeps the right eye and drops the
    // left one. The parts go from the whites up to the lashes, in the same order as on the
    // portrait.
    cairo_rectangle(rc, 0, -200, 400, 400);
    cairo_clip(rc);
    girl::Head h{0, 0, 1};
    girl::draw(rc, h, Part::Whites);
    girl::draw(rc, h, Part::Eyeballs, 2);
    girl::draw(rc, h, Part::EyeLine);
    girl::draw(rc, h, Part::Lashes, 2);
    cairo_restore(rc);
  });
}

// Mascara: a tube and its wand.
void toolIcon3(cairo_t* cr, double x, double y) {
  roundedRectPath(cr, x - 40, y - 44, 26, 90, 12);
  fillSoft(cr, pal::purple.lighter(0.2), pal::purple.darker(0.1), y - 44, y + 46);
  // The gold cap reuses the top 26 of the 90 high tube and ends level with it at y + 46, so the
  // tube's height already includes it.
  roundedRectPath(cr, x - 40, y + 20, 26, 26, 8);
  fillSoft(cr, pal::lemon, hex(0xf5b942), y + 20, y + 46);
  cairo_save(cr);
  cairo_translate(cr, x + 20, y);
  // A turn of about 20 degrees to the right. The wand's handle ends at 10 and the brush oval
  // starts at 6, which hides the joint.
  cairo_rotate(cr, -0.35);
  roundedRectPath(cr, -5, -50, 10, 60, 5);
  fillSoft(cr, pal::lemon, hex(0xf5b942), -50, 10);
  ellipsePath(cr, 0, 32, 10, 26);
  fillSoft(cr, hex(0x3a3048), hex(0x1e1420), 6, 58);
  // The bristle lines are all 20 wide, like the thickest part of the oval. Near its ends the oval
  // is narrower, so the first and last lines stick out at its sides.
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, -10, 14 + i * 8);
    cairo_line_to(cr, 10, 14 + i * 8);
  }
  setColor(cr, pal::white, 0.4);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// An eye shadow palette.
void toolIcon4(cairo_t* cr, double x, double y) {
  roundedRectPath(cr, x - 66, y - 40, 132, 80, 16);
  fillSoft(cr, pal::white, hex(0xe6dcf0), y - 40, y + 40);
  const uint32_t pans[6] = {0xff8fc0, 0xb68cf0, 0x7cc4ff, 0x6fd8a8, 0xf5c040, 0xffa070};
  for (int i = 0; i < 6; ++i) {
    // The remainder picks the column and the whole-number division the row: pans 0 to 2 lie in the
    // upper row at y + 16, pans 3 to 5 in the lower one at y - 16. Steps of 40 and 32 leave 8
    // between the ovals both ways.
    const double px = x - 40 + (i % 3) * 40, py = y + 16 - (i / 3) * 32;
    ellipsePath(cr, px, py, 16, 12);
    fillSoft(cr, hex(pans[i]).lighter(0.25), hex(pans[i]), py - 12, py + 12, 3);
  }
}

// A blush compact with its brush.
void toolIcon5(cairo_t* cr, double x, double y) {
  cairo_arc(cr, x - 14, y - 6, 44, 0, 2 * kPi);
  fillSoft(cr, pal::lemon.lighter(0.2), hex(0xf5b942), y - 50, y + 38);
  cairo_arc(cr, x - 14, y - 6, 32, 0, 2 * kPi);
  fillSoft(cr, pal::pink, pal::rose, y - 38, y + 26, 3);
  heartPath(cr, x - 14, y - 8, 14);
  setColor(cr, pal::white, 0.6);
  cairo_fill(cr);
  cairo_save(cr);
  // Moving and scaling first lets the brush be drawn at (0, 0): the 0.82 then shrinks it about its
  // own joint and does not shift it towards the corner.
  cairo_translate(cr, x + 44, y + 2);
  cairo_scale(cr, 0.82, 0.82);  // the handle ends inside the frame
  brush(cr, 0, 0, -0.4, pal::pink);
  cairo_restore(cr);
}

// A lipstick.
void toolIcon6(cairo_t* cr, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y + 4);
  cairo_rotate(cr, -0.3);
  roundedRectPath(cr, -22, -56, 44, 54, 8);
  fillSoft(cr, pal::lemon.lighter(0.2), hex(0xf5b942), -56, -2);
  roundedRectPath(cr, -17, -4, 34, 26, 4);
  fillSoft(cr, hex(0xeef2f8), hex(0xb8c2d4), -4, 22);
  // The stick starts 2 inside the metal collar, and its slanted top rises from 44 on the left to
  // 60 on the right, the cut of a fresh lipstick.
  cairo_move_to(cr, -13, 20);
  cairo_line_to(cr, -13, 44);
  cairo_line_to(cr, 13, 60);
  cairo_line_to(cr, 13, 20);
  cairo_close_path(cr);
  fillSoft(cr, pal::rose.lighter(0.2), hex(0xd0305a), 20, 60);
  cairo_restore(cr);
}

// A pair of heart earrings side by side.
void toolIcon7(cairo_t* cr, double x, double y) {
  girl::fitInto(cr, x, y, 120, 84, [](cairo_t* rc) {
    for (int i : {-1, 1}) {
      cairo_save(rc);
      // The same right earring is used twice. The shift takes the head point at x kEarX + 4 to -34
      // in the first pass and to 34 in the second.
      cairo_translate(rc, i * 34 - (girl::kEarX + 4), 0);
      // The clip is set after the shift and moves with it, so in head units it keeps x 100 to 300
      // both times and the left earring stays out.
      cairo_rectangle(rc, 100, -300, 200, 400);
      cairo_clip(rc);
      girl::draw(rc, girl::Head{0, 0, 1}, Part::Earrings, 4);
      cairo_restore(rc);
    }
  });
}

// A necklace.
void toolIconOther(cairo_t* cr, double x, double y) {
  // No clip is needed here, unlike for the eye and the earrings, because the necklace is one piece
  // and is wanted whole.
  girl::fitInto(cr, x, y, 120, 90, [](cairo_t* rc) {
    girl::draw(rc, girl::Head{0, 0, 1}, Part::Necklace, 9);
  });
}

// The eight tool icons, drawn around (x, y) as seen.
void toolIcon(cairo_t* cr, int n, double x, double y) {
  // One shadow serves the whole set and must come first, so that the icon is painted over it.
  look::shadow(cr, x, y - 40, 70, 12, 0.3);
  switch (n) {
    case 1:  // a hairbrush
      toolIcon1(cr, x, y);
      break;
    case 2:  // an eye
      toolIcon2(cr, x, y);
      break;
    case 3:  // mascara: a tube and its wand
      toolIcon3(cr, x, y);
      break;
    case 4:  // an eye shadow palette
      toolIcon4(cr, x, y);
      break;
    case 5:  // a blush compact with its brush
      toolIcon5(cr, x, y);
      break;
    case 6:  // a lipstick
      toolIcon6(cr, x, y);
      break;
    case 7:  // a pair of heart earrings side by side
      toolIcon7(cr, x, y);
      break;
    // Number 8 arrives here, and so would a number outside 1 to 8: it would draw a necklace and
    // raise no error.
    default:  // a necklace
      toolIconOther(cr, x, y);
      break;
  }
}

struct Category {
  // A pattern whose %d is filled by numbered() with the item number, counted from 1.
  const char* thumb;
  // Items run from 1 to this count. It should agree with the loops in registerPortrait, so that a
  // thumbnail has a portrait layer to go with it; hair has one layer more there.
  int count;
  // Chooses the branch in thumbItem. Lips and Necklace have no case of their own and take its
  // default.
  Part part;
  Rgb tint;
  // Goes into the middle of the sentence in the thumbnail's note, hence lower case and no article.
  const char* what;
};
// The rows follow the order of the tools 1 to 8, and their counts add up to 70 thumbnails. The
// drawing lambdas in registerPanel keep references to these rows, so the table must outlive them,
// as it does at namespace scope.
const Category kCategories[8] = {
    {"Makeup_Panel_Hair_%d.png", 9, Part::Hair, pal::pink, "hair style"},
    {"Makeup_Panel_Eyeball_%d.png", 9, Part::Eyeballs, pal::sky, "eye colour"},
    {"Makeup_Panel_Eyelash_%d.png", 9, Part::Lashes, pal::lilac, "set of eyelashes"},
    {"Makeup_Panel_Eyeshadow_%d.png", 9, Part::EyeShadow, pal::mint, "eye shadow"},
    {"Makeup_Panel_Blush_%d.png", 8, Part::Blush, pal::peach, "blush"},
    {"Makeup_Panel_Lipstick_%d.png", 8, Part::Lips, pal::pink, "lipstick"},
    {"Makeup_Panel_Earring_%d.png", 9, Part::Earrings, pal::lemon, "pair of earrings"},
    {"Makeup_Panel_Neckless_%d.png", 9, Part::Necklace, pal::lilac, "necklace"},
};

// What a thumbnail shows of item v of a category, drawn anywhere (it is fitted to the card).
void thumbItem(cairo_t* cr, Part part, int v) {
  // A head at the origin with size 1, so the clip rectangles below can be read in plain head
  // units.
  const girl::Head h{0, 0, 1};
  switch (part) {
    case Part::Hair:
      girl::drawHairModel(cr, h, v);
      break;
    case Part::Eyeballs:
    case Part::Lashes:
    case Part::EyeShadow:
      // One eye with the item, large.
      cairo_save(cr);
      cairo_rectangle(cr, 20, -100, 200, 200);
      cairo_clip(cr);
      girl::draw(cr, h, Part::Whites);
      // The parts that are not on offer get a fixed look: eye colour 0 here and lashes 1 below.
      // The thumbnails of one category thus differ in nothing but the item itself.
      girl::draw(cr, h, Part::Eyeballs, part == Part::Eyeballs ? v : 0);
      // Shadow has to come before the eye line, as in the portrait, or it would paint over the
      // line.
      if (part == Part::EyeShadow) girl::draw(cr, h, Part::EyeShadow, v);
      girl::draw(cr, h, Part::EyeLine);
      girl::draw(cr, h, Part::Lashes, part == Part::Lashes ? v : 1);
      cairo_restore(cr);
      break;
    case Part::Blush:
      // A round compact with the blush pattern in its pan.
      cairo_arc(cr, 100, -80, 70, 0, 2 * kPi);
      fillSoft(cr, pal::lemon.lighter(0.2), hex(0xf5b942), -150, -10);
      cairo_arc(cr, 100, -80, 56, 0, 2 * kPi);
      fillSoft(cr, pal::skin.lighter(0.3), pal::skin, -136, -24, 3);
      cairo_save(cr);
      // The clip is 2 smaller than the pan, which keeps the blush off the pan's edge. The blush is
      // drawn for a whole head, and this circle, well to the right of the head's centre, shows
      // just the part inside the pan.
      cairo_arc(cr, 100, -80, 54, 0, 2 * kPi);
      cairo_clip(cr);
      girl::draw(cr, h, Part::Blush, v);
      cairo_restore(cr);
      break;
    case Part::Earrings:
      // The right earring alone, large.
      cairo_save(cr);
      cairo_rectangle(cr, 100, -300, 200, 400);
      cairo_clip(cr);
      girl::draw(cr, h, Part::Earrings, v);
      cairo_restore(cr);
      break;
    default:
      girl::draw(cr, h, part, v);
      break;
  }
}

}  // namespace

namespace {

// The portrait, in the order the screen adds its parts; each frame is cut just big enough for
// its drawing around the point where the screen places it. They are never hit-tested.
void registerPortrait(const std::function<void(std::string, double, double, std::string,
                                               std::function<void(cairo_t*)>)>& layer) {
  // The whites and the irises are registered before the body because they lie beneath it: its eye
  // holes crop them, so they may be larger than the holes.
  layer(L::kWhitePart.frame, L::kWhitePart.at.x, L::kWhitePart.at.y,
        "Whites of both eyes, a little larger than the eye holes.",
        [](cairo_t* cr) { girl::draw(cr, kHead, Part::Whites); });
  // Eye colours start at 0, the look before a choice, while the other items start at 1 and simply
  // have no layer until one is picked. The lambdas copy v, since they are stored and outlive the
  // loop.
  for (int v = 0; v <= 9; ++v)
    layer(numbered(L::kEyeballs.frame, v), L::kEyeballs.at.x, L::kEyeballs.at.y,
          v == 0 ? "Eye colour before one is chosen: sky blue irises, as in the spas."
                 : "Eye colour " + std::to_string(v) + ": its own iris colour and pupil shape.",
          [v](cairo_t* cr) { girl::draw(cr, kHead, Part::Eyeballs, v); });
  layer(L::kBody.frame, L::kBody.at.x, L::kBody.at.y,
        "Face with eye holes, ears, neck and shoulders in a lilac top with a wide scoop neck for "
        "the necklaces; the tool bar covers her below the chest.",
        drawBody);
  for (int v = 1; v <= 9; ++v)
    layer(numbered(L::kEyeShadow.frame, v), L::kEyeShadow.at.x, L::kEyeShadow.at.y,
          "Eye shadow " + std::to_string(v) + " on both lids, under the spa's eye line.",
          [v](cairo_t* cr) { girl::draw(cr, kHead, Part::EyeShadow, v); });
  for (int v = 1; v <= 9; ++v)
    layer(numbered(L::kEyelashes.frame, v), L::kEyelashes.at.x, L::kEyelashes.at.y,
          "Eyelashes " + std::to_string(v) + " along both upper lids.",
          [v](cairo_t* cr) { girl::draw(cr, kHead, Part::Lashes, v); });
  for (int v = 1; v <= 8; ++v)
    layer(numbered(L::kLips.frame, v), L::kLips.at.x, L::kLips.at.y,
          "Lipstick " + std::to_string(v) + " over the smile; 1 is a soft pink gloss.",
          [v](cairo_t* cr) { girl::draw(cr, kHead, Part::Lips, v); });
  for (int v = 1; v <= 8; ++v)
    layer(numbered(L::kBlush.frame, v), L::kBlush.at.x, L::kBlush.at.y,
          "Blush " + std::to_string(v) + " on both cheeks.",
          [v](cairo_t* cr) { girl::draw(cr, kHead, Part::Blush, v); });
  for (int v = 1; v <= 9; ++v)
    layer(numbered(L::kNecklace.frame, v), L::kNecklace.at.x, L::kNecklace.at.y,
          "Necklace " + std::to_string(v) + " round the base of the neck, above the tool bar.",
          [v](cairo_t* cr) { girl::draw(cr, kHead, Part::Necklace, v); });
  // The dress-up offers a tenth hair style; this screen shows it too if it was chosen there.
  for (int v = 1; v <= 10; ++v)
    layer(numbered(L::kHair.frame, v), L::kHair.at.x, L::kHair.at.y,
          "Hair style " + std::to_string(v) +
              " (the same style as on the dress-up), face and neck left free." +
              (v == 10 ? " Not offered here, but chosen on the dress-up it is shown here." : ""),
          [v](cairo_t* cr) { girl::draw(cr, kHead, Part::Hair, v); });
  // Registered after the hair so that no style hides the earrings.
  for (int v = 1; v <= 9; ++v)
    layer(numbered(L::kEarrings.frame, v), L::kEarrings.at.x, L::kEarrings.at.y,
          "Earrings " + std::to_string(v) + " hanging from both ear lobes, over the hair.",
          [v](cairo_t* cr) { girl::draw(cr, kHead, Part::Earrings, v); });
}

// Bottom bar: anchored at its bottom middle at (384, -110), 250 high, so its centre is 15 up.
void registerBottomBar(const std::function<void(Art)>& add) {
  {
    const double h = 250, cy = -110 + h / 2;
    Art bar;
    bar.name = "Makeup_down-panel.png";
    bar.width = 768;
    bar.height = static_cast<int>(h);
    bar.cx = 384;
    bar.cy = cy;
    bar.screens = kScreen;
    bar.note =
        "Tool bar shelf, 768 x 250, anchored at its bottom edge 110 below the screen: its lip "
        "shows about 185 points up, under the tool icons, and it leaves the necklaces free.";
    bar.bleed = kBleedLeft | kBleedRight | kBleedBottom;  // runs off the screen
    bar.draw = [](cairo_t* cr) {
      look::begin(cr);
      // The frame's upper edge is at -110 + 250 = 140 in screen points. look::y turns that into
      // look space, and the 6 keeps the shelf's outline inside the frame.
      downPanel(cr, 384, look::y(-110 + 250) - 6);
      cairo_restore(cr);
    };
    add(bar);
  }
  // Read with n - 1, so the order must match the cases in toolIcon. A mismatch would give a note
  // that describes a different picture.
  const char* toolNames[8] = {"hairbrush (hair)",   "eye (eye colour)", "mascara (eyelashes)",
                              "eye shadow palette", "blush compact",    "lipstick",
                              "earrings",           "necklace"};
  // kTools is read from 1 to 8, so it needs nine entries, and entry 0 is not used here. The height
  // as seen, 120, divided by 0.85 gives 141.2, hence the 142 in the note.
  for (int n = 1; n <= 8; ++n)
    add(look::frame(numbered(L::kToolFrame, n), 170, 120, L::kTools[n].x,
                    L::kTools[n].y - L::kLayoutOffset, kScreen,
                    std::string("Tool ") + std::to_string(n) + ": a " + toolNames[n - 1] +
                        ", 170 x 120 as seen (170 x 142 frame): a palm-sized target; the two "
                        "tools of a page stand 340 points apart, clear of the page arrows.",
                    [n](cairo_t* cr, double x, double y) { toolIcon(cr, n, x, y); }));
  add(look::frame(
      L::kPanelFrame, 240, 629, L::kPanelShown.x, L::kPanelShown.y, "MakeupView Boy_Dressup",
      "Side panel, 240 x 740 frame (629 as seen): its node space holds the three thumbnail slots "
      "at x 120 and y 563, 340 and 156 and the page arrows at y 51 and 679, so it is as tall as "
      "the arrows reach; the boy dress-up uses it at (690.53, 507.52) behind its own slots.",
      [](cairo_t* cr, double x, double y) { sidePanel(cr, x, y); }));
  // The arrow is registered at the panel's own centre, not at one of the two places where it is
  // shown.
  add(look::frame(L::kPanelArrowFrame, 100, 40, L::kPanelShown.x, L::kPanelShown.y,
                  "MakeupView Boy_Dressup",
                  "Page arrow pointing up (flipped for the down arrow): a lilac pill 100 x 40 as "
                  "seen (100 x 48 frame). 48 high so that in the panel the down arrow's box ends "
                  "below the bottom thumbnail's and the up arrow's above the top one's.",
                  arrowUp));
}

// The panel's frame is 240 x 740: its node space starts 120 left of and 370 below its centre.
void registerPanel(const std::function<void(Art)>& add) {
  const double panelX = L::kPanelShown.x - 120, panelY = L::kPanelShown.y - 370;
  for (const Category& c : kCategories)
    for (int v = 1; v <= c.count; ++v) {
      // Three thumbnails make a page: items 1, 4 and 7 share the first slot, 2, 5 and 8 the
      // second, 3, 6 and 9 the third.
      const L::Pos s = L::kSlots[(v - 1) % 3];
      add(look::frame(
          numbered(c.thumb, v), 150, 136, panelX + s.x, panelY + s.y, kScreen,
          std::string("Thumbnail: ") + c.what + " " + std::to_string(v) +
              " on a card, 150 x 136 as seen (150 x 160 frame): nearly the panel's width, and "
              "as tall as the slots allow with their boxes and the arrows' kept apart (slots "
              "185 and 223 apart in panel space).",
          [&c, v](cairo_t* cr, double x, double y) {
            girl::card(cr, x, y, 150, 136, c.tint);
            const Part part = c.part;
            // The 116 x 106 box leaves 17 free at the sides of the card. Set 2 lower than the
            // middle, it has 17 above and 13 below.
            girl::fitInto(cr, x, y - 2, 116, 106,
                          [part, v](cairo_t* rc) { thumbItem(rc, part, v); });
          }));
    }
}

}  // namespace

// Adds 156 pieces: the background, 74 portrait layers, 11 for the bar, its tools, the panel and
// the arrow, and 70 thumbnails. The two helpers below hold references to cat and to each other,
// which is fine as long as they are used during this call and not stored.
void registerMakeupArt(Catalogue& cat) {
  auto add = [&](Art a) { cat.art.push_back(std::move(a)); };
  auto layer = [&](std::string name, double cx, double cy, std::string note,
                   std::function<void(cairo_t*)> draw) {
    add(girl::cut(std::move(name), cx, cy, kSq, kScreen, std::move(note), std::move(draw)));
  };

  add(fullScreen(
      "BG.png", kScreen,
      "Makeup salon: a wall with white diamonds, a big vanity mirror with glowing bulbs behind "
      "the girl, shelves of bottles and a dressing table with flowers. Full design size; drawn "
      "1/1.0625 as tall as seen because the screen stretches it 1.25 inside its 0.85 layer.",
      salon));

  registerPortrait(layer);
  registerBottomBar(add);
  registerPanel(add);
}

}  // namespace assetgen
