// remuto-service: the offline stand-in for the web translation service that Remuto calls.

#include "Messages.h"
#include "Options.h"
#include "Server.h"
#include "ServiceError.h"
#include "Translator.h"

#include <csignal>
#include <iostream>
#include <malloc.h>
#include <systemd/sd-daemon.h>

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
              << record.method << " target of " << record.targetLength << " bytes -> " << static_cast<unsigned>(record.status)
              << (record.sessionCookieReceived ? " (session)" : "") << (record.sessionCookieSet ? " (new session)" : "")
              << std::endl;
}

// The listening socket that systemd passed (socket activation), or -1 when it passed none. Throws
// EServiceError when what it passed is not one listening TCP socket.
int PassedListeningSocket()
{
    const int count = sd_listen_fds(1);
    if (count <= 0) {
        return -1;
    }
    const int socket = SD_LISTEN_FDS_START;
    if (count != 1 || sd_is_socket_inet(socket, AF_UNSPEC, SOCK_STREAM, 1, 0) <= 0) {
        throw EServiceError(ServiceMessages::Fill(ServiceMessages::CannotAdopt,
                                                  {{"reason", "expected one listening TCP socket"}}));
    }
    return socket;
}

// The parser takes tens of megabytes for a long sentence, in blocks of up to about 17 MiB, and frees them
// at its end; the server hands freed memory back once it is idle.

// One allocator arena for all threads: with one per thread, each would keep what the largest sentence it
// parsed took, and the tops of the threads' arenas are never handed back. Called before any thread starts.
void ShareOneArena() { mallopt(M_ARENA_MAX, 1); }

// Fixed bounds instead of the allocator's sliding ones, which in a shared arena map, fault in and unmap
// (or grow and shrink the heap for) the parser's big blocks over and over: blocks of up to 32 MiB come
// from the arena, and its free top goes back only beyond 32 MiB. Called after loading, so that the
// dictionary's tables keep mappings of their own.
void KeepParserBlocksInArena()
{
    constexpr int ArenaBlockLimit = 32 << 20; // the most the allocator allows
    mallopt(M_MMAP_THRESHOLD, ArenaBlockLimit);
    mallopt(M_TRIM_THRESHOLD, ArenaBlockLimit);
}

} // namespace

int main(int argc, char** argv)
{
    ShareOneArena();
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

        TServerSettings settings = options.server;
        settings.listeningSocket = PassedListeningSocket();
        settings.maxConnections = RaiseOpenFileLimit(options.server.maxConnections);
        if (settings.maxConnections < options.server.maxConnections) {
            PrintError(ServiceMessages::Fill(ServiceMessages::FewerConnections,
                                             {{"count", std::to_string(settings.maxConnections)},
                                              {"wanted", std::to_string(options.server.maxConnections)}}));
        }

        // The port first: a second service started at the same moment learns at once that it is not
        // needed, and clients may connect while the dictionaries load.
        TServiceServer server(settings, options.logRequests ? LogExchange : TExchangeObserver());
        const int port = server.Bind();
        // SIGINT and SIGTERM end the service cleanly, also while the dictionaries load.
        server.StopOnSignals({SIGINT, SIGTERM});
        TTranslator translator(options.edictPath, options.mecabDictionaryDir);
        if (!options.userWordsPath.empty()) {
            translator.WatchUserWords(options.userWordsPath, PrintError);
        }
        KeepParserBlocksInArena();
        const std::string address =
            settings.listeningSocket >= 0 ? server.Address() : options.server.host + ":" + std::to_string(port);
        std::cerr << ServiceMessages::ProgramName << ": "
                  << ServiceMessages::Fill(ServiceMessages::Listening,
                                           {{"address", address}, {"count", std::to_string(translator.DictionarySize())}})
                  << std::endl;

        server.Run(translator);
        return 0;
    } catch (const EUsageError& error) {
        PrintError(error.what());
        return ExitUsage;
    } catch (const std::exception& error) {
        PrintError(error.what());
        return ExitFailure;
    }
}
