// remuto-service: the offline stand-in for the web translation service that Remuto calls.

#include "Messages.h"
#include "Options.h"
#include "Server.h"
#include "ServiceError.h"
#include "Translator.h"

#include <csignal>
#include <iostream>
#include <pthread.h>
#include <thread>

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

void PrintError(std::string_view message)
{
    std::cerr << ServiceMessages::ProgramName << ": " << message << std::endl;
}

void LogExchange(const TExchangeRecord& record)
{
    std::cerr << ServiceMessages::ProgramName << ": " << record.remoteAddress << ':' << record.remotePort << ' '
              << record.method << " target of " << record.targetLength << " bytes -> " << record.status
              << (record.sessionCookieReceived ? " (session)" : "") << (record.sessionCookieSet ? " (new session)" : "")
              << std::endl;
}

// SIGINT and SIGTERM end the service cleanly: they are blocked in every thread and taken by one thread
// that stops the server.
sigset_t StopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const TServiceOptions options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.showHelp) {
            std::cout << ServiceMessages::HelpText;
            return 0;
        }
        if (options.showVersion) {
            std::cout << ServiceMessages::ProgramName << ' ' << REMUTO_VERSION << '\n';
            return 0;
        }
        std::signal(SIGPIPE, SIG_IGN);
        const sigset_t stopSignals = StopSignals();
        pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

        const TTranslator translator(TEdict::LoadFile(options.edictPath), options.mecabDictionaryDir);
        TServiceServer server(translator, options.server, options.logRequests ? LogExchange : TExchangeObserver());
        const int port = server.Bind();
        const std::string address = options.server.host + ":" + std::to_string(port);
        std::cerr << ServiceMessages::ProgramName << ": "
                  << ServiceMessages::Fill(ServiceMessages::Listening,
                                           {{"address", address}, {"count", std::to_string(translator.DictionarySize())}})
                  << std::endl;

        std::thread signalWaiter([&server, stopSignals] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            server.Stop();
        });
        signalWaiter.detach();
        server.Run();
        return 0;
    } catch (const EUsageError& error) {
        PrintError(error.what());
        return ExitUsage;
    } catch (const std::exception& error) {
        PrintError(error.what());
        return ExitFailure;
    }
}
