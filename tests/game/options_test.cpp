// Options that would quietly do something else than asked are refused with status 2.
#include <unistd.h>

#include <filesystem>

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
  // Each run overwrites stderr.txt, so the message found there belongs to this option. In the
  // first case --data-dir is given twice, the empty one last.
  for (const auto& r : refused) {
    EXPECT_EQ(runQuillmere(d, "wait 0.1\n", r.args), 2) << r.args;
    EXPECT_NE(readText(d / "stderr.txt").find(r.says), std::string::npos) << r.args;
  }
  // The same script without an extra option must pass, which ties the refusals above to the
  // options and not to the script or the directory.
  EXPECT_EQ(runQuillmere(d, "wait 0.1\n"), 0) << readText(d / "stderr.txt");
  fs::remove_all(d);
}
