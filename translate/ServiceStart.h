#pragma once

#include <functional>
#include <string>

#include "Text.h"

// Starting the local translation service on demand, for a client whose connection to it was refused
// (the session has no systemd socket for it, or began before the package was installed).

// Longest wait, after starting the service, for it to accept connections.
inline constexpr int ServiceStartWaitMs = 2000;
// File name of the service program, installed beside the client programs.
inline constexpr const char* ServiceProgramName = "remuto-service";
// File name of the started service's log, in $XDG_STATE_HOME/remuto.
inline constexpr const char* ServiceLogName = "remuto-service.log";

// A service that a client may start: the address it listens on and the program that serves it.
struct TLocalService {
    Text host;           // numeric IPv4 address, as the client's URL writes it
    int port = 0;
    std::string program; // absolute path of the service program
    std::string logFile; // its standard output and error are appended here; empty: /dev/null
};

// The installed service for the built-in default host: remuto-service in the folder of the running
// program, logging to $XDG_STATE_HOME/remuto/remuto-service.log (~/.local/state when unset).
TLocalService InstalledLocalService();

// Starts `program --listen host:port` detached from this process (a session of its own, standard input
// from /dev/null, output to the log) and waits up to ServiceStartWaitMs until host:port accepts a
// connection. True when it does; false when the program is missing or nothing listens in time. Never throws.
bool StartLocalService(const TLocalService& service);

// Asked when connecting to host:port was refused: true when it started a service there that now listens,
// so that one more connection is worth trying.
using TRefusedConnectHandler = std::function<bool(const Text& host, int port)>;

// The handler for `service`: starts it only when host:port is its address.
TRefusedConnectHandler StartServiceWhenRefused(std::function<TLocalService()> service);
