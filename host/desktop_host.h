// The host on a desktop: shows what a phone would. A banner strip at the bottom of the window
// (and the squeeze that makes room for it), interstitials as full-window cards that close after
// 3 s or on a click, rewarded videos as cards with a countdown, share and gallery as copies into
// the user's pictures directory, the store page through xdg-open, and message boxes as dialogs.
// Without a window (headless) the requests are only logged and the files still copied; the
// advertising callbacks then come from the script.
#pragma once

#include <filesystem>
#include <string>

#include "host/host.h"

namespace eng {
class SdlPlatform;
}

enum class RewardMode { Grant, Deny, Ask };

struct DesktopHostSettings {
  RewardMode rewards = RewardMode::Grant;
  std::string storeUrl = kDefaultStoreUrl;
  // Where pictures go: $XDG_PICTURES_DIR, else ~/Pictures (Quillmere/ and Quillmere/Shared/ in it).
  std::filesystem::path picturesDir;
  double rewardedSeconds = 5.0;  // length of the pretend video
};

class DesktopHost final : public Host {
 public:
  explicit DesktopHost(DesktopHostSettings settings);
  ~DesktopHost() override;
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // With a window the host draws its cards and strip over the game and takes clicks on them.
  void attach(eng::SdlPlatform* platform);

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

 private:
  struct Ui;
  DesktopHostSettings settings_;
  eng::SdlPlatform* platform_ = nullptr;
  std::filesystem::path lastCopy_;
  Ui* ui_ = nullptr;
};

// Copies `source` into `dir` under "<stem>-<YYYYmmdd-HHMMSS>[-n].png", never replacing a file that
// is already there. Returns the new path, or empty (after a warning naming the files) on failure.
std::filesystem::path copyUnique(const std::filesystem::path& source,
                                 const std::filesystem::path& dir, const std::string& stem);

// True for the URLs the desktop host will open: https only.
bool isOpenableUrl(const std::string& url);
