// The native methods the Java side declares, under their JNI names, and the library's load hook.
// Each callback hands its work to the game's main thread (app/entry_points.h), so any Java
// thread may call it.
#include <jni.h>

#include "app/entry_points.h"
#include "java_host.h"
#include "jni_support.h"

namespace {

HostEnv* hostEnv(JNIEnv* env) {
  return reinterpret_cast<HostEnv*>(env);
}
HostObject* hostObject(jobject thiz) {
  return reinterpret_cast<HostObject*>(thiz);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
  // A missing class or method leaves its Java error pending, so the load fails naming it.
  if (!bridge::initSupport(vm, env) || !bridge::initJavaHost(env)) return JNI_ERR;
  return JNI_VERSION_1_6;
}

// com.quillmere.game.HostCallbacks: the banner squeeze, the video end, the video-viewed notices.
JNIEXPORT void JNICALL Java_com_quillmere_game_HostCallbacks_scaleUpView(JNIEnv* env, jobject thiz,
                                                                         jfloat ratio) {
  native::scaleUpView(hostEnv(env), hostObject(thiz), ratio);
}

JNIEXPORT void JNICALL Java_com_quillmere_game_HostCallbacks_scaleDownView(JNIEnv* env,
                                                                           jobject thiz) {
  native::scaleDownView(hostEnv(env), hostObject(thiz));
}

JNIEXPORT void JNICALL Java_com_quillmere_game_HostCallbacks_onOver(JNIEnv* env, jobject thiz) {
  native::onOver(hostEnv(env), hostObject(thiz));
}

JNIEXPORT void JNICALL Java_com_quillmere_game_HostCallbacks_rewardedVideoWasViewedVungle(
    JNIEnv* env, jobject thiz, jboolean flag) {
  native::rewardedVideoWasViewedVungle(hostEnv(env), hostObject(thiz), flag != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_quillmere_game_HostCallbacks_rewardedVideoWasViewedAdcolony(
    JNIEnv* env, jobject thiz, jboolean flag) {
  native::rewardedVideoWasViewedAdcolony(hostEnv(env), hostObject(thiz), flag != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_quillmere_game_HostCallbacks_rewardVideowasViewedChartboost(
    JNIEnv* env, jobject thiz, jboolean flag) {
  native::rewardVideowasViewedChartboost(hostEnv(env), hostObject(thiz), flag != JNI_FALSE);
}

// com.quillmere.game.ads.RewardedVideoNetwork
JNIEXPORT void JNICALL Java_com_quillmere_game_ads_RewardedVideoNetwork_giveReward(JNIEnv* env,
                                                                                   jobject thiz) {
  native::rewarded::giveReward(hostEnv(env), hostObject(thiz));
}

JNIEXPORT void JNICALL
Java_com_quillmere_game_ads_RewardedVideoNetwork_rewardNotAvailable(JNIEnv* env, jobject thiz) {
  native::rewarded::rewardNotAvailable(hostEnv(env), hostObject(thiz));
}

// com.quillmere.game.ads.InterstitialNetwork
JNIEXPORT void JNICALL Java_com_quillmere_game_ads_InterstitialNetwork_giveReward(JNIEnv* env,
                                                                                  jobject thiz) {
  native::interstitial::giveReward(hostEnv(env), hostObject(thiz));
}

JNIEXPORT void JNICALL Java_com_quillmere_game_ads_InterstitialNetwork_FullscreenAdPreloaded(
    JNIEnv* env, jobject thiz, jboolean flag) {
  native::interstitial::FullscreenAdPreloaded(hostEnv(env), hostObject(thiz), flag != JNI_FALSE);
}

// com.quillmere.game.ads.SecondInterstitialNetwork
JNIEXPORT void JNICALL Java_com_quillmere_game_ads_SecondInterstitialNetwork_FullscreenAdPreloaded(
    JNIEnv* env, jobject thiz, jboolean flag) {
  native::second::FullscreenAdPreloaded(hostEnv(env), hostObject(thiz), flag != JNI_FALSE);
}

}  // extern "C"
