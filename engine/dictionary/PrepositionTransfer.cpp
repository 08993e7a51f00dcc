/*
 * Translates between English prepositions and Japanese postpositions by scanning one table of
 * rows, each tied to a single use or to any use. The table is parsed on the first lookup and
 * shared by both directions afterwards. The reverse lookup calls the forward one to drop pairs
 * that a more specific row overrides.
 */
#include "engine/dictionary/PrepositionTransfer.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr std::string_view PrepositionFileName = "prepositions.tsv";
constexpr std::string_view AnyUse = "*";

// Indexed by the numeric value of TPrepositionUse, so the order here must match the enum's
// exactly.
constexpr std::array UseNames{std::string_view("action"), std::string_view("place"), std::string_view("motion"),
                              std::string_view("time"),   std::string_view("company"), std::string_view("modifier"),
                              std::string_view("medium"), std::string_view("length")};

// Views, not copies: the text behind them must live as long as the rows, which Rows() keeps until
// the program ends.
struct TPrepositionRow {
    std::string_view preposition;
    std::string_view use;
    std::string_view postposition;
};

std::vector<TPrepositionRow> ParseRows(std::string_view text)
{
    std::vector<TPrepositionRow> rows;
    for (const std::vector<std::string_view>& fields : DataRows(text)) {
        // Shorter rows are skipped silently; fields past the third are ignored.
        if (fields.size() >= 3) {
            rows.push_back({fields[0], fields[1], fields[2]});
        }
    }
    return rows;
}

const std::vector<TPrepositionRow>& Rows()
{
    static const std::vector<TPrepositionRow> rows = ParseRows(EngineDataFile(PrepositionFileName));
    return rows;
}

} // namespace

std::optional<std::string> Postposition(std::string_view preposition, TPrepositionUse use)
{
    const std::string_view useName = UseNames[static_cast<std::size_t>(use)];
    const TPrepositionRow* fallback = nullptr;
    for (const TPrepositionRow& row : Rows()) {
        if (row.preposition != preposition) {
            continue;
        }
        if (row.use == useName) {
            return std::string(row.postposition);
        }
        if (row.use == AnyUse) {
            // Keep looking, since a row for the exact use may still follow and wins wherever it
            // stands.
            fallback = &row;
        }
    }
    return fallback == nullptr ? std::nullopt : std::optional<std::string>(fallback->postposition);
}

std::vector<std::string> Prepositions(std::string_view postposition, TPrepositionUse use)
{
    const std::string_view useName = UseNames[static_cast<std::size_t>(use)];
    std::vector<std::string> found;
    // Two passes over the table put the prepositions listed for this use ahead of the general
    // ones; `fresh` keeps one found in both from appearing twice.
    for (const std::string_view wanted : {useName, AnyUse}) {
        for (const TPrepositionRow& row : Rows()) {
            const bool fresh = std::find(found.begin(), found.end(), row.preposition) == found.end();
            // a preposition listed for this use with another postposition does not stand for this one
            const bool ownUse = wanted == useName || Postposition(row.preposition, use) == std::string(postposition);
            if (row.postposition == postposition && row.use == wanted && fresh && ownUse) {
                found.emplace_back(row.preposition);
            }
        }
    }
    return found;
}
