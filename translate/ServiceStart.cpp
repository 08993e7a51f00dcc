#include "ServiceStart.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "Errors.h"
#include "ServiceHost.h"
#include "TcpConnection.h"

namespace {

// How often the wait for the started service tries to connect.
constexpr std::chrono::milliseconds ListenProbeInterval{20};
constexpr mode_t PrivateFolderMode = 0700;
constexpr mode_t LogFileMode = 0600;
constexpr int ExecFailedExit = 127;

// An open file descriptor, closed when the object goes.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : fd_(fd) {}
    ~TDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// Opens path with close-on-exec at a number above the standard streams, so that the child's dup2 onto
// 0, 1 and 2 cannot overwrite one with another; -1 on failure.
int OpenAboveStandardStreams(const std::string& path, int flags, mode_t mode = 0)
{
    const int opened = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    if (opened < 0 || opened > STDERR_FILENO)
        return opened;
    const int moved = fcntl(opened, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    ::close(opened);
    return moved;
}

// The log for appending, its folders made private when new; /dev/null when there is no log or it cannot be
// opened, since the service must start all the same.
int OpenLog(const std::string& logFile)
{
    if (!logFile.empty()) {
        // Folders that exist already fail to be made, harmlessly.
        std::filesystem::path folder;
        for (const std::filesystem::path& part : std::filesystem::path(logFile).parent_path())
            ::mkdir((folder /= part).c_str(), PrivateFolderMode);
        const int log = OpenAboveStandardStreams(logFile, O_WRONLY | O_CREAT | O_APPEND, LogFileMode);
        if (log >= 0)
            return log;
    }
    return OpenAboveStandardStreams("/dev/null", O_WRONLY);
}

// Runs argv detached: in a session of its own, as a grandchild that init adopts, so that it outlives
// this process and leaves no zombie behind. False when even the first fork fails.
bool SpawnDetached(const std::vector<char*>& argv, int input, int output)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // Only async-signal-safe calls from here on: the caller may have other threads.
        if (setsid() < 0)
            _exit(ExecFailedExit);
        const pid_t grandchild = fork();
        if (grandchild != 0)
            _exit(grandchild < 0 ? ExecFailedExit : 0);
        dup2(input, STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        // The caller's blocked and ignored signals are its own business, not the service's.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        for (const int signal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD})
            std::signal(signal, SIG_DFL);
        close_range(STDERR_FILENO + 1, ~0U, 0);
        execv(argv[0], argv.data());
        _exit(ExecFailedExit);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

bool AcceptsConnections(const Text& host, int port)
{
    try {
        TTcpConnection probe;
        probe.Open(host, port);
        return true;
    } catch (const EIdException&) {
        return false;
    }
}

// Waits until host:port accepts a connection, whoever listens there: with two clients starting at once,
// the other one's service may be the one that won the port.
bool AwaitListening(const Text& host, int port)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ServiceStartWaitMs);
    for (;;) {
        if (AcceptsConnections(host, port))
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(ListenProbeInterval);
    }
}

// The folder of the running program; empty when it cannot be read.
std::filesystem::path ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

// $XDG_STATE_HOME, or ~/.local/state when it is unset or not absolute; empty without a home either.
std::filesystem::path StateFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/')
        return state;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::filesystem::path(home) / ".local" / "state";
    return {};
}

} // namespace

TLocalService InstalledLocalService()
{
    TLocalService service;
    const Text defaultHost = DefaultServiceHost;
    const std::size_t colon = defaultHost.rfind(':');
    service.host = defaultHost.substr(0, colon);
    service.port = std::atoi(defaultHost.c_str() + colon + 1);
    if (const std::filesystem::path folder = ProgramFolder(); !folder.empty())
        service.program = folder / ServiceProgramName;
    if (const std::filesystem::path state = StateFolder(); !state.empty())
        service.logFile = state / "remuto" / ServiceLogName;
    return service;
}

bool StartLocalService(const TLocalService& service)
{
    if (service.program.empty() || ::access(service.program.c_str(), X_OK) != 0)
        return false;
    std::vector<std::string> words{service.program, "--listen", service.host + ":" + std::to_string(service.port)};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const TDescriptor input(OpenAboveStandardStreams("/dev/null", O_RDONLY));
    const TDescriptor output(OpenLog(service.logFile));
    if (input.Get() < 0 || output.Get() < 0 || !SpawnDetached(argv, input.Get(), output.Get()))
        return false;
    return AwaitListening(service.host, service.port);
}

TRefusedConnectHandler StartServiceWhenRefused(std::function<TLocalService()> service)
{
    return [service = std::move(service)](const Text& host, int port) {
        const TLocalService local = service();
        return host == local.host && port == local.port && StartLocalService(local);
    };
}
