/*
 * Turns a TEnglishSentence into written English. WriteClause is the outer step: it takes the words
 * from WriteClauseWords, capitalises the first letter and adds the mark from EndMark.
 * WriteClauseWords gets a head and a rest from VerbGroup, makes the head finite, and then orders
 * subject, finite word, negation, adverb and complements. VerbGroup writes one modality and passes
 * over others, so CanWriteFeatures has to be asked beforehand; nothing here calls it. Nouns go
 * through WriteNoun, while AgreementOf decides which verb form goes with them.
 */
#include "engine/english/EnglishGeneration.h"

#include "engine/english/EnglishMorphology.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <string_view>

namespace {

// Joins words with single blanks. An empty word adds nothing, not even a blank, so callers can
// pass parts that may be missing without testing them first.
void Append(std::string& text, std::string_view word)
{
    if (word.empty()) {
        return;
    }
    if (!text.empty()) {
        text.push_back(' ');
    }
    text += word;
}

// "an" before a vowel sound as spelled; "u" read as "you" ("a university", "a useful") keeps "a".
std::string_view IndefiniteArticleFor(std::string_view word)
{
    if (word.empty()) {
        return "a";
    }
    const char first = word.front();
    // Tested before the vowels because "u" is one of them: "umbrella" fails all three prefixes and
    // goes on to get "an".
    if (first == 'u' && (word.starts_with("uni") || word.starts_with("use") || word.starts_with("usu"))) {
        return "a";
    }
    return std::string_view("aeiou").find(first) != std::string_view::npos ? "an" : "a";
}

// The first word of a verb phrase, and what follows it ("listen to" gives "listen" and "to").
std::pair<std::string, std::string> SplitFirstWord(const std::string& phrase)
{
    const std::size_t blank = phrase.find(' ');
    if (blank == std::string::npos) {
        return {phrase, ""};
    }
    return {phrase.substr(0, blank), phrase.substr(blank + 1)};
}

std::string BeForm(TAgreement agreement, bool past)
{
    if (past) {
        return agreement == TAgreement::Plural ? "were" : "was";
    }
    switch (agreement) {
    case TAgreement::FirstSingular:
        return "am";
    case TAgreement::ThirdSingular:
        return "is";
    case TAgreement::Plural:
        break;
    }
    return "are";
}

// The first part is a copy, so the caller's string is untouched; an empty rest leaves no trailing
// blank.
std::string WithRest(std::string first, const std::string& rest)
{
    Append(first, rest);
    return first;
}

// Modals that stand first in the verb group, with their past where English has one.
struct TModalWord {
    TModality modality;
    std::string_view present;
    std::string_view past; // empty: no past
};

// MustNot holds only "must": WriteClauseWords adds the "not". PoliteRequest holds "could" as its
// present, and WriteClauseWords gives it the word order of a question.
constexpr std::array ModalWords = {
    TModalWord{TModality::Can, "can", "could"},        TModalWord{TModality::May, "may", ""},
    TModalWord{TModality::MustNot, "must", ""},        TModalWord{TModality::Might, "might", ""},
    TModalWord{TModality::Should, "should", ""},       TModalWord{TModality::MustBe, "must", ""},
    TModalWord{TModality::PoliteRequest, "could", ""}, TModalWord{TModality::Offer, "would", ""},
    TModalWord{TModality::Shall, "shall", ""},
};

// Modalities written as a verb before an infinitive ("have to", "want to"), with do-support.
constexpr std::array InfinitiveModalities = {TModality::Must, TModality::NeedNot, TModality::Want, TModality::Need};

// The verb group before agreement and negation. Unless modal is set, the head is a base form that
// WriteClauseWords still has to inflect or put behind "do".
struct TVerbGroup {
    std::string head;     // carries tense and agreement
    std::string rest;     // the words after it
    bool modal = false;   // head is a modal: no inflection, no do-support
    bool perfect = false; // head is the auxiliary "have"
};

TVerbGroup VerbGroup(const TEnglishSentence& clause)
{
    const bool past = clause.tense == TTense::Past;
    std::string mainVerb = clause.verb;
    // Only the first word of a phrase inflects: "look for" in the progressive becomes "be looking
    // for".
    const auto [first, following] = SplitFirstWord(clause.verb);
    if (clause.voice == TVoice::Passive) {
        mainVerb = WithRest("be " + PastParticiple(first), following);
    } else if (clause.progressive) {
        mainVerb = WithRest("be " + PresentParticiple(first), following);
    }
    // The first match returns, so any further modality would be lost without notice. A past tense
    // with an empty past form would give an empty head; CanWriteFeatures turns both cases down.
    for (const TModalWord& word : ModalWords) {
        if (clause.modalities.Has(word.modality)) {
            return {std::string(past ? word.past : word.present), mainVerb, true, false};
        }
    }
    // Both senses share "have to"; for NeedNot the negation comes later, giving "do not have to
    // go". The perfect flag stays false, so this "have" takes do-support, unlike the auxiliary.
    if (clause.modalities.Has(TModality::Must) || clause.modalities.Has(TModality::NeedNot)) {
        return {"have", "to " + mainVerb, false, false};
    }
    if (clause.modalities.Has(TModality::Want)) {
        return {"want", "to " + mainVerb, false, false};
    }
    if (clause.modalities.Has(TModality::Need)) {
        return {"need", "to " + mainVerb, false, false};
    }
    if (clause.modalities.Has(TModality::Experience) || clause.perfect) {
        // Splits again because the passive or progressive may have put "be" in front: with "be
        // seen" it is "be" that becomes the participle, and "seen" follows unchanged.
        const auto [verb, after] = SplitFirstWord(mainVerb);
        return {"have", WithRest(PastParticiple(verb), after), false, true};
    }
    if (clause.tense == TTense::Future) {
        return {"will", mainVerb, true, false};
    }
    // A passive or progressive without modality arrives here as "be" plus its participle, so its
    // head is "be", which WriteClauseWords treats as an auxiliary.
    const auto [head, rest] = SplitFirstWord(mainVerb);
    return {head, rest, false, false};
}

} // namespace

// Tells whether the features fit into one verb group. Can with Want makes two heads and is
// refused, as is Might in the past, which has no past form in the table.
bool CanWriteFeatures(const TEnglishSentence& clause)
{
    int heads = 0;
    bool pastless = false;
    for (const TModalWord& word : ModalWords) {
        if (clause.modalities.Has(word.modality)) {
            ++heads;
            pastless = pastless || word.past.empty();
        }
    }
    for (const TModality modality : InfinitiveModalities) {
        heads += clause.modalities.Has(modality) ? 1 : 0;
    }
    // Experience and the perfect count as one head together, since both are written with the same
    // "have".
    heads += clause.modalities.Has(TModality::Experience) || clause.perfect ? 1 : 0;
    // MustNot and NeedNot already bring a "not", and a clause has room for just one.
    const bool doubleNegative = clause.negative && (clause.modalities.Has(TModality::MustNot) ||
                                                    clause.modalities.Has(TModality::NeedNot));
    return heads <= 1 && !(pastless && clause.tense == TTense::Past) && !doubleNegative &&
           !(clause.voice == TVoice::Passive && clause.progressive) && clause.voice != TVoice::Causative;
}

std::string OwnerDeterminer(const TEnglishNoun& owner)
{
    return owner.pronoun ? PossessiveOf(owner.head) : WriteNoun(owner, true) + "'s";
}

namespace {

// A head the dictionary gives in the plural already ("settings", "search results") agrees as one. An
// "s" after "s", "u", "i", "a", "w" or "ic" is no plural: "access", "status", "analysis", "news".
bool WrittenAsPlural(std::string_view head)
{
    static constexpr std::array SingularEndings{std::string_view("ss"), std::string_view("us"), std::string_view("is"),
                                                std::string_view("as"), std::string_view("ws"), std::string_view("ics")};
    // The ending is tested on the whole phrase, so its last word decides. The apostrophe test
    // keeps a possessive from counting as a plural.
    return head.size() > 3 && head.ends_with('s') && head.find('\'') == std::string_view::npos &&
           std::none_of(SingularEndings.begin(), SingularEndings.end(), [&](std::string_view ending) { return head.ends_with(ending); });
}

// Adverbs of the speaker's guess, which stand before a denied finite word ("he probably will not come"),
// where one of frequency stands after it ("he does not often come").
bool IsSentenceAdverb(std::string_view adverb)
{
    static constexpr std::array SentenceAdverbs{std::string_view("probably"), std::string_view("maybe"), std::string_view("surely"),
                                                std::string_view("apparently"), std::string_view("presumably")};
    return std::find(SentenceAdverbs.begin(), SentenceAdverbs.end(), adverb) != SentenceAdverbs.end();
}

} // namespace

// A pronoun carries its own agreement ("I" takes "am"); one that FindPronoun does not know is
// judged as an ordinary noun.
TAgreement AgreementOf(const TEnglishNoun& noun)
{
    if (noun.pronoun) {
        if (const TPronoun* found = FindPronoun(noun.head)) {
            return found->agreement;
        }
    }
    return noun.plural || !noun.number.empty() || WrittenAsPlural(noun.head) ? TAgreement::Plural : TAgreement::ThirdSingular;
}

std::string WriteNoun(const TEnglishNoun& noun, bool objectCase)
{
    if (noun.pronoun) {
        const TPronoun* found = FindPronoun(noun.head);
        // An unknown pronoun is written as it stands, in either case.
        std::string text(found != nullptr && objectCase ? found->object : noun.head);
        Append(text, noun.after);
        return text;
    }
    // A number makes the head plural even when the plural flag is unset: "two" with "dog" gives
    // "two dogs", while "one" leaves it singular.
    const bool plural = noun.plural || (!noun.number.empty() && noun.number != "one");
    std::string head = plural ? PluralForm(noun.head) : noun.head;
    std::string text;
    // Just one of determiner, number and article is written, in that order of preference. An
    // indefinite article before a plural is dropped.
    if (!noun.determiner.empty()) {
        text = noun.determiner;
    } else if (!noun.number.empty()) {
        text = noun.number;
    } else if (noun.article == TArticle::Definite) {
        text = "the";
    } else if (noun.article == TArticle::Indefinite && !plural) {
        // The article follows the word next to it: "house" alone takes "a", but with the adjective
        // "old" it becomes "an old house".
        text = IndefiniteArticleFor(noun.adjectives.empty() ? head : noun.adjectives.front());
    }
    for (const std::string& adjective : noun.adjectives) {
        Append(text, adjective);
    }
    Append(text, head);
    Append(text, noun.after);
    return text;
}

std::string WriteClause(const TEnglishSentence& clause, bool exclaim)
{
    std::string text = WriteClauseWords(clause);
    // Only a to z is raised; a digit or a capital stays. The empty test must come first, since
    // front() needs a character.
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    text += EndMark(clause, exclaim);
    return text;
}

// A question mark wins over an exclamation mark, and a polite request gets one even when its mood
// is not Question.
char EndMark(const TEnglishSentence& clause, bool exclaim)
{
    return clause.mood == TMood::Question || clause.modalities.Has(TModality::PoliteRequest) ? '?' : exclaim ? '!' : '.';
}

std::string WriteClauseWords(const TEnglishSentence& clause)
{
    const TAgreement agreement = clause.hasSubject ? AgreementOf(clause.subject) : TAgreement::Plural;
    const bool past = clause.tense == TTense::Past;
    // The two modalities that are negative in themselves count as a denial here, because VerbGroup
    // returns only "must" or "have to" for them.
    const bool negative = clause.negative || clause.modalities.Has(TModality::MustNot) ||
                          clause.modalities.Has(TModality::NeedNot);
    std::string text;
    const auto appendComplements = [&] {
        for (const std::string& complement : clause.complements) {
            Append(text, complement);
        }
    };

    // Without a subject to agree with, the verb stays in its base form and VerbGroup is not used,
    // so tense, voice and adverb have no effect. A denied request reads "please do not go".
    if (clause.mood == TMood::Request || clause.mood == TMood::Suggestion || !clause.hasSubject) {
        Append(text, clause.mood == TMood::Request ? "please" : clause.mood == TMood::Suggestion ? "let's" : "");
        Append(text, !negative ? "" : clause.mood == TMood::Suggestion ? "not" : "do not"); // "let's not go"
        Append(text, clause.verb);
        appendComplements();
    } else {
        const TVerbGroup group = VerbGroup(clause);
        std::string head = group.head;
        std::string rest = group.rest;
        const bool modal = group.modal;
        // A question word that is itself the subject keeps statement order and needs no "do": "who
        // came", not "who did come".
        const bool question = (clause.mood == TMood::Question || clause.modalities.Has(TModality::PoliteRequest)) &&
                              !clause.questionWordIsSubject;
        std::string finite;
        bool auxiliary = modal; // a finite word that takes "not" after it and moves in a question
        if (modal) {
            finite = head;
        } else if (head == "be" || group.perfect) {
            finite = group.perfect ? (past ? "had" : agreement == TAgreement::ThirdSingular ? "has" : "have")
                                   : BeForm(clause.existential ? AgreementOf(clause.subject) : agreement, past);
            auxiliary = true;
        } else if (negative || question) {
            // The "do" takes over tense and agreement, so the head moves to the rest uninflected:
            // "go" in the past becomes "did" plus "go", and "have" plus "to go" becomes "does"
            // plus "have to go".
            finite = past ? "did" : agreement == TAgreement::ThirdSingular ? "does" : "do";
            rest = WithRest(head, rest);
            auxiliary = true;
        } else {
            finite = past ? PastForm(head) : agreement == TAgreement::ThirdSingular ? ThirdPersonSingular(head) : head;
        }
        const bool experience = clause.modalities.Has(TModality::Experience);
        // a question asked in the negative keeps "not" after its subject: "Is that not a good idea?"
        std::string afterSubject;
        if (negative && question) {
            afterSubject = experience ? "never" : "not";
        } else if (negative) {
            // Experience is denied with "never" instead of "not" ("has never eaten"), and "can"
            // joins its "not" into one word.
            finite = experience ? finite + " never" : finite == "can" ? "cannot" : finite + " not";
        } else if (experience && question) {
            // Put before the participle, which is the start of the rest: "have you ever eaten".
            rest = WithRest("ever", rest);
        }
        // With an existential, "there" fills the subject's place and the real subject follows the
        // verb: "there is a cat". An unsaid subject is left out of the text but has still set the
        // agreement.
        const std::string subject = clause.existential ? "there" : clause.subjectUnsaid ? "" : WriteNoun(clause.subject, false);
        const std::string existing = clause.existential ? WriteNoun(clause.subject, false) : "";

        Append(text, clause.questionWord);
        if (question) {
            Append(text, finite);
            Append(text, subject);
            Append(text, afterSubject);
        } else {
            // The question word already stands in the text as the subject, so writing the subject
            // too would double it.
            Append(text, clause.questionWordIsSubject ? "" : subject);
            // With no auxiliary the adverb goes before the verb ("he often goes"); a sentence
            // adverb goes before a denied auxiliary as well.
            if (!auxiliary || (negative && IsSentenceAdverb(clause.frequency))) {
                Append(text, clause.frequency);
            }
            Append(text, finite);
        }
        // Exact counterpart of the test above, so the adverb is written once. A question always
        // has an auxiliary and gets it here, after the subject: "does he often go". Change the two
        // conditions together.
        if (auxiliary && !(negative && !question && IsSentenceAdverb(clause.frequency))) {
            Append(text, clause.frequency);
        }
        Append(text, rest);
        Append(text, existing);
        appendComplements();
    }
    return text;
}
