import com.quillmere.game.GameHost;
import com.quillmere.game.GameRunner;
import com.quillmere.game.HostCallbacks;
import com.quillmere.game.ads.InterstitialNetwork;
import com.quillmere.game.ads.RewardedVideoNetwork;
import com.quillmere.game.ads.SecondInterstitialNetwork;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.concurrent.Semaphore;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.stream.Stream;

/**
 * Loads the game's JNI library into this JVM and plays through the Java side only: a Java host
 * receives the requests, callbacks come from Java threads, frames and touches from GameRunner.
 *
 * <p>Usage: JvmBridgeTest ASSETS_DIR. Exits 0 when every case passes.
 */
public final class JvmBridgeTest {
  // Points where the menus draw their buttons (the screens are squeezed to 0.85 about y = 512).
  static final float[] PLAY = {350.06f, 227.23f};
  static final float[] SHARE = {53.54f, 583.57f};
  static final float[] LEVEL_1 = {218.27f, 732.63f};
  static final float[] LEVEL_2 = {563.7f, 733.48f};
  static final float[] LEVEL_6 = {567.7f, 238.75f};
  static final float[] CAMERA = {695.49f, 249.78f};

  /** A host that remembers each request with the game time and thread it came on. */
  static class RecordingHost implements GameHost {
    final List<String> requests = new ArrayList<>();
    final List<Double> times = new ArrayList<>();
    final List<Thread> threads = new ArrayList<>();
    String throwFrom = "";

    void add(String method, String request) {
      requests.add(request);
      times.add(GameRunner.time());
      threads.add(Thread.currentThread());
      if (method.equals(throwFrom)) throw new IllegalStateException("no ad is loaded");
    }

    public void showBanner(int position) { add("showBanner", "banner " + position); }
    public void showInterstitial() { add("showInterstitial", "interstitial"); }
    public void showRewardedVideo() { add("showRewardedVideo", "rewarded"); }
    public void showInterstitial2() { add("showInterstitial2", "interstitial2"); }
    public void shareImage(String path) { add("shareImage", "share " + path); }
    public void addImageToGallery(String path) { add("addImageToGallery", "gallery " + path); }
    public void openUrl(String url) { add("openUrl", "url " + url); }
    public void messageBox(String text, String title) {
      add("messageBox", "message " + text + "|" + title);
    }

    int index(String request) { return requests.indexOf(request); }
    int count(String request) { return (int) requests.stream().filter(request::equals).count(); }
  }

  static Path assets;
  static final List<String> log = new ArrayList<>();
  static int failures = 0;

  public static void main(String[] args) throws Exception {
    if (args.length != 1) throw new IllegalArgumentException("usage: JvmBridgeTest ASSETS_DIR");
    assets = Path.of(args[0]);
    run("banner at 1 s, interstitial on a level tap, a throwing host", JvmBridgeTest::menus);
    run("callbacks from other threads act on the next frame", JvmBridgeTest::callbacks);
    run("a rewarded video from a Java thread unlocks the leg spa tool, calls while frames run",
        JvmBridgeTest::rewards);
    run("paths with any characters cross both ways", JvmBridgeTest::paths);
    run("back in the frame of the camera press takes no picture", JvmBridgeTest::photoLeave);
    run("runner misuse is refused", JvmBridgeTest::misuse);
    if (failures > 0) {
      System.err.println(failures + " case(s) failed");
      System.exit(1);
    }
    System.out.println("all cases passed");
  }

  interface Case {
    void run(RecordingHost host, Path dir) throws Exception;
  }

  static void run(String name, Case c) throws Exception {
    Path dir = Files.createTempDirectory("quillmere-jvm-");
    RecordingHost host = new RecordingHost();
    log.clear();
    try {
      GameRunner.start(assets.toString(), dir.resolve("data").toString(), host, true);
      c.run(host, dir);
      System.out.println("ok    " + name);
    } catch (AssertionError | RuntimeException e) {
      failures++;
      System.out.println("FAIL  " + name + ": " + e);
      e.printStackTrace(System.out);
      System.out.println("host requests: " + host.requests);
      for (String l : takeLog()) System.out.println("  log: " + l);
    } finally {
      GameRunner.stop();
      deleteTree(dir);
    }
  }

  // --- cases -------------------------------------------------------------------------------

  static void menus(RecordingHost host, Path dir) {
    Thread main = Thread.currentThread();
    GameRunner.advance(0.99);
    check(host.index("banner 0") < 0, "no banner before 1 s");
    GameRunner.advance(0.05);
    int banner = host.index("banner 0");
    check(banner >= 0, "the banner was asked for");
    check(Math.abs(host.times.get(banner) - 1.0) < 0.02, "banner at 1.0 s, not " + host.times);
    check(host.threads.get(banner) == main, "requests come on the game's main thread");

    GameRunner.advance(1.1);  // the menu listens from 2.0 s on
    GameRunner.tap(PLAY[0], PLAY[1]);
    GameRunner.advance(1.1);
    check(screen().equals("Level_screen"), "play leads to the levels, not " + screen());

    // The host's interstitial throws: logged, and the level still starts.
    host.throwFrom = "showInterstitial";
    GameRunner.tap(LEVEL_1[0], LEVEL_1[1]);
    check(host.index("interstitial") >= 0, "a level tap asks for an interstitial");
    check(logHas("warning: the Java host's showInterstitial threw "
            + "java.lang.IllegalStateException: no ad is loaded; the game goes on"),
        "the exception is logged");
    GameRunner.advance(1.1);
    check(screen().equals("SpaView"), "the face spa starts after the throw, not " + screen());

    GameRunner.backKey();
    GameRunner.advance(0.1);
    check(screen().equals("Level_screen"), "back returns to the levels");
    GameRunner.backKey();
    GameRunner.advance(2.1);
    GameRunner.backKey();
    GameRunner.step(2);
    check(GameRunner.ended() && GameRunner.exitStatus() == 0, "back on the menu ends the game");
  }

  static void callbacks(RecordingHost host, Path dir) throws Exception {
    HostCallbacks activity = new HostCallbacks();
    InterstitialNetwork interstitial = new InterstitialNetwork();
    SecondInterstitialNetwork second = new SecondInterstitialNetwork();
    GameRunner.advance(1.5);
    takeLog();

    // The squeeze: handed to the main thread, applied from the next frame on.
    onOtherThread(() -> activity.scaleUpView(0.85f));
    check(sceneScale().equals("scale=(1,1)"), "nothing changes before the next frame");
    GameRunner.advance(0.6);
    check(sceneScale().equals("scale=(1,0.85)"), "squeezed to 0.85: " + sceneScale());
    check(GameRunner.dump().contains("Main_screen"), "the running screen is the one squeezed");
    onOtherThread(activity::scaleDownView);
    GameRunner.advance(0.6);
    check(sceneScale().equals("scale=(1,1)"), "back to full height: " + sceneScale());

    // Every other entry point is reachable from Java and does what it should.
    onOtherThread(() -> {
      activity.onOver();
      activity.rewardedVideoWasViewedVungle(true);
      activity.rewardedVideoWasViewedAdcolony(true);
      activity.rewardVideowasViewedChartboost(true);
      interstitial.FullscreenAdPreloaded(true);
      interstitial.giveReward();
      second.FullscreenAdPreloaded(true);
    });
    check(host.index("interstitial2") < 0, "the preloaded callback waits for the frame");
    GameRunner.step(1);
    check(host.index("interstitial2") >= 0, "the second network's interstitial is shown");
    check(host.threads.get(host.index("interstitial2")) == Thread.currentThread(),
        "and asked for on the main thread");
    List<String> lines = takeLog();
    check(lines.contains("Hello World!") || lines.contains("Hello World!\n"), "onOver logs");
    check(lines.stream().anyMatch(l -> l.equals("VideoAdFinished1")), "the Vungle notice logs");
    check(lines.stream().noneMatch(l -> l.contains("store set totalHint")),
        "no hint without a hint request");
    check(!GameRunner.ended(), "the game runs on");
  }

  static void rewards(RecordingHost host, Path dir) throws Exception {
    RewardedVideoNetwork rewarded = new RewardedVideoNetwork();
    GameRunner.advance(2.1);

    onOtherThread(rewarded::rewardNotAvailable);
    check(host.index("message Could Not Load Video, Try again after sometime !|Message") < 0,
        "the box waits for the frame");
    GameRunner.step(1);
    check(host.index("message Could Not Load Video, Try again after sometime !|Message") >= 0,
        "the host shows the box with its title: " + host.requests);

    // The leg spa's locked tool: its badge shows until a reward arrives from another thread.
    check(GameRunner.storedBool("level1_tool_Locked"), "the tool starts locked");
    GameRunner.tap(PLAY[0], PLAY[1]);
    GameRunner.advance(1.1);
    GameRunner.tap(LEVEL_2[0], LEVEL_2[1]);
    GameRunner.advance(1.1);
    check(screen().equals("LagSpaView"), "the leg spa runs, not " + screen());
    check(badgeShown(), "its tool shows the lock badge");
    onOtherThread(rewarded::giveReward);
    check(badgeShown() && GameRunner.storedBool("level1_tool_Locked"), "not before the frame");
    GameRunner.step(1);
    check(!GameRunner.storedBool("level1_tool_Locked"), "the reward cleared the tool lock");
    check(!badgeShown(), "and the badge is gone on the frame the reward ran in");

    // A Java thread keeps calling while the frames go on, stopped at the end: each of its calls
    // runs once, on the main thread, on whichever frame it reaches.
    String refusal = "message Could Not Load Video, Try again after sometime !|Message";
    int refusalsBefore = host.count(refusal);
    int[] rounds = {0};
    Throwable[] error = {null};
    Semaphore frames = new Semaphore(0);
    AtomicBoolean stopping = new AtomicBoolean(false);
    Thread caller = new Thread(() -> {
      try {
        do {
          rewarded.rewardNotAvailable();
          rewarded.giveReward();
          rounds[0]++;
          frames.acquire();
        } while (!stopping.get());
      } catch (Throwable e) {
        error[0] = e;
      }
    }, "host-callbacks");
    caller.start();
    for (int i = 0; i < 60; i++) {
      GameRunner.step(1);
      frames.release();
    }
    stopping.set(true);
    frames.release();
    caller.join();
    if (error[0] != null) throw new AssertionError("the callback thread threw", error[0]);
    // A thread that fell behind may leave up to 61 rounds (122 calls) waiting, and a frame runs at
    // most 64 handed-over calls: two frames run them all.
    GameRunner.step(2);
    check(host.count(refusal) - refusalsBefore == rounds[0],
        rounds[0] + " refusals from the thread, " + (host.count(refusal) - refusalsBefore)
            + " shown");
    for (int i = 0; i < host.requests.size(); i++)
      check(host.threads.get(i) == Thread.currentThread(), "every request on the main thread");
    check(!GameRunner.storedBool("level1_tool_Locked"), "the tool stays free");
    GameRunner.stop();
    GameRunner.start(assets.toString(), dir.resolve("data").toString(), host, false);
    check(!GameRunner.storedBool("level1_tool_Locked"), "and it stays free after a restart");
  }

  static void paths(RecordingHost host, Path dir) throws Exception {
    GameRunner.stop();
    // Outside the Basic Multilingual Plane and accented: JNI's modified UTF-8 gets both wrong.
    Path data = dir.resolve("donn\u00e9es-\ud83c\udf80");
    GameRunner.start(assets.toString(), data.toString(), host, true);
    GameRunner.advance(2.1);
    check(Files.isRegularFile(data.resolve("settings.txt")), "the store is written in " + data);
    GameRunner.tap(SHARE[0], SHARE[1]);
    GameRunner.step(3);
    String expected = "share " + data.resolve("ScreenShot.png");
    check(host.index(expected) >= 0, "the share path comes back unchanged: " + host.requests);
    check(Files.size(data.resolve("ScreenShot.png")) > 0, "and names the picture");
  }

  static void photoLeave(RecordingHost host, Path dir) throws Exception {
    GameRunner.advance(2.1);
    GameRunner.tap(PLAY[0], PLAY[1]);
    GameRunner.advance(1.1);
    GameRunner.tap(LEVEL_6[0], LEVEL_6[1]);
    GameRunner.advance(1.1);
    check(screen().equals("CameraView"), "level 6 is the photo scene, not " + screen());
    GameRunner.touchBegan(0, CAMERA[0], CAMERA[1]);
    GameRunner.backKey();
    GameRunner.step(1);
    GameRunner.touchEnded(0, CAMERA[0], CAMERA[1]);
    GameRunner.advance(0.5);
    check(screen().equals("Level_screen"), "back leads to the levels, not " + screen());
    check(host.requests.stream().noneMatch(r -> r.startsWith("gallery ")),
        "nothing goes to the gallery: " + host.requests);
    check(!Files.exists(dir.resolve("data").resolve("screenshot.png")), "no picture is written");
  }

  static void misuse(RecordingHost host, Path dir) throws Exception {
    expectThrows(IllegalStateException.class,
        () -> GameRunner.start(assets.toString(), dir.toString(), host, false), "a second start");
    Throwable[] fromThread = {null};
    onOtherThread(() -> {
      try {
        GameRunner.step(1);
      } catch (Throwable t) {
        fromThread[0] = t;
      }
    });
    check(fromThread[0] instanceof IllegalStateException, "a frame from another thread");
    Object[][] badCounts = {{"step", -1}, {"step", Integer.MAX_VALUE}, {"step", 216001},
        {"advance", Double.NaN}, {"advance", -0.5}, {"advance", 3600.5},
        {"advance", Double.POSITIVE_INFINITY}};
    for (Object[] bad : badCounts) {
      expectThrows(IllegalArgumentException.class, () -> {
        if (bad[0].equals("step"))
          GameRunner.step((Integer) bad[1]);
        else
          GameRunner.advance((Double) bad[1]);
      }, bad[0] + "(" + bad[1] + ")");
    }
    check(GameRunner.time() == 0.0, "no frame ran for a refused count: " + GameRunner.time());
    GameRunner.stop();

    // A callback handed over after the stop belongs to no game: the next start drops it.
    onOtherThread(new HostCallbacks()::onOver);
    GameRunner.start(assets.toString(), dir.resolve("again").toString(), host, false);
    GameRunner.step(2);
    List<String> lines = takeLog();
    check(lines.stream().noneMatch(l -> l.startsWith("Hello World!")),
        "a callback from before the start ran in the new game: " + lines);
    check(lines.contains("GameRunner.start: 1 host callback from before the start dropped"),
        "the start says what it dropped: " + lines);
    GameRunner.stop();
    expectThrows(IllegalStateException.class, () -> GameRunner.step(1), "a frame after stop");
    expectThrows(IllegalArgumentException.class,
        () -> GameRunner.start(dir.resolve("none").toString(), dir.toString(), host, false),
        "a missing assets directory");
    expectThrows(IllegalArgumentException.class,
        () -> GameRunner.start(assets.toString(), dir.toString(), null, false), "no host");
  }

  // --- helpers -----------------------------------------------------------------------------

  static void check(boolean ok, String what) {
    if (!ok) throw new AssertionError(what);
  }

  interface Action {
    void run() throws Exception;
  }

  static void expectThrows(Class<? extends Throwable> type, Action a, String what)
      throws Exception {
    try {
      a.run();
    } catch (Throwable t) {
      if (type.isInstance(t)) return;
      throw new AssertionError(what + ": threw " + t + " instead of " + type.getSimpleName());
    }
    throw new AssertionError(what + ": no " + type.getSimpleName());
  }

  static void onOtherThread(Runnable r) throws InterruptedException {
    Throwable[] error = {null};
    Thread t = new Thread(() -> {
      try {
        r.run();
      } catch (Throwable e) {
        error[0] = e;
      }
    }, "host-callbacks");
    t.start();
    t.join();
    if (error[0] != null) throw new AssertionError("the callback thread threw", error[0]);
  }

  static List<String> takeLog() {
    List<String> lines = Arrays.asList(GameRunner.takeLog());
    log.addAll(lines);
    return lines;
  }

  static boolean logHas(String text) {
    takeLog();
    return log.stream().anyMatch(l -> l.contains(text));
  }

  /** The running screen's class name: the kind on the scene's first child line. */
  static String screen() {
    String[] lines = GameRunner.dump().split("\n");
    return lines.length > 1 ? lines[1].trim().substring(2).trim().split(" ")[0] : "";
  }

  /** Whether the leg spa's lock badge is drawn. */
  static boolean badgeShown() {
    for (String line : GameRunner.dump().split("\n"))
      if (line.contains("\"LS_lock.png\"")) return line.contains("visible=1");
    throw new AssertionError("no lock badge in the leg spa");
  }

  /** The scale field of the scene's own line. */
  static String sceneScale() {
    String first = GameRunner.dump().split("\n")[0];
    for (String field : first.split(" ")) if (field.startsWith("scale=")) return field;
    return "";
  }

  static void deleteTree(Path dir) throws IOException {
    if (!Files.exists(dir)) return;
    try (Stream<Path> s = Files.walk(dir)) {
      s.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
    }
  }
}
