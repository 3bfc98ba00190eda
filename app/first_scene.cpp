#include "app/app.h"
#include "scene/layer.h"

// Until the main menu exists the game starts on a plain scene.
eng::Scene* createFirstScene() {
  return eng::Scene::create();
}
