/*
 * Loads sentences with their reference translations and scores a translation against them with
 * chrF, an F-score over runs of characters that goes from 0 to 100. ChrF splits both texts with
 * Characters, counts their runs with NGrams for each length, averages precision and recall over
 * the lengths and joins the two averages. BestChrF keeps the score of the closest reference.
 */
#include "QualitySet.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

namespace {

constexpr int MaxOrder = 6;
// Above 1 it favours recall: precision 0.5 with recall 1 scores 83.3, the reverse only 55.6.
constexpr double Beta = 2.0;

// The text's characters (UTF-8 sequences) without whitespace.
std::vector<std::string_view> Characters(std::string_view text)
{
    // The views point into the text, which must outlive them.
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length, so 0xE3 takes three bytes. A stray continuation byte
        // counts as one character, which keeps the loop moving.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        const std::string_view character = text.substr(i, length);
        i += character.size();
        if (character == " " || character == "\t" || character == "\n" || character == "\r" || character == "　") {
            continue;
        }
        characters.push_back(character);
    }
    return characters;
}

std::map<std::string, int> NGrams(const std::vector<std::string_view>& characters, int order)
{
    std::map<std::string, int> counts;
    // Adding the order on the left avoids subtracting it from an unsigned size. A text shorter
    // than the order gives an empty map.
    for (std::size_t i = 0; i + static_cast<std::size_t>(order) <= characters.size(); ++i) {
        std::string gram;
        for (int k = 0; k < order; ++k) {
            gram += characters[i + static_cast<std::size_t>(k)];
        }
        ++counts[gram];
    }
    return counts;
}

} // namespace

std::vector<TQualityItem> LoadQualitySet(const std::string& path)
{
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read the quality set " + path);
    }
    std::vector<TQualityItem> items;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        TQualityItem item;
        std::size_t start = 0;
        for (bool first = true;; first = false) {
            const std::size_t tab = line.find('\t', start);
            // Without a further tab the length is still larger than the rest of the line, and
            // substr cuts it to what is there.
            std::string field = line.substr(start, tab - start);
            if (first) {
                item.source = std::move(field);
            } else if (!field.empty()) {
                item.references.push_back(std::move(field));
            }
            if (tab == std::string::npos) {
                break;
            }
            start = tab + 1;
        }
        // Stops the load, so no returned item lacks a reference.
        if (item.references.empty()) {
            throw std::runtime_error("no reference for \"" + item.source + "\" in " + path);
        }
        items.push_back(std::move(item));
    }
    return items;
}

// For "ab" against "abc", lengths 1 and 2 give precision 1 and 1, recall 2/3 and 1/2. Length 3 is
// left out, as "ab" has no such run. The averages 1 and 0.583 score 63.6.
double ChrF(std::string_view hypothesis, std::string_view reference)
{
    const std::vector<std::string_view> hypothesisCharacters = Characters(hypothesis);
    const std::vector<std::string_view> referenceCharacters = Characters(reference);
    double precisionSum = 0;
    double recallSum = 0;
    int orders = 0;
    for (int order = 1; order <= MaxOrder; ++order) {
        const std::map<std::string, int> hypothesisGrams = NGrams(hypothesisCharacters, order);
        const std::map<std::string, int> referenceGrams = NGrams(referenceCharacters, order);
        if (hypothesisGrams.empty() || referenceGrams.empty()) {
            continue;
        }
        int hypothesisTotal = 0;
        int matches = 0;
        for (const auto& [gram, count] : hypothesisGrams) {
            hypothesisTotal += count;
            const auto found = referenceGrams.find(gram);
            if (found != referenceGrams.end()) {
                // A run repeated in the hypothesis matches at most as often as the reference has
                // it.
                matches += std::min(count, found->second);
            }
        }
        int referenceTotal = 0;
        for (const auto& [gram, count] : referenceGrams) {
            referenceTotal += count;
        }
        precisionSum += static_cast<double>(matches) / hypothesisTotal;
        recallSum += static_cast<double>(matches) / referenceTotal;
        ++orders;
    }
    // Happens when either text has no characters: two empty texts score 100, one empty text 0.
    if (orders == 0) {
        return hypothesisCharacters == referenceCharacters ? 100.0 : 0.0;
    }
    const double precision = precisionSum / orders;
    const double recall = recallSum / orders;
    // With no run in common the formula below would divide zero by zero.
    if (precision + recall == 0) {
        return 0.0;
    }
    const double betaSquared = Beta * Beta;
    return 100.0 * (1 + betaSquared) * precision * recall / (betaSquared * precision + recall);
}

// An empty list of references scores 0.
double BestChrF(std::string_view hypothesis, const std::vector<std::string>& references)
{
    double best = 0;
    for (const std::string& reference : references) {
        best = std::max(best, ChrF(hypothesis, reference));
    }
    return best;
}

std::string QualitySetPath(std::string_view fileName)
{
    return std::string(REMUTO_QUALITY_DATA_DIR) + "/" + std::string(fileName);
}
