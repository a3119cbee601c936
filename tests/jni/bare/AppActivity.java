package org.petalkit.cpp;

/** A host that lacks every method; the one it seems to have has the wrong signature. */
public class AppActivity {
    static int getScaleLevel() { return 2; }
}
