/*
 * Tests the settings store against real files: bytes are written by hand or by a flush, a store is
 * opened on their directory, and the values, the captured warnings and the files left behind are
 * checked. The text header is set during static initialization, before any test body runs. Opening
 * a store already reads the file and can warn, so a log capture has to exist before the store
 * whose warnings it counts. The later tests add other stores, threads and killed processes on the
 * same directory, to check locking and that a saved file is replaced whole.
 */
#include "storage/settings_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "base/log.h"

namespace fs = std::filesystem;
using eng::SettingsStore;

namespace {

// The files below are written under this first line, as the game writes them.
const bool kHeaderSet = (eng::setSettingsHeader("quillmere-settings 1"), true);

// Owns a fresh directory for one scope and deletes it with its contents at the end. Declare it
// before the stores that use it: locals are destroyed in reverse order, so the directory then goes
// last.
struct TempDir {
  fs::path path;
  TempDir() {
    // mkdtemp overwrites the X's in place with the name it chose, so it needs a writable buffer
    // and not a literal.
    std::string tmpl = (fs::temp_directory_path() / "qm-store-XXXXXX").string();
    path = ::mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the whole test program.
    fs::remove_all(path, ec);
  }
};

// Replaces the file's contents. The unnamed stream is destroyed at the end of the statement, which
// flushes and closes it, so the bytes can be read back right after the call. The view carries its
// length, so zero bytes are written too.
void writeFile(const fs::path& p, std::string_view bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// Returns the bytes unchanged; a file that cannot be opened gives an empty string, not an error.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Picks the captured lines that begin with "warning: ". rfind with position 0 matches only at the
// start, so a line that merely contains the word is left out.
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
  // The reads above returned defaults without creating an entry.
  EXPECT_FALSE(store.contains("totalHint"));

  store.setInt("n", 7);
  store.setFloat("f", -2.75f);
  store.setBool("b", true);
  // 1e20 is far beyond the int range, where a plain cast has undefined behaviour; read as an int
  // it has to clamp to the largest one.
  store.setFloat("huge", 1e20f);
  EXPECT_TRUE(store.getBool("n"));
  EXPECT_EQ(store.getFloat("n"), 7.0f);
  // Conversion drops the fraction toward zero: -2.75 gives -2, where rounding down would give -3.
  EXPECT_EQ(store.getInt("f"), -2);
  EXPECT_EQ(store.getInt("b"), 1);
  EXPECT_EQ(store.getInt("huge"), std::numeric_limits<int>::max());
  // Overwriting with another type replaces the value.
  store.setBool("n", false);
  EXPECT_EQ(store.getInt("n"), 0);
}

TEST(SettingsStore, FlushedValuesSurviveReopenExactlyAndUnflushedOnesDoNot) {
  TempDir dir;
  // Keys that could upset a text format built on lines and blanks: spaces, a tab, a line break,
  // percent signs and bytes outside ASCII. "%41" has to come back as those three characters, not
  // decoded as an escape.
  const std::vector<std::string> oddKeys = {
      "isHair3Locked", "two words",   "100% sure", "",
      "tab\there",     "line\nbreak", "%41",       "caf\xc3\xa9"};
  // Values that printing with too few digits or through a careless path would change: 0.3f has no
  // exact binary form, -0.0f can lose its sign, and the last two are the largest float and the
  // smallest positive one.
  const float floats[] = {0.3f, 1e-30f, -0.0f, std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min()};
  {
    SettingsStore store(dir.path / "nested" / "dir");  // created at the first flush
    // The values run -3, 8, 19 and so on up to 74. They all differ and none is 0, so neither
    // swapped keys nor the default for a missing key can pass the check after reopening.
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
    // == treats -0.0f and 0.0f as equal, so the bytes are compared instead.
    EXPECT_EQ(std::memcmp(&f, &floats[i], sizeof f), 0) << i;  // bit for bit, -0 included
  }
  EXPECT_TRUE(store.getBool("yes"));
  EXPECT_TRUE(store.contains("no"));
  // The first store has been destroyed by now, so this also shows that destruction does not save
  // pending values.
  EXPECT_FALSE(store.contains("lost"));
  // The 9 are min, max, the five floats, yes and no; with the eight odd keys that makes 17.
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
  // Tracing goes off before the last set, and the whole log is compared below, so a trace line for
  // "quiet" would fail the test.
  eng::setTraceEnabled(false);
  store.setBool("quiet", true);
  const std::vector<std::string> expected = {
      "~ 0.000 store set isfirstrun true", "~ 0.000 store set totalHint -4",
      "~ 0.000 store set adScaleRatio 0.3", "~ 0.000 store flush"};
  EXPECT_EQ(log.lines(), expected);
}

TEST(SettingsStore, FileWithNothingReadableIsMovedAsideWithOneWarningAndStoreStartsEmpty) {
  // In the last case "3x" is rejected outright and not read as 3. That was the only entry, so
  // nothing readable remains and the file is treated like the garbage ones.
  const struct {
    const char* name;
    // The binary case passes its length of 16 explicitly, since the literal holds zero bytes and
    // would otherwise end at the first of them.
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"garbage", "hello there\nthis is not it\n", "not a settings file"},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "not a settings file"},
      {"empty", "", "empty"},
      {"only entry bad", "quillmere-settings 1\nint totalHint 3x\nend 1\n",
       "line 2: bad int value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    fs::path file = dir.path / SettingsStore::kFileName;
    // Takes number 1 in advance, so the damaged file has to go to number 2 and leave this one
    // alone.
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
    // A second store opened on the directory reads the file itself, not the first store's memory.
    EXPECT_EQ(SettingsStore(dir.path).getInt("totalHint"), 1);
  }
}

// One bad line must not cost the unlocks on the other lines (or bring back the first-run locks).
TEST(SettingsStore, DamagedLineCostsOnlyThatLineWithOneWarningAndACopy) {
  eng::SettingMap m = {{"isfirstrun", true},
                       {"isHair3Locked", false},
                       {"level1_tool_Locked", false},
                       {"totalHint", 12},
                       {"adScaleRatio", 1.0f}};
  const std::string good = eng::formatSettings(m);
  auto lines = [&] {
    std::vector<std::string> out;
    std::istringstream in(good);
    // getline strips the line break and it is put back here, so joining all the pieces gives
    // `good` again.
    for (std::string l; std::getline(in, l);) out.push_back(l + "\n");
    return out;
  }();
  auto joined = [&](std::size_t replace, const std::string& with, std::size_t upTo = 99) {
    std::string out;
    for (std::size_t i = 0; i < lines.size() && i < upTo; ++i)
      out += i == replace ? with : lines[i];
    return out;
  };
  // lines: 0 header, 1 adScaleRatio, 2 isHair3Locked, 3 isfirstrun, 4 level1_tool_Locked,
  // 5 totalHint, 6 end
  const struct {
    const char* name;
    // The cut case keeps 11 characters from "totalHint" on: the 9 of the key, a space and the "1"
    // of 12. That 1 would parse as a valid int, so the missing line break is what has to give the
    // cut away.
    std::string bytes;
    const char* lost;    // the key set aside, if any
    const char* reason;  // in the warning
  } cases[] = {
      {"bad int", joined(5, "int totalHint 1\x01\n"), "totalHint", "line 6: bad int value"},
      {"unknown type", joined(2, "boool isHair3Locked false\n"), "isHair3Locked", "line 3"},
      {"bad header", joined(0, "quillmere-settings 9\n"), nullptr, "line 1: not a settings file"},
      {"cut in the last line", good.substr(0, good.find("totalHint") + 11), "totalHint",
       "line 6: cut short"},
      {"no end line", joined(99, "", 6), nullptr, "no end line"},
      {"wrong count", joined(6, "end 7\n"), nullptr, "line 7: end line counts 7"},
      {"twice", joined(6, "int totalHint 13\nend 5\n"), nullptr, "line 7: key 'totalHint'"},
      {"junk after the end", good + "bool x\n", nullptr, "line 8: text after the end line"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    fs::path file = dir.path / SettingsStore::kFileName;
    writeFile(file, c.bytes);
    eng::LogCapture log;
    {
      SettingsStore store(dir.path);
      auto w = warnings(log);
      ASSERT_EQ(w.size(), 1u);
      EXPECT_NE(w[0].find(file.string()), std::string::npos) << w[0];
      EXPECT_NE(w[0].find(c.reason), std::string::npos) << w[0];
      for (const auto& [key, value] : m)
        if (!c.lost || key != c.lost) {
          EXPECT_TRUE(store.contains(key)) << key;
        }
      // Holds in both situations: the entry was kept as false, or its line was lost and the
      // default is false.
      EXPECT_FALSE(store.getBool("isHair3Locked"));
      // In the "twice" case the first value, 12, stands and the repeated 13 is ignored.
      EXPECT_EQ(store.getInt("totalHint"), c.lost && std::string(c.lost) == "totalHint" ? 0 : 12);
      // Checked before the flush below rewrites the main file, so the damaged bytes are already
      // kept by then.
      EXPECT_EQ(readFile(dir.path / "settings.damaged-1"), c.bytes);
      ASSERT_TRUE(store.flush());  // writes the file whole again
    }
    // Drops the first opening's warning, so that only those from reopening the rewritten file are
    // counted.
    log.clear();
    SettingsStore again(dir.path);
    EXPECT_TRUE(warnings(log).empty());
    // Five entries, or four when one was lost. The exact size also shows that text after the end
    // line added no entry.
    EXPECT_EQ(again.size(), m.size() - (c.lost ? 1 : 0));
  }
}

TEST(SettingsStore, FileWithCrlfLineEndsReadsWhole) {
  eng::SettingMap m = {{"isfirstrun", true}, {"totalHint", 3}, {"adScaleRatio", 0.5f}};
  std::string crlf;
  // Turns each line break into a carriage return and line feed. If the reader left the carriage
  // return on the line, the int would read as "3" plus a stray character and be refused.
  for (char ch : eng::formatSettings(m))
    crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  TempDir dir;
  writeFile(dir.path / SettingsStore::kFileName, crlf);
  eng::LogCapture log;
  SettingsStore store(dir.path);
  EXPECT_TRUE(warnings(log).empty());
  EXPECT_EQ(store.size(), 3u);
  EXPECT_EQ(store.getFloat("adScaleRatio"), 0.5f);
}

TEST(SettingsStore, OversizedFileIsRefusedUnreadWithItsSize) {
  TempDir dir;
  fs::path file = dir.path / SettingsStore::kFileName;
  // The file starts with valid settings, so the refusal can only come from its size; the empty
  // store below shows that the entry was not taken.
  writeFile(file, eng::formatSettings({{"isfirstrun", true}}));
  fs::resize_file(file, 1ull << 30);  // sparse: a 1 GiB file that costs nothing to make
  eng::LogCapture log;
  SettingsStore store(dir.path);
  auto w = warnings(log);
  ASSERT_EQ(w.size(), 1u);
  EXPECT_NE(w[0].find(file.string() + ": it is 1024.0 MiB, more than settings can take"),
            std::string::npos)
      << w[0];
  EXPECT_EQ(store.size(), 0u);
  EXPECT_FALSE(fs::exists(file));
}

TEST(SettingsStore, FlushThatChangesNothingLeavesTheFileAlone) {
  TempDir dir;
  fs::path file = dir.path / SettingsStore::kFileName;
  {
    SettingsStore store(dir.path);
    store.setBool("isfirstrun", true);
    store.setFloat("adScaleRatio", 1.0f);
    ASSERT_TRUE(store.flush());
  }
  // The inode number identifies the file itself. A save that puts a new file in place of the old
  // one changes it, even when the bytes are equal or the two saves fall within one timestamp tick.
  auto inode = [&] {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_ino;
  };
  auto before = inode();
  // A freshly opened store has flushed nothing yet, so it has to compare with what it read from
  // disk.
  SettingsStore store(dir.path);
  for (int i = 0; i < 11; ++i) {  // what every launch writes
    store.setBool("isfirstrun", true);
    store.setFloat("adScaleRatio", 1.0f);
    ASSERT_TRUE(store.flush());
  }
  EXPECT_EQ(inode(), before);
  // One real change shows that the inode check does notice a write.
  store.setFloat("adScaleRatio", 0.5f);
  ASSERT_TRUE(store.flush());
  EXPECT_NE(inode(), before);
}

TEST(SettingsStore, DirectoryNamedLikeATemporaryFileDoesNotBlockSaving) {
  TempDir dir;
  fs::create_directory(dir.path / "settings.txt.tmp");
  // A directory with something in it can be neither opened for writing nor deleted by a plain
  // remove, so the save has to work without that name.
  writeFile(dir.path / "settings.txt.tmp" / "keep", "not ours to remove");
  SettingsStore store(dir.path);
  store.setBool("x", true);
  EXPECT_TRUE(store.flush());
  EXPECT_TRUE(SettingsStore(dir.path).getBool("x"));
}

// Two instances of the game on one data folder: neither flush undoes what the other saved.
TEST(SettingsStore, TwoStoresOnOneDirectoryKeepEachOthersWrites) {
  TempDir dir;
  // Both open while the directory is still empty, so b has not seen a's key when it comes to
  // flush; saving only its own view would erase that key.
  SettingsStore a(dir.path), b(dir.path);
  a.setBool("isHair3Locked", false);
  ASSERT_TRUE(a.flush());
  b.setBool("isDress5Locked", false);
  b.setInt("totalHint", 2);
  ASSERT_TRUE(b.flush());
  // Accepts the key as absent or as false in b; only true is ruled out.
  EXPECT_FALSE(b.contains("isHair3Locked") && b.getBool("isHair3Locked"));
  a.setInt("totalHint", 3);  // the later flush of a key wins
  ASSERT_TRUE(a.flush());
  EXPECT_TRUE(a.contains("isDress5Locked"));  // taken in from the file

  SettingsStore after(dir.path);
  EXPECT_EQ(after.size(), 3u);
  // contains() is needed here: getBool() gives false for a missing key as well, which would hide a
  // lost write.
  EXPECT_TRUE(after.contains("isHair3Locked"));
  EXPECT_TRUE(after.contains("isDress5Locked"));
  EXPECT_EQ(after.getInt("totalHint"), 3);
}

// Two processes flushing at the same moments: every flush succeeds and both keep their keys.
TEST(SettingsStore, TwoProcessesFlushingAtOnceBothSucceed) {
  TempDir dir;
  pid_t kids[2];
  for (int k = 0; k < 2; ++k) {
    kids[k] = ::fork();
    ASSERT_GE(kids[k], 0);
    if (kids[k] == 0) {
      eng::setLogSink([](std::string_view) {});
      SettingsStore store(dir.path);
      // Child 0 pads with 'a' and child 1 with 'b', so each has a key of its own, which the parent
      // rebuilds below.
      const std::string pad(2000, 'a' + k);  // several pages, so writes overlap
      for (int i = 1; i <= 150; ++i) {
        store.setInt("count " + std::to_string(k) + " " + pad, i);
        // Exit code 10 or 11 tells which child failed. _exit skips destructors, so a child does
        // not delete the directory the others are still using, nor return into the test runner.
        if (!store.flush()) ::_exit(10 + k);
      }
      ::_exit(0);
    }
  }
  for (pid_t kid : kids) {
    int status = 0;
    // Both children have to be finished before the file is read, or the counts could still be
    // short of 150.
    ASSERT_EQ(::waitpid(kid, &status, 0), kid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  SettingsStore store(dir.path);
  EXPECT_EQ(store.getInt("count 0 " + std::string(2000, 'a')), 150);
  EXPECT_EQ(store.getInt("count 1 " + std::string(2000, 'b')), 150);
}

// Whatever a cut leaves, what still reads is exactly what was written: never a shortened value.
TEST(SettingsFormat, EveryProperPrefixReportsAProblemAndReadsOnlyTrueValues) {
  eng::SettingMap m = {{"a b", true}, {"level1_tool_Locked", false}, {"n", 12345}, {"f", 0.25f}};
  std::string text = eng::formatSettings(m);
  eng::SettingMap out;
  ASSERT_TRUE(eng::parseSettings(text, out).empty());
  EXPECT_EQ(out, m);
  // Tries each length from 0 to one byte short of the whole, so losing just the final line break
  // has to be reported too.
  for (std::size_t n = 0; n < text.size(); ++n) {
    EXPECT_FALSE(eng::parseSettings(text.substr(0, n), out).empty()) << n;
    // The danger is a cut that still parses: 12345 cut to 123 is a valid int. at() throws for a
    // key that was not written, so a shortened key fails as well.
    for (const auto& [key, value] : out) EXPECT_EQ(m.at(key), value) << n << " " << key;
  }
}

// True once /proc/locks shows someone waiting for a flock on the file with inode `ino`.
bool someoneWaitsForLock(ino_t ino) {
  // If the list cannot be opened the loop does not run and the answer is false; the caller then
  // relies on its time limit.
  std::ifstream locks("/proc/locks");
  // The file is listed as major:minor:inode. With the colon included, inode 56 does not match an
  // entry ending in :156.
  const std::string tail = ":" + std::to_string(ino);
  for (std::string line; std::getline(locks, line);) {
    // The arrow marks a waiting request; entries without it are locks already held.
    if (line.find(" -> FLOCK ") == std::string::npos) continue;
    std::istringstream words(line);
    for (std::string w; words >> w;)
      if (w.size() > tail.size() && w.compare(w.size() - tail.size(), tail.size(), tail) == 0)
        return true;
  }
  return false;
}

// A lock file that cannot be opened (a folder or a link in its place) is named in a warning and
// the folder itself is locked instead: a store opening while another instance flushes waits for
// it, rather than taking the other's temporary file for a leftover and removing it.
TEST(SettingsStore, AnUnusableLockFileIsNamedAndTheFolderIsLockedInstead) {
  for (bool folder : {true, false}) {
    SCOPED_TRACE(folder ? "settings.lock is a folder" : "settings.lock is a link");
    TempDir dir;
    const fs::path lockFile = dir.path / "settings.lock";
    if (folder)
      fs::create_directory(lockFile);
    else
      fs::create_symlink(dir.path / "elsewhere", lockFile);
    // The other instance is in the middle of a flush: it holds the folder, its file is written.
    int other = ::open(dir.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    // A flock belongs to the open file description, so this descriptor blocks another one opened
    // in the same process just as another process would.
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    const fs::path temp = dir.path / "settings.txt.tmp-other";
    writeFile(temp, eng::formatSettings({{"isHair3Locked", false}, {"totalHint", 4}}));

    eng::LogCapture log;
    std::atomic<bool> opened{false};
    std::unique_ptr<SettingsStore> second;
    // Opening has to happen on its own thread: it is expected to block on the lock held here, and
    // on this thread that lock would then not be released.
    std::thread opening([&] {
      second = std::make_unique<SettingsStore>(dir.path);
      opened = true;
    });
    struct stat st {};
    ASSERT_EQ(::stat(dir.path.c_str(), &st), 0);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Ends when the store waits for the lock, as expected, when it opened without waiting, or
    // after 20 seconds. Each way goes on to release the lock, so the test cannot hang on it.
    while (!opened && !someoneWaitsForLock(st.st_ino) && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::yield();
    std::error_code ec;
    // Fails if the opening store has removed the temporary file. The rename comes before the lock
    // is released, so the waiting store finds the finished file.
    fs::rename(temp, dir.path / "settings.txt", ec);  // the other's flush completes
    EXPECT_FALSE(ec) << "the other instance's flush was broken: " << ec.message();
    ::close(other);
    opening.join();
    // Reading 4 shows that the store loaded the file only after the other flush was complete.
    // `second` may be used here because the thread has been joined.
    EXPECT_EQ(second->getInt("totalHint"), 4);
    auto w = warnings(log);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NE(w[0].find(lockFile.string()), std::string::npos) << w[0];
    EXPECT_NE(w[0].find("the settings folder itself is locked instead"), std::string::npos);
    second->setBool("isHair3Locked", true);
    EXPECT_TRUE(second->flush());
    EXPECT_EQ(warnings(log).size(), 1u) << "named once per store";
  }
}

TEST(SettingsStore, UnwritableDirectoryWarnsAndKeepsValues) {
  TempDir dir;
  // A plain file in the directory's place stops the save even for root, whom permission bits would
  // not hold back.
  writeFile(dir.path / "blocker", "a file where the directory should be");
  eng::LogCapture log;
  SettingsStore store(dir.path / "blocker");
  store.setBool("x", true);
  EXPECT_FALSE(store.flush());
  auto w = warnings(log);
  ASSERT_EQ(w.size(), 1u);
  EXPECT_NE(w[0].find((dir.path / "blocker" / "settings.txt").string()), std::string::npos);
  // A failed flush leaves the value in memory.
  EXPECT_TRUE(store.getBool("x"));
}

TEST(SettingsStore, DefaultDirectoryFollowsXdgRules) {
  // Copies the value, since a later setenv may invalidate getenv's pointer, and keeps "not set"
  // apart from "set but empty" so that restore() can put back either.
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
  // The environment is shared by the whole process, so both variables are put back at the end for
  // the tests that follow. The checks between are EXPECTs, which do not return early and skip
  // that.
  auto xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
  setenv("HOME", "/home/kid", 1);
  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  EXPECT_EQ(SettingsStore::defaultDirectory("quillmere"), fs::path("/data/xdg/quillmere"));
  // The XDG rules accept only absolute paths here, so a relative one counts as unset and HOME
  // decides.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(SettingsStore::defaultDirectory("quillmere"),
            fs::path("/home/kid/.local/share/quillmere"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(SettingsStore::defaultDirectory("quillmere"),
            fs::path("/home/kid/.local/share/quillmere"));
  restore("XDG_DATA_HOME", xdg);
  restore("HOME", home);
}

// A child process flushes ever-growing settings in a loop and is killed at seeded moments, some
// in the middle of a flush. Every time, the file left behind must read whole: no warning, and
// every generation up to the last one written present with the right values.
TEST(SettingsStore, KilledMidFlushLeavesOldOrNewFileNeverABrokenOne) {
  TempDir dir;
  // The fixed seed repeats the same draws on each run, though where a kill lands still depends on
  // scheduling.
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
      // Continues from the generation on disk, so the file grows from round to round and the
      // rounds build on one another.
      for (int gen = store.getInt("gen") + 1;; ++gen) {
        store.setFloat("item " + std::to_string(gen) + " " + pad, gen * 0.5f);
        store.setBool("even " + std::to_string(gen), gen % 2 == 0);
        store.setInt("gen", gen);
        if (!store.flush()) ::_exit(3);
        // The byte goes out only after flush() has returned true, so each byte the parent reads
        // vouches for one saved generation.
        char b = 1;
        if (::write(pipefd[1], &b, 1) != 1) ::_exit(4);
      }
    }
    ::close(pipefd[1]);
    int acked = std::uniform_int_distribution<int>(0, 3)(rng);
    for (int i = 0; i < acked; ++i) {
      char b;
      // The parent has closed its own write end, so if the child dies early this read returns 0
      // and the check fails instead of waiting forever.
      ASSERT_EQ(::read(pipefd[0], &b, 1), 1);
    }
    // volatile keeps the compiler from removing the empty loop, which spreads the kills over
    // moments shorter than a sleep could hit reliably.
    volatile unsigned spin = 0;
    unsigned spins = std::uniform_int_distribution<unsigned>(0, 400000)(rng);
    for (unsigned i = 0; i < spins; ++i) spin = spin + 1;
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ::close(pipefd[0]);
    // A child that left through _exit(3) or _exit(4) was not ended by a signal, so a failed flush
    // or pipe write shows up here.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself, status " << status;

    eng::LogCapture log;
    SettingsStore store(dir.path);
    ASSERT_TRUE(warnings(log).empty()) << "round " << round << ": " << log.lines()[0];
    int gen = store.getInt("gen");
    // A lower bound, because the child goes on after its last acknowledged byte: with 12 verified
    // and 2 acknowledged, 14 or more is right. Less would mean that a flush reported success and
    // was then lost.
    ASSERT_GE(gen, verified + acked) << "round " << round;
    ASSERT_EQ(store.size(), 1u + 2u * static_cast<unsigned>(gen)) << "round " << round;
    const std::string pad(300, 'x');
    // Checks the old generations as well as the newest, since a bad save could drop earlier
    // entries. Halves are exact in a float, so plain equality is enough.
    for (int g = 1; g <= gen; ++g) {
      ASSERT_EQ(store.getFloat("item " + std::to_string(g) + " " + pad), g * 0.5f);
      ASSERT_EQ(store.getBool("even " + std::to_string(g)), g % 2 == 0);
    }
    verified = gen;
  }
  // Across all the rounds, no opening may have set a file aside as damaged.
  for (auto& e : fs::directory_iterator(dir.path))
    EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos);
}
