// Each activity's playthrough in the real program, reached from the main menu through its level
// card: touches alone (and one rewarded video where a lock stands in the way) finish it, and the
// log, the shots and the gallery show what was played.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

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

struct Playthrough {
  const char* name;
  const char* script;  // in tests/scripts/
  int level;
  bool trace = false;
  bool gallery = false;                  // pictures go to a gallery folder of the test's own
  bool dumpAfter = false;                // a node dump once the script is done
  std::vector<const char*> logHas = {};  // texts the log holds
  std::vector<const char*> shots = {};   // shots the script takes
  std::function<void(const fs::path& dir, const std::string& log)> more = {};
};

const Playthrough kPlaythroughs[] = {
    // Every finished step chimes with its burst, and the end cheers.
    {.name = "FaceSpa",
     .script = "facespa_playthrough.play",
     .level = 1,
     .trace = true,
     .logHas = {"done phase", "sound effect step_done.mp3", "sound effect cheer.mp3"}},
    {.name = "LegSpa",
     .script = "legspa_playthrough.play",
     .level = 2,
     .trace = true,
     .logHas = {"scene LagSpaView", "host rewarded", "store set level1_tool_Locked false",
                "sound effect step_done.mp3", "sound effect cheer.mp3"}},
    {.name = "Makeup",
     .script = "makeup_playthrough.play",
     .level = 3,
     .trace = true,
     .logHas = {"done phase", "sound effect step_done.mp3", "sound effect cheer.mp3"}},
    // Free items, a locked hair style unlocked by a rewarded video, and the outfit in the dump.
    {.name = "GirlDressup",
     .script = "dressup_playthrough.play",
     .level = 4,
     .trace = true,
     .logHas = {"scene Dressup", "host rewarded", "store set isHair1Locked false"},
     .shots = {"dressup-panel", "dressup-outfit-1", "dressup-outfit-2"},
     .more =
         [](const fs::path&, const std::string& log) {
           for (const char* frame :
                {"Dressup_Hair_2.png", "Dressup_Dress_7.png", "Dressup_Shoks_5.png",
                 "Dressup_Shoes1.png", "Dressup_Glass3.png"})
             EXPECT_TRUE(dumpShows(log, frame)) << frame;
         }},
    // The boy dressed, two photos with a background change between them, and two different
    // pictures in the gallery folder, none over the other.
    {.name = "BoyDressupAndPhoto",
     .script = "boy_photo_playthrough.play",
     .level = 5,
     .trace = true,
     .gallery = true,
     .dumpAfter = true,
     .shots = {"boy-dressup", "photo-framed", "photo-framed-2"},
     .more =
         [](const fs::path& d, const std::string& log) {
           // The boy went from the dress-up to the photo wearing what was picked.
           const auto dressup = log.find("scene Boy_Dressup"), photo = log.find("scene CameraView");
           ASSERT_NE(dressup, std::string::npos);
           ASSERT_NE(photo, std::string::npos);
           EXPECT_LT(dressup, photo);
           for (const char* frame :
                {"Dressup_Sirt_3.png", "Dressup_1_Pent5.png", "Dressup_1_Coat2.png",
                 "BoyDressup_Tie_2.png", "Dressup_Googal_3.png", "BoyDressup_Shoes_7.png"})
             EXPECT_NE(log.find("Sprite \"" + std::string(frame) + "\"", photo), std::string::npos)
                 << frame;
           std::vector<fs::path> pictures;
           for (const auto& e : fs::directory_iterator(d / "pictures" / "Quillmere"))
             pictures.push_back(e.path());
           ASSERT_EQ(pictures.size(), 2u);
           EXPECT_NE(readText(pictures[0]), readText(pictures[1]));
           for (const fs::path& p : pictures)
             EXPECT_NE(log.find("picture added to the gallery as " + p.string()), std::string::npos)
                 << p;
         }},
};

class ProgramPlaythrough : public ::testing::TestWithParam<Playthrough> {};

TEST_P(ProgramPlaythrough, FromTheMainMenuThroughItsLevelCard) {
  const Playthrough& p = GetParam();
  fs::path d = fs::temp_directory_path() /
               ("quillmere-playthrough-" + std::string(p.name) + "-" + std::to_string(::getpid()));
  fs::remove_all(d);
  const std::string play = readText(fs::path(QM_SOURCE_DIR) / "tests/scripts" / p.script);
  ASSERT_FALSE(play.empty());
  if (p.gallery) {
    fs::create_directories(d / "pictures");
    ::setenv("XDG_PICTURES_DIR", (d / "pictures").c_str(), 1);
  }
  const std::string script = openLevelSteps(p.level) + play + (p.dumpAfter ? "dump\n" : "");
  const int rc = runQuillmere(d, script, p.trace ? "--trace" : "");
  if (p.gallery) ::unsetenv("XDG_PICTURES_DIR");
  ASSERT_EQ(rc, 0) << readText(d / "stderr.txt");
  const std::string log = readText(d / "log.txt");
  for (const char* text : p.logHas) EXPECT_NE(log.find(text), std::string::npos) << text;
  for (const char* shot : p.shots)
    EXPECT_TRUE(fs::exists(d / "shots" / (std::string(shot) + ".png"))) << shot;
  if (p.more) p.more(d, log);
  fs::remove_all(d);
}

INSTANTIATE_TEST_SUITE_P(Activities, ProgramPlaythrough, ::testing::ValuesIn(kPlaythroughs),
                         [](const ::testing::TestParamInfo<Playthrough>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace
