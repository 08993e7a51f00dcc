/*
 * Carries out GET requests over one connection that is kept between calls where possible. Get
 * drops a connection it cannot reuse, sends the request, reads response heads until one is not
 * interim, stores their cookies, then reads the body as the headers frame it. The connection, the
 * host and port it leads to, and the cookies are shared by successive calls. A response must be
 * consumed to its end before the next request, so failures that may leave it half read close the
 * connection.
 */
#include "IdHTTP.h"

#include <algorithm>
#include <utility>

#include "Errors.h"
#include "HttpMessage.h"
#include "RequestTarget.h"

namespace {

constexpr int ContinueStatus = 100;
// The Windows Sockets number for a refused connection, which Connect compares with the number
// carried by EIdSocketError.
constexpr int ConnectionRefusedNumber = 10061;

struct TResponseHead {
    Text statusLine;
    int statusCode = -1;
    THeaderList headers;
    bool cutOff = false; // the peer closed the connection before the empty line
};

// A close before the status line throws, but one among the headers only sets cutOff. Get can then
// still report an error status with an empty body, while it rejects a success head that was cut
// off.
TResponseHead ReadHead(TTcpConnection& connection)
{
    TResponseHead head;
    auto statusLine = connection.ReadLine(MaxLineLength, NoWaitLimit);
    if (!statusLine)
        throw EIdConnClosedGracefully();
    head.statusLine = std::move(*statusLine);
    head.statusCode = ParseStatusCode(head.statusLine);
    for (;;) {
        auto line = connection.ReadLine(MaxLineLength, NoWaitLimit);
        if (!line) {
            head.cutOff = true;
            return head;
        }
        if (line->empty())
            return head;
        head.headers.AddLine(*line);
    }
}

bool IsSuccess(const TResponseHead& head)
{
    // Any Location header with a value makes it an error, not only the first.
    for (const Text& location : head.headers.Values("Location"))
        if (!location.empty())
            return false;
    // Redirect statuses fall outside this range, so they reach the caller as protocol errors and
    // are not followed.
    return head.statusCode >= 200 && head.statusCode <= 299;
}

bool AllowsKeepingConnection(const THeaderList& headers)
{
    for (const char* name : {"Connection", "Proxy-Connection"})
        for (const Text& value : headers.Values(name))
            if (SaysClose(value))
                return false;
    return true;
}

// Status 100 is left out because Get reads past it and never asks for its body.
bool HasNoBody(int statusCode) { return (statusCode >= 101 && statusCode <= 199) || statusCode == 204 || statusCode == 304; }

bool IsChunked(const THeaderList& headers)
{
    // Each value is a copy, lowered in place; the substring search also accepts a list such as
    // "gzip, chunked".
    for (Text value : headers.Values("Transfer-Encoding")) {
        std::transform(value.begin(), value.end(), value.begin(), LowerAscii);
        if (value.find("chunked") != Text::npos)
            return true;
    }
    return false;
}

Text ReadChunkedBody(TTcpConnection& connection, int waitMs)
{
    Text body;
    for (;;) {
        const auto sizeLine = connection.ReadLine(MaxLineLength, waitMs);
        if (!sizeLine)
            throw EIdConnClosedGracefully();
        const auto size = ParseChunkSize(*sizeLine);
        if (!size)
            throw EIdException::UndefinedSituation(); // the framing is lost: nothing after this can be trusted
        if (*size == 0)
            break;
        // The ReadLine takes the line end after the chunk's data. Left unread, it would be taken
        // for the next size line and fail to parse. It runs only once the chunk has arrived in
        // full.
        if (connection.ReadBytes(*size, body, waitMs) != *size || !connection.ReadLine(MaxLineLength, waitMs))
            throw EIdConnClosedGracefully();
    }
    // Trailer lines up to the empty line end the chunked body; their content is not used.
    for (;;) {
        const auto trailer = connection.ReadLine(MaxLineLength, waitMs);
        if (!trailer)
            throw EIdConnClosedGracefully();
        if (trailer->empty())
            return body;
    }
}

Text ReadBody(TTcpConnection& connection, const TResponseHead& head, int waitMs)
{
    // The order of these tests matters. A 304 may carry a Content-Length with no body behind it,
    // and chunked framing takes precedence over a length. A missing or unreadable length falls
    // through to reading until the peer closes.
    if (HasNoBody(head.statusCode))
        return {};
    if (IsChunked(head.headers))
        return ReadChunkedBody(connection, waitMs);
    Text body;
    if (const auto lengthValue = head.headers.Value("Content-Length")) {
        if (const auto length = ParseContentLength(*lengthValue)) {
            connection.ReadBytes(*length, body, waitMs); // a short body before close is the body
            return body;
        }
    }
    connection.ReadUntilClosed(body, waitMs);
    return body;
}

} // namespace

TIdHTTP::TIdHTTP() : TIdHTTP([] { return std::chrono::system_clock::now(); }) {}

TIdHTTP::TIdHTTP(TClock clock) : TIdHTTP(std::move(clock), StartServiceWhenRefused(InstalledLocalService)) {}

TIdHTTP::TIdHTTP(TClock clock, TRefusedConnectHandler onRefused)
    : cookies(std::move(clock))
    , onRefused(std::move(onRefused))
{
}

// Retries at most once: the second Open stands outside the try block, so its failure goes straight
// to the caller. When the handler is unset or returns false, the original error is rethrown.
void TIdHTTP::Connect(const Text& host, int port)
{
    try {
        connection.Open(host, port);
    } catch (const EIdSocketError& error) {
        if (error.ErrorNumber() != ConnectionRefusedNumber || !onRefused || !onRefused(host, port))
            throw;
        connection.Open(host, port);
    }
}

Text TIdHTTP::Get(const Text& url)
{
    const TRequestTarget target = SplitRequestUrl(url);

    // The liveness check comes last, so its wait is spent only on a connection that already leads
    // to the right host and port.
    if (connection.IsOpen() &&
        (connectedHost != target.host || connectedPort != target.port || connection.PeerGoneOrOutOfStep(LivenessWaitMs)))
        connection.Close();

    // Done before the Cookie header is composed, so that expired cookies are not sent.
    cookies.RemoveExpired();
    const Text request =
        ComposeGetRequest(target.target, target.hostHeader, cookies.CookieHeaderFor(target.host, target.path));

    try {
        if (!connection.IsOpen()) {
            Connect(target.host, target.port);
            // Recorded only after Connect succeeds, so that the next call compares its target with
            // where the open connection really leads.
            connectedHost = target.host;
            connectedPort = target.port;
        }
        connection.SendAll(request);

        TResponseHead head;
        do {
            head = ReadHead(connection);
            // Cookies count from every response, interim and error ones included, before the status is judged.
            for (const char* name : {"Set-cookie", "Set-cookie2"})
                for (const Text& value : head.headers.Values(name))
                    cookies.Store(value, target.host, target.path);
        } while (head.statusCode == ContinueStatus);

        const bool success = IsSuccess(head);
        if (success && head.cutOff)
            throw EIdException::UndefinedSituation();

        // An error body is read before the exception is thrown, both to hand it to the caller and
        // to leave the connection in step; its wait is limited, unlike that for a success body.
        Text body = head.cutOff ? Text() : ReadBody(connection, head, success ? NoWaitLimit : ErrorBodyWaitMs);
        // Bytes beyond the response belong to no request of ours, so such a connection is not reused either.
        if (!AllowsKeepingConnection(head.headers) || connection.PeerClosed() || connection.HasUnreadData())
            connection.Close();
        if (!success)
            throw EIdHTTPProtocolException(std::move(head.statusLine), head.statusCode, std::move(body));
        return body;
    } catch (const EIdHTTPProtocolException&) {
        // Thrown only after the response has been dealt with, so the connection keeps the state
        // chosen above and may serve the next call.
        throw;
    } catch (...) {
        // Other failures can strike midway through a response, and its remaining bytes would be
        // read as the answer to the next request.
        connection.Close();
        throw;
    }
}
