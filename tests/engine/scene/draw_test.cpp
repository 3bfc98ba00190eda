#include <cmath>

#include "engine/engine_fixture.h"
#include "scene/draw.h"

namespace eng::testing {
namespace {

using DrawTest = EngineTest;

// Quad pixel (u, v) through a quad's projective transform into frame pixels.
Vec2 mapQuad(const DrawQuad& q, double u, double v) {
  const double* m = q.transform.m;
  double x = m[0] * u + m[1] * v + m[2];
  double y = m[3] * u + m[4] * v + m[5];
  double w = m[6] * u + m[7] * v + m[8];
  return {static_cast<float>(x / w), static_cast<float>(y / w)};
}

void expectNear(Vec2 p, float x, float y) {
  EXPECT_NEAR(p.x, x, 1e-3);
  EXPECT_NEAR(p.y, y, 1e-3);
}

DrawList draw(Node* root) {
  DrawList list;
  buildDrawList(root, designToFrame({768, 1024}, {768, 1024}), list, {768, 1024});
  return list;
}

TEST_F(DrawTest, SpriteQuadLandsWhereTheNodeIsWithYDown) {
  addFrame("a.png", 40, 20);
  Scene* scene = Scene::create();
  Sprite* s = Sprite::createWithFrameName("a.png");
  s->setPosition(100, 100);
  scene->addChild(s);
  DrawList list = draw(scene);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].src, (RectI{0, 0, 40, 20}));
  // Top left of the picture: design (80, 110) -> frame (80, 1024 - 110).
  expectNear(mapQuad(list[0], 0, 0), 80, 914);
  expectNear(mapQuad(list[0], 40, 20), 120, 934);
  // A flip swaps the picture's sides within the same box.
  s->setFlippedX(true);
  list = draw(scene);
  expectNear(mapQuad(list[0], 0, 0), 120, 914);
}

TEST_F(DrawTest, TrimmedAndTurnedAtlasFramesFillTheirPlaceInTheBox) {
  // A 30x10 picture stored turned clockwise (10 wide, 30 tall in the atlas) at (5, 7), trimmed
  // from a 50x20 source with its centre 4 points right of the source centre.
  SpriteFrame f;
  f.texture = std::make_shared<Image>(64, 64);
  f.rect = {5, 7, 10, 30};
  f.rotated = true;
  f.offset = {4, 0};
  f.originalSize = {50, 20};
  SpriteFrameCache::instance().add("turned.png", f);
  Scene* scene = Scene::create();
  Sprite* s = Sprite::createWithFrameName("turned.png");
  s->setAnchorPoint({0, 0});
  scene->addChild(s);
  EXPECT_EQ(s->getContentSize(), (Size{50, 20}));
  DrawList list = draw(scene);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].src, (RectI{5, 7, 10, 30}));
  // Upright, the picture spans x 14..44, y 5..15 of the content. The stored top left is the
  // upright bottom left; the stored bottom left is the upright bottom right.
  expectNear(mapQuad(list[0], 0, 0), 14, 1024 - 5);
  expectNear(mapQuad(list[0], 0, 30), 44, 1024 - 5);
  expectNear(mapQuad(list[0], 10, 0), 14, 1024 - 15);
}

TEST_F(DrawTest, VisitOrderHidingAndOwnOpacity) {
  addFrame("p.png", 4, 4);
  Scene* scene = Scene::create();
  Sprite* parent = Sprite::createWithFrameName("p.png");
  parent->setOpacity(100);
  Sprite* below = Sprite::createWithFrameName("p.png");
  Sprite* above = Sprite::createWithFrameName("p.png");
  Sprite* hidden = Sprite::createWithFrameName("p.png");
  below->setPosition(1, 0);
  above->setPosition(2, 0);
  hidden->setVisible(false);
  hidden->addChild(Sprite::createWithFrameName("p.png"));  // hidden with its parent
  parent->addChild(above, 1);
  parent->addChild(below, -1);
  parent->addChild(hidden, 2);
  scene->addChild(parent);
  Sprite* gone = Sprite::createWithFrameName("p.png");
  gone->setOpacity(0);  // nothing to draw
  scene->addChild(gone);
  DrawList list = draw(scene);
  ASSERT_EQ(list.size(), 3u);
  // below, parent, above; the children keep their own opacity.
  EXPECT_EQ(list[0].opacity, 255);
  EXPECT_EQ(list[1].opacity, 100);
  EXPECT_EQ(list[2].opacity, 255);
  EXPECT_LT(mapQuad(list[0], 0, 0).x, mapQuad(list[2], 0, 0).x);
}

TEST_F(DrawTest, MissingFrameDrawsAMagentaBox) {
  Scene* scene = Scene::create();
  Sprite* s = Sprite::createWithFrameName("missing.png");
  s->setPosition(100, 100);
  scene->addChild(s);
  DrawList list = draw(scene);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].image, nullptr);
  EXPECT_EQ(list[0].tint, (Color4B{255, 0, 255, 255}));
  expectNear(mapQuad(list[0], 0, 0), 80, 1024 - 120);
}

TEST_F(DrawTest, TiltedNodesAreForeshortenedByThePerspectiveCamera) {
  addFrame("t.png", 100, 100);
  Scene* scene = Scene::create();
  Sprite* s = Sprite::createWithFrameName("t.png");
  s->setPosition(384, 512);
  scene->addChild(s);
  DrawList flat = draw(scene);
  EXPECT_EQ(flat[0].transform.m[6], 0);
  EXPECT_EQ(flat[0].transform.m[7], 0);

  s->setRotation3D({0, 60, 0});  // turned about the vertical axis
  DrawList tilted = draw(scene);
  ASSERT_EQ(tilted.size(), 1u);
  Vec2 tl = mapQuad(tilted[0], 0, 0), bl = mapQuad(tilted[0], 0, 100);
  Vec2 tr = mapQuad(tilted[0], 100, 0), br = mapQuad(tilted[0], 100, 100);
  // Half as wide (cos 60), and the edge that comes towards the eye looks taller than the other.
  EXPECT_LT(std::fabs(tr.x - tl.x), 60);
  float leftHeight = bl.y - tl.y, rightHeight = br.y - tr.y;
  EXPECT_NE(leftHeight, rightHeight);
  EXPECT_NEAR(std::max(leftHeight, rightHeight) / std::min(leftHeight, rightHeight),
              (886.81 + 43.3) / (886.81 - 43.3), 1e-2);
  // Boxes stay 2D: the tilt does not change the bounding box.
  EXPECT_EQ(s->getBoundingBox(), (Rect{334, 462, 100, 100}));
}

}  // namespace
}  // namespace eng::testing
