#include "app/app.h"
#include "screens/Main_screen.h"

// `checkDevice` starts the main menu.
eng::Scene* createFirstScene() {
  return Main_screen::createScene();
}
