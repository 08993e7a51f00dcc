#include "engine/english/EnglishMorphology.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"

#include <array>

namespace {

constexpr std::string_view IrregularFileName = "english-irregular.tsv";

// One line of the irregular table: its kind, its base, and its other columns, each a list of forms
// (the first one the form to write).
struct TIrregularWord {
    std::string_view kind;
    std::string_view base;
    std::vector<std::vector<std::string_view>> columns;
};

// Columns of a verb line after the base; a noun line has only its plural, an adjective line its two
// degrees.
constexpr std::size_t PastColumn = 0;
constexpr std::size_t ParticipleColumn = 1;
constexpr std::size_t ThirdPersonColumn = 2;
constexpr std::size_t PluralColumn = 0;

std::vector<TIrregularWord> ParseIrregularTable(std::string_view text)
{
    std::vector<TIrregularWord> words;
    for (const std::vector<std::string_view>& fields : DataRows(text)) {
        if (fields.size() < 3) {
            continue;
        }
        TIrregularWord word{fields[0], fields[1], {}};
        for (std::size_t i = 2; i < fields.size(); ++i) {
            word.columns.push_back(SplitFields(fields[i], ','));
        }
        words.push_back(std::move(word));
    }
    return words;
}

// Read once, on first use; the data is part of the library and never changes.
const std::vector<TIrregularWord>& IrregularWords()
{
    static const std::vector<TIrregularWord> words = ParseIrregularTable(EngineDataFile(IrregularFileName));
    return words;
}

const TIrregularWord* FindIrregular(std::string_view base, std::string_view kind)
{
    for (const TIrregularWord& word : IrregularWords()) {
        if (word.base == base && word.kind == kind) {
            return &word;
        }
    }
    return nullptr;
}

// The first form written in a column of the word's line, or empty when it has no such column.
std::string_view IrregularColumn(std::string_view base, std::string_view kind, std::size_t column)
{
    const TIrregularWord* word = FindIrregular(base, kind);
    return word != nullptr && column < word->columns.size() ? word->columns[column].front() : std::string_view();
}

bool EndsWith(std::string_view word, std::string_view suffix)
{
    return word.size() > suffix.size() && word.substr(word.size() - suffix.size()) == suffix;
}

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

bool IsConsonant(char c) { return c >= 'a' && c <= 'z' && !IsVowel(c); }

// A one-syllable word ending consonant, vowel, consonant doubles its last letter before an ending that
// starts with a vowel ("stop", "run", "quit"); "w", "x" and "y" never double, and longer words mostly
// stress an earlier syllable ("visit", "open").
bool DoublesLastConsonant(std::string_view base)
{
    if (base.size() < 3) {
        return false;
    }
    const char last = base[base.size() - 1];
    // The "u" of "qu" sounds as a consonant: "quit" doubles like "sit".
    const bool quBefore = base.size() >= 4 && base.substr(base.size() - 4, 2) == "qu";
    if (!IsConsonant(last) || last == 'w' || last == 'x' || last == 'y' || !IsVowel(base[base.size() - 2]) ||
        !(IsConsonant(base[base.size() - 3]) || quBefore)) {
        return false;
    }
    int vowelGroups = 0;
    bool inVowels = false;
    for (const char c : base) {
        const bool vowel = IsVowel(c);
        vowelGroups += vowel && !inVowels ? 1 : 0;
        inVowels = vowel;
    }
    return vowelGroups == 1;
}

// "-s" or "-es" or "-ies", as for plurals and the third person.
std::string WithSibilantEnding(std::string_view base, bool esAfterO)
{
    std::string result(base);
    if (base.size() >= 2 && base.back() == 'y' && IsConsonant(base[base.size() - 2])) {
        result.back() = 'i';
        return result + "es";
    }
    constexpr std::array SibilantEnds{std::string_view("s"), std::string_view("x"), std::string_view("z"),
                                      std::string_view("ch"), std::string_view("sh")};
    for (const std::string_view end : SibilantEnds) {
        if (base.ends_with(end)) {
            return result + "es";
        }
    }
    if (esAfterO && base.size() >= 2 && base.back() == 'o' && IsConsonant(base[base.size() - 2])) {
        return result + "es";
    }
    return result + "s";
}

std::string RegularPast(std::string_view base)
{
    std::string result(base);
    if (base.ends_with('e')) {
        return result + "d";
    }
    if (base.size() >= 2 && base.back() == 'y' && IsConsonant(base[base.size() - 2])) {
        result.back() = 'i';
        return result + "ed";
    }
    if (DoublesLastConsonant(base)) {
        result.push_back(base.back());
    }
    return result + "ed";
}

} // namespace

std::vector<std::string> BaseFormCandidates(std::string_view word)
{
    std::vector<std::string> candidates;
    for (const TIrregularWord& irregular : IrregularWords()) {
        for (const auto& column : irregular.columns) {
            for (const std::string_view form : column) {
                if (form == word && irregular.base != word) {
                    candidates.emplace_back(irregular.base);
                }
            }
        }
    }
    const auto stem = [&](std::size_t cut) { return std::string(word.substr(0, word.size() - cut)); };
    const auto addDoubledConsonantStem = [&](std::size_t cut) {
        // "stopped", "running": the last consonant was doubled before the ending.
        const std::string base = stem(cut);
        if (base.size() >= 3 && base[base.size() - 1] == base[base.size() - 2] && !IsVowel(base.back())) {
            candidates.push_back(base.substr(0, base.size() - 1));
        }
    };
    if (EndsWith(word, "ies")) {
        candidates.push_back(stem(3) + "y");
    }
    if (EndsWith(word, "es")) {
        candidates.push_back(stem(2));
    }
    if (EndsWith(word, "s") && !EndsWith(word, "ss")) {
        candidates.push_back(stem(1));
    }
    if (EndsWith(word, "ied")) {
        candidates.push_back(stem(3) + "y");
    }
    if (EndsWith(word, "ed")) {
        addDoubledConsonantStem(2);
        candidates.push_back(stem(2));
        candidates.push_back(stem(1));
    }
    if (EndsWith(word, "ing") && word.size() > 4) {
        addDoubledConsonantStem(3);
        candidates.push_back(stem(3));
        candidates.push_back(stem(3) + "e");
    }
    return candidates;
}

std::string IrregularBase(std::string_view word, std::string_view kind)
{
    for (const TIrregularWord& irregular : IrregularWords()) {
        if (irregular.kind != kind) {
            continue;
        }
        for (const auto& column : irregular.columns) {
            for (const std::string_view form : column) {
                if (form == word) {
                    return std::string(irregular.base);
                }
            }
        }
    }
    return {};
}

std::string PastForm(std::string_view base)
{
    const std::string_view irregular = IrregularColumn(base, "verb", PastColumn);
    return irregular.empty() ? RegularPast(base) : std::string(irregular);
}

std::string PastParticiple(std::string_view base)
{
    const std::string_view irregular = IrregularColumn(base, "verb", ParticipleColumn);
    return irregular.empty() ? RegularPast(base) : std::string(irregular);
}

std::string PresentParticiple(std::string_view base)
{
    std::string result(base);
    if (base.ends_with("ie")) {
        result.resize(result.size() - 2);
        return result + "ying";
    }
    // "make" drops its silent e; "see", "dye", "be" keep theirs.
    if (base.size() > 2 && base.back() == 'e' && IsConsonant(base[base.size() - 2])) {
        result.pop_back();
        return result + "ing";
    }
    // A verb whose past doubles its last consonant against the rule ("occurred") doubles it here too.
    const std::string_view past = IrregularColumn(base, "verb", PastColumn);
    if (DoublesLastConsonant(base) || (!base.empty() && past == result + base.back() + "ed")) {
        result.push_back(base.back());
    }
    return result + "ing";
}

std::string ThirdPersonSingular(std::string_view base)
{
    const std::string_view irregular = IrregularColumn(base, "verb", ThirdPersonColumn);
    return irregular.empty() ? WithSibilantEnding(base, true) : std::string(irregular);
}

std::string PluralForm(std::string_view singular)
{
    // Nouns in -o mostly take a plain -s ("photos", "pianos"); the ones in -oes are in the table.
    const std::string_view irregular = IrregularColumn(singular, "noun", PluralColumn);
    return irregular.empty() ? WithSibilantEnding(singular, false) : std::string(irregular);
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return lower;
}

std::vector<std::string> AdjectiveBaseCandidates(std::string_view word)
{
    std::vector<std::string> candidates;
    if (std::string irregular = IrregularBase(word, "adj"); !irregular.empty()) {
        candidates.push_back(std::move(irregular));
    }
    for (const std::string_view ending : {std::string_view("est"), std::string_view("er")}) {
        if (!word.ends_with(ending) || word.size() <= ending.size() + 1) {
            continue;
        }
        const std::string stem(word.substr(0, word.size() - ending.size()));
        if (stem.ends_with('i')) {
            candidates.push_back(stem.substr(0, stem.size() - 1) + "y"); // easier
        }
        if (stem.size() >= 2 && stem[stem.size() - 1] == stem[stem.size() - 2]) {
            candidates.push_back(stem.substr(0, stem.size() - 1)); // bigger
        }
        candidates.push_back(stem + "e"); // larger
        candidates.push_back(stem);       // taller
    }
    return candidates;
}
