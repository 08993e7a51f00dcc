/*
 * Checks the conversions between UTF-8 and Shift-JIS and the helpers that drop or add a final line
 * end. The two directions treat line ends differently: LF becomes CR LF on the way to Shift-JIS,
 * and CR LF becomes LF on the way back, while a lone CR stays in both. Input that cannot be
 * converted turns into question marks and does not stop the conversion.
 */
#include <gtest/gtest.h>

#include "ShiftJisEdge.h"

namespace {

// Serves both tables, so which side is UTF-8 depends on the table.
struct TConversionCase {
    const char* name;
    std::string from;
    std::string to;
};

// One question mark stands for one character, not one byte: the two bytes of é and the four of the
// emoji give one each. The literal after \xFF is split because "b" would otherwise be read as
// another hex digit. The NUL case passes its length, since a plain literal would end at the NUL.
const TConversionCase ToShiftJisCases[] = {
    {"Ascii",               "Hello, world!",                    "Hello, world!"},
    {"Japanese",            "日本語です",                         "\x93\xFA\x96\x7B\x8C\xEA\x82\xC5\x82\xB7"},
    {"HalfWidthKatakana",   "ｱｲ",                               "\xB1\xB2"},
    {"LfBecomesCrLf",       "a\nb\n",                           "a\r\nb\r\n"},
    {"CrLfStays",           "a\r\nb",                           "a\r\nb"},
    {"LoneCrStays",         "a\rb",                             "a\rb"},
    {"BackslashAndTilde",   "\\~",                              "\\~"},
    {"UnmappableIsQuestionMark", "caf\xC3\xA9 \xF0\x9F\x98\x80!", "caf? ?!"},
    {"InvalidByteIsQuestionMark", "a\xFF" "b",                  "a?b"},
    {"CutOffSequenceAtEnd", "a\xE6",                            "a?"},
    {"NulKept",             std::string("a\0b", 3),             std::string("a\0b", 3)},
};

// The unassigned pair is consumed whole. If only its first byte were replaced, 0x40 would remain
// and the result would be "a?@b".
const TConversionCase ToUtf8Cases[] = {
    {"Ascii",               "Hello",                            "Hello"},
    {"Japanese",            "\x93\xFA\x96\x7B\x8C\xEA",         "日本語"},
    {"CrLfBecomesLf",       "a\r\nb\r\n",                       "a\nb\n"},
    {"LoneCrAndLfStay",     "a\rb\nc",                          "a\rb\nc"},
    {"FailureTextBytes",    "\x96\x7C\x96\xF3\x81\x84\x81\x83", "翻訳＞＜"},
    {"UnassignedPairIsOneQuestionMark", "a\x85\x40" "b",        "a?b"},
    {"UndefinedSingleByte", "a\x80" "b",                        "a?b"},
    {"LeadByteAtTheEnd",    "a\x93",                            "a?"},
};

// Separate classes keep each table with its own converter.
class ToShiftJisTest : public testing::TestWithParam<TConversionCase> {};
class ToUtf8Test : public testing::TestWithParam<TConversionCase> {};

INSTANTIATE_TEST_SUITE_P(Cases, ToShiftJisTest, testing::ValuesIn(ToShiftJisCases), [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Cases, ToUtf8Test, testing::ValuesIn(ToUtf8Cases), [](const auto& info) { return info.param.name; });

TEST_P(ToShiftJisTest, Converts) { EXPECT_EQ(Utf8ToShiftJis(GetParam().from), GetParam().to); }

TEST_P(ToUtf8Test, Converts) { EXPECT_EQ(ShiftJisToUtf8(GetParam().from), GetParam().to); }

TEST(ShiftJisEdge, LargeTextConvertsWhole)
{
    // Each round adds four bytes of UTF-8 and three of Shift-JIS, so the texts reach 80000 and
    // 60000 bytes. They hold no line breaks, which makes the way back exact.
    std::string utf8;
    Text expected;
    for (int index = 0; index < 20000; ++index) {
        utf8 += "語a";
        expected += "\x8C\xEA" "a";
    }
    EXPECT_EQ(Utf8ToShiftJis(utf8), expected);
    EXPECT_EQ(ShiftJisToUtf8(expected), utf8);
}

TEST(ShiftJisEdge, OneFinalLineEndIsDropped)
{
    // At most one line end goes, and a CR goes only together with its LF.
    EXPECT_EQ(WithoutFinalLineEnd("text\n"), "text");
    EXPECT_EQ(WithoutFinalLineEnd("text\r\n"), "text");
    EXPECT_EQ(WithoutFinalLineEnd("text\n\n"), "text\n");
    EXPECT_EQ(WithoutFinalLineEnd("text\r"), "text\r");
    EXPECT_EQ(WithoutFinalLineEnd("text"), "text");
    EXPECT_EQ(WithoutFinalLineEnd("\n"), "");
}

TEST(ShiftJisEdge, OutputEndsWithOneLineEnd)
{
    // An end is added only where none is present, so an empty text becomes a single line end.
    EXPECT_EQ(WithFinalLineEnd("text"), "text\n");
    EXPECT_EQ(WithFinalLineEnd("text\n"), "text\n");
    EXPECT_EQ(WithFinalLineEnd(""), "\n");
}

} // namespace
