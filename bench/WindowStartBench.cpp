// The window program's start on an X server (run it under xvfb-run): a plain start until the window is on
// the screen, next to `remuto --selection` until the translation of the selection is on the clipboard (it
// is put there right after the result box shows it), both started fresh and handed to a running window.
// The service is the tests' loopback scripted server answering at once, so the figures are the window's.

#include "support/ScriptedServer.h"

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto WaitLimit = 10s;
constexpr std::string_view Caption = "\xE7\xBF\xBB\xE8\xA8\xB3Remuto - ver.1.00";  // 翻訳Remuto - ver.1.00 in UTF-8

// A running child process; killed when it goes out of scope.
class TChild {
public:
    TChild(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment)
    {
        std::vector<std::string> environment(extraEnvironment);
        for (char** entry = environ; *entry != nullptr; ++entry)
            environment.emplace_back(*entry);
        std::vector<char*> argv, envp;
        for (const auto& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        for (const auto& entry : environment)
            envp.push_back(const_cast<char*>(entry.c_str()));
        envp.push_back(nullptr);
        if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
            throw std::runtime_error("cannot start " + arguments[0]);
    }
    ~TChild()
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    // Waits for the child to end; its exit status, or -1.
    int Wait()
    {
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid = -1;
};

// A runtime folder of its own, so that a start does not find the window of another.
class TRuntimeFolder {
public:
    TRuntimeFolder()
    {
        char pattern[] = "/tmp/remuto-bench-XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TRuntimeFolder() { std::filesystem::remove_all(path); }
    std::string Variable() const { return "XDG_RUNTIME_DIR=" + path; }

private:
    std::string path;
};

class TDisplay {
public:
    TDisplay() : connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection) != 0)
            throw std::runtime_error("no X display");
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        clipboard = Atom("CLIPBOARD");
        windowName = Atom("_NET_WM_NAME");
        owner = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, owner, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_flush(connection);
    }
    ~TDisplay() { xcb_disconnect(connection); }

    // Takes the clipboard for a window of this program (which never answers for it), so that a copy by
    // the window program shows as a change of owner.
    void TakeClipboard()
    {
        xcb_set_selection_owner(connection, owner, clipboard, XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
    bool ClipboardTakenByAnother()
    {
        auto* reply = xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, clipboard), nullptr);
        const bool taken = reply != nullptr && reply->owner != owner && reply->owner != XCB_NONE;
        std::free(reply);
        return taken;
    }
    // Starts listening for windows mapped on the screen; call before starting the program.
    void WatchMaps()
    {
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
        while (xcb_generic_event_t* stale = xcb_poll_for_event(connection))
            std::free(stale);
    }
    // Whether a window with the program's caption was mapped since WatchMaps (reads the queued events).
    bool ProgramWindowMapped()
    {
        bool mapped = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY)
                mapped = mapped || HasCaption(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
            std::free(event);
        }
        return mapped;
    }

private:
    bool HasCaption(xcb_window_t window)
    {
        auto* name = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, windowName, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
        const bool same = name != nullptr &&
                          std::string_view(static_cast<const char*>(xcb_get_property_value(name)),
                                           static_cast<std::size_t>(xcb_get_property_value_length(name))) == Caption;
        std::free(name);
        return same;
    }

    xcb_atom_t Atom(const char* name)
    {
        auto* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply != nullptr ? reply->atom : XCB_NONE;
        std::free(reply);
        return atom;
    }

    xcb_connection_t* connection;
    xcb_window_t root{};
    xcb_atom_t clipboard{};
    xcb_atom_t windowName{};
    xcb_window_t owner{};
};

// Polls `done` every 200 µs; the time from `start` until it held.
template <typename TDone>
double SecondsUntil(TClock::time_point start, TDone done)
{
    while (!done()) {
        if (TClock::now() - start > WaitLimit)
            throw std::runtime_error("timed out");
        std::this_thread::sleep_for(200us);
    }
    return std::chrono::duration<double>(TClock::now() - start).count();
}

std::string OkResponse()
{
    const std::string page = "<html><body><form><textarea name=\"after\" rows=5>translated</textarea>"
                             "<input type=hidden name=\"after\" value=0></form></body></html>";
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(page.size()) + "\r\n\r\n" + page;
}

struct TSetUp {
    TDisplay display;
    TScriptedServer service;
    std::string serviceVariable;
    TSetUp()
    {
        service.SetFallbackResponse(OkResponse());
        serviceVariable = "REMUTO_SERVICE_HOST=" + service.HostAndPort();
        // The primary selection, held by xclip for every run.
        std::system("printf 'Hello world' | xclip -selection primary");
    }
};

TSetUp& SetUp()
{
    static TSetUp setUp;
    return setUp;
}

double PlainStartUntilWindowShown(TSetUp& setUp)
{
    TRuntimeFolder runtime;
    setUp.display.WatchMaps();
    const auto start = TClock::now();
    TChild window({REMUTO_PROGRAM}, {runtime.Variable(), setUp.serviceVariable});
    return SecondsUntil(start, [&] { return setUp.display.ProgramWindowMapped(); });
}

double SelectionStartUntilTranslationShown(TSetUp& setUp)
{
    TRuntimeFolder runtime;
    setUp.display.TakeClipboard();
    const auto start = TClock::now();
    TChild window({REMUTO_PROGRAM, "--selection"}, {runtime.Variable(), setUp.serviceVariable});
    return SecondsUntil(start, [&] { return setUp.display.ClipboardTakenByAnother(); });
}

// `running` is the runtime folder of a window that is already on the screen.
double SelectionHandedOverUntilTranslationShown(TSetUp& setUp, const TRuntimeFolder& running)
{
    setUp.display.TakeClipboard();
    const auto start = TClock::now();
    TChild later({REMUTO_PROGRAM, "--selection"}, {running.Variable(), setUp.serviceVariable});
    const double seconds = SecondsUntil(start, [&] { return setUp.display.ClipboardTakenByAnother(); });
    if (later.Wait() != 0)
        throw std::runtime_error("the later start did not hand over");
    return seconds;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The three starts taken in turn in every iteration, so that a change in the machine's load falls on all
// of them alike; medians in milliseconds and their ratios to the plain start.
void BM_StartsSideBySide(benchmark::State& state)
{
    TSetUp& setUp = SetUp();
    TRuntimeFolder runningFolder;
    setUp.display.WatchMaps();
    TChild running({REMUTO_PROGRAM}, {runningFolder.Variable(), setUp.serviceVariable});
    SecondsUntil(TClock::now(), [&] { return setUp.display.ProgramWindowMapped(); });
    std::vector<double> plain, selection, handedOver;
    for (auto _ : state) {
        const double plainSeconds = PlainStartUntilWindowShown(setUp);
        const double selectionSeconds = SelectionStartUntilTranslationShown(setUp);
        const double handedOverSeconds = SelectionHandedOverUntilTranslationShown(setUp, runningFolder);
        plain.push_back(plainSeconds);
        selection.push_back(selectionSeconds);
        handedOver.push_back(handedOverSeconds);
        state.SetIterationTime(plainSeconds + selectionSeconds + handedOverSeconds);
    }
    state.counters["plain_ms"] = Median(plain) * 1000;
    state.counters["selection_ms"] = Median(selection) * 1000;
    state.counters["handed_over_ms"] = Median(handedOver) * 1000;
    state.counters["selection_to_plain"] = Median(selection) / Median(plain);
    state.counters["handed_over_to_plain"] = Median(handedOver) / Median(plain);
}

BENCHMARK(BM_StartsSideBySide)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
