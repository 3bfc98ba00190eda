package com.quillmere.game;

/**
 * What the game asks of the host activity. Every request is fire-and-forget: the game goes on at
 * once and hears back, if at all, through the callbacks in {@link HostCallbacks} and the
 * advertising network classes in {@code com.quillmere.game.ads}.
 *
 * <p>The game calls these methods on its own main thread. A method that throws is logged by the
 * game and otherwise ignored, so a failing advertising library never stops play.
 */
public interface GameHost {
  /** Show the banner advertisement; the position code is always 0. */
  void showBanner(int position);

  /** Show an interstitial advertisement (a level was tapped). */
  void showInterstitial();

  /**
   * Play a rewarded video. Answer exactly once per request: {@link
   * com.quillmere.game.ads.RewardedVideoNetwork#giveReward} after a completed video, {@link
   * com.quillmere.game.ads.RewardedVideoNetwork#rewardNotAvailable} when none can be played.
   */
  void showRewardedVideo();

  /** Show the second network's interstitial (its preloaded callback asked for it). */
  void showInterstitial2();

  /** Offer the picture at this absolute path to the share sheet. */
  void shareImage(String path);

  /** Add the picture at this absolute path to the device's gallery. */
  void addImageToGallery(String path);

  /** Open this address (the maker's page in the app store). */
  void openUrl(String url);

  /** Show a system dialog with this text and title; the game does not wait for it. */
  void messageBox(String text, String title);
}
