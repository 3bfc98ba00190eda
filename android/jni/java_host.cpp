/*
 * Forwards game requests to a Java object in two stages. At load, initJavaHost fills the shared
 * g_methods table; afterwards each JavaHost method hands its id from that table, with a small
 * callable that makes the JNI call, to request(). That helper finds the environment for the
 * current thread, runs the callable at once and deals with anything thrown. Until the table is
 * filled the ids are null, and a request then only logs a warning.
 */
#include "java_host.h"

#include <string>

#include "base/log.h"
#include "jni_support.h"

namespace bridge {
namespace {

constexpr const char* kHostInterface = "com/quillmere/game/GameHost";

struct HostMethods {
  jclass cls = nullptr;  // global reference: the ids stay valid while the class is held
  jmethodID showBanner = nullptr, showInterstitial = nullptr, showRewardedVideo = nullptr,
            showInterstitial2 = nullptr, shareImage = nullptr, addImageToGallery = nullptr,
            openUrl = nullptr, messageBox = nullptr;
};

// Shared by all JavaHost objects and assigned whole, after every lookup has succeeded, so a failed
// load leaves it entirely null.
HostMethods g_methods;

// One request: the calling thread's environment, the call, then whatever the method threw is
// cleared and logged. The call releases the local references it makes: on a thread the bridge
// attached there is no Java frame to release them.
template <class Call>
void request(jobject host, const char* name, jmethodID method, Call&& call) {
  JNIEnv* env = threadEnv();
  // `host` is null when JavaHost was built from null or its global reference could not be made.
  if (!env || !host || !method) {
    eng::warn("cannot reach the Java host for %s", name);
    return;
  }
  call(env, host, method);
  const std::string what = std::string("the Java host's ") + name;
  // Runs even if the callable never reached the Java method, so an out-of-memory error from
  // converting a string is cleared here as well.
  clearException(env, what.c_str());
}

}  // namespace

bool initJavaHost(JNIEnv* env) {
  // Done during JNI_OnLoad, where FindClass sees the app's classes; on a natively attached Android
  // thread it would search only the system loader.
  LocalRef local(env, env->FindClass(kHostInterface));
  if (!local.get()) return false;
  auto cls = static_cast<jclass>(local.get());
  struct Row {
    jmethodID* id;
    const char* name;
    const char* signature;
  };
  HostMethods m;
  // Each row ties a field to its Java name and signature: "(I)V" takes one int and returns
  // nothing. A new request needs a field and a row here.
  const Row rows[] = {
      {&m.showBanner, "showBanner", "(I)V"},
      {&m.showInterstitial, "showInterstitial", "()V"},
      {&m.showRewardedVideo, "showRewardedVideo", "()V"},
      {&m.showInterstitial2, "showInterstitial2", "()V"},
      {&m.shareImage, "shareImage", "(Ljava/lang/String;)V"},
      {&m.addImageToGallery, "addImageToGallery", "(Ljava/lang/String;)V"},
      {&m.openUrl, "openUrl", "(Ljava/lang/String;)V"},
      {&m.messageBox, "messageBox", "(Ljava/lang/String;Ljava/lang/String;)V"},
  };
  for (const Row& r : rows) {
    *r.id = env->GetMethodID(cls, r.name, r.signature);
    if (!*r.id) return false;  // NoSuchMethodError pending
  }
  // Made last, so the early returns above have no global reference to release.
  m.cls = static_cast<jclass>(env->NewGlobalRef(cls));
  if (!m.cls) return false;
  g_methods = m;
  return true;
}

JavaHost::JavaHost(JNIEnv* env, jobject host) {
  if (host) host_ = env->NewGlobalRef(host);
}

JavaHost::~JavaHost() {
  if (!host_) return;
  // The destructor may run on a different thread from the constructor, so it asks for the current
  // thread's environment instead of keeping the old one.
  if (JNIEnv* env = threadEnv()) env->DeleteGlobalRef(host_);
}

void JavaHost::showBanner(int position) {
  request(host_, "showBanner", g_methods.showBanner,
          [position](JNIEnv* env, jobject h, jmethodID m) {
            // CallVoidMethod is variadic and checks no types, so the argument has to match the
            // "(I)V" signature exactly.
            env->CallVoidMethod(h, m, static_cast<jint>(position));
          });
}

namespace {
void noArguments(JNIEnv* env, jobject h, jmethodID m) {
  env->CallVoidMethod(h, m);
}
}  // namespace

void JavaHost::showInterstitial() {
  request(host_, "showInterstitial", g_methods.showInterstitial, noArguments);
}

void JavaHost::showRewardedVideo() {
  request(host_, "showRewardedVideo", g_methods.showRewardedVideo, noArguments);
}

void JavaHost::showInterstitial2() {
  request(host_, "showInterstitial2", g_methods.showInterstitial2, noArguments);
}

namespace {
auto oneString(const std::string& a) {
  // Holds the string by reference, which works because request() runs the callable before
  // returning, while the caller's string is still alive. It must not be stored for later.
  return [&a](JNIEnv* env, jobject h, jmethodID m) {
    LocalRef ja(env, toJava(env, a));
    if (ja.get()) env->CallVoidMethod(h, m, ja.get());
  };
}
}  // namespace

void JavaHost::shareImage(const std::string& path) {
  request(host_, "shareImage", g_methods.shareImage, oneString(path));
}

void JavaHost::addImageToGallery(const std::string& path) {
  request(host_, "addImageToGallery", g_methods.addImageToGallery, oneString(path));
}

void JavaHost::openUrl(const std::string& url) {
  request(host_, "openUrl", g_methods.openUrl, oneString(url));
}

void JavaHost::messageBox(const std::string& text, const std::string& title) {
  request(host_, "messageBox", g_methods.messageBox, [&](JNIEnv* env, jobject h, jmethodID m) {
    LocalRef jt(env, toJava(env, text));
    // A failed conversion leaves an exception pending, and creating the second string in that
    // state is not allowed by JNI.
    if (!jt.get()) return;
    LocalRef jtitle(env, toJava(env, title));
    if (jtitle.get()) env->CallVoidMethod(h, m, jt.get(), jtitle.get());
  });
}

}  // namespace bridge
