#include "engine/JapaneseToEnglish.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"
#include "engine/JapaneseTreeToEnglish.h"
#include "engine/Numbers.h"
#include "engine/english/EnglishGeneration.h"
#include "engine/english/Fragments.h"
#include "engine/english/EnglishMorphology.h"
#include "engine/japanese/JapaneseConjugation.h"
#include "engine/japanese/JapaneseClauses.h"
#include "engine/japanese/JapanesePhrases.h"
#include "engine/japanese/JapaneseTree.h"

#include "engine/dictionary/NameScripts.h"

#include <algorithm>
#include <cctype>
#include <array>
#include <optional>
#include <utility>

namespace {

constexpr std::string_view VerbAbilityPrefix = "be able to ";
constexpr std::string_view SpanMark = "間"; // after a counter: a span of time
// The mark given to 一番 and 最も before an adjective and its noun ("一番高い山") by
// MarkSuperlativesBeforeNouns: the noun phrase's superlative, "the highest mountain".
constexpr std::string_view SuperlativeMark = "最上";

std::string GradedAdjective(std::string_view adjective, bool most);

// The adverb of an English adjective: "quick" quickly, "automatic" automatically, "easy" easily,
// "simple" simply.
std::string MannerAdverb(std::string_view adjective)
{
    const std::string word(adjective);
    if (word.ends_with("ic")) {
        return word + "ally";
    }
    if (word.size() > 2 && word.ends_with('y')) {
        return word.substr(0, word.size() - 1) + "ily";
    }
    if (word.size() > 2 && word.ends_with("le")) {
        return word.substr(0, word.size() - 1) + "y";
    }
    return word.ends_with("ly") ? word : word + "ly";
}

// What a noun phrase turned out to be, with its English.
struct TNounInfo {
    TEnglishNoun noun;
    bool isTime = false;      // a time expression: written as it is, at the end
    bool span = false;        // "三年間": how long, said with "for"
    std::string timeText;
    bool isPlace = false;     // ここ, あそこ: written as they are
    bool stretch = false;     // 年, 日 with no number: a clause that describes it tells when, not where
    std::string placeText;
    std::string questionWord; // "what", "where", "whose"
    bool countAsked = false;  // 何人, いくつ: the question asks how many, of a doer or of what is acted on
    bool unsure = false;      // a question word inside the phrase that the rules cannot place
    std::string preposition;  // "on" of "机の上"
    std::string positionAlone; // the adverb of that position with no noun it is of: "inside" of 中に入る
    bool mass = false;
    bool definite = false;    // always "the"
    bool proper = false;
    bool human = false;
    bool person = false;      // a person the lexicon knows ("teacher"): can act as a doer
    bool own = false;         // the doer's own as an object ("homework": your homework)
    bool clock = false;       // "six o'clock"
    bool quantityOnly = false; // a number and counter with no noun: "五人"
    bool spanCounter = false;  // that counter is one of time: "三年" with a verb is how long
    bool at = false;
    bool by = false;
    bool weather = false;     // rain, snow: "it rains"
    bool play = false;        // a game: "する" reads "play"
    bool season = false;      // spring, winter: what "it" becomes
    bool tool = false;        // a machine: a thing that can act ("このプリンターは印刷できません")
    bool ailment = false;     // a fever, a headache: what someone has
    std::string_view kinds;   // what decides the sense of a word beside it: goods (高い: expensive), glasses (かける: wear)
    const TCoreEntry* predicateWord = nullptr; // 好き, 上手: a noun that reads as a verb
    bool adjectival = false;  // 静か: a noun that reads as an adjective
    std::string adjective;
};

bool Is(const TMorpheme& word, std::string_view partOfSpeech, std::string_view subclass = {})
{
    return word.partOfSpeech == partOfSpeech && (subclass.empty() || word.subclass == subclass);
}

// The plural of a personal pronoun (私たち, 彼ら).
std::string PluralPronoun(const std::string& pronoun)
{
    if (pronoun == "I") {
        return "we";
    }
    if (pronoun == "he" || pronoun == "she" || pronoun == "it") {
        return "they";
    }
    return pronoun;
}

bool EndsWithMark(std::string_view sentence)
{
    for (const std::string_view blank : {" ", "　"}) {
        while (sentence.ends_with(blank)) {
            sentence.remove_suffix(blank.size());
        }
    }
    for (const std::string_view mark : {"。", "．", ".", "!", "！", "?", "？"}) {
        if (sentence.ends_with(mark)) {
            return true;
        }
    }
    return false;
}

// Whether a time says whose a noun is with 's: one word ("today", "tomorrow") or this, last or next and
// one word ("last week"); "every day" and "the other day" have no such form.
bool TimeOwnerForm(std::string_view time)
{
    for (const std::string_view near : {"this ", "last ", "next "}) {
        if (time.starts_with(near)) {
            time.remove_prefix(near.size());
            break;
        }
    }
    return !time.empty() && time.find(' ') == std::string_view::npos;
}

// Whether the sentence's subject came from a topic (は) rather than from が.
void ApplyOwnerArticle(TNounInfo& owner)
{
    if (!owner.noun.pronoun && !owner.proper && owner.noun.determiner.empty() && owner.noun.number.empty()) {
        owner.noun.article = TArticle::Definite;
    }
}

bool TopicOf(const TJapaneseClause& clause)
{
    for (const TJapanesePhrase& phrase : clause.phrases) {
        if (phrase.particle == "が") {
            return false;
        }
        if (phrase.particle == "は") {
            return true;
        }
    }
    return false;
}

// A compound whose last character makes it someone of a trade or a role: 駅員, 警察官, 医者, 教師.
bool NamesAPerson(std::string_view noun)
{
    static constexpr std::array<std::string_view, 6> PersonEndings{"員", "官", "者", "師", "士", "人"};
    return std::any_of(PersonEndings.begin(), PersonEndings.end(), [&](std::string_view ending) {
        return noun.size() > ending.size() && noun.ends_with(ending);
    });
}

bool IsExistence(const TMorpheme& verb) { return verb.baseForm == "ある" || verb.baseForm == "いる"; }

// MeCab cuts some adjectives of 的 in two (定期+的); the two are the one na-adjective 定期的 the
// dictionary lists, "periodic", whose に makes its adverb (定期的に: periodically).
void JoinAdjectivesOfTeki(std::vector<TMorpheme>& words)
{
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (Is(words[i], "名詞", "接尾") && words[i].surface == "的" && Is(words[i - 1], "名詞") && !Is(words[i - 1], "名詞", "接尾")) {
            TMorpheme joined = words[i - 1];
            joined.surface += words[i].surface;
            joined.baseForm += words[i].baseForm;
            joined.reading += words[i].reading;
            joined.surfaceReading += words[i].surfaceReading;
            joined.subclass = "形容動詞語幹";
            words[i - 1] = std::move(joined);
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i));
            --i;
        }
    }
}

// MeCab reads the polite request "ていただけませんか" as い+た+だけ ("only"); the three are the verb
// いただける. It also reads 行っ before た or て as 行う (perform) even where nothing is performed: with
// no を in the sentence it is 行く (一度も行ったことがない: have never been).
// "切らないでね": before a closing ね or よ MeCab may read the で of a request not to (切らないで) as the
// copula's, which would make it a plain denial ("I do not cut"); it is the joining で of 開けないでね.
void MendRequestReadAsCopula(std::vector<TMorpheme>& words)
{
    for (std::size_t i = 1; i < words.size(); ++i) {
        std::size_t after = i + 1;
        while (after < words.size() && Is(words[after], "助詞", "終助詞")) {
            ++after;
        }
        const bool atEnd = after == words.size() || (Is(words[after], "記号") && words[after].subclass != "読点");
        if (atEnd && Is(words[i], "助動詞") && words[i].surface == "で" && words[i].baseForm == "だ" &&
            Is(words[i - 1], "助動詞") && words[i - 1].baseForm == "ない") {
            words[i - 1].conjugationForm = "連用デ接続";
            words[i].partOfSpeech = "助詞";
            words[i].subclass = "接続助詞";
            words[i].conjugationForm.clear();
            words[i].baseForm = "で";
        }
    }
}

void MendMisreadWords(std::vector<TMorpheme>& words)
{
    MendRequestReadAsCopula(words);
    const bool anyObject = std::any_of(words.begin(), words.end(), [](const TMorpheme& word) {
        return Is(word, "助詞", "格助詞") && word.baseForm == "を";
    });
    for (TMorpheme& word : words) {
        if (!anyObject && word.surface == "行っ" && word.baseForm == "行う") {
            word.baseForm = "行く";
            word.reading = "いく";
            word.surfaceReading = "いっ";
        }
    }
    // MeCab reads 来られる as 来る of the old godan (来ら, きたる) with れる, the passive or respect; it is
    // 来る with られる, as said today: denied or asked, an ability (来られません: cannot come); said of what
    // took place (先生が来られた) it is as likely respect, left as MeCab reads it
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const bool deniedOrAsked = std::any_of(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end(), [](const TMorpheme& word) {
            return (Is(word, "助動詞") && (word.baseForm == "ない" || word.baseForm == "ん" || word.baseForm == "ぬ")) ||
                   (Is(word, "助詞", "副助詞／並立助詞／終助詞") && word.baseForm == "か") || word.surface == "？" || word.surface == "?";
        });
        if (deniedOrAsked && words[i].surface == "来ら" && words[i].baseForm == "来る" && Is(words[i + 1], "動詞", "接尾") &&
            words[i + 1].baseForm == "れる") {
            words[i].surface = "来";
            words[i + 1].surface = "られ" + words[i + 1].surface.substr(std::string_view("れ").size());
            words[i + 1].baseForm = "られる";
        }
    }
    for (std::size_t i = 1; i + 3 < words.size(); ++i) {
        const bool afterTe = Is(words[i - 1], "助詞", "接続助詞") && (words[i - 1].baseForm == "て" || words[i - 1].baseForm == "で");
        if (afterTe && words[i].surface == "い" && words[i].baseForm == "いる" && words[i + 1].surface == "た" &&
            Is(words[i + 2], "助詞") && words[i + 2].surface == "だけ" && Is(words[i + 3], "助動詞") &&
            (words[i + 3].baseForm == "ます" || words[i + 3].baseForm == "ない")) {
            TMorpheme verb = words[i];
            verb.surface = "いただけ";
            verb.baseForm = "いただける";
            verb.reading = "いただける";
            verb.surfaceReading = "いただけ";
            verb.conjugationForm = words[i + 3].baseForm == "ない" ? "未然形" : "連用形";
            words[i] = std::move(verb);
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.begin() + static_cast<std::ptrdiff_t>(i) + 3);
        }
    }
}

// MeCab reads the で of "兄は医者で、姉は先生です" as the particle of a place or a means; between one
// topic and the next, a noun with で before a comma is what the first topic is, the copula's form that
// joins two statements (my brother is a doctor, and my sister is a teacher).
void MendCopulaBetweenTopics(std::vector<TMorpheme>& words)
{
    const auto isTopic = [&words](std::size_t i) {
        return i > 0 && Is(words[i], "助詞", "係助詞") && words[i].baseForm == "は" && Is(words[i - 1], "名詞");
    };
    bool topicBefore = false;
    for (std::size_t i = 1; i + 3 < words.size(); ++i) {
        topicBefore = (topicBefore && !Is(words[i], "記号", "読点")) || isTopic(i);
        if (!topicBefore || !Is(words[i], "助詞", "格助詞") || words[i].surface != "で" || !Is(words[i - 1], "名詞") ||
            !Is(words[i + 1], "記号", "読点")) {
            continue;
        }
        std::size_t next = i + 2;
        while (next < words.size() && Is(words[next], "名詞")) {
            ++next;
        }
        if (next > i + 2 && next < words.size() && isTopic(next)) {
            words[i].partOfSpeech = "助動詞";
            words[i].subclass.clear();
            words[i].baseForm = "だ";
            words[i].conjugationForm = "連用形";
        }
    }
}

// "静かに話す", "すぐに来る": MeCab's adverbial に after an adjectival noun is the particle the rules read
// as the manner of the act (quietly), and after an adverb it adds nothing to it. Only the rules read the
// words so; the clause tree takes them as MeCab gives them.
void ReadAdverbialNi(std::vector<TMorpheme>& words)
{
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (!Is(words[i], "助詞", "副詞化") || words[i].baseForm != "に") {
            continue;
        }
        if (Is(words[i - 1], "名詞", "形容動詞語幹")) {
            words[i].subclass = "格助詞";
        } else if (Is(words[i - 1], "副詞")) {
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i));
            --i;
        }
    }
}

// "重すぎて運べない": て after すぎる always ends a clause (too heavy, and so …), written with a comma or
// not; the comma that the joining of clauses looks for is put in where the writer left it out.
void MarkTooAsAJoin(std::vector<TMorpheme>& words)
{
    for (std::size_t i = 1; i + 1 < words.size(); ++i) {
        const bool too = words[i - 1].baseForm == "すぎる" || words[i - 1].baseForm == "過ぎる";
        if (too && Is(words[i], "助詞", "接続助詞") && words[i].baseForm == "て" && !Is(words[i + 1], "記号")) {
            TMorpheme comma;
            comma.surface = comma.baseForm = "、";
            comma.partOfSpeech = "記号";
            comma.subclass = "読点";
            words.insert(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(comma));
        }
    }
}

constexpr std::string_view DuringSuffix = "中";
constexpr std::string_view DuringReading = "ちゅう";
constexpr std::string_view DuringWord = "during ";

// The source a statement is told by (天気予報によると): "according to".
constexpr std::string_view AccordingTo = "によると";
constexpr std::string_view AccordingToIf = "によれば";

// A question word with か inside the sentence ("何か食べる", "誰か来た") names something or someone not
// known: one word, as the lexicon holds it (何か: something). At the end, か asks the question; so it does
// after a thing as the topic and before a verb of knowing ("これは何か分かりますか": do you know what this
// is), where the thing is what is asked about.
void JoinIndefinites(const TJapaneseLexicon& lexicon, std::vector<TMorpheme>& words)
{
    for (std::size_t i = 0; i + 2 < words.size(); ++i) {
        const bool asked = Is(words[i], "名詞", "代名詞") && (words[i].baseForm == "何" || words[i].baseForm == "誰" || words[i].baseForm == "どこ");
        const TCoreEntry* known = Is(words[i + 2], "動詞") ? lexicon.Core(words[i + 2].baseForm, "v") : nullptr;
        const bool askedOfAThing = i >= 2 && words[i - 1].surface == "は" && Is(words[i - 2], "名詞", "代名詞") &&
                                   lexicon.Core(words[i - 2].baseForm, "n") != nullptr && known != nullptr && known->Has("well");
        if (asked && !askedOfAThing && Is(words[i + 1], "助詞") && words[i + 1].surface == "か" && !Is(words[i + 2], "記号") &&
            !Is(words[i + 2], "名詞") && !Is(words[i + 2], "助詞", "終助詞")) {
            words[i].surface += words[i + 1].surface;
            words[i].baseForm += words[i + 1].surface;
            words[i].reading.clear();
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
    }
}

// 一番 and 最も before an adjective that describes a noun ("一番高い山", "最も有名な人") make that noun
// phrase's superlative; marked so, they stay inside the phrase rather than grade the predicate.
void MarkSuperlativesBeforeNouns(std::vector<TMorpheme>& words)
{
    for (std::size_t i = 0; i + 2 < words.size(); ++i) {
        const bool most = (Is(words[i], "名詞") && words[i].baseForm == "一番") || (Is(words[i], "副詞") && words[i].baseForm == "最も");
        const bool adjective = Is(words[i + 1], "形容詞", "自立") && words[i + 1].conjugationForm == "基本形";
        const bool adjectival = Is(words[i + 1], "名詞", "形容動詞語幹") && words[i + 2].surface == "な" && i + 3 < words.size() &&
                                Is(words[i + 3], "名詞");
        if (most && ((adjective && Is(words[i + 2], "名詞")) || adjectival)) {
            words[i].partOfSpeech = "接頭詞";
            words[i].subclass = SuperlativeMark;
        }
    }
}

// MeCab takes 行っ (行った, 行って) for 行う (hold, carry out) even where it is 行く; 行う acts on something
// named with を, so without one before it the word is 行く.
void MendGoReadAsHold(std::vector<TMorpheme>& words)
{
    bool objectSeen = false;
    for (TMorpheme& word : words) {
        objectSeen = objectSeen || (Is(word, "助詞", "格助詞") && word.baseForm == "を");
        if (!objectSeen && Is(word, "動詞") && word.baseForm == "行う" && word.surface == "行っ") {
            word.baseForm = "行く";
            word.reading = "いく";
        }
    }
}

// The adjective ない after a noun ("時間がない") is ある negated: the verb and its negative, so that the
// rules read it as "there is no …" rather than as a word of its own.
void SplitAbsence(std::vector<TMorpheme>& words)
{
    for (std::size_t i = 2; i < words.size(); ++i) {
        // after a noun and が, は or も; not the copula's (ではない) nor the experience's (ことがない)
        const TMorpheme& particle = words[i - 1];
        const TMorpheme& noun = words[i - 2];
        if (!Is(words[i], "形容詞", "自立") || words[i].baseForm != "ない" || !Is(particle, "助詞") ||
            (particle.baseForm != "が" && particle.baseForm != "は" && particle.baseForm != "も") || !Is(noun, "名詞") ||
            noun.baseForm == "こと" || noun.baseForm == "必要") {
            continue;
        }
        TMorpheme negative = words[i];
        negative.partOfSpeech = "助動詞";
        negative.subclass.clear();
        negative.conjugationType = "特殊・ナイ";
        TMorpheme verb = words[i];
        verb.surface = verb.surfaceReading = "あら";
        verb.baseForm = verb.reading = "ある";
        verb.partOfSpeech = "動詞";
        verb.subclass = "自立";
        verb.conjugationType = "五段・ラ行特殊";
        verb.conjugationForm = "未然形";
        words[i] = std::move(negative);
        words.insert(words.begin() + static_cast<std::ptrdiff_t>(i), std::move(verb));
        ++i;
    }
}

class TTransfer {
public:
    TTransfer(const TJapaneseLexicon& lexicon, const TEnglishNameWriter& names)
        : lexicon_(lexicon)
        , names_(names)
    {
    }

    TNounInfo Noun(const std::vector<TMorpheme>& words) const
    {
        // "女の人" is one word of the lexicon, not "the person of the woman"
        if (words.size() > 1) {
            std::string joined;
            for (const TMorpheme& word : words) {
                joined += word.surface;
            }
            if (lexicon_.Core(joined, "n") != nullptr) {
                TMorpheme whole = words.back();
                whole.surface = whole.baseForm = joined;
                whole.reading.clear();
                TNounInfo info;
                Word(whole, info);
                return info;
            }
        }
        // "A の B の C": C is the head, the others say whose it is or where
        std::vector<std::vector<TMorpheme>> segments(1);
        for (const TMorpheme& word : words) {
            if (Is(word, "助詞", "連体化")) {
                segments.emplace_back();
            } else {
                segments.back().push_back(word);
            }
        }
        TNounInfo info = Segment(segments.back());
        std::optional<TEnglishNoun> personOwner; // the person whose the head is, itself owned in turn
        bool ownersChained = false;
        for (std::size_t i = segments.size() - 1; i-- > 0;) {
            TNounInfo owner = Segment(segments[i]);
            if (!info.preposition.empty() && info.noun.head.empty()) {
                owner.preposition = info.preposition; // "机の上": on the desk
                info = std::move(owner);
            } else if (owner.isTime && info.isTime) {
                info.unsure = true; // "明日の朝": tomorrow morning, a time of a time the rules do not compose
            } else if (owner.isTime) {
                // "明日の授業", "先週の試合": tomorrow's class, last week's match; after the noun the time
                // could be read as when the sentence's act was done, and left out it would be lost, so a
                // time with no such form ("毎日", "the other day") is the gloss's
                info.unsure = info.unsure || !TimeOwnerForm(owner.timeText) || info.noun.head.empty() ||
                              !info.noun.determiner.empty();
                info.noun.determiner = owner.timeText + "'s";
            } else if (personOwner && (owner.noun.pronoun || owner.human || owner.proper || owner.person)) {
                // "私の先生の友達": my teacher's friend, not "my friend"
                if (!owner.noun.pronoun) {
                    ApplyArticle(owner, TArticle::Definite);
                }
                personOwner->determiner = OwnerDeterminer(owner.noun);
                info.noun.determiner = OwnerDeterminer(*personOwner);
                personOwner.reset();
                ownersChained = true;
            } else if (ownersChained) {
                info.unsure = true; // owners three deep: left to the gloss
            } else if (segments[i].size() == 1 && (segments[i].front().baseForm == "他" || segments[i].front().baseForm == "ほか") &&
                       info.noun.determiner.empty() && !info.noun.head.empty()) {
                info.noun.adjectives.insert(info.noun.adjectives.begin(), "other"); // "他の人": other people
                info.noun.plural = info.noun.plural || info.noun.head == "person";
                info.proper = info.noun.plural; // people in general, with no article
            } else if (segments[i].size() == 1 && segments[i].front().baseForm == "多く" && info.noun.determiner.empty()) {
                info.noun.adjectives.insert(info.noun.adjectives.begin(), "many"); // "多くの人": many people
                info.noun.plural = true;
            } else if (owner.noun.pronoun) {
                info.noun.determiner = OwnerDeterminer(owner.noun);
            } else if (owner.questionWord == "who") {
                info.questionWord = "whose";
            } else if (owner.countAsked && info.questionWord.empty() && !info.noun.head.empty() && info.noun.after.empty()) {
                // "何人の学生": how many students
                std::string asked = HowManyOf(info, owner.questionWord);
                info = TNounInfo{};
                info.unsure = asked.empty();
                info.questionWord = std::move(asked);
            } else if (!owner.questionWord.empty()) {
                info.unsure = true; // "何歳の子供": a question inside the noun phrase
            } else if (owner.adjectival && !owner.adjective.empty() && segments[i].size() == 1) {
                // "現在のタブ", "本当の話": a noun that reads as an adjective stands before the head
                info.noun.adjectives.insert(info.noun.adjectives.begin(), owner.adjective);
            } else if (!owner.noun.head.empty()) {
                ApplyArticle(owner, TArticle::Definite);
                // "テストの問題": a question of a test, where elsewhere 問題 is a problem
                if (const std::string_view sense = segments.back().size() == 1
                                                       ? lexicon_.SenseBeside(segments.back().front().baseForm, "n", owner.kinds)
                                                       : std::string_view();
                    !sense.empty() && i + 2 == segments.size()) {
                    info.noun.head = sense;
                }
                if (owner.human || owner.proper || owner.person) {
                    info.noun.determiner = OwnerDeterminer(owner.noun);
                    personOwner = owner.noun;
                } else {
                    info.noun.after = "of " + WriteNoun(owner.noun, true);
                }
            }
        }
        return info;
    }

    // What a count asks of the noun it counts: "how many apples", or by its measure, "how many cups of
    // water"; nothing where a plain noun is not what is counted.
    static std::string HowManyOf(const TNounInfo& counted, const std::string& countWord)
    {
        const TEnglishNoun& noun = counted.noun;
        const bool measured = countWord != "how many";
        if (noun.pronoun || counted.proper || counted.isPlace || counted.isTime || noun.head.empty() || !noun.number.empty() ||
            !noun.determiner.empty() || !noun.after.empty() || !counted.questionWord.empty() || (counted.mass && !measured)) {
            return {};
        }
        TEnglishNoun written = noun;
        written.article = TArticle::None;
        written.plural = !counted.mass;
        return counted.mass ? countWord + " of " + WriteNoun(written, true) : "how many " + WriteNoun(written, true);
    }

    // The article a noun takes in a role, unless its own kind decides.
    static void ApplyArticle(TNounInfo& info, TArticle article)
    {
        TEnglishNoun& noun = info.noun;
        if (noun.pronoun || info.proper || !noun.determiner.empty() || !noun.number.empty()) {
            return;
        }
        noun.article = info.definite ? TArticle::Definite : info.mass ? TArticle::None : article;
    }

    std::string English(const TMorpheme& word, TSlot slot) const
    {
        std::string english = lexicon_.English(word.baseForm, word.reading, slot);
        if (english.empty() && word.baseForm != word.surface) {
            english = lexicon_.English(word.surface, {}, slot);
        }
        return english.empty() ? NarrowFullWidth(word.surface) : english;
    }

    const TJapaneseLexicon& Lexicon() const { return lexicon_; }

    // An adjective before its noun, in the sense that noun's kind gives it: "高いかばん" is an expensive
    // bag, "高いビル" a tall building.
    std::string AdjectiveBeside(const TMorpheme& adjective, const std::vector<TMorpheme>& words, std::size_t at) const
    {
        const auto noun = std::find_if(words.begin() + static_cast<std::ptrdiff_t>(at) + 1, words.end(),
                                       [](const TMorpheme& word) { return Is(word, "名詞"); });
        const std::string_view sense =
            noun == words.end() ? std::string_view() : lexicon_.SenseBeside(adjective.baseForm, "adj", lexicon_.NounKinds(noun->baseForm));
        return sense.empty() ? English(adjective, TSlot::Adjective) : std::string(sense);
    }

    // 大きな, 小さな: the な form of an adjective (大きい), which describes its noun as the adjective does
    bool IsAdjectiveOfForm(const TMorpheme& word) const
    {
        constexpr std::string_view Na = "な";
        if (!word.surface.ends_with(Na)) {
            return false;
        }
        const TEdictEntry* adjective = lexicon_.Entry(word.surface.substr(0, word.surface.size() - Na.size()) + "い", {});
        return adjective != nullptr && adjective->common;
    }

private:
    TNounInfo Segment(const std::vector<TMorpheme>& words) const
    {
        TNounInfo info;
        std::string numberText;
        const TCoreEntry* counter = nullptr;
        std::vector<const TMorpheme*> nouns;
        bool plural = false;
        bool spanned = false; // 間 after the counter: how long
        bool most = false;    // 一番 before the adjective
        for (std::size_t i = 0; i < words.size(); ++i) {
            const TMorpheme& word = words[i];
            const auto graded = [&](std::string adjective) {
                if (std::exchange(most, false)) {
                    info.noun.determiner = "the";
                    return GradedAdjective(adjective, true);
                }
                return adjective;
            };
            if (Is(word, "接頭詞", SuperlativeMark)) {
                most = true;
            } else if (Is(word, "連体詞") && lexicon_.Core(word.baseForm, "det") == nullptr && IsAdjectiveOfForm(word)) {
                info.noun.adjectives.push_back(graded(English(word, TSlot::Adjective))); // "大きな川": a big river
            } else if (Is(word, "連体詞")) {
                const TCoreEntry* core = lexicon_.Core(word.baseForm, "det");
                info.noun.determiner = core != nullptr ? std::string(core->english) : English(word, TSlot::Adjective);
            } else if (Is(word, "形容詞")) {
                info.noun.adjectives.push_back(graded(AdjectiveBeside(word, words, i)));
            } else if (Is(word, "名詞", "形容動詞語幹") && i + 1 < words.size() && words[i + 1].surface == "な") {
                // "いろいろな国": many of them, said before the noun with no article (various countries)
                if (const TCoreEntry* many = lexicon_.Core(word.baseForm, "adj"); many != nullptr && many->Has("many")) {
                    info.noun.determiner = many->english;
                    plural = true;
                } else {
                    info.noun.adjectives.push_back(graded(English(word, TSlot::Adjective)));
                }
                ++i;
            } else if (Is(word, "名詞", "数") ||
                       (word.baseForm == "何" && i + 1 < words.size() && Is(words[i + 1], "名詞", "接尾") &&
                        lexicon_.Core(words[i + 1].baseForm, "counter") != nullptr)) {
                numberText += word.surface; // "何杯" may come as the pronoun 何 before its counter
            } else if (Is(word, "名詞", "接尾") &&
                       (word.baseForm == "たち" || word.baseForm == "達" || word.baseForm == "ら" || word.baseForm == "ども")) {
                plural = true;
            } else if (!numberText.empty() && counter == nullptr && lexicon_.Core(word.baseForm, "counter") != nullptr) {
                counter = lexicon_.Core(word.baseForm, "counter");
                spanned = counter->Has("span") && word.baseForm.ends_with(SpanMark); // 時間, 週間: a span by itself
            } else if (!numberText.empty() && counter == nullptr && word.baseForm.ends_with(SpanMark) &&
                       lexicon_.Core(word.baseForm.substr(0, word.baseForm.size() - SpanMark.size()), "counter") != nullptr) {
                counter = lexicon_.Core(word.baseForm.substr(0, word.baseForm.size() - SpanMark.size()), "counter"); // 年間
                spanned = true;
            } else if (counter != nullptr && nouns.empty() && word.baseForm == SpanMark) {
                spanned = true; // "三年 間"
            } else if (Is(word, "名詞", "接尾") && !nouns.empty() && (word.baseForm == "さん" || word.baseForm == "様" || word.baseForm == "君")) {
            } else if (Is(word, "名詞") || Is(word, "助詞", "並立助詞") ||
                       (Is(word, "接頭詞") && lexicon_.Core(word.baseForm, "time") != nullptr) ||
                       (Is(word, "副詞") && lexicon_.Core(word.baseForm, "qw") != nullptr)) {
                nouns.push_back(&word);
            }
        }
        // "三年前": a counted span before or after now is a time
        if (!numberText.empty() && counter != nullptr && nouns.size() == 1 &&
            (nouns.front()->baseForm == "前" || nouns.front()->baseForm == "後")) {
            // A numeral beyond the reader (一万) is written as -1: a known fault, kept while the output must not change.
            const long value = JapaneseNumberValue(numberText).value_or(-1);
            info.isTime = true;
            info.timeText = EnglishNumberWords(value) + " " + (value == 1 ? std::string(counter->english) : PluralForm(counter->english)) +
                            (nouns.front()->baseForm == "前" ? " ago" : " later");
            return info;
        }
        // "三つ": a number of its own, counting what the phrase before names
        if (numberText.empty() && nouns.size() == 1) {
            if (const TCoreEntry* number = lexicon_.Core(nouns.front()->baseForm, "num")) {
                info.noun.number = number->english;
                info.quantityOnly = true;
                return info;
            }
        }
        // "会議中", "授業中" (ちゅう, not the じゅう of 一日中): while the thing named goes on
        if (nouns.size() >= 2 && Is(*nouns.back(), "名詞", "接尾") && nouns.back()->baseForm == DuringSuffix &&
            ToHiragana(nouns.back()->surfaceReading) == DuringReading && numberText.empty()) {
            HeadNoun({nouns.begin(), nouns.end() - 1}, info);
            if (info.noun.head.empty() || info.noun.pronoun || info.isTime || info.isPlace || !info.questionWord.empty()) {
                info.unsure = true;
                return info;
            }
            ApplyArticle(info, TArticle::Definite);
            info.isTime = true;
            info.timeText = std::string(DuringWord) + WriteNoun(info.noun, true);
            return info;
        }
        if (!nouns.empty()) {
            HeadNoun(nouns, info);
        }
        // "何時": a question of the time
        if (numberText == "何" && counter != nullptr && counter->english == "o'clock" && nouns.empty()) {
            info.questionWord = "what time";
            return info;
        }
        // "何人", "何回": how many of what the counter counts; "何歳": how old
        if (numberText == "何" && counter != nullptr && nouns.empty()) {
            if (counter->english == "years old") {
                info.questionWord = "how old";
                return info;
            }
            info.questionWord = "how many " + PluralForm(counter->english);
            // times and spans say how often or how long; other counters count someone or something
            info.countAsked = !counter->Has("span") && counter->english != "time";
            return info;
        }
        // "三年間": a span of time, said with "for"
        if (!numberText.empty() && counter != nullptr && counter->Has("span") && nouns.empty() && spanned) {
            const long value = JapaneseNumberValue(numberText).value_or(-1);
            if (value < 0) {
                return info;
            }
            info.isTime = true;
            info.span = true;
            info.timeText = "for " + EnglishNumberWords(value) + " " +
                            (value == 1 ? std::string(counter->english) : PluralForm(counter->english));
            return info;
        }
        if (!numberText.empty()) {
            const std::optional<long> value = JapaneseNumberValue(numberText);
            const std::string number = value ? EnglishNumberWords(*value) : NarrowFullWidth(numberText);
            if (counter != nullptr && counter->Has("bare")) {
                info.noun.head = number + " " + std::string(counter->english);
                info.proper = true;
                info.clock = counter->english == "o'clock";
                info.isTime = false;
            } else if (nouns.empty()) {
                info.noun.head = counter != nullptr ? std::string(counter->english) : number;
                info.noun.number = counter != nullptr ? number : std::string();
                info.quantityOnly = counter != nullptr;
                info.spanCounter = counter != nullptr && counter->Has("span");
                info.proper = counter == nullptr;
            } else {
                info.noun.number = number;
            }
        }
        if (plural) {
            if (info.noun.pronoun) {
                info.noun.head = PluralPronoun(info.noun.head);
            } else {
                info.noun.plural = true;
            }
        }
        // "この靴", "この学生たち": a demonstrative agrees with the plural (these shoes, those students)
        if (info.noun.plural && (info.noun.determiner == "this" || info.noun.determiner == "that")) {
            info.noun.determiner = info.noun.determiner == "this" ? "these" : "those";
        }
        return info;
    }

    void HeadNoun(const std::vector<const TMorpheme*>& nouns, TNounInfo& info) const
    {
        // A compound the lexicon knows as one word ("カナダ人") is one word.
        std::string joined;
        for (const TMorpheme* noun : nouns) {
            joined += noun->surface;
        }
        if (nouns.size() > 1 && lexicon_.Core(joined, "n") == nullptr && lexicon_.Entry(joined, {}) == nullptr) {
            std::string compound;
            bool human = false;
            for (const TMorpheme* noun : nouns) {
                TNounInfo part;
                Word(*noun, part);
                human = human || part.human;
                if (!compound.empty()) {
                    compound += " ";
                }
                compound += part.noun.head.empty() ? part.timeText + part.placeText : part.noun.head;
            }
            info.noun.head = compound;
            info.human = human;
            return;
        }
        TMorpheme word = *nouns.back();
        if (nouns.size() > 1) {
            word.surface = joined;
            word.baseForm = joined;
            word.reading.clear();
        }
        Word(word, info);
    }

    void Word(const TMorpheme& word, TNounInfo& info) const
    {
        const std::string& base = word.baseForm;
        info.kinds = lexicon_.NounKinds(base);
        // shoes, glasses, trousers: English says them as a pair, in the plural
        info.noun.plural = info.noun.plural || lexicon_.NounIs(base, "pair");
        if (Is(word, "助詞")) {
            info.noun.head = "and";
            return;
        }
        if (const TCoreEntry* core = lexicon_.Core(base, "pron")) {
            info.noun.head = core->english;
            info.noun.pronoun = true;
            info.human = true;
        } else if (const TCoreEntry* time = lexicon_.Core(base, "time")) {
            info.isTime = true;
            info.timeText = time->english;
            info.definite = time->Has("future"); // read back by the clause
        } else if (const TCoreEntry* place = lexicon_.Core(base, "place")) {
            info.isPlace = true;
            info.placeText = place->english;
        } else if (const TCoreEntry* question = lexicon_.Core(base, "qw")) {
            info.questionWord = question->english;
            info.countAsked = question->Has("count");
        } else if (const TCoreEntry* position = lexicon_.Core(base, "pos")) {
            info.preposition = position->english;
            if (const TCoreEntry* alone = lexicon_.Core(base, "pos-alone")) {
                info.positionAlone = alone->english;
            }
        } else if (const TCoreEntry* predicate = lexicon_.Core(base, "v"); predicate != nullptr && predicate->Has("ga-object")) {
            info.predicateWord = predicate;
        } else if (const TCoreEntry* noun = lexicon_.Core(base, "n")) {
            info.noun.head = noun->english;
            info.mass = noun->Has("mass");
            info.definite = noun->Has("the");
            info.proper = noun->Has("proper");
            info.at = noun->Has("at");
            info.by = noun->Has("by");
            info.weather = noun->Has("weather");
            info.play = noun->Has("play");
            info.season = noun->Has("season");
            info.tool = noun->Has("tool");
            info.ailment = noun->Has("ailment");
            info.human = noun->Has("my");
            info.person = noun->Has("person") || noun->Has("my");
            info.own = noun->Has("own");
            if (noun->Has("my")) {
                info.noun.determiner = "my";
            }
        } else if (const TCoreEntry* adjective = lexicon_.Core(base, "adj"); adjective != nullptr && Is(word, "名詞")) {
            // a noun used as an adjective: 本当 (true), いっぱい (full)
            info.adjectival = true;
            info.adjective = adjective->english;
            info.noun.head = info.adjective;
        } else if (Is(word, "名詞", "形容動詞語幹")) {
            info.adjectival = true;
            info.adjective = English(word, TSlot::Adjective);
            info.noun.head = info.adjective;
        } else {
            info.noun.head = English(word, TSlot::Noun);
            // a gloss with its own article ("the world") is a noun that always takes it
            if (info.noun.head.starts_with("the ") && info.noun.head.size() > 4) {
                info.noun.head.erase(0, 4);
                info.definite = true;
            }
            // a word glossed in the plural ("search results", "eggs") is many, and the verb agrees
            const std::size_t blank = info.noun.head.rfind(' ');
            const std::string_view last = std::string_view(info.noun.head).substr(blank == std::string::npos ? 0 : blank + 1);
            const auto endsWith = [&](std::string_view ending) { return last.ends_with(ending); };
            if (last.size() > 3 && endsWith("s") && !endsWith("ss") && !endsWith("us") && !endsWith("is") && !endsWith("ws") &&
                !endsWith("as") && !endsWith("os")) {
                info.noun.head.pop_back();
                info.noun.plural = true;
            }
            // a word no dictionary knows is most likely a name: it passes through without an article; so
            // does a word English writes with a capital, a language or a nation ("French")
            info.proper = Is(word, "名詞", "固有名詞") || info.noun.head == NarrowFullWidth(word.surface) ||
                          (!info.noun.head.empty() && info.noun.head.front() >= 'A' && info.noun.head.front() <= 'Z' &&
                           info.noun.head.find(' ') == std::string::npos);
            info.person = (Is(word, "名詞", "固有名詞") && word.subclass2 == "人名") || NamesAPerson(word.baseForm);
            // A name left in Japanese writing is written in English letters.
            if (info.noun.head == NarrowFullWidth(word.surface) && names_ &&
                (Is(word, "名詞", "固有名詞") || IsKatakana(word.surface))) {
                info.noun.head = names_(word.surface, word.reading.empty() ? word.surfaceReading : word.reading).value_or(info.noun.head);
            }
        }
        if (Is(word, "名詞", "形容動詞語幹") && info.predicateWord == nullptr) {
            info.adjectival = true;
            info.adjective = English(word, TSlot::Adjective);
        }
    }

    const TJapaneseLexicon& lexicon_;
    const TEnglishNameWriter& names_;
};

// The predicate's English: the verb, or "be" with what follows it, and what the predicate's word says
// about its arguments; nothing where the verb's reading is open.
struct TPredicateEnglish {
    const TCoreEntry* predicateWord = nullptr;
    std::string complement; // of "be": an adjective or a noun phrase
    bool existence = false;
    bool copula = false;
    bool transitiveVerb = false;
    TNounInfo predicateNoun;
};

// A する-noun glossed as the noun of a state ("lateness", "carelessness") is being in that state: "be
// late"; nothing for any other gloss.
std::optional<std::string> StateOfNoun(std::string_view gloss)
{
    constexpr std::string_view Ness = "ness";
    const std::size_t blank = gloss.find(' ');
    const std::string_view first = gloss.substr(0, blank);
    if (first.size() <= Ness.size() + 2 || !first.ends_with(Ness)) {
        return std::nullopt;
    }
    std::string adjective(first.substr(0, first.size() - Ness.size()));
    if (adjective.ends_with('i')) {
        adjective.back() = 'y'; // "happiness": happy
    }
    return "be " + adjective + std::string(blank == std::string_view::npos ? std::string_view() : gloss.substr(blank));
}

std::optional<TPredicateEnglish> PredicateEnglish(const TJapaneseLexicon& lexicon, const TTransfer& transfer,
                                                  const TJapanesePredicate& predicate, TEnglishSentence& clause)
{
    TPredicateEnglish english;
    if (predicate.kind == TPredicateKind::Verb) {
        TMorpheme verb = predicate.words.back();
        if (predicate.words.size() > 1) {
            verb = predicate.words.front(); // the する-noun carries the meaning
            if (predicate.words.back().baseForm == "できる") {
                clause.modalities.Add(TModality::Can); // 削除できません: cannot delete
            }
        } else if (verb.subclass == "自立" && GodanOfPotential(verb.baseForm).size() > 0) {
            // a potential form that the dictionary does not list under this reading: the godan verb + "can"
            const TEdictEntry* own = lexicon.Entry(verb.baseForm, verb.reading);
            const bool listed = own != nullptr && (verb.reading.empty() || own->reading == verb.reading ||
                                                   (own->reading.empty() && own->headword == verb.reading));
            const std::string godan = GodanOfPotential(verb.baseForm);
            const std::string godanReading = GodanOfPotential(verb.reading);
            const bool godanKnown = lexicon.Core(godan, "v") != nullptr || lexicon.Entry(godan, godanReading) != nullptr;
            // a godan verb out of use (忘る beside 忘れる: forget) leaves no ability to read into the verb
            const TEdictEntry* godanEntry = lexicon.Entry(godan, godanReading);
            const bool godanInUse = lexicon.Core(godan, "v") != nullptr || lexicon.Core(godan, "v-state") != nullptr ||
                                    (godanEntry != nullptr && godanEntry->common);
            if (!listed && lexicon.Core(verb.baseForm, "v") == nullptr && godanKnown) {
                verb.baseForm = godan;
                verb.reading = godanReading;
                clause.modalities.Add(TModality::Can);
            } else if (godanInUse && (predicate.negative || (clause.mood == TMood::Question && clause.modalities.Empty())) &&
                       clause.mood != TMood::Request &&
                       !transfer.English(verb, TSlot::Verb).starts_with(VerbAbilityPrefix)) {
                // 開けません: "did not open" or "could not open"; both verbs exist (話せる is ability alone)
                return std::nullopt;
            }
        }
        // ていく/てくる: the act with going off or coming back, a verb of its own in English (持ってくる: bring)
        if (!predicate.direction.empty()) {
            const TCoreEntry* joined = lexicon.Core(verb.baseForm + "+て" + predicate.direction, "v");
            if (joined == nullptr || predicate.words.size() > 1) {
                return std::nullopt;
            }
            english.predicateWord = joined;
            english.transitiveVerb = !joined->Has("motion");
            clause.verb = joined->english;
            return english;
        }
        // ている of a change is the state it leaves: 疲れている, be tired; 閉まっている, be closed
        const bool oneVerb = predicate.words.size() == 1 || (predicate.words.size() == 2 && predicate.words.back().baseForm == "する");
        if (const TCoreEntry* state = predicate.progressive && oneVerb ? lexicon.Core(verb.baseForm, "v-state") : nullptr) {
            english.predicateWord = state;
            clause.verb = state->english;
            clause.progressive = false;
            // the state of a verb that acts on something (覚えている: remember) still takes it
            const TEdictEntry* acts = predicate.words.size() == 1 ? lexicon.Entry(verb.baseForm, verb.reading) : nullptr;
            english.transitiveVerb = acts != nullptr && IsTransitive(*acts) && !state->english.starts_with("be ");
            return english;
        }
        english.existence = predicate.words.size() == 1 && IsExistence(verb);
        const TEdictEntry* entry = lexicon.Entry(verb.baseForm, verb.reading);
        english.transitiveVerb = predicate.words.size() == 1 && entry != nullptr && IsTransitive(*entry);
        english.predicateWord = lexicon.Core(verb.baseForm, "v");
        clause.verb = english.existence ? "be" : transfer.English(verb, TSlot::Verb);
        if (const std::optional<std::string> state = predicate.words.size() > 1 && english.predicateWord == nullptr
                                                         ? StateOfNoun(clause.verb)
                                                         : std::nullopt) {
            clause.verb = *state; // "遅刻する": be late
        }
        if (clause.verb.starts_with(VerbAbilityPrefix)) {
            clause.verb.erase(0, VerbAbilityPrefix.size());
            clause.modalities.Add(TModality::Can);
        }
    } else if (predicate.kind == TPredicateKind::Adjective) {
        const TMorpheme& adjective = predicate.words.back();
        // "家はもうない": an absence the rules do not say
        if (adjective.baseForm == "ない") {
            return std::nullopt;
        }
        english.predicateWord = lexicon.Core(adjective.baseForm, "v");
        if (english.predicateWord != nullptr) {
            clause.verb = english.predicateWord->english;
        } else {
            clause.verb = "be";
            english.complement = transfer.English(adjective, TSlot::Adjective);
        }
    } else {
        english.predicateNoun = transfer.Noun(predicate.words);
        // "使用中です": being in the midst of it, as the dictionary says the compound (in use), never a
        // time "during the use"; a compound it does not list is left open
        if (english.predicateNoun.timeText.starts_with(DuringWord)) {
            std::string joined;
            for (const TMorpheme& word : predicate.words) {
                joined += word.surface;
            }
            const TEdictEntry* compound = lexicon.Entry(joined, {});
            const TCoreEntry* core = lexicon.Core(joined, "adj");
            const std::string state = core != nullptr       ? std::string(core->english)
                                      : compound != nullptr ? SenseForSlot(*compound, TSlot::Adjective)
                                                            : std::string();
            if (state.empty() || !english.predicateNoun.noun.determiner.empty()) {
                return std::nullopt;
            }
            english.predicateNoun = TNounInfo{};
            english.predicateNoun.adjectival = true;
            english.predicateNoun.adjective = state;
        }
        // "この近くです": a position with no noun of its own is no thing to be
        if (english.predicateNoun.unsure ||
            (!english.predicateNoun.preposition.empty() && english.predicateNoun.noun.head.empty())) {
            return std::nullopt;
        }
        // "彼は病気です": a noun of a state is, as what someone is, an adjective (he is sick)
        if (const TCoreEntry* state = predicate.words.size() == 1 ? lexicon.Core(predicate.words.front().baseForm, "n-state")
                                                                  : nullptr) {
            english.predicateNoun.adjectival = true;
            english.predicateNoun.adjective = state->english;
        }
        if (english.predicateNoun.predicateWord != nullptr) {
            english.predicateWord = english.predicateNoun.predicateWord;
            clause.verb = english.predicateWord->english;
        } else {
            clause.verb = "be";
            english.copula = true;
        }
    }
    if (english.predicateWord != nullptr) {
        if (english.predicateWord->Has("stative")) {
            clause.progressive = false;
        }
        if (english.predicateWord->Has("can") && clause.modalities.Empty()) {
            clause.modalities.Add(TModality::Can);
        }
    }
    return english;
}

// Words whose sense in a phrase the rules do not model: the superlative 一番, the comparison のほう, and
// the time of a state (学生のとき, 子供のころ), and a likeness (学生みたい, 雨のよう), never a fact.
// "ご飯を食べたあとで", "若いうちに": a connective of time whose word is a noun, after a predicate (after
// I eat, while I am young), opens the first of two clauses, though the sentence chunks as one clause
// whose noun (あと, うち) is a thing the clause before it describes.
bool HasNounConnective(const std::vector<TMorpheme>& words)
{
    for (std::size_t at = 1; at < words.size(); ++at) {
        if (!Is(words[at], "名詞")) {
            continue;
        }
        if (const std::optional<TConnectiveMatch> match = ConnectiveAt(words, at);
            match && match->place == TConnectivePlace::Lead && !match->afterNoun) {
            return true;
        }
    }
    return false;
}

// "…ば、間に合ったのに": のに at the end after a past form says what did not happen, which the clause
// read as one would state.
bool EndsInRegret(const std::vector<TMorpheme>& words)
{
    auto last = std::find_if(words.rbegin(), words.rend(), [](const TMorpheme& word) { return !Is(word, "記号"); });
    return last != words.rend() && Is(*last, "助詞", "接続助詞") && last->surface == "のに" && std::next(last) != words.rend() &&
           std::next(last)->baseForm == "た";
}

bool IsBeyondTheRules(const TMorpheme& word)
{
    static constexpr std::string_view Words[] = {"一番", "ほう", "方", "とき", "時", "ころ", "頃", "間", "みたい", "よう", "様"};
    return word.partOfSpeech == "名詞" && word.subclass != "接尾" &&
           std::find(std::begin(Words), std::end(Words), word.baseForm) != std::end(Words);
}

// Whether the word after words[i] has the base form `next`; "(end)" stands for the end of the sentence,
// where only an end mark may follow.
bool FollowedBy(const std::vector<TMorpheme>& words, std::size_t i, std::string_view next)
{
    if (next == "(end)") {
        // "いいのにな", "言ったのにね": a particle that only closes the sentence leaves the word at its end
        std::size_t after = i + 1;
        while (after < words.size() && Is(words[after], "助詞", "終助詞")) {
            ++after;
        }
        return after == words.size() || (Is(words[after], "記号") && words[after].subclass != "読点");
    }
    return i + 1 < words.size() && words[i + 1].baseForm == next;
}

// Whether a word the rules do not carry is among the words (engine/data/japanese-unmodelled.tsv): left
// out, it would turn the sense of the sentence ("only he came" read as "he did not come").
bool HasUnmodelledWord(const std::vector<TMorpheme>& words)
{
    static const std::vector<std::vector<std::string_view>> rows = DataRows(EngineDataFile("japanese-unmodelled.tsv"));
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool found = std::any_of(rows.begin(), rows.end(), [&](const std::vector<std::string_view>& row) {
            const std::string_view kind = row.size() >= 2 ? row[1] : std::string_view{};
            const bool ofKind = kind == words[i].partOfSpeech || kind == words[i].partOfSpeech + "," + words[i].subclass;
            return row.size() >= 2 && words[i].baseForm == row[0] && ofKind &&
                   words[i].subclass != "自立" &&
                   (row.size() < 3 || row[2].empty() || (i > 0 && words[i - 1].baseForm == row[2])) &&
                   (row.size() < 4 || row[3].empty() || FollowedBy(words, i, row[3]));
        });
        if (found) {
            return true;
        }
    }
    return false;
}

// Someone who can act: a personal pronoun, a family word, a person the lexicon knows, or a name.
bool IsPerson(const TNounInfo& info)
{
    return info.noun.pronoun || info.human || info.person;
}

// The predicate's features as the Japanese ending gives them; voice and ability from られる wait for the roles.
TEnglishSentence Features(const TJapaneseClause& source)
{
    const TJapanesePredicate& predicate = source.predicate;
    TEnglishSentence clause;
    clause.tense = predicate.past ? TTense::Past : TTense::Present;
    clause.negative = predicate.negative;
    // "待っていてください", "待っててもらえますか": asked to wait, not to be waiting
    clause.progressive = predicate.progressive && !predicate.request && !predicate.modalities.Has(TModality::PoliteRequest);
    clause.modalities = predicate.modalities;
    const bool asked = predicate.question || source.endMark == "?";
    clause.mood = predicate.volitional                                            ? TMood::Suggestion
                  : predicate.request                                             ? TMood::Request
                  : asked && !predicate.modalities.Has(TModality::PoliteRequest) ? TMood::Question
                                                                                  : TMood::Statement;
    return clause;
}

// られる with a person after に is the passive, and that person its doer ("妹に開けられました"); without
// one, a thing as the subject is most likely the passive and a person the one able to act, but neither is
// sure: a sentence is left to the gloss where the reading is open. せる/させる needs the person made to act.
bool DecideVoice(const TJapanesePredicate& predicate, const std::optional<TNounInfo>& subject,
                 const std::optional<TNounInfo>& object, const std::optional<TNounInfo>& agent, bool transitiveVerb,
                 TEnglishSentence& clause)
{
    if (predicate.causative) {
        return agent.has_value() && !predicate.rareru;
    }
    if (!predicate.rareru) {
        return true;
    }
    if (agent) {
        clause.voice = TVoice::Passive;
        return !object;
    }
    const bool thingSubject = subject && !IsPerson(*subject);
    // a thing that was built or sent: a thing cannot act, and an ability in the past ("could be built")
    // is seldom said of one
    if (thingSubject && predicate.past && transitiveVerb && !object) {
        clause.voice = TVoice::Passive;
        return true;
    }
    // れる is the passive or respect, and a thing is not shown respect: 日本語で書かれています
    if (thingSubject && predicate.reru && !object) {
        clause.voice = TVoice::Passive;
        return true;
    }
    if (thingSubject || predicate.reru) {
        return false;
    }
    clause.modalities.Add(TModality::Can);
    return true;
}

// Two clauses share what one of them names: the topic of the first (は) is the main clause's subject too
// when that one has none ("彼女は歌いながら料理をしています"); a first clause with no subject of its own
// takes the main clause's ("疲れたら、休んでもいいですよ": if you are tired, you may rest).
// The pronoun that names a person again, told by the English word for them ("my younger brother": he);
// nothing where the word does not tell (a friend, the teacher).
std::optional<TEnglishNoun> PersonPronoun(const TEnglishNoun& person)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 18> Gendered{{
        {"brother", "he"}, {"father", "he"}, {"son", "he"},       {"man", "he"},      {"boy", "he"},       {"husband", "he"},
        {"uncle", "he"},   {"grandfather", "he"}, {"dad", "he"},  {"sister", "she"},  {"mother", "she"},   {"daughter", "she"},
        {"woman", "she"},  {"girl", "she"},  {"wife", "she"},     {"aunt", "she"},    {"grandmother", "she"}, {"mom", "she"},
    }};
    if (person.pronoun || person.plural || !person.number.empty()) {
        return std::nullopt;
    }
    const std::size_t space = person.head.rfind(' ');
    const std::string_view last = space == std::string::npos ? std::string_view(person.head) : std::string_view(person.head).substr(space + 1);
    for (const auto& [word, pronoun] : Gendered) {
        if (last == word) {
            TEnglishNoun named;
            named.head = pronoun;
            named.pronoun = true;
            return named;
        }
    }
    return std::nullopt;
}

// The doer's own things were written for the doer guessed ("my homework"): they become another doer's
// ("her homework"); false where the word for that doer does not tell whose.
bool Reown(TEnglishSentence& clause, const TEnglishNoun& doer)
{
    const std::string guessed = PossessiveOf(clause.subject.head) + " ";
    const std::optional<TEnglishNoun> pronoun = doer.pronoun ? std::optional<TEnglishNoun>(doer) : PersonPronoun(doer);
    for (std::string& complement : clause.complements) {
        if (complement.starts_with(guessed) && doer.head != clause.subject.head) {
            if (!pronoun) {
                return false;
            }
            complement.replace(0, guessed.size() - 1, PossessiveOf(pronoun->head));
        }
    }
    return true;
}

// Two clauses share what one of them names; false where the rules cannot tell whose the main clause is.
bool ShareSubject(const TJapaneseClause& firstSource, const TJapaneseJoin& join, bool personTopic, bool mainPerson,
                  TEnglishSentence& first, TEnglishSentence& main)
{
    const bool lead = join.place == TConnectivePlace::Lead;
    // a chain of acts (て) has one doer, named once, with が as well as with は
    const bool chain = join.english == "and";
    const bool firstTopic = std::any_of(firstSource.phrases.begin(), firstSource.phrases.end(), [&](const TJapanesePhrase& phrase) {
        return (phrase.particle == "は" || (chain && phrase.particle == "が")) && !phrase.topic;
    });
    // "it" of the weather is no one's: 雨が降るかもしれないので、傘を持って行きます (I will take an umbrella)
    // the guessed doer's own things were written for that guess ("my homework"): they become the new
    // doer's ("her homework"), or the sentence is left open where the word does not tell whose
    const auto reown = [&main](const TEnglishNoun& doer) { return Reown(main, doer); };
    if (main.impliedSubject && !first.impliedSubject && firstTopic && first.subject.head != "it" &&
        (first.subject.pronoun || (chain && first.verb != "be"))) {
        if (!reown(first.subject)) {
            return false;
        }
        main.subject = first.subject;
        return true;
    }
    // a person named as the topic ("兄はよく食べるけど、太らない") does the main clause's act too: named
    // once and then by a pronoun
    if (main.impliedSubject && !first.impliedSubject && firstTopic && personTopic) {
        std::optional<TEnglishNoun> pronoun = PersonPronoun(first.subject);
        if (!pronoun || !reown(*pronoun)) {
            return false;
        }
        if (lead) {
            main.subject = std::exchange(first.subject, std::move(*pronoun)); // "while he plays, my brother …"
        } else {
            main.subject = std::move(*pronoun);
        }
        return true;
    }
    // "it" of weather and such stays; so does a guess in a clause that gives a reason or a contrast, whose
    // doer need not be the main clause's ("道に迷ったので、教えてくれませんか": I am lost, could you tell me)
    if (!first.impliedSubject || first.subject.head == "it" || !lead) {
        return true;
    }
    // the "it" that rains is not the doer of the first clause ("京都に行ったとき、雨が降りました")
    // the first clause's own things follow its doer too (宿題をしたら、…てもいい: if you do your homework)
    if (!main.impliedSubject && main.subject.pronoun && main.subject.head != "it") {
        if (!Reown(first, main.subject)) {
            return false;
        }
        first.subject = main.subject;
    } else if (!main.impliedSubject && join.sameDoer && mainPerson) {
        // "テレビを見ながら、姉は…": the one who does both, named again by a pronoun where the word tells it
        std::optional<TEnglishNoun> pronoun = PersonPronoun(main.subject);
        if (!pronoun) {
            return false;
        }
        first.subject = std::move(*pronoun);
    } else if (main.impliedSubject && main.hasSubject && main.subject.head != "it") {
        if (!Reown(first, main.subject)) {
            return false;
        }
        first.subject = main.subject;
    } else if (main.mood == TMood::Request || main.mood == TMood::Suggestion) {
        // the listener asked to act, or both of them in a suggestion ("部屋を片付けてから、出かけましょう":
        // after we tidy up)
        TEnglishNoun doer;
        doer.head = main.mood == TMood::Suggestion && join.sameDoer ? "we" : "you";
        doer.pronoun = true;
        Reown(first, doer);
        first.subject.head = doer.head;
    } else if (join.general && main.tense == TTense::Present && main.mood == TMood::Statement && first.subject.head == "I") {
        first.subject.head = "you"; // "このボタンを押すと、ドアが開きます": when you press it (anyone does)
    }
    return true;
}

// The subject Japanese leaves out: "you" in a question, a request or where the speaker tells the listener
// what they may, must not or need not do; "we" in a suggestion; "it" for weather and such; else "I".
std::string DefaultSubject(const TEnglishSentence& clause)
{
    const TModalities& modalities = clause.modalities;
    if (clause.mood == TMood::Suggestion) {
        return "we"; // "手を洗って、食べよう": let's wash our hands
    }
    if (modalities.Has(TModality::May)) {
        return clause.mood == TMood::Question ? "I" : "you";
    }
    // "医者に行ったほうがいいですか": the speaker asks what they should do
    if (modalities.Has(TModality::Should) && clause.mood == TMood::Question) {
        return "I";
    }
    if (clause.mood == TMood::Question || clause.mood == TMood::Request || modalities.Has(TModality::PoliteRequest) ||
        modalities.Has(TModality::NeedNot) || modalities.Has(TModality::MustNot) || modalities.Has(TModality::Should) ||
        (modalities.Has(TModality::Need) && clause.negative)) {
        return "you";
    }
    return clause.verb == "be" && !clause.existential ? "it" : "I";
}

// An act the doer of the main clause leaves undone, said after it: "without eating breakfast" (ずに,
// ないで) or, for what is kept from happening (ないように), "so as not to be late"; nothing where the
// act is not a plain negative one of that doer.
std::optional<std::string> UndoneAct(const TEnglishSentence& act, TEnglishSentence& main, bool without)
{
    // a person named as the topic of the act left undone is the main clause's doer, named there
    // ("妹は宿題をしないで、遊んでいる": my sister is playing without doing her homework)
    const std::optional<TEnglishNoun> named = act.impliedSubject ? std::nullopt : PersonPronoun(act.subject);
    if (named && main.subject.pronoun && main.subject.head == named->head) {
        main.subject = act.subject;
    }
    const bool sameDoer = act.impliedSubject || (main.subject.head == act.subject.head &&
                                                 (act.subject.pronoun || named.has_value()));
    // "よく見えるように、前に座った": an ability sought, "so that I could see well", in the main clause's time
    if (!without && !act.negative && sameDoer && act.modalities.Has(TModality::Can) && act.mood == TMood::Statement &&
        act.voice == TVoice::Active && act.questionWord.empty() && !act.existential && main.mood == TMood::Statement &&
        main.tense != TTense::Future) {
        TEnglishSentence able = act;
        able.subject = main.subject;
        able.tense = main.tense;
        return "so that " + WriteClauseWords(able);
    }
    if (!act.negative || !sameDoer || act.mood != TMood::Statement || !act.modalities.Empty() || act.progressive ||
        act.voice != TVoice::Active || !act.questionWord.empty() || act.existential || main.mood == TMood::Question) {
        return std::nullopt;
    }
    TEnglishSentence positive = act;
    positive.negative = false;
    positive.hasSubject = false;
    positive.tense = TTense::Present;
    const std::string words = WriteClauseWords(positive);
    if (!without) {
        return "so as not to " + words;
    }
    const std::size_t blank = words.find(' ');
    return "without " + PresentParticiple(words.substr(0, blank)) + (blank == std::string::npos ? std::string() : words.substr(blank));
}

// Japanese tells the first clause's time from now or from the main clause; English from now. False
// where the connective's sense is beyond "even if" (いくら探しても: no matter how much).
bool TellJoinedTime(TJapaneseJoin& join, TEnglishSentence& first, const TEnglishSentence& main)
{
    // A state before a past main clause held then too ("寒いのに、窓を開けました": although it was cold);
    // so did an act carried too far ("働きすぎて、疲れました": I worked too much), which tells no time of its own
    auto timeless = first.modalities;
    timeless.Remove(TModality::TooMuch);
    if (join.relative && main.tense == TTense::Past && first.tense == TTense::Present && timeless.Empty()) {
        first.tense = TTense::Past;
    }
    if (join.place == TConnectivePlace::Lead && first.tense == TTense::Future) {
        first.tense = TTense::Present; // "if it is sunny tomorrow", not "will be"
    }
    if (join.english == "even if" && !first.questionWord.empty()) {
        return false;
    }
    // たら before what happened is no condition: "薬を飲んだら、よくなりました": when I took the medicine
    if (join.done && main.tense == TTense::Past && main.mood == TMood::Statement && first.modalities.Empty()) {
        join.english = "when";
        first.tense = TTense::Past;
    }
    // た before 後で or とき marks an act done before the main clause's, not a past one: before an act yet
    // to come English says it in the present ("ご飯を食べた後で、薬を飲んでください": after you eat); a
    // state going on (住んでいます) leaves the time open
    if ((join.relative || join.english == "after") && first.tense == TTense::Past && main.tense != TTense::Past &&
        !main.progressive && !main.perfect && !main.existential && main.verb != "be" && first.modalities.Empty() &&
        join.english != "and" && join.english != "although") {
        first.tense = TTense::Present;
    }
    return true;
}

// A chain says once what its clauses share: "please" or "let's", the doer, "will", and "is" of two states
// of one subject ("quiet and beautiful").
void TidyChainTexts(const std::vector<TEnglishSentence>& clauses, const std::vector<TJapaneseJoin>& joins,
                    std::vector<std::string>& texts)
{
    // a chain asked for says "please" or "let's" once: "please wash your hands and sit down"
    for (std::size_t i = 1; i < clauses.size(); ++i) {
        const std::string_view asked = clauses[i].mood == TMood::Request ? "please " : clauses[i].mood == TMood::Suggestion ? "let's " : "";
        if (!asked.empty() && joins[i - 1].english == "and" && clauses[i - 1].mood == clauses[i].mood && texts[i].starts_with(asked)) {
            texts[i].erase(0, asked.size());
        }
    }
    // a chain of acts by one doer names the doer once: "I met a friend and went shopping"
    const TEnglishSentence& first = clauses.front();
    const std::string sharedDoer = WriteNoun(first.subject, false) + " ";
    for (std::size_t i = 1; i < clauses.size(); ++i) {
        const TEnglishSentence& clause = clauses[i];
        const bool sameDoer = first.subject.pronoun ? clause.subject.pronoun && first.subject.head == clause.subject.head
                                                    : !clause.subject.pronoun && WriteNoun(clause.subject, false) + " " == sharedDoer;
        if (joins[i - 1].english == "and" && sameDoer && clause.hasSubject && clause.mood == TMood::Statement &&
            clause.questionWord.empty() && texts[i].starts_with(sharedDoer)) {
            texts[i].erase(0, sharedDoer.size());
            // "I will be at home and read a book": "will" once for the acts to come
            if (clauses[i - 1].tense == TTense::Future && clause.tense == TTense::Future && texts[i].starts_with("will ") &&
                !clause.negative) {
                texts[i].erase(0, std::string_view("will ").size());
            }
        }
        // "この町は静かで、きれいだ": two things said of one subject, "quiet and beautiful"
        const std::string be = clause.tense == TTense::Past ? "it was " : "it is ";
        if (joins[i - 1].english == "and" && clause.impliedSubject && clause.subject.head == "it" && clause.verb == "be" &&
            clauses[i - 1].verb == "be" && !clauses[i - 1].impliedSubject && !clauses[i - 1].existential && !clause.existential &&
            clauses[i - 1].tense == clause.tense && clauses[i - 1].negative == clause.negative && !clause.negative &&
            clause.mood == TMood::Statement && texts[i].starts_with(be)) {
            texts[i].erase(0, be.size());
        }
    }
}

// An adjective's comparative ("bigger", "more famous") or, with `most`, its superlative ("biggest").
std::string GradedAdjective(std::string_view adjective, bool most)
{
    static constexpr std::array<std::array<std::string_view, 3>, 6> Irregular{{
        {"good", "better", "best"}, {"bad", "worse", "worst"}, {"far", "farther", "farthest"},
        {"many", "more", "most"},   {"much", "more", "most"},  {"little", "less", "least"},
    }};
    for (const auto& [plain, more, mostForm] : Irregular) {
        if (adjective == plain) {
            return std::string(most ? mostForm : more);
        }
    }
    const auto vowel = [](char letter) { return std::string_view("aeiouy").find(letter) != std::string_view::npos; };
    int syllables = 0;
    for (std::size_t i = 0; i < adjective.size(); ++i) {
        syllables += vowel(adjective[i]) && (i == 0 || !vowel(adjective[i - 1])) ? 1 : 0;
    }
    if (syllables > 1 && adjective.ends_with('e') && !vowel(adjective[adjective.size() - 2])) {
        --syllables; // a silent e: "large"
    }
    const std::string_view ending = most ? "est" : "er";
    std::string word(adjective);
    if (adjective.find(' ') != std::string_view::npos || syllables > 2 || (syllables == 2 && !adjective.ends_with('y'))) {
        return std::string(most ? "most " : "more ") + word;
    }
    if (syllables == 2) {
        return word.substr(0, word.size() - 1) + "i" + std::string(ending); // "easier"
    }
    if (word.ends_with('e')) {
        return word + std::string(ending.substr(1)); // "larger"
    }
    const std::size_t n = word.size();
    if (n >= 3 && !vowel(word[n - 1]) && vowel(word[n - 2]) && !vowel(word[n - 3]) &&
        std::string_view("wxy").find(word[n - 1]) == std::string_view::npos) {
        word += word.back(); // "bigger", "hottest"
    }
    return word + std::string(ending);
}

// The role the noun that a relative clause describes plays in that clause: its doer ("the woman who is
// reading"), what is acted on ("the book I bought"), or where it happens ("the town where I was born").
enum class TRelativeGap { Subject, Object, Place };

std::optional<std::string> RelativeClause(const TJapaneseLexicon& lexicon, const TTransfer& transfer,
                                          const std::vector<TMorpheme>& words, const TNounInfo& head, bool& definite,
                                          bool* guessedDoer = nullptr);

std::optional<std::string> VerbPhrase(const TJapaneseLexicon& lexicon, const TTransfer& transfer,
                                      const std::vector<TMorpheme>& words, bool infinitive, std::string_view doer = {});
std::optional<std::string> ActWithItsDoer(const TJapaneseLexicon& lexicon, const TTransfer& transfer,
                                          const std::vector<TMorpheme>& words, bool known, bool past);
std::optional<std::string> WhatIsDone(const TJapaneseLexicon& lexicon, const TTransfer& transfer, const std::vector<TMorpheme>& words);

// Whether a noun phrase is a noun of another's ("人の名前"), which a relative clause before it may
// describe instead; a compound the lexicon knows ("女の人") is one noun.
bool OwnedByAnother(const TJapaneseLexicon& lexicon, const std::vector<TMorpheme>& words)
{
    std::string joined;
    bool linked = false;
    for (const TMorpheme& word : words) {
        joined += word.surface;
        linked = linked || Is(word, "助詞", "連体化");
    }
    return linked && lexicon.Core(joined, "n") == nullptr;
}

// The verb a noun names as an act: a noun of action (買い物: shop) or a verb's stem used as a noun (泳ぎ:
// swim), as the lexicon knows them; nullptr for any other noun.
const TCoreEntry* ActOfNoun(const TJapaneseLexicon& lexicon, const TMorpheme& noun)
{
    if (noun.subclass == "サ変接続") {
        return lexicon.Core(noun.baseForm, "v");
    }
    // a godan stem ends in the i-row kana whose u-row kana ends the verb
    static constexpr std::pair<std::string_view, std::string_view> Rows[] = {
        {"き", "く"}, {"ぎ", "ぐ"}, {"し", "す"}, {"ち", "つ"}, {"に", "ぬ"}, {"び", "ぶ"}, {"み", "む"}, {"り", "る"}, {"い", "う"},
    };
    for (const auto& [stem, ending] : Rows) {
        if (noun.baseForm.size() > stem.size() && noun.baseForm.ends_with(stem)) {
            return lexicon.Core(noun.baseForm.substr(0, noun.baseForm.size() - stem.size()) + std::string(ending), "v");
        }
    }
    return nullptr;
}

// The humble and formal verbs (engine/data/japanese-humble-verbs.tsv) read as the plain verbs they stand
// for: the rules carry a sentence of business speech as they carry its plain one, and MeCab's おりる
// (to get off) before ます is nearly always おる (to be) written in kana.
void ReadHumbleVerbs(std::vector<TMorpheme>& words)
{
    static const std::vector<std::vector<std::string_view>> rows = DataRows(EngineDataFile("japanese-humble-verbs.tsv"));
    for (std::size_t i = 1; i < words.size(); ++i) {
        TMorpheme& word = words[i];
        const TMorpheme& before = words[i - 1];
        for (const std::vector<std::string_view>& row : rows) {
            if (row.size() < 5 || word.baseForm != row[0] || word.surface != row[1] || before.partOfSpeech != row[4] ||
                (row.size() >= 6 && before.baseForm == row[5])) {
                continue;
            }
            word.partOfSpeech = "動詞";
            word.subclass = "自立";
            word.conjugationForm = "連用形";
            word.baseForm = word.reading = std::string(row[2]);
            word.surface = word.surfaceReading = std::string(row[3]);
            break;
        }
    }
}

// "大変おいしい", "非常に便利": MeCab reads a word of degree as an adjectival noun, and before an
// adjective it would be taken for the thing described ("the immense is delicious"); there it is the
// adverb the lexicon gives it ("very"). As a predicate of its own (仕事が大変だ) it stays the noun.
void ReadDegreeNounsAsAdverbs(const TJapaneseLexicon& lexicon, std::vector<TMorpheme>& words)
{
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const TMorpheme& next = words[i + 1];
        // (the stem of an adjective of ない, 大変申し訳ありません, is an adjective too: very sorry)
        const bool describes = Is(next, "形容詞") || Is(next, "名詞", "ナイ形容詞語幹") ||
                               (Is(next, "名詞", "形容動詞語幹") && i + 2 < words.size() && Is(words[i + 2], "助動詞"));
        const TCoreEntry* degree = Is(words[i], "名詞", "形容動詞語幹") ? lexicon.Core(words[i].baseForm, "adv") : nullptr;
        if (describes && degree != nullptr && degree->Has("degree")) {
            words[i].partOfSpeech = "副詞";
            words[i].subclass = "一般";
        }
    }
}

// "お待ちください", "ご確認ください": the polite request of the verb the noun names, read as one
// ("待ちください": please wait; "確認しください": please check). MeCab reads お待ち as a noun.
// Only a verb the core lexicon holds is read so.
void ReadHonorificRequests(const TJapaneseLexicon& lexicon, std::vector<TMorpheme>& words)
{
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const TMorpheme& next = words[i + 1];
        // MeCab reads ください after a noun as a verb of its own at times (お試しください)
        if (!Is(words[i], "名詞") || !Is(next, "動詞") || (next.baseForm != "くださる" && next.baseForm != "下さる")) {
            continue;
        }
        const bool prefixed = i > 0 && Is(words[i - 1], "接頭詞") && (words[i - 1].surface == "お" || words[i - 1].surface == "ご");
        // a する-noun whose act the lexicon holds (確認: check); 注意 is "be careful" there but "warn" of
        // someone, which the dictionary does not tell apart
        if (words[i].subclass == "サ変接続" && prefixed && lexicon.Core(words[i].baseForm, "v") != nullptr) {
            TMorpheme suru = next;
            suru.surface = "し";
            suru.baseForm = suru.reading = suru.surfaceReading = "する";
            suru.subclass = "自立";
            suru.conjugationForm = "連用形";
            words.insert(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(suru));
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i) - 1);
            continue;
        }
        TMorpheme stem = words[i];
        // "お試しください": MeCab may cut the お off the stem (お + 試し), which is the same request
        const bool cutOff = prefixed && words[i - 1].surface == "お" && !stem.surface.starts_with("お");
        if (cutOff) {
            stem.surface = "お" + stem.surface;
        }
        if (!stem.surface.starts_with("お") || stem.surface.size() <= std::string_view("お").size()) {
            continue;
        }
        stem.baseForm = stem.surface.substr(std::string_view("お").size());
        stem.subclass = "一般";
        if (const TCoreEntry* verb = ActOfNoun(lexicon, stem)) {
            TMorpheme& word = words[i];
            word.partOfSpeech = "動詞";
            word.subclass = "自立";
            word.surface = stem.baseForm;
            word.baseForm = std::string(verb->japanese);
            word.reading.clear();
            word.conjugationForm = "連用形";
            words[i + 1].subclass = "非自立"; // the request's ください after the stem
            if (cutOff) {
                words.erase(words.begin() + static_cast<std::ptrdiff_t>(i) - 1);
                --i;
            }
        }
    }
}

// One chunked clause carried into English in stages: the phrases take their roles, the voice is
// settled, the roles are rearranged where English says things otherwise, the subject is chosen, the words
// after the verb are written, and the aspect words are settled.
struct TClauseDraft {
    TClauseDraft(const TJapaneseLexicon& lexicon, const TTransfer& transfer, const TJapaneseClause& source,
                 TEnglishSentence sentence, TPredicateEnglish english)
        : lexicon(lexicon)
        , transfer(transfer)
        , source(source)
        , predicate(source.predicate)
        , clause(std::move(sentence))
        , predicateWord(english.predicateWord)
        , complement(std::move(english.complement))
        , existence(english.existence)
        , copula(english.copula)
        , transitiveVerb(english.transitiveVerb)
        , predicateNoun(std::move(english.predicateNoun))
        , gaObjectFromWord(predicateWord != nullptr && predicateWord->Has("ga-object"))
        // が marks the object of a wish or an ability as well ("水が飲みたい", "英語が話せる").
        , gaObject(gaObjectFromWord || (predicate.kind == TPredicateKind::Verb && !existence &&
                                        (clause.modalities.Has(TModality::Want) || clause.modalities.Has(TModality::Can))))
        , niObject(predicateWord != nullptr && predicateWord->Has("ni-object"))
        , motion(predicateWord != nullptr && predicateWord->Has("motion"))
        , niFrom(predicateWord != nullptr && predicateWord->Has("ni-from"))
        , asksOf(predicateWord != nullptr && predicateWord->Has("ni-ask"))
    {
    }

    std::optional<TEnglishSentence> Run()
    {
        for (const TJapanesePhrase& phrase : source.phrases) {
            if (!ReadPhrase(phrase)) {
                return std::nullopt;
            }
        }
        if (countAsked && !SettleCountQuestion()) {
            return std::nullopt;
        }
        if (!SettleVoice() || (relativeHead != nullptr && !FillGap())) {
            return std::nullopt;
        }
        bool counted = false;
        if (!CountByAdjective(counted)) {
            return std::nullopt;
        }
        if (!counted) {
            RearrangeRoles();
        }
        if (!ChoosePartnerSense()) {
            return std::nullopt;
        }
        if (openRoles || !SettleLasting() || !ReadOffer() || !TurnRoles() || !ChooseSubject() || !WriteComplements() || !SettleAspect()) {
            return std::nullopt;
        }
        return clause;
    }

    const TJapaneseLexicon& lexicon;
    const TTransfer& transfer;
    const TJapaneseClause& source;
    const TJapanesePredicate& predicate;
    TEnglishSentence clause;

    // The predicate's English.
    const TCoreEntry* predicateWord;
    std::string complement;
    bool existence;
    bool copula;
    bool transitiveVerb;
    TNounInfo predicateNoun;
    bool gaObjectFromWord;
    bool asksToAct = false; // a program's question whether to do its act: what it acts on is particular
    bool gaObject;
    bool niObject;
    bool motion;
    bool niFrom;
    bool asksOf;

    // The phrases' roles.
    std::optional<TNounInfo> subject;
    std::optional<TNounInfo> object;
    std::optional<TNounInfo> existing;
    std::optional<TNounInfo> asked;  // 聞く with a person after に: the one asked
    bool notEvenOnce = false;        // 一度も
    bool lasting = false;            // ずっと: all along
    bool noOne = false;              // 誰も…ない: the negative is in "nobody"
    bool spanned = false;            // how long it went on: "for three years"
    bool sinceTime = false;          // a time it went on from: "朝から"
    std::vector<std::string> others; // to, with, from phrases
    std::optional<TNounInfo> goesTo;  // the person after に whom the act goes to ("友達に書いた": to a friend)
    std::size_t goesToAt = 0;         // where among the others its "to" phrase stands
    std::vector<std::string> places;
    std::vector<std::string> manner;
    std::vector<std::string> times;
    std::vector<std::string> purposes; // "to borrow a book"
    std::string toldBy;                // "according to the news", said after all else
    std::optional<TNounInfo> taker;    // "仕事に時間がかかる": what takes the time, the English subject
    std::string than;                  // より: what the subject is compared with
    std::optional<TNounInfo> thanNoun; // the noun of it, before its article
    bool comparative = false;          // のほう: the one of two that is more so
    bool superlative = false;          // 一番
    bool muchMore = false;             // ずっと before a comparison: "much bigger"
    bool notMuch = false;              // あまり: "not very", "not much"
    bool likedInGeneral = false;       // the object is meant in general: "I like cats"
    bool whole = false;                // 全部: all of what is acted on
    bool subjectByGa = false;          // the subject came with が, not as the topic
    bool openRoles = false;            // a thing as the topic of a verb both transitive and not
    bool offeredToListener = false;    // ましょうか of an act done for the listener
    bool givenToListener = false;      // てあげましょうか with what is acted on: "for you"
    bool actTried = false;             // 保存に失敗した: the act that failed
    std::string becomes;               // 静かにする: the adjective one keeps to ("be quiet")
    std::string actUndergone;          // 中止になる: the act done to the subject ("be cancelled")
    std::string standard;              // ほど, と同じくらい: what the subject is as … as
    bool standardTime = false;         // that is a time: "as hot today as yesterday"
    bool notAsMuch = false;            // ほど: said with the negative only, "not as … as"
    std::string choices;               // "AとBとどちら": "coffee or tea"
    bool choicesAfter = false;         // written after the comparison
    std::string gaWord;                // the が noun's base form, for the idioms of a topic (背が高い: tall)
    bool thanTime = false;             // what is compared with is a time: "colder today than yesterday"
    bool ownerMoved = false;           // the topic became the owner of the が noun ("my back is high")
    std::string degree;
    bool also = false;
    bool future = false;
    TNounInfo* lastNoun = nullptr;
    std::optional<TNounInfo> agent; // the doer of a passive, or who is made to act
    std::optional<TNounInfo> caughtIn; // rain or snow that one was caught in (雨に降られた)
    std::string causer = "make";    // of a causative: "make", or "let" where leave is asked
    std::string objectWord;         // the を noun's base form, for the verbs that say their object

    bool countAsked = false;        // "何人": how many, of the doer or of what is acted on
    std::string countParticle;      // the particle after the count asked
    bool placeTopic = false;        // "そこは寒い": the topic is where it holds

    // In a relative clause: the noun it describes, and the role that noun plays in it.
    const TNounInfo* relativeHead = nullptr;
    TRelativeGap gap = TRelativeGap::Subject;

private:
    // The role the described noun fills is the one the clause leaves open: what a transitive verb acts
    // on when it has no object, the doer when there is none, else the place. A relative pronoun stands
    // in for the doer.
    bool FillGap()
    {
        // "先生に褒められた学生": the student who was praised; the noun is the passive's subject
        if (clause.voice == TVoice::Passive && clause.mood == TMood::Statement && !predicate.causative) {
            return !subject && FillSubjectGap();
        }
        if (clause.mood != TMood::Statement || clause.voice != TVoice::Active || predicate.causative) {
            return false;
        }
        // "私が好きな本": a person with が is the one who likes, the thing described what is liked; where
        // the described noun is a person too ("私が好きな人"), who likes whom is open
        if (gaObjectFromWord && object && !subject) {
            if (!IsPerson(*object)) {
                return IsPerson(*relativeHead) && FillSubjectGap(); // "猫が好きな人": a person who likes cats
            }
            if (IsPerson(*relativeHead)) {
                return false;
            }
            subject = std::move(object);
            object.reset();
            gap = TRelativeGap::Object;
            return true;
        }
        if (gaObjectFromWord && !IsPerson(*relativeHead)) {
            return false;
        }
        // a verb whose dictionary tags leave it open (言う) may still act on the noun: what one says
        const bool actsOn = predicateWord != nullptr && predicateWord->Has("acts-on");
        if ((transitiveVerb || niObject || actsOn) && !object && !existence) {
            gap = TRelativeGap::Object;
            return true;
        }
        // "犬が三匹いる家": the noun is where the thing is ("the house where there are three dogs")
        if (existence && existing && !subject) {
            gap = TRelativeGap::Place;
            return !IsPerson(*relativeHead);
        }
        // "昨日行った店": where one goes is the noun when the clause names no other ("the shop where I went")
        const bool destinationNamed = std::any_of(source.phrases.begin(), source.phrases.end(), [](const TJapanesePhrase& phrase) {
            return phrase.particle == "に" || phrase.particle == "へ";
        });
        if (!subject && motion && !IsPerson(*relativeHead) && !destinationNamed) {
            gap = TRelativeGap::Place;
            return true;
        }
        // "行きたくない場所": a thing wants nothing, so it is not the doer; the role it plays is left open
        if (!subject && !IsPerson(*relativeHead) && clause.modalities.Has(TModality::Want)) {
            return false;
        }
        if (!subject) {
            return FillSubjectGap();
        }
        gap = TRelativeGap::Place;
        return !IsPerson(*relativeHead) && !object;
    }

    // A relative pronoun stands in for the doer.
    bool FillSubjectGap()
    {
        gap = TRelativeGap::Subject;
        TNounInfo pronoun;
        pronoun.noun.head = IsPerson(*relativeHead) ? "who" : "that";
        pronoun.proper = true; // no article
        subject = pronoun;
        return true;
    }

    // "人が多い": many of a thing is said "there are many people", and a topic beside it is where ("この町は
    // 人が多い": in this town); `counted` tells whether the predicate was one; false where such a predicate
    // is said of what the rules cannot count (a person's friends, a noun a relative clause describes).
    bool CountByAdjective(bool& counted)
    {
        const TCoreEntry* amount = predicate.kind == TPredicateKind::Adjective && predicateWord == nullptr
                                       ? lexicon.Core(predicate.words.back().baseForm, "amount")
                                       : nullptr;
        if (amount == nullptr) {
            return true;
        }
        counted = true;
        // "塩が多すぎる": too much of it, which "there is" would lose, and too many or too much hangs on
        // whether the thing is counted, which the lexicon does not always say
        if (clause.modalities.Has(TModality::TooMuch)) {
            return false;
        }
        if (!subject || subject->noun.pronoun || subject->human || clause.mood != TMood::Statement || relativeHead != nullptr) {
            return false;
        }
        TNounInfo many = object ? *object : *subject;
        if (many.proper || !many.noun.determiner.empty() || !many.noun.number.empty() || many.noun.head.empty() ||
            !many.noun.after.empty() || many.noun.pronoun) {
            return false;
        }
        if (object) {
            places.push_back(PlacePhrase(*subject, "in"));
            object.reset();
        }
        // "many people", "a lot of homework": a thing not counted takes the amount's other word
        const std::string_view words = amount->english;
        const std::size_t bar = words.find('|');
        many.noun.determiner = std::string(many.mass ? words.substr(bar + 1) : words.substr(0, bar));
        many.noun.plural = !many.mass;
        many.noun.article = TArticle::None;
        subject = many;
        clause.existential = true;
        complement.clear();
        return true;
    }

    // A count asked about ("何人来ましたか": how many people came; "いくつ買いましたか": how many did you
    // buy) is the doer of a verb that acts on nothing and what a verb that acts on something acts on.
    // Beside a noun it would count, with what exists, or with any other verb it is not sure.
    bool SettleCountQuestion()
    {
        if (clause.mood != TMood::Question || relativeHead != nullptr || predicate.kind != TPredicateKind::Verb || existence ||
            predicate.rareru || predicate.causative || gaObject) {
            return false;
        }
        // "りんごを何個買いましたか": the count stands after the noun it counts, which the question takes
        // (how many apples; a mass noun by its measure: how many cups of water)
        if (countParticle.empty() && !niObject && (transitiveVerb ? object.has_value() : subject.has_value() && !object)) {
            std::optional<TNounInfo>& counted = transitiveVerb ? object : subject;
            const std::string asked = TTransfer::HowManyOf(*counted, clause.questionWord);
            if (asked.empty()) {
                return false;
            }
            clause.questionWord = asked;
            clause.questionWordIsSubject = !transitiveVerb;
            counted.reset();
            return true;
        }
        if (subject || object) {
            return false;
        }
        if (countParticle == "を") {
            return transitiveVerb;
        }
        if (countParticle == "が") {
            return !transitiveVerb && !niObject;
        }
        if (!countParticle.empty() || niObject) {
            return false;
        }
        clause.questionWordIsSubject = !transitiveVerb;
        return true;
    }

    // The phrase of a place or a direction with its preposition.
    std::string PlacePhrase(TNounInfo& info, std::string_view preposition) const
    {
        if (preposition == "by" && info.noun.determiner.empty()) {
            return "by " + info.noun.head; // a means: "by bus"
        }
        if (info.isPlace) {
            // "here" stands alone where it is the place itself or where one goes ("come here", "go
            // abroad"), and takes "from" otherwise
            return preposition == "in" || preposition == "at" || preposition == "to" || preposition.empty()
                       ? info.placeText
                       : std::string(preposition) + " " + info.placeText;
        }
        TArticle article = TArticle::Definite;
        transfer.ApplyArticle(info, article);
        return (info.preposition.empty() ? std::string(preposition) : info.preposition) + " " + WriteNoun(info.noun, true);
    }

    // One phrase before the predicate into its role; false where the rules are not sure of it.
    bool ReadPhrase(const TJapanesePhrase& phrase)
    {
        // "全部は食べられなかった": 全部 marked as a topic denies only part ("could not eat all of it", some
        // was eaten), which the roles below would make a thing named "all"
        if (const TCoreEntry* whole = phrase.words.size() == 1 && !phrase.particle.empty() ? lexicon.Core(phrase.words[0].baseForm, "adv")
                                                                                            : nullptr;
            whole != nullptr && whole->Has("whole")) {
            return false;
        }
        // "友達と晩ご飯を食べた": と after a person and before a thing is "with" that person, not "and"
        const auto with = std::find_if(phrase.words.begin(), phrase.words.end(),
                                       [](const TMorpheme& word) { return Is(word, "助詞", "並立助詞") && word.baseForm == "と"; });
        if (phrase.embedded.empty() && with != phrase.words.end() && with != phrase.words.begin() && with + 1 != phrase.words.end()) {
            TJapanesePhrase companion{};
            companion.words.assign(phrase.words.begin(), with);
            companion.particle = "と";
            TJapanesePhrase rest = phrase;
            rest.words.assign(with + 1, phrase.words.end());
            if (IsPerson(transfer.Noun(companion.words)) && !IsPerson(transfer.Noun(rest.words))) {
                return ReadPhrase(companion) && ReadPhrase(rest);
            }
        }
        // "コーヒーと紅茶とどちらが": which of those named
        // (or "犬と猫、どっちが", the second と left out before the comma)
        if (const TCoreEntry* choice = phrase.words.size() >= 3 ? lexicon.Core(phrase.words.back().baseForm, "qw") : nullptr;
            choice != nullptr && choice->Has("choice")) {
            const bool andBefore = Is(phrase.words[phrase.words.size() - 2], "助詞", "並立助詞");
            TJapanesePhrase asked = phrase;
            asked.words.erase(asked.words.begin(), asked.words.end() - 1);
            return ReadChoices({phrase.words.begin(), phrase.words.end() - (andBefore ? 2 : 1)}) && ReadPhrase(asked);
        }
        // "毎日薬を飲む": a time before the noun, with nothing between, is the clause's time, not part of it;
        // so is an adverb MeCab reads as a noun ("偶然彼に会った": by chance)
        if (phrase.embedded.empty() && phrase.words.size() >= 2 && Is(phrase.words.front(), "名詞") &&
            Is(phrase.words[1], "名詞") &&
            (lexicon.Core(phrase.words.front().baseForm, "time") != nullptr || lexicon.Core(phrase.words.front().baseForm, "adv") != nullptr) &&
            lexicon.Core(phrase.words.front().baseForm + phrase.words[1].surface, "n") == nullptr) {
            TJapanesePhrase time{};
            time.words.assign(phrase.words.begin(), phrase.words.begin() + 1);
            TJapanesePhrase rest = phrase;
            rest.words.erase(rest.words.begin());
            return ReadPhrase(time) && ReadPhrase(rest);
        }
        if (phrase.words.empty() && phrase.embedded.empty() && phrase.particle == "に") {
            return false; // すぐに: the particle of an adverb, with no noun for it to mark
        }
        TNounInfo info = transfer.Noun(phrase.words);
        // お/ご before a noun is respect for the listener's own: in a question or a request, "your"
        if ((clause.mood == TMood::Question || clause.mood == TMood::Request) && !phrase.words.empty() &&
            Is(phrase.words.front(), "接頭詞") && (phrase.words.front().surface == "お" || phrase.words.front().surface == "ご") &&
            info.noun.determiner.empty() && !info.noun.pronoun) {
            info.noun.determiner = "your";
        }
        const std::string& particle = phrase.particle;
        if (particle == "も" && phrase.words.size() == 2 && phrase.words[0].surface == "一" &&
            (phrase.words[1].baseForm == "度" || phrase.words[1].baseForm == "回")) {
            notEvenOnce = true;
            return true;
        }
        // "家に帰る": go home, where "home" is already the verb's
        if (particle == "に" && clause.verb.ends_with(" home") && phrase.words.size() == 1 &&
            (phrase.words[0].baseForm == "家" || phrase.words[0].baseForm == "うち")) {
            return true;
        }
        // "家で料理した": one's own home, where one is, "at home" (its flag "home")
        if (const TCoreEntry* home = particle == "で" && phrase.words.size() == 1 && phrase.embedded.empty()
                                         ? lexicon.Core(phrase.words[0].baseForm, "n")
                                         : nullptr;
            home != nullptr && home->Has("home")) {
            places.push_back("at home");
            return true;
        }
        if (particle.empty() && phrase.words.size() == 1 && phrase.words[0].baseForm == "一番") {
            superlative = true;
            return true;
        }
        // "大阪のほうが": Osaka, the one that is more so
        if (phrase.words.size() >= 3 && Is(phrase.words[phrase.words.size() - 2], "助詞", "連体化") &&
            (phrase.words.back().baseForm == "ほう" || phrase.words.back().baseForm == "方") && particle == "が") {
            TJapanesePhrase compared = phrase;
            compared.words.resize(phrase.words.size() - 2);
            comparative = true;
            return ReadPhrase(compared);
        }
        if (std::any_of(phrase.words.begin(), phrase.words.end(), IsBeyondTheRules)) {
            return false;
        }
        if (!phrase.embedded.empty() && phrase.embeddedKind != TEmbeddedKind::Relative) {
            // "泳ぐのが好き": I like swimming; "忘れる" takes "to lock"; "借りに行く": go to borrow
            const bool purpose = phrase.embeddedKind == TEmbeddedKind::Purpose;
            // "走ることにしました": the act one decided on
            const bool decided = particle == "に" && predicate.kind == TPredicateKind::Verb && predicate.words.size() == 1 &&
                                 predicate.words.back().baseForm == "する" &&
                                 phrase.words.empty();
            // "大阪で働くことになりました": an act arranged for the doer, who is going to do it
            const bool arranged = particle == "に" && predicate.kind == TPredicateKind::Verb && predicate.words.size() == 1 &&
                                  predicate.words.back().baseForm == "なる" && phrase.words.empty();
            const bool infinitive = purpose || decided || arranged || (predicateWord != nullptr && predicateWord->Has("to")) ||
                                    (predicate.kind == TPredicateKind::Verb && predicate.words.back().baseForm == "できる");
            // the act's own things are its doer's: in a request the listener's ("歯を磨くのを忘れないで": your teeth)
            const std::string_view doer = clause.mood == TMood::Request ? "you" : clause.mood == TMood::Suggestion ? "we" : "";
            // "遅れることがある": it happens at times, which no "there is" of the act says
            if (existence && phrase.embeddedKind == TEmbeddedKind::Nominal && (particle == "が" || particle == "は" || particle == "も")) {
                return false;
            }
            std::optional<std::string> act = VerbPhrase(lexicon, transfer, phrase.embedded, infinitive, doer);
            // "彼女が泣いているのを見た", "彼が嘘をついたのを知っていた": an act with a doer of its own, seen
            // being done (her crying) or known to be so (that he had lied)
            const bool seen = predicateWord != nullptr && predicateWord->Has("sees-act");
            const bool known = predicateWord != nullptr && predicateWord->Has("knows-that");
            if (!act && !purpose) {
                act = WhatIsDone(lexicon, transfer, phrase.embedded); // "彼が言ったこと": what he said
            }
            if (!act && particle == "を" && !phrase.topic && (seen || known)) {
                act = ActWithItsDoer(lexicon, transfer, phrase.embedded, known, clause.tense == TTense::Past);
            }
            if (!act || (purpose && particle != "に")) {
                return false;
            }
            if (decided) {
                // ことにしている is a rule one keeps, not a decision
                if (clause.progressive || clause.mood != TMood::Statement || !clause.modalities.Empty()) {
                    return false;
                }
                clause.verb = "decide";
                clause.complements.push_back(*act);
                return true;
            }
            if (arranged) {
                // ことになっている is a rule that holds, and a denial or a modality would need more words
                // a thing as the topic (会議は中止することになった) is what the act is done to, not its doer
                const bool thingTopic = std::any_of(source.phrases.begin(), source.phrases.end(), [&](const TJapanesePhrase& other) {
                    const TNounInfo named = transfer.Noun(other.words);
                    return (other.particle == "は" || other.particle == "が") && !other.topic && !IsPerson(named) && !named.isTime;
                });
                // a time still to come (来週は) would make "going to" a future of its own
                const bool timeToCome = std::any_of(source.phrases.begin(), source.phrases.end(), [&](const TJapanesePhrase& other) {
                    const TCoreEntry* time = other.words.size() == 1 ? lexicon.Core(other.words.front().baseForm, "time") : nullptr;
                    return time != nullptr && time->Has("future");
                });
                if (clause.progressive || clause.negative || clause.mood != TMood::Statement || !clause.modalities.Empty() ||
                    !act->starts_with("to ") || thingTopic || timeToCome) {
                    return false;
                }
                clause.verb = "be going";
                clause.tense = TTense::Present; // arranged by now, done later
                clause.perfect = false;
                clause.complements.push_back(*act);
                return true;
            }
            if (purpose) {
                // "友達に会いに行く": the person with に is whom one goes to meet, which the rules would make
                // where one goes
                const TCoreEntry* purposeVerb = lexicon.Core(phrase.embedded.front().baseForm, "v");
                const bool personBefore = std::any_of(source.phrases.begin(), source.phrases.end(), [&](const TJapanesePhrase& other) {
                    return other.particle == "に" && &other != &phrase && IsPerson(transfer.Noun(other.words));
                });
                if (personBefore && purposeVerb != nullptr && purposeVerb->Has("ni-object")) {
                    return false;
                }
                purposes.push_back(*act);
                return true;
            }
            // "弾くことができる": the act is what one can do; "含めることはできません" says it cannot be done;
            // "ドラッグすることもできます": one can do it too
            if ((particle == "が" || particle == "は" || particle == "も") && predicate.kind == TPredicateKind::Verb && predicate.words.size() == 1 &&
                predicate.words.back().baseForm == "できる" && act->starts_with("to ")) {
                clause.verb = act->substr(3);
                if (particle == "も") {
                    clause.frequency = "also"; // before the verb, as "always" stands: "can also drag"
                }
                return true;
            }
            info = TNounInfo{};
            info.noun.head = *act;
            info.proper = true;
        }
        if (!phrase.embedded.empty() && phrase.embeddedKind == TEmbeddedKind::Relative) {
            // "昨日会った人の名前": the clause describes the owner, not the head the rules would give it
            if (OwnedByAnother(lexicon, phrase.words)) {
                return false;
            }
            bool definite = false;
            bool guessedDoer = false;
            const TCoreEntry* counter = phrase.words.size() == 1 ? lexicon.Core(phrase.words.front().baseForm, "counter") : nullptr;
            info.stretch = counter != nullptr && counter->Has("span");
            const std::optional<std::string> relative = RelativeClause(lexicon, transfer, phrase.embedded, info, definite, &guessedDoer);
            // in a question the one who did it is as likely the listener ("昨日見た夢を覚えていますか")
            if (!relative || (guessedDoer && clause.mood == TMood::Question)) {
                return false;
            }
            info.noun.after = info.noun.after.empty() ? *relative : info.noun.after + " " + *relative;
            info.definite = info.definite || definite;
        }
        if (particle == "ほど" || particle == AsMuchAsParticle) {
            if (!standard.empty() || (info.noun.head.empty() && !info.isTime) || info.unsure || !info.questionWord.empty()) {
                return false;
            }
            transfer.ApplyArticle(info, TArticle::Definite);
            standard = info.isTime ? info.timeText : WriteNoun(info.noun, true);
            standardTime = info.isTime;
            notAsMuch = particle == "ほど";
            return true;
        }
        if (particle == "より") {
            if (!than.empty() || (info.noun.head.empty() && !info.isTime)) {
                return false;
            }
            thanNoun = info;
            transfer.ApplyArticle(info, TArticle::Definite);
            than = info.isTime ? info.timeText : WriteNoun(info.noun, true);
            thanTime = info.isTime;
            return true;
        }
        // "三年間で": within a span, or by its end; only a bare span is how long
        if (info.span && !particle.empty() && particle != "も") {
            return false;
        }
        if (info.isTime && info.unsure) {
            return false;
        }
        // "明日までに", "五時まで", "来週から": by, until and from a time
        if (info.isTime || info.clock) {
            constexpr std::pair<std::string_view, std::string_view> TimeBounds[] = {
                {"までに", "by"}, {"まで", "until"}, {"から", "from"}};
            for (const auto& [bound, english] : TimeBounds) {
                if (particle == bound) {
                    std::string_view time = info.clock ? std::string_view(info.noun.head) : std::string_view(info.timeText);
                    for (const std::string_view preposition : {"on ", "in ", "at "}) {
                        if (time.starts_with(preposition)) {
                            time.remove_prefix(preposition.size());
                        }
                    }
                    times.push_back(std::string(english) + " " + std::string(time));
                    future = future || (info.isTime && info.definite);
                    sinceTime = sinceTime || bound == "から";
                    return true;
                }
            }
        }
        if (info.isTime && (particle == "も" || phrase.also)) {
            return false; // "今日も雨です": today too, which a time written as it is would drop
        }
        if (info.isTime) {
            times.push_back(info.timeText);
            future = future || info.definite;
            spanned = spanned || info.span;
            return true;
        }
        // "少しも…ない": not at all, never "not a little"
        if (phrase.also && !phrase.words.empty() && Is(phrase.words.back(), "副詞")) {
            return false;
        }
        // "健康のために", "台風のため、": what something is for, or what it is because of, is beyond these
        // roles; "風邪のときは" left unjoined is a time the joined clauses did not take. Read as nouns of
        // their own, ため and とき turn into EDICT's "the same" and a train's name.
        if (std::any_of(phrase.words.begin(), phrase.words.end(), [](const TMorpheme& word) {
                return (word.baseForm == "ため" || word.baseForm == "とき") && word.subclass == "非自立";
            })) {
            return false;
        }
        // "新しい店が駅前にできた", "友達ができた": a thing that came to be (opened, was built, was made),
        // no skill; only a skill now (日本語ができる) is "can"
        // (the が of what one can do may have been read as the object's を already)
        if ((particle == "が" || particle == "を") && !phrase.words.empty() && !Is(phrase.words.back(), "名詞", "サ変接続") &&
            predicate.kind == TPredicateKind::Verb && predicate.words.size() == 1 && predicate.words.front().baseForm == "できる" &&
            (predicate.past || std::any_of(source.phrases.begin(), source.phrases.end(),
                                           [](const TJapanesePhrase& other) { return other.particle == "に"; }))) {
            return false;
        }
        if (particle.empty()) {
            return ReadBarePhrase(phrase, info);
        }
        // "なんで泣いてるの": why; 何で is as often "by what means", which the rules leave open
        if (particle == "で" && phrase.words.size() == 1 && (phrase.words[0].baseForm == "何" || phrase.words[0].baseForm == "なん") &&
            !phrase.topic) {
            if (phrase.words[0].surface != "なん" || !clause.questionWord.empty()) {
                return false;
            }
            clause.questionWord = "why";
            return true;
        }
        if (particle == "も" && !info.questionWord.empty() && info.noun.head.empty() && phrase.words.size() == 1) {
            return ReadNoneAtAll(info);
        }
        // "誰も…ない", "一度も…ない" (nobody, never) and "N のとき" are beyond the rules
        if (particle == "も" && (!info.questionWord.empty() || !info.noun.number.empty() || info.quantityOnly)) {
            return false;
        }

        // "遅くまで": an adjective's adverb form is no noun the particle could follow
        if (info.unsure || std::any_of(phrase.words.begin(), phrase.words.end(), [&](const TMorpheme& word) {
                return Is(word, "形容詞") && word.conjugationForm.starts_with("連用") && !particle.empty();
            })) {
            return false;
        }
        // "どこにも行かなかった": not anywhere; "誰にも会わなかった": not anyone. With も after the
        // particle the question word asks nothing; without a negative the rules leave it open.
        if (!info.questionWord.empty() && info.noun.head.empty() && phrase.topic) {
            const bool none = predicate.negative && predicate.kind == TPredicateKind::Verb && clause.mood == TMood::Statement &&
                              clause.modalities.Empty() && (particle == "に" || particle == "へ");
            // "誰にも読まれなかった": no one read it, the doer of a passive, not "to anyone"
            if (!none || predicate.rareru || (info.questionWord != "where" && info.questionWord != "who") ||
                phrase.words.front().surface == "何") {
                return false;
            }
            if (info.questionWord == "where") {
                places.push_back("anywhere");
            } else if (niObject && !object) {
                TNounInfo anyone;
                anyone.noun.head = "anyone";
                anyone.proper = true;
                object = anyone;
            } else {
                others.push_back("to anyone");
            }
            return true;
        }
        // "誰にも読まれなかった": no one read it; "子供でもわかる": even a child knows. The も after the
        // particle says "any" or "even", which the rules would drop.
        if (phrase.also && (!info.questionWord.empty() || IsPerson(info) || particle == "で")) {
            return false;
        }
        also = also || phrase.also; // "東京にも行った": went to Tokyo too
        // "誰に書いたか": whom one wrote to; the question word would lose the particle that places it
        if (info.questionWord == "who" && particle != "が" && particle != "は" && particle != "を" &&
            !(particle == "に" && niObject)) {
            return false;
        }
        // "横になる", "病気になる": a noun with に that English says with the verb alone (lie down, get sick)
        // (one said of the doer alone is no such verb beside another subject: "家に犬がいる" is where a dog is)
        const bool otherSubject = std::any_of(source.phrases.begin(), source.phrases.end(),
                                              [](const TJapanesePhrase& other) { return other.particle == "が"; });
        if (const TCoreEntry* said = particle == "に" && phrase.words.size() == 1 && predicate.kind == TPredicateKind::Verb &&
                                             predicate.words.size() == 1
                                         ? lexicon.Core(phrase.words.front().baseForm + "+" + predicate.words.back().baseForm, "nv")
                                         : nullptr;
            said != nullptr && !(said->Has("doer") && otherSubject)) {
            clause.verb = said->english;
            existence = false; // 彼は家にいる: he is at home, never "he exists"
            return true;
        }
        // a position with no noun it is of is said as an adverb ("中に入る": go inside), or not at all
        if (!info.preposition.empty() && info.noun.head.empty() && info.noun.determiner.empty() && !info.isPlace &&
            info.questionWord.empty()) {
            if (info.positionAlone.empty()) {
                return false;
            }
            places.push_back(info.positionAlone);
            return true;
        }
        if (!info.questionWord.empty() && info.noun.head.empty()) {
            // "何歳から", "何年に": from what age, in what year; a count asks how many only of a doer or what
            // is acted on
            if (info.questionWord.starts_with("how ") && particle != "が" && particle != "を") {
                return false;
            }
            clause.questionWord = info.questionWord;
            // 何が好き, 何が食べたい: what one likes or wants to eat, not what likes
            clause.questionWordIsSubject = (particle == "が" && !gaObjectFromWord && !(gaObject && transitiveVerb)) ||
                                           (particle == "は" && !copula);
            if (info.countAsked) {
                countParticle = particle;
                countAsked = true;
            }
            return true;
        }
        if (particle == "も" && also) {
            return false; // "私も彼も来なかった": neither of them came, two doers the rules would part
        }
        // "一人で": alone, an adverb the lexicon holds with its particle
        if ((particle == "で" || particle == "まで") && phrase.embedded.empty() && !phrase.topic) {
            std::string joined;
            for (const TMorpheme& word : phrase.words) {
                joined += word.surface;
            }
            if (const TCoreEntry* adverb = lexicon.Core(joined + particle, "adv")) {
                manner.push_back(std::string(adverb->english));
                return true;
            }
        }
        if (particle == "が" || particle == "は" || particle == "も") {
            const bool topic = particle != "が";
            if (info.isPlace && info.noun.head.empty() && gaObjectFromWord && !object) {
                // "ここが好き": what is liked is being there ("I like it here")
                places.push_back(info.placeText);
                TNounInfo it;
                it.noun.head = "it";
                it.noun.pronoun = true;
                object = it;
                lastNoun = &*object;
                also = also || particle == "も";
                return true;
            }
            if (info.isPlace && info.noun.head.empty() && topic && !copula && !gaObjectFromWord) {
                // "そこは寒い": the topic is where it holds ("it is cold there")
                places.push_back(info.placeText);
                placeTopic = true;
                also = also || particle == "も";
                return true;
            }
            if (info.isPlace && info.noun.head.empty() && copula) {
                // "ここは私の町です": a place word as the topic is the place itself, "this" or "that";
                // asked about, it is "this place" ("ここはどこですか": where is this place)
                const bool near = info.placeText == "here";
                info.noun.head = predicateNoun.questionWord.empty() ? (near ? "this" : "that") : (near ? "this place" : "that place");
                info.proper = true;
            }
            also = also || particle == "も";
            if (particle == "が" && !phrase.words.empty()) {
                gaWord = phrase.words.back().baseForm;
            }
            // "料理ができる": can cook, the act the noun names
            if (particle == "が" && phrase.words.size() == 1 && Is(phrase.words[0], "名詞", "サ変接続") &&
                predicate.kind == TPredicateKind::Verb && predicate.words.size() == 1 && predicate.words[0].baseForm == "できる") {
                const TCoreEntry* act = lexicon.Core(phrase.words[0].baseForm + "+する", "vo");
                act = act != nullptr ? act : lexicon.Core(phrase.words[0].baseForm, "v");
                if (act == nullptr || !clause.modalities.Has(TModality::Can)) {
                    return false;
                }
                clause.verb = act->english;
                return true;
            }
            // "ダンスも上手です": a thing with も before a word of liking or skill is what is liked, too
            // "私が行きたい国": a person with が before a verb that acts on nothing is its doer, wanted or not
            const bool doerOfIntransitive = info.noun.pronoun && !transitiveVerb && !gaObjectFromWord && !niObject;
            if ((particle == "が" && gaObject && !doerOfIntransitive) ||
                (particle == "も" && gaObjectFromWord && !IsPerson(info) && !object)) {
                object = info;
                lastNoun = &*object;
            } else if (particle == "が" && subject && !existence && predicate.kind == TPredicateKind::Verb && !object &&
                       transitiveVerb && !IsPerson(*subject) && TopicOf(source) && IsPerson(info)) {
                // "この映画は子供が見てはいけない": the one with が does it, and the topic is what is acted on
                object = std::exchange(subject, info);
                lastNoun = &*subject;
            } else if (particle == "が" && existence) {
                existing = info;
                lastNoun = &*existing;
            } else if (particle == "が" && subject && subjectByGa && !gaObject) {
                return false; // two nouns with が ("彼女が一番頭がいい"): whose is which is the rules' guess
            } else if (!subject || (!topic && gaObject)) {
                subject = info;
                subjectByGa = particle == "が";
                lastNoun = &*subject;
            } else {
                object = info;
                lastNoun = &*object;
            }
        } else if (particle == "を") {
            object = info;
            lastNoun = &*object;
            // the word alone (お酒, 薬), not a phrase that says more of it ("毎日薬": the verb would drop it)
            objectWord = phrase.words.size() == 1 || (phrase.words.size() == 2 && Is(phrase.words.front(), "接頭詞"))
                             ? phrase.words.back().baseForm
                             : std::string();
        } else if (particle == "によって" && predicate.rareru && !predicate.causative && !agent && !info.noun.head.empty() &&
                   info.questionWord.empty()) {
            agent = info; // "有名な画家によって描かれた": painted by a famous painter
        } else if (particle == AccordingTo || particle == AccordingToIf) {
            if (info.noun.head.empty() || !info.questionWord.empty()) {
                return false;
            }
            toldBy = PlacePhrase(info, "according to"); // "先生によると": according to the teacher
        } else if (particle == "に" && predicateWord != nullptr && predicateWord->Has("act-to")) {
            return ReadActTried(phrase);
        } else if (particle == "に" && info.predicateWord != nullptr && predicate.kind == TPredicateKind::Verb &&
                   predicate.words.back().baseForm == "なる") {
            return false; // "日本語が上手になりたい": getting good at it, which these roles do not say
        } else if (particle == "に" && phrase.words.size() == 1 && Is(phrase.words[0], "名詞", "サ変接続") &&
                   predicate.kind == TPredicateKind::Verb && predicate.words.size() == 1 && predicate.words[0].baseForm == "なる") {
            // "試合は中止になった": the match was cancelled, what was done to the subject
            const std::string act = transfer.English(phrase.words[0], TSlot::Verb);
            if (!actUndergone.empty() || act.empty() || act.find(' ') != std::string::npos) {
                return false;
            }
            actUndergone = act;
        } else if (particle == "に" && phrase.words.size() == 1 && Is(phrase.words[0], "名詞", "形容動詞語幹") && info.adjectival &&
                   predicate.kind == TPredicateKind::Verb && predicate.words.size() == 1 && predicate.words[0].baseForm == "する") {
            if (object || !becomes.empty()) {
                return false; // "部屋をきれいにする": making something so, not being so
            }
            becomes = info.adjective; // "静かにしてください": be quiet
            clause.verb = "be " + becomes;
        } else if (particle == "に" && phrase.words.size() == 1 && Is(phrase.words[0], "名詞", "形容動詞語幹") && info.adjectival &&
                   predicate.kind == TPredicateKind::Verb && predicate.words.size() == 1 && predicate.words[0].baseForm == "なる") {
            if (object || !becomes.empty()) {
                return false;
            }
            becomes = info.adjective; // "静かになった": it became quiet, never "a quiet"
            clause.verb = "become " + becomes;
        } else if (particle == "に" && phrase.words.size() == 1 && Is(phrase.words[0], "名詞", "形容動詞語幹") &&
                   predicate.kind == TPredicateKind::Verb && predicate.words.front().baseForm != "なる" &&
                   predicate.words.front().baseForm != "する") {
            // "自動的に保存されます": saved automatically; a word with no adjective of one word is no place either
            if (!info.adjectival || info.adjective.empty() || info.adjective.find(' ') != std::string::npos) {
                return false;
            }
            manner.push_back(MannerAdverb(info.adjective));
        } else if (particle == "に" && Is(phrase.words.back(), "名詞", "接尾") && phrase.words.back().surface == "的") {
            return false; // "定期的に": an adverb of a noun and 的, which no word here gives; never a place
        } else if (particle == "に") {
            // 保存される: after に, a thing is where the act of a する-noun goes ("saved in the folder"), only a
            // person its doer
            const bool whereActGoes = predicate.rareru && !predicate.causative && predicate.words.size() > 1 && !IsPerson(info);
            if (predicate.rareru && !predicate.causative && info.weather && !caughtIn) {
                caughtIn = info;
            } else if (predicate.causative && !predicate.rareru && !IsPerson(info) && (info.isPlace || motion)) {
                others.push_back(PlacePhrase(info, "to")); // "トイレに行かせてください": let me go to the toilet
            } else if ((predicate.rareru || predicate.causative) && !whereActGoes) {
                // the doer of a passive; besides a person, anything that acts on the subject ("犬にかまれた"),
                // where the verb is godan (れる is never ability) and acts on something
                const bool doer = IsPerson(info) || (predicate.reru && !predicate.causative && transitiveVerb && !info.isPlace &&
                                                     !info.at && info.preposition.empty() && !info.noun.head.empty());
                if (!doer || agent) {
                    return false;
                }
                agent = info;
            } else if (phrase.topic && info.human && existence) {
                subject = info; // "私には姉妹がいます": I have sisters
            } else if (const TCoreEntry* adverb = phrase.words.size() == 1 ? lexicon.Core(phrase.words[0].surface + "に", "adv")
                                                                          : nullptr) {
                if (adverb->Has("affirm") && clause.negative) {
                    return false; // "絶対に行かない": will never go, not "do not go definitely"
                }
                manner.push_back(std::string(adverb->english)); // "一緒に": together
            } else if (info.clock) {
                times.insert(times.begin(), "at " + info.noun.head); // "at six in the morning"
            } else if (info.season && !niObject) {
                times.push_back("in " + info.noun.head); // "夏に": in summer
            } else if (predicateWord != nullptr && predicateWord->Has("roles-turned") && !taker && phrase.embedded.empty() &&
                       !IsPerson(info) && info.preposition.empty() && !info.isPlace && !info.isTime && !info.noun.head.empty()) {
                taker = info; // "インストールに時間がかかる": the installation takes time
                lastNoun = &*taker;
            } else if (niObject && !info.isPlace) {
                object = info;
                lastNoun = &*object;
            } else if (const TCoreEntry* act = motion && phrase.words.size() == 1 && Is(phrase.words[0], "名詞")
                                                   ? ActOfNoun(lexicon, phrase.words[0])
                                                   : nullptr) {
                // "買い物に行く": go shopping; "散歩に来る": come to take a walk
                purposes.push_back(predicate.words.back().baseForm == "行く" ? PresentParticiple(act->english)
                                                                            : "to " + std::string(act->english));
            } else if (asksOf && !asked && IsPerson(info) && info.preposition.empty()) {
                asked = info; // "駅員に聞く": ask the station attendant
            } else if (niFrom && info.preposition.empty()) {
                others.push_back(PlacePhrase(info, "from"));
            } else if (!info.preposition.empty()) {
                places.push_back(PlacePhrase(info, ""));
            } else if (phrase.topic && IsPerson(info) && !motion) {
                return false; // "私には分からない": the one to whom it is so, not whom an act goes to
            } else if (motion || IsPerson(info)) {
                others.push_back(PlacePhrase(info, "to")); // "友達に書いた": wrote to a friend, never in one
                if (IsPerson(info) && !goesTo) {
                    goesTo = info;
                    goesToAt = others.size() - 1;
                }
            } else {
                places.push_back(PlacePhrase(info, info.at ? "at" : "in"));
            }
        } else if (particle == "で") {
            // "電車の中で": in the train, not the means "by train"
            places.push_back(PlacePhrase(info, info.by && info.preposition.empty() ? "by" : info.at ? "at" : "in"));
        } else if (particle == "までに") {
            others.push_back(PlacePhrase(info, "by"));
        } else if (particle == "まで" && IsPerson(info)) {
            return false; // "妹まで泣いた": even my sister cried, not to her
        } else if (particle == "へ" || particle == "まで") {
            others.push_back(PlacePhrase(info, "to"));
        } else if (particle == "から") {
            others.push_back(PlacePhrase(info, "from"));
        } else if (particle == "と") {
            transfer.ApplyArticle(info, TArticle::Indefinite);
            others.push_back("with " + WriteNoun(info.noun, true));
        } else {
            others.push_back(WriteNoun(info.noun, true));
        }
        return true;
    }

    // The ones named to choose from ("コーヒーと紅茶": coffee or tea), as the question's choice, which
    // the comparison of the predicate asks about ("which is bigger", "which do you like better").
    bool ReadChoices(const std::vector<TMorpheme>& words)
    {
        std::vector<std::string> named;
        std::vector<TMorpheme> one;
        for (std::size_t i = 0; i <= words.size(); ++i) {
            if (i < words.size() && !(Is(words[i], "助詞", "並立助詞") && words[i].baseForm == "と")) {
                one.push_back(words[i]);
                continue;
            }
            TNounInfo info = transfer.Noun(one);
            if (one.empty() || info.unsure || info.noun.head.empty() || !info.questionWord.empty() || info.isTime) {
                return false;
            }
            const bool general = predicateWord != nullptr && predicateWord->Has("generic") && !info.mass && !info.proper &&
                                 info.noun.determiner.empty();
            info.noun.plural = info.noun.plural || general;
            transfer.ApplyArticle(info, general ? TArticle::None : TArticle::Definite);
            named.push_back(WriteNoun(info.noun, true));
            one.clear();
        }
        if (named.size() != 2 || !choices.empty()) {
            return false;
        }
        choices = named[0] + " or " + named[1];
        comparative = true;
        return true;
    }

    // "ファイルの保存に失敗しました": the act tried, said "to save the file", whose owner (の) is what it
    // acts on; a noun the lexicon knows as no act is left open
    bool ReadActTried(const TJapanesePhrase& phrase)
    {
        const TMorpheme& act = phrase.words.back();
        if (actTried || !phrase.embedded.empty() || !Is(act, "名詞")) {
            return false;
        }
        // (MeCab reads some loanwords of action, ログイン, as plain nouns; the lexicon knows them as verbs)
        const TCoreEntry* verb = act.subclass == "一般" && lexicon.Core(act.baseForm, "v") != nullptr ? lexicon.Core(act.baseForm, "v")
                                                                                                      : ActOfNoun(lexicon, act);
        // a noun of action the lexicon does not hold is an act where it acts on an owner or no one is named
        // ("更新に失敗しました"); beside a doer it is as likely a thing ("彼はテストに失敗した": the test)
        const bool owned = phrase.words.size() >= 3 && Is(phrase.words[phrase.words.size() - 2], "助詞", "連体化");
        const std::string english = verb != nullptr ? std::string(verb->english)
                                    : act.subclass == "サ変接続" && (owned || !subject) ? transfer.English(act, TSlot::Verb)
                                                                                        : std::string();
        // a verb of several words is an act of its own ("log in"), unless it waits for its object ("wait for")
        const bool waitsForObject = english.ends_with(" for") || english.ends_with(" to") || english.ends_with(" at") ||
                                    english.ends_with(" with") || english.ends_with(" on");
        if (english.empty() || waitsForObject) {
            // "テストに失敗した": what failed is no act, and English fails it ("failed the test")
            TNounInfo failed = transfer.Noun(phrase.words);
            if (english.empty() && !failed.unsure && !failed.noun.head.empty() && failed.questionWord.empty() && !failed.isTime &&
                !object) {
                failed.definite = true; // the test one took
                object = failed;
                lastNoun = &*object;
                return true;
            }
            return false;
        }
        std::string text = "to " + english;
        const std::size_t size = phrase.words.size();
        if (size >= 3 && Is(phrase.words[size - 2], "助詞", "連体化")) {
            TNounInfo owner = transfer.Noun({phrase.words.begin(), phrase.words.end() - 2});
            if (owner.unsure || owner.noun.head.empty() || !owner.questionWord.empty() || owner.isTime) {
                return false;
            }
            transfer.ApplyArticle(owner, TArticle::Definite);
            text += " " + WriteNoun(owner.noun, true);
        } else if (size != 1) {
            return false;
        }
        purposes.push_back(text);
        actTried = true;
        return true;
    }

    // "何も食べなかった": nothing at all is acted on ("did not eat anything"); "誰も来なかった": no one did
    // it ("nobody came"). Only with a negative verb; any other reading is left open.
    bool ReadNoneAtAll(const TNounInfo& info)
    {
        // "何も買えない": a verb of its own ability ("cannot buy anything") keeps the sense
        TModalities beyondAbility = clause.modalities;
        beyondAbility.Remove(TModality::Can);
        if (!predicate.negative || predicate.kind != TPredicateKind::Verb || !beyondAbility.Empty() ||
            clause.mood != TMood::Statement || predicate.rareru || predicate.causative) {
            return false;
        }
        TNounInfo none;
        none.proper = true;
        if (info.questionWord == "what" && transitiveVerb && !object && !existence) {
            none.noun.head = "anything";
            object = none;
            lastNoun = &*object;
            return true;
        }
        if (info.questionWord == "who" && !subject && !existence && !predicate.progressive) {
            none.noun.head = "nobody";
            subject = none;
            lastNoun = &*subject;
            noOne = true;
            return true;
        }
        return false;
    }

    // Whether a noun left without a particle is what the clause's verb acts on: a thing, before an active
    // verb that takes an object
    bool ActedOnThing(const TNounInfo& info) const
    {
        return transitiveVerb && !predicate.rareru && !predicate.causative && !IsPerson(info) && !info.noun.head.empty();
    }

    // A phrase with no particle: an adverb, a question word, a count, a place word, a casual object.
    // A phrase without a particle; false where it says something the rules cannot place.
    bool ReadBarePhrase(const TJapanesePhrase& phrase, TNounInfo& info)
    {
        if (phrase.words.size() == 1 && (phrase.words[0].baseForm == "何で" || phrase.words[0].baseForm == "より")) {
            return false; // why, or by what means; より that MeCab reads as "more" may be "than"
        }
        if (info.countAsked) {
            clause.questionWord = info.questionWord; // "何人", "いくつ": what the count stands for is settled later
            countParticle.clear();
            countAsked = true;
        } else if (phrase.words.size() == 1 && !info.questionWord.empty()) {
            clause.questionWord = info.questionWord; // なぜ, どう
        } else if (phrase.words.size() == 1 && (Is(phrase.words[0], "副詞") || Is(phrase.words[0], "形容詞") ||
                                                (Is(phrase.words[0], "名詞") && lexicon.Core(phrase.words[0].baseForm, "adv") != nullptr))) {
            const TMorpheme& word = phrase.words[0];
            const TCoreEntry* core = lexicon.Core(word.baseForm, "adv");
            if (core == nullptr && Is(word, "形容詞")) {
                core = lexicon.Core(word.surface, "adv");
            }
            const std::string english = core != nullptr ? std::string(core->english) : transfer.English(word, TSlot::Adverb);
            if (core != nullptr && (core->Has("denial") ? !clause.negative : core->Has("affirm") && clause.negative)) {
                // "全く知らない": at all, said only in a denial; "ほとんど寝なかった": hardly, not "not mostly"
                return false;
            }
            if (clause.negative && english.starts_with("never")) {
                return false; // "二度と来ない": never again, which the negative would deny twice
            }
            // "がっかりする": an adverb that English says as a state is no manner of an act; よく before なる is
            // getting well and before an ability doing well, not "often"
            const bool well = word.surface == "よく" && predicate.kind == TPredicateKind::Verb;
            if (english.starts_with("be ") || english.starts_with("to ") || (well && predicate.words.back().baseForm == "なる")) {
                return false;
            }
            // "よく分からない": a verb of knowing (its flag "well") is done well, never often
            const auto knowsWell = [this](const TMorpheme& verb) {
                const TCoreEntry* entry = lexicon.Core(verb.baseForm, "v");
                entry = entry != nullptr ? entry : lexicon.Core(verb.baseForm, "v-state");
                return entry != nullptr && entry->Has("well");
            };
            if (well && (clause.modalities.Has(TModality::Can) || knowsWell(predicate.words.front()))) {
                manner.push_back("well"); // "よく聞こえなかった": I could not hear well
                return true;
            }
            if (word.baseForm == "もし" && Is(word, "副詞")) {
                // もし of a condition: "if" says it already
            } else if (core != nullptr && core->Has("lasting")) {
                lasting = true; // ずっと: the aspect says it
            } else if (core != nullptr && core->Has("freq")) {
                clause.frequency = english;
            } else if (core != nullptr && core->Has("whole")) {
                whole = true; // settled with the object

            } else if (core != nullptr && core->Has("not-much")) {
                notMuch = true; // あまり…ない: said with the negative only, settled with it
            } else if (core != nullptr && core->Has("degree")) {
                degree = english;
            } else {
                manner.push_back(english);
            }
        } else if (info.quantityOnly && info.spanCounter && predicate.kind == TPredicateKind::Verb && !existence) {
            times.push_back("for " + WriteNoun(info.noun, true)); // "日本語を三年勉強した": for three years
            spanned = true;
        } else if (info.quantityOnly && lastNoun != nullptr && lastNoun->noun.number.empty()) {
            lastNoun->noun.number = info.noun.number; // "猫が二匹": two cats
        } else if (info.quantityOnly && info.noun.head.empty()) {
            // "二つ買います": two of what both speakers see, what is acted on; a count of nothing else is lost
            if (!transitiveVerb || object || &phrase != &source.phrases.back()) {
                return false;
            }
            object = info;
            object->noun.head = std::exchange(object->noun.number, {});
            object->proper = true;
            lastNoun = &*object;
        } else if (info.quantityOnly) {
            return false; // "二人来ました": who or what is counted is for the rules to place, not a manner
        } else if (info.isPlace) {
            places.push_back(info.placeText);
        } else if (!info.questionWord.empty()) {
            clause.questionWord = info.questionWord;
        } else if (!phrase.embedded.empty() && &phrase == &source.phrases.front() && !subject && ActedOnThing(info)) {
            // "昨日買った本、もう読んだ": a thing before a verb that acts on one is what it acts on
            if (std::any_of(source.phrases.begin(), source.phrases.end(), [](const TJapanesePhrase& other) { return other.particle == "を"; })) {
                return false;
            }
            object = info;
            lastNoun = &*object;
        } else if (!phrase.embedded.empty() && &phrase == &source.phrases.front() && !subject) {
            subject = info; // casual speech leaves out は: "昨日見た映画、面白かった"
            lastNoun = &*subject;
        } else if (!info.noun.head.empty() && &phrase == &source.phrases.back() && transitiveVerb && !object) {
            object = info; // casual speech leaves out を: "宿題やった？"
            lastNoun = &*object;
            objectWord = phrase.words.back().baseForm;
        } else if (!info.noun.head.empty() && &phrase == &source.phrases.front() && !subject && !transitiveVerb &&
                   !existence && !gaObjectFromWord && info.preposition.empty() && predicate.words.back().baseForm != "する") {
            if (predicate.request) {
                return false; // "ペンください", "ご返信ください": what is asked for, which a request's left-out doer would lose
            }
            subject = info; // casual speech leaves out は or が: "このケーキ、おいしいね", "誰か来た？"
            lastNoun = &*subject;
            gaWord = phrase.words.back().baseForm;
        } else if (!info.noun.head.empty() && &phrase == &source.phrases.back() && existence && !existing &&
                   info.preposition.empty() && info.questionWord.empty()) {
            existing = info; // casual speech leaves out が before ある: "何かありますか", is there something
            lastNoun = &*existing;
            gaWord = phrase.words.back().baseForm;
        } else if (!info.noun.head.empty()) {
            manner.push_back(WriteNoun(info.noun, true));
        }
        return true;
    }

    bool SettleVoice()
    {
        if (predicate.causative) {
            return SettleCausative();
        }
        if (!actUndergone.empty()) {
            if (!subject || IsPerson(*subject) || object || predicate.rareru || !clause.modalities.Empty() || clause.progressive) {
                return false;
            }
            clause.verb = actUndergone;
            clause.voice = TVoice::Passive;
            if (clause.tense == TTense::Present && clause.mood == TMood::Statement) {
                clause.tense = TTense::Future; // なる is a change still to come: "will be deleted"
            }
            return true;
        }
        if (caughtIn) {
            return SettleCaughtIn();
        }
        // what was done to the speaker's own: with its doer, or in the past of a godan verb (never ability);
        // a pronoun of respect for someone else's act ("先生が本を書かれた") is not the speaker
        const bool speaker = !subject || (subject->noun.pronoun && subject->noun.head == "I");
        if (predicate.rareru && object && speaker && clause.mood == TMood::Statement && relativeHead == nullptr &&
            ((agent && IsPerson(*agent)) || (predicate.reru && predicate.past))) {
            return SettleSufferedAct();
        }
        // in a relative clause the noun described stands in for a subject left out: "昨日盗まれた自転車"
        // (the bicycle that was stolen) is a thing, and the passive
        const std::optional<TNounInfo> described =
            !subject && relativeHead != nullptr && predicate.rareru ? std::optional<TNounInfo>(*relativeHead) : std::nullopt;
        if (!DecideVoice(predicate, subject ? subject : described, object, agent, transitiveVerb, clause)) {
            return false;
        }
        // "この機能は使用できません": a thing does not act, so what it can(not) have done to it is the
        // passive: "This function cannot be used", not "cannot use". A machine may act or be acted on
        // ("このプリンターは印刷できません"), and is left to the gloss.
        const bool ableAct = predicate.words.size() > 1 && predicate.words.back().baseForm == "できる";
        if (ableAct && subject && !IsPerson(*subject) && !subject->noun.pronoun && !object && !agent && !motion && !niObject) {
            if (subject->tool) {
                return false;
            }
            clause.voice = TVoice::Passive;
        }
        // ている after the passive is the state the act left: 接続されていません (is not connected),
        // みんなに好かれています (is liked by everyone)
        // a verb English says with get or be ("get angry") has no passive: "怒られた" is being scolded
        if (clause.voice == TVoice::Passive && (clause.verb.starts_with("get ") || clause.verb.starts_with("be "))) {
            return false;
        }
        if (clause.voice == TVoice::Passive) {
            clause.progressive = false;
            // "母に言われた": I was told, not "said"
            if (clause.verb == "say" && (!subject || IsPerson(*subject))) {
                clause.verb = "tell";
            }
        }
        if (agent && clause.voice == TVoice::Passive) {
            // "若い人に愛されている": by people in general, not by one person
            TEnglishNoun& doer = agent->noun;
            if (doer.head == "person" && doer.determiner.empty() && doer.number.empty() && doer.after.empty() && !agent->definite) {
                doer.plural = true;
                doer.article = TArticle::None;
            } else {
                // a person who did it is one both know ("by the teacher"); an animal or a thing, one of many
                transfer.ApplyArticle(*agent, IsPerson(*agent) ? TArticle::Definite : TArticle::Indefinite);
            }
            others.push_back("by " + WriteNoun(agent->noun, true));
        }
        return true;
    }

    // せる/させる: who is made to act is named with に, or with を when the verb acts on nothing else
    // ("子供たちを公園で遊ばせた"). Asked for ("説明させてください", "休ませていただけますか"), it is
    // leave for the speaker: "let me explain". With られる the subject is the one made to act, and に names
    // who made them ("先輩にお酒を飲まされた": I was made to drink by my senior).
    bool SettleCausative()
    {
        if (!agent && object && IsPerson(*object) && !transitiveVerb && !predicate.rareru) {
            agent = std::exchange(object, std::nullopt);
        }
        const bool asked = clause.mood == TMood::Request || clause.modalities.Has(TModality::PoliteRequest);
        if (asked) {
            if (predicate.rareru || (agent && !(agent->noun.pronoun && agent->noun.head == "I"))) {
                return false;
            }
            agent = TNounInfo{};
            agent->noun.head = "I";
            agent->noun.pronoun = true;
            causer = "let";
            return true;
        }
        if (predicate.rareru) {
            if (clause.negative || (subject && !IsPerson(*subject)) || (agent && !IsPerson(*agent))) {
                return false;
            }
            clause.voice = TVoice::Passive;
            if (agent) {
                transfer.ApplyArticle(*agent, TArticle::Definite);
                others.push_back("by " + WriteNoun(agent->noun, true));
            }
            return true;
        }
        // "運転させなかった": did not let, which "did not make" would not say
        if (!agent || clause.negative) {
            return false;
        }
        transfer.ApplyArticle(*agent, TArticle::Definite);
        return true;
    }

    // "雨に降られた": caught in the rain on the way, which English says with "get caught in"
    bool SettleCaughtIn()
    {
        if (!predicate.reru || agent || object || clause.negative || clause.mood != TMood::Statement ||
            predicateWord == nullptr || !predicateWord->Has("weather") || !clause.modalities.Empty()) {
            return false;
        }
        clause.verb = "get caught in";
        caughtIn->noun.article = TArticle::Definite; // the rain of that day, mass as it is
        others.push_back(WriteNoun(caughtIn->noun, true));
        return true;
    }

    // The passive of an act done to what is one's own ("弟にケーキを食べられた", "財布を盗まれた"): the
    // one who suffered it owns what was acted on. With a doer, English tells it as that doer's act ("my
    // brother ate my cake"); without one, what was acted on is the passive's subject ("my wallet was
    // stolen"), for a godan verb only, whose れる is never ability.
    bool SettleSufferedAct()
    {
        // a verb that is itself a causative (飲ます: make someone drink, of 飲まされた) is being made to act
        const bool causativeVerb = clause.verb.starts_with("make ") || clause.verb.find("someone") != std::string::npos;
        if (clause.negative || predicate.progressive || !clause.modalities.Empty() || !transitiveVerb || object->noun.pronoun ||
            !object->noun.determiner.empty() || IsPerson(*object) || causativeVerb) {
            return false;
        }
        object->noun.determiner = PossessiveOf("I");
        if (agent) {
            transfer.ApplyArticle(*agent, TArticle::Definite);
            subject = std::exchange(agent, std::nullopt);
            return true;
        }
        subject = std::exchange(object, std::nullopt);
        clause.voice = TVoice::Passive;
        return true;
    }

    void RearrangeRoles()
    {
        // "フランス語は話せない", "夏は冬より好きです": a thing as the topic of what is liked or can be done
        // is its object, and the doer is left out
        // (with も as well: "ピアノも弾けます", I can play the piano too)
        // (not where the thing is what the act is done to: "この機能は使用できません", cannot be used)
        if (gaObject && subject && !object && !IsPerson(*subject) && (TopicOf(source) || !subjectByGa) && relativeHead == nullptr &&
            clause.voice != TVoice::Passive &&
            !existence && !(predicateWord != nullptr && predicateWord->Has("it")) && !subject->isPlace) {
            object = subject;
            subject.reset();
        }
        // "お腹が空いた": a state of the speaker that English says with an adjective ("I am hungry"); the
        // past of the change is the state now
        // (an adjective keeps its time: "頭が痛かった", I had a headache)
        const bool verbOrAdjective = predicate.kind == TPredicateKind::Verb || (predicate.kind == TPredicateKind::Adjective && predicateWord == nullptr);
        if (subject && !object && !gaWord.empty() && verbOrAdjective && !TopicOf(source) && clause.voice == TVoice::Active &&
            clause.modalities.Empty()) {
            if (const TCoreEntry* state = lexicon.Core(gaWord + "+" + predicate.words.back().baseForm, "ga-state")) {
                subject = TNounInfo{};
                subject->noun.pronoun = true;
                subject->noun.head = clause.mood == TMood::Question ? "you" : "I";
                clause.impliedSubject = true;
                clause.verb = state->Has("verb") ? std::string(state->english) : "be";
                complement = state->Has("verb") ? std::string() : std::string(state->english);
                predicateWord = nullptr;
                if (clause.tense == TTense::Past && !predicate.progressive && predicate.kind == TPredicateKind::Verb) {
                    clause.tense = TTense::Present;
                }
                clause.progressive = false;
                return;
            }
        }
        // "私は背が高い": one English adjective says it of the topic ("I am tall")
        if (subject && object && !gaObjectFromWord && !gaWord.empty() && predicateWord == nullptr && TopicOf(source) &&
            (predicate.kind == TPredicateKind::Adjective || predicateNoun.adjectival)) {
            if (const TCoreEntry* idiom = lexicon.Core(gaWord + "+" + predicate.words.back().baseForm, "ga-adj")) {
                (predicate.kind == TPredicateKind::Adjective ? complement : predicateNoun.adjective) = idiom->english;
                object.reset();
            }
        }
        // "背が高いです" with no topic: tall, said of the speaker (or of whoever the sentence names before)
        if (subject && !object && !gaObjectFromWord && !gaWord.empty() && predicateWord == nullptr && !TopicOf(source) &&
            (predicate.kind == TPredicateKind::Adjective || predicateNoun.adjectival)) {
            if (const TCoreEntry* idiom = lexicon.Core(gaWord + "+" + predicate.words.back().baseForm, "ga-adj")) {
                (predicate.kind == TPredicateKind::Adjective ? complement : predicateNoun.adjective) = idiom->english;
                subject = TNounInfo{};
                subject->noun.pronoun = true;
                // asked, or said with ね for the listener to agree ("背が高いですね"), it is the listener's
                subject->noun.head = clause.mood == TMood::Question || predicate.toTheListener ? "you" : "I";
                clause.impliedSubject = true;
            }
        }
        // "私は背が高い": the adjective describes the が noun, which belongs to the topic ("my back is high").
        if (subject && object && !gaObjectFromWord && predicate.kind == TPredicateKind::Adjective && predicateWord == nullptr &&
            TopicOf(source)) {
            TNounInfo owner = *subject;
            subject = object;
            object.reset();
            ownerMoved = true;
            if (!owner.noun.pronoun) {
                ApplyOwnerArticle(owner);
            }
            subject->noun.determiner = OwnerDeterminer(owner.noun);
        }

        // A thing as the topic of a transitive verb with no object is what the verb acts on ("その本はどこで
        // 買いましたか": where did you buy the book); the doer is left out, as Japanese does.
        // (not of a verb that is intransitive as well: "このドアは自動で開きます", the door opens by itself)
        const TEdictEntry* verbEntry = predicate.kind == TPredicateKind::Verb
                                           ? lexicon.Entry(predicate.words.back().baseForm, predicate.words.back().reading)
                                           : nullptr;
        if (verbEntry != nullptr && AlsoIntransitive(*verbEntry) && subject && !object && !IsPerson(*subject) && TopicOf(source) &&
            transitiveVerb && clause.voice == TVoice::Active && predicate.words.size() == 1) {
            openRoles = true;
        }
        // a game as the topic of する is what one plays ("ゲームはしない": I do not play games)
        const bool gamePlayed = subject && subject->play && predicate.words.size() == 1 && predicate.words.back().baseForm == "する";
        if (subject && !object && !IsPerson(*subject) && predicate.kind == TPredicateKind::Verb &&
            !existence && TopicOf(source) && (transitiveVerb || gamePlayed) && clause.voice == TVoice::Active) {
            object = subject;
            // a habit is about the thing in general ("肉は食べない": I don't eat meat); a single act, a particular one
            const bool habit = clause.tense == TTense::Present && !clause.progressive && !predicate.progressive &&
                               clause.mood == TMood::Statement && clause.modalities.Empty();
            object->definite = !habit;
            if (habit && !object->mass && object->noun.determiner.empty()) {
                object->noun.plural = true;
            }
            subject.reset();
        }

        // "申し訳ありません": a noun that with ない is one English adjective said of the speaker ("I am
        // sorry"), never a denial that there is one
        if (existence && existing && !subject && !gaWord.empty() && clause.negative && clause.modalities.Empty() &&
            clause.mood == TMood::Statement) {
            if (const TCoreEntry* idiom = lexicon.Core(gaWord + "+ない", "ga-adj")) {
                clause.verb = "be";
                complement = idiom->english;
                clause.negative = false;
                subject = TNounInfo{};
                subject->noun.pronoun = true;
                subject->noun.head = "I";
                clause.impliedSubject = true;
                existing.reset();
                existence = false;
                return;
            }
        }
        // "この店は人気がある": one English adjective says it of the topic ("is popular")
        if (existence && existing && subject && !gaWord.empty() && clause.modalities.Empty()) {
            if (const TCoreEntry* idiom = lexicon.Core(gaWord + "+ある", "ga-adj")) {
                clause.verb = "be";
                complement = idiom->english;
                existing.reset();
                existence = false;
                return;
            }
        }
        // Existence: "there is" for a thing somewhere, "have" for what someone has.
        if (existence && existing) {
            if ((subject && subject->human) || (!subject && existing->ailment)) {
                clause.verb = "have";
                object = existing;
                // "彼には兄がいない": whose brother is the one who has, not "my"; one of them, a brother
                if (object->human && object->noun.determiner == "my") {
                    object->noun.determiner.clear();
                    transfer.ApplyArticle(*object, TArticle::Indefinite);
                }
            } else {
                if (subject) {
                    places.push_back(WriteNoun(subject->noun, true));
                }
                subject = existing;
                subject->definite = subject->definite && subject->noun.after.empty(); // "there is a book I want"
                transfer.ApplyArticle(*subject, TArticle::Indefinite);
                clause.existential = true;
                // "時間がない": there is no time, rather than "there is not time"
                TEnglishNoun& absent = subject->noun;
                if (clause.negative && clause.mood == TMood::Statement && clause.modalities.Empty() && !absent.pronoun &&
                    !subject->proper && absent.determiner.empty() && absent.number.empty() && absent.article != TArticle::Definite) {
                    absent.determiner = "no";
                    clause.negative = false;
                }
            }
        } else if (existence && subject && !object) {
            // "検索結果はありません": there are no search results
            TEnglishNoun& absent = subject->noun;
            if (places.empty() && manner.empty() && clause.negative && clause.mood == TMood::Statement && clause.modalities.Empty() &&
                TopicOf(source) && !absent.pronoun && !subject->proper && absent.determiner.empty() && absent.number.empty() &&
                absent.after.empty() && !IsPerson(*subject)) {
                absent.determiner = "no";
                clause.negative = false;
                clause.existential = true;
            } else if (places.empty() && manner.empty()) {
                clause.verb = "exist";
            }
        }
    }

    bool ChooseSubject()
    {
        if (noOne) {
            clause.negative = false; // "nobody came", not "nobody did not come"
        }
        // the question word is the doer ("which is bigger", "who is coming"): the verb agrees with one
        if (!subject && clause.questionWordIsSubject) {
            TNounInfo asked;
            asked.noun.head = "it";
            asked.noun.pronoun = true;
            subject = asked;
            clause.impliedSubject = true;
        }
        // a report of what failed names no one ("Failed to save the file."), as a program says it
        if (actTried && !subject && clause.tense == TTense::Past && clause.mood == TMood::Statement && !clause.negative &&
            clause.modalities.Empty()) {
            TNounInfo none;
            subject = none;
            clause.impliedSubject = true;
            clause.hasSubject = false;
            clause.verb = PastForm(clause.verb);
            return true;
        }
        // The subject Japanese leaves out: "you" in a question, "it" for weather and such, else "I".
        if (!subject) {
            TNounInfo pronoun;
            pronoun.noun.pronoun = true;
            // "何ですか": what is it; "どこですか": where is it
            if (copula && !predicateNoun.questionWord.empty() && clause.mood == TMood::Question) {
                pronoun.noun.head = "it";
                subject = pronoun;
                clause.impliedSubject = true;
            }
        }
        if (!subject) {
            TNounInfo pronoun;
            pronoun.noun.pronoun = true;
            // "そこは寒いですか": what a place is like is said of "it"
            // "暗くなりました": what grows dark or cold with no one named is "it"
            const bool grows = predicate.kind == TPredicateKind::Verb && predicate.words.back().baseForm == "なる" &&
                               std::any_of(source.phrases.begin(), source.phrases.end(), [](const TJapanesePhrase& phrase) {
                                   return phrase.words.size() == 1 &&
                                          ((phrase.particle.empty() && Is(phrase.words.front(), "形容詞")) ||
                                           (phrase.particle == "に" && Is(phrase.words.front(), "名詞", "形容動詞語幹")));
                               });
            const bool itSubject = (predicateWord != nullptr && predicateWord->Has("it")) || (object && object->season && !gaObject) ||
                                   (placeTopic && clause.verb == "be") || grows;
            if (grows && clause.verb == "become") {
                clause.verb = "get"; // "it got dark"
            }
            // what is expected ("来るはずです") is said of someone the speaker names, not of a guess
            // (a state of the weather may be expected of "it"; what grows better is someone's: "すぐ良くなるはず")
            if (predicate.expectation && (grows || (!itSubject && DefaultSubject(clause) != "it"))) {
                return false;
            }
            // "眠い", "暇です": a feeling or a state is someone's, the speaker's or, asked, the listener's
            const bool feeling = (predicate.kind == TPredicateKind::Adjective || (copula && predicateNoun.adjectival)) &&
                                 lexicon.Core(predicate.words.back().baseForm, "feel") != nullptr && !placeTopic;
            // いる is said of someone: "家にいました" is "I was", never "it was"
            const bool someone = existence && predicate.words.back().baseForm == "いる";
            pronoun.noun.head = itSubject                                     ? "it"
                                : (someone || feeling) && DefaultSubject(clause) == "it" ? (clause.mood == TMood::Question ? "you" : "I")
                                                                                 : DefaultSubject(clause);
            subject = pronoun;
            clause.impliedSubject = true;
        }
        // "どうして来なかったの": why not is asked of what did not happen, never an invitation (of what is
        // not done now, "why don't you" would suggest it in English)
        const bool whyNot = clause.questionWord == "why" && clause.tense == TTense::Past && predicate.kind == TPredicateKind::Verb &&
                            !predicate.causative &&
                            !predicate.benefactive && clause.modalities.Empty();
        if (clause.mood == TMood::Question && clause.negative && clause.impliedSubject && whyNot) {
            subject->noun.head = "you";
        } else if (clause.mood == TMood::Question && clause.negative && clause.impliedSubject) {
            // "一緒に映画を見ませんか" invites rather than asks: "do you want to"; a state or an ability
            // asked in the negative ("分かりませんか") may be a real question, and is left to the gloss
            const bool act = predicate.kind == TPredicateKind::Verb && !existence && !predicate.progressive &&
                             clause.tense == TTense::Present && clause.modalities.Empty() && clause.questionWord.empty() &&
                             clause.voice == TVoice::Active && !predicate.causative && !predicate.benefactive &&
                             !predicate.explanatory &&
                             (predicateWord == nullptr ||
                              !(predicateWord->Has("stative") || predicateWord->Has("ga-object") || predicateWord->Has("can")));
            if (!act) {
                return false;
            }
            clause.negative = false;
            clause.modalities.Add(TModality::Want);
            subject->noun.head = "you";
        }
        // "帰らなくてもいいですか" asks leave not to act, which English asks otherwise ("is it all right if
        // I don't"): left open
        if (clause.mood == TMood::Question && clause.modalities.Has(TModality::NeedNot)) {
            return false;
        }
        if (clause.mood == TMood::Suggestion && predicate.question && !OfferOrSuggestion()) {
            return false;
        }
        // "変更を保存しますか": a program asks whether it is to do one of its acts, "Do you want to save ...?"
        if (clause.mood == TMood::Question && !clause.negative && clause.impliedSubject && clause.tense == TTense::Present &&
            clause.modalities.Empty() && clause.questionWord.empty() && !predicate.progressive && predicateWord != nullptr &&
            predicateWord->Has("command") && subject->noun.head == "you") {
            clause.modalities.Add(TModality::Want);
            asksToAct = true;
        }
        if (clause.mood == TMood::Request || clause.mood == TMood::Suggestion) {
            // "泳げる人は手を挙げてください": who is asked is part of the request, not to be left out
            if (!clause.impliedSubject && !subject->noun.after.empty()) {
                return false;
            }
            clause.hasSubject = false;
        }
        if (!clause.existential) {
            if (subject->mass && !subject->definite && subject->noun.determiner.empty()) {
                subject->noun.article = TArticle::Definite; // "The school is far", "The water is hot"
            } else {
                transfer.ApplyArticle(*subject, TArticle::Definite);
            }
        }
        // Weather falls: "雪が降る" is "it snows".
        if (predicateWord != nullptr && predicateWord->Has("weather") && subject->weather) {
            clause.verb = subject->noun.head;
            subject = TNounInfo{};
            subject->noun.pronoun = true;
            subject->noun.head = "it";
        }
        clause.subject = subject->noun;
        return true;
    }

    // "ましょうか" offers the speaker's act ("手伝いましょうか": shall I help you) or suggests one done
    // together ("一緒に行きましょうか": shall we go together); which, only "together" or a verb done for
    // the listener tells, and any other is left open.
    bool OfferOrSuggestion()
    {
        // an act done for the listener is offered; going, coming back, resting, anything that acts on
        // nothing, is done together
        const bool forListener = predicate.forListener || (predicateWord != nullptr && predicateWord->Has("me") && !object);
        const bool together = std::find(manner.begin(), manner.end(), "together") != manner.end() ||
                              (!forListener && !transitiveVerb && !object && predicate.kind == TPredicateKind::Verb);
        if (!clause.impliedSubject || together == forListener) {
            return false;
        }
        clause.mood = TMood::Question;
        clause.modalities.Add(TModality::Shall);
        subject->noun.head = together ? "we" : "I";
        offeredToListener = forListener && !object;
        givenToListener = predicate.forListener && object;
        return true;
    }

    // A word whose English turns on the noun beside it: a verb's object (めがねをかける: wear glasses), or
    // the subject of an adjective or of a verb with no object (このかばんは高い: expensive). The idioms of
    // an object and its verb (たばこを吸う) still take precedence, later.
    bool ChoosePartnerSense()
    {
        // a する-noun's act takes its sense by the noun (音楽を再生する: play music, never regenerate)
        const bool nounOfAct = predicate.words.size() == 2 && predicate.words.back().baseForm == "する";
        if ((predicate.words.size() != 1 && !nounOfAct) || predicateNoun.predicateWord != nullptr) {
            return true;
        }
        const std::string& word = predicate.words.front().baseForm;
        if (predicate.kind == TPredicateKind::Adjective && predicateWord == nullptr && subject && !object) {
            if (const std::string_view sense = lexicon.SenseBeside(word, "adj", subject->kinds); !sense.empty()) {
                complement = sense;
            }
        } else if (predicate.kind == TPredicateKind::Verb && !existence && (object || subject)) {
            const std::string_view kinds = object ? object->kinds : subject->kinds;
            std::string_view sense = lexicon.SenseBeside(word, "v", kinds);
            const std::string godan = GodanOfPotential(word);
            // "ピアノが弾ける" is the ability beside an instrument; "風船が弾けた" bursts, which read as an
            // ability would play the balloon: left open
            if (clause.modalities.Has(TModality::Can) && lexicon.HasSensesBeside(godan, "v-can") &&
                lexicon.SenseBeside(godan, "v-can", kinds).empty() &&
                (!subject || lexicon.SenseBeside(godan, "v-can", subject->kinds).empty())) {
                return false;
            }
            if (sense.empty() && clause.modalities.Has(TModality::Can)) {
                sense = lexicon.SenseBeside(godan, "v", kinds); // 乗れる: can ride
            } else if (sense.empty() && !godan.empty()) {
                // MeCab's verb of its own (弾ける read as burst) beside an instrument is the ability
                sense = lexicon.SenseBeside(godan, "v-can", kinds);
                if (!sense.empty()) {
                    clause.modalities.Add(TModality::Can);
                }
            }
            if (!sense.empty()) {
                clause.verb = sense;
            }
        }
        return true;
    }

    // "インストールに時間がかかる": what takes the time (or the money) is the English subject, the time
    // its object ("the installation takes time"); with nothing named, "it takes time". Anything else
    // (a count of minutes, an act before のに) is left open.
    bool TurnRoles()
    {
        if (predicateWord == nullptr || !predicateWord->Has("roles-turned")) {
            return true;
        }
        const std::vector<std::string_view> kinds = subject ? SplitFields(subject->kinds, ',') : std::vector<std::string_view>();
        const bool spent = std::find(kinds.begin(), kinds.end(), "money") != kinds.end() ||
                           std::find(kinds.begin(), kinds.end(), "time") != kinds.end(); // never 鍵がかかる, locked
        if (!spent || object || IsPerson(*subject) || !subject->noun.number.empty() || !subject->questionWord.empty() ||
            clause.voice != TVoice::Active || !clause.modalities.Empty() || !manner.empty() || !purposes.empty() || !others.empty()) {
            return false;
        }
        clause.verb = std::find(kinds.begin(), kinds.end(), "money") != kinds.end() ? "cost" : "take";
        object = std::exchange(subject, taker);
        if (!subject) {
            subject = TNounInfo{};
            subject->noun.pronoun = true;
            subject->noun.head = "it";
            clause.impliedSubject = true;
        }
        clause.progressive = false;
        return true;
    }

    // "お茶はいかがですか", "コーヒーをいかがですか": something to eat or drink named with いかが is offered
    // ("Would you like some tea?"), never asked after. Only the thing itself: "もう一杯" and the like are
    // left to the gloss.
    bool ReadOffer()
    {
        const TCoreEntry* asked = copula && predicate.words.size() == 1 ? lexicon.Core(predicate.words.front().baseForm, "qw") : nullptr;
        if (asked == nullptr || !asked->Has("offer")) {
            return true;
        }
        std::optional<TNounInfo>& offered = object ? object : subject;
        if (!offered || !lexicon.NounIs(source.phrases.empty() ? std::string() : OfferedWord(), "food") || clause.tense != TTense::Present) {
            return true;
        }
        if (!offered->noun.number.empty() || !offered->noun.after.empty() || !clause.frequency.empty() || !manner.empty() ||
            !times.empty() || !places.empty() || !others.empty() || clause.negative || (object && subject && !clause.impliedSubject)) {
            return false;
        }
        if (!object) {
            object = std::exchange(subject, std::nullopt);
        }
        if (object->noun.determiner.empty() && !object->noun.pronoun) {
            object->noun.determiner = "some";
        }
        subject = TNounInfo{};
        subject->noun.pronoun = true;
        subject->noun.head = "you";
        clause.impliedSubject = true;
        clause.verb = "like";
        clause.modalities.Add(TModality::Offer);
        copula = false;
        return true;
    }

    // The base form of the noun offered: what comes with を, else the topic.
    std::string OfferedWord() const
    {
        for (const std::string_view particle : {"を", "は", "が"}) {
            for (const TJapanesePhrase& phrase : source.phrases) {
                if (phrase.particle == particle && !phrase.words.empty()) {
                    return phrase.words.back().baseForm;
                }
            }
        }
        return {};
    }

    bool WriteComplements()
    {
        if (copula) {
            // "何人ですか", "いくつですか": how many people, or which nationality, or how old: not sure
            if (predicateNoun.questionWord.starts_with("how many")) {
                return false;
            }
            if (!predicateNoun.questionWord.empty()) {
                clause.questionWord = predicateNoun.questionWord == "whose" ? "whose " + WriteNoun(predicateNoun.noun, true)
                                                                              : predicateNoun.questionWord;
            } else if (predicateNoun.isPlace) {
                complement = predicateNoun.placeText;
            } else if (predicateNoun.adjectival) {
                complement = predicateNoun.adjective;
            } else if (predicateNoun.isTime) {
                complement = predicateNoun.timeText;
            } else if (predicateNoun.weather && clause.impliedSubject && predicateNoun.noun.determiner.empty() &&
                       predicateNoun.noun.adjectives.empty() && predicateNoun.noun.after.empty()) {
                // "昨日は雨だった": it was rainy yesterday; what is to come falls ("明日は雨でしょう": it will
                // probably rain tomorrow)
                if (future || predicate.conjecture) {
                    clause.verb = predicateNoun.noun.head;
                } else {
                    complement = predicateNoun.noun.head + "y";
                }
            } else if (!predicateNoun.preposition.empty()) {
                // "ホテルは駅の近くです": where the thing is, near the station, never the station itself
                transfer.ApplyArticle(predicateNoun, TArticle::Definite);
                complement = predicateNoun.preposition + " " + WriteNoun(predicateNoun.noun, true);
            } else {
                transfer.ApplyArticle(predicateNoun, subject->noun.plural ? TArticle::None : TArticle::Indefinite);
                predicateNoun.noun.plural = predicateNoun.noun.plural || subject->noun.plural;
                complement = WriteNoun(predicateNoun.noun, true);
            }
        }
        if (const TCoreEntry* said = object && predicate.kind == TPredicateKind::Verb
                                         ? lexicon.Core(objectWord + "+" + predicate.words.back().baseForm, "vo")
                                         : nullptr) {
            clause.verb = said->english; // "たばこを吸う": smoke
            object.reset();
            // "祖母に電話をかける": call my grandmother, the one after に is what the English verb acts on
            if (said->Has("ni-object") && goesTo) {
                others.erase(others.begin() + static_cast<std::ptrdiff_t>(goesToAt));
                object = goesTo;
            }
        }
        // "エラーが出る": what a thing does, said in English with a verb of its own (an error appears)
        if (const TCoreEntry* does = subject && !gaWord.empty() && predicate.kind == TPredicateKind::Verb && predicate.words.size() == 1
                                         ? lexicon.Core(gaWord + "+" + predicate.words.back().baseForm, "sv")
                                         : nullptr) {
            clause.verb = does->english;
        }
        if (object && object->play && predicate.kind == TPredicateKind::Verb && predicate.words.back().baseForm == "する" &&
            predicate.words.size() == 1) {
            clause.verb = "play"; // "サッカーをする"
        }
        if (asked) {
            clause.verb = "ask"; // the one asked comes first: "ask the station attendant the way"
            transfer.ApplyArticle(*asked, TArticle::Definite);
            clause.complements.push_back(WriteNoun(asked->noun, true));
        }
        if (!becomes.empty() && object) {
            return false; // "部屋をきれいにする": making something so, not being so
        }
        // "ケーキを全部食べた": all the cake; with nothing named, all of what both see ("all of it")
        if (whole) {
            if (object && !object->noun.pronoun && object->noun.determiner.empty() && object->noun.number.empty()) {
                object->noun.determiner = "all the";
            } else if (object || !transitiveVerb || predicate.kind != TPredicateKind::Verb) {
                return false;
            } else {
                manner.push_back("all of it");
            }
        }
        if (object) {
            const bool generic = predicateWord != nullptr && predicateWord->Has("generic");
            if (generic && !object->mass && !object->definite && !object->proper && object->noun.determiner.empty()) {
                object->noun.plural = true;
            }
            // what a request or a permission names is a particular thing in front of both speakers
            // and so is the thing of software a message says cannot be done (ファイルを開けません: the file)
            const bool particular = clause.mood == TMood::Request || clause.modalities.Has(TModality::May) ||
                                    clause.modalities.Has(TModality::PoliteRequest) || clause.modalities.Has(TModality::Shall) ||
                                    asksToAct ||
                                    (clause.impliedSubject && clause.negative && clause.modalities.Has(TModality::Can) &&
                                     IsSoftwareWord(object->noun.head));
            if (object->own && object->noun.determiner.empty()) {
                // "宿題をする": do one's homework, named by the pronoun of the doer where the word tells it
                const std::optional<TEnglishNoun> doer = subject->noun.pronoun ? std::optional<TEnglishNoun>(subject->noun)
                                                                               : PersonPronoun(subject->noun);
                if (doer) {
                    object->noun.determiner = PossessiveOf(doer->head);
                }
            }
            transfer.ApplyArticle(*object, generic ? TArticle::None : particular ? TArticle::Definite : TArticle::Indefinite);
            likedInGeneral = generic && object->noun.plural;
            clause.complements.push_back(WriteNoun(object->noun, true));
        }
        // "ここで待ちます": wait, not "wait for", where nothing is waited for (a gap or a question word keeps it)
        if (!object && relativeHead == nullptr && clause.questionWord.empty() && predicate.kind == TPredicateKind::Verb) {
            for (const std::string_view preposition : {" for", " to"}) {
                if (clause.verb.ends_with(preposition)) {
                    clause.verb.erase(clause.verb.size() - preposition.size());
                }
            }
        }
        // "好きです": what is liked is left out as known, "it" in English
        if (!object && predicateWord != nullptr && predicateWord->Has("object-it") && relativeHead == nullptr &&
            clause.questionWord.empty() && predicate.embedded.empty()) {
            clause.complements.push_back("it");
        }
        // "座ってください": sit down; "ここに座る" sits somewhere
        if (!object && places.empty() && predicateWord != nullptr && predicateWord->Has("down") && relativeHead == nullptr) {
            clause.verb += " down";
        }
        if (!object && (clause.modalities.Has(TModality::PoliteRequest) || clause.mood == TMood::Request) && predicateWord != nullptr &&
            predicateWord->Has("me")) {
            clause.complements.push_back("me"); // "手伝ってくれませんか": help me
        }
        // "教えてください" with nothing to be taught asks to be told (let me know), not to be taught
        if (!object && (clause.modalities.Has(TModality::PoliteRequest) || clause.mood == TMood::Request) && predicateWord != nullptr &&
            predicateWord->Has("tell-alone")) {
            clause.verb = "tell me";
        }
        if (offeredToListener) {
            clause.complements.push_back("you"); // "手伝いましょうか": shall I help you
        }
        if (givenToListener) {
            others.push_back("for you"); // "荷物を持ってあげましょうか": shall I carry the bags for you
        }
        // "あまりおいしくない": not very good; "あまり食べない": I do not eat much; without the negative
        // あまり is "too" or "the rest", which the rules leave open
        if (notMuch) {
            if (!clause.negative || !degree.empty() || !clause.modalities.Empty()) {
                return false;
            }
            if (predicate.kind == TPredicateKind::Verb) {
                clause.complements.push_back("much");
            } else {
                degree = "very";
            }
        }
        if (clause.modalities.Has(TModality::TooMuch)) {
            if ((predicate.kind == TPredicateKind::Adjective || (copula && predicateNoun.adjectival)) && degree.empty()) {
                degree = "too";
            } else if (predicate.kind == TPredicateKind::Verb) {
                clause.complements.push_back("too much");
            } else {
                return false;
            }
        }
        if ((comparative || superlative || !than.empty()) && !standard.empty()) {
            return false;
        }
        if (!standard.empty() && !GradeAsMuchAs()) {
            return false;
        }
        if ((comparative || superlative || !than.empty()) && !Grade()) {
            return false;
        }
        // "which is bigger, Tokyo or Osaka?": the choice follows what is asked
        if (!choices.empty()) {
            if (clause.questionWord != "which" || (complement.empty() && clause.complements.empty())) {
                return false;
            }
            if (!complement.empty()) {
                complement += ",";
            } else {
                clause.complements.back() += ",";
            }
            choicesAfter = true;
        }
        if (!complement.empty()) {
            clause.complements.push_back(degree.empty() ? complement : degree + " " + complement);
        }
        // "もっと早く": an adverb with the form of its adjective grades as one (earlier, faster); one made
        // with -ly takes "more" (more slowly)
        for (std::size_t i = 0; i + 1 < manner.size(); ++i) {
            const std::string& adverb = manner[i + 1];
            if (manner[i] == "more" && adverb.find(' ') == std::string::npos && (!adverb.ends_with("ly") || adverb == "early")) {
                manner[i] = GradedAdjective(adverb, false);
                manner.erase(manner.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            }
        }
        for (auto* group : {&others, &places, &manner, &purposes}) {
            clause.complements.insert(clause.complements.end(), group->begin(), group->end());
        }
        if (also) {
            clause.complements.push_back(clause.negative ? "either" : "too"); // 彼も来なかった: he did not come either
        }
        clause.complements.insert(clause.complements.end(), times.begin(), times.end());
        if (!toldBy.empty()) {
            clause.complements.push_back(toldBy);
        }
        if (choicesAfter) {
            if (clause.complements.size() > 1 && clause.complements.back().back() != ',') {
                return false; // a place or a time after the comparison would stand before the choice
            }
            clause.complements.push_back(choices);
        }
        return true;
    }

    // "AはBより大きい": A is bigger than B; "Aが一番近い": A is the closest; "Aのほうが好き": like A better.
    // Only an adjective and liking are graded here; a graded adverb ("一番早く起きる") falls back.
    bool Grade()
    {
        if ((comparative && superlative) || ownerMoved) {
            return false;
        }
        // "弟は兄より…": "my younger brother … than my brother" would not say which brother; left open
        if (subject && thanNoun && subject->noun.head != thanNoun->noun.head && subject->noun.head.ends_with(" " + thanNoun->noun.head)) {
            return false;
        }
        std::string thanPhrase = than.empty() ? std::string() : " than " + than;
        if (thanTime && times.size() == 1) {
            thanPhrase = " " + times.front() + thanPhrase; // the time compared comes first
            times.clear();
        }
        if (predicateWord == nullptr && !complement.empty() && degree.empty() &&
            (predicate.kind == TPredicateKind::Adjective || predicateNoun.adjectival)) {
            complement = superlative ? "the " + GradedAdjective(complement, true)
                                     : (muchMore ? "much " : "") + GradedAdjective(complement, false) + thanPhrase;
            return !(superlative && !than.empty());
        }
        // what is liked is liked in general, and so is what it is compared with: "cats better than dogs"
        if (likedInGeneral && thanNoun && !thanNoun->isTime && !thanNoun->mass && !thanNoun->proper && !thanNoun->noun.pronoun &&
            thanNoun->noun.determiner.empty() && thanNoun->noun.number.empty()) {
            thanNoun->noun.plural = true;
            thanNoun->noun.article = TArticle::None;
            thanPhrase = " than " + WriteNoun(thanNoun->noun, true);
        }
        if (predicateWord != nullptr && clause.verb == "like" && degree.empty() && !(superlative && !than.empty())) {
            clause.complements.push_back(superlative ? "the best" : (muchMore ? "much better" : "better") + thanPhrase);
            return true;
        }
        return false;
    }

    // もう with what is done by now: "もう昼ご飯を食べました" is "have already eaten" (a time of its own keeps
    // the past); with what one must do, "now" (もう行かなきゃ); with a negative, "not anymore"
    // (もう食べられない). An act still to come ("もう寝る？": going to bed already, or now) is left open.
    bool SettleAlready()
    {
        const bool act = predicate.kind == TPredicateKind::Verb && !existence &&
                         !(predicateWord != nullptr && predicateWord->Has("stative"));
        if (clause.negative) {
            if (clause.tense != TTense::Present || clause.modalities.Has(TModality::Experience) || clause.perfect) {
                return false;
            }
            clause.frequency.clear();
            clause.complements.push_back("anymore");
            return true;
        }
        if (clause.tense == TTense::Past) {
            // "もう食べた": done by now; a state that held then (もう閉まっていた: was already closed) stays past
            if (clause.mood == TMood::Statement && act && times.empty() && clause.modalities.Empty() &&
                clause.voice == TVoice::Active && !predicate.progressive) {
                clause.tense = TTense::Present;
                clause.perfect = true;
            }
            return true;
        }
        // leave given or a duty ended is from now on: "もう帰っていい" (you may go home now),
        // "もう来なくてもいい" (you do not have to come anymore)
        const bool fromNow = clause.modalities.Has(TModality::Must) || clause.modalities.Has(TModality::May) ||
                             clause.modalities.Has(TModality::NeedNot);
        if (fromNow && clause.mood == TMood::Statement) {
            clause.frequency.clear();
            clause.complements.push_back(clause.modalities.Has(TModality::NeedNot) ? "anymore" : "now");
            return true;
        }
        // "もう帰るね": the speaker's own act about to be done is done now, not "already"; another's is open
        if (act && clause.modalities.Empty() && !clause.progressive && clause.mood == TMood::Statement && !predicate.past &&
            clause.impliedSubject && subject && subject->noun.head == "I") {
            clause.frequency.clear();
            clause.tense = TTense::Future;
            clause.complements.push_back("now");
            return true;
        }
        return !(act && clause.modalities.Empty() && !clause.progressive);
    }

    // What has gone on up to now, for a span or since a time ("三年間英語を勉強しています", "朝から雨が
    // 降っている"), is the perfect: "have been studying", "has been raining", "have lived". ずっと says it
    // went on all along; before a comparison it is "much".
    // "この映画はあの映画ほど面白くない": not as interesting as that movie; "昨日と同じくらい暑い": as hot
    // today as yesterday; of liking, "as much as"
    bool GradeAsMuchAs()
    {
        if (comparative || superlative || !than.empty() || ownerMoved || !degree.empty() || notAsMuch != clause.negative ||
            !clause.modalities.Empty()) {
            return false;
        }
        std::string lead;
        if (standardTime && times.size() == 1) {
            lead = " " + times.front(); // the time compared comes first
            times.clear();
        }
        const std::string asPhrase = lead + " as " + standard;
        if (predicateWord == nullptr && !complement.empty() &&
            (predicate.kind == TPredicateKind::Adjective || predicateNoun.adjectival)) {
            complement = "as " + complement + asPhrase;
            return true;
        }
        if (predicateWord != nullptr && clause.verb == "like") {
            clause.complements.push_back("as much" + asPhrase);
            return true;
        }
        return false;
    }

    bool SettleLasting()
    {
        if (lasting && (comparative || !than.empty())) {
            muchMore = true;
            return true;
        }
        const bool upToNow = clause.tense == TTense::Present && predicate.progressive && clause.modalities.Empty() &&
                             clause.voice == TVoice::Active && clause.questionWord.empty() &&
                             (clause.mood == TMood::Statement || clause.mood == TMood::Question) &&
                             (!clause.negative || spanned || sinceTime);
        if (upToNow && (spanned || sinceTime || lasting) && clause.frequency.empty()) {
            clause.perfect = true;
            clause.progressive = clause.progressive && !clause.negative; // "have not eaten since yesterday"
            for (std::string& time : times) {
                if (time.starts_with("from ")) {
                    time.replace(0, 4, "since");
                }
            }
            if (lasting && !spanned && !sinceTime) {
                times.push_back("for a long time");
            }
            return true;
        }
        if (lasting && predicate.kind == TPredicateKind::Verb && clause.progressive) {
            times.push_back("all the time"); // "ずっと待っていた": was waiting all the time
            return true;
        }
        return !lasting;
    }

    bool SettleAspect()
    {
        // "もう…ている" is a result ("had already left") or a state ("was already asleep"), not an act going on:
        // a change with nothing acted on is done by then ("電車はもう出ていた": the train had already left);
        // an act on a thing (もうご飯を食べている) may be going on still, which the words do not tell
        if (clause.frequency == "already" && clause.progressive) {
            if (object || predicate.kind != TPredicateKind::Verb || existence || clause.negative || !clause.modalities.Empty() ||
                clause.mood != TMood::Statement || clause.voice != TVoice::Active || clause.verb == "sleep") {
                return false;
            }
            clause.progressive = false;
            clause.perfect = true;
            return true;
        }
        if (clause.frequency == "already" && !SettleAlready()) {
            return false;
        }
        // "まだ…していない": not done yet
        if (clause.frequency == "still" && clause.negative && clause.progressive && clause.modalities.Empty()) {
            clause.frequency.clear();
            clause.progressive = false;
            clause.perfect = true;
            clause.complements.push_back("yet");
        }
        // "まだ分からない": not yet
        if (clause.frequency == "still" && clause.negative && !clause.progressive && clause.modalities.Empty() &&
            clause.tense == TTense::Present && clause.mood == TMood::Statement) {
            clause.frequency.clear();
            clause.complements.push_back("yet");
        }
        // "もう…した？": asked whether it is done by now, English says "have you … yet"
        if (clause.frequency == "already" && clause.mood == TMood::Question && clause.tense == TTense::Past && !clause.negative) {
            clause.frequency.clear();
            clause.perfect = true;
            clause.tense = TTense::Present;
            clause.complements.push_back("yet");
        }
        // "奈良にはまだ行ったことがない": not been there yet, which "never" would close for good; with
        // nothing done or gone to ("まだ食べたことがない") "not yet" would lose that it was never done
        if (clause.frequency == "still" && clause.negative && clause.modalities.Has(TModality::Experience) &&
            clause.tense == TTense::Present && clause.mood == TMood::Statement && !clause.complements.empty() && !notEvenOnce) {
            clause.frequency.clear();
            clause.modalities.Remove(TModality::Experience);
            clause.perfect = true;
            clause.complements.push_back("yet");
            if (clause.verb == "go") {
                clause.verb = "be";
            }
        } else if (clause.frequency == "still" && clause.negative && clause.modalities.Has(TModality::Experience)) {
            // "まだ一度も…たことがない": never yet, said "have never … yet" ("have never still" is no English)
            clause.frequency.clear();
            clause.complements.push_back("yet");
        }
        // "北海道に行ったことがある": having been somewhere, not "gone" there
        if (clause.modalities.Has(TModality::Experience) && clause.verb == "go") {
            clause.verb = "be";
        }
        // "いつも来ない": never comes, which "does not always come" turns round
        if (clause.frequency == "always" && clause.negative) {
            return false;
        }
        // "一度も": not even once, which "never" says; with anything else the rules are not sure of it
        if (notEvenOnce && !(clause.negative && clause.modalities.Has(TModality::Experience))) {
            return false;
        }
        // "送っとく": what is done ahead is still to come
        if ((future || predicate.ahead) && clause.tense == TTense::Present && !clause.progressive && clause.modalities.Empty() &&
            clause.mood == TMood::Statement && clause.voice == TVoice::Active) {
            clause.tense = TTense::Future;
        }
        // "明日は雨でしょう", "彼は来るだろう": what the speaker thinks likely, "will probably" ("probably"
        // of the past); asked or denied, it is left open
        if (predicate.conjecture) {
            if (clause.mood != TMood::Statement || !clause.modalities.Empty() || !clause.frequency.empty() || clause.negative ||
                clause.perfect) {
                return false;
            }
            clause.frequency = "probably";
            if (clause.tense == TTense::Present && !clause.progressive) {
                clause.tense = TTense::Future;
            }
        }
        if (predicate.causative && clause.voice == TVoice::Passive) {
            clause.complements.insert(clause.complements.begin(), "to " + clause.verb); // "was made to drink"
            clause.verb = causer;
        } else if (predicate.causative) {
            // "母は私に野菜を食べさせました": my mother made me eat vegetables; "let me explain"
            clause.complements.insert(clause.complements.begin(), WriteNoun(agent->noun, true) + " " + clause.verb);
            clause.verb = causer;
        }
        return CanWriteFeatures(clause) || predicate.causative;
    }
};

// The English clause of a chunked Japanese one; as a relative clause when it describes a noun.
std::optional<TEnglishSentence> TransferChunk(const TJapaneseLexicon& lexicon, const TTransfer& transfer,
                                              const TJapaneseClause& source, const TNounInfo* relativeHead = nullptr,
                                              TRelativeGap* gap = nullptr);

// "履いてみる", "行ってみたい": an act done to see what comes of it, "try" with the act's -ing form ("try
// wearing", "want to try going"). Not tried (てみない), undergone or a state, the rules leave it.
bool SayTried(TEnglishSentence& clause)
{
    if (clause.verb.empty() || clause.verb.starts_with("be ") || clause.verb == "be" || clause.negative || clause.progressive ||
        clause.voice != TVoice::Active) {
        return false;
    }
    const std::size_t space = clause.verb.find(' ');
    const std::string head = clause.verb.substr(0, space);
    clause.verb = "try " + PresentParticiple(head) + (space == std::string::npos ? "" : clause.verb.substr(space));
    return true;
}

// "友達が貸してくれた本", "先生が教えてくれた": an act someone named does for the speaker, who receives it
// ("lent me", "taught me") where the English verb takes the one it is given to (TakesRecipient); nothing where
// the doer is left out (it is not the speaker, and not said) or the verb has no place for the speaker.
std::optional<TEnglishSentence> DoneForTheSpeaker(const TJapaneseLexicon& lexicon, const TTransfer& transfer,
                                                  const TJapaneseClause& source, const TNounInfo* relativeHead, TRelativeGap* gap)
{
    const TMorpheme& verb = source.predicate.words.back();
    const TCoreEntry* entry = source.predicate.kind == TPredicateKind::Verb ? lexicon.Core(verb.baseForm, "v") : nullptr;
    if (entry == nullptr || !TakesRecipient(entry->english) || source.predicate.negative) {
        return std::nullopt;
    }
    TJapaneseClause plain = source;
    plain.predicate.benefactive = false;
    plain.predicate.forSpeaker = false;
    TRelativeGap plainGap = TRelativeGap::Subject;
    std::optional<TEnglishSentence> clause = TransferChunk(lexicon, transfer, plain, relativeHead, &plainGap);
    if (gap != nullptr) {
        *gap = plainGap;
    }
    // the one who did it must be named, in the clause or as the noun it describes
    const bool doerNamed = clause && (!clause->impliedSubject || (relativeHead != nullptr && plainGap == TRelativeGap::Subject));
    // and what was given with it: the speaker alone after "sent" (駅まで送ってくれた) would be the one sent
    const bool thingGiven = (relativeHead != nullptr && plainGap == TRelativeGap::Object) ||
                            std::any_of(source.phrases.begin(), source.phrases.end(),
                                        [](const TJapanesePhrase& phrase) { return phrase.particle == "を"; });
    if (!clause || !doerNamed || !thingGiven || clause->mood != TMood::Statement || clause->voice != TVoice::Active ||
        (clause->subject.pronoun && clause->subject.head == "I")) {
        return std::nullopt;
    }
    clause->complements.insert(clause->complements.begin(), "me");
    return clause;
}

std::optional<TEnglishSentence> TransferChunk(const TJapaneseLexicon& lexicon, const TTransfer& transfer,
                                              const TJapaneseClause& source, const TNounInfo* relativeHead,
                                              TRelativeGap* gap)
{
    // "一番好き": the superlative stands before the adjectival noun, which is the predicate
    if (source.predicate.kind == TPredicateKind::Noun && source.predicate.words.size() == 2 &&
        source.predicate.words.front().baseForm == "一番") {
        TJapaneseClause graded = source;
        graded.predicate.words.erase(graded.predicate.words.begin());
        graded.phrases.push_back({{source.predicate.words.front()}, "", false, {}, TEmbeddedKind::Relative});
        return TransferChunk(lexicon, transfer, graded, relativeHead, gap);
    }
    const TJapanesePredicate& predicate = source.predicate;
    if (predicate.benefactive && predicate.forSpeaker) {
        return DoneForTheSpeaker(lexicon, transfer, source, relativeHead, gap);
    }
    // "送っとかない": not done ahead, or not done at all, which the ending does not tell apart
    if (predicate.benefactive || predicate.unsure || (predicate.ahead && predicate.negative) ||
        std::any_of(predicate.words.begin(), predicate.words.end(), IsBeyondTheRules)) {
        return std::nullopt; // who did it for whom, or an ending the rules do not know
    }
    // "明日でもいい": a noun that will do, not a permission to be it; "ご注意ください": a noun before
    // ください asks for what it names, not to be it
    if (predicate.kind == TPredicateKind::Noun &&
        (predicate.modalities.Has(TModality::May) || predicate.modalities.Has(TModality::NeedNot) || predicate.request)) {
        return std::nullopt;
    }
    TEnglishSentence clause = Features(source);
    // "泳いではいけませんか", "食べなくてもいいですか": the one who asks is asking leave for themself, which
    // the question would word of the listener as "must not you"
    if (clause.mood == TMood::Question &&
        (clause.modalities.Has(TModality::MustNot) || clause.modalities.Has(TModality::NeedNot))) {
        return std::nullopt;
    }
    // "言わないでくれますか": asked not to, which "could not you say" would turn into asking to
    if (clause.modalities.Has(TModality::PoliteRequest) && clause.negative) {
        return std::nullopt;
    }
    std::optional<TPredicateEnglish> predicateEnglish = PredicateEnglish(lexicon, transfer, predicate, clause);
    // 泣かす: "make someone cry", a gloss that holds a place of its own for whom it is done to
    if (!predicateEnglish || clause.verb.find("someone") != std::string::npos || clause.verb.find("something") != std::string::npos) {
        return std::nullopt;
    }
    if (predicate.kind == TPredicateKind::Noun && !predicate.embedded.empty()) {
        TNounInfo& noun = predicateEnglish->predicateNoun;
        if (predicate.embeddedKind == TEmbeddedKind::Relative) {
            // "…人の名前です": the clause describes the owner, which the rules do not place
            if (OwnedByAnother(lexicon, predicate.words)) {
                return std::nullopt;
            }
            bool definite = false;
            const std::optional<std::string> relative = RelativeClause(lexicon, transfer, predicate.embedded, noun, definite);
            if (!relative || !noun.noun.after.empty() || noun.predicateWord != nullptr || noun.adjectival) {
                return std::nullopt;
            }
            noun.noun.after = *relative;
            noun.definite = noun.definite || definite;
        } else {
            // "夢は医者になることです": my dream is to become a doctor
            const std::optional<std::string> act = VerbPhrase(lexicon, transfer, predicate.embedded, true);
            if (!act) {
                return std::nullopt;
            }
            noun = TNounInfo{};
            noun.noun.head = *act;
            noun.proper = true;
        }
    }
    TClauseDraft draft(lexicon, transfer, source, std::move(clause), std::move(*predicateEnglish));
    draft.relativeHead = relativeHead;
    std::optional<TEnglishSentence> english = draft.Run();
    if (gap != nullptr) {
        *gap = draft.gap;
    }
    if (english && predicate.trying && !SayTried(*english)) {
        return std::nullopt;
    }
    return english;
}

// A relative clause's English, to follow the noun it describes ("I bought yesterday", "who is reading a
// book", "where I was born"); `definite` tells whether it makes the noun a particular one.
std::optional<std::string> RelativeClause(const TJapaneseLexicon& lexicon, const TTransfer& transfer,
                                          const std::vector<TMorpheme>& words, const TNounInfo& head, bool& definite,
                                          bool* guessedDoer)
{
    const std::optional<TJapaneseClause> source = ChunkClause(words);
    if (!source || !source->endMark.empty()) {
        return std::nullopt;
    }
    TRelativeGap gap = TRelativeGap::Subject;
    std::optional<TEnglishSentence> clause = TransferChunk(lexicon, transfer, *source, &head, &gap);
    if (!clause || clause->mood != TMood::Statement) {
        return std::nullopt;
    }
    // "先生が言った本": the thing one spoke of, which English does not say with "said"
    if (gap == TRelativeGap::Object && clause->verb == "say") {
        clause->verb = "mention";
    }
    if (guessedDoer != nullptr) {
        *guessedDoer = gap != TRelativeGap::Subject && clause->impliedSubject;
    }
    // what is done picks one thing out ("the cake my mother made"); what is liked or wanted is one of
    // many ("a book I like")
    const TCoreEntry* liking = lexicon.Core(source->predicate.words.front().baseForm, "v");
    definite = gap != TRelativeGap::Subject && !(liking != nullptr && liking->Has("ga-object"));
    std::string text = WriteClauseWords(*clause);
    // what is going on is said with the -ing form alone ("the children playing in the park"), which
    // holds in a past sentence as well
    const bool reduced = gap == TRelativeGap::Subject && clause->progressive && clause->tense == TTense::Present &&
                         !clause->negative && clause->modalities.Empty();
    const std::string be = clause->subject.head + " is ";
    if (reduced && text.starts_with(be)) {
        text.erase(0, be.size());
    }
    if (gap == TRelativeGap::Place) {
        // "where we stayed", not "where we stayed at": "where" holds the preposition
        for (const std::string_view preposition : {" at", " in", " on", " to"}) {
            if (text.ends_with(preposition)) {
                text.erase(text.size() - preposition.size());
            }
        }
        // "生まれた年": the year I was born, a time, which "where" would make a place
        return head.stretch ? text : "where " + text;
    }
    return text;
}

// "彼が言ったこと", "母が作ったの": what a named doer did to something the clause leaves unsaid, "what he
// said"; nothing where the clause names what it acts on, or no doer, or no act on a thing at all.
std::optional<std::string> WhatIsDone(const TJapaneseLexicon& lexicon, const TTransfer& transfer, const std::vector<TMorpheme>& words)
{
    const std::optional<TJapaneseClause> source = ChunkClause(words);
    if (!source || !source->endMark.empty() || source->predicate.kind != TPredicateKind::Verb) {
        return std::nullopt;
    }
    TNounInfo thing;
    thing.noun.head = "thing";
    TRelativeGap gap = TRelativeGap::Subject;
    const std::optional<TEnglishSentence> clause = TransferChunk(lexicon, transfer, *source, &thing, &gap);
    if (!clause || gap != TRelativeGap::Object || clause->impliedSubject || clause->mood != TMood::Statement ||
        clause->voice != TVoice::Active || !clause->questionWord.empty()) {
        return std::nullopt;
    }
    return "what " + WriteClauseWords(*clause);
}

// A clause with a doer of its own as what is seen (`known` false: "her crying") or known ("that he had
// lied", told from a past main clause's time when `past`); nothing when it names no doer, or asks,
// denies or says more than the act.
std::optional<std::string> ActWithItsDoer(const TJapaneseLexicon& lexicon, const TTransfer& transfer,
                                          const std::vector<TMorpheme>& words, bool known, bool past)
{
    const std::optional<TJapaneseClause> source = ChunkClause(words);
    std::optional<TEnglishSentence> clause = source && source->endMark.empty() ? TransferChunk(lexicon, transfer, *source) : std::nullopt;
    if (!clause || clause->impliedSubject || !clause->hasSubject || clause->mood != TMood::Statement || !clause->modalities.Empty() ||
        clause->voice != TVoice::Active || !clause->questionWord.empty() || clause->existential || clause->perfect ||
        clause->tense == TTense::Future) {
        return std::nullopt;
    }
    if (known) {
        // an act told in the plain form (彼が来るのを知っている) is yet to come or a habit, which the words
        // do not tell apart
        const TCoreEntry* verb = source->predicate.kind == TPredicateKind::Verb ? lexicon.Core(source->predicate.words.back().baseForm, "v")
                                                                                : nullptr;
        if (source->predicate.kind == TPredicateKind::Verb && clause->tense == TTense::Present && !clause->progressive &&
            !(verb != nullptr && verb->Has("stative"))) {
            return std::nullopt;
        }
        if (past && clause->tense == TTense::Past && !clause->progressive) {
            clause->perfect = true; // what was done before the time one knew it
        }
        clause->tense = past ? TTense::Past : clause->tense;
        return "that " + WriteClauseWords(*clause);
    }
    // what one sees is going on then, in neither clause's tense
    if (clause->negative || clause->tense != TTense::Present) {
        return std::nullopt;
    }
    const std::string doer = WriteNoun(clause->subject, true);
    clause->progressive = false;
    clause->hasSubject = false;
    const std::string text = WriteClauseWords(*clause);
    const std::size_t blank = text.find(' ');
    return doer + " " + PresentParticiple(text.substr(0, blank)) + (blank == std::string::npos ? std::string() : text.substr(blank));
}

// A clause without its own doer as a verb phrase: "to borrow a book" (infinitive) or "swimming"; nothing
// when it names a doer, a time of its own, a negation or a modality, which these forms do not carry here.
std::optional<std::string> VerbPhrase(const TJapaneseLexicon& lexicon, const TTransfer& transfer,
                                      const std::vector<TMorpheme>& words, bool infinitive, std::string_view doer)
{
    const std::optional<TJapaneseClause> source = ChunkClause(words);
    if (!source || !source->endMark.empty()) {
        return std::nullopt;
    }
    std::optional<TEnglishSentence> clause = TransferChunk(lexicon, transfer, *source);
    // "来年日本に行く": a time still to come makes the act's own tense future, which an infinitive or a
    // participle does not say; the time word says it
    const bool timed = std::any_of(source->phrases.begin(), source->phrases.end(), [&](const TJapanesePhrase& phrase) {
        return phrase.particle.empty() && transfer.Noun(phrase.words).isTime;
    });
    if (clause && clause->tense == TTense::Future && timed && !source->predicate.conjecture) {
        clause->tense = TTense::Present;
    }
    if (!clause || !clause->impliedSubject || clause->mood != TMood::Statement || clause->tense != TTense::Present ||
        clause->negative || clause->progressive || !clause->modalities.Empty() || clause->voice != TVoice::Active ||
        !clause->questionWord.empty() || clause->existential) {
        return std::nullopt;
    }
    if (!doer.empty()) {
        TEnglishNoun named;
        named.head = doer;
        named.pronoun = true;
        Reown(*clause, named);
    }
    clause->hasSubject = false;
    std::string text = WriteClauseWords(*clause);
    if (infinitive) {
        return "to " + text;
    }
    const std::size_t blank = text.find(' ');
    return PresentParticiple(text.substr(0, blank)) + (blank == std::string::npos ? std::string() : text.substr(blank));
}

// "このカレーは辛すぎて食べられない": too spicy to eat. A state carried too far (すぎて) and an act that
// cannot be done are one English clause, in the act's time: "it was too hot to sleep". Only where the act
// has no doer of its own named.
std::optional<std::string> TooToDo(const TJapaneseClause& firstSource, const TJapaneseJoin& join, TEnglishSentence first,
                                   TEnglishSentence main)
{
    const TJapanesePredicate& state = firstSource.predicate;
    if (join.english != "and" || !state.modalities.Has(TModality::TooMuch) || state.kind == TPredicateKind::Verb ||
        first.mood != TMood::Statement || first.negative || !main.impliedSubject || main.mood != TMood::Statement ||
        !main.negative || !main.modalities.Has(TModality::Can) || main.progressive || main.voice != TVoice::Active ||
        !main.questionWord.empty() || (!main.complements.empty() && first.subject.head != "it" && !first.subject.pronoun)) {
        return std::nullopt;
    }
    first.tense = main.tense;
    main.hasSubject = false;
    main.negative = false;
    main.modalities = {};
    main.frequency.clear();
    std::string text = WriteClauseWords(first) + " to " + WriteClauseWords(main);
    text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    return text + ".";
}

} // namespace

TJapaneseToEnglish::TJapaneseToEnglish(const TEdict& edict, const std::string& mecabDictionaryDir,
                                       const TEnglishFrequency* frequency, TEnglishNameWriter names)
    : analyser_(mecabDictionaryDir)
    , lexicon_(edict, frequency)
    , names_(std::move(names))
{
}

bool TJapaneseToEnglish::NamesPerson(const std::vector<TMorpheme>& noun) const
{
    return IsPerson(TTransfer(lexicon_, names_).Noun(noun));
}

std::optional<std::string> TJapaneseToEnglish::WordSenses(std::string_view text) const
{
    std::vector<TMorpheme> words = analyser_.Analyse(text);
    JoinPrefixes(words);
    const TMorpheme* only = nullptr;
    for (const TMorpheme& word : words) {
        if (Is(word, "記号")) {
            continue;
        }
        if (only != nullptr || Is(word, "助詞") || Is(word, "助動詞")) {
            return std::nullopt;
        }
        only = &word;
    }
    if (only == nullptr) {
        return std::nullopt;
    }
    const TEdictEntry* entry = lexicon_.Entry(only->baseForm, only->reading);
    if (entry == nullptr) {
        return std::nullopt;
    }
    std::string senses;
    for (const std::string& sense : EntrySenses(*entry, 3)) {
        senses += (senses.empty() ? "" : "; ") + sense;
    }
    return senses.empty() ? std::nullopt : std::optional<std::string>(senses);
}

// MeCab reads the く of some adjectives before ありません as an adverb ("正しく"); before ある it is the
// adjective's own form, where the adjective is a common word and the adverb is not.
void TJapaneseToEnglish::MendAdjectivesReadAsAdverbs(std::vector<TMorpheme>& words) const
{
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        TMorpheme& word = words[i];
        if (!Is(word, "副詞") || !word.surface.ends_with("く") || !Is(words[i + 1], "動詞") || words[i + 1].baseForm != "ある") {
            continue;
        }
        const std::string adjective = word.surface.substr(0, word.surface.size() - std::string_view("く").size()) + "い";
        // a common adverb stays one (全くありません: none at all; よく); so does a rare adjective (全い)
        const TEdictEntry* adverbEntry = lexicon_.Entry(word.surface, {});
        const TEdictEntry* adjectiveEntry = lexicon_.Entry(adjective, {});
        if ((adverbEntry != nullptr && adverbEntry->common) || adjectiveEntry == nullptr || !adjectiveEntry->common) {
            continue;
        }
        word.partOfSpeech = "形容詞";
        word.subclass = "自立";
        word.conjugationForm = "連用テ接続";
        word.baseForm = adjective;
        word.reading.clear();
    }
}

void TJapaneseToEnglish::JoinPrefixes(std::vector<TMorpheme>& words) const
{
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        TMorpheme& prefix = words[i];
        const TMorpheme& noun = words[i + 1];
        // お, ご: respect for the listener's own, which the rules read as "your" (お部屋: your room)
        const bool respect = prefix.surface == "お" || prefix.surface == "ご" || prefix.surface == "御";
        if (!Is(prefix, "接頭詞", "名詞接続") || respect || !Is(noun, "名詞") ||
            lexicon_.Entry(prefix.surface + noun.surface, {}) == nullptr) {
            continue;
        }
        TMorpheme joined = noun;
        joined.surface = prefix.surface + noun.surface;
        joined.baseForm = joined.surface;
        joined.reading = prefix.surfaceReading.empty() || noun.reading.empty() ? std::string() : prefix.surfaceReading + noun.reading;
        joined.surfaceReading = joined.reading;
        prefix = std::move(joined);
        words.erase(words.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
}

void TJapaneseToEnglish::MarkNounsOfAction(std::vector<TMorpheme>& words) const
{
    static constexpr std::string_view MakeSuffix = "化"; // 最小化: make smallest
    // the word after words[i] is part of it: one noun of action, read as one word
    const auto JoinNextAsOneAct = [](std::vector<TMorpheme>& all, std::size_t i) {
        TMorpheme& noun = all[i];
        noun.surface += all[i + 1].surface;
        noun.baseForm = noun.surface;
        noun.reading.clear();
        noun.surfaceReading.clear();
        noun.subclass = "サ変接続";
        all.erase(all.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    };
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        TMorpheme& noun = words[i];
        if (!Is(noun, "名詞", "一般")) {
            continue;
        }
        if (i + 2 < words.size() && Is(words[i + 1], "名詞", "接尾") && words[i + 1].surface == MakeSuffix &&
            words[i + 2].baseForm == "する" && lexicon_.Entry(noun.surface + words[i + 1].surface, {}) != nullptr) {
            JoinNextAsOneAct(words, i);
        } else if ((words[i + 1].baseForm == "する" || words[i + 1].baseForm == "できる") && Is(words[i + 1], "動詞") &&
                   lexicon_.Core(noun.baseForm, "v") != nullptr) {
            noun.subclass = "サ変接続"; // ログインできません: cannot log in, as ログインする is log in
        } else if (i + 2 < words.size() && Is(words[i + 1], "名詞", "一般") && words[i + 2].baseForm == "する" &&
                   lexicon_.Core(noun.surface + words[i + 1].surface, "v") != nullptr) {
            // タイム + アウト: one act MeCab cut in two (タイムアウトする: time out)
            JoinNextAsOneAct(words, i);
        }
    }
}

std::optional<std::string> TJapaneseToEnglish::ActPhrase(std::vector<TMorpheme> words, const TMorpheme& act,
                                                          const TMorpheme& doing, bool infinitive) const
{
    words.push_back(act);
    words.back().subclass = "サ変接続"; // 読み込み, インストール: the lexicon has them as acts
    TMorpheme plainDoing = doing;
    plainDoing.surface = plainDoing.baseForm = "する";
    plainDoing.partOfSpeech = "動詞";
    plainDoing.subclass = "自立";
    plainDoing.conjugationType = "サ変・スル";
    plainDoing.conjugationForm = "基本形";
    words.push_back(std::move(plainDoing));
    std::optional<std::string> phrase = VerbPhrase(lexicon_, TTransfer(lexicon_, names_), words, infinitive);
    if (!phrase) {
        return std::nullopt;
    }
    // What the act is on is the one in question: "to save the file", not "a file".
    for (const std::string_view article : {" a ", " an "}) {
        if (const std::size_t at = phrase->find(article); at != std::string::npos) {
            phrase->replace(at, article.size(), " the ");
            break;
        }
    }
    return phrase;
}

std::optional<std::string> TJapaneseToEnglish::TranslateFailure(const std::vector<TMorpheme>& words) const
{
    static constexpr std::string_view Failure = "失敗";
    static constexpr std::string_view Failed = "Failed";
    // The words after the act: に 失敗 し まし た, and an end mark or none.
    std::size_t end = words.size();
    while (end > 0 && Is(words[end - 1], "記号")) {
        --end;
    }
    if (end < 6 || words[end - 1].baseForm != "た" || words[end - 2].baseForm != "ます" || words[end - 3].baseForm != "する" ||
        words[end - 4].baseForm != Failure || !Is(words[end - 5], "助詞", "格助詞") || words[end - 5].baseForm != "に" ||
        !Is(words[end - 6], "名詞") || lexicon_.Core(words[end - 6].baseForm, "v") == nullptr) {
        return std::nullopt;
    }
    // What was acted on comes before the act with の: its object (ファイルの保存: save the file), or a
    // phrase with its own particle (サーバーへの接続: connect to the server).
    std::vector<TMorpheme> before(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(end) - 6);
    if (!before.empty()) {
        if (!Is(before.back(), "助詞", "連体化")) {
            return std::nullopt;
        }
        before.pop_back();
        if (before.empty()) {
            return std::nullopt;
        }
        if (!Is(before.back(), "助詞")) {
            TMorpheme object = words[end - 5];
            object.surface = object.baseForm = object.surfaceReading = object.reading = "を";
            before.push_back(std::move(object));
        }
    }
    const std::optional<std::string> phrase = ActPhrase(std::move(before), words[end - 6], words[end - 3], true);
    return phrase ? std::optional(std::string(Failed) + " " + *phrase + ".") : std::nullopt;
}

std::optional<std::string> TJapaneseToEnglish::TranslateUnderway(const std::vector<TMorpheme>& words) const
{
    static constexpr std::string_view Underway = "中";
    std::size_t end = words.size();
    while (end > 0 && Is(words[end - 1], "記号")) {
        --end;
    }
    // "ダウンロード中です": the copula after it says no more than the bare line.
    if (end > 0 && Is(words[end - 1], "助動詞") && words[end - 1].surface == "です") {
        --end;
    }
    if (end < 2 || !Is(words[end - 1], "名詞", "接尾") || words[end - 1].surface != Underway || !Is(words[end - 2], "名詞") ||
        lexicon_.Core(words[end - 2].baseForm, "v") == nullptr) {
        return std::nullopt;
    }
    // Before the act only its object may stand: "ファイルを読み込み中", Loading the file.
    const std::vector<TMorpheme> before(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(end) - 2);
    if (!before.empty() && (!Is(before.back(), "助詞", "格助詞") || before.back().baseForm != "を")) {
        return std::nullopt;
    }
    TMorpheme doing = words[end - 1];
    std::optional<std::string> phrase = ActPhrase(before, words[end - 2], doing, false);
    if (phrase && !phrase->empty() && phrase->front() >= 'a' && phrase->front() <= 'z') {
        phrase->front() = static_cast<char>(phrase->front() - 'a' + 'A');
    }
    return phrase;
}

std::optional<std::string> TJapaneseToEnglish::TranslateForbidden(const std::vector<TMorpheme>& words) const
{
    static constexpr std::string_view Forbidden = "禁止";
    std::size_t end = words.size();
    while (end > 0 && Is(words[end - 1], "記号")) {
        --end;
    }
    if (end > 0 && Is(words[end - 1], "助動詞") && words[end - 1].surface == "です") {
        --end; // 撮影禁止です: the copula says no more than the notice
    }
    if (end != 2 || words[1].baseForm != Forbidden || !Is(words[0], "名詞", "サ変接続")) {
        return std::nullopt;
    }
    // "駐車禁止": the act a notice forbids, "No parking"; only an act of one English verb
    const std::string act = TTransfer(lexicon_, names_).English(words[0], TSlot::Verb);
    if (act.empty() || act.find(' ') != std::string::npos) {
        return std::nullopt;
    }
    // the dictionary may give the -ing form itself ("parking"), though "sing" is a verb of its own
    const std::vector<std::string> bases = BaseFormCandidates(act);
    const bool alreadyIng = std::any_of(bases.begin(), bases.end(), [&](const std::string& base) { return PresentParticiple(base) == act; });
    return "No " + (alreadyIng ? act : PresentParticiple(act));
}

std::optional<std::string> TJapaneseToEnglish::TranslatePurposeFirst(const std::vector<TMorpheme>& words) const
{
    // The act in its dictionary form, then に, は and a comma: 言語を変更するには、...
    std::size_t cut = 0;
    bool comma = false;
    for (std::size_t i = 1; i + 2 < words.size(); ++i) {
        if (Is(words[i - 1], "動詞", "自立") && words[i - 1].conjugationForm == "基本形" && Is(words[i], "助詞", "格助詞") &&
            words[i].baseForm == "に" && Is(words[i + 1], "助詞", "係助詞") && words[i + 1].baseForm == "は") {
            cut = i;
            comma = Is(words[i + 2], "記号", "読点");
            break;
        }
    }
    if (cut == 0) {
        return std::nullopt;
    }
    const std::vector<TMorpheme> act(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(cut));
    std::optional<std::string> purpose = VerbPhrase(lexicon_, TTransfer(lexicon_, names_), act, true);
    std::string rest;
    for (std::size_t i = cut + (comma ? 3 : 2); i < words.size(); ++i) {
        rest += words[i].surface;
    }
    std::optional<std::string> done = purpose && !rest.empty() ? TranslateSentence(rest) : std::nullopt;
    // Without its comma (行くには遠い: far to go) only a request after it shows the purpose; a guessed "I"
    // is no reader of the instruction.
    static constexpr std::string_view Please = "Please ";
    if (!done || done->empty() || (!comma && !done->starts_with(Please)) || done->starts_with("I ")) {
        return std::nullopt;
    }
    // What the act is on is the one in question: "to change the language", not "a language".
    for (const std::string_view article : {" a ", " an "}) {
        if (const std::size_t at = purpose->find(article); at != std::string::npos) {
            purpose->replace(at, article.size(), " the ");
            break;
        }
    }
    // "To change the language, open the settings screen": inside the sentence the rest's first word is
    // small, "I" and names aside.
    static constexpr std::string_view SmallInside[] = {"The", "A", "An", "It", "This", "That", "There", "You", "Please"};
    const std::string_view first = std::string_view(*done).substr(0, done->find(' '));
    if (std::find(std::begin(SmallInside), std::end(SmallInside), first) != std::end(SmallInside)) {
        done->front() = static_cast<char>(done->front() - 'A' + 'a');
    }
    purpose->front() = static_cast<char>(purpose->front() - 'a' + 'A');
    return *purpose + ", " + *done;
}

std::optional<std::string> TJapaneseToEnglish::UnderwayAsProgressive(const std::vector<TMorpheme>& words) const
{
    static constexpr std::string_view Underway = "中";
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 2> Copulas{
        std::pair{std::string_view("です"), std::string_view("しています")},
        std::pair{std::string_view("でし"), std::string_view("していまし")}};
    std::string rewritten;
    bool found = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto copula = i + 1 < words.size() ? std::find_if(Copulas.begin(), Copulas.end(), [&](const auto& pair) {
            return pair.first == words[i + 1].surface;
        })
                                                 : Copulas.end();
        // "プログラムは実行中です": a noun of action and 中 before the copula, with a thing that does it named
        if (!found && i > 0 && Is(words[i], "名詞", "接尾") && words[i].surface == Underway && copula != Copulas.end() &&
            Is(words[i - 1], "名詞", "サ変接続") && lexicon_.Core(words[i - 1].baseForm, "v") != nullptr &&
            std::any_of(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(i), [](const TMorpheme& word) {
                return Is(word, "助詞") && (word.baseForm == "は" || word.baseForm == "が");
            })) {
            rewritten += copula->second;
            ++i;
            found = true;
            continue;
        }
        rewritten += words[i].surface;
    }
    return found ? std::optional(rewritten) : std::nullopt;
}

std::optional<std::string> TJapaneseToEnglish::TranslateCommandLine(std::string_view sentence,
                                                                     const std::vector<TMorpheme>& words) const
{
    static constexpr std::string_view Please = "Please ";
    if (words.size() < 2 || EndsWithMark(sentence) || !Is(words.back(), "動詞", "自立") || words.back().conjugationForm != "基本形") {
        return std::nullopt;
    }
    // Who acts is named (は, が, も): a statement in the plain style, not a command.
    const bool subject = std::any_of(words.begin(), words.end(), [](const TMorpheme& word) {
        return Is(word, "助詞") && (word.baseForm == "は" || word.baseForm == "が" || word.baseForm == "も");
    });
    // Only an act the lexicon knows as one a menu names ("開く", "保存する"): "肉を食べる" says what one does.
    const TMorpheme& act = words.back().baseForm == "する" && Is(words[words.size() - 2], "名詞") ? words[words.size() - 2] : words.back();
    const TCoreEntry* entry = lexicon_.Core(act.baseForm, "v");
    const std::optional<std::string> request = subject || entry == nullptr || !entry->Has("command")
                                                   ? std::nullopt
                                                   : PolitePredicate(words.back().baseForm, WordClassOf(words.back()), {.request = true});
    if (!request) {
        return std::nullopt;
    }
    std::string asked;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        asked += words[i].surface;
    }
    std::optional<std::string> english = TranslateSentence(asked + *request);
    if (!english || !english->starts_with(Please)) {
        return std::nullopt;
    }
    english->erase(0, Please.size());
    english->front() = static_cast<char>(english->front() >= 'a' && english->front() <= 'z' ? english->front() - 'a' + 'A'
                                                                                           : english->front());
    return english;
}

namespace {

// A sentence put after an opening phrase and its comma: inside the sentence its first word is small, "I"
// and names aside.
void LowerFirstWordInside(std::string& sentence)
{
    static constexpr std::string_view SmallInside[] = {"The", "A", "An", "It", "This", "That", "There", "You",
                                                        "He", "She", "We", "They", "Please", "Today's", "Tomorrow's",
                                                        "Yesterday's", "Tonight's", "Last", "Next"};
    const std::string_view first = std::string_view(sentence).substr(0, sentence.find(' '));
    if (std::find(std::begin(SmallInside), std::end(SmallInside), first) != std::end(SmallInside)) {
        sentence.front() = static_cast<char>(sentence.front() - 'A' + 'a');
    }
}

} // namespace

std::optional<std::string> TJapaneseToEnglish::TranslateOpened(std::string_view sentence) const
{
    // The openers are listed English first (sentence-openers.tsv); the first English of each Japanese is
    // the one written.
    static const std::vector<std::pair<std::string, std::string>> openers = [] {
        std::vector<std::pair<std::string, std::string>> rows;
        for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile("sentence-openers.tsv"))) {
            // A label before a colon opens no Japanese sentence with 、; "note that" takes no comma after it.
            if (fields.size() >= 2 && !fields[0].ends_with(':') && !fields[0].ends_with(" that")) {
                rows.emplace_back(std::string(fields[1]) + "、", fields[0]);
            }
        }
        return rows;
    }();
    for (const auto& [japanese, english] : openers) {
        if (!sentence.starts_with(japanese) || sentence.size() == japanese.size()) {
            continue;
        }
        std::optional<std::string> rest = TranslateSentence(sentence.substr(japanese.size()));
        if (!rest) {
            return std::nullopt;
        }
        LowerFirstWordInside(*rest);
        std::string opened = english;
        opened.front() = static_cast<char>(opened.front() - 'a' + 'A');
        return opened + ", " + *rest;
    }
    return TranslateCauseFirst(sentence);
}

std::optional<std::string> TJapaneseToEnglish::TranslateCauseFirst(std::string_view sentence) const
{
    static constexpr std::string_view CauseMark = "のため、";
    const std::size_t at = sentence.find(CauseMark);
    if (at == std::string_view::npos || at == 0) {
        return std::nullopt;
    }
    // Only a noun phrase stands before it: after a clause (雨が降ったため) or with に (健康のために: for the
    // sake of) ため says more than a cause of a notice.
    const std::vector<TMorpheme> before = analyser_.Analyse(sentence.substr(0, at));
    const bool nounPhrase = !before.empty() && std::all_of(before.begin(), before.end(), [](const TMorpheme& word) {
        return (Is(word, "名詞") && word.subclass != "非自立" && word.subclass != "代名詞" && word.subclass != "形容動詞語幹") ||
               Is(word, "接頭詞") ||
               Is(word, "助詞", "連体化");
    });
    if (!nounPhrase || !Is(before.back(), "名詞")) {
        return std::nullopt;
    }
    TTransfer transfer(lexicon_, names_);
    TNounInfo cause = transfer.Noun(before);
    // 子供のため: for the children, whom it is done for; 健康のため (adjectival): for one's health
    if (cause.unsure || cause.noun.head.empty() || cause.isTime || cause.isPlace || !cause.questionWord.empty() || cause.noun.pronoun ||
        IsPerson(cause)) {
        return std::nullopt;
    }
    // "台風のため": the typhoon both speakers know of; a mass noun stands bare (due to heavy snow)
    TTransfer::ApplyArticle(cause, TArticle::Definite);
    std::optional<std::string> rest = TranslateSentence(sentence.substr(at + CauseMark.size()));
    if (!rest || rest->empty()) {
        return std::nullopt;
    }
    LowerFirstWordInside(*rest);
    return "Because of " + WriteNoun(cause.noun, true) + ", " + *rest;
}

namespace {

// "ファイルを開けません", "サーバーに接続できませんでした": what cannot be done to a thing of software, its
// doer unsaid, is the program's message, "Cannot open the file.", "Could not connect to the server.",
// not a guessed "I".
bool IsCannotMessage(const TEnglishSentence& clause)
{
    if (!clause.impliedSubject || clause.subject.head != "I" || !clause.negative || !clause.modalities.Has(TModality::Can) ||
        clause.mood != TMood::Statement || !clause.questionWord.empty() || clause.existential || clause.perfect ||
        clause.progressive) {
        return false;
    }
    // A thing pointed at (このファイル: this file) is the speaker's own, who says "I cannot".
    static constexpr std::array<std::string_view, 4> Pointing{"this", "that", "these", "those"};
    bool software = false;
    for (const std::string& complement : clause.complements) {
        std::size_t start = 0;
        while (start < complement.size()) {
            const std::size_t end = std::min(complement.find(' ', start), complement.size());
            const std::string word = Lower(std::string_view(complement).substr(start, end - start));
            if (std::find(Pointing.begin(), Pointing.end(), word) != Pointing.end()) {
                return false;
            }
            software = software || IsSoftwareWord(word);
            start = end + 1;
        }
    }
    return software;
}

// "フォルダーが見つかりません": what a program cannot find is said as English software says it, "Folder
// not found."; nothing for another message, or for things in the plural ("No matches found" says none).
std::optional<std::string> NotFoundMessage(const TEnglishSentence& clause)
{
    static constexpr std::string_view Definite = "the ";
    if (clause.verb != "find" || clause.tense != TTense::Present || clause.complements.size() != 1 ||
        !clause.complements.front().starts_with(Definite)) {
        return std::nullopt;
    }
    std::string thing = clause.complements.front().substr(Definite.size());
    if (thing.empty() || thing.ends_with('s') || !(thing.front() >= 'a' && thing.front() <= 'z')) {
        return std::nullopt;
    }
    thing.front() = static_cast<char>(thing.front() - 'a' + 'A');
    return thing + " not found.";
}

} // namespace

std::optional<std::string> TJapaneseToEnglish::TranslateSentence(std::string_view sentence) const
{
    if (std::optional<std::string> opened = TranslateOpened(sentence)) {
        return opened;
    }
    std::vector<TMorpheme> words = analyser_.Analyse(sentence);
    if (std::optional<std::string> command = TranslateCommandLine(sentence, words)) {
        return command;
    }
    JoinPrefixes(words);
    JoinAdjectivesOfTeki(words);
    MarkNounsOfAction(words);
    MendMisreadWords(words);
    MendGoReadAsHold(words);
    MendCopulaBetweenTopics(words);
    MendAdjectivesReadAsAdverbs(words);
    ReadDegreeNounsAsAdverbs(lexicon_, words);
    MarkSuperlativesBeforeNouns(words);
    JoinIndefinites(lexicon_, words);
    MarkTooAsAJoin(words);
    ReadHumbleVerbs(words);
    ReadHonorificRequests(lexicon_, words);
    SplitAbsence(words);
    std::optional<std::string> english = TranslateFailure(words);
    if (english) {
        if (!EndsWithMark(sentence)) {
            english->pop_back();
        }
        return english;
    }
    if ((english = TranslateUnderway(words))) {
        return EndsWithMark(sentence) ? *english + "." : *english;
    }
    if ((english = TranslateForbidden(words))) {
        return EndsWithMark(sentence) ? *english + "." : *english;
    }
    if ((english = TranslatePurposeFirst(words))) {
        return english;
    }
    if (const std::optional<std::string> doing = UnderwayAsProgressive(words)) {
        return TranslateSentence(*doing);
    }
    const std::vector<TMorpheme> treeWords = words;
    ReadAdverbialNi(words);
    const bool unmodelled = HasUnmodelledWord(words);
    // のに at the end is beyond the rules but after a condition, where it says what did not happen
    if (const std::optional<TJapaneseJoin> join = unmodelled && EndsInRegret(words) ? SplitAtConnective(words) : std::nullopt;
        join && join->english == "if") {
        english = Counterfactual(join->first, join->main);
    }
    const std::optional<TJapaneseClause> chunked = unmodelled ? std::nullopt : ChunkClause(words);
    const bool nounConnective = HasNounConnective(words);
    if (chunked && !nounConnective) {
        // "どこに行ったの" said without a mark asks, as its question word shows; a statement would say "where I went"
        if (std::optional<TEnglishSentence> clause = TransferClause(*chunked);
            clause && (clause->questionWord.empty() || clause->mood != TMood::Statement)) {
            clause->subjectUnsaid = IsCannotMessage(*clause);
            english = clause->subjectUnsaid ? NotFoundMessage(*clause) : std::nullopt;
            if (!english) {
                english = WriteClause(*clause, chunked->endMark == "!");
            }
        }
    }
    // "学生のとき、…" chunks as one clause whose time noun the rules do not take; it is two clauses
    if (!english && !unmodelled &&
        (!chunked || std::any_of(words.begin(), words.end(), IsBeyondTheRules) || nounConnective)) {
        english = TranslateJoined(words);
        // "彼が来るかどうか分からない" chunks as one clause as well, whose か the one clause does not take
        if (!english) {
            english = TranslateComplement(words);
        }
        if (!english && !chunked) {
            english = TranslateBecoming(words);
        }
    }
    if (!english) {
        english = TranslateJapaneseTree(treeWords, lexicon_, names_); // the clause tree, where the rules above decline
    }
    // A sentence written without an end mark gets none (a question keeps its "?", which stands for か).
    if (english && english->ends_with(".") && !EndsWithMark(sentence)) {
        english->pop_back();
    }
    return english;
}

std::optional<std::string> TJapaneseToEnglish::TranslateThroughTree(std::string_view sentence) const
{
    std::vector<TMorpheme> words = analyser_.Analyse(sentence);
    if (const std::optional<std::string> doing = UnderwayAsProgressive(words)) {
        return TranslateThroughTree(*doing); // the tree reads 実行中です as the rules do
    }
    JoinAdjectivesOfTeki(words);
    // 定期的に, 静かに: the manner a na-adjective's に makes, which the tree does not model (it would take
    // it for the doer of a passive)
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (Is(words[i - 1], "名詞", "形容動詞語幹") && Is(words[i], "助詞", "副詞化")) {
            return std::nullopt;
        }
    }
    MendMisreadWords(words);
    ReadHumbleVerbs(words);
    MendGoReadAsHold(words);
    MendAdjectivesReadAsAdverbs(words);
    ReadDegreeNounsAsAdverbs(lexicon_, words);
    SplitAbsence(words);
    std::optional<std::string> english = TranslateJapaneseTree(words, lexicon_, names_);
    if (english && english->ends_with(".") && !EndsWithMark(sentence)) {
        english->pop_back();
    }
    return english;
}

std::optional<std::string> TJapaneseToEnglish::TranslateJoined(const std::vector<TMorpheme>& words, bool inner, bool toCome) const
{
    // Cut at the first connective; a chain of acts (…て、…て、…) is cut again at each て after it.
    std::vector<TJapaneseJoin> joins;
    std::optional<TJapaneseJoin> join = SplitAtConnective(words);
    if (!join) {
        return std::nullopt;
    }
    std::vector<std::vector<TMorpheme>> parts{join->first};
    if (join->afterNoun) {
        // "学生のとき": the noun is what one was, with the copula in place of の
        TMorpheme copula = parts.front().back();
        copula.surface = copula.baseForm = "だ";
        copula.partOfSpeech = "助動詞";
        copula.subclass.clear();
        copula.conjugationForm = "基本形";
        parts.front().back() = copula;
    }
    // もし before a condition says only that it is one ("もし明日晴れたら": if it is sunny tomorrow)
    if (join->place == TConnectivePlace::Lead && join->english.find("if") != std::string_view::npos &&
        parts.front().size() > 1 && Is(parts.front().front(), "副詞") && parts.front().front().baseForm == "もし") {
        parts.front().erase(parts.front().begin());
    }
    std::vector<TMorpheme> rest = join->main;
    joins.push_back(std::move(*join));
    while (joins.back().english == "and" && !ChunkClause(rest)) {
        std::optional<TJapaneseJoin> next = SplitAtConnective(rest);
        if (!next || next->english != "and") {
            return std::nullopt;
        }
        parts.push_back(next->first);
        rest = next->main;
        joins.push_back(std::move(*next));
    }
    // "雨が降ったので、家にいて、本を読みました": what follows the connective is itself joined clauses
    if (joins.size() == 1 && joins.front().english != "and" && !joins.front().afterNoun && !joins.front().after && !ChunkClause(rest)) {
        return TranslateNested(parts.front(), joins.front(), rest);
    }
    parts.push_back(std::move(rest));

    // "日本に来てから、五年になります": the time gone by since the act
    if (joins.size() == 1 && joins.front().english == "after") {
        if (std::optional<std::string> since = TimeSince(parts.front(), parts.back())) {
            return since;
        }
    }
    std::vector<TJapaneseClause> sources;
    std::vector<TEnglishSentence> clauses;
    for (const std::vector<TMorpheme>& part : parts) {
        std::optional<TJapaneseClause> source = ChunkClause(part);
        std::optional<TEnglishSentence> clause = source ? TransferClause(*source) : std::nullopt;
        if (!clause) {
            return std::nullopt;
        }
        sources.push_back(std::move(*source));
        clauses.push_back(std::move(*clause));
    }
    TEnglishSentence& main = clauses.back();
    // "暇なら", "学生なら": whose state the noun names is not said, and "it" would be wrong
    for (std::size_t i = 0; i + 1 < clauses.size(); ++i) {
        if (joins[i].copula && joins[i].place == TConnectivePlace::Lead && clauses[i].impliedSubject) {
            return std::nullopt;
        }
    }
    if (joins.front().afterNoun) {
        // the time of a state is past: "when I was a student, I climbed" (an experience then is a past act)
        if (main.modalities.Has(TModality::Experience) && !main.negative && main.tense == TTense::Present) {
            main.modalities.Remove(TModality::Experience);
            main.tense = TTense::Past;
        }
        // whose state it was: the main clause's doer, named by a pronoun
        if (main.tense != TTense::Past || clauses.front().tense != TTense::Present || !clauses.front().impliedSubject ||
            !main.hasSubject || !main.subject.pronoun) {
            return std::nullopt;
        }
        clauses.front().tense = TTense::Past;
        clauses.front().subject = main.subject;
    }
    // "大学を出てから、この会社で働いています": a state that has gone on since the act
    if (joins.size() == 1 && joins.front().english == "after" && sources.back().predicate.progressive && main.tense == TTense::Present &&
        main.modalities.Empty() && main.mood == TMood::Statement && !main.negative && main.voice == TVoice::Active) {
        joins.front().english = "since";
        main.perfect = true;
        clauses.front().tense = TTense::Past;
    }
    if (clauses.size() == 2) {
        if (std::optional<std::string> tooTo = TooToDo(sources.front(), joins.front(), clauses.front(), main)) {
            return tooTo;
        }
    }
    const TTransfer transfer(lexicon_, names_);
    for (std::size_t i = 0; i + 1 < clauses.size(); ++i) {
        TEnglishSentence& first = clauses[i];
        // acts chained before a request or a suggestion are asked for too ("手を洗って、座ってください": wash
        // your hands and sit down), which the clause on its own does not say; other moods are left open
        if (joins[i].english == "and" && first.impliedSubject && first.mood == TMood::Statement &&
            (main.mood == TMood::Request || main.mood == TMood::Suggestion) && first.tense == TTense::Present &&
            first.modalities.Empty() && !main.modalities.Has(TModality::PoliteRequest) && first.questionWord.empty()) {
            TJapaneseClause asked = sources[i];
            (main.mood == TMood::Request ? asked.predicate.request : asked.predicate.volitional) = true;
            std::optional<TEnglishSentence> again = TransferClause(asked);
            if (!again || again->mood != main.mood) {
                return std::nullopt;
            }
            first = std::move(*again);
        } else if (first.mood != TMood::Statement ||
                   (joins[i].english == "and" && first.impliedSubject && main.mood != TMood::Statement)) {
            return std::nullopt;
        }
        const bool personTopic = std::any_of(sources[i].phrases.begin(), sources[i].phrases.end(), [&](const TJapanesePhrase& phrase) {
            return phrase.particle == "は" && !phrase.topic && IsPerson(transfer.Noun(phrase.words));
        });
        const bool mainPerson = std::any_of(sources[i + 1].phrases.begin(), sources[i + 1].phrases.end(), [&](const TJapanesePhrase& phrase) {
            return (phrase.particle == "は" || phrase.particle == "が") && !phrase.topic && IsPerson(transfer.Noun(phrase.words));
        });
        // 彼は遅れるかもしれないから、先に食べます; 彼に電話したけど、出なかった: a main clause that leaves
        // its doer out after a reason about a person, or after an act that reached one, may be the speaker's
        // choice or the other one's act, which the words do not tell
        // (the doer of a passive, 母に言われた, is no one reached); an act still to come is the speaker's choice
        // where a state or what happened is the topic's (彼は仕事が終わったので、もう帰りました)
        const TEnglishSentence& next = clauses[i + 1];
        const bool reachedPerson = first.voice == TVoice::Active &&
                                   std::any_of(sources[i].phrases.begin(), sources[i].phrases.end(), [&](const TJapanesePhrase& phrase) {
            return (phrase.particle == "に" || phrase.particle == "と") && !phrase.topic && IsPerson(transfer.Noun(phrase.words));
        });
        const bool actToCome = sources[i + 1].predicate.kind == TPredicateKind::Verb && next.tense != TTense::Past && !next.perfect &&
                               next.modalities.Empty() && !next.progressive && next.voice == TVoice::Active && !next.existential;
        const bool openDoer = next.impliedSubject && next.mood == TMood::Statement && joins[i].english != "and" &&
                              joins[i].place != TConnectivePlace::Lead &&
                              ((personTopic && joins[i].english == "so" && actToCome) || reachedPerson);
        // "電車が遅れて、会議に間に合わなかった": a thing that happened (が, no topic) is the cause of the
        // act chained after it, whose doer (the speaker, someone else) the words leave out
        const bool thingHappened = joins[i].english == "and" && !first.subject.pronoun &&
                                   std::none_of(sources[i].phrases.begin(), sources[i].phrases.end(),
                                                [](const TJapanesePhrase& phrase) { return phrase.particle == "は"; }) &&
                                   std::any_of(sources[i].phrases.begin(), sources[i].phrases.end(), [&](const TJapanesePhrase& phrase) {
            return phrase.particle == "が" && !phrase.topic && !IsPerson(transfer.Noun(phrase.words));
        });
        const bool causeOfAct = thingHappened && next.impliedSubject && next.subject.head != "it";
        // 彼女は笑いながら私の話を聞いた: a "my" the main clause says is the speaker's, which giving its act
        // to the topic would re-own ("her story")
        const auto saysMy = [&](const TJapaneseClause& source) {
            return std::any_of(source.phrases.begin(), source.phrases.end(), [&](const TJapanesePhrase& phrase) {
                for (std::size_t w = 0; w + 1 < phrase.words.size(); ++w) {
                    const TCoreEntry* pronoun = Is(phrase.words[w], "名詞", "代名詞") && Is(phrase.words[w + 1], "助詞", "連体化")
                                                    ? lexicon_.Core(phrase.words[w].baseForm, "pron")
                                                    : nullptr;
                    if (pronoun != nullptr && (pronoun->english == "I" || pronoun->english == "we")) {
                        return true;
                    }
                }
                return false;
            });
        };
        const auto reownable = [](const TEnglishSentence& clause) {
            return clause.impliedSubject && std::any_of(clause.complements.begin(), clause.complements.end(), [&](const std::string& complement) {
                       return complement.starts_with(PossessiveOf(clause.subject.head) + " ");
                   });
        };
        if (openDoer || causeOfAct || (saysMy(sources[i + 1]) && reownable(next)) || (saysMy(sources[i]) && reownable(first)) ||
            !ShareSubject(sources[i], joins[i], personTopic, mainPerson, first, clauses[i + 1])) {
            return std::nullopt;
        }
        // a state told as now (お腹が空いた: I am hungry) was then before a past main clause
        if (sources[i].predicate.past && first.tense == TTense::Present && !first.perfect && main.tense == TTense::Past) {
            first.tense = TTense::Past;
        }
        if (!TellJoinedTime(joins[i], first, main)) {
            return std::nullopt;
        }
    }
    // the speaker's own act on a condition is yet to come: "駅に着いたら、電話します" (I will call); what a
    // thing does in that case is a rule ("the program stops")
    const auto speakersAct = [](const TEnglishSentence& clause) {
        return clause.impliedSubject && clause.subject.head == "I" && clause.mood == TMood::Statement &&
               clause.tense == TTense::Present && clause.modalities.Empty() && !clause.progressive && !clause.existential &&
               clause.verb != "be" && clause.questionWord.empty();
    };
    if (joins.size() == 1 && joins.front().english.ends_with("if") && speakersAct(main)) {
        main.tense = TTense::Future;
    }
    // "仕事が終わったら、友達と会って、飲みに行きます": every act of the chain after the condition
    for (std::size_t i = 0; toCome && i < clauses.size(); ++i) {
        if (speakersAct(clauses[i]) && (i + 1 == clauses.size() || joins[i].english == "and")) {
            clauses[i].tense = TTense::Future;
        }
    }
    std::vector<std::string> texts;
    for (const TEnglishSentence& clause : clauses) {
        texts.push_back(WriteClauseWords(clause));
    }
    TidyChainTexts(clauses, joins, texts);
    std::string text;
    if (joins.size() > 1) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            text += (i == 0 ? "" : i + 1 == texts.size() ? " and " : ", ") + texts[i]; // "A, B and C"
        }
    } else if (joins.front().after) {
        // "朝ご飯を食べずに": the act left undone, said after the main clause by the one who acts there
        const std::optional<std::string> act = UndoneAct(clauses.front(), main, joins.front().negative);
        if (!act) {
            return std::nullopt;
        }
        text = WriteClauseWords(main) + " " + *act;
    } else {
        const TJapaneseJoin& only = joins.front();
        // ても of an act that took place: "even though it rained"
        const std::string_view english = only.english == "even if" && main.tense == TTense::Past ? "even though" : only.english;
        text = only.place == TConnectivePlace::Lead ? std::string(english) + " " + texts[0] + ", " + texts[1]
               : english == "and"                  ? texts[0] + " and " + texts[1]
                                                   : texts[0] + ", " + std::string(english) + " " + texts[1];
    }
    if (!inner && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return text + EndMark(main, sources.back().endMark == "!");
}

std::optional<std::string> TJapaneseToEnglish::TranslateNested(const std::vector<TMorpheme>& first, const TJapaneseJoin& join,
                                                               const std::vector<TMorpheme>& rest) const
{
    const std::optional<TJapaneseClause> source = ChunkClause(first);
    std::optional<TEnglishSentence> clause = source ? TransferClause(*source) : std::nullopt;
    if (!clause) {
        return std::nullopt;
    }
    // A topic named by a pronoun is the doer of the clauses after it too ("彼は病気だったので、薬を飲んで、
    // 寝ました": he took medicine and slept), said again there where they name no doer of their own.
    std::vector<TMorpheme> shared = rest;
    const auto topic = std::find_if(source->phrases.begin(), source->phrases.end(),
                                    [](const TJapanesePhrase& phrase) { return phrase.particle == "は" && !phrase.topic; });
    const bool restNamesDoer = std::any_of(rest.begin(), rest.end(), [](const TMorpheme& word) {
        return Is(word, "助詞") && (word.baseForm == "は" || word.baseForm == "が");
    });
    const bool pronounTopic = topic != source->phrases.end() && topic->words.size() == 1 && clause->subject.pronoun &&
                              !clause->impliedSubject && lexicon_.Core(topic->words.front().baseForm, "pron") != nullptr;
    if (pronounTopic && !restNamesDoer) {
        shared.insert(shared.begin(), topic->words.front());
        TMorpheme wa = rest.front();
        wa.surface = wa.baseForm = "は";
        wa.partOfSpeech = "助詞";
        wa.subclass = "係助詞";
        wa.subclass2.clear();
        wa.conjugationForm.clear();
        shared.insert(shared.begin() + 1, wa);
    }
    const bool condition = join.place == TConnectivePlace::Lead && join.english.ends_with("if");
    std::optional<std::string> after = TranslateJoined(shared, true, condition);
    // "彼は忙しいから、来ないと思う": what follows is a clause reported or thought (I do not think he will
    // come), of the topic it shares; with no doer given to it, the one thought of would be a guess
    if (!after && !condition && pronounTopic && !restNamesDoer) {
        after = TranslateComplement(shared);
        if (after && !after->starts_with("I ") && after->front() >= 'A' && after->front() <= 'Z') {
            after->front() = static_cast<char>(after->front() - 'A' + 'a');
        }
    }
    // Other doers are not shared across the nesting: the first clause must name its own, or be "it", and
    // not as a topic, which would be the doer of the clauses after it too.
    const bool otherTopic = std::any_of(source->phrases.begin(), source->phrases.end(), [&](const TJapanesePhrase& phrase) {
        return (phrase.particle == "は" && !(pronounTopic && !restNamesDoer && &phrase == &*topic)) || phrase.topic;
    });
    // before acts asked of the listener ("駅に着いたら、電話して、迎えに来てください") the one left out is
    // the listener
    const auto lastComma = std::find_if(rest.rbegin(), rest.rend(), [](const TMorpheme& word) { return Is(word, "記号", "読点"); });
    const std::optional<TJapaneseClause> lastAct = lastComma == rest.rend() ? std::nullopt : ChunkClause({lastComma.base(), rest.end()});
    if (clause->impliedSubject && clause->subject.head != "it" && join.place == TConnectivePlace::Lead && lastAct &&
        lastAct->predicate.request && !lastAct->predicate.modalities.Has(TModality::PoliteRequest)) {
        TEnglishNoun listener;
        listener.head = "you";
        listener.pronoun = true;
        Reown(*clause, listener);
        clause->subject = listener;
        clause->impliedSubject = false;
    }
    if (!after || clause->mood != TMood::Statement || (clause->impliedSubject && clause->subject.head != "it") || otherTopic) {
        return std::nullopt;
    }
    if (join.place == TConnectivePlace::Lead && clause->tense == TTense::Future) {
        clause->tense = TTense::Present; // "if it is sunny tomorrow", not "will be"
    }
    const std::string firstText = WriteClauseWords(*clause);
    std::string text = join.place == TConnectivePlace::Lead ? std::string(join.english) + " " + firstText + ", " + *after
                                                            : firstText + ", " + std::string(join.english) + " " + *after;
    if (text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return text;
}

std::optional<std::string> TJapaneseToEnglish::TimeSince(const std::vector<TMorpheme>& act,
                                                         const std::vector<TMorpheme>& main) const
{
    // the main clause is a span of time and なる: 五年になります
    const std::optional<TJapaneseClause> span = ChunkClause(main);
    if (!span || span->predicate.kind != TPredicateKind::Verb || span->predicate.words.size() != 1 ||
        span->predicate.words.front().baseForm != "なる" || span->phrases.size() != 1 || span->phrases.front().particle != "に" ||
        span->predicate.negative || !span->predicate.modalities.Empty() || span->predicate.question || span->predicate.request ||
        span->predicate.volitional || span->predicate.progressive || span->predicate.unsure) {
        return std::nullopt;
    }
    const std::vector<TMorpheme>& spanWords = span->phrases.front().words;
    if (spanWords.size() != 2 || spanWords.front().subclass != "数") {
        return std::nullopt;
    }
    const TCoreEntry* counter = lexicon_.Core(spanWords.back().baseForm, "counter");
    const std::optional<long> count = JapaneseNumberValue(spanWords.front().surface);
    const std::optional<TJapaneseClause> actSource = ChunkClause(act);
    std::optional<TEnglishSentence> actClause = actSource ? TransferClause(*actSource) : std::nullopt;
    if (counter == nullptr || !counter->Has("span") || !count || !actClause || actClause->mood != TMood::Statement ||
        actClause->tense != TTense::Present || !actClause->modalities.Empty() || actClause->progressive || actClause->negative) {
        return std::nullopt;
    }
    actClause->tense = TTense::Past;
    const std::string unit = *count == 1 ? std::string(counter->english) : PluralForm(counter->english);
    // 十年になりました says the same as 十年になります: the span has been reached by now
    return "It has been " + EnglishNumberWords(*count) + " " + unit + " since " + WriteClauseWords(*actClause) + ".";
}

std::optional<std::string> TJapaneseToEnglish::Counterfactual(const std::vector<TMorpheme>& condition,
                                                              const std::vector<TMorpheme>& main) const
{
    std::vector<TMorpheme> said = main;
    while (!said.empty() && Is(said.back(), "記号")) {
        said.pop_back();
    }
    if (!EndsInRegret(said)) {
        return std::nullopt;
    }
    said.pop_back();
    if (HasUnmodelledWord(condition) || HasUnmodelledWord(said)) {
        return std::nullopt;
    }
    const std::optional<TJapaneseClause> ifSource = ChunkClause(condition);
    const std::optional<TJapaneseClause> thenSource = ChunkClause(said);
    std::optional<TEnglishSentence> ifClause = ifSource ? TransferClause(*ifSource) : std::nullopt;
    std::optional<TEnglishSentence> thenClause = thenSource ? TransferClause(*thenSource) : std::nullopt;
    const auto plain = [](const std::optional<TEnglishSentence>& clause) {
        return clause && clause->mood == TMood::Statement && clause->modalities.Empty() && !clause->progressive && !clause->perfect &&
               clause->questionWord.empty();
    };
    if (!plain(ifClause) || !plain(thenClause) || thenClause->tense != TTense::Past || ifClause->tense == TTense::Future) {
        return std::nullopt;
    }
    // a doer left out of one clause is the speaker's only where the other names no one either, or names
    // no person (時間があれば: if there had been time; 雨が降らなければ: if it had not rained)
    const bool impersonal = ifClause->existential || ifClause->subject.head == "it";
    if (ifClause->impliedSubject != thenClause->impliedSubject &&
        (ifClause->impliedSubject || !(impersonal || thenClause->subject.head == "it"))) {
        return std::nullopt;
    }
    ifClause->tense = TTense::Past;
    ifClause->perfect = true;
    thenClause->perfect = true;
    // the past perfect of the main clause ("I had been") told as what would have been
    std::string then = WriteClauseWords(*thenClause);
    const std::size_t had = then.find(" had ");
    if (had == std::string::npos) {
        return std::nullopt;
    }
    then.replace(had, 5, " would have ");
    if (const std::size_t not_ = then.find(" would have not "); not_ != std::string::npos) {
        then.replace(not_, 16, " would not have ");
    }
    return "If " + WriteClauseWords(*ifClause) + ", " + then + ".";
}

std::optional<std::string> TJapaneseToEnglish::TranslateBecoming(const std::vector<TMorpheme>& words) const
{
    // "エラーが出なくなった": the act has stopped, it no longer happens; the negative of a verb before
    // なる in the past with nothing after it but ます and た
    for (std::size_t at = 1; at + 1 < words.size(); ++at) {
        if (!(Is(words[at], "助動詞") && words[at].baseForm == "ない" && words[at].surface == "なく" && Is(words[at - 1], "動詞") &&
              Is(words[at + 1], "動詞") && words[at + 1].baseForm == "なる")) {
            continue;
        }
        std::vector<TMorpheme> act(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(at) + 1);
        act.back().surface = "ない";
        act.back().conjugationForm = "基本形";
        const std::vector<TMorpheme> become(words.begin() + static_cast<std::ptrdiff_t>(at) + 1, words.end());
        const std::optional<TJapaneseClause> actSource = ChunkClause(act);
        const std::optional<TJapaneseClause> becomeSource = ChunkClause(become);
        std::optional<TEnglishSentence> clause = actSource ? TransferClause(*actSource) : std::nullopt;
        if (!clause || !becomeSource || !becomeSource->phrases.empty() || !becomeSource->predicate.past ||
            becomeSource->predicate.negative || !becomeSource->predicate.modalities.Empty() || becomeSource->predicate.question ||
            becomeSource->predicate.unsure || !becomeSource->endMark.empty() || clause->mood != TMood::Statement ||
            clause->tense != TTense::Present || !clause->negative || clause->progressive || !clause->frequency.empty() ||
            !clause->questionWord.empty() || !clause->modalities.Empty() || clause->existential) {
            return std::nullopt;
        }
        clause->negative = false;
        clause->frequency = "no longer";
        return WriteClause(*clause, false);
    }
    // the act in plain form, よう, に, and なる in the past with nothing after it but ます and た
    std::size_t at = 0;
    while (at + 2 < words.size() && !(Is(words[at], "名詞", "非自立") && words[at].baseForm == "よう" &&
                                      words[at + 1].baseForm == "に" && Is(words[at + 2], "動詞") && words[at + 2].baseForm == "なる")) {
        ++at;
    }
    if (at == 0 || at + 2 >= words.size() || (!Is(words[at - 1], "動詞") && !Is(words[at - 1], "助動詞"))) {
        return std::nullopt;
    }
    const std::vector<TMorpheme> act(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(at));
    const std::vector<TMorpheme> become(words.begin() + static_cast<std::ptrdiff_t>(at) + 2, words.end());
    const std::optional<TJapaneseClause> actSource = ChunkClause(act);
    const std::optional<TJapaneseClause> becomeSource = ChunkClause(become);
    std::optional<TEnglishSentence> clause = actSource ? TransferClause(*actSource) : std::nullopt;
    if (!clause || !becomeSource || !becomeSource->phrases.empty() || !becomeSource->predicate.past || becomeSource->predicate.negative ||
        !becomeSource->predicate.modalities.Empty() || becomeSource->predicate.question || becomeSource->predicate.unsure ||
        !becomeSource->endMark.empty() || clause->mood != TMood::Statement || clause->tense != TTense::Present ||
        clause->negative || clause->progressive || !clause->questionWord.empty()) {
        return std::nullopt;
    }
    // "日本語が話せるようになりました": now I can speak Japanese
    return "Now " + WriteClauseWords(*clause) + ".";
}

std::optional<TEnglishSentence> TJapaneseToEnglish::TransferClause(const TJapaneseClause& source) const
{
    return TransferChunk(lexicon_, TTransfer(lexicon_, names_), source);
}

std::optional<std::string> TJapaneseToEnglish::TranslateComplement(const std::vector<TMorpheme>& words) const
{
    const std::optional<TJapaneseComplement> found = SplitAtComplement(words);
    if (!found) {
        return std::nullopt;
    }
    std::optional<TJapaneseClause> innerWords = ChunkClause(found->inner);
    std::optional<TJapaneseClause> mainWords = ChunkClause(found->main);
    if (!innerWords || !mainWords) {
        return std::nullopt;
    }
    const TTransfer transfer(lexicon_, names_);
    // "先生に…と言われた": the person before the quote is the one who said it to the speaker, of the main
    // clause, not of what was said
    if (found->kind == TComplementKind::Quote && mainWords->predicate.rareru && mainWords->predicate.words.front().baseForm == "言う" &&
        !innerWords->phrases.empty() && innerWords->phrases.front().particle == "に" &&
        IsPerson(transfer.Noun(innerWords->phrases.front().words))) {
        mainWords->phrases.insert(mainWords->phrases.begin(), innerWords->phrases.front());
        innerWords->phrases.erase(innerWords->phrases.begin());
    }
    // "私は彼が来ると思った": a topic before a doer with が may be the one who thinks; unless が marks what
    // is liked or can be done, the rules cannot tell whose it is
    const auto particleIn = [&](std::string_view particle) {
        return std::any_of(innerWords->phrases.begin(), innerWords->phrases.end(), [&](const TJapanesePhrase& phrase) {
            return phrase.particle == particle && !phrase.topic && !transfer.Noun(phrase.words).isTime;
        });
    };
    std::optional<TEnglishSentence> inner = TransferClause(*innerWords);
    const TJapanesePredicate& innerPredicate = innerWords->predicate;
    const TCoreEntry* innerWord = lexicon_.Core(innerPredicate.words.back().baseForm, "v");
    if (inner && particleIn("は") && particleIn("が") && innerPredicate.kind == TPredicateKind::Verb &&
        !inner->modalities.Has(TModality::Want) && !inner->modalities.Has(TModality::Can) &&
        !(innerWord != nullptr && innerWord->Has("ga-object"))) {
        return std::nullopt;
    }
    std::optional<TEnglishSentence> main = TransferClause(*mainWords);
    // "先生に明日テストがあると言われた": what one was told, by someone; only where the words name who or
    // what it is about, since one told "遅い" may be slow or late, oneself or another
    const bool toldThat = main && inner && main->voice == TVoice::Passive && found->kind == TComplementKind::Quote &&
                          (main->verb == "say" || main->verb == "tell") && !inner->impliedSubject && main->mood == TMood::Statement;
    if (!inner || !main || inner->mood != TMood::Statement || (main->voice != TVoice::Active && !toldThat)) {
        return std::nullopt;
    }
    if (toldThat) {
        main->verb = "tell";
    }
    const bool question = found->kind != TComplementKind::Quote;
    // the complement is what the main clause's verb takes: nothing else may stand after it
    // (the one who told it stands before what was told: "was told by my mother that …")
    const bool onlyTeller = toldThat && std::all_of(main->complements.begin(), main->complements.end(),
                                                    [](const std::string& said) { return said.starts_with("by "); });
    if ((!main->complements.empty() && !onlyTeller) || !main->questionWord.empty()) {
        return std::nullopt;
    }
    if (question != !inner->questionWord.empty() && found->kind != TComplementKind::Whether) {
        return std::nullopt; // "か" with no question word asks whether
    }
    if (question && main->verb == "understand") {
        main->verb = "know"; // "どこか分かりません": I don't know where
    }
    // the doer left out of what is asked about: the listener's in a request ("何を買ったか教えて": what you
    // bought), unsure elsewhere
    if (question && inner->impliedSubject) {
        if (main->mood != TMood::Request) {
            return std::nullopt;
        }
        inner->subject.head = "you";
    }
    // "駅がどこにあるか": where the station is; the thing asked about is a particular one
    if (question && inner->existential && inner->questionWord == "where" && !inner->subject.pronoun) {
        inner->existential = false;
        if (inner->subject.article == TArticle::Indefinite) {
            inner->subject.article = TArticle::Definite;
        }
    }
    if (!question && (main->verb == "listen to" || main->verb == "listen")) {
        main->verb = "hear"; // "雨が降ると聞きました": I heard it would rain
        // "明日休むって聞いた": what is heard is of someone else, whom the words do not name
        if (inner->impliedSubject) {
            return std::nullopt;
        }
    }
    if (question && (main->verb == "listen to" || main->verb == "listen" || main->verb == "hear")) {
        main->verb = "ask"; // "来るかどうか聞いてください": please ask whether he will come
    }
    if (question && (main->verb == "teach" || main->verb == "tell me") && main->mood == TMood::Request) {
        main->verb = "tell me"; // "何時か教えてください": please tell me what time
    }
    // "彼はすぐ来ると言いました": the topic of the reported clause is the one who says it; a person named
    // there ("母は忙しいと言った") says it of themselves, named again by a pronoun where the word tells which
    if (main->impliedSubject && !inner->impliedSubject && main->verb == "say" && TopicOf(*innerWords)) {
        if (inner->subject.pronoun) {
            main->subject = inner->subject;
            main->impliedSubject = false;
        } else if (std::any_of(innerWords->phrases.begin(), innerWords->phrases.end(), [&](const TJapanesePhrase& phrase) {
                       return phrase.particle == "は" && !phrase.topic && IsPerson(transfer.Noun(phrase.words));
                   })) {
            std::optional<TEnglishNoun> pronoun = PersonPronoun(inner->subject);
            if (!pronoun) {
                return std::nullopt;
            }
            main->subject = std::exchange(inner->subject, std::move(*pronoun));
            main->impliedSubject = false;
        }
    }
    // "I don't think it is …" is said with the negation on "think"
    if (main->verb == "think" && inner->negative && !main->negative && inner->modalities.Empty() && main->modalities.Empty() &&
        main->mood == TMood::Statement) {
        inner->negative = false;
        main->negative = true;
    }
    // A plain verb of an act reported or wondered about is yet to come: "来ると思う" is "I think he will
    // come", "来るかどうか" is "whether he will come"; a state (ある, いる, a stative verb) is now.
    const TJapanesePredicate& said = innerWords->predicate;
    const TCoreEntry* saidWord = said.kind == TPredicateKind::Verb ? lexicon_.Core(said.words.back().baseForm, "v") : nullptr;
    const bool act = said.kind == TPredicateKind::Verb && said.words.size() == 1 && !IsExistence(said.words.back()) &&
                     !said.progressive && !(saidWord != nullptr && saidWord->Has("stative"));
    if (found->kind != TComplementKind::Question && act && inner->tense == TTense::Present && !inner->progressive &&
        inner->modalities.Empty() && inner->voice == TVoice::Active) {
        inner->tense = TTense::Future;
    }
    // After a past verb of saying or knowing, English tells the reported time from then.
    bool wouldForWill = false;
    if (main->tense == TTense::Past) {
        if (inner->tense == TTense::Future) {
            wouldForWill = true;
        } else if (inner->tense == TTense::Present &&
                   (inner->modalities.Empty() || inner->modalities.Has(TModality::Can) || inner->modalities.Has(TModality::Want))) {
            inner->tense = TTense::Past; // "泳げないと言った": he said he could not swim
        }
    }
    std::string innerText = WriteClauseWords(*inner);
    if (wouldForWill) {
        for (const auto& [will, would] : {std::pair<std::string_view, std::string_view>{" will not ", " would not "}, {" will ", " would "}}) {
            if (const std::size_t at = innerText.find(will); at != std::string::npos) {
                innerText.replace(at, will.size(), would);
                break;
            }
        }
    }
    const std::string_view lead = found->kind == TComplementKind::Whether ? "whether " : toldThat ? "that " : "";
    std::string text = WriteClauseWords(*main) + " " + std::string(lead) + innerText;
    if (text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return text + EndMark(*main, mainWords->endMark == "!");
}
