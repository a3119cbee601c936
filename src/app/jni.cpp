// The library's face towards a Java activity: the host that calls into Java, and the functions that Java
// calls.

#include <jni.h>

#include <set>

#include "app/game_application.h"
#include "app/host.h"
#include "app/java_text.h"
#include "app/native_callbacks.h"
#include "engine/log.h"

namespace game {
namespace {

const char* const AppActivityClassName = "org/petalkit/cpp/AppActivity";

/// Calls static methods of the activity. Whatever goes wrong on the Java side is logged and cleared.
class JavaHost : public Host {
public:
    void attach(JavaVM* vm) { vm_ = vm; }

    void call(const std::string& method, const Argument& argument) override {
        const auto* number = std::get_if<int>(&argument);
        const auto* text = std::get_if<std::string>(&argument);
        const char* signature = "()V";
        if (number != nullptr) signature = "(I)V";
        if (text != nullptr) signature = "(Ljava/lang/String;)V";
        invoke(method, signature, [&](JNIEnv& env, jclass activity, jmethodID id) {
            jvalue value{};
            if (number != nullptr) value.i = *number;
            if (text != nullptr) {
                const std::u16string units = utf16Of(*text);
                value.l = env.NewString(reinterpret_cast<const jchar*>(units.data()),
                                        static_cast<jsize>(units.size()));
            }
            if (env.ExceptionCheck() == JNI_FALSE) env.CallStaticVoidMethodA(activity, id, &value);
        });
    }

    std::optional<float> ask(const std::string& method) override {
        float answer = 0;
        const bool answered = invoke(method, "()F", [&](JNIEnv& env, jclass activity, jmethodID id) {
            answer = env.CallStaticFloatMethod(activity, id);
        });
        return answered ? std::optional(answer) : std::nullopt;
    }

private:
    /// Returns whether the method was there and came back without throwing.
    bool invoke(const std::string& method, const char* signature,
                const std::function<void(JNIEnv&, jclass, jmethodID)>& callIt) {
        JNIEnv* env = nullptr;
        if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return false;
        // The frame loop never returns to Java, so nothing else would free the local references.
        constexpr int kLocalReferences = 4;
        if (env->PushLocalFrame(kLocalReferences) != JNI_OK) {
            env->ExceptionClear();
            return false;
        }
        jclass activity = env->FindClass(AppActivityClassName);
        jmethodID id =
            activity != nullptr ? env->GetStaticMethodID(activity, method.c_str(), signature) : nullptr;
        if (id != nullptr) callIt(*env, activity, id);

        const bool failed = env->ExceptionCheck() == JNI_TRUE;
        // Once for each method, because one of them is polled every frame.
        if (failed && reported_.insert(method).second) {
            engine::logWarning(id != nullptr ? "the host's " + method + " threw"
                                             : "the host has no " + method);
            if (id != nullptr) env->ExceptionDescribe();
        }
        env->ExceptionClear();
        env->PopLocalFrame(nullptr);
        return !failed;
    }

    JavaVM* vm_ = nullptr;
    std::set<std::string> reported_;
};

JavaHost javaHost;

std::string toString(JNIEnv& env, jstring text) {
    if (text == nullptr) return {};
    std::u16string units(env.GetStringLength(text), u'\0');
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return utf8Of(units);
}

}  // namespace
}  // namespace game

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    game::javaHost.attach(vm);
    game::setHost(&game::javaHost);
    game::appInit();
    return JNI_VERSION_1_6;
}

/// Plays on the calling thread until the window is closed.
JNIEXPORT void JNICALL Java_org_petalkit_cpp_GameWindow_run(JNIEnv* env, jclass /*caller*/,
                                                            jstring assetFolder, jstring dataFolder) {
    try {
        game::application().runInWindow(game::toString(*env, assetFolder), game::toString(*env, dataFolder));
    } catch (const std::exception& error) {
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
    }
}

JNIEXPORT void JNICALL Java_org_petalkit_cpp_GameWindow_close(JNIEnv* /*env*/, jclass /*caller*/) {
    platform::requestQuit();
}

JNIEXPORT void JNICALL Java_org_petalkit_cpp_AppActivity_notifyScreenSizeChanged(JNIEnv* /*env*/,
                                                                                 jobject /*caller*/,
                                                                                 jint width, jint height) {
    game::postCallback(game::NativeCallback::notifyScreenSizeChanged, width, height);
}

#define PLAIN_CALLBACK(name)                                                            \
    JNIEXPORT void JNICALL Java_org_petalkit_cpp_AppActivity_##name(JNIEnv*, jobject) { \
        game::postCallback(game::NativeCallback::name);                                 \
    }

PLAIN_CALLBACK(AppRated)
PLAIN_CALLBACK(KeybackCalled)
PLAIN_CALLBACK(callCppMethod)
PLAIN_CALLBACK(IsBannerAdLoaded)
PLAIN_CALLBACK(LevelScreenCalled)
PLAIN_CALLBACK(NextLevelCalled)
PLAIN_CALLBACK(TimerStart)

}  // extern "C"
