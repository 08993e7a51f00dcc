/*
 * Checks how SplitRequestUrl cuts a URL into host, port, Host header, path and request target. A
 * table drives one parameterised test that compares the five results separately, so a failing row
 * shows which of them differ. Further tests cover a NUL byte inside the URL, ports refused with an
 * exception, and a changed lead byte set. That set lives outside the test, so the test that
 * changes it also puts it back.
 */
#include <gtest/gtest.h>

#include "Errors.h"
#include "RequestTarget.h"

namespace {

struct TSplitCase {
    const char* name;
    std::string url;
    std::string host;
    int port;
    std::string hostHeader;
    std::string path;
    std::string target;
};

// The path keeps its raw bytes apart from backslashes, which become slashes; the target also has
// control bytes escaped, so a tab is raw in one and %09 in the other, while a blank stays raw in
// both. In TrailByte5C the first two 0x5C bytes follow lead bytes and belong to characters, so
// only the last one turns into a slash.
const TSplitCase SplitCases[] = {
    {"ServiceUrl",     "http://127.0.0.1:8047/world/english/?before=a&wb_lp=ENJA", "127.0.0.1", 8047, "127.0.0.1:8047", "/world/english/", "/world/english/?before=a&wb_lp=ENJA"},
    {"NoPortIs80",     "http://example.com/world/english/?before=a",  "example.com", 80,   "example.com",      "/world/english/", "/world/english/?before=a"},
    {"Port80NotShown", "http://example.com:80/x",                     "example.com", 80,   "example.com",      "/x",              "/x"},
    {"EmptyPortIs80",  "http://example.com:/x",                       "example.com", 80,   "example.com",      "/x",              "/x"},
    {"HostOnly",       "http://example.com",                          "example.com", 80,   "example.com",      "/",               "/"},
    {"QueryRightAfterHost", "http://h:81?a=b",                        "h",           81,   "h:81",             "/",               "/?a=b"},
    {"DocumentKept",   "http://h/a/page.html?q=1",                    "h",           80,   "h",                "/a/page.html",    "/a/page.html?q=1"},
    {"FragmentOfPath", "http://h/a/b#frag",                           "h",           80,   "h",                "/a/b",            "/a/b"},
    {"FragmentOfQuery", "http://h/a/?x=1#y?z",                        "h",           80,   "h",                "/a/",             "/a/?x=1"},
    {"BackslashHost",  "http://h\\world\\?x=\\",                      "h",           80,   "h",                "/world/",         "/world/?x=/"},
    {"TrailByte5C",    "http://h/?x=\x95\x5C\x83\x5C\\",              "h",           80,   "h",                "/",               "/?x=\x95\x5C\x83\x5C/"},
    {"LeadByteLast",   "http://h/?x=\x95",                            "h",           80,   "h",                "/",               "/?x=\x95"},
    {"ControlInPath",  "http://h/a b\t/?x=\x7F",                     "h",           80,   "h",                "/a b\t/",         "/a b%09/?x=%7F"},
    {"NoScheme",       "h:90/p?q",                                    "h",           90,   "h:90",             "/p",              "/p?q"},
};

class RequestTargetTest : public testing::TestWithParam<TSplitCase> {};

// The row's name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Urls, RequestTargetTest, testing::ValuesIn(SplitCases), [](const auto& info) { return info.param.name; });

TEST_P(RequestTargetTest, SplitsAsExpected)
{
    const auto& row = GetParam();
    const TRequestTarget split = SplitRequestUrl(row.url);
    EXPECT_EQ(split.host, row.host);
    EXPECT_EQ(split.port, row.port);
    EXPECT_EQ(split.hostHeader, row.hostHeader);
    EXPECT_EQ(split.path, row.path);
    EXPECT_EQ(split.target, row.target);
}

TEST(RequestTarget, NulByteInTheQueryIsEscaped)
{
    // The length is passed because a C string would end at the NUL; 13 counts that byte and the b
    // after it.
    const Text url("http://h/?a\0b", 13);
    EXPECT_EQ(SplitRequestUrl(url).target, "/?a%00b");
}

TEST(RequestTarget, WithoutLeadBytesA5CIsAlwaysABackslash)
{
    const TLeadByteSet saved = LeadBytes();
    SetLeadBytes(TLeadByteSet());
    // With no lead bytes set, 0x95 starts no pair, so the 0x5C after it becomes a slash.
    const Text target = SplitRequestUrl("http://h/?x=\x95\x5C").target;
    SetLeadBytes(saved);
    EXPECT_EQ(target, "/?x=\x95/");
}

TEST(RequestTarget, PortThatCannotExistIsASocketError)
{
    // 0 and 65536 lie just outside the valid range; the other two are not plain digits.
    for (const char* url : {"http://h:0/", "http://h:65536/", "http://h:8a/", "http://h:-1/"}) {
        try {
            SplitRequestUrl(url);
            // Records the failure without leaving the loop, so the remaining URLs are still tried.
            ADD_FAILURE() << url << " was accepted";
        } catch (const EIdSocketError& error) {
            EXPECT_EQ(error.Message(), "Socket Error # 10049\r\nCannot assign requested address.") << url;
        }
    }
}

} // namespace
