/*
 * Applies the outcome of an advertisement: clears a lock or adds a hint in the settings store, and
 * resumes the music. The item to unlock comes from globals.
 */
#include "hints/rewards.h"

#include <iterator>

#include "audio/audio.h"
#include "host/host.h"
#include "state/globals.h"
#include "storage/settings_store.h"

void unlockFromPendingRequest() {
  auto& store = eng::settings();
  if (whichLevel == 1) {
    store.setBool(keyFor(keys::kToolLocked, whichLevel), false);
  } else if (whichLevel == 4) {
    constexpr int kPanels = static_cast<int>(std::size(keys::kDressupLockFamilies));
    // The index comes from a global, so it is checked before it picks a key family.
    if (adreq_PanelID >= 0 && adreq_PanelID < kPanels)
      store.setBool(keyFor(keys::kDressupLockFamilies[adreq_PanelID], adreq_ItemID), false);
  }
  store.flush();
  if (sound != 0) eng::Audio::shared().resume();
}

void reportVideoNotAvailable() {
  if (sound != 0) eng::Audio::shared().resume();
  host().messageBox("Could Not Load Video, Try again after sometime !", "Message");
}

void grantHintReward() {
  auto& store = eng::settings();
  if (!store.getBool(keys::kIsRequestedHint)) return;
  int total = store.getInt(keys::kTotalHint);
  // Clearing the request makes a repeated reward return early.
  store.setBool(keys::kIsRequestedHint, false);
  store.setInt(keys::kTotalHint, total + 1);
  store.flush();
}
