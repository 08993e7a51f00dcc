#pragma once

#include "engine/dictionary/Edict.h"
#include "engine/dictionary/GlossIndex.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// English to Japanese, word by word: the line is split into words and punctuation, each word lower-cased
// and, failing a match, stripped of its regular inflection (or mapped by a short irregular table), then
// looked up in the reverse index of the EDICT glosses; the Japanese headword is written. Unknown words are
// kept as they are.
class TEnglishGlosser {
public:
    // Indexes the dictionary's glosses; the dictionary must outlive the glosser.
    explicit TEnglishGlosser(const TEdict& edict);

    // Reads an index made already (and shared with the word chooser).
    explicit TEnglishGlosser(std::shared_ptr<const TGlossIndex> index);
    TEnglishGlosser(const TEnglishGlosser&) = delete;
    TEnglishGlosser& operator=(const TEnglishGlosser&) = delete;

    // The Japanese gloss of one line of UTF-8 text (no line break in it). Safe to call from many threads.
    std::string Gloss(std::string_view line) const;

    // The entry a lower-case word stands for, or null: the word itself when it is the plain main sense
    // of a common entry, otherwise the best-ranked of the word and its possible base forms. For one
    // gloss the best entry is a common one, then one that gives it in its main sense, then the shorter
    // headword, then one without a note after the gloss, then the earlier gloss, then the first in the file.
    const TEdictEntry* Lookup(std::string_view lowerCaseWord) const;

    // Up to `count` entries that give a lower-case word (or, failing that, its base form) as a
    // one-word gloss, best-ranked first, one per headword.
    std::vector<const TEdictEntry*> LookupAll(std::string_view lowerCaseWord, std::size_t count) const;

private:
    // The best one-word candidate for a key, or null.
    const TGlossIndex::TCandidate* Best(std::string_view key) const;

    const TEdict& edict_;
    std::shared_ptr<const TGlossIndex> index_;
};
