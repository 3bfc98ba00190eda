#include "app/app.h"
#include "state/routes.h"

// `checkDevice` starts the main menu, with its sheets decoded.
eng::Scene* createFirstScene() {
  return routes::makeScene(routes::Place::MainMenu);
}
