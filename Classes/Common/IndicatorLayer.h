// A busy indicator: while something is pending it dims the screen, shows a
// particle swirl in the middle and holds all input; stopping it lifts both.
// A screen adds it once and reuses it.
#pragma once

#include "Common/BaseLayer.h"
#include "engine/Particles.h"

#include <string>

class IndicatorLayer : public BaseLayer {
public:
    static inline const std::string indicatorFileName = "indicator.png";
    static inline const std::string PARTICLE_FILE = "indicator.plist";

    static IndicatorLayer* create() { return eng::create<IndicatorLayer>(); }
    using BaseLayer::init;
    bool init() override;

    void startAnimation();
    void stopAnimation();
    // While animating, shrinks the image node from full size to nothing over
    // the loop duration, again and again. Both come from the screen.
    void animationLoop();
    void setLoopImage(eng::Node* image, float seconds) {
        imageNode = image;
        loopDuration = seconds;
    }

    bool isAnimating() const { return animating; }
    eng::ParticleSystem* getParticle() const { return particle.get(); }

private:
    float loopDuration = 0;
    bool animating = false;
    eng::Node* imageNode = nullptr;  // the screen's; not owned
    // Held counted: the emitter removes itself from the layer when its file
    // ends its emission, and must still be there to start again.
    eng::Counted<eng::ParticleSystem> particle;
};
