package org.petalkit.cpp;

import java.io.File;
import java.nio.file.Files;
import java.util.concurrent.TimeUnit;

/** The host's process ends while the game plays and callbacks pour in: it must end cleanly. */
public class ExitWhilePlayingTest {
    public static void main(String[] args) throws Exception {
        if (args.length == 2) {
            playAndExit(args[0], args[1]);
            return;
        }
        Probe.load(args[0]);
        for (int round = 0; round < 5; ++round) {
            File folder = Files.createTempDirectory("glimmerwoodia").toFile();
            // A crash while the process ends may still leave it with a status of 0: the report tells.
            File report = new File(folder, "crash.log");
            Process child = new ProcessBuilder(System.getProperty("java.home") + "/bin/java", "-Xcheck:jni",
                "-XX:ErrorFile=" + report, "-cp", System.getProperty("java.class.path"),
                ExitWhilePlayingTest.class.getName(), args[0], folder.getPath())
                                .inheritIO()
                                .start();
            if (!child.waitFor(120, TimeUnit.SECONDS)) {
                child.destroyForcibly();
                throw new AssertionError("the process did not end");
            }
            Probe.expect(false, report.exists());
            Probe.expect(0, child.exitValue());
            Probe.expect(1, Probe.stored(folder.getPath(), "Rate_Once"));
            for (File file : folder.listFiles()) file.delete();
            folder.delete();
        }
    }

    static void playAndExit(String build, String folder) throws Exception {
        Probe.load(build);
        Probe.start(build, folder);
        Probe.waitFor(() -> Probe.stored(folder, "temp") == 1, "the game never started");
        AppActivity activity = new AppActivity();
        for (int i = 0; i < 4; ++i) {
            Thread host = new Thread(() -> {
                while (true) {
                    activity.AppRated();
                    activity.callCppMethod();
                    activity.KeybackCalled();
                    activity.notifyScreenSizeChanged(600, 800);
                }
            });
            host.setDaemon(true);
            host.start();
        }
        Thread.sleep(500);
        System.exit(0);
    }
}
