#include "Escaping.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
Text ApplyRows(Text text, const std::array<TReplacement, N>& table, std::size_t firstRow = 0)
{
    for (std::size_t row = firstRow; row < N; ++row) {
        // A row that finds nothing leaves the text as it is, without a copy.
        if (const std::size_t matches = CountMatches(text, table[row].searched); matches > 0)
            text = ReplaceCounted(text, table[row].searched, table[row].replacement, matches);
    }
    return text;
}

// True when `bytes` splits into whole characters: it does not end in a lead byte that would take the
// byte after it as its second byte.
bool IsWholeCharacters(std::string_view bytes, const TLeadByteSet& leadBytes)
{
    std::size_t pos = 0;
    while (pos + 1 < bytes.size())
        pos += leadBytes[static_cast<unsigned char>(bytes[pos])] ? 2 : 1;
    return pos == bytes.size() || !leadBytes[static_cast<unsigned char>(bytes[pos])];
}

// A table applied in one left-to-right pass: at each character boundary where a pattern begins, the rows
// are tried in table order, and a match writes the row's replacement as the later rows would leave it.
// This equals the row-by-row form when no byte of a pattern is a lead byte and every replacement is whole
// characters (then no row moves a character boundary), and when no pattern can start inside another's
// match or straddle a replacement; the two tables meet the last two conditions, and the lead-byte set is
// checked on every call.
template <std::size_t N>
class TOnePassTable {
public:
    TOnePassTable(const std::array<TReplacement, N>& table, const TLeadByteSet& leadBytes)
    {
        firstRow_.fill(NoRow);
        for (unsigned byte = 0; byte < 256; ++byte) {
            outputs_[byte][0] = static_cast<char>(byte);
            steps_[byte] = leadBytes[byte] ? LeadByte : 1;
        }
        for (std::size_t row = N; row-- > 0;) {
            const TReplacement& replacement = table[row];
            for (const char byte : replacement.searched)
                fits_ = fits_ && !leadBytes[static_cast<unsigned char>(byte)];
            fits_ = fits_ && IsWholeCharacters(replacement.replacement, leadBytes);
            const Text output = ApplyRows(Text(replacement.replacement), table, row + 1);
            fits_ = fits_ && output.size() <= CopySize;
            if (replacement.searched.empty() || !fits_)
                continue;
            TRow& entry = rows_[row];
            entry.pattern = replacement.searched;
            entry.outputSize = output.size();
            std::copy_n(output.data(), output.size(), entry.output.data());
            maxGrowth_ = std::max(maxGrowth_, (output.size() + entry.pattern.size() - 1) / entry.pattern.size());
            // Rows are linked first to last for each first byte, so that table order decides.
            const auto first = static_cast<unsigned char>(entry.pattern[0]);
            entry.next = firstRow_[first];
            firstRow_[first] = row;
            // The head of a chain knows every byte that may follow the first one in a match.
            entry.followers = entry.next == NoRow ? std::bitset<256>() : rows_[entry.next].followers;
            if (entry.pattern.size() == 1)
                entry.followers.set();
            else
                entry.followers.set(static_cast<unsigned char>(entry.pattern[1]));
            // A one-byte pattern that comes first for its byte always matches at a boundary: its output is
            // written straight from the byte table; longer patterns are looked at one by one.
            std::copy_n(output.data(), output.size(), outputs_[first].data());
            steps_[first] = entry.pattern.size() == 1 ? static_cast<std::uint8_t>(output.size()) : Looked;
        }
        for (unsigned byte = 0; byte < 256; ++byte) {
            isLeadByte_[byte] = leadBytes[byte];
            if (firstRow_[byte] != NoRow) {
#if defined(__SSE2__)
                firstByteVectors_[firstByteCount_] = _mm_set1_epi8(static_cast<char>(byte));
#endif
                ++firstByteCount_;
            }
        }
    }

    // False when the lead-byte set takes bytes that the one pass relies on being single characters.
    bool Fits() const { return fits_; }

    // The text with the table applied; only when Fits().
    Text Apply(std::string_view text) const
    {
        const std::size_t size = text.size();
        Text result;
        // The result never outgrows its worst case. Reserving that costs address space only: a page is
        // touched when the output reaches it, as it would be in a result of the exact size. Beyond
        // LargestReservation the result grows as it goes instead.
        result.reserve(size <= LargestReservation / maxGrowth_ ? size * maxGrowth_ : 2 * size);
        AdviseHugePages(result);
        // The output is gathered in a small buffer that stays in the cache and goes to the result in
        // large appends; writes into the buffer may move a fixed 16 bytes whatever their length.
        std::array<char, BufferSize> buffer;
        char* out = buffer.data();
        const char* const flushFrom = buffer.data() + BufferSize - WindowRoom;
        // The text goes by windows of 16 bytes, each starting where a character begins: a sparse window
        // copies the stretches between its patterns, a dense one goes byte by byte.
        std::size_t pos = 0;
        while (pos < size) {
            if (out > flushFrom) {
                result.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
                out = buffer.data();
            }
            if (size - pos < Window) {
                pos = ByteByByte(text, pos, size, out);
                continue;
            }
            const std::uint32_t starts = PatternStarts(text.data() + pos);
            if (StartCount(starts) > DenseWindow)
                pos = ByteByByte(text, pos, pos + Window, out);
            else
                pos = BetweenPatterns(text, pos, starts, out);
        }
        result.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
        return result;
    }

private:
    static constexpr std::size_t CopySize = 16;
    static constexpr std::size_t Window = 16;
    static constexpr std::size_t NoRow = N;
    // Room for a window's worst case: each byte writing a fixed 16 bytes, a match running past the window's
    // end, and a pair that it cuts.
    static constexpr std::size_t WindowRoom = (Window + 2) * CopySize;
    static constexpr std::size_t BufferSize = 16 * 1024;
    static constexpr std::size_t LargestReservation = 256 * 1024 * 1024;
    // More pattern starts than this in a window make going byte by byte the cheaper way.
    static constexpr int DenseWindow = 8;

    // What a byte does at a character boundary: the number of bytes it writes from its table row (0 to
    // CopySize), or one of these.
    static constexpr std::uint8_t LeadByte = 0xFE;
    static constexpr std::uint8_t Looked = 0xFF;

    struct TRow {
        std::string_view pattern;
        std::array<char, CopySize> output{}; // the replacement as the later rows leave it
        std::size_t outputSize = 0;
        std::size_t next = NoRow;   // the next row whose pattern begins with the same byte
        std::bitset<256> followers; // second bytes of this row's and the later rows' patterns; all for one byte
    };

    // Bit i set when a pattern begins at window[i], for the 16 bytes from window on.
    std::uint32_t PatternStarts(const char* window) const
    {
#if defined(__SSE2__)
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(window));
        __m128i found = _mm_setzero_si128();
        for (std::size_t i = 0; i < firstByteCount_; ++i)
            found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, firstByteVectors_[i]));
        return static_cast<std::uint32_t>(_mm_movemask_epi8(found));
#else
        std::uint32_t starts = 0;
        for (std::size_t i = 0; i < Window; ++i)
            if (firstRow_[static_cast<unsigned char>(window[i])] != NoRow)
                starts |= 1u << i;
        return starts;
#endif
    }

    // Number of bits set in the 16 low bits; the build targets no popcount instruction.
    static int StartCount(std::uint32_t starts)
    {
        starts = starts - ((starts >> 1) & 0x5555u);
        starts = (starts & 0x3333u) + ((starts >> 2) & 0x3333u);
        starts = (starts + (starts >> 4)) & 0x0F0Fu;
        return static_cast<int>((starts + (starts >> 8)) & 0x1Fu);
    }

    // Applies the table to the characters that begin in [pos, end), pos beginning one; returns where the
    // next character begins (end, or end + 1 behind a pair that end cuts).
    std::size_t ByteByByte(std::string_view text, std::size_t pos, std::size_t end, char*& out) const
    {
        const char* const in = text.data();
        for (; pos < end; ++pos) {
            const auto byte = static_cast<unsigned char>(in[pos]);
            const std::uint8_t step = steps_[byte];
            if (step == LeadByte) {
                // The second byte of a pair is never searched; a lead byte at the very end stands alone.
                *out++ = static_cast<char>(byte);
                if (pos + 1 < text.size())
                    *out++ = in[++pos];
            } else if (step == Looked) {
                const TRow* match = MatchAt(text, pos);
                if (match == nullptr) {
                    *out++ = static_cast<char>(byte);
                } else {
                    std::memcpy(out, match->output.data(), CopySize);
                    out += match->outputSize;
                    pos += match->pattern.size() - 1;
                }
            } else {
                // The byte writes a fixed 16 bytes from its table row and keeps only its own output.
                std::memcpy(out, outputs_[byte].data(), CopySize);
                out += step;
            }
        }
        return pos;
    }

    // Applies the table to the 16-byte window at pos, whose pattern starts are the bits of `starts`, by
    // copying the bytes between matches; returns where the next character begins.
    std::size_t BetweenPatterns(std::string_view text, std::size_t pos, std::uint32_t starts, char*& out) const
    {
        const char* const in = text.data();
        const std::size_t windowEnd = pos + Window;
        std::size_t copiedUpTo = pos;
        std::size_t boundary = pos; // a position known to begin a character
        // Every stretch copied below starts before windowEnd; where 16 more bytes follow the window, a short
        // stretch can move a fixed 16 bytes (the room allows it).
        const bool readAhead = windowEnd + Window <= text.size();
        const auto copyUpTo = [&](std::size_t to) {
            if (readAhead || copiedUpTo + CopySize <= text.size())
                std::memcpy(out, in + copiedUpTo, CopySize);
            else
                std::memcpy(out, in + copiedUpTo, to - copiedUpTo);
            out += to - copiedUpTo;
        };
        for (; starts != 0; starts &= starts - 1) {
            const std::size_t at = pos + static_cast<std::size_t>(__builtin_ctz(starts));
            if (at < copiedUpTo)
                continue; // inside the previous match
            if (EndsInLeadByte(in, boundary, at)) {
                boundary = at + 1; // the second byte of a pair
                continue;
            }
            const auto byte = static_cast<unsigned char>(in[at]);
            const char* output = outputs_[byte].data();
            std::size_t outputSize = steps_[byte];
            std::size_t patternSize = 1;
            if (steps_[byte] == Looked) {
                const TRow* match = MatchAt(text, at);
                if (match == nullptr) {
                    boundary = at + 1;
                    continue;
                }
                output = match->output.data();
                outputSize = match->outputSize;
                patternSize = match->pattern.size();
            }
            copyUpTo(at);
            std::memcpy(out, output, CopySize);
            out += outputSize;
            copiedUpTo = boundary = at + patternSize;
        }
        if (copiedUpTo >= windowEnd)
            return copiedUpTo;
        copyUpTo(windowEnd);
        if (EndsInLeadByte(in, boundary, windowEnd) && windowEnd < text.size()) {
            *out++ = in[windowEnd]; // the second byte of a pair that the window cuts
            return windowEnd + 1;
        }
        return windowEnd;
    }

    // True when the last byte of [from, to) is a lead byte that begins a character, so that the byte at
    // `to` is the second of a pair; `from` begins a character.
    bool EndsInLeadByte(const char* in, std::size_t from, std::size_t to) const
    {
        if (to == from || !isLeadByte_[static_cast<unsigned char>(in[to - 1])])
            return false; // the usual case: a byte that is no lead byte ends a character
        std::size_t runStart = to - 1;
        while (runStart > from && isLeadByte_[static_cast<unsigned char>(in[runStart - 1])])
            --runStart;
        return (to - runStart) % 2 == 1;
    }

    // The first row in table order whose pattern stands at `pos`; nothing when none does.
    const TRow* MatchAt(std::string_view text, std::size_t pos) const
    {
        const std::size_t head = firstRow_[static_cast<unsigned char>(text[pos])];
        if (pos + 1 < text.size() && !rows_[head].followers[static_cast<unsigned char>(text[pos + 1])])
            return nullptr; // the usual miss, decided by one byte
        for (std::size_t row = head; row != NoRow; row = rows_[row].next) {
            const TRow& entry = rows_[row];
            if (text.size() - pos >= entry.pattern.size() && MatchesAt(text, pos, entry.pattern))
                return &entry;
        }
        return nullptr;
    }

    std::array<bool, 256> isLeadByte_{};
    std::array<std::size_t, 256> firstRow_{};
    std::array<TRow, N> rows_{};
    std::array<std::array<char, CopySize>, 256> outputs_{};
    std::array<std::uint8_t, 256> steps_{};
#if defined(__SSE2__)
    __m128i firstByteVectors_[N]{}; // each first byte of a pattern, in all 16 lanes
#endif
    std::size_t firstByteCount_ = 0;
    std::size_t maxGrowth_ = 1; // most output bytes per input byte
    bool fits_ = true;
};

// The table in one pass where the lead-byte set allows it, row by row where it does not.
template <std::size_t N>
Text ApplyTable(std::string_view text, const std::array<TReplacement, N>& table)
{
    const TOnePassTable<N> onePass(table, LeadBytes());
    return onePass.Fits() ? onePass.Apply(text) : ApplyRows(Text(text), table);
}

} // namespace

Text ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement)
{
    const std::size_t matches = CountMatches(text, pattern);
    return matches == 0 ? Text(text) : ReplaceCounted(text, pattern, replacement, matches);
}

Text EscapeSourceText(const Text& source) { return ApplyTable(source, EscapingTable); }

Text EscapeSourceTextRowByRow(const Text& source) { return ApplyRows(source, EscapingTable); }

Text DecodeEntities(const Text& extracted)
{
    // A page may smuggle a NUL into the translation; nothing after it is decoded.
    const std::size_t nul = extracted.find('\0');
    if (nul == Text::npos)
        return ApplyTable(extracted, EntityTable);
    Text decoded = ApplyTable(std::string_view(extracted).substr(0, nul), EntityTable);
    decoded.append(extracted, nul);
    return decoded;
}

Text DecodeEntitiesRowByRow(const Text& extracted)
{
    const std::size_t nul = extracted.find('\0');
    if (nul == Text::npos)
        return ApplyRows(extracted, EntityTable);
    return ApplyRows(extracted.substr(0, nul), EntityTable) + extracted.substr(nul);
}

Text ComposeRequestUrl(const Text& serviceHost, const Text& escapedText, const Text& direction)
{
    return "http://" + serviceHost + "/world/english/?before=" + escapedText + "&wb_lp=" + direction;
}
