// The cookie store with Set-Cookie values and request hosts and paths in any mix. The input is lines
// (LF never reaches the store: the response reader splits at it), taken three at a time as host, path
// and Set-Cookie value. After each one the Cookie header for every host and path seen so far must be
// well-formed and may only carry cookies that were set for a matching host and path, not marked secure,
// with a value.
#include <arpa/inet.h>

#include "CookieStore.h"
#include "FuzzSupport.h"

namespace {

struct TSetCookie {
    Text host; // lower case
    Text path;
    Text name;
    Text value;
    std::vector<Text> attributes; // as they stand, between the ";"
};

Text Lower(std::string_view text)
{
    Text lower(text);
    for (char& ch : lower)
        ch = LowerAscii(ch);
    return lower;
}

bool IsDottedAddress(const Text& host)
{
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1;
}

TSetCookie Parse(const Text& host, const Text& path, const Text& value)
{
    TSetCookie cookie{Lower(host), path, {}, {}, SplitAt(value, ';')};
    const Text nameValue = cookie.attributes.front();
    cookie.attributes.erase(cookie.attributes.begin());
    const auto equals = nameValue.find('=');
    cookie.name = Text(Trim(std::string_view(nameValue).substr(0, equals)));
    if (equals != Text::npos)
        cookie.value = Text(Trim(std::string_view(nameValue).substr(equals + 1)));
    return cookie;
}

// The attribute's value when its name is `name` in any letter case.
std::optional<std::string_view> Attribute(std::string_view attribute, std::string_view name)
{
    const auto equals = attribute.find('=');
    if (!EqualsIgnoringCase(Trim(attribute.substr(0, equals)), name))
        return std::nullopt;
    std::string_view value = equals == std::string_view::npos ? std::string_view() : Trim(attribute.substr(equals + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

// True when a cookie set for `setter` may go to `host`: the same host, or both in one domain that has an
// inner dot (or is the setter itself); a dotted address receives only its own cookies.
bool HostMayReceive(const Text& host, const Text& setter)
{
    if (host == setter)
        return true;
    if (IsDottedAddress(host))
        return false;
    // A dotted address can only name itself as the domain; names below it still lie in it.
    if (IsDottedAddress(setter))
        return host.ends_with("." + setter);
    // The domain is the host itself or a name above it.
    std::size_t start = 0;
    for (;;) {
        const Text domain = host.substr(start);
        const bool setterIn = setter == domain || (setter.ends_with("." + domain));
        if (setterIn && (domain == setter || domain.find('.') != Text::npos))
            return true;
        const auto dot = host.find('.', start);
        if (dot == Text::npos)
            return false;
        start = dot + 1;
    }
}

// True when `path` lies under a path the cookie may have: its path attribute, or the setter's path up to
// its last "/".
bool PathMayReceive(const Text& path, const TSetCookie& cookie)
{
    const auto lastSlash = cookie.path.rfind('/');
    const Text defaultPath = lastSlash == Text::npos || lastSlash == 0 ? "/" : cookie.path.substr(0, lastSlash);
    if (path.starts_with(defaultPath))
        return true;
    for (const Text& attribute : cookie.attributes)
        if (const auto value = Attribute(attribute, "path"); value && value->starts_with('/') && path.starts_with(*value))
            return true;
    return false;
}

bool IsSecure(const TSetCookie& cookie)
{
    for (const Text& attribute : cookie.attributes)
        if (Attribute(attribute, "secure"))
            return true;
    return false;
}

void CheckHeader(const Text& header, const Text& host, const Text& path, const std::vector<TSetCookie>& setCookies)
{
    if (header.empty())
        return;
    FUZZ_CHECK(header.find('\n') == Text::npos);
    // Pairs joined by "; "; neither names nor values hold a ";".
    const std::vector<std::string> pairs = SplitAt(header, ';');
    for (std::size_t index = 0; index < pairs.size(); ++index) {
        std::string_view pair = pairs[index];
        if (index > 0) {
            FUZZ_CHECK(pair.starts_with(' '));
            pair.remove_prefix(1);
        }
        const auto equals = pair.find('=');
        FUZZ_CHECK(equals != std::string_view::npos && equals > 0 && equals + 1 < pair.size());
        const std::string_view name = pair.substr(0, equals);
        const std::string_view value = pair.substr(equals + 1);
        bool found = false;
        for (const TSetCookie& cookie : setCookies)
            found = found || (cookie.name == name && cookie.value == value && !IsSecure(cookie) &&
                              HostMayReceive(Lower(host), cookie.host) && PathMayReceive(path, cookie));
        FUZZ_CHECK(found);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = SplitAt(Bytes(data, size), '\n');
    TCookieStore store([] { return std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 50)); });
    std::vector<TSetCookie> setCookies;
    std::vector<std::pair<Text, Text>> requests;
    for (std::size_t line = 0; line + 2 < lines.size() && setCookies.size() < 32; line += 3) {
        const Text& host = lines[line];
        const Text& path = lines[line + 1];
        store.Store(lines[line + 2], host, path);
        setCookies.push_back(Parse(host, path, lines[line + 2]));
        requests.emplace_back(host, path);
        store.RemoveExpired();
        for (const auto& [requestHost, requestPath] : requests)
            CheckHeader(store.CookieHeaderFor(requestHost, requestPath), requestHost, requestPath, setCookies);
    }
    FUZZ_CHECK(store.Count() <= setCookies.size());
    return 0;
}
