// The text form of the settings file, one entry a line:
//
//   <header: settingsHeader()>
//   bool isfirstrun true
//   int totalHint 3
//   float adScaleRatio 1
//   end 3
//
// Keys are escaped so that each is one token: bytes up to space, DEL and '%' become %XX, and the
// empty key is written as a lone "%". The closing "end <count>" line (with its line end) shows
// that the file was written whole; a file without it was cut short. Lines may end in CRLF (a file
// that went through a text editor on another system).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

using SettingValue = std::variant<bool, int, float>;
using SettingMap = std::map<std::string, SettingValue, std::less<>>;

// The first line of a settings file names the program that writes it; a file with another first
// line is not read. The game sets its own at start-up, before it opens the store; until then it
// is "settings 1".
void setSettingsHeader(std::string_view header);
const std::string& settingsHeader();

std::string formatSettings(const SettingMap& values);

// Something wrong in a settings file: the line it is on (1 = the first), or 0 for the file as a
// whole (empty, cut short).
struct SettingsProblem {
  std::size_t line = 0;
  std::string what;
  bool operator==(const SettingsProblem&) const = default;
};

// Reads every entry of a file that can be read into `out` (emptied first), so one damaged line
// costs only that line. Returns what is wrong, in line order: an empty list means the file is
// whole. A key that appears twice keeps its first value.
std::vector<SettingsProblem> parseSettings(std::string_view text, SettingMap& out);

// "line 3: bad int value '3x'; line 9: ..." (at most a few, then how many more).
std::string describeProblems(const std::vector<SettingsProblem>& problems);

std::string escapeSettingKey(std::string_view key);
// False when `token` is not a valid escaped key.
bool unescapeSettingKey(std::string_view token, std::string& key);

// How a value is written in the file: true/false, decimal, the shortest float that reads back
// exactly.
std::string settingValueText(const SettingValue& v);

}  // namespace eng
