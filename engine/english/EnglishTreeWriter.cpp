#include "engine/english/EnglishTreeWriter.h"

#include "engine/english/EnglishAnalysis.h"
#include "engine/english/EnglishCatenatives.h"
#include "engine/english/EnglishMorphology.h"
#include "engine/english/EnglishGeneration.h"
#include "engine/english/EnglishPronouns.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Adverbs that stand before the main verb or after its auxiliary ("always eats", "has already left").
constexpr std::array<std::string_view, 12> FrequencyAdverbs{
    "always", "usually", "often", "sometimes", "rarely", "seldom", "never", "also", "just", "already", "still", "even"};

// Words of degree that stand before the adjective they grade ("very kind"). The tree's "overly" is the
// "too" of "too hot", told apart from the "too" that means "also".
constexpr std::array<std::string_view, 8> DegreeAdverbs{"very",  "so",     "too",      "really",
                                                        "quite", "pretty", "extremely", "overly"};
constexpr std::string_view TreeTooWord = "overly";

// Connectives that open the main clause, after the clause they join ("I was tired, so I went to bed",
// "I went to the store, and my sister stayed home", "It is small, but it is fast");
// the others open their own clause, which leads the sentence ("When I got home, ...").
constexpr std::array<std::string_view, 3> MainClauseConnectives{"so", "but", "and"};

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::array<std::string_view, N>& words)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

void Append(std::string& text, std::string_view words, std::string_view separator = " ")
{
    if (words.empty()) {
        return;
    }
    if (!text.empty()) {
        text += separator;
    }
    text += words;
}

class TTreeWriter {
public:
    std::optional<std::string> Sentence(const TClause& clause)
    {
        std::string text;
        std::string opener; // of the main clause
        for (const TClause& joined : clause.adverbialClauses) {
            if (joined.embedding == TEmbedding::Comparison) {
                continue; // "than I thought": with the adjective
            }
            const bool opensMain = IsOneOf(joined.connective, MainClauseConnectives);
            std::string words = opensMain ? std::string() : joined.connective;
            Append(words, MainWords(joined, Build(joined))); // "if you go home and do your homework"
            Append(text, words, ", ");
            if (opensMain) {
                opener = joined.connective;
            }
        }
        const TEnglishSentence main = Build(clause);
        std::string mainWords = opener;
        Append(mainWords, MainWords(clause, main));
        Append(text, mainWords, ", ");
        if (failed_ || text.empty()) {
            return std::nullopt;
        }
        if (text.front() >= 'a' && text.front() <= 'z') {
            text.front() = static_cast<char>(text.front() - 'a' + 'A');
        }
        return text + EndMark(main, false);
    }

private:
    // The main clause with the acts done before it ("went to the library and studied"): the first act
    // keeps the subject, the later ones leave it out.
    std::string MainWords(const TClause& clause, TEnglishSentence main)
    {
        std::string text;
        for (const TClause& first : clause.sequence) {
            TEnglishSentence before = Build(first);
            before.subject = main.subject;
            before.hasSubject = main.hasSubject;
            before.questionWordIsSubject = !text.empty(); // a list of acts: "got up, washed ..."
            before.existential = false;
            if (!text.empty()) {
                text += ",";
            }
            Append(text, Words(before));
        }
        if (!text.empty()) {
            main.questionWordIsSubject = true; // the subject was said with the first act
            text += " and";
        }
        Append(text, Words(main));
        return text;
    }

    std::string Words(const TEnglishSentence& sentence)
    {
        if (!CanWriteFeatures(sentence)) {
            failed_ = true;
        }
        return WriteClauseWords(sentence);
    }

    TEnglishSentence Build(const TClause& clause)
    {
        TEnglishSentence sentence;
        Features(clause, sentence);
        sentence.questionWord = clause.questionWord;
        sentence.questionWordIsSubject = clause.questionRole == TQuestionRole::Subject;
        if (clause.subject) {
            sentence.subject = Noun(*clause.subject, true);
        } else if (clause.questionRole == TQuestionRole::Predicate && clause.nounPredicate) {
            sentence.subject = Noun(*clause.nounPredicate, true); // "What time is it?": the parser's predicate is the subject
        } else if (clause.questionRole == TQuestionRole::Subject) {
            sentence.subject.head = clause.questionWord; // "Who comes?": the question word agrees as one person
        } else if (clause.kind == TClauseKind::Statement) {
            // "Could not connect to the server": a report that leaves out the program or the user.
            sentence.subject.head = "it";
            sentence.subject.pronoun = true;
            sentence.questionWordIsSubject = true;
        } else {
            sentence.hasSubject = false;
        }
        sentence.existential = clause.existential;
        Complements(clause, sentence);
        if (clause.voice == TVoice::Causative) {
            // "made me clean my room": the causer is the verb, the one made to act its object.
            if (!clause.causee || clause.causer.empty()) {
                failed_ = true;
                return sentence;
            }
            std::string act = Phrase(*clause.causee, true) + " " + clause.verb;
            for (const std::string& complement : sentence.complements) {
                Append(act, complement);
            }
            sentence.verb = clause.causer;
            sentence.voice = TVoice::Active;
            sentence.complements = {act};
        }
        if (const TCatenativeVerb* catenative = FindCatenativeVerb(clause.catenative)) {
            // "started to rain", "enjoy driving": the act in the form the verb takes.
            std::string act = catenative->takesTo ? "to " + clause.verb : PresentParticiple(clause.verb);
            for (const std::string& complement : sentence.complements) {
                Append(act, complement);
            }
            sentence.verb = catenative->english;
            sentence.complements = {act};
        }
        if (!clause.liking.empty()) {
            // "I like to read books": what is liked is the rest of the verb phrase.
            std::string liked = "to " + clause.verb;
            for (const std::string& complement : sentence.complements) {
                Append(liked, complement);
            }
            sentence.verb = clause.liking;
            sentence.complements = {liked};
        }
        return sentence;
    }

    void Features(const TClause& clause, TEnglishSentence& sentence)
    {
        if (clause.past && clause.future) {
            failed_ = true; // "was going to": the generator has no past future
        }
        sentence.verb = clause.verb;
        sentence.tense = clause.future ? TTense::Future : clause.past ? TTense::Past : TTense::Present;
        sentence.negative = clause.negative;
        sentence.progressive = clause.progressive;
        sentence.perfect = clause.perfect;
        sentence.voice = clause.voice;
        sentence.modalities = clause.modalities;
        switch (clause.kind) {
        case TClauseKind::Statement:
            break;
        case TClauseKind::YesNoQuestion:
        case TClauseKind::WhQuestion:
            sentence.mood = TMood::Question;
            break;
        case TClauseKind::Command:
            sentence.mood = clause.suggestion ? TMood::Suggestion : clause.please ? TMood::Request : TMood::Statement;
            break;
        }
    }

    // What follows the verb, in English order: objects, the predicate, manner, places, times, and the
    // clauses the verb takes.
    void Complements(const TClause& clause, TEnglishSentence& sentence)
    {
        std::vector<std::string>& after = sentence.complements;
        if (clause.indirectObject) {
            after.push_back(Phrase(*clause.indirectObject, true));
        }
        if (clause.object) {
            after.push_back(Phrase(*clause.object, true));
        }
        std::string predicate = Predicate(clause);
        std::vector<std::string> manner;
        for (const std::string& adverb : clause.adverbs) {
            if (IsOneOf(adverb, FrequencyAdverbs) && sentence.frequency.empty()) {
                sentence.frequency = adverb;
            } else if (IsOneOf(adverb, DegreeAdverbs) && !predicate.empty()) {
                predicate = (adverb == TreeTooWord ? std::string("too") : adverb) + " " + predicate;
            } else {
                manner.push_back(adverb);
            }
        }
        if (!predicate.empty()) {
            after.push_back(predicate);
        }
        after.insert(after.end(), manner.begin(), manner.end());
        for (const TMarkedPhrase& marked : clause.markedPhrases) {
            after.push_back(marked.marker + " " + Phrase(marked.object, true));
        }
        for (const TNounPhrase& time : clause.times) {
            after.push_back(Phrase(time, true));
        }
        for (const TClause& complement : clause.complements) {
            after.push_back(ComplementWords(complement));
        }
        for (const TClause& infinitive : clause.infinitives) {
            after.push_back(InfinitiveWords(infinitive));
        }
    }

    // A noun or adjective after "be", with its measure and its standard of comparison.
    std::string Predicate(const TClause& clause)
    {
        if (clause.nounPredicate && !(clause.questionRole == TQuestionRole::Predicate && !clause.subject)) {
            return Phrase(*clause.nounPredicate, false);
        }
        std::string text = clause.measure ? Phrase(*clause.measure, true) : std::string();
        if (clause.adjectivePredicate.empty()) {
            return text;
        }
        std::string standard = clause.standard ? Phrase(*clause.standard, true) : std::string();
        for (const TClause& joined : clause.adverbialClauses) {
            if (joined.embedding == TEmbedding::Comparison) {
                standard = Words(Build(joined)); // "easier than I thought"
            }
        }
        switch (clause.degree) {
        case TDegree::Plain:
            Append(text, clause.adjectivePredicate);
            break;
        case TDegree::More:
            Append(text, clause.adjectivePredicate + (standard.empty() ? "" : " than " + standard));
            break;
        case TDegree::AsMuch:
            Append(text, "as " + clause.adjectivePredicate + (standard.empty() ? "" : " as " + standard));
            break;
        }
        return text;
    }

    // "that he is right", "where he lives", "whether he is coming": no inversion inside.
    std::string ComplementWords(const TClause& complement)
    {
        TEnglishSentence sentence = Build(complement);
        sentence.mood = TMood::Statement;
        std::string opener = "that";
        if (complement.kind == TClauseKind::WhQuestion) {
            opener.clear(); // the question word opens it
        } else if (complement.kind == TClauseKind::YesNoQuestion) {
            opener = "whether";
        }
        std::string text = opener;
        Append(text, Words(sentence));
        return text;
    }

    std::string InfinitiveWords(const TClause& infinitive)
    {
        TEnglishSentence sentence = Build(infinitive);
        sentence.hasSubject = false;
        sentence.mood = TMood::Statement;
        // "told him not to drink": a denied act is denied before "to"; "so as to": an act's aim, with its
        // connective before
        const bool denied = sentence.negative;
        sentence.negative = false;
        return (infinitive.connective.empty() ? "" : infinitive.connective + " ") + (denied ? "not to " : "to ") + Words(sentence);
    }

    // The relative clause after its noun: the relative word stands where the noun would be in it.
    std::string RelativeWords(const TClause& relative, const TEnglishNoun& noun)
    {
        TEnglishSentence sentence = Build(relative);
        sentence.mood = TMood::Statement;
        switch (relative.gap) {
        case TRelativeGap::Subject:
            sentence.subject = noun; // for the verb's agreement; the relative word is written in its place
            sentence.hasSubject = true;
            sentence.questionWordIsSubject = true;
            sentence.questionWord = relative.connective.empty() ? "that" : relative.connective;
            break;
        case TRelativeGap::Object:
            sentence.questionWord = relative.connective.empty() ? "that" : relative.connective;
            break;
        case TRelativeGap::Place:
            if (!relative.gapPreposition.empty()) {
                // "the people that I work with": the preposition stays at the clause's end.
                sentence.questionWord = "that";
                sentence.complements.push_back(relative.gapPreposition);
            } else {
                sentence.questionWord = "where";
            }
            break;
        }
        return Words(sentence);
    }

    std::string Phrase(const TNounPhrase& phrase, bool objectCase)
    {
        if (phrase.parts.empty()) {
            return WriteNoun(Noun(phrase, false), objectCase);
        }
        std::string text;
        for (std::size_t i = 0; i < phrase.parts.size(); ++i) {
            const bool last = i + 1 == phrase.parts.size();
            Append(text, Phrase(phrase.parts[i], objectCase), i == 0 ? "" : last ? " " + phrase.conjunction + " " : ", ");
        }
        return text;
    }

    // The phrase as the generator's noun; as a subject it must be one noun, for the verb's agreement.
    TEnglishNoun Noun(const TNounPhrase& phrase, bool subject)
    {
        TEnglishNoun noun;
        if (!phrase.parts.empty()) {
            failed_ = failed_ || subject;
            noun.head = Phrase(phrase, false);
            return noun;
        }
        const TPronoun* pronoun = phrase.name || !phrase.determiner.empty() ? nullptr : FindPronounByAnyForm(phrase.head);
        if (pronoun != nullptr) {
            noun.head = pronoun->subject;
            noun.pronoun = true;
        } else {
            Determine(phrase, noun);
        }
        std::string after;
        for (const TMarkedPhrase& marked : phrase.markedPhrases) {
            Append(after, marked.marker + " " + Phrase(marked.object, true));
        }
        for (const TClause& relative : phrase.relatives) {
            Append(after, RelativeWords(relative, noun));
        }
        noun.after = after;
        return noun;
    }

    static void Determine(const TNounPhrase& phrase, TEnglishNoun& noun)
    {
        noun.head = phrase.head;
        noun.plural = phrase.plural;
        noun.number = phrase.number;
        if (phrase.determiner == "a" || phrase.determiner == "an") {
            noun.article = TArticle::Indefinite;
        } else if (phrase.determiner == "the") {
            noun.article = TArticle::Definite;
        } else {
            noun.determiner = phrase.determiner;
        }
        if (!phrase.possessor.empty()) {
            noun.determiner = phrase.possessor + "'s";
        }
        for (const std::string& modifier : phrase.modifiers) {
            const std::string_view graded = std::string_view(modifier).substr(
                modifier.starts_with(MostMark) ? MostMark.size() : 0);
            // "most tallest" is the analyser's mark on a superlative as written; "most beautiful" stays.
            noun.adjectives.emplace_back(graded.ends_with("est") ? std::string(graded) : modifier);
        }
    }

    bool failed_ = false;
};

} // namespace

std::optional<std::string> WriteEnglishTree(const TClause& clause)
{
    return TTreeWriter().Sentence(clause);
}
