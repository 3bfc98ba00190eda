// The grown-up check of the desktop host: nothing leaves the game (store page, shared picture)
// unless it is passed; the gallery is not asked about.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/log.h"
#include "game/game_fixture.h"
#include "host/desktop/desktop_host.h"

namespace fs = std::filesystem;

namespace {

// Where the main menu draws its buttons (squeezed to 0.85 about its centre).
constexpr const char* kMoreApps = "tap 57.54 672.89\n";
constexpr const char* kShare = "tap 53.54 583.57\n";

std::size_t countFiles(const fs::path& dir) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return 0;
  std::size_t n = 0;
  for (auto& e : fs::directory_iterator(dir)) n += e.is_regular_file() ? 1 : 0;
  return n;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_.empty())
      ::unsetenv(name_);
    else
      ::setenv(name_, old_.c_str(), 1);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::string old_;
};

struct HeadlessGateCase {
  const char* name;
  const char* tap;
  const char* args;
  const char* request;  // the request's own trace line
  bool passes;
};

std::string caseName(const ::testing::TestParamInfo<HeadlessGateCase>& p) {
  return p.param.name;
}

class HeadlessGate : public ::testing::TestWithParam<HeadlessGateCase> {};

TEST_P(HeadlessGate, AnswersAfterTheRequestAndOnlyAPassLetsItOut) {
  const HeadlessGateCase& c = GetParam();
  fs::path d =
      fs::temp_directory_path() / ("quillmere-gate-" + std::to_string(::getpid()) + "-" + c.name);
  fs::remove_all(d);
  ScopedEnv pictures("XDG_PICTURES_DIR", (d / "Pictures").string());
  int rc = runQuillmere(d, std::string("wait 2.1\n") + c.tap + "wait 0.2\n",
                        std::string("--trace ") + c.args);
  ASSERT_EQ(rc, 0) << readText(d / "stderr.txt");
  const std::string log = readText(d / "log.txt");

  const std::size_t request = log.find(c.request);
  const std::size_t answer = log.find(c.passes ? "host gate passed" : "host gate refused");
  ASSERT_NE(request, std::string::npos) << log;
  ASSERT_NE(answer, std::string::npos) << log;
  EXPECT_LT(request, answer);
  EXPECT_EQ(log.find(c.passes ? "host gate refused" : "host gate passed"), std::string::npos);

  const bool opened = log.find("would open https://") != std::string::npos;
  const std::size_t shared = countFiles(d / "Pictures" / "Quillmere" / "Shared");
  if (std::string(c.request) == "host url") {
    EXPECT_EQ(opened, c.passes) << log;
    EXPECT_EQ(shared, 0u);
  } else {
    EXPECT_FALSE(opened);
    EXPECT_EQ(shared, c.passes ? 1u : 0u) << log;
  }
  fs::remove_all(d);
}

INSTANTIATE_TEST_SUITE_P(
    StorePageAndShare, HeadlessGate,
    ::testing::Values(HeadlessGateCase{"store_default", kMoreApps, "", "host url", false},
                      HeadlessGateCase{"store_pass", kMoreApps, "--gate pass", "host url", true},
                      HeadlessGateCase{"share_refuse", kShare, "--gate refuse", "host share",
                                       false},
                      HeadlessGateCase{"share_pass", kShare, "--gate pass", "host share", true}),
    caseName);

TEST(HeadlessGate, AnAnswerOtherThanPassOrRefuseIsABadOption) {
  fs::path d = fs::temp_directory_path() / ("quillmere-gate-bad-" + std::to_string(::getpid()));
  fs::remove_all(d);
  EXPECT_EQ(runQuillmere(d, "wait 0.1\n", "--gate yes"), 2);
  EXPECT_NE(readText(d / "stderr.txt").find("--gate needs pass or refuse"), std::string::npos);
  fs::remove_all(d);
}

// The same with the cards a window shows: the share waits for the grown-up's answer.
TEST(DesktopGateCard, ShareWaitsForTheRightNumbersAWrongKeyDropsItGalleryIsNotAsked) {
  fs::path d = fs::temp_directory_path() / ("quillmere-gatecard-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  { std::ofstream(d / "ScreenShot.png") << "picture"; }
  eng::LogCapture log;
  eng::setTraceEnabled(true);
  DesktopHostSettings s;
  s.picturesDir = d / "Pictures";
  s.gate = GateAnswer::Pass;  // the headless answer: not used while cards show
  DesktopHost host(s);
  host.useCards([] { return 0.0; });
  desk::GateCard& card = host.cards()->gate;
  const double w = 768, h = 1024;
  auto pressKey = [&](int digit) {
    desk::Box b = desk::GateCard::keyButton(digit, w, h);
    return host.cards()->press(b.x + b.w / 2, b.y + b.h / 2, w, h, 0);
  };
  const fs::path shared = d / "Pictures" / "Quillmere" / "Shared";

  host.shareImage((d / "ScreenShot.png").string());
  EXPECT_TRUE(card.live(0));
  EXPECT_EQ(countFiles(shared), 0u);
  // The first number right, then a wrong one: refused, the card closes, nothing is copied.
  const auto numbers = card.gate().numbers();
  EXPECT_TRUE(pressKey(numbers[0]));
  EXPECT_TRUE(pressKey(numbers[0]));
  EXPECT_FALSE(card.live(0));
  EXPECT_TRUE(log.contains("host gate refused"));
  EXPECT_EQ(countFiles(shared), 0u);

  // "Not now" refuses too.
  host.shareImage((d / "ScreenShot.png").string());
  desk::Box notNow = desk::GateCard::notNowButton(w, h);
  host.cards()->press(notNow.x + 1, notNow.y + 1, w, h, 0);
  EXPECT_FALSE(card.live(0));
  EXPECT_EQ(countFiles(shared), 0u);

  // A fresh question answered in order: the picture is copied once.
  host.shareImage((d / "ScreenShot.png").string());
  for (int n : card.gate().numbers()) pressKey(n);
  EXPECT_FALSE(card.live(0));
  EXPECT_TRUE(log.contains("host gate passed"));
  EXPECT_EQ(countFiles(shared), 1u);

  // The gallery keeps the picture on the device and asks nobody.
  log.clear();
  host.addImageToGallery((d / "ScreenShot.png").string());
  EXPECT_FALSE(card.live(0));
  EXPECT_FALSE(log.contains("host gate"));
  EXPECT_EQ(countFiles(d / "Pictures" / "Quillmere"), 1u);
  eng::setTraceEnabled(false);
  fs::remove_all(d);
}

}  // namespace
