#pragma once

#include "engine/english/EnglishAnalysis.h"

// Whether the parsed sentence holds a word (or a sequence of two) of the data file english-unsure.tsv:
// words whose sense the rules cannot place, so that a translation by them could turn the meaning round.
bool HasUnsureWords(const TLinkage& linkage);
