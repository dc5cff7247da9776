/*
 * Turns one typed line into a Command, or into the text of an error, and touches nothing in the
 * game. parseCommand checks the encoding, splits the line into words and picks a branch by the
 * first word. Helpers report a bad number or point as nullopt, and the branch turns that into its
 * usage text. Words are views into the caller's line, so only text that ends up in the result is
 * copied.
 */
#include "tools/drive/Commands.h"

#include "engine/Utf8.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace drive {
namespace {

constexpr double LONGEST_WAIT = 24 * 3600;  // a day of play is plenty
constexpr float FARTHEST_POINT = 100000;    // points far off the screen are still points
constexpr int FINGERS = 10;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        // Trailing blanks leave start at the end of the line, so no empty word is stored.
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// The rest of the line after the command word, as typed.
std::string_view rest(std::string_view line, std::string_view command) {
    // The command must occur in the line. Only blanks can precede it, so the first match is the
    // command itself: "type  a b " yields "a b ", with inner and trailing blanks kept.
    std::string_view after = line.substr(line.find(command) + command.size());
    while (!after.empty() && isBlank(after.front())) after.remove_prefix(1);
    return after;
}

// A whole word as a finite number, or nothing: "1x" is no number.
template <class T>
std::optional<T> number(std::string_view word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan" for floating types. A NaN would also pass the
        // callers' range checks, because comparisons with it are false.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// Works on a copy of the command, so the caller must set kind before the call for it to reach the
// result.
std::optional<Command> point(Command command, std::string_view x, std::string_view y) {
    const auto px = number<float>(x), py = number<float>(y);
    // The limit itself is allowed on both sides: -100000 passes.
    if (!px || !py || std::fabs(*px) > FARTHEST_POINT || std::fabs(*py) > FARTHEST_POINT) return std::nullopt;
    command.x = *px;
    command.y = *py;
    return command;
}

}  // namespace

std::variant<Command, std::string> parseCommand(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!eng::isValidUtf8(line)) return "not UTF-8: " + eng::escapeInvalidUtf8(line);
    const std::vector<std::string_view> w = words(line);
    if (w.empty()) return std::string("empty command");
    const std::string_view name = w.front();
    const std::size_t args = w.size() - 1;
    using Kind = Command::Kind;
    Command command;

    if (name == "wait") {
        // The count is tested before w[1] is read, since a bare "wait" has no second word.
        const auto seconds = args == 1 ? number<double>(w[1]) : std::nullopt;
        if (!seconds || *seconds < 0 || *seconds > LONGEST_WAIT) return std::string("usage: wait SECONDS");
        command.kind = Kind::Wait;
        command.seconds = *seconds;
        return command;
    }
    if (name == "tap") {
        command.kind = Kind::Tap;
        const auto tap = args == 2 ? point(command, w[1], w[2]) : std::nullopt;
        if (!tap) return std::string("usage: tap X Y");
        return *tap;
    }
    if (name == "down" || name == "move" || name == "up") {
        command.kind = name == "down" ? Kind::Down : name == "move" ? Kind::Move : Kind::Up;
        const std::string usage = "usage: " + std::string(name) + " X Y [FINGER]";
        auto touch = (args == 2 || args == 3) ? point(command, w[1], w[2]) : std::nullopt;
        if (!touch) return usage;
        if (args == 3) {
            const auto finger = number<int>(w[3]);
            // Fingers run from 0 to 9; without a third argument the default 0 stays.
            if (!finger || *finger < 0 || *finger >= FINGERS) return usage;
            touch->finger = *finger;
        }
        return *touch;
    }
    if (name == "type") {
        command.kind = Kind::Type;
        // Empty text is accepted here, unlike the file name for shot.
        command.text = std::string(rest(line, name));
        return command;
    }
    if (name == "shot") {
        command.kind = Kind::Shot;
        command.text = std::string(rest(line, name));
        if (command.text.empty()) return std::string("usage: shot FILE");
        return command;
    }
    struct Bare {
        std::string_view name;
        Kind kind;
    };
    for (const Bare bare : {Bare{"background", Kind::Background}, Bare{"foreground", Kind::Foreground},
                            Bare{"state", Kind::State}, Bare{"nodes", Kind::Nodes}}) {
        if (name != bare.name) continue;
        if (args != 0) return "usage: " + std::string(name);
        command.kind = bare.kind;
        return command;
    }
    return "unknown command: " + std::string(name);
}

}  // namespace drive
