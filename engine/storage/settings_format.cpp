/*
 * Turns a map of settings into line-based text and back. The writer puts out the header, one entry
 * a line and a closing count; the parser checks the same pieces in that order, skips an entry it
 * cannot read and gathers a list of problems instead of stopping. Escaping takes spaces and line
 * ends out of the keys, which is what lets the parser split at plain spaces and newlines. The
 * header is one string for the whole process, used for both writing and reading, so it has to be
 * the same at both times.
 */
#include "storage/settings_format.h"

#include <charconv>
#include <cstdio>
#include <system_error>

namespace eng {
namespace {

// A function-local static is built at its first use, so it can be set or read even while other
// static objects are being initialised.
std::string& header() {
  static std::string h = "settings 1";
  return h;
}

// Takes an unsigned char on purpose: as a signed char, a UTF-8 byte such as 0xC3 would be
// negative, compare below the space and be escaped.
bool needsEscape(unsigned char c) {
  return c <= ' ' || c == 0x7f || c == '%';
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The whole text has to be the number: "12x" stops at the x and is refused, as are a leading
// space, a plus sign and a value out of range for T.
template <typename T>
bool parseNumber(std::string_view s, T& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// Shows a token from a damaged file in a message: printable ASCII as is, the rest as \xNN, cut
// to a readable length.
std::string shown(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size() && i < 40; ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    }
  }
  if (s.size() > 40) out += "...";
  return out;
}

}  // namespace

// The key "a b%" becomes "a%20b%25". The empty key needs a form of its own, because an empty token
// would leave two spaces side by side in the line.
std::string escapeSettingKey(std::string_view key) {
  if (key.empty()) return "%";
  std::string out;
  out.reserve(key.size());
  for (char ch : key) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (needsEscape(c)) {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    } else {
      out += ch;
    }
  }
  return out;
}

bool unescapeSettingKey(std::string_view token, std::string& key) {
  key.clear();
  // Has to come before the loop, which would take the lone '%' for an escape without its digits.
  if (token == "%") return true;
  if (token.empty()) return false;
  for (std::size_t i = 0; i < token.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(token[i]);
    if (c == '%') {
      // Both digits must be there: in "a%4" the '%' is at 1, and 1 + 2 reaches the length 3, so
      // the token is refused.
      if (i + 2 >= token.size()) return false;
      int hi = hexDigit(token[i + 1]), lo = hexDigit(token[i + 2]);
      if (hi < 0 || lo < 0) return false;
      key += static_cast<char>(hi * 16 + lo);
      // Skips the two digits; the loop's own step skips the '%'.
      i += 2;
    } else if (needsEscape(c)) {
      return false;
    } else {
      key += static_cast<char>(c);
    }
  }
  return true;
}

std::string settingValueText(const SettingValue& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  char buf[64];
  std::to_chars_result r;
  if (auto* i = std::get_if<int>(&v)) {
    r = std::to_chars(buf, buf + sizeof buf, *i);
  } else {
    // Without a precision, to_chars gives the shortest text that reads back to the same float, and
    // unlike printf it does not depend on the locale.
    r = std::to_chars(buf, buf + sizeof buf, std::get<float>(v));
  }
  return std::string(buf, r.ptr);
}

void setSettingsHeader(std::string_view text) {
  header() = text;
}

const std::string& settingsHeader() {
  return header();
}

std::string formatSettings(const SettingMap& values) {
  std::string out(header());
  out += '\n';
  for (const auto& [key, value] : values) {
    const char* type = std::holds_alternative<bool>(value)  ? "bool"
                       : std::holds_alternative<int>(value) ? "int"
                                                            : "float";
    out += type;
    out += ' ';
    out += escapeSettingKey(key);
    out += ' ';
    out += settingValueText(value);
    out += '\n';
  }
  out += "end " + std::to_string(values.size()) + "\n";
  return out;
}

std::vector<SettingsProblem> parseSettings(std::string_view text, SettingMap& out) {
  out.clear();
  std::vector<SettingsProblem> problems;
  auto problem = [&](std::size_t line, std::string what) {
    problems.push_back({line, std::move(what)});
  };
  if (text.empty()) {
    problem(0, "the file is empty");
    return problems;
  }

  std::size_t pos = 0, lineNo = 0, endLine = 0;
  while (pos < text.size()) {
    ++lineNo;
    std::size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) {
      // A last line without its line end may have lost its tail ("int totalHint 1" of "12").
      problem(lineNo, "cut short (no line end)");
      break;
    }
    std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    if (lineNo == 1) {
      if (line != header()) problem(1, "not a settings file (header '" + shown(line) + "')");
      continue;
    }
    if (endLine) {
      problem(lineNo, "text after the end line");
      continue;
    }
    std::size_t s1 = line.find(' ');
    std::string_view type = line.substr(0, s1);
    if (type == "end") {
      std::size_t count = 0;
      endLine = lineNo;
      if (s1 == std::string_view::npos || !parseNumber(line.substr(s1 + 1), count))
        problem(lineNo, "bad end line '" + shown(line) + "'");
      else if (count != out.size() && problems.empty())  // else the count says nothing new
        problem(lineNo, "end line counts " + std::to_string(count) + " entries, found " +
                            std::to_string(out.size()));
      continue;
    }
    // Exactly two spaces are allowed. In "int a 5" they are at 3 and 5, so the key is the one byte
    // between them and the value starts at 6. In "int  5" the key token is empty, which
    // unescapeSettingKey() refuses.
    std::size_t s2 = s1 == std::string_view::npos ? s1 : line.find(' ', s1 + 1);
    if (s2 == std::string_view::npos || line.find(' ', s2 + 1) != std::string_view::npos) {
      problem(lineNo, "expected 'type key value', found '" + shown(line) + "'");
      continue;
    }
    std::string_view keyToken = line.substr(s1 + 1, s2 - s1 - 1);
    std::string_view valueText = line.substr(s2 + 1);
    std::string key;
    if (!unescapeSettingKey(keyToken, key)) {
      problem(lineNo, "badly escaped key '" + shown(keyToken) + "'");
      continue;
    }

    SettingValue value;
    if (type == "bool") {
      if (valueText == "true") {
        value = true;
      } else if (valueText == "false") {
        value = false;
      } else {
        problem(lineNo, "bad bool value '" + shown(valueText) + "'");
        continue;
      }
    } else if (type == "int") {
      int i = 0;
      if (!parseNumber(valueText, i)) {
        problem(lineNo, "bad int value '" + shown(valueText) + "'");
        continue;
      }
      value = i;
    } else if (type == "float") {
      float f = 0;
      if (!parseNumber(valueText, f)) {
        problem(lineNo, "bad float value '" + shown(valueText) + "'");
        continue;
      }
      value = f;
    } else {
      problem(lineNo, "unknown type '" + shown(type) + "'");
      continue;
    }
    if (!out.emplace(std::move(key), value).second)
      problem(lineNo, "key '" + shown(keyToken) + "' appears twice");
  }
  // Catches a file that lost whole lines at its end, where the last line left still has its line
  // end.
  if (!endLine) problem(0, "cut short (no end line)");
  return problems;
}

std::string describeProblems(const std::vector<SettingsProblem>& problems) {
  constexpr std::size_t kShown = 4;
  std::string out;
  for (std::size_t i = 0; i < problems.size() && i < kShown; ++i) {
    if (i) out += "; ";
    if (problems[i].line) out += "line " + std::to_string(problems[i].line) + ": ";
    out += problems[i].what;
  }
  if (problems.size() > kShown)
    out += "; and " + std::to_string(problems.size() - kShown) + " more";
  return out;
}

}  // namespace eng
