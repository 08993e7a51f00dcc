/*
 * Cuts text at a separator; DataRows applies SplitFields twice, first at LF, then at tabs.
 */
#include "engine/DataText.h"

std::vector<std::string_view> SplitFields(std::string_view text, char separator)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // For the last field end is npos, and npos - start still covers the whole rest, so substr
        // takes all of it.
        fields.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return fields;
        }
        start = end + 1;
    }
}

std::vector<std::vector<std::string_view>> DataRows(std::string_view text)
{
    std::vector<std::vector<std::string_view>> rows;
    for (const std::string_view line : SplitFields(text, '\n')) {
        if (!line.empty() && line.front() != '#') {
            rows.push_back(SplitFields(line, '\t'));
        }
    }
    return rows;
}
