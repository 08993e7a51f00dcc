#pragma once

#include "WordFrequency.h"

#include <string>
#include <string_view>
#include <vector>

// Choosing among a dictionary's English glosses by how common the English words are, and keeping the
// dictionary's notes out of a translation.

// The verb an English noun of action comes from, as WordNet lists it: "preservation" gives "preserve",
// "failure" "fail", "stoppage" "stop", "establishment" "establish"; a noun that is a verb itself
// ("copy") gives itself, and a phrase its verb and particle ("drawing up" gives "draw up"). Empty when no
// such verb is known.
std::string VerbOfNoun(std::string_view noun, const TEnglishFrequency& frequency);

// Whether a plain gloss (notes in brackets already removed) is the dictionary's description of a word
// rather than a translation of it: "particle indicating a question", "indicates passive voice", "a
// certain ...", "used to express ...", "....".
bool IsDictionaryNote(std::string_view plainGloss);

// Of a sense's glosses (plain, in the dictionary's order, none empty), the position of the one to write
// for a part of speech: the one whose count, quartered for each place it stands back, is highest; the
// first on a tie (and so when WordNet counts none of them). Glosses that are dictionary notes are
// passed over unless all are.
std::size_t MostCommonGloss(const std::vector<std::string>& glosses, TEnglishPart part, const TEnglishFrequency& frequency);
