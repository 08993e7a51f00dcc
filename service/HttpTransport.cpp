#include "HttpTransport.h"

#include <arpa/inet.h>
#include <array>
#include <chrono>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using TClock = std::chrono::steady_clock;

// How often a connection waiting for its next request checks whether the server is stopping.
constexpr int StopCheckIntervalMs = 50;
constexpr std::string_view EscapedQuestionMark = "%3F";
// The library holds a whole line, and a whole request, in memory before it judges its length. A request
// line is handed on only up to this length, past the library's own 8 KiB limit so that it still refuses
// the line (413 for a text of any size); the rest of the line is dropped unread.
constexpr size_t MaxRequestLineBytes = 16 * 1024;
// No request of the client comes near this; past it the connection is given up.
constexpr size_t MaxRequestBytes = 1024 * 1024;

int ToMilliseconds(time_t seconds, time_t microseconds)
{
    return static_cast<int>(seconds * 1000 + microseconds / 1000);
}

bool WaitFor(socket_t sock, short events, int timeoutMs)
{
    pollfd poller{sock, events, 0};
    int ready;
    do {
        ready = poll(&poller, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

void AddressOf(const sockaddr_storage& address, std::string& ip, int& port)
{
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

// A connection's bytes as the library reads and writes them, with the request line's extra "?" escaped.
class TRequestLineStream : public httplib::Stream {
public:
    TRequestLineStream(socket_t sock, int readTimeoutMs, int writeTimeoutMs)
        : socket_(sock)
        , readTimeoutMs_(readTimeoutMs)
        , writeTimeoutMs_(writeTimeoutMs)
    {
    }

    // Waits until the next request starts to arrive; false when the peer is silent for idleTimeoutMs, has
    // gone, or `stopping` says so.
    template <typename TStopping>
    bool WaitForRequest(int idleTimeoutMs, TStopping stopping)
    {
        if (tooLong_) {
            return false;
        }
        const auto deadline = TClock::now() + std::chrono::milliseconds(idleTimeoutMs);
        while (start_ == end_ && !stopping()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now()).count();
            if (left <= 0) {
                return false;
            }
            if (WaitFor(socket_, POLLIN, std::min<int>(StopCheckIntervalMs, static_cast<int>(left)))) {
                return Fill() > 0;
            }
        }
        return start_ != end_;
    }

    // The next bytes read begin a request line.
    void StartRequest()
    {
        inRequestLine_ = true;
        questionMarkSeen_ = false;
        requestLineBytes_ = 0;
        requestBytes_ = 0;
    }

    bool is_readable() const override
    {
        return start_ != end_ || !pendingEscape_.empty() || WaitFor(socket_, POLLIN, readTimeoutMs_);
    }

    bool is_writable() const override { return WaitFor(socket_, POLLOUT, writeTimeoutMs_); }

    ssize_t read(char* ptr, size_t size) override
    {
        if (size == 0) {
            return 0;
        }
        size_t written = 0;
        // Bytes dropped from an overlong request line may use up what has come: then wait for more.
        while (written == 0) {
            if (tooLong_) {
                return -1;
            }
            if (start_ == end_ && pendingEscape_.empty()) {
                if (!WaitFor(socket_, POLLIN, readTimeoutMs_)) {
                    return -1;
                }
                const ssize_t got = Fill();
                if (got <= 0) {
                    return got;
                }
            }
            written = Take(ptr, size);
        }
        return static_cast<ssize_t>(written);
    }

    ssize_t write(const char* ptr, size_t size) override
    {
        if (!is_writable()) {
            return -1;
        }
        ssize_t sent;
        do {
            sent = send(socket_, ptr, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            AddressOf(address, ip, port);
        }
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            AddressOf(address, ip, port);
        }
    }

    socket_t socket() const override { return socket_; }

private:
    // Hands on up to `size` buffered bytes, escaping and dropping as the request line needs; the count.
    size_t Take(char* ptr, size_t size)
    {
        size_t written = 0;
        while (written < size && (!pendingEscape_.empty() || start_ != end_)) {
            if (requestBytes_ == MaxRequestBytes) {
                tooLong_ = true;
                break;
            }
            if (!pendingEscape_.empty()) {
                ptr[written++] = pendingEscape_.front();
                pendingEscape_.remove_prefix(1);
                ++requestBytes_;
                ++requestLineBytes_;
                continue;
            }
            const char byte = buffer_[start_++];
            if (inRequestLine_ && byte != '\n' && requestLineBytes_ >= MaxRequestLineBytes) {
                continue;
            }
            if (inRequestLine_ && byte == '?' && questionMarkSeen_) {
                pendingEscape_ = EscapedQuestionMark;
                continue;
            }
            if (inRequestLine_) {
                questionMarkSeen_ = questionMarkSeen_ || byte == '?';
                inRequestLine_ = byte != '\n';
                ++requestLineBytes_;
            }
            ptr[written++] = byte;
            ++requestBytes_;
        }
        return written;
    }

    // Reads what the socket has into the empty buffer: the count, 0 at the peer's end, -1 on error.
    ssize_t Fill()
    {
        ssize_t got;
        do {
            got = recv(socket_, buffer_.data(), buffer_.size(), 0);
        } while (got < 0 && errno == EINTR);
        start_ = 0;
        end_ = got > 0 ? static_cast<size_t>(got) : 0;
        return got;
    }

    socket_t socket_;
    int readTimeoutMs_;
    int writeTimeoutMs_;
    std::array<char, 4096> buffer_{};
    size_t start_ = 0;
    size_t end_ = 0;
    std::string_view pendingEscape_; // the rest of an escape being handed out
    bool inRequestLine_ = false;
    bool questionMarkSeen_ = false;
    size_t requestLineBytes_ = 0; // handed on of the current request line
    size_t requestBytes_ = 0;     // handed on of the current request
    bool tooLong_ = false;        // the request passed MaxRequestBytes: the connection is given up
};

} // namespace

bool THttpServer::process_and_close_socket(socket_t sock)
{
    // The library writes a reply's head and body separately; without this the body would wait for the
    // client's delayed acknowledgement of the head (some 40 ms).
    const int noDelay = 1;
    setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    TRequestLineStream stream(sock, ToMilliseconds(read_timeout_sec_, read_timeout_usec_),
                              ToMilliseconds(write_timeout_sec_, write_timeout_usec_));
    const auto stopping = [this] { return svr_sock_ == INVALID_SOCKET; };
    bool served = false;
    for (size_t left = keep_alive_max_count_;
         left > 0 && stream.WaitForRequest(ToMilliseconds(keep_alive_timeout_sec_, 0), stopping); --left) {
        bool connectionClosed = false;
        stream.StartRequest();
        served = process_request(stream, left == 1, connectionClosed, nullptr);
        if (!served || connectionClosed) {
            break;
        }
    }
    shutdown(sock, SHUT_RDWR);
    close(sock);
    return served;
}
