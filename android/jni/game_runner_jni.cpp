// com.quillmere.game.GameRunner: the game headless, driven from Java. The thread that starts the
// game is its main thread; every runner call is checked against it.
#include <jni.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "audio/audio.h"
#include "base/log.h"
#include "base/random.h"
#include "base/task_queue.h"
#include "input/touch.h"
#include "java_host.h"
#include "jni_support.h"
#include "platform/headless/headless_platform.h"
#include "resources/file_locations.h"
#include "scene/director.h"
#include "scene/dump.h"
#include "scene/layer.h"
#include "state/exit.h"
#include "state/game_facts.h"
#include "state/globals.h"
#include "storage/settings_store.h"

namespace fs = std::filesystem;

namespace {

// The log lines since the last takeLog(); callbacks on other threads may log too.
class LogLines {
 public:
  // Callers may be on any thread, so the copy, the trim and the push all happen under the lock.
  // Only one trailing newline goes: "a\n" is stored as "a", "a\n\n" as "a\n", and an empty line
  // stays as an empty entry.
  void add(std::string_view line) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string l(line);
    if (!l.empty() && l.back() == '\n') l.pop_back();
    lines_.push_back(std::move(l));
  }
  std::vector<std::string> take() {
    std::lock_guard<std::mutex> lock(mutex_);
    // The exchange hands the whole vector over and leaves an empty one behind while the lock is
    // held, so a line added meanwhile lands either in this batch or in the next, and is delivered
    // once.
    return std::exchange(lines_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

// Members are destroyed in reverse order: log, app, platform, then host. The engine's log sink and
// the global host hold raw pointers into this struct, so both must be cleared before it goes;
// stopGame() does that.
struct Game {
  std::thread::id mainThread;
  std::unique_ptr<bridge::JavaHost> host;
  std::unique_ptr<eng::HeadlessPlatform> platform;
  QuillmereApp app;
  LogLines log;
};

// Null means no game. start() fills it only after its arguments are checked and the engine is set
// up, and stopGame() empties it last.
std::unique_ptr<Game> g_game;

// The most one step or advance runs: an hour of frames, as a script's longest wait. More is a
// slip (2^31 frames would run for days), and a longer run makes several calls.
constexpr double kMaxSeconds = 3600;
constexpr jint kMaxFrames = 3600 * 60;

// The running game, or null after throwing IllegalStateException for `method`.
Game* running(JNIEnv* env, const char* method) {
  // This test must come first, as the thread test below reads the game. On null an exception is
  // already pending, so a caller should return at once, without further JNI calls; the value it
  // returns is not seen by Java.
  if (!g_game) {
    bridge::throwJava(env, "java/lang/IllegalStateException",
                      std::string("GameRunner.") + method + ": no game is running");
    return nullptr;
  }
  if (std::this_thread::get_id() != g_game->mainThread) {
    bridge::throwJava(env, "java/lang/IllegalStateException",
                      std::string("GameRunner.") + method +
                          " must be called on the thread that started the game");
    return nullptr;
  }
  return g_game.get();
}

// The order matters: the queue, the flush and the director's reset need the host, settings and log
// still in place, so these are taken away only afterwards, and the Game that owns the host and the
// log goes last.
void stopGame() {
  // Callbacks already handed over still run, while the game is there to take them.
  eng::TaskQueue::main().runPending();
  // Flushed after the callbacks have run, so that what they stored is written too, and before the
  // store is replaced by null.
  eng::settings().flush();
  eng::Director::instance().reset();
  // A second pass for whatever was queued since the first, by the reset itself or by another
  // thread.
  eng::TaskQueue::main().runPending();
  setHost(nullptr);
  eng::setSettings(nullptr);
  eng::setTraceEnabled(false);
  eng::setLogSink({});
  g_game.reset();
}

eng::Vec2 point(jfloat x, jfloat y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

extern "C" {

// The arguments are checked before any engine state is touched, so a refused start leaves no game
// behind and the engine as it was.
JNIEXPORT void JNICALL Java_com_quillmere_game_GameRunner_start(JNIEnv* env, jclass,
                                                                jstring assetsDir, jstring dataDir,
                                                                jobject host, jboolean trace) {
  if (g_game) {
    bridge::throwJava(env, "java/lang/IllegalStateException",
                      "GameRunner.start: a game is running already; stop it first");
    return;
  }
  if (!host) {
    bridge::throwJava(env, "java/lang/IllegalArgumentException", "GameRunner.start: no host");
    return;
  }
  const fs::path assets = bridge::fromJava(env, assetsDir);
  const fs::path data = bridge::fromJava(env, dataDir);
  std::error_code ec;
  // A null Java string reads as "", which makes an empty path, so a null directory is refused here
  // too. The error_code form reports a failed lookup as false instead of throwing a C++ exception.
  if (assets.empty() || !fs::is_directory(assets, ec)) {
    bridge::throwJava(env, "java/lang/IllegalArgumentException",
                      "GameRunner.start: no assets directory at \"" + assets.string() + "\"");
    return;
  }
  // create_directories returns false for a directory that already exists as well as for a failure;
  // is_directory tells the two apart. ec still holds the creation's error for the message.
  if (data.empty() || (!fs::create_directories(data, ec) && !fs::is_directory(data))) {
    bridge::throwJava(env, "java/lang/IllegalArgumentException",
                      "GameRunner.start: cannot make the data directory \"" + data.string() + "\"" +
                          (ec ? ": " + ec.message() : ""));
    return;
  }

  auto game = std::make_unique<Game>();
  game->mainThread = std::this_thread::get_id();
  // Stays valid after the move into g_game below: moving a unique_ptr passes on ownership and
  // leaves the object where it is.
  Game* g = game.get();
  // Installed before the rest of the setup, so that lines logged during the start, such as the one
  // about dropped callbacks, can be read with takeLog().
  eng::setLogSink([g](std::string_view line) { g->log.add(line); });
  eng::setTraceEnabled(trace != JNI_FALSE);
  // The clock captures nothing of this game, so unlike the sink it can outlive it.
  eng::setTraceClock([] { return eng::Director::instance().gameTime(); });

  resetGlobals();
  eng::Director::instance().reset();
  // Callbacks handed over before this start, or after the last stop, belong to no game.
  if (std::size_t dropped = eng::TaskQueue::main().dropPending())
    eng::log("GameRunner.start: %zu host callback%s from before the start dropped", dropped,
             dropped == 1 ? "" : "s");
  // A fixed seed makes this generator give the same sequence in each game, so a script can be
  // repeated.
  eng::Random::global().seed(1);
  eng::setAssetsDir(assets.string());
  eng::setWritableDir(data.string());
  tellEngineGameFacts();
  eng::setSettings(std::make_unique<eng::SettingsStore>(data));
  eng::Audio::shared().setBackend(nullptr);  // recording: no audio device
  game->host = std::make_unique<bridge::JavaHost>(env, host);
  setHost(game->host.get());
  game->platform = std::make_unique<eng::HeadlessPlatform>(kDesignSize);
  // Published before the launch, so a Java host called during it can already call back into
  // GameRunner on this thread.
  g_game = std::move(game);
  g_game->app.applicationDidFinishLaunching();
}

JNIEXPORT void JNICALL Java_com_quillmere_game_GameRunner_stop(JNIEnv* env, jclass) {
  // Stopping with no game is a no-op, where the other runner calls throw; a clean-up may therefore
  // call it twice. From a wrong thread it throws and the game goes on.
  if (!g_game) return;
  if (running(env, "stop")) stopGame();
}

JNIEXPORT void JNICALL Java_com_quillmere_game_GameRunner_step(JNIEnv* env, jclass, jint frames) {
  Game* g = running(env, "step");
  if (!g) return;
  if (frames < 0 || frames > kMaxFrames) {
    bridge::throwJava(env, "java/lang/IllegalArgumentException",
                      "GameRunner.step: frames must be 0 to " + std::to_string(kMaxFrames) +
                          " (an hour), not " + std::to_string(frames));
    return;
  }
  g->platform->step(frames);
}

JNIEXPORT void JNICALL Java_com_quillmere_game_GameRunner_advance(JNIEnv* env, jclass,
                                                                  jdouble seconds) {
  Game* g = running(env, "advance");
  if (!g) return;
  // Written as a negated range because every comparison with NaN is false: testing for below 0 or
  // above 3600 would let NaN through.
  if (!(seconds >= 0 && seconds <= kMaxSeconds)) {  // NaN fails too
    bridge::throwJava(env, "java/lang/IllegalArgumentException",
                      "GameRunner.advance: seconds must be 0 to " +
                          std::to_string(static_cast<int>(kMaxSeconds)) + ", not " +
                          std::to_string(seconds));
    return;
  }
  g->platform->advance(seconds);
}

JNIEXPORT jdouble JNICALL Java_com_quillmere_game_GameRunner_time(JNIEnv* env, jclass) {
  return running(env, "time") ? eng::Director::instance().gameTime() : 0.0;
}

JNIEXPORT void JNICALL Java_com_quillmere_game_GameRunner_touchBegan(JNIEnv* env, jclass, jint id,
                                                                     jfloat x, jfloat y) {
  if (Game* g = running(env, "touchBegan")) g->platform->touchBeganAt(id, point(x, y));
}

JNIEXPORT void JNICALL Java_com_quillmere_game_GameRunner_touchMoved(JNIEnv* env, jclass, jint id,
                                                                     jfloat x, jfloat y) {
  if (Game* g = running(env, "touchMoved")) g->platform->touchMovedAt(id, point(x, y));
}

JNIEXPORT void JNICALL Java_com_quillmere_game_GameRunner_touchEnded(JNIEnv* env, jclass, jint id,
                                                                     jfloat x, jfloat y) {
  if (Game* g = running(env, "touchEnded")) g->platform->touchEndedAt(id, point(x, y));
}

JNIEXPORT void JNICALL Java_com_quillmere_game_GameRunner_touchCancelled(JNIEnv* env, jclass,
                                                                         jint id, jfloat x,
                                                                         jfloat y) {
  if (Game* g = running(env, "touchCancelled")) g->platform->touchCancelledAt(id, point(x, y));
}

JNIEXPORT void JNICALL Java_com_quillmere_game_GameRunner_tap(JNIEnv* env, jclass, jfloat x,
                                                              jfloat y) {
  if (Game* g = running(env, "tap")) g->platform->tap(point(x, y));
}

JNIEXPORT void JNICALL Java_com_quillmere_game_GameRunner_backKey(JNIEnv* env, jclass) {
  if (Game* g = running(env, "backKey")) g->platform->key(eng::KeyCode::Back);
}

JNIEXPORT void JNICALL Java_com_quillmere_game_GameRunner_background(JNIEnv* env, jclass) {
  if (Game* g = running(env, "background")) g->app.applicationDidEnterBackground();
}

JNIEXPORT void JNICALL Java_com_quillmere_game_GameRunner_foreground(JNIEnv* env, jclass) {
  if (Game* g = running(env, "foreground")) g->app.applicationWillEnterForeground();
}

JNIEXPORT jboolean JNICALL Java_com_quillmere_game_GameRunner_ended(JNIEnv* env, jclass) {
  // The && binds tighter than the ?:, so the director is asked only when a game is running on this
  // thread.
  return running(env, "ended") && eng::Director::instance().isEnded() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL Java_com_quillmere_game_GameRunner_exitStatus(JNIEnv* env, jclass) {
  return running(env, "exitStatus") ? exitStatus() : 0;
}

JNIEXPORT jboolean JNICALL Java_com_quillmere_game_GameRunner_storedBool(JNIEnv* env, jclass,
                                                                         jstring key) {
  if (!running(env, "storedBool")) return JNI_FALSE;
  return eng::settings().getBool(bridge::fromJava(env, key)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jstring JNICALL Java_com_quillmere_game_GameRunner_dump(JNIEnv* env, jclass) {
  if (!running(env, "dump")) return nullptr;
  std::string text;
  // With no scene running the result is an empty string; null comes only with an exception
  // pending.
  if (eng::Scene* scene = eng::Director::instance().getRunningScene())
    eng::dumpTree(scene, [&text](const std::string& line) {
      text += line;
      text += '\n';
    });
  return bridge::toJava(env, text);
}

JNIEXPORT jobjectArray JNICALL Java_com_quillmere_game_GameRunner_takeLog(JNIEnv* env, jclass) {
  Game* g = running(env, "takeLog");
  if (!g) return nullptr;
  std::vector<std::string> lines = g->log.take();
  bridge::LocalRef stringClass(env, env->FindClass("java/lang/String"));
  if (!stringClass.get()) return nullptr;
  jobjectArray out = env->NewObjectArray(static_cast<jsize>(lines.size()),
                                         static_cast<jclass>(stringClass.get()), nullptr);
  if (!out) return nullptr;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Each string's local reference is released at the end of its turn, since the array keeps the
    // string alive. Otherwise a long log would pile up one reference per line until the method
    // returns.
    bridge::LocalRef s(env, bridge::toJava(env, lines[i]));
    // The failed conversion has left its exception pending, which Java receives in place of the
    // array.
    if (!s.get()) return nullptr;
    env->SetObjectArrayElement(out, static_cast<jsize>(i), s.get());
  }
  return out;
}

}  // extern "C"
