// What the advertising callbacks do once they reach the main thread.
#pragma once

// A rewarded video was watched: clears the lock the pending request names (the leg-spa tool
// while the leg spa runs, the tapped dress-up item while a dress-up runs), flushes the store and
// resumes the music if it is switched on.
void unlockFromPendingRequest();
// No video could be played: resumes the music if it is on and tells the player.
void reportVideoNotAvailable();
// The interstitial network's reward: one more hint, only while a hint was requested.
void grantHintReward();
