/*
 * Checks the sources that word and name choice can draw on: kana and romaji spelling rules, word
 * counts from WordNet, word costs from MeCab, a dictionary of names, and the choice of one gloss
 * among several. Spelling, noun-to-verb and note cases are tables fed to parameterised tests. The
 * count, name and gloss classes are tried first on small texts written here, whose figures can be
 * followed by hand, and then on the installed dictionaries. Those later tests need the data at the
 * default paths, and their results depend on it.
 */
#include "engine/dictionary/NameScripts.h"
#include "engine/dictionary/Names.h"
#include "engine/dictionary/SenseRanking.h"
#include "engine/dictionary/WordFrequency.h"
#include "service/Options.h"
#include "support/ServiceSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row of input text and expected text. The name becomes part of the test's name, so googletest
// needs it unique within its table and made of letters, digits or underscores. An empty expected
// string means that the function under test gives no answer for that input.
struct TScriptCase {
    const char* name;
    std::string input;
    std::string expected;
};

// The rows cover kana that cannot be read one sign at a time. In キャッシュ the small ャ joins キ to give
// "kya", and the small ッ doubles the first consonant of "shu", which makes "Kyasshu". Before "chi"
// the doubling is written "t", so マッチ gives "Matchi" and not "Macchi". The result starts with a
// capital.
const TScriptCase KanaCases[] = {
    {"PlainSyllables",      "トム",         "Tomu"},
    {"SmallKanaJoin",       "キャッシュ",   "Kyasshu"},
    {"PalatalDropsY",       "ジョン",       "Jon"},
    {"ForeignCombination",  "ファイル",     "Fairu"},
    {"SmallTsuBeforeCh",    "マッチ",       "Matchi"},
    {"LongMarkLeftOut",     "メアリー",     "Meari"},
    {"HiraganaToo",         "たなか",       "Tanaka"},
    {"KanjiIsNoKana",       "田中",         ""},
};

class KanaToRomajiTest : public testing::TestWithParam<TScriptCase> {};

TEST_P(KanaToRomajiTest, WritesHepburn) { EXPECT_EQ(KanaToRomaji(GetParam().input), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Names, KanaToRomajiTest, testing::ValuesIn(KanaCases),
                         [](const auto& info) { return std::string(info.param.name); });

// These rows run with the second argument set to true, which shortens long vowels. トウキョウ is spelt
// to-u-kyo-u, and both "ou" pairs shrink to "o", giving "Tokyo". In イノウエ the "u" stands before
// another vowel, so it is kept: "Inoue", not "Inoe".
const TScriptCase JapaneseNameCases[] = {
    {"LongOWrittenShort",     "トウキョウ",   "Tokyo"},
    {"DoubleOWrittenShort",   "おおさか",     "Osaka"},
    {"LongUWrittenShort",     "ゆうこ",       "Yuko"},
    {"UBeforeVowelKept",      "イノウエ",     "Inoue"},
};

class JapaneseNameRomajiTest : public testing::TestWithParam<TScriptCase> {};

TEST_P(JapaneseNameRomajiTest, WritesLongVowelsShort)
{
    EXPECT_EQ(KanaToRomaji(GetParam().input, true), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, JapaneseNameRomajiTest, testing::ValuesIn(JapaneseNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Japanese syllables mostly end in a vowel, so a consonant without one has to borrow it: "Bob"
// ends in ブ and "Tom" in ム. An "n" before a consonant or at the end becomes ン, as twice in ロンドン.
// One character that is not a letter rejects the whole word, so "R2D2" gives an empty string and
// not a partial reading.
const TScriptCase EnglishNameCases[] = {
    {"FinalConsonantTakesU",  "Bob",      "ボブ"},
    {"ThAsS",                 "Smith",    "スミス"},
    {"NBeforeConsonant",      "London",   "ロンドン"},
    {"SoftCAndSilentE",       "Alice",    "アリス"},
    {"LAsR",                  "Linda",    "リンダ"},
    {"FinalM",                "Tom",      "トム"},
    {"NotALetter",            "R2D2",     ""},
};

class EnglishNameToKatakanaTest : public testing::TestWithParam<TScriptCase> {};

TEST_P(EnglishNameToKatakanaTest, ReadsTheSpelling)
{
    EXPECT_EQ(EnglishNameToKatakana(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, EnglishNameToKatakanaTest, testing::ValuesIn(EnglishNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RomajiKeyTest, SpellingsOfOneNameMeet)
{
    // The key lets different romanisations of one name be compared. It is lower case with long
    // vowels shortened, so "Oosaka" becomes "osaka", while the "ou" of "Inoue" stays because a
    // vowel follows.
    EXPECT_EQ(RomajiKey("Kyouto"), RomajiKey("Kyoto"));
    EXPECT_EQ(RomajiKey("Oosaka"), "osaka");
    EXPECT_EQ(RomajiKey("Inoue"), "inoue");
    // The key does not add or drop a final vowel. An English spelling and the romaji of its
    // katakana therefore stay apart.
    EXPECT_NE(RomajiKey("Tom"), RomajiKey("Tomu"));
}

TEST(EnglishFrequencyTest, SumsTheSensesOfEachPart)
{
    // The first text has one line for each sense: the word, a digit for its part of speech after
    // the percent sign, and the count in the last column. The second text lists words with their
    // parts of speech. The malformed last line of the first text must not disturb the counts read
    // before it.
    const TEnglishFrequency frequency = TEnglishFrequency::FromText("file%1:10:00:: 1 17\n"
                                                                      "file%2:32:02:: 1 50\n"
                                                                      "file%2:35:00:: 2 10\n"
                                                                      "log_in%2:41:00:: 1 3\n"
                                                                      "free%5:00:00:unpaid:00 3 4\n"
                                                                      "broken line without counts\n",
                                                                    "file v 4 4 @ ~ + 4 4 01 02 03 04\n"
                                                                    "flag n 1 1 @ 1 0 05\n");
    EXPECT_EQ(frequency.Count("file", TEnglishPart::Noun), 17u);
    // Senses of one part are added up: 50 + 10 = 60 for the verb. Without a part given, the noun's
    // 17 joins them, which makes the 77 expected below.
    EXPECT_EQ(frequency.Count("file", TEnglishPart::Verb), 60u);
    EXPECT_EQ(frequency.Count("file"), 77u);
    // WordNet writes an underscore between the words of a phrase, but the lookup takes a space.
    // The line after this shows that the case of the query does not matter either.
    EXPECT_EQ(frequency.Count("log in", TEnglishPart::Verb), 3u);
    EXPECT_EQ(frequency.Count("Free", TEnglishPart::Adjective), 4u); // a satellite adjective is an adjective
    EXPECT_EQ(frequency.Count("folder"), 0u);
    EXPECT_TRUE(frequency.IsVerb("file"));
    EXPECT_FALSE(frequency.IsVerb("flag"));
    EXPECT_FALSE(frequency.IsVerb("free"));
}

TEST(EnglishFrequencyTest, WordNetRanksTheCommonWordFirst)
{
    const TEnglishFrequency frequency = TEnglishFrequency::LoadFolder(std::string(DefaultWordNetFolder));
    // These checks compare counts with each other or with zero, not with exact figures, so they do
    // not depend on the precise numbers in the installed data.
    EXPECT_GT(frequency.Count("stop"), frequency.Count("stoppage"));
    EXPECT_GT(frequency.Count("open", TEnglishPart::Verb), frequency.Count("open", TEnglishPart::Noun));
    EXPECT_GT(frequency.Count("may", TEnglishPart::Noun), 0u); // the month: no modal in WordNet
    EXPECT_TRUE(frequency.IsVerb("delete")); // listed, though never counted
    // A folder that does not exist gives an object that can still be queried: counts are zero and
    // no word is a verb.
    const TEnglishFrequency missing = TEnglishFrequency::LoadFolder("/nonexistent");
    EXPECT_EQ(missing.Count("stop"), 0u);
    EXPECT_FALSE(missing.IsVerb("stop"));
}

TEST(JapaneseWordCostsTest, CommonWordsCostLess)
{
    const TJapaneseWordCosts costs{std::string(DefaultMecabDictionaryDir)};
    // The asserts stop the test here if a word is missing, because the comparison below
    // dereferences the optional costs.
    ASSERT_TRUE(costs.Cost("ファイル").has_value());
    ASSERT_TRUE(costs.Cost("パスワード").has_value());
    ASSERT_TRUE(costs.Cost("合言葉").has_value());
    EXPECT_LT(*costs.Cost("パスワード"), *costs.Cost("合言葉"));
    EXPECT_FALSE(costs.Cost("ファイルを開く").has_value()); // several words
    EXPECT_FALSE(costs.Cost("").has_value());
    EXPECT_TRUE(costs.IsProperNoun("田中"));
    EXPECT_FALSE(costs.IsProperNoun("ファイル"));
}

// Each line holds a writing, its reading in brackets when the writing is not plain katakana, the
// tags, and one or more romaji or English spellings. The entries compete on purpose: "Tom" appears
// under two writings, 京都 has two readings, and Paris has both a katakana and a kanji writing.
const char NameFixture[] = "トム /(g) Tom/Thom/Tomu/\n"
                           "トーム /(u) Thom/Tom/\n"
                           "京都 [きょうと] /(p,s,f) Kyouto/\n"
                           "京都 [みやこ] /(p,s,f) Miyako/\n"
                           "経堂 [きょうどう] /(s) Kyoudou/\n"
                           "パリ /(p) Paris (France)/\n"
                           "巴里 [ぱり] /(p) Paris/\n"
                           "田仲 [たなか] /(s) Tanaka/\n";

TEST(NameDictionaryTest, ChoosesTheWritingOfAName)
{
    const auto names = TNameDictionary::FromUtf8(NameFixture);
    EXPECT_EQ(names->Japanese("Tom"), "トム");      // the first spelling of トム, a variant of トーム
    EXPECT_EQ(names->Japanese("Kyoto"), "京都");    // read as spelt, long vowel aside
    EXPECT_EQ(names->Japanese("Paris"), "パリ");    // not read as spelt: the katakana
    EXPECT_EQ(names->Japanese("Kyodo"), std::nullopt); // a family name only, not kept
    EXPECT_EQ(names->Japanese("Tanaka"), std::nullopt);
    EXPECT_EQ(names->English("トム"), "Tom");
    // The fixture also reads 京都 as "Miyako" on a later line, yet the answer comes from "Kyouto",
    // with its long vowel written short.
    EXPECT_EQ(names->English("京都"), "Kyoto");
    // The spelling in the fixture is "Paris (France)"; the bracketed addition is left out of the
    // answer.
    EXPECT_EQ(names->English("パリ"), "Paris");
    EXPECT_EQ(names->English("ロンドン"), std::nullopt);
}

TEST(NameDictionaryTest, DebianNamesBothWays)
{
    const TNameDictionary names(NameDictionaryPathBeside(DefaultEdictPath));
    const TJapaneseWordCosts costs{std::string(DefaultMecabDictionaryDir)};
    EXPECT_EQ(names.Japanese("Tom", &costs), "トム");
    EXPECT_EQ(names.Japanese("Mary", &costs), "メアリー");
    EXPECT_EQ(names.Japanese("Tokyo", &costs), "東京");
    // The costs are passed in here, and a family name finds its usual writing. The fixture tests
    // pass none and get nothing for "Tanaka".
    EXPECT_EQ(names.Japanese("Tanaka", &costs), "田中");
    EXPECT_EQ(names.English("メアリー"), "Mary");
    EXPECT_EQ(names.English("大阪"), "Osaka");
}

TEST(NameDictionaryTest, FileInEucJpKeepsKatakanaNamesAndPlacesOnly)
{
    // Lines are chosen on the file's EUC-JP bytes before conversion: a place tag anywhere among the
    // tags, a katakana name whatever its first character, and nothing that only begins in katakana.
    const TTempDir dir;
    const TNameDictionary names(WriteEdictFixture(dir, {"トム /(g) Tom/",
                                                        "ヴィクトル /(g) Victor/",
                                                        "大阪 [おおさか] /(s,p) Oosaka/",
                                                        "田仲 [たなか] /(s) Tanaka/",
                                                        "ア子 [あこ] /(f) Ako/",
                                                        "さくら /(f) Sakura/"}));
    EXPECT_EQ(names.English("トム"), "Tom");
    EXPECT_EQ(names.Japanese("Victor"), "ヴィクトル");
    EXPECT_EQ(names.English("大阪"), "Osaka");
    // The file spells the name "Oosaka", so finding it by "Osaka" shows that the lookup also
    // ignores vowel length for names converted from EUC-JP.
    EXPECT_EQ(names.Japanese("Osaka"), "大阪");
    EXPECT_EQ(names.Japanese("Tanaka"), std::nullopt);
    EXPECT_EQ(names.English("ア子"), std::nullopt);
    EXPECT_EQ(names.English("さくら"), std::nullopt);
}

TEST(NameDictionaryTest, MissingFileKnowsNoName)
{
    // Constructing from a missing path must not throw; lookups in both directions then come back
    // empty.
    const TNameDictionary names("/nonexistent/enamdict");
    EXPECT_EQ(names.Japanese("Tom"), std::nullopt);
    EXPECT_EQ(names.English("トム"), std::nullopt);
}

} // namespace

namespace {

// Loads WordNet once, on first use, and shares it by reference. Each table row runs as a test of
// its own, so loading inside the test body would read the files again for every row.
const TEnglishFrequency& WordNet()
{
    static const TEnglishFrequency frequency = TEnglishFrequency::LoadFolder(std::string(DefaultWordNetFolder));
    return frequency;
}

// The suffix alone does not settle the verb: "-ation" turns into "-e" in "preserve", into nothing
// in "install" and into "-ate" in "create". That is why the function also takes the WordNet data.
// Stripping "-age" from "stoppage" leaves "stopp", whose doubled consonant must shrink to give
// "stop". In a phrase the first word changes and the particle stays.
const TScriptCase VerbOfNounCases[] = {
    {"AtionToE",          "preservation",   "preserve"},
    {"AtionDropped",      "installation",   "install"},
    {"AtionToAte",        "creation",       "create"},
    {"TionToTe",          "deletion",       "delete"},
    {"CtionToCt",         "selection",      "select"},
    {"SsionToT",          "transmission",   "transmit"},
    {"SionToD",           "suspension",     "suspend"},
    {"MentDropped",       "establishment",  "establish"},
    {"DoubledConsonant",  "stoppage",       "stop"},
    {"EnceAndDoubling",   "occurrence",     "occur"},
    {"UreDropped",        "failure",        "fail"},
    {"IngToE",            "saving",         "save"},
    {"NounThatIsAVerb",   "copy",           "copy"},
    {"PhrasalVerb",       "drawing up",     "draw up"},
    {"NoVerbBehind",      "happiness",      ""},
};

class VerbOfNounTest : public testing::TestWithParam<TScriptCase> {};

TEST_P(VerbOfNounTest, FindsTheVerbWordNetKnows) { EXPECT_EQ(VerbOfNoun(GetParam().input, WordNet()), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Senses, VerbOfNounTest, testing::ValuesIn(VerbOfNounCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TNoteCase {
    const char* name;
    std::string gloss;
    bool note;
};

// "used to express surprise" describes a word while "used car" translates one, so "used" by itself
// must not mark a note. An empty gloss counts as a note, since it offers nothing to show.
const TNoteCase NoteCases[] = {
    {"ParticleDescribed",   "particle indicating a question",  true},
    {"GrammarDescribed",    "indicates passive voice",         true},
    {"ACertain",            "a certain ...",                   true},
    {"Ellipsis",            "....",                            true},
    {"Empty",               "",                                true},
    {"UsedToExpress",       "used to express surprise",        true},
    {"PlainWord",           "cat",                             false},
    {"UsedAsAdjective",     "used car",                        false},
    {"PhraseOfWords",       "to turn off",                     false},
};

class DictionaryNoteTest : public testing::TestWithParam<TNoteCase> {};

TEST_P(DictionaryNoteTest, TellsNotesFromTranslations) { EXPECT_EQ(IsDictionaryNote(GetParam().gloss), GetParam().note); }

INSTANTIATE_TEST_SUITE_P(Senses, DictionaryNoteTest, testing::ValuesIn(NoteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MostCommonGlossTest, FrequencyAgainstPlace)
{
    // The counts are chosen so that place matters. The verb "stop" has 160, and at index 2 that is
    // worth a sixteenth, 10, which only equals "suspend". As nouns "stop" has the higher raw
    // count, 11 against 6, but its second place brings it below "suspension".
    const TEnglishFrequency frequency = TEnglishFrequency::FromText("stop%2:38:00:: 1 160\n"
                                                                    "suspend%2:30:00:: 1 10\n"
                                                                    "halt%2:38:00:: 1 20\n"
                                                                    "stop%1:04:00:: 1 11\n"
                                                                    "suspension%1:04:00:: 1 6\n");
    // Two places back, "stop" still counts for 10 against 10: the earlier wins the tie.
    EXPECT_EQ(MostCommonGloss({"suspend", "interrupt", "stop"}, TEnglishPart::Verb, frequency), 0u);
    // One place back the reduction is smaller, so the same 160 now beats the 10 of "suspend".
    EXPECT_EQ(MostCommonGloss({"suspend", "stop"}, TEnglishPart::Verb, frequency), 1u);
    // The part of speech counts: as nouns, "suspension" is ahead.
    EXPECT_EQ(MostCommonGloss({"suspension", "stop"}, TEnglishPart::Noun, frequency), 0u);
    EXPECT_EQ(MostCommonGloss({"preservation", "conservation"}, TEnglishPart::Noun, frequency), 0u); // none counted
    // Neither gloss has a count, so a plain tie would go to index 0. The first is a dictionary
    // note, though, and is passed over in favour of a real translation.
    EXPECT_EQ(MostCommonGloss({"particle indicating a question", "question"}, TEnglishPart::Noun, frequency), 1u);
}

TEST(MostCommonGlossTest, WordNetPicksTheEverydayWord)
{
    EXPECT_EQ(MostCommonGloss({"occurrence", "outbreak"}, TEnglishPart::Noun, WordNet()), 0u);
    // "stoppage" comes first but is a noun, so asking for verbs lets "stop" win from the last
    // place.
    EXPECT_EQ(MostCommonGloss({"stoppage", "halt", "stop"}, TEnglishPart::Verb, WordNet()), 2u);
    EXPECT_EQ(MostCommonGloss({"connect", "attach", "unite", "join"}, TEnglishPart::Verb, WordNet()), 0u);
}

} // namespace
