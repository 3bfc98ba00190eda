// Boots the game headless and puts the face spa on screen; touches are given in the screen's own
// (squeezed) space, the space of its nodes, and turned into design points here.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "activities/facespa/SpaView.h"
#include "game/game_fixture.h"

class SpaTest : public GameTest {
 protected:
  void SetUp() override;

  SpaView* spa = nullptr;

  // Finger down on a bar item, then one move per point (screen space), then up at the last one.
  // `lift` false leaves the finger down.
  void stroke(int item, const std::vector<eng::Vec2>& points, bool lift = true);
  // Back and forth between two points, `times` moves in all.
  static std::vector<eng::Vec2> zigzag(eng::Vec2 a, eng::Vec2 b, int times);
  // Taps the next-page arrow `pages` times (or the previous one for negative), waiting out the
  // input hold each time.
  void turnPages(int pages);
  int opacityOf(int item) const;
};
