#include "Escaping.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>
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

// Byte vectors of the compiler's own, which compile to whatever vector instructions the function's target
// has, and to plain code where it has none.
typedef unsigned char TLanes16 __attribute__((vector_size(16)));
typedef unsigned char TLanes32 __attribute__((vector_size(32)));

// The one pass compares a pattern with the text in one word, and writes a row's output as one fixed block.
constexpr std::size_t WordSize = sizeof(std::uint64_t);
constexpr std::size_t OutputBlock = 16;

// How the one pass finds the matches that begin with a byte.
enum class TStartKind : std::uint8_t {
    None,    // no pattern begins with the byte
    OneByte, // the byte's first row in table order is the byte alone, which always matches
    Pair,    // the byte's only row is two bytes long: the byte and the one after it decide
    Looked,  // the byte's rows are compared with the text one by one
};

// A byte that begins a pattern of a table, and the bytes that may follow it in a match.
template <std::size_t RowCount>
struct TStartByte {
    char byte = 0;
    TStartKind kind = TStartKind::None;
    bool anyFollower = false;               // a one-byte row matches whatever follows
    std::array<char, RowCount> followers{}; // the second bytes of the longer rows
    std::size_t followerCount = 0;
};

// The distinct first bytes of a table's patterns, in table order, with their followers.
template <const auto& Table>
constexpr auto StartBytesOf()
{
    using TStart = TStartByte<Table.size()>;
    constexpr auto distinct = [] {
        std::array<TStart, Table.size()> starts{};
        std::size_t count = 0;
        for (const TReplacement& row : Table) {
            if (row.searched.empty())
                continue;
            std::size_t i = 0;
            while (i < count && starts[i].byte != row.searched[0])
                ++i;
            TStart& start = starts[i];
            if (i == count) {
                ++count;
                start.byte = row.searched[0];
                start.kind = row.searched.size() == 1 ? TStartKind::OneByte
                             : row.searched.size() == 2 ? TStartKind::Pair
                                                        : TStartKind::Looked;
            } else if (start.kind == TStartKind::Pair) {
                start.kind = TStartKind::Looked; // a second row: the pair alone no longer decides
            }
            if (row.searched.size() == 1)
                start.anyFollower = true;
            else
                start.followers[start.followerCount++] = row.searched[1];
        }
        return std::pair{starts, count};
    }();
    std::array<TStart, distinct.second> starts{};
    std::copy_n(distinct.first.begin(), distinct.second, starts.begin());
    return starts;
}

// True when every pattern fits in a word and no pattern holds the first byte of a pattern after its own
// first byte, so that no pattern can begin inside another's match.
template <const auto& Table>
constexpr bool SuitsTheOnePass()
{
    for (const TReplacement& row : Table) {
        if (row.searched.size() > WordSize)
            return false;
        for (std::size_t i = 1; i < row.searched.size(); ++i)
            for (const TReplacement& other : Table)
                if (!other.searched.empty() && other.searched[0] == row.searched[i])
                    return false;
    }
    return true;
}

// A table applied in one left-to-right pass: at each character boundary where a pattern begins, the rows
// are tried in table order, and a match writes the row's replacement as the later rows would leave it.
// This equals the row-by-row form when no byte of a pattern is a lead byte and every replacement is whole
// characters (then no row moves a character boundary), and when no pattern can start inside another's
// match or straddle a replacement; the two tables meet the last two conditions, and the lead-byte set is
// checked on every call.
template <const auto& Table>
class TOnePassTable {
    static constexpr std::size_t RowCount = Table.size();
    static constexpr auto StartBytes = StartBytesOf<Table>();
    static_assert(SuitsTheOnePass<Table>());

public:
    explicit TOnePassTable(const TLeadByteSet& leadBytes) : leadRanges_(CoveringRanges(leadBytes))
    {
        for (unsigned byte = 0; byte < 256; ++byte) {
            isLeadByte_[byte] = leadBytes[byte];
            outputs_[byte][0] = static_cast<char>(byte);
        }
        // The rows are grouped by first byte, each group in table order: the first row that matches wins.
        std::size_t rowCount = 0;
        for (const auto& start : StartBytes) {
            const auto byte = static_cast<unsigned char>(start.byte);
            rowsFrom_[byte] = static_cast<std::uint8_t>(rowCount);
            for (std::size_t row = 0; row < RowCount; ++row) {
                const TReplacement& replacement = Table[row];
                if (replacement.searched.empty() || replacement.searched[0] != start.byte)
                    continue;
                for (const char patternByte : replacement.searched)
                    fits_ = fits_ && !leadBytes[static_cast<unsigned char>(patternByte)];
                fits_ = fits_ && IsWholeCharacters(replacement.replacement, leadBytes);
                const Text output = ApplyRows(Text(replacement.replacement), Table, row + 1);
                fits_ = fits_ && output.size() <= OutputBlock;
                if (!fits_)
                    return;
                TRow& entry = rows_[rowCount++];
                std::memcpy(&entry.pattern, replacement.searched.data(), replacement.searched.size());
                std::memset(&entry.mask, 0xFF, replacement.searched.size());
                entry.patternSize = replacement.searched.size();
                std::copy_n(output.data(), output.size(), entry.output.data());
                entry.outputSize = output.size();
                if (output.size() > entry.patternSize)
                    growth_[byte] = std::max(growth_[byte], static_cast<std::uint8_t>(output.size() - entry.patternSize));
            }
            rowsTo_[byte] = static_cast<std::uint8_t>(rowCount);
            kinds_[byte] = start.kind;
            if (start.kind == TStartKind::Looked) {
                steps_[byte] = Looked;
                continue;
            }
            // The byte's first row decides: its output is written straight from the byte table.
            const TRow& first = rows_[rowsFrom_[byte]];
            outputs_[byte] = first.output;
            steps_[byte] = static_cast<std::uint8_t>(first.outputSize);
            patternSizes_[byte] = static_cast<std::uint8_t>(first.patternSize);
            if (start.kind == TStartKind::Pair)
                pairSeconds_[byte] = start.followers[0];
        }
    }

    TOnePassTable(const TOnePassTable&) = delete;
    TOnePassTable& operator=(const TOnePassTable&) = delete;

    // False when the lead-byte set takes bytes that the one pass relies on being single characters.
    bool Fits() const { return fits_; }

    // The text with the table applied; only when Fits().
    Text Apply(std::string_view text) const
    {
        const std::size_t size = text.size();
        Text result;
        result.reserve(OutputBound(text));
        AdviseHugePages(result);
        // The output is gathered in a small buffer that stays in the cache and goes to the result in large
        // appends; writes into the buffer may move a fixed block whatever their length.
        std::array<char, BufferSize> buffer;
        char* out = buffer.data();
        const char* const flushFrom = buffer.data() + BufferSize - WindowRoom;
        const auto flushIfFull = [&] {
            if (out > flushFrom) {
                result.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
                out = buffer.data();
            }
        };
        // The text goes by windows of 16 bytes: a sparse window copies the stretches between its matches,
        // a dense one writes every byte from the byte table where it can. The last window takes what is
        // left (less than two).
        const TClassifier classify(*this);
        std::size_t pos = 0;
        while (size - pos >= 2 * Window) {
            flushIfFull();
            const TWindow window = classify(text.data(), pos);
#if defined(__SSE2__)
            if (window.byByteTable && HasMoreThan<SparseWindow>(window.starts)) {
                pos = ByByteTable(text.data(), pos, window.pairStarts, classify.Steps(text.data(), pos), out);
                continue;
            }
#endif
            pos = BetweenMatches<false>(text, pos, pos + Window, window.starts, out);
        }
        flushIfFull();
        BetweenMatches<true>(text, pos, size, MatchStartsIn(text, pos, size - pos), out);
        result.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
        return result;
    }

private:
    static constexpr std::size_t Window = 16;
    // Room for a window's worst case: the last window's 31 bytes, or a window and a match running past its
    // end, each byte writing a whole output block.
    static constexpr std::size_t WindowRoom = 2 * Window * OutputBlock;
    static constexpr std::size_t BufferSize = 16 * 1024;
    // Up to this many matches, a window is cheaper done match by match, each costing a branch; beyond it,
    // writing every byte from the byte table, which takes no branch, is.
    static constexpr int SparseWindow = 3;
    // The step of a byte whose rows are compared one by one.
    static constexpr std::uint8_t Looked = 0xFF;

    struct TRow {
        std::uint64_t pattern = 0; // the pattern's bytes as a word loaded from the text holds them
        std::uint64_t mask = 0;    // all ones over the pattern's bytes
        std::size_t patternSize = 0;
        std::array<char, OutputBlock> output{}; // the replacement as the later rows leave it
        std::size_t outputSize = 0;
    };

    struct TByteRange {
        unsigned char first = 0xFF;
        unsigned char last = 0; // empty while first > last
    };

    struct TWindow {
        std::uint32_t starts = 0; // bit i: the window's byte i begins a character and a match, maybe
        // Every byte of the window does what its byte table says: no pattern byte stands inside a pair,
        // and no byte has rows to compare or a pair that does not follow.
        bool byByteTable = false;
        std::uint32_t pairStarts = 0; // the starts of matched pairs
    };

    // Two ranges of bytes that hold every byte of the set, and as few others as two ranges can: the gaps
    // between the set's runs are closed, smallest first.
    static std::array<TByteRange, 2> CoveringRanges(const TLeadByteSet& set)
    {
        std::vector<TByteRange> runs;
        for (unsigned byte = 0; byte < 256; ++byte) {
            if (!set[byte])
                continue;
            if (runs.empty() || runs.back().last + 1u != byte)
                runs.push_back({static_cast<unsigned char>(byte), static_cast<unsigned char>(byte)});
            else
                runs.back().last = static_cast<unsigned char>(byte);
        }
        while (runs.size() > 2) {
            std::size_t smallest = 0;
            for (std::size_t i = 1; i + 1 < runs.size(); ++i)
                if (runs[i + 1].first - runs[i].last < runs[smallest + 1].first - runs[smallest].last)
                    smallest = i;
            runs[smallest].last = runs[smallest + 1].last;
            runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(smallest) + 1);
        }
        std::array<TByteRange, 2> ranges{};
        std::copy(runs.begin(), runs.end(), ranges.begin());
        return ranges;
    }

    // Tells what the windows of a text hold; made once per text, so that its vectors stay in registers.
    class TClassifier {
    public:
        explicit TClassifier(const TOnePassTable& table) : table_(table)
        {
#if defined(__SSE2__)
            for (std::size_t i = 0; i < table.leadRanges_.size(); ++i) {
                leadRangeFirsts_[i] = _mm_set1_epi8(static_cast<char>(table.leadRanges_[i].first));
                leadRangeLasts_[i] = _mm_set1_epi8(static_cast<char>(table.leadRanges_[i].last));
            }
            for (std::size_t i = 0; i < StartBytes.size(); ++i) {
                const std::uint8_t step = table.steps_[static_cast<unsigned char>(StartBytes[i].byte)];
                stepsBeyondOne_[i] = _mm_set1_epi8(static_cast<char>(step - 1));
            }
#endif
        }

        // The 16 bytes at in[pos], where 32 bytes or more are left.
        TWindow operator()(const char* in, std::size_t pos) const
        {
#if defined(__SSE2__)
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + pos));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + pos + 1));
            __m128i decided = _mm_setzero_si128(); // starts of one-byte rows and matched pairs
            __m128i pairs = _mm_setzero_si128();   // matched pairs
            __m128i others = _mm_setzero_si128();  // bytes of pairs and of looked rows
            __m128i looked = _mm_setzero_si128();  // looked bytes followed as some row goes on
#pragma GCC unroll 16
            for (const auto& start : StartBytes) {
                const __m128i first = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(start.byte));
                if (start.kind == TStartKind::OneByte) {
                    decided = _mm_or_si128(decided, first);
                    continue;
                }
                others = _mm_or_si128(others, first);
                __m128i followed = _mm_set1_epi8(static_cast<char>(start.anyFollower ? 0xFF : 0));
#pragma GCC unroll 16
                for (std::size_t i = 0; i < start.followerCount; ++i)
                    followed = _mm_or_si128(followed, _mm_cmpeq_epi8(next, _mm_set1_epi8(start.followers[i])));
                if (start.kind == TStartKind::Pair) {
                    pairs = _mm_or_si128(pairs, _mm_and_si128(first, followed));
                    decided = _mm_or_si128(decided, _mm_and_si128(first, followed));
                } else {
                    looked = _mm_or_si128(looked, _mm_and_si128(first, followed));
                }
            }
            // Only a byte right behind a possible lead byte, one in the ranges that cover them, can be the
            // second byte of a pair.
            __m128i mayBeLead = _mm_setzero_si128();
            for (std::size_t i = 0; i < std::size(leadRangeFirsts_); ++i) {
                const __m128i clamped = _mm_min_epu8(_mm_max_epu8(bytes, leadRangeFirsts_[i]), leadRangeLasts_[i]);
                mayBeLead = _mm_or_si128(mayBeLead, _mm_cmpeq_epi8(clamped, bytes));
            }
            const std::uint32_t behindLead = (static_cast<std::uint32_t>(_mm_movemask_epi8(mayBeLead)) << 1) |
                                             (pos > 0 && table_.isLeadByte_[static_cast<unsigned char>(in[pos - 1])]);
            const auto decidedStarts = static_cast<std::uint32_t>(_mm_movemask_epi8(decided));
            const auto pairStarts = static_cast<std::uint32_t>(_mm_movemask_epi8(pairs));
            const std::uint32_t starts = table_.DropSecondBytes(
                in, pos, decidedStarts | static_cast<std::uint32_t>(_mm_movemask_epi8(looked)), behindLead);
            const bool byByteTable =
                starts == decidedStarts && static_cast<std::uint32_t>(_mm_movemask_epi8(others)) == pairStarts;
            return TWindow{starts, byByteTable, pairStarts};
#else
            return TWindow{table_.MatchStartsIn(std::string_view(in, pos + 2 * Window), pos, Window), false, 0};
#endif
        }

#if defined(__SSE2__)
        // The number of bytes each byte of the window at in[pos] writes, where it does what its byte table
        // says: a matched pair writes its output at its first byte and nothing at its second.
        __m128i Steps(const char* in, std::size_t pos) const
        {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + pos));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + pos + 1));
            __m128i steps = _mm_set1_epi8(1);
#pragma GCC unroll 16
            for (std::size_t i = 0; i < StartBytes.size(); ++i) {
                __m128i starts = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(StartBytes[i].byte));
                if (StartBytes[i].kind == TStartKind::Pair) {
                    starts = _mm_and_si128(starts, _mm_cmpeq_epi8(next, _mm_set1_epi8(StartBytes[i].followers[0])));
                    steps = _mm_add_epi8(steps, _mm_slli_si128(starts, 1)); // all ones: one less
                }
                if (StartBytes[i].kind != TStartKind::Looked)
                    steps = _mm_add_epi8(steps, _mm_and_si128(starts, stepsBeyondOne_[i]));
            }
            return steps;
        }
#endif

    private:
        const TOnePassTable& table_;
#if defined(__SSE2__)
        __m128i leadRangeFirsts_[2];
        __m128i leadRangeLasts_[2];
        __m128i stepsBeyondOne_[StartBytes.size()]; // a decided start byte's step less one, in every lane
#endif
    };

    // Bit i set when a match may begin at text[pos + i], a byte that begins a character, for up to 32
    // bytes; the same as the classifier's starts.
    std::uint32_t MatchStartsIn(std::string_view text, std::size_t pos, std::size_t count) const
    {
        std::uint32_t starts = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = pos + i;
            const auto byte = static_cast<unsigned char>(text[at]);
            const bool start = kinds_[byte] == TStartKind::Pair
                                   ? at + 1 < text.size() && text[at + 1] == pairSeconds_[byte]
                                   : kinds_[byte] != TStartKind::None;
            starts |= std::uint32_t{start} << i;
        }
        return DropSecondBytes(text.data(), pos, starts, ~std::uint32_t{0});
    }

    // `starts` without the bits of second bytes of pairs, of which only those in `suspects` can be.
    std::uint32_t DropSecondBytes(const char* in, std::size_t pos, std::uint32_t starts, std::uint32_t suspects) const
    {
        for (suspects &= starts; suspects != 0; suspects &= suspects - 1) {
            const int bit = __builtin_ctz(suspects);
            if (IsSecondByte(in, pos + static_cast<std::size_t>(bit)))
                starts &= ~(std::uint32_t{1} << bit);
        }
        return starts;
    }

    // True when the byte at `at` is the second of a pair: an odd run of lead bytes stands right before it.
    // Every byte that is no lead byte ends a character, so the run begins one.
    bool IsSecondByte(const char* in, std::size_t at) const
    {
        if (at == 0 || !isLeadByte_[static_cast<unsigned char>(in[at - 1])])
            return false; // the usual case
        std::size_t runStart = at - 1;
        while (runStart > 0 && isLeadByte_[static_cast<unsigned char>(in[runStart - 1])])
            --runStart;
        return (at - runStart) % 2 == 1;
    }

    // True when more than Count bits are set: the lowest Count are taken away; cheaper than counting them
    // all where the build targets no popcount instruction.
    template <int Count>
    static bool HasMoreThan(std::uint32_t bits)
    {
        for (int i = 0; i < Count; ++i)
            bits &= bits - 1;
        return bits != 0;
    }

#if defined(__SSE2__)
    // Applies the table to the window at in[pos], where every byte does what its byte table says and
    // writes `steps` bytes. Each byte's output goes to the sum of the steps before it, so that no write
    // waits for the one before. Returns where the next window begins: behind the window, or behind a pair
    // that it cuts.
    std::size_t ByByteTable(const char* in, std::size_t pos, std::uint32_t pairStarts, __m128i steps, char*& out) const
    {
        __m128i ends = _mm_add_epi8(steps, _mm_slli_si128(steps, 1));
        ends = _mm_add_epi8(ends, _mm_slli_si128(ends, 2));
        ends = _mm_add_epi8(ends, _mm_slli_si128(ends, 4));
        ends = _mm_add_epi8(ends, _mm_slli_si128(ends, 8)); // the last lane may wrap; it is not used
        // The offsets are taken from registers: written to memory, each would wait for the writes before it.
        const __m128i offsets = _mm_sub_epi8(ends, steps);
        const std::uint64_t halves[] = {static_cast<std::uint64_t>(_mm_cvtsi128_si64(offsets)),
                                        static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(offsets, offsets)))};
#pragma GCC unroll 16
        for (std::size_t i = 0; i < Window; ++i) {
            const std::size_t offset = (halves[i / 8] >> (8 * (i % 8))) & 0xFF;
            std::memcpy(out + offset, outputs_[static_cast<unsigned char>(in[pos + i])].data(), OutputBlock);
        }
        out += (halves[1] >> 56) + static_cast<std::size_t>(_mm_extract_epi16(steps, 7) >> 8);
        return pos + Window + (pairStarts >> (Window - 1));
    }
#endif

    // Applies the table to the window [pos, end) of the text, where the bits of `starts` mark the bytes
    // that begin a character and may begin a match: the rows' outputs for the matches and the bytes between
    // them as they are. Returns where the next window begins: end, or behind a match that runs past it.
    // Before the last window, at least 16 bytes follow the window, so that every copy may move a whole
    // block.
    template <bool Last>
    std::size_t BetweenMatches(std::string_view text, std::size_t pos, std::size_t end, std::uint32_t starts,
                               char*& out) const
    {
        const char* const in = text.data();
        std::size_t copiedUpTo = pos;
        const auto copyUpTo = [&](std::size_t to) {
            std::memcpy(out, in + copiedUpTo, Last ? to - copiedUpTo : Window);
            out += to - copiedUpTo;
        };
        for (; starts != 0; starts &= starts - 1) {
            const std::size_t at = pos + static_cast<unsigned>(__builtin_ctz(starts));
            const auto byte = static_cast<unsigned char>(in[at]);
            const char* output = outputs_[byte].data();
            std::size_t outputSize = steps_[byte];
            std::size_t patternSize = patternSizes_[byte];
            if (outputSize == Looked) {
                const TRow* match = MatchAt<Last>(text, at);
                if (match == nullptr)
                    continue;
                output = match->output.data();
                outputSize = match->outputSize;
                patternSize = match->patternSize;
            }
            copyUpTo(at);
            std::memcpy(out, output, OutputBlock);
            out += outputSize;
            copiedUpTo = at + patternSize;
        }
        if (copiedUpTo >= end)
            return copiedUpTo;
        copyUpTo(end);
        return end;
    }

    // The first row in table order whose pattern stands at `at`, a character boundary; nothing when none
    // does. Before the last window, a whole word follows `at`.
    template <bool Last>
    const TRow* MatchAt(std::string_view text, std::size_t at) const
    {
        const std::size_t available = text.size() - at;
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, Last ? std::min(available, WordSize) : WordSize);
        const auto byte = static_cast<unsigned char>(text[at]);
        for (std::size_t row = rowsFrom_[byte]; row < rowsTo_[byte]; ++row) {
            const TRow& entry = rows_[row];
            if ((word & entry.mask) == entry.pattern && (!Last || entry.patternSize <= available))
                return &entry;
        }
        return nullptr;
    }

    // The most bytes the output can take: the text's size, and for each byte that begins a pattern the
    // most that a row beginning with it adds.
    std::size_t OutputBound(std::string_view text) const
    {
        std::size_t bound = text.size();
        if (std::all_of(growth_.begin(), growth_.end(), [](std::uint8_t growth) { return growth == 0; }))
            return bound;
        TStartByteCounts counts{};
        std::size_t pos = CountStartBytes(text, counts);
        for (std::size_t i = 0; i < StartBytes.size(); ++i)
            bound += counts[i] * growth_[static_cast<unsigned char>(StartBytes[i].byte)];
        for (; pos < text.size(); ++pos)
            bound += growth_[static_cast<unsigned char>(text[pos])];
        return bound;
    }

    using TStartByteCounts = std::array<std::size_t, StartBytes.size()>;

    // Adds the number of each start byte in the text to `counts` and returns how far it went: the rest is
    // less than a vector. Where the processor has AVX2, by 32 bytes at a time, else by 16.
    static std::size_t CountStartBytes(std::string_view text, TStartByteCounts& counts)
    {
#if defined(__x86_64__)
        if (__builtin_cpu_supports("avx2"))
            return CountStartBytesByAvx2(text, counts);
#endif
        return CountStartBytesBy<TLanes16>(text, counts);
    }

#if defined(__x86_64__)
    [[gnu::target("avx2")]] static std::size_t CountStartBytesByAvx2(std::string_view text, TStartByteCounts& counts)
    {
        return CountStartBytesBy<TLanes32>(text, counts);
    }
#endif

    template <typename TLanes>
    [[gnu::always_inline]] static std::size_t CountStartBytesBy(std::string_view text, TStartByteCounts& counts)
    {
        constexpr std::size_t Width = sizeof(TLanes);
        // The counts gather in byte lanes, which hold 255 rounds.
        constexpr std::size_t RoundsPerCount = 255;
        std::size_t pos = 0;
        while (text.size() - pos >= Width) {
            TLanes laneCounts[StartBytes.size()] = {};
            for (std::size_t round = 0; round < RoundsPerCount && text.size() - pos >= Width; ++round, pos += Width) {
                TLanes bytes;
                std::memcpy(&bytes, text.data() + pos, Width);
#pragma GCC unroll 16
                for (std::size_t i = 0; i < StartBytes.size(); ++i) // a match is all ones: minus one
                    laneCounts[i] -= reinterpret_cast<TLanes>(bytes == static_cast<unsigned char>(StartBytes[i].byte));
            }
            for (std::size_t i = 0; i < StartBytes.size(); ++i)
                for (std::size_t lane = 0; lane < Width; ++lane)
                    counts[i] += laneCounts[i][lane];
        }
        return pos;
    }

    std::array<bool, 256> isLeadByte_{};
    std::array<TByteRange, 2> leadRanges_{}; // every lead byte is in one of them
    // What each byte does at a character boundary: its kind, and where a row decides, the output block,
    // the number of bytes it writes of it (its step) and the number it takes from the text; a byte that
    // begins no pattern writes itself.
    std::array<TStartKind, 256> kinds_{};
    std::array<std::array<char, OutputBlock>, 256> outputs_{};
    std::array<std::uint8_t, 256> steps_ = MakeFilled<std::uint8_t>(1);
    std::array<std::uint8_t, 256> patternSizes_ = MakeFilled<std::uint8_t>(1);
    std::array<char, 256> pairSeconds_{};    // the second byte of a pair
    std::array<std::uint8_t, 256> growth_{}; // the most bytes a match beginning with the byte adds
    // The rows grouped by first byte: those of a byte are rows_[rowsFrom_[byte]] up to rowsTo_[byte].
    std::array<TRow, RowCount> rows_{};
    std::array<std::uint8_t, 256> rowsFrom_{};
    std::array<std::uint8_t, 256> rowsTo_{};
    bool fits_ = true;

    template <typename T>
    static constexpr std::array<T, 256> MakeFilled(T value)
    {
        std::array<T, 256> filled{};
        filled.fill(value);
        return filled;
    }
};

// The table in one pass where the lead-byte set allows it, row by row where it does not.
template <const auto& Table>
Text ApplyTable(std::string_view text)
{
    const TOnePassTable<Table> onePass(LeadBytes());
    return onePass.Fits() ? onePass.Apply(text) : ApplyRows(Text(text), Table);
}

} // namespace

Text ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement)
{
    const std::size_t matches = CountMatches(text, pattern);
    return matches == 0 ? Text(text) : ReplaceCounted(text, pattern, replacement, matches);
}

Text EscapeSourceText(const Text& source) { return ApplyTable<EscapingTable>(source); }

Text EscapeSourceTextRowByRow(const Text& source) { return ApplyRows(source, EscapingTable); }

Text DecodeEntities(const Text& extracted)
{
    // A page may smuggle a NUL into the translation; nothing after it is decoded.
    const std::size_t nul = extracted.find('\0');
    if (nul == Text::npos)
        return ApplyTable<EntityTable>(extracted);
    Text decoded = ApplyTable<EntityTable>(std::string_view(extracted).substr(0, nul));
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
