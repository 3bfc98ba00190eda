package com.quillmere.game.ads;

import com.quillmere.game.NativeLibrary;

/** The interstitial network's events. Any thread; the game acts on its next frame. */
public final class InterstitialNetwork {
  static {
    NativeLibrary.load();
  }

  /** The interstitial network's reward: one more hint, if the player asked for one. */
  public native void giveReward();

  /** An interstitial is ready (the game does nothing with it). */
  public native void FullscreenAdPreloaded(boolean flag);
}
