// The mini-games' scene files as their code finds them: every node it looks
// up, of the kind it takes it for and in the state it expects at the start,
// with every picture found; the one tap target taking touches at the start
// is a finger's size and free; and, in the catch game, a dango that falls
// onto the stand the rabbit carries touches the rabbit's body above the
// catch line, while one that falls beside it lands on the ground drawn.
#include "ArtFixture.h"

#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Kind { Picture, Button, Text, Group };

struct Expected {
    std::string path;
    Kind kind;
    bool visible = true;
    std::optional<int> opacity;  // unset: the game does not rely on it
};

struct GameView {
    const char* file;
    std::vector<Expected> nodes;
    std::vector<std::string> touched;  // the only nodes taking touches at the start
};

void PrintTo(const GameView& v, std::ostream* out) { *out << v.file; }

std::vector<Expected> places(const std::string& stand, std::optional<int> opacity) {
    std::vector<Expected> out;
    for (int k = 1; k <= 10; ++k) out.push_back({stand + "/" + std::to_string(k), Kind::Picture, true, opacity});
    return out;
}

std::vector<Expected> commonNodes() {
    return {{"title", Kind::Picture, true, 255},   {"clear", Kind::Picture, true, 0},
            {"black", Kind::Picture, true, {}},    {"start", Kind::Button, true, 255},
            {"frame", Kind::Picture, true, 0},     {"tutorial_1", Kind::Picture, true, 0},
            {"tutorial_2", Kind::Picture, true, 0}, {"tutorial_3", Kind::Picture, true, 0}};
}

std::vector<GameView> views() {
    std::vector<Expected> rhythm = commonNodes();
    for (const char* p : {"moon/me", "moon/kine", "moon/rabbit", "moon/left", "moon/right", "moon/rabbit1", "moon/rabbit2"})
        rhythm.push_back({p, Kind::Picture, true, 255});
    rhythm.push_back({"moon", Kind::Group, true, {}});
    rhythm.push_back({"moon/me/face", Kind::Picture, true, 0});
    rhythm.push_back({"moon/rabbit/face", Kind::Picture, true, 0});
    rhythm.push_back({"sanpou", Kind::Picture, true, {}});
    for (const Expected& e : places("sanpou", {})) rhythm.push_back(e);

    std::vector<Expected> catchGame = commonNodes();
    catchGame.push_back({"score", Kind::Picture, false, {}});
    catchGame.push_back({"score/label", Kind::Text, true, {}});
    catchGame.push_back({"me", Kind::Picture, true, 255});
    catchGame.push_back({"message", Kind::Text, true, {}});
    catchGame.push_back({"btn", Kind::Group, true, {}});
    catchGame.push_back({"obj", Kind::Picture, true, {}});
    catchGame.push_back({"sanpou", Kind::Picture, true, {}});
    for (const Expected& e : places("sanpou", 0)) catchGame.push_back(e);

    return {{"FirstGameLayer.csb", rhythm, {"start"}}, {"SecondGameLayer.csb", catchGame, {"start"}}};
}

eng::Node* loadScene(const std::string& file) {
    eng::Node* root = eng::SceneFile::load(file);
    if (root) root->retain();
    return root;
}

bool isKind(eng::Node* node, Kind kind) {
    switch (kind) {
        case Kind::Picture: return dynamic_cast<eng::ImageView*>(node) != nullptr;
        case Kind::Button: return dynamic_cast<eng::Button*>(node) != nullptr;
        case Kind::Text: return dynamic_cast<eng::Text*>(node) != nullptr;
        case Kind::Group:
            return dynamic_cast<eng::Widget*>(node) && !dynamic_cast<eng::ImageView*>(node) &&
                   !dynamic_cast<eng::Button*>(node) && !dynamic_cast<eng::Text*>(node);
    }
    return false;
}

class MiniGamesArtTest : public ArtFixture, public ::testing::WithParamInterface<GameView> {};

TEST_P(MiniGamesArtTest, NodesPicturesAndTheStartKey) {
    const GameView& view = GetParam();
    eng::Node* root = loadScene(view.file);
    ASSERT_NE(root, nullptr) << view.file;
    for (const Expected& e : view.nodes) {
        eng::Node* node = nodeAt(root, e.path);
        ASSERT_NE(node, nullptr) << view.file << ": " << e.path;
        EXPECT_TRUE(isKind(node, e.kind)) << view.file << ": " << e.path << " is not of the kind the game takes it for";
        EXPECT_EQ(node->isVisible(), e.visible) << e.path;
        if (e.opacity) {
            EXPECT_EQ(node->getOpacity(), *e.opacity) << e.path;
        }
    }
    NodeList nodes;
    walk(root, "", nodes);
    std::vector<std::string> touched;
    for (const auto& [path, node] : nodes) {
        if (auto* image = dynamic_cast<eng::ImageView*>(node); image && !image->getFile().empty()) {
            EXPECT_FALSE(eng::Files::get().fullPath(image->getFile()).empty()) << view.file << ": " << path;
        }
        if (touchable(node)) touched.push_back(path);
    }
    EXPECT_EQ(touched, view.touched) << view.file;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (touchable(nodes[i].second)) {
            EXPECT_TRUE(hasFreePatch(nodes, i)) << view.file << ": " << nodes[i].first << " has no free finger patch";
        }
    }
    // "black" turns the pages once the game lets it take touches: it covers
    // the whole game, so a tap anywhere does.
    const eng::Rect black = nodeAt(root, "black")->getBoundingBox();
    EXPECT_LE(black.origin.x, 0);
    EXPECT_LE(black.origin.y, 0);
    EXPECT_GE(black.size.width, 640);
    EXPECT_GE(black.size.height, 736);
    root->release();
}

INSTANTIATE_TEST_SUITE_P(MiniGames, MiniGamesArtTest, ::testing::ValuesIn(views()), ByFile());

TEST_F(ArtFixture, TheMiniGameHostHasItsSide) {
    eng::Node* root = loadScene("GameLayer.csb");
    ASSERT_NE(root, nullptr);
    eng::Node* front = root->getChildByName("front");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->getContentSize().width, 640);
    EXPECT_EQ(front->getContentSize().height, 736);
    root->release();
}

// The catch game's bodies, made as the game makes them: a box of 0.7 of
// the node's size, static for the rabbit and the ground, dynamic for a
// falling thing, under the game's gravity and world speed.
class CatchArtTest : public ArtFixture {
protected:
    static constexpr float kCatchLine = 400;

    void SetUp() override {
        ArtFixture::SetUp();
        root = loadScene("SecondGameLayer.csb");
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        scene->getPhysicsWorld()->setGravity({0, -500});
        scene->getPhysicsWorld()->setSpeed(0.5f);
        me = root->getChildByName("me");
        ground = root->getChildByName("obj");
        btn = root->getChildByName("btn");
        stand = root->getChildByName("sanpou");
        ASSERT_TRUE(me && ground && btn && stand);
        ASSERT_EQ(me->getTag(), 100);
        body(me, 1, 2, 2);
        body(ground, 4, 2, 0);
        // The stand rides at the rabbit's position, as the game puts it every frame.
        stand->setPosition(me->getPosition());
        scene->getPhysicsWorld()->onContactBegin = [this](eng::PhysicsContact& c) {
            eng::Node* other = c.nodeA() == me ? c.nodeB() : c.nodeA();
            if (other && !touchedAt) touchedAt = other->getPosition().y;
            return true;
        };
    }
    void TearDown() override {
        if (root) root->release();
        ArtFixture::TearDown();
    }

    static void body(eng::Node* node, int category, int collision, int contact) {
        const eng::Size s = node->getContentSize();
        eng::PhysicsBody* b = eng::PhysicsBody::createBox({s.width * 0.7f, s.height * 0.7f});
        b->setDynamic(category == 2);
        b->setCategoryBitmask(category);
        b->setCollisionBitmask(collision);
        b->setContactTestBitmask(contact);
        b->setVelocityLimit(350);
        b->setMoment(500000);
        node->setPhysicsBody(b);
    }

    eng::Node* drop(float x) {
        eng::ImageView* dango = eng::ImageView::create("game_dango.png");
        dango->setPosition({x, 1000});
        dango->setScale(0.7f);
        btn->addChild(dango);
        body(dango, 2, 5, 1);
        return dango;
    }

    // The top of a node's body box on screen.
    static float boxTop(const eng::Node* node) {
        const eng::Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height * 0.85f}).y;
    }

    eng::Node* root = nullptr;
    eng::Node *me = nullptr, *ground = nullptr, *btn = nullptr, *stand = nullptr;
    std::optional<float> touchedAt;
};

TEST_F(CatchArtTest, ADangoFallingOntoTheStandTouchesTheRabbitAboveTheCatchLine) {
    // Across the whole tray, from its first place to its last, and at the
    // rabbit's walking limits.
    std::vector<float> xs;
    for (int k = 1; k <= 4; ++k) {
        eng::Node* place = stand->getChildByName(std::to_string(k));
        ASSERT_NE(place, nullptr);
        xs.push_back(stand->convertToWorldSpace(place->getPosition()).x - me->getPositionX());
    }
    for (float limit : {320.0f, 40.0f, 600.0f}) {
        for (float dx : xs) {
            me->setPositionX(limit);
            stand->setPosition(me->getPosition());
            touchedAt.reset();
            eng::Node* dango = drop(limit + dx);
            frames(600);
            ASSERT_TRUE(touchedAt.has_value()) << "a dango over the stand at x " << limit + dx << " never touched the rabbit";
            EXPECT_GT(*touchedAt, kCatchLine) << "at x " << limit + dx;
            dango->removeFromParent();
        }
    }
}

TEST_F(CatchArtTest, TheStandIsDrawnWhereTheRabbitsBodyEnds) {
    // The tray's first row of places sits on the body box's top: what lands
    // there is seen to land on the stand, not in the air above it.
    eng::Node* first = stand->getChildByName("1");
    ASSERT_NE(first, nullptr);
    const float placeBottom =
        stand->convertToWorldSpace(first->getPosition()).y - first->getContentSize().height * 0.5f * first->getScaleY();
    EXPECT_NEAR(placeBottom, boxTop(me), 12);
    EXPECT_GE(boxTop(me), kCatchLine);
}

TEST_F(CatchArtTest, ADangoBesideTheRabbitLandsOnTheGroundItSees) {
    me->setPositionX(520);
    eng::Node* dango = drop(150);
    frames(900);
    EXPECT_FALSE(touchedAt.has_value());
    const float bottom = dango->getPositionY() - dango->getContentSize().height * 0.5f * dango->getScaleY();
    // The ground's far edge as drawn: the first row of its picture that is
    // mostly opaque (above it only blades of grass stand). Seen a little
    // from above, the ground shows its top as a band below that edge: a
    // thing resting on the ground sits inside the band.
    const Picture picture = readPicture(eng::Files::get().fullPath(static_cast<eng::ImageView*>(ground)->getFile()));
    ASSERT_GT(picture.height, 0);
    auto solid = [&](int row) {
        int opaque = 0;
        for (int x = 0; x < picture.width; ++x) opaque += picture.at(x, row, 3) > 0.5f;
        return opaque > picture.width * 0.8;
    };
    int row = 0;
    while (row < picture.height && !solid(row)) ++row;
    const float drawnTop = ground->convertToWorldSpace({0, static_cast<float>(picture.height - row)}).y;
    EXPECT_LT(bottom, drawnTop) << "a dango comes to rest above the ground drawn";
    EXPECT_GT(bottom, drawnTop - 45) << "a dango sinks into the ground drawn";
}

}  // namespace
