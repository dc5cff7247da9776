/*
 * Keeps four character numbers in currentFileNames, one per paper, and turns a tap into a brush
 * sweep that may advance one of them. The numbers are static, so they outlast the close-up, while
 * a paper's tag holds the number for the next tap to count from. loadLayer decides whether the
 * brush is wet, and write reads that back from the visible ink. update compares the numbers with
 * the answer and closes the panel once the rope has been cut.
 */
#include "CloseUps/Panels/Shuji.h"

#include "CloseUps/Alcove/Brush.h"
#include "CloseUps/Panels/PanelRules.h"
#include "Common/Common.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "Scenes/GameScene.h"
#include "engine/Action.h"
#include "engine/Widgets.h"

#include <array>

using PM = ProgressManager;
using IM = ItemManager;
namespace Name = ObjectConstants::ObjectName;

namespace {
// The position in this list is the number stored in currentFileNames and in a paper's tag, so the
// order must match CORRECT_FILENAMES: 2, 4, 1, 3 reads okina, usagi, hime, tsuki.
const std::array<std::string, 5> FILES{"shuji_no.png", "shuji_hime.png", "shuji_okina.png", "shuji_tsuki.png",
                                       "shuji_usagi.png"};
constexpr int CHARACTERS = static_cast<int>(FILES.size()) - 1;  // the blank start is not one of them

// The brush lifts off its rest and sweeps the paper: out, held, back.
eng::Action* blink(bool outFirst) {
    return outFirst ? eng::sequence({eng::fadeOut(0.1f), eng::delay(0.3f), eng::fadeIn(0.1f)})
                    : eng::sequence({eng::fadeIn(0.1f), eng::delay(0.3f), eng::fadeOut(0.1f)});
}
}  // namespace

const std::string& Shuji::getFileName(int type) {
    return type >= 0 && type < static_cast<int>(FILES.size()) ? FILES[static_cast<std::size_t>(type)] : FILES[0];
}

void Shuji::forgetEarlyAnswer() { PanelRules::forgetEarlyAnswer(currentFileNames, DEFAULT_FILENAMES, CORRECT_FILENAMES); }

bool Shuji::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    inkImage = part(Name::INK);
    brushImage = part(Name::BRUSH);
    strokeImage = part(Name::ACTION_);
    // The brush and the stroke each fade as one with their wet tips.
    brushImage->setCascadeOpacityEnabled(true);
    strokeImage->setCascadeOpacityEnabled(true);
    // Both positions are taken before any sweep moves the stroke, as write measures from them.
    strokeHome_ = strokeImage->getPosition();
    const bool solved = isComplete(PM::SHUJI_SOLVED);
    for (int k = 1; k <= static_cast<int>(DEFAULT_FILENAMES.size()); ++k) {
        auto* paper = part<eng::ImageView>(std::to_string(k));
        if (k == 1) firstPaper_ = paper->getPosition();
        const auto at = static_cast<std::size_t>(k - 1);
        // A solved panel shows the answer even if currentFileNames is back at its blanks. The tags
        // still follow the entry, which does not matter as write refuses taps by then.
        paper->loadTexture(getFileName(solved ? CORRECT_FILENAMES[at] : currentFileNames[at]));
        setupButton(paper);
    }
    setWidgetEvent(brushImage, [this] { addChild(Brush::create()); });
    scheduleUpdate();
    loadLayer();
    show();
    return true;
}

void Shuji::loadLayer() {
    const bool inked = IM::getInstance()->isUse(IM::INK);
    inkImage->setVisible(inked);
    brushImage->setTouchEnabled(!inked);
    if (eng::Node* tip = brushImage->getChildByName(Name::INK)) tip->setVisible(inked);
    if (eng::Node* tip = strokeImage->getChildByName(Name::INK)) tip->setVisible(inked);
}

void Shuji::setupButton(eng::ImageView* paper) {
    const int index = Velk::Common::stoi(paper->getName()) - 1;
    if (index < 0 || index >= static_cast<int>(currentFileNames.size())) return;
    const auto at = static_cast<std::size_t>(index);
    paper->setTag(currentFileNames[at]);
    setWidgetEvent(paper, [this, paper, at] { write(paper, at); });
}

void Shuji::write(eng::ImageView* paper, std::size_t index) {
    if (isComplete(PM::SHUJI_SOLVED)) return;
    // From the blank start the first character is the princess; after the
    // last the cycle starts over, never back to blank.
    const int next = paper->getTag() >= CHARACTERS ? 1 : paper->getTag() + 1;
    idleTimer = 0;
    // The sweep lasts 0.1 + 0.3 + 0.1 = 0.5 seconds, so it ends within the 0.7 seconds that taps
    // are held off.
    GameManager::getInstance()->beginIgnoringInteractionEvents(STROKE_SECONDS);
    // Measured from home and not from the last sweep, so offsets never add up; for paper 1 the
    // offset is zero.
    strokeImage->setPosition(strokeHome_ + (paper->getPosition() - firstPaper_));
    brushImage->runAction(blink(true));
    strokeImage->runAction(blink(false));
    if (!inkImage->isVisible()) return;  // a dry brush writes nothing
    // The entry changes at once, while the picture and tag follow 0.4 seconds later.
    currentFileNames[index] = next;
    paper->runAction(blink(true));
    // At 0.4 seconds the paper has faded out and is about to fade in, which hides the swap. The
    // tag is renewed before taps return at 0.7, so the next tap counts from the new character.
    runAction(eng::sequence({eng::delay(0.4f), eng::call([paper, next] {
                                 paper->loadTexture(getFileName(next));
                                 paper->setTag(next);
                             })}));
}

void Shuji::update(float dt) {
    settle(dt, PM::SHUJI_SOLVED, PanelRules::opens(currentFileNames, CORRECT_FILENAMES), isComplete(PM::ROPE_CUT),
           [this] { close(); });
}

void Shuji::close() {
    ProgressManager::getInstance()->complateCondition(PM::SHUJI_SOLVED);
    // Touches stay blocked for 1.5 seconds beyond the leave at three seconds.
    GameManager::getInstance()->createTouchBlockLayer(4.5f);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CORRECT, 1.0f, 1.0f);
    runAction(eng::sequence({eng::delay(3), eng::call([this] { leave(); })}));
}
