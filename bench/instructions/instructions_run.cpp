// A fixed headless run of the real game for counting instructions (bench/instructions/count), every
// frame drawn as a window draws it (damage tracking, the compositor's threads), without
// screenshots. It measures nothing itself: an instruction counter runs it (callgrind on the build
// machine, qemu's execution log for an arm64 build), so the same run can be counted on every
// processor.
//
//   bench_instructions                   the short run: from the main menu through the level screen
//                                        into the face spa, its bubble wash, the page turn and the
//                                        mask brush (turned sprites, foam, 300 multiply stamps)
//   bench_instructions --tour NAME ...   whole playthroughs whose names contain NAME ("" for all)
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "bench/game_run.h"

namespace {

// The face spa's playthrough cut to its sections named here (a section runs from a "# NAME" line
// to the next), after the level tap: the lines as the whole playthrough plays them.
std::string shortRun() {
  const bench::Tour& face = bench::tours().front();
  std::stringstream in(bench::tourScript(face, false));
  const char* kept[] = {"# bubble wash", "# page 1", "# mask brush"};
  std::string out;
  bool keep = true;  // the way in from the menu and the script's first wait
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("# ", 0) == 0) {
      keep = false;
      for (const char* k : kept) keep = keep || line.rfind(k, 0) == 0;
    }
    if (keep) out += line + "\n";
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> wanted;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--tour") == 0 && i + 1 < argc) {
      wanted.push_back(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: %s [--tour NAME]...\n", argv[0]);
      return 2;
    }
  }
  long frames = 0;
  if (wanted.empty()) {
    bench::Game game(false);
    game.launch();
    eng::Director::instance().setDrawEveryFrame(true);
    if (!game.play(shortRun(), "short run")) return 1;
    std::printf("short run: played, %ld frames\n",
                static_cast<long>(eng::Director::instance().frameCount()));
    return 0;
  }
  for (const bench::Tour& t : bench::tours()) {
    bool chosen = false;
    for (const std::string& w : wanted)
      chosen = chosen || std::string(t.screen).find(w) != std::string::npos;
    if (!chosen) continue;
    bench::Game game(false);
    game.launch();
    eng::Director::instance().setDrawEveryFrame(true);
    if (!game.play(bench::tourScript(t, false), t.screen)) return 1;
    frames += eng::Director::instance().frameCount();
    std::printf("%s: played, %ld frames so far\n", t.screen, frames);
  }
  if (frames == 0) {
    std::fprintf(stderr, "no tour matched\n");
    return 2;
  }
  return 0;
}
