/*
 * Checks how plist text becomes a ParticleDescription and how a ParticleSystem plays one. The
 * parser tests feed text from particlePlist() to parseParticleDescription() and look at the
 * fields, the error and the warning. The system tests build a system from a parsed description or
 * from a file in a temporary assets directory, then step it by hand at 60 updates a second. Random
 * numbers, the texture cache and the once-given warnings outlive a single test, so the fixture
 * resets them before each one.
 */
#include <gtest/gtest.h>
#include <libdeflate.h>
#include <sodium.h>

#include "base/log.h"
#include "base/random.h"
#include "engine/resources/resource_test_util.h"
#include "resources/particle_description.h"
#include "resources/png.h"
#include "resources/texture_cache.h"
#include "scene/draw.h"
#include "scene/particle_system.h"

namespace eng {
namespace {

// The base emits 10 / 1.0 = 10 particles a second for 0.5 s, and the timings in the tests below
// are worked out from these numbers. The extra text lands inside the same dict, so it must consist
// of whole key and value pairs.
std::string particlePlist(const std::string& extra) {
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><integer>10</integer>
  <key>particleLifespan</key><real>1.0</real>
  <key>duration</key><real>0.5</real>
  <key>angle</key><real>90</real>
  <key>speed</key><real>60</real>
  <key>startParticleSize</key><real>8</real>
  <key>finishParticleSize</key><real>-1</real>
  <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.5</real>
  <key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>
  <key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>0.5</real>
  <key>finishColorBlue</key><real>0</real><key>finishColorAlpha</key><real>0</real>
  <key>blendFuncSource</key><integer>770</integer>
  <key>blendFuncDestination</key><integer>1</integer>
  <key>sourcePositionx</key><real>100</real><key>sourcePositiony</key><real>200</real>
)" + extra +
         "</dict></plist>";
}

std::string gzipBase64(const std::vector<uint8_t>& data) {
  libdeflate_compressor* c = libdeflate_alloc_compressor(6);
  // The bound is the worst case for this input size, so the compressor, which returns 0 when its
  // output does not fit, has room. The vector is then cut to the bytes really written.
  std::vector<uint8_t> gz(libdeflate_gzip_compress_bound(c, data.size()));
  gz.resize(libdeflate_gzip_compress(c, data.data(), data.size(), gz.data(), gz.size()));
  libdeflate_free_compressor(c);
  // sodium counts the terminating NUL in this length and writes it, so the string needs room for
  // it here and drops it afterwards.
  std::string b64(sodium_base64_ENCODED_LEN(gz.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(b64.data(), b64.size(), gz.data(), gz.size(), sodium_base64_VARIANT_ORIGINAL);
  b64.resize(b64.size() - 1);  // the terminating NUL
  return b64;
}

TEST(ParticleDescription, ReadsKeysAndWorksOutTheEmissionRate) {
  std::string error;
  auto d = parseParticleDescription(particlePlist(R"(
      <key>emitterType</key><real>1</real><key>maxRadius</key><real>50</real>
      <key>rotatePerSecond</key><string>45</string>
      <key>textureFileName</key><string>spark.png</string>)"),
                                    &error);
  ASSERT_TRUE(d) << error;
  EXPECT_EQ(d->maxParticles, 10);
  EXPECT_FLOAT_EQ(d->duration, 0.5f);
  EXPECT_FLOAT_EQ(d->emissionRate, 10.0f);  // maxParticles / lifespan without an emissionRate
  EXPECT_EQ(d->mode, EmitterMode::Radius);
  EXPECT_FLOAT_EQ(d->maxRadius, 50);
  EXPECT_FLOAT_EQ(d->rotatePerSecond, 45);  // numbers written as strings count too
  EXPECT_FLOAT_EQ(d->finishSize, -1);
  EXPECT_FLOAT_EQ(d->startColor.g, 0.5f);
  EXPECT_FLOAT_EQ(d->finishColor.a, 0);
  // The 770 and 1 of the base plist arrive as these two constants, the pair that the system tests
  // see as Blend::Additive.
  EXPECT_EQ(d->blendSource, kBlendSrcAlpha);
  EXPECT_EQ(d->blendDestination, kBlendOne);
  EXPECT_EQ(d->sourcePosition, Vec2(100, 200));
  EXPECT_EQ(d->textureFileName, "spark.png");
  EXPECT_FALSE(d->embeddedTexture);

  d = parseParticleDescription(particlePlist("<key>emissionRate</key><real>3</real>"), &error);
  ASSERT_TRUE(d);
  EXPECT_FLOAT_EQ(d->emissionRate, 3);

  // Text that is no number fails the whole parse and gives no description, while a number out of
  // range or not finite is just a warning, as the table of cases further down shows.
  EXPECT_FALSE(
      parseParticleDescription(particlePlist("<key>gravityx</key><string>fast</string>"), &error));
  EXPECT_EQ(error, "gravityx is not a number");
  EXPECT_FALSE(parseParticleDescription("<plist><dict/></plist>", &error));
}

TEST(ParticleDescription, EmbeddedTextureDataIsInflatedAndDecoded) {
  Image img = test::patternImage(9, 7);
  std::string error, warning;
  // The line breaks around the base64 text have to be tolerated: the texture must still decode,
  // and without a warning.
  auto d = parseParticleDescription(
      particlePlist("<key>textureImageData</key><string>\n" + gzipBase64(encodePng(img)) +
                    "\n</string><key>textureFileName</key><string>embedded_star.png</string>"),
      &error, &warning);
  ASSERT_TRUE(d) << error;
  EXPECT_EQ(warning, "");
  ASSERT_TRUE(d->embeddedTexture);
  EXPECT_EQ(d->embeddedTexture->pixels, img.pixels);

  // Damaged data is a warning; the description itself is fine.
  d = parseParticleDescription(
      particlePlist("<key>textureImageData</key><string>H4sIAAAAAAAAA2VU</string>"), &error,
      &warning);
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->embeddedTexture);
  EXPECT_NE(warning.find("textureImageData"), std::string::npos) << warning;
}

// A file asking for more than a phone can draw is cut to what it can, with one note per field.
TEST(ParticleDescription, NumbersBeyondWhatAPhoneDrawsAreCutWithANoteNamingTheField) {
  // The member pointer lets one loop compare different float fields. Limits hold on both sides of
  // zero, so a variance of -500 becomes -60. The row with nullptr has no cut value to compare; its
  // check is the gravity.x line in the loop.
  const struct {
    const char* key;
    const char* value;
    float ParticleDescription::*field;
    float expected;
  } cases[] = {
      {"emissionRate", "1e9", &ParticleDescription::emissionRate, 10000},
      {"particleLifespan", "1e30", &ParticleDescription::lifespan, 60},
      {"particleLifespanVariance", "-500", &ParticleDescription::lifespanVariance, -60},
      {"startParticleSize", "1e9", &ParticleDescription::startSize, 1024},
      {"finishParticleSizeVariance", "5000", &ParticleDescription::finishSizeVariance, 1024},
      {"speed", "1e300", &ParticleDescription::speed, 1e6f},  // beyond a float, too
      {"gravityx", "inf", nullptr, 0},                        // not finite: the default stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    std::string error, warning;
    // This short plist sets maxParticles and the field under test and nothing else, so a note
    // about any other field would be a surprise.
    auto d = parseParticleDescription(
        std::string("<plist><dict><key>maxParticles</key><integer>10</integer><key>") + c.key +
            "</key><real>" + c.value + "</real></dict></plist>",
        &error, &warning);
    ASSERT_TRUE(d) << error;
    if (c.field) {
      EXPECT_EQ((*d).*(c.field), c.expected);
    }
    EXPECT_EQ(d->gravity.x, 0);
    // Searching backwards from position 0 can match at the very start alone, so this is a
    // starts-with test. A ';' in the next check would mean that a second note was joined on.
    EXPECT_EQ(warning.rfind(c.key, 0), 0u) << warning;
    EXPECT_EQ(warning.find(';'), std::string::npos) << warning;
  }
  std::string error, warning;
  auto d = parseParticleDescription(
      R"(<plist><dict><key>maxParticles</key><integer>2000000000</integer>
         <key>particleLifespan</key><real>0.001</real></dict></plist>)",
      &error, &warning);
  ASSERT_TRUE(d) << error;
  EXPECT_EQ(d->maxParticles, 2000);
  // The uncut rate would be 2000 / 0.001 = 2,000,000 a second. The rate is worked out, not read
  // from the file, so its cut adds no note: the warning below names maxParticles alone.
  EXPECT_EQ(d->emissionRate, 10000);  // maxParticles / lifespan, cut as well
  EXPECT_EQ(warning, "maxParticles 2e+09 is beyond 2000 (cut to 2000)");
  // Numbers that become ints are cut before the conversion (beyond an int it is undefined).
  d = parseParticleDescription(
      R"(<plist><dict><key>maxParticles</key><real>1e30</real>
         <key>blendFuncSource</key><real>1e20</real>
         <key>blendFuncDestination</key><real>-3e9</real></dict></plist>)",
      &error, &warning);
  ASSERT_TRUE(d) << error;
  EXPECT_EQ(d->maxParticles, 2000);
  EXPECT_EQ(d->blendSource, 65535);
  EXPECT_EQ(d->blendDestination, -65535);
}

class ParticleSystemTest : public ::testing::Test {
 protected:
  // A missing file is warned about once per name, so without the last reset an earlier test could
  // use up the line a later one waits for. The fixed seed makes the random spread repeatable.
  void SetUp() override {
    Random::global().seed(42);
    TextureCache::instance().removeAll();
    ParticleSystem::resetMissingWarnings();
  }
  // Draining the pool lets go of nodes from create() that nothing else holds, before the cache is
  // emptied. The directory is a member of the fixture, so it still exists while this runs.
  void TearDown() override {
    AutoreleasePool::current().drain();
    TextureCache::instance().removeAll();
  }
  // Calls update() directly, with no director involved. Rounding to whole frames keeps a product
  // just under a whole number from losing one: 0.45 s is 27 updates, 0.25 s is 15.
  static void run(ParticleSystem* p, float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i)
      p->update(1.0f / 60);
  }
  // ASSERT_TRUE would not compile here, since it returns without a value. Fields changed after
  // parsing do not touch the emission rate, which parsing has already set to 10.
  static ParticleDescription burst() {
    auto d = parseParticleDescription(particlePlist(""), nullptr);
    EXPECT_TRUE(d);
    d->duration = 0.55f;  // five emissions, 0.1 s apart, clear of frame boundaries
    return *d;
  }
  test::TempAssetsDir dir;
};

TEST_F(ParticleSystemTest, BurstLivesOutItsParticlesThenRemovesItself) {
  RefPtr<Node> parent(Node::create());
  // The RefPtr keeps the system alive after it has left its parent, so that it can still be asked
  // about its state at the end.
  RefPtr<ParticleSystem> p(ParticleSystem::createWithDescription(burst(), "burst.plist"));
  parent->addChild(p.get());
  EXPECT_EQ(p->getPosition(), Vec2(100, 200));
  EXPECT_EQ(p->kind(), "ParticleSystem");
  EXPECT_EQ(p->resourceName(), "burst.plist");
  EXPECT_EQ(p->blend(), Blend::Additive);

  run(p.get(), 0.45f);
  EXPECT_TRUE(p->isActive());
  EXPECT_EQ(p->getParticleCount(), 4u);  // 10 per second, the first after 0.1 s
  // Now at 0.75 s: emission ended at 0.55 s, and the oldest particle, from 0.1 s, lives until 1.1
  // s, so the five are still there. At 1.45 s those from 0.1 to 0.4 s are gone, and by 1.65 s the
  // last one is too.
  run(p.get(), 0.3f);
  EXPECT_FALSE(p->isActive());
  EXPECT_EQ(p->getParticleCount(), 5u);
  for (const auto& q : p->particles()) EXPECT_GT(q.pos.y, 0);  // angle 90: upwards
  run(p.get(), 0.7f);
  EXPECT_EQ(p->getParticleCount(), 1u);  // the last one, emitted at 0.5 s, lives 1 s
  EXPECT_EQ(p->getParent(), parent.get());
  run(p.get(), 0.2f);
  EXPECT_TRUE(p->isFinished());
  EXPECT_EQ(p->getParent(), nullptr);
  EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, SystemsTheGameControlsStayAndReplay) {
  RefPtr<Node> parent(Node::create());
  ParticleSystem* kept = ParticleSystem::createWithDescription(burst());
  parent->addChild(kept);
  // A system stopped before its first update must emit nothing, however long it runs, and must
  // stay under its parent, unlike the burst in the test above.
  kept->stopSystem();  // "stopped at once, replayed at each completion"
  run(kept, 2);
  EXPECT_EQ(kept->getParticleCount(), 0u);
  kept->resetSystem();
  run(kept, 0.3f);
  EXPECT_GT(kept->getParticleCount(), 0u);
  run(kept, 3);
  EXPECT_TRUE(kept->isFinished());
  EXPECT_EQ(kept->getParent(), parent.get());

  ParticleDescription endless = burst();
  // A duration of -1 means no end. With a life of 100 s no particle dies during the run, so 10 s
  // at 10 a second would give 100 without the cap of 10.
  endless.duration = -1;
  endless.lifespan = 100;
  ParticleSystem* forever = ParticleSystem::createWithDescription(endless);
  parent->addChild(forever);
  run(forever, 10);
  EXPECT_TRUE(forever->isActive());
  EXPECT_EQ(forever->getParticleCount(), 10u);  // capped at maxParticles
  kept->resetSystem();
  EXPECT_EQ(kept->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
  // These variances make a particle's path depend on random numbers. Without them the positions
  // could agree whatever the seed was.
  ParticleDescription d = burst();
  d.angleVariance = 180;
  d.speedVariance = 30;
  d.sourcePositionVariance = {20, 20};
  auto positions = [&] {
    // Seeding inside the lambda starts both runs from the same random state; seeding once outside
    // would let the second run go on where the first left off.
    Random::global().seed(7);
    RefPtr<ParticleSystem> p(ParticleSystem::createWithDescription(d));
    run(p.get(), 0.4f);
    std::vector<float> out;
    for (const auto& q : p->particles()) out.insert(out.end(), {q.pos.x, q.pos.y});
    return out;
  };
  std::vector<float> a = positions();
  // Three particles with two coordinates each: the fourth, due at 0.4 s, is not out yet after 24
  // updates.
  EXPECT_EQ(a.size(), 6u);
  EXPECT_EQ(a, positions());
}

// Centres of the drawn quads in design points (the frame here is design space with y flipped).
std::vector<Vec2> quadCentres(Node* root) {
  DrawList list;
  buildDrawList(root, designToFrame({768, 1024}, {768, 1024}), list, {768, 1024});
  std::vector<Vec2> out;
  for (const DrawQuad& q : list) {
    const double* m = q.transform.m;
    double u = q.src.w / 2.0, v = q.src.h / 2.0;
    // The matrix is read row by row and takes a point measured from the quad's own corner into the
    // frame. Dividing by w completes the projective transform, and 1024 minus y undoes the flip: a
    // centre at frame y 824 comes back as 200.
    double w = m[6] * u + m[7] * v + m[8];
    out.push_back({static_cast<float>((m[0] * u + m[1] * v + m[2]) / w),
                   static_cast<float>(1024 - (m[3] * u + m[4] * v + m[5]) / w)});
  }
  return out;
}

TEST_F(ParticleSystemTest, EmittedParticlesStayWhereTheyWereWhenTheEmitterMoves) {
  RefPtr<Node> root(Node::create());
  ParticleSystem* p = ParticleSystem::createWithDescription(burst());
  root->addChild(p);
  // The scale makes the test stricter, as the emitter's own transform is then more than a shift.
  // After 0.25 s the particles from 0.1 and 0.2 s are out, straight above the source at (100,
  // 200).
  p->setScale(2);
  run(p, 0.25f);
  std::vector<Vec2> before = quadCentres(root.get());
  ASSERT_EQ(before.size(), 2u);
  for (Vec2 c : before) {
    EXPECT_NEAR(c.x, 100, 0.01);
    EXPECT_GT(c.y, 200);
  }
  // No update runs between the two draw lists, so the move alone must leave the drawn centres
  // where they were.
  p->setPosition(400, 300);
  std::vector<Vec2> after = quadCentres(root.get());
  ASSERT_EQ(after.size(), 2u);
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_NEAR(after[i].x, before[i].x, 0.01);
    EXPECT_NEAR(after[i].y, before[i].y, 0.01);
  }
  // At 0.35 s the particle due at 0.3 s has been emitted from x = 400, while the older ones stay
  // near 100; hence any_of and not a check of the whole list.
  run(p, 0.1f);  // new particles start at the new place
  std::vector<Vec2> later = quadCentres(root.get());
  EXPECT_TRUE(std::any_of(later.begin(), later.end(), [](Vec2 c) { return c.x > 390; }));
}

TEST_F(ParticleSystemTest, FilesWithEmbeddedTexturesAndMissingFiles) {
  Image img = test::patternImage(6, 6);
  // No star_tex.png is written to the directory, so the texture found under that name below can
  // come from the embedded data alone.
  dir.write("star.plist",
            particlePlist("<key>textureImageData</key><string>" + gzipBase64(encodePng(img)) +
                          "</string><key>textureFileName</key><string>star_tex.png</string>"));
  LogCapture log;
  RefPtr<ParticleSystem> star(ParticleSystem::create("star.plist"));
  ASSERT_TRUE(star);
  EXPECT_EQ(star->resourceName(), "star.plist");
  ASSERT_TRUE(star->texture().texture);
  EXPECT_EQ(star->texture().texture->pixels, img.pixels);
  EXPECT_EQ(TextureCache::instance().find("star_tex.png"), star->texture().texture);

  RefPtr<ParticleSystem> a(ParticleSystem::create("absent.plist"));
  RefPtr<ParticleSystem> b(ParticleSystem::create("absent.plist"));
  // A missing file still gives a usable system, one that never emits, so callers get an object and
  // not null. Two requests for the same name share one line in the log.
  ASSERT_TRUE(a && b);
  run(a.get(), 1);
  EXPECT_EQ(a->getParticleCount(), 0u);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("cannot load particle file absent.plist"), std::string::npos);
}

// The starlight heart asked for two billion particles: the game must start and go on, and every
// burst of a file reads it once and says what is wrong with it once.
TEST_F(ParticleSystemTest, EachFileIsReadOnceAndItsProblemsSaidOnce) {
  dir.write("heart.plist",
            particlePlist("<key>textureImageData</key><string>H4sIAAAAAAAAA2VU</string>") + "");
  std::string huge = particlePlist("");
  // find() takes the first match, so this relies on maxParticles and duration standing before
  // other keys with the same values in particlePlist(); startColorGreen is 0.5 as well. The counts
  // 21 and 16 are the lengths of the replaced texts.
  huge.replace(huge.find("<integer>10</integer>"), 21, "<integer>2000000000</integer>");
  huge.replace(huge.find("<real>0.5</real>"), 16, "<real>-1</real>");  // emits for ever
  dir.write("huge.plist", huge);
  // A bad PNG cost 0.6 s at every burst while it was read again each time.
  dir.write("spark.plist", particlePlist("<key>textureFileName</key><string>spark.png</string>"));
  dir.write("spark.png", "not a png");
  LogCapture log;
  RefPtr<Node> parent(Node::create());
  // 31 rounds of three files make 93 systems but three log lines, in the order in which the first
  // round met the files.
  for (int burst = 0; burst < 31; ++burst) {
    parent->addChild(ParticleSystem::create("heart.plist"));
    parent->addChild(ParticleSystem::create("huge.plist"));
    parent->addChild(ParticleSystem::create("spark.plist"));
  }
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_NE(log.lines()[0].find("particle file heart.plist: textureImageData"), std::string::npos)
      << log.lines()[0];
  EXPECT_NE(log.lines()[1].find("particle file huge.plist: maxParticles 2e+09 is beyond 2000"),
            std::string::npos)
      << log.lines()[1];
  EXPECT_NE(log.lines()[2].find("spark.png"), std::string::npos) << log.lines()[2];
  // The failed texture is not read again: a later burst draws without it, quietly.
  ASSERT_TRUE(writePng(test::patternImage(4, 4), dir.path("spark.png")));
  RefPtr<ParticleSystem> spark(ParticleSystem::create("spark.plist"));
  EXPECT_FALSE(spark->texture().texture);
  // Read once: a file changed afterwards changes nothing until the cache is cleared.
  dir.write("huge.plist", "broken now");
  RefPtr<ParticleSystem> again(ParticleSystem::create("huge.plist"));
  EXPECT_EQ(again->description().maxParticles, 2000);
  // The rate follows the cut count, 2000 / 1.0 = 2000 a second, so 3 s would emit about 6000
  // particles. With a life of 1 s and the cap, no more than 2000 are ever alive at the end.
  run(again.get(), 3);
  EXPECT_LE(again->getParticleCount(), 2000u);
  EXPECT_EQ(log.lines().size(), 3u);
}

}  // namespace
}  // namespace eng
