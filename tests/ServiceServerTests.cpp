#include "service/Messages.h"
#include "service/Page.h"
#include "support/ServiceSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr std::string_view TranslationTarget = "/world/english/?before=\x94\x4C&wb_lp=JAEN";

// remuto-service on the small dictionary, as a child process.
class ServiceProgramTest : public testing::Test {
protected:
    std::vector<std::string> Arguments(std::vector<std::string> extra = {}) const
    {
        std::vector<std::string> arguments{"--edict", edictPath};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return arguments;
    }

    // Whether a fresh connection gets the senses of 猫.
    static void ExpectServiceAnswers(int port)
    {
        TRawConnection connection(port);
        ASSERT_TRUE(connection.Send(ClientRequest(TranslationTarget)));
        const auto reply = connection.ReadReply();
        ASSERT_TRUE(reply.has_value()) << "no reply to a good request";
        EXPECT_EQ(reply->status, 200);
        EXPECT_EQ(reply->body, TranslationPage("cat; shamisen"));
    }

    TTempDir dir;
    std::string edictPath = WriteEdictFixture(dir, SmallEdictLines());
};

TEST_F(ServiceProgramTest, StartupLineSaysWhereItListensAndHowManyEntries)
{
    TServiceProcess service(Arguments());
    EXPECT_EQ(service.StartupLine(), "remuto-service: listening on 127.0.0.1:" + std::to_string(service.Port()) + ", " +
                                         std::to_string(SmallEdictLines().size() - 2) + " dictionary entries loaded");
    EXPECT_EQ(service.Stop(), 0); // SIGTERM ends it cleanly
}

TEST_F(ServiceProgramTest, MissingDictionaryNamesThePackageAndExitsWithOne)
{
    const std::string absent = dir.Path() + "/absent";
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
    const TProgramResult wrong = RunServiceProgram({"--listen", "nowhere"});
    EXPECT_EQ(wrong.exitStatus, 2);
    EXPECT_EQ(wrong.standardError,
              "remuto-service: nowhere is not HOST:PORT with a port from 0 to 65535\nTry 'remuto-service --help'.\n");
}

TEST_F(ServiceProgramTest, AddressInUseIsAClearError)
{
    TServiceProcess first(Arguments());
    const std::string address = "127.0.0.1:" + std::to_string(first.Port());
    const TProgramResult second = RunServiceProgram(Arguments({"--listen", address}));
    EXPECT_EQ(second.exitStatus, 1);
    EXPECT_EQ(second.standardError, "remuto-service: cannot listen on " + address + ": Address already in use\n");
}

TEST_F(ServiceProgramTest, AnswersTheClientRequestWithAShiftJisPageAndASessionCookie)
{
    TServiceProcess service(Arguments());
    TRawConnection connection(service.Port());
    ASSERT_TRUE(connection.Send(ClientRequest("/world/english/?before=I%20like%20cats.%0D%0Acat+box&wb_lp=ENJA")));
    const auto first = connection.ReadReply();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->status, 200);
    EXPECT_EQ(first->Header("Content-Type"), "text/html; charset=Shift_JIS");
    EXPECT_EQ(first->body, TranslationPage(ToShiftJis("私は猫が好きです。\r\n猫+箱")));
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
    ASSERT_TRUE(connection.Send(ClientRequest("/world/english/?before=Why?%20cat?%20?&wb_lp=ENJA")));
    const auto reply = connection.ReadReply();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, TranslationPage(ToShiftJis("Why？猫？？")));
    // The next request on the connection is read from its own first byte.
    ASSERT_TRUE(connection.Send(ClientRequest("/world/english/?before=cat?&wb_lp=ENJA") + ClientRequest(TranslationTarget)));
    const auto second = connection.ReadReply();
    const auto third = connection.ReadReply();
    ASSERT_TRUE(second.has_value() && third.has_value());
    EXPECT_EQ(second->body, TranslationPage(ToShiftJis("猫; キャット")));
    EXPECT_EQ(third->body, TranslationPage("cat; shamisen"));
}

struct TWireErrorCase {
    const char* name;
    std::string target;
    int status;
    std::string_view message;
};

const TWireErrorCase WireErrorCases[] = {
    {"WrongPath",          "/world/french/?before=cat&wb_lp=ENJA",  404, ServiceMessages::PageNotFound},
    {"MissingDirection",   "/world/english/?before=cat",            400, ServiceMessages::PageBadDirection},
    {"MissingText",        "/world/english/?wb_lp=ENJA",            400, ServiceMessages::PageMissingBefore},
    // Past the HTTP library's own limit on the request line, long before the service's 64 KiB.
    {"RequestLineTooLong", "/world/english/?before=" + std::string(70 * 1024, 'a') + "&wb_lp=ENJA", 413, ServiceMessages::PageTooLong},
    {"TextOverLibraryLimit", "/world/english/?before=" + std::string(9000, 'a') + "&wb_lp=ENJA", 413, ServiceMessages::PageTooLong},
};

class ServiceWireErrorTest : public ServiceProgramTest, public testing::WithParamInterface<TWireErrorCase> {};

TEST_P(ServiceWireErrorTest, AnswersWithAShortPageAndKeepsServing)
{
    TServiceProcess service(Arguments());
    TRawConnection connection(service.Port());
    ASSERT_TRUE(connection.Send(ClientRequest(GetParam().target)));
    const auto reply = connection.ReadReply();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->status, GetParam().status);
    EXPECT_EQ(reply->Header("Content-Type"), "text/html; charset=Shift_JIS");
    EXPECT_EQ(reply->body, ErrorPage(GetParam().message));
    ExpectServiceAnswers(service.Port());
}

INSTANTIATE_TEST_SUITE_P(Table, ServiceWireErrorTest, testing::ValuesIn(WireErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceProgramTest, LongestRequestLineTheLibraryTakesIsTranslated)
{
    TServiceProcess service(Arguments());
    // The library takes request lines of 8192 bytes with their CR LF: "GET ", the target, " HTTP/1.1".
    const std::string prefix = "/world/english/?before=";
    const std::string suffix = "&wb_lp=ENJA";
    const std::string text(8192 - 2 - 4 - prefix.size() - suffix.size() - 9, 'a');
    TRawConnection connection(service.Port());
    ASSERT_TRUE(connection.Send(ClientRequest(prefix + text + suffix)));
    const auto reply = connection.ReadReply();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->status, 200);
    EXPECT_TRUE(reply->body == TranslationPage(text)) << "the page does not hold the long text";
}

struct THostileCase {
    const char* name;
    std::string bytes;
};

const THostileCase HostileCases[] = {
    {"BinaryJunk",          std::string("\x00\x01\x02\xff\xfe\r\n\x80\x81\r\n\r\n", 13)},
    {"JunkWithoutLineEnd",  std::string(4096, '\xAB')},
    {"HugeLineNoLineEnd",   std::string(1024 * 1024, 'A')},
    {"HugeHeaderLine",      "GET /world/english/?before=a&wb_lp=ENJA HTTP/1.1\r\nX-Filler: " + std::string(200 * 1024, 'x') + "\r\n\r\n"},
    {"ManyHeaderLines",     "GET /world/english/?before=a&wb_lp=ENJA HTTP/1.1\r\n" + [] {
                                std::string lines;
                                for (int i = 0; i < 5000; ++i) {
                                    lines += "X-" + std::to_string(i) + ": y\r\n";
                                }
                                return lines + "\r\n";
                            }()},
    {"NotHttp",             "HELLO there\r\n\r\n"},
    {"WrongVersion",        "GET /world/english/?before=a&wb_lp=ENJA HTTP/9.9\r\n\r\n"},
    {"PostWithBody",        "POST /world/english/ HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello"},
    {"HalfARequest",        "GET /world/english/?before=a&wb_lp=EN"},
    {"BodyLengthLie",       "GET /world/english/?before=a&wb_lp=ENJA HTTP/1.1\r\nContent-Length: 99999999\r\n\r\nabc"},
};

class ServiceHostileTest : public ServiceProgramTest, public testing::WithParamInterface<THostileCase> {};

TEST_P(ServiceHostileTest, NextGoodRequestIsAnswered)
{
    TServiceProcess service(Arguments({"--idle-timeout", "1"}));
    {
        TRawConnection hostile(service.Port());
        hostile.Send(GetParam().bytes); // the service may hang up before it has taken everything
        hostile.ClosedByPeer(3s);
    }
    ExpectServiceAnswers(service.Port());
    EXPECT_EQ(service.Stop(), 0); // still running, and ends cleanly (no sanitizer report at exit)
}

INSTANTIATE_TEST_SUITE_P(Table, ServiceHostileTest, testing::ValuesIn(HostileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A peer that streams far more than any request needs, in one place of the request. The service must
// take it in bounded memory: a pasted text of any size still gets its 413, and the next client is served.
constexpr int HugeInputMiB = 64;
constexpr std::size_t MaxMemoryGrowthKiB = 16 * 1024;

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
    while (lines.size() < 1024 * 1024) {
        lines += "X-Filler: " + std::string(1000, 'x') + "\r\n";
    }
    return lines;
}

const THugeInputCase HugeInputCases[] = {
    {"RequestLine",     "GET /world/english/?before=", std::string(1024 * 1024, 'a'), "&wb_lp=ENJA HTTP/1.1\r\n\r\n", 413},
    {"HeaderLine",      "GET /world/english/?before=a&wb_lp=ENJA HTTP/1.1\r\nX-Filler: ", std::string(1024 * 1024, 'x'),
                        "\r\n\r\n", std::nullopt},
    {"ManyHeaderLines", "GET /world/english/?before=a&wb_lp=ENJA HTTP/1.1\r\n", HeaderLinesMiB(), "\r\n", std::nullopt},
    {"BodyOfGet",       "GET /world/english/?before=a&wb_lp=ENJA HTTP/1.1\r\nContent-Length: " +
                        std::to_string(HugeInputMiB * 1024 * 1024) + "\r\n\r\n", std::string(1024 * 1024, 'b'), "", 200},
    {"BodyOfPost",      "POST /world/english/ HTTP/1.1\r\nContent-Length: " +
                        std::to_string(HugeInputMiB * 1024 * 1024) + "\r\n\r\n", std::string(1024 * 1024, 'b'), "", std::nullopt},
    {"ChunkedBody",     "POST /world/english/ HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n",
                        "100000\r\n" + std::string(1024 * 1024, 'c') + "\r\n", "0\r\n\r\n", std::nullopt},
};

void PrintTo(const THugeInputCase& hugeInput, std::ostream* out) { *out << hugeInput.name; }

class ServiceHugeInputTest : public ServiceProgramTest, public testing::WithParamInterface<THugeInputCase> {};

TEST_P(ServiceHugeInputTest, TakesItInBoundedMemoryAndKeepsServing)
{
    TServiceProcess service(Arguments());
    const std::size_t peakBefore = service.PeakMemoryKiB();
    {
        TRawConnection hostile(service.Port());
        // The service may hang up before it has taken everything.
        bool open = hostile.Send(GetParam().head);
        for (int i = 0; open && i < HugeInputMiB; ++i) {
            open = hostile.Send(GetParam().filler);
        }
        open = open && hostile.Send(GetParam().tail);
        const auto reply = hostile.ReadReply();
        if (GetParam().status) {
            ASSERT_TRUE(open && reply.has_value()) << "no reply";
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
    std::vector<int> answered(clients, 0);
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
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

} // namespace
