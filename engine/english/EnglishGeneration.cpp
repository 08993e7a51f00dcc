#include "engine/english/EnglishGeneration.h"

#include "engine/english/EnglishMorphology.h"

#include <array>
#include <tuple>
#include <string_view>

namespace {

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

std::string WithRest(std::string first, const std::string& rest)
{
    Append(first, rest);
    return first;
}

} // namespace

std::string OwnerDeterminer(const TEnglishNoun& owner)
{
    return owner.pronoun ? PossessiveOf(owner.head) : WriteNoun(owner, true) + "'s";
}

TAgreement AgreementOf(const TEnglishNoun& noun)
{
    if (noun.pronoun) {
        if (const TPronoun* found = FindPronoun(noun.head)) {
            return found->agreement;
        }
    }
    return noun.plural || !noun.number.empty() ? TAgreement::Plural : TAgreement::ThirdSingular;
}

std::string WriteNoun(const TEnglishNoun& noun, bool objectCase)
{
    if (noun.pronoun) {
        const TPronoun* found = FindPronoun(noun.head);
        std::string text(found != nullptr && objectCase ? found->object : noun.head);
        Append(text, noun.after);
        return text;
    }
    const bool plural = noun.plural || (!noun.number.empty() && noun.number != "one");
    std::string head = plural ? PluralForm(noun.head) : noun.head;
    std::string text;
    if (!noun.determiner.empty()) {
        text = noun.determiner;
    } else if (!noun.number.empty()) {
        text = noun.number;
    } else if (noun.article == TArticle::Definite) {
        text = "the";
    } else if (noun.article == TArticle::Indefinite && !plural) {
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
    const TAgreement agreement = clause.hasSubject ? AgreementOf(clause.subject) : TAgreement::Plural;
    const bool past = clause.tense == TTense::Past;
    std::string text;
    const auto appendComplements = [&] {
        for (const std::string& complement : clause.complements) {
            Append(text, complement);
        }
    };

    if (clause.mood == TMood::Request || !clause.hasSubject) {
        Append(text, clause.mood == TMood::Request ? "please" : "");
        Append(text, clause.negative ? "do not" : "");
        Append(text, clause.verb);
        appendComplements();
    } else {
        // The verb group: a head that carries tense (a modal, "be", "want" or the verb itself) and the
        // words that follow it.
        std::string head;
        std::string rest;
        bool modal = false;
        std::string mainVerb = clause.verb;
        if (clause.progressive) {
            const auto [first, following] = SplitFirstWord(clause.verb);
            mainVerb = WithRest("be " + PresentParticiple(first), following);
        }
        if (clause.modality == TModality::Can) {
            head = past ? "could" : "can";
            rest = mainVerb;
            modal = true;
        } else if (clause.modality == TModality::May) {
            head = "may";
            rest = mainVerb;
            modal = true;
        } else if (clause.tense == TTense::Future && clause.modality == TModality::None) {
            head = "will";
            rest = mainVerb;
            modal = true;
        } else if (clause.modality == TModality::Want) {
            head = "want";
            rest = "to " + mainVerb;
        } else {
            std::tie(head, rest) = SplitFirstWord(mainVerb);
        }
        const bool question = clause.mood == TMood::Question && !clause.questionWordIsSubject;
        std::string finite;
        bool auxiliary = modal; // a finite word that takes "not" after it and moves in a question
        if (modal) {
            finite = head;
        } else if (head == "be") {
            finite = BeForm(clause.existential ? AgreementOf(clause.subject) : agreement, past);
            auxiliary = true;
        } else if (clause.negative || question) {
            finite = past ? "did" : agreement == TAgreement::ThirdSingular ? "does" : "do";
            rest = WithRest(head, rest);
            auxiliary = true;
        } else {
            finite = past ? PastForm(head) : agreement == TAgreement::ThirdSingular ? ThirdPersonSingular(head) : head;
        }
        if (clause.negative) {
            finite = finite == "can" ? "cannot" : finite + " not";
        }
        const std::string subject = clause.existential ? "there" : WriteNoun(clause.subject, false);
        const std::string existing = clause.existential ? WriteNoun(clause.subject, false) : "";

        Append(text, clause.questionWord);
        if (question) {
            Append(text, finite);
            Append(text, subject);
        } else {
            Append(text, clause.questionWordIsSubject ? "" : subject);
            if (!auxiliary) {
                Append(text, clause.frequency);
            }
            Append(text, finite);
        }
        if (auxiliary) {
            Append(text, clause.frequency);
        }
        Append(text, rest);
        Append(text, existing);
        appendComplements();
    }
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    text += clause.mood == TMood::Question ? "?" : exclaim ? "!" : ".";
    return text;
}
