#include "app/lifecycle.h"

#include "actions/actions.h"
#include "base/log.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "state/globals.h"
#include "storage/settings_store.h"

void applyBannerSqueeze(float ratio) {
  // Only a real squeeze is kept: NaN or infinity would black the screen (and reach the store),
  // 0 would hide the screen while its buttons still answer, a negative ratio turns it over.
  if (!(ratio > 0.0f && ratio <= 1.0f)) {
    eng::warn("banner squeeze ratio %g ignored: it must lie above 0 and at most 1",
              static_cast<double>(ratio));
    return;
  }
  if (eng::Scene* scene = eng::Director::instance().getRunningScene()) {
    scene->stopAllActions();
    scene->runAction(eng::ScaleTo::create(0.5, 1.0f, ratio));
  }
  eng::settings().setFloat(keys::kAdScaleRatio, ratio);
  eng::settings().flush();
}

void releaseBannerSqueeze() {
  if (eng::Scene* scene = eng::Director::instance().getRunningScene()) {
    scene->stopAllActions();
    scene->runAction(eng::ScaleTo::create(0.5, 1.0f, 1.0f));
  }
}
