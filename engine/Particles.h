// A particle emitter: a node that sprays short-lived textured quads, as a
// property list file describes them. Particles live in the emitter's own
// space, so moving, scaling or fading the emitter carries every live one
// along. Chance comes from eng::Random, so a seeded play repeats exactly.
//
// Keys read from the file's top dictionary (numbers as <real> or <integer>;
// a missing key reads as 0 unless said otherwise). A variance v spreads a
// value evenly over [value - v, value + v].
//   maxParticles                      how many may be alive at once
//   duration                          seconds of emission; -1: for ever
//   emissionRate                      particles per second; when absent,
//                                     maxParticles / particleLifespan
//   particleLifespan, particleLifespanVariance          seconds
//   angle, angleVariance              degrees, counter-clockwise from +x (90: up)
//   speed, speedVariance              points per second
//   gravityx, gravityy                points per second squared, y up
//   radialAcceleration, radialAccelVariance             away from the
//                                     emitter (negative: towards it)
//   tangentialAcceleration, tangentialAccelVariance     counter-clockwise
//                                     around the emitter
//   startParticleSize, startParticleSizeVariance,
//   finishParticleSize, finishParticleSizeVariance      points across;
//                                     a finish size of -1 keeps the start size
//   startColorRed, ...Green, ...Blue, ...Alpha, and startColorVarianceRed ...,
//   finishColorRed ..., finishColorVarianceRed ...      0 to 1
//   rotationStart, rotationStartVariance,
//   rotationEnd, rotationEndVariance  degrees, clockwise, of each quad
//   sourcePositionVariancex, sourcePositionVariancey    half the width and
//                                     height of the area particles start in
//   textureFileName                   the picture: beside the file first,
//                                     then by bare name through the search paths
//   blendAdditive                     true: particles add light
#pragma once

#include "engine/Node.h"
#include "engine/Renderer.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class PlistValue;

class ParticleSystem : public Node {
public:
    // By bare name through the search paths. A file that is missing or
    // broken is logged by name and gives an emitter that never emits, so
    // that the caller has a node to place and remove like any other.
    static ParticleSystem* create(const std::string& plistFile) { return eng::create<ParticleSystem>(plistFile); }
    bool init() override;
    virtual bool init(const std::string& plistFile);

    // Starts again from the beginning: live particles go, emission restarts.
    void resetSystem();
    // Ends emission; the live particles run out their lives.
    void stopSystem();
    // Still emitting.
    bool isActive() const { return active_; }
    std::size_t getParticleCount() const { return particles_.size(); }
    // Once emission has ended and the last particle is gone, the emitter
    // removes itself from its parent. Whoever keeps a counted pointer to it
    // may add it again later and reset it.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    const std::string& getFile() const { return file_; }
    bool isLoaded() const { return loaded_; }
    const std::shared_ptr<Texture>& getTexture() const { return texture_; }
    // Whether the file asks for additive blending. The renderer draws every
    // texture with alpha blending for now, so this is only reported.
    bool isBlendAdditive() const { return additive_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld, float alpha) override;

    ParticleSystem();
    ~ParticleSystem() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float radialAccel, tangentialAccel;
        float colour[4], colourDelta[4];
        float size, sizeDelta;
        float rotation, rotationDelta;
        float life;
    };
    struct Settings {
        int maxParticles = 0;
        float duration = -1;
        float emissionRate = 0;
        float life = 0, lifeVar = 0;
        float angle = 0, angleVar = 0;
        float speed = 0, speedVar = 0;
        Vec2 gravity;
        float radialAccel = 0, radialAccelVar = 0;
        float tangentialAccel = 0, tangentialAccelVar = 0;
        float startSize = 0, startSizeVar = 0, endSize = 0, endSizeVar = 0;
        float startColour[4] = {}, startColourVar[4] = {}, endColour[4] = {}, endColourVar[4] = {};
        float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
        Vec2 positionVar;
    };

    void read(const PlistValue& plist);
    void emit();

    Settings settings_;
    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    std::shared_ptr<Texture> texture_;
    std::string file_;
    bool loaded_ = false;
    bool active_ = false;
    bool autoRemove_ = false;
    bool additive_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
};

}  // namespace eng
