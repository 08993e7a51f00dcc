#pragma once

#include "engine/ClauseTree.h"
#include "engine/japanese/JapaneseAnalysis.h"

#include <optional>
#include <string>
#include <vector>

// A Japanese sentence as the shared clause tree, its words still Japanese: base forms for predicates,
// nouns as written, particles as the markers of their phrases. Clauses joined by a connective, reported
// by と or asked about by か, and clauses before a noun are analysed in turn, so that a sentence of three
// clauses is one tree.

// The tree of the sentence, or nothing when its shape is beyond these rules (a predicate whose sense the
// rules do not model, られる with no one named as the doer, a phrase of words that make no noun phrase).
std::optional<TClause> AnalyseJapanese(const std::vector<TMorpheme>& words);

// The conjugation class of a verb or adjective as EDICT tags it ("v5k", "v1", "vs-i", "adj-i"), from
// MeCab's conjugation type; "adj-na" for an adjectival noun, "n" for another noun; empty for other words.
std::string WordClassOf(const TMorpheme& word);
