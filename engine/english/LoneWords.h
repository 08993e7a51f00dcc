#pragma once

#include "engine/english/EnglishAnalysis.h"

#include <functional>
#include <string_view>

// Whether a word is an adverb of manner the rules can place after a verb ("hard", "well").
using TAdverbCheck = std::function<bool(std::string_view)>;

// A linkage the parser found only by leaving one word unlinked ("I studied hard": "[hard]"), made whole
// where that word is sure to belong to the main verb: an adverb of manner standing last, right before the
// end mark, of a clause whose verb the left wall names. The word is then linked to that verb as the parser
// links such an adverb ("MVa"). False, and the linkage untouched, for any other word or place: a word left
// out elsewhere could belong to another phrase, and guessing its place could change the meaning.
bool AttachLoneAdverb(TLinkage& linkage, const TAdverbCheck& isMannerAdverb);
