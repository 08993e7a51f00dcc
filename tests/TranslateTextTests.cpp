/*
 * Runs a whole translation against a scripted HTTP server and compares both the returned text and
 * the exact request bytes. The host comes from an environment variable, which must be set before
 * the call and removed afterwards. The fixture runs each case twice, with replies sent whole and
 * one byte at a time.
 */
#include <cstdlib>
#include <gtest/gtest.h>

#include "Extraction.h"
#include "ServiceHost.h"
#include "TranslateText.h"
#include "support/GetOutcome.h"
#include "support/ScriptedServer.h"

namespace {

// The translation sits in the textarea named "after". The hidden input behind it repeats the name,
// so the name alone does not identify the result.
std::string Page(const std::string& translation)
{
    return "<html><textarea name=\"after\" rows=5>" + translation +
           "</textarea><input type=hidden name=\"after\" value=0></html>";
}

std::string Ok200(const std::string& body)
{
    // The length is in bytes and tells the client where the body ends without the connection
    // closing, which the test with two translations on one connection needs.
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Compared byte for byte, so header order and spelling count. An empty cookie line adds nothing,
// not even a blank line, which would end the headers early.
std::string Request(const std::string& target, const std::string& hostAndPort, const std::string& cookieLine = "")
{
    return "GET " + target + " HTTP/1.1\r\nHost: " + hostAndPort +
           "\r\nAccept: text/html, */*\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n" +
           (cookieLine.empty() ? "" : cookieLine + "\r\n") + "\r\n";
}

// Points the service host setting at the scripted server for the test's duration.
class TranslateTextTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        server.SetOneBytePerSend(GetParam());
        // The variable belongs to the whole process, hence the removal in TearDown.
        setenv(ServiceHostVariable, server.HostAndPort().c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv(ServiceHostVariable);
        EXPECT_TRUE(server.Faults().empty());
    }

    TScriptedServer server;
    // Declared after the server, so the client is destroyed first.
    TIdHTTP client;
};

INSTANTIATE_TEST_SUITE_P(Delivery, TranslateTextTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OneBytePerSend" : "Whole"; });

TEST_P(TranslateTextTest, HelloWorldEndToEnd)
{
    // &lt;, &gt; and &quot; are decoded but &amp; is not, so "&amp;lt;" comes back unchanged.
    server.AddConnection().Respond(Ok200(Page("\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD &lt;world&gt; &quot;!&quot; &amp;lt;")));
    EXPECT_EQ(TranslateText(client, "Hello world"), "\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD <world> \"!\" &amp;lt;");
    EXPECT_EQ(server.ReceivedBytes(0),
              Request("/world/english/?before=Hello%20world&wb_lp=ENJA", server.HostAndPort()));
}

TEST_P(TranslateTextTest, JapaneseSourceGoesOutAsJaenWithItsBytesAndEscapes)
{
    // "日本語です" then CR LF, TAB, "&" and "#": direction from the source, escapes as the table says.
    const Text source = "\x93\xFA\x96\x7B\x8C\xEA\x82\xC5\x82\xB7\r\n\t&#";
    server.AddConnection().Respond(Ok200(Page("It is Japanese.")));
    EXPECT_EQ(TranslateText(client, source), "It is Japanese.");
    // Five of the ten source characters are double-byte, 50 %, so the direction is JAEN. A raw "&"
    // would start a new query parameter and a raw "#" would end the query, so neither is sent as
    // it stands.
    EXPECT_EQ(server.ReceivedBytes(0),
              Request("/world/english/?before=\x93\xFA\x96\x7B\x8C\xEA\x82\xC5\x82\xB7%0D%0A%20and%20\x81\x94&wb_lp=JAEN",
                      server.HostAndPort()));
}

TEST_P(TranslateTextTest, PageWithoutTheShapeGivesTheFailureText)
{
    server.AddConnection().Respond(Ok200("<html>nothing here</html>"));
    // A successful reply without the textarea gives a fixed text, not an exception.
    EXPECT_EQ(TranslateText(client, "Hello"), FailureText());
}

TEST_P(TranslateTextTest, ErrorsPassOutUnchanged)
{
    server.AddConnection().Respond("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 4\r\n\r\nbusy");
    EXPECT_EQ(CaptureOutcome([&] { return TranslateText(client, "Hello"); }),
              Failed("EIdHTTPProtocolException", "HTTP/1.1 503 Service Unavailable", 503, "busy"));
}

TEST_P(TranslateTextTest, ConnectionAndCookiesLastFromOneTranslationToTheNext)
{
    // Both replies are queued on one connection, so a client that opened a second one would not
    // get the second reply.
    server.AddConnection()
        .Respond("HTTP/1.1 200 OK\r\nSet-Cookie: session=42\r\nContent-Length: " + std::to_string(Page("one").size()) +
                 "\r\n\r\n" + Page("one"))
        .Respond(Ok200(Page("two")));
    EXPECT_EQ(TranslateText(client, "first"), "one");
    EXPECT_EQ(TranslateText(client, "second"), "two");
    EXPECT_EQ(server.AcceptedConnections(), 1);
    // One connection's log holds both requests in a row, and only the second carries the cookie
    // set by the first reply.
    EXPECT_EQ(server.ReceivedBytes(0),
              Request("/world/english/?before=first&wb_lp=ENJA", server.HostAndPort()) +
                  Request("/world/english/?before=second&wb_lp=ENJA", server.HostAndPort(), "Cookie: session=42"));
}

TEST(TranslateTextFailures, NothingListeningGivesTheRefusedMessage)
{
    setenv(ServiceHostVariable, ("127.0.0.1:" + std::to_string(UnusedLoopbackPort())).c_str(), 1);
    TIdHTTP client;
    // The exception is captured as a value, so the variable is removed even though the call fails.
    // This test has no fixture to do it.
    const TGetOutcome outcome = CaptureOutcome([&] { return TranslateText(client, "Hello"); });
    unsetenv(ServiceHostVariable);
    EXPECT_EQ(outcome, Failed("EIdSocketError", "Socket Error # 10061\r\nConnection refused.", 10061));
}

} // namespace
