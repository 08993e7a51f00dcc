/*
 * Checks the error types and number mappings from Errors.h in three groups: the exact text and
 * payload of the exceptions, the sentence for a socket error number, and the translation of errno
 * and resolver codes into those numbers. The tests share no state and can run in any order.
 * Messages are compared exactly, so a change in wording, punctuation or line ending fails here.
 */
#include <cerrno>
#include <gtest/gtest.h>
#include <netdb.h>

#include "Errors.h"

namespace {

TEST(Errors, FixedKindsCarryTheirExactMessages)
{
    EXPECT_STREQ(EIdConnClosedGracefully().what(), "Connection Closed Gracefully.");
    EXPECT_STREQ(EIdReadTimeout().what(), "Read Timeout");
    EXPECT_STREQ(EIdReadLnMaxLineLengthExceeded().what(), "Max line length exceeded.");
    EXPECT_STREQ(EIdException::UndefinedSituation().what(), "Undefined situation");
}

TEST(Errors, EveryKindIsAnEIdException)
{
    // The thrown object must be catchable through the base type, so this fails if a kind stops
    // deriving publicly and unambiguously from EIdException.
    EXPECT_THROW(throw EIdSocketError(10061), EIdException);
    EXPECT_THROW(throw EIdConnClosedGracefully(), EIdException);
    EXPECT_THROW(throw EIdReadTimeout(), EIdException);
    EXPECT_THROW(throw EIdReadLnMaxLineLengthExceeded(), EIdException);
    EXPECT_THROW(throw EIdHTTPProtocolException("HTTP/1.1 404 Not Found", 404, ""), EIdException);
}

TEST(Errors, ProtocolExceptionCarriesStatusLineCodeAndBody)
{
    // The explicit length 13 counts 4 characters, the embedded NUL and 8 more; without it,
    // construction from a C string would normally stop after "page".
    const Text body("page\0with nul", 13);
    const EIdHTTPProtocolException error("HTTP/1.1 404 Not Found", 404, body);
    EXPECT_STREQ(error.what(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(error.StatusLine(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(error.StatusCode(), 404);
    EXPECT_EQ(error.Body(), body);
}

TEST(Errors, SocketErrorMessages)
{
    struct TRow {
        int number;
        const char* message;
    };
    // The last four rows expect nothing after the CRLF: a number without a sentence still gets the
    // "Socket Error # n" prefix and the line break.
    const TRow rows[] = {
        {10051, "Socket Error # 10051\r\nNetwork is unreachable."},
        {10053, "Socket Error # 10053\r\nSoftware caused connection abort."},
        {10054, "Socket Error # 10054\r\nConnection reset by peer."},
        {10060, "Socket Error # 10060\r\nConnection timed out."},
        {10061, "Socket Error # 10061\r\nConnection refused."},
        {10064, "Socket Error # 10064\r\nHost is down."},
        {10065, "Socket Error # 10065\r\nNo route to host."},
        {11001, "Socket Error # 11001\r\nHost not found."},
        {11002, "Socket Error # 11002\r\n"},
        {11003, "Socket Error # 11003\r\n"},
        {11004, "Socket Error # 11004\r\n"},
        {10005, "Socket Error # 10005\r\n"},
    };
    for (const auto& row : rows) {
        const EIdSocketError error(row.number);
        EXPECT_EQ(error.Message(), row.message) << row.number;
        EXPECT_EQ(error.ErrorNumber(), row.number);
    }
}

TEST(Errors, EveryWindowsSocketsNumberHasAShortSentence)
{
    const int defined[] = {10004, 10009, 10013, 10014, 10022, 10024, 10035, 10036, 10037, 10038, 10039, 10040, 10041,
                           10042, 10043, 10044, 10045, 10046, 10047, 10048, 10049, 10050, 10051, 10052, 10053, 10054,
                           10055, 10056, 10057, 10058, 10059, 10060, 10061, 10062, 10063, 10064, 10065, 10066};
    for (int number : defined) {
        const Text text = SocketErrorText(number);
        // ASSERT rather than EXPECT leaves the test on empty text, because front() and back()
        // below need at least one character.
        ASSERT_FALSE(text.empty()) << number;
        EXPECT_EQ(text.back(), '.') << number;
        EXPECT_TRUE(text.front() >= 'A' && text.front() <= 'Z') << number;
    }
}

TEST(Errors, LinuxErrnoMapsToWindowsSocketsNumbers)
{
    struct TRow {
        int errnoValue;
        int number;
    };
    // The mapping is many-to-one: ECONNABORTED and EPIPE both give 10053, so the original errno
    // can't be recovered from the number.
    const TRow rows[] = {
        {ECONNREFUSED, 10061}, {ETIMEDOUT, 10060}, {ENETUNREACH, 10051}, {EHOSTUNREACH, 10065},
        {EHOSTDOWN, 10064},    {ECONNRESET, 10054}, {ECONNABORTED, 10053}, {EPIPE, 10053},
        {EADDRNOTAVAIL, 10049}, {EMFILE, 10024},
    };
    for (const auto& row : rows)
        EXPECT_EQ(SocketErrorNumberFromErrno(row.errnoValue), row.number) << row.errnoValue;
}

TEST(Errors, ResolverFailuresMapToTheHostErrors)
{
    EXPECT_EQ(SocketErrorNumberFromResolver(EAI_NONAME), 11001);
    EXPECT_EQ(SocketErrorNumberFromResolver(EAI_AGAIN), 11002);
    EXPECT_EQ(SocketErrorNumberFromResolver(EAI_FAIL), 11003);
    EXPECT_EQ(SocketErrorNumberFromResolver(EAI_NODATA), 11004);
    // EAI_MEMORY shares 11003 with EAI_FAIL, so an out-of-memory lookup is reported like a
    // permanent resolver failure, not the 11002 of EAI_AGAIN.
    EXPECT_EQ(SocketErrorNumberFromResolver(EAI_MEMORY), 11003);
}

} // namespace
