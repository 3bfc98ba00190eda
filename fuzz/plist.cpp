// Property lists of any shape: the reader refuses what is not one with a message, and the
// typed accessors take whatever it gives.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "resources/plist.h"

namespace {

void visit(const eng::PlistValue& v, int depth) {
  (void)v.asNumber();
  (void)v.asBool();
  if (depth > 64) return;
  for (std::size_t i = 0; i < v.values.size(); ++i) {
    if (v.isDict() && i < v.keys.size()) (void)v.find(v.keys[i]);
    visit(v.values[i], depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto value = eng::parsePlist(text, &error);
  if (!value) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  visit(*value, 0);
  return 0;
}
