/*
 * Cuts a URL into the parts needed to connect and to write a request. Backslashes are turned
 * first, so that the later searches need look for "/" alone. The scheme is then dropped, the
 * authority split into host and port, and what remains split into path and query. Control bytes
 * are escaped last, in the target alone.
 */
#include "RequestTarget.h"

#include <string_view>

#include "Errors.h"

namespace {

constexpr std::string_view SchemeSeparator = "://";
constexpr int MaxPort = 65535;
// connect() to a port that cannot exist fails with "Cannot assign requested address."
constexpr int BadPortError = 10049;

// Steps by character because 0x5C can be the second byte of a double-byte one: 0x95 0x5C stays
// whole, while a lone 0x5C becomes "/".
Text SlashesForBackslashes(const Text& url)
{
    Text result = url;
    for (std::size_t pos = 0; pos < result.size(); pos += CharLengthAt(result, pos))
        if (result[pos] == '\\')
            result[pos] = '/';
    return result;
}

bool IsControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

Text EscapeControlBytes(std::string_view raw)
{
    static constexpr char HexDigits[] = "0123456789ABCDEF";
    Text escaped;
    escaped.reserve(raw.size());
    for (char ch : raw) {
        const auto byte = static_cast<unsigned char>(ch);
        if (IsControlByte(byte)) {
            escaped += '%';
            escaped += HexDigits[byte >> 4];
            escaped += HexDigits[byte & 0x0F];
        } else {
            escaped += ch;
        }
    }
    return escaped;
}

// An empty port, as in "host:", means 80; leading zeros are accepted, so "0080" is 80 too.
int ParsePort(std::string_view digits)
{
    if (digits.empty())
        return DefaultHttpPort;
    int port = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9')
            throw EIdSocketError(BadPortError);
        // Checking the limit after each digit keeps port from overflowing on long input: "65536"
        // goes from 6553 to 65536 and throws.
        port = port * 10 + (ch - '0');
        if (port > MaxPort)
            throw EIdSocketError(BadPortError);
    }
    if (port == 0)
        throw EIdSocketError(BadPortError);
    return port;
}

} // namespace

TRequestTarget SplitRequestUrl(const Text& url)
{
    const Text slashed = SlashesForBackslashes(url);
    // The views below point into slashed, so it must outlive them.
    std::string_view rest = slashed;

    if (const auto schemeEnd = rest.find(SchemeSeparator); schemeEnd != std::string_view::npos)
        rest.remove_prefix(schemeEnd + SchemeSeparator.size());

    // The authority ends where the path, the query or a fragment begins.
    const auto authorityEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, authorityEnd);
    rest.remove_prefix(authority.size());

    TRequestTarget result;
    if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
        result.host = Text(authority.substr(0, colon));
        result.port = ParsePort(authority.substr(colon + 1));
    } else {
        result.host = Text(authority);
    }
    result.hostHeader = result.host;
    if (result.port != DefaultHttpPort)
        result.hostHeader += ":" + std::to_string(result.port);

    // A fragment is never sent: it starts at the first "#" of the query, or of the path when there is no query.
    const auto queryStart = rest.find('?');
    const auto fragmentStart = rest.find('#', queryStart == std::string_view::npos ? 0 : queryStart);
    rest = rest.substr(0, fragmentStart);

    Text path(rest.substr(0, rest.find('?')));
    if (path.empty() || path.front() != '/')
        path.insert(path.begin(), '/');
    const std::string_view query = queryStart == std::string_view::npos || queryStart >= rest.size()
                                       ? std::string_view()
                                       : rest.substr(queryStart);

    // A raw CR or LF would end the request line early; path itself keeps its bytes unescaped.
    result.target = EscapeControlBytes(path) + EscapeControlBytes(query);
    result.path = std::move(path);
    return result;
}
