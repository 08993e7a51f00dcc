#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers in both languages, for counters, clock times, spans and ages. The English words are those of
// the data file numbers.tsv, read both ways.

// The value of an English number in digits ("12") or in words ("twelve"), or nothing.
std::optional<int> EnglishNumberValue(std::string_view word);

// A number in English words up to 99 ("seven", "twenty-one"); any other in digits.
std::string EnglishNumberWords(long value);

// The value of a Japanese number in digits (full-width ones too) or in kanji numerals (三, 十五, 二百),
// or nothing.
std::optional<long> JapaneseNumberValue(std::string_view text);

// A number in kanji numerals up to 99 (二, 十五, 三十); any other in digits.
std::string KanjiNumber(int value);
