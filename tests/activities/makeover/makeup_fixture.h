// Boots the game headless and puts the makeup on screen. Touches are given in the space of the
// node they aim at (the screen's own squeezed space, or a panel's) and turned into design points
// here.
#pragma once

#include <string>

#include "activities/makeover/MakeupView.h"
#include "game/game_fixture.h"

class MakeupTest : public GameTest {
 protected:
  void SetUp() override;
  // Sets the screen up again, as a new visit does.
  void revisit();

  MakeupView* view = nullptr;

  void tapOn(const eng::Node* node);
  // Taps the node and waits out the input hold that the tap may start.
  void tapAndWait(const eng::Node* node, double seconds = 0.7);
  // Turns the tool bar to category n's page, opens its panel and turns that to `panelPage`
  // (-1 leaves the panel's page as it is).
  void openCategory(int n, int panelPage = 0);
  // Opens the category, turns its panel to the item's page and taps the item.
  void choose(int n, int item);
  // The least and the greatest rotation of the node over the next 1.2 s.
  std::pair<float, float> swing(const eng::Node* node);
};
