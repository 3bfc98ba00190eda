#include "activities/photo/CameraView.h"

#include <vector>

#include "actions/actions.h"
#include "activities/photo/CameraView_layout.h"
#include "audio/audio.h"
#include "base/log.h"
#include "characters/character_layers.h"
#include "common/helpers.h"
#include "host/host.h"
#include "resources/texture_cache.h"
#include "scene/capture.h"
#include "scene/layer.h"
#include "scene/sprite.h"
#include "state/globals.h"
#include "state/routes.h"

using eng::Vec2;
using selection::Look;

namespace {

namespace L = camera_layout;

}  // namespace

bool CameraView::init() {
  if (!Screen::init()) return false;
  whichLevel = 5;
  background = addPart(this, L::kBackground);
  whichLevel = 6;
  backgroundNumber = 1;
  backgroundButton = addPart(this, L::kBackgroundButton);
  photoButton = addPart(this, L::kPhotoButton);

  boyLayer = eng::Layer::create();
  boyLayer->setPosition(L::kBoyLayerAt);
  addChild(boyLayer, 0);
  for (const CharacterLayer& l : L::kBoy) addCharacterLayer(boyLayer, l, Look::Boy, Showing::Photo);

  girlLayer = eng::Layer::create();
  girlLayer->setPosition(L::kGirlLayerAt);
  addChild(girlLayer, 0);
  for (const CharacterLayer& l : L::kGirl)
    addCharacterLayer(girlLayer, l, Look::Girl, Showing::Photo);
  // A child of the screen added after the girl's layer: drawn over all of her.
  girlHair = addCharacterLayer(this, L::kGirlHair, Look::Girl, Showing::Photo);
  addCharacterLayer(girlLayer, L::kGirlEarrings, Look::Girl, Showing::Photo);

  frameLayer = eng::Layer::create();
  frameLayer->setScale(0);
  addChild(frameLayer, 100);
  const Vec2 centre = windowIsWide() ? Vec2{512, 384} : Vec2{384, 512};
  frameBackdrop = eng::Sprite::createWithFile("Frame_TBg.png");
  frameBackdrop->setPosition(centre);
  frameBackdrop->setOpacity(200);
  frameBackdrop->setVisible(false);
  frameLayer->addChild(frameBackdrop, 0);
  frame = addSprite(frameLayer, "Frame.png", centre, 0);
  frame->setVisible(false);

  menuButton = addPart(this, L::kMenuButton);

  squeezeForAltLayout(this, background, L::kBackgroundStretch, false, L::kSqueeze);
  idleHand = IdleHand::attach(this, [this] { return nextStep(); });
  registerTouchAfter(0);
  return true;
}

std::optional<idle::Step> CameraView::nextStep() const {
  if (!photoButton->isVisible()) return std::nullopt;
  const eng::Vec2 at = idle::placeIn(this, photoButton);
  return idle::Step{at, at, layout::Gesture::Tap};
}

void CameraView::showButtons(bool shown) {
  photoButton->setVisible(shown);
  backgroundButton->setVisible(shown);
  menuButton->setVisible(shown);
}

bool CameraView::onTouchBegan(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  prepareMenuButton(menuButton);
  if (backgroundButton->getBoundingBox().contains(touchPoint_)) {
    TapSound();
    backgroundButton->runAction(pressPulse(0.9f, 0.2));
    backgroundNumber = backgroundNumber % kBackgrounds + 1;
    background->setSpriteFrame(selection::frameOf(L::kBackgroundFrames, backgroundNumber));
  } else if (photoButton->getBoundingBox().contains(touchPoint_)) {
    eng::Audio::shared().playEffect("camera.mp3");
    TapSound();
    showButtons(false);
    putPhotoAway();  // the picture is of the scene, never of the frame over it
    while (getChildByTag(kCelebrationTag)) removeChildByTag(kCelebrationTag);  // nor of confetti
    // The picture is read from its file anew each time, not from the cache.
    eng::TextureCache::instance().removeAll();
    // The capture is the screen's: should the screen leave in this very frame (the back key, a
    // second finger lifting on the menu button), it takes no picture and never calls back.
    eng::captureScreen(
        this, "screenshot.png",
        [this](bool succeeded, const std::string& path, const eng::ImagePtr& pixels) {
          // The photo shows the pixels just written to the file, without reading
          // the file back.
          if (succeeded && pixels)
            eng::TextureCache::instance().add(eng::writablePath("screenshot.png"), pixels);
          afterCaptured(succeeded, path);
        });
  }
  // The touch that takes a photo puts away only an older one: the new photo comes later.
  if (getBoundingBox().contains(touchPoint_)) putPhotoAway();
  return true;
}

void CameraView::putPhotoAway() {
  // Also while it springs in: the spring would otherwise go on scaling it up from where it was.
  frameLayer->stopAllActions();
  frameLayer->setScale(0);
}

void CameraView::dropPhotosUnder(const eng::Sprite* photo) {
  // A picture of the screen is opaque all over, so a photo that lies wholly under the new one can
  // never be seen again; each holds a whole screen's pixels. One taken while the window had the
  // other shape stands elsewhere and stays.
  const eng::Rect top = photo->getBoundingBox();
  std::vector<eng::Node*> covered;
  for (eng::Node* n : frameLayer->getChildren()) {
    if (n == photo || n == frame || n == frameBackdrop) continue;
    const eng::Rect r = n->getBoundingBox();
    if (r.minX() >= top.minX() && r.maxX() <= top.maxX() && r.minY() >= top.minY() &&
        r.maxY() <= top.maxY())
      covered.push_back(n);
  }
  for (eng::Node* n : covered) n->removeFromParent();
}

void CameraView::afterCaptured(bool succeeded, const std::string& path) {
  if (!succeeded) {
    // Without its buttons the screen would look finished, with no way to take another photo or
    // change the background: give them back and show nothing else.
    eng::warn("the photo could not be taken; the buttons are back");
    showButtons(true);
    return;
  }
  eng::Sprite* photo = eng::Sprite::createWithFile(eng::writablePath("screenshot.png"));
  // The height ratio sets the width's scale and the width ratio the height's, less 0.16: the
  // frame is drawn for exactly that fit.
  const eng::Size f = frame->getContentSize();
  const eng::Size p = photo->getContentSize();
  if (p.width > 0 && p.height > 0) photo->setScale(f.height / p.height, f.width / p.width - 0.16f);
  host().addImageToGallery(path);
  photo->setPosition(windowIsWide() ? L::kPhotoAtLandscape : L::kPhotoAt);
  frameLayer->addChild(photo, 0);
  dropPhotosUnder(photo);
  latestPhoto = photo;
  showButtons(true);
  frame->setVisible(true);
  frameBackdrop->setVisible(true);
  frame->setLocalZOrder(photo->getLocalZOrder() + 1);
  frameLayer->runAction(eng::EaseBackIn::create(eng::ScaleTo::create(0.3, 1.0f)));
  // The first picture of a visit ends the activity.
  if (!celebrated) celebrate(this);
  celebrated = true;
}

void CameraView::onTouchEnded(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  if (menuButton->getBoundingBox().contains(touchPoint_)) pressMenuButton(menuButton);
  logTouchPosition();
}

void CameraView::onKeyReleased(eng::KeyCode code, eng::Event*) {
  if (code != kBackKey) return;
  eng::log("You pressed back button");
  routes::backToLevels();
}
