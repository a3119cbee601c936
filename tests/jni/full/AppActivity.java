package org.petalkit.cpp;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.Semaphore;

/** A host with every method, which notes each call or, when told to, throws. */
public class AppActivity {
    static final List<String> calls = Collections.synchronizedList(new ArrayList<>());
    static final Semaphore polls = new Semaphore(0);
    static final List<WeakReference<String>> texts = new ArrayList<>();
    static volatile boolean throwing;
    static volatile float scale = 1;
    /** When set, the next poll tries to start a second game from inside the running one. */
    static volatile String runFromInside;
    static volatile String refusedFromInside;
    static long textsStillHeld = -1;

    native void notifyScreenSizeChanged(int width, int height);
    native void AppRated();
    native void KeybackCalled();
    native void callCppMethod();
    native void IsBannerAdLoaded();
    native void LevelScreenCalled();
    native void NextLevelCalled();
    native void TimerStart();

    private static void note(String call) {
        if (throwing) throw new IllegalStateException(call);
        calls.add(call);
    }

    static void isDataConnection() { note("isDataConnection"); }
    static void extiDialog() { note("extiDialog"); }
    static void Game_1_clicked() { note("Game_1_clicked"); }
    static void Game_2_clicked() { note("Game_2_clicked"); }
    static void Game_3_clicked() { note("Game_3_clicked"); }
    static void moreGames() { note("moreGames"); }
    static void shareApp() { note("shareApp"); }
    static void showRatingBarDialog() { note("showRatingBarDialog"); }
    static void show_RectAngle_BannerAd(int position) { note("show_RectAngle_BannerAd " + position); }
    static void hide_RectAngle_BannerAd() { note("hide_RectAngle_BannerAd"); }
    static void showFullAd() { note("showFullAd"); }
    static void callRewardedVideo() { note("callRewardedVideo"); }
    static void keybackNativeAdDialog() { note("keybackNativeAdDialog"); }
    static void SET_GAME_ANALITICS_METHOD(String text) { note("SET_GAME_ANALITICS_METHOD " + text); }

    static void SET_GAME_SCREEN_NAME(String text) {
        if (text.equals("count")) {
            // Still inside the native call: a text that survives now is pinned by a local reference.
            System.gc();
            textsStillHeld = texts.stream().filter(held -> held.get() != null).count();
        }
        texts.add(new WeakReference<>(text));
        note("SET_GAME_SCREEN_NAME " + text);
    }

    static float getScaleLevel() {
        String assets = runFromInside;
        if (assets != null) {
            runFromInside = null;
            try {
                GameWindow.run(assets, Probe.dataFolder);
                refusedFromInside = "not refused";
            } catch (IllegalStateException refused) {
                refusedFromInside = refused.getMessage();
            }
        }
        polls.release();
        note("getScaleLevel");
        return scale;
    }
}
