#include "engine/EnglishToJapanese.h"
#include "engine/dictionary/Edict.h"
#include "engine/dictionary/JapaneseWordChooser.h"
#include "engine/dictionary/PrepositionTransfer.h"
#include "engine/english/EnglishParser.h"
#include "engine/english/EnglishTreeWriter.h"
#include "support/EngineChecks.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <thread>

namespace {

// The pipeline suites read their dictionary from this absolute path, so the words they expect
// depend on the edict file installed there as well as on the code.
constexpr std::string_view DebianEdictPath = "/usr/share/edict/edict";

// ---- Preposition transfer ----

struct TPrepositionCase {
    // Ends up as the last part of the test's name, so two rows of one table must not share it.
    const char* name;
    std::string preposition;
    // The part the phrase plays in the sentence. English leaves it unsaid, but the particle
    // depends on it: one and the same "in" is で where an act takes place and に where something is.
    TPrepositionUse use;
    // Optional, so that a row can say "no particle is known", which is a different answer from an
    // empty particle.
    std::optional<std::string> expected;
};

// Rows with the same preposition vary only the use, to show that the use decides. "on" gives の上で
// for an act, の上に for where something is, and の上の when the phrase hangs on a noun. "with" gives と
// beside a person but で for a thing used, and "for" gives 間 after a length of time but のために for
// someone.
const TPrepositionCase PrepositionCases[] = {
    {"InForAnAction",      "in",     TPrepositionUse::Action,   "で"},
    {"InForWhereOneIs",    "in",     TPrepositionUse::Place,    "に"},
    {"InForATime",         "in",     TPrepositionUse::Time,     "に"},
    {"AtForAnAction",      "at",     TPrepositionUse::Action,   "で"},
    {"OnForAnAction",      "on",     TPrepositionUse::Action,   "の上で"},
    {"OnForWhereOneIs",    "on",     TPrepositionUse::Place,    "の上に"},
    {"OnInsideANoun",      "on",     TPrepositionUse::Modifier, "の上の"},
    {"ToWhereOneGoes",     "to",     TPrepositionUse::Motion,   "に"},
    {"FromAnyUse",         "from",   TPrepositionUse::Action,   "から"},
    {"WithAPerson",        "with",   TPrepositionUse::Company,  "と"},
    {"WithAThing",         "with",   TPrepositionUse::Action,   "で"},
    {"About",              "about",  TPrepositionUse::Action,   "について"},
    {"ForSomeone",         "for",    TPrepositionUse::Action,   "のために"},
    {"ForALengthOfTime",   "for",    TPrepositionUse::Time,     "間"},
    {"Unknown",            "amid",   TPrepositionUse::Action,   std::nullopt},
};

class PostpositionTest : public testing::TestWithParam<TPrepositionCase> {};

TEST_P(PostpositionTest, FollowsTheNoun)
{
    // Both sides are optionals, so one comparison covers found and not found: nullopt equals only
    // nullopt, and "amid" passes only if no particle at all comes back.
    EXPECT_EQ(Postposition(GetParam().preposition, GetParam().use), GetParam().expected);
}

// A row becomes a test such as "Table/PostpositionTest.FollowsTheNoun/InForAnAction". The lambda
// supplies the last part; without it the rows would be numbered, and adding one in the middle
// would rename those after it.
INSTANTIATE_TEST_SUITE_P(Table, PostpositionTest, testing::ValuesIn(PrepositionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Sense ranking, over a dictionary made for it ----

// Each pair of entries differs in the one thing its row is about.
constexpr std::string_view RankingEdict =
    "一派 [いっぱ] /(n) school/sect/party/(P)/\n"
    "学校 [がっこう] /(n) school/(P)/\n"
    "喰う [くう] /(v5u,vt) (1) (male) to eat/(v5u,vt) (2) to live/(P)/\n"
    "食べる [たべる] /(v1,vt) (1) to eat/(v1,vt) (2) to live on/(P)/\n"
    "碁 [ご] /(n) go/board game/(P)/\n"
    "行く [いく] /(v5k-s,vi) (1) to go/to move/(P)/\n"
    "紅い [あかい] /(adj-i) red/\n"
    "赤い [あかい] /(adj-i) (1) red/crimson/(P)/\n"
    "裾 [すそ] /(n) (1) hem/skirt/(2) train (of a dress)/(P)/\n"
    "列車 [れっしゃ] /(n) train/railway train/(P)/\n"
    "分かる [わかる] /(v5r,vi) (1) (uk) to understand/to comprehend/(P)/\n"
    "静か [しずか] /(adj-na) (1) quiet/silent/(P)/\n"
    "勉強 [べんきょう] /(n,vs) (1) study/(n,vs) (2) diligence/(P)/\n";

// A row asks for an English word in one grammatical slot and names the single entry of the small
// dictionary that has to win.
struct TRankingCase {
    const char* name;
    std::string english;
    TWordSlot slot;
    // The written form expected, which need not be the entry's headword: for 分かる it is the kana
    // わかる, because the entry carries the mark (uk).
    std::string text;
    // The one tag out of the entry's list that suits the slot. 勉強 is tagged "n,vs", and for a verb
    // the row expects "vs".
    std::string conjugationClass;
};

// Worked through the entries above: for "school" both 一派 and 学校 are marked (P) and give the word
// first, so the tie goes to 学校, with one gloss against three. For "eat" 喰う loses by its note
// (male) before the text. For "red" only 赤い has (P). For "train" 裾 has the word in its second
// sense, 列車 in its first. "go" stands under both 碁 and 行く, and there the slot alone decides.
const TRankingCase RankingCases[] = {
    {"FewerSensesOnATie",       "school",     TWordSlot::Noun,      "学校",   "n"},
    {"NoteBeforeTheTextLoses",  "eat",        TWordSlot::Verb,      "食べる", "v1"},
    {"VerbSlotTakesAVerb",      "go",         TWordSlot::Verb,      "行く",   "v5k-s"},
    {"NounSlotTakesANoun",      "go",         TWordSlot::Noun,      "碁",     "n"},
    {"CommonBeatsUncommon",     "red",        TWordSlot::Adjective, "赤い",   "adj-i"},
    {"MainSenseBeatsLaterOne",  "train",      TWordSlot::Noun,      "列車",   "n"},
    {"UsuallyKanaIsWrittenSo",  "understand", TWordSlot::Verb,      "わかる", "v5r"},
    {"NaAdjective",             "quiet",      TWordSlot::Adjective, "静か",   "adj-na"},
    {"SuruNounAsAVerb",         "study",      TWordSlot::Verb,      "勉強",   "vs"},
};

// Holds one dictionary and two choosers over it, one without and one with the core lexicon, so a
// test can tell which of the two sources an answer came from. The tests share these objects and
// only ask them questions; a test that changed them would affect the ones after it.
class SenseRankingTest : public testing::TestWithParam<TRankingCase> {
protected:
    static void SetUpTestSuite()
    {
        // Has to come first, because both choosers are built from this dictionary. The text is
        // copied into a std::string, as a string_view does not convert to one by itself.
        edict = std::make_unique<TEdict>(TEdict::FromUtf8(std::string(RankingEdict)));
        // No core lexicon: these rows are about the dictionary's ranking alone.
        chooser = std::make_unique<TWordChooser>(*edict, "");
        // Given the dictionary alone, the chooser keeps its core lexicon, which the test of common
        // words relies on.
        withCore = std::make_unique<TWordChooser>(*edict);
    }
    static void TearDownTestSuite()
    {
        // The reverse of the set-up: the choosers go before the dictionary they were built on, so
        // neither of them can outlive it.
        withCore.reset();
        chooser.reset();
        edict.reset();
    }
    // Static, because the suite's set-up is a static function and runs before there is a test
    // object. With inline the members are also defined here; plain static ones would need a
    // definition outside the class.
    static inline std::unique_ptr<TEdict> edict;
    static inline std::unique_ptr<TWordChooser> chooser;
    static inline std::unique_ptr<TWordChooser> withCore;
};

TEST_P(SenseRankingTest, ChoosesTheWordForTheSlot)
{
    const TRankingCase& c = GetParam();
    const std::optional<TJapaneseWord> word = chooser->Choose(c.english, c.slot);
    // ASSERT leaves the test at this point when nothing was chosen, because the checks below read
    // through the optional.
    ASSERT_TRUE(word.has_value());
    EXPECT_EQ(word->text, c.text);
    EXPECT_EQ(word->conjugationClass, c.conjugationClass);
}

INSTANTIATE_TEST_SUITE_P(Table, SenseRankingTest, testing::ValuesIn(RankingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the parameterized fixture through TEST_F for the sake of its shared choosers. There is no
// row here, so GetParam() must not be called in these tests.
TEST_F(SenseRankingTest, NothingFitsTheSlot)
{
    // Two ways to find nothing: "hem" is in the dictionary, but only under the noun 裾, so the verb
    // slot has no match, while "zzz" is in no entry at all.
    EXPECT_EQ(chooser->Choose("hem", TWordSlot::Verb), std::nullopt);
    EXPECT_EQ(chooser->Choose("zzz", TWordSlot::Noun), std::nullopt);
}

TEST_F(SenseRankingTest, CoreLexiconSettlesCommonWords)
{
    // Neither "like" nor "play" occurs in the small dictionary, so these answers can come only
    // from the lexicon.
    const std::optional<TJapaneseWord> like = withCore->Choose("like", TWordSlot::Verb);
    ASSERT_TRUE(like.has_value());
    EXPECT_EQ(like->text, "好き");
    // An English verb may have a Japanese counterpart that is no verb. 好き inflects as a
    // na-adjective and marks the thing liked with が rather than を, so the class and the particle
    // have to travel with the word.
    EXPECT_EQ(like->conjugationClass, "adj-na");
    EXPECT_EQ(like->objectParticle, "が");
    // The slot tells "play" with an object from "play" alone; with one, as in playing tennis, the
    // word is する.
    const std::optional<TJapaneseWord> play = withCore->Choose("play", TWordSlot::VerbWithObject);
    ASSERT_TRUE(play.has_value());
    EXPECT_EQ(play->text, "する");
    // Having a lexicon must not disturb words that the dictionary ranking already settles, so this
    // is the same answer as in the table.
    EXPECT_EQ(withCore->Choose("school", TWordSlot::Noun)->text, "学校"); // the dictionary's choice stands
    EXPECT_EQ(withCore->Choose("my", TWordSlot::Determiner)->text, "私の");
    // The counterpart of the line before: the same question without the lexicon finds nothing,
    // which shows where 私の came from.
    EXPECT_EQ(chooser->Choose("my", TWordSlot::Determiner), std::nullopt);
}

// Works on the bare tag list of an entry, with no dictionary, so a failure here points at the
// choice of tag and not at the ranking.
TEST(ClassForSlotTest, PicksTheTagTheSlotNeeds)
{
    // "vi" says only that the verb takes no object. The inflection needs "v5k-s", the class of 行く,
    // whose て-form is irregular.
    EXPECT_EQ(ClassForSlot("v5k-s,vi", TWordSlot::Verb), "v5k-s");
    EXPECT_EQ(ClassForSlot("n,vs", TWordSlot::Verb), "vs");
    // The same list as in the line before gives another tag, because a noun such as 勉強 acts as a
    // verb only with する.
    EXPECT_EQ(ClassForSlot("n,vs", TWordSlot::Noun), "n");
    EXPECT_EQ(ClassForSlot("adj-na,n", TWordSlot::Adjective), "adj-na");
    // An empty string reports that no tag fits. "adj-na,n" can fill an adjective or a noun slot,
    // but nothing in it can act as a verb.
    EXPECT_EQ(ClassForSlot("adj-na,n", TWordSlot::Verb), "");
    EXPECT_EQ(ClassForSlot("adv", TWordSlot::Noun), "");
}

// ---- The whole pipeline, over the Debian dictionary and parser ----

class EnglishToJapaneseTest : public testing::Test {
protected:
    // Runs once for each suite built on this fixture, before that suite's first test. The
    // dictionary is read from a file, so loading it for each row of the tables would repeat the
    // same work many times over.
    static void SetUpTestSuite()
    {
        // The translator in the next line is built on this object, so the dictionary must be
        // loaded first and must stay in place until the translator is gone.
        edict = std::make_unique<TEdict>(TEdict::LoadFile(std::string(DebianEdictPath)));
        translator = std::make_unique<TEnglishToJapanese>(*edict);
        // A parser of the tests' own, used to look at the stages before translation; the
        // translator is not handed this one.
        parser = std::make_unique<TEnglishParser>();
    }
    static void TearDownTestSuite()
    {
        // Takes things down in reverse order, the dictionary last. Suites derived from this
        // fixture share these very pointers, so each one leaves them empty for the next to fill.
        parser.reset();
        translator.reset();
        edict.reset();
    }
    // Derived suites reach these through inheritance. They hold objects only between the set-up
    // and the tear-down of a suite, so nothing outside a test of that suite may use them.
    static inline std::unique_ptr<TEdict> edict;
    static inline std::unique_ptr<TEnglishToJapanese> translator;
    static inline std::unique_ptr<TEnglishParser> parser;
};

// One sentence and the reading expected of it, written as the line of text that DescribeClause
// makes. A single string compares the whole tree at once, so a role that is missing, added or out
// of place fails the row.
struct TAnalysisCase {
    const char* name;
    std::string sentence;
    // Exact text, spaces and order of features included. A change to the notation in
    // DescribeClause therefore has to be carried through the whole table.
    std::string clause;
};

const TAnalysisCase AnalysisCases[] = {
    {"PastWithTimeAndPlace",  "We went to school yesterday.",       "Statement S[we] V[go,past] PP[to school] T[yesterday]"},
    {"IrregularPastObject",   "I saw a bird.",                      "Statement S[i] V[see,past] O[a bird]"},
    {"DoSupportNegation",     "I don't understand.",                "Statement S[i] V[understand,not]"},
    {"YesNoQuestion",         "Do you like coffee?",                "YesNoQuestion S[you] V[like] O[coffee]"},
    {"WhereIsPredicate",      "Where is your school?",               "WhQuestion Q[where,predicate] S[your school] V[be]"},
    {"WhatIsObject",          "What did you eat?",                  "WhQuestion Q[what,object] S[you] V[eat,past]"},
    {"PleaseCommand",         "Please open the window.",            "Command V[open,please] O[the window]"},
    {"NegativeCommand",       "Don't touch it.",                    "Command V[touch,not] O[it]"},
    {"EvenIfIsOneConnective", "Even if it rains, we will go.",      "Statement S[we] V[go,will] C[even if: Statement S[it] V[rain]]"},
    {"MayNotForbidsPeople",   "Guests may not smoke here.",         "Statement S[guest+pl] V[smoke,must-not] ADV[here]"},
    {"NeedNotModal",          "You need not worry.",                "Statement S[you] V[worry,need-not]"},
    {"ListOfThree",           "I bought apples, oranges, and bananas.", "Statement S[i] V[buy,past] O[apple and orange and banana+pl]"},
    {"Progressive",           "She is drinking tea in the garden.", "Statement S[she] V[drink,ing] O[tea] PP[in the garden]"},
    {"WantTo",                "I want to eat sushi.",               "Statement S[i] V[eat,want] O[sushi]"},
    {"Ability",               "I can speak Japanese.",              "Statement S[i] V[speak,can] O[Japanese+name]"},
    {"ThereAreCounted",       "There are two cats on the table.",   "Statement E[#two cat+pl] V[be] PP[on the table]"},
    {"IndirectObject",        "He gave me a book.",                 "Statement S[he] V[give,past] IO[me] O[a book]"},
    {"AdjectivePredicate",    "This car is red.",                   "Statement S[this car] V[be] A[red]"},
    {"PossessiveName",        "John's sister lives in Osaka.",      "Statement S[John's sister] V[live] PP[in Osaka+name]"},
    {"CouldNotWithTime",      "I could not sleep last night.",      "Statement S[i] V[sleep,past,not,can] T[last night]"},
    {"PhrasalVerb",           "Please stand up.",                   "Command V[stand up,please]"},
    {"LetUs",                 "Let's go.",                          "Command V[go,let's]"},
    {"NotAPastTense",         "We need two tickets.",               "Statement S[we] V[need] O[#two ticket+pl]"},
    {"NoPluralOfTennis",      "He plays tennis.",                   "Statement S[he] V[play] O[tennis]"},
    // Modals by their sense: the negation of "have to" and "must" belongs to the modal.
    {"DontHaveTo",            "You don't have to go.",              "Statement S[you] V[go,need-not]"},
    {"MustNotIsProhibition",  "You must not smoke here.",           "Statement S[you] V[smoke,must-not] ADV[here]"},
    {"MustBeSleeping",        "He must be sleeping.",               "Statement S[he] V[sleep,ing,must-be]"},
    {"CanIAsksLeave",         "Can I use your pen?",                "YesNoQuestion S[i] V[use,may] O[your pen]"},
    {"CouldYouAsks",          "Could you close the door?",          "YesNoQuestion S[you] V[close,would-you] O[the door]"},
    {"NeverWithPerfect",      "I have never eaten sushi.",          "Statement S[i] V[eat,not,ever] O[sushi]"},
    {"JoinedByBecause",       "I didn't go to school because I had a cold.",
     "Statement S[i] V[go,past,not] PP[to school] C[because: Statement S[i] V[have,past] O[a cold]]"},
    // A relative clause hangs on its noun and leaves that noun out of itself.
    {"RelativeObjectGap",     "The cake which my sister made was delicious.",
     "Statement S[the cake {object gap: Statement S[my sister] V[make,past]}] V[be,past] A[delicious]"},
    {"RelativeSubjectGap",    "I have a friend who lives in Canada.",
     "Statement S[i] V[have] O[a friend {subject gap: Statement V[live] PP[in Canada+name]}]"},
    {"RelativePlaceGap",      "This is the town where I live.",
     "Statement S[this] V[be] N[the town {place gap: Statement S[i] V[live]}]"},
    // A clause that completes the verb, with or without "that", or as an embedded question.
    {"ComplementWithoutThat", "I think it will rain tomorrow.",
     "Statement S[i] V[think] THAT[Statement S[it] V[rain,will] T[tomorrow]]"},
    {"EmbeddedWhere",         "I don't know where he lives.",
     "Statement S[i] V[know,not] THAT[WhQuestion Q[where,adverb] S[he] V[live]]"},
    {"EmbeddedWhether",       "I don't know whether he is coming.",
     "Statement S[i] V[know,not] THAT[YesNoQuestion S[he] V[come,ing]]"},
    {"InfinitiveOfPurpose",   "I went to the station to meet him.",
     "Statement S[i] V[go,past] PP[to the station] TO[Statement V[meet] O[him]]"},
    {"WantToIsNoPurpose",     "I want to eat sushi.",               "Statement S[i] V[eat,want] O[sushi]"},
    {"Superlative",           "This is the most beautiful place.",  "Statement S[this] V[be] N[the most beautiful place]"},
    {"VerbsJoinedByAnd",      "He opened the door and went out.",
     "Statement S[he] V[go out,past] FIRST[Statement V[open,past] O[the door]]"},
    {"PassiveByPhrase",       "The window was broken by the boy.",
     "Statement S[the window] V[break,past,passive] PP[by the boy]"},
    // "have been to" is an experience of going; "be able to" the ability of its act; two modalities stay two.
    {"BeenToIsExperience",    "Have you ever been to Kyoto?",       "YesNoQuestion S[you] V[go,ever] PP[to Kyoto+name]"},
    {"UnableIsInability",     "I was unable to sleep.",             "Statement S[i] V[sleep,past,not,can]"},
    {"MayHaveToIsAGuess",     "You may have to wait.",              "Statement S[you] V[wait,must,might]"},
    {"ShallWeSuggests",       "Shall we dance?",                    "YesNoQuestion S[we] V[dance,let's]"},
    {"MindingAsks",           "Would you mind opening the window?", "YesNoQuestion S[you] V[open,would-you] O[the window]"},
    // A relative clause without a pronoun, and one on the object of a preposition left at its end.
    {"ContactRelative",       "The book I bought yesterday is very interesting.",
     "Statement S[the book {object gap: Statement S[i] V[buy,past] T[yesterday]}] V[be] A[interesting] ADV[very]"},
    {"RelativeOnAPreposition", "The people I work with are very kind.",
     "Statement S[the person+pl {with gap: Statement S[i] V[work]}] V[be] A[kind] ADV[very]"},
    // Where the relative's object was put stays in the relative, not a second object of "find".
    {"PlaceInsideARelative",  "I can't find the key that I put on the table.",
     "Statement S[i] V[find,not,can] O[the key {object gap: Statement S[i] V[put,past] PP[on the table]}]"},
    // A verb whose object is an act: the act is the clause's verb.
    {"StartedToRain",         "It started to rain.",                "Statement S[it] V[rain,past,after start]"},
    {"StoppedInIng",          "He stopped smoking last year.",      "Statement S[he] V[smoke,past,after stop] T[last year]"},
    {"ForgetToDo",            "Don't forget to lock the door.",     "Command V[lock,not,after forget] O[the door]"},
    // Two clauses with two subjects joined by "and"; a clause after ", although" is the joined one.
    {"ClausesOfTwoSubjects",  "I went to bed and he watched TV.",
     "Statement S[he] V[watch,past] O[TV+name] C[and: Statement S[i] V[go,past] ADV[to bed]]"},
    {"AlthoughAfterTheMain",  "My son doesn't eat vegetables, although they are good for him.",
     "Statement S[my son] V[eat,not] O[vegetable+pl] C[although: Statement S[they] V[be] A[good] PP[for him]]"},
    // "would" of what was said is its "will".
    {"ReportedWould",         "She said she would come to the party.",
     "Statement S[she] V[say,past] THAT[Statement S[she] V[come,will] PP[to the party]]"},
};

// Takes the shared objects from the fixture and the rows from WithParamInterface. TestWithParam
// would not do as a second base, since it brings a testing::Test of its own beside the fixture's.
class AnalysisTest : public EnglishToJapaneseTest, public testing::WithParamInterface<TAnalysisCase> {};

TEST_P(AnalysisTest, ReadsTheClause)
{
    const std::optional<TLinkage> linkage = parser->Parse(GetParam().sentence);
    // Kept apart from the check of the clause, so that a failure tells whether the parser found no
    // linkage or the analyser turned it down. Both checks also guard the dereference that follows
    // them.
    ASSERT_TRUE(linkage.has_value());
    // No verb check is passed, unlike in the round trip, so the reading does not depend on which
    // words the Japanese dictionary has.
    const std::optional<TClause> clause = AnalyseLinkage(*linkage);
    ASSERT_TRUE(clause.has_value());
    // Compares the described text and not the clause itself, so a failure shows both readings in
    // full.
    EXPECT_EQ(DescribeClause(*clause), GetParam().clause);
}

INSTANTIATE_TEST_SUITE_P(Table, AnalysisTest, testing::ValuesIn(AnalysisCases),
                         [](const auto& info) { return std::string(info.param.name); });

// English -> clause tree -> English: the analyser's reading said back shows that it kept every role,
// feature and clause. Where the sentence comes back other than written, it is the canonical form of the
// same meaning (no contractions, "that" before a complement).
struct TRoundTripCase {
    // Some names also occur in the analysis table. That does no harm, since a name has to be
    // unique only within its own table.
    const char* name;
    std::string sentence;
    std::string saidBack;
};

const TRoundTripCase RoundTripCases[] = {
    {"NeverWithPerfect",     "I have never eaten sushi.",                          "I have never eaten sushi."},
    {"NoObligation",         "You don't have to go.",                              "You do not have to go."},
    {"Prohibition",          "You must not smoke here.",                           "You must not smoke here."},
    {"Conclusion",           "He must be sleeping.",                               "He must be sleeping."},
    {"Possibility",          "It might rain tomorrow.",                            "It might rain tomorrow."},
    {"PastInability",        "I could not sleep last night.",                      "I could not sleep last night."},
    {"PoliteRequest",        "Could you close the door?",                          "Could you close the door?"},
    {"PleaseCommand",        "Please open the window.",                            "Please open the window."},
    {"LetUs",                "Let's go to the park.",                              "Let's go to the park."},
    {"ListOfActs",           "He came home, washed his hands and went to bed.",   "He came home, washed his hands and went to bed."},
    {"RequestsJoined",       "Please save the file and close the program.",      "Please save the file and close the program."},
    {"ConnectiveOfThreeWords", "As soon as she arrives, we will start the meeting.", "As soon as she arrives, we will start the meeting."},
    // The tree holds "so ... that" as a cause joined by "so", its degree "very".
    {"SoThatAsCause",        "The movie was so boring that I fell asleep.",       "The movie was very boring, so I fell asleep."},
    {"AdverbOfTwoWords",     "He went to bed early.",                              "He went to bed early."},
    {"OfferOfAThing",        "Would you like some tea?",                           "Would you like some tea?"},
    {"SinceOfATime",         "I have lived here since I was a child.",             "Since I was a child, I have lived here."},
    {"Future",               "We will visit Kyoto next year.",                     "We will visit Kyoto next year."},
    {"PassiveWithDoer",      "The door was opened by my sister.",                  "The door was opened by my sister."},
    {"ObjectQuestion",       "Where did you buy this book?",                       "Where did you buy this book?"},
    {"SubjectQuestion",      "Who came yesterday?",                                "Who came yesterday?"},
    {"IndirectObject",       "He gave me a book.",                                 "He gave me a book."},
    {"FrequencyAdverb",      "I always eat breakfast at seven.",                   "I always eat breakfast at seven."},
    {"Possessor",            "John's sister lives in Osaka.",                      "John's sister lives in Osaka."},
    {"ThereAre",             "There are two cats on the table.",                   "There are two cats on the table."},
    {"Comparison",           "She is taller than her brother.",                    "She is taller than her brother."},
    {"AsTallAs",             "My brother is as tall as my father.",                "My brother is as tall as my father."},
    {"Superlative",          "This is the most beautiful place in the city.",      "This is the most beautiful place in the city."},
    {"Liking",               "I like to read books.",                              "I like to read books."},
    {"JoinedParts",          "I bought apples and oranges.",                       "I bought apples and oranges."},
    {"ListOfThreeParts",     "I bought apples, oranges, and bananas.",             "I bought apples, oranges and bananas."},
    {"ObjectRelative",       "The letter that you sent last week arrived today.",  "The letter that you sent last week arrived today."},
    {"SubjectRelative",      "The people who work here are very kind.",            "The people who work here are very kind."},
    {"TimeClause",           "When she called me, I was reading a newspaper.",     "When she called me, I was reading a newspaper."},
    {"ReasonClause",         "Because the shop was closed, we went home.",         "Because the shop was closed, we went home."},
    {"ThatComplement",       "I think that he is right.",                          "I think that he is right."},
    {"BareComplement",       "I think he is right.",                               "I think that he is right."},
    {"EmbeddedQuestion",     "I don't know where he lives.",                       "I do not know where he lives."},
    {"EmbeddedWhether",      "Do you know whether he is coming?",                  "Do you know whether he is coming?"},
    {"Purpose",              "He went to the station to meet his friend.",         "He went to the station to meet his friend."},
    {"Sequence",             "I went to the library and studied English.",         "I went to the library and studied English."},
    {"TooToInfinitive",      "The coffee is too hot to drink.",                    "The coffee is too hot to drink."},
    {"CountedMeasure",       "My son is five years old.",                          "My son is five years old."},
    {"ResultClause",         "It was raining, so we stayed home.",                 "It was raining, so we stayed home."},
    {"ReportWithoutSubject", "Could not connect to the server.",                   "Could not connect to the server."},
    {"InfinitiveInIng",      "You don't need to bring anything.",                  "You do not have to bring anything."},
    {"WhatTimeIsIt",         "What time is it now?",                               "What time is it now?"},
    {"LetUsNot",             "Let's not go out today.",                            "Let's not go out today."},
    {"CausativeMake",        "My mother made me clean my room.",                   "My mother made me clean my room."},
    {"CausativeLet",         "He let me use his car.",                             "He let me use his car."},
    {"ReportWithoutSubject2","Cannot find the printer.",                           "Cannot find the printer."},
    {"CausativeHave",        "She had her son carry the bags.",                    "She had her son carry the bags."},
    {"NotYet",               "He hasn't called me yet.",                           "He has not called me yet."},
    {"SuperlativeInEst",     "This is the biggest room in the hotel.",             "This is the biggest room in the hotel."},
    // The tree holds "be able to" as the ability of the act.
    {"UnableToSleep",        "I was unable to sleep.",                             "I could not sleep."},
    {"ContactRelative",      "The movie we saw last night was boring.",            "The movie that we saw last night was boring."},
    {"PrepositionStranded",  "He is the man I talked to yesterday.",               "He is the man that I talked to yesterday."},
    {"ActInIng",             "She stopped talking.",                               "She stopped talking."},
    {"ActAfterTo",           "It began to snow.",                                  "It began to snow."},
    {"ClausesOfTwoSubjects", "She cooked dinner and I washed the dishes.",         "She cooked dinner, and I washed the dishes."},
    {"ConcessionAfter",      "We went out, although it was raining.",              "Although it was raining, we went out."},
    {"SoAsAWall",            "I am sleepy, so I am going to go to bed.",           "I am sleepy, so I will go to bed."},
    {"EmbeddedWhatTime",     "Do you know what time it is?",                       "Do you know what time it is?"},
    {"ThanAClause",          "The test was easier than I thought.",                "The test was easier than I thought."},
};

// Needs the translator as well as the parser from the shared fixture, because the translator's
// chooser decides what counts as a verb.
class RoundTripTest : public EnglishToJapaneseTest, public testing::WithParamInterface<TRoundTripCase> {};

// Reads the sentence into a clause and writes that clause out in English again. The verb check
// given to the analyser asks the chooser whether a base has a Japanese word for the verb slot, so
// the reading accepted here also depends on the loaded dictionary.
TEST_P(RoundTripTest, SaysTheSentenceBack)
{
    // The translator's reading: the first of the parser's few best linkages that the analyser takes.
    const TVerbCheck isVerb = [](std::string_view base) { return translator->Chooser().Choose(base, TWordSlot::Verb).has_value(); };
    // Declared outside the loop, since the accepted reading is used after it. It stays empty as
    // long as each linkage is refused.
    std::optional<TClause> clause;
    // Linkages are tried in the order the parser gives them, and the first one accepted ends the
    // search. A later linkage is not looked at, even if it would say the sentence back better.
    for (const TLinkage& linkage : parser->ParseAll(GetParam().sentence, 4)) {
        // An assignment inside the condition, with a second pair of parentheses to show that it is
        // meant. The optional counts as true only when it holds a clause, so a refusal simply
        // moves on to the next linkage.
        if ((clause = AnalyseLinkage(linkage, isVerb))) {
            break;
        }
    }
    // The loop ends quietly when no linkage is accepted or when the parser gives none, so this is
    // where such a sentence fails.
    ASSERT_TRUE(clause.has_value());
    // The described clause goes into the failure message, because the wrong English alone does not
    // tell whether the analyser misread the sentence or the writer misspoke a good reading.
    EXPECT_EQ(WriteEnglishTree(*clause), GetParam().saidBack) << DescribeClause(*clause);
}

INSTANTIATE_TEST_SUITE_P(Table, RoundTripTest, testing::ValuesIn(RoundTripCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Builds a noun phrase for trees made by hand and leaves the other fields at their defaults. A
// name is given as it is spelt, such as "Ken", while the pronoun is passed as "i", the way the
// analyser writes it.
TNounPhrase NounOf(std::string head, bool name = false)
{
    TNounPhrase phrase;
    phrase.head = std::move(head);
    phrase.name = name;
    return phrase;
}

// Makes its clauses by hand, so it can set combinations of features directly and needs neither
// parser nor dictionary. The writer must answer nullopt for them, because English has no plain
// verb group that carries both.
TEST(EnglishTreeWriterTest, RefusesWhatItCannotWrite)
{
    TClause clause;
    clause.subject = NounOf("i");
    clause.verb = "visit";
    clause.past = true;
    clause.future = true; // "was going to visit"
    EXPECT_EQ(WriteEnglishTree(clause), std::nullopt);

    // The same clause is used again, so the future has to be cleared first; otherwise the refusal
    // just seen would hide the one that is tested next.
    clause.future = false;
    clause.modalities.Add(TModality::Must);
    clause.modalities.Add(TModality::Can); // two heads of one verb group
    EXPECT_EQ(WriteEnglishTree(clause), std::nullopt);

    TClause joined;
    // A joined subject has no head of its own: its words sit in the parts and "and" in the
    // conjunction. The subject is optional, so it must be assigned before its fields are reached
    // through the arrow.
    joined.subject = NounOf("");
    joined.subject->conjunction = "and";
    joined.subject->parts = {NounOf("Ken", true), NounOf("i")};
    joined.verb = "go";
    EXPECT_EQ(WriteEnglishTree(joined), std::nullopt); // no one agreement for the verb
    // Assigning a whole new phrase also drops the conjunction and the parts. What is left is one
    // third person, so the verb agrees: "go" becomes "goes", and the capital and the full stop are
    // put in by the writer.
    joined.subject = NounOf("Ken", true);
    EXPECT_EQ(WriteEnglishTree(joined), "Ken goes.");
}

TEST_F(EnglishToJapaneseTest, ClausesBeyondTheRulesAreLeftToTheGloss)
{
    // A comparison with a clause whose verb is left out ("than I am"); "than I thought" is read (ThanIThought).
    const std::optional<TLinkage> linkage = parser->Parse("He is taller than I am.");
    EXPECT_FALSE(linkage && AnalyseLinkage(*linkage));
    EXPECT_EQ(translator->TranslateSentence("He is taller than I am."), std::nullopt);
    // A present passive without its doer: a state as often as an act ("The door is closed").
    for (const std::string_view sentence : {"My bicycle is stolen.", "The file is saved."}) {
        EXPECT_EQ(translator->TranslateSentence(sentence), std::nullopt) << sentence;
    }
    // "Meeting notes" names a thing, not a meeting going on; "weighs" has a weight or weighs a thing; a
    // letter from someone has a sender, no birthplace; "also" with its doer unsaid would lose its も.
    for (const std::string_view sentence : {"Meeting notes.", "The box weighs 5 kg.", "This letter is from my mother.",
                                            "Also check the cable.", "Supported formats"}) {
        EXPECT_EQ(translator->TranslateSentence(sentence), std::nullopt) << sentence;
    }
    // A causative read as a noun ("my son play games"), a purpose read as a place ("to the library to
    // study"), and "hold", whose sense its object decides (持つ, 入る, 開く).
    for (const std::string_view sentence : {"I let my son play games.", "I came here to work for the company.",
                                            "The box can hold ten books."}) {
        EXPECT_EQ(translator->TranslateSentence(sentence), std::nullopt) << sentence;
    }
    // "must be" before a bare participle: an obligation the parser reads as a certainty ("must be a set").
    EXPECT_EQ(translator->TranslateSentence("The password must be set."), std::nullopt);
    // "but" before a question: not two statements; a denied act joined to a present one (なくて or ないで).
    for (const std::string_view sentence : {"I like cats, but do you like dogs?", "She doesn't smoke and drinks tea."}) {
        EXPECT_EQ(translator->TranslateSentence(sentence), std::nullopt) << sentence;
    }
    // A clause under a verb whose sense a particle alone does not carry (…といいですね), a clause on an
    // adjective ("Are you sure you want to ...?" is a message of its own, asking leave: ConfirmAsLeave).
    for (const std::string_view sentence : {"I hope that you like it.", "Are you sure that he likes it?"}) {
        EXPECT_EQ(translator->TranslateSentence(sentence), std::nullopt) << sentence;
    }
    // A word with no Japanese (the adverb "amok", the count "a few") is not left in English in mid-sentence.
    for (const std::string_view sentence : {"He ran amok.", "This may take a few minutes."}) {
        EXPECT_EQ(translator->TranslateSentence(sentence), std::nullopt) << sentence;
    }
}

// Input that is no sentence at all must end in nullopt and must not throw, since an exception
// would fail the test as well.
TEST_F(EnglishToJapaneseTest, NoLinkageGivesNothing)
{
    // With no words there is nothing to link, and an empty input must not count as an empty but
    // valid sentence.
    EXPECT_EQ(parser->Parse(""), std::nullopt);
    EXPECT_EQ(translator->TranslateSentence("the the the of of."), std::nullopt);
    // A single word of five hundred letters: length alone must lead to a refusal, as it does for
    // words that do not link.
    EXPECT_EQ(translator->TranslateSentence(std::string(500, 'a')), std::nullopt);
}

struct TTranslationCase {
    const char* name;
    // Chosen so that a row turns on one point. The counted nouns, for example, differ in the
    // counter: two cats are 二匹, two sisters 二人, three books 三冊 and two cups of coffee 二杯.
    std::string english;
    std::string japanese;
};

// What a fluent reader writes, in the polite style; a comment names the reference where the choice is
// not plain.
const TTranslationCase TranslationCases[] = {
    {"TimeAfterTheTopic",     "We went to school yesterday.",          "私たちは昨日学校に行きました。"},
    {"SeeAsAVerb",            "I saw a bird.",                         "私は鳥を見ました。"},
    {"Negation",              "I don't understand.",                   "私は分かりません。"},
    {"LikeTakesGa",           "I like cats.",                          "私は猫が好きです。"},
    {"Question",              "Do you like coffee?",                   "あなたはコーヒーが好きですか。"},
    {"WhereQuestion",         "Where is your school?",                 "あなたの学校はどこですか。"},
    {"Request",               "Please open the window.",               "窓を開けてください。"},
    {"NegativeRequest",       "Don't touch it.",                       "それを触らないでください。"},
    {"ProgressiveAtAPlace",   "She is drinking tea in the garden.",    "彼女は庭でお茶を飲んでいます。"},
    {"Wish",                  "I want to eat sushi.",                  "私は寿司を食べたいです。"},
    {"Potential",             "I can speak Japanese.",                 "私は日本語を話せます。"},
    {"CountedAnimals",        "There are two cats on the table.",      "テーブルの上に猫が二匹います。"},
    {"CountedPeople",         "I have two sisters.",                   "私は姉妹が二人います。"},
    {"CountedBooks",          "I read three books last month.",        "私は先月本を三冊読みました。"},
    {"IndirectObject",        "He gave me a book.",                    "彼は本をくれました。"}, // くれる: given to the speaker
    {"NaAdjectivePast",       "The park was quiet.",                   "公園は静かでした。"},
    {"WhatObject",            "What did you eat?",                     "あなたは何を食べましたか。"},
    {"DummySubjectDropped",   "It was very hot yesterday.",            "昨日はとても暑かったです。"},
    {"WhereSomethingIs",      "The book is on the table.",             "本はテーブルの上にあります。"},
    {"CopulaNegative",        "He is not a student.",                  "彼は学生ではありません。"},
    {"PossessiveAndPlaceName", "My friend's house is in Osaka.",       "友達の家は大阪にあります。"},
    {"PluralPeople",          "The children are happy.",               "子供たちは幸せです。"},
    {"WeatherVerb",           "It is raining.",                        "雨が降っています。"},
    {"Suggestion",            "Let's go.",                             "行きましょう。"},
    {"WhoSubject",            "Who opened the door?",                  "誰がドアを開けましたか。"},
    {"WhatIsThis",            "What is this?",                         "これは何ですか。"},
    {"ExistenceOfAThing",     "There is a book on the desk.",          "机の上に本があります。"},
    {"LikeToDo",              "I like to read books.",                 "私は本を読むのが好きです。"},
    {"WantToBe",              "I want to be a doctor.",                "私は医者になりたいです。"},
    {"QuestionAdverbFirst",   "Why did you go there?",                 "あなたはなぜそこに行きましたか。"},
    {"OwnPossessiveDropped",  "I lost my key.",                        "私は鍵をなくしました。"},
    {"DurationGoesOn",        "We have lived here for three years.",   "私たちはここに三年間住んでいます。"},
    {"NoEndMark",             "I like cats",                           "私は猫が好きです"},
    {"CoordinatedNouns",      "I like apples and oranges.",            "私はりんごとオレンジが好きです。"},
    {"CoordinatedSubject",    "My brother and I went to the zoo.",     "兄と私は動物園に行きました。"},
    {"ActIsWhatIsEasy",       "It is easy to learn this language.",   "この言語を習うのは簡単です。"},
    {"ActIsWhatIsDangerous",  "It is dangerous to swim in this river.", "この川で泳ぐのは危ないです。"},
    {"TimeTakenByAnAct",      "It takes two hours to get to the airport.", "空港に着くのに二時間かかります。"},
    {"TimeTakenPast",         "It took three days to fix the car.",   "車を直すのに三日かかりました。"},
    {"EvenIfOfABusyListener", "Even if you are busy, please call me.", "忙しくても、私に電話してください。"},
    {"ListAfterACommand",     "Please buy onions, carrots and potatoes.", "たまねぎとにんじんとじゃがいもを買ってください。"},
    {"SwitchedOnByItself",    "The computer will not turn on.",       "コンピューターはつきません。"},
    {"AnHourTaken",           "It took an hour to clean the kitchen.", "台所を掃除するのに一時間かかりました。"},
    {"AboutTwoHoursTaken",    "It takes about two hours.",            "約二時間かかります。"},
    {"ColdReached",           "It gets cold in winter.",              "冬には寒くなります。"},
    {"ListWithSerialComma",   "I bought apples, oranges, and bananas.", "私はりんごとオレンジとバナナを買いました。"},
    {"ListWithoutSerialComma", "She speaks English, French and German.", "彼女は英語とフランス語とドイツ語を話します。"},
    {"ClockTime",             "It is ten o'clock.",                    "十時です。"},
    {"Origin",                "I'm from Canada.",                      "私はカナダ出身です。"},
    {"Age",                   "I am twenty years old.",                "私は二十歳です。"},
    {"TimeAsPredicate",       "My birthday is in May.",                "私の誕生日は五月です。"},
    {"FrequencyWithTheTimes", "She always drinks milk.",               "彼女はいつも牛乳を飲みます。"},
    {"StateOfAThing",         "The door is open.",                     "ドアは開いています。"},
    {"OddBestReadingSkipped", "I do not like fish.",                   "私は魚が好きではありません。"},
    {"PronounNoDeterminer",   "What do you do on weekends?",           "あなたは週末何をしますか。"},
    {"MorningWithoutNi",      "I listen to the radio in the morning.", "私は朝ラジオを聞きます。"},
    {"TimeTopicForAThing",    "The weather was bad yesterday.",        "昨日は天気が悪かったです。"},
    {"ContainersCount",       "He drank two cups of coffee.",          "彼はコーヒーを二杯飲みました。"},
    {"NumberAsDeterminer",    "I have one brother.",                   "私は兄が一人います。"},
    {"ALengthHasNoParticle",  "I waited for two hours.",               "私は二時間待ちました。"},
    // The parser may read "for two" and an object "hours": the number counts the noun after it.
    {"LengthReadAsAnObject",  "She studied for two hours.",            "彼女は二時間勉強しました。"},
    {"LengthOfMinutes",       "I walked for ten minutes.",             "私は十分間歩きました。"},
    {"TooAtTheEnd",           "I like it too.",                        "私もそれが好きです。"},
    {"ParticleReadAsAPreposition", "Please turn on the radio.",        "ラジオをつけてください。"},
    {"HaveTo",                "I have to go.",                         "私は行かなければなりません。"},
    {"MustNot",               "We must not swim in this river.",       "私たちはこの川で泳いではいけません。"},
    // 訪ねる: to visit a person (訪れる is said of places and seasons)
    {"GoingToIsMeaningTo",    "I'm going to visit my grandmother next week.", "私は来週祖母を訪ねます。"},
    // A clause joined by a connective comes first, in the plain style; the same person is said once.
    {"AfterFronted",          "After I ate lunch, I went to the park.", "昼ご飯を食べた後で、公園に行きました。"},
    {"WhenAfterTheMainClause", "She was sleeping when I came home.",  "私が帰ったとき、彼女は寝ていました。"},
    // A request that waits for a time to come takes たら; the one asked is not named.
    {"WhenOfARequest",        "Please tell me when you finish.",        "終わったら、教えてください。"},
    {"WhenOfACallRequest",    "Call me when you arrive.",               "着いたら、私に電話してください。"},
    {"OneToldTakesNi",        "Please tell him.",                       "彼に言ってください。"},
    {"UntilInARequest",       "Please wait here until I come back.",   "私が戻るまで、ここで待ってください。"},
    {"PerfectNotYetDone",     "I have not finished my homework.",     "私は宿題を終えていません。"},
    {"SoAfterAComma",         "It was very hot, so we went to the sea.", "とても暑かったので、私たちは海に行きました。"},
    {"AlthoughProgressive",   "Although it was raining, we played tennis.", "雨が降っていたけれど、私たちはテニスをしました。"},
    // A relative clause goes before its noun in the plain style, its subject with が; the noun it picks
    // out is the topic.
    {"RelativeOnTheSubject",  "The man that I saw yesterday was a doctor.", "昨日私が見た男の人は医者でした。"},
    {"RelativeGoingOn",       "The man who is standing by the door is my teacher.", "ドアのそばに立っている男の人は私の先生です。"},
    {"RelativeLivingThing",   "The cat that is on the table is mine.",  "テーブルの上にいる猫は私のです。"},
    {"RelativeNaAdjective",   "I met a girl who is very quiet.",        "私はとても静かな女の子に会いました。"},
    {"RelativeNounPredicate", "I know a girl who is ten years old.",    "私は十歳の女の子を知っています。"},
    {"RelativeWhere",         "This is the town where I live.",          "これは私が住んでいる町です。"},
    {"RelativeGivenToMe",     "I like the book which you gave me.",     "私はあなたがくれた本が好きです。"},
    {"RelativeOwnPossessive", "I lost the umbrella that my father gave me.", "私は父がくれた傘をなくしました。"},
    // A thought or a saying ends in と, a fact known in ことを, an embedded question in か or かどうか;
    // the one who thinks goes without saying.
    {"ThoughtWithThat",       "I think that he is right.",              "彼は正しいと思います。"},
    {"ThoughtWithoutThat",    "I think it will rain tomorrow.",         "明日雨が降ると思います。"},
    {"ThoughtDeniedInside",   "I don't think that he is a student.",    "彼は学生ではないと思います。"},
    {"SayingKeepsItsTense",   "She said that she was tired.",           "彼女は疲れていると言いました。"},
    {"SayingOfAPastAct",      "She said that she went to Tokyo yesterday.", "彼女は昨日東京に行ったと言いました。"},
    {"FactKnown",             "I know that you are busy.",              "私はあなたが忙しいことを知っています。"},
    {"EmbeddedWhereQuestion", "I don't know where he lives.",           "私は彼がどこに住んでいるか知りません。"},
    {"EmbeddedWhenQuestion",  "Do you know when the train leaves?",     "あなたは電車がいつ出るか知っていますか。"},
    {"EmbeddedWhether",       "I don't know whether he is coming.",     "私は彼が来るかどうか分かりません。"},
    {"WhereIsAllItSays",      "Could you tell me where the station is?", "駅がどこか教えていただけますか。"},
    {"AskedPersonTakesNi",    "I asked him where he lived.",            "私は彼にどこに住んでいるか聞きました。"},
    {"AskedIfSamePerson",     "He asked me if I was hungry.",           "彼は私にお腹が空いているかどうか聞きました。"},
    // After "is", what someone's hobby or job is: the act as a noun with こと, not the hobby at work.
    {"GerundAfterIs",         "My hobby is reading books.",             "私の趣味は本を読むことです。"},
    {"GerundAfterIsDenied",   "His job is not cooking.",                "彼の仕事は料理することではありません。"},
    {"ProgressiveStays",      "My sister is reading a book.",           "姉は本を読んでいます。"},
    // A purpose goes before what is done for it, with ために; "too ... to" is すぎて and what cannot be done.
    {"Purpose",               "I went to the station to meet him.",     "私は彼に会うために駅に行きました。"},
    {"PurposeOwnPossessive",  "I went to the station to meet my friend.", "私は友達に会うために駅に行きました。"},
    {"PurposeOfBuying",       "We went to the store to buy some milk.", "私たちは牛乳を買いに店に行きました。"},
    // What one goes for is the stem and に; an object after the infinitive is its own.
    {"GoneForSeeing",         "I went to Kyoto to see the temples.",    "私は寺を見に京都に行きました。"},
    {"InOrderToIsPurpose",    "I came here in order to meet you.",      "私はあなたに会うためにここに来ました。"},
    // Perfect and experience: "yet" is もう when asked and まだ when denied; "have been to" is 行ったことがある.
    {"YetAsked",              "Have you eaten lunch yet?",              "あなたはもう昼ご飯を食べましたか。"},
    {"NotYetDone",            "He hasn't called me yet.",               "彼はまだ私に電話していません。"},
    {"NeverBeenTo",           "My brother has never been to Hokkaido.", "兄は北海道に行ったことがありません。"},
    {"BeenToTwice",           "I have been to Paris twice.",            "私はパリに二回行ったことがあります。"},
    {"BeenToAsked",           "Have you ever been to Kyoto?",           "あなたは京都に行ったことがありますか。"},
    {"HadAlreadyLeft",        "When I arrived at the station, the train had already left.", "私が駅に着いたとき、もう電車が出ていました。"},
    // Modalities: "be able to" is the potential; a guess about an obligation keeps both.
    {"WasAbleTo",             "He was able to finish the work.",        "彼は仕事を終えられました。"},
    {"UnableTo",              "I was unable to sleep.",                 "私は眠れませんでした。"},
    {"MayHaveTo",             "You may have to wait for a while.",      "あなたはしばらく待たなければならないかもしれません。"},
    {"MightNotHaveTo",        "You might not have to pay.",             "あなたは払わなくてもいいかもしれません。"},
    {"MayNotBeAbleTo",        "She may not be able to come.",           "彼女は来られないかもしれません。"},
    // Requests and suggestions.
    {"WillYouPlease",         "Will you please close the door?",        "ドアを閉めていただけますか。"},
    {"WouldYouMind",          "Would you mind opening the window?",     "窓を開けていただけますか。"},
    {"ShallWe",               "Shall we go to the movies?",             "映画に行きましょうか。"},
    {"ShallWeDance",          "Shall we dance?",                        "踊りましょうか。"},
    // A making at a time is an event without its maker; a year is 年に.
    {"BuiltInAYear",          "This bridge was built in 1990.",         "この橋は1990年に建てられました。"},
    {"BuiltLastYear",         "This house was built last year.",        "この家は去年建てられました。"},
    {"CausativeHave",         "She had her son carry the bags.",        "彼女は息子にかばんを運ばせました。"},
    // Comparison: superlatives in -est with where they hold (で), "more" before an adjective, adverbs.
    {"SuperlativeInARange",   "This is the biggest room in the hotel.", "これはホテルで一番大きい部屋です。"},
    {"SuperlativeOfMost",     "This is the most expensive restaurant in the city.", "これは町で一番高いレストランです。"},
    {"TheCheapestOne",        "I bought the cheapest one.",             "私は一番安いのを買いました。"},
    {"MoreThanThatOne",       "This book is more interesting than that one.", "この本はあれより面白いです。"},
    {"AsHeavyAsThatOne",      "This bag is as heavy as that one.",      "このかばんはあれと同じくらい重いです。"},
    {"AdverbCompared",        "He runs faster than his brother.",       "彼は兄より速く走ります。"},
    {"AdverbNotAsMuch",       "He doesn't run as fast as his brother.", "彼は兄ほど速く走りません。"},
    {"ThanReadAsAPreposition", "Tennis is more popular than golf in Japan.", "テニスは日本ではゴルフより人気です。"},
    // A quality holds for someone (には); "by" a time is までに; "more" before a noun is もっと多くの.
    {"TooDifficultForMe",     "This problem is too difficult for me.",  "この問題は私には難しすぎます。"},
    {"TooSmallForAThing",     "This bag is too small for my laptop.",   "このかばんは私のノートパソコンには小さすぎます。"},
    // The one who cannot of "too ... to" is the one it is too much for.
    {"TooHardForSomeoneTo",   "This book is too difficult for children to read.", "この本は子供たちには難しすぎて読めません。"},
    // A modifier the parser hung on the main verb belongs to the clause joined after it.
    {"ModifierInTheJoinedClause", "I was scolded by my mother because I came home late.", "遅く帰ったので、母にしかられました。"},
    {"CausativeOfNouns",      "The teacher let the students go home early.", "先生が学生たちを早く帰らせました。"},
    // After ", so" a request or a guess's consequence is asked for as usual.
    {"SoThenARequest",        "It might rain, so take an umbrella.",    "雨が降るかもしれないので、傘を持っていってください。"},
    // "get" with an adjective is becoming so; "will be angry" is a change to come, not a state now.
    {"GettingCold",           "It is getting cold.",                    "寒くなっています。"},
    // A request leaves the speaker it is for unsaid; "needn't" is no obligation.
    {"LendMe",                "Could you lend me your pen?",            "ペンを貸していただけますか。"},
    // "can you" asks for an act done to or for the speaker; of other acts it asks about an ability.
    {"CanYouHelpMe",          "Can you help me?",                       "私を手伝っていただけますか。"},
    {"PleaseAtTheEnd",        "Would you close the window, please?",    "窓を閉めていただけますか。"},
    {"AskedTeacher",          "You should ask your teacher.",           "あなたは先生に聞いたほうがいいです。"},
    // "since" a time before a perfect goes on from then (去年から働いています).
    {"SinceATime",            "He has worked here since last year.",    "彼は去年からここで働いています。"},
    {"CanYouTellMeTheWay",    "Can you tell me the way?",               "道を教えていただけますか。"},
    {"ShowMe",                "Please show me your passport.",          "パスポートを見せてください。"},
    {"NeedntCome",            "You needn't come.",                      "あなたは来なくてもいいです。"},
    {"BeforeItGetsDark",      "Let's go home before it gets dark.",     "暗くなる前に、帰りましょう。"},
    {"AngryToCome",           "She will be angry if you are late.",     "あなたが遅れるなら、彼女は怒ります。"},
    {"HisAsANoun",            "My house is not as big as his.",         "私の家は彼のほど大きくないです。"},
    // To be late for a time is 遅れる (遅かった says the train was slow); "It is late" and "too late" stay adjectives.
    {"LateIsAVerb",           "The train was late.",                    "電車が遅れました。"},
    {"LateForAMeeting",       "She was late for the meeting.",          "彼女は会議に遅れました。"},
    {"MustNotBeLate",         "You mustn't be late.",                   "あなたは遅れてはいけません。"},
    {"TooLateToCall",         "It's too late to call her.",             "遅すぎて彼女に電話できません。"},
    {"BestInARange",          "This is the best restaurant in town.",   "これは町で一番のレストランです。"},
    {"NotMuch",               "I don't like it very much.",             "私はそれがあまり好きではありません。"},
    {"SoMuch",                "You shouldn't eat so much.",             "あなたはそんなに食べないほうがいいです。"},
    {"WaitAMoment",           "Would you mind waiting a moment?",       "ちょっと待っていただけますか。"},
    {"CausativeOfWashing",    "He made his son wash the car.",          "彼は息子に車を洗わせました。"},
    {"GoneOutFor",            "She went out to buy some food.",         "彼女は食べ物を買いに出かけました。"},
    {"ByATime",               "Please come back by five.",              "五時までに戻ってください。"},
    {"MoreOfAThing",          "You should drink more water.",           "あなたはもっと多くの水を飲んだほうがいいです。"},
    {"MoreOfAManner",         "Could you speak more slowly?",           "もっとゆっくり話していただけますか。"},
    {"NoOneTold",             "You must not tell anyone.",              "あなたは誰にも言ってはいけません。"},
    {"TooMuchAtATime",        "He drank too much last night.",          "彼は昨夜飲みすぎました。"},
    // "could" is a past ability where a past time or clause says so; a request waits for its time (たら).
    {"CouldInAPastClause",    "When I was young, I could run very fast.", "若かったとき、とても速く走れました。"},
    {"CouldLastYear",         "I could swim last year.",                "私は去年泳げました。"},
    {"RequestWhenHome",       "Could you call me when you get home?",   "帰ったら、私に電話していただけますか。"},
    {"PermissionWhenDone",    "You may go home when you finish your work.", "仕事を終えたら、帰ってもいいです。"},
    {"FutureWhenArrived",     "I will call you when I arrive.",         "着いたら、あなたに電話します。"},
    {"GotToAPlace",           "I will call you when I get to the airport.", "空港に着いたら、あなたに電話します。"},
    {"WhenOnAPredicate",      "She was crying when I saw her.",         "私が彼女を見たとき、彼女は泣いていました。"},
    // "how long" with a perfect asks how long it has gone on (どのくらい…住んでいますか).
    {"HowLongLived",          "How long have you lived in Japan?",      "あなたはどのくらい日本に住んでいますか。"},
    // A modal before a perfect: a guess, a conclusion or a regret about the past.
    {"MustHaveRained",        "It must have rained last night.",        "昨夜は雨が降ったに違いありません。"},
    {"OughtTo",               "You ought to apologize.",                "あなたは謝ったほうがいいです。"},
    // "'d" before a bare verb is "would", before a participle "had".
    {"WouldLikeContracted",   "I'd like to reserve a room.",            "私は部屋を予約したいです。"},
    {"HadAlreadyContracted",  "I'd already eaten.",                     "私はもう食べていました。"},
    {"ShouldHaveCalled",      "He should have called me.",              "彼は私に電話するべきでした。"},
    {"MayHaveForgotten",      "He may have forgotten.",                 "彼は忘れたかもしれません。"},
    {"ThisWeekendIsATime",    "I won't have to work this weekend.",     "私は今週末働かなくてもいいです。"},
    {"UnsaidPersonIsThere",   "When I was in Kyoto, I visited many temples.", "京都にいたとき、たくさんの寺を訪ねました。"},
    // "would like to" is a wish; "ask" takes the one asked with に; "return" with an object gives back.
    {"WouldLikeAWish",        "I would like to go home.",               "私は帰りたいです。"},
    {"WouldLikeAsked",        "What would you like to eat?",            "あなたは何を食べたいですか。"},
    {"AskedPerson",           "Ask him.",                               "彼に聞いてください。"},
    {"ReturnedThing",         "I went to the library to return the books.", "私は本を返しに図書館に行きました。"},
    {"ReturnedHome",          "He returned home.",                      "彼は帰りました。"},
    // "no" and "nothing", "nobody" deny the act or the being.
    {"NoThingThere",          "There is no milk.",                      "牛乳がありません。"},
    {"NoPeopleOneHas",        "He has no brothers.",                    "彼は兄弟がいません。"},
    {"NobodyMet",             "She met nobody.",                        "彼女は誰にも会いませんでした。"},
    {"ObligationDespiteRain", "Although it was raining, we had to go out.", "雨が降っていたけれど、私たちは出かけなければなりませんでした。"},
    // An invitation to an act is asked in the negative; a meal one has is eaten.
    {"InvitedToDinner",       "Would you like to have dinner with us?", "私たちと晩ご飯を食べませんか。"},
    {"ShallWeHaveLunch",      "Shall we have lunch together?",          "一緒に昼ご飯を食べましょうか。"},
    // "so that": ように after the plain present; a verb that says an ability itself has no potential.
    {"SoThatEveryoneCan",     "Speak slowly so that everyone can understand.", "みんなが分かるように、ゆっくり話してください。"},
    {"EveryDayIsATime",       "When I was a student, I had to study every day.", "学生だったとき、毎日勉強しなければなりませんでした。"},
    {"TooHeavyToCarry",       "This bag is too heavy to carry.",        "このかばんは重すぎて運べません。"},
    {"TooTiredToCook",        "I was too tired to cook dinner.",        "私は疲れすぎて晩ご飯を作れませんでした。"},
    // Alone, "too" is すぎる on the stem of the adjective or, with "much", of the verb.
    {"TooWithAnIAdjective",   "This room is too small.",                "この部屋は小さすぎます。"},
    {"TooWithANaAdjective",   "The park is too quiet.",                 "公園は静かすぎます。"},
    {"TooDeniedInThePast",    "The room was not too hot.",              "部屋は暑すぎませんでした。"},
    {"TooOfAState",           "I was too tired.",                       "私は疲れすぎていました。"},
    {"TooMuchOfAnAct",        "I ate too much.",                        "私は食べすぎました。"},
    {"TooMuchForbidden",      "Do not drink too much.",                 "飲みすぎないでください。"},
    // What is surpassed takes より, what is matched と同じくらい, what is not reached ほど.
    {"ComparativeEr",         "The train is faster than the bus.",      "電車はバスより速いです。"},
    {"ComparativeDoubled",    "This bag is bigger than that bag.",      "このかばんはあのかばんより大きいです。"},
    {"AsMuchAs",              "My room is as big as yours.",            "私の部屋はあなたのと同じくらい大きいです。"},
    {"NotAsMuchAs",           "My room is not as big as yours.",        "私の部屋はあなたのほど大きくないです。"},
    // A passive with its doer: られる, the doer with に, or によって for what was made.
    {"PassiveWithNi",         "I was scolded by my mother.",            "私は母にしかられました。"},
    {"PassiveOfMaking",       "The house was built by my father.",      "家が父によって建てられました。"},
    {"PassiveNegative",       "The cake was not eaten by the children.", "ケーキは子供たちに食べられませんでした。"},
    // Two statements joined by ", but": the first polite, closed by が; a repeated person said once.
    {"ButJoinsStatements",    "This restaurant is small, but the food is delicious.", "このレストランは小さいですが、食べ物はおいしいです。"},
    {"ButSamePersonOnce",     "You must not go, but you may stay.",     "あなたは行ってはいけませんが、泊まってもいいです。"},
    // Two acts of one subject joined by "and": the first in the て-form, the tense on the last.
    {"PastWish",              "She wanted to eat sushi.",               "彼女は寿司を食べたかったです。"},
    {"ButAfterAPastWish",     "I wanted to go, but I was busy.",        "私は行きたかったですが、忙しかったです。"},
    {"AndThenTeForm",         "She went to the library and studied for three hours.", "彼女は図書館に行って、三時間勉強しました。"},
    {"AndAfterAModal",        "We will go to the store and buy bread.", "私たちは店に行って、パンを買います。"},
    {"SecondActNotANoun",     "They will come to Tokyo and meet him.",  "彼らは東京に来て、彼に会います。"},
    {"AndThenTeFormDe",       "We went to the beach and swam in the sea.", "私たちは海辺に行って、海で泳ぎました。"},
    {"ThreeActsInARow",       "I got up at six, washed my face and ate breakfast.", "私は六時に起きて、顔を洗って、朝ご飯を食べました。"},
    {"ThreeActsOnePerson",    "He came home, washed his hands and went to bed.", "彼は帰って、手を洗って、寝ました。"},
    // "anything", "anyone" of a denied act: 何も, 誰も, も standing for を but after に.
    {"NothingEaten",          "I didn't eat anything.",                 "私は何も食べませんでした。"},
    {"NoOneMet",              "She did not meet anyone.",               "彼女は誰にも会いませんでした。"},
    {"NothingNeedBeBrought",  "You don't have to bring anything.",      "あなたは何も持ってこなくてもいいです。"},
    // "read" is past or present as the clause joined to it is.
    {"ReadBeforeSleeping",    "I always read a book before I go to bed.", "寝る前に、いつも本を読みます。"},
    {"ReadBeforeSleepingPast", "I read a book before I went to bed.",    "寝る前に、本を読みました。"},
    // "as soon as" (three words the parser joins): the plain present and とすぐに.
    {"AsSoonAs",              "As soon as she arrives, we will start the meeting.", "彼女が着くとすぐに、私たちは会議を始めます。"},
    {"AsSoonAsAfterTheMain",  "He left as soon as the meeting ended.",  "会議が終わるとすぐに、彼は出ました。"},
    {"AsSoonAsIArrive",       "I will call you as soon as I arrive.",   "着くとすぐに、あなたに電話します。"},
    // A bare object that makes a verb of two words with it: "get home" is 帰る.
    {"GotHome",               "I got home at ten.",                     "私は十時に帰りました。"},
    // "whether ... or not" is かどうか.
    {"WhetherOrNot",          "I don't know whether he is coming or not.", "私は彼が来るかどうか分かりません。"},
    {"WhetherOrNotAsked",     "Do you know whether the shop is open or not?", "あなたは店が開いているかどうか分かりますか。"},
    // "be born" is the verb 生まれる, in a relative of place as well.
    {"BornInAPlace",          "I was born in Osaka.",                   "私は大阪で生まれました。"},
    {"HouseWhereBorn",        "This is the house where my grandmother was born.", "これは祖母が生まれた家です。"},
    // "so ... that": the cause with とても and ので, then what followed.
    {"SoThat",                "The movie was so boring that I fell asleep.", "映画がとてもつまらなかったので、私は眠りました。"},
    {"SoThatUnable",          "The bag was so heavy that I could not carry it.", "かばんがとても重かったので、私は運べませんでした。"},
    // A thing offered: いかがですか, the one offered to not named.
    {"OfferOfAThing",         "Would you like some tea?",               "お茶はいかがですか。"},
    {"OfferBeforeAnAct",      "Would you like some coffee before you leave?", "出る前に、コーヒーはいかがですか。"},
    {"SomethingAskedFor",     "Did you buy anything?",                  "あなたは何かを買いましたか。"},
    // An adverb of two words may make a verb of three: "go to bed" is 寝る.
    {"GoToBed",               "He went to bed early.",                  "彼は早く寝ました。"},
    {"GoToBedAfterAnEvent",   "Let's go to bed after the movie ends.", "映画が終わった後で、寝ましょう。"},
    // Casual contractions are read written out.
    {"ContractedAm",          "I'm a student.",                         "私は学生です。"},
    {"ContractedIsCapital",   "It's cold today.",                       "今日は寒いです。"},
    {"ContractedAre",         "You're right.",                          "あなたは正しいです。"},
    {"Wanna",                 "I wanna go home.",                       "私は帰りたいです。"},
    {"Gonna",                 "We're gonna eat lunch.",                 "私たちは昼ご飯を食べます。"},
    // "since" of a time before a perfect: the て-form and から, or のときから after a noun.
    {"SinceAnAct",            "I have lived in Tokyo since I came to Japan.", "日本に来てから、東京に住んでいます。"},
    {"SinceAnAge",            "She has lived in Osaka since she was five.", "五歳のときから、彼女は大阪に住んでいます。"},
    {"SinceAnExperience",     "Have you ever eaten natto since you came to Japan?", "日本に来てから、納豆を食べたことがありますか。"},
    {"SinceAChild",           "I have lived here since I was a child.", "子供のときから、ここに住んでいます。"},
    // Relative clauses without a pronoun, on a preposition's object, and with the person said once.
    {"ContactRelative",       "The book I bought yesterday is very interesting.", "昨日私が買った本はとても面白いです。"},
    {"RelativeWithWith",      "The people I work with are very kind.",  "私が一緒に働いている人たちはとても親切です。"},
    {"PlaceInARelative",      "I can't find the key that I put on the table.", "私はテーブルの上に置いた鍵が見つかりません。"}, // can find: 見つかる
    {"NextDoor",              "The man who lives next door is a doctor.", "隣に住んでいる男の人は医者です。"},
    // A verb whose object is an act: on the act's stem, or after the act and の.
    {"StartedToRain",         "It started to rain.",                    "雨が降り始めました。"},
    {"FinishedReading",       "I finished reading the report.",         "私は報告書を読み終わりました。"},
    {"LikeInIng",             "I like reading books.",                  "私は本を読むのが好きです。"},
    {"StoppedInIng",          "I stopped eating meat.",                 "私は肉を食べるのをやめました。"},
    {"ForgotToBring",         "I forgot to bring my umbrella.",         "私は傘を持ってくるのを忘れました。"},
    {"WentSwimming",          "We went swimming.",                      "私たちは泳ぎに行きました。"},
    {"WentShopping",          "We went shopping yesterday.",            "私たちは昨日買い物に行きました。"},
    // A state reached is なる; a verb with its whole phrase or its kind of subject said as one.
    {"GetsDark",              "Let's go home before it gets dark.",    "暗くなる前に、帰りましょう。"},
    {"StayAtHomeUntilItStops", "I will stay at home until the rain stops.", "雨が止むまで、私は家にいます。"},
    {"EveryMorningIsATime",   "He runs every morning.",                "彼は毎朝走ります。"},
    // What one has that is there rather than held; a thing sent arrives as 届く.
    {"HaveTime",              "I don't have time.",                     "私は時間がありません。"},
    {"HaveAFever",            "She has a fever.",                       "彼女は熱があります。"},
    {"LetterArrived",         "The letter arrived yesterday.",          "昨日手紙が届きました。"},
    {"DrivingIsAnAct",        "Driving at night is dangerous.",         "夜の運転は危ないです。"},
    {"StayHome",              "I stayed home because it was raining.",  "雨が降っていたので、私は家にいました。"},
    // A time still to come before a future is a condition; "unless" is "if not".
    // To be late for a time is 遅れる; 遅かった would say the train was slow ("It is late" stays 遅い).
    {"LateForSchool",         "I was late for school.",                 "私は学校に遅れました。"},
    // "if" before a state is なら, before an act たら.
    {"IfOfAState",            "If it is cheap, I will buy it.",         "安いなら、私はそれを買います。"},
    // "so" that opens the second clause as a wall of its own, before a statement or a request.
    {"SoBeforeAFuture",       "I'm sleepy, so I'm gonna go to bed.",    "眠いので、寝ます。"},
    {"SoBeforeARequest",      "It might snow tonight, so take a warm coat.", "今夜雪が降るかもしれないので、暖かい上着を取ってください。"},
    {"WhenBeforeAFuture",     "I will call you when I get home.",       "帰ったら、あなたに電話します。"},
    {"Unless",                "Unless you hurry, you will miss the train.", "急がなかったら、電車に乗り遅れます。"},
    // What was said or meant, in the tense the speaker said it.
    {"ReportedWould",         "She said she would come to the party.",  "彼女はパーティーに来ると言いました。"},
    {"WasGoingTo",            "I was going to call you.",               "私はあなたに電話するつもりでした。"},
    {"HeardThat",             "I heard that she got married.",          "彼女が結婚したと聞きました。"},
    {"WouldCallLater",        "He said he would call me later.",        "彼は後で私に電話すると言いました。"},
    // Under a sayer who is the topic, the quoted subject takes が; what was decided is still to come.
    {"QuoteUnderATopic",      "The teacher said that we should read this book.", "先生は私たちがこの本を読むべきだと言いました。"},
    {"DecidedThatWeWould",    "We decided that we would sell the car.", "私たちは車を売ることに決めました。"},
    // "it" inside a joined clause, or after "but", names what was said before: left unsaid.
    {"ItInAReason",           "Since it was a holiday, the shop was closed.", "休みだったので、店は閉まっていました。"},
    // The speaker or listener of both clauses is said in neither.
    {"YouOfBothClauses",      "If you are tired, you should rest.",     "疲れているなら、休んだほうがいいです。"},
    {"IOfBothClausesSo",      "I was hungry, so I ate some bread.",     "お腹が空いていたので、パンを食べました。"},
    {"OtherPersonKept",       "I will not go unless you come with me.", "あなたが一緒に来なかったら、私は行きません。"},
    {"OnAVehicle",            "I read a book on the bus.",              "私はバスで本を読みました。"},
    // A thing named once is not named again as "it" or "them", least of all as people (彼ら).
    {"ThemOfTheActBefore",    "I bought some apples and ate them.",     "私はりんごを買って、食べました。"},
    {"ItOfTheMainObject",     "Save the file before you close it.",     "閉じる前に、ファイルを保存してください。"},
    {"TheyOfTheMainObject",   "I like apples because they are sweet.",  "甘いので、私はりんごが好きです。"},
    {"WeOfASuggestion",       "Let's have lunch after we finish this chapter.", "この章を終えた後で、昼ご飯を食べましょう。"},
    {"SavedMoney",            "I saved money so that I could travel to Europe.", "欧州に旅行できるように、お金を貯めました。"},
    {"ClosedOnDays",          "The museum is closed on Mondays.",       "博物館は月曜日に閉まっています。"},
    {"ColdAfterAlthough",     "Although it was cold, the children played outside.", "寒かったけれど、子供たちは外で遊びました。"},
    {"PlaceAdverbOfMotion",   "He went outside.",                       "彼は外に行きました。"},
    // An act told after another: two sentences, the second opened by それから.
    {"AndThen",               "I finished my work, and then I watched TV.", "私は仕事を終えました。それから、テレビを見ました。"},
    {"ThenOfRequests",        "Wash your hands, then eat your lunch.",  "手を洗ってください。それから、昼ご飯を食べてください。"},
    {"IcyRoad",               "Since the road was icy, I drove slowly.", "道が凍っていたので、私はゆっくり運転しました。"},
    {"OlderThing",            "This house is older than that one.",     "この家はあれより古いです。"},
    // The speaker's hope is a wish that it be so, in the plain present.
    {"HopeThat",              "I hope it does not rain.",               "雨が降らないといいと思います。"},
    {"HopeOfAnother",         "I hope he passes the exam.",             "彼が試験に合格するといいと思います。"},
    {"ItOfTheJoinedClause",   "Although the test was difficult, I passed it.", "試験が難しかったけれど、私は合格しました。"},
    {"AGlassOf",              "Before I eat breakfast, I always drink a glass of water.", "朝ご飯を食べる前に、いつも水を一杯飲みます。"},
    {"GoHiking",              "If it is sunny tomorrow, let's go hiking.", "明日晴れなら、ハイキングに行きましょう。"},
    {"LentToTheOneAsked",     "Did you read the letter I sent you?",    "あなたは私が送った手紙を読みましたか。"},
    {"GoForAWalk",            "After we ate dinner, we went for a walk and talked.", "晩ご飯を食べた後で、私たちは散歩に行って、話しました。"},
    // Three clauses: the one person said once, the wish of a verb with に kept under たい.
    {"ButSoOfOnePerson",      "I wanted to call you, but I was busy, so I sent a message.",
                              "私はあなたに電話したかったですが、忙しかったので、メッセージを送りました。"},
    {"WantWithNi",            "I want to meet him.",                    "私は彼に会いたいです。"},
    // The "you" of anyone in a relative clause of what can be done goes unsaid; a particular you stays.
    {"AnyonesYouInARelative", "I know a shop where you can buy cheap shoes.", "私は安い靴を買える店を知っています。"},
    {"ParticularYouStays",    "The cake you made was delicious.",       "あなたが作ったケーキはおいしかったです。"},
    {"PeopleStart",           "Would you like some coffee before we start?", "私たちが始める前に、コーヒーはいかがですか。"},
    {"WhileShopping",         "My bag was stolen while I was shopping.", "私が買い物している間に、私のかばんが盗まれました。"},
    {"LengthOnThePlace",      "She has lived in Osaka for three years, so she knows the city well.",
                              "大阪に三年間住んでいるので、彼女は町をよく知っています。"},
    {"ToldThat",              "He told me that he was busy.",           "彼は私に忙しいと言いました。"},
    // Clauses of two subjects, each with its topic; a concession after the main clause goes before it.
    {"ClausesOfTwoSubjects",  "She cooked dinner, and I washed the dishes.", "彼女は晩ご飯を作って、私は皿を洗いました。"},
    {"LetUsAfterACondition",  "If you are free this weekend, let's go to the beach.", "今週末暇なら、海辺に行きましょう。"},
    {"PersonSharedInAClause", "While I was in London, I visited many museums.", "ロンドンにいる間に、たくさんの博物館を訪ねました。"},
    {"WaitingInAClause",      "I read a book while I was waiting for the bus.", "バスを待っている間に、本を読みました。"},
    {"TwoActsAtOnce",         "She sings while she cooks.",            "料理しながら、彼女は歌います。"},
    {"NounOfTwoWords",        "When I was in high school, I played the guitar.", "高校にいたとき、ギターを弾きました。"},
    {"WhatYouMean",           "I don't understand what you mean.",     "私はあなたが意味することが分かりません。"},
    // "what" and "who" that open a question under "know" or "ask" stand for the part their clause leaves out.
    {"KnowWhatTime",          "Do you know what time the shop opens?", "あなたは店が何時に開くか知っていますか。"},
    {"KnowWhatHeWants",       "I don't know what he wants.",           "私は彼が何が欲しいか知りません。"},
    {"KnowWhoHeIs",           "Do you know who he is?",                "あなたは彼が誰か知っていますか。"},
    {"LikesAnActOfANoun",     "My mother likes cooking and my father likes fishing.", "母は料理するのが好きで、父は釣りが好きです。"},
    {"NoTaxis",               "We walked to the station because there were no taxis.", "タクシーがなかったので、私たちは駅まで歩きました。"},
    {"AllDay",                "It rained all day, so we stayed inside.", "一日中雨が降ったので、私たちは中にいました。"},
    {"ButWithTheOwnerSaidOnce", "I was tired, but I finished my homework.", "私は疲れていましたが、宿題を終えました。"},
    // Three clauses: a joined clause before two acts of one subject is said once; "but" before a request.
    {"JoinedBeforeTwoActs",   "When I got home, I ate dinner and went to bed.", "帰ったとき、晩ご飯を食べて、寝ました。"},
    {"ButBeforeARequest",     "It is raining, but let's go out.",       "雨が降っていますが、出かけましょう。"},
    {"AdjectivesJoinedByAnd", "It was cold and the wind was strong.",   "寒くて、風は強かったです。"},
    {"RelativeOnAPronoun",    "Everyone who came to the party enjoyed it.", "パーティーに来たみんなはそれを楽しみました。"},
    {"AboutAsPredicate",      "The book which I am reading is about history.", "私が読んでいる本は歴史についてです。"},
    {"LookFor",               "I'm looking for the key that I lost yesterday.", "私は昨日なくした鍵を探しています。"},
    {"BrokeALeg",             "He broke his leg when he was skiing.",  "スキーしていたとき、彼は足を折りました。"},
    // Words said of a kind of thing: hot water is 熱い, a piano is played with 弾く.
    {"HotWater",              "The water is hot.",                      "水は熱いです。"},
    {"PlayThePiano",          "She plays the piano.",                   "彼女はピアノを弾きます。"},
    // A verb's sense follows the kind of its object: a thing left is forgotten, a place left is gone out of;
    // a doctor seen examines; medicine taken is drunk; a hat is worn on the head, shoes on the feet.
    {"LeftAThing",            "I left my phone at home.",               "私は家に電話を忘れました。"},
    {"LeftAPlace",            "She left the office at six.",            "彼女は六時に事務所を出ました。"},
    {"SawADoctor",            "I saw a doctor yesterday.",              "私は昨日医者に診てもらいました。"},
    {"PassTheSalt",           "Could you pass the salt?",               "塩を取っていただけますか。"},
    {"WearingAHat",           "He is wearing a hat.",                   "彼は帽子をかぶっています。"},
    {"AttendAMeeting",        "I will attend the meeting tomorrow.",    "私は明日会議に出席します。"},
    {"EnterAPlace",           "Please enter the room.",                 "部屋に入ってください。"},
    {"EnterData",             "Enter your password.",                   "パスワードを入力してください。"},
    {"TurnDownTheMusic",      "Please turn down the music.",            "音楽を小さくしてください。"},
    {"HardBread",             "This bread is hard.",                    "このパンは硬いです。"},
    {"TakeMedicine",          "Take this medicine after meals.",        "食事の後でこの薬を飲んでください。"},
    {"GotALetter",            "I got a letter from my mother.",         "私は母から手紙をもらいました。"},
    {"MadeAMistake",          "He made a mistake.",                     "彼は間違いをしました。"},
    {"CaughtACold",           "I caught a cold.",                       "私は風邪をひきました。"},
    {"RunAProgramAgain",      "Run the program again.",                 "またプログラムを実行してください。"},
    {"RunsAShop",             "My father runs a small shop.",           "父は小さい店を経営します。"},
    {"BrokeAPromise",         "She broke her promise.",                 "彼女は約束を破りました。"},
    {"KeepASecret",           "Can you keep a secret?",                 "あなたは秘密を守れますか。"},
    {"KeepADiary",            "I keep a diary.",                        "私は日記をつけます。"},
    {"KeepsADog",             "She keeps a dog.",                       "彼女は犬を飼っています。"},
    {"LeftKeysInACar",        "I left my keys in the car.",             "私は車に鍵を忘れました。"},
    {"MissMyFamily",          "I miss my family.",                      "私は家族を恋しく思います。"},
    // "should" to "you" is advice for one's own good; of others it stays a duty.
    {"AdviceToYou",           "You should go to bed early.",            "あなたは早く寝たほうがいいです。"},
    {"AdviceNotTo",           "You should not drink too much.",         "あなたは飲みすぎないほうがいいです。"},
    {"DutyOfOthers",          "We should protect the environment.",     "私たちは環境を守るべきです。"},
    {"OneStandsForANoun",     "I lost my umbrella, so I bought a new one.", "傘をなくしたので、新しいのを買いました。"},
    // A clause as what a comparison measures against, the speaker's own thought without 私が.
    {"ThanIThought",          "The test was easier than I thought.",   "試験は思ったより簡単でした。"},
    {"ThanIExpected",         "The movie was longer than I expected.", "映画は予想したより長かったです。"},
    // "what" that opens a clause is the thing the clause speaks of (こと); wondering is a question to oneself.
    {"WhatHeSaid",            "I don't remember what he said.",        "私は彼が言ったことを覚えていません。"},
    {"WonderWhy",             "I wonder why she left early.",          "彼女がなぜ早く出たのかなと思います。"},
    // How much of a thing, said with the predicate; a vehicle taken is ridden (乗る).
    {"ALotOfWork",            "I can't go out because I have a lot of work.", "仕事がたくさんあるので、出かけられません。"},
    {"TookATaxi",             "It was raining, so I took a taxi.",     "雨が降っていたので、私はタクシーに乗りました。"},
    // An adverb of time before a bare adjective takes no topic; a past perfect is the state reached.
    {"AlreadyDark",           "When I woke up, it was already dark.",  "私が起きたとき、もう暗かったです。"},
    {"HadAlreadyStarted",     "When I got to the office, the meeting had already started.",
     "私が事務所に着いたとき、もう会議が始まっていました。"},
    // A he or she after a clause that named a person of that sex is that person: said once, as the topic of both.
    {"SheOfTheMotherBefore",  "When my mother was young, she lived in Osaka.", "母は若かったとき、大阪に住んでいました。"},
    {"HeOfTheBrotherBefore",  "Because my brother was sick, he stayed home.", "兄は病気だったので、家にいました。"},
    {"SheIsNotTheFather",     "When my father was young, she lived in Osaka.", "父が若かったとき、彼女は大阪に住んでいました。"},
    // A word said by the kind of thing it is said of: a person grows old (年を取る), a bed is hard (硬い).
    {"OldOfAPerson",          "My grandfather is old.",                "祖父は年を取っています。"},
    {"OldBeforeAPerson",      "The old man lives here.",               "年を取った男の人はここに住んでいます。"},
    {"OldOfAThing",           "This car is old.",                      "この車は古いです。"},
    {"HardOfABed",            "The bed is hard.",                      "ベッドは硬いです。"},
    {"HardOfAnExam",          "The exam was hard.",                    "試験は難しかったです。"},
    {"HungryIsAState",        "I am hungry.",                          "私はお腹が空いています。"},
    // "yet" asks whether a thing is done (もう); "not ... by anyone" is 誰にも.
    {"YetInAQuestion",        "Have you eaten yet?",                   "あなたはもう食べましたか。"},
    {"NotByAnyone",           "The book was not read by anyone.",      "本は誰にも読まれませんでした。"},
    // The parser leaves an adverb of manner at the end unlinked; it is the verb's.
    {"LoneAdverbOfManner",    "I studied hard.",                       "私は一生懸命勉強しました。"},
    // "Can you" with something for the speaker asks for it; what one asks to be told is 教えて.
    {"CanYouTellMe",          "Can you tell me your name?",            "名前を教えていただけますか。"},
    {"CanYouLendMe",          "Can you lend me your pen?",             "ペンを貸していただけますか。"},
    {"CanYouIsStillAbility",  "Can you swim?",                         "あなたは泳げますか。"},
    {"TellMeIsTeach",         "Tell me your name.",                    "名前を教えてください。"},
    {"TheRoadToAPlace",       "The road to the station is long.",      "駅への道は長いです。"},
    // An act left undone before the one done: ないで; the second verb's own past is no denial.
    {"UndoneThenDone",        "I didn't eat breakfast and went to school.", "私は朝ご飯を食べないで学校に行きました。"},
    {"UndoneThenStayed",      "He didn't go to school and stayed home.", "彼は学校に行かないで家にいました。"},
    {"UndoneThenStayedAlone", "She didn't go and stayed home.",        "彼女は行かないで家にいました。"},
    // Real text: messages, help and the words of software.
    {"PastPassiveNoDoer",     "My bicycle was stolen.",                 "私の自転車が盗まれました。"}, // an event, owned: が
    {"ParticipleAsPassive",   "The file was deleted.",                  "ファイルが削除されました。"},
    {"PerfectPassiveDone",    "The file has been deleted.",             "ファイルは削除されました。"},
    {"PerfectPassiveDenied",  "The file has not been saved.",           "ファイルは保存されていません。"},
    {"ThingAndParticiple",    "Permission denied.",                     "許可が拒否されました。"},
    {"ThingsAndParticiple",   "Changes saved",                          "変更が保存されました"},
    {"ConfirmAsLeave",        "Are you sure you want to delete this file?", "このファイルを削除してもいいですか。"},
    {"NotFoundIsMitsukaru",   "Folder not found.",                      "フォルダーが見つかりません。"},
    {"CannotFindPerson",      "I cannot find my wallet.",               "私は財布が見つかりません。"},
    {"NoSuchThing",           "No such file or directory.",             "ファイルかディレクトリは存在しません。"},
    {"CompoundOfSoftware",    "Enter your user name.",                  "ユーザー名を入力してください。"},
    {"CompoundInThePlural",   "Show hidden files.",                     "隠しファイルを見せてください。"},
    {"RunAProgram",           "Run the program.",                       "プログラムを実行してください。"},
    {"RunWithoutObject",      "He runs every morning.",                 "彼は毎朝走ります。"}, // a time is no object to 実行
    {"ContactTakesNi",        "If the problem persists, contact your administrator.", "問題が続いたら、管理者に連絡してください。"},
    {"ReturnAThing",          "The server returned an error.",          "サーバーがエラーを返しました。"},
    {"QuitWithoutObject",     "Are you sure you want to quit?",         "終了してもいいですか。"},
    {"QuitAJob",              "I quit my job.",                         "私は仕事を辞めました。"},
    {"PluralHeadInTheSingular", "Save the changes.",                    "変更を保存してください。"},
    {"CurrentIsNow",          "Save the current file.",                 "現在のファイルを保存してください。"},
    {"PluralHeadAsWritten",   "I bought clothes.",                      "私は服を買いました。"},
    // A window on a screen where the line reads as software text; the everyday one elsewhere.
    {"WindowOfAMessage",      "Cannot open the window.",                "ウィンドウを開けません。"},
    {"WindowOfAMenuLine",     "Close the other windows",                "他のウィンドウを閉じてください"},
    {"WindowBesideAFile",     "Open the file in another window.",       "別のウィンドウでファイルを開いてください。"},
    {"WindowOfAHouse",        "Please open the window.",                "窓を開けてください。"},
    {"KeyOfAKeyboard",        "Press the Enter key.",                   "Enterキーを押してください。"},
    {"KeyOfADoor",            "He lost his key.",                       "彼は鍵をなくしました。"},
    {"NoThingsThere",         "There are no cats in the room.",         "部屋に猫がいません。"},
    {"NoThingMessage",        "No internet connection.",                "インターネット接続がありません。"},
    {"FailedActOfANoun",      "Failed to save the file.",               "ファイルの保存に失敗しました。"},
    {"FailedActWithAPlace",   "Failed to connect to the server.",       "サーバーに接続できませんでした。"},
    {"OpenerBeforeTheWhole",  "For example, you can change the color of the text.", "例えば、あなたはテキストの色を変えられます。"},
    {"DefaultOpener",         "By default, the program uses the system language.", "デフォルトでは、プログラムはシステムの言語を使います。"},
    {"OpenerBeforeARequest",  "In this case, restart the computer.",    "この場合、コンピューターを再起動してください。"},
    // Senses by the subject or the object: a machine that works runs, a medicine takes effect, a busy
    // station is crowded, a name or a taxi is called for, a thing carried is taken along.
    {"WorkOfAMachine",        "My computer stopped working.",           "私のコンピューターは動くのをやめました。"},
    {"WorkOfAMedicine",       "The medicine worked.",                   "薬が効きました。"},
    {"BusyOfAPlace",          "The station was busy, so we took a taxi.", "駅が混んでいたので、私たちはタクシーに乗りました。"},
    {"CallForATaxi",          "Could you call a taxi?",                 "タクシーを呼んでいただけますか。"},
    {"GetOffAVehicle",        "Please get off the train.",              "電車を降りてください。"},
    {"GetOnAVehicle",         "I got on the wrong bus.",                "私は間違ったバスに乗りました。"},
    {"OnAScreen",             "Click the button on the screen.",        "画面でボタンをクリックしてください。"},
    {"EveryHourIsATime",      "The bus leaves every hour.",             "バスは一時間ごとに出ます。"},
    {"GotBetter",             "It got better.",                         "よくなりました。"},
    // Requests joined by "and": the first in the て-form, the request said once, with the last.
    {"RequestsJoined",        "Please open the window and close the door.", "窓を開けて、ドアを閉めてください。"},
    {"RequestsOfAMove",       "Go to the station and buy a ticket.",    "駅に行って、切符を買ってください。"},
    {"SinceOfAReason",        "Since the shop was closed, I went home.", "店が閉まっていたので、私は帰りました。"},
    // Help text: an act under way, a purpose before an instruction, what a program asks leave for.
    {"ActUnderwayOnAThing",   "Saving the document.",                   "文書を保存しています。"},
    {"ActUnderwayTrailingOff", "Connecting to the printer...",          "プリンターに接続しています。"},
    {"PurposeBeforeCommand",  "To book a room, call the hotel.",        "部屋を予約するには、ホテルに電話してください。"},
    {"ProgramAsksToGoAhead",  "Do you want to save the changes?",       "変更を保存しますか。"},
    {"PersonAskedAWish",      "Do you want to eat sushi?",              "あなたは寿司を食べたいですか。"},
    {"MessageTrailingOff",    "Could not connect to the server...",     "サーバーに接続できませんでした。"},
    {"NoneWereFound",         "No devices were found.",                 "デバイスが見つかりません。"},
    // Passives of a screen said how, where or when are acts; the future is one anywhere.
    {"PresentPassiveOfAnAct", "The file is deleted automatically.",     "ファイルは自動的に削除されます。"},
    {"PassiveSavedInAPlace",  "The settings are saved in config.ini.",  "設定はconfig.iniに保存されます。"},
    {"FuturePassive",         "The changes will be saved.",             "変更は保存されます。"},
    {"MeasureAfterATime",     "Files are deleted after 30 days.",       "ファイルは30日後に削除されます。"},
    {"ThreeDaysLater",        "Call me after three days.",              "三日後に私に電話してください。"},
    {"InATimeToCome",         "The train will arrive in ten minutes.",  "電車は十分後に着きます。"},
    {"InATimeTaken",          "I finished it in two hours.",            "私は二時間でそれを終えました。"},
    // Numbers with units of software keep their digits; a measure of a thing goes before it.
    {"UnitKeepsItsDigits",    "The file is 15 MB.",                     "ファイルは15MBです。"},
    {"UnitOfAThing",          "The program requires 2 GB of memory.",   "プログラムは2GBのメモリを要します。"},
    // Only a person is from a place; a distance is far from it.
    {"FarFromHere",           "The station is far from here.",          "駅はここから遠いです。"},
    // The thing a joined clause named is left unsaid after it; the weather's "it" is rain.
    {"ItOfTheJoinedThing",    "If the folder does not exist, it is created automatically.", "フォルダーが存在しなかったら、自動的に作成されます。"},
    {"ItOfTheWeather",        "When the meeting ended, it was raining.", "会議が終わったとき、雨が降っていました。"},
    // A noun and a verb in -s after a word that joins clauses are a clause, not a compound noun; a
    // person "was cooking dinner" is busy with it, no dinner of cooking.
    {"ClauseAfterAfter",      "Let's eat lunch after the meeting finishes.", "会議が終わった後で、昼ご飯を食べましょう。"},
    {"ClauseBeforeOpening",   "Call me before the store opens.",        "店が開く前に、私に電話してください。"},
    {"CompoundAfterAfter",    "We played cards after the soccer games.", "私たちはサッカーのゲームの後でカードをしました。"},
    // A verb's sense by the kind of thing it is said of: a storm goes by, a battery runs flat, a car is
    // started, while a person still starts a meeting.
    {"StormGoesBy",           "We stayed inside until the storm passed.", "嵐が過ぎるまで、私たちは中にいました。"},
    {"BatteryRunsFlat",       "The battery died.",                      "バッテリーが切れました。"},
    {"CarIsStarted",          "I started the car.",                     "私は車を始動しました。"},
    {"MeetingIsStarted",      "We started the meeting at nine.",        "私たちは九時に会議を始めました。"},
    // What one is told or asked to do is said with ように before the telling; the one who asks and is
    // helped is said once.
    {"ToldToRest",            "My father told me to rest at home.",     "父は私に家で休むように言いました。"},
    {"AskedToHelpTheAsker",   "She asked me to help her.",              "彼女は私に手伝うように頼みました。"},
    {"AskedToHelpAnother",    "She asked me to help him.",              "彼女は私に彼を手伝うように頼みました。"},
    {"ToldToWaitWhenCalled",  "When I called him, he told me to wait.", "私が彼に電話したとき、彼は私に待つように言いました。"},
    {"CareTakenOfSomeone",    "She took care of my dog.",               "彼女は私の犬の面倒を見ました。"},
    {"HandRaised",            "Raise your hand if you know the answer.", "答を知っていたら、手を挙げてください。"},
    {"CarBreaksDown",         "My computer broke down yesterday.",      "私のコンピューターは昨日故障しました。"},
    {"KoreanOfAThing",        "She speaks Korean.",                     "彼女は韓国語を話します。"},
    // What one means to do is still to come, even of a verb whose present is a state.
    {"PurposeIsNoState",      "She moved to Tokyo to work.",            "彼女は働くために東京に引っ越しました。"},
    // Coming into a state said by a verb is that verb itself.
    {"GotAngrySoILeft",       "He got angry, so I left.",               "彼が怒ったので、私は出ました。"},
    {"GotTired",              "I got tired after the long walk.",       "私は長い散歩の後で疲れました。"},
    // "a" before a vowel letter said as a consonant, which the parser refuses.
    {"AUniform",              "I had to wear a uniform at school.",     "私は学校で制服を着なければなりませんでした。"},
    // The listener going along with the speaker goes together; a third person goes with the speaker.
    {"ComeAlongWithMe",       "Come with me.",                          "一緒に来てください。"},
    {"CameWithMe",            "She came with me.",                      "彼女は私と来ました。"},
    // The joined clause's last word before the comma is its own, not an opener of the main clause.
    {"FinishEarlyGoHome",     "If you finish early, you can go home.",  "早く終わったら、帰れます。"},
    {"WokeUpEarly",           "When I woke up early, it was still dark.", "私が早く起きたとき、まだ暗かったです。"},
    {"CookingIsAnAct",        "My sister was cooking dinner, and my father was reading the newspaper.",
     "姉は晩ご飯を作っていて、父は新聞を読んでいました。"},
    // On a screen the reader is never named; a chain of acts keeps "again" on the last one.
    {"ReaderUnnamed",         "Once you have signed in, you can upload files.", "サインインしたら、ファイルをアップロードできます。"},
    {"AgainOfTheLastAct",     "Check your internet connection and try again.", "インターネット接続を確認して、また試してください。"},
    {"ComplaintIsNews",       "The file is too large.",                 "ファイルが大きすぎます。"},
    {"AlsoOfAnAbility",       "You can also use the menu.",             "メニューを使うこともできます。"},
    {"LabelBeforeColon",      "Warning: Do not turn off the computer.", "警告：コンピューターを消さないでください。"},
    {"NoticeForbidsTheAct",   "No smoking.",                            "喫煙禁止。"},
    {"NoticeForbidsSwimming", "No swimming",                            "水泳禁止"},
    {"QuotedNameAsWritten",   "Open the \"Documents\" folder.",        "\"Documents\" フォルダーを開いてください。"},
    // A set phrase said last still opens the Japanese sentence; "note that" is なお before its clause.
    {"SetPhraseSaidLast",     "This option is disabled by default.",    "デフォルトでは、このオプションは無効です。"},
    {"NoteThatOpensAClause",  "Note that the file will be deleted.",     "なお、ファイルは削除されます。"},
    {"ForMoreInformation",    "For more information, see the manual.",  "詳しくは、マニュアルを見てください。"},
    // "no longer" denies the act from now on: もう and the negative.
    {"NoLongerDenies",        "She no longer works here.",              "彼女はもうここで働いていません。"},
    // The part of the day narrows the clock time and goes before it.
    {"PartOfDayBeforeClock",  "I get up at six in the morning.",        "私は朝六時に起きます。"},
    {"AfternoonBeforeClock",  "The museum closes at five in the afternoon.", "博物館は午後五時に閉まります。"},
};

// Goes through the translator alone. The fixture's parser is not used, so a row that fails can be
// looked into by putting its sentence in the analysis or the round-trip table.
class TranslationTest : public EnglishToJapaneseTest, public testing::WithParamInterface<TTranslationCase> {};

// The end of the whole chain: a fault in the parsing, the analysis, the choice of words or the
// inflection would show here, while the suites before this one help to tell which stage it was.
TEST_P(TranslationTest, WritesPoliteJapanese)
{
    // An optional compared with a plain string. An empty optional equals no string, so a refused
    // sentence fails here and needs no check of its own.
    EXPECT_EQ(translator->TranslateSentence(GetParam().english), GetParam().japanese);
}

// As the row's name ends the test's name, one sentence can be run alone with a filter such as
// *WritesPoliteJapanese/AsSoonAs.
INSTANTIATE_TEST_SUITE_P(Table, TranslationTest, testing::ValuesIn(TranslationCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Sentences the rules do not translate right yet.
const TKnownGap KnownGaps[] = {
    {"AMinuteIsAMoment", "Wait a minute, please.", "ちょっと待ってください。", "一分待ってください。",
     "wait a minute is the idiom ちょっと待って, not a length of one minute"},
};

// Each row holds the sentence, the Japanese that is wanted, the Japanese that comes out now, and
// the reason why the two differ. "Wait a minute, please." is taken word for word as 一分, one
// minute, where the idiom ちょっと is meant.
class KnownGapTest : public EnglishToJapaneseTest, public testing::WithParamInterface<TKnownGap> {};

TEST_P(KnownGapTest, StillOpen)
{
    // A refusal has to be shown as text here, so it becomes "(none)", which cannot be taken for a
    // Japanese sentence.
    ExpectKnownGap(GetParam(), translator->TranslateSentence(GetParam().source).value_or("(none)"));
}

INSTANTIATE_TEST_SUITE_P(Table, KnownGapTest, testing::ValuesIn(KnownGaps),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks that calls at the same time give the answers that calls one after another give. State
// kept in the translator between calls, and not guarded, could mix the sentences up or crash.
TEST_F(EnglishToJapaneseTest, ThreadsShareOneTranslator)
{
    // Sentences of different kinds, two statements, a question and a request, so that a result
    // that strays from one thread into another is seen as a wrong answer.
    const std::vector<std::string> sentences = {"We went to school yesterday.", "I have two sisters.", "Where is your school?",
                                                "Please open the window."};
    // The reference, worked out before any of the threads starts. The answers are not compared
    // with fixed Japanese, so this test does not have to follow a change of wording.
    std::vector<std::optional<std::string>> alone;
    for (const std::string& sentence : sentences) {
        alone.push_back(translator->TranslateSentence(sentence));
    }
    // One future per thread, each bringing back that thread's whole list. It is declared after the
    // sentences and so is destroyed before them; a future from std::async waits for its thread
    // when destroyed, and the sentences therefore outlive the threads that read them.
    std::vector<std::future<std::vector<std::optional<std::string>>>> runs;
    // Four threads with five rounds of four sentences make twenty translations each, eighty in
    // all, which gives the calls many chances to overlap.
    for (int thread = 0; thread < 4; ++thread) {
        // The policy launch::async is needed. Under the default one the library may put the work
        // off until it is asked for, and then the runs would follow one another and the wait below
        // would not report ready.
        runs.push_back(std::async(std::launch::async, [&] {
            // Belongs to one thread, so the results need no lock. What the threads share is the
            // translator under test and the list of sentences, which they only read.
            std::vector<std::optional<std::string>> results;
            for (int round = 0; round < 5; ++round) {
                for (const std::string& sentence : sentences) {
                    results.push_back(translator->TranslateSentence(sentence));
                }
            }
            return results;
        }));
    }
    for (auto& run : runs) {
        // Sets a limit of sixty seconds for each wait, so that threads stuck on each other are
        // reported as a failure here, before get() is reached.
        ASSERT_EQ(run.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        // May be called only once for each future. It also throws again here whatever was thrown
        // in the thread, so an exception there fails the test and is not lost.
        const auto results = run.get();
        for (std::size_t i = 0; i < results.size(); ++i) {
            // Results come round after round in the order of the sentences, so the remainder finds
            // the reference: result 6 is the third of the second round, and 6 % 4 is 2, "Where is
            // your school?".
            EXPECT_EQ(results[i], alone[i % sentences.size()]);
        }
    }
}

} // namespace
