// A monkey soak: seeded random play of the running game on the headless platform, for as long
// as asked in game time. Taps and drags land mostly on what the screen shows (a random point of
// a random visible sprite), some anywhere; among them come back keys (never on the main menu,
// where back ends the game), the app leaving and coming back, and the host's callbacks (rewards
// granted and refused, banner squeezes with good and bad ratios, the interstitial and video
// notices, some from another thread). All the while the host's own thread keeps sending the
// notices that do not steer the game (video finished, ad preloaded), a few a second of game time,
// on whichever frames they reach. The same seed plays the same game.
//
// Every `reportEvery` seconds of game time a line "soak T s: SCREEN nodes=N rss=R MiB ..." goes
// to the log; the figures come back at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace eng {
class HeadlessPlatform;
}

struct SoakOptions {
  double seconds = 60;      // game time to play
  uint32_t seed = 1;        // the monkey's choices
  int drawEvery = 4;        // composite every n-th frame (0: never), as a phone would draw
  double reportEvery = 60;  // game seconds between log lines
  std::function<void()> background, foreground;  // the app leaving and coming back
};

struct SoakFigures {
  double gameTime = 0;
  std::set<std::string> screens;  // every screen that ran
  long taps = 0, drags = 0, backs = 0, lifecycles = 0, hostEvents = 0, frames = 0;
  std::size_t minNodes = 0, maxNodes = 0;  // the running scene's tree, sampled each second
  double minRssMiB = 0, maxRssMiB = 0;     // the process, sampled with the log lines
  bool ended = false;                      // the game ended itself before the time was up
  bool stalled = false;                    // the frame loop stopped and stayed stopped
  long hostThreadRounds = 0;  // notices from the host's thread: as many as its pace allowed
};

SoakFigures runSoak(eng::HeadlessPlatform& platform, const SoakOptions& options);

// "screens=8 (A B ...) taps=... nodes=MIN..MAX rss=MIN..MAX MiB" (not the host thread's rounds,
// which follow the machine's pace)
std::string describe(const SoakFigures& f);
