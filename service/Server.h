#pragma once

#include "Translator.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

struct TServerSettings {
    std::string host = "127.0.0.1";
    int port = 8047;             // 0: any free port
    int threads = 32;            // one per open connection
    int idleTimeoutSeconds = 5;  // a connection that sends nothing for this long is closed
};

// One request as it was answered, for the optional request log.
struct TExchangeRecord {
    std::string remoteAddress;
    int remotePort = 0;
    std::string method;
    std::size_t targetLength = 0;
    int status = 0;
    bool sessionCookieReceived = false; // the request carried the session cookie
    bool sessionCookieSet = false;      // the reply set a new one
};

using TExchangeObserver = std::function<void(const TExchangeRecord&)>;

// Name of the session cookie that the first reply to a client sets, with path=/.
constexpr std::string_view SessionCookieName = "remuto_session";

// The HTTP/1.1 server (cpp-httplib, keep-alive, a thread pool) answering translation requests.
class TServiceServer {
public:
    // The translator must outlive the server. The observer, when given, is called once per answered
    // request, from the worker threads.
    TServiceServer(const TTranslator& translator, TServerSettings settings, TExchangeObserver observer = {});
    ~TServiceServer();
    TServiceServer(const TServiceServer&) = delete;
    TServiceServer& operator=(const TServiceServer&) = delete;

    // Binds and listens on the configured address; returns the port (the chosen one for port 0).
    // Connections made from now on wait for Run(). Throws EServiceError when it cannot.
    int Bind();

    // Serves connections until Stop(); call after Bind().
    void Run();

    // Makes Run() return; callable from any thread, before or during Run().
    void Stop();

private:
    const TTranslator& translator_;
    TServerSettings settings_;
    TExchangeObserver observer_;
    std::unique_ptr<httplib::Server> server_;
    std::mutex stateMutex_;
    bool stopRequested_ = false;
    bool running_ = false;
    std::atomic<bool> finished_ = false;
};
