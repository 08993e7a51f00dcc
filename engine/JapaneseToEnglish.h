#pragma once

#include "engine/dictionary/Edict.h"
#include "engine/dictionary/JapaneseWordChoice.h"
#include "engine/english/EnglishGeneration.h"
#include "engine/japanese/JapaneseAnalysis.h"
#include "engine/japanese/JapanesePhrases.h"

#include <optional>
#include <string>
#include <string_view>

// Japanese to English by transfer: MeCab's words are chunked into phrases at their particles, the
// phrases take their English roles (subject, object, places, times) from the particles and the
// predicate, words are chosen for their slots, and the English sentence is generated.
class TJapaneseToEnglish {
public:
    // Loads MeCab from the folder (throws EEngineError when it cannot) and the core lexicon. The
    // dictionary must outlive the translator.
    TJapaneseToEnglish(const TEdict& edict, const std::string& mecabDictionaryDir);

    // The English of one Japanese sentence (UTF-8, end mark included), or std::nullopt when the sentence
    // has a shape the rules do not handle (then the word gloss stands in).
    std::optional<std::string> TranslateSentence(std::string_view sentence) const;

    // The dictionary senses of a text that is a single word, up to three, most common first, joined by
    // "; "; std::nullopt when the text is not one known word.
    std::optional<std::string> WordSenses(std::string_view text) const;

private:
    // The English clause of one chunked Japanese clause, or nothing when the rules are not sure of it.
    std::optional<TEnglishSentence> TransferClause(const TJapaneseClause& source) const;

    // Two clauses joined by a connective, as one English sentence; nothing when either is beyond the rules.
    std::optional<std::string> TranslateJoined(const std::vector<TMorpheme>& words) const;

    TJapaneseAnalyser analyser_;
    TJapaneseLexicon lexicon_;
};
