/*
 * Checks which word class and headword the user's own words get, and how those words steer the
 * engine's translations. One table feeds UserWordClass and UserWordHeadword, the other runs whole
 * sentences through an engine that holds Words. The engine sits in a static member shared by the
 * tests of a suite, so a test that swaps its dictionary has to put Words back. Translations are
 * compared as whole strings, so other dictionary data can fail a row just as a change of code can.
 */
#include "engine/Engine.h"
#include "engine/dictionary/UserDictionary.h"
#include "service/Options.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

using enum TUserWordKind;

// An empty wordClass leaves the class to be worked out from the kind and the Japanese ending. The
// line is 0 because these words come from no file.
TUserWord Word(std::string english, std::string japanese, TUserWordKind kind, std::string wordClass = {})
{
    return TUserWord{.english = std::move(english), .japanese = std::move(japanese), .kind = kind,
                     .wordClass = std::move(wordClass), .line = 0};
}

// The word is the input, wordClass and headword the results wanted for it. The name ends up in the
// test's name, so it must be unique and hold only letters, digits and underscores.
struct TClassCase {
    const char* name;
    TUserWord word;
    std::string wordClass;
    std::string headword;
};

// たべる has the kana べ before る and gets v1, while 走る has a kanji there and gets v5r. A class named
// by the user wins over the ending: 着る becomes v1 through "ichidan", and けりる becomes v5r through
// "godan" in spite of its り.
const TClassCase ClassCases[] = {
    {"SuruVerbLosesSuru",        Word("deploy", "デプロイする", Verb),           "vs",     "デプロイ"},
    {"VerbWithNoVerbEnding",     Word("deploy", "デプロイ", Verb),               "vs",     "デプロイ"},
    {"IchidanByTheKanaBeforeRu", Word("eat", "たべる", Verb),                    "v1",     "たべる"},
    {"KanjiBeforeRuIsGodan",     Word("sprint", "走る", Verb),                   "v5r",    "走る"},
    {"IchidanNamedByTheUser",    Word("wear", "着る", Verb, "ichidan"),          "v1",     "着る"},
    {"GodanNamedOverTheKana",    Word("kick", "けりる", Verb, "godan"),          "v5r",    "けりる"},
    {"GodanByItsEnding",         Word("scribble", "なぐり書く", Verb),           "v5k",    "なぐり書く"},
    {"IAdjectiveByItsEnding",    Word("cool", "やばい", Adjective),              "adj-i",  "やばい"},
    {"NaAdjectiveNamed",         Word("pretty", "きれい", Adjective, "na"),      "adj-na", "きれい"},
    {"NameIsANoun",              Word("Aoife", "イーファ", Name),                "n",      "イーファ"},
};

class UserWordClassTest : public testing::TestWithParam<TClassCase> {};

TEST_P(UserWordClassTest, ClassFromThePartOfSpeechOrTheEnding)
{
    EXPECT_EQ(UserWordClass(GetParam().word), GetParam().wordClass);
    EXPECT_EQ(UserWordHeadword(GetParam().word), GetParam().headword);
}

// The row's name closes the test's name, as in
// Table/UserWordClassTest.ClassFromThePartOfSpeechOrTheEnding/GodanByItsEnding, so a failure
// points at its row.
INSTANTIATE_TEST_SUITE_P(Table, UserWordClassTest, testing::ValuesIn(ClassCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The engine on the Debian dictionaries with a few words of the user's own.
const std::vector<TUserWord> Words{
    Word("Aoife", "イーファ", Name),
    Word("file", "ファイル", Noun),             // EDICT's first is 列
    Word("mouse", "マウス", Noun),              // EDICT's first is 鼠
    Word("edge case", "境界事例", Noun),        // MeCab cuts it in two
    Word("deploy", "デプロイする", Verb),
    Word("sprint", "走る", Verb),               // EDICT gives 走る as "run"
};

struct TTranslationCase {
    const char* name;
    TDirection direction;
    std::string source;
    std::string expected;
};

constexpr TDirection EnJa = TDirection::EnglishToJapanese;
constexpr TDirection JaEn = TDirection::JapaneseToEnglish;

// The verb rows need the stored base form conjugated: デプロイする has to come out as デプロイしました for
// "deployed" and as デプロイしませんでした for "did not deploy".
const TTranslationCase TranslationCases[] = {
    {"NameWord",                   EnJa, "Aoife",                          "イーファ"},
    {"NameWordBack",               JaEn, "イーファ",                       "Aoife"},
    {"NameInASentence",            EnJa, "Aoife is my friend.",            "イーファは私の友達です。"},
    {"NameInASentenceBack",        JaEn, "イーファは私の友達です。",       "Aoife is my friend."},
    {"NounOverEdict",              EnJa, "file",                           "ファイル"},
    {"NounTakesItsParticle",       EnJa, "I bought a mouse.",              "私はマウスを買いました。"},
    {"NounMecabSplits",            JaEn, "境界事例",                       "edge case"},
    {"NounMecabSplitsInASentence", JaEn, "この境界事例は難しいです。",     "This edge case is difficult."},
    {"CompoundOfTheUser",          EnJa, "I found an edge case.",          "私は境界事例を見つけました。"},
    {"JapaneseVerbConjugates",     EnJa, "We deployed the server.",        "私たちはサーバーをデプロイしました。"},
    {"JapaneseVerbNegative",       EnJa, "He did not deploy the app.",     "彼はアプリをデプロイしませんでした。"},
    {"JapaneseVerbRequestBack",    JaEn, "アプリをデプロイしてください。", "Please deploy the app."},
    {"VerbOverEdict",              EnJa, "He sprinted.",                   "彼は走りました。"},
    {"EnglishVerbConjugates",      JaEn, "彼は毎日走ります。",             "He sprints every day."},
    {"EnglishVerbNegative",        JaEn, "彼は走りませんでした。",         "He did not sprint."},
    {"EnglishVerbProhibition",     JaEn, "走らないでください。",           "Please do not sprint."},
};

class UserWordsEngineTest : public testing::TestWithParam<TTranslationCase> {
protected:
    // GoogleTest counts the table's tests and the TEST_F below as two suites, so this runs once
    // before each of them and the dictionaries are loaded anew.
    static void SetUpTestSuite()
    {
        engine = std::make_unique<TEngine>(TEdict::LoadFile(std::string(DefaultEdictPath)),
                                           std::string(DefaultMecabDictionaryDir));
        engine->UseUserWords(std::make_shared<const TUserDictionary>(Words));
    }
    static void TearDownTestSuite() { engine.reset(); }

    // Static because SetUpTestSuite runs without a fixture object.
    static inline std::unique_ptr<TEngine> engine;
};

TEST_P(UserWordsEngineTest, UserWordsWinAndTakeTheGrammar)
{
    EXPECT_EQ(engine->Translate(GetParam().source, GetParam().direction), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, UserWordsEngineTest, testing::ValuesIn(TranslationCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Shows that the rows for these two sentences pass through the user's words and not through EDICT.
// Only a difference is asked for, so EDICT's own choice of words stays free to change.
TEST_F(UserWordsEngineTest, WithoutTheWordsTheDictionaryAnswersAgain)
{
    engine->UseUserWords(nullptr);
    EXPECT_NE(engine->Translate("彼は毎日走ります。", JaEn), "He sprints every day.");
    EXPECT_NE(engine->Translate("He sprinted.", EnJa), "彼は走りました。");
    // Puts the words back, since the engine outlives this test.
    engine->UseUserWords(std::make_shared<const TUserDictionary>(Words));
}

} // namespace
