#pragma once

#include "engine/dictionary/Edict.h"
#include "engine/dictionary/WordFrequency.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Word choice from Japanese to English: the core lexicon (common words whose dictionary sense would
// mislead, and the grammar-bearing words: pronouns, time words, counters, question words), then the
// EDICT senses ranked for the slot the word fills.

// The kind of word a place in the English sentence needs.
enum class TSlot { Noun, Verb, Adjective, Adverb };

// One line of the core lexicon: the Japanese base form, its class ("n", "v", "adj", "adv", "pron",
// "time", "det", "qw", "counter", "pos", "num"), its English and its comma-separated flags.
struct TCoreEntry {
    std::string_view japanese;
    std::string_view wordClass;
    std::string_view english;
    std::string_view flags;

    // Whether the flag is among the word's flags.
    bool Has(std::string_view flag) const;
};

// The English for an entry in a slot: the first gloss of the first sense whose part of speech fits the
// slot, skipping senses marked archaic, obscure, vulgar, slang, colloquial or abbreviated when another
// fits; failing that the first sense's gloss. Notes are dropped, a verb loses its "to ". Empty when the
// entry has no gloss. With word frequencies, a sense marked as computing's comes first, a noun of action
// in a verb slot gives its verb, and of a noun's or verb's glosses the most common is taken.
std::string SenseForSlot(const TEdictEntry& entry, TSlot slot, const TEnglishFrequency* frequency = nullptr);

// Whether the entry's first verb sense is marked transitive ("vt").
bool IsTransitive(const TEdictEntry& entry);

// Whether the entry's first verb sense is tagged intransitive beside transitive (開く: to open, of a door
// or of one who opens it).
bool AlsoIntransitive(const TEdictEntry& entry);

// Up to `count` senses of the entry in the dictionary's order (most common first), one gloss each,
// without notes; unusual senses (archaic, obscure ...) left out unless nothing else is left.
std::vector<std::string> EntrySenses(const TEdictEntry& entry, std::size_t count);

class TJapaneseLexicon {
public:
    // Reads the core lexicon from the engine's data. The dictionary (and the word frequencies, when
    // given) must outlive the lexicon.
    explicit TJapaneseLexicon(const TEdict& edict, const TEnglishFrequency* frequency = nullptr);

    // The core lexicon's line for a base form (of that class, when one is given), or null.
    const TCoreEntry* Core(std::string_view japanese, std::string_view wordClass = {}) const;

    // The dictionary entry for a base form and its reading (hiragana, may be empty), or null.
    const TEdictEntry* Entry(std::string_view japanese, std::string_view reading) const;

    // The English of a word in a slot: the core lexicon's when it has the word in the slot's class, else
    // the ranked EDICT sense; empty when neither knows the word.
    std::string English(std::string_view japanese, std::string_view reading, TSlot slot) const;

    // The kinds a noun belongs to, comma-separated ("goods,device"): what decides the sense of a word
    // beside it. Empty for a noun of no listed kind.
    std::string_view NounKinds(std::string_view noun) const;

    // Whether the noun is of the kind.
    bool NounIs(std::string_view noun, std::string_view kind) const;

    // The English of a word of a class ("adj", "v", "n") beside a noun of one of the kinds: 高い beside
    // goods is "expensive", かける beside glasses "wear". Empty where the word's own sense stands, and
    // for a word the user's dictionary defines.
    std::string_view SenseBeside(std::string_view word, std::string_view wordClass, std::string_view kinds) const;

    // Whether some noun's kind gives the word a sense of its own in that class.
    bool HasSensesBeside(std::string_view word, std::string_view wordClass) const;

private:
    struct TPartnerSense {
        std::string_view wordClass;
        std::string_view kind;
        std::string_view english;
    };

    const TEdict& edict_;
    const TEnglishFrequency* frequency_;
    std::vector<TCoreEntry> words_;
    std::unordered_multimap<std::string_view, std::size_t> byJapanese_;
    std::unordered_map<std::string_view, std::string_view> nounKinds_;
    std::unordered_multimap<std::string_view, TPartnerSense> partnerSenses_;
};
