/*
 * Checks utf8Of() and utf16Of(), which turn Java's UTF-16 text into standard UTF-8 and back. Sound
 * text must survive both ways unchanged, while broken text must give replacement characters and
 * keep its readable part.
 */
#include "app/java_text.h"

#include <gmock/gmock.h>

namespace test {
namespace {

TEST(JavaText, TurnsIntoStandardUtf8AndBack) {
    const struct {
        std::u16string java;
        std::string utf8;
    } both[] = {
        {u"", ""},
        {u"plain", "plain"},
        {u"caf\u00e9 \u00df", "caf\xc3\xa9 \xc3\x9f"},
        {u"\u4e2d\u6587", "\xe4\xb8\xad\xe6\x96\x87"},
        // Beyond the first 65536, one character is two halves in Java and four bytes here.
        {u"glimmer \U0001F338 \U0010FFFF", "glimmer \xf0\x9f\x8c\xb8 \xf4\x8f\xbf\xbf"},
        {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& [java, utf8] : both) {
        EXPECT_EQ(game::utf8Of(java), utf8);
        EXPECT_TRUE(game::utf16Of(utf8) == java) << utf8;
    }
}

TEST(JavaText, WhatCannotBeReadBecomesAReplacementCharacter) {
    const std::string replaced = "\xef\xbf\xbd";
    // A half without its partner, or a pair in the wrong order, gives one replacement for each
    // half.
    EXPECT_EQ(game::utf8Of(u"a\xd83c"), "a" + replaced);
    EXPECT_EQ(game::utf8Of(u"\xdf38z"), replaced + "z");
    EXPECT_EQ(game::utf8Of(u"\xdf38\xd83c"), replaced + replaced);
    const std::u16string once = u"\ufffd";
    for (const char* bad : {"\xff", "\xc0\xaf", "\xed\xa0\xbd", "\xf4\x90\x80\x80", "\xe4\xb8", "\x80"}) {
        EXPECT_TRUE(game::utf16Of(bad).starts_with(once)) << bad;
        // The number of replacements is left open here, but the text may not grow beyond one unit
        // for each byte.
        EXPECT_LE(game::utf16Of(bad).size(), std::string_view(bad).size());
    }
    EXPECT_TRUE(game::utf16Of("\xe4\xb8z") == u"\ufffd\ufffdz");
}

}  // namespace
}  // namespace test
