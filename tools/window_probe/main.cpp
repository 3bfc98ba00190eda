// Opens a real window with an empty screen and logs what arrives: every touch with its window
// pixel and design point, the back key, background and foreground. The window smoke test drives
// it with xdotool under Xvfb.
//
//   window_probe [--size WxH] [--size-only]
//
// --size-only logs the window's size and exits (the default size fits the display at 3:4).
#include <cstdio>
#include <cstring>
#include <string>

#include "base/log.h"
#include "input/event_dispatcher.h"
#include "platform/sdl/sdl_platform.h"
#include "scene/director.h"
#include "scene/layer.h"

namespace {

void logTouch(const char* phase, eng::Touch* t) {
  eng::Vec2 v = t->getLocationInView(), w = t->getLocation();
  eng::log("touch %s view=(%.0f,%.0f) design=(%.2f,%.2f)", phase, static_cast<double>(v.x),
           static_cast<double>(v.y), static_cast<double>(w.x), static_cast<double>(w.y));
}

}  // namespace

int main(int argc, char** argv) {
  eng::WindowOptions options;
  options.audio = false;
  bool sizeOnly = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--size") && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2) {
        std::fprintf(stderr, "window_probe: --size wants WxH, got %s\n", argv[i]);
        return 2;
      }
    } else if (!std::strcmp(argv[i], "--size-only")) {
      sizeOnly = true;
    } else {
      std::fprintf(stderr, "usage: window_probe [--size WxH] [--size-only]\n");
      return 2;
    }
  }
  // Every line goes out at once: the smoke test reads the log of a process it may have to kill.
  eng::setLogSink([](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  });

  eng::Director& director = eng::Director::instance();
  director.setDesignResolution({768, 1024});
  eng::SdlPlatform platform;
  if (!platform.open("Window Probe", options)) return 1;
  eng::Size size = platform.windowSize();
  eng::log("window %.0fx%.0f", static_cast<double>(size.width), static_cast<double>(size.height));
  if (sizeOnly) return 0;

  eng::Scene* scene = eng::Scene::create();
  eng::Layer* layer = eng::Layer::create();
  scene->addChild(layer);
  auto* touches = eng::TouchListener::create();
  touches->onTouchBegan = [](eng::Touch* t, eng::Event*) {
    logTouch("began", t);
    return true;
  };
  touches->onTouchMoved = [](eng::Touch* t, eng::Event*) { logTouch("moved", t); };
  touches->onTouchEnded = [](eng::Touch* t, eng::Event*) { logTouch("ended", t); };
  touches->onTouchCancelled = [](eng::Touch* t, eng::Event*) { logTouch("cancelled", t); };
  director.eventDispatcher().addListenerWithSceneGraphPriority(touches, layer);
  auto* keys = eng::KeyListener::create();
  keys->onKeyReleased = [&director](eng::KeyCode code, eng::Event*) {
    eng::log("key released %d", static_cast<int>(code));
    if (code == eng::KeyCode::Back) director.end();
  };
  director.eventDispatcher().addListenerWithSceneGraphPriority(keys, layer);
  director.runWithScene(scene);

  eng::AppCallbacks app;
  app.onBackground = [&director] {
    eng::log("app background");
    director.stopLoop();
  };
  app.onForeground = [&director] {
    eng::log("app foreground");
    director.startLoop();
  };
  eng::log("probe ready");
  platform.run(app);
  eng::log("probe done after %llu frames", static_cast<unsigned long long>(director.frameCount()));
  return 0;
}
