/*
 * Reads an emitter's settings from a property list once, then turns them into moving quads frame
 * by frame. Loading fills settings_ and the texture, and after that emit only reads them. Each
 * update first adds the particles that have come due, then ages and moves the live ones; draw
 * turns whatever is left into one batch of triangles. The active_ flag gates emission alone, so
 * particles already alive go on moving after it falls. Updates arrive only once the node has
 * entered a scene and scheduled itself.
 */
#include "engine/Particles.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/Random.h"
#include "engine/Textures.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

namespace eng {
namespace {

// More than any effect needs; a broken file asking for millions would
// otherwise stall the frame.
constexpr int kMostParticles = 10000;
constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

// value ± variance, drawing no chance when there is nothing to spread, so
// that a plain emitter leaves the game's random sequence alone.
float spread(float value, float variance) {
    if (variance == 0) return value;
    return value + variance * Random::get().uniformReal(-1.0f, 1.0f);
}

// A value that is NaN or infinite gives the fallback too, so it can't spread through the particle
// arithmetic.
float readNumber(const PlistValue& plist, const char* key, float fallback = 0) {
    const double n = plist[key].number(fallback);
    return std::isfinite(n) ? static_cast<float>(n) : fallback;
}

}  // namespace

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::init() { return Node::init(); }

bool ParticleSystem::init(const std::string& plistFile) {
    if (!init()) return false;
    // Set before read(), which needs the name to find the picture beside the file and to word its
    // log lines.
    file_ = plistFile;
    const PlistValue plist = readPlist(plistFile);
    if (plist.type() != PlistValue::Type::Dict) {
        // Missing and malformed files were reported by the reader.
        if (!plist.isNone()) log("particle file %s holds no dictionary", plistFile.c_str());
        // Still a success, so the caller gets a node; loaded_ and active_ stay false and nothing
        // is emitted.
        return true;
    }
    read(plist);
    loaded_ = true;
    active_ = true;
    return true;
}

void ParticleSystem::read(const PlistValue& plist) {
    Settings& s = settings_;
    // Clamped while still a float, so the conversion to int is in range and update can cast the
    // limit to an unsigned size.
    s.maxParticles = static_cast<int>(std::clamp(readNumber(plist, "maxParticles"), 0.0f, float(kMostParticles)));
    s.duration = readNumber(plist, "duration", -1);
    s.life = std::max(0.0f, readNumber(plist, "particleLifespan"));
    s.lifeVar = readNumber(plist, "particleLifespanVariance");
    // Without a rate of its own, the emitter gets the one that keeps it about full: 100 particles
    // living 2 seconds give 50 a second. A lifespan of 0 gives rate 0, which avoids the division
    // and emits nothing.
    s.emissionRate = plist.contains("emissionRate") ? readNumber(plist, "emissionRate")
                     : s.life > 0                   ? s.maxParticles / s.life
                                                    : 0;
    s.angle = readNumber(plist, "angle");
    s.angleVar = readNumber(plist, "angleVariance");
    s.speed = readNumber(plist, "speed");
    s.speedVar = readNumber(plist, "speedVariance");
    s.gravity = {readNumber(plist, "gravityx"), readNumber(plist, "gravityy")};
    s.radialAccel = readNumber(plist, "radialAcceleration");
    s.radialAccelVar = readNumber(plist, "radialAccelVariance");
    s.tangentialAccel = readNumber(plist, "tangentialAcceleration");
    s.tangentialAccelVar = readNumber(plist, "tangentialAccelVariance");
    s.startSize = readNumber(plist, "startParticleSize");
    s.startSizeVar = readNumber(plist, "startParticleSizeVariance");
    s.endSize = readNumber(plist, "finishParticleSize");
    s.endSizeVar = readNumber(plist, "finishParticleSizeVariance");
    // This order fixes the meaning of the colour indices: draw takes 0 to 2 as red, green and
    // blue, and 3 as alpha.
    static const char* const channels[4] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i) {
        const std::string c = channels[i];
        s.startColour[i] = readNumber(plist, ("startColor" + c).c_str());
        s.startColourVar[i] = readNumber(plist, ("startColorVariance" + c).c_str());
        s.endColour[i] = readNumber(plist, ("finishColor" + c).c_str());
        s.endColourVar[i] = readNumber(plist, ("finishColorVariance" + c).c_str());
    }
    s.startSpin = readNumber(plist, "rotationStart");
    s.startSpinVar = readNumber(plist, "rotationStartVariance");
    s.endSpin = readNumber(plist, "rotationEnd");
    s.endSpinVar = readNumber(plist, "rotationEndVariance");
    s.positionVar = {readNumber(plist, "sourcePositionVariancex"), readNumber(plist, "sourcePositionVariancey")};
    additive_ = plist["blendAdditive"].boolean(false);

    const std::string& picture = plist["textureFileName"].string();
    // Without a texture the emitter still runs and counts its particles, but draw shows nothing.
    if (picture.empty()) {
        log("particle file %s names no texture", file_.c_str());
        return;
    }
    // A picture beside the file wins, so that effects in different folders
    // may each have their own "star.png".
    namespace fs = std::filesystem;
    const std::string path = Files::get().fullPath(file_);
    std::error_code ec;
    const fs::path beside = fs::path(path).parent_path() / picture;
    // A name containing ".." skips the folder of the file and is only tried as it stands, below.
    if (picture.find("..") == std::string::npos && Files::exists(beside.string()))
        texture_ = Textures::get().load(fs::absolute(beside, ec).string());
    if (!texture_) texture_ = Textures::get().load(picture);
    if (!texture_) log("particle picture %s (for %s) could not be loaded", picture.c_str(), file_.c_str());
}

void ParticleSystem::resetSystem() {
    // An emitter whose file did not load stays inactive even after a reset.
    active_ = loaded_;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
    markDirty();
}

// The elapsed time is kept, and only a reset sets active_ again.
void ParticleSystem::stopSystem() { active_ = false; }

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Leaving the tree cancels every step of a node, so each entry asks again.
    scheduleUpdate();
}

// Adds one particle without checking the limit, which is update's task. The order of the spread
// calls matters: each one with a variance takes a number from the shared random sequence, so
// reordering them changes what a seeded play shows.
void ParticleSystem::emit() {
    const Settings& s = settings_;
    Particle p{};
    p.life = std::max(0.0f, spread(s.life, s.lifeVar));
    p.position = {spread(0, s.positionVar.x), spread(0, s.positionVar.y)};
    const float angle = spread(s.angle, s.angleVar) * kRadians;
    const float speed = spread(s.speed, s.speedVar);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.radialAccel = spread(s.radialAccel, s.radialAccelVar);
    p.tangentialAccel = spread(s.tangentialAccel, s.tangentialAccelVar);
    // Changes are spread over the particle's life; one that lives no time
    // has none.
    const float perSecond = p.life > 0 ? 1.0f / p.life : 0.0f;
    p.size = std::max(0.0f, spread(s.startSize, s.startSizeVar));
    // Exactly -1 is the marker for "keep the start size", and then the finish variance is neither
    // used nor drawn. Other negative results become 0.
    const float endSize = s.endSize == -1 ? p.size : std::max(0.0f, spread(s.endSize, s.endSizeVar));
    // From 10 to 30 points over a life of 2 seconds, perSecond is 0.5 and the size grows by 10 a
    // second.
    p.sizeDelta = (endSize - p.size) * perSecond;
    for (int i = 0; i < 4; ++i) {
        p.colour[i] = std::clamp(spread(s.startColour[i], s.startColourVar[i]), 0.0f, 1.0f);
        const float end = std::clamp(spread(s.endColour[i], s.endColourVar[i]), 0.0f, 1.0f);
        p.colourDelta[i] = (end - p.colour[i]) * perSecond;
    }
    p.rotation = spread(s.startSpin, s.startSpinVar);
    p.rotationDelta = (spread(s.endSpin, s.endSpinVar) - p.rotation) * perSecond;
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    // Noted before anything dies, so that the frame in which the last particle goes is still
    // redrawn and wipes it off the picture.
    const bool hadParticles = !particles_.empty();
    const auto most = static_cast<std::size_t>(settings_.maxParticles);
    if (active_) {
        if (settings_.emissionRate > 0) {
            const float interval = 1.0f / settings_.emissionRate;
            emitCounter_ += dt;
            // Time left over is carried to the next frame: at 100 a second, a step of 0.035 emits
            // three and keeps about 0.005.
            while (particles_.size() < most && emitCounter_ >= interval) {
                emit();
                emitCounter_ -= interval;
            }
            // A full emitter saves nothing up for later.
            if (particles_.size() >= most) emitCounter_ = std::min(emitCounter_, interval);
        }
        elapsed_ += dt;
        // Checked after emitting, so a duration of 0 still gets one update's worth of particles. A
        // negative duration never ends.
        if (settings_.duration >= 0 && elapsed_ >= settings_.duration) active_ = false;
    }

    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.life -= dt;
        if (p.life <= 0) {
            // The last particle fills the gap, which is cheap but doesn't keep the order. The
            // index stays put, because the one moved in has not been stepped yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Radial and tangential pulls are about the emitter's origin.
        Vec2 radial;
        // At the origin itself there is no direction: radial stays zero, and so does the
        // tangential pull derived from it.
        if (const float length = p.position.length(); length > 0) radial = p.position * (1.0f / length);
        // A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
        const Vec2 tangential{-radial.y, radial.x};
        const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + settings_.gravity;
        p.velocity += accel * dt;
        p.position += p.velocity * dt;
        for (int c = 0; c < 4; ++c) p.colour[c] = std::clamp(p.colour[c] + p.colourDelta[c] * dt, 0.0f, 1.0f);
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        p.rotation += p.rotationDelta * dt;
        ++i;
    }

    // Live particles change the picture every frame; a finished emitter
    // lets the loop sleep.
    if ((hadParticles || !particles_.empty()) && isShown()) markDirty();
    // Left to the end, after all work on the particles. An emitter that never loaded is inactive
    // and empty, so with this option it goes at its first update.
    if (autoRemove_ && !active_ && particles_.empty() && getParent()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld, float alpha) {
    const float fade = alpha * getOpacity() / 255.0f;
    if (!texture_ || particles_.empty() || fade <= 0) return;
    const Color3B tint = getColor();
    // Adding 0.5 rounds to the nearest: 0.5 of 255 is 127.5 and gives 128. The sum stays below 256
    // because update and emit keep the colours within 0 to 1.
    auto channel = [](float v, std::uint8_t t) { return static_cast<std::uint8_t>(v * t + 0.5f); };
    // The buffer is a member so that its storage is reused from frame to frame.
    vertices_.clear();
    vertices_.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        const float half = p.size / 2;
        // Clockwise degrees, as for nodes.
        const float turn = -p.rotation * kRadians;
        const float cs = std::cos(turn), sn = std::sin(turn);
        // Turns the offset about the particle's centre, adds the particle's place in the emitter's
        // space, and only then applies the emitter's own transform.
        auto corner = [&](float dx, float dy) {
            return toWorld.apply({p.position.x + dx * cs - dy * sn, p.position.y + dx * sn + dy * cs});
        };
        const Color4B c{channel(p.colour[0], tint.r), channel(p.colour[1], tint.g), channel(p.colour[2], tint.b),
                        static_cast<std::uint8_t>(p.colour[3] * fade * 255.0f + 0.5f)};
        // Texture rows run from the top, scene y from the bottom.
        const Vertex quad[4] = {{corner(-half, -half), c, 0, 1},
                                {corner(half, -half), c, 1, 1},
                                {corner(half, half), c, 1, 0},
                                {corner(-half, half), c, 0, 0}};
        // Two triangles sharing the diagonal from lower left to upper right, hence the six
        // vertices reserved for each particle.
        for (const int k : {0, 1, 2, 0, 2, 3}) vertices_.push_back(quad[k]);
    }
    // One call for the whole emitter.
    renderer.drawTriangles(texture_.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                           additive_ ? Renderer::Blend::Additive : Renderer::Blend::Alpha);
}

}  // namespace eng
