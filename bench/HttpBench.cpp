// The HTTP client against curl on the same loopback server, and many small translations over one kept
// connection.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

#include "IdHTTP.h"
#include "ServiceHost.h"
#include "TranslateText.h"
#include "support/ScriptedServer.h"

namespace {

constexpr std::size_t LargeBodySize = 64u * 1024 * 1024;
constexpr std::size_t ChunkSize = 16 * 1024;
constexpr int SequentialTranslations = 1000;
constexpr const char* CurlProgram = "/usr/bin/curl";

std::string LargeBody()
{
    // Letters in a repeating cycle of 26, so the body holds no line breaks that could be taken for
    // HTTP framing.
    std::string body(LargeBodySize, '\0');
    for (std::size_t index = 0; index < body.size(); ++index)
        body[index] = static_cast<char>('a' + index % 26);
    return body;
}

std::string ContentLengthResponse()
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(LargeBodySize) + "\r\n\r\n" + LargeBody();
}

std::string ChunkedResponse()
{
    const std::string body = LargeBody();
    std::string response = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Room for all the appends below without reallocating. 64 MiB in 16 KiB chunks is 4096 chunks;
    // each adds 8 bytes of framing ("4000", two line ends) against the 12 reserved, and the last
    // 64 bytes cover the header.
    response.reserve(body.size() + body.size() / ChunkSize * 12 + 64);
    char sizeLine[32];
    for (std::size_t offset = 0; offset < body.size(); offset += ChunkSize) {
        const std::size_t size = std::min(ChunkSize, body.size() - offset);
        // snprintf fills the buffer while the arguments are evaluated, before append() reads it,
        // and returns the length without the terminating null.
        response.append(sizeLine, static_cast<std::size_t>(std::snprintf(sizeLine, sizeof sizeLine, "%zx\r\n", size)));
        response.append(body, offset, size);
        response += "\r\n";
    }
    // A chunk of size zero and an empty line end a chunked body.
    return response + "0\r\n\r\n";
}

TScriptedServer& ServerWith(std::string response)
{
    auto* server = new TScriptedServer(); // lives for the whole run
    server->SetFallbackResponse(std::move(response));
    return *server;
}

TScriptedServer& ContentLengthServer()
{
    // Created on first use, so a filtered run does not build a 64 MiB response it never serves.
    // Later calls, including repeated runs of one benchmark, get the same server.
    static TScriptedServer& server = ServerWith(ContentLengthResponse());
    return server;
}

TScriptedServer& ChunkedServer()
{
    static TScriptedServer& server = ServerWith(ChunkedResponse());
    return server;
}

std::string BigUrl(const TScriptedServer& server) { return "http://" + server.HostAndPort() + "/big"; }

// One fresh client per iteration, so that it connects each time as curl does.
void GetLargeBody(benchmark::State& state, TScriptedServer& server)
{
    const std::string url = BigUrl(server);
    for (auto _ : state) {
        TIdHTTP client;
        const Text body = client.Get(url);
        // A truncated transfer would otherwise count as a fast one.
        if (body.size() != LargeBodySize) {
            state.SkipWithError("short body");
            return;
        }
        benchmark::DoNotOptimize(body.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LargeBodySize));
}

void CurlLargeBody(benchmark::State& state, TScriptedServer& server)
{
    // Skipping marks the run as an error, which also keeps it out of the ratios.
    if (!std::filesystem::exists(CurlProgram)) {
        state.SkipWithError("curl is not installed");
        return;
    }
    std::string url = BigUrl(server);
    // posix_spawn takes pointers to non-const char, hence named strings rather than literals; they
    // must outlive the loop, because argv only points into them.
    std::string program = "curl", silent = "-s", output = "-o", sink = "/dev/null";
    char* argv[] = {program.data(), silent.data(), output.data(), sink.data(), url.data(), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        // The conditions run left to right: waitpid needs the pid of a successful spawn, and the
        // exit code is meaningful only after a normal exit. posix_spawn returns an error number,
        // so anything but 0 is a failure. The time measured includes starting the process.
        if (posix_spawn(&pid, CurlProgram, nullptr, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) != pid ||
            !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("curl failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LargeBodySize));
}

// These four function names are repeated as strings in main() to look up the times; after a rename
// on one side only, the ratio would silently not be printed.
void BM_Get64MiB_ContentLength(benchmark::State& state) { GetLargeBody(state, ContentLengthServer()); }
void BM_Curl64MiB_ContentLength(benchmark::State& state) { CurlLargeBody(state, ContentLengthServer()); }
void BM_Get64MiB_Chunked(benchmark::State& state) { GetLargeBody(state, ChunkedServer()); }
void BM_Curl64MiB_Chunked(benchmark::State& state) { CurlLargeBody(state, ChunkedServer()); }

// Real time, because curl works in a child process whose CPU time is not charged to the
// benchmark's thread.
BENCHMARK(BM_Get64MiB_ContentLength)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Curl64MiB_ContentLength)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Get64MiB_Chunked)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Curl64MiB_Chunked)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// 1000 translations in a row on one client; each call timed on its own for the median and the 99th percentile.
void BM_TranslateText_1000OnOneConnection(benchmark::State& state)
{
    const std::string page = "<textarea name=\"after\">\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD &lt;1&gt;</textarea>"
                             "<input name=\"after\">";
    TScriptedServer server;
    // The length is taken from the page itself, so the page can be edited without breaking the
    // framing.
    server.SetFallbackResponse("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(page.size()) + "\r\n\r\n" + page);
    setenv(ServiceHostVariable, server.HostAndPort().c_str(), 1);

    // Collects across all iterations: 3 iterations of 1000 calls give 3000 samples.
    std::vector<double> microseconds;
    for (auto _ : state) {
        TIdHTTP client;
        for (int call = 0; call < SequentialTranslations; ++call) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(TranslateText(client, "Hello world, this is a short sentence."));
            // The clock is read before push_back runs, so growing the vector is not part of a
            // call's time.
            microseconds.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    unsetenv(ServiceHostVariable);
    // Each iteration makes one client, so 3 iterations should open exactly 3 connections; a
    // reconnect between calls would raise the count and make the latencies mean something else.
    if (server.AcceptedConnections() != static_cast<int>(state.iterations())) {
        state.SkipWithError("the connection was not kept");
        return;
    }
    std::sort(microseconds.begin(), microseconds.end());
    // Indices into the sorted samples: with 3000 of them, the median is at 1500 and the 99th
    // percentile at 2970.
    state.counters["median_us"] = microseconds[microseconds.size() / 2];
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
    state.counters["calls"] = static_cast<double>(microseconds.size());
}

BENCHMARK(BM_TranslateText_1000OnOneConnection)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Passes results to the console and keeps each benchmark's real time per iteration for the ratios.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs)
            if (!run.error_occurred)
                realTimes[run.run_name.function_name] = run.GetAdjustedRealTime();
    }

    // Prints nothing if either time is absent, as after a filtered or failed run. Times of 30 ms
    // and 40 ms would give 0.75.
    void PrintRatio(const std::string& ours, const std::string& curls, const char* label) const
    {
        const auto ourTime = realTimes.find(ours);
        const auto curlTime = realTimes.find(curls);
        if (ourTime == realTimes.end() || curlTime == realTimes.end())
            return;
        std::printf("remuto / curl, 64 MiB %s: %.2f (%.1f ms against %.1f ms; below 1 is faster than curl)\n", label,
                    ourTime->second / curlTime->second, ourTime->second, curlTime->second);
    }

private:
    std::map<std::string, double> realTimes;
};

} // namespace

int main(int argc, char** argv)
{
    // Takes the library's own flags out of argv first, so that whatever remains can be reported as
    // unrecognized.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TRatioReporter reporter;
    // Fills the reporter's times, so the ratios can only be printed afterwards.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_Get64MiB_ContentLength", "BM_Curl64MiB_ContentLength", "with Content-Length");
    reporter.PrintRatio("BM_Get64MiB_Chunked", "BM_Curl64MiB_Chunked", "chunked");
    benchmark::Shutdown();
    return 0;
}
