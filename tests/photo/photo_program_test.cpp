// The boy dress-up and the photo scene played in the real program from the level screen's level
// 5: the boy dressed, two photos with a background change between them, and two different
// pictures in the gallery folder, none over the other.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "game/game_fixture.h"

namespace fs = std::filesystem;

namespace {

TEST(PhotoProgram, TwoPhotosMakeTwoDifferentPicturesInTheGallery) {
  fs::path d = fs::temp_directory_path() / ("quillmere-photo-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d / "pictures");
  ::setenv("XDG_PICTURES_DIR", (d / "pictures").c_str(), 1);
  std::string play = readText(fs::path(QM_SOURCE_DIR) / "tests/scripts/boy_photo_playthrough.play");
  ASSERT_FALSE(play.empty());
  // Play (once the menu's listeners are in), then level 5.
  std::string script = "wait 3.0\ntap 350 227\nwait 1.5\ntap 209 229\nwait 1.5\n" + play + "dump\n";
  int rc = runQuillmere(d, script, "--trace");
  ::unsetenv("XDG_PICTURES_DIR");
  ASSERT_EQ(rc, 0) << readText(d / "stderr.txt");
  const std::string log = readText(d / "log.txt");

  // The boy went from the dress-up to the photo wearing what was picked.
  const auto dressup = log.find("scene Boy_Dressup"), photo = log.find("scene CameraView");
  ASSERT_NE(dressup, std::string::npos);
  ASSERT_NE(photo, std::string::npos);
  EXPECT_LT(dressup, photo);
  for (const char* frame :
       {"Dressup_Sirt_3.png", "Dressup_1_Pent5.png", "Dressup_1_Coat2.png", "BoyDressup_Tie_2.png",
        "Dressup_Googal_3.png", "BoyDressup_Shoes_7.png"})
    EXPECT_NE(log.find("Sprite \"" + std::string(frame) + "\"", photo), std::string::npos) << frame;

  std::vector<fs::path> pictures;
  for (const auto& e : fs::directory_iterator(d / "pictures" / "Quillmere"))
    pictures.push_back(e.path());
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_NE(readText(pictures[0]), readText(pictures[1]));
  for (const fs::path& p : pictures)
    EXPECT_NE(log.find("picture added to the gallery as " + p.string()), std::string::npos) << p;
  for (const char* shot : {"boy-dressup", "photo-framed", "photo-framed-2"})
    EXPECT_TRUE(fs::exists(d / "shots" / (std::string(shot) + ".png"))) << shot;
  fs::remove_all(d);
}

}  // namespace
