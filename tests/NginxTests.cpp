/*
 * Runs TIdHTTP against a real nginx process and checks connection reuse, cookies, chunked bodies
 * and error statuses. One server is started for the whole suite and shared through static members,
 * while each case gets its own client. The server's replies carry nginx's own connection number,
 * so a case can tell whether two requests used the same TCP connection. Where the client's result
 * alone would not prove the point, a plain socket reads the raw response head first.
 */
#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "IdHTTP.h"
#include "support/GetOutcome.h"
#include "support/ScriptedServer.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* NginxProgram = "/usr/sbin/nginx";
constexpr auto StartLimit = 10s;
constexpr auto StopLimit = 5s;
// Each attempt takes another port, because a port that was free when chosen can be taken before
// nginx binds it.
constexpr int StartAttempts = 3;

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// Tells whether something listens on the loopback port. It sends nothing and closes at once; a
// refused connection gives false, so callers can poll it.
bool Accepts(std::uint16_t port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

// A real nginx from the system's packages on a loopback port, with its own configuration in a temporary
// folder, in the foreground as one process, stopped by its pid.
class TNginx {
public:
    TNginx()
    {
        if (!std::filesystem::exists(NginxProgram))
            throw std::runtime_error(std::string(NginxProgram) + " is missing: install the nginx-light package");
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char folderTemplate[] = "/tmp/remuto-nginx-XXXXXX";
        if (mkdtemp(folderTemplate) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        folder = folderTemplate;
        std::filesystem::create_directories(folder / "www" / "chunked");
        std::filesystem::create_directories(folder / "tmp");
        WriteFile(folder / "www" / "chunked" / "index.html", ChunkedPageSource());
        // TryStart reports success only by setting pid, so a nonzero pid ends the loop.
        for (int attempt = 0; attempt < StartAttempts && pid == 0; ++attempt)
            TryStart(UnusedLoopbackPort());
        if (pid == 0)
            throw std::runtime_error("nginx did not start: " + ReadFile(folder / "error.log"));
    }

    ~TNginx()
    {
        if (pid != 0) {
            kill(pid, SIGTERM);
            const auto deadline = std::chrono::steady_clock::now() + StopLimit;
            int status = 0;
            // With WNOHANG, waitpid returns 0 while the child still runs. Once nginx has ended it
            // is reaped here, so no zombie remains. After StopLimit, SIGKILL cannot be ignored, so
            // the blocking wait that follows it can finish.
            while (waitpid(pid, &status, WNOHANG) == 0) {
                if (std::chrono::steady_clock::now() > deadline) {
                    kill(pid, SIGKILL);
                    waitpid(pid, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(10ms);
            }
        }
        // The overload taking an error code reports failures through it, which keeps a cleanup
        // problem from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string Url(const std::string& target) const { return "http://127.0.0.1:" + std::to_string(port) + target; }
    std::uint16_t Port() const { return port; }

    // The page behind /chunked/, as stored; nginx sends it with "MARK" turned into "mark".
    static std::string ChunkedPageSource()
    {
        std::string page;
        // Each line has 11 characters plus the digits of its number, which makes 308890 bytes in
        // all, far more than one 4096-byte read.
        for (int line = 0; line < 20000; ++line)
            page += "line " + std::to_string(line) + " MARK\n";
        return page;
    }

private:
    // Starts nginx on the given port and waits until it accepts connections. Only then are pid and
    // port set, together; every other way out leaves pid at 0.
    void TryStart(std::uint16_t candidatePort)
    {
        const std::string dir = folder.string();
        // With daemon and master process off, the spawned pid is the server itself, so signals and
        // waitpid reach it directly. The temp paths keep nginx's working files inside the folder.
        // The sub_filter rewrites the body while sending, so nginx drops Content-Length and uses
        // chunked encoding for HTTP/1.1. $connection is the serial number of the TCP connection.
        WriteFile(folder / "nginx.conf",
                  "daemon off;\n"
                  "master_process off;\n"
                  "worker_processes 1;\n"
                  "pid " + dir + "/nginx.pid;\n"
                  "error_log " + dir + "/error.log;\n"
                  "events { worker_connections 32; }\n"
                  "http {\n"
                  "  access_log off;\n"
                  "  default_type text/html;\n"
                  "  keepalive_timeout 60s;\n"
                  "  client_body_temp_path " + dir + "/tmp/body;\n"
                  "  proxy_temp_path " + dir + "/tmp/proxy;\n"
                  "  fastcgi_temp_path " + dir + "/tmp/fastcgi;\n"
                  "  uwsgi_temp_path " + dir + "/tmp/uwsgi;\n"
                  "  scgi_temp_path " + dir + "/tmp/scgi;\n"
                  "  server {\n"
                  "    listen 127.0.0.1:" + std::to_string(candidatePort) + ";\n"
                  "    root " + dir + "/www;\n"
                  "    location = /cookies/ {\n"
                  "      add_header Set-Cookie \"first=1; path=/\";\n"
                  "      add_header Set-Cookie \"second=2; path=/\";\n"
                  "      return 200 \"connection $connection\\n\";\n"
                  "    }\n"
                  "    location = /echo/ { return 200 \"connection $connection cookie [$http_cookie]\\n\"; }\n"
                  "    location /chunked/ { sub_filter_once off; sub_filter MARK mark; }\n"
                  "  }\n"
                  "}\n");
        const std::string conf = dir + "/nginx.conf";
        const std::string errorLog = dir + "/error.log";
        // The -e option sends errors raised before the configuration is read to the same log that
        // the constructor quotes on failure.
        std::vector<std::string> arguments = {"nginx", "-e", errorLog, "-p", dir, "-c", conf};
        std::vector<char*> argv;
        // argv points into these strings, so they must stay alive and unchanged until posix_spawn
        // has returned.
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_t started = 0;
        if (posix_spawn(&started, NginxProgram, nullptr, nullptr, argv.data(), environ) != 0)
            return;

        const auto deadline = std::chrono::steady_clock::now() + StartLimit;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(started, &status, WNOHANG) == started)
                return; // it stopped at once, most likely because another program took the port
            if (Accepts(candidatePort)) {
                pid = started;
                port = candidatePort;
                return;
            }
            std::this_thread::sleep_for(20ms);
        }
        // Time ran out with the process still alive. It is killed and reaped before returning, so
        // it cannot linger beside the next attempt.
        kill(started, SIGKILL);
        waitpid(started, nullptr, 0);
    }

    std::filesystem::path folder;
    pid_t pid = 0;
    std::uint16_t port = 0;
};

// The response head nginx gives a plain request, read on a socket of the test's own.
std::string RawResponseHead(std::uint16_t port, const std::string& target)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    std::string response;
    timeval receiveLimit{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &receiveLimit, sizeof receiveLimit);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = "GET " + target + " HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n";
        send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        char chunk[4096];
        ssize_t count = 0;
        // The head may arrive in pieces or together with part of the body, so the search covers
        // everything received so far. A closed connection, an error or the 10-second receive limit
        // also ends the loop.
        while (response.find("\r\n\r\n") == std::string::npos && (count = recv(fd, chunk, sizeof chunk, 0)) > 0)
            response.append(chunk, static_cast<std::size_t>(count));
    }
    close(fd);
    // The blank line is cut off along with the last header's line end. If it never came, find
    // gives npos and all received text is returned.
    return response.substr(0, response.find("\r\n\r\n"));
}

// Takes the number out of a reply: "connection 7 cookie []" has an 11-character prefix and the
// next space at 12, so one character, "7", is returned. A body without the prefix gives an empty
// string.
std::string ConnectionNumber(const std::string& body)
{
    const std::string prefix = "connection ";
    if (!body.starts_with(prefix))
        return "";
    return body.substr(prefix.size(), body.find_first_of(" \n", prefix.size()) - prefix.size());
}

class NginxTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        try {
            // The exception is kept as text, so SetUp can show the reason in each failing case.
            nginx = new TNginx();
        } catch (const std::exception& error) {
            startError = error.what();
        }
    }
    static void TearDownTestSuite()
    {
        delete nginx;
        nginx = nullptr;
    }
    // A missing or failing nginx fails every case here; it never skips them.
    void SetUp() override { ASSERT_NE(nginx, nullptr) << startError; }

    static TNginx* nginx;
    static std::string startError;
    // googletest builds a new fixture for each case, so cookies and an open connection last only
    // within one case.
    TIdHTTP client;
};

TNginx* NginxTest::nginx = nullptr;
std::string NginxTest::startError;

TEST_F(NginxTest, KeepsTheConnectionAndSendsBothCookiesBack)
{
    const std::string first = client.Get(nginx->Url("/cookies/?before=Hello&wb_lp=ENJA"));
    const std::string second = client.Get(nginx->Url("/echo/?before=Hello&wb_lp=ENJA"));
    // Without this check, a reply of the wrong form would yield an empty number to compare with.
    ASSERT_NE(ConnectionNumber(first), "") << first;
    // The same number in both replies shows that the second request reused the connection, and the
    // echoed header shows both cookies in the order they were set.
    EXPECT_EQ(second, "connection " + ConnectionNumber(first) + " cookie [first=1; second=2]\n");
}

TEST_F(NginxTest, DecodesAChunkedBody)
{
    // The client returns only the body, so the encoding is checked on a separate socket. The
    // leading line break ties the match to the start of a header line.
    ASSERT_NE(RawResponseHead(nginx->Port(), "/chunked/").find("\r\nTransfer-Encoding: chunked"), std::string::npos)
        << "nginx did not send this page chunked, so the case would not test chunked decoding";
    std::string expected = TNginx::ChunkedPageSource();
    // The search is case-sensitive, so replaced text is not found again and the loop ends.
    for (std::size_t mark; (mark = expected.find("MARK")) != std::string::npos;)
        expected.replace(mark, 4, "mark");
    EXPECT_EQ(client.Get(nginx->Url("/chunked/?before=x")), expected);
}

TEST_F(NginxTest, ErrorStatusIsAProtocolErrorAndTheConnectionStays)
{
    const std::string before = ConnectionNumber(client.Get(nginx->Url("/echo/")));
    const TGetOutcome outcome = CaptureOutcome([&] { return client.Get(nginx->Url("/missing/?before=x")); });
    EXPECT_EQ(outcome.kind, "EIdHTTPProtocolException");
    EXPECT_EQ(outcome.message, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(outcome.number, 404);
    EXPECT_NE(outcome.errorBody.find("<title>404 Not Found</title>"), std::string::npos) << outcome.errorBody;
    // An equal number means the 404 neither closed the connection nor left unread body bytes that
    // would spoil the next reply.
    EXPECT_EQ(ConnectionNumber(client.Get(nginx->Url("/echo/"))), before);
}

} // namespace
