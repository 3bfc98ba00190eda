package com.quillmere.game;

/**
 * Runs the game without a window, driven from Java: frames on a virtual clock that moves exactly
 * 1/60 s a frame, touches in design points (768 x 1024, origin at the bottom left) and the back
 * key. For tests and tools beside the activity; the activity itself runs the game through the
 * window, input and sound of its platform layer.
 *
 * <p>One game at a time. Every method but the callbacks must be called on the thread that called
 * {@link #start}: that thread is the game's main thread. Host callbacks ({@link HostCallbacks}
 * and the network classes) may come from any thread and take effect at the start of the next
 * frame.
 */
public final class GameRunner {
  static {
    NativeLibrary.load();
  }

  private GameRunner() {}

  /**
   * Starts the game: the assets are read from {@code assetsDir}, the settings store and the
   * pictures live in {@code dataDir} (created if missing), requests go to {@code host}. With
   * {@code trace} the log also gets the event lines ("~ 1.000 host banner 0", ...). Runs the
   * start-up sequence; the first frame comes with the first {@link #step}. Host callbacks handed
   * over before the start (after the last stop) belong to no game and are dropped.
   *
   * @throws IllegalStateException if a game is running already
   * @throws IllegalArgumentException if the assets directory is missing or the data directory
   *     cannot be made
   */
  public static native void start(String assetsDir, String dataDir, GameHost host, boolean trace);

  /** Ends the game: pending callbacks run, the settings are written, the host is let go. */
  public static native void stop();

  /**
   * Runs this many frames (none after the game has ended itself).
   *
   * @throws IllegalArgumentException unless frames is 0 to 216000 (an hour of frames)
   */
  public static native void step(int frames);

  /**
   * Runs as many frames as fit in this many seconds.
   *
   * @throws IllegalArgumentException unless seconds is 0 to 3600
   */
  public static native void advance(double seconds);

  /** The game clock in seconds. */
  public static native double time();

  public static native void touchBegan(int id, float x, float y);

  public static native void touchMoved(int id, float x, float y);

  public static native void touchEnded(int id, float x, float y);

  public static native void touchCancelled(int id, float x, float y);

  /** Touch down, a frame, touch up, a frame. */
  public static native void tap(float x, float y);

  /** The Android back key (pressed and released), delivered with the next frame. */
  public static native void backKey();

  /** The app goes to the background (frame loop stopped, music paused). */
  public static native void background();

  /** The app comes back. */
  public static native void foreground();

  /** True once the game has ended itself (the back key on the main menu). */
  public static native boolean ended();

  /** The status the game ended with. */
  public static native int exitStatus();

  /** A stored setting as the game reads it (absent reads false). */
  public static native boolean storedBool(String key);

  /**
   * The running scene's node tree, one line per node:
   * {@code @ <indent>Kind "frame" pos=(x,y) scale=(sx,sy) rot=r opacity=o visible=v tag=t z=z
   * actions=n}.
   */
  public static native String dump();

  /** The log lines written since the last call (or since start), oldest first. */
  public static native String[] takeLog();
}
