/*
 * Checks how Shift-JIS text is counted in characters and how that count picks the translation
 * direction. A text goes out as JAEN only if double-byte characters make up more than 45 % of all
 * its characters, line breaks and blanks included. The lead bytes are shared state that one test
 * replaces.
 */
#include <gtest/gtest.h>

#include "Direction.h"
#include "Text.h"
#include "support/LeadByteGuard.h"

namespace {

Text Repeat(const Text& piece, int times)
{
    Text result;
    for (int i = 0; i < times; ++i)
        result += piece;
    return result;
}

const Text A = "\x82\xA0"; // あ
const Text I = "\x82\xA2"; // い

TEST(LeadBytes, ShiftJisRanges)
{
    const TLeadByteSet set = ShiftJisLeadBytes();
    for (unsigned byte = 0; byte < 256; ++byte) {
        const bool expected = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
        EXPECT_EQ(set.test(byte), expected) << "byte " << byte;
    }
    // The set in use must be the Shift-JIS one at this point, so a test that changes it has to put
    // it back.
    EXPECT_EQ(LeadBytes(), set);
}

TEST(CharCount, LeadByteTakesTheNextByteUnlessItIsLast)
{
    // A lead byte takes whatever follows, even a NUL: 82 00 61 counts as two characters. The
    // explicit length keeps the NUL in that text.
    struct {
        const char* name;
        Text text;
        std::size_t expected;
    } const cases[] = {
        {"empty", "", 0},
        {"ascii", "abc", 3},
        {"double-byte", A + I, 2},
        {"lead byte last", "a\x82", 2},
        {"lead byte alone", "\x82", 1},
        {"lead byte before NUL", Text("\x82\0a", 3), 2},
        {"half-width katakana", "\xB1\xB2\xDF", 3},
        {"line break and tab", A + "\r\n\t ", 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharCount(c.text), c.expected) << c.name;
}

// The limit itself is not enough: 9 of 20 is 45 % and stays ENJA, 10 of 21 is about 47.6 %. With
// line breaks, あ and い are 2 of 6 characters. A cut-off lead byte counts as single: 1 of 2 gives
// JAEN, 1 of 4 gives ENJA.
TEST(LungAutoSelect, DirectionFromShareOfDoubleByteCharacters)
{
    struct {
        const char* name;
        Text text;
        Text expected;
    } const cases[] = {
        {"empty", "", "ENJA"},
        {"ascii only", "Hello world", "ENJA"},
        {"9 of 20 is exactly 45 %", Repeat(A, 9) + Repeat("x", 11), "ENJA"},
        {"10 of 21 is over 45 %", Repeat(A, 10) + Repeat("x", 11), "JAEN"},
        {"double-byte only", A + I, "JAEN"},
        {"line breaks count", A + "\r\n" + I + "\r\n", "ENJA"},
        {"same without line breaks", A + I, "JAEN"},
        {"spaces and tabs count", A + " \t", "ENJA"},
        {"half-width katakana only", "\xB1\xB2\xB3\xB4", "ENJA"},
        {"lead byte last is single-byte", A + "\x82", "JAEN"},
        {"lead byte last tips the share", A + "ab\x82", "ENJA"},
        {"full-width signs stay double-byte", "\x81\x94\x81\x93", "JAEN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LungAutoSelect(c.text), c.expected) << c.name;
}

TEST(LungAutoSelect, WesternLocaleWithoutLeadBytesAlwaysGivesEnglishToJapanese)
{
    // Declared before the change, as the set is shared with the other tests.
    TLeadByteGuard guard;
    SetLeadBytes(TLeadByteSet());
    EXPECT_EQ(LungAutoSelect(A + I + A), "ENJA");
    // Without lead bytes each of the four bytes is a character, so the double-byte share is zero
    // for any text.
    EXPECT_EQ(CharCount(A + I), 4u);
}

} // namespace
