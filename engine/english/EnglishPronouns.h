#pragma once

#include <string>
#include <string_view>

// The English personal pronouns and their possessives, read by both directions.

// Whether a subject takes the verb forms of "I", "you"/plural, or the third person singular.
enum class TAgreement { FirstSingular, Plural, ThirdSingular };

struct TPronoun {
    std::string_view subject;    // "I", "we", "they"
    std::string_view object;     // "me", "us", "them"
    std::string_view possessive; // "my", "our", "their"
    TAgreement agreement;
};

// The personal pronoun by its subject form as written ("I", "she"; "i" is no pronoun), or null.
const TPronoun* FindPronoun(std::string_view subject);

// The personal pronoun one of whose forms is the lower-case word ("i", "me", "them"), or null.
const TPronoun* FindPronounByAnyForm(std::string_view lowerCaseWord);

// The possessive determiner of a personal pronoun in its subject form ("I" gives "my", "they" gives
// "their"); empty for any other word.
std::string PossessiveOf(std::string_view pronoun);
