#include "host/desktop/parental_gate.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using State = ParentalGate::State;

TEST(ParentalGate, TheNumbersInOrderPassAnyOtherKeyOrCancelRefuses) {
  ParentalGate gate(7);
  gate.ask();
  const auto n = gate.numbers();
  EXPECT_EQ(std::set<int>(n.begin(), n.end()).size(), 3u);
  for (int d : n) {
    EXPECT_GE(d, 1);
    EXPECT_LE(d, 9);
  }
  EXPECT_EQ(gate.words(), std::string(ParentalGate::word(n[0])) + ", " + ParentalGate::word(n[1]) +
                              ", " + ParentalGate::word(n[2]));

  gate.press(n[0]);
  gate.press(n[1]);
  EXPECT_EQ(gate.state(), State::Asking);
  gate.press(n[2]);
  EXPECT_EQ(gate.state(), State::Passed);
  gate.press(n[0]);  // keys after the answer change nothing
  EXPECT_EQ(gate.state(), State::Passed);

  // A right first number, then the first again (a child tapping the same key): refused, and a
  // later right key does not bring it back.
  gate.ask();
  gate.press(gate.numbers()[0]);
  gate.press(gate.numbers()[0]);
  EXPECT_EQ(gate.state(), State::Refused);
  gate.press(gate.numbers()[1]);
  EXPECT_EQ(gate.state(), State::Refused);

  gate.ask();
  EXPECT_EQ(gate.entered(), 0);
  gate.cancel();
  EXPECT_EQ(gate.state(), State::Refused);
}

TEST(ParentalGate, TappingAtRandomAlmostNeverPasses) {
  ParentalGate gate(1);
  std::mt19937 child(2);
  std::uniform_int_distribution<int> key(1, 9);
  int passed = 0;
  std::set<int> firsts;
  for (int round = 0; round < 5000; ++round) {
    gate.ask();
    firsts.insert(gate.numbers()[0]);
    while (gate.state() == State::Asking) gate.press(key(child));
    if (gate.state() == State::Passed) ++passed;
  }
  // One in 729 on average: about 7 of 5000.
  EXPECT_LT(passed, 20);
  EXPECT_EQ(firsts.size(), 9u);  // every question is new, not one fixed answer to learn
}
