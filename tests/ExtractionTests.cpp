/*
 * Checks how a translation is cut out of a result page, first through the token functions and then
 * through the whole extraction. A token is the stretch of bytes that ends at an occurrence of a
 * separator; what follows the last occurrence is not one. ExciteSorceProcess narrows the page down
 * to the text between two markers, then to what lies behind a tag end, then to what lies before
 * the closing tag. A separator that is not found gives FailureText, whose exact bytes are tested
 * on their own because the other tables compare with it.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "Extraction.h"

namespace {

using namespace std::string_literals;

// The marker has to occur twice, since the text wanted is the token that ends at the second
// occurrence.
const Text WorkedExample =
    "<textarea name=\"after\" rows=5>It is 5 &lt; 6.</textarea><input type=hidden name=\"after\" value=0>";

TEST(FailureText, ExactBytes)
{
    // The array is unsigned because values above 0x7F would be a narrowing error in a signed char
    // array. It has no closing NUL, so sizeof gives exactly the 46 bytes of 23 double-byte
    // characters.
    const unsigned char expected[] = {
        0x96, 0x7C, 0x96, 0xF3, 0x82, 0xB5, 0x82, 0xBD, 0x82, 0xAF, 0x82, 0xC7, 0x82, 0xED, 0x82, 0xA9,
        0x82, 0xE7, 0x82, 0xF1, 0x82, 0xA9, 0x82, 0xC1, 0x82, 0xBD, 0x81, 0x49, 0x82, 0xC5, 0x82, 0xE0,
        0x82, 0xAA, 0x82, 0xF1, 0x82, 0xCE, 0x82, 0xC1, 0x82, 0xBD, 0x81, 0x84, 0x81, 0x83};
    EXPECT_EQ(FailureText(), Text(reinterpret_cast<const char*>(expected), sizeof expected));
}

TEST(RemoveToken, TakesTokenZeroOff)
{
    struct {
        const char* name;
        Text text, separator, expectedToken, expectedRest;
    } const cases[] = {
        {"middle", "ab>cd>e", ">", "ab", "cd>e"},
        {"at position 1", ">abc", ">", "", "abc"},
        {"at the very end", "abc>", ">", "abc", ""},
        {"longer separator", "x</textarea>y", "</textarea", "x", ">y"},
        {"absent", "abc", ">", FailureText(), "abc"},
        {"empty separator", "abc", "", FailureText(), "abc"},
        {"separator longer than text", "ab", "abc", FailureText(), "ab"},
    };
    for (const auto& c : cases) {
        // RemoveToken changes its argument, so it works on a copy. When the separator is absent or
        // empty, the text must be left as it was.
        Text text = c.text;
        EXPECT_EQ(RemoveToken(text, c.separator), c.expectedToken) << c.name;
        EXPECT_EQ(text, c.expectedRest) << c.name;
    }
}

TEST(GetTokenIndex, TokensEndAtAnOccurrence)
{
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    // "a>>b>c" has separators at 1, 2 and 4, which gives the tokens "a", "" and "b"; index 3 would
    // need a fourth separator. A negative index gives an empty text and not the failure text. The
    // extreme indexes catch counting that overflows, such as n + 1 at Max.
    struct {
        const char* name;
        Text text, separator;
        std::int32_t n;
        Text expected;
    } const cases[] = {
        {"token 0", "a>>b>c", ">", 0, "a"},
        {"empty token", "a>>b>c", ">", 1, ""},
        {"last token", "a>>b>c", ">", 2, "b"},
        {"bytes after the last occurrence are no token", "a>>b>c", ">", 3, FailureText()},
        {"far beyond", "a>>b>c", ">", Max, FailureText()},
        {"negative", "a>>b>c", ">", -1, ""},
        {"most negative", "a>b", ">", Min, ""},
        {"empty separator", "a>b", "", 0, FailureText()},
        {"no occurrence", "abc", ">", 0, FailureText()},
        {"occurrences do not overlap", "aaa", "aa", 1, FailureText()},
        {"multi-byte separator", "xABCyABCz", "ABC", 1, "y"},
        {"NUL is an ordinary byte", "a\0>b\0>"s, ">", 1, "b\0"s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetTokenIndex(c.text, c.separator, c.n), c.expected) << c.name;
}

TEST(ExciteSorceProcess, WorkedExampleStepByStep)
{
    ASSERT_EQ(WorkedExample.size(), 96u);
    // Token 1 lies between the first and the second marker.
    const Text step1 = GetTokenIndex(WorkedExample, AfterMarker, 1);
    EXPECT_EQ(step1, " rows=5>It is 5 &lt; 6.</textarea><input type=hidden ");
    EXPECT_EQ(step1.size(), 53u);
    // Token 0 is " rows=5", the rest of the opening tag, so the content begins with token 1. It
    // runs up to the > of the closing tag, which is why "</textarea" is still attached.
    const Text step2 = GetTokenIndex(step1, TagEnd, 1);
    EXPECT_EQ(step2, "It is 5 &lt; 6.</textarea");
    // Cutting before "</textarea" leaves the content with its entities still encoded.
    EXPECT_EQ(GetTokenIndex(step2, TextAreaEnd, 0), "It is 5 &lt; 6.");
    EXPECT_EQ(ExciteSorceProcess(WorkedExample), "It is 5 &lt; 6.");
}

TEST(ExciteSorceProcess, PageShapes)
{
    const Text second = "<input name=\"after\">";
    // For "a>b" the tag-end step yields just "a", which has no "</textarea" behind it, so the
    // result is the failure text. An empty text area is a result of its own and gives "". The
    // search goes by bytes: the trail byte 0x6E counts as the n of the marker. That literal is
    // split because the a behind \x6E would be read as a hex digit.
    struct {
        const char* name;
        Text page;
        Text expected;
    } const cases[] = {
        {"empty page", "", FailureText()},
        {"marker once", "<textarea name=\"after\" rows=5>It is 5 &lt; 6.</textarea>", FailureText()},
        {"empty translation", "<textarea name=\"after\"></textarea>" + second, ""},
        {"one-byte > in the content", "<textarea name=\"after\">a>b</textarea>" + second, FailureText()},
        {"end tag in capitals", "<textarea name=\"after\">a</TEXTAREA>" + second, FailureText()},
        {"single quotes", "<textarea name='after'>a</textarea><input name='after'>", FailureText()},
        {"marker in capitals", "<textarea NAME=\"after\">a</textarea><input NAME=\"after\">", FailureText()},
        {"blanks around =", "<textarea name = \"after\">a</textarea><input name = \"after\">", FailureText()},
        {"third marker ignored", "<textarea name=\"after\">a</textarea>" + second + second, "a"},
        {"trail byte 0x6E starts the marker",
         "\x82\x6E" "ame=\"after\">X</textarea><i " + second, "X"},
        {"NUL bytes searched across", "<textarea name=\"after\">a\0b</textarea>\0"s + second, "a\0b"s},
        {"line breaks kept", "<textarea name=\"after\">a\r\nb</textarea>" + second, "a\r\nb"},
        {"double-byte content", "<textarea name=\"after\">\x94\x4C</textarea>" + second, "\x94\x4C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExciteSorceProcess(c.page), c.expected) << c.name;
}

} // namespace
