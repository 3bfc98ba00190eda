// The one list of every asset the game loads: atlas frames, loose image files, sounds, music and
// particle descriptions. Each art file of the asset build registers its entries here; main() packs
// the frames into the ten atlases, writes the files and the catalogue listing.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

// Where a drawing goes: into an atlas (which of the ten sheets follows from the entry's `screens`,
// state/sheet_groups.h) or into a loose PNG file in the assets directory.
enum class Store { Atlas, File };

// One atlas frame or one loose PNG file.
//
// Drawing contract: draw() receives a cairo context already set up so that it draws in *design
// space* (768 x 1024 points, origin bottom left, y up), and the frame's pixels cover the rectangle
// of width x height centred on (cx, cy). A layer of a character is drawn where the screen places
// it: set (cx, cy) to the position the screen gives the sprite (anchor = centre), and draw the
// layer's shapes at their true design-space positions; anything outside the frame is cut off.
// Icons and standalone images simply use their own centre as (cx, cy) and draw around it.
// Remember that y goes up: a shape at larger y is higher on screen.
struct Art {
  std::string name;  // exact frame or file name, e.g. "spa_Eyeball.png"
  Store store = Store::Atlas;
  int width = 0;  // untrimmed frame size in pixels (= the sprite's content size in points)
  int height = 0;
  double cx = 0, cy = 0;  // design point of the frame centre
  std::string screens;    // which screens use it, e.g. "SpaView"; it picks the frame's sheet
  std::string note;       // how it is drawn and why it has this size (hit areas come from it)
  std::function<void(cairo_t*)> draw;
  // An atlas entry that the game also loads as an image file of the same name
  // (a brush stamp, an animation frame): the drawing is written to the assets directory too.
  bool alsoFile = false;
  // The frame edges the drawing is meant to run into (kBleedLeft | ... ): a background, a panel
  // that runs off the screen. On every other edge the drawing keeps clear of the frame, so
  // nothing shows cut flat; the asset tests hold every drawing to it.
  int bleed = 0;
};

inline constexpr int kBleedLeft = 1, kBleedRight = 2, kBleedTop = 4, kBleedBottom = 8;
inline constexpr int kBleedAll = kBleedLeft | kBleedRight | kBleedTop | kBleedBottom;

// The entry with the edges its drawing is meant to run into.
inline Art bleeding(Art a, int sides) {
  a.bleed = sides;
  return a;
}

// A frame name from a layout's pattern: numbered("Dressup_Shoes%d.png", 3) is "Dressup_Shoes3.png".
inline std::string numbered(const char* pattern, int n) {
  char buf[96];
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

// A screen's background: a frame of the full design size (768 x 1024) centred on the screen.
inline Art fullScreen(std::string name, std::string screens, std::string note,
                      std::function<void(cairo_t*)> draw) {
  Art a;
  a.name = std::move(name);
  a.width = 768;
  a.height = 1024;
  a.cx = 384;
  a.cy = 512;
  a.screens = std::move(screens);
  a.note = std::move(note);
  a.draw = std::move(draw);
  a.bleed = kBleedAll;
  return a;
}

// A sound effect or the music: mono or stereo float samples in [-1, 1].
struct Sound {
  std::string name;  // "click_btn.mp3", "particle sound.wav", "Main_bg.mp3"
  int sampleRate = 44100;
  int channels = 1;
  bool loop = false;  // a seamless loop: the generator makes the end meet the start
  std::string screens;
  std::string note;
  std::function<std::vector<float>()> generate;  // interleaved samples
};

// A particle description file (the common XML property-list format), written as given.
struct Particle {
  std::string name;  // "Tool_Completion_Particle.plist"
  std::string screens;
  std::string note;
  std::function<std::string()> xml;
};

struct Catalogue {
  std::vector<Art> art;
  std::vector<Sound> sounds;
  std::vector<Particle> particles;
};

// Registration functions, one per art file; main() calls them in this order.
void registerSharedArt(Catalogue&);   // icons and buttons used on several screens
void registerMenuArt(Catalogue&);     // Main_screen, Level_screen
void registerFaceSpaArt(Catalogue&);  // SpaView
void registerLegSpaArt(Catalogue&);   // LagSpaView, HintHelper
void registerMakeupArt(Catalogue&);   // MakeupView
void registerDressupArt(Catalogue&);  // Dressup
void registerBoyArt(Catalogue&);      // Boy_Dressup
void registerPhotoArt(Catalogue&);    // CameraView
void registerSounds(Catalogue&);
void registerParticles(Catalogue&);

}  // namespace assetgen
