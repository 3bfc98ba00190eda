// A scripted run of the real program through the menus: play, home, play, back, back.
#include <unistd.h>

#include <sstream>

#include "screens/menu_test_support.h"

namespace fs = std::filesystem;

TEST(MenusScript, PlayHomePlayBackBack) {
  fs::path d = fs::temp_directory_path() / ("quillmere-menus-" + std::to_string(::getpid()));
  fs::remove_all(d);
  const std::string script =
      readText(fs::path(QM_SOURCE_DIR) / "tests/scripts/menus_round_trip.play");
  ASSERT_FALSE(script.empty());
  int rc = runQuillmere(d, script, "--trace");
  EXPECT_EQ(rc, 0) << readText(d / "stderr.txt");

  // The screens in the order they ran, and how the run ended.
  std::istringstream log(readText(d / "log.txt"));
  std::vector<std::string> scenes;
  std::size_t banners = 0, clicks = 0;
  bool backLine = false, exited = false;
  for (std::string line; std::getline(log, line);) {
    if (auto p = line.find(" scene "); p != std::string::npos) scenes.push_back(line.substr(p + 7));
    if (line.find("host banner 0") != std::string::npos) ++banners;
    if (line.find("effect click_btn.mp3") != std::string::npos) ++clicks;
    if (line == "You pressed back button") backLine = true;
    if (line.find("exit 0") != std::string::npos) exited = backLine;
  }
  EXPECT_EQ(scenes, (std::vector<std::string>{"Main_screen", "Level_screen", "Main_screen",
                                              "Level_screen", "Main_screen"}));
  EXPECT_EQ(banners, 3u);
  EXPECT_EQ(clicks, 3u);  // play, home, play; the back key makes no sound
  EXPECT_TRUE(exited);
  EXPECT_TRUE(fs::exists(d / "shots" / "main-menu.png"));
  EXPECT_TRUE(fs::exists(d / "shots" / "level-screen.png"));
  fs::remove_all(d);
}
