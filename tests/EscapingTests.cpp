/*
 * Checks the byte-level rules that turn a source text into a request URL and a page's entities
 * into plain characters, using tables of exact bytes. EscapeSourceText and DecodeEntities are then
 * compared with their row-by-row forms on edge texts, seeded random texts and long texts, so a
 * difference between the two ways of computing a result shows up together with its input. The set
 * of lead bytes is shared state: tests that change it call SetLeadBytes before both forms run and
 * hold a TLeadByteGuard meanwhile. The last test covers the service address taken from the
 * environment.
 */
#include <cstdlib>
#include <random>

#include <gtest/gtest.h>

#include "Direction.h"
#include "Escaping.h"
#include "Extraction.h"
#include "ServiceHost.h"
#include "support/LeadByteGuard.h"

namespace {

using namespace std::string_literals;

// A count of zero or less skips the loop and gives an empty text.
Text Repeat(const Text& piece, int times)
{
    Text result;
    for (int i = 0; i < times; ++i)
        result += piece;
    return result;
}

// A plain literal turned into Text ends at its first NUL, so rows with a NUL inside use the s
// suffix to keep their full length.
struct TCase {
    const char* name;
    Text input;
    Text expected;
};

TEST(ReplaceAll, LeftToRightWithoutOverlapsOrResearch)
{
    // The search goes on behind a match: "aaaaa" has "aa" at 0 and 2 and the last a stays, giving
    // "bba". A lead byte takes the next byte with it, so in 82 26 26 the first & belongs to a pair
    // and only the second is replaced.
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
    // The order of the replacements shows in the results. A typed % must be changed before any row
    // inserts one, or the % of "%20" and "%0D%0A" would be changed too. TABs go after the CR LF
    // row, so CR TAB LF leaves a bare CR LF. Literals such as "\x81\x94" "1" are split because a
    // hex escape would take the following digit as its own.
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
    // 4,194,304 spaces become "%20" each, which makes 12,582,912 bytes.
    EXPECT_EQ(EscapeSourceText(Text(size, ' ')).size(), 3 * size);
    // An ampersand grows from one byte to the nine of "%20and%20".
    EXPECT_EQ(EscapeSourceText(Text(size, '&')).size(), 9 * size);
}

TEST(ComposeRequestUrl, HelloWorld)
{
    const Text source = "Hello world";
    // The direction is chosen from the unescaped source while the URL gets the escaped one.
    // ComposeRequestUrl must not escape again, or the % of "%20" would change.
    EXPECT_EQ(ComposeRequestUrl("127.0.0.1:8047", EscapeSourceText(source), LungAutoSelect(source)),
              "http://127.0.0.1:8047/world/english/?before=Hello%20world&wb_lp=ENJA");
    // An empty text still leaves the before parameter in place, with nothing behind its equals
    // sign.
    EXPECT_EQ(ComposeRequestUrl("example.org", "", "JAEN"), "http://example.org/world/english/?before=&wb_lp=JAEN");
}

TEST(DecodeEntities, ThreeEntitiesOnly)
{
    // In "&&lt;" the first & starts no entity and stays, while the second one does. A NUL ends the
    // decoding but not the text: the bytes from it on are kept as they came, entities included.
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
    // The failure text holds no entity, so it can take the same path as a translation and come out
    // byte for byte.
    EXPECT_EQ(DecodeEntities(FailureText()), FailureText());
}

// A view made from a literal ends at the first NUL, so a set that includes byte 0 has to be passed
// as a std::string.
TLeadByteSet LeadBytesOf(std::string_view bytes)
{
    TLeadByteSet set;
    // Where char is signed, 0x82 is negative and would turn into an index far outside the set
    // without the cast to unsigned char.
    for (const char byte : bytes)
        set.set(static_cast<unsigned char>(byte));
    return set;
}

// Texts where a one-pass form could go wrong: lead bytes before, inside and at the end of patterns, rows
// that feed later rows, patterns cut off by the end of the text or by a NUL.
const Text OnePassEdgeTexts[] = {
    "",
    "&",
    "\x82&&",
    "\x82\x82&",
    "\x82\x82\x82&",
    "a\x82",
    "\x82",
    "\r\n\r\r\n\n",
    "\r\t\n",
    "\r",
    "\x82\r\n",
    "\x82\t \t",
    "& # % \t\r\n",
    "&quot;&gt;&lt;",
    "&quot",
    "&&quot;",
    "\x82&quot;&lt;",
    "\x82\x82&gt;",
    "&lt;\0&lt;"s,
    "\x82\0&gt;"s,
    "&g\0t;"s,
    "&amp;quot;",
    "\x81\x94\x81\x93#%",
};

TEST(OnePass, EqualsRowByRowOnEdgeTexts)
{
    // Declared before the first SetLeadBytes, so it covers the changed sets up to the end of the
    // test.
    const TLeadByteGuard guard;
    const struct {
        const char* name;
        TLeadByteSet leadBytes;
    } sets[] = {
        {"Shift-JIS", ShiftJisLeadBytes()},
        {"western (empty)", TLeadByteSet()},
        // Sets that take bytes of the tables: the one pass must still give what the rows give.
        {"space and ampersand are lead bytes", LeadBytesOf(" &\x82")},
        {"letters of the replacements are lead bytes", LeadBytesOf("adn0\x82")},
        {"0x94 lead without 0x81", LeadBytesOf("\x94")},
        {"every byte", LeadBytesOf(std::string(1, '\0') + "\x01\x09\x0D\x20\x22\x23\x25\x26\x3B\x3C\x3E\x67\x6C\x74")},
    };
    for (const auto& set : sets) {
        SetLeadBytes(set.leadBytes);
        for (const Text& text : OnePassEdgeTexts) {
            // PrintToString quotes the text and escapes its control bytes, so a failing input can
            // be read from the message.
            EXPECT_EQ(EscapeSourceText(text), EscapeSourceTextRowByRow(text)) << set.name << ": " << testing::PrintToString(text);
            EXPECT_EQ(DecodeEntities(text), DecodeEntitiesRowByRow(text)) << set.name << ": " << testing::PrintToString(text);
        }
    }
}

TEST(OnePass, EqualsRowByRowOnRandomTexts)
{
    const TLeadByteGuard guard;
    // Bytes of the patterns and replacements, lead bytes, a trail byte below 0x40 and NUL, in any order.
    const Text alphabet = "&#%\r\n\t aqoutgl;\"<>\x81\x82\x93\x94\xE0\xA1\x40\0"s;
    // The fixed seed gives the same texts in each run, so a failure can be repeated. The generator
    // runs on from one set to the next, so the two sets do not get the same sequence.
    std::mt19937 random(8);
    for (const TLeadByteSet& set : {ShiftJisLeadBytes(), TLeadByteSet()}) {
        SetLeadBytes(set);
        for (int round = 0; round < 20000; ++round) {
            // Lengths run from 0 to 39, so empty and very short texts come up as well.
            Text text(random() % 40, ' ');
            for (char& byte : text)
                byte = alphabet[random() % alphabet.size()];
            // ASSERT ends the test at the first difference instead of reporting up to 40,000
            // rounds one by one.
            ASSERT_EQ(EscapeSourceText(text), EscapeSourceTextRowByRow(text)) << testing::PrintToString(text);
            ASSERT_EQ(DecodeEntities(text), DecodeEntitiesRowByRow(text)) << testing::PrintToString(text);
        }
    }
}

TEST(OnePass, EqualsRowByRowOnLongRandomTexts)
{
    const TLeadByteGuard guard;
    // Pieces that put patterns, cut patterns, lead bytes and pairs at every place of the 16-byte windows the
    // one pass goes by, in runs dense enough for both of its ways through a window.
    const Text pieces[] = {"&",      " ",   "\r\n", "\r",       "\n",     "\t", "#",     "%",    "&quot;", "&gt;",
                           "&lt;",   "&amp;", "&q", "\x82",     "\x82\xA0", "\x82&", "\x82\x82", "\xE0 ", "A", "xyz",
                           "\x81\x94", std::string(1, '\0'), "Jerry", "\xA1", "100"};
    TLeadByteSet threeRuns = ShiftJisLeadBytes();
    threeRuns.set('A'); // three runs of lead bytes, one of them below every byte of the Shift-JIS set
    TLeadByteSet oneByte;
    oneByte.set(0x82);
    std::mt19937 random(16);
    for (const TLeadByteSet& set : {ShiftJisLeadBytes(), TLeadByteSet(), threeRuns, oneByte}) {
        SetLeadBytes(set);
        for (int round = 0; round < 3000; ++round) {
            Text text;
            // The drawn length is a lower bound from 0 to 399. Whole pieces are added until it is
            // reached, so a text can run over it by up to five bytes, one less than the longest
            // piece, "&quot;".
            const std::size_t length = random() % 400;
            while (text.size() < length)
                text += pieces[random() % std::size(pieces)];
            ASSERT_EQ(EscapeSourceText(text), EscapeSourceTextRowByRow(text)) << testing::PrintToString(text);
            ASSERT_EQ(DecodeEntities(text), DecodeEntitiesRowByRow(text)) << testing::PrintToString(text);
        }
    }
}

// With the a in front, the lead bytes sit at odd offsets, so a block of even size that starts at
// an even offset ends on one. In "pairs only" the 10,000 bytes before the & form 5,000 pairs,
// which leaves the & a character of its own. 20,000 ampersands grow to 180,000 bytes. Behind 4095
// x bytes, CR is at offset 4095 and LF at 4096.
TEST(OnePass, LongTextsCrossTheOutputBlocks)
{
    // A lead byte as the last byte of a block of the output, and outputs that outgrow every estimate.
    const struct {
        const char* name;
        Text text;
    } cases[] = {
        {"lead bytes shifted by one", "a" + Repeat("\x82&", 5000)},
        {"pairs only", Repeat("\x82\x82", 5000) + "&"},
        {"all ampersands", Text(20000, '&')},
        {"all spaces then entities", Text(9000, ' ') + Repeat("&quot;&lt;", 900)},
        {"CR LF across a block edge", Text(4095, 'x') + "\r\n" + Text(4095, 'x') + "\r\t\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeSourceText(c.text), EscapeSourceTextRowByRow(c.text)) << c.name;
        EXPECT_EQ(DecodeEntities(c.text), DecodeEntitiesRowByRow(c.text)) << c.name;
    }
}

TEST(ServiceHost, DefaultUnlessTheVariableIsSetAndNotEmpty)
{
    // The test changes the variable between calls in one process, so it also fails if ServiceHost
    // keeps the value of its first call.
    ASSERT_EQ(unsetenv(ServiceHostVariable), 0);
    EXPECT_EQ(ServiceHost(), "127.0.0.1:8047");
    ASSERT_EQ(setenv(ServiceHostVariable, "", 1), 0);
    EXPECT_EQ(ServiceHost(), "127.0.0.1:8047");
    ASSERT_EQ(setenv(ServiceHostVariable, "translate.example:8080", 1), 0);
    EXPECT_EQ(ServiceHost(), "translate.example:8080");
    // The environment belongs to the whole process, so the variable is removed again for the tests
    // that follow.
    unsetenv(ServiceHostVariable);
}

} // namespace
