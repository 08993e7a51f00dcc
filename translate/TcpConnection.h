#pragma once

#include <cstddef>
#include <optional>

#include "Text.h"

// How long a read may wait for data: NoWaitLimit waits as long as the operating system lets it.
inline constexpr int NoWaitLimit = -1;

// One blocking IPv4 TCP connection with a read buffer. Every failure of the operating system is raised as
// EIdSocketError with its Windows Sockets number; a bounded wait that runs out raises EIdReadTimeout.
class TTcpConnection {
public:
    TTcpConnection() = default;
    ~TTcpConnection();
    TTcpConnection(const TTcpConnection&) = delete;
    TTcpConnection& operator=(const TTcpConnection&) = delete;

    // Resolves host (first IPv4 address) and connects to port, closing any earlier connection first.
    void Open(const Text& host, int port);
    // Closes the connection and drops buffered data; harmless when closed.
    void Close();
    bool IsOpen() const;

    // True when the peer has closed the connection, reset it, or sent data nobody asked for; waits at most
    // waitMs for such news.
    bool PeerGoneOrOutOfStep(int waitMs);

    // Writes all bytes; a vanished peer gives EIdSocketError, never a signal.
    void SendAll(const Text& bytes);

    // One line without its LF (and without a CR right before the LF). Nothing when the peer closed the
    // connection before the LF came. Raises EIdReadLnMaxLineLengthExceeded as soon as more than
    // maxLineLength bytes stand before the LF.
    std::optional<Text> ReadLine(std::size_t maxLineLength, int waitMs);

    // Appends up to count bytes to out; returns the number appended, fewer only when the peer closed.
    std::size_t ReadBytes(std::size_t count, Text& out, int waitMs);

    // Appends everything up to the peer's closing of the connection to out.
    void ReadUntilClosed(Text& out, int waitMs);

    // True once a read has found the connection closed by the peer.
    bool PeerClosed() const;

    // True when bytes were received that no read has taken yet.
    bool HasUnreadData() const;

private:
    // Reads more data into the buffer; false when the peer closed the connection.
    bool Fill(int waitMs);
    // Appends up to limit received bytes to out, buffered ones first; fewer only when the peer closed.
    std::size_t AppendReceived(Text& out, std::size_t limit, int waitMs);
    // One recv() into dest after waiting for data; 0 when the peer closed the connection.
    std::size_t Receive(char* dest, std::size_t capacity, int waitMs);
    void WaitReadable(int waitMs);

    int socketFd = -1;
    bool peerClosed = false;
    Text buffer;                 // storage for received bytes; only [bufferStart, bufferEnd) is unread
    std::size_t bufferStart = 0;
    std::size_t bufferEnd = 0;
};
