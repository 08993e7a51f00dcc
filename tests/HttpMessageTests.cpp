/*
 * Pins down how HTTP text is read and written: status lines, header lists, length and chunk
 * values, GET requests and folded header lines. The tests pass literal strings in and compare what
 * comes back, without a shared fixture, so their order does not matter. Bad input is expected to
 * come back as a value, -1 for a status code and std::nullopt for a length or chunk size. The
 * folding tests cut the composed text back into lines before they look at it.
 */
#include <gtest/gtest.h>

#include "HttpMessage.h"

namespace {

TEST(HttpMessage, StatusCodes)
{
    struct TRow {
        const char* statusLine;
        int code;
    };
    // Spaces end the first word and a run of them counts as one. A tab does not end it, so
    // "HTTP/1.1\t200 OK" has "OK" where the code should be and gives -1, yet a tab after that
    // space is skipped. The first word itself is not checked: "X 100 Continue" gives 100.
    const TRow rows[] = {
        {"HTTP/1.1 200 OK", 200},     {"HTTP/1.0 404 Not Found", 404}, {"HTTP/1.1    302 Found", 302},
        {"HTTP/1.1 204", 204},        {"HTTP/1.1 abc", -1},            {"HTTP/1.1 20x OK", -1},
        {"HTTP/1.1", -1},             {"HTTP/1.1 ", -1},               {"", -1},
        {"HTTP/1.1 -200 OK", -1},     {"HTTP/1.1 9999999999 Big", -1}, {"X 100 Continue", 100},
        {"HTTP/1.1 200\tOK", -1},    {"HTTP/1.1 \t200 OK", 200},     {"HTTP/1.1\t200 OK", -1},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ParseStatusCode(row.statusLine), row.code) << row.statusLine;
}

TEST(HttpMessage, HeaderNamesIgnoreCaseAndContinuationLinesJoinWithOneSpace)
{
    THeaderList headers;
    // "no colon here" follows the X-Long lines but starts without a blank, so it must neither
    // extend that value nor become a header.
    for (const char* line : {"Content-Type:  text/html ", "set-cookie: a=1", "X-Long: one", "  two", "\tthree",
                             "no colon here", "SET-COOKIE: b=2"})
        headers.AddLine(line);
    EXPECT_EQ(headers.Value("content-type"), "text/html");
    EXPECT_EQ(headers.Value("x-long"), "one two three");
    EXPECT_EQ(headers.Values("Set-Cookie"), (std::vector<Text>{"a=1", "b=2"}));
    EXPECT_EQ(headers.Value("Location"), std::nullopt);
}

TEST(HttpMessage, ContinuationWithNothingBeforeItIsIgnored)
{
    THeaderList headers;
    headers.AddLine(" orphan");
    headers.AddLine("A: 1");
    EXPECT_EQ(headers.Value("A"), "1");
    EXPECT_EQ(headers.Values("orphan"), std::vector<Text>{});
}

TEST(HttpMessage, CloseValues)
{
    EXPECT_TRUE(SaysClose("close"));
    EXPECT_TRUE(SaysClose("  CLOSE "));
    EXPECT_TRUE(SaysClose("\tClose"));
    EXPECT_FALSE(SaysClose("keep-alive"));
    // The whole trimmed value has to be "close"; a list that merely contains it does not count.
    EXPECT_FALSE(SaysClose("close, keep-alive"));
    EXPECT_FALSE(SaysClose("closed"));
    EXPECT_FALSE(SaysClose(""));
}

TEST(HttpMessage, ContentLengths)
{
    EXPECT_EQ(ParseContentLength("0"), 0u);
    EXPECT_EQ(ParseContentLength(" 1000 "), 1000u);
    EXPECT_EQ(ParseContentLength("-1"), std::nullopt);
    EXPECT_EQ(ParseContentLength("12a"), std::nullopt);
    EXPECT_EQ(ParseContentLength(""), std::nullopt);
    EXPECT_EQ(ParseContentLength("99999999999999999999999"), std::nullopt);
}

TEST(HttpMessage, ChunkSizes)
{
    EXPECT_EQ(ParseChunkSize("0"), 0u);
    EXPECT_EQ(ParseChunkSize("1a"), 26u);
    EXPECT_EQ(ParseChunkSize("FF ; name=value"), 255u);
    EXPECT_EQ(ParseChunkSize("10;x"), 16u);
    EXPECT_EQ(ParseChunkSize(""), std::nullopt);
    EXPECT_EQ(ParseChunkSize("g"), std::nullopt);
    EXPECT_EQ(ParseChunkSize("-1"), std::nullopt);
    // Seventeen hex digits need more than 64 bits, so the result is nullopt and not a wrapped
    // number.
    EXPECT_EQ(ParseChunkSize("11111111111111111"), std::nullopt);
}

TEST(HttpMessage, RequestWithAndWithoutCookie)
{
    EXPECT_EQ(ComposeGetRequest("/world/english/?before=Hello%20world&wb_lp=ENJA", "example.com", ""),
              "GET /world/english/?before=Hello%20world&wb_lp=ENJA HTTP/1.1\r\n"
              "Host: example.com\r\n"
              "Accept: text/html, */*\r\n"
              "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"
              "\r\n");
    EXPECT_EQ(ComposeGetRequest("/", "h:81", "a=1; b=2"),
              "GET / HTTP/1.1\r\nHost: h:81\r\nAccept: text/html, */*\r\n"
              "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\nCookie: a=1; b=2\r\n\r\n");
}

// Splits at each CRLF and drops it. The rest after the last CRLF is added too, so unfolded text
// gives one element and "a\r\n b" gives "a" and " b".
std::vector<std::string> Lines(const std::string& folded)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = folded.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(folded.substr(start, end - start));
    lines.push_back(folded.substr(start));
    return lines;
}

TEST(HttpMessage, ShortLinesAreNotFolded)
{
    const Text value(1024 - 8, 'v'); // "Cookie: " + value is exactly 1024 bytes
    EXPECT_EQ(FoldHeaderLine("Cookie", value), "Cookie: " + value);
}

TEST(HttpMessage, LongCookieLineFoldsAfterBlanksIntoLinesOfAtMost1024Bytes)
{
    Text value;
    // The 300 pairs add up to 3488 bytes, enough to need several folds.
    for (int index = 0; index < 300; ++index)
        value += (index ? "; c" : "c") + std::to_string(index) + "=value";
    const auto lines = Lines(FoldHeaderLine("Cookie", value));
    ASSERT_GT(lines.size(), 2u);
    EXPECT_TRUE(lines.front().starts_with("Cookie: c0=value; "));
    Text unfolded = lines.front();
    for (std::size_t index = 0; index < lines.size(); ++index) {
        EXPECT_LE(lines[index].size(), 1024u) << index;
        if (index > 0) {
            // The CRLF goes in front of the blank, which then opens the next line, so joining the
            // lines restores the text.
            ASSERT_TRUE(lines[index].starts_with(" c")) << lines[index].substr(0, 20);
            EXPECT_TRUE(lines[index - 1].ends_with(";")) << index;
            unfolded += lines[index];
        }
    }
    EXPECT_EQ(unfolded, "Cookie: " + value); // a receiver's unfolding gives the line back
}

TEST(HttpMessage, FoldsAfterACommaButNeverInsideQuotes)
{
    // The quoted part alone is 1205 bytes. Its inner comma and blanks are no fold points, so the
    // first line may exceed 1024 bytes, and the fold after the outer comma adds a blank of its
    // own.
    const Text quoted = "\"" + Text(600, 'q') + " , " + Text(600, 'q') + "\"";
    const auto lines = Lines(FoldHeaderLine("X", quoted + "," + Text(100, 'z')));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "X: " + quoted + ",");
    EXPECT_EQ(lines[1], " " + Text(100, 'z'));
}

TEST(HttpMessage, ALineWithoutAFoldPointStaysWhole)
{
    const Text value(3000, 'v');
    EXPECT_EQ(FoldHeaderLine("Cookie", value), "Cookie: " + value);
}

} // namespace
