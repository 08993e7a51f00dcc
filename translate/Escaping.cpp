#include "Escaping.h"

#include <array>
#include <cstring>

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

// True when `pattern` stands at `pos`; the patterns are short, so a plain loop beats a library call.
bool MatchesAt(std::string_view text, std::size_t pos, std::string_view pattern)
{
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (text[pos + i] != pattern[i])
            return false;
    return true;
}

char* CopyBytes(char* out, const char* from, std::size_t count)
{
    if (count >= 16)
        return static_cast<char*>(std::memcpy(out, from, count)) + count;
    for (std::size_t i = 0; i < count; ++i)
        out[i] = from[i];
    return out + count;
}

// Calls onMatch(position) for every occurrence of a non-empty pattern that starts at a character
// boundary, left to right, resuming behind each match. Linear: every byte is looked at a bounded number
// of times.
template <typename OnMatch>
void ForEachMatch(std::string_view text, std::string_view pattern, OnMatch onMatch)
{
    if (pattern.empty() || text.size() < pattern.size())
        return;
    const TLeadByteSet& leadBytes = LeadBytes();
    const auto isLead = [&](std::size_t pos) { return leadBytes[static_cast<unsigned char>(text[pos])]; };
    const std::size_t lastStart = text.size() - pattern.size();
    std::size_t boundary = 0; // a position known to begin a character; nothing before it is looked at again
    std::size_t pos = 0;
    while (pos <= lastStart) {
        std::size_t candidate = pos;
        if (text[pos] != pattern[0]) { // dense matches skip the library call
            const void* hit = std::memchr(text.data() + pos, pattern[0], lastStart + 1 - pos);
            if (hit == nullptr)
                return;
            candidate = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
        }
        // A byte is the second of a pair exactly when an odd run of lead bytes, starting at a character
        // boundary, stands right before it.
        std::size_t runStart = candidate;
        while (runStart > boundary && isLead(runStart - 1))
            --runStart;
        if ((candidate - runStart) % 2 == 1) {
            pos = boundary = candidate + 1;
        } else if (!MatchesAt(text, candidate, pattern)) {
            boundary = candidate;
            pos = candidate + 1;
        } else {
            onMatch(candidate);
            pos = boundary = candidate + pattern.size();
        }
    }
}

std::size_t CountMatches(std::string_view text, std::string_view pattern)
{
    std::size_t matches = 0;
    ForEachMatch(text, pattern, [&](std::size_t) { ++matches; });
    return matches;
}

// The text with its `matches` occurrences of `pattern` replaced, written into a result of the exact size.
Text ReplaceCounted(std::string_view text, std::string_view pattern, std::string_view replacement,
                    std::size_t matches)
{
    Text result(text.size() - matches * pattern.size() + matches * replacement.size(), '\0');
    char* out = result.data();
    std::size_t copiedUpTo = 0;
    ForEachMatch(text, pattern, [&](std::size_t match) {
        out = CopyBytes(out, text.data() + copiedUpTo, match - copiedUpTo);
        out = CopyBytes(out, replacement.data(), replacement.size());
        copiedUpTo = match + pattern.size();
    });
    CopyBytes(out, text.data() + copiedUpTo, text.size() - copiedUpTo);
    return result;
}

template <std::size_t N>
Text ApplyTable(Text text, const std::array<TReplacement, N>& table)
{
    for (const auto& row : table) {
        // A row that finds nothing leaves the text as it is, without a copy.
        if (const std::size_t matches = CountMatches(text, row.searched); matches > 0)
            text = ReplaceCounted(text, row.searched, row.replacement, matches);
    }
    return text;
}

} // namespace

Text ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement)
{
    const std::size_t matches = CountMatches(text, pattern);
    return matches == 0 ? Text(text) : ReplaceCounted(text, pattern, replacement, matches);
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
