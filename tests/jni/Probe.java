package org.petalkit.cpp;

import java.io.File;
import java.nio.file.Files;
import java.util.concurrent.FutureTask;
import java.util.concurrent.TimeUnit;
import java.util.function.BooleanSupplier;

/** The tests' way into the library; see probe.cpp. */
final class Probe {
    interface Meanwhile {
        void run() throws Exception;
    }

    static String dataFolder;

    /** Returns the banner scale that the game knows afterwards, having started from 1. */
    static native float callEveryMethod();
    static native void poll(int times);
    static native int stored(String dataFolder, String key);

    static void load(String build) {
        System.load(build + "/libglimmerwoodia.so");
        System.load(build + "/libjni_probe.so");
    }

    /** Runs the game on a thread of its own, on a fresh store, for as long as `meanwhile` takes. */
    static void play(String build, Meanwhile meanwhile) throws Exception {
        play(build, "glimmerwoodia", meanwhile);
    }

    /** The same in a data folder whose name starts with `name`. */
    static void play(String build, String name, Meanwhile meanwhile) throws Exception {
        File folder = Files.createTempDirectory(name).toFile();
        dataFolder = folder.getPath();
        stored(dataFolder, "temp"); // Makes the file, so that the game and the probe do not race to.
        FutureTask<Void> game = start(build, dataFolder);
        try {
            meanwhile.run();
        } finally {
            GameWindow.close();
            game.get(120, TimeUnit.SECONDS);
            for (File file : folder.listFiles()) file.delete();
            folder.delete();
        }
    }

    /** On a thread that does not keep the machine from ending when a test fails. */
    static FutureTask<Void> start(String build, String dataFolder) {
        FutureTask<Void> game = new FutureTask<>(() -> GameWindow.run(build + "/assets", dataFolder), null);
        Thread thread = new Thread(game);
        thread.setDaemon(true);
        thread.start();
        return game;
    }

    static void waitFor(BooleanSupplier done, String what) throws InterruptedException {
        for (long start = System.nanoTime(); !done.getAsBoolean(); Thread.sleep(20)) {
            if (System.nanoTime() - start > TimeUnit.SECONDS.toNanos(120)) throw new AssertionError(what);
        }
    }

    static void expect(Object wanted, Object got) {
        if (!wanted.equals(got)) throw new AssertionError("expected " + wanted + " but got " + got);
    }
}
