#pragma once

#include "engine/english/EnglishAnalysis.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// The Link Grammar parser with its English dictionary: loaded once, then shared by threads; each parse
// keeps its own state on the call.
class TEnglishParser {
public:
    // Loads the English dictionary; throws EEngineError (naming the Debian packages) when it cannot.
    TEnglishParser();
    TEnglishParser(const TEnglishParser&) = delete;
    TEnglishParser& operator=(const TEnglishParser&) = delete;
    ~TEnglishParser();

    // The best complete linkage of one sentence, or nothing when the parser finds none within its time
    // bound (a second at most) or the sentence is empty. Safe to call from many threads.
    std::optional<TLinkage> Parse(std::string_view sentence) const;

    // As Parse, but up to `count` complete linkages, the best first; empty when there is none.
    std::vector<TLinkage> ParseAll(std::string_view sentence, std::size_t count) const;

    // As ParseAll, but for a sentence that has no complete linkage: the linkages that leave exactly one
    // word unlinked (written "[hard]"), the best first; empty when a complete one exists or none is found.
    std::vector<TLinkage> ParseLeavingOneWord(std::string_view sentence, std::size_t count) const;

private:
    std::vector<TLinkage> ParseWithNullWords(std::string_view sentence, std::size_t count, int nullWords) const;

    struct TDictionary;
    std::unique_ptr<TDictionary> dictionary_;
};
