#include "engine/dictionary/PrepositionTransfer.h"

#include "engine/EngineData.h"

#include <array>
#include <vector>

namespace {

constexpr std::string_view PrepositionFileName = "prepositions.tsv";
constexpr std::string_view AnyUse = "*";

constexpr std::array UseNames{std::string_view("action"), std::string_view("place"), std::string_view("motion"),
                              std::string_view("time"),   std::string_view("company"), std::string_view("modifier")};

struct TPrepositionRow {
    std::string_view preposition;
    std::string_view use;
    std::string_view postposition;
};

std::vector<TPrepositionRow> ParseRows(std::string_view text)
{
    std::vector<TPrepositionRow> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end;
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (line.empty() || line.front() == '#' || tab2 == std::string_view::npos) {
            continue;
        }
        rows.push_back({line.substr(0, tab1), line.substr(tab1 + 1, tab2 - tab1 - 1), line.substr(tab2 + 1)});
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
            fallback = &row;
        }
    }
    return fallback == nullptr ? std::nullopt : std::optional<std::string>(fallback->postposition);
}
