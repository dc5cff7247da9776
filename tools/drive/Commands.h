// The driver's command language: one command a line, words separated by
// blanks. A line is checked whole before anything acts on it, so a typo
// answers an error instead of doing half of what was meant.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace drive {

struct Command {
    enum class Kind { Wait, Tap, Down, Move, Up, Type, Background, Foreground, Shot, State, Nodes };
    Kind kind = Kind::State;
    double seconds = 0;  // wait
    float x = 0, y = 0;  // tap, down, move, up
    int finger = 0;      // down, move, up
    std::string text;    // type: the text; shot: the file
};

// The command on the line, or the text of the error to answer.
std::variant<Command, std::string> parseCommand(std::string_view line);

}  // namespace drive
