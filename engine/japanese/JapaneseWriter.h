#pragma once

#include "engine/ClauseTree.h"

#include <optional>
#include <string>

// A clause tree whose words are Japanese (base forms with their conjugation class, particles as markers),
// written as one polite Japanese sentence: clauses joined by a connective first, each with the form its
// connective asks for; then the subject with its particle, times, adverbs, marked phrases, the object,
// reported clauses with と or か, purposes, and the predicate conjugated for its features. Clauses before
// a noun are written in plain form.

// The sentence, or nothing when the tree holds what these rules do not write (an unknown class, a feature
// with no Japanese form here, an English-only part such as a comparison).
std::optional<std::string> WriteJapanese(const TClause& clause);
