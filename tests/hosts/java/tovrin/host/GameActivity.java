package tovrin.host;

import java.util.ArrayList;
import java.util.List;

// A stand-in for the phone's activity, for the bridge's tests: each host
// method notes its call with its arguments, for the test to read back.
// Left out on purpose: isFinishRewardedVideoAd and showAdfurikunPopup, and
// showcxx takes a parameter the game's does not.
public final class GameActivity {
    private static final List<String> calls = new ArrayList<>();

    private static synchronized void note(String method, Object... args) {
        StringBuilder call = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; ++i) call.append(i == 0 ? "" : ", ").append(args[i]);
        calls.add(call.append(')').toString());
    }

    // The calls since the last take, in order.
    public static synchronized String[] takeCalls() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    public static void showFooterBanner() { note("showFooterBanner"); }
    public static void showHeaderBanner() { note("showHeaderBanner"); }
    public static void hideFooterBanner() { note("hideFooterBanner"); }
    public static void hideHeaderBanner() { note("hideHeaderBanner"); }
    public static void showPanelView1() { note("showPanelView1"); }
    public static void showPanelView2() { note("showPanelView2"); }
    public static void showPanelView3() { note("showPanelView3"); }
    public static void showPanelView4() { note("showPanelView4"); }
    public static void showPanelView5() { note("showPanelView5"); }
    public static void hidePanelView1() { note("hidePanelView1"); }
    public static void hidePanelView2() { note("hidePanelView2"); }
    public static void hidePanelView3() { note("hidePanelView3"); }
    public static void hidePanelView4() { note("hidePanelView4"); }
    public static void hidePanelView5() { note("hidePanelView5"); }
    public static void showRewardedVideoAd() { note("showRewardedVideoAd"); }
    public static boolean isLoadedRewardedVideoAd() { note("isLoadedRewardedVideoAd"); return true; }
    public static void showIntersAd() {
        note("showIntersAd");
        throw new IllegalStateException("no ad to show yet");
    }
    public static void push(String text, int hours, int id) { note("push", text, hours, id); }
    public static void deletePush(int id) { note("deletePush", id); }
    public static void jumpUrl(String address) { note("jumpUrl", address); }
    public static void showYSZC() { note("showYSZC"); }
    public static void openTweetDialog(String text) { note("openTweetDialog", text); }
    public static void setupMovie() { note("setupMovie"); }
    public static void showMovie() { note("showMovie"); }
    public static void showcxx(int which) { note("showcxx", which); }
    public static void otherApp() { note("otherApp"); }
    public static void createBanner() { note("createBanner"); }

    // The game's side, registered by the bridge.
    static native void executeCpp(String text);
    static native void provideIncentive();
    static native void showFrameLayer();
    static native boolean isJapan();

    // What the phone's own code does with them, for the tests to start.
    public static void logFromJava() { executeCpp("月見の部屋 🌕 ready"); }
    public static boolean askJapan() { return isJapan(); }
    public static void rewardFromItsOwnThread() throws InterruptedException {
        Thread ads = new Thread(GameActivity::provideIncentive, "ads");
        ads.start();
        ads.join();
    }
}
