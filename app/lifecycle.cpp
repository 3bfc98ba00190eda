#include "app/lifecycle.h"

#include "actions/actions.h"
#include "app/globals.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "storage/settings_store.h"

void applyBannerSqueeze(float ratio) {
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
