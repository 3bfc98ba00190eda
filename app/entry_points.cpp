/*
 * Carries calls from the host over to the main task queue. An entry point with work to do posts a
 * small closure and returns, so banner, reward and interstitial changes happen later, when the
 * queue runs them. The host's answer callbacks go through the same functions.
 */
#include "app/entry_points.h"

#include "app/lifecycle.h"
#include "base/log.h"
#include "base/task_queue.h"
#include "hints/rewards.h"
#include "host/answers.h"
#include "host/host.h"

namespace native {
namespace {
// The closure may outlive the caller's frame, so capture by value, as scaleUpView does with ratio.
template <class F>
void onMainThread(F&& work) {
  eng::TaskQueue::main().post(std::forward<F>(work));
}
}  // namespace

void scaleUpView(HostEnv*, HostObject*, float ratio) {
  onMainThread([ratio] { applyBannerSqueeze(ratio); });
}

void scaleDownView(HostEnv*, HostObject*) {
  onMainThread([] { releaseBannerSqueeze(); });
}

void onOver(HostEnv*, HostObject*) {
  onMainThread([] { eng::log("Hello World!\n"); });
}

namespace rewarded {
void giveReward(HostEnv*, HostObject*) {
  onMainThread([] { unlockFromPendingRequest(); });
}
void rewardNotAvailable(HostEnv*, HostObject*) {
  onMainThread([] { reportVideoNotAvailable(); });
}
}  // namespace rewarded

namespace interstitial {
// Grants the hint reward, whereas rewarded::giveReward unlocks from the pending request; only the
// namespace tells them apart.
void giveReward(HostEnv*, HostObject*) {
  onMainThread([] { grantHintReward(); });
}
void FullscreenAdPreloaded(HostEnv*, HostObject*, bool) {}
}  // namespace interstitial

namespace second {
void FullscreenAdPreloaded(HostEnv*, HostObject*, bool) {
  onMainThread([] { host().showInterstitial2(); });
}
}  // namespace second

void rewardedVideoWasViewedVungle(HostEnv*, HostObject*, bool) {
  onMainThread([] { eng::log("VideoAdFinished1"); });
}
void rewardedVideoWasViewedAdcolony(HostEnv*, HostObject*, bool) {}
void rewardVideowasViewedChartboost(HostEnv*, HostObject*, bool) {}

// Passing null is fine here because these four entry points never read their environment or
// object.
void installHostAnswers() {
  HostAnswers& a = hostAnswers();
  a.videoOver = [] { onOver(nullptr, nullptr); };
  a.rewardGiven = [] { rewarded::giveReward(nullptr, nullptr); };
  a.rewardNotAvailable = [] { rewarded::rewardNotAvailable(nullptr, nullptr); };
  a.bannerShown = [](float ratio) { scaleUpView(nullptr, nullptr, ratio); };
}

}  // namespace native
