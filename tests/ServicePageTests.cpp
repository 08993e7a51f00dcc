/*
 * Checks the service's pages, routing and command line without opening a socket. Text put into a
 * page by TranslationPage is read back with the client's ExciteSorceProcess and DecodeEntities,
 * which holds both sides to one page format. AnswerTarget receives raw request targets and a real
 * translator over the small fixture dictionary, and its replies are compared with pages built by
 * the same page functions. ParseOptions is checked with a table of listen addresses and refusals,
 * then for the other options and the defaults. Japanese text is written as Shift_JIS bytes.
 */
#include "Escaping.h"
#include "Extraction.h"
#include "service/Messages.h"
#include "service/Options.h"
#include "service/Page.h"
#include "service/Routing.h"
#include "service/ServiceError.h"
#include "support/ServiceSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace http = boost::beast::http;

namespace {

// Serves two tables: for the escaping test it is plain input and output, while for the round trip
// text is the translation and escaped is the form it must have inside the page.
struct TEscapeCase {
    const char* name;
    std::string text;
    std::string escaped;
};

// Only the less-than sign, the greater-than sign and the double quote change; an ampersand stays
// as it is. Escaping the angle brackets keeps a translation that contains an end tag from closing
// the text area early. The three characters are 0x3C, 0x3E and 0x22, all below 0x40, the lowest
// Shift_JIS trail byte, so replacing them byte by byte cannot split a Japanese character.
const TEscapeCase EscapeCases[] = {
    {"Plain",               "cat",                 "cat"},
    {"LessThan",            "1 < 2",               "1 &lt; 2"},
    {"GreaterThan",         "2 > 1",               "2 &gt; 1"},
    {"DoubleQuote",         "say \"hi\"",          "say &quot;hi&quot;"},
    {"AmpersandStays",      "R&D &lt;",            "R&D &lt;"},
    {"EndTagCannotForm",    "</textarea>",         "&lt;/textarea&gt;"},
    {"ShiftJisUntouched",   "\x94\x4C\x82\x6E",    "\x94\x4C\x82\x6E"},
    {"LineBreaksStay",      "a\r\nb",              "a\r\nb"},
};

class EscapeForTextAreaTest : public testing::TestWithParam<TEscapeCase> {};

TEST_P(EscapeForTextAreaTest, WritesTheThreeEntities)
{
    EXPECT_EQ(EscapeForTextArea(GetParam().text), GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(Table, EscapeForTextAreaTest, testing::ValuesIn(EscapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever the translation holds, the client's extraction and entity decoding give it back.
class TranslationPageRoundTripTest : public testing::TestWithParam<TEscapeCase> {};

TEST_P(TranslationPageRoundTripTest, ClientExtractsTheTranslationUnchanged)
{
    const std::string page = TranslationPage(GetParam().text);
    // Looks at the text before decoding, so a page that left the special characters raw fails here
    // even if decoding would still give the right text.
    EXPECT_EQ(ExciteSorceProcess(page), GetParam().escaped);
    EXPECT_EQ(DecodeEntities(ExciteSorceProcess(page)), GetParam().text);
}

// In MarkerLookalike the trail byte 0x6E is also the ASCII letter n, so read byte by byte the text
// spells the name attribute that marks the text area. Its escaped quotes keep the client from
// stopping there. The literal is split because the a that follows would be read as part of the hex
// escape. An empty translation must come back empty.
const TEscapeCase RoundTripCases[] = {
    {"Plain",                "cat liked is.",                            "cat liked is."},
    {"Empty",                "",                                         ""},
    {"AllThreeSpecials",     "<a href=\"x\">",                           "&lt;a href=&quot;x&quot;&gt;"},
    {"MarkerLookalike",      "\x82\x6E" "ame=\"after\" >",               "\x82\x6E" "ame=&quot;after&quot; &gt;"},
    {"LinesAndJapanese",     "\x94\x4C\r\n\x94\xA0\r\n",                 "\x94\x4C\r\n\x94\xA0\r\n"},
    {"FailureTextBytes",     "\x96\x7C\x96\xF3\x81\x84\x81\x83",         "\x96\x7C\x96\xF3\x81\x84\x81\x83"},
};

INSTANTIATE_TEST_SUITE_P(Table, TranslationPageRoundTripTest, testing::ValuesIn(RoundTripCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TranslationPageTest, DeclaresShiftJisAndNamesTheTextAreaAfterTwice)
{
    const std::string page = TranslationPage("x");
    EXPECT_NE(page.find("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">"), std::string::npos);
    const std::size_t textArea = page.find("<textarea name=\"after\"");
    ASSERT_NE(textArea, std::string::npos);
    EXPECT_NE(page.find("name=\"after\"", textArea + 1), std::string::npos);
    EXPECT_NE(page.find("</html>"), std::string::npos);
}

TEST(ErrorPageTest, HoldsTheMessageAndNoTranslation)
{
    const std::string page = ErrorPage(ServiceMessages::PageNotFound);
    EXPECT_NE(page.find(std::string(ServiceMessages::PageNotFound)), std::string::npos);
    // An error page gives the client no text area to extract, so it ends up with its own failure
    // text and never shows the service's message as a translation.
    EXPECT_EQ(ExciteSorceProcess(page), FailureText());
}

struct TRouteCase {
    const char* name;
    std::string target;
    http::status status;
    std::string_view errorMessage; // empty for a translation
    std::string translation;       // for 200: the escaped text in the text area
};

// The LongestText row expects its input back: one unbroken run of the letter a is no dictionary
// word and passes through untranslated. This lets the same call build both the request and the
// expected text, exactly at the limit; one byte more gives payload_too_large.
std::string LongValue(std::size_t bytes) { return std::string(bytes, 'a'); }

// Used to make a value that is long only while escaped. "%20" repeated MaxSourceBytes / 2 times
// takes about one and a half times the limit in the target but decodes to half of it, so the
// request is accepted. A text of nothing but blanks then translates to an empty one.
std::string Repeat(std::string_view piece, std::size_t times)
{
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i) {
        repeated += piece;
    }
    return repeated;
}

// The path is compared as it arrives: an escaped slash or a missing final slash gives not_found,
// even with a good query. Query values are decoded first, so EN%4AA counts as ENJA, but a plus
// sign stays a plus and lower case is refused. The direction is checked before the text, which is
// why a target with no query at all reports the bad direction. An empty before is a valid text
// with an empty translation, whereas a missing one is a bad request.
const TRouteCase RouteCases[] = {
    {"EnglishToJapanese",   "/world/english/?before=I%20like%20cats&wb_lp=ENJA", http::status::ok, {}, "\x8E\x84\x82\xCD\x94\x4C\x82\xAA\x8D\x44\x82\xAB\x82\xC5\x82\xB7"},
    {"JapaneseToEnglish",   "/world/english/?before=\x94\x4C&wb_lp=JAEN",       http::status::ok, {}, "cat; shamisen"},
    {"PlusIsNoBlank",       "/world/english/?before=cat+box&wb_lp=ENJA",        http::status::ok, {}, "\x94\x4C+\x94\xA0"},
    {"EscapedDirection",    "/world/english/?before=box&wb_lp=EN%4AA",          http::status::ok, {}, "\x94\xA0"},
    {"EmptyText",           "/world/english/?before=&wb_lp=ENJA",               http::status::ok, {}, ""},
    {"LongestText",         "/world/english/?before=" + LongValue(MaxSourceBytes) + "&wb_lp=ENJA", http::status::ok, {}, LongValue(MaxSourceBytes)},
    {"TextTooLong",         "/world/english/?before=" + LongValue(MaxSourceBytes + 1) + "&wb_lp=ENJA", http::status::payload_too_large, ServiceMessages::PageTooLong, {}},
    {"LimitIsOnDecodedText", "/world/english/?before=" + Repeat("%20", MaxSourceBytes / 2) + "&wb_lp=ENJA", http::status::ok, {}, ""},
    {"WrongPath",           "/world/japanese/?before=cat&wb_lp=ENJA",           http::status::not_found, ServiceMessages::PageNotFound, {}},
    {"PathWithoutSlash",    "/world/english?before=cat&wb_lp=ENJA",             http::status::not_found, ServiceMessages::PageNotFound, {}},
    {"EscapedPath",         "/world%2Fenglish/?before=cat&wb_lp=ENJA",          http::status::not_found, ServiceMessages::PageNotFound, {}},
    {"Root",                "/",                                                http::status::not_found, ServiceMessages::PageNotFound, {}},
    {"MissingDirection",    "/world/english/?before=cat",                       http::status::bad_request, ServiceMessages::PageBadDirection, {}},
    {"UnknownDirection",    "/world/english/?before=cat&wb_lp=ENFR",            http::status::bad_request, ServiceMessages::PageBadDirection, {}},
    {"LowerCaseDirection",  "/world/english/?before=cat&wb_lp=enja",            http::status::bad_request, ServiceMessages::PageBadDirection, {}},
    {"MissingText",         "/world/english/?wb_lp=JAEN",                       http::status::bad_request, ServiceMessages::PageMissingBefore, {}},
    {"NoQuery",             "/world/english/",                                  http::status::bad_request, ServiceMessages::PageBadDirection, {}},
};

// GoogleTest creates a new fixture object for each row, so the folder and the translator are
// static and the dictionaries are loaded once for the whole table. The rows share this one
// translator.
class AnswerTargetTest : public testing::TestWithParam<TRouteCase> {
protected:
    static void SetUpTestSuite()
    {
        // The folder has to exist first, because the next statement writes the dictionary file
        // into it. The MeCab dictionary is not a fixture but is taken from the service's default
        // folder.
        dir = std::make_unique<TTempDir>();
        translator = std::make_unique<TTranslator>(TEdict::LoadFile(WriteEdictFixture(*dir, SmallEdictLines())),
                                                   std::string(DefaultMecabDictionaryDir));
    }
    static void TearDownTestSuite()
    {
        // Released in the reverse order of creation, so the translator is gone before the folder
        // its dictionary came from. Doing it here also keeps both from living on until the static
        // objects of the program are destroyed.
        translator.reset();
        dir.reset();
    }
    static inline std::unique_ptr<TTempDir> dir;
    static inline std::unique_ptr<TTranslator> translator;
};

TEST_P(AnswerTargetTest, AnswersWithStatusAndPage)
{
    const TReply reply = AnswerTarget(GetParam().target, *translator);
    EXPECT_EQ(reply.status, GetParam().status);
    if (GetParam().status == http::status::ok) {
        // Compares the whole page. TranslationPage does the escaping, so the row's text is passed
        // to it as the translator would give it, and this test shows only that the right text and
        // page were chosen; the markup has its own tests.
        EXPECT_EQ(reply.body, TranslationPage(GetParam().translation));
    } else {
        EXPECT_EQ(reply.body, ErrorPage(GetParam().errorMessage));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AnswerTargetTest, testing::ValuesIn(RouteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Host and port are compared only when error is empty, so rows that expect a refusal fill them
// with an empty string and 0.
struct TOptionsCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string host;
    int port;
    std::string error; // empty when the line is good
};

// An address needs both a host and a port, and an IPv6 host loses its brackets. Port 0 is allowed
// here, unlike in a request URL, and lets the system pick a free port; 65536 is the first value
// refused. A repeated option overrides the earlier one. A value given to a flag, as in --log=yes,
// is reported as an unknown option with its full text. Each refusal has its reason on the first
// line and the hint about --help on the second.
const TOptionsCase OptionsCases[] = {
    {"Defaults",            {},                                  "127.0.0.1", 8047, ""},
    {"Listen",              {"--listen", "127.0.0.2:9000"},      "127.0.0.2", 9000, ""},
    {"ListenInline",        {"--listen=0.0.0.0:80"},             "0.0.0.0",   80,   ""},
    {"AnyPort",             {"--listen", "127.0.0.1:0"},         "127.0.0.1", 0,    ""},
    {"BracketedIpv6",       {"--listen", "[::1]:8047"},          "::1",       8047, ""},
    {"LastListenWins",      {"--listen", "127.0.0.1:1", "--listen", "127.0.0.1:2"}, "127.0.0.1", 2, ""},
    {"PortTooLarge",        {"--listen", "127.0.0.1:65536"},     "", 0, "127.0.0.1:65536 is not HOST:PORT with a port from 0 to 65535\nTry 'remuto-service --help'."},
    {"NoPort",              {"--listen", "localhost"},           "", 0, "localhost is not HOST:PORT with a port from 0 to 65535\nTry 'remuto-service --help'."},
    {"NoHost",              {"--listen", ":8047"},               "", 0, ":8047 is not HOST:PORT with a port from 0 to 65535\nTry 'remuto-service --help'."},
    {"PortNotANumber",      {"--listen", "127.0.0.1:80a"},       "", 0, "127.0.0.1:80a is not HOST:PORT with a port from 0 to 65535\nTry 'remuto-service --help'."},
    {"MissingValue",        {"--edict"},                         "", 0, "option --edict needs a value\nTry 'remuto-service --help'."},
    {"UnknownOption",       {"--verbose"},                       "", 0, "unknown option --verbose\nTry 'remuto-service --help'."},
    {"ValueOnAFlag",        {"--log=yes"},                       "", 0, "unknown option --log=yes\nTry 'remuto-service --help'."},
    {"ZeroThreads",         {"--threads", "0"},                  "", 0, "0 is not a whole number from 1 to 1024\nTry 'remuto-service --help'."},
};

class ParseOptionsTest : public testing::TestWithParam<TOptionsCase> {};

TEST_P(ParseOptionsTest, ReadsTheAddressOrRefusesWithAReason)
{
    // The error column chooses the branch: without one the line must parse, and an exception fails
    // the test; with one, parsing must throw EUsageError with exactly that text.
    if (GetParam().error.empty()) {
        const TServiceOptions options = ParseOptions(GetParam().arguments);
        EXPECT_EQ(options.server.host, GetParam().host);
        EXPECT_EQ(options.server.port, GetParam().port);
    } else {
        try {
            ParseOptions(GetParam().arguments);
            FAIL() << "accepted";
        } catch (const EUsageError& error) {
            EXPECT_EQ(std::string(error.what()), GetParam().error);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ParseOptionsTest, testing::ValuesIn(OptionsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The rows above run as suite Table/ParseOptionsTest, so this plain test can use the same name
// without mixing two fixture classes in one suite.
TEST(ParseOptionsTest, ReadsEveryOtherOption)
{
    // Mixes both spellings, a value as the next argument and a value after an equals sign. --words
    // stands last on purpose of the check: --help and --version only set their flags, and what
    // follows them is still read.
    const TServiceOptions options = ParseOptions({"--edict", "/tmp/e", "--mecab-dic=/tmp/m", "--threads", "4",
                                                  "--idle-timeout", "2", "--log", "--help", "--version", "--words=/tmp/w"});
    EXPECT_EQ(options.edictPath, "/tmp/e");
    EXPECT_EQ(options.userWordsPath, "/tmp/w");
    EXPECT_EQ(options.mecabDictionaryDir, "/tmp/m");
    EXPECT_EQ(options.server.threads, 4);
    EXPECT_EQ(options.server.idleTimeoutSeconds, 2);
    EXPECT_TRUE(options.logRequests);
    EXPECT_TRUE(options.showHelp);
    EXPECT_TRUE(options.showVersion);
    // An empty command line is valid and yields the defaults, so no option is mandatory.
    const TServiceOptions defaults = ParseOptions({});
    EXPECT_EQ(defaults.edictPath, "/usr/share/edict/edict");
    EXPECT_EQ(defaults.mecabDictionaryDir, "/var/lib/mecab/dic/ipadic-utf8");
    // Compared with the function's result and not with a fixed path, unlike the two system paths
    // above.
    EXPECT_EQ(defaults.userWordsPath, DefaultUserWordsPath());
    EXPECT_FALSE(defaults.logRequests);
    EXPECT_FALSE(defaults.showHelp);
    EXPECT_FALSE(defaults.showVersion);
}

TEST(ParseOptionsTest, ReadsTheDeadlinesAndKeepsTheirDefaults)
{
    // The two deadlines differ from each other and from their default of 10, so swapped or ignored
    // values would show.
    const TServiceOptions options = ParseOptions({"--head-timeout", "3", "--write-timeout=4"});
    EXPECT_EQ(options.server.headTimeoutSeconds, 3);
    EXPECT_EQ(options.server.writeTimeoutSeconds, 4);
    const TServiceOptions defaults = ParseOptions({});
    EXPECT_EQ(defaults.server.threads, 4);
    EXPECT_EQ(defaults.server.idleTimeoutSeconds, 5);
    EXPECT_EQ(defaults.server.headTimeoutSeconds, 10);
    EXPECT_EQ(defaults.server.writeTimeoutSeconds, 10);
    EXPECT_EQ(defaults.server.maxConnections, 4096);
    // Zero is refused and does not mean "no deadline"; as with the thread count, it raises a usage
    // error.
    EXPECT_THROW(ParseOptions({"--write-timeout", "0"}), EUsageError);
}

} // namespace
