/*
 * Converts numbers to and from text in the two languages. The English side searches one table,
 * read from the data file on first use, by word or by value, while the Japanese side works from a
 * fixed digit array whose index is the digit's value. Both parsers try plain digits first, with a
 * length cap that keeps the conversion in range, and return nullopt for text they don't recognize.
 */
#include "engine/Numbers.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"
#include "engine/japanese/JapaneseAnalysis.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr std::string_view NumbersFileName = "numbers.tsv";
constexpr std::string_view ZeroWord = "zero";
constexpr long LargestNumberInWords = 99;
constexpr std::size_t MaxEnglishDigits = 8;
constexpr std::size_t MaxJapaneseDigits = 9;
constexpr std::array<std::string_view, 10> KanjiDigits{"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

struct TNumberWord {
    std::string_view english;
    int value;
};

const std::vector<TNumberWord>& NumberWords()
{
    // Filled once, on the first call. The stored words are views that own no text, so what they
    // point at must outlive this table.
    static const std::vector<TNumberWord> words = [] {
        std::vector<TNumberWord> read;
        for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile(NumbersFileName))) {
            if (fields.size() >= 2) {
                read.push_back({fields[0], std::stoi(std::string(fields[1]))});
            }
        }
        return read;
    }();
    return words;
}

// The first row with the value wins, so row order decides between synonyms; a value without a row
// gives an empty view.
std::string_view WordOfValue(long value)
{
    if (value == 0) {
        return ZeroWord;
    }
    for (const TNumberWord& word : NumberWords()) {
        if (word.value == value) {
            return word.english;
        }
    }
    return {};
}

bool IsDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::optional<int> EnglishNumberValue(std::string_view word)
{
    // Eight digits make at most 99999999, which fits an int, so stoi cannot throw here.
    if (IsDigits(word) && word.size() <= MaxEnglishDigits) {
        return std::stoi(std::string(word));
    }
    for (const TNumberWord& number : NumberWords()) {
        if (number.english == word) {
            return number.value;
        }
    }
    return std::nullopt;
}

std::string EnglishNumberWords(long value)
{
    if (value < 0 || value > LargestNumberInWords) {
        return std::to_string(value);
    }
    // Below 20 and at round tens one table word is enough; 47 is joined from 40 and 7.
    if (value < 20 || value % 10 == 0) {
        return std::string(WordOfValue(value));
    }
    return std::string(WordOfValue(value - value % 10)) + "-" + std::string(WordOfValue(value % 10));
}

std::optional<long> JapaneseNumberValue(std::string_view text)
{
    const std::string narrow = NarrowFullWidth(text);
    if (IsDigits(narrow) && narrow.size() <= MaxJapaneseDigits) {
        return std::stol(narrow);
    }
    long total = 0;
    // -1 means no digit is waiting, which differs from a written 〇: a unit without a digit counts
    // once. 二百十五 adds 2 * 100, then 1 * 10, then the waiting 5, giving 215.
    long current = -1;
    for (std::size_t i = 0; i < text.size();) {
        // Each numeral handled here takes three bytes in UTF-8.
        const std::string_view character = text.substr(i, 3);
        i += 3;
        const auto digit = std::find(KanjiDigits.begin(), KanjiDigits.end(), character);
        if (digit != KanjiDigits.end()) {
            current = digit - KanjiDigits.begin();
        } else if (character == "十" || character == "百" || character == "千") {
            const long unit = character == "十" ? 10 : character == "百" ? 100 : 1000;
            total += (current < 0 ? 1 : current) * unit;
            current = -1;
        } else {
            return std::nullopt;
        }
    }
    return total + (current < 0 ? 0 : current);
}

std::string KanjiNumber(int value)
{
    constexpr std::string_view Ten = "十";
    if (value <= 0 || value >= 100) {
        return std::to_string(value);
    }
    std::string text;
    if (value >= 10) {
        // Ten to nineteen take no leading digit: 15 is 十五, not 一十五.
        text += value >= 20 ? KanjiDigits[static_cast<std::size_t>(value / 10)] : "";
        text += Ten;
    }
    if (value % 10 != 0) {
        text += KanjiDigits[static_cast<std::size_t>(value % 10)];
    }
    return text;
}
