#include "engine/dictionary/PredicateGloss.h"

#include "engine/english/EnglishGeneration.h"

#include <array>

namespace {

// A pronoun that gives the verb group its agreement; it is written first and cut off again.
std::string_view StandInSubject(TAgreement agreement)
{
    switch (agreement) {
    case TAgreement::FirstSingular:
        return "I";
    case TAgreement::ThirdSingular:
        return "it";
    case TAgreement::Plural:
        break;
    }
    return "they";
}

// Modalities that can stand as a verb before the main one ("be able to go", "want to go") when the
// group already has its head.
struct TVerbModality {
    TModality modality;
    std::string_view before;
};
constexpr std::array VerbModalities{TVerbModality{TModality::Can, "be able to "}, TVerbModality{TModality::Want, "want to "}};
constexpr std::string_view Causative = "make ";          // 食べさせる: "make eat"
constexpr std::string_view CausativePassive = "be made to "; // 食べさせられる
constexpr std::string_view TooMuch = "too much";

// A guess about what is past (来たかもしれない, 来たに違いない) is "might have come", "must have come",
// which a modal with no past of its own cannot say: the guess goes into an adverb, the act keeps its past.
struct TPastGuess {
    TModality modality;
    std::string_view adverb;
};
constexpr std::array PastGuesses{TPastGuess{TModality::Might, "maybe"}, TPastGuess{TModality::MustBe, "surely"}};
constexpr std::string_view ExpectedPast = "presumably";
constexpr std::string_view Asker = "you"; // ていただけますか: "could you open"

} // namespace

std::string EnglishPredicateGloss(const TJapanesePredicate& predicate, std::string_view english, TAgreement subject)
{
    TEnglishSentence clause;
    const bool politeRequest = predicate.modalities.Has(TModality::PoliteRequest);
    clause.subject.head = politeRequest ? Asker : StandInSubject(subject);
    clause.subject.pronoun = true;
    clause.tense = predicate.past ? TTense::Past : TTense::Present;
    clause.negative = predicate.negative;
    clause.modalities = predicate.modalities;
    clause.modalities.Remove(TModality::TooMuch);
    clause.mood = predicate.request ? TMood::Request : predicate.volitional ? TMood::Suggestion : TMood::Statement;
    // 食べるな: don't eat; the gloss never drops the prohibition and states the act
    if (predicate.forbidding) {
        clause.mood = TMood::Request;
        clause.negative = true;
    }
    // でしょう, だろう: a guess, "will probably"
    if (predicate.conjecture && clause.mood == TMood::Statement) {
        clause.frequency = "probably";
        clause.tense = predicate.past ? TTense::Past : TTense::Future;
    }
    // らしい, ようだ, みたいだ: what the speaker gathers, never stated as known.
    if (predicate.hearsay && clause.mood == TMood::Statement && clause.frequency.empty()) {
        clause.frequency = "apparently";
    }
    if (predicate.kind == TPredicateKind::Verb) {
        clause.verb = english;
        clause.progressive = predicate.progressive;
        if (predicate.causative) {
            clause.verb = std::string(predicate.rareru ? CausativePassive : Causative) + clause.verb;
        } else if (predicate.rareru) {
            clause.voice = TVoice::Passive;
        }
    } else {
        clause.verb = "be";
        if (!english.empty()) {
            clause.complements.emplace_back(english);
        }
    }
    if (predicate.modalities.Has(TModality::TooMuch)) {
        clause.complements.emplace_back(TooMuch);
    }
    for (const TPastGuess& guess : PastGuesses) {
        if (clause.tense == TTense::Past && clause.modalities.Has(guess.modality) && clause.frequency.empty() && !CanWriteFeatures(clause)) {
            clause.modalities.Remove(guess.modality);
            clause.frequency = guess.adverb;
        }
    }
    // 着いたはずだ: what is expected to have happened ("should have arrived"); never べきだった, a duty missed
    if (clause.tense == TTense::Past && predicate.expectation && clause.modalities.Has(TModality::Should) && clause.frequency.empty() &&
        !CanWriteFeatures(clause)) {
        clause.modalities.Remove(TModality::Should);
        clause.frequency = ExpectedPast;
    }
    // What the generator cannot write at once is written plainer, never with its polarity lost: a second
    // modal as a verb, then the passive's progressive, then the past of a modal that has none.
    for (const TVerbModality& verbModality : VerbModalities) {
        if (!CanWriteFeatures(clause) && clause.modalities.Has(verbModality.modality)) {
            clause.modalities.Remove(verbModality.modality);
            clause.verb = std::string(verbModality.before) + clause.verb;
        }
    }
    if (!CanWriteFeatures(clause)) {
        clause.progressive = false;
    }
    if (!CanWriteFeatures(clause)) {
        clause.tense = TTense::Present;
    }
    if (!CanWriteFeatures(clause)) {
        clause.modalities.Remove(TModality::Experience);
    }
    std::string words = WriteClauseWords(clause);
    // A statement's group comes after its stand-in subject; a request has none, a polite request keeps "you".
    const std::string standIn = std::string(clause.subject.head) + " ";
    if (!politeRequest && clause.mood == TMood::Statement && words.starts_with(standIn)) {
        words.erase(0, standIn.size());
    }
    return words;
}
