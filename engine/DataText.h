#pragma once

#include <string_view>
#include <vector>

// Reading the engine's data files and MeCab's feature strings: views into the text, nothing copied.

// Every field between separators, empty ones included: "a,,b" gives "a", "", "b"; "" gives one empty field.
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

// The tab-separated rows of a data file's text, one a line; empty lines and lines starting with "#" are left out.
std::vector<std::vector<std::string_view>> DataRows(std::string_view text);
