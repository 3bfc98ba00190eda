// The girl dress-up played in the real program, reached from the main menu through level 4:
// free items, a locked hair style unlocked by a rewarded video, and the outfit in the node dump.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "game/game_fixture.h"

namespace fs = std::filesystem;

namespace {

// Whether the dump has a shown sprite of `frame` among the screen's own children.
bool dumpShows(const std::string& log, const std::string& frame) {
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("@     Sprite \"" + frame + "\"") &&
        line.find("visible=1") != std::string::npos)
      return true;
  return false;
}

TEST(DressupProgram, FreeItemsAndAnUnlockedHairStyleEndUpOnTheGirl) {
  fs::path d = fs::temp_directory_path() / ("quillmere-dressup-" + std::to_string(::getpid()));
  fs::remove_all(d);
  std::string play = readText(fs::path(QM_SOURCE_DIR) / "tests/scripts/dressup_playthrough.play");
  ASSERT_FALSE(play.empty());
  // Play (once the menu's listeners are in), then level 4.
  std::string script = "wait 3.0\ntap 350 227\nwait 1.5\ntap 563 480\nwait 1.5\n" + play;
  ASSERT_EQ(runQuillmere(d, script, "--trace"), 0) << readText(d / "stderr.txt");
  const std::string log = readText(d / "log.txt");

  EXPECT_NE(log.find("scene Dressup"), std::string::npos);
  EXPECT_NE(log.find("host rewarded"), std::string::npos);
  EXPECT_NE(log.find("store set isHair1Locked false"), std::string::npos);
  for (const char* frame : {"Dressup_Hair_2.png", "Dressup_Dress_7.png", "Dressup_Shoks_5.png",
                            "Dressup_Shoes1.png", "Dressup_Glass3.png"})
    EXPECT_TRUE(dumpShows(log, frame)) << frame;
  for (const char* shot : {"dressup-panel", "dressup-outfit-1", "dressup-outfit-2"})
    EXPECT_TRUE(fs::exists(d / "shots" / (std::string(shot) + ".png"))) << shot;
  fs::remove_all(d);
}

}  // namespace
