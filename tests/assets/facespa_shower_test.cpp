// The face spa's showers rinse where their water lands. The drag image, put where the screen puts
// it, has the finger on its handle and its nozzle at the spray's emitter; the spray from the
// built particle description, placed and turned as the screen does it, draws its droplets over
// the rinse point, where the nozzle target tests the foam or the mask.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "activities/facespa/SpaView_layout.h"
#include "assets/atlas_pixels.h"
#include "base/random.h"
#include "base/ref.h"
#include "resources/file_locations.h"
#include "resources/particle_description.h"
#include "scene/particle_system.h"
#include "scene/render_texture.h"

namespace {

namespace L = spa_layout;
using eng::Vec2;

struct ShowerCase {
  const char* name;
  L::Tool tool;
  const L::ShowerWater* water;
  float scaleY;  // the drag image's own vertical scale
};

const ShowerCase kShowers[] = {
    {"shower", L::Shower, &L::kShowerWater, 1.3f},
    {"mask shower", L::MaskShower, &L::kMaskShowerWater, 1.0f},
};

const atlas_pixels::Atlases& atlases() {
  static const atlas_pixels::Atlases a;
  return a;
}

// The alpha of the drag image at `fromFinger` (layer points from the touch point).
int dragImageAlpha(const atlas_pixels::Frame& f, const ShowerCase& c, Vec2 fromFinger) {
  const Vec2 d = fromFinger - L::rowOf(c.tool).drag;  // from the sprite's centre
  return f.alpha(static_cast<int>(f.width / 2.0 + d.x),
                 static_cast<int>(f.height / 2.0 - d.y / c.scaleY));
}

// How many of `frames` frames (one every 1/15 s, after the spray has run for a second) draw a
// droplet of alpha 64 or more within `radius` points of `at`, the spray standing at `emitter`
// turned by `turn`.
int framesWithWaterAt(Vec2 emitter, float turn, Vec2 at, int frames, double radius = 12) {
  std::string error;
  auto desc =
      eng::loadParticleDescription(std::string(QM_ASSETS_DIR) + "/spa_shower.plist", &error);
  if (!desc) {
    ADD_FAILURE() << error;
    return 0;
  }
  eng::Random::global().seed(7);
  eng::RefPtr<eng::Node> layer(eng::Node::create());
  eng::ParticleSystem* spray =
      eng::ParticleSystem::createWithDescription(*desc, "spa_shower.plist");
  spray->setPosition(emitter);
  spray->setRotation(turn);
  layer->addChild(spray);
  eng::RefPtr<eng::RenderTexture> picture(eng::RenderTexture::create(768, 1024));
  for (int i = 0; i < 60; ++i) spray->update(1.0f / 60);
  int wet = 0;
  for (int f = 0; f < frames; ++f) {
    for (int i = 0; i < 4; ++i) spray->update(1.0f / 60);
    picture->clear({0, 0, 0, 0});
    picture->render(layer.get());
    const eng::Image& img = picture->image();
    int most = 0;
    for (int y = int(at.y - radius); y <= int(at.y + radius); ++y)
      for (int x = int(at.x - radius); x <= int(at.x + radius); ++x) {
        if ((x - at.x) * (x - at.x) + (y - at.y) * (y - at.y) > radius * radius) continue;
        const int row = img.height - 1 - y;  // rows from the top
        if (x < 0 || row < 0 || x >= img.width || row >= img.height) continue;
        most = std::max(most, int(eng::Image::alpha(img.at(x, row))));
      }
    if (most >= 64) ++wet;
  }
  // The pool's hold on the layer, the spray and the picture goes, as at a frame's end; the last
  // holds go with this function.
  eng::AutoreleasePool::current().drain();
  return wet;
}

TEST(FaceSpaShowers, FingerOnTheHandleNozzleAtTheSprayAndItsWaterOnTheRinsePoint) {
  ASSERT_TRUE(atlases().problems.empty()) << atlases().problems.front();
  eng::setAssetsDir(QM_ASSETS_DIR);
  const Vec2 finger{520, 360};
  for (const ShowerCase& c : kShowers) {
    SCOPED_TRACE(c.name);
    const std::string name = "spa_Move_Tool" + std::to_string(c.tool) + ".png";
    auto it = atlases().frames.find(name);
    ASSERT_NE(it, atlases().frames.end()) << name;
    EXPECT_GE(dragImageAlpha(it->second, c, {0, 0}), 200) << "the finger is off the tool";
    EXPECT_GE(dragImageAlpha(it->second, c, c.water->spray), 200) << "no nozzle at the spray";

    const Vec2 emitter = finger + c.water->spray, rinse = finger + c.water->rinse;
    const int frames = 30;
    EXPECT_GE(framesWithWaterAt(emitter, c.water->sprayTurn, emitter, frames, 16), frames * 9 / 10)
        << "the water does not leave the nozzle";
    EXPECT_GE(framesWithWaterAt(emitter, c.water->sprayTurn, rinse, frames), frames / 2)
        << "the water misses the rinse point";
  }
}

}  // namespace
