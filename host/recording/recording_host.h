// A host for tests: remembers every request in order, one line each
// ("banner 0", "interstitial", "rewarded", "share PATH", "url URL", "message TEXT|TITLE", ...).
#pragma once

#include <string>
#include <vector>

#include "host/host.h"

// Turns each request into one line of text at the end of a public vector, so a test can compare
// the whole sequence or count lines by how they begin. Nothing is shown and no answer is sent back
// to the game.
class RecordingHost final : public Host {
 public:
  std::vector<std::string> requests;

  void showBanner(int position) override { add("banner " + std::to_string(position)); }
  void showInterstitial() override { add("interstitial"); }
  void showRewardedVideo() override { add("rewarded"); }
  void showInterstitial2() override { add("interstitial2"); }
  void shareImage(const std::string& path) override { add("share " + path); }
  void addImageToGallery(const std::string& path) override { add("gallery " + path); }
  void openUrl(const std::string& url) override { add("url " + url); }
  void messageBox(const std::string& text, const std::string& title) override {
    add("message " + text + "|" + title);
  }

  // Compares only the start of a line: "interstitial" also counts the "interstitial2" lines, and
  // an empty prefix counts them all.
  std::size_t count(const std::string& prefix) const {
    std::size_t n = 0;
    for (auto& r : requests)
      if (r.rfind(prefix, 0) == 0) ++n;
    return n;
  }

 private:
  void add(std::string r) { requests.push_back(std::move(r)); }
};
