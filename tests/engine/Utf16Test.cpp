// Text handed to a host whose strings are UTF-16 and back: characters
// beyond U+FFFF travel as surrogate pairs, and broken input becomes U+FFFD
// rather than reaching the host as something it may refuse.
#include "engine/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Both {
    std::string utf8;
    std::u16string utf16;
};

TEST(Utf16Test, WellFormedTextGoesBothWays) {
    const Both cases[] = {
        {"", u""},
        {"look up", u"look up"},
        {"caf\xC3\xA9", u"caf\u00E9"},
        {"\xE6\x9C\x88\xE8\xA6\x8B", u"\u6708\u898B"},
        {"moon \xF0\x9F\x8C\x95!", u"moon \xD83C\xDF15!"},
        {"\xEF\xBF\xBF\xF4\x8F\xBF\xBF", u"\xFFFF\xDBFF\xDFFF"},  // the last of each length
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::toUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(eng::fromUtf16(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(Utf16Test, BrokenUtf8BecomesOneReplacementPerByte) {
    const Both cases[] = {
        {"a\xFF" "b", u"a\xFFFD" "b"},
        {"\xF0\x9F\x8C", u"\xFFFD\xFFFD\xFFFD"},  // cut short
        {"\xC0\xAF", u"\xFFFD\xFFFD"},             // overlong
        {"\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},   // a surrogate written as UTF-8
        {"\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},  // above U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(eng::toUtf16(c.utf8), c.utf16) << eng::escapeInvalidUtf8(c.utf8);
}

TEST(Utf16Test, ASurrogateWithoutItsPartnerBecomesAReplacement) {
    const Both cases[] = {
        {"\xEF\xBF\xBD x", u"\xD83C x"},
        {"x \xEF\xBF\xBD", u"x \xDF15"},
        {"\xEF\xBF\xBD\xEF\xBF\xBD", u"\xDF15\xD83C"},  // the pair the wrong way round
        {"\xEF\xBF\xBD", u"\xD83C"},                    // at the very end
    };
    for (const auto& c : cases) EXPECT_EQ(eng::fromUtf16(c.utf16), c.utf8) << c.utf8;
}

}  // namespace
