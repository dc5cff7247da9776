// The first run's introduction: six pages, shown one after another over
// the dimmed play screen, each turned by a tap once it is fully shown.
// It is marked as seen the moment it opens, so it shows once even if the
// player leaves halfway. When the last page goes, the memo swipe works.
#pragma once

#include "Common/BaseLayer.h"
#include "engine/Widgets.h"

#include <string>
#include <vector>

class TutorialLayer : public BaseLayer {
public:
    static inline const std::string EN_SINGLE_TOUCH_ICON = "tutorial_1-1.png";
    static inline const std::string EN_DOUBLE_TOUCH_ICON = "tutorial_3-1.png";
    static inline const std::string EN_LONG_TOUCH_ICON = "tutorial_2-1.png";
    static inline const std::string EN_HINT_ICON = "tutorial_4-1.png";
    static inline const std::string EN_MUSIC_ICON = "tutorial_5-1.png";
    static inline const std::string EN_MEMO_ICON = "tutorial_6-1.png";
    static constexpr std::size_t PAGE_COUNT = 6;

    static TutorialLayer* create() { return eng::create<TutorialLayer>(); }
    TutorialLayer();
    ~TutorialLayer() override;
    using BaseLayer::init;
    bool init() override;

    // Loads the single-language page pictures into the pages.
    void localize();
    // A notice with one OK button; OK takes the tutorial away.
    void showFrameLayer();

    std::size_t getCurrentPage() const { return currentPage; }
    eng::ImageView* getPage(std::size_t index) const { return pages[index]; }
    eng::Widget* getTouchArea() const { return touchArea; }

protected:
    // Every touch on the screen is the tutorial's while it is there.
    bool onTouchBegan(eng::Touch&) override { return true; }

private:
    void turnPage();
    void pageGone();

    std::vector<eng::Counted<eng::ImageView>> pages;
    std::size_t currentPage;
    eng::Widget* touchArea = nullptr;
};
