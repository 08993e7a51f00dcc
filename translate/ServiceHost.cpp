/*
 * Reads the environment anew on each call; nothing is cached between calls.
 */
#include "ServiceHost.h"

#include <cstdlib>

Text ServiceHost()
{
    const char* configured = std::getenv(ServiceHostVariable);
    return configured != nullptr && *configured != '\0' ? Text(configured) : Text(DefaultServiceHost);
}
