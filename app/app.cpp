#include "app/app.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/entry_points.h"
#include "app/first_run.h"
#include "app/route_table.h"
#include "atlas_key.h"
#include "audio/audio.h"
#include "resources/atlas_container.h"
#include "resources/atlas_loader.h"
#include "resources/sheet_cache.h"
#include "resources/sprite_frame_cache.h"
#include "scene/director.h"
#include "state/game_facts.h"
#include "state/globals.h"
#include "storage/settings_store.h"

namespace {

// The wiring, before anything else runs: which screen opens at each place, and the entry points
// a host backend answers through. Every program of the game holds this file (it is the game's
// application object), so the routes lead to their screens from the very start, before a launch
// and before any test swaps a route.
[[maybe_unused]] const bool kWired = (installRouteTable(), native::installHostAnswers(), true);

constexpr uint32_t kKeyWords[4] = {kAtlasKeyWord0, kAtlasKeyWord1, kAtlasKeyWord2, kAtlasKeyWord3};

std::string sheetName(const char* pattern, int i) {
  char buf[64];
  std::snprintf(buf, sizeof buf, pattern, i);
  return buf;
}

}  // namespace

void addTextures(const std::string& textureFile, const std::string& frameListFile) {
  eng::SpriteFrameCache::instance().addSheetFromFiles(textureFile, frameListFile);
}

void QuillmereApp::initSurface() const {
  SurfaceAttributes a = surfaceAttributes();
  eng::Director::instance().setSurfaceFormat({a.red, a.green, a.blue, a.alpha, a.depth, a.stencil});
}

bool QuillmereApp::applicationDidFinishLaunching() {
  // 1. The atlas key, word by word.
  for (int i = 0; i < 4; ++i) eng::setAtlasKeyWord(i, kKeyWords[i]);

  // 2. Every atlas's frames, so every frame name resolves from now on. The textures stay sealed:
  // each screen decodes the sheets it draws from when it starts (routes::makeScene). Only when
  // every sheet is kept (the memory benchmark's baseline) are they all opened now, on two
  // threads, before the frames are registered.
  std::vector<eng::AtlasFiles> atlases;
  for (int i = 0; i <= TOTAL_SHEET; ++i)
    atlases.push_back(
        {sheetName("QuillmereSheet-%d.pvr.ccz", i), sheetName("QuillmereSheet-%d.plist", i)});
  if (eng::SheetCache::instance().keepsAll()) {
    std::vector<std::string> textures;
    for (const auto& a : atlases) textures.push_back(a.texture);
    eng::prefetchTextures(textures, 2);
  }
  for (const auto& a : atlases) addTextures(a.texture, a.frameList);

  // 3. The view: the window where there is one, else an offscreen view of that name.
  auto& director = eng::Director::instance();
  if (!director.hasView()) director.createView(kWindowName);

  // 4-5. No frame statistics, the frame interval, the design resolution.
  director.setDisplayStats(false);
  director.setFrameInterval(1.0 / 60);
  director.setDesignResolution(kDesignSize);

  // 6. The first screen.
  checkDevice();

  // 7. The music.
  auto& audio = eng::Audio::shared();
  audio.preload("Main_bg.mp3");
  audio.play("Main_bg.mp3", true);
  audio.setVolume(0.3f);

  // 8-9. Stored settings.
  writeLaunchSettings(eng::settings());
  return true;
}

void QuillmereApp::applicationDidEnterBackground() {
  auto& director = eng::Director::instance();
  // A finger on the glass goes with the app: each screen gets its cancel now, while it can still
  // put the tool back, and not a frame after the return.
  director.eventDispatcher().cancelAllTouches();
  director.stopLoop();
  eng::Audio::shared().pause();
  eng::Audio::shared().pauseLoopingEffects();
}

void QuillmereApp::applicationWillEnterForeground() {
  eng::Director::instance().startLoop();
  if (sound != 0) eng::Audio::shared().resume();
  // Only loops that were still playing when the app left; a tool put back by the cancel took its
  // loop with it.
  eng::Audio::shared().resumeLoopingEffects();
}

void QuillmereApp::checkDevice() {
  isIphone5 = true;
  eng::Director::instance().runWithScene(createFirstScene());
}
