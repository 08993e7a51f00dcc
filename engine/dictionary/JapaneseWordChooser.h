#pragma once

#include "engine/dictionary/Edict.h"
#include "engine/dictionary/GlossIndex.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The Japanese word for an English word in a given slot of a sentence: first the core lexicon (the data
// file core-en-ja.tsv, which settles the common words where the dictionary's ranking goes astray, and
// holds the pronouns, determiners and question words), then the EDICT senses ranked for the slot.

enum class TWordSlot {
    Noun,
    Name,           // a capitalised word: the core lexicon's noun, or a dictionary sense written with a capital
    PluralNoun,     // looked up as a noun unless the core lexicon has a plural of its own (姉妹 for sisters)
    Verb,
    VerbWithObject, // looked up as a verb unless the core lexicon has a transitive one (play soccer: する)
    Adjective,
    Adverb,
    Pronoun,
    Determiner,
    QuestionWord,
};

struct TJapaneseWord {
    std::string text;             // as written: a verb or adjective in its dictionary form
    std::string conjugationClass; // "v5k", "vs", "adj-i", "adj-na", "n" ...
    std::string objectParticle;   // for verbs that do not take を: "が" for 好き, 分かる
    std::string flags;            // from the core lexicon: "state" (知る: 知っています), "to-object" (listen to)
};

// While one is open on a thread (as for a line that reads as software text), the words of
// software-senses.tsv take their sense on a screen: window is ウィンドウ, not 窓. Scopes nest; an inner one
// never turns the senses off.
class TSoftwareSenseScope {
public:
    explicit TSoftwareSenseScope(bool software);
    ~TSoftwareSenseScope();
    TSoftwareSenseScope(const TSoftwareSenseScope&) = delete;
    TSoftwareSenseScope& operator=(const TSoftwareSenseScope&) = delete;

private:
    bool previous_;
};

// Whether the thread's words take their sense on a screen.
bool SoftwareSenses();

// Whether a word carries a flag of the core lexicon.
bool HasFlag(const TJapaneseWord& word, std::string_view flag);

class TWordChooser {
public:
    // A word of a lexicon in the data files.
    struct TCoreWord {
        std::string english;
        TWordSlot slot;
        TJapaneseWord word;
    };
    // Indexes the glosses of the dictionary, which must outlive the chooser, and reads the core lexicon.
    explicit TWordChooser(const TEdict& edict);

    // As above, with the core lexicon's text given (empty for none).
    TWordChooser(const TEdict& edict, std::string_view coreLexicon);

    // Reads an index made already (and shared with the word glosser), with the core lexicon's data file
    // or the text given.
    explicit TWordChooser(std::shared_ptr<const TGlossIndex> index);
    TWordChooser(std::shared_ptr<const TGlossIndex> index, std::string_view coreLexicon);
    TWordChooser(const TWordChooser&) = delete;
    TWordChooser& operator=(const TWordChooser&) = delete;

    // The word for a lower-case English word in the slot, or nothing. Among the dictionary's senses
    // whose part of speech fits the slot, the best is a common entry (P), then a gloss of the entry's
    // first sense, then a sense not marked rare or restricted by a note before its text ("(male)",
    // "(arch)"), then an earlier gloss of its sense, then a gloss without a note after it, then the
    // shorter headword, then the entry with fewer glosses. Thread-safe.
    std::optional<TJapaneseWord> Choose(std::string_view english, TWordSlot slot) const;

    // The core lexicon's word only (no dictionary search), or nothing.
    std::optional<TJapaneseWord> Core(std::string_view english, TWordSlot slot) const;

private:


    std::optional<TJapaneseWord> FromCandidate(const TGlossIndex::TCandidate& candidate, TWordSlot slot) const;

    const TEdict& edict_;
    std::shared_ptr<const TGlossIndex> index_;
    std::vector<TCoreWord> core_;
    std::vector<TCoreWord> software_; // software-senses.tsv, before the core while SoftwareSenses()
};

// The conjugation class that a slot takes from an EDICT tag list ("v5k-s,vi" gives "v5k-s" for a verb
// slot; "n,vs" gives "vs"; "adj-na,n" gives "adj-na" for an adjective slot and "n" for a noun slot), or
// empty when none of the tags fits.
std::string ClassForSlot(std::string_view tags, TWordSlot slot);
