/*
 * Gives the game one fixed Host to call and passes its requests to whichever host is installed.
 * host() returns the tracing wrapper, which writes a request to the trace and then forwards it to
 * its target. setHost() swaps just that target, so a reference taken from host() stays good across
 * a change of host. With no target, requests are still traced but end in empty methods.
 */
#include "host/host.h"

#include "base/log.h"

namespace {

class NullHost final : public Host {
 public:
  void showBanner(int) override {}
  void showInterstitial() override {}
  void showRewardedVideo() override {}
  void showInterstitial2() override {}
  void shareImage(const std::string&) override {}
  void addImageToGallery(const std::string&) override {}
  void openUrl(const std::string&) override {}
  void messageBox(const std::string&, const std::string&) override {}
};

// Writes every request to the event trace before handing it to the installed host.
class TracingHost final : public Host {
 public:
  // Not owned: whoever installed the host must call setHost() with another host or null before
  // destroying it, or the next request follows a dangling pointer.
  Host* target = nullptr;
  Host& t() {
    static NullHost none;
    return target ? *target : none;
  }
  void showBanner(int position) override {
    eng::trace("host banner %d", position);
    t().showBanner(position);
  }
  void showInterstitial() override {
    eng::trace("host interstitial");
    t().showInterstitial();
  }
  void showRewardedVideo() override {
    eng::trace("host rewarded");
    t().showRewardedVideo();
  }
  void showInterstitial2() override {
    eng::trace("host interstitial2");
    t().showInterstitial2();
  }
  void shareImage(const std::string& path) override {
    eng::trace("host share %s", path.c_str());
    t().shareImage(path);
  }
  void addImageToGallery(const std::string& path) override {
    eng::trace("host gallery %s", path.c_str());
    t().addImageToGallery(path);
  }
  void openUrl(const std::string& url) override {
    eng::trace("host url %s", url.c_str());
    t().openUrl(url);
  }
  // A question, not a request, so it leaves no line in the trace.
  std::string storeUrl() const override { return target ? target->storeUrl() : kDefaultStoreUrl; }
  void messageBox(const std::string& text, const std::string& title) override {
    eng::trace("host message \"%s\" \"%s\"", text.c_str(), title.c_str());
    t().messageBox(text, title);
  }
};

TracingHost& tracing() {
  // Built on the first call, so host() and setHost() also work during static initialisation.
  static TracingHost h;
  return h;
}

}  // namespace

std::string Host::storeUrl() const {
  return kDefaultStoreUrl;
}

Host& host() {
  return tracing();
}

void setHost(Host* h) {
  tracing().target = h;
}
