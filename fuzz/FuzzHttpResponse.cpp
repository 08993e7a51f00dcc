// Response reading through the real TIdHTTP::Get over loopback TCP: a server thread in this process
// answers the client's request with the fuzzer's bytes and closes its side. Whatever the bytes, Get must
// return a body or raise one of the client's error kinds with its exact message.
#include <arpa/inet.h>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "Errors.h"
#include "FuzzSupport.h"
#include "HttpMessage.h"
#include "IdHTTP.h"

namespace {

constexpr int ServerWaitMs = 2000;
constexpr std::size_t LargestRequest = 64 * 1024;

// Reads whatever comes within the wait, up to `until` or the peer's close.
void ReadFor(int fd, std::string& into, std::string_view until)
{
    char buffer[4096];
    while (into.size() < LargestRequest && (until.empty() || into.find(until) == std::string::npos)) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, ServerWaitMs) <= 0)
            return;
        const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            return;
        into.append(buffer, static_cast<std::size_t>(got));
    }
}

// One connection at a time: read the request head, send the response, close the sending side, wait for
// the client to close.
class TLoopbackServer {
public:
    TLoopbackServer()
    {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener_, 16) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            std::perror("loopback server");
            std::abort();
        }
        port_ = ntohs(address.sin_port);
        std::thread([this] { Serve(); }).detach();
    }

    int Port() const { return port_; }

    // The bytes the next connection gets as its response.
    void SetResponse(std::string response)
    {
        std::lock_guard lock(mutex_);
        response_ = std::move(response);
        served_ = false;
    }

    // Waits (bounded) until the connection of this input has been served and closed.
    void AwaitServed()
    {
        std::unique_lock lock(mutex_);
        served_changed_.wait_for(lock, std::chrono::milliseconds(2 * ServerWaitMs), [this] { return served_; });
    }

private:
    void Serve()
    {
        for (;;) {
            const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            std::string request;
            ReadFor(fd, request, "\r\n\r\n");
            std::string response;
            {
                std::lock_guard lock(mutex_);
                response = response_;
            }
            for (std::size_t sent = 0; sent < response.size();) {
                const ssize_t count = send(fd, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
                if (count <= 0)
                    break;
                sent += static_cast<std::size_t>(count);
            }
            shutdown(fd, SHUT_WR);
            std::string rest;
            ReadFor(fd, rest, {});
            close(fd);
            std::lock_guard lock(mutex_);
            served_ = true;
            served_changed_.notify_all();
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable served_changed_;
    std::string response_;
    bool served_ = false;
};

bool SameMessage(const std::exception& error, const EIdException& expected)
{
    return std::string_view(error.what()) == std::string_view(expected.what());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TLoopbackServer server;
    const std::string response(Bytes(data, size));
    server.SetResponse(response);
    {
        TIdHTTP client([] { return std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 50)); });
        const Text url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/world/english/?before=a&wb_lp=ENJA";
        try {
            const Text body = client.Get(url);
            FUZZ_CHECK(body.size() <= response.size());
        } catch (const EIdHTTPProtocolException& error) {
            // The message is the status line as it came, without its line end (what() ends at a NUL in it).
            FUZZ_CHECK(error.Message() == error.StatusLine());
            FUZZ_CHECK(std::string_view(error.what()) == std::string_view(error.StatusLine().c_str()));
            FUZZ_CHECK(error.StatusLine().find('\n') == Text::npos);
            FUZZ_CHECK(response.find(error.StatusLine()) != std::string::npos);
            FUZZ_CHECK(error.StatusCode() == ParseStatusCode(error.StatusLine()));
            FUZZ_CHECK(error.Body().size() <= response.size());
        } catch (const EIdSocketError& error) {
            FUZZ_CHECK(SameMessage(error, EIdSocketError(error.ErrorNumber())));
        } catch (const EIdConnClosedGracefully& error) {
            FUZZ_CHECK(SameMessage(error, EIdConnClosedGracefully()));
        } catch (const EIdReadTimeout& error) {
            FUZZ_CHECK(SameMessage(error, EIdReadTimeout()));
        } catch (const EIdReadLnMaxLineLengthExceeded& error) {
            FUZZ_CHECK(SameMessage(error, EIdReadLnMaxLineLengthExceeded()));
            FUZZ_CHECK(response.size() > MaxLineLength);
        } catch (const EIdException& error) {
            FUZZ_CHECK(typeid(error) == typeid(EIdException));
            FUZZ_CHECK(SameMessage(error, EIdException::UndefinedSituation()));
        }
    }
    server.AwaitServed();
    return 0;
}
