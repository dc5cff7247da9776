// The game in a real window: portrait, letterboxed to the design size at
// any window size, the mouse as one finger, real fingers as their own
// streams. A frame in which nothing changed is not drawn, and between
// frames the loop sleeps in the event queue.
#pragma once

namespace eng {
class Application;
}

namespace desktop {

// Runs until the window closes; answers the process's exit code.
int runWindow(eng::Application& application);

}  // namespace desktop
