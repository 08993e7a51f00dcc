/*
 * Runs remuto-service as a child process and talks to it over raw loopback sockets, so that
 * malformed, oversized and half-sent requests reach it byte for byte. The ServiceProgramTest
 * fixture writes a small dictionary and builds the command line; a test then starts a service of
 * its own, or runs the program to its end to check exit status and output. The parameterised
 * classes add tables of bad requests to that fixture. After misuse, ExpectServiceAnswers shows on
 * a new connection that the service still works, and a zero from Stop() that it ends normally.
 */
#include "service/Messages.h"
#include "service/Page.h"
#include "service/Server.h"
#include "support/ServiceSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The text is the two raw Shift_JIS bytes of 猫, not percent-escaped. The second byte, 4C, is also
// ASCII "L", so code that treats the bytes as single characters would break the word.
constexpr std::string_view TranslationTarget = "/world/english/?before=\x94\x4C&wb_lp=JAEN";

// remuto-service on the small dictionary, as a child process.
class ServiceProgramTest : public testing::Test {
protected:
    std::vector<std::string> Arguments(std::vector<std::string> extra = {}) const
    {
        // The dictionary option comes first and the extras follow unchanged:
        // Arguments({"--threads", "4"}) gives --edict, the path, --threads, 4.
        std::vector<std::string> arguments{"--edict", edictPath};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return arguments;
    }

    // Whether a fresh connection gets the senses of 猫.
    static void ExpectServiceAnswers(int port)
    {
        // A failed ASSERT leaves only this function, not the calling test. The failure is recorded
        // and the caller runs on, so its later steps, such as joining a thread, still happen.
        TRawConnection connection(port);
        ASSERT_TRUE(connection.Send(ClientRequest(TranslationTarget)));
        const auto reply = connection.ReadReply();
        ASSERT_TRUE(reply.has_value()) << "no reply to a good request";
        EXPECT_EQ(reply->status, 200);
        EXPECT_EQ(reply->body, TranslationPage("cat; shamisen"));
    }

    // Must stay declared before edictPath: members are initialised in order of declaration, and
    // the dictionary is written into this directory. gtest builds a new fixture for each test, so
    // no two tests share the files.
    TTempDir dir;
    std::string edictPath = WriteEdictFixture(dir, SmallEdictLines());
};

TEST_F(ServiceProgramTest, StartupLineSaysWhereItListensAndHowManyEntries)
{
    TServiceProcess service(Arguments());
    // Two of the fixture's lines do not count as entries, hence the minus 2: a fixture of 12 lines
    // would be announced as 10. Lines added to the fixture are expected to be entries, or this
    // number must change.
    EXPECT_EQ(service.StartupLine(), "remuto-service: listening on 127.0.0.1:" + std::to_string(service.Port()) + ", " +
                                         std::to_string(SmallEdictLines().size() - 2) + " dictionary entries loaded");
    EXPECT_EQ(service.Stop(), 0); // SIGTERM ends it cleanly
}

TEST_F(ServiceProgramTest, MissingDictionaryNamesThePackageAndExitsWithOne)
{
    const std::string absent = dir.Path() + "/absent";
    // Arguments() is not used here, as it would name the dictionary that exists. Port 0 lets the
    // system choose a free port, so a port already taken cannot be the cause of the failure.
    const TProgramResult result = RunServiceProgram({"--edict", absent, "--listen", "127.0.0.1:0"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.standardError, "remuto-service: cannot read the EDICT dictionary " + absent +
                                        ": install the Debian package edict (or name another file with --edict)\n");
}

TEST_F(ServiceProgramTest, MissingMecabDictionaryExitsWithOne)
{
    const TProgramResult result = RunServiceProgram(Arguments({"--mecab-dic", dir.Path() + "/none", "--listen", "127.0.0.1:0"}));
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.standardError.find("install the Debian packages mecab and mecab-ipadic-utf8"), std::string::npos)
        << result.standardError;
}

TEST_F(ServiceProgramTest, HelpAndWrongCommandLine)
{
    const TProgramResult help = RunServiceProgram({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(help.standardOutput, ServiceMessages::HelpText);
    // "nowhere" has no port. A wrong command line exits with 2, while a failure to start, such as
    // a missing dictionary, exits with 1.
    const TProgramResult wrong = RunServiceProgram({"--listen", "nowhere"});
    EXPECT_EQ(wrong.exitStatus, 2);
    EXPECT_EQ(wrong.standardError,
              "remuto-service: nowhere is not HOST:PORT with a port from 0 to 65535\nTry 'remuto-service --help'.\n");
}

TEST_F(ServiceProgramTest, AddressInUseIsAClearError)
{
    TServiceProcess first(Arguments());
    // The first service has to stay alive until the second has exited, since it is what holds the
    // port.
    const std::string address = "127.0.0.1:" + std::to_string(first.Port());
    const TProgramResult second = RunServiceProgram(Arguments({"--listen", address}));
    EXPECT_EQ(second.exitStatus, 1);
    EXPECT_EQ(second.standardError, "remuto-service: cannot listen on " + address + ": Address already in use\n");
}

TEST_F(ServiceProgramTest, AnswersTheClientRequestWithAShiftJisPageAndASessionCookie)
{
    TServiceProcess service(Arguments());
    TRawConnection connection(service.Port());
    // Mixes the forms a text can take: %20 is a space, %0D%0A a line break that must survive into
    // the page, and "+" a plain plus sign, so "cat+box" becomes 猫+箱 and not two words.
    ASSERT_TRUE(connection.Send(ClientRequest("/world/english/?before=I%20like%20cats.%0D%0Acat+box&wb_lp=ENJA")));
    const auto first = connection.ReadReply();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->status, 200);
    EXPECT_EQ(first->Header("Content-Type"), "text/html; charset=Shift_JIS");
    EXPECT_EQ(first->body, TranslationPage(ToShiftJis("私は猫が好きです。\r\n猫+箱")));
    // A missing header becomes "" and fails the pattern below with a readable message. The pattern
    // must match the whole value; the next request returns only the part before ";", since the
    // path is an attribute and not part of the cookie.
    const std::string cookie = first->Header("Set-Cookie").value_or("");
    EXPECT_TRUE(std::regex_match(cookie, std::regex("remuto_session=[0-9a-f]{16}; path=/"))) << cookie;

    // The same connection, the cookie sent back: answered, and no new cookie.
    ASSERT_TRUE(connection.Send(ClientRequest(TranslationTarget, cookie.substr(0, cookie.find(';')))));
    const auto second = connection.ReadReply();
    ASSERT_TRUE(second.has_value()) << "the connection was not kept";
    EXPECT_EQ(second->status, 200);
    EXPECT_EQ(second->body, TranslationPage("cat; shamisen"));
    EXPECT_FALSE(second->Header("Set-Cookie").has_value());
}

TEST_F(ServiceProgramTest, QuestionMarksInTheTextArriveAsQuestionMarks)
{
    // The client sends "?" unescaped: a target may hold several.
    TServiceProcess service(Arguments());
    TRawConnection connection(service.Port());
    // Only the first "?" separates the query. The other three belong to the text and come back as
    // full-width ones in the Shift_JIS page.
    ASSERT_TRUE(connection.Send(ClientRequest("/world/english/?before=Why?%20cat?%20?&wb_lp=ENJA")));
    const auto reply = connection.ReadReply();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, TranslationPage(ToShiftJis("Why？猫？？")));
    // The next request on the connection is read from its own first byte.
    ASSERT_TRUE(connection.Send(ClientRequest("/world/english/?before=cat?&wb_lp=ENJA") + ClientRequest(TranslationTarget)));
    // Both requests went out in a single Send, so the service may get them in one read. It must
    // keep the bytes after the first request and answer in order: first the senses of "cat?", then
    // those of 猫.
    const auto second = connection.ReadReply();
    const auto third = connection.ReadReply();
    ASSERT_TRUE(second.has_value() && third.has_value());
    EXPECT_EQ(second->body, TranslationPage(ToShiftJis("猫; キャット")));
    EXPECT_EQ(third->body, TranslationPage("cat; shamisen"));
}

// The request is sent exactly as written, and the message is the plain text that ErrorPage wraps.
// As a string_view, the message must refer to text that lives as long as the table.
struct TWireErrorCase {
    const char* name;
    std::string request;
    int status;
    std::string_view message;
};

// The filler value alone is as long as the whole head may be. With a limit of 16384 bytes the line
// takes 10 + 16384 + 2 = 16396, so the head is too large whatever the request line adds. Defined
// before the table because the table's initialiser reads it.
const std::string TooManyHeaderBytes = "X-Filler: " + std::string(MaxRequestHeadBytes, 'x') + "\r\n";

// The body rows hold 64 KiB plus one byte: 65537 in decimal for Content-Length, and the same
// number as 10001 in hex for the chunk size. An overlong request line gets 413 but overlong header
// lines get 431, so the service has to know which part passed the limit.
const TWireErrorCase WireErrorCases[] = {
    {"WrongPath",          ClientRequest("/world/french/?before=cat&wb_lp=ENJA"), 404, ServiceMessages::PageNotFound},
    {"MissingDirection",   ClientRequest("/world/english/?before=cat"),           400, ServiceMessages::PageBadDirection},
    {"MissingText",        ClientRequest("/world/english/?wb_lp=ENJA"),           400, ServiceMessages::PageMissingBefore},
    // The client carries its text in the request line: a line past the head limit is a text too long.
    {"RequestLineTooLong", ClientRequest("/world/english/?before=" + std::string(70 * 1024, 'a') + "&wb_lp=ENJA"),
                           413, ServiceMessages::PageTooLong},
    {"HeadersTooLarge",    "GET /world/english/?before=a&wb_lp=ENJA HTTP/1.1\r\n" + TooManyHeaderBytes + "\r\n",
                           431, ServiceMessages::PageHeadTooLarge},
    {"BodyTooLarge",       "POST /world/english/ HTTP/1.1\r\nContent-Length: 65537\r\n\r\n" + std::string(65537, 'b'),
                           413, ServiceMessages::PageBodyTooLarge},
    {"ChunkedBodyTooLarge", "POST /world/english/ HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n10001\r\n" +
                           std::string(65537, 'b') + "\r\n0\r\n\r\n", 413, ServiceMessages::PageBodyTooLarge},
    {"OtherMethod",        "POST /world/english/?before=cat&wb_lp=ENJA HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello",
                           404, ServiceMessages::PageNotFound},
    {"UnknownMethod",      "FETCH /world/english/?before=cat&wb_lp=ENJA HTTP/1.1\r\n\r\n", 400, ServiceMessages::PageBadRequest},
    {"WrongVersion",       "GET /world/english/?before=a&wb_lp=ENJA HTTP/9.9\r\n\r\n",     400, ServiceMessages::PageBadRequest},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from ServiceProgramTest.
class ServiceWireErrorTest : public ServiceProgramTest, public testing::WithParamInterface<TWireErrorCase> {};

TEST_P(ServiceWireErrorTest, AnswersWithAShortPageAndKeepsServing)
{
    TServiceProcess service(Arguments());
    TRawConnection connection(service.Port());
    ASSERT_TRUE(connection.Send(GetParam().request));
    const auto reply = connection.ReadReply();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->status, GetParam().status);
    EXPECT_EQ(reply->Header("Content-Type"), "text/html; charset=Shift_JIS");
    EXPECT_EQ(reply->body, ErrorPage(GetParam().message));
    // Uses a new connection, so the check holds whether or not the service kept the first one open
    // after the error.
    ExpectServiceAnswers(service.Port());
}

INSTANTIATE_TEST_SUITE_P(Table, ServiceWireErrorTest, testing::ValuesIn(WireErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A client request whose whole head (request line, the client's header lines, the empty line) takes
// exactly `headBytes` bytes, its text all "a".
std::string RequestWithHeadOf(std::size_t headBytes)
{
    const std::string prefix = "/world/english/?before=";
    const std::string suffix = "&wb_lp=ENJA";
    // Measures the request with an empty text; each "a" then adds one byte. If the frame took 200
    // bytes, a head of 16384 would need 16184 of them. headBytes must not be smaller than the
    // frame: the unsigned difference would wrap to a huge length.
    const std::size_t frame = ClientRequest(prefix + suffix).size();
    return ClientRequest(prefix + std::string(headBytes - frame, 'a') + suffix);
}

TEST_F(ServiceProgramTest, HeadLimitIsSixteenKiBToTheByte)
{
    TServiceProcess service(Arguments());
    const std::string atLimit = RequestWithHeadOf(MaxRequestHeadBytes);
    const std::string overLimit = RequestWithHeadOf(MaxRequestHeadBytes + 1);
    // Checks the builder itself first; otherwise a wrong length would look like a wrong limit in
    // the service.
    ASSERT_EQ(atLimit.size(), MaxRequestHeadBytes);
    {
        TRawConnection connection(service.Port());
        ASSERT_TRUE(connection.Send(atLimit));
        const auto reply = connection.ReadReply();
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->status, 200);
        const std::size_t textBytes = MaxRequestHeadBytes - ClientRequest("/world/english/?before=&wb_lp=ENJA").size();
        // Compares inside EXPECT_TRUE, so that a failure prints the short message and not two
        // pages of about 16 KiB.
        EXPECT_TRUE(reply->body == TranslationPage(std::string(textBytes, 'a'))) << "the page does not hold the long text";
    }
    TRawConnection connection(service.Port());
    ASSERT_TRUE(connection.Send(overLimit));
    const auto reply = connection.ReadReply();
    ASSERT_TRUE(reply.has_value());
    // Here 431 and not 413: the request line alone still fits the limit, and only the header lines
    // after it carry the head one byte over.
    EXPECT_EQ(reply->status, 431);
    EXPECT_EQ(reply->body, ErrorPage(ServiceMessages::PageHeadTooLarge));
}

// Peers that send what no client would, or stop half-way. Each is answered (where a reply is owed) and
// cut off by a deadline, while a good client is served all the time; memory stays small.
struct THostileCase {
    const char* name;
    std::string bytes;
    std::optional<int> status; // the reply owed before the service hangs up
};

// BinaryJunk gives its length, 13, because it starts with a NUL. BodyLengthLie announces 99999999
// bytes but sends three, so its 413 has to come from the announced length alone. The last three
// rows stop before the request is complete and are owed no reply, only the close.
const THostileCase HostileCases[] = {
    {"BinaryJunk",          std::string("\x00\x01\x02\xff\xfe\r\n\x80\x81\r\n\r\n", 13), 400},
    {"JunkWithoutLineEnd",  std::string(4096, '\xAB'), 400},
    {"EndlessRequestLine",  "GET /" + std::string(1024 * 1024, 'A'), 413},
    {"EndlessMethod",       std::string(1024 * 1024, 'A'), 413},
    {"EndlessHeaderLine",   "GET /world/english/?before=a&wb_lp=ENJA HTTP/1.1\r\nX-Filler: " + std::string(1024 * 1024, 'x'), 431},
    {"EndlessHeaderLines",  "GET /world/english/?before=a&wb_lp=ENJA HTTP/1.1\r\n" + [] {
                                // Many short lines in place of one long one: 50000 lines of 8 to
                                // 12 bytes, about 589 kB together. No single line is too long, so
                                // the limit must count the head as a whole.
                                std::string lines;
                                for (int i = 0; i < 50000; ++i) {
                                    lines += "X-" + std::to_string(i) + ": y\r\n";
                                }
                                return lines;
                            }(), 431},
    {"HugeBody",            "POST /world/english/ HTTP/1.1\r\nContent-Length: 67108864\r\n\r\n" + std::string(1024 * 1024, 'b'), 413},
    {"BodyLengthLie",       "GET /world/english/?before=a&wb_lp=ENJA HTTP/1.1\r\nContent-Length: 99999999\r\n\r\nabc", 413},
    {"NotHttp",             "HELLO there\r\n\r\n", 400},
    {"StopsMidRequestLine", "GET /world/english/?before=a&wb_lp=EN", std::nullopt},
    {"StopsMidHeaders",     "GET /world/english/?before=a&wb_lp=ENJA HTTP/1.1\r\nHost: 127.0.0.1\r\n", std::nullopt},
    {"StopsMidBody",        "POST /world/english/ HTTP/1.1\r\nContent-Length: 100\r\n\r\nabc", std::nullopt},
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of the struct.
// Failures then show the name of the row and not a dump of the object's bytes.
void PrintTo(const THostileCase& hostile, std::ostream* out) { *out << hostile.name; }

class ServiceHostileTest : public ServiceProgramTest, public testing::WithParamInterface<THostileCase> {};

TEST_P(ServiceHostileTest, IsCutOffWhileAGoodClientIsServed)
{
    // A long idle timeout, so that only the request deadline can close a peer that stopped half-way.
    TServiceProcess service(Arguments({"--idle-timeout", "60", "--head-timeout", "1"}));
    // Taken before the hostile peer connects. The growth checked below is an unsigned difference,
    // which relies on the later figure not being lower, as holds for a peak.
    const std::size_t peakBefore = service.PeakMemoryKiB();
    TRawConnection hostile(service.Port());
    hostile.Send(GetParam().bytes); // the service may hang up before it has taken everything
    // The hostile connection is still held by the test at this point, so this shows that a good
    // client is served beside it and not merely after it.
    ExpectServiceAnswers(service.Port());
    if (GetParam().status) {
        const auto reply = hostile.ReadReply();
        ASSERT_TRUE(reply.has_value()) << "no reply";
        EXPECT_EQ(reply->status, *GetParam().status);
    }
    // Five seconds cover the one-second head timeout with room for a slow machine, yet stay far
    // below the idle timeout of 60, which therefore cannot be what closed the connection.
    EXPECT_TRUE(hostile.ClosedByPeer(5s)) << "the connection was left open";
    EXPECT_LT(service.PeakMemoryKiB() - peakBefore, 8u * 1024);
    ExpectServiceAnswers(service.Port());
    EXPECT_EQ(service.Stop(), 0); // still running, and ends cleanly (no sanitizer report at exit)
}

INSTANTIATE_TEST_SUITE_P(Table, ServiceHostileTest, testing::ValuesIn(HostileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceProgramTest, PeerThatNeverReadsItsRepliesIsCutOff)
{
    // Replies pile up unread until the service can write no more; the write deadline then ends the
    // connection. The long idle timeout would keep it open otherwise.
    TServiceProcess service(Arguments({"--idle-timeout", "60", "--write-timeout", "1"}));
    // With little room on the receiving side, unread replies soon back up into the service, so its
    // writes stall early.
    constexpr int TinyReceiveBuffer = 4096;
    TRawConnection hostile(service.Port(), TinyReceiveBuffer);
    const std::string request = ClientRequest("/world/english/?before=" + std::string(12000, 'a') + "&wb_lp=ENJA");
    std::string requests;
    // Each request is a little over 12000 bytes, so one batch is more than 2.4 MB, and the sender
    // below offers up to ten batches.
    for (int i = 0; i < 200; ++i) {
        requests += request;
    }
    // Sending needs its own thread: once the service stops reading, Send can block until the
    // connection is cut, and meanwhile this thread must check that another client is served.
    std::thread sender([&] {
        // Ends when everything is sent or when the service cuts the connection.
        for (int i = 0; i < 10 && hostile.Send(requests); ++i) {
        }
    });
    ExpectServiceAnswers(service.Port());
    // Joined before the next line uses the same connection, so that two threads do not work on it
    // at once.
    sender.join();
    EXPECT_TRUE(hostile.ClosedByPeer(3s)) << "the peer that does not read was not cut off";
    ExpectServiceAnswers(service.Port());
    EXPECT_EQ(service.Stop(), 0);
}

TEST_F(ServiceProgramTest, ThousandIdleConnectionsCostLittleAndAreClosedWhenIdle)
{
    constexpr int IdleConnections = 1000;
    // Each connection costs this process a descriptor; 256 more are left for everything else.
    // Limits pass to child processes, so the raise comes before the service starts.
    RaiseOwnOpenFileLimit(IdleConnections + 256);
    TServiceProcess service(Arguments({"--idle-timeout", "2"}));
    const std::size_t peakBefore = service.PeakMemoryKiB();
    std::vector<std::unique_ptr<TRawConnection>> idle;
    for (int i = 0; i < IdleConnections; ++i) {
        idle.push_back(std::make_unique<TRawConnection>(service.Port()));
    }
    ExpectServiceAnswers(service.Port());
    // 16 MiB for 1000 connections allows about 16 KiB each, so a large buffer set aside for every
    // idle connection would fail here.
    EXPECT_LT(service.PeakMemoryKiB() - peakBefore, 16u * 1024);
    int closed = 0;
    for (const auto& connection : idle) {
        closed += connection->ClosedByPeer(5s) ? 1 : 0;
    }
    EXPECT_EQ(closed, IdleConnections);
    ExpectServiceAnswers(service.Port());
    EXPECT_EQ(service.Stop(), 0);
}

// A peer that streams far more than any request needs, in one place of the request. The service must
// take it in bounded memory: a pasted text of any size still gets its 413, and the next client is served.
constexpr int HugeInputMiB = 64;
// A quarter of the 64 MiB that a peer sends, so a service that stored the whole input would
// clearly exceed it.
constexpr std::size_t MaxMemoryGrowthKiB = 16 * 1024;

// The bytes on the wire are head, then filler HugeInputMiB times, then tail. Keeping one filler
// and sending it again spares the test from building 64 MiB for each row.
struct THugeInputCase {
    const char* name;
    std::string head;   // sent once
    std::string filler; // one MiB, sent HugeInputMiB times
    std::string tail;   // sent once at the end
    std::optional<int> status; // the reply, where one is owed
};

std::string HeaderLinesMiB()
{
    std::string lines;
    // Adds whole lines of 1012 bytes until 1 MiB is reached, which takes 1037 lines and ends
    // slightly above it. Ending on a full line matters because the block is sent repeatedly and
    // the copies must join into valid header lines.
    while (lines.size() < 1024 * 1024) {
        lines += "X-Filler: " + std::string(1000, 'x') + "\r\n";
    }
    return lines;
}

// The lengths must agree with the filler: Content-Length is 64 * 1024 * 1024 = 67108864, and the
// chunk size 100000 in hex is 1048576, one filler. The product is computed in int, so HugeInputMiB
// has to stay below 2048.
const THugeInputCase HugeInputCases[] = {
    {"RequestLine",     "GET /world/english/?before=", std::string(1024 * 1024, 'a'), "&wb_lp=ENJA HTTP/1.1\r\n\r\n", 413},
    {"HeaderLine",      "GET /world/english/?before=a&wb_lp=ENJA HTTP/1.1\r\nX-Filler: ", std::string(1024 * 1024, 'x'),
                        "\r\n\r\n", 431},
    {"ManyHeaderLines", "GET /world/english/?before=a&wb_lp=ENJA HTTP/1.1\r\n", HeaderLinesMiB(), "\r\n", 431},
    {"BodyOfGet",       "GET /world/english/?before=a&wb_lp=ENJA HTTP/1.1\r\nContent-Length: " +
                        std::to_string(HugeInputMiB * 1024 * 1024) + "\r\n\r\n", std::string(1024 * 1024, 'b'), "", 413},
    {"BodyOfPost",      "POST /world/english/ HTTP/1.1\r\nContent-Length: " +
                        std::to_string(HugeInputMiB * 1024 * 1024) + "\r\n\r\n", std::string(1024 * 1024, 'b'), "", 413},
    {"ChunkedBody",     "POST /world/english/ HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n",
                        "100000\r\n" + std::string(1024 * 1024, 'c') + "\r\n", "0\r\n\r\n", 413},
};

void PrintTo(const THugeInputCase& hugeInput, std::ostream* out) { *out << hugeInput.name; }

class ServiceHugeInputTest : public ServiceProgramTest, public testing::WithParamInterface<THugeInputCase> {};

TEST_P(ServiceHugeInputTest, TakesItInBoundedMemoryAndKeepsServing)
{
    TServiceProcess service(Arguments());
    const std::size_t peakBefore = service.PeakMemoryKiB();
    {
        TRawConnection hostile(service.Port());
        // The service answers as soon as it sees the request is too large, then drops what still comes for
        // a bounded time and may hang up before it has taken everything: the reply is owed either way.
        bool open = hostile.Send(GetParam().head);
        // A failed Send ends the loop and also skips the tail, but the reply is read in either
        // case, since it may have arrived before the close.
        for (int i = 0; open && i < HugeInputMiB; ++i) {
            open = hostile.Send(GetParam().filler);
        }
        open = open && hostile.Send(GetParam().tail);
        const auto reply = hostile.ReadReply();
        if (GetParam().status) {
            ASSERT_TRUE(reply.has_value()) << "no reply" << (open ? "" : " before the service hung up");
            EXPECT_EQ(reply->status, *GetParam().status);
        }
    }
    EXPECT_LT(service.PeakMemoryKiB() - peakBefore, MaxMemoryGrowthKiB);
    ExpectServiceAnswers(service.Port());
}

INSTANTIATE_TEST_SUITE_P(Table, ServiceHugeInputTest, testing::ValuesIn(HugeInputCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceProgramTest, ConnectionsHeldOpenDoNotStopTheService)
{
    // Four workers, so that the sixteen idle or half-sent connections outnumber them; the service drops
    // each after a second of silence and then reaches the good request.
    TServiceProcess service(Arguments({"--threads", "4", "--idle-timeout", "1"}));
    std::vector<std::unique_ptr<TRawConnection>> held;
    for (int i = 0; i < 16; ++i) {
        held.push_back(std::make_unique<TRawConnection>(service.Port()));
        // The odd ones send the start of a request and the even ones nothing, which makes eight of
        // each kind: half-sent requests and silent connections.
        if (i % 2 == 1) {
            held.back()->Send("GET /world/english/?before=");
        }
    }
    ExpectServiceAnswers(service.Port());
    EXPECT_EQ(service.Stop(), 0);
}

TEST_F(ServiceProgramTest, PeerThatResetsMidRequestDoesNotStopTheService)
{
    TServiceProcess service(Arguments());
    for (int i = 0; i < 20; ++i) {
        TRawConnection connection(service.Port());
        // The cut moves on by five bytes each round, from 0 to 95, so the resets hit different
        // points of the request. ResetOnClose has to be called before the connection is destroyed
        // at the end of the round.
        connection.Send(ClientRequest(TranslationTarget).substr(0, static_cast<std::size_t>(i * 5)));
        connection.ResetOnClose();
    }
    ExpectServiceAnswers(service.Port());
    EXPECT_EQ(service.Stop(), 0);
}

TEST_F(ServiceProgramTest, ServesManyClientsAtOnce)
{
    TServiceProcess service(Arguments());
    constexpr int clients = 16;
    constexpr int requestsEach = 10;
    // One counter per client. Each thread writes only its own element, and the vector is read
    // after all joins, so no lock is needed.
    std::vector<int> answered(clients, 0);
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        // c is captured by value because the loop changes it while the threads run. A thread
        // returns at its first wrong or missing reply, which leaves its count below 10 and shows
        // in the comparison at the end.
        threads.emplace_back([&, c] {
            TRawConnection connection(service.Port());
            for (int r = 0; r < requestsEach; ++r) {
                if (!connection.Send(ClientRequest(TranslationTarget))) {
                    return;
                }
                const auto reply = connection.ReadReply();
                if (!reply || reply->status != 200 || reply->body != TranslationPage("cat; shamisen")) {
                    return;
                }
                ++answered[static_cast<std::size_t>(c)];
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(answered, std::vector<int>(clients, requestsEach));
}

TEST_F(ServiceProgramTest, StopFinishesTheRequestInFlightAndExitsWithZero)
{
    TServiceProcess service(Arguments());
    // The two connections differ only in what they have sent: nothing on this one, which the stop
    // may close at once, and part of a request on the other, which must still be answered.
    TRawConnection idle(service.Port());
    TRawConnection inFlight(service.Port());
    const std::string request = ClientRequest(TranslationTarget);
    ASSERT_TRUE(inFlight.Send(request.substr(0, 20)));
    // The service has read the request's first bytes before the stop; the rest comes after it.
    ASSERT_TRUE(inFlight.PeerHasReadAll(ServiceWaitLimit));
    service.Terminate();
    EXPECT_TRUE(idle.ClosedByPeer(3s)) << "a connection without a request was kept";
    ASSERT_TRUE(inFlight.Send(request.substr(20)));
    const auto reply = inFlight.ReadReply();
    ASSERT_TRUE(reply.has_value()) << "the request in flight was not answered";
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, TranslationPage("cat; shamisen"));
    // The header tells the client not to send another request here, and the close checked next
    // follows it.
    EXPECT_EQ(reply->Header("Connection"), "close");
    EXPECT_TRUE(inFlight.ClosedByPeer(3s));
    EXPECT_EQ(service.Stop(), 0);
}

TEST_F(ServiceProgramTest, StopCutsOffAPeerThatNeverFinishesItsRequest)
{
    TServiceProcess service(Arguments());
    TRawConnection stalled(service.Port());
    ASSERT_TRUE(stalled.Send(ClientRequest(TranslationTarget).substr(0, 20)));
    // Without this wait the stop could arrive before the service had read a byte, and the
    // connection would count as one without a request, which is a different case.
    ASSERT_TRUE(stalled.PeerHasReadAll(ServiceWaitLimit));
    // The stop waits for the request a little, not for the 10 s request deadline.
    service.Terminate();
    EXPECT_TRUE(stalled.ClosedByPeer(3s));
    EXPECT_EQ(service.Stop(), 0);
}

TEST_F(ServiceProgramTest, SocketPassedBySystemdIsServedFromTheFirstRequest)
{
    // The port goes to the TServiceProcess constructor rather than into --listen, so the program
    // receives a socket that is already listening.
    const int port = FreeLoopbackPort();
    TServiceProcess service(Arguments(), port);
    // Nothing has started the service yet: the first connection does.
    EXPECT_EQ(service.StandardError().find("remuto-service:"), std::string::npos);
    TRawConnection connection(port);
    ASSERT_TRUE(connection.Send(ClientRequest(TranslationTarget)));
    const auto reply = connection.ReadReply();
    ASSERT_TRUE(reply.has_value()) << service.StandardError();
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, TranslationPage("cat; shamisen"));
    EXPECT_NE(service.StandardError().find("remuto-service: listening on 127.0.0.1:" + std::to_string(port) + ", "),
              std::string::npos)
        << service.StandardError();
    EXPECT_EQ(service.Stop(), 0);
}

TEST_F(ServiceProgramTest, VersionNamesTheProgramAndTheProjectVersion)
{
    const TProgramResult version = RunServiceProgram({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    // REMUTO_VERSION has to be a string literal, as it is joined to its neighbours at compile
    // time. No dictionary is named above, so the option must work without one.
    EXPECT_EQ(version.standardOutput, "remuto-service " REMUTO_VERSION "\n");
}

TEST_F(ServiceProgramTest, LowOpenFileLimitLowersTheConnectionCapAndSaysSo)
{
    // 512 file descriptors leave room for 448 connections next to the service's own files.
    constexpr int Cap = 448;
    RaiseOwnOpenFileLimit(Cap + 256);
    // prlimit sets both the soft and the hard limit to 512 for the service alone, so this process
    // keeps its higher one. 512 - 448 = 64 descriptors remain for the service's own files.
    TServiceProcess service(Arguments(), std::nullopt, {"prlimit", "--nofile=512:512", "--"});
    EXPECT_NE(service.StandardError().find("remuto-service: the open-file limit leaves room for 448 connections at once, not 4096\n"),
              std::string::npos)
        << service.StandardError();
    std::vector<std::unique_ptr<TRawConnection>> held;
    for (int i = 0; i < Cap; ++i) {
        held.push_back(std::make_unique<TRawConnection>(service.Port()));
    }
    // With 448 connections held, this is number 449. It must be closed promptly and not left
    // waiting for a place.
    TRawConnection overCap(service.Port());
    EXPECT_TRUE(overCap.ClosedByPeer(3s)) << "a connection past the cap was kept";
    held.pop_back();
    // The freed place goes to the next client once the service has seen the close, which on a busy machine
    // can take longer than a few refused attempts: they are closed at once, so the wait is bounded by time.
    std::optional<THttpReply> reply;
    const auto deadline = std::chrono::steady_clock::now() + ServiceWaitLimit;
    while (!reply && std::chrono::steady_clock::now() < deadline) {
        TRawConnection connection(service.Port());
        if (connection.Send(ClientRequest(TranslationTarget))) {
            // One second per attempt, so that a single connection left without an answer cannot
            // use up the whole wait.
            reply = connection.ReadReply(1s);
        }
        if (!reply) {
            std::this_thread::sleep_for(20ms);
        }
    }
    ASSERT_TRUE(reply.has_value()) << "no place for a client after one left";
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(service.Stop(), 0);
}

} // namespace
