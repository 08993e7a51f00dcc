#pragma once

#include "engine/ClauseTree.h"
#include "engine/JapaneseToEnglish.h"
#include "engine/dictionary/JapaneseWordChoice.h"
#include "engine/japanese/JapaneseAnalysis.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Japanese to English over the shared clause tree: the tree that AnalyseJapanese builds, its words still
// Japanese, becomes the same tree with English words, and EnglishTreeWriter writes it. The transfer runs
// in stages on every clause, those inside it too: the roles the particles give become English roles and
// prepositions (the preposition table read backwards), the words are chosen for their slots by the
// lexicon the rule-based direction uses, the predicate's features and modalities are carried over,
// nouns take their articles and number, and the clauses inside take English connectives. A stage that
// is not sure of its part refuses, and then the whole sentence is refused.

// The tree with English words, or nothing when any stage refuses.
std::optional<TClause> TransferJapaneseTree(const TClause& japanese, const TJapaneseLexicon& lexicon,
                                            const TEnglishNameWriter& names);

// Whether an English verb takes the one its act reaches as its indirect object ("lent me an umbrella"),
// as engine/data/english-recipient-verbs.tsv lists them; others say it with "for".
bool TakesRecipient(std::string_view englishVerb);

// The English sentence of MeCab's words through the tree (analysed, transferred, written), or nothing.
std::optional<std::string> TranslateJapaneseTree(const std::vector<TMorpheme>& words, const TJapaneseLexicon& lexicon,
                                                const TEnglishNameWriter& names);
