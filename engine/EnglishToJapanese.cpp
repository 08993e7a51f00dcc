#include "engine/EnglishToJapanese.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"
#include "engine/Numbers.h"
#include "engine/dictionary/PrepositionTransfer.h"
#include "engine/dictionary/UserDictionary.h"
#include "engine/english/EnglishMorphology.h"
#include "engine/english/EnglishPronouns.h"
#include "engine/japanese/JapaneseConjugation.h"

#include <algorithm>
#include <array>
#include <future>

struct TEnglishToJapanese::TTables {
    struct TCounter {
        std::string counter;
        bool alive = false;
        bool unit = false; // the noun is a measure itself: 十時, 三年
        std::vector<std::string> nouns;
    };
    struct TPair {
        std::string english;
        std::string japanese;
        std::string particle; // of a time word: に, or empty
    };
    struct TConnective {
        std::string english;
        std::string japanese;
        std::string tense;    // "tense": the clause's own; "nonpast"; "past"
        std::string copula;   // what stands for だ before the connective
    };
    std::vector<TCounter> counters;
    std::vector<TPair> timeWords;
    std::vector<TConnective> connectives;
};

namespace {

using TTables = TEnglishToJapanese::TTables;

constexpr std::string_view CountersFileName = "counters.tsv";
constexpr std::string_view TimeWordsFileName = "time-words.tsv";
constexpr std::string_view ConnectivesFileName = "connectives.tsv";
constexpr std::string_view PlainCopula = "だ";
constexpr std::string_view ClauseComma = "、";
constexpr std::string_view AliveMark = "alive";
constexpr std::string_view UnitMark = "unit";
// How many of the parser's best readings of a sentence are tried.
constexpr std::size_t LinkagesTried = 4;

constexpr std::string_view TopicParticle = "は";
constexpr std::string_view SubjectParticle = "が";
constexpr std::string_view AlsoParticle = "も";
constexpr std::string_view ObjectParticle = "を";
constexpr std::string_view IndirectParticle = "に";
constexpr std::string_view PluralPeople = "たち";
constexpr std::string_view QuestionEnding = "か";
// Counted things that have no counter of their own: つ up to ten, 個 beyond.
constexpr std::string_view SmallThingCounter = "つ";
constexpr std::string_view ThingCounter = "個";
constexpr int SmallThingLimit = 10;
constexpr std::string_view HourCounter = "時";
constexpr std::string_view PeopleCounter = "人";

struct TEndMark {
    std::string_view english;
    std::string_view japanese;
};
// A question already ends in か: written Japanese closes it with 。 as any other sentence.
constexpr std::array EndMarks{TEndMark{".", "。"}, TEndMark{"?", "。"}, TEndMark{"!", "！"}};

// Existence: ある for things, いる for the living.
constexpr std::string_view ThingExists = "ある";
constexpr std::string_view ThingExistsClass = "v5r-i";
constexpr std::string_view LivingExists = "いる";
constexpr std::string_view LivingExistsClass = "v1";

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

class TGenerator {
public:
    // A clause joined to another is written in the plain style, ended by its connective.
    TGenerator(const TWordChooser& chooser, const TTables& tables, const TNameWriter& names, const TEnglishClause& clause,
               const TTables::TConnective* connective = nullptr)
        : chooser_(chooser)
        , names_(names)
        , tables_(tables)
        , clause_(clause)
        , connective_(connective)
    {
    }

    std::optional<std::string> Run(std::string_view endMark);

private:
    // A noun phrase in Japanese, and the count that follows its particle ("三冊").
    struct TNounText {
        std::string text;
        std::string count;
        bool alive = false;
        bool measure = false; // "一分待ってください": a length, with no particle
    };

    const TTables::TCounter* CounterOf(std::string_view noun) const;
    const TTables::TPair* TimeEntry(const TEnglishNounPhrase& phrase) const;
    std::optional<std::string> TimeWord(const TEnglishNounPhrase& phrase) const
    {
        const TTables::TPair* entry = TimeEntry(phrase);
        return entry == nullptr ? std::nullopt : std::optional<std::string>(entry->japanese);
    }
    TNounText Noun(const TEnglishNounPhrase& phrase, bool predicate = false) const;
    std::string Modifier(std::string_view word) const;
    // A word no word list gives: a capitalised one as a name in Japanese writing, else as it stands.
    std::string NameText(const std::string& word) const
    {
        const bool capitalised = !word.empty() && word.front() >= 'A' && word.front() <= 'Z';
        return capitalised && names_ ? names_(word).value_or(word) : word;
    }
    void Normalise();
    std::string AdverbText(std::string_view adverb) const;
    TPrepositionUse UseOf(const TEnglishPrepositional& prepositional) const;

    const TWordChooser& chooser_;
    const TNameWriter& names_;
    const TTables& tables_;
    std::optional<std::string> Predicate(std::string_view word, std::string_view conjugationClass, TPredicateForm form) const;
    std::optional<std::string> JoinedClauses() const;
    std::string Finish(std::string body, std::string_view endMark, bool question) const;

    TEnglishClause clause_; // a copy: Normalise rewrites it
    const TTables::TConnective* connective_;
    std::optional<TJapaneseWord> verb_;
};

std::optional<std::string> TGenerator::Predicate(std::string_view word, std::string_view conjugationClass, TPredicateForm form) const
{
    if (connective_ == nullptr) {
        return PolitePredicate(word, conjugationClass, form);
    }
    if (connective_->tense != "tense") {
        form.past = connective_->tense == "past";
    }
    std::optional<std::string> plain = PlainPredicate(word, conjugationClass, form);
    if (plain && plain->ends_with(PlainCopula) && !form.past && !form.negative) {
        plain->resize(plain->size() - PlainCopula.size());
        *plain += connective_->copula; // 子供のとき, 学生なので
    }
    return plain;
}

// The clauses joined to this one, each with its connective and a comma: "家に帰ったとき、".
std::optional<std::string> TGenerator::JoinedClauses() const
{
    std::string text;
    for (TEnglishClause joined : clause_.adverbialClauses) {
        const auto connective = std::find_if(tables_.connectives.begin(), tables_.connectives.end(),
                                             [&](const auto& row) { return row.english == joined.connective; });
        if (connective == tables_.connectives.end()) {
            return std::nullopt;
        }
        if (joined.subject && clause_.subject && !joined.subject->name && Lower(joined.subject->head) == Lower(clause_.subject->head) &&
            chooser_.Core(Lower(joined.subject->head), TWordSlot::Pronoun)) {
            joined.subject.reset(); // the same person is said once
        }
        const std::optional<std::string> written = TGenerator(chooser_, tables_, names_, joined, &*connective).Run("");
        if (!written) {
            return std::nullopt;
        }
        text += *written + std::string(ClauseComma);
    }
    return text;
}

std::string TGenerator::Finish(std::string body, std::string_view endMark, bool question) const
{
    if (connective_ != nullptr) {
        return body + connective_->japanese;
    }
    if (question) {
        body += QuestionEnding;
    }
    for (const TEndMark& mark : EndMarks) {
        if (mark.english == endMark) {
            body += mark.japanese;
        }
    }
    return body;
}

const TTables::TCounter* TGenerator::CounterOf(std::string_view noun) const
{
    for (const TTables::TCounter& counter : tables_.counters) {
        if (std::find(counter.nouns.begin(), counter.nouns.end(), noun) != counter.nouns.end()) {
            return &counter;
        }
    }
    return nullptr;
}

const TTables::TPair* TGenerator::TimeEntry(const TEnglishNounPhrase& phrase) const
{
    std::string head = Lower(phrase.head);
    if (phrase.name && head.ends_with("s")) {
        head.pop_back(); // "on Sundays"
    }
    const std::string withDeterminer = phrase.determiner.empty() ? head : phrase.determiner + " " + head;
    for (const TTables::TPair& pair : tables_.timeWords) {
        if (pair.english == withDeterminer) {
            return &pair;
        }
    }
    if (!phrase.determiner.empty() && phrase.determiner != "the") {
        return nullptr;
    }
    for (const TTables::TPair& pair : tables_.timeWords) {
        if (pair.english == head) {
            return &pair;
        }
    }
    return nullptr;
}

std::string TGenerator::Modifier(std::string_view word) const
{
    if (const auto adjective = chooser_.Choose(word, TWordSlot::Adjective)) {
        return Attributive(adjective->text, adjective->conjugationClass);
    }
    if (const auto noun = chooser_.Choose(word, TWordSlot::Noun)) {
        return noun->text + "の";
    }
    // A plural before the head ("the Settings menu") is the noun in the singular.
    for (const std::string& base : BaseFormCandidates(Lower(word))) {
        if (const auto noun = chooser_.Choose(base, TWordSlot::Noun)) {
            return noun->text + "の";
        }
    }
    return std::string(word) + " ";
}

TGenerator::TNounText TGenerator::Noun(const TEnglishNounPhrase& phrase, bool predicate) const
{
    TNounText result;
    if (!phrase.parts.empty()) {
        // "apples and oranges": りんごとオレンジ; "tea or coffee": お茶かコーヒー.
        for (const TEnglishNounPhrase& part : phrase.parts) {
            const TNounText text = Noun(part, predicate);
            result.text += (result.text.empty() ? "" : phrase.conjunction == "or" ? "か" : "と") + text.text + text.count;
            result.alive = result.alive || text.alive;
        }
        return result;
    }
    const std::string lower = Lower(phrase.head);
    // "one brother": a number the parser took for a determiner; "a minute": one of a measure.
    std::string number = phrase.number;
    if (number.empty() && EnglishNumberValue(phrase.determiner)) {
        number = phrase.determiner;
    }
    const TTables::TCounter* counter = CounterOf(lower);
    if (number.empty() && counter != nullptr && counter->unit && (phrase.determiner == "a" || phrase.determiner == "an")) {
        number = "1";
    }
    if (counter != nullptr) {
        result.alive = counter->alive;
        if (counter->unit && !number.empty() && EnglishNumberValue(number)) {
            result.text = KanjiNumber(*EnglishNumberValue(number)) + counter->counter; // "ten o'clock": 十時
            result.measure = true;
            return result;
        }
    }
    // "two cups of coffee": the coffee, counted in cups (コーヒーを二杯).
    if (!number.empty() && counter != nullptr && !counter->alive && phrase.prepositionals.size() == 1 &&
        phrase.prepositionals.front().preposition == "of" && EnglishNumberValue(number)) {
        TNounText contents = Noun(phrase.prepositionals.front().object, predicate);
        contents.count = KanjiNumber(*EnglishNumberValue(number)) + counter->counter;
        return contents;
    }
    if (!phrase.name) {
        if (const auto pronoun = chooser_.Core(lower, TWordSlot::Pronoun)) {
            result.text = pronoun->text;
            return result;
        }
        if (phrase.number.empty()) {
            if (const auto time = TimeWord(phrase)) {
                result.text = *time;
                return result;
            }
        }
    }
    std::string text;
    if (!phrase.possessor.empty()) {
        TEnglishNounPhrase owner;
        owner.head = phrase.possessor;
        owner.name = phrase.possessor.front() >= 'A' && phrase.possessor.front() <= 'Z';
        text += Noun(owner).text + "の";
    }
    if (!phrase.determiner.empty() && phrase.determiner != number) {
        if (const auto determiner = chooser_.Core(phrase.determiner, TWordSlot::Determiner)) {
            text += determiner->text;
        } else {
            text += Modifier(phrase.determiner);
        }
    }
    for (const TEnglishPrepositional& prepositional : phrase.prepositionals) {
        text += Noun(prepositional.object).text +
                Postposition(prepositional.preposition, TPrepositionUse::Modifier).value_or("の");
    }
    const auto ownCompound = UserCompound(phrase.modifiers, lower); // "edge case": one word of the user's
    for (std::size_t i = 0; i < phrase.modifiers.size() - (ownCompound ? ownCompound->modifiers : 0); ++i) {
        text += Modifier(phrase.modifiers[i]);
    }
    // A plural of its own (姉妹) needs no mark; other people in the plural take たち unless counted.
    const auto pluralWord = phrase.plural ? chooser_.Core(lower, TWordSlot::PluralNoun) : std::nullopt;
    const auto head = ownCompound ? std::optional(ownCompound->word)
                      : pluralWord ? pluralWord
                                   : chooser_.Choose(lower, phrase.name ? TWordSlot::Name : TWordSlot::Noun);
    text += head ? head->text : NameText(phrase.head);
    const bool counted = !number.empty();
    const bool article = phrase.determiner.empty() || phrase.determiner == "the" || phrase.determiner == "a" ||
                         phrase.determiner == "an";
    if (phrase.plural && !counted && !pluralWord && counter != nullptr && counter->counter == PeopleCounter && article &&
        !predicate) {
        text += PluralPeople;
    }
    if (counted) {
        const std::optional<int> value = EnglishNumberValue(number);
        if (value) {
            std::string_view counterText = counter != nullptr ? std::string_view(counter->counter)
                                           : *value <= SmallThingLimit ? SmallThingCounter
                                                                       : ThingCounter;
            result.count = KanjiNumber(*value) + std::string(counterText);
        } else {
            result.count = number;
        }
    }
    result.text = text;
    return result;
}

TPrepositionUse TGenerator::UseOf(const TEnglishPrepositional& prepositional) const
{
    if (prepositional.preposition == "to" && verb_ && HasFlag(*verb_, "to-with")) {
        return TPrepositionUse::Company;
    }
    if (prepositional.preposition == "with") {
        const std::string head = Lower(prepositional.object.head);
        const TTables::TCounter* counter = CounterOf(head);
        return (counter != nullptr && counter->alive) || prepositional.object.name ? TPrepositionUse::Company
                                                                                    : TPrepositionUse::Action;
    }
    if (verb_ && HasFlag(*verb_, "motion")) {
        return TPrepositionUse::Motion;
    }
    if (!verb_ || HasFlag(*verb_, "place")) {
        return TPrepositionUse::Place;
    }
    return TPrepositionUse::Action;
}

// Possessives that only repeat the subject ("I lost my key") are left out, as Japanese does for people;
// "its" stays.
void DropOwnPossessive(std::string_view subject, TEnglishNounPhrase& phrase)
{
    const TPronoun* pronoun = FindPronoun(subject == "i" ? "I" : subject);
    if (pronoun != nullptr && pronoun->subject != "it" && phrase.determiner == pronoun->possessive) {
        phrase.determiner.clear();
    }
}

void TGenerator::Normalise()
{
    TEnglishClause& c = clause_;
    if (c.verb == "be") {
        // "The baby is crying", "Is it raining?": the parser's adjective or noun is a verb in -ing.
        const bool aliveSubject = c.subject && CounterOf(Lower(c.subject->head)) != nullptr &&
                                  CounterOf(Lower(c.subject->head))->alive;
        std::string ing;
        if (!c.adjectivePredicate.empty() && c.adjectivePredicate.ends_with("ing") &&
            !chooser_.Choose(c.adjectivePredicate, TWordSlot::Adjective)) {
            ing = c.adjectivePredicate;
        } else if (c.nounPredicate && c.nounPredicate->head.ends_with("ing") && c.nounPredicate->determiner.empty() &&
                   c.nounPredicate->modifiers.empty() && aliveSubject) {
            ing = c.nounPredicate->head;
        }
        if (!ing.empty()) {
            for (const std::string& base : BaseFormCandidates(ing)) {
                if (PresentParticiple(base) == ing && chooser_.Choose(base, TWordSlot::Verb)) {
                    c.verb = base;
                    c.progressive = true;
                    c.adjectivePredicate.clear();
                    c.nounPredicate.reset();
                    break;
                }
            }
        }
        // "It isn't cold": an adjective the parser took for a noun.
        if (c.nounPredicate && c.nounPredicate->determiner.empty() && c.nounPredicate->modifiers.empty() &&
            c.nounPredicate->number.empty() && !c.nounPredicate->plural && chooser_.Core(c.nounPredicate->head, TWordSlot::Adjective)) {
            c.adjectivePredicate = c.nounPredicate->head;
            c.nounPredicate.reset();
        }
    }
    if (c.subject || c.kind == TClauseKind::Command) {
        const std::string subject = c.subject ? Lower(c.subject->head) : "you"; // "Wash your hands": 手を洗って
        for (std::optional<TEnglishNounPhrase>* phrase : {&c.object, &c.indirectObject}) {
            if (*phrase) {
                DropOwnPossessive(subject, **phrase);
            }
        }
        for (TEnglishPrepositional& prepositional : c.prepositionals) {
            DropOwnPossessive(subject, prepositional.object);
        }
    }
    // Adverbs said twice in Japanese ("very much": とても) are said once.
    c.adverbs.erase(std::unique(c.adverbs.begin(), c.adverbs.end(),
                                [&](const std::string& a, const std::string& b) { return AdverbText(a) == AdverbText(b); }),
                    c.adverbs.end());
}

std::string TGenerator::AdverbText(std::string_view adverb) const
{
    if (const auto word = chooser_.Core(adverb, TWordSlot::Adverb)) {
        return word->text;
    }
    // An adjective used as an adverb: "came home late" 遅く.
    if (const auto adjective = chooser_.Core(adverb, TWordSlot::Adjective)) {
        if (auto adverbial = Adverbial(adjective->text, adjective->conjugationClass)) {
            return *adverbial;
        }
    }
    const auto word = chooser_.Choose(adverb, TWordSlot::Adverb);
    return word ? word->text : std::string(adverb);
}

std::optional<std::string> TGenerator::Run(std::string_view endMark)
{
    Normalise();
    const TEnglishClause& c = clause_;
    if (connective_ != nullptr && c.kind != TClauseKind::Statement) {
        return std::nullopt;
    }
    const std::optional<std::string> joined = JoinedClauses();
    if (!joined) {
        return std::nullopt;
    }
    const bool copula = c.verb == "be";
    const bool question = c.kind == TClauseKind::YesNoQuestion || c.kind == TClauseKind::WhQuestion;
    bool command = c.kind == TClauseKind::Command;

    // Objects that English gives as a prepositional phrase ("listen to music", "wait for the bus").
    std::optional<TEnglishNounPhrase> object = c.object;
    std::vector<TEnglishPrepositional> prepositionals;
    std::vector<std::string> adverbList = c.adverbs;
    if (!copula) {
        verb_ = chooser_.Choose(c.verb, object ? TWordSlot::VerbWithObject : TWordSlot::Verb);
        // "come home": a verb of two words, its adverb included.
        for (auto adverb = adverbList.begin(); adverb != adverbList.end(); ++adverb) {
            if (auto compound = chooser_.Core(c.verb + " " + *adverb, TWordSlot::Verb)) {
                verb_ = std::move(compound);
                adverbList.erase(adverb);
                break;
            }
        }
        if (!verb_) {
            return std::nullopt;
        }
    } else {
        verb_ = chooser_.Core("be", TWordSlot::Verb);
    }
    for (const TEnglishPrepositional& prepositional : c.prepositionals) {
        if (!object && verb_ && HasFlag(*verb_, prepositional.preposition + "-object")) {
            object = prepositional.object;
        } else if (auto phrasal = !object && !copula ? chooser_.Core(c.verb + " " + prepositional.preposition, TWordSlot::VerbWithObject)
                                                     : std::nullopt) {
            verb_ = std::move(phrasal); // "turn off the light": the particle read as a preposition
            object = prepositional.object;
        } else {
            prepositionals.push_back(prepositional);
        }
    }

    std::vector<std::string> front; // time words: they follow the topic, or open the sentence
    for (const TEnglishNounPhrase& time : c.times) {
        front.push_back(TimeWord(time).value_or(Noun(time).text));
    }
    std::string places;
    std::string timePredicate; // "My birthday is in May": 五月です
    std::string origin;        // "I'm from Canada": カナダ出身です
    std::vector<std::string> adverbs;
    bool also = false;
    bool forDuration = false;
    for (const std::string& adverb : adverbList) {
        if (adverb == "also" || adverb == "too") {
            also = true;
            continue;
        }
        TEnglishNounPhrase asNoun;
        asNoun.head = adverb;
        if (const auto time = TimeWord(asNoun)) {
            front.push_back(*time); // "now": 今
            continue;
        }
        if (adverb == "here" || adverb == "there" || adverb == "home") {
            // Places without a preposition: ここで for an action, ここに for where one is or goes.
            const TPrepositionUse use = UseOf({"at", {}});
            places += AdverbText(adverb) +
                      Postposition("at", use == TPrepositionUse::Motion ? TPrepositionUse::Place : use).value_or("");
            continue;
        }
        if (const auto word = chooser_.Core(adverb, TWordSlot::Adverb); word && HasFlag(*word, "time")) {
            front.push_back(word->text); // "usually", "always": with the times
            continue;
        }
        if (adverb == "from" && copula) {
            continue; // "Where are you from?"
        }
        const std::string text = AdverbText(adverb);
        if (text == adverb) {
            return std::nullopt; // an English word in the middle of the Japanese would be no translation
        }
        adverbs.push_back(text);
    }
    for (const TEnglishPrepositional& prepositional : prepositionals) {
        const TEnglishNounPhrase& phrase = prepositional.object;
        const std::optional<int> number = EnglishNumberValue(Lower(phrase.head));
        if (number && phrase.determiner.empty() && (prepositional.preposition == "at" || prepositional.preposition == "until")) {
            // "at seven": a clock time.
            front.push_back(KanjiNumber(*number) + std::string(HourCounter) +
                            Postposition(prepositional.preposition, TPrepositionUse::Time).value_or(""));
            continue;
        }
        if (const TTables::TPair* time = TimeEntry(phrase); time != nullptr && phrase.number.empty()) {
            // "on Sunday": 日曜日に; "in the morning": 朝.
            timePredicate = time->japanese;
            front.push_back(time->japanese +
                            (time->particle.empty() ? "" : Postposition(prepositional.preposition, TPrepositionUse::Time).value_or("")));
            continue;
        }
        const TNounText noun = Noun(phrase);
        if (copula && prepositional.preposition == "from" && prepositionals.size() == 1) {
            origin = noun.text;
            continue;
        }
        if (prepositional.preposition == "for" && !phrase.number.empty()) {
            // "for three years": a length of time, 三年間.
            forDuration = true;
            const auto unit = chooser_.Choose(Lower(phrase.head), TWordSlot::Noun);
            places += KanjiNumber(EnglishNumberValue(phrase.number).value_or(0)) + (unit ? unit->text : phrase.head) +
                      Postposition("for", TPrepositionUse::Time).value_or("");
            continue;
        }
        const auto postposition = Postposition(prepositional.preposition, UseOf(prepositional));
        if (!postposition) {
            return std::nullopt;
        }
        places += noun.text + *postposition + noun.count;
    }

    // The subject and its particle.
    std::string subject;
    std::string subjectParticle(also ? AlsoParticle : connective_ != nullptr ? SubjectParticle : TopicParticle);
    bool aliveSubject = false;
    std::optional<TEnglishNounPhrase> subjectPhrase = c.subject;
    if (subjectPhrase && (c.modalities.Has(TModality::PoliteRequest) || c.modalities.Has(TModality::May)) &&
        IsOneOf(Lower(subjectPhrase->head), {"i", "you"})) {
        subjectPhrase.reset(); // "Could you ...", "May I ...": the person goes without saying
    }
    std::optional<TEnglishNounPhrase> nounPredicate = c.nounPredicate;
    std::string questionWord;
    bool timeQuestion = false;
    if (!c.questionWord.empty()) {
        const auto word = chooser_.Core(c.questionWord, TWordSlot::QuestionWord);
        if (!word) {
            return std::nullopt; // "what colour", "which way": not written by these rules
        }
        questionWord = word->text;
        timeQuestion = HasFlag(*word, "time");
    }
    bool questionIsPredicate = c.questionRole == TQuestionRole::Predicate;
    if (c.questionRole == TQuestionRole::Subject && copula && nounPredicate) {
        // "What is this?": the question word is the predicate.
        subjectPhrase = nounPredicate;
        nounPredicate.reset();
        questionIsPredicate = true;
    }
    const bool dummySubject = subjectPhrase && !subjectPhrase->name && Lower(subjectPhrase->head) == "it" &&
                              (!c.adjectivePredicate.empty() || c.verb == "rain" || c.verb == "snow" ||
                               (questionIsPredicate && c.questionWord.find(' ') != std::string::npos) ||
                               (nounPredicate && !nounPredicate->number.empty()));
    bool sceneTime = false;
    std::string sceneSubject;
    if (c.questionRole == TQuestionRole::Subject && !questionIsPredicate) {
        subject = questionWord + std::string(SubjectParticle);
    } else if (dummySubject && (c.verb == "rain" || c.verb == "snow")) {
        const auto weather = chooser_.Choose(c.verb, TWordSlot::Noun);
        subject = (weather ? weather->text : c.verb) + std::string(SubjectParticle);
        sceneTime = true; // "It rained yesterday": 昨日は雨が降りました
        sceneSubject = subject;
    } else if (subjectPhrase && !dummySubject) {
        const TNounText noun = Noun(*subjectPhrase);
        aliveSubject = noun.alive;
        // Someone or something named for the first time doing something ("The baby is crying") takes が;
        // pronouns, names, owned or pointed-at things and general statements take は.
        const bool article = subjectPhrase->determiner == "the" || subjectPhrase->determiner == "a" ||
                             subjectPhrase->determiner == "an";
        const bool event = !copula && c.kind == TClauseKind::Statement && (c.progressive || c.past) && !c.negative;
        if (c.existential || !noun.count.empty() || (article && event && !also)) {
            subjectParticle = SubjectParticle;
        }
        subject = noun.text + subjectParticle + noun.count;
        // A thing described at a time is told of under that time: the time is the topic.
        sceneTime = copula && !noun.alive && subjectPhrase->determiner != "this" && subjectPhrase->determiner != "that" &&
                    (!c.adjectivePredicate.empty() || nounPredicate) && c.kind == TClauseKind::Statement && !also &&
                    chooser_.Core(Lower(subjectPhrase->head), TWordSlot::Pronoun) == std::nullopt;
        sceneSubject = noun.text + std::string(SubjectParticle) + noun.count;
    }
    if (subject.empty() && !front.empty() && !command && connective_ == nullptr) {
        front.back() += TopicParticle; // "今日は寒いです"
    }

    // The predicate's form.
    TPredicateForm form;
    form.negative = c.negative;
    form.past = c.past;
    form.modalities = c.modalities;
    form.progressive = c.progressive;
    if (c.perfect) {
        // "have lived here for three years" goes on still, and so does "has not arrived" (着いていません);
        // other perfects are done.
        const bool stillSo = forDuration || c.negative;
        form.past = !stillSo;
        form.progressive = form.progressive || stillSo;
    }
    if (command && verb_ && HasFlag(*verb_, "said")) {
        command = false; // "Thank you": 感謝します
        subject.clear();
    }
    if (command) {
        form.suggestion = c.suggestion;
        form.request = !c.suggestion;
    }

    std::string objectText;
    std::string predicate;
    bool skipIndirect = false;
    const bool whereFrom = c.questionWord == "where" && std::find(c.adverbs.begin(), c.adverbs.end(), "from") != c.adverbs.end();
    if (copula) {
        if (whereFrom) {
            predicate = "どこの出身" + *Predicate("", "n", form); // "Where are you from?"
        } else if (!origin.empty()) {
            predicate = *Predicate(origin + "出身", "n", form);
        } else if (questionIsPredicate) {
            predicate = *Predicate(questionWord, "n", form);
        } else if (c.adjectivePredicate == "old" && c.measure && !c.measure->number.empty()) {
            // "twenty years old": 二十歳です.
            predicate = *Predicate(KanjiNumber(EnglishNumberValue(c.measure->number).value_or(0)) + "歳", "n", form);
        } else if (!c.adjectivePredicate.empty()) {
            const auto adjective = chooser_.Choose(c.adjectivePredicate, TWordSlot::Adjective);
            if (!adjective) {
                return std::nullopt;
            }
            TPredicateForm adjectiveForm = form;
            if (IsVerbClass(adjective->conjugationClass)) {
                adjectiveForm.progressive = true; // "tired": 疲れています
            }
            const auto written = Predicate(adjective->text, adjective->conjugationClass, adjectiveForm);
            if (!written) {
                return std::nullopt;
            }
            predicate = *written;
        } else if (nounPredicate && c.modalities.Has(TModality::Want)) {
            // "wants to be a doctor": 医者になりたいです.
            predicate = Noun(*nounPredicate).text + "に" + *Predicate("なる", "v5r", form);
        } else if (nounPredicate) {
            const auto asAdjective = nounPredicate->determiner.empty() && nounPredicate->modifiers.empty()
                                         ? chooser_.Core(nounPredicate->head, TWordSlot::Adjective)
                                         : std::nullopt;
            if (asAdjective && IsKnownClass(asAdjective->conjugationClass) && !IsVerbClass(asAdjective->conjugationClass)) {
                predicate = *Predicate(asAdjective->text, asAdjective->conjugationClass, form);
            } else {
                predicate = *Predicate(Noun(*nounPredicate, true).text, "n", form);
            }
        } else if (places.empty() && !c.existential && !timePredicate.empty()) {
            predicate = *Predicate(timePredicate, "n", form);
            front.pop_back();
        } else if (!places.empty() || c.existential) {
            // Where something is: ある, or いる for the living.
            const bool alive = c.existential ? (c.subject && Noun(*c.subject).alive) : aliveSubject;
            const auto written = Predicate(alive ? LivingExists : ThingExists,
                                                 alive ? LivingExistsClass : ThingExistsClass, form);
            predicate = *written;
        } else {
            return std::nullopt;
        }
    } else {
        TJapaneseWord verb = *verb_;
        std::string particle = verb.objectParticle.empty() ? std::string(ObjectParticle) : verb.objectParticle;
        const bool toSpeaker = c.indirectObject && (Lower(c.indirectObject->head) == "me" || Lower(c.indirectObject->head) == "us");
        if (c.verb == "give" && toSpeaker) {
            verb = {"くれる", "v1-s", "", ""}; // giving to the speaker's side
        }
        if (object) {
            const TNounText noun = Noun(*object);
            const TTables::TCounter* counter = CounterOf(Lower(object->head));
            if (c.verb == "have" && noun.alive && counter != nullptr && counter->counter == PeopleCounter) {
                // People one has are there: 姉妹が二人います.
                verb = {std::string(LivingExists), std::string(LivingExistsClass), "", ""};
                particle = SubjectParticle;
            } else if (c.verb == "have" && noun.alive) {
                // Animals one has are kept: 猫を飼っています.
                verb = chooser_.Core("keep", TWordSlot::Verb).value_or(verb);
            }
            objectText = noun.text + (noun.measure ? "" : particle) + noun.count;
        }
        if (c.questionRole == TQuestionRole::Object && !timeQuestion) {
            objectText = questionWord + particle;
        }
        // A state ("know", "live") is written as going on, also under a guess (知っているかもしれません).
        TModalities otherModalities = form.modalities;
        otherModalities.Remove(TModality::Might);
        otherModalities.Remove(TModality::MustBe);
        const bool changedVerb = !otherModalities.Empty();
        if (form.progressive && HasFlag(verb, "motion") && !c.past) {
            form.progressive = false; // "I am going to the store": 行きます, not 行っています
        }
        if (!form.progressive && !changedVerb && (HasFlag(verb, "state") || (HasFlag(verb, "state-yes") && !form.negative)) &&
            !command) {
            form.progressive = true;
        }
        if (form.modalities.Has(TModality::Want) && !verb.objectParticle.empty()) {
            return std::nullopt; // "want to understand": the wish of a verb without を is beyond these rules
        }
        std::optional<std::string> written;
        if (c.verb == "give" && toSpeaker && command && !form.negative) {
            written = "ください"; // "Please give me some water": 水をください
            skipIndirect = true;
        } else if (!c.liking.empty()) {
            // "I like to read books": 本を読むのが好きです.
            const auto liked = chooser_.Core(c.liking, TWordSlot::Verb);
            const auto likedForm = liked ? Predicate(liked->text, liked->conjugationClass, form) : std::nullopt;
            if (!likedForm || !IsVerbClass(verb.conjugationClass)) {
                return std::nullopt;
            }
            written = verb.text + "の" + (liked->objectParticle.empty() ? std::string(ObjectParticle) : liked->objectParticle) +
                      *likedForm;
        } else {
            written = Predicate(verb.text, verb.conjugationClass, form);
        }
        if (!written) {
            return std::nullopt;
        }
        predicate = *written;
    }
    std::string questionAdverb; // right after the subject: "あなたはなぜそこに行きましたか"
    if (whereFrom) {
        questionAdverb.clear();
    } else if (timeQuestion && !questionIsPredicate) {
        questionAdverb = questionWord + "に"; // "What time do you get up?": 何時に
    } else if (c.kind == TClauseKind::WhQuestion && c.questionRole == TQuestionRole::Adverb) {
        questionAdverb = questionWord;
        if (c.questionWord == "where") {
            const TPrepositionUse use = UseOf({"at", {}});
            questionAdverb += Postposition("at", use == TPrepositionUse::Motion ? TPrepositionUse::Place : use).value_or("");
        } else if (c.questionWord == "how" && !copula) {
            questionAdverb = "どうやって";
        }
    }

    // The topic first, then the times: "私は昨日学校に行きました"; where something is, before it.
    std::string sentence = *joined;
    std::string times;
    for (const std::string& time : front) {
        times += time;
    }
    if (c.existential) {
        sentence += times + places; // "テーブルの上に猫が二匹います"
        places.clear();
        times.clear();
    }
    if (sceneTime && !times.empty() && connective_ == nullptr) {
        // "The weather was bad yesterday": 昨日は天気が悪かったです.
        sentence += times + std::string(TopicParticle) + sceneSubject;
    } else if (subjectParticle == TopicParticle || subjectParticle == AlsoParticle) {
        sentence += subject + times;
    } else {
        sentence += times + subject;
    }
    sentence += questionAdverb;
    if (c.indirectObject && !skipIndirect) {
        const TNounText noun = Noun(*c.indirectObject);
        sentence += noun.text + std::string(IndirectParticle);
    }
    sentence += places;
    sentence += objectText;
    for (const std::string& adverb : adverbs) {
        sentence += adverb;
    }
    sentence += predicate;
    return Finish(std::move(sentence), endMark, question);
}

} // namespace

// The glosses are indexed on a thread of their own while the parser's dictionary loads: the two take
// about as long, and the service should start listening soon. The parser loads on the calling thread,
// since the library keeps a little state per thread that it never frees when a thread ends.
TEnglishToJapanese::TEnglishToJapanese(const TEdict& edict)
{
    auto chooser = std::async(std::launch::async, [&edict] { return std::make_unique<const TWordChooser>(edict); });
    parser_ = std::make_unique<const TEnglishParser>();
    chooser_ = chooser.get();
    ReadTables();
}

TEnglishToJapanese::TEnglishToJapanese(std::shared_ptr<const TGlossIndex> index,
                                       std::unique_ptr<const TEnglishParser> parser, TNameWriter names)
    : parser_(std::move(parser))
    , chooser_(std::make_unique<const TWordChooser>(std::move(index)))
    , names_(std::move(names))
{
    ReadTables();
}

void TEnglishToJapanese::ReadTables()
{
    auto tables = std::make_unique<TTables>();
    for (const auto& row : DataRows(EngineDataFile(CountersFileName))) {
        if (row.size() < 3) {
            continue;
        }
        TTables::TCounter counter{std::string(row[0]), row[1] == AliveMark, row[1] == UnitMark, {}};
        for (std::size_t i = 2; i < row.size(); ++i) {
            counter.nouns.emplace_back(row[i]);
        }
        tables->counters.push_back(std::move(counter));
    }
    for (const auto& row : DataRows(EngineDataFile(TimeWordsFileName))) {
        if (row.size() >= 2) {
            tables->timeWords.push_back({std::string(row[0]), std::string(row[1]), row.size() >= 3 ? std::string(row[2]) : ""});
        }
    }
    for (const auto& row : DataRows(EngineDataFile(ConnectivesFileName))) {
        if (row.size() >= 3) {
            tables->connectives.push_back({std::string(row[0]), std::string(row[1]), std::string(row[2]), row.size() >= 4 ? std::string(row[3]) : ""});
        }
    }
    tables_ = std::move(tables);
}

TEnglishToJapanese::~TEnglishToJapanese() = default;

std::optional<std::string> TEnglishToJapanese::Generate(const TEnglishClause& clause, std::string_view endMark) const
{
    return TGenerator(*chooser_, *tables_, names_, clause).Run(endMark);
}

std::optional<std::string> TEnglishToJapanese::TranslateSentence(std::string_view sentence, bool dropSubject) const
{
    while (!sentence.empty() && (sentence.front() == ' ' || sentence.front() == '\t')) {
        sentence.remove_prefix(1);
    }
    while (!sentence.empty() && (sentence.back() == ' ' || sentence.back() == '\t')) {
        sentence.remove_suffix(1);
    }
    std::string_view endMark;
    if (!sentence.empty() && (sentence.back() == '.' || sentence.back() == '?' || sentence.back() == '!')) {
        endMark = sentence.substr(sentence.size() - 1);
    }
    // The parser's best reading can be an odd one ("do not like fish" with "like" as a preposition); the
    // first of its few best readings that the rules can place is taken.
    const TVerbCheck isVerb = [this](std::string_view base) { return chooser_->Choose(base, TWordSlot::Verb).has_value(); };
    for (const TLinkage& linkage : parser_->ParseAll(sentence, LinkagesTried)) {
        if (std::optional<TEnglishClause> clause = AnalyseLinkage(linkage, isVerb)) {
            if (dropSubject) {
                clause->subject.reset();
            }
            if (std::optional<std::string> japanese = Generate(*clause, endMark)) {
                return japanese;
            }
        }
    }
    return std::nullopt;
}
