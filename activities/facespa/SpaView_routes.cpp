// Where the face spa leads.
#include "activities/facespa/spa_common.h"
#include "base/log.h"

namespace spa {

void goToLevelScreen() {
  // The level screen takes over here once it is in the game.
  eng::log("face spa: no level screen to go back to yet");
}

void goToLegSpa() {
  // The leg spa takes over here once it is in the game; until then the next button goes
  // nowhere.
}

}  // namespace spa
