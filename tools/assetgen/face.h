// The girl's face as both the face spa and the makeover girl draw it: outline, skin, ears, brows,
// nose, eye holes, whites and eye lines. Drawing them from one place keeps the two faces alike, so
// that the face spa's eye line frame also fits the makeup portrait. Everything is placed relative
// to the point between the eyes, y up, one unit = one point of the face spa's face.
#pragma once

#include <cairo.h>

#include "style.h"

namespace assetgen::face {

// Geometry relative to the point between the eyes.
inline constexpr double kEyeDx = 90, kEyeRx = 40, kEyeRy = 29;
inline constexpr double kEarX = 166, kEarY = -24;

inline constexpr Rgb kBrow = hex(0x7a4630);

// Where a face is drawn: (x, y) is the point between the eyes in the current coordinates, and
// `width`, when set, turns a line width of the drawing into the one to stroke with (the makeover
// girl keeps her outlines from going hair-thin on a small head).
struct Pen {
  double x = 0, y = 0;
  double (*width)(double) = nullptr;
  double w(double v) const { return width ? width(v) : v; }
};

// The outline of the face from the chin up to the hairline (no ears), as a new sub-path.
void outlinePath(cairo_t* cr, Pen p);

// An eye hole (side 0 left, 1 right), grown by `grow` all round.
void eyePath(cairo_t* cr, Pen p, int side, double grow = 0);

// Fills the current path (the face outline) with the skin's soft radial shading and outlines it.
void fillSkin(cairo_t* cr, Pen p);

void ears(cairo_t* cr, Pen p);
void brows(cairo_t* cr, Pen p);
void nose(cairo_t* cr, Pen p);

// Clears both eye holes out of what has been drawn: the whites and eyeballs lie behind the face.
void cutEyeHoles(cairo_t* cr, Pen p);

// The whites of both eyes, a little larger than the eye holes.
void whites(cairo_t* cr, Pen p);

// Upper lid lines along the top of the eye holes and faint lower lids; `cornerLashes` adds three
// short lashes at each outer corner (the face spa's girl has no makeup lashes to wear).
void eyeLine(cairo_t* cr, Pen p, bool cornerLashes);

}  // namespace assetgen::face
