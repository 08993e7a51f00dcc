#include "engine/dictionary/EnglishGlosser.h"

#include "engine/dictionary/UserDictionary.h"

#include "engine/english/EnglishMorphology.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <utility>

namespace {

struct TWordPair {
    std::string_view english;
    std::string_view other;
};

// Pronouns, articles, "be" and a few little words: the reverse index gives odd or archaic choices for
// them ("I" has twenty headwords), so they are fixed here. An empty Japanese text leaves the word out.
constexpr std::array FunctionWordTable{
    TWordPair{"a", ""},          TWordPair{"an", ""},        TWordPair{"the", ""},
    TWordPair{"i", "私"},        TWordPair{"me", "私"},      TWordPair{"my", "私の"},
    TWordPair{"you", "あなた"},  TWordPair{"your", "あなたの"}, TWordPair{"he", "彼"},
    TWordPair{"him", "彼"},      TWordPair{"his", "彼の"},   TWordPair{"she", "彼女"},
    TWordPair{"her", "彼女"},    TWordPair{"we", "私たち"},  TWordPair{"us", "私たち"},
    TWordPair{"our", "私たちの"}, TWordPair{"they", "彼ら"}, TWordPair{"them", "彼ら"},
    TWordPair{"their", "彼らの"}, TWordPair{"it", "それ"},   TWordPair{"its", "その"},
    TWordPair{"this", "これ"},   TWordPair{"that", "それ"},  TWordPair{"is", "です"},
    TWordPair{"am", "です"},     TWordPair{"are", "です"},   TWordPair{"was", "でした"},
    TWordPair{"were", "でした"}, TWordPair{"be", "です"},    TWordPair{"and", "と"},
    TWordPair{"or", "または"},   TWordPair{"of", "の"},      TWordPair{"to", "に"},
    TWordPair{"in", "に"},       TWordPair{"on", "に"},      TWordPair{"at", "で"},
    TWordPair{"with", "と"},     TWordPair{"not", "ない"},   TWordPair{"yes", "はい"},
    TWordPair{"no", "いいえ"},
};

std::optional<std::string_view> FindPair(const auto& table, std::string_view english)
{
    for (const TWordPair& pair : table) {
        if (pair.english == english) {
            return pair.other;
        }
    }
    return std::nullopt;
}

bool EndsWith(std::string_view word, std::string_view suffix)
{
    return word.size() > suffix.size() && word.substr(word.size() - suffix.size()) == suffix;
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

// The form to write for an entry: the kana reading for a word usually written in kana ("(uk)"),
// otherwise the headword.
std::string_view WrittenForm(const TEdictEntry& entry)
{
    const bool usuallyKana = !entry.glosses.empty() && entry.glosses.front().find("(uk)") != std::string_view::npos;
    return usuallyKana && !entry.reading.empty() ? entry.reading : entry.headword;
}

enum class TTokenKind { Word, Number, Punctuation, Space, Other };

struct TToken {
    std::string_view text;
    TTokenKind kind;
};

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Words (letters with inner apostrophes), numbers (digits with inner "." or ","), single ASCII
// punctuation marks, runs of blanks, and runs of other (non-ASCII) bytes.
std::vector<TToken> Tokenize(std::string_view line)
{
    std::vector<TToken> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        const std::size_t start = i;
        const char c = line[i];
        TTokenKind kind;
        if (IsAsciiLetter(c)) {
            kind = TTokenKind::Word;
            while (i < line.size() && (IsAsciiLetter(line[i]) ||
                                       (line[i] == '\'' && i + 1 < line.size() && IsAsciiLetter(line[i + 1])))) {
                ++i;
            }
        } else if (IsDigit(c)) {
            kind = TTokenKind::Number;
            while (i < line.size() && (IsDigit(line[i]) || ((line[i] == '.' || line[i] == ',') &&
                                                            i + 1 < line.size() && IsDigit(line[i + 1])))) {
                ++i;
            }
        } else if (c == ' ' || c == '\t') {
            kind = TTokenKind::Space;
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
                ++i;
            }
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            kind = TTokenKind::Other;
            while (i < line.size() && static_cast<unsigned char>(line[i]) >= 0x80) {
                ++i;
            }
        } else {
            kind = TTokenKind::Punctuation;
            ++i;
        }
        tokens.push_back({line.substr(start, i - start), kind});
    }
    return tokens;
}

constexpr std::array PunctuationTable{
    TWordPair{".", "。"}, TWordPair{",", "、"}, TWordPair{"!", "！"}, TWordPair{"?", "？"},
};

constexpr std::string_view PossessiveSuffix = "'s";
constexpr std::string_view PossessiveParticle = "の";

} // namespace

TEnglishGlosser::TEnglishGlosser(const TEdict& edict)
    : TEnglishGlosser(std::make_shared<const TGlossIndex>(edict))
{
}

TEnglishGlosser::TEnglishGlosser(std::shared_ptr<const TGlossIndex> index)
    : edict_(index->Edict())
    , index_(std::move(index))
{
}

const TGlossIndex::TCandidate* TEnglishGlosser::Best(std::string_view key) const
{
    // The index holds keys of two words as well; a blank in the key finds nothing, as for any unknown word.
    const TGlossIndex::TCandidate* best = nullptr;
    if (key.find(' ') != std::string_view::npos) {
        return best;
    }
    index_->ForEach(key, [&best](const TGlossIndex::TCandidate& candidate) {
        if (best == nullptr || candidate.glossRank < best->glossRank) {
            best = &candidate;
        }
    });
    return best;
}

const TEdictEntry* TEnglishGlosser::Lookup(std::string_view word) const
{
    if (const TUserDictionary* user = CurrentUserDictionary(); user != nullptr && &user->Glosser() != this) {
        if (const TEdictEntry* own = user->Glosser().Lookup(word)) {
            return own;
        }
    }
    // The word as it stands wins when it is the plain main sense of a common entry; otherwise the
    // best-ranked of it and its possible base forms ("cats" is the name of a musical, "cat" a common
    // word; "running" is a narrowed sense of 出馬, "run" the plain one of 走る), the earlier on a tie.
    const TGlossIndex::TCandidate* best = Best(word);
    if (best == nullptr || !IsPlainMainSense(*best)) {
        for (const std::string& form : BaseFormCandidates(word)) {
            const TGlossIndex::TCandidate* candidate = Best(form);
            if (candidate != nullptr && (best == nullptr || candidate->glossRank < best->glossRank)) {
                best = candidate;
            }
        }
    }
    return best == nullptr ? nullptr : &edict_.Entries()[best->entry];
}

std::string TEnglishGlosser::Gloss(std::string_view line) const
{
    std::string result;
    bool lastWasAsciiWord = false; // a kept English word or a number: the next one needs a blank
    for (const TToken& token : Tokenize(line)) {
        std::string piece;
        bool asciiWord = false;
        switch (token.kind) {
        case TTokenKind::Space:
            continue;
        case TTokenKind::Number:
            piece = token.text;
            asciiWord = true;
            break;
        case TTokenKind::Other:
            piece = token.text;
            break;
        case TTokenKind::Punctuation:
            piece = FindPair(PunctuationTable, token.text).value_or(token.text);
            break;
        case TTokenKind::Word: {
            std::string lower = ToLower(token.text);
            std::string suffix;
            if (EndsWith(lower, PossessiveSuffix)) {
                lower.resize(lower.size() - PossessiveSuffix.size());
                suffix = PossessiveParticle;
            }
            if (const auto fixed = FindPair(FunctionWordTable, lower)) {
                piece = *fixed;
            } else if (const TEdictEntry* entry = Lookup(lower)) {
                piece = WrittenForm(*entry);
            } else {
                piece = token.text.substr(0, token.text.size() - (suffix.empty() ? 0 : PossessiveSuffix.size()));
                asciiWord = true;
            }
            piece += suffix;
            asciiWord = asciiWord && suffix.empty();
            break;
        }
        }
        if (piece.empty()) {
            continue;
        }
        if (asciiWord && lastWasAsciiWord) {
            result.push_back(' ');
        }
        result += piece;
        lastWasAsciiWord = asciiWord;
    }
    return result;
}

std::vector<const TEdictEntry*> TEnglishGlosser::LookupAll(std::string_view word, std::size_t count) const
{
    if (const TUserDictionary* user = CurrentUserDictionary(); user != nullptr && &user->Glosser() != this) {
        if (std::vector<const TEdictEntry*> own = user->Glosser().LookupAll(word, count); !own.empty()) {
            return own;
        }
    }
    std::vector<std::string> forms{std::string(word)};
    for (std::string& form : BaseFormCandidates(word)) {
        forms.push_back(std::move(form));
    }
    for (const std::string& form : forms) {
        std::vector<const TGlossIndex::TCandidate*> found;
        if (form.find(' ') == std::string::npos) {
            index_->ForEach(form, [&found](const TGlossIndex::TCandidate& candidate) { found.push_back(&candidate); });
        }
        if (found.empty()) {
            continue;
        }
        // Common entries first; then those without a note of register (slang, archaic ...), then those
        // that give the word as written (not an acronym of it); among uncommon ones, those with fewer
        // glosses (a loanword that means just this); then the rank.
        const auto order = [&](const TGlossIndex::TCandidate* candidate) {
            const TEdictEntry& entry = edict_.Entries()[candidate->entry];
            bool marked = false;
            bool exact = false;
            for (const std::string_view gloss : entry.glosses) {
                if (PlainGloss(gloss) != form) {
                    continue;
                }
                exact = true;
                for (const std::string_view note : {"sl)", "(arch)", "(obsc)", "(vulg)", "(derog)", "(col)", "(rare)"}) {
                    marked = marked || gloss.find(note) != std::string_view::npos;
                }
            }
            return std::tuple(entry.common ? 0 : 1, marked ? 1 : 0, exact ? 0 : 1,
                              entry.common ? std::size_t{0} : entry.glosses.size(), candidate->glossRank);
        };
        std::stable_sort(found.begin(), found.end(),
                         [&](const TGlossIndex::TCandidate* a, const TGlossIndex::TCandidate* b) { return order(a) < order(b); });
        std::vector<const TEdictEntry*> entries;
        for (const TGlossIndex::TCandidate* candidate : found) {
            const TEdictEntry* entry = &edict_.Entries()[candidate->entry];
            const bool seen = std::any_of(entries.begin(), entries.end(),
                                          [&](const TEdictEntry* e) { return e->headword == entry->headword; });
            if (!seen && entries.size() < count) {
                entries.push_back(entry);
            }
        }
        return entries;
    }
    return {};
}
