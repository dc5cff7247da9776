// The game as the host sees it: the four moments at which a host calls in.
// A host makes exactly one application and calls it from its own thread,
// which is the engine's thread.
#pragma once

namespace eng {

struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class Application {
public:
    virtual ~Application() {
        if (current_ == this) current_ = nullptr;
    }

    // Asked before the view exists.
    virtual SurfaceAttributes surfaceAttributes() { return {}; }
    // Told just before the view is made, which takes a while: work that
    // needs no view, such as decoding the first screen's pictures ahead,
    // can start here and run meanwhile.
    virtual void willCreateView() {}
    // Launch: set up the view and the first scene. False stops the host.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}

    static Application* instance() { return current_; }

protected:
    Application() { current_ = this; }

private:
    static inline Application* current_ = nullptr;
};

// The view the host draws into, as the game configures it.
struct View {
    const char* title = "";
    float width = 640, height = 1136;
    float zoom = 1;
    float designWidth = 640, designHeight = 1136;
    bool created = false;

    static View& get() {
        static View view;
        return view;
    }
};

}  // namespace eng
