// What the advertising callbacks do on the main thread: a watched video clears the one lock the
// pending request names and keeps it cleared, a missing video is told to the player, and the
// interstitial's reward is one more hint only while a hint was asked for.
#include <gtest/gtest.h>

#include "game/game_fixture.h"
#include "hints/rewards.h"
#include "state/globals.h"

namespace {

class RewardsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    launch();
    step();
  }
};

struct PendingCase {
  const char* name;
  int level, panel, item;
  const char* cleared;  // the key the reward clears, or null when none is
};

class PendingRequest : public RewardsTest, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(PendingRequest, ClearsOnlyTheLockItNamesAndFlushesIt) {
  const PendingCase& c = GetParam();
  const char* locks[] = {"level1_tool_Locked", "isHair1Locked", "isShoks5Locked", "isGlass9Locked"};
  for (const char* key : locks) ASSERT_TRUE(eng::settings().getBool(key)) << key;
  whichLevel = c.level;
  adreq_PanelID = c.panel;
  adreq_ItemID = c.item;
  unlockFromPendingRequest();
  reopenStore();  // what was flushed
  for (const char* key : locks)
    EXPECT_EQ(eng::settings().getBool(key), !(c.cleared && std::string(key) == c.cleared)) << key;
}

INSTANTIATE_TEST_SUITE_P(Rewards, PendingRequest,
                         ::testing::Values(PendingCase{"LegSpaTool", 1, 3, 5, "level1_tool_Locked"},
                                           PendingCase{"GirlHair", 4, 0, 1, "isHair1Locked"},
                                           PendingCase{"GirlSocks", 4, 2, 5, "isShoks5Locked"},
                                           PendingCase{"GirlGlasses", 4, 4, 9, "isGlass9Locked"},
                                           PendingCase{"PanelPastTheLast", 4, 5, 1, nullptr},
                                           PendingCase{"NegativePanel", 4, -1, 1, nullptr},
                                           PendingCase{"OtherActivity", 3, 0, 1, nullptr}),
                         [](const ::testing::TestParamInfo<PendingCase>& i) {
                           return std::string(i.param.name);
                         });

TEST_F(RewardsTest, AMissingVideoIsToldToThePlayer) {
  hostRequests.requests.clear();
  reportVideoNotAvailable();
  EXPECT_EQ(hostRequests.requests,
            (std::vector<std::string>{"message Could Not Load Video, Try again after sometime !|"
                                      "Message"}));
}

TEST_F(RewardsTest, AHintRewardCountsOnlyWhileAHintWasAskedFor) {
  auto& store = eng::settings();
  store.setInt("totalHint", 2);
  grantHintReward();
  EXPECT_EQ(store.getInt("totalHint"), 2);

  store.setBool("isRequestedHint", true);
  grantHintReward();
  grantHintReward();  // the second finds the request answered
  reopenStore();
  EXPECT_EQ(eng::settings().getInt("totalHint"), 3);
  EXPECT_FALSE(eng::settings().getBool("isRequestedHint"));
}

}  // namespace
