#include "TcpConnection.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <limits>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Errors.h"

namespace {

// Size of the line buffer's reads; bodies are read straight into the caller's Text, at least BodyStep at a time.
constexpr std::size_t LineReadChunk = 64 * 1024;
constexpr std::size_t BodyStep = 1024 * 1024;
constexpr std::size_t LargestReservation = 256 * 1024 * 1024;
constexpr std::size_t UnknownLength = std::numeric_limits<std::size_t>::max();
constexpr int HostNotFound = 11001;

// Makes room for size bytes in text, growing it geometrically; a large new block gets huge pages.
void ReserveRoom(Text& text, std::size_t size)
{
    if (size <= text.capacity())
        return;
    // The new block gets its advice before the old bytes are copied in, so the copy lands on huge pages.
    // Large blocks grow fourfold: reserved memory that is never touched costs nothing, copying does.
    const std::size_t factor = text.capacity() >= BodyStep ? 4 : 2;
    Text grown;
    grown.reserve(std::max(size, text.capacity() * factor));
    AdviseHugePages(grown);
    grown.append(text);
    text.swap(grown);
}

[[noreturn]] void ThrowErrno(int errnoValue) { throw EIdSocketError(SocketErrorNumberFromErrno(errnoValue)); }

sockaddr_in ResolveIpv4(const Text& host, int port)
{
    // A name with a NUL byte cannot be handed to the resolver whole, and no host has one.
    if (host.find('\0') != Text::npos)
        throw EIdSocketError(HostNotFound);
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int result = getaddrinfo(host.c_str(), nullptr, &hints, &found); result != 0)
        throw EIdSocketError(SocketErrorNumberFromResolver(result));
    sockaddr_in address{};
    std::memcpy(&address, found->ai_addr, sizeof address);
    freeaddrinfo(found);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

// Finishes a connect() that a signal interrupted: it goes on in the background, so wait for its outcome.
int AwaitInterruptedConnect(int socketFd)
{
    pollfd waitFor{socketFd, POLLOUT, 0};
    while (poll(&waitFor, 1, -1) < 0)
        if (errno != EINTR)
            return errno;
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(socketFd, SOL_SOCKET, SO_ERROR, &error, &length) < 0)
        return errno;
    return error;
}

} // namespace

TTcpConnection::~TTcpConnection() { Close(); }

void TTcpConnection::Open(const Text& host, int port)
{
    Close();
    const sockaddr_in address = ResolveIpv4(host, port);
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        ThrowErrno(errno);
    int error = 0;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0)
        error = errno == EINTR ? AwaitInterruptedConnect(fd) : errno;
    if (error != 0) {
        ::close(fd);
        ThrowErrno(error);
    }
    socketFd = fd;
}

void TTcpConnection::Close()
{
    if (socketFd >= 0)
        ::close(socketFd);
    socketFd = -1;
    peerClosed = false;
    buffer.clear();
    bufferStart = bufferEnd = 0;
}

bool TTcpConnection::IsOpen() const { return socketFd >= 0; }

bool TTcpConnection::PeerGoneOrOutOfStep(int waitMs)
{
    if (peerClosed || HasUnreadData())
        return true;
    pollfd waitFor{socketFd, POLLIN, 0};
    const int ready = poll(&waitFor, 1, waitMs);
    // Readable here means end of stream, an error, or bytes that belong to no request: all end the connection.
    return ready != 0;
}

void TTcpConnection::SendAll(const Text& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t written = send(socketFd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno);
        }
        sent += static_cast<std::size_t>(written);
    }
}

void TTcpConnection::WaitReadable(int waitMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    int remainingMs = waitMs;
    for (;;) {
        pollfd waitFor{socketFd, POLLIN, 0};
        const int ready = poll(&waitFor, 1, remainingMs);
        if (ready > 0)
            return;
        if (ready == 0)
            throw EIdReadTimeout();
        if (errno != EINTR)
            ThrowErrno(errno);
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        remainingMs = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
    }
}

std::size_t TTcpConnection::Receive(char* dest, std::size_t capacity, int waitMs)
{
    if (peerClosed)
        return 0;
    if (waitMs != NoWaitLimit)
        WaitReadable(waitMs);
    for (;;) {
        const ssize_t received = recv(socketFd, dest, capacity, 0);
        if (received > 0)
            return static_cast<std::size_t>(received);
        if (received == 0) {
            peerClosed = true;
            return 0;
        }
        if (errno != EINTR)
            ThrowErrno(errno);
    }
}

bool TTcpConnection::Fill(int waitMs)
{
    if (bufferStart == bufferEnd) {
        bufferStart = bufferEnd = 0;
    } else if (bufferEnd == buffer.size() && bufferStart > 0) {
        std::memmove(buffer.data(), buffer.data() + bufferStart, bufferEnd - bufferStart);
        bufferEnd -= bufferStart;
        bufferStart = 0;
    }
    if (bufferEnd == buffer.size())
        buffer.resize(std::max(LineReadChunk, buffer.size() * 2));
    const std::size_t received = Receive(buffer.data() + bufferEnd, buffer.size() - bufferEnd, waitMs);
    bufferEnd += received;
    return received > 0;
}

std::optional<Text> TTcpConnection::ReadLine(std::size_t maxLineLength, int waitMs)
{
    std::size_t searchedUpTo = 0; // bytes after bufferStart known to hold no LF
    for (;;) {
        const char* lineStart = buffer.data() + bufferStart;
        const std::size_t available = bufferEnd - bufferStart;
        if (const void* lf = std::memchr(lineStart + searchedUpTo, '\n', available - searchedUpTo)) {
            const auto lineLength = static_cast<std::size_t>(static_cast<const char*>(lf) - lineStart);
            if (lineLength > maxLineLength)
                throw EIdReadLnMaxLineLengthExceeded();
            Text line(lineStart, lineLength);
            bufferStart += lineLength + 1;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return line;
        }
        if (available > maxLineLength)
            throw EIdReadLnMaxLineLengthExceeded();
        searchedUpTo = available;
        if (!Fill(waitMs))
            return std::nullopt;
    }
}

std::size_t TTcpConnection::AppendReceived(Text& out, std::size_t limit, int waitMs)
{
    // A known length is reserved at once (up to a bound, as it comes from the peer), so nothing is copied
    // on the way; the memory is only touched as the bytes arrive.
    if (limit != UnknownLength)
        ReserveRoom(out, out.size() + std::min(limit, LargestReservation));

    const std::size_t fromBuffer = std::min(limit, bufferEnd - bufferStart);
    ReserveRoom(out, out.size() + fromBuffer);
    out.append(buffer, bufferStart, fromBuffer);
    bufferStart += fromBuffer;
    std::size_t taken = fromBuffer;

    // Received bytes go straight into out; its spare room is zeroed once, a step at a time.
    std::size_t used = out.size();
    try {
        while (taken < limit) {
            if (out.size() == used) {
                const std::size_t step = std::min(limit - taken, std::max(BodyStep, used));
                ReserveRoom(out, used + step);
                out.resize(used + step);
            }
            const std::size_t room = std::min(out.size() - used, limit - taken);
            const std::size_t received = Receive(out.data() + used, room, waitMs);
            if (received == 0)
                break;
            used += received;
            taken += received;
        }
    } catch (...) {
        out.resize(used);
        throw;
    }
    out.resize(used);
    return taken;
}

std::size_t TTcpConnection::ReadBytes(std::size_t count, Text& out, int waitMs)
{
    return AppendReceived(out, count, waitMs);
}

void TTcpConnection::ReadUntilClosed(Text& out, int waitMs)
{
    AppendReceived(out, UnknownLength, waitMs);
}

bool TTcpConnection::PeerClosed() const { return peerClosed; }

bool TTcpConnection::HasUnreadData() const { return bufferStart < bufferEnd; }
