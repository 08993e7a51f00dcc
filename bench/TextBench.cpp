// Throughput of the text pipeline on large inputs, worst cases included, with a plain memcpy of the same
// input as the reference, and the row-by-row escaping and decoding beside the one-pass forms. Every
// benchmark reports bytes per second of input.
#include <cstring>

#include <benchmark/benchmark.h>

#include "Escaping.h"
#include "Extraction.h"

namespace {

// Whole 36-byte pieces are added until `size` is reached, then the excess is cut, so the result is
// exactly `size` bytes. The cut ignores character boundaries: 16 MiB leaves a remainder of 28
// bytes, so that input ends in \x94, a lead byte without its second byte.
Text MixedSource(std::size_t size)
{
    // English with the bytes the escaping rows look for, and Japanese characters, repeated.
    const Text piece = "Tom & Jerry #1 100% done\r\n\t\x94\x4C\x82\xAA\x8D\x44\x82\xAB ";
    Text text;
    // The last append overshoots by less than one piece, so this room is enough for the loop never
    // to reallocate.
    text.reserve(size + piece.size());
    while (text.size() < size)
        text += piece;
    text.resize(size);
    return text;
}

// The cut to `size` can fall inside an entity. The piece is 33 bytes, so a 4 MiB input ends in
// "&l" and a 16 MiB one in "&g", each without its semicolon.
Text EntitySource(std::size_t size)
{
    const Text piece = "1 &lt; 2 &amp;&gt; &quot;x&quot; ";
    Text text;
    while (text.size() < size)
        text += piece;
    text.resize(size);
    return text;
}

Text PageWithTranslationAtTheEnd(std::size_t size)
{
    const Text head = "<html><body><p>filler</p>\r\n";
    const Text tail = "<textarea name=\"after\">It is 5 &lt; 6.</textarea><input name=\"after\">";
    Text page;
    // The tail is counted before it is added and nothing is cut afterwards, so the text area stays
    // whole. The page may exceed `size` by up to 26 bytes, one less than the 27-byte head.
    while (page.size() + tail.size() < size)
        page += head;
    page += tail;
    return page;
}

// `input` is built by the caller before the loop, so its construction is not timed. `run` must
// return a value, which DoNotOptimize keeps alive so that the work is not dropped.
template <typename Run>
void Measure(benchmark::State& state, const Text& input, Run run)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(run(input));
    // Uses the real input length rather than the requested size, so the rate stays right for pages
    // that come out longer.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

void Memcpy(benchmark::State& state)
{
    const Text input(static_cast<std::size_t>(state.range(0)), 'a');
    // Allocated once outside the timed loop, so only the copy is measured.
    Text output(input.size(), '\0');
    Measure(state, input, [&](const Text& in) {
        std::memcpy(output.data(), in.data(), in.size());
        // Makes the compiler treat the copied bytes as read; otherwise it could drop the memcpy,
        // as only the size is returned.
        benchmark::ClobberMemory();
        return output.size();
    });
}

void EscapeSpaces(benchmark::State& state)
{
    Measure(state, Text(static_cast<std::size_t>(state.range(0)), ' '), EscapeSourceText);
}

void EscapeAmpersands(benchmark::State& state)
{
    Measure(state, Text(static_cast<std::size_t>(state.range(0)), '&'), EscapeSourceText);
}

void EscapeMixed(benchmark::State& state)
{
    Measure(state, MixedSource(static_cast<std::size_t>(state.range(0))), EscapeSourceText);
}

void EscapeSpacesRowByRow(benchmark::State& state)
{
    Measure(state, Text(static_cast<std::size_t>(state.range(0)), ' '), EscapeSourceTextRowByRow);
}

void EscapeAmpersandsRowByRow(benchmark::State& state)
{
    Measure(state, Text(static_cast<std::size_t>(state.range(0)), '&'), EscapeSourceTextRowByRow);
}

void EscapeMixedRowByRow(benchmark::State& state)
{
    Measure(state, MixedSource(static_cast<std::size_t>(state.range(0))), EscapeSourceTextRowByRow);
}

void DecodeMixedRowByRow(benchmark::State& state)
{
    Measure(state, EntitySource(static_cast<std::size_t>(state.range(0))), DecodeEntitiesRowByRow);
}

void DecodeAmpersandsRowByRow(benchmark::State& state)
{
    Measure(state, Text(static_cast<std::size_t>(state.range(0)), '&'), DecodeEntitiesRowByRow);
}

void DecodeMixed(benchmark::State& state)
{
    Measure(state, EntitySource(static_cast<std::size_t>(state.range(0))), DecodeEntities);
}

// Every byte could open an entity, yet with no semicolon none is ever completed.
void DecodeAmpersands(benchmark::State& state)
{
    Measure(state, Text(static_cast<std::size_t>(state.range(0)), '&'), DecodeEntities);
}

void ExtractAtTheEnd(benchmark::State& state)
{
    Measure(state, PageWithTranslationAtTheEnd(static_cast<std::size_t>(state.range(0))), ExciteSorceProcess);
}

void ExtractMarkerTrap(benchmark::State& state)
{
    // Every byte starts a partial marker; only the end of the page holds the text area.
    Text page(static_cast<std::size_t>(state.range(0)), 'n');
    // Added on top of the requested size, so the 1 MiB run scans 1,048,576 + 55 bytes.
    page += "<textarea name=\"after\">x</textarea><input name=\"after\">";
    Measure(state, page, ExciteSorceProcess);
}

constexpr std::int64_t MiB = 1 << 20;

} // namespace

// Expands to calls chained onto BENCHMARK(...), so the semicolon belongs after the macro.
#define REMUTO_SIZES ->Arg(1 * MiB)->Arg(4 * MiB)->Arg(16 * MiB)->Unit(benchmark::kMillisecond)
BENCHMARK(Memcpy) REMUTO_SIZES;
BENCHMARK(EscapeSpaces) REMUTO_SIZES;
BENCHMARK(EscapeAmpersands) REMUTO_SIZES;
BENCHMARK(EscapeMixed) REMUTO_SIZES;
BENCHMARK(DecodeMixed) REMUTO_SIZES;
BENCHMARK(DecodeAmpersands) REMUTO_SIZES;
BENCHMARK(EscapeSpacesRowByRow) REMUTO_SIZES;
BENCHMARK(EscapeAmpersandsRowByRow) REMUTO_SIZES;
BENCHMARK(EscapeMixedRowByRow) REMUTO_SIZES;
BENCHMARK(DecodeMixedRowByRow) REMUTO_SIZES;
BENCHMARK(DecodeAmpersandsRowByRow) REMUTO_SIZES;
BENCHMARK(ExtractAtTheEnd) REMUTO_SIZES;
BENCHMARK(ExtractMarkerTrap) REMUTO_SIZES;

BENCHMARK_MAIN();
