#include "engine/english/OrderedGloss.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"
#include "engine/dictionary/PrepositionTransfer.h"
#include "engine/english/EnglishAnalysis.h"
#include "engine/english/EnglishMorphology.h"
#include "engine/english/Fragments.h"
#include "engine/english/EnglishPronouns.h"
#include "engine/japanese/JapaneseConjugation.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

enum class TRole {
    Article,      // a, an, the: left out
    Determiner,   // my, this, your ...: the core lexicon's word, before the noun
    Pronoun,      // I, it, they ...
    Be,           // is, was, are ...
    Auxiliary,    // do, does, did, will, have (of the perfect)
    Modal,        // can, must, should, might ...
    Not,          // not, never
    Denier,       // nobody, nothing, rarely ...: a word of its own that denies the verb
    Please,       // makes the clause a request
    Causer,       // make, let, have before a person and a verb: the verb's causative
    Invitation,   // "would you like to" before a verb: the verb asked in the negative
    Wish,         // "would like to" before a verb: the verb's たい
    Surely,       // "be sure to", "make sure that you" before a verb: the verb asked for, with 必ず
    Preposition,  // in, at, to, of ...
    To,           // "to" before a verb
    Coordinator,  // and, or: joins nouns
    Adverb,
    Adjective,
    Noun,
    Name,
    Verb,
    Number,
    Unknown,      // no dictionary knows it: passes through
};

struct TWord {
    std::string text;  // as written
    std::string lower;
    bool capital = false;
    TRole role = TRole::Unknown;
    std::string base;  // a verb's base form
    bool past = false;
    bool participle = false; // "sent", "closed": a passive after "be"
    bool gerund = false;     // "closing"
    bool superlative = false; // "largest": its base is "large"
    bool comparative = false; // "lighter" after "be": its base is "light"
    bool possessive = false;  // "John's": の after it
};

// A clause of the sentence and the word that joined it to the one after it ("before", "if").
struct TClauseWords {
    std::vector<TWord> words;
    std::string connective; // the English word, lower case; empty for the main clause or a comma
    bool but = false;       // opened by "but": the clause before it ends in が
    bool relative = false;  // opened by "who", "which", or "that"/"where" after a noun: no sentence of its own
    bool alternative = false; // followed by "or" and another act: ends in か (泊まるか、)
    bool continues = false;   // the act after "or": of the clause before's doer, never a request of its own
    bool actAsTopic = false;  // the act "it" stands for ("it is easy to learn it"): ends in のは (習うのは)
    std::string asked;        // the act asked about after "how to", "where to": its question word (どうやって), ends in か
    std::vector<TWord> subjectRelative; // "My brother, who lives in Tokyo, is ...": the clause on the subject
    bool concession = false;  // opened by "whatever", "wherever": its て-form and も, after `asked` (何が起こっても)
    bool checked = false;     // what "make sure" asks to be so ("make sure the stove is off"): ends in ことを
};

struct TConnective {
    std::string english;
    std::string japanese;
    std::string tense; // "tense", "nonpast" or "past"
    std::string copula; // what stands for だ after a noun
};

constexpr std::array Articles{std::string_view("a"), std::string_view("an"), std::string_view("the")};
constexpr std::array BeForms{std::string_view("is"),  std::string_view("am"),   std::string_view("are"),
                             std::string_view("was"), std::string_view("were"), std::string_view("be"),
                             std::string_view("been"), std::string_view("being")};
constexpr std::array PastBeForms{std::string_view("was"), std::string_view("were")};
constexpr std::array Auxiliaries{std::string_view("do"), std::string_view("does"), std::string_view("did"),
                                 std::string_view("will"), std::string_view("has"), std::string_view("have"),
                                 std::string_view("had")};
constexpr std::array Negations{std::string_view("not"), std::string_view("never"), std::string_view("don't"),
                               std::string_view("doesn't"), std::string_view("didn't"), std::string_view("isn't"),
                               std::string_view("aren't"), std::string_view("wasn't"), std::string_view("weren't"),
                               std::string_view("won't"), std::string_view("hasn't"), std::string_view("haven't")};
constexpr std::array DoForms{std::string_view("do"), std::string_view("does"), std::string_view("did")};
constexpr std::array PerfectAuxiliaries{std::string_view("has"), std::string_view("have")};
constexpr std::array PerfectNegations{std::string_view("hasn't"), std::string_view("haven't")};
// Words that deny the verb by themselves, and what Japanese says with the denied verb: "Nobody came"
// is 誰も来ませんでした, "I rarely watch TV" テレビをめったに見ません. Without the denial the gloss would
// tell the opposite (無名氏が来ました, めったに見ます). A pronoun's word takes も in place of its particle.
struct TDenyingWord {
    std::string_view english;
    std::string_view japanese;
    bool pronoun;
    // "anymore" only ever stands beside a denial of its own ("don't ... anymore", "nobody ... anymore")
    // and "barely" tells an act done, only just (かろうじて間に合いました): neither denies by itself, or
    // the gloss would deny twice or turn the act round.
    bool denies = true;
    // "either" (and "anymore") says its word only beside a denial said before it ("can't swim either":
    // 同じく泳げません); elsewhere ("either you apologise, or") it is left out, never "someday" (いずれ).
    bool besideDenial = false;
};
constexpr std::array DenyingWords{
    TDenyingWord{"nobody", "誰も", true},      TDenyingWord{"no-one", "誰も", true},     TDenyingWord{"nothing", "何も", true},
    TDenyingWord{"none", "誰も", true},        TDenyingWord{"neither", "どちらも", true}, TDenyingWord{"hardly", "ほとんど", false},
    TDenyingWord{"scarcely", "ほとんど", false}, TDenyingWord{"barely", "かろうじて", false, false}, TDenyingWord{"rarely", "めったに", false},
    TDenyingWord{"seldom", "めったに", false}, TDenyingWord{"no-longer", "もう", false}, TDenyingWord{"anymore", "もう", false, false, true}, TDenyingWord{"either", "同じく", false, false, true},
};
const TDenyingWord* FindDenyingWord(std::string_view lower)
{
    const auto found = std::find_if(DenyingWords.begin(), DenyingWords.end(), [&](const TDenyingWord& row) { return row.english == lower; });
    return found == DenyingWords.end() ? nullptr : &*found;
}
constexpr std::array PastNegations{std::string_view("didn't"), std::string_view("wasn't"), std::string_view("weren't")};
// Adverbs of degree: the adjective after them is the predicate's ("too long", "very slow").
constexpr std::array DegreeAdverbs{std::string_view("too"), std::string_view("very"), std::string_view("so"),
                                   std::string_view("quite"), std::string_view("really")};
constexpr std::string_view Too = "too";
constexpr std::string_view TooAdverb = "あまりに";
// The one connective that ends the clause before it: "I was tired, so I slept": 疲れたので、寝ました.
constexpr std::string_view So = "so";
constexpr std::string_view Most = "一番"; // before the adjective of a superlative: "largest", 一番大きい
constexpr std::array Coordinators{std::string_view("and"), std::string_view("or")};
// Words that start a clause of their own, joined to the next without a connective of the table.
constexpr std::string_view Whether = "whether";
constexpr std::array ClauseBreaks{std::string_view("but"), std::string_view("which"), std::string_view("who")};
// Words that open a relative clause when a noun stands before them: "the book that I read".
constexpr std::array RelativesAfterNoun{std::string_view("that"), std::string_view("where")};
// A relative clause ends in its plain predicate, and goes before its noun with nothing between.
const TConnective RelativeClause{"", "", "tense", "である"};
// A clause followed by "or" and another act ends in か: "stay here or go home": ここにいるか、帰る.
const TConnective AlternativeLink{"", "か", "tense", "だ"};
constexpr std::string_view OrWord = "or";
const TConnective ActAsTopicLink{"", "のは", "nonpast", ""};
const TConnective AskedActLink{"", "か", "nonpast", ""}; // "how to use it": 使うか
const TConnective ConcessionLink{"", "", "te-even", ""};  // "whatever happens": 起こっても
const TConnective CheckedFactLink{"", "ことを", "tense", "である"}; // "make sure the door is locked": 閉まっていることを

// "not" before a word of all denies only that all do it ("not all birds can fly": すべての鳥が飛べる
// わけではありません), never the act of each; the clause is written plain before わけではありません.
constexpr std::array UniversalWords{std::string_view("all"), std::string_view("every"), std::string_view("everyone"),
                                    std::string_view("everybody"), std::string_view("everything"), std::string_view("always")};
const TConnective PartialDenial{"", "わけではありません", "tense", "な"};

struct TModalWord {
    std::string_view english;
    TModality modality;
    bool past;
};

// The modals whose sense the polite predicate can carry. "may" and "could" are left out: their sense
// (permission or guess, past ability or request) is not the gloss's to settle, so the verb stays plain.
constexpr std::array ModalWords{
    TModalWord{"can", TModality::Can, false},        TModalWord{"cannot", TModality::Can, false},
    TModalWord{"can't", TModality::Can, false},      TModalWord{"must", TModality::Must, false},
    TModalWord{"should", TModality::Should, false},  TModalWord{"might", TModality::Might, false},
    TModalWord{"had-better", TModality::Should, false}, TModalWord{"ought", TModality::Should, false},
};
constexpr std::string_view CouldWord = "could";
constexpr std::string_view ThankVerb = "thank";
constexpr std::string_view ThankedListener = "you";
constexpr std::string_view MayWord = "may";
constexpr std::array AbleModals{std::string_view("can"), std::string_view("cannot"), std::string_view("can't"),
                                std::string_view("could")};
constexpr std::string_view ThereWord = "there";
constexpr std::string_view WhoseWord = "whose";
constexpr std::array SureVerbs{std::string_view("make"), std::string_view("be")};
constexpr std::string_view SureWord = "sure";
constexpr std::string_view CheckVerb = "check"; // what "make sure" of a fact asks: 確認する
constexpr std::string_view ForWord = "for";
constexpr std::string_view AlsoParticle = "も"; // after a て-form: 降っても
constexpr std::string_view StemTense = "stem"; // the connectives' tense of "while doing": 運転しながら
constexpr std::string_view PoliteEnding = "ます";
constexpr std::string_view WhileDoing = "while doing"; // the connectives' row of "while" and an -ing alone
constexpr std::array VerbParticles{std::string_view("on"), std::string_view("off"), std::string_view("up"), std::string_view("down"),
                                   std::string_view("out"), std::string_view("back"), std::string_view("away")};
constexpr std::array ChangeVerbs{std::string_view("get"), std::string_view("become"), std::string_view("grow"), std::string_view("turn")};
constexpr std::string_view Become = "なる"; // after an adjective's adverbial form: 寒くなる, 有名になる
constexpr std::string_view BecomeClass = "v5r";
constexpr std::string_view SurelyAdverb = "必ず"; // "be sure to lock": 必ず鍵をかけてください
constexpr std::string_view NoWord = "no";
// Words of none, and what stands before the denied act in their place.
constexpr std::array NoneWords{std::pair<std::string_view, std::string_view>{"nobody", "誰も"},
                               std::pair<std::string_view, std::string_view>{"nothing", "何も"}};
constexpr std::array NegatedModals{std::string_view("cannot"), std::string_view("can't")};
constexpr std::array SilentModals{std::string_view("may"), std::string_view("could"), std::string_view("would"),
                                  std::string_view("shall")};

constexpr std::string_view DoVerb = "する"; // the act left unsaid after "have to"
constexpr std::string_view DoVerbClass = "vs-i";
constexpr std::string_view TopicParticle = "は";
constexpr std::string_view SubjectParticle = "が";
constexpr std::string_view ObjectParticle = "を";
constexpr std::string_view NounLink = "の";
constexpr std::string_view NaLink = "な"; // a na-adjective before a noun
constexpr std::string_view AndParticle = "と";
constexpr std::string_view OrParticle = "または";
constexpr std::string_view ClauseComma = "、";
constexpr std::string_view FullStop = "。";
constexpr std::string_view QuestionEnding = "か";
constexpr std::string_view QuestionMark = "？";
constexpr std::string_view Copula = "です";
constexpr std::string_view PassiveOfNoun = "される"; // 送信 + される
constexpr std::string_view CauseePreposition = "to";   // its postposition is に
constexpr std::string_view ConnectivesFileName = "connectives.tsv";
constexpr std::string_view TimeWordsFileName = "time-words.tsv";
constexpr std::string_view GlossVerbsFileName = "english-gloss-verbs.tsv";
constexpr std::size_t LongestConnective = 3; // "as soon as", "by the time"
constexpr std::string_view WordPairsFileName = "english-gloss-pairs.tsv";
constexpr std::string_view AskedActsFileName = "english-gloss-wh-to.tsv";
constexpr std::string_view EverWordsFileName = "english-gloss-wh-ever.tsv";
constexpr std::string_view ConcessiveTense = "te-even"; // "even if": 降っても
// Runs of words looked up as one noun: "user name", "disk space".
constexpr std::size_t LongestCompound = 3;

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::array<std::string_view, N>& words)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

const std::vector<TConnective>& Connectives()
{
    static const std::vector<TConnective> connectives = [] {
        std::vector<TConnective> rows;
        for (const auto& row : DataRows(EngineDataFile(ConnectivesFileName))) {
            // A connective after a て-form ("since": 来てから) needs the clause rules; the gloss cannot
            // tell it from "since" of a reason.
            if (row.size() >= 3 && row[2] != "te") {
                rows.push_back({std::string(row[0]), std::string(row[1]), std::string(row[2]),
                                row.size() >= 4 ? std::string(row[3]) : ""});
            }
        }
        return rows;
    }();
    return connectives;
}

// The Japanese of a time word or phrase ("yesterday": 昨日, "last week": 先週), or nothing.
std::optional<std::string> TimeWord(std::string_view english)
{
    static const std::vector<std::pair<std::string, std::string>> times = [] {
        std::vector<std::pair<std::string, std::string>> rows;
        for (const auto& row : DataRows(EngineDataFile(TimeWordsFileName))) {
            if (row.size() >= 2) {
                rows.emplace_back(row[0], row[1]);
            }
        }
        return rows;
    }();
    for (const auto& [time, japanese] : times) {
        if (time == english) {
            return japanese;
        }
    }
    return std::nullopt;
}

enum class TVerbFormKind { Causative, Invitation, Wish, Surely };

constexpr std::pair<std::string_view, TVerbFormKind> VerbFormKindNames[] = {
    {"causative", TVerbFormKind::Causative}, {"invitation", TVerbFormKind::Invitation}, {"wish", TVerbFormKind::Wish},
    {"surely", TVerbFormKind::Surely}};

// Words that make a form of the verb after them ("made", "would you like to").
struct TGlossVerb {
    std::vector<std::string> words;
    TVerbFormKind kind;
    bool past;
};

const std::vector<TGlossVerb>& GlossVerbs()
{
    static const std::vector<TGlossVerb> verbs = [] {
        std::vector<TGlossVerb> rows;
        for (const auto& row : DataRows(EngineDataFile(GlossVerbsFileName))) {
            const auto* kind = std::find_if(std::begin(VerbFormKindNames), std::end(VerbFormKindNames),
                                            [&](const auto& name) { return row.size() >= 2 && name.first == row[1]; });
            if (kind == std::end(VerbFormKindNames)) {
                continue;
            }
            std::vector<std::string> words;
            for (const std::string_view word : SplitFields(row[0], ' ')) {
                words.emplace_back(word);
            }
            rows.push_back({std::move(words), kind->second, row.size() > 2 && row[2] == "past"});
        }
        return rows;
    }();
    return verbs;
}

constexpr std::string_view MustBeFileName = "english-gloss-must-be.tsv";
enum class TMustBeSense { Unknown, Conclusion, Obligation };

// What "must be" says before the word (lower case): the table's sense, or Unknown for words it lacks.
TMustBeSense MustBeSense(std::string_view word)
{
    static const std::vector<std::pair<std::string, TMustBeSense>> senses = [] {
        std::vector<std::pair<std::string, TMustBeSense>> rows;
        for (const auto& row : DataRows(EngineDataFile(MustBeFileName))) {
            if (row.size() >= 2) {
                rows.emplace_back(row[0], row[1] == "conclusion" ? TMustBeSense::Conclusion : TMustBeSense::Obligation);
            }
        }
        return rows;
    }();
    for (const auto& [listed, sense] : senses) {
        if (listed == word) {
            return sense;
        }
    }
    return TMustBeSense::Unknown;
}

const TConnective* FindConnective(std::string_view english)
{
    for (const TConnective& connective : Connectives()) {
        if (connective.english == english) {
            return &connective;
        }
    }
    return nullptr;
}

// The passive of a verb in its dictionary form, as a verb of class v1 (送る: 送られる, 閉じる: 閉じられる,
// 送信 of class vs: 送信される), or nothing for a class that has none here.
std::optional<std::string> PassiveForm(std::string_view verb, std::string_view conjugationClass)
{
    struct TEnding {
        std::string_view conjugationClass;
        std::string_view plain;
        std::string_view negativeStem;
    };
    static constexpr std::array GodanEndings{
        TEnding{"v5u", "う", "わ"}, TEnding{"v5k", "く", "か"}, TEnding{"v5g", "ぐ", "が"}, TEnding{"v5s", "す", "さ"},
        TEnding{"v5t", "つ", "た"}, TEnding{"v5n", "ぬ", "な"}, TEnding{"v5b", "ぶ", "ば"}, TEnding{"v5m", "む", "ま"},
        TEnding{"v5r", "る", "ら"},
    };
    if (conjugationClass == "vs") {
        return std::string(verb) + std::string(PassiveOfNoun);
    }
    if (conjugationClass == "v1" && verb.ends_with("る")) {
        return std::string(verb.substr(0, verb.size() - std::string_view("る").size())) + "られる";
    }
    for (const TEnding& ending : GodanEndings) {
        if (conjugationClass == ending.conjugationClass && verb.ends_with(ending.plain)) {
            return std::string(verb.substr(0, verb.size() - ending.plain.size())) + std::string(ending.negativeStem) + "れる";
        }
    }
    return std::nullopt;
}

// Articles, "be", auxiliaries, modals, negations, "and"/"or" and prepositions: never a noun of a phrase.
bool IsFunctionWord(std::string_view lower)
{
    return IsOneOf(lower, Articles) || IsOneOf(lower, BeForms) || IsOneOf(lower, Auxiliaries) ||
           IsOneOf(lower, Negations) || IsOneOf(lower, Coordinators) || IsOneOf(lower, SilentModals) ||
           std::any_of(ModalWords.begin(), ModalWords.end(), [&](const TModalWord& m) { return m.english == lower; }) ||
           Postposition(lower, TPrepositionUse::Action).has_value();
}

bool IsClauseMark(const TWord& word) { return word.text == "," || word.text == ";" || word.text == ":"; }

struct TContraction {
    std::string_view ending;
    std::string_view full;
};

// Endings written after an apostrophe and the word they stand for.
constexpr std::array Contractions{TContraction{"m", "am"},   TContraction{"re", "are"},  TContraction{"ve", "have"},
                                  TContraction{"ll", "will"}, TContraction{"d", "would"}};
// Words whose "'s" is "is"; after any other word it is the possessive.
constexpr std::array IsBeforeS{std::string_view("it"),   std::string_view("he"),    std::string_view("she"),
                               std::string_view("that"), std::string_view("there"), std::string_view("what"),
                               std::string_view("who"),  std::string_view("where"), std::string_view("here"),
                               std::string_view("how")};
constexpr std::string_view LetUs = "let's";
constexpr std::string_view Purpose = "ために"; // "to work abroad": 働くために
constexpr std::string_view DeniedPurpose = "ように"; // "tried not to laugh": 笑わないように, the act kept from
constexpr std::string_view ButParticle = "が";
// Verbs whose "to" and the verb after it are one predicate with a modality: "want to go": 行きたい.
constexpr std::string_view Want = "want";
constexpr std::array NeedVerbs{std::string_view("need"), std::string_view("have"), std::string_view("has"),
                               std::string_view("had")};

// A word with an apostrophe as the words it stands for ("I'm": I am, "don't": do not, "can't": can not,
// "it's": it is); "John's" stays one word, marked possessive.
void AddWord(std::vector<TWord>& words, TWord word)
{
    const std::size_t apostrophe = word.lower.find('\'');
    if (apostrophe == std::string::npos || word.lower == LetUs) {
        words.push_back(std::move(word));
        return;
    }
    const std::string head = word.lower.substr(0, apostrophe);
    const std::string ending = word.lower.substr(apostrophe + 1);
    const auto split = [&](std::string first, std::string_view second) {
        TWord front = word;
        front.text = word.text.substr(0, first.size());
        front.lower = std::move(first);
        TWord back;
        back.text = second;
        back.lower = second;
        words.push_back(std::move(front));
        words.push_back(std::move(back));
    };
    if (ending == "t" && head.ends_with("n")) {
        const std::string verb = head.substr(0, head.size() - 1);
        split(verb == "ca" ? "can" : verb == "wo" ? "will" : verb == "sha" ? "shall" : verb, "not");
        words[words.size() - 2].text = words[words.size() - 2].lower; // "ca" is not written
        return;
    }
    if (ending == "s") {
        if (IsOneOf(head, IsBeforeS)) {
            split(head, "is");
        } else {
            word.text = word.text.substr(0, apostrophe);
            word.lower = head;
            word.possessive = true;
            words.push_back(std::move(word));
        }
        return;
    }
    for (const TContraction& contraction : Contractions) {
        if (ending == contraction.ending) {
            split(head, contraction.full);
            return;
        }
    }
    words.push_back(std::move(word));
}


// A connective of several words ("even if", "as soon as", "in case") as one word: read word by word,
// "even if" would be a condition (降ったら) and "in case" a noun (場合).
void JoinConnectives(std::vector<TWord>& words)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (std::size_t length = LongestConnective; length >= 2; --length) {
            if (i + length > words.size()) {
                continue;
            }
            std::string joined = words[i].lower;
            for (std::size_t k = 1; k < length; ++k) {
                joined += " " + words[i + k].lower;
            }
            if (FindConnective(joined) == nullptr) {
                continue;
            }
            words[i].lower = joined;
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.begin() + static_cast<std::ptrdiff_t>(i + length));
            break;
        }
    }
}

struct TWordPair {
    std::vector<std::string> opening;
    std::vector<std::string> joining;
    std::string joiner;
};

const std::vector<TWordPair>& WordPairs()
{
    static const std::vector<TWordPair> pairs = [] {
        std::vector<TWordPair> rows;
        const auto split = [](std::string_view text) {
            std::vector<std::string> words;
            for (const std::string_view word : SplitFields(text, ' ')) {
                words.emplace_back(word);
            }
            return words;
        };
        for (const auto& row : DataRows(EngineDataFile(WordPairsFileName))) {
            if (row.size() >= 3) {
                rows.push_back({split(row[0]), split(row[1]), std::string(row[2])});
            }
        }
        return rows;
    }();
    return pairs;
}

bool WordsAt(const std::vector<TWord>& words, std::size_t at, const std::vector<std::string>& sequence)
{
    if (at + sequence.size() > words.size()) {
        return false;
    }
    for (std::size_t k = 0; k < sequence.size(); ++k) {
        if (words[at + k].lower != sequence[k]) {
            return false;
        }
    }
    return true;
}

// "not only A but also B", "both A and B": the pair's words as the one word that joins A and B.
void JoinWordPairs(std::vector<TWord>& words)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (const TWordPair& pair : WordPairs()) {
            if (!WordsAt(words, i, pair.opening)) {
                continue;
            }
            std::size_t join = i + pair.opening.size();
            while (join < words.size() && words[join].text != "," && !WordsAt(words, join, pair.joining)) {
                ++join;
            }
            // "Not only did he lose his wallet, but he also ...": the pair's second word may open a clause.
            if (join + 1 < words.size() && words[join].text == "," && WordsAt(words, join + 1, pair.joining)) {
                ++join;
            }
            if (join >= words.size() || words[join].text == ",") {
                continue; // no second part: "both" alone, "not only" alone
            }
            words[join].lower = pair.joiner;
            words[join].text = pair.joiner;
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(join) + 1,
                        words.begin() + static_cast<std::ptrdiff_t>(join + pair.joining.size()));
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i), words.begin() + static_cast<std::ptrdiff_t>(i + pair.opening.size()));
            // "Not only did he lose ...": the inverted order asks nothing once "not only" is gone (he did lose).
            if (i + 1 < words.size() && IsOneOf(words[i].lower, DoForms) && FindPronoun(words[i + 1].text) != nullptr) {
                std::swap(words[i], words[i + 1]);
            }
            break;
        }
    }
}

// Words, numbers and the marks that cut clauses (",", ";", ":"); other marks are dropped, and text in
// other scripts is kept as one word no dictionary knows.
std::vector<TWord> Tokenize(std::string_view text)
{
    std::vector<TWord> words;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        const char c = text[i];
        if (IsLetter(c)) {
            while (i < text.size() && (IsLetter(text[i]) || ((text[i] == '\'' || text[i] == '-') && i + 1 < text.size() &&
                                                             IsLetter(text[i + 1])))) {
                ++i;
            }
            // "Ctrl+C", "config.ini", "setup.exe": a keystroke or a file name is one word, kept as written
            // ("cat+box" stays two words).
            const auto joins = [&](std::size_t at) {
                if (at + 1 >= text.size()) {
                    return false; // the word ends the text: nothing to join, and no byte to look at
                }
                const bool keystroke = text[at] == '+' && IsKeyName(Lower(text.substr(start, at - start)));
                return (keystroke || text[at] == '.' || text[at] == '_') &&
                       (IsLetter(text[at + 1]) || (text[at + 1] >= '0' && text[at + 1] <= '9'));
            };
            while (joins(i)) {
                i += 2;
                while (i < text.size() && (IsLetter(text[i]) || (text[i] >= '0' && text[i] <= '9') || text[i] == '-')) {
                    ++i;
                }
            }
        } else if (c >= '0' && c <= '9') {
            while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') ||
                                       ((text[i] == '.' || text[i] == ',') && i + 1 < text.size() && text[i + 1] >= '0' &&
                                        text[i + 1] <= '9'))) {
                ++i;
            }
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            while (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80) {
                ++i;
            }
        } else {
            ++i;
            if (c == ' ' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                continue; // blanks and control bytes; other marks stay, as words no dictionary knows
            }
        }
        TWord word;
        word.text = text.substr(start, i - start);
        word.lower = Lower(word.text);
        word.capital = c >= 'A' && c <= 'Z';
        if (c >= '0' && c <= '9') {
            word.role = TRole::Number;
        }
        AddWord(words, std::move(word));
    }
    JoinConnectives(words);
    JoinWordPairs(words);
    return words;
}

} // namespace

TOrderedGlosser::TOrderedGlosser(const TWordChooser& chooser, const TEnglishFrequency& frequency, TNameWriter names,
                                 TSentenceRules rules)
    : chooser_(chooser)
    , frequency_(frequency)
    , names_(std::move(names))
    , rules_(std::move(rules))
{
}

namespace {

// The predicate in the form, or, where two modalities cannot be written together ("should not have to
// pay"), without the one that only colours the sense (should, might), so that the denial and the
// obligation stay said; never the bare word, which would say the act is simply done.
std::optional<std::string> PredicateKeepingSense(std::string_view word, std::string_view conjugationClass, TPredicateForm form,
                                                 bool plain, bool concessive = false)
{
    const auto conjugate = [&](const TPredicateForm& tried) {
        if (concessive) {
            return ConcessivePredicate(word, conjugationClass, tried);
        }
        return plain ? PlainPredicate(word, conjugationClass, tried) : PolitePredicate(word, conjugationClass, tried);
    };
    // "shouldn't have said that": the advice against the act stays (言うべきではありません) where its past
    // cannot be written; without it, the denial alone would say the act was not done.
    if (form.past && form.negative && form.modalities.Has(TModality::Should) && !conjugate(form)) {
        form.past = false;
    }
    for (const TModality colouring : {TModality::Should, TModality::Might, TModality::MustBe}) {
        if (std::optional<std::string> written = conjugate(form)) {
            return written;
        }
        form.modalities.Remove(colouring);
    }
    if (std::optional<std::string> written = conjugate(form); written || !form.negative) {
        return written;
    }
    form.modalities = {}; // the denial at least
    return conjugate(form);
}

// A noun of people as written, singular or plural ("visitors", "children").
bool LivingNoun(std::string_view lower)
{
    if (IsLivingNoun(lower)) {
        return true;
    }
    const std::vector<std::string> bases = BaseFormCandidates(lower);
    return std::any_of(bases.begin(), bases.end(), [](const std::string& base) { return IsLivingNoun(base); });
}

// Reads the words of one sentence: roles by the words themselves, then by their neighbours.
class TReader {
public:
    TReader(const TWordChooser& chooser, const TEnglishFrequency& frequency, const TNameWriter& names)
        : chooser_(chooser)
        , frequency_(frequency)
        , names_(names)
    {
    }

    // The verb whose base form the word is an inflection of, with the inflection marked; false when none.
    bool ReadVerb(TWord& word) const
    {
        std::vector<std::string> bases{word.lower};
        for (std::string& base : BaseFormCandidates(word.lower)) {
            bases.push_back(std::move(base));
        }
        for (const std::string& base : bases) {
            if (!frequency_.IsVerb(base) || !chooser_.Choose(base, TWordSlot::Verb)) {
                continue;
            }
            word.base = base;
            word.gerund = base != word.lower && PresentParticiple(base) == word.lower;
            // The spelling rules miss a doubled consonant now and then ("occurred"): any -ed form is past.
            const bool edForm = base != word.lower && word.lower.ends_with("ed");
            word.past = base != word.lower && (PastForm(base) == word.lower || edForm);
            word.participle = base != word.lower && (PastParticiple(base) == word.lower || edForm);
            return true;
        }
        return false;
    }

    bool KnownAs(std::string_view lower, TWordSlot slot) const
    {
        if (chooser_.Choose(lower, slot)) {
            return true;
        }
        if (slot == TWordSlot::Noun) {
            for (const std::string& base : BaseFormCandidates(lower)) {
                if (chooser_.Choose(base, slot)) {
                    return true;
                }
            }
        }
        return false;
    }

    // A capital inside the sentence is a name first; at its start, or in a line of capitals (a
    // heading), only a name the dictionary knows where the lower-case word fits no part of speech: an
    // unknown word there (a command, a typing slip) passes through as written.
    bool IsName(const TWord& word, bool first, bool titleCase) const
    {
        if (!word.capital || word.lower == "i") {
            return false;
        }
        const bool known = KnownAs(word.lower, TWordSlot::Noun) || KnownAs(word.lower, TWordSlot::Adjective) ||
                           frequency_.IsVerb(word.lower) || chooser_.Core(word.lower, TWordSlot::Pronoun) ||
                           chooser_.Core(word.lower, TWordSlot::Determiner);
        if (first || titleCase) {
            return !known && chooser_.Choose(word.lower, TWordSlot::Name).has_value();
        }
        return chooser_.Choose(word.lower, TWordSlot::Name).has_value() || (names_ && names_(word.text)) || !known;
    }

    void Read(std::vector<TWord>& words) const
    {
        std::size_t capitals = 0;
        std::size_t letters = 0;
        for (const TWord& word : words) {
            if (IsLetter(word.text.front())) {
                ++letters;
                capitals += word.capital || IsOneOf(word.lower, Articles) || Postposition(word.lower, TPrepositionUse::Action);
            }
        }
        const bool titleCase = letters > 1 && capitals == letters;
        bool clauseStart = true;
        for (std::size_t i = 0; i < words.size(); ++i) {
            TWord& word = words[i];
            if (word.role == TRole::Number || IsClauseMark(word)) {
                clauseStart = IsClauseMark(word);
                continue;
            }
            const std::string& w = word.lower;
            const TRole previous = i > 0 ? words[i - 1].role : TRole::Unknown;
            const bool afterVerbMarker = previous == TRole::Modal || previous == TRole::Not || previous == TRole::Please || previous == TRole::Denier ||
                                         previous == TRole::Auxiliary || previous == TRole::Pronoun || previous == TRole::To;
            if (!IsLetter(word.text.front())) {
                word.role = TRole::Unknown;
            } else if (w == So && i + 1 < words.size() && chooser_.Choose(words[i + 1].lower, TWordSlot::Adjective)) {
                word.role = TRole::Adverb; // "so boring": a degree, no clause
            } else if (FindConnective(w) != nullptr || IsOneOf(w, ClauseBreaks)) {
                word.role = TRole::Unknown; // cuts the clause; the next word opens one
                clauseStart = true;
                continue;
            } else if (FindDenyingWord(w) != nullptr) {
                word.role = TRole::Denier;
            } else if (w == "had" && i + 1 < words.size() && words[i + 1].lower == "better") {
                word.role = TRole::Modal; // "had better": advice for now, no past (言わないほうがいいです)
                word.lower = "had-better";
                words.erase(words.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            } else if (w == "ought") {
                // "ought (not) to": a modal of its own; its "to" opens no purpose, nor is "not to" a purpose denied.
                word.role = TRole::Modal;
                const std::size_t to = i + 1 < words.size() && words[i + 1].lower == "not" ? i + 2 : i + 1;
                if (to < words.size() && words[to].lower == "to") {
                    words.erase(words.begin() + static_cast<std::ptrdiff_t>(to));
                }
            } else if (w == "no" && i + 1 < words.size() && (words[i + 1].lower == "one" || words[i + 1].lower == "longer")) {
                word.role = TRole::Denier; // "no one", "no longer": one word, as "nobody", "anymore"
                word.lower = words[i + 1].lower == "one" ? "no-one" : "no-longer";
                words.erase(words.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            } else if (IsName(word, clauseStart, titleCase)) {
                word.role = TRole::Name;
            } else if (IsOneOf(w, Articles)) {
                word.role = TRole::Article;
            } else if (IsOneOf(w, BeForms)) {
                word.role = TRole::Be;
            } else if (IsOneOf(w, Negations)) {
                word.role = TRole::Not;

            } else if (IsOneOf(w, DoForms) &&
                       (previous == TRole::Modal || previous == TRole::Not || previous == TRole::To || previous == TRole::Auxiliary ||
                        (previous == TRole::Pronoun && i + 1 < words.size() && IsClauseMark(words[i + 1]))) &&
                       ReadVerb(word)) {
                // "would not do that", "didn't do my homework", "whatever you do,": "do" is the act itself
                word.role = TRole::Verb;
            } else if (IsOneOf(w, Auxiliaries) && !(IsOneOf(w, NeedVerbs) && OpensNounPhrase(words, i + 1))) {
                word.role = TRole::Auxiliary;
            } else if (std::any_of(ModalWords.begin(), ModalWords.end(), [&](const TModalWord& m) { return m.english == w; }) ||
                       IsOneOf(w, SilentModals)) {
                word.role = TRole::Modal;
            } else if (IsOneOf(w, DegreeAdverbs)) {
                word.role = TRole::Adverb;
            } else if (w == "please" || w == LetUs) {
                word.role = TRole::Please;
            } else if (IsOneOf(w, Coordinators)) {
                word.role = TRole::Coordinator;
            } else if (chooser_.Core(w, TWordSlot::Determiner) &&
                       !(i + 1 == words.size() || IsClauseMark(words[i + 1]) || IsFunctionWord(words[i + 1].lower))) {
                word.role = TRole::Determiner;
            } else if (chooser_.Core(w, TWordSlot::Pronoun)) {
                word.role = TRole::Pronoun;
            } else if (w == "to" && InfinitiveFollows(words, i)) {
                word.role = TRole::To;
            } else if (Postposition(w, TPrepositionUse::Action) && !(afterVerbMarker && ReadVerb(word))) {
                word.role = TRole::Preposition;
            } else {
                word.role = ContentRole(words, i, clauseStart, afterVerbMarker);
            }
            clauseStart = false;
        }
        ReadVerbForms(words);
    }

private:
    // "made me clean", "would you like to come": words that make a form of the verb after them, where that
    // verb follows in its base form (after the person, for a causative).
    void ReadVerbForms(std::vector<TWord>& words) const
    {
        for (std::size_t i = 0; i < words.size(); ++i) {
            for (const TGlossVerb& form : GlossVerbs()) {
                const std::size_t after = i + form.words.size();
                const auto same = [](const std::string& formWord, const TWord& word) { return formWord == word.lower; };
                if (after > words.size() ||
                    !std::equal(form.words.begin(), form.words.end(), words.begin() + static_cast<std::ptrdiff_t>(i), same)) {
                    continue;
                }
                const bool causative = form.kind == TVerbFormKind::Causative;
                const std::size_t verbAt = causative ? PersonEnd(words, after) : after;
                if ((causative && verbAt == after) || verbAt >= words.size() ||
                    !IsBareVerb(words[verbAt])) {
                    continue;
                }
                const TRole role = causative                                 ? TRole::Causer
                                   : form.kind == TVerbFormKind::Invitation ? TRole::Invitation
                                   : form.kind == TVerbFormKind::Surely     ? TRole::Surely
                                                                             : TRole::Wish;
                for (std::size_t k = i; k < (causative ? i + 1 : after); ++k) {
                    words[k].role = role;
                    words[k].past = form.past;
                }
                words[verbAt].role = TRole::Verb;
                break;
            }
        }
    }

    // Where the person after a causative verb ends: a pronoun or name, or a noun with its article or
    // determiner; `at` itself when no person stands there.
    static std::size_t PersonEnd(const std::vector<TWord>& words, std::size_t at)
    {
        if (at < words.size() && (words[at].role == TRole::Pronoun || words[at].role == TRole::Name)) {
            return at + 1;
        }
        if (at + 1 < words.size() && (words[at].role == TRole::Article || words[at].role == TRole::Determiner) &&
            words[at + 1].role == TRole::Noun) {
            return at + 2;
        }
        return at;
    }

    // A verb in its base form ("clean", not "cleans" or "cleaned"), read as one.
    bool IsBareVerb(TWord& word) const
    {
        return IsLetter(word.text.front()) && !word.capital && ReadVerb(word) && word.base == word.lower;
    }

    TRole ContentRole(std::vector<TWord>& words, std::size_t i, bool clauseStart, bool afterVerbMarker) const
    {
        TWord& word = words[i];
        const TRole previous = i > 0 ? words[i - 1].role : TRole::Unknown;
        const bool inNounPhrase = previous == TRole::Article || previous == TRole::Determiner ||
                                  previous == TRole::Adjective || previous == TRole::Number ||
                                  previous == TRole::Preposition || previous == TRole::Noun;
        const bool nextStartsPhrase = i + 1 < words.size() &&
                                      (IsOneOf(words[i + 1].lower, Articles) || chooser_.Core(words[i + 1].lower, TWordSlot::Determiner) ||
                                       KnownAs(words[i + 1].lower, TWordSlot::Noun));
        if (word.lower.ends_with("est") && ReadSuperlative(word)) {
            return TRole::Adjective;
        }
        // "he is lighter", "lighter than me": a comparative after "be" ending its clause is its adjective (軽い),
        // never a noun the dictionary happens to hold ("lighter": ライター)
        const bool predicateEnds = i + 1 == words.size() || IsClauseMark(words[i + 1]) || words[i + 1].lower == "than";
        if (previous == TRole::Be && predicateEnds && ReadComparative(word)) {
            return TRole::Adjective;
        }
        // After "be" an adjective is the predicate ("was tired": 疲れている, not the passive of "tire"); so is
        // one joined to it ("smart and funny"). After "can be", "cannot be" an -ed form is what can be done
        // ("cannot be recovered": 回復できません).
        const bool ableBe = previous == TRole::Be && i >= 2 && IsOneOf(words[i - 2].lower, AbleModals) && word.lower.ends_with("ed");
        if (ableBe && ReadVerb(word) && word.participle) {
            return TRole::Verb;
        }
        const bool joinedToAdjective = previous == TRole::Coordinator && i >= 2 && words[i - 2].role == TRole::Adjective;
        if ((previous == TRole::Be || joinedToAdjective) && chooser_.Choose(word.lower, TWordSlot::Adjective)) {
            return TRole::Adjective;
        }
        // Before "are", "was", "have", "can" the opening word is the subject: "Changes are saved".
        const std::string_view next = i + 1 < words.size() ? std::string_view(words[i + 1].lower) : std::string_view();
        const bool beforeFinite = IsOneOf(next, BeForms) || IsOneOf(next, Auxiliaries) ||
                                  std::any_of(ModalWords.begin(), ModalWords.end(), [&](const TModalWord& m) { return m.english == next; });
        if (clauseStart && beforeFinite) {
            std::vector<std::string> forms = BaseFormCandidates(word.lower);
            forms.push_back(word.lower);
            if (std::any_of(forms.begin(), forms.end(), [&](const std::string& form) { return KnownAs(form, TWordSlot::Noun); })) {
                return TRole::Noun;
            }
        }
        const bool verbContext = afterVerbMarker || (clauseStart && nextStartsPhrase) || previous == TRole::Be;
        if (!inNounPhrase && verbContext && ReadVerb(word)) {
            return TRole::Verb;
        }
        // After a subject, an inflected verb ("The program reads the file", "my brother lives in Kyoto").
        const bool nextOpensPhrase = i + 1 == words.size() || IsClauseMark(words[i + 1]) ||
                                     IsOneOf(words[i + 1].lower, Articles) ||
                                     chooser_.Core(words[i + 1].lower, TWordSlot::Determiner) ||
                                     Postposition(words[i + 1].lower, TPrepositionUse::Action);
        if ((previous == TRole::Noun || previous == TRole::Name) && nextOpensPhrase && !VerbBefore(words, i) &&
            (word.lower.ends_with("s") || word.lower.ends_with("ed")) && ReadVerb(word) && word.base != word.lower) {
            return TRole::Verb;
        }
        const bool noun = KnownAs(word.lower, TWordSlot::Noun);
        const bool adjective = chooser_.Choose(word.lower, TWordSlot::Adjective).has_value();
        const bool nextIsNoun = i + 1 < words.size() && IsLetter(words[i + 1].text.front()) &&
                                !IsFunctionWord(words[i + 1].lower) && KnownAs(words[i + 1].lower, TWordSlot::Noun);
        const bool afterDegree = i > 0 && IsOneOf(words[i - 1].lower, DegreeAdverbs);
        // Before a noun an adjective is one, unless the two are a compound the dictionary knows.
        const bool compound = nextIsNoun && KnownAs(word.lower + " " + words[i + 1].lower, TWordSlot::Noun);
        if (adjective && (previous == TRole::Be || afterDegree || (nextIsNoun && !compound))) {
            return TRole::Adjective;
        }
        if (noun && (inNounPhrase || !frequency_.IsVerb(word.lower) ||
                     frequency_.Count(word.lower, TEnglishPart::Noun) >= frequency_.Count(word.lower, TEnglishPart::Verb))) {
            return TRole::Noun;
        }
        if (!noun && !adjective && ReadSuperlative(word)) {
            return TRole::Adjective;
        }
        if (ReadVerb(word)) {
            return TRole::Verb;
        }
        if (adjective) {
            return TRole::Adjective;
        }
        if (chooser_.Choose(word.lower, TWordSlot::Adverb)) {
            return TRole::Adverb;
        }
        return noun ? TRole::Noun : TRole::Unknown;
    }

    // Whether word i opens a noun phrase: an article, a determiner or a number ("have a friend").
    bool OpensNounPhrase(const std::vector<TWord>& words, std::size_t i) const
    {
        return i < words.size() && (IsOneOf(words[i].lower, Articles) || words[i].role == TRole::Number ||
                                    (chooser_.Core(words[i].lower, TWordSlot::Determiner) && !chooser_.Core(words[i].lower, TWordSlot::Pronoun)) ||
                                    BareNounAfterHave(words[i]));
    }

    // "do not have permission", "have time": a bare noun of the core lexicon that is no participle after
    // "have" makes it the verb, whose denial the gloss must keep ("have seen" stays a perfect).
    bool BareNounAfterHave(const TWord& word) const
    {
        if (!chooser_.Core(word.lower, TWordSlot::Noun) || chooser_.Core(word.lower, TWordSlot::Adverb)) {
            return false;
        }
        const std::vector<std::string> bases = BaseFormCandidates(word.lower);
        return std::none_of(bases.begin(), bases.end(), [&](const std::string& base) { return PastParticiple(base) == word.lower; }) &&
               PastParticiple(word.lower) != word.lower;
    }

    // Whether the word after "to" at i is a verb in its base form ("to open", not "to the server").
    bool InfinitiveFollows(const std::vector<TWord>& words, std::size_t i) const
    {
        if (i + 1 >= words.size() || words[i + 1].capital) {
            return false;
        }
        const std::string& next = words[i + 1].lower;
        if (IsOneOf(next, Articles) || chooser_.Core(next, TWordSlot::Determiner) || chooser_.Core(next, TWordSlot::Pronoun) ||
            !frequency_.IsVerb(next)) {
            return false;
        }
        const bool afterWish = i > 0 && (words[i - 1].lower.starts_with(Want) || IsOneOf(words[i - 1].lower, NeedVerbs) ||
                                         words[i - 1].lower.starts_with("need"));
        return afterWish || frequency_.Count(next, TEnglishPart::Verb) >= frequency_.Count(next, TEnglishPart::Noun);
    }

    // Whether the clause of word i has a verb or "be" before it.
    static bool VerbBefore(const std::vector<TWord>& words, std::size_t i)
    {
        while (i > 0 && !IsClauseMark(words[i - 1]) && words[i - 1].role != TRole::Unknown) {
            --i;
            if (words[i].role == TRole::Verb || words[i].role == TRole::Be) {
                return true;
            }
        }
        return false;
    }

    // "lighter", "bigger", "easier": the adjective it is the comparative of; nothing for a word that is an
    // adjective of its own ("clever", "proper").
    bool ReadComparative(TWord& word) const
    {
        const std::string& w = word.lower;
        if (!w.ends_with("er") || w.size() < 5 || chooser_.Choose(w, TWordSlot::Adjective)) {
            return false;
        }
        const std::optional<std::string> base = AdjectiveBefore(w, "er");
        word.base = base.value_or(word.base);
        word.comparative = base.has_value();
        return word.comparative;
    }

    // "largest", "biggest", "easiest": the adjective it is the superlative of.
    bool ReadSuperlative(TWord& word) const
    {
        const std::string& w = word.lower;
        // A word of its own in the core lexicon is no superlative ("latest": 最新, not 一番遅い).
        if (!w.ends_with("est") || w.size() < 5 || chooser_.Core(w, TWordSlot::Adjective)) {
            return false;
        }
        const std::optional<std::string> base = AdjectiveBefore(w, "est");
        word.base = base.value_or(word.base);
        word.superlative = base.has_value();
        return word.superlative;
    }

    // The adjective a word is with its degree ending cut off: large-st, bigg-er (big), easi-est (easy).
    std::optional<std::string> AdjectiveBefore(std::string_view word, std::string_view ending) const
    {
        const std::string stem(word.substr(0, word.size() - ending.size()));
        std::vector<std::string> bases{stem, stem + "e"};
        if (stem.size() > 2 && stem[stem.size() - 1] == stem[stem.size() - 2]) {
            bases.push_back(stem.substr(0, stem.size() - 1)); // bigger, biggest
        }
        if (stem.ends_with("i")) {
            bases.push_back(stem.substr(0, stem.size() - 1) + "y"); // easier, easiest
        }
        for (const std::string& base : bases) {
            if (chooser_.Choose(base, TWordSlot::Adjective)) {
                return base;
            }
        }
        return std::nullopt;
    }

    const TWordChooser& chooser_;
    const TEnglishFrequency& frequency_;
    const TNameWriter& names_;
};

// Writes the clauses of a read sentence in Japanese order.
// The sense of a modal at words[at]. "must be" before a state or feeling is a conclusion, before a
// conduct an obligation; before an adjective the table does not know said of a pronoun, neither: no
// modality at all, since an order the speaker never gave misleads more than a plain statement.
std::optional<TModality> MustBeModality(const std::vector<TWord>& words, std::size_t at, TModality modality)
{
    if (modality != TModality::Must || at + 1 >= words.size() || words[at + 1].role != TRole::Be) {
        return modality;
    }
    std::size_t next = at + 2;
    while (next < words.size() && words[next].role == TRole::Adverb) {
        ++next; // "must be very happy"
    }
    if (next >= words.size()) {
        return modality;
    }
    switch (MustBeSense(words[next].lower)) {
    case TMustBeSense::Conclusion:
        return TModality::MustBe;
    case TMustBeSense::Obligation:
        return TModality::Must;
    case TMustBeSense::Unknown:
        break;
    }
    // A person told of by a pronoun may be judged or told; a thing named ("The number must be positive")
    // is held to a requirement.
    if (words[next].role == TRole::Adjective && !words[next].participle && at > 0 && words[at - 1].role == TRole::Pronoun) {
        return std::nullopt;
    }
    return modality;
}

constexpr std::string_view AgreementParticle = "ね";

bool InNounPhrase(TRole role)
{
    return role == TRole::Article || role == TRole::Determiner || role == TRole::Adjective || role == TRole::Noun ||
           role == TRole::Name || role == TRole::Number;
}

// "apples, oranges, and bananas": the commas of a list of nouns join them as its last "and" or "or" does;
// read as clause marks, they would cut the list into clauses of a noun each (りんごを買いました、オレンジ).
void JoinListCommas(std::vector<TWord>& words)
{
    for (std::size_t i = 1; i + 1 < words.size(); ++i) {
        if (words[i].text != "," || (words[i - 1].role != TRole::Noun && words[i - 1].role != TRole::Name)) {
            continue;
        }
        std::size_t at = i + 1;
        std::vector<std::size_t> lone; // read as nouns once the list is sure
        // "eggs, milk and bread": a lone word between the list's marks is one of its nouns, though it
        // can be a verb ("milk": 絞る).
        const auto loneItem = [&](std::size_t k) {
            return k + 1 < words.size() && words[k].role == TRole::Verb && words[k - 1].text == "," &&
                   (words[k + 1].text == "," || words[k + 1].role == TRole::Coordinator);
        };
        while (true) {
            while (at < words.size() && (InNounPhrase(words[at].role) || loneItem(at))) {
                if (words[at].role == TRole::Verb) {
                    lone.push_back(at);
                }
                ++at;
            }
            if (at < words.size() && words[at].text == "," && at + 1 < words.size() && InNounPhrase(words[at + 1].role)) {
                ++at; // another comma of the list
                continue;
            }
            break;
        }
        const bool serialComma = at + 1 < words.size() && words[at].text == "," && words[at + 1].role == TRole::Coordinator;
        const std::size_t last = serialComma ? at + 1 : at;
        if (at == i + 1 && !(words[i + 1].role == TRole::Coordinator)) {
            continue;
        }
        if (last + 1 >= words.size() || words[last].role != TRole::Coordinator || !InNounPhrase(words[last + 1].role)) {
            continue;
        }
        for (const std::size_t item : lone) {
            words[item].role = TRole::Noun;
        }
        // A comma right before the last word is dropped; any other takes the last word's place.
        if (words[i + 1].role == TRole::Coordinator) {
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        words[i] = words[last];
    }
}

// "It is easy to learn this language": "it" stands for the act after "to", which is what is easy. The act
// becomes a clause of its own before the adjective's (この言語を習うのは、簡単です); read as a purpose, it would
// say what the ease is for (習うために).
std::vector<TClauseWords> WithActsAsTopics(std::vector<TClauseWords> clauses)
{
    std::vector<TClauseWords> result;
    for (TClauseWords& clause : clauses) {
        std::vector<TWord>& words = clause.words;
        const auto to = std::find_if(words.begin(), words.end(), [](const TWord& word) { return word.role == TRole::To; });
        // "easy for children to learn": the one "for" names is the act's doer (子供が習うのは).
        auto adjectiveEnd = to;
        if (to != words.end()) {
            const auto forWord = std::find_if(words.begin(), to, [](const TWord& word) { return word.lower == ForWord; });
            const bool doer = forWord != to && forWord + 1 != to &&
                              std::all_of(forWord + 1, to, [](const TWord& word) { return InNounPhrase(word.role) || word.role == TRole::Pronoun; });
            adjectiveEnd = doer ? forWord : to;
        }
        const bool dummyIt = words.size() > 4 && words[0].lower == "it" && words[1].role == TRole::Be && to != words.end() &&
                             to + 1 != words.end() && adjectiveEnd > words.begin() + 2 && (adjectiveEnd - 1)->role == TRole::Adjective &&
                             std::all_of(words.begin() + 2, adjectiveEnd, [](const TWord& word) {
                                 return word.role == TRole::Adjective || word.role == TRole::Adverb || word.role == TRole::Not;
                             });
        if (!dummyIt || clause.relative || !clause.connective.empty()) {
            result.push_back(std::move(clause));
            continue;
        }
        TClauseWords act;
        if (adjectiveEnd != to) {
            act.words.assign(std::make_move_iterator(adjectiveEnd + 1), std::make_move_iterator(to)); // the doer
        }
        act.words.insert(act.words.end(), std::make_move_iterator(to + 1), std::make_move_iterator(words.end()));
        act.actAsTopic = true;
        words.erase(adjectiveEnd, words.end());
        words.erase(words.begin()); // "it"
        result.push_back(std::move(act));
        result.push_back(std::move(clause));
    }
    return result;
}

// What Japanese says before an act asked about by a question word and "to" ("how to": どうやって), or nothing.
std::optional<std::string> AskedActWord(std::string_view english)
{
    static const std::vector<std::pair<std::string, std::string>> words = [] {
        std::vector<std::pair<std::string, std::string>> rows;
        for (const auto& row : DataRows(EngineDataFile(AskedActsFileName))) {
            if (row.size() >= 2) {
                rows.emplace_back(row[0], row[1]);
            }
        }
        return rows;
    }();
    const auto found = std::find_if(words.begin(), words.end(), [&](const auto& row) { return row.first == english; });
    return found == words.end() ? std::nullopt : std::optional(found->second);
}

// "I don't know how to use this machine": the act asked about is a clause of its own before the one that
// asks (どうやってこの機械を使うか、), as Japanese puts an embedded question.
std::vector<TClauseWords> WithAskedActs(std::vector<TClauseWords> clauses)
{
    std::vector<TClauseWords> result;
    for (TClauseWords& clause : clauses) {
        std::vector<TWord>& words = clause.words;
        std::size_t at = 1;
        while (at + 2 < words.size() && !(AskedActWord(words[at].lower) && words[at + 1].role == TRole::To && words[at + 2].role == TRole::Verb)) {
            ++at;
        }
        if (at + 2 >= words.size() || clause.relative) {
            result.push_back(std::move(clause));
            continue;
        }
        TClauseWords act;
        act.asked = *AskedActWord(words[at].lower);
        act.words.assign(std::make_move_iterator(words.begin() + static_cast<std::ptrdiff_t>(at) + 2), std::make_move_iterator(words.end()));
        words.erase(words.begin() + static_cast<std::ptrdiff_t>(at), words.end());
        result.push_back(std::move(act));
        result.push_back(std::move(clause));
    }
    return result;
}

// "My brother, who lives in Tokyo, is a doctor": a relative clause between commas describes the noun
// before it, the subject of the predicate after it. The two are one clause, with the relative written
// before its subject, as Japanese does (東京に住んでいる兄は); cut apart, the clause would lose its subject.
std::vector<TClauseWords> WithSubjectRelatives(std::vector<TClauseWords> clauses)
{
    std::vector<TClauseWords> result;
    for (std::size_t i = 0; i < clauses.size(); ++i) {
        const bool between = clauses[i].relative && !result.empty() && i + 1 < clauses.size() && !clauses[i + 1].words.empty() &&
                             clauses[i + 1].connective.empty() && !clauses[i + 1].relative && !result.back().words.empty() &&
                             result.back().connective.empty() && !result.back().relative &&
                             std::all_of(result.back().words.begin(), result.back().words.end(),
                                         [](const TWord& word) { return InNounPhrase(word.role) || word.role == TRole::Pronoun; });
        const TRole next = between ? clauses[i + 1].words.front().role : TRole::Unknown;
        if (!between || !(next == TRole::Be || next == TRole::Verb || next == TRole::Modal || next == TRole::Auxiliary || next == TRole::Not)) {
            result.push_back(std::move(clauses[i]));
            continue;
        }
        TClauseWords& subject = result.back();
        subject.subjectRelative = std::move(clauses[i].words);
        subject.words.insert(subject.words.end(), std::make_move_iterator(clauses[i + 1].words.begin()),
                             std::make_move_iterator(clauses[i + 1].words.end()));
        subject.but = subject.but || clauses[i + 1].but;
        ++i;
    }
    return result;
}

// The Japanese of an "-ever" word before a verb (its doer) and before anything else, or nothing.
std::optional<std::pair<std::string, std::string>> EverWord(std::string_view english)
{
    static const std::vector<std::array<std::string, 3>> words = [] {
        std::vector<std::array<std::string, 3>> rows;
        for (const auto& row : DataRows(EngineDataFile(EverWordsFileName))) {
            if (row.size() >= 3) {
                rows.push_back({std::string(row[0]), std::string(row[1]), std::string(row[2])});
            }
        }
        return rows;
    }();
    const auto found = std::find_if(words.begin(), words.end(), [&](const auto& row) { return row[0] == english; });
    return found == words.end() ? std::nullopt : std::optional(std::pair((*found)[1], (*found)[2]));
}

// "Whatever happens, don't give up": a first clause opened by an "-ever" word and closed by a comma is a
// concession (何が起こっても、); its word is said before it, as a doer when a verb follows.
std::vector<TClauseWords> WithConcessions(std::vector<TClauseWords> clauses)
{
    if (clauses.size() < 2 || clauses.front().words.size() < 2 || !clauses.front().connective.empty()) {
        return clauses;
    }
    TClauseWords& first = clauses.front();
    const auto ever = EverWord(first.words.front().lower);
    if (!ever) {
        return clauses;
    }
    first.asked = first.words[1].role == TRole::Verb ? ever->first : ever->second;
    first.concession = true;
    first.words.erase(first.words.begin());
    return clauses;
}

// "I read the book, which was very interesting": a verb whose past is spelt as its present ("read", "put")
// takes the past of the sentence it stands in, when another of its verbs tells it and nothing before the
// verb (a modal, "do", "to") makes it a present.
void TakeSentencePast(std::vector<TWord>& words)
{
    const bool past = std::any_of(words.begin(), words.end(), [](const TWord& word) {
        return (word.role == TRole::Verb && word.past && word.base != word.lower) ||
               (word.role == TRole::Be && (word.lower == "was" || word.lower == "were"));
    });
    if (!past) {
        return;
    }
    for (std::size_t i = 1; i < words.size(); ++i) {
        TWord& word = words[i];
        const TRole before = words[i - 1].role;
        if (word.role == TRole::Verb && word.base == word.lower && PastForm(word.base) == word.base &&
            (before == TRole::Pronoun || before == TRole::Noun || before == TRole::Name)) {
            word.past = true;
        }
    }
}

// "The man whose car was stolen called the police": "whose" and a state said of what the subject has
// (車が盗まれた) describe the subject, written before it; the predicate after is the subject's. Read
// word by word, "whose" would stand in the sentence and the two predicates run together.
template <typename TVerbReader>
std::vector<TClauseWords> WithWhoseRelatives(std::vector<TClauseWords> clauses, const TVerbReader& readVerb)
{
    for (TClauseWords& clause : clauses) {
        std::vector<TWord>& words = clause.words;
        const auto whose = std::find_if(words.begin(), words.end(), [](const TWord& word) { return word.lower == WhoseWord; });
        if (whose == words.begin() || whose == words.end() || !clause.subjectRelative.empty() ||
            !std::all_of(words.begin(), whose, [](const TWord& word) { return InNounPhrase(word.role); })) {
            continue;
        }
        auto be = std::find_if_not(whose + 1, words.end(), [](const TWord& word) { return InNounPhrase(word.role); });
        if (be == whose + 1 || be == words.end() || be->role != TRole::Be || be + 1 == words.end()) {
            continue;
        }
        const auto state = be + 1;
        const bool said = state->role == TRole::Adjective || (state->role == TRole::Verb && state->participle);
        const auto rest = state + 1;
        // "called the police" after the state: read as a noun (訪問) where a verb of its own ends the relative
        if (said && rest != words.end() && rest->role == TRole::Noun && readVerb(*rest) && rest->past) {
            rest->role = TRole::Verb;
        }
        if (!said || rest == words.end() ||
            !(rest->role == TRole::Verb || rest->role == TRole::Modal || rest->role == TRole::Be || rest->role == TRole::Auxiliary)) {
            continue;
        }
        clause.subjectRelative.assign(whose + 1, rest);
        words.erase(whose, rest);
    }
    return clauses;
}

// "Make sure (that) the stove is off": what is to be so is a clause of its own, the fact asked to be checked
// (コンロが消えていることを確認してください). "Make sure you lock", "be sure to lock" ask for the act itself,
// and are the verb forms' table's.
std::vector<TClauseWords> WithCheckedFacts(std::vector<TClauseWords> clauses)
{
    if (clauses.empty() || !clauses.front().connective.empty()) {
        return clauses;
    }
    std::vector<TWord>& words = clauses.front().words;
    const std::size_t start = !words.empty() && words.front().role == TRole::Please ? 1 : 0;
    if (words.size() < start + 4 || !IsOneOf(words[start].lower, SureVerbs) || words[start + 1].lower != SureWord) {
        return clauses;
    }
    const std::size_t fact = start + 2 + (words[start + 2].lower == "that" ? 1 : 0);
    if (fact >= words.size() || words[fact].lower == "you" || words[fact].role == TRole::To || words[fact].role == TRole::Surely) {
        return clauses;
    }
    TClauseWords checked;
    checked.checked = true;
    checked.words.assign(words.begin() + static_cast<std::ptrdiff_t>(fact), words.end());
    TWord check;
    check.text = check.lower = check.base = std::string(CheckVerb);
    check.role = TRole::Verb;
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(start), words.end());
    words.push_back(std::move(check));
    clauses.insert(clauses.begin(), std::move(checked));
    return clauses;
}

// Whether a predicate starts at the word: a verb, or a modal or denial before one ("don't": do not).
bool OpensPredicate(const std::vector<TWord>& words, std::size_t at)
{
    const TRole role = words[at].role;
    const bool deniedDo = role == TRole::Auxiliary && IsOneOf(words[at].lower, DoForms) && at + 1 < words.size() &&
                          words[at + 1].role == TRole::Not;
    return role == TRole::Verb || role == TRole::Modal || role == TRole::Not || role == TRole::Please || deniedDo;
}

// A question tag: an auxiliary, "be" or a modal (denied or not) and the pronoun it asks about, nothing else.
bool IsQuestionTag(const std::vector<TWord>& words)
{
    if (words.size() < 2 || words.size() > 3 || words.back().role != TRole::Pronoun) {
        return false;
    }
    return std::all_of(words.begin(), words.end() - 1, [](const TWord& word) {
        return word.role == TRole::Be || word.role == TRole::Auxiliary || word.role == TRole::Modal || word.role == TRole::Not;
    });
}

class TWriter {
public:
    TWriter(const TWordChooser& chooser, const TNameWriter& names)
        : chooser_(chooser)
        , names_(names)
    {
    }

    std::string NounText(const std::vector<TWord>& words, std::size_t& i) const
    {
        std::string text;
        while (i < words.size()) {
            if (i > 0 && words[i - 1].possessive && !text.empty() && !text.ends_with(NounLink)) {
                text += NounLink; // "John's book": ジョンの本
            }
            const TWord& word = words[i];
            if (word.role == TRole::Article) {
                ++i;
                continue;
            }
            if (word.role == TRole::Determiner || word.role == TRole::Pronoun) {
                text += chooser_.Core(word.lower, word.role == TRole::Determiner ? TWordSlot::Determiner : TWordSlot::Pronoun)->text;
                ++i;
                if (word.role == TRole::Pronoun) {
                    return text;
                }
                continue;
            }
            if (word.role == TRole::Number || word.role == TRole::Unknown) {
                text += word.text;
                ++i;
                continue;
            }
            if (word.role == TRole::Name) {
                const auto known = chooser_.Choose(word.lower, TWordSlot::Name);
                // "setup.exe", "Ctrl+C", "OK": a file, a key or a button is no name to write in Japanese
                const bool verbatim = word.text.find_first_of("+./_0123456789") != std::string::npos ||
                                      (SoftwareSenses() && IsKeyName(word.lower));
                if (verbatim) {
                    text += word.text;
                    ++i;
                    continue;
                }
                const auto written = known ? std::optional<std::string>(known->text)
                                     : names_ && !verbatim ? names_(word.text)
                                                           : std::nullopt;
                text += written.value_or(word.text);
                ++i;
                continue;
            }
            if (word.role == TRole::Adjective) {
                const auto adjective = AdjectiveOf(word);
                text += (word.superlative ? std::string(Most) : "") + Attributive(adjective->text, adjective->conjugationClass);
                ++i;
                continue;
            }
            if (word.role != TRole::Noun) {
                break;
            }
            text += Compound(words, i);
        }
        return text;
    }

    // The longest run of nouns from i that the dictionary knows as one ("disk space"), else the one noun.
    std::string Compound(const std::vector<TWord>& words, std::size_t& i) const
    {
        for (std::size_t length = LongestCompound; length >= 2; --length) {
            if (i + length > words.size()) {
                continue;
            }
            std::string run = words[i].lower;
            bool nouns = true;
            for (std::size_t k = 1; k < length; ++k) {
                nouns = nouns && (words[i + k].role == TRole::Noun || words[i + k].role == TRole::Verb);
                run += " " + words[i + k].lower;
            }
            if (nouns) {
                if (const auto noun = NounOf(run)) {
                    i += length;
                    return noun->text;
                }
            }
        }
        const auto noun = NounOf(words[i].lower);
        ++i;
        return noun ? noun->text : words[i - 1].text;
    }

    std::optional<TJapaneseWord> AdjectiveOf(const TWord& word) const
    {
        return chooser_.Choose(word.superlative || word.comparative ? word.base : word.lower, TWordSlot::Adjective);
    }

    std::optional<TJapaneseWord> NounOf(std::string_view english) const
    {
        if (auto noun = chooser_.Choose(english, TWordSlot::Noun)) {
            return noun;
        }
        for (const std::string& base : BaseFormCandidates(english)) {
            if (auto noun = chooser_.Choose(base, TWordSlot::Noun)) {
                return noun;
            }
        }
        return std::nullopt;
    }

    // One clause in Japanese order; `connective` is the word that makes it a clause of the next one.
    // `lastNounModifier` is a relative clause written before the clause's last noun phrase.
    std::string Clause(const std::vector<TWord>& allWords, const TConnective* connective, bool question,
                       const std::string& lastNounModifier = {}, bool mayAsk = true) const
    {
        // "There are many students": what is there is the subject, and the predicate ある or いる; read word
        // by word, "there" would be a place (そこは学生です).
        const bool thereIs = allWords.size() > 2 && allWords[0].lower == ThereWord && allWords[1].role == TRole::Be;
        const bool isThere = allWords.size() > 2 && allWords[1].lower == ThereWord && allWords[0].role == TRole::Be; // asked
        const bool existential = thereIs || isThere;
        std::vector<TWord> words(allWords);
        if (existential) {
            words.erase(words.begin() + (thereIs ? 0 : 1));
        }
        std::string subject;
        struct TPiece {
            std::string text;
            std::string preposition; // its postposition is chosen once the predicate is known
        };
        std::vector<TPiece> middle;      // places, times, objects, in the order written
        std::string adverbs;
        std::optional<TJapaneseWord> verb;
        std::string complement;          // after "be": a noun or adjective that is the predicate
        std::optional<TJapaneseWord> complementAdjective;
        TPredicateForm form;
        bool passive = false;
        bool causative = false;          // "made me clean": 掃除させる
        bool invitation = false;         // "would you like to come": 来ませんか
        bool perfect = false;            // "have" or "has" before a participle: "have never seen"
        bool seenPredicate = false;
        bool request = false;
        bool be = false;
        std::string pendingPreposition;
        std::string lastNoun;            // a noun phrase not yet placed: it may be followed by "of"
        std::string lastNounEnglish;     // its first English word ("it", "the")
        std::string subjectEnglish;
        bool lastNounIsObject = false;
        bool lastNounDenies = false;     // 誰も, 何も: も stands for its particle
        bool infinitiveDenied = false;   // "not to": the verb after "to" is the one denied
        bool subjectDenies = false;
        bool lastNounCommon = false;     // a common noun, no pronoun or name
        bool lastNounTime = false;       // a time word: "yesterday" takes no particle
        std::string mainVerb;            // the clause's verb as written: "want", "needs"
        std::size_t mainVerbAt = 0;
        bool commonSubject = false;
        bool perfectDone = false;        // "has been saved", "have not arrived": a perfect of a participle

        const auto placeNoun = [&] {
            if (lastNoun.empty()) {
                return;
            }
            if (!pendingPreposition.empty()) {
                middle.push_back({lastNoun, pendingPreposition});
                pendingPreposition.clear();
            } else if ((!seenPredicate || existential) && subject.empty()) {
                subject = lastNoun;
                subjectEnglish = lastNounEnglish;
                commonSubject = lastNounCommon;
                subjectDenies = lastNounDenies;
            } else if (be && !verb && complement.empty() && !lastNounTime) {
                complement = lastNoun;
            } else {
                const bool time = lastNounTime;
                middle.push_back({lastNoun + std::string(lastNounIsObject && !time && !lastNounDenies ? ObjectParticle : ""), ""});
            }
            lastNoun.clear();
            lastNounDenies = false;
        };

        bool deniedByNone = false; // "No student came", "Nobody came": the act is denied
        bool modalTakesDenial = false; // "may not" forbidding: the "not" is the prohibition's
        for (std::size_t i = 0; i < words.size();) {
            const TWord& word = words[i];
            // "no" before a thing, and "nobody", "nothing", deny the act; 誰も, 何も stand before it (誰もが
            // would be "everyone").
            if (word.lower == NoWord && i + 1 < words.size() &&
                (words[i + 1].role == TRole::Noun || words[i + 1].role == TRole::Adjective)) {
                deniedByNone = true;
                ++i;
                continue;
            }
            if (const auto none = std::find_if(NoneWords.begin(), NoneWords.end(), [&](const auto& row) { return row.first == word.lower; });
                none != NoneWords.end()) {
                placeNoun();
                deniedByNone = true;
                adverbs += none->second;
                ++i;
                continue;
            }
            switch (word.role) {
            case TRole::Article:
            case TRole::Determiner:
            case TRole::Pronoun:
            case TRole::Adjective:
            case TRole::Noun:
            case TRole::Name:
            case TRole::Number:
            case TRole::Unknown: {
                // "might be cold tomorrow": a time after the adjective is the state's time, not a noun it describes
                if (word.role == TRole::Adjective && (seenPredicate && be && !verb) &&
                    (i + 1 == words.size() || words[i + 1].role != TRole::Noun || TimeWord(words[i + 1].lower))) {
                    // "smart and funny": the first of two adjectives joined by "and" in its て-form (頭がよくて面白い);
                    // overwritten, it would be lost.
                    if (complementAdjective && i > 0 && words[i - 1].lower == "and") {
                        const auto joined = ConcessivePredicate(complementAdjective->text, complementAdjective->conjugationClass, {});
                        if (joined && joined->ends_with(AlsoParticle)) {
                            adverbs += joined->substr(0, joined->size() - AlsoParticle.size());
                        }
                    }
                    complementAdjective = AdjectiveOf(word);
                    // An adjective that is a verb in Japanese is a state: "tired": 疲れています.
                    form.progressive = form.progressive || (complementAdjective && IsVerbClass(complementAdjective->conjugationClass));
                    if (complementAdjective && word.superlative) {
                        adverbs += Most;
                    }
                    if (complementAdjective && i > 0 && words[i - 1].lower == Too && form.progressive) {
                        adverbs += TooAdverb; // "too tired": あまりに疲れています
                    } else if (complementAdjective && i > 0 && words[i - 1].lower == Too) {
                        // "too long": 長すぎる, a verb of class v1.
                        const std::string& text = complementAdjective->text;
                        const bool iAdjective = complementAdjective->conjugationClass == "adj-i" && text.ends_with("い");
                        complementAdjective = TJapaneseWord{
                            (iAdjective ? text.substr(0, text.size() - std::string_view("い").size()) : text) + "すぎる", "v1", "", ""};
                    }
                    ++i;
                    break;
                }
                // "got angry", "became famous": the state reached (怒りました, 有名になりました), never a thing got.
                const bool rightAfterChange = verb && i > 0 && mainVerbAt + 1 == i && IsOneOf(words[mainVerbAt].base, ChangeVerbs);
                if ((word.role == TRole::Adjective || word.role == TRole::Noun) && rightAfterChange && lastNoun.empty() &&
                    (i + 1 == words.size() || words[i + 1].role != TRole::Noun)) {
                    if (const auto reached = chooser_.Choose(word.lower, TWordSlot::Adjective)) {
                        const std::optional<std::string> adverbial = Adverbial(reached->text, reached->conjugationClass);
                        verb = adverbial ? TJapaneseWord{*adverbial + std::string(Become), std::string(BecomeClass), "", ""}
                             : IsVerbClass(reached->conjugationClass) ? *reached
                                                                      : verb;
                        if (subjectEnglish == "it") {
                            subject.clear(); // "it gets cold": the weather or the time of day, never a thing (寒くなる)
                        }
                        ++i;
                        break;
                    }
                }
                std::string noun = NounText(words, i);
                if (noun.empty()) {
                    ++i; // a word no phrase takes
                    break;
                }
                if (!lastNoun.empty() && pendingPreposition == "of") {
                    lastNoun = noun + std::string(NounLink) + lastNoun; // "the size of the file": ファイルのサイズ
                    pendingPreposition.clear();
                } else {
                    placeNoun();
                    lastNounCommon = word.role != TRole::Pronoun && word.role != TRole::Name &&
                                     !(i > 0 && (words[i - 1].role == TRole::Pronoun || words[i - 1].role == TRole::Name));
                    lastNoun = std::move(noun);
                    lastNounEnglish = words[i - 1].lower; // the head, last of the phrase
                    lastNounIsObject = seenPredicate && !be;
                    lastNounTime = TimeWord(word.lower).has_value();
                }
                break;
            }
            case TRole::Coordinator:
                if (!lastNoun.empty() && i + 1 < words.size() && words[i + 1].role != TRole::Verb) {
                    lastNoun += word.lower == "and" ? AndParticle : OrParticle;
                    std::size_t next = i + 1;
                    lastNoun += NounText(words, next);
                    i = next;
                } else {
                    ++i;
                }
                break;
            case TRole::Preposition:
                if (word.lower != "of" || lastNoun.empty()) {
                    placeNoun();
                }
                pendingPreposition = word.lower;
                ++i;
                break;
            case TRole::Be:
                placeNoun();
                be = true;
                seenPredicate = true;
                form.past = form.past || IsOneOf(word.lower, PastBeForms);
                ++i;
                break;
            case TRole::Auxiliary:
                placeNoun();
                if (i + 1 < words.size() && (words[i + 1].role == TRole::To || words[i + 1].lower == "to") && IsOneOf(word.lower, NeedVerbs)) {
                    verb = TJapaneseWord{}; // "have to": the verb after "to" takes its place
                    mainVerb = word.lower;
                    seenPredicate = true;
                }
                form.past = form.past || word.lower == "did" || word.lower == "had";
                perfectDone = perfectDone || (i + 1 < words.size() && IsOneOf(word.lower, PerfectAuxiliaries) &&
                                              (words[i + 1].participle || words[i + 1].lower == "been" || words[i + 1].role == TRole::Not));
                perfect = perfect || word.lower == "have" || word.lower == "has";
                ++i;
                break;
            case TRole::Modal:
                placeNoun();
                for (const TModalWord& modal : ModalWords) {
                    if (modal.english == word.lower) {
                        // "must have rained": a conclusion about the past, not an obligation (降ったに違いありません).
                        const bool perfectAfter = i + 1 < words.size() && words[i + 1].lower == "have";
                        const std::optional<TModality> sense =
                            modal.modality == TModality::Must && perfectAfter ? TModality::MustBe : MustBeModality(words, i, modal.modality);
                        if (sense) {
                            form.modalities.Add(*sense);
                        }
                        form.past = form.past || modal.past;
                    }
                }
                if (word.lower == MayWord && i + 1 < words.size() && words[i + 1].role == TRole::Not) {
                    // "may not": forbidden to the listener or to people named, of an act ("Visitors may not
                    // smoke": 吸ってはいけません); else a guess (来ないかもしれません). Left silent, the denial alone
                    // would say the act is simply not done.
                    // "may not be copied", "may not be used": of a thing handled, the notice's rule (コピーされては
                    // いけません); a guess of it is said with "might".
                    const TWord* act = i + 2 < words.size() ? &words[i + 2] : nullptr;
                    const bool handled = act != nullptr && act->role == TRole::Be && i + 3 < words.size() &&
                                         words[i + 3].role == TRole::Verb && words[i + 3].participle;
                    const bool forbidden = handled || (act != nullptr && act->role == TRole::Verb && !IsStateVerb(act->base) &&
                                                       (subjectEnglish == "you" || LivingNoun(subjectEnglish)));
                    form.modalities.Add(forbidden ? TModality::MustNot : TModality::Might);
                    modalTakesDenial = forbidden;
                }
                form.negative = form.negative || IsOneOf(word.lower, NegatedModals);
                // "could not": what was not possible ("could not be opened": 開けませんでした); "could" alone
                // may ask politely, and stays silent.
                if (word.lower == CouldWord && i + 1 < words.size() && words[i + 1].role == TRole::Not) {
                    form.modalities.Add(TModality::Can);
                    form.past = true;
                } else if (word.lower == CouldWord && i + 1 < words.size() && words[i + 1].role == TRole::Be) {
                    form.modalities.Add(TModality::Might); // "it could be true": a possibility, 本当かもしれません
                } else if (word.lower == MayWord && form.modalities.Empty() &&
                           ((i + 1 < words.size() && words[i + 1].role == TRole::Be) ||
                            (i + 2 < words.size() && words[i + 1].role == TRole::Not && words[i + 2].role == TRole::Be))) {
                    // "may be lost": no one is let be lost; a guess, 失われるかもしれません, never the plain fact
                    form.modalities.Add(TModality::Might);
                }
                ++i;
                break;
            case TRole::Denier: {
                const TDenyingWord* denying = FindDenyingWord(word.lower);
                if (denying->besideDenial && !form.negative && !deniedByNone) {
                    ++i;
                    break;
                }
                form.negative = form.negative || denying->denies;
                if (denying->pronoun) {
                    placeNoun();
                    lastNoun = std::string(denying->japanese);
                    lastNounDenies = true;
                    lastNounCommon = false;
                    lastNounIsObject = seenPredicate && !be;
                    lastNounTime = false;
                } else {
                    adverbs += denying->japanese;
                }
                ++i;
                break;
            }
            case TRole::Not:
                if (modalTakesDenial) {
                    modalTakesDenial = false; // the prohibition is the denial
                    ++i;
                    break;
                }
                if (word.lower == "not" && i + 1 < words.size() && words[i + 1].role == TRole::To) {
                    infinitiveDenied = true; // "decided not to go": the going is denied, not the deciding
                    ++i;
                    break;
                }
                form.negative = true;
                perfectDone = perfectDone || IsOneOf(word.lower, PerfectNegations);
                form.past = form.past || IsOneOf(word.lower, PastNegations) || word.lower == "didn't";
                if (perfect && word.lower == "never") {
                    form.modalities.Add(TModality::Experience); // "have never seen": 見たことがありません
                }
                ++i;
                break;
            case TRole::Causer:
                placeNoun();
                causative = true;
                form.past = form.past || word.past;
                pendingPreposition = CauseePreposition; // the person made to act takes に
                ++i;
                break;
            case TRole::Surely:
                request = true;
                if (i == 0 || words[i - 1].role != TRole::Surely) {
                    adverbs += SurelyAdverb; // once for the words of the form
                }
                ++i;
                break;
            case TRole::Invitation:
                invitation = true;
                ++i;
                break;
            case TRole::Wish:
                form.modalities.Add(TModality::Want);
                ++i;
                break;
            case TRole::Please:
                request = true;
                form.suggestion = word.lower == LetUs;
                ++i;
                break;
            case TRole::Adverb: {
                if (word.lower == Too && i + 1 < words.size() && words[i + 1].role == TRole::Adjective) {
                    ++i; // written with the adjective
                    break;
                }
                // "not yet": still not (まだ); "yet" asked: already (もう).
                const std::string_view yet = word.lower != "yet" ? std::string_view() : form.negative ? "still" : question ? "already" : "";
                const auto adverb = chooser_.Choose(yet.empty() ? word.lower : std::string(yet), TWordSlot::Adverb);
                adverbs += adverb ? adverb->text : word.text;
                ++i;
                break;
            }
            case TRole::To:
                placeNoun();
                ++i;
                break;
            case TRole::Verb: {
                placeNoun();
                const bool infinitive = i > 0 && words[i - 1].role == TRole::To;
                if (infinitive && infinitiveDenied) {
                    middle.push_back({PlainVerb(word, true) + std::string(DeniedPurpose), ""});
                    infinitiveDenied = false;
                    ++i;
                    break;
                }
                if (infinitive && verb && mainVerb.starts_with(Want)) {
                    form.modalities.Add(TModality::Want); // "wanted to go": 行きたかった
                    verb.reset();
                } else if (infinitive && verb && (IsOneOf(mainVerb, NeedVerbs) || mainVerb.starts_with("need")) && i >= 2 &&
                           words[i - 2].lower == mainVerb) {
                    // only right after its verb: "have permission to open" has a thing, and no duty
                    // "have to go": 行かなければならない; "don't have to go": 行かなくてもいい, never its opposite.
                    form.modalities.Add(form.negative ? TModality::NeedNot : TModality::Must);
                    form.negative = false;
                    verb.reset();
                } else if (infinitive) {
                    // Any other "to" and its verb tell the purpose: "to work abroad": 働くために.
                    middle.push_back({PlainVerb(word) + std::string(Purpose), ""});
                    ++i;
                    break;
                } else if (verb) {
                    // A second verb ("and writes"): its own plain form, before the rest.
                    middle.push_back({PlainVerb(word) + std::string(ClauseComma), ""});
                    ++i;
                    break;
                }
                mainVerb = word.lower;
                mainVerbAt = i;
                bool particleTaken = false;
                passive = be && word.participle;
                {
                    // A verb with an object, or in the passive, takes its transitive sense (閉める, not 閉まる).
                    const TRole next = i + 1 < words.size() ? words[i + 1].role : TRole::Unknown;
                    const bool objectFollows = next == TRole::Article || next == TRole::Determiner || next == TRole::Noun ||
                                               next == TRole::Adjective || next == TRole::Name || next == TRole::Pronoun;
                    verb = objectFollows || passive ? chooser_.Choose(word.base, TWordSlot::VerbWithObject) : std::nullopt;
                    if (!verb) {
                        verb = chooser_.Choose(word.base, TWordSlot::Verb);
                    }
                    // "turn off the computer", "pick up": a verb and its particle the core lexicon knows as one
                    // (消す); word by word, "turn" would be 曲がる and "off" a word of its own.
                    if (i + 1 < words.size() && IsOneOf(words[i + 1].lower, VerbParticles)) {
                        const std::string phrasal = word.base + " " + words[i + 1].lower;
                        const TRole after = i + 2 < words.size() ? words[i + 2].role : TRole::Unknown;
                        const bool objectAfter = after == TRole::Article || after == TRole::Determiner || after == TRole::Noun ||
                                                 after == TRole::Adjective || after == TRole::Name || after == TRole::Pronoun;
                        auto joined = objectAfter ? chooser_.Core(phrasal, TWordSlot::VerbWithObject) : std::nullopt;
                        if (!joined) {
                            joined = chooser_.Core(phrasal, TWordSlot::Verb);
                        }
                        if (joined) {
                            verb = joined;
                            particleTaken = true; // the particle is the verb's
                        }
                    }
                }
                form.past = form.past || (word.past && !be);
                if (word.gerund && be) {
                    form.progressive = true;
                }
                // "didn't eat breakfast" after a comma leaves its subject out but tells of the past: no request.
                // Only a verb's bare form asks: "Changes are saved" opens with no command.
                // Nor does a verb after "nobody", "nothing" or a modal: "Nothing could stop them" tells, never asks.
                const bool afterModal = i > 0 && words[i - 1].role == TRole::Modal;
                // "Thank you for coming" thanks the listener; it never asks anyone to thank
                const bool thanks = word.base == ThankVerb && i + 1 < words.size() && words[i + 1].lower == ThankedListener;
                request = request || (mayAsk && subject.empty() && !deniedByNone && !afterModal && !thanks && !seenPredicate && lastNoun.empty() &&
                                      !word.gerund && !word.past &&
                                      !form.past && connective == nullptr && !question && word.lower == word.base);
                seenPredicate = true;
                i += particleTaken ? 2 : 1;
                break;
            }
            }
        }
        if (!lastNoun.empty()) {
            lastNoun = lastNounModifier + lastNoun; // "the book that I read": 私が読んだ本
        }
        placeNoun();
        if (verb && verb->text.empty() && IsOneOf(mainVerb, NeedVerbs)) {
            // "you don't have to" with its verb left out: doing so is not needed (しなくてもいいです).
            verb = TJapaneseWord{std::string(DoVerb), std::string(DoVerbClass), "", ""};
            form.modalities.Add(form.negative ? TModality::NeedNot : TModality::Must);
            form.negative = false;
        }

        // An event told as news takes が ("An error occurred": エラーが発生しました); a subject described, は.
        // With no predicate at all the line is a noun phrase, and its noun stands alone.
        const bool hasPredicate = verb || be;
        if (deniedByNone) {
            form.negative = !form.negative;
        }
        if (perfectDone && !form.negative) {
            form.past = true; // a perfect is done: "has been saved": 保存されました
        } else if (passive && form.negative && !form.past && form.modalities.Empty()) {
            // Denied, a passive is a state not reached yet ("has not been saved": 保存されていません).
            form.progressive = true; // and so is "is not supported": サポートされていません
        }
        if (passive && form.modalities.Has(TModality::Can)) {
            passive = false; // "cannot be displayed": 表示できません
        }
        // "it rains", "it snowed": the weather is what falls (雨が降る), never a thing called それ.
        // "It is cold today": "it" of a state said with no thing named is the weather or the situation;
        // Japanese says the state alone (寒い), never それ. In a joined clause ("because it is easy") "it"
        // names the thing the sentence is about, and stays.
        if (subjectEnglish == "it" && be && !verb && complementAdjective && complement.empty() && connective == nullptr) {
            subject.clear();
        }
        bool weatherSubject = false;
        if (subjectEnglish == "it" && verb && !mainVerb.empty()) {
            const auto weather = chooser_.Choose(words[mainVerbAt].base, TWordSlot::Noun);
            if (weather && HasFlag(*weather, "weather")) {
                subject = weather->text;
                weatherSubject = true;
            }
        }
        if (existential && !verb && complement.empty() && !complementAdjective && !subject.empty()) {
            // what is there: alive, いる; else ある
            verb = LivingNoun(subjectEnglish) ? TJapaneseWord{"いる", "v1", "", ""} : TJapaneseWord{"ある", "v5r-i", "", ""};
            be = false;
            commonSubject = true;
        }
        const bool eventSubject = connective != nullptr || weatherSubject || existential || (verb && commonSubject && (passive || (form.past && !form.negative)));
        std::string japanese;
        if (!subject.empty()) {
            japanese += subject + std::string(!hasPredicate || subjectDenies ? "" : eventSubject ? SubjectParticle : TopicParticle);
        }
        const TPrepositionUse use = existential || (be && !verb && complement.empty() && !complementAdjective) ? TPrepositionUse::Place
                                                                                                               : TPrepositionUse::Action;
        for (const TPiece& piece : middle) {
            japanese += piece.text + (piece.preposition.empty() ? "" : Postposition(piece.preposition, use).value_or(""));
        }
        japanese += adverbs;
        const bool plain = connective != nullptr;
        const bool concessive = plain && connective->tense == ConcessiveTense;
        if (plain && connective->tense == "past") {
            form.past = true;
        } else if (plain && connective->tense == "nonpast") {
            form.past = false;
        }
        form.request = request && !plain && !form.suggestion && !invitation;
        if (form.modalities.Has(TModality::Experience)) {
            form.past = false; // the experience is had now; the act's past is in its た
        }
        // An invitation is asked in the negative, as Japanese asks it: 来ませんか.
        form.negative = form.negative || invitation;
        if (verb) {
            // A state ("know", "live", "have") is told as going on: 住んでいます.
            if (!form.request && !form.suggestion && form.modalities.Empty() && !causative &&
                (HasFlag(*verb, "state") || (HasFlag(*verb, "state-yes") && !form.negative))) {
                form.progressive = true;
            }
            std::optional<TJapaneseWord> written = verb;
            // "can be opened", "cannot be deleted": what can be done is the act's potential (開けます,
            // 削除できません); a passive would lose the "can"
            if (passive && !form.modalities.Has(TModality::Can)) {
                if (const auto passiveVerb = PassiveForm(verb->text, verb->conjugationClass)) {
                    written = TJapaneseWord{*passiveVerb, "v1", "", ""};
                }
            }
            if (causative) {
                if (const auto causativeVerb = VoiceForm(verb->text, verb->conjugationClass, TVoice::Causative)) {
                    written = TJapaneseWord{*causativeVerb, "v1", "", ""};
                }
            }
            auto predicate = PredicateKeepingSense(written->text, written->conjugationClass, form, plain, concessive);
            if (plain && connective->tense == StemTense) {
                // "while driving": the stem before ながら (運転しながら), of a plain act only.
                const auto polite = PolitePredicate(written->text, written->conjugationClass, {});
                predicate = polite && polite->ends_with(PoliteEnding) ? std::optional(polite->substr(0, polite->size() - PoliteEnding.size()))
                                                                    : std::nullopt;
            }
            japanese += predicate.value_or(written->text);
        } else if (complementAdjective && plain && !concessive &&
                   (complementAdjective->conjugationClass == "adj-na" || complementAdjective->conjugationClass == "n") && !form.past &&
                   !form.negative) {
            // "because she is sick": 病気なので; before a connective that is a noun (場合, とき) a na-adjective
            // takes な, as before any noun: 必要な場合.
            const bool beforeNoun = connective->copula == NounLink && complementAdjective->conjugationClass == "adj-na";
            japanese += complementAdjective->text + (beforeNoun ? std::string(NaLink) : connective->copula);
        } else if (complementAdjective) {
            const auto predicate =
                PredicateKeepingSense(complementAdjective->text, complementAdjective->conjugationClass, form, plain, concessive);
            japanese += predicate.value_or(complementAdjective->text);
        } else if (!complement.empty()) {
            if (concessive) {
                japanese += ConcessivePredicate(complement, "n", form).value_or(complement);
            } else if (plain) {
                const auto predicate = PlainPredicate(complement, "n", form);
                japanese += form.past || form.negative ? predicate.value_or(complement) : complement + connective->copula;
            } else {
                japanese += PolitePredicate(complement, "n", form).value_or(complement + std::string(Copula));
            }
        } else if (be && !japanese.empty()) {
            // "The printer is out of paper": where something is.
            japanese += (plain ? PlainPredicate("ある", "v5r-i", form) : PolitePredicate("ある", "v5r-i", form)).value_or("");
        }
        if (plain) {
            japanese += connective->japanese;
        } else if ((question || invitation) && hasPredicate) {
            japanese += QuestionEnding;
        }
        return japanese;
    }

    // A verb in its plain present form.
    std::string PlainVerb(const TWord& word, bool negative = false) const
    {
        const auto verb = chooser_.Choose(word.base, TWordSlot::Verb);
        if (!verb) {
            return word.text;
        }
        TPredicateForm form;
        form.negative = negative;
        return PlainPredicate(verb->text, verb->conjugationClass, form).value_or(verb->text);
    }

private:
    const TWordChooser& chooser_;
    const TNameWriter& names_;
};

} // namespace

namespace {

// "I am sure (that) he is right": the speaker's certainty of a fact, which the rules write as a thought
// (彼は正しいと思います); word by word, "sure" would be lost and "right" said of the speaker (私は正しい).
std::optional<std::string> SureOfAFact(const TSentenceRules& rules, const std::vector<TWord>& words, std::string_view endMark)
{
    if (!rules || words.size() < 5 || words[0].role != TRole::Pronoun || words[1].role != TRole::Be || words[2].lower != SureWord) {
        return std::nullopt;
    }
    const std::size_t fact = words[3].lower == "that" ? 4 : 3;
    if (fact + 1 >= words.size() || words[fact].role == TRole::To || words[fact].lower == "of" || words[fact].lower == "if") {
        return std::nullopt;
    }
    const bool past = words[1].lower == "was" || words[1].lower == "were";
    const bool third = words[1].lower == "is" || (words[1].lower == "was" && words[0].lower != "i");
    std::string english = words[0].text + (past ? " thought that" : third ? " thinks that" : " think that");
    for (std::size_t i = fact; i < words.size(); ++i) {
        if (IsClauseMark(words[i])) {
            return std::nullopt; // one fact only
        }
        english += " " + words[i].text + (words[i].possessive ? "'s" : "");
    }
    return rules(english + (endMark.empty() ? "." : std::string(endMark)));
}

} // namespace

std::string TOrderedGlosser::Gloss(std::string_view sentence) const
{
    while (!sentence.empty() && (sentence.back() == ' ' || sentence.back() == '\t')) {
        sentence.remove_suffix(1);
    }
    std::string_view endMark;
    while (!sentence.empty() && (sentence.back() == '.' || sentence.back() == '?' || sentence.back() == '!')) {
        endMark = sentence.substr(sentence.size() - 1);
        sentence.remove_suffix(1);
    }
    std::vector<TWord> words = Tokenize(sentence);
    const TReader reader(chooser_, frequency_, names_);
    reader.Read(words);
    // "while driving" read with "driving" as a noun (運転間に): after "while" alone, an -ing is the act.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        TWord& next = words[i + 1];
        if (words[i].lower == "while" && next.lower.ends_with("ing") && next.role != TRole::Verb && reader.ReadVerb(next) && next.gerund) {
            next.role = TRole::Verb;
        }
    }
    JoinListCommas(words);
    TakeSentencePast(words);
    if (std::optional<std::string> sure = SureOfAFact(rules_, words, endMark)) {
        return *sure;
    }

    // Clauses, cut at marks and at the words that open a clause; a connective's clause goes before
    // the clause it is joined to, as in Japanese.
    std::vector<TClauseWords> clauses(1);
    for (std::size_t at = 0; at < words.size(); ++at) {
        TWord& word = words[at];
        // ", and he also lost his keys": "and" opening a clause of its own after the comma is the comma's.
        if (word.role == TRole::Coordinator && clauses.back().words.empty() && at + 1 < words.size() &&
            words[at + 1].role == TRole::Pronoun) {
            continue;
        }
        // "Do not open the door and wait here": "and" before a second act cuts the clause; left inside
        // it, the acts would share and swap their objects (ドアを待つ).
        if (word.role == TRole::Coordinator && at + 1 < words.size() && !clauses.back().words.empty() &&
            OpensPredicate(words, at + 1)) {
            const bool alternative = word.lower == OrWord; // "stay here or go home": one act or the other
            clauses.back().alternative = alternative;
            clauses.emplace_back();
            clauses.back().continues = alternative;
            continue;
        }
        const bool afterNoun = !clauses.back().words.empty() &&
                               (clauses.back().words.back().role == TRole::Noun || clauses.back().words.back().role == TRole::Name);
        // "not sure if he will come", "wonder if": whether, a question, never a condition
        const bool askedIf = word.lower == "if" && !clauses.back().words.empty() &&
                             (IsQuestionVerb(clauses.back().words.back().lower) || IsQuestionVerb(clauses.back().words.back().base));
        const bool opens = FindConnective(word.lower) != nullptr || IsOneOf(word.lower, ClauseBreaks) ||
                           (afterNoun && IsOneOf(word.lower, RelativesAfterNoun));
        if (IsClauseMark(word) || (opens && word.role != TRole::Name && word.role != TRole::Adverb)) {
            if (word.lower == So) {
                // The reason is the clause before; it keeps its place.
                auto reason = std::find_if(clauses.rbegin(), clauses.rend(), [](const TClauseWords& c) { return !c.words.empty(); });
                if (reason != clauses.rend() && reason->connective.empty()) {
                    reason->connective = word.lower;
                }
                if (!clauses.back().words.empty()) {
                    clauses.emplace_back();
                }
                continue;
            }
            if (!clauses.back().words.empty() || !clauses.back().connective.empty()) {
                clauses.emplace_back();
            }
            if (!IsClauseMark(word) && FindConnective(word.lower) != nullptr) {
                clauses.back().connective = askedIf ? std::string(Whether) : word.lower;
            }
            // "while driving": one doer doing two things at once, the act said by its stem (運転しながら)
            if (word.lower == "while" && at + 1 < words.size() && words[at + 1].gerund && FindConnective(WhileDoing) != nullptr) {
                clauses.back().connective = std::string(WhileDoing);
            }
            clauses.back().but = clauses.back().but || word.lower == "but";
            clauses.back().relative = clauses.back().relative || (opens && word.lower != "but" && FindConnective(word.lower) == nullptr);
            continue;
        }
        clauses.back().words.push_back(std::move(word));
    }
    clauses = WithCheckedFacts(std::move(clauses));
    clauses = WithWhoseRelatives(WithConcessions(std::move(clauses)), [&](TWord& word) { return reader.ReadVerb(word); });
    clauses = WithAskedActs(WithActsAsTopics(WithSubjectRelatives(std::move(clauses))));
    std::vector<const TClauseWords*> ordered;
    for (std::size_t i = 0; i < clauses.size(); ++i) {
        // A clause that opens with a connective is written before the clause it follows, unless it
        // leads the sentence already.
        if (!clauses[i].connective.empty() && clauses[i].connective != So && i > 0 && clauses[i - 1].connective.empty()) {
            ordered.insert(ordered.end() - 1, &clauses[i]);
        } else {
            ordered.push_back(&clauses[i]);
        }
    }
    // "It's cold, isn't it?": the tag asks for agreement with what was said, which Japanese says with ね;
    // glossed word by word it would deny the statement (それではありませんか).
    const bool tagged = endMark == "?" && ordered.size() > 1 && IsQuestionTag(ordered.back()->words);
    if (tagged) {
        ordered.pop_back();
    }
    const TWriter writer(chooser_, names_);
    // A relative clause that ends the sentence goes before the last noun of the clause it follows.
    std::string relative;
    if (ordered.size() > 1 && ordered.back()->relative && !ordered.back()->words.empty() &&
        !ordered[ordered.size() - 2]->relative) {
        relative = writer.Clause(ordered.back()->words, &RelativeClause, false);
        ordered.pop_back();
    }
    std::string japanese;
    const bool question = endMark == "?" && !tagged;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        if (ordered[i]->words.empty()) {
            continue;
        }
        const bool last = i + 1 == ordered.size();
        const TConnective* connective = last                    ? nullptr
                                        : ordered[i]->alternative ? &AlternativeLink
                                        : ordered[i]->actAsTopic  ? &ActAsTopicLink
                                        : ordered[i]->concession  ? &ConcessionLink
                                        : ordered[i]->checked     ? &CheckedFactLink
                                        : !ordered[i]->asked.empty() ? &AskedActLink
                                                                  : FindConnective(ordered[i]->connective);
        std::vector<TWord> partial;
        const std::vector<TWord>& words = ordered[i]->words;
        for (std::size_t j = 0; connective == nullptr && j + 2 < words.size(); ++j) {
            if (words[j].lower == "not" && IsOneOf(words[j + 1].lower, UniversalWords)) {
                partial = words;
                partial.erase(partial.begin() + static_cast<std::ptrdiff_t>(j));
                break;
            }
        }
        std::string clause;
        if (!partial.empty()) {
            clause = writer.Clause(partial, &PartialDenial, false, last ? relative : std::string());
        }
        if (clause.empty() && connective == nullptr && !ordered[i]->relative && !ordered[i]->continues && rules_ && ordered.size() > 1 &&
            !(last && !relative.empty())) {
            std::string english;
            for (const TWord& word : ordered[i]->words) {
                english += (english.empty() ? "" : " ") + word.text + (word.possessive ? "'s" : "");
            }
            english += last && !endMark.empty() ? endMark : ".";
            if (std::optional<std::string> translated = rules_(english)) {
                clause = std::move(*translated);
                if (clause.ends_with(FullStop)) {
                    clause.resize(clause.size() - FullStop.size());
                }
            }
        }
        if (clause.empty()) {
            clause = writer.Clause(ordered[i]->words, connective, question && last, last ? relative : std::string(), !ordered[i]->continues);
            if (!clause.empty()) {
                clause = ordered[i]->asked + clause;
            }
        }
        if (clause.empty()) {
            continue;
        }
        if (!ordered[i]->subjectRelative.empty()) {
            clause = writer.Clause(ordered[i]->subjectRelative, &RelativeClause, false) + clause;
        }
        // The act "it" stood for is the topic of what follows it, with no comma between (習うのは難しいです).
        const bool afterTopic = i > 0 && (ordered[i - 1]->actAsTopic || ordered[i - 1]->checked) && !ordered[i - 1]->words.empty();
        if (!japanese.empty() && !japanese.ends_with(ClauseComma) && !afterTopic) {
            japanese += (ordered[i]->but ? std::string(ButParticle) : "") + std::string(ClauseComma);
        }
        japanese += clause;
    }
    if (tagged) {
        japanese += AgreementParticle;
    }
    if (!endMark.empty()) {
        // A question with a predicate ends in か。; a noun alone keeps its question mark.
        japanese += question && !japanese.ends_with(QuestionEnding) ? QuestionMark : FullStop;
    }
    return japanese;
}

std::optional<std::string> TOrderedGlosser::Heading(std::string_view line) const
{
    if (line.empty() || line.back() == '.' || line.back() == '?' || line.back() == '!') {
        return std::nullopt;
    }
    std::vector<TWord> words = Tokenize(line);
    if (words.size() < 2 || !words.front().capital) {
        return std::nullopt;
    }
    const TReader reader(chooser_, frequency_, names_);
    TWord action = words.front();
    if (!reader.ReadVerb(action) || !action.gerund) {
        return std::nullopt;
    }
    std::vector<TWord> rest(words.begin() + 1, words.end());
    reader.Read(rest);
    std::size_t i = 0;
    const TWriter writer(chooser_, names_);
    const std::string thing = writer.NounText(rest, i);
    if (thing.empty() || i != rest.size()) {
        return std::nullopt;
    }
    // The action as a noun: a verb of class vs is its noun already (インストール); else the noun of the
    // English word, when the dictionary has one.
    const auto verb = chooser_.Choose(action.base, TWordSlot::Verb);
    std::optional<std::string> noun;
    if (verb && verb->conjugationClass == "vs") {
        noun = verb->text;
    } else if (const auto asNoun = chooser_.Choose(action.base, TWordSlot::Noun)) {
        noun = asNoun->text;
    }
    if (!noun) {
        return std::nullopt;
    }
    return thing + std::string(NounLink) + *noun;
}
