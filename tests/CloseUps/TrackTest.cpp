// The track on the real play screen: the courier comes with the laptop's
// order and goes with the first escape; only the seal signs for its
// parcel, and the seal spent and the parcel got reach the disk in one
// save; the carrier opens by itself a second after its lock, on the
// chopsticks; and after the escape the carrier holds its little rabbit
// whether or not it was ever opened.
#include "CloseUps/Panels/CarrierInput.h"
#include "CloseUps/Room/HomeLayer.h"
#include "CloseUps/Track/Carrier.h"
#include "CloseUps/Track/RabbitBox.h"
#include "CloseUps/Track/RabbitBoxView.h"
#include "CloseUps/Track/Track.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Scenes/BonusListLayer.h"
#include "Scenes/ItemViewLayer.h"
#include "support/GameFixture.h"

#include "engine/Files.h"

#include <filesystem>
#include <map>

namespace {

using PM = ProgressManager;
using IM = ItemManager;

class TrackTest : public GameFixture {
protected:
    void select(int item) {
        ASSERT_NO_FATAL_FAILURE(GameFixture::select(item));
        sounds();
    }
    // The layers that swallow every touch while a step plays out.
    static int blockers() {
        int n = 0;
        for (eng::Node* child : SceneManager::getInstance()->currentLayer->getChildren())
            if (child->getLocalZOrder() == 1000) ++n;
        return n;
    }
    // The track opened from the room's left side, as the player opens it.
    Track* openFromTheRoom() {
        auto* room = dynamic_cast<HomeLayer*>(top());
        EXPECT_NE(room, nullptr);
        if (!room) return nullptr;
        room->switchThePoint(ObjectLayer::LEFT);
        seconds(0.3);
        eng::Node* truck = room->getPoints()[3]->getChildByName("track");
        EXPECT_TRUE(truck && truck->isVisible()) << "the truck has come";
        if (!truck) return nullptr;
        tap(centreOf(truck));
        seconds(0.3);
        return onTop<Track>();
    }
};

// What the track shows at each moment of play, and what its spots open.
struct Moment {
    const char* name;
    std::vector<PM::ConditionType> done;
    std::vector<int> got;
    bool rabbit, box;
    int carrierOpacity;
};

void PrintTo(const Moment& m, std::ostream* out) { *out << m.name; }

class TrackAtEachMoment : public TrackTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(TrackAtEachMoment, ShowsTheCourierOnlyBetweenTheOrderAndTheEscapeAndTheCarrierAlwaysOpens) {
    const Moment& m = GetParam();
    game = startPlay({}, m.done);
    for (int item : m.got) use(item);
    auto* track = open<Track>();
    EXPECT_EQ(node(track, "rabbit")->isVisible(), m.rabbit);
    EXPECT_EQ(node(track, "box")->isVisible(), m.box);
    EXPECT_EQ(node(track, "open")->getOpacity(), m.carrierOpacity);
    EXPECT_TRUE(node(track, "open")->isVisible()) << "shut, the carrier is still the place to tap";
    tapOn(track, "open");
    EXPECT_TRUE(onTop<Carrier>());
    if (!m.rabbit) return;
    back();
    tapOn(track, "rabbit");
    EXPECT_TRUE(onTop<RabbitBoxView>());
}

INSTANTIATE_TEST_SUITE_P(
    Track, TrackAtEachMoment,
    ::testing::Values(Moment{"BeforeTheOrder", {}, {}, false, false, 0},
                      Moment{"Delivered", {PM::PC_BUTTON_PRESSED}, {}, true, true, 0},
                      Moment{"Signed", {PM::PC_BUTTON_PRESSED}, {IM::HANKO, IM::BOX}, true, false, 0},
                      Moment{"CarrierOpened",
                             {PM::PC_BUTTON_PRESSED, PM::CARRIER_INPUT_SOLVED, PM::CARRIER_OPENED},
                             {IM::HANKO, IM::BOX},
                             true,
                             false,
                             255},
                      Moment{"Cleared", {PM::PC_BUTTON_PRESSED, PM::GAME_CLEARED}, {}, false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Another item or none signs nothing; the seal's mark shows at the tap,
// the parcel comes a second later with the seal spent in the same step,
// which the frame's one save holds, and no touch counts for two seconds.
TEST_F(TrackTest, TheSealSignsForTheParcelAndOneSaveHoldsTheSealSpentAndTheParcelGot) {
    game = startPlay({IM::HANKO, IM::CUTTER}, {PM::PC_BUTTON_PRESSED});
    auto* track = openFromTheRoom();
    ASSERT_NE(track, nullptr);
    tapOn(track, "rabbit");
    ASSERT_TRUE(onTop<RabbitBoxView>());
    auto* view = top();
    EXPECT_TRUE(node(view, "obj")->isVisible()) << "the courier holds the parcel out";
    tapOn(view, "obj");
    ASSERT_TRUE(onTop<RabbitBox>());
    auto* slip = top();
    eng::Node* stamp = node(slip, "obj");
    EXPECT_EQ(stamp->getOpacity(), 0);

    tapNode(slip, "obj");
    select(IM::CUTTER);
    tapNode(slip, "obj");
    seconds(1.5);
    EXPECT_EQ(stamp->getOpacity(), 0) << "nothing but the seal signs";
    EXPECT_EQ(top(), slip);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(blockers(), 0);

    select(IM::HANKO);
    std::map<std::string, int> writes;
    eng::Files::setWriteGate([&](const std::string& path) {
        ++writes[std::filesystem::path(path).filename().string()];
        return true;
    });
    tapNode(slip, "obj");
    EXPECT_EQ(stamp->getOpacity(), 255) << "the mark shows at the tap";
    EXPECT_EQ(sounds(), (std::vector<std::string>{"blink1.mp3"}));
    seconds(0.3);
    tap(BACK_BUTTON);  // swallowed: otherwise the slip would go now, and its view with it a second later
    seconds(0.6);  // 0.9 s
    EXPECT_FALSE(IM::getInstance()->isUse(IM::HANKO));
    EXPECT_FALSE(IM::getInstance()->isGet(IM::BOX));
    EXPECT_TRUE(writes.empty()) << "nothing saved before the hand-over";
    seconds(0.15);  // 1.05 s
    EXPECT_TRUE(IM::getInstance()->isUse(IM::HANKO));
    EXPECT_TRUE(IM::getInstance()->isGet(IM::BOX));
    EXPECT_FALSE(inBar(IM::HANKO));
    EXPECT_TRUE(inBar(IM::BOX));
    EXPECT_NE(ItemViewLayer::current(), nullptr) << "the parcel's own close-up opens";
    seconds(0.8);  // 1.85 s
    eng::Files::setWriteGate(nullptr);
    EXPECT_EQ(writes["Item.csv"], 1) << "the seal spent and the parcel got reach the disk together";
    const std::string saved = eng::Files::readAll(eng::Files::get().writablePath() + "Item.csv");
    EXPECT_NE(saved.find("\n1005,1,1"), std::string::npos);
    EXPECT_NE(saved.find("\n1007,1,0"), std::string::npos);
    EXPECT_EQ(blockers(), 1) << "touches still off just short of 2 s";
    seconds(0.2);
    EXPECT_EQ(blockers(), 0);

    EXPECT_EQ(top(), view) << "the slip has gone, its view stays";
    EXPECT_FALSE(node(view, "obj")->isVisible()) << "the courier's paws are empty";
    ASSERT_NE(ItemViewLayer::current(), nullptr);
    ItemViewLayer::current()->close();
    seconds(0.5);
    back();
    ASSERT_EQ(top(), track);
    EXPECT_TRUE(node(track, "rabbit")->isVisible());
    EXPECT_FALSE(node(track, "box")->isVisible());
}

// Back from the solved lock the carrier still looks shut; a second later
// it opens with its latch's sound on the chopsticks, which pick up; the
// track then draws it open.
TEST_F(TrackTest, BackFromTheSolvedLockTheCarrierOpensASecondLaterOnTheChopsticks) {
    game = startPlay({}, {PM::PC_BUTTON_PRESSED});
    auto* track = openFromTheRoom();
    ASSERT_NE(track, nullptr);
    tapOn(track, "open");
    ASSERT_TRUE(onTop<Carrier>());
    auto* carrier = top();
    EXPECT_FALSE(node(carrier, "open")->isVisible());
    EXPECT_FALSE(node(carrier, "item")->isVisible());
    EXPECT_FALSE(node(carrier, "bonus")->isVisible());
    tapOn(carrier, "input");
    ASSERT_TRUE(onTop<CarrierInput>());

    PM::getInstance()->complateCondition(PM::CARRIER_INPUT_SOLVED);  // as the lock's solve does
    back();
    ASSERT_EQ(top(), carrier);
    sounds();
    EXPECT_FALSE(node(carrier, "input")->isVisible()) << "the lock is gone";
    EXPECT_FALSE(node(carrier, "open")->isVisible()) << "still shut";
    EXPECT_TRUE(PM::getInstance()->isComplete(PM::CARRIER_OPENED));
    seconds(0.4);  // 0.9 s after the return
    EXPECT_FALSE(node(carrier, "open")->isVisible());
    seconds(0.15);
    EXPECT_TRUE(node(carrier, "open")->isVisible());
    EXPECT_TRUE(node(carrier, "item")->isVisible());
    EXPECT_EQ(sounds(), (std::vector<std::string>{"locker.mp3"}));

    tapOn(carrier, "item");
    EXPECT_TRUE(IM::getInstance()->isGet(IM::CHOPSTICK));
    ASSERT_NE(ItemViewLayer::current(), nullptr);
    ItemViewLayer::current()->close();
    seconds(0.5);
    back();
    ASSERT_EQ(top(), track);
    EXPECT_EQ(node(track, "open")->getOpacity(), 255) << "drawn open";
    tapOn(track, "open");
    EXPECT_FALSE(node(top(), "item")->isVisible()) << "the chopsticks are taken";
    seconds(1.5);
    EXPECT_FALSE(heard(sounds(), "locker.mp3")) << "it opens by itself once only";
}

// After the escape the little rabbit is on the carrier's board, found once,
// whether the carrier was ever opened or not.
class CarrierAfterTheEscape : public TrackTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CarrierAfterTheEscape, ShowsItsRabbitWhetherOrNotItWasEverOpened) {
    const bool opened = GetParam();
    std::vector<PM::ConditionType> done{PM::GAME_CLEARED};
    if (opened) done.insert(done.end(), {PM::CARRIER_INPUT_SOLVED, PM::CARRIER_OPENED});
    game = startPlay({}, done);
    if (opened) use(IM::CHOPSTICK);
    auto* carrier = open<Carrier>();
    EXPECT_TRUE(node(carrier, "bonus")->isVisible());
    EXPECT_EQ(node(carrier, "input")->isVisible(), !opened);
    EXPECT_EQ(node(carrier, "open")->isVisible(), opened);
    tapOn(carrier, "bonus");
    EXPECT_TRUE(IM::getInstance()->isGet(BonusListLayer::CARRIER));
    ASSERT_NE(ItemViewLayer::current(), nullptr);
    ItemViewLayer::current()->close();
    seconds(0.5);
    back();
    carrier = open<Carrier>();
    EXPECT_FALSE(node(carrier, "bonus")->isVisible()) << "found once";
}

INSTANTIATE_TEST_SUITE_P(Track, CarrierAfterTheEscape, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Opened" : "NeverOpened"; });

}  // namespace
