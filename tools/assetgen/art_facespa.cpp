// The face spa: the spa room, the girl's face in layers, the foam, drops, mask and patches, the
// fifteen drag images and the 21 tool bar icons.
//
// The face is drawn once in design space by spaFace(); every layer's frame is cut from it around
// the point where the screen places that sprite, so the layers line up. The screen layer is
// squeezed to 0.85, so the drawing is made in look space (look.h): look::y() gives where a
// layer-space height shows.
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>

#include "activities/facespa/SpaView_layout.h"
#include "catalogue.h"
#include "face.h"
#include "girl.h"
#include "look.h"
#include "style.h"

namespace assetgen {
namespace {

using look::fillFlat;
using look::kPi;
namespace pal = palette;
namespace L = spa_layout;

// The screen tag put into the `screens` field of the art made here. Art used by two screens
// carries a longer string with the names parted by a space, as the water drop and the lid lines
// do.
constexpr const char* kScreen = "SpaView";

// The face spa's girl, close up (girl::closeup): her face geometry in look space.
using namespace girl::closeup;
using face::kBrow;

// One clay colour for the mask on the face, the brush's bristles, the bowl of clay and the mound
// round the standing brush, so a change here keeps them matching.
const Rgb kClay = hex(0x8fd18f);

// Each value picks one case of spaFace() and so one cut-out of the same face. That switch has no
// default, so a value added here without its case gives an empty frame.
enum class Layer {
  White,
  Eyeballs,
  Body,
  Eyebrows,
  EyeLine,
  EyesClosed,
  Towel,
  Dirt,
  GreenMask,
  DarkCircleL,
  DarkCircleR,
};

// Heights grow upward, so the towel's lower edge arches over the forehead at 768 and its dome tops
// out at 912. The shape is a lambda because it is needed twice: once to fill and once as the clip
// for the stripe and the terry loops.
void drawTowel(cairo_t* cr) {
  // A terry towel wrapped round the hair: a dome with a band across the forehead and a roll on
  // top.
  auto outer = [&] {
    // The outline runs up over the forehead to the right, then back over the dome. Its side points
    // are plain numbers mirrored about x = 388 (210 and 566, 168 and 608), so moving kCx alone
    // would leave the towel lopsided.
    cairo_move_to(cr, 210, 652);
    cairo_curve_to(cr, 232, 730, 290, 768, kCx, 768);
    cairo_curve_to(cr, 486, 768, 544, 730, 566, 652);
    cairo_curve_to(cr, 600, 680, 618, 740, 608, 790);
    cairo_curve_to(cr, 590, 880, 500, 912, kCx, 912);
    cairo_curve_to(cr, 276, 912, 186, 880, 168, 790);
    cairo_curve_to(cr, 158, 740, 176, 680, 210, 652);
    cairo_close_path(cr);
  };
  // The shadow goes down before the towel, so the towel hides the part above its lower edge and
  // the rest darkens the strip just below the band.
  look::shadow(cr, kCx, 768, 190, 26, 0.25);
  outer();
  fillSoft(cr, kTowel.lighter(0.35), kTowel, 652, 912);
  // Band edge.
  cairo_move_to(cr, 214, 690);
  cairo_curve_to(cr, 250, 780, 320, 800, kCx, 800);
  cairo_curve_to(cr, 456, 800, 526, 780, 562, 690);
  look::strokeOutline(cr, 3);
  // Stripes near the band.
  cairo_save(cr);
  // The clip trims the stripe's ends and any loop dot that would fall outside the towel.
  // cairo_clip also consumes the path, so the stripe starts from an empty one.
  outer();
  cairo_clip(cr);
  cairo_move_to(cr, 190, 676);
  cairo_curve_to(cr, 250, 762, 320, 784, kCx, 784);
  cairo_curve_to(cr, 456, 784, 526, 762, 586, 676);
  setColor(cr, pal::white, 0.8);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  // Terry loops.
  Lcg rng{7};
  // The generator has a fixed seed, so the dots land in the same places on each run. Adding or
  // reordering a next() call here would shift the dots that follow it.
  for (int i = 0; i < 70; ++i) {
    double x = 180 + rng.next() * 416, y = 800 + rng.next() * 110;
    cairo_arc(cr, x, y, 2.2, 0, 2 * kPi);
    setColor(cr, pal::white, 0.45);
    cairo_fill(cr);
  }
  // Dropping the clip must come before the roll: its upper curve peaks near 927, above the dome's
  // 912, and would otherwise be cut off flat.
  cairo_restore(cr);
  // The roll on top.
  cairo_move_to(cr, 300, 870);
  cairo_curve_to(cr, 320, 940, 460, 950, 478, 880);
  cairo_curve_to(cr, 470, 900, 420, 910, kCx, 892);
  cairo_curve_to(cr, 350, 910, 316, 894, 300, 870);
  cairo_close_path(cr);
  fillSoft(cr, kTowel.lighter(0.45), kTowel.lighter(0.1), 870, 940);
  look::gloss(cr, 300, 860, 70, 26, 0.35);
}

// The strength `a` goes in twice, once whole and once at 0.7, so a fainter smudge keeps the same
// proportions as a strong one.
void smudge(cairo_t* cr, double x, double y, double rx, double ry, double a) {
  look::spot(cr, x, y, rx, ry, hex(0x8a6a4a), a, 0.6, a * 0.7);
}

// Large smudges stand at chosen places on the face, then small specks are scattered over a block
// 280 wide and 300 high starting at (250, 450). The specks are not clipped to the face outline.
void drawDirt(cairo_t* cr) {
  // Each row is the centre x and y, the two radii and the strength handed to smudge().
  const double blobs[][5] = {{330, 735, 38, 18, 0.35},    {452, 728, 30, 16, 0.3},
                             {268, 548, 36, 28, 0.35},    {508, 560, 34, 26, 0.32},
                             {kCx + 6, 596, 20, 16, 0.3}, {402, 458, 32, 16, 0.3},
                             {300, 480, 20, 14, 0.25}};
  for (auto& b : blobs) smudge(cr, b[0], b[1], b[2], b[3], b[4]);
  Lcg rng{11};
  for (int i = 0; i < 26; ++i) {
    double x = 250 + rng.next() * 280, y = 450 + rng.next() * 300;
    cairo_arc(cr, x, y, 2 + rng.next() * 2.5, 0, 2 * kPi);
    setColor(cr, hex(0x7a5a3a), 0.35);
    cairo_fill(cr);
  }
}

// Draws the clay in two passes: a clipped pass that lays the clay, glow, strokes and speckles,
// then an unclipped one for the rim. Both build the same path, so the openings' numbers must be
// changed in both places together.
void drawGreenMask(cairo_t* cr) {
  cairo_save(cr);
  // With the even-odd rule the ellipses inside the face outline become holes, which leaves the
  // eyes and lips free. The rule must be set before the clip is taken. Two overlapping openings
  // would fill again where they meet, so they have to stay apart.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  facePath(cr, 0.035);
  // The openings are 12 wider and 10 higher than the eye's radii on each side, so the clay stops
  // short of the eyes.
  for (int side : {0, 1}) ellipsePath(cr, kEyeX[side], kEyeY, kEyeRx + 12, kEyeRy + 10);
  ellipsePath(cr, kCx, kMouthY - 2, 44, 22);
  // The clip is taken but the path is kept, so the fill on the next line can use it. What is drawn
  // up to the restore stays on the clay and out of the eyes and lips.
  cairo_clip_preserve(cr);
  fillSoft(cr, kClay.lighter(0.15), kClay.darker(0.08), 430, 800, 0);
  // Thicker clay towards the middle, thinner at the edge.
  look::glow(cr, kCx, 620, 200, hex(0x6fbf72), 0.35);
  // Brush strokes and speckles of the clay.
  Lcg rng{3};
  // A stroke reaches `w` to either side of its centre, so with w from 30 to 70 it is 60 to 140
  // long. Its control points lift by 8, which bows the middle by 6.
  for (int i = 0; i < 18; ++i) {
    double x = 240 + rng.next() * 300, y = 450 + rng.next() * 330, w = 30 + rng.next() * 40;
    cairo_move_to(cr, x - w, y);
    cairo_curve_to(cr, x - w / 2, y + 8, x + w / 2, y + 8, x + w, y);
    setColor(cr, pal::white, 0.16);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  // Each speckle takes four draws in a fixed order: x, y, radius, then the choice between the dark
  // and the light green.
  for (int i = 0; i < 90; ++i) {
    double x = 230 + rng.next() * 320, y = 440 + rng.next() * 360;
    cairo_arc(cr, x, y, 1.5 + rng.next() * 2.5, 0, 2 * kPi);
    setColor(cr, rng.next() < 0.5 ? hex(0x5aa65e) : hex(0xc8efc0), 0.55);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // A soft rim.
  cairo_save(cr);
  // The clip is gone by now, so the rim shows its full width of 3. Stroked inside the clip, the
  // outer half of the line would be lost.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  facePath(cr, 0.035);
  for (int side : {0, 1}) ellipsePath(cr, kEyeX[side], kEyeY, kEyeRx + 12, kEyeRy + 10);
  ellipsePath(cr, kCx, kMouthY - 2, 44, 22);
  setColor(cr, hex(0x4f9a55), 0.7);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Draws the shadow of one eye, 34 below that eye's centre; `side` is 0 for left and 1 for right.
// The two are separate layers, so each gets its own frame.
void drawDarkCircle(cairo_t* cr, int side) {
  look::spot(cr, kEyeX[side], kEyeY - 34, 40, 14, hex(0x8a6a9a), 0.55, 0.6, 0.35);
}

// Draws one layer at its place on the whole face, whatever frame it is meant for; layerFrame()
// supplies the point the cut is centred on. The cairo_restore() at the end pairs with the save
// made by look::begin(), so a case must leave by `break` and not return early.
void spaFace(cairo_t* cr, Layer layer) {
  look::begin(cr);
  switch (layer) {
    case Layer::White:
      face::whites(cr, kFace);
      break;
    case Layer::Eyeballs:
      drawEyeballs(cr);
      break;
    case Layer::Body:
      drawBody(cr);
      break;
    case Layer::Eyebrows:
      face::brows(cr, kFace);
      break;
    case Layer::EyeLine:
      face::eyeLine(cr, kFace, true);
      break;
    case Layer::EyesClosed:
      drawEyesClosed(cr);
      break;
    case Layer::Towel:
      drawTowel(cr);
      break;
    case Layer::Dirt:
      drawDirt(cr);
      break;
    case Layer::GreenMask:
      drawGreenMask(cr);
      break;
    case Layer::DarkCircleL:
      drawDarkCircle(cr, 0);
      break;
    case Layer::DarkCircleR:
      drawDarkCircle(cr, 1);
      break;
  }
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// Small things placed many times: drawn around their own frame centre (look space).

void pimple(cairo_t* cr, double x, double y) {
  // The halo goes down first, then a spot of radius 7.5 (15 across) and a highlight up to the
  // left. The halo's radius of 15 leaves 5 free on each side of the 40-wide frame.
  look::glow(cr, x, y, 15, pal::coral, 0.55);
  cairo_arc(cr, x, y, 7.5, 0, 2 * kPi);
  fillSoft(cr, hex(0xff9a8a), hex(0xe5584f), y - 7.5, y + 7.5, 2);
  cairo_arc(cr, x - 2, y + 2.5, 2.2, 0, 2 * kPi);
  setColor(cr, pal::white, 0.8);
  cairo_fill(cr);
}

// A cluster of six overlapping bubbles, the later ones lying over the earlier. The sizes are
// multiplied by `s` instead of scaling the context, so the line widths stay the same for a big or
// a small cluster.
void foam(cairo_t* cr, double x, double y, double s) {
  // Rows are x offset, y offset and radius at scale 1. Together they reach from -35 to 33 across
  // and from -28 to 29 in height, so at scale 1.05 the cluster is about 71 by 60 before its
  // outline.
  const double b[][3] = {{-18, -8, 17}, {14, -10, 15}, {-2, 10, 19},
                         {22, 10, 11},  {-24, 14, 10}, {4, -18, 10}};
  for (auto& c : b) {
    double bx = x + c[0] * s, by = y + c[1] * s, r = c[2] * s;
    cairo_arc(cr, bx, by, r, 0, 2 * kPi);
    fillSoft(cr, pal::white, hex(0xdcefff), by - r, by + r, 2.5);
    cairo_arc(cr, bx - r * 0.35, by + r * 0.35, r * 0.28, 0, 2 * kPi);
    setColor(cr, pal::white);
    cairo_fill(cr);
    // A short arc along the right side of the bubble, from just below level to the upper right,
    // facing the white highlight at the upper left.
    cairo_arc(cr, bx + r * 0.3, by - r * 0.2, r * 0.55, -0.3, 1.0);
    setColor(cr, pal::sky, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

// The point is at the top, 20 * s above y, and the round bottom 22 * s below it, so the shape is
// 42 * s high and 28 * s wide and sits slightly low on its centre. As in foam(), the outline width
// does not follow `s`.
void waterDrop(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x, y + 20 * s);
  cairo_curve_to(cr, x + 6 * s, y + 8 * s, x + 14 * s, y - 2 * s, x + 14 * s, y - 8 * s);
  cairo_curve_to(cr, x + 14 * s, y - 17 * s, x + 7 * s, y - 22 * s, x, y - 22 * s);
  cairo_curve_to(cr, x - 7 * s, y - 22 * s, x - 14 * s, y - 17 * s, x - 14 * s, y - 8 * s);
  cairo_curve_to(cr, x - 14 * s, y - 2 * s, x - 6 * s, y + 8 * s, x, y + 20 * s);
  cairo_close_path(cr);
  fillSoft(cr, hex(0xd6f0ff), pal::blue, y - 22 * s, y + 20 * s, 2.5);
  ellipsePath(cr, x - 5 * s, y - 8 * s, 3 * s, 5 * s);
  setColor(cr, pal::white, 0.9);
  cairo_fill(cr);
}

// Rings are laid from the outside in: the green rind, the flesh at 0.84 of the radii, the core at
// 0.42, then eight seeds on a ring at 0.55. The two radii are separate so a slice can be wider
// than it is high.
void cucumber(cairo_t* cr, double x, double y, double rx, double ry) {
  ellipsePath(cr, x, y, rx, ry);
  fillSoft(cr, hex(0x5fbf5f), hex(0x2f8a3f), y - ry, y + ry);
  ellipsePath(cr, x, y, rx * 0.84, ry * 0.84);
  fillSoft(cr, hex(0xe8fbd0), hex(0xbfe89a), y - ry, y + ry, 0);
  ellipsePath(cr, x, y, rx * 0.42, ry * 0.42);
  setColor(cr, hex(0xd2f0a8));
  cairo_fill(cr);
  // Seeds stand 45 degrees apart, starting at 0.3 radians so that none lies exactly on an axis.
  for (int i = 0; i < 8; ++i) {
    double a = i * kPi / 4 + 0.3;
    ellipsePath(cr, x + rx * 0.55 * std::cos(a), y + ry * 0.55 * std::sin(a), rx * 0.07, ry * 0.1);
    setColor(cr, hex(0xf4ffe4));
    cairo_fill(cr);
  }
  look::gloss(cr, x - rx * 0.2, y + ry * 0.45, rx * 0.5, ry * 0.25, 0.5);
}

// An under-eye gel patch, curved along the lower lid; `side` 0 left, 1 right.
void gelPatch(cairo_t* cr, double x, double y, int side) {
  const double m = side ? -1 : 1;  // the inner corner points towards the nose
  // Every x offset of the outline is multiplied by `m`, so one set of numbers gives both patches.
  // The left one starts at x - 50 and its mirror at x + 50.
  cairo_move_to(cr, x - 50 * m, y + 12);
  cairo_curve_to(cr, x - 20 * m, y - 8, x + 20 * m, y - 8, x + 50 * m, y + 14);
  cairo_curve_to(cr, x + 48 * m, y - 12, x + 26 * m, y - 30, x - 2 * m, y - 28);
  cairo_curve_to(cr, x - 30 * m, y - 26, x - 52 * m, y - 10, x - 50 * m, y + 12);
  cairo_close_path(cr);
  fillSoft(cr, hex(0xffe3a3), hex(0xf7b55a), y - 30, y + 14, 3);
  look::gloss(cr, x - 10 * m, y - 10, 24, 6, 0.7);
  // Five dots run from 30 on the outer side to 26 on the inner side in steps of 14, with each
  // second one raised by 4.
  for (int i = 0; i < 5; ++i) {
    cairo_arc(cr, x - 30 * m + i * 14 * m, y - 16 + (i % 2) * 4, 2, 0, 2 * kPi);
    setColor(cr, pal::white, 0.8);
    cairo_fill(cr);
  }
}

// ---------------------------------------------------------------------------------------------
// Tools, drawn around a centre point in look space.

void sponge(cairo_t* cr, double x, double y, double s) {
  // From here the sponge is drawn about the origin in its own units. The scale acts on the
  // context, so line widths, and those of the two foam clusters on top, grow and shrink with `s`.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_rotate(cr, 0.15);
  roundedRectPath(cr, -52, -32, 104, 64, 24);
  fillSoft(cr, hex(0xffd36b), hex(0xf5a742), -32, 32);
  Lcg rng{5};
  for (int i = 0; i < 14; ++i) {
    ellipsePath(cr, -40 + rng.next() * 80, -22 + rng.next() * 44, 3 + rng.next() * 3,
                2 + rng.next() * 2);
    setColor(cr, hex(0xd98a2a), 0.6);
    cairo_fill(cr);
  }
  foam(cr, -10, 34, 0.9);
  foam(cr, 30, 30, 0.6);
  cairo_restore(cr);
}

// A hand shower: the head at (hx, hy) looking up-left, the handle and hose down-left.
void showerHead(cairo_t* cr, double hx, double hy, double s, Rgb body, bool longHose = true) {
  cairo_save(cr);
  cairo_translate(cr, hx, hy);
  cairo_scale(cr, s, s);
  // Hose.
  cairo_move_to(cr, -91, -93);
  if (longHose)
    cairo_curve_to(cr, -170, -170, -60, -260, -200, -330);
  else
    cairo_curve_to(cr, -120, -120, -120, -140, -150, -160);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 20);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The same path is stroked twice: 20 wide in the outline colour, then 12 wide in grey, which
  // leaves an outline of 4 on each side.
  cairo_stroke_preserve(cr);
  setColor(cr, hex(0xd8dde8));
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  // From here on the handle and head are drawn turned, and they cover the start of the hose.
  cairo_rotate(cr, 0.75);
  // Handle, to the side of the head (an L-shaped hand shower).
  roundedRectPath(cr, -136, -22, 130, 34, 16);
  fillSoft(cr, body.lighter(0.3), body, -22, 12);
  // Head: a wide cup facing up.
  cairo_move_to(cr, -48, 30);
  cairo_curve_to(cr, -40, -10, -20, -20, 0, -20);
  cairo_curve_to(cr, 20, -20, 40, -10, 48, 30);
  cairo_close_path(cr);
  fillSoft(cr, body.lighter(0.35), body.darker(0.05), -20, 30);
  ellipsePath(cr, 0, 30, 48, 14);
  fillSoft(cr, hex(0xf2f6ff), hex(0xc9d3e8), 16, 44);
  for (int i = -2; i <= 2; ++i)
    for (int j = -1; j <= 1; ++j) {
      // The outer columns keep their middle hole alone, which turns a 5 by 3 grid into 11 holes
      // that follow the oval face.
      if (std::abs(i) == 2 && j != 0) continue;
      cairo_arc(cr, i * 15, 30 + j * 7, 2.6, 0, 2 * kPi);
      setColor(cr, hex(0x5a7aa0));
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

// A shower as its drag image shows it, drawn around the drag image's look-space centre (cx, cy)
// from the layout header: the handle under the finger, the head's face at the spray's emitter,
// turned to look at the rinse point, and the hose trailing from the handle's end to the frame's
// bottom edge (`bottom` below the centre).
void heldShower(cairo_t* cr, double cx, double cy, eng::Vec2 drag, const L::ShowerWater& water,
                double bottom, Rgb body) {
  // Turns a point given relative to the finger into look space. The image's centre is at finger
  // plus drag, so taking the drag off the centre gives the finger. Heights are multiplied by the
  // squeeze and widths are not: a drag of (-150, -250) at a squeeze of 0.85 puts the finger 150
  // right and 212.5 above the centre.
  auto lookAt = [&](eng::Vec2 fromFinger) {
    return std::pair{cx - drag.x + fromFinger.x, cy + (-drag.y + fromFinger.y) * look::kSqueeze};
  };
  const auto [nx, ny] = lookAt(water.spray);
  const auto [rx, ry] = lookAt(water.rinse);
  // Taking off a quarter turn makes zero mean straight up. A rinse point straight above the spray
  // gives a turn of 0, and one straight to the left gives a quarter turn anticlockwise.
  const double turn = std::atan2(ry - ny, rx - nx) - kPi / 2;  // the face looks along +y
  // The handle lies on the negative y axis behind the head. Its body runs from -156 to -36, so its
  // upper end tucks 14 under the cup, which reaches back to -50 and is drawn after it.
  const double handleEnd = -150;
  // This is the local point (0, handleEnd) turned by `turn` and moved to the head. It is worked
  // out by hand because the hose is drawn before the context is turned; with no turn it is simply
  // 150 below the head.
  const double hoseX = nx - handleEnd * std::sin(turn), hoseY = ny + handleEnd * std::cos(turn);
  cairo_save(cr);
  cairo_move_to(cr, hoseX, hoseY);
  cairo_curve_to(cr, hoseX + 30, hoseY - 120, hoseX - 90, hoseY - 180, hoseX - 60,
                 cy - bottom + 14);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 20);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, hex(0xd8dde8));
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  // The origin moves to the spray's emitter, so the oval face of holes drawn at (0, 0) sits
  // exactly where the water comes out.
  cairo_translate(cr, nx, ny);
  cairo_rotate(cr, turn);
  // Handle, straight behind the head; the finger holds it about half-way.
  roundedRectPath(cr, -18, handleEnd - 6, 36, -handleEnd - 30, 17);
  fillSoft(cr, body.lighter(0.3), body, -18, 18);
  // Head: a wide cup, its face of holes at the origin.
  cairo_move_to(cr, -48, 0);
  cairo_curve_to(cr, -40, -40, -20, -50, 0, -50);
  cairo_curve_to(cr, 20, -50, 40, -40, 48, 0);
  cairo_close_path(cr);
  fillSoft(cr, body.lighter(0.35), body.darker(0.05), -50, 0);
  ellipsePath(cr, 0, 0, 48, 14);
  fillSoft(cr, hex(0xf2f6ff), hex(0xc9d3e8), -14, 14);
  for (int i = -2; i <= 2; ++i)
    for (int j = -1; j <= 1; ++j) {
      // The same 11-hole pattern as in showerHead(), here centred on the origin.
      if (std::abs(i) == 2 && j != 0) continue;
      cairo_arc(cr, i * 15, j * 7, 2.6, 0, 2 * kPi);
      setColor(cr, hex(0x5a7aa0));
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

// Two overlapping rounded slabs make the folded towel, the front one lighter. The body is 108 wide
// and the fringe adds 8 on the right, which is why the callers shift the towel a little to the
// left.
void towel(cairo_t* cr, double x, double y, double s, Rgb c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  roundedRectPath(cr, -54, -38, 108, 56, 14);
  fillSoft(cr, c.lighter(0.2), c.darker(0.05), -38, 18);
  roundedRectPath(cr, -54, -2, 108, 40, 14);
  fillSoft(cr, c.lighter(0.35), c.lighter(0.1), -2, 38);
  cairo_rectangle(cr, -54, -28, 108, 7);
  setColor(cr, pal::white, 0.75);
  cairo_fill(cr);
  cairo_rectangle(cr, -54, 8, 108, 6);
  // The colour set for the upper stripe is still the current source, so the lower stripe is filled
  // with the same white.
  cairo_fill(cr);
  // The soft fold on the left and a fringe on the right.
  cairo_move_to(cr, -40, 36);
  cairo_curve_to(cr, -62, 30, -62, -30, -40, -36);
  look::strokeOutline(cr, 3);
  // Six threads start at the body's right edge, from -32 to 28 in steps of 12. They are gathered
  // into one path and stroked together after the loop.
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, 54, -32 + i * 12);
    cairo_line_to(cr, 62, -32 + i * 12);
  }
  look::strokeOutline(cr, 3);
  Lcg rng{9};
  for (int i = 0; i < 20; ++i) {
    cairo_arc(cr, -44 + rng.next() * 90, -34 + rng.next() * 68, 1.8, 0, 2 * kPi);
    setColor(cr, pal::white, 0.55);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// The origin is the tip of the bristles and the brush lies along the x axis to 160 before the turn
// of -0.85. At scale 1 the far end of the handle therefore lands about 106 right and 120 below the
// tip.
void maskBrush(cairo_t* cr, double tipX, double tipY, double s) {
  // Bristles at the tip, handle running down-right.
  cairo_save(cr);
  cairo_translate(cr, tipX, tipY);
  cairo_scale(cr, s, s);
  cairo_rotate(cr, -0.85);
  roundedRectPath(cr, 40, -9, 120, 18, 9);
  fillSoft(cr, hex(0xf3d3a8), hex(0xc98f5a), -9, 9);
  // The metal collar covers the start of the handle, and the bristles, drawn last, cover the
  // collar's front edge. Changing that order would show the joints.
  roundedRectPath(cr, 24, -13, 24, 26, 4);
  fillSoft(cr, hex(0xeef2f8), hex(0xb8c2d4), -13, 13);
  cairo_move_to(cr, 26, -12);
  cairo_curve_to(cr, 4, -16, -2, -10, 0, 0);
  cairo_curve_to(cr, -2, 10, 4, 16, 26, 12);
  cairo_close_path(cr);
  fillSoft(cr, kClay.lighter(0.1), kClay.darker(0.1), -16, 16);
  cairo_restore(cr);
}

void steamer(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  look::shadow(cr, 0, -58, 52, 10, 0.3);
  // Base, neck and a round nozzle looking up-left.
  ellipsePath(cr, 0, -46, 46, 16);
  fillSoft(cr, pal::white, hex(0xcfd8ea), -62, -30);
  roundedRectPath(cr, -26, -46, 52, 40, 14);
  fillSoft(cr, pal::white, hex(0xdce4f2), -46, -6);
  roundedRectPath(cr, -8, -10, 16, 40, 6);
  fillSoft(cr, hex(0xd8dde8), hex(0xa9b4c8), -10, 30);
  // The tilted head gets its own save and restore, so the button and the steam after it are placed
  // in the steamer's upright units.
  cairo_save(cr);
  cairo_translate(cr, -4, 38);
  cairo_rotate(cr, 0.45);
  roundedRectPath(cr, -28, -16, 56, 32, 14);
  fillSoft(cr, pal::mint.lighter(0.3), pal::green, -16, 16);
  ellipsePath(cr, -26, 0, 7, 13);
  fillSoft(cr, hex(0xeef2f8), hex(0xb8c2d4), -13, 13, 3);
  cairo_restore(cr);
  cairo_arc(cr, 0, -28, 6, 0, 2 * kPi);
  fillFlat(cr, pal::rose, 2.5);
  // Steam rising from the nozzle in three soft little clouds, each a few lumps with one pale
  // outline round them all, fading as they rise (round beads in a row read as a string of pearls).
  for (int i = 0; i < 3; ++i) {
    // The clouds stand at (-36, 42), (-43, 58) and (-40, 74) with radii 7, 8.8 and 10.6. They grow
    // as they rise, and the extra 10 on the last one bends the column back.
    const double px = -36 - i * 7 + (i == 2 ? 10 : 0), py = 42 + i * 16, r = 7 + i * 1.8;
    const double lumps[3][3] = {{px, py, r},
                                {px - r * 0.75, py - r * 0.3, r * 0.7},
                                {px + r * 0.75, py - r * 0.25, r * 0.65}};
    for (const auto& l : lumps) {
      // The three circles share one path. Without a new sub-path cairo would join the end of one
      // circle to the start of the next with a line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, l[0], l[1], l[2], 0, 2 * kPi);
    }
    setColor(cr, hex(0xaab8d0), 0.9 - i * 0.15);
    cairo_set_line_width(cr, 4);
    // The outline goes down before the fill, which then hides the lines inside the cloud and the
    // inner half of the rim. What remains is a pale edge about 2 wide round the whole cloud.
    cairo_stroke_preserve(cr);
    fillSoft(cr, pal::white, hex(0xe8f0fa), py - r, py + r, 0);
  }
  cairo_restore(cr);
}

// The pimple remover, lying along the x axis from its loop at (-95, 27) to its grip at the right
// (frame units, no look transform: the game turns it 50 degrees).
void extractor(cairo_t* cr, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The slope of the line from the loop at (-94.6, 27.2) to the grip's end near (100, -30), about
  // -16 degrees. The tool can then be drawn straight along x from the loop, and its 204 units end
  // at about (101, -30).
  const double ang = std::atan2(-27.2 - 30, 94.6 + 100);
  cairo_translate(cr, -94.6, 27.2);
  cairo_rotate(cr, ang);
  // Steel stem with a little loop at the working end.
  roundedRectPath(cr, 4, -4, 110, 8, 4);
  fillSoft(cr, pal::white, hex(0xaab4c8), -4, 4, 3);
  roundedRectPath(cr, 100, -11, 104, 22, 11);
  fillSoft(cr, pal::lilac.lighter(0.3), pal::purple, -11, 11);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 120 + i * 18, -8);
    cairo_line_to(cr, 120 + i * 18, 8);
    setColor(cr, pal::white, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // The loop is centred on the origin, the working point. The outline stroke covers radii 4 to 12
  // and the steel 6 to 10, so 2 of outline shows on both sides, and the ring hides the stem's
  // start at 4.
  cairo_arc(cr, 0, 0, 8, 0, 2 * kPi);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 8);
  cairo_stroke_preserve(cr);
  setColor(cr, hex(0xdfe5ef));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Tweezers with their tips at (tx, ty), the hinge up to the right.
void tweezers(cairo_t* cr, double tx, double ty, double s, bool closed) {
  cairo_save(cr);
  cairo_translate(cr, tx, ty);
  cairo_scale(cr, s, s);
  // The tips stay at the origin, and the turn takes the hinge from (140, 0) to about (131, -49).
  cairo_rotate(cr, -0.36);
  // Half the gap between the tips: 28 apart when open, 3 when closed. The hinge ends use fixed
  // numbers, so the grip does not move between the two plucking frames.
  const double open = closed ? 1.5 : 14;
  for (int side : {-1, 1}) {
    cairo_move_to(cr, 0, side * open);
    cairo_line_to(cr, 140, side * 3);
    cairo_line_to(cr, 140, side * 16);
    cairo_line_to(cr, 30, side * (open + 9));
    cairo_line_to(cr, 0, side * (open + 4));
    cairo_close_path(cr);
    fillSoft(cr, pal::pink.lighter(0.3), pal::rose, -20, 20, 3);
  }
  ellipsePath(cr, 140, 0, 8, 17);
  fillSoft(cr, pal::rose, pal::rose.darker(0.15), -20, 20, 3);
  look::gloss(cr, 80, 14, 30, 3, 0.6);
  cairo_restore(cr);
}

// The stick is turned inside its own save and restore, so the head and the sparkles stay upright.
// The head comes after the stick and hides its upper end. `heart` switches both the shape and the
// colours.
void wand(cairo_t* cr, double x, double y, double s, bool heart) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_save(cr);
  cairo_rotate(cr, -0.25);
  roundedRectPath(cr, -6, -80, 12, 90, 6);
  fillSoft(cr, pal::white, heart ? pal::lilac : pal::pink, -80, 10);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, -6, -70 + i * 20);
    cairo_line_to(cr, 6, -62 + i * 20);
    setColor(cr, heart ? pal::purple : pal::rose, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  look::glow(cr, 8, 30, 50, pal::lemon, 0.5);
  if (heart) {
    heartPath(cr, 8, 24, 30);
    fillSoft(cr, pal::lilac.lighter(0.3), pal::purple, -6, 56);
  } else {
    starPath(cr, 8, 30, 36, 16);
    fillSoft(cr, pal::lemon.lighter(0.3), hex(0xf5b942), -6, 66);
  }
  look::sparkle(cr, -26, 56, 9, pal::white);
  look::sparkle(cr, 40, 60, 7, pal::white);
  look::sparkle(cr, 44, 8, 6, pal::white);
  cairo_restore(cr);
}

// The contents are drawn before the front wall, so the wall hides their lower part and they appear
// to lie inside. The sizes are fixed around (x, y) and take no scale.
void bowl(cairo_t* cr, double x, double y, Rgb c, Rgb fill, bool foamy) {
  look::shadow(cr, x, y - 30, 70, 12, 0.3);
  ellipsePath(cr, x, y + 8, 64, 16);
  setColor(cr, fill);
  cairo_fill(cr);
  if (foamy) {
    foam(cr, x - 28, y + 14, 0.7);
    foam(cr, x + 26, y + 16, 0.6);
  } else {
    ellipsePath(cr, x, y + 10, 54, 11);
    fillSoft(cr, fill.lighter(0.25), fill.darker(0.05), y, y + 20, 0);
  }
  cairo_move_to(cr, x - 66, y + 8);
  cairo_curve_to(cr, x - 60, y - 30, x - 30, y - 36, x, y - 36);
  cairo_curve_to(cr, x + 30, y - 36, x + 60, y - 30, x + 66, y + 8);
  // The front lip stands at y + 8 at both ends and dips to about y - 2.5 in the middle, which
  // leaves an opening where the contents show.
  cairo_curve_to(cr, x + 40, y - 6, x - 40, y - 6, x - 66, y + 8);
  cairo_close_path(cr);
  fillSoft(cr, c.lighter(0.3), c, y - 36, y + 8);
  look::gloss(cr, x - 30, y - 10, 18, 8, 0.5);
}

// Moving to (x, y), scaling and moving back makes the scale act about (x, y), so the rest can use
// plain x and y. At 0.56 the lid's top, y + 22, shows about 12 above the centre.
void creamJar(cairo_t* cr, double x, double y, double s = 1) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_translate(cr, -x, -y);
  look::shadow(cr, x, y - 22, 30, 6, 0.3);
  roundedRectPath(cr, x - 24, y - 22, 48, 32, 8);
  fillSoft(cr, pal::white, hex(0xe3e8f7), y - 22, y + 10);
  roundedRectPath(cr, x - 27, y + 6, 54, 16, 6);
  fillSoft(cr, pal::sky.lighter(0.2), pal::blue, y + 6, y + 22);
  heartPath(cr, x, y - 6, 8);
  setColor(cr, pal::rose);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Five petals of radius 9 stand on a ring of 11, so the flower reaches 20 from its centre. The
// yellow middle comes last to cover where the petals meet.
void flower(cairo_t* cr, double x, double y, Rgb c) {
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * kPi / 5 + 0.3;
    cairo_arc(cr, x + 11 * std::cos(a), y + 11 * std::sin(a), 9, 0, 2 * kPi);
    fillFlat(cr, c, 2.5);
  }
  cairo_arc(cr, x, y, 7, 0, 2 * kPi);
  fillFlat(cr, pal::lemon, 2.5);
}

// The sparkles are scattered over the body of the pot, from y - 20 to y + 10, below the lid that
// starts at y + 16.
void glitterPot(cairo_t* cr, double x, double y, Rgb c) {
  look::shadow(cr, x, y - 26, 24, 6, 0.3);
  roundedRectPath(cr, x - 18, y - 26, 36, 44, 10);
  fillSoft(cr, c.lighter(0.4), c, y - 26, y + 18);
  roundedRectPath(cr, x - 12, y + 16, 24, 12, 4);
  fillSoft(cr, pal::lemon, hex(0xf5b942), y + 16, y + 28, 3);
  Lcg rng{static_cast<uint32_t>(x)};
  // The seed is the whole part of x, so two pots at different places sparkle differently, and
  // moving a pot changes its pattern. x must not be negative, because such a value has no defined
  // conversion to an unsigned number.
  for (int i = 0; i < 8; ++i) {
    look::sparkle(cr, x - 12 + rng.next() * 24, y - 20 + rng.next() * 30, 3.5, pal::white);
  }
}

// ---------------------------------------------------------------------------------------------
// Room and panel.

// Tiled aqua wall.
void aquaTiles(cairo_t* cr, double top, double horizon) {
  // The wall fills the space between the horizon and the top; both are heights, with the horizon
  // the lower one.
  cairo_rectangle(cr, 0, horizon, 768, top - horizon);
  fillSoft(cr, hex(0xd9f4ee), hex(0xbfe8e0), horizon, top, 0);
  setColor(cr, pal::white, 0.5);
  cairo_set_line_width(cr, 3);
  for (double ty = horizon; ty < top; ty += 64) {
    cairo_move_to(cr, 0, ty);
    cairo_line_to(cr, 768, ty);
  }
  // Odd rows start half a tile further in, like brickwork. The row count is fixed: 13 rows of 64
  // make 832, enough for the 800 between horizon 300 and top 1100. A taller wall needs more rows.
  for (int row = 0; row < 13; ++row)
    for (double tx = (row % 2) * 32; tx < 768; tx += 64) {
      cairo_move_to(cr, tx, horizon + row * 64);
      cairo_line_to(cr, tx, horizon + row * 64 + 64);
    }
  // The whole grid is stroked as one path, so the half-transparent lines do not show brighter
  // where they cross. Stroking each line alone would mark the crossings.
  cairo_stroke(cr);
}

// A round window with a garden behind it, top left.
void gardenWindow(cairo_t* cr) {
  cairo_arc(cr, 120, 900, 110, 0, 2 * kPi);
  fillSoft(cr, hex(0xf3d3a8), hex(0xd9a877), 790, 1010);
  cairo_arc(cr, 120, 900, 92, 0, 2 * kPi);
  fillSoft(cr, hex(0xbfe6ff), hex(0xeaf8ff), 808, 992, 3);
  cairo_save(cr);
  // The hills reach past the window, so they and the sun are clipped to a circle just inside the
  // glass. The restore must come before the crossbars, which run to the wooden ring.
  cairo_arc(cr, 120, 900, 90, 0, 2 * kPi);
  cairo_clip(cr);
  ellipsePath(cr, 80, 820, 90, 40);
  setColor(cr, pal::green);
  cairo_fill(cr);
  ellipsePath(cr, 190, 830, 80, 46);
  setColor(cr, pal::green.darker(0.1));
  cairo_fill(cr);
  cairo_arc(cr, 170, 950, 20, 0, 2 * kPi);
  setColor(cr, pal::lemon);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_move_to(cr, 120, 808);
  cairo_line_to(cr, 120, 992);
  cairo_move_to(cr, 28, 900);
  cairo_line_to(cr, 212, 900);
  look::strokeOutline(cr, 6);
}

// Hanging lamps, top right.
void hangingLamps(cairo_t* cr, double top) {
  // The lamps hang at (560, 930) and (680, 890). The cord runs down into the shade and is drawn
  // first, so the shade covers its lower end.
  for (int i = 0; i < 2; ++i) {
    double lx = 560 + i * 120, ly = 930 - i * 40;
    cairo_move_to(cr, lx, top);
    cairo_line_to(cr, lx, ly + 30);
    look::strokeOutline(cr, 3);
    look::glow(cr, lx, ly - 10, 90, pal::lemon, 0.45);
    cairo_move_to(cr, lx - 40, ly - 10);
    cairo_curve_to(cr, lx - 36, ly + 30, lx + 36, ly + 30, lx + 40, ly - 10);
    cairo_close_path(cr);
    fillSoft(cr, pal::peach.lighter(0.3), pal::peach, ly - 10, ly + 26);
  }
}

// Shelf with rolled towels and candles, left; a bamboo plant, right.
void towelShelf(cairo_t* cr) {
  roundedRectPath(cr, 0, 520, 200, 18, 6);
  fillSoft(cr, hex(0xd9a27a), pal::brown, 520, 538, 3);
  const Rgb rolls[] = {pal::pink, pal::white, pal::mint};
  // The rolls have radius 24 and their centre at 562, so they rest on the shelf's top at 538.
  for (int i = 0; i < 3; ++i) {
    double rx = 40 + i * 52;
    cairo_arc(cr, rx, 562, 24, 0, 2 * kPi);
    fillSoft(cr, rolls[i].lighter(0.2), rolls[i].darker(0.05), 538, 586);
    cairo_arc(cr, rx, 562, 10, 0, 2 * kPi);
    setColor(cr, rolls[i].darker(0.15), 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  roundedRectPath(cr, 0, 380, 200, 18, 6);
  fillSoft(cr, hex(0xd9a27a), pal::brown, 380, 398, 3);
  // The candles stand on the lower shelf's top at 398. The middle one is 48 high and the outer two
  // 34, and the flame and glow are placed from that height.
  for (int i = 0; i < 3; ++i) {
    double cx = 40 + i * 56, h = 34 + (i % 2) * 14;
    look::glow(cr, cx, 398 + h + 16, 30, pal::lemon, 0.5);
    roundedRectPath(cr, cx - 15, 398, 30, h, 6);
    fillSoft(cr, pal::cream, hex(0xf4dcc0), 398, 398 + h, 3);
    ellipsePath(cr, cx, 398 + h + 10, 5, 9);
    fillSoft(cr, pal::lemon, hex(0xffa64d), 398 + h, 398 + h + 20, 2);
  }
  // The stems are 420, 380, 340 and 300 high, with joints at 100, 200 and 300. On the shortest the
  // third joint falls right at the top, so a shorter stem would need fewer joints.
  for (int i = 0; i < 4; ++i) {
    double bx = 640 + i * 30, by = 330;
    roundedRectPath(cr, bx - 7, by, 14, 420 - i * 40, 7);
    fillSoft(cr, hex(0xb8e07a), hex(0x7fb84a), by, by + 420 - i * 40, 3);
    for (int k = 1; k < 4; ++k) {
      cairo_move_to(cr, bx - 7, by + k * 100);
      cairo_line_to(cr, bx + 7, by + k * 100);
      look::strokeOutline(cr, 3);
      ellipsePath(cr, bx + (i % 2 ? 26 : -26), by + k * 100 + 14, 24, 8);
      fillSoft(cr, pal::green.lighter(0.2), pal::green, by + k * 100 + 6, by + k * 100 + 22, 3);
    }
  }
  // The pot is drawn after the stems so that its rim at 350 covers their feet at 330.
  roundedRectPath(cr, 610, 270, 140, 80, 18);
  fillSoft(cr, hex(0xf3d3a8), hex(0xc98f5a), 270, 350);
}

// Floor with boards running back.
void floorBoards(cairo_t* cr, double bottom, double horizon) {
  cairo_rectangle(cr, 0, bottom, 768, horizon - bottom);
  fillSoft(cr, hex(0xf7dcc4), hex(0xe8bf9c), bottom, horizon, 0);
  setColor(cr, pal::white, 0.4);
  cairo_set_line_width(cr, 3);
  for (int i = -7; i <= 7; ++i) {
    // The boards run towards a vanishing point at (384, 700), and `t` is how far out a board still
    // is at the horizon. With bottom -80 and horizon 300 it is 400 / 780, about 0.51, so a board
    // at x 514 in front is at about 451 at the back. `bottom` must not be 700.
    double x0 = 384 + i * 130, t = (horizon - 700) / (bottom - 700);
    cairo_move_to(cr, 384 + (x0 - 384) * t, horizon);
    cairo_line_to(cr, x0, bottom);
  }
  cairo_stroke(cr);
  // The skirting is drawn last and straddles the horizon by 6 on each side, hiding the boards'
  // ends and the seam with the wall.
  cairo_rectangle(cr, 0, horizon - 6, 768, 12);
  fillSoft(cr, pal::white, hex(0xe6eef0), horizon - 6, horizon + 6, 0);
}

// Spa stones, bottom right.
void spaStones(cairo_t* cr) {
  // Each row is the centre x, the centre y and a size; the stone is 1.5 times that size in half
  // width and 0.6 in half height, so the lowest is 120 by 48.
  const double stones[][3] = {{660, 250, 40}, {670, 300, 30}, {664, 336, 20}};
  for (auto& s : stones) {
    ellipsePath(cr, s[0], s[1], s[2] * 1.5, s[2] * 0.6);
    fillSoft(cr, hex(0xa8a0b8), hex(0x7a7290), s[1] - s[2] * 0.6, s[1] + s[2] * 0.6);
  }
}

// Paints from the back to the front, and the order matters: the floor is an opaque block, so the
// stones, which reach below the horizon, must come after it. look::begin() opens the state that
// the final restore closes.
void spaRoom(cairo_t* cr) {
  look::begin(cr, look::kBackground);
  const double top = 1100, bottom = -80, horizon = 300;
  aquaTiles(cr, top, horizon);
  gardenWindow(cr);
  hangingLamps(cr, top);
  towelShelf(cr);
  floorBoards(cr, bottom, horizon);
  spaStones(cr);
  cairo_restore(cr);
}

// The shape runs 400 to each side and 150 down, past the 384 and 140 that the 768 x 280 frame
// allows. Its side and bottom outlines therefore fall outside the picture and just the lip at the
// top shows an edge.
void toolPanel(cairo_t* cr, double x, double y) {
  // A soft pink shelf across the bottom of the screen; its lip is where the tools stand.
  const double top = y + 128, bottom = y - 150;
  cairo_move_to(cr, x - 400, bottom);
  cairo_line_to(cr, x - 400, top - 30);
  cairo_curve_to(cr, x - 380, top, x - 360, top, x - 330, top);
  cairo_line_to(cr, x + 330, top);
  cairo_curve_to(cr, x + 360, top, x + 380, top, x + 400, top - 30);
  cairo_line_to(cr, x + 400, bottom);
  cairo_close_path(cr);
  fillSoft(cr, hex(0xffe1ec), hex(0xf7b6cf), bottom, top, 5);
  roundedRectPath(cr, x - 372, y - 56, 744, 160, 30);
  fillSoft(cr, hex(0xfff3f8), hex(0xffdbe8), y - 56, y + 104, 3);
  const double dash[] = {12, 9};
  roundedRectPath(cr, x - 362, y - 46, 724, 140, 24);
  cairo_set_dash(cr, dash, 2, 0);
  setColor(cr, pal::rose, 0.5);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // There is no save round this drawing, so the dashes are switched off by hand; otherwise later
  // strokes on the same context would come out dashed.
  cairo_set_dash(cr, nullptr, 0, 0);
}

// The brush stamp: opaque white where the snapshot of the bare face is kept, transparent in a
// soft disc where it is wiped away to show the mask.
void brushStamp(cairo_t* cr, double x, double y) {
  // The square fills the 80 x 80 frame to its edges, so the corners are painted as well as the
  // disc.
  cairo_rectangle(cr, x - 40, y - 40, 80, 80);
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, 38);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
  // The middle stays fully clear up to 0.7 of 38, a radius of about 26.6 and so a disc 53 wide. It
  // then fades to white at 38, and past that cairo carries on the last colour of a gradient, which
  // keeps the corners opaque.
  cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the pattern as its source, so this call gives up the
  // one made here.
  cairo_pattern_destroy(p);
}

// ---------------------------------------------------------------------------------------------

// A face layer, cut where the screen places its part.
Art layerFrame(const layout::Part& part, Layer layer, int w, int h, const char* note) {
  Art a;
  a.name = part.frame;
  // The width and height go into the frame as they are. look::frame() takes sizes as seen and
  // makes the frame taller to suit the squeeze, so 150 seen becomes 177 there.
  a.width = w;
  a.height = h;
  a.cx = part.at.x;
  a.cy = part.at.y;
  a.screens = kScreen;
  a.note = note;
  // The drawing never learns the frame's size or centre; it paints the layer at its place on the
  // face. A new width or height therefore cuts more or less of it and does not rescale it. `layer`
  // is copied because the function is kept and run after this call returns.
  a.draw = [layer](cairo_t* cr) { spaFace(cr, layer); };
  return a;
}

// An unsqueezed frame drawn directly in layer space (for sprites the game rotates).
Art plainFrame(std::string name, int w, int h, std::string note,
               std::function<void(cairo_t*, double, double)> draw) {
  Art a;
  a.name = std::move(name);
  a.width = w;
  a.height = h;
  // The frame's centre and the point passed to the drawing below are the same (384, 512). They
  // must be changed together or the picture slides out of its frame.
  a.cx = 384;
  a.cy = 512;
  a.screens = kScreen;
  a.note = std::move(note);
  a.draw = [d = std::move(draw)](cairo_t* cr) { d(cr, 384, 512); };
  return a;
}

// A drag image or bar icon whose frame has a vertical scale besides the layer's squeeze.
Art stretchedFrame(std::string name, double lookW, double lookH, double sy, std::string note,
                   std::function<void(cairo_t*, double, double)> draw) {
  // The frame is made 1 / sy as tall as the picture is to look. A height of 670 at 1.3 becomes
  // about 515 as seen, and undoing the 0.85 squeeze gives the 607 of the shower's frame.
  Art a =
      look::frame(std::move(name), lookW, lookH / sy, 384, 512, kScreen, std::move(note), nullptr);
  a.draw = [sy, d = std::move(draw)](cairo_t* cr) {
    look::begin(cr);
    // Shrinks the drawing by the sprite's own vertical scale about the frame's centre, so `draw`
    // can work in the proportions the player sees. Another centre here would move the picture as
    // well as squash it.
    look::unscale(cr, 384, 512, 1, sy);
    d(cr, 384, 512);
    cairo_restore(cr);
  };
  return a;
}

}  // namespace

namespace {

// Room, panel.
void registerRoom(const std::function<void(Art)>& add) {
  add(fullScreen(
      L::kBackground.frame, kScreen,
      "Spa room: tiled aqua wall, round garden window, lamps, shelves with towels and candles, "
      "bamboo, stones and a wooden floor running back. Full design size, drawn 1/1.1475 as tall "
      "as seen because the screen stretches it 1.35 inside the 0.85 layer.",
      spaRoom));
  // The layout offset is taken off the height just as it is for the bar icons, so the shelf and
  // the tools on it keep their places relative to each other. The bleed flags name the three sides
  // the drawing is meant to run past.
  add(bleeding(look::frame(L::kToolPanel.frame, 768, 280, L::kToolPanel.at.x,
                           L::kToolPanel.at.y - L::kLayoutOffset, kScreen,
                           "Tool bar shelf across the bottom, 768 x 280 as seen (768 x 330 "
                           "frame); it runs off the screen's sides and bottom and its lip sits "
                           "under the tool icons.",
                           toolPanel),
               kBleedLeft | kBleedRight | kBleedBottom));
}

// The face, layer by layer, each cut where the screen places it.
void registerFaceLayers(const std::function<void(Art)>& add) {
  // The sizes in these calls decide how much of the face each frame takes in. Each layer comes
  // from the one spaFace() drawing, so moving a part in the layout header moves the cut and not
  // the paint.
  add(layerFrame(L::kWhiteEyes, Layer::White, 300, 100,
                 "Whites of both eyes, a little larger than the eye holes of the face."));
  add(layerFrame(L::kEyeballs, Layer::Eyeballs, 300, 100,
                 "Blue irises with pupils and highlights; the face's eye holes frame them."));
  add(bleeding(layerFrame(L::kBody, Layer::Body, 600, 780,
                          "Face, ears, neck and a spa robe down below the tool bar, with the "
                          "eyes cut out (it is drawn over the whites and eyeballs). The top of "
                          "the head is cut under the towel, the robe under the tool bar."),
               kBleedTop | kBleedBottom));
  add(layerFrame(L::kEyebrows, Layer::Eyebrows, 320, 60,
                 "Both eyebrows, just below the stray hairs."));
  Art eyeLine = layerFrame(L::kEyeLine, Layer::EyeLine, 320, 100,
                           "Upper lid lines with lashes and faint lower lids, over the eye holes.");
  eyeLine.screens = "SpaView MakeupView";  // the makeup girl's lids too
  add(std::move(eyeLine));
  add(layerFrame(L::kClosedEyes, Layer::EyesClosed, 320, 100,
                 "Closed lids covering both eye holes, for the blink and while the face is "
                 "worked on."));
  add(layerFrame(L::kTowel, Layer::Towel, 480, 610,
                 "Pink terry towel wrapped round the hair; its band leaves the forehead free "
                 "down to the pimples and bubbles there. 610 high so the roll on top fits."));
  add(layerFrame(L::kDirt, Layer::Dirt, 380, 420,
                 "Soft brown smudges on forehead, cheeks, nose and chin."));
  add(bleeding(layerFrame(L::kGreenMask, Layer::GreenMask, 380, 440,
                          "Green clay mask over the face with the eyes and lips left free; it "
                          "shows where the brush wipes the snapshot of the bare face away. Its "
                          "top is cut under the towel's band."),
               kBleedTop));
  add(layerFrame(L::kDarkCircleL, Layer::DarkCircleL, 110, 70,
                 "Soft violet shadow under the left eye. The patch tool's image must touch "
                 "this box: 110 x 70 leaves a finger's width of slack around the shadow."));
  add(layerFrame(L::kDarkCircleR, Layer::DarkCircleR, 110, 70,
                 "Soft violet shadow under the right eye, sized like the left one."));
}

// Things placed many times, drawn around their frame centre.
void registerRepeatedThings(const std::function<void(Art)>& add) {
  // One picture serves all the spots. It is placed at the first one because a frame needs a
  // centre, and pimple() draws relative to the point it is given.
  add(look::frame(
      L::kPimpleFrame, 40, 40, L::kPimples[0].x, L::kPimples[0].y, kScreen,
      "A red spot, 15 points across, in a 40 x 48 frame: the remover's tip box (14 x 17) "
      "takes it when the finger comes within about 27 points, so a rub near it is enough.",
      pimple));
  // File names count from 1 and the layout lists from 0, hence the i - 1. Both lists must hold at
  // least four points.
  for (int i = 1; i <= 4; ++i) {
    for (int side = 0; side < 2; ++side) {
      const eng::Vec2 p = (side ? L::kHairsRight : L::kHairsLeft)[static_cast<std::size_t>(i - 1)];
      // Left hairs lean left and right ones lean right, from 3 points for the first to 6 for the
      // fourth. The drawing captures the value by copy, since it runs after the loop has moved on.
      const double lean = (side ? 1 : -1) * (2 + i);
      add(look::frame(
          std::string(side ? "spa_eyebrow_hairR" : "spa_eyebrow_hairL") + std::to_string(i) +
              ".png",
          36, 40, p.x, p.y, kScreen,
          "A stray hair sticking up from the brow, in a 36 x 48 frame so that the plucker's "
          "tip box (14 x 17) catches it within about 25 points.",
          [lean](cairo_t* cr, double x, double y) {
            cairo_move_to(cr, x - lean * 0.3, y - 8);
            cairo_curve_to(cr, x + lean * 0.2, y, x + lean, y + 6, x + lean * 0.9, y + 13);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            setColor(cr, kBrow.darker(0.3));
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
          }));
    }
  }
  // At scale 0.74 the drop is about 21 by 31 before its outline, inside the 26 x 36 it may fill.
  // The half point upward makes up for most of the shape sitting low on its centre.
  add(look::frame(
      L::kDropFrame, 26, 36, L::kDrops[0].x, L::kDrops[0].y, "SpaView LagSpaView",
      "A water drop, shown at 0.7: drawn at 1/0.7 so it looks 26 x 36, frame 38 x 61. Its box "
      "at 0.7 (26 x 42) and the wiper's box (48 x 56) meet when the towel passes within about "
      "37 points, so a sweep across the face collects the drops.",
      [](cairo_t* cr, double x, double y) { waterDrop(cr, x, y + 0.5, 0.74); }, 0.7));
  add(look::frame(
      L::kBubbleFrame, 84, 80, L::kBubbles[0].x, L::kBubbles[0].y, kScreen,
      "A cluster of foam bubbles, 84 x 94 frame; the sponge's box (150 x 150) covers one "
      "bubble from a palm's width away, so 85 rubs of one bubble take a few back-and-forth "
      "strokes, and the shower's box (about 89 x 100) rinses two or three at a time.",
      [](cairo_t* cr, double x, double y) { foam(cr, x, y, 1.05); }));
  Art stamp = plainFrame(
      "Brush copy.png", 80, 80,
      "Mask brush stamp and the mask markers. White and opaque at the corners (keeps the "
      "snapshot of the bare face), transparent in a soft disc 53 points wide (wipes it away). "
      "80 x 80: every marker box (80 x 80) is hit by a stamp within about 80 points, so the 33 "
      "face markers are covered by a few strokes over the face. Also written as a file, which "
      "the brush loads for its stamps.",
      brushStamp);
  stamp.alsoFile = true;
  stamp.bleed = kBleedAll;  // the opaque corners are the stamp's keep-out, not a drawing
  add(stamp);
}

// Drag images.
void registerDragImages(const std::function<void(Art)>& add) {
  add(look::frame("spa_Move_Tool1.png", 150, 150, 384, 512, kScreen,
                  "Bubble wash: a yellow sponge with foam, 150 x 177 frame, held 50 left and 40 "
                  "above the finger. The box is wide so that a stroke keeps a bubble under it "
                  "for many moves.",
                  [](cairo_t* cr, double x, double y) { sponge(cr, x, y, 1.2); }));
  // The drag and the water points are read from the layout header, so the picture follows when
  // they change there.
  add(stretchedFrame(
      "spa_Move_Tool2.png", 420, 670, 1.3,
      "Shower: the finger on the handle (150 right, 250 up of the centre), the head's face at "
      "the spray's emitter and turned to the rinse point (both from the layout header), hose "
      "trailing down. The sprite has vertical scale 1.3, so it is drawn at 1/1.3: frame 420 x "
      "607, tall enough for the whole head.",
      [](cairo_t* cr, double x, double y) {
        // 335 is half of the frame's seen height of 670 and tells heldShower() where the bottom
        // edge is. The two numbers must change together.
        heldShower(cr, x, y, L::rowOf(L::Shower).drag, L::kShowerWater, 335, pal::sky);
      }));
  add(look::frame("spa_Move_Tool3.png", 130, 100, 384, 512, kScreen,
                  "Drop wiper: a folded pink towel under the finger, 130 x 118 frame (the hit "
                  "box is the wiper target's); the fringe ends inside the frame.",
                  [](cairo_t* cr, double x, double y) { towel(cr, x - 1, y, 1.0, pal::pink); }));
  // The tip is 8 above the centre in look space, which is about 10 layer points after the 0.85
  // squeeze, and it has to match where the stamps land.
  add(look::frame("spa_Move_Tool4.png", 170, 214, 384, 512, kScreen,
                  "Mask brush: green-tipped brush, its tip 40 left and 10 up of the centre "
                  "where the stamps land, its handle under the finger (80 below the centre).",
                  [](cairo_t* cr, double x, double y) { maskBrush(cr, x - 40, y + 8, 0.85); }));
  add(look::frame(
      "spa_Move_Tool5.png", 420, 670, 384, 512, kScreen,
      "Mask shower: a mint shower held like the shower but unscaled, so the frame is 420 x 789, "
      "tall enough for the whole head; the finger on the handle (150 right, 250 up of the "
      "centre), the head's face at the spray's emitter, turned to the rinse point.",
      [](cairo_t* cr, double x, double y) {
        // The half height of 335 belongs to the 670 above, as for the first shower.
        heldShower(cr, x, y, L::rowOf(L::MaskShower).drag, L::kMaskShowerWater, 335, pal::mint);
      }));
  add(look::frame("spa_Move_Tool6.png", 130, 100, 384, 512, kScreen,
                  "Second drop wiper: a folded mint towel, like the first in a new colour.",
                  [](cairo_t* cr, double x, double y) { towel(cr, x - 1, y, 1.0, pal::mint); }));
  const char* padNote =
      "Cucumber slice eye pad, 104 x 90 as seen (104 x 106 frame): also the two pads on the "
      "eyes, whose boxes take the pad when the finger is anywhere over the eye.";
  // The two pads are drawn alike and differ in the name and in the eye they are cut at. Radii of
  // 48 and 40 leave 4 and 5 free at the edges of the 104 x 90 picture for the outline.
  add(look::frame(L::kEyePadFrame, 104, 90, L::kEyePads[0].x, L::kEyePads[0].y, kScreen, padNote,
                  [](cairo_t* cr, double x, double y) { cucumber(cr, x, y, 48, 40); }));
  add(look::frame("spa_Move_Tool8.png", 104, 90, L::kEyePads[1].x, L::kEyePads[1].y, kScreen,
                  padNote, [](cairo_t* cr, double x, double y) { cucumber(cr, x, y, 48, 40); }));
  add(look::frame("spa_Move_Tool9.png", 150, 150, 384, 512, kScreen,
                  "Facial steamer, 150 x 177 frame: its box meets the face box whenever the "
                  "steamer is over the face, so 150 moves are a few seconds of steaming.",
                  [](cairo_t* cr, double x, double y) { steamer(cr, x, y - 8, 0.9); }));
  // The loop's place decides where the tool works: a clockwise turn of 50 degrees takes (-94.6,
  // 27.2) to (-40, 90). If the angle or the tip point changes, the numbers in extractor() must be
  // worked out again.
  add(plainFrame("spa_Move_Tool10.png", 220, 90,
                 "Pimple remover, drawn flat because the game turns it 50 degrees: its loop "
                 "sits at (-95, +27) of the centre, which the turn brings to the remover's tip "
                 "point (40 left, 90 up of the finger).",
                 extractor));
  // The patch reaches about 30 below its own origin and 14 above it, so the 8 added to y centres
  // it in the frame.
  add(look::frame(L::kPatchLeft.frame, 110, 56, L::kPatchLeft.at.x, L::kPatchLeft.at.y, kScreen,
                  "Left under-eye gel patch (also the patch laid on the left eye), 110 x 66 "
                  "frame: it meets a dark circle's box when held over the eye.",
                  [](cairo_t* cr, double x, double y) { gelPatch(cr, x, y + 8, 0); }));
  add(look::frame(L::kPatchRight.frame, 110, 56, L::kPatchRight.at.x, L::kPatchRight.at.y, kScreen,
                  "Right under-eye gel patch, laid on the right eye; mirror of the left one.",
                  [](cairo_t* cr, double x, double y) { gelPatch(cr, x, y + 8, 1); }));
  // Both plucking frames share their size, centre and tip position and differ in the gap alone, so
  // the tool does not jump when they alternate. The 25 up is 30 layer points after the squeeze.
  auto pluckerFrame = [&](const char* name, bool closed) {
    Art a = look::frame(
        name, 170, 100, 384, 512, kScreen,
        "Tweezers, tips 65 left and 30 up of the centre where the plucker's "
        "tip box is, grip under the finger. 170 x 118 frame.",
        [closed](cairo_t* cr, double x, double y) { tweezers(cr, x - 65, y + 25, 1.0, closed); });
    return a;
  };
  Art tw = pluckerFrame("spa_Move_Tool13.png", false);
  tw.alsoFile = true;
  tw.note += " Also written as a file, the first frame of the plucking animation.";
  add(tw);
  Art tw2 = pluckerFrame("Spa_Plucker2.png", true);
  tw2.store = Store::File;
  tw2.note += " Tips pinched shut: the second frame of the plucking animation (a file).";
  add(tw2);
  add(look::frame("spa_Move_Tool14.png", 110, 170, 384, 512, kScreen,
                  "Star wand, 110 x 200 frame: the box meets the face box on every pass over "
                  "the face, so 80 moves are a short polish.",
                  [](cairo_t* cr, double x, double y) { wand(cr, x, y - 4, 1.0, false); }));
  add(look::frame("spa_Move_Tool15.png", 110, 170, 384, 512, kScreen,
                  "Heart wand, like the star wand in lilac.",
                  [](cairo_t* cr, double x, double y) { wand(cr, x, y - 4, 1.0, true); }));
}

namespace {

// The washing, mask and rinsing tools (items 1 to 9).
void registerWashingTools(
    const std::function<void(int, double, double, const std::string&,
                             std::function<void(cairo_t*, double, double)>)>& icon) {
  // The first number is the index into the bar's layout and also goes into the file name, so
  // renumbering an icon both moves and renames it.
  icon(1, 150, 90, "Bowl of foam under the sponge; not a tool.",
       [](cairo_t* cr, double x, double y) { bowl(cr, x, y - 4, pal::sky, hex(0xeef8ff), true); });
  icon(2, 120, 120, "Bubble wash sponge resting on its bowl, 120 x 142 frame.",
       [](cairo_t* cr, double x, double y) { sponge(cr, x, y, 0.85); });
  icon(3, 150, 150, "Shower head, 150 x 176 frame.", [](cairo_t* cr, double x, double y) {
    // The short hose ends at (-150, -160), which at 0.6 is 90 left and 96 down. Starting from (30,
    // 30), that is 60 left and 66 below the centre, inside the half size of 75. The long hose
    // would run out of the frame.
    showerHead(cr, x + 30, y + 30, 0.6, pal::sky, false);
  });
  icon(4, 140, 110, "Pink towel (drop wiper), 140 x 129 frame.",
       [](cairo_t* cr, double x, double y) { towel(cr, x - 4, y, 1.05, pal::pink); });
  icon(5, 150, 90, "Bowl of green clay under the brush; not a tool.",
       [](cairo_t* cr, double x, double y) { bowl(cr, x, y - 4, pal::pink, kClay, false); });
  icon(6, 120, 150,
       "Mask brush standing in the clay of the bowl beside it (item 5), handle up to the right, "
       "120 x 177 frame.",
       [](cairo_t* cr, double, double) {
         // The bristles sink into the clay of the bowl of item 5: below the clay's surface
         // nothing of the brush shows, and a low mound of clay closes round it there, so the
         // brush stands in the bowl rather than in front of it.
         const eng::Vec2 bowlAt = L::kBarItems[5];
         // The icon's own centre is ignored; the brush is placed from the bowl's position, so it
         // stays in the clay if either icon is moved. The 4 taken off here repeats the shift used
         // when the bowl is drawn, and the two must stay equal.
         const double bx = bowlAt.x, by = look::y(bowlAt.y - L::kLayoutOffset) - 4;
         // The point where the brush enters the clay: 12 right of the bowl's middle and 13 up,
         // which is within the clay's surface as bowl() draws it.
         const double dipX = bx + 12, dipY = by + 13;
         cairo_save(cr);
         // The clip keeps what lies above the clay's surface. It is set before the rotation, so
         // its lower edge stays level while the brush leans.
         cairo_rectangle(cr, dipX - 40, dipY, 200, 200);
         cairo_clip(cr);
         // In the turned units the offset passed to maskBrush() comes out as about 9 left and 10.5
         // down from this point, so the tip is hidden under the surface and the handle rises to
         // the right.
         cairo_translate(cr, dipX, dipY);
         cairo_rotate(cr, 0.85 + 0.85);  // maskBrush turns by -0.85; the handle points up-right
         // The tip sinks 14 points along the brush's axis (which maskBrush turns to -0.85 here).
         maskBrush(cr, -14 * std::cos(0.85), 14 * std::sin(0.85), 0.7);
         cairo_restore(cr);
         // The mound reaches 4.5 below the surface line, so it is drawn after the restore; the
         // brush's clip would cut off its lower half.
         ellipsePath(cr, dipX, dipY + 1, 16, 5.5);
         fillSoft(cr, kClay.lighter(0.2), kClay, dipY - 4.5, dipY + 6.5, 0);
         look::gloss(cr, dipX - 7, dipY + 2, 5, 1.5, 0.6);
       });
  icon(7, 150, 150, "Mint shower head for rinsing the mask, 150 x 176 frame.",
       [](cairo_t* cr, double x, double y) {
         showerHead(cr, x + 30, y + 30, 0.6, pal::mint, false);
       });
  icon(8, 140, 110, "Mint towel (second drop wiper).",
       [](cairo_t* cr, double x, double y) { towel(cr, x - 4, y, 1.05, pal::mint); });
  icon(9, 190, 70, "Saucer under the two cucumber slices; not a tool.",
       [](cairo_t* cr, double x, double y) {
         // The saucer is 184 wide and carries no slices itself; those are the two separate icons
         // that follow it.
         look::shadow(cr, x, y - 16, 96, 14, 0.3);
         ellipsePath(cr, x, y - 4, 92, 24);
         fillSoft(cr, pal::white, hex(0xd6e2f2), y - 28, y + 20);
         ellipsePath(cr, x, y, 66, 14);
         setColor(cr, pal::sky, 0.35);
         cairo_fill(cr);
       });
}

// The eye pads, the steamer, the spot tools and the wands (items 10 to 21).
void registerEyeAndShineTools(
    const std::function<void(int, double, double, const std::string&,
                             std::function<void(cairo_t*, double, double)>)>& icon) {
  // The two slices stand 62 apart: 60-wide boxes keep each box off the other slice.
  icon(10, 60, 64, "Cucumber slice (eye pads A), 60 x 75 frame.",
       [](cairo_t* cr, double x, double y) { cucumber(cr, x, y, 27, 26); });
  icon(11, 60, 64, "Cucumber slice (eye pads B), 60 x 75 frame.",
       [](cairo_t* cr, double x, double y) { cucumber(cr, x, y, 27, 26); });
  icon(12, 130, 150, "Facial steamer with its puffs rising, 130 x 176 frame.",
       [](cairo_t* cr, double x, double y) { steamer(cr, x, y - 8, 0.9); });
  icon(13, 160, 100, "Pimple remover lying on the shelf, 160 x 118 frame.",
       [](cairo_t* cr, double x, double y) {
         // extractor() takes no scale, so the context is moved, scaled and turned here and the
         // tool drawn at the origin. The extra -0.25 adds to the tool's own slope of about -0.29,
         // so on the shelf it lies steeper than in the drag image.
         cairo_save(cr);
         cairo_translate(cr, x, y);
         cairo_scale(cr, 0.75, 0.75);
         cairo_rotate(cr, -0.25);
         extractor(cr, 0, 0);
         cairo_restore(cr);
       });
  // Items 14 and 15 stand 37 apart: the patches' box (90 x 180 frame) keeps right of the jar,
  // the jar's (90 x 40 frame) keeps above the patches, which lie stacked in the lower part of
  // their box.
  icon(14, 90, 153,
       "Pair of gel patches stacked low in a 90 x 180 frame; the jar stands above left of them, "
       "the flower above right.",
       [](cairo_t* cr, double x, double y) {
         // The right patch comes first and the left one, 18 higher and 16 further left, partly
         // covers it. At 0.65 the lower one reaches down about 72 below the centre, inside the
         // half height of 76.5.
         for (auto [dx, dy, side] : {std::tuple{9.3, -52.3, 1}, std::tuple{-6.7, -34.3, 0}}) {
           cairo_save(cr);
           cairo_translate(cr, x + dx, y + dy);
           cairo_scale(cr, 0.65, 0.65);
           gelPatch(cr, 0, 0, side);
           cairo_restore(cr);
         }
       });
  // At 0.56 the jar is about 30 wide, so centred at 26.5 left it covers roughly 42 to 11 left of
  // the middle and leaves the right side of its frame empty.
  icon(15, 90, 34,
       "A little cream jar in the left of a 90 x 40 frame, above the patches. It selects tool "
       "12, which has no job.",
       [](cairo_t* cr, double x, double y) { creamJar(cr, x - 26.5, y - 1, 0.56); });
  icon(16, 80, 80, "A pink flower beside the jar, over the patches; not a tool.",
       [](cairo_t* cr, double x, double y) { flower(cr, x + 14, y + 4, pal::pink); });
  icon(17, 160, 100, "Tweezers (plucker), 160 x 118 frame.",
       [](cairo_t* cr, double x, double y) { tweezers(cr, x - 62, y + 16, 0.85, false); });
  icon(18, 110, 150, "Star wand (shine tool A), 110 x 176 frame.",
       [](cairo_t* cr, double x, double y) { wand(cr, x, y - 6, 0.85, false); });
  // The pot is shifted by 4 here and by -10 for the other one; this x also seeds the sparkles, so
  // a new shift gives a new pattern.
  icon(19, 70, 80, "Glitter pot between the wands; not a tool.",
       [](cairo_t* cr, double x, double y) { glitterPot(cr, x + 4, y - 8, pal::sky); });
  icon(20, 70, 80, "Glitter pot beside the heart wand; not a tool.",
       [](cairo_t* cr, double x, double y) { glitterPot(cr, x - 10, y - 8, pal::pink); });
  icon(21, 110, 150, "Heart wand (shine tool B), 110 x 176 frame.",
       [](cairo_t* cr, double x, double y) { wand(cr, x, y - 6, 0.85, true); });
}

}  // namespace

// Tool bar icons.
void registerToolBar(
    const std::function<void(int, double, double, const std::string&,
                             std::function<void(cairo_t*, double, double)>)>& icon) {
  registerWashingTools(icon);
  registerEyeAndShineTools(icon);
}

}  // namespace

// Adds the room's, face's, tools' and bar's pictures to the catalogue, in the order of the calls
// below. The drawing functions are stored with the art and outlive this call, so they must hold
// their data by value; `add` and `icon` may use references because they are used just during it.
void registerFaceSpaArt(Catalogue& cat) {
  // The art is taken by value and moved in, so a caller can hand over its own with std::move or
  // pass a copy and keep using it.
  auto add = [&](Art a) { cat.art.push_back(std::move(a)); };
  auto icon = [&](int n, double lookW, double lookH, const std::string& note,
                  std::function<void(cairo_t*, double, double)> draw) {
    // The frame is cut where the icon stands after the tool bar's drop.
    const eng::Vec2 at = L::kBarItems[static_cast<std::size_t>(n)];
    add(look::frame("Spa_BottomTool" + std::to_string(n) + ".png", lookW, lookH, at.x,
                    at.y - L::kLayoutOffset, kScreen, note, std::move(draw)));
  };

  registerRoom(add);
  registerFaceLayers(add);
  registerRepeatedThings(add);
  registerDragImages(add);
  registerToolBar(icon);
}

}  // namespace assetgen
