/*
 * Tests the text conversions between UTF-8, UTF-16 held as `char16_t` and numbered code pages. It
 * covers round trips, how malformed or unmappable input is replaced, and that every byte of the
 * listed single-byte pages survives. It also covers how page numbers 0 and -1 and unknown pages
 * are treated, reuse of a `CCodePageConverter`, and the text form of charset settings stored in
 * settings.
 */
#include "util/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(TextEncoding, WideAndUtf8RoundTrip)
{
    const std::vector<std::string> texts = {
        "", "C#", "G\xE2\x99\xAF",              // G♯
        "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F",     // äöüß
        "\xF0\x9D\x84\x9E",                     // 𝄞, outside the basic plane
        "\xE6\x97\xA5\xE6\x9C\xAC",             // 日本
    };
    for (const std::string& text : texts)
        EXPECT_EQ(WideToUtf8(Utf8ToWide(text)), text) << text;
    // A character outside the basic plane must become a surrogate pair of two UTF-16 units, not
    // one unit.
    EXPECT_EQ(Utf8ToWide("\xF0\x9D\x84\x9E"), std::u16string(u"\U0001D11E"));
}

TEST(TextEncoding, ConversionsStopAtTheFirstZero)
{
    // The explicit length of 5 puts a real zero inside the input; the output must end at it.
    EXPECT_EQ(Utf8ToWide(std::string("ab\0cd", 5)), u"ab");
    EXPECT_EQ(WideToUtf8(std::u16string(u"ab\0cd", 5)), "ab");
}

TEST(TextEncoding, InvalidSequencesBecomeReplacementCharacters)
{
    struct Case
    {
        std::string utf8;
        std::u16string wide;
    };
    // A cut-off but well-begun sequence yields one replacement, while an encoded surrogate or an
    // overlong form yields one replacement per byte.
    const std::vector<Case> cases = {
        {"a\xFF" "b", u"a\uFFFDb"},
        {"\xC3", u"\uFFFD"},                        // cut short at the end
        {"\xE2\x99" "x", u"\uFFFDx"},               // one replacement for the valid beginning
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},    // an encoded surrogate is not UTF-8
        {"\xC0\xAF", u"\uFFFD\uFFFD"},              // overlong form
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToWide(c.utf8), c.wide) << c.utf8;
    const char16_t lone[] = {u'a', 0xD800, u'b', 0};
    // A lone high surrogate becomes the three-byte UTF-8 replacement character between the
    // neighbours.
    EXPECT_EQ(WideToUtf8(lone), "a\xEF\xBF\xBD" "b");
}

TEST(TextEncoding, CodePagesRoundTrip)
{
    struct Case
    {
        int codePage;
        std::string utf8;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {1252, "\xC3\xA4", "\xE4"},                          // ä
        {1252, "\xE2\x82\xAC", "\x80"},                      // €
        {1250, "\xC5\x99", "\xF8"},                          // ř
        {1251, "\xD0\x96", "\xC6"},                          // Ж
        {1253, "\xCE\xA9", "\xD9"},                          // Ω
        {932, "\xE6\x97\xA5", "\x93\xFA"},                   // 日
        {936, "\xE4\xB8\xAD", "\xD6\xD0"},                   // 中
        {65001, "\xC3\xA4", "\xC3\xA4"},
    };
    // Each case is checked in both directions. Page 65001 is UTF-8 itself, so its bytes pass
    // through unchanged.
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToCodePage(c.utf8, c.codePage), c.bytes) << c.codePage;
        EXPECT_EQ(CodePageToUtf8(c.bytes, c.codePage), c.utf8) << c.codePage;
    }
}

TEST(TextEncoding, MissingCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(Utf8ToCodePage("a\xE6\x97\xA5" "b", 1252), "a?b");        // 日 has no 1252 form
    // A four-byte character still gives a single '?', not one per byte.
    EXPECT_EQ(Utf8ToCodePage("\xF0\x9D\x84\x9E", 1252), "?");           // one mark per character
    EXPECT_EQ(Utf8ToCodePage("x\xFFy", 1252), "x?y");                    // invalid UTF-8 as well
    EXPECT_EQ(Utf8ToCodePage("\xC2\x80", 1252), "?");   // U+0080: 0x80 is the euro sign in 1252
}

// Bytes a single-byte page leaves undefined read as the C1 control of their number (or a private
// character above 0x9F) and are written back as themselves: a chord name survives open and save.
TEST(TextEncoding, EveryByteOfASingleBytePageSurvivesARoundTrip)
{
    EXPECT_EQ(CodePageToUtf8("a\x81" "b", 1252), "a\xC2\x81" "b");
    EXPECT_EQ(CodePageToUtf8("\xAA", 1253), "\xEF\x9E\xAA");   // U+F7AA
    for (const CharsetChoice& choice : kCharsetChoices) {
        const int page = choice.value;
        // UTF-8, the system page and the multi-byte pages are skipped, because one byte there is
        // not always a whole character.
        if (page == kCharsetUtf8 || page == kCharsetSystem || page == 932 || page == 936 || page == 949 || page == 950)
            continue;
        for (int byte = 0x20; byte < 0x100; ++byte) {
            // Each byte from 0x20 up is wrapped as a chord name like "C?m". It must decode with no
            // replacement character and encode back to the same bytes.
            const std::string name = std::string("C") + static_cast<char>(byte) + "m";
            const std::string utf8 = CodePageToUtf8(name, page);
            EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << page << " byte " << byte;
            EXPECT_EQ(Utf8ToCodePage(utf8, page), name) << page << " byte " << byte;
        }
    }
}

TEST(TextEncoding, EmptyOrUnknownGivesEmpty)
{
    EXPECT_EQ(CodePageToUtf8("", 1252), "");
    EXPECT_EQ(Utf8ToCodePage("", 1252), "");
    EXPECT_EQ(CodePageToUtf8("abc", 12345), "");
    EXPECT_EQ(Utf8ToCodePage("abc", 12345), "");
    EXPECT_EQ(CodePageToUtf8("abc", -7), "");
    // A negative number gives empty output here, although `ResolveCharset` maps -1 to the system
    // page. Only 0 means the system page to the conversions themselves.
    EXPECT_EQ(Utf8ToCodePage("abc", -1), "");
}

TEST(TextEncoding, CodePageZeroIsTheSystemCodePage)
{
    EXPECT_EQ(CodePageToUtf8("abc", 0), CodePageToUtf8("abc", SystemCodePage()));
    // `ResolveCharset` turns both -1 and 0 into the system page and passes other numbers through.
    EXPECT_EQ(ResolveCharset(-1), SystemCodePage());
    EXPECT_EQ(ResolveCharset(0), SystemCodePage());
    EXPECT_EQ(ResolveCharset(1251), 1251);
    // Whatever the locale, the answer must be a code page the conversions can use.
    EXPECT_EQ(CodePageToUtf8("abc", SystemCodePage()), "abc");
}

TEST(TextEncoding, ConverterKeepsWorkingAcrossCalls)
{
    CCodePageConverter converter(1252);
    EXPECT_EQ(converter.FromUtf8("\xC3\xA4"), "\xE4");
    // An unmappable character in one call must not disturb the conversions that follow on the same
    // converter.
    EXPECT_EQ(converter.FromUtf8("\xE6\x97\xA5"), "?");
    EXPECT_EQ(converter.FromUtf8("\xC3\xB6"), "\xF6");
    EXPECT_EQ(converter.ToUtf8("\xE4\xF6"), "\xC3\xA4\xC3\xB6");
}

TEST(TextEncoding, CharsetTexts)
{
    struct Case
    {
        std::string text;
        int value;
    };
    // Text matching is case-sensitive, so "uft8", "system" and "UTF8" give 0. A number is read
    // from its leading digits, so "12ab" gives 12.
    const std::vector<Case> toValue = {
        {"UFT8", 65001}, {"System", -1}, {"1253", 1253}, {"874", 874},
        {"uft8", 0},     {"system", 0},  {"UTF8", 0},    {"12ab", 12}, {"", 0},
    };
    for (const Case& c : toValue)
        EXPECT_EQ(CharsetFromText(c.text), c.value) << c.text;
    EXPECT_EQ(CharsetToText(65001), "UFT8");
    EXPECT_EQ(CharsetToText(-1), "System");
    EXPECT_EQ(CharsetToText(1252), "1252");
    // Every offered choice's text must map back to its own value.
    for (const CharsetChoice& choice : kCharsetChoices)
        EXPECT_EQ(CharsetFromText(choice.text), choice.value) << choice.text;
}
