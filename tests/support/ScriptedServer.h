#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// What the server does on one connection, step by step. Build it before the connection is accepted.
class TConnectionScript {
public:
    // Waits until a whole request head (up to the empty line) has come.
    TConnectionScript& ReadRequest();
    // Sends the bytes (one byte per send() when the server is in that mode).
    TConnectionScript& Send(std::string bytes);
    // ReadRequest, then Send.
    TConnectionScript& Respond(std::string response);
    // Sends nothing for the given time.
    TConnectionScript& Pause(std::chrono::milliseconds duration);
    // Waits until the test calls TScriptedServer::Release().
    TConnectionScript& Hold();
    // Closes the connection in order (FIN), after taking what the client had sent.
    TConnectionScript& Close();
    // Closes the connection with a reset (SO_LINGER 0).
    TConnectionScript& Reset();

private:
    friend class TScriptedServer;
    enum class TKind { ReadRequest, Send, Pause, Hold, Close, Reset };
    struct TStep {
        TKind kind;
        std::shared_ptr<const std::string> bytes;
        std::chrono::milliseconds duration{0};
    };
    std::vector<TStep> steps;
};

// A real TCP server on 127.0.0.1 and an ephemeral port, with one thread per connection, for tests that need
// a peer: it replays a script per connection in the order connections are accepted, records every byte it
// receives, and counts connections. Every wait is bounded (WaitLimit); a wait that runs out is recorded as a
// fault and ends that connection, so a client blocked on it gets an error instead of hanging.
class TScriptedServer {
public:
    static constexpr std::chrono::milliseconds DefaultWaitLimit{10000};

    TScriptedServer();
    // Stops every connection at once and joins the threads.
    ~TScriptedServer();
    TScriptedServer(const TScriptedServer&) = delete;
    TScriptedServer& operator=(const TScriptedServer&) = delete;

    std::uint16_t Port() const;
    // "127.0.0.1:<port>", the form of a service host setting.
    std::string HostAndPort() const;

    // Sends every scripted byte with a send() of its own (TCP_NODELAY), to make the client read in pieces.
    void SetOneBytePerSend(bool oneByte);
    // Changes the bound of every scripted wait.
    void SetWaitLimit(std::chrono::milliseconds limit);

    // The script of the next connection to be accepted (the first call is for the first connection). When
    // the steps are done the connection stays open until the client closes it; a further request closes it
    // (a fault). A connection with neither a script nor a fallback response is closed at once (a fault).
    TConnectionScript& AddConnection();
    // For connections beyond the scripted ones: answer every request with these bytes until the client closes.
    void SetFallbackResponse(std::string response);

    // Lets every Hold step, now and later, go on.
    void Release();

    int AcceptedConnections() const;
    // Every byte received on the connection with the given 0-based index ("" when there is none).
    std::string ReceivedBytes(int connection) const;
    // Waits at most limit until at least count connections were accepted; false when they were not.
    bool WaitForConnections(int count, std::chrono::milliseconds limit) const;
    // Waits at most limit until every accepted scripted connection has run all its steps.
    bool WaitUntilScriptsDone(std::chrono::milliseconds limit) const;
    // Descriptions of the waits that ran out and scripts that could not run as written.
    std::vector<std::string> Faults() const;

private:
    void AcceptLoop();
    void RunConnection(std::size_t index, int fd, std::shared_ptr<const TConnectionScript> script);
    void AddFault(std::string fault);

    int listenFd = -1;
    int stopPipe[2] = {-1, -1};
    std::uint16_t port = 0;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool oneBytePerSend = false;
    bool released = false;
    bool stopping = false;
    std::chrono::milliseconds waitLimit = DefaultWaitLimit;
    std::vector<std::shared_ptr<TConnectionScript>> scripts;
    std::shared_ptr<const std::string> fallbackResponse;
    std::vector<std::string> received;
    std::vector<bool> scriptDone;
    std::vector<std::string> faults;

    std::vector<std::thread> connectionThreads; // touched by the accept thread only, joined after it
    std::thread acceptThread;
};

// A loopback port on which nothing listens (bound once, then released), for "connection refused" cases.
std::uint16_t UnusedLoopbackPort();
