package com.quillmere.game;

/** Loads the game's native library once, before any native method is called. */
public final class NativeLibrary {
  /** The library's name for {@link System#loadLibrary}: libquillmere_jni.so. */
  public static final String NAME = "quillmere_jni";

  private static boolean loaded;

  private NativeLibrary() {}

  /** Loads the library from java.library.path (on Android, from the app's native libraries). */
  public static synchronized void load() {
    if (!loaded) {
      System.loadLibrary(NAME);
      loaded = true;
    }
  }
}
