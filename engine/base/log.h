// The debug log. Every call writes one printf-formatted line to the current sink, verbatim.
// Tests install a capturing sink; the program writes to stderr or a file.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

using LogSink = std::function<void(std::string_view line)>;

// Formats and writes one line (the text as formatted; the sink decides about line ends).
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Writes a warning line prefixed with "warning: ".
void warn(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Replaces the sink; returns the previous one. An empty sink restores the default (stderr).
LogSink setLogSink(LogSink sink);

// Event trace: when enabled, trace() writes "~ <time with 3 decimals> <text>" to the log.
void setTraceEnabled(bool on);
bool traceEnabled();
void setTraceClock(std::function<double()> clock);
void trace(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Collects log lines while alive (tests). Restores the previous sink on destruction.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  std::size_t count(std::string_view text) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  LogSink previous_;
};

}  // namespace eng
