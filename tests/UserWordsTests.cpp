#include "service/UserWords.h"
#include "support/ServiceSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using enum TUserWordKind;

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
    const TUserWordList list = ParseUserWords(row.text, "words.tsv");
    EXPECT_EQ(list.words, row.words);
    EXPECT_EQ(list.problems, row.problems);
}

INSTANTIATE_TEST_SUITE_P(Cases, UserWordsParseTest, testing::ValuesIn(ParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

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
    ASSERT_EQ(list.problems.size(), 1u);
    EXPECT_EQ(list.problems[0].rfind(dir.Path() + ": cannot read: ", 0), 0u) << list.problems[0];
}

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

const TDefaultPathCase DefaultPathCases[] = {
    {"ConfigHomeSet",      "/tmp/config", "/home/ann", "/tmp/config/remuto/words.tsv"},
    {"ConfigHomeUnset",    nullptr,       "/home/ann", "/home/ann/.config/remuto/words.tsv"},
    {"ConfigHomeRelative", "config",      "/home/ann", "/home/ann/.config/remuto/words.tsv"},
    {"NoHomeEither",       nullptr,       nullptr,     ""},
};

class UserWordsDefaultPathTest : public testing::TestWithParam<TDefaultPathCase> {
protected:
    void SetUp() override
    {
        for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
            if (const char* value = std::getenv(name)) {
                saved.emplace_back(name, value);
            }
        }
    }
    void TearDown() override
    {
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
    const auto set = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
    set("XDG_CONFIG_HOME", row.configHome);
    set("HOME", row.home);
    EXPECT_EQ(DefaultUserWordsPath(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, UserWordsDefaultPathTest, testing::ValuesIn(DefaultPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
