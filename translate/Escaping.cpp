#include "Escaping.h"

#include <array>
#include <utility>

namespace {

struct TReplacement {
    std::string_view searched;
    std::string_view replacement;
};

// Order matters: "%" is replaced before rows that put "%" in, and TAB is removed after CR LF is escaped.
constexpr std::array EscapingTable{
    TReplacement{"&", " and "},
    TReplacement{"#", "\x81\x94"}, // full-width number sign
    TReplacement{"%", "\x81\x93"}, // full-width percent sign
    TReplacement{"\r\n", "%0D%0A"},
    TReplacement{"\t", ""},
    TReplacement{" ", "%20"},
};

constexpr std::array EntityTable{
    TReplacement{"&quot;", "\""},
    TReplacement{"&gt;", ">"},
    TReplacement{"&lt;", "<"},
};

template <std::size_t N>
Text ApplyTable(Text text, const std::array<TReplacement, N>& table)
{
    for (const auto& row : table)
        text = ReplaceAll(text, row.searched, row.replacement);
    return text;
}

} // namespace

Text ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement)
{
    Text result;
    if (pattern.empty() || text.size() < pattern.size())
        return Text(text);
    result.reserve(text.size());
    const TLeadByteSet& leadBytes = LeadBytes();
    const std::size_t lastStart = text.size() - pattern.size();
    std::size_t copiedUpTo = 0;
    std::size_t pos = 0;
    while (pos <= lastStart) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (text[pos] == pattern[0] && text.compare(pos, pattern.size(), pattern) == 0) {
            result.append(text, copiedUpTo, pos - copiedUpTo);
            result.append(replacement);
            pos += pattern.size();
            copiedUpTo = pos;
        } else {
            // A lead byte and its trail byte are stepped over together, so no match starts on a trail byte.
            pos += leadBytes.test(byte) ? 2 : 1;
        }
    }
    result.append(text, copiedUpTo);
    return result;
}

Text EscapeSourceText(const Text& source) { return ApplyTable(source, EscapingTable); }

Text DecodeEntities(const Text& extracted)
{
    // A page may smuggle a NUL into the translation; nothing after it is decoded.
    const std::size_t nul = extracted.find('\0');
    if (nul == Text::npos)
        return ApplyTable(extracted, EntityTable);
    return ApplyTable(extracted.substr(0, nul), EntityTable) + extracted.substr(nul);
}

Text ComposeRequestUrl(const Text& serviceHost, const Text& escapedText, const Text& direction)
{
    return "http://" + serviceHost + "/world/english/?before=" + escapedText + "&wb_lp=" + direction;
}
