#pragma once

#include <string>
#include <string_view>
#include <vector>

// English inflection both ways, on lower-case ASCII words: the irregular forms come from the data file
// english-irregular.tsv, the rest from the regular spelling rules.

// The word with its ASCII capitals made small; other bytes (UTF-8 included) stay as they are.
std::string Lower(std::string_view text);

// The forms a lower-case English word may come from, most likely first, the word itself not included:
// an irregular form's base ("went" gives "go"), then the regular ones ("cats" gives "cat", "boxes" gives
// "box", "liked" gives "like", "running" gives "run").
std::vector<std::string> BaseFormCandidates(std::string_view lowerCaseWord);

// The past tense of a verb: "went", "liked", "stopped", "studied".
std::string PastForm(std::string_view base);

// The past participle of a verb: "gone", "liked", "stopped".
std::string PastParticiple(std::string_view base);

// The -ing form of a verb: "running", "making", "dying", "seeing".
std::string PresentParticiple(std::string_view base);

// The third person singular present of a verb: "goes", "has", "watches", "studies", "plays".
std::string ThirdPersonSingular(std::string_view base);

// The plural of a noun: "children", "boxes", "cities", "days", "knives".
std::string PluralForm(std::string_view singular);

// The base (singular, infinitive) when the word is a known irregular form of a word of that kind
// ("verb", "noun", "adj"), else empty: "saw" is a form of the verb "see", but not of any noun.
std::string IrregularBase(std::string_view lowerCaseWord, std::string_view kind);

// The bases a comparative or superlative may come from, most likely first: "better" gives "good",
// "bigger" "big", "easier" "easy", "larger" "large" (and "larg"), "tallest" "tall".
std::vector<std::string> AdjectiveBaseCandidates(std::string_view lowerCaseWord);
