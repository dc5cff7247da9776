// The desk on the real play screen: the laptop the rabbit sleeps on, the
// box and the drawer that open a second after their locks, the drawer
// lock's pyramid copied on the desk and the drawer, and the laptop's lock
// that waits for the binoculars and then stays open with its order button.
#include "CloseUps/Desk/Box.h"
#include "CloseUps/Desk/Drawer.h"
#include "CloseUps/Desk/Pc.h"
#include "CloseUps/Desk/PcView.h"
#include "CloseUps/Panels/DrawerInput.h"
#include "CloseUps/Panels/PanelEntries.h"
#include "CloseUps/Panels/PcInput.h"
#include "Common/Common.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemViewLayer.h"
#include "support/GameFixture.h"

#include "engine/Widgets.h"

#include <algorithm>
#include <typeinfo>

namespace {

using PM = ProgressManager;
using IM = ItemManager;

class DeskTest : public GameFixture {};

TEST_F(DeskTest, TheRabbitKeepsTheLidShutUntilTheMochiIsOffered) {
    game = startPlay({});
    auto* desk = openOnTop<PcView>(game);
    seconds(0.3);
    tapNode(desk, "rabbit");
    seconds(0.3);
    ASSERT_TRUE(onTop<Pc>());
    auto* pc = top();
    EXPECT_TRUE(node(pc, "rabbit")->isVisible());
    tapNode(pc, "open");
    seconds(0.3);
    EXPECT_FALSE(PM::getInstance()->isComplete(PM::PC_OPENED)) << "the rabbit sleeps on the lid";
    EXPECT_TRUE(onTop<Pc>());
    back();
    back();

    // The mochi offered: the rabbit has left the desk, its place still
    // leads to the laptop, whose first tap lifts the lid and the next opens
    // its lock.
    use(IM::MOCHI);
    desk = openOnTop<PcView>(game);
    seconds(0.3);
    EXPECT_EQ(node(desk, "rabbit")->getOpacity(), 0);
    tapNode(desk, "rabbit");
    seconds(0.3);
    ASSERT_TRUE(onTop<Pc>());
    pc = top();
    EXPECT_FALSE(node(pc, "rabbit")->isVisible());
    EXPECT_EQ(node(pc, "open")->getOpacity(), 0);
    sounds();
    tapNode(pc, "open");
    EXPECT_TRUE(PM::getInstance()->isComplete(PM::PC_OPENED));
    EXPECT_EQ(node(pc, "open")->getOpacity(), 255);
    EXPECT_TRUE(sounds().empty()) << "the lid lifts without a sound";
    EXPECT_TRUE(onTop<Pc>()) << "the first tap only lifts the lid";
    seconds(0.3);
    tapNode(pc, "open");
    seconds(0.3);
    ASSERT_TRUE(onTop<PcInput>());

    // A dial turned shows on the laptop's screen when the lock is left.
    tapNode(top(), "1");
    back();
    EXPECT_EQ(static_cast<eng::Button*>(node(pc, "1"))->getTitleText(), "1");
    EXPECT_EQ(static_cast<eng::Button*>(node(pc, "2"))->getTitleText(), "0");
    EXPECT_FALSE(node(pc, "display")->isVisible());
    back();
    EXPECT_TRUE(node(desk, "open")->isVisible()) << "the desk shows the lid up";
    EXPECT_FALSE(node(desk, "display")->isVisible());
}

TEST_F(DeskTest, TheLaptopLockWaitsForTheBinocularsAndThenStaysOpen) {
    game = startPlay({}, {PM::PC_OPENED});
    auto* lock = openOnTop<PcInput>(game);
    seconds(0.3);
    for (auto [dial, taps] : {std::pair{"1", 8}, {"2", 2}, {"3", 6}})
        for (int i = 0; i < taps; ++i) tapNode(lock, dial);
    EXPECT_EQ(PcInput::currentPasswords, PcInput::CORRECT_PASSWORDS);
    seconds(1.5);
    EXPECT_FALSE(PM::getInstance()->isComplete(PM::PC_INPUT_SOLVED)) << "826 before the binoculars";
    back();
    EXPECT_EQ(game->getObjectLayers().size(), 1u) << "the back button still works";

    // With the binoculars found, the same digits open the lock half a
    // second after it opens, without a tap.
    IM::getInstance()->getItem(IM::BINOCULARS)->obtainItem();
    lock = openOnTop<PcInput>(game);
    EXPECT_EQ(static_cast<eng::Button*>(node(lock, "1"))->getTitleText(), "8");
    seconds(0.45);
    EXPECT_FALSE(PM::getInstance()->isComplete(PM::PC_INPUT_SOLVED));
    sounds();
    seconds(0.1);
    ASSERT_TRUE(PM::getInstance()->isComplete(PM::PC_INPUT_SOLVED));
    EXPECT_TRUE(heard(sounds(), "correct.mp3"));
    auto* manager = GameManager::getInstance();
    seconds(0.9);
    EXPECT_TRUE(manager->isIgnoringInteractionEvents());
    seconds(0.2);
    EXPECT_FALSE(manager->isIgnoringInteractionEvents()) << "input returns a second after the solve";
    EXPECT_TRUE(onTop<PcInput>()) << "the lock stays on the screen";
    EXPECT_FALSE(node(lock, "btn")->isVisible());
    tapNode(lock, "2");
    EXPECT_EQ(static_cast<eng::Button*>(node(lock, "2"))->getTitleText(), "2") << "an open lock's dials do not turn";
    seconds(1);
    EXPECT_TRUE(node(lock, "obj")->isVisible());
    ASSERT_TRUE(node(lock, "btn")->isVisible());

    // The order button calls the courier.
    sounds();
    tapNode(lock, "btn");
    EXPECT_TRUE(PM::getInstance()->isComplete(PM::PC_BUTTON_PRESSED));
    EXPECT_TRUE(heard(sounds(), "blink1.mp3"));
    EXPECT_TRUE(node(lock, "btn")->isVisible());
    seconds(0.25);
    EXPECT_FALSE(node(lock, "btn")->isVisible());
    EXPECT_TRUE(node(lock, "obj")->isVisible());
}

// The box and the drawer are one design: back from the solved lock, the
// lock is gone at once and the container opens a second later.
struct Container {
    const char* name;
    PM::ConditionType lockSolved, opened;
    int item;
    const char* openSound;
    ObjectLayer* (*create)();
};

void PrintTo(const Container& c, std::ostream* out) { *out << c.name; }

class ContainerTest : public DeskTest, public ::testing::WithParamInterface<Container> {};

TEST_P(ContainerTest, OpensASecondAfterItsLockAndShutsAndOpensOnATap) {
    const Container& c = GetParam();
    game = startPlay({}, {c.lockSolved});
    ObjectLayer* below = top();
    ObjectLayer* container = c.create();
    below->addChild(container);
    EXPECT_TRUE(PM::getInstance()->isComplete(c.opened));
    EXPECT_FALSE(node(container, "input")->isVisible());
    seconds(0.9);
    EXPECT_EQ(node(container, "open")->getOpacity(), 0);
    EXPECT_FALSE(node(container, "item")->isVisible());
    sounds();
    seconds(0.2);
    EXPECT_EQ(node(container, "open")->getOpacity(), 255);
    EXPECT_TRUE(heard(sounds(), c.openSound));
    ASSERT_TRUE(node(container, "item")->isVisible());

    tapNode(container, "item");
    seconds(0.5);
    EXPECT_TRUE(IM::getInstance()->isGet(c.item));
    ASSERT_NE(ItemViewLayer::current(), nullptr);
    ItemViewLayer::current()->close();
    seconds(0.5);
    tapNode(container, "open");
    EXPECT_EQ(node(container, "open")->getOpacity(), 0);
    EXPECT_TRUE(heard(sounds(), "door_close_light.m4a"));
    tapNode(container, "open");
    EXPECT_EQ(node(container, "open")->getOpacity(), 255);
    EXPECT_FALSE(node(container, "item")->isVisible()) << "what was taken is not there again";
}

INSTANTIATE_TEST_SUITE_P(
    Desk, ContainerTest,
    ::testing::Values(Container{"Box", PM::BOX_INPUT_SOLVED, PM::BOX_OPENED, IM::CARROT, "door_close_light.m4a",
                                [] { return static_cast<ObjectLayer*>(Box::create()); }},
                      Container{"Drawer", PM::DRAWER_INPUT_SOLVED, PM::DRAWER_OPENED, IM::ARROW, "drawer-open1.m4a",
                                [] { return static_cast<ObjectLayer*>(Drawer::create()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The colours of the pyramid's cells in a close-up, row by row.
DrawerInput::Grid shownColours(ObjectLayer* layer) {
    DrawerInput::Grid shown;
    for (std::size_t r = 0; r < DrawerInput::DEFAULT_PASSWORDS.size(); ++r) {
        shown.emplace_back();
        for (std::size_t c = 0; c < DrawerInput::DEFAULT_PASSWORDS[r].size(); ++c) {
            const eng::Node* cell = layer->getPoints().front()->getChildByName(std::to_string(r + 1))
                                        ->getChildByName(std::to_string(c + 1));
            const eng::Color3B colour = cell->getColor();
            int value = -1;
            for (int v = 0; v < DrawerInput::COLOUR_COUNT; ++v)
                if (DrawerInput::getDraweeColor(v) == colour) value = v;
            shown.back().push_back(value);
        }
    }
    return shown;
}

TEST_F(DeskTest, TheDeskAndTheDrawerCopyThePyramidAndShowTheAnswerOnceItIsIn) {
    game = startPlay({});
    auto* drawer = openOnTop<Drawer>(game);
    seconds(0.3);
    tapNode(drawer, "input");
    seconds(0.3);
    ASSERT_TRUE(onTop<DrawerInput>());
    auto* lock = top();
    tapNode(lock, "3/2");  // white, dark
    tapNode(lock, "4/4");
    tapNode(lock, "4/4");  // white, dark, red
    tapNode(lock, "1/1");
    tapNode(lock, "1/1");
    tapNode(lock, "1/1");  // round to white again
    const DrawerInput::Grid entered{{0}, {0, 0}, {0, 1, 0}, {0, 0, 0, 2}};
    EXPECT_EQ(DrawerInput::currentPasswords, entered);
    EXPECT_EQ(shownColours(lock), entered);
    back();
    EXPECT_EQ(shownColours(drawer), entered) << "the drawer";
    back();
    EXPECT_EQ(shownColours(openOnTop<PcView>(game)), entered) << "the desk";
    back();

    // The answer, entered before the branch is placed, does not open the
    // drawer; once the lock is open the copies show the answer even when
    // the entry has started afresh (a new process, say).
    DrawerInput::currentPasswords = DrawerInput::CORRECT_PASSWORDS;
    lock = openOnTop<DrawerInput>(game);
    seconds(1.5);
    EXPECT_FALSE(PM::getInstance()->isComplete(PM::DRAWER_INPUT_SOLVED));
    back();
    PM::getInstance()->complateCondition(PM::DRAWER_INPUT_SOLVED);
    PanelEntries::resetAll();
    EXPECT_EQ(shownColours(openOnTop<PcView>(game)), DrawerInput::CORRECT_PASSWORDS) << "the desk";
    back();
    EXPECT_EQ(shownColours(openOnTop<Drawer>(game)), DrawerInput::CORRECT_PASSWORDS) << "the drawer";
}

}  // namespace
