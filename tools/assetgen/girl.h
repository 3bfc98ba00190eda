// The makeover girl, shared by the makeup screen (a big portrait) and the girl dress-up (a small
// full figure, also shown by the photo scene). Her head is drawn in "head space": origin between
// the eyes, y up, one unit = one look-space point of the makeup portrait, whose eyes sit exactly
// where the face spa's eye line frame puts them. A Head says where a screen shows that origin in
// look space and how big; every item that the selection globals choose (hair, eye colour, lashes,
// eye shadow, blush, lips, earrings, necklace) is drawn here once, so that item n looks the same
// on every screen.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "catalogue.h"
#include "face.h"
#include "style.h"

namespace assetgen::girl {

// ---- Who she is, on every screen ----------------------------------------------------------------

// Her own hair: the colour of hair style 1, of her hair on the leg spa's chair and in the menu's
// portrait. A change here shows on every screen that draws her.
struct HairColour {
  Rgb base, shade;
};
inline constexpr HairColour kOwnHair{hex(0x8a4b2f), hex(0x6a3520)};

// ---- Close-up and standing: the head in head space ----------------------------------------------

struct Head {
  double x = 0, y = 0;  // look-space position of the point between the eyes
  double s = 1;         // head-space units to look points
};

enum class Part {
  Whites,     // whites of both eyes
  Eyeballs,   // irises, variant 0..9
  Face,       // face, ears and brows with the eye holes cut out (no neck)
  EyeLine,    // upper lid lines
  EyeShadow,  // variant 1..9
  Blush,      // variant 1..8
  Lashes,     // variant 1..9
  Lips,       // variant 1..8
  Earrings,   // variant 1..9
  Necklace,   // variant 1..9
  Hair,       // variant 1..10
};

// Draws one part of the head at `h` in the current (look-space) coordinates.
void draw(cairo_t* cr, Head h, Part part, int variant = 1);

// The makeup screen's portrait below the head at `h` (scale 1): neck, shoulders, top and face.
void bust(cairo_t* cr, Head h);

// A small front view of the head with only the given hair style, for the hair thumbnails.
void drawHairModel(cairo_t* cr, Head h, int hairStyle);

// Head-space geometry that the screens' bodies join up with.
inline constexpr double kEyeDx = face::kEyeDx, kEyeRx = face::kEyeRx, kEyeRy = face::kEyeRy;
inline constexpr double kChinY = -208, kMouthY = -131;
inline constexpr double kNeckHalf = 58;  // half width of the neck
inline constexpr double kEarX = face::kEarX, kEarY = face::kEarY;

// The two white catch lights of an eyeball centred on (x, y), in head units of the close-ups.
void catchLights(cairo_t* cr, double x, double y);

// Outline width for a drawing at head scale s: thinner on a small head, but never hair-thin.
double ink(double s, double w = kOutline);

// The house thumbnail card (the same for both screens): a rounded white card with a soft
// coloured rim and shadow, `w` x `h` as seen, centred on (x, y).
void card(cairo_t* cr, double x, double y, double w, double h, Rgb tint);

// Draws `item` (in look space) scaled and centred to fit the box (x, y, w, h as seen around the
// centre), using the ink extents of the drawing. `maxScale` caps enlarging small items.
void fitInto(cairo_t* cr, double x, double y, double w, double h,
             const std::function<void(cairo_t*)>& item, double maxScale = 3.0);

// Frames cut from a drawing: an atlas frame centred on the layer-space point (cx, cy) of a screen
// whose layer is squeezed by `squeeze` about y = 512. `look` draws in look space. The frame is made
// just big enough (symmetric about the centre) for the drawing's ink plus a small margin, so the
// layer, placed at (cx, cy), shows the drawing where it was drawn.
Art cut(std::string name, double cx, double cy, double squeeze, std::string screens,
        std::string note, std::function<void(cairo_t*)> look);

// Converts a layer-space height to look space for the squeeze.
constexpr double lookY(double layerY, double squeeze) {
  return 512 + (layerY - 512) * squeeze;
}

// ---- The menu's portrait: a bust in a y-up space around the middle of the face ------------------

struct PortraitLook {
  Rgb hair, top;
  bool ponytail;  // else hair to the shoulders under a hairband
  Rgb bow;        // the ponytail's bow or the hairband
};
inline constexpr PortraitLook kOwnPortrait{kOwnHair.base, palette::lilac, true, palette::rose};

// Her bust (or, in other colours, her friend's) with the middle of the face at (x, y), `s` points
// to a unit.
void portrait(cairo_t* cr, double x, double y, double s, const PortraitLook& look);

// ---- Close up: the face spa's girl, in look space of its 0.85 squeezed layer ----------------

namespace closeup {

inline constexpr double kCx = 388;
inline constexpr double kEyeY = 636;
inline constexpr double kEyeRx = face::kEyeRx, kEyeRy = face::kEyeRy;
inline constexpr double kEyeX[2] = {kCx - face::kEyeDx, kCx + face::kEyeDx};
inline constexpr double kMouthY = 505;
// The point between the eyes, where the shared face drawing is placed.
inline constexpr face::Pen kFace{kCx, kEyeY};

inline constexpr Rgb kIris = hex(0x5aa6d8);
inline constexpr Rgb kTowel = hex(0xffb8d2);  // her towel and her robe's collar

// The face's outline, shrunk by `inset` (a fraction) about the cheeks.
void facePath(cairo_t* cr, double inset = 0);

// Her shoulders in the spa robe, ears, face, nose and mouth, with the eye holes open.
void drawBody(cairo_t* cr);

// The eyeballs seen through the eye holes.
void drawEyeballs(cairo_t* cr);

// Both eyes closed, for a blink.
void drawEyesClosed(cairo_t* cr);

}  // namespace closeup

// ---- Standing: on the dress-up's stage, in look space of its 0.9 squeezed layer ---------------

namespace standing {

// The body geometry that the dresses, socks and shoes fit.
inline constexpr double kC = 369.02;  // the body's middle
inline constexpr double kShoulderY = 700, kWaistY = 600, kHipY = 486;
inline constexpr double kAnkleY = 214, kSoleY = 180;
// Legs run from the hip joints to the ankles; the right one stands a little out.
inline constexpr double kHip[2] = {352, 388}, kAnkle[2] = {346, 426};
inline constexpr double kLegW = 31;
// The torso, arms and dresses are drawn narrow and widened by this much about the middle.
inline constexpr double kWide = 1.14;

// Widens what follows by kWide about the body's middle.
void widen(cairo_t* cr);

// Where leg `side` (0 left, 1 right) is at height y.
double legX(int side, double y);

// A limb: a thick round-capped stroke with the house outline round it.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgb c,
          double bend = 0);

// The bare foot of leg `side`, grown by `grow` all round.
void footPath(cairo_t* cr, int side, double grow = 0);

// Her body with the face whose eye point is at `head`.
void body(cairo_t* cr, Head head);

}  // namespace standing

// ---- Seated: on the leg spa's chair, in look units of its 0.85 squeezed layer ------------------

namespace seated {

// Her lower legs, from the knee to the ankle. The left leg hangs straight down from the knee; the
// right one is kicked a little outwards, as the strip, spot and drop places of the screen say.
struct Leg {
  double kx, ky;  // knee centre
  double ax, ay;  // ankle centre
};
constexpr Leg kLeftLeg{326, 552, 324, 388};
constexpr Leg kRightLeg{420, 554, 440, 392};

// The lower leg from just above the knee to just below the ankle, grown outwards by `grow`.
void legPath(cairo_t* cr, const Leg& g, double grow = 0);

// Everything below the hem of the robe over her lap: what lies on the shins stops at the hem.
void belowHemPath(cairo_t* cr);

// The layers the leg spa stacks at their own places.
enum class Layer { Whites, Eyeballs, Body, Lashes, Blink, Lips, Hair };
void draw(cairo_t* cr, Layer layer);

}  // namespace seated

}  // namespace assetgen::girl
