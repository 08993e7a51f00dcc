#include <cstdlib>

#include <gtest/gtest.h>

#include "Direction.h"
#include "Escaping.h"
#include "Extraction.h"
#include "ServiceHost.h"

namespace {

using namespace std::string_literals;

struct TCase {
    const char* name;
    Text input;
    Text expected;
};

TEST(ReplaceAll, LeftToRightWithoutOverlapsOrResearch)
{
    struct {
        const char* name;
        Text text, pattern, replacement, expected;
    } const cases[] = {
        {"every occurrence", "a-b-c", "-", "+", "a+b+c"},
        {"no overlaps", "aaaaa", "aa", "b", "bba"},
        {"inserted bytes not searched", "xx", "x", "xx", "xxxx"},
        {"case-sensitive", "aAa", "a", "b", "bAb"},
        {"pattern longer than text", "ab", "abc", "z", "ab"},
        {"empty pattern never found", "ab", "", "z", "ab"},
        {"match at the very end", "ab&", "&", "+", "ab+"},
        {"second byte of a double-byte character", "\x82&&", "&", "+", "\x82&+"},
        {"pattern starting inside a pair", "\x95\x5C\x5C", "\x5C", "/", "\x95\x5C/"},
        {"lead byte last is a character", "a\x82", "\x82", "L", "aL"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceAll(c.text, c.pattern, c.replacement), c.expected) << c.name;
}

TEST(EscapeSourceText, RowsInOrder)
{
    const TCase cases[] = {
        {"ampersand", "A&B", "A%20and%20B"},
        {"number sign", "#1", "\x81\x94" "1"},
        {"percent sign", "100%", "100\x81\x93"},
        {"typed %20 is no space", "%20", "\x81\x93" "20"},
        {"leading and trailing spaces kept", " a ", "%20a%20"},
        {"CR LF", "a\r\nb", "a%0D%0Ab"},
        {"lone LF unchanged", "a\nb", "a\nb"},
        {"lone CR unchanged", "a\rb", "a\rb"},
        {"LF CR is no pair", "\n\r", "\n\r"},
        {"TAB between CR and LF joins them", "\r\t\n", "\r\n"},
        {"TAB removed", "a\tb", "ab"},
        {"TABs only give nothing", "\t\t\t", ""},
        {"unescaped ASCII", "+=?/\\:;'\"<>", "+=?/\\:;'\"<>"},
        {"double-byte and half-width kept", "\x82\xA0\xB1\x95\x5C", "\x82\xA0\xB1\x95\x5C"},
        {"ampersand behind a lead byte kept", "\x82&&", "\x82&%20and%20"},
        {"NUL and other controls kept", "a\0\x01\x7F"s, "a\0\x01\x7F"s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeSourceText(c.input), c.expected) << c.name;
}

TEST(EscapeSourceText, LargeInputsStayLinear)
{
    // A quadratic replacement would not finish these within the test's time limit.
    const std::size_t size = 4u << 20;
    EXPECT_EQ(EscapeSourceText(Text(size, ' ')).size(), 3 * size);
    EXPECT_EQ(EscapeSourceText(Text(size, '&')).size(), 9 * size);
}

TEST(ComposeRequestUrl, HelloWorld)
{
    const Text source = "Hello world";
    EXPECT_EQ(ComposeRequestUrl("127.0.0.1:8047", EscapeSourceText(source), LungAutoSelect(source)),
              "http://127.0.0.1:8047/world/english/?before=Hello%20world&wb_lp=ENJA");
    EXPECT_EQ(ComposeRequestUrl("example.org", "", "JAEN"), "http://example.org/world/english/?before=&wb_lp=JAEN");
}

TEST(DecodeEntities, ThreeEntitiesOnly)
{
    const TCase cases[] = {
        {"less than", "1 &lt; 2", "1 < 2"},
        {"all three", "&quot;&gt;&lt;", "\"><"},
        {"amp not decoded", "&amp;lt;", "&amp;lt;"},
        {"upper case not decoded", "&QUOT;&LT;", "&QUOT;&LT;"},
        {"numeric references not decoded", "&#60;&#x3C;", "&#60;&#x3C;"},
        {"no semicolon not decoded", "&lt &gt", "&lt &gt"},
        {"no cascade", "&&lt;", "&<"},
        {"stops at the first NUL", "&lt;\0&lt;"s, "<\0&lt;"s},
        {"NUL first", "\0&gt;"s, "\0&gt;"s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeEntities(c.input), c.expected) << c.name;
    EXPECT_EQ(DecodeEntities(FailureText()), FailureText());
}

TEST(ServiceHost, DefaultUnlessTheVariableIsSetAndNotEmpty)
{
    ASSERT_EQ(unsetenv(ServiceHostVariable), 0);
    EXPECT_EQ(ServiceHost(), "127.0.0.1:8047");
    ASSERT_EQ(setenv(ServiceHostVariable, "", 1), 0);
    EXPECT_EQ(ServiceHost(), "127.0.0.1:8047");
    ASSERT_EQ(setenv(ServiceHostVariable, "translate.example:8080", 1), 0);
    EXPECT_EQ(ServiceHost(), "translate.example:8080");
    unsetenv(ServiceHostVariable);
}

} // namespace
