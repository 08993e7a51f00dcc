#include "engine/japanese/JapaneseTree.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"
#include "engine/japanese/JapaneseClauses.h"
#include "engine/japanese/JapanesePhrases.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace {

constexpr std::string_view CauseeParticle = "に";

// Clauses inside clauses deeper than this are left to the caller's fallback.
constexpr std::size_t MaxDepth = 4;

// MeCab's (ipadic) conjugation types and the EDICT classes the conjugation table knows them by.
constexpr std::pair<std::string_view, std::string_view> ConjugationClasses[] = {
    {"五段・カ行イ音便", "v5k"}, {"五段・カ行促音便", "v5k-s"}, {"五段・ガ行", "v5g"},     {"五段・サ行", "v5s"},
    {"五段・タ行", "v5t"},       {"五段・ナ行", "v5n"},         {"五段・バ行", "v5b"},     {"五段・マ行", "v5m"},
    {"五段・ラ行", "v5r"},       {"五段・ラ行特殊", "v5aru"},   {"五段・ワ行促音便", "v5u"}, {"五段・ワ行ウ音便", "v5u-s"},
    {"一段", "v1"},              {"一段・クレル", "v1"},        {"カ変・来ル", "vk"},      {"カ変・クル", "vk"},
    {"サ変・スル", "vs-i"},      {"サ変・－スル", "vs-s"},      {"形容詞・アウオ段", "adj-i"}, {"形容詞・イ段", "adj-i"},
    {"形容詞・イイ", "adj-ix"},
};

// Verbs whose class differs from the rest of their MeCab type: ある has no negative stem of its own.
constexpr std::pair<std::string_view, std::string_view> ClassExceptions[] = {{"ある", "v5r-i"}};

// Verbs that say a thing or a person is there: their subject is what exists.
constexpr std::string_view ExistenceVerbs[] = {"ある", "いる"};

// Particles that mark the subject; the one said is kept, since は, が and も differ in sense.
constexpr std::string_view SubjectParticles[] = {"は", "が", "も"};

constexpr std::string_view ObjectParticle = "を";
constexpr std::string_view TopicParticle = "は";
constexpr std::string_view Copula = "だ";
constexpr std::string_view NegativeCopulaVerb = "ある";
constexpr std::string_view NegativeCopulaMarker = "では";
constexpr std::string_view ComparisonMarker = "より";
constexpr std::string_view NounClass = "n";
constexpr std::string_view NaAdjectiveClass = "adj-na";
// The noun a nominalised clause stands as in a phrase (泳ぐのが好き): ChunkClause keeps the clause, not
// the word.
constexpr std::string_view Nominaliser = "の";

// Question words, by which a question is one that asks for a word rather than yes or no.
constexpr std::string_view QuestionWords[] = {"何", "なに", "なん", "誰", "だれ", "どこ", "いつ", "どれ", "どちら",
                                              "どう", "どんな", "いくら", "なぜ", "どうして", "どの", "いくつ"};

// Connectives as SplitAtConnective finds them, in the one spelling the tree keeps.
constexpr std::pair<std::string_view, std::string_view> ConnectiveSpellings[] = {{"だら", "たら"}, {"で", "て"}};
constexpr std::string_view SequenceConnective = "て";
// The purpose of a verb of going (買いに行く), as against ために after a dictionary form.
constexpr std::string_view PurposeOfGoing = "に";
constexpr std::string_view PurposeOfAct = "ために";

// A connective that is part of a predicate's ending, not a join: ば of なければなりません, where the verb
// after it says "must"; なければ alone is "if not".
constexpr std::pair<std::string_view, std::string_view> EndingsBeforeConnective[] = {{"なけれ", "ば"}};
constexpr std::string_view VerbsOfObligation[] = {"なる", "いける", "だめ", "駄目"};

// Counters of things and beings, which float after their noun's particle (学生が三人, 本を三冊); a unit of
// time or measure (三時間, 三年) makes a time of its own. Those the counter table does not list count things.
constexpr std::string_view CounterFile = "counters.tsv";
constexpr std::string_view UnitKind = "unit";
constexpr std::string_view GeneralCounters[] = {"つ", "個"};
// The core lexicon's time words: a noun with no particle is a time only when it is one of them (一番 and
// ほう are not).
constexpr std::string_view CoreLexiconFile = "core-ja-en.tsv";
constexpr std::string_view BenefactiveFile = "japanese-benefactives.tsv";
constexpr std::string_view PhaseFile = "japanese-tree-phases.tsv";
constexpr std::string_view TellingVerbFile = "japanese-telling-verbs.tsv";
// The connective of what one is told or asked to do (飲まないように言う), and the particle of the one told.
constexpr std::string_view ToldToDo = "ように";
constexpr std::string_view ToldParticle = "に";
constexpr std::string_view TimeClass = "time";
constexpr std::string_view IndefiniteEnding = "か";
constexpr std::string_view DegreeSuffix = "さ";

// A final particle that changes the sense of a plain verb: 走るな is "don't run".
constexpr std::string_view ProhibitiveParticle = "な";
constexpr std::string_view AlsoParticle = "も";
constexpr std::string_view AdverbialParticle = "に";

template <typename TTable>
std::string_view Lookup(const TTable& table, std::string_view key)
{
    const auto* found = std::find_if(std::begin(table), std::end(table), [&](const auto& row) { return row.first == key; });
    return found == std::end(table) ? std::string_view() : found->second;
}

template <typename TList>
bool Contains(const TList& list, std::string_view word)
{
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

bool Is(const TMorpheme& word, std::string_view partOfSpeech, std::string_view subclass = {})
{
    return word.partOfSpeech == partOfSpeech && (subclass.empty() || word.subclass == subclass);
}

std::optional<TClause> Analyse(const std::vector<TMorpheme>& words, std::size_t depth);

const std::unordered_set<std::string>& TimeWords()
{
    static const std::unordered_set<std::string> words = [] {
        std::unordered_set<std::string> found;
        for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile(CoreLexiconFile))) {
            if (fields.size() >= 2 && fields[1] == TimeClass) {
                found.emplace(fields[0]);
            }
        }
        return found;
    }();
    return words;
}

const std::unordered_set<std::string>& CountingCounters()
{
    static const std::unordered_set<std::string> counters = [] {
        std::unordered_set<std::string> found;
        for (const std::string_view counter : GeneralCounters) {
            found.emplace(counter);
        }
        for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile(CounterFile))) {
            if (fields.size() >= 2 && fields[1] != UnitKind) {
                found.emplace(fields[0]);
            }
        }
        return found;
    }();
    return counters;
}

std::string Surfaces(const std::vector<TMorpheme>& words, std::size_t from, std::size_t to)
{
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        text += words[i].surface;
    }
    return text;
}

// The words of a noun phrase cut into units: a prefix joins the noun after it (お茶), a suffix or counter
// the word before it (田中さん, 三冊), an adjectival noun its な (静かな).
std::optional<std::vector<std::string>> NounUnits(const std::vector<TMorpheme>& words, std::size_t from, std::size_t to,
                                                  bool& name)
{
    std::vector<std::string> units;
    bool joinNext = false;
    for (std::size_t i = from; i < to; ++i) {
        const TMorpheme& word = words[i];
        const bool joinsBefore = !units.empty() && (Is(word, "名詞", "接尾") || (Is(word, "助動詞") && word.surface == "な"));
        const bool noun = Is(word, "名詞") || Is(word, "接頭詞") || Is(word, "助動詞") ||
                          (Is(word, "形容詞", "自立") && word.conjugationForm == "基本形");
        if (!noun) {
            return std::nullopt;
        }
        if (joinsBefore || joinNext) {
            units.back() += word.surface;
        } else {
            units.push_back(Is(word, "形容詞") ? word.baseForm : word.surface);
        }
        joinNext = Is(word, "接頭詞");
        name = Is(word, "名詞", "固有名詞") || (name && Is(word, "名詞", "接尾"));
    }
    if (units.empty() || joinNext) {
        return std::nullopt;
    }
    return units;
}

// A noun phrase of the words: what stands before the last の is its possessor, a demonstrative before
// the rest its determiner, the last unit its head and the units before that its modifiers.
std::optional<TNounPhrase> SimpleNounPhrase(const std::vector<TMorpheme>& words)
{
    TNounPhrase phrase;
    std::size_t start = 0;
    for (std::size_t i = words.size(); i-- > 0;) {
        if (Is(words[i], "助詞", "連体化")) {
            phrase.possessor = Surfaces(words, 0, i);
            start = i + 1;
            break;
        }
    }
    if (start < words.size() && Is(words[start], "連体詞")) {
        phrase.determiner = words[start].surface;
        ++start;
    }
    std::optional<std::vector<std::string>> units = NounUnits(words, start, words.size(), phrase.name);
    if (!units || (start > 0 && phrase.possessor.empty() && phrase.determiner.empty())) {
        return std::nullopt;
    }
    phrase.head = units->back();
    if (start + units->size() == words.size() && Is(words.back(), "名詞")) {
        phrase.reading = words.back().reading; // the head is one word, not a word with its prefix or suffix
    }
    units->pop_back();
    phrase.modifiers = std::move(*units);
    return phrase;
}

// Nouns joined by と or や (パンと牛乳) are the phrase's parts. A の after the first part may qualify the
// whole (日本と中国の関係), a scope the tree cannot hold, so that is refused.
std::optional<TNounPhrase> NounPhraseOf(const std::vector<TMorpheme>& words)
{
    TNounPhrase joined;
    std::vector<TMorpheme> part;
    for (std::size_t i = 0; i <= words.size(); ++i) {
        const bool joint = i < words.size() && Is(words[i], "助詞", "並立助詞");
        if (i < words.size() && !joint) {
            part.push_back(words[i]);
            continue;
        }
        if (i == words.size() && joined.parts.empty()) {
            return SimpleNounPhrase(part);
        }
        std::optional<TNounPhrase> noun = SimpleNounPhrase(part);
        if (!noun || (!joined.parts.empty() && !noun->possessor.empty()) ||
            (joint && !joined.conjunction.empty() && joined.conjunction != words[i].surface)) {
            return std::nullopt;
        }
        joined.parts.push_back(std::move(*noun));
        if (joint) {
            joined.conjunction = words[i].surface;
        }
        part.clear();
    }
    return joined;
}

bool IsQuestionWord(const TNounPhrase& phrase)
{
    return Contains(QuestionWords, phrase.head) || Contains(QuestionWords, phrase.determiner);
}

// The part of the noun that a relative clause leaves out: the place where the clause names both its
// doer and its object, the object where it names its doer, the subject where it names its object or
// says that something is there. A clause that names neither (昨日買った本) is taken as the object gap,
// which a dictionary of transitive verbs would tell better.
TRelativeGap GapOf(const TClause& relative)
{
    if (relative.existential && !relative.subject) {
        return TRelativeGap::Subject; // あそこにいる人: the one who is there
    }
    if (relative.subject && relative.object) {
        return TRelativeGap::Place;
    }
    if (!relative.subject && relative.object) {
        return TRelativeGap::Subject;
    }
    return TRelativeGap::Object;
}

// A clause inside another, analysed on its own; one that asks, requests or proposes is not a clause
// that can stand inside a noun phrase.
std::optional<TClause> EmbeddedClause(const std::vector<TMorpheme>& words, TEmbedding embedding, std::size_t depth)
{
    std::optional<TClause> clause = Analyse(words, depth + 1);
    if (!clause || clause->kind != TClauseKind::Statement || clause->suggestion || clause->modalities.Has(TModality::PoliteRequest)) {
        return std::nullopt;
    }
    clause->embedding = embedding;
    return clause;
}

// The noun phrase of a phrase, with the clause of its own the phrase holds: a relative clause on its
// noun, or a clause that is the noun (泳ぐの).
std::optional<TNounPhrase> PhraseNoun(const TJapanesePhrase& phrase, std::size_t depth)
{
    if (phrase.embedded.empty()) {
        return NounPhraseOf(phrase.words);
    }
    const bool nominal = phrase.embeddedKind == TEmbeddedKind::Nominal;
    std::optional<TClause> inner = EmbeddedClause(phrase.embedded, nominal ? TEmbedding::Complement : TEmbedding::Relative, depth);
    if (!inner || nominal != phrase.words.empty()) {
        return std::nullopt;
    }
    std::optional<TNounPhrase> noun = nominal ? std::optional<TNounPhrase>(TNounPhrase()) : NounPhraseOf(phrase.words);
    if (noun && nominal) {
        noun->head = Nominaliser;
    }
    if (noun) {
        if (!nominal) {
            inner->gap = GapOf(*inner);
        }
        noun->relatives.push_back(std::move(*inner));
    }
    return noun;
}

// A phrase with no particle: adverbs, a quantity that floats after its noun's particle (本を三冊), or a
// time (昨日, 毎日).
bool PlaceBarePhrase(TClause& clause, const TJapanesePhrase& phrase, std::optional<TNounPhrase>* lastArgument)
{
    const bool adverbs = std::all_of(phrase.words.begin(), phrase.words.end(), [](const TMorpheme& word) {
        return Is(word, "副詞") || (Is(word, "形容詞") && word.conjugationForm == "連用テ接続");
    });
    if (adverbs) {
        for (const TMorpheme& word : phrase.words) {
            clause.adverbs.push_back(word.surface);
        }
        return true;
    }
    const bool quantity = phrase.words.size() >= 2 && Is(phrase.words.front(), "名詞", "数") &&
                          Is(phrase.words.back(), "名詞", "接尾") && CountingCounters().contains(phrase.words.back().surface);
    if (quantity) {
        if (lastArgument == nullptr || !*lastArgument || !(*lastArgument)->number.empty()) {
            return false;
        }
        (*lastArgument)->number = Surfaces(phrase.words, 0, phrase.words.size());
        return true;
    }
    const bool span = phrase.words.size() >= 2 && Is(phrase.words.front(), "名詞", "数") && Is(phrase.words.back(), "名詞", "接尾");
    const bool timeWord = std::any_of(phrase.words.begin(), phrase.words.end(),
                                      [](const TMorpheme& word) { return TimeWords().contains(word.baseForm); });
    std::optional<TNounPhrase> time = span || timeWord ? NounPhraseOf(phrase.words) : std::nullopt;
    if (time) {
        clause.times.push_back(std::move(*time));
    }
    return time.has_value();
}

// A phrase with its particle in its role; false when the phrase makes no noun phrase or fills a role
// twice. `lastArgument` is the subject or object just placed, for a quantity after it.
bool PlacePhrase(TClause& clause, const TJapanesePhrase& phrase, std::size_t depth, std::optional<TNounPhrase>*& lastArgument)
{
    if (phrase.particle.empty() && phrase.embedded.empty()) {
        if (phrase.topic) {
            return false; // 少しは: は or も after an adverb, which the chunker does not tell apart
        }
        const bool placed = PlaceBarePhrase(clause, phrase, lastArgument);
        lastArgument = nullptr;
        return placed;
    }
    if (phrase.embeddedKind == TEmbeddedKind::Purpose && !phrase.embedded.empty()) {
        std::optional<TClause> purpose = EmbeddedClause(phrase.embedded, TEmbedding::Purpose, depth);
        if (!purpose || !phrase.words.empty()) {
            return false;
        }
        purpose->connective = phrase.embedded.back().conjugationForm == "連用形" ? PurposeOfGoing : PurposeOfAct;
        clause.infinitives.push_back(std::move(*purpose));
        lastArgument = nullptr;
        return true;
    }
    std::optional<TNounPhrase> noun = PhraseNoun(phrase, depth);
    if (!noun) {
        return false;
    }
    lastArgument = nullptr;
    if (Contains(SubjectParticles, phrase.particle) && !phrase.topic && !clause.subject) {
        clause.subject = std::move(noun);
        clause.subjectParticle = phrase.particle;
        lastArgument = &clause.subject;
    } else if (phrase.particle == ObjectParticle && !phrase.topic) {
        if (clause.object) {
            return false;
        }
        clause.object = std::move(noun);
        lastArgument = &clause.object;
    } else {
        clause.markedPhrases.push_back({phrase.particle + (phrase.topic ? std::string(TopicParticle) : std::string()), std::move(*noun)});
    }
    return true;
}

// The predicate's word, its class and its noun or adjective.
bool SetPredicate(TClause& clause, const TJapanesePredicate& predicate, std::size_t depth)
{
    const std::vector<TMorpheme>& words = predicate.words;
    if (words.empty()) {
        return false;
    }
    const TMorpheme& last = words.back();
    if (predicate.kind == TPredicateKind::Verb) {
        // a する-noun with its verb (勉強する, 勉強できる)
        clause.verb = (words.size() > 1 ? words.front().surface : std::string()) + last.baseForm;
        clause.predicateReading = words.front().reading;
        clause.predicateClass = WordClassOf(last);
        clause.existential = words.size() == 1 && Contains(ExistenceVerbs, last.baseForm);
    } else if (predicate.kind == TPredicateKind::Adjective) {
        clause.adjectivePredicate = last.baseForm;
        clause.predicateReading = last.reading;
        clause.predicateClass = WordClassOf(last);
    } else if (words.size() == 1 && Is(last, "名詞", "形容動詞語幹") && predicate.embedded.empty()) {
        clause.verb = Copula;
        clause.adjectivePredicate = last.surface;
        clause.predicateReading = last.reading;
        clause.predicateClass = NaAdjectiveClass;
    } else {
        clause.verb = Copula;
        clause.predicateClass = NounClass;
        TJapanesePhrase phrase;
        phrase.words = words;
        phrase.embedded = predicate.embedded;
        phrase.embeddedKind = predicate.embeddedKind;
        if (predicate.embeddedKind == TEmbeddedKind::Nominal) {
            phrase.embeddedKind = TEmbeddedKind::Relative; // the noun is written: こと of 医者になることです
        }
        clause.nounPredicate = PhraseNoun(phrase, depth);
        if (clause.nounPredicate && predicate.embeddedKind == TEmbeddedKind::Nominal) {
            clause.nounPredicate->relatives.back().embedding = TEmbedding::Complement;
        }
        return clause.nounPredicate.has_value();
    }
    return !clause.predicateClass.empty();
}

// The features the predicate's ending gives; false for an ending whose sense the tree cannot hold.
bool SetFeatures(TClause& clause, const TJapanesePredicate& predicate, std::string_view endMark)
{
    // nor an act tried (てみる), what the speaker expects or guesses (はず, でしょう), an offer (てあげましょうか), a need (必要),
    // "shall I", or a noun asked for (ご注意ください), which the tree would say as something else
    // an act done for someone is the tree's only with a giving verb the table knows, in the active voice
    const bool benefactiveOpen = predicate.benefactive && (FindBenefactive(predicate.giver) == nullptr || predicate.rareru ||
                                                           predicate.causative);
    if (predicate.unsure || predicate.trying || benefactiveOpen || (predicate.rareru && predicate.causative) || predicate.expectation ||
        predicate.conjecture || predicate.forListener || predicate.modalities.Has(TModality::Need) ||
        predicate.modalities.Has(TModality::Shall) || (predicate.request && predicate.kind == TPredicateKind::Noun)) {
        return false;
    }
    clause.past = predicate.past;
    clause.negative = predicate.negative;
    clause.progressive = predicate.progressive;
    clause.modalities = predicate.modalities;
    clause.suggestion = predicate.volitional;
    clause.direction = predicate.direction;
    clause.benefactive = predicate.benefactive ? predicate.giver : std::string();
    if (predicate.request) {
        clause.kind = TClauseKind::Command;
        clause.please = true;
    } else if (predicate.question || endMark == "?") {
        clause.kind = TClauseKind::YesNoQuestion;
    }
    clause.voice = predicate.causative ? TVoice::Causative : predicate.rareru ? TVoice::Passive : TVoice::Active;
    return true;
}

// られる is the passive after a godan verb (書かれる); after another verb it is ability as well, and only
// a doer named with に tells the passive for sure.
bool VoiceIsSure(const TClause& clause, const TJapanesePredicate& predicate)
{
    if (!predicate.rareru || predicate.reru) {
        return true;
    }
    return std::any_of(clause.markedPhrases.begin(), clause.markedPhrases.end(),
                       [](const TMarkedPhrase& phrase) { return phrase.marker == "に"; });
}

// A question with a question word among its phrases asks for that word.
void MarkQuestionWord(TClause& clause)
{
    if (clause.kind != TClauseKind::YesNoQuestion) {
        return;
    }
    const auto ask = [&](const std::optional<TNounPhrase>& phrase, TQuestionRole role) {
        if (phrase && clause.questionWord.empty() && IsQuestionWord(*phrase)) {
            clause.questionWord = phrase->determiner.empty() ? phrase->head : phrase->determiner;
            clause.questionRole = role;
        }
    };
    ask(clause.subject, TQuestionRole::Subject);
    ask(clause.object, TQuestionRole::Object);
    ask(clause.nounPredicate, TQuestionRole::Predicate);
    for (const TMarkedPhrase& phrase : clause.markedPhrases) {
        ask(phrase.object, TQuestionRole::Adverb);
    }
    for (const std::string& adverb : clause.adverbs) {
        if (clause.questionWord.empty() && Contains(QuestionWords, adverb)) {
            clause.questionWord = adverb;
            clause.questionRole = TQuestionRole::Adverb;
        }
    }
    if (!clause.questionWord.empty()) {
        clause.kind = TClauseKind::WhQuestion;
    }
}

// "東京は大阪より大きいです": より with an adjective predicate names the standard of a comparison.
void ReadComparison(TClause& clause)
{
    if (clause.adjectivePredicate.empty()) {
        return;
    }
    const auto standard = std::find_if(clause.markedPhrases.begin(), clause.markedPhrases.end(),
                                       [](const TMarkedPhrase& phrase) { return phrase.marker == ComparisonMarker; });
    if (standard != clause.markedPhrases.end()) {
        clause.standard = std::move(standard->object);
        clause.degree = TDegree::More;
        clause.markedPhrases.erase(standard);
    }
}

// "学生ではありません": MeCab may read で as a case particle and ある as the verb of existence, where it is
// the copula's negative; the noun before では is then the predicate.
void ReadNegativeCopula(TClause& clause)
{
    if (clause.verb != NegativeCopulaVerb || !clause.negative || clause.object || clause.markedPhrases.empty() ||
        clause.markedPhrases.back().marker != NegativeCopulaMarker) {
        return;
    }
    clause.nounPredicate = std::move(clause.markedPhrases.back().object);
    clause.markedPhrases.pop_back();
    clause.verb = Copula;
    clause.predicateClass = NounClass;
    clause.existential = false;
}

// The one made to act in a causative is its phrase with に (母は私に野菜を食べさせました).
void TakeCausee(TClause& clause)
{
    if (clause.voice != TVoice::Causative) {
        return;
    }
    const auto made = std::find_if(clause.markedPhrases.begin(), clause.markedPhrases.end(),
                                   [](const TMarkedPhrase& phrase) { return phrase.marker == CauseeParticle; });
    if (made != clause.markedPhrases.end()) {
        clause.causee = made->object;
        clause.markedPhrases.erase(made);
    }
}

// すぐに, 本当に: the chunker closes an adverb as a phrase of its own, and its に as a phrase with no words;
// the adverb with に is an adverb still, kept as said.
bool IsAdverbsNi(const TJapanesePhrase& before, const TJapanesePhrase& phrase)
{
    const bool adverbs = !before.words.empty() && before.particle.empty() && before.embedded.empty() &&
                         std::all_of(before.words.begin(), before.words.end(), [](const TMorpheme& word) { return Is(word, "副詞"); });
    return adverbs && phrase.words.empty() && phrase.embedded.empty() && phrase.particle == AdverbialParticle && !phrase.topic;
}

std::optional<TClause> ClauseOfChunk(const TJapaneseClause& chunk, std::size_t depth)
{
    TClause clause;
    if (!SetPredicate(clause, chunk.predicate, depth) || !SetFeatures(clause, chunk.predicate, chunk.endMark)) {
        return std::nullopt;
    }
    std::optional<TNounPhrase>* lastArgument = nullptr;
    for (std::size_t i = 0; i < chunk.phrases.size(); ++i) {
        const TJapanesePhrase& phrase = chunk.phrases[i];
        if (i > 0 && IsAdverbsNi(chunk.phrases[i - 1], phrase) && !clause.adverbs.empty()) {
            clause.adverbs.back() += phrase.particle;
            continue;
        }
        if (!PlacePhrase(clause, phrase, depth, lastArgument)) {
            return std::nullopt;
        }
    }
    ReadNegativeCopula(clause);
    ReadComparison(clause);
    TakeCausee(clause);
    if (!VoiceIsSure(clause, chunk.predicate)) {
        return std::nullopt;
    }
    MarkQuestionWord(clause);
    return clause;
}

// A sentence cut at a connective: the clause before it, the connective in the tree's spelling, and the
// clause after it.
struct TJoin {
    std::vector<TMorpheme> first;
    std::string connective;
    std::vector<TMorpheme> main;
};

std::string ConnectiveText(const std::vector<TMorpheme>& words, std::size_t from, std::size_t to)
{
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        if (!Is(words[i], "記号")) {
            text += words[i].surface;
        }
    }
    const std::string_view spelling = Lookup(ConnectiveSpellings, text);
    return spelling.empty() ? text : std::string(spelling);
}

bool IsObligationEnding(const std::vector<TMorpheme>& words, std::size_t at)
{
    return Lookup(EndingsBeforeConnective, words[at - 1].surface) == words[at].surface && at + 1 < words.size() &&
           Contains(VerbsOfObligation, words[at + 1].baseForm);
}

// The sentence cut at its first connective after a predicate that is not part of the predicate's own
// ending (ば of なければ), or nothing.
std::optional<TJoin> FindJoin(const std::vector<TMorpheme>& words)
{
    for (std::size_t at = 1; at + 1 < words.size(); ++at) {
        const std::optional<TConnectiveMatch> match = ConnectiveAt(words, at);
        if (!match || IsObligationEnding(words, at)) {
            continue;
        }
        std::size_t mainStart = at + match->length;
        while (mainStart < words.size() && Is(words[mainStart], "記号", "読点")) {
            ++mainStart;
        }
        return TJoin{{words.begin(), words.begin() + static_cast<std::ptrdiff_t>(at)}, ConnectiveText(words, at, mainStart),
                     {words.begin() + static_cast<std::ptrdiff_t>(mainStart), words.end()}};
    }
    return std::nullopt;
}

// "医者は父に飲まないように言った": before a verb of telling, ように joins what one is told to do, and
// the topic and the one told with に, said before it, are the teller's; the act is then the verb's
// complement. False when the main clause has phrases of its own, which leave whose they are open.
bool TakeToldAct(TClause& first, TClause& main)
{
    if (first.connective != ToldToDo || TellingVerbEnglish(main.verb).empty() || main.subject || main.object ||
        !first.adverbialClauses.empty() || !first.sequence.empty() || !first.complements.empty() ||
        !main.markedPhrases.empty() || !main.complements.empty() || !main.adverbialClauses.empty() || !main.sequence.empty()) {
        return false;
    }
    if (first.subject && first.subjectParticle == TopicParticle) {
        main.subject = std::move(first.subject);
        main.subjectParticle = std::string(TopicParticle);
        first.subject.reset();
        first.subjectParticle.clear();
    }
    const auto told = std::find_if(first.markedPhrases.begin(), first.markedPhrases.end(),
                                   [](const TMarkedPhrase& phrase) { return phrase.marker == ToldParticle; });
    if (told != first.markedPhrases.end()) {
        main.markedPhrases.push_back(std::move(*told));
        first.markedPhrases.erase(told);
    }
    first.embedding = TEmbedding::Complement;
    main.complements.push_back(std::move(first));
    return true;
}

// "父に飲まないように言った": a clause in plain form with ように (and a quoting と) before a verb of
// telling is what the teller tells someone to do; nothing when the words are not so, or the verb is
// none of the table's.
std::optional<TClause> ToldClauses(const std::vector<TMorpheme>& words, std::size_t depth)
{
    for (std::size_t at = 1; at + 2 < words.size(); ++at) {
        const TMorpheme& before = words[at - 1];
        const bool plainForm = (Is(before, "動詞") || Is(before, "助動詞")) && before.conjugationForm == "基本形";
        if (!plainForm || !Is(words[at], "名詞", "非自立") || words[at].baseForm != "よう" || words[at + 1].surface != "に") {
            continue;
        }
        const std::size_t mainStart = at + 2 + (words[at + 2].surface == "と" ? 1 : 0);
        std::optional<TClause> first = Analyse({words.begin(), words.begin() + static_cast<std::ptrdiff_t>(at)}, depth + 1);
        std::optional<TClause> main = Analyse({words.begin() + static_cast<std::ptrdiff_t>(mainStart), words.end()}, depth + 1);
        if (!first || !main || first->kind != TClauseKind::Statement || first->suggestion) {
            return std::nullopt;
        }
        first->connective = ToldToDo;
        return TakeToldAct(*first, *main) ? main : std::nullopt;
    }
    return std::nullopt;
}

// Two clauses joined by a connective: the first holds the connective and goes to the main clause as an
// adverbial clause, or, joined by て, as the act done first.
std::optional<TClause> JoinedClauses(const TJoin& join, std::size_t depth)
{
    std::optional<TClause> first = Analyse(join.first, depth + 1);
    std::optional<TClause> main = Analyse(join.main, depth + 1);
    if (!first || !main || first->kind != TClauseKind::Statement || first->suggestion) {
        return std::nullopt;
    }
    first->connective = join.connective;
    if (first->connective == SequenceConnective && !main->adverbialClauses.empty()) {
        // "家に帰って、宿題をしたら、…": an act done first before a clause that is itself joined (a condition,
        // a reason) is done first in that clause, which follows it at once
        first->embedding = TEmbedding::Coordinate;
        TClause& joined = main->adverbialClauses.front();
        joined.sequence.insert(joined.sequence.begin(), std::move(*first));
    } else if (first->connective == SequenceConnective) {
        first->embedding = TEmbedding::Coordinate;
        main->sequence.insert(main->sequence.begin(), std::move(*first));
    } else {
        first->embedding = TEmbedding::Adverbial;
        main->adverbialClauses.insert(main->adverbialClauses.begin(), std::move(*first));
    }
    return main;
}

// A clause reported with と or asked about with か, inside the clause whose verb takes it.
std::optional<TClause> ReportingClause(const TJapaneseComplement& complement, std::size_t depth)
{
    std::optional<TClause> inner = Analyse(complement.inner, depth + 1);
    std::optional<TClause> main = Analyse(complement.main, depth + 1);
    if (!inner || !main || inner->kind == TClauseKind::Command || inner->suggestion) {
        return std::nullopt;
    }
    inner->embedding = TEmbedding::Complement;
    inner->connective = complement.kind == TComplementKind::Quote      ? "と"
                        : complement.kind == TComplementKind::Question ? "か"
                                                                        : "かどうか";
    if (complement.kind != TComplementKind::Quote) {
        inner->kind = TClauseKind::YesNoQuestion;
        MarkQuestionWord(*inner);
    }
    main->complements.push_back(std::move(*inner));
    return main;
}

// "田中さんのです": の after a noun before the copula is "Tanaka's", which the chunker reads as the
// explanatory のです and drops; such a sentence is left to the fallback.
bool HasPossessiveBeforeCopula(const std::vector<TMorpheme>& words)
{
    for (std::size_t i = 1; i + 1 < words.size(); ++i) {
        if (Is(words[i], "名詞", "非自立") && words[i].baseForm == "の" && Is(words[i - 1], "名詞") && Is(words[i + 1], "助動詞")) {
            return true;
        }
    }
    return false;
}

// "にも", "少しも" (not ても of a permission): the chunker marks a phrase with は or も after its particle alike, as a topic; も there
// says "too" or, with a negative, "not at all", which the tree would lose.
bool HasAlsoAfterParticle(const std::vector<TMorpheme>& words)
{
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (Is(words[i], "助詞", "係助詞") && words[i].baseForm == AlsoParticle &&
            (Is(words[i - 1], "助詞", "格助詞") || Is(words[i - 1], "助詞", "副助詞") || Is(words[i - 1], "副詞"))) {
            return true;
        }
    }
    return false;
}

// "走るな": な after a plain verb forbids the act, which the chunker takes for a softening particle; so
// does で after ない ("座らないで": don't sit), which it would read as a plain denial.
bool HasProhibitiveParticle(const std::vector<TMorpheme>& words)
{
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (Is(words[i], "助詞", "終助詞") && words[i].baseForm == ProhibitiveParticle && Is(words[i - 1], "動詞") &&
            words[i - 1].conjugationForm == "基本形") {
            return true;
        }
        if (Is(words[i], "助詞", "終助詞") && words[i].baseForm == "で" && Is(words[i - 1], "助動詞") &&
            words[i - 1].baseForm == "ない") {
            return true;
        }
    }
    return false;
}

// "言わなければよかった", "降ればいい": いい or よい after ば is a wish or a regret, not a condition and
// its outcome.
bool HasWishAfterCondition(const std::vector<TMorpheme>& words)
{
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (Is(words[i], "形容詞") && (words[i].baseForm == "いい" || words[i].baseForm == "よい") &&
            words[i - 1].baseForm == "ば") {
            return true;
        }
    }
    return false;
}

// Whether the words are only what may end a copula's predicate: auxiliaries, final particles and marks.
bool IsCopulaEnding(const std::vector<TMorpheme>& words, std::size_t from)
{
    return std::all_of(words.begin() + static_cast<std::ptrdiff_t>(from), words.end(), [](const TMorpheme& word) {
        return Is(word, "助動詞") || Is(word, "記号") || (Is(word, "助詞") && word.subclass.find("終助詞") != std::string::npos);
    });
}

// "行くつもりです", "着いたところです": a clause in plain form before a word of the phase table is that
// word's own, the noun the copula after it says; the word stands as a noun, whatever MeCab calls it.
std::optional<TClause> PhaseClause(const std::vector<TMorpheme>& words, std::size_t depth)
{
    for (std::size_t at = 1; at < words.size(); ++at) {
        const TMorpheme& before = words[at - 1];
        const bool plainForm = (Is(before, "動詞") || Is(before, "助動詞")) && before.conjugationForm == "基本形";
        const bool past = Is(before, "助動詞") && before.baseForm == "た";
        if (!plainForm || FindPhaseWord(words[at].baseForm, past) == nullptr || !IsCopulaEnding(words, at + 1)) {
            continue;
        }
        std::vector<TMorpheme> predicate(words.begin() + static_cast<std::ptrdiff_t>(at), words.end());
        predicate.front().partOfSpeech = "名詞";
        predicate.front().subclass = "一般";
        const std::optional<TJapaneseClause> chunk = ChunkClause(predicate);
        std::optional<TClause> outer = chunk ? ClauseOfChunk(*chunk, depth) : std::nullopt;
        std::optional<TClause> inner =
            EmbeddedClause({words.begin(), words.begin() + static_cast<std::ptrdiff_t>(at)}, TEmbedding::Complement, depth);
        // a clause joined before the act's own (壊れたので、買うつもり) is the whole sentence's: the join is
        // read first, and the word then stands in its main clause
        if (!outer || !inner || !outer->nounPredicate || outer->subject || !outer->nounPredicate->relatives.empty() ||
            outer->nounPredicate->head != words[at].baseForm || !inner->adverbialClauses.empty() || !inner->sequence.empty() ||
            !inner->complements.empty()) {
            return std::nullopt;
        }
        // the act's subject is the sentence's, where a clause joined to this one looks for it
        outer->subject = std::move(inner->subject);
        outer->subjectParticle = std::exchange(inner->subjectParticle, std::string());
        inner->subject.reset();
        outer->nounPredicate->relatives.push_back(std::move(*inner));
        return outer;
    }
    return std::nullopt;
}

std::optional<TClause> Analyse(const std::vector<TMorpheme>& words, std::size_t depth)
{
    if (depth > MaxDepth || words.empty() || HasPossessiveBeforeCopula(words) || HasProhibitiveParticle(words) ||
        HasAlsoAfterParticle(words) || HasWishAfterCondition(words)) {
        return std::nullopt;
    }
    if (std::optional<TClause> phase = PhaseClause(words, depth)) {
        return phase;
    }
    if (std::optional<TClause> told = ToldClauses(words, depth)) {
        return told;
    }
    // one clause, relatives inside it included, as the chunker reads it; else clauses joined or reported
    if (const std::optional<TJapaneseClause> chunk = ChunkClause(words)) {
        if (std::optional<TClause> clause = ClauseOfChunk(*chunk, depth)) {
            return clause;
        }
    }
    if (const std::optional<TJoin> join = FindJoin(words)) {
        return JoinedClauses(*join, depth);
    }
    if (const std::optional<TJapaneseComplement> complement = SplitAtComplement(words)) {
        return ReportingClause(*complement, depth);
    }
    return std::nullopt;
}

// The core lexicon's words of a question word and か (誰か, 何か, どこか: someone, something, somewhere).
const std::unordered_set<std::string>& IndefiniteWords()
{
    static const std::unordered_set<std::string> words = [] {
        std::unordered_set<std::string> found;
        for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile(CoreLexiconFile))) {
            const std::string_view word = fields.empty() ? std::string_view() : fields[0];
            if (word.size() > IndefiniteEnding.size() && word.ends_with(IndefiniteEnding) &&
                Contains(QuestionWords, word.substr(0, word.size() - IndefiniteEnding.size()))) {
                found.emplace(word);
            }
        }
        return found;
    }();
    return words;
}

// "誰かが", "どこかで": MeCab cuts the indefinite word into the question word and か, which would read as
// a question; before a case particle they are one noun again. Before a verb (何か分かりますか: whether
// you know what it is) か may ask, and the words are left as they are.
std::vector<TMorpheme> WithIndefinitesJoined(std::vector<TMorpheme> words)
{
    for (std::size_t i = 0; i + 2 < words.size(); ++i) {
        const std::string joined = words[i].surface + words[i + 1].surface;
        if (Is(words[i], "名詞") && Is(words[i + 1], "助詞") && words[i + 1].surface == IndefiniteEnding &&
            Is(words[i + 2], "助詞", "格助詞") && IndefiniteWords().contains(joined)) {
            words[i].surface = words[i].baseForm = joined;
            words[i].reading += words[i + 1].reading;
            words[i].subclass = "一般";
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
    }
    return words;
}

// "明るさ", "広さ": MeCab cuts the noun of an adjective's degree into the adjective's stem and さ; they are
// one noun, as the dictionary lists it.
std::vector<TMorpheme> WithDegreeNounsJoined(std::vector<TMorpheme> words)
{
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (Is(words[i], "形容詞") && words[i].conjugationForm == "ガル接続" && Is(words[i + 1], "名詞", "接尾") &&
            words[i + 1].surface == DegreeSuffix) {
            words[i].surface += words[i + 1].surface;
            words[i].baseForm = words[i].surface;
            words[i].reading.clear();
            words[i].partOfSpeech = "名詞";
            words[i].subclass = "一般";
            words[i].conjugationForm.clear();
            words[i].conjugationType.clear();
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
    }
    return words;
}

} // namespace

std::string WordClassOf(const TMorpheme& word)
{
    if (Is(word, "名詞")) {
        return std::string(word.subclass == "形容動詞語幹" ? NaAdjectiveClass : NounClass);
    }
    if (!Is(word, "動詞") && !Is(word, "形容詞")) {
        return {};
    }
    const std::string_view exception = Lookup(ClassExceptions, word.baseForm);
    return std::string(exception.empty() ? Lookup(ConjugationClasses, word.conjugationType) : exception);
}

const TBenefactive* FindBenefactive(std::string_view giver)
{
    static const std::vector<TBenefactive> rows = [] {
        constexpr std::pair<std::string_view, TBeneficiary> Beneficiaries[] = {
            {"speaker", TBeneficiary::Speaker}, {"subject", TBeneficiary::Subject}, {"named", TBeneficiary::Named}};
        std::vector<TBenefactive> found;
        for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile(BenefactiveFile))) {
            const auto* beneficiary = fields.size() >= 3 ? std::find_if(std::begin(Beneficiaries), std::end(Beneficiaries),
                                                                        [&](const auto& row) { return row.first == fields[2]; })
                                                         : std::end(Beneficiaries);
            if (beneficiary != std::end(Beneficiaries)) {
                found.push_back({std::string(fields[0]), std::string(fields[1]), beneficiary->second});
            }
        }
        return found;
    }();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const TBenefactive& each) { return each.giver == giver; });
    return row == rows.end() ? nullptr : &*row;
}

std::string_view TellingVerbEnglish(std::string_view verb)
{
    static const std::vector<std::pair<std::string, std::string>> rows = [] {
        std::vector<std::pair<std::string, std::string>> found;
        for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile(TellingVerbFile))) {
            if (fields.size() >= 2) {
                found.emplace_back(fields[0], fields[1]);
            }
        }
        return found;
    }();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& each) { return each.first == verb; });
    return row == rows.end() ? std::string_view() : std::string_view(row->second);
}

const TPhaseWord* FindPhaseWord(std::string_view word, bool afterPast)
{
    static const std::vector<TPhaseWord> rows = [] {
        std::vector<TPhaseWord> found;
        for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile(PhaseFile))) {
            if (fields.size() >= 4 && (fields[2] == "verb" || fields[2] == "perfect")) {
                TPhaseWord row{std::string(fields[0]), fields[1] == "past",
                                fields[2] == "verb" ? TPhaseSense::Verb : TPhaseSense::Perfect, std::string(fields[3]), {}};
                for (const std::string_view adverb : fields.size() >= 5 ? SplitFields(fields[4], ',') : std::vector<std::string_view>()) {
                    row.sameAdverbs.emplace_back(adverb);
                }
                found.push_back(std::move(row));
            }
        }
        return found;
    }();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const TPhaseWord& each) { return each.word == word && each.afterPast == afterPast; });
    return row == rows.end() ? nullptr : &*row;
}

std::optional<TNounPhrase> AnalyseJapaneseHeading(const std::vector<TMorpheme>& words)
{
    std::vector<TMorpheme> noun = WithIndefinitesJoined(WithDegreeNounsJoined(words));
    if (!noun.empty() && Is(noun.back(), "記号", "句点")) {
        noun.pop_back();
    }
    return noun.empty() ? std::nullopt : NounPhraseOf(noun);
}

std::optional<TClause> AnalyseJapanese(const std::vector<TMorpheme>& words)
{
    return Analyse(WithIndefinitesJoined(WithDegreeNounsJoined(words)), 0);
}
