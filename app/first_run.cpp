/*
 * Brings the settings store up to date at start-up, writing the locks only while the first-run
 * flag reads false.
 */
#include "app/first_run.h"

#include "app/globals.h"
#include "storage/settings_store.h"

void writeFirstRunDefaults(eng::SettingsStore& store) {
  for (int i = 0; i <= 9; ++i) {
    if (i % 2 == 1) {
      for (const char* family : keys::kDressupLockFamilies) store.setBool(keyFor(family, i), true);
      store.flush();
    }
    store.setBool(keys::kLevel1ToolLocked, true);
  }
  // Set after the loop, so a start-up cut short inside it runs all ten passes again.
  store.setBool(keys::kIsFirstRun, true);
  store.flush();
}

void writeLaunchSettings(eng::SettingsStore& store) {
  if (!store.getBool(keys::kIsFirstRun)) writeFirstRunDefaults(store);
  store.setBool(keys::kIsFirstRun, true);
  store.flush();
  store.setFloat(keys::kAdScaleRatio, 1.0f);
  store.flush();
}
