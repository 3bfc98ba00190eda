/*
 * Turns printf-style messages into strings and passes each one to a single replaceable sink. The
 * plain, warning and trace calls share the same path: format first, then emit under the sink
 * mutex. Tracing also depends on a flag and an optional clock, and a per-thread depth tells a sink
 * whether a line was written during touch delivery.
 */
#include "base/log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace eng {
namespace {

std::mutex& sinkMutex() {
  static std::mutex m;
  return m;
}
LogSink& sinkRef() {
  static LogSink s;
  return s;
}
bool g_trace = false;
std::function<double()>& clockRef() {
  static std::function<double()> c;
  return c;
}

std::string vformat(const char* fmt, va_list ap) {
  va_list copy;
  // Measuring uses up an argument list, so it runs on a copy. For "%d" with 42, n is 2 and the
  // second pass fills two characters plus the terminator.
  va_copy(copy, ap);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (n <= 0) return {};
  std::string s(static_cast<std::size_t>(n), '\0');
  std::vsnprintf(s.data(), s.size() + 1, fmt, ap);
  return s;
}

void emit(std::string_view line) {
  // The lock is held while the sink runs, so a sink must not log or replace the sink itself: the
  // mutex is not recursive.
  std::lock_guard<std::mutex> lock(sinkMutex());
  if (sinkRef()) {
    sinkRef()(line);
  } else {
    std::fwrite(line.data(), 1, line.size(), stderr);
    if (line.empty() || line.back() != '\n') std::fputc('\n', stderr);
  }
}

}  // namespace

void log(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string s = vformat(fmt, ap);
  va_end(ap);
  emit(s);
}

void warn(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string s = "warning: " + vformat(fmt, ap);
  va_end(ap);
  emit(s);
}

namespace {
thread_local int g_touchDepth = 0;
}

TouchLogScope::TouchLogScope() {
  ++g_touchDepth;
}
TouchLogScope::~TouchLogScope() {
  --g_touchDepth;
}
bool loggingFromTouch() {
  return g_touchDepth > 0;
}

LogSink setLogSink(LogSink sink) {
  std::lock_guard<std::mutex> lock(sinkMutex());
  LogSink old = std::move(sinkRef());
  sinkRef() = std::move(sink);
  return old;
}

void setTraceEnabled(bool on) {
  g_trace = on;
}
bool traceEnabled() {
  return g_trace;
}
void setTraceClock(std::function<double()> clock) {
  clockRef() = std::move(clock);
}

void trace(const char* fmt, ...) {
  if (!g_trace) return;
  va_list ap;
  va_start(ap, fmt);
  std::string body = vformat(fmt, ap);
  va_end(ap);
  double t = clockRef() ? clockRef()() : 0.0;
  char head[64];
  std::snprintf(head, sizeof head, "~ %.3f ", t);
  emit(std::string(head) + body);
}

LogCapture::LogCapture() {
  previous_ = setLogSink([this](std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() {
  // Nested captures must end in reverse order, since each puts back the sink it replaced.
  setLogSink(std::move(previous_));
}

bool LogCapture::contains(std::string_view text) const {
  return count(text) > 0;
}

std::size_t LogCapture::count(std::string_view text) const {
  std::size_t n = 0;
  for (auto& l : lines_)
    if (l.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace eng
