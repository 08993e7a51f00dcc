#pragma once

#include "CookieStore.h"
#include "ServiceStart.h"
#include "TcpConnection.h"
#include "Text.h"

// Longest status or header line read, in bytes before the LF (a CR counted).
inline constexpr std::size_t MaxLineLength = 16384;
// Longest wait for each piece of an error response's body.
inline constexpr int ErrorBodyWaitMs = 2000;
// Longest wait, before a kept connection is reused, for news that the peer has closed it.
inline constexpr int LivenessWaitMs = 1;

// The HTTP/1.1 client: one kept IPv4 connection and a cookie store, shared by every Get of its life.
class TIdHTTP {
public:
    // A client whose cookie store reads the system clock, and which starts the installed service when the
    // default host refuses a connection.
    TIdHTTP();
    // A client whose cookie store reads the given clock, and which starts the installed service when the
    // default host refuses a connection.
    explicit TIdHTTP(TClock clock);
    // A client that asks onRefused whether to connect once more after a refused connection.
    TIdHTTP(TClock clock, TRefusedConnectHandler onRefused);
    TIdHTTP(const TIdHTTP&) = delete;
    TIdHTTP& operator=(const TIdHTTP&) = delete;

    // Sends one GET for url and returns the body of a success response, byte for byte. Throws
    // EIdHTTPProtocolException for an error status, EIdSocketError, EIdConnClosedGracefully,
    // EIdReadTimeout, EIdReadLnMaxLineLengthExceeded or EIdException ("Undefined situation").
    Text Get(const Text& url);

private:
    // Opens the connection; once more when it was refused and onRefused started the service.
    void Connect(const Text& host, int port);

    TTcpConnection connection;
    Text connectedHost; // where the open connection leads
    int connectedPort = 0;
    TCookieStore cookies;
    TRefusedConnectHandler onRefused;
};
