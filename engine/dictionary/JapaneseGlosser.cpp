#include "engine/dictionary/JapaneseGlosser.h"

#include "engine/dictionary/JapaneseWordChoice.h"
#include "engine/dictionary/UserDictionary.h"
#include "engine/dictionary/SenseRanking.h"
#include "engine/japanese/JapaneseAnalysis.h"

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

// Particles and auxiliary verbs carry grammar rather than meaning; the few with a plain English
// counterpart are written, the others left out. Keyed by base form; `partOfSpeech2` narrows a form
// that means different things ("が" marks the subject, but joins clauses as "but").
struct TFunctionWord {
    std::string_view baseForm;
    std::string_view partOfSpeech2; // empty: any
    std::string_view english;       // empty: left out
};

constexpr std::array FunctionWordTable{
    TFunctionWord{"の", "", "of"},          TFunctionWord{"に", "", "to"},
    TFunctionWord{"へ", "", "to"},          TFunctionWord{"で", "格助詞", "at"},
    TFunctionWord{"と", "", "and"},         TFunctionWord{"から", "", "from"},
    TFunctionWord{"まで", "", "until"},     TFunctionWord{"より", "", "than"},
    TFunctionWord{"も", "", "also"},        TFunctionWord{"や", "", "and"},
    TFunctionWord{"が", "接続助詞", "but"}, TFunctionWord{"けど", "", "but"},
    TFunctionWord{"けれど", "", "but"},     TFunctionWord{"けれども", "", "but"},
    TFunctionWord{"です", "", "is"},        TFunctionWord{"だ", "", "is"},
    TFunctionWord{"ない", "", "not"},       TFunctionWord{"ぬ", "", "not"},
    TFunctionWord{"ん", "", "not"},
    TFunctionWord{"たい", "", "want"},      TFunctionWord{"まい", "", "will not"},
};

constexpr std::string_view DependentClass = "非自立";
constexpr std::string_view VerbalNounClass = "サ変接続";
constexpr std::string_view DoVerb = "する";
constexpr std::size_t MaxSensesTried = 8;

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
{
}

TJapaneseGlosser::~TJapaneseGlosser() = default;

std::string TJapaneseGlosser::Gloss(std::string_view line) const
{
    const std::optional<std::vector<TMorpheme>> words = analyser_.Read(line);
    if (!words) {
        return std::string(line);
    }
    std::vector<TPiece> pieces;
    bool verbalNounBefore = false; // 保存 of 保存する: the noun is glossed as the verb, する left out
    for (std::size_t i = 0; i < words->size(); ++i) {
        const TMorpheme& word = (*words)[i];
        const std::string_view surface = word.surface;
        const std::string_view partOfSpeech = word.partOfSpeech;
        const std::string_view baseForm = word.baseForm;
        const bool afterVerbalNoun = verbalNounBefore;
        verbalNounBefore = false;
        if (afterVerbalNoun && baseForm == DoVerb) {
            continue;
        }
        const bool verbalNoun = word.subclass == VerbalNounClass && i + 1 < words->size() && (*words)[i + 1].baseForm == DoVerb;
        verbalNounBefore = verbalNoun;

        if (partOfSpeech == "助詞" || partOfSpeech == "助動詞") {
            for (const TFunctionWord& function : FunctionWordTable) {
                if (function.baseForm == baseForm &&
                    (function.partOfSpeech2.empty() || function.partOfSpeech2 == word.subclass)) {
                    pieces.push_back({std::string(function.english), TPieceKind::Word});
                    break;
                }
            }
            continue;
        }
        const auto* punctuation = std::find_if(PunctuationTable.begin(), PunctuationTable.end(),
                                               [&](const TPunctuation& p) { return p.japanese == surface; });
        if (punctuation != PunctuationTable.end()) {
            pieces.push_back({std::string(punctuation->english), punctuation->kind});
            continue;
        }
        // Words that only carry grammar (こと, もの, いる after a verb) have no gloss of their own.
        if (word.subclass == DependentClass) {
            continue;
        }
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
            pieces.push_back({NarrowFullWidth(surface), TPieceKind::Word});
            continue;
        }
        // The sense for the word's part of speech, never a dictionary note on the word: a word whose
        // senses are all notes ("particle indicating ...") is left out.
        const std::string gloss = SenseForSlot(*entry, verbalNoun ? TSlot::Verb : SlotOfPartOfSpeech(partOfSpeech), frequency_);
        if (!IsDictionaryNote(gloss)) {
            pieces.push_back({gloss, TPieceKind::Word});
            continue;
        }
        for (const std::string& sense : EntrySenses(*entry, MaxSensesTried)) {
            if (!IsDictionaryNote(sense)) {
                pieces.push_back({sense, TPieceKind::Word});
                break;
            }
        }
    }
    return JoinPieces(pieces);
}
