/*
 * Turns touches into presses, drags and handler calls, and draws pictures, buttons, text and
 * sliders. Each widget owns one touch listener, made in init() and registered with the dispatcher
 * from onEnter() to onExit(). A touch passes through the base class, which tests the hit, follows
 * one finger and updates the highlight, then calls the subclass hook and last the handler. Sizes
 * taken from a picture or text are set through Node::setContentSize(), because the overrides in
 * the picture widgets record a size as chosen by the caller.
 */
#include "engine/Widgets.h"

#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Textures.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// How much a held button without a pressed picture darkens.
constexpr Color3B kPressedShade{200, 200, 200};

// Opacity runs to 255, the inherited alpha to 1: half opacity under a parent at 0.5 gives about
// 0.25.
float alphaOf(const Node& node, float inherited) { return inherited * node.getOpacity() / 255.0f; }

// A picture over part of a rectangle: the texture's u from 0 to `uMax`.
void drawPart(Renderer& renderer, const Texture* texture, const Affine& toWorld, Rect area, float uMax, Color4B c) {
    // The texture's v runs against y, so the lower edge takes 1 and the upper edge 0. With uMax at
    // 0.3 the quad shows the left 30% of the picture, cut off rather than squeezed.
    const Vertex quad[4] = {{toWorld.apply({area.minX(), area.minY()}), c, 0, 1},
                            {toWorld.apply({area.maxX(), area.minY()}), c, uMax, 1},
                            {toWorld.apply({area.maxX(), area.maxY()}), c, uMax, 0},
                            {toWorld.apply({area.minX(), area.maxY()}), c, 0, 0}};
    renderer.drawQuad(texture, quad);
}

Size sizeOf(const Texture* t) {
    return t ? Size{static_cast<float>(t->width()), static_cast<float>(t->height())} : Size{};
}

}  // namespace

// ---- Widget ----------------------------------------------------------------------

bool Widget::init() {
    setCascadeOpacityEnabled(true);
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    // The handlers capture a bare pointer to the widget and do not keep it alive, which is why the
    // destructor has to empty them.
    listener_->onBegan = [this](Touch& t) { return began(t); };
    listener_->onMoved = [this](Touch& t) { moved(t); };
    listener_->onEnded = [this](Touch& t) { ended(t, false); };
    listener_->onCancelled = [this](Touch& t) { ended(t, true); };
    return true;
}

Widget::~Widget() {
    // There is no listener when init() never ran.
    if (listener_) {
        TouchDispatcher::get().remove(listener_);
        // A touch being handed out may still hold the listener.
        listener_->onBegan = nullptr;
        listener_->onMoved = nullptr;
        listener_->onEnded = nullptr;
        listener_->onCancelled = nullptr;
    }
}

// The dispatcher is given a plain pointer to this node, so the registration must not outlast the
// widget's stay in the tree; onExit() and the destructor both end it.
void Widget::onEnter() {
    Node::onEnter();
    TouchDispatcher::get().add(listener_, this);
}

void Widget::onExit() {
    // Once unregistered, the listener is skipped even by a touch being delivered at this moment,
    // so a press cut short here ends without a call to the handler.
    TouchDispatcher::get().remove(listener_);
    if (highlighted_) setHighlighted(false);
    // The dispatcher forgets the touch in hand; so does the widget.
    finger_ = -1;
    Node::onExit();
}

void Widget::setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

// Needs init() to have run, since the flag lives in the listener.
void Widget::setSwallowTouches(bool swallow) { listener_->setSwallowTouches(swallow); }

bool Widget::isSwallowTouches() const { return listener_->isSwallowTouches(); }

// Being enabled is tested when a finger goes down, not on its later moves or its release.
void Widget::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    markDirty();
}

void Widget::setCascadeColorEnabled(bool on) {
    cascadeColour_ = on;
    markDirty();
}

Color3B Widget::getDisplayedColor() const {
    Color3B colour = getColor();
    // The walk stops at the first ancestor that is not a widget or does not pass its colour down,
    // so a plain node in between shields everything below it from the tints above.
    for (const Node* p = getParent(); p; p = p->getParent()) {
        const auto* w = dynamic_cast<const Widget*>(p);
        if (!w || !w->cascadeColour_) break;
        colour = multiply(colour, w->getColor());
    }
    return colour;
}

Rect Widget::touchArea() const {
    const Size s = getContentSize();
    return {0, 0, s.width, s.height};
}

bool Widget::hitTest(Vec2 scenePoint) const {
    const Affine t = nodeToWorld();
    // A widget scaled to nothing covers nothing.
    if (t.a * t.d - t.b * t.c == 0) return false;
    // For a widget whose origin lies at (100, 50) at scale 2, the scene point (120, 60) becomes
    // (10, 5) and is tested against the unscaled area.
    return touchArea().contains(t.inverse().apply(scenePoint));
}

void Widget::setHighlighted(bool on) {
    if (on == highlighted_) return;
    highlighted_ = on;
    markDirty();
}

bool Widget::began(Touch& touch) {
    // Opacity plays no part: a transparent widget is still there.
    if (!touchEnabled_ || !enabled_ || !isShown() || !hitTest(touch.location)) return false;
    // Answering true still claims the second finger, so a swallowing widget keeps it from those
    // beneath; its later events then fail the id test. This counts on finger ids being 0 or more,
    // as -1 means none.
    if (finger_ >= 0) return true;
    finger_ = touch.id;
    began_ = moved_ = touch.location;
    // State, highlight and the subclass hook come before the handler, which therefore sees the
    // widget up to date and may remove it; no member is used after fire().
    setHighlighted(true);
    touchBegan(convertToNodeSpace(touch.location));
    fire(TouchEvent::Began);
    return true;
}

void Widget::moved(Touch& touch) {
    if (touch.id != finger_) return;
    moved_ = touch.location;
    // Sliding off the widget drops the pressed look and sliding back restores it. Moved is fired
    // either way.
    setHighlighted(hitTest(touch.location));
    touchMoved(convertToNodeSpace(touch.location));
    fire(TouchEvent::Moved);
}

void Widget::ended(Touch& touch, bool cancelled) {
    if (touch.id != finger_) return;
    // Released before the handler runs, so whatever it does, the widget is ready for a new finger.
    finger_ = -1;
    ended_ = touch.location;
    // Tested before the hook and the handler, either of which could move the widget. A cancelled
    // touch counts as outside wherever it ends.
    const bool inside = !cancelled && hitTest(touch.location);
    setHighlighted(false);
    touchEnded(convertToNodeSpace(touch.location), inside);
    fire(inside ? TouchEvent::Ended : TouchEvent::Canceled);
}

void Widget::fire(TouchEvent event) {
    // The handler may replace itself or remove the widget; both outlive the
    // call.
    Counted<Node> hold(this);
    TouchHandler handler = handler_;
    if (handler) handler(this, event);
}

// ---- ImageView -------------------------------------------------------------------

bool ImageView::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool ImageView::init(const std::string& file) {
    if (!init()) return false;
    // The result is not passed on: a missing picture leaves an empty view, not a failed init().
    loadTexture(file);
    return true;
}

bool ImageView::loadTexture(const std::string& file) {
    // An explicit load replaces a picture still waiting to be shown, so visibilityChanged() will
    // not load again.
    pending_ = false;
    file_ = file;
    texture_ = Textures::get().load(file);
    // The base call leaves sizeSet_ alone; going through the override would freeze the view at its
    // first picture's size.
    if (texture_ && !sizeSet_) Node::setContentSize(sizeOf(texture_.get()));
    markDirty();
    // An empty name asks for no picture, so getting none is a success.
    return texture_ != nullptr || file.empty();
}

void ImageView::loadTextureWhenShown(const std::string& file) {
    if (isVisible()) {
        loadTexture(file);
        return;
    }
    // The name is kept for getFile() and for the later load. The old picture goes at once, while
    // the content size stays as it was until then.
    file_ = file;
    texture_.reset();
    pending_ = !file.empty();
    markDirty();
}

// Answers true only for an untinted, opaque picture at full alpha. Alpha within half a step of 255
// counts as full, so a small rounding loss in the product of opacities does not matter.
bool ImageView::coversScreen(const Affine& toWorld, float alpha) const {
    return texture_ && texture_->isOpaque() && getDisplayedColor() == Color3B{255, 255, 255} &&
           alphaOf(*this, alpha) * 255.0f + 0.5f >= 255.0f && coversDesignArea(toWorld, getContentSize());
}

void ImageView::visibilityChanged() {
    if (pending_ && isVisible()) loadTexture(file_);
}

void ImageView::setContentSize(Size size) {
    sizeSet_ = true;
    Node::setContentSize(size);
}

// With no picture loaded the present size stays, and the next one to load sets it.
void ImageView::useTextureSize() {
    sizeSet_ = false;
    if (texture_) Node::setContentSize(sizeOf(texture_.get()));
}

void ImageView::draw(Renderer& renderer, const Affine& toWorld, float alpha) {
    const Size s = getContentSize();
    Sprite::drawTexture(renderer, texture_.get(), toWorld, {0, 0, s.width, s.height}, getDisplayedColor(),
                        alphaOf(*this, alpha));
}

// ---- Button ----------------------------------------------------------------------

bool Button::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setTouchEnabled(true);
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    if (!init()) return false;
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
    return true;
}

bool Button::load(Picture& picture, const std::string& file) {
    // The name is stored even when the load fails, and a failed load also drops the picture held
    // before.
    picture.file = file;
    picture.texture = Textures::get().load(file);
    markDirty();
    return picture.texture != nullptr || file.empty();
}

bool Button::loadTextureNormal(const std::string& file) {
    const bool ok = load(normal_, file);
    // Only the normal picture gives the button its size; the pressed and disabled ones are
    // stretched to it.
    if (normal_.texture && !sizeSet_) Node::setContentSize(sizeOf(normal_.texture.get()));
    return ok;
}

bool Button::loadTexturePressed(const std::string& file) { return load(pressed_, file); }
bool Button::loadTextureDisabled(const std::string& file) { return load(disabled_, file); }

void Button::setTitleText(const std::string& text) {
    title_.setText(text);
    markDirty();
}

void Button::setTitleFontSize(float size) {
    title_.setFontSize(size);
    markDirty();
}

void Button::setTitleFontName(const std::string& name) {
    title_.setFontName(name);
    markDirty();
}

void Button::setTitleColor(Color3B colour) {
    titleColour_ = colour;
    markDirty();
}

void Button::setContentSize(Size size) {
    sizeSet_ = true;
    Node::setContentSize(size);
}

void Button::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    // draw() shows a button without a disabled picture like an enabled one, so a press still
    // marked would keep it darkened.
    if (!enabled) setHighlighted(false);
}

void Button::draw(Renderer& renderer, const Affine& toWorld, float alpha) {
    const float a = alphaOf(*this, alpha);
    if (a <= 0) return;
    Color3B tint = getDisplayedColor();
    const Texture* picture = normal_.texture.get();
    // The disabled picture wins over the pressed one. Without it, a disabled button is drawn by
    // the rules for an enabled one.
    if (!isEnabled() && disabled_.texture) {
        picture = disabled_.texture.get();
    } else if (isHighlighted()) {
        if (pressed_.texture) picture = pressed_.texture.get();
        else tint = multiply(tint, kPressedShade);
    }
    const Size s = getContentSize();
    Sprite::drawTexture(renderer, picture, toWorld, {0, 0, s.width, s.height}, tint, a);
    const Size t = title_.size();
    if (t.width > 0) {
        // A title of 80 by 20 on a button of 200 by 60 starts at (60, 20). Its colour comes from
        // the displayed colour, not from tint, so the pressed shade does not darken it.
        title_.draw(renderer, toWorld, {(s.width - t.width) / 2, (s.height - t.height) / 2},
                    withAlpha(multiply(titleColour_, getDisplayedColor()), a));
    }
}

// ---- Text ------------------------------------------------------------------------

bool Text::init() { return init("", 24); }

bool Text::init(const std::string& text, float fontSize) {
    if (!Widget::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    image_.setFontSize(fontSize);
    image_.setText(text);
    relayout();
    return true;
}

void Text::setString(const std::string& text) {
    image_.setText(text);
    relayout();
}

void Text::setFontSize(float size) {
    image_.setFontSize(size);
    relayout();
}

void Text::setFontName(const std::string& name) {
    image_.setFontName(name);
    relayout();
}

void Text::setTextColor(Color4B colour) {
    textColour_ = colour;
    markDirty();
}

void Text::setTextAreaSize(Size area) {
    // Negative sizes become 0, which relayout() reads as "follow the text" on that axis.
    area_ = {std::max(0.0f, area.width), std::max(0.0f, area.height)};
    image_.setWrapWidth(area_.width);
    relayout();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    hAlign_ = alignment;
    // The enum's order matters: Left, Center and Right are passed as 0, 1 and 2, and draw()
    // computes with the same numbers.
    image_.setAlignment(static_cast<int>(alignment));
    markDirty();
}

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
    vAlign_ = alignment;
    markDirty();
}

// Each axis is settled on its own: an area of 300 by 0 around text of 280 by 72 gives 300 by 72.
// The comparison spares setting the size again at every drawing, since draw() calls this too.
void Text::relayout() {
    const Size t = image_.size();
    const Size size{area_.width > 0 ? area_.width : t.width, area_.height > 0 ? area_.height : t.height};
    if (size != getContentSize()) Node::setContentSize(size);
}

void Text::draw(Renderer& renderer, const Affine& toWorld, float alpha) {
    // Made without a renderer, the text learns its size at its first drawing.
    relayout();
    const Size box = getContentSize();
    const Size t = image_.size();
    // With 100 units to spare, Left starts at 0, Center at 50 and Right at 100.
    const float x = (box.width - t.width) * static_cast<float>(hAlign_) / 2.0f;
    // The y axis points up, so Top needs the largest offset and Bottom none.
    const float y = vAlign_ == TextVAlignment::Top      ? box.height - t.height
                    : vAlign_ == TextVAlignment::Center ? (box.height - t.height) / 2
                                                        : 0.0f;
    const Color3B rgb{textColour_.r, textColour_.g, textColour_.b};
    image_.draw(renderer, toWorld, {x, y},
                withAlpha(multiply(rgb, getDisplayedColor()), alphaOf(*this, alpha) * textColour_.a / 255.0f));
}

// ---- Slider ----------------------------------------------------------------------

bool Slider::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setTouchEnabled(true);
    return true;
}

bool Slider::init(const std::string& bar, const std::string& ball, const std::string& progress) {
    if (!init()) return false;
    loadBarTexture(bar);
    loadBallTexture(ball);
    loadProgressBarTexture(progress);
    return true;
}

bool Slider::load(Picture& picture, const std::string& file) {
    picture.file = file;
    picture.texture = Textures::get().load(file);
    markDirty();
    return picture.texture != nullptr || file.empty();
}

bool Slider::loadBarTexture(const std::string& file) {
    const bool ok = load(bar_, file);
    // The bar alone sets the slider's size, and only until a size is set by hand.
    if (bar_.texture && !sizeSet_) Node::setContentSize(sizeOf(bar_.texture.get()));
    return ok;
}

bool Slider::loadProgressBarTexture(const std::string& file) { return load(progress_, file); }
bool Slider::loadBallTexture(const std::string& file) { return load(ball_, file); }

// Setting the percent from code does not call the handler; that happens only through touches.
void Slider::setPercent(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == percent_) return;
    percent_ = percent;
    markDirty();
}

void Slider::setContentSize(Size size) {
    sizeSet_ = true;
    Node::setContentSize(size);
}

Rect Slider::touchArea() const {
    // The ball may stand out of the bar; a finger on it counts.
    const Size s = getContentSize();
    const Size b = sizeOf(ball_.texture.get());
    const float height = std::max(s.height, b.height);
    // A bar of 200 by 10 with a ball of 30 by 40 gives an area from (-15, -15), 230 wide and 40
    // high: half a ball beyond each end, where its centre can reach.
    return {-b.width / 2, (s.height - height) / 2, s.width + b.width, height};
}

void Slider::follow(Vec2 local) {
    const float width = getContentSize().width;
    // Without a width there is nothing to divide by, and the percent stays.
    if (width <= 0) return;
    // On a bar 200 wide, x = 75 is 37.5 and rounds to 38; a finger past either end holds at 0 or
    // 100.
    setPercent(static_cast<int>(std::lround(std::clamp(local.x / width, 0.0f, 1.0f) * 100.0f)));
}

// A press moves the ball to the finger at once, before Began is fired, so the handler already
// reads the new percent.
void Slider::touchBegan(Vec2 local) { follow(local); }
void Slider::touchMoved(Vec2 local) { follow(local); }

void Slider::draw(Renderer& renderer, const Affine& toWorld, float alpha) {
    const float a = alphaOf(*this, alpha);
    if (a <= 0) return;
    const Color3B tint = getDisplayedColor();
    const Size s = getContentSize();
    Sprite::drawTexture(renderer, bar_.texture.get(), toWorld, {0, 0, s.width, s.height}, tint, a);
    // At 38 percent of a 200 wide bar this is 76: the progress picture ends there, cut at the same
    // share of its own width, and the ball is centred on it.
    const float filled = s.width * static_cast<float>(percent_) / 100.0f;
    if (progress_.texture && percent_ > 0)
        drawPart(renderer, progress_.texture.get(), toWorld, {0, 0, filled, s.height},
                 static_cast<float>(percent_) / 100.0f, withAlpha(tint, a));
    if (ball_.texture) {
        const Size b = sizeOf(ball_.texture.get());
        Sprite::drawTexture(renderer, ball_.texture.get(), toWorld,
                            {filled - b.width / 2, (s.height - b.height) / 2, b.width, b.height}, tint, a);
    }
}

}  // namespace eng
