#include "state/game_facts.h"

#include "scene/director.h"
#include "scene/layer.h"
#include "storage/settings_format.h"

void tellEngineGameFacts() {
  eng::setSettingsHeader(kSettingsHeader);
  // A scene holds one screen, its first child, and is traced by the screen's name.
  eng::Director::instance().setSceneNamer([](const eng::Scene* scene) {
    const auto& children = scene->getChildren();
    return children.empty() ? scene->kind() : children.front()->kind();
  });
}
