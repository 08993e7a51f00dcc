#include "Extraction.h"

#include <cstring>
#include <string_view>

namespace {

// Position of the first `separator` in `text` at or after `from`, by plain byte comparison. glibc's memmem
// stays fast where a first-byte scan stalls, on a page full of partial markers.
std::size_t FindSeparator(std::string_view text, std::string_view separator, std::size_t from)
{
    if (separator.empty() || from > text.size())
        return Text::npos;
    const void* found = memmem(text.data() + from, text.size() - from, separator.data(), separator.size());
    return found == nullptr ? Text::npos : static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
}

} // namespace

const Text& FailureText()
{
    static const Text failure =
        "\x96\x7C\x96\xF3\x82\xB5\x82\xBD\x82\xAF\x82\xC7\x82\xED\x82\xA9\x82\xE7\x82\xF1\x82\xA9\x82\xC1"
        "\x82\xBD\x81\x49\x82\xC5\x82\xE0\x82\xAA\x82\xF1\x82\xCE\x82\xC1\x82\xBD\x81\x84\x81\x83";
    return failure;
}

Text RemoveToken(Text& text, const Text& separator)
{
    const std::size_t found = FindSeparator(text, separator, 0);
    if (found == Text::npos)
        return FailureText();
    Text token = text.substr(0, found);
    text.erase(0, found + separator.size());
    return token;
}

Text GetTokenIndex(const Text& text, const Text& separator, std::int32_t n)
{
    if (n < 0)
        return Text();
    // Walks the occurrences in place of removing tokens from a copy n + 1 times: the same tokens, without
    // copying the rest of the text at every step.
    std::size_t tokenStart = 0;
    for (std::int64_t index = 0;; ++index) {
        const std::size_t found = FindSeparator(text, separator, tokenStart);
        if (found == Text::npos)
            return FailureText();
        if (index == n)
            return text.substr(tokenStart, found - tokenStart);
        tokenStart = found + separator.size();
    }
}

Text ExciteSorceProcess(const Text& page)
{
    const Text betweenMarkers = GetTokenIndex(page, AfterMarker, 1);
    const Text textAreaContent = GetTokenIndex(betweenMarkers, TagEnd, 1);
    return GetTokenIndex(textAreaContent, TextAreaEnd, 0);
}
