// The desktop host's cards with the real game: run on the game's clock without a window, the host
// acts as it does in one (the window only draws the cards and passes the clicks on).
#include "host/desktop/desktop_host.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <thread>
#include <utility>

#include "scene/sprite.h"
#include "screens/Main_screen.h"
#include "screens/menu_test_support.h"
#include "state/globals.h"
#include "storage/settings_store.h"

namespace fs = std::filesystem;

namespace {

constexpr double kW = 600, kH = 800;  // the picture the presses land on

// HOME set for the life of the object.
class ScopedHome {
 public:
  explicit ScopedHome(const fs::path& home) {
    if (const char* old = std::getenv("HOME")) old_ = old;
    ::setenv("HOME", home.c_str(), 1);
  }
  ~ScopedHome() {
    if (old_.empty())
      ::unsetenv("HOME");
    else
      ::setenv("HOME", old_.c_str(), 1);
  }
  ScopedHome(const ScopedHome&) = delete;
  ScopedHome& operator=(const ScopedHome&) = delete;

 private:
  std::string old_;
};

class DesktopHostTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    settings.picturesDir = dir / "Pictures";
    settings.urlOpener = "quillmere-test-no-such-opener";
  }
  void TearDown() override {
    setHost(nullptr);
    MenuTest::TearDown();
  }
  // The host with its cards, on the game's clock, as the game's host.
  DesktopHost& start(RewardMode rewards = RewardMode::Grant) {
    settings.rewards = rewards;
    desktop = std::make_unique<DesktopHost>(settings);
    desktop->useCards([] { return eng::Director::instance().gameTime(); });
    setHost(desktop.get());
    return *desktop;
  }
  // Frames with the host's refresh after each, as the window runs them.
  void run(double seconds) {
    const double end = now() + seconds;
    while (now() < end - 1e-9) {
      step();
      desktop->refresh();
    }
  }
  void runUntilScreen(const std::string& kind) {
    for (int i = 0; i < 600 && screenKind() != kind; ++i) run(1.0 / 60);
    ASSERT_EQ(screenKind(), kind);
  }
  desk::DesktopCards& cards() { return *desktop->cards(); }
  bool press(double x, double y) { return cards().press(x, y, kW, kH, now()); }
  bool pressIn(const desk::Box& b) { return press(b.x + b.w / 2, b.y + b.h / 2); }
  // A grown-up answers the check that a share or the store page waits for.
  void passGate() {
    ASSERT_TRUE(cards().gate.live(now()));
    for (int digit : cards().gate.gate().numbers())
      pressIn(desk::GateCard::keyButton(digit, kW, kH));
    ASSERT_FALSE(cards().gate.live(now()));
  }

  DesktopHostSettings settings;
  std::unique_ptr<DesktopHost> desktop;
};

// The strip covers the bottom of the picture, so it may show only while the screen that was
// squeezed for it runs; every visit to the menu asks again and is squeezed again.
TEST_F(DesktopHostTest, BannerStripShowsOnlyWhileItsScreenIsSqueezed) {
  start();
  launch();
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit));
    run(2.2);  // the menu asks at 1.0 s; the squeeze takes 0.5 s; touches work from 2.0 s
    ASSERT_EQ(screenKind(), "Main_screen");
    EXPECT_NEAR(scene()->getScaleY(), 1 - 2 * desk::BannerStrip::kFraction, 1e-4);
    EXPECT_TRUE(cards().banner.live(now()));
    tapNode(screen<Main_screen>()->playButton());
    runUntilScreen("Level_screen");
    EXPECT_FALSE(cards().banner.live(now()));
    EXPECT_FLOAT_EQ(scene()->getScaleY(), 1.0f);
    run(1.0);
    back();
    runUntilScreen("Main_screen");
    EXPECT_FALSE(cards().banner.live(now())) << "no strip before the new menu asks";
  }
}

// A message box is a card: the call returns at once and the frames go on behind it; it takes
// every press until its OK, and a second box waits for the first. Without a window it is a
// log line only.
TEST_F(DesktopHostTest, MessageBoxIsACardTheGameRunsBehind) {
  {
    DesktopHost headless(settings);
    setHost(&headless);
    host().messageBox("Could not load", "Message");
    EXPECT_EQ(headless.cards(), nullptr);
    EXPECT_TRUE(log->contains("message box \"Message\": Could not load"));
  }
  start();
  launch();
  host().messageBox("first text", "First");
  host().messageBox("second text", "Second");
  const double before = now();
  run(1.0);
  EXPECT_NEAR(now() - before, 1.0, 1e-6);
  ASSERT_TRUE(cards().message.live(now()));
  EXPECT_EQ(cards().message.title(), "First");
  EXPECT_TRUE(press(kW / 2, 10)) << "the game behind a box sees no press";
  EXPECT_EQ(cards().message.title(), "First");
  EXPECT_TRUE(pressIn(desk::MessageCard::okButton(kW, kH)));
  EXPECT_EQ(cards().message.title(), "Second");
  EXPECT_EQ(cards().message.text(), "second text");
  EXPECT_TRUE(pressIn(desk::MessageCard::okButton(kW, kH)));
  EXPECT_FALSE(cards().message.live(now()));
  EXPECT_FALSE(press(kW / 2, 10)) << "with no card up, presses go to the game";
}

TEST_F(DesktopHostTest, RewardedVideoOffersThenPlaysItsCountdownAndUnlocks) {
  start(RewardMode::Ask);
  launch();
  run(0.1);
  whichLevel = 4;
  adreq_PanelID = 0;
  adreq_ItemID = 3;
  eng::settings().setBool("isHair3Locked", true);

  // "Not now" closes the offer; nothing is unlocked and no failure box follows.
  desktop->showRewardedVideo();
  passGate();
  EXPECT_EQ(cards().rewarded.stage(), desk::RewardedCard::Stage::Offer);
  EXPECT_TRUE(press(5, 5));  // beside the buttons: the offer stays
  EXPECT_EQ(cards().rewarded.stage(), desk::RewardedCard::Stage::Offer);
  EXPECT_TRUE(pressIn(desk::RewardedCard::notNowButton(kW, kH)));
  run(0.5);
  EXPECT_FALSE(cards().rewarded.live(now()));
  EXPECT_FALSE(cards().message.live(now()));
  EXPECT_TRUE(eng::settings().getBool("isHair3Locked"));

  // "Watch the video": the countdown runs its five seconds, then the item unlocks.
  desktop->showRewardedVideo();
  passGate();
  EXPECT_TRUE(pressIn(desk::RewardedCard::watchButton(kW, kH)));
  EXPECT_EQ(cards().rewarded.look(), "playing:5");
  run(4.05);
  EXPECT_EQ(cards().rewarded.look(), "playing:1");
  EXPECT_TRUE(eng::settings().getBool("isHair3Locked"));
  run(1.0);
  EXPECT_FALSE(cards().rewarded.live(now()));
  EXPECT_FALSE(eng::settings().getBool("isHair3Locked"));
  EXPECT_TRUE(log->contains("Hello World!"));
}

// An advertisement waits for the grown-up check, whatever the host does with the video; refused
// ("Not now" or the back key), nothing plays and the game hears nothing.
TEST_F(DesktopHostTest, RewardedVideoWaitsForTheGrownUpAndARefusalPlaysNothing) {
  eng::setTraceEnabled(true);
  for (RewardMode mode : {RewardMode::Grant, RewardMode::Deny, RewardMode::Ask}) {
    SCOPED_TRACE(static_cast<int>(mode));
    start(mode);
    launch();
    run(0.1);
    whichLevel = 4;
    adreq_PanelID = 0;
    adreq_ItemID = 3;
    eng::settings().setBool("isHair3Locked", true);
    log->clear();

    desktop->showRewardedVideo();
    EXPECT_TRUE(cards().gate.live(now()));
    EXPECT_FALSE(cards().rewarded.live(now()));
    EXPECT_TRUE(cards().back(now()));
    EXPECT_FALSE(cards().gate.live(now()));
    EXPECT_TRUE(log->contains("host gate refused"));
    desktop->showRewardedVideo();
    EXPECT_TRUE(pressIn(desk::GateCard::notNowButton(kW, kH)));
    run(6.0);
    EXPECT_FALSE(cards().rewarded.live(now()));
    EXPECT_FALSE(cards().message.live(now()));
    EXPECT_TRUE(eng::settings().getBool("isHair3Locked"));
    EXPECT_FALSE(cards().back(now())) << "with no check up, the back key is the game's";

    desktop->showRewardedVideo();
    passGate();
    EXPECT_TRUE(log->contains("host gate passed"));
    switch (mode) {
      case RewardMode::Grant:
        EXPECT_EQ(cards().rewarded.stage(), desk::RewardedCard::Stage::Playing);
        break;
      case RewardMode::Deny:
        run(0.1);
        EXPECT_TRUE(cards().message.live(now()));
        break;
      case RewardMode::Ask:
        EXPECT_EQ(cards().rewarded.stage(), desk::RewardedCard::Stage::Offer);
        break;
    }
    setHost(nullptr);
    desktop.reset();
  }
  eng::setTraceEnabled(false);
}

TEST_F(DesktopHostTest, SharesAndGallerySavesLeaveAFadingNoteOfTheFolder) {
  ScopedHome home(dir);
  start();
  launch();
  { std::ofstream(dir / "ScreenShot.png") << "png"; }
  host().shareImage((dir / "ScreenShot.png").string());
  passGate();
  EXPECT_EQ(cards().note.text(), "Picture saved in\nHome › Pictures › Quillmere › Shared");
  const double shown = now();
  EXPECT_FALSE(press(kW / 2, kH * 0.08)) << "presses pass through a note";
  run(desk::NoteCard::kShowSeconds);
  EXPECT_DOUBLE_EQ(cards().note.opacity(now()), 1.0);
  run(desk::NoteCard::kFadeSeconds / 2);
  EXPECT_NEAR(cards().note.opacity(now()), 0.5, 0.02);
  run(desk::NoteCard::kFadeSeconds / 2 + 0.02);
  EXPECT_FALSE(cards().note.live(now()));
  EXPECT_GT(now() - shown, desk::NoteCard::kShowSeconds);

  host().addImageToGallery((dir / "ScreenShot.png").string());
  EXPECT_EQ(cards().note.text(), "Photo saved in\nHome › Pictures › Quillmere");
  host().addImageToGallery((dir / "no-such.png").string());
  EXPECT_EQ(cards().note.text(), "The photo could not be saved");

  // The folder as a person finds it: from the home folder, else from the top of the disk.
  const struct {
    fs::path pictures;
    const char* shown;
  } folders[] = {
      {dir / "pics", "Home › pics › Quillmere"},
      {dir / "Bilder/", "Home › Bilder › Quillmere"},
      {dir, "Home › Quillmere"},
      {"/media/usb/photos", "media › usb › photos › Quillmere"},
  };
  for (const auto& f : folders) {
    settings.picturesDir = f.pictures;
    DesktopHost other(settings);
    EXPECT_EQ(other.shownFolder(f.pictures / "Quillmere"), f.shown) << f.pictures;
  }
}

// Where nothing can open the store page, the window shows its address instead.
TEST_F(DesktopHostTest, StorePageWithoutAnOpenerShowsTheAddress) {
  start();
  launch();
  host().openUrl(kDefaultStoreUrl);
  passGate();
  run(1.0 / 60);
  ASSERT_TRUE(cards().message.live(now()));
  EXPECT_NE(cards().message.text().find(kDefaultStoreUrl), std::string::npos);
  host().openUrl("http://example.com");  // refused before any opener runs
  if (cards().gate.live(now())) passGate();
  run(1.0 / 60);
  EXPECT_EQ(cards().message.waiting(), 1u);
}

// The configured opener is the one started, with the address; when it fails, its reaper's
// warning is written on the main thread, with the frame that shows the address (the reaper may
// still be waiting when the program ends, and writes nothing).
TEST_F(DesktopHostTest, FailedOpenerIsReportedOnTheMainThread) {
  const fs::path bin = dir / "bin";
  fs::create_directories(bin);
  const fs::path opener = bin / "quillmere-test-opener";
  std::ofstream(opener) << "#!/bin/sh\necho \"$1\" > \"$0.url\"\nexit 1\n";
  fs::permissions(opener, fs::perms::owner_all);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  settings.urlOpener = "quillmere-test-opener";
  start();
  launch();
  std::vector<std::pair<std::string, std::thread::id>> lines;
  eng::LogSink previous = eng::setLogSink([&](std::string_view line) {
    lines.emplace_back(std::string(line), std::this_thread::get_id());
    if (previous) previous(line);
  });
  host().openUrl(kDefaultStoreUrl);
  passGate();
  // The opener exits at its own pace: frames go on until the address shows.
  for (int i = 0; i < 100000 && !cards().message.live(now()); ++i) run(1.0 / 60);
  eng::setLogSink(previous);
  ::setenv("PATH", path.c_str(), 1);
  ASSERT_TRUE(cards().message.live(now()));
  EXPECT_NE(cards().message.text().find(kDefaultStoreUrl), std::string::npos);
  EXPECT_EQ(readText(opener.string() + ".url"), std::string(kDefaultStoreUrl) + "\n");
  const std::string warning =
      std::string("warning: quillmere-test-opener could not open ") + kDefaultStoreUrl;
  int found = 0;
  for (const auto& [line, thread] : lines) {
    if (line.find(warning) == std::string::npos) continue;
    ++found;
    EXPECT_EQ(thread, std::this_thread::get_id()) << line;
  }
  EXPECT_EQ(found, 1);
}

// What a card draws and where it takes presses come from the same boxes: a button's middle is
// painted in the button's colour, not in the card's cream.
TEST(DesktopCards, ButtonsAreDrawnWhereTheyArePressed) {
  auto at = [](const std::vector<uint32_t>& px, const desk::Box& b) {
    const int x = static_cast<int>(b.x + b.w * 0.1), y = static_cast<int>(b.y + b.h / 2);
    return px[static_cast<std::size_t>(y) * static_cast<std::size_t>(kW) +
              static_cast<std::size_t>(x)];
  };
  auto isCream = [](uint32_t p) { return ((p >> 16) & 0xff) > 0xf0 && ((p >> 8) & 0xff) > 0xe8; };
  desk::RewardedCard rewarded;
  rewarded.offer();
  auto px = desk::drawCard(rewarded, static_cast<int>(kW), static_cast<int>(kH));
  EXPECT_FALSE(isCream(at(px, desk::RewardedCard::watchButton(kW, kH))));
  EXPECT_FALSE(isCream(at(px, desk::RewardedCard::notNowButton(kW, kH))));
  desk::Box beside = desk::RewardedCard::watchButton(kW, kH);
  beside.y -= beside.h * 1.2;
  EXPECT_TRUE(isCream(at(px, beside)));
  desk::MessageCard message;
  message.open("Title", "Text");
  px = desk::drawCard(message, static_cast<int>(kW), static_cast<int>(kH));
  EXPECT_FALSE(isCream(at(px, desk::MessageCard::okButton(kW, kH))));
}

}  // namespace
