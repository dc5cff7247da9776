// The framework's two ready overlays on a play screen's layer: the number
// keypad and the busy indicator, with their real scene and particle files.
#include "Common/IndicatorLayer.h"
#include "Common/KeyBoardLayer.h"
#include "Manager/GameManager.h"
#include "support/GameFixture.h"
#include "support/NodePath.h"

#include <string>

namespace {

// Each test starts with the keypad already shown, on a screen that GameFixture::SetUp() must have
// built first.
class KeypadTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        keypad = KeyBoardLayer::create();
        screen->addChild(keypad);
        keypad->show();
        seconds(0.3);
        EXPECT_FALSE(loggedWith(KeyBoardLayer::LAYER_NAME)) << "every key is there";
    }
    // A missing key is recorded as a failure and answered with an empty node, so the calling test
    // runs on without a null pointer.
    eng::Node* key(const std::string& name) {
        if (eng::Node* node = nodeAt(keypad, "KeyBoardLayer/key/" + name)) return node;
        ADD_FAILURE() << "the keypad has no key " << name;
        return missing.get();
    }
    // Each character is looked up as a node name, so this works for single-character keys; "back"
    // and "ok" have to be tapped through key().
    void type(const std::string& keys) {
        for (char c : keys) tap(centreOf(key(std::string(1, c))));
    }
    void reopen() {
        keypad->close();
        seconds(0.3);
        keypad->show();
        seconds(0.3);
    }
    KeyBoardLayer* keypad = nullptr;
    eng::Counted<eng::Node> missing{eng::Node::create()};
};

TEST_F(KeypadTest, SixDigitsAtMostAndBackTakesTheLast) {
    EXPECT_TRUE(keypad->isVisible());
    tap(centreOf(key("back")));  // nothing to take
    type("1234567");
    EXPECT_EQ(keypad->getInput(), "123456");
    tap(centreOf(key("back")));
    EXPECT_EQ(keypad->getInput(), "12345");
    // One click for the back on an empty entry, seven for the digits including the refused 7, and
    // one for the last back: 1 + 7 + 1 = 9.
    EXPECT_EQ(sounds().size(), 9u) << "every key clicks";
    shot("keypad");

    // A held key darkens and comes back when the finger lifts.
    eng::Node* shade = key("5")->getChildByName("black");
    down(centreOf(key("5")));
    seconds(0.2);
    // 51 is a fifth of the full opacity of 255.
    EXPECT_EQ(shade->getOpacity(), 51);
    up(centreOf(key("5")));
    EXPECT_EQ(shade->getOpacity(), 0);
}

TEST_F(KeypadTest, AWrongFullEntryIsClearedASecondAfterClosingAndOthersStay) {
    struct Case {
        std::string typed;
        std::string after;
    };
    // Full and wrong, too short, and right: only the first is wiped. That case relies on PASSCODE
    // not being 111111.
    for (const Case& c : {Case{"111111", ""}, Case{"1111", "1111"}, Case{KeyBoardLayer::PASSCODE, KeyBoardLayer::PASSCODE}}) {
        while (!keypad->getInput().empty()) tap(centreOf(key("back")));
        // The entry outlives closing, so the loop above has to empty it first; the 1111 of the
        // second case would otherwise leave room for just two digits of the third.
        type(c.typed);
        tap(centreOf(key("ok")));
        EXPECT_FALSE(keypad->isShown());
        seconds(0.9);
        EXPECT_EQ(keypad->getInput(), c.typed) << "kept for a second";
        // The two waits bracket the one-second mark: still there at 0.9 s, settled at 1.1 s.
        seconds(0.2);
        EXPECT_EQ(keypad->getInput(), c.after) << c.typed;
        EXPECT_FALSE(keypad->isVisible());
        keypad->show();
        seconds(0.3);
    }
}

class IndicatorTest : public GameFixture {};

TEST_F(IndicatorTest, HoldsInputWhileItRunsAndComesBackAfterItsSwirlEnded) {
    IndicatorLayer* indicator = IndicatorLayer::create();
    screen->addChild(indicator);
    EXPECT_FALSE(loggedWith(IndicatorLayer::PARTICLE_FILE));
    eng::ParticleSystem* swirl = indicator->getParticle();
    EXPECT_FALSE(swirl->isVisible());

    indicator->startAnimation();
    seconds(0.6);
    // 204 is 80% of 255, reached once the fade-in is over.
    EXPECT_EQ(indicator->getOpacity(), 204);
    EXPECT_TRUE(swirl->isVisible());
    EXPECT_GT(swirl->getParticleCount(), 0u);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    seconds(1);
    shot("indicator");

    indicator->stopAnimation();
    // Checked before any time passes, so input must not wait for the fade-out that the next lines
    // allow 0.6 s for.
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "released at once";
    seconds(0.6);
    EXPECT_EQ(indicator->getOpacity(), 0);
    EXPECT_FALSE(swirl->isVisible());

    // An emitter whose emission ends leaves the layer; the next start
    // brings it back instead of touching a freed one.
    swirl->stopSystem();
    seconds(10);
    // The swirl is read here without a parent, so something besides the node tree has to keep it
    // alive.
    EXPECT_EQ(swirl->getParent(), nullptr);
    indicator->startAnimation();
    seconds(0.5);
    EXPECT_EQ(swirl->getParent(), indicator);
    EXPECT_GT(swirl->getParticleCount(), 0u);
    indicator->stopAnimation();
}

}  // namespace
