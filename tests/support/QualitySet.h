#pragma once

#include <string>
#include <string_view>
#include <vector>

// The translation quality sets under tests/data and the chrF score they are measured with.

// One sentence of a quality set and the translations a person would accept.
struct TQualityItem {
    std::string source;
    std::vector<std::string> references;
};

// Reads a set: one item a line, the source then one or more references, separated by tabs; blank lines
// and lines starting with "#" are skipped. Throws std::runtime_error when the file cannot be read or a
// line has no reference.
std::vector<TQualityItem> LoadQualitySet(const std::string& path);

// chrF of a translation against one reference, 0 to 100: over the characters with whitespace removed,
// the character n-gram precision and recall are each averaged over n = 1..6 and combined as F-beta with
// beta = 2 (recall weighs four times as much as precision). An order that one side is too short for is
// left out of both averages; with no order left the score is 100 for two equal texts, else 0.
double ChrF(std::string_view hypothesis, std::string_view reference);

// The best chrF of the translation against any of the references.
double BestChrF(std::string_view hypothesis, const std::vector<std::string>& references);

// Path of a quality set under tests/data.
std::string QualitySetPath(std::string_view fileName);
