#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "Text.h"

// The wall clock the store reads for arrival and expiry times; tests hand in their own.
using TClock = std::function<std::chrono::system_clock::time_point()>;

// The cookies a service has set, kept in memory for the life of the client.
class TCookieStore {
public:
    // A store that reads the system clock.
    TCookieStore();
    // A store that reads the given clock.
    explicit TCookieStore(TClock clock);

    // Takes one Set-Cookie (or Set-Cookie2) header value received for a request to requestHost and
    // requestPath; drops it when its domain does not fit the host, replaces a cookie with the same
    // domain, path and name.
    void Store(const Text& headerValue, const Text& requestHost, const Text& requestPath);

    // Deletes every cookie whose expiry time has come.
    void RemoveExpired();

    // The Cookie header value for a request to host and path: "name=value" pairs joined by "; ", longer
    // paths first; empty when no cookie goes with the request. Secure and empty-valued cookies never go.
    Text CookieHeaderFor(const Text& host, const Text& path) const;

    // Number of cookies held (sent or not).
    std::size_t Count() const;

private:
    struct TCookie {
        Text name;
        Text value;
        Text domain;   // lower case, without a leading dot
        bool hostOnly; // no domain attribute: only the very host it came from
        Text path;
        std::optional<std::chrono::system_clock::time_point> expiry;
        bool secure;
    };

    TClock clock;
    std::vector<TCookie> cookies; // in order of arrival
};

// Parses a cookie date ("Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT",
// "Sun Nov  6 08:49:37 1994"), always taken as UTC; nothing when it cannot be read.
std::optional<std::chrono::system_clock::time_point> ParseCookieDate(const Text& date);
