/*
 * Runs the command-line translator as a separate process against a scripted HTTP server and
 * compares its exit code, both output streams and the requests that reached the server. RunProgram
 * carries each run: it starts the program with redirected streams, feeds the input and drains the
 * outputs in one poll loop, then returns a TRunResult. A test scripts the server's replies before
 * that call and reads the received bytes after it. Many tests run twice, with replies sent whole
 * and one byte per send, so the expected results must not depend on how a reply is split.
 */
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "support/ScriptedServer.h"

extern char** environ;

using namespace std::chrono_literals;

namespace {

// One budget for the whole run: the poll loop and the wait for the exit share a single deadline.
constexpr auto RunLimit = 20s;

// After a timeout exitCode stays -1, but out and err still hold whatever had arrived by then.
struct TRunResult {
    int exitCode = -1; // -1 when the program did not exit by itself within RunLimit
    std::string out;
    std::string err;
};

// Blocks SIGPIPE in the calling thread while it lives; one raised meanwhile is taken, not delivered. A write
// to a closed pipe then fails with EPIPE instead of killing the process.
class TPipeSignalBlock {
public:
    TPipeSignalBlock()
    {
        sigemptyset(&pipeSignal_);
        sigaddset(&pipeSignal_, SIGPIPE);
        // The old mask is kept so that the destructor restores exactly it; a thread that had
        // SIGPIPE blocked before keeps it blocked.
        pthread_sigmask(SIG_BLOCK, &pipeSignal_, &previous_);
    }
    ~TPipeSignalBlock()
    {
        const timespec noWait{};
        // Pending signals are taken before the mask is restored. In the other order a SIGPIPE
        // raised by a failed write would be delivered on unblocking and kill the test program. The
        // zero timeout makes the call return at once when nothing is pending, which ends the loop.
        while (sigtimedwait(&pipeSignal_, nullptr, &noWait) == SIGPIPE) {
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    // A copy would restore the signal mask a second time.
    TPipeSignalBlock(const TPipeSignalBlock&) = delete;
    TPipeSignalBlock& operator=(const TPipeSignalBlock&) = delete;

private:
    sigset_t pipeSignal_{};
    sigset_t previous_{};
};

enum class TErrorStream { Pipe, Terminal };

// Runs remuto-translate with the arguments, the input on its standard input and REMUTO_SERVICE_HOST set to
// serviceHost; kills it if it runs longer than RunLimit. Standard error is a pipe, or a pseudo-terminal in
// raw mode, so that what the program writes there arrives unchanged.
TRunResult RunProgram(const std::vector<std::string>& arguments, const std::string& input, const std::string& serviceHost,
                      TErrorStream errorStream = TErrorStream::Pipe)
{
    int inPipe[2], outPipe[2], errPipe[2];
    // Close-on-exec keeps these descriptors out of the child, except for the copies that dup2
    // makes on 0, 1 and 2. If the child inherited the write end of its own input, it would not see
    // the end of that input.
    if (pipe2(inPipe, O_CLOEXEC) < 0 || pipe2(outPipe, O_CLOEXEC) < 0)
        throw std::runtime_error("pipe2 failed");
    if (errorStream == TErrorStream::Pipe) {
        if (pipe2(errPipe, O_CLOEXEC) < 0)
            throw std::runtime_error("pipe2 failed");
    } else {
        termios raw{};
        // Raw mode turns output processing off; otherwise the terminal would change each "\n" into
        // "\r\n" and exact comparisons would fail. openpty takes no close-on-exec flag, so it is
        // set on both sides afterwards.
        cfmakeraw(&raw);
        // errPipe[0] is the terminal's controller side, errPipe[1] the side the program writes to.
        if (openpty(&errPipe[0], &errPipe[1], nullptr, &raw, nullptr) < 0 || fcntl(errPipe[0], F_SETFD, FD_CLOEXEC) < 0 ||
            fcntl(errPipe[1], F_SETFD, FD_CLOEXEC) < 0)
            throw std::runtime_error("openpty failed");
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);

    std::vector<std::string> environment;
    // An inherited setting is left out, not merely followed by the new one: with two entries of
    // the same name, a lookup could find the one from the tester's own environment.
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!std::string_view(*entry).starts_with("REMUTO_SERVICE_HOST="))
            environment.emplace_back(*entry);
    environment.push_back("REMUTO_SERVICE_HOST=" + serviceHost);
    std::vector<char*> envp;
    // Pointers are taken only once the vector is complete, because a growing vector moves its
    // strings and would leave earlier pointers dangling. The same holds for argv below.
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    std::vector<std::string> argumentStrings = {REMUTO_TRANSLATE_PROGRAM};
    argumentStrings.insert(argumentStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& argument : argumentStrings)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawn reports failure by its return value, not through errno, and uses the path as
    // given without searching PATH.
    const int spawned = posix_spawn(&pid, REMUTO_TRANSLATE_PROGRAM, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copies of the child's ends. While it held a write end of an output
    // pipe, reading that pipe would not reach the end even after the program had exited.
    close(inPipe[0]);
    close(outPipe[1]);
    close(errPipe[1]);
    if (spawned != 0)
        throw std::runtime_error("cannot start " REMUTO_TRANSLATE_PROGRAM);

    TRunResult result;
    const auto deadline = std::chrono::steady_clock::now() + RunLimit;
    // The input is fed while the output is read, so that neither side waits on a full pipe. SIGPIPE is
    // blocked in this thread for the run: a program that exits without reading its input must end the
    // feeding, not the whole test program.
    const TPipeSignalBlock pipeSignalBlock;
    // poll reports the pipe writable as soon as some room is free. A blocking write of a large
    // input would then wait for all of it to be taken, while the program might itself be waiting
    // for its output to be read.
    fcntl(inPipe[1], F_SETFL, O_NONBLOCK);
    std::string_view unsent = input;
    // The first two entries share their indexes with sinks, and the third is the feeding side. An
    // entry whose fd is set to -1 is skipped by poll and gets revents 0, so closed streams can
    // stay in the array.
    pollfd fds[3] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}, {inPipe[1], POLLOUT, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    // With nothing to send, closing at once is what tells the program that its input has ended.
    if (unsent.empty()) {
        close(fds[2].fd);
        fds[2].fd = -1;
    }
    // The feeding goes on after the outputs have closed, until the input is taken or refused.
    int openStreams = 2;
    while (openStreams > 0 || fds[2].fd >= 0) {
        // The cast cuts to whole milliseconds, so less than 1 ms left counts as none and ends the
        // loop. A poll result of 0 means that the remaining time ran out.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left <= 0ms || poll(fds, 3, static_cast<int>(left.count())) == 0)
            break;
        // Any event leads to a write, including the error event raised when the reader has gone;
        // the write then fails with EPIPE and the feeding ends below.
        if (fds[2].fd >= 0 && fds[2].revents != 0) {
            const ssize_t count = write(fds[2].fd, unsent.data(), unsent.size());
            if (count > 0)
                unsent.remove_prefix(static_cast<std::size_t>(count));
            // A full pipe or an interrupted call is retried on the next round with the same unsent
            // rest. Everything sent, or any other error, closes the pipe, which also gives the
            // program its end of input.
            if (unsent.empty() || (count < 0 && errno != EAGAIN && errno != EINTR)) {
                close(fds[2].fd);
                fds[2].fd = -1;
            }
        }
        for (int index = 0; index < 2; ++index) {
            // A hang-up event also leads to a read, so data left in a pipe is collected before
            // read returns 0.
            if (fds[index].fd < 0 || fds[index].revents == 0)
                continue;
            char chunk[4096];
            const ssize_t count = read(fds[index].fd, chunk, sizeof chunk);
            if (count > 0) {
                sinks[index]->append(chunk, static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                // End of stream and read errors are handled alike, since on Linux the controller
                // side of a terminal reports EIO, not 0, once the other side is closed.
                close(fds[index].fd);
                fds[index].fd = -1;
                --openStreams;
            }
        }
    }
    // Descriptors are left open here only when the time ran out; after a normal end all three are
    // already -1.
    for (auto& fd : fds)
        if (fd.fd >= 0)
            close(fd.fd);

    int status = 0;
    // Closed outputs do not prove that the program has ended, so its exit is polled every 10 ms
    // rather than awaited without limit.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            // The second waitpid blocks until the killed process is gone and reaps it, so no
            // zombie remains. Its status is ignored and exitCode stays -1.
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return result;
        }
        std::this_thread::sleep_for(10ms);
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Builds a complete reply with the translation between the two marks the program looks for. The
// text goes in as it stands, so callers pass Shift-JIS bytes with HTML escapes already applied.
// Content-Length counts bytes: the markup takes 50, so Page("ok") announces 52.
std::string Page(const std::string& translation)
{
    const std::string page = "<textarea name=\"after\">" + translation + "</textarea><b name=\"after\">";
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(page.size()) + "\r\n\r\n" + page;
}

// Looks only at the first request on the first connection. If no line end has arrived, find
// returns npos and the result is everything received.
std::string RequestLine(const TScriptedServer& server)
{
    const std::string bytes = server.ReceivedBytes(0);
    return bytes.substr(0, bytes.find("\r\n"));
}

// The parameter selects one-byte sends. SetUp applies it before the test body scripts its reply.
class CliTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { server.SetOneBytePerSend(GetParam()); }
    TScriptedServer server;
};

INSTANTIATE_TEST_SUITE_P(Delivery, CliTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OneBytePerSend" : "Whole"; });

// The final line end of the input is not sent, CR LF in the reply is printed as LF, a closing line
// end is added, and &lt; is decoded.
TEST_P(CliTest, Utf8InAndOut)
{
    // "こんにちは" CR LF "世界" in Shift-JIS.
    server.AddConnection().Respond(Page("\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD\r\n\x90\xA2\x8A\x45 &lt;3"));
    const TRunResult run = RunProgram({}, "Hello world\n", server.HostAndPort());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "こんにちは\n世界 <3\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(RequestLine(server), "GET /world/english/?before=Hello%20world&wb_lp=ENJA HTTP/1.1");
}

// Japanese text selects JAEN. The line end between the lines becomes %0D%0A while the last one is
// dropped, and the Shift-JIS bytes stand unescaped in the request line.
TEST_P(CliTest, JapaneseLinesGoOutAsShiftJisWithCrLf)
{
    server.AddConnection().Respond(Page("It is Japanese.\r\nTwo lines."));
    const TRunResult run = RunProgram({}, "日本語です\n二行目\n", server.HostAndPort());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "It is Japanese.\nTwo lines.\n");
    EXPECT_EQ(RequestLine(server), "GET /world/english/?before=\x93\xFA\x96\x7B\x8C\xEA\x82\xC5\x82\xB7%0D%0A"
                                   "\x93\xF1\x8D\x73\x96\xDA&wb_lp=JAEN HTTP/1.1");
}

// The four UTF-8 bytes are one character, so exactly one question mark is sent, and it is not
// percent-escaped.
TEST_P(CliTest, UnmappableCharacterBecomesAQuestionMark)
{
    server.AddConnection().Respond(Page("ok"));
    const TRunResult run = RunProgram({}, "smile \xF0\x9F\x98\x80\n", server.HostAndPort());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(RequestLine(server), "GET /world/english/?before=smile%20?&wb_lp=ENJA HTTP/1.1");
}

// Unlike the default mode, --sjis keeps the final line end as a plain %0A, leaves CR LF in the
// output and adds no line end of its own.
TEST_P(CliTest, SjisPassesBytesThroughExactly)
{
    server.AddConnection().Respond(Page("\x82\xA0\r\n\x82\xA2"));
    const TRunResult run = RunProgram({"--sjis"}, "\x93\xFA\x96\x7B\n", server.HostAndPort());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "\x82\xA0\r\n\x82\xA2");
    EXPECT_EQ(RequestLine(server), "GET /world/english/?before=\x93\xFA\x96\x7B%0A&wb_lp=JAEN HTTP/1.1");
}

// A page without the marks is no error: the fixed text takes the place of a translation and the
// exit code stays 0.
TEST_P(CliTest, PageWithoutTranslationPrintsTheFailureText)
{
    server.AddConnection().Respond("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nnope");
    const TRunResult run = RunProgram({}, "Hello\n", server.HostAndPort());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "翻訳したけどわからんかった！でもがんばった＞＜\n");
}

TEST_P(CliTest, ErrorStatusGoesToStandardErrorWithExitOne)
{
    server.AddConnection().Respond("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    const TRunResult run = RunProgram({}, "Hello\n", server.HostAndPort());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "HTTP/1.1 404 Not Found\n");
}

// Here the message covers two lines; with --lines the same two parts are joined by a space.
TEST(Cli, RefusedConnectionMessage)
{
    const TRunResult run = RunProgram({}, "Hello\n", "127.0.0.1:" + std::to_string(UnusedLoopbackPort()));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Socket Error # 10061\nConnection refused.\n");
}

TEST(Cli, EmptyInputTranslatesNothing)
{
    TScriptedServer server;
    const TRunResult run = RunProgram({}, "\n", server.HostAndPort());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(server.AcceptedConnections(), 0);
}

TEST(Cli, HelpNamesTheOptionAndTheServiceHostVariable)
{
    const TRunResult run = RunProgram({"--help"}, "", "unused");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("--sjis"), std::string::npos);
    EXPECT_NE(run.out.find("REMUTO_SERVICE_HOST"), std::string::npos);
    EXPECT_NE(run.out.find("127.0.0.1:8047"), std::string::npos);
}

struct TUnreadInputCase {
    const char* name;
    std::string input;
};

// The program exits before it reads its input; a large input is still being fed when the pipe closes.
class CliUnreadInputTest : public testing::TestWithParam<TUnreadInputCase> {};

// 4 << 20 is 4194304 bytes, far more than a Linux pipe holds by default, so the feeding is cut off
// partway. One short line fits into the pipe even if nobody reads it.
INSTANTIATE_TEST_SUITE_P(Input, CliUnreadInputTest,
                         testing::Values(TUnreadInputCase{"OneLine", "Hello\n"},
                                         TUnreadInputCase{"FourMebibytes", std::string(4 << 20, 'a')}),
                         [](const auto& info) { return info.param.name; });

// Exit code 2 marks a wrong command line, while a failed translation gives 1.
TEST_P(CliUnreadInputTest, UnknownOptionIsAUsageError)
{
    const TRunResult run = RunProgram({"--bogus"}, GetParam().input, "unused");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "remuto-translate: unknown option '--bogus'\nTry 'remuto-translate --help'.\n");
}

TEST(Cli, VersionNamesTheProgramAndTheProjectVersion)
{
    const TRunResult run = RunProgram({"--version"}, "", "unused");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "remuto-translate " REMUTO_VERSION "\n");
    EXPECT_EQ(run.err, "");
}

// The first line of each request that came on the connection, in order.
std::vector<std::string> RequestLines(const TScriptedServer& server, int connection)
{
    std::vector<std::string> lines;
    const std::string bytes = server.ReceivedBytes(connection);
    // Each round takes one request head, so this works only for requests without a body. For
    // "A\r\nh\r\n\r\nB\r\n\r\n" the first blank line is found at 4, the next start is 8, and the
    // result is A and B. An unfinished last head still contributes its first line.
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t headEnd = bytes.find("\r\n\r\n", start);
        lines.push_back(bytes.substr(start, bytes.find("\r\n", start) - start));
        if (headEnd == std::string::npos)
            break;
        start = headEnd + 4;
    }
    return lines;
}

// The explicit zero length tells the client where the reply ends, so the connection can carry the
// next request.
std::string ErrorResponse(const std::string& statusLine) { return statusLine + "\r\nContent-Length: 0\r\n\r\n"; }

// Gives the whole request line. The text must already be in Shift-JIS and percent-escaped.
std::string Target(const std::string& escapedText, const std::string& direction)
{
    return "GET /world/english/?before=" + escapedText + "&wb_lp=" + direction + " HTTP/1.1";
}

struct TLinesCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::vector<std::string> responses; // in order, all on one connection
    std::vector<std::string> requests;  // request lines expected, in order
    std::string out;
    std::string err;
    int exitCode;
};

// Every input line yields one output line, so line numbers match on both sides: empty lines pass
// through unsent, and a failed line leaves an empty one, is reported by number and makes the exit
// code 1 while later lines go on. In a translation, CR LF, a lone CR and a lone LF each become one
// space, so "d\r\n\r\ne" comes out with two spaces between d and e. Error texts follow the output
// encoding.
const TLinesCase LinesCases[] = {
    {"MixedDirectionsLineByLine", {"--lines"}, "Hello\n日本語\nBye\n",
     {Page("\x82\xB1\x82\xF1"), Page("Japanese"), Page("\x82\xB3")},
     {Target("Hello", "ENJA"), Target("\x93\xFA\x96\x7B\x8C\xEA", "JAEN"), Target("Bye", "ENJA")},
     "こん\nJapanese\nさ\n", "", 0},
    {"EmptyLinesSendNothing", {"--lines"}, "\nHello\n\n\n",
     {Page("A")}, {Target("Hello", "ENJA")}, "\nA\n\n\n", "", 0},
    {"CrBeforeLfIsNoPartOfTheLine", {"--lines"}, "One\r\nTwo\r\n\r\n",
     {Page("1"), Page("2")}, {Target("One", "ENJA"), Target("Two", "ENJA")}, "1\n2\n\n", "", 0},
    {"LoneCrStaysInTheLine", {"--lines"}, "a\rb\n",
     {Page("ab")}, {Target("a%0Db", "ENJA")}, "ab\n", "", 0},
    {"LastLineWithoutLineEnd", {"--lines"}, "One\nTwo",
     {Page("1"), Page("2")}, {Target("One", "ENJA"), Target("Two", "ENJA")}, "1\n2\n", "", 0},
    {"LineBreaksInATranslationBecomeSpaces", {"--lines"}, "Hi\n",
     {Page("a\r\nb\nc\rd\r\n\r\ne")}, {Target("Hi", "ENJA")}, "a b c d  e\n", "", 0},
    {"FailureTextIsATranslation", {"--lines"}, "Hi\n",
     {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nnope"}, {Target("Hi", "ENJA")},
     "翻訳したけどわからんかった！でもがんばった＞＜\n", "", 0},
    {"FailingLineInTheMiddle", {"--lines"}, "One\nTwo\nThree\n",
     {Page("1"), ErrorResponse("HTTP/1.1 500 Internal Server Error"), Page("3")},
     {Target("One", "ENJA"), Target("Two", "ENJA"), Target("Three", "ENJA")},
     "1\n\n3\n", "remuto-translate: line 2: HTTP/1.1 500 Internal Server Error\n", 1},
    {"ShiftJisLinesBothWays", {"--sjis", "--lines"}, "\x93\xFA\x96\x7B\r\n\nabc",
     {Page("Japan\r\nese"), Page("\x82\xA0\r\n\x82\xA2")}, {Target("\x93\xFA\x96\x7B", "JAEN"), Target("abc", "ENJA")},
     "Japan ese\n\n\x82\xA0 \x82\xA2\n", "", 0},
    {"ShiftJisErrorStaysShiftJis", {"--lines", "--sjis"}, "abc\n",
     {ErrorResponse("HTTP/1.1 404 \x96\xB3\x82\xA2")}, {Target("abc", "ENJA")},
     "\n", "remuto-translate: line 1: HTTP/1.1 404 \x96\xB3\x82\xA2\n", 1},
    {"Utf8ErrorIsUtf8", {"--lines"}, "abc\n",
     {ErrorResponse("HTTP/1.1 404 \x96\xB3\x82\xA2")}, {Target("abc", "ENJA")},
     "\n", "remuto-translate: line 1: HTTP/1.1 404 無い\n", 1},
    {"EmptyInputWritesNothing", {"--lines"}, "", {}, {}, "", "", 0},
};

class CliLinesTest : public testing::TestWithParam<std::tuple<TLinesCase, bool>> {};

// Twelve rows with two kinds of delivery make 24 tests.
INSTANTIATE_TEST_SUITE_P(Cases, CliLinesTest, testing::Combine(testing::ValuesIn(LinesCases), testing::Values(false, true)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_OneBytePerSend" : "_Whole");
                         });

TEST_P(CliLinesTest, TranslatesEachLineOverOneConnection)
{
    const auto& [row, oneBytePerSend] = GetParam();
    TScriptedServer server;
    server.SetOneBytePerSend(oneBytePerSend);
    // A row without replies expects no connection at all, so none is scripted and the count below
    // must be 0.
    if (!row.responses.empty()) {
        TConnectionScript& script = server.AddConnection();
        for (const std::string& response : row.responses)
            script.Respond(response);
    }
    const TRunResult run = RunProgram(row.arguments, row.input, server.HostAndPort());
    EXPECT_EQ(run.exitCode, row.exitCode);
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(server.AcceptedConnections(), row.responses.empty() ? 0 : 1);
    EXPECT_EQ(RequestLines(server, 0), row.requests);
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // faults themselves.
    EXPECT_EQ(server.Faults(), std::vector<std::string>());
}

TEST(CliLines, CookiesOfOneReplyGoWithTheNextRequest)
{
    TScriptedServer server;
    const std::string page = Page("1");
    // The cookie header is slipped in between the status line and the Content-Length header of a
    // normal page.
    server.AddConnection()
        .Respond("HTTP/1.1 200 OK\r\nSet-Cookie: session=abc; path=/\r\n" + page.substr(page.find("\r\n") + 2))
        .Respond(Page("2"));
    const TRunResult run = RunProgram({"--lines"}, "One\nTwo\n", server.HostAndPort());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "1\n2\n");
    EXPECT_EQ(server.AcceptedConnections(), 1);
    const std::string received = server.ReceivedBytes(0);
    // Splits the received bytes after the first request's head: the cookie must be missing before
    // this point and present after it. Only name and value go back, without the path attribute.
    const std::size_t second = received.find("\r\n\r\n") + 4;
    EXPECT_EQ(received.substr(0, second).find("Cookie:"), std::string::npos);
    EXPECT_NE(received.find("\r\nCookie: session=abc\r\n", second), std::string::npos);
}

TEST(CliLines, SocketErrorOnEveryLineIsReportedOnOneLineEach)
{
    const TRunResult run = RunProgram({"--lines"}, "One\n\nTwo\n", "127.0.0.1:" + std::to_string(UnusedLoopbackPort()));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "\n\n\n");
    EXPECT_EQ(run.err, "remuto-translate: line 1: Socket Error # 10061 Connection refused.\n"
                       "remuto-translate: line 3: Socket Error # 10061 Connection refused.\n");
}

// Progress appears only on a terminal; the piped runs expect no trace of it. It is wiped before
// the error message is written and drawn again after it, so the message starts on a clean line.
TEST(CliLines, ProgressOnATerminalIsRewrittenInPlaceAndWipedAtTheEnd)
{
    TScriptedServer server;
    server.AddConnection().Respond(Page("1")).Respond(ErrorResponse("HTTP/1.1 404 Not Found"));
    const TRunResult run = RunProgram({"--lines"}, "One\nTwo\n", server.HostAndPort(), TErrorStream::Terminal);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "1\n\n");
    // Nine spaces cover exactly the nine characters of "0/2 lines"; the last CR puts the cursor
    // back at the start.
    const std::string wipe = "\r         \r";
    EXPECT_EQ(run.err, "\r0/2 lines" + wipe + "\r1/2 lines" + wipe +
                           "remuto-translate: line 2: HTTP/1.1 404 Not Found\n\r2/2 lines" + wipe);
}

} // namespace
