#pragma once

#include "engine/japanese/JapaneseAnalysis.h"

#include <string>
#include <string_view>
#include <vector>

// A Japanese sentence cut into its clauses, for translating clause by clause what the rules cannot take
// whole: cut at commas and after the connectives of japanese-connectives.tsv that follow a predicate
// (ので, けど, とき, 前に, 場合 ...), each clause with the English connective that opens its translation:
// the clause before "when" or "if", the clause after "so" or "but".

struct TJapaneseClausePiece {
    std::string text;       // the clause's Japanese, without its connective and the comma after it
    std::string connective; // "if", "when", "before", "after", "so", "but"; empty for none
};

// The clauses of a sentence (its end mark stays with the last one); one piece when nothing cuts it.
std::vector<TJapaneseClausePiece> SplitJapaneseClauses(const std::vector<TMorpheme>& words);
