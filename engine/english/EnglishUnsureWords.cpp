/*
 * Lower-cases the words of a linkage and tries each position against patterns read from a data
 * file, stopping at the first one-word or two-word match.
 */
#include "engine/english/EnglishUnsureWords.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::string_view UnsureFileName = "english-unsure.tsv";
constexpr std::string_view AnyPrefix = "*";

struct TUnsureSequence {
    std::string first;
    std::string second; // empty: the first word alone
};

std::vector<TUnsureSequence> ReadUnsureSequences()
{
    std::vector<TUnsureSequence> sequences;
    for (const auto& row : DataRows(EngineDataFile(UnsureFileName))) {
        // A row with one field leaves the second pattern empty, which makes it a one-word rule.
        // Patterns are kept as written, so a capital in the file would never match the lowered
        // words.
        sequences.push_back({std::string(row[0]), row.size() > 1 ? std::string(row[1]) : std::string()});
    }
    return sequences;
}

std::string Lowered(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// "*" before an ending stands for any word with it: "*ing" (saying), "*n't" (isn't, don't).
bool Matches(std::string_view pattern, std::string_view word)
{
    if (pattern.starts_with(AnyPrefix)) {
        const std::string_view ending = pattern.substr(AnyPrefix.size());
        // At least two bytes must precede the ending: "*ing" takes "doing" (5 > 4) but not "king"
        // (4 > 4 fails).
        return word.size() > ending.size() + 1 && word.ends_with(ending);
    }
    return pattern == word;
}

} // namespace

bool HasUnsureWords(const TLinkage& linkage)
{
    // Read on the first call and kept for the whole run, so later edits to the file need a
    // restart.
    static const std::vector<TUnsureSequence> sequences = ReadUnsureSequences();
    std::vector<std::string> words;
    for (const TParsedWord& word : linkage.words) {
        words.push_back(Lowered(word.text));
    }
    for (std::size_t index = 0; index < words.size(); ++index) {
        for (const TUnsureSequence& sequence : sequences) {
            if (!Matches(sequence.first, words[index])) {
                continue;
            }
            // The bound check keeps the last word from pairing past the end.
            if (sequence.second.empty() || (index + 1 < words.size() && Matches(sequence.second, words[index + 1]))) {
                return true;
            }
        }
    }
    return false;
}
