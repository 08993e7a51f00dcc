// Page extraction on any page: ExciteSorceProcess gives the failure text or a piece of the page that holds
// no ">" and no "</textarea"; RemoveToken and GetTokenIndex agree with each other and with a plain search on
// any separator and n.
#include <climits>
#include <cstring>

#include "Extraction.h"
#include "FuzzSupport.h"

namespace {

// Token n as removing tokens from a copy n + 1 times gives it.
Text TokenByRemoval(Text text, const Text& separator, int n)
{
    Text result;
    for (int i = 0; i <= n; ++i)
        result = RemoveToken(text, separator);
    return result;
}

// Token n by the plain library search, as the extraction did before it used memmem.
Text TokenByPlainSearch(const Text& text, const Text& separator, int n)
{
    if (n < 0)
        return Text();
    std::size_t start = 0;
    for (int index = 0;; ++index) {
        const std::size_t found = separator.empty() ? Text::npos : text.find(separator, start);
        if (found == Text::npos)
            return FailureText();
        if (index == n)
            return text.substr(start, found - start);
        start = found + separator.size();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = Bytes(data, size);

    const Text page(bytes);
    const Text translation = ExciteSorceProcess(page);
    if (translation != FailureText()) {
        FUZZ_CHECK(page.find(translation) != Text::npos);
        FUZZ_CHECK(translation.find('>') == Text::npos);
        FUZZ_CHECK(translation.find(TextAreaEnd) == Text::npos);
        FUZZ_CHECK(page.find(AfterMarker) != page.rfind(AfterMarker));
    }

    // The first byte is n (a few negative values included), the next byte the separator's length.
    if (size < 2)
        return 0;
    const int n = static_cast<int>(data[0] % 24) - 4;
    const std::size_t separatorSize = std::min<std::size_t>(data[1] % 8, size - 2);
    const Text separator(bytes.substr(2, separatorSize));
    const Text text(bytes.substr(2 + separatorSize));
    const Text token = GetTokenIndex(text, separator, n);
    FUZZ_CHECK(token == TokenByRemoval(text, separator, n));
    FUZZ_CHECK(token == TokenByPlainSearch(text, separator, n));
    if (n < 0)
        FUZZ_CHECK(token.empty());
    FUZZ_CHECK(GetTokenIndex(text, separator, INT_MIN).empty());
    FUZZ_CHECK(GetTokenIndex(text, "", n) == (n < 0 ? Text() : FailureText()));

    Text removed = text;
    const Text first = RemoveToken(removed, separator);
    if (first == FailureText() && (separator.empty() || text.find(separator) == Text::npos)) {
        FUZZ_CHECK(separator.empty() || removed.find(separator) == Text::npos);
    } else {
        FUZZ_CHECK(first + separator + removed == text);
    }
    return 0;
}
