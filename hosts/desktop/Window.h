// The game in a real window: portrait, letterboxed to the design size at
// any window size, the mouse as one finger, real fingers as their own
// streams. A frame in which nothing changed is not drawn, and between
// frames the loop sleeps in the event queue; while nothing moves it sleeps
// until the next timer is due, or until input.
#pragma once

union SDL_Event;
struct SDL_Window;

namespace eng {
class Application;
}

namespace desktop {

// Runs until the window closes; answers the process's exit code.
int runWindow(eng::Application& application);

// Where the frame loop's time and input come from: the real clock and
// SDL's queue in the window; a simulated pair in tests.
class EventSource {
public:
    virtual ~EventSource() = default;
    // Seconds on a steady clock.
    virtual double now() = 0;
    // Waits up to `seconds` (for ever when infinite) for an event; false
    // when the time ran out first.
    virtual bool wait(SDL_Event& event, double seconds) = 0;
    virtual bool poll(SDL_Event& event) = 0;
};

// The frame loop of the window, with the game already launched, until an
// SDL_QUIT; answers the exit code.
int runFrames(eng::Application& application, SDL_Window* window, EventSource& events);

}  // namespace desktop
