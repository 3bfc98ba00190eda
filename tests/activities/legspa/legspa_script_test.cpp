// The leg spa played by script with touches alone and one granted reward.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "activities/legspa/legspa_fixture.h"
#include "app/script.h"
#include "scene/particle_system.h"
#include "scene/sprite.h"

namespace fs = std::filesystem;

namespace {

// Read from the source tree at run time, so editing the script needs no rebuild.
std::string playthrough() {
  return readText(fs::path(QM_SOURCE_DIR) / "tests/scripts/legspa_playthrough.play");
}

}  // namespace

TEST_F(LegSpaTest, ScriptedPlaythroughDoesAllTenPhasesAndCelebrates) {
  EXPECT_EQ(playScript(playthrough()), 0);
  EXPECT_TRUE(spa->allPhasesDone);
  // Fatal on null, because the next line dereferences it.
  ASSERT_NE(spa->finalParticle, nullptr);
  EXPECT_EQ(spa->finalParticle->getParent(), spa);
  EXPECT_EQ(spa->menuButton->getNumberOfRunningActions(), 1u);  // the pulse
  // Each tap on the locked bottle asks again, so a second tap before the reward would make this 2.
  EXPECT_EQ(hostRequests.count("rewarded"), 1u);
  // Only a file under each name is required; its picture is not compared.
  for (const char* shot : {"legspa_foam", "legspa_drops", "legspa_strips_half", "legspa_green_mask",
                           "legspa_finished"})
    EXPECT_TRUE(fs::exists(shotsDir() / (std::string(shot) + ".png"))) << shot;
}
