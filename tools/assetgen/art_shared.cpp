// Icons and buttons that several screens use: the menu and next buttons, the tool bar's page
// arrow and the lock badge. All screens squeeze their layer to 0.85, so each is drawn in look
// space (look.h) and its frame is 1/0.85 taller than what the player sees.
#include <cmath>

#include "catalogue.h"
#include "look.h"
#include "style.h"

namespace assetgen {
namespace {

using look::kPi;

// Lays out a 2 x 2 grid centred on (x, y). Two tiles of 19 and a gap of 5 make 43 units, so the
// grid reaches 21.5 to each side of the centre. y grows upwards here, as in the other drawing
// functions of this file.
void menuGlyph(cairo_t* cr, double x, double y) {
  // Four rounded tiles: "all the games".
  const double s = 19, gap = 5;
  const Rgb tiles[4] = {palette::lemon, palette::mint, palette::sky, palette::pink};
  // Bit 0 of i picks the column and i < 2 the upper row, so the colours run lemon, mint on top and
  // sky, pink below. For i = 0, tx is x - 21.5 and ty is y + 2.5, the tile's lower left corner.
  for (int i = 0; i < 4; ++i) {
    double tx = x + (i % 2 == 0 ? -gap / 2 - s : gap / 2);
    double ty = y + (i < 2 ? gap / 2 : -gap / 2 - s);
    roundedRectPath(cr, tx, ty, s, s, 5);
    setColor(cr, palette::white);
    // Keeps the path, because the outline is stroked along the same tile edge.
    cairo_fill_preserve(cr);
    look::strokeOutline(cr, 3);
    // The inset of 4 on each side leaves an 11 x 11 coloured square inside the white tile.
    roundedRectPath(cr, tx + 4, ty + 4, s - 8, s - 8, 3);
    setColor(cr, tiles[i]);
    cairo_fill(cr);
  }
}

void nextGlyph(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x - 16, y);
  cairo_line_to(cr, x + 14, y);
  // Starts a second subpath, so the shaft is not joined to the head by a stray line. The shaft
  // ends 3 units short of the tip at x + 17, and one stroke call draws both.
  cairo_move_to(cr, x + 2, y + 15);
  cairo_line_to(cr, x + 17, y);
  cairo_line_to(cr, x + 2, y - 15);
  look::glyphStroke(cr, 10);
}

void pageArrow(cairo_t* cr, double x, double y) {
  // A plump rounded triangle pointing right, with a lighter inner chevron.
  look::shadow(cr, x, y - 6, 30, 44, 0.25);
  // The outline runs clockwise from the upper left and mirrors itself about y, so a change to one
  // curve needs the same change in its counterpart. It bulges to about x - 25 and x + 29, which
  // just fits the 64-wide frame.
  cairo_move_to(cr, x - 18, y + 40);
  cairo_curve_to(cr, x - 8, y + 46, x + 4, y + 36, x + 24, y + 10);
  cairo_curve_to(cr, x + 31, y + 2, x + 31, y - 2, x + 24, y - 10);
  cairo_curve_to(cr, x + 4, y - 36, x - 8, y - 46, x - 18, y - 40);
  cairo_curve_to(cr, x - 27, y - 34, x - 27, y + 34, x - 18, y + 40);
  cairo_close_path(cr);
  fillSoft(cr, palette::pink.lighter(0.25), palette::rose, y - 44, y + 44);
  cairo_move_to(cr, x - 7, y + 17);
  cairo_line_to(cr, x + 9, y);
  cairo_line_to(cr, x - 7, y - 17);
  look::glyphStroke(cr, 7);
  look::gloss(cr, x - 8, y + 22, 9, 12, 0.5);
}

void lockBadge(cairo_t* cr, double x, double y) {
  look::shadow(cr, x, y - 20, 30, 16, 0.3);
  // Shackle.
  cairo_new_path(cr);
  // The half circle goes from the right side over the top to the left, ending at x - 16, where the
  // next line adds the left leg. The right leg needs its own subpath because the arc began there.
  cairo_arc(cr, x, y + 8, 16, 0, kPi);
  cairo_line_to(cr, x - 16, y);
  cairo_move_to(cr, x + 16, y);
  cairo_line_to(cr, x + 16, y + 8);
  // Round caps close the seam where the right leg meets the start of the arc.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 13);
  // The same path is stroked twice: 13 wide in the dark colour, then 6 wide in the light one,
  // which leaves a dark rim of 3.5 on either side.
  cairo_stroke_preserve(cr);
  setColor(cr, hex(0xd8dde8));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // Body.
  roundedRectPath(cr, x - 27, y - 30, 54, 40, 10);
  // Painted after the shackle, so the body, which reaches up to y + 10, hides the leg ends at y.
  fillSoft(cr, palette::lemon.lighter(0.2), hex(0xf5b942), y - 30, y + 10);
  // Keyhole.
  cairo_arc(cr, x, y - 6, 6, 0, 2 * kPi);
  cairo_move_to(cr, x - 3, y - 8);
  cairo_line_to(cr, x + 3, y - 8);
  cairo_line_to(cr, x + 4, y - 21);
  cairo_line_to(cr, x - 4, y - 21);
  cairo_close_path(cr);
  setColor(cr, palette::outline);
  cairo_fill(cr);
  look::gloss(cr, x - 8, y + 1, 12, 5, 0.6);
}

}  // namespace

void registerSharedArt(Catalogue& cat) {
  const char* kAll = "SpaView LagSpaView MakeupView Dressup Boy_Dressup CameraView";
  // The width and height passed are the size as seen, so 96 rather than the 113 of the stretched
  // frame.
  cat.art.push_back(look::frame(
      "menu.png", 96, 96, 71.51, 1050.28, kAll,
      "Menu button: a lilac candy button with four tiles, 96 points as seen (96 x 113 frame, "
      "stretched for the 0.85 layer squeeze), a thumb-sized tap target. The face spa also uses "
      "this frame's size for hidden targets: the wiper box at 0.5 (48 x 56, as wide as the towel "
      "a child sweeps over a drop), the face box at 1.5 (144 x 170 around the cheeks and nose, "
      "which the steamer and the wands reach on every pass over the face) and the pimple and "
      "plucker tips at 0.15 (14 x 17, a pin point so that a tool's tip, not its handle, picks).",
      [](cairo_t* cr, double x, double y) {
        // The button goes first, since cairo paints later shapes over earlier ones.
        look::roundButton(cr, x, y, 44, palette::lilac);
        menuGlyph(cr, x, y);
      }));
  cat.art.push_back(look::frame(
      "next.png", 96, 96, 700.45, 1050.26, kAll,
      "Next button: a mint candy button with a white arrow, 96 points as seen (96 x 113 frame), "
      "the same size as the menu button opposite it; it pulses to 0.9 once an activity is done.",
      [](cairo_t* cr, double x, double y) {
        look::roundButton(cr, x, y, 44, palette::green);
        nextGlyph(cr, x, y);
      }));
  cat.art.push_back(look::frame(
      "Spa_Next_btn.png", 64, 96, 734.42, 70, "SpaView LagSpaView MakeupView",
      "Tool bar page arrow pointing right (mirrored for the left arrow): 64 x 96 as seen (64 x "
      "113 frame), narrow enough to sit at x 734 inside the screen edge, tall enough for a "
      "thumb. The face spa also scales it by 1.5 x 0.3 and turns it 50 degrees as the shower's "
      "water target: its box is then about 89 x 100 points, the width of two foam bubbles, so "
      "each pass of the spray over the face rinses a few bubbles.",
      pageArrow));
  cat.art.push_back(look::frame(
      "LS_lock.png", 64, 72, 384, 512, "LagSpaView Dressup",
      "Lock badge: a golden padlock, 64 x 72 as seen (64 x 85 frame). Shown at 0.7 on the leg "
      "spa's tool icon and at 1 in the middle of a dress-up thumbnail, where it covers the item's "
      "centre but leaves the item recognisable around it.",
      lockBadge));
}

}  // namespace assetgen
