/*
 * Shows the tutorial pages in turn and removes itself after the last. A tap on the touch area
 * calls turnPage(), which fades the current page out; the end of that fade calls pageGone(), which
 * moves the index on and fades the next page in or closes the layer. The flag in GameManager and
 * the memo switch are shared with the rest of the game, and the destructor puts both back.
 */
#include "Scenes/TutorialLayer.h"

#include "Common/Constants.h"
#include "Common/FrameLayer.h"
#include "Common/MessageConstants.h"
#include "Common/SceneParts.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Platform/AdManager.h"
#include "engine/Action.h"

namespace C = Constants::TutorialLayer;
using namespace eng;

namespace {
constexpr float FADE = 1;
constexpr float NEXT_PAGE_DELAY = 0.5f;
constexpr float CLOSE_FADE = 0.5f;
constexpr float EASE = 2;
// 204 of 255, so the dimming stops at 80 percent.
constexpr std::uint8_t DIMMED = 204;
const std::string TOUCH_AREA = "touch";
}  // namespace

TutorialLayer::TutorialLayer() : currentPage(0) { GameManager::getInstance()->setTutorialFlg(true); }

// However the tutorial goes, the memo swipe works again after it.
TutorialLayer::~TutorialLayer() {
    GameManager::getInstance()->setTutorialFlg(false);
    MemoManager::getInstance()->enabled = true;
}

bool TutorialLayer::init() {
    if (!BaseLayer::init(Color4B{0, 0, 0, 0})) return false;
    // The memo would open over the pages.
    MemoManager::getInstance()->enabled = false;
    SceneParts parts(C::NAME);
    // init() still succeeds here. The layer has no parent yet, so its removal is left to an
    // action, which runs once the layer is on a running screen.
    if (!parts.loaded()) {
        // Without its pages the tutorial would only hold the screen.
        runAction(call([this] { removeFromParent(); }));
        return true;
    }
    addChild(parts.root());
    setContentSize(parts.root()->getContentSize());
    // Seen from the moment it opens, and saved at once.
    ProgressManager::getInstance()->complateCondition(ProgressManager::TUTORIAL_SHOWN);

    // This order is the page order, and localize() matches its pictures to it by index.
    for (const std::string& name : {C::TAP, C::PRESS_HOLD, C::SWIPE, C::MUSIC, C::MEMO, C::HINT})
        pages.emplace_back(parts.get<ImageView>(name));
    pages.front()->runAction(sequence({delay(1), fadeIn(FADE)}));
    touchArea = parts.get(TOUCH_AREA);

    runAction(fadeTo(FADE, DIMMED));
    // Comes as the dimming, also one second long, is complete.
    runAction(sequence({delay(1), call([] { AdManager::getInstance()->hideAllPanelView(); })}));
    setWidgetEvent(touchArea, [this] { turnPage(); });
    return true;
}

void TutorialLayer::turnPage() {
    // One turn per page, and only once it is fully shown.
    if (currentPage == pages.size() || pages[currentPage]->getOpacity() != 255) return;
    // The fade's first step leaves the opacity at 255, so the test above would let a quick second
    // tap through.
    touchArea->setTouchEnabled(false);
    // The callback has no length of its own, so the easing spans just the one-second fade and
    // pageGone() comes at its end.
    pages[currentPage]->runAction(easeInOut(sequence({fadeOut(FADE), call([this] { pageGone(); })}), EASE));
}

void TutorialLayer::pageGone() {
    // Also done after the last page: during the closing fade turnPage() sees the index at the end
    // and ignores taps.
    touchArea->setTouchEnabled(true);
    ++currentPage;
    if (currentPage == pages.size()) {
        runAction(sequence({fadeOut(CLOSE_FADE), call([this] {
                                removeFromParent();
                                // From now on the swipe from the right edge opens the memo.
                                MemoManager::getInstance()->enabled = true;
                            })}));
        return;
    }
    // From tap to next tap takes 2.5 seconds: 1 to fade out, 0.5 of pause, 1 to fade in.
    pages[currentPage]->runAction(sequence({delay(NEXT_PAGE_DELAY), fadeIn(FADE)}));
}

void TutorialLayer::localize() {
    const std::string pictures[PAGE_COUNT] = {EN_SINGLE_TOUCH_ICON, EN_DOUBLE_TOUCH_ICON, EN_LONG_TOUCH_ICON,
                                              EN_MUSIC_ICON,        EN_MEMO_ICON,         EN_HINT_ICON};
    // Without loaded pages the loop does nothing. The pages must not outnumber PAGE_COUNT, the
    // length of the picture list.
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->loadTexture(pictures[i]);
}

void TutorialLayer::showFrameLayer() {
    FrameLayer* frame =
        FrameLayer::createWithText(FrameLayer::OK, MessageConstants::FrameLayer::HINT_MENU, FrameLayer::fileName::HINT);
    frame->setTouchEvent([this] {
        // Keeps the layer alive until the delayed removal has run.
        Counted<TutorialLayer> self(this);
        runAction(sequence({delay(1.1f), call([self] { self->removeFromParent(); })}));
    });
}
