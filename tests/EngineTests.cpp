#include "engine/Engine.h"
#include "engine/JapaneseToEnglish.h"
#include "engine/japanese/JapaneseAnalysis.h"
#include "service/Options.h"
#include "support/EngineChecks.h"
#include "support/QualitySet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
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
    {"FileNameKept",       "Open config.ini. Save it.",      {"Open config.ini.", "Save it."}},
    {"VersionAndHostKept", "Get 2.3.1 from www.example.com.", {"Get 2.3.1 from www.example.com."}},
    {"AbbreviationGoesOn", "Open from 9 a.m. to 6 p.m. Closed on Sunday.", {"Open from 9 a.m. to 6 p.m.", "Closed on Sunday."}},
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
        rules = std::make_unique<TJapaneseToEnglish>(*edict, MecabDictionaryDir);
        analyser = std::make_unique<TJapaneseAnalyser>(MecabDictionaryDir);
    }
    static void TearDownTestSuite()
    {
        analyser.reset();
        rules.reset();
        edict.reset();
        engine.reset();
    }
    static inline std::unique_ptr<TEngine> engine;
    static inline std::unique_ptr<TEdict> edict;
    static inline std::unique_ptr<TJapaneseToEnglish> rules;
    static inline std::unique_ptr<TJapaneseAnalyser> analyser;
};

std::string Repeat(std::string_view text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

TEST_F(EngineTest, SentencesOneByOneLinesKept)
{
    EXPECT_EQ(engine->Translate("猫が好きです。犬が好きです。", TDirection::JapaneseToEnglish), "I like cats. I like dogs.");
    EXPECT_EQ(engine->Translate("彼は医者です。\n\r\n彼女は学生です。", TDirection::JapaneseToEnglish),
              "He is a doctor.\r\n\r\nShe is a student.");
}

TEST_F(EngineTest, UnanalysedSentenceFallsBackToTheGloss)
{
    // A relative clause in the passive said with らしい (it seems) is beyond the rules: the word gloss
    // stands in, never an error or nothing. The gloss is each word's leading sense, a predicate with its
    // ending as one verb group (the passive, the past and the hearsay kept), particles left out.
    const std::string relative = "昨日盗まれた本は面白いらしいです。";
    const std::string gloss = "yesterday was stolen book is apparently interesting.";
    ASSERT_EQ(rules->TranslateSentence(relative), std::nullopt);
    EXPECT_EQ(engine->Translate(relative, TDirection::JapaneseToEnglish), gloss);
    // Only the sentence the rules cannot take is glossed; its neighbour is translated.
    EXPECT_EQ(engine->Translate("猫が好きです。" + relative, TDirection::JapaneseToEnglish), "I like cats. " + gloss);
}

TEST_F(EngineTest, RulesAreBoundedInWordsAndGlossALongerSentence)
{
    // The rules read a sentence of up to 64 words (MeCab's, the end mark among them); a longer one, however
    // plain, is glossed, so that odd input costs what the gloss costs.
    const std::string atTheBound = Repeat("猫の", 30) + "箱ですか。";
    const std::string beyond = Repeat("猫の", 31) + "箱です。";
    ASSERT_EQ(analyser->Analyse(atTheBound).size(), 64u);
    ASSERT_EQ(analyser->Analyse(beyond).size(), 65u);
    EXPECT_NE(rules->TranslateSentence(atTheBound), std::nullopt);
    EXPECT_EQ(rules->TranslateSentence(beyond), std::nullopt);
    EXPECT_EQ(engine->Translate(beyond, TDirection::JapaneseToEnglish), Repeat("cat of ", 31) + "is box.");
}

TEST_F(EngineTest, SingleWordGivesItsSenses)
{
    EXPECT_TRUE(IsSenseList(engine->Translate("猫", TDirection::JapaneseToEnglish), "cat"));
    EXPECT_EQ(engine->Translate("猫。", TDirection::JapaneseToEnglish), engine->Translate("猫", TDirection::JapaneseToEnglish));
    EXPECT_TRUE(IsSenseList(engine->Translate("cat", TDirection::EnglishToJapanese), "猫"));
    EXPECT_TRUE(IsSenseList(engine->Translate("Dog", TDirection::EnglishToJapanese), "犬"));
}

TEST_F(EngineTest, NamesCrossScriptsUnknownWordsPassThrough)
{
    // A name no dictionary knows is written by rule in the other script; a line of it alone is no
    // sentence, and passes through.
    EXPECT_EQ(engine->Translate("ズォルブは学生です。", TDirection::JapaneseToEnglish), "Zorubu is a student.");
    EXPECT_EQ(engine->Translate("Zorb is a student.", TDirection::EnglishToJapanese), "ゾルブは学生です。");
    EXPECT_EQ(engine->Translate("ズォルブ", TDirection::JapaneseToEnglish), "ズォルブ");
}

struct TRealTextCase {
    const char* name;
    std::string source;
    TDirection direction;
    std::string expected;
};

// Names from ENAMDICT both ways, message fragments, verbs of Japanese nouns of action, and software's
// loanwords: each row a kind of real text, in the shape a fluent translator writes it.
const TRealTextCase RealTextCases[] = {
    {"GivenNameToKatakana",   "Tom lives in Kyoto.",             TDirection::EnglishToJapanese, "トムは京都に住んでいます。"},
    {"KatakanaNameToEnglish", "トムは京都に住んでいます。",        TDirection::JapaneseToEnglish, "Tom lives in Kyoto."},
    {"KanjiNameInRomaji",     "田中さんは東京に住んでいます。",    TDirection::JapaneseToEnglish, "Tanaka lives in Tokyo."},
    {"UnableTo",              "Unable to read the file.",        TDirection::EnglishToJapanese, "ファイルを読めません。"},
    {"CouldNot",              "Could not connect to the server.", TDirection::EnglishToJapanese, "サーバーに接続できませんでした。"},
    {"CannotIsNoRequest",     "Cannot delete the file.",         TDirection::EnglishToJapanese, "ファイルを削除できません。"},
    {"NounPhraseNoVerb",      "New folder",                      TDirection::EnglishToJapanese, "新しいフォルダー"},
    {"LoanwordInUse",         "Use a strong password.",          TDirection::EnglishToJapanese, "強いパスワードを使ってください。"},
    {"VerbOfActionNoun",      "プログラムが停止しました。",        TDirection::JapaneseToEnglish, "The program stopped."},
    {"ClauseByClause",        "ファイルが存在しない場合、プログラムは停止します。", TDirection::JapaneseToEnglish,
                              "If the file does not exist, the program stops."},
    {"HeadingIsANounPhrase",  "Installing the Package",          TDirection::EnglishToJapanese, "パッケージのインストール"},
    // Beyond the rules, glossed in Japanese order: the verb last in its form, the particles by role.
    {"GlossedPassiveEvent",   "The update was installed.",       TDirection::EnglishToJapanese, "アップデートがインストールされました。"},
    {"GlossedInability",      "The page cannot be displayed.",   TDirection::EnglishToJapanese, "ページは表示できません。"},
    {"GlossedTooMuch",        "The text is too long.",           TDirection::EnglishToJapanese, "テキストは長すぎます。"},
    {"RulesKeepEachClause",   "The door is open, but the window is closed.", TDirection::EnglishToJapanese,
                              "ドアは開いていますが、窓は閉まっています。"},
    {"GlossedClauseGoesFirst", "Save the document before closing the window.", TDirection::EnglishToJapanese,
                              "ウィンドウを閉じる前に、文書を保存してください。"},
    {"ProgressLine",          "Loading...",                      TDirection::EnglishToJapanese, "読み込み中"},
    {"ProgressOfNounVerb",    "Saving…",                         TDirection::EnglishToJapanese, "保存中"},
    {"RecentIsNoOther",       "Recent documents",                TDirection::EnglishToJapanese, "最近の文書"},
    {"LabelIsNoSentence",     "Recent files",                    TDirection::EnglishToJapanese, "最近のファイル"},
    {"LatestIsNewest",        "Install the latest version.",     TDirection::EnglishToJapanese, "最新のバージョンをインストールしてください。"},
    {"JapaneseActUnderway",   "読み込み中",                       TDirection::JapaneseToEnglish, "Loading"},
    {"JapaneseFailedAct",     "パッケージのインストールに失敗しました。", TDirection::JapaneseToEnglish,
                              "Failed to install the package."},
    {"WordWithItsPrefix",     "再起動",                           TDirection::JapaneseToEnglish, "restart"},
    // A numbered step keeps its number as written before its text; a decimal opens no step.
    {"NumberedStep",          "2. Open the Settings menu.",      TDirection::EnglishToJapanese, "2. 設定メニューを開いてください。"},
    {"StepInParenthesis",     "3) Click Save.",                  TDirection::EnglishToJapanese, "3) Saveをクリックしてください。"},
};

TEST_F(EngineTest, RealText)
{
    for (const TRealTextCase& row : RealTextCases) {
        EXPECT_EQ(engine->Translate(row.source, row.direction), row.expected) << row.name;
    }
}

// What the rules cannot place is glossed with clean senses: never a dictionary note, and never a word of
// the source language that a dictionary knows.
const char* const GlossedLines[] = {
    "寿司を食べたことがありません。",
    "ウィンドウを閉じる前に文書を保存してください。",
    "明日は休みなので、来なくてもいいです。",
    "彼が来るなら、私は行きません。",
};

TEST_F(EngineTest, FallbackIsClean)
{
    for (const char* line : GlossedLines) {
        const std::string english = engine->Translate(line, TDirection::JapaneseToEnglish);
        for (const char* note : {"particle", "indicat", "a certain", "...", "(abbr)", "used to"}) {
            EXPECT_EQ(english.find(note), std::string::npos) << line << " gave " << english;
        }
        for (const unsigned char byte : english) {
            EXPECT_LT(byte, 0x80) << line << " gave " << english; // no Japanese left
        }
    }
}

struct TGlossWordCase {
    const char* name;
    std::string source;
    std::string word; // what the gloss must hold
};

// English the rules cannot place: a capital inside the sentence is a name, one at its start the word
// itself; each word takes the sense of its slot; nothing of the English is left.
const TGlossWordCase GlossWordCases[] = {
    {"CapitalInsideIsAName",     "Tokyo is the largest city in Japan.",                      "日本"},
    {"SuperlativeOfTheAdjective", "Tokyo is the largest city in Japan.",                     "一番大きい"},
    {"InitialCapitalIsTheWord",  "Save the document before closing the window.",             "保存してください"},
    {"VerbAfterItsSubject",      "The program reads the configuration file at startup and writes a log to the home directory.",
                                 "読みます。"},
    {"ReasonBeforeItsMain",      "She went to London because she wanted to study English.", "ので、彼女はロンドンに行きました。"},
    {"SoKeepsTheReasonFirst",    "I'm tired, so I went to bed early.",                      "疲れているので、"},
    {"WishOfTheVerbAfterTo",     "I wanted to go, but I was busy.",                          "行きたかったですが、"},
    {"NoObligationKeepsItsSense", "You don't have to go if it is raining.",                  "行かなくてもいいです。"},
    {"RelativeClauseBeforeNoun", "Open the file that you saved yesterday.",                  "保存したファイルを"},
    {"StateGoesOn",              "I have a friend who lives in Canada.",                     "住んでいる友達"},
};

TEST_F(EngineTest, EnglishFallbackIsCleanAndInItsSlot)
{
    for (const TGlossWordCase& row : GlossWordCases) {
        const std::string japanese = engine->Translate(row.source, TDirection::EnglishToJapanese);
        EXPECT_NE(japanese.find(row.word), std::string::npos) << row.name << ": " << japanese;
        for (const char c : japanese) {
            EXPECT_FALSE(std::isalpha(static_cast<unsigned char>(c)) || c == '(' || c == ';') << row.name << ": " << japanese;
        }
    }
}

TEST_F(EngineTest, NulByteInTheTextIsNoCrash)
{
    // The English parser reads C strings: a NUL in the text is left out of its reach.
    using namespace std::string_literals;
    EXPECT_EQ(engine->Translate("\0Open the door."s, TDirection::EnglishToJapanese), "ドアを開けてください。");
}

TEST_F(EngineTest, AsteriskIsKeptFromTheParser)
{
    // The parser's splitter reads "*" as a wildcard mark and brought the process down on this one; the
    // gloss keeps the marks, and the sentence after them is still translated.
    const std::string translation = engine->Translate("*:**(o\nOpen the door.", TDirection::EnglishToJapanese);
    EXPECT_NE(translation.find("*"), std::string::npos) << translation;
    EXPECT_NE(translation.find("ドアを開けてください。"), std::string::npos) << translation;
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

// Each quality set's floor sits a few points under the mean chrF the engine reaches on it, so that a change
// that breaks a kind of sentence (a few sentences falling to the gloss) fails here; the engine benchmark
// measures the figures themselves. The floors move up as the figures do. A new set gets its row here.
struct TQualityFloor {
    const char* set;
    TDirection direction;
    double floor;
};

const TQualityFloor QualityFloors[] = {
    // set                                  direction                      floor   the figure when the floor was set
    {"quality-en-ja.tsv",                   TDirection::EnglishToJapanese, 92.5}, // 95.3
    {"quality-ja-en.tsv",                   TDirection::JapaneseToEnglish, 92.0}, // 95.1
    {"quality-en-ja-heldout.tsv",           TDirection::EnglishToJapanese, 88.0}, // 90.9
    {"quality-ja-en-heldout.tsv",           TDirection::JapaneseToEnglish, 93.0}, // 95.9
    {"quality-en-ja-heldout2.tsv",          TDirection::EnglishToJapanese, 67.5}, // 70.7
    {"quality-ja-en-heldout2.tsv",          TDirection::JapaneseToEnglish, 71.5}, // 74.4
    {"quality-clauses-en-ja.tsv",           TDirection::EnglishToJapanese, 70.5}, // 73.3
    {"quality-clauses-ja-en.tsv",           TDirection::JapaneseToEnglish, 71.0}, // 73.9
    {"quality-clauses-en-ja-heldout.tsv",   TDirection::EnglishToJapanese, 56.5}, // 59.5
    {"quality-clauses-ja-en-heldout.tsv",   TDirection::JapaneseToEnglish, 53.5}, // 56.6
    {"quality-clauses-en-ja-heldout2.tsv",  TDirection::EnglishToJapanese, 48.5}, // 51.5
    {"quality-clauses-ja-en-heldout2.tsv",  TDirection::JapaneseToEnglish, 55.0}, // 58.0
    {"quality-clauses-en-ja-heldout3.tsv",  TDirection::EnglishToJapanese, 55.0}, // 58.2
    {"quality-clauses-ja-en-heldout3.tsv",  TDirection::JapaneseToEnglish, 60.0}, // 62.9
    {"quality-real-en-ja.tsv",              TDirection::EnglishToJapanese, 68.0}, // 71.2
    {"quality-real-ja-en.tsv",              TDirection::JapaneseToEnglish, 75.0}, // 78.2
    {"quality-real-en-ja-heldout.tsv",      TDirection::EnglishToJapanese, 70.5}, // 73.4
    {"quality-real-ja-en-heldout.tsv",      TDirection::JapaneseToEnglish, 78.5}, // 81.6
    {"quality-real-en-ja-heldout2.tsv",     TDirection::EnglishToJapanese, 40.0}, // 43.0
    {"quality-real-ja-en-heldout2.tsv",     TDirection::JapaneseToEnglish, 48.0}, // 50.9
};

class QualityFloorTest : public EngineTest, public testing::WithParamInterface<TQualityFloor> {};

TEST_P(QualityFloorTest, MeanChrFStaysAboveTheFloor)
{
    const std::vector<TQualityItem> items = LoadQualitySet(QualitySetPath(GetParam().set));
    ASSERT_FALSE(items.empty());
    double total = 0;
    for (const TQualityItem& item : items) {
        total += BestChrF(engine->Translate(item.source, GetParam().direction), item.references);
    }
    EXPECT_GE(total / static_cast<double>(items.size()), GetParam().floor);
}

INSTANTIATE_TEST_SUITE_P(Table, QualityFloorTest, testing::ValuesIn(QualityFloors), [](const auto& info) {
    std::string name(info.param.set);
    name = name.substr(0, name.find('.'));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

} // namespace
