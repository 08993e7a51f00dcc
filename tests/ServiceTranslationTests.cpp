/*
 * Checks word-by-word glossing and the Shift-JIS translator built on the same dictionary, first on
 * a small dictionary written to a temporary folder, then on the installed one. The table suites
 * share one glosser per direction and compare whole strings, so a single changed blank or mark
 * fails a case. The translator tests pass bytes and a direction and get Shift-JIS bytes back, with
 * the line breaks normalised. Against the installed dictionary the checks look for words and line
 * counts, and compare just one sentence whole.
 */
#include "engine/dictionary/EnglishGlosser.h"
#include "engine/dictionary/JapaneseGlosser.h"
#include "service/Options.h"
#include "engine/EngineError.h"
#include "service/Translator.h"
#include "support/EngineChecks.h"
#include "support/ServiceSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A glosser built on a folder that does not exist throws. The shared fixture builds both glossers,
// so even its English cases need this folder to be present.
const std::string MecabDictionaryDir(DefaultMecabDictionaryDir);

// One source line and its exact gloss, both in UTF-8. The name becomes part of the gtest test
// name, so it must be unique within its table and hold just letters, digits and underscores.
struct TGlossLineCase {
    const char* name;
    std::string source;
    std::string gloss;
};

// Exact results on the small dictionary.
const TGlossLineCase EnglishCases[] = {
    {"PronounVerbPlural",        "I like cats.",                        "私好む猫。"},
    {"ArticleDroppedIrregular",  "The children stopped running!",       "子弟止まる走る！"},
    {"PluralEs",                 "boxes, boxes",                        "箱、箱"},
    {"CapitalsLowered",          "CAT Cat cat",                         "猫猫猫"},
    {"UnknownWordsKeptApart",    "Zorblax Quux likes cats",             "Zorblax Quux好む猫"},
    {"NumbersKept",              "3.5 cats, 1,000 boxes",               "3.5猫、1,000箱"},
    {"PossessiveBecomesNo",      "cat's box",                           "猫の箱"},
    {"OtherPunctuationKept",     "cat: box?",                           "猫:箱？"},
    {"NonAsciiKept",             "cat 猫 box",                          "猫猫箱"},
    {"EmptyLine",                "",                                    ""},
    {"BlanksOnly",               "   ",                                 ""},
};

// Glosses keep the Japanese word order: 猫の箱 gives "cat of box", not "box of cat". The particle が
// leaves no word behind, while です supplies the "is" in "cat is liked."; without it ラーメンが好き ends in
// a bare "liked". Full-width marks become ASCII with English spacing, so 、 turns into a comma and
// a blank.
const TGlossLineCase JapaneseCases[] = {
    {"ParticlesAndCopula",       "猫が好きです。",                      "cat is liked."},
    {"ReadingPicksTheHomograph", "彼は箱を食べました。",                "he box ate."},
    {"InflectedVerbKeepsTense",  "猫が走った",                          "cat ran"},
    {"UnknownWordKept",          "ラーメンが好き",                      "ラーメン liked"},
    {"FullWidthLettersNarrowed", "ＯＫ、猫！",                          "OK, cat!"},
    {"QuotesAndBrackets",        "「猫」（箱）",                        "\"cat\" (box)"},
    {"NoParticleGloss",          "猫の箱",                              "cat of box"},
    {"EmptyLine",                "",                                    ""},
};

// A predicate is glossed with its ending as one verb group: polarity, tense, modality, voice and
// requests stay, in the agreement of the subject marked with は or が (none: "do", "are").
const TGlossLineCase PredicateCases[] = {
    {"PoliteNegativePast",     "猫は箱を食べませんでした。", "cat box did not eat."},
    {"PlainNegative",          "犬は走らない",               "dog does not run"},
    {"NegatedCopulaDeWa",      "彼は子供ではない",           "he is not child"},
    {"NegatedCopulaJa",        "彼は子供じゃありません",     "he is not child"},
    {"Progressive",            "犬が走っている",             "dog is running"},
    {"Obligation",             "箱を食べなければなりません", "box have to eat"},
    {"NoObligation",           "箱を食べなくてもいい",       "box do not have to eat"},
    {"Permission",             "箱を食べてもいいです",       "box may eat"},
    {"Prohibition",            "猫を食べてはいけない",       "cat must not eat"},
    {"Possibility",            "犬は走るかもしれない",       "dog might run"},
    {"PossibilityOfANoun",     "彼は子供かもしれない",       "he might be child"},
    {"PassiveWithItsDoer",     "猫は犬に食べられた",         "cat dog by was eaten"},
    {"AbilityWithoutADoer",    "彼は箱を食べられる",         "he box can eat"},
    {"Causative",              "犬に箱を食べさせた",         "dog to box made eat"},
    {"NegatedWishPast",        "箱を食べたくなかった",       "box did not want to eat"},
    {"Request",                "箱を食べてください",         "box please eat"},
    {"NegativeRequest",        "箱を食べないでください",     "box please do not eat"},
    {"QuestionAtTheEnd",       "猫を食べますか。",           "cat eat?"},
    {"Suggestion",             "走りましょう",               "let's run"},
    {"NotDoneForSomeone",      "彼は食べてくれない",         "he does not eat"},
    {"AdjectiveBeforeANoun",   "好きな猫",                   "liked cat"},
};

// Holds the dictionary and glossers once per suite rather than once per test. gtest calls the
// static setup for each class derived from this one, so the same members are filled and emptied
// again for every suite.
class GlosserFixtureTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The order matters: the dictionary file is written into the folder, and both glossers are
        // built from the loaded dictionary.
        dir = std::make_unique<TTempDir>();
        edict = std::make_unique<TEdict>(TEdict::LoadFile(WriteEdictFixture(*dir, SmallEdictLines())));
        english = std::make_unique<TEnglishGlosser>(*edict);
        japanese = std::make_unique<TJapaneseGlosser>(*edict, MecabDictionaryDir);
    }
    static void TearDownTestSuite()
    {
        // Runs in the reverse order of the setup, so nothing outlives what it was built from.
        japanese.reset();
        english.reset();
        edict.reset();
        dir.reset();
    }
    // Pointers rather than objects, because nothing can be built before the setup has written the
    // dictionary file. They are null outside a running suite.
    static inline std::unique_ptr<TTempDir> dir;
    static inline std::unique_ptr<TEdict> edict;
    static inline std::unique_ptr<TEnglishGlosser> english;
    static inline std::unique_ptr<TJapaneseGlosser> japanese;
};

// The fixture is a plain test class, so the table parameter comes in through the second base.
class EnglishGlossTest : public GlosserFixtureTest, public testing::WithParamInterface<TGlossLineCase> {};

TEST_P(EnglishGlossTest, GlossesWordByWord)
{
    // In "3.5 cats, 1,000 boxes" the marks inside the numbers stay, while the comma after "cats"
    // becomes 、. Blanks vanish between glossed words but remain between two unknown ones: "Zorblax
    // Quux likes cats" gives "Zorblax Quux好む猫".
    EXPECT_EQ(english->Gloss(GetParam().source), GetParam().gloss);
}

INSTANTIATE_TEST_SUITE_P(Table, EnglishGlossTest, testing::ValuesIn(EnglishCases),
                         [](const auto& info) { return std::string(info.param.name); });

class JapaneseGlossTest : public GlosserFixtureTest, public testing::WithParamInterface<TGlossLineCase> {};

TEST_P(JapaneseGlossTest, GlossesWordByWord)
{
    // ReadingPicksTheHomograph depends on MeCab's analysis as well as on the dictionary, so a
    // different MeCab dictionary may change this result.
    EXPECT_EQ(japanese->Gloss(GetParam().source), GetParam().gloss);
}

INSTANTIATE_TEST_SUITE_P(Table, JapaneseGlossTest, testing::ValuesIn(JapaneseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A class of its own ties the predicate table to the test below. With one class for both tables,
// each test body would run over both.
class JapanesePredicateGlossTest : public GlosserFixtureTest, public testing::WithParamInterface<TGlossLineCase> {};

TEST_P(JapanesePredicateGlossTest, GlossesThePredicateWithItsEnding)
{
    // The same ending can need different English: 猫は犬に食べられた has a doer marked with に and gives
    // "was eaten", while 彼は箱を食べられる has none and gives "can eat". The verb group stays where the
    // verb stood, hence "he box can eat".
    EXPECT_EQ(japanese->Gloss(GetParam().source), GetParam().gloss);
}

INSTANTIATE_TEST_SUITE_P(Table, JapanesePredicateGlossTest, testing::ValuesIn(PredicateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each criterion decides only between entries that the ones before it left equal. When all four
// are equal, the position of the gloss within its entry decides, as "children" shows.
TEST_F(GlosserFixtureTest, ReverseIndexRanksCommonThenMainSenseThenShorterThenPlain)
{
    // "like": 好く is not common, 様 has it only as its second sense; 好む is left.
    EXPECT_EQ(english->Lookup("like")->headword, "好む");
    // "cat": the common 猫 beats キャット; "cats" as written names only the uncommon musical.
    EXPECT_EQ(english->Lookup("cat")->headword, "猫");
    EXPECT_EQ(english->Lookup("cats")->headword, "猫");
    // "running" is a narrowed gloss of 出馬, so the base form "run" of 走る wins.
    EXPECT_EQ(english->Lookup("running")->headword, "走る");
    // "children": 子供 and 子弟 are both common, main sense, as short and plain; 子弟 gives it as its
    // first gloss, 子供 as its second: the earlier gloss wins.
    EXPECT_EQ(english->Lookup("children")->headword, "子弟");
    // "dog": the shorter headword 犬 beats ワンコ, though its gloss carries a note.
    EXPECT_EQ(english->Lookup("dog")->headword, "犬");
    // A word found in no entry gives null, not a nearest match.
    EXPECT_EQ(english->Lookup("zorblax"), nullptr);
}

// The head gloss is one bare word, unlike the sense list "cat; shamisen" that the translator gives
// for a line holding only 猫.
TEST_F(GlosserFixtureTest, HeadGlossDropsTagsNotesAndVerbMarker)
{
    EXPECT_EQ(EnglishHeadGloss(*edict->Find("食べる")), "eat");
    EXPECT_EQ(EnglishHeadGloss(*edict->Find("猫")), "cat");
    EXPECT_EQ(EnglishHeadGloss(*edict->Find("好き")), "liked");
}

TEST(JapaneseGlosserTest, MissingMecabDictionaryNamesThePackages)
{
    // One entry is enough here, since the constructor is expected to fail on the MeCab folder.
    const TEdict edict = TEdict::FromUtf8("猫 [ねこ] /(n) cat/(P)/");
    const TTempDir dir;
    try {
        // The parent folder was just created for this test, so the path below it cannot exist on
        // any machine.
        TJapaneseGlosser glosser(edict, dir.Path() + "/nothing");
        // Reached only if the constructor returns. An exception of another type passes the handler
        // and gtest reports it as a failure.
        FAIL() << "no error for a missing MeCab dictionary";
    } catch (const EEngineError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "cannot load the MeCab dictionary " + dir.Path() +
                      "/nothing: install the Debian packages mecab and mecab-ipadic-utf8 "
                      "(or name another dictionary folder with --mecab-dic)");
    }
}

// Unlike the glosser fixture, this one builds a new folder and translator for every test, because
// the members are not static.
class TranslatorFixtureTest : public testing::Test {
protected:
    TTempDir dir;
    // Must stay below the folder: members are initialised in declaration order, and this
    // initialiser writes the dictionary into it.
    TTranslator translator{TEdict::LoadFile(WriteEdictFixture(dir, SmallEdictLines())), MecabDictionaryDir};
};

TEST_F(TranslatorFixtureTest, ShiftJisInShiftJisOut)
{
    // The glosser alone turns this sentence into 私好む猫。, so the expected text also shows that the
    // translator builds a grammatical sentence instead of returning the gloss. Plain ASCII has the
    // same bytes in Shift-JIS, so the English side needs no conversion.
    EXPECT_EQ(translator.Translate("I like cats.", TDirection::EnglishToJapanese), ToShiftJis("私は猫が好きです。"));
    EXPECT_EQ(translator.Translate(ToShiftJis("猫が好きです。"), TDirection::JapaneseToEnglish), "I like cats.");
}

TEST_F(TranslatorFixtureTest, EveryLineBreakBecomesCrLf)
{
    struct TCase {
        std::string source;
        std::string translation;
    };
    // Each "box" comes out as 箱, the bytes 94 A0. CR LF counts as one break, and a lone LF or CR
    // as one each. LF followed by CR is therefore two breaks, which leaves an empty line between
    // the boxes. Leading and trailing breaks are kept.
    const TCase cases[] = {
        {"box\r\nbox",         "\x94\xA0\r\n\x94\xA0"},
        {"box\nbox\rbox",      "\x94\xA0\r\n\x94\xA0\r\n\x94\xA0"},
        {"\r\n\r\nbox\r\n",    "\r\n\r\n\x94\xA0\r\n"},
        {"box\n\rbox",         "\x94\xA0\r\n\r\n\x94\xA0"},
    };
    // The failure message prints the source with its control characters escaped, since raw line
    // breaks would not tell the cases apart.
    for (const TCase& c : cases) {
        EXPECT_EQ(translator.Translate(c.source, TDirection::EnglishToJapanese), c.translation)
            << testing::PrintToString(c.source);
    }
    // A line with a single word gives its senses joined by "; ", and each line is handled on its
    // own, whichever break ended it.
    EXPECT_EQ(translator.Translate(ToShiftJis("猫\r\n箱\n彼"), TDirection::JapaneseToEnglish),
              "cat; shamisen\r\nbox\r\nhe; boyfriend");
}

TEST_F(TranslatorFixtureTest, InvalidShiftJisDoesNotStopTheTranslation)
{
    // 0x94 is the first half of a two-byte character, and the text ends before the second half.
    // The word in front of it is still translated, and the blank between them is dropped.
    EXPECT_EQ(translator.Translate("cat \x94", TDirection::EnglishToJapanese), "\x94\x4C\x81\x48"); // the "?" put in for the stray byte, made full-width
}

// The real Debian dictionaries: words that must come out.
class RealDictionaryTest : public testing::Test {
protected:
    // Loaded once for the suite, as the dictionary has more than 100000 entries.
    static void SetUpTestSuite()
    {
        translator = std::make_unique<TTranslator>(TEdict::LoadFile(std::string(DefaultEdictPath)), MecabDictionaryDir);
    }
    static void TearDownTestSuite() { translator.reset(); }
    static inline std::unique_ptr<TTranslator> translator;

    // A plain substring search, so "cat" is also found inside "cats".
    static bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    // The text cut at every CR LF; a text ending in one ends with an empty line.
    static std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::size_t start = 0;
        // For "a\r\nb\r\n" the breaks are found at 1 and 4, giving "a" and "b" and leaving the
        // start at 6, the end of the text. A lone CR or LF does not cut and stays inside its line.
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
            lines.push_back(text.substr(start, end - start));
        }
        // The rest after the last break is always added, so an empty text gives one empty line.
        lines.push_back(text.substr(start));
        return lines;
    }
};

TEST_F(RealDictionaryTest, LoadsTheWholeEdict)
{
    // A lower bound rather than an exact count, so a dictionary of another size still passes.
    EXPECT_GT(translator->DictionarySize(), 100000u);
}

TEST_F(RealDictionaryTest, EnglishToJapanese)
{
    // Converted back to UTF-8 before searching, because the literals here are UTF-8. Searching raw
    // Shift-JIS could also match the second byte of one character joined to the first byte of the
    // next.
    const std::string cats = FromShiftJis(translator->Translate("I like cats", TDirection::EnglishToJapanese));
    EXPECT_TRUE(Contains(cats, "猫")) << cats;
    EXPECT_TRUE(Contains(cats, "私")) << cats;
    const std::string sushi = FromShiftJis(translator->Translate("We ate sushi in Tokyo.", TDirection::EnglishToJapanese));
    EXPECT_TRUE(Contains(sushi, "寿司")) << sushi;
    EXPECT_TRUE(Contains(sushi, "東京")) << sushi;
    EXPECT_TRUE(Contains(sushi, "。")) << sushi;
}

TEST_F(RealDictionaryTest, JapaneseToEnglish)
{
    const std::string cat = translator->Translate(ToShiftJis("猫が好きです"), TDirection::JapaneseToEnglish);
    EXPECT_TRUE(Contains(cat, "cat")) << cat;
    const std::string capital = translator->Translate(ToShiftJis("東京は日本の首都です。"), TDirection::JapaneseToEnglish);
    EXPECT_TRUE(Contains(capital, "Tokyo")) << capital;
    EXPECT_TRUE(Contains(capital, "Japan")) << capital;
    EXPECT_TRUE(Contains(capital, "capital")) << capital;
    const std::string he = translator->Translate(ToShiftJis("彼は学校へ行かない。"), TDirection::JapaneseToEnglish);
    // The capital and the trailing blank keep words such as "the" or "Here" from matching.
    EXPECT_TRUE(Contains(he, "He ")) << he;
    EXPECT_TRUE(Contains(he, "school")) << he;
    EXPECT_TRUE(Contains(he, "not")) << he;
}

TEST_F(RealDictionaryTest, BothDirectionsKeepLineBreaks)
{
    const std::string english = translator->Translate(ToShiftJis("猫が好きです。\r\n犬\r\n"), TDirection::JapaneseToEnglish);
    const std::vector<std::string> englishLines = Lines(english);
    // Stops the test on a wrong count, since the checks below index the lines. Two breaks make
    // three lines, the last one empty.
    ASSERT_EQ(englishLines.size(), 3u) << english;
    EXPECT_EQ(englishLines[0], "I like cats.");
    EXPECT_TRUE(IsSenseList(englishLines[1], "dog"));
    EXPECT_EQ(englishLines[2], "");
    // There is no break after "dog", so two lines are expected and no empty one follows.
    const std::string japanese = FromShiftJis(translator->Translate("cat\r\ndog", TDirection::EnglishToJapanese));
    const std::vector<std::string> japaneseLines = Lines(japanese);
    ASSERT_EQ(japaneseLines.size(), 2u) << japanese;
    EXPECT_TRUE(IsSenseList(japaneseLines[0], "猫"));
    EXPECT_TRUE(IsSenseList(japaneseLines[1], "犬"));
}

} // namespace
