// The leg spa: the spa room, the pedicure chair, the girl sitting on it with her two lower legs as
// the work area, everything that goes onto the legs (foam, spots, wax, strips, creams, masks), the
// tool bar and the tools that follow the finger, and the hint hand and arrow.
//
// The whole screen layer is squeezed to 0.85 vertically about y = 512, so the art is drawn in
// "look" units (what the player sees) and stretched back by 1 / 0.85 into layer units. Positions
// quoted in the notes are layer units, the ones the screen uses; sizes are frame sizes in layer
// units, which is what the hit tests see.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "activities/legspa/LagSpaView_layout.h"
#include "catalogue.h"
#include "girl.h"
#include "style.h"

namespace assetgen {

namespace {

namespace pal = palette;
namespace lay = legspa_layout;

constexpr double kPi = 3.14159265358979323846;
// Multiplying a layer height by this gives its height on screen, and dividing goes back. Distances
// quoted in the notes are layer units, so 30 above a centre is drawn at 25.5 (30 x 0.85).
constexpr double kSqueeze = layout::kSqueeze;  // the screen layer's vertical scale
constexpr const char* kScreen = "LagSpaView";
// One string of space-separated screen names, handed to add() where the other pieces hand over
// kScreen. The hand and the arrow at the end are the two pieces that use it.
constexpr const char* kHints =
    "SpaView LagSpaView MakeupView Dressup Boy_Dressup CameraView";  // every activity's idle hand

// The girl on the chair and her legs, which the wax, foam and creams lie on.
using girl::seated::belowHemPath;
using girl::seated::kLeftLeg;
using girl::seated::kRightLeg;
using girl::seated::Leg;
using girl::seated::legPath;
using Girl = girl::seated::Layer;
void girlLayer(cairo_t* cr, Girl layer) {
  girl::seated::draw(cr, layer);
}

// Where a layer y shows on screen.
double look(double layerY) {
  // The line y = 512 stays where it is and the rest shrinks towards it: 538.04 becomes 534.13 and
  // 446.04 becomes 455.93. This is the inverse of the mapping unsqueeze() puts into the matrix, so
  // a layer position has to pass through here before it is used in drawing that follows
  // unsqueeze().
  return 512 + kSqueeze * (layerY - 512);
}

// From here on draw in look units around the layer's squeeze centre.
void unsqueeze(cairo_t* cr) {
  // Cairo applies the last of these calls to a point first: the point moves so that 512 is at the
  // origin, is stretched by 1 / 0.85, then moves back. Swapping the translations would stretch
  // about the wrong line. The matrix stays changed until a cairo_restore, so each caller saves
  // first.
  cairo_translate(cr, 0, 512);
  cairo_scale(cr, 1, 1 / kSqueeze);
  cairo_translate(cr, 0, -512);
}

// From here on draw in look units around the frame centre (layer point cx, cy).
void lookAt(cairo_t* cr, double cx, double cy) {
  // After this the origin is the frame centre and positive y points up. Unlike unsqueeze(),
  // positions are now offsets from the centre, so a layer offset has to be multiplied by kSqueeze
  // by hand, as waxStrip() and the tweezers, tube and bottle calls do.
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, 1 / kSqueeze);
}

// A rod of width w from (x0, y0) to (x1, y1) with round ends, as a path.
void rodPath(cairo_t* cr, double x0, double y0, double x1, double y1, double w) {
  // The angle a points along the rod. Each arc is a half turn round the outer side of one end, and
  // cairo_arc joins the second to the first with a straight line, which makes one long side;
  // closing the path makes the other. If both ends coincide the two half turns form a plain
  // circle.
  double a = std::atan2(y1 - y0, x1 - x0);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x1, y1, w / 2, a - kPi / 2, a + kPi / 2);
  cairo_arc(cr, x0, y0, w / 2, a + kPi / 2, a + 3 * kPi / 2);
  cairo_close_path(cr);
}

// ---------------------------------------------------------------------------------------------
// The wax strips' places (layer units, from the screen): strip n lies at its place with its cloth
// drawn 20 right of and 4 above the frame centre, so that its spot (the point where a strip is
// laid) falls on the cloth and the cloths of a leg sit side by side on the shin.

struct P {
  double x, y;
};
// Index 0 is a filler so that a strip's number is its index. Places 1 to 4 lie on the left leg and
// 5 to 8 on the right, the split that legOf() and waxLayer() depend on. Neighbouring cloths
// overlap: strip 1 covers x 294.15 to 334.15 while strip 2 starts at 321.1.
constexpr P kStrip[9] = {{0, 0},           {294.15, 488.04}, {321.1, 487.04},
                         {295.15, 401.18}, {319.11, 401.18}, {386.99, 484.05},
                         {415.95, 481.05}, {402.97, 397.19}, {428.93, 395.19}};
// Both clothRect() and waxStrip() work from these four values, so the wax, the pink skin and the
// cloth stay on top of each other when one of them changes. With 20 and 40 the cloth reaches 40
// right of the frame centre, which leaves 6 in the 92 wide strip frames.
constexpr double kClothDx = 20, kClothDy = 4, kClothW = 40, kClothH = 92;  // layer units

// The cloth rectangle of strip n, in look units.
void clothRect(int n, double grow, double& x, double& y, double& w, double& h) {
  // The upper and lower edges go through look() before grow is added, so the margin is the same in
  // look units on all four sides. Strip 1 with grow 3: x is 291.15 and w 46, the layer edges
  // 446.04 and 538.04 become 455.93 and 534.13, so y is 452.93 and h is 84.2. There is no range
  // check: n has to be 1 to 8.
  x = kStrip[n].x + kClothDx - kClothW / 2 - grow;
  w = kClothW + 2 * grow;
  double top = look(kStrip[n].y + kClothDy + kClothH / 2),
         bottom = look(kStrip[n].y + kClothDy - kClothH / 2);
  y = bottom - grow;
  h = top - bottom + 2 * grow;
}

const Leg& legOf(int strip) {
  return strip <= 4 ? kLeftLeg : kRightLeg;
}

// Wax on the leg: the cloth places from `first` to the leg's last one still covered.
void waxLayer(cairo_t* cr, int first) {
  // The covered places shrink from the front: first = 1 covers strips 1 to 4, 3 covers 3 and 4, 6
  // covers 6 to 8, and 4 or 8 covers one place. Layer n is therefore the wax that remains once the
  // lower-numbered strips of the same leg are gone.
  int last = first <= 4 ? 4 : 8;
  const Leg& g = legOf(first);
  cairo_save(cr);
  unsqueeze(cr);
  belowHemPath(cr);
  // The second clip narrows the first, so wax shows just where both the area below the hem and the
  // leg allow it. The cloth places are plain rectangles and would otherwise spill past the edge of
  // the shin. Each cairo_clip also uses up the current path, so the rectangles that follow start
  // from an empty one.
  cairo_clip(cr);
  legPath(cr, g, -2);
  cairo_clip(cr);
  // All places are gathered into one path and filled once. The wax is translucent, so filling the
  // rectangles one by one would lay it down twice where neighbours overlap and show darker bands
  // there.
  for (int n = first; n <= last; ++n) {
    double x, y, w, h;
    clothRect(n, 3, x, y, w, h);
    roundedRectPath(cr, x, y, w, h, 8);
  }
  cairo_pattern_t* p = cairo_pattern_create_linear(g.kx - 40, 0, g.kx + 40, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.93, 0.62, 0.22, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 1.0, 0.80, 0.36, 0.92);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.90, 0.58, 0.20, 0.95);
  // cairo_set_source takes its own reference to the pattern, so ours can be dropped at once
  // without losing the gradient for the fill below. Leaving the destroy out would leak one pattern
  // for each layer drawn.
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xc9803a), 0.8);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The streaks need a second pass with the same grow of 3: they belong to the single rectangles,
  // yet have to lie above the joint fill and its outline.
  for (int n = first; n <= last; ++n) {
    double x, y, w, h;
    clothRect(n, 3, x, y, w, h);
    shineStreak(cr, x + w * 0.35, y + h * 0.7, 4, h * 0.18, 0.5);
    shineStreak(cr, x + w * 0.6, y + h * 0.3, 2.5, 6, 0.4);
  }
  cairo_restore(cr);
}

// Warm pink skin where a pulled strip was.
void redPart(cairo_t* cr, int n) {
  cairo_save(cr);
  unsqueeze(cr);
  legPath(cr, legOf(n), -1);
  cairo_clip(cr);
  double x, y, w, h;
  // Grow is 0 here, not the 3 used for wax, so the blobs are centred on the cloth's own place.
  // Their soft edges run out beyond it, and the clip to the leg set just before keeps the pink off
  // whatever lies beside the shin.
  clothRect(n, 0, x, y, w, h);
  softBlob(cr, x + w / 2, y + h / 2, w * 0.75, h * 0.62, pal::coral, 0.55);
  softBlob(cr, x + w / 2, y + h / 2, w * 0.45, h * 0.42, pal::rose, 0.35);
  cairo_restore(cr);
}

// The wax strip cloth around its frame centre; `peel` 0 = lying flat, 1..3 = the pull frames.
void waxStrip(cairo_t* cr, double cx, double cy, int peel) {
  cairo_save(cr);
  lookAt(cr, cx, cy);
  // Measured from the frame centre in look units, the cloth spans x 0 to 40 and y -35.7 to 42.5
  // (0.85 x -42 and 0.85 x 50), so h is 78.2. That is the rectangle clothRect() gives for a strip
  // standing at kStrip[n], which is why a laid strip covers its own patch of wax.
  const double x0 = kClothDx - kClothW / 2, w = kClothW;
  const double top = kSqueeze * (kClothDy + kClothH / 2),
               bottom = kSqueeze * (kClothDy - kClothH / 2);
  const double h = top - bottom;
  const Rgb cloth = pal::white, clothShade = pal::cream.mix(pal::lilac, 0.15);
  auto stuck = [&](double y0, double y1) {  // the part still on the leg
    // Here y0 is the lower edge and y1 the upper one. The weave lines start 8 above the lower
    // edge, repeat each 9 and stop 6 short of the top, so a short remainder of cloth simply gets
    // fewer lines and none of them crosses the edge.
    roundedRectPath(cr, x0, y0, w, y1 - y0, 6);
    fillSoft(cr, cloth, clothShade, y0, y1, 3);
    for (double yy = y0 + 8; yy < y1 - 6; yy += 9) {
      cairo_move_to(cr, x0 + 7, yy);
      cairo_line_to(cr, x0 + w - 7, yy);
    }
    setColor(cr, pal::lilac, 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  };
  auto waxySide = [&](double y0, double y1, double skew) {  // the peeled part, sticky side up
    // The upper edge at y1 keeps the cloth's full width and position so that it meets the part
    // above without a step, while skew moves just the hanging lower end sideways, which makes the
    // cloth look loose.
    cairo_move_to(cr, x0, y1);
    cairo_line_to(cr, x0 + w, y1);
    cairo_line_to(cr, x0 + w + skew, y0 + 6);
    cairo_curve_to(cr, x0 + w + skew, y0 - 2, x0 + skew, y0 - 2, x0 + skew, y0 + 6);
    cairo_close_path(cr);
    fillSoft(cr, hex(0xffd57a), hex(0xf2a94a), y0, y1, 3);
    // The little hairs the wax took with it.
    for (int i = 0; i < 7; ++i) {
      // The remainders scatter the hairs without a random source, so the picture is the same on
      // each run. With w = 40 the modulus is 30, and i = 0, 1, 2, 3 give offsets 0, 29, 28, 27.
      // Half the skew is added so that the hairs follow the slanted cloth.
      double hx = x0 + 6 + (i * 29) % int(w - 10) + skew * 0.5;
      // The max keeps the modulus at 6 or more; a peeled part less than 15 high could otherwise
      // lead to a remainder by zero. For the loose strip, 68.2 high, the modulus is 54 and the
      // seven offsets are 0, 37, 20, 3, 40, 23 and 6.
      double hy = y0 + 8 + (i * 37) % int(std::max(6.0, y1 - y0 - 14));
      strokeLine(cr, hx, hy, hx + 3 - (i % 3) * 2, hy + 6, pal::hair.darker(0.2), 1.6);
    }
  };
  auto tab = [&](double y0) {  // the rose pull tab at the strip's lower end
    roundedRectPath(cr, x0 + 6, y0 - 6, w - 12, 14, 5);
    fillSoft(cr, pal::rose.lighter(0.25), pal::rose, y0 - 6, y0 + 8, 3);
  };
  if (peel == 0) {
    // The flat strip is the one case with a shadow, painted first so that the cloth covers most of
    // it. The tab comes last and lies across the cloth's lower edge: called with bottom + 2, it
    // reaches from bottom - 4 to bottom + 10.
    softBlob(cr, x0 + w / 2 + 3, bottom + h / 2 - 4, w * 0.7, h * 0.55, pal::outline, 0.12);
    stuck(bottom, top);
    tab(bottom + 2);
  } else if (peel < 3) {
    // The lower part comes away and hangs below what is still stuck.
    double split = bottom + h * (peel == 1 ? 0.62 : 0.3);
    double hang = (split - bottom) * 1.05;
    stuck(split, top);
    waxySide(split - hang, split, peel == 1 ? -6 : -12);
    tab(split - hang + 2);
  } else {
    // Off the leg, dangling below its place with a curl, ready to be flung away.
    cairo_save(cr);
    cairo_translate(cr, x0 + w / 2, bottom - 10);
    cairo_rotate(cr, 0.2);  // swings towards the frame's middle, clear of its right edge
    cairo_translate(cr, -(x0 + w / 2), -(bottom - 10));
    // No cloth is stuck any more, so the whole strip is drawn as waxy side, from y -93.9 to -25.7
    // before the tilt, with the tab reaching down to about -98. This is what the 260 high pull
    // frames are for: they have 110.5 look units below the centre, while the 140 high frame of the
    // laid strip has 59.5.
    waxySide(bottom - h + 20, bottom + 10, -8);
    tab(bottom - h + 22);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// What goes onto the legs.

void legMarks(cairo_t* cr, const Leg& g) {
  cairo_save(cr);
  unsqueeze(cr);
  // Muddy smudges and a little scrape that the green mask cleans away.
  double dir = g.ax > g.kx ? 1 : 0;
  // The x values hang on g.kx, so one set of numbers marks either leg. When g.ax lies to the right
  // of g.kx, dir moves the second and third smudge and the scrape below them right by 6, 12 and
  // 10; otherwise they stay put. The y values are look units shared by both legs.
  const P spots[3] = {{g.kx + 12, 520}, {g.kx - 14 + dir * 6, 428}, {g.kx + 16 + dir * 12, 396}};
  for (int i = 0; i < 3; ++i) {
    const P& s = spots[i];
    softBlob(cr, s.x, s.y, 13, 9, pal::brown, 0.45);
    softBlob(cr, s.x + 6, s.y - 3, 8, 6, pal::brown.darker(0.2), 0.35);
    softBlob(cr, s.x - 5, s.y + 3, 6, 5, pal::brown, 0.3);
  }
  for (int i = 0; i < 3; ++i) {
    double y = 466 - i * 5;
    strokeLine(cr, g.kx - 20 + dir * 10 + i * 2, y, g.kx - 8 + dir * 10 + i * 2, y + 4, pal::coral,
               2);
  }
  cairo_restore(cr);
}

// One stubborn dark hair tuft on a pink bump: what the plucker pulls.
void pluckSpot(cairo_t* cr, double cx, double cy) {
  cairo_save(cr);
  lookAt(cr, cx, cy);
  softBlob(cr, 0, -3, 12, 8, pal::coral, 0.5);
  ellipsePath(cr, 0, -3, 4, 3);
  setColor(cr, pal::coral.darker(0.1), 0.6);
  cairo_fill(cr);
  // Each row holds the bend point and then the tip of one hair. The roots all start at y -2 with x
  // at 0.6 of the bend's x, which is -1.2, 0 and 1.2, so the three hairs fan out from one point on
  // the bump.
  const double ends[3][4] = {{-2, 4, -10, 12}, {0, 8, 2, 16}, {2, 4, 10, 11}};
  for (const auto& e : ends) {
    cairo_move_to(cr, e[0] * 0.6, -2);
    cairo_curve_to(cr, e[0], e[1], e[2] * 0.7, e[3] - 3, e[2], e[3]);
    setColor(cr, pal::hair.darker(0.35));
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// A heap of soap foam covering a lower leg, around the frame centre.
void soapFoam(cairo_t* cr, double cx, double cy) {
  cairo_save(cr);
  lookAt(cr, cx, cy);
  struct B {
    double x, y, r;
  };
  // The order of the list is the painting order: a bubble covers the neighbours listed before it.
  const B bubbles[] = {{-18, 78, 16},  {8, 84, 18},   {26, 70, 14},  {-26, 52, 14},
                       {0, 56, 19},    {24, 44, 15},  {-20, 24, 17}, {6, 26, 16},
                       {28, 14, 13},   {-28, -2, 13}, {-4, -4, 18},  {22, -18, 15},
                       {-20, -30, 15}, {4, -36, 16},  {26, -48, 12}, {-16, -58, 14},
                       {8, -66, 15},   {-4, -88, 13}, {20, -84, 11}, {-24, -82, 10}};
  // The column is drawn 0.76 as tall as laid out, so its top and bottom bubbles end round
  // inside the frame.
  constexpr double k = 0.76;
  // Just the centres are scaled by k; the radii are left alone, which keeps the bubbles round. The
  // highest of these reaches 84 x 0.76 + 18 = 81.8 and the lowest -88 x 0.76 - 13 = -79.9, well
  // inside the frame, which has 102 look units each way (240 x 0.85 / 2).
  for (const B& b : bubbles) {
    ellipsePath(cr, b.x, b.y * k, b.r, b.r);
    fillRadial(cr, pal::white, pal::sky.lighter(0.45), b.x - b.r * 0.3, b.y * k + b.r * 0.3,
               b.r * 1.3, 2.5);
  }
  // The shines wait until all the big bubbles are painted; drawn in the loop above, many would be
  // covered by the next bubble.
  for (const B& b : bubbles)
    shineStreak(cr, b.x - b.r * 0.35, b.y * k + b.r * 0.4, b.r * 0.22, b.r * 0.16);
  const B small[] = {{-38, 64, 5}, {40, 30, 6}, {-40, -20, 5}, {38, -66, 5}, {14, 100, 6}};
  for (const B& b : small) {
    ellipsePath(cr, b.x, b.y * k, b.r, b.r);
    fillRadial(cr, pal::white, pal::sky.lighter(0.3), b.x, b.y * k, b.r, 2);
  }
  cairo_restore(cr);
}

// A soft dab of cream at the frame centre: a wide, low, glossy mound with a pearly rim and a
// curl of shine across it, the way lotion sits on skin (no peak, nothing to misread).
void dollop(cairo_t* cr, double cx, double cy, Rgb c) {
  cairo_save(cr);
  lookAt(cr, cx, cy);
  softBlob(cr, 1, -7, 30, 7, pal::outline, 0.12);
  // One silhouette: a wide puddle with a low dome rising from it, its rim gently scalloped.
  cairo_move_to(cr, -28, -4);
  cairo_curve_to(cr, -32, -12, -20, -15, -10, -13);
  cairo_curve_to(cr, -3, -16, 6, -16, 12, -13);
  cairo_curve_to(cr, 22, -15, 32, -11, 28, -3);
  cairo_curve_to(cr, 30, 3, 24, 6, 18, 6);
  cairo_curve_to(cr, 16, 16, 6, 20, 0, 20);
  cairo_curve_to(cr, -8, 20, -17, 15, -18, 6);
  cairo_curve_to(cr, -25, 6, -30, 2, -28, -4);
  cairo_close_path(cr);
  // The inner circle sits up and to the left of the outer one, which puts the highlight off
  // centre. The stops run from white through a pale tint to the full colour at radius 32, about
  // the mound's half width, so the rim carries c. One colour argument is thus enough for both the
  // white and the rose dab.
  cairo_pattern_t* p = cairo_pattern_create_radial(-4, 8, 2, 0, 0, 32);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.45, c.lighter(0.6).r, c.lighter(0.6).g, c.lighter(0.6).b);
  cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
  cairo_set_source(cr, p);
  // The path has to survive the fill, since the outline below strokes the same silhouette. A plain
  // cairo_fill would clear it and the stroke would draw nothing.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  setColor(cr, c.darker(0.3));
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // A curl of shine over the dome and a glint: it reads wet and glossy.
  cairo_move_to(cr, -11, 6);
  cairo_curve_to(cr, -9, 14, 4, 16, 9, 9);
  setColor(cr, pal::white, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  shineStreak(cr, -16, -4, 5, 2.5);
  shineStreak(cr, 14, 13, 2.5, 2.5, 0.95);
  cairo_restore(cr);
}

// Selects both the base colour and the details in legCoat(). The Cream and Red gradients are
// translucent and let the skin show through, while the Green one is opaque.
enum class Coat { Cream, Green, Red };

// A coat over a whole lower leg, drawn on the leg itself.
void legCoat(cairo_t* cr, const Leg& g, Coat coat) {
  cairo_save(cr);
  unsqueeze(cr);
  belowHemPath(cr);
  cairo_clip(cr);
  // The three branches below just choose a source; the one cairo_fill after them paints this path.
  // A new coat therefore needs to set a source here and, in the second chain further down, draw
  // its details.
  legPath(cr, g, -3);
  if (coat == Coat::Cream) {
    cairo_pattern_t* p = cairo_pattern_create_linear(g.kx - 36, 0, g.kx + 36, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.96, 0.92, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.93, 0.9, 0.8);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
  } else if (coat == Coat::Green) {
    Rgb a = pal::green, b = pal::mint;
    cairo_pattern_t* p = cairo_pattern_create_linear(g.kx - 36, 0, g.kx + 36, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(p, 1, a.r, a.g, a.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
  } else {
    Rgb a = pal::rose, b = pal::pink.lighter(0.2);
    cairo_pattern_t* p = cairo_pattern_create_linear(g.kx - 36, 0, g.kx + 36, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.55, b.r, b.g, b.b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, a.r, a.g, a.b, 0.9);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
  }
  cairo_fill(cr);
  // The fill used up the path, so it is built again, this time as a clip. It adds to the hem clip,
  // and swirls, speckles, slices and hearts that reach over the edge of the shin are cut off
  // there.
  legPath(cr, g, -3);
  cairo_clip(cr);
  double dx = g.ax - g.kx;
  auto along = [&](double t, double off, double& x, double& y) {
    // Gives the point at share t of the line from (g.kx, g.ky) to (g.ax, g.ay), moved sideways by
    // off. The offset is horizontal, not square to the line. Placing details this way lets them
    // follow the slant of either leg with the same numbers.
    x = g.kx + dx * t + off;
    y = g.ky + (g.ay - g.ky) * t;
  };
  double x, y;
  if (coat == Coat::Cream) {
    for (int i = 0; i < 4; ++i) {  // rubbed-in swirls
      along(0.15 + 0.22 * i, (i % 2 ? 8 : -8), x, y);
      cairo_arc(cr, x, y, 10, 0.3, kPi * 1.4);
      setColor(cr, pal::peach, 0.45);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    }
  } else if (coat == Coat::Green) {
    for (int i = 0; i < 10; ++i) {  // clay speckles
      // The remainder spreads the speckles across the shin in a fixed pattern: i = 0 to 4 give
      // offsets -20, -7, 6, 19 and -8, and no i leaves the range -20 to 19. Along the leg they run
      // from 0.05 to 0.95 in steps of 0.1.
      along(0.05 + 0.1 * i, ((i * 13) % 40) - 20, x, y);
      ellipsePath(cr, x, y, 2.5, 2.5);
      setColor(cr, pal::green.darker(0.25), 0.4);
      cairo_fill(cr);
    }
    for (double t : {0.25, 0.68}) {  // cucumber slices
      along(t, t < 0.5 ? -4 : 5, x, y);
      ellipsePath(cr, x, y, 15, 15);
      fillRadial(cr, hex(0xe8f7c8), pal::green, x, y, 16, 3);
      for (int k = 0; k < 6; ++k) {
        double a = k * kPi / 3;
        ellipsePath(cr, x + 8 * std::cos(a), y + 8 * std::sin(a), 2, 1.4);
        setColor(cr, pal::green.darker(0.2));
        cairo_fill(cr);
      }
    }
  } else {
    for (int i = 0; i < 6; ++i) {  // tiny hearts of the rose cream
      // The hearts go down the leg from share 0.08 to 0.93 and switch sides by 12 each time, so
      // neighbours do not pile up in one column.
      along(0.08 + 0.17 * i, (i % 2 ? 12 : -12), x, y);
      heartPath(cr, x, y, 5);
      setColor(cr, pal::white, 0.6);
      cairo_fill(cr);
    }
  }
  // The outline lies on the leg's edge, so the leg clip would cut away its outer half. A clip can
  // be narrowed but not widened, hence the reset and the fresh hem clip. The reset also drops a
  // clip set by a caller, which comes back with the cairo_restore at the end.
  cairo_reset_clip(cr);
  belowHemPath(cr);
  cairo_clip(cr);
  legPath(cr, g, -3);
  setColor(cr, pal::outline, 0.18);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// Scenery.

// The background is stretched 1.25 inside the 0.85 layer: 1.0625 on screen.
void roomBackdrop(cairo_t* cr) {
  // 1.25 x 0.85 is 1.0625, so shrinking by that factor about 512 makes round things round again
  // once the screen has stretched the frame. The 1024 high frame then shows y from -32 to 1056 in
  // the numbers used below, which is why the wall goes up to 1100 and the floor down to -80.
  cairo_translate(cr, 0, 512);
  cairo_scale(cr, 1, 1 / 1.0625);
  cairo_translate(cr, 0, -512);
}

// Back wall.
void backWall(cairo_t* cr) {
  cairo_rectangle(cr, -20, 300, 808, 800);
  fillSoft(cr, pal::peach.lighter(0.55), pal::pink.lighter(0.55), 300, 1100, 0);
}

// Wall panels with a soft pattern.
void wallPanels(cairo_t* cr) {
  // Each panel is 130 wide with a gap of 20 to the next. The first starts at x -30 and the last
  // runs from 720 to 850, so the row is cut by both screen edges and seems to go on.
  for (int i = 0; i < 6; ++i) {
    double x = -40 + i * 150;
    roundedRectPath(cr, x + 10, 330, 130, 200, 16);
    setColor(cr, pal::pink.lighter(0.4), 0.6);
    cairo_fill_preserve(cr);
    setColor(cr, pal::pink.lighter(0.15), 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, -20, 530, 808, 14);
  fillSoft(cr, pal::cream, pal::peach.lighter(0.2), 530, 544, 0);
}

// Arched window with sky, clouds and distant hills behind the girl.
void archedWindow(cairo_t* cr) {
  auto arch = [&](double grow) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 250 - grow, 600 - grow);
    cairo_line_to(cr, 250 - grow, 820);
    cairo_arc(cr, 384, 820, 134 + grow, kPi, 0);
    cairo_line_to(cr, 518 + grow, 600 - grow);
    cairo_close_path(cr);
  };
  arch(14);
  fillSoft(cr, pal::cream, pal::peach.lighter(0.3), 586, 968);
  arch(0);
  fillSoft(cr, pal::sky.lighter(0.45), pal::sky, 600, 954, 3);
  cairo_save(cr);
  arch(0);
  cairo_clip(cr);
  ellipsePath(cr, 300, 610, 160, 60);
  setColor(cr, pal::mint);
  cairo_fill(cr);
  ellipsePath(cr, 470, 600, 180, 70);
  setColor(cr, pal::green.lighter(0.25));
  cairo_fill(cr);
  // Both clouds are the same three puffs; s scales the radii and the distances between them alike,
  // so the second cloud is the first at 0.8 of its size.
  for (auto [x, y, s] : {std::tuple{320.0, 900.0, 1.0}, {450.0, 830.0, 0.8}}) {
    for (auto [dx, dy, r] : {std::tuple{0.0, 0.0, 22.0}, {24.0, 8.0, 26.0}, {50.0, 0.0, 20.0}}) {
      ellipsePath(cr, x + dx * s, y + dy * s, r * s, r * s * 0.8);
      setColor(cr, pal::white, 0.9);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
  strokeLine(cr, 384, 600, 384, 954, pal::cream, 8);
  strokeLine(cr, 250, 780, 518, 780, pal::cream, 8);
}

// Curtains.
void curtains(cairo_t* cr) {
  for (double s : {-1.0, 1.0}) {
    // The offsets are multiplied by s, which mirrors one outline into the left and the right
    // curtain. The side at x - s * 34 faces the window. Both sides narrow towards y 740, where the
    // tie band is painted over the cloth.
    double x = 384 + s * 172;
    cairo_move_to(cr, x - s * 34, 990);
    cairo_curve_to(cr, x - s * 30, 860, x - s * 4, 780, x, 740);
    cairo_curve_to(cr, x - s * 16, 680, x - s * 20, 620, x - s * 16, 580);
    cairo_line_to(cr, x + s * 34, 580);
    cairo_curve_to(cr, x + s * 30, 640, x + s * 20, 700, x + s * 18, 740);
    cairo_curve_to(cr, x + s * 30, 820, x + s * 40, 900, x + s * 40, 990);
    cairo_close_path(cr);
    fillSoft(cr, pal::lilac.lighter(0.35), pal::lilac, 580, 990);
    ellipsePath(cr, x + s * 8, 740, 26, 9);
    fillSoft(cr, pal::pink.lighter(0.2), pal::rose, 731, 749, 3);
  }
  // The rod runs from y 980 to 998 and is painted after both curtains, so it hides their upper
  // ends at 990.
  roundedRectPath(cr, 170, 980, 428, 18, 9);
  fillSoft(cr, pal::brown.lighter(0.3), pal::brown, 980, 998);
}

// Left: a shelf with rolled towels and candles.
void towelShelf(cairo_t* cr) {
  roundedRectPath(cr, 30, 690, 160, 14, 6);
  fillSoft(cr, pal::brown.lighter(0.35), pal::brown, 690, 704);
  const Rgb towels[3] = {pal::mint, pal::pink, pal::sky};
  for (int i = 0; i < 3; ++i) {
    // With its centre at 728 and a half height of 24, each roll ends at 704, the top of the board
    // it lies on (690 + 14). Moving the board means moving this centre too.
    double x = 62 + i * 48;
    ellipsePath(cr, x, 728, 22, 24);
    fillSoft(cr, towels[i].lighter(0.3), towels[i], 704, 752);
    cairo_arc(cr, x, 728, 10, 0, 2 * kPi);
    strokeOutline(cr, 2.5);
  }
  roundedRectPath(cr, 30, 560, 160, 14, 6);
  fillSoft(cr, pal::brown.lighter(0.35), pal::brown, 560, 574);
  for (int i = 0; i < 3; ++i) {
    // The candles are 36, 28 and 20 high. They stand on y 574, the top of the lower board, and
    // glow and flame are placed from 574 + h, so a flame stays on its wick whatever the height.
    double x = 60 + i * 50, h = 36 - i * 8;
    roundedRectPath(cr, x - 13, 574, 26, h, 6);
    fillSoft(cr, pal::cream, pal::lemon.lighter(0.3), 574, 574 + h, 3);
    softBlob(cr, x, 574 + h + 12, 14, 16, pal::lemon, 0.6);
    ellipsePath(cr, x, 574 + h + 9, 4, 7);
    fillSoft(cr, pal::lemon.lighter(0.4), hex(0xffb35a), 574 + h + 2, 574 + h + 16, 2);
  }
}

// Right: a tall plant in a pot and a round wall lamp.
void tallPlant(cairo_t* cr) {
  softBlob(cr, 680, 880, 60, 60, pal::lemon, 0.45);
  ellipsePath(cr, 680, 880, 26, 26);
  fillRadial(cr, pal::white, pal::lemon, 676, 886, 30);
  for (int i = 0; i < 7; ++i) {
    // The seven leaves fan out from 27 to 153 degrees. The tips lie on a flat ellipse around (676,
    // 510), so the middle leaf, at 90 degrees, ends at (676, 680). They all start near (676, 430),
    // which the rim of the pot, painted later from 430 to 448, hides.
    double a = kPi * (0.15 + 0.7 * i / 6.0);
    double x1 = 676 + 110 * std::cos(a), y1 = 470 + 170 * std::sin(a) + 40;
    cairo_move_to(cr, 676, 430);
    cairo_curve_to(cr, 676 + 30 * std::cos(a) - 18, 520, x1 - 30, y1 - 10, x1, y1);
    cairo_curve_to(cr, x1 + 24, y1 - 40, 676 + 30 * std::cos(a) + 16, 500, 680, 430);
    cairo_close_path(cr);
    fillSoft(cr, pal::green.lighter(0.3), pal::green.darker(0.15), 430, y1);
  }
  cairo_move_to(cr, 630, 440);
  cairo_line_to(cr, 726, 440);
  cairo_line_to(cr, 712, 340);
  cairo_line_to(cr, 644, 340);
  cairo_close_path(cr);
  fillSoft(cr, pal::coral.lighter(0.3), pal::coral, 340, 440);
  roundedRectPath(cr, 624, 430, 108, 18, 8);
  fillSoft(cr, pal::coral.lighter(0.4), pal::coral, 430, 448);
}

// Floor: tiles in perspective going back to the wall.
void tiledFloor(cairo_t* cr) {
  cairo_rectangle(cr, -20, -80, 808, 382);
  fillSoft(cr, pal::cream.mix(pal::peach, 0.3), pal::peach.mix(pal::brown, 0.15), -80, 302, 0);
  setColor(cr, pal::brown, 0.18);
  cairo_set_line_width(cr, 2);
  // The lines are 60 apart at the wall and 150 apart at the lower edge, so they spread towards the
  // viewer. Going from -8 to 8 takes them past both sides of the screen even at the narrow end.
  for (int i = -8; i <= 8; ++i) {
    cairo_move_to(cr, 384 + i * 60, 300);
    cairo_line_to(cr, 384 + i * 150, -80);
  }
  // The gaps grow towards the viewer: 30 from the wall at 300 to the first line, then 45, 65 and
  // 90. Even gaps would make the floor look like an upright grid.
  for (double y : {270.0, 225.0, 160.0, 70.0}) {
    cairo_move_to(cr, -20, y);
    cairo_line_to(cr, 788, y);
  }
  cairo_stroke(cr);
  // This strip, from y 296 to 306, covers the seam where the wall starts at 300 and the floor ends
  // at 302. It has to come after both.
  cairo_rectangle(cr, -20, 296, 808, 10);
  setColor(cr, pal::pink.darker(0.05));
  cairo_fill(cr);
}

// A round rug under the chair.
void rug(cairo_t* cr) {
  ellipsePath(cr, 372, 200, 300, 80);
  fillSoft(cr, pal::lilac.lighter(0.4), pal::lilac, 120, 280);
  ellipsePath(cr, 372, 200, 250, 60);
  setColor(cr, pal::white, 0.5);
  cairo_set_line_width(cr, 5);
  const double dash[2] = {14, 12};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  // The dash belongs to the cairo state, and no save or restore surrounds this function. Without
  // the reset, the strokes that follow, beginning with the flower basket, would be dashed as well.
  cairo_set_dash(cr, nullptr, 0, 0);
}

// A basket of flowers by the chair.
void flowerBasket(cairo_t* cr) {
  roundedRectPath(cr, 60, 250, 100, 70, 20);
  fillSoft(cr, pal::lemon.darker(0.1), pal::brown.lighter(0.2), 250, 320);
  for (int i = 0; i < 4; ++i) {
    double x = 78 + i * 22, y = 332 + (i % 2) * 10;
    const Rgb fc[4] = {pal::pink, pal::lilac, pal::coral, pal::sky};
    for (int k = 0; k < 5; ++k) {
      double a = k * 2 * kPi / 5;
      ellipsePath(cr, x + 7 * std::cos(a), y + 7 * std::sin(a), 6, 6);
      setColor(cr, fc[i]);
      cairo_fill(cr);
    }
    ellipsePath(cr, x, y, 4, 4);
    setColor(cr, pal::lemon);
    cairo_fill(cr);
  }
}

// The calls are in painting order, from the wall to the things in front of it. roomBackdrop() has
// to come first because it changes the matrix for all the others, and nothing here puts it back,
// so the context is still scaled when this returns.
void spaRoom(cairo_t* cr) {
  roomBackdrop(cr);
  backWall(cr);
  wallPanels(cr);
  archedWindow(cr);
  curtains(cr);
  towelShelf(cr);
  tallPlant(cr);
  tiledFloor(cr);
  rug(cr);
  flowerBasket(cr);
}

// The pedicure chair: backrest, seat, front panel, footrest and pedestal.
void spaChair(cairo_t* cr) {
  cairo_save(cr);
  // The parts below are painted from back to front, and several rely on the next one to hide an
  // edge: the cushion, from y 540 to 604, covers the top of the quilted panel, which ends at 560.
  // Reordering them would bring such edges into view.
  unsqueeze(cr);
  // Pedestal.
  ellipsePath(cr, 372, 186, 95, 22);
  fillSoft(cr, pal::white, pal::lilac.lighter(0.2), 164, 208);
  roundedRectPath(cr, 350, 190, 44, 140, 14);
  fillSoft(cr, pal::white, pal::lilac.lighter(0.3), 190, 330);
  shineStreak(cr, 362, 260, 4, 50, 0.6);
  // Backrest behind her shoulders.
  roundedRectPath(cr, 240, 540, 280, 170, 60);
  fillSoft(cr, pal::lilac.lighter(0.25), pal::lilac, 540, 710);
  roundedRectPath(cr, 258, 558, 244, 134, 48);
  setColor(cr, pal::white, 0.25);
  cairo_fill(cr);
  // Front panel of the seat, with tufted quilting.
  roundedRectPath(cr, 214, 360, 332, 200, 36);
  fillSoft(cr, pal::lilac.lighter(0.35), pal::lilac.darker(0.05), 360, 560);
  for (int i = 1; i < 6; ++i) {
    // Splitting the width of 332 into six gives five seams 55.3 apart, the first at x 269.3. The
    // button loop below repeats this formula, so both have to change together or the buttons leave
    // the seams.
    double x = 214 + i * 332 / 6.0;
    cairo_move_to(cr, x, 376);
    cairo_line_to(cr, x, 544);
  }
  setColor(cr, pal::purple, 0.25);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int i = 1; i < 6; ++i)
    for (int k = 0; k < 3; ++k) {
      ellipsePath(cr, 214 + i * 332 / 6.0, 410 + k * 55, 4, 4);
      setColor(cr, pal::purple, 0.35);
      cairo_fill(cr);
    }
  // Seat cushion.
  roundedRectPath(cr, 196, 540, 368, 64, 30);
  fillSoft(cr, pal::lilac.lighter(0.5), pal::lilac.lighter(0.1), 540, 604);
  // Armrests.
  for (double s : {-1.0, 1.0}) {
    roundedRectPath(cr, 372 + s * 175 - 30, 540, 60, 110, 28);
    fillSoft(cr, pal::lilac.lighter(0.4), pal::lilac, 540, 650);
  }
  // Footrest where the feet rest, with a folded towel on it.
  roundedRectPath(cr, 236, 306, 290, 44, 22);
  fillSoft(cr, pal::lilac.lighter(0.35), pal::lilac.darker(0.05), 306, 350);
  roundedRectPath(cr, 262, 334, 238, 22, 10);
  fillSoft(cr, pal::white, pal::mint.lighter(0.3), 334, 356);
  for (double x : {290.0, 472.0}) {
    cairo_move_to(cr, x, 338);
    cairo_line_to(cr, x, 352);
  }
  setColor(cr, pal::mint);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The shelf the tool bar stands on.
void toolShelf(cairo_t* cr, double cx, double cy) {
  cairo_save(cr);
  lookAt(cr, cx, cy);
  const double w = 760, h = 104;
  roundedRectPath(cr, -w / 2, -h / 2 + 6, w, h - 6, 30);
  fillSoft(cr, pal::cream, pal::peach, -h / 2 + 6, h / 2);
  roundedRectPath(cr, -w / 2 + 14, -h / 2 + 16, w - 28, h - 34, 22);
  setColor(cr, pal::white, 0.45);
  cairo_fill(cr);
  for (int i = 0; i < 12; ++i) {  // a row of little hearts along the front edge
    // Twelve hearts at steps of 62.7 run from x -340 to about 350 and so nearly fill the 760 wide
    // shelf; a change of w needs a new step.
    heartPath(cr, -w / 2 + 40 + i * 62.7, -h / 2 + 18, 5);
    setColor(cr, pal::pink, 0.6);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// The tools, drawn around (0, 0) in look units.

void soapBar(cairo_t* cr, double s) {
  cairo_save(cr);
  cairo_scale(cr, s, s);
  roundedRectPath(cr, -42, -26, 84, 52, 22);
  fillSoft(cr, pal::pink.lighter(0.35), pal::rose, -26, 26);
  roundedRectPath(cr, -30, -14, 60, 30, 14);
  setColor(cr, pal::white, 0.35);
  cairo_fill(cr);
  heartPath(cr, 0, 2, 9);
  setColor(cr, pal::white, 0.85);
  cairo_fill(cr);
  for (auto [x, y, r] : {std::tuple{-30.0, 30.0, 10.0},
                         {-12.0, 38.0, 8.0},
                         {8.0, 32.0, 11.0},
                         {30.0, 28.0, 7.0},
                         {38.0, 40.0, 5.0}}) {
    ellipsePath(cr, x, y, r, r);
    fillRadial(cr, pal::white, pal::sky.lighter(0.4), x - r * 0.3, y + r * 0.3, r * 1.3, 2.5);
    shineStreak(cr, x - r * 0.35, y + r * 0.35, r * 0.25, r * 0.18);
  }
  cairo_restore(cr);
}

// A hand shower: round head at (hx, hy) facing down-left, handle down to (ex, ey).
void showerHead(cairo_t* cr, double hx, double hy, double ex, double ey, double r, Rgb c,
                bool flower) {
  double a = std::atan2(ey - hy, ex - hx);
  // The angle a points from the head to the end of the handle. The handle begins 0.6 r out from
  // the head's centre, close enough for the head, painted next, to cover the joint at any size.
  // Its thickness also follows r.
  rodPath(cr, hx + std::cos(a) * r * 0.6, hy + std::sin(a) * r * 0.6, ex, ey, r * 0.42);
  fillSoft(cr, c.lighter(0.45), c, std::min(hy, ey), std::max(hy, ey));
  cairo_save(cr);
  cairo_translate(cr, hx, hy);
  cairo_rotate(cr, a + kPi / 2);  // face pointing away from the handle
  // Back of the head.
  ellipsePath(cr, 0, 6, r, r * 0.75);
  fillSoft(cr, c.lighter(0.3), c.darker(0.1), -r, r);
  // The face with its holes.
  if (flower) {
    // The six petals have to form a single path, so whatever was there is cleared first. The
    // stroke is twice the normal outline and the fill then covers its inner half together with the
    // lines between the petals, which leaves one outline of normal width round the whole flower.
    cairo_new_path(cr);
    for (int k = 0; k < 6; ++k) {
      double ang = k * kPi / 3;
      ellipsePath(cr, 0.55 * r * std::cos(ang), -2 + 0.4 * r * std::sin(ang), r * 0.42, r * 0.32);
    }
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 2 * kOutline);
    cairo_stroke_preserve(cr);
    setColor(cr, c.lighter(0.6));
    cairo_fill(cr);
  } else {
    ellipsePath(cr, 0, -2, r * 0.86, r * 0.52);
    fillSoft(cr, pal::white, c.lighter(0.5), -r, r);
  }
  for (int i = -2; i <= 2; ++i)
    for (int j = -1; j <= 1; ++j) {
      // Skipping the four corners of the 5 x 3 grid leaves 11 holes in a rounded group that fits
      // the oval face.
      if (std::abs(i) == 2 && j != 0) continue;
      ellipsePath(cr, i * r * 0.26, -2 + j * r * 0.2, 2.2, 1.8);
      setColor(cr, c.darker(0.3));
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

void towel(cairo_t* cr, double s, Rgb c) {
  cairo_save(cr);
  cairo_scale(cr, s, s);
  // A folded towel: two layers and a fold at the top.
  roundedRectPath(cr, -50, -34, 100, 58, 14);
  fillSoft(cr, c.lighter(0.3), c, -34, 24);
  roundedRectPath(cr, -50, -4, 100, 40, 18);
  fillSoft(cr, c.lighter(0.45), c.lighter(0.1), -4, 36);
  for (double y : {-22.0, -14.0}) strokeLine(cr, -42, y, 42, y, pal::white, 4);
  for (int i = 0; i < 8; ++i)
    strokeLine(cr, -44 + i * 12.5, -34, -44 + i * 12.5, -38, c.darker(0.1), 3);
  cairo_restore(cr);
}

// Tweezers with the tip at (tx, ty) and the hinge end at (bx, by); `closed` brings the arms
// together.
void tweezers(cairo_t* cr, double tx, double ty, double bx, double by, bool closed) {
  // The drawing is turned so that +x runs from the hinge to the tip, and len scales the curves of
  // the arms along it, so any two points give a matching pair of tweezers.
  double a = std::atan2(ty - by, tx - bx), len = std::hypot(tx - bx, ty - by);
  cairo_save(cr);
  cairo_translate(cr, bx, by);
  cairo_rotate(cr, a);
  // Half the gap between the arms, more or less: at the tip they stand 6.6 off the middle line
  // when open and 0.9 when closed. Both arms mirror about that line, so the point (tx, ty) stays
  // put when the open picture is swapped for the closed one.
  const double open = closed ? 1.5 : 11;
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, 0, s * 6);
    cairo_curve_to(cr, len * 0.4, s * 9, len * 0.7, s * (open + 5), len * 0.97, s * (open + 1));
    cairo_line_to(cr, len, s * open * 0.6);
    cairo_curve_to(cr, len * 0.7, s * (open - 1), len * 0.4, s * 2, 0, s * 1);
    cairo_close_path(cr);
    fillSoft(cr, pal::white, pal::lilac, -12, 12, 3);
  }
  roundedRectPath(cr, -8, -8, 22, 16, 7);
  fillSoft(cr, pal::pink.lighter(0.2), pal::rose, -8, 8, 3);
  for (double s : {-1.0, 1.0}) {
    roundedRectPath(cr, len * 0.35, s * 7.5 - 3, len * 0.22, 6, 3);
    setColor(cr, pal::pink);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Wooden spatula with honey-coloured wax on its broad end (at -x).
void spatula(cairo_t* cr, double len, bool wax) {
  // The broad end is built from fixed distances to -len / 2, so a different len just changes the
  // handle. The grain line starts 70 from one end and stops 14 before the other, which needs a len
  // above 84; the icon's 88 leaves 4 units of it.
  cairo_move_to(cr, -len / 2, 0);
  cairo_curve_to(cr, -len / 2, 18, -len / 2 + 40, 16, -len / 2 + 60, 8);
  cairo_line_to(cr, len / 2 - 6, 6);
  cairo_arc_negative(cr, len / 2 - 6, 0, 6, kPi / 2, -kPi / 2);  // a round handle end
  cairo_line_to(cr, -len / 2 + 60, -8);
  cairo_curve_to(cr, -len / 2 + 40, -16, -len / 2, -18, -len / 2, 0);
  cairo_close_path(cr);
  fillSoft(cr, hex(0xf3d2a2), hex(0xd9a66e), -18, 18);
  strokeLine(cr, -len / 2 + 70, 0, len / 2 - 14, 0, hex(0xc9925a), 2);
  if (wax) {
    cairo_move_to(cr, -len / 2 - 2, 2);
    cairo_curve_to(cr, -len / 2 - 2, 20, -len / 2 + 36, 20, -len / 2 + 44, 10);
    cairo_curve_to(cr, -len / 2 + 40, 0, -len / 2 + 46, -8, -len / 2 + 36, -14);
    cairo_curve_to(cr, -len / 2 + 20, -24, -len / 2 + 10, -10, -len / 2 + 4, -22);
    cairo_curve_to(cr, -len / 2 - 4, -12, -len / 2 - 2, -6, -len / 2 - 2, 2);
    cairo_close_path(cr);
    fillSoft(cr, hex(0xffd57a), hex(0xf2a94a), -24, 20, 3);
    shineStreak(cr, -len / 2 + 14, 8, 8, 3, 0.7);
  }
}

void waxPot(cairo_t* cr) {
  ellipsePath(cr, 0, -30, 40, 10);
  setColor(cr, pal::outline, 0.15);
  cairo_fill(cr);
  cairo_move_to(cr, -38, 10);
  cairo_line_to(cr, -32, -30);
  cairo_curve_to(cr, -20, -40, 20, -40, 32, -30);
  cairo_line_to(cr, 38, 10);
  cairo_close_path(cr);
  fillSoft(cr, pal::sky.lighter(0.4), pal::blue, -38, 10);
  ellipsePath(cr, 0, 10, 38, 11);
  fillSoft(cr, hex(0xffd57a), hex(0xf2a94a), -1, 21);
  heartPath(cr, 0, -12, 8);
  setColor(cr, pal::white, 0.8);
  cairo_fill(cr);
}

// A cloth strip (for the bar: a small stack of them).
void stripStack(cairo_t* cr) {
  // Counting down paints the i = 0 strip last and so on top. Each strip is moved and turned inside
  // its own save and restore, otherwise the shifts and turns would add up from one strip to the
  // next.
  for (int i = 2; i >= 0; --i) {
    cairo_save(cr);
    cairo_translate(cr, -8 + i * 8, -4 + i * 4);
    cairo_rotate(cr, -0.35 + i * 0.18);
    roundedRectPath(cr, -18, -40, 36, 80, 7);
    fillSoft(cr, pal::white, pal::cream.mix(pal::lilac, 0.15), -40, 40, 3);
    roundedRectPath(cr, -13, -40, 26, 14, 5);
    fillSoft(cr, pal::rose.lighter(0.25), pal::rose, -40, -26, 3);
    cairo_restore(cr);
  }
}

// A squeeze tube lying from its crimped end to its nozzle at (nx, ny), relative to (0, 0).
void tube(cairo_t* cr, double nx, double ny, double len, double w, Rgb body, Rgb cap) {
  // The tube is drawn lying along +x and then turned, with d the distance from the origin to the
  // nozzle. For the drag image, nozzle (-92, 51) gives d = 105.2: with len 150 the crimped end is
  // at -44.8 and the body stops at 81.2, leaving 24 for cap and nozzle. Here len counts back from
  // the nozzle, so changing it moves the crimped end.
  double a = std::atan2(ny, nx), d = std::hypot(nx, ny);
  cairo_save(cr);
  cairo_rotate(cr, a);
  // Along +x the nozzle end at d; the body from d - len to d - 22.
  double x0 = d - len, x1 = d - 24;
  cairo_move_to(cr, x0, -w / 2 - 3);
  cairo_line_to(cr, x0, w / 2 + 3);
  cairo_curve_to(cr, x0 + 30, w / 2, x1 - 20, w / 2 + 2, x1, w / 2 - 3);
  cairo_line_to(cr, x1, -w / 2 + 3);
  cairo_curve_to(cr, x1 - 20, -w / 2 - 2, x0 + 30, -w / 2, x0, -w / 2 - 3);
  cairo_close_path(cr);
  fillSoft(cr, body.lighter(0.5), body, -w / 2, w / 2);
  roundedRectPath(cr, x0 - 6, -w / 2 - 5, 12, w + 10, 4);
  fillSoft(cr, body.lighter(0.2), body.darker(0.1), -w / 2, w / 2, 3);
  // Label with a heart.
  roundedRectPath(cr, x0 + 22, -w / 2 + 7, (x1 - x0) * 0.5, w - 14, 6);
  setColor(cr, pal::white, 0.8);
  cairo_fill(cr);
  heartPath(cr, x0 + 22 + (x1 - x0) * 0.25, 0, w * 0.16);
  setColor(cr, cap);
  cairo_fill(cr);
  // Cap and nozzle.
  roundedRectPath(cr, x1 - 2, -w * 0.32, 16, w * 0.64, 4);
  fillSoft(cr, cap.lighter(0.3), cap, -w / 2, w / 2, 3);
  cairo_move_to(cr, x1 + 14, -w * 0.18);
  cairo_line_to(cr, d, -4);
  cairo_line_to(cr, d, 4);
  cairo_line_to(cr, x1 + 14, w * 0.18);
  cairo_close_path(cr);
  fillSoft(cr, cap.lighter(0.4), cap, -w / 2, w / 2, 3);
  shineStreak(cr, x0 + 30, w * 0.22, (x1 - x0) * 0.3, 3, 0.55);
  cairo_restore(cr);
}

// A round pump bottle of rose cream with a spout to (nx, ny).
void roseBottle(cairo_t* cr, double nx, double ny, double s) {
  cairo_save(cr);
  cairo_scale(cr, s, s);
  // Spout from the pump head towards the nozzle point.
  cairo_move_to(cr, 4, 52);
  // The context is already scaled by s, so the target is divided by s to land on (nx, ny) after
  // scaling: at 0.82, -40 is written as -48.8 and comes out as -40 again. The spout is painted
  // before the pump head, which covers its lower end.
  cairo_curve_to(cr, -10, 60, nx / s + 6, ny / s + 20, nx / s, ny / s);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 11);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, pal::white);
  // The same path is stroked twice, 11 wide in the outline colour and then 5 wide in white, which
  // leaves a rim of 3 on each side. The first stroke has to preserve the path for this to work.
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  roundedRectPath(cr, -10, 36, 20, 22, 5);
  fillSoft(cr, pal::white, pal::lilac.lighter(0.3), 36, 58, 3);
  roundedRectPath(cr, -18, 26, 36, 14, 5);
  fillSoft(cr, pal::rose.lighter(0.3), pal::rose, 26, 40, 3);
  // Round body.
  cairo_move_to(cr, -22, 28);
  cairo_curve_to(cr, -54, 10, -50, -44, -30, -50);
  cairo_line_to(cr, 30, -50);
  cairo_curve_to(cr, 50, -44, 54, 10, 22, 28);
  cairo_close_path(cr);
  fillSoft(cr, pal::coral.lighter(0.3), pal::rose.darker(0.1), -50, 28);
  ellipsePath(cr, 0, -12, 22, 20);
  setColor(cr, pal::white, 0.85);
  cairo_fill(cr);
  heartPath(cr, 0, -12, 11);
  setColor(cr, pal::rose);
  cairo_fill(cr);
  shineStreak(cr, -28, -8, 5, 16, 0.55);
  cairo_restore(cr);
}

// Green mask bowl with the clay in it.
void maskBowl(cairo_t* cr) {
  ellipsePath(cr, 0, -30, 46, 10);
  setColor(cr, pal::outline, 0.15);
  cairo_fill(cr);
  cairo_move_to(cr, -48, 8);
  cairo_curve_to(cr, -46, -30, 46, -30, 48, 8);
  cairo_close_path(cr);
  fillSoft(cr, pal::white, pal::lilac.lighter(0.2), -28, 8);
  ellipsePath(cr, 0, 8, 48, 12);
  fillSoft(cr, pal::green.lighter(0.2), pal::green.darker(0.1), -4, 20);
  ellipsePath(cr, -12, 10, 12, 4);
  setColor(cr, pal::mint.lighter(0.3), 0.8);
  cairo_fill(cr);
  for (double x : {-26.0, 0.0, 26.0}) {
    heartPath(cr, x, -12, 5);
    setColor(cr, pal::pink);
    cairo_fill(cr);
  }
}

// A flat mask brush, bristles (green with mask) at -x, handle towards +x.
void maskBrush(cairo_t* cr, double len) {
  // Each part hides the end of the one before: the ferrule, 34 to 56 from the tip, covers the
  // start of the handle, the bristles lie over the ferrule's edge, and the clay coats the outer 22
  // units of the bristles. All of it is measured from -len / 2, so a longer brush just gets a
  // longer handle.
  rodPath(cr, -len / 2 + 50, 0, len / 2, 0, 14);
  fillSoft(cr, pal::pink.lighter(0.3), pal::rose, -7, 7);
  roundedRectPath(cr, -len / 2 + 34, -10, 22, 20, 4);
  fillSoft(cr, pal::white, pal::lilac, -10, 10, 3);
  cairo_move_to(cr, -len / 2 + 36, -9);
  cairo_curve_to(cr, -len / 2 + 10, -14, -len / 2, -6, -len / 2, 0);
  cairo_curve_to(cr, -len / 2, 6, -len / 2 + 10, 14, -len / 2 + 36, 9);
  cairo_close_path(cr);
  fillSoft(cr, hex(0xf6e3c4), hex(0xe2c08e), -14, 14, 3);
  cairo_move_to(cr, -len / 2 + 22, -11);
  cairo_curve_to(cr, -len / 2 + 6, -12, -len / 2 - 1, -6, -len / 2 - 1, 0);
  cairo_curve_to(cr, -len / 2 - 1, 6, -len / 2 + 6, 12, -len / 2 + 22, 11);
  cairo_close_path(cr);
  fillSoft(cr, pal::green.lighter(0.25), pal::green.darker(0.1), -12, 12, 3);
  shineStreak(cr, len / 2 - 40, 3, 20, 2, 0.55);
}

// ---------------------------------------------------------------------------------------------
// Hints.

// A pointing hand with the tip of its index finger at (0, 0), reaching to the left.
void pointingHand(cairo_t* cr) {
  // Cuff.
  roundedRectPath(cr, 104, -28, 30, 56, 10);
  // The parts are layered from the wrist outwards: the fist covers the cuff's edge, the curled
  // fingers lie on the fist, and the index finger and thumb come last so that the pointing finger
  // is not hidden.
  fillSoft(cr, pal::sky.lighter(0.3), pal::blue, -28, 28);
  // Fist.
  cairo_move_to(cr, 46, 18);
  cairo_curve_to(cr, 60, 34, 96, 34, 108, 20);
  cairo_curve_to(cr, 114, 0, 112, -22, 100, -30);
  cairo_curve_to(cr, 84, -40, 54, -36, 44, -22);
  cairo_close_path(cr);
  fillSoft(cr, pal::white, pal::skin, -36, 32);
  // Curled fingers.
  for (int i = 0; i < 3; ++i) {
    double y = -4 - i * 10;
    roundedRectPath(cr, 36 + i * 3, y - 6, 34, 13, 6.5);
    fillSoft(cr, pal::white, pal::skin, y - 6, y + 7, 3);
  }
  // Index finger.
  roundedRectPath(cr, 2, 2, 66, 18, 9);
  fillSoft(cr, pal::white, pal::skin, 2, 20);
  ellipsePath(cr, 10, 11, 4, 5);
  setColor(cr, pal::pink, 0.7);
  cairo_fill(cr);
  // Thumb on top.
  cairo_move_to(cr, 62, 20);
  cairo_curve_to(cr, 64, 38, 84, 44, 96, 30);
  cairo_curve_to(cr, 90, 24, 80, 20, 70, 16);
  cairo_close_path(cr);
  fillSoft(cr, pal::white, pal::skin, 16, 42, 3);
}

void hintArrow(cairo_t* cr) {
  // Tip at (0, 0), pointing right.
  cairo_move_to(cr, 0, 0);
  // The points above the shaft and those below it are mirror images, so a change to one half needs
  // the same change in the other with the sign of y turned. The tip stays at the origin, the point
  // that registerHint() lines up with the frame's edge.
  cairo_line_to(cr, -50, 36);
  cairo_curve_to(cr, -56, 40, -60, 36, -58, 30);
  cairo_line_to(cr, -56, 15);
  cairo_line_to(cr, -110, 15);
  cairo_curve_to(cr, -118, 15, -118, -15, -110, -15);
  cairo_line_to(cr, -56, -15);
  cairo_line_to(cr, -58, -30);
  cairo_curve_to(cr, -60, -36, -56, -40, -50, -36);
  cairo_close_path(cr);
  fillSoft(cr, pal::lemon.lighter(0.3), hex(0xffb35a), -40, 40, 5);
  cairo_move_to(cr, -104, 6);
  cairo_line_to(cr, -54, 6);
  cairo_line_to(cr, -52, 22);
  setColor(cr, pal::white, 0.7);
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// ---------------------------------------------------------------------------------------------
// Registration helpers.

using Draw = std::function<void(cairo_t*)>;

// The draw function is stored in the catalogue and outlives the call that registers it. Whatever
// it captures must still exist then, which is why the lambdas in the register functions capture
// copies and not references to locals.
void add(Catalogue& cat, const std::string& name, int w, int h, double cx, double cy,
         const std::string& screens, const std::string& note, Draw draw) {
  cat.art.push_back(Art{name, Store::Atlas, w, h, cx, cy, screens, note, std::move(draw)});
}

// A layer frame cut around its drawing: centred on the layer's place, as big as the ink the
// drawing leaves (plus a margin for the outline's soft edge) in every direction from there.
void addCut(Catalogue& cat, const std::string& name, double cx, double cy, const std::string& note,
            Draw draw, const std::string& screens = kScreen) {
  // With no extents given, the recording surface is unbounded, so a drawing is measured in full
  // wherever it lies. Its matrix starts as identity, which means the extents come back in layer
  // units. The draw function runs here just to be measured and runs again for the real picture, so
  // it must give the same result each time.
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(rec);
  draw(cr);
  cairo_destroy(cr);
  double x, y, w, h;
  cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
  cairo_surface_destroy(rec);
  const double margin = 3;
  // The frame has to be centred on (cx, cy), so the farther side sets the half width for both. Ink
  // from x 300 to 360 round cx = 320 gives max(20, 40) + 3 = 43 and a frame 86 wide, with empty
  // room on the left. Ink far from its place therefore makes a large frame.
  double halfW = std::max(cx - x, x + w - cx) + margin;
  double halfH = std::max(cy - y, y + h - cy) + margin;
  // Rounding the half size up and then doubling it gives an even width and height, so the centre
  // falls between pixels on both axes and no ink is cut off.
  int fw = 2 * static_cast<int>(std::ceil(halfW)), fh = 2 * static_cast<int>(std::ceil(halfH));
  add(cat, name, fw, fh, cx, cy, screens, note, std::move(draw));
}

// An icon or tool of the given frame size drawn around its own centre in look units.
Draw iconAt(double cx, double cy, std::function<void(cairo_t*)> body) {
  // The captures are copies because the returned function is used after this call has ended. The
  // save and restore also let a body change the matrix freely, as the bottle icon and the two hint
  // pictures do without saving themselves.
  return [cx, cy, body](cairo_t* cr) {
    cairo_save(cr);
    lookAt(cr, cx, cy);
    body(cr);
    cairo_restore(cr);
  };
}

// Drop shadow under a tool standing on the shelf.
void shelfShadow(cairo_t* cr, double w) {
  // Placed 40 look units below the icon's centre. The bar icons call this before they draw the
  // tool, so that the tool covers the shadow where they meet.
  softBlob(cr, 0, -40, w, 9, pal::outline, 0.22);
}

}  // namespace

namespace {

// --- Scenery (sheet 3) ---
void registerScenery(Catalogue& cat) {
  cat.art.push_back(fullScreen(
      lay::kBackground.frame, kScreen,
      "The spa room: a warm wall with an arched window, curtains, shelves with towels and "
      "candles, a lamp, a plant and a tiled floor going back to the wall. Full design size; the "
      "screen stretches it 1.25 inside the 0.85 layer, so it is drawn 1/1.0625 tall and fills "
      "the frame edge to edge.",
      spaRoom));
  addCut(cat, lay::kBed.frame, lay::kBed.at.x, lay::kBed.at.y,
         "The lilac pedicure chair the girl sits on (backrest, seat, quilted front, footrest "
         "with a towel under her feet, pedestal), drawn in the screen's own space and cut "
         "around its place; not hit-tested.",
         spaChair);
  // The layout offset is taken off here and, in registerToolBar(), off the icons' y as well, so
  // shelf and icons keep their distance. The shelf is painted 8 above this point while the frame
  // stays centred on it, which addCut() makes up for with a taller frame.
  const lay::Pos shelf{lay::kToolPanel.at.x, lay::kToolPanel.at.y - lay::kLayoutOffset};
  addCut(cat, lay::kToolPanel.frame, shelf.x, shelf.y,
         "The cream shelf under the tool bar, the full width of the screen; not hit-tested.",
         [shelf](cairo_t* cr) { toolShelf(cr, shelf.x, shelf.y + 8); });
}

namespace {

namespace {

// Marks and spots on the legs.
void registerLegMarks(Catalogue& cat, const std::string& girlNote) {
  addCut(
      cat, lay::kLegMarks[0].frame, lay::kLegMarks[0].at.x, lay::kLegMarks[0].at.y,
      "Mud smudges and a little scrape on the left leg, washed off with the green mask." + girlNote,
      [](cairo_t* cr) { legMarks(cr, kLeftLeg); });
  addCut(cat, lay::kLegMarks[1].frame, lay::kLegMarks[1].at.x, lay::kLegMarks[1].at.y,
         "Mud smudges and a little scrape on the right leg, washed off with the green mask." +
             girlNote,
         [](cairo_t* cr) { legMarks(cr, kRightLeg); });
  // The tuft is drawn round the frame's centre, so this single picture fits each of the spots;
  // place 1 is just where it is registered.
  add(cat, lay::kPluckSpotFrame, 64, 64, lay::kPluck[1].x, lay::kPluck[1].y, kScreen,
      "A dark hair tuft on a pink bump, the plucker's target (six of them). 64 x 64: the "
      "plucker's tip box (30 x 30) hits it anywhere within 47 points, an easy aim for a child; "
      "spots 1 and 4 also take the soap, whose 84 x 84 target then hits anywhere within 74 "
      "points, which covers the upper shin where the soap arrow points.",
      iconAt(lay::kPluck[1].x, lay::kPluck[1].y, [](cairo_t* cr) { pluckSpot(cr, 0, 0); }));
  add(cat, lay::kSoapBubbleFrame, 110, 240, lay::kSoapBubble[0].x, lay::kSoapBubble[0].y, kScreen,
      "A column of soap foam over a shin, used on both legs (right one 15 higher). 110 x 240: "
      "grown to 1.1 it covers the whole shin (121 x 264), so the shower's nozzle box meets the "
      "left foam wherever the head passes over the leg, for the five seconds of rinsing the "
      "phase needs.",
      iconAt(lay::kSoapBubble[0].x, lay::kSoapBubble[0].y,
             [](cairo_t* cr) { soapFoam(cr, 0, 0); }));
}

// Wax on the legs and the pink skin where a strip was pulled.
void registerWax(Catalogue& cat, const std::string& girlNote) {
  for (int n = 1; n <= 8; ++n) {
    // The four layers of a leg share one centre although their ink differs, and addCut() builds
    // each frame round that centre. Swapping one layer for the next therefore leaves the remaining
    // wax exactly where it was.
    const lay::Pos at = lay::kWaxMasks[n <= 4 ? 0 : 1].at;
    addCut(cat, "Wax_mask" + std::to_string(n) + ".png", at.x, at.y,
           "Honey wax on the " + std::string(n <= 4 ? "left" : "right") +
               " shin under the strip places still to be pulled (" +
               (n == 1 || n == 5 ? std::string("all four") : "from strip " + std::to_string(n)) +
               "). Cut to the wax; the spatula's box hits it anywhere on the shin." + girlNote,
           [n](cairo_t* cr) { waxLayer(cr, n); });
  }
  for (int n = 1; n <= 8; ++n) {
    addCut(cat, "Red_part" + std::to_string(n) + ".png", lay::kRedPart[n].x, lay::kRedPart[n].y,
           "Warm pink skin left where strip " + std::to_string(n) +
               " was pulled, drawn at that strip's place." + girlNote,
           [n](cairo_t* cr) { redPart(cr, n); });
  }
}

// The wax strips, laid and pulled.
void registerWaxStrips(Catalogue& cat) {
  const std::string stripNote =
      " 92 x 140: the cloth (40 x 92) lies 20 right of and 4 above the centre, so each strip's "
      "spot falls on it and two strips of a leg sit side by side on the shin; the box, "
      "transparent margin included, is what the pull test uses, and a stroke down it gives far "
      "more than the 11 moves of a pull.";
  // The laid strip and the three pull frames are all drawn round this one point. With a shared
  // centre the cloth does not jump when the frames are swapped during a pull, even though their
  // heights differ.
  const lay::Pos strip1 = lay::kWaxStrip[1];
  add(cat, lay::kWaxStripFrame, 92, 140, strip1.x, strip1.y, kScreen,
      "A white wax strip with a rose pull tab: the strip that follows the finger and the strips "
      "laid on the legs. Laying needs its box to touch the next spot, which happens with the "
      "strip anywhere within 46 x 70 of it." +
          stripNote,
      [strip1](cairo_t* cr) { waxStrip(cr, strip1.x, strip1.y, 0); });
  for (int k = 1; k <= 3; ++k) {
    add(cat, lay::kStripPullFrames[k - 1], 92, 260, strip1.x, strip1.y, kScreen,
        std::string(k == 1   ? "The strip's lower third peeling down, sticky side up with hairs."
                    : k == 2 ? "The strip two thirds off, hanging below what is still stuck."
                             : "The strip off the leg, dangling with the hairs it took.") +
            " Same cloth place as the laid strip; taller so the hanging part fits below it.",
        [k, strip1](cairo_t* cr) { waxStrip(cr, strip1.x, strip1.y, k); });
  }
}

// The cream dabs.
void registerCreamDabs(Catalogue& cat) {
  add(cat, lay::kCreamDotFrame, 100, 240, lay::kDotLeft.x, lay::kDotLeft.y, kScreen,
      "A soft white dab of cream (a low glossy mound), at the middle of a 100 x 240 frame that "
      "covers the "
      "whole shin: rubbing counts every move inside the box, so 30 moves come from about one "
      "second of back-and-forth rubbing anywhere on the leg.",
      iconAt(lay::kDotLeft.x, lay::kDotLeft.y,
             [](cairo_t* cr) { dollop(cr, 0, 0, pal::cream.mix(pal::peach, 0.5)); }));
  add(cat, lay::kRedCreamDotFrame, 100, 240, lay::kDotLeft.x, lay::kDotLeft.y, kScreen,
      "A soft rose dab of cream, framed like the white one (100 x 240, the whole shin) so that its "
      "20 "
      "rubbing moves come from any stroke over the leg.",
      iconAt(lay::kDotLeft.x, lay::kDotLeft.y, [](cairo_t* cr) { dollop(cr, 0, 0, pal::rose); }));
}

// The coats over whole legs.
void registerLegCoats(Catalogue& cat, const std::string& girlNote) {
  // One row for each coat picture. The part gives the frame name and place, leg and coat are what
  // legCoat() draws, and what is the start of the note, which the loop completes with the side.
  struct CoatFrame {
    const lay::Part& part;
    const Leg* leg;
    Coat coat;
    const char* what;
  };
  const CoatFrame coats[] = {
      {lay::kCreams[0], &kLeftLeg, Coat::Cream, "Rubbed-in white cream"},
      {lay::kCreams[1], &kRightLeg, Coat::Cream, "Rubbed-in white cream"},
      {lay::kGreenMasks[0], &kLeftLeg, Coat::Green, "Green clay mask with cucumber slices"},
      {lay::kGreenMasks[1], &kRightLeg, Coat::Green, "Green clay mask with cucumber slices"},
      {lay::kRedCreams[0], &kLeftLeg, Coat::Red, "Rose cream with little hearts"},
      {lay::kRedCreams[1], &kRightLeg, Coat::Red, "Rose cream with little hearts"},
  };
  for (const CoatFrame& c : coats) {
    std::string note = std::string(c.what) + " over the whole " +
                       (c.leg == &kLeftLeg ? "left" : "right") + " shin.";
    if (c.coat == Coat::Green)
      note +=
          " Its box (the shin) is what the rinse shower's nozzle box must meet; any stroke "
          "of the shower head over the legs counts, 205 moves are a few seconds of rinsing.";
    // Copies for the lambda to capture. The loop variable refers to an entry of the local coats
    // array, which is gone by the time the stored function draws the final picture. The leg
    // pointer itself points to one of the shared leg constants.
    const Leg* leg = c.leg;
    Coat coat = c.coat;
    addCut(cat, c.part.frame, c.part.at.x, c.part.at.y, note + girlNote,
           [leg, coat](cairo_t* cr) { legCoat(cr, *leg, coat); });
  }
}

}  // namespace

// --- On the legs (sheet 3) ---
void registerOnTheLegs(Catalogue& cat, const std::string& girlNote) {
  registerLegMarks(cat, girlNote);
  registerWax(cat, girlNote);
  registerWaxStrips(cat);
  registerCreamDabs(cat);
  registerLegCoats(cat, girlNote);
}

}  // namespace

// --- The girl (sheet 3), each layer cut at its place so the stack lines up ---
void registerGirl(Catalogue& cat) {
  const std::string girlNote =
      " Drawn once with the whole girl in the screen's space and cut around this layer's place "
      "(the sprite's centre), so it lines up with the other layers.";
  addCut(cat, lay::kWhites.frame, lay::kWhites.at.x, lay::kWhites.at.y,
         "Whites of both eyes, under the face's eye openings." + girlNote,
         [](cairo_t* cr) { girlLayer(cr, Girl::Whites); });
  addCut(cat, lay::kEyeballs.frame, lay::kEyeballs.at.x, lay::kEyeballs.at.y,
         "Blue irises with pupils and shines, seen through the eye openings." + girlNote,
         [](cairo_t* cr) { girlLayer(cr, Girl::Eyeballs); });
  addCut(cat, lay::kCharacter.frame, lay::kCharacter.at.x, lay::kCharacter.at.y,
         "The girl in her spa robe: back hair, face with open eye holes, arms, robe over her "
         "lap and the two bare lower legs with feet, the work area of every tool." +
             girlNote,
         [](cairo_t* cr) { girlLayer(cr, Girl::Body); });
  addCut(cat, lay::kEyelashes.frame, lay::kEyelashes.at.x, lay::kEyelashes.at.y,
         "Lid lines and lashes round both eye openings." + girlNote,
         [](cairo_t* cr) { girlLayer(cr, Girl::Lashes); });
  addCut(cat, lay::kEyeBlink.frame, lay::kEyeBlink.at.x, lay::kEyeBlink.at.y,
         "Closed lids with smiling lash lines over both eyes, shown during each blink." + girlNote,
         [](cairo_t* cr) { girlLayer(cr, Girl::Blink); });
  addCut(cat, lay::kLips.frame, lay::kLips.at.x, lay::kLips.at.y, "A small rosy smile." + girlNote,
         [](cairo_t* cr) { girlLayer(cr, Girl::Lips); });
  addCut(cat, lay::kHair.frame, lay::kHair.at.x, lay::kHair.at.y,
         "Front hair: bangs, side locks and a pink spa headband with a bow." + girlNote,
         [](cairo_t* cr) { girlLayer(cr, Girl::Hair); });

  registerOnTheLegs(cat, girlNote);
}

// --- Hidden targets (sheet 4) ---
void registerHiddenTargets(Catalogue& cat) {
  add(cat, "CloseNormal.png", 120, 120, 384, 512, kScreen,
      "Hidden target, never seen (off-screen, behind the background or under the leg): a round "
      "button so the pixels are not empty. 120 x 120 sets its uses: the soap's target at 0.7 "
      "(84 x 84), the towel's at 0.5 (60 x 60, wipes each drop within about 40 points of the "
      "towel's centre), the plucker tip at 0.25 (30 x 30) and wax spot 1 at 0.25 (30 x 30, "
      "under the left shin, where the green mask brush must reach).",
      iconAt(384, 512, [](cairo_t* cr) {
        // A radius of 48 fills the frame without touching its edge, which is 51 look units above
        // and below the centre (120 x 0.85 / 2).
        ellipsePath(cr, 0, 0, 48, 48);
        fillRadial(cr, pal::coral.lighter(0.3), pal::coral, -10, 10, 52);
        strokeLine(cr, -20, -20, 20, 20, pal::white, 10);
        strokeLine(cr, -20, 20, 20, -20, pal::white, 10);
      }));
  add(cat, "Sower_dumy.png", 120, 120, 384, 512, kScreen,
      "Hidden nozzle target of both showers (drawn behind the background): a faint spray of "
      "drops. At scale 1.5 x 0.3 its box is 180 x 36 at the shower head, wide enough that every "
      "pass of the head over a leg hits the foam or the mask.",
      iconAt(384, 512, [](cairo_t* cr) {
        for (int i = 0; i < 9; ++i) {
          // The remainder picks the column and the whole division the row, so nine drops stand in
          // a 3 x 3 grid with x at -44, 0, 44 and y at -36, 0, 36. The outermost reach 56 and 48,
          // inside the frame's 60 and 51.
          double x = -44 + (i % 3) * 44, y = -36 + (i / 3) * 36;
          ellipsePath(cr, x, y, 12, 12);
          setColor(cr, pal::sky, 0.5);
          cairo_fill(cr);
        }
      }));
}

// --- Tool bar (sheet 4) ---
void registerToolBar(Catalogue& cat, double layoutOffset) {
  const auto& bar = lay::kBar;
  // Entry 0 is left empty so that the index is the tool's number, as in barWhat below. Both arrays
  // hold items 1 to 11; if lay::kBarItems grows beyond 11, both need new entries, or the loop
  // reads past their ends.
  const Draw barArt[12] = {
      nullptr,
      [](cairo_t* cr) {
        shelfShadow(cr, 44);
        soapBar(cr, 0.9);
      },
      [](cairo_t* cr) {
        shelfShadow(cr, 40);
        showerHead(cr, -14, 14, 30, -34, 27, pal::sky, false);
      },
      [](cairo_t* cr) {
        shelfShadow(cr, 48);
        towel(cr, 0.95, pal::mint);
      },
      [](cairo_t* cr) {
        shelfShadow(cr, 40);
        tweezers(cr, -36, 34, 34, -32, false);
      },
      [](cairo_t* cr) {
        shelfShadow(cr, 42);
        waxPot(cr);
        cairo_save(cr);
        cairo_translate(cr, 8, 10);
        cairo_rotate(cr, 0.9);
        spatula(cr, 88, true);
        cairo_restore(cr);
      },
      [](cairo_t* cr) {
        shelfShadow(cr, 36);
        stripStack(cr);
      },
      [](cairo_t* cr) {
        shelfShadow(cr, 44);
        tube(cr, -30, 30, 92, 26, pal::white.mix(pal::sky, 0.25), pal::mint);
      },
      [](cairo_t* cr) {
        shelfShadow(cr, 46);
        maskBowl(cr);
      },
      [](cairo_t* cr) {  // leans into the bowl of item 8, whose centre is (-22, -19) from here
        cairo_save(cr);
        cairo_translate(cr, -4, 0);
        cairo_rotate(cr, -0.85);
        maskBrush(cr, 104);
        cairo_restore(cr);
      },
      [](cairo_t* cr) {
        shelfShadow(cr, 40);
        showerHead(cr, -14, 14, 30, -34, 27, pal::lilac, true);
      },
      [](cairo_t* cr) {
        shelfShadow(cr, 40);
        // The spout curves up to about 61 in the bottle's own units; with half its outline and the
        // scale of 0.82 that is about 54.5, more than the 52.7 look units the frame has above its
        // centre. Lowering the bottle by 6 brings it to 48.5. The restore in iconAt() undoes the
        // shift.
        cairo_translate(cr, 0, -6);  // the pump's spout stays inside the frame
        roseBottle(cr, -40, 40, 0.82);
      },
  };
  const char* barWhat[12] = {"",
                             "pink soap bar with bubbles",
                             "sky-blue hand shower",
                             "folded mint towel",
                             "tweezers",
                             "wax pot with the waxy spatula",
                             "stack of wax strips",
                             "white cream tube with a mint cap",
                             "green mask bowl (never picked; the brush of item 9 leans in it)",
                             "mask brush with green clay, leaning into the bowl of item 8",
                             "lilac flower-faced rinse shower",
                             "rose cream pump bottle (locked until a video is watched)"};
  for (int n = 1; n <= lay::kBarItems; ++n) {
    double x = bar[n].x, y = bar[n].y - layoutOffset;
    std::string note = std::string("Tool bar icon: ") + barWhat[n] +
                       ". 124 x 124, nearly the whole shelf height, so a child's tap anywhere on "
                       "the tool picks it.";
    if (n == 11)
      note += " The lock badge sits at (80, 50) in this frame, over the bottle's lower right.";
    if (n == 9) note += " Drawn where the bowl's frame is, 22 left and 22 below this one's centre.";
    add(cat, "Lag_Spa_BottomTool" + std::to_string(n) + ".png", 124, 124, x, y, kScreen, note,
        iconAt(x, y, barArt[n]));
  }
}

// --- Drag images (sheet 4), drawn where they stand during a stroke on the left leg ---
void registerDragImages(Catalogue& cat) {
  auto tool = [&](int n, int w, int h, double cx, double cy, const std::string& note,
                  std::function<void(cairo_t*)> body) {
    // These numbers follow the bar up to 7 and then run one behind, because the bowl, bar item 8,
    // has no drag image: the brush is 9 in the bar and 8 here, the rinse shower 10 and 9, the rose
    // bottle 11 and 10.
    add(cat, "Lag_spa_Move_Tool" + std::to_string(n) + ".png", w, h, cx, cy, kScreen, note,
        iconAt(cx, cy, std::move(body)));
  };
  tool(1, 130, 130, lay::kSoapScrub[0].x, lay::kSoapScrub[0].y,
       "The soap bar that follows the finger (centred over it, 60 higher). Not hit-tested "
       "itself: the soap's hidden target sits at its centre.",
       [](cairo_t* cr) { soapBar(cr, 1.1); });
  const std::string showerNote =
      " 640 x 600: the frame is centred 200 right of the finger and the head sits 270 left and "
      "240 up from the centre, where the spray and the nozzle target are, so the child holds "
      "the handle below the legs and the head showers them; the hose curls away to the right "
      "and ends in its metal coupling.";
  auto showerBody = [](Rgb c, bool flower) {
    // Both showers share this drawing. The inner function copies the colour and the flag, since
    // the parameters of the outer one are gone once it has returned.
    return [c, flower](cairo_t* cr) {
      // Hose from the handle's end curling away to the right and down to its metal coupling,
      // which ends it inside the frame.
      cairo_move_to(cr, -158, -84);
      // The hose starts at (-158, -84), the same point that showerHead() gets below as the end of
      // the handle; the two have to move together. The handle is painted later and covers the
      // start of the hose.
      cairo_curve_to(cr, -120, -200, 60, -200, 120, -140);
      cairo_curve_to(cr, 180, -80, 262, -70, 268, -150);
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, 20);
      // A flat cap keeps the hose from bulging past its last point at (268, -150), which lies
      // inside the metal coupling painted over it at y -186 to -146. The two widths, 20 and 12,
      // leave an outline of 4 on each side.
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      cairo_stroke_preserve(cr);
      setColor(cr, pal::white.mix(c, 0.4));
      cairo_set_line_width(cr, 12);
      cairo_stroke(cr);
      roundedRectPath(cr, 255, -186, 26, 40, 6);
      fillSoft(cr, pal::white, hex(0xaab4c8), -186, -146, 3);
      for (double ry : {-176.0, -166.0, -156.0}) strokeLine(cr, 258, ry, 278, ry, hex(0x8a94aa), 2);
      roundedRectPath(cr, 261, -196, 14, 12, 4);
      fillSoft(cr, hex(0xd8dde8), hex(0x9aa4b8), -196, -184, 3);
      // The spray point in the note, 270 left and 240 up in layer units, is (-270, 204) in look
      // units. The head's centre is set 8 to the right of it and 20 below, and the handle runs
      // from there down to the hose.
      showerHead(cr, -262, 204 - 20, -158, -84, 52, c, flower);
    };
  };
  tool(2, 640, 600, 520, 420, "The sky-blue hand shower." + showerNote,
       showerBody(pal::sky, false));
  tool(3, 140, 110, 330, 460,
       "The mint towel that follows the finger (centred, 50 higher). The towel's hidden target "
       "(60 x 60) sits at its centre and wipes the drops it passes over.",
       [](cairo_t* cr) { towel(cr, 1.15, pal::mint); });
  const std::string pluckerNote =
      " 140 x 120, tip 40 left of and 30 above the centre, exactly where the plucker's hidden "
      "tip target sits.";
  // The tip's height is multiplied by kSqueeze because the hidden target is placed in layer units:
  // 30 above the centre is 25.5 here. The hinge end has no target to meet and is given straight in
  // look units.
  tool(4, 140, 120, 350, 452, "Open tweezers." + pluckerNote,
       [](cairo_t* cr) { tweezers(cr, -40, 30 * kSqueeze, 52, -40, false); });
  // Size, place, tip and hinge are the same as in the open picture, so swapping the two makes the
  // arms close without moving the tip. The hair starts right at the tip; a new tip position has to
  // be entered in all three drawing calls.
  add(cat, "Lag_Spa_plucke_close.png", 140, 120, 350, 452, kScreen,
      "The same tweezers pinched shut on a plucked hair." + pluckerNote,
      iconAt(350, 452, [](cairo_t* cr) {
        tweezers(cr, -40, 30 * kSqueeze, 52, -40, true);
        strokeLine(cr, -40, 26, -48, 36, pal::hair.darker(0.45), 2.6);
      }));
  // At length 160 the drawing runs from x -82, with the wax 2 beyond the wood, to 80, inside the
  // 85 on either side of the centre.
  tool(5, 170, 70, lay::kSpatulaStroke[0].x, lay::kSpatulaStroke[0].y,
       "Wooden spatula with honey wax on its broad end, drawn level; the screen turns it 30 "
       "degrees so the waxy end leads down-left, about 50 left of the centre, as the spreading "
       "stroke at x 376 over the left shin expects. Its box (about 180 x 145 turned) meets the "
       "wax layer anywhere on the shin.",
       [](cairo_t* cr) { spatula(cr, 160, true); });
  // Tool 6, the wax strip, is the laid strip's frame, registered with the strips above.
  tool(7, 210, 150, lay::kTubeStop[0].x, lay::kTubeStop[0].y,
       "The white cream tube, nozzle 92 left of and 60 above the centre: where the dollop lands "
       "when the tube stops at (421.94, 386.27). 210 x 150 so that box meets the shin-sized "
       "dollop box as soon as the tube is over the leg.",
       [](cairo_t* cr) {
         tube(cr, -92, 60 * kSqueeze, 150, 40, pal::white.mix(pal::sky, 0.25), pal::mint);
       });
  // With length 178 the clay begins at x -90 and the round handle end reaches 96, just inside the
  // frame's 100 on each side. A longer brush needs a wider frame.
  tool(8, 200, 70, lay::kBrushStroke[0].x, lay::kBrushStroke[0].y,
       "Mask brush with green clay on its bristles at the left end, drawn level; the screen tilts "
       "it 40 degrees from the first stroke on, bristles down-left on the shin. 200 x 70: "
       "carried 40 left of and 60 above the finger, its box reaches wax spot 1 (the left leg) "
       "and the point (433.92, 498.02) (the right leg) from anywhere on the upper shin.",
       [](cairo_t* cr) { maskBrush(cr, 178); });
  tool(9, 640, 600, 530, 420, "The lilac rinse shower with a flower-shaped face." + showerNote,
       showerBody(pal::lilac, true));
  tool(10, 150, 140, lay::kBottleStop[0].x, lay::kBottleStop[0].y,
       "The rose cream pump bottle, spout 59 left of and 51 below the centre: where the dollop "
       "lands when it stops at (388.93, 497.02). 150 x 140 so its box meets the dollop box over "
       "the shin.",
       [](cairo_t* cr) { roseBottle(cr, -56, -50 * kSqueeze, 0.9); });
}

// --- Hint overlay (sheet 4) ---
void registerHint(Catalogue& cat) {
  add(cat, "Hand.png", 150, 110, 450, 600, kHints,
      "A pointing hand in a blue cuff, fingertip at the middle of the frame's left edge (the "
      "hand's anchor), so the finger touches the spot it is placed at and the hand reaches in "
      "from the right.",
      iconAt(450, 600, [](cairo_t* cr) {
        cairo_translate(cr, -75 + 2, -4);
        pointingHand(cr);
      }));
  add(cat, "Arrow.png", 130, 90, 300, 600, kHints,
      "A fat lemon arrow pointing right, tip at the middle of the frame's right edge (the "
      "arrow's anchor), so it points exactly at the spot it is placed at.",
      iconAt(300, 600, [](cairo_t* cr) {
        // The tip lands at x 61, 4 short of the frame's right edge at 65, which leaves room for
        // its outline. Move first and scale second matters here: the other way round the 61 would
        // shrink as well and the tip would sit further in.
        cairo_translate(cr, 65 - 4, 0);
        cairo_scale(cr, 0.86, 0.86);  // the head's barbs stay inside the 76-high frame
        hintArrow(cr);
      }));
}

}  // namespace

// The one function here with a name other files can reach; the rest sits in unnamed namespaces. It
// adds to the catalogue and does not look for entries already there, so a second call on the same
// catalogue would register each picture twice. The cut layers are measured during this call; the
// other drawings are just stored.
void registerLegSpaArt(Catalogue& cat) {
  const double layoutOffset = lay::kLayoutOffset;  // the rows move by this on every phone layout

  registerScenery(cat);
  registerGirl(cat);
  registerHiddenTargets(cat);
  registerToolBar(cat, layoutOffset);
  registerDragImages(cat);
  registerHint(cat);
}

}  // namespace assetgen
