// The catch game with a fixed seed: a scripted steering walks the rabbit
// under the falling dango and away from the balls until ten are caught, the
// win saved at the tenth; and a ball on the stand stuns the rabbit.
#include "MiniGames/ArcadeFixture.h"

#include "engine/Physics.h"
#include "engine/Random.h"

#include <cmath>
#include <optional>

namespace {

class CatchGameTest : public ArcadeFixture {
protected:
    void start(std::uint64_t seed) {
        eng::Random::get().seed(seed);
        game = startPlay({}, {});
        ItemManager::getInstance()->getItem(IM::COIN2)->obtainItem();
        ItemManager::getInstance()->getItem(IM::COIN2)->use();
        machine = openMachine();
        catcher = playFromTheStart<SecondGameLayer>(IM::COIN2);
        ASSERT_TRUE(catcher->isPlaying());
        me = gamePart(catcher, "me");
        btn = gamePart(catcher, "btn");
    }
    // The falling things still in play: shown, and not yet counted.
    std::vector<eng::Node*> falling(int tag) const {
        std::vector<eng::Node*> found;
        for (eng::Node* n : btn->getChildren())
            if (n->getTag() == tag && n->isVisible() && n->getPhysicsBody() &&
                n->getPhysicsBody()->getContactTestBitmask() != 0)
                found.push_back(n);
        return found;
    }
    // One frame of steering towards x, the finger held on that side, or
    // lifted once the rabbit is close enough.
    void steerTowards(float x) {
        const float at = me->getPositionX();
        const int wanted = std::abs(x - at) < 12 ? 0 : x < at ? 1 : 2;
        if (wanted != held) {
            if (held != 0) up(finger());
            held = wanted;
            if (held != 0) down(finger());
        }
        frames(1);
    }
    eng::Vec2 finger() const { return {held == 1 ? 100.0f : 540.0f, 500}; }
    // Where to stand: under the lowest dango still above the stand, unless
    // a ball comes down there first.
    std::optional<float> goal() const {
        eng::Node* next = nullptr;
        for (eng::Node* d : falling(SecondGameLayer::DANGO_TAG))
            if (d->getPositionY() > 450 && (!next || d->getPositionY() < next->getPositionY())) next = d;
        if (!next) return std::nullopt;
        float x = next->getPositionX();
        for (eng::Node* b : falling(SecondGameLayer::BALL_TAG))
            if (b->getPositionY() > 420 && b->getPositionY() < next->getPositionY() && std::abs(b->getPositionX() - x) < 90)
                return x < 320 ? x + 200 : x - 200;
        return x;
    }
    int caught() { return std::stoi("0" + text(catcher, "score/label")); }

    GameMachineLayer* machine = nullptr;
    SecondGameLayer* catcher = nullptr;
    eng::Node* me = nullptr;
    eng::Node* btn = nullptr;
    int held = 0;
};

TEST_F(CatchGameTest, AScriptedSteeringCatchesTenDangoAndTheWinIsSavedAtOnce) {
    start(7);
    EXPECT_NE(eng::Audio::get().currentMusic().find("bgm_game1.mp3"), std::string::npos);
    int frame = 0;
    int filled = 0;
    // Ten minutes of play at most.
    while (!PM::getInstance()->isComplete(PM::MINI_GAME_2_CLEARED) && frame < 36000) {
        const std::optional<float> x = goal();
        steerTowards(x ? *x : me->getPositionX());
        ++frame;
        int places = 0;
        for (int i = 1; i <= 10; ++i) places += gamePart(catcher, "sanpou/" + std::to_string(i))->getOpacity() == 255;
        if (places != filled) {
            filled = places;
            EXPECT_EQ(caught(), filled) << "the score follows the stand";
            if (filled < 10) {
                EXPECT_FALSE(savedComplete(PM::MINI_GAME_2_CLEARED));
            }
        }
    }
    ASSERT_TRUE(PM::getInstance()->isComplete(PM::MINI_GAME_2_CLEARED)) << "caught " << filled;
    EXPECT_EQ(filled, 10);
    EXPECT_TRUE(savedComplete(PM::MINI_GAME_2_CLEARED));
    std::printf("won after %.1f s of play\n", frame / 60.0);
    if (held) up(finger());
    // Held off through the celebration; then the binoculars wait.
    EXPECT_TRUE(blockedNow());
    back();
    EXPECT_TRUE(onTop<GameLayer>());
    seconds(7.5);
    EXPECT_EQ(top(), machine);
    EXPECT_TRUE(node(machine, "2")->isVisible());
}

TEST_F(CatchGameTest, ABallOnTheStandStunsTheRabbit) {
    start(11);
    eng::PhysicsBody* body = me->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    // Stand under the lowest ball until one lands.
    int frame = 0;
    int before = 0;
    while (body->getCategoryBitmask() == 1 && frame < 36000) {
        before = caught();
        eng::Node* ball = nullptr;
        for (eng::Node* b : falling(SecondGameLayer::BALL_TAG))
            if (b->getPositionY() > 450 && (!ball || b->getPositionY() < ball->getPositionY())) ball = b;
        steerTowards(ball ? ball->getPositionX() : 320);
        ++frame;
    }
    ASSERT_EQ(body->getCategoryBitmask(), 0) << "no ball landed";
    if (held) up(finger());
    held = 0;
    EXPECT_TRUE(catcher->isFrozen());
    EXPECT_TRUE(frozen());
    const auto heard = sounds();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "collision.mp3"), heard.end());
    // It spins and cannot walk; a finger does nothing.
    const float x = me->getPositionX();
    seconds(0.5);
    EXPECT_GT(me->getRotation(), 0);
    down({100, 500});
    seconds(0.3);
    up({100, 500});
    EXPECT_EQ(me->getPositionX(), x);
    // After a second it walks again, and after two it catches again.
    seconds(0.4);
    EXPECT_FALSE(catcher->isFrozen());
    EXPECT_EQ(me->getRotation(), 0);
    EXPECT_EQ(body->getCategoryBitmask(), 0);
    seconds(1.1);
    EXPECT_EQ(body->getCategoryBitmask(), 1);
    EXPECT_EQ(me->getOpacity(), 255);
    EXPECT_EQ(caught(), before) << "a ball fills no place";
}

}  // namespace
