// Lets the Java tests make the game's calls to its host without playing up to each of them.

#include <jni.h>

#include "app/globals.h"
#include "app/host.h"
#include "app/java_text.h"
#include "platform/sqlite_store.h"

using game::AdmobHelper;

extern "C" {

// Starts scale_view at 1, so the returned value differs from 1 only if one of the calls below
// changed it.
JNIEXPORT jfloat JNICALL Java_org_petalkit_cpp_Probe_callEveryMethod(JNIEnv*, jclass) {
    game::scale_view = 1;
    AdmobHelper::isDataConnection();
    AdmobHelper::getScale_View();
    AdmobHelper::exitDialog();
    AdmobHelper::game1_link();
    AdmobHelper::game2_link();
    AdmobHelper::game3_link();
    AdmobHelper::moreGames();
    AdmobHelper::shareApp();
    AdmobHelper::showRatingBarDialog();
    AdmobHelper::Show_RectAngleBannerAd(AdmobHelper::rectangleBannerPostion::LoadingOverlay);
    AdmobHelper::Hide_RectAngleBannerAd();
    AdmobHelper::showAdFullScreen();
    AdmobHelper::hint_rewarded();
    AdmobHelper::keybackNativeAdDialog();
    AdmobHelper::SET_GAME_SCREEN_NAME("a screen");
    // The flower lies outside the 16-bit range: Java holds it as two units, and JNI's modified
    // UTF-8 spells it differently from standard UTF-8.
    AdmobHelper::SET_GAME_ANALITICS_METHOD("a méthod 🌸");
    return game::scale_view;
}

JNIEXPORT void JNICALL Java_org_petalkit_cpp_Probe_poll(JNIEnv*, jclass, jint times) {
    for (int i = 0; i < times; ++i) {
        AdmobHelper::getScale_View();
        AdmobHelper::SET_GAME_SCREEN_NAME("again");
    }
    // Sent once after the loop, even when times is zero, so it marks the end of the polling.
    AdmobHelper::SET_GAME_SCREEN_NAME("count");
}

JNIEXPORT jint JNICALL Java_org_petalkit_cpp_Probe_stored(JNIEnv* env, jclass, jstring folder, jstring key) {
    const auto read = [env](jstring text) {
        // Copies the UTF-16 units into a buffer of its own, so there is nothing to release and the
        // conversion to UTF-8 is left to utf8Of.
        std::u16string units(env->GetStringLength(text), u'\0');
        env->GetStringRegion(text, 0, static_cast<jsize>(units.size()),
                             reinterpret_cast<jchar*>(units.data()));
        return game::utf8Of(units);
    };
    return platform::SqliteStore(read(folder) + "/progress.sqlite").getInt(read(key));
}

}  // extern "C"
