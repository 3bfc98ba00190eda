// Picks the compositor's thread count, one or two, by what the frames cost. Two threads win on an
// idle machine, but where other work holds the cores (a loaded desktop, a phone's little cores
// beside its big ones) the main thread can wait longer for the second band's thread than that
// band takes to draw, and one thread is faster. The chooser stays on one count, now and then
// tries the other for a few frames, and takes it only when it drew clearly cheaper per pixel than
// the frames just before the trial. A trial that loses waits twice as long before the next one, up
// to a limit, so a count that keeps losing costs only a small share of the frames. When the frames
// on the settled count grow clearly dearer than they were at the last trial (load that came),
// the next trial comes early, though never before the shortest wait.
//
// Only the count changes, never a pixel: bands give the same picture on any number of threads.
#pragma once

namespace eng {

class ThreadChooser {
 public:
  static constexpr int kWindow = 20;      // drawn frames compared on each side of a trial
  static constexpr int kFirstWait = 120;  // drawn frames before the first trial, and after a switch
  static constexpr int kLongestWait = 600;  // the wait's limit after trials that lost
  static constexpr double kMargin = 0.10;   // the trial must be this much cheaper to be taken
  static constexpr double kRise = 0.30;     // a window this much dearer brings the trial forward

  // `most`: the threads the process may use (below two, always one).
  explicit ThreadChooser(int most = 2);

  int threads() const { return trying_ ? other() : settled_; }
  // The count to settle on before any frame was measured.
  void settle(int threads);

  // One frame drawn on threads(): the seconds it took and the pixels it redrew. Frames that
  // redrew nothing are not counted.
  void measure(double seconds, double pixels);

  // Trials so far and those that were taken (for the benchmark's report).
  int trials() const { return trials_; }
  int switches() const { return switches_; }

 private:
  int other() const { return settled_ == 1 ? 2 : 1; }

  bool can_ = true;
  int settled_ = 2;
  bool trying_ = false;
  int wait_ = kFirstWait;
  int frames_ = 0;                   // drawn frames in the current stay or trial
  double seconds_ = 0, pixels_ = 0;  // the last window before a trial, then the trial's
  double before_ = 0;                // seconds per pixel of the window before the trial
  double reference_ = 0;             // the same of the first window of the stay (0: none yet)
  int trials_ = 0, switches_ = 0;
};

}  // namespace eng
