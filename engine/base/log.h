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

// Lines written while a touch is handed to the game (touch positions, rub counters: about a
// thousand on one visit to a spa) are touch lines, so that a sink can keep them to a log file.
// The input dispatcher holds a scope while it delivers a touch; the sink asks on the same thread.
class TouchLogScope {
 public:
  TouchLogScope();
  ~TouchLogScope();
  TouchLogScope(const TouchLogScope&) = delete;
  TouchLogScope& operator=(const TouchLogScope&) = delete;
};
bool loggingFromTouch();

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
