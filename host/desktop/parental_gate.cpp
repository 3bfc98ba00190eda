/*
 * Keeps the check as a small state machine: ask() draws the numbers and starts Asking, press()
 * compares each key with the next expected number, and a wrong key or cancel() ends in Refused.
 */
#include "host/desktop/parental_gate.h"

#include <algorithm>

ParentalGate::ParentalGate(uint32_t seed) : random_(seed) {}

void ParentalGate::ask() {
  // Taking the front of a shuffled 1 to 9 means no number can repeat.
  std::array<int, 9> all = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::shuffle(all.begin(), all.end(), random_);
  std::copy_n(all.begin(), numbers_.size(), numbers_.begin());
  entered_ = 0;
  state_ = State::Asking;
}

void ParentalGate::press(int digit) {
  // Ignoring keys outside Asking keeps entered_ a valid index into numbers_.
  if (state_ != State::Asking || digit < 1 || digit > 9) return;
  if (digit != numbers_[static_cast<std::size_t>(entered_)]) {
    state_ = State::Refused;
    return;
  }
  if (++entered_ == static_cast<int>(numbers_.size())) state_ = State::Passed;
}

void ParentalGate::cancel() {
  if (state_ == State::Asking) state_ = State::Refused;
}

const char* ParentalGate::word(int digit) {
  static constexpr const char* kWords[] = {"zero", "one", "two",   "three", "four",
                                           "five", "six", "seven", "eight", "nine"};
  return digit >= 0 && digit <= 9 ? kWords[digit] : "";
}

std::string ParentalGate::words() const {
  std::string s;
  for (int n : numbers_) {
    if (!s.empty()) s += ", ";
    s += word(n);
  }
  return s;
}
