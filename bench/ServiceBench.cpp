// remuto-service with the full Debian EDICT: time from start to listening and to its first answer, and
// request latency (median and 99th percentile) for a 200-character text each way, one client at a time
// and 16 at once; one client next to 1000 idle and 64 slow connections, against the same service idle,
// with the memory each idle connection costs; and the service's memory as everyday sentences go through it.

#include "EverydaySentences.h"
#include "Escaping.h"
#include "support/ServiceSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

using TClock = std::chrono::steady_clock;

constexpr int SequentialRequests = 400;
constexpr int ConcurrentClients = 16;
constexpr int RequestsPerConcurrentClient = 50;
constexpr std::size_t TextCharacters = 200;
constexpr int IdleConnections = 1000;
constexpr int SlowConnections = 64;
// A slow peer sends one byte of a request this often.
constexpr std::chrono::seconds SlowByteInterval{1};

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

// From start to the first translation back, as when the window starts the service and the user's first
// text follows at once: the whole wait the user sees.
void BM_StartToFirstAnswer(benchmark::State& state)
{
    const std::string request = ClientRequest("/world/english/?before=" + EscapeSourceText(ToShiftJis("I like cats.")) +
                                              "&wb_lp=ENJA");
    for (auto _ : state) {
        const auto start = TClock::now();
        TServiceProcess service({});
        TRawConnection connection(service.Port());
        TimedRequest(connection, request);
        state.SetIterationTime(std::chrono::duration<double>(TClock::now() - start).count());
    }
}
BENCHMARK(BM_StartToFirstAnswer)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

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

// Peers that each send a request one byte per interval, from one thread; a peer that the service cuts
// off starts over on a new connection, so that the count stays the same.
class TSlowPeers {
public:
    TSlowPeers(int port, int count, std::string request)
        : port_(port)
        , request_(std::move(request))
    {
        for (int i = 0; i < count; ++i) {
            peers_.push_back({std::make_unique<TRawConnection>(port_), 0});
        }
        sender_ = std::thread([this] { Send(); });
    }

    ~TSlowPeers()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        sender_.join();
    }

    // How many times the service cut a slow peer off.
    int CutOff() const { return cutOff_; }

private:
    struct TPeer {
        std::unique_ptr<TRawConnection> connection;
        std::size_t sent;
    };

    void Send()
    {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, SlowByteInterval, [this] { return stopping_; })) {
            for (TPeer& peer : peers_) {
                if (!peer.connection->Send(std::string_view(request_).substr(peer.sent % request_.size(), 1))) {
                    ++cutOff_;
                    peer = {std::make_unique<TRawConnection>(port_), 0};
                    continue;
                }
                ++peer.sent;
            }
        }
    }

    int port_;
    std::string request_;
    std::vector<TPeer> peers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::atomic<int> cutOff_ = 0;
    std::thread sender_;
};

std::vector<double> SequentialLatencies(int port, const std::string& request)
{
    TRawConnection connection(port);
    std::vector<double> latencies;
    for (int i = 0; i < SequentialRequests; ++i) {
        latencies.push_back(TimedRequest(connection, request));
    }
    std::sort(latencies.begin(), latencies.end());
    return latencies;
}

double Percentile(const std::vector<double>& sorted, double share)
{
    return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
}

// One client's latency on an idle service, then with the idle and slow connections held open, in one run.
void BM_IdleThenLoaded(benchmark::State& state)
{
    RaiseOwnOpenFileLimit(IdleConnections + SlowConnections + 256);
    // The idle connections stay open for the whole run; the slow ones still meet the request deadline.
    TServiceProcess service({"--idle-timeout", "120"});
    const std::string request = RequestFor("ENJA");
    for (auto _ : state) {
        const auto start = TClock::now();
        const std::vector<double> idle = SequentialLatencies(service.Port(), request);

        const std::size_t residentBefore = service.ResidentMemoryKiB();
        std::vector<std::unique_ptr<TRawConnection>> held;
        for (int i = 0; i < IdleConnections; ++i) {
            held.push_back(std::make_unique<TRawConnection>(service.Port()));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200)); // all accepted
        const std::size_t residentAfter = service.ResidentMemoryKiB();
        const TSlowPeers slow(service.Port(), SlowConnections, request);
        std::this_thread::sleep_for(2 * SlowByteInterval); // every slow peer has begun its request
        const std::vector<double> loaded = SequentialLatencies(service.Port(), request);

        state.SetIterationTime(std::chrono::duration<double>(TClock::now() - start).count());
        state.counters["idle_median_us"] = Percentile(idle, 0.5);
        state.counters["idle_p99_us"] = Percentile(idle, 0.99);
        state.counters["loaded_median_us"] = Percentile(loaded, 0.5);
        state.counters["loaded_p99_us"] = Percentile(loaded, 0.99);
        state.counters["loaded_per_idle_median"] = Percentile(loaded, 0.5) / Percentile(idle, 0.5);
        state.counters["KiB_per_idle_connection"] =
            (static_cast<double>(residentAfter) - static_cast<double>(residentBefore)) / IdleConnections;
    }
}
BENCHMARK(BM_IdleThenLoaded)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr std::size_t EverydaySentenceCount = 2000;
// As many clients as the service has I/O threads by default, so that every thread translates.
constexpr int MemoryClients = 4;
constexpr std::size_t FirstSentenceMark = 1000;
constexpr std::size_t LastSentenceMark = 20000;
constexpr std::chrono::seconds RestAfterSentences{1};

double MiB(std::size_t kib) { return static_cast<double>(kib) / 1024.0; }

// Sends sentences number `first` to `last` (counting round the list) as English-to-Japanese requests,
// one each, from several clients at once; returns when all are answered.
void TranslateSentences(int port, const std::vector<std::string>& sentences, std::size_t first, std::size_t last)
{
    std::atomic<std::size_t> next = first;
    std::vector<std::thread> clients;
    for (int c = 0; c < MemoryClients; ++c) {
        clients.emplace_back([&] {
            TRawConnection connection(port);
            for (std::size_t index = next++; index < last; index = next++) {
                const std::string& sentence = sentences[index % sentences.size()];
                TimedRequest(connection, ClientRequest("/world/english/?before=" + EscapeSourceText(ToShiftJis(sentence)) +
                                                       "&wb_lp=ENJA"));
            }
        });
    }
    for (std::thread& client : clients) {
        client.join();
    }
}

// The resident set of a fresh service with the default threads: at start, after 1 000 and after 20 000
// everyday English sentences (right after the last reply, and once the service has rested a second, as
// between a user's translations), and the most it held at once.
void BM_MemoryUnderSentences(benchmark::State& state)
{
    const std::vector<std::string> sentences = EverydayEnglishSentences(EverydaySentenceCount);
    for (auto _ : state) {
        TServiceProcess service({});
        const auto start = TClock::now();
        const std::size_t atStart = service.ResidentMemoryKiB();
        TranslateSentences(service.Port(), sentences, 0, FirstSentenceMark);
        std::this_thread::sleep_for(RestAfterSentences);
        const std::size_t afterFirst = service.ResidentMemoryKiB();
        TranslateSentences(service.Port(), sentences, FirstSentenceMark, LastSentenceMark);
        const std::size_t afterLastBusy = service.ResidentMemoryKiB();
        std::this_thread::sleep_for(RestAfterSentences);
        const std::size_t afterLast = service.ResidentMemoryKiB();
        state.SetIterationTime(std::chrono::duration<double>(TClock::now() - start).count());
        state.counters["start_MiB"] = MiB(atStart);
        state.counters["after_1000_MiB"] = MiB(afterFirst);
        state.counters["after_20000_busy_MiB"] = MiB(afterLastBusy);
        state.counters["after_20000_MiB"] = MiB(afterLast);
        state.counters["peak_MiB"] = MiB(service.PeakMemoryKiB());
    }
}
BENCHMARK(BM_MemoryUnderSentences)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
