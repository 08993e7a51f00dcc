/*
 * Turns Set-Cookie values into stored cookies and builds the Cookie header for later requests from
 * them. Store starts a cookie with defaults taken from the request, lets the attributes override
 * them, and puts the result into the `cookies` vector, which CookieHeaderFor then filters and
 * sorts. Expiry times are set in Store but acted on only in RemoveExpired, so an expired cookie
 * still goes out until RemoveExpired has run. The clock is read through the injected function, and
 * the parsing helpers keep no state.
 */
#include "CookieStore.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <string_view>
#include <utility>

namespace {

using TTimePoint = std::chrono::system_clock::time_point;


// The result is a view into the argument and lasts only as long as its text. The length check
// keeps a lone quote from counting as both the opening and the closing one.
std::string_view Unquote(std::string_view text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

// Host and domain names are lowered both when stored and when looked up, so HostInDomain can
// compare them byte by byte.
Text LowerCase(std::string_view text)
{
    Text lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
    return lower;
}

bool IsIpv4Address(const Text& host)
{
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1;
}

// True when host lies in domain: the same name, or a name below it (never for a dotted address).
bool HostInDomain(const Text& host, const Text& domain)
{
    if (host == domain)
        return true;
    if (IsIpv4Address(host) || host.size() <= domain.size())
        return false;
    // The dot must stand right before the suffix: "badexample.org" ends with "example.org", but
    // index 14 - 11 - 1 = 2 holds 'd', so it does not match.
    return host.ends_with(domain) && host[host.size() - domain.size() - 1] == '.';
}

// The path a cookie without a path attribute gets: the request path up to its last "/", "/" at least.
Text DefaultCookiePath(const Text& requestPath)
{
    const auto lastSlash = requestPath.rfind('/');
    // A slash at index 0 would give an empty path. "/a/b" gives "/a", while "/a" gives "/".
    if (lastSlash == Text::npos || lastSlash == 0)
        return "/";
    return requestPath.substr(0, lastSlash);
}

// Takes an optional sign and then digits only; an empty text, a lone sign or any other character
// gives nothing.
std::optional<long long> ParseMaxAge(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    constexpr long long LongestMaxAge = 100LL * 365 * 24 * 3600; // keeps the time arithmetic in range
    long long seconds = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        // Capping after every digit keeps the product in range however long the text is: the value
        // carried over is at most 3,153,600,000.
        seconds = std::min(seconds * 10 + (ch - '0'), LongestMaxAge);
    }
    return negative ? -seconds : seconds;
}

// The limit of four digits rules out overflow. ParseCookieDate also relies on the empty result to
// tell words from numbers.
std::optional<int> ParseNumber(std::string_view digits)
{
    if (digits.empty() || digits.size() > 4)
        return std::nullopt;
    int value = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    return value;
}

// Only the first three letters count, so "Nov" and "November" both give 11.
std::optional<unsigned> ParseMonth(std::string_view name)
{
    static constexpr std::array<std::string_view, 12> Months = {"jan", "feb", "mar", "apr", "may", "jun",
                                                                "jul", "aug", "sep", "oct", "nov", "dec"};
    if (name.size() < 3)
        return std::nullopt;
    for (unsigned index = 0; index < Months.size(); ++index)
        if (EqualsIgnoringCase(name.substr(0, 3), Months[index]))
            return index + 1;
    return std::nullopt;
}

struct TClockTime {
    int hours;
    int minutes;
    int seconds;
};

std::optional<TClockTime> ParseClockTime(std::string_view text)
{
    const auto firstColon = text.find(':');
    // With no first colon the start position wraps round to 0, which is harmless, as the check
    // below then returns. A third colon would end up in the seconds, where ParseNumber refuses it.
    const auto secondColon = text.find(':', firstColon + 1);
    if (firstColon == std::string_view::npos || secondColon == std::string_view::npos)
        return std::nullopt;
    const auto hours = ParseNumber(text.substr(0, firstColon));
    const auto minutes = ParseNumber(text.substr(firstColon + 1, secondColon - firstColon - 1));
    const auto seconds = ParseNumber(text.substr(secondColon + 1));
    // Second 60 is let through for leap seconds; the later addition carries it into the next
    // minute.
    if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 60)
        return std::nullopt;
    return TClockTime{*hours, *minutes, *seconds};
}

} // namespace

// Reads the date token by token, telling the parts by their form rather than by a fixed layout, so
// one loop handles all the accepted formats. Words that are not a month, such as "GMT", are passed
// over.
std::optional<TTimePoint> ParseCookieDate(const Text& date)
{
    std::optional<int> day;
    std::optional<unsigned> month;
    std::optional<int> year;
    std::optional<TClockTime> clockTime;

    std::string_view rest = date;
    while (!rest.empty()) {
        const auto tokenStart = rest.find_first_not_of(" \t,-");
        if (tokenStart == std::string_view::npos)
            break;
        rest.remove_prefix(tokenStart);
        const auto tokenEnd = rest.find_first_of(" \t,-");
        const std::string_view token = rest.substr(0, tokenEnd);
        rest.remove_prefix(token.size());

        if (token.find(':') != std::string_view::npos) {
            clockTime = ParseClockTime(token);
            if (!clockTime)
                return std::nullopt;
        } else if (const auto number = ParseNumber(token)) {
            // The first number of at most two digits is the day and the next number is the year,
            // so the day must come first. Two-digit years split at 70: 94 becomes 1994 and 25
            // becomes 2025. A third number makes the date unreadable.
            if (!day && token.size() <= 2)
                day = *number;
            else if (!year)
                year = token.size() <= 2 ? (*number < 70 ? 2000 + *number : 1900 + *number) : *number;
            else
                return std::nullopt;
        } else if (!month) {
            month = ParseMonth(token); // a weekday name leaves it unset
        }
    }
    if (!day || !month || !year || !clockTime)
        return std::nullopt;
    const std::chrono::year_month_day calendarDay{std::chrono::year(*year), std::chrono::month(*month),
                                                  std::chrono::day(static_cast<unsigned>(*day))};
    // Refuses days the month does not have, such as 31 Feb or day 0.
    if (!calendarDay.ok())
        return std::nullopt;
    const std::chrono::sys_seconds moment = std::chrono::sys_days(calendarDay) + std::chrono::hours(clockTime->hours) +
                                            std::chrono::minutes(clockTime->minutes) +
                                            std::chrono::seconds(clockTime->seconds);
    // The clock counts in fine steps and so spans only some centuries around 1970; a date outside that span
    // (the common "31 Dec 9999") would wrap around, so it becomes the span's end instead.
    if (moment <= std::chrono::ceil<std::chrono::seconds>(TTimePoint::min()))
        return TTimePoint::min();
    if (moment >= std::chrono::floor<std::chrono::seconds>(TTimePoint::max()))
        return TTimePoint::max();
    return std::chrono::time_point_cast<TTimePoint::duration>(moment);
}

TCookieStore::TCookieStore() : TCookieStore([] { return std::chrono::system_clock::now(); }) {}

TCookieStore::TCookieStore(TClock clock) : clock(std::move(clock)) {}

void TCookieStore::Store(const Text& headerValue, const Text& requestHost, const Text& requestPath)
{
    std::string_view rest = headerValue;
    const auto nameValueEnd = rest.find(';');
    // Without a ';' this takes the whole text, which leaves `rest` empty and skips the attribute
    // loop.
    const std::string_view nameValue = rest.substr(0, nameValueEnd);
    rest.remove_prefix(nameValue.size());

    TCookie cookie;
    const auto equals = nameValue.find('=');
    cookie.name = Text(Trim(nameValue.substr(0, equals)));
    // Only the first '=' divides, so "a=b=c" has the value "b=c". Quotes around the value are
    // kept, unlike those around attribute values.
    cookie.value = equals == std::string_view::npos ? Text() : Text(Trim(nameValue.substr(equals + 1)));
    if (cookie.name.empty())
        return;

    const Text host = LowerCase(requestHost);
    cookie.domain = host;
    cookie.hostOnly = true;
    cookie.path = DefaultCookiePath(requestPath);
    cookie.secure = false;
    std::optional<TTimePoint> expires;
    std::optional<long long> maxAge;

    while (!rest.empty()) {
        // `rest` starts with a ';' on every pass, because each attribute is cut just before the
        // next one.
        rest.remove_prefix(1); // the ';'
        const std::string_view attribute = rest.substr(0, rest.find(';'));
        rest.remove_prefix(attribute.size());
        const auto attributeEquals = attribute.find('=');
        const std::string_view attributeName = Trim(attribute.substr(0, attributeEquals));
        const std::string_view attributeValue =
            attributeEquals == std::string_view::npos ? std::string_view() : Unquote(Trim(attribute.substr(attributeEquals + 1)));

        if (EqualsIgnoringCase(attributeName, "path")) {
            if (!attributeValue.empty() && attributeValue.front() == '/')
                cookie.path = Text(attributeValue);
        } else if (EqualsIgnoringCase(attributeName, "domain")) {
            Text domain = LowerCase(attributeValue);
            if (!domain.empty() && domain.front() == '.')
                domain.erase(0, 1);
            // An empty domain leaves the cookie host-only. `rest` has already moved on, so the
            // loop still advances.
            if (domain.empty())
                continue;
            // A domain attribute may widen a cookie to a domain with an inner dot, never to a top-level name.
            if (!HostInDomain(host, domain) || (domain != host && domain.find('.') == Text::npos))
                return;
            cookie.domain = std::move(domain);
            cookie.hostOnly = false;
        } else if (EqualsIgnoringCase(attributeName, "expires")) {
            // An unreadable date leaves an earlier readable one in force.
            if (const auto date = ParseCookieDate(Text(attributeValue)))
                expires = date;
        } else if (EqualsIgnoringCase(attributeName, "max-age")) {
            if (const auto seconds = ParseMaxAge(attributeValue))
                maxAge = seconds;
        } else if (EqualsIgnoringCase(attributeName, "secure")) {
            cookie.secure = true;
        }
    }

    if (expires)
        cookie.expiry = expires;
    else if (maxAge && *maxAge >= 0)
        cookie.expiry = clock() + std::chrono::seconds(*maxAge);

    const auto sameCookie = std::find_if(cookies.begin(), cookies.end(), [&](const TCookie& stored) {
        return stored.domain == cookie.domain && stored.path == cookie.path && stored.name == cookie.name;
    });
    // Replacing in place keeps the cookie's position in the vector. A service can delete a cookie
    // by sending it again with a past date: it takes the old one's place, and the next
    // RemoveExpired drops it.
    if (sameCookie != cookies.end())
        *sameCookie = std::move(cookie);
    else
        cookies.push_back(std::move(cookie));
}

void TCookieStore::RemoveExpired()
{
    const TTimePoint now = clock();
    // A cookie without an expiry stays until it is replaced. Because the comparison includes
    // equality, Max-Age=0 is already due at the moment it was stored.
    std::erase_if(cookies, [&](const TCookie& cookie) { return cookie.expiry && *cookie.expiry <= now; });
}

Text TCookieStore::CookieHeaderFor(const Text& host, const Text& path) const
{
    const Text lowerHost = LowerCase(host);
    // Points into `cookies`, which does not change during this call.
    std::vector<const TCookie*> going;
    for (const auto& cookie : cookies) {
        const bool domainMatches = cookie.hostOnly ? lowerHost == cookie.domain : HostInDomain(lowerHost, cookie.domain);
        if (!cookie.value.empty() && !cookie.secure && domainMatches && path.starts_with(cookie.path))
            going.push_back(&cookie);
    }
    // Being stable, the sort keeps vector order among paths of equal length; "/a/b" goes before
    // "/".
    std::stable_sort(going.begin(), going.end(),
                     [](const TCookie* a, const TCookie* b) { return a->path.size() > b->path.size(); });

    Text header;
    for (const TCookie* cookie : going) {
        if (!header.empty())
            header += "; ";
        header += cookie->name + "=" + cookie->value;
    }
    return header;
}

std::size_t TCookieStore::Count() const { return cookies.size(); }
