#pragma once

#include "engine/EnglishToJapanese.h"
#include "engine/dictionary/JapaneseWordChooser.h"
#include "engine/dictionary/WordFrequency.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The English->Japanese word gloss for a sentence the rules cannot place, kept Japanese in shape: each
// word takes the sense of the part of speech its neighbours give it (a verb after "to", a modal or a
// subject, a noun after an article), a capital inside the sentence is a name first, and each clause is
// written topic first, then its places and objects with their particles, then its verb in the polite
// form that its tense, polarity and modal ask for. Clauses joined by "before", "if", "because" ... come
// first with their connective, as in Japanese. Words no dictionary knows pass through. A clause that
// stands as a sentence of its own (the main one, one after "but" or a comma) is given to the rules first.

// The rules' translation of one English sentence, or nothing where they cannot place it.
using TSentenceRules = std::function<std::optional<std::string>(std::string_view sentence)>;

class TOrderedGlosser {
public:
    // The chooser and the frequency must outlive the glosser; `rules` may be empty.
    TOrderedGlosser(const TWordChooser& chooser, const TEnglishFrequency& frequency, TNameWriter names,
                    TSentenceRules rules = {});

    // The gloss of one sentence of UTF-8 text (its end mark, when it has one, becomes 。 or ？).
    std::string Gloss(std::string_view sentence) const;

    // A heading or label that names an action on a thing, with no end mark ("Installing the Package",
    // "Configuring the Network"): the thing, の, and the action as a noun (パッケージのインストール);
    // nothing for any other line.
    std::optional<std::string> Heading(std::string_view line) const;

private:
    const TWordChooser& chooser_;
    const TEnglishFrequency& frequency_;
    TNameWriter names_;
    TSentenceRules rules_;
};
