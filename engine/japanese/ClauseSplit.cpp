#include "ClauseSplit.h"

#include <array>

namespace {

struct TConnective {
    std::string_view baseForm;
    std::string_view english;
};

// Particles that join a clause to the next (MeCab's 接続助詞), and what they say.
constexpr std::array ClauseParticles{
    TConnective{"ので", "because"}, TConnective{"から", "because"}, TConnective{"が", "but"},
    TConnective{"けど", "but"},     TConnective{"けれど", "but"},   TConnective{"けれども", "but"},
    TConnective{"ば", "if"},
};

// Nouns that make the clause before them a time or a condition, with the particle that may follow.
constexpr std::array ClauseNouns{
    TConnective{"場合", "if"}, TConnective{"とき", "when"}, TConnective{"時", "when"},
    TConnective{"前", "before"}, TConnective{"後", "after"},
};

constexpr std::string_view ConnectingParticleClass = "接続助詞";
constexpr std::string_view CommaClass = "読点";

std::string_view Find(const auto& table, std::string_view baseForm)
{
    for (const TConnective& connective : table) {
        if (connective.baseForm == baseForm) {
            return connective.english;
        }
    }
    return {};
}

// Whether a word ends a clause's predicate: a verb, an adjective or an auxiliary.
bool EndsPredicate(const TMorpheme& word)
{
    return word.partOfSpeech == "動詞" || word.partOfSpeech == "形容詞" || word.partOfSpeech == "助動詞";
}

} // namespace

std::vector<TJapaneseClausePiece> SplitJapaneseClauses(const std::vector<TMorpheme>& words)
{
    std::vector<TJapaneseClausePiece> pieces(1);
    const auto cut = [&pieces](std::string_view connective) {
        if (!pieces.back().text.empty()) {
            pieces.back().connective = connective;
            pieces.emplace_back();
        }
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const TMorpheme& word = words[i];
        if (word.partOfSpeech == "記号" && word.subclass == CommaClass) {
            cut(pieces.back().connective);
            continue;
        }
        if (word.partOfSpeech == "助詞" && word.subclass == ConnectingParticleClass && !Find(ClauseParticles, word.baseForm).empty()) {
            cut(Find(ClauseParticles, word.baseForm));
            continue;
        }
        const std::string_view noun = word.partOfSpeech == "名詞" && i > 0 && EndsPredicate(words[i - 1])
                                          ? Find(ClauseNouns, word.baseForm)
                                          : std::string_view();
        if (!noun.empty()) {
            // "閉じる前に": the particle after the noun goes with it.
            if (i + 1 < words.size() && words[i + 1].partOfSpeech == "助詞" &&
                (words[i + 1].baseForm == "に" || words[i + 1].baseForm == "で" || words[i + 1].baseForm == "は")) {
                ++i;
            }
            cut(noun);
            continue;
        }
        pieces.back().text += word.surface;
    }
    if (pieces.size() > 1 && pieces.back().text.empty()) {
        pieces.pop_back();
    }
    return pieces;
}
