// The whole game in the real program, from the main menu: the face spa, the leg spa with one
// rewarded video, the makeup, the girl dress-up with one unlocked item, the boy dress-up and the
// photo, each activity played by its own script and reached by the previous one's next button.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "game/game_fixture.h"

namespace fs = std::filesystem;

TEST(FullGame, EveryActivityInTurnEndsInAPhotoOfWhatWasChosen) {
  fs::path d = fs::temp_directory_path() / ("quillmere-fullgame-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d / "pictures");
  ::setenv("XDG_PICTURES_DIR", (d / "pictures").c_str(), 1);
  fs::path play = fs::path(QM_SOURCE_DIR) / "tests/scripts/full_game.play";
  int rc = runQuillmere(d, "play " + play.string() + "\n", "--trace");
  ::unsetenv("XDG_PICTURES_DIR");
  ASSERT_EQ(rc, 0) << readText(d / "stderr.txt");
  const std::string log = readText(d / "log.txt");

  // In the order of the next buttons.
  std::size_t at = 0;
  for (const char* scene :
       {"SpaView", "LagSpaView", "MakeupView", "Dressup", "Boy_Dressup", "CameraView"}) {
    std::size_t found = log.find(std::string("scene ") + scene + "\n", at);
    ASSERT_NE(found, std::string::npos) << scene;
    at = found;
  }
  auto count = [&](const std::string& text) {
    std::size_t n = 0;
    for (std::size_t p = log.find(text); p != std::string::npos; p = log.find(text, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("done phase"), 2u);       // the face spa and the makeup
  EXPECT_EQ(count("host rewarded\n"), 2u);  // the leg spa's tool and the girl's hair style
  EXPECT_NE(log.find("ParticleSystem \"PhaseComplete.plist\""), std::string::npos);

  // The photo scene's dump shows the makeup, the girl's outfit and the boy's.
  const std::size_t photo = log.rfind("scene CameraView");
  for (const char* frame :
       {"Dressup_Eyeball_2.png", "Dressup_Eyelash_7.png", "Dressup_EyeShadow_3.png",
        "Dressup_Blush_8.png", "Dressup_Lips_5.png", "Dressup_Earing6.png", "Dressup_Hair_2.png",
        "Dressup_Dress_7.png", "Dressup_Shoks_5.png", "Dressup_Sirt_3.png", "Dressup_1_Pent5.png",
        "Dressup_1_Coat2.png", "BoyDressup_Tie_2.png", "Dressup_Googal_3.png",
        "BoyDressup_Shoes_7.png"})
    EXPECT_NE(log.find("Sprite \"" + std::string(frame) + "\"", photo), std::string::npos) << frame;

  std::size_t pictures = 0;
  for (const auto& e : fs::directory_iterator(d / "pictures" / "Quillmere"))
    pictures += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(pictures, 2u);
  for (const char* shot : {"main-menu", "facespa_finished", "legspa_finished", "makeup_finished",
                           "dressup-outfit-2", "boy-dressup", "photo-framed"})
    EXPECT_TRUE(fs::exists(d / "shots" / (std::string(shot) + ".png"))) << shot;

  // Every frame a screen draws is in a sheet the screen holds: none waits for its pixels.
  EXPECT_EQ(count("decoded late"), 0u) << log.substr(log.find("decoded late"), 120);
  // Nor does a screen change decode on the main thread: after the menu's sheet at start-up, every
  // screen's sheets are decoded in the background before its change, the leg spa's next button
  // (which leaves at once) included.
  const std::size_t first = log.find(".pvr.ccz decoded\n");
  EXPECT_EQ(count(".pvr.ccz decoded\n"), 1u)
      << log.substr(log.rfind("sheet", log.find(".pvr.ccz decoded\n", first + 1)), 60);
  fs::remove_all(d);
}

// Decoding each screen's sheets as it starts shows the player exactly what keeping every sheet
// decoded from start-up does: every screenshot of the whole game is the same, byte for byte.
TEST(FullGame, EveryScreenLooksTheSameWithEverySheetKept) {
  fs::path d = fs::temp_directory_path() / ("quillmere-sheets-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::path play = fs::path(QM_SOURCE_DIR) / "tests/scripts/full_game.play";
  for (const char* run : {"kept", "per-screen"}) {
    fs::create_directories(d / run / "pictures");
    ::setenv("XDG_PICTURES_DIR", (d / run / "pictures").c_str(), 1);
    const std::string args = std::string("--trace") + (run[0] == 'k' ? " --all-sheets" : "");
    ASSERT_EQ(runQuillmere(d / run, "play " + play.string() + "\n", args), 0)
        << readText(d / run / "stderr.txt");
  }
  ::unsetenv("XDG_PICTURES_DIR");
  std::size_t shots = 0;
  for (const auto& e : fs::directory_iterator(d / "kept" / "shots")) {
    ++shots;
    EXPECT_EQ(readText(e.path()), readText(d / "per-screen" / "shots" / e.path().filename()))
        << e.path().filename();
  }
  EXPECT_GE(shots, 20u);
  fs::remove_all(d);
}
