#pragma once

#include "engine/japanese/JapaneseAnalysis.h"

#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

// How common a word is, from Debian's data: WordNet's sense counts for English words (how often a word
// was tagged in a sense-tagged corpus) and MeCab's word costs for Japanese ones (ipadic's costs are low
// for frequent words). Both are read-only after construction and safe to use from many threads.

enum class TEnglishPart { Noun, Verb, Adjective, Adverb };

class TEnglishFrequency {
public:
    // WordNet's counts, read from the text of its cntlist.rev ("lemma%type:...  sense  count" a line), and
    // its verbs from the text of index.verb ("lemma v ..." a line).
    static TEnglishFrequency FromText(std::string_view countsText, std::string_view verbIndexText = {});

    // Reads cntlist.rev and index.verb from WordNet's folder; without them (the package wordnet-base
    // missing) every count is 0 and no word is a known verb, and word choice keeps the dictionary's order.
    static TEnglishFrequency LoadFolder(const std::string& folder);

    // As LoadFolder, but read on a thread of its own, beside whatever else loads meanwhile: the first
    // question waits for it.
    static TEnglishFrequency LoadFolderInBackground(const std::string& folder);

    // How often a lower-case word (its base form; blanks in a phrase as "_" or " ") was tagged, in all
    // its senses of the part of speech, or of all parts of speech together; 0 for a word not counted.
    std::uint32_t Count(std::string_view word, TEnglishPart part) const;
    std::uint32_t Count(std::string_view word) const;

    // Whether WordNet lists the lower-case word as a verb, counted or not.
    bool IsVerb(std::string_view word) const;

    // Returns once the file read in the background has been read (at once when there is none).
    void WaitUntilRead() const
    {
        if (data_.valid()) {
            data_.wait();
        }
    }

private:
    struct TData {
        std::unordered_map<std::string, std::array<std::uint32_t, 4>> counts;
        std::unordered_set<std::string> verbs;
    };
    static std::shared_ptr<const TData> Read(std::string_view countsText, std::string_view verbIndexText);
    // The counts, once read; none for a frequency not loaded yet.
    const TData& Data() const;

    std::shared_future<std::shared_ptr<const TData>> data_;
};

// Where WordNet's files are on a Debian system.
constexpr std::string_view DefaultWordNetFolder = "/usr/share/wordnet";

// The word costs of MeCab's system dictionary.
class TJapaneseWordCosts {
public:
    // Loads the MeCab system dictionary from the folder; throws EEngineError when it cannot.
    explicit TJapaneseWordCosts(const std::string& mecabDictionaryDir);
    ~TJapaneseWordCosts();
    TJapaneseWordCosts(const TJapaneseWordCosts&) = delete;
    TJapaneseWordCosts& operator=(const TJapaneseWordCosts&) = delete;

    // The smallest cost of a dictionary word spelt exactly so ("ファイル"), or nothing when the dictionary
    // has no such word (the text would be read as several words, or as an unknown one).
    std::optional<int> Cost(std::string_view word) const;

    // Whether the dictionary knows the word as a proper noun (a person, a place, an organisation).
    bool IsProperNoun(std::string_view word) const;

private:
    TMecab mecab_;
};
