// Feeds arbitrary bytes to the property list reader as if they were an
// emitter's file, and reads every value back the way an emitter does. A
// broken file may only be logged; it must never crash, hang or leak.
#include "engine/Log.h"
#include "engine/Plist.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void setUpOnce() {
    static const bool ready = [] {
        eng::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)ready;
}

std::size_t walk(const eng::PlistValue& value) {
    std::size_t seen = 1;
    (void)value.number(-1);
    (void)value.integer(-1);
    (void)value.boolean(true);
    seen += value.string().size() + value.data().size();
    for (const auto& [key, member] : value.dict()) {
        seen += walk(member);
        (void)value[key].type();
    }
    for (std::size_t i = 0; i < value.array().size(); ++i) seen += walk(value[i]);
    (void)value["maxParticles"]["x"][0].isNone();
    return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    setUpOnce();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)walk(eng::parsePlist(text, "Fuzz.plist"));
    return 0;
}
