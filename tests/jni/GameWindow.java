package org.petalkit.cpp;

/** Runs the game of the loaded library. */
public final class GameWindow {
    /** Plays on the calling thread until the window is closed. */
    public static native void run(String assetFolder, String dataFolder);

    /** From any thread. Ends the run, or the next one if none has started yet. */
    public static native void close();
}
