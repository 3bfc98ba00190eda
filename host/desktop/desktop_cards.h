// What the desktop host shows over the game picture in place of a phone's system pieces: each
// card is one small class that knows when it shows, how it looks and what a press on it does.
// Cards know nothing of SDL: they draw with cairo into a surface the size of the game picture
// (window pixels, origin top left) and take presses in the same units, so they run the same in
// a window and in a test. Times are seconds on the host's clock.
//
// A new card is one more class here and one more entry in DesktopCards::stack().
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "host/desktop/parental_gate.h"

typedef struct _cairo cairo_t;

namespace desk {

// One piece over the game picture.
class Card {
 public:
  virtual ~Card() = default;
  // Moves the card on to `now`; false while it has nothing to show.
  virtual bool live(double now) = 0;
  // Changes whenever the drawing changes, so that the host redraws the card only then.
  virtual std::string look() const = 0;
  virtual void draw(cairo_t* cr, double w, double h) const = 0;
  // Drawn with this opacity (0 to 1) at `now`: a note fades without being redrawn.
  virtual double opacity(double /*now*/) const { return 1.0; }
  // A press at (x, y) on a picture of w by h while the card is live; true when the card takes
  // it (the game then sees neither the press nor its drag and release).
  virtual bool press(double x, double y, double w, double h, double now) = 0;
};

// A button of a card, in picture pixels.
struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  bool contains(double px, double py) const {
    return px >= x && px < x + w && py >= y && py < y + h;
  }
};

// The advertising strip along the bottom of the picture, below the squeezed screen. It takes
// presses on itself (an advertisement would open; here nothing happens).
class BannerStrip final : public Card {
 public:
  // The strip's share of the picture's height; the screen is squeezed by twice this.
  static constexpr double kFraction = 0.06;
  void show() { shown_ = true; }
  void hide() { shown_ = false; }
  bool shown() const { return shown_; }

  bool live(double) override { return shown_; }
  std::string look() const override { return "banner"; }
  void draw(cairo_t* cr, double w, double h) const override;
  bool press(double x, double y, double w, double h, double now) override;

 private:
  bool shown_ = false;
};

// A full-picture interstitial: closes after kSeconds or on any press.
class InterstitialCard final : public Card {
 public:
  static constexpr double kSeconds = 3.0;
  void open(double now) { until_ = now + kSeconds; }
  bool live(double now) override { return now < until_; }
  std::string look() const override { return "interstitial"; }
  void draw(cairo_t* cr, double w, double h) const override;
  bool press(double x, double y, double w, double h, double now) override;

 private:
  double until_ = -1;
};

// The rewarded video: the offer (when the host asks the player first), then the pretend video
// with its countdown. The host's callbacks say how it ended.
class RewardedCard final : public Card {
 public:
  enum class Stage { Closed, Offer, Playing };
  std::function<void()> onWatched;   // the whole video ran
  std::function<void()> onDeclined;  // the player chose not to watch

  explicit RewardedCard(double videoSeconds = 5.0) : seconds_(videoSeconds) {}
  void offer() { stage_ = Stage::Offer; }
  void play(double now);
  Stage stage() const { return stage_; }
  // The offer's buttons on a picture of w by h.
  static Box watchButton(double w, double h);
  static Box notNowButton(double w, double h);

  bool live(double now) override;
  std::string look() const override;
  void draw(cairo_t* cr, double w, double h) const override;
  bool press(double x, double y, double w, double h, double now) override;

 private:
  double seconds_;
  Stage stage_ = Stage::Closed;
  double end_ = 0;
  int left_ = 0;  // whole seconds left, as drawn
};

// A message box: title, text and an OK button. It does not stop the game; while it shows it
// takes every press on the picture, as a dialog would. Boxes asked for while one shows wait
// their turn.
class MessageCard final : public Card {
 public:
  void open(std::string title, std::string text);
  std::size_t waiting() const { return queue_.size(); }
  const std::string& title() const;
  const std::string& text() const;
  static Box okButton(double w, double h);

  bool live(double) override { return !queue_.empty(); }
  std::string look() const override;
  void draw(cairo_t* cr, double w, double h) const override;
  bool press(double x, double y, double w, double h, double now) override;

 private:
  struct Message {
    std::string title, text;
  };
  std::deque<Message> queue_;
};

// A short note near the top of the picture ("Photo saved in" over "Home › Pictures › Quillmere"):
// it shows for kShowSeconds, then fades out over kFadeSeconds. Presses pass through it to the game.
class NoteCard final : public Card {
 public:
  static constexpr double kShowSeconds = 3.0;
  static constexpr double kFadeSeconds = 1.0;
  void open(std::string text, double now);
  const std::string& text() const { return text_; }

  bool live(double now) override { return now < start_ + kShowSeconds + kFadeSeconds; }
  std::string look() const override { return "note:" + text_; }
  void draw(cairo_t* cr, double w, double h) const override;
  double opacity(double now) const override;
  bool press(double, double, double, double, double) override { return false; }

 private:
  std::string text_;
  double start_ = -1e9;
};

// The grown-up check before the store page opens or a picture is shared
// (host/desktop/parental_gate.h): the numbers to press written as words, a keypad of 1 to 9 and a
// "Not now" button. It takes every press while it shows. `onAnswer` hears once per question whether
// it was passed.
class GateCard final : public Card {
 public:
  std::function<void(bool passed)> onAnswer;

  GateCard();
  // Asks a new question; `purpose` says what waits behind it ("open the app store").
  void open(std::string purpose);
  const ParentalGate& gate() const { return gate_; }
  static Box keyButton(int digit, double w, double h);
  static Box notNowButton(double w, double h);

  bool live(double) override { return gate_.state() == ParentalGate::State::Asking; }
  std::string look() const override;
  void draw(cairo_t* cr, double w, double h) const override;
  bool press(double x, double y, double w, double h, double now) override;
  // The back key while the card shows: "Not now".
  void refuse();

 private:
  void answered();
  ParentalGate gate_;
  std::string purpose_;
};

// Every card of the desktop host, in drawing order (the last is on top; presses go to the top
// card first).
class DesktopCards {
 public:
  explicit DesktopCards(double videoSeconds = 5.0) : rewarded(videoSeconds) {}
  BannerStrip banner;
  NoteCard note;
  InterstitialCard interstitial;
  RewardedCard rewarded;
  MessageCard message;
  GateCard gate;

  std::vector<Card*> stack() { return {&banner, &note, &interstitial, &rewarded, &message, &gate}; }
  // Offers a press to the live cards, top first; true when one took it.
  bool press(double x, double y, double w, double h, double now);
  // The back key: refuses the grown-up check while it shows (true: the game does not hear the
  // key); otherwise false.
  bool back(double now);
};

// Draws one card on a transparent w by h picture into 8-bit ARGB (cairo's premultiplied
// pixels, as cairo lays them out); tests and the window both use it.
std::vector<uint32_t> drawCard(const Card& card, int w, int h);

}  // namespace desk
