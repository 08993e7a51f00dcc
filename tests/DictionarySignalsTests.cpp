#include "engine/dictionary/NameScripts.h"
#include "engine/dictionary/Names.h"
#include "engine/dictionary/WordFrequency.h"
#include "service/Options.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TScriptCase {
    const char* name;
    std::string input;
    std::string expected;
};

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
    EXPECT_EQ(RomajiKey("Kyouto"), RomajiKey("Kyoto"));
    EXPECT_EQ(RomajiKey("Oosaka"), "osaka");
    EXPECT_EQ(RomajiKey("Inoue"), "inoue");
    EXPECT_NE(RomajiKey("Tom"), RomajiKey("Tomu"));
}

TEST(EnglishFrequencyTest, SumsTheSensesOfEachPart)
{
    const TEnglishFrequency frequency = TEnglishFrequency::FromCounts("file%1:10:00:: 1 17\n"
                                                                      "file%2:32:02:: 1 50\n"
                                                                      "file%2:35:00:: 2 10\n"
                                                                      "log_in%2:41:00:: 1 3\n"
                                                                      "free%5:00:00:unpaid:00 3 4\n"
                                                                      "broken line without counts\n");
    EXPECT_EQ(frequency.Count("file", TEnglishPart::Noun), 17u);
    EXPECT_EQ(frequency.Count("file", TEnglishPart::Verb), 60u);
    EXPECT_EQ(frequency.Count("file"), 77u);
    EXPECT_EQ(frequency.Count("log in", TEnglishPart::Verb), 3u);
    EXPECT_EQ(frequency.Count("Free", TEnglishPart::Adjective), 4u); // a satellite adjective is an adjective
    EXPECT_EQ(frequency.Count("folder"), 0u);
}

TEST(EnglishFrequencyTest, WordNetRanksTheCommonWordFirst)
{
    const TEnglishFrequency frequency = TEnglishFrequency::LoadFile(std::string(DefaultWordNetCountsPath));
    EXPECT_GT(frequency.Count("stop"), frequency.Count("stoppage"));
    EXPECT_GT(frequency.Count("open", TEnglishPart::Verb), frequency.Count("open", TEnglishPart::Noun));
    EXPECT_GT(frequency.Count("may", TEnglishPart::Noun), 0u); // the month: no modal in WordNet
    EXPECT_EQ(TEnglishFrequency::LoadFile("/nonexistent/cntlist.rev").Count("stop"), 0u);
}

TEST(JapaneseWordCostsTest, CommonWordsCostLess)
{
    const TJapaneseWordCosts costs{std::string(DefaultMecabDictionaryDir)};
    ASSERT_TRUE(costs.Cost("ファイル").has_value());
    ASSERT_TRUE(costs.Cost("パスワード").has_value());
    ASSERT_TRUE(costs.Cost("合言葉").has_value());
    EXPECT_LT(*costs.Cost("パスワード"), *costs.Cost("合言葉"));
    EXPECT_FALSE(costs.Cost("ファイルを開く").has_value()); // several words
    EXPECT_FALSE(costs.Cost("").has_value());
    EXPECT_TRUE(costs.IsProperNoun("田中"));
    EXPECT_FALSE(costs.IsProperNoun("ファイル"));
}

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
    EXPECT_EQ(names->English("京都"), "Kyoto");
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
    EXPECT_EQ(names.Japanese("Tanaka", &costs), "田中");
    EXPECT_EQ(names.English("メアリー"), "Mary");
    EXPECT_EQ(names.English("大阪"), "Osaka");
}

TEST(NameDictionaryTest, MissingFileKnowsNoName)
{
    const TNameDictionary names("/nonexistent/enamdict");
    EXPECT_EQ(names.Japanese("Tom"), std::nullopt);
    EXPECT_EQ(names.English("トム"), std::nullopt);
}

} // namespace
