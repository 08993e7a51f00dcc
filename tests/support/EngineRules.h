#pragma once

#include "engine/EnglishToJapanese.h"
#include "engine/JapaneseToEnglish.h"
#include "engine/dictionary/Edict.h"
#include "service/Options.h"

#include <memory>
#include <string>

// The rules of both directions on the Debian dictionaries, on their own, so that a caller can tell a
// sentence the rules translated from one they left to the word gloss (TranslateSentence gives nothing).
struct TEngineRules {
    TEdict edict = TEdict::LoadFile(std::string(DefaultEdictPath));
    TEnglishToJapanese englishToJapanese{edict};
    TJapaneseToEnglish japaneseToEnglish{edict, std::string(DefaultMecabDictionaryDir)};
};

// One set of rules for the whole program, loaded at its first use.
inline const TEngineRules& EngineRules()
{
    static const std::unique_ptr<const TEngineRules> rules = std::make_unique<const TEngineRules>();
    return *rules;
}
