/*
 * Turns a script's text into one flat list of commands, then plays that list against the headless
 * platform. parseScript checks word counts, numbers and names up front and splices the commands of
 * played files in place, with playFile and parseLines calling each other over one shared Parse.
 * runScript reads the numbers by index without checking them again, so its list must come from
 * parseScript. Touch, key and host commands each step the platform, so a frame has run before the
 * next command.
 */
#include "app/script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "app/entry_points.h"
#include "base/log.h"
#include "input/touch.h"
#include "platform/headless/headless_platform.h"
#include "resources/png.h"
#include "scene/director.h"
#include "scene/dump.h"
#include "scene/layer.h"
#include "state/exit.h"

namespace {

// A count of 0 or more is exact and handled by one common branch of parseLines; -1 sends the verb
// to a branch of its own there.
struct Shape {
  const char* verb;
  int numbers;  // -1: free text follows
};

// A new verb needs a branch in runScript too, or it parses and then does nothing. "play" has none
// because parsing replaces it with the played file's commands.
constexpr Shape kShapes[] = {
    {"wait", 1},   {"tap", 2},   {"down", 2}, {"move", 2},       {"up", 2},
    {"cancel", 2}, {"drag", 5},  {"key", -1}, {"background", 0}, {"foreground", 0},
    {"host", -1},  {"shot", -1}, {"dump", 0}, {"expect", -1},    {"play", -1},
};

// How deep "play" may nest: a composed run plays a few activity scripts, never more.
constexpr int kMaxPlayDepth = 8;

// The most commands a whole run may come to, play lines included (the full game comes to about
// 2,400). Nesting alone multiplies: eight files of 30 play lines each would expand to 30^7
// commands.
constexpr std::size_t kMaxCommands = 100000;

// deliverHostEvent has one branch per name: a name added only here would be accepted and deliver
// nothing.
constexpr const char* kHostEvents[] = {"banner",   "unbanner",   "videodone", "reward",
                                       "noreward", "hintreward", "preloaded"};

// The longest single wait (an hour of frames; longer runs repeat waits) and the farthest a point
// may lie from the origin, in design points. Beyond them a number is a typing slip, and the
// frame count or the float it turns into would overflow.
constexpr double kMaxWait = 3600;
constexpr double kMaxCoordinate = 100000;
constexpr double kMaxMoves = 100000;
constexpr double kMaxRatio = 1000;

bool parseNumber(const std::string& word, double* out) {
  char* end = nullptr;
  *out = std::strtod(word.c_str(), &end);
  // The whole word must be used up, so "1.5x" fails. An empty word would pass the end test, hence
  // the last check. strtod also takes "inf" and "nan", which callers must turn away.
  return end && *end == '\0' && !word.empty();
}

// Empty when `v` may stand as number `index` of `verb`, else what is wrong with it.
std::string checkNumber(const std::string& verb, std::size_t index, double v,
                        const std::string& word) {
  // This comes first because comparisons with NaN are false, so NaN would slip through the range
  // tests below.
  if (!std::isfinite(v)) return "\"" + word + "\" is not a finite number";
  if (verb == "wait") {
    if (v < 0) return "wait needs a time of 0 or more";
    if (v > kMaxWait) return "wait takes at most 3600 seconds, not " + word;
  } else if (verb == "drag" && index == 4) {
    // Number 4 is the fifth, the move count; 2.5 is refused by the floor test. The upper bound
    // also keeps runScript's cast to int in range.
    if (v < 1 || v > kMaxMoves || v != std::floor(v))
      return "drag needs a whole number of moves, 1 to 100000";
  } else if (std::fabs(v) > kMaxCoordinate) {
    return "\"" + word + "\" is too far off the screen";
  }
  return {};
}

void deliverHostEvent(const ScriptCommand& c) {
  auto deliver = [c] {
    if (c.text == "banner")
      native::scaleUpView(nullptr, nullptr, static_cast<float>(c.numbers[0]));
    else if (c.text == "unbanner")
      native::scaleDownView(nullptr, nullptr);
    else if (c.text == "videodone")
      native::onOver(nullptr, nullptr);
    else if (c.text == "reward")
      native::rewarded::giveReward(nullptr, nullptr);
    else if (c.text == "noreward")
      native::rewarded::rewardNotAvailable(nullptr, nullptr);
    else if (c.text == "hintreward")
      native::interstitial::giveReward(nullptr, nullptr);
    else if (c.text == "preloaded")
      native::second::FullscreenAdPreloaded(nullptr, nullptr, true);
  };
  if (c.fromThread) {
    std::thread t(deliver);
    // Joining at once means the entry point has returned before the script goes on; the step that
    // runScript takes next gives the handed-over work its frame.
    t.join();
  } else {
    deliver();
  }
}

using Commands = std::vector<ScriptCommand>;

// A script file as read once in a parse: its name without links and dots, and its text.
struct ReadFile {
  std::filesystem::path key;
  std::string text;
};

// What one parse carries through its plays: the files being played, the files read so far (a
// file played a thousand times is read once), and how many commands (play lines included) the
// run has come to.
struct Parse {
  // Link-free names of the files open at this moment, outermost first; playFile pushes and pops
  // them.
  std::vector<std::filesystem::path> playing;
  std::map<std::filesystem::path, ReadFile> read;
  // Never reset between files, so a file played twice counts twice even though it is read once.
  std::size_t commands = 0;
};

std::optional<Commands> parseLines(const std::string& text, ScriptError* error,
                                   const std::filesystem::path& dir, Parse& parse);

// The commands of the script file `name`, read relative to `dir`.
std::optional<Commands> playFile(const std::string& name, const std::filesystem::path& dir,
                                 Parse& parse, std::string* why) {
  namespace fs = std::filesystem;
  auto& playing = parse.playing;
  // A relative name is taken from the folder of the file holding the play line; an absolute one
  // replaces `dir`.
  fs::path path = dir.empty() ? fs::path(name) : dir / name;
  auto known = parse.read.find(path);
  if (known == parse.read.end()) {
    std::error_code ec;
    // Two spellings of one file, such as a link or a "../" path, get the same key, so a loop is
    // caught either way.
    fs::path key = fs::weakly_canonical(path, ec);
    if (ec) key = path;
    std::ifstream in(path);
    if (!in) {
      *why = "cannot read the script " + path.string();
      return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Nested plays add to this map while the text and key found here are still in use; std::map
    // keeps them valid through insertions.
    known = parse.read.emplace(path, ReadFile{key, text.str()}).first;
  }
  const fs::path& key = known->second.key;
  // Only files still open count, so playing one file twice in a row is fine. The top script is not
  // on the list, since only its text is known: if it plays itself, it is entered once and refused
  // at the second level.
  if (std::find(playing.begin(), playing.end(), key) != playing.end()) {
    *why = "\"" + name + "\" is already being played";
    return std::nullopt;
  }
  if (static_cast<int>(playing.size()) >= kMaxPlayDepth) {
    *why = "plays nest more than " + std::to_string(kMaxPlayDepth) + " deep";
    return std::nullopt;
  }
  playing.push_back(key);
  ScriptError inner;
  auto commands = parseLines(known->second.text, &inner, path.parent_path(), parse);
  playing.pop_back();
  // Each level puts its own place in front, so a fault two files down reads "in a.txt:3: in
  // b.txt:7: ...".
  if (!commands) *why = "in " + name + ":" + std::to_string(inner.line) + ": " + inner.message;
  return commands;
}

std::optional<Commands> parseLines(const std::string& text, ScriptError* error,
                                   const std::filesystem::path& dir, Parse& parse) {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  // Captures lineNo by reference, so the error carries the line being read at the time of the
  // call.
  auto fail = [&](const std::string& message) {
    if (error) *error = {lineNo, message};
    return std::nullopt;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    // The cut applies to every verb: "expect level #2" looks for "level" only.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    // Blank and comment-only lines have been skipped by now and are not counted.
    if (++parse.commands > kMaxCommands)
      return fail("the script comes to more than " + std::to_string(kMaxCommands) + " commands");

    ScriptCommand c;
    c.line = lineNo;
    c.verb = w[0];
    const Shape* shape = nullptr;
    for (const Shape& s : kShapes)
      if (c.verb == s.verb) shape = &s;
    if (!shape) return fail("unknown command \"" + c.verb + "\"");

    if (shape->numbers >= 0) {
      if (static_cast<int>(w.size()) - 1 != shape->numbers)
        return fail("\"" + c.verb + "\" takes " + std::to_string(shape->numbers) + " number(s)");
      for (std::size_t i = 1; i < w.size(); ++i) {
        double v = 0;
        if (!parseNumber(w[i], &v)) return fail("\"" + w[i] + "\" is not a number");
        if (auto why = checkNumber(c.verb, i - 1, v, w[i]); !why.empty()) return fail(why);
        c.numbers.push_back(v);
      }
    } else if (c.verb == "key") {
      if (w.size() != 2 || w[1] != "back") return fail("only \"key back\" is known");
      c.text = "back";
    } else if (c.verb == "host") {
      if (w.size() < 2) return fail("\"host\" needs an event");
      c.text = w[1];
      bool known = false;
      for (const char* e : kHostEvents) known = known || c.text == e;
      if (!known) return fail("unknown host event \"" + c.text + "\"");
      // `next` is the first word not yet used. "host banner 0.8 thread" moves it 2, 3, 4 and ends
      // at the word count; "host reward now" stops at 2 and reports "now".
      std::size_t next = 2;
      if (c.text == "banner") {
        double r = 0;
        if (w.size() < 3 || !parseNumber(w[2], &r)) return fail("\"host banner\" needs a ratio");
        if (!std::isfinite(r)) return fail("\"" + w[2] + "\" is not a finite number");
        // Zero, negative and above-1 ratios pass here; applyBannerSqueeze is what ignores them.
        if (std::fabs(r) > kMaxRatio) return fail("a banner ratio is at most 1000 either way");
        c.numbers.push_back(r);
        next = 3;
      }
      if (next < w.size() && w[next] == "thread") {
        c.fromThread = true;
        ++next;
      }
      if (next != w.size()) return fail("unexpected \"" + w[next] + "\"");
    } else if (c.verb == "shot") {
      if (w.size() != 2) return fail("\"shot\" needs one name");
      if (w[1].find('/') != std::string::npos || w[1] == "." || w[1] == "..")
        return fail("a shot name cannot contain '/'");
      c.text = w[1];
    } else if (c.verb == "expect") {
      // Taken from the raw line, not the split words, so spaces inside the text survive: "expect
      // a  b " gives "a  b". Trimming "\r" lets files with Windows line ends match.
      auto pos = raw.find("expect");
      std::string rest = raw.substr(pos + 6);
      rest.erase(0, rest.find_first_not_of(" \t"));
      rest.erase(rest.find_last_not_of(" \t\r") + 1);
      if (rest.empty()) return fail("\"expect\" needs a text");
      c.text = rest;
    } else if (c.verb == "play") {
      if (w.size() != 2) return fail("\"play\" needs one script file");
      std::string why;
      auto played = playFile(w[1], dir, parse, &why);
      if (!played) return fail(why);
      // The play line itself is dropped, and the spliced commands keep the line numbers of their
      // own file.
      out.insert(out.end(), played->begin(), played->end());
      continue;
    }
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace

std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, ScriptError* error,
                                                      const std::filesystem::path& dir) {
  Parse parse;
  return parseLines(text, error, dir, parse);
}

int runScript(const std::vector<ScriptCommand>& commands, eng::HeadlessPlatform& platform,
              const ScriptHooks& hooks) {
  auto& director = eng::Director::instance();
  for (const ScriptCommand& c : commands) {
    // Any command may have ended the game, so this is asked before each one; the rest of the
    // script is then skipped.
    if (director.isEnded()) break;
    const auto& n = c.numbers;
    // Reads the pair at i and i + 1, so a drag starts at at(0) and ends at at(2).
    auto at = [&](std::size_t i) {
      return eng::Vec2(static_cast<float>(n[i]), static_cast<float>(n[i + 1]));
    };
    if (c.verb == "wait") {
      platform.advance(n[0]);
    } else if (c.verb == "tap") {
      platform.touchBeganAt(0, at(0));
      // The press and the release get a frame each, so they never arrive within the same one.
      platform.step();
      platform.touchEndedAt(0, at(0));
      platform.step();
    } else if (c.verb == "down") {
      platform.touchBeganAt(0, at(0));
      platform.step();
    } else if (c.verb == "move") {
      platform.touchMovedAt(0, at(0));
      platform.step();
    } else if (c.verb == "up") {
      platform.touchEndedAt(0, at(0));
      platform.step();
    } else if (c.verb == "cancel") {
      platform.touchCancelledAt(0, at(0));
      platform.step();
    } else if (c.verb == "drag") {
      eng::Vec2 a = at(0), b = at(2);
      int moves = static_cast<int>(n[4]);
      platform.touchBeganAt(0, a);
      platform.step();
      for (int i = 1; i <= moves; ++i) {
        // t ends at exactly 1: a drag from x 0 to 100 in 4 moves visits 25, 50, 75 and 100, and
        // takes 6 frames with press and release.
        float t = static_cast<float>(i) / static_cast<float>(moves);
        platform.touchMovedAt(0, a + (b - a) * t);
        platform.step();
      }
      platform.touchEndedAt(0, b);
      platform.step();
    } else if (c.verb == "key") {
      platform.keyReleased(eng::KeyCode::Back);
      platform.step();
    } else if (c.verb == "background") {
      if (hooks.background) hooks.background();
    } else if (c.verb == "foreground") {
      if (hooks.foreground) hooks.foreground();
    } else if (c.verb == "host") {
      deliverHostEvent(c);
      platform.step();
    } else if (c.verb == "shot") {
      // Draws right before the frame buffer is read below. A folder or file that cannot be written
      // only warns and leaves the exit status alone.
      director.drawScene();
      std::filesystem::path dir = hooks.shotsDir.empty() ? "." : hooks.shotsDir;
      std::error_code ec;
      std::filesystem::create_directories(dir, ec);
      std::string error;
      if (ec)  // say why the folder is not there rather than that the file is not
        eng::warn("cannot make the shots folder %s: %s", dir.c_str(), ec.message().c_str());
      else if (!eng::writePng(director.frameBuffer(), (dir / (c.text + ".png")).string(), &error))
        eng::warn("%s", error.c_str());
    } else if (c.verb == "dump") {
      if (eng::Scene* scene = director.getRunningScene())
        eng::dumpTree(scene, [](const std::string& line) { eng::log("%s", line.c_str()); });
    } else if (c.verb == "expect") {
      // With runProgram's hook, a matching line from any earlier point of the run counts, start-up
      // included. A missing hook fails the expectation, and the first failure ends the script.
      if (!hooks.logContains || !hooks.logContains(c.text)) {
        std::fprintf(stderr, "script line %d: expected a log line containing \"%s\"\n", c.line,
                     c.text.c_str());
        return 1;
      }
    }
  }
  return director.isEnded() ? exitStatus() : 0;
}
