// The veranda on the real play screen: the shutters open on it from the
// room; the moon comes close only through the binoculars, which stay in the
// bar; the rabbits on the moon keep their strokes; the offering stand takes
// the mochi and nothing else; and the veranda follows the mochi, the
// princess and the escape.
#include "CloseUps/Panels/BoxMeatBunInput.h"
#include "CloseUps/Panels/PanelEntries.h"
#include "CloseUps/Veranda/KaguyaShamisen.h"
#include "CloseUps/Veranda/KaguyaShamisenView.h"
#include "CloseUps/Veranda/Moon.h"
#include "CloseUps/Veranda/Rabbits.h"
#include "CloseUps/Veranda/RimSide.h"
#include "CloseUps/Veranda/Sanpou.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "Scenes/ItemViewLayer.h"
#include "support/GameFixture.h"

#include "engine/Widgets.h"

#include <algorithm>
#include <functional>

namespace {

using PM = ProgressManager;
using IM = ItemManager;

// The fixture behind the veranda cases. start() puts the play at the point where the shutters
// stand open, and a case that needs them shut calls startPlay itself. open is made public because
// the MoonSpot rows call it from outside the class, on the running test handed to them.
class VerandaTest : public GameFixture {
public:
    // The cases' own steps open close-ups too.
    using GameFixture::open;
    // The veranda reached as the player reaches it: after the rally.
    void start(const std::vector<int>& held, std::vector<PM::ConditionType> done = {}) {
        // The list is a copy, so adding the rally's condition leaves the caller's table row as it
        // was. It has to be added before startPlay, which receives the finished list.
        done.push_back(PM::RACKET_USED);
        game = startPlay(held, done);
    }
};

// The default start already counts the rally as done, which is what makes the shutters tappable.
// The tap point is given in the shutters' own coordinates, 40 in from their left edge and at 60%
// of their height, and then turned into screen coordinates, so it follows the node if the room's
// layout moves.
TEST_F(VerandaTest, TheOpenShuttersLeadOutOntoTheVeranda) {
    start({});
    eng::Node* shutters = top()->getPoints().front()->getChildByName("obj");
    ASSERT_NE(shutters, nullptr);
    // Beside the balloon, which hangs in front of them.
    tap(shutters->convertToWorldSpace({40, shutters->getContentSize().height * 0.6f}));
    seconds(0.3);
    EXPECT_TRUE(onTop<RimSide>());
}

TEST_F(VerandaTest, BeforeTheRallyTheShuttersStayShut) {
    // The rain dolls hang outside them: their clue cannot be read early.
    game = startPlay({});
    eng::Node* shutters = top()->getPoints().front()->getChildByName("obj");
    ASSERT_NE(shutters, nullptr);
    EXPECT_FALSE(shutters->isVisible());
    // This is the same spot that opens the veranda after the rally. One layer left at the end
    // means the hidden shutters did not answer there.
    tap(shutters->convertToWorldSpace({40, shutters->getContentSize().height * 0.6f}));
    seconds(0.3);
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
}

// The moon comes close from both places that show it, and only through
// the binoculars: with nothing or another item selected a tap does nothing.
struct MoonSpot {
    const char* name;
    // The rows are built before a test object exists, so each holds a function that opens its view
    // on the fixture passed in, not a ready layer.
    std::function<ObjectLayer*(VerandaTest&)> open;
    const char* spot;
};

void PrintTo(const MoonSpot& s, std::ostream* out) { *out << s.name; }

class MoonThroughTheBinoculars : public VerandaTest, public ::testing::WithParamInterface<MoonSpot> {};

TEST_P(MoonThroughTheBinoculars, OpensOnlyWithTheBinocularsSelectedAndKeepsThem) {
    start({IM::BINOCULARS, IM::MOCHI}, {});
    // The name is a plain character pointer; wrapping one side in std::string compares the text
    // and not the addresses. Only the Rabbits row has its mochi used before the view opens.
    if (GetParam().name == std::string("Rabbits")) IM::getInstance()->getItem(IM::MOCHI)->use();
    ObjectLayer* view = GetParam().open(*this);
    tapOn(view, GetParam().spot);
    EXPECT_EQ(top(), view) << "nothing selected";
    select(IM::MOCHI);
    tapOn(view, GetParam().spot);
    EXPECT_EQ(top(), view) << "the mochi selected";
    select(IM::BINOCULARS);
    tapOn(view, GetParam().spot);
    EXPECT_TRUE(onTop<Moon>());
    // Opening the moon must not spend the binoculars, so both records are checked: the item still
    // sits in the bar and is not marked used.
    EXPECT_TRUE(inBar(IM::BINOCULARS));
    EXPECT_FALSE(IM::getInstance()->isUse(IM::BINOCULARS));
}

INSTANTIATE_TEST_SUITE_P(
    Veranda, MoonThroughTheBinoculars,
    ::testing::Values(MoonSpot{"RimSide", [](VerandaTest& t) -> ObjectLayer* { return t.open<RimSide>(); }, "moon"},
                      MoonSpot{"Rabbits", [](VerandaTest& t) -> ObjectLayer* { return t.open<Rabbits>(); }, "obj"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VerandaTest, TheBigRabbitsStrikeInTurnEveryNineAndAHalfSeconds) {
    start({IM::BINOCULARS});
    auto* moon = openOnTop<Moon>(game);
    // (seconds since the moon opened, the first rabbit's picture, the second's)
    const struct {
        float at;
        std::string first, second;
    } moments[] = {
        {0.95f, Moon::RABBIT2, Moon::RABBIT2},  {1.05f, Moon::RABBIT1, Moon::RABBIT2},
        {1.55f, Moon::RABBIT2, Moon::RABBIT2},  {2.25f, Moon::RABBIT2, Moon::RABBIT1},
        {2.75f, Moon::RABBIT2, Moon::RABBIT2},  {10.45f, Moon::RABBIT2, Moon::RABBIT2},
        {10.55f, Moon::RABBIT1, Moon::RABBIT2}, {11.75f, Moon::RABBIT2, Moon::RABBIT1},
        {20.05f, Moon::RABBIT1, Moon::RABBIT2},
    };
    float now = 0;
    for (const auto& m : moments) {
        // Only the gap since the last sample is played, for example 0.1 s from 0.95 to 1.05, so
        // the rows must stay in rising order of time.
        seconds(m.at - now);
        now = m.at;
        EXPECT_EQ(picture(moon, "1"), m.first) << "at " << m.at << " s";
        EXPECT_EQ(picture(moon, "2"), m.second) << "at " << m.at << " s";
    }
}

// Both views stay open together, and each must keep its own beat counted from its own opening.
// Within a view the two rabbits always show the same picture, changing every half second.
TEST_F(VerandaTest, TheSmallRabbitsOnTheFarMoonStrikeTogetherOnceASecond) {
    start({});
    IM::getInstance()->getItem(IM::MOCHI)->use();
    auto* veranda = openOnTop<RimSide>(game);
    seconds(0.3);
    auto* far = openOnTop<Rabbits>(game);
    // The clock counts from the veranda's opening, and 0.3 s of it has already passed when the
    // rabbits' view opens.
    float now = 0.3f;
    for (float at : {1.35f, 1.85f, 2.35f, 2.85f, 5.35f}) {
        seconds(at - now);
        now = at;
        // The rabbits' view opened 0.3 s after the veranda.
        const bool veranda_down = static_cast<int>((at + 0.0f) * 2) % 2 == 0;
        // Doubling the time and cutting off the fraction numbers the half seconds; even ones show
        // SMALL_RABBIT1. At 1.35 s the far view is 1.05 s old, so 2.1 becomes 2, which is even. At
        // 1.85 s, 3.1 becomes 3, which is odd. The samples fall 0.05 s after the far view's
        // changes, clear of rounding at the edge.
        const bool far_down = static_cast<int>((at - 0.3f) * 2) % 2 == 0;
        const std::string v = veranda_down ? Moon::SMALL_RABBIT1 : Moon::SMALL_RABBIT2;
        const std::string f = far_down ? Moon::SMALL_RABBIT1 : Moon::SMALL_RABBIT2;
        EXPECT_EQ(picture(veranda, "moon/1"), v) << at;
        EXPECT_EQ(picture(veranda, "moon/2"), v) << at;
        EXPECT_EQ(picture(far, "obj/1"), f) << at;
        EXPECT_EQ(picture(far, "obj/2"), f) << at;
    }
}

TEST_F(VerandaTest, TheStandTakesTheMochiAndNothingElse) {
    start({IM::MOCHI, IM::BINOCULARS});
    auto* stand = open<Sanpou>();
    eng::Node* mochi = node(stand, "obj");
    EXPECT_EQ(mochi->getOpacity(), 0);
    // The mochi is unseen through its opacity and not by being hidden, because this same node is
    // the place to tap for the offering.
    EXPECT_TRUE(mochi->isVisible());
    tapOn(stand, "obj");
    select(IM::BINOCULARS);
    tapOn(stand, "obj");
    EXPECT_TRUE(inBar(IM::MOCHI));
    EXPECT_FALSE(IM::getInstance()->isUse(IM::MOCHI));
    EXPECT_EQ(mochi->getOpacity(), 0);

    select(IM::MOCHI);
    // Reading the sounds also empties the list, so what is read after the tap was played by the
    // offering and not by selecting the item.
    sounds();
    tap(centreOf(mochi));
    seconds(0.02);
    const auto heard = sounds();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "greate.mp3"), heard.end()) << "at once";
    EXPECT_TRUE(IM::getInstance()->isUse(IM::MOCHI));
    EXPECT_FALSE(inBar(IM::MOCHI));
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    seconds(0.5);
    // About 0.52 s into the fade an even rise would stand near 133 of 255. The wide bounds leave
    // room for frame steps but still fail if the mochi appears at once or not at all.
    EXPECT_GT(mochi->getOpacity(), 60);
    EXPECT_LT(mochi->getOpacity(), 200) << "the mochi fades in over a second";
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    seconds(0.55);
    // By now 1.07 s have passed since the tap, so the one-second fade is over and touches must be
    // back on.
    EXPECT_EQ(mochi->getOpacity(), 255);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());

    // Reopened, the stand shows the offering.
    back();
    EXPECT_EQ(node(open<Sanpou>(), "obj")->getOpacity(), 255);
}

// The lamp lock opens only once the mochi is offered: lamps left in its
// answer before then are put out, any other entry is left as it is.
struct LampEntry {
    const char* name;
    std::vector<float> before, after;
};

void PrintTo(const LampEntry& e, std::ostream* out) { *out << e.name; }

class TheOffering : public VerandaTest, public ::testing::WithParamInterface<LampEntry> {};

// The lamp entry is static and outlives its panel, so it can be set before the offering and read
// after it without opening the lock. It must be in place before the tap, since the offering is the
// step that looks at it.
TEST_P(TheOffering, ClearsTheLampLockOnlyWhereItsAnswerWasWaiting) {
    start({IM::MOCHI});
    BoxMeatBunInput::currentScaleX = GetParam().before;
    auto* stand = open<Sanpou>();
    select(IM::MOCHI);
    tapOn(stand, "obj");
    ASSERT_TRUE(IM::getInstance()->isUse(IM::MOCHI));
    EXPECT_EQ(BoxMeatBunInput::currentScaleX, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Veranda, TheOffering,
    ::testing::Values(LampEntry{"Answer", BoxMeatBunInput::CORRECT_SCALE_X, BoxMeatBunInput::DEFAULT_SCALE_X},
                      LampEntry{"Other", {255, 255, 0, 0, 0, 0}, {255, 255, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the veranda shows as the play goes on.
struct VerandaState {
    const char* name;
    // Items in used are obtained and then spent; items in got are only held from the start.
    std::vector<int> used, got;
    std::vector<PM::ConditionType> done;
    bool rabbit, princess, shamisen;
    // The opacity expected of the offering on the stand: 0 before the mochi is given, 255 after.
    int offering;
};

void PrintTo(const VerandaState& s, std::ostream* out) { *out << s.name; }

class VerandaStates : public VerandaTest, public ::testing::WithParamInterface<VerandaState> {};

TEST_P(VerandaStates, ShowWhatThePlayHasChanged) {
    const VerandaState& s = GetParam();
    start(s.got, s.done);
    // The items are spent before the veranda opens, so that it is first drawn from the finished
    // state.
    for (int item : s.used) {
        IM::getInstance()->getItem(item)->obtainItem();
        IM::getInstance()->getItem(item)->use();
    }
    auto* veranda = open<RimSide>();
    EXPECT_EQ(node(veranda, "rabbit")->isVisible(), s.rabbit);
    EXPECT_EQ(node(veranda, "kaguya")->isVisible(), s.princess);
    EXPECT_EQ(node(veranda, "hand")->isVisible(), s.shamisen);
    EXPECT_TRUE(node(veranda, "sanpou")->isVisible());
    EXPECT_EQ(node(veranda, "sanpou")->getOpacity(), s.offering);
    // Rows without the princess end here, as there is nobody to tap; the others go on to check
    // that her close-up agrees with the veranda about the shamisen.
    if (!s.princess) return;
    tapOn(veranda, "kaguya");
    ASSERT_TRUE(onTop<KaguyaShamisenView>());
    EXPECT_EQ(node(top(), "hand")->isVisible(), s.shamisen);
}

// The rabbit needs the mochi offered and leaves with the escape, while the stand keeps the
// offering. The last row frees the princess with no mochi used, which shows that she and her
// shamisen depend on other state than the rabbit and the offering do.
INSTANTIATE_TEST_SUITE_P(
    Veranda, VerandaStates,
    ::testing::Values(VerandaState{"AfterTheRally", {}, {}, {}, false, false, false, 0},
                      VerandaState{"MochiOffered", {IM::MOCHI}, {}, {}, true, false, false, 255},
                      VerandaState{"Escaped", {IM::MOCHI}, {}, {PM::GAME_CLEARED}, false, false, false, 255},
                      VerandaState{"PrincessFree", {IM::MOCHI}, {}, {PM::KAGUYA_RELEASED}, true, true, true, 255},
                      VerandaState{"ShamisenTaken", {}, {IM::SHAMISEN}, {PM::KAGUYA_RELEASED}, false, true, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VerandaTest, ThePrincessHandsOverHerShamisen) {
    start({}, {PM::KAGUYA_RELEASED});
    auto* veranda = open<RimSide>();
    tapOn(veranda, "kaguya");
    ASSERT_TRUE(onTop<KaguyaShamisenView>());
    EXPECT_FALSE(node(top(), "bonus")->isVisible()) << "no little rabbit before the escape";
    tapOn(top(), "hand");
    ASSERT_TRUE(onTop<KaguyaShamisen>());
    tapOn(top(), "obj");
    EXPECT_TRUE(IM::getInstance()->isGet(IM::SHAMISEN));
    EXPECT_TRUE(inBar(IM::SHAMISEN));
    ASSERT_NE(ItemViewLayer::current(), nullptr);
    ItemViewLayer::current()->close();
    seconds(0.5);
    back();
    ASSERT_TRUE(onTop<KaguyaShamisenView>());
    EXPECT_FALSE(node(top(), "hand")->isVisible());
    back();
    EXPECT_TRUE(node(veranda, "kaguya")->isVisible());
    // This is the same veranda layer that was opened at the start, so the missing shamisen shows
    // that it is brought up to date on return and not only when created.
    EXPECT_FALSE(node(veranda, "hand")->isVisible());
}

TEST_F(VerandaTest, TheSandalsZoomInAndNoTapReachesTheVerandaBeneath) {
    start({IM::BINOCULARS});
    auto* veranda = open<RimSide>();
    tapOn(veranda, "obj");
    ObjectLayer* zoomed = top();
    ASSERT_NE(zoomed, veranda);
    // The zoomed picture is the layer's first point, so it is cast to an image view to check its
    // file, that its texture loaded, and its full size of 640 by 736.
    auto* sandals = dynamic_cast<eng::ImageView*>(zoomed->getPoints().front().get());
    ASSERT_NE(sandals, nullptr);
    EXPECT_EQ(sandals->getFile(), "geta_ex.JPG");
    EXPECT_TRUE(sandals->hasTexture());
    EXPECT_EQ(sandals->getContentSize().width, 640);
    EXPECT_EQ(sandals->getContentSize().height, 736);
    // The moon lies under the picture: through the binoculars, a tap
    // there must not open it.
    select(IM::BINOCULARS);
    tap(centreOf(node(veranda, "moon")));
    seconds(0.3);
    EXPECT_EQ(top(), zoomed);
}

}  // namespace
