/*
 * Supplies the JNI groundwork: an environment for whichever thread asks, text conversion in both
 * directions, and the handling of exceptions. initSupport has to succeed first, since threadEnv
 * returns null until the VM is stored. toJava and fromJava do the JNI copying and leave the
 * decoding to the two UTF converters, which replace malformed input instead of failing.
 * clearException and throwJava use those same conversions for their messages.
 */
#include "jni_support.h"

#include <atomic>

#include "base/log.h"

namespace bridge {
namespace {

// Atomic because the loading thread writes it while threads of any origin may read it.
std::atomic<JavaVM*> g_vm{nullptr};
// Needs no global class reference beside it: Throwable belongs to the boot classes, which are not
// unloaded.
jmethodID g_throwableToString = nullptr;

// Android's jni.h takes JNIEnv** where OpenJDK's takes void**.
#if defined(__ANDROID__)
using EnvOut = JNIEnv**;
#else
using EnvOut = void**;
#endif

// Detaches a thread the bridge attached, when the thread ends.
struct Attachment {
  bool attached = false;
  ~Attachment() {
    // Android aborts the process if an attached thread exits without detaching.
    if (JavaVM* v = g_vm.load(); attached && v) v->DetachCurrentThread();
  }
};

constexpr char16_t kReplacement = 0xFFFD;

}  // namespace

bool initSupport(JavaVM* v, JNIEnv* env) {
  LocalRef cls(env, env->FindClass("java/lang/Throwable"));
  if (!cls.get()) return false;
  g_throwableToString =
      env->GetMethodID(static_cast<jclass>(cls.get()), "toString", "()Ljava/lang/String;");
  if (!g_throwableToString) return false;
  // Stored last, so after a failed lookup threadEnv() keeps returning null.
  g_vm.store(v);
  return true;
}

JavaVM* vm() {
  return g_vm.load();
}

JNIEnv* threadEnv() {
  JavaVM* v = g_vm.load();
  if (!v) return nullptr;
  JNIEnv* env = nullptr;
  jint rc = v->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  // A Java thread, or one attached earlier, leaves here. It never reaches the Attachment below, so
  // a thread that Java owns is not detached by the bridge.
  if (rc == JNI_OK) return env;
  if (rc != JNI_EDETACHED) return nullptr;
  JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("quillmere-native"), nullptr};
  if (v->AttachCurrentThreadAsDaemon(reinterpret_cast<EnvOut>(&env), &args) != JNI_OK) {
    eng::warn("cannot attach a native thread to the Java VM");
    return nullptr;
  }
  // Constructed when a thread first gets here; its destructor runs as that thread ends.
  thread_local Attachment attachment;
  attachment.attached = true;
  return env;
}

std::u16string utf16FromUtf8(std::string_view s) {
  std::u16string out;
  // Enough for any input: one to three bytes give one unit, four bytes give two, and a bad
  // sequence gives one.
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    int extra = 0;
    // `min` is the smallest code point that needs this length. It rejects overlong forms: C0 80
    // decodes to 0, below 0x80.
    char32_t cp = 0, min = 0;
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1, cp = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, cp = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, cp = b & 0x07, min = 0x10000;
    } else {
      // A continuation byte without a lead, or a byte from F8 up, which starts no valid sequence.
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // j counts the bytes read, lead included. E2 82 AC starts with cp = 2, becomes 0x82, then
    // 0x20AC, and ends with j = 3.
    std::size_t j = 1;
    for (; j <= static_cast<std::size_t>(extra) && i + j < s.size(); ++j) {
      const unsigned char c = static_cast<unsigned char>(s[i + j]);
      // The offending byte is not consumed: E2 82 41 stops at j = 2, gives one replacement, and
      // the 41 is then read as "A".
      if ((c & 0xC0) != 0x80) break;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (j <= static_cast<std::size_t>(extra) || cp < min || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
      // A broken sequence: one replacement for what was read, then go on after it.
      out.push_back(kReplacement);
      i += j;
      continue;
    }
    if (cp >= 0x10000) {
      // Splits into a surrogate pair: U+1F600 leaves 0xF600, whose top ten bits give D83D and low
      // ten bits DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += j;
  }
  return out;
}

std::string utf8FromUtf16(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    char32_t cp = s[i];
    // The length test comes before s[i + 1], so a high surrogate at the very end falls to the next
    // branch and is replaced.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
        s[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      // The low half is already part of cp; without this step it would be read again as a lone
      // surrogate.
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      // The lead byte marks the length and each later byte carries six bits: U+00E9 gives C3 A9.
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

jstring toJava(JNIEnv* env, std::string_view utf8) {
  std::u16string u = utf16FromUtf8(utf8);
  // The length is passed explicitly, so a zero character inside the text does not cut it short.
  return env->NewString(reinterpret_cast<const jchar*>(u.data()), static_cast<jsize>(u.size()));
}

std::string fromJava(JNIEnv* env, jstring s) {
  if (!s) return {};
  const jsize n = env->GetStringLength(s);
  std::u16string u(static_cast<std::size_t>(n), u'\0');
  // Copies into our own buffer, so there is nothing to release afterwards. The length counts
  // UTF-16 units, not characters.
  env->GetStringRegion(s, 0, n, reinterpret_cast<jchar*>(u.data()));
  return utf8FromUtf16(u);
}

bool clearException(JNIEnv* env, const char* what) {
  if (!env->ExceptionCheck()) return false;
  // Fetched before the clear, which would lose it; the clear then comes before toString(), because
  // Java methods must not be called with an exception pending.
  LocalRef thrown(env, env->ExceptionOccurred());
  env->ExceptionClear();
  std::string text = "an exception";
  // Throwable.toString(): the class name and the message.
  if (g_throwableToString && thrown.get()) {
    LocalRef s(env, env->CallObjectMethod(thrown.get(), g_throwableToString));
    if (!env->ExceptionCheck() && s.get()) text = fromJava(env, static_cast<jstring>(s.get()));
  }
  env->ExceptionClear();  // whatever describing it may have thrown in turn
  eng::warn("%s threw %s; the game goes on", what, text.c_str());
  return true;
}

void throwJava(JNIEnv* env, const char* className, const std::string& message) {
  // Keeps the earlier exception, which is closer to the cause.
  if (env->ExceptionCheck()) return;
  LocalRef cls(env, env->FindClass(className));
  // A failed step here and below leaves its own exception pending, so Java still gets an error,
  // just a different one.
  if (!cls.get()) return;
  // Built from a Java string rather than ThrowNew, whose message must be modified UTF-8.
  jmethodID init =
      env->GetMethodID(static_cast<jclass>(cls.get()), "<init>", "(Ljava/lang/String;)V");
  if (!init) return;
  LocalRef text(env, toJava(env, message));
  if (!text.get()) return;
  LocalRef error(env, env->NewObject(static_cast<jclass>(cls.get()), init, text.get()));
  // Throw only marks the exception as pending; it is raised in Java once the native method
  // returns.
  if (error.get()) env->Throw(static_cast<jthrowable>(error.get()));
}

}  // namespace bridge
