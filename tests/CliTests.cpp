#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "support/ScriptedServer.h"

extern char** environ;

using namespace std::chrono_literals;

namespace {

constexpr auto RunLimit = 20s;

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
        pthread_sigmask(SIG_BLOCK, &pipeSignal_, &previous_);
    }
    ~TPipeSignalBlock()
    {
        const timespec noWait{};
        while (sigtimedwait(&pipeSignal_, nullptr, &noWait) == SIGPIPE) {
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    TPipeSignalBlock(const TPipeSignalBlock&) = delete;
    TPipeSignalBlock& operator=(const TPipeSignalBlock&) = delete;

private:
    sigset_t pipeSignal_{};
    sigset_t previous_{};
};

// Runs remuto-translate with the arguments, the input on its standard input and REMUTO_SERVICE_HOST set to
// serviceHost; kills it if it runs longer than RunLimit.
TRunResult RunProgram(const std::vector<std::string>& arguments, const std::string& input, const std::string& serviceHost)
{
    int inPipe[2], outPipe[2], errPipe[2];
    if (pipe2(inPipe, O_CLOEXEC) < 0 || pipe2(outPipe, O_CLOEXEC) < 0 || pipe2(errPipe, O_CLOEXEC) < 0)
        throw std::runtime_error("pipe2 failed");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);

    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!std::string_view(*entry).starts_with("REMUTO_SERVICE_HOST="))
            environment.emplace_back(*entry);
    environment.push_back("REMUTO_SERVICE_HOST=" + serviceHost);
    std::vector<char*> envp;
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
    const int spawned = posix_spawn(&pid, REMUTO_TRANSLATE_PROGRAM, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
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
    fcntl(inPipe[1], F_SETFL, O_NONBLOCK);
    std::string_view unsent = input;
    pollfd fds[3] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}, {inPipe[1], POLLOUT, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    if (unsent.empty()) {
        close(fds[2].fd);
        fds[2].fd = -1;
    }
    // The feeding goes on after the outputs have closed, until the input is taken or refused.
    int openStreams = 2;
    while (openStreams > 0 || fds[2].fd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left <= 0ms || poll(fds, 3, static_cast<int>(left.count())) == 0)
            break;
        if (fds[2].fd >= 0 && fds[2].revents != 0) {
            const ssize_t count = write(fds[2].fd, unsent.data(), unsent.size());
            if (count > 0)
                unsent.remove_prefix(static_cast<std::size_t>(count));
            if (unsent.empty() || (count < 0 && errno != EAGAIN && errno != EINTR)) {
                close(fds[2].fd);
                fds[2].fd = -1;
            }
        }
        for (int index = 0; index < 2; ++index) {
            if (fds[index].fd < 0 || fds[index].revents == 0)
                continue;
            char chunk[4096];
            const ssize_t count = read(fds[index].fd, chunk, sizeof chunk);
            if (count > 0) {
                sinks[index]->append(chunk, static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                close(fds[index].fd);
                fds[index].fd = -1;
                --openStreams;
            }
        }
    }
    for (auto& fd : fds)
        if (fd.fd >= 0)
            close(fd.fd);

    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return result;
        }
        std::this_thread::sleep_for(10ms);
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string Page(const std::string& translation)
{
    const std::string page = "<textarea name=\"after\">" + translation + "</textarea><b name=\"after\">";
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(page.size()) + "\r\n\r\n" + page;
}

std::string RequestLine(const TScriptedServer& server)
{
    const std::string bytes = server.ReceivedBytes(0);
    return bytes.substr(0, bytes.find("\r\n"));
}

class CliTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { server.SetOneBytePerSend(GetParam()); }
    TScriptedServer server;
};

INSTANTIATE_TEST_SUITE_P(Delivery, CliTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OneBytePerSend" : "Whole"; });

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

TEST_P(CliTest, JapaneseLinesGoOutAsShiftJisWithCrLf)
{
    server.AddConnection().Respond(Page("It is Japanese.\r\nTwo lines."));
    const TRunResult run = RunProgram({}, "日本語です\n二行目\n", server.HostAndPort());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "It is Japanese.\nTwo lines.\n");
    EXPECT_EQ(RequestLine(server), "GET /world/english/?before=\x93\xFA\x96\x7B\x8C\xEA\x82\xC5\x82\xB7%0D%0A"
                                   "\x93\xF1\x8D\x73\x96\xDA&wb_lp=JAEN HTTP/1.1");
}

TEST_P(CliTest, UnmappableCharacterBecomesAQuestionMark)
{
    server.AddConnection().Respond(Page("ok"));
    const TRunResult run = RunProgram({}, "smile \xF0\x9F\x98\x80\n", server.HostAndPort());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(RequestLine(server), "GET /world/english/?before=smile%20?&wb_lp=ENJA HTTP/1.1");
}

TEST_P(CliTest, SjisPassesBytesThroughExactly)
{
    server.AddConnection().Respond(Page("\x82\xA0\r\n\x82\xA2"));
    const TRunResult run = RunProgram({"--sjis"}, "\x93\xFA\x96\x7B\n", server.HostAndPort());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "\x82\xA0\r\n\x82\xA2");
    EXPECT_EQ(RequestLine(server), "GET /world/english/?before=\x93\xFA\x96\x7B%0A&wb_lp=JAEN HTTP/1.1");
}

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

INSTANTIATE_TEST_SUITE_P(Input, CliUnreadInputTest,
                         testing::Values(TUnreadInputCase{"OneLine", "Hello\n"},
                                         TUnreadInputCase{"FourMebibytes", std::string(4 << 20, 'a')}),
                         [](const auto& info) { return info.param.name; });

TEST_P(CliUnreadInputTest, UnknownOptionIsAUsageError)
{
    const TRunResult run = RunProgram({"--bogus"}, GetParam().input, "unused");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "remuto-translate: unknown option '--bogus'\nTry 'remuto-translate --help'.\n");
}

} // namespace
