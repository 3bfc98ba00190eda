// Where the face spa leads.
#include "activities/facespa/spa_common.h"
#include "scene/director.h"
#include "screens/Level_screen.h"

namespace spa {

void goToLevelScreen() {
  eng::Director::instance().replaceScene(Level_screen::createScene());
}

void goToLegSpa() {
  // The leg spa takes over here once it is in the game; until then the next button goes
  // nowhere.
}

}  // namespace spa
