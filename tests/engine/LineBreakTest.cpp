// Line breaks of wrapped text, measured with a plain rule: every character
// one unit wide.
#include "engine/LineBreak.h"
#include "engine/Utf8.h"

#include <gtest/gtest.h>

namespace {

float characters(const std::string& text) { return static_cast<float>(eng::toUtf16(text).size()); }

TEST(LineBreakTest, ChineseBreaksAnywhereButMarksStayWithTheirCharacter) {
    struct Case {
        const char* text;
        float width;
        const char* lines;
    };
    for (const Case& c : {
             Case{"一二三四五六", 3, "一二三\n四五六"},
             Case{"一二三。四五", 3, "一二\n三。四\n五"},          // the full stop goes down with 三
             Case{"一二「三四」", 3, "一二\n「三\n四」"},         // an opening mark never ends a line
             Case{"one two three", 8, "one two\nthree"},          // words, and the space at the break goes
             Case{"abcdefghij", 4, "abcd\nefgh\nij"},             // a word too long for a line is cut
             Case{"这些形状，在房间", 4, "这些形\n状，在房\n间"},
             Case{"看看。\nLook.", 10, "看看。\nLook."},           // line feeds stay
             Case{"no width", 0, "no width"},
             Case{"桌上 box", 3, "桌上\nbox"},
         }) {
        EXPECT_EQ(eng::breakLines(c.text, c.width, characters), c.lines) << c.text;
    }
}

}  // namespace
