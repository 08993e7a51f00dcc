/*
 * Plays scripted peers over real loopback TCP. The builder methods append steps to a script; the
 * accept thread gives an accepted connection the next index, copies the script stored under it and
 * starts a thread that runs the steps in order. These threads share received bytes, done flags,
 * faults and settings under one mutex, and a condition variable wakes tests and Hold steps when
 * they change. Socket waits poll the stop pipe as well, so the destructor's single byte ends them.
 * Scripts and settings are picked up around accept time and should be in place before the client
 * connects.
 */
#include "ScriptedServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using TClock = std::chrono::steady_clock;
using TDeadline = std::optional<TClock::time_point>; // nothing: wait until stopped

constexpr std::string_view RequestHeadEnd = "\r\n\r\n";
constexpr std::size_t ReceiveChunk = 64 * 1024;

// Stopped also stands for a poll that failed, so that callers give up instead of spinning.
enum class TWaitResult { Ready, Stopped, TimedOut };

// Waits until fd has events, the stop pipe is written, or the deadline passes.
TWaitResult WaitFor(int fd, short events, int stopFd, TDeadline deadline)
{
    for (;;) {
        int timeoutMs = -1;
        if (deadline) {
            // Rounded up so that a fraction of a millisecond still waits: 0.4 ms left gives 1,
            // where cutting it off would give 0 and report the time-out early.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - TClock::now()).count();
            if (left <= 0)
                return TWaitResult::TimedOut;
            timeoutMs = static_cast<int>(left);
        }
        // The stop pipe comes first so that a count of 1 leaves fd out; a Pause step passes -1 and
        // waits on the stop pipe alone.
        pollfd fds[2] = {{stopFd, POLLIN, 0}, {fd, events, 0}};
        const int count = fd >= 0 ? 2 : 1;
        const int ready = poll(fds, count, timeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        // A stop wins over data that is ready at the same time. The byte in the pipe is never
        // read, which keeps the pipe readable for the other threads that poll it.
        if (ready < 0 || fds[0].revents != 0)
            return TWaitResult::Stopped;
        // A poll that ran out gives 0 and goes round again, where the deadline check reports it.
        if (ready > 0)
            return TWaitResult::Ready;
    }
}

// Leaves -1 behind, so a second call does nothing; RunConnection closes at its end even when a
// step has closed already.
void CloseQuietly(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

TConnectionScript& TConnectionScript::ReadRequest()
{
    steps.push_back({TKind::ReadRequest, nullptr, {}});
    return *this;
}

TConnectionScript& TConnectionScript::Send(std::string bytes)
{
    // The payload is shared and constant, so the copy of the script made at accept time copies a
    // pointer and not the bytes.
    steps.push_back({TKind::Send, std::make_shared<const std::string>(std::move(bytes)), {}});
    return *this;
}

TConnectionScript& TConnectionScript::Respond(std::string response) { return ReadRequest().Send(std::move(response)); }

TConnectionScript& TConnectionScript::Pause(std::chrono::milliseconds duration)
{
    steps.push_back({TKind::Pause, nullptr, duration});
    return *this;
}

TConnectionScript& TConnectionScript::Hold()
{
    steps.push_back({TKind::Hold, nullptr, {}});
    return *this;
}

TConnectionScript& TConnectionScript::Close()
{
    steps.push_back({TKind::Close, nullptr, {}});
    return *this;
}

TConnectionScript& TConnectionScript::Reset()
{
    steps.push_back({TKind::Reset, nullptr, {}});
    return *this;
}

// The thread starts last because AcceptLoop uses both the listening socket and the stop pipe at
// once. A failure closes by hand what was opened, since no destructor runs for a constructor that
// throws.
TScriptedServer::TScriptedServer()
{
    if (pipe2(stopPipe, O_CLOEXEC) < 0)
        throw std::runtime_error("scripted server: pipe2 failed");
    listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // With port 0 the kernel picks a free port; getsockname below reads back which one.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listenFd < 0 || bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0 ||
        listen(listenFd, 64) < 0 || getsockname(listenFd, reinterpret_cast<sockaddr*>(&address), &length) < 0) {
        CloseQuietly(listenFd);
        CloseQuietly(stopPipe[0]);
        CloseQuietly(stopPipe[1]);
        throw std::runtime_error("scripted server: cannot listen on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    acceptThread = std::thread([this] { AcceptLoop(); });
}

// Two signals are needed: the flag with notify_all wakes Hold steps, the byte in the pipe wakes
// threads in poll. The accept thread is joined first, because it alone adds to connectionThreads
// and the loop then walks that vector. The descriptors are closed last, when no thread polls them.
TScriptedServer::~TScriptedServer()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    const char stop = 's';
    [[maybe_unused]] const auto written = write(stopPipe[1], &stop, 1);
    acceptThread.join();
    for (auto& thread : connectionThreads)
        thread.join();
    CloseQuietly(listenFd);
    CloseQuietly(stopPipe[0]);
    CloseQuietly(stopPipe[1]);
}

std::uint16_t TScriptedServer::Port() const { return port; }

std::string TScriptedServer::HostAndPort() const { return "127.0.0.1:" + std::to_string(port); }

// RunConnection copies the mode once when it starts, so a connection already running keeps the one
// it began with.
void TScriptedServer::SetOneBytePerSend(bool oneByte)
{
    std::lock_guard lock(mutex);
    oneBytePerSend = oneByte;
}

void TScriptedServer::SetWaitLimit(std::chrono::milliseconds limit)
{
    std::lock_guard lock(mutex);
    waitLimit = limit;
}

// The reference stays valid when more scripts are added, because the vector holds pointers. Steps
// appended after the connection was accepted have no effect, as AcceptLoop has taken its copy.
TConnectionScript& TScriptedServer::AddConnection()
{
    std::lock_guard lock(mutex);
    scripts.push_back(std::make_shared<TConnectionScript>());
    return *scripts.back();
}

void TScriptedServer::SetFallbackResponse(std::string response)
{
    std::lock_guard lock(mutex);
    fallbackResponse = std::make_shared<const std::string>(std::move(response));
}

void TScriptedServer::Release()
{
    {
        std::lock_guard lock(mutex);
        released = true;
    }
    changed.notify_all();
}

int TScriptedServer::AcceptedConnections() const
{
    std::lock_guard lock(mutex);
    return static_cast<int>(received.size());
}

std::string TScriptedServer::ReceivedBytes(int connection) const
{
    std::lock_guard lock(mutex);
    // An index not accepted yet gives the same empty text as a connection that has sent nothing.
    if (connection < 0 || static_cast<std::size_t>(connection) >= received.size())
        return {};
    return received[static_cast<std::size_t>(connection)];
}

bool TScriptedServer::WaitForConnections(int count, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, limit, [&] { return static_cast<int>(received.size()) >= count; });
}

// Looks only at indexes that have both a connection and a script. With two scripts and one
// connection accepted just the first flag counts, and with none accepted the answer is true at
// once, so wait for the connections first. A script that failed counts as done too.
bool TScriptedServer::WaitUntilScriptsDone(std::chrono::milliseconds limit) const
{
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, limit, [&] {
        for (std::size_t index = 0; index < scriptDone.size() && index < scripts.size(); ++index)
            if (!scriptDone[index])
                return false;
        return true;
    });
}

std::vector<std::string> TScriptedServer::Faults() const
{
    std::lock_guard lock(mutex);
    return faults;
}

// Takes the mutex itself, so it must not be called with the mutex held.
void TScriptedServer::AddFault(std::string fault)
{
    std::lock_guard lock(mutex);
    faults.push_back(std::move(fault));
}

// Runs until the stop pipe is written or poll fails. The index is the number of connections
// accepted before: the third connection gets index 2 and scripts[2].
void TScriptedServer::AcceptLoop()
{
    for (;;) {
        if (WaitFor(listenFd, POLLIN, stopPipe[0], std::nullopt) != TWaitResult::Ready)
            return;
        const int fd = accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        // A client can vanish between poll and accept4; this takes no index and the wait starts
        // again.
        if (fd < 0)
            continue;
        std::shared_ptr<const TConnectionScript> script;
        std::size_t index = 0;
        {
            std::lock_guard lock(mutex);
            index = received.size();
            // Both vectors grow together and before the thread starts, so that RunConnection can
            // use its index in either. Growing may move the elements, so the threads touch them
            // under the mutex.
            received.emplace_back();
            scriptDone.push_back(false);
            if (index < scripts.size())
                script = std::make_shared<const TConnectionScript>(*scripts[index]);
            if (oneBytePerSend) {
                const int on = 1;
                // Without this the kernel may gather several single bytes into one segment.
                setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            }
        }
        changed.notify_all();
        connectionThreads.emplace_back([this, index, fd, script] { RunConnection(index, fd, script); });
    }
}

// Owns fd and runs on its own thread: it copies the settings, runs the steps, marks the script
// done and then handles the rest by how the steps ended. `failed` means that a step could not
// finish, `open` turns false when a step closed the socket itself.
void TScriptedServer::RunConnection(std::size_t index, int fd, std::shared_ptr<const TConnectionScript> script)
{
    // Kept beside received[index] so that the search for request heads needs no lock.
    std::string local;          // what this connection received
    std::size_t requestEnd = 0; // received bytes up to here belong to requests already taken
    std::size_t searched = 0;   // received bytes before this hold no request head end
    bool oneByte = false;
    std::shared_ptr<const std::string> fallback;
    std::chrono::milliseconds limit{};
    {
        std::lock_guard lock(mutex);
        oneByte = oneBytePerSend;
        fallback = fallbackResponse;
        limit = waitLimit;
    }
    const std::string name = "connection " + std::to_string(index) + ": ";
    auto boundedDeadline = [&] { return TDeadline(TClock::now() + limit); };

    enum class TReadResult { Data, Closed, Stopped, TimedOut };
    // Tries recv before it polls, so bytes that have already come are taken even when the deadline
    // has passed; the Close step relies on this.
    auto readSome = [&](TDeadline deadline) {
        for (;;) {
            char chunk[ReceiveChunk];
            const ssize_t count = recv(fd, chunk, sizeof chunk, 0);
            if (count > 0) {
                local.append(chunk, static_cast<std::size_t>(count));
                std::lock_guard lock(mutex);
                received[index].append(chunk, static_cast<std::size_t>(count));
                return TReadResult::Data;
            }
            if (count == 0)
                return TReadResult::Closed;
            if (errno == EINTR)
                continue;
            // Other errors, such as a reset by the client, count as closed.
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                return TReadResult::Closed;
            const TWaitResult waited = WaitFor(fd, POLLIN, stopPipe[0], deadline);
            if (waited == TWaitResult::Stopped)
                return TReadResult::Stopped;
            if (waited == TWaitResult::TimedOut)
                return TReadResult::TimedOut;
        }
    };
    // Takes the next request head; false when none came (closed, stopped or timed out).
    auto readRequest = [&](TDeadline deadline, bool expected) {
        for (;;) {
            // Starting no earlier than requestEnd keeps the end of the request already taken from
            // being matched again together with new bytes.
            const auto found = local.find(RequestHeadEnd, std::max(searched, requestEnd));
            if (found != std::string::npos) {
                // Bytes after the head stay in local, so a second request that came in the same
                // read is found by the next call without reading.
                requestEnd = found + RequestHeadEnd.size();
                searched = requestEnd;
                return true;
            }
            // The end mark may be split between two reads, so the last three bytes are searched
            // again: with 10 bytes received the next search starts at 7.
            searched = local.size() >= RequestHeadEnd.size() ? local.size() - RequestHeadEnd.size() + 1 : 0;
            const TReadResult result = readSome(deadline);
            if (result == TReadResult::Data)
                continue;
            // Callers that pass expected = false treat the client's close as the normal end. A
            // stop is not a fault in either case.
            if (expected && result == TReadResult::TimedOut)
                AddFault(name + "no request came within the wait limit");
            if (expected && result == TReadResult::Closed)
                AddFault(name + "the client closed the connection while a request was awaited");
            return false;
        }
    };
    // Sends all the bytes or gives false. The limit starts anew each time the socket is full, so a
    // client that reads slowly but steadily is no fault, however long the whole takes.
    auto sendPiece = [&](const char* data, std::size_t size) {
        std::size_t sent = 0;
        while (sent < size) {
            // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE, which
            // by default ends the whole test program.
            const ssize_t count = send(fd, data + sent, size - sent, MSG_NOSIGNAL);
            if (count > 0) {
                sent += static_cast<std::size_t>(count);
                continue;
            }
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                return false; // the client has gone; the script ends here
            const TWaitResult waited = WaitFor(fd, POLLOUT, stopPipe[0], boundedDeadline());
            if (waited == TWaitResult::TimedOut)
                AddFault(name + "the client read nothing within the wait limit");
            if (waited != TWaitResult::Ready)
                return false;
        }
        return true;
    };
    auto sendBytes = [&](const std::string& bytes) {
        if (!oneByte)
            return sendPiece(bytes.data(), bytes.size());
        for (char byte : bytes)
            if (!sendPiece(&byte, 1))
                return false;
        return true;
    };

    bool open = true;
    bool failed = false;
    if (script) {
        for (const auto& step : script->steps) {
            bool goOn = true;
            switch (step.kind) {
            case TConnectionScript::TKind::ReadRequest:
                goOn = readRequest(boundedDeadline(), true);
                break;
            case TConnectionScript::TKind::Send:
                goOn = sendBytes(*step.bytes);
                break;
            case TConnectionScript::TKind::Pause:
                // Running out of time is the normal end of a pause; only a stop cuts the script
                // short.
                goOn = WaitFor(-1, 0, stopPipe[0], TClock::now() + step.duration) != TWaitResult::Stopped;
                break;
            case TConnectionScript::TKind::Hold: {
                std::unique_lock lock(mutex);
                if (!changed.wait_for(lock, limit, [&] { return released || stopping; })) {
                    // The mutex is still held here, so the fault is added directly; AddFault would
                    // lock it a second time.
                    faults.push_back(name + "Hold was not released within the wait limit");
                    goOn = false;
                }
                goOn = goOn && !stopping;
                break;
            }
            case TConnectionScript::TKind::Close:
                // Send the FIN first and take what the client sent, so that close() does not turn into a reset.
                shutdown(fd, SHUT_WR);
                // The deadline has passed by the time it is checked, so this drains what has
                // arrived and ends at the first empty read instead of waiting for the client.
                while (readSome(TClock::now()) == TReadResult::Data) {
                }
                CloseQuietly(fd);
                open = false;
                break;
            case TConnectionScript::TKind::Reset: {
                // Lingering switched on with zero seconds makes close() drop unsent data and send
                // RST instead of FIN.
                const linger abortive{1, 0};
                setsockopt(fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
                CloseQuietly(fd);
                open = false;
                break;
            }
            }
            if (!goOn) {
                failed = true;
                break;
            }
            // Steps written after Close or Reset are not run.
            if (!open)
                break;
        }
    }
    {
        // Set before the connection ends, so WaitUntilScriptsDone can return while the client
        // still holds it open.
        std::lock_guard lock(mutex);
        scriptDone[index] = true;
    }
    changed.notify_all();

    if (!script && !fallback) {
        // Nothing was planned for this connection: end it at once rather than leave a client waiting.
        AddFault(name + "accepted, but no script and no fallback response were set for it");
        CloseQuietly(fd);
    } else if (failed) {
        // A script that could not go on ends its connection, so that a client waiting on it gets an error.
        CloseQuietly(fd);
    } else if (open && !script) {
        // There is no deadline between requests: an idle client may stay until it closes or the
        // server stops.
        while (readRequest(std::nullopt, false) && sendBytes(*fallback)) {
        }
    } else if (open) {
        // Keep the connection as the script left it, recording what comes, until the client closes it; a
        // request that no step answers ends it, so that the client gets an error instead of waiting.
        if (readRequest(std::nullopt, false))
            AddFault(name + "a request came after the script had ended");
    }
    CloseQuietly(fd);
}

// The socket is bound but never listens, and the port is given back before returning. Nothing
// reserves it afterwards, so it should be used soon.
std::uint16_t UnusedLoopbackPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) < 0) {
        if (fd >= 0)
            ::close(fd);
        throw std::runtime_error("cannot bind a loopback port");
    }
    ::close(fd);
    return ntohs(address.sin_port);
}
