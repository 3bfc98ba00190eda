/*
 * Checks the scene tree through the public calls of nodes, layers and sprites: who keeps a node
 * alive, the order children draw in, how transforms turn into boxes and point conversions, and
 * what a sprite shows when its picture cannot be had. Nodes come from static create calls and are
 * then held by the parent they are added to; one that nothing holds goes when the autorelease pool
 * drains. Warnings are read through a LogCapture, which has to exist before the call that logs.
 */
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/engine_fixture.h"
#include "scene/dump.h"

namespace eng::testing {
namespace {

using NodeTest = EngineTest;

// Compares the corner and the size with a small tolerance, since rotated boxes come out of float
// sines and cosines and seldom match exactly.
void expectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.minX(), x, 1e-3);
  EXPECT_NEAR(r.minY(), y, 1e-3);
  EXPECT_NEAR(r.size.width, w, 1e-3);
  EXPECT_NEAR(r.size.height, h, 1e-3);
}

TEST_F(NodeTest, CreatedNodeLivesOnlyIfSomethingAddsIt) {
  bool loneGone = false, childGone = false;
  Watched::create(&loneGone);
  Node* parent = Node::create();
  // Without this the drain below would take the parent too, and the child with it, so childGone
  // could not show what the parent's hold is worth.
  parent->retain();
  parent->addChild(Watched::create(&childGone));
  AutoreleasePool::current().drain();
  EXPECT_TRUE(loneGone);
  EXPECT_FALSE(childGone);
  parent->removeAllChildren();
  EXPECT_TRUE(childGone);
  parent->release();
}

TEST_F(NodeTest, OpacityKeepsTheLowEightBits) {
  struct Case {
    int in, out;
  } cases[] = {{0, 0}, {150, 150}, {255, 255}, {256, 0}, {411, 155}, {-1, 255}};
  Node* n = Node::create();
  // 411 is 256 + 155, so 155 is left; -1 has all its low bits set, so it reads back as 255. Values
  // wrap and are not clamped.
  for (auto c : cases) {
    n->setOpacity(c.in);
    EXPECT_EQ(n->getOpacity(), c.out) << c.in;
  }
}

TEST_F(NodeTest, ChildrenDrawBySortedZThenOrderOfAdding) {
  Node* root = Node::create();
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  Node* d = Node::create();
  root->addChild(a, 5);
  root->addChild(b, -1, 7);
  root->addChild(c, 5);
  root->addChild(d, 0);
  EXPECT_EQ(root->sortedChildren(), (std::vector<Node*>{b, d, a, c}));
  EXPECT_EQ(root->getChildByTag(7), b);
  EXPECT_EQ(root->getChildByTag(99), nullptr);
  // Changing z keeps the order of adding among equals.
  a->setLocalZOrder(6);
  // For a moment a stands above c, 6 against 5. With both at 6 the order of adding decides again,
  // and a was added first.
  c->setLocalZOrder(6);
  EXPECT_EQ(root->sortedChildren(), (std::vector<Node*>{b, d, a, c}));
  b->removeFromParent();
  EXPECT_EQ(b->getParent(), nullptr);
  EXPECT_EQ(root->getChildrenCount(), 3u);
}

TEST_F(NodeTest, BoundingBoxIsTheTransformedContentInParentSpace) {
  struct Case {
    const char* what;
    Vec2 anchor;
    float sx, sy, rot;
    Rect box;
  } cases[] = {
      {"plain", {0.5f, 0.5f}, 1, 1, 0, {80, 90, 40, 20}},
      {"scaled", {0.5f, 0.5f}, 2, 0.5f, 0, {60, 95, 80, 10}},
      {"rotated a quarter", {0.5f, 0.5f}, 1, 1, 90, {90, 80, 20, 40}},
      {"rotated 45", {0.5f, 0.5f}, 1, 1, 45, {100 - 21.2132f, 100 - 21.2132f, 42.4264f, 42.4264f}},
      {"zero scale", {0.5f, 0.5f}, 0, 0, 0, {100, 100, 0, 0}},
      {"anchor bottom left", {0, 0}, 1, 1, 0, {100, 100, 40, 20}},
      {"flipped by negative scale", {0, 0}, -1, 1, 0, {60, 100, 40, 20}},
  };
  // The position is where the anchor point lands. For "scaled", 40x20 becomes 80x10 about (100,
  // 100), so the box starts at (60, 95). For "rotated 45", each half extent is (20 + 10) * 0.7071
  // = 21.2132. With scale -1 the content runs left from 100 to 60, yet the box keeps a positive
  // width of 40.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Node* n = Node::create();
    n->setContentSize({40, 20});
    n->setAnchorPoint(c.anchor);
    n->setPosition(100, 100);
    n->setScale(c.sx, c.sy);
    n->setRotation(c.rot);
    expectRect(n->getBoundingBox(), c.box.minX(), c.box.minY(), c.box.size.width,
               c.box.size.height);
  }
}

TEST_F(NodeTest, HiddenAndTransparentNodesKeepTheirBoxes) {
  Node* n = Node::create();
  n->setContentSize({10, 10});
  n->setPosition(5, 5);
  Rect before = n->getBoundingBox();
  n->setVisible(false);
  n->setOpacity(0);
  EXPECT_EQ(n->getBoundingBox(), before);
}

TEST_F(NodeTest, RotationIsClockwiseOnScreen) {
  Node* n = Node::create();
  n->setRotation(90);
  // The node has no parent, so the world point shows its own rotation and nothing else.
  Vec2 p = n->convertToWorldSpace({10, 0});  // a point to the right of the origin
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_NEAR(p.y, -10, 1e-4);  // turns clockwise to below it
}

TEST_F(NodeTest, LayerScalesAboutItsCentreWhileStandingAtTheOrigin) {
  Scene* scene = Scene::create();
  Layer* layer = Layer::create();
  scene->addChild(layer);
  EXPECT_EQ(layer->getContentSize(), (Size{768, 1024}));
  EXPECT_EQ(layer->getBoundingBox(), (Rect{0, 0, 768, 1024}));
  // The scale goes on the scene and not on the layer, so the layer's conversions must take in the
  // parent's transform both ways.
  scene->setScale(1.0f, 0.85f);
  // The centre stays; the top comes down by 15% of half the height.
  Vec2 centre = layer->convertToWorldSpace({384, 512});
  Vec2 top = layer->convertToWorldSpace({384, 1024});
  EXPECT_NEAR(centre.y, 512, 1e-3);
  EXPECT_NEAR(top.y, 512 + 512 * 0.85f, 1e-3);
  // And a touch at the squeezed top maps back to the layer's top.
  Vec2 back = layer->convertToNodeSpace(top);
  EXPECT_NEAR(back.x, 384, 1e-3);
  EXPECT_NEAR(back.y, 1024, 1e-3);
}

TEST_F(NodeTest, SkewAndNestedTransformsRoundTrip) {
  Node* outer = Node::create();
  outer->setPosition(50, 60);
  outer->setRotation(30);
  // Uneven but nonzero scales: the transform can still be inverted, which the round trip below
  // needs.
  outer->setScale(1.5f, 0.5f);
  Node* inner = Node::create();
  inner->setContentSize({20, 20});
  inner->setAnchorPoint({0.25f, 0.75f});
  inner->setPosition(10, -5);
  inner->setSkewX(10);
  inner->setSkewY(-5);
  outer->addChild(inner);
  for (Vec2 p : {Vec2{0, 0}, Vec2{20, 20}, Vec2{-3, 7}}) {
    Vec2 q = inner->convertToNodeSpace(inner->convertToWorldSpace(p));
    EXPECT_NEAR(q.x, p.x, 1e-3);
    EXPECT_NEAR(q.y, p.y, 1e-3);
  }
  // The anchor point lands on the position, whatever the skew.
  Vec2 anchor = inner->nodeToParentTransform().apply({5, 15});
  // Anchor (0.25, 0.75) of a 20x20 content is the point (5, 15). Only the step to the parent is
  // taken here, so outer's turn and scale do not enter.
  EXPECT_NEAR(anchor.x, 10, 1e-4);
  EXPECT_NEAR(anchor.y, -5, 1e-4);
}

TEST_F(NodeTest, SpriteTakesItsFrameSizeAndWarnsOncePerMissingName) {
  addFrame("Spa_bg.png", 120, 80);
  Sprite* s = Sprite::createWithFrameName("Spa_bg.png");
  EXPECT_EQ(s->getContentSize(), (Size{120, 80}));
  EXPECT_EQ(s->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(s->resourceName(), "Spa_bg.png");
  EXPECT_FALSE(s->isPlaceholder());

  // Three uses of the missing name follow, two creations and one change of frame, and only the
  // first may log. The record of names already warned about must therefore outlast a single
  // sprite.
  LogCapture log;
  Sprite* a = Sprite::createWithFrameName("nope.png");
  Sprite::createWithFrameName("nope.png");
  a->setSpriteFrame("nope.png");
  EXPECT_EQ(log.count("warning: missing sprite frame \"nope.png\""), 1u);
  EXPECT_TRUE(a->isPlaceholder());
  EXPECT_EQ(a->getContentSize(), (Size{Sprite::kPlaceholderSize, Sprite::kPlaceholderSize}));
  EXPECT_EQ(a->resourceName(), "nope.png");

  // Back to a real frame: the size follows.
  a->setSpriteFrame("Spa_bg.png");
  EXPECT_FALSE(a->isPlaceholder());
  EXPECT_EQ(a->getContentSize(), (Size{120, 80}));
  // Flipping mirrors the picture only.
  Rect box = a->getBoundingBox();
  a->setFlippedX(true);
  EXPECT_EQ(a->getBoundingBox(), box);
}

// A frame whose atlas texture did not open keeps its listed size, so hit boxes stay right.
TEST_F(NodeTest, FrameOfAnUnreadableAtlasKeepsItsSize) {
  SpriteFrame f;
  f.rect = {0, 0, 100, 50};
  f.originalSize = {100, 50};
  SpriteFrameCache::instance().add("dark.png", f);  // no texture
  LogCapture log;
  Sprite* s = Sprite::createWithFrameName("dark.png");
  Sprite::createWithFrameName("dark.png");
  EXPECT_TRUE(s->isPlaceholder());
  // Unlike a name that is not in the cache, this frame has a listed size, so the placeholder takes
  // 100x50 and not kPlaceholderSize.
  EXPECT_EQ(s->getContentSize(), (Size{100, 50}));
  EXPECT_EQ(log.count("dark.png"), 1u);
}

TEST_F(NodeTest, MissingImageFileGivesAPlaceholderAndAWarning) {
  LogCapture log;
  Sprite* s = Sprite::createWithFile("/nonexistent/Brush copy.png");
  EXPECT_TRUE(s->isPlaceholder());
  EXPECT_TRUE(log.contains("Brush copy.png"));
  EXPECT_EQ(s->resourceName(), "/nonexistent/Brush copy.png");
}

TEST_F(NodeTest, DumpWritesOneLinePerNodeInDrawingOrder) {
  addFrame("btn.png", 10, 10);
  Scene* scene = Scene::create();
  Sprite* s = Sprite::createWithFrameName("btn.png");
  s->setPosition(350.06f, 176);
  s->setScale(0.5f);
  s->setRotation(-20);
  s->setOpacity(150);
  s->setVisible(false);
  Node* back = Node::create();
  // The sprite is added first but has the higher z, so its line comes after the plain node's. It
  // is hidden, and the dump lists it all the same.
  scene->addChild(s, 3, 12);
  scene->addChild(back, -1);
  std::vector<std::string> lines;
  dumpTree(scene, [&](std::string l) { lines.push_back(std::move(l)); });
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0],
            "@ Scene \"\" pos=(0,0) scale=(1,1) rot=0 opacity=255 visible=1 tag=-1 z=0 actions=0");
  EXPECT_EQ(
      lines[1],
      "@   Node \"\" pos=(0,0) scale=(1,1) rot=0 opacity=255 visible=1 tag=-1 z=-1 actions=0");
  // Whole numbers print bare and the others with two decimals: 176 stays 176, while a scale of 0.5
  // becomes 0.50.
  EXPECT_EQ(lines[2],
            "@   Sprite \"btn.png\" pos=(350.06,176) scale=(0.50,0.50) rot=-20 opacity=150 "
            "visible=0 tag=12 z=3 actions=0");
}

}  // namespace
}  // namespace eng::testing
