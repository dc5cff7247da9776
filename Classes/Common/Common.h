// Free helpers for text and simple geometry that the whole game shares:
// splitting and joining the lines and cells of the data tables, building
// node names, file names and ids from numbers, and reading numbers back.
#pragma once

#include "engine/Geometry.h"

#include <sstream>
#include <locale>
#include <string>
#include <type_traits>
#include <vector>

namespace Velk::Common {

// Every piece between separators, empty ones included: "" gives one empty
// piece and "a,b," gives "a", "b" and "". The separator must not be empty;
// an empty one gives the text back as the only piece.
std::vector<std::string> splitString(const std::string& text, const std::string& separator);

// The elements with the separator between each two; an empty list gives "".
std::string joinStrings(const std::vector<std::string>& list, const std::string& separator);

// Every occurrence of the pattern replaced. The search goes on after the
// inserted text, so a replacement that holds the pattern does not loop. An
// empty pattern leaves the text as it is.
std::string replaceString(std::string text, std::string pattern, std::string replacement);

// The decimal text of a number or of an enum's value: plain digits, a minus
// sign for negatives, no grouping whatever the global locale says.
template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
std::string to_string(const T& value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // The unary plus turns char-sized integers into numbers, not letters.
    if constexpr (std::is_enum_v<T>) {
        out << +static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        out << +value;
    } else {
        out << value;
    }
    return out.str();
}

// The characters of a C string; null gives "".
std::string to_string(const char* characters);

// The int at the start of the text, read like "%d": leading white space, an
// optional sign, then digits up to the first non-digit. A text that does not
// start with a number gives 0; one too large for an int is clamped.
int stoi(const std::string& text);

// The nearest multiple of 10, halves rounding up (15 gives 20, -15 gives -10).
int round(int n);

// The rectangle moved by the point, same size.
eng::Rect rectAdd(const eng::Rect& rect, const eng::Vec2& point);

// True when the text is empty or holds only white space.
bool isEmptyString(const std::string& text);

}  // namespace Velk::Common
