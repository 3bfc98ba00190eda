// Native entry points the host calls. Each takes the host's environment and calling object (not
// read). They may arrive on any thread: each hands its work to the main thread, where it runs at
// the start of the next frame, so it never overlaps the screens.
#pragma once

struct HostEnv;
struct HostObject;

namespace native {

// Banner squeeze: the running scene's vertical scale goes to `ratio` in 0.5 s.
void scaleUpView(HostEnv* env, HostObject* thiz, float ratio);
// And back to 1.0.
void scaleDownView(HostEnv* env, HostObject* thiz);
// A video finished: a log line, nothing else.
void onOver(HostEnv* env, HostObject* thiz);

// The rewarded-video network.
namespace rewarded {
void giveReward(HostEnv* env, HostObject* thiz);
void rewardNotAvailable(HostEnv* env, HostObject* thiz);
}  // namespace rewarded

// The interstitial network.
namespace interstitial {
void giveReward(HostEnv* env, HostObject* thiz);
void FullscreenAdPreloaded(HostEnv* env, HostObject* thiz, bool flag);
}  // namespace interstitial

// The second interstitial network.
namespace second {
void FullscreenAdPreloaded(HostEnv* env, HostObject* thiz, bool flag);
}  // namespace second

void rewardedVideoWasViewedVungle(HostEnv* env, HostObject* thiz, bool flag);
void rewardedVideoWasViewedAdcolony(HostEnv* env, HostObject* thiz, bool flag);
void rewardVideowasViewedChartboost(HostEnv* env, HostObject* thiz, bool flag);

// Makes these the answers of a host backend beneath the game (host/answers.h); start-up runs it.
void installHostAnswers();

}  // namespace native
