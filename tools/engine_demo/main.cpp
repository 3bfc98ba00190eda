// A headless run of the engine without the game: a small screen with a button that arrives,
// pulses and wobbles, a tap on it, an input hold, and a change of scene. Prints what happens
// (trace lines with the game time) and tree dumps; --shot FILE writes the last frame as PNG.
//   engine_demo [--seed N] [--shot FILE]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "actions/actions.h"
#include "base/log.h"
#include "base/random.h"
#include "platform/headless/headless_platform.h"
#include "resources/png.h"
#include "resources/sprite_frame_cache.h"
#include "scene/director.h"
#include "scene/dump.h"
#include "scene/layer.h"
#include "scene/sprite.h"

namespace {

using namespace eng;

// A plain coloured frame, so the demo needs no asset files.
void addColourFrame(const std::string& name, int w, int h, uint32_t colour) {
  auto img = std::make_shared<Image>(w, h);
  for (auto& p : img->pixels) p = colour;
  SpriteFrame f;
  f.texture = img;
  f.rect = {0, 0, w, h};
  f.originalSize = {static_cast<float>(w), static_cast<float>(h)};
  SpriteFrameCache::instance().add(name, f);
}

void dump(const char* when) {
  log("-- tree %s", when);
  dumpTree(Director::instance().getRunningScene(),
           [](std::string line) { log("%s", line.c_str()); });
}

class DemoScreen : public Layer {
 public:
  static Scene* createScene() {
    Scene* scene = Scene::create();
    auto* screen = new DemoScreen();
    screen->autorelease();
    screen->setUp();
    scene->addChild(screen);
    return scene;
  }
  std::string kind() const override { return "DemoScreen"; }

 private:
  void setUp() {
    auto* bg = Sprite::createWithFrameName("demo_bg.png");
    bg->setPosition(384, 512);
    addChild(bg, -1);

    button_ = Sprite::createWithFrameName("demo_button.png");
    button_->setPosition(384, -200);
    addChild(button_, 5, 1);
    button_->runAction(Sequence::create(
        {DelayTime::create(0.5), EaseBackOut::create(MoveTo::create(0.4, {384, 300})),
         JumpBy::create(1.0, {0, 0}, 20, 3), CallFunc::create([] { trace("button arrived"); })}));
    button_->runAction(RepeatForever::create(
        Sequence::create({RotateTo::create(0.5, -20), RotateTo::create(0.5, 0),
                          RotateTo::create(0.5, 20), RotateTo::create(0.5, 0)})));

    // A frame that does not exist: one warning and a magenta placeholder.
    auto* missing = Sprite::createWithFrameName("demo_missing.png");
    missing->setPosition(600, 900);
    addChild(missing, 2);

    scheduleOnce([this](float) { registerInput(); }, 0, "register");
  }

  void registerInput() {
    auto* touch = TouchListener::create();
    touch->onTouchBegan = [this](Touch* t, Event*) {
      Vec2 p = convertTouchToNodeSpace(t);
      trace("touch began at (%.2f,%.2f)", p.x, p.y);
      if (button_->getBoundingBox().contains(p) && button_->getNumberOfRunningActions() <= 1) {
        trace("button tapped (%d taps so far)", taps_);
        ++taps_;
        button_->runAction(
            Sequence::create({ScaleTo::create(0.3, 0.8f), ScaleTo::create(0.3, 1.0f)}));
        hold(1.0);
        scheduleOnce(
            [](float) {
              trace("leaving for the next scene");
              Director::instance().replaceScene(Scene::create());
            },
            2.0, "leave");
      }
      return true;
    };
    touch->onTouchEnded = [](Touch* t, Event*) {
      trace("touch ended at (%.2f,%.2f)", t->getLocation().x, t->getLocation().y);
    };
    Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(touch, this);
    auto* keys = KeyListener::create();
    keys->onKeyReleased = [](KeyCode code, Event*) {
      trace("key %d released", static_cast<int>(code));
    };
    Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(keys, this);
    trace("listeners registered");
  }

  // Input off for `seconds`; a new hold restarts the time.
  void hold(double seconds) {
    Director::instance().eventDispatcher().setEnabled(false);
    unschedule("enable");
    scheduleOnce(
        [](float) {
          Director::instance().eventDispatcher().setEnabled(true);
          trace("input back on");
        },
        seconds, "enable");
  }

  Sprite* button_ = nullptr;
  int taps_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const char* shot = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) {
      Random::global().seed(static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10)));
    } else if (!std::strcmp(argv[i], "--shot") && i + 1 < argc) {
      shot = argv[++i];
    } else {
      std::fprintf(stderr, "usage: engine_demo [--seed N] [--shot FILE]\n");
      return 2;
    }
  }
  setTraceEnabled(true);
  addColourFrame("demo_bg.png", 768, 1024, Image::pack(40, 90, 160, 255));
  addColourFrame("demo_button.png", 160, 80, Image::pack(250, 200, 40, 255));

  HeadlessPlatform platform{{768, 1024}};
  Director::instance().runWithScene(DemoScreen::createScene());
  platform.advance(0.25);
  platform.tap({384, 300});  // too early: the button is still on its way
  platform.advance(2.0);
  dump("after the button arrived");
  platform.tap({384, 300});
  platform.tap({384, 300});  // during the hold: nobody hears it
  platform.key(KeyCode::Back);
  platform.advance(1.0);
  platform.key(KeyCode::Back);
  platform.advance(1.5);
  dump("in the next scene");
  if (shot) {
    Director::instance().runWithScene(DemoScreen::createScene());
    platform.advance(2.0);
    std::string error;
    if (!writePng(platform.drawFrame(), shot, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    log("frame written to %s", shot);
  }
  return 0;
}
