#include "storage/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>

#include "base/log.h"

namespace fs = std::filesystem;
using eng::SettingsStore;

namespace {

struct TempDir {
  fs::path path;
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "qm-store-XXXXXX").string();
    path = ::mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

void writeFile(const fs::path& p, std::string_view bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> warnings(const eng::LogCapture& log) {
  std::vector<std::string> out;
  for (auto& l : log.lines())
    if (l.rfind("warning: ", 0) == 0) out.push_back(l);
  return out;
}

}  // namespace

TEST(SettingsStore, AbsentKeysReadAsDefaultsAndTypesConvert) {
  TempDir dir;
  SettingsStore store(dir.path);
  EXPECT_FALSE(store.getBool("isHair1Locked"));
  EXPECT_EQ(store.getInt("totalHint"), 0);
  EXPECT_EQ(store.getFloat("adScaleRatio"), 0.0f);
  EXPECT_FALSE(store.contains("totalHint"));

  store.setInt("n", 7);
  store.setFloat("f", -2.75f);
  store.setBool("b", true);
  store.setFloat("huge", 1e20f);
  EXPECT_TRUE(store.getBool("n"));
  EXPECT_EQ(store.getFloat("n"), 7.0f);
  EXPECT_EQ(store.getInt("f"), -2);
  EXPECT_EQ(store.getInt("b"), 1);
  EXPECT_EQ(store.getInt("huge"), std::numeric_limits<int>::max());
  // Overwriting with another type replaces the value.
  store.setBool("n", false);
  EXPECT_EQ(store.getInt("n"), 0);
}

TEST(SettingsStore, FlushedValuesSurviveReopenExactlyAndUnflushedOnesDoNot) {
  TempDir dir;
  const std::vector<std::string> oddKeys = {
      "isHair3Locked", "two words",   "100% sure", "",
      "tab\there",     "line\nbreak", "%41",       "caf\xc3\xa9"};
  const float floats[] = {0.3f, 1e-30f, -0.0f, std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min()};
  {
    SettingsStore store(dir.path / "nested" / "dir");  // created at the first flush
    for (std::size_t i = 0; i < oddKeys.size(); ++i) store.setInt(oddKeys[i], int(i) * 11 - 3);
    store.setInt("min", std::numeric_limits<int>::min());
    store.setInt("max", std::numeric_limits<int>::max());
    for (int i = 0; i < 5; ++i) store.setFloat("f" + std::to_string(i), floats[i]);
    store.setBool("yes", true);
    store.setBool("no", false);
    ASSERT_TRUE(store.flush());
    store.setBool("lost", true);  // never flushed
  }
  SettingsStore store(dir.path / "nested" / "dir");
  for (std::size_t i = 0; i < oddKeys.size(); ++i)
    EXPECT_EQ(store.getInt(oddKeys[i]), int(i) * 11 - 3) << oddKeys[i];
  EXPECT_EQ(store.getInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.getInt("max"), std::numeric_limits<int>::max());
  for (int i = 0; i < 5; ++i) {
    float f = store.getFloat("f" + std::to_string(i));
    EXPECT_EQ(std::memcmp(&f, &floats[i], sizeof f), 0) << i;  // bit for bit, -0 included
  }
  EXPECT_TRUE(store.getBool("yes"));
  EXPECT_TRUE(store.contains("no"));
  EXPECT_FALSE(store.contains("lost"));
  EXPECT_EQ(store.size(), oddKeys.size() + 9);
}

TEST(SettingsStore, TracesEverySetAndFlush) {
  eng::LogCapture log;
  eng::setTraceEnabled(true);
  SettingsStore store;  // in memory
  store.setBool("isfirstrun", true);
  store.setInt("totalHint", -4);
  store.setFloat("adScaleRatio", 0.3f);
  store.flush();
  eng::setTraceEnabled(false);
  store.setBool("quiet", true);
  const std::vector<std::string> expected = {
      "~ 0.000 store set isfirstrun true", "~ 0.000 store set totalHint -4",
      "~ 0.000 store set adScaleRatio 0.3", "~ 0.000 store flush"};
  EXPECT_EQ(log.lines(), expected);
}

TEST(SettingsStore, DamagedFileIsMovedAsideWithOneWarningAndStoreStartsEmpty) {
  std::string good;
  {
    eng::SettingMap m = {{"isfirstrun", true}, {"totalHint", 3}, {"adScaleRatio", 1.0f}};
    good = eng::formatSettings(m);
  }
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"garbage", "hello there\nthis is not it\n", "not a settings file"},
      {"truncated", good.substr(0, good.size() - 4), "cut short"},
      {"missing end", good.substr(0, good.rfind("end")), "no end line"},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "binary"},
      {"empty", "", "empty"},
      {"bad value", "quillmere-settings 1\nint totalHint 3x\nend 1\n", "line 2: bad int value"},
      {"wrong count", "quillmere-settings 1\nbool a true\nend 2\n", "line 3"},
      {"twice", "quillmere-settings 1\nbool a true\nint a 1\nend 2\n", "appears twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    fs::path file = dir.path / SettingsStore::kFileName;
    writeFile(dir.path / "settings.damaged-1", "an earlier casualty");
    writeFile(file, c.bytes);
    eng::LogCapture log;
    SettingsStore store(dir.path);
    auto w = warnings(log);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NE(w[0].find(file.string()), std::string::npos) << w[0];
    EXPECT_NE(w[0].find(c.reason), std::string::npos) << w[0];
    EXPECT_EQ(store.size(), 0u);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(readFile(dir.path / "settings.damaged-2"), c.bytes);  // kept, next free number
    // The store works on: the next flush writes a good file.
    store.setInt("totalHint", 1);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(SettingsStore(dir.path).getInt("totalHint"), 1);
  }
}

TEST(SettingsFormat, EveryProperPrefixOfAFileIsRejected) {
  eng::SettingMap m = {{"a b", true}, {"level1_tool_Locked", false}, {"n", 12345}, {"f", 0.25f}};
  std::string text = eng::formatSettings(m);
  eng::SettingMap out;
  std::string error;
  ASSERT_TRUE(eng::parseSettings(text, out, error)) << error;
  EXPECT_EQ(out, m);
  for (std::size_t n = 0; n < text.size(); ++n)
    EXPECT_FALSE(eng::parseSettings(text.substr(0, n), out, error)) << n;
}

TEST(SettingsStore, UnwritableDirectoryWarnsAndKeepsValues) {
  TempDir dir;
  writeFile(dir.path / "blocker", "a file where the directory should be");
  eng::LogCapture log;
  SettingsStore store(dir.path / "blocker");
  store.setBool("x", true);
  EXPECT_FALSE(store.flush());
  auto w = warnings(log);
  ASSERT_EQ(w.size(), 1u);
  EXPECT_NE(w[0].find((dir.path / "blocker" / "settings.txt").string()), std::string::npos);
  EXPECT_TRUE(store.getBool("x"));
}

TEST(SettingsStore, DefaultDirectoryFollowsXdgRules) {
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto restore = [](const char* name, const std::optional<std::string>& v) {
    if (v)
      setenv(name, v->c_str(), 1);
    else
      unsetenv(name);
  };
  auto xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
  setenv("HOME", "/home/kid", 1);
  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  EXPECT_EQ(SettingsStore::defaultDirectory(), fs::path("/data/xdg/quillmere"));
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(SettingsStore::defaultDirectory(), fs::path("/home/kid/.local/share/quillmere"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(SettingsStore::defaultDirectory(), fs::path("/home/kid/.local/share/quillmere"));
  restore("XDG_DATA_HOME", xdg);
  restore("HOME", home);
}

// A child process flushes ever-growing settings in a loop and is killed at seeded moments, some
// in the middle of a flush. Every time, the file left behind must read whole: no warning, and
// every generation up to the last one written present with the right values.
TEST(SettingsStore, KilledMidFlushLeavesOldOrNewFileNeverABrokenOne) {
  TempDir dir;
  std::mt19937 rng(20240611);
  int verified = 0;  // the generation on disk after the previous round
  for (int round = 0; round < 40; ++round) {
    int pipefd[2];
    ASSERT_EQ(::pipe(pipefd), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(pipefd[0]);
      eng::setLogSink([](std::string_view) {});
      SettingsStore store(dir.path);
      // A long key makes each flush several pages, so kills land inside the write as well.
      const std::string pad(300, 'x');
      for (int gen = store.getInt("gen") + 1;; ++gen) {
        store.setFloat("item " + std::to_string(gen) + " " + pad, gen * 0.5f);
        store.setBool("even " + std::to_string(gen), gen % 2 == 0);
        store.setInt("gen", gen);
        if (!store.flush()) ::_exit(3);
        char b = 1;
        if (::write(pipefd[1], &b, 1) != 1) ::_exit(4);
      }
    }
    ::close(pipefd[1]);
    int acked = std::uniform_int_distribution<int>(0, 3)(rng);
    for (int i = 0; i < acked; ++i) {
      char b;
      ASSERT_EQ(::read(pipefd[0], &b, 1), 1);
    }
    volatile unsigned spin = 0;
    unsigned spins = std::uniform_int_distribution<unsigned>(0, 400000)(rng);
    for (unsigned i = 0; i < spins; ++i) spin = spin + 1;
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ::close(pipefd[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself, status " << status;

    eng::LogCapture log;
    SettingsStore store(dir.path);
    ASSERT_TRUE(warnings(log).empty()) << "round " << round << ": " << log.lines()[0];
    int gen = store.getInt("gen");
    ASSERT_GE(gen, verified + acked) << "round " << round;
    ASSERT_EQ(store.size(), 1u + 2u * static_cast<unsigned>(gen)) << "round " << round;
    const std::string pad(300, 'x');
    for (int g = 1; g <= gen; ++g) {
      ASSERT_EQ(store.getFloat("item " + std::to_string(g) + " " + pad), g * 0.5f);
      ASSERT_EQ(store.getBool("even " + std::to_string(g)), g % 2 == 0);
    }
    verified = gen;
  }
  for (auto& e : fs::directory_iterator(dir.path))
    EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos);
}
