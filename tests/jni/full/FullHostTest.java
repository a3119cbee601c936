package org.petalkit.cpp;

import java.io.File;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.FutureTask;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;
import java.util.concurrent.atomic.AtomicBoolean;

public class FullHostTest {
    public static void main(String[] args) throws Exception {
        Probe.load(args[0]);
        everyMethodArrivesWithItsArgument();
        localReferencesDoNotPileUp();
        aBannerScaleIsTakenOnlyWhenItShrinksTheScreenALittle();
        aThrowingHostIsPassedOver();
        callbacksFromAnotherThreadReachTheRunningGame(args[0]);
        AppActivity.throwing = false;
        AppActivity.scale = 1;
        aFloodOfCallbacksLeavesTheFramesComingAndNoneMattersOutsideAGame(args[0]);
        aCloseEndsTheRunWheneverItComes(args[0]);
        aCloseAfterARunHasEndedLeavesTheNextOneAlone(args[0]);
        aSecondRunIsRefusedAndTheFirstPlaysOn(args[0]);
        progressIsKeptInAFolderNamedBeyondTheFirstPlane(args[0]);
    }

    static void everyCallback(AppActivity activity) {
        activity.notifyScreenSizeChanged(300, 400);
        activity.AppRated();
        activity.KeybackCalled();
        activity.callCppMethod();
        activity.IsBannerAdLoaded();
        activity.LevelScreenCalled();
        activity.NextLevelCalled();
        activity.TimerStart();
    }

    /** The title screen asks for the banner's scale once a frame: the polls count the frames. */
    static void aFloodOfCallbacksLeavesTheFramesComingAndNoneMattersOutsideAGame(String build) throws Exception {
        AppActivity activity = new AppActivity();
        everyCallback(activity);
        Probe.play(build, () -> {
            Probe.waitFor(() -> Probe.stored(Probe.dataFolder, "temp") == 1, "the game never started");
            AtomicBoolean flooding = new AtomicBoolean(true);
            List<Thread> hosts = new ArrayList<>();
            for (int i = 0; i < 8; ++i) {
                Thread host = new Thread(() -> {
                    while (flooding.get()) everyCallback(activity);
                });
                host.start();
                hosts.add(host);
            }
            AppActivity.polls.drainPermits();
            Thread.sleep(3000);
            int frames = AppActivity.polls.drainPermits();
            flooding.set(false);
            for (Thread host : hosts) host.join();
            if (frames < 30) throw new AssertionError("only " + frames + " frames in 3 s of callbacks");
            Probe.expect(1, Probe.stored(Probe.dataFolder, "Rate_Once"));
        });
        everyCallback(activity);
        // A callback between two games is not kept for the second.
        Probe.play(build, () -> {
            Probe.waitFor(() -> Probe.stored(Probe.dataFolder, "temp") == 1, "the game never started");
            Probe.expect(true, AppActivity.polls.tryAcquire(10, 120, TimeUnit.SECONDS));
            Probe.expect(0, Probe.stored(Probe.dataFolder, "Rate_Once"));
        });
    }

    /** Also before the window is up, and before the game's thread has even begun. */
    static void aCloseEndsTheRunWheneverItComes(String build) throws Exception {
        File folder = Files.createTempDirectory("glimmerwoodia").toFile();
        for (int wait : new int[] {0, 0, 0, 1, 5, 20, 100}) {
            FutureTask<Void> game = Probe.start(build, folder.getPath());
            Thread.sleep(wait);
            GameWindow.close();
            try {
                game.get(60, TimeUnit.SECONDS);
            } catch (TimeoutException lost) {
                throw new AssertionError("a close " + wait + " ms after the start was lost");
            }
        }
        for (File file : folder.listFiles()) file.delete();
        folder.delete();
    }

    /** As a host's tear-down may close once more after the run has returned. */
    static void aCloseAfterARunHasEndedLeavesTheNextOneAlone(String build) throws Exception {
        File folder = Files.createTempDirectory("glimmerwoodia").toFile();
        FutureTask<Void> first = Probe.start(build, folder.getPath());
        Probe.waitFor(() -> Probe.stored(folder.getPath(), "temp") == 1, "the game never started");
        GameWindow.close();
        first.get(60, TimeUnit.SECONDS);
        GameWindow.close();
        Thread.sleep(500);
        FutureTask<Void> second = Probe.start(build, folder.getPath());
        Thread.sleep(3000);
        Probe.expect(false, second.isDone());
        AppActivity.polls.drainPermits();
        Probe.expect(true, AppActivity.polls.tryAcquire(10, 120, TimeUnit.SECONDS));
        GameWindow.close();
        second.get(60, TimeUnit.SECONDS);
        for (File file : folder.listFiles()) file.delete();
        folder.delete();
    }

    /** From another thread, and from inside a host method on the game's own thread. */
    static void aSecondRunIsRefusedAndTheFirstPlaysOn(String build) throws Exception {
        AppActivity activity = new AppActivity();
        Probe.play(build, () -> {
            Probe.waitFor(() -> Probe.stored(Probe.dataFolder, "temp") == 1, "the game never started");
            try {
                GameWindow.run(build + "/assets", Probe.dataFolder);
                throw new AssertionError("a second run was let in");
            } catch (IllegalStateException refused) {
                Probe.expect("the game is already playing; only one can play at a time", refused.getMessage());
            }
            AppActivity.runFromInside = build + "/assets";
            Probe.waitFor(() -> AppActivity.refusedFromInside != null, "the host method never came back");
            Probe.expect("the game is already playing; only one can play at a time", AppActivity.refusedFromInside);
            // The first game is as it was: frames come, and a callback reaches it and is saved.
            AppActivity.polls.drainPermits();
            Probe.expect(true, AppActivity.polls.tryAcquire(10, 120, TimeUnit.SECONDS));
            activity.AppRated();
            Probe.waitFor(() -> Probe.stored(Probe.dataFolder, "Rate_Once") == 1, "the callback was lost");
        });
    }

    static void progressIsKeptInAFolderNamedBeyondTheFirstPlane(String build) throws Exception {
        Probe.play(build, "glimmerwoodia \uD83C\uDF38 ", () -> {
            Probe.waitFor(() -> Probe.stored(Probe.dataFolder, "temp") == 1, "no progress in " + Probe.dataFolder);
            Probe.expect(true, new File(Probe.dataFolder, "progress.sqlite").exists());
        });
    }

    static void everyMethodArrivesWithItsArgument() {
        AppActivity.scale = 0.9f;
        Probe.expect(0.9f, Probe.callEveryMethod());
        Probe.expect(List.of("isDataConnection", "getScaleLevel", "extiDialog", "Game_1_clicked", "Game_2_clicked",
                "Game_3_clicked", "moreGames", "shareApp", "showRatingBarDialog", "show_RectAngle_BannerAd 1",
                "hide_RectAngle_BannerAd", "showFullAd", "callRewardedVideo", "keybackNativeAdDialog",
                "SET_GAME_SCREEN_NAME a screen", "SET_GAME_ANALITICS_METHOD a m\u00e9thod \uD83C\uDF38"), AppActivity.calls);
    }

    static void localReferencesDoNotPileUp() {
        Probe.poll(20000);
        Probe.expect(0L, AppActivity.textsStillHeld);
    }

    /** A banner takes a strip off the bottom; any other answer is passed over, as no answer is. */
    static void aBannerScaleIsTakenOnlyWhenItShrinksTheScreenALittle() {
        for (float taken : new float[] {0.9f, 0.75f, 0.99f, 1}) {
            AppActivity.scale = taken;
            Probe.expect(taken, Probe.callEveryMethod());
        }
        for (float ignored : new float[] {100, 1e30f, 1.01f, Float.POSITIVE_INFINITY, 0.74f, 0.5f, 0.01f, 1e-30f, 0,
                 -0.9f, Float.NEGATIVE_INFINITY, Float.NaN}) {
            AppActivity.scale = ignored;
            Probe.expect(1f, Probe.callEveryMethod());
        }
        AppActivity.scale = 1;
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
            everyCallback(activity);
            AppActivity.polls.drainPermits();
            Probe.expect(true, AppActivity.polls.tryAcquire(2, 120, TimeUnit.SECONDS));
            Probe.expect(1, Probe.stored(Probe.dataFolder, "Rate_Once"));
        });
    }
}
