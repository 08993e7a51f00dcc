// Japanese to English through the clause tree, stage by stage: the particles' roles and prepositions,
// words by slot, the predicate's features and modalities, articles and number, and the clauses inside
// with their connectives. Each row is a sentence and what a fluent reader writes for it, or "-" where
// the tree path must refuse because a reading it would give is open or says something else.

#include "engine/dictionary/PrepositionTransfer.h"
#include "support/EngineRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TTransferCase {
    const char* name;
    std::string sentence;
    std::string expected; // "-": refused
};

const TTransferCase TransferCases[] = {
    // particles as English roles and prepositions, the noun's own flags choosing among the table's
    {"DeAtAStation",        "彼は駅で友達を待っています。",             "He is waiting for a friend at the station."},
    {"DeByAMeansAfterWhere", "私はバスで学校に行きます。",              "I go to school by bus."},
    {"NiOfWhereOneLives",   "兄は大阪に住んでいます。",                 "My brother lives in Osaka."},
    {"KaraFrom",            "父は東京から帰りました。",                 "My father went home from Tokyo."},
    {"PositionWord",        "机の上に猫がいます。",                     "There is a cat on the desk."},
    {"ClockTime",           "私は毎朝六時に起きます。",                 "I get up at six o'clock every morning."},
    {"CompanionNotAnd",     "彼女は友達とテニスをしました。",           "She played tennis with a friend."},
    {"NiOfWhomOneBorrows",  "先生に本を借りました。",                   "I borrowed a book from the teacher."},
    {"PluralSuffix",        "子供たちが庭で遊んでいます。",             "The children are playing in the garden."},
    {"NoneThere",           "お金がありません。",                       "There is no money."},
    {"BecomeAnAdjective",   "部屋が暗くなりました。",                   "The room became dark."},
    // features and modalities carried over
    {"PotentialWithGa",     "私はピアノが弾けます。",                   "I can play the piano."},
    {"Obligation",          "明日は学校に行かなければなりません。",     "I have to go to school tomorrow."},
    {"PermissionAsked",     "ここに座ってもいいですか。",               "May I sit here?"},
    {"Prohibition",         "ここでたばこを吸ってはいけません。",       "You must not smoke here."},
    {"NoObligation",        "明日は来なくてもいいです。",               "You do not have to come tomorrow."},
    {"Possibility",         "彼は来ないかもしれません。",               "He might not come."},
    {"WantWithGa",          "私は新しい車が欲しいです。",               "I want a new car."},
    {"Experience",          "私は寿司を食べたことがあります。",         "I have eaten sushi."},
    {"PassiveWithDoer",     "この窓は弟に壊されました。",               "This window was broken by my younger brother."},
    {"Causative",           "先生は学生に本を読ませました。",           "The teacher made the student read a book."},
    {"Request",             "ドアを閉めてください。",                   "Please close the door."},
    {"RequestNot",          "ここでたばこを吸わないでください。",       "Please do not smoke here."},
    {"LetsTogether",        "一緒に歌いましょう。",                     "Let's sing together."},
    {"YesNoQuestion",       "あなたは先生ですか。",                     "Are you a teacher?"},
    {"ObjectAsked",         "何を飲みますか。",                         "What do you drink?"},
    {"SubjectAsked",        "誰がこの写真を撮りましたか。",             "Who took this picture?"},
    {"PlaceAsked",          "駅はどこですか。",                         "Where is the station?"},
    // clauses inside clauses
    {"RelativeSubjectGap",  "昨日来た人は私の先生です。",               "The person who came yesterday is my teacher."},
    {"RelativeObjectGap",   "私が読んだ本はとても面白かったです。",     "The book that I read was very interesting."},
    {"RelativePlaceGap",    "父が生まれた村はとても小さいです。",       "The village where my father was born is very small."},
    {"ReasonSo",            "雨が降ったので、タクシーで帰りました。",   "It rained, so I went home by taxi."},
    {"ConcessionBut",       "雨が降っていたけど、彼は出かけました。",   "It was raining, but he went out."},
    {"Until",               "彼が来るまで、ここで待ちます。",           "Until he comes, I wait here."},
    {"While",               "音楽を聞きながら、勉強します。",           "While I listen to music, I study."},
    {"ConditionBeforeRequest", "寒かったら、窓を閉めてください。",      "If it is cold, please close the window."},
    {"ConditionThenToCome", "雨が降らなかったら、公園に行きます。",     "If it does not rain, I will go to the park."},
    {"ThoughtReported",     "彼女は親切だと思います。",                 "I think that she is kind."},
    {"PurposeOfGoing",      "本を買いに本屋へ行きました。",             "I went to the bookstore to buy a book."},
    {"Sequence",            "朝ご飯を食べて、学校に行きました。",       "I ate breakfast and went to school."},
    {"SequenceDoerAfter",   "駅に着いて、彼は電話しました。",           "He got to the station and called."},
    {"WhileSameDoer",       "新聞を読みながら、彼は朝ご飯を食べます。", "While he reads the newspaper, he eats breakfast."},
    {"AfterWithOwnObject",  "宿題をしてから、テレビを見ました。",       "After I did my homework, I watched TV."},
    {"ActLiked",            "彼は歌うのが好きです。",                   "He likes to sing."},
    {"ActForgotten",        "窓を閉めるのを忘れました。",               "I forgot to close the window."},
    {"ActBeyondTo",         "彼は泳ぐのが上手です。",                   "-"},
    {"RecipientPerson",     "彼女は友達に手紙を書きました。",           "She wrote a letter to a friend."},
    // readings left open: the tree path must not pick one
    {"OpenOrCouldOpen",     "ドアを開けませんでした。",                 "-"},
    {"TwoActorsUnranked",   "私は頭が痛いです。",                       "-"},
    {"NotEvenOnce",         "一度も行ったことがありません。",           "-"},
    {"ResultNotProgress",   "電車はもう出ていました。",                 "-"},
    {"LetMeNotMakeMe",      "ここで待たせてください。",                 "-"},
    {"WhoCanSpeak",         "彼が話せます。",                           "-"},
    {"ThingAsTopicOfAct",   "この本は読みました。",                     "-"},
    {"FirstDoerOpen",       "駅に着いたとき、彼は電話をかけました。",   "-"},
    {"SufferingPassive",    "財布を盗まれました。",                     "-"},
    {"StateAfterChange",    "ドアが開いています。",                     "-"},
    {"HearsayKept",         "彼は来るらしいです。",                     "-"},
    {"EasyToIsKept",        "道が滑りやすいです。",                     "-"},
    {"TimeGoneBy",          "私は日本に来てから、三年になります。",     "-"},
    {"AdverbNoWord",        "もし雨が降ったら、試合は中止です。",       "-"},
    {"PersonIsNoThing",     "彼は病気だったので、早く寝ました。",       "-"},
    {"ProhibitionAsked",    "ここで泳いではいけませんか。",             "-"},
    {"WhoLikesWhom",        "私が好きな人は田中さんです。",             "-"},
    {"LikedThing",          "これは母が好きな花です。",                 "This is a flower that my mother likes."},
    {"PersonWhoLikes",      "彼女は猫が好きな人です。",                 "She is a person who likes cats."},
    {"WhoseStateUnsaid",    "今日は忙しいです。",                       "-"},
    {"ReasonBeforeRequest", "よく聞こえなかったので、もう一度言ってください。", "-"},
    // a doer across two clauses: a topic passes on only by a connective of one doer; after an act that
    // reached a person, the next act may be that person's
    {"TopicBeforeOwnChoice", "彼女は忙しいかもしれないので、来週会いに行きます。", "-"},
    {"TopicThroughWhile",   "彼は本を読みながら、音楽を聞きます。",     "While he reads a book, he listens to music."},
    {"TopicThroughBefore",  "彼は家に帰る前に、買い物をしました。",     "Before he went home, he went shopping."},
    {"ReachedOneMayAct",    "先生に質問したけど、分からなかった。",     "-"},
    {"PlaceIsNoOneReached", "京都に行ったとき、お寺を見ました。",       "When I went to Kyoto, I saw a temple."},
    // the passive of a verb English says with get, or of one with no object, is one who suffers it
    {"SufferingOfGetAngry", "先生に怒られたから、泣いた。",             "-"},
    {"SufferingOfRain",     "雨に降られて、濡れました。",               "-"},
    // an adverb with に (すぐに, 本当に) is the adverb, not a place
    {"AdverbWithNi",        "彼はすぐに戻りました。",                   "He returned immediately."},
    // acts done for someone: for the speaker, by the one named with に, for the one named with に
    {"DoneForMe",           "父が新しい自転車を買ってくれました。",     "My father bought me a new bicycle."},
    {"DoneForMeNamed",      "彼女は私にケーキを作ってくれました。",     "She made me a cake."},
    {"LentToMeNot",         "兄は傘を貸してくれませんでした。",         "My brother did not lend me an umbrella."},
    {"HelpedMe",            "彼が手伝ってくれました。",                 "He helped me."},
    {"HadItDone",           "姉に髪を切ってもらいました。",             "I had my sister cut my hair."},
    {"DoneForOther",        "祖母に手紙を書いてあげました。",           "I wrote a letter for my grandmother."},
    {"ShownToOther",        "私は妹に写真を見せてあげました。",         "I showed my younger sister a picture."},
    {"ReadToOther",         "私は妹に本を読んであげました。",           "I read my younger sister a book."},
    {"DoneForOtherNot",     "弟に本を買ってあげなかった。",             "I did not buy my younger brother a book."},
    {"LentMeInARelative",   "姉が貸してくれた本を読みました。",         "I read the book that my sister lent me."},
    {"DoneToWhomUnsaid",    "友達が駅まで送ってくれました。",           "-"},
    {"DoerOfKureruUnsaid",  "本を買ってくれました。",                   "-"},
    {"SpeakerCannotKureru", "私がケーキを作ってくれました。",           "-"},
    {"HadItDoneDenied",     "先生に作文を直してもらいませんでした。",   "-"},
    {"ForWhomUnsaid",       "本を買ってあげました。",                   "-"},
    // what one plans (つもり) and what was just done (たところ, たばかり)
    {"Planned",             "来年日本へ行くつもりです。",               "I plan to go to Japan next year."},
    {"PlannedTimeStays",    "私は来月新しいパソコンを買うつもりです。", "I plan to buy a new computer next month."},
    {"PlannedAsked",        "明日も来るつもりですか。",                 "-"},
    {"PlannedNot",          "行かないつもりです。",                     "-"},
    {"ThingIsNoPlanner",    "この本は読むつもりです。",                 "-"},
    {"JustDone",            "ちょうど家に着いたところです。",           "I have just got home."},
    {"JustDoneBakari",      "彼は来たばかりです。",                     "He has just come."},
    {"JustDoneSaidOnce",    "会議はたった今終わったところです。",       "The meeting has just ended."},
    {"JustDoneBeforeReason", "バスが出たばかりなので、タクシーに乗りましょう。", "The bus has just left, so let's take a taxi."},
    {"JustDoneButDated",    "彼女は先月結婚したばかりです。",           "-"},
    {"AboutToIsNotDone",    "今から出かけるところです。",               "I am about to go out."},
    {"AboutToPast",         "彼は家を出るところでした。",               "He was about to leave home."},
    {"AboutToOfAThing",     "電車が出るところです。",                   "-"},
    {"HomeOfAMotion",       "彼は七時に家に来ました。",                 "He came home at seven o'clock."},
    // by the time: a past main clause was over by then
    {"ByTheTimePast",       "母が帰るまでに、夕飯を作りました。",       "By the time my mother went home, I had made an evening meal."},
    {"ByTheTimeRequest",    "私が帰るまでに、部屋を掃除してください。", "By the time I go home, please clean the room."},
    // told or asked to do: the one told with に, the act after "to"
    {"ToldNotTo",           "医者は父にお酒を飲まないように言いました。", "The doctor told my father not to drink alcohol."},
    {"WarnedNotTo",         "先生は学生に遅れないように注意しました。", "The teacher warned the student not to be late."},
    {"AskedTo",             "彼女に窓を開けるように頼んだ。",           "I asked her to open the window."},
    {"ReasonBeforeTelling", "雨が降ったので、父に早く帰るように言いました。", "It rained, so I told my father to go home early."},
    {"AskedMeTo",           "社長は私に書類を送るように頼みました。",   "The president asked me to send the document."},
    {"AskedIsNoAsker",      "私は彼に電話するように頼まれました。",     "-"},
    {"ToldWhomUnsaid",      "部長は会議に遅れないようにと言いました。", "-"},
    {"SoAsNotIsNoTelling",  "忘れないように、メモを書きました。",       "-"},
    // what an act is done for (ように before a comma), by the act's own doer
    {"SoAsNotToBeLate",     "遅れないように、タクシーで行きました。",   "I went by taxi so as not to be late."},
    {"SoAsToBeInTime",      "間に合うように、急ぎました。",             "I hurried so as to be in time."},
    {"SoThatAnotherCan",    "子供が読めるように、ひらがなで書きました。", "-"},
    {"SoThatOneCanHear",    "よく聞こえるように、大きい声で話してください。", "-"},
    // the time a thing lasts (の間に): during it; between two things is no time
    {"DuringAThing",        "会議の間に、彼は寝ていました。",           "He was sleeping during the meeting."},
    {"DuringATime",         "夏休みの間に、日本に行きました。",         "I went to Japan during the summer vacation."},
    {"SpanSaidLast",        "昼休みの間に、銀行に行きました。",         "I went to the bank during the lunch break."},
    {"AmountIsNoModifier",  "旅行の間に、たくさん写真を撮りました。",   "-"},
    // someone, something, somewhere: a question word and か, never a question
    {"SomeoneTook",         "誰かが私の傘を持って行きました。",         "Someone took my umbrella."},
    {"SomeoneCalledMe",     "昨日、誰かが私に電話しました。",           "Someone called me yesterday."},
    {"SomethingChanged",    "何かが変わりました。",                     "Something changed."},
    {"MeetSomewhere",       "どこかで会いましょう。",                   "Let's meet somewhere."},
    {"GiveToSomeone",       "誰かにこの手紙を渡してください。",         "Please give this letter to someone."},
    {"WhatItIsAsked",       "これは何か分かりますか。",                 "-"},
    // acts done in turn before a condition or a reason are done inside it
    {"ChainInsideCondition", "家に帰って、宿題をしたら、テレビを見てもいいです。", "If you go home and do your homework, you may watch TV."},
    {"ChainInsideReason",   "朝ご飯を食べて、歯を磨いたので、学校に遅れました。", "I ate breakfast and brushed my teeth, so I was late for school."},
    {"ButAndSoUnnested",    "疲れていたけど、友達が待っていたので、出かけました。", "-"},
    // a noun with に that the lexicon says with its verb as one English verb
    {"NounWithVerb",        "子供が病気になりました。",                 "The child got sick."},
    {"NounWithVerbInReason", "雨が降ったので、試合は中止になりました。", "It rained, so the match was cancelled."},
    {"AtHomeOfTheTopic",    "彼は家にいます。",                         "He is at home."},
    {"InTheHouseOfAThing",  "猫が家にいます。",                         "There is a cat in the house."},
    // a line that is a noun phrase alone is a heading: no article, a capital, an owning thing as a noun of
    // the compound; a person's thing, a time or a question word is no heading
    {"HeadingOfOneNoun",    "印刷",                                     "Printing"},
    {"HeadingOfOwnedNoun",  "音の設定",                                 "Sound settings"},
    {"HeadingWithAdjective", "新しいウィンドウ",                        "New window"},
    {"HeadingWithEndMark",  "新しいウィンドウ。",                       "New window."},
    // a line of an object and a menu's act noun is that act told
    {"ActNounLabel",        "ファイルをコピー",                         "Copy the file"},
    {"ActNounLabelOwned",   "画面の色を設定。",                         "Set the colour of the screen."},
    {"ReportIsNoLabel",     "首相が辞任を表明。",                       "-"},
    {"NoHeadingOfAPerson",  "田中さんの車",                             "-"},
    {"NoHeadingOfATime",    "明日",                                     "-"},
    {"NoHeadingOfAQuestion", "何",                                      "-"},
    {"BetweenIsNoSpan",     "駅と家の間に、公園があります。",           "-"},
    {"BetweenTwoIsNoSpan",  "二人の間に、問題がありました。",           "-"},
};

class JapaneseTreeToEnglishTest : public testing::TestWithParam<TTransferCase> {};

TEST_P(JapaneseTreeToEnglishTest, TranslatesOrRefuses)
{
    const std::optional<std::string> english = EngineRules().japaneseToEnglish.TranslateThroughTree(GetParam().sentence);
    EXPECT_EQ(english.value_or("-"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, JapaneseTreeToEnglishTest, testing::ValuesIn(TransferCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The preposition table read from the particle: the prepositions of the use first, in the table's order,
// then those of any use that stand for this particle there.
struct TPrepositionCase {
    const char* name;
    std::string postposition;
    TPrepositionUse use;
    std::vector<std::string> expected;
};

const TPrepositionCase PrepositionCases[] = {
    {"DeInAnAction",   "で",   TPrepositionUse::Action,  {"in", "at", "with", "by"}},
    {"NiOfAPlace",     "に",   TPrepositionUse::Place,   {"in", "at", "to"}},
    {"NiOfAMotion",    "に",   TPrepositionUse::Motion,  {"to"}},
    {"ToOfCompany",    "と",   TPrepositionUse::Company, {"with"}},
    {"KaraFromFirst",  "から", TPrepositionUse::Action,  {"from", "since"}},
    {"UnknownParticle", "が",  TPrepositionUse::Action,  {}},
};

class PrepositionsOfParticleTest : public testing::TestWithParam<TPrepositionCase> {};

TEST_P(PrepositionsOfParticleTest, ReadsTheTableBackwards)
{
    EXPECT_EQ(Prepositions(GetParam().postposition, GetParam().use), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, PrepositionsOfParticleTest, testing::ValuesIn(PrepositionCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
