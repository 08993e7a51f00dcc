#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// Helpers for the remuto-service tests and benchmarks: dictionary fixtures, Shift-JIS literals, the
// program run as a child process, and a raw loopback HTTP connection. Every wait is bounded.

constexpr std::chrono::milliseconds ServiceWaitLimit{15000};

// The UTF-8 text in Shift-JIS (code page 932), converted with iconv on the spot; throws on failure.
std::string ToShiftJis(std::string_view utf8);

// The Shift-JIS text in UTF-8; throws on failure.
std::string FromShiftJis(std::string_view shiftJis);

// A private temporary folder, removed with everything in it when the object goes.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Writes EDICT lines (given in UTF-8, one entry each) to a file in EUC-JP, as Debian ships EDICT, and
// returns its path.
std::string WriteEdictFixture(const TTempDir& dir, const std::vector<std::string>& utf8Lines);

// A small dictionary for exact results: the EDICT header line and a handful of entries.
const std::vector<std::string>& SmallEdictLines();

// Path of the built remuto-service program.
std::string ServiceProgramPath();

struct TProgramResult {
    int exitStatus = -1; // -1 when it did not end within the wait limit (it is then killed)
    std::string standardOutput;
    std::string standardError;
};

// Runs remuto-service with the arguments to its end, bounded by ServiceWaitLimit.
TProgramResult RunServiceProgram(const std::vector<std::string>& arguments);

// remuto-service running as a child process on 127.0.0.1 and a free port.
class TServiceProcess {
public:
    // Starts it with the arguments and "--listen 127.0.0.1:0", and waits for its start-up line; throws
    // std::runtime_error with what it wrote when the line does not come within ServiceWaitLimit.
    // With an activation port, it is started instead by systemd-socket-activate listening on that port,
    // which passes its socket on as systemd does at the first connection; the wait is for that listener.
    // A launcher's words (such as prlimit and its options) come before the program's path.
    explicit TServiceProcess(const std::vector<std::string>& arguments, std::optional<int> activationPort = {},
                             std::vector<std::string> launcher = {});
    // Stops it (SIGTERM, then SIGKILL if it does not end in time).
    ~TServiceProcess();
    TServiceProcess(const TServiceProcess&) = delete;
    TServiceProcess& operator=(const TServiceProcess&) = delete;

    int Port() const { return port_; }
    // The start-up line, without its line end.
    const std::string& StartupLine() const { return startupLine_; }
    // Whether the process is still running.
    bool Running();
    // Sends SIGTERM without waiting for the end.
    void Terminate();
    // Sends SIGTERM and returns the exit status (-1 when it had to be killed).
    int Stop();
    // Everything it has written to standard error so far (read without waiting).
    std::string StandardError();
    // The most memory the process has held at once so far (VmHWM, in KiB); throws when it cannot be read.
    std::size_t PeakMemoryKiB() const;
    // The memory the process holds now (VmRSS, in KiB); throws when it cannot be read.
    std::size_t ResidentMemoryKiB() const;

private:
    pid_t pid_ = -1;
    int errorPipe_ = -1;
    int port_ = 0;
    std::string startupLine_;
    std::string errorText_;
    int exitStatus_ = -1;
};

struct THttpReply {
    int status = 0;
    std::string head; // status line and header lines, CR LF each, without the empty line
    std::string body;
    // The value of the first header with that name (compared without letter case), or nothing.
    std::optional<std::string> Header(std::string_view name) const;
};

// A plain TCP connection to 127.0.0.1:port for writing requests byte by byte as a client would.
class TRawConnection {
public:
    // Connects, with a receive buffer of that size when given; throws std::runtime_error when it cannot.
    explicit TRawConnection(int port, int receiveBufferBytes = 0);
    ~TRawConnection();
    TRawConnection(const TRawConnection&) = delete;
    TRawConnection& operator=(const TRawConnection&) = delete;

    // Sends all the bytes; false when the peer has gone.
    bool Send(std::string_view bytes);
    // Reads one response (head and a body of Content-Length bytes); nothing when the connection ends or
    // the wait runs out first.
    std::optional<THttpReply> ReadReply(std::chrono::milliseconds limit = ServiceWaitLimit);
    // Whether the peer closes the connection (or resets it) within the limit, all data read so far dropped.
    bool ClosedByPeer(std::chrono::milliseconds limit);
    // Whether the peer, on this machine, has taken everything sent so far off its socket within the limit:
    // its end of the connection in /proc/net/tcp has nothing left to read.
    bool PeerHasReadAll(std::chrono::milliseconds limit);
    // The local port of the connection.
    int LocalPort() const;
    // Makes the close at destruction a reset (RST) instead of an orderly end.
    void ResetOnClose();

private:
    int socket_ = -1;
    std::string pending_; // bytes read beyond the last reply
};

// A loopback port that was free a moment ago.
int FreeLoopbackPort();

// Raises this process's open-file soft limit to at least `wanted`, as far as its hard limit allows.
void RaiseOwnOpenFileLimit(std::size_t wanted);

// The request that the Remuto client sends for a target, with its usual header lines.
std::string ClientRequest(std::string_view target, std::string_view cookie = {});
