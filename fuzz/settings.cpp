// The settings format: any text reads into entries and problems, never more; what reads writes
// back to a file that reads whole, with the same values bit for bit.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "state/game_facts.h"
#include "storage/settings_format.h"

namespace {

bool sameBits(const eng::SettingValue& a, const eng::SettingValue& b) {
  if (a.index() != b.index()) return false;
  if (auto* f = std::get_if<float>(&a)) {
    float g = std::get<float>(b);
    return std::memcmp(f, &g, sizeof g) == 0;
  }
  return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const bool gameHeader = [] {
    eng::setSettingsHeader(kSettingsHeader);  // the game's files, as the seeds are
    return true;
  }();
  (void)gameHeader;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  eng::SettingMap read;
  auto problems = eng::parseSettings(text, read);
  if (problems.empty() && read.empty() && text.find("end 0") == std::string_view::npos)
    __builtin_trap();  // a whole file with nothing in it still ends with "end 0"
  (void)eng::describeProblems(problems);

  eng::SettingMap again;
  if (!eng::parseSettings(eng::formatSettings(read), again).empty()) __builtin_trap();
  if (again.size() != read.size()) __builtin_trap();
  for (auto a = read.begin(), b = again.begin(); a != read.end(); ++a, ++b)
    if (a->first != b->first || !sameBits(a->second, b->second)) __builtin_trap();
  return 0;
}
