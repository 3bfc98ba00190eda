/*
 * Draws the desktop host's cards over the game picture and decides what a press on each of them
 * does. Sizes are fractions of the picture's width and height, and each button's box comes from
 * one function used by both draw() and press(), so the drawn and the pressed area agree. Time is
 * passed in by the caller; for the rewarded video, live() also moves the countdown on and may fire
 * a callback. DesktopCards::press() offers a press from the top card down, and drawCard() renders
 * a single card into a pixel buffer.
 */
#include "host/desktop/desktop_cards.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

// Fontconfig, which pango asks for the cards' fonts, keeps its configuration until the process
// ends; under the leak checker that is not our leak. (Any program that draws a card links this.)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}

namespace desk {
namespace {

struct Rgb {
  double r, g, b;
};
constexpr Rgb kCream{1.0, 0.96, 0.9};
constexpr Rgb kPink{0.97, 0.41, 0.62};
constexpr Rgb kPlum{0.42, 0.23, 0.36};
constexpr Rgb kMint{0.36, 0.74, 0.48};
constexpr Rgb kSoftGrey{0.86, 0.82, 0.85};
constexpr Rgb kWhite{1, 1, 1};

void colour(cairo_t* cr, Rgb c, double a = 1.0) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  const double pi = 3.14159265358979323846;
  // Capped at half the shorter side so that the corner arcs never overlap; a larger radius simply
  // gives a pill.
  r = std::min({r, w / 2, h / 2});
  // Without a new sub-path cairo would join the first arc to the current point with a stray line.
  // The straight edges come from cairo joining each arc to the next.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
  cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

// Text centred on (cx, cy), wrapped at `width` pixels; `size` is the font's pixel size.
// Returns the laid-out height; with `ink` false it only measures.
double drawText(cairo_t* cr, const std::string& s, double cx, double cy, double width, double size,
                bool bold, Rgb c, bool ink = true) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, "DejaVu Sans");
  pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // Pango measures in units of 1/PANGO_SCALE pixel. The floor of one pixel, for size and width
  // alike, keeps a tiny picture from asking for nothing.
  pango_font_description_set_absolute_size(font, std::max(1.0, size) * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_width(layout, static_cast<int>(std::max(1.0, width) * PANGO_SCALE));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  pango_layout_set_text(layout, s.c_str(), static_cast<int>(s.size()));
  int lw = 0, lh = 0;
  pango_layout_get_pixel_size(layout, &lw, &lh);
  if (ink) {
    colour(cr, c);
    // The layout is placed by its top left corner and centres its lines within the width, so it
    // starts half a width left and half a height up: 40 pixels of text centred on y = 100 start at
    // y = 80.
    cairo_move_to(cr, cx - width / 2, cy - lh / 2.0);
    pango_cairo_show_layout(cr, layout);
  }
  pango_font_description_free(font);
  g_object_unref(layout);
  return lh;
}

// The dimmed picture and the card in its middle; returns the card's box.
Box panel(cairo_t* cr, double w, double h, double top, double height) {
  cairo_set_source_rgba(cr, 0.15, 0.05, 0.15, 0.72);
  cairo_paint(cr);
  // On a 1000 by 2000 picture, top 0.3 and height 0.4 give a box at (80, 600) of 840 by 800.
  Box b{w * 0.08, h * top, w * 0.84, h * height};
  roundedRect(cr, b.x, b.y, b.w, b.h, w * 0.05);
  colour(cr, kCream);
  // Keeps the path, which the stroke below needs for the border.
  cairo_fill_preserve(cr);
  colour(cr, kPink);
  cairo_set_line_width(cr, std::max(3.0, w * 0.008));
  cairo_stroke(cr);
  return b;
}

void button(cairo_t* cr, const Box& b, const std::string& label, Rgb fill, Rgb ink) {
  // A darker lip under the button reads as something to press.
  roundedRect(cr, b.x, b.y + b.h * 0.08, b.w, b.h, b.h * 0.35);
  cairo_set_source_rgba(cr, fill.r * 0.75, fill.g * 0.75, fill.b * 0.75, 1);
  cairo_fill(cr);
  roundedRect(cr, b.x, b.y, b.w, b.h, b.h * 0.35);
  colour(cr, fill);
  cairo_fill(cr);
  drawText(cr, label, b.x + b.w / 2, b.y + b.h / 2, b.w * 0.9, b.h * 0.38, true, ink);
}

// A round play sign, as on a video.
void playSign(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * 3.14159265358979323846);
  colour(cr, kPink);
  cairo_fill(cr);
  // The corners lie further right than left of the centre, but their average is only 0.04 r off
  // it, so the triangle looks centred in the disc.
  cairo_move_to(cr, cx - r * 0.32, cy - r * 0.48);
  cairo_line_to(cr, cx + r * 0.52, cy);
  cairo_line_to(cr, cx - r * 0.32, cy + r * 0.48);
  cairo_close_path(cr);
  colour(cr, kWhite);
  cairo_fill(cr);
}

}  // namespace

// --- banner ----------------------------------------------------------------------------------

void BannerStrip::draw(cairo_t* cr, double w, double h) const {
  const double bh = h * kFraction;
  colour(cr, {1.0, 0.93, 0.97});
  cairo_rectangle(cr, 0, h - bh, w, bh);
  cairo_fill(cr);
  colour(cr, kPink);
  cairo_rectangle(cr, 0, h - bh, w, std::max(2.0, bh * 0.06));
  cairo_fill(cr);
  drawText(cr, "Advertisement: a banner would show here", w / 2, h - bh / 2, w * 0.95, bh * 0.3,
           true, kPlum);
}

bool BannerStrip::press(double, double y, double, double h, double) {
  // The same edge as in draw(): on a picture 1000 high the strip begins at y = 940. The full width
  // counts, so x is not looked at.
  return y >= h * (1 - kFraction);
}

// --- interstitial ----------------------------------------------------------------------------

void InterstitialCard::draw(cairo_t* cr, double w, double h) const {
  Box b = panel(cr, w, h, 0.3, 0.4);
  drawText(cr, "Advertisement", w / 2, b.y + b.h * 0.38, b.w * 0.9, w * 0.07, true, kPlum);
  drawText(cr, "Tap to close", w / 2, b.y + b.h * 0.66, b.w * 0.9, w * 0.04, false, kPlum);
}

bool InterstitialCard::press(double, double, double, double, double) {
  until_ = -1;  // any press closes it
  return true;
}

// --- rewarded video --------------------------------------------------------------------------

void RewardedCard::play(double now) {
  stage_ = Stage::Playing;
  end_ = now + seconds_;
  // Set at once so that look() is right even before live() next runs.
  left_ = static_cast<int>(std::ceil(seconds_));
}

// A fraction of the picture, not of the card. The offer's panel spans 0.2 h to 0.76 h, so both of
// its buttons must stay within that range if either is moved.
Box RewardedCard::watchButton(double w, double h) {
  return {w * 0.2, h * 0.56, w * 0.6, h * 0.075};
}

Box RewardedCard::notNowButton(double w, double h) {
  return {w * 0.3, h * 0.66, w * 0.4, h * 0.06};
}

bool RewardedCard::live(double now) {
  if (stage_ == Stage::Playing) {
    if (now >= end_) {
      // Closed before the callback runs, so a callback that offers or plays another video is not
      // overwritten; the return below reads the stage afresh and then keeps the card live.
      stage_ = Stage::Closed;
      if (onWatched) onWatched();
    } else {
      // Rounded up, so 1.8 seconds left show as 2 and the countdown does not show 0 while the
      // video still plays.
      left_ = static_cast<int>(std::ceil(end_ - now));
    }
  }
  return stage_ != Stage::Closed;
}

std::string RewardedCard::look() const {
  // The whole seconds are part of the look, so the card is redrawn once a second during the
  // countdown and not on each frame.
  return stage_ == Stage::Offer ? "offer" : "playing:" + std::to_string(left_);
}

void RewardedCard::draw(cairo_t* cr, double w, double h) const {
  Box b = panel(cr, w, h, 0.2, 0.56);
  if (stage_ == Stage::Offer) {
    playSign(cr, w / 2, b.y + b.h * 0.17, w * 0.07);
    drawText(cr, "Watch a short video to unlock this!", w / 2, b.y + b.h * 0.4, b.w * 0.86,
             w * 0.058, true, kPlum);
    button(cr, watchButton(w, h), "Watch the video", kMint, kWhite);
    button(cr, notNowButton(w, h), "Not now", kSoftGrey, kPlum);
  } else {
    drawText(cr, "Your video is playing", w / 2, b.y + b.h * 0.2, b.w * 0.86, w * 0.055, true,
             kPlum);
    cairo_arc(cr, w / 2, b.y + b.h * 0.5, w * 0.11, 0, 2 * 3.14159265358979323846);
    colour(cr, kPink);
    cairo_fill(cr);
    drawText(cr, std::to_string(left_), w / 2, b.y + b.h * 0.5, w * 0.2, w * 0.11, true, kWhite);
    drawText(cr, "The surprise unlocks when it ends", w / 2, b.y + b.h * 0.8, b.w * 0.86, w * 0.04,
             false, kPlum);
  }
}

bool RewardedCard::press(double x, double y, double w, double h, double now) {
  if (stage_ == Stage::Offer) {
    if (watchButton(w, h).contains(x, y)) {
      play(now);
    } else if (notNowButton(w, h).contains(x, y)) {
      // As in live(), the stage changes before the callback so that the callback may open the card
      // again.
      stage_ = Stage::Closed;
      if (onDeclined) onDeclined();
    }
  }
  return true;  // the video covers the game: nothing reaches it
}

// --- message box -----------------------------------------------------------------------------

void MessageCard::open(std::string title, std::string text) {
  queue_.push_back({std::move(title), std::move(text)});
}

const std::string& MessageCard::title() const {
  // The function returns a reference, so an empty queue needs a string that outlives the call.
  static const std::string none;
  return queue_.empty() ? none : queue_.front().title;
}

const std::string& MessageCard::text() const {
  static const std::string none;
  return queue_.empty() ? none : queue_.front().text;
}

Box MessageCard::okButton(double w, double h) {
  return {w * 0.32, h * 0.6, w * 0.36, h * 0.07};
}

std::string MessageCard::look() const {
  return "message:" + title() + "\n" + text();
}

void MessageCard::draw(cairo_t* cr, double w, double h) const {
  Box b = panel(cr, w, h, 0.28, 0.44);
  drawText(cr, title(), w / 2, b.y + b.h * 0.15, b.w * 0.86, w * 0.055, true, kPlum);
  drawText(cr, text(), w / 2, b.y + b.h * 0.42, b.w * 0.86, w * 0.042, false, kPlum);
  button(cr, okButton(w, h), "OK", kMint, kWhite);
}

bool MessageCard::press(double x, double y, double w, double h, double) {
  // Removing the front message brings up the next one in the queue. The empty check is needed
  // because pop_front() on an empty deque is undefined.
  if (okButton(w, h).contains(x, y) && !queue_.empty()) queue_.pop_front();
  return true;  // a dialog: the game waits behind it
}

// --- note ------------------------------------------------------------------------------------

void NoteCard::open(std::string text, double now) {
  text_ = std::move(text);
  start_ = now;
}

double NoteCard::opacity(double now) const {
  // Seconds into the fade, negative while the note still shows in full. A note opened at 10 has t
  // = 0.25 at 13.25 and so an opacity of 0.75.
  const double t = now - start_ - kShowSeconds;
  if (t <= 0) return 1.0;
  return std::clamp(1.0 - t / kFadeSeconds, 0.0, 1.0);
}

void NoteCard::draw(cairo_t* cr, double w, double h) const {
  // The pill grows with the text: a long folder name wraps onto a second line inside it.
  const double size = h * 0.026, textW = w * 0.74;
  // Measures only, since the pill's height must be known before the text can be drawn on top of
  // it; the y passed has no effect.
  const double textH = drawText(cr, text_, w / 2, 0, textW, size, true, kPlum, false);
  // On a picture 1000 high the font size is 26, so text 60 high gives a pill of 96.4, while a
  // single short line falls back to the minimum of 70.
  const double bh = std::max(h * 0.07, textH + size * 1.4);
  const Box b{w * 0.08, h * 0.04, w * 0.84, bh};
  roundedRect(cr, b.x, b.y, b.w, b.h, std::min(b.h / 2, h * 0.035));
  colour(cr, kWhite, 0.95);
  cairo_fill_preserve(cr);
  colour(cr, kPink);
  cairo_set_line_width(cr, std::max(2.0, w * 0.005));
  cairo_stroke(cr);
  drawText(cr, text_, w / 2, b.y + b.h / 2, textW, size, true, kPlum);
}

// --- grown-up gate ---------------------------------------------------------------------------

GateCard::GateCard() : gate_(std::random_device{}()) {}

void GateCard::open(std::string purpose) {
  purpose_ = std::move(purpose);
  gate_.ask();
}

// Expects a digit from 1 to 9. For 6, col is 2 and row is 1, which puts the key's left edge at
// 0.615 w and its top at 0.55 h. The steps of 0.2 w and 0.1 h are larger than a key, so keys never
// overlap and a press hits one at most.
Box GateCard::keyButton(int digit, double w, double h) {
  // A phone's keypad: 1 2 3 on top.
  const int col = (digit - 1) % 3, row = (digit - 1) / 3;
  const double kw = w * 0.17, kh = h * 0.085;
  return {w / 2 + (col - 1) * w * 0.2 - kw / 2, h * 0.45 + row * h * 0.1, kw, kh};
}

Box GateCard::notNowButton(double w, double h) {
  return {w * 0.32, h * 0.765, w * 0.36, h * 0.06};
}

std::string GateCard::look() const {
  // The count of numbers entered is included so that the dots are redrawn after each one.
  return "gate:" + purpose_ + ":" + gate_.words() + ":" + std::to_string(gate_.entered());
}

void GateCard::draw(cairo_t* cr, double w, double h) const {
  Box b = panel(cr, w, h, 0.14, 0.72);
  drawText(cr, "Grown-ups only", w / 2, b.y + b.h * 0.08, b.w * 0.86, w * 0.06, true, kPlum);
  drawText(cr, "To " + purpose_ + ", press these numbers in order:", w / 2, b.y + b.h * 0.18,
           b.w * 0.86, w * 0.036, false, kPlum);
  drawText(cr, gate_.words(), w / 2, b.y + b.h * 0.27, b.w * 0.9, w * 0.065, true, kPink);
  // One dot per number, filled as it is pressed.
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, w / 2 + (i - 1) * w * 0.06, b.y + b.h * 0.355, w * 0.016, 0,
              2 * 3.14159265358979323846);
    colour(cr, i < gate_.entered() ? kPink : kSoftGrey);
    cairo_fill(cr);
  }
  for (int d = 1; d <= 9; ++d) button(cr, keyButton(d, w, h), std::to_string(d), kWhite, kPlum);
  button(cr, notNowButton(w, h), "Not now", kSoftGrey, kPlum);
}

bool GateCard::press(double x, double y, double w, double h, double) {
  for (int d = 1; d <= 9; ++d)
    if (keyButton(d, w, h).contains(x, y)) gate_.press(d);
  if (notNowButton(w, h).contains(x, y)) gate_.cancel();
  // A press between the buttons leaves the gate asking and gives no answer. This relies on press()
  // being called only while the card is live, or a finished question would be answered again.
  if (gate_.state() != ParentalGate::State::Asking) answered();
  return true;  // nothing reaches the game while a grown-up is asked
}

void GateCard::refuse() {
  // Without a question on show there is nothing to refuse, and onAnswer must not hear of one.
  if (gate_.state() != ParentalGate::State::Asking) return;
  gate_.cancel();
  answered();
}

void GateCard::answered() {
  // The result is read before reset() clears the question, and the reset comes before the
  // callback, so that a callback which opens a new question does not have it wiped.
  const bool passed = gate_.state() == ParentalGate::State::Passed;
  gate_.reset();
  if (onAnswer) onAnswer(passed);
}

// --- all cards -------------------------------------------------------------------------------

bool DesktopCards::press(double x, double y, double w, double h, double now) {
  // live() is called again with the time of the press, which may change a card first: a video that
  // has just run out closes, reports itself watched and lets the press go on to the cards below.
  std::vector<Card*> cards = stack();
  for (auto it = cards.rbegin(); it != cards.rend(); ++it)
    if ((*it)->live(now) && (*it)->press(x, y, w, h, now)) return true;
  return false;
}

bool DesktopCards::back(double now) {
  if (!gate.live(now)) return false;
  gate.refuse();
  return true;
}

std::vector<uint32_t> drawCard(const Card& card, int w, int h) {
  std::vector<uint32_t> pixels;
  if (w <= 0 || h <= 0) return pixels;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  card.draw(cr, w, h);
  cairo_destroy(cr);
  // Cairo may hold back drawing, so the surface is flushed before its pixels are read directly.
  cairo_surface_flush(s);
  const auto* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  // Copied row by row because cairo's stride may be longer than w * 4 bytes, while the result is
  // packed without gaps. The data belongs to the surface, so this has to happen before it is
  // destroyed.
  for (int y = 0; y < h; ++y)
    std::memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)],
                data + static_cast<std::ptrdiff_t>(y) * stride, static_cast<std::size_t>(w) * 4);
  cairo_surface_destroy(s);
  return pixels;
}

}  // namespace desk
