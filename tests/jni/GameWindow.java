package org.petalkit.cpp;

/** Runs the game of the loaded library. */
public final class GameWindow {
    /**
     * Plays on the calling thread until the window is closed. One game plays at a time: a call while one is
     * playing, from any thread or from inside a host method, throws an IllegalStateException and leaves
     * that game as it was.
     */
    public static native void run(String assetFolder, String dataFolder);

    /**
     * From any thread. Ends the run in progress, from the moment its {@code run} is called, even before its
     * window is up. A host may close just after starting the game's thread, before that thread has called
     * {@code run}: a close at most a quarter of a second ahead of a run still ends it. Any earlier close
     * with no run in progress, such as one in a tear-down after {@code run} has returned, is dropped and
     * leaves the next run alone.
     */
    public static native void close();
}
