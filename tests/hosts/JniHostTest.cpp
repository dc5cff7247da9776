// The bridge to the phone's activity, against a real Java VM with JNI's
// checks on and a recording stand-in for the activity (java/tovrin/host):
// what the game's calls bring to Java, what Java's calls bring to the game,
// and that the VM finds nothing to complain about on the way (an exception
// left pending, a local reference left behind, text it cannot take).
#include "hosts/java/JniHost.h"

#include "Manager/ManagerFixture.h"
#include "Manager/ProgressManager.h"
#include "Manager/Records.h"
#include "Platform/AdManager.h"
#include "Platform/NativeLauncher.h"

#include "engine/Host.h"

#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Everything the VM prints, JNI's complaints among it.
std::mutex vmOutputMutex;
std::string vmOutput;

jint JNICALL keepVmOutput(FILE*, const char* format, va_list args) {
    char text[4096];
    const int n = std::vsnprintf(text, sizeof text, format, args);
    const std::lock_guard lock(vmOutputMutex);
    vmOutput += text;
    return n;
}

// A process can start one VM only; ctest runs each test in a process of its
// own, and the first test to ask starts it.
JavaVM* theVm() {
    static JavaVM* const vm = [] {
        std::string classPath = "-Djava.class.path=" TOVRIN_TEST_CLASSES;
        JavaVMOption options[] = {
            {classPath.data(), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("-Xmx64m"), nullptr},
            {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(keepVmOutput)},
        };
        JavaVMInitArgs init{JNI_VERSION_10, std::size(options), options, JNI_FALSE};
        JavaVM* started = nullptr;
        void* env = nullptr;
        return JNI_CreateJavaVM(&started, &env, &init) == JNI_OK ? started : nullptr;
    }();
    return vm;
}

// The game's settings (addresses, the share text) as Java has them; they
// are plain ASCII.
std::u16string ascii(const std::string& text) {
    for (const char c : text) EXPECT_GE(c, 0) << text << " is not plain ASCII";
    return {text.begin(), text.end()};
}

class JniHostTest : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        writeDefaultTables("3000,look up,,3000,,0");
        eng::Host::get().undefineAll();
        vm_ = theVm();
        ASSERT_NE(vm_, nullptr) << "the Java VM did not start";
        ASSERT_EQ(vm_->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6), JNI_OK);
        // What the phone's VM does when the activity loads the game.
        ASSERT_EQ(JNI_OnLoad(vm_, nullptr), JNI_VERSION_1_6);
        EXPECT_FALSE(loggedWith("has no native")) << "every callback is registered";
        activity_ = env_->FindClass(jnihost::kActivityClass);
        ASSERT_NE(activity_, nullptr);
        eng::Host::get().takeCalls();
    }

    void TearDown() override {
        if (env_ && activity_) env_->DeleteLocalRef(activity_);
        eng::Host::get().undefineAll();
        {
            const std::lock_guard lock(vmOutputMutex);
            EXPECT_EQ(vmOutput, "") << "the VM has nothing to say while all is well";
        }
        ManagerFixture::TearDown();
    }

    // The calls the activity noted since the last look, as Java has them.
    std::vector<std::u16string> javaCalls() {
        const jmethodID take = env_->GetStaticMethodID(activity_, "takeCalls", "()[Ljava/lang/String;");
        const auto calls = static_cast<jobjectArray>(env_->CallStaticObjectMethod(activity_, take));
        std::vector<std::u16string> out;
        if (env_->ExceptionCheck()) {
            env_->ExceptionDescribe();
            ADD_FAILURE() << "takeCalls threw";
            return out;
        }
        for (jsize i = 0; i < env_->GetArrayLength(calls); ++i) {
            const auto call = static_cast<jstring>(env_->GetObjectArrayElement(calls, i));
            const jchar* chars = env_->GetStringChars(call, nullptr);
            out.emplace_back(chars, chars + env_->GetStringLength(call));
            env_->ReleaseStringChars(call, chars);
            env_->DeleteLocalRef(call);
        }
        env_->DeleteLocalRef(calls);
        return out;
    }

    // Static methods of the activity that take nothing.
    void callJava(const char* method) {
        env_->CallStaticVoidMethod(activity_, env_->GetStaticMethodID(activity_, method, "()V"));
        checkJava(method);
    }
    bool askJava(const char* method) {
        const bool yes = env_->CallStaticBooleanMethod(activity_, env_->GetStaticMethodID(activity_, method, "()Z"));
        checkJava(method);
        return yes;
    }
    void checkJava(const char* method) {
        if (!env_->ExceptionCheck()) return;
        env_->ExceptionDescribe();
        ADD_FAILURE() << method << " threw";
    }

    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
    jclass activity_ = nullptr;
};

// Forty rounds, because the VM's checks speak up only once more than 32
// local references are held: any one left behind per round shows.
TEST_F(JniHostTest, EveryGameCallReachesTheActivityWithItsArgumentsAndLeavesNothingBehind) {
    using namespace NativeLauncher;
    struct Case {
        std::function<void()> call;
        std::u16string reaches;
    };
    const Case cases[] = {
        {showFooterBanner, u"showFooterBanner()"},
        {showHeaderBanner, u"showHeaderBanner()"},
        {hideFooterBanner, u"hideFooterBanner()"},
        {hideHeaderBanner, u"hideHeaderBanner()"},
        {showPanelView1, u"showPanelView1()"},
        {showPanelView5, u"showPanelView5()"},
        {hidePanelView1, u"hidePanelView1()"},
        {hidePanelView5, u"hidePanelView5()"},
        {showRewardedVideoAd, u"showRewardedVideoAd()"},
        {[] { EXPECT_TRUE(isLoadedRewardedVideoAd()); }, u"isLoadedRewardedVideoAd()"},
        {[] { showIntersAd(3); }, u"showIntersAd()"},  // which throws
        {[] { push(10, "月が出た 🌕", 0); }, u"push(月が出た \xD83C\xDF15, 8, 1)"},
        {cancel, u"deletePush(1)"},
        {[] { jumpUrl(Url::REVIEW); }, u"jumpUrl(" + ascii(Url::REVIEW) + u")"},
        {openTweetDialog, u"openTweetDialog(" + ascii(EN_TWEET_MESSAGE) + u")"},
        {showYSZC, u"showYSZC()"},
        {setupMovie, u"setupMovie()"},
        {showMovie, u"showMovie()"},
        {otherApp, u"otherApp()"},
        {createBanner, u"createBanner()"},
    };
    std::vector<std::u16string> expected;
    for (const Case& c : cases) expected.push_back(c.reaches);
    for (int round = 0; round < 40; ++round) {
        for (const Case& c : cases) c.call();
        ASSERT_EQ(javaCalls(), expected) << "round " << round;
    }
}

TEST_F(JniHostTest, WhatTheActivityLacksDoesNothingAndAQuestionAnswersNo) {
    // showcxx is there, but takes an int the game never passes.
    for (const char* lacking : {"isFinishRewardedVideoAd", "showAdfurikunPopup", "showcxx"}) {
        EXPECT_FALSE(eng::Host::get().has(lacking)) << lacking;
        EXPECT_TRUE(loggedWith(std::string(lacking) + "()")) << "the start-up line names " << lacking;
    }
    EXPECT_FALSE(NativeLauncher::isFinishRewardedVideoAd());
    NativeLauncher::showAdfurikunPopup();
    NativeLauncher::showcxx();
    NativeLauncher::showFooterBanner();
    EXPECT_EQ(javaCalls(), std::vector<std::u16string>{u"showFooterBanner()"});
}

TEST_F(JniHostTest, WhatJavaThrowsIsLoggedAndTheNextCallGoesThrough) {
    NativeLauncher::showIntersAd(0);
    EXPECT_TRUE(loggedWith("showIntersAd threw java.lang.IllegalStateException: no ad to show yet"));
    NativeLauncher::showFooterBanner();
    EXPECT_EQ(javaCalls(), (std::vector<std::u16string>{u"showIntersAd()", u"showFooterBanner()"}));
}

TEST_F(JniHostTest, AThreadTheVmDoesNotKnowIsAttachedForTheCallAndDetachedAfter) {
    jint afterwards = JNI_OK;
    std::thread worker([&] {
        NativeLauncher::jumpUrl(NativeLauncher::Url::ABOUT_AS);
        void* env = nullptr;
        afterwards = vm_->GetEnv(&env, JNI_VERSION_1_6);
    });
    worker.join();
    EXPECT_EQ(afterwards, JNI_EDETACHED);
    NativeLauncher::jumpUrl(NativeLauncher::Url::TWITTER);
    EXPECT_EQ(javaCalls(), (std::vector<std::u16string>{u"jumpUrl(" + ascii(NativeLauncher::Url::ABOUT_AS) + u")",
                                                         u"jumpUrl(" + ascii(NativeLauncher::Url::TWITTER) + u")"}));
    void* env = nullptr;
    EXPECT_EQ(vm_->GetEnv(&env, JNI_VERSION_1_6), JNI_OK) << "the thread that was attached before stays so";
}

TEST_F(JniHostTest, JavaLogsThroughTheGameAndAsksItsLanguage) {
    callJava("logFromJava");
    EXPECT_TRUE(loggedWith("月見の部屋 🌕 ready"));
    eng::Host::get().setLanguage("ja");
    EXPECT_TRUE(askJava("askJapan"));
    eng::Host::get().setLanguage("en");
    EXPECT_FALSE(askJava("askJapan"));
}

// The player asks for a hint video; the activity's ad service rewards it on
// a thread of its own, and the hint is given on the engine's thread at the
// next frame.
TEST_F(JniHostTest, ARewardFromAJavaThreadReachesTheGameAtTheNextFrame) {
    std::vector<std::thread::id> presentedOn;
    ProgressManager::setHintPresenter([&](Hint*) { presentedOn.push_back(std::this_thread::get_id()); });
    AdManager::getInstance()->showMovie();
    EXPECT_EQ(javaCalls(), (std::vector<std::u16string>{u"isLoadedRewardedVideoAd()", u"showRewardedVideoAd()"}));
    callJava("rewardFromItsOwnThread");
    EXPECT_TRUE(presentedOn.empty()) << "nothing happens off the engine's thread";
    frames(1);
    ASSERT_EQ(presentedOn.size(), 1u);
    EXPECT_EQ(presentedOn[0], std::this_thread::get_id());
    EXPECT_TRUE(Hint::createWithId("3000")->isOpen());
    ProgressManager::setHintPresenter(nullptr);
}

}  // namespace
