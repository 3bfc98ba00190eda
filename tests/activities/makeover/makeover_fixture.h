// Boots the game headless (a fresh install: the first-run locks are written) and puts a dress-up
// screen on; touches are given in the screen's own (squeezed) space, the space of its nodes.
#pragma once

#include <string>

#include "activities/makeover/item_panel.h"
#include "game/game_fixture.h"
#include "scene/sprite.h"

class MakeoverTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    launch();
  }

  // Replaces the running scene with T's and waits for its listeners.
  template <class T>
  T* open() {
    eng::Director::instance().replaceScene(T::createScene());
    step();
    T* s = screen<T>();
    touchesIn(s);
    step();  // listeners arrive at the first tick
    return s;
  }

  void tapOn(const eng::Node* node) { tapAt(node->getPosition()); }

  // Opens a category and waits until its page has grown in.
  void openCategory(ItemPanel& panel, int category);
  // Taps item `item` of `category`, turning to its page first, and waits out the pulse.
  void pickItem(ItemPanel& panel, int category, int item);
  // Turns the open category's page by `pages` (down for positive) and waits until it has grown.
  void turn(ItemPanel& panel, int pages);

  // Indices of the thumbnails of `category` that are shown (scale 1).
  static std::vector<int> shownItems(const ItemPanel& panel, int category);
  std::size_t effects(const std::string& file) const;
};
