// The runtime: the running scene, the frame loop in fixed steps, scene
// changes with a fade, and the hand-over of work from other threads.
//
// A frame, in order: work handed over from other threads, input, actions,
// per-frame steps, timers, physics, the first step of actions started
// during the frame, the scene fade, the release pool. Drawing is separate
// and happens only when something changed.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class Node;
class Renderer;
class Scene;

class Director {
public:
    static Director& get();

    static constexpr float kFrame = 1.0f / 60.0f;

    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }

    // ---- scenes ----------------------------------------------------------
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // The old scene fades to the colour over half the time, the new one in
    // from it over the other half. The new scene runs from the start; the
    // old one runs until it leaves; no touch is delivered meanwhile.
    void replaceSceneWithFade(Scene* scene, float seconds, Color3B colour);
    Scene* getRunningScene() const { return running_; }
    bool isTransitioning() const { return static_cast<bool>(incoming_); }
    // What the screen shows, scene fades included, in drawing order.
    static std::vector<Node*> drawingOrder(Node* root);

    // ---- time --------------------------------------------------------------
    void setAnimationInterval(float seconds) { interval_ = seconds; }
    float getAnimationInterval() const { return interval_; }
    // One frame of 1/60 s.
    void stepFrame();
    // As many whole frames as fit in the time, carrying the rest over.
    void advance(double seconds);
    std::uint64_t frames() const { return frames_; }
    // How long the frame loop may sleep before a frame has something to do:
    // 0 while anything moves (an action, a per-frame step, a fade between
    // scenes, physics, input or work waiting), else the time until the next
    // timer or delay falls due, or infinite. The host still wakes for input.
    double quietFor();
    double time() const { return static_cast<double>(frames_) * kFrame; }

    // Pause: actions, steps and physics stand still; drawing goes on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // The frame loop itself, stopped while the app is in the background.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // ---- input -------------------------------------------------------------
    // Queued, and handed to the listeners at the start of the next frame.
    enum class TouchPhase { Began, Moved, Ended, Cancelled };
    void queueTouch(TouchPhase phase, int finger, Vec2 location);

    // ---- threads ---------------------------------------------------------------
    // Safe from any thread: runs `work` on the engine's thread at the start
    // of the next frame.
    void runOnEngineThread(std::function<void()> work);
    // How a host whose loop sleeps is woken for such work; called on the
    // thread that hands the work over.
    void setWakeUp(std::function<void()> wake);

    // Runs `work` once, when the frame in progress has done everything
    // else; outside a frame, at once. What one player action changes can so
    // be written out together.
    void atFrameEnd(std::function<void()> work);
    bool isInFrame() const { return inFrame_; }

    // ---- drawing ---------------------------------------------------------------
    static void markDirty();
    bool needsDraw() const;
    // How many pictures have been drawn since the start.
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    // Draws the current picture (always, when forced).
    void draw(bool force = false);

    // Drops every scene, action, step and listener: a clean slate for tests.
    void reset();

private:
    Director() = default;
    void finishTransition();
    void retire(Scene* old);
    void drawScene(Node* root);

    Renderer* renderer_ = nullptr;
    Counted<Scene> running_;
    Counted<Scene> incoming_;
    float fadeDuration_ = 0;
    double fadeElapsed_ = 0;  // summed over many frames: double, as in actions
    Color3B fadeColour_;
    float interval_ = kFrame;
    double carried_ = 0;
    std::uint64_t frames_ = 0;
    std::uint64_t framesDrawn_ = 0;
    bool inFrame_ = false;
    std::vector<std::function<void()>> frameEnd_;
    void runFrameEnd();
    bool paused_ = false;
    bool animating_ = true;

    struct QueuedTouch {
        TouchPhase phase;
        int finger;
        Vec2 location;
    };
    std::vector<QueuedTouch> touches_;
    std::mutex workMutex_;
    std::deque<std::function<void()>> work_;
    std::function<void()> wake_;
};

}  // namespace eng
