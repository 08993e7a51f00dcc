#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The EDICT Japanese-English dictionary, loaded once and read by many threads. All texts are UTF-8.

// One line of EDICT: "HEADWORD [READING] /gloss/gloss/.../" (the reading is absent for kana words).
struct TEdictEntry {
    std::string_view headword;
    std::string_view reading;
    std::vector<std::string_view> glosses; // as written, with their "(n)", "(1)" tags; "(P)" removed
    bool common = false;                   // marked "(P)": a word in common use
};

class TEdict {
public:
    // Reads an EUC-JP EDICT file; throws EServiceError (naming the Debian package edict) when it cannot
    // be read, and when it holds no entry.
    static TEdict LoadFile(const std::string& path);

    // Parses EDICT text that is already UTF-8; lines that are not entries are skipped.
    static TEdict FromUtf8(std::string text);

    std::size_t Size() const { return entries_.size(); }
    const std::vector<TEdictEntry>& Entries() const { return entries_; }

    // The entry that glosses a Japanese word: among the entries whose headword is the word, the first
    // common one, else the first; when no headword matches, the same among entries with that reading.
    // Null when neither matches.
    const TEdictEntry* Find(std::string_view word) const;

    // As Find, but an entry with that headword and that reading (hiragana) is preferred.
    const TEdictEntry* Find(std::string_view word, std::string_view reading) const;

private:
    std::unique_ptr<std::string> text_; // the entries' views point into it
    std::vector<TEdictEntry> entries_;
    std::unordered_map<std::string_view, std::uint32_t> byHeadword_;
    std::unordered_map<std::string_view, std::uint32_t> byReading_;
    struct TPairHash {
        std::size_t operator()(const std::pair<std::string_view, std::string_view>& key) const noexcept
        {
            const std::hash<std::string_view> hash;
            return hash(key.first) * 31 + hash(key.second);
        }
    };
    std::unordered_map<std::pair<std::string_view, std::string_view>, std::uint32_t, TPairHash> byHeadwordAndReading_;
};

// A gloss without its bracketed notes ("(n)", "(1)", "(esp. ...)", "{comp}"), blanks collapsed and
// trimmed: "(n) (1) cat (esp. the domestic cat)" gives "cat".
std::string PlainGloss(std::string_view gloss);
