// Options that would quietly do something else than asked are refused with status 2, and names
// relative to the working directory mean what they say.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/game_fixture.h"

namespace fs = std::filesystem;

TEST(ProgramOptions, RefusesAnEmptyDataDirAHeadlessSizeAndABadSoak) {
  fs::path d = fs::temp_directory_path() / ("quillmere-options-" + std::to_string(::getpid()));
  fs::remove_all(d);
  const struct {
    const char* args;
    const char* says;
  } refused[] = {
      {"--data-dir \"\"", "--data-dir needs a directory"},
      {"--size 384x512", "--size is for a window"},
      {"--soak 0", "--soak needs a game time from above 0"},
      {"--soak nan", "--soak needs a game time from above 0"},
      {"--soak 1e9", "--soak needs a game time from above 0"},
      {"--soak 5", "--soak plays on its own"},  // beside a script
  };
  for (const auto& r : refused) {
    EXPECT_EQ(runQuillmere(d, "wait 0.1\n", r.args), 2) << r.args;
    EXPECT_NE(readText(d / "stderr.txt").find(r.says), std::string::npos) << r.args;
  }
  EXPECT_EQ(runQuillmere(d, "wait 0.1\n"), 0) << readText(d / "stderr.txt");
  fs::remove_all(d);
}

// A data directory named relative to the working directory is that directory: the photo scene
// reads its picture back from it, not from among the assets.
TEST(ProgramOptions, ARelativeDataDirHoldsThePhotoTheSceneShows) {
  fs::path d = fs::temp_directory_path() / ("quillmere-reldata-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  // Play, level 6, then the camera button.
  std::ofstream(d / "run.play") << openLevelSteps(6) << "wait 2.5\ntap 695.5 249.8\nwait 1\n";
  std::string cmd = "cd \"" + d.string() + "\" && XDG_PICTURES_DIR=pictures " QM_RUN_PREFIX "\"" +
                    QM_BINARY_DIR + "/quillmere\" --headless --assets \"" + QM_ASSETS_DIR +
                    "\" --data-dir data --script run.play --log log.txt 2>stderr.txt";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << readText(d / "stderr.txt");
  const std::string log = readText(d / "log.txt");
  EXPECT_NE(log.find("picture added to the gallery"), std::string::npos) << log;
  EXPECT_EQ(log.find("cannot read"), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(d / "data" / "screenshot.png"));
  fs::remove_all(d);
}
