#include "engine/japanese/JapaneseConjugation.h"

#include <gtest/gtest.h>

namespace {


// One row of a conjugation table. The polite and the plain suites both use it, so a row says
// nothing about politeness: that comes from the suite that reads it.
struct TConjugationCase {
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // just letters, digits and underscores, as GoogleTest demands.
    const char* name;
    std::string word;
    // Decides how the word inflects, since spelling alone does not: 書く and 行く both end in く, yet
    // v5k gives 書いて and v5k-s gives 行って.
    std::string conjugationClass;
    TPredicateForm form;
    std::string expected;
};

// These constants must stay above the tables that copy them. Objects of one source file are
// initialized from top to bottom, so a table placed earlier could copy a form that is not built
// yet. The empty braces leave the flags at their defaults, which means present and affirmative.
const TPredicateForm PresentForm{};
const TPredicateForm PastForm{.past = true};
const TPredicateForm NegativeForm{.negative = true};
// Designated initializers must name members in the order of their declaration, so past comes
// before negative here and modalities comes last in the forms below.
const TPredicateForm PastNegativeForm{.past = true, .negative = true};
const TPredicateForm ProgressiveForm{.progressive = true};
const TPredicateForm PastProgressiveForm{.past = true, .progressive = true};
const TPredicateForm WishForm{.modalities = {TModality::Want}};
// The negation falls on the wish, not on the act: 読みたくないです says that someone does not want to
// read.
const TPredicateForm NegativeWishForm{.negative = true, .modalities = {TModality::Want}};
const TPredicateForm PotentialForm{.modalities = {TModality::Can}};
const TPredicateForm NegativePotentialForm{.negative = true, .modalities = {TModality::Can}};
const TPredicateForm RequestForm{.request = true};
// Negation turns the verb itself: 触らないでください asks someone not to touch, and the ending ください stays
// as it is in a plain request.
const TPredicateForm NegativeRequestForm{.negative = true, .request = true};
const TPredicateForm SuggestionForm{.suggestion = true};
const TPredicateForm ObligationForm{.modalities = {TModality::Must}};
const TPredicateForm PastObligationForm{.past = true, .modalities = {TModality::Must}};
// MustNot and NeedNot carry their negation within themselves, so negative stays unset: 読んではいけません
// and 行かなくてもいいです both come from forms without that flag.
const TPredicateForm ProhibitionForm{.modalities = {TModality::MustNot}};
const TPredicateForm NoObligationForm{.modalities = {TModality::NeedNot}};
const TPredicateForm PermissionForm{.modalities = {TModality::May}};
const TPredicateForm PossibilityForm{.modalities = {TModality::Might}};
// Here the negation goes to the verb and the ending stays fixed, as in 来ないかもしれません. Compare
// NegativeAdviceForm, where the verb stays and the ending is negated.
const TPredicateForm NegativePossibilityForm{.negative = true, .modalities = {TModality::Might}};
// Used on a verb and on an adjective. 寝る shows the progressive as 寝ているに違いありません, while 高い has no
// such form and gives 高いに違いありません, so the flag must do no harm there.
const TPredicateForm CertaintyProgressiveForm{.progressive = true, .modalities = {TModality::MustBe}};
const TPredicateForm AdviceForm{.modalities = {TModality::Should}};
// べき takes the negation itself: 行くべきではありません, with 行く left in its dictionary form.
const TPredicateForm NegativeAdviceForm{.negative = true, .modalities = {TModality::Should}};
const TPredicateForm RequestModalityForm{.modalities = {TModality::PoliteRequest}};
// The verb stands in its た form although past is unset, because ことがある asks for it: 読んだことがありません.
// The negation goes to ある.
const TPredicateForm NeverExperienceForm{.negative = true, .modalities = {TModality::Experience}};
// Builds a set of two modalities as a value, since Add changes an existing object and so cannot be
// used inside an initializer.
TModalities Both(TModality first, TModality second)
{
    TModalities both(first);
    both.Add(second);
    return both;
}

// These two can be joined because Can changes the verb and Might adds an ending: 行く becomes 行ける,
// then 行けるかもしれません.
const TPredicateForm AbilityPossibilityForm{.modalities = Both(TModality::Can, TModality::Might)};
// Must and Might each want to close the predicate, so this pair has no written form and serves the
// refusal test below.
const TPredicateForm TwoEndingsForm{.modalities = Both(TModality::Must, TModality::Might)};

// Covers the sound change of each godan ending before て, such as 泳ぐ to 泳いで, 待つ to 待って and 遊ぶ to
// 遊んで, next to the irregular verbs, adjectives and nouns. Words of class vs are listed without する,
// so 勉強 must gain it, while 愛する of class vs-s already ends in it and must not gain a second one.
// The adj-ix rows check that いい switches to the よ stem as soon as it inflects: いいです, but よかったです.
const TConjugationCase ConjugationCases[] = {
    {"IchidanPresent",        "食べる",   "v1",     PresentForm,           "食べます"},
    {"IchidanPastNegative",   "食べる",   "v1",     PastNegativeForm,      "食べませんでした"},
    {"IchidanPotential",      "食べる",   "v1",     PotentialForm,         "食べられます"},
    {"IchidanRequest",        "食べる",   "v1",     RequestForm,           "食べてください"},
    {"GodanUPast",            "買う",     "v5u",    PastForm,              "買いました"},
    {"GodanUProgressive",     "買う",     "v5u",    ProgressiveForm,       "買っています"},
    {"GodanKNegative",        "書く",     "v5k",    NegativeForm,          "書きません"},
    {"GodanKRequest",         "書く",     "v5k",    RequestForm,           "書いてください"},
    {"IkuProgressive",        "行く",     "v5k-s",  ProgressiveForm,       "行っています"},
    {"IkuSuggestion",         "行く",     "v5k-s",  SuggestionForm,        "行きましょう"},
    {"IkuNegativeSuggestion", "行く",     "v5k-s",  {.negative = true, .suggestion = true}, "行かないでおきましょう"},
    {"IkuRequest",            "行く",     "v5k-s",  RequestForm,           "行ってください"},
    {"GodanGRequest",         "泳ぐ",     "v5g",    RequestForm,           "泳いでください"},
    {"GodanSProgressive",     "話す",     "v5s",    PastProgressiveForm,   "話していました"},
    {"GodanTPotential",       "待つ",     "v5t",    PotentialForm,         "待てます"},
    {"GodanTRequest",         "待つ",     "v5t",    RequestForm,           "待ってください"},
    {"GodanNPast",            "死ぬ",     "v5n",    PastForm,              "死にました"},
    {"GodanBRequest",         "遊ぶ",     "v5b",    RequestForm,           "遊んでください"},
    {"GodanMWish",            "読む",     "v5m",    WishForm,              "読みたいです"},
    {"GodanMNegativeWish",    "読む",     "v5m",    NegativeWishForm,      "読みたくないです"},
    {"GodanMObligation",      "読む",     "v5m",    ObligationForm,        "読まなければなりません"},
    {"GodanMProhibition",     "読む",     "v5m",    ProhibitionForm,       "読んではいけません"},
    {"IkuPastObligation",     "行く",     "v5k-s",  PastObligationForm,    "行かなければなりませんでした"},
    {"SuruNounObligation",    "勉強",     "vs",     ObligationForm,        "勉強しなければなりません"},
    {"GodanMPotential",       "読む",     "v5m",    PotentialForm,         "読めます"},
    {"GodanMNegPotential",    "読む",     "v5m",    NegativePotentialForm, "読めません"},
    {"GodanRNegativeRequest", "触る",     "v5r",    NegativeRequestForm,   "触らないでください"},
    {"AruPresent",            "ある",     "v5r-i",  PresentForm,           "あります"},
    {"AruPastNegative",       "ある",     "v5r-i",  PastNegativeForm,      "ありませんでした"},
    {"IrassharuPresent",      "いらっしゃる", "v5aru", PresentForm,       "いらっしゃいます"},
    {"KuruPast",              "来る",     "vk",     PastForm,              "来ました"},
    {"KuruPotential",         "来る",     "vk",     PotentialForm,         "来られます"},
    {"KuruRequest",           "来る",     "vk",     RequestForm,           "来てください"},
    // In kana the stem of くる changes: き, こ.
    {"KanaKuruPresent",       "持ってくる", "vk",   PresentForm,           "持ってきます"},
    {"KanaKuruNoObligation",  "持ってくる", "vk",   NoObligationForm,      "持ってこなくてもいいです"},
    {"KanaKuruPotential",     "持ってくる", "vk",   PotentialForm,         "持ってこられます"},
    {"KanaKuruRequest",       "持ってくる", "vk",   RequestForm,           "持ってきてください"},
    {"SuruNounPresent",       "勉強",     "vs",     PresentForm,           "勉強します"},
    {"SuruNounPotential",     "勉強",     "vs",     PotentialForm,         "勉強できます"},
    {"SuruNounProgressive",   "勉強",     "vs",     ProgressiveForm,       "勉強しています"},
    {"SuruNounNegRequest",    "勉強",     "vs",     NegativeRequestForm,   "勉強しないでください"},
    {"SuruVerbPast",          "愛する",   "vs-s",   PastForm,              "愛しました"},
    {"SuruItself",            "する",     "vs-i",   NegativeForm,          "しません"},
    {"ZuruVerb",              "信ずる",   "vz",     PresentForm,           "信じます"},
    {"IAdjectivePresent",     "赤い",     "adj-i",  PresentForm,           "赤いです"},
    {"IAdjectivePast",        "赤い",     "adj-i",  PastForm,              "赤かったです"},
    {"IAdjectiveNegative",    "赤い",     "adj-i",  NegativeForm,          "赤くないです"},
    {"IAdjectivePastNegative", "赤い",    "adj-i",  PastNegativeForm,      "赤くなかったです"},
    {"IiPresent",             "いい",     "adj-ix", PresentForm,           "いいです"},
    {"IiPast",                "いい",     "adj-ix", PastForm,              "よかったです"},
    {"IiNegative",            "いい",     "adj-ix", NegativeForm,          "よくないです"},
    {"NaAdjectivePresent",    "静か",     "adj-na", PresentForm,           "静かです"},
    {"NaAdjectivePast",       "静か",     "adj-na", PastForm,              "静かでした"},
    {"NaAdjectiveNegative",   "静か",     "adj-na", NegativeForm,          "静かではありません"},
    {"NaAdjectiveRequest",    "静か",     "adj-na", RequestForm,           "静かにしてください"},
    {"NaAdjectiveObligation", "静か",     "adj-na", ObligationForm,        "静かでなければなりません"},
    {"NounPast",              "学生",     "n",      PastForm,              "学生でした"},
    {"NounPastNegative",      "学生",     "n",      PastNegativeForm,      "学生ではありませんでした"},
    // Each modality keeps its own ending; negation goes where the sense puts it.
    {"GodanKNoObligation",    "行く",     "v5k-s",  NoObligationForm,      "行かなくてもいいです"},
    {"GodanUProhibition",     "吸う",     "v5u",    ProhibitionForm,       "吸ってはいけません"},
    {"GodanUPermission",      "使う",     "v5u",    PermissionForm,        "使ってもいいです"},
    {"GodanRPossibility",     "降る",     "v5r",    PossibilityForm,       "降るかもしれません"},
    {"KuruNegPossibility",    "来る",     "vk",     NegativePossibilityForm, "来ないかもしれません"},
    {"IchidanCertainty",      "寝る",     "v1",     CertaintyProgressiveForm, "寝ているに違いありません"},
    {"NounPossibility",       "学生",     "n",      PossibilityForm,       "学生かもしれません"},
    {"IAdjectiveCertainty",   "高い",     "adj-i",  CertaintyProgressiveForm, "高いに違いありません"},
    {"SuruNounAdvice",        "勉強",     "vs",     AdviceForm,            "勉強するべきです"},
    {"GodanKNegativeAdvice",  "行く",     "v5k-s",  NegativeAdviceForm,    "行くべきではありません"},
    {"IchidanPoliteRequest",  "閉める",   "v1",     RequestModalityForm,   "閉めていただけます"},
    {"GodanMNeverExperience", "読む",     "v5m",    NeverExperienceForm,   "読んだことがありません"},
    {"IchidanExperience",     "食べる",   "v1",     {.modalities = {TModality::Experience}}, "食べたことがあります"},
    {"PotentialPossibility",  "行く",     "v5k-s",  AbilityPossibilityForm, "行けるかもしれません"},
};

// Empty, but needed: TEST_P takes its suite name and parameter type from a fixture class, and a
// table is bound to a suite by that class.
class PolitePredicateTest : public testing::TestWithParam<TConjugationCase> {};

TEST_P(PolitePredicateTest, WritesThePoliteForm)
{
    const TConjugationCase& c = GetParam();
    // The function returns an optional, and comparing it with a string fails both on a wrong text
    // and on no result.
    EXPECT_EQ(PolitePredicate(c.word, c.conjugationClass, c.form), c.expected);
}

// The last argument turns the row's name into the test's name. Without it GoogleTest would number
// the rows, and inserting one would rename those after it.
INSTANTIATE_TEST_SUITE_P(Table, PolitePredicateTest, testing::ValuesIn(ConjugationCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Although it shares the fixture's name, this plain test does not clash with the table, whose
// tests are registered under the prefix Table/.
TEST(PolitePredicateTest, UnknownClassOrWrongEndingGivesNothing)
{
    // The first call has a class code that the rules do not know. In the next two the code is
    // known but the word lacks its ending: v5k needs く and 食べる ends in る, adj-i needs い and 静か
    // ends in か.
    EXPECT_EQ(PolitePredicate("食べる", "v9", PresentForm), std::nullopt);
    EXPECT_EQ(PolitePredicate("食べる", "v5k", PresentForm), std::nullopt);
    EXPECT_EQ(PolitePredicate("静か", "adj-i", PresentForm), std::nullopt);
}

// A guess stands after the whole plain predicate it is about: "might have to go", "might have gone".
TEST(PolitePredicateTest, AGuessFollowsThePlainPredicate)
{
    EXPECT_EQ(PolitePredicate("行く", "v5k-s", TwoEndingsForm), "行かなければならないかもしれません");
    EXPECT_EQ(PolitePredicate("行く", "v5k-s", {.past = true, .modalities = {TModality::Might}}), "行ったかもしれません");
}

// Forms these rules do not write give nothing rather than a form with another sense.
TEST(PolitePredicateTest, UnwrittenModalFormsGiveNothing)
{
    EXPECT_EQ(PolitePredicate("行く", "v5k-s", {.negative = true, .modalities = {TModality::May}}), std::nullopt);
    EXPECT_EQ(PolitePredicate("学生", "n", {.modalities = {TModality::Can}}), std::nullopt);
}

// A class of its own keeps the plain table away from the polite test, although both read the same
// kind of row.
class PlainPredicateTest : public testing::TestWithParam<TConjugationCase> {};

TEST_P(PlainPredicateTest, WritesThePlainForm)
{
    const TConjugationCase& c = GetParam();
    EXPECT_EQ(PlainPredicate(c.word, c.conjugationClass, c.form), c.expected);
}

// Plain forms expose stems that the polite endings hide: 書きました becomes 書いた, with the same sound
// change as before て. ある is irregular, as its negative is ない and not a form of its own stem. Flags
// also stack: 食べる with ability is 食べられる, and negated it is 食べられない.
const TConjugationCase PlainCases[] = {
    {"GodanKPresent",         "書く",     "v5k",    PresentForm,           "書く"},
    {"GodanKPast",            "書く",     "v5k",    PastForm,              "書いた"},
    {"GodanGPast",            "泳ぐ",     "v5g",    PastForm,              "泳いだ"},
    {"GodanMPastNegative",    "読む",     "v5m",    PastNegativeForm,      "読まなかった"},
    {"IkuPast",               "行く",     "v5k-s",  PastForm,              "行った"},
    {"AruNegative",           "ある",     "v5r-i",  NegativeForm,          "ない"},
    {"SuruNounPresent",       "勉強",     "vs",     PresentForm,           "勉強する"},
    {"SuruNounPastProgressive", "勉強",   "vs",     PastProgressiveForm,   "勉強していた"},
    {"KuruNegative",          "来る",     "vk",     NegativeForm,          "来ない"},
    {"IchidanPotentialNeg",   "食べる",   "v1",     NegativePotentialForm, "食べられない"},
    {"IAdjectivePast",        "寒い",     "adj-i",  PastForm,              "寒かった"},
    {"NaAdjectivePresent",    "静か",     "adj-na", PresentForm,           "静かだ"},
    {"NounPastNegative",      "子供",     "n",      PastNegativeForm,      "子供ではなかった"},
    {"GodanKObligation",      "行く",     "v5k-s",  ObligationForm,        "行かなければならない"},
};

// Row names such as SuruNounPresent also occur in the polite table. That is allowed, since the
// suite's name is part of the full test name.
INSTANTIATE_TEST_SUITE_P(Table, PlainPredicateTest, testing::ValuesIn(PlainCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlainPredicateTest, RequestsHaveNoPlainForm)
{
    // The same form gives 書いてください from PolitePredicate for a verb of this class, so the refusal
    // belongs to the plain style and not to the verb.
    EXPECT_EQ(PlainPredicate("書く", "v5k", RequestForm), std::nullopt);
}

// The voice tables below reuse this row type, with the derived verb in the last field instead of
// the form before a noun.
struct TAttributiveCase {
    const char* name;
    std::string word;
    std::string conjugationClass;
    std::string expected;
};

// Verbs and い-adjectives stand before a noun unchanged, a な-adjective adds な and a noun adds の.
const TAttributiveCase AttributiveCases[] = {
    {"IAdjective",  "赤い",  "adj-i",  "赤い"},
    {"NaAdjective", "静か",  "adj-na", "静かな"},
    {"Noun",        "日本",  "n",      "日本の"},
    {"Verb",        "走る",  "v5r",    "走る"},
};

class AttributiveTest : public testing::TestWithParam<TAttributiveCase> {};

TEST_P(AttributiveTest, WritesTheFormBeforeANoun)
{
    EXPECT_EQ(Attributive(GetParam().word, GetParam().conjugationClass), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, AttributiveTest, testing::ValuesIn(AttributiveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Rows hold the word, its class and its causative; an empty causative is none.
const TAttributiveCase CausativeCases[] = {
    {"Godan",            "書く",   "v5k",   "書かせる"},
    {"GodanU",           "買う",   "v5u",   "買わせる"},
    {"Ichidan",          "食べる", "v1",    "食べさせる"},
    {"DoVerbNoun",       "掃除",   "vs",    "掃除させる"},
    {"DoVerbWritten",    "愛する", "vs-s",  "愛させる"},
    {"Come",             "来る",   "vk",    "来させる"},
    {"ComeInKana",       "くる",   "vk",    "こさせる"},
    {"AdjectiveHasNone", "赤い",   "adj-i", ""},
    {"WrongEnding",      "食べた", "v1",    ""},
};

// The rows check the stem that the causative ending joins: 書く moves to 書か and takes せる, 食べる drops
// る and takes させる. In kana くる changes its stem to こ, which the kanji spelling 来る hides. 食べた is
// refused because v1 needs a word in る.
class CausativeFormTest : public testing::TestWithParam<TAttributiveCase> {};

TEST_P(CausativeFormTest, WritesTheCausativeVerb)
{
    // value_or lets one text column express both outcomes, so a word without a causative can sit
    // in the same table as the others.
    EXPECT_EQ(VoiceForm(GetParam().word, GetParam().conjugationClass, TVoice::Causative).value_or(""), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, CausativeFormTest, testing::ValuesIn(CausativeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Rows hold the word, its class and its passive; an empty passive is none.
const TAttributiveCase PassiveCases[] = {
    {"Godan",          "書く",   "v5k",   "書かれる"},
    {"Ichidan",        "食べる", "v1",    "食べられる"},
    {"DoVerbNoun",     "掃除",   "vs",    "掃除される"},
    {"DoVerbWritten",  "愛する", "vs-s",  "愛される"},
    {"ComeInKana",     "くる",   "vk",    "こられる"},
    {"ThereIsHasNone", "ある",   "v5r-i", ""},
};

// Separate from the causative suite because the voice is fixed in the test body, not in the row.
class PassiveFormTest : public testing::TestWithParam<TAttributiveCase> {};

TEST_P(PassiveFormTest, WritesThePassiveVerb)
{
    EXPECT_EQ(VoiceForm(GetParam().word, GetParam().conjugationClass, TVoice::Passive).value_or(""), GetParam().expected);
    // Active is the word as it stands, so there is nothing to derive. It is checked on each row,
    // including ある, which has no passive either.
    EXPECT_EQ(VoiceForm(GetParam().word, GetParam().conjugationClass, TVoice::Active), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Table, PassiveFormTest, testing::ValuesIn(PassiveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// い-adjectives replace い with く and な-adjectives add に. As in conjugation, いい goes through its よ
// stem, and a verb gives no adverb at all.
TEST(AdverbialTest, AdjectivesModifyAVerb)
{
    EXPECT_EQ(Adverbial("遅い", "adj-i"), "遅く");
    EXPECT_EQ(Adverbial("いい", "adj-ix"), "よく");
    EXPECT_EQ(Adverbial("静か", "adj-na"), "静かに");
    EXPECT_EQ(Adverbial("走る", "v5r"), std::nullopt);
}

// Two separate questions are tested: adj-i and n are not verbs, though other tests conjugate words
// of both classes, while adv is not known to the rules at all. vs counts as a verb class even
// though its words are nouns until する joins them.
TEST(ConjugationClassTest, TellsVerbsFromAdjectivesAndUnknowns)
{
    EXPECT_TRUE(IsVerbClass("v5k-s"));
    EXPECT_TRUE(IsVerbClass("vs"));
    EXPECT_FALSE(IsVerbClass("adj-i"));
    EXPECT_FALSE(IsVerbClass("n"));
    EXPECT_TRUE(IsKnownClass("adj-na"));
    EXPECT_FALSE(IsKnownClass("adv"));
}

} // namespace
