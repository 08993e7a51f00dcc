#include "ClauseSplit.h"

#include "engine/japanese/JapaneseClauses.h"
#include "engine/japanese/JapanesePhrases.h"

namespace {

bool IsComma(const TMorpheme& word)
{
    return word.partOfSpeech == "記号" && word.subclass == "読点";
}

} // namespace

std::vector<TJapaneseClausePiece> SplitJapaneseClauses(const std::vector<TMorpheme>& words)
{
    std::vector<TJapaneseClausePiece> pieces(1);
    // The connective that opens the next clause ("so", "but"), held until that clause starts.
    std::string_view pending;
    const auto cut = [&pieces, &pending]() {
        if (!pieces.back().text.empty()) {
            pieces.emplace_back();
            pieces.back().connective = pending;
            pending = {};
        }
    };
    // The ば of なければならない or the と of ないといけない belongs to the modality's ending, never a condition.
    const std::vector<std::size_t> endingLengths = ModalityEndingLengths(words);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (endingLengths[i] > 0) {
            for (std::size_t k = i; k < i + endingLengths[i]; ++k) {
                pieces.back().text += words[k].surface;
            }
            i += endingLengths[i] - 1;
            continue;
        }
        if (IsComma(words[i])) {
            cut();
            continue;
        }
        // A conditional ending (たら) is the predicate's own, and a time after a noun (学生のとき) the noun's:
        // cutting them off would leave a broken clause.
        const std::optional<TConnectiveMatch> connective = ConnectiveAt(words, i);
        if (connective && !connective->drop && !connective->afterNoun) {
            if (connective->place == TConnectivePlace::Lead) {
                std::string& opening = pieces.back().connective;
                opening = opening.empty() ? std::string(connective->english) : opening + " " + std::string(connective->english);
            } else {
                pending = connective->english;
            }
            i += connective->length - 1;
            cut();
            continue;
        }
        pieces.back().text += words[i].surface;
    }
    if (pieces.size() > 1 && pieces.back().text.empty()) {
        pieces.pop_back();
    }
    return pieces;
}
