// The girl dress-up: the dressing room, the girl standing in layers (the photo scene shows the
// same layers), ten hair styles, dresses, socks, shoes and glasses, their thumbnails on cards, the
// category buttons, the side panel and its page arrow.
//
// The screen layer of the dress-up is squeezed to 0.9 (not 0.85) and its background stretched
// 1.25, so the drawing is made in look space for that squeeze: girl::lookY(y, 0.9) gives where a
// layer-space height shows. Every layer frame is cut from one drawing of the girl around the point
// where the screen places the sprite (girl::cut), so all layers line up.
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "activities/makeover/Dressup_layout.h"
#include "catalogue.h"
#include "girl.h"
#include "look.h"
#include "patterns.h"
#include "style.h"

namespace assetgen {
namespace {

using look::kPi;
namespace pal = palette;
namespace L = dressup_layout;
using eng::Vec2;
using girl::Part;
using namespace girl::standing;

// Scene name given to frames that only the dress-up shows, through iconFrame(). The girl's layers
// carry kShared instead, and the background names its own pair, so a frame's scene list is decided
// by which helper registers it.
constexpr const char* kScreen = "Dressup";
// Two scene names in one string, separated by a space. registerDressupArt() passes it to girl::cut
// for the girl's layers, because the photo scene shows the same frames.
constexpr const char* kShared = "Dressup CameraView";
// The one squeeze factor behind ly(), iconFrame(), girl::cut and the background. They have to
// agree: a head drawn for one factor and cut for another would no longer sit on its sprite point.
constexpr double kSq = 0.9;

// Converts a height written in layer points into the look space that the drawing code uses. Only y
// needs this, as the squeeze is vertical; x values go through unchanged, as in iconFrame().
constexpr double ly(double layerY) {
  return girl::lookY(layerY, kSq);
}

// The girl's head on this screen, centred where the eye layers stand (look space); her body
// joins it (girl::standing).
const girl::Head kHead{look::written(L::kEyeballs.at.x), ly(look::written(L::kEyeballs.at.y)),
                       0.45};

// Strokes the current path after a clipped fill. Shapes filled under a clip need this as a
// separate step, because a stroke is centred on its edge and the clip would cut away the outer
// half.
void outline(cairo_t* cr, double w = 3) {
  look::strokeOutline(cr, w);
}

// Draws the body for the same kHead that the face parts and glasses use, so that the neck meets
// the head. The plain signature lets registerGirl() pass the function directly as a layer's
// drawing.
void drawBody(cairo_t* cr) {
  girl::standing::body(cr, kHead);
}

// ---- Dresses ----------------------------------------------------------------------------------

struct DressStyle {
  // The main colour serves the bodice, the sleeves and most skirts; trim serves scattered
  // patterns, hem stripes, collars, belts and waistbands. The tiered skirt brings its own three
  // colours.
  uint32_t main, trim;
  // The hem is a height with y pointing up, so a smaller value is a longer dress: 236 reaches far
  // lower than 440. The flare is half the skirt's width at the hem, measured from kC.
  double hem, flare;
  int sleeve;   // 0 straps, 1 puff, 2 short
  int pattern;  // 0 none, 1 dots, 2 flowers, 3 stars, 4 stripes at the hem, 5 hearts
  // Extras also choose the construction: 3 replaces the bodice by a bib over a shirt, and 4 and 6
  // build their own skirts, which take no pattern. The others are added on top of the common
  // shape.
  int extra;    // 0 none, 1 collar, 2 bow belt, 3 pinafore, 4 tutu, 5 hoodie, 6 tiers, 7 sailor
};
// Indexed by v - 1 for dress numbers 1 to 10. The row's place is the number in the frame name and
// on the thumbnail, so reordering rows changes which dress each number shows.
const DressStyle kDresses[10] = {
    {0xff9ec7, 0xffffff, 392, 96, 1, 5, 1},  {0xa8e6cf, 0xffffff, 404, 88, 0, 2, 0},
    {0xffe07a, 0xf5b942, 236, 150, 1, 0, 2}, {0x6fa8e0, 0xffffff, 412, 80, 2, 0, 3},
    {0xc9a7f5, 0xffffff, 440, 132, 0, 3, 4}, {0xf05a5a, 0xffffff, 382, 100, 2, 1, 2},
    {0xffffff, 0x3f5fa8, 396, 90, 2, 4, 7},  {0x9b6fe0, 0xffe58a, 256, 120, 0, 3, 0},
    {0x7fd49a, 0xffffff, 420, 72, 2, 0, 5},  {0xff8a80, 0xffffff, 372, 110, 0, 0, 6},
};

// Builds a closed path from the neckline to the waist, 46 wide on each side of kC at the top and
// 35 at the waist. The side curves bend through the fixed heights 650 and 630, which do not follow
// if kShoulderY or kWaistY is changed.
void bodicePath(cairo_t* cr, bool straps) {
  // With straps the bodice ends 30 below the shoulder line, leaving room for the straps that
  // sleeves() draws up to it. Otherwise it reaches 4 above that line.
  const double top = straps ? kShoulderY - 30 : kShoulderY + 4;
  cairo_move_to(cr, kC - 46, top);
  cairo_curve_to(cr, kC - 20, top - (straps ? 6 : 14), kC + 20, top - (straps ? 6 : 14), kC + 46,
                 top);
  cairo_curve_to(cr, kC + 46, 650, kC + 32, 630, kC + 35, kWaistY);
  cairo_line_to(cr, kC - 35, kWaistY);
  cairo_curve_to(cr, kC - 32, 630, kC - 46, 650, kC - 46, top);
  cairo_close_path(cr);
}

// Builds a closed path starting 4 above the waist, so the skirt tucks under the bodice that is
// drawn after it. Its half width there is 35, the same as the bodice's, which keeps the side line
// continuous.
void skirtPath(cairo_t* cr, double hem, double flare, int scallops) {
  cairo_move_to(cr, kC - 35, kWaistY + 4);
  cairo_curve_to(cr, kC - 50, 540, kC - flare, hem + 60, kC - flare, hem);
  if (scallops > 0) {
    // Splits the full hem width into equal scallops. Dress 3 has flare 150 and 5 scallops, so each
    // is 2 * 150 / 5 = 60 wide. The control points lie 16 below the hem, which makes each curve
    // sag 12 below it.
    const double step = 2 * flare / scallops;
    for (int i = 0; i < scallops; ++i) {
      const double xa = kC - flare + i * step;
      cairo_curve_to(cr, xa + step * 0.2, hem - 16, xa + step * 0.8, hem - 16, xa + step, hem);
    }
  } else {
    cairo_curve_to(cr, kC - flare * 0.5, hem - 12, kC + flare * 0.5, hem - 12, kC + flare, hem);
  }
  cairo_curve_to(cr, kC + flare, hem + 60, kC + 50, 540, kC + 35, kWaistY + 4);
  cairo_close_path(cr);
}

// Paints motifs without regard to the skirt's outline, so the caller must have clipped to the
// dress first. dressBodice() uses it too, shifted upwards.
void skirtPattern(cairo_t* cr, const DressStyle& d) {
  const Rgb trim = hex(d.trim);
  switch (d.pattern) {
    case 1:
      pattern::scatter(cr, {kC, kWaistY - 30, 24, -40, 5, -4, 4, 12}, pattern::Motif::Dot, 6, trim,
                       0.95);
      break;
    case 2:
      for (int r = 0; r < 4; ++r)
        for (int i = -3; i <= 3; ++i) {
          // Rows go down from the waist in steps of 50, at 40, 90, 140 and 190 below it. Odd rows
          // move half of the 32 spacing sideways, so flowers sit between those of the row above.
          const double y = kWaistY - 40 - r * 50, x = kC + i * 32 + (r % 2) * 16;
          for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * kPi / 5;
            cairo_arc(cr, x + 5 * std::cos(a), y + 5 * std::sin(a), 4.5, 0, 2 * kPi);
            setColor(cr, r % 2 ? pal::pink : pal::white);
            cairo_fill(cr);
          }
          cairo_arc(cr, x, y, 3, 0, 2 * kPi);
          setColor(cr, pal::lemon);
          cairo_fill(cr);
        }
      break;
    case 3:
      pattern::scatter(cr, {kC, kWaistY - 30, 30, -44, 8, -5, 5, 15}, pattern::Motif::Star, 8, trim,
                       0.95, 3.5, 0.2);
      break;
    case 4:
      for (int i = 0; i < 3; ++i) {
        // The stripes are 400 wide whatever the flare and rely on the clip for their ends. For
        // dress 7 with hem 396 they cover 410 to 417, 426 to 433 and 442 to 449.
        cairo_rectangle(cr, kC - 200, d.hem + 14 + i * 16, 400, 7);
        setColor(cr, trim);
        cairo_fill(cr);
      }
      break;
    case 5:
      pattern::scatter(cr, {kC, kWaistY - 40, 30, -46, 4, -3, 3, 15}, pattern::Motif::Heart, 8,
                       trim, 0.9);
      break;
    default:
      break;
  }
}

// Straps are drawn as strokes and return early; the other two kinds are filled shapes mirrored by
// side. Kind 1 is a puff, and any other non-zero kind becomes the short sleeve.
void sleeves(cairo_t* cr, int kind, Rgb c) {
  if (kind == 0) {
    for (int side : {-1, 1}) {
      cairo_move_to(cr, kC + side * 30, kShoulderY - 28);
      cairo_line_to(cr, kC + side * 34, kShoulderY + 6);
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, 11);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      // Keeps the path so the same line can be stroked again in colour. The 6 wide stroke over the
      // 11 wide one leaves a rim of 2.5 on either side.
      cairo_stroke_preserve(cr);
      setColor(cr, c);
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
    }
    return;
  }
  for (int side : {-1, 1}) {
    if (kind == 1) {
      ellipsePath(cr, kC + side * 50, kShoulderY - 10, 24, 22);
    } else {
      cairo_move_to(cr, kC + side * 34, kShoulderY + 6);
      cairo_curve_to(cr, kC + side * 60, kShoulderY + 6, kC + side * 70, kShoulderY - 20,
                     kC + side * 72, kShoulderY - 40);
      cairo_line_to(cr, kC + side * 46, kShoulderY - 50);
      cairo_line_to(cr, kC + side * 40, kShoulderY - 30);
      cairo_close_path(cr);
    }
    fillSoft(cr, c.lighter(0.3), c.darker(0.08), kShoulderY - 50, kShoulderY + 12, 3);
  }
}

void drawDressNarrow(cairo_t* cr, int v);

// The way in for drawing a dress. It applies widen() to the whole dress at once, so the skirt,
// bodice and extras keep fitting each other, and the save and restore pair keeps that change away
// from whatever is drawn next.
void drawDress(cairo_t* cr, int v) {
  cairo_save(cr);
  widen(cr);
  drawDressNarrow(cr, v);
  cairo_restore(cr);
}

// Skirt.
void dressSkirt(cairo_t* cr, const DressStyle& d, const Rgb& c) {
  if (d.extra == 6) {
    const uint32_t tiers[3] = {0xffe58a, 0xa8e6cf, 0x9fd8ff};
    // Three tiers, the longest first so the shorter ones lie over it.
    for (int i = 0; i < 3; ++i) {
      // Each later tier ends 64 higher and is 22 narrower on each side. For dress 10 that gives
      // hems at 372, 436 and 500 with flares of 110, 88 and 66.
      const double hem = d.hem + i * 64, flare = d.flare - i * 22;
      skirtPath(cr, hem, flare, 6);
      fillSoft(cr, hex(tiers[i]).lighter(0.25), hex(tiers[i]), hem, kWaistY, 3);
    }
  } else if (d.extra == 4) {
    // The longer, wider and paler net layer comes first and the shorter one covers it, leaving its
    // edge visible. Dress 5 gets hem 440 with flare 132, then hem 458 with flare 114.
    for (int layer = 0; layer < 2; ++layer) {
      skirtPath(cr, d.hem + layer * 18, d.flare - layer * 18, 9);
      fillSoft(cr, c.lighter(0.45 - layer * 0.2), c.lighter(0.1), d.hem, kWaistY, 3);
    }
  } else {
    // Only a bow-belt dress with a long skirt gets a scalloped hem: dress 3 with hem 236 has five
    // scallops, while dress 6 with hem 382 stays smooth.
    skirtPath(cr, d.hem, d.flare, d.extra == 2 && d.hem < 300 ? 5 : 0);
    cairo_save(cr);
    // The clip holds the pattern and the folds inside the skirt, and preserving the path lets the
    // next call fill the same shape.
    cairo_clip_preserve(cr);
    fillSoft(cr, c.lighter(0.25), c.darker(0.08), d.hem, kWaistY, 0);
    skirtPattern(cr, d);
    // Soft folds.
    for (int i = -2; i <= 2; ++i) {
      // Five fold lines fan out from near the waist. The outermost ones end at 2 * 0.36 = 0.72 of
      // the flare, so they stay inside the side seams at the hem.
      cairo_move_to(cr, kC + i * 12, kWaistY - 10);
      cairo_curve_to(cr, kC + i * 20, kWaistY - 80, kC + i * d.flare * 0.3, d.hem + 60,
                     kC + i * d.flare * 0.36, d.hem);
      setColor(cr, c.darker(0.2), 0.25);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The path must be built again, as the pattern and the folds have used up the current one. Its
    // arguments have to match those of the clipped fill above, or the outline would leave the
    // coloured area.
    skirtPath(cr, d.hem, d.flare, d.extra == 2 && d.hem < 300 ? 5 : 0);
    outline(cr);
  }
}

// Bodice.
void dressBodice(cairo_t* cr, const DressStyle& d, const Rgb& c, bool straps) {
  if (d.extra == 3) {
    // The bib is only 30 wide on each side against the shirt's 46, so the white T-shirt drawn
    // earlier shows around it. It begins 4 below the waist to overlap the skirt.
    roundedRectPath(cr, kC - 30, kWaistY - 4, 60, 70, 10);
    fillSoft(cr, c.lighter(0.2), c, kWaistY, kWaistY + 66, 3);
    for (int side : {-1, 1}) {
      cairo_move_to(cr, kC + side * 26, kWaistY + 60);
      cairo_line_to(cr, kC + side * 34, kShoulderY + 2);
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, 11);
      cairo_stroke_preserve(cr);
      setColor(cr, c);
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
      // The button is drawn after its strap so that it covers the strap's lower end.
      cairo_arc(cr, kC + side * 24, kWaistY + 56, 4, 0, 2 * kPi);
      look::fillFlat(cr, pal::lemon, 2);
    }
    roundedRectPath(cr, kC - 16, kWaistY + 14, 32, 28, 6);
    setColor(cr, c.darker(0.15));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  } else {
    bodicePath(cr, straps);
    cairo_save(cr);
    // Same order as for the skirt: fill and pattern under the clip, then restore, rebuild the path
    // and stroke the outline at its full width.
    cairo_clip_preserve(cr);
    fillSoft(cr, c.lighter(0.2), c.darker(0.05), kWaistY, kShoulderY, 0);
    // Only the scattered patterns continue onto the bodice. The flowers stay on the skirt, and the
    // stripes belong to the hem.
    if (d.pattern == 1 || d.pattern == 3 || d.pattern == 5) {
      DressStyle top = d;
      top.hem = kWaistY;
      cairo_save(cr);
      // skirtPattern() places its motifs downwards from just below the waist. Moving the origin up
      // by 150 starts them 110 to 120 above the waist instead, so they fall across the bodice.
      cairo_translate(cr, 0, 150);
      skirtPattern(cr, top);
      cairo_restore(cr);
    }
    cairo_restore(cr);
    bodicePath(cr, straps);
    outline(cr);
    // Sleeves come after the bodice's outline, so they cover its upper corners. The pinafore does
    // not reach this call; its sleeves belong to the shirt drawn in drawDressNarrow().
    sleeves(cr, d.sleeve, d.extra == 7 ? pal::white : c);
  }
}

// Extras.
void dressExtras(cairo_t* cr, const DressStyle& d, const Rgb& c, const Rgb& trim) {
  switch (d.extra) {
    // Two mirrored collar halves meet at the middle of the neckline, with a small heart below
    // them.
    case 1:
      for (int side : {-1, 1}) {
        cairo_move_to(cr, kC, kShoulderY - 6);
        cairo_curve_to(cr, kC + side * 10, kShoulderY - 26, kC + side * 30, kShoulderY - 24,
                       kC + side * 34, kShoulderY - 4);
        cairo_close_path(cr);
        fillSoft(cr, trim, hex(0xeeeeee), kShoulderY - 26, kShoulderY, 3);
      }
      heartPath(cr, kC, kShoulderY - 50, 11);
      look::fillFlat(cr, pal::rose, 2.5);
      break;
    case 2:
      // The belt runs from 6 below to 10 above the waist and so hides the join of skirt and
      // bodice. Both bow loops start and end at one point on it, 2 above the waist.
      roundedRectPath(cr, kC - 37, kWaistY - 6, 74, 16, 6);
      fillSoft(cr, trim, trim.darker(0.1), kWaistY - 6, kWaistY + 10, 3);
      for (int side : {-1, 1}) {
        cairo_move_to(cr, kC, kWaistY + 2);
        cairo_curve_to(cr, kC + side * 10, kWaistY + 18, kC + side * 24, kWaistY + 14,
                       kC + side * 22, kWaistY + 2);
        cairo_curve_to(cr, kC + side * 24, kWaistY - 10, kC + side * 10, kWaistY - 14, kC,
                       kWaistY + 2);
        cairo_close_path(cr);
        fillSoft(cr, trim, trim.darker(0.12), kWaistY - 12, kWaistY + 16, 3);
      }
      break;
    case 4:
      // Six sparkles spaced 36 apart run from 90 left to 90 right of the middle, alternating
      // between 60 and 100 below the waist.
      for (int i = 0; i < 6; ++i)
        look::sparkle(cr, kC - 90 + i * 36, kWaistY - 60 - (i % 2) * 40, 7, pal::white);
      break;
    case 5:
      roundedRectPath(cr, kC - 30, kWaistY - 80, 60, 36, 10);
      fillSoft(cr, c.lighter(0.15), c.darker(0.05), kWaistY - 80, kWaistY - 44, 3);
      for (int side : {-1, 1}) {
        cairo_move_to(cr, kC + side * 8, kShoulderY - 8);
        cairo_line_to(cr, kC + side * 10, kShoulderY - 44);
        setColor(cr, pal::white);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
      }
      break;
    case 7:
      // The sailor collar is one V-shaped outline: the first three points are its lower edge, the
      // last three its inner edge. The small tie is drawn afterwards, over the tip of the V.
      cairo_move_to(cr, kC - 46, kShoulderY + 2);
      cairo_line_to(cr, kC, kShoulderY - 50);
      cairo_line_to(cr, kC + 46, kShoulderY + 2);
      cairo_line_to(cr, kC + 30, kShoulderY + 6);
      cairo_line_to(cr, kC, kShoulderY - 24);
      cairo_line_to(cr, kC - 30, kShoulderY + 6);
      cairo_close_path(cr);
      fillSoft(cr, trim.lighter(0.2), trim, kShoulderY - 50, kShoulderY + 6, 3);
      cairo_move_to(cr, kC, kShoulderY - 44);
      cairo_line_to(cr, kC - 10, kShoulderY - 70);
      cairo_line_to(cr, kC + 10, kShoulderY - 70);
      cairo_close_path(cr);
      look::fillFlat(cr, pal::coral, 2.5);
      break;
    default:
      break;
  }
  // A waistband for dresses 5, 8 and 10, which have no belt. At 7 wide around 2 above the waist it
  // covers the bodice's bottom edge. The tiered dress takes rose here rather than its trim.
  if (d.extra == 6 || d.extra == 4 || d.pattern == 3) {
    cairo_move_to(cr, kC - 36, kWaistY + 2);
    cairo_line_to(cr, kC + 36, kWaistY + 2);
    setColor(cr, d.extra == 6 ? pal::rose : trim);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
  }
}

void drawDressNarrow(cairo_t* cr, int v) {
  // v must be 1 to 10; there is no check, and 0 would read in front of the table.
  const DressStyle& d = kDresses[v - 1];
  const Rgb c = hex(d.main), trim = hex(d.trim);
  const bool straps = d.sleeve == 0;
  // The shirt has to be finished before the skirt and the bib, which lie over it. It is given
  // short sleeves here because the pinafore branch of dressBodice() draws none.
  if (d.extra == 3) {
    // A white T-shirt under the pinafore.
    bodicePath(cr, false);
    fillSoft(cr, pal::white, hex(0xe6e9f2), kWaistY, kShoulderY, 3);
    sleeves(cr, 2, pal::white);
  }
  if (d.extra == 5) {
    // The hood lying behind the shoulders.
    ellipsePath(cr, kC, kShoulderY + 2, 44, 18);
    fillSoft(cr, c.darker(0.1), c.darker(0.2), kShoulderY - 16, kShoulderY + 20, 3);
  }
  // The order sets what covers what: the bodice hides the skirt's raised top edge, and belts,
  // collars and bands then lie over both.
  dressSkirt(cr, d, c);
  dressBodice(cr, d, c, straps);
  dressExtras(cr, d, c, trim);
}

// ---- Socks and shoes --------------------------------------------------------------------------

struct SockStyle {
  uint32_t main, second;
  // Height where the sock ends on the leg, with y pointing up: 246 is an ankle sock, 410 the
  // longest. The cuff or frill is placed from the same value.
  double top;
  int pattern;  // 0 plain, 1 stripes, 2 dots, 3 hearts, 4 stars, 5 frill, 6 rainbow, 7 bow
};
// Indexed by v - 1 for sock numbers 1 to 10.
const SockStyle kSocks[10] = {
    {0xffffff, 0xffb8d2, 246, 5}, {0xff9ec7, 0xffffff, 372, 0}, {0xffffff, 0xf05a5a, 372, 1},
    {0x9fd8ff, 0xffffff, 304, 2}, {0xc9a7f5, 0xff6a9a, 360, 3}, {0xffe58a, 0xf5a742, 312, 4},
    {0xffffff, 0x000000, 376, 6}, {0xa8e6cf, 0xffffff, 292, 5}, {0x7a5ab8, 0xffe58a, 410, 2},
    {0xff8a80, 0xffffff, 254, 7},
};

void sockShape(cairo_t* cr, int side, double top) {
  // The leg from the ankle up to the sock's top, and the foot.
  const double xt = legX(side, top), xa = kAnkle[side], half = kLegW / 2 + 2.5;
  cairo_move_to(cr, xt - half, top);
  cairo_line_to(cr, xa - half, kAnkleY);
  cairo_line_to(cr, xa + half, kAnkleY);
  cairo_line_to(cr, xt + half, top);
  cairo_close_path(cr);
  footPath(cr, side, 2);
}

void drawSocks(cairo_t* cr, int v) {
  const SockStyle& k = kSocks[v - 1];
  const Rgb c = hex(k.main), s = hex(k.second);
  for (int side : {0, 1}) {
    // Each leg has its own saved state, so the clip for one sock is gone before the other is
    // drawn.
    cairo_save(cr);
    sockShape(cr, side, k.top);
    // The leg piece and the foot are put into one path. Under the winding rule an overlap of
    // pieces running the same way counts as inside; the even-odd rule would leave a hole there.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip_preserve(cr);
    fillSoft(cr, c, c.darker(0.08), kSoleY, k.top, 0);
    const double x0 = legX(side, k.top) - 30;
    switch (k.pattern) {
      case 1:
        // Stripes are 12 high and repeat every 26. Socks 3 with top 372 get stripes at 348 to 360,
        // 322 to 334 and so on. Each is 100 wide, so it still crosses the leg where that slants
        // away from its position at the top.
        for (double y = k.top - 12; y > kSoleY; y -= 26) {
          cairo_rectangle(cr, x0 - 20, y - 12, 100, 12);
          setColor(cr, s);
          cairo_fill(cr);
        }
        break;
      case 2:
      case 3:
      case 4:
        // r counts the rows and is a double only because it shares the declaration with y; the
        // cast below gives its parity. Even rows put motifs at -12, 0 and 12 from the leg's
        // middle, odd rows at -6, 6 and 18.
        for (double y = k.top - 20, r = 0; y > kSoleY; y -= 24, ++r)
          for (int i = 0; i < 3; ++i) {
            const double x = legX(side, y) - 12 + i * 12 + (static_cast<int>(r) % 2) * 6;
            if (k.pattern == 2)
              cairo_arc(cr, x, y, 3.5, 0, 2 * kPi);
            else if (k.pattern == 3)
              heartPath(cr, x, y, 5);
            else
              starPath(cr, x, y, 6, 2.6);
            setColor(cr, s);
            cairo_fill(cr);
          }
        break;
      case 6: {
        const Rgb bands[6] = {hex(0xff6a6a), hex(0xffa640), pal::lemon,
                              pal::green,    pal::blue,     pal::purple};
        int i = 0;
        // Bands are as high as the step, so they meet without gaps: 354 to 376, then 332 to 354
        // for socks 7. The loop runs past the sole line to colour the foot as well, and the six
        // colours repeat by i % 6.
        for (double y = k.top; y > kSoleY - 20; y -= 22, ++i) {
          cairo_rectangle(cr, x0 - 20, y - 22, 100, 22);
          setColor(cr, bands[i % 6]);
          cairo_fill(cr);
        }
        break;
      }
      default:
        break;
    }
    cairo_restore(cr);
    sockShape(cr, side, k.top);
    outline(cr);
    // The cuff, a frill or a bow at the top.
    const double xt = legX(side, k.top);
    // Drawn after the clip is lifted, because the frill and the cuff stand out above the sock and
    // to its sides. The frill is five overlapping discs, 8 apart, and takes the place of the cuff.
    if (k.pattern == 5) {
      for (int i = -2; i <= 2; ++i) {
        cairo_arc(cr, xt + i * 8, k.top + 2, 6, 0, 2 * kPi);
        fillSoft(cr, pal::white, s, k.top - 4, k.top + 8, 2);
      }
    } else {
      roundedRectPath(cr, xt - kLegW / 2 - 4, k.top - 10, kLegW + 8, 12, 5);
      // Rainbow socks take a white cuff, since their second colour in the table is 0x000000 and
      // would give a black one.
      const Rgb cuff = k.pattern == 6 ? pal::white : s;
      fillSoft(cr, cuff.lighter(0.2), cuff, k.top - 10, k.top + 2, 2.5);
    }
    if (k.pattern == 7) {
      // Two triangles meet in a point 4 below the sock's top. They come after the cuff and lie
      // across it.
      for (int b : {-1, 1}) {
        cairo_move_to(cr, xt, k.top - 4);
        cairo_line_to(cr, xt + b * 12, k.top + 4);
        cairo_line_to(cr, xt + b * 12, k.top - 12);
        cairo_close_path(cr);
        look::fillFlat(cr, pal::rose, 2);
      }
    }
  }
}

struct ShoeStyle {
  uint32_t main, second;
  int kind;    // 0 Mary Jane, 1 sneaker, 2 boot, 3 rain boot, 4 flat with bow, 5 sandal,
               // 6 party heel, 7 riding boot, 8 jelly
  double top;  // top of the shaft for boots
};
// Indexed by v - 1 for shoe numbers 1 to 10.
const ShoeStyle kShoes[10] = {
    {0xe0303c, 0xffffff, 0, 0},   {0xff9ec7, 0xffffff, 1, 0}, {0xffffff, 0xffb8d2, 2, 246},
    {0xffd23a, 0xf5a742, 3, 276}, {0x9fd8ff, 0xf7689e, 4, 0}, {0xb68cf0, 0xffe58a, 5, 0},
    {0xdfe6f0, 0xf5c542, 6, 0},   {0x7fd49a, 0xffffff, 1, 0}, {0x9c6b4e, 0xf5c542, 7, 290},
    {0xff8a80, 0xa8e6cf, 8, 0},
};

// What each kind wears over the toes: a strap and button, laces, a bow, a star, a shine.
void shoeTrim(cairo_t* cr, const ShoeStyle& k, double fx, double dir, Rgb c, Rgb s) {
  switch (k.kind) {
    // The strap is stroked twice, outline then colour, and the button sits at dir * 12, so it lies
    // on the outer side of either foot.
    case 0:
      cairo_move_to(cr, fx - 20, kSoleY + 24);
      cairo_line_to(cr, fx + 20, kSoleY + 24);
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, 8);
      cairo_stroke_preserve(cr);
      setColor(cr, c);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      cairo_arc(cr, fx + dir * 12, kSoleY + 24, 3.5, 0, 2 * kPi);
      look::fillFlat(cr, s, 1.5);
      break;
    case 1:
      // The three laces are gathered into one path and stroked together. Each rises by 2 towards
      // the right, which is not mirrored between the feet.
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, fx - 8, kSoleY + 12 + i * 5);
        cairo_line_to(cr, fx + 8, kSoleY + 14 + i * 5);
      }
      setColor(cr, s);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      ellipsePath(cr, fx - dir * 14, kSoleY + 8, 9, 5);
      setColor(cr, s, 0.9);
      cairo_fill(cr);
      break;
    case 4:
      for (int b : {-1, 1}) {
        cairo_move_to(cr, fx, kSoleY + 16);
        cairo_line_to(cr, fx + b * 10, kSoleY + 22);
        cairo_line_to(cr, fx + b * 10, kSoleY + 10);
        cairo_close_path(cr);
        look::fillFlat(cr, s, 2);
      }
      break;
    case 6:
      starPath(cr, fx, kSoleY + 14, 8, 3.5);
      look::fillFlat(cr, s, 1.5);
      break;
    case 3:
    case 7:
      ellipsePath(cr, fx - dir * 6, kSoleY + 16, 9, 4);
      setColor(cr, pal::white, 0.55);
      cairo_fill(cr);
      break;
    default:
      break;
  }
}

// `closer` moves the two feet towards each other (for the thumbnails).
void drawShoes(cairo_t* cr, int v, double closer = 0) {
  const ShoeStyle& k = kShoes[v - 1];
  const Rgb c = hex(k.main), s = hex(k.second);
  for (int side : {0, 1}) {
    const double dir = side ? 1 : -1;
    cairo_save(cr);
    // dir is -1 for side 0 and 1 for side 1, so the feet shift in opposite directions. The
    // thumbnails pass 26, which brings the pair 52 closer; the girl's own layer uses 0 and stays
    // on her ankles.
    cairo_translate(cr, -dir * closer, 0);
    // The shoe's middle lies 6 outwards from the ankle, so the toes turn slightly apart. The shaft
    // and the heel are placed from the ankle itself.
    const double xa = kAnkle[side], fx = xa + dir * 6;
    if (k.top > 0) {
      // A boot's shaft up the leg.
      const double xt = legX(side, k.top), half = kLegW / 2 + 5;
      // Rain boots are 4 wider on each side at the top, which gives them an open, loose shaft. The
      // shaft comes first, so that the sole and the upper cover its lower end.
      cairo_move_to(cr, xt - half - (k.kind == 3 ? 4 : 0), k.top);
      cairo_line_to(cr, xa - half, kSoleY + 20);
      cairo_line_to(cr, xa + half, kSoleY + 20);
      cairo_line_to(cr, xt + half + (k.kind == 3 ? 4 : 0), k.top);
      cairo_close_path(cr);
      fillSoft(cr, c.lighter(0.2), c.darker(0.05), kSoleY, k.top, 3);
      roundedRectPath(cr, xt - half - 5, k.top - 12, 2 * half + 10, 14, 6);
      fillSoft(cr, s.lighter(0.2), s, k.top - 12, k.top + 2, 2.5);
    }
    // The shoe over the foot: a rounded upper on a sole.
    roundedRectPath(cr, fx - 27, kSoleY - 2, 54, 10, 5);
    const Rgb sole = k.kind == 1 || k.kind == 8 ? pal::white : c.darker(0.3);
    fillSoft(cr, sole, sole.darker(0.1), kSoleY - 2, kSoleY + 8, 2.5);
    if (k.kind == 6) {
      // The heel hangs down to 10 below the sole line and sits 12 inwards from the ankle, away
      // from the toes. The upper follows later and covers its top.
      roundedRectPath(cr, xa - dir * 12 - 4, kSoleY - 10, 8, 14, 3);
      fillSoft(cr, s, s.darker(0.1), kSoleY - 10, kSoleY + 4, 2);
    }
    // This sets the curve's control height and not the exact top. With h = 24 the controls are 28
    // above the sole line and the ends 6, so the curve peaks at 0.25 * 6 + 0.75 * 28 = 22.5.
    const double h = k.kind == 5 ? 14 : (k.kind == 4 ? 18 : 24);
    cairo_move_to(cr, fx - 26, kSoleY + 6);
    cairo_curve_to(cr, fx - 28, kSoleY + h + 4, fx + 28, kSoleY + h + 4, fx + 26, kSoleY + 6);
    cairo_close_path(cr);
    if (k.kind == 8) {
      fillSoft(cr, c.lighter(0.4), c, kSoleY, kSoleY + h, 2.5);
      for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, fx + i * 9, kSoleY + 8);
        cairo_line_to(cr, fx + i * 9, kSoleY + h - 2);
        // i % 2 is -1 for i = -1, which still counts as true, so both odd bars take the second
        // colour and the three even ones are white.
        setColor(cr, i % 2 ? s : pal::white, 0.8);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
      }
    } else if (k.kind == 5) {
      setColor(cr, pal::white, 0);
      // A sandal has no closed upper. The path built above has to be dropped, or it would be
      // filled together with the first strap.
      cairo_new_path(cr);
      for (int i = 0; i < 2; ++i) {
        roundedRectPath(cr, fx - 24, kSoleY + 6 + i * 10, 48, 6, 3);
        fillSoft(cr, c.lighter(0.2), c, kSoleY, kSoleY + 20, 2);
      }
      cairo_arc(cr, fx, kSoleY + 14, 5, 0, 2 * kPi);
      look::fillFlat(cr, s, 2);
    } else {
      fillSoft(cr, c.lighter(0.3), c.darker(0.08), kSoleY, kSoleY + h, 3);
    }
    shoeTrim(cr, k, fx, dir, c, s);
    cairo_restore(cr);
  }
}

// ---- Glasses ----------------------------------------------------------------------------------

void lensPath(cairo_t* cr, int shape, double x, double y, double r, int side) {
  // Adds one lens around (x, y) to the path without painting it, as drawGlasses() fills and
  // strokes it several times. side matters only for shape 3, which is not symmetric.
  switch (shape) {
    case 1:
      heartPath(cr, x, y + 4, r * 0.95);
      break;
    case 2:
      starPath(cr, x, y, r * 1.15, r * 0.62);
      break;
    case 3: {
      // Mirrors the lens so that its long corner, 1.3 r from the centre, points away from the nose
      // on both sides.
      const double o = side ? 1 : -1;
      cairo_move_to(cr, x - o * r, y + r * 0.2);
      cairo_curve_to(cr, x - o * r, y + r * 0.9, x + o * r * 0.6, y + r * 0.8, x + o * r * 1.3,
                     y + r * 0.9);
      cairo_curve_to(cr, x + o * r * 1.1, y - r * 0.6, x + o * r * 0.4, y - r * 0.8, x,
                     y - r * 0.8);
      cairo_curve_to(cr, x - o * r * 0.7, y - r * 0.8, x - o * r, y - r * 0.4, x - o * r,
                     y + r * 0.2);
      cairo_close_path(cr);
      break;
    }
    case 5:
      roundedRectPath(cr, x - r * 1.05, y - r * 0.7, r * 2.1, r * 1.4, r * 0.3);
      break;
    case 6:
      ellipsePath(cr, x, y, r * 1.15, r * 1.15);
      break;
    case 7:
      for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        // Keeps cairo from joining the end of one petal to the start of the next with a straight
        // line. The petals reach 0.6 r + 0.5 r = 1.1 r from the centre.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + r * 0.6 * std::cos(a), y + r * 0.6 * std::sin(a), r * 0.5, 0, 2 * kPi);
      }
      break;
    case 8:
      cairo_move_to(cr, x - r, y + r * 0.6);
      cairo_line_to(cr, x + r, y + r * 0.6);
      cairo_curve_to(cr, x + r * 1.1, y - r * 0.4, x + r * 0.3, y - r, x, y - r);
      cairo_curve_to(cr, x - r * 0.3, y - r, x - r * 1.1, y - r * 0.4, x - r, y + r * 0.6);
      cairo_close_path(cr);
      break;
    case 9:
      ellipsePath(cr, x, y, r * 1.1, r * 0.8);
      break;
    default:
      ellipsePath(cr, x, y, r, r);
      break;
  }
}

struct GlassStyle {
  uint32_t frame, lens;
  double lensAlpha;
  int shape;
};
// Indexed by v - 1 for glasses numbers 1 to 10. A shape number without a case in lensPath(), such
// as 0, gives round lenses.
const GlassStyle kGlasses[10] = {
    {0xe0303c, 0xcfeeff, 0.35, 0}, {0xf7689e, 0xffd0e4, 0.5, 1},  {0xf5c542, 0xfff2b0, 0.45, 2},
    {0x9b6fe0, 0xe8dcff, 0.35, 3}, {0x3a6fd0, 0x2a2a40, 0.85, 9}, {0x2f7fd0, 0xd6f0ff, 0.3, 5},
    {0x9c6b4e, 0xfff0dc, 0.3, 6},  {0x3fb58a, 0xe0fff0, 0.35, 7}, {0xd9a83a, 0xffb870, 0.6, 8},
    {0xff6a9a, 0xd6f0ff, 0.35, 9},
};

void drawGlasses(cairo_t* cr, int v) {
  const GlassStyle& g = kGlasses[v - 1];
  const Rgb frame = hex(g.frame), lens = hex(g.lens);
  // Line widths are given in head units, and the scale below multiplies them by s. Dividing by s
  // first makes a width of w * 7 come out as 7 times girl::ink(s, 1) in look space.
  const double s = kHead.s, w = girl::ink(s, 1) / s;
  cairo_save(cr);
  cairo_translate(cr, kHead.x, kHead.y);
  cairo_scale(cr, s, s);
  const double r = 50;
  // Arms to the ears, then the bridge and the two lenses.
  for (int side : {-1, 1}) {
    // Both arms and the bridge form one path and are drawn before the lenses, so the lens rims
    // cover their ends. From here on coordinates are relative to the head's centre.
    cairo_move_to(cr, side * (girl::kEyeDx + r), 10);
    cairo_line_to(cr, side * (girl::kEarX + 6), 0);
  }
  cairo_move_to(cr, -girl::kEyeDx + r * 0.9, 12);
  cairo_curve_to(cr, -20, 30, 20, 30, girl::kEyeDx - r * 0.9, 12);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, w * 13);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, frame);
  cairo_set_line_width(cr, w * 7);
  cairo_stroke(cr);
  for (int side : {0, 1}) {
    const double x = side ? girl::kEyeDx : -girl::kEyeDx;
    lensPath(cr, g.shape, x, 2, r, side);
    setColor(cr, lens, g.lensAlpha);
    // The path is kept through the tint and both strokes. The outline of 15 under the frame of 9
    // leaves a rim of 3 on each side, in units of w.
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, w * 15);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    // The last pair has rainbow rims: five stops at 0, 0.25, 0.5, 0.75 and 1 across the width of
    // each lens. Its arms and bridge still use the frame colour from the table.
    if (v == 10) {
      cairo_pattern_t* p = cairo_pattern_create_linear(x - r, 0, x + r, 0);
      const uint32_t rb[5] = {0xff6a6a, 0xffa640, 0xffe58a, 0x7fd49a, 0x6fb6f2};
      for (int i = 0; i < 5; ++i) {
        const Rgb k = hex(rb[i]);
        cairo_pattern_add_color_stop_rgb(p, i / 4.0, k.r, k.g, k.b);
      }
      cairo_set_source(cr, p);
      cairo_set_line_width(cr, w * 9);
      cairo_stroke(cr);
      // The context holds its own reference from cairo_set_source, so this releases only ours.
      // Leaving it out would leak a pattern per lens.
      cairo_pattern_destroy(p);
    } else {
      setColor(cr, frame);
      cairo_set_line_width(cr, w * 9);
      cairo_stroke(cr);
    }
    // A glint on the lens.
    cairo_move_to(cr, x - r * 0.45, r * 0.15);
    cairo_line_to(cr, x - r * 0.15, r * 0.45);
    setColor(cr, pal::white, 0.8);
    cairo_set_line_width(cr, w * 7);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// ---- Dressing room ----------------------------------------------------------------------------

void hanger(cairo_t* cr, double x, double top, Rgb c, double len) {
  cairo_move_to(cr, x, top);
  cairo_line_to(cr, x, top - 10);
  look::strokeOutline(cr, 3);
  cairo_move_to(cr, x - 24, top - 16);
  cairo_line_to(cr, x, top - 8);
  cairo_line_to(cr, x + 24, top - 16);
  look::strokeOutline(cr, 3);
  cairo_move_to(cr, x - 16, top - 14);
  cairo_curve_to(cr, x - 6, top - 24, x + 6, top - 24, x + 16, top - 14);
  cairo_line_to(cr, x + 20, top - 40);
  cairo_line_to(cr, x + 30, top - len);
  cairo_curve_to(cr, x + 10, top - len - 8, x - 10, top - len - 8, x - 30, top - len);
  cairo_line_to(cr, x - 20, top - 40);
  cairo_close_path(cr);
  fillSoft(cr, c.lighter(0.25), c.darker(0.05), top - len, top - 14, 3);
}

// Wallpaper with soft stripes and little hearts.
void wallpaperSoftStripes(cairo_t* cr, double top, double floorY) {
  // The wall is filled from the floor line upwards; what lies below is left to
  // woodenFloorRunning().
  cairo_rectangle(cr, 0, floorY, 768, top - floorY);
  fillSoft(cr, hex(0xfde6ef), hex(0xf6d4e6), floorY, top, 0);
  pattern::stripes(cr, {0, floorY, 13 * 64, top}, pattern::Bands::Vertical, 64, 28, pal::white,
                   0.35);
  pattern::scatter(cr, {46, floorY + 40, 64, 76, 10, 0, 12, 0, 38}, pattern::Motif::Heart, 6,
                   pal::pink, 0.45);
}

// Window with sky, clouds and a sun, high on the right.
void windowSkyClouds(cairo_t* cr) {
  roundedRectPath(cr, 470, 720, 200, 250, 100);
  fillSoft(cr, hex(0xf3d3a8), hex(0xd9a877), 720, 970);
  cairo_save(cr);
  // The pane is the frame's shape moved in by 14 on each side: 200 - 28 = 172 wide, 250 - 28 = 222
  // high, with corner radius 100 - 14 = 86. Its clip cuts the sun and the clouds at the frame.
  roundedRectPath(cr, 484, 734, 172, 222, 86);
  cairo_clip_preserve(cr);
  fillSoft(cr, hex(0xbfe6ff), hex(0xeaf8ff), 734, 956, 0);
  cairo_arc(cr, 610, 900, 26, 0, 2 * kPi);
  setColor(cr, pal::lemon);
  cairo_fill(cr);
  // Each entry is x, y and a scale. A cloud is three overlapping discs with the middle one 10
  // higher.
  for (auto& c : {std::array<double, 3>{520, 820, 1}, std::array<double, 3>{600, 780, 0.8}}) {
    for (int i = 0; i < 3; ++i) {
      cairo_arc(cr, c[0] + i * 22 * c[2], c[1] + (i == 1 ? 10 : 0), 18 * c[2], 0, 2 * kPi);
      setColor(cr, pal::white);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
  // The window bars are drawn after the clip is removed and cross the sky; the upright one is at
  // 484 + 172 / 2 = 570.
  cairo_move_to(cr, 570, 734);
  cairo_line_to(cr, 570, 956);
  cairo_move_to(cr, 484, 840);
  cairo_line_to(cr, 656, 840);
  look::strokeOutline(cr, 6);
}

// Wardrobe on the left, doors open, dresses on the rail and shoe boxes below.
void wardrobeLeftDoors(cairo_t* cr, double floorY) {
  // The cupboard starts left of the picture and 10 below the floor line. The floor is painted
  // later and covers that strip, so the cupboard stands on it without a gap.
  roundedRectPath(cr, -20, floorY - 10, 230, 620, 16);
  fillSoft(cr, hex(0xfff4e0), hex(0xf0d9c0), floorY, floorY + 610);
  roundedRectPath(cr, 0, floorY + 150, 190, 430, 10);
  fillSoft(cr, hex(0xc9a7f5).lighter(0.55), hex(0xe2d2f8), floorY + 150, floorY + 580, 3);
  cairo_move_to(cr, 6, floorY + 540);
  cairo_line_to(cr, 184, floorY + 540);
  look::strokeOutline(cr, 6);
  const uint32_t hung[4] = {0xff9ec7, 0xa8e6cf, 0xffe58a, 0x9fd8ff};
  // Dresses hang 44 apart but are up to 60 wide, so each overlaps the one before. Their lengths
  // alternate between 150 and 190.
  for (int i = 0; i < 4; ++i)
    hanger(cr, 30 + i * 44, floorY + 546, hex(hung[i]), 150 + (i % 2) * 40);
  for (int i = 0; i < 3; ++i) {
    roundedRectPath(cr, 12 + i * 60, floorY + 160, 52, 40, 6);
    fillSoft(cr, hex(hung[(i + 1) % 4]).lighter(0.2), hex(hung[(i + 1) % 4]), floorY + 160,
             floorY + 200, 3);
    cairo_move_to(cr, 12 + i * 60, floorY + 186);
    cairo_line_to(cr, 64 + i * 60, floorY + 186);
    look::strokeOutline(cr, 2.5);
  }
  cairo_move_to(cr, 200, floorY + 590);
  cairo_line_to(cr, 250, floorY + 620);
  cairo_line_to(cr, 250, floorY + 40);
  cairo_line_to(cr, 200, floorY + 10);
  cairo_close_path(cr);
  fillSoft(cr, hex(0xfff4e0), hex(0xe8cfb0), floorY, floorY + 620);
  cairo_arc(cr, 236, floorY + 320, 6, 0, 2 * kPi);
  look::fillFlat(cr, pal::lemon, 2.5);
}

// Pink stage curtains behind the girl.
void pinkStageCurtains(cairo_t* cr, double top, double floorY) {
  for (int side : {-1, 1}) {
    // Both curtains are mirrored around the middle at 384. The right one has x0 = 646 and spans
    // 586 to 736 at the top; the left one spans 32 to 182.
    const double x0 = 384 + side * 262;
    cairo_move_to(cr, x0 - side * 60, top);
    cairo_curve_to(cr, x0 - side * 60, 800, x0 - side * 10, 640, x0 + side * 20, 560);
    cairo_curve_to(cr, x0 + side * 30, 480, x0 + side * 10, 400, x0 + side * 20, floorY);
    cairo_line_to(cr, x0 + side * 90, floorY);
    cairo_line_to(cr, x0 + side * 90, top);
    cairo_close_path(cr);
    fillSoft(cr, pal::rose.lighter(0.35), pal::rose.lighter(0.1), floorY, top);
    for (int f = 1; f < 3; ++f) {
      cairo_move_to(cr, x0 + side * (f * 28 - 40), top);
      cairo_curve_to(cr, x0 + side * (f * 28 - 30), 700, x0 + side * (f * 24), 500,
                     x0 + side * (f * 22 + 20), floorY);
      setColor(cr, pal::rose.darker(0.1), 0.35);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
    }
    ellipsePath(cr, x0 + side * 30, 560, 20, 12);
    look::fillFlat(cr, pal::lemon, 3);
  }
}

// Pelmet with scallops along the top.
void pelmetScallopsAlong(cairo_t* cr, double top) {
  // Twelve scallops of 64 make up the width of 768. Their ends are at 1000 and the control points
  // at 970, so they hang to 977.5, just above the window's top at 970.
  cairo_move_to(cr, 0, top);
  cairo_line_to(cr, 0, 1000);
  for (int i = 0; i < 12; ++i)
    cairo_curve_to(cr, i * 64 + 16, 970, i * 64 + 48, 970, (i + 1) * 64, 1000);
  cairo_line_to(cr, 768, top);
  cairo_close_path(cr);
  fillSoft(cr, pal::lilac.lighter(0.2), pal::lilac, 970, top);
}

// Wooden floor running back to the wall, with a skirting board.
void woodenFloorRunning(cairo_t* cr, double bottom, double floorY) {
  cairo_rectangle(cr, 0, bottom, 768, floorY - bottom);
  fillSoft(cr, hex(0xf2c9a0), hex(0xd9a27a), bottom, floorY, 0);
  // Board lines spread from 70 apart at the wall to 150 apart at the front, which gives the floor
  // its depth. The outer ones start at 384 - 420 and 384 + 420, beyond both picture edges.
  for (int i = -6; i <= 6; ++i) {
    cairo_move_to(cr, 384 + i * 70, floorY);
    cairo_line_to(cr, 384 + i * 150, bottom);
  }
  // The cross lines lie 60, 80 and 110 apart, counted from the wall at 330, widening towards the
  // viewer. They join the board lines in one stroke, so the half-transparent colour is not doubled
  // where lines cross.
  for (double y : {270.0, 190.0, 80.0}) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 768, y);
  }
  setColor(cr, hex(0xb8855e), 0.45);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_rectangle(cr, 0, floorY - 6, 768, 18);
  fillSoft(cr, pal::white, hex(0xeadff0), floorY - 6, floorY + 12, 3);
}

// A round dressing stage under the girl.
void dressingStageGirl(cairo_t* cr) {
  look::shadow(cr, 386, 150, 230, 50, 0.3);
  ellipsePath(cr, 386, 178, 200, 48);
  fillSoft(cr, pal::lilac.lighter(0.3), pal::purple.lighter(0.2), 130, 226);
  ellipsePath(cr, 386, 190, 186, 40);
  fillSoft(cr, pal::white, pal::lilac.lighter(0.55), 150, 230, 3);
  for (int i = 0; i < 9; ++i) {
    // Angles from 1.1 to 1.9 pi cover the lower half of the ellipse, the stage's front rim, as y
    // points up. The middle sparkle at 1.5 pi lands at (386, 178 - 48 + 6) = (386, 136).
    const double a = kPi * (1.1 + i * 0.1);
    look::sparkle(cr, 386 + 200 * std::cos(a), 178 + 48 * std::sin(a) + 6, 6, pal::white, 0.9);
  }
}

// A plant on the right.
void plantRight(cairo_t* cr) {
  roundedRectPath(cr, 640, 300, 80, 70, 14);
  fillSoft(cr, pal::coral.lighter(0.2), pal::coral, 300, 370);
  for (int i = 0; i < 5; ++i) {
    const double a = kPi * (0.3 + i * 0.1);
    cairo_save(cr);
    cairo_translate(cr, 680, 370);
    // Each leaf is drawn upright from the pot's rim and turned around its base. The angles 0.3 to
    // 0.7 pi become turns of -36 to 36 degrees.
    cairo_rotate(cr, a - kPi / 2);
    ellipsePath(cr, 0, 60, 16, 60);
    fillSoft(cr, pal::green.lighter(0.2), pal::green.darker(0.1), 0, 120, 3);
    cairo_restore(cr);
  }
}

void dressingRoom(cairo_t* cr) {
  // The background is stretched inside the squeezed layer, so its drawing has to allow for both
  // factors: 1.25 * 0.9 = 1.125. look::begin opens a saved state that the restore at the end
  // closes.
  look::begin(cr, layout::kRoomStretch * kSq);
  // The range goes beyond the picture at the top and bottom so that no edge of the wall or floor
  // comes into view. The wall meets the floor at 330, and most furniture is placed from that
  // value.
  const double top = 1100, bottom = -80, floorY = 330;
  // Painted from back to front. The floor must follow the wardrobe and curtains to cover their
  // feet, and the stage must follow the floor it stands on.
  wallpaperSoftStripes(cr, top, floorY);
  windowSkyClouds(cr);
  wardrobeLeftDoors(cr, floorY);
  pinkStageCurtains(cr, top, floorY);
  pelmetScallopsAlong(cr, top);
  woodenFloorRunning(cr, bottom, floorY);
  dressingStageGirl(cr);
  plantRight(cr);
  cairo_restore(cr);
}

// ---- Panel, arrow, buttons and thumbnails ----------------------------------------------------

// An icon frame of `lookW` x `lookH` as seen, centred on the layer point (cx, cy); draw gets the
// look-space centre.
Art iconFrame(std::string name, double lookW, double lookH, double cx, double cy, std::string note,
              std::function<void(cairo_t*, double, double)> draw) {
  Art a;
  a.name = std::move(name);
  a.width = static_cast<int>(std::ceil(lookW));
  // Only the height is divided by the squeeze, and it is rounded up so the art is never cut: 138
  // as seen needs 138 / 0.9 = 153.3, hence 154 rows.
  a.height = static_cast<int>(std::ceil(lookH / kSq));
  // The centre is stored in layer points, the same values the screen uses to place the sprite. The
  // conversion to look space happens only when drawing.
  a.cx = cx;
  a.cy = cy;
  a.screens = kScreen;
  a.note = std::move(note);
  // The closure is kept in the returned Art and can run after this function has ended, so it owns
  // copies of the centre and takes over the drawing function.
  a.draw = [cx, cy, d = std::move(draw)](cairo_t* cr) {
    look::begin(cr, kSq);
    d(cr, cx, ly(cy));
    cairo_restore(cr);
  };
  return a;
}

void sidePanel(cairo_t* cr, double x, double y) {
  // The board is 182 by 644 inside a frame of 204 by 660. That leaves 20 on the left for the
  // shadow, 2 on the right and 8 above and below.
  const double l = x - 82, r = x + 100, b = y - 322, t = y + 322;
  look::shadow(cr, l + 10, y, 30, 320, 0.3);
  roundedRectPath(cr, l, b, r - l, t - b, 34);
  fillSoft(cr, pal::cream, hex(0xfbe0ec), b, t, kOutline);
  roundedRectPath(cr, l + 12, b + 12, r - l - 24, t - b - 24, 26);
  setColor(cr, pal::pink, 0.9);
  cairo_set_line_width(cr, 3);
  const double dash[2] = {10, 8};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  // The dash is part of the context's state, so it has to be cleared or the rails below would be
  // dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  // Rails between the three cards.
  for (double ry : {ly(587.0), ly(390.0)}) {
    // The rails come from fixed layer heights and not from the panel's centre y. If the panel or
    // its slots move in the layout, these heights have to be changed as well.
    cairo_move_to(cr, l + 26, ry);
    cairo_line_to(cr, r - 26, ry);
    setColor(cr, pal::lilac, 0.7);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  look::gloss(cr, x, t - 40, 60, 16, 0.5);
}

void pageArrowUp(cairo_t* cr, double x, double y) {
  look::shadow(cr, x, y - 4, 46, 30, 0.3);
  roundedRectPath(cr, x - 42, y - 26, 84, 52, 26);
  fillSoft(cr, pal::pink.lighter(0.25), pal::rose, y - 26, y + 26);
  // The middle point is 18 higher than the two ends, which points the arrow up because y grows
  // upwards here.
  cairo_move_to(cr, x - 16, y - 8);
  cairo_line_to(cr, x, y + 10);
  cairo_line_to(cr, x + 16, y - 8);
  look::glyphStroke(cr, 7);
  look::gloss(cr, x, y + 12, 26, 7, 0.5);
}

// The categories in the order of the item panel (their thumbnails' frames are in the layout).
struct Category {
  Rgb tint;
  const char* what;
};
// The index is shared by the category buttons, the lists of thumbnail frames and the switch in
// drawItem(). A change of order has to be made in all of them; `what` also goes into the notes of
// the frames.
const Category kCategories[5] = {{pal::pink, "hair style"},
                                 {pal::lilac, "dress"},
                                 {pal::mint, "pair of socks"},
                                 {pal::sky, "pair of shoes"},
                                 {pal::lemon, "pair of glasses"}};

// Draws one item at its natural place: hair on a head at the origin with scale 1, the rest where
// the standing girl wears it. Positions and sizes therefore differ widely, and both callers go
// through girl::fitInto to bring the item into a box.
void drawItem(cairo_t* cr, int category, int v) {
  switch (category) {
    case 0:
      girl::drawHairModel(cr, girl::Head{0, 0, 1}, v);
      break;
    case 1:
      drawDress(cr, v);
      break;
    case 2:
      drawSocks(cr, v);
      break;
    case 3:
      // Brings the feet together so that the pair fills a thumbnail better. On the girl
      // registerGirl() leaves this argument out.
      drawShoes(cr, v, 26);
      break;
    default:
      drawGlasses(cr, v);
      break;
  }
}

}  // namespace

namespace {

// The girl, in the order the screen adds her layers. Layer frames are cut just big enough for
// their drawing around the point where the dress-up (and, 160 left and 20 down, the photo)
// places them; they are never hit-tested.
void registerGirl(const std::function<void(const CharacterLayer&, std::string, std::string,
                                           std::function<void(cairo_t*)>)>& layer) {
  const char* faceNote =
      " Drawn on the small head of the standing girl (0.385 of the makeup "
      "portrait), in look space for the 0.9 squeeze.";
  layer(L::kWhitePart, L::kWhitePart.frame,
        std::string("Whites of both eyes, a little larger than the eye holes.") + faceNote,
        [](cairo_t* cr) { girl::draw(cr, kHead, Part::Whites); });
  // Eye colours start at 0, the look before a choice, while the other numbered layers start at 1.
  // Here and below v is captured by value, because the closure is stored and runs after the loop
  // variable is gone.
  for (int v = 0; v <= 9; ++v)
    layer(L::kEyeballs, numbered(L::kEyeballs.frame, v),
          std::string(v == 0 ? "Eye colour before one is chosen: sky blue irises, as in the spas."
                             : "Eye colour " + std::to_string(v) +
                                   " of the makeup: its own iris colour and pupil shape.") +
              faceNote,
          [v](cairo_t* cr) { girl::draw(cr, kHead, Part::Eyeballs, v); });
  layer(L::kBody, L::kBody.frame,
        "The standing girl without clothes on top: face with eye holes, ears, neck, arms, legs "
        "and bare feet in a white slip; the dress, socks and shoes are drawn over her.",
        drawBody);
  layer(L::kLine, L::kLine.frame,
        std::string("Upper lid lines and faint lower lids over the eye holes.") + faceNote,
        [](cairo_t* cr) { girl::draw(cr, kHead, Part::EyeLine); });
  for (int v = 1; v <= 9; ++v)
    layer(L::kEyeShadow, numbered(L::kEyeShadow.frame, v),
          "Eye shadow " + std::to_string(v) + " of the makeup on the lids (hidden while 1).",
          [v](cairo_t* cr) { girl::draw(cr, kHead, Part::EyeShadow, v); });
  for (int v = 1; v <= 8; ++v)
    layer(L::kBlush, numbered(L::kBlush.frame, v),
          "Blush " + std::to_string(v) + " of the makeup on both cheeks (hidden while 1).",
          [v](cairo_t* cr) { girl::draw(cr, kHead, Part::Blush, v); });
  for (int v = 1; v <= 9; ++v)
    layer(L::kEyelashes, numbered(L::kEyelashes.frame, v),
          "Eyelashes " + std::to_string(v) + " of the makeup along the upper lids.",
          [v](cairo_t* cr) { girl::draw(cr, kHead, Part::Lashes, v); });
  for (int v = 1; v <= 8; ++v)
    layer(L::kLips, numbered(L::kLips.frame, v),
          "Lipstick " + std::to_string(v) +
              " of the makeup over the smile; 1 is a soft pink gloss, always shown here.",
          [v](cairo_t* cr) { girl::draw(cr, kHead, Part::Lips, v); });
  // From here on the clothes follow the screen's stacking: socks, then shoes over them, then the
  // dress over the socks' tops. The drawing functions use the same body measures, so the parts
  // meet without offsets.
  for (int v = 1; v <= 10; ++v)
    layer(L::kSocks, numbered(L::kSocks.frame, v),
          "Socks " + std::to_string(v) + " over both feet and up the legs.",
          [v](cairo_t* cr) { drawSocks(cr, v); });
  for (int v = 1; v <= 10; ++v)
    layer(L::kShoes, numbered(L::kShoes.frame, v),
          "Shoes " + std::to_string(v) + " on both feet, over the socks.",
          [v](cairo_t* cr) { drawShoes(cr, v); });
  for (int v = 1; v <= 10; ++v)
    layer(L::kDress, numbered(L::kDress.frame, v),
          "Dress " + std::to_string(v) + " from the shoulders down over the socks' tops.",
          [v](cairo_t* cr) { drawDress(cr, v); });
  for (int v = 1; v <= 10; ++v)
    layer(L::kGlasses, numbered(L::kGlasses.frame, v),
          "Glasses " + std::to_string(v) + " over the eyes, arms running under the hair.",
          [v](cairo_t* cr) { drawGlasses(cr, v); });
  for (int v = 1; v <= 10; ++v)
    layer(L::kHair, numbered(L::kHair.frame, v),
          "Hair style " + std::to_string(v) +
              " (the same style as on the makeup screen), with the face and neck left free. The "
              "photo places it 1 right and 4 up of where the dress-up does, which does not show.",
          [v](cairo_t* cr) { girl::draw(cr, kHead, Part::Hair, v); });
  for (int v = 1; v <= 9; ++v)
    layer(L::kEarrings, numbered(L::kEarrings.frame, v),
          "Earrings " + std::to_string(v) +
              " of the makeup hanging from both ear lobes. The photo places this frame 11 points "
              "higher than the dress-up, so there they sit a little up on the ears.",
          [v](cairo_t* cr) { girl::draw(cr, kHead, Part::Earrings, v); });
}

// Category buttons, the side panel, the page arrow and the thumbnails.
void registerPanel(const std::function<void(Art)>& add) {
  // c counts from 0 for the layout and the category table, while the frame names count from 1.
  for (int c = 0; c < 5; ++c) {
    const Vec2 at = L::kPanel.buttons[static_cast<std::size_t>(c)];
    add(iconFrame(
        numbered(L::kPanel.buttonFrame, c + 1), 108, 108, look::written(at.x), look::written(at.y),
        std::string("Category button: a round candy button showing a ") + kCategories[c].what +
            ". 108 x 108 as seen (108 x 120 frame): a thumb-sized target, and the five "
            "buttons, 113 points apart as seen, leave a small gap between their boxes.",
        [c](cairo_t* cr, double x, double y) {
          look::roundButton(cr, x, y, 48, kCategories[c].tint);
          // Item 1 stands for the whole category, so changing the first row of a style table also
          // changes its button.
          girl::fitInto(cr, x, y, 62, 62, [c](cairo_t* rc) { drawItem(rc, c, 1); });
        }));
  }
  add(bleeding(iconFrame(L::kPanel.sideFrame, 204, 660, look::written(L::kPanel.sideShown.x),
                         look::written(L::kPanel.sideShown.y),
                         "Side panel: a cream board with a dashed pink seam and rails between "
                         "the three thumbnail slots, reaching past the screen's right edge. "
                         "204 x 660 as seen.",
                         sidePanel),
               kBleedRight));
  add(iconFrame(L::kPanel.arrowFrame, 96, 60, look::written(L::kPanel.upShown.x),
                look::written(L::kPanel.upShown.y),
                "Page arrow pointing up (the screen flips it for the down arrow): a rose pill "
                "96 x 60 as seen (96 x 67 frame), wide enough for a thumb; the up arrow's box "
                "ends just above the top thumbnail's and the down arrow's just below the "
                "bottom one's.",
                pageArrowUp));
  for (int c = 0; c < 5; ++c)
    for (int i = 0; i < 10; ++i) {
      const int v = i + 1;
      // Three cards fit on a page, so item i uses slot i % 3: items 1, 4, 7 and 10 share the first
      // slot. The frame has to be drawn around the slot where the screen will place it.
      const Vec2 at = L::kPanel.slots[static_cast<std::size_t>(i % 3)];
      add(iconFrame(numbered(L::kThumbFrames[static_cast<std::size_t>(c)], v), 108, 138,
                    look::written(at.x), look::written(at.y),
                    std::string("Thumbnail: ") + kCategories[c].what + " " + std::to_string(v) +
                        " on a card. 108 x 138 as seen (108 x 154 frame): as wide as the strip "
                        "right of the panel's seam, and tall enough to be hit anywhere on the "
                        "card while the three slots' boxes stay apart (174 and 180 points "
                        "between their centres as seen).",
                    [c, v](cairo_t* cr, double x, double y) {
                      girl::card(cr, x, y, 108, 138, kCategories[c].tint);
                      // The item's box is 82 by 112 on a card of 108 by 138. It sits 2 lower than
                      // the middle, which leaves 13 at the sides, 15 above and 11 below.
                      girl::fitInto(cr, x, y - 2, 82, 112,
                                    [c, v](cairo_t* rc) { drawItem(rc, c, v); });
                    }));
    }
}

}  // namespace

// Adds this screen's frames to the catalogue: the background, then the girl's layers, then the
// panel. They are only described here; the drawing functions are stored in the entries and nothing
// is painted yet.
void registerDressupArt(Catalogue& cat) {
  auto add = [&](Art a) { cat.art.push_back(std::move(a)); };
  // `name` is the layer's frame, or the frame of one of its items.
  auto layer = [&](const CharacterLayer& at, std::string name, std::string note,
                   std::function<void(cairo_t*)> draw) {
    add(girl::cut(std::move(name), look::written(at.at.x), look::written(at.at.y), kSq, kShared,
                  std::move(note), std::move(draw)));
  };

  add(fullScreen(
      L::kBackground.frame, "Dressup Boy_Dressup",  // the boy's dressing room too
      "Dressing room: striped wallpaper with hearts, a window, an open wardrobe with dresses and "
      "shoe boxes, pink stage curtains and a round dressing stage under the girl's feet on a "
      "wooden floor. Full design size; drawn 1/1.125 as tall as seen because the screen stretches "
      "it 1.25 inside its 0.9 layer.",
      dressingRoom));

  // Both helpers call these local functions while they run. They must not store them, since the
  // lambdas refer to `cat` and `add` by reference.
  registerGirl(layer);
  registerPanel(add);
}

}  // namespace assetgen
