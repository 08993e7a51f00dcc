// What the user's words cost the service at start and at each reload: reading and parsing the file, and
// building the dictionary the engine consults first.

#include "service/UserWords.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A words file of `count` lines: nouns, names and verbs in turn, each with a Japanese of its own.
std::string WordsText(int count)
{
    static constexpr std::string_view Kana[] = {"ア", "カ", "サ", "タ", "ナ", "ハ", "マ", "ラ", "ワ", "ガ"};
    static constexpr std::string_view Kinds[] = {"", "\tname", "\tverb"};
    std::string text;
    for (int i = 0; i < count; ++i) {
        std::string japanese;
        for (int n = i; japanese.empty() || n > 0; n /= 10) {
            japanese += Kana[n % 10];
        }
        text += "term" + std::to_string(i) + "\t" + japanese + "ー" + std::string(Kinds[i % 3]) + "\n";
    }
    return text;
}

void BM_UserWordsLoad(benchmark::State& state)
{
    const std::string text = WordsText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const TUserWordList list = ParseUserWords(text, "words.tsv");
        const TUserDictionary dictionary(list.words);
        benchmark::DoNotOptimize(dictionary.Size());
    }
}

} // namespace

BENCHMARK(BM_UserWordsLoad)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
