/*
 * Chooses among a word's English glosses and traces nouns of action back to their verbs, both by
 * asking TEnglishFrequency. MostCommonGloss passes over what IsDictionaryNote calls a description
 * and weighs the other glosses by frequency and place. VerbOfNoun swaps noun endings for verb
 * endings until the result is a known verb.
 */
#include "SenseRanking.h"

#include <array>
#include <utility>

namespace {

using TPair = std::pair<std::string_view, std::string_view>;

// Endings of English nouns of action and the verb endings they come from, tried in order: the first
// that makes a verb WordNet knows wins.
constexpr std::array NounEndings{
    TPair{"ication", "y"},  TPair{"ation", "e"},  TPair{"ation", ""},  TPair{"ation", "ate"}, TPair{"ition", "ite"},
    TPair{"tion", "te"},    TPair{"ction", "ct"}, TPair{"ssion", "t"}, TPair{"sion", "de"},   TPair{"sion", "d"},
    TPair{"ion", ""},       TPair{"ion", "e"},    TPair{"ment", ""},   TPair{"age", ""},      TPair{"age", "e"},
    TPair{"ure", ""},       TPair{"ure", "e"},    TPair{"ance", ""},   TPair{"ence", ""},     TPair{"ance", "e"},
    TPair{"ence", "e"},     TPair{"al", ""},      TPair{"al", "e"},    TPair{"ing", ""},      TPair{"ing", "e"},
    TPair{"ery", ""},       TPair{"y", ""},       TPair{"sis", "ze"},
};

// Openings and pieces of glosses that describe a word instead of translating it.
constexpr std::array NoteOpenings{
    std::string_view("particle "), std::string_view("indicates "), std::string_view("indicating "),
    std::string_view("used to "),  std::string_view("used in "),  std::string_view("used as "),
    std::string_view("used for "), std::string_view("used when "), std::string_view("used after "),
    std::string_view("a certain"), std::string_view("expresses "),
    std::string_view("expressing "), std::string_view("suffix "),  std::string_view("prefix "),
    std::string_view("marker "),   std::string_view("marks "),     std::string_view("honorific "),
    std::string_view("denotes "),  std::string_view("equivalent of "), std::string_view("as in "),
    std::string_view("see "),      std::string_view("kanji "),     std::string_view("counter for "),
};
// Found anywhere in a gloss, unlike the openings. The blank before "particle" keeps a longer word
// such as "antiparticle" from matching.
constexpr std::array NotePieces{std::string_view("..."), std::string_view(" particle"), std::string_view("e.g."),
                                std::string_view("i.e."), std::string_view("etc."),      std::string_view("indicating "),
                                std::string_view("sentence-end"), std::string_view("sentence end")};

// The factor for each step down the list: the second gloss must be more than four times as
// frequent as the first to beat it, the third more than sixteen times.
constexpr double PlaceDecay = 0.25;

// The verb itself, or the verb with its last consonant doubled undone ("stoppage" gives "stopp").
std::string KnownVerb(std::string stem, const TEnglishFrequency& frequency)
{
    if (stem.size() < 2) {
        return {};
    }
    if (frequency.IsVerb(stem)) {
        return stem;
    }
    // The stem as it stands was asked first, so a verb that really ends in a double letter, such
    // as "pass", keeps it. Stems of three letters or fewer are not shortened.
    if (stem.size() > 3 && stem.back() == stem[stem.size() - 2]) {
        stem.pop_back();
        if (frequency.IsVerb(stem)) {
            return stem;
        }
    }
    return {};
}

} // namespace

std::string VerbOfNoun(std::string_view noun, const TEnglishFrequency& frequency)
{
    // A noun that is also a verb is returned unchanged, before an ending is tried.
    if (frequency.IsVerb(noun)) {
        return std::string(noun);
    }
    // "drawing up" gives "draw up", "striking out" "strike out".
    if (const std::size_t blank = noun.find(' '); blank != std::string_view::npos) {
        // The first word holds no blank, so this goes one call deep. The whole phrase must be a
        // known verb too: knowing "draw" is not enough for "draw up".
        const std::string head = VerbOfNoun(noun.substr(0, blank), frequency);
        const std::string phrase = head.empty() ? std::string() : head + std::string(noun.substr(blank));
        return frequency.IsVerb(phrase) ? phrase : std::string();
    }
    for (const auto& [ending, verbEnding] : NounEndings) {
        // At least two letters must remain before the ending: "king" is not tried as "k" and
        // "ing".
        if (noun.size() > ending.size() + 1 && noun.ends_with(ending)) {
            std::string stem(noun.substr(0, noun.size() - ending.size()));
            // "creation" is tried as "cree", then "cre", then "create", which is the verb.
            if (std::string verb = KnownVerb(stem + std::string(verbEnding), frequency); !verb.empty()) {
                return verb;
            }
        }
    }
    return {};
}

bool IsDictionaryNote(std::string_view plainGloss)
{
    // An empty gloss counts as a note, so that it is not chosen as a translation.
    if (plainGloss.empty()) {
        return true;
    }
    for (const std::string_view opening : NoteOpenings) {
        if (plainGloss.starts_with(opening)) {
            return true;
        }
    }
    for (const std::string_view piece : NotePieces) {
        if (plainGloss.find(piece) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

std::size_t MostCommonGloss(const std::vector<std::string>& glosses, TEnglishPart part, const TEnglishFrequency& frequency)
{
    std::size_t best = glosses.size();
    double bestScore = -1;
    double weight = 1;
    // The weight falls past skipped notes too: after a note in first place, the second gloss still
    // weighs 0.25.
    for (std::size_t i = 0; i < glosses.size(); ++i, weight *= PlaceDecay) {
        if (IsDictionaryNote(glosses[i])) {
            continue;
        }
        const double score = weight * frequency.Count(glosses[i], part);
        // Starting from -1 lets a gloss with a count of 0 be chosen, and a tie keeps the earlier
        // one. Counts of 100 and 500 score 100 and 125, so the second wins.
        if (score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    // When every gloss is a note the first is taken. An empty list gives 0 as well, so the caller
    // must check for that before indexing.
    return best == glosses.size() ? 0 : best;
}
