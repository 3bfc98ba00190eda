package com.quillmere.game.ads;

import com.quillmere.game.NativeLibrary;

/** The second interstitial network's events. Any thread; the game acts on its next frame. */
public final class SecondInterstitialNetwork {
  static {
    NativeLibrary.load();
  }

  /** An interstitial is ready: the game asks the host to show it at once. */
  public native void FullscreenAdPreloaded(boolean flag);
}
