// Small helpers for the main menu and level screen tests.
#pragma once

#include <string>

#include "game/game_fixture.h"
#include "scene/director.h"
#include "scene/node.h"

// Where a node is drawn, in design points: its position taken through every scale above it
// (the screen's 0.85 squeeze, a banner squeeze of the scene).
inline eng::Vec2 drawnAt(const eng::Node* node) {
  return node->getParent()->convertToWorldSpace(node->getPosition());
}

// How many children of `parent` are particle systems made from `file`.
inline int countSystems(const eng::Node* parent, const std::string& file) {
  int n = 0;
  for (const eng::Node* c : parent->getChildren())
    if (c->kind() == "ParticleSystem" && c->resourceName() == file) ++n;
  return n;
}

class MenuTest : public GameTest {
 protected:
  // Steps frame by frame until the running screen is `kind`; returns the game time of the frame
  // in which it took over, or -1 when `limit` seconds pass first.
  double stepUntilScreen(const std::string& kind, double limit) {
    auto& director = eng::Director::instance();
    const double end = director.gameTime() + limit;
    while (director.gameTime() < end) {
      step();
      if (screenKind() == kind) return director.gameTime();
    }
    return -1;
  }
  double now() const { return eng::Director::instance().gameTime(); }
  void tapNode(const eng::Node* node) { tap(drawnAt(node)); }
};
