// Feeds arbitrary lines to the driver's command reader: it never crashes,
// accepts only well-formed UTF-8 with finite numbers, and every error it
// answers is itself valid UTF-8, so the JSON answer can always be written.
#include "tools/drive/Commands.h"
#include "engine/Utf8.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    const auto parsed = drive::parseCommand(line);
    if (const auto* fault = std::get_if<std::string>(&parsed)) {
        if (!eng::isValidUtf8(*fault)) std::abort();
        return 0;
    }
    const drive::Command& c = std::get<drive::Command>(parsed);
    if (!eng::isValidUtf8(line) || !std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.seconds)) std::abort();
    if (c.seconds < 0 || c.finger < 0) std::abort();
    return 0;
}
