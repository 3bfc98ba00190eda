// What every part of the bridge needs from JNI: the VM, an environment for the calling thread,
// strings both ways, and pending Java exceptions turned into log lines.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace bridge {

// Called once by JNI_OnLoad: keeps the VM and looks up the ids used below. False (with a Java
// exception pending) when a class or method is missing.
bool initSupport(JavaVM* vm, JNIEnv* env);
JavaVM* vm();

// The environment of the calling thread. A thread the VM does not know yet is attached (as a
// daemon, so it never holds up the VM's exit) and detached again when it ends. Null without a
// VM or when the attach fails.
JNIEnv* threadEnv();

// A new local Java string from UTF-8 (invalid bytes become U+FFFD). JNI's own NewStringUTF wants
// modified UTF-8 and rejects the four-byte form a path or message may hold, so the text goes
// through UTF-16. Null (with an exception pending) when the VM is out of memory.
jstring toJava(JNIEnv* env, std::string_view utf8);
// A Java string as UTF-8 (lone surrogates become U+FFFD); null reads as "".
std::string fromJava(JNIEnv* env, jstring s);

// The conversions themselves.
std::u16string utf16FromUtf8(std::string_view utf8);
std::string utf8FromUtf16(std::u16string_view utf16);

// If a Java exception is pending: clears it, writes a warning naming `what` and the exception's
// text, and returns true.
bool clearException(JNIEnv* env, const char* what);

// Throws a new Java exception of `className` with `message` (no-op if one is pending).
void throwJava(JNIEnv* env, const char* className, const std::string& message);

// Deletes a local reference when it goes out of scope.
class LocalRef {
 public:
  LocalRef(JNIEnv* env, jobject ref) : env_(env), ref_(ref) {}
  ~LocalRef() {
    if (ref_) env_->DeleteLocalRef(ref_);
  }
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;
  jobject get() const { return ref_; }

 private:
  JNIEnv* env_;
  jobject ref_;
};

}  // namespace bridge
