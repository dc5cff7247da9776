/*
 * Wraps text to a width by greedy filling, with the caller's function as the only judge of how
 * wide a string is. The text is decoded to whole code points, split at its own line feeds, and
 * each paragraph is cut into pieces that should stay together. Pieces are added to a line while it
 * fits, and each finished line is encoded back to UTF-8 on its way to the output.
 */
#include "engine/LineBreak.h"

#include "engine/Utf8.h"

#include <string_view>
#include <vector>

namespace eng {
namespace {

bool isWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool isClosing(char32_t c) {
    static constexpr std::u32string_view marks = U"，。、；：？！）」』》〉】〕…—·％,.;:!?)]}%";
    return marks.find(c) != std::u32string_view::npos;
}

bool isOpening(char32_t c) {
    static constexpr std::u32string_view marks = U"（「『《〈【〔([{";
    return marks.find(c) != std::u32string_view::npos;
}

// The pieces a line is built of: a space, a wide character, or a run of
// other characters (a word with its marks).
struct Piece {
    // Never empty: a piece is made with one character and only grows, so looking at its last
    // character needs no check.
    std::u32string text;
    bool space = false;
};

// Splits a line so that a break may fall between two pieces but not inside one. 「你」 is a single
// piece, because 你 joins the opening mark and 」 joins as a closing one, while "ab你" gives "ab" and
// "你".
std::vector<Piece> piecesOf(const std::u32string& line) {
    std::vector<Piece> pieces;
    for (char32_t c : line) {
        const bool space = c == U' ';
        const bool wide = isWide(c);
        // A closing mark sticks to what it follows, an opening one to what
        // follows it.
        const bool joinsLast = !pieces.empty() && !pieces.back().space && !space &&
                               (isClosing(c) || isOpening(pieces.back().text.back()) ||
                                (!wide && !isWide(pieces.back().text.back())));
        if (joinsLast) {
            pieces.back().text += c;
        } else {
            pieces.push_back({std::u32string(1, c), space});
        }
    }
    return pieces;
}

std::string utf8(const std::u32string& text) {
    std::u16string wide;
    for (char32_t c : text) {
        if (c > 0xFFFF) {
            // Code points above 0xFFFF take two UTF-16 units, high one first: 0x20000 leaves
            // 0x10000 after the subtraction, giving 0xD840 and 0xDC00.
            wide += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            wide += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<char16_t>(c);
        }
    }
    return fromUtf16(wide);
}

std::u32string utf32(const std::string& text) {
    std::u32string out;
    const std::u16string wide = toUtf16(text);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char32_t c = wide[i];
        // Joins a high unit with the one after it, which the increment also skips. A high unit at
        // the very end has no partner and is passed on alone.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < wide.size()) c = 0x10000 + ((c - 0xD800) << 10) + (wide[++i] - 0xDC00);
        out += c;
    }
    return out;
}

// Breaks one paragraph (no line feeds) into lines.
void breakParagraph(const std::u32string& paragraph, float width,
                    const std::function<float(const std::string&)>& measure, std::string& out) {
    std::u32string line;
    const auto fits = [&](const std::u32string& candidate) { return measure(utf8(candidate)) <= width; };
    const auto endLine = [&] {
        while (!line.empty() && line.back() == U' ') line.pop_back();
        out += utf8(line);
        out += '\n';
        line.clear();
    };
    for (const Piece& piece : piecesOf(paragraph)) {
        if (piece.space && line.empty()) continue;  // no line begins with a space
        // The whole candidate line is measured, not the piece alone, so the measure can account
        // for how neighbours sit together. With room for three characters, "ab cd" keeps "ab ",
        // fails on "ab cd", and comes out as "ab" and "cd".
        if (fits(line + piece.text)) {
            line += piece.text;
            continue;
        }
        // A space that does not fit becomes the break itself and is not carried down.
        if (piece.space) {
            endLine();
            continue;
        }
        if (!line.empty()) endLine();
        // A piece wider than a line is cut, character by character.
        for (char32_t c : piece.text) {
            // An empty line takes its character unmeasured, so a width below that of one character
            // still moves forward and puts out no empty lines.
            if (!line.empty() && !fits(line + c)) endLine();
            line += c;
        }
    }
    // The last line gets no feed here; the caller adds the one that stood in the text, if there
    // was one.
    out += utf8(line);
}

}  // namespace

std::string breakLines(const std::string& text, float width, const std::function<float(const std::string&)>& measure) {
    // Written as a negation so that a NaN width also returns the text untouched.
    if (!(width > 0)) return text;
    std::string out;
    const std::u32string all = utf32(text);
    std::size_t start = 0;
    while (true) {
        const std::size_t feed = all.find(U'\n', start);
        // Two feeds in a row give an empty paragraph, which adds nothing but keeps its feed, so
        // blank lines survive.
        breakParagraph(all.substr(start, feed == std::u32string::npos ? std::u32string::npos : feed - start), width, measure,
                       out);
        if (feed == std::u32string::npos) break;
        out += '\n';
        start = feed + 1;
    }
    return out;
}

}  // namespace eng
