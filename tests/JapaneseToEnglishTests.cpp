#include "engine/Engine.h"
#include "engine/JapaneseToEnglish.h"
#include "engine/dictionary/JapaneseGlosser.h"
#include "engine/dictionary/JapaneseWordChoice.h"
#include "engine/japanese/JapanesePhrases.h"
#include "service/Options.h"
#include "support/EngineChecks.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The chunker and the translator suites both load from this directory, so they work on the same
// analysis of a sentence.
const std::string MecabDictionaryDir(DefaultMecabDictionaryDir);

// Sense ranking on single EDICT lines.
struct TSenseCase {
    const char* name;
    // A full EDICT entry: the word, its reading in brackets, then glosses between slashes with
    // part-of-speech codes and sense numbers. It must parse to exactly one entry.
    std::string line;
    // The part of speech that the sentence needs. A sense whose codes fit it is preferred over an
    // earlier one that does not fit.
    TSlot slot;
    std::string expected;
};

// Order in the entry counts until something overrides it. For 徐々 in a noun slot the first sense is
// an adverb, so "slowness" wins. An archaic sense is passed over if another fits, yet it is still
// used when it is all there is. With no fitting sense, as for 赤い as a noun, the first one is
// taken. The 犬 row has parentheses within parentheses, so dropping up to the first closing one
// would leave "familiaris)" behind.
const TSenseCase SenseCases[] = {
    {"VerbLosesTo",         "食べる [たべる] /(v1,vt) (1) to eat/(v1,vt) (2) to live on (e.g. a salary)/(P)/", TSlot::Verb,      "eat"},
    {"SuruNounAsVerb",      "勉強 [べんきょう] /(n,vs) (1) study/(n,vs) (2) diligence/(P)/",                 TSlot::Verb,      "study"},
    {"SlotPicksLaterSense", "徐々 [じょじょ] /(adv) (1) slowly/(n) (2) slowness/",                           TSlot::Noun,      "slowness"},
    {"SlotPicksVerbSense",  "ゆう /(n) (1) evening/(v5u) (2) to say/",                                     TSlot::Verb,      "say"},
    {"ArchaicSkipped",      "某 [なにがし] /(n) (1) (arch) foo/(n) (2) bar/",                                TSlot::Noun,      "bar"},
    {"NoteInsideDropped",   "犬 [いぬ] /(n) (1) dog (Canis (lupus) familiaris)/(n) (2) (derog) squealer/",  TSlot::Noun,      "dog"},
    {"NoFitTakesFirst",     "赤い [あかい] /(adj-i) (1) red/crimson/(P)/",                                    TSlot::Noun,      "red"},
    {"AdjectiveNa",         "静か [しずか] /(adj-na) (1) quiet/silent/(adj-na) (2) slow/(P)/",               TSlot::Adjective, "quiet"},
    {"OnlyArchaicStill",    "某 [なにがし] /(n) (arch) foo/",                                                TSlot::Noun,      "foo"},
};

class SenseForSlotTest : public testing::TestWithParam<TSenseCase> {};

TEST_P(SenseForSlotTest, RanksBySlotAndUsage)
{
    // Parsed from memory, so these tests do not need the installed dictionary.
    const TEdict edict = TEdict::FromUtf8(GetParam().line);
    // ASSERT and not EXPECT, because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(edict.Size(), 1u);
    EXPECT_EQ(SenseForSlot(edict.Entries().front(), GetParam().slot), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SenseForSlotTest, testing::ValuesIn(SenseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EntrySensesTest, MostCommonFirstUnusualLast)
{
    const TEdict edict = TEdict::FromUtf8(
        "猫 [ねこ] /(n) (1) cat (esp. the domestic cat)/(n) (2) shamisen/(n) (3) (abbr) wheelbarrow/(n) (4) geisha/(P)/");
    // A reference into the dictionary object, which must therefore stay alive until the last check
    // on it.
    const TEdictEntry& cat = edict.Entries().front();
    // The third sense is marked (abbr) and so ranks behind the plain ones. With a limit of three,
    // "geisha" moves up and "wheelbarrow" falls off the end.
    EXPECT_EQ(EntrySenses(cat, 3), (std::vector<std::string>{"cat", "shamisen", "geisha"}));
    EXPECT_EQ(EntrySenses(cat, 1), (std::vector<std::string>{"cat"}));
    const TEdict archaic = TEdict::FromUtf8("某 [なにがし] /(n) (arch) foo/");
    // Ranking low is not removal: an entry whose sole sense is archaic still gives it.
    EXPECT_EQ(EntrySenses(archaic.Entries().front(), 3), (std::vector<std::string>{"foo"}));
}

// The chunker on MeCab's real analysis: phrases as "words:particle" ("^" after a topic), then the
// predicate's kind, words and the marks read from its ending.
std::string Describe(const std::optional<TJapaneseClause>& clause)
{
    // The same marker as in the sentence tables, so a row can expect that the chunker gives up.
    if (!clause) {
        return "(none)";
    }
    std::string text;
    for (const TJapanesePhrase& phrase : clause->phrases) {
        // A clause that describes the noun goes in brackets before it. It is written in surface
        // forms, so its own inflection stays visible: [昨日買った]本, not 買う.
        if (!phrase.embedded.empty()) {
            text += "[";
            for (const TMorpheme& word : phrase.embedded) {
                text += word.surface;
            }
            text += "]";
        }
        for (const TMorpheme& word : phrase.words) {
            // The phrase's own words appear in dictionary form, which makes a row independent of
            // how they are inflected: 早く is shown as 早い.
            text += word.baseForm;
        }
        // The colon is written even without a particle, so a bare time word shows as "昨日:". The
        // caret keeps the topic apart from the case: 私には gives 私:に^, while plain は is shown as the
        // particle itself.
        text += ":" + phrase.particle + (phrase.topic ? "^" : "") + " ";
    }
    const TJapanesePredicate& predicate = clause->predicate;
    // The bar separates phrases from predicate. A sentence that is nothing but a predicate
    // therefore starts with it, as 急がなくてもいいです does.
    text += predicate.kind == TPredicateKind::Verb ? "| verb " : predicate.kind == TPredicateKind::Adjective ? "| adj " : "| noun ";
    // A predicate noun can be described by a clause too, as in これは私が買った本です, which gives "noun
    // [私が買った]本".
    if (!predicate.embedded.empty()) {
        text += "[";
        for (const TMorpheme& word : predicate.embedded) {
            text += word.surface;
        }
        text += "]";
    }
    // Words are joined without a space, so a noun with する reads as one verb: 勉強 and する give 勉強する.
    for (const TMorpheme& word : predicate.words) {
        text += word.baseForm;
    }
    const TModalities& modalities = predicate.modalities;
    // The order of this list fixes the order of the marks in the expected strings: 書きませんでした must
    // read "past neg" and never "neg past". A new mark placed in the middle can break rows that
    // combine marks on either side of it.
    const std::pair<bool, const char*> marks[] = {
        {predicate.past, "past"}, {predicate.negative, "neg"}, {predicate.progressive, "prog"},
        {modalities.Has(TModality::Want), "want"}, {predicate.request, "request"}, {predicate.question, "question"},
        {predicate.rareru, "rareru"}, {predicate.reru, "reru"}, {predicate.causative, "causative"},
        {predicate.benefactive, "benefactive"}, {modalities.Has(TModality::May), "may"},
        {modalities.Has(TModality::Must), "must"}, {modalities.Has(TModality::NeedNot), "need-not"},
        {modalities.Has(TModality::MustNot), "must-not"}, {modalities.Has(TModality::Might), "might"},
        {modalities.Has(TModality::Should), "should"}, {modalities.Has(TModality::MustBe), "must-be"},
        {modalities.Has(TModality::Experience), "experience"}, {modalities.Has(TModality::TooMuch), "too-much"},
        {modalities.Has(TModality::PoliteRequest), "ask"},
    };
    for (const auto& [on, name] : marks) {
        if (on) {
            text += std::string(" ") + name;
        }
    }
    // The end mark is what remains of the punctuation: 猫が好き？ ends in "?", while rows closed with 。
    // show nothing. A question asked with か appears as the mark "question" instead.
    return text + (clause->endMark.empty() ? "" : " " + clause->endMark);
}

struct TChunkCase {
    const char* name;
    std::string sentence;
    std::string expected;
};

// Near pairs show where the chunker draws its lines. 開けられました gets rareru alone, since that ending
// can mean passive or ability, while 盗まれました also gets reru. 本を借りに行きます has a purpose clause, but
// with 使います the same words are refused. くれませんか is read as "ask", without the marks for negation or
// question that its parts would suggest. Joined clauses and sentences without a predicate give no
// clause.
const TChunkCase ChunkCases[] = {
    {"TopicAndObject",       "私たちはテニスをします。",               "私たち:は テニス:を | verb する"},
    {"PlaceProgressive",     "子供たちが公園で遊んでいます。",         "子供たち:が 公園:で | verb 遊ぶ prog"},
    {"TimeWordStandsAlone",  "昨日映画を見ました。",                   "昨日: 映画:を | verb 見る past"},
    {"NegativePast",         "彼は手紙を書きませんでした。",           "彼:は 手紙:を | verb 書く past neg"},
    {"NounCopulaQuestion",   "トイレはどこですか。",                   "トイレ:は | noun どこ question"},
    {"NegativeCopula",       "私は魚が好きではありません。",           "私:は 魚:が | noun 好き neg"},
    {"AdjectiveNegative",    "この本は面白くないです。",               "この本:は | adj 面白い neg"},
    {"AdjectivePast",        "試験は難しかったです。",                 "試験:は | adj 難しい past"},
    {"Request",              "ドアを開けてください。",                 "ドア:を | verb 開ける request"},
    {"NegativeRequest",      "ここで写真を撮らないでください。",       "ここ:で 写真:を | verb 撮る neg request"},
    {"Wish",                 "水が飲みたいです。",                     "水:が | verb 飲む want"},
    {"Permission",           "窓を開けてもいいですか。",               "窓:を | verb 開ける question may"},
    {"Obligation",           "その会議に出席しなければなりません。",   "その会議:に | verb 出席する must"},
    {"ObligationPast",       "駅まで歩かなければなりませんでした。",   "駅:まで | verb 歩く past must"},
    {"CasualObligation",     "明日は早く起きなきゃ。",                 "明日:は 早い: | verb 起きる must"},
    {"NoObligation",         "急がなくてもいいです。",                 "| verb 急ぐ need-not"},
    {"Prohibition",          "ここで写真を撮ってはいけません。",       "ここ:で 写真:を | verb 撮る must-not"},
    {"ProhibitionCasual",    "ここで遊んじゃだめだよ。",               "ここ:で | verb 遊ぶ must-not"},
    {"Possibility",          "明日は雨が降るかもしれません。",         "明日:は 雨:が | verb 降る might"},
    {"Should",               "もっと野菜を食べるべきです。",           "もっと: 野菜:を | verb 食べる should"},
    {"ShouldNot",            "そこへ行くべきではありません。",         "そこ:へ | verb 行く neg should"},
    {"Certainty",            "彼は寝ているに違いありません。",         "彼:は | verb 寝る prog must-be"},
    {"ExperienceNever",      "寿司を食べたことがありません。",         "寿司:を | verb 食べる neg experience"},
    {"ExperiencePlain",      "富士山に登ったことがある。",             "富士山:に | verb 登る experience"},
    {"TooMuch",              "昨日は食べすぎました。",                 "昨日:は | verb 食べる past too-much"},
    {"PassiveOrAbility",     "ドアは妹に開けられました。",             "ドア:は 妹:に | verb 開ける past rareru"},
    {"PassiveOnly",          "私は先生に褒められました。",             "私:は 先生:に | verb 褒める past rareru"},
    {"PassiveReru",          "財布を盗まれました。",                   "財布:を | verb 盗む past rareru reru"},
    {"Causative",            "母は私に野菜を食べさせました。",         "母:は 私:に 野菜:を | verb 食べる past causative"},
    {"PoliteRequestItadaku", "窓を開けていただけますか。",             "窓:を | verb 開ける ask"},
    {"DoneForMe",            "友達が手伝ってくれました。",             "友達:が | verb 手伝う past benefactive"},
    {"CasualProgressive",    "今テレビ見てる。",                       "今: テレビ: | verb 見る prog"},
    {"CounterFloats",        "猫が二匹います。",                       "猫:が 二匹: | verb いる"},
    {"NoLinksANounPhrase",   "机の上に本が三冊あります。",             "机の上:に 本:が 三冊: | verb ある"},
    {"TopicAfterCase",       "私には姉妹がいます。",                   "私:に^ 姉妹:が | verb いる"},
    {"SuruNoun",             "日本語を勉強しています。",               "日本語:を | verb 勉強する prog"},
    {"AdverbAlone",          "ゆっくり歩いてください。",               "ゆっくり: | verb 歩く request"},
    {"AskingIsARequest",     "ドアを閉めてくれませんか。",             "ドア:を | verb 閉める ask"},
    {"QuestionMarkKept",     "猫が好き？",                             "猫:が | noun 好き ?"},
    {"RelativeClause",       "昨日買った本は面白いです。",             "[昨日買った]本:は | adj 面白い"},
    {"RelativeTakesItsPhrases", "私は友達に借りた本を読みました。",     "私:は [友達に借りた]本:を | verb 読む past"},
    {"RelativeGoingOn",      "公園で遊んでいる子供が見えます。",       "[公園で遊んでいる]子供:が | verb 見える"},
    {"VerbBeforeTimeNoun",   "寝る前に歯を磨きます。",                 "(none)"},
    {"ActAsNoun",            "泳ぐのが好きです。",                     "[泳ぐ]:が | noun 好き"},
    {"PredicateDescribed",   "これは私が買った本です。",               "これ:は | noun [私が買った]本"},
    {"PurposeBeforeGoing",   "本を借りに行きます。",                   "[本を借り]:に | verb 行く"},
    {"StemBeforeOtherVerb",  "本を借りに使います。",                   "(none)"},
    {"JoinedClausesLeft",    "雨が降ったので、家にいました。",         "(none)"},
    {"NoPredicate",          "猫と犬",                                 "(none)"},
};

// Holds one analyser for the whole suite, because loading MeCab's dictionary for every row would
// be slow.
class ChunkClauseTest : public testing::TestWithParam<TChunkCase> {
protected:
    // Runs once per suite, and the table and the TEST_F cases below count as two suites. The
    // analyser is thus built anew for each, which is why the teardown must leave the pointer ready
    // for reuse.
    static void SetUpTestSuite() { analyser = std::make_unique<TJapaneseAnalyser>(MecabDictionaryDir); }
    // Frees MeCab's data here rather than during static destruction at exit, where the order
    // relative to other files is not defined.
    static void TearDownTestSuite() { analyser.reset(); }
    static inline std::unique_ptr<TJapaneseAnalyser> analyser;
};

TEST_P(ChunkClauseTest, CutsAtParticlesAndReadsTheEnding)
{
    // Covers analyser and chunker together, so a different MeCab dictionary can change a result
    // without any change in the code.
    EXPECT_EQ(Describe(ChunkClause(analyser->Analyse(GetParam().sentence))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ChunkClauseTest, testing::ValuesIn(ChunkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// TEST_F on a parameterized fixture works as long as the body does not call GetParam, which has no
// value here.
TEST_F(ChunkClauseTest, LongSentenceIsLeftToTheGloss)
{
    std::string sentence;
    // A hundred times 猫の gives about two hundred words in one noun phrase before 箱です。 closes it.
    // The grammar is sound and short chains with の are accepted above, so it is the length that
    // must lead to a refusal.
    for (int i = 0; i < 100; ++i) {
        sentence += "猫の";
    }
    sentence += "箱です。";
    EXPECT_EQ(Describe(ChunkClause(analyser->Analyse(sentence))), "(none)");
}

TEST_F(ChunkClauseTest, ReadingOfTheBaseForm)
{
    const std::vector<TMorpheme> words = analyser->Analyse("聞きます");
    // Stops the test before front() if the analysis came back empty.
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front().baseForm, "聞く");
    // The reading belongs to the dictionary form, not to the text: the sentence has 聞き, read きき,
    // but きく is expected. It is also in hiragana.
    EXPECT_EQ(words.front().reading, "きく");
}

// Whole sentences over the Debian EDICT: one row per kind of sentence, with what a fluent reader writes.
struct TSentenceCase {
    const char* name;
    std::string japanese;
    // Compared letter by letter, including capitals, articles and the end mark. "(none)" means
    // that the translator must decline.
    std::string english;
};

const TSentenceCase SentenceCases[] = {
    {"PluralTachiNotSword",  "私たちは毎週テニスをします。",       "We play tennis every week."},
    {"ChildrenPlaying",      "子供たちが公園で遊んでいます。",     "The children are playing in the park."},
    {"LikeTakesGaObject",    "犬が好きです。",                     "I like dogs."},
    {"GoodAfterAnAdverb",    "この部屋はとてもいいです。",         "This room is very good."},
    {"KnowWellNotOften",     "この町をよく知っています。",         "I know this town well."},
    {"ToACustomerNotIn",     "お客様に電話しました。",             "I called a customer."},
    {"AskedTheClerk",        "店員に聞きました。",                 "I asked the clerk."},
    {"RememberWellNotOften", "彼の名前をよく覚えています。",       "I remember his name well."},
    {"TimeOfANounAsTopic",   "子供のときは、京都に住んでいました。", "When I was a child, I lived in Kyoto."},
    {"TimeWordLast",         "私は毎朝パンを食べます。",           "I eat bread every morning."},
    {"DefaultSubjectPast",   "昨日映画を見ました。",               "I saw a movie yesterday."},
    {"NegativeDoSupport",    "コーヒーを飲みません。",             "I do not drink coffee."},
    {"ThirdPersonNegPast",   "彼は手紙を書きませんでした。",       "He did not write a letter."},
    {"WhereCopula",          "トイレはどこですか。",               "Where is the toilet?"},
    {"WhatDoSupport",        "何を食べますか。",                   "What do you eat?"},
    {"WhoSubject",           "誰が来ましたか。",                   "Who came?"},
    {"WhyAdverb",            "なぜ泣いているのですか。",           "Why are you crying?"},
    {"RequestParticular",    "ドアを開けてください。",             "Please open the door."},
    {"BecomeWhat",           "医者になりたいです。",               "I want to become a doctor."},
    {"SeasonComes",          "春になりました。",                   "It became spring."},
    {"SeasonIsATime",        "夏に海へ行きます。",                 "I go to the sea in summer."},
    {"CounterAnimals",       "猫が二匹います。",                   "There are two cats."},
    {"CounterPeople",        "学生が五人来ました。",               "Five students came."},
    {"PositionNoun",         "机の上に本が三冊あります。",         "There are three books on the desk."},
    {"HaveForAPerson",       "私には姉妹が二人います。",           "I have two sisters."},
    {"NaAdjective",          "彼女は親切です。",                   "She is kind."},
    {"AdjectiveNegative",    "この本は面白くないです。",           "This book is not interesting."},
    {"WeatherIt",            "今日は暑いです。",                   "It is hot today."},
    {"FutureFromTimeWord",   "明日学校に行きます。",               "I will go to school tomorrow."},
    {"StativeTeiru",         "兄は東京に住んでいます。",           "My brother lives in Tokyo."},
    {"WishToDo",             "水が飲みたいです。",                 "I want to drink water."},
    {"WantThing",            "私は大きい家が欲しいです。",         "I want a big house."},
    {"PotentialForm",        "英語が話せますか。",                 "Can you speak English?"},
    {"AdjectiveBeforeNoun",  "私は赤い車を買いました。",           "I bought a red car."},
    {"Copula",               "彼は医者です。",                     "He is a doctor."},
    {"IrregularPast",        "私たちは海で泳ぎました。",           "We swam in the sea."},
    {"Whose",                "これは誰のかばんですか。",           "Whose bag is this?"},
    {"NativeNumberFloats",   "りんごを三つください。",             "Please give me three apples."},
    {"HonorificIsYour",      "お部屋はどこですか。",               "Where is your room?"},
    {"StillBeforeVerb",      "弟はまだ寝ています。",               "My younger brother is still sleeping."},
    {"TransitiveTopic",      "その時計はいつ買いましたか。",       "When did you buy that watch?"},
    {"ByVehicle",            "彼はバスで駅に行きます。",           "He goes to the station by bus."},
    {"NoEndMarkNoPeriod",    "猫が好きです",                       "I like cats"},
    {"CountAskedIsTheDoer",  "パーティーに何人来ましたか。",       "How many people came to the party?"},
    {"CountAskedIsActedOn",  "何冊読みましたか。",                 "How many books did you read?"},
    {"CountWordAlone",       "いくつ買いましたか。",               "How many did you buy?"},
    {"HowOftenIsNoDoer",     "京都に何回行きましたか。",           "How many times did you go to Kyoto?"},
    {"HowMuchCopula",        "このかばんはいくらですか。",         "How much is this bag?"},
    {"CountAfterItsObject",  "猫を何匹飼っていますか。",           "How many cats do you have?"},
    {"CountAfterItsDoer",    "学生が何人来ましたか。",             "How many students came?"},
    {"CountOfAMeasure",      "水を何杯飲みましたか。",             "How many cups of water did you drink?"},
    {"CountBeforeItsNoun",   "何冊の本を読みましたか。",           "How many books did you read?"},
    {"CountWithPronounNani", "コーヒーを何杯飲みましたか。",       "How many cups of coffee did you drink?"},
    {"CountOfWhatExists",    "学生は何人いますか。",               "(none)"},
    {"CountOfAPronoun",      "彼は何人来ましたか。",               "(none)"},
    {"PlaceTopicAdjective",  "ここは暖かいです。",                 "It is warm here."},
    {"PlaceTopicAsked",      "あそこは寒いですか。",               "Is it cold over there?"},
    {"PlaceTopicWhere",      "そこはどこですか。",                 "Where is that place?"},
    {"PlaceLiked",           "私はここが好きです。",               "I like it here."},
    {"SpanOfYears",          "二年間東京に住んでいました。",       "I lived in Tokyo for two years."},
    {"SpanOfDays",           "五日間休みました。",                 "I rested for five days."},
    {"WithinASpan",          "三年間で日本語を覚えました。",       "(none)"},
    {"HoursAreASpan",        "三時間待ちました。",                 "I waited for three hours."},
    {"WeeksAreASpan",        "彼女は二週間日本にいました。",       "She was in Japan for two weeks."},
    {"WithAPerson",          "友達と晩ご飯を食べました。",         "I ate dinner with a friend."},
    {"AskAPerson",           "駅員に聞きました。",                 "I asked the station attendant."},
    {"OwnerOfAnOwner",       "これは私の先生の本です。",           "This is my teacher's book."},
    {"OwnerOfAnOwnerFamily", "これは兄の友達の車です。",           "This is my brother's friend's car."},
    {"GoHomeNotToTheHouse",  "六時に家に帰りました。",             "I went home at six o'clock."},
    {"LeaveHome",            "七時に家を出ました。",               "I left home at seven o'clock."},
    {"TheOtherDay",          "この間、駅で兄に会いました。",       "I met my brother at the station the other day."},
    {"AdjectiveReadAsAdverb", "この答えは正しくありません。",      "This answer is not right."},
    {"NoneOfAThing",         "時間がない。",                       "There is no time."},
    {"NoneThere",            "冷蔵庫に牛乳がありませんでした。",   "There was no milk in the refrigerator."},
    {"OwnersThingLeft",      "このかばんは母のです。",             "(none)"},
    {"AgainAdverb",          "明日また来ます。",                   "I will come again tomorrow."},
    {"CountOfWhatIsActedOn", "二つ買います。",                     "I buy two."},
    {"CountOfNothingLeft",   "二人来ました。",                     "(none)"},
    {"HolidayIsATime",       "夏休みに沖縄へ行きました。",         "I went to Okinawa during the summer vacation."},
    {"PositionAloneAdverb",  "近くに住んでいます。",               "I live nearby."},
    {"LikedThingLeftOut",    "妻は嫌いだ。",                       "My wife dislikes it."},
    {"SitDownWithNoPlace",   "座りました。",                       "I sat down."},
    {"StateNounIsBeing",     "遅刻しました。",                     "I was late."},
    {"StateAdverbLeft",      "みんながっかりした。",               "(none)"},
    {"HoldIsActedOn",        "会議を行った。",                     "I held a meeting."},
    {"NounWithNiAndVerb",    "少し横になってください。",           "Please lie down a little."},
    {"InsideIsNoMeans",      "車の中で待ってください。",           "Please wait in the car."},
    {"ItGrowsCold",          "寒くなりました。",                   "It got cold."},
    {"StateOfBeingOpen",     "その店は開いていません。",           "That shop is not open."},
    {"MarriedIsAnEvent",     "彼は三年前に結婚しました。",         "He got married three years ago."},
    {"MarriedIsTheState",    "姉は結婚しています。",               "My sister is married."},
    {"HungerIsTheSpeakers",  "喉が渇きました。",                   "I am thirsty."},
    {"HungerAskedIsYours",   "お腹が空いていますか。",             "Are you hungry?"},
    {"PainIsHad",            "頭が痛いですか。",                   "Do you have a headache?"},
    {"PainDenied",           "頭が痛くないです。",                 "I do not have a headache."},
    {"AboutToGoNow",         "もう帰るね。",                       "I will go home now."},
    {"AlreadyOfAState",      "もう遅いです。",                     "It is already late."},
    {"AtHomeIsTheDoers",     "昨日は家にいました。",               "I was at home yesterday."},
    {"WhatIsAtHome",         "家に犬がいます。",                   "There is a dog in the house."},
    {"NaFormOfAnAdjective",  "小さな猫がいます。",                 "There is a small cat."},
    {"NounOfAStateIsSick",   "母は病気です。",                     "My mother is sick."},
    {"TimeBeforeTheObject",  "毎日薬を飲みます。",                 "I take medicine every day."},
    {"ManyIsThereAre",       "この町は人が多い。",                 "There are many people in this town."},
    {"ALotOfAMass",          "今日は宿題が多い。",                 "There is a lot of homework today."},
    {"ManyOfAPersonLeft",    "彼は友達が多い。",                   "(none)"},
    {"FeelingIsTheSpeakers", "嬉しいです。",                       "I am happy."},
    {"FeelingAskedIsYours",  "眠いですか。",                       "Are you sleepy?"},
    {"FeelingOfAThing",      "この映画は悲しい。",                 "This movie is sad."},
    {"AbleToDoWell",         "彼はよく泳げます。",                 "He can swim well."},
    // 高い of a shop or of goods is their price; of a building its height; only of a price itself "high"
    {"PriceOfAThing",        "この店は高いです。",                 "This shop is expensive."},
    {"DutyLeftUnsaid",       "もう行かないと。",                   "I have to go now."},
    {"PriceOfGoodsBefore",   "高いかばんを買いました。",           "I bought an expensive bag."},
    {"HeightOfABuilding",    "あのビルはとても高いです。",         "That building is very tall."},
    {"LoudVoice",            "彼女は声が大きい。",                 "Her voice is loud."},
    {"QuietVoice",           "彼の声は小さいです。",               "His voice is quiet."},
};

// Base for every suite that needs a translator. It has no parameter of its own, so suites with
// different row types and plain TEST_F cases can all derive from it.
class JapaneseToEnglishTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The dictionary comes first because the translator is built from it. Each instantiation
        // of a derived suite has its own prefix and counts as a suite, so this loading is repeated
        // once for each table.
        edict = std::make_unique<TEdict>(TEdict::LoadFile(std::string(DefaultEdictPath)));
        translator = std::make_unique<TJapaneseToEnglish>(*edict, MecabDictionaryDir);
    }
    static void TearDownTestSuite()
    {
        // The reverse of the order of construction, so the translator does not outlive the
        // dictionary it was given.
        translator.reset();
        edict.reset();
    }
    // Static inline members of the base class are one pair of objects for all derived suites. This
    // works because GoogleTest finishes one suite, teardown included, before it starts the next.
    static inline std::unique_ptr<TEdict> edict;
    static inline std::unique_ptr<TJapaneseToEnglish> translator;
};

// Uses WithParamInterface and not TestWithParam, since the base already derives from testing::Test
// and a second copy of that class would make the fixture ambiguous.
class TranslationTest : public JapaneseToEnglishTest, public testing::WithParamInterface<TSentenceCase> {};

TEST_P(TranslationTest, TranslatesTheSentence)
{
    // Turns a refusal into text, so one comparison serves rows that expect a translation and rows
    // that expect none.
    EXPECT_EQ(translator->TranslateSentence(GetParam().japanese).value_or("(none)"), GetParam().english);
}

// The first of several tables for the same test. The prefix tells them apart in the output, and it
// has to differ for each instantiation of this suite.
INSTANTIATE_TEST_SUITE_P(Table, TranslationTest, testing::ValuesIn(SentenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Sentences the rules do not translate right yet.
const TKnownGap KnownGaps[] = {
    {"TopicOwnsGaNoun", "象は鼻が長いです。", "Elephants have long trunks.", "The elephant's nose is long.",
     "the textbook は-が sentence: a general statement about elephants, whose 鼻 is a trunk"},
    {"SkillOfAnAct", "彼女は歌が上手で、ダンスも上手です。", "She is good at singing and dancing.",
     "She is good at a song and is good at a dance too.", "歌 and ダンス of 上手 are the acts of singing and dancing"},
    {"WarningReadAsHabit", "急がないと、遅れるよ。", "If you don't hurry, you'll be late.", "When I do not hurry, I am late.",
     "a と condition with よ warns of this one time, and the listener is the one warned; the rules read a habit"},
    // The rules leave these to the clause tree, whose reading is not yet right.
    {"BurstReadAsAbilityByTree", "風船が弾けた。", "The balloon burst.", "I could play a balloon.",
     "弾けた beside no instrument is bursting; the rules leave it open, the tree reads the ability of 弾く"},
    {"OwnerDescribedByTree", "昨日会った人の名前を忘れました。", "I forgot the name of the person I met yesterday.",
     "I forgot person's name that I met yesterday.", "the relative clause describes 人, the owner, not 名前"},
    {"UndoneActByTree", "友達は傘を持たないで、出かけた。", "My friend went out without an umbrella.",
     "The friend did not have an umbrella and went out.", "ないで is an act left undone, said with \"without\""},
    {"WhomOneMeetsByTree", "東京に住んでいる友達に会いに行きます。", "I am going to meet a friend who lives in Tokyo.",
     "I go to the friend who lives in Tokyo to meet.", "the friend with に is whom one meets, not where one goes"},
    {"NoLongerThereByTree", "父が若いころ住んでいた家はもうない。", "The house my father lived in when he was young is gone.",
     "The house that lived is already emphatic suffix.", "the house is where he lived, and もうない is no longer there"},
    {"FewByTree", "この町で生まれた人は少ないです。", "Few people were born in this town.",
     "The person who was born in this town is few.", "少ない of a described noun is said \"there are few\""},
};

// Kept apart from TranslationTest because a row here has two English texts and a reason. For
// 結婚しました these are "He got married" and "He was married", and the note explains why the first is
// the sense of the Japanese.
class KnownGapTest : public JapaneseToEnglishTest, public testing::WithParamInterface<TKnownGap> {};

TEST_P(KnownGapTest, StillOpen)
{
    // The whole row goes to the helper along with the actual output. A refusal is passed as
    // "(none)", so it is judged like any other text.
    ExpectKnownGap(GetParam(), translator->TranslateSentence(GetParam().source).value_or("(none)"));
}

INSTANTIATE_TEST_SUITE_P(Table, KnownGapTest, testing::ValuesIn(KnownGaps),
                         [](const auto& info) { return std::string(info.param.name); });

// Modality, voice and polarity: each keeps its sense, or the sentence is left to the gloss ("(none)") where
// the words allow two readings.
const TSentenceCase ModalityCases[] = {
    {"Obligation",           "その会議に出席しなければなりません。", "I have to attend that meeting."},
    {"ObligationPast",       "昨日は早く起きなければなりませんでした。", "I had to get up early yesterday."},
    {"ObligationCasual",     "明日は早く起きなきゃ。",               "I have to get up early tomorrow."},
    {"NoObligation",         "急がなくてもいいです。",               "You do not have to hurry."},
    {"PermissionAsked",      "ここに座ってもいいですか。",           "May I sit here?"},
    {"PermissionGiven",      "窓を開けてもいいですよ。",             "You may open the window."},
    {"Prohibition",          "ここでたばこを吸ってはいけません。",   "You must not smoke here."},
    {"Possibility",          "明日は雨が降るかもしれません。",       "It might rain tomorrow."},
    {"Certainty",            "彼は寝ているに違いありません。",       "He must be sleeping."},
    {"Should",               "彼はもっと野菜を食べるべきです。",     "He should eat vegetables more."},
    {"Never",                "寿司を食べたことがありません。",       "I have never eaten sushi."},
    {"EverAsked",            "寿司を食べたことがありますか。",       "Have you ever eaten sushi?"},
    {"TooMuchVerb",          "昨日は食べすぎました。",               "I ate too much yesterday."},
    {"TooMuchAdjective",     "この箱は重すぎます。",                 "This box is too heavy."},
    {"PassiveWithDoer",      "ドアは妹に開けられました。",           "The door was opened by my younger sister."},
    {"PassiveOfPerson",      "私は先生に褒められました。",           "I was praised by the teacher."},
    {"AbilityRareru",        "朝早く起きられます。",                 "I can get up early in the morning."},
    {"ThingWithRareruOpen",  "このきのこは食べられます。",           "(none)"},
    {"Causative",            "母は私に野菜を食べさせました。",       "My mother made me eat vegetables."},
    {"CausativeWithoutWho",  "野菜を食べさせました。",               "(none)"},
    {"OpenOrAbleToOpen",     "ファイルを開けませんでした。",         "(none)"},
    {"RequestKureru",        "手伝ってくれませんか。",               "Could you help me?"},
    {"RequestItadaku",       "窓を開けていただけますか。",           "Could you open the window?"},
    {"DoneForMeLeft",        "友達が駅まで送ってくれました。",       "(none)"},
    {"DoneForMe",            "彼が手伝ってくれました。",             "He helped me."},
    {"NotYet",               "まだ宿題をしていません。",             "I have not done my homework yet."},
    {"DoneByNowAsked",       "もう宿題やった？",                     "Have you done your homework yet?"},
    {"BareObjectBeforeComma", "昨日買った本、もう読んだよ。",       "I have already read the book I bought yesterday."},
    {"BareObjectThenDoer",   "その本、弟が読んだ。",                 "My younger brother read that book."},
    {"WishWithEndParticle",  "英語が話せたら、いいのにな。",         "(none)"},
    {"DoneAheadCasual",      "メールを送っとく。",                   "I will send a mail."},
    {"DoneAheadPast",        "メールを送っといた。",                 "I sent a mail."},
    {"AdverbReadAsNoun",     "偶然彼に会った。",                     "I met him by chance."},
    {"WhyNotAskedCasually",  "どうして昨日来なかったの？",           "Why did you not come yesterday?"},
    {"WhyNotNowLeftOpen",    "どうして一緒に行かない？",             "(none)"},
    {"NothingOneCanBuy",     "何も買えない。",                       "I cannot buy anything."},
    {"NothingEatenOrAble",   "何も食べられない。",                   "(none)"},
    {"HabitTopicIsGeneral",  "肉は食べない。",                       "I do not eat meat."},
    {"AbleAfterSuruNoun",    "このファイルを削除できません。",       "I cannot delete this file."},
    {"AbleAfterSuruNounPast", "このファイルを削除できませんでした。", "I could not delete this file."},
    {"PassiveOfThingIsState", "この手紙は英語で書かれています。",   "This letter is written in English."},
    {"PassiveStateNegative", "このプリンターは接続されていません。", "This printer is not connected."},
    {"PassiveOfSuruNoun",    "写真が削除されました。",               "The picture was deleted."},
    {"PoliteNegAdjective",   "この映画は面白くありませんでした。",   "This movie was not interesting."},
    {"PoliteNegAdjNoTopic",  "今日は寒くありません。",               "It is not cold today."},
    {"PassiveStateWithDoer", "彼はみんなに好かれています。",         "He is liked by everyone."},
    {"ListedPotentialNeg",   "彼は日本語が話せない。",               "He cannot speak Japanese."},
    {"ProhibitionNaOpen",    "ここで食べるな。",                     "(none)"},
    {"CasualCommandNa",      "ドアを閉めな。",                       "Please close the door."},
    {"RequestItadakenai",    "窓を開けていただけませんか。",         "Could you open the window?"},
    {"CasualRequestKurenai", "ちょっと手伝ってくれない？",           "Could you help me a moment?"},
    {"DoneForMeAskedPast",   "ちょっと手伝ってくれた？",             "(none)"},
    {"NotYetPlain",          "まだ分からない。",                     "I do not understand yet."},
    {"Invitation",           "一緒に映画を見ませんか。",             "Do you want to see a movie together?"},
    {"InvitationCasual",     "一緒に行かない？",                     "Do you want to go together?"},
    {"NegativeStateAsked",   "分かりませんか。",                     "(none)"},
    {"NegativeAskedWhy",     "寿司を食べないんですか。",             "(none)"},
    {"NegativeAskedCasual",  "寿司を食べないの？",                   "(none)"},
    {"BeenSomewhere",        "北海道に行ったことがありますか。",     "Have you ever been to Hokkaido?"},
    {"NeverBeen",            "京都に行ったことがありません。",       "I have never been to Kyoto."},
    {"NeverEvenOnce",        "私は一度も寿司を食べたことがありません。", "I have never eaten sushi."},
    {"NotEvenOnceLeft",      "一度も寿司を食べませんでした。",       "(none)"},
    {"NounWillDoLeft",       "明日でもいいです。",                   "(none)"},
    {"HadBetter",            "医者に行ったほうがいい。",             "You should go to the doctor."},
    {"HadBetterNot",         "夜は一人で歩かないほうがいいです。",   "You should not walk alone at night."},
    {"HadBetterAsked",       "医者に行ったほうがいいですか。",       "Should I go to the doctor?"},
    {"ExpectedOfANamedDoer", "電車はもうすぐ来るはずです。",         "The train should come soon."},
    {"ExpectedOfNoOneLeft",  "来るはずです。",                       "(none)"},
    {"CannotBeLeft",         "彼は来ないはずがない。",               "(none)"},
    {"CertaintyOfANoun",     "あれは彼の車に違いない。",             "That must be his car."},
    {"NeedTo",               "もっと勉強する必要があります。",       "I need to study more."},
    {"NoNeedTo",             "心配する必要はありません。",           "You do not need to worry."},
    {"NoNeedToCasual",       "急ぐ必要はないよ。",                   "You do not need to hurry."},
    {"NeedNotAskedLeft",     "今日は早く帰らなくてもいいですか。",   "(none)"},
    {"ProbablyOfADoer",      "彼は来るでしょう。",                   "He will probably come."},
    {"ProbablyRain",         "明日は雨でしょう。",                   "It will probably rain tomorrow."},
    {"ProbablyOfNoOneLeft",  "来るでしょう。",                       "(none)"},
    {"ShallWe",              "そろそろ帰りましょうか。",             "Shall we go home soon?"},
    {"ShallIHelp",           "手伝いましょうか。",                   "Shall I help you?"},
    {"ShallIOrWeLeft",       "窓を開けましょうか。",                 "(none)"},
    {"LetMe",                "私に説明させてください。",             "Please let me explain."},
    {"LetMeGo",              "トイレに行かせてください。",           "Please let me go to the toilet."},
    {"MadeToByWhom",         "私は母に野菜を食べさせられました。",   "I was made to eat vegetables by my mother."},
    {"MadeWithWo",           "子供たちを公園で遊ばせました。",       "I made the children play in the park."},
    {"CaughtInTheRain",      "雨に降られました。",                   "I got caught in the rain."},
    {"SufferedByADoer",      "弟にケーキを食べられた。",             "My younger brother ate my cake."},
    {"SufferedLoss",         "私は足を踏まれた。",                   "My foot was stepped on."},
    {"ByPeopleInGeneral",    "この歌は若い人に愛されています。",     "This song is loved by young people."},
    {"ByManyPeople",         "この本は多くの人に読まれています。",   "This book is read by many people."},
    {"TooToDrink",           "このスープは熱すぎて飲めない。",       "This soup is too hot to drink."},
    {"TooToSleepPast",       "暑すぎて、眠れなかった。",             "It was too hot to sleep."},
    {"TooOfAnAdjNoun",       "この問題は簡単すぎる。",               "This problem is too easy."},
    {"AlreadyDone",          "もう昼ご飯を食べました。",             "I have already eaten lunch."},
    {"MustNow",              "もう行かなきゃ。",                     "I have to go now."},
    {"NotAnymore",           "もう食べられない。",                   "I cannot eat anymore."},
    {"AlreadyOrNowLeft",     "もう寝る？",                           "(none)"},
    {"EverCasual",           "京都に行ったことある？",               "Have you ever been to Kyoto?"},
    {"NeverAbroad",          "一度も海外に行ったことがありません。", "I have never been abroad."},
    {"ForASpan",             "三年間英語を勉強しています。",         "I have been studying English for three years."},
    {"ForASpanStative",      "この町に十年住んでいます。",           "I have lived in this town for ten years."},
    {"SinceATime",           "朝からずっと雨が降っている。",         "It has been raining since the morning."},
    {"SpanWithoutKan",       "日本語を三年勉強しました。",           "I studied Japanese for three years."},
    {"ProbablyNeverLets",    "明日は晴れるだろう。",                 "It will probably be sunny tomorrow."},
    {"HearsayLeft",          "彼は来るらしい。",                     "(none)"},
    {"LikenessLeft",         "彼は学生みたいだ。",                   "(none)"},
    {"WouldHaveLeft",        "もう少し安ければ、買うのに。",         "(none)"},
    {"OfferForTheListener",  "窓を開けてあげましょうか。",           "Shall I open the window for you?"},
    {"NotAnywhere",          "昨日はどこにも行かなかった。",         "I did not go anywhere yesterday."},
    {"NotAnyone",            "誰にも会わなかった。",                 "I did not meet anyone."},
    {"WhyNande",             "なんで泣いてるの？",                   "Why are you crying?"},
    {"WhyOrHowLeft",         "何で来ましたか。",                     "(none)"},
    {"NegativeAskedOfADoer", "彼は昨日来ませんでしたか。",           "Did he not come yesterday?"},
    {"CancelledByAChange",   "試合は中止になりました。",             "The match was cancelled."},
    {"BeQuiet",              "静かにしてください。",                 "Please be quiet."},
    {"MakeSoLeft",           "部屋をきれいにしてください。",         "(none)"},
    {"StateOfAChange",       "疲れているなら、休んだほうがいいです。", "If you are tired, you should rest."},
    {"NoSearchResults",      "検索結果はありません。",               "There are no search results."},
    {"PluralGlossAgrees",    "冷蔵庫に卵がない。",                   "There are no eggs in the refrigerator."},
    {"WhoIsThatPerson",      "あの人、誰だっけ？",                   "Who is that person?"},
    {"CanCook",              "私は料理ができません。",               "I cannot cook."},
    {"IfAlreadySaid",        "もし時間があれば、手伝ってくれませんか。", "If there is time, could you help me?"},
    {"NewOne",               "新しいのを買わなければならない。",     "I have to buy a new one."},
    {"NotSinceATime",        "昨日から何も食べていない。",           "I have not eaten anything since yesterday."},
    {"ByWithNiYotte",        "その絵は有名な画家によって描かれました。", "That picture was drawn by a famous painter."},
    {"TwoGaNounsLeft",       "クラスの中で彼女が一番頭がいい。",     "(none)"},
    {"ThanReadAsMoreLeft",   "このパソコンは前のより速い。",         "(none)"},
    {"BareNounNeedsAComma",  "それってどういう意味？",               "(none)"},
    {"FreeAsAState",         "明日、空いてる？",                     "Are you free tomorrow?"},
    {"Headache",             "頭が痛かった。",                       "I had a headache."},
    {"TallSaidToTheListener", "背が高いですね。",                    "You are tall."},
    {"ToldByAPerson",        "母に言われました。",                   "I was told by my mother."},
    {"OtherPeople",          "他の人に聞いてください。",             "Please ask other people."},
    {"BeCareful",            "道が暗いので、気をつけてください。",   "The road is dark, so please be careful."},
    {"GettingGoodAtLeft",    "日本語が上手になりたいので、毎日勉強しています。", "(none)"},
    {"VeryBeforeAnAdjective", "このケーキは大変おいしいです。",     "This cake is very delicious."},
    {"LetMeKnowIfItComes",   "手紙が届いたら、教えてください。",     "If the letter arrives, please tell me."},
    {"TeachWhatIsNamed",     "息子に英語を教えています。",           "I am teaching English to my son."},
    {"BatteryRunsOut",       "時計の電池が切れました。",             "The battery of the watch ran out."},
    {"TriedToSeeHowItGoes",  "このペンを使ってみてください。",       "Please try using this pen."},
    {"WantToTryGoing",       "来年は京都に行ってみたい。",           "I want to try going to Kyoto next year."},
    {"NotTriedLeftOpen",     "まだ使ってみていない。",               "(none)"},
    {"ToldThatBySomeone",    "母に部屋が汚いと言われた。",           "I was told by my mother that the room was dirty."},
    {"ToldOfNoOneNamed",     "部長に遅いと言われた。",               "(none)"},
    {"KnowWhereItIsAsked",   "郵便局がどこにあるか知っていますか。", "Do you know where the post office is?"},
    {"SomethingKnown",       "私は何か知っている。",                 "I know something."},
    {"HalfWidthQuestion",    "窓を閉めてくれない?",                  "Could you close the window?"},
    {"HalfWidthWhatQuestion", "それは何ですか?",                     "What is that?"},
};

// Plain and casual copulas, and verbs that go off or come back with the act (ていく, てくる).
const TSentenceCase CasualStyleCases[] = {
    {"JaNaiAfterNoun",       "私は学生じゃない。",                   "I am not a student."},
    {"JaNaiAfterAdjNoun",    "それは簡単じゃない。",                 "That is not easy."},
    {"DeWaArimasenParticle", "それは本当ではありません。",           "That is not true."},
    {"JaArimasen",           "彼は医者じゃありません。",             "He is not a doctor."},
    {"NounAsAdjective",      "それは本当です。",                     "That is true."},
    {"TakeAlong",            "傘を持っていってください。",           "Please take the umbrella."},
    {"BringAlong",           "弁当を持ってきてください。",           "Please bring the bento."},
    {"ComeBack",             "父はもうすぐ帰ってきます。",           "My father comes back soon."},
    {"OtherTeIkuLeftOpen",   "雨が降っていきます。",                 "(none)"},
    {"NothingAtAll",         "昨日は何も食べなかった。",             "I did not eat anything yesterday."},
    {"Nobody",               "誰も来なかった。",                     "Nobody came."},
    {"NothingWithoutNegLeft", "何も食べた。",                        "(none)"},
    {"NotVery",              "あまりおいしくない。",                 "It is not very delicious."},
    {"NotVeryWithoutNegLeft", "あまりおいしい。",                    "(none)"},
    {"AllOfIt",              "ケーキを全部食べちゃった。",           "I ate all the cake."},
    {"RainyYesterday",       "昨日は雨だった。",                     "It was rainy yesterday."},
    {"Hungry",               "お腹が空いた。",                       "I am hungry."},
    {"HungryAsked",          "お腹すいた？",                         "Are you hungry?"},
    {"BareTopic",            "このケーキ、おいしいね。",             "This cake is delicious."},
    {"SomeoneCame",          "誰か来た？",                           "Did someone come?"},
    {"SomethingToEat",       "何か飲みたい。",                       "I want to drink something."},
    {"WonderingLeft",        "駅はどこかな。",                       "(none)"},
    {"KeepWaitingCasual",    "ちょっと待ってて。",                   "Please wait a moment."},
    {"BareNounAsked",        "それ、本当？",                         "Is that true?"},
    {"FreeAsked",            "明日、暇？",                           "Are you free tomorrow?"},
    {"SadIsTheSpeaker",      "悲しかった。",                         "I was sad."},
    {"BusyIsTheSpeaker",     "昨日は忙しかった。",                   "I was busy yesterday."},
    {"HaveAFever",           "熱があります。",                       "I have a fever."},
    {"WhatIsIt",             "何ですか。",                           "What is it?"},
};

// Comparisons: than, as … as, not as … as, the most, which of two.
const TSentenceCase ComparisonCases[] = {
    {"AsHotAs",              "今日は昨日と同じくらい暑い。",         "It is as hot today as yesterday."},
    {"AsYoungAsAPronoun",    "彼女は私と同じくらい若い。",           "She is as young as me."},
    {"NotAsAs",              "この映画はあの映画ほど面白くない。",   "This movie is not as interesting as that movie."},
    {"NotAsAsNeedsNegative", "この映画はあの映画ほど面白い。",       "(none)"},
    {"NotAsTall",            "私は兄ほど背が高くない。",             "I am not as tall as my brother."},
    {"HighestInAPhrase",     "富士山は日本で一番高い山です。",       "Mount Fuji is the highest mountain in Japan."},
    {"MostFamousInAPhrase",  "これは最も有名な絵です。",             "This is the most famous picture."},
    {"WhichLikedBetter",     "コーヒーと紅茶とどちらが好きですか。", "Which do you like better, coffee or tea?"},
    {"WhichIsBigger",        "東京と大阪とどちらが大きいですか。",   "Which is bigger, Tokyo or Osaka?"},
    {"WhichAfterAComma",     "犬と猫、どっちが好き？",               "Which do you like better, dogs or cats?"},
    {"LikedInGeneral",       "私は犬より猫のほうが好きです。",       "I like cats better than dogs."},
    {"TopicIsLiked",         "夏は冬より好きです。",                 "I like summer better than winter."},
    {"TallIsOneWord",        "私は背が高いです。",                   "I am tall."},
    {"TallerThan",           "私は兄より背が高い。",                 "I am taller than my brother."},
    {"WhichBrotherLeft",     "弟は兄より背が高いです。",             "(none)"},
};

INSTANTIATE_TEST_SUITE_P(Comparison, TranslationTest, testing::ValuesIn(ComparisonCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Times that bound an act: by (までに), until (まで), from (から); a verb with nothing to take its
// preposition drops it (待つ: wait for).
const TSentenceCase TimeBoundCases[] = {
    {"ByTomorrow",           "明日までにこのレポートを書かなければならない。", "I have to write this report by tomorrow."},
    {"ByWeekday",            "月曜日までに返事をください。",         "Please give me the reply by Monday."},
    {"UntilClock",           "五時まで待ちました。",                 "I waited until five o'clock."},
    {"FromNextWeek",         "来週から学校に行きます。",             "I will go to school from next week."},
    {"MonthIsATime",         "四月から大阪で働きます。",             "I work in Osaka from April."},
    {"InAMonth",             "八月に日本に行きました。",             "I went to Japan in August."},
    {"MoreEarlyIsEarlier",   "もっと早く起きます。",                 "I get up earlier."},
    {"MoreSlowlyStays",      "もっとゆっくり歩いてください。",       "Please walk more slowly."},
    {"MannerOfAnAdjective",  "静かに話してください。",               "Please speak quietly."},
    {"QuietlyOfAnAct",       "子供たちは静かに本を読んでいます。",   "The children are reading a book quietly."},
    {"NoLongerWorks",        "パソコンが動かなくなった。",           "The computer no longer works."},
    {"StudyAtHome",          "家で勉強します。",                     "I study at home."},
    {"BecameQuiet",          "静かになりました。",                   "It became quiet."},
    {"BecameFamous",         "町は有名になりました。",               "The town became famous."},
    {"AtHomeAsTopic",        "家では日本語を話します。",             "I speak Japanese at home."},
    {"NoLongerComes",        "彼は来なくなりました。",               "He no longer comes."},
    {"WaitWithNothing",      "ここで待ってください。",               "Please wait here."},
    {"WaitForWhom",          "誰を待っていますか。",                 "Who are you waiting for?"},
};

// The particles differ by one syllable but not in sense: 明日までに is a deadline, "by tomorrow", while
// 五時まで is a stretch of time, "until five o'clock". In 誰を待っていますか the object moves to the front as
// "Who", so the "for" of "wait for" is left at the end. With no object at all it must vanish:
// "Please wait here."
INSTANTIATE_TEST_SUITE_P(TimeBound, TranslationTest, testing::ValuesIn(TimeBoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

// じゃ must be read like では, so 学生じゃない and 本当ではありません both negate the copula. After 持つ the helper
// verbs choose the English word: 持っていく is "take" and 持ってくる is "bring". With 降る the direction could
// also be a gradual change, so 雨が降っていきます is left open.
INSTANTIATE_TEST_SUITE_P(CasualStyle, TranslationTest, testing::ValuesIn(CasualStyleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What する-nouns mean in software: save, enter, create, check, connect.
const TSentenceCase ProgramSenseCases[] = {
    {"Save",                 "このファイルを保存してください。",     "Please save this file."},
    {"Enter",                "住所を入力してください。",             "Please enter the address."},
    {"Create",               "新しいフォルダーを作成しました。",     "I created a new folder."},
    {"CheckSettings",        "メールの設定を確認してください。",     "Please check the settings of the mail."},
    {"ConnectTo",            "プリンターに接続してください。",       "Please connect to the printer."},
    {"FailedToSave",         "ファイルの保存に失敗しました。",       "Failed to save the file."},
    {"FailedToUpdate",       "更新に失敗しました。",                 "Failed to update."},
    {"PasswordIsWrong",      "パスワードが間違っています。",         "The password is wrong."},
    {"HonorificWait",        "少々お待ちください。",                 "Please wait just a minute."},
    {"HonorificCheck",       "ご確認ください。",                     "Please check."},
    {"HonorificOfAnOpenSense", "ご注意ください。",                   "(none)"},
    {"FailedToLogIn",        "ログインに失敗しました。",             "Failed to log in."},
};

// Checks that the everyday dictionary senses do not win here: 保存 must give "save" and not
// "preserve". 接続 also needs its preposition, so プリンターに becomes "to the printer".
INSTANTIATE_TEST_SUITE_P(ProgramSense, TranslationTest, testing::ValuesIn(ProgramSenseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Messages of software, as English software writes them.
const TSentenceCase MessageCases[] = {
    {"PrefixJoinsItsNoun",   "コンピューターを再起動してください。", "Please restart the computer."},
    {"RespectStaysYour",     "お部屋はどこですか。",                 "Where is your room?"},
    {"FailedAct",            "ファイルの保存に失敗しました。",       "Failed to save the file."},
    {"FailedActWithParticle", "サーバーへの接続に失敗しました。",   "Failed to connect to the server."},
    {"FailedActOfAStem",     "ファイルの読み込みに失敗しました。",   "Failed to load the file."},
    {"FailedActAlone",       "ログインに失敗しました。",             "Failed to log in."},
    {"ActUnderway",          "読み込み中",                           "Loading"},
    {"ActUnderwayOnThing",   "ファイルを保存中",                     "Saving the file"},
    {"ThingCannotBeActedOn", "この機能は使用できません。",           "This function cannot be used."},
    {"MachineMayAct",        "このプリンターは印刷できません。",     "(none)"},
    {"ThingCanBeActedOn",    "この部屋は使用できます。",             "This room can be used."},
    {"PersonStillActs",      "私は削除できません。",                 "I cannot delete."},
    {"PluralHeadAgrees",     "設定が変更されました。",               "The settings were changed."},
    {"LoanwordVerb",         "ログインしてください。",               "Please log in."},
    {"MakeSuffixVerb",       "ウィンドウを最小化してください。",     "Please minimize the window."},
    {"UpdateNotRenew",       "アプリケーションを更新してください。", "Please update the application."},
    {"RespectfulRequest",    "しばらくお待ちください。",             "Please wait for a moment."},
    {"RespectfulRequestNoun", "パスワードをご入力ください。",       "Please enter the password."},
    {"RespectfulContact",    "管理者にお問い合わせください。",       "Please contact the administrator."},
    {"GivingIsNoRequestOfAnAct", "お茶をください。",                "Please give me tea."},
    {"NounAsAdjective",      "現在のファイルを保存してください。",   "Please save the current file."},
    {"CopyToAPlace",         "ファイルをフォルダにコピーしてください。", "Please copy the file to the folder."},
    {"MenuLineIsACommand",   "ファイルを開く",                       "Open the file"},
    {"DialogAsksToAct",      "このファイルを削除しますか？",         "Do you want to delete this file?"},
    {"DialogAsksToLogOut",   "ログアウトしますか？",                 "Do you want to log out?"},
    {"ActMecabCutInTwo",     "接続がタイムアウトしました。",         "The connection timed out."},
    {"ThingAfterNiIsWhere",  "ファイルはフォルダに保存されます。",   "The file is saved in the folder."},
    {"PersonAfterNiActs",    "ファイルは管理者に削除されました。",   "The file was deleted by the administrator."},
    {"OpenerBeforeARequest", "この場合、コンピューターを再起動してください。", "In this case, please restart the computer."},
    {"OpenerBeforeAStatement", "しかし、彼は来ませんでした。",       "However, he did not come."},
    {"CouldNotActOnAThing",  "フォルダーを作成できませんでした。",   "Could not create the folder."},
    {"CannotReachAThing",    "サーバーに接続できません。",           "Cannot connect to the server."},
    {"ActUnderwayWithCopula", "ダウンロード中です。",                "Downloading."},
    {"ThingDoingItsAct",     "プリンターは印刷中です。",             "The printer is printing."},
    {"PurposeBeforeRequest", "駅に行くには、バスに乗ってください。", "To go to the station, please take the bus."},
    {"PurposeWithoutComma",  "続行するにはボタンをクリックしてください。", "To continue, please click the button."},
    {"RespectfulRequestCut", "もう一度お試しください。",             "Please try once more."},
    {"MannerOfANaAdjective", "設定は自動的に保存されます。",         "The settings are saved automatically."},
    {"MannerOfTeki",         "ファイルは定期的に削除されます。",     "The file is deleted periodically."},
    {"CannotWithWa",         "ファイル名にスペースを含めることはできません。", "I cannot include a space in the file name."},
    {"AlsoAbleToAct",        "ピアノを弾くこともできます。",         "I can also play the piano."},
    {"DialogAsksToCancel",   "予約をキャンセルしますか？",           "Do you want to cancel the reservation?"},
    {"LockedOfAScreen",      "アカウントがロックされました。",       "The account was locked."},
    {"NotFoundMessage",      "フォルダーが見つかりません。",         "Folder not found."},
    {"CouldNotFindMessage",  "パスワードが見つかりませんでした。",   "Could not find the password."},
    {"EmptyIsNoSky",         "リストは空です。",                     "The list is empty."},
    {"SkyStaysSky",          "空は青いです。",                       "The sky is blue."},
    {"NoticeForbidsParking", "駐車禁止。",                           "No parking."},
    {"NoticeForbidsSmoking", "喫煙禁止",                             "No smoking"},
    {"HabitAskedStays",      "毎日勉強しますか？",                   "Do you study every day?"},
    {"MenuLineOfANoun",      "ファイルを保存する",                   "Save the file"},
    {"PlainStatementStays",  "肉を食べる",                           "I eat meat"},
    {"SubjectMakesAStatement", "私はファイルを開く",                 "I open a file"},
};

INSTANTIATE_TEST_SUITE_P(Message, TranslationTest, testing::ValuesIn(MessageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Many rows come in pairs that differ in one cue. 一緒に映画を見ませんか is an invitation, while 寿司を食べないの？
// might be surprise or a plain question and is refused. ファイルを開けませんでした is refused because 開けません can
// come from 開ける or from the ability form of 開く, "did not" or "could not". まだ with していません becomes
// "have not done yet" instead of a progressive. 食べられます is refused when the topic is a mushroom,
// but 起きられます is ability, since getting up has no passive reading there.
INSTANTIATE_TEST_SUITE_P(Modality, TranslationTest, testing::ValuesIn(ModalityCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Looks up single words without building a sentence. TEST_F is enough, as nothing here comes from
// a table.
TEST_F(JapaneseToEnglishTest, SingleWordSenses)
{
    // value_or gives the helper a real string even if the lookup fails, so the test reports a
    // failure instead of reading an empty optional.
    EXPECT_TRUE(IsSenseList(translator->WordSenses("猫").value_or("(none)"), "cat"));
    EXPECT_TRUE(IsSenseList(translator->WordSenses("食べる").value_or("(none)"), "eat"));
    // A phrase of several words is refused even though it contains 猫, which has senses of its own.
    // Callers can thus tell a word from a text by the result.
    EXPECT_EQ(translator->WordSenses("猫が好き"), std::nullopt);
    // A word without an entry gives std::nullopt, not an empty list or the word echoed back.
    EXPECT_EQ(translator->WordSenses("ズォルブラックス"), std::nullopt);
}

} // namespace
