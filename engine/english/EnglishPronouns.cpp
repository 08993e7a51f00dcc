/*
 * Searches one constant table of pronouns row by row; the pointers handed out refer to that table,
 * so they stay valid for the whole run and are not to be freed.
 */
#include "engine/english/EnglishPronouns.h"

#include <array>

namespace {

constexpr std::array Pronouns{
    TPronoun{"I", "me", "my", TAgreement::FirstSingular},  TPronoun{"we", "us", "our", TAgreement::Plural},
    TPronoun{"you", "you", "your", TAgreement::Plural},    TPronoun{"he", "him", "his", TAgreement::ThirdSingular},
    TPronoun{"she", "her", "her", TAgreement::ThirdSingular}, TPronoun{"it", "it", "its", TAgreement::ThirdSingular},
    TPronoun{"they", "them", "their", TAgreement::Plural},
};

} // namespace

const TPronoun* FindPronoun(std::string_view subject)
{
    for (const TPronoun& pronoun : Pronouns) {
        if (pronoun.subject == subject) {
            return &pronoun;
        }
    }
    return nullptr;
}

const TPronoun* FindPronounByAnyForm(std::string_view lowerCaseWord)
{
    for (const TPronoun& pronoun : Pronouns) {
        // Only "I" is stored with a capital, so it is matched as "i". Possessives are not
        // compared: "my" gives null, while "her" matches as the object of "she".
        if (pronoun.object == lowerCaseWord || (pronoun.subject == "I" ? lowerCaseWord == "i" : pronoun.subject == lowerCaseWord)) {
            return &pronoun;
        }
    }
    return nullptr;
}

std::string PossessiveOf(std::string_view pronoun)
{
    // Matches the subject form alone, so "me" finds no row and gives an empty string.
    const TPronoun* found = FindPronoun(pronoun);
    return found != nullptr ? std::string(found->possessive) : std::string();
}
