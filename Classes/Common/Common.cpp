/*
 * Small helpers for text, numbers and rectangles that keep no changing state and give edge cases,
 * such as an empty separator or a number too big for int, a defined result.
 */
#include "Common/Common.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <regex>

namespace Velk::Common {

// Empty pieces are kept, so "a,,b" split at "," gives "a", "" and "b"; n hits give n + 1 pieces,
// and an empty text gives one empty piece.
std::vector<std::string> splitString(const std::string& text, const std::string& separator) {
    // An empty separator would be found at every position without moving start on, and the loop
    // would not end.
    if (separator.empty()) return {text};
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    for (auto hit = text.find(separator); hit != std::string::npos; hit = text.find(separator, start)) {
        pieces.push_back(text.substr(start, hit - start));
        start = hit + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string joinStrings(const std::vector<std::string>& list, const std::string& separator) {
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) joined += separator;
        joined += list[i];
    }
    return joined;
}

std::string replaceString(std::string text, std::string pattern, std::string replacement) {
    if (pattern.empty()) return text;
    // The search resumes behind the inserted text, so replacing "a" with "aa" does not match its
    // own output for ever.
    for (auto hit = text.find(pattern); hit != std::string::npos;
         hit = text.find(pattern, hit + replacement.size())) {
        text.replace(hit, pattern.size(), replacement);
    }
    return text;
}

std::string to_string(const char* characters) { return characters ? std::string(characters) : std::string(); }

// Text with no leading number gives 0, and whatever follows the digits is ignored: "12ab" gives
// 12.
int stoi(const std::string& text) {
    // strtol with base 10 reads exactly what "%d" reads, and unlike a scan it
    // has a defined answer when the number does not fit.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Rounds to the nearest ten with halves going up: 14 gives floor(1.9) * 10 = 10, 15 gives 20 and
// -15 gives -10.
int round(int n) {
    // Widened first so that the extremes neither overflow on the way in nor
    // on the way out.
    const float shifted = static_cast<float>(static_cast<long long>(n) + 5);
    const long long rounded = static_cast<long long>(std::floor(shifted / 10.0)) * 10;
    // The limit is the last multiple of ten that fits, 2147483640 for a 32-bit int, so the result
    // stays a whole ten.
    if (rounded > INT_MAX) return INT_MAX - INT_MAX % 10;
    if (rounded < INT_MIN) return INT_MIN - INT_MIN % 10;
    return static_cast<int>(rounded);
}

eng::Rect rectAdd(const eng::Rect& rect, const eng::Vec2& point) { return {rect.origin + point, rect.size}; }

bool isEmptyString(const std::string& text) {
    // Static, so the pattern is built once; regex_match must cover the whole text, so one visible
    // character makes it false.
    static const std::regex blank(R"(\s*|\n*)");
    return std::regex_match(text, blank);
}

}  // namespace Velk::Common
