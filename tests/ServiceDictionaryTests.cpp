/*
 * Checks the dictionary side of the engine: loading EDICT text into TEdict, finding entries by
 * headword or reading, stripping notes from glosses, and converting between Shift_JIS and UTF-8.
 * The lookup tests share a fixture that writes a small dictionary to a temporary folder and loads
 * it afresh for each test, while the load tests supply their own file, path or text. Gloss and
 * charset rules are tables of input and expected output. In both charset directions, what cannot
 * be converted becomes a question mark and the text around it survives.
 */
#include "engine/Charset.h"
#include "engine/EngineError.h"
#include "engine/dictionary/Edict.h"
#include "engine/dictionary/EnglishGlosser.h"
#include "engine/english/EnglishMorphology.h"
#include "support/ServiceSupport.h"

#include <gtest/gtest.h>

namespace {

class EdictFixtureTest : public testing::Test {
protected:
    // Must stay declared before edict: members are initialised in this order, and the initialiser
    // of edict writes its file into this folder.
    TTempDir dir;
    TEdict edict = TEdict::LoadFile(WriteEdictFixture(dir, SmallEdictLines()));
};

TEST_F(EdictFixtureTest, LoadsEveryEntryLineAndSkipsTheHeaderAndNonEntries)
{
    // All lines but the header and the last one, which is no entry.
    EXPECT_EQ(edict.Size(), SmallEdictLines().size() - 2);
}

TEST_F(EdictFixtureTest, ParsesHeadwordReadingGlossesAndCommonMark)
{
    const TEdictEntry* entry = edict.Find("食べる");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->headword, "食べる");
    EXPECT_EQ(entry->reading, "たべる");
    ASSERT_EQ(entry->glosses.size(), 2u);
    // Loading keeps tags, sense numbers and notes in the gloss text; removing them is the work of
    // PlainGloss.
    EXPECT_EQ(entry->glosses[0], "(v1,vt) (1) to eat");
    EXPECT_EQ(entry->glosses[1], "(v1,vt) (2) to live on (e.g. a salary)");
    EXPECT_TRUE(entry->common);

    const TEdictEntry* kanaWord = edict.Find("キャット");
    ASSERT_NE(kanaWord, nullptr);
    // A headword written in kana has an empty reading, not a copy of itself.
    EXPECT_EQ(kanaWord->reading, "");
    EXPECT_FALSE(kanaWord->common);
}

TEST_F(EdictFixtureTest, FindPrefersTheCommonEntryOfAHeadword)
{
    const TEdictEntry* entry = edict.Find("猫");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->reading, "ねこ");
}

TEST_F(EdictFixtureTest, FindFallsBackToTheReading)
{
    const TEdictEntry* entry = edict.Find("ねこ");
    ASSERT_NE(entry, nullptr);
    // The key matched a reading, so the headword of the entry found differs from the text asked
    // for. A key that matches neither gives a null pointer, as the next check shows.
    EXPECT_EQ(entry->headword, "猫");
    EXPECT_EQ(edict.Find("とり"), nullptr);
}

TEST_F(EdictFixtureTest, ReadingTellsHomographsApart)
{
    // Both entries have the same headword, so only the second argument decides which one is
    // returned.
    const TEdictEntry* he = edict.Find("彼", "かれ");
    const TEdictEntry* that = edict.Find("彼", "あれ");
    ASSERT_NE(he, nullptr);
    ASSERT_NE(that, nullptr);
    EXPECT_EQ(he->glosses[0], "(pn) (1) he");
    EXPECT_EQ(that->glosses[0], "(pn) (1) (uk) that");
    // An unknown reading gives what Find without a reading gives: the first common entry.
    EXPECT_EQ(edict.Find("彼", "ひ"), edict.Find("彼"));
}

TEST(EdictLoadTest, MissingFileNamesThePackage)
{
    const TTempDir dir;
    // The folder is new and empty, so nothing can exist under this name; the expected message is
    // built from the path because the folder's name is not known beforehand.
    const std::string path = dir.Path() + "/absent";
    try {
        TEdict::LoadFile(path);
        FAIL() << "no error for a missing dictionary";
    } catch (const EEngineError& error) {
        EXPECT_EQ(std::string(error.what()), "cannot read the EDICT dictionary " + path +
                                                 ": install the Debian package edict (or name another file with --edict)");
    }
}

TEST(EdictLoadTest, FolderIsNoDictionary)
{
    const TTempDir dir;
    // The path exists but cannot be read as a file, so a check for existence alone would not be
    // enough.
    EXPECT_THROW(TEdict::LoadFile(dir.Path()), EEngineError);
}

TEST(EdictLoadTest, FileWithoutEntriesIsRefused)
{
    const TTempDir dir;
    // This file can be read; it is refused because not one entry comes out of it.
    const std::string path = WriteEdictFixture(dir, {"no entries here"});
    try {
        TEdict::LoadFile(path);
        FAIL() << "no error for an empty dictionary";
    } catch (const EEngineError& error) {
        EXPECT_EQ(std::string(error.what()), "the EDICT dictionary " + path + " holds no entries");
    }
}

TEST(EdictLoadTest, CrLfLinesAndMissingFinalLineEnd)
{
    // The first line ends in CR LF and the second has no line end. Neither the (P) mark nor a
    // leftover CR after the last slash may count as a gloss, which is why the first entry must
    // have exactly one.
    const TEdict edict = TEdict::FromUtf8("犬 [いぬ] /(n) dog/(P)/\r\n鳥 [とり] /(n) bird/");
    ASSERT_EQ(edict.Size(), 2u);
    EXPECT_EQ(edict.Entries()[0].glosses.size(), 1u);
    EXPECT_EQ(edict.Entries()[0].glosses[0], "(n) dog");
    EXPECT_EQ(edict.Entries()[1].glosses[0], "(n) bird");
    EXPECT_FALSE(edict.Entries()[1].common);
}

struct TGlossCase {
    const char* name;
    std::string gloss;
    std::string plain;
};

// Round and curly brackets are dropped with their content, nested ones as a whole. The blanks
// around a dropped note shrink to one, so "to (about) the extent that" keeps single spacing. A
// gloss made of notes alone gives an empty string, which callers must expect, and a closing
// bracket without an opening one stays as text.
const TGlossCase GlossCases[] = {
    {"TagsBeforeText",   "(n) (1) cat",                                 "cat"},
    {"NoteAfterText",    "cat (esp. the domestic cat, Felis catus)",    "cat"},
    {"NestedNotes",      "running (for election (in Japan))",           "running"},
    {"BracedField",      "{comp} file",                                 "file"},
    {"NoteInTheMiddle",  "to (about) the extent that",                  "to the extent that"},
    {"OnlyNotes",        "(n) (uk)",                                    ""},
    {"PlainText",        "well-liked",                                  "well-liked"},
    {"UnbalancedClose",  "a) b",                                        "a) b"},
};

class PlainGlossTest : public testing::TestWithParam<TGlossCase> {};

TEST_P(PlainGlossTest, DropsBracketedNotes)
{
    EXPECT_EQ(PlainGloss(GetParam().gloss), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(Table, PlainGlossTest, testing::ValuesIn(GlossCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TCharsetCase {
    const char* name;
    std::string input;
    std::string output;
};

// A lead byte without a valid trail byte is replaced alone and the next byte is read afresh: 0x94
// before CR LF gives "?" and the line break is kept.
const TCharsetCase ShiftJisToUtf8Cases[] = {
    {"Ascii",              "cat",                  "cat"},
    {"Kanji",              "\x94\x4C",             "猫"},
    {"HalfWidthKatakana",  "\xB1",                 "ｱ"},
    {"LeadByteAtEnd",      "a\x94",                "a?"},
    {"LeadBeforeControl",  "\x94\x0D\x0A",         "?\r\n"},
    {"UnusedByte",         "\xA0z",                "?z"},
};

class ShiftJisToUtf8Test : public testing::TestWithParam<TCharsetCase> {};

TEST_P(ShiftJisToUtf8Test, ReplacesWhatIsNotShiftJis)
{
    EXPECT_EQ(ShiftJisToUtf8(GetParam().input), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Table, ShiftJisToUtf8Test, testing::ValuesIn(ShiftJisToUtf8Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// One question mark stands for a whole character or broken sequence, not for each byte: the four
// bytes of the emoji give one, and so do the two bytes left of a three-byte character. The
// literals are split before the b because it is a hex digit and would otherwise extend the escape.
const TCharsetCase Utf8ToShiftJisCases[] = {
    {"Kanji",              "猫",                   "\x94\x4C"},
    {"NotInCodePage932",   "a\xF0\x9F\x98\x80" "b", "a?b"},   // an emoji
    {"BrokenUtf8",         "a\xE7\x8C" "b",        "a?b"},
    {"FullWidthNumber",    "＃",                   "\x81\x94"},
};

class Utf8ToShiftJisTest : public testing::TestWithParam<TCharsetCase> {};

TEST_P(Utf8ToShiftJisTest, ReplacesWhatShiftJisCannotHold)
{
    EXPECT_EQ(Utf8ToShiftJis(GetParam().input), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Table, Utf8ToShiftJisTest, testing::ValuesIn(Utf8ToShiftJisCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
