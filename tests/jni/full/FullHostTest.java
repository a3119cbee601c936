package org.petalkit.cpp;

import java.util.List;
import java.util.concurrent.TimeUnit;

public class FullHostTest {
    public static void main(String[] args) throws Exception {
        Probe.load(args[0]);
        everyMethodArrivesWithItsArgument();
        localReferencesDoNotPileUp();
        aThrowingHostIsPassedOver();
        callbacksFromAnotherThreadReachTheRunningGame(args[0]);
    }

    static void everyMethodArrivesWithItsArgument() {
        AppActivity.scale = 0.9f;
        Probe.expect(0.9f, Probe.callEveryMethod());
        Probe.expect(List.of("isDataConnection", "getScaleLevel", "extiDialog", "Game_1_clicked", "Game_2_clicked",
                "Game_3_clicked", "moreGames", "shareApp", "showRatingBarDialog", "show_RectAngle_BannerAd 1",
                "hide_RectAngle_BannerAd", "showFullAd", "callRewardedVideo", "keybackNativeAdDialog",
                "SET_GAME_SCREEN_NAME a screen", "SET_GAME_ANALITICS_METHOD a m\u00e9thod"), AppActivity.calls);
    }

    static void localReferencesDoNotPileUp() {
        Probe.poll(20000);
        Probe.expect(0L, AppActivity.textsStillHeld);
    }

    static void aThrowingHostIsPassedOver() {
        AppActivity.throwing = true;
        Probe.expect(1f, Probe.callEveryMethod());
    }

    /** The host still throws on every call here, so this also shows that the game plays on. */
    static void callbacksFromAnotherThreadReachTheRunningGame(String build) throws Exception {
        AppActivity activity = new AppActivity();
        activity.notifyScreenSizeChanged(300, 400); // There is no game yet.
        AppActivity.polls.drainPermits();
        Probe.play(build, () -> {
            Probe.expect(true, AppActivity.polls.tryAcquire(5, 120, TimeUnit.SECONDS));
            activity.notifyScreenSizeChanged(600, 800);
            activity.KeybackCalled();
            activity.callCppMethod();
            activity.IsBannerAdLoaded();
            activity.LevelScreenCalled();
            activity.NextLevelCalled();
            activity.TimerStart();
            activity.AppRated();
            AppActivity.polls.drainPermits();
            Probe.expect(true, AppActivity.polls.tryAcquire(2, 120, TimeUnit.SECONDS));
            Probe.expect(1, Probe.stored(Probe.dataFolder, "Rate_Once"));
        });
    }
}
