#include "WidgetFixture.h"

#include "engine/DrawNode.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Widgets.h"

#include <functional>

namespace {

using eng::TouchEvent;
using Events = std::vector<TouchEvent>;

void recordInto(eng::Widget* w, Events& events) {
    w->setTouchHandler([&events](eng::Widget*, TouchEvent e) { events.push_back(e); });
}

eng::Widget* panel(eng::Node* parent, eng::Rect area, bool touchable = true) {
    eng::Widget* w = eng::Widget::create();
    w->setContentSize(area.size);
    w->setPosition(area.origin);
    w->setTouchEnabled(touchable);
    parent->addChild(w);
    return w;
}

class WidgetTest : public WidgetFixture {};

// ---- touch ---------------------------------------------------------------------

TEST_F(WidgetTest, HitTestIsInTheWidgetsOwnSpaceThroughScaledRotatedParents) {
    // The parent turns a quarter clockwise and doubles: the widget's 50 × 20
    // content lands on x 320..360, y 468..568, where an axis-aligned test in
    // parent space would look somewhere else entirely.
    eng::Node* parent = eng::Node::create();
    parent->setPosition(320, 568);
    parent->setScale(2);
    parent->setRotation(90);
    scene->addChild(parent);
    eng::Widget* w = panel(parent, {0, 0, 50, 20});
    Events events;
    recordInto(w, events);

    struct Case { eng::Vec2 at; bool hits; } cases[] = {
        {{350, 500}, true}, {{322, 566}, true}, {{358, 470}, true},
        {{330, 580}, false}, {{340, 460}, false}, {{310, 500}, false}, {{345, 40}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(w->hitTest(c.at), c.hits) << c.at.x << "," << c.at.y;
        events.clear();
        tap(c.at.x, c.at.y);
        EXPECT_EQ(events, c.hits ? (Events{TouchEvent::Began, TouchEvent::Ended}) : Events{}) << c.at.x << "," << c.at.y;
    }
    // Mirrored by a negative scale, the widget lies on the other side.
    parent->setScaleX(-2);
    EXPECT_FALSE(w->hitTest({350, 500}));
    EXPECT_TRUE(w->hitTest({350, 600}));
}

TEST_F(WidgetTest, WhoTakesATouch) {
    // A full-screen catcher beneath shows whether the widget on top let the
    // touch through.
    struct Case {
        const char* name;
        std::function<void(eng::Widget* top, eng::Node* holder)> arrange;
        bool topTakes;
    } cases[] = {
        {"plain", [](eng::Widget*, eng::Node*) {}, true},
        {"opacity 0", [](eng::Widget* top, eng::Node*) { top->setOpacity(0); }, true},
        {"parent at opacity 0", [](eng::Widget*, eng::Node* holder) { holder->setOpacity(0); }, true},
        {"hidden", [](eng::Widget* top, eng::Node*) { top->setVisible(false); }, false},
        {"hidden ancestor", [](eng::Widget*, eng::Node* holder) { holder->setVisible(false); }, false},
        {"not touch-enabled", [](eng::Widget* top, eng::Node*) { top->setTouchEnabled(false); }, false},
        {"disabled", [](eng::Widget* top, eng::Node*) { top->setEnabled(false); }, false},
        {"scaled to nothing", [](eng::Widget* top, eng::Node*) { top->setScale(0); }, false},
    };
    for (const Case& c : cases) {
        eng::Widget* catcher = panel(scene, {0, 0, 640, 1136});
        eng::Node* holder = eng::Node::create();
        holder->setCascadeOpacityEnabled(true);
        scene->addChild(holder);
        eng::Widget* top = eng::Button::create("blue.png");
        top->setPosition(320, 568);
        holder->addChild(top);
        Events below, above;
        recordInto(catcher, below);
        recordInto(top, above);
        c.arrange(top, holder);

        tap(320, 568);
        EXPECT_EQ(!above.empty(), c.topTakes) << c.name;
        EXPECT_EQ(!below.empty(), !c.topTakes) << c.name;
        catcher->removeFromParent();
        holder->removeFromParent();
    }
}

TEST_F(WidgetTest, ReleasedInsideEndsAndOutsideCancels) {
    using P = Phase;
    struct Step { P phase; float x, y; };
    struct Case { const char* name; std::vector<Step> steps; Events expected; } cases[] = {
        {"tap", {{P::Began, 100, 100}, {P::Ended, 100, 100}}, {TouchEvent::Began, TouchEvent::Ended}},
        {"slide off", {{P::Began, 100, 100}, {P::Moved, 300, 100}, {P::Ended, 300, 100}},
         {TouchEvent::Began, TouchEvent::Moved, TouchEvent::Canceled}},
        {"off and back", {{P::Began, 100, 100}, {P::Moved, 300, 100}, {P::Moved, 110, 110}, {P::Ended, 110, 110}},
         {TouchEvent::Began, TouchEvent::Moved, TouchEvent::Moved, TouchEvent::Ended}},
        {"cancelled over it", {{P::Began, 100, 100}, {P::Cancelled, 100, 100}}, {TouchEvent::Began, TouchEvent::Canceled}},
        {"began outside", {{P::Began, 300, 300}, {P::Moved, 100, 100}, {P::Ended, 100, 100}}, {}},
    };
    eng::Widget* w = panel(scene, {50, 50, 100, 100});
    for (const Case& c : cases) {
        Events events;
        recordInto(w, events);
        for (const Step& s : c.steps) touch(s.phase, s.x, s.y);
        EXPECT_EQ(events, c.expected) << c.name;
        EXPECT_FALSE(w->isHighlighted()) << c.name;
    }
    // Pressed while the finger is over it, not while it is off.
    std::vector<bool> pressed;
    w->setTouchHandler([&](eng::Widget* self, TouchEvent) { pressed.push_back(self->isHighlighted()); });
    touch(Phase::Began, 100, 100);
    touch(Phase::Moved, 300, 100);
    touch(Phase::Moved, 100, 100);
    touch(Phase::Ended, 100, 100);
    EXPECT_EQ(pressed, (std::vector<bool>{true, false, true, false}));
}

TEST_F(WidgetTest, ATakenTouchIsSwallowedFromTheWidgetBeneath) {
    eng::Widget* below = panel(scene, {0, 0, 200, 200});
    eng::Widget* above = panel(scene, {50, 50, 100, 100});
    Events a, b;
    recordInto(above, a);
    recordInto(below, b);

    tap(100, 100);
    EXPECT_EQ(a, (Events{TouchEvent::Began, TouchEvent::Ended}));
    EXPECT_TRUE(b.empty());
    tap(20, 20);  // beside the top one
    EXPECT_EQ(b, (Events{TouchEvent::Began, TouchEvent::Ended}));

    // Drawing order decides, not the order of creation: a higher z is on top.
    a.clear();
    b.clear();
    below->setLocalZOrder(5);
    tap(100, 100);
    EXPECT_TRUE(a.empty());
    EXPECT_FALSE(b.empty());

    below->setLocalZOrder(0);
    above->setSwallowTouches(false);
    a.clear();
    b.clear();
    tap(100, 100);
    EXPECT_FALSE(a.empty());
    EXPECT_FALSE(b.empty());
}

// Two fingers on one button press it once: the second is taken, so it
// reaches nothing beneath, and ignored until the first lifts.
TEST_F(WidgetTest, AWidgetFollowsOneFingerAtATime) {
    eng::Widget* below = panel(scene, {0, 0, 640, 1136});
    eng::Widget* button = panel(scene, {100, 100, 200, 200});
    Events events, beneath;
    recordInto(button, events);
    recordInto(below, beneath);

    touch(Phase::Began, 150, 150, 0);
    touch(Phase::Began, 200, 200, 1);
    touch(Phase::Moved, 400, 400, 1);
    touch(Phase::Ended, 150, 150, 0);
    touch(Phase::Ended, 200, 200, 1);
    EXPECT_EQ(events, (Events{TouchEvent::Began, TouchEvent::Ended}));
    EXPECT_TRUE(beneath.empty());

    // Once the first lifts, any finger presses it again.
    events.clear();
    touch(Phase::Began, 150, 150, 1);
    touch(Phase::Ended, 150, 150, 1);
    EXPECT_EQ(events, (Events{TouchEvent::Began, TouchEvent::Ended}));

    // A widget taken off the screen mid-press forgets that finger.
    events.clear();
    touch(Phase::Began, 150, 150, 0);
    button->retain();
    button->removeFromParent();
    scene->addChild(button);
    button->release();
    touch(Phase::Ended, 150, 150, 0);
    touch(Phase::Began, 150, 150, 2);
    touch(Phase::Ended, 150, 150, 2);
    EXPECT_EQ(events, (Events{TouchEvent::Began, TouchEvent::Began, TouchEvent::Ended}));
}

TEST_F(WidgetTest, AHandlerMayReplaceItselfOrRemoveItsWidget) {
    eng::Widget* w = panel(scene, {0, 0, 100, 100});
    int calls = 0;
    w->setTouchHandler([&](eng::Widget* self, TouchEvent e) {
        ++calls;
        if (e == TouchEvent::Began) self->setTouchHandler(nullptr);
    });
    tap(50, 50);
    EXPECT_EQ(calls, 1);

    w->setTouchHandler([&](eng::Widget* self, TouchEvent) {
        ++calls;
        self->removeFromParent();
    });
    tap(50, 50);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    tap(50, 50);  // nothing left to hear it
    EXPECT_EQ(calls, 2);
}

// ---- pictures and titles ---------------------------------------------------------

TEST_F(WidgetTest, ImageViewReportsItsFileAndSizesToItsPicture) {
    eng::ImageView* v = eng::ImageView::create("red.png");
    EXPECT_EQ(v->getFile(), "red.png");
    EXPECT_EQ(v->getContentSize(), (eng::Size{40, 40}));

    // Swapping pictures: the game compares the file it shows.
    EXPECT_TRUE(v->loadTexture("blue.png"));
    EXPECT_EQ(v->getFile(), "blue.png");
    EXPECT_EQ(v->getContentSize(), (eng::Size{100, 50}));

    // A size set by hand holds against the next picture.
    v->setContentSize({10, 10});
    v->loadTexture("red.png");
    EXPECT_EQ(v->getContentSize(), (eng::Size{10, 10}));

    // A missing picture is logged by name; the view still says what it was
    // asked to show.
    EXPECT_FALSE(v->loadTexture("nowhere.png"));
    EXPECT_EQ(v->getFile(), "nowhere.png");
    EXPECT_FALSE(v->hasTexture());
    EXPECT_TRUE(loggedAll({"nowhere.png"}));

    EXPECT_EQ(eng::ImageView::create()->getFile(), "");
}

TEST_F(WidgetTest, ImageViewIsTintedByItsColourAndItsParentWidgets) {
    eng::Widget* cell = panel(scene, {0, 0, 640, 1136}, false);
    eng::ImageView* v = eng::ImageView::create("white.png");
    v->setContentSize({100, 100});
    v->setPosition(320, 568);
    cell->addChild(v);

    v->setColor({255, 0, 0});
    EXPECT_EQ(v->getColor(), (eng::Color3B{255, 0, 0}));
    eng::Color4B p = drawn().at(320, 568);
    EXPECT_EQ(p.r, 255);
    EXPECT_EQ(p.g, 0);

    // The cell's tint passes down to what it holds.
    v->setColor({255, 255, 255});
    cell->setColor({0, 0, 255});
    EXPECT_EQ(cell->getColor(), (eng::Color3B{0, 0, 255}));
    p = drawn().at(320, 568);
    EXPECT_EQ(p.r, 0);
    EXPECT_EQ(p.b, 255);
}

TEST_F(WidgetTest, ButtonKeepsItsTitleExactlyAndDarkensWhilePressed) {
    eng::Button* b = eng::Button::create("blue.png");
    b->setPosition(320, 568);
    scene->addChild(b);
    for (const std::string title : {"", "0", "9", " 12 ", "开始", "a\nb"}) {
        b->setTitleText(title);
        EXPECT_EQ(b->getTitleText(), title);
    }
    b->setTitleFontSize(31);
    b->setTitleColor({1, 2, 3});
    EXPECT_EQ(b->getTitleFontSize(), 31);
    EXPECT_EQ(b->getTitleColor(), (eng::Color3B{1, 2, 3}));
    b->setTitleText("");
    EXPECT_EQ(b->getContentSize(), (eng::Size{100, 50}));

    const int released = drawn().at(300, 560).b;
    touch(Phase::Began, 320, 568);
    const int held = drawn().at(300, 560).b;
    touch(Phase::Ended, 320, 568);
    EXPECT_EQ(released, 255);
    EXPECT_LT(held, released);
    EXPECT_GT(held, 128);  // subtle: still plainly the same button
    EXPECT_EQ(drawn().at(300, 560).b, 255);

    // With a pressed picture, that picture shows instead.
    b->loadTexturePressed("green.png");
    touch(Phase::Began, 320, 568);
    const eng::Color4B p = drawn().at(300, 560);
    EXPECT_EQ(p.g, 255);
    EXPECT_EQ(p.b, 0);
    touch(Phase::Ended, 320, 568);
}

TEST_F(WidgetTest, ButtonTitleIsDrawnCentred) {
    eng::Button* b = eng::Button::create("blue.png");
    b->setPosition(320, 568);
    b->setScale(4);  // 400 × 200 on screen
    b->setTitleText("■");
    b->setTitleColor({255, 255, 0});
    b->setTitleFontSize(20);
    scene->addChild(b);
    const eng::sdl::Pixels shot = drawn();
    EXPECT_GT(shot.at(320, 568).r, 200);  // the title's middle
    EXPECT_EQ(shot.at(150, 500).r, 0);    // the button away from it
    EXPECT_EQ(shot.at(150, 500).b, 255);
}

// ---- text --------------------------------------------------------------------------

TEST_F(WidgetTest, TextWrapsWithinItsAreaAndBreaksAtNewlines) {
    const std::string line = "月亮出来了，兔子在桌子上面等着我们回家吃饭";
    eng::Text* t = eng::Text::create(line, 24);
    const eng::Size one = t->getContentSize();
    ASSERT_GT(one.width, 200);
    ASSERT_GT(one.height, 0);

    t->setTextAreaSize({200, 0});
    EXPECT_EQ(t->getContentSize().width, 200);
    EXPECT_GE(t->getContentSize().height, 2 * one.height - 4);
    EXPECT_LE(t->image().size().width, 200);

    t->setTextAreaSize({0, 0});
    t->setString("上\n下");
    EXPECT_GE(t->getContentSize().height, 2 * one.height - 4);
    EXPECT_EQ(t->getString(), "上\n下");

    // A fixed area is the content size, however much text there is.
    t->setTextAreaSize({630, 2272});
    EXPECT_EQ(t->getContentSize(), (eng::Size{630, 2272}));
}

TEST_F(WidgetTest, TextIsLaidOutAgainOnlyWhenItsTextOrStyleChanges) {
    eng::Text* t = eng::Text::create("一二三四", 24);
    scene->addChild(t);
    drawn();
    const int made = t->image().renders();
    t->setString("一二三四");
    t->setTextColor({255, 0, 0, 255});
    t->setColor({0, 255, 0});
    t->setOpacity(100);
    t->setPosition(10, 10);
    drawn();
    drawn();
    EXPECT_EQ(t->image().renders(), made);
    t->setString("五六");
    t->setFontSize(30);
    drawn();
    EXPECT_GT(t->image().renders(), made);
}

TEST_F(WidgetTest, LabelIsCentredAndMeasuresItsText) {
    eng::Label* one = eng::Label::create("月", 30);
    eng::Label* three = eng::Label::create("月\n亮\n兔", 30);
    EXPECT_EQ(one->getAnchorPoint(), (eng::Vec2{0.5f, 0.5f}));
    EXPECT_GT(one->getContentSize().height, 20);
    EXPECT_GE(three->getContentSize().height, 3 * one->getContentSize().height - 6);

    // A wrap width is the label's width, and long text grows downwards.
    eng::Label* wrapped = eng::Label::create("月亮出来了，兔子在桌子上面等着我们回家吃饭", 14, 192);
    EXPECT_EQ(wrapped->getContentSize().width, 192);
    EXPECT_GT(wrapped->getContentSize().height, 2 * eng::Label::create("月", 14)->getContentSize().height - 4);

    // Black text, drawn where the label stands.
    eng::ColorLayer* white = eng::ColorLayer::create({255, 255, 255, 255});
    scene->addChild(white);
    eng::Label* l = eng::Label::create("■", 60);
    l->setTextColor({0, 0, 0});
    l->setPosition(320, 568);
    scene->addChild(l);
    const eng::sdl::Pixels shot = drawn();
    EXPECT_LT(shot.at(320, 568).r, 60);
    EXPECT_EQ(shot.at(320, 700).r, 255);
}

// ---- slider ------------------------------------------------------------------------

TEST_F(WidgetTest, SliderFollowsTheFingerAndReportsMoves) {
    eng::Slider* s = eng::Slider::create("bar.png", "ball.png", "bar.png");
    s->setPosition(320, 568);  // the bar spans x 220..420
    scene->addChild(s);
    std::vector<std::pair<TouchEvent, int>> heard;
    s->setTouchHandler([&](eng::Widget* w, TouchEvent e) { heard.emplace_back(e, static_cast<eng::Slider*>(w)->getPercent()); });

    touch(Phase::Began, 270, 568);
    touch(Phase::Moved, 370, 570);
    touch(Phase::Moved, 600, 560);  // past the end: full
    touch(Phase::Moved, 100, 560);  // before the start: empty
    touch(Phase::Moved, 320, 700);  // far off the bar, still dragging
    touch(Phase::Ended, 320, 700);
    const std::vector<std::pair<TouchEvent, int>> expected = {
        {TouchEvent::Began, 25}, {TouchEvent::Moved, 75}, {TouchEvent::Moved, 100},
        {TouchEvent::Moved, 0},  {TouchEvent::Moved, 50}, {TouchEvent::Canceled, 50}};
    EXPECT_EQ(heard, expected);

    for (auto [set, read] : {std::pair{-5, 0}, {0, 0}, {37, 37}, {100, 100}, {150, 100}}) {
        s->setPercent(set);
        EXPECT_EQ(s->getPercent(), read);
    }
    // Its label is an ordinary child, found by name.
    s->addChild(eng::Text::create("37", 20), 0, "label");
    EXPECT_NE(s->getChildByName<eng::Text>("label"), nullptr);
}

// ---- draw node ---------------------------------------------------------------------

TEST_F(WidgetTest, DrawNodeStrokesAreRoundAndFadeWithTheNode) {
    eng::DrawNode* pen = eng::DrawNode::create();
    pen->drawSegment({200, 568}, {440, 568}, 10, {1, 0, 0, 1});
    pen->drawDot({320, 200}, 20, {0, 1, 0, 1});
    scene->addChild(pen);

    eng::sdl::Pixels shot = drawn();
    EXPECT_EQ(shot.at(320, 568).r, 255);
    EXPECT_EQ(shot.at(195, 568).r, 255);  // the round end past the point
    EXPECT_EQ(shot.at(192, 560).r, 0);    // but not a square corner
    EXPECT_EQ(shot.at(320, 582).r, 0);    // beyond the radius
    EXPECT_EQ(shot.at(320, 200).g, 255);
    EXPECT_EQ(shot.at(320, 225).g, 0);

    // 216 shows as translucent, evenly: the ends are not painted twice.
    pen->setOpacity(216);
    shot = drawn();
    for (float x : {198.0f, 204.0f, 320.0f, 436.0f, 442.0f}) {
        EXPECT_NEAR(shot.at(x, 568).r, 216, 2) << x;
    }
    // And a parent that fades passes it on.
    eng::Node* page = eng::Node::create();
    page->setCascadeOpacityEnabled(true);
    page->setOpacity(0);
    pen->removeFromParent();
    page->addChild(pen);
    scene->addChild(page);
    EXPECT_EQ(drawn().at(320, 568).r, 0);
}

// ---- menu ----------------------------------------------------------------------------

TEST_F(WidgetTest, AMenuItemInsideAButtonTakesTheTapsOnIt) {
    eng::Button* button = eng::Button::create("blue.png");
    button->setPosition(320, 568);  // its space starts at (270, 543)
    scene->addChild(button);
    Events pressed;
    recordInto(button, pressed);
    int tapped = 0;
    eng::MenuItemImage* item = eng::MenuItemImage::create("red.png", "red.png", [&](eng::MenuItem*) { ++tapped; });
    item->setPosition(60, -120);
    item->setScale(2);  // 80 × 80 about (330, 423)
    // A second item over the button's middle: the menu, drawn above the
    // button, is asked first.
    int overButton = 0;
    eng::MenuItemImage* middle = eng::MenuItemImage::create("red.png", "red.png", [&](eng::MenuItem*) { ++overButton; });
    middle->setPosition(50, 25);
    eng::Menu* menu = eng::Menu::create({item, middle});
    menu->setPosition(0, 0);
    button->addChild(menu, 3);

    tap(330, 423);
    tap(365, 460);
    tap(320, 568);
    EXPECT_EQ(tapped, 2);
    EXPECT_EQ(overButton, 1);
    EXPECT_TRUE(pressed.empty());

    tap(280, 550);  // the button, away from the items
    EXPECT_EQ(tapped, 2);
    EXPECT_EQ(pressed, (Events{TouchEvent::Began, TouchEvent::Ended}));

    // Slid off before lifting: no tap.
    touch(Phase::Began, 330, 423);
    touch(Phase::Moved, 100, 100);
    touch(Phase::Ended, 100, 100);
    EXPECT_EQ(tapped, 2);

    // Hidden with the button, it takes nothing.
    button->setVisible(false);
    tap(330, 423);
    EXPECT_EQ(tapped, 2);
}

// ---- edit box ------------------------------------------------------------------------

struct Heard : eng::EditBoxDelegate {
    std::vector<std::string> calls;
    void editingDidBegin(eng::EditBox*) override { calls.push_back("began"); }
    void editingDidEnd(eng::EditBox*) override { calls.push_back("ended"); }
    void textChanged(eng::EditBox*, const std::string& text) override { calls.push_back("changed " + text); }
    void editingReturn(eng::EditBox*) override { calls.push_back("return"); }
};

TEST_F(WidgetTest, EditBoxTakesTextFromTheHostsKeyboard) {
    std::vector<bool> keyboard;
    eng::EditBox::setKeyboard([&](bool open) { keyboard.push_back(open); });
    eng::EditBox* box = eng::EditBox::create({640, 250}, "white.png");
    box->setAnchorPoint({0, 1});
    box->setPosition(0, 1136);
    box->setMaxLength(5);
    box->setFontSize(30);
    box->setFontColor({0, 0, 0, 255});
    box->setPlaceHolder("写点什么");
    box->setPlaceholderFontColor({128, 128, 128, 255});
    box->setVisible(false);
    box->setTag(-2);
    scene->addChild(box);
    Heard heard;
    box->setDelegate(&heard);

    // Opened from code, hidden as it is.
    box->openKeyboard();
    EXPECT_EQ(eng::EditBox::current(), box);
    box->insertText("月亮");
    box->insertText("兔子跳");  // the fifth character fits, the sixth does not
    box->insertText("了");
    box->deleteBackward();
    EXPECT_EQ(box->getText(), "月亮兔子");
    box->finishEditing();
    EXPECT_EQ(eng::EditBox::current(), nullptr);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"began", "changed 月亮", "changed 月亮兔子跳",
                                                      "changed 月亮兔子", "ended", "return"}));
    EXPECT_EQ(keyboard, (std::vector<bool>{true, false}));

    // Set from code, the delegate hears nothing; the limit still holds.
    heard.calls.clear();
    box->setText("一二三四五六七");
    EXPECT_EQ(box->getText(), "一二三四五");
    EXPECT_TRUE(heard.calls.empty());

    // Shown, a tap opens it; leaving the screen closes the keyboard.
    box->setVisible(true);
    tap(320, 1000);
    EXPECT_EQ(eng::EditBox::current(), box);
    box->removeFromParent();
    EXPECT_EQ(eng::EditBox::current(), nullptr);
    EXPECT_EQ(keyboard, (std::vector<bool>{true, false, true, false}));
    eng::EditBox::setKeyboard(nullptr);
}

}  // namespace
