#pragma once

#include "Translator.h"

#include <boost/beast/http/status.hpp>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

struct TServerSettings {
    std::string host = "127.0.0.1";
    int port = 8047;             // 0: any free port
    int threads = 4;             // I/O threads; each also translates the requests it has read
    int idleTimeoutSeconds = 5;  // a kept connection that sends nothing for this long is closed
    int headTimeoutSeconds = 10; // a request must arrive whole this long after its first byte
    int writeTimeoutSeconds = 10; // a reply must be taken by the peer within this long
    int maxConnections = 4096;   // connections open at once; more are accepted and closed at once
    int listeningSocket = -1;    // a socket already listening (handed over by systemd), used instead of host:port
};

// One request as it was answered, for the optional request log.
struct TExchangeRecord {
    std::string remoteAddress;
    int remotePort = 0;
    std::string method;
    std::size_t targetLength = 0;
    boost::beast::http::status status = boost::beast::http::status::unknown;
    bool sessionCookieReceived = false; // the request carried the session cookie
    bool sessionCookieSet = false;      // the reply set a new one
};

using TExchangeObserver = std::function<void(const TExchangeRecord&)>;

// Name of the session cookie that the first reply to a client sets, with path=/.
constexpr std::string_view SessionCookieName = "remuto_session";

// The request line plus header lines of a request may take at most this many bytes (431, or 413 when the
// request line alone is longer: it carries the text).
constexpr std::size_t MaxRequestHeadBytes = 16 * 1024;
// A request body may take at most this many bytes (413).
constexpr std::size_t MaxRequestBodyBytes = 64 * 1024;

// Raises this process's open-file soft limit to its hard limit; returns how many connections the limit
// leaves room for, at most `wantedConnections`.
int RaiseOpenFileLimit(int wantedConnections);

struct TServerCore;

// The HTTP/1.1 server (Boost.Beast on Boost.Asio: asynchronous, keep-alive, deadlines on every wait)
// answering translation requests.
class TServiceServer {
public:
    // The observer, when given, is called once per answered request, from the I/O threads.
    explicit TServiceServer(TServerSettings settings, TExchangeObserver observer = {});
    ~TServiceServer();
    TServiceServer(const TServiceServer&) = delete;
    TServiceServer& operator=(const TServiceServer&) = delete;

    // Binds and listens on the configured address, or takes over the configured listening socket; returns
    // the port (the chosen one for port 0). Connections made from now on wait for Run(). Throws
    // EServiceError when it cannot.
    int Bind();

    // The address listened on, "HOST:PORT"; call after Bind().
    std::string Address() const;

    // Serves connections with the translator until Stop(); call after Bind(). Returns once the replies in
    // flight at the stop are written (or cut off about a second after it).
    void Run(const TTranslator& translator);

    // Stops the server as Stop() does when one of the signals arrives (instead of ending the process);
    // call after Bind() and before Run().
    void StopOnSignals(std::initializer_list<int> signals);

    // Stops accepting, closes connections waiting for a request and makes Run() return once the replies in
    // flight are done; callable from any thread, before or during Run().
    void Stop();

private:
    std::shared_ptr<TServerCore> core_;
};
