/*
 * Drives TIdHTTP against scripted local servers and checks what Get returns or throws, the exact
 * request bytes, and how many connections were opened. A test first queues connections with their
 * responses, then calls Get through CaptureOutcome, which turns a result or an exception into a
 * TGetOutcome that can be compared. Connections are served in the order they were added, so an
 * accepted count of 1 or 2 tells whether the client reused the old one. Tables cover response
 * shapes, cookies, request targets and connect failures; the single tests cover reuse, timeouts
 * and resets.
 */
#include <future>
#include <gtest/gtest.h>

#include "IdHTTP.h"
#include "support/GetOutcome.h"
#include "support/ScriptedServer.h"

using namespace std::chrono_literals;

namespace {

// Upper bound for waits that should end much sooner; reaching it fails the test.
constexpr auto TestWait = 10s;
const std::string HelloQuery = "/world/english/?before=Hello%20world&wb_lp=ENJA";

// The result is compared byte for byte, so header order, spelling and blanks all count. Pass
// cookieLine without its CR LF. An empty one must add nothing at all, because a bare CR LF there
// would end the headers early.
std::string StandardRequest(const std::string& target, const std::string& hostAndPort, const std::string& cookieLine = "")
{
    return "GET " + target + " HTTP/1.1\r\nHost: " + hostAndPort +
           "\r\nAccept: text/html, */*\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n" +
           (cookieLine.empty() ? "" : cookieLine + "\r\n") + "\r\n";
}

// extraHeaders is joined straight to Content-Length, so its lines must bring their own CR LF. The
// length is counted in bytes, NULs included: WithNuls gives "Content-Length: 4".
std::string Ok200(const std::string& body, const std::string& extraHeaders = "")
{
    return "HTTP/1.1 200 OK\r\n" + extraHeaders + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Each case that reads a response runs with the whole response in one send and with one byte per send.
class HttpClientTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { server.SetOneBytePerSend(GetParam()); }
    // GoogleTest evaluates the streamed part only when the check fails, so front() is not called
    // on an empty list.
    void TearDown() override { EXPECT_TRUE(server.Faults().empty()) << server.Faults().front(); }

    std::string Url(const std::string& target = HelloQuery) const { return "http://" + server.HostAndPort() + target; }
    // Uses the fixture's client, so stored cookies and an open connection carry over from one call
    // to the next within a test.
    TGetOutcome Fetch(const std::string& target = HelloQuery)
    {
        return CaptureOutcome([&] { return client.Get(Url(target)); });
    }
    // The request the client sent as the n-th (0-based) on a connection.
    std::string NthRequest(int connection, int n) const
    {
        // These GET requests have no body, so the blank line after the headers is also the border
        // between two requests. For n = 1 the loop moves start past the first border, and the
        // search for end then finds the second.
        const std::string bytes = server.ReceivedBytes(connection);
        std::size_t start = 0;
        for (int index = 0; index < n && start != std::string::npos; ++index)
            start = bytes.find("\r\n\r\n", start) + 4;
        const std::size_t end = bytes.find("\r\n\r\n", start);
        // The 4 keeps the closing blank line in the result, so it can be compared whole with
        // StandardRequest.
        return end == std::string::npos ? std::string() : bytes.substr(start, end + 4 - start);
    }

    // Members are destroyed in reverse order, so the client goes first, while its server still
    // exists.
    TScriptedServer server;
    TIdHTTP client;
};

// false sends a response whole, true byte by byte. The second mode spreads lines, chunk sizes and
// bodies over many sends, which shows up parsing that counts on getting them in one read.
INSTANTIATE_TEST_SUITE_P(Delivery, HttpClientTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OneBytePerSend" : "Whole"; });

// closeAfter must be true where the response has no end of its own or stops short; otherwise Get
// would go on waiting for more bytes.
struct TResponseCase {
    const char* name;
    std::string response;
    bool closeAfter; // the server closes the connection once the response is sent
    TGetOutcome expected;
};

const std::string Chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
// The explicit 4 is needed: without it the constructor would stop at the first NUL and hold just
// "a".
const std::string WithNuls("a\0b\0", 4);

// A 2xx status with no filled Location gives the body. Other final statuses raise
// EIdHTTPProtocolException with the status line, the code (-1 if unreadable) and the body. An
// early close is judged by the framing: 600 of 1000 promised bytes still count as success, but a
// close inside a chunk or before the trailer's blank line is an error. Chunk sizes are
// hexadecimal, so "A" means 10 bytes, and "6;ext=1" means 6 with the extension ignored. Chunked
// and WithNuls must stay above the table, which copies them during start-up.
const TResponseCase ResponseCases[] = {
    {"ContentLength",         Ok200("hello"),                                                  false, Ok("hello")},
    {"ContentLengthZero",     Ok200(""),                                                       false, Ok("")},
    {"BodyWithNulBytes",      Ok200(WithNuls),                                                 false, Ok(WithNuls)},
    {"Status204",             "HTTP/1.1 204 No Content\r\n\r\n",                               false, Ok("")},
    {"LfOnlyLineEnds",        "HTTP/1.1 200 OK\nContent-Length: 2\n\nhi",                      false, Ok("hi")},
    {"ExtraBlanksBeforeCode", "HTTP/1.1   200 OK\r\nContent-Length: 2\r\n\r\nhi",              false, Ok("hi")},
    {"UntilClose",            "HTTP/1.1 200 OK\r\n\r\nuntil close",                            true,  Ok("until close")},
    {"ShortBodyThenClose",    "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + std::string(600, 'x'), true, Ok(std::string(600, 'x'))},
    {"Chunked",               Chunked + "5\r\nhello\r\n6;ext=1\r\n world\r\n0\r\nX-Trailer: t\r\n\r\n", false, Ok("hello world")},
    {"ChunkedUpperCaseHex",   "HTTP/1.1 200 OK\r\nTransfer-Encoding: CHUNKED\r\n\r\nA\r\n0123456789\r\n0\r\n\r\n", false, Ok("0123456789")},
    {"ChunkedByContinuation", "HTTP/1.1 200 OK\r\nTransfer-Encoding:\r\n chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", false, Ok("ok")},
    {"ChunkedBeatsLength",    "HTTP/1.1 200 OK\r\nContent-Length: 99\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", false, Ok("ok")},
    {"InterimContinue",       "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 100 Continue\r\nX: y\r\n\r\n" + Ok200("yes"), false, Ok("yes")},
    {"EmptyLocationIsNoRedirect", Ok200("fine", "Location: \r\n"),                              false, Ok("fine")},
    {"NotFound",              "HTTP/1.1 404 Not Found\r\nContent-Length: 7\r\n\r\nmissing",    false, Failed("EIdHTTPProtocolException", "HTTP/1.1 404 Not Found", 404, "missing")},
    {"Redirect302",           "HTTP/1.1 302 Found\r\nLocation: http://elsewhere/\r\nContent-Length: 5\r\n\r\nmoved", false, Failed("EIdHTTPProtocolException", "HTTP/1.1 302 Found", 302, "moved")},
    {"SuccessWithLocation",   Ok200("body", "Location: /other\r\n"),                           false, Failed("EIdHTTPProtocolException", "HTTP/1.1 200 OK", 200, "body")},
    {"SecondLocationNotEmpty", Ok200("body", "Location: \r\nLocation: /other\r\n"),         false, Failed("EIdHTTPProtocolException", "HTTP/1.1 200 OK", 200, "body")},
    {"NotModifiedHasNoBody",  "HTTP/1.1 304 Not Modified\r\n\r\n",                             false, Failed("EIdHTTPProtocolException", "HTTP/1.1 304 Not Modified", 304)},
    {"SwitchingHasNoBody",    "HTTP/1.1 101 Switching Protocols\r\n\r\n",                      false, Failed("EIdHTTPProtocolException", "HTTP/1.1 101 Switching Protocols", 101)},
    {"Unauthorized",          "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic\r\nContent-Length: 0\r\n\r\n", false, Failed("EIdHTTPProtocolException", "HTTP/1.1 401 Unauthorized", 401)},
    {"NoStatusNumber",        "HTTP/1.1 abc\r\nContent-Length: 1\r\n\r\nz",                    false, Failed("EIdHTTPProtocolException", "HTTP/1.1 abc", -1, "z")},
    {"NoSpaceInStatusLine",   "garbage\r\nContent-Length: 0\r\n\r\n",                          false, Failed("EIdHTTPProtocolException", "garbage", -1)},
    {"ErrorBodyUntilClose",   "HTTP/1.1 500 Oops\r\n\r\nbroken",                              true,  Failed("EIdHTTPProtocolException", "HTTP/1.1 500 Oops", 500, "broken")},
    {"ErrorChunkedBody",      "HTTP/1.1 503 Busy\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nbusy\r\n0\r\n\r\n", false, Failed("EIdHTTPProtocolException", "HTTP/1.1 503 Busy", 503, "busy")},
    {"ErrorHeadersCutOff",    "HTTP/1.1 404 Not Found\r\nX: 1\r\n",                            true,  Failed("EIdHTTPProtocolException", "HTTP/1.1 404 Not Found", 404)},
    {"NothingThenClose",      "",                                                             true,  Failed("EIdConnClosedGracefully", "Connection Closed Gracefully.")},
    {"HalfStatusLineThenClose", "HTTP/1.1 20",                                                true,  Failed("EIdConnClosedGracefully", "Connection Closed Gracefully.")},
    {"ContinueThenClose",     "HTTP/1.1 100 Continue\r\n\r\n",                                 true,  Failed("EIdConnClosedGracefully", "Connection Closed Gracefully.")},
    {"CloseInsideChunk",      Chunked + "5\r\nhel",                                           true,  Failed("EIdConnClosedGracefully", "Connection Closed Gracefully.")},
    {"CloseBeforeTrailerEnd", Chunked + "2\r\nok\r\n0\r\n",                                   true,  Failed("EIdConnClosedGracefully", "Connection Closed Gracefully.")},
    {"SuccessHeadersCutOff",  "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n",                      true,  Failed("EIdException", "Undefined situation")},
    {"UnreadableChunkSize",   Chunked + "zz\r\nhello\r\n0\r\n\r\n",                            false, Failed("EIdException", "Undefined situation")},
};

// Pairs a table row with a delivery mode, so it can't share HttpClientTest's bool parameter. It
// has no SetUp or TearDown of its own; the test body sets the mode and checks Faults.
class HttpResponseTest : public testing::TestWithParam<std::tuple<TResponseCase, bool>> {
protected:
    TScriptedServer server;
    TIdHTTP client;
};

// Combine runs each row in both modes. The suffix keeps the names apart, as in NotFound_Whole and
// NotFound_OneBytePerSend.
INSTANTIATE_TEST_SUITE_P(Shapes, HttpResponseTest, testing::Combine(testing::ValuesIn(ResponseCases), testing::Values(false, true)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_OneBytePerSend" : "_Whole");
                         });

TEST_P(HttpResponseTest, EndsAsExpected)
{
    const auto& [row, oneByte] = GetParam();
    server.SetOneBytePerSend(oneByte);
    // Respond hands back the connection's script, so Close can be added to it as a further step.
    // Both are queued before Get connects.
    auto& script = server.AddConnection().Respond(row.response);
    if (row.closeAfter)
        script.Close();

    EXPECT_EQ(CaptureOutcome([&] { return client.Get("http://" + server.HostAndPort() + HelloQuery); }), row.expected);
    EXPECT_TRUE(server.Faults().empty());
}

// Compares everything the connection received, so an added, missing or moved header fails. The
// fifth line is the blank one, and a new client must send no Cookie line.
TEST_P(HttpClientTest, FirstRequestIsExactlyTheFiveLines)
{
    server.AddConnection().Respond(Ok200("x"));
    ASSERT_EQ(Fetch(), Ok("x"));
    EXPECT_EQ(server.ReceivedBytes(0), StandardRequest(HelloQuery, server.HostAndPort()));
}

TEST_P(HttpClientTest, LongHeaderLinesAtTheLimit)
{
    struct TRow {
        const char* name;
        std::size_t lineBytes; // bytes before the line end
        std::string lineEnd;
        TGetOutcome expected;
    };
    const TGetOutcome tooLong = Failed("EIdReadLnMaxLineLengthExceeded", "Max line length exceeded.");
    // The limit is 16384 bytes before the LF, and a CR counts towards it. So 16383 bytes plus CR
    // just fit, 16384 plus CR are one too many, and with a bare LF all 16384 may be used.
    const TRow rows[] = {
        {"16383 bytes + CR LF", 16383, "\r\n", Ok("body")},
        {"16384 bytes + CR LF", 16384, "\r\n", tooLong},
        {"16384 bytes + LF", 16384, "\n", Ok("body")},
        {"16385 bytes + LF", 16385, "\n", tooLong},
    };
    for (const auto& row : rows) {
        // A server and client of its own keeps a row that ends in an exception from affecting the
        // next row's connection.
        TScriptedServer rowServer;
        rowServer.SetOneBytePerSend(GetParam());
        // "X-Fill: " takes 8 bytes, so 16383 needs 16375 fill letters.
        const std::string header = "X-Fill: " + std::string(row.lineBytes - 8, 'f');
        rowServer.AddConnection().Respond("HTTP/1.1 200 OK\r\n" + header + row.lineEnd + "Content-Length: 4\r\n\r\nbody");
        TIdHTTP rowClient;
        EXPECT_EQ(CaptureOutcome([&] { return rowClient.Get("http://" + rowServer.HostAndPort() + HelloQuery); }), row.expected)
            << row.name;
    }
}

// The status line is 13 + 16400 = 16413 bytes, over the 16384 limit. Its unread rest makes the
// connection useless, since the next Get would take those bytes for its own response. The second
// call must therefore open a new connection.
TEST_P(HttpClientTest, OverlongStatusLineAndReuseAfterIt)
{
    server.AddConnection().Respond("HTTP/1.1 200 " + std::string(16400, 'x') + "\r\n\r\n");
    server.AddConnection().Respond(Ok200("again"));
    EXPECT_EQ(Fetch(), Failed("EIdReadLnMaxLineLengthExceeded", "Max line length exceeded."));
    EXPECT_EQ(Fetch(), Ok("again"));
    EXPECT_EQ(server.AcceptedConnections(), 2);
}

// Both responses are queued on one connection, and the second request must have the same bytes as
// the first.
TEST_P(HttpClientTest, KeepsTheConnectionBetweenCalls)
{
    server.AddConnection().Respond(Ok200("one")).Respond(Ok200("two"));
    EXPECT_EQ(Fetch(), Ok("one"));
    EXPECT_EQ(Fetch(), Ok("two"));
    EXPECT_EQ(server.AcceptedConnections(), 1);
    EXPECT_EQ(NthRequest(0, 1), StandardRequest(HelloQuery, server.HostAndPort()));
}

// Although Get throws, the 4 body bytes have been read to their end. The next response therefore
// starts at its own status line and the connection can be kept.
TEST_P(HttpClientTest, ErrorWithKnownLengthKeepsTheConnection)
{
    server.AddConnection().Respond("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone").Respond(Ok200("two"));
    EXPECT_EQ(Fetch(), Failed("EIdHTTPProtocolException", "HTTP/1.1 404 Not Found", 404, "gone"));
    EXPECT_EQ(Fetch(), Ok("two"));
    EXPECT_EQ(server.AcceptedConnections(), 1);
}

TEST_P(HttpClientTest, ConnectionHeaderDecidesReuse)
{
    struct TRow {
        std::string header;
        int connectionsForTwoCalls;
    };
    // Header names and the value are compared without regard to case, and blanks around the value
    // are ignored. The value counts as a whole, so "close, keep-alive" does not close, and neither
    // does a different name such as X-Connection.
    const TRow rows[] = {
        {"Connection:  CLOSE \r\n", 2},
        {"connection: Close\r\n", 2},
        {"Proxy-Connection: close\r\n", 2},
        {"Connection: keep-alive\r\n", 1},
        {"Connection: close, keep-alive\r\n", 1},
        {"X-Connection: close\r\n", 1},
    };
    for (const auto& row : rows) {
        TScriptedServer rowServer;
        rowServer.SetOneBytePerSend(GetParam());
        // The first connection could answer both calls, and the second holds the same "two". The
        // bodies therefore match whether or not the client reconnects, and the accepted count
        // alone shows which happened.
        rowServer.AddConnection().Respond(Ok200("one", row.header)).Respond(Ok200("two"));
        rowServer.AddConnection().Respond(Ok200("two"));
        TIdHTTP rowClient;
        const std::string url = "http://" + rowServer.HostAndPort() + HelloQuery;
        EXPECT_EQ(CaptureOutcome([&] { return rowClient.Get(url); }), Ok("one")) << row.header;
        EXPECT_EQ(CaptureOutcome([&] { return rowClient.Get(url); }), Ok("two")) << row.header;
        EXPECT_EQ(rowServer.AcceptedConnections(), row.connectionsForTwoCalls) << row.header;
    }
}

// With Content-Length: 0 the connection could be kept, as in
// ErrorWithKnownLengthKeepsTheConnection; the Connection header overrules that.
TEST_P(HttpClientTest, CloseOnAnErrorResponseClosesToo)
{
    server.AddConnection().Respond("HTTP/1.1 500 Oops\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
    server.AddConnection().Respond(Ok200("two"));
    EXPECT_EQ(Fetch(), Failed("EIdHTTPProtocolException", "HTTP/1.1 500 Oops", 500));
    EXPECT_EQ(Fetch(), Ok("two"));
    EXPECT_EQ(server.AcceptedConnections(), 2);
}

TEST_P(HttpClientTest, ReconnectsAfterThePeerClosedAnIdleConnection)
{
    server.AddConnection().Respond(Ok200("one")).Close();
    server.AddConnection().Respond(Ok200("two"));
    EXPECT_EQ(Fetch(), Ok("one"));
    // The close must have happened before the second call. Otherwise the request could go out on
    // the old connection and end in the error that
    // ClosedAfterTheRequestWentOutIsAnErrorAndNotRetried expects.
    ASSERT_TRUE(server.WaitUntilScriptsDone(TestWait));
    EXPECT_EQ(Fetch(), Ok("two"));
    EXPECT_EQ(server.AcceptedConnections(), 2);
}

// No wait is needed before the second call: the close is what ends the first body, so the client
// has already seen it when Get returns.
TEST_P(HttpClientTest, BodyUntilCloseMeansANewConnectionNextTime)
{
    server.AddConnection().Respond("HTTP/1.1 200 OK\r\n\r\none").Close();
    server.AddConnection().Respond(Ok200("two"));
    EXPECT_EQ(Fetch(), Ok("one"));
    EXPECT_EQ(Fetch(), Ok("two"));
    EXPECT_EQ(server.AcceptedConnections(), 2);
}

TEST_P(HttpClientTest, BytesBeyondTheBodyRetireTheConnection)
{
    // The length says 3, so "one" is the body and "junk" is left over. On a reused connection it
    // would be read as the next status line.
    server.AddConnection().Respond(Ok200("one") + "junk");
    server.AddConnection().Respond(Ok200("two"));
    EXPECT_EQ(Fetch(), Ok("one"));
    // Makes sure the extra bytes have been sent before the client decides about reuse.
    ASSERT_TRUE(server.WaitUntilScriptsDone(TestWait));
    EXPECT_EQ(Fetch(), Ok("two"));
    EXPECT_EQ(server.AcceptedConnections(), 2);
}

TEST_P(HttpClientTest, ClosedAfterTheRequestWentOutIsAnErrorAndNotRetried)
{
    // ReadRequest before Close keeps the connection open until the second request has arrived, so
    // the client has no sign beforehand that it will fail.
    server.AddConnection().Respond(Ok200("one")).ReadRequest().Close();
    server.AddConnection().Respond(Ok200("three"));
    EXPECT_EQ(Fetch(), Ok("one"));
    EXPECT_EQ(Fetch(), Failed("EIdConnClosedGracefully", "Connection Closed Gracefully."));
    // Still 1 after the failure: the request was not sent again on a new connection. The third
    // call is the one that opens it.
    EXPECT_EQ(server.AcceptedConnections(), 1);
    EXPECT_EQ(Fetch(), Ok("three"));
    EXPECT_EQ(server.AcceptedConnections(), 2);
}

// Unlike the orderly close in ShortBodyThenClose, where a short body is accepted, a reset in the
// middle of the body is an error. Code and message carry the Winsock number 10054, whatever the
// platform's own errno is.
TEST_P(HttpClientTest, ResetWhileTheBodyIsReadIsASocketError)
{
    server.AddConnection().Respond("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc").Reset();
    server.AddConnection().Respond(Ok200("two"));
    EXPECT_EQ(Fetch(), Failed("EIdSocketError", "Socket Error # 10054\r\nConnection reset by peer.", 10054));
    EXPECT_EQ(Fetch(), Ok("two"));
}

TEST_P(HttpClientTest, ErrorBodyThatStopsComingGivesReadTimeout)
{
    // Three of ten bytes arrive, then the server stays silent with the connection open. The
    // timeout replaces the 404 error, and the half-read connection is given up, so the next call
    // needs a second one.
    server.AddConnection().Respond("HTTP/1.1 404 Not Found\r\nContent-Length: 10\r\n\r\nabc").Hold();
    server.AddConnection().Respond(Ok200("two"));
    EXPECT_EQ(Fetch(), Failed("EIdReadTimeout", "Read Timeout"));
    server.Release();
    EXPECT_EQ(Fetch(), Ok("two"));
    EXPECT_EQ(server.AcceptedConnections(), 2);
}

// The 300 ms gap is shorter than the read limit for error bodies, so both pieces end up in one
// body of 6 bytes.
TEST_P(HttpClientTest, ErrorBodyInPiecesWithShortGapsIsReadWhole)
{
    server.AddConnection()
        .Respond("HTTP/1.1 404 Not Found\r\nContent-Length: 6\r\n\r\nabc")
        .Pause(300ms)
        .Send("def");
    EXPECT_EQ(Fetch(), Failed("EIdHTTPProtocolException", "HTTP/1.1 404 Not Found", 404, "abcdef"));
}

// The read limit for error bodies does not apply to a success body, so a gap of 2.3 seconds must
// not end the read.
TEST_P(HttpClientTest, SuccessBodyHasNoTimeLimit)
{
    server.AddConnection().Respond("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nabc").Pause(2300ms).Send("def");
    EXPECT_EQ(Fetch(), Ok("abcdef"));
}

TEST_P(HttpClientTest, AServiceThatNeverAnswersKeepsGetWaiting)
{
    // The Close after Hold is what finally ends the Get; without it the call would go on waiting
    // after Release.
    server.AddConnection().ReadRequest().Hold().Close();
    // Get blocks, so it runs on its own thread while this one watches. The future's destructor
    // also waits for that thread, so Get has to end before the test can.
    auto pending = std::async(std::launch::async, [&] { return Fetch(); });
    ASSERT_TRUE(server.WaitForConnections(1, TestWait));
    // The connection is already accepted here, so a timeout means that Get is waiting for the
    // response, not still starting up.
    EXPECT_EQ(pending.wait_for(300ms), std::future_status::timeout);
    server.Release();
    ASSERT_EQ(pending.wait_for(TestWait), std::future_status::ready);
    EXPECT_EQ(pending.get(), Failed("EIdConnClosedGracefully", "Connection Closed Gracefully."));
}

struct TCookieCase {
    const char* name;
    std::string firstResponseHeaders; // header lines of the first response, each ending in CR LF
    std::string expectedCookieLine;   // the Cookie line of the second request; "" for none
};

// The request path is /world/english/, which decides the path rows. A longer path goes first even
// when set later: w=2 before r=1. A cookie set again under the same name and path replaces the old
// one, and attribute names ignore case, so "Path=/" matches "path=/". Deletion works the same way,
// through max-age=0 or a past expiry date. Attributes such as Version are not sent back. A folded
// line, continued after CR LF and a blank, is read as one header.
const TCookieCase CookieCases[] = {
    {"WithPath",          "Set-cookie: a=1; path=/\r\n",                                    "Cookie: a=1"},
    {"WithoutPath",       "Set-cookie: a=1\r\n",                                            "Cookie: a=1"},
    {"LongerPathFirst",   "Set-Cookie: r=1; path=/\r\nSet-Cookie: w=2; path=/world/\r\n",   "Cookie: w=2; r=1"},
    {"SetCookie2",        "Set-Cookie2: v=2; Version=1\r\n",                                "Cookie: v=2"},
    {"OtherDomainDropped", "Set-cookie: a=1; domain=example.com\r\n",                       ""},
    {"SecureNeverSent",   "Set-cookie: s=1; secure\r\nSet-cookie: a=1\r\n",                 "Cookie: a=1"},
    {"EmptyValueNotSent", "Set-cookie: e=\r\nSet-cookie: a=1\r\n",                          "Cookie: a=1"},
    {"OtherPathNotSent",  "Set-cookie: a=1; path=/elsewhere\r\n",                           ""},
    {"ReplacedBySameKey", "Set-cookie: a=1; path=/\r\nSet-cookie: a=2; Path=/\r\n",         "Cookie: a=2"},
    {"MaxAgeZeroDeletes", "Set-cookie: a=1; path=/\r\nSet-cookie: a=1; path=/; max-age=0\r\n", ""},
    {"ExpiredDeletes",    "Set-cookie: a=1\r\nSet-cookie: a=1; expires=Thu, 01 Jan 1970 00:00:01 GMT\r\n", ""},
    {"FoldedSetCookie",   "Set-cookie: a=1;\r\n path=/\r\n",                                "Cookie: a=1"},
};

// The test body makes a new server and client for a row, so no cookies pass from one row to the
// next.
class HttpCookieTest : public testing::TestWithParam<std::tuple<TCookieCase, bool>> {};

INSTANTIATE_TEST_SUITE_P(Rules, HttpCookieTest, testing::Combine(testing::ValuesIn(CookieCases), testing::Values(false, true)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_OneBytePerSend" : "_Whole");
                         });

TEST_P(HttpCookieTest, SecondRequestCarriesTheStoredCookies)
{
    const auto& [row, oneByte] = GetParam();
    TScriptedServer server;
    server.SetOneBytePerSend(oneByte);
    server.AddConnection().Respond(Ok200("one", row.firstResponseHeaders)).Respond(Ok200("two"));
    TIdHTTP client;
    const std::string url = "http://" + server.HostAndPort() + HelloQuery;
    ASSERT_EQ(CaptureOutcome([&] { return client.Get(url); }), Ok("one"));
    ASSERT_EQ(CaptureOutcome([&] { return client.Get(url); }), Ok("two"));

    const std::string first = StandardRequest(HelloQuery, server.HostAndPort());
    // Both requests use one connection, so its bytes are the two requests end to end. This also
    // proves that the first had no Cookie line and, for rows expecting "", that the second has
    // none either.
    EXPECT_EQ(server.ReceivedBytes(0), first + StandardRequest(HelloQuery, server.HostAndPort(), row.expectedCookieLine));
}

TEST_P(HttpClientTest, CookiesOfErrorAndInterimResponsesAreKept)
{
    // Two responses sent as one: the client skips the 100 and reports the 404, yet the cookies of
    // both must be in the next request, in the order they came.
    server.AddConnection()
        .Respond("HTTP/1.1 100 Continue\r\nSet-Cookie: i=1\r\n\r\nHTTP/1.1 404 Not Found\r\nSet-Cookie: e=2\r\nContent-Length: 0\r\n\r\n")
        .Respond(Ok200("two"));
    EXPECT_EQ(Fetch(), Failed("EIdHTTPProtocolException", "HTTP/1.1 404 Not Found", 404));
    EXPECT_EQ(Fetch(), Ok("two"));
    EXPECT_EQ(NthRequest(0, 1), StandardRequest(HelloQuery, server.HostAndPort(), "Cookie: i=1; e=2"));
}

// Cookies count as soon as the header lines are read, even when the exchange then fails another way.
TEST_P(HttpClientTest, CookiesOfFailedExchangesAreKept)
{
    // The headers break off before their blank line, so the exchange fails, but the complete
    // Set-Cookie line was already read and counts.
    server.AddConnection().Respond("HTTP/1.1 200 OK\r\nSet-Cookie: cut=1\r\n").Close();
    server.AddConnection()
        .Respond("HTTP/1.1 404 Not Found\r\nSet-Cookie: slow=2\r\nContent-Length: 10\r\n\r\nabc")
        .Hold();
    server.AddConnection().Respond(Ok200("three"));
    EXPECT_EQ(Fetch(), Failed("EIdException", "Undefined situation"));
    EXPECT_EQ(Fetch(), Failed("EIdReadTimeout", "Read Timeout"));
    server.Release();
    EXPECT_EQ(Fetch(), Ok("three"));
    // Both failures retired their connection, so the third request is the first one on connection
    // 2, and it carries both cookies.
    EXPECT_EQ(server.ReceivedBytes(2), StandardRequest(HelloQuery, server.HostAndPort(), "Cookie: cut=1; slow=2"));
}

TEST_P(HttpClientTest, CookieExpiryFollowsTheClientsClock)
{
    auto now = std::chrono::system_clock::now();
    // The clock captures now by reference, so changing the variable moves the client's time
    // without sleeping.
    TIdHTTP clockedClient([&now] { return now; });
    server.AddConnection()
        .Respond(Ok200("one", "Set-Cookie: short=1; max-age=60\r\nSet-Cookie: long=2; max-age=3600\r\n"))
        .Respond(Ok200("two"))
        .Respond(Ok200("three"));
    // Fetch would use the fixture's client, which has no adjustable clock; the server and Url are
    // still shared.
    const auto fetch = [&] { return CaptureOutcome([&] { return clockedClient.Get(Url()); }); };
    ASSERT_EQ(fetch(), Ok("one"));
    now += std::chrono::seconds(59);
    ASSERT_EQ(fetch(), Ok("two"));
    // At 59 seconds both cookies are sent. At exactly 60 the one with max-age=60 is already gone,
    // so the lifetime excludes its last moment.
    now += std::chrono::seconds(1);
    ASSERT_EQ(fetch(), Ok("three"));
    EXPECT_EQ(NthRequest(0, 1), StandardRequest(HelloQuery, server.HostAndPort(), "Cookie: short=1; long=2"));
    EXPECT_EQ(NthRequest(0, 2), StandardRequest(HelloQuery, server.HostAndPort(), "Cookie: long=2"));
}

// The client holds one connection at a time. Going to the other server gives up the first
// connection, so coming back opens a new one and server counts 2 while other counts 1.
TEST_P(HttpClientTest, AnotherHostOrPortGetsItsOwnConnection)
{
    TScriptedServer other;
    other.SetOneBytePerSend(GetParam());
    server.AddConnection().Respond(Ok200("here"));
    server.AddConnection().Respond(Ok200("here again"));
    other.AddConnection().Respond(Ok200("there"));
    EXPECT_EQ(Fetch(), Ok("here"));
    EXPECT_EQ(CaptureOutcome([&] { return client.Get("http://" + other.HostAndPort() + HelloQuery); }), Ok("there"));
    EXPECT_EQ(Fetch(), Ok("here again"));
    EXPECT_EQ(server.AcceptedConnections(), 2);
    EXPECT_EQ(other.AcceptedConnections(), 1);
}

struct TTargetCase {
    const char* name;
    std::string urlTail; // after "http://127.0.0.1:<port>"
    std::string expectedTarget;
};

// Backslashes become slashes, except where one is the second byte of a two-byte character: in 95
// 5C 5C the first 5C belongs to 95 and stays, and the second turns into "/". Control bytes are
// percent-encoded with upper-case digits, so a newline becomes %0A. Bytes from 80 up and existing
// escapes pass unchanged, so %20 does not become %2520. The part from "#" on is dropped, and an
// empty tail asks for "/".
const TTargetCase TargetCases[] = {
    {"HelloWorld",           HelloQuery,                                  HelloQuery},
    {"BackslashInQuery",     "/world/english/?before=a\\b",               "/world/english/?before=a/b"},
    {"BackslashesInPath",    "\\world\\english\\?before=x",               "/world/english/?before=x"},
    {"BackslashAsTrailByte", "/world/english/?before=\x95\x5C\x5C",       "/world/english/?before=\x95\x5C/"},
    {"FragmentCut",          "/world/english/?before=a#b&wb_lp=ENJA",     "/world/english/?before=a"},
    {"ControlBytes",         "/world/english/?before=a\nb\rc\x01\x1F\x7F", "/world/english/?before=a%0Ab%0Dc%01%1F%7F"},
    {"HighBytesAsTheyStand", "/world/english/?before=\x80\x82\xA0\xA1\xDF\xFF", "/world/english/?before=\x80\x82\xA0\xA1\xDF\xFF"},
    {"NoSecondEncoding",     "/world/english/?before=%20%0D%0A+=?/&\"<>'", "/world/english/?before=%20%0D%0A+=?/&\"<>'"},
    {"NoPathAtAll",          "",                                          "/"},
};

// Looks at the request, not at how the response arrives, so the delivery mode is not a parameter
// here.
class HttpTargetTest : public testing::TestWithParam<TTargetCase> {};

INSTANTIATE_TEST_SUITE_P(Rules, HttpTargetTest, testing::ValuesIn(TargetCases), [](const auto& info) { return info.param.name; });

TEST_P(HttpTargetTest, RequestLineCarriesTheTarget)
{
    TScriptedServer server;
    server.AddConnection().Respond(Ok200(""));
    TIdHTTP client;
    ASSERT_EQ(CaptureOutcome([&] { return client.Get("http://" + server.HostAndPort() + GetParam().urlTail); }), Ok(""));
    EXPECT_EQ(server.ReceivedBytes(0), StandardRequest(GetParam().expectedTarget, server.HostAndPort()));
}

TEST(HttpConnectFailures, ExactMessages)
{
    struct TRow {
        const char* name;
        std::string url;
        TGetOutcome expected;
    };
    // The numbers are Winsock codes, given both in the message and as the code. Names under
    // .invalid are reserved and never resolve. 65536 is one more than the highest port and must be
    // refused, not wrapped round to 0.
    const TRow rows[] = {
        {"UnknownHost", "http://remuto-no-such-host.invalid/world/english/?before=x",
         Failed("EIdSocketError", "Socket Error # 11001\r\nHost not found.", 11001)},
        {"Refused", "http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/world/english/?before=x",
         Failed("EIdSocketError", "Socket Error # 10061\r\nConnection refused.", 10061)},
        {"PortOutOfRange", "http://127.0.0.1:65536/world/english/?before=x",
         Failed("EIdSocketError", "Socket Error # 10049\r\nCannot assign requested address.", 10049)},
    };
    for (const auto& row : rows) {
        TIdHTTP client;
        EXPECT_EQ(CaptureOutcome([&] { return client.Get(row.url); }), row.expected) << row.name;
    }
}

// A request cut short by a reset must come back as an error, not kill the process with SIGPIPE.
TEST(HttpSendFailures, PeerThatVanishesWhileTheRequestIsSentGivesASocketError)
{
    TScriptedServer server;
    // Reset comes with no ReadRequest before it, so the server does not wait for the request to
    // arrive.
    server.AddConnection().Reset();
    TIdHTTP client;
    // 32 MiB is far more than socket buffers usually hold, so the client is still sending when the
    // reset reaches it.
    const std::string hugeQuery = "/world/english/?before=" + std::string(32 * 1024 * 1024, 'a');
    const TGetOutcome outcome = CaptureOutcome([&] { return client.Get("http://" + server.HostAndPort() + hugeQuery); });
    const TGetOutcome aborted = Failed("EIdSocketError", "Socket Error # 10053\r\nSoftware caused connection abort.", 10053);
    const TGetOutcome reset = Failed("EIdSocketError", "Socket Error # 10054\r\nConnection reset by peer.", 10054);
    // Timing decides whether the broken connection shows up as an abort or as a reset, so both are
    // accepted.
    EXPECT_TRUE(outcome == aborted || outcome == reset) << outcome;
}

} // namespace
