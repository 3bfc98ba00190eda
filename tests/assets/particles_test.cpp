// Reads every particle description the asset build made through the engine's own reader and
// checks how each system behaves on screen: bursts and celebrations end (so the engine can drop
// them), spray, steam, shine and the menu sparkles run on, counts stay within the compositor's
// budget, and the textures exist and are light enough to take the colour of their tint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "render/image.h"
#include "resources/particle_description.h"
#include "resources/png.h"

namespace fs = std::filesystem;

namespace {

struct ParticleCase {
  const char* name;
  bool finite;
  int budget;  // most particles alive at once
};

const ParticleCase kParticles[] = {
    {"starlight_heart.plist", false, 75},
    {"particle.plist", false, 75},
    {"starlight.plist", false, 75},
    {"spa_shower.plist", false, 75},
    {"steam.plist", false, 75},
    {"shine.plist", false, 75},
    {"Tool_Completion_Particle.plist", true, 75},
    {"party_star001.plist", true, 150},
    {"PhaseComplete.plist", true, 150},
    {"ViewCompleted.plist", true, 150},
};

std::vector<uint8_t> readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  std::string t = s.str();
  return {t.begin(), t.end()};
}

}  // namespace

TEST(GameParticles, FiniteOrEndlessWithinBudgetAndTintableTextures) {
  const fs::path dir = QM_ASSETS_DIR;
  for (const ParticleCase& pc : kParticles) {
    SCOPED_TRACE(pc.name);
    std::string error;
    auto d = eng::loadParticleDescription((dir / pc.name).string(), &error);
    ASSERT_TRUE(d) << error;

    EXPECT_LE(d->maxParticles, pc.budget);
    EXPECT_GT(d->emissionRate, 0);
    EXPECT_GT(d->lifespan, 0);
    if (pc.finite) {
      EXPECT_GT(d->duration, 0);
      EXPECT_GE(d->emissionRate * d->duration, 20) << "a burst too thin to see";
      EXPECT_LE(d->duration + d->lifespan + d->lifespanVariance, 4.0)
          << "the last particle should be gone within a few seconds";
    } else {
      EXPECT_EQ(d->duration, -1);
      // With more particles alive than the cap allows, emission stalls and the stream stutters.
      EXPECT_LE(d->emissionRate * d->lifespan, d->maxParticles * 1.1);
    }
    EXPECT_GE(d->startSize, 4);
    EXPECT_LE(d->startSize + d->startSizeVariance, 200);

    ASSERT_FALSE(d->textureFileName.empty());
    const fs::path texture = dir / d->textureFileName;
    ASSERT_TRUE(fs::is_regular_file(texture)) << texture;
    auto img = eng::decodePng(readBytes(texture), &error);
    ASSERT_TRUE(img) << error;
    EXPECT_LE(img->width, 64);
    EXPECT_LE(img->height, 64);
    int visible = 0, dark = 0;
    for (uint32_t p : img->pixels) {
      const int a = eng::Image::alpha(p);
      if (a < 32) continue;
      ++visible;
      const int lowest = std::min({eng::Image::red(p), eng::Image::green(p), eng::Image::blue(p)});
      if (lowest < a * 7 / 10) ++dark;  // premultiplied: near white means close to alpha
    }
    EXPECT_GT(visible, img->width * img->height / 8) << "the texture is nearly empty";
    EXPECT_EQ(dark, 0) << d->textureFileName << " is too dark to take a tint";
  }
}
