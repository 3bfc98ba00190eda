/*
 * Runs rounds of a callback on a separate thread that sleeps on an atomic frame count until the
 * main thread has raised it far enough.
 */
#include "host/host_thread.h"

#include <algorithm>

HostThread::HostThread(std::function<void(long)> round, int everyFrames)
    : round_(std::move(round)),
      everyFrames_(std::max(1, everyFrames)),
      thread_([this] { run(); }) {}

HostThread::~HostThread() {
  stop();
}

void HostThread::frameDone() {
  frames_.fetch_add(1);
  frames_.notify_one();
}

long HostThread::stop() {
  if (thread_.joinable()) {
    // Set before the count rises: a worker woken by the new count must find the flag, or it would
    // sleep again.
    stopping_.store(true);
    frames_.fetch_add(1);  // wakes it
    frames_.notify_one();
    thread_.join();
  }
  return rounds_;
}

void HostThread::run() {
  long seen = frames_.load();
  for (;;) {
    round_(rounds_++);
    long now = frames_.load();
    while (!stopping_.load() && now - seen < everyFrames_) {
      frames_.wait(now);
      now = frames_.load();
    }
    if (stopping_.load()) return;
    seen = now;
  }
}
