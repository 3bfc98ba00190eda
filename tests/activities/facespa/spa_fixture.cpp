/*
 * Boots the game, swaps in the face spa and plays finger paths on its tool bar.
 */
#include "activities/facespa/spa_fixture.h"

#include <cstdlib>

#include "scene/sprite.h"

void SpaTest::SetUp() {
  GameTest::SetUp();
  launch();
  eng::Director::instance().replaceScene(SpaView::createScene());
  step();
  spa = screen<SpaView>();
  ASSERT_NE(spa, nullptr);
  touchesIn(spa);
  step();  // listeners arrive at the first tick
}

void SpaTest::stroke(int item, const std::vector<eng::Vec2>& points, bool lift) {
  eng::Vec2 start = spa->barItems[item]->getPosition() + eng::Vec2{3, 2};
  down(start);
  for (eng::Vec2 p : points) move(p);
  if (lift) up(points.empty() ? start : points.back());
}

std::vector<eng::Vec2> SpaTest::zigzag(eng::Vec2 a, eng::Vec2 b, int times) {
  std::vector<eng::Vec2> out;
  for (int i = 0; i < times; ++i) {
    // Ten moves make one leg, t rising from 0 to 1 in ninths; odd legs run backwards, so moves 9
    // and 10 both land on b and move 19 is back at a.
    float t = static_cast<float>(i % 10) / 9.0f;
    if ((i / 10) % 2) t = 1 - t;
    out.push_back(a + (b - a) * t);
  }
  return out;
}

void SpaTest::turnPages(int pages) {
  for (int i = 0; i < std::abs(pages); ++i) {
    tapAt((pages > 0 ? spa->nextArrow : spa->prevArrow)->getPosition());
    // Outlasts the 0.3 s input hold of a page turn, so the next tap is heard.
    advance(0.4);
  }
}

int SpaTest::opacityOf(int item) const {
  return spa->barItems[item]->getOpacity();
}
