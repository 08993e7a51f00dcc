// The offline engine in-process with the full Debian EDICT and MeCab: load time, mean chrF on the quality
// sets under tests/data for each direction (the main sets, the sets of sentences with two clauses or more, the
// real-text sets, and the held-out ones that no rule was tuned on) with the share of their sentences that the rules did not
// take (whole or in part) and that were glossed instead, and the latency (median, 99th percentile) of a
// 200-character text each way. chrF here is the standard character n-gram F-score: character 1- to 6-grams with
// whitespace removed, precision and recall each averaged over the orders, F-beta with beta = 2, the best
// of the references, averaged over the sentences. REMUTO_QUALITY_DUMP=1 prints every sentence's output
// and score, and whether the rules took it, to standard error.

#include "engine/Engine.h"
#include "service/Options.h"
#include "support/EngineRules.h"
#include "support/QualitySet.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using TClock = std::chrono::steady_clock;

constexpr int LatencyRuns = 300;
constexpr std::size_t TextCharacters = 200;

std::unique_ptr<TEngine> LoadEngine()
{
    return std::make_unique<TEngine>(std::string(DefaultEdictPath), std::string(DefaultMecabDictionaryDir));
}

const TEngine& Engine()
{
    static const std::unique_ptr<TEngine> engine = LoadEngine();
    return *engine;
}

// The first `characters` characters of the sample repeated (UTF-8).
std::string SampleText(std::string_view sample, std::size_t characters)
{
    std::string text;
    for (std::size_t count = 0, at = 0; count < characters; ++count) {
        std::size_t length = 1;
        while (at + length < sample.size() && (static_cast<unsigned char>(sample[at + length]) & 0xC0) == 0x80) {
            ++length;
        }
        text += sample.substr(at, length);
        at = (at + length) % sample.size();
    }
    return text;
}

// The dictionary alone, to set beside the whole engine's load.
void BM_EdictLoad(benchmark::State& state)
{
    for (auto _ : state) {
        const auto start = TClock::now();
        const TEdict edict = TEdict::LoadFile(std::string(DefaultEdictPath));
        state.SetIterationTime(std::chrono::duration<double>(TClock::now() - start).count());
        benchmark::DoNotOptimize(edict.Size());
    }
}
BENCHMARK(BM_EdictLoad)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_EngineLoad(benchmark::State& state)
{
    for (auto _ : state) {
        const auto start = TClock::now();
        const std::unique_ptr<TEngine> engine = LoadEngine();
        state.SetIterationTime(std::chrono::duration<double>(TClock::now() - start).count());
        benchmark::DoNotOptimize(engine.get());
    }
}
BENCHMARK(BM_EngineLoad)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Whether the rules left any sentence of the source to the word gloss.
bool FellBack(std::string_view source, TDirection direction)
{
    const std::vector<std::string_view> sentences = SplitSentences(source);
    return std::any_of(sentences.begin(), sentences.end(), [&](std::string_view sentence) {
        return direction == TDirection::EnglishToJapanese ? !EngineRules().englishToJapanese.TranslateSentence(sentence)
                                                          : !EngineRules().japaneseToEnglish.TranslateSentence(sentence);
    });
}

void BM_Quality(benchmark::State& state, const char* setName, TDirection direction)
{
    const std::vector<TQualityItem> items = LoadQualitySet(QualitySetPath(setName));
    const bool dump = std::getenv("REMUTO_QUALITY_DUMP") != nullptr;
    const TEngine& engine = Engine();
    // Outside the timed loop: it translates every sentence once more.
    std::vector<bool> glossed;
    for (const TQualityItem& item : items) {
        glossed.push_back(FellBack(item.source, direction));
    }
    const auto fellBack = std::count(glossed.begin(), glossed.end(), true);
    for (auto _ : state) {
        double total = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const TQualityItem& item = items[i];
            const std::string output = engine.Translate(item.source, direction);
            const double score = BestChrF(output, item.references);
            total += score;
            if (dump) {
                std::fprintf(stderr, "%5.1f\t%s\t%s\t%s\t%s\n", score, glossed[i] ? "gloss" : "rules",
                             item.source.c_str(), output.c_str(), item.references.front().c_str());
            }
        }
        state.counters["chrF"] = total / static_cast<double>(items.size());
        state.counters["fallback_%"] = 100.0 * static_cast<double>(fellBack) / static_cast<double>(items.size());
        state.counters["sentences"] = static_cast<double>(items.size());
    }
}
BENCHMARK_CAPTURE(BM_Quality, ENJA, "quality-en-ja.tsv", TDirection::EnglishToJapanese)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quality, JAEN, "quality-ja-en.tsv", TDirection::JapaneseToEnglish)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quality, ENJA_clauses, "quality-clauses-en-ja.tsv", TDirection::EnglishToJapanese)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quality, JAEN_clauses, "quality-clauses-ja-en.tsv", TDirection::JapaneseToEnglish)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quality, ENJA_heldout, "quality-en-ja-heldout.tsv", TDirection::EnglishToJapanese)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quality, JAEN_heldout, "quality-ja-en-heldout.tsv", TDirection::JapaneseToEnglish)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
// Held out a second time, written after the rules of both directions by someone who had not read them.
BENCHMARK_CAPTURE(BM_Quality, ENJA_heldout2, "quality-en-ja-heldout2.tsv", TDirection::EnglishToJapanese)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quality, JAEN_heldout2, "quality-ja-en-heldout2.tsv", TDirection::JapaneseToEnglish)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quality, ENJA_clauses_heldout, "quality-clauses-en-ja-heldout.tsv", TDirection::EnglishToJapanese)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quality, JAEN_clauses_heldout, "quality-clauses-ja-en-heldout.tsv", TDirection::JapaneseToEnglish)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
// Two clauses or more, held out a second time: written fresh, for measuring only.
BENCHMARK_CAPTURE(BM_Quality, ENJA_clauses_heldout2, "quality-clauses-en-ja-heldout2.tsv", TDirection::EnglishToJapanese)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quality, JAEN_clauses_heldout2, "quality-clauses-ja-en-heldout2.tsv", TDirection::JapaneseToEnglish)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
// Two clauses or more, held out a third time: written fresh by someone who had not read the rules, for measuring only.
BENCHMARK_CAPTURE(BM_Quality, ENJA_clauses_heldout3, "quality-clauses-en-ja-heldout3.tsv", TDirection::EnglishToJapanese)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quality, JAEN_clauses_heldout3, "quality-clauses-ja-en-heldout3.tsv", TDirection::JapaneseToEnglish)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
// Real text: software messages, help texts and short sentences of documentation.
BENCHMARK_CAPTURE(BM_Quality, ENJA_real, "quality-real-en-ja.tsv", TDirection::EnglishToJapanese)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quality, JAEN_real, "quality-real-ja-en.tsv", TDirection::JapaneseToEnglish)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quality, ENJA_real_heldout, "quality-real-en-ja-heldout.tsv", TDirection::EnglishToJapanese)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quality, JAEN_real_heldout, "quality-real-ja-en-heldout.tsv", TDirection::JapaneseToEnglish)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
// Real text held out a second time: messages, help and notices written fresh, for measuring only.
BENCHMARK_CAPTURE(BM_Quality, ENJA_real_heldout2, "quality-real-en-ja-heldout2.tsv", TDirection::EnglishToJapanese)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quality, JAEN_real_heldout2, "quality-real-ja-en-heldout2.tsv", TDirection::JapaneseToEnglish)
    ->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Latency200(benchmark::State& state, TDirection direction)
{
    const std::string text = direction == TDirection::EnglishToJapanese
                                 ? SampleText("The children were running to the station because they liked trains. ",
                                              TextCharacters)
                                 : SampleText("私は昨日東京で寿司を食べました。猫が好きです。", TextCharacters);
    const TEngine& engine = Engine();
    for (auto _ : state) {
        std::vector<double> latenciesUs;
        const auto start = TClock::now();
        for (int i = 0; i < LatencyRuns; ++i) {
            const auto before = TClock::now();
            benchmark::DoNotOptimize(engine.Translate(text, direction));
            latenciesUs.push_back(std::chrono::duration<double, std::micro>(TClock::now() - before).count());
        }
        state.SetIterationTime(std::chrono::duration<double>(TClock::now() - start).count());
        std::sort(latenciesUs.begin(), latenciesUs.end());
        const auto at = [&](double share) {
            return latenciesUs[static_cast<std::size_t>(share * static_cast<double>(latenciesUs.size() - 1))];
        };
        state.counters["median_us"] = at(0.5);
        state.counters["p99_us"] = at(0.99);
    }
}
BENCHMARK_CAPTURE(BM_Latency200, ENJA, TDirection::EnglishToJapanese)
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Latency200, JAEN, TDirection::JapaneseToEnglish)
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
