/*
 * Checks how English text is written from structured nouns and clauses. Small builders fill the
 * structs with defaults, and a lambda then alters the few fields that a row is about, so each
 * table row reads as one expression. Nouns go through WriteNoun, and whole clauses through
 * WriteClause, which must settle word order, agreement, tense, auxiliaries, the capital and the
 * end mark together. CanWriteFeatures is tested separately as the check that tells whether a
 * combination of features fits one verb group.
 */
#include "engine/english/EnglishGeneration.h"

#include <gtest/gtest.h>

namespace {

// The head is given in its subject form, such as "we". The pronoun flag marks it as a word that
// changes with case, so the object form "us" is left for WriteNoun to produce.
TEnglishNoun Pronoun(std::string head)
{
    TEnglishNoun noun;
    noun.head = std::move(head);
    noun.pronoun = true;
    return noun;
}

// Without an article argument the noun is written bare, as in "one book", where the number takes
// the article's place.
TEnglishNoun Noun(std::string head, TArticle article = TArticle::None)
{
    TEnglishNoun noun;
    noun.head = std::move(head);
    noun.article = article;
    return noun;
}

// objectCase asks for the form used after a verb or preposition. In the table it alters pronouns:
// "we" is written "we" with false and "us" with true.
struct TNounCase {
    const char* name;
    TEnglishNoun noun;
    bool objectCase;
    std::string expected;
};

// Takes the noun by value, so the lambda edits a private copy, which is then returned. The lambda
// must take its parameter by reference, or its change would be lost. This allows a field without a
// builder argument to be set inside a table initialiser.
TEnglishNoun With(TEnglishNoun noun, auto change)
{
    change(noun);
    return noun;
}

// The choice of "a" or "an" looks at the word that directly follows, and at its sound: "car" alone
// would take "a", but with "old" in front it becomes "an old car", while "university" starts with
// a vowel letter and still takes "a". A number such as "three" makes the noun plural without the
// plural flag, and "one" does not. A plural loses an indefinite article but keeps a definite one,
// and a determiner replaces the article altogether.
const TNounCase NounCases[] = {
    {"IndefiniteBeforeConsonant", Noun("book", TArticle::Indefinite),                                    true,  "a book"},
    {"AnBeforeVowel",             Noun("apple", TArticle::Indefinite),                                   true,  "an apple"},
    {"UReadAsYou",                Noun("university", TArticle::Indefinite),                              true,  "a university"},
    {"ArticleFollowsAdjective",   With(Noun("car", TArticle::Indefinite), [](auto& n) { n.adjectives = {"old"}; }), true, "an old car"},
    {"PluralDropsIndefinite",     With(Noun("cat", TArticle::Indefinite), [](auto& n) { n.plural = true; }), true, "cats"},
    {"IrregularPlural",           With(Noun("child", TArticle::Definite), [](auto& n) { n.plural = true; }), false, "the children"},
    {"NumberMakesPlural",         With(Noun("box", TArticle::Definite), [](auto& n) { n.number = "three"; }), true, "three boxes"},
    {"OneStaysSingular",          With(Noun("book"), [](auto& n) { n.number = "one"; }),                true,  "one book"},
    {"DeterminerWins",            With(Noun("friend", TArticle::Indefinite), [](auto& n) { n.determiner = "my"; }), true, "my friend"},
    {"AfterTheHead",              With(Noun("capital", TArticle::Definite), [](auto& n) { n.after = "of Japan"; }), true, "the capital of Japan"},
    {"PronounSubject",            Pronoun("we"),                                                         false, "we"},
    {"PronounObject",             Pronoun("we"),                                                         true,  "us"},
    {"PronounObjectI",            Pronoun("I"),                                                          true,  "me"},
};

class WriteNounTest : public testing::TestWithParam<TNounCase> {};

TEST_P(WriteNounTest, WritesArticleNumberAndCase)
{
    EXPECT_EQ(WriteNoun(GetParam().noun, GetParam().objectCase), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, WriteNounTest, testing::ValuesIn(NounCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The change runs last, after subject, verb and complements are in place, so it can override
// anything set before it. Requests rely on this: they pass a subject because the builder needs
// one, then clear hasSubject so that it is not written.
TEnglishSentence Clause(TEnglishNoun subject, std::string verb, std::vector<std::string> complements, auto change)
{
    TEnglishSentence clause;
    clause.subject = std::move(subject);
    clause.verb = std::move(verb);
    clause.complements = std::move(complements);
    change(clause);
    return clause;
}

// The change that does nothing, for rows that test a plain statement with the default tense, mood
// and voice.
constexpr auto AsIs = [](TEnglishSentence&) {};

// Shared by the two clause tables below. The expected text is the complete sentence, with its
// capital and end mark, so a row also checks those.
struct TClauseCase {
    const char* name;
    TEnglishSentence clause;
    std::string expected;
};

// The verb is given in its base form, and the tense lands on whichever word comes first in the
// verb group. For "he", "write", negative and past, "did" carries the past and the verb stays in
// its base form: "He did not write a letter." "be" and modals such as "can" need no "do", but
// "want" does. In a verb of several words the first one inflects: "listen to" becomes "listens to"
// or "listening to", and "be good at" becomes "is good at". A frequency word goes before a main
// verb but after "be".
const TClauseCase ClauseCases[] = {
    {"ThirdPersonS",        Clause(Pronoun("he"), "watch", {"television"}, AsIs),                       "He watches television."},
    {"PluralNoS",           Clause(Pronoun("they"), "eat", {"bread"}, AsIs),                            "They eat bread."},
    {"FirstPersonBe",       Clause(Pronoun("I"), "be", {"tired"}, AsIs),                                "I am tired."},
    {"ThirdPersonBe",       Clause(Noun("station", TArticle::Definite), "be", {"over there"}, AsIs),    "The station is over there."},
    {"PluralBePast",        Clause(With(Noun("child", TArticle::Definite), [](auto& n) { n.plural = true; }), "be", {"happy"},
                                   [](auto& c) { c.tense = TTense::Past; }),                            "The children were happy."},
    {"IrregularPast",       Clause(Pronoun("we"), "go", {"to school", "yesterday"},
                                   [](auto& c) { c.tense = TTense::Past; }),                            "We went to school yesterday."},
    {"DoSupportQuestion",   Clause(Pronoun("you"), "like", {"dogs"}, [](auto& c) { c.mood = TMood::Question; }), "Do you like dogs?"},
    {"DoesNegative",        Clause(Pronoun("she"), "like", {"fish"}, [](auto& c) { c.negative = true; }), "She does not like fish."},
    {"DidNegativeNoPast",   Clause(Pronoun("he"), "write", {"a letter"},
                                   [](auto& c) { c.negative = true; c.tense = TTense::Past; }),        "He did not write a letter."},
    {"QuestionWordObject",  Clause(Pronoun("you"), "eat", {},
                                   [](auto& c) { c.mood = TMood::Question; c.tense = TTense::Past; c.questionWord = "what"; }),
                                                                                                        "What did you eat?"},
    {"QuestionWordSubject", Clause(Pronoun("he"), "come", {},
                                   [](auto& c) { c.mood = TMood::Question; c.tense = TTense::Past; c.questionWord = "who";
                                                 // With the question word as subject there is neither
                                                 // "do" nor inversion, and the past goes straight
                                                 // onto the verb: "came". The pronoun passed to the
                                                 // builder is not written; without this flag the
                                                 // sentence would need a form like that of "What did
                                                 // you eat?".
                                                 c.questionWordIsSubject = true; }),                   "Who came?"},
    {"BeQuestionInverts",   Clause(Noun("toilet", TArticle::Definite), "be", {},
                                   [](auto& c) { c.mood = TMood::Question; c.questionWord = "where"; }), "Where is the toilet?"},
    {"ProgressiveFirstWord", Clause(Pronoun("we"), "listen to", {"music"}, [](auto& c) { c.progressive = true; }),
                                                                                                        "We are listening to music."},
    {"MultiWordThirdPerson", Clause(Pronoun("she"), "listen to", {"music"}, AsIs),                     "She listens to music."},
    {"BePhraseAgrees",      Clause(With(Noun("mother"), [](auto& n) { n.determiner = "my"; }), "be good at", {"cooking"}, AsIs),
                                                                                                        "My mother is good at cooking."},
    {"CanNegative",         Clause(Pronoun("he"), "drive", {}, [](auto& c) { c.modalities.Add(TModality::Can); c.negative = true; }),
                                                                                                        "He cannot drive."},
    {"CanQuestion",         Clause(Pronoun("you"), "speak", {"English"},
                                   [](auto& c) { c.modalities.Add(TModality::Can); c.mood = TMood::Question; }), "Can you speak English?"},
    {"WantTakesDoSupport",  Clause(Pronoun("he"), "drink", {"water"},
                                   [](auto& c) { c.modalities.Add(TModality::Want); c.negative = true; }),  "He does not want to drink water."},
    {"WantThirdPerson",     Clause(Pronoun("she"), "go", {"to Kyoto"}, [](auto& c) { c.modalities.Add(TModality::Want); }),
                                                                                                        "She wants to go to Kyoto."},
    {"Future",              Clause(Pronoun("I"), "go", {"to school", "tomorrow"}, [](auto& c) { c.tense = TTense::Future; }),
                                                                                                        "I will go to school tomorrow."},
    {"MayQuestion",         Clause(Pronoun("I"), "open", {"the window"},
                                   [](auto& c) { c.modalities.Add(TModality::May); c.mood = TMood::Question; }), "May I open the window?"},
    {"Request",             Clause(Pronoun("you"), "close", {"the door"},
                                   [](auto& c) { c.mood = TMood::Request; c.hasSubject = false; }),    "Please close the door."},
    {"NegativeRequest",     Clause(Pronoun("you"), "take", {"pictures", "here"},
                                   [](auto& c) { c.mood = TMood::Request; c.hasSubject = false; c.negative = true; }),
                                                                                                        "Please do not take pictures here."},
    {"NegativeSuggestion",  Clause(Pronoun("we"), "go out", {"today"},
                                   [](auto& c) { c.mood = TMood::Suggestion; c.hasSubject = false; c.negative = true; }),
                                                                                                        "Let's not go out today."},
    {"ExistentialPlural",   Clause(With(Noun("cat"), [](auto& n) { n.number = "two"; }), "be", {"in the garden"},
                                   [](auto& c) { c.existential = true; }),                             "There are two cats in the garden."},
    {"ExistentialSingular", Clause(Noun("dog", TArticle::Indefinite), "be", {},
                                   [](auto& c) { c.existential = true; c.tense = TTense::Past; }),     "There was a dog."},
    {"FrequencyBeforeVerb", Clause(Pronoun("she"), "go", {"to bed", "early"}, [](auto& c) { c.frequency = "always"; }),
                                                                                                        "She always goes to bed early."},
    {"FrequencyAfterBe",    Clause(Pronoun("he"), "be", {"late"}, [](auto& c) { c.frequency = "often"; }), "He is often late."},
};

// Holds no expected text, because these rows ask whether a clause may be written, not how it
// reads.
struct TWritableCase {
    const char* name;
    TEnglishSentence clause;
    bool writable;
};

// A clause whose features English cannot write in one verb group is refused, so that its sentence falls back.
const TWritableCase WritableCases[] = {
    {"OneModal",            Clause(Pronoun("I"), "go", {}, [](auto& c) { c.modalities.Add(TModality::Must); }),         true},
    {"TwoHeads",            Clause(Pronoun("I"), "go", {}, [](auto& c) { c.modalities.Add(TModality::Must);
                                                                          // Modalities collect in a set, so a clause can hold
                                                                          // two at once. "must" and "can" both claim the head
                                                                          // of the verb group, and English allows one there.
                                                                          c.modalities.Add(TModality::Can); }),          false},
    {"PastProhibition",     Clause(Pronoun("I"), "go", {}, [](auto& c) { c.modalities.Add(TModality::MustNot);
                                                                          // A past obligation can be written as "had to",
                                                                          // which a row further down checks, but "must not"
                                                                          // has no past form of that kind, so this pair is
                                                                          // refused.
                                                                          c.tense = TTense::Past; }),                    false},
    {"PastAbility",         Clause(Pronoun("I"), "go", {}, [](auto& c) { c.modalities.Add(TModality::Can);
                                                                          // "can" does have a past, so the tense alone is no
                                                                          // reason to refuse a modal. The row checks that the
                                                                          // clause is accepted, not the words it produces.
                                                                          c.tense = TTense::Past; }),                    true},
    {"NegatedProhibition",  Clause(Pronoun("I"), "go", {}, [](auto& c) { c.modalities.Add(TModality::MustNot);
                                                                          // The prohibition already contains its "not". A
                                                                          // second negation would have to cancel it, which one
                                                                          // verb group cannot express.
                                                                          c.negative = true; }),                         false},
    {"ProgressivePassive",  Clause(Pronoun("I"), "see", {}, [](auto& c) { c.voice = TVoice::Passive; c.progressive = true; }), false},
};

class CanWriteFeaturesTest : public testing::TestWithParam<TWritableCase> {};

// Calls the check by itself, without writing the clause. The tests of WriteClause likewise call it
// directly, so a new feature usually needs a row in both kinds of table: one for whether it is
// accepted and one for its wording.
TEST_P(CanWriteFeaturesTest, RefusesWhatOneVerbGroupCannotSay)
{
    EXPECT_EQ(CanWriteFeatures(GetParam().clause), GetParam().writable);
}

INSTANTIATE_TEST_SUITE_P(Table, CanWriteFeaturesTest, testing::ValuesIn(WritableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Empty on purpose: it ties the row type to the test body. Two tables are instantiated on it, so
// each of their rows runs through the same comparison.
class WriteClauseTest : public testing::TestWithParam<TClauseCase> {};

TEST_P(WriteClauseTest, WritesOrderAgreementTenseAndDoSupport)
{
    // The false means that the clause is no exclamation. The end mark then follows the mood: a
    // question mark for questions and a full stop for statements, requests and suggestions.
    EXPECT_EQ(WriteClause(GetParam().clause, false), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, WriteClauseTest, testing::ValuesIn(ClauseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The features that carry a sense of their own: each must be written so that the sense survives.
const TClauseCase FeatureCases[] = {
    {"ObligationHasTo",     Clause(Pronoun("she"), "attend", {"the meeting"}, [](auto& c) { c.modalities.Add(TModality::Must); }),
                                                                                                        "She has to attend the meeting."},
    {"ObligationPast",      Clause(Pronoun("I"), "wait", {}, [](auto& c) { c.modalities.Add(TModality::Must); c.tense = TTense::Past; }),
                                                                                                        "I had to wait."},
    {"NoObligation",        Clause(Pronoun("you"), "hurry", {}, [](auto& c) { c.modalities.Add(TModality::NeedNot); }),
                                                                                                        "You do not have to hurry."},
    {"Prohibition",         Clause(Pronoun("you"), "smoke", {"here"}, [](auto& c) { c.modalities.Add(TModality::MustNot); }),
                                                                                                        "You must not smoke here."},
    {"Possibility",         Clause(Pronoun("it"), "rain", {"tomorrow"}, [](auto& c) { c.modalities.Add(TModality::Might); }),
                                                                                                        "It might rain tomorrow."},
    {"ShouldNegative",      Clause(Pronoun("you"), "go", {}, [](auto& c) { c.modalities.Add(TModality::Should); c.negative = true; }),
                                                                                                        "You should not go."},
    {"CertaintyProgressive", Clause(Pronoun("he"), "sleep", {},
                                   [](auto& c) { c.modalities.Add(TModality::MustBe); c.progressive = true; }), "He must be sleeping."},
    {"ExperienceNever",     Clause(Pronoun("I"), "eat", {"sushi"},
                                   [](auto& c) { c.modalities.Add(TModality::Experience); c.negative = true; }), "I have never eaten sushi."},
    {"ExperienceQuestion",  Clause(Pronoun("he"), "see", {"snow"},
                                   [](auto& c) { c.modalities.Add(TModality::Experience); c.mood = TMood::Question; }),
                                                                                                        "Has he ever seen snow?"},
    {"PerfectQuestion",     Clause(Pronoun("you"), "do", {"your homework", "yet"},
                                   [](auto& c) { c.perfect = true; c.mood = TMood::Question; }),        "Have you done your homework yet?"},
    {"PoliteRequest",       Clause(Pronoun("you"), "open", {"the window"}, [](auto& c) { c.modalities.Add(TModality::PoliteRequest); }),
                                                                                                        "Could you open the window?"},
    {"PassivePast",         Clause(Noun("door", TArticle::Definite), "open", {"by my sister"},
                                   [](auto& c) { c.voice = TVoice::Passive; c.tense = TTense::Past; }), "The door was opened by my sister."},
    {"PassiveNegative",     Clause(Pronoun("I"), "praise", {}, [](auto& c) { c.voice = TVoice::Passive; c.negative = true; }),
                                                                                                        "I am not praised."},
};

// A second table for the same test body. Its prefix has to differ from "Table", since googletest
// builds the full test name from the prefix and the suite. The rows show modalities that change
// more than one word: obligation agrees with its subject in "has to" and becomes "had to" in the
// past, while NeedNot brings its own "do not" although the negative flag is unset. Experience
// needs a past participle and turns to "never" when negated and "ever" in a question, as in "Has
// he ever seen snow?".
INSTANTIATE_TEST_SUITE_P(Features, WriteClauseTest, testing::ValuesIn(FeatureCases),
                         [](const auto& info) { return std::string(info.param.name); });


// A plain test beside the parameterised ones. Those are registered with their prefix in front of
// the suite name, so the shared name causes no clash. It is separate because the table's test body
// passes a fixed false for the exclamation.
TEST(WriteClauseTest, ExclamationKeepsItsMark)
{
    // The flag replaces the full stop with an exclamation mark and leaves the words and their
    // order as they are.
    EXPECT_EQ(WriteClause(Clause(Pronoun("I"), "be", {"happy"}, AsIs), true), "I am happy!");
}

// The lookup goes by the subject form of the pronoun. A word that is no pronoun gives an empty
// string and not a form such as "cat's", so a caller has to handle nouns in another way.
TEST(PossessiveOfTest, PronounsOnly)
{
    EXPECT_EQ(PossessiveOf("I"), "my");
    EXPECT_EQ(PossessiveOf("they"), "their");
    EXPECT_EQ(PossessiveOf("cat"), "");
}

} // namespace
