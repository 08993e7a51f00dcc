#include "engine/japanese/JapanesePhrases.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"

#include <algorithm>
#include <unordered_set>

namespace {

// Longer sentences are left to the word gloss: they are seldom one simple clause.
constexpr std::size_t MaxWords = 64;
constexpr std::string_view TimeWordFile = "core-ja-en.tsv";
constexpr std::string_view EndingFile = "japanese-endings.tsv";
// MeCab gives the past auxiliary after a voiced stem (読んだ, 泳いだ) the base form だ; its type tells it from the copula.
constexpr std::string_view PastAuxiliaryType = "特殊・タ";

// An ending that gives the predicate a modality ("なければなら", "てもいい").
struct TEnding {
    std::string_view surface;
    TModality modality;
    bool absorbs = false;  // a negative after it belongs to it
    bool negative = false; // it negates by itself
    bool expected = false; // said of a named doer, whom the rules must not guess
    bool open = false;     // a sense the rules do not model
    bool afterVerb = false; // only after a verb's て: 使っていい gives leave, 広くていい praises
    bool final = false;     // only at the end: もう行かないと (I must go), where 行かないと、 is a condition
};

constexpr std::pair<std::string_view, TModality> ModalityNames[] = {
    {"must", TModality::Must},       {"need", TModality::Need},              {"need-not", TModality::NeedNot},       {"may", TModality::May},
    {"must-not", TModality::MustNot}, {"might", TModality::Might},           {"should", TModality::Should},
    {"must-be", TModality::MustBe},   {"experience", TModality::Experience}, {"too-much", TModality::TooMuch},
};

std::vector<TEnding> ReadEndings()
{
    std::vector<TEnding> endings;
    for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile(EndingFile))) {
        const auto* name = std::find_if(std::begin(ModalityNames), std::end(ModalityNames),
                                        [&](const auto& entry) { return fields.size() >= 2 && entry.first == fields[1]; });
        if (name == std::end(ModalityNames)) {
            continue;
        }
        const std::string_view flags = fields.size() >= 3 ? fields[2] : std::string_view();
        const auto has = [&](std::string_view flag) { return flags.find(flag) != std::string_view::npos; };
        endings.push_back({fields[0], name->second, has("absorbs"), has("negative"), has("expected"), has("open"), has("after-verb"), has("final")});
    }
    return endings;
}

const std::vector<TEnding>& Endings()
{
    static const std::vector<TEnding> endings = ReadEndings();
    return endings;
}

// An ending found in the sentence: its first word and how many words it takes.
struct TEndingAt {
    std::size_t start = 0;
    std::size_t length = 0;
    const TEnding* ending = nullptr;
};

// Every place where an ending stands as whole words after a word that can carry it.
std::vector<TEndingAt> FindEndings(const std::vector<TMorpheme>& words)
{
    std::vector<TEndingAt> found;
    for (std::size_t start = 1; start < words.size(); ++start) {
        const TMorpheme& before = words[start - 1];
        if (before.partOfSpeech != "動詞" && before.partOfSpeech != "形容詞" && before.partOfSpeech != "助動詞" &&
            before.partOfSpeech != "名詞") {
            continue;
        }
        TEndingAt best;
        for (const TEnding& ending : Endings()) {
            if (ending.afterVerb && before.partOfSpeech != "動詞") {
                continue;
            }
            std::string text;
            for (std::size_t end = start; end < words.size() && text.size() < ending.surface.size(); ++end) {
                text += words[end].surface;
                const bool atEnd = end + 1 == words.size() || (words[end + 1].partOfSpeech == "記号" && words[end + 1].subclass != "読点") ||
                                   (words[end + 1].subclass == "終助詞" && end + 2 == words.size());
                if (text == ending.surface && end + 1 - start > best.length && (!ending.final || atEnd)) {
                    best = {start, end + 1 - start, &ending};
                }
            }
        }
        if (best.ending != nullptr) {
            found.push_back(best);
        }
    }
    return found;
}

// The ending that ends just before `end`, taking the most words; nullptr when none does.
const TEndingAt* EndingBefore(const std::vector<TEndingAt>& endings, std::size_t end)
{
    const TEndingAt* best = nullptr;
    for (const TEndingAt& at : endings) {
        if (at.start + at.length == end && (best == nullptr || at.start < best->start)) {
            best = &at;
        }
    }
    return best;
}

const TEndingAt* EndingFrom(const std::vector<TEndingAt>& endings, std::size_t start)
{
    const auto found = std::find_if(endings.begin(), endings.end(), [&](const TEndingAt& at) { return at.start == start; });
    return found == endings.end() ? nullptr : &*found;
}

// Verbs of giving after a て-form: done for someone (a statement) or asked for (a question).
constexpr std::string_view GivingVerbs[] = {"くれる", "くださる", "下さる", "もらう", "もらえる", "いただく", "いただける", "あげる"};

// The words of politeness, tense, polarity and will that may follow a giving verb (くれませんでした).
constexpr std::string_view GivingEndings[] = {"ます", "た", "ない", "ん", "ぬ", "う", "よう", "です", "だ"};

bool IsGivingEnding(const TMorpheme& word)
{
    const bool explanatory = word.partOfSpeech == "名詞" && word.subclass == "非自立" && (word.baseForm == "の" || word.baseForm == "ん");
    return explanatory || ((word.partOfSpeech == "助動詞" || word.partOfSpeech == "形容詞") &&
                           std::find(std::begin(GivingEndings), std::end(GivingEndings), word.baseForm) != std::end(GivingEndings));
}

bool IsGivingVerb(const std::vector<TMorpheme>& words, std::size_t at)
{
    return at > 0 && words[at].partOfSpeech == "動詞" && (words[at - 1].baseForm == "て" || words[at - 1].baseForm == "で") &&
           std::find(std::begin(GivingVerbs), std::end(GivingVerbs), words[at].baseForm) != std::end(GivingVerbs);
}

bool Is(const TMorpheme& word, std::string_view partOfSpeech, std::string_view subclass = {})
{
    return word.partOfSpeech == partOfSpeech && (subclass.empty() || word.subclass == subclass);
}

// The words of the core lexicon of one class ("time": they stand as a phrase of their own even without
// a particle; "n": a compound such as 朝ご飯 that must not be cut after its time word).
std::unordered_set<std::string_view> CoreWordsOfClass(std::string_view wordClass)
{
    std::unordered_set<std::string_view> found;
    for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile(TimeWordFile))) {
        if (fields.size() >= 3 && fields[1] == wordClass) {
            found.insert(fields[0]);
        }
    }
    return found;
}

const std::unordered_set<std::string_view>& TimeWords()
{
    static const std::unordered_set<std::string_view> words = CoreWordsOfClass("time");
    return words;
}

const std::unordered_set<std::string_view>& CoreNouns()
{
    static const std::unordered_set<std::string_view> words = CoreWordsOfClass("n");
    return words;
}

// MeCab reads 今 before a noun as a prefix; as a time word it is the same word.
bool IsTimeWord(const TMorpheme& word)
{
    return (Is(word, "名詞") || Is(word, "接頭詞")) && TimeWords().contains(word.baseForm);
}

// A counter of how long ("年間", "時間"): what follows it is not the noun it counts.
bool IsSpanCounter(const TMorpheme& word)
{
    return Is(word, "名詞", "接尾") && word.subclass2 == "助数詞" && word.baseForm.ends_with("間");
}

// まで, and ほど of a comparison (兄ほど…ない: not as … as my brother), and the に that makes an adverb of
// a na-adjective (自動的に, 静かに) end a phrase as a case particle does.
bool IsCaseParticle(const TMorpheme& word)
{
    return Is(word, "助詞", "格助詞") || Is(word, "助詞", "係助詞") || (Is(word, "助詞", "副詞化") && word.baseForm == "に") ||
           (Is(word, "助詞", "副助詞") && (word.baseForm == "まで" || word.baseForm == "ほど"));
}

// "昨日と同じくらい": as … as yesterday, the three words one particle of comparison.
bool IsAsMuchAs(const std::vector<TMorpheme>& words, std::size_t at, std::size_t end)
{
    return at + 2 < end && Is(words[at], "助詞", "格助詞") && words[at].baseForm == "と" && words[at + 1].baseForm == "同じ" &&
           Is(words[at + 2], "助詞") && (words[at + 2].baseForm == "くらい" || words[at + 2].baseForm == "ぐらい");
}

bool IsCopulaParticleBeforeNegative(const std::vector<TMorpheme>& words, std::size_t at)
{
    const TMorpheme& word = words[at];
    if (!Is(word, "助詞") || at == 0 || !Is(words[at - 1], "名詞") || at + 1 >= words.size()) {
        return false;
    }
    if (word.baseForm == "じゃ") {
        return words[at + 1].baseForm == "ない" || words[at + 1].baseForm == "ある";
    }
    return word.surface == "で" && Is(word, "助詞", "格助詞") && at + 2 < words.size() && words[at + 1].baseForm == "は" &&
           words[at + 2].baseForm == "ある";
}

// Whether the word belongs to the predicate's ending: auxiliaries and the particles and helper verbs
// that build tense, aspect, requests and questions.
bool IsTailWord(const std::vector<TMorpheme>& words, std::size_t at)
{
    const TMorpheme& word = words[at];
    if (IsGivingVerb(words, at)) {
        return true;
    }
    if (Is(word, "助動詞") || Is(word, "動詞", "非自立") || Is(word, "形容詞", "非自立") || Is(word, "動詞", "接尾")) {
        return true;
    }
    // "じゃ" and "で" before the negative are the copula's ("本当じゃない", "本当ではありません"), which
    // MeCab may read as particles after a noun
    if (IsCopulaParticleBeforeNegative(words, at)) {
        return true;
    }
    if (Is(word, "助詞")) {
        if (word.subclass == "終助詞" || word.subclass == "接続助詞" || word.subclass.find("終助詞") != std::string::npos) {
            return true;
        }
        // "は" of "ではありません", "も" of "てもいい"
        return (word.baseForm == "は" || word.baseForm == "も") && at + 1 < words.size() && at > 0 &&
               (Is(words[at - 1], "助動詞") || Is(words[at - 1], "助詞", "接続助詞") ||
                words[at - 1].conjugationForm == "連用テ接続" || IsCopulaParticleBeforeNegative(words, at - 1));
    }
    if (Is(word, "名詞", "非自立") && (word.baseForm == "の" || word.baseForm == "ん")) {
        return at + 1 < words.size() && Is(words[at + 1], "助動詞");
    }
    // "ない" after "では" or "じゃ": the plain copula's negative ("医者ではない"), not the adjective
    if (Is(word, "形容詞", "自立") && word.baseForm == "ない" && at >= 2 &&
        ((words[at - 1].baseForm == "は" && words[at - 2].surface == "で") ||
         (Is(words[at - 1], "助動詞") && words[at - 1].surface == "じゃ"))) {
        return true;
    }
        // "ある" after "では" or "くは": the copula's negative, not the verb of existence
    if (Is(word, "動詞", "自立") && word.baseForm == "ある" && at >= 2 && words[at - 1].baseForm == "は" &&
        (Is(words[at - 2], "助動詞") || words[at - 2].conjugationForm == "連用テ接続" ||
         IsCopulaParticleBeforeNegative(words, at - 2))) {
        return true;
    }
    if (Is(word, "動詞", "自立") && word.baseForm == "ある" && at >= 1 && IsCopulaParticleBeforeNegative(words, at - 1)) {
        return true; // "じゃありません"
    }
    // "ある" right after an adjective and before a negative: the polite negative ("正しくありません")
    if (Is(word, "動詞", "自立") && word.baseForm == "ある" && at >= 1 && Is(words[at - 1], "形容詞") &&
        words[at - 1].conjugationForm == "連用テ接続" &&
        std::any_of(words.begin() + static_cast<std::ptrdiff_t>(at) + 1, words.end(),
                    [](const TMorpheme& after) { return Is(after, "助動詞") && (after.baseForm == "ん" || after.baseForm == "ない"); })) {
        return true;
    }
    return false;
}

void ReadTail(const std::vector<TMorpheme>& words, std::size_t start, const std::vector<TEndingAt>& endings,
              TJapanesePredicate& predicate, bool risingEnd = false)
{
    // "てくれませんか", "ていただけますか": a question about being given the act is a request, and a
    // negative there is politeness, not negation; the same verbs in a statement say it was done for someone.
    bool given = false;
    bool giving = false; // てあげる: the speaker gives the act, which is never asked for
    bool givenNegative = false;
    bool givenToSpeaker = false; // てくれる, てくださる: the act is done for the speaker
    bool absorbNegative = false;
    for (std::size_t i = start; i < words.size(); ++i) {
        const TMorpheme& word = words[i];
        const bool last = i + 1 == words.size();
        const std::string& base = word.baseForm;
        if (const TEndingAt* ending = EndingFrom(endings, i); ending != nullptr && !given) {
            predicate.modalities.Add(ending->ending->modality);
            predicate.negative = predicate.negative || ending->ending->negative;
            predicate.expectation = predicate.expectation || ending->ending->expected;
            predicate.unsure = predicate.unsure || ending->ending->open;
            absorbNegative = ending->ending->absorbs;
            i += ending->length - 1;
        } else if (IsGivingVerb(words, i)) {
            given = true;
            giving = base == "あげる";
            givenToSpeaker = base == "くれる" || base == "くださる" || base == "下さる";
            predicate.giver = base;
            if (base == "くださる" || base == "下さる") {
                predicate.request = true;
            }
        } else if (Is(word, "助詞") && base == "か" && (last || words[i + 1].partOfSpeech == "助詞")) {
            predicate.question = true;
            predicate.unsure = predicate.unsure || (!last && words[i + 1].baseForm == "な"); // かな: wondering
        } else if ((Is(word, "名詞", "非自立") && (base == "の" || base == "ん")) || (Is(word, "助詞", "終助詞") && base == "の")) {
            predicate.explanatory = true;
            // right after a noun it is the owner's thing ("私のです": it is mine), which the rules do not write
            predicate.unsure = predicate.unsure || (i > 0 && Is(words[i - 1], "名詞"));
        } else if (Is(word, "助詞") && (base == "かな" || base == "かしら")) {
            predicate.unsure = true;
        } else if (Is(word, "助詞", "終助詞") && base == "ね" && last) {
            predicate.toTheListener = true;
        } else if (Is(word, "助詞", "接続助詞") && base == "のに" && last) {
            predicate.unsure = true; // "安ければ買うのに": what would be, were it so; never what will be
        } else if (Is(word, "助詞", "終助詞") && base == "な" && i > 0 && Is(words[i - 1], "動詞")) {
            // after the stem a casual command (持っていきな: take it); after the plain form a prohibition
            // (食べるな: don't eat) or a softened statement (思うな), which the words do not tell apart
            if (words[i - 1].conjugationForm == "連用形") {
                predicate.request = true;
            } else {
                predicate.unsure = true;
                predicate.forbidding = words[i - 1].baseForm != "思う";
            }
        } else if (Is(word, "助詞", "接続助詞") && (base == "て" || base == "で") && !given &&
                   (last || std::all_of(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end(),
                                        [](const TMorpheme& after) { return after.subclass == "終助詞"; }))) {
            predicate.request = true; // "電話してね": a casual request
        } else if (Is(word, "助動詞") && (base == "た" || word.conjugationType == PastAuxiliaryType)) {
            predicate.past = true;
        } else if (given) {
            // くれない in a statement: not given; in a question, politeness (held until the end).
            givenNegative = givenNegative || base == "ない" || base == "ん" || base == "ぬ";
            predicate.volitional = predicate.volitional || (giving && Is(word, "助動詞") && (base == "う" || base == "よう"));
            // たい, かもしれない after the giving verb say what the giving alone does not (直してもらいたい:
            // I want him to fix it), and are not read here
            predicate.unsure = predicate.unsure || !(Is(word, "助詞") || Is(word, "記号") || IsGivingEnding(word));
            continue;
        } else if (Is(word, "助動詞") || (Is(word, "形容詞") && base == "ない")) {
            if (base == "た") {
                predicate.past = true;
            } else if (base == "ない" || base == "ん" || base == "ぬ") {
                predicate.negative = predicate.negative || !absorbNegative;
                absorbNegative = false;
            } else if (base == "たい") {
                predicate.modalities.Add(TModality::Want);
            } else if ((base == "う" || base == "よう") && i > start && Is(words[i - 1], "助動詞") &&
                       (words[i - 1].baseForm == "です" || words[i - 1].baseForm == "だ")) {
                predicate.conjecture = true; // でしょう, だろう: a guess, never "let's"
                predicate.expectation = true;
            } else if (base == "う" || base == "よう") {
                predicate.volitional = true; // ましょう, 作ろう
            } else if (base == "まい" || base == "らしい" || base == "ようだ" || base == "そうだ" || base == "みたいだ") {
                predicate.unsure = true; // a guess or hearsay ("盗まれたらしい"): never said as fact
                predicate.hearsay = base != "まい";
            } else if (base == "せる" || base == "させる") {
                predicate.causative = true;
            }
        } else if (Is(word, "動詞", "非自立") && predicate.direction.empty() && i == start + 1 &&
                   (base == "いく" || base == "行く" || base == "くる" || base == "来る")) {
            predicate.direction = base == "いく" || base == "行く" ? "行く" : "来る";
        } else if (Is(word, "動詞", "非自立") && base == "てる" && last && word.conjugationForm == "連用形") {
            predicate.request = true; // "待ってて": the て-form of てる, a casual request to keep at it
        } else if (Is(word, "動詞", "非自立") && (base == "おく" || base == "とく") && i <= start + 1) {
            predicate.ahead = true;
        } else if (Is(word, "動詞", "非自立") && base == "みる" && i <= start + 1 && !predicate.trying) {
            predicate.trying = true;
        } else if (Is(word, "動詞", "非自立")) {
            predicate.progressive = predicate.progressive || base == "いる" || base == "おる" || base == "てる";
            // なさい after the stem tells the listener to do it ("早く寝なさい")
            predicate.request = predicate.request || base == "くださる" || base == "下さる" || (base == "なさる" && i == start);
            // done and over (しまう) reads as the plain past; going, coming, trying, doing ahead do not
            predicate.unsure = predicate.unsure || !(base == "いる" || base == "おる" || base == "てる" || base == "くださる" ||
                                                     base == "下さる" || base == "しまう" || base == "ちゃう" || base == "じゃう" ||
                                                     (base == "なさる" && i == start));
        } else if (Is(word, "形容詞", "非自立") && i > start && Is(words[i - 1], "助詞", "接続助詞")) {
            // "広くていい", "来てほしい": a judgement or a wish after the て that no ending here says
            predicate.unsure = true;
        } else if (Is(word, "動詞", "接尾") && (base == "れる" || base == "られる")) {
            predicate.rareru = true;
            predicate.reru = base == "れる";
        } else if (Is(word, "動詞", "接尾") && (base == "せる" || base == "させる")) {
            predicate.causative = true;
        }
    }
    if (given && giving) {
        // "持ってあげましょうか": shall I carry it for you; any other あげる is done for someone
        predicate.forListener = predicate.volitional && predicate.question && !predicate.past && !givenNegative;
        predicate.benefactive = !predicate.forListener;
        predicate.negative = predicate.negative || (predicate.benefactive && givenNegative);
        return;
    }
    if (given) {
        // "貸してくれない？": asked in casual speech with a rising end, being given the act is a request too.
        if (predicate.question || (risingEnd && !predicate.past)) {
            predicate.modalities.Add(TModality::PoliteRequest);
            predicate.question = false;
            predicate.request = false;
        } else if (!predicate.request) {
            predicate.benefactive = true;
            predicate.forSpeaker = givenToSpeaker;
            predicate.negative = predicate.negative || givenNegative;
        }
    }
}

// A noun that a relative clause can describe; not one that makes a time, a reason or a nominalisation
// of the clause before it (前, とき, ため, こと, の).
bool CanHeadRelative(const TMorpheme& word)
{
    return Is(word, "名詞") && (word.subclass == "一般" || word.subclass == "固有名詞" || word.subclass == "サ変接続");
}

// Whether the word ends a clause in its attributive form: a plain verb, auxiliary or adjective.
bool EndsAttributive(const TMorpheme& word)
{
    return (Is(word, "動詞") || Is(word, "助動詞") || Is(word, "形容詞")) && word.conjugationForm == "基本形" &&
           word.surface == word.baseForm;
}

// Where a clause inside a phrase ends and what it is: `next` is where the phrase's own words go on (its
// head noun, or the particle after の, こと, ため).
struct TEmbeddedEnd {
    std::size_t next = 0;
    TEmbeddedKind kind = TEmbeddedKind::Relative;
};

bool IsNominaliser(const TMorpheme& word)
{
    return Is(word, "名詞", "非自立") && (word.baseForm == "の" || word.baseForm == "こと");
}

// The clause whose predicate starts at `at`, in plain form before a noun, の, こと or ために, or a verb's
// stem before に with a verb of going (`goes`); nothing when the words from there are none of these.
std::optional<TEmbeddedEnd> EmbeddedEnd(const std::vector<TMorpheme>& words, std::size_t at, std::size_t limit, bool goes)
{
    if (goes && at + 1 < limit && words[at].conjugationForm == "連用形" && Is(words[at + 1], "助詞", "格助詞") &&
        words[at + 1].baseForm == "に") {
        return TEmbeddedEnd{at + 1, TEmbeddedKind::Purpose}; // 借りに行く
    }
    for (std::size_t i = at + 1; i < limit; ++i) {
        const TMorpheme& word = words[i];
        if (Is(word, "名詞")) {
            if (!EndsAttributive(words[i - 1])) {
                return std::nullopt;
            }
            if (CanHeadRelative(word)) {
                return TEmbeddedEnd{i, TEmbeddedKind::Relative};
            }
            if (IsNominaliser(word) && i + 1 < limit && (Is(words[i + 1], "助詞", "格助詞") || Is(words[i + 1], "助詞", "係助詞"))) {
                return TEmbeddedEnd{i + 1, TEmbeddedKind::Nominal};
            }
            if (word.baseForm == "ため" && i + 1 < limit && words[i + 1].baseForm == "に") {
                return TEmbeddedEnd{i + 1, TEmbeddedKind::Purpose};
            }
            return std::nullopt;
        }
        const bool tail = Is(word, "助動詞") || Is(word, "動詞", "非自立") || Is(word, "動詞", "接尾") ||
                          Is(word, "形容詞", "非自立") || (Is(word, "助詞", "接続助詞") && (word.baseForm == "て" || word.baseForm == "で"));
        if (!tail) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Verbs of going and coming, which take a purpose with に (買い物に行く).
bool IsVerbOfGoing(const TMorpheme& word)
{
    static constexpr std::string_view Verbs[] = {"行く", "来る", "帰る", "出かける", "戻る"};
    return Is(word, "動詞") && std::find(std::begin(Verbs), std::end(Verbs), word.baseForm) != std::end(Verbs);
}

} // namespace

std::optional<TJapaneseClause> ChunkClause(const std::vector<TMorpheme>& allWords)
{
    if (allWords.size() > MaxWords) {
        return std::nullopt;
    }
    TJapaneseClause clause;
    std::vector<TMorpheme> words;
    words.reserve(allWords.size());
    std::size_t afterComma = 0; // how many words stood before the last comma
    std::vector<bool> commaBefore; // whether a comma stood right before each word
    for (const TMorpheme& word : allWords) {
        if (Is(word, "記号", "読点")) {
            afterComma = words.size();
        }
        if (!Is(word, "記号")) {
            commaBefore.push_back(!words.empty() && afterComma == words.size());
        }
        if (Is(word, "記号")) {
            if (word.surface == "？" || word.surface == "?") {
                clause.endMark = "?";
            } else if (word.surface == "！" || word.surface == "!") {
                clause.endMark = "!";
            } else if (word.subclass != "句点" && word.subclass != "読点" && word.subclass != "空白") {
                return std::nullopt; // quotes and brackets: more than one clause's worth of structure
            }
            continue;
        }
        words.push_back(word);
    }
    if (words.empty()) {
        return std::nullopt;
    }

    const std::vector<TEndingAt> endings = FindEndings(words);
    std::size_t tailStart = words.size();
    while (tailStart > 0) {
        if (const TEndingAt* ending = EndingBefore(endings, tailStart)) {
            tailStart = ending->start;
        } else if (IsTailWord(words, tailStart - 1)) {
            --tailStart;
        } else {
            break;
        }
    }
    if (tailStart == 0) {
        return std::nullopt;
    }
    TJapanesePredicate& predicate = clause.predicate;
    const std::size_t headAt = tailStart - 1;
    const TMorpheme& head = words[headAt];
    std::size_t predicateStart = headAt;
    if (Is(head, "動詞")) {
        predicate.kind = TPredicateKind::Verb;
        if ((head.baseForm == "する" || head.baseForm == "できる") && headAt > 0 && Is(words[headAt - 1], "名詞", "サ変接続")) {
            predicateStart = headAt - 1;
        }
        if (head.conjugationForm.starts_with("命令")) {
            predicate.request = true;
        }
    } else if (Is(head, "形容詞")) {
        predicate.kind = TPredicateKind::Adjective;
    } else if (Is(head, "名詞")) {
        // a bare noun is a heading or a list, not a sentence; an adjectival noun ("好き?") can stand alone,
        // and so can a noun asked about with what it is said of ("それ、本当？", "明日、暇？")
        // a question word asked of what stands before it ("あの人、誰だっけ") is the noun alone
        const bool asked = Is(head, "名詞", "代名詞") && (head.baseForm == "誰" || head.baseForm == "何" || head.baseForm == "どこ");
        const bool bare = tailStart == words.size() || asked;
        if (tailStart == words.size() && head.subclass != "形容動詞語幹" &&
            !(clause.endMark == "?" && headAt > 0 && afterComma == headAt)) {
            return std::nullopt;
        }
        predicate.kind = TPredicateKind::Noun;
        // the whole noun phrase: modifiers, "の" links, number and counter; asked bare, the noun alone,
        // and what stands before it is what it is said of
        while (predicateStart > 0 && !bare) {
            const TMorpheme& before = words[predicateStart - 1];
            const bool modifier = Is(before, "名詞") || Is(before, "連体詞") || Is(before, "接頭詞") ||
                                  Is(before, "助詞", "連体化") ||
                                  (Is(before, "形容詞", "自立") && before.conjugationForm == "基本形") ||
                                  (Is(before, "助動詞") && before.surface == "な");
            if (!modifier || IsTimeWord(before)) {
                break;
            }
            --predicateStart;
        }
    } else {
        return std::nullopt;
    }
    // "これは私が好きな本です": an adjectival noun with a doer before it is a clause that describes the
    // noun after な, not an adjective of it
    std::size_t phrasesEnd = predicateStart;
    if (predicate.kind == TPredicateKind::Noun && predicateStart > 0 && predicateStart + 2 < tailStart &&
        Is(words[predicateStart], "名詞", "形容動詞語幹") && Is(words[predicateStart + 1], "助動詞") &&
        words[predicateStart + 1].surface == "な" && CanHeadRelative(words[predicateStart + 2]) &&
        Is(words[predicateStart - 1], "助詞", "格助詞") && words[predicateStart - 1].baseForm == "が") {
        predicateStart += 2;
    }
    predicate.words.assign(words.begin() + static_cast<std::ptrdiff_t>(predicateStart),
                           words.begin() + static_cast<std::ptrdiff_t>(tailStart));
    ReadTail(words, tailStart, endings, predicate, clause.endMark == "?");

    TJapanesePhrase current;
    // where each phrase began, and where the words of the one being read began
    std::vector<std::size_t> phraseStarts;
    std::size_t currentStart = 0;
    std::size_t at = 0;
    const auto close = [&](std::string particle) {
        if (!current.words.empty() || !particle.empty()) {
            current.particle = std::move(particle);
            clause.phrases.push_back(std::move(current));
            phraseStarts.push_back(currentStart);
        }
        current = TJapanesePhrase{};
        currentStart = at;
    };
    for (std::size_t i = 0; i < phrasesEnd; ++i) {
        const TMorpheme& word = words[i];
        at = i;
        if (current.words.empty() && current.embedded.empty()) {
            currentStart = i;
        }
        // A clause inside a phrase (a relative clause, a nominalised one, a purpose) takes the phrases back
        // to the sentence's start or its topic; the phrase goes on after it.
        const auto clauseStart = [&]() {
            std::size_t from = current.words.empty() ? i : currentStart;
            while (!clause.phrases.empty() && clause.phrases.back().particle != "は" && clause.phrases.back().particle != "も" &&
                   !clause.phrases.back().topic && clause.phrases.back().embedded.empty()) {
                from = phraseStarts.back();
                clause.phrases.pop_back();
                phraseStarts.pop_back();
            }
            return from;
        };
        // "これは私が買った本です", "夢は医者になることです": the clause describes the predicate's noun, or
        // is that noun; it ends the phrases
        if (Is(word, "動詞") && current.embedded.empty() && predicate.kind == TPredicateKind::Noun &&
            !EmbeddedEnd(words, i, predicateStart, false)) {
            const std::optional<TEmbeddedEnd> end = EmbeddedEnd(words, i, predicateStart + 1, false);
            const bool describes = end && end->kind == TEmbeddedKind::Relative && end->next == predicateStart;
            const bool names = !describes && predicate.words.size() == 1 && IsNominaliser(predicate.words.front()) &&
                               EndsAttributive(words[predicateStart - 1]) &&
                               std::all_of(words.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                           words.begin() + static_cast<std::ptrdiff_t>(predicateStart), [](const TMorpheme& after) {
                                               return Is(after, "助動詞") || Is(after, "動詞", "非自立") ||
                                                      (Is(after, "助詞", "接続助詞") && (after.baseForm == "て" || after.baseForm == "で"));
                                           });
            if (describes || names) {
                const std::size_t from = clauseStart();
                predicate.embedded.assign(words.begin() + static_cast<std::ptrdiff_t>(from),
                                          words.begin() + static_cast<std::ptrdiff_t>(predicateStart));
                predicate.embeddedKind = describes ? TEmbeddedKind::Relative : TEmbeddedKind::Nominal;
                current = TJapanesePhrase{};
                break;
            }
        }
        if (const std::optional<TEmbeddedEnd> end = Is(word, "動詞") && current.embedded.empty()
                                                        ? EmbeddedEnd(words, i, predicateStart, IsVerbOfGoing(head))
                                                        : std::nullopt) {
            const std::size_t from = clauseStart();
            current = TJapanesePhrase{};
            const std::size_t clauseEnd = end->kind == TEmbeddedKind::Relative ? end->next
                                          : end->kind == TEmbeddedKind::Purpose && words[end->next - 1].baseForm != "ため"
                                              ? end->next
                                              : end->next - 1;
            current.embedded.assign(words.begin() + static_cast<std::ptrdiff_t>(from), words.begin() + static_cast<std::ptrdiff_t>(clauseEnd));
            current.embeddedKind = end->kind;
            currentStart = from;
            i = end->next - 1;
            continue;
        }
        if (Is(word, "助詞")) {
            if (word.subclass == "連体化" || word.subclass == "並立助詞") {
                current.words.push_back(word);
            } else if (IsCaseParticle(word)) {
                if (current.words.empty() && !clause.phrases.empty() && (word.baseForm == "は" || word.baseForm == "も")) {
                    clause.phrases.back().topic = true; // "には", "では", "とも"
                    clause.phrases.back().also = word.baseForm == "も";
                    continue;
                }
                // "寿司を食べるのが好きな人": the act belongs to an adjective that describes a noun after it,
                // a clause within a clause
                if (current.embeddedKind == TEmbeddedKind::Nominal && !current.embedded.empty() && i + 2 < predicateStart &&
                    Is(words[i + 1], "名詞", "形容動詞語幹") && words[i + 2].surface == "な") {
                    return std::nullopt;
                }
                if (IsAsMuchAs(words, i, phrasesEnd)) {
                    close(std::string(AsMuchAsParticle));
                    i += 2;
                    continue;
                }
                // "明日までに": by tomorrow, one particle of a deadline
                if (word.baseForm == "まで" && i + 1 < phrasesEnd && Is(words[i + 1], "助詞", "格助詞") && words[i + 1].baseForm == "に") {
                    close("までに");
                    ++i;
                    continue;
                }
                close(word.baseForm);
            } else {
                return std::nullopt; // a clause joined to another
            }
        } else if (current.words.empty() && current.embedded.empty() && !clause.phrases.empty() &&
                   clause.phrases.back().particle == "が" && clause.phrases.back().embedded.empty() && i + 2 < phrasesEnd &&
                   Is(word, "名詞", "形容動詞語幹") && Is(words[i + 1], "助動詞") && words[i + 1].surface == "な" &&
                   CanHeadRelative(words[i + 2])) {
            // "私は彼が好きな本を": the adjectival noun with its doer describes the noun after な; with no
            // topic before it, the one with が may be the main clause's doer as well ("彼が上手な歌を歌った")
            const std::size_t from = clauseStart();
            if (clause.phrases.empty()) {
                return std::nullopt;
            }
            current.embedded.assign(words.begin() + static_cast<std::ptrdiff_t>(from), words.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            current.embeddedKind = TEmbeddedKind::Relative;
            currentStart = from;
            ++i;
        } else if (Is(word, "助動詞") && word.surface == "な" && i + 1 < predicateStart && Is(words[i + 1], "名詞")) {
            current.words.push_back(word); // "静かな部屋"
        } else if (Is(word, "動詞") || Is(word, "助動詞") || Is(word, "感動詞") || Is(word, "接続詞")) {
            return std::nullopt; // a second verb (a relative or joined clause), or no clause at all
        } else if (Is(word, "副詞") || (Is(word, "形容詞") && word.conjugationForm == "連用テ接続")) {
            close("");
            current.words.push_back(word);
            close("");
        } else if (Is(word, "形容詞")) {
            if (word.conjugationForm != "基本形" || i + 1 >= predicateStart || !Is(words[i + 1], "名詞")) {
                return std::nullopt;
            }
            // "明日新しい靴を": a time word before an adjective is a phrase of its own, as before a noun
            if (!current.words.empty() && (IsTimeWord(current.words.back()) || IsSpanCounter(current.words.back()))) {
                close("");
            }
            current.words.push_back(word);
        } else {
            // a time word is a phrase of its own, and so is what came before it
            const bool afterTime = !current.words.empty() && (IsTimeWord(current.words.back()) || IsSpanCounter(current.words.back())) &&
                                   !Is(word, "名詞", "接尾") &&
                                   !CoreNouns().contains(current.words.back().surface + word.surface);
            // "本、弟が読んだ": a comma between two nouns ends the first phrase, left without its particle
            // (in a list, "犬と猫、どっち", the comma stands for the と left out)
            const bool listed = std::any_of(current.words.begin(), current.words.end(),
                                            [](const TMorpheme& before) { return Is(before, "助詞", "並立助詞"); });
            const bool commaEnds = commaBefore[i] && (!current.words.empty() || !current.embedded.empty()) && !listed;
            if ((IsTimeWord(word) && !current.words.empty() && !Is(current.words.back(), "助詞")) || afterTime || commaEnds) {
                close("");
            }
            current.words.push_back(word);
        }
    }
    close("");
    if (phrasesEnd != predicateStart) {
        if (!predicate.embedded.empty()) {
            return std::nullopt;
        }
        // the described clause takes the phrases back to the topic
        std::size_t from = phrasesEnd;
        while (!clause.phrases.empty() && clause.phrases.back().particle != "は" && clause.phrases.back().particle != "も" &&
               !clause.phrases.back().topic && clause.phrases.back().embedded.empty()) {
            from = phraseStarts.back();
            clause.phrases.pop_back();
            phraseStarts.pop_back();
        }
        predicate.embedded.assign(words.begin() + static_cast<std::ptrdiff_t>(from),
                                  words.begin() + static_cast<std::ptrdiff_t>(predicateStart));
        predicate.embeddedKind = TEmbeddedKind::Relative;
    }
    return clause;
}

std::size_t PredicateEndingEnd(const std::vector<TMorpheme>& words, std::size_t head)
{
    const std::vector<TEndingAt> endings = FindEndings(words);
    std::size_t end = head + 1;
    while (end < words.size()) {
        if (const TEndingAt* ending = EndingFrom(endings, end)) {
            end += ending->length;
            continue;
        }
        // The particles before the copula's negative, which MeCab may read as a case particle.
        if (const std::size_t particles = NegatedCopulaParticles(words, end); particles > 0) {
            end += particles;
            continue;
        }
        if (!IsTailWord(words, end)) {
            break;
        }
        // A て that leads on to a helper verb or an ending belongs to it (読んでいる, 来てもいい); any
        // other joining particle opens the next clause.
        const TMorpheme& word = words[end];
        if (Is(word, "助詞", "接続助詞")) {
            const bool te = word.baseForm == "て" || word.baseForm == "で";
            const bool leadsOn = end + 1 < words.size() && (EndingFrom(endings, end) != nullptr ||
                                                            (IsTailWord(words, end + 1) && !Is(words[end + 1], "助詞")));
            if (!te || !leadsOn) {
                break;
            }
        }
        ++end;
    }
    return end;
}

TJapanesePredicate ReadPredicateEnding(const std::vector<TMorpheme>& words, std::size_t head, std::size_t end)
{
    const std::vector<TMorpheme> group(words.begin() + static_cast<std::ptrdiff_t>(head),
                                       words.begin() + static_cast<std::ptrdiff_t>(end));
    TJapanesePredicate predicate;
    ReadTail(group, 1, FindEndings(group), predicate);
    return predicate;
}

std::vector<std::size_t> ModalityEndingLengths(const std::vector<TMorpheme>& words)
{
    std::vector<std::size_t> lengths(words.size(), 0);
    for (const TEndingAt& at : FindEndings(words)) {
        lengths[at.start] = std::max(lengths[at.start], at.length);
    }
    return lengths;
}

std::size_t NegatedCopulaParticles(const std::vector<TMorpheme>& words, std::size_t at)
{
    std::size_t particles = 0;
    if (at + 1 < words.size() && words[at].surface == "で" && words[at + 1].baseForm == "は") {
        particles = 2;
    } else if (at < words.size() && words[at].surface == "じゃ") {
        particles = 1;
    }
    const std::size_t next = at + particles;
    const bool negative = particles > 0 && next < words.size() &&
                          (words[next].baseForm == "ない" || words[next].baseForm == "ある");
    return negative ? particles : 0;
}
