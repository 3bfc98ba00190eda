// "play FILE" composes scripts: the played file's commands stand in its place, and a fault in it
// is reported at the play line with the file's own line.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/script.h"
#include "game/game_fixture.h"

namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, const std::string& text) {
  std::ofstream(file) << text;
}

}  // namespace

TEST(ScriptPlay, PlaysFilesInPlaceAndNamesTheFaultyLine) {
  fs::path d = fs::temp_directory_path() / ("quillmere-scriptplay-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d / "parts");
  write(d / "parts" / "inner.play", "tap 1 2\nplay deeper.play\n");
  write(d / "parts" / "deeper.play", "dump\n");
  write(d / "bad.play", "wait 1\nwait nan\n");
  write(d / "loop.play", "play loop.play\n");

  ScriptError error;
  auto commands = parseScript("wait 1\nplay parts/inner.play\nshot end\n", &error, d);
  ASSERT_TRUE(commands) << error.message;
  std::vector<std::string> verbs;
  for (const auto& c : *commands) verbs.push_back(c.verb);
  EXPECT_EQ(verbs, (std::vector<std::string>{"wait", "tap", "dump", "shot"}));

  const struct {
    const char* script;
    const char* says;
  } faults[] = {
      {"wait 1\nplay bad.play\n", "in bad.play:2: \"nan\" is not a finite number"},
      {"play loop.play\n", "in loop.play:1: \"loop.play\" is already being played"},
      {"play missing.play\n", "cannot read the script"},
      {"play\n", "\"play\" needs one script file"},
  };
  for (const auto& f : faults) {
    ScriptError e;
    EXPECT_FALSE(parseScript(f.script, &e, d)) << f.script;
    EXPECT_NE(e.message.find(f.says), std::string::npos) << e.message;
    EXPECT_EQ(e.line, f.script[0] == 'w' ? 2 : 1) << f.script;
  }
  fs::remove_all(d);
}

// Nesting multiplies: four files of 30 play lines come to 810,000 commands, more than a run may
// hold; the refusal names the play line and, inside, the file and line where the count ran over.
TEST(ScriptPlay, RefusesARunOfMoreCommandsThanItMayHold) {
  fs::path d = fs::temp_directory_path() / ("quillmere-scriptsize-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  const char* files[] = {"a.play", "b.play", "c.play", "d.play"};
  for (int f = 0; f < 4; ++f) {
    std::string text;
    for (int i = 0; i < 30; ++i)
      text += f < 3 ? std::string("play ") + files[f + 1] + "\n" : "dump\n";
    write(d / files[f], text);
  }
  ScriptError error;
  EXPECT_FALSE(parseScript("wait 1\nplay a.play\n", &error, d));
  EXPECT_EQ(error.line, 2);
  EXPECT_EQ(error.message.rfind("in a.play:", 0), 0u) << error.message;
  EXPECT_NE(error.message.find("in d.play:"), std::string::npos) << error.message;
  EXPECT_NE(error.message.find("more than 100000 commands"), std::string::npos) << error.message;

  // One file of 30 plays of d.play: 930 commands, well inside.
  auto commands = parseScript("play c.play\n", &error, d);
  ASSERT_TRUE(commands) << error.message;
  EXPECT_EQ(commands->size(), 900u);
  fs::remove_all(d);
}
