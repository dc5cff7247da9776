#include "engine/Director.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Node.h"
#include "engine/Physics.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

#include <algorithm>
#include <limits>

namespace eng {
namespace {
bool dirty = true;

struct DrawItem {
    Node* node;
    Affine world;
    float alpha;
    float globalZ;
};

// Walks the tree in drawing order: local z, then arrival; a node's global z
// is its own when set, else its parent's. Hidden subtrees are walked only
// when asked for (touch listeners of hidden layers are still asked).
void collect(Node* node, const Affine& parentWorld, float parentAlpha, float parentZ, bool includeHidden,
             std::vector<DrawItem>& out) {
    if (!includeHidden && !node->isVisible()) return;
    const Affine world = parentWorld * node->nodeToParent();
    const float z = node->getGlobalZOrder() != 0 ? node->getGlobalZOrder() : parentZ;
    // A node's own opacity always shapes its own drawing; it shapes its
    // children's only where it cascades.
    const float childAlpha = node->cascadedAlpha(parentAlpha);
    const auto& children = node->getChildren();
    if (children.empty()) {
        out.push_back({node, world, parentAlpha, z});
        return;
    }
    // Children below local z 0 are drawn behind their parent.
    bool selfDrawn = false;
    for (Node* child : node->sortedChildren()) {
        if (!selfDrawn && child->getLocalZOrder() >= 0) {
            out.push_back({node, world, parentAlpha, z});
            selfDrawn = true;
        }
        collect(child, world, childAlpha, z, includeHidden, out);
    }
    if (!selfDrawn) out.push_back({node, world, parentAlpha, z});
}

std::vector<DrawItem> ordered(Node* root, bool includeHidden) {
    std::vector<DrawItem> items;
    items.reserve(256);
    collect(root, Affine{}, 1.0f, 0.0f, includeHidden, items);
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return a.globalZ < b.globalZ; });
    return items;
}
}  // namespace

Director& Director::get() {
    // The managers are made first so that they outlive the director: a scene
    // still running at exit tears down through them.
    ActionManager::get();
    Scheduler::get();
    TouchDispatcher::get();
    ReleasePool::size();
    static Director director;
    return director;
}

void Director::markDirty() { dirty = true; }

bool Director::needsDraw() const { return dirty; }

std::vector<Node*> Director::drawingOrder(Node* root) {
    std::vector<Node*> nodes;
    if (!root) return nodes;
    for (const DrawItem& item : ordered(root, true)) nodes.push_back(item.node);
    return nodes;
}

void Director::runWithScene(Scene* scene) {
    if (running_) {
        replaceScene(scene);
        return;
    }
    running_ = scene;
    if (scene) scene->setRunningRecursive(true);
    markDirty();
}

void Director::replaceScene(Scene* scene) {
    if (incoming_) finishTransition();
    TouchDispatcher::get().cancelAll();
    Counted<Scene> old = running_;
    running_ = scene;
    if (old) old->setRunningRecursive(false);
    if (scene && !scene->isRunning()) scene->setRunningRecursive(true);
    retire(old);
    markDirty();
}

void Director::replaceSceneWithFade(Scene* scene, float seconds, Color3B colour) {
    if (!scene) return;
    if (!running_ || seconds <= 0) {
        replaceScene(scene);
        return;
    }
    if (incoming_) finishTransition();
    TouchDispatcher::get().cancelAll();
    incoming_ = scene;
    fadeDuration_ = seconds;
    fadeElapsed_ = 0;
    fadeColour_ = colour;
    // The new scene's actions start at once.
    scene->setRunningRecursive(true);
    markDirty();
}

void Director::finishTransition() {
    Counted<Scene> old = running_;
    running_ = incoming_;
    incoming_.reset();
    if (old) old->setRunningRecursive(false);
    retire(old);
    markDirty();
}

void Director::retire(Scene* old) {
    // Scene changes are called from the old scene's own callbacks; like a
    // removed node, the old scene lives on until the frame ends.
    if (old && old != running_.get()) {
        old->retain();
        old->autorelease();
    }
}

void Director::queueTouch(TouchPhase phase, int finger, Vec2 location) { touches_.push_back({phase, finger, location}); }

void Director::runOnEngineThread(std::function<void()> work) {
    std::lock_guard lock(workMutex_);
    work_.push_back(std::move(work));
    if (wake_) wake_();
}

void Director::setWakeUp(std::function<void()> wake) {
    std::lock_guard lock(workMutex_);
    wake_ = std::move(wake);
}

void Director::stepFrame() {
    // Work from other threads runs even in the background, so that a host's
    // answer is never lost.
    inFrame_ = true;
    std::deque<std::function<void()>> work;
    {
        std::lock_guard lock(workMutex_);
        work.swap(work_);
    }
    for (auto& w : work) w();

    if (!animating_) {
        touches_.clear();
        runFrameEnd();
        ReleasePool::drain();
        return;
    }
    ++frames_;

    std::vector<QueuedTouch> touches;
    touches.swap(touches_);
    auto& dispatcher = TouchDispatcher::get();
    for (const QueuedTouch& t : touches) {
        switch (t.phase) {
            case TouchPhase::Began: dispatcher.began(t.finger, t.location); break;
            case TouchPhase::Moved: dispatcher.moved(t.finger, t.location); break;
            case TouchPhase::Ended: dispatcher.ended(t.finger, t.location); break;
            case TouchPhase::Cancelled: dispatcher.cancelled(t.finger, t.location); break;
        }
    }

    if (!paused_) {
        ActionManager::get().step(kFrame);
        Scheduler::get().stepUpdates(kFrame);
        Scheduler::get().stepTimers(kFrame);
        if (running_ && running_->getPhysicsWorld()) running_->getPhysicsWorld()->step(kFrame);
        if (incoming_ && incoming_->getPhysicsWorld()) incoming_->getPhysicsWorld()->step(kFrame);
        ActionManager::get().settleNew();
        Audio::get().step(kFrame);
    }

    if (incoming_) {
        fadeElapsed_ += kFrame;
        markDirty();
        if (fadeElapsed_ >= fadeDuration_ - 1e-5f) finishTransition();
    }
    runFrameEnd();
    ReleasePool::drain();
}

double Director::quietFor() {
    {
        std::lock_guard lock(workMutex_);
        if (!work_.empty()) return 0;
    }
    if (!touches_.empty() || incoming_ || dirty) return 0;
    constexpr double forever = std::numeric_limits<double>::infinity();
    // In the background or paused nothing runs but handed-over work.
    if (!animating_ || paused_) return forever;
    if (running_ && running_->getPhysicsWorld() && !running_->getPhysicsWorld()->bodies().empty()) return 0;
    double quiet = ActionManager::get().quietFor();
    if (quiet > 0) quiet = std::min(quiet, Scheduler::get().quietFor());
    if (quiet > 0) quiet = std::min(quiet, Audio::get().quietFor());
    return quiet;
}

void Director::atFrameEnd(std::function<void()> work) {
    if (!inFrame_) {
        work();
        return;
    }
    frameEnd_.push_back(std::move(work));
}

void Director::runFrameEnd() {
    // Work queued by this work runs in the same pass.
    for (std::size_t i = 0; i < frameEnd_.size(); ++i) {
        auto work = std::move(frameEnd_[i]);
        work();
    }
    frameEnd_.clear();
    inFrame_ = false;
}

void Director::advance(double seconds) {
    // Counted against an exact 1/60 in double: the float frame length is a
    // hair over it, and subtracting that from 1.0 sixty times leaves just
    // short of the last frame. The tolerance absorbs callers' rounding
    // (9.5 - 1/60 and the like) without ever granting a frame early.
    constexpr double frame = 1.0 / 60.0;
    carried_ += seconds;
    while (carried_ >= frame - 1e-7) {
        carried_ -= frame;
        stepFrame();
    }
    if (carried_ < 0) carried_ = 0;
}

void Director::drawScene(Node* root) {
    const std::vector<DrawItem> items = ordered(root, false);
    // What lies under a picture or fill that hides the whole screen cannot
    // be seen: drawing starts there.
    std::size_t first = items.size();
    while (first > 0 && !items[first - 1].node->coversScreen(items[first - 1].world, items[first - 1].alpha)) --first;
    if (first > 0) --first;
    for (std::size_t i = first; i < items.size(); ++i) items[i].node->draw(*renderer_, items[i].world, items[i].alpha);
}

void Director::draw(bool force) {
    if (!renderer_ || (!force && !dirty)) return;
    dirty = false;
    ++framesDrawn_;
    renderer_->beginFrame({0, 0, 0, 255});
    float overlay = 0;
    if (incoming_) {
        // First half: the old scene darkens into the colour; second half:
        // the new one comes out of it.
        const float half = fadeDuration_ / 2;
        if (fadeElapsed_ < half) {
            if (running_) drawScene(running_);
            overlay = static_cast<float>(fadeElapsed_ / half);
        } else {
            drawScene(incoming_);
            overlay = static_cast<float>(1.0 - (fadeElapsed_ - half) / half);
        }
    } else if (running_) {
        drawScene(running_);
    }
    if (overlay > 0) {
        const Color4B c{fadeColour_.r, fadeColour_.g, fadeColour_.b,
                        static_cast<std::uint8_t>(std::clamp(overlay, 0.0f, 1.0f) * 255.0f)};
        const float w = Renderer::kDesignWidth, h = Renderer::kDesignHeight;
        const Vertex quad[4] = {{{0, 0}, c}, {{w, 0}, c}, {{w, h}, c}, {{0, h}, c}};
        renderer_->drawQuad(nullptr, quad);
    }
    renderer_->endFrame();
}

void Director::reset() {
    frameEnd_.clear();
    inFrame_ = false;
    TouchDispatcher::get().clear();
    if (incoming_) incoming_->setRunningRecursive(false);
    if (running_) running_->setRunningRecursive(false);
    incoming_.reset();
    running_.reset();
    ActionManager::get().clear();
    Scheduler::get().clear();
    touches_.clear();
    {
        std::lock_guard lock(workMutex_);
        work_.clear();
    }
    // Freeing a scene puts its children in the pool: drain until it is empty.
    while (ReleasePool::size() > 0) ReleasePool::drain();
    frames_ = 0;
    carried_ = 0;
    paused_ = false;
    animating_ = true;
    markDirty();
}

}  // namespace eng
