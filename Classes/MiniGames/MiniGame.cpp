/*
 * Carries the steps that both games go through around their own play. A game calls initWithScene()
 * first, since part() reads from the scene it loads, then takeTutorialPages(), without which
 * tutorial() has no pages to turn. tutorialPage is the shared position, and finishTutorial() is
 * the way back into the game.
 */
#include "MiniGames/MiniGame.h"

#include "Common/Common.h"
#include "Common/Constants.h"
#include "Common/ObjectConstants.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Scenes/GameScene.h"
#include "engine/Action.h"
#include "engine/Particles.h"

using namespace eng;
namespace Name = ObjectConstants::ObjectName;

bool MiniGame::initWithScene(const std::string& file) {
    if (!BaseLayer::init(Color4B{255, 255, 255, 255})) return false;
    parts_ = std::make_unique<SceneParts>(file);
    Node* root = parts_->root();
    addChild(root);
    // Starts invisible, so the white layer shows first.
    root->setOpacity(0);
    root->runAction(fadeIn(0.2f));
    return true;
}

void MiniGame::takeTutorialPages() {
    black = part(Name::BLACK);
    for (int i = 1; i <= TUTORIAL_PAGE_COUNT; ++i) tutorialPages.push_back(part(Name::TUTORIAL_ + Velk::Common::to_string(i)));
}

void MiniGame::tutorial() {
    black->setTouchEnabled(true);
    if (tutorialPage >= TUTORIAL_PAGE_COUNT) return;
    Widget* page = tutorialPages[static_cast<std::size_t>(tutorialPage)];
    // A page still coming in is read to the end before it turns.
    if (page->getOpacity() != 255) return;
    // The count moves on when the fade ends, so taps on a half-faded page change nothing. After
    // the third page it goes from 2 to 3, and the game takes over.
    page->runAction(sequence({fadeOut(1), call([this] {
                                  ++tutorialPage;
                                  if (tutorialPage >= TUTORIAL_PAGE_COUNT) {
                                      finishTutorial();
                                      return;
                                  }
                                  tutorialPages[static_cast<std::size_t>(tutorialPage)]->runAction(
                                      sequence({delay(0.5f), fadeIn(1)}));
                              })}));
}

void MiniGame::showParticle(Vec2 point) {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::COLLISION, 0.7f);
    runAction(sequence({delay(0.1f), call([this, point] {
                            ParticleSystem* star = ParticleSystem::create(Constants::Particle::STAR);
                            // Without the effect the hit still has its sound.
                            if (!star) return;
                            star->setPosition(point);
                            star->setScale(0.5f);
                            addChild(star, 100);
                            star->runAction(sequence({delay(2), removeSelf()}));
                        })}));
}

void MiniGame::leaveMachine() {
    // Does nothing unless the game screen is the current layer.
    if (auto* screen = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentLayer)) screen->removeObjectLayer();
}
