/*
 * Drives the makeup screen by touches, reading the page and category fields of the view to decide
 * which arrows and tools still need a tap.
 */
#include "activities/makeover/makeup_fixture.h"

#include <algorithm>

#include "scene/sprite.h"

void MakeupTest::SetUp() {
  GameTest::SetUp();
  launch();
  revisit();
}

void MakeupTest::revisit() {
  eng::Director::instance().replaceScene(MakeupView::createScene());
  step();
  view = screen<MakeupView>();
  ASSERT_NE(view, nullptr);
  step();  // listeners arrive at the first tick
}

void MakeupTest::tapOn(const eng::Node* node) {
  down(at(node));
  up(at(node));
}

void MakeupTest::tapAndWait(const eng::Node* node, double seconds) {
  tapOn(node);
  advance(seconds);
}

void MakeupTest::openCategory(int n, int panelPage) {
  // Categories count from 1, two tools to a page: 1 and 2 give page 0, 7 and 8 give page 3.
  const int toolPage = (n - 1) / 2;
  while (view->toolPage < toolPage) tapAndWait(view->toolRightArrow, 0.4);
  while (view->toolPage > toolPage) tapAndWait(view->toolLeftArrow, 0.4);
  if (view->currentCategory != n) tapAndWait(view->tools[n]);
  if (panelPage < 0) return;
  while (view->panelPage[n] < panelPage) tapAndWait(view->panelDownArrows[n], 0.4);
  while (view->panelPage[n] > panelPage) tapAndWait(view->panelUpArrows[n], 0.4);
}

void MakeupTest::choose(int n, int item) {
  // Items count from 1 here: item 3 is on page 0, item 4 on page 1.
  openCategory(n, (item - 1) / 3);
  tapOn(view->thumbnails[n][item]);
}

std::pair<float, float> MakeupTest::swing(const eng::Node* node) {
  // Both start at the present angle, so a node at rest gives an equal pair.
  float least = node->getRotation(), greatest = least;
  for (int i = 0; i < 72; ++i) {
    step();
    least = std::min(least, node->getRotation());
    greatest = std::max(greatest, node->getRotation());
  }
  return {least, greatest};
}
