#include "hosts/java/JniHost.h"

#include "Platform/NativeLauncher.h"

#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace jnihost {
namespace {

// Every host method the game may call, with its JNI signature. The game's
// arguments are checked against the signature before they go to Java; the
// only kinds the game passes are int (I), boolean (Z) and String.
struct HostMethod {
    const char* name;
    const char* signature;
};

constexpr HostMethod kHostMethods[] = {
    {"showFooterBanner", "()V"},
    {"showHeaderBanner", "()V"},
    {"hideFooterBanner", "()V"},
    {"hideHeaderBanner", "()V"},
    {"showPanelView1", "()V"},
    {"showPanelView2", "()V"},
    {"showPanelView3", "()V"},
    {"showPanelView4", "()V"},
    {"showPanelView5", "()V"},
    {"hidePanelView1", "()V"},
    {"hidePanelView2", "()V"},
    {"hidePanelView3", "()V"},
    {"hidePanelView4", "()V"},
    {"hidePanelView5", "()V"},
    {"showRewardedVideoAd", "()V"},
    {"isLoadedRewardedVideoAd", "()Z"},
    {"isFinishRewardedVideoAd", "()Z"},
    {"showIntersAd", "()V"},
    {"push", "(Ljava/lang/String;II)V"},  // text, hours from now, notification id
    {"deletePush", "(I)V"},                // notification id
    {"jumpUrl", "(Ljava/lang/String;)V"},
    {"showYSZC", "()V"},
    {"openTweetDialog", "(Ljava/lang/String;)V"},
    {"setupMovie", "()V"},
    {"showMovie", "()V"},
    {"showcxx", "()V"},
    {"otherApp", "()V"},
    {"createBanner", "()V"},
    {"showAdfurikunPopup", "()V"},
};

JavaVM* vm_ = nullptr;
jclass activity_ = nullptr;     // a global reference
jmethodID toString_ = nullptr;  // Object.toString, to say what was thrown

// ---- text ------------------------------------------------------------------

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) {  // out of memory
        env->ExceptionClear();
        return {};
    }
    const std::u16string utf16(chars, chars + length);
    env->ReleaseStringChars(text, chars);
    return eng::fromUtf16(utf16);
}

jstring toJava(JNIEnv* env, const std::string& text) {
    const std::u16string utf16 = eng::toUtf16(text);
    const std::vector<jchar> chars(utf16.begin(), utf16.end());
    return env->NewString(chars.data(), static_cast<jsize>(chars.size()));
}

// ---- references, exceptions, threads --------------------------------------

// A local reference, deleted at the end of its scope: the engine's thread
// on the phone stays inside one native call for a whole frame, so every
// reference left behind would pile up there.
class Local {
public:
    Local(JNIEnv* env, jobject ref) : env_(env), ref_(ref) {}
    Local(Local&& other) noexcept : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
    Local& operator=(Local&&) = delete;
    ~Local() {
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    jobject get() const { return ref_; }

private:
    JNIEnv* env_;
    jobject ref_;
};

// Clears what Java threw during `what`, and logs it; true when something was.
bool caught(JNIEnv* env, std::string_view what) {
    if (!env->ExceptionCheck()) return false;
    const Local thrown(env, env->ExceptionOccurred());
    env->ExceptionClear();
    std::string description = "an exception";
    if (toString_) {
        const Local text(env, env->CallObjectMethod(thrown.get(), toString_));
        if (env->ExceptionCheck())
            env->ExceptionClear();
        else
            description = fromJava(env, static_cast<jstring>(text.get()));
    }
    eng::log("host: %.*s threw %s", static_cast<int>(what.size()), what.data(), description.c_str());
    return true;
}

// The calling thread's JNIEnv. A thread the VM does not know yet is
// attached for as long as this lives, and detached again after.
class ThreadEnv {
public:
    ThreadEnv() {
        if (vm_->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6) != JNI_EDETACHED) return;
        attached_ = vm_->AttachCurrentThread(attachSlot(&env_), nullptr) == JNI_OK;
        if (!attached_) env_ = nullptr;
    }
    ~ThreadEnv() {
        if (attached_) vm_->DetachCurrentThread();
    }
    ThreadEnv(const ThreadEnv&) = delete;
    ThreadEnv& operator=(const ThreadEnv&) = delete;
    JNIEnv* get() const { return env_; }

private:
    // Android's jni.h and the desktop JDK's disagree on the type of
    // AttachCurrentThread's first parameter.
#ifdef __ANDROID__
    static JNIEnv** attachSlot(JNIEnv** env) { return env; }
#else
    static void** attachSlot(JNIEnv** env) { return reinterpret_cast<void**>(env); }
#endif
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

// ---- the game's calls to the activity ------------------------------------

// A host method the activity has, as an eng::Host method.
class Bound {
public:
    Bound(const HostMethod& method, jmethodID id) : name_(method.name), id_(id) {
        const std::string_view signature = method.signature;
        for (std::size_t i = 1; signature[i] != ')'; ++i) {
            kinds_ += signature[i];
            if (signature[i] == 'L') i = signature.find(';', i);
        }
        answers_ = signature.back() == 'Z';
    }

    eng::HostValue operator()(const std::vector<eng::HostValue>& args) const {
        const ThreadEnv thread;
        JNIEnv* env = thread.get();
        if (!env) {
            eng::log("host: %s: this thread could not be attached to the Java VM", name_);
            return nothing();
        }
        if (args.size() != kinds_.size()) return mismatch(args.size());
        std::vector<jvalue> values(args.size());
        std::vector<Local> strings;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const eng::HostValue& arg = args[i];
            if (kinds_[i] == 'I' && std::holds_alternative<int>(arg)) {
                values[i].i = std::get<int>(arg);
            } else if (kinds_[i] == 'Z' && std::holds_alternative<bool>(arg)) {
                values[i].z = std::get<bool>(arg) ? JNI_TRUE : JNI_FALSE;
            } else if (kinds_[i] == 'L' && std::holds_alternative<std::string>(arg)) {
                strings.emplace_back(env, toJava(env, std::get<std::string>(arg)));
                if (caught(env, name_)) return nothing();
                values[i].l = strings.back().get();
            } else {
                return mismatch(i);
            }
        }
        if (answers_) {
            const bool yes = env->CallStaticBooleanMethodA(activity_, id_, values.data()) == JNI_TRUE;
            return !caught(env, name_) && yes;
        }
        env->CallStaticVoidMethodA(activity_, id_, values.data());
        caught(env, name_);
        return nothing();
    }

private:
    // What the game gets when the call did not happen or went wrong.
    eng::HostValue nothing() const { return answers_ ? eng::HostValue{false} : eng::HostValue{}; }

    eng::HostValue mismatch(std::size_t argument) const {
        eng::log("host: %s: the game's argument %zu does not fit the parameters (%s)", name_, argument + 1,
                 kinds_.c_str());
        return nothing();
    }

    const char* name_;
    jmethodID id_;
    std::string kinds_;  // the parameters, a letter each: I, Z, or L for String
    bool answers_ = false;
};

// ---- the activity's calls to the game ------------------------------------

void JNICALL javaExecuteCpp(JNIEnv* env, jclass, jstring text) { executeCpp(fromJava(env, text).c_str()); }
void JNICALL javaProvideIncentive(JNIEnv*, jclass) { provideIncentive(); }
void JNICALL javaShowFrameLayer(JNIEnv*, jclass) { showFrameLayer(); }
jboolean JNICALL javaIsJapan(JNIEnv*, jclass) { return isJapan() ? JNI_TRUE : JNI_FALSE; }

// The desktop JDK's JNINativeMethod takes its strings as char*.
JNINativeMethod native(const char* name, const char* signature, void* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), function};
}

const JNINativeMethod kCallbacks[] = {
    native("executeCpp", "(Ljava/lang/String;)V", reinterpret_cast<void*>(javaExecuteCpp)),
    native("provideIncentive", "()V", reinterpret_cast<void*>(javaProvideIncentive)),
    native("showFrameLayer", "()V", reinterpret_cast<void*>(javaShowFrameLayer)),
    native("isJapan", "()Z", reinterpret_cast<void*>(javaIsJapan)),
};

}  // namespace

bool connect(JavaVM* vm, JNIEnv* env) {
    vm_ = vm;
    if (const Local object(env, env->FindClass("java/lang/Object")); object.get())
        toString_ = env->GetMethodID(static_cast<jclass>(object.get()), "toString", "()Ljava/lang/String;");
    caught(env, "GetMethodID");

    const Local found(env, env->FindClass(kActivityClass));
    if (caught(env, "FindClass") || !found.get()) {
        eng::log("host: no class %s: the game runs without its host", kActivityClass);
        return false;
    }
    if (activity_) env->DeleteGlobalRef(activity_);
    activity_ = static_cast<jclass>(env->NewGlobalRef(found.get()));

    // One at a time, so that a callback the class does not declare costs
    // only that callback.
    for (const JNINativeMethod& callback : kCallbacks) {
        const bool registered = env->RegisterNatives(activity_, &callback, 1) == JNI_OK;
        if (caught(env, "RegisterNatives") || !registered)
            eng::log("host: %s has no native %s%s", kActivityClass, callback.name, callback.signature);
    }

    std::string missing;
    for (const HostMethod& method : kHostMethods) {
        const jmethodID id = env->GetStaticMethodID(activity_, method.name, method.signature);
        if (env->ExceptionCheck()) env->ExceptionClear();  // NoSuchMethodError: a method this activity lacks
        if (id)
            eng::Host::get().define(method.name, Bound(method, id));
        else
            missing += std::string(missing.empty() ? "" : ", ") + method.name + method.signature;
    }
    if (!missing.empty())
        eng::log("host: %s lacks %s; the game's calls to them do nothing", kActivityClass, missing.c_str());
    return true;
}

}  // namespace jnihost

// Called by the VM when the activity loads the game's library.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    jnihost::connect(vm, env);
    return JNI_VERSION_1_6;
}
