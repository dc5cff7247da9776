/*
 * Pins the edge cases of the string, number and geometry helpers, mostly through tables of inputs
 * and expected results. Each table is walked under a SCOPED_TRACE, so a failure names the input
 * behind it, and checked with EXPECT, so the remaining cases still run. The tests share no state
 * and need no order.
 */
#include "Common/Common.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Velk::Common::joinStrings;
using Velk::Common::splitString;
using Pieces = std::vector<std::string>;

struct SplitCase {
    std::string text;
    std::string separator;
    Pieces pieces;
};

TEST(CommonTest, SplitKeepsEveryPieceAndJoinGivesTheTextBack) {
    const SplitCase cases[] = {
        {"", ",", {""}},
        {"a,b,", ",", {"a", "b", ""}},
        {",,", ",", {"", "", ""}},
        {"abc", ",", {"abc"}},
        {",a", ",", {"", "a"}},
        {"1|2||3", "|", {"1", "2", "", "3"}},
        {"line\n", "\n", {"line", ""}},
        {"a\\nb\\n", "\\n", {"a", "b", ""}},  // a separator longer than one character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\" at \"" + c.separator + "\"");
        EXPECT_EQ(splitString(c.text, c.separator), c.pieces);
        // A text with n separators gives n + 1 pieces. "a,b," has two commas and so three pieces,
        // and the empty last one is what brings the final comma back.
        EXPECT_EQ(joinStrings(splitString(c.text, c.separator), c.separator), c.text);
    }
}

TEST(CommonTest, JoinPutsSeparatorsOnlyBetweenElements) {
    // No elements and one empty element both join to "", yet splitting "" gives one empty piece,
    // so split undoes join only for a non-empty list.
    EXPECT_EQ(joinStrings({}, ","), "");
    EXPECT_EQ(joinStrings({"a"}, ","), "a");
    EXPECT_EQ(joinStrings({"a", "", "b"}, ", "), "a, , b");
}

TEST(CommonTest, ReplaceNeverSearchesWhatItInserted) {
    struct Case {
        std::string text, pattern, replacement, result;
    };
    const Case cases[] = {
        {"no match here", "\r", "", "no match here"},
        {"a\r\nb\r", "\r", "", "a\nb"},
        {"x\\ny\\n", "\\n", "\n", "x\ny\n"},
        {"aaa", "a", "aa", "aaaaaa"},  // would loop if the insert were searched again
        {"abab", "ab", "b", "bb"},     // nor does a match form across an insert
        {"", "a", "b", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Velk::Common::replaceString(c.text, c.pattern, c.replacement), c.result);
    }
}

enum class Spot { First = 1101, Last = 1108 };
// Written to a stream as its underlying char, this value would come out as a control character
// instead of a digit.
enum Small : char { Seven = 7 };

TEST(CommonTest, ToStringWritesPlainDecimals) {
    EXPECT_EQ(Velk::Common::to_string(0), "0");
    EXPECT_EQ(Velk::Common::to_string(-7), "-7");
    EXPECT_EQ(Velk::Common::to_string(1234567), "1234567");  // no digit grouping
    // INT_MIN has no positive counterpart in int, so negating it before writing the digits would
    // overflow.
    EXPECT_EQ(Velk::Common::to_string(INT_MIN), "-2147483648");
    EXPECT_EQ(Velk::Common::to_string(Spot::First), "1101");
    EXPECT_EQ(Velk::Common::to_string(Spot::Last), "1108");
    EXPECT_EQ(Velk::Common::to_string(Seven), "7");  // a number, not the character 7
    EXPECT_EQ(Velk::Common::to_string("chars"), "chars");
    // The cast makes the argument a C string pointer, for which null must read as empty text.
    EXPECT_EQ(Velk::Common::to_string(static_cast<const char*>(nullptr)), "");
}

TEST(CommonTest, StoiReadsLikeAFormattedScan) {
    // Leading white space and a sign are accepted, reading stops at the first other character, no
    // digits give 0, and values out of range stop at the int limits. std::stoi would throw for
    // "abc" and "99999999999".
    const std::pair<std::string, int> cases[] = {
        {"1001", 1001}, {" 42", 42},       {"\t\n-5", -5}, {"+8", 8},         {"12abc", 12},
        {"007", 7},     {"abc", 0},        {"", 0},        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Velk::Common::stoi(text), value);
    }
}

TEST(CommonTest, RoundGoesToTheNearestTenWithHalvesUp) {
    // Halves go up towards positive numbers, not away from zero: 15 gives 20, but -15 gives -10
    // and -5 gives 0.
    const std::pair<int, int> cases[] = {
        {14, 10}, {15, 20}, {0, 0}, {-4, 0}, {-5, 0}, {-15, -10}, {-16, -20}, {1000, 1000},
    };
    for (const auto& [n, rounded] : cases) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Velk::Common::round(n), rounded);
    }
    // The extremes stay in range instead of overflowing.
    EXPECT_EQ(Velk::Common::round(INT_MAX) % 10, 0);
    // The ten nearest to 2147483647 is 2147483650, which an int can't hold; a wrapped result would
    // be negative.
    EXPECT_GT(Velk::Common::round(INT_MAX), 0);
    EXPECT_LT(Velk::Common::round(INT_MIN), 0);
}

TEST(CommonTest, RectAddMovesTheOriginOnly) {
    EXPECT_EQ(Velk::Common::rectAdd(eng::Rect(1, 2, 30, 40), eng::Vec2(10, -5)), eng::Rect(11, -3, 30, 40));
}

TEST(CommonTest, EmptyStringMeansNothingButWhiteSpace) {
    const std::pair<std::string, bool> cases[] = {
        {"", true}, {" ", true}, {"\n\n", true}, {" \t\r\n", true}, {"a", false}, {" a ", false}, {"\n.", false},
    };
    for (const auto& [text, empty] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Velk::Common::isEmptyString(text), empty);
    }
}

}  // namespace
