// Japanese sentences of two clauses joined by a connective, through the whole Japanese to English rules:
// where the cut falls, how English joins the clauses, whose subject each clause has and which tense.

#include "engine/JapaneseToEnglish.h"
#include "engine/japanese/ClauseSplit.h"
#include "engine/japanese/JapaneseClauses.h"
#include "service/Options.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Serves both cutting tests, which write the expected text differently. SplitCases uses base forms
// with the connective between two bars. PieceCases uses the text as it stands in the sentence,
// with any number of pieces and the connective in front of the piece it opens.
struct TSplitCase {
    const char* name;
    std::string sentence;
    std::string expected; // "first | connective | main" as base forms, or "(none)"
};

// The first row shows the notation: 早く is written as 早い and 帰ります as 帰るます, since the words are
// compared in their base forms. The last two rows guard against cutting at a particle that only
// looks like a connective. が after です means "but", while が after 雨 marks the subject, and と before
// 思います closes a quotation.
const TSplitCase SplitCases[] = {
    {"Reason",            "頭が痛いので、今日は早く帰ります。",   "頭が痛い | so | 今日は早い帰るます"},
    {"Time",              "私が電話したとき、彼は寝ていました。", "私が電話するた | when | 彼は寝るているますた"},
    {"ConditionTara",     "駅に着いたら、電話してね。",           "駅に着く | if | 電話するてね"},
    {"ButAfterCopula",    "この部屋は狭いですが、とても明るいです。", "この部屋は狭いです | but | とても明るいです"},
    {"CaseParticleGaStays", "雨が降りました。",                   "(none)"},
    {"QuotationToStays",  "明日は雨が降ると思います。",           "(none)"},
};

// Joins the base forms with nothing between them, so an expected string shows where the clauses
// are cut but not where one word ends and the next begins. An empty list gives an empty string.
std::string BaseForms(const std::vector<TMorpheme>& words)
{
    std::string text;
    for (const TMorpheme& word : words) {
        // 記号 is the part of speech MeCab's dictionary gives to punctuation. Skipping it keeps 、
        // and 。 out of the result, which is why the expected strings in SplitCases have none.
        if (word.partOfSpeech != "記号") {
            text += word.baseForm;
        }
    }
    return text;
}

// Holds one analyser for a whole suite, so the MeCab dictionary is not opened again for each row.
// SplitJapaneseClausesTest is another name for this class, but GoogleTest treats it as a suite of
// its own and runs the set-up and tear-down again for it.
class SplitAtConnectiveTest : public testing::TestWithParam<TSplitCase> {
protected:
    static void SetUpTestSuite() { analyser = std::make_unique<TJapaneseAnalyser>(std::string(DefaultMecabDictionaryDir)); }
    // Frees the analyser when the suite ends rather than at program exit, and leaves the pointer
    // empty for the next suite that uses this fixture.
    static void TearDownTestSuite() { analyser.reset(); }
    // Static because GoogleTest makes a new fixture object for each row and the two suite
    // functions have no object at all. It is null outside the span between them, so nothing that
    // runs earlier, such as the building of a table, may use it.
    static inline std::unique_ptr<TJapaneseAnalyser> analyser;
};

TEST_P(SplitAtConnectiveTest, CutsAfterThePredicate)
{
    const std::optional<TJapaneseJoin> join = SplitAtConnective(analyser->Analyse(GetParam().sentence));
    // The join must be tested before it is read, since a sentence without a connective gives an
    // empty optional. That case turns into "(none)", so one string comparison covers both a cut in
    // the wrong place and a cut that should not be there.
    const std::string described =
        join ? BaseForms(join->first) + " | " + std::string(join->english) + " | " + BaseForms(join->main) : "(none)";
    EXPECT_EQ(described, GetParam().expected);
}

// The row's name ends the full test name, as in
// Table/SplitAtConnectiveTest.CutsAfterThePredicate/Reason. The suite is part of that name, so the
// prefix "Table" can be used again below, and a row name such as ButAfterCopula may stand in two
// tables but not twice in one.
INSTANTIATE_TEST_SUITE_P(Table, SplitAtConnectiveTest, testing::ValuesIn(SplitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The clean fallback's cut: the clause before "if"/"when"/"before" opens with it, the clause after
// "so"/"but" opens with that; a conditional ending stays on its verb.
const TSplitCase PieceCases[] = {
    {"IfBeforeItsClause",   "ファイルが存在しない場合、プログラムは停止します。", "if ファイルが存在しない | プログラムは停止します。"},
    {"SoBeforeTheNext",     "頭が痛いので、今日は早く帰ります。",             "頭が痛い | so 今日は早く帰ります。"},
    {"BeforeWithoutComma",  "ウィンドウを閉じる前に文書を保存してください。", "before ウィンドウを閉じる | 文書を保存してください。"},
    {"TaraStaysOnTheVerb",  "駅に着いたら、電話してね。",                     "駅に着いたら | 電話してね。"},
    {"TwoJoins",            "雨が降ったので、試合は中止になったが、私は行きました。",
                            "雨が降った | so 試合は中止になった | but 私は行きました。"},
    {"UndoneActIsANegative", "妹は宿題をしないで、遊んでいる。",     "妹は宿題をしない | and 遊んでいる。"},
    {"KeptFromStaysWhole",  "遅れないように、早く家を出た。",       "遅れないように | 早く家を出た。"},
    {"MoshiIsTheOpener",    "もし分からないことがあれば、聞いてください。", "if 分からないことがあれ | 聞いてください。"},
};

using SplitJapaneseClausesTest = SplitAtConnectiveTest;

// Unlike SplitAtConnective, which gives two clauses at most, this cut can give more: the TwoJoins
// row expects three pieces. A comma is enough to cut without a connective, as after 駅に着いたら, and a
// connective is enough without a comma, as in 閉じる前に文書を.
TEST_P(SplitJapaneseClausesTest, CutsAtConnectivesAndCommas)
{
    std::string described;
    for (const TJapaneseClausePiece& piece : SplitJapaneseClauses(analyser->Analyse(GetParam().sentence))) {
        // The test for an empty string puts the bar before all pieces but the first. For
        // 頭が痛いので、今日は早く帰ります。 the first piece has no connective and gives "頭が痛い", then the second
        // adds " | so 今日は早く帰ります。". The brackets round both choices are needed: without them the
        // first "?" would take the rest of the line as its other branch, and the first piece would
        // add nothing.
        described += (described.empty() ? "" : " | ") + (piece.connective.empty() ? "" : piece.connective + " ") + piece.text;
    }
    // The pieces keep the sentence's own word forms, so the closing 。 belongs in the expected
    // text, while the comma at a cut does not. In the MoshiIsTheOpener row both もし and ば are gone,
    // with "if" in their place, which leaves the piece ending in あれ.
    EXPECT_EQ(described, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SplitJapaneseClausesTest, testing::ValuesIn(PieceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One row for the tests that translate a whole sentence. The tables below share this type and the
// same fixture, and differ only in the kind of sentence they hold.
struct TJoinedCase {
    const char* name;
    std::string japanese;
    // The exact sentence, with its capital and full stop, or "(none)" where the translator must
    // give no answer. A row with "(none)" is a requirement too: if the rules later learn to
    // translate that sentence, the row fails until it is changed on purpose.
    std::string english;
};

const TJoinedCase JoinedCases[] = {
    {"WhenPast",           "私が電話したとき、彼は寝ていました。",   "When I called, he was sleeping."},
    {"SoThenAChain",       "バスが来なかったので、私は駅まで歩いて、電車に乗りました。",
     "The bus did not come, so I walked to the station and took a train."},
    {"TopicDoerNested",    "彼は病気だったので、薬を飲んで、早く寝ました。", "He was sick, so he took medicine and slept early."},
    {"AfterTeKara",        "宿題をしてから、テレビを見ました。",     "After I did my homework, I watched TV."},
    {"WhileAida",          "母が料理をしている間、私はテレビを見ました。", "While my mother was cooking, I watched TV."},
    {"SpanSinceTeKara",    "東京に来てから、三年になります。",       "It has been three years since I came to Tokyo."},
    {"SpanSinceMonths",    "仕事を始めてから、二か月になりました。", "It has been two months since I started work."},
    {"StateSinceTeKara",   "大学を出てから、この会社で働いています。", "Since I left university, I have been working in this company."},
    {"ObligationBeforeSo", "金曜日までにこの本を読まなければならなかったので、図書館に行きました。",
     "I had to read this book by Friday, so I went to the library."},
    {"WaitUntil",          "母が帰ってくるまで、ここで待っていました。", "Until my mother came back, I was waiting here."},
    {"AfterPast",          "授業が終わった後で、図書館に行きました。", "After the lesson ended, I went to the library."},
    {"BeforeTakesPast",    "寝る前に本を読みました。",               "Before I slept, I read a book."},
    {"TopicShared",        "彼女は音楽を聞きながら走ります。",       "While she listens to music, she runs."},
    {"BeforeRequestIsYou", "出かける前に、窓を閉めてください。",     "Before you go out, please close the window."},
    {"IfPermission",       "寒かったら、窓を閉めてもいいですよ。",   "If it is cold, you may close the window."},
    {"ButAfterCopula",     "雨が降っていましたが、試合は続きました。", "It was raining, but the match continued."},
    {"SoPassive",          "宿題を忘れたので、先生に叱られました。", "I forgot my homework, so I was scolded by the teacher."},
    {"PassiveByAnAnimal",  "公園で遊んでいたとき、犬にかまれました。", "When I was playing in the park, I was bitten by a dog."},
    {"ThingPassivePast",   "この橋は百年前に建てられたので、とても古いです。", "This bridge was built 100 years ago, so it is very old."},
    {"ReasonRequest",      "荷物が重いので、ちょっと手伝ってくれませんか。", "The luggage is heavy, so could you help me a moment?"},
    {"AlreadyResultLeft",  "家に帰ったとき、母はもう寝ていました。", "(none)"},
    {"StateDoesNotAct",    "この問題は難しすぎて、分かりません。",   "This problem is too difficult and I do not understand."},
    {"TooMuchThenPast",    "働きすぎて、疲れました。",               "I worked too much and got tired."},
    {"WhenAsTopicShould",  "分からないときは、先生に聞くべきです。", "When you do not understand, you should ask the teacher."},
    {"LetsAfterIf",        "雪が降ったら、雪だるまを作ろう。",       "If it snows, let's make a snowman."},
    {"OneDoerNamedOnce",   "公園で友達に会って、一緒に買い物をしました。", "I met a friend in the park and went shopping together."},
    {"TimeOfAState",       "子供のころ、よく公園で遊びました。",     "When I was a child, I often played in the park."},
    {"ExperienceThen",     "学生のとき、富士山に登ったことがあります。", "When I was a student, I climbed Mount Fuji."},
    {"StateOfAnotherLeft", "彼は子供のとき、東京に住んでいました。", "(none)"},
    {"ChainOfThreeActs",   "朝起きて、シャワーを浴びて、学校に行きました。", "I got up in the morning, took a shower and went to school."},
    {"ChainEndsInARequest", "手を洗って、座って、待ってください。", "Please wash your hands, sit down and wait."},
    {"TwoDoersNamedBoth",  "私は本を読んで、妹はテレビを見ました。", "I read a book and my younger sister watched TV."},
    {"NegativeAskedLeft",  "日本に来る前に、日本語を習いませんでしたか。", "(none)"},
    {"GoingOffLeft",       "雨が降ってるから、早く帰っていきなよ。", "(none)"},
    {"TakeAlongAsked",     "雨が降ってるから、傘を持っていってください。", "It is raining, so please take the umbrella."},
    {"ComparisonLeft",     "東京は大阪より人が多いけれど、大阪のほうが好きです。", "(none)"},
    {"WonderingLeft",      "電話に出ないけど、彼女、もう寝ちゃったかな。", "(none)"},
    {"PersonTopicSharedBut", "兄は肉を食べるけど、魚は食べない。",  "My brother eats meat, but he does not eat fish."},
    {"PersonTopicLeadsWhile", "弟は音楽を聞きながら、勉強します。", "While he listens to music, my younger brother studies."},
    {"PersonOfUntoldSexLeft", "友達は肉を食べるけど、魚は食べない。", "(none)"},
    {"OwnThingOfTheTopic", "姉はテレビを見ながら、宿題をしています。", "While she watches TV, my sister is doing her homework."},
    {"OwnThingOfUntoldSexLeft", "友達はテレビを見ながら、宿題をしています。", "(none)"},
    {"RainIsNoDoer",       "去年京都に行ったとき、雨がたくさん降りました。", "When I went to Kyoto last year, it rained a lot."},
    {"WhatAlwaysFollows",  "このボタンを押すと、ドアが開きます。",   "When you push this button, the door opens."},
    {"ChainNamesANounOnce", "兄は駅まで歩いて、電車に乗りました。",  "My brother walked to the station and took a train."},
    {"ActOnAConditionIsToCome", "分からなければ、先生に聞きます。",  "If I do not understand, I will ask the teacher."},
};

// Connectives of several kinds in other words: a chain asked for, an act left undone (ずに, ないで), a
// concession (ても, のに), a list of states (し, the copula's で), what is kept from happening (ないように),
// the time of an act done before one yet to come, and one doer for both acts (ながら, 前に).
const TJoinedCase ConnectiveCases[] = {
    {"ChainAskedFor",        "窓を閉めて、電気を消してください。",   "Please close the window and turn off the light."},
    {"ChainSuggested",       "宿題をしてから、遊びに行こう。",       "After we do our homework, let's go playing."},
    {"WithoutEating",        "朝ご飯を食べずに、学校に行った。",     "I went to school without eating breakfast."},
    {"WithoutUsingNaide",    "辞書を使わないで、この本を読みました。", "I read this book without using a dictionary."},
    {"WithoutOfTheNamed",    "妹は宿題をしないで、遊んでいる。",     "My younger sister is playing without doing her homework."},
    {"NegativeRequestStays", "食べないでください。",                 "Please do not eat."},
    {"SoAsNotTo",            "風邪をひかないように、コートを着ました。", "I wore a coat so as not to catch a cold."},
    {"SoAsNotToGetSick",     "病気にならないように、毎日野菜を食べます。", "I eat vegetables every day so as not to get sick."},
    {"CancelledSo",          "雨が降ったので、試合が中止になりました。", "It rained, so the match was cancelled."},
    {"TopicPronounDoesAll",  "彼女は疲れていたので、家に帰って、寝た。", "She was tired, so she went home and slept."},
    {"ChainAfterAConditionIsToCome", "雨が降ったら、家にいて、本を読みます。", "If it rains, I will be at home and read a book."},
    {"ConditionOfAskedActs", "疲れたら、座って、休んでください。",   "If you get tired, please sit down and rest."},
    {"ConditionBeforeAskedActs", "雨が降ったら、窓を閉めて、電気を消してください。",
     "If it rains, please close the window and turn off the light."},
    {"TopicOfUntoldSexNotShared", "友達は疲れていたので、家に帰って、寝た。", "(none)"},
    {"StateInAChainIsPast",  "雨が降ったので、家にいて、本を読みました。", "It rained, so I was at home and read a book."},
    {"StateLeftByAChange",   "昨日行きましたが、店は閉まっていました。", "I went yesterday, but the shop was closed."},
    {"TaraBeforeWhatHappened", "雨が降ったら、家にいました。",        "When it rained, I was at home."},
    {"GrowingDarkIsIt",      "暗くなる前に、家に帰りましょう。",     "Before it gets dark, let's go home."},
    {"GetWellLeft",          "薬を飲んだら、よくなりました。",       "(none)"},
    {"NoMatterHowLeft",      "いくら探しても、鍵が見つからない。",   "(none)"},
    {"WhatForLeft",          "健康のために、毎朝歩いています。",     "(none)"},
    {"SoThatLeftOpen",       "よく見えるように、前に座りました。",   "(none)"},
    {"SoThatICan",           "日本語が話せるように、毎日練習しています。", "I am practicing every day so that I can speak Japanese."},
    {"EvenIfToCome",         "雨が降っても、散歩に行きます。",       "Even if it rains, I will go for a walk."},
    {"EvenThoughPast",       "雨が降っても、彼は来ました。",         "Even though it rained, he came."},
    {"AlthoughNoni",         "寒いのに、彼は泳ぎました。",           "Although it was cold, he swam."},
    {"AlthoughItWasDone",    "薬を飲んだのに、まだ熱がある。",       "Although I took medicine, I still have a fever."},
    {"ListWithShi",          "この店は安いし、おいしいです。",       "This shop is cheap and delicious."},
    {"CopulaTeChain",        "この町は静かで、きれいだ。",           "This town is quiet and beautiful."},
    {"StateOfTheUnsaidLeft", "暇なら、一緒に映画を見ましょう。",     "(none)"},
    {"MoshiIsTheIf",         "もし明日晴れたら、海に行きます。",     "If it is sunny tomorrow, I will go to the sea."},
    {"DoneBeforeARequest",   "手を洗った後で、座ってください。",     "After you wash your hands, please sit down."},
    {"DoneBeforeAHabit",     "宿題をした後で、テレビを見ます。",     "After I do my homework, I watch TV."},
    {"WhileNamedAfter",      "テレビを見ながら、兄はコーヒーを飲んでいます。", "While he watches TV, my brother is drinking coffee."},
    {"WhileUntoldSexLeft",   "テレビを見ながら、友達はご飯を食べています。", "(none)"},
    {"CallMeWhenThere",      "駅に着いたとき、電話してください。",   "When you get to the station, please call me."},
    {"SleepyThenSlept",      "眠かったから、早く寝た。",             "I was sleepy, so I slept early."},
    {"HungrySoAte",          "お腹が空いたので、パンを食べました。", "I was hungry, so I ate bread."},
    {"StopByBefore",         "学校に行く前に、コンビニに寄りました。", "Before I went to school, I stopped by a convenience store."},
};

// Holds the word dictionary and the translator built on it for a whole suite. The suites below
// that are other names for this class share the code but not the objects: the dictionary is loaded
// again at the start of each suite and dropped at its end.
class JoinedClausesTest : public testing::TestWithParam<TJoinedCase> {
protected:
    static void SetUpTestSuite()
    {
        // The dictionary has to be loaded first, because the next line dereferences this pointer
        // to build the translator.
        edict = std::make_unique<TEdict>(TEdict::LoadFile(std::string(DefaultEdictPath)));
        translator = std::make_unique<TJapaneseToEnglish>(*edict, std::string(DefaultMecabDictionaryDir));
    }
    static void TearDownTestSuite()
    {
        // Taken down in the reverse order of building. The translator was given the dictionary
        // itself rather than the pointer to it, so it goes first and cannot be left referring to a
        // dictionary that no longer exists.
        translator.reset();
        edict.reset();
    }
    static inline std::unique_ptr<TEdict> edict;
    // Shared by the rows of a suite, so a sentence must translate the same whichever rows ran
    // before it. A filter or a shuffled run changes that order.
    static inline std::unique_ptr<TJapaneseToEnglish> translator;
};

// Many of the "(none)" rows stand next to a close sentence that does translate. 兄は肉を食べるけど、魚は食べない。
// gives "but he does not eat fish", since a brother is "he". The same sentence about 友達 must give
// nothing, because English would need "he" or "she" and the Japanese does not say which.
TEST_P(JoinedClausesTest, JoinsTheClausesOrFallsBack)
{
    // TranslateSentence gives an empty optional when it declines, and value_or turns that into the
    // text used in the tables. A missing translation therefore shows up as an ordinary difference
    // between two strings.
    EXPECT_EQ(translator->TranslateSentence(GetParam().japanese).value_or("(none)"), GetParam().english);
}

// These rows also fix which clause names the doer. 弟は音楽を聞きながら、勉強します。 has the brother in its first
// clause, yet the English has "he" there and keeps "my younger brother" for the main clause. When
// acts are chained with "and", the doer is named once: "My brother walked to the station and took
// a train."
INSTANTIATE_TEST_SUITE_P(Table, JoinedClausesTest, testing::ValuesIn(JoinedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Sentences of the same kinds in other words and orders: topics with は or が, subjects left out, times
// and counts, adverbs, polite and casual style.
const TJoinedCase VariedCases[] = {
    {"WhileReadingDrink",   "新聞を読みながら、コーヒーを飲みます。", "While I read the newspaper, I drink coffee."},
    {"PurposeCameTo",       "日本語を勉強するために、日本に来ました。", "I came to Japan to study Japanese."},
    {"BuiltCenturiesAgo",   "この寺は八百年前に建てられました。",     "This temple was built 800 years ago."},
    {"ScoldedByMother",     "弟は母に叱られた。",                     "My younger brother was scolded by my mother."},
    {"ThinkInteresting",    "この映画は面白いと思います。",           "I think this movie is interesting."},
    {"WhetherRain",         "明日雨が降るかどうか分かりません。",     "I do not know whether it will rain tomorrow."},
    {"PreferOverSoccer",    "サッカーより野球のほうが好きです。",     "I like baseball better than soccer."},
    {"EatenYetPolite",      "もう昼ご飯を食べましたか。",             "Have you eaten lunch yet?"},
    {"GetUpAtSix",          "明日は六時に起きなければなりません。",   "I have to get up at six o'clock tomorrow."},
    {"SmokeInThisRoom",     "この部屋でたばこを吸ってもいいですか。", "May I smoke in this room?"},
    {"CarryToTheStation",   "この荷物を駅まで運んでくれませんか。",   "Could you carry this luggage to the station?"},
    {"WaitCasual",          "ちょっと待ってくれる？",                 "Could you wait a moment?"},
    {"LateSoLetsGo",        "もう遅いから、帰りましょう。",           "It is already late, so let's go home."},
    {"LetsGoCasual",        "週末、一緒に海に行こうよ。",             "Let's go to the sea together on the weekend."},
    {"BookIReadLastWeek",   "これは私が先週読んだ本です。",           "This is the book I read last week."},
    {"ManReadingOverThere", "あそこで新聞を読んでいる男の人は誰ですか。", "Who is the man reading the newspaper over there?"},
    {"ReadYetCasual",       "この本はもう読んだ？",                   "Have you read this book yet?"},
    {"NotDecidedCasual",    "まだ決めてないよ。",                     "I have not decided yet."},
    {"StillTenYearsOld",    "妹はまだ十歳です。",                     "My younger sister is still ten years old."},
    {"GoodAtPlaying",       "彼女はピアノを弾くのが上手です。",       "She is good at playing the piano."},
    {"HotterThanYesterday", "今日は昨日より暑いです。",               "It is hotter today than yesterday."},
};

using VariedSentenceTest = JoinedClausesTest;

// No row of this table expects "(none)", so a sentence that falls back here is a failure. Numbers
// are checked in both spellings: 六時 becomes "six o'clock" and 十歳 "ten years old", but 八百年前 becomes
// "800 years ago".
TEST_P(VariedSentenceTest, TranslatesOrFallsBack)
{
    EXPECT_EQ(translator->TranslateSentence(GetParam().japanese).value_or("(none)"), GetParam().english);
}

// Polite and casual forms must meet in the same English pattern. 運んでくれませんか and 待ってくれる？ both become
// "Could you", and もう in a question gives "Have you ... yet?" whether the verb ends in 食べましたか or
// 読んだ？.
INSTANTIATE_TEST_SUITE_P(Table, VariedSentenceTest, testing::ValuesIn(VariedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain clause before a noun describes it; the noun fills the role the clause leaves open.
const TJoinedCase RelativeCases[] = {
    {"ObjectLeftOpen",      "昨日買った本はおもしろいです。",       "The book I bought yesterday is interesting."},
    {"ObjectWithItsDoer",   "彼が書いた手紙を読みました。",         "I read the letter he wrote."},
    {"DoerIsAPerson",       "日本語を教える人を探しています。",     "I am looking for a person who teaches Japanese."},
    {"DoerGoingOn",         "公園で遊んでいる子供を見ました。",     "I saw a child playing in the park."},
    {"PlaceLeftOpen",       "私が住んでいる町は静かです。",         "The town where I live is quiet."},
    {"CasualTopicWithoutWa", "先週読んだ本、すごく面白かった。",    "The book I read last week was really interesting."},
    {"ReceivedFrom",        "姉に借りた傘をなくしました。",         "I lost the umbrella I borrowed from my sister."},
    {"TimeNounIsNoHead",    "寝る前に本を読みました。",             "Before I slept, I read a book."},
    {"PredicateDescribed",  "これは母が作ったケーキです。",         "This is the cake my mother made."},
    {"PredicatePerson",     "彼は英語を教える先生です。",           "He is a teacher who teaches English."},
    {"PlaceTopicIsThis",    "ここは私が生まれた町です。",           "This is the town where I was born."},
    {"ThereIsOneDescribed", "読みたい本があります。",               "There is a book I want to read."},
    {"GivenTo",             "昨日買った本を妹にあげました。",       "I gave the book I bought yesterday to my younger sister."},
    {"PassiveWithItsDoer",  "犬にかまれた人は病院に行きました。",   "The person who was bitten by a dog went to the hospital."},
    {"PassiveOfAThing",     "英語で書かれた本を読みました。",       "I read a book that was written in English."},
    {"PassiveOrAbilityLeft", "毎日食べられるパンは安いです。",      "(none)"},
    {"LikedByTheDoer",      "これは彼が好きな歌です。",             "This is a song he likes."},
    {"PersonWhoLikes",      "彼女は猫が好きな人です。",             "She is a person who likes cats."},
    {"WhoLikesWhomOpen",    "彼は私が好きな人です。",               "(none)"},
    {"LikedInAPhrase",      "私は彼が好きな歌を歌いました。",       "I sang a song he likes."},
    {"DoerOfWhichClause",   "彼女が上手な歌を歌いました。",         "(none)"},
    {"WhereOneWent",        "昨日行った公園はきれいでした。",       "The park where I went yesterday was beautiful."},
    {"BusThatGoes",         "駅に行くバスはどれですか。",           "Which is the bus that goes to the station?"},
    {"ThingWantsNothing",   "行きたくない場所はありますか。",       "(none)"},
    {"CompoundWithNo",      "あそこで本を読んでいる女の人は私の姉です。", "The woman reading a book over there is my sister."},
    {"DoerWhoWantsToGo",    "私が行きたい国はフランスです。",       "The country where I want to go is France."},
    {"WhereHoldsThePreposition", "私たちが泊まったホテルは駅の近くにあった。", "The hotel where we stayed was near the station."},
    {"GivenToTheSpeaker",   "これは祖母がくれた時計です。",         "This is the watch my grandmother gave me."},
    {"PositionAsWhatItIsLeft", "子供が生まれた病院はこの近くです。", "(none)"},
};

using RelativeClauseTest = JoinedClausesTest;

TEST_P(RelativeClauseTest, DescribesTheNounOrFallsBack)
{
    EXPECT_EQ(translator->TranslateSentence(GetParam().japanese).value_or("(none)"), GetParam().english);
}

// 寝る前に本を読みました。 is also a row of JoinedCases and must give the same English in both. Here it guards
// against taking 前 for a noun that the clause 寝る describes.
INSTANTIATE_TEST_SUITE_P(Table, RelativeClauseTest, testing::ValuesIn(RelativeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A clause that the main verb reports or asks about: "that" is left out, the negation of a thought goes
// on "think", an act reported is yet to come, and a past verb of saying moves the reported time back.
const TJoinedCase ComplementCases[] = {
    {"ThinkFuture",         "明日は晴れると思います。",             "I think it will be sunny tomorrow."},
    {"ThinkNegationRaised", "彼は来ないと思います。",               "I do not think he will come."},
    {"SaidItWouldBe",       "彼女はすぐ帰ると言いました。",         "She said she would go home soon."},
    {"SaidCouldNot",        "彼は泳げないと言いました。",           "He said he could not swim."},
    {"SaidWasAState",       "彼女は医者だと言いました。",           "She said she was a doctor."},
    {"KnowWhere",           "彼女がどこに住んでいるか知りません。", "I do not know where she lives."},
    {"KnowWhether",         "彼女が来るかどうか分かりません。",     "I do not know whether she will come."},
    {"KnowWhetherPlain",    "彼が来るかどうか分からない。",         "I do not know whether he will come."},
    {"KnowWhetherNotKnown", "明日雨が降るかどうか知らない。",       "I do not know whether it will rain tomorrow."},
    {"TellMeWhatTime",      "何時に映画が始まるか教えてください。", "Please tell me what time the movie starts."},
    {"FinalNaLeft",         "それは本当じゃないと思うな。",         "(none)"},
    {"SaidCouldDo",         "彼は英語が話せると言いました。",       "He said he could speak English."},
    {"LikedOneStays",       "彼女は私が嫌いだと思います。",         "I think she dislikes me."},
    {"ThinkerOrDoerLeft",   "私は彼が来ると思いませんでした。",     "(none)"},
    {"AskedDoerIsYou",      "何を買ったか教えてください。",         "Please tell me what you bought."},
    {"UnknownDoerLeft",     "どこに行ったか知りません。",           "(none)"},
    {"PersonSaysOfHerself", "母は今日は忙しいと言った。",           "My mother said she was busy today."},
    {"SpeakerOfUntoldSexLeft", "先生は宿題を出したと言いました。",  "(none)"},
    {"HeardItWould",        "明日雨が降ると聞きました。",           "I heard it would rain tomorrow."},
    {"SaidCasualQuote",     "彼は来るって言ってた。",               "He was saying he would come."},
    {"KnewCasualQuote",     "母は忙しいって言った。",               "My mother said she was busy."},
    {"HeardOfSomeoneUnnamed", "明日休むって聞いた。",               "(none)"},
    {"WhereAThingIs",       "駅がどこにあるか知りません。",         "I do not know where the station is."},
    {"TellMeWhereItIs",     "トイレがどこにあるか教えてください。", "Please tell me where the toilet is."},
    {"DecidedToDo",         "毎日走ることにしました。",             "I decided to run every day."},
    {"DecidedOnActToCome",  "来年日本に行くことにした。",           "I decided to go to Japan next year."},
    {"TimeOfTimeLeftOpen",  "明日の朝早く起きることにした。",       "(none)"},
    {"DoNotRemember",       "彼が何を言ったか覚えていない。",       "I do not remember what he said."},
    {"NowAbleTo",           "日本語が少し話せるようになりました。", "Now I can speak Japanese a little."},
    {"ThinkingIsAState",    "医者になりたいと思っています。",       "I think I want to become a doctor."},
    {"NowDoesWhatHeDidNot", "弟は野菜を食べるようになりました。",   "Now my younger brother eats vegetables."},
    {"WishToBecomeAbleLeft", "日本語が話せるようになりたい。",      "(none)"},
    {"SaidAStateHeldThen",  "彼は疲れていると言った。",             "He said he was tired."},
    {"HeDecidedToBecome",   "彼は医者になることにしました。",       "He decided to become a doctor."},
};

using ComplementTest = JoinedClausesTest;

// Who acts in the inner clause is settled only where the sentence allows it. 何を買ったか教えてください asks
// the listener, so the doer is "you", while どこに行ったか知りません could be about anyone and falls back. A
// mother who speaks of herself becomes "she", but a teacher gives no pronoun to use, so that row
// expects "(none)".
TEST_P(ComplementTest, ReportsOrAsksOrFallsBack)
{
    EXPECT_EQ(translator->TranslateSentence(GetParam().japanese).value_or("(none)"), GetParam().english);
}

// The casual quotation って must act like と: 母は忙しいって言った。 gives "My mother said she was busy." The
// four rows with かどうか ask for "whether" after both 分かる and 知る, so a change made for one verb shows
// if it breaks the other.
INSTANTIATE_TEST_SUITE_P(Table, ComplementTest, testing::ValuesIn(ComplementCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An act as a noun (の, こと) reads as the -ing form, or with "to" after a verb that takes it; a purpose
// (a stem or ために before に) reads with "to", and a noun of action before 行く with "go" and -ing.
const TJoinedCase ActAsNounCases[] = {
    {"LikeDoing",           "私は歌うのが好きです。",               "I like singing."},
    {"GoodAtDoing",         "姉は泳ぐのが上手です。",               "My sister is good at swimming."},
    {"DoingAsSubject",      "寿司を食べるのは楽しいです。",         "Eating sushi is fun."},
    {"ForgetToDo",          "宿題をするのを忘れました。",           "I forgot to do my homework."},
    {"NegatedLiking",       "彼女は歌うのが好きではありません。",   "She does not like singing."},
    {"PurposeWithStem",     "パンを買いに店へ行きました。",         "I went to the shop to buy bread."},
    {"PurposeWithTame",     "車を買うために、お金をためています。", "I am saving money to buy a car."},
    {"GoDoing",             "昨日買い物に行きました。",             "I went shopping yesterday."},
    {"GoDoingFromAStem",    "彼は泳ぎに行きませんでした。",         "He did not go swimming."},
    {"ActIsThePredicate",   "私の夢は医者になることです。",         "My dream is to become a doctor."},
    {"NegatedActLeft",      "野菜を食べないのはよくないです。",     "(none)"},
    {"ActOfAnAdjectiveLeft", "寿司を食べるのが好きな人は多いです。", "(none)"},
};

using ActAsNounTest = JoinedClausesTest;

TEST_P(ActAsNounTest, NamesTheActOrFallsBack)
{
    EXPECT_EQ(translator->TranslateSentence(GetParam().japanese).value_or("(none)"), GetParam().english);
}

// The two fallback rows mark the edge of the rule: a negated act, 食べないの, and an act liked by
// people who are themselves described by that clause, 食べるのが好きな人.
INSTANTIATE_TEST_SUITE_P(Table, ActAsNounTest, testing::ValuesIn(ActAsNounCases),
                         [](const auto& info) { return std::string(info.param.name); });

// より, のほう and 一番 grade an adjective (-er, more, -est) or liking (better, the best); a graded adverb
// and a compared owner fall back.
const TJoinedCase ComparisonCases[] = {
    {"BiggerThan",          "東京は大阪より大きいです。",           "Tokyo is bigger than Osaka."},
    {"EasierThan",          "この問題はあの問題より易しいです。",   "This problem is easier than that problem."},
    {"MoreInterestingThan", "この本はあの本より面白いです。",       "This book is more interesting than that book."},
    {"TimeCompared",        "今日は昨日より寒いです。",             "It is colder today than yesterday."},
    {"Quietest",            "この町が一番静かです。",               "This town is the quietest."},
    {"LikeBetter",          "大阪のほうが好きです。",               "I like Osaka better."},
    {"LikeBest",            "りんごが一番好きです。",               "I like apples the best."},
    {"GradedAdverbLeft",    "父が一番早く起きます。",               "(none)"},
    {"ComparedOwnerLeft",   "東京は大阪より人が多いです。",         "(none)"},
};

using ComparisonTest = JoinedClausesTest;

// The rows cover the spellings as well as the grammar: "bigger" doubles its consonant, "easier"
// changes y to i, and "more interesting" takes a separate word. When the things compared are days,
// the subject becomes "it", as in "It is colder today than yesterday."
TEST_P(ComparisonTest, GradesOrFallsBack)
{
    EXPECT_EQ(translator->TranslateSentence(GetParam().japanese).value_or("(none)"), GetParam().english);
}

// The last row agrees with ComparisonLeft in JoinedCases. In 東京は大阪より人が多い it is the people that are
// compared and not the cities themselves, so both rows expect no answer.
INSTANTIATE_TEST_SUITE_P(Table, ComparisonTest, testing::ValuesIn(ComparisonCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ConnectiveTest = JoinedClausesTest;

TEST_P(ConnectiveTest, JoinsTheClausesOrFallsBack)
{
    EXPECT_EQ(translator->TranslateSentence(GetParam().japanese).value_or("(none)"), GetParam().english);
}

// Some connectives also change the order of the clauses. ずに and ないで put "without eating breakfast"
// after the main clause, and ないように does the same with "so as not to catch a cold". 食べないでください has
// the same ないで but no second act, so it must stay a request: "Please do not eat."
INSTANTIATE_TEST_SUITE_P(Table, ConnectiveTest, testing::ValuesIn(ConnectiveCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
