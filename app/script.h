// Scripted runs: one command a line, `#` starts a comment, times in game seconds, points in
// design points (origin bottom left) that the runner turns into window pixels and injects as raw
// touches, so the game's own conversion is exercised.
//
//   wait T | tap X Y | down X Y | move X Y | up X Y | cancel X Y | drag X1 Y1 X2 Y2 N
//   key back | background | foreground
//   host banner R | host unbanner | host videodone | host reward | host noreward
//   host hintreward | host preloaded        (append "thread" to deliver from another thread)
//   shot NAME | dump | expect TEXT
//   play FILE                                (the commands of another script, in place)
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class HeadlessPlatform;
}

struct ScriptCommand {
  int line = 0;
  std::string verb;             // "wait", "tap", "host", ...
  std::vector<double> numbers;  // the numeric arguments
  std::string text;             // shot name, expect text, host event, key name
  bool fromThread = false;      // host events: delivered from another thread
};

struct ScriptError {
  int line = 0;
  std::string message;
};

// Parses a whole script; on the first bad line returns the error instead. "play FILE" puts the
// commands of FILE (relative to `dir`) in its place; a bad line there is reported at the play
// line, naming the file and its own line. Plays nest at most 8 deep and never loop, and a whole
// run comes to at most 100000 commands, play lines included.
std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, ScriptError* error,
                                                      const std::filesystem::path& dir = {});

// What running a script needs from the program.
struct ScriptHooks {
  std::function<void()> background;
  std::function<void()> foreground;
  std::string shotsDir;                                 // "shot NAME" writes NAME.png here
  std::function<bool(const std::string&)> logContains;  // for "expect"
};

// Runs the commands on the headless platform of the director. Returns the exit status: 0 at the
// end of the script, 1 when an "expect" fails, or the game's own status when it ends itself.
int runScript(const std::vector<ScriptCommand>& commands, eng::HeadlessPlatform& platform,
              const ScriptHooks& hooks);
