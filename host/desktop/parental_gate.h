// The grown-up check before something leaves the game (the store page, a shared picture). Three
// different numbers from 1 to 9 are written out as words ("seven, two, nine"); they must be
// pressed in that order on a keypad of 1 to 9. A wrong key ends the check as refused. A child who
// cannot read yet has nothing to go on, and tapping at random gets through about once in 729
// tries.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>

class ParentalGate {
 public:
  enum class State { Closed, Asking, Passed, Refused };

  explicit ParentalGate(uint32_t seed);

  // A new question with new numbers.
  void ask();
  // A key of the keypad, 1 to 9, while asking.
  void press(int digit);
  // Closed without an answer: refused.
  void cancel();
  // Back to Closed once the host has acted on the answer.
  void reset() { state_ = State::Closed; }

  State state() const { return state_; }
  const std::array<int, 3>& numbers() const { return numbers_; }
  // How many of the numbers have been pressed correctly so far.
  int entered() const { return entered_; }
  // The numbers as the question writes them: "seven, two, nine".
  std::string words() const;
  static const char* word(int digit);

 private:
  std::mt19937 random_;
  std::array<int, 3> numbers_{};
  int entered_ = 0;
  State state_ = State::Closed;
};
