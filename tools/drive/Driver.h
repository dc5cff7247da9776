// The driver plays the real game with no display on a simulated clock. It
// reads one command a line and answers each with one line of JSON. It can
// do nothing to the game that a player could not do: touch, type, leave the
// app and come back, and look.
#pragma once

#include "hosts/desktop/Session.h"

#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class Application;
namespace sdl {
class SdlRenderer;
}
}  // namespace eng

namespace drive {

struct DriverOptions {
    std::string saveDir;
    std::uint64_t seed = 0;
    std::string scene;          // a scene file to show alone instead of the game
    std::string resourceRoot;   // empty: found next to the program
};

class Driver {
public:
    explicit Driver(const DriverOptions& options);
    ~Driver();

    // False when the game could not start (the reason is in the log).
    bool started() const { return started_; }
    // One command line in, one JSON line out (without the line feed).
    std::string execute(const std::string& line);

private:
    std::string wait(double seconds);
    std::string touch(int phase, float x, float y, int finger);
    std::string tap(float x, float y);
    std::string type(const std::string& text);
    std::string shot(const std::string& file);
    std::string state();
    std::string nodes();
    std::string lifecycle(bool background);

    desktop::Session session_;
    std::unique_ptr<eng::sdl::SdlRenderer> renderer_;
    std::unique_ptr<eng::Application> app_;
    bool started_ = false;
    bool background_ = false;
};

}  // namespace drive
