// Every particle description of the game and the small textures they use. Sizes and speeds are in
// design points (the face is about 300 points wide, the play button about 250). Bursts and
// celebrations are finite, so the engine can drop them when their last particle dies; the shower
// spray, the steam, the shine and the menu sparkles run for as long as they are shown. Counts stay
// modest: two systems of about 75 particles is the usual frame, a celebration briefly 150.
//
// The textures are white or nearly white, so the colour keys of each description tint them.
#include <cairo.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// GL blend factors, as the format writes them.
constexpr int kOne = 1;
constexpr int kSrcAlpha = 770;
constexpr int kOneMinusSrcAlpha = 771;

struct Color4 {
  double r = 1, g = 1, b = 1, a = 1;
};

// One emitter, with the fields of the common particle property list. Angles in degrees (90 is
// straight up), times in seconds, sizes in points; a negative finish size keeps the start size.
struct Emitter {
  std::string texture;
  int maxParticles = 50;
  double emissionRate = 0;  // particles per second
  double duration = -1;     // -1 emits for ever
  double lifespan = 1, lifespanVariance = 0;
  double angle = 90, angleVariance = 0;
  double speed = 0, speedVariance = 0;
  double gravityX = 0, gravityY = 0;
  double radialAccel = 0, radialAccelVariance = 0;
  double tangentialAccel = 0, tangentialAccelVariance = 0;
  double startSize = 32, startSizeVariance = 0;
  double finishSize = -1, finishSizeVariance = 0;
  double rotationStart = 0, rotationStartVariance = 0;
  double rotationEnd = 0, rotationEndVariance = 0;
  double positionVarianceX = 0, positionVarianceY = 0;
  Color4 startColor, startColorVariance{0, 0, 0, 0};
  Color4 finishColor{1, 1, 1, 0}, finishColorVariance{0, 0, 0, 0};
  int blendSource = kSrcAlpha, blendDestination = kOneMinusSrcAlpha;
};

class PlistWriter {
 public:
  void real(const char* key, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    entry(key, "real", buf);
  }
  void integer(const char* key, long v) { entry(key, "integer", std::to_string(v)); }
  void string(const char* key, const std::string& v) { entry(key, "string", v); }
  std::string finish() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n" +
           body_ + "</dict>\n</plist>\n";
  }

 private:
  // Names and numbers only: nothing here needs XML escaping.
  void entry(const char* key, const char* type, const std::string& v) {
    body_ += "\t<key>" + std::string(key) + "</key>\n\t<" + type + ">" + v + "</" + type + ">\n";
  }
  std::string body_;
};

void color(PlistWriter& w, const char* prefix, const Color4& c) {
  const std::string p = prefix;
  w.real((p + "Red").c_str(), c.r);
  w.real((p + "Green").c_str(), c.g);
  w.real((p + "Blue").c_str(), c.b);
  w.real((p + "Alpha").c_str(), c.a);
}

std::string toXml(const Emitter& e) {
  PlistWriter w;
  w.real("angle", e.angle);
  w.real("angleVariance", e.angleVariance);
  w.integer("blendFuncDestination", e.blendDestination);
  w.integer("blendFuncSource", e.blendSource);
  w.real("duration", e.duration);
  w.real("emissionRate", e.emissionRate);
  w.integer("emitterType", 0);
  color(w, "finishColor", e.finishColor);
  color(w, "finishColorVariance", e.finishColorVariance);
  w.real("finishParticleSize", e.finishSize);
  w.real("finishParticleSizeVariance", e.finishSizeVariance);
  w.real("gravityx", e.gravityX);
  w.real("gravityy", e.gravityY);
  w.integer("maxParticles", e.maxParticles);
  w.real("maxRadius", 0);
  w.real("maxRadiusVariance", 0);
  w.real("minRadius", 0);
  w.real("particleLifespan", e.lifespan);
  w.real("particleLifespanVariance", e.lifespanVariance);
  w.real("radialAccelVariance", e.radialAccelVariance);
  w.real("radialAcceleration", e.radialAccel);
  w.real("rotatePerSecond", 0);
  w.real("rotatePerSecondVariance", 0);
  w.real("rotationEnd", e.rotationEnd);
  w.real("rotationEndVariance", e.rotationEndVariance);
  w.real("rotationStart", e.rotationStart);
  w.real("rotationStartVariance", e.rotationStartVariance);
  w.real("sourcePositionVariancex", e.positionVarianceX);
  w.real("sourcePositionVariancey", e.positionVarianceY);
  w.real("sourcePositionx", 0);
  w.real("sourcePositiony", 0);
  w.real("speed", e.speed);
  w.real("speedVariance", e.speedVariance);
  color(w, "startColor", e.startColor);
  color(w, "startColorVariance", e.startColorVariance);
  w.real("startParticleSize", e.startSize);
  w.real("startParticleSizeVariance", e.startSizeVariance);
  w.real("tangentialAccelVariance", e.tangentialAccelVariance);
  w.real("tangentialAcceleration", e.tangentialAccel);
  w.string("textureFileName", e.texture);
  return w.finish();
}

// --- textures ------------------------------------------------------------------------------------

constexpr const char* kStar = "particle_star.png";
constexpr const char* kHeart = "particle_heart.png";
constexpr const char* kDrop = "particle_drop.png";
constexpr const char* kSteam = "particle_steam.png";
constexpr const char* kTwinkle = "particle_sparkle.png";

void glow(cairo_t* cr, double cx, double cy, double r, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 1, 1, alpha * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A plump five-pointed star with rounded tips on a faint halo.
void drawStar(cairo_t* cr) {
  glow(cr, 32, 32, 31, 0.35);
  starPath(cr, 32, 32, 25, 11.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 3);
  fillSoft(cr, palette::white, palette::white.mix(palette::cream, 0.5), 7, 57, 0);
  starPath(cr, 32, 32, 25, 11.5);
  setColor(cr, palette::white.mix(palette::cream, 0.4), 1);
  cairo_stroke(cr);
  glow(cr, 32, 34, 9, 0.9);
}

// A four-pointed twinkle: long thin rays, short diagonal ones and a bright round core, so that
// even a few of them overlapping read as a sparkle and never as a blob.
void drawTwinkle(cairo_t* cr) {
  auto rays = [cr](double r, double waist) {
    cairo_move_to(cr, 32, 32 + r);
    cairo_curve_to(cr, 32 + waist, 32 + waist, 32 + waist, 32 + waist, 32 + r, 32);
    cairo_curve_to(cr, 32 + waist, 32 - waist, 32 + waist, 32 - waist, 32, 32 - r);
    cairo_curve_to(cr, 32 - waist, 32 - waist, 32 - waist, 32 - waist, 32 - r, 32);
    cairo_curve_to(cr, 32 - waist, 32 + waist, 32 - waist, 32 + waist, 32, 32 + r);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
  };
  glow(cr, 32, 32, 18, 0.55);
  rays(29, 3.5);
  cairo_save(cr);
  cairo_translate(cr, 32, 32);
  cairo_rotate(cr, kPi / 4);
  cairo_translate(cr, -32, -32);
  rays(14, 2.5);
  cairo_restore(cr);
  cairo_arc(cr, 32, 32, 5, 0, 2 * kPi);
  cairo_fill(cr);
}

// A soft heart, lit from the top left.
void drawHeart(cairo_t* cr) {
  heartPath(cr, 32, 29, 23);
  cairo_pattern_t* p = cairo_pattern_create_radial(22, 42, 2, 32, 30, 34);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.86, 0.84, 0.88);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  setColor(cr, palette::white, 0.9);
  ellipsePath(cr, 21, 42, 5, 3.5);
  cairo_fill(cr);
}

// A water droplet, rounded at the bottom and pointed at the top, with a highlight.
void drawDrop(cairo_t* cr) {
  cairo_move_to(cr, 16, 45);
  cairo_curve_to(cr, 19, 36, 28, 27, 28, 17);
  cairo_curve_to(cr, 28, 9, 22, 3, 16, 3);
  cairo_curve_to(cr, 10, 3, 4, 9, 4, 17);
  cairo_curve_to(cr, 4, 27, 13, 36, 16, 45);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 45, 0, 3);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.75);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 0.92, 1, 0.95);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  setColor(cr, palette::white, 0.95);
  ellipsePath(cr, 10.5, 19, 2.5, 5);
  cairo_fill(cr);
}

// A soft, lumpy puff of steam: overlapping round glows.
void drawSteam(cairo_t* cr) {
  const double lumps[][3] = {{32, 30, 22}, {20, 36, 15}, {44, 36, 15}, {27, 44, 13}, {40, 22, 14}};
  for (const auto& l : lumps) {
    cairo_pattern_t* p = cairo_pattern_create_radial(l[0], l[1], 0, l[0], l[1], l[2]);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 1, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, l[0], l[1], l[2], 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

void addTexture(Catalogue& cat, const char* name, int w, int h, std::string note,
                void (*draw)(cairo_t*)) {
  Art a;
  a.name = name;
  a.store = Store::File;
  a.width = w;
  a.height = h;
  a.cx = w / 2.0;
  a.cy = h / 2.0;
  a.screens = "particles";
  a.note = std::move(note);
  a.draw = draw;
  cat.art.push_back(std::move(a));
}

// --- descriptions --------------------------------------------------------------------------------

// Every particle system of the game, one row each: the file, the screens that load it, what it
// does, and its emitter, whose columns are
//   texture, most particles, particles a second, seconds of emission (-1 for ever),
//   life and its variance, angle and variance (degrees, 90 up), speed and variance,
//   gravity x and y, radial acceleration and variance, tangential acceleration and variance,
//   start size and variance, finish size (-1 keeps the start size) and variance,
//   start spin and variance, end spin and variance, spread x and y,
//   start colour and its variance, finish colour and its variance, blend source and destination.
struct ParticleRow {
  const char* file;
  const char* screens;
  const char* note;
  Emitter emitter;
};

// clang-format off
const ParticleRow kParticles[] = {
    // Main menu: pink hearts drifting up over the top half of the picture.
    {"starlight_heart.plist", "Main_screen",
     "endless: ~28 pink hearts drifting up over the top half",
     {kHeart, 30, 7, -1,  4, 1.2,  90, 20,  32, 14,  0, 4,  0, 0,  0, 0,
      30, 10,  18, 6,  0, 20,  0, 40,  330, 140,
      {1, 0.55, 0.76, 0.95}, {0, 0.12, 0.12, 0.05}, {1, 0.7, 0.85, 0}, {0, 0, 0, 0},
      kSrcAlpha, kOneMinusSrcAlpha}},
    // Main menu: a few golden twinkles round the emitter that circles the play button. Drawn over
    // the picture (not added), gold and few, so they stay crisp sparkles instead of piling up into
    // a white blob; the emitter never moves in its carrier's space, so every twinkle is born there.
    {"particle.plist", "Main_screen",
     "endless: ~3 golden twinkles round the emitter that circles the play button",
     {kTwinkle, 5, 3.5, -1,  1.0, 0.2,  90, 180,  45, 10,  0, 0,  0, 0,  0, 0,
      64, 8,  6, 2,  0, 15,  45, 20,  4, 4,
      {1, 0.86, 0.36, 1}, {0, 0.05, 0.12, 0}, {1, 0.95, 0.7, 0}, {0, 0, 0, 0},
      kSrcAlpha, kOneMinusSrcAlpha}},
    // Level screen: stars twinkling all over the background. The screen draws it at scale 0.6, so
    // its spread is 1 / 0.6 of the screen in its own units.
    {"starlight.plist", "Level_screen",
     "endless: ~58 stars twinkling over the whole screen (drawn at scale 0.6)",
     {kStar, 60, 24, -1,  2.4, 0.8,  90, 180,  6, 4,  0, 0,  0, 0,  0, 0,
      44, 16,  8, 4,  0, 0,  120, 60,  640, 850,
      {1, 0.97, 0.8, 0.9}, {0, 0.03, 0.2, 0.1}, {1, 0.9, 1, 0}, {0, 0, 0, 0},
      kSrcAlpha, kOne}},
    // A task done: a short burst of pastel stars thrown out all round, slowing and falling a
    // little.
    {"Tool_Completion_Particle.plist",
     "Main_screen Level_screen SpaView LagSpaView MakeupView Dressup Boy_Dressup",
     "0.2 s burst of 75 pastel stars, gone within 1.4 s",
     {kStar, 75, 375, 0.2,  0.9, 0.3,  90, 180,  230, 80,  0, -260,  -120, 0,  0, 0,
      36, 12,  10, 4,  0, 0,  270, 180,  10, 10,
      {1, 0.78, 0.85, 1}, {0, 0.22, 0.15, 0}, {1, 0.95, 0.7, 0.1}, {0, 0.05, 0.3, 0},
      kSrcAlpha, kOneMinusSrcAlpha}},
    // The face spa's celebration: the screen leaves it at the bottom left corner, so it is a party
    // popper there, throwing coloured stars up and across the whole screen.
    {"party_star001.plist", "SpaView",
     "1 s party popper from the bottom left corner, up to 150 stars across the screen",
     {kStar, 150, 150, 1.0,  2.4, 0.5,  58, 22,  760, 230,  0, -380,  0, 0,  0, 0,
      40, 14,  22, 8,  0, 0,  540, 300,  12, 12,
      {0.85, 0.7, 0.85, 1}, {0.15, 0.3, 0.3, 0}, {1, 0.9, 0.8, 0.2}, {0, 0.1, 0.2, 0},
      kSrcAlpha, kOneMinusSrcAlpha}},
    // The leg spa finished: a firework of stars from the middle of the screen.
    {"PhaseComplete.plist", "LagSpaView",
     "0.6 s firework of up to 130 stars from the screen centre",
     {kStar, 150, 220, 0.6,  1.8, 0.6,  90, 180,  360, 150,  0, -220,  -90, 0,  0, 0,
      42, 16,  14, 6,  0, 0,  360, 200,  20, 20,
      {0.9, 0.75, 0.8, 1}, {0.1, 0.25, 0.25, 0}, {1, 1, 0.85, 0}, {0, 0, 0, 0},
      kSrcAlpha, kOneMinusSrcAlpha}},
    // The makeup finished: a fountain of pink and lilac hearts above the girl.
    {"ViewCompleted.plist", "MakeupView",
     "0.8 s fountain of up to 144 pink and lilac hearts",
     {kHeart, 150, 180, 0.8,  1.7, 0.5,  90, 70,  330, 120,  0, -320,  0, 0,  0, 0,
      38, 12,  24, 8,  0, 25,  0, 60,  40, 10,
      {1, 0.55, 0.78, 1}, {0, 0.2, 0.2, 0}, {0.85, 0.7, 1, 0}, {0.1, 0.1, 0, 0},
      kSrcAlpha, kOneMinusSrcAlpha}},
    // An activity's end, over its own finale: for 2 s, big stars in strong colours fall across the
    // whole width from above the screen, each for 2.5 to 3.5 s, to be seen on the pastel rooms.
    {"Celebration.plist", "SpaView LagSpaView MakeupView CameraView",
     "2 s of large, strongly coloured confetti stars falling across the whole screen",
     {kStar, 220, 75, 2.0,  3.0, 0.5,  270, 25,  220, 80,  0, -120,  0, 0,  0, 0,
      64, 20,  44, 12,  0, 0,  540, 360,  400, 20,
      {0.95, 0.35, 0.55, 1}, {0.05, 0.35, 0.45, 0}, {0.95, 0.7, 0.2, 0.9}, {0.05, 0.3, 0.3, 0},
      kSrcAlpha, kOneMinusSrcAlpha}},
    // Shower spray: fine droplets shooting down from the nozzle and falling away.
    {"spa_shower.plist", "SpaView LagSpaView",
     "endless: ~72 droplets spraying down from the nozzle",
     {kDrop, 75, 120, -1,  0.6, 0.15,  270, 10,  420, 60,  0, -300,  0, 0,  0, 0,
      14, 5,  9, 3,  0, 0,  0, 0,  18, 4,
      {0.78, 0.92, 1, 0.9}, {0.05, 0.05, 0, 0.1}, {0.85, 0.95, 1, 0.15}, {0, 0, 0, 0},
      kSrcAlpha, kOneMinusSrcAlpha}},
    // Face steamer: soft puffs that rise, swell and fade.
    {"steam.plist", "SpaView",
     "endless: ~55 rising, swelling steam puffs",
     {kSteam, 60, 25, -1,  2.2, 0.6,  90, 25,  55, 20,  0, 12,  0, 0,  0, 0,
      60, 20,  150, 30,  0, 180,  0, 90,  60, 10,
      {1, 1, 1, 0.45}, {0, 0, 0, 0.1}, {1, 1, 1, 0}, {0, 0, 0, 0},
      kSrcAlpha, kOneMinusSrcAlpha}},
    // Shine tools: white-gold glints twinkling round the tool tip.
    {"shine.plist", "SpaView",
     "endless: ~35 white-gold glints round the tool",
     {kStar, 40, 50, -1,  0.7, 0.25,  90, 180,  30, 20,  0, 0,  0, 0,  0, 0,
      30, 12,  0, 0,  0, 0,  180, 90,  40, 40,
      {1, 0.96, 0.8, 1}, {0, 0.04, 0.2, 0}, {1, 1, 1, 0}, {0, 0, 0, 0},
      kSrcAlpha, kOne}},
};
// clang-format on

}  // namespace

void registerParticles(Catalogue& cat) {
  addTexture(cat, kStar, 64, 64, "white five-pointed star on a faint halo, tinted per system",
             drawStar);
  addTexture(cat, kHeart, 64, 64, "near-white heart with a highlight, tinted per system",
             drawHeart);
  addTexture(cat, kDrop, 32, 48, "pale water droplet with a highlight (shower spray)", drawDrop);
  addTexture(cat, kSteam, 64, 64, "soft lumpy white puff (steam)", drawSteam);
  addTexture(cat, kTwinkle, 64, 64,
             "white four-pointed twinkle with thin rays and a round core, tinted per system",
             drawTwinkle);

  for (const ParticleRow& row : kParticles) {
    Particle p;
    p.name = row.file;
    p.screens = row.screens;
    p.note = row.note;
    p.xml = [&row] { return toXml(row.emitter); };
    cat.particles.push_back(std::move(p));
  }
}

}  // namespace assetgen
