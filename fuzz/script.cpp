// Script files: a line is a command or a refusal naming its line; every number of a command
// that reads is finite and within what the runner can play, and a run never comes to more
// commands than it may hold.
//
// An input is the script itself, then optionally a line "--- s" and the text of a second file.
// The second file is written as "s" beside the script and again as "d/s", "d/d/s", ... so
// "play s" reaches it and its own "play d/s" lines reach the next copy; the copy as deep as
// plays may nest is empty. Plays nest and multiply as far as a run of real files could.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/script.h"

namespace {

namespace fs = std::filesystem;

constexpr char kSecondFile[] = "\n--- s\n";
constexpr int kCopies = 8;  // as deep as plays may nest

const fs::path& folder() {
  static const fs::path dir = [] {
    std::string name = (fs::temp_directory_path() / "quillmere-fuzz-script-XXXXXX").string();
    if (!mkdtemp(name.data())) __builtin_trap();
    fs::path d = name;
    fs::path at = d;
    for (int i = 1; i < kCopies; ++i) fs::create_directories(at /= "d");
    std::atexit([] { fs::remove_all(folder()); });
    return d;
  }();
  return dir;
}

void writeSecondFile(const std::string& text) {
  fs::path at = folder();
  for (int i = 0; i < kCopies; ++i, at /= "d")
    std::ofstream(at / "s", std::ios::binary) << (i + 1 < kCopies ? text : std::string());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  std::string text(bytes, size), second;
  if (const void* cut = memmem(bytes, size, kSecondFile, sizeof kSecondFile - 1)) {
    std::size_t at = static_cast<std::size_t>(static_cast<const char*>(cut) - bytes);
    second = text.substr(at + sizeof kSecondFile - 1);
    text.resize(at + 1);
  }
  writeSecondFile(second);

  ScriptError error;
  auto commands = parseScript(text, &error, folder());
  if (!commands) {
    if (error.line < 1 || error.message.empty()) __builtin_trap();
    return 0;
  }
  if (commands->size() > 100000) __builtin_trap();  // the most a run may come to
  for (const ScriptCommand& c : *commands) {
    if (c.line < 1 || c.verb.empty()) __builtin_trap();
    for (double n : c.numbers)
      if (!std::isfinite(n) || std::fabs(n) > 100000) __builtin_trap();  // the widest bound
    if (c.verb == "wait" && !(c.numbers[0] >= 0 && c.numbers[0] <= 3600)) __builtin_trap();
  }
  return 0;
}
