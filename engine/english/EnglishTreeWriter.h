#pragma once

#include "engine/ClauseTree.h"

#include <optional>
#include <string>

// A clause tree with English words written as one English sentence: the analyser's reading of a sentence
// said back in its own language, which shows what it understood (roles, features, embedded clauses).
// Adverbial clauses come first with a comma, except "so" and "but", which follow the main clause.
// Nothing when the tree holds what the generator cannot write (two modalities that each take the verb
// group's head, a past future, a subject of joined parts).
std::optional<std::string> WriteEnglishTree(const TClause& clause);
