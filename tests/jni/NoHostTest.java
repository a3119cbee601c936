package org.petalkit.cpp;

/** Run with an activity that has no methods, and with no activity at all. */
public class NoHostTest {
    public static void main(String[] args) throws Exception {
        Probe.load(args[0]);
        Probe.expect(1f, Probe.callEveryMethod());
        Probe.poll(2000);
        Probe.play(args[0], () -> {
            while (Probe.stored(Probe.dataFolder, "temp") != 1) Thread.sleep(50);
            // The title asks for the banner scale on every frame: let it fail for a good many of them.
            Thread.sleep(1500);
        });
    }
}
