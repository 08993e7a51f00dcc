#include "engine/dictionary/JapaneseGlosser.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"
#include "engine/dictionary/JapaneseWordChoice.h"
#include "engine/dictionary/PredicateGloss.h"
#include "engine/dictionary/UserDictionary.h"
#include "engine/english/EnglishMorphology.h"
#include "engine/dictionary/SenseRanking.h"
#include "engine/japanese/JapaneseAnalysis.h"
#include "engine/japanese/JapanesePhrases.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// How a piece of the gloss joins its neighbours: a word gets a blank before it, a closing mark sticks to
// the word before it, an opening mark to the word after it.
enum class TPieceKind { Word, Opening, Closing };

struct TPiece {
    std::string text;
    TPieceKind kind;
};

struct TPunctuation {
    std::string_view japanese;
    std::string_view english;
    TPieceKind kind;
};

constexpr std::array PunctuationTable{
    TPunctuation{"。", ".", TPieceKind::Closing}, TPunctuation{"．", ".", TPieceKind::Closing},
    TPunctuation{"、", ",", TPieceKind::Closing}, TPunctuation{"，", ",", TPieceKind::Closing},
    TPunctuation{"！", "!", TPieceKind::Closing}, TPunctuation{"？", "?", TPieceKind::Closing},
    TPunctuation{"：", ":", TPieceKind::Closing}, TPunctuation{"；", ";", TPieceKind::Closing},
    TPunctuation{"「", "\"", TPieceKind::Opening}, TPunctuation{"」", "\"", TPieceKind::Closing},
    TPunctuation{"『", "\"", TPieceKind::Opening}, TPunctuation{"』", "\"", TPieceKind::Closing},
    TPunctuation{"（", "(", TPieceKind::Opening}, TPunctuation{"）", ")", TPieceKind::Closing},
    TPunctuation{".", ".", TPieceKind::Closing}, TPunctuation{",", ",", TPieceKind::Closing},
    TPunctuation{"!", "!", TPieceKind::Closing}, TPunctuation{"?", "?", TPieceKind::Closing},
    TPunctuation{":", ":", TPieceKind::Closing}, TPunctuation{";", ";", TPieceKind::Closing},
    TPunctuation{"(", "(", TPieceKind::Opening}, TPunctuation{")", ")", TPieceKind::Closing},
    TPunctuation{"・", "", TPieceKind::Word},
};

// Particles and auxiliaries outside a predicate's ending: the few with a plain English counterpart are
// written as a role word, the others left out. Read from the data file, keyed by base form; a subclass
// narrows a form that means different things ("が" marks the subject, but joins clauses as "but").
struct TFunctionWord {
    std::string_view baseForm;
    std::string_view subclass; // empty: any
    std::string_view english;  // empty: left out
};

constexpr std::string_view FunctionWordsFileName = "japanese-gloss-words.tsv";

const std::vector<TFunctionWord>& FunctionWords()
{
    static const std::vector<TFunctionWord> words = [] {
        std::vector<TFunctionWord> rows;
        for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile(FunctionWordsFileName))) {
            rows.push_back({fields[0], fields.size() > 1 ? fields[1] : std::string_view(),
                            fields.size() > 2 ? fields[2] : std::string_view()});
        }
        return rows;
    }();
    return words;
}

// The table's row for a word, or null.
const TFunctionWord* FunctionWordOf(const TMorpheme& word)
{
    for (const TFunctionWord& function : FunctionWords()) {
        if (function.baseForm == word.baseForm &&
            (function.subclass.empty() || function.subclass == word.subclass || function.subclass == word.subclass2)) {
            return &function;
        }
    }
    return nullptr;
}

// The role word of a particle or auxiliary; empty when it is left out.
std::string_view FunctionWordGloss(const TMorpheme& word)
{
    const TFunctionWord* function = FunctionWordOf(word);
    return function != nullptr ? function->english : std::string_view();
}

constexpr std::string_view DependentClass = "非自立";
constexpr std::string_view VerbalNounClass = "サ変接続";
constexpr std::string_view DoVerb = "する";
// ある: the dictionary tells its senses only in notes ("of inanimate objects"); it is being, there is.
constexpr std::string_view ExistenceVerb = "ある";
constexpr std::size_t MaxSensesTried = 8;
constexpr std::string_view DoerParticle = "に";
constexpr std::string_view AttributiveForm = "体言接続"; // MeCab's form of な before a noun
constexpr std::string_view PassiveDoer = "by";
constexpr std::size_t NoDoer = static_cast<std::size_t>(-1);

// The slot a word of MeCab's part of speech fills in English.
TSlot SlotOfPartOfSpeech(std::string_view partOfSpeech)
{
    return partOfSpeech == "動詞" ? TSlot::Verb : partOfSpeech == "形容詞" ? TSlot::Adjective
                                   : partOfSpeech == "副詞"                 ? TSlot::Adverb
                                                                            : TSlot::Noun;
}
constexpr std::string_view VerbMarker = "to ";

std::string JoinPieces(const std::vector<TPiece>& pieces)
{
    std::string line;
    TPieceKind previous = TPieceKind::Opening;
    for (const TPiece& piece : pieces) {
        if (piece.text.empty()) {
            continue;
        }
        if (piece.kind != TPieceKind::Closing && previous != TPieceKind::Opening) {
            line.push_back(' ');
        }
        line += piece.text;
        previous = piece.kind;
    }
    return line;
}

} // namespace

std::string EnglishHeadGloss(const TEdictEntry& entry)
{
    for (const std::string_view gloss : entry.glosses) {
        std::string plain = PlainGloss(gloss);
        if (plain.size() > VerbMarker.size() && plain.compare(0, VerbMarker.size(), VerbMarker) == 0) {
            plain.erase(0, VerbMarker.size());
        }
        if (!plain.empty()) {
            return plain;
        }
    }
    return std::string(entry.headword);
}

TJapaneseGlosser::TJapaneseGlosser(const TEdict& edict, const std::string& mecabDictionaryDir,
                                   const TEnglishFrequency* frequency)
    : edict_(edict)
    , frequency_(frequency)
    , analyser_(mecabDictionaryDir)
    , lexicon_(edict, frequency)
{
}

TJapaneseGlosser::~TJapaneseGlosser() = default;

std::optional<std::string> TJapaneseGlosser::WordGloss(const TMorpheme& word, TSlot slot) const
{
    const std::string_view surface = word.surface;
    const std::string_view baseForm = word.baseForm;
    // The reading tells homographs apart (彼 is "he" as かれ, "that" as あれ); it is the reading of the
    // surface, so it only helps a word that is not inflected.
    const TUserDictionary* user = CurrentUserDictionary();
    const TEdictEntry* entry = user != nullptr ? user->Edict().Find(baseForm) : nullptr;
    if (entry == nullptr) {
        entry = !word.surfaceReading.empty() && baseForm == surface ? edict_.Find(baseForm, word.surfaceReading)
                                                                    : edict_.Find(baseForm);
    }
    if (entry == nullptr && baseForm != surface) {
        entry = edict_.Find(surface);
    }
    if (entry == nullptr) {
        return std::nullopt;
    }
    // The sense for the word's part of speech, never a dictionary note on the word: a word whose
    // senses are all notes ("particle indicating ...") is left out.
    std::string gloss = SenseForSlot(*entry, slot, frequency_);
    if (!IsDictionaryNote(gloss)) {
        return gloss;
    }
    for (std::string& sense : EntrySenses(*entry, MaxSensesTried)) {
        if (!IsDictionaryNote(sense)) {
            return std::move(sense);
        }
    }
    return std::string();
}

namespace {

// Where a word heads a predicate whose ending is glossed with it.
struct TPredicateHead {
    TPredicateKind kind = TPredicateKind::Verb;
    std::size_t endingFrom = 0; // the word the ending follows: the head, or する after a verbal noun
};

bool IsCopula(const TMorpheme& word)
{
    // な before a noun is the attributive form of a na-adjective, no predicate.
    return word.partOfSpeech == "助動詞" && (word.baseForm == "だ" || word.baseForm == "です") &&
           word.conjugationForm != AttributiveForm;
}

std::optional<TPredicateHead> PredicateHeadAt(const std::vector<TMorpheme>& words, const std::vector<std::size_t>& endingLengths,
                                              std::size_t i)
{
    const TMorpheme& word = words[i];
    const bool next = i + 1 < words.size();
    if (word.partOfSpeech == "動詞" && word.subclass == "自立") {
        return TPredicateHead{TPredicateKind::Verb, i};
    }
    // An adjective says something of its own at the end of a clause; before a noun it describes it (大きい
    // 都市), in its く form it tells how (早く起きる).
    if (word.partOfSpeech == "形容詞" && word.subclass == "自立" &&
        (PredicateEndingEnd(words, i) > i + 1 || (word.conjugationForm == "基本形" && (!next || words[i + 1].partOfSpeech != "名詞")))) {
        return TPredicateHead{TPredicateKind::Adjective, i};
    }
    if (word.partOfSpeech == "名詞" && next && words[i + 1].baseForm == DoVerb && word.subclass == VerbalNounClass) {
        return TPredicateHead{TPredicateKind::Verb, i + 1};
    }
    const bool negatedCopula = NegatedCopulaParticles(words, i + 1) > 0;
    // A noun is a predicate with the copula, or with a modality's ending of its own (本当かもしれない).
    if (word.partOfSpeech == "名詞" && word.subclass != DependentClass && next &&
        (IsCopula(words[i + 1]) || negatedCopula || endingLengths[i + 1] > 0)) {
        return TPredicateHead{TPredicateKind::Noun, i};
    }
    return std::nullopt;
}

// The agreement of a subject glossed as `english`: a pronoun's own, any other noun's the third person's.
TAgreement AgreementOfGloss(std::string_view english)
{
    if (english == "I") {
        return TAgreement::FirstSingular;
    }
    return english == "we" || english == "you" || english == "they" ? TAgreement::Plural : TAgreement::ThirdSingular;
}

bool IsEndMark(const TMorpheme& word)
{
    return word.surface == "。" || word.surface == "．" || word.surface == "？" || word.surface == "?" || word.surface == ".";
}

constexpr std::string_view OnlyParticle = "しか";
constexpr std::string_view AlsoParticle = "も";
constexpr std::string_view QuestionParticle = "か";
constexpr std::string_view NeverWord = "never ";

// 誰 and 何 before も: with a denial after them "nobody", "nothing"; a second one "anyone", "anything".
// Before a か inside the sentence they name one not known: "someone", "something" (誰かが来た).
struct TNoneWord {
    std::string_view japanese;
    std::string_view denying;
    std::string_view after;
    std::string_view some;
};
constexpr std::array NoneWords{TNoneWord{"誰", "nobody", "anyone", "someone"}, TNoneWord{"何", "nothing", "anything", "something"},
                               TNoneWord{"どこ", "nowhere", "anywhere", "somewhere"}};

constexpr TNoneWord DroppedAlso{"も", "", "", ""}; // the も of 誰も, said by "nobody"

const TNoneWord* NoneWordOf(const TMorpheme& word)
{
    const auto* found = std::find_if(NoneWords.begin(), NoneWords.end(), [&](const TNoneWord& none) { return none.japanese == word.baseForm; });
    return found == NoneWords.end() ? nullptr : &*found;
}

// しか … ない is "only": the act is done, by or to what しか follows (田中さんしか来なかった: only Tanaka
// came). 誰も … ない is "nobody": the denial is in the word. Either way the verb is written affirmative,
// or the gloss would tell the opposite ("Tanaka did not come", "who also was not").
void TakeDenialIntoWords(TJapanesePredicate& predicate, std::vector<TPiece>& pieces,
                         const std::vector<std::pair<std::size_t, const TNoneWord*>>& nonePieces)
{
    predicate.negative = false;
    bool first = true;
    for (const auto& [at, none] : nonePieces) {
        pieces[at].text = std::string(first ? none->denying : none->after);
        first = false;
    }
}

constexpr std::string_view HedgesFileName = "japanese-gloss-hedges.tsv";

struct THedge {
    std::string_view baseForm;
    bool ease; // else hearsay
    std::string_view english;
    std::string_view subclass; // MeCab's subclass that narrows it, or empty: any
};

const THedge* HedgeOf(const TMorpheme& word)
{
    static const std::vector<THedge> hedges = [] {
        std::vector<THedge> rows;
        for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile(HedgesFileName))) {
            if (fields.size() >= 3) {
                rows.push_back({fields[0], fields[1] == "ease", fields[2], fields.size() >= 4 ? fields[3] : std::string_view()});
            }
        }
        return rows;
    }();
    const auto found = std::find_if(hedges.begin(), hedges.end(), [&](const THedge& hedge) {
        return hedge.baseForm == word.baseForm && (hedge.subclass.empty() || hedge.subclass == word.subclass);
    });
    return found == hedges.end() ? nullptr : &*found;
}

constexpr std::string_view FactNominal = "こと";
constexpr std::string_view ReasonNominal = "わけ";
constexpr std::string_view NotThat = "it is not that";

// Where ことはない, わけではない after a predicate at words[at] end, or 0: they deny the predicate before them
// as a whole (食べられないことはない: it is not that one cannot eat), a second denial the gloss must not drop
// nor join to the first.
// こと only after a denial: 会ったことはない is an experience never had, 行くことはない no need to go.
std::size_t DeniedNominalEnd(const std::vector<TMorpheme>& words, std::size_t at, bool afterDenial)
{
    if (at >= words.size() || words[at].subclass != DependentClass ||
        !(words[at].baseForm == ReasonNominal || (afterDenial && words[at].baseForm == FactNominal))) {
        return 0;
    }
    std::size_t next = at + 1;
    while (next < words.size() && (words[next].partOfSpeech == "助詞" || (words[next].baseForm == "だ" && words[next].partOfSpeech == "助動詞"))) {
        ++next; // では, は, も
    }
    if (next == at + 1 || next >= words.size()) {
        return 0;
    }
    const std::size_t end = PredicateEndingEnd(words, next);
    const bool denied = words[next].baseForm == "ない" ||
                        (words[next].baseForm == "ある" && ReadPredicateEnding(words, next, end).negative);
    return denied ? end : 0;
}

constexpr std::string_view GuessWord = "probably";

// Where のではないか, んじゃないかな after a predicate at words[at] end, or 0: the speaker's guess that it
// is so (雨が降るんじゃないか: it will probably rain), never a denial of it.
std::size_t GuessEnd(const std::vector<TMorpheme>& words, std::size_t at)
{
    if (at >= words.size() || words[at].subclass != DependentClass || (words[at].baseForm != "の" && words[at].baseForm != "ん")) {
        return 0;
    }
    std::size_t next = at + 1;
    if (next < words.size() && words[next].surface == "じゃ") {
        ++next;
    } else if (next + 1 < words.size() && words[next].surface == "で" && words[next + 1].surface == "は") {
        next += 2;
    } else {
        return 0;
    }
    if (next >= words.size() || words[next].baseForm != "ない") {
        return 0;
    }
    ++next;
    while (next < words.size() && words[next].partOfSpeech == "助動詞" &&
           (words[next].baseForm == "です" || words[next].baseForm == "だ" || words[next].baseForm == "う")) {
        ++next; // でしょう, だろう
    }
    if (next >= words.size() || words[next].surface != QuestionParticle) {
        return 0;
    }
    ++next;
    while (next < words.size() && words[next].subclass == "終助詞") {
        ++next; // かな, かね
    }
    return next;
}

// Where in words[from, end) an adjective of ease stands (読み|にくい), or end.
std::size_t EaseWordIn(const std::vector<TMorpheme>& words, std::size_t from, std::size_t end)
{
    for (std::size_t at = from; at < end; ++at) {
        if (const THedge* hedge = HedgeOf(words[at]); hedge != nullptr && hedge->ease && words[at].partOfSpeech == "形容詞") {
            return at;
        }
    }
    return end;
}

// The hedge after a predicate's ending at words[at], if it closes the clause: a hearsay word is one only
// with nothing or the copula after it (行くように言った is no "apparently").
const THedge* ClosingHedge(const std::vector<TMorpheme>& words, std::size_t at)
{
    if (at >= words.size()) {
        return nullptr;
    }
    const THedge* hedge = HedgeOf(words[at]);
    if (hedge == nullptr || hedge->ease) {
        return hedge != nullptr && words[at].partOfSpeech == "形容詞" ? hedge : nullptr;
    }
    std::size_t next = at + 1;
    if (next < words.size() && IsCopula(words[next])) {
        ++next;
    }
    return next == words.size() || IsEndMark(words[next]) || words[next].surface == "、" ? hedge : nullptr;
}

constexpr std::string_view WithoutForm = "ず"; // 言わず(に): the act left undone
constexpr std::string_view WithoutWord = "without ";

// Where a verb denied in its ず form (and the に after it) ends, or 0: 言わずに is "without saying",
// an act left undone beside the next, never a denied statement of its own.
std::size_t WithoutEnd(const std::vector<TMorpheme>& words, std::size_t end, const TJapanesePredicate& predicate, TPredicateKind kind)
{
    if (!predicate.negative || kind != TPredicateKind::Verb || end == 0 || words[end - 1].surface != WithoutForm) {
        return 0;
    }
    return end < words.size() && words[end].baseForm == DoerParticle && words[end].partOfSpeech == "助詞" ? end + 1 : end;
}

// "without saying", with 誰も, 何も before it as "anyone", "anything" after the act.
std::string WithoutGloss(std::string_view verb, std::vector<TPiece>& pieces, const std::vector<std::pair<std::size_t, const TNoneWord*>>& nonePieces)
{
    const std::size_t blank = verb.find(' ');
    std::string gloss = std::string(WithoutWord) + PresentParticiple(verb.substr(0, blank)) +
                        (blank == std::string_view::npos ? "" : std::string(verb.substr(blank)));
    for (const auto& [at, none] : nonePieces) {
        pieces[at].text.clear();
        if (!none->after.empty()) {
            gloss += " " + std::string(none->after);
        }
    }
    return gloss;
}

} // namespace

std::string TJapaneseGlosser::Gloss(std::string_view line) const
{
    const std::optional<std::vector<TMorpheme>> words = analyser_.Read(line);
    if (!words) {
        return std::string(line);
    }
    const std::vector<std::size_t> endingLengths = ModalityEndingLengths(*words);
    std::vector<TPiece> pieces;
    std::optional<TAgreement> subject; // of the last noun marked with は or が
    bool questionWritten = false;
    std::size_t doerPiece = NoDoer; // the piece of the clause's last に, which a passive makes "by"
    bool onlyBeforeDenial = false;     // しか in the clause so far
    std::size_t neverPiece = NoDoer;   // an adverb glossed "never" (二度と), whose denial the verb repeats
    std::string_view objectKinds;      // of the noun before the clause's を: what decides its verb's sense
    std::string_view subjectKinds;     // of the noun before the clause's は or が: an adjective's
    std::vector<std::pair<std::size_t, const TNoneWord*>> nonePieces; // 誰, 何 before their も, and the も
    for (std::size_t i = 0; i < words->size(); ++i) {
        const TMorpheme& word = (*words)[i];
        const std::string_view surface = word.surface;
        const std::string_view partOfSpeech = word.partOfSpeech;

        // みたい, らしい after a noun (休みみたい, 病気らしい): what the speaker gathers, as after a predicate.
        if (const THedge* hedge = ClosingHedge(*words, i); hedge != nullptr && !hedge->ease && !pieces.empty()) {
            pieces.insert(pieces.end() - 1, {std::string(hedge->english), TPieceKind::Word});
            i = i + 1 < words->size() && IsCopula((*words)[i + 1]) ? i + 1 : i;
            continue;
        }
        if (partOfSpeech == "助詞" || partOfSpeech == "助動詞") {
            if (word.baseForm == OnlyParticle) {
                onlyBeforeDenial = true;
            }
            if (const TNoneWord* none = i > 0 && !pieces.empty() && word.baseForm == AlsoParticle ? NoneWordOf((*words)[i - 1]) : nullptr) {
                nonePieces.emplace_back(pieces.size() - 1, none);
                pieces.push_back({std::string(FunctionWordGloss(word)), TPieceKind::Word});
                nonePieces.emplace_back(pieces.size() - 1, &DroppedAlso);
                continue; // 誰も: its も goes into "nobody" once the denial comes
            }
            // 誰か before a particle (誰かが, 何かを): someone, something; at the end か asks
            if (const TNoneWord* none = i > 0 && !pieces.empty() && word.surface == QuestionParticle ? NoneWordOf((*words)[i - 1]) : nullptr;
                none != nullptr && i + 1 < words->size() && (*words)[i + 1].partOfSpeech == "助詞" &&
                (*words)[i + 1].subclass != "終助詞") {
                pieces.back().text = std::string(none->some);
                continue;
            }
            if (i > 0 && word.baseForm == "を") {
                objectKinds = lexicon_.NounKinds((*words)[i - 1].baseForm);
            } else if (i > 0 && (word.baseForm == "は" || word.baseForm == "が") && word.subclass != "接続助詞") {
                subjectKinds = lexicon_.NounKinds((*words)[i - 1].baseForm);
            }
            if ((word.baseForm == "は" || word.baseForm == "が") && !pieces.empty() && word.subclass != "接続助詞") {
                subject = AgreementOfGloss(pieces.back().text);
            }
            // な of a na-adjective before its noun (好きな猫) says nothing the noun order does not.
            if (word.partOfSpeech == "助動詞" && word.conjugationForm == AttributiveForm) {
                continue;
            }
            if (word.baseForm == DoerParticle) {
                doerPiece = pieces.size();
            }
            pieces.push_back({std::string(FunctionWordGloss(word)), TPieceKind::Word});
            continue;
        }
        const auto* punctuation = std::find_if(PunctuationTable.begin(), PunctuationTable.end(),
                                               [&](const TPunctuation& p) { return p.japanese == surface; });
        if (punctuation != PunctuationTable.end()) {
            if (!(questionWritten && IsEndMark(word))) {
                pieces.push_back({std::string(punctuation->english), punctuation->kind});
            }
            questionWritten = false;
            doerPiece = NoDoer;
            neverPiece = NoDoer;
            objectKinds = {};
            subjectKinds = {};
            onlyBeforeDenial = false;
            nonePieces.clear();
            continue;
        }
        // A predicate is glossed with its ending as one: "did not open", "is not doctor", "must go".
        if (const std::optional<TPredicateHead> head = PredicateHeadAt(*words, endingLengths, i)) {
            std::size_t end = PredicateEndingEnd(*words, head->endingFrom);
            // a guess the ending took in (知っているのではないでしょうか) is cut off, to be said as one
            for (std::size_t at = head->endingFrom + 1; at < end; ++at) {
                if (GuessEnd(*words, at) >= end) {
                    end = at;
                    break;
                }
            }
            TJapanesePredicate predicate = ReadPredicateEnding(*words, head->endingFrom, end);
            predicate.kind = head->kind;
            const THedge* hedge = ClosingHedge(*words, end);
            const std::size_t easeAt = EaseWordIn(*words, head->endingFrom + 1, end);
            if (easeAt < end) {
                // 読みにくい: the ending is the adjective's (読みにくくなかった), and the act is its complement
                hedge = HedgeOf((*words)[easeAt]);
                predicate = ReadPredicateEnding(*words, easeAt, end);
                predicate.kind = TPredicateKind::Adjective;
            } else if (hedge != nullptr && hedge->ease) {
                hedge = nullptr;
            } else if (hedge != nullptr) {
                pieces.push_back({std::string(hedge->english), TPieceKind::Word});
                end = end + 1 < words->size() && IsCopula((*words)[end + 1]) ? end + 2 : end + 1;
            }
            // られる after a verb of class v1 is the passive or the potential: with a doer before it the
            // passive, else what can be done.
            if (predicate.rareru && !predicate.reru && !predicate.causative && doerPiece == NoDoer) {
                predicate.rareru = false;
                predicate.modalities.Add(TModality::Can);
            }
            // Only a verb's own passive: with a する-noun, に is mostly where (ネットワークに接続される).
            if (predicate.rareru && !predicate.causative && doerPiece != NoDoer && head->endingFrom == i) {
                pieces[doerPiece].text = PassiveDoer; // 犬にかまれた: "by" the dog
            }
            std::string english;
            if (head->kind == TPredicateKind::Verb || !(head->kind == TPredicateKind::Adjective && word.baseForm == "ない")) {
                const TSlot slot = head->kind == TPredicateKind::Verb ? TSlot::Verb : SlotOfPartOfSpeech(partOfSpeech);
                // めがねをかける: wear, never hang up; 音が大きい: loud
                const std::string_view partnerSense = head->kind == TPredicateKind::Verb ? lexicon_.SenseBeside(word.baseForm, "v", objectKinds)
                                                      : head->kind == TPredicateKind::Adjective ? lexicon_.SenseBeside(word.baseForm, "adj", subjectKinds)
                                                                                                : std::string_view();
                const TFunctionWord* suffix = word.subclass == "接尾" ? FunctionWordOf(word) : nullptr; // 処理中です
                english = suffix != nullptr        ? std::string(suffix->english)
                          : partnerSense.empty() ? WordGloss(word, slot).value_or(NarrowFullWidth(surface))
                                                 : std::string(partnerSense);
                if (english.empty() && head->kind == TPredicateKind::Verb && word.baseForm == ExistenceVerb) {
                    english = "be";
                }
                if (hedge != nullptr && hedge->ease) {
                    english = std::string(hedge->english) + " " + english;
                }
            } else {
                predicate.negative = !predicate.negative; // ない on its own: "is not", there is none
            }
            if (const std::size_t withoutEnd = WithoutEnd(*words, end, predicate, head->kind); withoutEnd > 0 && !english.empty()) {
                pieces.push_back({WithoutGloss(english, pieces, nonePieces), TPieceKind::Word});
                nonePieces.clear();
                i = withoutEnd - 1;
                continue;
            }
            // 二度と…ない: "never again" says the denial once; a prohibition keeps its "do not" (never come
            // again is "do not come again")
            if (neverPiece != NoDoer && (predicate.negative || predicate.forbidding)) {
                if (predicate.forbidding || predicate.request) {
                    pieces[neverPiece].text.erase(0, NeverWord.size());
                } else {
                    predicate.negative = false;
                }
                neverPiece = NoDoer;
            }
            if (predicate.negative && (onlyBeforeDenial || !nonePieces.empty())) {
                TakeDenialIntoWords(predicate, pieces, nonePieces);
                if (english.empty() && head->kind == TPredicateKind::Verb) {
                    english = "be"; // ない of ある went into "nothing": what is left is that it is
                }
            }
            // With no subject in sight, a group that starts with "be" takes "is" ("was stolen", "is not
            // doctor"); any other takes "do", which the dropped "I" or "you" of Japanese asks for as well.
            const bool startsWithBe = predicate.kind != TPredicateKind::Verb || predicate.rareru || predicate.progressive;
            const TAgreement agreement = subject.value_or(startsWithBe ? TAgreement::ThirdSingular : TAgreement::Plural);
            if (const std::size_t guessEnd = GuessEnd(*words, end); guessEnd > 0) {
                pieces.push_back({std::string(GuessWord), TPieceKind::Word});
                end = guessEnd;
            }
            if (const std::size_t deniedEnd = DeniedNominalEnd(*words, end, predicate.negative); deniedEnd > 0) {
                pieces.push_back({std::string(NotThat), TPieceKind::Word});
                end = deniedEnd;
            }
            pieces.push_back({EnglishPredicateGloss(predicate, english, agreement), TPieceKind::Word});
            // か inside the sentence (来るかどうか) asks nothing of the reader.
            if (predicate.question && (end == words->size() || IsEndMark((*words)[end]))) {
                pieces.push_back({"?", TPieceKind::Closing});
                questionWritten = true;
            }
            i = end - 1;
            continue;
        }
        // 嫌いなわけではない: it is not that one dislikes; "that" goes before the word it denies.
        if (const std::size_t deniedEnd = DeniedNominalEnd(*words, i, false); deniedEnd > 0 && !pieces.empty()) {
            pieces.insert(pieces.end() - 1, {std::string(NotThat), TPieceKind::Word});
            i = deniedEnd - 1;
            continue;
        }
        // Words that only carry grammar (こと, もの, いる after a verb) have no gloss of their own.
        if (word.subclass == DependentClass) {
            continue;
        }
        // この, ここ: the dictionary spells other words so (その: 園, a garden), the table says them; so it
        // does 中 after a noun (処理中: in progress, never "medium") and the polite お and ご before one,
        // which say nothing English writes (ご迷惑: trouble, never "five" and "trouble")
        if (const TFunctionWord* demonstrative = partOfSpeech == "連体詞" || partOfSpeech == "接頭詞" || word.subclass == "代名詞" ||
                                                         word.subclass == "接尾"
                                                     ? FunctionWordOf(word)
                                                     : nullptr) {
            pieces.push_back({std::string(demonstrative->english), TPieceKind::Word});
            continue;
        }
        const std::optional<std::string> gloss = WordGloss(word, SlotOfPartOfSpeech(partOfSpeech));
        if (gloss && partOfSpeech == "副詞" && gloss->starts_with(NeverWord)) {
            neverPiece = pieces.size();
        }
        pieces.push_back({gloss ? *gloss : NarrowFullWidth(surface), TPieceKind::Word});
    }
    return JoinPieces(pieces);
}
