#pragma once

#include "engine/dictionary/Edict.h"
#include "WordFrequency.h"

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Proper names between the two scripts, from ENAMDICT (Debian's enamdict, the EDICT project's file of
// Japanese proper names): the names written in katakana (foreign given names, places and family names)
// and the places (whose names are often family names too), with their romaji or English spellings.

class TNameDictionary {
public:
    // Starts reading the ENAMDICT file (EUC-JP) on a thread of its own: the file is as big as EDICT, and
    // no name is needed before the first translation. The first lookup waits for it. Without the file the
    // dictionary is empty, and names are written by rule instead.
    explicit TNameDictionary(const std::string& path);

    // A dictionary of ENAMDICT text already in UTF-8, read at once.
    static std::unique_ptr<TNameDictionary> FromUtf8(std::string_view text);

    TNameDictionary(const TNameDictionary&) = delete;
    TNameDictionary& operator=(const TNameDictionary&) = delete;
    ~TNameDictionary();

    // The Japanese writing of a name spelt in English, or nothing: a Japanese name in its kanji when the
    // kanji's reading is the name's romaji ("Kyoto" 京都, "Tanaka" 田中), else its katakana ("Tom" トム,
    // "Paris" パリ). The name's first spelling beats a variant; among katakana, the entry with fewer
    // spellings; among kanji, the one MeCab finds most common when costs are given. Safe to call from
    // many threads.
    std::optional<std::string> Japanese(std::string_view englishName, const TJapaneseWordCosts* costs = nullptr) const;

    // The English spelling of a name written in Japanese, or nothing: the dictionary's first spelling,
    // a Japanese name's romaji with its long vowels short ("京都" gives "Kyoto", "トム" "Tom").
    std::optional<std::string> English(std::string_view japaneseName) const;

    // Returns once the file read in the background has been read (at once when there is none).
    void WaitUntilRead() const
    {
        if (data_.valid()) {
            data_.wait();
        }
    }

private:
    struct TData;
    TNameDictionary() = default;
    const TData& Data() const;

    mutable std::shared_future<std::shared_ptr<const TData>> data_;
};

// Where ENAMDICT is on a Debian system.
constexpr std::string_view DefaultNameDictionaryPath = "/usr/share/edict/enamdict";

// ENAMDICT's path beside EDICT's: the Debian packages put both in one folder.
std::string NameDictionaryPathBeside(std::string_view edictPath);
