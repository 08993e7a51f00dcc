// The client starts the local service itself when connecting to it is refused: the real remuto-service,
// on a free loopback port that stands in for the default host.

#include "Errors.h"
#include "IdHTTP.h"
#include "ServiceHost.h"
#include "ServiceStart.h"
#include "TranslateText.h"
#include "support/ServiceSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

const std::string RefusedMessage = "Socket Error # 10061\r\nConnection refused.";

// The processes whose command line is exactly `program --listen 127.0.0.1:port`.
std::vector<pid_t> ServicesOn(const std::string& program, int port)
{
    const std::string wanted = program + '\0' + "--listen" + '\0' + "127.0.0.1:" + std::to_string(port) + '\0';
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream cmdline(entry.path() / "cmdline", std::ios::binary);
        std::stringstream text;
        text << cmdline.rdbuf();
        if (text.str() == wanted)
            found.push_back(std::stoi(name));
    }
    return found;
}

// The services on the port once their number is `expected`, or as they are when 10 s have passed: a
// second service that lost the port needs a moment to exit.
std::vector<pid_t> ServicesOnSettled(const std::string& program, int port, std::size_t expected)
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    std::vector<pid_t> services = ServicesOn(program, port);
    while (services.size() != expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
        services = ServicesOn(program, port);
    }
    return services;
}

struct TStartCase {
    const char* name;
    bool serviceUp;         // a service listens before the clients begin
    int clients;            // clients translating at the same time
    bool otherHost;         // the clients ask another port than the service's
    bool programMissing;    // no service program where the handler looks
    std::string expected;   // each client's result (UTF-8), or its error message
    std::size_t services;   // services running on the port afterwards
    int handlerStarts;      // times the handler was asked (-1: not checked, as it depends on timing)
};

const TStartCase StartCases[] = {
    //name                     up     clients other  missing expected              services handler
    {"NothingListening",       false, 1,      false, false,  "私は猫が好きです。", 1,       1},
    {"ServiceAlreadyUp",       true,  1,      false, false,  "私は猫が好きです。", 1,       0},
    {"TwoClientsAtOnce",       false, 2,      false, false,  "私は猫が好きです。", 1,       -1},
    {"OtherHostRefused",       false, 1,      true,  false,  RefusedMessage,       0,       1},
    {"ProgramMissing",         false, 1,      false, true,   RefusedMessage,       0,       1},
};

// Stops every service left on the port at the end.
class ServiceStartFixture : public testing::Test {
protected:
    void TearDown() override
    {
        unsetenv(ServiceHostVariable);
        for (const pid_t service : ServicesOn(ServiceProgramPath(), port))
            kill(service, SIGTERM);
        EXPECT_TRUE(ServicesOnSettled(ServiceProgramPath(), port, 0).empty());
    }

    TTempDir dir;
    int port = FreeLoopbackPort();
};

class ServiceStartTest : public ServiceStartFixture, public testing::WithParamInterface<TStartCase> {};

TEST_P(ServiceStartTest, StartsTheServiceOnlyWhereItHelps)
{
    const TStartCase& row = GetParam();
    TLocalService service{"127.0.0.1", port, ServiceProgramPath(), dir.Path() + "/state/remuto/remuto-service.log"};
    if (row.programMissing)
        service.program = dir.Path() + "/" + ServiceProgramName;
    if (row.serviceUp) {
        ASSERT_TRUE(StartLocalService(service));
    }

    std::atomic<int> handlerCalls = 0;
    const TRefusedConnectHandler startService = StartServiceWhenRefused([&] { return service; });
    const TRefusedConnectHandler counted = [&](const Text& host, int refusedPort) {
        ++handlerCalls;
        return startService(host, refusedPort);
    };
    const int askedPort = row.otherHost ? FreeLoopbackPort() : port;
    setenv(ServiceHostVariable, ("127.0.0.1:" + std::to_string(askedPort)).c_str(), 1);

    std::vector<std::string> results(static_cast<std::size_t>(row.clients));
    std::vector<std::thread> clients;
    for (std::string& result : results) {
        clients.emplace_back([&] {
            TIdHTTP client([] { return std::chrono::system_clock::now(); }, counted);
            try {
                result = FromShiftJis(TranslateText(client, "I like cats."));
            } catch (const EIdException& error) {
                result = error.Message();
            }
        });
    }
    for (std::thread& client : clients)
        client.join();

    for (const std::string& result : results)
        EXPECT_EQ(result, row.expected);
    EXPECT_EQ(ServicesOnSettled(ServiceProgramPath(), port, row.services).size(), row.services);
    if (row.otherHost) {
        EXPECT_TRUE(ServicesOn(ServiceProgramPath(), askedPort).empty());
    }
    if (row.handlerStarts >= 0) {
        EXPECT_EQ(handlerCalls, row.handlerStarts);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ServiceStartTest, testing::ValuesIn(StartCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceStartFixture, StartedServiceIsDetachedAndLogs)
{
    const std::string log = dir.Path() + "/state/remuto/remuto-service.log";
    ASSERT_TRUE(StartLocalService({"127.0.0.1", port, ServiceProgramPath(), log}));
    const std::vector<pid_t> services = ServicesOn(ServiceProgramPath(), port);
    ASSERT_EQ(services.size(), 1u);

    const pid_t service = services.front();
    EXPECT_NE(getsid(service), getsid(0)); // another session: a closing terminal does not end it
    EXPECT_NE(getsid(service), service);   // and not its leader, so it cannot take a terminal again
    EXPECT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(service) + "/fd/0"), "/dev/null");
    EXPECT_EQ(std::filesystem::status(dir.Path() + "/state/remuto").permissions(), std::filesystem::perms::owner_all);

    // Its start-up line reaches the log once the dictionaries are loaded.
    const auto deadline = std::chrono::steady_clock::now() + ServiceWaitLimit;
    std::string written;
    while (written.find("remuto-service: listening on 127.0.0.1:" + std::to_string(port)) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
        std::ifstream file(log);
        written.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    EXPECT_NE(written.find("remuto-service: listening on 127.0.0.1:" + std::to_string(port)), std::string::npos)
        << written;
}

struct TInstalledCase {
    const char* name;
    const char* stateHome; // nullptr: unset
    const char* home;
    std::string logFile;
};

const TInstalledCase InstalledCases[] = {
    {"StateHomeSet",      "/tmp/state",  "/home/ann", "/tmp/state/remuto/remuto-service.log"},
    {"StateHomeUnset",    nullptr,       "/home/ann", "/home/ann/.local/state/remuto/remuto-service.log"},
    {"StateHomeRelative", "state",       "/home/ann", "/home/ann/.local/state/remuto/remuto-service.log"},
    {"NoHomeEither",      nullptr,       nullptr,     ""},
};

class InstalledServiceTest : public testing::TestWithParam<TInstalledCase> {
protected:
    void SetUp() override
    {
        for (const char* name : {"XDG_STATE_HOME", "HOME"})
            if (const char* value = std::getenv(name))
                saved.emplace_back(name, value);
    }
    void TearDown() override
    {
        unsetenv("XDG_STATE_HOME");
        unsetenv("HOME");
        for (const auto& [name, value] : saved)
            setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_P(InstalledServiceTest, IsTheProgramBesideThisOneOnTheDefaultHost)
{
    const TInstalledCase& row = GetParam();
    const auto set = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
    set("XDG_STATE_HOME", row.stateHome);
    set("HOME", row.home);

    const TLocalService service = InstalledLocalService();
    EXPECT_EQ(service.host + ":" + std::to_string(service.port), DefaultServiceHost);
    EXPECT_EQ(service.program,
              (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "remuto-service").string());
    EXPECT_EQ(service.logFile, row.logFile);
}

INSTANTIATE_TEST_SUITE_P(Cases, InstalledServiceTest, testing::ValuesIn(InstalledCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
