// The frame loop, the drawing order, scene fades and work from other threads.
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using eng::Node;

// Keeps the alpha of every flat quad drawn, in drawing order.
class RecordingRenderer final : public eng::Renderer {
public:
    std::vector<int> alphas;
    void drawTriangles(const eng::Texture*, const eng::Vertex* vertices, int) override {
        alphas.push_back(vertices[0].color.a);
    }
    std::shared_ptr<eng::Texture> loadTexture(const std::string&) override { return nullptr; }
    std::shared_ptr<eng::Texture> makeText(const std::string&, const eng::TextStyle&) override { return nullptr; }
    std::shared_ptr<eng::Texture> makeTexture(int, int, const std::vector<std::uint8_t>&) override { return nullptr; }
    void beginFrame(eng::Color4B) override { alphas.clear(); }
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }
};

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = eng::Scene::create();
        eng::Director::get().runWithScene(scene_);
    }
    void TearDown() override {
        eng::Director::get().setRenderer(nullptr);
        eng::Director::get().reset();
    }

    static Node* named(Node* parent, const std::string& name) {
        Node* n = Node::create();
        n->setName(name);
        parent->addChild(n);
        return n;
    }
    static std::string order(Node* root) {
        std::string s;
        for (Node* n : eng::Director::drawingOrder(root))
            if (!n->getName().empty()) s += n->getName();
        return s;
    }

    eng::Scene* scene_ = nullptr;
};

TEST_F(DirectorTest, AdvanceRunsWholeFramesAndCarriesTheRest) {
    auto& d = eng::Director::get();
    d.advance(1);
    EXPECT_EQ(d.frames(), 60u);
    d.advance(1.0 / 120);
    EXPECT_EQ(d.frames(), 60u);
    d.advance(1.0 / 120);
    EXPECT_EQ(d.frames(), 61u);
    // Minutes of play in one call, in whole frames and without drift.
    d.advance(600 - 61.0 / 60);
    EXPECT_EQ(d.frames(), 36000u);
    for (int i = 0; i < 60; ++i) d.advance(1.0 / 60);
    EXPECT_EQ(d.frames(), 36060u);
}

TEST_F(DirectorTest, DrawingOrderIsGlobalZThenLocalZThenInsertion) {
    Node* a = named(scene_, "a");
    Node* b = named(scene_, "b");
    Node* c = named(scene_, "c");
    b->setLocalZOrder(-1);
    named(a, "x");
    Node* y = named(a, "y");
    // A raised subtree carries its global z down, unless a node sets its own.
    Node* cover = named(c, "C");
    cover->setGlobalZOrder(110);
    named(cover, "D");
    Node* z = named(cover, "E");
    z->setGlobalZOrder(-5);
    y->setLocalZOrder(1);
    named(a, "w");
    EXPECT_EQ(order(scene_), "Ebaxwyc" "CD");
}

TEST_F(DirectorTest, OpacityCascadesOnlyWhereEnabledAndAColourLayerFadesOnlyItsFill) {
    RecordingRenderer r;
    auto& d = eng::Director::get();
    d.setRenderer(&r);

    // A faded colour layer holding a scene file's root, which fades its own
    // children but not a child that switched cascading off.
    auto* overlay = eng::ColorLayer::create({0, 0, 0, 128});
    scene_->addChild(overlay);
    Node* root = Node::create();
    root->setCascadeOpacityEnabled(true);
    root->setOpacity(51);
    overlay->addChild(root);
    auto* panel = eng::ColorLayer::create({255, 255, 255, 255});
    root->addChild(panel);
    Node* plain = Node::create();
    plain->setOpacity(0);
    root->addChild(plain);
    auto* inPlain = eng::ColorLayer::create({255, 255, 255, 255});
    plain->addChild(inPlain);
    auto* hidden = eng::ColorLayer::create({255, 255, 255, 255});
    hidden->setVisible(false);
    overlay->addChild(hidden);

    d.draw(true);
    EXPECT_EQ(r.alphas, (std::vector<int>{128, 51, 51}));

    // A cover fading out is drawn until its opacity is 0 and then not at all.
    overlay->runAction(eng::fadeOut(0.5f));
    d.advance(0.25);
    d.draw(true);
    EXPECT_NEAR(r.alphas.front(), 64, 2);
    d.advance(0.25);
    d.draw(true);
    EXPECT_EQ(r.alphas, (std::vector<int>{51, 51}));
}

TEST_F(DirectorTest, SceneFadeRunsBothScenesAndDeliversNoTouch) {
    auto& d = eng::Director::get();
    eng::Counted<eng::Scene> next = eng::Scene::create();  // built a frame ahead of its fade
    Node* oldTimer = Node::create();
    scene_->addChild(oldTimer);
    Node* fresh = Node::create();
    next->addChild(fresh);
    int oldCalls = 0;
    oldTimer->runAction(eng::repeatForever(eng::sequence({eng::delay(0.5f), eng::call([&] { ++oldCalls; })})));
    fresh->runAction(eng::moveTo(1, {100, 0}));

    std::vector<std::string> heard;
    auto listenOn = [&](Node* n, const std::string& name) {
        auto* l = eng::TouchListener::create();
        l->setSwallowTouches(true);
        l->onBegan = [&heard, name](eng::Touch&) { return heard.push_back(name + ":began"), true; };
        l->onEnded = [&heard, name](eng::Touch&) { heard.push_back(name + ":ended"); };
        l->onCancelled = [&heard, name](eng::Touch&) { heard.push_back(name + ":cancelled"); };
        eng::TouchDispatcher::get().add(l, n);
    };
    listenOn(oldTimer, "old");
    listenOn(fresh, "new");

    // A finger is down on the old scene when the exit door starts the fade.
    d.queueTouch(eng::Director::TouchPhase::Began, 0, {10, 10});
    d.stepFrame();
    d.replaceSceneWithFade(next, 2, eng::Color3B::white());
    EXPECT_EQ(heard, (std::vector<std::string>{"old:began", "old:cancelled"}));
    heard.clear();

    for (int i = 0; i < 100; ++i) {
        d.queueTouch(eng::Director::TouchPhase::Began, 1, {10, 10});
        d.queueTouch(eng::Director::TouchPhase::Ended, 1, {10, 10});
        d.stepFrame();
    }
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(d.getRunningScene(), scene_);
    EXPECT_EQ(fresh->getPosition(), (eng::Vec2{100, 0}));  // at once, not after the fade
    d.advance(20.0 / 60);
    EXPECT_EQ(oldCalls, 4);  // ran to the end of the fade, and no further
    EXPECT_EQ(d.getRunningScene(), next);
    d.advance(2);
    EXPECT_EQ(oldCalls, 4);

    d.queueTouch(eng::Director::TouchPhase::Began, 2, {10, 10});
    d.stepFrame();
    EXPECT_EQ(heard, (std::vector<std::string>{"new:began"}));
}

TEST_F(DirectorTest, FadeStartedByATouchCancelsThatTouch) {
    // A key that starts the scene change on the press: its release comes
    // during the fade and must not reach the old scene.
    auto& d = eng::Director::get();
    eng::Counted<eng::Scene> next = eng::Scene::create();
    std::vector<std::string> heard;
    auto* l = eng::TouchListener::create();
    l->onBegan = [&](eng::Touch&) {
        heard.push_back("began");
        d.replaceSceneWithFade(next, 2, eng::Color3B::white());
        return true;
    };
    l->onEnded = [&](eng::Touch&) { heard.push_back("ended"); };
    l->onCancelled = [&](eng::Touch&) { heard.push_back("cancelled"); };
    eng::TouchDispatcher::get().add(l, scene_);
    eng::TouchDispatcher::get().began(0, {1, 1});
    eng::TouchDispatcher::get().ended(0, {1, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"began", "cancelled"}));
}

TEST_F(DirectorTest, SceneChangedFromInsideTheOldScenesOwnHandlers) {
    // A screen's own handler and own timeline call for the next screen and go
    // on to use themselves before returning.
    class Screen : public eng::Scene {
    public:
        int after = 0;
        void next() {
            eng::Director::get().replaceScene(eng::Scene::create());
            ++after;
            removeAllChildren();
        }
    };
    auto& d = eng::Director::get();
    auto* first = eng::create<Screen>();
    d.replaceScene(first);
    auto* l = eng::TouchListener::create();
    l->onBegan = [first](eng::Touch&) { return first->next(), true; };
    eng::TouchDispatcher::get().add(l, first);
    d.stepFrame();
    eng::TouchDispatcher::get().began(0, {1, 1});
    EXPECT_NE(d.getRunningScene(), first);
    d.stepFrame();

    auto* second = eng::create<Screen>();
    d.replaceScene(second);
    second->runAction(eng::sequence({eng::delay(0.1f), eng::call([second] { second->next(); })}));
    d.advance(0.5);
    EXPECT_NE(d.getRunningScene(), second);
}

TEST_F(DirectorTest, WorkFromAnotherThreadRunsOnTheEngineThreadAtTheNextFrame) {
    // The host answers (a finished ad video, a purchase) from its own thread.
    auto& d = eng::Director::get();
    const std::thread::id engine = std::this_thread::get_id();
    std::thread::id ranOn;
    std::uint64_t ranAtFrame = 0;
    std::mutex m;
    std::condition_variable cv;
    bool posted = false;
    std::thread host([&] {
        d.runOnEngineThread([&] {
            ranOn = std::this_thread::get_id();
            ranAtFrame = d.frames() + 1;
        });
        std::lock_guard lock(m);
        posted = true;
        cv.notify_one();
    });
    {
        std::unique_lock lock(m);
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(30), [&] { return posted; }));
    }
    host.join();
    EXPECT_EQ(ranOn, std::thread::id{});
    d.stepFrame();
    EXPECT_EQ(ranOn, engine);
    EXPECT_EQ(ranAtFrame, 1u);
}

}  // namespace

namespace {

// How long the frame loop may sleep, for timelines and steps as the game
// writes them; each is measured after one frame and one drawing.
TEST_F(DirectorTest, QuietTimeIsTheWaitUntilTheNextChangeAndNothingWhileAnythingMoves) {
    RecordingRenderer renderer;
    eng::Director::get().setRenderer(&renderer);
    constexpr double frame = 1.0 / 60.0, forever = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(Node*)> start;
        double quiet;  // after one frame
    };
    const std::vector<Case> cases = {
        {"nothing", [](Node*) {}, forever},
        {"a delay, then a call", [](Node* n) { n->runAction(eng::sequence({eng::delay(2), eng::call([] {})})); }, 2 - frame},
        {"a fade", [](Node* n) { n->runAction(eng::fadeOut(2)); }, 0},
        {"a fade after a delay",
         [](Node* n) { n->runAction(eng::sequence({eng::delay(0.5f), eng::fadeIn(1)})); }, 0.5 - frame},
        {"a delay beside a fade", [](Node* n) { n->runAction(eng::spawn({eng::delay(3), eng::fadeIn(1)})); }, 0},
        {"a call every second",
         [](Node* n) { n->runAction(eng::repeatForever(eng::sequence({eng::delay(1), eng::call([] {})}))); }, 1 - frame},
        {"three rounds of a wait", [](Node* n) { n->runAction(eng::repeat(eng::delay(2), 3)); }, 2 - frame},
        {"a per-frame step", [](Node* n) { n->scheduleUpdate(); }, 0},
        {"a timer", [](Node* n) { n->schedule([](float) {}, 1.5f, "t"); }, 1.5 - frame},
        {"a delay on a node out of the scene",
         [](Node*) { Node::create()->runAction(eng::delay(1)); }, forever},
    };
    for (const Case& c : cases) {
        eng::Director::get().reset();
        eng::Scene* scene = eng::Scene::create();
        eng::Director::get().runWithScene(scene);
        Node* node = Node::create();
        scene->addChild(node);
        c.start(node);
        eng::Director::get().stepFrame();
        eng::Director::get().draw();
        const double quiet = eng::Director::get().quietFor();
        if (std::isinf(c.quiet)) EXPECT_TRUE(std::isinf(quiet)) << c.what;
        else EXPECT_NEAR(quiet, c.quiet, 1e-3) << c.what;
    }
    // A picture waiting to be drawn, a touch waiting to be handed out: now.
    eng::Director::markDirty();
    EXPECT_EQ(eng::Director::get().quietFor(), 0);
    eng::Director::get().draw();
    eng::Director::get().queueTouch(eng::Director::TouchPhase::Began, 0, {1, 1});
    EXPECT_EQ(eng::Director::get().quietFor(), 0);
    eng::Director::get().stepFrame();
    eng::Director::get().draw();

    // Work handed over from another thread wakes a sleeping host, and the
    // next frame is due at once.
    int woken = 0;
    eng::Director::get().setWakeUp([&woken] { ++woken; });
    std::thread([] { eng::Director::get().runOnEngineThread([] {}); }).join();
    eng::Director::get().setWakeUp(nullptr);
    EXPECT_EQ(woken, 1);
    EXPECT_EQ(eng::Director::get().quietFor(), 0);
}

}  // namespace

namespace {

// A fill or opaque picture over the whole screen hides what was drawn
// before it, so that is not drawn at all; one that is faded, smaller or
// turned hides nothing.
TEST_F(DirectorTest, NothingUnderAFullScreenOpaqueFillIsDrawn) {
    RecordingRenderer renderer;
    eng::Director::get().setRenderer(&renderer);
    auto fill = [this](std::uint8_t alpha, eng::Size size) {
        eng::ColorLayer* layer = eng::ColorLayer::create({10, 20, 30, alpha});
        layer->setContentSize(size);
        scene_->addChild(layer);
        return layer;
    };
    const eng::Size screen{640, 1136};
    fill(101, screen);
    fill(102, screen);
    eng::ColorLayer* cover = fill(255, {700, 1200});
    cover->setPosition(-30, -30);
    fill(103, {100, 100});
    eng::Director::get().draw(true);
    EXPECT_EQ(renderer.alphas, (std::vector<int>{255, 103}));

    cover->setOpacity(250);
    eng::Director::get().draw(true);
    EXPECT_EQ(renderer.alphas, (std::vector<int>{101, 102, 250, 103}));

    cover->setOpacity(255);
    cover->setRotation(1);
    eng::Director::get().draw(true);
    EXPECT_EQ(renderer.alphas.size(), 4u) << "a turned cover may leave corners";

    cover->setRotation(0);
    cover->setContentSize({600, 1200});
    eng::Director::get().draw(true);
    EXPECT_EQ(renderer.alphas.size(), 4u) << "short of the right edge";
}

}  // namespace
