#pragma once

#include <string_view>
#include <vector>

// Reading the engine's data files and MeCab's feature strings: views into the text, nothing copied.

// Every field between separators, empty ones included: "a,,b" gives "a", "", "b"; "" gives one empty field.
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

// Whether the text starts with the prefix, as string_view::starts_with but compared in place: indexing
// the dictionary at start asks this some ten million times, mostly of short texts, where a library call
// costs more than the comparison.
inline bool HasPrefix(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (text[i] != prefix[i]) {
            return false;
        }
    }
    return true;
}

// The tab-separated rows of a data file's text, one a line; empty lines and lines starting with "#" are left out.
std::vector<std::vector<std::string_view>> DataRows(std::string_view text);
