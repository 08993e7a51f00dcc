/*
 * Fills a message's placeholders in one pass from left to right, so braces inside a value are
 * copied as text and never filled in turn.
 */
#include "engine/EngineMessages.h"

namespace EngineMessages {

std::string Fill(std::string_view pattern,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values)
{
    std::string result;
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const std::size_t open = pattern.find('{', pos);
        // With no opening brace left, close is npos too, so one test ends the loop for both cases.
        const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        if (close == std::string_view::npos) {
            break;
        }
        result.append(pattern.substr(pos, open - pos));
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        const auto* found = values.begin();
        while (found != values.end() && found->first != name) {
            ++found;
        }
        result.append(found != values.end() ? found->second : pattern.substr(open, close - open + 1));
        pos = close + 1;
    }
    // Copies what follows the last placeholder, including an unclosed brace.
    result.append(pattern.substr(pos));
    return result;
}

} // namespace EngineMessages
