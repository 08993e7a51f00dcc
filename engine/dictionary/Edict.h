#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <span>
#include <vector>

// The EDICT Japanese-English dictionary, loaded once and read by many threads. All texts are UTF-8.

// One line of EDICT: "HEADWORD [READING] /gloss/gloss/.../" (the reading is absent for kana words).
struct TEdictEntry {
    std::string_view headword;
    std::string_view reading;
    std::span<const std::string_view> glosses; // as written, with their "(n)", "(1)" tags; "(P)" removed
    bool common = false;                   // marked "(P)": a word in common use
};

class TEdict {
public:
    // Reads an EUC-JP EDICT file; throws EEngineError (naming the Debian package edict) when it cannot
    // be read, and when it holds no entry.
    static TEdict LoadFile(const std::string& path);

    // Parses EDICT text that is already UTF-8; lines that are not entries are skipped.
    static TEdict FromUtf8(std::string_view text);

    TEdict(TEdict&&) noexcept;
    TEdict& operator=(TEdict&&) noexcept;
    ~TEdict();

    std::size_t Size() const;
    // Number of glosses of all entries together.
    std::size_t GlossCount() const;
    std::span<const TEdictEntry> Entries() const;

    // The entry that glosses a Japanese word: among the entries whose headword is the word, the first
    // common one, else the first; when no headword matches, the same among entries with that reading.
    // Null when neither matches.
    const TEdictEntry* Find(std::string_view word) const;

    // As Find, but entries with that headword and that reading (hiragana) come first.
    const TEdictEntry* Find(std::string_view word, std::string_view reading) const;

private:
    struct TData;
    explicit TEdict(std::unique_ptr<TData> data);
    std::unique_ptr<TData> data_; // behind a pointer: the indexes refer to the entries by address
};

// A gloss without its bracketed notes ("(n)", "(1)", "(esp. ...)", "{comp}"), blanks collapsed and
// trimmed: "(n) (1) cat (esp. the domestic cat)" gives "cat".
std::string PlainGloss(std::string_view gloss);

// PlainGloss, written at the end of `out` (which keeps what it held): saves an allocation per gloss.
template <typename TString>
void AppendPlainGloss(std::string_view gloss, TString& out)
{
    // Called for every gloss of the dictionary at start: written in place, never longer than the gloss.
    const std::size_t start = out.size();
    out.resize(start + gloss.size());
    char* const first = out.data() + start;
    char* end = first;
    int depth = 0;
    for (const char c : gloss) {
        if (c == '(' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == '}') && depth > 0) {
            --depth;
        } else if (depth == 0 && !(c == ' ' && (end == first || end[-1] == ' '))) {
            *end++ = c;
        }
    }
    while (end != first && end[-1] == ' ') {
        --end;
    }
    out.resize(start + static_cast<std::size_t>(end - first));
}
