#pragma once

#include "Text.h"

// Host (and optional ":port") of the translation service used when nothing else is set: the local
// stand-in service.
inline constexpr const char* DefaultServiceHost = "127.0.0.1:8047";

// Environment variable that points the program at another service.
inline constexpr const char* ServiceHostVariable = "REMUTO_SERVICE_HOST";

// The service host of this run: REMUTO_SERVICE_HOST when it is set and not empty, else DefaultServiceHost.
Text ServiceHost();
