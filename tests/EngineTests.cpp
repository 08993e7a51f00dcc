#include "engine/Engine.h"
#include "engine/JapaneseToEnglish.h"
#include "engine/dictionary/JapaneseGlosser.h"
#include "service/Options.h"
#include "support/QualitySet.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

const std::string MecabDictionaryDir(DefaultMecabDictionaryDir);

struct TSplitCase {
    const char* name;
    std::string line;
    std::vector<std::string> sentences;
};

const TSplitCase SplitCases[] = {
    {"EnglishSentences",   "I like cats. You like dogs.",    {"I like cats.", "You like dogs."}},
    {"JapaneseMarks",      "猫です。犬です！本？",           {"猫です。", "犬です！", "本？"}},
    {"FullWidthPeriod",    "猫です．犬です",                 {"猫です．", "犬です"}},
    {"RunOfMarksTogether", "Really?! Yes...",                {"Really?!", "Yes..."}},
    {"DecimalPointKept",   "It is 3.5 metres. Long.",        {"It is 3.5 metres.", "Long."}},
    {"NoEndMark",          "hello world",                    {"hello world"}},
    {"BlanksAroundGo",     "  猫です。　 犬です。 ",          {"猫です。", "犬です。"}},
    {"BlanksOnly",         " \t　",                          {}},
    {"Empty",              "",                               {}},
    {"MarkOnly",           "。",                             {"。"}},
};

class SplitSentencesTest : public testing::TestWithParam<TSplitCase> {};

TEST_P(SplitSentencesTest, SplitsAfterEndMarks)
{
    const std::vector<std::string_view> found = SplitSentences(GetParam().line);
    EXPECT_EQ(std::vector<std::string>(found.begin(), found.end()), GetParam().sentences);
}

INSTANTIATE_TEST_SUITE_P(Table, SplitSentencesTest, testing::ValuesIn(SplitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The engine on the Debian dictionaries.
class EngineTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        engine = std::make_unique<TEngine>(TEdict::LoadFile(std::string(DefaultEdictPath)), MecabDictionaryDir);
        edict = std::make_unique<TEdict>(TEdict::LoadFile(std::string(DefaultEdictPath)));
        glosser = std::make_unique<TJapaneseGlosser>(*edict, MecabDictionaryDir);
        rules = std::make_unique<TJapaneseToEnglish>(*edict, MecabDictionaryDir);
    }
    static void TearDownTestSuite()
    {
        rules.reset();
        glosser.reset();
        edict.reset();
        engine.reset();
    }
    static inline std::unique_ptr<TEngine> engine;
    static inline std::unique_ptr<TEdict> edict;
    static inline std::unique_ptr<TJapaneseGlosser> glosser;
    static inline std::unique_ptr<TJapaneseToEnglish> rules;
};

TEST_F(EngineTest, SentencesOneByOneLinesKept)
{
    EXPECT_EQ(engine->Translate("猫が好きです。犬が好きです。", TDirection::JapaneseToEnglish), "I like cats. I like dogs.");
    EXPECT_EQ(engine->Translate("彼は医者です。\n\r\n彼女は学生です。", TDirection::JapaneseToEnglish),
              "He is a doctor.\r\n\r\nShe is a student.");
}

TEST_F(EngineTest, UnanalysedSentenceFallsBackToTheGloss)
{
    // A relative clause is beyond the rules: the word gloss stands in, never an error or nothing.
    const std::string relative = "昨日買った本は面白いです。";
    ASSERT_EQ(rules->TranslateSentence(relative), std::nullopt);
    EXPECT_EQ(engine->Translate(relative, TDirection::JapaneseToEnglish), glosser->Gloss(relative));
    EXPECT_FALSE(glosser->Gloss(relative).empty());
    // Only the sentence the rules cannot take is glossed; its neighbour is translated.
    EXPECT_EQ(engine->Translate("猫が好きです。" + relative, TDirection::JapaneseToEnglish),
              "I like cats. " + glosser->Gloss(relative));
}

TEST_F(EngineTest, LongOddInputIsBoundedAndGlossed)
{
    std::string odd;
    for (int i = 0; i < 400; ++i) {
        odd += "猫の";
    }
    ASSERT_EQ(rules->TranslateSentence(odd), std::nullopt);
    EXPECT_EQ(engine->Translate(odd, TDirection::JapaneseToEnglish), glosser->Gloss(odd));
}

TEST_F(EngineTest, SingleWordGivesItsSenses)
{
    EXPECT_EQ(engine->Translate("猫", TDirection::JapaneseToEnglish), "cat; shamisen; geisha");
    EXPECT_EQ(engine->Translate("猫。", TDirection::JapaneseToEnglish), "cat; shamisen; geisha");
    EXPECT_EQ(engine->Translate("cat", TDirection::EnglishToJapanese), "猫; キャット; にゃん");
    EXPECT_EQ(engine->Translate("Dog", TDirection::EnglishToJapanese), "犬; ワンコ; 戌");
}

TEST_F(EngineTest, NamesAndUnknownWordsPassThrough)
{
    EXPECT_EQ(engine->Translate("ズォルブは学生です。", TDirection::JapaneseToEnglish), "ズォルブ is a student.");
    EXPECT_EQ(engine->Translate("ズォルブ", TDirection::JapaneseToEnglish), "ズォルブ");
}

TEST_F(EngineTest, EmptyAndBlankLines)
{
    EXPECT_EQ(engine->Translate("", TDirection::JapaneseToEnglish), "");
    EXPECT_EQ(engine->Translate("  \r\n", TDirection::EnglishToJapanese), "\r\n");
}

TEST_F(EngineTest, ThreadsShareOneEngine)
{
    const std::string japanese = "子供たちが公園で遊んでいます。昨日買った本は面白いです。猫";
    const std::string english = "We went to school yesterday. cat";
    const std::string expectedEnglish = engine->Translate(japanese, TDirection::JapaneseToEnglish);
    const std::string expectedJapanese = engine->Translate(english, TDirection::EnglishToJapanese);
    std::atomic<int> mismatches = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 20; ++i) {
                mismatches += engine->Translate(japanese, TDirection::JapaneseToEnglish) != expectedEnglish;
                mismatches += engine->Translate(english, TDirection::EnglishToJapanese) != expectedJapanese;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(mismatches, 0);
}

// chrF as the benchmark computes it.
struct TChrFCase {
    const char* name;
    std::string hypothesis;
    std::string reference;
    double expected;
};

const TChrFCase ChrFCases[] = {
    {"Identical",         "I like cats.",  "I like cats.",  100.0},
    {"WhitespaceIgnored", "I li ke cats.", "I like cats.",  100.0},
    {"NothingShared",     "xyz",           "abc",           0.0},
    {"Empty",             "",              "abc",           0.0},
    // orders 1 and 2 only: precision 1 and 1, recall 2/3 and 1/2; F2 of 1 and 7/12
    {"ByHand",            "ab",            "abc",           100.0 * 5 * (7.0 / 12) / (4 + 7.0 / 12)},
    {"CountsClipped",     "aaaa",          "a",             100.0 * 5 * 0.25 / (4 * 0.25 + 1)},
    // orders 1-3 ("猫です" has no 4-gram): precision 2/3, 1/2, 0; recall 2/4, 1/3, 0
    {"CharactersNotBytes", "猫です",       "猫でした",      100.0 * 5 * (7.0 / 18) * (5.0 / 18) / (4 * (7.0 / 18) + 5.0 / 18)},
};

class ChrFTest : public testing::TestWithParam<TChrFCase> {};

TEST_P(ChrFTest, StandardDefinition)
{
    EXPECT_NEAR(ChrF(GetParam().hypothesis, GetParam().reference), GetParam().expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Table, ChrFTest, testing::ValuesIn(ChrFCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BestChrFTest, BestReferenceCounts)
{
    EXPECT_DOUBLE_EQ(BestChrF("cat", {"dog", "cat"}), 100.0);
    EXPECT_DOUBLE_EQ(BestChrF("cat", {"dog"}), 0.0);
}

// A floor far below what the engine reaches, so that a change that breaks whole kinds of sentences
// fails here; the goals themselves are measured by the engine benchmark.
constexpr double EnglishToJapaneseFloor = 55.0;
constexpr double JapaneseToEnglishFloor = 70.0;

double MeanChrF(const TEngine& engine, const char* setName, TDirection direction)
{
    const std::vector<TQualityItem> items = LoadQualitySet(QualitySetPath(setName));
    double total = 0;
    for (const TQualityItem& item : items) {
        total += BestChrF(engine.Translate(item.source, direction), item.references);
    }
    return total / static_cast<double>(items.size());
}

TEST_F(EngineTest, QualityStaysAboveItsFloor)
{
    EXPECT_GE(MeanChrF(*engine, "quality-en-ja.tsv", TDirection::EnglishToJapanese), EnglishToJapaneseFloor);
    EXPECT_GE(MeanChrF(*engine, "quality-ja-en.tsv", TDirection::JapaneseToEnglish), JapaneseToEnglishFloor);
}

} // namespace
