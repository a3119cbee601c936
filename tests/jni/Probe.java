package org.petalkit.cpp;

import java.io.File;
import java.nio.file.Files;
import java.util.concurrent.FutureTask;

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
        File folder = Files.createTempDirectory("glimmerwoodia").toFile();
        dataFolder = folder.getPath();
        FutureTask<Void> game = new FutureTask<>(() -> GameWindow.run(build + "/assets", dataFolder), null);
        stored(dataFolder, "temp"); // Makes the file, so that the game and the probe do not race to.
        new Thread(game).start();
        try {
            meanwhile.run();
        } finally {
            GameWindow.close();
            game.get();
            for (File file : folder.listFiles()) file.delete();
            folder.delete();
        }
    }

    static void expect(Object wanted, Object got) {
        if (!wanted.equals(got)) throw new AssertionError("expected " + wanted + " but got " + got);
    }
}
