#pragma once

#include "engine/HugePages.h"
#include "engine/dictionary/Edict.h"
#include "engine/dictionary/KeyIndex.h"

#include <cstdint>
#include <string_view>

// The reverse index of the EDICT glosses, English to Japanese: each gloss of one or two words, plain,
// lower-case and without a leading "to " or article, is a key. The word glosser and the word chooser
// read the same index, each by its own rank, so the dictionary is indexed once. Built once, then
// read by many threads.
class TGlossIndex {
public:
    // One gloss of one entry under its key.
    struct TCandidate {
        std::uint32_t keyOffset;
        std::uint32_t keyLength;
        std::uint32_t entry;     // position in the dictionary
        std::uint32_t gloss;     // position among the entry's glosses
        std::uint32_t tagOffset; // the part-of-speech tags in force for the gloss ("v5k-s,vi"); none: empty
        std::uint32_t tagLength;
        // Smaller is the better choice for the key. The glosser's: a common entry, the word's main
        // sense, the shorter headword, a gloss without a note after it, the earlier gloss.
        std::uint32_t glossRank;
        // The chooser's: a common entry, the first sense, a sense not marked rare or restricted, the
        // gloss's place in its sense, no note after the text, the shorter headword, fewer glosses.
        std::uint32_t slotRank;
    };

    // Indexes the glosses of the dictionary, which must outlive the index.
    explicit TGlossIndex(const TEdict& edict);
    TGlossIndex(const TGlossIndex&) = delete;
    TGlossIndex& operator=(const TGlossIndex&) = delete;

    const TEdict& Edict() const { return edict_; }

    // Calls `visit` with each candidate whose key is `key`, in dictionary order.
    template <typename TVisit>
    void ForEach(std::string_view key, TVisit&& visit) const
    {
        for (std::uint32_t item = byKey_.First(key); item != decltype(byKey_)::NoItem; item = byKey_.Next(item)) {
            visit(candidates_[item]);
        }
    }

    // The part-of-speech tags of a candidate's sense ("v5k-s,vi"); empty when the entry names none.
    std::string_view Tags(const TCandidate& candidate) const
    {
        return std::string_view(tags_).substr(candidate.tagOffset, candidate.tagLength);
    }

private:
    struct TCandidateKeyOf {
        const TGlossIndex* index;
        std::string_view operator()(std::uint32_t candidate) const;
    };

    const TEdict& edict_;
    THugeString keys_; // every candidate's key, one after another
    std::string tags_; // the tags of the senses, one after another
    THugeVector<TCandidate> candidates_;
    TKeyIndex<TCandidateKeyOf> byKey_;
};

// Whether the candidate is a plain gloss (no note after it) of a common entry's main sense: good enough
// to take an English word as it stands.
bool IsPlainMainSense(const TGlossIndex::TCandidate& candidate);

// The notes a gloss opens with, before its text: part-of-speech tags ("v5k-s,vi" of "(v5k-s,vi) (1) to
// go"), a sense number (0 when none), and marks on the sense.
struct TGlossTags {
    std::string_view partOfSpeech;
    int sense = 0;
    bool qualified = false;   // a note after the text: "student (esp. a university student)"
    bool restricted = false;  // a note before it: "(male) to eat", "(hon) to give"
    bool usuallyKana = false; // "(uk)"
};

TGlossTags ReadGlossTags(std::string_view gloss);
