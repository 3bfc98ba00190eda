// The host requests carried to the activity's Java host object (com.quillmere.game.GameHost).
#pragma once

#include <jni.h>

#include "host/host.h"

namespace bridge {

// Called once by JNI_OnLoad: looks up the GameHost interface and its method ids. False (with a
// Java exception pending) when the interface or one of its methods is missing.
bool initJavaHost(JNIEnv* env);

// Each request calls the matching method of the Java object, on whatever thread makes the
// request (attached to the VM if it is not yet). A method that throws is logged, the exception
// cleared, and the game goes on.
class JavaHost final : public Host {
 public:
  // Keeps a global reference to `host` until destroyed.
  JavaHost(JNIEnv* env, jobject host);
  ~JavaHost() override;
  JavaHost(const JavaHost&) = delete;
  JavaHost& operator=(const JavaHost&) = delete;

  void showBanner(int position) override;
  void showInterstitial() override;
  void showRewardedVideo() override;
  void showInterstitial2() override;
  void shareImage(const std::string& path) override;
  void addImageToGallery(const std::string& path) override;
  void openUrl(const std::string& url) override;
  void messageBox(const std::string& text, const std::string& title) override;

 private:
  jobject host_ = nullptr;  // global reference
};

}  // namespace bridge
