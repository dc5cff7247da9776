/*
 * Runs the shelf's close-up, above all its two sliding panels. A panel's state lives in its tag
 * while the view is open and in a stored mask between visits. Taps move a panel by its own width,
 * while a lock just solved sends both panels to fixed places through openFusuma. Both ways end by
 * storing the mask and setting whether the right lock can be touched, which depends on that mask
 * being 0.
 */
#include "CloseUps/BowlShelf/BowlView.h"

#include "CloseUps/BowlShelf/Bowl.h"
#include "CloseUps/LockedContainer.h"
#include "CloseUps/Panels/LeftDrawerInput.h"
#include "CloseUps/Panels/RightDrawerInput.h"
#include "Common/Constants.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

namespace Name = ObjectConstants::ObjectName;
using PM = ProgressManager;
using IM = ItemManager;

namespace {
// Used both for the moves and for ignoring taps, so input comes back as the panels come to rest.
constexpr float SLIDE_SECONDS = 0.3f;
// A panel slides by hand more softly than it springs open after its lock.
constexpr float BY_HAND_VOLUME = 0.2f;
constexpr float UNLOCKED_VOLUME = 0.5f;
}  // namespace

bool BowlView::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    obj_ = part(Name::OBJ);
    bowl_ = part(Name::BOWL);
    hanko_ = part("1");
    uchiwa_ = part("2");
    leftLock_ = part(Name::INPUT + "1");
    rightLock_ = part(Name::INPUT + "2");

    openOnTap<Bowl>(bowl_);
    // The target is too far to make out with the eye alone; the binoculars
    // stay in the bar.
    setWidgetEvent(obj_, [this] {
        // With any other item selected, or none, the tap does nothing.
        if (IM::getInstance()->getCurrentItemType() == IM::BINOCULARS)
            addChild(createDummyObjectLayer(Constants::Expansions::TARGET));
    });
    openOnTap<LeftDrawerInput>(leftLock_);
    openOnTap<RightDrawerInput>(rightLock_);
    for (int tag : {1, 2}) setupDrawer(taggedPart(tag));
    setItemEvent(IM::HANKO, hanko_);
    setItemEvent(IM::UCHIWA, uchiwa_);
    loadLayer();
    show();
    return true;
}

void BowlView::setupDrawer(eng::Widget* panel) {
    // Kept in a local because the tag is overwritten with OPEN or SHUT further down, while the
    // condition and the mask's bit still need the original 1 or 2.
    const int tag = panel->getTag();
    const bool slidesRight = panel->getAnchorPoint().x == 1;
    const float width = panel->getContentSize().width;
    const Drawer drawer{panel, static_cast<PM::ConditionType>(PM::RIGHT_DRAWER_OPENED + tag), slidesRight,
                        slidesRight ? width : -width};
    drawers_.push_back(drawer);
    reachRightLock();
    const bool open = PM::getInstance()->getFusumaFlg(PM::BOWL_VIEW, tag - 1);
    // The place given by the layout counts as shut. An open panel 200 wide starts 200 to the right
    // of it if anchored on its right edge, otherwise 200 to the left.
    if (open) panel->setPositionX(panel->getPositionX() + drawer.slide);
    panel->setTag(open ? OPEN : SHUT);
    // The handler keeps its own copy of the drawer. A reference into the list could be left
    // dangling when adding the next panel makes the vector grow.
    panel->setTouchHandler([this, drawer](eng::Widget*, eng::TouchEvent event) { touchDrawer(drawer, event); });
}

// Asked again at each touch, so a panel answers to its lock's new state without being set up
// again.
bool BowlView::unlocked(const Drawer& drawer) const { return PM::getInstance()->isComplete(drawer.unlockedBy); }

// A locked panel follows the finger's press and release, from 320 to 330 or 310 and back; an
// unlocked one waits for the release and then slides.
void BowlView::touchDrawer(const Drawer& drawer, eng::TouchEvent event) {
    eng::Widget* panel = drawer.panel;
    const bool lifted = event == eng::TouchEvent::Ended || event == eng::TouchEvent::Canceled;
    if (!unlocked(drawer)) {
        // Held by its lock, it gives a little towards where it would open.
        if (event == eng::TouchEvent::Began) panel->setPositionX(SHUT_X + (drawer.slidesRight ? RATTLE : -RATTLE));
        // A canceled touch counts as a release too, or the panel would stay pushed aside.
        if (lifted) panel->setPositionX(SHUT_X);
        return;
    }
    if (!lifted) return;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, BY_HAND_VOLUME);
    GameManager::getInstance()->beginIgnoringInteractionEvents(SLIDE_SECONDS);
    const bool wasOpen = panel->getTag() == OPEN;
    panel->runAction(eng::moveBy(SLIDE_SECONDS, {wasOpen ? -drawer.slide : drawer.slide, 0}));
    panel->setTag(-panel->getTag());
    setFlgs();
    // Has to follow setFlgs, since it reads the stored mask and not the tags.
    reachRightLock();
}

void BowlView::setFlgs() {
    // Bit i belongs to place i in the list: the first panel alone gives 1, the second alone 2,
    // both together 3.
    int mask = 0;
    for (std::size_t i = 0; i < drawers_.size(); ++i)
        if (drawers_[i].panel->getTag() == OPEN) mask |= 1 << i;
    PM::getInstance()->setFusumaValue(PM::BOWL_VIEW, mask);
}

void BowlView::reachRightLock() { rightLock_->setTouchEnabled(PM::getInstance()->getFusumaVlaue(PM::BOWL_VIEW) == 0); }

void BowlView::openFusuma(eng::Widget* panel) {
    if (drawers_.size() < 2) return;
    eng::Widget* first = drawers_[0].panel;
    eng::Widget* second = drawers_[1].panel;
    const bool firstOpens = first == panel;
    // Whatever the panels showed, the lock just solved leaves its own open.
    first->setTag(firstOpens ? OPEN : SHUT);
    second->setTag(firstOpens ? SHUT : OPEN);
    // Fixed targets rather than relative moves, so the result is the same from any earlier mix: 43
    // and 320 when the first panel opens, 320 and 597 when the second does.
    first->runAction(eng::moveTo(SLIDE_SECONDS, {firstOpens ? FIRST_OPEN_X : SHUT_X, 0}));
    second->runAction(eng::moveTo(SLIDE_SECONDS, {firstOpens ? SHUT_X : SECOND_OPEN_X, 0}));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, UNLOCKED_VOLUME);
    GameManager::getInstance()->beginIgnoringInteractionEvents(SLIDE_SECONDS);
    // One panel is now open, so the rule of reachRightLock is applied directly.
    rightLock_->setTouchEnabled(false);
    // The same value setFlgs would work out from the tags just set: bit 0 for the first panel, bit
    // 1 for the second.
    PM::getInstance()->setFusumaValue(PM::BOWL_VIEW, firstOpens ? 1 : 2);
}

void BowlView::loadLayer() {
    // Back from a lock just solved, its panel opens by itself.
    if (drawers_.size() == 2) {
        // The callbacks index both panels, hence the check on the list's size, and init sets the
        // panels up before it calls loadLayer.
        LockedContainer::openAfterLock(this, PM::RIGHT_DRAWER_INPUT_SOLVED, PM::RIGHT_DRAWER_OPENED,
                                       [this] { openFusuma(drawers_[0].panel); });
        LockedContainer::openAfterLock(this, PM::LEFT_DRAWER_INPUT_SOLVED, PM::LEFT_DRAWER_OPENED,
                                       [this] { openFusuma(drawers_[1].panel); });
    }
    // A plaque goes when its drawer is recorded as opened; a solved lock alone does not hide it.
    leftLock_->setVisible(!PM::getInstance()->isComplete(PM::LEFT_DRAWER_OPENED));
    rightLock_->setVisible(!PM::getInstance()->isComplete(PM::RIGHT_DRAWER_OPENED));
}
