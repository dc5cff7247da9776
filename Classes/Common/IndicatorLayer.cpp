/*
 * Switches one prepared particle emitter and the layer's own dimming on and off together with the
 * game's input hold. Each startAnimation() begins a hold that stopAnimation() ends, so callers
 * pair the two. The optional image loop runs on another node and follows the shared animating
 * flag.
 */
#include "Common/IndicatorLayer.h"

#include "Manager/GameManager.h"
#include "engine/Action.h"

using namespace eng;

namespace {
constexpr Vec2 SCREEN_CENTRE{320, 568};
// Out of 255, so the screen goes 80% dark.
constexpr std::uint8_t DIMMED = 204;
constexpr float FADE = 0.5f;
constexpr int PARTICLE_Z = 100;
}  // namespace

bool IndicatorLayer::init() {
    if (!BaseLayer::init(Color4B{0, 0, 0, 0})) return false;
    // Touches pass through the layer itself; input is held by the game
    // manager while the indicator runs.
    setSwallowTouches(false);
    particle = ParticleSystem::create(PARTICLE_FILE);
    particle->resetSystem();
    particle->setAutoRemoveOnFinish(true);
    particle->setPosition(SCREEN_CENTRE);
    particle->setScale(0.5f);
    particle->setVisible(false);
    addChild(particle.get(), PARTICLE_Z);
    return true;
}

void IndicatorLayer::startAnimation() {
    if (!particle->getParent()) {
        // It finished and left; it comes back from the beginning.
        addChild(particle.get(), PARTICLE_Z);
        particle->resetSystem();
    }
    particle->setVisible(true);
    runAction(fadeTo(FADE, DIMMED));
    animating = true;
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    runAction(sequence({delay(30), call([] {})}));
}

void IndicatorLayer::stopAnimation() {
    particle->setVisible(false);
    // Must come before the fade-out, which it would otherwise cancel; it also ends a fade-in still
    // under way.
    stopAllActions();
    runAction(fadeOut(FADE));
    animating = false;
    GameManager::getInstance()->endIgnoringInteractionEvents();
}

void IndicatorLayer::animationLoop() {
    if (!imageNode) return;
    imageNode->runAction(sequence({scaleTo(loopDuration, 0), call([this] {
                                       // stopAllActions() on the layer does not reach the image's
                                       // actions, so this flag ends the loop, once the current
                                       // shrink is over.
                                       if (!animating) return;
                                       imageNode->setScale(1);
                                       animationLoop();
                                   })}));
}
