/*
 * Checks which cookies a store keeps and sends back, by storing header texts for a host and path
 * and comparing the Cookie header it then builds. Time comes from a function handed to the store,
 * so tests reach an expiry by moving a variable instead of waiting. The fixture's helpers store a
 * cookie and, before asking for the header, remove expired ones. Two tables cover the domain rules
 * and the date parser, which is called directly.
 */
#include <gtest/gtest.h>

#include "CookieStore.h"

using namespace std::chrono_literals;

namespace {

using TTimePoint = std::chrono::system_clock::time_point;

// 2024-05-01 12:00:00 UTC.
const TTimePoint Start = std::chrono::sys_days(std::chrono::year(2024) / 5 / 1) + 12h;
// Serves as both the storing and the asking path unless a test names another, so by default paths
// do not keep a cookie back.
const Text ServicePath = "/world/english/";

// A store on a clock that moves only when the test moves it.
class CookieStoreTest : public testing::Test {
protected:
    TTimePoint now = Start;
    // The function reads now through the fixture on each call, so a later change of now takes
    // effect at once. now is declared first and is therefore initialized before the store.
    TCookieStore store{[this] { return now; }};

    void Set(const Text& header, const Text& host = "127.0.0.1") { store.Store(header, host, ServicePath); }
    Text HeaderAfterPruning(const Text& host = "127.0.0.1", const Text& path = ServicePath)
    {
        // Expired cookies are removed explicitly before the header is built, so expiry tests
        // depend on both calls in this order.
        store.RemoveExpired();
        return store.CookieHeaderFor(host, path);
    }
};

// The end is exclusive: at 59 seconds the cookie is still sent, at exactly 60 it is gone. The
// count shows that it was removed, not just left out of the header.
TEST_F(CookieStoreTest, MaxAgeCountsFromArrival)
{
    Set("a=1; Max-Age=60");
    now += 59s;
    EXPECT_EQ(HeaderAfterPruning(), "a=1");
    now += 1s;
    EXPECT_EQ(HeaderAfterPruning(), "");
    EXPECT_EQ(store.Count(), 0u);
}

// By max-age alone a would last until 13:00:00, but its date ends it at 12:00:30, so it is there
// after 29 seconds and gone after 30. Attribute names match in any letter case, and dates may use
// hyphens.
TEST_F(CookieStoreTest, ExpiresIsAnAbsoluteTimeAndBeatsMaxAge)
{
    Set("a=1; expires=Wed, 01 May 2024 12:00:30 GMT; max-age=3600");
    Set("b=2; max-age=3600; EXPIRES=Wed, 01-May-2024 13:00:00 GMT");
    now += 29s;
    EXPECT_EQ(HeaderAfterPruning(), "a=1; b=2");
    now += 1s;
    EXPECT_EQ(HeaderAfterPruning(), "b=2");
}

// Dates beyond what the clock can count (year 9999 is a common "never") must not wrap into the past.
TEST_F(CookieStoreTest, ExpiryBeyondTheClocksRangeIsFarFuture)
{
    // A clock that counts nanoseconds in 64 bits ends in 2262, so both dates lie beyond it, one by
    // far and one narrowly. The test then moves to 2124, which such a clock can still hold.
    Set("a=1; expires=Fri, 31 Dec 9999 23:59:59 GMT");
    Set("b=2; expires=Sat, 01 Jan 2300 00:00:00 GMT");
    now += 24h * 365 * 100;
    EXPECT_EQ(HeaderAfterPruning(), "a=1; b=2");
}

// A negative max-age and an unreadable date are treated as if absent; only zero ends a cookie at
// once.
TEST_F(CookieStoreTest, WithoutExpiryACookieLastsForTheRun)
{
    Set("a=1");
    Set("n=2; max-age=-5");
    Set("u=3; expires=not a date");
    now += 24h * 365 * 10;
    EXPECT_EQ(HeaderAfterPruning(), "a=1; n=2; u=3");
}

// The second header replaces the stored cookie and expires at the moment it arrives.
TEST_F(CookieStoreTest, MaxAgeZeroEndsACookieAtOnce)
{
    Set("a=1");
    EXPECT_EQ(HeaderAfterPruning(), "a=1");
    Set("a=1; max-age=0");
    EXPECT_EQ(HeaderAfterPruning(), "");
}

// Only the second header replaces anything. A different path or a different letter case in the
// name makes a separate cookie, which leaves three.
TEST_F(CookieStoreTest, SameDomainPathAndNameReplaces)
{
    Set("a=1; path=/");
    Set("a=2; Path=/");
    Set("a=3; path=/world");
    Set("A=4; path=/");
    EXPECT_EQ(store.Count(), 3u);
    EXPECT_EQ(HeaderAfterPruning(), "a=3; a=2; A=4");
}

// The last slash itself is not part of the default path: "/world/english/" gives "/world/english",
// which is why "/world/englishman" matches too.
TEST_F(CookieStoreTest, DefaultPathIsTheRequestPathUpToItsLastSlash)
{
    Set("a=1");
    EXPECT_EQ(HeaderAfterPruning("127.0.0.1", "/world/english/"), "a=1");
    EXPECT_EQ(HeaderAfterPruning("127.0.0.1", "/world/englishman"), "a=1"); // plain prefix matching
    EXPECT_EQ(HeaderAfterPruning("127.0.0.1", "/world/"), "");
    EXPECT_EQ(HeaderAfterPruning("127.0.0.1", "/"), "");
}

// Path lengths of 15, 7, 1 and 1 set the order; the two equal ones keep their order of arrival.
TEST_F(CookieStoreTest, LongerPathsFirstThenOrderOfArrival)
{
    Set("root=1; path=/");
    Set("mid=2; path=/world/");
    Set("second=3; path=/");
    Set("deep=4; path=/world/english/");
    EXPECT_EQ(HeaderAfterPruning(), "deep=4; mid=2; root=1; second=3");
}

// A value of two quote characters is not empty, so q is sent as it came, while s and e only add to
// the count.
TEST_F(CookieStoreTest, SecureAndEmptyValuedCookiesAreKeptButNeverSent)
{
    Set("s=1; Secure");
    Set("e=");
    Set("q=\"\"");
    Set("a=1");
    EXPECT_EQ(store.Count(), 4u);
    EXPECT_EQ(HeaderAfterPruning(), "q=\"\"; a=1");
}

// Spaces around name and value are trimmed, and later equals signs belong to the value. Headers
// without an equals sign or without a name add nothing to the result.
TEST_F(CookieStoreTest, NameAndValueSplitAtTheFirstEquals)
{
    Set(" token = a=b=c ; path=/");
    Set("noequals; path=/");
    Set("=nameless; path=/");
    EXPECT_EQ(HeaderAfterPruning(), "token=a=b=c");
}

struct TDomainCase {
    const char* name;
    Text requestHost;
    Text header;
    Text sentToHost; // a host the cookie is asked for
    Text expected;   // the Cookie header for sentToHost
};

// Without a domain, or with an empty one, a cookie goes back only to the exact host that set it. A
// domain must cover that host at a label boundary, so example.com does not cover badexample.com,
// and it then reaches sibling hosts too. Case and a leading dot make no difference. A bare top
// level is refused, though localhost may name itself, and an address matches only as a whole.
const TDomainCase DomainCases[] = {
    {"HostOnlyDefault",     "www.example.com", "a=1",                       "www.example.com", "a=1"},
    {"HostOnlyNotToSub",    "example.com",     "a=1",                       "www.example.com", ""},
    {"DomainCoversSub",     "www.example.com", "a=1; domain=.example.com",  "api.example.com", "a=1"},
    {"DomainWithoutDot",    "www.example.com", "a=1; Domain=example.com",   "example.com",     "a=1"},
    {"DomainUpperCase",     "www.example.com", "a=1; DOMAIN=EXAMPLE.COM",   "Www.Example.Com", "a=1"},
    {"OtherDomainDropped",  "www.example.com", "a=1; domain=example.org",   "www.example.com", ""},
    {"SubdomainOfHostDropped", "example.com",  "a=1; domain=www.example.com", "www.example.com", ""},
    {"TopLevelDropped",     "www.example.com", "a=1; domain=.com",          "www.example.com", ""},
    {"SuffixIsNotADomain",  "badexample.com",  "a=1; domain=example.com",   "badexample.com",  ""},
    {"AddressItself",       "127.0.0.1",       "a=1; domain=127.0.0.1",     "127.0.0.1",       "a=1"},
    {"AddressSuffixDropped", "127.0.0.1",      "a=1; domain=0.0.1",         "127.0.0.1",       ""},
    {"LocalhostItself",     "localhost",       "a=1; domain=localhost",     "localhost",       "a=1"},
    {"EmptyDomainIgnored",  "www.example.com", "a=1; domain=",              "www.example.com", "a=1"},
};

class CookieDomainTest : public testing::TestWithParam<TDomainCase> {};

INSTANTIATE_TEST_SUITE_P(Rules, CookieDomainTest, testing::ValuesIn(DomainCases), [](const auto& info) { return info.param.name; });

TEST_P(CookieDomainTest, DomainDecidesWhereACookieGoes)
{
    const auto& row = GetParam();
    // The clock stands still and no row sets an expiry, so nothing has to be pruned before asking.
    TCookieStore store([] { return Start; });
    store.Store(row.header, row.requestHost, ServicePath);
    EXPECT_EQ(store.CookieHeaderFor(row.sentToHost, ServicePath), row.expected);
}

struct TDateCase {
    const char* name;
    Text date;
    // Empty when the date must be rejected, which keeps failure apart from the valid value 0 of
    // the epoch row.
    std::optional<long long> secondsSinceEpoch;
};

// Four notations of one instant must give the same number. Two-digit years split by century: 94 is
// 1994 and 37 is 2037. Dates outside the clock's range are held at its nearest limit, while an
// impossible day such as 31 February is rejected instead of rolling over into March.
const TDateCase DateCases[] = {
    {"Rfc1123",        "Sun, 06 Nov 1994 08:49:37 GMT",   784111777},
    {"Rfc850",         "Sunday, 06-Nov-94 08:49:37 GMT",  784111777},
    {"Asctime",        "Sun Nov  6 08:49:37 1994",        784111777},
    {"Netscape",       "Sun, 06-Nov-1994 08:49:37 GMT",   784111777},
    {"TwoDigitYear2000s", "Thu, 01-Jan-37 00:00:00 GMT",  2114380800},
    {"Epoch",          "Thu, 01 Jan 1970 00:00:00 GMT",   0},
    {"BeforeTheClocksRange", "Thu, 01 Jan 1600 00:00:00 GMT", std::chrono::duration_cast<std::chrono::seconds>(TTimePoint::min().time_since_epoch()).count()},
    {"BeyondTheClocksRange", "Fri, 31 Dec 9999 23:59:59 GMT", std::chrono::duration_cast<std::chrono::seconds>(TTimePoint::max().time_since_epoch()).count()},
    {"NoTime",         "Sun, 06 Nov 1994",                std::nullopt},
    {"NoMonth",        "Sun, 06 1994 08:49:37 GMT",       std::nullopt},
    {"ImpossibleDay",  "Fri, 31 Feb 2025 00:00:00 GMT",   std::nullopt},
    {"BadTime",        "Sun, 06 Nov 1994 25:00:00 GMT",   std::nullopt},
    {"Empty",          "",                                std::nullopt},
};

class CookieDateTest : public testing::TestWithParam<TDateCase> {};

INSTANTIATE_TEST_SUITE_P(Formats, CookieDateTest, testing::ValuesIn(DateCases), [](const auto& info) { return info.param.name; });

TEST_P(CookieDateTest, Parses)
{
    const auto parsed = ParseCookieDate(GetParam().date);
    // ASSERT ends the test on a mismatch, so past this point both values are present or both are
    // missing, and the dereferences below are valid.
    ASSERT_EQ(parsed.has_value(), GetParam().secondsSinceEpoch.has_value());
    if (parsed) {
        // Whole seconds are compared because the clock's limits may carry a fraction; the table
        // cuts it off with the same cast.
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(parsed->time_since_epoch()).count(),
                  *GetParam().secondsSinceEpoch);
    }
}

} // namespace
