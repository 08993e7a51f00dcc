#include "engine/english/OrderedGloss.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"
#include "engine/dictionary/PrepositionTransfer.h"
#include "engine/english/EnglishAnalysis.h"
#include "engine/english/EnglishMorphology.h"
#include "engine/english/Fragments.h"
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
    bool possessive = false;  // "John's": の after it
};

// A clause of the sentence and the word that joined it to the one after it ("before", "if").
struct TClauseWords {
    std::vector<TWord> words;
    std::string connective; // the English word, lower case; empty for the main clause or a comma
    bool but = false;       // opened by "but": the clause before it ends in が
    bool relative = false;  // opened by "who", "which", or "that"/"where" after a noun: no sentence of its own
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
    TModalWord{"had-better", TModality::Should, false},
};
constexpr std::string_view CouldWord = "could";
constexpr std::string_view MayWord = "may";
constexpr std::array AbleModals{std::string_view("can"), std::string_view("cannot"), std::string_view("can't"),
                                std::string_view("could")};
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

enum class TVerbFormKind { Causative, Invitation, Wish };

constexpr std::pair<std::string_view, TVerbFormKind> VerbFormKindNames[] = {
    {"causative", TVerbFormKind::Causative}, {"invitation", TVerbFormKind::Invitation}, {"wish", TVerbFormKind::Wish}};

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
                const bool keystroke = text[at] == '+' && IsKeyName(Lower(text.substr(start, at - start)));
                return at + 1 < text.size() && (keystroke || text[at] == '.' || text[at] == '_') &&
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
                                                 bool plain)
{
    const auto conjugate = [&](const TPredicateForm& tried) {
        return plain ? PlainPredicate(word, conjugationClass, tried) : PolitePredicate(word, conjugationClass, tried);
    };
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
                const TRole role = causative ? TRole::Causer : form.kind == TVerbFormKind::Invitation ? TRole::Invitation : TRole::Wish;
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
        // After "be" an adjective is the predicate ("was tired": 疲れている, not the passive of "tire"); after
        // "can be", "cannot be" an -ed form is what can be done ("cannot be recovered": 回復できません).
        const bool ableBe = previous == TRole::Be && i >= 2 && IsOneOf(words[i - 2].lower, AbleModals) && word.lower.ends_with("ed");
        if (ableBe && ReadVerb(word) && word.participle) {
            return TRole::Verb;
        }
        if (previous == TRole::Be && chooser_.Choose(word.lower, TWordSlot::Adjective)) {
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

    // "largest", "biggest", "easiest": the adjective it is the superlative of.
    bool ReadSuperlative(TWord& word) const
    {
        const std::string& w = word.lower;
        // A word of its own in the core lexicon is no superlative ("latest": 最新, not 一番遅い).
        if (!w.ends_with("est") || w.size() < 5 || chooser_.Core(w, TWordSlot::Adjective)) {
            return false;
        }
        const std::string stem = w.substr(0, w.size() - 3);
        std::vector<std::string> bases{stem, stem + "e"};
        if (stem.size() > 2 && stem[stem.size() - 1] == stem[stem.size() - 2]) {
            bases.push_back(stem.substr(0, stem.size() - 1)); // biggest
        }
        if (stem.ends_with("i")) {
            bases.push_back(stem.substr(0, stem.size() - 1) + "y"); // easiest
        }
        for (const std::string& base : bases) {
            if (chooser_.Choose(base, TWordSlot::Adjective)) {
                word.base = base;
                word.superlative = true;
                return true;
            }
        }
        return false;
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
        return chooser_.Choose(word.superlative ? word.base : word.lower, TWordSlot::Adjective);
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
    std::string Clause(const std::vector<TWord>& words, const TConnective* connective, bool question,
                       const std::string& lastNounModifier = {}) const
    {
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
        bool lastNounIsObject = false;
        bool lastNounDenies = false;     // 誰も, 何も: も stands for its particle
        bool infinitiveDenied = false;   // "not to": the verb after "to" is the one denied
        bool subjectDenies = false;
        bool lastNounCommon = false;     // a common noun, no pronoun or name
        bool lastNounTime = false;       // a time word: "yesterday" takes no particle
        std::string mainVerb;            // the clause's verb as written: "want", "needs"
        bool commonSubject = false;
        bool perfectDone = false;        // "has been saved", "have not arrived": a perfect of a participle

        const auto placeNoun = [&] {
            if (lastNoun.empty()) {
                return;
            }
            if (!pendingPreposition.empty()) {
                middle.push_back({lastNoun, pendingPreposition});
                pendingPreposition.clear();
            } else if (!seenPredicate && subject.empty()) {
                subject = lastNoun;
                commonSubject = lastNounCommon;
                subjectDenies = lastNounDenies;
            } else if (be && !verb && complement.empty()) {
                complement = lastNoun;
            } else {
                const bool time = lastNounTime;
                middle.push_back({lastNoun + std::string(lastNounIsObject && !time && !lastNounDenies ? ObjectParticle : ""), ""});
            }
            lastNoun.clear();
            lastNounDenies = false;
        };

        bool deniedByNone = false; // "No student came", "Nobody came": the act is denied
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
                if (word.role == TRole::Adjective && (seenPredicate && be && !verb) &&
                    (i + 1 == words.size() || words[i + 1].role != TRole::Noun)) {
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
                }
                form.past = form.past || (word.past && !be);
                if (word.gerund && be) {
                    form.progressive = true;
                }
                // "didn't eat breakfast" after a comma leaves its subject out but tells of the past: no request.
                // Only a verb's bare form asks: "Changes are saved" opens with no command.
                // Nor does a verb after "nobody", "nothing" or a modal: "Nothing could stop them" tells, never asks.
                const bool afterModal = i > 0 && words[i - 1].role == TRole::Modal;
                request = request || (subject.empty() && !deniedByNone && !afterModal && !seenPredicate && lastNoun.empty() &&
                                      !word.gerund && !word.past &&
                                      !form.past && connective == nullptr && !question && word.lower == word.base);
                seenPredicate = true;
                ++i;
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
        const bool eventSubject = connective != nullptr || (verb && commonSubject && (passive || (form.past && !form.negative)));
        std::string japanese;
        if (!subject.empty()) {
            japanese += subject + std::string(!hasPredicate || subjectDenies ? "" : eventSubject ? SubjectParticle : TopicParticle);
        }
        const TPrepositionUse use = be && !verb && complement.empty() && !complementAdjective ? TPrepositionUse::Place
                                                                                              : TPrepositionUse::Action;
        for (const TPiece& piece : middle) {
            japanese += piece.text + (piece.preposition.empty() ? "" : Postposition(piece.preposition, use).value_or(""));
        }
        japanese += adverbs;
        const bool plain = connective != nullptr;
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
            const auto predicate = PredicateKeepingSense(written->text, written->conjugationClass, form, plain);
            japanese += predicate.value_or(written->text);
        } else if (complementAdjective && plain &&
                   (complementAdjective->conjugationClass == "adj-na" || complementAdjective->conjugationClass == "n") && !form.past &&
                   !form.negative) {
            japanese += complementAdjective->text + connective->copula; // "because she is sick": 病気なので
        } else if (complementAdjective) {
            const auto predicate = PredicateKeepingSense(complementAdjective->text, complementAdjective->conjugationClass, form, plain);
            japanese += predicate.value_or(complementAdjective->text);
        } else if (!complement.empty()) {
            if (plain) {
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
    TReader(chooser_, frequency_, names_).Read(words);

    // Clauses, cut at marks and at the words that open a clause; a connective's clause goes before
    // the clause it is joined to, as in Japanese.
    std::vector<TClauseWords> clauses(1);
    for (TWord& word : words) {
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
            clauses.back().but = clauses.back().but || word.lower == "but";
            clauses.back().relative = clauses.back().relative || (opens && word.lower != "but" && FindConnective(word.lower) == nullptr);
            continue;
        }
        clauses.back().words.push_back(std::move(word));
    }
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
        const TConnective* connective = last ? nullptr : FindConnective(ordered[i]->connective);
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
        if (clause.empty() && connective == nullptr && !ordered[i]->relative && rules_ && ordered.size() > 1 && !(last && !relative.empty())) {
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
            clause = writer.Clause(ordered[i]->words, connective, question && last, last ? relative : std::string());
        }
        if (clause.empty()) {
            continue;
        }
        if (!japanese.empty() && !japanese.ends_with(ClauseComma)) {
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
