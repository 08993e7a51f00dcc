/*
 * Runs the TCP client against a scripted loopback server to check resets, exact reads, timeouts
 * and line ends. Each test queues the server's script before opening the connection, then reads
 * the bytes in order. Socket failures arrive as exceptions with Winsock-style numbers.
 */
#include <gtest/gtest.h>

#include "Errors.h"
#include "TcpConnection.h"
#include "support/ScriptedServer.h"

using namespace std::chrono_literals;

namespace {

// An upper limit for waits that should end sooner, not a delay.
constexpr int TestWaitMs = 10000;

// After a reset has been seen, writing again hits a dead socket (EPIPE): that must be an error, not SIGPIPE.
TEST(TcpConnection, WritingToAResetConnectionIsAnErrorNotASignal)
{
    TScriptedServer server;
    server.AddConnection().Reset();
    TTcpConnection connection;
    connection.Open("127.0.0.1", server.Port());
    // Both waits are needed: the first makes sure the server has sent the reset, the second that
    // the client side has noticed it.
    ASSERT_TRUE(server.WaitUntilScriptsDone(10s));
    ASSERT_TRUE(connection.PeerGoneOrOutOfStep(TestWaitMs));

    try {
        connection.ReadLine(100, TestWaitMs);
        FAIL() << "a read on a reset connection returned";
    } catch (const EIdSocketError& error) {
        EXPECT_EQ(error.ErrorNumber(), 10054);
    }
    // The read has already reported the reset as 10054, so this write meets a dead socket and
    // gives a different number.
    try {
        connection.SendAll("GET / HTTP/1.1\r\n\r\n");
        FAIL() << "a write on a reset connection succeeded";
    } catch (const EIdSocketError& error) {
        EXPECT_EQ(error.Message(), "Socket Error # 10053\r\nSoftware caused connection abort.");
    }
}

TEST(TcpConnection, ReadsNoFurtherThanAskedSoTheRestStaysForTheNextRead)
{
    TScriptedServer server;
    server.AddConnection().Send("line one\r\nABCDEFGHIJ");
    TTcpConnection connection;
    connection.Open("127.0.0.1", server.Port());
    EXPECT_EQ(connection.ReadLine(100, TestWaitMs), "line one");
    Text bytes;
    EXPECT_EQ(connection.ReadBytes(4, bytes, TestWaitMs), 4u);
    EXPECT_EQ(bytes, "ABCD");
    // ReadBytes appends, so the buffer still starts with the four bytes of the first read.
    EXPECT_EQ(connection.ReadBytes(6, bytes, TestWaitMs), 6u);
    EXPECT_EQ(bytes, "ABCDEFGHIJ");
    EXPECT_FALSE(connection.HasUnreadData());
}

TEST(TcpConnection, BoundedWaitRunsOutWithReadTimeout)
{
    TScriptedServer server;
    // The held connection sends no line end and does not close, so only the 50 ms limit can end
    // the read.
    server.AddConnection().Send("partial").Hold();
    TTcpConnection connection;
    connection.Open("127.0.0.1", server.Port());
    EXPECT_THROW(connection.ReadLine(100, 50), EIdReadTimeout);
    server.Release();
}

TEST(TcpConnection, ACrInsideALineStaysOnlyTheOneBeforeTheLfGoes)
{
    TScriptedServer server;
    server.AddConnection().Send("a\rb\r\r\nlast").Close();
    TTcpConnection connection;
    connection.Open("127.0.0.1", server.Port());
    // Of the two CRs before the LF, only the last belongs to the line end.
    EXPECT_EQ(connection.ReadLine(100, TestWaitMs), "a\rb\r");
    // "last" has no LF before the close, so no line is returned, not even a partial one.
    EXPECT_EQ(connection.ReadLine(100, TestWaitMs), std::nullopt);
    EXPECT_TRUE(connection.PeerClosed());
}

} // namespace
