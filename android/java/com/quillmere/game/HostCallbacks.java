package com.quillmere.game;

/**
 * The activity's callbacks into the game: the banner squeeze, the end of a video and the
 * video-viewed notices. They may be called on any thread; the game acts on them at the start of
 * its next frame, on its own main thread.
 */
public final class HostCallbacks {
  static {
    NativeLibrary.load();
  }

  /** The banner is showing: the running screen squeezes to this vertical scale in 0.5 s. */
  public native void scaleUpView(float ratio);

  /** The banner is gone: the running screen returns to full height in 0.5 s. */
  public native void scaleDownView();

  /** A video finished playing (only logged). */
  public native void onOver();

  public native void rewardedVideoWasViewedVungle(boolean flag);

  public native void rewardedVideoWasViewedAdcolony(boolean flag);

  public native void rewardVideowasViewedChartboost(boolean flag);
}
