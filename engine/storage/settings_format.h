// The text form of the settings file, one entry a line:
//
//   quillmere-settings 1
//   bool isfirstrun true
//   int totalHint 3
//   float adScaleRatio 1
//   end 3
//
// Keys are escaped so that each is one token: bytes up to space, DEL and '%' become %XX, and the
// empty key is written as a lone "%". The closing "end <count>" line (with its line end) shows
// that the file was written whole; a file without it was cut short.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

using SettingValue = std::variant<bool, int, float>;
using SettingMap = std::map<std::string, SettingValue, std::less<>>;

std::string formatSettings(const SettingMap& values);

// Parses a whole file. On failure returns false and says what is wrong in `error` (with the
// line number where there is one); `out` is then left empty.
bool parseSettings(std::string_view text, SettingMap& out, std::string& error);

std::string escapeSettingKey(std::string_view key);
// False when `token` is not a valid escaped key.
bool unescapeSettingKey(std::string_view token, std::string& key);

// How a value is written in the file: true/false, decimal, the shortest float that reads back
// exactly.
std::string settingValueText(const SettingValue& v);

}  // namespace eng
