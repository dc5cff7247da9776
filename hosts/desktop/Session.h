// Everything a run of the game needs from its surroundings, set up in one
// place for the window, the driver and the tests: where the resources are,
// where saves go, the seed, the sound device and the host's methods.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class Renderer;
}

namespace desktop {

struct SessionOptions {
    std::string saveDir;        // empty: the XDG data directory
    std::string resourceRoot;   // empty: found next to the program
    std::uint64_t seed = 0;
    bool audioDevice = true;    // false: silent, but timed the same
};

class Session {
public:
    explicit Session(const SessionOptions& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // $XDG_DATA_HOME/tovrin, or ~/.local/share/tovrin.
    static std::string defaultSaveDir();
    // The folder that holds res/: $TOVRIN_RESOURCES, the checkout the
    // program was built from, or the program's own folder and its parents.
    static std::string findResourceRoot();

    const std::string& saveDir() const { return saveDir_; }

private:
    std::string saveDir_;
};

}  // namespace desktop
