// The host on a desktop: shows what a phone would, as cards drawn over the game picture
// (host/desktop/desktop_cards.h). A banner strip at the bottom of the menu (and the squeeze that
// makes room for it), interstitials that close after 3 s or on a click, rewarded videos as an offer
// and a countdown, share and gallery as copies into the user's pictures directory with a note
// saying where they went, the store page through xdg-open (or its address in a card when nothing
// can open it), and message boxes as cards that never stop the frame loop. The store page, a
// share and a rewarded video first ask for a grown-up (the gate card; the back key refuses it);
// the gallery does not, since the picture stays on the device. Without a window (headless) the
// requests are only logged and the files still copied, the grown-up check is answered by the
// settings, and the advertising callbacks come from the script.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "host/desktop/desktop_cards.h"
#include "host/host.h"

namespace eng {
class SdlPlatform;
}

enum class RewardMode { Grant, Deny, Ask };
// How the grown-up check before the store page and a share is answered without a window.
enum class GateAnswer { Pass, Refuse };

struct DesktopHostSettings {
  RewardMode rewards = RewardMode::Grant;
  std::string storeUrl = kDefaultStoreUrl;
  // Where pictures go: $XDG_PICTURES_DIR if absolute, else ~/Pictures (Quillmere/ and
  // Quillmere/Shared/ in it); defaultPicturesDir() when empty.
  std::filesystem::path picturesDir;
  double rewardedSeconds = 5.0;          // length of the pretend video
  GateAnswer gate = GateAnswer::Refuse;  // headless; a window asks the player
  // What opens the store page in the player's browser (found on PATH).
  std::string urlOpener = "xdg-open";
};

class DesktopHost final : public Host {
 public:
  explicit DesktopHost(DesktopHostSettings settings);
  ~DesktopHost() override;
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // With a window the host draws its cards and strip over the game and takes clicks on them.
  void attach(eng::SdlPlatform* platform);
  // The cards without a window, on `clock` (seconds): the host acts as it does in a window, and
  // whoever runs the frames calls refresh() after each (tests).
  void useCards(std::function<double()> clock);
  // Off: each card is copied over the whole picture every frame, as it once was (comparisons);
  // on (the default) only the part of the card that shows is kept and copied.
  void setCardsCropped(bool on);
  // Null until attach() opened a window or useCards() ran.
  desk::DesktopCards* cards() { return cards_.get(); }
  // After each frame: ends the cards whose time is up and takes the banner strip down when the
  // screen it was squeezed for has gone (the next banner request then squeezes the new screen).
  void refresh();

  void showBanner(int position) override;
  void showInterstitial() override;
  void showRewardedVideo() override;
  void showInterstitial2() override;
  void shareImage(const std::string& path) override;
  void addImageToGallery(const std::string& path) override;
  void openUrl(const std::string& url) override;
  void messageBox(const std::string& text, const std::string& title) override;
  std::string storeUrl() const override { return settings_.storeUrl; }

  // The last file share or gallery wrote (empty if it failed).
  const std::filesystem::path& lastCopy() const { return lastCopy_; }

  static std::filesystem::path defaultPicturesDir();

  // What tells the player where a picture went: the folder as a file manager's path bar names
  // it, from the home folder ("Home › Pictures › Quillmere"), never a bare slashed path.
  std::string shownFolder(const std::filesystem::path& dir) const;

 private:
  struct Window;
  struct Shared;
  void saved(const std::filesystem::path& dir, const char* what);
  // Runs `then` only once a grown-up passed the check ("host gate passed" / "host gate refused"
  // in the trace). In a window the gate card asks; a newer request replaces one still waiting.
  void askGrownUp(std::string purpose, std::function<void()> then);
  void gateAnswered(bool passed);
  void open(const std::string& url);  // the store page, once the check is passed
  std::function<void()> gated_;
  double now() const { return clock_ ? clock_() : 0.0; }

  DesktopHostSettings settings_;
  eng::SdlPlatform* platform_ = nullptr;
  std::filesystem::path lastCopy_;
  std::function<double()> clock_;
  std::unique_ptr<desk::DesktopCards> cards_;
  std::unique_ptr<Window> window_;  // SDL textures of the cards
  std::shared_ptr<Shared> shared_;  // what tasks and helper threads hand back
};

// Copies `source` into `dir` under "<stem>-<YYYYmmdd-HHMMSS>[-n].png", never replacing a file that
// is already there: written and synced under a temporary name first, so the name never shows half
// a picture. Returns the new path, or empty (after a warning naming the files) on failure.
std::filesystem::path copyUnique(const std::filesystem::path& source,
                                 const std::filesystem::path& dir, const std::string& stem);

// True for the URLs the desktop host will open: https only.
bool isOpenableUrl(const std::string& url);
