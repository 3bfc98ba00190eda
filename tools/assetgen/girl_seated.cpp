// The girl seated on the leg spa's pedicure chair, her lower legs stretched out as the work
// area: the layers the screen stacks at their own places, drawn in look units of the screen's
// 0.85 squeezed layer (see girl.h).
#include <cmath>
#include <utility>

#include "girl.h"
#include "look.h"

namespace assetgen::girl::seated {
namespace {

using look::kPi;
namespace pal = palette;

// ---------------------------------------------------------------------------------------------
// The girl's legs, in look units. The left leg hangs straight down from the knee; the right one
// is kicked a little outwards, as the strip, spot and drop places of the screen say.

double smooth(double u) {
  u = u < 0 ? 0 : (u > 1 ? 1 : u);
  return u * u * (3 - 2 * u);
}

// Half width of the lower leg at t (0 knee, 1 ankle): the calf swells below the knee.
double legHalfWidth(double t) {
  if (t < 0.3) return 31 + 5 * smooth(t / 0.3);
  return 36 - 16 * smooth((t - 0.3) / 0.7);
}

// The foot seen from the front, toes towards the player.
void footPath(cairo_t* cr, const Leg& g, double grow = 0) {
  double fx = g.ax + (g.ax - g.kx) * 0.08, fy = g.ay - 26;
  ellipsePath(cr, fx, fy, 25 + grow, 22 + grow);
  for (int i = 0; i < 5; ++i) {
    double tx = fx - 18 + i * 9, ty = fy - 20 + std::abs(i - 1.2) * 1.6;
    double r = (i == 0 ? 7 : 5.2 - i * 0.4) + grow;
    ellipsePath(cr, tx, ty, r, r * 1.05);
  }
}

void toenails(cairo_t* cr, const Leg& g) {
  double fx = g.ax + (g.ax - g.kx) * 0.08, fy = g.ay - 26;
  for (int i = 0; i < 5; ++i) {
    double tx = fx - 18 + i * 9, ty = fy - 22 + std::abs(i - 1.2) * 1.6;
    double r = (i == 0 ? 3.4 : 2.4 - i * 0.2);
    ellipsePath(cr, tx, ty, r, r * 0.9);
    setColor(cr, pal::pink);
    cairo_fill(cr);
  }
}

void legsAndFeet(cairo_t* cr) {
  // Outline pass first, then the fill over it, so that leg and foot join without a seam.
  for (const Leg* g : {&kLeftLeg, &kRightLeg}) {
    legPath(cr, *g);
    footPath(cr, *g);
  }
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 2 * kOutline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  for (const Leg* g : {&kLeftLeg, &kRightLeg}) {
    legPath(cr, *g);
    footPath(cr, *g);
    cairo_pattern_t* p = cairo_pattern_create_linear(g->kx - 40, 0, g->kx + 40, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, pal::skinShade.r, pal::skinShade.g, pal::skinShade.b);
    cairo_pattern_add_color_stop_rgb(p, 0.35, pal::skin.r, pal::skin.g, pal::skin.b);
    Rgb hi = pal::skin.lighter(0.3);
    cairo_pattern_add_color_stop_rgb(p, 0.6, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, pal::skinShade.r, pal::skinShade.g, pal::skinShade.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill(cr);
    toenails(cr, *g);
    // Knee and ankle hints.
    cairo_arc(cr, g->kx + 2, g->ky - 14, 9, kPi * 1.15, kPi * 1.85);
    setColor(cr, pal::skinShade.darker(0.15));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    shineStreak(cr, g->kx + (g->ax - g->kx) * 0.35 + 12, g->ky + (g->ay - g->ky) * 0.35, 5, 28,
                0.35);
  }
}

// ---------------------------------------------------------------------------------------------
// The girl: the layers the screen stacks at their own places.

constexpr double kHeadX = 380, kHeadY = 752;    // face centre (look units)
constexpr double kEyeY = 747;                   // look(788.55)
constexpr double kEyeLX = 349, kEyeRX = 407;    // the two eyes around x 378
constexpr double kEyeRx = 15.5, kEyeRy = 18.5;  // the opening in the face

void eyeOpening(cairo_t* cr, double ex, double grow = 0) {
  ellipsePath(cr, ex, kEyeY, kEyeRx + grow, kEyeRy + grow);
}

void backHair(cairo_t* cr) {
  cairo_move_to(cr, 380, 852);
  cairo_curve_to(cr, 470, 852, 490, 760, 478, 690);
  cairo_curve_to(cr, 470, 640, 490, 610, 462, 598);
  cairo_line_to(cr, 298, 598);
  cairo_curve_to(cr, 270, 610, 290, 640, 282, 690);
  cairo_curve_to(cr, 270, 760, 290, 852, 380, 852);
  cairo_close_path(cr);
  fillSoft(cr, kOwnHair.base.lighter(0.15), kOwnHair.base.darker(0.1), 598, 852);
}

void robe(cairo_t* cr) {
  const Rgb robeTop = pal::white, robeLow = pal::pink.lighter(0.45);
  // Lap: the robe over the thighs, the knees peeking out below its hem.
  cairo_move_to(cr, 276, 600);
  cairo_curve_to(cr, 262, 580, 270, 552, 290, 546);
  cairo_curve_to(cr, 312, 540, 340, 542, 360, 549);
  cairo_curve_to(cr, 372, 553, 380, 553, 390, 549);
  cairo_curve_to(cr, 410, 542, 440, 542, 460, 548);
  cairo_curve_to(cr, 484, 556, 494, 580, 484, 602);
  cairo_close_path(cr);
  fillSoft(cr, robeTop, robeLow, 542, 602);
  // Terry-cloth hem.
  cairo_move_to(cr, 292, 556);
  cairo_curve_to(cr, 320, 550, 350, 552, 372, 560);
  cairo_move_to(cr, 392, 560);
  cairo_curve_to(cr, 414, 552, 446, 552, 470, 558);
  setColor(cr, pal::pink);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Torso.
  cairo_move_to(cr, 300, 660);
  cairo_curve_to(cr, 286, 640, 284, 610, 290, 590);
  cairo_line_to(cr, 470, 590);
  cairo_curve_to(cr, 476, 610, 474, 640, 460, 660);
  cairo_curve_to(cr, 430, 674, 330, 674, 300, 660);
  cairo_close_path(cr);
  fillSoft(cr, robeTop, robeLow, 590, 674);
  // V neck showing the chest, with the robe's rose lapels.
  cairo_move_to(cr, 352, 672);
  cairo_line_to(cr, 408, 672);
  cairo_line_to(cr, 380, 622);
  cairo_close_path(cr);
  fillSoft(cr, pal::skin, pal::skinShade, 622, 672, 3);
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, 380 + s * 30, 672);
    cairo_line_to(cr, 380, 620);
    cairo_line_to(cr, 380 + s * 10, 616);
    cairo_line_to(cr, 380 + s * 40, 670);
    cairo_close_path(cr);
    fillSoft(cr, pal::rose.lighter(0.3), pal::rose, 616, 672, 3);
  }
  // Belt with a bow.
  roundedRectPath(cr, 292, 596, 176, 14, 7);
  fillSoft(cr, pal::rose.lighter(0.2), pal::rose, 596, 610, 3);
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, 380, 603);
    cairo_curve_to(cr, 380 + s * 10, 620, 380 + s * 26, 614, 380 + s * 22, 602);
    cairo_curve_to(cr, 380 + s * 26, 590, 380 + s * 10, 586, 380, 603);
    cairo_close_path(cr);
    fillSoft(cr, pal::rose.lighter(0.35), pal::rose, 588, 618, 3);
  }
  ellipsePath(cr, 380, 603, 6, 6);
  fillSoft(cr, pal::rose.lighter(0.2), pal::rose, 597, 609, 3);
}

void arms(cairo_t* cr) {
  for (double s : {-1.0, 1.0}) {
    // Sleeve from the shoulder down to the wrist, the hand resting on the seat beside her.
    cairo_move_to(cr, 380 + s * 72, 664);
    cairo_curve_to(cr, 380 + s * 100, 652, 380 + s * 112, 620, 380 + s * 116, 586);
    cairo_line_to(cr, 380 + s * 86, 580);
    cairo_curve_to(cr, 380 + s * 84, 610, 380 + s * 80, 630, 380 + s * 74, 640);
    cairo_close_path(cr);
    fillSoft(cr, pal::white, pal::pink.lighter(0.45), 580, 664);
    ellipsePath(cr, 380 + s * 104, 574, 17, 13);
    fillSoft(cr, pal::skin, pal::skinShade, 561, 587);
    strokeLine(cr, 380 + s * 98, 567, 380 + s * 100, 575, pal::skinShade.darker(0.2), 2);
    strokeLine(cr, 380 + s * 106, 565, 380 + s * 108, 573, pal::skinShade.darker(0.2), 2);
  }
}

void head(cairo_t* cr) {
  // Neck.
  roundedRectPath(cr, 364, 650, 32, 40, 10);
  fillSoft(cr, pal::skinShade, pal::skinShade.darker(0.1), 650, 690);
  // Ears.
  for (double s : {-1.0, 1.0}) {
    ellipsePath(cr, kHeadX + s * 74, 744, 11, 15);
    fillSoft(cr, pal::skin, pal::skinShade, 729, 759);
  }
  // Face.
  ellipsePath(cr, kHeadX, kHeadY, 74, 80);
  fillRadial(cr, pal::skin.lighter(0.25), pal::skin.mix(pal::skinShade, 0.4), kHeadX - 15,
             kHeadY + 20, 95);
  // Cheeks, nose, brows.
  softBlob(cr, kHeadX - 44, 712, 16, 10, pal::coral, 0.45);
  softBlob(cr, kHeadX + 44, 712, 16, 10, pal::coral, 0.45);
  cairo_arc(cr, kHeadX + 1, 724, 5, kPi * 1.1, kPi * 1.9);
  setColor(cr, pal::skinShade.darker(0.25));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (double ex : {kEyeLX, kEyeRX}) {
    cairo_arc(cr, ex, kEyeY + 8, 22, kPi * 0.3, kPi * 0.7);
    setColor(cr, kOwnHair.base.darker(0.2));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  }
  // The eye openings: the whites and eyeballs under this layer show through them.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  eyeOpening(cr, kEyeLX);
  eyeOpening(cr, kEyeRX);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void girlBody(cairo_t* cr) {
  backHair(cr);
  legsAndFeet(cr);
  arms(cr);
  robe(cr);
  head(cr);
}

void girlHair(cairo_t* cr) {
  // Side locks falling past the cheeks to the shoulders.
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, kHeadX + s * 60, 812);
    cairo_curve_to(cr, kHeadX + s * 96, 790, kHeadX + s * 92, 700, kHeadX + s * 96, 628);
    cairo_curve_to(cr, kHeadX + s * 86, 616, kHeadX + s * 72, 618, kHeadX + s * 68, 630);
    cairo_curve_to(cr, kHeadX + s * 74, 690, kHeadX + s * 72, 760, kHeadX + s * 50, 790);
    cairo_close_path(cr);
    fillSoft(cr, kOwnHair.base.lighter(0.25), kOwnHair.base, 616, 812);
  }
  // Bangs with three soft points.
  cairo_move_to(cr, kHeadX - 78, 770);
  cairo_curve_to(cr, kHeadX - 86, 850, kHeadX + 86, 850, kHeadX + 78, 770);
  cairo_curve_to(cr, kHeadX + 60, 784, kHeadX + 40, 790, kHeadX + 26, 776);
  cairo_curve_to(cr, kHeadX + 12, 792, kHeadX - 8, 794, kHeadX - 18, 778);
  cairo_curve_to(cr, kHeadX - 34, 792, kHeadX - 60, 790, kHeadX - 78, 770);
  cairo_close_path(cr);
  fillSoft(cr, kOwnHair.base.lighter(0.3), kOwnHair.base, 772, 840);
  shineStreak(cr, kHeadX - 30, 818, 20, 6, 0.3);
  // The spa headband: a soft rose band with a bow on the side.
  cairo_move_to(cr, kHeadX - 76, 800);
  cairo_curve_to(cr, kHeadX - 50, 838, kHeadX + 50, 838, kHeadX + 76, 800);
  cairo_line_to(cr, kHeadX + 70, 818);
  cairo_curve_to(cr, kHeadX + 40, 852, kHeadX - 40, 852, kHeadX - 70, 818);
  cairo_close_path(cr);
  fillSoft(cr, pal::pink.lighter(0.3), pal::pink, 800, 846);
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, kHeadX + 52, 836);
    cairo_curve_to(cr, kHeadX + 52 + s * 8, 862, kHeadX + 52 + s * 28, 856, kHeadX + 52 + s * 22,
                   838);
    cairo_curve_to(cr, kHeadX + 52 + s * 26, 822, kHeadX + 52 + s * 8, 818, kHeadX + 52, 836);
    cairo_close_path(cr);
    fillSoft(cr, pal::rose.lighter(0.3), pal::rose, 818, 860, 3);
  }
  ellipsePath(cr, kHeadX + 52, 836, 6, 6);
  fillSoft(cr, pal::rose.lighter(0.2), pal::rose, 830, 842, 3);
  // Polka dots on the band.
  for (double dx : {-40.0, -12.0, 16.0}) {
    ellipsePath(cr, kHeadX + dx, 830 + (dx < -20 ? -2 : 1), 3.2, 3);
    setColor(cr, pal::white, 0.9);
    cairo_fill(cr);
  }
}

}  // namespace

void drawWhites(cairo_t* cr) {
  for (double ex : {kEyeLX, kEyeRX}) {
    eyeOpening(cr, ex, 3);
    setColor(cr, pal::white);
    cairo_fill(cr);
  }
}

void drawEyeballs(cairo_t* cr) {
  for (double ex : {kEyeLX, kEyeRX}) {
    ellipsePath(cr, ex + 1, kEyeY - 2, 12, 13);
    fillRadial(cr, pal::blue.lighter(0.3), pal::blue.darker(0.25), ex + 1, kEyeY - 6, 14, 0);
    ellipsePath(cr, ex + 1, kEyeY - 2, 6, 6.5);
    setColor(cr, pal::outline.darker(0.4));
    cairo_fill(cr);
    ellipsePath(cr, ex + 5, kEyeY + 3, 3.5, 3.5);
    setColor(cr, pal::white);
    cairo_fill(cr);
    ellipsePath(cr, ex - 3, kEyeY - 6, 1.8, 1.8);
    cairo_fill(cr);
  }
}

void drawBody(cairo_t* cr) {
  girlBody(cr);
}

void drawLashes(cairo_t* cr) {
  for (double s : {-1.0, 1.0}) {
    double ex = s < 0 ? kEyeLX : kEyeRX;
    // Upper lid line and a thin lower line around the opening.
    cairo_save(cr);
    cairo_translate(cr, ex, kEyeY);
    cairo_scale(cr, kEyeRx + 1, kEyeRy + 1);
    cairo_arc(cr, 0, 0, 1, kPi * 0.05, kPi * 0.95);
    cairo_restore(cr);
    strokeOutline(cr, 4.5);
    cairo_save(cr);
    cairo_translate(cr, ex, kEyeY);
    cairo_scale(cr, kEyeRx + 1, kEyeRy + 1);
    cairo_arc(cr, 0, 0, 1, kPi * 1.15, kPi * 1.85);
    cairo_restore(cr);
    strokeOutline(cr, 2);
    // Three lashes at the outer corner.
    for (int i = 0; i < 3; ++i) {
      double a = kPi * (0.5 - s * (0.22 + 0.13 * i));
      double x0 = ex + (kEyeRx + 1) * std::cos(a), y0 = kEyeY + (kEyeRy + 1) * std::sin(a);
      strokeLine(cr, x0, y0, x0 + s * (6 + i * 1.5), y0 + 7 - i * 2.5, pal::outline, 3);
    }
  }
}

void drawBlink(cairo_t* cr) {
  for (double s : {-1.0, 1.0}) {
    double ex = s < 0 ? kEyeLX : kEyeRX;
    eyeOpening(cr, ex, 3);
    fillRadial(cr, pal::skin.lighter(0.2), pal::skin.mix(pal::skinShade, 0.3), ex, kEyeY + 8, 26,
               0);
    // The closed lid: a smiling lash line.
    cairo_arc_negative(cr, ex, kEyeY + 8, 15, -kPi * 0.12, -kPi * 0.88);
    strokeOutline(cr, 4);
    for (int i = 0; i < 3; ++i) {
      double a = -kPi * (0.5 + s * (0.18 + 0.14 * i));
      double x0 = ex + 15 * std::cos(a), y0 = kEyeY + 8 + 15 * std::sin(a);
      strokeLine(cr, x0, y0, x0 + s * 2 - (i - 1) * 3, y0 - 7, pal::outline, 2.5);
    }
  }
}

void drawLips(cairo_t* cr) {
  cairo_move_to(cr, kHeadX - 17, 702);
  cairo_curve_to(cr, kHeadX - 8, 708, kHeadX - 4, 706, kHeadX, 703);
  cairo_curve_to(cr, kHeadX + 4, 706, kHeadX + 8, 708, kHeadX + 17, 702);
  cairo_curve_to(cr, kHeadX + 10, 688, kHeadX - 10, 688, kHeadX - 17, 702);
  cairo_close_path(cr);
  fillSoft(cr, pal::rose.lighter(0.25), pal::rose, 690, 708, 3);
  shineStreak(cr, kHeadX + 5, 696, 4, 1.8, 0.7);
}

void drawHair(cairo_t* cr) {
  girlHair(cr);
}

void draw(cairo_t* cr, Layer layer) {
  look::begin(cr);
  switch (layer) {
    case Layer::Whites:
      drawWhites(cr);
      break;
    case Layer::Eyeballs:
      drawEyeballs(cr);
      break;
    case Layer::Body:
      drawBody(cr);
      break;
    case Layer::Lashes:
      drawLashes(cr);
      break;
    case Layer::Blink:
      drawBlink(cr);
      break;
    case Layer::Lips:
      drawLips(cr);
      break;
    case Layer::Hair:
      drawHair(cr);
      break;
  }
  cairo_restore(cr);
}

// The lower legs.

void legPath(cairo_t* cr, const Leg& g, double grow) {
  const int n = 36;
  double dx = g.ax - g.kx, dy = g.ay - g.ky;
  double len = std::hypot(dx, dy);
  double nx = -dy / len, ny = dx / len;  // points to the leg's left on screen for a leg going down
  auto at = [&](double t, double side) {
    double w = legHalfWidth(t < 0 ? 0 : (t > 1 ? 1 : t)) + grow;
    return std::pair<double, double>{g.kx + dx * t + side * nx * w, g.ky + dy * t + side * ny * w};
  };
  cairo_new_sub_path(cr);
  for (int i = 0; i <= n; ++i) {
    double t = -0.08 + 1.1 * i / n;
    auto [x, y] = at(t, 1);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  for (int i = n; i >= 0; --i) {
    double t = -0.08 + 1.1 * i / n;
    auto [x, y] = at(t, -1);
    cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void belowHemPath(cairo_t* cr) {
  cairo_move_to(cr, 240, 300);
  cairo_line_to(cr, 240, 556);
  cairo_line_to(cr, 290, 546);
  cairo_curve_to(cr, 312, 540, 340, 542, 360, 549);
  cairo_curve_to(cr, 372, 553, 380, 553, 390, 549);
  cairo_curve_to(cr, 410, 542, 440, 542, 460, 548);
  cairo_line_to(cr, 520, 556);
  cairo_line_to(cr, 520, 300);
  cairo_close_path(cr);
}

}  // namespace assetgen::girl::seated
