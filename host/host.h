// What the game asks of the platform host (the Android activity on a phone, the desktop host on a
// computer). Every request is fire-and-forget: the host answers later, if at all, through the
// native entry points in app/entry_points.h (a backend beneath the game reaches them through
// host/answers.h).
#pragma once

#include <memory>
#include <string>

class Host {
 public:
  virtual ~Host() = default;
  virtual void showBanner(int position) = 0;
  virtual void showInterstitial() = 0;
  virtual void showRewardedVideo() = 0;
  virtual void showInterstitial2() = 0;  // the second network's interstitial
  virtual void shareImage(const std::string& path) = 0;
  virtual void addImageToGallery(const std::string& path) = 0;
  virtual void openUrl(const std::string& url) = 0;
  virtual void messageBox(const std::string& text, const std::string& title) = 0;
  // The maker's developer page in the app store, for the main menu's more-apps button.
  virtual std::string storeUrl() const;
};

// The host the game talks to. Requests are traced ("host ...") before they reach it.
Host& host();
// Installs the host (the program or a test owns it); null restores a host that ignores requests.
void setHost(Host* h);

// The maker's developer page in the app store, opened by the main menu's more-apps button.
// A setting of the desktop host; this is the default.
inline constexpr const char* kDefaultStoreUrl =
    "https://play.google.com/store/apps/developer?id=Quillmere+Games";
