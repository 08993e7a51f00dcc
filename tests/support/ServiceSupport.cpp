/*
 * Runs the service program as a child process, talks to it over raw loopback sockets and prepares
 * text and dictionary fixtures in Japanese encodings. Spawn serves both the run to completion,
 * which collects the two output streams, and the long-lived process, whose standard error is read
 * until it names the port and is drained again while stopping. A raw connection keeps bytes it has
 * read but not yet handed out, so replies on one connection come out one at a time. Waits are
 * measured against steady-clock deadlines, and memory use and socket queues are read from /proc.
 */
#include "ServiceSupport.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iconv.h>
#include <iostream>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

// Converts the whole text in one iconv call and throws when the encoding is unknown or the text
// cannot be converted, so that a bad fixture fails the test at once.
std::string Convert(std::string_view input, const char* from, const char* to)
{
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error(std::string("iconv_open failed for ") + to);
    }
    // One call has to fit everything: 10 input bytes get 10 * 4 + 16 = 56. A half-width katakana,
    // one byte in CP932 and three in UTF-8, stays well within this.
    std::string output(input.size() * 4 + 16, '\0');
    // iconv takes a pointer to non-const text although it only reads it.
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    // Closed before the result is checked, so that the throw below does not leak the converter.
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1)) {
        throw std::runtime_error(std::string("test text not convertible to ") + to);
    }
    // outLeft is the unused part of the buffer: of 56 bytes with 50 left, 6 are kept.
    output.resize(output.size() - outLeft);
    return output;
}

// Never negative, because poll takes a negative time-out as no limit. Part of a millisecond is cut
// off, so the last poll before the deadline may return at once.
int MillisecondsLeft(TClock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Reads what is there without waiting past the deadline; false once the pipe or socket has ended.
bool ReadAvailable(int fd, std::string& into, TClock::time_point deadline)
{
    pollfd poller{fd, POLLIN, 0};
    // Running out of time is not the end of the stream, so the answer is still true and callers
    // have to check their own deadline.
    if (poll(&poller, 1, MillisecondsLeft(deadline)) <= 0) {
        return true;
    }
    char buffer[65536];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) {
        // A read of 0 is the end. EAGAIN and EINTR leave the stream open; other errors, such as a
        // reset connection, count as the end.
        return got < 0 && (errno == EAGAIN || errno == EINTR);
    }
    into.append(buffer, static_cast<std::size_t>(got));
    return true;
}

// Spawns the program, after the launcher's words when given, with stdout and stderr to the given pipe
// ends (-1: /dev/null).
pid_t Spawn(const std::vector<std::string>& arguments, int outFd, int errFd, std::vector<std::string> launcher = {})
{
    // The launcher's words come first, so with a launcher argv[0] is its program and the service
    // becomes one of its arguments.
    std::vector<std::string> all = std::move(launcher);
    all.push_back(ServiceProgramPath());
    all.insert(all.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of `all`, which must not change until the child is
    // started.
    std::vector<char*> argv;
    for (std::string& argument : all) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outFd >= 0) {
        // The pipe ends are close-on-exec but the copies dup2 makes are not, so the child holds
        // them only as its standard streams and the reader sees the end once those are closed.
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    // The words file of whoever runs the tests stays out of them: the default one is in no folder.
    std::vector<std::string> environment{"XDG_CONFIG_HOME=/nonexistent/remuto-tests"};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        // The inherited value is left out, or the name would stand in the list twice.
        if (!std::string_view(*variable).starts_with("XDG_CONFIG_HOME=")) {
            environment.emplace_back(*variable);
        }
    }
    std::vector<char*> envp;
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    pid_t pid = -1;
    // Looks the program up in PATH when its name has no slash. The error number is the return
    // value; errno is not used for it.
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("cannot start " + all.front() + ": " + std::strerror(error));
    }
    return pid;
}

// Waits for the child's end within the limit, then kills it; the exit status, or -1 when it did not exit.
// Waits for the child's end, killing it past the limit. What it writes to the pipe `drainFd` meanwhile is
// read into `drained`: a child blocked on a full pipe (a long sanitizer report at exit) would never end.
int Reap(pid_t pid, std::chrono::milliseconds limit, int drainFd = -1, std::string* drained = nullptr)
{
    const auto deadline = TClock::now() + limit;
    constexpr std::chrono::milliseconds PollStep{5};
    bool draining = drainFd >= 0 && drained != nullptr;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (TClock::now() >= deadline) {
            kill(pid, SIGKILL);
            // Waits without WNOHANG, since the killed child must still be collected or it would
            // stay as a zombie.
            waitpid(pid, &status, 0);
            return -1;
        }
        if (draining) {
            // The read also serves as the pause of one step. Once the pipe has ended, poll would
            // return at once, so the loop changes to sleeping instead of spinning.
            draining = ReadAvailable(drainFd, *drained, TClock::now() + PollStep);
        } else {
            std::this_thread::sleep_for(PollStep);
        }
    }
    // Death by a signal gives -1, the same as running past the limit.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Gives the read end, then the write end. Close-on-exec keeps them out of other children: a stray
// copy of the write end would keep the reader from ever seeing the end.
std::pair<int, int> MakePipe()
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    return {fds[0], fds[1]};
}

} // namespace

// CP932 is the Windows variant of Shift_JIS, with characters the plain encoding lacks.
std::string ToShiftJis(std::string_view utf8) { return Convert(utf8, "UTF-8", "CP932"); }

std::string FromShiftJis(std::string_view shiftJis) { return Convert(shiftJis, "CP932", "UTF-8"); }

TTempDir::TTempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "remuto-service-test-XXXXXX").string();
    // mkdtemp overwrites the six X in place, so the path is taken from `pattern` after the call.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

TTempDir::~TTempDir()
{
    // With an error code, a failed removal is reported there and not thrown, as an exception
    // leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string WriteEdictFixture(const TTempDir& dir, const std::vector<std::string>& utf8Lines)
{
    std::string text;
    for (const std::string& line : utf8Lines) {
        text += line + "\n";
    }
    const std::string path = dir.Path() + "/edict";
    std::ofstream file(path, std::ios::binary);
    const std::string eucJp = Convert(text, "UTF-8", "EUC-JP");
    file.write(eucJp.data(), static_cast<std::streamsize>(eucJp.size()));
    // Flushed here because an error in writing the buffered bytes would otherwise come up only in
    // the stream's destructor, which reports nothing.
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
    return path;
}

// Built once and kept, so the reference stays valid. The set has a title line first, headwords
// with two readings (猫 and 彼), entries without a reading in brackets, and a last line that does
// not have the form of an entry.
const std::vector<std::string>& SmallEdictLines()
{
    static const std::vector<std::string> lines{
        "　？？？ /EDICT, EDICT_SUB(P), EDICT2 Japanese-English Electronic Dictionary Files/Copyright test/",
        "猫 [ねこ] /(n) (1) cat (esp. the domestic cat, Felis catus)/(n) (2) shamisen/(P)/",
        "猫 [ねこま] /(n) (arch) cat/",
        "キャット /(n) cat/",
        "キャッツ /(n) cats (esp. the musical: Cats)/",
        "好き [すき] /(adj-na,n) (1) liked/well-liked/favourite/(adj-na,n) (2) in love (with)/(P)/",
        "好く [すく] /(v5k,vt) to like/to love/",
        "好む [このむ] /(v5m,vt) to like/to prefer/(P)/",
        "様 [よう] /(n-suf,n) (1) (uk) appearing .../(n-suf,n) (2) like/similar to/(P)/",
        "です /(exp) (pol) be/is/(P)/",
        "食べる [たべる] /(v1,vt) (1) to eat/(v1,vt) (2) to live on (e.g. a salary)/(P)/",
        "彼 [あれ] /(pn) (1) (uk) that/that thing/(P)/",
        "彼 [かれ] /(pn) (1) he/him/(n) (2) boyfriend/(P)/",
        "走る [はしる] /(v5r,vi) (1) to run/(v5r,vi) (2) to travel/(P)/",
        "出馬 [しゅつば] /(n,vs) (1) running (for election)/(P)/",
        "箱 [はこ] /(n) box/case/(P)/",
        "止まる [とまる] /(v5r,vi) to stop/to come to a halt/(P)/",
        "子供 [こども] /(n) child/children/(P)/",
        "子弟 [してい] /(n) (1) children/sons/(P)/",
        "犬 [いぬ] /(n) (1) dog (Canis (lupus) familiaris)/(P)/",
        "ワンコ /(n) (uk) (chn) doggy/dog/(P)/",
        "this line is no entry",
    };
    return lines;
}

std::string ServiceProgramPath() { return REMUTO_SERVICE_PROGRAM; }

// Both pipes are read while the program runs, since a child that fills one nobody reads would
// block. Reading ends when both streams have ended or the limit has passed; the exit status is
// taken after that.
TProgramResult RunServiceProgram(const std::vector<std::string>& arguments)
{
    const auto [outRead, outWrite] = MakePipe();
    const auto [errRead, errWrite] = MakePipe();
    const pid_t pid = Spawn(arguments, outWrite, errWrite);
    // The parent's copies of the write ends must go, or the reads below would never see the end of
    // the streams.
    close(outWrite);
    close(errWrite);
    TProgramResult result;
    const auto deadline = TClock::now() + ServiceWaitLimit;
    bool outOpen = true;
    bool errOpen = true;
    while ((outOpen || errOpen) && TClock::now() < deadline) {
        if (outOpen) {
            // The short slice keeps a silent standard output from holding up the reading of
            // standard error, and the other way round.
            outOpen = ReadAvailable(outRead, result.standardOutput, std::min(deadline, TClock::now() + std::chrono::milliseconds(20)));
        }
        if (errOpen) {
            errOpen = ReadAvailable(errRead, result.standardError, std::min(deadline, TClock::now() + std::chrono::milliseconds(20)));
        }
    }
    close(outRead);
    close(errRead);
    // Only what is left of the same limit: with nothing left, a child still running is killed at
    // the first check.
    result.exitStatus = Reap(pid, std::chrono::milliseconds(MillisecondsLeft(deadline)));
    return result;
}

// Returns once the child's standard error shows a complete line with the port. Without an
// activation port the service is asked for port 0 and the port it got is read from that line; with
// one, systemd-socket-activate opens the socket. If the text ends or the limit passes first, the
// child is stopped and what it wrote goes into the exception.
TServiceProcess::TServiceProcess(const std::vector<std::string>& arguments, std::optional<int> activationPort,
                                 std::vector<std::string> launcher)
{
    const auto [errRead, errWrite] = MakePipe();
    std::vector<std::string> all = arguments;
    if (activationPort) {
        // Added after the caller's launcher words, so that launcher wraps systemd-socket-activate
        // as well.
        launcher.insert(launcher.end(), {"systemd-socket-activate", "--listen", "127.0.0.1:" + std::to_string(*activationPort)});
    } else {
        all.insert(all.end(), {"--listen", "127.0.0.1:0"});
    }
    pid_ = Spawn(all, -1, errWrite, launcher);
    close(errWrite);
    errorPipe_ = errRead;
    fcntl(errorPipe_, F_SETFL, O_NONBLOCK);
    const auto deadline = TClock::now() + ServiceWaitLimit;
    // systemd-socket-activate says "Listening on 127.0.0.1:PORT as 3." once its socket listens.
    const std::string_view Marker = activationPort ? "Listening on 127.0.0.1:" : "listening on 127.0.0.1:";
    while (TClock::now() < deadline) {
        const bool open = ReadAvailable(errorPipe_, errorText_, deadline);
        const std::size_t marker = errorText_.find(Marker);
        const std::size_t lineEnd = marker == std::string::npos ? marker : errorText_.find('\n', marker);
        if (lineEnd != std::string::npos) {
            // Finds the start of the marker's own line, so that earlier output stays out of
            // startupLine_: with a newline at position 4 the line starts at 5.
            const std::size_t lineStart = errorText_.rfind('\n', marker);
            startupLine_ = errorText_.substr(lineStart == std::string::npos ? 0 : lineStart + 1,
                                             lineEnd - (lineStart == std::string::npos ? 0 : lineStart + 1));
            // atoi stops at the first character that is no digit, so text after the port does no
            // harm.
            port_ = std::atoi(errorText_.c_str() + marker + Marker.size());
            return;
        }
        if (!open) {
            break;
        }
    }
    // Copied before Stop, which may append what the child writes while it ends.
    const std::string written = errorText_;
    Stop();
    // The destructor does not run when the constructor throws, so the pipe is closed here.
    close(errorPipe_);
    throw std::runtime_error("remuto-service did not start: " + written);
}

TServiceProcess::~TServiceProcess()
{
    // Has to come before the close, because Stop drains this pipe while the child ends.
    Stop();
    close(errorPipe_);
}

// The first call that finds the child ended also collects it and stores its status. pid_ then
// becomes -1, so that Stop and Terminate do not signal a number the system may have given to
// another process.
bool TServiceProcess::Running()
{
    if (pid_ < 0) {
        return false;
    }
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        pid_ = -1;
        return false;
    }
    return true;
}

// Only sends the signal and does not wait; Running or Stop collects the exit status afterwards.
void TServiceProcess::Terminate()
{
    if (pid_ >= 0) {
        kill(pid_, SIGTERM);
    }
}

// May be called more than once: after the first call pid_ is -1 and the stored status is returned.
// A status other than 0 also prints the collected standard error.
int TServiceProcess::Stop()
{
    if (pid_ >= 0) {
        kill(pid_, SIGTERM);
        exitStatus_ = Reap(pid_, ServiceWaitLimit, errorPipe_, &errorText_);
        pid_ = -1;
        if (exitStatus_ != 0) {
            // A sanitizer report at exit, or why the stop hung, is only in what the service wrote.
            for (std::size_t before = 0; before != errorText_.size();) {
                // One read takes at most 65536 bytes, so this repeats until the text stops
                // growing. The deadline of now keeps poll from waiting.
                before = errorText_.size();
                ReadAvailable(errorPipe_, errorText_, TClock::now());
            }
            std::cerr << "remuto-service ended with status " << exitStatus_ << "; its standard error:\n"
                      << errorText_ << std::endl;
        }
    }
    return exitStatus_;
}

// Adds at most one read of what is waiting now and returns everything collected since the start,
// the startup line included.
std::string TServiceProcess::StandardError()
{
    ReadAvailable(errorPipe_, errorText_, TClock::now());
    return errorText_;
}

namespace {

// A field of the process's status file, in KiB.
std::size_t StatusFieldKiB(pid_t pid, std::string_view field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field)) {
            // stoul skips the blanks after the field name and stops before the unit: "VmRSS:
            // 1234 kB" gives 1234.
            return std::stoul(line.substr(field.size()));
        }
    }
    throw std::runtime_error("cannot read " + std::string(field) + " of remuto-service");
}

} // namespace

// VmHWM is the highest resident size so far, VmRSS below the present one. Both need a running
// process: after Stop pid_ is -1, no status file opens and the call throws.
std::size_t TServiceProcess::PeakMemoryKiB() const { return StatusFieldKiB(pid_, "VmHWM:"); }

std::size_t TServiceProcess::ResidentMemoryKiB() const { return StatusFieldKiB(pid_, "VmRSS:"); }

std::optional<std::string> THttpReply::Header(std::string_view name) const
{
    // The first line break ends the status line, so the search begins at the first header.
    std::size_t start = head.find("\r\n");
    while (start != std::string::npos && start + 2 < head.size()) {
        start += 2;
        // ReadReply cuts the head before its final line break, so for the last header `end` is
        // npos. substr then takes the rest, and start = end finishes the loop.
        const std::size_t end = head.find("\r\n", start);
        const std::string_view line = std::string_view(head).substr(start, end - start);
        const std::size_t colon = line.find(':');
        // Comparing the colon's position first makes the whole name count, so "Content" does not
        // match "Content-Length", and it keeps strncasecmp inside the line. Upper and lower case
        // are equal, as HTTP asks.
        if (colon == name.size() && strncasecmp(line.data(), name.data(), name.size()) == 0) {
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ') {
                value.remove_prefix(1);
            }
            return std::string(value);
        }
        start = end;
    }
    return std::nullopt;
}

TRawConnection::TRawConnection(int port, int receiveBufferBytes)
{
    socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ >= 0 && receiveBufferBytes > 0) {
        // Set before connect, because TCP settles the window scaling during the handshake.
        setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBufferBytes, sizeof receiveBufferBytes);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket_ < 0 || connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Saved first, since close() may change errno.
        const std::string reason = std::strerror(errno);
        if (socket_ >= 0) {
            close(socket_);
        }
        throw std::runtime_error("cannot connect to the service: " + reason);
    }
}

TRawConnection::~TRawConnection() { close(socket_); }

bool TRawConnection::Send(std::string_view bytes)
{
    while (!bytes.empty()) {
        pollfd poller{socket_, POLLOUT, 0};
        // The limit holds for one wait, not the whole call, so a long text may take longer as long
        // as the peer keeps reading.
        if (poll(&poller, 1, static_cast<int>(ServiceWaitLimit.count())) <= 0) {
            return false;
        }
        // Only what fits now, so that the poll above bounds every wait.
        const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            continue;
        }
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// Takes one reply off the stream, with its length from Content-Length. Bytes beyond it stay in
// pending_ for the next call. When time runs out or the connection ends, what was read also stays
// there, so a later call can go on from it.
std::optional<THttpReply> TRawConnection::ReadReply(std::chrono::milliseconds limit)
{
    const auto deadline = TClock::now() + limit;
    std::size_t headEnd;
    while ((headEnd = pending_.find("\r\n\r\n")) == std::string::npos) {
        if (TClock::now() >= deadline || !ReadAvailable(socket_, pending_, deadline)) {
            return std::nullopt;
        }
    }
    THttpReply reply;
    reply.head = pending_.substr(0, headEnd);
    const std::size_t space = reply.head.find(' ');
    // The number after the first space: "HTTP/1.1 200 OK" gives 200. A first line without one
    // gives 0.
    reply.status = space == std::string::npos ? 0 : std::atoi(reply.head.c_str() + space + 1);
    // A reply without the header is taken to have no body.
    const std::size_t length = std::stoul(reply.Header("Content-Length").value_or("0"));
    // The 4 is the blank-line mark that head leaves out: a head of 120 bytes and a body of 50 need
    // 174 bytes, and the same 174 are erased below.
    while (pending_.size() < headEnd + 4 + length) {
        if (TClock::now() >= deadline || !ReadAvailable(socket_, pending_, deadline)) {
            return std::nullopt;
        }
    }
    reply.body = pending_.substr(headEnd + 4, length);
    pending_.erase(0, headEnd + 4 + length);
    return reply;
}

// Reads and drops whatever still comes until the stream ends, so a reply arriving meanwhile is
// lost to ReadReply. A reset counts as closed too.
bool TRawConnection::ClosedByPeer(std::chrono::milliseconds limit)
{
    const auto deadline = TClock::now() + limit;
    while (TClock::now() < deadline) {
        std::string ignored;
        if (!ReadAvailable(socket_, ignored, deadline)) {
            return true;
        }
    }
    return false;
}

namespace {

// The bytes waiting to be read on the loopback TCP socket bound to localPort and connected to remotePort,
// from /proc/net/tcp; nothing when there is no such socket.
std::optional<unsigned long> LoopbackReceiveQueue(int localPort, int remotePort)
{
    char local[32];
    char remote[32];
    std::snprintf(local, sizeof local, "0100007F:%04X", static_cast<unsigned>(localPort));
    std::snprintf(remote, sizeof remote, "0100007F:%04X", static_cast<unsigned>(remotePort));
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line); // the column names
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, localAddress, remoteAddress, state, queues;
        fields >> slot >> localAddress >> remoteAddress >> state >> queues;
        if (localAddress == local && remoteAddress == remote) {
            // The column holds the send queue and the receive queue in hexadecimal:
            // "00000000:0000001A" means 26 bytes waiting to be read.
            const std::size_t colon = queues.find(':');
            return colon == std::string::npos ? std::nullopt
                                              : std::optional<unsigned long>(std::stoul(queues.substr(colon + 1), nullptr, 16));
        }
    }
    return std::nullopt;
}

} // namespace

// Looks up the peer's end of this connection, so the ports change places: the peer's port is the
// local one there. The kernel's queue is all it sees; an empty one means that the peer has taken
// the bytes, not that it has acted on them.
bool TRawConnection::PeerHasReadAll(std::chrono::milliseconds limit)
{
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    if (getpeername(socket_, reinterpret_cast<sockaddr*>(&peer), &length) != 0) {
        return false;
    }
    const auto deadline = TClock::now() + limit;
    for (;;) {
        // A socket missing from the table gives no value, which does not equal 0, so the wait goes
        // on until the limit and ends in false.
        if (LoopbackReceiveQueue(ntohs(peer.sin_port), LocalPort()) == 0ul) {
            return true;
        }
        if (TClock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

int TRawConnection::LocalPort() const
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// Only sets the option; the reset itself is sent when the destructor closes the socket.
void TRawConnection::ResetOnClose()
{
    const linger reset{1, 0};
    setsockopt(socket_, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
}

// The kernel picks the port because the bound address leaves it at 0. The probe is closed again so
// that another socket can bind it, and nothing holds the port in between.
int FreeLoopbackPort()
{
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (probe < 0 || bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("no free loopback port");
    }
    close(probe);
    return ntohs(address.sin_port);
}

// Raises the soft limit only and never lowers it. The hard limit caps it: soft 1024, hard 4096 and
// wanted 10000 give 4096, so a caller can end up with less than it asked for.
void RaiseOwnOpenFileLimit(std::size_t wanted)
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < wanted) {
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, wanted);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// The target and cookie go in as they are, so they must already be encoded. An empty cookie leaves
// the header out altogether.
std::string ClientRequest(std::string_view target, std::string_view cookie)
{
    std::string request = "GET ";
    request += target;
    request += " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: text/html, */*\r\n"
               "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n";
    if (!cookie.empty()) {
        request += "Cookie: ";
        request += cookie;
        request += "\r\n";
    }
    // The empty line ends the head; without it the receiver would go on waiting for more headers.
    request += "\r\n";
    return request;
}
