// The Japanese analyser's clause tree, checked by writing its own language back from it: a sentence
// read into the tree and written again comes out as the same sentence said politely, in the writer's one
// order of phrases. A sentence whose tree loses a feature comes back changed, and the row fails.

#include "engine/english/EnglishAnalysis.h"
#include "engine/japanese/JapaneseTree.h"
#include "engine/japanese/JapaneseWriter.h"
#include "service/Options.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The engine's one-line account of a tree, with what it leaves out for English trees: the standard of a
// comparison.
std::string Describe(const std::optional<TClause>& tree)
{
    if (!tree) {
        return "(none)";
    }
    std::string out = DescribeClause(*tree);
    if (tree->degree == TDegree::More && tree->standard) {
        out += " more than[" + tree->standard->head + "]";
    }
    return out;
}

struct TTreeCase {
    const char* name;
    std::string sentence;
    std::string expected;
};

class JapaneseTreeTest : public testing::TestWithParam<TTreeCase> {
protected:
    static void SetUpTestSuite() { analyser = std::make_unique<TJapaneseAnalyser>(std::string(DefaultMecabDictionaryDir)); }
    static void TearDownTestSuite() { analyser.reset(); }

    static std::optional<TClause> Tree(const std::string& sentence) { return AnalyseJapanese(analyser->Analyse(sentence)); }

    static inline std::unique_ptr<TJapaneseAnalyser> analyser;
};

const TTreeCase RoundTripCases[] = {
    // one clause, one feature at a time
    {"Habit",              "私は毎日コーヒーを飲みます。",             "私は毎日コーヒーを飲みます。"},
    {"PlaceAndPast",       "彼は昨日図書館で本を読みました。",         "彼は昨日図書館で本を読みました。"},
    {"ProgressiveGa",      "雨が降っています。",                       "雨が降っています。"},
    {"Negative",           "私は肉を食べません。",                     "私は肉を食べません。"},
    {"PotentialVerb",      "彼女は日本語を話せます。",                 "彼女は日本語を話せます。"},
    {"Want",               "私は水を飲みたいです。",                   "私は水を飲みたいです。"},
    {"NaAdjective",        "この部屋はとても静かです。",               "この部屋はとても静かです。"},
    {"AdjectivePastNot",   "その映画は面白くなかったです。",           "その映画は面白くなかったです。"},
    {"Possessor",          "田中さんの車は赤いです。",                 "田中さんの車は赤いです。"},
    {"NounPredicate",      "父は医者です。",                           "父は医者です。"},
    {"NounPredicateNot",   "彼は学生ではありません。",                 "彼は学生ではありません。"},
    {"Prohibition",        "ここで写真を撮ってはいけません。",         "ここで写真を撮ってはいけません。"},
    {"NoObligation",       "明日は学校に行かなくてもいいです。",       "明日は学校に行かなくてもいいです。"},
    {"PermissionAsked",    "窓を開けてもいいですか。",                 "窓を開けてもいいですか。"},
    {"ObligationAtTime",   "私は毎朝六時に起きなければなりません。",   "私は毎朝六時に起きなければなりません。"},
    {"NeverEaten",         "彼は寿司を食べたことがありません。",       "彼は寿司を食べたことがありません。"},
    {"Possibility",        "明日は雨が降るかもしれません。",           "明日は雨が降るかもしれません。"},
    {"Request",            "ドアを閉めてください。",                   "ドアを閉めてください。"},
    {"RequestNot",         "ここでたばこを吸わないでください。",       "ここでたばこを吸わないでください。"},
    {"LetsWithPartner",    "一緒に映画を見ましょう。",                 "一緒に映画を見ましょう。"},
    {"PassiveIchidan",     "ドアは妹に開けられました。",               "ドアは妹に開けられました。"},
    {"PassiveGodan",       "財布が泥棒に盗まれました。",               "財布が泥棒に盗まれました。"},
    {"Causative",          "母は私に野菜を食べさせました。",           "母は私に野菜を食べさせました。"},
    {"PoliteRequest",      "窓を開けていただけますか。",               "窓を開けていただけますか。"},
    {"QuestionWord",       "昨日何を買いましたか。",                   "昨日何を買いましたか。"},
    {"JoinedNouns",        "彼はパンと牛乳を買いました。",             "彼はパンと牛乳を買いました。"},
    {"FloatingQuantity",   "本を三冊買いました。",                     "本を三冊買いました。"},
    {"SpanIsATime",        "彼女は三年間日本に住んでいます。",         "彼女は三年間日本に住んでいます。"},
    {"AdverbWithNi",       "彼はすぐに戻りました。",                   "彼はすぐに戻りました。"},
    {"TooMuchVerb",        "コーヒーを飲みすぎました。",               "コーヒーを飲みすぎました。"},
    {"TooMuchAdjective",   "この本は高すぎます。",                     "この本は高すぎます。"},
    {"Comparison",         "東京は大阪よりずっと大きいです。",         "東京は大阪よりずっと大きいです。"},
    {"Existence",          "机の上に猫がいます。",                     "机の上に猫がいます。"},
    // relative clauses and clauses standing as nouns
    {"RelativeObjectGap",  "私が昨日買った本はとても面白いです。",     "私が昨日買った本はとても面白いです。"},
    {"RelativeOnPredicate", "これは母が作った料理です。",              "これは母が作った料理です。"},
    {"RelativeSubjectGap", "公園で遊んでいる子供は私の弟です。",       "公園で遊んでいる子供は私の弟です。"},
    {"NominalSubject",     "私は泳ぐのが好きです。",                   "私は泳ぐのが好きです。"},
    {"NominalPredicate",   "彼の夢は医者になることです。",             "彼の夢は医者になることです。"},
    {"PurposeOfGoing",     "彼女は図書館へ本を借りに行きました。",     "彼女は図書館へ本を借りに行きました。"},
    {"PurposeTameni",      "日本語を勉強するために日本に来ました。",   "日本語を勉強するために日本に来ました。"},
    // clauses joined by a connective
    {"Reason",             "頭が痛いので、今日は早く帰ります。",       "頭が痛いので、今日は早く帰ります。"},
    {"WhenPast",           "私が電話したとき、彼は寝ていました。",     "私が電話したとき、彼は寝ていました。"},
    {"ConditionTara",      "駅に着いたら、電話してください。",         "駅に着いたら、電話してください。"},
    {"ConditionBa",        "時間があれば、手伝います。",               "時間があれば、手伝います。"},
    {"ConditionBaGodan",   "雨が降れば、試合は中止です。",             "雨が降れば、試合は中止です。"},
    {"ConditionBaNot",     "急がなければ、遅れます。",                 "急がなければ、遅れます。"},
    {"ConditionBaAdjective", "天気がよければ、散歩します。",           "天気がよければ、散歩します。"},
    {"ConditionBaIchidan", "早く起きれば、間に合います。",             "早く起きれば、間に合います。"},
    {"ButPolite",          "雨が降っていますが、出かけます。",         "雨が降っていますが、出かけます。"},
    {"BeforeSleeping",     "寝る前に、歯を磨きます。",                 "寝る前に、歯を磨きます。"},
    {"AfterReading",       "本を読んだ後で、感想を書きました。",       "本を読んだ後で、感想を書きました。"},
    {"WhileListening",     "音楽を聞きながら、勉強します。",           "音楽を聞きながら、勉強します。"},
    {"Sequence",           "朝起きて、顔を洗いました。",               "朝起きて、顔を洗いました。"},
    {"ThreeClauses",       "頭が痛かったので、家に帰ったとき、すぐ寝ました。", "頭が痛かったので、家に帰ったとき、すぐ寝ました。"},
    // reported and asked-about clauses
    {"ThinkThat",          "彼は明日来ると思います。",                 "彼は明日来ると思います。"},
    {"DoNotKnowWhere",     "彼がどこに行ったか知りません。",           "彼がどこに行ったか知りません。"},
    // plain and casual input, written back politely
    {"PlainPast",          "昨日映画を見た。",                         "昨日映画を見ました。"},
    {"PlainPastVoiced",    "彼は泳いだ。",                             "彼は泳ぎました。"},
    {"PlainAdjectiveNot",  "今日は忙しくない。",                       "今日は忙しくないです。"},
    {"CasualQuestion",     "明日行く？",                               "明日行きますか。"},
    {"CasualLets",         "一緒に帰ろう。",                           "一緒に帰りましょう。"},
    {"CasualRequest",      "ちょっと待って。",                         "ちょっと待ってください。"},
    {"CasualAskingFavour", "窓を開けてくれませんか。",                 "窓を開けていただけますか。"},
    {"PlainReasonClause",  "疲れたから、もう寝る。",                   "疲れたから、もう寝ます。"},
    // acts done for someone, with the giving verb conjugated for the clause
    {"DoneForSpeaker",     "父が新しい自転車を買ってくれました。",     "父が新しい自転車を買ってくれました。"},
    {"DoneForSpeakerNot",  "兄は傘を貸してくれませんでした。",         "兄は傘を貸してくれませんでした。"},
    {"DoneByTheOneNamed",  "先生に作文を直してもらいました。",         "先生に作文を直してもらいました。"},
    {"DoneForTheOneNamed", "私は妹に本を読んであげました。",           "私は妹に本を読んであげました。"},
    {"DoneForOneNamedNot", "弟に本を買ってあげなかった。",             "弟に本を買ってあげませんでした。"},
    // a clause before a word of how its act stands (つもり, ところ, ばかり) is that word's own
    {"Planned",            "来年日本へ行くつもりです。",               "来年日本へ行くつもりです。"},
    {"PlannedPastAsked",   "私は来月新しいパソコンを買うつもりでしたか。", "私は来月新しいパソコンを買うつもりでしたか。"},
    {"JustDone",           "ちょうど家に着いたところです。",           "ちょうど家に着いたところです。"},
    {"JustDoneBakari",     "彼は来たばかりだ。",                       "彼は来たばかりです。"},
    {"AboutTo",            "彼は家を出るところでした。",               "彼は家を出るところでした。"},
    // by the time (までに), and what one tells someone to do (ように with a verb of telling)
    {"ByTheTime",          "母が帰るまでに、夕飯を作りました。",       "母が帰るまでに、夕飯を作りました。"},
    {"ToldNotTo",          "医者は父にお酒を飲まないように言いました。", "医者は父にお酒を飲まないように言いました。"},
    {"AskedTo",            "母に早く帰るように頼んだ。",               "母に早く帰るように頼みました。"},
    {"SoAsNotTo",          "遅れないように、タクシーで帰った。",       "遅れないように、タクシーで帰りました。"},
    // a question word with か before a case particle is someone, something, somewhere
    {"Someone",            "誰かが私の傘を使いました。",               "誰かが私の傘を使いました。"},
    {"Somewhere",          "どこかで会いましょう。",                   "どこかで会いましょう。"},
    // a time word before an adjective and its noun is a time of its own
    {"TimeBeforeAdjective", "明日新しい靴を買います。",                 "明日新しい靴を買います。"},
};

TEST_P(JapaneseTreeTest, WritesTheSentenceBackPolitely)
{
    const std::optional<TClause> tree = Tree(GetParam().sentence);
    ASSERT_TRUE(tree.has_value()) << GetParam().sentence;
    EXPECT_EQ(WriteJapanese(*tree).value_or("(not written)"), GetParam().expected) << DescribeClause(*tree);
}

INSTANTIATE_TEST_SUITE_P(RoundTrip, JapaneseTreeTest, testing::ValuesIn(RoundTripCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The tree itself, told in one line: roles, features and the clauses inside.
class JapaneseTreeShapeTest : public JapaneseTreeTest {};

const TTreeCase ShapeCases[] = {
    {"RolesByParticle", "彼は昨日図書館で本を読みました。", "Statement S[彼] V[読む,past] O[本] PP[で 図書館] T[昨日]"},
    {"Obligation",      "その会議に出席しなければなりません。", "Statement V[出席する,must] PP[に その 会議]"},
    {"CopulaNegative",  "彼は学生ではありません。", "Statement S[彼] V[だ,not] N[学生]"},
    {"SpanNotAQuantity", "彼女は三年間日本に住んでいます。", "Statement S[彼女] V[住む,ing] PP[に 日本+name] T[三年間]"},
    {"CountedSubject",  "学生が三人来ました。", "Statement S[#三人 学生] V[来る,past]"},
    {"ComparisonStandard", "東京は大阪より大きいです。", "Statement S[東京+name] V[] A[大きい] more than[大阪]"},
    {"Causative",       "母は私に野菜を食べさせました。", "Statement S[母] V[食べる,past,causative] CAUSEE[私] O[野菜]"},
    {"TimeBeforeAdjective", "明日新しい靴を買います。", "Statement V[買う] O[新しい 靴] T[明日]"},
    // acts done in turn before a reason are inside the reason
    {"ChainInsideAReason", "朝ご飯を食べて、歯を磨いたので、学校に遅れました。",
                        "Statement V[遅れる,past] PP[に 学校] C[ので: Statement V[磨く,past] O[歯] FIRST[Statement V[食べる] O[朝 ご飯]]]"},
    {"DegreeNoun",      "部屋の広さを測りました。", "Statement V[測る,past] O[部屋's 広さ]"},
    // the reason is the whole sentence's, not a part of what is planned
    {"ReasonBeforePlan", "パソコンが壊れたので、新しいのを買うつもりです。",
                        "Statement V[だ] N[つもり {object gap: Statement V[買う] O[新しい の]}] C[ので: Statement S[パソコン] V[壊れる,past]]"},
    {"ToldAct",         "医者は父にお酒を飲まないように言いました。",
                        "Statement S[医者] V[言う,past] PP[に 父] THAT[Statement V[飲む,not] O[お酒]]"},
    {"CouldNot",        "ファイルを開けませんでした。", "Statement V[開ける,past,not] O[ファイル]"},
    {"PassiveByAgent",  "ドアは妹に開けられました。", "Statement S[ドア] V[開ける,past,passive] PP[に 妹]"},
    {"NeverEaten",      "寿司を食べたことがありません。", "Statement V[食べる,not,ever] O[寿司]"},
    {"RequestPlease",   "ドアを閉めてください。", "Command V[閉める,please] O[ドア]"},
    {"NobodyCame",      "誰も来なかった。", "Statement S[誰] V[来る,past,not]"},
    {"AskingWhat",      "何を買いましたか。", "WhQuestion Q[何,object] V[買う,past] O[何]"},
    {"RelativeGap",     "私が昨日買った本は面白いです。",
     "Statement S[本 {object gap: Statement S[私] V[買う,past] T[昨日]}] V[] A[面白い]"},
    {"ExistsRelative",  "あそこにいる人は誰ですか。",
     "WhQuestion Q[誰,predicate] S[人 {subject gap: Statement V[いる] PP[に あそこ]}] V[だ] N[誰]"},
    {"NounPhrase",      "この赤い車は田中さんの車です。", "Statement S[この 赤い 車] V[だ] N[田中さん's 車]"},
    {"WhenClause",      "私が電話したとき、彼は寝ていました。",
     "Statement S[彼] V[寝る,past,ing] C[とき: Statement S[私] V[電話する,past]]"},
    {"QuoteClause",     "彼は明日来ると思います。", "Statement V[思う] THAT[Statement S[彼] V[来る] T[明日]]"},
};

TEST_P(JapaneseTreeShapeTest, HoldsRolesAndFeatures)
{
    const std::optional<TClause> tree = Tree(GetParam().sentence);
    EXPECT_EQ(Describe(tree), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Shape, JapaneseTreeShapeTest, testing::ValuesIn(ShapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Shapes the analyser must refuse rather than guess: the caller falls back to the gloss.
class JapaneseTreeRefusalTest : public JapaneseTreeTest {};

const TTreeCase RefusalCases[] = {
    // られる after an ichidan verb with no doer named: "could open" or "was opened"
    {"AbilityOrPassive", "ドアは開けられました。", "(none)"},
    // てみる, ていく: endings whose sense the tree does not hold
    {"TryingEnding",     "この服を着てみます。",   "(none)"},
    // what follows the giving verb (たい, かもしれない) the tree does not read there: "I want him to send it"
    {"WishAfterGiving",  "同僚にファイルを送ってもらいたいです。", "(none)"},
    {"GuessAfterGiving", "彼が手伝ってくれるかもしれません。", "(none)"},
    // the potential of a giving verb: "could get it done", not done
    {"CouldGetItDone",   "先生に作文を直してもらえました。", "(none)"},
    // ところ after an adjective is a place (静かなところ), no act about to be done
    {"NounTokoro",       "ここは静かなところです。", "Statement S[ここ] V[だ] N[静かな ところ]"},
    // な after a plain verb: "don't run", never "run"
    {"ProhibitiveNa",    "ここで走るな。",         "(none)"},
    // a bare noun that is no time word: 一番 is "the most", not a time
    {"Superlative",      "富士山は日本で一番高いです。", "(none)"},
    // も after a particle or adverb: "to me too", "not at all", which the tree has no place for
    {"AlsoAfterParticle", "私にも教えてください。", "(none)"},
    {"NotAtAll",         "少しも分からない。",     "(none)"},
    // の after nouns joined by と: of both or of the last alone
    {"JoinedScope",      "日本と中国の関係は大切です。", "(none)"},
    // の after a noun before the copula: "is Tanaka's", which the chunker drops as the explanatory の
    {"PossessiveNoun",   "この車は田中さんのです。", "(none)"},
    // ば inside なければ: no clause of condition, and none after it
    {"ObligationInJoin", "行かなければならないので、早く寝ます。", "Statement V[寝る] ADV[早く] C[ので: Statement V[行く,must]]"},
};

TEST_P(JapaneseTreeRefusalTest, GivesNoTree)
{
    const std::optional<TClause> tree = Tree(GetParam().sentence);
    EXPECT_EQ(Describe(tree), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Refusal, JapaneseTreeRefusalTest, testing::ValuesIn(RefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The writer gives nothing for a tree holding what it does not write, never a sentence without it.
TNounPhrase Noun(std::string head)
{
    TNounPhrase noun;
    noun.head = std::move(head);
    return noun;
}

struct TUnwrittenCase {
    const char* name;
    void (*change)(TClause&);
};

const TUnwrittenCase UnwrittenCases[] = {
    {"Perfect",        [](TClause& clause) { clause.perfect = true; }},
    {"Future",         [](TClause& clause) { clause.future = true; }},
    {"Liking",         [](TClause& clause) { clause.liking = "好き"; }},
    {"IndirectObject", [](TClause& clause) { clause.indirectObject = Noun("彼"); }},
    {"UnknownClass",   [](TClause& clause) { clause.predicateClass = "v9"; }},
    {"NoClass",        [](TClause& clause) { clause.predicateClass.clear(); }},
    {"PassiveAdjective", [](TClause& clause) {
         clause.verb.clear();
         clause.adjectivePredicate = "赤い";
         clause.predicateClass = "adj-i";
         clause.voice = TVoice::Passive;
     }},
    {"ConnectiveUnknown", [](TClause& clause) {
         TClause first = clause;
         first.connective = "because";
         clause.adverbialClauses.push_back(first);
     }},
};

class JapaneseWriterRefusalTest : public testing::TestWithParam<TUnwrittenCase> {};

TEST_P(JapaneseWriterRefusalTest, WritesNothing)
{
    TClause clause;
    clause.verb = "読む";
    clause.predicateClass = "v5m";
    clause.object = Noun("本");
    ASSERT_EQ(WriteJapanese(clause).value_or("(not written)"), "本を読みます。");
    GetParam().change(clause);
    EXPECT_EQ(WriteJapanese(clause).value_or("(not written)"), "(not written)");
}

INSTANTIATE_TEST_SUITE_P(Unwritten, JapaneseWriterRefusalTest, testing::ValuesIn(UnwrittenCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
