// remuto-service with the full Debian EDICT: time from start to listening, and request latency (median
// and 99th percentile) for a 200-character text each way, one client at a time and 16 at once.

#include "Escaping.h"
#include "support/ServiceSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace {

using TClock = std::chrono::steady_clock;

constexpr int SequentialRequests = 400;
constexpr int ConcurrentClients = 16;
constexpr int RequestsPerConcurrentClient = 50;
constexpr std::size_t TextCharacters = 200;

// A text of exactly `characters` characters, made by repeating the sample (given in UTF-8, converted to
// Shift-JIS as the client holds it); `doubleByte` says whether every character of the sample is two bytes.
std::string SampleText(std::string_view utf8Sample, bool doubleByte)
{
    const std::string sample = ToShiftJis(utf8Sample);
    std::string text;
    while (text.size() < TextCharacters * (doubleByte ? 2 : 1)) {
        text += sample;
    }
    text.resize(TextCharacters * (doubleByte ? 2 : 1));
    return text;
}

std::string RequestFor(std::string_view direction)
{
    const std::string text = direction == "ENJA"
                                 ? SampleText("The children were running to the station because they liked trains. ", false)
                                 : SampleText("私は昨日東京で寿司を食べました。猫が好きです。", true);
    return ClientRequest("/world/english/?before=" + EscapeSourceText(text) + "&wb_lp=" + std::string(direction));
}

// One service process on the full dictionary, shared by the latency benchmarks.
TServiceProcess& Service()
{
    static TServiceProcess service({});
    return service;
}

void ReportPercentiles(benchmark::State& state, std::vector<double> latenciesUs, double wallSeconds)
{
    std::sort(latenciesUs.begin(), latenciesUs.end());
    const auto at = [&](double share) { return latenciesUs[static_cast<std::size_t>(share * static_cast<double>(latenciesUs.size() - 1))]; };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["requests_per_s"] = static_cast<double>(latenciesUs.size()) / wallSeconds;
}

// Sends the request and reads the reply on the connection; the latency in microseconds.
double TimedRequest(TRawConnection& connection, const std::string& request)
{
    const auto start = TClock::now();
    if (!connection.Send(request)) {
        throw std::runtime_error("the service went away");
    }
    const auto reply = connection.ReadReply();
    if (!reply || reply->status != 200) {
        throw std::runtime_error("no good reply");
    }
    return std::chrono::duration<double, std::micro>(TClock::now() - start).count();
}

void BM_StartToListening(benchmark::State& state)
{
    for (auto _ : state) {
        const auto start = TClock::now();
        TServiceProcess service({});
        state.SetIterationTime(std::chrono::duration<double>(TClock::now() - start).count());
        state.SetLabel(service.StartupLine());
    }
}
BENCHMARK(BM_StartToListening)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_Sequential(benchmark::State& state, std::string_view direction)
{
    const std::string request = RequestFor(direction);
    for (auto _ : state) {
        TRawConnection connection(Service().Port());
        std::vector<double> latencies;
        const auto start = TClock::now();
        for (int i = 0; i < SequentialRequests; ++i) {
            latencies.push_back(TimedRequest(connection, request));
        }
        const double wall = std::chrono::duration<double>(TClock::now() - start).count();
        state.SetIterationTime(wall);
        ReportPercentiles(state, std::move(latencies), wall);
    }
}
BENCHMARK_CAPTURE(BM_Sequential, ENJA, "ENJA")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sequential, JAEN, "JAEN")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Concurrent(benchmark::State& state, std::string_view direction)
{
    const std::string request = RequestFor(direction);
    for (auto _ : state) {
        std::mutex latenciesMutex;
        std::vector<double> latencies;
        std::vector<std::thread> clients;
        const auto start = TClock::now();
        for (int c = 0; c < ConcurrentClients; ++c) {
            clients.emplace_back([&] {
                TRawConnection connection(Service().Port());
                std::vector<double> own;
                for (int i = 0; i < RequestsPerConcurrentClient; ++i) {
                    own.push_back(TimedRequest(connection, request));
                }
                const std::lock_guard lock(latenciesMutex);
                latencies.insert(latencies.end(), own.begin(), own.end());
            });
        }
        for (std::thread& client : clients) {
            client.join();
        }
        const double wall = std::chrono::duration<double>(TClock::now() - start).count();
        state.SetIterationTime(wall);
        ReportPercentiles(state, std::move(latencies), wall);
    }
}
BENCHMARK_CAPTURE(BM_Concurrent, ENJA_16_clients, "ENJA")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Concurrent, JAEN_16_clients, "JAEN")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
