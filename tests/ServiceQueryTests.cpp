/*
 * Table-driven checks of the three functions that take a request target apart. SplitRequestTarget
 * cuts the path from the query, RawQueryValue picks one value out of the query and leaves it
 * escaped, and DecodePercentEscapes turns escapes into bytes. Keeping the search and the decoding
 * apart means that an escaped byte cannot act as a separator.
 */
#include "service/QueryDecoding.h"

#include <gtest/gtest.h>

namespace {

// The strings are std::string so that a row can hold a NUL byte. Such a row has to give its
// length, as EscapedNul does: built from the bare literal, the string would end at the NUL.
struct TDecodeCase {
    const char* name;
    std::string raw;
    std::string decoded;
};

// The client escapes only spaces, CR LF and control bytes; everything else arrives raw.
const TDecodeCase DecodeCases[] = {
    {"Empty",                  "",                          ""},
    {"PlainAscii",             "Hello",                     "Hello"},
    {"EscapedSpace",           "Hello%20world",             "Hello world"},
    {"LineBreakPair",          "a%0D%0Ab",                  "a\r\nb"},
    {"LoneLineFeed",           "a%0Ab",                     "a\nb"},
    {"LoneCarriageReturn",     "a%0Db",                     "a\rb"},
    {"LowerCaseHexDigits",     "%0d%0a%7e",                 "\r\n~"},
    {"EscapedNul",             "a%00b",                     std::string("a\0b", 3)},
    {"EscapedHighByte",        "%94%4C",                    "\x94\x4C"},
    {"PlusStaysPlus",          "1+1=2",                     "1+1=2"},
    {"QuestionAndSlashStay",   "why?/how",                  "why?/how"},
    {"RawShiftJisBytes",       "\x94\x4C\x82\xAA",          "\x94\x4C\x82\xAA"},
    {"RawTrailByteIsPercent",  "\x81\x25" "41",             "\x81" "A"},
    {"FullWidthPercentStays",  "100\x81\x93",               "100\x81\x93"},
    {"PercentAtEnd",           "100%",                      "100%"},
    {"PercentOneDigitAtEnd",   "%4",                        "%4"},
    {"PercentNonHex",          "%zz%2",                     "%zz%2"},
    {"PercentHalfHex",         "%4g",                       "%4g"},
    {"DoublePercent",          "%%41",                      "%A"},
    {"EscapedPercentOnce",     "%2541",                     "%41"},
    {"EscapesBackToBack",      "%41%42%43",                 "ABC"},
};

class DecodePercentEscapesTest : public testing::TestWithParam<TDecodeCase> {};

// The decoder works byte by byte and knows nothing of Shift_JIS pairs: 81 25 followed by "41"
// becomes 81 and "A", because 25 is "%". A "%" without two hex digits stays, and the scan goes on
// at the next byte, so "%%41" gives "%A". Output is not decoded again: "%2541" stops at "%41".
TEST_P(DecodePercentEscapesTest, DecodesOnlyValidEscapes)
{
    EXPECT_EQ(DecodePercentEscapes(GetParam().raw), GetParam().decoded);
}

INSTANTIATE_TEST_SUITE_P(Table, DecodePercentEscapesTest, testing::ValuesIn(DecodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty value and a missing one differ: "before=" yields "", while "before" without "=" yields
// nullopt.
struct TQueryCase {
    const char* name;
    std::string query;
    std::string key;
    std::optional<std::string> value;
};

const TQueryCase QueryCases[] = {
    {"ClientShape",          "before=Hello%20world&wb_lp=ENJA",  "before", "Hello%20world"},
    {"SecondKey",            "before=Hello%20world&wb_lp=ENJA",  "wb_lp",  "ENJA"},
    {"EmptyValue",           "before=&wb_lp=ENJA",               "before", ""},
    {"MissingKey",           "wb_lp=ENJA",                       "before", std::nullopt},
    {"KeyWithoutEquals",     "before&wb_lp=ENJA",                "before", std::nullopt},
    {"FirstOccurrenceWins",  "before=a&before=b",                "before", "a"},
    {"KeyIsNotAPrefix",      "beforehand=x&before=y",            "before", "y"},
    {"EqualsInValueKept",    "before=a=b?c&wb_lp=JAEN",          "before", "a=b?c"},
    {"EscapedKeyNotDecoded", "b%65fore=x",                       "before", std::nullopt},
    {"EmptyQuery",           "",                                 "before", std::nullopt},
    {"EmptyPairsSkipped",    "&&before=z&",                      "before", "z"},
};

class RawQueryValueTest : public testing::TestWithParam<TQueryCase> {};

// Keys are compared whole and still escaped, so "b%65fore" does not match "before". Only the first
// "=" of a pair separates, which keeps "a=b?c" in one piece.
TEST_P(RawQueryValueTest, FindsTheFirstPairWithTheKey)
{
    const auto value = RawQueryValue(GetParam().query, GetParam().key);
    // Stops the test on a mismatch, so that below both optionals hold a value or neither does.
    ASSERT_EQ(value.has_value(), GetParam().value.has_value());
    if (value) {
        EXPECT_EQ(*value, *GetParam().value);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RawQueryValueTest, testing::ValuesIn(QueryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SplitRequestTargetTest, SplitsAtTheFirstQuestionMark)
{
    // The second "?" belongs to the text and must stay in the query.
    const TRequestTarget parts = SplitRequestTarget("/world/english/?before=why?&wb_lp=ENJA");
    EXPECT_EQ(parts.path, "/world/english/");
    EXPECT_EQ(parts.query, "before=why?&wb_lp=ENJA");
}

TEST(SplitRequestTargetTest, TargetWithoutQueryHasAnEmptyQuery)
{
    const TRequestTarget parts = SplitRequestTarget("/world/english/");
    EXPECT_EQ(parts.path, "/world/english/");
    EXPECT_EQ(parts.query, "");
}

} // namespace
