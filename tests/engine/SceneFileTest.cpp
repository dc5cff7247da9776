/*
 * Loads scene files, from the fixture's set or from JSON written in the test, and checks the node
 * tree that comes out, the log lines, and finally the pixels. Whole-file failures answer null,
 * while a fault inside a single node is logged with file and path and the rest of the tree still
 * loads. The tests read the fixture's shared log, so a test that parses several texts clears it
 * between them. Typed lookups go through the child helper, which searches one level at a time, so
 * nested nodes are reached parent by parent.
 */
#include "WidgetFixture.h"

#include "engine/Particles.h"
#include "engine/SceneFile.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"

#include <cstdio>
#include <filesystem>

namespace {

// The log, loggedAll, drawn, the scene and the renderer used below are all inherited from the
// fixture.
class SceneFileTest : public WidgetFixture {};

// Finds a direct child by name as a T. A null parent or a failed lookup records a failure with the
// name and answers null; it can't be an ASSERT, which GoogleTest allows only in functions
// returning void.
template <class T>
T* child(eng::Node* parent, const std::string& name) {
    T* found = parent ? parent->getChildByName<T>(name) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST_F(SceneFileTest, EveryPropertyReachesItsNode) {
    eng::Node* root = eng::SceneFile::load("every.csb");
    ASSERT_NE(root, nullptr);
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty log.
    EXPECT_TRUE(logged.empty()) << logged.front();
    EXPECT_EQ(root->getName(), "EveryKind");
    EXPECT_EQ(root->getOpacity(), 200);
    EXPECT_TRUE(root->isCascadeOpacityEnabled());
    EXPECT_EQ(eng::SceneFile::sourceOf(root), "every.csb");

    auto* plain = child<eng::Node>(root, "plain");
    EXPECT_EQ(plain->getTag(), 7);
    // The two axes carry different values here and in the next lines, so swapped coordinates would
    // show.
    EXPECT_EQ(plain->getPosition(), (eng::Vec2{10, 20}));
    EXPECT_EQ(plain->getAnchorPoint(), (eng::Vec2{0.25f, 0.75f}));
    EXPECT_EQ(plain->getContentSize(), (eng::Size{30, 40}));
    EXPECT_EQ(plain->getScaleX(), -1.5f);
    EXPECT_EQ(plain->getScaleY(), 0.5f);
    EXPECT_EQ(plain->getRotation(), 28);
    EXPECT_EQ(plain->getLocalZOrder(), 3);
    EXPECT_EQ(plain->getGlobalZOrder(), 110);
    EXPECT_FALSE(plain->isVisible());
    EXPECT_EQ(plain->getOpacity(), 51);
    EXPECT_FALSE(plain->isCascadeOpacityEnabled());
    EXPECT_EQ(plain->getColor(), (eng::Color3B{10, 20, 30}));

    auto* frame = child<eng::Sprite>(root, "frame");
    EXPECT_EQ(frame->getFile(), "red.png");
    // Content size is free of the node's own scale: 40 × 40 at scale 2 covers 80 × 80 in the
    // parent.
    EXPECT_EQ(frame->getContentSize(), (eng::Size{40, 40}));
    EXPECT_EQ(frame->getScale(), 2);
    EXPECT_EQ(frame->getTag(), -1);
    EXPECT_TRUE(frame->isCascadeOpacityEnabled());
    auto* icon = child<eng::ImageView>(frame, "icon");
    EXPECT_EQ(icon->getFile(), "green.png");
    EXPECT_TRUE(icon->isTouchEnabled());
    EXPECT_EQ(icon->getColor(), (eng::Color3B{255, 128, 0}));
    auto* stretched = child<eng::ImageView>(frame, "stretched");
    EXPECT_EQ(stretched->getContentSize(), (eng::Size{10, 5}));

    auto* yes = child<eng::Button>(root, "Yes");
    EXPECT_EQ(yes->getNormalFile(), "blue.png");
    EXPECT_EQ(yes->getPressedFile(), "green.png");
    EXPECT_EQ(yes->getDisabledFile(), "red.png");
    EXPECT_EQ(yes->getTitleText(), "7");
    EXPECT_EQ(yes->getTitleFontSize(), 30);
    EXPECT_EQ(yes->getTitleColor(), (eng::Color3B{1, 2, 3}));
    EXPECT_FALSE(yes->isTouchEnabled());
    EXPECT_EQ(yes->getContentSize(), (eng::Size{100, 50}));

    auto* text = child<eng::Text>(root, "text");
    EXPECT_EQ(text->getString(), "第一行\n第二行");
    EXPECT_EQ(text->getFontSize(), 20);
    EXPECT_EQ(text->getTextColor(), (eng::Color4B{4, 5, 6, 128}));
    EXPECT_EQ(text->getTextHorizontalAlignment(), eng::TextHAlignment::Center);
    EXPECT_EQ(text->getTextVerticalAlignment(), eng::TextVAlignment::Bottom);
    EXPECT_EQ(text->getTextAreaSize(), (eng::Size{630, 2272}));
    // With a text area given, the content size is that area and not the extent of the two short
    // lines.
    EXPECT_EQ(text->getContentSize(), (eng::Size{630, 2272}));
    EXPECT_FALSE(text->isTouchEnabled());
    EXPECT_EQ(text->image().renders(), 1);  // laid out once, in its final style

    auto* front = child<eng::Widget>(root, "front");
    EXPECT_TRUE(front->isTouchEnabled());
    EXPECT_EQ(front->getColor(), (eng::Color3B{255, 255, 254}));
    EXPECT_EQ(front->getContentSize(), (eng::Size{640, 936}));

    auto* slider = child<eng::Slider>(root, "bgm");
    EXPECT_EQ(slider->getPercent(), 40);
    EXPECT_EQ(slider->getBarFile(), "bar.png");
    EXPECT_EQ(slider->getProgressBarFile(), "bar.png");
    EXPECT_EQ(slider->getBallFile(), "ball.png");
    EXPECT_TRUE(slider->isTouchEnabled());
    EXPECT_EQ(child<eng::Text>(slider, "label")->getString(), "40");

    auto* particle = child<eng::ParticleSystem>(root, "particle");
    EXPECT_EQ(particle->getFile(), "star.plist");
    EXPECT_FALSE(particle->isVisible());

    auto* cover = child<eng::ColorLayer>(root, "cover");
    EXPECT_EQ(cover->getOpacity(), 128);
    EXPECT_EQ(cover->getContentSize(), (eng::Size{640, 250}));
    EXPECT_FALSE(cover->isCascadeOpacityEnabled());  // its opacity is its fill's
    // sourceOf answers for a node inside the file as well as for its root, so isRoot is what tells
    // the two apart.
    EXPECT_EQ(eng::SceneFile::sourceOf(cover), "every.csb");
    EXPECT_FALSE(eng::SceneFile::isRoot(cover));
}

TEST_F(SceneFileTest, ChildrenAreFoundByNameAndTagAmongDirectChildrenOnly) {
    eng::Node* root = eng::SceneFile::load("every.csb");
    ASSERT_NE(root, nullptr);
    eng::Node* front = root->getChildByName("front");
    ASSERT_NE(front, nullptr);
    // Name and tag are independent keys: the child named "1" has tag 0, and the one named "2" has
    // tag 1.
    EXPECT_EQ(front->getChildByTag(0), front->getChildByName("1"));
    eng::Node* row = front->getChildByTag(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getName(), "2");
    // "1" repeats one level down; each lookup finds its own.
    ASSERT_NE(row->getChildByName("1"), nullptr);
    EXPECT_EQ(row->getChildByName("1")->getTag(), 5);
    EXPECT_NE(row->getChildByName("1"), front->getChildByName("1"));
    // "icon" sits under "frame", a level too deep for a lookup from the root. In the same way tag
    // 5 belongs to a child of the row, not of front.
    EXPECT_EQ(root->getChildByName("icon"), nullptr);
    EXPECT_EQ(front->getChildByTag(5), nullptr);
}

TEST_F(SceneFileTest, ABrokenFileIsLoggedByNameAndAnswersNull) {
    // The cases fail at successive stages: text that doesn't parse (an empty one included), valid
    // JSON that isn't an object, an object without a root, and a root that isn't an object.
    struct Case { const char* name; const char* text; const char* says; } cases[] = {
        {"cut.csb", R"({"root": {"name": "A", "children": [)", "not valid JSON"},
        {"list.csb", R"([1, 2, 3])", "object"},
        {"empty.csb", "", "not valid JSON"},
        {"rootless.csb", R"({"version": 1})", "root"},
        {"rootstring.csb", R"({"root": "Scene"})", "root"},
    };
    for (const Case& c : cases) {
        // Without this, a message from an earlier case could satisfy the check for a later one.
        logged.clear();
        EXPECT_EQ(eng::SceneFile::parse(c.text, c.name), nullptr) << c.name;
        EXPECT_TRUE(loggedAll({c.name, c.says})) << c.name;
    }
    logged.clear();
    EXPECT_EQ(eng::SceneFile::load("nowhere.csb"), nullptr);
    EXPECT_TRUE(loggedAll({"nowhere.csb"}));
    logged.clear();
    EXPECT_EQ(eng::SceneFile::load("broken.csb"), nullptr);
    EXPECT_TRUE(loggedAll({"broken.csb", "not valid JSON"}));
}

TEST_F(SceneFileTest, ABadNodeIsLoggedWithFileAndPathAndLoadedAsWellAsItCan) {
    // Ten entries under "front", nine of them objects. Paths in the log start below the root, and
    // an entry without a name is given by its index counted from 0, so the bare string is
    // front/[8].
    const char* text = R"({"root": {"children": [
        {"name": "front", "children": [
            {"kind": "image", "name": "box", "file": "missing.png", "position": [5, 6]},
            {"kind": "button", "name": "go", "file": "blue.png", "pressedFile": "gone.png", "title": 3},
            {"kind": "sprite", "name": "odd", "opacity": 300, "tag": "x", "scale": "big", "position": [1, 2]},
            {"kind": "gizmo", "name": "what", "children": [{"name": "inner"}]},
            {"kind": "panel", "name": "typo", "touchEnable": true, "title": "no"},
            {"kind": "text", "name": "wrong", "text": 5, "fontSize": -3, "alignment": "middle"},
            {"kind": "slider", "name": "s", "percent": 140},
            {"kind": "particle", "name": "p", "file": "nowhere.plist"},
            "not a node",
            {"kind": "image", "name": "fine", "file": "red.png"}
        ]}
    ]}})";
    eng::Node* root = eng::SceneFile::parse(text, "Odd.csb");
    ASSERT_NE(root, nullptr);
    eng::Node* front = root->getChildByName("front");
    ASSERT_NE(front, nullptr);

    // A row holds the file, the node's path and what was wrong, and needs at least these three
    // pieces because the failure message prints the second and third. "title" on the panel is a
    // known property on the wrong kind, so the kind must be named too.
    const std::vector<std::vector<std::string>> lines = {
        {"Odd.csb", "front/box", "missing.png"},
        {"Odd.csb", "front/go", "gone.png"},
        {"Odd.csb", "front/go", "title"},
        {"Odd.csb", "front/odd", "opacity"},
        {"Odd.csb", "front/odd", "tag"},
        {"Odd.csb", "front/odd", "scale"},
        {"Odd.csb", "front/what", "gizmo"},
        {"Odd.csb", "front/typo", "touchEnable"},
        {"Odd.csb", "front/typo", "title", "panel"},
        {"Odd.csb", "front/wrong", "text"},
        {"Odd.csb", "front/wrong", "fontSize"},
        {"Odd.csb", "front/wrong", "middle"},
        {"Odd.csb", "front/s", "percent"},
        {"Odd.csb", "front/p", "nowhere.plist"},
        {"Odd.csb", "front/[8]", "not a node"},
    };
    for (const auto& pieces : lines) EXPECT_TRUE(loggedAll(pieces)) << pieces[1] << " " << pieces[2];
    // Faults in its siblings must not bring a sound node into the log.
    EXPECT_FALSE(loggedAll({"front/fine"}));

    // What could be read is there.
    auto* box = child<eng::ImageView>(front, "box");
    // The file name is kept even though no picture could be loaded for it.
    EXPECT_EQ(box->getFile(), "missing.png");
    EXPECT_EQ(box->getPosition(), (eng::Vec2{5, 6}));
    EXPECT_EQ(child<eng::Button>(front, "go")->getNormalFile(), "blue.png");
    auto* odd = child<eng::Sprite>(front, "odd");
    EXPECT_EQ(odd->getOpacity(), 255);
    EXPECT_EQ(odd->getTag(), -1);
    EXPECT_EQ(odd->getPosition(), (eng::Vec2{1, 2}));
    // An unknown kind still gives a node, so the children below it aren't lost.
    eng::Node* what = child<eng::Node>(front, "what");
    EXPECT_NE(what->getChildByName("inner"), nullptr);
    // 140 is refused outright, not cut down to 100: the slider stays at 0.
    EXPECT_EQ(child<eng::Slider>(front, "s")->getPercent(), 0);
    // The ten entries less the string, which makes no node.
    EXPECT_EQ(front->getChildrenCount(), 9u);
    EXPECT_TRUE(child<eng::ImageView>(front, "fine")->hasTexture());
}

TEST_F(SceneFileTest, NestingPastTheLimitIsCutAndLogged) {
    // Builds 200 nested objects around an innermost empty one, then closes them in the same
    // number, so the JSON itself is valid and nothing but its depth can be objected to.
    std::string text = R"({"root": )";
    const int depth = 200;
    for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
    text += "{}";
    for (int i = 0; i < depth; ++i) text += "]}";
    text += "}";
    eng::Node* root = eng::SceneFile::parse(text, "Deep.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(loggedAll({"Deep.csb", "deeper"}));
    int levels = 0;
    // Every level has at most one child, so following the first child walks the whole tree. Uncut,
    // the count would be 200; the loose bounds prove a cut without fixing the limit itself.
    for (eng::Node* n = root; n->getChildrenCount() > 0; n = n->getChildren().front()) ++levels;
    EXPECT_GT(levels, 10);
    EXPECT_LT(levels, depth);
}

// A sprite, a text in Chinese and a titled button, drawn from a file, and
// looked at where each should be. The picture is kept for a person to see.
TEST_F(SceneFileTest, AFileIsDrawnWhereItSays) {
    eng::Node* root = eng::SceneFile::load("shot.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(logged.empty()) << logged.front();
    scene->addChild(root);
    eng::Director::get().stepFrame();

    const eng::sdl::Pixels shot = drawn();
    // Beside the test program, in the build tree.
    const std::string path = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "scene-file-shot.png").string();
    EXPECT_TRUE(renderer->saveScreenshot(path));
    std::printf("screenshot: %s\n", path.c_str());

    // The sprite: 40 × 40 red at twice its size about (100, 1000).
    EXPECT_EQ(shot.at(100, 1000), (eng::Color4B{255, 0, 0, 255}));
    // The square spans 60 to 140 across and 960 to 1040 up. (62, 962) is just inside its corner
    // and x = 55 just outside its left edge, which pins both size and place.
    EXPECT_EQ(shot.at(62, 962).r, 255);
    EXPECT_EQ(shot.at(55, 1000).r, 0);
    // The text: white strokes around (320, 700), nothing far from it.
    auto* greeting = child<eng::Text>(root, "greeting");
    const eng::Size t = greeting->getContentSize();
    // The bound comes to 144, against 200 for five full-width characters, which leaves room for
    // the font's own spacing.
    EXPECT_GT(t.width, 4 * 40 * 0.9);  // five characters of 40 points
    int lit = 0;
    // Samples the text's box one point apart. Red alone is enough to find white strokes on black,
    // and the threshold leaves out faint, smoothed edges.
    for (float x = 320 - t.width / 2; x < 320 + t.width / 2; x += 1)
        for (float y = 700 - t.height / 2; y < 700 + t.height / 2; y += 1) lit += shot.at(x, y).r > 200;
    EXPECT_GT(lit, 300);
    // 60 points above the centre, well clear of a single line of 40-point text.
    EXPECT_EQ(shot.at(320, 760).r, 0);
    // The button: blue, 200 × 100 on screen about (320, 300), its yellow
    // title in the middle.
    EXPECT_EQ(shot.at(230, 260), (eng::Color4B{0, 0, 255, 255}));
    EXPECT_EQ(shot.at(410, 340).b, 255);
    int title = 0;
    for (float x = 280; x < 360; x += 1)
        for (float y = 280; y < 320; y += 1) {
            const eng::Color4B p = shot.at(x, y);
            // Yellow is high red and green with low blue, so the button's own blue never counts,
            // nor do edge pixels where the two colours mix.
            title += p.r > 200 && p.g > 200 && p.b < 80;
        }
    EXPECT_GT(title, 50);

    // The root's opacity passes to the whole file.
    root->setOpacity(0);
    // A fresh picture is needed because `shot` holds the pixels from before the change. The two
    // probes were red and blue in it; zero there now shows that children without a changed opacity
    // of their own vanish with the root.
    const eng::sdl::Pixels faded = drawn();
    EXPECT_EQ(faded.at(100, 1000).r, 0);
    EXPECT_EQ(faded.at(230, 260).b, 0);
}

}  // namespace
