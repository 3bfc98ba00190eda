#include "app/first_run.h"

#include <string>

#include "base/log.h"
#include "state/globals.h"
#include "storage/settings_store.h"

// Unlocks are for good: a lock flag the store already holds is the player's (a video unlocked
// it, or an earlier launch wrote it), and the defaults only fill in the flags that are missing.
// "isfirstrun" reading false does not prove a first run: a damaged line or a cut-short file
// loses it while the flags before it are still there. On a true first run every flag is missing
// and the passes write exactly as they always did.
void writeFirstRunDefaults(eng::SettingsStore& store) {
  const bool toolKept = store.contains(keys::kLevel1ToolLocked);
  int kept = toolKept ? 1 : 0;
  for (int i = 0; i <= 9; ++i) {
    if (i % 2 == 1) {
      for (const char* family : keys::kDressupLockFamilies) {
        const std::string key = keyFor(family, i);
        if (store.contains(key))
          ++kept;
        else
          store.setBool(key, true);
      }
      store.flush();
    }
    if (!toolKept) store.setBool(keys::kLevel1ToolLocked, true);
  }
  store.setBool(keys::kIsFirstRun, true);
  store.flush();
  if (kept)
    eng::log(
        "first-run defaults: \"isfirstrun\" did not read true; the %d lock flag%s already "
        "stored kept as stored",
        kept, kept == 1 ? "" : "s");
}

void writeLaunchSettings(eng::SettingsStore& store) {
  if (!store.getBool(keys::kIsFirstRun)) writeFirstRunDefaults(store);
  store.setBool(keys::kIsFirstRun, true);
  store.flush();
  store.setFloat(keys::kAdScaleRatio, 1.0f);
  store.flush();
}
