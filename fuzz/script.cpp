// Script files: a line is a command or a refusal naming its line; every number of a command
// that reads is finite and within what the runner can play.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  ScriptError error;
  auto commands = parseScript(text, &error);
  if (!commands) {
    if (error.line < 1 || error.message.empty()) __builtin_trap();
    return 0;
  }
  for (const ScriptCommand& c : *commands) {
    if (c.line < 1 || c.verb.empty()) __builtin_trap();
    for (double n : c.numbers)
      if (!std::isfinite(n) || std::fabs(n) > 100000) __builtin_trap();  // the widest bound
    if (c.verb == "wait" && !(c.numbers[0] >= 0 && c.numbers[0] <= 3600)) __builtin_trap();
  }
  return 0;
}
