package com.quillmere.game.ads;

import com.quillmere.game.NativeLibrary;

/** The rewarded-video network's events. Any thread; the game acts on its next frame. */
public final class RewardedVideoNetwork {
  static {
    NativeLibrary.load();
  }

  /** The player watched the whole video: the locked item or tool that was tapped opens. */
  public native void giveReward();

  /** No video could be played: the game tells the player with a message box. */
  public native void rewardNotAvailable();
}
