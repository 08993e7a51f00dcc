#include "engine/JapaneseToEnglish.h"

#include "engine/Numbers.h"
#include "engine/english/EnglishGeneration.h"
#include "engine/english/EnglishMorphology.h"
#include "engine/japanese/JapaneseConjugation.h"
#include "engine/japanese/JapanesePhrases.h"

#include "engine/dictionary/NameScripts.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view VerbAbilityPrefix = "be able to ";

// What a noun phrase turned out to be, with its English.
struct TNounInfo {
    TEnglishNoun noun;
    bool isTime = false;      // a time expression: written as it is, at the end
    std::string timeText;
    bool isPlace = false;     // ここ, あそこ: written as they are
    std::string placeText;
    std::string questionWord; // "what", "where", "whose"
    std::string preposition;  // "on" of "机の上"
    bool mass = false;
    bool definite = false;    // always "the"
    bool proper = false;
    bool human = false;
    bool clock = false;       // "six o'clock"
    bool quantityOnly = false; // a number and counter with no noun: "五人"
    bool at = false;
    bool by = false;
    bool weather = false;     // rain, snow: "it rains"
    bool play = false;        // a game: "する" reads "play"
    const TCoreEntry* predicateWord = nullptr; // 好き, 上手: a noun that reads as a verb
    bool adjectival = false;  // 静か: a noun that reads as an adjective
    std::string adjective;
};

bool Is(const TMorpheme& word, std::string_view partOfSpeech, std::string_view subclass = {})
{
    return word.partOfSpeech == partOfSpeech && (subclass.empty() || word.subclass == subclass);
}

// The plural of a personal pronoun (私たち, 彼ら).
std::string PluralPronoun(const std::string& pronoun)
{
    if (pronoun == "I") {
        return "we";
    }
    if (pronoun == "he" || pronoun == "she" || pronoun == "it") {
        return "they";
    }
    return pronoun;
}

bool EndsWithMark(std::string_view sentence)
{
    for (const std::string_view blank : {" ", "　"}) {
        while (sentence.ends_with(blank)) {
            sentence.remove_suffix(blank.size());
        }
    }
    for (const std::string_view mark : {"。", "．", ".", "!", "！", "?", "？"}) {
        if (sentence.ends_with(mark)) {
            return true;
        }
    }
    return false;
}

// Whether the sentence's subject came from a topic (は) rather than from が.
void ApplyOwnerArticle(TNounInfo& owner)
{
    if (!owner.noun.pronoun && !owner.proper && owner.noun.determiner.empty() && owner.noun.number.empty()) {
        owner.noun.article = TArticle::Definite;
    }
}

bool TopicOf(const TJapaneseClause& clause)
{
    for (const TJapanesePhrase& phrase : clause.phrases) {
        if (phrase.particle == "が") {
            return false;
        }
        if (phrase.particle == "は") {
            return true;
        }
    }
    return false;
}

bool IsExistence(const TMorpheme& verb) { return verb.baseForm == "ある" || verb.baseForm == "いる"; }

class TTransfer {
public:
    TTransfer(const TJapaneseLexicon& lexicon, const TEnglishNameWriter& names)
        : lexicon_(lexicon)
        , names_(names)
    {
    }

    TNounInfo Noun(const std::vector<TMorpheme>& words) const
    {
        // "A の B の C": C is the head, the others say whose it is or where
        std::vector<std::vector<TMorpheme>> segments(1);
        for (const TMorpheme& word : words) {
            if (Is(word, "助詞", "連体化")) {
                segments.emplace_back();
            } else {
                segments.back().push_back(word);
            }
        }
        TNounInfo info = Segment(segments.back());
        for (std::size_t i = segments.size() - 1; i-- > 0;) {
            TNounInfo owner = Segment(segments[i]);
            if (!info.preposition.empty() && info.noun.head.empty()) {
                owner.preposition = info.preposition; // "机の上": on the desk
                info = std::move(owner);
            } else if (owner.noun.pronoun) {
                info.noun.determiner = OwnerDeterminer(owner.noun);
            } else if (owner.questionWord == "who") {
                info.questionWord = "whose";
            } else if (!owner.noun.head.empty()) {
                ApplyArticle(owner, TArticle::Definite);
                if (owner.human || owner.proper) {
                    info.noun.determiner = OwnerDeterminer(owner.noun);
                } else {
                    info.noun.after = "of " + WriteNoun(owner.noun, true);
                }
            }
        }
        return info;
    }

    // The article a noun takes in a role, unless its own kind decides.
    static void ApplyArticle(TNounInfo& info, TArticle article)
    {
        TEnglishNoun& noun = info.noun;
        if (noun.pronoun || info.proper || !noun.determiner.empty() || !noun.number.empty()) {
            return;
        }
        noun.article = info.definite ? TArticle::Definite : info.mass ? TArticle::None : article;
    }

    std::string English(const TMorpheme& word, TSlot slot) const
    {
        std::string english = lexicon_.English(word.baseForm, word.reading, slot);
        if (english.empty() && word.baseForm != word.surface) {
            english = lexicon_.English(word.surface, {}, slot);
        }
        return english.empty() ? NarrowFullWidth(word.surface) : english;
    }

    const TJapaneseLexicon& Lexicon() const { return lexicon_; }

private:
    TNounInfo Segment(const std::vector<TMorpheme>& words) const
    {
        TNounInfo info;
        std::string numberText;
        const TCoreEntry* counter = nullptr;
        std::vector<const TMorpheme*> nouns;
        bool plural = false;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const TMorpheme& word = words[i];
            if (Is(word, "連体詞")) {
                const TCoreEntry* core = lexicon_.Core(word.baseForm, "det");
                info.noun.determiner = core != nullptr ? std::string(core->english) : English(word, TSlot::Adjective);
            } else if (Is(word, "形容詞")) {
                info.noun.adjectives.push_back(English(word, TSlot::Adjective));
            } else if (Is(word, "名詞", "形容動詞語幹") && i + 1 < words.size() && words[i + 1].surface == "な") {
                info.noun.adjectives.push_back(English(word, TSlot::Adjective));
                ++i;
            } else if (Is(word, "名詞", "数")) {
                numberText += word.surface;
            } else if (Is(word, "名詞", "接尾") &&
                       (word.baseForm == "たち" || word.baseForm == "達" || word.baseForm == "ら" || word.baseForm == "ども")) {
                plural = true;
            } else if (!numberText.empty() && counter == nullptr && lexicon_.Core(word.baseForm, "counter") != nullptr) {
                counter = lexicon_.Core(word.baseForm, "counter");
            } else if (Is(word, "名詞", "接尾") && !nouns.empty() && (word.baseForm == "さん" || word.baseForm == "様" || word.baseForm == "君")) {
            } else if (Is(word, "名詞") || Is(word, "助詞", "並立助詞") ||
                       (Is(word, "接頭詞") && lexicon_.Core(word.baseForm, "time") != nullptr) ||
                       (Is(word, "副詞") && lexicon_.Core(word.baseForm, "qw") != nullptr)) {
                nouns.push_back(&word);
            }
        }
        // "三年前": a counted span before or after now is a time
        if (!numberText.empty() && counter != nullptr && nouns.size() == 1 &&
            (nouns.front()->baseForm == "前" || nouns.front()->baseForm == "後")) {
            // A numeral beyond the reader (一万) is written as -1: a known fault, kept while the output must not change.
            const long value = JapaneseNumberValue(numberText).value_or(-1);
            info.isTime = true;
            info.timeText = EnglishNumberWords(value) + " " + (value == 1 ? std::string(counter->english) : PluralForm(counter->english)) +
                            (nouns.front()->baseForm == "前" ? " ago" : " later");
            return info;
        }
        // "三つ": a number of its own, counting what the phrase before names
        if (numberText.empty() && nouns.size() == 1) {
            if (const TCoreEntry* number = lexicon_.Core(nouns.front()->baseForm, "num")) {
                info.noun.number = number->english;
                info.quantityOnly = true;
                return info;
            }
        }
        if (!nouns.empty()) {
            HeadNoun(nouns, info);
        }
        if (!numberText.empty()) {
            const std::optional<long> value = JapaneseNumberValue(numberText);
            const std::string number = value ? EnglishNumberWords(*value) : NarrowFullWidth(numberText);
            if (counter != nullptr && counter->Has("bare")) {
                info.noun.head = number + " " + std::string(counter->english);
                info.proper = true;
                info.clock = counter->english == "o'clock";
                info.isTime = false;
            } else if (nouns.empty()) {
                info.noun.head = counter != nullptr ? std::string(counter->english) : number;
                info.noun.number = counter != nullptr ? number : std::string();
                info.quantityOnly = counter != nullptr;
                info.proper = counter == nullptr;
            } else {
                info.noun.number = number;
            }
        }
        if (plural) {
            if (info.noun.pronoun) {
                info.noun.head = PluralPronoun(info.noun.head);
            } else {
                info.noun.plural = true;
            }
        }
        return info;
    }

    void HeadNoun(const std::vector<const TMorpheme*>& nouns, TNounInfo& info) const
    {
        // A compound the lexicon knows as one word ("カナダ人") is one word.
        std::string joined;
        for (const TMorpheme* noun : nouns) {
            joined += noun->surface;
        }
        if (nouns.size() > 1 && lexicon_.Core(joined, "n") == nullptr && lexicon_.Entry(joined, {}) == nullptr) {
            std::string compound;
            bool human = false;
            for (const TMorpheme* noun : nouns) {
                TNounInfo part;
                Word(*noun, part);
                human = human || part.human;
                if (!compound.empty()) {
                    compound += " ";
                }
                compound += part.noun.head.empty() ? part.timeText + part.placeText : part.noun.head;
            }
            info.noun.head = compound;
            info.human = human;
            return;
        }
        TMorpheme word = *nouns.back();
        if (nouns.size() > 1) {
            word.surface = joined;
            word.baseForm = joined;
            word.reading.clear();
        }
        Word(word, info);
    }

    void Word(const TMorpheme& word, TNounInfo& info) const
    {
        const std::string& base = word.baseForm;
        if (Is(word, "助詞")) {
            info.noun.head = "and";
            return;
        }
        if (const TCoreEntry* core = lexicon_.Core(base, "pron")) {
            info.noun.head = core->english;
            info.noun.pronoun = true;
            info.human = true;
        } else if (const TCoreEntry* time = lexicon_.Core(base, "time")) {
            info.isTime = true;
            info.timeText = time->english;
            info.definite = time->Has("future"); // read back by the clause
        } else if (const TCoreEntry* place = lexicon_.Core(base, "place")) {
            info.isPlace = true;
            info.placeText = place->english;
        } else if (const TCoreEntry* question = lexicon_.Core(base, "qw")) {
            info.questionWord = question->english;
        } else if (const TCoreEntry* position = lexicon_.Core(base, "pos")) {
            info.preposition = position->english;
        } else if (const TCoreEntry* predicate = lexicon_.Core(base, "v"); predicate != nullptr && predicate->Has("ga-object")) {
            info.predicateWord = predicate;
        } else if (const TCoreEntry* noun = lexicon_.Core(base, "n")) {
            info.noun.head = noun->english;
            info.mass = noun->Has("mass");
            info.definite = noun->Has("the");
            info.proper = noun->Has("proper");
            info.at = noun->Has("at");
            info.by = noun->Has("by");
            info.weather = noun->Has("weather");
            info.play = noun->Has("play");
            info.human = noun->Has("my");
            if (noun->Has("my")) {
                info.noun.determiner = "my";
            }
        } else if (Is(word, "名詞", "形容動詞語幹")) {
            info.adjectival = true;
            info.adjective = English(word, TSlot::Adjective);
            info.noun.head = info.adjective;
        } else {
            info.noun.head = English(word, TSlot::Noun);
            // a word no dictionary knows is most likely a name: it passes through without an article
            info.proper = Is(word, "名詞", "固有名詞") || info.noun.head == NarrowFullWidth(word.surface);
            // A name left in Japanese writing is written in English letters.
            if (info.noun.head == NarrowFullWidth(word.surface) && names_ &&
                (Is(word, "名詞", "固有名詞") || IsKatakana(word.surface))) {
                info.noun.head = names_(word.surface, word.reading.empty() ? word.surfaceReading : word.reading).value_or(info.noun.head);
            }
        }
        if (Is(word, "名詞", "形容動詞語幹") && info.predicateWord == nullptr) {
            info.adjectival = true;
            info.adjective = English(word, TSlot::Adjective);
        }
    }

    const TJapaneseLexicon& lexicon_;
    const TEnglishNameWriter& names_;
};

} // namespace

TJapaneseToEnglish::TJapaneseToEnglish(const TEdict& edict, const std::string& mecabDictionaryDir,
                                       const TEnglishFrequency* frequency, TEnglishNameWriter names)
    : analyser_(mecabDictionaryDir)
    , lexicon_(edict, frequency)
    , names_(std::move(names))
{
}

std::optional<std::string> TJapaneseToEnglish::WordSenses(std::string_view text) const
{
    const std::vector<TMorpheme> words = analyser_.Analyse(text);
    const TMorpheme* only = nullptr;
    for (const TMorpheme& word : words) {
        if (Is(word, "記号")) {
            continue;
        }
        if (only != nullptr || Is(word, "助詞") || Is(word, "助動詞")) {
            return std::nullopt;
        }
        only = &word;
    }
    if (only == nullptr) {
        return std::nullopt;
    }
    const TEdictEntry* entry = lexicon_.Entry(only->baseForm, only->reading);
    if (entry == nullptr) {
        return std::nullopt;
    }
    std::string senses;
    for (const std::string& sense : EntrySenses(*entry, 3)) {
        senses += (senses.empty() ? "" : "; ") + sense;
    }
    return senses.empty() ? std::nullopt : std::optional<std::string>(senses);
}

std::optional<std::string> TJapaneseToEnglish::TranslateSentence(std::string_view sentence) const
{
    const std::optional<TJapaneseClause> chunked = ChunkClause(analyser_.Analyse(sentence));
    if (!chunked) {
        return std::nullopt;
    }
    const TJapaneseClause& source = *chunked;
    const TJapanesePredicate& predicate = source.predicate;
    const TTransfer transfer(lexicon_, names_);
    TEnglishSentence clause;
    clause.tense = predicate.past ? TTense::Past : TTense::Present;
    clause.negative = predicate.negative;
    clause.progressive = predicate.progressive;
    clause.modality = predicate.want ? TModality::Want : predicate.potential ? TModality::Can : TModality::None;
    clause.mood = predicate.request ? TMood::Request
                  : predicate.question || source.endMark == "?" || predicate.permission ? TMood::Question
                                                                                          : TMood::Statement;
    if (predicate.permission) {
        clause.modality = TModality::May;
    }

    // The predicate's English.
    const TCoreEntry* predicateWord = nullptr;
    std::string complement; // of "be": an adjective or a noun phrase
    bool existence = false;
    bool copula = false;
    bool transitiveVerb = false;
    TNounInfo predicateNoun;
    if (predicate.kind == TPredicateKind::Verb) {
        TMorpheme verb = predicate.words.back();
        if (predicate.words.size() > 1) {
            verb = predicate.words.front(); // the する-noun carries the meaning
        } else if (verb.subclass == "自立" && GodanOfPotential(verb.baseForm).size() > 0) {
            // a potential form that the dictionary does not list under this reading: the godan verb + "can"
            const TEdictEntry* own = lexicon_.Entry(verb.baseForm, verb.reading);
            const bool listed = own != nullptr && (verb.reading.empty() || own->reading == verb.reading ||
                                                   (own->reading.empty() && own->headword == verb.reading));
            const std::string godan = GodanOfPotential(verb.baseForm);
            const std::string godanReading = GodanOfPotential(verb.reading);
            if (!listed && lexicon_.Core(verb.baseForm, "v") == nullptr &&
                (lexicon_.Core(godan, "v") != nullptr || lexicon_.Entry(godan, godanReading) != nullptr)) {
                verb.baseForm = godan;
                verb.reading = godanReading;
                clause.modality = TModality::Can;
            }
        }
        existence = predicate.words.size() == 1 && IsExistence(verb);
        const TEdictEntry* entry = lexicon_.Entry(verb.baseForm, verb.reading);
        transitiveVerb = predicate.words.size() == 1 && entry != nullptr && IsTransitive(*entry);
        predicateWord = lexicon_.Core(verb.baseForm, "v");
        clause.verb = existence ? "be" : transfer.English(verb, TSlot::Verb);
        if (clause.verb.starts_with(VerbAbilityPrefix)) {
            clause.verb.erase(0, VerbAbilityPrefix.size());
            clause.modality = TModality::Can;
        }
    } else if (predicate.kind == TPredicateKind::Adjective) {
        const TMorpheme& adjective = predicate.words.back();
        predicateWord = lexicon_.Core(adjective.baseForm, "v");
        if (predicateWord != nullptr) {
            clause.verb = predicateWord->english;
        } else {
            clause.verb = "be";
            complement = transfer.English(adjective, TSlot::Adjective);
        }
    } else {
        predicateNoun = transfer.Noun(predicate.words);
        if (predicateNoun.predicateWord != nullptr) {
            predicateWord = predicateNoun.predicateWord;
            clause.verb = predicateWord->english;
        } else {
            clause.verb = "be";
            copula = true;
        }
    }
    if (predicateWord != nullptr) {
        if (predicateWord->Has("stative")) {
            clause.progressive = false;
        }
        if (predicateWord->Has("can") && clause.modality == TModality::None) {
            clause.modality = TModality::Can;
        }
    }
    const bool gaObjectFromWord = predicateWord != nullptr && predicateWord->Has("ga-object");
    // が marks the object of a wish or an ability as well ("水が飲みたい", "英語が話せる").
    const bool gaObject = (predicateWord != nullptr && predicateWord->Has("ga-object")) ||
                          (predicate.kind == TPredicateKind::Verb && !existence &&
                           (clause.modality == TModality::Want || clause.modality == TModality::Can));
    const bool niObject = predicateWord != nullptr && predicateWord->Has("ni-object");
    const bool motion = predicateWord != nullptr && predicateWord->Has("motion");

    // The phrases' roles.
    std::optional<TNounInfo> subject;
    std::optional<TNounInfo> object;
    std::optional<TNounInfo> existing;
    std::vector<std::string> others; // to, with, from phrases
    std::vector<std::string> places;
    std::vector<std::string> manner;
    std::vector<std::string> times;
    std::string degree;
    bool also = false;
    bool future = false;
    TNounInfo* lastNoun = nullptr;
    const auto placePhrase = [&](TNounInfo& info, std::string_view preposition) -> std::string {
        if (preposition == "by" && info.noun.determiner.empty()) {
            return "by " + info.noun.head; // a means: "by bus"
        }
        if (info.isPlace) {
            // "here" stands alone where it is the place itself, and takes "from"/"to" otherwise
            return preposition == "in" || preposition == "at" || preposition.empty()
                       ? info.placeText
                       : std::string(preposition) + " " + info.placeText;
        }
        TArticle article = TArticle::Definite;
        transfer.ApplyArticle(info, article);
        return (info.preposition.empty() ? std::string(preposition) : info.preposition) + " " + WriteNoun(info.noun, true);
    };
    for (const TJapanesePhrase& phrase : source.phrases) {
        TNounInfo info = transfer.Noun(phrase.words);
        // お/ご before a noun is respect for the listener's own: in a question or a request, "your"
        if ((clause.mood == TMood::Question || clause.mood == TMood::Request) && !phrase.words.empty() &&
            Is(phrase.words.front(), "接頭詞") && (phrase.words.front().surface == "お" || phrase.words.front().surface == "ご") &&
            info.noun.determiner.empty() && !info.noun.pronoun) {
            info.noun.determiner = "your";
        }
        const std::string& particle = phrase.particle;
        if (info.isTime) {
            times.push_back(info.timeText);
            future = future || info.definite;
            continue;
        }
        if (particle.empty()) {
            if (phrase.words.size() == 1 && !info.questionWord.empty()) {
                clause.questionWord = info.questionWord; // なぜ, どう
            } else if (phrase.words.size() == 1 && (Is(phrase.words[0], "副詞") || Is(phrase.words[0], "形容詞"))) {
                const TMorpheme& word = phrase.words[0];
                const TCoreEntry* core = lexicon_.Core(word.baseForm, "adv");
                if (core == nullptr && Is(word, "形容詞")) {
                    core = lexicon_.Core(word.surface, "adv");
                }
                const std::string english = core != nullptr ? std::string(core->english) : transfer.English(word, TSlot::Adverb);
                if (core != nullptr && core->Has("freq")) {
                    clause.frequency = english;
                } else if (core != nullptr && core->Has("degree")) {
                    degree = english;
                } else {
                    manner.push_back(english);
                }
            } else if (info.quantityOnly && lastNoun != nullptr && lastNoun->noun.number.empty()) {
                lastNoun->noun.number = info.noun.number; // "猫が二匹": two cats
            } else if (info.isPlace) {
                places.push_back(info.placeText);
            } else if (!info.questionWord.empty()) {
                clause.questionWord = info.questionWord;
            } else if (!info.noun.head.empty()) {
                manner.push_back(WriteNoun(info.noun, true));
            }
            continue;
        }
        if (!info.questionWord.empty() && info.noun.head.empty()) {
            clause.questionWord = info.questionWord;
            clause.questionWordIsSubject = particle == "が" || (particle == "は" && !copula);
            continue;
        }
        if (particle == "が" || particle == "は" || particle == "も") {
            const bool topic = particle != "が";
            also = also || particle == "も";
            if (particle == "が" && gaObject) {
                object = info;
                lastNoun = &*object;
            } else if (particle == "が" && existence) {
                existing = info;
                lastNoun = &*existing;
            } else if (!subject || (!topic && gaObject)) {
                subject = info;
                lastNoun = &*subject;
            } else {
                object = info;
                lastNoun = &*object;
            }
        } else if (particle == "を") {
            object = info;
            lastNoun = &*object;
        } else if (particle == "に") {
            if (phrase.topic && info.human && existence) {
                subject = info; // "私には姉妹がいます": I have sisters
            } else if (info.clock) {
                times.insert(times.begin(), "at " + info.noun.head); // "at six in the morning"
            } else if (niObject) {
                object = info;
                lastNoun = &*object;
            } else if (!info.preposition.empty()) {
                places.push_back(placePhrase(info, ""));
            } else if (motion || info.human) {
                others.push_back(placePhrase(info, "to"));
            } else {
                places.push_back(placePhrase(info, info.at ? "at" : "in"));
            }
        } else if (particle == "で") {
            places.push_back(placePhrase(info, info.by ? "by" : info.at ? "at" : "in"));
        } else if (particle == "へ" || particle == "まで") {
            others.push_back(placePhrase(info, "to"));
        } else if (particle == "から") {
            others.push_back(placePhrase(info, "from"));
        } else if (particle == "と") {
            others.push_back("with " + WriteNoun(info.noun, true));
        } else {
            others.push_back(WriteNoun(info.noun, true));
        }
    }

    // "私は背が高い": the adjective describes the が noun, which belongs to the topic ("my back is high").
    if (subject && object && !gaObjectFromWord && predicate.kind == TPredicateKind::Adjective && predicateWord == nullptr &&
        TopicOf(source)) {
        TNounInfo owner = *subject;
        subject = object;
        object.reset();
        if (!owner.noun.pronoun) {
            ApplyOwnerArticle(owner);
        }
        subject->noun.determiner = OwnerDeterminer(owner.noun);
    }

    // A thing as the topic of a transitive verb with no object is what the verb acts on ("その本はどこで
    // 買いましたか": where did you buy the book); the doer is left out, as Japanese does.
    if (subject && !object && !subject->human && !subject->noun.pronoun && predicate.kind == TPredicateKind::Verb &&
        !existence && TopicOf(source) && transitiveVerb) {
        object = subject;
        object->definite = true;
        subject.reset();
    }

    // Existence: "there is" for a thing somewhere, "have" for what someone has.
    if (existence && existing) {
        if (subject && subject->human) {
            clause.verb = "have";
            object = existing;
        } else {
            if (subject) {
                places.push_back(WriteNoun(subject->noun, true));
            }
            subject = existing;
            transfer.ApplyArticle(*subject, TArticle::Indefinite);
            clause.existential = true;
        }
    } else if (existence && subject && !object) {
        if (places.empty() && manner.empty()) {
            clause.verb = "exist";
        }
    }

    // The subject Japanese leaves out: "you" in a question, "it" for weather and such, else "I".
    if (!subject) {
        TNounInfo pronoun;
        pronoun.noun.pronoun = true;
        pronoun.noun.head = clause.mood == TMood::Question && clause.modality != TModality::May ? "you"
                            : (clause.verb == "be" && !clause.existential) ? "it"
                                                                            : "I";
        subject = pronoun;
    }
    if (clause.mood == TMood::Request) {
        clause.hasSubject = false;
    }
    if (!clause.existential) {
        if (subject->mass && !subject->definite && subject->noun.determiner.empty()) {
            subject->noun.article = TArticle::Definite; // "The school is far", "The water is hot"
        } else {
            transfer.ApplyArticle(*subject, TArticle::Definite);
        }
    }
    // Weather falls: "雪が降る" is "it snows".
    if (predicateWord != nullptr && predicateWord->Has("weather") && subject->weather) {
        clause.verb = subject->noun.head;
        subject = TNounInfo{};
        subject->noun.pronoun = true;
        subject->noun.head = "it";
    }
    clause.subject = subject->noun;

    if (copula) {
        if (!predicateNoun.questionWord.empty()) {
            clause.questionWord = predicateNoun.questionWord == "whose" ? "whose " + WriteNoun(predicateNoun.noun, true)
                                                                          : predicateNoun.questionWord;
        } else if (predicateNoun.isPlace) {
            complement = predicateNoun.placeText;
        } else if (predicateNoun.adjectival) {
            complement = predicateNoun.adjective;
        } else if (predicateNoun.isTime) {
            complement = predicateNoun.timeText;
        } else {
            transfer.ApplyArticle(predicateNoun, subject->noun.plural ? TArticle::None : TArticle::Indefinite);
            predicateNoun.noun.plural = predicateNoun.noun.plural || subject->noun.plural;
            complement = WriteNoun(predicateNoun.noun, true);
        }
    }
    if (object && object->play && predicate.kind == TPredicateKind::Verb && predicate.words.back().baseForm == "する" &&
        predicate.words.size() == 1) {
        clause.verb = "play"; // "サッカーをする"
    }
    if (object) {
        const bool generic = predicateWord != nullptr && predicateWord->Has("generic");
        if (generic && !object->mass && !object->definite && !object->proper && object->noun.determiner.empty()) {
            object->noun.plural = true;
        }
        // what a request or a permission names is a particular thing in front of both speakers
        const bool particular = clause.mood == TMood::Request || clause.modality == TModality::May;
        transfer.ApplyArticle(*object, generic ? TArticle::None : particular ? TArticle::Definite : TArticle::Indefinite);
        clause.complements.push_back(WriteNoun(object->noun, true));
    }
    if (!complement.empty()) {
        clause.complements.push_back(degree.empty() ? complement : degree + " " + complement);
    }
    for (auto* group : {&others, &places, &manner}) {
        clause.complements.insert(clause.complements.end(), group->begin(), group->end());
    }
    if (also) {
        clause.complements.push_back("too");
    }
    clause.complements.insert(clause.complements.end(), times.begin(), times.end());
    if (future && clause.tense == TTense::Present && !clause.progressive && clause.modality == TModality::None &&
        clause.mood == TMood::Statement) {
        clause.tense = TTense::Future;
    }
    std::string english = WriteClause(clause, source.endMark == "!");
    // A sentence written without an end mark gets none (a question keeps its "?", which stands for か).
    if (english.ends_with(".") && !EndsWithMark(sentence)) {
        english.pop_back();
    }
    return english;
}
