/*
 * Table-driven checks of two line helpers: SplitLines cuts text into lines, and OnOneLine puts a
 * space for each line break. They differ on a CR with no LF after it, which stays in the line for
 * the first but counts as a break for the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineMode.h"

namespace {

struct TSplitCase {
    const char* name;
    std::string input;
    std::vector<std::string> lines;
};

// A line end closes a line, so "a\nb\n" gives two lines and empty text none. Just one CR goes with
// its LF: "a\r\r\n" leaves "a\r".
const TSplitCase SplitCases[] = {
    {"Empty",                  "",                  {}},
    {"OneLineEnd",             "\n",                {""}},
    {"NoLineEndAtAll",         "abc",               {"abc"}},
    {"FinalLineEndAddsNoLine", "a\nb\n",            {"a", "b"}},
    {"LastLineWithoutEnd",     "a\nb",              {"a", "b"}},
    {"CrLfEnds",               "a\r\n\r\nb\r\n",    {"a", "", "b"}},
    {"OnlyTheCrBeforeLfGoes",  "a\r\r\nb\rc\n\r",   {"a\r", "b\rc", "\r"}},
    {"EmptyLinesKept",         "\n\na\n\n",         {"", "", "a", ""}},
    {"ShiftJisTrailBytesKept", "\x83\x5C\n\x95\x5C", {"\x83\x5C", "\x95\x5C"}},
};

class SplitLinesTest : public testing::TestWithParam<TSplitCase> {};

// The row's name becomes the test's name, so it must be unique and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, SplitLinesTest, testing::ValuesIn(SplitCases), [](const auto& info) { return info.param.name; });

TEST_P(SplitLinesTest, Splits)
{
    const std::vector<std::string_view> lines = SplitLines(GetParam().input);
    // Copied into strings to match the expected vector's type.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), GetParam().lines);
}

struct TOneLineCase {
    const char* name;
    std::string text;
    std::string line;
};

// LF before CR is no pair, so "a\n\rb" gets two spaces; breaks at either end also become spaces,
// not trimmed.
const TOneLineCase OneLineCases[] = {
    {"NoBreak",              "a b",            "a b"},
    {"CrLfIsOneSpace",       "a\r\nb",         "a b"},
    {"LoneLfAndLoneCr",      "a\nb\rc",        "a b c"},
    {"LfCrIsTwoBreaks",      "a\n\rb",         "a  b"},
    {"BreaksAtBothEnds",     "\r\na\r\n",      " a "},
    {"CrAtTheEnd",           "a\r",            "a "},
    {"DoubleByteKept",       "\x82\xA0\r\n\x82\xA2", "\x82\xA0 \x82\xA2"},
};

class OnOneLineTest : public testing::TestWithParam<TOneLineCase> {};

INSTANTIATE_TEST_SUITE_P(Cases, OnOneLineTest, testing::ValuesIn(OneLineCases), [](const auto& info) { return info.param.name; });

TEST_P(OnOneLineTest, JoinsLines) { EXPECT_EQ(OnOneLine(GetParam().text), GetParam().line); }

} // namespace
