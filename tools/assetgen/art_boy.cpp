// The boy dress-up: the boy in layers (body, shirt, trousers, shoes, tie, coat, goggles), ten
// items of each of the six categories, their thumbnails on cards and the six category buttons.
//
// The boy is drawn once in look space (look.h: what the player sees on the 0.85-squeezed screen
// layer) around one midline; every layer's frame is cut as a rectangle centred on the point where
// the screen places that sprite, just big enough for the ink of the layer's drawing, so the layers
// line up wherever they are stacked. The photo scene shows the same frames inside its boy layer.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "activities/makeover/Boy_Dressup_layout.h"
#include "catalogue.h"
#include "look.h"
#include "patterns.h"
#include "style.h"

namespace assetgen {
namespace {

using look::kPi;
namespace pal = palette;
namespace L = boy_dressup_layout;
using eng::Vec2;

// These strings go into Art::screens as a space-separated list of screen names. Layer frames get
// kBoth because the photo shows the same layers; thumbnails and category buttons get kScreen
// because they belong to the dress-up.
constexpr const char* kBoth = "Boy_Dressup CameraView";
constexpr const char* kScreen = "Boy_Dressup";

// The outline width multiplier: thumbnails and buttons draw the items shrunk, and keep their
// outlines about as thick as the rest of the game's by drawing them wider. Per thread, because the
// asset build draws on several threads at once.
thread_local double tLine = 1.0;

// Every stroke that should follow the thickness rule must pass its width through here. With tLine
// at 2.6, a width of 3 becomes 7.8 before the scale of the surrounding transform shrinks it again.
double ow(double w = kOutline) {
  return w * tLine;
}

// --- Small drawing helpers ----------------------------------------------------------------------

const Rgb kSoftBlack = hex(0x4a4458);
const Rgb kNavy = hex(0x4f5fa6);
const Rgb kDenim = hex(0x5b8fd0);
const Rgb kKhaki = hex(0xd9c08a);
const Rgb kGrey = hex(0xa9abbd);
const Rgb kOrange = hex(0xffa25a);
const Rgb kTeal = hex(0x5cc6c0);
const Rgb kLeather = hex(0xa0603c);
// Shared by the hair and the eyebrows, which are derived from it with lighter and darker, so
// changing it keeps the two in step.
const Rgb kBoyHair = hex(0x74432b);
const Rgb kRed = hex(0xf0605a);

// A point in look space, where y grows upwards: the soles are at y 96 and the middle of the head
// at y 800.
struct P {
  double x, y;
};

// Linear interpolation with t not clamped: 0 gives a and 1 gives b. From shoulder(1) at (481, 654)
// to wrist(1) at (518, 494), t = 0.4 gives (495.8, 590), which is where a short sleeve ends.
P along(P a, P b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The colours come top first but the heights come lower edge first, so y0 is below y1. A width of
// zero or less is passed on as 0 and is not scaled by tLine.
void fill(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double w = kOutline) {
  fillSoft(cr, top, bottom, y0, y1, w > 0 ? ow(w) : 0);
}

// Fills the path with one colour, lighter at the top, and outlines it.
void fillC(cairo_t* cr, Rgb c, double y0, double y1, double w = kOutline) {
  fill(cr, c.lighter(0.25), c.darker(0.08), y0, y1, w);
}

// Outlines the current path in the shared outline style, with the width adjusted for the scale the
// item is being drawn at.
void stroke(cairo_t* cr, double w = kOutline) {
  look::strokeOutline(cr, ow(w));
}

// Strokes and consumes the current path. Cairo reads the line width in the user space in force at
// cairo_stroke, so any uneven scale used to build the path has to be restored before this is
// called.
void strokeColor(cairo_t* cr, Rgb c, double w, double alpha = 1.0) {
  setColor(cr, c, alpha);
  cairo_set_line_width(cr, ow(w));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A filled disc without an outline. cairo_arc draws a line from an existing current point to the
// start of the arc, so the path has to be empty on entry; the fill leaves it empty again.
void dot(cairo_t* cr, double x, double y, double r, Rgb c, double alpha = 1.0) {
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  setColor(cr, c, alpha);
  cairo_fill(cr);
}

// The margin of 0.01 per channel accepts colours that are white but for rounding. Cuffs and
// collars use it to choose a tone that still shows where plain white or a lightened colour would
// not do.
bool isWhite(Rgb c) {
  return c.r > 0.99 && c.g > 0.99 && c.b > 0.99;
}

// A button: a disc with an outline and a little shine.
void button(cairo_t* cr, double x, double y, double r, Rgb c) {
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  fillC(cr, c, y - r, y + r, 2.5);
  // The shine sits up and to the left, as y grows upwards: for r = 10 it is a disc of radius 3 at
  // (x - 3, y + 3).
  dot(cr, x - r * 0.3, y + r * 0.3, r * 0.3, pal::white, 0.7);
}

// A limb or sleeve: a band from a to b, wa wide at a and wb wide at b.
void limbPath(cairo_t* cr, P a, P b, double wa, double wb) {
  // (nx, ny) is the unit normal of the line from a to b, and each corner lies half the width along
  // it. For a = (0, 0), b = (0, -10) and wa = 4 the normal is (1, 0), so the corners at a are x =
  // 2 and x = -2. The two points must differ, since their distance is the divisor.
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  const double nx = -dy / len, ny = dx / len;
  cairo_move_to(cr, a.x + nx * wa / 2, a.y + ny * wa / 2);
  cairo_line_to(cr, b.x + nx * wb / 2, b.y + ny * wb / 2);
  cairo_line_to(cr, b.x - nx * wb / 2, b.y - ny * wb / 2);
  cairo_line_to(cr, a.x - nx * wa / 2, a.y - ny * wa / 2);
  cairo_close_path(cr);
}

// --- The boy's figure (look space) ---------------------------------------------------------------

constexpr double kX = 421;  // his midline
// The head's ellipse runs from y 710 at the chin to y 890. The neck, the ears and the arms of the
// glasses are placed against these numbers, so moving the head means moving them as well.
constexpr double kHeadY = 800, kHeadRx = 84, kHeadRy = 90;
constexpr double kEyeY = 790, kEyeDx = 33;
constexpr double kWaistY = 528;  // top of the trousers
constexpr double kSoleY = 96;    // under the shoes

// Where he stands. The figure above is drawn at full size with his soles on kSoleY; every layer
// shows it scaled by kStand about his feet and moved so that he stands on the dressing room's
// round stage, centred on it and as far back on it as the girl stands on her screen. The stage is
// drawn for her 0.9 layer (the background is stretched 1.25 there, so it shows at 1.125); on his
// 0.85 layer it shows at 1.0625, 0.944 as tall about y 512, its top's middle at y 208. The photo
// scene shows the same frames, 22 points higher in its boy layer.
constexpr double kStand = 0.89;
// The point (kX, kSoleY) of the drawing lands here. A point at height 800 on the midline ends up
// at (390, 190 + 704 * 0.89), which is about (390, 816.6).
constexpr double kStandX = 390, kStandSoleY = 190;

// In the helpers below, s is -1 for the side left of the midline in the picture and 1 for the side
// right of it. Arms, shirt sleeves and coat sleeves all take their course from these points, which
// keeps clothes on the limbs.
P shoulder(int s) {
  return {kX + s * 60, 654};
}
P wrist(int s) {
  return {kX + s * 97, 494};
}
P hand(int s) {
  return {kX + s * 101, 474};
}
// The feet stand 38 from the midline while the legs stand 32 from it, so the feet turn out a
// little. Shoes use the same centre and therefore cover the feet.
double footX(int s) {
  return kX + s * 38;
}

// The shirt's outline over the torso: shoulders, sides down to `bottom`, and a neckline that dips
// by `neck` (a V-neck when `vee`).
void torsoPath(cairo_t* cr, double grow, double bottom, double neck, bool vee = false) {
  // The path runs down the left side, across the hem and up the right side, so every number has
  // its mirror image. `grow` pushes the sides and shoulders outwards, which lets a shirt (2) or a
  // coat lining (4) use the same shape as the bare torso (0) and still cover it.
  cairo_move_to(cr, kX - 24, 692 + grow);
  cairo_curve_to(cr, kX - 50, 690 + grow, kX - 72 - grow, 680, kX - 76 - grow, 652);
  cairo_curve_to(cr, kX - 80 - grow, 610, kX - 66 - grow, 570, kX - 65 - grow, bottom);
  cairo_line_to(cr, kX + 65 + grow, bottom);
  cairo_curve_to(cr, kX + 66 + grow, 570, kX + 80 + grow, 610, kX + 76 + grow, 652);
  cairo_curve_to(cr, kX + 72 + grow, 680, kX + 50, 690 + grow, kX + 24, 692 + grow);
  if (vee) {
    // The V reaches its full depth: with grow 2 and neck 46 its point is at y 648.
    cairo_line_to(cr, kX, 692 + grow - neck);
  } else {
    // For a round neckline `neck` moves the control points, and a curve reaches three quarters of
    // that. With grow 2 and neck 14 the line starts at 694 and its lowest point is 683.5, not 680.
    cairo_curve_to(cr, kX + 14, 692 + grow - neck, kX - 14, 692 + grow - neck, kX - 24, 692 + grow);
  }
  cairo_close_path(cr);
}

// A sleeveless top: straps over the shoulders and round arm holes.
void tankPath(cairo_t* cr, double bottom) {
  // The arm holes curve inwards from the strap to y 604, so the shoulders of the body layer stay
  // visible beside the straps. The neckline dips to 669.5, three quarters of the way from 692 to
  // its control points at 662.
  cairo_move_to(cr, kX - 26, 692);
  cairo_line_to(cr, kX - 46, 690);
  cairo_curve_to(cr, kX - 50, 640, kX - 62, 612, kX - 70, 604);
  cairo_curve_to(cr, kX - 68, 570, kX - 65, 550, kX - 65, bottom);
  cairo_line_to(cr, kX + 65, bottom);
  cairo_curve_to(cr, kX + 65, 550, kX + 68, 570, kX + 70, 604);
  cairo_curve_to(cr, kX + 62, 612, kX + 50, 640, kX + 46, 690);
  cairo_line_to(cr, kX + 26, 692);
  cairo_curve_to(cr, kX + 16, 662, kX - 16, 662, kX - 26, 692);
  cairo_close_path(cr);
}

void boyHairPath(cairo_t* cr) {
  // Runs over the crown from left to right and comes back along the fringe to the same point. The
  // lower edge must stay closed over the forehead, because the head's own outline is already drawn
  // when this is filled over it.
  cairo_move_to(cr, kX - 86, 786);
  cairo_curve_to(cr, kX - 98, 862, kX - 62, 906, kX, 907);
  cairo_curve_to(cr, kX + 62, 906, kX + 98, 862, kX + 86, 786);
  cairo_curve_to(cr, kX + 80, 806, kX + 76, 826, kX + 62, 840);
  // The fringe: soft points across the forehead, above the eyebrows.
  cairo_curve_to(cr, kX + 54, 846, kX + 46, 842, kX + 40, 838);
  cairo_curve_to(cr, kX + 36, 848, kX + 30, 854, kX + 22, 858);
  cairo_curve_to(cr, kX + 16, 850, kX + 10, 844, kX + 2, 838);
  cairo_curve_to(cr, kX - 4, 848, kX - 12, 856, kX - 22, 860);
  cairo_curve_to(cr, kX - 26, 852, kX - 30, 846, kX - 34, 840);
  cairo_curve_to(cr, kX - 42, 848, kX - 52, 852, kX - 64, 846);
  cairo_curve_to(cr, kX - 78, 826, kX - 82, 806, kX - 86, 786);
  cairo_close_path(cr);
}

// Legs in white socks, feet under the shoes.
void legs(cairo_t* cr) {
  // Painted from back to front for each side: bare leg, sock, stripe, foot. The sock starts at y
  // 132, below the leg's end at 150, so no gap shows between leg and foot. The leg's top at 490
  // lies under the torso, which is painted later and reaches down to 470.
  for (int s : {-1, 1}) {
    roundedRectPath(cr, kX + s * 32 - 20, 150, 40, 340, 18);
    fill(cr, pal::skin, pal::skinShade, 150, 490);
    roundedRectPath(cr, kX + s * 32 - 21, 132, 42, 66, 12);
    fill(cr, pal::white, hex(0xe6e8f4), 132, 198, 3);
    cairo_move_to(cr, kX + s * 32 - 19, 186);
    cairo_line_to(cr, kX + s * 32 + 19, 186);
    strokeColor(cr, pal::sky, 5);
    ellipsePath(cr, footX(s) + s * 2, 116, 30, 21);
    fill(cr, pal::white, hex(0xe6e8f4), 95, 137, 3);
  }
}

// Arms and hands.
void arms(cairo_t* cr) {
  for (int s : {-1, 1}) {
    limbPath(cr, shoulder(s), wrist(s), 32, 26);
    fill(cr, pal::skin, pal::skinShade, 490, 660);
    P h = hand(s);
    // The thumb comes before the palm and is mostly covered by it. It reaches 21 inwards from the
    // hand's centre and the palm 17, so a narrow rim shows on the side facing the body.
    ellipsePath(cr, h.x - s * 13, h.y + 6, 8, 11);
    fill(cr, pal::skin, pal::skinShade, h.y - 5, h.y + 17, 3);
    ellipsePath(cr, h.x, h.y, 17, 20);
    fill(cr, pal::skin, pal::skinShade, h.y - 20, h.y + 20, 3.5);
  }
}

// Torso (always under a shirt or a top).
void torso(cairo_t* cr) {
  // Goes down to y 470, well below the trousers' top at 528, so no gap opens between the body and
  // any pair of trousers.
  torsoPath(cr, 0, 470, 10);
  fill(cr, pal::skin, pal::skinShade, 470, 692);
}

// Neck.
void neck(cairo_t* cr) {
  // Reaches up to y 722, past the chin at 710; the face is painted later and hides the overlap.
  // The darker skin tone sets the neck back behind the head.
  roundedRectPath(cr, kX - 19, 670, 38, 52, 14);
  fill(cr, pal::skinShade, pal::skinShade.darker(0.08), 670, 722, 3.5);
}

// Ears.
void ears(cairo_t* cr) {
  for (int s : {-1, 1}) {
    // Centred exactly on the side of the head (84 is kHeadRx), so the face, painted next, covers
    // the inner half and leaves the outer half showing.
    ellipsePath(cr, kX + s * 84, 790, 14, 19);
    fill(cr, pal::skin, pal::skinShade, 771, 809);
    ellipsePath(cr, kX + s * 85, 789, 6, 10);
    setColor(cr, pal::skinShade, 0.9);
    cairo_fill(cr);
  }
}

// Face.
void face(cairo_t* cr) {
  ellipsePath(cr, kX, kHeadY, kHeadRx, kHeadRy);
  // The light end of the gradient sits up and to the left of the head's centre. The outer circle
  // of radius 100 is larger than the head, so the darkest stop is approached at the rim but not
  // quite reached.
  cairo_pattern_t* p = cairo_pattern_create_radial(kX - 20, kHeadY + 26, 20, kX, kHeadY, 100);
  const Rgb hi = pal::skin.lighter(0.3), mid = pal::skin, lo = pal::skin.mix(pal::skinShade, 0.6);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.65, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  // The path is kept so that the outline can follow the same ellipse. The pattern may be destroyed
  // here because cairo_set_source holds its own reference.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  stroke(cr);
}

// Cheeks and freckles.
void cheeks(cairo_t* cr) {
  for (int s : {-1, 1}) {
    look::glow(cr, kX + s * 52, 758, 22, pal::coral, 0.45);
    // Three freckles on each cheek, mirrored by s, at 44, 51 and 58 from the midline; the middle
    // one is 5 lower than its neighbours.
    for (int i = 0; i < 3; ++i)
      dot(cr, kX + s * (44 + i * 7), 764 - (i % 2) * 5, 2, pal::brown, 0.55);
  }
}

// Eyes: big and round, looking a little to the side.
void eyes(cairo_t* cr) {
  for (int s : {-1, 1}) {
    const double ex = kX + s * kEyeDx;
    ellipsePath(cr, ex, kEyeY, 17, 20);
    fill(cr, pal::white, hex(0xe6ebf7), kEyeY - 20, kEyeY + 20, 3);
    // The shift of 2 is not multiplied by s, so both irises move the same way and the eyes look in
    // one direction. Mirroring it would make him squint outwards. The pupil and the shines follow
    // the same rule.
    cairo_arc(cr, ex + 2, kEyeY - 2, 12.5, 0, 2 * kPi);
    fill(cr, hex(0x9a6a44), hex(0x5e3b24), kEyeY - 14, kEyeY + 10, 2.5);
    dot(cr, ex + 2, kEyeY - 2, 6, hex(0x2a1a22));
    dot(cr, ex - 3, kEyeY + 4, 4.5, pal::white);
    dot(cr, ex + 6, kEyeY - 7, 2, pal::white);
    // Upper lid line.
    cairo_new_path(cr);
    // The scale turns a unit arc into part of an ellipse one point larger than the eye. It is
    // restored before the stroke, because otherwise the line would be scaled as well and come out
    // far too thick. Angles from 0.12 to 0.88 of pi are the upper half, since y grows upwards.
    cairo_save(cr);
    cairo_translate(cr, ex, kEyeY);
    cairo_scale(cr, 18, 21);
    cairo_arc(cr, 0, 0, 1, kPi * 0.12, kPi * 0.88);
    cairo_restore(cr);
    strokeColor(cr, pal::outline.darker(0.2), 4.5);
    // Eyebrows.
    cairo_move_to(cr, ex - 15, 824);
    cairo_curve_to(cr, ex - 6, 832, ex + 6, 832, ex + 15, 826);
    strokeColor(cr, kBoyHair.darker(0.2), 6);
  }
}

// Nose and a big smile.
void noseAndSmile(cairo_t* cr) {
  // Angles between pi and 2 pi lie below the centre here, so this is the underside of the nose and
  // not a bump on top.
  cairo_arc(cr, kX, 770, 6, kPi * 1.15, kPi * 1.85);
  strokeColor(cr, pal::skinShade.darker(0.3), 3);
  cairo_move_to(cr, kX - 24, 748);
  cairo_curve_to(cr, kX - 14, 724, kX + 14, 724, kX + 24, 748);
  cairo_curve_to(cr, kX + 10, 744, kX - 10, 744, kX - 24, 748);
  cairo_close_path(cr);
  setColor(cr, hex(0xc8506e));
  cairo_fill_preserve(cr);
  stroke(cr, 3);
  // The tongue is an ellipse larger than the part that shows, so it is clipped to the mouth. A
  // clip in cairo can only shrink, so the save and restore are what keep later drawing from being
  // cut to the mouth too.
  cairo_save(cr);
  cairo_move_to(cr, kX - 24, 748);
  cairo_curve_to(cr, kX - 14, 724, kX + 14, 724, kX + 24, 748);
  cairo_close_path(cr);
  cairo_clip(cr);
  ellipsePath(cr, kX + 4, 728, 12, 7);
  setColor(cr, pal::coral.lighter(0.2));
  cairo_fill(cr);
  cairo_restore(cr);
}

// Hair: short, soft and a little tousled, with a tuft on top.
void hair(cairo_t* cr) {
  boyHairPath(cr);
  fill(cr, kBoyHair.lighter(0.22), kBoyHair.darker(0.08), 786, 907);
  // The tuft starts at y 902, inside the crown whose top is about 907, so its base merges with the
  // hair.
  cairo_move_to(cr, kX + 4, 902);
  cairo_curve_to(cr, kX + 8, 918, kX + 22, 924, kX + 34, 918);
  cairo_curve_to(cr, kX + 24, 916, kX + 18, 910, kX + 18, 902);
  cairo_close_path(cr);
  fill(cr, kBoyHair.lighter(0.22), kBoyHair, 900, 924, 3);
  look::gloss(cr, kX - 30, 884, 26, 8, 0.3);
  cairo_move_to(cr, kX - 50, 870);
  cairo_curve_to(cr, kX - 40, 880, kX - 20, 886, kX, 886);
  strokeColor(cr, kBoyHair.darker(0.25), 3, 0.6);
}

// The order is the stacking order, back to front, and each part counts on the next one to hide its
// joins: the torso covers the tops of arms and legs, the face covers the ends of neck and ears,
// and the hair covers the top of the head. The shadow is part of the ink and so counts towards the
// size of the body's frame.
void boyBody(cairo_t* cr) {
  look::shadow(cr, kX, kSoleY + 4, 120, 18, 0.28);
  legs(cr);
  arms(cr);
  torso(cr);
  neck(cr);
  ears(cr);
  face(cr);
  cheeks(cr);
  eyes(cr);
  noseAndSmile(cr);
  hair(cr);
}

// --- Shirts
// ---------------------------------------------------------------------------------------

enum class Sleeve { None, Short, ThreeQuarter, Long };
enum class Neck { Crew, Collar, Vee, Hood, Polo };
enum class Print { Plain, Stripes, Checks, Star, Buttons, Dots, Bolt, Pocket, Band };

// One shirt as data. Sleeve, neck and print are combined freely by the drawing functions, so a new
// shirt needs a new row and no code, as long as its combination uses existing kinds.
struct Shirt {
  Rgb c, accent;
  Sleeve sleeve;
  Neck neck;
  Print print;
  bool raglan = false;  // sleeves in the accent colour
};

// Item number n is row n - 1, so the order of the rows decides which picture belongs to which
// frame number. The registration loop runs to 10, which the table has to match.
const Shirt kShirts[10] = {
    {pal::coral, pal::lemon, Sleeve::Short, Neck::Crew, Print::Star},
    {pal::blue, pal::white, Sleeve::Long, Neck::Crew, Print::Stripes},
    {pal::green, pal::white, Sleeve::Short, Neck::Polo, Print::Plain},
    {pal::lemon, hex(0xf5b942), Sleeve::Long, Neck::Hood, Print::Pocket},
    {pal::lilac, pal::white, Sleeve::Long, Neck::Collar, Print::Buttons},
    {pal::white, pal::sky, Sleeve::Short, Neck::Collar, Print::Pocket},
    {pal::mint, pal::white, Sleeve::None, Neck::Crew, Print::Band},
    {kOrange, hex(0xd9573f), Sleeve::Long, Neck::Collar, Print::Checks},
    {pal::sky, kNavy, Sleeve::ThreeQuarter, Neck::Crew, Print::Bolt, true},
    {pal::pink, pal::white, Sleeve::Short, Neck::Vee, Print::Dots},
};

// How far down the line from shoulder to wrist the sleeve reaches, as a fraction: 0.72 ends at y
// 654 - 0.72 * 160 = 538.8. The value for None is not used for drawing, since sleeves() skips
// sleeveless shirts.
double sleeveEnd(Sleeve s) {
  switch (s) {
    case Sleeve::None:
      return 0;
    case Sleeve::Short:
      return 0.4;
    case Sleeve::ThreeQuarter:
      return 0.72;
    case Sleeve::Long:
      return 0.98;
  }
  // Reached only with a value outside the enum; it gives a defined result and treats it as
  // sleeveless.
  return 0;
}

// Called for the fill, the clip and the final outline, which must follow exactly the same shape.
// The hem at y 490 lies below the trousers' top at 528, so the shirt looks tucked in.
void shirtBodyPath(cairo_t* cr, const Shirt& sh) {
  if (sh.sleeve == Sleeve::None)
    tankPath(cr, 490);
  else
    torsoPath(cr, 2, 490, sh.neck == Neck::Vee ? 46 : 14, sh.neck == Neck::Vee);
}

// Runs inside the clip set by shirtBody, so the bands and scattered dots may run well past the
// shirt's edges and are cut at its outline.
void shirtPrint(cairo_t* cr, const Shirt& sh) {
  const Rgb a = sh.accent;
  switch (sh.print) {
    case Print::Plain:
      break;
    case Print::Stripes:
      pattern::stripes(cr, {kX - 140, 500, kX + 140, 700}, pattern::Bands::Horizontal, 30, 13, a,
                       0.9);
      break;
    case Print::Checks:
      pattern::stripes(cr, {kX - 140, 470, kX + 140, 710}, pattern::Bands::Vertical, 28, 12, a,
                       0.35);
      pattern::stripes(cr, {kX - 140, 490, kX + 140, 710}, pattern::Bands::Horizontal, 28, 12, a,
                       0.35);
      break;
    case Print::Star:
      starPath(cr, kX, 596, 32, 14);
      fillC(cr, a, 564, 628, 3);
      break;
    // Nothing is drawn for these two here. shirtNeck adds the buttons and pockets after the final
    // outline, so that they lie on top of the shading and are not clipped.
    case Print::Buttons:
    case Print::Pocket:
      break;
    case Print::Dots:
      pattern::scatter(cr, {kX - 100, 500, 28, 26, 8, 0, 7, 14}, pattern::Motif::Dot, 5, a, 0.9);
      break;
    case Print::Bolt:
      cairo_move_to(cr, kX + 8, 646);
      cairo_line_to(cr, kX - 20, 596);
      cairo_line_to(cr, kX - 2, 596);
      cairo_line_to(cr, kX - 12, 550);
      cairo_line_to(cr, kX + 22, 608);
      cairo_line_to(cr, kX + 4, 608);
      cairo_line_to(cr, kX + 16, 646);
      cairo_close_path(cr);
      fillC(cr, pal::lemon, 550, 646, 3);
      break;
    case Print::Band:
      cairo_rectangle(cr, kX - 80, 572, 160, 26);
      setColor(cr, a, 0.9);
      cairo_fill(cr);
      cairo_rectangle(cr, kX - 80, 560, 160, 6);
      setColor(cr, pal::green, 0.8);
      cairo_fill(cr);
      break;
  }
}

// `size` is how far the tip hangs below y 698 and it also spreads the flap a little. A size of 30
// puts the tip 35 from the midline at y 668; a size of 26 gives 33.8 and 672.
void collarFlaps(cairo_t* cr, Rgb c, double size) {
  for (int s : {-1, 1}) {
    cairo_move_to(cr, kX + s * 2, 676);
    cairo_line_to(cr, kX + s * 28, 698);
    cairo_line_to(cr, kX + s * (26 + size * 0.3), 698 - size);
    cairo_close_path(cr);
    fillC(cr, c, 698 - size, 698, 3);
  }
}

// A hood lies bunched round the back of the neck.
void hood(cairo_t* cr, const Shirt& sh) {
  // Painted before the sleeves and the body, which then cover its lower front and leave the upper
  // part showing behind the neck.
  if (sh.neck == Neck::Hood) {
    ellipsePath(cr, kX, 684, 60, 20);
    fillC(cr, sh.c.darker(0.12), 664, 704);
  }
}

// Sleeves.
void sleeves(cairo_t* cr, const Shirt& sh, const Rgb& sleeveC) {
  if (sh.sleeve != Sleeve::None) {
    const double t = sleeveEnd(sh.sleeve);
    for (int s : {-1, 1}) {
      // The sleeve starts inside the shoulder, 54 from the midline and not 60, so that the body
      // painted afterwards hides where the two meet.
      P a{kX + s * 54, 666};
      P b = along(shoulder(s), wrist(s), t);
      limbPath(cr, a, b, 46, sh.sleeve == Sleeve::Short ? 42 : 34);
      fillC(cr, sleeveC, b.y, 680);
      // The cuff is the last 0.07 of the way down the arm. A long sleeve ends at 0.98, so its cuff
      // runs from 0.91 (y 508.4) to 0.98 (y 497.2).
      if (sh.sleeve != Sleeve::Short || sh.print == Print::Stripes) {
        P c0 = along(shoulder(s), wrist(s), t - 0.07);
        limbPath(cr, c0, b, 34, 34);
        // A white accent is replaced by a darker tone of the sleeve, so that the cuff stands out
        // as part of the same cloth.
        fillC(cr, isWhite(sh.accent) ? sleeveC.darker(0.12) : sh.accent, b.y, c0.y, 3);
      }
    }
  }
}

// Body of the shirt with its print.
void shirtBody(cairo_t* cr, const Shirt& sh) {
  shirtBodyPath(cr, sh);
  fillC(cr, sh.c, 490, 692);
  // This save stays open when the function returns. The clip has to last for the side shading as
  // well, and the matching cairo_restore is in shirtShading, so the two must be called as a pair
  // and in this order, with nothing between them that needs to draw outside the shirt.
  cairo_save(cr);
  shirtBodyPath(cr, sh);
  cairo_clip(cr);
  shirtPrint(cr, sh);
}

// Soft shading down the sides.
void shirtShading(cairo_t* cr, const Shirt& sh) {
  // The glows are centred 80 from the midline, outside the cloth at that height, so within the
  // clip just their fading inner part is seen.
  for (int s : {-1, 1}) look::glow(cr, kX + s * 80, 560, 50, sh.c.darker(0.3), 0.18);
  // Closes the save made in shirtBody. The outline is drawn again afterwards, without the clip,
  // because print and shading have covered the inner half of the first one.
  cairo_restore(cr);
  shirtBodyPath(cr, sh);
  stroke(cr);
}

// Neck details.
void shirtNeck(cairo_t* cr, const Shirt& sh) {
  switch (sh.neck) {
    case Neck::Crew:
    case Neck::Hood:
      // The tank top has its own neckline, which the ribbed band of the other crew necks would not
      // follow, so it gets none.
      if (sh.sleeve != Sleeve::None) {
        cairo_move_to(cr, kX - 25, 692);
        cairo_curve_to(cr, kX - 14, 678, kX + 14, 678, kX + 25, 692);
        strokeColor(cr, sh.c.darker(0.15), 7);
      }
      break;
    case Neck::Vee:
      cairo_move_to(cr, kX - 25, 693);
      cairo_line_to(cr, kX, 646);
      cairo_line_to(cr, kX + 25, 693);
      strokeColor(cr, sh.accent, 6);
      break;
    case Neck::Collar:
      // The front opening runs nearly to the hem here, while the polo's stops at y 630. The line
      // comes first so that the collar flaps cover its upper end.
      cairo_move_to(cr, kX, 678);
      cairo_line_to(cr, kX, 494);
      stroke(cr, 2.5);
      collarFlaps(cr, isWhite(sh.c) ? pal::white : sh.c.lighter(0.35), 30);
      break;
    case Neck::Polo:
      cairo_move_to(cr, kX, 678);
      cairo_line_to(cr, kX, 630);
      stroke(cr, 2.5);
      collarFlaps(cr, sh.c.lighter(0.3), 26);
      button(cr, kX + 6, 660, 4, pal::white);
      button(cr, kX + 6, 642, 4, pal::white);
      break;
  }
  if (sh.neck == Neck::Hood) {
    for (int s : {-1, 1}) {
      cairo_move_to(cr, kX + s * 14, 684);
      cairo_curve_to(cr, kX + s * 16, 664, kX + s * 12, 650, kX + s * 14, 634);
      strokeColor(cr, pal::white, 3.5);
      dot(cr, kX + s * 14, 632, 4, pal::white);
    }
  }
  // Any shirt with a full collar gets buttons, whatever its print. They sit 7 to the side of the
  // opening at y 652, 616, 580, 544 and 508.
  if (sh.print == Print::Buttons || sh.neck == Neck::Collar) {
    for (int i = 0; i < 5; ++i) button(cr, kX + 7, 652 - i * 36, 4.5, sh.accent);
  }
  if (sh.print == Print::Pocket) {
    if (sh.neck == Neck::Hood) {
      // The hoodie's front pouch.
      cairo_move_to(cr, kX - 48, 500);
      cairo_line_to(cr, kX - 36, 560);
      cairo_line_to(cr, kX + 36, 560);
      cairo_line_to(cr, kX + 48, 500);
      cairo_close_path(cr);
      fillC(cr, sh.accent, 500, 560, 3);
    } else {
      roundedRectPath(cr, kX + 22, 598, 32, 34, 5);
      fillC(cr, sh.accent, 598, 632, 3);
    }
  }
}

// n counts from 1 to 10 and is not checked, as it indexes the table directly. Hood and sleeves go
// first because the body has to cover their inner ends, and the neck details go last because they
// lie on top of everything else.
void shirtLayer(cairo_t* cr, int n) {
  const Shirt& sh = kShirts[n - 1];
  const Rgb sleeveC = sh.raglan ? sh.accent : sh.c;
  hood(cr, sh);
  sleeves(cr, sh, sleeveC);
  shirtBody(cr, sh);
  shirtShading(cr, sh);
  shirtNeck(cr, sh);
}

// --- Trousers ------------------------------------------------------------------------------------

enum class Cut { Long, ThreeQuarter, Shorts };
enum class Look { Plain, Jeans, SideStripe, Checks, Cargo, Overalls, Cuffs, Cords, Patches };

// One pair of trousers as data: `cut` sets the length, `style` picks the decoration, and `belt`
// chooses between a belt with a buckle and a plain waistband with a button. The overalls have no
// waistband, so `belt` has no effect on them.
struct Trousers {
  Rgb c, accent;
  Cut cut;
  Look style;
  bool belt;
};

const Trousers kTrousers[10] = {
    {kDenim, pal::lemon, Cut::Long, Look::Jeans, true},
    {kKhaki, hex(0xb89a5e), Cut::Shorts, Look::Cargo, false},
    {kRed, pal::white, Cut::Long, Look::Checks, false},
    {kNavy, pal::white, Cut::Long, Look::SideStripe, false},
    {kOrange, pal::lemon, Cut::Long, Look::Overalls, false},
    {pal::purple, pal::white, Cut::Shorts, Look::SideStripe, false},
    {kGrey, kSoftBlack, Cut::Long, Look::Plain, true},
    {pal::green, pal::mint, Cut::ThreeQuarter, Look::Cuffs, false},
    {pal::brown, pal::brown.lighter(0.3), Cut::Long, Look::Cords, false},
    {kTeal, pal::pink, Cut::Long, Look::Patches, false},
};

// Height of the hem, so a smaller number means a longer leg. Long trousers end at 170, over the
// tops of socks and boots; shorts end at 392 and leave the leg below bare. The item cards use the
// same value for their crop.
double hemY(Cut c) {
  switch (c) {
    case Cut::Long:
      return 170;
    case Cut::ThreeQuarter:
      return 282;
    case Cut::Shorts:
      return 392;
  }
  return 170;
}

void trouserPath(cairo_t* cr, const Trousers& t) {
  // Shorts are widened by 6 on each side at the hem, so they stand off the leg.
  const double hem = hemY(t.cut), flare = t.cut == Cut::Shorts ? 6 : 0;
  cairo_move_to(cr, kX - 66, kWaistY);
  cairo_curve_to(cr, kX - 70, 470, kX - 64, 420, kX - 62 - flare, hem);
  cairo_line_to(cr, kX - 5, hem);
  // The legs part at y 430, with a gap 10 wide at the hem. A hem at or above 430 would turn the
  // gap inside out, so any new cut has to stay below it.
  cairo_line_to(cr, kX, 430);
  cairo_line_to(cr, kX + 5, hem);
  cairo_line_to(cr, kX + 62 + flare, hem);
  cairo_curve_to(cr, kX + 64, 420, kX + 70, 470, kX + 66, kWaistY);
  cairo_close_path(cr);
}

// Plain trousers come here too and get the same creases. The bib and straps of the overalls are
// not drawn here but in trousersLayer, since they lie outside the trousers' outline, to which this
// drawing is clipped.
void trousersOveralls(cairo_t* cr, const Trousers& t, double hem) {
  // A pressed crease down each leg.
  for (int s : {-1, 1}) {
    cairo_move_to(cr, kX + s * 33, 500);
    cairo_line_to(cr, kX + s * 33, hem);
    strokeColor(cr, t.c.darker(0.2), 2.5, 0.7);
  }
}

// Yellow stitching: a curved pocket edge and a side seam on each leg, then the fly on one side of
// the midline.
void trousersJeans(cairo_t* cr, double hem) {
  for (int s : {-1, 1}) {
    cairo_move_to(cr, kX + s * 56, 512);
    cairo_curve_to(cr, kX + s * 50, 490, kX + s * 36, 486, kX + s * 26, 506);
    strokeColor(cr, pal::lemon, 2.5);
    cairo_move_to(cr, kX + s * 56, 470);
    cairo_line_to(cr, kX + s * 54, hem);
    strokeColor(cr, pal::lemon, 2, 0.8);
  }
  cairo_move_to(cr, kX + 8, 512);
  cairo_curve_to(cr, kX + 10, 470, kX + 6, 460, kX, 450);
  strokeColor(cr, pal::lemon, 2.5);
}

void trousersSideStripe(cairo_t* cr, const Trousers& t, double hem) {
  for (int s : {-1, 1}) {
    // The stripe is centred close to the outer edge and relies on the clip to cut away whatever
    // falls outside the leg.
    limbPath(cr, {kX + s * 60, kWaistY}, {kX + s * 58, hem}, 10, 10);
    setColor(cr, t.accent);
    cairo_fill(cr);
  }
}

void trousersChecks(cairo_t* cr, const Trousers& t, double hem) {
  pattern::checks(cr, {kX - 90, hem, kX + 90, kWaistY}, 24, 8, t.accent, 0.35);
}

void trousersCargo(cairo_t* cr, const Trousers& t) {
  for (int s : {-1, 1}) {
    roundedRectPath(cr, kX + s * 40 - 16, 420, 32, 34, 5);
    fillC(cr, t.accent, 420, 454, 3);
    // The pocket's flap is the top 8 of its 34 points, from y 446 to 454.
    cairo_rectangle(cr, kX + s * 40 - 16, 446, 32, 8);
    stroke(cr, 2.5);
  }
}

void trousersCuffs(cairo_t* cr, const Trousers& t, double hem) {
  // One rectangle spans both legs and the gap between them; the clip in trousersLayer removes the
  // gap. For the three-quarter cut it runs from y 282 to 304.
  cairo_rectangle(cr, kX - 80, hem, 160, 22);
  setColor(cr, t.accent);
  cairo_fill(cr);
  cairo_move_to(cr, kX - 80, hem + 22);
  cairo_line_to(cr, kX + 80, hem + 22);
  stroke(cr, 3);
}

void trousersCords(cairo_t* cr, const Trousers& t, double hem) {
  for (double x = kX - 64; x < kX + 66; x += 9) {
    cairo_move_to(cr, x, kWaistY);
    cairo_line_to(cr, x, hem);
  }
  strokeColor(cr, t.accent, 3, 0.55);
}

void trousersPatches(cairo_t* cr, const Trousers& t) {
  for (int s : {-1, 1}) {
    heartPath(cr, kX + s * 32, 300, 16);
    fillC(cr, t.accent, 284, 318, 3);
  }
}

void trousersLayer(cairo_t* cr, int n) {
  const Trousers& t = kTrousers[n - 1];
  const double hem = hemY(t.cut);
  // Bib and straps come before the trousers, whose top edge at y 528 then covers the bib's lower
  // end at 510. The bib reaches far above the waist, which is why itemExtent gives overalls a
  // taller box.
  if (t.style == Look::Overalls) {
    // Straps over the shoulders and the bib.
    for (int s : {-1, 1}) {
      limbPath(cr, {kX + s * 38, 600}, {kX + s * 50, 676}, 18, 18);
      fillC(cr, t.c, 600, 676, 3);
    }
    roundedRectPath(cr, kX - 46, 510, 92, 104, 12);
    fillC(cr, t.c, 510, 614);
    roundedRectPath(cr, kX - 22, 560, 44, 34, 6);
    fillC(cr, t.c.darker(0.1), 560, 594, 3);
    for (int s : {-1, 1}) button(cr, kX + s * 38, 602, 7, t.accent);
  }
  trouserPath(cr, t);
  fillC(cr, t.c, hem, kWaistY);
  // Every style draws inside this clip, so its lines can run past the cloth. The outline is
  // repeated after the restore because the decoration covers the inner half of it.
  cairo_save(cr);
  trouserPath(cr, t);
  cairo_clip(cr);
  switch (t.style) {
    case Look::Plain:
    case Look::Overalls:
      trousersOveralls(cr, t, hem);
      break;
    case Look::Jeans:
      trousersJeans(cr, hem);
      break;
    case Look::SideStripe:
      trousersSideStripe(cr, t, hem);
      break;
    case Look::Checks:
      trousersChecks(cr, t, hem);
      break;
    case Look::Cargo:
      trousersCargo(cr, t);
      break;
    case Look::Cuffs:
      trousersCuffs(cr, t, hem);
      break;
    case Look::Cords:
      trousersCords(cr, t, hem);
      break;
    case Look::Patches:
      trousersPatches(cr, t);
      break;
  }
  cairo_restore(cr);
  trouserPath(cr, t);
  stroke(cr);
  // Waistband (under the bib of the overalls) and belt.
  if (t.style != Look::Overalls) {
    roundedRectPath(cr, kX - 67, kWaistY - 18, 134, 20, 6);
    // The band runs from y 510 to 530, over the trousers' top edge. A belted pair gets leather
    // brown whatever its colour; the others get a darker tone of their own cloth.
    fillC(cr, t.belt ? hex(0x8a5a3c) : t.c.darker(0.12), kWaistY - 18, kWaistY + 2, 3);
    if (t.belt) {
      roundedRectPath(cr, kX - 12, kWaistY - 21, 24, 26, 5);
      fillC(cr, pal::lemon, kWaistY - 21, kWaistY + 5, 3);
    } else {
      button(cr, kX, kWaistY - 8, 5, t.accent);
    }
  }
}

// --- Shoes ---------------------------------------------------------------------------------------

enum class ShoeKind {
  Sneaker,
  Velcro,
  Boot,
  Formal,
  RainBoot,
  Sandal,
  HighTop,
  SlipOn,
  Trainer,
  Clog
};

// One pair of shoes as data. For formal shoes, boots and rain boots the accent is also the colour
// of the sole; on the others it colours caps, straps, stripes or checks.
struct Shoe {
  Rgb c, accent;
  ShoeKind kind;
};

const Shoe kShoes[10] = {
    {kRed, pal::white, ShoeKind::Sneaker},
    {pal::blue, pal::lemon, ShoeKind::Velcro},
    {kLeather, hex(0x6a3c26), ShoeKind::Boot},
    {kSoftBlack, hex(0x2e2a38), ShoeKind::Formal},
    {pal::green, pal::green.darker(0.2), ShoeKind::RainBoot},
    {pal::lemon, hex(0xe89a3c), ShoeKind::Sandal},
    {kOrange, pal::white, ShoeKind::HighTop},
    {pal::purple, pal::white, ShoeKind::SlipOn},
    {pal::white, pal::sky, ShoeKind::Trainer},
    {pal::pink, pal::rose, ShoeKind::Clog},
};

// Height of the upper edge. Values above 160 also tell shoeUpperPath to draw a shaft, and
// itemExtent uses the result to fit the card. Sandals have no upper, but the default of 152 plus
// the margin of 8 there still covers their buckle, which ends at y 158.
double shoeTop(ShoeKind k) {
  switch (k) {
    case ShoeKind::Boot:
      return 212;
    case ShoeKind::RainBoot:
      return 232;
    case ShoeKind::HighTop:
      return 190;
    case ShoeKind::Formal:
    case ShoeKind::SlipOn:
      return 140;
    default:
      return 152;
  }
}

// One shoe seen from the front, toe turned a little outwards (side s).
void shoeUpperPath(cairo_t* cr, double fx, int s, double top) {
  const double toe = s * 6;
  cairo_move_to(cr, fx - 31 + toe, 104);
  // The cap of 146 on the control point keeps the foot the same shape under a tall shaft. Without
  // it a rain boot with its top at 232 would bulge all the way up.
  cairo_curve_to(cr, fx - 34 + toe, 128, fx - 24, std::min(top, 146.0), fx - 22, top - 8);
  // Shafts flare slightly at the rim: for a boot the side goes from (fx - 22, 204) out to (fx -
  // 24, 212). Low shoes skip this step.
  if (top > 160) cairo_line_to(cr, fx - 24, top);
  cairo_curve_to(cr, fx - 10, top + 4, fx + 10, top + 4, fx + 24, top);
  if (top > 160) cairo_line_to(cr, fx + 22, top - 8);
  cairo_curve_to(cr, fx + 24, std::min(top, 146.0), fx + 34 + toe, 128, fx + 31 + toe, 104);
  cairo_close_path(cr);
}

// What each kind wears on its upper (clipped to it): toe caps, laces, straps, shine, checks.
void shoeTrim(cairo_t* cr, const Shoe& sh, double fx, int s, double top, double toe) {
  switch (sh.kind) {
    case ShoeKind::Sneaker:
    case ShoeKind::HighTop:
      // White toe cap and laces.
      ellipsePath(cr, fx + toe, 104, 30, 18);
      fillC(cr, sh.accent, 88, 122, 3);
      // Each pass adds one cross of laces 14 higher: two for a sneaker, at y 128 and 142, and two
      // more for a high-top, at 156 and 170. They form one path and are stroked together.
      for (int i = 0; i < (sh.kind == ShoeKind::HighTop ? 4 : 2); ++i) {
        double y = 128 + i * 14;
        cairo_move_to(cr, fx - 9, y);
        cairo_line_to(cr, fx + 9, y + 6);
        cairo_move_to(cr, fx + 9, y);
        cairo_line_to(cr, fx - 9, y + 6);
      }
      strokeColor(cr, pal::white, 3.5);
      if (sh.kind == ShoeKind::HighTop) {
        cairo_arc(cr, fx + s * 20, 160, 10, 0, 2 * kPi);
        fillC(cr, pal::white, 150, 170, 2.5);
        starPath(cr, fx + s * 20, 160, 8, 3.5);
        setColor(cr, kNavy);
        cairo_fill(cr);
      }
      break;
    case ShoeKind::Velcro:
      for (double y : {124.0, 142.0}) {
        roundedRectPath(cr, fx - 30, y - 6, 60, 12, 5);
        fillC(cr, sh.accent, y - 6, y + 6, 3);
      }
      break;
    case ShoeKind::Boot:
      for (int i = 0; i < 4; ++i) {
        double y = 140 + i * 18;
        cairo_move_to(cr, fx - 10, y);
        cairo_line_to(cr, fx + 10, y + 6);
        cairo_move_to(cr, fx + 10, y);
        cairo_line_to(cr, fx - 10, y + 6);
      }
      strokeColor(cr, pal::lemon, 3);
      // A wide rectangle clipped to the shaft makes the collar of the boot, from y 200 to 212. It
      // is painted after the laces, whose last cross ends at 200, just below it.
      cairo_rectangle(cr, fx - 40, top - 12, 80, 12);
      setColor(cr, sh.accent);
      cairo_fill(cr);
      break;
    case ShoeKind::Formal:
      look::gloss(cr, fx + toe - 6, 126, 14, 6, 0.6);
      break;
    case ShoeKind::RainBoot:
      cairo_rectangle(cr, fx - 40, top - 16, 80, 16);
      setColor(cr, sh.c.lighter(0.3));
      cairo_fill(cr);
      look::gloss(cr, fx - 10, 170, 6, 40, 0.5);
      break;
    case ShoeKind::SlipOn:
      for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 8; ++col)
          if ((row + col) % 2 == 0) {
            cairo_rectangle(cr, fx - 36 + col * 9, 104 + row * 9, 9, 9);
            setColor(cr, sh.accent, 0.85);
            cairo_fill(cr);
          }
      break;
    case ShoeKind::Trainer:
      for (int i = 0; i < 3; ++i) {
        // Multiplying by s makes the three stripes lean outwards on both shoes.
        cairo_move_to(cr, fx + s * (2 + i * 9), 112);
        cairo_line_to(cr, fx + s * (14 + i * 9), 146);
      }
      strokeColor(cr, sh.accent, 5);
      break;
    case ShoeKind::Clog:
      for (int i = 0; i < 5; ++i) dot(cr, fx - 16 + i * 8 + toe, 132 + (i % 2) * 8, 3, sh.accent);
      break;
    case ShoeKind::Sandal:
      break;
  }
}

// Draws the pair in one frame. For each side the sole comes first, then the upper over it, then
// the clipped trim, then the upper's outline again. n runs from 1 to 10 and is not checked.
void shoeLayer(cairo_t* cr, int n) {
  const Shoe& sh = kShoes[n - 1];
  const double top = shoeTop(sh.kind);
  for (int s : {-1, 1}) {
    const double fx = footX(s), toe = s * 6;
    // Sole.
    const double soleH = sh.kind == ShoeKind::Sandal || sh.kind == ShoeKind::Clog ? 16 : 14;
    // White is the fallback. Sandals and clogs also fall through to it here and get their own
    // colours in the two lines that follow, so those must stay after this choice.
    Rgb soleC = sh.kind == ShoeKind::Formal                                  ? sh.accent
                : sh.kind == ShoeKind::Trainer                               ? pal::sky
                : sh.kind == ShoeKind::Boot || sh.kind == ShoeKind::RainBoot ? sh.accent
                                                                             : pal::white;
    if (sh.kind == ShoeKind::Sandal) soleC = pal::brown.lighter(0.2);
    if (sh.kind == ShoeKind::Clog) soleC = sh.c.darker(0.15);
    // The extra 6 make the sole reach up behind the upper, whose lower edge is at y 104. A usual
    // sole therefore spans y 96 to 116 and leaves no gap.
    roundedRectPath(cr, fx - 36 + toe, kSoleY, 72, soleH + 6, 9);
    fillC(cr, soleC, kSoleY, kSoleY + soleH + 6, 3.5);
    if (sh.kind == ShoeKind::Sandal) {
      // A strap over the toes, a strap up the middle to the ankle strap, and a buckle.
      roundedRectPath(cr, fx - 27 + toe * 0.5, 112, 54, 13, 6);
      fillC(cr, sh.c, 112, 125, 3);
      roundedRectPath(cr, fx - 5 + toe * 0.3, 118, 10, 36, 4);
      fillC(cr, sh.c, 118, 154, 3);
      roundedRectPath(cr, fx - 24, 146, 48, 11, 5);
      fillC(cr, sh.c, 146, 157, 3);
      roundedRectPath(cr, fx + s * 18 - 6, 145, 12, 13, 3);
      fillC(cr, hex(0xd8dde8), 145, 158, 2.5);
      // A sandal is just straps on a sole, so it skips the upper, its trim and its outline. That
      // is why shoeTrim has nothing to do for this kind.
      continue;
    }
    shoeUpperPath(cr, fx, s, top);
    fillC(cr, sh.c, 104, top);
    cairo_save(cr);
    shoeUpperPath(cr, fx, s, top);
    cairo_clip(cr);
    shoeTrim(cr, sh, fx, s, top, toe);
    cairo_restore(cr);
    shoeUpperPath(cr, fx, s, top);
    stroke(cr, 3.5);
    // The heel strap is drawn after the clip is gone, because its rounded ends lie at the edge of
    // the upper and would be cut off.
    if (sh.kind == ShoeKind::Clog) {
      cairo_move_to(cr, fx - 26, 140);
      cairo_curve_to(cr, fx - 24, 118, fx + 24, 118, fx + 26, 140);
      strokeColor(cr, sh.accent, 6);
    }
  }
}

// --- Ties ----------------------------------------------------------------------------------------

enum class TieKind { Long, Bow, Skinny, Wide };
enum class TiePrint { Plain, Stripes, Dots, Star, Checks, Heart };

// One tie as data. The bow has its own shape and drawing path; the other kinds share the blade and
// differ in its width and length.
struct Tie {
  Rgb c, accent;
  TieKind kind;
  TiePrint print;
};

const Tie kTies[10] = {
    {kRed, pal::lemon, TieKind::Long, TiePrint::Stripes},
    {pal::blue, pal::white, TieKind::Bow, TiePrint::Dots},
    {pal::green, pal::white, TieKind::Skinny, TiePrint::Plain},
    {pal::purple, pal::pink, TieKind::Long, TiePrint::Dots},
    {pal::lemon, kOrange, TieKind::Bow, TiePrint::Stripes},
    {kSoftBlack, kGrey, TieKind::Skinny, TiePrint::Stripes},
    {pal::pink, pal::rose, TieKind::Bow, TiePrint::Heart},
    {kOrange, pal::lemon, TieKind::Wide, TiePrint::Star},
    {pal::mint, kTeal, TieKind::Long, TiePrint::Checks},
    {pal::sky, pal::lemon, TieKind::Bow, TiePrint::Star},
};

void tieBladePath(cairo_t* cr, TieKind k) {
  // `half` is the widest half width and the blade reaches it at tip + half + 6. A long tie is thus
  // widest at y 561 and ends in a point at 540.
  const double half = k == TieKind::Skinny ? 8 : k == TieKind::Wide ? 21 : 15;
  const double tip = k == TieKind::Wide ? 586 : k == TieKind::Skinny ? 548 : 540;
  cairo_move_to(cr, kX - 6, 664);
  cairo_line_to(cr, kX - half, tip + half + 6);
  cairo_line_to(cr, kX, tip);
  cairo_line_to(cr, kX + half, tip + half + 6);
  cairo_line_to(cr, kX + 6, 664);
  cairo_close_path(cr);
}

// One wing of the bow, on side s. Both wings start at (kX, 668), the point which the knot later
// covers.
void bowPath(cairo_t* cr, int s) {
  cairo_move_to(cr, kX, 668);
  cairo_curve_to(cr, kX + s * 12, 690, kX + s * 36, 696, kX + s * 42, 684);
  cairo_curve_to(cr, kX + s * 46, 672, kX + s * 46, 662, kX + s * 42, 652);
  cairo_curve_to(cr, kX + s * 36, 640, kX + s * 12, 646, kX, 668);
  cairo_close_path(cr);
}

// y0 and y1 are the heights the pattern has to fill. The caller has already clipped to the blade
// or to one wing, so a pattern can be drawn over the whole width each time.
void tiePrint(cairo_t* cr, const Tie& t, double y0, double y1) {
  switch (t.print) {
    case TiePrint::Plain:
      break;
    case TiePrint::Stripes:
      // The stripes climb 30 from left to right, so they start 60 below the range; starting at y0
      // would leave the lower right corner bare.
      for (double y = y0 - 60; y < y1; y += 16) {
        cairo_move_to(cr, kX - 50, y);
        cairo_line_to(cr, kX + 50, y + 30);
      }
      strokeColor(cr, t.accent, 5);
      break;
    case TiePrint::Dots:
      for (double y = y0 + 6; y < y1; y += 14)
        for (double x = kX - 42; x < kX + 44; x += 14)
          dot(cr, x + (static_cast<int>((y - y0) / 14) % 2) * 7, y, 3, t.accent);
      break;
    case TiePrint::Star:
      starPath(cr, kX, (y0 + y1) / 2 - (t.kind == TieKind::Bow ? 0 : 6), 10, 4.5);
      setColor(cr, t.accent);
      cairo_fill(cr);
      if (t.kind == TieKind::Bow) {
        for (int s : {-1, 1}) {
          // A bow gets a star on each wing besides the one in the middle, most of which the knot
          // covers.
          starPath(cr, kX + s * 28, 668, 8, 3.5);
          setColor(cr, t.accent);
          cairo_fill(cr);
        }
      }
      break;
    case TiePrint::Checks:
      pattern::checks(cr, {kX - 30, y0, kX + 30, y1}, 12, 5, t.accent, 0.5);
      break;
    case TiePrint::Heart:
      // The hearts have fixed places on the two wings of a bow and do not use y0 and y1, so this
      // print suits that kind alone.
      for (int s : {-1, 1}) {
        heartPath(cr, kX + s * 26, 668, 8);
        setColor(cr, t.accent);
        cairo_fill(cr);
      }
      break;
  }
}

void tieLayer(cairo_t* cr, int n) {
  const Tie& t = kTies[n - 1];
  if (t.kind == TieKind::Bow) {
    // Each wing is filled, printed and outlined inside its own save and restore. The print is
    // therefore drawn twice in full, and each time the clip keeps one side of it. The knot comes
    // last to hide the point where the wings meet.
    for (int s : {-1, 1}) {
      bowPath(cr, s);
      fillC(cr, t.c, 644, 694);
      cairo_save(cr);
      bowPath(cr, s);
      cairo_clip(cr);
      tiePrint(cr, t, 640, 700);
      cairo_restore(cr);
      bowPath(cr, s);
      stroke(cr);
    }
    roundedRectPath(cr, kX - 9, 658, 18, 22, 6);
    fillC(cr, t.c.darker(0.1), 658, 680, 3.5);
    return;
  }
  tieBladePath(cr, t.kind);
  fillC(cr, t.c, 540, 664);
  cairo_save(cr);
  tieBladePath(cr, t.kind);
  cairo_clip(cr);
  tiePrint(cr, t, 536, 664);
  cairo_restore(cr);
  tieBladePath(cr, t.kind);
  stroke(cr, 3.5);
  // The knot.
  const double kw = t.kind == TieKind::Skinny ? 8 : 11;
  cairo_move_to(cr, kX - kw, 682);
  cairo_line_to(cr, kX + kw, 682);
  cairo_line_to(cr, kX + kw * 0.6, 660);
  cairo_line_to(cr, kX - kw * 0.6, 660);
  cairo_close_path(cr);
  fillC(cr, t.c.darker(0.08), 660, 682, 3.5);
}

// --- Coats ---------------------------------------------------------------------------------------

enum class CoatKind {
  Blazer,
  Hoodie,
  Denim,
  Raincoat,
  KnitVest,
  Cardigan,
  Varsity,
  Puffer,
  Leather,
  Trench
};

// One coat as data. `kind` decides nearly everything: hem, sleeves, width of the opening, pattern
// on the fronts and details.
struct Coat {
  Rgb c, accent;
  CoatKind kind;
};

const Coat kCoats[10] = {
    {kNavy, pal::lemon, CoatKind::Blazer},        {kRed, pal::white, CoatKind::Hoodie},
    {kDenim, pal::lemon, CoatKind::Denim},        {pal::lemon, hex(0xe89a3c), CoatKind::Raincoat},
    {kGrey, pal::white, CoatKind::KnitVest},      {pal::green, pal::lemon, CoatKind::Cardigan},
    {pal::rose, pal::white, CoatKind::Varsity},   {kOrange, pal::white, CoatKind::Puffer},
    {kLeather, hex(0xd8dde8), CoatKind::Leather}, {pal::lilac, pal::purple, CoatKind::Trench},
};

// The knitted vest and the puffer are sleeveless. The answer changes the panels' shape as well as
// whether sleeves are drawn, so both uses must ask this function.
bool hasSleeves(CoatKind k) {
  return k != CoatKind::KnitVest && k != CoatKind::Puffer;
}

// As with trousers, a smaller value means a longer garment. The fronts, their patterns and the
// card's crop all start from it.
double coatHem(CoatKind k) {
  switch (k) {
    case CoatKind::Raincoat:
      return 372;
    case CoatKind::Trench:
      return 384;
    case CoatKind::KnitVest:
    case CoatKind::Puffer:
      return 488;
    case CoatKind::Denim:
    case CoatKind::Leather:
      return 486;
    default:
      return 462;
  }
}

// Half the gap between the two fronts at the neck and at the hem (0 = closed).
void coatGap(CoatKind k, double& top, double& bottom) {
  // Both results are written in every case, so coatPanelPath can pass variables it has not set. A
  // bottom value above the top one makes the coat open wider towards the hem.
  switch (k) {
    case CoatKind::KnitVest:
      top = 0, bottom = 0;
      break;
    case CoatKind::Puffer:
      top = 3, bottom = 3;
      break;
    case CoatKind::Blazer:
    case CoatKind::Trench:
      top = 22, bottom = 30;
      break;
    default:
      top = 20, bottom = 40;
  }
}

void coatPanelPath(cairo_t* cr, const Coat& c, int s) {
  const double hem = coatHem(c.kind);
  double gt, gb;
  coatGap(c.kind, gt, gb);
  const bool sleeves = hasSleeves(c.kind);
  const double flare = c.kind == CoatKind::Raincoat || c.kind == CoatKind::Trench ? 16 : 0;
  // The outline of one front: neck, shoulder, outer side, hem and back up the opening. Multiplying
  // each offset by s mirrors it, so the two sides cannot drift apart.
  cairo_move_to(cr, kX + s * gt, 690);
  cairo_line_to(cr, kX + s * 28, 698);
  if (sleeves) {
    cairo_curve_to(cr, kX + s * 56, 694, kX + s * 78, 684, kX + s * 82, 654);
    cairo_curve_to(cr, kX + s * 86, 600, kX + s * 74, 560, kX + s * (74 + flare), hem);
  } else {
    // Without sleeves the shoulder stops at 50 from the midline and an arm hole is cut down to y
    // 612, so the shirt's sleeve shows beside it.
    cairo_line_to(cr, kX + s * 50, 696);
    cairo_curve_to(cr, kX + s * 54, 650, kX + s * 64, 620, kX + s * 76, 612);
    cairo_curve_to(cr, kX + s * 74, 570, kX + s * 72, 540, kX + s * 72, hem);
  }
  cairo_line_to(cr, kX + s * gb, hem);
  if (c.kind == CoatKind::KnitVest) {
    // A V neck down to the chest.
    cairo_line_to(cr, kX, 590);
  }
  cairo_close_path(cr);
}

// Shared by blazer and trench coat, which have the same lapels and pocket flaps. After that the
// blazer gets two buttons on one side, and the trench coat a belt with a buckle and a double row
// of buttons.
void coatTrench(cairo_t* cr, const Coat& c) {
  for (int s : {-1, 1}) {
    // Lapels.
    cairo_move_to(cr, kX + s * 22, 690);
    cairo_line_to(cr, kX + s * 46, 690);
    cairo_line_to(cr, kX + s * 40, 660);
    cairo_line_to(cr, kX + s * 52, 650);
    cairo_line_to(cr, kX + s * 28, 580);
    cairo_close_path(cr);
    fillC(cr, c.c.lighter(0.15), 580, 690, 3);
    roundedRectPath(cr, kX + s * 50 - 15, 520, 30, 6, 3);
    fillC(cr, c.c.darker(0.15), 520, 526, 2.5);
  }
  if (c.kind == CoatKind::Blazer) {
    for (double y : {560.0, 526.0}) button(cr, kX - 38, y, 6, c.accent);
  } else {
    roundedRectPath(cr, kX - 80, 470, 160, 20, 6);
    fillC(cr, c.accent, 470, 490, 3);
    roundedRectPath(cr, kX - 12, 466, 24, 28, 4);
    fillC(cr, pal::lemon, 466, 494, 3);
    for (double y : {560.0, 520.0, 430.0}) {
      button(cr, kX - 44, y, 6, c.accent);
      button(cr, kX + 44, y, 6, c.accent);
    }
  }
}

void coatLeather(cairo_t* cr, const Coat& c, double hem) {
  // Shared by hoodie and leather jacket. These lines run along the opening, a few points inside
  // the edge that coatGap gives (20 at the neck, 40 at the hem), so a change of the gap has to be
  // followed here.
  for (int s : {-1, 1}) {
    cairo_move_to(cr, kX + s * 24, 686);
    cairo_line_to(cr, kX + s * 42, hem + 2);
    strokeColor(cr, c.kind == CoatKind::Leather ? c.accent : c.c.darker(0.2), 4);
  }
  if (c.kind == CoatKind::Hoodie) {
    for (int s : {-1, 1}) {
      cairo_move_to(cr, kX + s * 30, 684);
      cairo_line_to(cr, kX + s * 32, 628);
      strokeColor(cr, c.accent, 3.5);
      dot(cr, kX + s * 32, 626, 4, c.accent);
    }
    cairo_rectangle(cr, kX - 90, hem, 180, 14);
    for (int s : {-1, 1}) {
      roundedRectPath(cr, kX + s * 58 - 14, 500, 28, 30, 6);
      fillC(cr, c.c.darker(0.1), 500, 530, 3);
    }
    cairo_new_path(cr);
  } else {
    for (int s : {-1, 1}) {
      // Wide collar and a zipped chest pocket.
      cairo_move_to(cr, kX + s * 24, 692);
      cairo_line_to(cr, kX + s * 62, 690);
      cairo_line_to(cr, kX + s * 44, 640);
      cairo_close_path(cr);
      fillC(cr, c.c.darker(0.12), 640, 692, 3);
      cairo_move_to(cr, kX + s * 50, 610);
      cairo_line_to(cr, kX + s * 70, 590);
      strokeColor(cr, c.accent, 3.5);
    }
  }
}

void coatDenim(cairo_t* cr, const Coat& c) {
  // Each side gets a collar flap and a chest pocket with its button; the front buttons are a
  // single row on one side.
  for (int s : {-1, 1}) {
    cairo_move_to(cr, kX + s * 22, 692);
    cairo_line_to(cr, kX + s * 58, 692);
    cairo_line_to(cr, kX + s * 40, 654);
    cairo_close_path(cr);
    fillC(cr, c.c.lighter(0.2), 654, 692, 3);
    roundedRectPath(cr, kX + s * 50 - 16, 598, 32, 30, 5);
    fillC(cr, c.c.darker(0.1), 598, 628, 3);
    button(cr, kX + s * 50, 620, 4, c.accent);
  }
  for (double y : {640.0, 580.0, 520.0}) button(cr, kX - 30, y, 5, pal::lemon);
}

void coatRaincoat(cairo_t* cr, const Coat& c) {
  // Three fastenings, each made of two matching tabs at the same height, one on either front.
  for (double y : {620.0, 540.0, 460.0}) {
    roundedRectPath(cr, kX - 48, y - 5, 24, 10, 5);
    fillC(cr, c.accent, y - 5, y + 5, 2.5);
    roundedRectPath(cr, kX + 24, y - 5, 24, 10, 5);
    fillC(cr, c.accent, y - 5, y + 5, 2.5);
  }
  for (int s : {-1, 1}) {
    roundedRectPath(cr, kX + s * 60 - 18, 420, 36, 8, 4);
    fillC(cr, c.c.darker(0.12), 420, 428, 2.5);
  }
}

void coatKnitVest(cairo_t* cr, const Coat& c) {
  // The ribbed edge of the V runs from both shoulders to y 590. This coat has no gap between its
  // fronts, so the buttons can sit on the midline itself.
  cairo_move_to(cr, kX - 28, 698);
  cairo_line_to(cr, kX, 590);
  cairo_line_to(cr, kX + 28, 698);
  strokeColor(cr, c.c.darker(0.2), 6);
  for (double y : {560.0, 530.0, 500.0}) button(cr, kX, y, 5, c.accent);
}

void coatCardigan(cairo_t* cr, const Coat& c) {
  for (double y : {640.0, 600.0, 560.0, 520.0}) button(cr, kX - 30, y, 5.5, c.accent);
  for (int s : {-1, 1}) {
    roundedRectPath(cr, kX + s * 52 - 16, 490, 32, 30, 6);
    fillC(cr, c.c.darker(0.12), 490, 520, 3);
  }
}

void coatVarsity(cairo_t* cr, const Coat& c) {
  starPath(cr, kX - 48, 630, 16, 7);
  fillC(cr, c.accent, 614, 646, 2.5);
  for (double y : {640.0, 590.0, 540.0}) button(cr, kX - 28, y, 5, c.accent);
}

void coatPuffer(cairo_t* cr, const Coat& c, double hem) {
  // The zip covers the narrow gap of 3 on either side of the midline. The two collar halves are
  // drawn after it and stand up round the neck.
  cairo_move_to(cr, kX, 690);
  cairo_line_to(cr, kX, hem);
  strokeColor(cr, c.c.darker(0.25), 3);
  for (int s : {-1, 1}) {
    cairo_move_to(cr, kX + s * 4, 700);
    cairo_line_to(cr, kX + s * 36, 698);
    cairo_line_to(cr, kX + s * 30, 676);
    cairo_line_to(cr, kX + s * 4, 680);
    cairo_close_path(cr);
    fillC(cr, c.c.darker(0.1), 676, 700, 3);
  }
}

// The sleeves, with cuffs of the body colour (the varsity jacket's sleeves in its accent).
void coatSleeves(cairo_t* cr, const Coat& c) {
  const Rgb sleeveC = c.kind == CoatKind::Varsity ? c.accent : c.c;
  for (int s : {-1, 1}) {
    // The sleeves are wider than a shirt's (52 to 40 against 46 to 34 for a long one), so they
    // cover it. They stop at 0.96 of the arm, just short of the 0.98 of a long shirt sleeve.
    P a{kX + s * 58, 668};
    P b = along(shoulder(s), wrist(s), 0.96);
    limbPath(cr, a, b, 52, 40);
    fillC(cr, sleeveC, b.y, 690);
    P cuff = along(shoulder(s), wrist(s), 0.88);
    limbPath(cr, cuff, b, 40, 40);
    const Rgb cuffC = c.kind == CoatKind::Varsity ? c.c
                      : c.kind == CoatKind::Cardigan || c.kind == CoatKind::Hoodie
                          ? c.c.darker(0.15)
                          : c.c.darker(0.08);
    fillC(cr, cuffC, b.y, cuff.y, 3);
  }
}

// The two front panels, each with the stitching or knit of its kind and a soft shade.
void coatFronts(cairo_t* cr, const Coat& c, double hem) {
  for (int s : {-1, 1}) {
    coatPanelPath(cr, c, s);
    fillC(cr, c.c, hem, 698);
    // The patterns below span the full width of the coat for either side; the clip keeps the part
    // on this panel and stops the lines from crossing the opening.
    cairo_save(cr);
    coatPanelPath(cr, c, s);
    cairo_clip(cr);
    switch (c.kind) {
      case CoatKind::Puffer:
        // With the hem at 488 the quilting seams lie at y 514, 544, 574, 604, 634 and 664.
        // Counting from the hem keeps the bottom row the same height if the hem moves.
        for (double y = hem + 26; y < 690; y += 30) {
          cairo_move_to(cr, kX - 90, y);
          cairo_line_to(cr, kX + 90, y);
        }
        stroke(cr, 3);
        look::gloss(cr, kX + s * 40, 640, 18, 8, 0.45);
        break;
      case CoatKind::Varsity:
        for (double y : {hem + 8, hem + 18}) {
          cairo_move_to(cr, kX - 90, y);
          cairo_line_to(cr, kX + 90, y);
        }
        strokeColor(cr, c.accent, 4);
        break;
      case CoatKind::Denim:
        for (double y : {hem + 16, 600.0}) {
          cairo_move_to(cr, kX - 90, y);
          cairo_line_to(cr, kX + 90, y);
        }
        strokeColor(cr, c.accent, 2, 0.9);
        break;
      case CoatKind::KnitVest:
        for (double x = kX - 84; x < kX + 84; x += 12) {
          cairo_move_to(cr, x, hem);
          cairo_line_to(cr, x, 700);
        }
        strokeColor(cr, c.c.darker(0.15), 2.5, 0.6);
        // The plain band at the hem is painted after the knit's vertical ribs so that it covers
        // their lower ends.
        cairo_rectangle(cr, kX - 90, hem, 180, 14);
        setColor(cr, c.c.darker(0.15));
        cairo_fill(cr);
        break;
      default:
        break;
    }
    look::glow(cr, kX + s * 84, 560, 44, c.c.darker(0.3), 0.2);
    cairo_restore(cr);
    // The outline goes on again without the clip, as pattern and shade have painted over its inner
    // half.
    coatPanelPath(cr, c, s);
    stroke(cr);
  }
}

// Collars, buttons, zips, pockets and the like.
void coatDetails(cairo_t* cr, const Coat& c, double hem) {
  switch (c.kind) {
    case CoatKind::Blazer:
    case CoatKind::Trench:
      coatTrench(cr, c);
      break;
    case CoatKind::Hoodie:
    case CoatKind::Leather:
      coatLeather(cr, c, hem);
      break;
    case CoatKind::Denim:
      coatDenim(cr, c);
      break;
    case CoatKind::Raincoat:
      coatRaincoat(cr, c);
      break;
    case CoatKind::KnitVest:
      coatKnitVest(cr, c);
      break;
    case CoatKind::Cardigan:
      coatCardigan(cr, c);
      break;
    case CoatKind::Varsity:
      coatVarsity(cr, c);
      break;
    case CoatKind::Puffer:
      coatPuffer(cr, c, hem);
      break;
  }
}

// `lining` is true for cards and buttons, where the coat is shown empty, and false for the frame
// worn by the boy, where the shirt has to show through the open front.
void coatLayer(cairo_t* cr, int n, bool lining) {
  const Coat& c = kCoats[n - 1];
  const double hem = coatHem(c.kind);
  const bool sleeves = hasSleeves(c.kind);
  const bool hood = c.kind == CoatKind::Hoodie || c.kind == CoatKind::Raincoat;
  if (hood) {
    ellipsePath(cr, kX, 686, 64, 20);
    fillC(cr, c.c.darker(0.15), 666, 706);
  }
  // Sleeves come before the lining and the fronts, which hide their upper ends; the details come
  // last, on top of the panels' final outline.
  if (sleeves) coatSleeves(cr, c);
  if (lining) {
    // The inside of the back, seen between the open fronts when nobody wears it.
    torsoPath(cr, 4, hem + 4, 8);
    fillC(cr, c.c.darker(0.4), hem, 696, 3);
  }
  coatFronts(cr, c, hem);
  coatDetails(cr, c, hem);
}

// --- Goggles and glasses -------------------------------------------------------------------------

enum class GlassKind { Round, Square, Star, Heart, Swim, Ski, Aviator, ThreeD, Mask, Diving };

// One pair of glasses as data. `lens` has no effect on the ski goggles, the 3D glasses and the
// mask: the first two set their own lens colours and the mask has open eye holes.
struct Glasses {
  Rgb frame, lens;
  GlassKind kind;
};

const Glasses kGlasses[10] = {
    {hex(0xa0603c), pal::sky, GlassKind::Round},  {kSoftBlack, pal::sky, GlassKind::Square},
    {kRed, pal::lemon, GlassKind::Star},          {pal::rose, pal::pink, GlassKind::Heart},
    {pal::blue, pal::sky, GlassKind::Swim},       {pal::green, kOrange, GlassKind::Ski},
    {pal::lemon, kSoftBlack, GlassKind::Aviator}, {pal::white, kRed, GlassKind::ThreeD},
    {pal::purple, pal::purple, GlassKind::Mask},  {kOrange, pal::sky, GlassKind::Diving},
};

// A see-through lens with a shine.
void lensFill(cairo_t* cr, Rgb lens, double y0, double y1, double alpha) {
  // The gradient starts at the top (y1) with a lighter and thinner tint and reaches the full
  // colour at the bottom. An alpha of 0.3 gives 0.21 at the top. The path is kept, because the
  // callers go on to stroke the rim along it.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y1, 0, y0);
  cairo_pattern_add_color_stop_rgba(p, 0, lens.lighter(0.4).r, lens.lighter(0.4).g,
                                    lens.lighter(0.4).b, alpha * 0.7);
  cairo_pattern_add_color_stop_rgba(p, 1, lens.r, lens.g, lens.b, alpha);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// A short diagonal glint up and to the left of (x, y); r sets its offset and length, while its
// width is fixed.
void lensShine(cairo_t* cr, double x, double y, double r) {
  cairo_move_to(cr, x - r * 0.5, y + r * 0.1);
  cairo_line_to(cr, x - r * 0.1, y + r * 0.5);
  strokeColor(cr, pal::white, 4, 0.8);
}

// `path` is called once per lens with the x of that eye and has to start a fresh path and build
// the lens there. y0 and y1 are the lens's lower and upper edge and serve the tint alone.
void framedLens(cairo_t* cr, const Glasses& g, std::function<void(double)> path, double alpha,
                double rim, double y0, double y1) {
  for (int s : {-1, 1}) {
    path(kX + s * kEyeDx);
    lensFill(cr, g.lens, y0, y1, alpha);
    setColor(cr, pal::outline);
    // The rim is two strokes along one path: a wide one in the outline colour, then a narrower one
    // in the frame colour. What remains of the first shows as a thin outline on both sides of the
    // rim, so the order matters and the path must survive the first stroke.
    cairo_set_line_width(cr, ow(rim + 2 * kOutline - 1));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, g.frame);
    cairo_set_line_width(cr, ow(rim));
    cairo_stroke(cr);
    lensShine(cr, kX + s * kEyeDx - 6, kEyeY + 6, 16);
  }
}

// Joins the lenses across the nose with the same double stroke as the rims. `half` should reach
// the rims: a round lens of radius 24 centred 33 out ends 9 from the midline, so 10 just touches
// it. A lift of 0 gives a straight bar.
void bridge(cairo_t* cr, Rgb c, double y, double half, double lift = 6) {
  cairo_move_to(cr, kX - half, y);
  cairo_curve_to(cr, kX - half / 2, y + lift, kX + half / 2, y + lift, kX + half, y);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, ow(5 + 2 * kOutline - 1));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, c);
  cairo_set_line_width(cr, ow(5));
  cairo_stroke(cr);
}

// The arms of the glasses run out to 84, the side of the head. Callers draw them before the lenses
// so that the rims cover their inner ends.
void temples(cairo_t* cr, Rgb c, double y) {
  for (int s : {-1, 1}) {
    cairo_move_to(cr, kX + s * 58, y);
    cairo_line_to(cr, kX + s * 84, y + 4);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, ow(4 + 2 * kOutline - 1));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, ow(4));
    cairo_stroke(cr);
  }
}

void strap(cairo_t* cr, Rgb c, double y, double half) {
  // Reaches 92 to each side, a little past the head's 84, so the strap seems to go round it.
  // Callers draw it first and put the lenses over it.
  roundedRectPath(cr, kX - 92, y - half, 184, 2 * half, half);
  fillC(cr, c, y - half, y + half, 3);
}

void glassesRound(cairo_t* cr, const Glasses& g, double y) {
  temples(cr, g.frame, y + 4);
  framedLens(
      cr, g, [&](double x) { cairo_new_path(cr), cairo_arc(cr, x, y, 24, 0, 2 * kPi); }, 0.3, 5,
      y - 24, y + 24);
  bridge(cr, g.frame, y + 4, 10);
}

void glassesSquare(cairo_t* cr, const Glasses& g, double y) {
  temples(cr, g.frame, y + 8);
  framedLens(
      cr, g, [&](double x) { cairo_new_path(cr), roundedRectPath(cr, x - 27, y - 20, 54, 40, 9); },
      0.3, 8, y - 20, y + 20);
  bridge(cr, g.frame, y + 8, 8, 4);
}

void glassesStar(cairo_t* cr, const Glasses& g, double y) {
  temples(cr, g.frame, y + 6);
  framedLens(
      cr, g, [&](double x) { cairo_new_path(cr), starPath(cr, x, y, 34, 17); }, 0.45, 5, y - 30,
      y + 34);
  bridge(cr, g.frame, y + 4, 8, 4);
}

void glassesHeart(cairo_t* cr, const Glasses& g, double y) {
  temples(cr, g.frame, y + 6);
  framedLens(
      cr, g, [&](double x) { cairo_new_path(cr), heartPath(cr, x, y - 2, 22); }, 0.5, 5, y - 26,
      y + 26);
  bridge(cr, g.frame, y + 4, 8, 4);
}

void glassesSwim(cairo_t* cr, const Glasses& g, double y) {
  strap(cr, g.frame.darker(0.1), y, 7);
  framedLens(
      cr, g, [&](double x) { cairo_new_path(cr), ellipsePath(cr, x, y, 24, 19); }, 0.45, 7, y - 19,
      y + 19);
  bridge(cr, g.frame, y, 8, 0);
}

void glassesSki(cairo_t* cr, const Glasses& g, double y) {
  strap(cr, kSoftBlack, y + 2, 10);
  roundedRectPath(cr, kX - 76, y - 28, 152, 58, 28);
  fillC(cr, g.frame, y - 28, y + 30);
  roundedRectPath(cr, kX - 66, y - 20, 132, 42, 21);
  // The tint runs from side to side in fixed colours, unlike lensFill, which shades from top to
  // bottom in the item's lens colour.
  cairo_pattern_t* p = cairo_pattern_create_linear(kX - 66, 0, kX + 66, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.82, 0.4, 0.92);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.55, 0.55, 0.92);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.7, 0.55, 0.95, 0.92);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  stroke(cr, 3);
  cairo_move_to(cr, kX - 40, y + 10);
  cairo_line_to(cr, kX - 20, y + 14);
  cairo_move_to(cr, kX + 16, y - 6);
  cairo_line_to(cr, kX + 44, y + 2);
  strokeColor(cr, pal::white, 5, 0.8);
}

void glassesAviator(cairo_t* cr, const Glasses& g, double y) {
  temples(cr, g.frame, y + 10);
  framedLens(
      cr, g,
      [&](double x) {
        cairo_new_path(cr);
        // The outline is not symmetric, so o mirrors it: 1 for the lens right of the midline and
        // -1 for the left one, which puts the sloping side outwards on both.
        const double o = x > kX ? 1 : -1;
        cairo_move_to(cr, x - o * 22, y + 16);
        cairo_curve_to(cr, x - o * 4, y + 20, x + o * 22, y + 20, x + o * 26, y + 10);
        cairo_curve_to(cr, x + o * 28, y - 10, x + o * 12, y - 26, x - o * 4, y - 24);
        cairo_curve_to(cr, x - o * 20, y - 22, x - o * 26, y - 4, x - o * 22, y + 16);
        cairo_close_path(cr);
      },
      0.9, 3.5, y - 24, y + 20);
  // Two bars, a straight one above and a curved one below it, make the double bridge of this
  // style.
  bridge(cr, g.frame, y + 14, 10, 0);
  bridge(cr, g.frame, y + 6, 10, 4);
}

void glassesThreeD(cairo_t* cr, const Glasses& g, double y) {
  temples(cr, g.frame, y + 6);
  roundedRectPath(cr, kX - 66, y - 22, 132, 46, 10);
  fillC(cr, g.frame, y - 22, y + 24);
  const Rgb lenses[2] = {kRed, hex(0x4fd6e8)};
  for (int i = 0; i < 2; ++i) {
    // The lenses span -58 to -8 and 8 to 58 around the midline, so the frame shows between them as
    // the bridge.
    roundedRectPath(cr, kX + (i ? 8 : -58), y - 14, 50, 30, 7);
    lensFill(cr, lenses[i], y - 14, y + 16, 0.75);
    stroke(cr, 3);
  }
}

void glassesMask(cairo_t* cr, const Glasses& g, double y) {
  // A hero's eye mask with two eye holes and tails tied at the back.
  for (int s : {-1, 1}) {
    cairo_move_to(cr, kX + s * 70, y + 8);
    cairo_curve_to(cr, kX + s * 86, y + 10, kX + s * 96, y, kX + s * 100, y - 14);
    cairo_curve_to(cr, kX + s * 88, y - 8, kX + s * 80, y - 4, kX + s * 70, y - 4);
    cairo_close_path(cr);
    fillC(cr, g.frame.darker(0.1), y - 14, y + 10, 3);
  }
  cairo_save(cr);
  // With the even-odd rule the two ellipses become holes in the mask whichever way they are wound,
  // and the eyes of the body layer show through. They must be added to the same path as the mask.
  // The fill rule is part of the saved state, so the restore puts the usual rule back.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_move_to(cr, kX - 74, y + 6);
  cairo_curve_to(cr, kX - 70, y + 34, kX - 20, y + 36, kX, y + 18);
  cairo_curve_to(cr, kX + 20, y + 36, kX + 70, y + 34, kX + 74, y + 6);
  cairo_curve_to(cr, kX + 70, y - 26, kX + 24, y - 30, kX, y - 12);
  cairo_curve_to(cr, kX - 24, y - 30, kX - 70, y - 26, kX - 74, y + 6);
  cairo_close_path(cr);
  for (int s : {-1, 1}) ellipsePath(cr, kX + s * kEyeDx, y, 19, 16);
  fillC(cr, g.frame, y - 30, y + 36);
  cairo_restore(cr);
}

void glassesDiving(cairo_t* cr, const Glasses& g, double y) {
  // One wide lens in a thick rubber frame, a strap and a snorkel up the side.
  strap(cr, g.frame.darker(0.15), y + 2, 8);
  // The snorkel goes on before the frame, so the mask covers its lower end. It rises to nearly y +
  // 70, which is why the goggles' box in itemExtent reaches so much higher above the eyes than
  // below them.
  cairo_move_to(cr, kX + 90, y - 10);
  cairo_line_to(cr, kX + 96, y + 60);
  cairo_curve_to(cr, kX + 97, y + 72, kX + 104, y + 72, kX + 106, y + 60);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, ow(12 + 2 * kOutline - 1));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, pal::lemon);
  cairo_set_line_width(cr, ow(12));
  cairo_stroke(cr);
  roundedRectPath(cr, kX - 72, y - 30, 144, 62, 26);
  fillC(cr, g.frame, y - 30, y + 32);
  roundedRectPath(cr, kX - 60, y - 20, 120, 42, 18);
  lensFill(cr, g.lens, y - 20, y + 22, 0.45);
  stroke(cr, 3);
  lensShine(cr, kX - 36, y + 6, 24);
}

// n runs from 1 to 10 and is not checked. Every kind is drawn relative to the eyes' height, so
// moving kEyeY takes all the glasses along.
void glassesLayer(cairo_t* cr, int n) {
  const Glasses& g = kGlasses[n - 1];
  const double y = kEyeY;
  switch (g.kind) {
    case GlassKind::Round:
      glassesRound(cr, g, y);
      break;
    case GlassKind::Square:
      glassesSquare(cr, g, y);
      break;
    case GlassKind::Star:
      glassesStar(cr, g, y);
      break;
    case GlassKind::Heart:
      glassesHeart(cr, g, y);
      break;
    case GlassKind::Swim:
      glassesSwim(cr, g, y);
      break;
    case GlassKind::Ski:
      glassesSki(cr, g, y);
      break;
    case GlassKind::Aviator:
      glassesAviator(cr, g, y);
      break;
    case GlassKind::ThreeD:
      glassesThreeD(cr, g, y);
      break;
    case GlassKind::Mask:
      glassesMask(cr, g, y);
      break;
    case GlassKind::Diving:
      glassesDiving(cr, g, y);
      break;
  }
}

// --- Frames --------------------------------------------------------------------------------------

// A layer of the boy: the figure's drawing (look space), cut as a frame centred on the layer's
// place (cx, cy in layer space) and just big enough for the drawing's ink.
// `name` is the layer's frame, or the frame of one of its items.
Art layerFrame(const CharacterLayer& at, std::string name, std::string note,
               std::function<void(cairo_t*)> draw) {
  // This point becomes the centre of the frame, so it has to be the place where the screens put
  // the sprite; the drawing itself stays where the figure has it.
  const double cx = look::written(at.at.x), cy = look::written(at.at.y);
  Art a;
  a.name = std::move(name);
  a.cx = cx;
  a.cy = cy;
  a.screens = kBoth;
  a.note = std::move(note);
  a.draw = [d = std::move(draw)](cairo_t* cr) {
    look::begin(cr);
    // Cairo applies these to a point in reverse order: the soles on the midline go to the origin,
    // the figure is scaled, and the result moves to the stage. Scaling first would shrink him
    // towards the origin and lift him off his place.
    cairo_translate(cr, kStandX, kStandSoleY);
    cairo_scale(cr, kStand, kStand);
    cairo_translate(cr, -kX, -kSoleY);
    // Outlines as thick as the unscaled drawing's, like the rest of the screen's.
    const double saved = tLine;
    // 1 / 0.89 is about 1.124, which the scale of 0.89 brings back to 1. The old value is put back
    // afterwards because tLine belongs to the thread and the next drawing on it would otherwise
    // inherit this one.
    tLine = 1 / kStand;
    d(cr);
    tLine = saved;
    cairo_restore(cr);
  };
  // A recording surface without extents is unbounded, so the layer is played once into it to
  // measure its ink before the size of the frame is known. The same function later draws the real
  // frame, so the measured box fits it.
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(rec);
  a.draw(cr);
  cairo_destroy(cr);
  double x, y, w, h;
  cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
  cairo_surface_destroy(rec);
  const double margin = 3;
  // The frame must be centred on (cx, cy), so the farther side decides. With cx = 400 and ink from
  // 350 to 480 the sides are 50 and 80; with the margin that is 83 and the width 166. Rounding the
  // half size up and then doubling gives an even width that cuts nothing off.
  const double halfW = std::max(cx - x, x + w - cx) + margin;
  const double halfH = std::max(cy - y, y + h - cy) + margin;
  a.width = 2 * static_cast<int>(std::ceil(halfW));
  a.height = 2 * static_cast<int>(std::ceil(halfH));
  return a;
}

// Where the item of a category sits on the boy (look space) and how big it is there, so that a
// card can show it shrunk to fit.
struct Extent {
  double x0, y0, x1, y1;
};

// Categories are numbered 0 shirt, 1 trousers, 2 coat, 3 tie, 4 goggles, and the rest shoes, the
// same order as in drawItem, the colour tables and the panel's buttons. The boxes are written by
// hand around each drawing, so a drawing that grows needs its box changed too. Shorts, for
// example, give y 388 to 536.
Extent itemExtent(int category, int n) {
  switch (category) {
    case 0:
      return {kX - 130, 486, kX + 130, 706};
    case 1: {
      const Trousers& t = kTrousers[n - 1];
      return {kX - 74, hemY(t.cut) - 4, kX + 74, t.style == Look::Overalls ? 684 : kWaistY + 8};
    }
    case 2:
      return {kX - 132, coatHem(kCoats[n - 1].kind) - 4, kX + 132, 708};
    case 3:
      return kTies[n - 1].kind == TieKind::Bow ? Extent{kX - 50, 634, kX + 50, 704}
                                               : Extent{kX - 30, 532, kX + 30, 688};
    case 4:
      return {kX - 102, kEyeY - 40, kX + 108, kEyeY + 78};
    default:
      return {kX - 80, kSoleY - 6, kX + 80, shoeTop(kShoes[n - 1].kind) + 8};
  }
}

// Sends a category and an item number to the layer that draws it. The coat is drawn with its
// lining here because on a card nothing is worn under it.
void drawItem(cairo_t* cr, int category, int n) {
  switch (category) {
    case 0:
      shirtLayer(cr, n);
      break;
    case 1:
      trousersLayer(cr, n);
      break;
    case 2:
      coatLayer(cr, n, true);
      break;
    case 3:
      tieLayer(cr, n);
      break;
    case 4:
      glassesLayer(cr, n);
      break;
    default:
      shoeLayer(cr, n);
      break;
  }
}

// Draws item n of the category shrunk into a box of `size` points around (x, y), outlines kept.
void itemInBox(cairo_t* cr, int category, int n, double x, double y, double size,
               double maxScale = 1.2) {
  const Extent e = itemExtent(category, n);
  // The tighter side decides the scale. A shirt's box is 260 by 220, so a size of 80 gives k = 80
  // / 260, about 0.308.
  const double k = std::min({size / (e.x1 - e.x0), size / (e.y1 - e.y0), maxScale});
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, k, k);
  // Moves the middle of the item's box to the origin before scaling, so the item ends up centred
  // on (x, y) wherever it sits on the boy.
  cairo_translate(cr, -(e.x0 + e.x1) / 2, -(e.y0 + e.y1) / 2);
  const double saved = tLine;
  // 0.75 / k leaves outlines at three quarters of their usual width after shrinking: about 2.44
  // for k = 0.308. The limits keep large items from getting thinner lines and very small ones from
  // filling up with outline; a trench coat at k = 0.244 would need 3.07 and gets 2.6.
  tLine = std::clamp(0.75 / k, 1.0, 2.6);
  drawItem(cr, category, n);
  tLine = saved;
  cairo_restore(cr);
}

// Indexed by category, with the same colours in the same order as the category buttons, so a card
// matches the button that opens it.
const Rgb kCardTint[6] = {pal::lemon, pal::pink, pal::sky, pal::mint, pal::lilac, pal::peach};

// A thumbnail: the item on a rounded card with a tinted inside.
void card(cairo_t* cr, double x, double y, int category, int n) {
  const double w = 96, h = 108;  // the rim stays inside the 104 x 116 frame
  look::shadow(cr, x, y - 8, 52, 60, 0.22);
  roundedRectPath(cr, x - w / 2, y - h / 2, w, h, 20);
  fillSoft(cr, pal::white, pal::cream, y - h / 2, y + h / 2);
  roundedRectPath(cr, x - w / 2 + 8, y - h / 2 + 8, w - 16, h - 16, 14);
  const Rgb t = kCardTint[category];
  fillSoft(cr, t.lighter(0.6), t.lighter(0.3), y - h / 2, y + h / 2, 0);
  look::glow(cr, x, y + 6, 44, pal::white, 0.7);
  // 80 is the width of the tinted inside (96 less 8 on each side), so the widest item just fits
  // it.
  itemInBox(cr, category, n, x, y, 80);
  look::gloss(cr, x - 20, y + 36, 24, 7, 0.35);
}

}  // namespace

// Appends 127 entries to the catalogue: the body, ten items for each of six layers, sixty
// thumbnails and six buttons. The frame names come from the layout header, so the art and the
// screen use the same names and places.
void registerBoyArt(Catalogue& cat) {
  auto add = [&](Art a) { cat.art.push_back(std::move(a)); };
  const std::string cut =
      " Drawn once with the whole boy in look space (what the 0.85-squeezed screen shows), "
      "standing on the dressing stage as far back as the girl stands, and cut as a rectangle "
      "centred on this layer's place, just big enough for its ink, so the layers line up.";

  add(layerFrame(L::kBody, L::kBody.frame,
                 "The boy himself: head with short tousled hair, big brown eyes, freckles and a "
                 "smile, arms, legs in white socks and sock feet; the shirt and trousers always "
                 "cover the torso." +
                     cut,
                 boyBody));
  // The drawing functions capture n by value because they are kept in the catalogue and called
  // again after this loop has ended.
  for (int n = 1; n <= 10; ++n) {
    const std::string num = std::to_string(n);
    add(layerFrame(L::kShirt, numbered(L::kShirt.frame, n),
                   "Shirt " + num + " (T-shirts, stripes, polo, hoodie, shirts, tank top)." + cut,
                   [n](cairo_t* cr) { shirtLayer(cr, n); }));
    add(layerFrame(L::kShoes, numbered(L::kShoes.frame, n),
                   "Shoes " + num +
                       ", a pair: sneakers, velcro, boots, rain boots, sandals, "
                       "high-tops and more; the trousers cover their tops." +
                       cut,
                   [n](cairo_t* cr) { shoeLayer(cr, n); }));
    add(layerFrame(L::kTrousers, numbered(L::kTrousers.frame, n),
                   "Trousers " + num +
                       " (jeans, shorts, checks, joggers, overalls, three-quarter, "
                       "cords); the waistband covers the shirt's hem." +
                       cut,
                   [n](cairo_t* cr) { trousersLayer(cr, n); }));
    add(layerFrame(L::kTie, numbered(L::kTie.frame, n),
                   "Tie " + num + ": long, skinny, wide or a bow tie, knotted at the collar." + cut,
                   [n](cairo_t* cr) { tieLayer(cr, n); }));
    add(layerFrame(L::kCoat, numbered(L::kCoat.frame, n),
                   "Coat " + num +
                       ", open at the front over the shirt and tie (blazer, hoodie, "
                       "denim, raincoat, vests, cardigan, varsity, leather, trench)." +
                       cut,
                   [n](cairo_t* cr) { coatLayer(cr, n, false); }));
    add(layerFrame(L::kGoggles, numbered(L::kGoggles.frame, n),
                   "Goggles " + num +
                       " over the eyes: round, square, star, heart, swim, ski, "
                       "aviator, 3D, a hero's mask, a diving mask with snorkel." +
                       cut,
                   [n](cairo_t* cr) { glassesLayer(cr, n); }));
  }

  // Thumbnails: item i on a card at its slot (i mod 3) of the side panel.
  for (int c = 0; c < 6; ++c) {
    for (int n = 1; n <= 10; ++n) {
      // Three cards make a page, so items 1, 4, 7 and 10 share the first slot, 2, 5 and 8 the
      // second, and 3, 6 and 9 the third.
      const Vec2 slot = L::kPanel.slots[static_cast<std::size_t>((n - 1) % 3)];
      add(look::frame(
          numbered(L::kThumbFrames[static_cast<std::size_t>(c)], n), 104, 116,
          look::written(slot.x), look::written(slot.y), kScreen,
          "Thumbnail: the item on a rounded card, 104 x 116 as seen (104 x 137 frame). "
          "The slots are 170 and 154 points apart, so the three cards of a page never "
          "touch and a tap anywhere on a card picks it; 104 wide keeps every card inside "
          "the screen's right edge (the slots stand at x 711 to 716).",
          [c, n](cairo_t* cr, double x, double y) { card(cr, x, y, c, n); }));
    }
  }

  // Category buttons, top to bottom: shirt, trousers, coat, tie, goggles, shoes.
  static const Rgb kButton[6] = {pal::lemon, pal::pink,  pal::sky,
                                 pal::mint,  pal::lilac, pal::peach};
  // The item shown on each button, counted from 1: the raincoat stands for the coats and the
  // swimming goggles for the goggles. Both tables are static so that the stored drawing functions
  // can still read them after this function has returned.
  static const int kIconItem[6] = {1, 1, 4, 1, 5, 1};
  for (int c = 0; c < 6; ++c) {
    const Vec2 at = L::kPanel.buttons[static_cast<std::size_t>(c)];
    add(look::frame(numbered(L::kPanel.buttonFrame, c + 1), 106, 104, look::written(at.x),
                    look::written(at.y), kScreen,
                    "Category button: a candy button showing the category's item, 106 x 104 as "
                    "seen (106 x 123 frame). The buttons stand 126 points apart, so their boxes "
                    "never overlap, and each is a full thumb wide.",
                    [c](cairo_t* cr, double x, double y) {
                      look::roundButton(cr, x, y, 46, kButton[c]);
                      // A box of 62 has its corners about 44 from the centre, so the icon stays
                      // inside the button's radius of 46.
                      itemInBox(cr, c, kIconItem[c], x, y + 2, 62, 1.0);
                    }));
  }
}

}  // namespace assetgen
