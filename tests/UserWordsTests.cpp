/*
 * Checks the user's words file from its text to its effect on a running service. The first tests
 * call the parser, the file reader and the default path function directly and compare the words
 * and the problem messages. The later ones start the service as a process on a words file in a
 * temporary folder and ask it for "cat". A new, changed or removed file has to take effect without
 * a restart and without dropping a connected client, so those tests ask repeatedly through
 * AwaitCat.
 */
#include "service/Messages.h"
#include "service/UserWords.h"
#include "support/ServiceSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using enum TUserWordKind;

// Both lists are compared in full, so an empty problems list means that the text must load without
// a message.
struct TParseCase {
    const char* name;
    std::string text;
    std::vector<TUserWord> words;
    std::vector<std::string> problems;
};

const TParseCase ParseCases[] = {
    {"NameAndNoun", "Remuto\tレムト\tname\nfile\tファイル\n",
     {{"Remuto", "レムト", Name, "", 1}, {"file", "ファイル", Noun, "", 2}}, {}},
    {"VerbWithItsClass", "reboot\t再起動する\tverb\nkick\t蹴る\tverb godan\n",
     {{"reboot", "再起動する", Verb, "", 1}, {"kick", "蹴る", Verb, "godan", 2}}, {}},
    {"AdjectiveNa", "tidy\tきれい\tadjective na\n", {{"tidy", "きれい", Adjective, "na", 1}}, {}},
    {"CommentsBlanksCrLfAndBom", "\xEF\xBB\xBF# mine\r\n\r\n   \n  # indented\nmug\tマグ\r\n",
     {{"mug", "マグ", Noun, "", 5}}, {}},
    {"BlanksAroundFieldsTrimmed", " text editor \t エディタ \t noun \n", {{"text editor", "エディタ", Noun, "", 1}}, {}},
    {"HashInsideAWordKept", "C#\tシーシャープ\tname\n", {{"C#", "シーシャープ", Name, "", 1}}, {}},
    {"LastLineWithoutLineEnd", "cat\tネコ", {{"cat", "ネコ", Noun, "", 1}}, {}},
    {"BadLinesSkippedTheRestLoads",
     "a\tア\nRemuto レムト\n\tイ\nb\t\nc\tシ\tverb\tx\nd\tデ\tadverb\ne\tイー\tnoun plural\nf\tフ\tverb na\ng\tジ\n",
     {{"a", "ア", Noun, "", 1}, {"g", "ジ", Noun, "", 9}},
     {"words.tsv:2: no tab between the English and the Japanese",
      "words.tsv:3: no English before the tab",
      "words.tsv:4: no Japanese after the tab",
      "words.tsv:5: more than three fields (English, Japanese, part of speech) separated by tabs",
      "words.tsv:6: unknown part of speech \"adverb\" (noun, name, adjective [i|na] or verb [ichidan|godan])",
      "words.tsv:7: unknown part of speech \"noun plural\" (noun, name, adjective [i|na] or verb [ichidan|godan])",
      "words.tsv:8: unknown part of speech \"verb na\" (noun, name, adjective [i|na] or verb [ichidan|godan])"}},
    {"BlankInsideJapaneseOrSlashInAWord", "file server\tファイル サーバー\nTCP/IP\tティーシーピー\nmug\tマグ／カップ\n",
     {{"mug", "マグ／カップ", Noun, "", 3}},
     {"words.tsv:1: a blank inside the Japanese", "words.tsv:2: \"/\" inside a word"}},
    {"ShiftJisFileNotGuessed", "cat\tneko\nfile\t\x83\x74\x83\x40\x83\x43\x83\x8B\n", {},
     {"words.tsv:2: not UTF-8 text; no word of the file is used"}},
    {"SurrogateIsNotUtf8", "x\t\xED\xA0\x80\n", {}, {"words.tsv:1: not UTF-8 text; no word of the file is used"}},
    {"OverlongIsNotUtf8", "x\t\xC0\xAF\n", {}, {"words.tsv:1: not UTF-8 text; no word of the file is used"}},
};

class UserWordsParseTest : public testing::TestWithParam<TParseCase> {};

TEST_P(UserWordsParseTest, ReadsPairsAndNamesEveryBadLine)
{
    const TParseCase& row = GetParam();
    // The second argument is the name that the messages start with, as in "words.tsv:2: ...".
    const TUserWordList list = ParseUserWords(row.text, "words.tsv");
    EXPECT_EQ(list.words, row.words);
    EXPECT_EQ(list.problems, row.problems);
}

INSTANTIATE_TEST_SUITE_P(Cases, UserWordsParseTest, testing::ValuesIn(ParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The words file is optional, so its absence must not look like a failed read, which the next two
// tests expect to be reported.
TEST(UserWordsFileTest, MissingFileIsAnEmptyListWithoutProblems)
{
    const TTempDir dir;
    const TUserWordList list = ReadUserWords(dir.Path() + "/words.tsv");
    EXPECT_TRUE(list.words.empty());
    EXPECT_TRUE(list.problems.empty());
}

TEST(UserWordsFileTest, UnreadableFileIsReported)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads a file without read permission";
    }
    const TTempDir dir;
    const std::string path = dir.Path() + "/words.tsv";
    // The unnamed stream is destroyed at the end of this statement, which writes the text out and
    // closes the file before its permissions go.
    std::ofstream(path) << "cat\tネコ\n";
    chmod(path.c_str(), 0);
    const TUserWordList list = ReadUserWords(path);
    EXPECT_TRUE(list.words.empty());
    EXPECT_EQ(list.problems, std::vector<std::string>{path + ": cannot read: Permission denied"});
}

TEST(UserWordsFileTest, FolderInPlaceOfTheFileIsReported)
{
    const TTempDir dir;
    const TUserWordList list = ReadUserWords(dir.Path());
    EXPECT_TRUE(list.words.empty());
    // An assertion that ends the test, because the next check indexes the first problem.
    ASSERT_EQ(list.problems.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the system's reason open.
    EXPECT_EQ(list.problems[0].rfind(dir.Path() + ": cannot read: ", 0), 0u) << list.problems[0];
}

// The good line must load although the line after it is broken, and the message must carry the
// full path that was given to ReadUserWords.
TEST(UserWordsFileTest, FileIsParsedWithItsPathInTheMessages)
{
    const TTempDir dir;
    const std::string path = dir.Path() + "/words.tsv";
    std::ofstream(path) << "Remuto\tレムト\tname\nbroken line\n";
    const TUserWordList list = ReadUserWords(path);
    EXPECT_EQ(list.words, (std::vector<TUserWord>{{"Remuto", "レムト", Name, "", 1}}));
    EXPECT_EQ(list.problems, std::vector<std::string>{path + ":2: no tab between the English and the Japanese"});
}

struct TDefaultPathCase {
    const char* name;
    const char* configHome; // nullptr: unset
    const char* home;
    std::string expected;
};

// A relative XDG_CONFIG_HOME counts as unset, so "config" leads to the same path under HOME as
// nullptr does. With neither variable set the path is empty, not one that starts at the root
// folder.
const TDefaultPathCase DefaultPathCases[] = {
    {"ConfigHomeSet",      "/tmp/config", "/home/ann", "/tmp/config/remuto/words.tsv"},
    {"ConfigHomeUnset",    nullptr,       "/home/ann", "/home/ann/.config/remuto/words.tsv"},
    {"ConfigHomeRelative", "config",      "/home/ann", "/home/ann/.config/remuto/words.tsv"},
    {"NoHomeEither",       nullptr,       nullptr,     ""},
};

// The environment belongs to the whole process, so each test puts back what it found and later
// tests see the variables unchanged.
class UserWordsDefaultPathTest : public testing::TestWithParam<TDefaultPathCase> {
protected:
    void SetUp() override
    {
        for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
            if (const char* value = std::getenv(name)) {
                // Copied into strings, because the pointer from getenv may stop being valid once
                // the variable is changed. A variable that is unset gets no entry.
                saved.emplace_back(name, value);
            }
        }
    }
    void TearDown() override
    {
        // Both are removed first, so a variable without a saved entry ends up unset again and does
        // not keep the test's value.
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("HOME");
        for (const auto& [name, value] : saved) {
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_P(UserWordsDefaultPathTest, FollowsTheXdgConfigFolder)
{
    const TDefaultPathCase& row = GetParam();
    // A null value removes the variable, which is a different case from setting it to an empty
    // string. The 1 lets setenv replace a value that is already there.
    const auto set = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
    set("XDG_CONFIG_HOME", row.configHome);
    set("HOME", row.home);
    EXPECT_EQ(DefaultUserWordsPath(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, UserWordsDefaultPathTest, testing::ValuesIn(DefaultPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The service as a user runs it: a words file beside the small dictionary, read at start and on change.

constexpr std::string_view CatTarget = "/world/english/?before=cat&wb_lp=ENJA";

// The translation in a reply's page, in UTF-8; empty when the page has none.
std::string AfterText(const std::string& body)
{
    // Has to match the page's tag byte for byte: a changed attribute in the page makes each
    // translation here come out empty.
    constexpr std::string_view Open = "<textarea name=\"after\" rows=\"12\" cols=\"72\" readonly>";
    const std::size_t start = body.find(Open);
    const std::size_t end = body.find("</textarea>", start);
    // Both positions are checked before they are used, as npos plus the tag's length would wrap
    // round to a small offset.
    return start == std::string::npos || end == std::string::npos
               ? std::string()
               : FromShiftJis(body.substr(start + Open.size(), end - start - Open.size()));
}

// The translation of "cat" on a connection; empty when no reply came.
std::string TranslateCat(TRawConnection& connection)
{
    // Neither a failed send nor a missing reply ends the test here. The empty answer differs from
    // the text a caller wants, so AwaitCat simply tries again.
    if (!connection.Send(ClientRequest(CatTarget))) {
        return {};
    }
    const auto reply = connection.ReadReply();
    return reply ? AfterText(reply->body) : std::string();
}

void WriteFile(const std::string& path, std::string_view text)
{
    // Written aside and renamed, as editors do: the service never sees half a file.
    const std::string aside = path + ".new";
    // The stream closes at the end of this statement, so the text is complete before the rename.
    // The new file stands in the same folder, hence on the same file system, where a rename
    // replaces the old file in one step.
    std::ofstream(aside) << text;
    std::filesystem::rename(aside, path);
}

class UserWordsServiceTest : public testing::Test {
protected:
    std::vector<std::string> Arguments() const { return {"--edict", edictPath, "--words", wordsPath}; }

    // Asks for "cat" on fresh connections until the answer is `wanted`, while `kept` stays connected and is
    // never closed by the service; the answer last seen.
    static std::string AwaitCat(int port, TRawConnection& kept, std::string_view wanted)
    {
        // Handed to the check on the kept connection as its time limit, so watching that client
        // also spaces out the tries.
        constexpr std::chrono::milliseconds TryEvery{100};
        // The steady clock keeps the limit right even if the system's time is set during the wait.
        const auto deadline = std::chrono::steady_clock::now() + ServiceWaitLimit;
        std::string seen;
        while (std::chrono::steady_clock::now() < deadline) {
            TRawConnection connection(port);
            seen = TranslateCat(connection);
            // The kept client's connection is the event waited on: the service must not drop it.
            if (seen == wanted || kept.ClosedByPeer(TryEvery)) {
                // Reached on success or when the service has dropped the kept client. In the
                // second case the old answer is returned and the caller's comparison fails.
                break;
            }
        }
        return seen;
    }

    // Declared before the two paths because their initialisers use it. Only the EDICT fixture is
    // written here: wordsPath names a file that each test creates itself, or leaves out.
    TTempDir dir;
    std::string edictPath = WriteEdictFixture(dir, SmallEdictLines());
    std::string wordsPath = dir.Path() + "/words.tsv";
};

TEST_F(UserWordsServiceTest, ChangedFileIsReadAgainWhileAnotherClientStaysConnected)
{
    WriteFile(wordsPath, "cat\tニャンコ\n");
    TServiceProcess service(Arguments());
    TRawConnection kept(service.Port());
    ASSERT_EQ(TranslateCat(kept), "ニャンコ"); // the user's word, over EDICT's 猫

    WriteFile(wordsPath, "# changed\ncat\tネコチャン\n");
    EXPECT_EQ(AwaitCat(service.Port(), kept, "ネコチャン"), "ネコチャン");
    // A connection opened before the change must get the new words too, so they cannot be fixed
    // when a client connects.
    EXPECT_EQ(TranslateCat(kept), "ネコチャン") << "the kept connection does not see the new words";
    EXPECT_TRUE(service.Running());
}

TEST_F(UserWordsServiceTest, MissingFileIsNoErrorAndIsReadOnceItAppears)
{
    TServiceProcess service(Arguments());
    EXPECT_EQ(service.StandardError(), service.StartupLine() + "\n"); // nothing said about the file
    TRawConnection kept(service.Port());
    // Kept whole, because the same answer has to return once the words file is removed. The check
    // below looks only at its start, 猫, since more may follow.
    const std::string fromEdict = TranslateCat(kept);
    EXPECT_EQ(fromEdict.find("猫"), 0u) << fromEdict;

    WriteFile(wordsPath, "cat\tニャンコ\n");
    EXPECT_EQ(AwaitCat(service.Port(), kept, "ニャンコ"), "ニャンコ");
    std::filesystem::remove(wordsPath);
    EXPECT_EQ(AwaitCat(service.Port(), kept, fromEdict), fromEdict) << "a removed file still gives its words";
}

// An empty cat means that no word of the file may be used and EDICT has to answer.
struct TBadFileCase {
    const char* name;
    std::optional<std::string> text; // nothing: a folder stands where the file should be
    std::vector<std::string> problems; // "{path}" is the file's path
    std::string cat;                   // what "cat" then gives
};

const TBadFileCase BadFileCases[] = {
    {"BadLinesSkippedTheRestLoads", "broken line\ncat\tニャンコ\ndog\tイヌ\tadverb\n",
     {"{path}:1: no tab between the English and the Japanese",
      "{path}:3: unknown part of speech \"adverb\" (noun, name, adjective [i|na] or verb [ichidan|godan])"},
     "ニャンコ"},
    {"NotUtf8", "cat\t\x83\x6C\x83\x52\n", {"{path}:1: not UTF-8 text; no word of the file is used"}, ""},
    {"FolderInPlaceOfTheFile", std::nullopt, {"{path}: cannot read: Is a directory"}, ""},
};

// Takes only the parameter interface, because UserWordsServiceTest already derives from
// testing::Test and TestWithParam would bring in a second copy of it.
class UserWordsBadFileTest : public UserWordsServiceTest, public testing::WithParamInterface<TBadFileCase> {};

TEST_P(UserWordsBadFileTest, EachProblemIsLoggedAndTheServiceServes)
{
    const TBadFileCase& row = GetParam();
    if (row.text) {
        WriteFile(wordsPath, *row.text);
    } else {
        std::filesystem::create_directory(wordsPath);
    }
    TServiceProcess service(Arguments());
    std::string expectedLog;
    for (const std::string& problem : row.problems) {
        // The temporary path is known only at run time, so it is filled in here: "{path}:1: ..."
        // becomes "remuto-service: ", the real path and ":1: ...", ended by a line feed.
        expectedLog += "remuto-service: " + ServiceMessages::Fill(problem, {{"path", wordsPath}}) + "\n";
    }
    const std::string log = service.StandardError();
    // The problems must come first in the log and in the order of the row. Whatever the service
    // writes after them is not compared, and a log that is too short fails without an exception.
    EXPECT_EQ(log.substr(0, expectedLog.size()), expectedLog);
    TRawConnection connection(service.Port());
    const std::string cat = TranslateCat(connection);
    if (row.cat.empty()) {
        EXPECT_EQ(cat.find("猫"), 0u) << cat; // EDICT's words, none of the file's
    } else {
        EXPECT_EQ(cat, row.cat);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UserWordsBadFileTest, testing::ValuesIn(BadFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
