#include "engine/EnglishToJapanese.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"
#include "engine/Numbers.h"
#include "engine/dictionary/PrepositionTransfer.h"
#include "engine/dictionary/UserDictionary.h"
#include "engine/english/EnglishCatenatives.h"
#include "engine/english/EnglishMorphology.h"
#include "engine/english/Fragments.h"
#include "engine/english/EnglishPronouns.h"
#include "engine/english/EnglishUnsureWords.h"
#include "engine/english/LoneWords.h"
#include "engine/japanese/JapaneseConjugation.h"

#include <algorithm>
#include <array>
#include <future>

struct TEnglishToJapanese::TTables {
    struct TCounter {
        std::string counter;
        bool alive = false;
        bool unit = false; // the noun is a measure itself: 十時, 三年
        std::vector<std::string> nouns;
        bool digits = false; // a measure written after its digits as they stand: 15MB, 80%
    };
    struct TPair {
        std::string english;
        std::string japanese;
        std::string particle; // of a time word: に, or empty
    };
    struct TConnective {
        std::string english;
        std::string japanese;
        std::string tense;    // "tense": the clause's own; "nonpast"; "past"
        std::string copula;   // what stands for だ before the connective
    };
    std::vector<TCounter> counters;
    std::vector<TPair> timeWords;
    std::vector<TConnective> connectives;
    struct TContraction {
        std::string contraction; // lower case: "gonna"
        std::string full;        // "going to"
    };
    std::vector<TContraction> contractions;
};

namespace {

using TTables = TEnglishToJapanese::TTables;

constexpr std::string_view CountersFileName = "counters.tsv";
constexpr std::string_view TimeWordsFileName = "time-words.tsv";
constexpr std::string_view ConnectivesFileName = "connectives.tsv";
constexpr std::string_view ContractionsFileName = "contractions.tsv";
constexpr std::string_view PlainCopula = "だ";
constexpr std::string_view BeWord = "be "; // the first word of "be born"
constexpr std::string_view PastCopula = "だった";
// The tense column's value for a connective after a て-form (来てから).
constexpr std::string_view TeFormTense = "te";
constexpr std::string_view ConcessiveTense = "te-even"; // the tense column's value of "even if": 降っても
constexpr std::string_view SinceConnective = "since";
constexpr std::string_view UnlessConnective = "unless";
constexpr std::string_view IfStateConnective = "if state"; // the row of "if" before a state: なら
constexpr std::string_view WhileDoingConnective = "while doing"; // the row of one person's two acts at once
constexpr std::string_view StemTense = "stem"; // the tense column's value for a connective after the stem (しながら)
// Verbs whose perfect goes on to now: "have lived here since ..." is 住んでいます.
constexpr std::array LastingVerbs{std::string_view("live"), std::string_view("work"), std::string_view("stay"),
                                  std::string_view("know"), std::string_view("study"), std::string_view("wait"),
                                  std::string_view("teach"), std::string_view("be"), std::string_view("want"),
                                  std::string_view("love"), std::string_view("like")};
constexpr std::string_view ClauseComma = "、";
// Two statements joined by "but": the first closed by が and a comma.
constexpr std::string_view ButJoint = ", but ";
constexpr std::string_view ButJapanese = "が、";
// An act told after another ("..., and then I watched TV"): two sentences, the second opened by それから.
constexpr std::array ThenJoints{std::string_view(", and then "), std::string_view(", then ")};
constexpr std::string_view ThenJapanese = "それから、";
constexpr std::string_view NaAdjectiveClass = "adj-na";
constexpr std::string_view NaAttributive = "な";
constexpr std::string_view NounCopula = "の"; // だ before a connective that is a noun: 子供のとき
// A relative clause before its noun: the plain predicate in its own tense, の for だ.
const TTables::TConnective RelativeLink{"", "", "tense", "の"};
// A purpose before what is done for it: 彼に会うために.
const TTables::TConnective PurposeLink{"", "ために", "nonpast", ""};
// A purpose that opens an instruction: what it takes, 印刷するには.
const TTables::TConnective OpeningPurposeLink{"", "には", "nonpast", ""};
constexpr std::string_view PurposeOpening = "to ";
constexpr std::string_view Forbidden = "禁止"; // 喫煙禁止
constexpr std::string_view AbleVerb = "できる";  // ドラッグすることもできます
constexpr std::string_view ActAlso = "ことも";
constexpr std::string_view MeasureAfter = "後に";  // 三日後に
constexpr std::string_view MeasureBefore = "前に"; // 二時間前に
const TTables::TConnective ActAsTopicLink{"", "のは", "nonpast", ""}; // "it is easy to read": 読むのは
const TTables::TConnective ActSpentOnLink{"", "のに", "nonpast", ""}; // "it takes an hour to read": 読むのに
// What one goes or comes for: the verb's stem and に (買いに行く).
const TTables::TConnective GoneForLink{"", "に", std::string(StemTense), ""};
// "too ... to": the adjective's or verb's stem and すぎて (重すぎて, 静かすぎて, 疲れすぎて).
constexpr std::string_view TooMuchTe = "すぎて";
constexpr std::string_view TooMuch = "すぎる";
constexpr std::string_view ActAsNoun = "こと"; // 写真を撮ること
constexpr std::string_view Intention = "つもり"; // 電話するつもりでした
// A state reached: the adjective's adverbial form and なる (暗くなる, 静かになる).
constexpr std::string_view BecomeVerb = "become";
constexpr std::string_view AboutWord = "about";
constexpr std::string_view AboutPrefix = "約"; // "about two hours": 約二時間
constexpr std::string_view Become = "なる";
constexpr std::string_view BecomeClass = "v5r";
constexpr std::string_view TooAdverb = "overly";
constexpr std::string_view OneWord = "one";    // "that one", "the red one"
constexpr std::string_view OneParticle = "の"; // 赤いの
constexpr std::string_view YetAdverb = "yet";
constexpr std::string_view StillAdverb = "still";
constexpr std::string_view AlreadyAdverb = "already";
// The passive: the doer takes に, or によって for what was made by someone ("written by my grandfather").
constexpr std::string_view AgentPreposition = "by";
constexpr std::string_view AlreadyWord = "もう";
constexpr std::string_view AgentParticle = "に";
constexpr std::string_view MakerParticle = "によって";
constexpr std::array MakingVerbs{std::string_view("write"), std::string_view("make"), std::string_view("build"),
                                 std::string_view("paint"), std::string_view("design"), std::string_view("invent"),
                                 std::string_view("create"), std::string_view("compose"), std::string_view("discover")};
constexpr std::string_view PassiveClass = "v1"; // every passive and causative conjugates as an ichidan verb
// Comparison: 一番 for the highest degree, より after what is surpassed, と同じくらい after what is
// matched, ほど after what is not reached.
constexpr std::string_view MostWord = "一番";
constexpr std::string_view SuperlativeRange = "で"; // クラスで一番
constexpr std::string_view ThanParticle = "より";
constexpr std::string_view AsMuchParticle = "と同じくらい";
constexpr std::string_view NotAsMuchParticle = "ほど";
// An act done before the next ("went to the library and studied"): its plain past, turned into the
// て-form (行った 行って, 読んだ 読んで), and a comma.
const TTables::TConnective SequenceLink{"", "", "past", ""};
// A complement before its verb: a quoted thought or saying (と), a fact known (ことを), an embedded
// question (か), a yes-no one (かどうか).
const TTables::TConnective QuoteLink{"", "と", "tense", "だ"};
// The same under a sayer who is the sentence's topic: one topic is said once, so the quoted subject
// takes が (医者は私が休むべきだと言いました).
const TTables::TConnective QuoteUnderTopicLink{"", "と", "tense", "だ"};
const TTables::TConnective FactLink{"", "ことを", "tense", "である"};
const TTables::TConnective QuestionLink{"", "か", "tense", ""};
const TTables::TConnective WhetherLink{"", "かどうか", "tense", ""};
// What a comparison measures against, before より (which the comparison writes): 思った.
const TTables::TConnective ComparedLink{"", "", "tense", ""};
// What one wonders about, a question to oneself: 彼女はなぜ早く帰ったのかなと思います.
const TTables::TConnective WonderLink{"", "のかなと", "tense", "な"};
// What one heard, told as news with its subject in が: 彼女が結婚したと聞きました.
const TTables::TConnective HearsayLink{"", "と", "tense", "だ"};
// What the speaker hopes for, as a wish that it be so: 明日晴れるといいと思います.
const TTables::TConnective HopeLink{"", "といいと", "nonpast", "だ"};
// What one decided to do, always still to come when deciding: 車を売ることに決めました.
const TTables::TConnective DecisionLink{"", "ことに", "nonpast", ""};


// The verbs that take a clause, and how: a thought, a saying, or a fact known; any of them (and only
// those) with an embedded question. Others ("hope", "wish") say more than the clause and its particle.
enum class TComplementUse { Thought, Saying, Hearing, Fact, Question, Wonder, Decision, Hope };
struct TComplementVerb {
    std::string_view verb;
    TComplementUse use;
};
constexpr std::array ComplementVerbs{
    TComplementVerb{"think", TComplementUse::Thought},    TComplementVerb{"believe", TComplementUse::Thought},
    TComplementVerb{"guess", TComplementUse::Thought},    TComplementVerb{"suppose", TComplementUse::Thought},
    TComplementVerb{"say", TComplementUse::Saying},       TComplementVerb{"answer", TComplementUse::Saying},
    TComplementVerb{"hear", TComplementUse::Hearing},
    TComplementVerb{"know", TComplementUse::Fact},        TComplementVerb{"forget", TComplementUse::Fact},
    TComplementVerb{"remember", TComplementUse::Fact},    TComplementVerb{"notice", TComplementUse::Fact},
    TComplementVerb{"ask", TComplementUse::Question},     TComplementVerb{"wonder", TComplementUse::Wonder},
    TComplementVerb{"understand", TComplementUse::Question}, TComplementVerb{"decide", TComplementUse::Decision},
    TComplementVerb{"check", TComplementUse::Question},   TComplementVerb{"tell", TComplementUse::Question},
    TComplementVerb{"hope", TComplementUse::Hope},
};

// "anything", "anyone" where the act is denied: 何も, 誰も (with も in place of the particle).
struct TNoneWord {
    std::string_view english;
    std::string_view japanese;
    bool person = false;
};
constexpr std::array NoneWords{TNoneWord{"anything", "何"}, TNoneWord{"anyone", "誰", true}, TNoneWord{"anybody", "誰", true}};

// The words that deny by themselves ("I saw nobody"), read as the denied act with "anyone" (誰も見ません).
struct TDenyingWord {
    std::string_view english;
    std::string_view any;
};
constexpr std::array DenyingWords{TDenyingWord{"nothing", "anything"}, TDenyingWord{"nobody", "anyone"},
                                  TDenyingWord{"no one", "anyone"}, TDenyingWord{"none", "anything"}};

// The "any" word of a noun phrase that denies by itself, "no one" included; nothing for any other.
std::optional<std::string_view> DenyingWord(const TNounPhrase& phrase)
{
    const std::string head = phrase.determiner == "no" && phrase.head == "one" ? "no one" : phrase.head;
    const auto found = std::find_if(DenyingWords.begin(), DenyingWords.end(), [&](const TDenyingWord& row) { return row.english == head; });
    return found == DenyingWords.end() || phrase.name ? std::nullopt : std::optional(found->any);
}

const TNoneWord* NoneWord(const TNounPhrase& phrase)
{
    if (!phrase.parts.empty() || !phrase.relatives.empty() || !phrase.markedPhrases.empty() || !phrase.modifiers.empty()) {
        return nullptr; // "anything that you like", "anything cold": more than "nothing at all"
    }
    const auto found = std::find_if(NoneWords.begin(), NoneWords.end(), [&](const TNoneWord& row) { return row.english == phrase.head; });
    return found == NoneWords.end() ? nullptr : &*found;
}

// The act is denied outright, or is not needed or not allowed.
bool Denied(const TClause& c)
{
    return c.negative || c.modalities.Has(TModality::NeedNot) || c.modalities.Has(TModality::MustNot);
}

const TComplementVerb* FindComplementVerb(std::string_view verb)
{
    const auto found = std::find_if(ComplementVerbs.begin(), ComplementVerbs.end(), [&](const auto& row) { return row.verb == verb; });
    return found == ComplementVerbs.end() ? nullptr : &*found;
}

// "I think ...", "I heard ...": the speaker's own thought or hearing goes without its subject (…と思います).
bool SaysSubjectUnsaid(const TClause& c)
{
    const TComplementVerb* verb = FindComplementVerb(c.verb);
    return c.subject && !c.complements.empty() && Lower(c.subject->head) == "i" && verb != nullptr &&
           (verb->use == TComplementUse::Thought || verb->use == TComplementUse::Hearing || verb->use == TComplementUse::Wonder ||
            verb->use == TComplementUse::Hope);
}
constexpr std::string_view AliveMark = "alive";
constexpr std::string_view UnitMark = "unit";
constexpr std::string_view DigitsMark = "digits"; // counters.tsv's class of a unit written after its digits
// How many of the parser's best readings of a sentence are tried.
constexpr std::size_t LinkagesTried = 4;

constexpr std::string_view TopicParticle = "は";
constexpr std::string_view OfferPredicate = "いかがです"; // お茶はいかがですか
constexpr std::string_view LikeVerb = "like";             // "would you like": a thing offered, else an act
constexpr std::string_view HaveVerb = "have";
constexpr std::string_view SubjectParticle = "が";
constexpr std::string_view AlsoParticle = "も";
constexpr std::string_view AnyoneAtAll = "でも"; // 誰でも, 何でも
constexpr std::string_view ObjectParticle = "を";
constexpr std::string_view IndirectParticle = "に";
constexpr std::string_view PluralPeople = "たち";
constexpr std::string_view QuestionEnding = "か";
// Counted things that have no counter of their own: つ up to ten, 個 beyond.
constexpr std::string_view SmallThingCounter = "つ";
constexpr std::string_view ThingCounter = "個";
constexpr int SmallThingLimit = 10;
constexpr std::string_view HourCounter = "時";
constexpr std::string_view YearCounter = "年";
constexpr std::string_view ForSomeone = "には"; // 私には難しい
constexpr std::string_view InSomewhere = "では"; // 日本では人気だ
constexpr std::string_view TimeParticle = "に";
constexpr std::string_view PeopleCounter = "人";

struct TEndMark {
    std::string_view english;
    std::string_view japanese;
};
// A question already ends in か: written Japanese closes it with 。 as any other sentence.
constexpr std::array EndMarks{TEndMark{".", "。"}, TEndMark{"?", "。"}, TEndMark{"!", "！"}};

// Existence: ある for things, いる for the living.
constexpr std::string_view ThingExists = "ある";
constexpr std::string_view ThingExistsClass = "v5r-i";
constexpr std::string_view LivingExists = "いる";
constexpr std::string_view LivingExistsClass = "v1";

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

void DropOwnPossessive(std::string_view subject, TNounPhrase& phrase);
std::string OwnerPronoun(const TNounPhrase& subject);

// A noun of the core lexicon that the last modifier spells with the head ("user name", "file name"),
// singular or plural ("hidden files"): one word in Japanese, where each word alone would give
// ユーザーの名前.
std::optional<TUserCompound> CoreCompound(const TWordChooser& chooser, const std::vector<std::string>& modifiers,
                                          std::string_view head)
{
    if (modifiers.empty()) {
        return std::nullopt;
    }
    const std::string modifier = Lower(modifiers.back());
    std::vector<std::string> heads{std::string(head)};
    for (const std::string& base : BaseFormCandidates(head)) {
        heads.push_back(base);
    }
    for (const std::string& candidate : heads) {
        if (auto word = chooser.Core(modifier + " " + candidate, TWordSlot::Noun)) {
            return TUserCompound{1, std::move(*word)};
        }
    }
    return std::nullopt;
}
void DropOwnPossessives(const TClause& outer, TClause& inner);
std::optional<int> YearOf(const TMarkedPhrase& prepositional);

class TGenerator {
public:
    // A clause joined to another is written in the plain style, ended by its connective.
    TGenerator(const TWordChooser& chooser, const TTables& tables, const TNameWriter& names, const TClause& clause,
               const TTables::TConnective* connective = nullptr)
        : chooser_(chooser)
        , names_(names)
        , tables_(tables)
        , clause_(clause)
        , connective_(connective)
    {
    }

    std::optional<std::string> Run(std::string_view endMark);

private:
    // A noun phrase in Japanese, and the count that follows its particle ("三冊").
    struct TNounText {
        std::string text;
        std::string count;
        bool alive = false;
        bool measure = false; // "一分待ってください": a length, with no particle
    };

    const TTables::TCounter* CounterOf(std::string_view noun) const;
    const TTables::TPair* TimeEntry(const TNounPhrase& phrase) const;
    std::optional<std::string> TimeWord(const TNounPhrase& phrase) const
    {
        const TTables::TPair* entry = TimeEntry(phrase);
        return entry == nullptr ? std::nullopt : std::optional<std::string>(entry->japanese);
    }
    TNounText Noun(const TNounPhrase& phrase, bool predicate = false) const;
    std::string Relatives(const TNounPhrase& phrase) const;
    std::string Modifier(std::string_view word) const;
    std::optional<TJapaneseWord> AdjectiveOf(std::string_view word, bool compared) const;
    // A word no word list gives: a capitalised one as a name in Japanese writing, else as it stands.
    // On a screen a capitalised common word in mid-sentence is the label of a button, menu or dialog
    // ("click Print", "the Preferences dialog"), which the user finds as it is written.
    std::string NameText(const std::string& word) const
    {
        const bool capitalised = !word.empty() && word.front() >= 'A' && word.front() <= 'Z';
        if (capitalised && SoftwareSenses() && IsLabelWord(word)) {
            return word;
        }
        return capitalised && names_ ? names_(word).value_or(word) : word;
    }
    bool IsLabelWord(const std::string& word) const
    {
        const std::string lower = Lower(word);
        if (chooser_.Choose(lower, TWordSlot::Noun) || chooser_.Choose(lower, TWordSlot::Verb) ||
            chooser_.Choose(lower, TWordSlot::Adjective)) {
            return true;
        }
        const std::vector<std::string> bases = BaseFormCandidates(lower); // "Preferences", "Tools"
        return std::any_of(bases.begin(), bases.end(), [&](const std::string& base) { return chooser_.Choose(base, TWordSlot::Noun).has_value(); });
    }
    void Normalise();
    void ReadAdverbsOfDegree();
    std::string AdverbText(std::string_view adverb) const;
    std::optional<std::string> ComparedAdverb(std::string_view adverb) const;

    // The clause's parts as they are written, stage by stage: each stage false where the clause is
    // beyond the rules.
    struct TParts {
        bool copula = false;
        bool command = false;
        std::optional<TNounPhrase> object;
        std::vector<TMarkedPhrase> markedPhrases; // those not taken as the object
        std::vector<std::string> adverbList;               // those not taken into the verb
        std::vector<std::string> front;                    // time words: they follow the topic, or open the sentence
        std::vector<std::string> frontAdverbs;             // those of the front that are adverbs: no topic (もう暗い)
        std::vector<std::string> actAdverbs;               // those of the front that belong to the last act of a chain (again)
        std::string places;
        std::string timePredicate; // "My birthday is in May": 五月です
        std::string origin;        // "I'm from Canada": カナダ出身です
        std::vector<std::string> adverbs;
        bool also = false;
        bool forDuration = false;
        std::string subject;
        std::string subjectParticle;
        bool aliveSubject = false;
        std::optional<TNounPhrase> nounPredicate;
        std::string questionWord;
        bool timeQuestion = false;
        bool questionIsPredicate = false;
        bool sceneTime = false;
        std::string sceneSubject;
        bool whereFrom = false;
        TPredicateForm form;
        std::string objectText;
        std::string predicate;
        bool skipIndirect = false;
        std::string agent;   // of a passive: "男の子に"
        std::string purpose; // "彼に会うために"
        std::string goneFor; // "牛乳を買いに", of a verb of going
        std::string lengthAsObject; // "wait a moment": ちょっと
        std::string sequence; // "図書館に行って、"
        bool tooTo = false;  // "too tired to cook": the infinitive is what cannot be done
        bool tooMuch = false; // "too short", "ate too much": the excess is すぎる on the word itself
    };
    bool ChooseVerb();
    bool PlaceAdverbs();
    bool PlacePrepositionals();
    bool VerbReadAsPluralNoun(const TMarkedPhrase& prepositional) const;
    bool WriteSubject();
    void ChooseForm();
    bool WriteCopulaPredicate();
    std::optional<TJapaneseWord> ParticiplePassive() const;
    bool MayBeParticiple(const TNounPhrase& noun) const;
    bool MayBeGerund(const TNounPhrase& noun) const;
    bool GerundBeforeNoun(const TNounPhrase& noun) const;
    void ReadGerundAsProgressive();
    bool ActivitySubject() const;
    bool WriteParticiplePassive();
    bool JoinedNamesThing(bool plural) const;
    // Whether a present passive with no doer may tell the state an act left ("The file is saved") as well
    // as the act; said how, where or when ("is saved in config.ini", "is created automatically"), it is
    // the act.
    bool LeftState() const;
    bool WriteVerbPredicate();
    bool WriteInfinitive();
    bool WriteSequence();
    bool TakeAgent();
    std::optional<std::string> TooMuchAndUnable(const TJapaneseWord& adjective) const;
    std::optional<std::string> CatenativePredicate(const TJapaneseWord& act, const TPredicateForm& form) const;
    void TakeTooMuch();
    std::string QuestionAdverb() const;
    std::string Order(std::string sentence);
    TPrepositionUse UseOf(const TMarkedPhrase& prepositional) const;

    const TWordChooser& chooser_;
    const TNameWriter& names_;
    const TTables& tables_;
    std::optional<std::string> Predicate(std::string_view word, std::string_view conjugationClass, TPredicateForm form) const;
    std::optional<std::string> Offer(std::string joined, std::string_view endMark) const;
    std::optional<int> PersonsAge() const;
    bool SinceOfATime(const TClause& joined) const;
    bool LooksAhead() const;
    bool SpendsMeasure(const TClause& c) const;
    bool SamePronoun(const std::optional<TNounPhrase>& inner, const std::optional<TNounPhrase>& outer) const;
    std::optional<TJapaneseWord> SaidOf(std::string_view word, TWordSlot slot, const std::optional<TNounPhrase>& noun) const;
    std::optional<std::string> TeFormPredicate(std::string_view word, std::string_view conjugationClass, TPredicateForm form) const;
    std::optional<std::string> JoinedClauses() const;
    void ShareSubjectWithJoined();
    std::optional<std::string> Complement() const;
    std::optional<std::string> StandardClause() const;
    std::string Finish(std::string body, std::string_view endMark, bool question) const;

    TClause clause_; // a copy: Normalise rewrites it
    const TTables::TConnective* connective_;
    std::optional<TJapaneseWord> verb_;
    TParts parts_;
    mutable bool relativeFailed_ = false; // a relative clause or a modifier of a noun is beyond the rules
    mutable bool topicFirst_ = false;     // the topic is the joined clause's too: said before it (母は若いとき、)
    bool unsaidAlive_ = false;            // the subject, left unsaid, is a person or an animal
    bool unsaidKnown_ = false;            // the clause had a subject of its own, left unsaid
    bool unsaidObject_ = false;           // the clause had an object, left unsaid: the verb still takes one
    bool cameAbout_ = false;              // a present passive read as the state it left: no news, but how things are
};

// The word said of a noun of a kind the core lexicon flags: "arrive:sent" of a thing sent (手紙が届く),
// "hot:touched" of a thing one touches or drinks (熱いお茶, 暑い日).
std::optional<TJapaneseWord> TGenerator::SaidOf(std::string_view word, TWordSlot slot, const std::optional<TNounPhrase>& noun) const
{
    // A plural with a word of its own is of that word's kind: glasses (眼鏡) are worn on the face.
    auto entry = noun && !noun->name && noun->plural ? chooser_.Core(Lower(noun->head), TWordSlot::PluralNoun) : std::nullopt;
    if (!entry && noun && !noun->name) {
        entry = chooser_.Core(Lower(noun->head), TWordSlot::Noun);
    }
    // A person named by a pronoun is of the living kind ("he is old": 年を取っている); "it" and "they"
    // could be anything.
    const TPronoun* person = !entry && noun && !noun->name ? FindPronounByAnyForm(Lower(noun->head)) : nullptr;
    if (person != nullptr && IsOneOf(person->subject, {"I", "you", "he", "she", "we"})) {
        return chooser_.Core(std::string(word) + ":living", slot);
    }
    if (!entry) {
        return std::nullopt;
    }
    for (const std::string_view kind : SplitFields(entry->flags, ',')) {
        if (auto said = kind.empty() ? std::nullopt : chooser_.Core(std::string(word) + ":" + std::string(kind), slot)) {
            return said;
        }
    }
    return std::nullopt;
}

// "it takes two hours", "it cost ten dollars": time or money spent, counted in a unit; "it" is no thing.
bool TGenerator::SpendsMeasure(const TClause& c) const
{
    const TTables::TCounter* unit = c.object ? CounterOf(Lower(c.object->head)) : nullptr;
    const bool counted = !c.object || !c.object->number.empty() || IsOneOf(c.object->determiner, {"a", "an"}); // "an hour": one
    return IsOneOf(c.verb, {"take", "cost"}) && unit != nullptr && unit->unit && counted && !c.indirectObject;
}

// Whether two subjects are the same person or thing named by one pronoun ("I ... I"), said once in Japanese.
bool TGenerator::SamePronoun(const std::optional<TNounPhrase>& inner, const std::optional<TNounPhrase>& outer) const
{
    return inner && outer && !inner->name && Lower(inner->head) == Lower(outer->head) &&
           chooser_.Core(Lower(inner->head), TWordSlot::Pronoun).has_value();
}

std::optional<std::string> TGenerator::Predicate(std::string_view word, std::string_view conjugationClass, TPredicateForm form) const
{
    if (connective_ == nullptr) {
        return PolitePredicate(word, conjugationClass, form);
    }
    if (connective_->tense == TeFormTense) {
        return TeFormPredicate(word, conjugationClass, form);
    }
    if (connective_ == &GoneForLink && conjugationClass == "vs" && !clause_.object && !form.negative && form.modalities.Empty()) {
        return std::string(word); // an act said as a noun goes for itself: 買い物に行く, 散歩に行く
    }
    if (connective_->tense == ConcessiveTense) {
        return ConcessivePredicate(word, conjugationClass, form);
    }
    if (connective_->tense == StemTense) {
        // The stem before ます: 勉強し(ながら), 買い(に行く); only a verb has one, and no denial nor modality.
        constexpr std::string_view Masu = "ます";
        const std::optional<std::string> polite = IsVerbClass(conjugationClass) && !form.negative && form.modalities.Empty()
                                                      ? PolitePredicate(word, conjugationClass, {})
                                                      : std::nullopt;
        return polite && polite->ends_with(Masu) ? std::optional(polite->substr(0, polite->size() - Masu.size())) : std::nullopt;
    }
    if (connective_->tense != "tense") {
        form.past = connective_->tense == "past";
    }
    std::optional<std::string> plain = PlainPredicate(word, conjugationClass, form);
    if (plain && plain->ends_with(PlainCopula) && !form.past && !form.negative) {
        plain->resize(plain->size() - PlainCopula.size());
        // 子供のとき, 学生なので; before a noun, 静かな部屋 but 十歳の女の子.
        // A connective that is a noun itself (とき, 場合, たびに) takes の after a noun and な after a
        // na-adjective, as a noun does: 暇な場合, 雨の場合.
        const bool beforeNoun = clause_.embedding == TEmbedding::Relative || connective_->copula == NounCopula;
        *plain += beforeNoun && conjugationClass == NaAdjectiveClass ? NaAttributive : connective_->copula;
    }
    return plain;
}

// A verb before a connective that takes its て-form: its plain past with た turned into て (来た 来て,
// 読んだ 読んで); a noun or na-adjective takes the connective's stand-in for だ (五歳のときから). An
// adjective's くて says "and", not "since": beyond these rules.
std::optional<std::string> TGenerator::TeFormPredicate(std::string_view word, std::string_view conjugationClass, TPredicateForm form) const
{
    form.past = true;
    std::optional<std::string> plain = PlainPredicate(word, conjugationClass, form);
    constexpr std::string_view AdjectivePast = "かった";
    if (plain && !form.negative && plain->ends_with(AdjectivePast) && clause_.embedding == TEmbedding::Coordinate) {
        // "The room was small and the bed was hard": くて is "and" itself (小さくて、).
        return plain->substr(0, plain->size() - AdjectivePast.size()) + "くて";
    }
    if (!plain || form.negative || plain->ends_with(AdjectivePast)) {
        return std::nullopt;
    }
    if (plain->ends_with(PastCopula)) {
        plain->resize(plain->size() - PastCopula.size());
        return *plain + connective_->copula;
    }
    for (const auto& [past, te] : {std::pair<std::string_view, std::string_view>{"た", "て"}, {"だ", "で"}}) {
        if (plain->ends_with(past)) {
            return plain->substr(0, plain->size() - past.size()) + std::string(te);
        }
    }
    return std::nullopt;
}

// "since" is a time, not a reason, when a past ("since I came") comes before a perfect that went on
// from then (have lived: 住んでいます) or an experience (have eaten ever: 食べたことがあります).
bool TGenerator::SinceOfATime(const TClause& joined) const
{
    const bool lasting = clause_.perfect && std::find(LastingVerbs.begin(), LastingVerbs.end(), clause_.verb) != LastingVerbs.end();
    return joined.past && (lasting || clause_.modalities.Has(TModality::Experience));
}

// Whether the clause speaks of what is still to come: a request, a future, a wish, a duty.
bool TGenerator::LooksAhead() const
{
    const TModalities& m = clause_.modalities;
    return clause_.kind == TClauseKind::Command ||
           (!clause_.past && (clause_.future || m.Has(TModality::Want) || m.Has(TModality::Must) || m.Has(TModality::Should) ||
                              m.Has(TModality::PoliteRequest) || m.Has(TModality::Can) || m.Has(TModality::May)));
}

// "When my mother was young, she lived in Osaka": "she" names the person the clause before named, and
// Japanese names her once, as the topic of both (母は若いとき、大阪に住んでいました). Only a he or she
// after the clause that named a person of that sex is taken so; "it" or "they" could be anything.
void TGenerator::ShareSubjectWithJoined()
{
    if (!clause_.subject || clause_.subject->name || clause_.adverbialClauses.size() != 1) {
        return;
    }
    TClause& joined = clause_.adverbialClauses.front();
    const std::string pronoun = Lower(clause_.subject->head);
    if (!joined.beforeMain || !joined.subject || joined.subject->name || joined.subject->plural ||
        joined.embedding == TEmbedding::Comparison || !joined.subject->relatives.empty() || !IsOneOf(pronoun, {"he", "she"})) {
        return;
    }
    const auto named = chooser_.Core(Lower(joined.subject->head), TWordSlot::Noun);
    if (!named || !HasFlag(*named, pronoun == "he" ? "male" : "female")) {
        return;
    }
    clause_.subject = std::move(joined.subject);
    joined.subject.reset();
    topicFirst_ = true;
}

// The clauses joined to this one, each with its connective and a comma: "家に帰ったとき、".
std::optional<std::string> TGenerator::JoinedClauses() const
{
    std::string text;
    for (TClause joined : clause_.adverbialClauses) {
        TClause owner; // the joined clause's own subject, who owns what it names even when left unsaid
        owner.subject = joined.subject;
        if (joined.embedding == TEmbedding::Comparison) {
            continue; // "than I thought": written with the adjective
        }
        // "Tell me when you arrive", "I will call you when I get home": a time still to come that a request
        // or a future waits for is a condition (着いたら, 帰ったら).
        const bool awaited = LooksAhead() && joined.connective == "when" && !joined.past && !joined.progressive &&
                             !joined.perfect && joined.kind == TClauseKind::Statement;
        if (awaited && clause_.modalities.Has(TModality::PoliteRequest) && FindComplementVerb(clause_.verb) != nullptr) {
            return std::nullopt; // "Could you tell me when the bus leaves?": a time to wait for, or the time asked
        }
        // "Unless you hurry": if not (急がなかったら); a denial already there is beyond these rules.
        const bool unless = joined.connective == UnlessConnective;
        if (unless && (joined.negative || !joined.modalities.Empty())) {
            return std::nullopt;
        }
        if (joined.connective == "until" && joined.verb == "be") {
            return std::nullopt; // "until the installation is complete": until it becomes so (完了するまで), not a state's まで
        }
        joined.negative = joined.negative || unless;
        // "If it is cheap", "if you are busy": a state supposed is なら (安いなら, 忙しいなら); an act, たら.
        const bool supposedState = joined.connective == "if" && joined.verb == "be" && !joined.past && !joined.existential &&
                                   joined.modalities.Empty();
        // "Since the store was closed, we went home": a "since" no perfect counts from is a reason (ので).
        const bool sinceAsReason = joined.connective == SinceConnective && !clause_.perfect &&
                                   !clause_.modalities.Has(TModality::Experience);
        const std::string_view english = supposedState ? IfStateConnective
                                         : awaited || unless ? std::string_view("if")
                                         : sinceAsReason     ? std::string_view("because")
                                                             : std::string_view(joined.connective);
        const auto connective = std::find_if(tables_.connectives.begin(), tables_.connectives.end(),
                                             [&](const auto& row) { return row.english == english; });
        if (connective == tables_.connectives.end()) {
            return std::nullopt;
        }
        if (english == SinceConnective && !SinceOfATime(joined)) {
            return std::nullopt; // "since he is ill": a reason, or a time the rules cannot place
        }
        // "Can I use your phone when you are finished?": asking leave is said to the listener too.
        const bool toListener = clause_.kind == TClauseKind::Command || clause_.modalities.Has(TModality::PoliteRequest) ||
                                clause_.modalities.Has(TModality::Offer) || clause_.modalities.Has(TModality::May);
        if ((toListener || SoftwareSenses()) && joined.subject && Lower(joined.subject->head) == "you") {
            joined.subject.reset();
        }
        // "Let's rest after we finish": those who suggest are those who finish (終えた後で、休みましょう).
        if (clause_.suggestion && joined.subject && !joined.subject->name && Lower(joined.subject->head) == "we") {
            joined.subject.reset();
        }
        // "I like apples because they are sweet": things the main clause names are no people (彼ら) but
        // go unsaid (甘いので).
        const auto things = [&](const std::optional<TNounPhrase>& phrase) {
            const TTables::TCounter* counter = phrase ? CounterOf(Lower(phrase->head)) : nullptr;
            return phrase && !phrase->name && (phrase->plural || !phrase->parts.empty()) && !(counter != nullptr && counter->alive) &&
                   !chooser_.Core(Lower(phrase->head), TWordSlot::Pronoun);
        };
        if (joined.subject && !joined.subject->name && Lower(joined.subject->head) == "they" &&
            (things(clause_.object) || things(clause_.subject))) {
            joined.subject.reset();
        }
        // "Save the file before you close it": the thing named in the main clause is not named again.
        // "Wash the apples before you eat them" too: りんごを洗ってから (never 彼らを, which are people).
        const bool itOfTheMain = joined.object && !joined.object->name && clause_.object &&
                                 (Lower(joined.object->head) == "it" || (Lower(joined.object->head) == "them" && clause_.object->plural)) &&
                                 !chooser_.Core(Lower(clause_.object->head), TWordSlot::Pronoun);
        if (itOfTheMain) {
            joined.object.reset();
        }
        DropOwnPossessives(joined, joined); // "After I finished my homework": 宿題を終えた後で
        // "My father reads the newspaper while he eats": one person doing both, said once.
        const bool heOfTheSubject = joined.connective == "while" && joined.subject && clause_.subject && !clause_.subject->plural &&
                                    IsOneOf(Lower(joined.subject->head), {"he", "she"}) &&
                                    chooser_.Core(Lower(clause_.subject->head), TWordSlot::Pronoun) == std::nullopt &&
                                    CounterOf(Lower(clause_.subject->head)) != nullptr && CounterOf(Lower(clause_.subject->head))->alive;
        const bool samePerson = SamePronoun(joined.subject, clause_.subject) || heOfTheSubject;
        if (samePerson) {
            joined.subject.reset(); // the same person is said once
        }
        if (!joined.subject) {
            DropOwnPossessives(owner, joined); // "when you finish your work": 仕事を終えたら
        }
        // "I listen to music while I study": one person doing two things at once, 勉強しながら.
        const bool atOnce = samePerson && english == "while" && joined.verb != "be" && !joined.progressive && !joined.perfect &&
                            joined.modalities.Empty() && !joined.negative && joined.kind == TClauseKind::Statement;
        const auto alongside = std::find_if(tables_.connectives.begin(), tables_.connectives.end(),
                                            [](const auto& row) { return row.english == WhileDoingConnective; });
        const TTables::TConnective* link = atOnce && alongside != tables_.connectives.end() ? &*alongside : &*connective;
        TGenerator generator(chooser_, tables_, names_, joined, link);
        // "When I was in Kyoto": the person left unsaid is still there alive (京都にいたとき).
        const TTables::TCounter* counter = owner.subject ? CounterOf(Lower(owner.subject->head)) : nullptr;
        generator.unsaidKnown_ = owner.subject.has_value();
        generator.unsaidObject_ = itOfTheMain;
        // "When my grandmother was old, she ...": the topic said before both is the one left unsaid here.
        const TTables::TCounter* topic = topicFirst_ && clause_.subject ? CounterOf(Lower(clause_.subject->head)) : nullptr;
        generator.unsaidAlive_ = !joined.subject && ((counter != nullptr && counter->alive) || (topic != nullptr && topic->alive));
        const std::optional<std::string> written = generator.Run("");
        if (!written) {
            return std::nullopt;
        }
        text += *written + std::string(ClauseComma);
    }
    return text;
}

// The clause a comparison measures against, in the plain style before より: "than I thought", 思った
// (the speaker's own thought, without 私が); empty when it cannot be written, nothing when there is none.
std::optional<std::string> TGenerator::StandardClause() const
{
    for (TClause standard : clause_.adverbialClauses) {
        if (standard.embedding != TEmbedding::Comparison) {
            continue;
        }
        if (standard.subject && Lower(standard.subject->head) == "i") {
            standard.subject.reset();
        }
        return TGenerator(chooser_, tables_, names_, standard, &ComparedLink).Run("").value_or("");
    }
    return std::nullopt;
}

// The clause that completes the verb, in the plain style with its particle: "彼は正しいと",
// "彼がどこに住んでいるか".
std::optional<std::string> TGenerator::Complement() const
{
    TClause complement = clause_.complements.front();
    const TComplementVerb* verb = FindComplementVerb(clause_.verb);
    // "told me that he was busy": what one is told is quoted (忙しいと言いました).
    const bool toldThat = clause_.verb == "tell" && complement.kind == TClauseKind::Statement;
    if (verb == nullptr || (complement.kind == TClauseKind::Statement && verb->use == TComplementUse::Question && !toldThat)) {
        return std::nullopt;
    }
    if (verb != nullptr && verb->use == TComplementUse::Wonder && complement.kind == TClauseKind::Statement) {
        return std::nullopt;
    }
    // Only the speaker's own hope of now is a wish said so (といいと思います); another's, or a past one, is not.
    const bool ownHope = clause_.subject && Lower(clause_.subject->head) == "i" && !clause_.past && !clause_.negative &&
                         clause_.modalities.Empty() && clause_.kind == TClauseKind::Statement &&
                         complement.kind == TClauseKind::Statement && !complement.past && complement.modalities.Empty() &&
                         // "I hope you like it" hopes one comes to like it (気に入る), which 好き does not say.
                         !IsOneOf(complement.verb, {"like", "love"}) && complement.liking.empty();
    if (verb->use == TComplementUse::Hope && !ownHope) {
        return std::nullopt;
    }
    const TTables::TConnective* link = verb != nullptr && verb->use == TComplementUse::Wonder ? &WonderLink
                                       : complement.kind == TClauseKind::YesNoQuestion ? &WhetherLink
                                       : complement.kind != TClauseKind::Statement     ? &QuestionLink
                                       : verb->use == TComplementUse::Fact             ? &FactLink
                                       : verb->use == TComplementUse::Hearing          ? &HearsayLink
                                       : verb->use == TComplementUse::Decision         ? &DecisionLink
                                       : verb->use == TComplementUse::Hope             ? &HopeLink
                                                                                       : &QuoteLink;
    // "She said that she was tired", "He asked me if I was hungry": the same person is said once.
    const auto samePerson = [&](const std::optional<TNounPhrase>& other, bool asObject) {
        if (!complement.subject || !other || complement.subject->name || other->name) {
            return false;
        }
        const std::string subject = Lower(complement.subject->head);
        const TPronoun* pronoun = FindPronoun(subject == "i" ? "I" : subject);
        const std::string head = Lower(other->head);
        return pronoun != nullptr && (asObject ? head == pronoun->object : head == subject);
    };
    if (samePerson(clause_.subject, false) || samePerson(clause_.object, true)) {
        complement.subject.reset();
    }
    if (link == &QuoteLink && clause_.subject && !SaysSubjectUnsaid(clause_)) {
        link = &QuoteUnderTopicLink;
    }
    DropOwnPossessives(clause_, complement);
    // Japanese keeps the tense of what was said or thought: "said she was tired" is 疲れていると言った.
    // Only states are moved back; a past act stays past ("said she went there yesterday").
    const auto complementVerb = complement.verb == "be" ? std::nullopt : chooser_.Choose(complement.verb, TWordSlot::Verb);
    const bool state = complement.verb == "be" || complement.progressive || complement.modalities.Has(TModality::Want) ||
                       (complementVerb && (HasFlag(*complementVerb, "state") || HasFlag(*complementVerb, "state-yes") ||
                                           !IsVerbClass(complementVerb->conjugationClass)));
    // "said she could not come": the "can" of the time of saying (来られないと言いました).
    const bool ableThen = complement.modalities.Has(TModality::Can) && complement.adverbialClauses.empty() && complement.times.empty();
    if (clause_.past && complement.past && !complement.perfect && (state || complement.future || ableThen)) {
        complement.past = false; // "said he was going to quit": 辞めると言いました
    }
    return TGenerator(chooser_, tables_, names_, complement, link).Run("");
}

std::string TGenerator::Finish(std::string body, std::string_view endMark, bool question) const
{
    if (connective_ != nullptr) {
        return body + connective_->japanese;
    }
    if (question) {
        body += QuestionEnding;
    }
    for (const TEndMark& mark : EndMarks) {
        if (mark.english == endMark) {
            body += mark.japanese;
        }
    }
    return body;
}

const TTables::TCounter* TGenerator::CounterOf(std::string_view noun) const
{
    for (const TTables::TCounter& counter : tables_.counters) {
        if (std::find(counter.nouns.begin(), counter.nouns.end(), noun) != counter.nouns.end()) {
            return &counter;
        }
    }
    return nullptr;
}

const TTables::TPair* TGenerator::TimeEntry(const TNounPhrase& phrase) const
{
    std::string head = Lower(phrase.head);
    if (phrase.name && head.ends_with("s")) {
        head.pop_back(); // "on Sundays"
    }
    // "a long time": a time said with its adjective (長い間), whatever its article.
    const std::string withModifier = phrase.modifiers.size() == 1 ? phrase.modifiers.front() + " " + head : std::string();
    const std::string withDeterminer = phrase.determiner.empty() ? head : phrase.determiner + " " + head;
    for (const TTables::TPair& pair : tables_.timeWords) {
        if (pair.english == withDeterminer || pair.english == withModifier) {
            return &pair;
        }
    }
    if (!phrase.determiner.empty() && phrase.determiner != "the") {
        return nullptr;
    }
    for (const TTables::TPair& pair : tables_.timeWords) {
        if (pair.english == head) {
            return &pair;
        }
    }
    return nullptr;
}

// An adjective as written, or the base of its comparative or superlative.
std::optional<TJapaneseWord> TGenerator::AdjectiveOf(std::string_view word, bool compared) const
{
    if (!compared) {
        return chooser_.Choose(word, TWordSlot::Adjective);
    }
    // "older" is "old" compared: the core word of the base comes before the dictionary's rank of the
    // compared form, which may be of people only (年長 of "older" said of a house).
    if (auto adjective = chooser_.Core(word, TWordSlot::Adjective)) {
        return adjective;
    }
    for (const std::string& base : AdjectiveBaseCandidates(word)) {
        if (auto adjective = chooser_.Core(base, TWordSlot::Adjective)) {
            return adjective;
        }
    }
    return chooser_.Choose(word, TWordSlot::Adjective);
}

// An adjective before its noun. One the lexicon gives as a verb of a state ("tired": 疲れる, "old" of
// the living: 年を取る) is that state's past: 疲れた人, 年を取った男の人, never the dictionary form of an act.
std::string AdjectiveBeforeNoun(const TJapaneseWord& adjective)
{
    if (IsVerbClass(adjective.conjugationClass)) {
        TPredicateForm past;
        past.past = true;
        if (auto plain = PlainPredicate(adjective.text, adjective.conjugationClass, past)) {
            return *plain;
        }
    }
    return Attributive(adjective.text, adjective.conjugationClass);
}

std::string TGenerator::Modifier(std::string_view word) const
{
    // "the View menu", "the Tools menu": on a screen a capitalised word the core lexicon has no sense of is
    // the label as the user sees it written.
    const std::string lowerWord = Lower(word);
    if (SoftwareSenses() && !word.empty() && word.front() >= 'A' && word.front() <= 'Z' && lowerWord != word &&
        !chooser_.Core(lowerWord, TWordSlot::Noun) && !chooser_.Core(lowerWord, TWordSlot::Adjective) &&
        IsLabelWord(std::string(word))) {
        return std::string(word) + " ";
    }
    // A superlative the core lexicon has as a word of its own ("the latest": 最新の, not 一番遅い).
    if (const auto own = word.starts_with(MostMark) && word.ends_with("est") ? chooser_.Core(word.substr(MostMark.size()), TWordSlot::Adjective)
                                                                             : std::nullopt) {
        return Attributive(own->text, own->conjugationClass);
    }
    if (word.starts_with(MostMark)) {
        // "the most beautiful", "the tallest": 一番美しい.
        const auto adjective = AdjectiveOf(word.substr(MostMark.size()), true);
        if (!adjective) {
            relativeFailed_ = true;
            return {};
        }
        return std::string(MostWord) + Attributive(adjective->text, adjective->conjugationClass);
    }
    if (const auto adjective = chooser_.Choose(word, TWordSlot::Adjective)) {
        return AdjectiveBeforeNoun(*adjective);
    }
    if (const auto noun = chooser_.Choose(word, TWordSlot::Noun)) {
        return noun->text + "の";
    }
    // A plural before the head ("the Settings menu") is the noun in the singular.
    for (const std::string& base : BaseFormCandidates(Lower(word))) {
        if (const auto noun = chooser_.Choose(base, TWordSlot::Noun)) {
            return noun->text + "の";
        }
    }
    // A word in lower case that no list gives ("a few") is no name to pass through: the sentence is
    // beyond these rules rather than half in English.
    if (std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
        relativeFailed_ = true;
    }
    return std::string(word) + " ";
}

TGenerator::TNounText TGenerator::Noun(const TNounPhrase& phrase, bool predicate) const
{
    TNounText result;
    if (!phrase.parts.empty()) {
        // "apples and oranges": りんごとオレンジ; "tea or coffee": お茶かコーヒー.
        for (const TNounPhrase& part : phrase.parts) {
            const TNounText text = Noun(part, predicate);
            result.text += (result.text.empty() ? "" : phrase.conjunction == "or" ? "か" : "と") + text.text + text.count;
            result.alive = result.alive || text.alive;
        }
        return result;
    }
    const std::string lower = Lower(phrase.head);
    // "one brother": a number the parser took for a determiner; "a minute": one of a measure.
    std::string number = phrase.number;
    if (number.empty() && EnglishNumberValue(phrase.determiner)) {
        number = phrase.determiner;
    }
    const TTables::TCounter* counter = CounterOf(lower);
    // "a minute" is one, but "a long time" is no count of times.
    const bool onlyAbout = phrase.modifiers.size() == 1 && phrase.modifiers.front() == AboutWord; // "about an hour"
    if (number.empty() && counter != nullptr && counter->unit && (phrase.modifiers.empty() || onlyAbout) &&
        (phrase.determiner == "a" || phrase.determiner == "an")) {
        number = "1";
    }
    if (counter != nullptr) {
        result.alive = counter->alive;
        if (counter->unit && !number.empty() && EnglishNumberValue(number)) {
            const int value = *EnglishNumberValue(number);
            // A number a screen writes in digits stays so there: 30日後に; elsewhere "ten o'clock" is 十時, "about
            // two hours" 約二時間.
            const bool digits = counter->digits || (SoftwareSenses() && !number.empty() && number.front() >= '0' && number.front() <= '9');
            const bool about = std::find(phrase.modifiers.begin(), phrase.modifiers.end(), AboutWord) != phrase.modifiers.end();
            result.text = (about ? std::string(AboutPrefix) : "") + (digits ? std::to_string(value) : KanjiNumber(value)) + counter->counter;
            result.measure = true;
            // "2 GB of memory": the measure before what it measures, 2GBのメモリ.
            if (counter->digits && phrase.markedPhrases.size() == 1 && phrase.markedPhrases.front().marker == "of") {
                result.text += "の" + Noun(phrase.markedPhrases.front().object, predicate).text;
                result.measure = false;
            } else if (counter->digits && !phrase.markedPhrases.empty()) {
                relativeFailed_ = true; // what else is said of the measure would be lost
            }
            return result;
        }
    }
    // "two cups of coffee": the coffee, counted in cups (コーヒーを二杯); "a glass of water" is one (水を一杯),
    // but only of a bare stuff: "a photo of the lake" shows the lake, it holds none of it.
    if (const TNounPhrase* stuff = phrase.markedPhrases.size() == 1 && phrase.markedPhrases.front().marker == "of"
                                       ? &phrase.markedPhrases.front().object
                                       : nullptr;
        stuff != nullptr && number.empty() && counter != nullptr && !counter->alive && !counter->unit &&
        IsOneOf(phrase.determiner, {"a", "an"}) && phrase.modifiers.empty() && stuff->determiner.empty() && !stuff->plural &&
        !stuff->name && stuff->parts.empty()) {
        number = "1";
    }
    if (!number.empty() && counter != nullptr && !counter->alive && phrase.markedPhrases.size() == 1 &&
        phrase.markedPhrases.front().marker == "of" && EnglishNumberValue(number)) {
        TNounText contents = Noun(phrase.markedPhrases.front().object, predicate);
        contents.count = KanjiNumber(*EnglishNumberValue(number)) + counter->counter;
        return contents;
    }
    // "the cheapest" as a noun, "one" with nothing before it: the thing meant is beyond these rules.
    const std::vector<std::string> adjectiveBases = lower.ends_with("est") ? AdjectiveBaseCandidates(lower) : std::vector<std::string>{};
    const bool superlativeHead = !phrase.name &&
                                 std::any_of(adjectiveBases.begin(), adjectiveBases.end(), [&](const std::string& base) {
                                     return chooser_.Choose(base, TWordSlot::Adjective).has_value();
                                 });
    if (superlativeHead || (!phrase.name && lower == OneWord && phrase.determiner.empty() && phrase.modifiers.empty())) {
        relativeFailed_ = true;
        return result;
    }
    // "that one", "the red one": the noun said before, これ, あれ, 赤いの.
    if (!phrase.name && lower == OneWord && number.empty() && phrase.possessor.empty() && phrase.relatives.empty() &&
        phrase.markedPhrases.empty()) {
        if (phrase.modifiers.empty()) {
            if (const auto pointed = chooser_.Core(phrase.determiner, TWordSlot::Pronoun); pointed && !phrase.determiner.empty()) {
                result.text = pointed->text;
                return result;
            }
        } else {
            const std::string& modifier = phrase.modifiers.front();
            const auto adjective = chooser_.Choose(modifier, TWordSlot::Adjective);
            const bool most = modifier.starts_with(MostMark);
            if (phrase.modifiers.size() != 1 || !IsOneOf(phrase.determiner, {"the", "a", "an"}) || !(adjective || most)) {
                relativeFailed_ = true; // "my old one", "the cotton one": beyond these rules
                return result;
            }
            result.text = (most ? Modifier(modifier) : Attributive(adjective->text, adjective->conjugationClass)) + std::string(OneParticle);
            return result;
        }
    }
    if (!phrase.name) {
        // "everyone who came": the relative before the pronoun or time word too (来たみんな).
        if (const auto pronoun = chooser_.Core(lower, TWordSlot::Pronoun)) {
            // "something to drink": what describes it would be lost.
            relativeFailed_ = relativeFailed_ || !phrase.markedPhrases.empty();
            result.text = Relatives(phrase) + pronoun->text;
            return result;
        }
        if (phrase.number.empty()) {
            if (const auto time = TimeWord(phrase)) {
                result.text = Relatives(phrase) + *time;
                return result;
            }
        }
    }
    if (lower == "what" && !phrase.name) {
        // "what he said": the thing said, 彼が言ったこと; a bare "what" as a noun is a reading to pass over.
        result.text = Relatives(phrase) + std::string(ActAsNoun);
        relativeFailed_ = relativeFailed_ || phrase.relatives.empty() || !phrase.determiner.empty();
        return result;
    }
    if (phrase.determiner == "no" || DenyingWord(phrase)) {
        relativeFailed_ = true; // "No one came", "Nothing happened": a denial these rules only write on the object
    }
    // "one" that stands for a noun said before: "this one" これ, "the red one" 赤いの, "another one" 別のもの.
    const bool standIn = lower == "one" && !phrase.name && phrase.number.empty() && phrase.parts.empty() &&
                         (!phrase.determiner.empty() || !phrase.modifiers.empty());
    if (standIn && phrase.modifiers.empty() && IsOneOf(phrase.determiner, {"this", "that"}) && phrase.relatives.empty()) {
        if (const auto pointed = chooser_.Core(phrase.determiner, TWordSlot::Pronoun)) {
            result.text = pointed->text;
            return result;
        }
    }
    std::string text = Relatives(phrase);
    if (!phrase.possessor.empty()) {
        TNounPhrase owner;
        owner.head = phrase.possessor;
        owner.name = phrase.possessor.front() >= 'A' && phrase.possessor.front() <= 'Z';
        text += Noun(owner).text + "の";
    }
    const auto ownKin = [&] {
        const auto noun = chooser_.Core(lower, phrase.plural ? TWordSlot::PluralNoun : TWordSlot::Noun);
        return phrase.determiner == "my" && !phrase.name && noun && HasFlag(*noun, "kin");
    };
    if (!phrase.determiner.empty() && phrase.determiner != number && !ownKin()) {
        if (const auto determiner = chooser_.Core(phrase.determiner, TWordSlot::Determiner)) {
            text += determiner->text;
        } else {
            text += Modifier(phrase.determiner);
        }
    }
    const bool superlative = std::any_of(phrase.modifiers.begin(), phrase.modifiers.end(),
                                         [](const std::string& modifier) { return IsSuperlativeModifier(modifier); });
    for (const TMarkedPhrase& prepositional : phrase.markedPhrases) {
        // "the tallest girl in her class": where she is the most so, クラスで一番背が高い女の子.
        const bool range = superlative && IsOneOf(prepositional.marker, {"in", "of", "among"});
        // "finish the report by Friday": a deadline of the act the parse hung on the noun (金曜日での報告書)
        relativeFailed_ = relativeFailed_ || (prepositional.marker == "by" && TimeEntry(prepositional.object) != nullptr);
        text += Noun(prepositional.object).text +
                (range ? std::string(SuperlativeRange) : Postposition(prepositional.marker, TPrepositionUse::Modifier).value_or("の"));
    }
    // "a few minutes" is some, "few minutes" hardly any (少ない): the two are not told apart here.
    if (std::find(phrase.modifiers.begin(), phrase.modifiers.end(), "few") != phrase.modifiers.end() ||
        Lower(phrase.determiner) == "few") {
        relativeFailed_ = true;
    }
    const auto ownCompound = UserCompound(phrase.modifiers, lower); // "edge case": one word of the user's
    // "high school", "user name", "hidden files": a noun of two words in the core lexicon (高校, ユーザー名).
    const auto twoWords = !ownCompound && !phrase.name ? CoreCompound(chooser_, phrase.modifiers, lower) : std::nullopt;
    for (std::size_t i = 0; i < phrase.modifiers.size() - (ownCompound ? ownCompound->modifiers : twoWords ? 1 : 0); ++i) {
        const auto said = SaidOf(phrase.modifiers[i], TWordSlot::Adjective, phrase); // "hot tea": 熱いお茶
        text += said ? AdjectiveBeforeNoun(*said) : Modifier(phrase.modifiers[i]);
    }
    // A plural of its own (姉妹) needs no mark; other people in the plural take たち unless counted.
    const auto pluralWord = phrase.plural ? chooser_.Core(lower, TWordSlot::PluralNoun) : std::nullopt;
    // "taxis" read as a singular that ends in -is: the plural of a word the core lexicon knows.
    const auto coreSingular = !phrase.plural && !phrase.name && lower.ends_with("s") && !chooser_.Core(lower, TWordSlot::Noun)
                                  ? chooser_.Core(lower.substr(0, lower.size() - 1), TWordSlot::Noun)
                                  : std::nullopt;
    // "Press Esc", "the Tab key": a key of the keyboard keeps the name written on it.
    if (phrase.name && SoftwareSenses() && IsKeyName(lower) && !ownCompound) {
        result.text = text + phrase.head;
        return result;
    }
    auto head = ownCompound ? std::optional(ownCompound->word)
                : twoWords   ? std::optional(twoWords->word)
                : coreSingular ? coreSingular
                : pluralWord ? pluralWord
                             : chooser_.Choose(lower, phrase.name ? TWordSlot::Name : TWordSlot::Noun);
    // "movies" read as the plural of "movy": another singular that makes the same plural.
    for (const std::string& other : !head && phrase.plural && !phrase.name ? BaseFormCandidates(PluralForm(lower)) : std::vector<std::string>{}) {
        if (PluralForm(other) == PluralForm(lower) && (head = chooser_.Choose(other, TWordSlot::Noun))) {
            break;
        }
    }
    // A plural the dictionary does not list ("changes") is looked up in the singular, and a plural the
    // parser took back to a singular of its own ("clothes", "clothe") as written.
    if (!head && phrase.plural && !phrase.name) {
        head = chooser_.Choose(PluralForm(lower), TWordSlot::Noun);
    }
    for (const std::string& base : !head && !phrase.name ? BaseFormCandidates(lower) : std::vector<std::string>{}) {
        head = head ? head : chooser_.Choose(base, TWordSlot::Noun);
    }
    // A common noun with no Japanese ("the door and wait" read as two things): a reading gone astray,
    // not a word to leave in English in mid-sentence.
    const bool lowerWord = !phrase.head.empty() && std::all_of(phrase.head.begin(), phrase.head.end(),
                                                               [](char letter) { return letter >= 'a' && letter <= 'z'; });
    if (!head && !standIn && !phrase.name && lowerWord) {
        relativeFailed_ = true;
    }
    text += standIn ? std::string(phrase.modifiers.empty() && phrase.relatives.empty() ? "もの" : "の")
            : head  ? head->text
                    : NameText(phrase.head);
    const bool counted = !number.empty();
    const bool article = phrase.determiner.empty() || phrase.determiner == "the" || phrase.determiner == "a" ||
                         phrase.determiner == "an";
    if (phrase.plural && !counted && !pluralWord && counter != nullptr && counter->counter == PeopleCounter && article &&
        !predicate) {
        text += PluralPeople;
    }
    if (counted) {
        const std::optional<int> value = EnglishNumberValue(number);
        if (value) {
            std::string_view counterText = counter != nullptr ? std::string_view(counter->counter)
                                           : *value <= SmallThingLimit ? SmallThingCounter
                                                                       : ThingCounter;
            result.count = KanjiNumber(*value) + std::string(counterText);
        } else if (std::all_of(number.begin(), number.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
            relativeFailed_ = true; // "a few", "several": no count these rules can write, and no word to leave in English
        } else {
            result.count = number;
        }
    }
    result.text = text;
    return result;
}

// The relative clauses on a noun, each in the plain style before it: "先週あなたが送った".
std::string TGenerator::Relatives(const TNounPhrase& phrase) const
{
    std::string text;
    for (TClause relative : phrase.relatives) {
        DropOwnPossessives(clause_, relative);
        if (relative.gap == TRelativeGap::Subject) {
            relative.subject = phrase; // the noun does the act, though it is not written in the clause
            relative.subject->relatives.clear();
        } else if (SamePronoun(relative.subject, clause_.subject)) {
            relative.subject.reset(); // "I lost the pen that I bought": 買ったペン, the person said once
        }
        // "a shop where you can buy cheap shoes": anyone can, the "you" of everyone (安い靴を買える店).
        if (relative.subject && !relative.subject->name && Lower(relative.subject->head) == "you" &&
            relative.modalities.Has(TModality::Can) && !relative.past) {
            relative.subject.reset();
        }
        // "Have you read the book I lent you?": the one it was lent to is the one asked, said once (私が貸した本).
        if (relative.indirectObject && clause_.subject && !clause_.subject->name && !relative.indirectObject->name &&
            Lower(relative.indirectObject->head) == "you" && Lower(clause_.subject->head) == "you") {
            relative.indirectObject.reset();
        }
        if (relative.gapPreposition == "with" && CounterOf(Lower(phrase.head)) != nullptr && CounterOf(Lower(phrase.head))->alive) {
            relative.adverbs.insert(relative.adverbs.begin(), "together"); // "the people I work with": 一緒に働く人たち
        }
        const std::optional<std::string> written = TGenerator(chooser_, tables_, names_, relative, &RelativeLink).Run("");
        if (!written) {
            relativeFailed_ = true;
            return {};
        }
        text += *written;
    }
    return text;
}

TPrepositionUse TGenerator::UseOf(const TMarkedPhrase& prepositional) const
{
    if (prepositional.marker == "to" && verb_ && HasFlag(*verb_, "to-with")) {
        return TPrepositionUse::Company;
    }
    if (prepositional.marker == "on") {
        // "on the website", "on TV": the thing one reads or watches it on, not a surface (ウェブサイトで).
        const auto noun = chooser_.Core(Lower(prepositional.object.head), TWordSlot::Noun);
        if (noun && HasFlag(*noun, "medium")) {
            return TPrepositionUse::Medium;
        }
    }
    if (prepositional.marker == "with") {
        const std::string head = Lower(prepositional.object.head);
        const TTables::TCounter* counter = CounterOf(head);
        return (counter != nullptr && counter->alive) || prepositional.object.name ? TPrepositionUse::Company
                                                                                    : TPrepositionUse::Action;
    }
    if (verb_ && HasFlag(*verb_, "motion")) {
        return TPrepositionUse::Motion;
    }
    if (!verb_ || HasFlag(*verb_, "place")) {
        return TPrepositionUse::Place;
    }
    return TPrepositionUse::Action;
}

// Possessives that only repeat the subject ("I lost my key") are left out, as Japanese does for people;
// "its" stays.
// The pronoun whose possessive repeats the subject: its own, or "they" of people or things named in the
// plural ("Students may not use their phones": 電話を使ってはいけません).
std::string OwnerPronoun(const TNounPhrase& subject)
{
    const bool many = subject.plural && !subject.name && subject.parts.empty() && FindPronoun(subject.head) == nullptr;
    return many ? std::string("they") : Lower(subject.head);
}

void DropOwnPossessive(std::string_view subject, TNounPhrase& phrase)
{
    const TPronoun* pronoun = FindPronoun(subject == "i" ? "I" : subject);
    if (pronoun != nullptr && pronoun->subject != "it" && phrase.determiner == pronoun->possessive) {
        phrase.determiner.clear();
    }
}

// A clause inside another says its possessives once too: "the umbrella that my father gave me" under
// "I lost" is 父がくれた傘.
void DropOwnPossessives(const TClause& outer, TClause& inner)
{
    if (!outer.subject) {
        return;
    }
    const std::string subject = OwnerPronoun(*outer.subject);
    for (std::optional<TNounPhrase>* phrase : {&inner.subject, &inner.object, &inner.indirectObject}) {
        if (*phrase) {
            DropOwnPossessive(subject, **phrase);
        }
    }
    for (TMarkedPhrase& prepositional : inner.markedPhrases) {
        DropOwnPossessive(subject, prepositional.object);
    }
}

// Whether a clause joined before this one names a thing, not a person, in the number given ("if the file
// is too large", "unless you save the changes"), which "it" or "they" after it stands for.
bool TGenerator::JoinedNamesThing(bool plural) const
{
    return std::any_of(clause_.adverbialClauses.begin(), clause_.adverbialClauses.end(), [&](const TClause& joined) {
        for (const std::optional<TNounPhrase>* phrase : {&joined.subject, &joined.object}) {
            // Only a thing pointed at ("the file", "my key"): "got home" names no thing "it" stands for.
            if (!*phrase || (*phrase)->name || !(*phrase)->parts.empty() || ((*phrase)->determiner.empty() && (*phrase)->possessor.empty())) {
                continue;
            }
            const std::string head = Lower((*phrase)->head);
            // The parser marks some plurals only by their -s ("the changes").
            if (((*phrase)->plural || (head.ends_with('s') && !head.ends_with("ss"))) != plural) {
                continue;
            }
            const TTables::TCounter* counter = CounterOf(head);
            if (!chooser_.Core(head, TWordSlot::Pronoun) && (counter == nullptr || !counter->alive)) {
                return true;
            }
        }
        return false;
    });
}

// "My sister was cooking dinner": a person is no "cooking dinner" (料理の晩ご飯), so the parse that made
// the -ing word a noun's modifier is read as the act going on, with the noun its object.
void TGenerator::ReadGerundAsProgressive()
{
    TClause& c = clause_;
    if (c.verb != "be" || !c.nounPredicate || c.object || c.existential || !c.subject || c.subject->name ||
        !GerundBeforeNoun(*c.nounPredicate)) {
        return;
    }
    const std::string subject = Lower(c.subject->head);
    const TTables::TCounter* counter = CounterOf(subject);
    const bool person = (subject != "it" && FindPronoun(subject == "i" ? "I" : subject) != nullptr) ||
                        (counter != nullptr && counter->alive);
    if (!person) {
        return;
    }
    TNounPhrase object = *c.nounPredicate;
    const std::string gerund = Lower(object.modifiers.front());
    for (const std::string& base : BaseFormCandidates(gerund)) {
        if (PresentParticiple(base) == gerund && chooser_.Choose(base, TWordSlot::Verb).has_value()) {
            object.modifiers.erase(object.modifiers.begin());
            c.verb = base;
            c.progressive = true;
            c.object = std::move(object);
            c.nounPredicate.reset();
            return;
        }
    }
}

void TGenerator::Normalise()
{
    TClause& c = clause_;
    ReadGerundAsProgressive();
    // "She asked me to help her": the one who asks is the one helped, said once (私に手伝うように頼んだ).
    const TCatenativeVerb* telling = FindCatenativeVerb(c.catenative);
    const TPronoun* teller = c.subject && !c.subject->name ? FindPronoun(Lower(c.subject->head) == "i" ? "I" : Lower(c.subject->head))
                                                           : nullptr;
    if (telling != nullptr && telling->takesPersonTo && teller != nullptr && c.object && !c.object->name &&
        Lower(c.object->head) == teller->object) {
        c.object.reset();
    }
    // "bought some apples and ate them": the thing named by the act before is not named again, and
    // never as people (りんごを買って、食べました; not 彼らを).
    if (c.object && !c.object->name && IsOneOf(Lower(c.object->head), {"it", "them"})) {
        const bool plural = Lower(c.object->head) == "them";
        const bool namedBefore = std::any_of(c.sequence.begin(), c.sequence.end(), [&](const TClause& before) {
            if (!before.object || before.object->name || chooser_.Core(Lower(before.object->head), TWordSlot::Pronoun)) {
                return false;
            }
            const TTables::TCounter* counter = CounterOf(Lower(before.object->head));
            return (before.object->plural || !before.object->parts.empty()) == plural && !(counter != nullptr && counter->alive);
        });
        if (namedBefore) {
            c.object.reset();
            unsaidObject_ = true;
        }
    }
    // "The museum is closed on Mondays": a present passive with no doer, of a verb that has a word of its
    // own for happening by itself, is the state that came about (閉まっている, 壊れている).
    const bool byAnyone = std::any_of(c.markedPhrases.begin(), c.markedPhrases.end(),
                                      [](const TMarkedPhrase& phrase) { return phrase.marker == AgentPreposition; });
    if (c.voice == TVoice::Passive && !c.past && !c.perfect && !c.progressive && !c.future && c.modalities.Empty() && !byAnyone &&
        !c.object) {
        const auto happening = chooser_.Core(c.verb, TWordSlot::Verb);
        const auto doing = chooser_.Core(c.verb, TWordSlot::VerbWithObject);
        if (happening && doing && happening->text != doing->text) {
            c.voice = TVoice::Active;
            c.progressive = true;
            cameAbout_ = true;
        }
    }
    // "My sister is younger than me": the sister the comparison says she is (妹), never the elder one
    // the bare word gives (姉 younger than me says the opposite of itself).
    if (c.subject && !c.subject->name && c.subject->modifiers.empty() && IsOneOf(c.adjectivePredicate, {"younger", "older"}) &&
        chooser_.Core(c.adjectivePredicate + " " + Lower(c.subject->head), TWordSlot::Noun)) {
        c.subject->modifiers.push_back(c.adjectivePredicate);
    }
    // "give it to me" is "give me it": what comes to the speaker's side is given with くれる.
    if (c.verb == "give" && !c.indirectObject) {
        const auto toSpeaker = std::find_if(c.markedPhrases.begin(), c.markedPhrases.end(), [](const TMarkedPhrase& phrase) {
            return phrase.marker == "to" && !phrase.object.name && IsOneOf(Lower(phrase.object.head), {"me", "us"});
        });
        if (toSpeaker != c.markedPhrases.end()) {
            c.indirectObject = toSpeaker->object;
            c.markedPhrases.erase(toSpeaker);
        }
    }
    // "lived in Osaka for three years": the parser may hang the length on the place, but a place lasts
    // no length of its own; it is how long the act went on (三年間大阪に住んでいる).
    std::vector<TMarkedPhrase> lengths;
    for (TMarkedPhrase& place : c.markedPhrases) {
        std::vector<TMarkedPhrase>& inner = place.object.markedPhrases;
        for (auto length = inner.begin(); length != inner.end();) {
            const TTables::TCounter* counter = CounterOf(Lower(length->object.head));
            if (length->marker == "for" && counter != nullptr && counter->unit && !length->object.number.empty()) {
                lengths.push_back(std::move(*length));
                length = inner.erase(length);
            } else {
                ++length;
            }
        }
    }
    std::move(lengths.begin(), lengths.end(), std::back_inserter(c.markedPhrases));
    // "it was cold": a bare word after "be" that is an adjective too is the adjective (寒かった), not the
    // illness (風邪).
    if (c.verb == "be" && c.nounPredicate && c.nounPredicate->determiner.empty() && c.nounPredicate->modifiers.empty() &&
        c.nounPredicate->number.empty() && c.nounPredicate->parts.empty() && c.nounPredicate->relatives.empty() &&
        c.nounPredicate->markedPhrases.empty() && !c.nounPredicate->plural && !c.nounPredicate->name &&
        chooser_.Core(Lower(c.nounPredicate->head), TWordSlot::Adjective)) {
        c.adjectivePredicate = Lower(c.nounPredicate->head);
        c.nounPredicate.reset();
    }
    // "If the file is too large, it is not sent", "Unless you save the changes, you will lose them": the
    // thing the joined clause named is left unsaid after it (送信されません, 失われます), never それ or 彼ら.
    const auto weatherNoun = chooser_.Core(c.verb, TWordSlot::Noun); // "it was raining" stands for no thing
    const bool weather = weatherNoun && HasFlag(*weatherNoun, "weather");
    for (std::optional<TNounPhrase>* phrase : {&c.subject, &c.object}) {
        const std::string head = *phrase && !(*phrase)->name && !weather ? Lower((*phrase)->head) : std::string();
        const bool subject = phrase == &c.subject; // an object "it" may stay as それ
        if ((head == "it" && subject && JoinedNamesThing(false)) || ((head == "they" || head == "them") && JoinedNamesThing(true))) {
            phrase->reset();
            unsaidObject_ = unsaidObject_ || !subject; // the verb still takes what it was done to
        }
    }
    if (c.verb == "be") {
        // "The baby is crying", "Is it raining?": the parser's adjective or noun is a verb in -ing.
        const TPronoun* person = c.subject ? FindPronounByAnyForm(Lower(c.subject->head)) : nullptr;
        const TTables::TCounter* counter = c.subject ? CounterOf(Lower(c.subject->head)) : nullptr;
        const bool aliveSubject = (counter != nullptr && counter->alive) || (person != nullptr && person->subject != "it") ||
                                  (!c.subject && connective_ != nullptr); // the person of the clause it is joined to
        std::string ing;
        if (!c.adjectivePredicate.empty() && c.adjectivePredicate.ends_with("ing") &&
            !chooser_.Choose(c.adjectivePredicate, TWordSlot::Adjective)) {
            ing = c.adjectivePredicate;
        } else if (c.nounPredicate && c.nounPredicate->head.ends_with("ing") && c.nounPredicate->determiner.empty() &&
                   c.nounPredicate->modifiers.empty() && aliveSubject) {
            ing = c.nounPredicate->head;
        }
        // "was born": a verb of two words in the core lexicon (生まれる), not a state the copula links.
        // Not of "it" ("It is late": 遅いです) nor under "too" ("too late to call": 遅すぎて).
        const bool dummyIt = c.subject && !c.subject->name && Lower(c.subject->head) == "it";
        const bool too = std::find(c.adverbs.begin(), c.adverbs.end(), TooAdverb) != c.adverbs.end();
        if (!c.adjectivePredicate.empty() && c.degree == TDegree::Plain && !dummyIt && !too &&
            chooser_.Core(std::string(BeWord) + c.adjectivePredicate, TWordSlot::Verb)) {
            c.verb = std::string(BeWord) + c.adjectivePredicate;
            c.adjectivePredicate.clear();
        }
        if (!ing.empty()) {
            for (const std::string& base : BaseFormCandidates(ing)) {
                if (PresentParticiple(base) == ing && chooser_.Choose(base, TWordSlot::Verb)) {
                    c.verb = base;
                    c.progressive = true;
                    c.adjectivePredicate.clear();
                    c.nounPredicate.reset();
                    break;
                }
            }
        }
        // "It isn't cold": an adjective the parser took for a noun.
        if (c.nounPredicate && c.nounPredicate->determiner.empty() && c.nounPredicate->modifiers.empty() &&
            c.nounPredicate->number.empty() && !c.nounPredicate->plural && chooser_.Core(c.nounPredicate->head, TWordSlot::Adjective)) {
            c.adjectivePredicate = c.nounPredicate->head;
            c.nounPredicate.reset();
        }
    }
    if (c.subject || c.kind == TClauseKind::Command) {
        const std::string subject = c.subject ? OwnerPronoun(*c.subject) : "you"; // "Wash your hands": 手を洗って
        for (std::optional<TNounPhrase>* phrase : {&c.object, &c.indirectObject, &c.causee}) {
            if (*phrase) {
                DropOwnPossessive(subject, **phrase);
            }
        }
        for (TMarkedPhrase& prepositional : c.markedPhrases) {
            DropOwnPossessive(subject, prepositional.object);
        }
        if (c.standard) {
            DropOwnPossessive(subject, *c.standard); // "faster than his brother": 兄より
        }
        if (c.nounPredicate) {
            for (TMarkedPhrase& prepositional : c.nounPredicate->markedPhrases) {
                DropOwnPossessive(subject, prepositional.object); // "the tallest in her class": クラスで
            }
        }
    }
    // "My mother made me clean my room": the one made to act owns too (母は私に部屋を掃除させました).
    if (const TPronoun* causee = c.causee ? FindPronounByAnyForm(Lower(c.causee->head)) : nullptr) {
        const std::string owner = Lower(causee->subject);
        for (std::optional<TNounPhrase>* phrase : {&c.subject, &c.object}) {
            if (*phrase) {
                DropOwnPossessive(owner, **phrase);
            }
        }
        for (TMarkedPhrase& prepositional : c.markedPhrases) {
            DropOwnPossessive(owner, prepositional.object);
        }
    }
    // "I don't think he is right": Japanese denies the thought itself (正しくないと思います).
    if (const TComplementVerb* verb = FindComplementVerb(c.verb); verb != nullptr && verb->use == TComplementUse::Thought &&
                                                                  c.negative && c.modalities.Empty() && c.complements.size() == 1 &&
                                                                  c.complements.front().kind == TClauseKind::Statement &&
                                                                  !c.complements.front().negative) {
        c.negative = false;
        c.complements.front().negative = true;
    }
    // "It takes about two hours" read with "about" as a preposition (二時間について): the length taken,
    // about so long (約二時間かかります).
    if (IsOneOf(c.verb, {"take", "cost"}) && !c.object && c.markedPhrases.size() >= 1 && c.markedPhrases.front().marker == AboutWord) {
        const TTables::TCounter* unit = CounterOf(Lower(c.markedPhrases.front().object.head));
        if (unit != nullptr && unit->unit) {
            c.object = std::move(c.markedPhrases.front().object);
            c.object->modifiers.push_back(std::string(AboutWord));
            c.markedPhrases.erase(c.markedPhrases.begin());
        }
    }
    // "runs every morning" read with the time as an object: 毎朝走ります.
    if (c.object && IsOneOf(c.object->determiner, {"every", "last", "next"}) && TimeEntry(*c.object) != nullptr &&
        c.object->relatives.empty()) {
        c.times.push_back(std::move(*c.object));
        c.object.reset();
    }
    // "got worse", "is getting better": a change toward bad or good says no more than 悪くなる, 良くなる.
    if (IsOneOf(c.verb, {"get", "become"}) && !c.object && c.adverbs.size() == 1 && IsOneOf(c.adverbs.front(), {"better", "worse"})) {
        c.adjectivePredicate = c.adverbs.front() == "better" ? "good" : "bad";
        c.adverbs.clear();
        c.verb = BecomeVerb;
    }
    // "grew colder": a change of degree; "is getting cold" read as a noun "getting".
    const bool changeOfDegree = IsOneOf(c.verb, {"get", "become", "grow", "turn"}) && !c.adverbs.empty() &&
                                (IsOneOf(c.adverbs.front(), {"better", "worse"}) ||
                                 (c.adverbs.front().ends_with("er") && !chooser_.Choose(c.adverbs.front(), TWordSlot::Adjective)));
    if (changeOfDegree || (c.nounPredicate && IsOneOf(c.nounPredicate->head, {"getting", "becoming"}))) {
        relativeFailed_ = true;
        return;
    }
    // "It gets cold in winter" read with "cold" as a thing got (寒気を得る): a bare word of the core
    // lexicon's adjectives after "get" is the state reached, as its adverb reading below.
    if (IsOneOf(c.verb, {"get", "become", "grow", "turn"}) && c.object && c.adverbs.empty() && c.object->determiner.empty() &&
        c.object->number.empty() && c.object->modifiers.empty() && c.object->possessor.empty() && c.object->relatives.empty() &&
        c.object->markedPhrases.empty() && c.object->parts.empty() && !c.object->plural && !c.object->name &&
        chooser_.Core(c.object->head, TWordSlot::Adjective)) {
        c.adverbs.push_back(c.object->head);
        c.object.reset();
    }
    // "gets dark", "became famous": the state reached, 暗くなる, 有名になる.
    if (IsOneOf(c.verb, {"get", "become", "grow", "turn"}) && !c.object && c.adverbs.size() == 1 &&
        !chooser_.Core(c.verb + " " + c.adverbs.front(), TWordSlot::Verb) && chooser_.Choose(c.adverbs.front(), TWordSlot::Adjective)) {
        c.adjectivePredicate = c.adverbs.front();
        c.adverbs.clear();
        c.verb = BecomeVerb;
    }
    // "a lot of work": the work, and how much of it (仕事がたくさんあります).
    if (c.object && c.object->head == "lot" && (c.object->determiner == "a" || (c.object->plural && c.object->determiner.empty())) &&
        c.object->markedPhrases.size() == 1 && c.object->markedPhrases.front().marker == "of" && c.object->relatives.empty() &&
        c.object->modifiers.empty()) {
        TNounPhrase counted = c.object->markedPhrases.front().object;
        c.object = std::move(counted);
        c.adverbs.push_back("a lot");
    }
    // "I have no money", "There is no milk": the act is denied (お金がありません), the noun without a
    // determiner; "I saw nobody" is "I did not see anyone" (誰も見ませんでした).
    for (std::optional<TNounPhrase>* phrase : {&c.object, c.existential ? &c.subject : &c.nounPredicate}) {
        if (!*phrase || c.negative || !c.modalities.Empty()) {
            continue;
        }
        if (const std::optional<std::string_view> any = DenyingWord(**phrase); any && phrase == &c.object) {
            (*phrase)->head = std::string(*any);
            (*phrase)->determiner.clear();
            c.negative = true;
        } else if ((*phrase)->determiner == "no" && !any) {
            (*phrase)->determiner.clear();
            c.negative = true;
        }
    }
    // "Nobody answered" is "anyone did not answer": 誰も答えませんでした.
    if (c.subject && !c.existential && !c.negative && c.modalities.Empty() && c.voice == TVoice::Active) {
        if (const std::optional<std::string_view> any = DenyingWord(*c.subject)) {
            c.subject->head = std::string(*any);
            c.subject->determiner.clear();
            c.negative = true;
        }
    }
    ReadAdverbsOfDegree();
    // Adverbs said twice in Japanese ("very much": とても) are said once.
    c.adverbs.erase(std::unique(c.adverbs.begin(), c.adverbs.end(),
                                [&](const std::string& a, const std::string& b) { return AdverbText(a) == AdverbText(b); }),
                    c.adverbs.end());
}

// Words of degree and of time the clause's polarity or kind settles: "not much", "so much", "yet", "please".
void TGenerator::ReadAdverbsOfDegree()
{
    TClause& c = clause_;
    // "so much": そんなに; "much" where the act is denied is "not much", あまり (あまり食べません).
    for (auto adverb = c.adverbs.begin(); adverb != c.adverbs.end(); ++adverb) {
        if (*adverb == "so" && std::next(adverb) != c.adverbs.end() && *std::next(adverb) == "much") {
            *adverb = "so much";
            c.adverbs.erase(std::next(adverb));
            break;
        }
    }
    const auto much = std::find(c.adverbs.begin(), c.adverbs.end(), "much");
    const bool tooMuch = much != c.adverbs.end() && much != c.adverbs.begin() && IsOneOf(*std::prev(much), {"too", TooAdverb});
    if (much != c.adverbs.end() && Denied(c) && !tooMuch) { // "didn't eat too much" is すぎる's
        *much = "not much";
        if (much != c.adverbs.begin() && *std::prev(much) == "very") {
            c.adverbs.erase(std::prev(much)); // "not very much": あまり
        }
    }
    // "Would you close the window, please?": the request already says it.
    if (c.kind == TClauseKind::Command || c.modalities.Has(TModality::PoliteRequest)) {
        std::erase(c.adverbs, "please");
    }
    // "yet" asks whether the act is done already (もう食べましたか), and where it is denied says it is
    // still not done (まだ食べていません); elsewhere ("and yet") it is beyond these rules.
    const bool question = c.kind == TClauseKind::YesNoQuestion || c.kind == TClauseKind::WhQuestion;
    for (std::string& adverb : c.adverbs) {
        if (adverb == YetAdverb && (question || Denied(c))) {
            adverb = Denied(c) ? StillAdverb : AlreadyAdverb;
        }
    }
}

std::string TGenerator::AdverbText(std::string_view adverb) const
{
    // An adverb said of one verb in its own way: "know well" is よく知っている, not skilfully (上手に).
    if (const auto word = chooser_.Core(std::string(adverb) + ":" + clause_.verb, TWordSlot::Adverb)) {
        return word->text;
    }
    if (const auto word = chooser_.Core(adverb, TWordSlot::Adverb)) {
        return word->text;
    }
    // An adjective used as an adverb: "came home late" 遅く.
    if (const auto adjective = chooser_.Core(adverb, TWordSlot::Adjective)) {
        if (auto adverbial = Adverbial(adjective->text, adjective->conjugationClass)) {
            return *adverbial;
        }
    }
    const auto word = chooser_.Choose(adverb, TWordSlot::Adverb);
    return word ? word->text : std::string(adverb);
}

// A thing offered: "Would you like some tea?", お茶はいかがですか. Only the thing and the clauses joined
// to the offer are said.
std::optional<std::string> TGenerator::Offer(std::string joined, std::string_view endMark) const
{
    const TClause& c = clause_;
    if (c.verb != LikeVerb) {
        // "Would you like to come with us?": invited, asked in the negative as Japanese invites (来ませんか).
        // "Would you like to have dinner": a meal eaten (晩ご飯を食べませんか); "have a party" is beyond these rules.
        const bool meal = c.object && c.object->determiner.empty() && chooser_.Core(c.verb + " " + c.object->head, TWordSlot::Verb);
        if (c.verb == HaveVerb && !meal) {
            return std::nullopt;
        }
        TClause invited = c;
        invited.modalities.Remove(TModality::Offer);
        invited.negative = true;
        invited.subject.reset();
        return invited.modalities.Empty() && connective_ == nullptr ? TGenerator(chooser_, tables_, names_, invited).Run(endMark)
                                                                    : std::nullopt;
    }
    if (!c.object || !c.markedPhrases.empty() || !c.adverbs.empty() || !c.complements.empty() || !c.sequence.empty()) {
        return std::nullopt;
    }
    TNounPhrase offered = *c.object;
    if (offered.determiner == "some" || offered.determiner == "a" || offered.determiner == "an") {
        offered.determiner.clear(); // "some tea": お茶
    }
    const TNounText thing = Noun(offered);
    if (thing.text.empty() || relativeFailed_) {
        return std::nullopt;
    }
    return Finish(joined + thing.text + std::string(TopicParticle) + std::string(OfferPredicate), endMark, true);
}

std::optional<std::string> TGenerator::Run(std::string_view endMark)
{
    Normalise();
    const TClause& c = clause_;
    if (relativeFailed_ || (connective_ != nullptr && c.kind != TClauseKind::Statement && c.embedding != TEmbedding::Complement) || c.unsettledPast) {
        return std::nullopt;
    }
    ShareSubjectWithJoined();
    const std::optional<std::string> joined = JoinedClauses();
    if (!joined) {
        return std::nullopt;
    }
    if (c.modalities.Has(TModality::Offer)) {
        return Offer(*joined, endMark);
    }
    parts_ = {};
    parts_.copula = c.verb == "be";
    parts_.command = c.kind == TClauseKind::Command;
    if (!ChooseVerb()) {
        return std::nullopt;
    }
    TakeTooMuch();
    if (!TakeAgent() || !WriteInfinitive() || !WriteSequence() || !PlaceAdverbs() || !PlacePrepositionals() || !WriteSubject()) {
        return std::nullopt;
    }
    ChooseForm();
    if (!(parts_.copula ? WriteCopulaPredicate() : WriteVerbPredicate())) {
        return std::nullopt;
    }
    const bool question = c.kind == TClauseKind::YesNoQuestion || c.kind == TClauseKind::WhQuestion;
    std::string sentence = Order(*joined);
    if (relativeFailed_) {
        return std::nullopt;
    }
    return Finish(std::move(sentence), endMark, question);
}

// Word choice: the verb, and the objects that English gives as a prepositional phrase ("listen to
// music", "wait for the bus").
bool TGenerator::ChooseVerb()
{
    const TClause& c = clause_;
    TParts& p = parts_;
    p.object = c.object;
    p.adverbList = c.adverbs;
    // "wait a moment": a length of time read as what is waited for (ちょっと待つ).
    if (p.object && p.object->determiner == "a" && TimeEntry(*p.object) != nullptr) {
        p.lengthAsObject = TimeEntry(*p.object)->japanese;
        p.object.reset();
    }
    // "the key that I put on the table": the noun is the object, and "on" no particle of the verb.
    const bool objectGap = (c.embedding == TEmbedding::Relative && c.gap == TRelativeGap::Object) || unsaidObject_;
    if (!p.copula) {
        const bool passive = c.voice == TVoice::Passive;
        // A time the parser took for the object ("runs every morning") is a time, and makes no verb
        // transitive: 毎朝走ります.
        if (const TTables::TPair* time = p.object ? TimeEntry(*p.object) : nullptr; time != nullptr && p.object->number.empty()) {
            p.front.push_back(time->japanese);
            p.object.reset();
        }
        verb_ = chooser_.Choose(c.verb, p.object || objectGap || passive ? TWordSlot::VerbWithObject : TWordSlot::Verb);
        // "got home": a verb of two words, the parser's bare object its second; "take a bath", "miss the
        // train": a verb with its object, said as one in Japanese (風呂に入る, 電車に乗り遅れる).
        if (p.object && IsOneOf(p.object->determiner, {"", "a", "an", "the"}) && p.object->modifiers.empty() &&
            p.object->relatives.empty() && p.object->markedPhrases.empty() && p.object->parts.empty() && p.object->number.empty() &&
            !p.object->plural) {
            const std::string article = p.object->determiner.empty() ? "" : p.object->determiner + " ";
            if (auto compound = chooser_.Core(c.verb + " " + article + Lower(p.object->head), TWordSlot::Verb)) {
                verb_ = std::move(compound);
                p.object.reset();
            }
        }
        // "come home": a verb of two words, its adverb included.
        for (auto adverb = p.adverbList.begin(); adverb != p.adverbList.end(); ++adverb) {
            if (auto compound = chooser_.Core(c.verb + " " + *adverb, TWordSlot::Verb)) {
                verb_ = std::move(compound);
                p.adverbList.erase(adverb);
                break;
            }
        }
        // "Although the test was difficult, I passed it": "it" is the thing the joined clause named; the
        // verb is said of that thing (合格する), which is not named again.
        std::optional<TNounPhrase> namedBefore;
        if (p.object && !p.object->name && Lower(p.object->head) == "it") {
            for (const TClause& joined : c.adverbialClauses) {
                for (const std::optional<TNounPhrase>* phrase : {&joined.subject, &joined.object}) {
                    const TTables::TCounter* counter = *phrase ? CounterOf(Lower((*phrase)->head)) : nullptr;
                    if (*phrase && !namedBefore && !(*phrase)->name && !(*phrase)->plural && (*phrase)->parts.empty() &&
                        !chooser_.Core(Lower((*phrase)->head), TWordSlot::Pronoun) && !(counter != nullptr && counter->alive)) {
                        namedBefore = **phrase;
                    }
                }
            }
        }
        // "The letter arrived": 届きました, the verb said of a thing sent; "plays the piano": 弾きます.
        // A sense of the thing acted on comes before the doer's: a person starts (始める), but starts a car
        // as a car is started (始動する).
        auto done = SaidOf(c.verb, TWordSlot::VerbWithObject, namedBefore ? namedBefore : p.object);
        if (auto said = done ? std::nullopt : SaidOf(c.verb, TWordSlot::Verb, c.subject)) {
            verb_ = std::move(said);
        } else if (done) {
            verb_ = std::move(done);
        }
        if (namedBefore) {
            p.object.reset();
        }
        if (!verb_ || (IsOneOf(c.verb, {"ask", "wonder", "know"}) && p.object && Lower(p.object->head) == "what")) {
            return false; // "asked her what she wanted": a question (何が欲しいか), not the thing wanted
        }
        // "are having a party", "is having a bath": no having of a thing, and the rules cannot tell what it is;
        // "you don't have to" with its verb left out has nothing had at all.
        if (c.verb == HaveVerb && (c.progressive || !c.object) && HasFlag(*verb_, "state")) {
            return false;
        }
    } else {
        verb_ = chooser_.Core("be", TWordSlot::Verb);
    }
    for (const TMarkedPhrase& prepositional : c.markedPhrases) {
        const TNounPhrase& place = prepositional.object;
        // "go for a walk": an idiom may keep its article (散歩に行く).
        const bool bare = IsOneOf(place.determiner, {"", "a", "an", "the"}) && place.modifiers.empty() && place.relatives.empty() &&
                          place.parts.empty() && place.possessor.empty();
        const std::string article = place.determiner.empty() ? "" : place.determiner + " ";
        if (auto idiom = bare && !p.copula ? chooser_.Core(c.verb + " " + prepositional.marker + " " + article + Lower(place.head),
                                                           TWordSlot::Verb)
                                           : std::nullopt) {
            verb_ = std::move(idiom); // "stay at home": 家にいる, the phrase said with the verb
            continue;
        }
        // "Thank you for your message": the one thanked is the reader, unsaid; what for is the object
        // (メッセージに感謝します). An act in -ing ("for coming") is a clause these rules do not write.
        const bool thanked = verb_ && HasFlag(*verb_, "thanks") && prepositional.marker == "for" && p.object &&
                             p.object->head == "you" && p.object->modifiers.empty();
        if (thanked && Lower(prepositional.object.head).ends_with("ing")) {
            return false;
        }
        if ((thanked || !p.object) && verb_ && HasFlag(*verb_, prepositional.marker + "-object") &&
            TimeEntry(prepositional.object) == nullptr) {
            p.object = prepositional.object;
        } else if (auto phrasal = !p.object && !p.copula && !objectGap
                                      ? chooser_.Core(c.verb + " " + prepositional.marker, TWordSlot::VerbWithObject)
                                      : std::nullopt) {
            verb_ = std::move(phrasal); // "turn off the light": the particle read as a preposition
            p.object = prepositional.object;
        } else {
            p.markedPhrases.push_back(prepositional);
        }
    }
    return true;
}

// The acts done before this one, each in the て-form: "図書館に行って、三時間勉強しました".
bool TGenerator::WriteSequence()
{
    for (TClause first : clause_.sequence) {
        // "Please open the window and close the door": the first request is the act before the last, in
        // the て-form like a past one (開けて、閉めてください); a denied one is beyond these rules.
        if (first.kind == TClauseKind::Command && clause_.kind == TClauseKind::Command && !first.negative && !clause_.negative &&
            !first.subject) {
            first.kind = TClauseKind::Statement;
            first.past = true;
            first.please = false;
        }
        if (!first.modalities.Empty() || first.verb == "be" || first.kind != TClauseKind::Statement ||
            first.voice != TVoice::Active || (first.negative && (!first.past || !clause_.past || clause_.negative))) {
            return false; // a denial joined to a present or to another denial: なくて or ないで, beyond these rules
        }
        DropOwnPossessives(clause_, first); // "washed my face": 顔を洗って
        if (clause_.kind == TClauseKind::Command && !clause_.subject) {
            TClause listener; // "Check your connection and try again": the one asked owns it (接続を確認して)
            listener.subject = TNounPhrase{};
            listener.subject->head = "you";
            DropOwnPossessives(listener, first);
        }
        std::optional<std::string> written = TGenerator(chooser_, tables_, names_, first, &SequenceLink).Run("");
        if (!written) {
            return false;
        }
        constexpr std::string_view DeniedPast = "なかった";
        if (first.negative) {
            // "didn't eat breakfast and went to school": the act left undone before the one done, 食べないで行きました.
            if (!written->ends_with(DeniedPast)) {
                return false;
            }
            parts_.sequence += written->substr(0, written->size() - DeniedPast.size()) + "ないで";
            continue;
        }
        if (written->ends_with("た")) {
            written->replace(written->size() - std::string_view("た").size(), std::string_view("た").size(), "て");
        } else if (written->ends_with("だ")) {
            written->replace(written->size() - std::string_view("だ").size(), std::string_view("だ").size(), "で");
        } else {
            return false;
        }
        parts_.sequence += *written + std::string(ClauseComma);
    }
    return true;
}

// The doer of a passive, from its "by" phrase: only a passive with its doer is written ("The door is
// closed" is a state, not 閉められています).
bool TGenerator::TakeAgent()
{
    const TClause& c = clause_;
    TParts& p = parts_;
    if (c.voice != TVoice::Passive) {
        return true;
    }
    // "delayed by two hours": a length of time is the difference, never the doer.
    const auto by = std::find_if(p.markedPhrases.begin(), p.markedPhrases.end(), [&](const TMarkedPhrase& prepositional) {
        const TTables::TCounter* counter = CounterOf(Lower(prepositional.object.head));
        return prepositional.marker == AgentPreposition && !(counter != nullptr && counter->unit);
    });
    const bool made = std::find(MakingVerbs.begin(), MakingVerbs.end(), c.verb) != MakingVerbs.end();
    if (by == p.markedPhrases.end()) {
        // With no doer a past or perfect passive is still an event ("The message was sent": 送信されました,
        // "has been saved": 保存されました, "This bridge was built in 1990"); it is the present that may be a
        // state.
        return (c.past || c.perfect || c.future || (SoftwareSenses() && !LeftState())) && !p.object && c.modalities.Empty() &&
               !c.progressive;
    }
    if (p.object || !c.modalities.Empty() || c.perfect) {
        return false;
    }
    const TNounText agent = Noun(by->object);
    p.agent = agent.text + std::string(made ? MakerParticle : AgentParticle);
    if (const TNoneWord* none = NoneWord(by->object); none && Denied(c)) {
        p.agent = std::string(none->japanese) + std::string(AgentParticle) + std::string(AlsoParticle); // "not read by anyone": 誰にも
    }
    p.markedPhrases.erase(by);
    return true;
}

// "in 1990": a year, 1990年.
std::optional<int> YearOf(const TMarkedPhrase& prepositional)
{
    const TNounPhrase& phrase = prepositional.object;
    const std::optional<int> number = EnglishNumberValue(Lower(phrase.head));
    const bool digits = phrase.head.size() == 4 && std::all_of(phrase.head.begin(), phrase.head.end(), [](char d) { return d >= '0' && d <= '9'; });
    return IsOneOf(prepositional.marker, {"in", "since"}) && digits && number && phrase.determiner.empty() && phrase.modifiers.empty()
               ? number
               : std::nullopt;
}

// The passive or causative of a chosen verb, an ichidan verb of its own: 割られる, 勉強させる.
std::optional<TJapaneseWord> VoicedVerb(const TJapaneseWord& verb, TVoice voice)
{
    const std::optional<std::string> voiced = VoiceForm(verb.text, verb.conjugationClass, voice);
    return voiced ? std::optional(TJapaneseWord{*voiced, std::string(PassiveClass), "", ""}) : std::nullopt;
}

// An infinitive: a purpose written before the places and the object ("駅に行きました" for what:
// "彼に会うために"), or, after "too" and an adjective, what cannot be done (written with the adjective).
bool TGenerator::WriteInfinitive()
{
    const TClause& c = clause_;
    TParts& p = parts_;
    if (c.infinitives.empty()) {
        return true;
    }
    if (c.infinitives.size() > 1) {
        return false;
    }
    const auto too = std::find(p.adverbList.begin(), p.adverbList.end(), TooAdverb);
    if (too != p.adverbList.end()) {
        // "too heavy for me to carry": the one who cannot is the one it is too heavy for (私には重すぎて運べません).
        const bool forWhom = std::all_of(c.markedPhrases.begin(), c.markedPhrases.end(), [](const TMarkedPhrase& prepositional) {
            return prepositional.marker == "for" && prepositional.object.relatives.empty();
        });
        if (!p.copula || c.adjectivePredicate.empty() || c.negative || !c.modalities.Empty() || c.kind != TClauseKind::Statement ||
            !forWhom || c.markedPhrases.size() > 1) {
            return false;
        }
        p.adverbList.erase(too);
        p.tooTo = true;
        return true;
    }
    TClause purpose = c.infinitives.front();
    // "It is easy to learn this language", "it takes two hours to get there": "it" stands for the act,
    // which is what is easy (習うのは簡単です) or what the time goes into (着くのに二時間かかります), never
    // what for (ために).
    const bool dummyIt = c.kind == TClauseKind::Statement && (!c.subject || (!c.subject->name && Lower(c.subject->head) == "it"));
    if (dummyIt && !purpose.subject) {
        const bool ofTheAct = p.copula && !c.adjectivePredicate.empty() && c.markedPhrases.empty();
        if (!ofTheAct && !SpendsMeasure(c)) {
            return false;
        }
        const std::optional<std::string> act = TGenerator(chooser_, tables_, names_, purpose, ofTheAct ? &ActAsTopicLink : &ActSpentOnLink).Run("");
        if (!act) {
            return false;
        }
        p.purpose = *act;
        return true;
    }
    if (p.copula && !c.adjectivePredicate.empty()) {
        return false; // "happy to see you", "ready to go": what causes the feeling or what one is ready for, not what for
    }
    if (c.subject) {
        // "went to the station to meet my friend": 友達に会うために.
        for (std::optional<TNounPhrase>* phrase : {&purpose.object, &purpose.indirectObject}) {
            if (*phrase) {
                DropOwnPossessive(Lower(c.subject->head), **phrase);
            }
        }
    }
    // "went to the store to buy milk": a plain act one goes for is its stem and に (牛乳を買いに店に行きました);
    // one with に of its own keeps ために (彼に会うために駅に行きました).
    const auto purposeVerb = chooser_.Choose(purpose.verb, purpose.object ? TWordSlot::VerbWithObject : TWordSlot::Verb);
    const bool goneFor = verb_ && HasFlag(*verb_, "goes-for") && purposeVerb && purposeVerb->objectParticle.empty() &&
                         !purpose.indirectObject && purpose.markedPhrases.empty() && purpose.modalities.Empty() &&
                         purpose.voice == TVoice::Active && purpose.infinitives.empty() && purpose.complements.empty();
    if (goneFor) {
        if (const std::optional<std::string> written = TGenerator(chooser_, tables_, names_, purpose, &GoneForLink).Run("")) {
            p.goneFor = *written;
            return true;
        }
    }
    const std::optional<std::string> written = TGenerator(chooser_, tables_, names_, purpose, &PurposeLink).Run("");
    if (!written) {
        return false;
    }
    p.purpose = *written;
    return true;
}

// The stem that すぎる follows: 短(い), 静か(な), 疲れ(る), 食べ(る), 飲み(む).
std::optional<std::string> TooMuchStem(const TJapaneseWord& word)
{
    const std::string& text = word.text;
    if (word.conjugationClass == "adj-i" && text.ends_with("い") && text != "いい") {
        return text.substr(0, text.size() - std::string_view("い").size());
    }
    if (word.conjugationClass == NaAdjectiveClass) {
        return text;
    }
    if (!IsVerbClass(word.conjugationClass) || word.conjugationClass.starts_with("vs") || word.conjugationClass == "vk") {
        return std::nullopt;
    }
    constexpr std::string_view Masu = "ます";
    const std::optional<std::string> polite = PolitePredicate(text, word.conjugationClass, {});
    if (!polite || !polite->ends_with(Masu)) {
        return std::nullopt;
    }
    return polite->substr(0, polite->size() - Masu.size());
}

// "too short", "ate too much": the degree words leave the adverbs and become すぎる. With an infinitive
// ("too tired to cook") the infinitive's rule takes "too" instead.
void TGenerator::TakeTooMuch()
{
    TParts& p = parts_;
    if (!clause_.infinitives.empty()) {
        return;
    }
    auto too = std::find(p.adverbList.begin(), p.adverbList.end(), TooAdverb);
    if (p.copula && too != p.adverbList.end()) {
        p.adverbList.erase(too);
        p.tooMuch = true;
        return;
    }
    // "ate too much", "talks too much": the degree word before "much".
    too = std::find_if(p.adverbList.begin(), p.adverbList.end(),
                       [](const std::string& adverb) { return adverb == "too" || adverb == TooAdverb; });
    if (p.copula || too == p.adverbList.end() || std::next(too) == p.adverbList.end() || *std::next(too) != "much") {
        return;
    }
    p.adverbList.erase(too, std::next(too, 2));
    p.tooMuch = true;
}

// "too tired to cook dinner": 疲れすぎて夕食を作れません, in the clause's tense.
std::optional<std::string> TGenerator::TooMuchAndUnable(const TJapaneseWord& adjective) const
{
    const std::optional<std::string> stemmed = TooMuchStem(adjective);
    if (!stemmed || (IsVerbClass(adjective.conjugationClass) && adjective.conjugationClass != "v1")) {
        return std::nullopt;
    }
    const std::string& stem = *stemmed;
    TClause unable = clause_.infinitives.front();
    unable.embedding = TEmbedding::Main;
    unable.negative = true;
    unable.past = clause_.past;
    unable.modalities.Add(TModality::Can);
    const std::optional<std::string> written = TGenerator(chooser_, tables_, names_, unable).Run("");
    if (!written) {
        return std::nullopt;
    }
    return stem + std::string(TooMuchTe) + *written;
}

// Times to the front, places with their particle, "also" as a mark on the subject, other adverbs before
// the predicate.
bool TGenerator::PlaceAdverbs()
{
    TParts& p = parts_;
    for (const TNounPhrase& time : clause_.times) {
        p.front.push_back(TimeWord(time).value_or(Noun(time).text));
    }
    if (!p.lengthAsObject.empty()) {
        p.adverbs.push_back(p.lengthAsObject);
    }
    std::optional<std::string> compared;
    for (const std::string& adverb : p.adverbList) {
        if (adverb == "also" || adverb == "too") {
            p.also = true;
            continue;
        }
        if (adverb == "just" && p.command) {
            continue; // "just call me": a softener, not ちょうど
        }
        TNounPhrase asNoun;
        asNoun.head = adverb;
        if (const auto time = TimeWord(asNoun)) {
            p.front.push_back(*time); // "now": 今
            continue;
        }
        if (const auto place = chooser_.Core(adverb, TWordSlot::Adverb); place && HasFlag(*place, "place")) {
            // Places without a preposition: ここで for an action, ここに for where one is or goes.
            const TPrepositionUse use = UseOf({"at", {}});
            if (adverb == "home" && use == TPrepositionUse::Action) {
                return false; // "took a taxi home": home is where the act goes, not where it is done
            }
            p.places += AdverbText(adverb) +
                        Postposition("at", use == TPrepositionUse::Motion ? TPrepositionUse::Place : use).value_or("");
            continue;
        }
        if (adverb == "yet" && !Denied(clause_) && clause_.kind == TClauseKind::YesNoQuestion) {
            p.front.push_back(std::string(AlreadyWord)); // "Have you eaten yet?" asks whether it is done: もう
            p.frontAdverbs.push_back(std::string(AlreadyWord));
            continue;
        }
        if (const auto word = chooser_.Core(adverb, TWordSlot::Adverb); word && HasFlag(*word, "time")) {
            p.front.push_back(word->text); // "usually", "always": with the times
            p.frontAdverbs.push_back(word->text);
            if (HasFlag(*word, "act")) {
                p.actAdverbs.push_back(word->text);
            }
            continue;
        }
        if (adverb == "from" && p.copula) {
            continue; // "Where are you from?"
        }
        if (IsOneOf(adverb, {"up", "down", "off", "away", "over", "around"})) {
            return false; // "stay up": the half of a verb of two words the lexicon does not know, no adverb (びりびり)
        }
        if (!p.copula && clause_.degree != TDegree::Plain && !compared) {
            // "runs faster than his brother": 兄より速く走ります; not as fast: ほど速く.
            compared = ComparedAdverb(adverb);
            if (compared) {
                p.adverbs.push_back(*compared);
                continue;
            }
        }
        const std::string text = AdverbText(adverb);
        if (text == adverb) {
            return false; // an English word in the middle of the Japanese would be no translation
        }
        p.adverbs.push_back(text);
    }
    return p.copula || clause_.degree == TDegree::Plain || compared.has_value(); // what is compared is never lost
}

// The adverb of a verb compared, with what it is compared with: 兄より速く.
std::optional<std::string> TGenerator::ComparedAdverb(std::string_view adverb) const
{
    const TClause& c = clause_;
    if (!c.standard || (c.degree == TDegree::More && c.negative)) {
        return std::nullopt;
    }
    const std::string standard =
        Noun(*c.standard).text + std::string(c.degree == TDegree::More ? ThanParticle : c.negative ? NotAsMuchParticle : AsMuchParticle);
    // "as fast as", "as well as": the adverb itself; "faster" by its adjective (速い, 速く).
    if (c.degree == TDegree::AsMuch) {
        if (const auto word = chooser_.Core(adverb, TWordSlot::Adverb)) {
            return standard + word->text;
        }
        return std::nullopt;
    }
    for (const std::string& base : AdjectiveBaseCandidates(adverb)) {
        const auto adjective = base == adverb ? std::nullopt : chooser_.Core(base, TWordSlot::Adjective);
        if (const auto adverbial = adjective ? Adverbial(adjective->text, adjective->conjugationClass) : std::nullopt) {
            return standard + *adverbial;
        }
    }
    return std::nullopt;
}

// Prepositional phrases: clock times and time words to the front, lengths of time, where one comes
// from, and places with their particle.
// "after the meeting finishes", "until the rain stops": after a word that also joins clauses, a noun
// before a word in -s the core lexicon knows only as a verb is that verb's subject, not a compound noun;
// "after the soccer games" keeps its noun.
bool TGenerator::VerbReadAsPluralNoun(const TMarkedPhrase& prepositional) const
{
    const TNounPhrase& phrase = prepositional.object;
    const bool joinsClauses = std::any_of(tables_.connectives.begin(), tables_.connectives.end(),
                                          [&](const auto& row) { return row.english == prepositional.marker; });
    const std::string head = Lower(phrase.head);
    return joinsClauses && phrase.plural && !phrase.name && !phrase.modifiers.empty() &&
           (chooser_.Core(head, TWordSlot::Verb) || chooser_.Core(head, TWordSlot::VerbWithObject)) &&
           !chooser_.Core(head, TWordSlot::Noun) && !chooser_.Core(head, TWordSlot::PluralNoun);
}

bool TGenerator::PlacePrepositionals()
{
    TParts& p = parts_;
    // "at ten in the morning": the part of the day goes before the clock time it narrows (朝十時に).
    const auto isClockAt = [](const TMarkedPhrase& prepositional) {
        return prepositional.marker == "at" && prepositional.object.determiner.empty() &&
               EnglishNumberValue(Lower(prepositional.object.head)).has_value();
    };
    const auto partOfDay = std::find_if(p.markedPhrases.begin(), p.markedPhrases.end(), [&](const TMarkedPhrase& prepositional) {
        const TTables::TPair* time = TimeEntry(prepositional.object);
        return prepositional.marker == "in" && prepositional.object.determiner == "the" && time != nullptr && time->particle.empty();
    });
    const TMarkedPhrase* dayOfClock = partOfDay != p.markedPhrases.end() &&
                                              std::any_of(p.markedPhrases.begin(), p.markedPhrases.end(), isClockAt)
                                          ? &*partOfDay
                                          : nullptr;
    for (const TMarkedPhrase& prepositional : p.markedPhrases) {
        const TNounPhrase& phrase = prepositional.object;
        if (VerbReadAsPluralNoun(prepositional)) {
            return false; // "after the meeting finishes": a clause the parse made a compound (会議の了)
        }
        // "Come with me", "unless you come with me": the listener going along with the speaker is going
        // together (一緒に), which 私と leaves stiff; a third person keeps 私と, who else would be along.
        const bool toListener = !clause_.subject || (!clause_.subject->name && Lower(clause_.subject->head) == "you");
        const auto together = chooser_.Core("together", TWordSlot::Adverb);
        if (prepositional.marker == "with" && !phrase.name && IsOneOf(Lower(phrase.head), {"me", "us"}) && toListener &&
            verb_ && HasFlag(*verb_, "motion") && together) {
            p.adverbs.push_back(together->text);
            continue;
        }
        const std::optional<int> number = EnglishNumberValue(Lower(phrase.head));
        if (&prepositional == dayOfClock) {
            continue; // said with its clock time
        }
        if (dayOfClock != nullptr && isClockAt(prepositional)) {
            p.front.push_back(TimeEntry(dayOfClock->object)->japanese + KanjiNumber(*number) + std::string(HourCounter) +
                              Postposition(prepositional.marker, TPrepositionUse::Time).value_or(""));
            continue;
        }
        // "in 1990": 1990年に; "since 2015", "since last year": from then on (2015年から, 去年から).
        const bool since = prepositional.marker == SinceConnective;
        if (const std::optional<int> year = YearOf(prepositional)) {
            p.front.push_back(std::to_string(*year) + std::string(YearCounter) + (since ? "から" : std::string(TimeParticle)));
            continue;
        }
        if (const TTables::TPair* time = since ? TimeEntry(phrase) : nullptr) {
            p.front.push_back(time->japanese + Postposition(SinceConnective, TPrepositionUse::Time).value_or(""));
            continue;
        }
        if (number && phrase.determiner.empty() && IsOneOf(prepositional.marker, {"at", "until", "by"})) {
            // "at seven", "by six": a clock time.
            p.front.push_back(KanjiNumber(*number) + std::string(HourCounter) +
                              Postposition(prepositional.marker, TPrepositionUse::Time).value_or(""));
            continue;
        }
        if (const TTables::TPair* time = TimeEntry(phrase); time != nullptr && phrase.number.empty()) {
            // "on Sunday": 日曜日に; "in the morning": 朝.
            p.timePredicate = time->japanese;
            p.front.push_back(time->japanese +
                              (time->particle.empty() ? "" : Postposition(prepositional.marker, TPrepositionUse::Time).value_or("")));
            continue;
        }
        if (prepositional.marker == "on" && phrase.determiner.empty() && phrase.possessor.empty() && !phrase.plural && !phrase.name &&
            phrase.number.empty() && phrase.parts.empty() && chooser_.Core(Lower(phrase.head), TWordSlot::Pronoun) == std::nullopt) {
            return false; // "on time", "on foot", "on purpose": an idiom, not a surface something is on
        }
        const TNounText noun = Noun(phrase);
        // "after 30 days", "two hours before the meeting"... a measure of time after or before: 30日後に.
        // "will arrive in 5 minutes": a length of time from now to an act still to come is after it, 5分後に.
        const bool fromNow = prepositional.marker == "in" && (clause_.future || p.command) && !clause_.past;
        if (noun.measure && (IsOneOf(prepositional.marker, {"after", "before"}) || fromNow)) {
            p.front.push_back(noun.text + std::string(prepositional.marker == "before" ? MeasureBefore : MeasureAfter));
            continue;
        }
        // "far from here" is a distance (ここから遠い), "the letter is from my mother" a sender; only a person's
        // bare "is from" tells where one comes from.
        const TTables::TCounter* subjectKind = clause_.subject ? CounterOf(Lower(clause_.subject->head)) : nullptr;
        if (p.copula && prepositional.marker == "from" && p.markedPhrases.size() == 1 && clause_.adjectivePredicate.empty() &&
            !clause_.nounPredicate) {
            const bool person = clause_.subject && (clause_.subject->name || (subjectKind != nullptr && subjectKind->alive));
            if (!person && clause_.questionWord != "where") {
                return false; // a thing from someone: a sender or a source, which these rules do not tell apart
            }
            p.origin = noun.text;
            continue;
        }
        // "a week" is a length of one: 一週間.
        const bool oneOf = phrase.number.empty() && IsOneOf(phrase.determiner, {"a", "an"}) && !phrase.plural &&
                           phrase.modifiers.empty();
        if (const TTables::TCounter* counter = CounterOf(Lower(phrase.head));
            IsOneOf(prepositional.marker, {"for", "after", "by"}) && (!phrase.number.empty() || oneOf) && counter != nullptr &&
            counter->unit) {
            // "for three years": a length of time, 三年間; "after a week": once it is over, 一週間後に;
            // "late by ten minutes": the difference, 十分; "for two friends" is no length.
            p.forDuration = prepositional.marker == "for";
            const auto unit = chooser_.Choose(Lower(phrase.head), TWordSlot::Noun);
            // After a length the counter itself is said (一週間後, not 一週後).
            const std::string unitText = !p.forDuration ? counter->counter : unit ? unit->text : phrase.head;
            const std::string length = Postposition(prepositional.marker, TPrepositionUse::Length).value_or("");
            // "three hours": 三時間, already a length (not 三時間間).
            p.places += KanjiNumber(oneOf ? 1 : EnglishNumberValue(phrase.number).value_or(0)) + unitText +
                        (!length.empty() && unitText.ends_with(length) ? "" : length);
            continue;
        }
        // A quality holds for someone, something or somewhere: "difficult for me" 私には, "too small for my
        // laptop" ノートには, "popular in Japan" 日本では.
        if (p.copula && !clause_.adjectivePredicate.empty() && noun.count.empty() &&
            IsOneOf(prepositional.marker, {"for", "in"})) {
            p.places += noun.text + std::string(prepositional.marker == "for" ? ForSomeone : InSomewhere);
            continue;
        }
        // "studies English to work" read as "to (the) work": a bare word that is a verb too, after a verb that
        // goes nowhere, is a purpose the parse missed (働くために), not a place.
        if (prepositional.marker == "to" && phrase.determiner.empty() && phrase.possessor.empty() && !phrase.plural && !phrase.name &&
            phrase.modifiers.empty() && phrase.parts.empty() && !(verb_ && HasFlag(*verb_, "motion")) &&
            chooser_.Core(Lower(phrase.head), TWordSlot::Verb)) {
            return false;
        }
        // "walked to the station": as far as it, 駅まで.
        const bool asFarAs = prepositional.marker == "to" && verb_ && HasFlag(*verb_, "to-until");
        // "on the train": inside what one rides, never on its roof (電車で, 電車に).
        const auto vehicle = prepositional.marker == "on" ? chooser_.Core(Lower(phrase.head), TWordSlot::Noun) : std::nullopt;
        const std::string marker = asFarAs ? "until" : vehicle && HasFlag(*vehicle, "vehicle") ? "in" : prepositional.marker;
        const auto postposition = Postposition(marker, asFarAs ? TPrepositionUse::Time : UseOf(prepositional));
        if (!postposition || (prepositional.marker == "for" && !noun.count.empty())) {
            return false; // "for two friends": 二人の友達のために is beyond these rules
        }
        p.places += noun.text + *postposition + noun.count;
    }
    return true;
}

// The subject and its particle, and the question word.
bool TGenerator::WriteSubject()
{
    const TClause& c = clause_;
    TParts& p = parts_;
    // What is said or thought keeps its topic: "彼は正しいと思います".
    const bool quote = connective_ == &QuoteLink;
    // Clauses joined by "and" each keep their topic: 私は店に行って、姉は家にいました.
    const bool coordinate = c.embedding == TEmbedding::Coordinate;
    p.subjectParticle = p.also ? AlsoParticle : connective_ != nullptr && !quote && !coordinate ? SubjectParticle : TopicParticle;
    if (p.also && !c.subject && !unsaidKnown_ && (!c.modalities.Has(TModality::Can) || p.copula)) {
        return false; // "Also check the cable", its doer unsaid: the も would be lost with it
    }
    std::optional<TNounPhrase> subjectPhrase = c.subject;
    if (SaysSubjectUnsaid(c)) {
        subjectPhrase.reset(); // "I think ...": …と思います
    }
    // "If you are tired, you should rest", "I was hungry, so I ate": the speaker or the listener who is
    // the person of the joined clause too goes without saying in both (疲れているなら、休んだほうがいい).
    const bool personOfTheJoined = std::any_of(c.adverbialClauses.begin(), c.adverbialClauses.end(), [&](const TClause& joined) {
        return joined.embedding != TEmbedding::Comparison && SamePronoun(joined.subject, c.subject);
    });
    // The joined clause has set the scene already: a time after it takes no は of its own (毎日勉強しました).
    const bool unsaidAfterTheJoined = subjectPhrase && connective_ == nullptr && personOfTheJoined &&
                                      IsOneOf(Lower(subjectPhrase->head), {"i", "you"});
    if (unsaidAfterTheJoined) {
        subjectPhrase.reset();
    }
    // "Some features may not work": a part of them, said (一部の機能; of people 何人かの); left out, the
    // sentence would tell of all.
    if (subjectPhrase && subjectPhrase->determiner == "some" && subjectPhrase->plural) {
        subjectPhrase->determiner = Noun(*subjectPhrase).alive ? "some:living" : "some:subject";
    }
    if (subjectPhrase && (c.modalities.Has(TModality::PoliteRequest) || c.modalities.Has(TModality::May)) &&
        IsOneOf(Lower(subjectPhrase->head), {"i", "you"})) {
        subjectPhrase.reset(); // "Could you ...", "May I ...": the person goes without saying
    }
    if (subjectPhrase && c.suggestion && IsOneOf(Lower(subjectPhrase->head), {"i", "we"})) {
        subjectPhrase.reset(); // "Shall we ...": 行きましょうか
    }
    p.nounPredicate = c.nounPredicate;
    if (!c.questionWord.empty()) {
        const auto word = chooser_.Core(c.questionWord, TWordSlot::QuestionWord);
        if (!word) {
            return false; // "what colour", "which way": not written by these rules
        }
        p.questionWord = word->text;
        p.timeQuestion = HasFlag(*word, "time");
    }
    p.questionIsPredicate = c.questionRole == TQuestionRole::Predicate;
    if (c.questionRole == TQuestionRole::Subject && p.copula && p.nounPredicate) {
        // "What is this?": the question word is the predicate.
        subjectPhrase = p.nounPredicate;
        p.nounPredicate.reset();
        p.questionIsPredicate = true;
    }
    const bool dummySubject = subjectPhrase && !subjectPhrase->name && Lower(subjectPhrase->head) == "it" &&
                              (!c.adjectivePredicate.empty() || c.verb == "rain" || c.verb == "snow" || SpendsMeasure(c) ||
                               (c.verb == BecomeVerb && !c.object) ||
                               (p.questionIsPredicate && c.questionWord.find(' ') != std::string::npos) ||
                               (p.nounPredicate && !p.nounPredicate->number.empty()) ||
                               // Inside a joined clause "it" is what the sentence already speaks of, and
                               // Japanese leaves it unsaid: 休みだったので (not それが休みだったので).
                               (connective_ != nullptr && c.embedding != TEmbedding::Relative));
    if (c.questionRole == TQuestionRole::Subject && !p.questionIsPredicate) {
        p.subject = p.questionWord + std::string(SubjectParticle);
    } else if (dummySubject && (c.verb == "rain" || c.verb == "snow")) {
        const auto weather = chooser_.Choose(c.verb, TWordSlot::Noun);
        p.subject = (weather ? weather->text : c.verb) + std::string(SubjectParticle);
        p.subjectParticle = SubjectParticle;
        p.sceneTime = true; // "It rained yesterday": 昨日は雨が降りました
        p.sceneSubject = p.subject;
    } else if (const TNoneWord* none = subjectPhrase && !dummySubject && c.kind == TClauseKind::Statement &&
                                           (Denied(c) || connective_ == nullptr)
                                           ? NoneWord(*subjectPhrase)
                                           : nullptr) {
        // Denied, no one at all (誰も来ませんでした); else whoever it is (誰でもできます), never someone (誰か).
        p.subjectParticle = AlsoParticle;
        p.subject = std::string(none->japanese) + std::string(Denied(c) ? AlsoParticle : AnyoneAtAll);
        p.aliveSubject = none->person;
    } else if (subjectPhrase && !dummySubject) {
        const TNounText noun = Noun(*subjectPhrase);
        p.aliveSubject = noun.alive;
        if (c.embedding == TEmbedding::Relative && c.gap == TRelativeGap::Subject) {
            return true; // the noun after the clause
        }
        // Someone or something named for the first time doing something ("The baby is crying") takes が;
        // pronouns, names, owned or pointed-at things and general statements take は.
        const bool article = subjectPhrase->determiner == "the" || subjectPhrase->determiner == "a" ||
                             subjectPhrase->determiner == "an";
        // One who says or thinks something is what the sentence is about, not news: 先生は…と言いました.
        const bool event = (!p.copula || ParticiplePassive()) && c.kind == TClauseKind::Statement && (c.progressive || c.past) &&
                           !c.negative && c.complements.empty() && !cameAbout_;
        // A thing a relative clause picks out is known already: は ("先週送った手紙は今日届きました"); so is
        // one told of after a reason or a concession, which the sentence is about (寒かったけれど、子供たちは).
        const bool reasoned = std::any_of(c.adverbialClauses.begin(), c.adverbialClauses.end(), [](const TClause& joined) {
            return IsOneOf(joined.connective, {"because", "since", "so", "although", "though", "even though"});
        });
        const bool known = !subjectPhrase->relatives.empty() || (connective_ == nullptr && reasoned);
        // A thing of someone's that something was done to is news: 私の自転車が盗まれました.
        const bool owned = IsOneOf(subjectPhrase->determiner, {"my", "your", "his", "her", "our", "their"}) ||
                           !subjectPhrase->possessor.empty();
        const bool doneTo = owned && c.past && (c.voice == TVoice::Passive || ParticiplePassive());
        // A screen's message of what is wrong with the thing now is news too: ファイルが大きすぎます,
        // サーバーが応答していません.
        const bool complaint = SoftwareSenses() && subjectPhrase->determiner == "the" && c.kind == TClauseKind::Statement &&
                               !c.past && !c.perfect && c.voice == TVoice::Active && connective_ == nullptr &&
                               (p.tooMuch || (c.negative && (c.progressive || p.copula)));
        if (c.existential || !noun.count.empty() || ((article || doneTo) && event && !p.also && !known) ||
            (complaint && !p.also && !known)) {
            p.subjectParticle = SubjectParticle;
        }
        p.subject = noun.text + std::string(p.subjectParticle) + noun.count;
        // A thing described at a time is told of under that time: the time is the topic.
        p.sceneTime = p.copula && !noun.alive && subjectPhrase->determiner != "this" && subjectPhrase->determiner != "that" &&
                      (!c.adjectivePredicate.empty() || p.nounPredicate) && c.kind == TClauseKind::Statement && !p.also &&
                      chooser_.Core(Lower(subjectPhrase->head), TWordSlot::Pronoun) == std::nullopt;
        p.sceneSubject = noun.text + std::string(SubjectParticle) + noun.count;
    }
    if (p.subject.empty() && !p.front.empty() && !p.command && connective_ == nullptr && !unsaidAfterTheJoined &&
        std::find(p.frontAdverbs.begin(), p.frontAdverbs.end(), p.front.back()) == p.frontAdverbs.end()) {
        p.front.back() += TopicParticle; // "今日は寒いです"
    }
    return true;
}

// Whether "should" is advice to the listener about their own good ("you should rest": 休んだほうがいい)
// rather than a duty (べきだ): said to "you", of now or what is to come. Of others, or of a past, it stays
// the duty ("we should protect the environment", "you should have called").
bool SaysAdvice(const TClause& c)
{
    return c.modalities.Has(TModality::Should) && !c.past && !c.perfect && c.kind == TClauseKind::Statement && c.subject &&
           !c.subject->name && c.subject->head == "you";
}

// The predicate's features: tense, polarity, aspect, modalities, request.
void TGenerator::ChooseForm()
{
    const TClause& c = clause_;
    TParts& p = parts_;
    p.form.negative = c.negative;
    p.form.past = c.past;
    p.form.modalities = c.modalities;
    if (SaysAdvice(c)) {
        p.form.modalities.Remove(TModality::Should);
        p.form.modalities.Add(TModality::Suggestion);
    }
    p.form.progressive = c.progressive;
    if (c.perfect) {
        // "have lived here for three years" goes on still, and so does "has not arrived" (着いていません);
        // other perfects are done. So does one "since" a time (日本に来てから住んでいます), unless it
        // tells an experience (来てから食べたことがあります).
        const bool since = !c.modalities.Has(TModality::Experience) &&
                           (std::any_of(c.adverbialClauses.begin(), c.adverbialClauses.end(),
                                        [](const TClause& joined) { return joined.connective == SinceConnective; }) ||
                            std::any_of(c.markedPhrases.begin(), c.markedPhrases.end(),
                                        [](const TMarkedPhrase& phrase) { return phrase.marker == SinceConnective; }));
        const bool stillSo = p.forDuration || c.negative || since || c.questionWord == "how long"; // どのくらい住んでいますか
        p.form.past = !stillSo;
        p.form.progressive = p.form.progressive || stillSo;
        // "had already left when we arrived": the state reached by then, 出ていました.
        if (c.past && !c.modalities.Has(TModality::Experience) && c.embedding != TEmbedding::Relative) { // 買った本
            p.form.past = true;
            p.form.progressive = true;
        }
    }
    if (p.command && verb_ && HasFlag(*verb_, "said")) {
        p.command = false; // "Thank you": 感謝します
        p.subject.clear();
    }
    if (p.command) {
        p.form.suggestion = c.suggestion;
        p.form.request = !c.suggestion;
    }
    if (c.suggestion && c.kind == TClauseKind::YesNoQuestion) {
        p.form.suggestion = true; // "Shall we go?": 行きましょうか
    }
    p.whereFrom = c.questionWord == "where" && std::find(c.adverbs.begin(), c.adverbs.end(), "from") != c.adverbs.end();
}

// A bare number said of a person is an age: "I was five".
std::optional<int> TGenerator::PersonsAge() const
{
    const TClause& c = clause_;
    if (!c.nounPredicate || !c.nounPredicate->determiner.empty() || !c.nounPredicate->modifiers.empty() ||
        !c.nounPredicate->markedPhrases.empty() || !c.nounPredicate->parts.empty() || (!c.subject && connective_ == nullptr)) {
        return std::nullopt;
    }
    // A joined clause without a subject has the main clause's person, said once.
    const std::string subject = c.subject ? Lower(c.subject->head) : "i";
    const TTables::TCounter* counter = CounterOf(subject);
    const bool person = IsOneOf(subject, {"i", "you", "he", "she", "we", "they"}) || (counter != nullptr && counter->alive);
    return person ? EnglishNumberValue(c.nounPredicate->head) : std::nullopt;
}

// The predicate of "be": an origin, a question word, an age, an adjective, a noun, a time, or where
// something is.
// A past participle the parser took for an adjective ("The file was deleted") is the passive of its
// verb, told of the past as an event (削除されました); in the present it may be a state, and is left.
std::optional<TJapaneseWord> TGenerator::ParticiplePassive() const
{
    const TClause& c = clause_;
    // "was deleted", "will be deleted" are acts done; so is "is created" in software text, which tells what
    // the program does. Elsewhere "is closed" is rather a state (閉まっている), which these rules leave.
    const bool done = c.past || c.future || (SoftwareSenses() && !LeftState());
    if (!done || !c.modalities.Empty() || c.degree != TDegree::Plain || c.perfect || c.standard ||
        c.adjectivePredicate.empty() || AdjectiveOf(c.adjectivePredicate, false)) {
        return std::nullopt;
    }
    const std::string participle = Lower(c.adjectivePredicate);
    for (const std::string& base : BaseFormCandidates(participle)) {
        const auto verb = PastParticiple(base) == participle ? chooser_.Choose(base, TWordSlot::VerbWithObject) : std::nullopt;
        if (const auto passive = verb ? VoicedVerb(*verb, TVoice::Passive) : std::nullopt) {
            return passive;
        }
    }
    return std::nullopt;
}

bool TGenerator::LeftState() const
{
    const TClause& c = clause_;
    // "while the files are copied": a clause joined to another tells what goes on then, no state.
    return !c.past && !c.future && !c.perfect && c.adverbs.empty() && c.markedPhrases.empty() && c.adverbialClauses.empty() &&
           c.embedding == TEmbedding::Main && connective_ == nullptr;
}

bool TGenerator::WriteParticiplePassive()
{
    const auto passive = ParticiplePassive();
    const auto written = passive ? Predicate(passive->text, passive->conjugationClass, parts_.form) : std::nullopt;
    if (written) {
        parts_.predicate = *written;
    }
    return written.has_value();
}

// A bare noun that is also a verb's past participle ("set", "cut", "put").
bool TGenerator::MayBeParticiple(const TNounPhrase& noun) const
{
    if (!noun.determiner.empty() || noun.name || !noun.modifiers.empty()) {
        return false;
    }
    const std::string word = Lower(noun.head);
    std::vector<std::string> bases = BaseFormCandidates(word);
    bases.push_back(word);
    return std::any_of(bases.begin(), bases.end(), [&](const std::string& base) {
        return PastParticiple(base) == word && chooser_.Choose(base, TWordSlot::Verb).has_value();
    });
}

// A bare noun after a verb's -ing word: "cooking dinner" of "she was cooking dinner".
bool TGenerator::GerundBeforeNoun(const TNounPhrase& noun) const
{
    if (!noun.determiner.empty() || noun.modifiers.empty()) {
        return false;
    }
    TNounPhrase first;
    first.head = noun.modifiers.front();
    return MayBeGerund(first);
}

// A subject that names an activity ("my hobby"), whose "is" + -ing says what it is.
bool TGenerator::ActivitySubject() const
{
    const auto subjectNoun = clause_.subject ? chooser_.Core(Lower(clause_.subject->head), TWordSlot::Noun) : std::nullopt;
    return subjectNoun && HasFlag(*subjectNoun, "activity");
}

// A bare -ing word that is a verb's ("running", "loading").
bool TGenerator::MayBeGerund(const TNounPhrase& noun) const
{
    const std::string word = Lower(noun.head);
    if (!noun.determiner.empty() || noun.name || !noun.modifiers.empty() || !word.ends_with("ing")) {
        return false;
    }
    const std::vector<std::string> bases = BaseFormCandidates(word);
    return std::any_of(bases.begin(), bases.end(), [&](const std::string& base) {
        return PresentParticiple(base) == word && chooser_.Choose(base, TWordSlot::Verb).has_value();
    });
}

bool TGenerator::WriteCopulaPredicate()
{
    const TClause& c = clause_;
    TParts& p = parts_;
    if (!c.complements.empty() || !c.catenative.empty()) {
        return false; // "Are you sure you want to ...", "started to be": not written by these rules
    }
    // "The value must be a number": of a thing, "must be" is mostly what is required of it, and of a
    // person or "it" what is sure ("He must be tired"); only the latter is written.
    if (c.modalities.Has(TModality::MustBe) && c.subject && !c.subject->name &&
        !chooser_.Core(Lower(c.subject->head), TWordSlot::Pronoun) && !Noun(*c.subject).alive) {
        return false;
    }
    const TPredicateForm& form = p.form;
    if (p.whereFrom) {
        p.predicate = "どこの出身" + *Predicate("", "n", form); // "Where are you from?"
    } else if (!p.origin.empty()) {
        p.predicate = *Predicate(p.origin + "出身", "n", form);
    } else if (p.questionIsPredicate) {
        p.predicate = *Predicate(p.questionWord, "n", form);
    } else if (c.adjectivePredicate == "old" && c.measure && !c.measure->number.empty()) {
        // "twenty years old": 二十歳です.
        p.predicate = *Predicate(KanjiNumber(EnglishNumberValue(c.measure->number).value_or(0)) + "歳", "n", form);
    } else if (const std::optional<int> years = PersonsAge(); years) {
        p.predicate = *Predicate(KanjiNumber(*years) + "歳", "n", form); // "when I was five": 五歳のとき
    } else if (!c.adjectivePredicate.empty()) {
        auto adjective = AdjectiveOf(c.adjectivePredicate, c.degree != TDegree::Plain);
        if (auto said = c.degree == TDegree::Plain ? SaidOf(c.adjectivePredicate, TWordSlot::Adjective, c.subject) : std::nullopt) {
            adjective = std::move(said); // "The water is hot": 熱い
        } else if (auto aged = c.degree == TDegree::Plain && !c.subject && unsaidAlive_
                                   ? chooser_.Core(c.adjectivePredicate + ":living", TWordSlot::Adjective)
                                   : std::nullopt) {
            adjective = std::move(aged); // "Although he is old, he runs": the one left unsaid is alive (年を取っているけれど)
        }
        // "He is older than me": of the living the compared word says age (年上), of things 古い.
        const TPronoun* person = c.subject ? FindPronounByAnyForm(Lower(c.subject->head)) : nullptr;
        const TTables::TCounter* counter = c.subject ? CounterOf(Lower(c.subject->head)) : nullptr;
        const bool living = (person != nullptr && person->subject != "it") || (counter != nullptr && counter->alive);
        if (auto aged = c.degree != TDegree::Plain && living ? chooser_.Core(c.adjectivePredicate + ":living", TWordSlot::Adjective)
                                                             : std::nullopt) {
            adjective = std::move(aged);
        }
        if (!adjective) {
            return WriteParticiplePassive();
        }
        if (c.degree != TDegree::Plain) {
            const std::optional<std::string> standardClause = StandardClause();
            if ((!c.standard && !standardClause) || p.tooTo || (c.degree == TDegree::More && c.negative) ||
                (standardClause && (standardClause->empty() || c.degree != TDegree::More))) {
                return false; // "not taller than": beyond these rules
            }
            // "taller than Ken": ケンより高い; "as big as yours": あなたのと同じくらい大きい, ほど when denied;
            // "easier than I thought": 思ったより簡単.
            const std::string standard = standardClause ? *standardClause : Noun(*c.standard).text;
            p.adverbs.insert(p.adverbs.begin(), standard + std::string(c.degree == TDegree::More ? ThanParticle
                                                                     : c.negative          ? NotAsMuchParticle
                                                                                           : AsMuchParticle));
        }
        if (p.tooMuch) {
            const std::optional<std::string> stem = TooMuchStem(*adjective);
            TPredicateForm tooForm = form;
            tooForm.progressive = IsVerbClass(adjective->conjugationClass); // "too tired": 疲れすぎています
            const std::optional<std::string> written = stem ? Predicate(*stem + std::string(TooMuch), "v1", tooForm) : std::nullopt;
            if (c.degree != TDegree::Plain || !written) {
                return false;
            }
            p.predicate = *written;
            return true;
        }
        if (p.tooTo) {
            const std::optional<std::string> written = TooMuchAndUnable(*adjective);
            if (!written) {
                return false;
            }
            p.predicate = *written;
            return true;
        }
        TPredicateForm adjectiveForm = form;
        if (IsVerbClass(adjective->conjugationClass)) {
            adjectiveForm.progressive = !c.future; // "tired": 疲れています; "will be angry": 怒ります
        }
        const auto written = Predicate(adjective->text, adjective->conjugationClass, adjectiveForm);
        if (!written) {
            return false;
        }
        p.predicate = *written;
    } else if (p.nounPredicate && c.modalities.Has(TModality::Want)) {
        // "wants to be a doctor": 医者になりたいです.
        p.predicate = Noun(*p.nounPredicate).text + "に" + *Predicate("なる", "v5r", form);
    } else if (p.nounPredicate && (MayBeGerund(*p.nounPredicate) || GerundBeforeNoun(*p.nounPredicate)) && !ActivitySubject()) {
        // "The program is running": an act going on, which the parser read as a noun (走り); "was cooking
        // dinner" too, read as a dinner of cooking (料理の晩ご飯)
        return false;
    } else if (p.nounPredicate && c.modalities.Has(TModality::MustBe) && MayBeParticiple(*p.nounPredicate)) {
        return false; // "must be set": an obligation the parser read as "must be a set", the opposite of sure
    } else if (p.nounPredicate) {
        const auto asAdjective = p.nounPredicate->determiner.empty() && p.nounPredicate->modifiers.empty()
                                     ? chooser_.Core(p.nounPredicate->head, TWordSlot::Adjective)
                                     : std::nullopt;
        if (asAdjective && IsKnownClass(asAdjective->conjugationClass) && !IsVerbClass(asAdjective->conjugationClass)) {
            p.predicate = *Predicate(asAdjective->text, asAdjective->conjugationClass, form);
        } else {
            const TNounText predicateNoun = Noun(*p.nounPredicate, true);
            if (!predicateNoun.count.empty()) {
                return false; // "is 3 pages long": a count the predicate has no place for, never dropped
            }
            p.predicate = *Predicate(predicateNoun.text, "n", form);
        }
    } else if (c.markedPhrases.size() == 1 && c.markedPhrases.front().marker == "about" && !c.existential) {
        // "The book is about history": what it tells of, 歴史についてです (not where it is).
        const auto about = Postposition("about", TPrepositionUse::Action);
        p.predicate = *Predicate(Noun(c.markedPhrases.front().object).text + about.value_or(""), "n", form);
        p.places.clear();
    } else if (p.places.empty() && !c.existential && !p.timePredicate.empty()) {
        p.predicate = *Predicate(p.timePredicate, "n", form);
        p.front.pop_back();
    } else if (!p.places.empty() || c.existential) {
        // Where something is: ある, or いる for the living.
        // A joined clause without a subject shares the person of the clause it is joined to: ロンドンにいる間に;
        // where the subject left unsaid is known, it says whether it is alive ("if it is on the table": ある).
        const bool sharedPerson = !c.subject && connective_ != nullptr && c.embedding != TEmbedding::Relative;
        const bool unsaidAlive = unsaidKnown_ ? !c.subject && unsaidAlive_ : sharedPerson;
        const bool alive = c.existential ? (c.subject && Noun(*c.subject).alive) : p.aliveSubject || unsaidAlive;
        p.predicate = *Predicate(alive ? LivingExists : ThingExists, alive ? LivingExistsClass : ThingExistsClass, form);
    } else {
        return false;
    }
    return true;
}

// The predicate of any other verb, with its object and the object's particle.
bool TGenerator::WriteVerbPredicate()
{
    const TClause& c = clause_;
    TParts& p = parts_;
    TPredicateForm& form = p.form;
    TJapaneseWord verb = *verb_;
    std::string particle = verb.objectParticle.empty() ? std::string(ObjectParticle) : verb.objectParticle;
    const auto reachedState = c.verb == BecomeVerb && !c.adjectivePredicate.empty()
                                  ? chooser_.Choose(c.adjectivePredicate, TWordSlot::Adjective)
                                  : std::nullopt;
    if (reachedState && IsVerbClass(reachedState->conjugationClass)) {
        if (form.progressive) {
            return false; // "is getting angry": coming into it, which 怒っている (is angry) does not say
        }
        verb = *reachedState; // "got angry", "got tired": the state's own verb is coming into it (怒った, 疲れた)
    } else if (c.verb == BecomeVerb && !c.adjectivePredicate.empty()) {
        const auto& adjective = reachedState;
        const std::optional<std::string> reached =
            !adjective ? std::nullopt
            : adjective->conjugationClass == "n" ? std::optional(adjective->text + std::string(IndirectParticle))
                                                 : Adverbial(adjective->text, adjective->conjugationClass);
        if (!reached) {
            return false;
        }
        p.adverbs.push_back(*reached);
        verb = {std::string(Become), std::string(BecomeClass), "", ""};
    }
    if (c.voice == TVoice::Passive) {
        const std::optional<TJapaneseWord> passive = VoicedVerb(verb, TVoice::Passive);
        if (!passive) {
            return false;
        }
        verb = *passive;
        p.objectText = p.agent; // "窓は男の子に割られました"
        // "The printer is not connected to the network": a present denied is the state not reached
        // (接続されていません), not an act that will not happen.
        if (c.negative && !c.past && !c.future && !c.perfect && c.modalities.Empty() && p.agent.empty()) {
            form.progressive = true;
        }
    }
    // Where Japanese says an ability with a verb of its own ("can find": 見つかる, "can see": 見える, in the
    // core lexicon), that verb stands for the potential, and what is found takes its particle (が).
    if (const auto able = form.modalities.Has(TModality::Can) && c.voice == TVoice::Active
                              ? chooser_.Core("can " + c.verb, TWordSlot::Verb)
                              : std::nullopt) {
        verb = *able;
        particle = verb.objectParticle.empty() ? std::string(ObjectParticle) : verb.objectParticle;
        form.modalities.Remove(TModality::Can);
    }
    const bool toSpeaker = c.indirectObject && (Lower(c.indirectObject->head) == "me" || Lower(c.indirectObject->head) == "us");
    if (c.verb == "give" && toSpeaker) {
        verb = {"くれる", "v1-s", "", ""}; // giving to the speaker's side
        p.skipIndirect = true;               // which くれる says already: 父がくれた傘
    }
    if (c.verb == "tell" && toSpeaker && c.complements.empty() && (p.command || c.modalities.Has(TModality::PoliteRequest))) {
        verb = chooser_.Core("teach", TWordSlot::Verb).value_or(verb); // "tell me the way": 道を教えて
    }
    if (p.object) {
        const TNounText noun = Noun(*p.object);
        const TTables::TCounter* counter = CounterOf(Lower(p.object->head));
        if (c.verb == "have" && noun.alive && counter != nullptr && counter->counter == PeopleCounter) {
            // People one has are there: 姉妹が二人います.
            verb = {std::string(LivingExists), std::string(LivingExistsClass), "", ""};
            particle = SubjectParticle;
        } else if (c.verb == "have" && noun.alive) {
            // Animals one has are kept: 猫を飼っています.
            verb = chooser_.Core("keep:animal", TWordSlot::VerbWithObject).value_or(verb);
        } else if (const auto had = chooser_.Core(Lower(p.object->head), TWordSlot::Noun);
                   c.verb == "have" && had && HasFlag(*had, "had") && c.voice == TVoice::Active) {
            // Time, money, a fever, a question one has are there: 時間があります, not 時間を持っています.
            verb = {std::string(ThingExists), std::string(ThingExistsClass), "", ""};
            particle = SubjectParticle;
        }
        if (c.verb == "go" && p.object->head.ends_with("ing") && p.object->determiner.empty() && p.object->modifiers.empty()) {
            particle = IndirectParticle; // "went shopping": 買い物に行きました
        }
        p.objectText = noun.text + (noun.measure ? "" : particle) + noun.count;
        if (const TNoneWord* none = NoneWord(*p.object); none && Denied(c)) {
            // "don't need anything": 何もいりません; a particle other than を stays before も (誰にも会わない),
            // and the one told takes に (誰にも言わない).
            const std::string_view noneParticle = none->person && c.verb == "tell" ? IndirectParticle : std::string_view(particle);
            p.objectText = std::string(none->japanese) + std::string(noneParticle == ObjectParticle ? "" : noneParticle) +
                           std::string(AlsoParticle);
        }
    }
    if (c.questionRole == TQuestionRole::Object && !p.timeQuestion) {
        p.objectText = p.questionWord + particle;
    }
    if (const std::string told = p.object ? Lower(p.object->head) : std::string();
        IsOneOf(c.verb, {"tell", "ask"}) && c.complements.empty() && !c.indirectObject && c.questionRole != TQuestionRole::Object &&
        CounterOf(told) != nullptr && CounterOf(told)->alive) {
        // "Tell him", "ask me": the one told or asked takes に (彼に言う, 私に聞く); "tell me" is 教えて, the
        // speaker going without saying.
        const bool speakerTold = c.verb == "tell" && (told == "me" || told == "us");
        p.objectText = speakerTold ? "" : Noun(*p.object).text + std::string(IndirectParticle);
        if (speakerTold) {
            verb = chooser_.Core("teach", TWordSlot::Verb).value_or(verb);
        }
    }
    // "Lend me your pen", "Can you tell me the way?": in a request the speaker goes without saying, and
    // what the speaker asks to be told is 教えて.
    if (const bool asked = p.command || c.modalities.Has(TModality::PoliteRequest);
        asked && p.object && c.indirectObject && c.complements.empty() && IsOneOf(Lower(c.indirectObject->head), {"me", "us"}) &&
        c.verb != "ask") { // "ask me": 私に聞く, without 私に only "listen"
        if (c.verb == "tell") {
            verb = chooser_.Core("teach", TWordSlot::Verb).value_or(verb);
        }
        p.skipIndirect = true;
    }
    if (c.voice == TVoice::Causative) {
        // "made me clean my room": 私に部屋を掃除させました; with no object, the one made to act takes を
        // (学生たちを帰らせました). A request leaves the speaker unsaid: "let me know", 知らせてください.
        const std::optional<TJapaneseWord> causative = c.causee ? VoicedVerb(verb, TVoice::Causative) : std::nullopt;
        if (!causative || !c.complements.empty()) {
            return false;
        }
        verb = *causative;
        const std::string causee = Lower(c.causee->head);
        const bool speakerAsks = c.kind == TClauseKind::Command && (causee == "me" || causee == "us");
        if (!speakerAsks) {
            p.objectText = Noun(*c.causee).text + std::string(p.object ? IndirectParticle : ObjectParticle) + p.objectText;
        }
    }
    if (!c.complements.empty()) {
        const std::optional<std::string> complement = Complement();
        if (!complement || c.complements.size() > 1) {
            return false;
        }
        // "asked him if ...": the one asked or told takes に; the speaker goes without saying.
        std::string asked;
        if (p.object) {
            const std::string head = Lower(p.object->head);
            if (!IsOneOf(c.verb, {"ask", "tell"}) || !chooser_.Core(head, TWordSlot::Pronoun)) {
                return false;
            }
            const bool speakerTold = c.verb == "tell" && (head == "me" || head == "us") &&
                                     c.complements.front().kind != TClauseKind::Statement;
            asked = speakerTold ? "" : Noun(*p.object).text + std::string(IndirectParticle);
        }
        p.objectText = asked + *complement;
        if (c.verb == "tell" && c.complements.front().kind != TClauseKind::Statement) {
            verb = chooser_.Core("teach", TWordSlot::Verb).value_or(verb); // "tell me where": どこか教えて
        }
        if (FindComplementVerb(c.verb)->use == TComplementUse::Wonder || FindComplementVerb(c.verb)->use == TComplementUse::Hope) {
            verb = chooser_.Core("think", TWordSlot::Verb).value_or(verb); // のかなと思います, といいと思います
        }
        if (c.complements.front().kind == TClauseKind::YesNoQuestion && c.verb == "know") {
            verb = chooser_.Core("understand", TWordSlot::Verb).value_or(verb); // かどうか分かりません
        }
    }
    if (HasFlag(verb, "able")) {
        form.modalities.Remove(TModality::Can); // "can understand": 分かる says it already
    }
    // A state ("know", "live") is written as going on, also under a guess (知っているかもしれません).
    TModalities otherModalities = form.modalities;
    otherModalities.Remove(TModality::Might);
    otherModalities.Remove(TModality::MustBe);
    const bool changedVerb = !otherModalities.Empty();
    if (form.progressive && HasFlag(verb, "motion") && !c.past) {
        form.progressive = false; // "I am going to the store": 行きます, not 行っています
    }
    if (!form.progressive && !changedVerb && c.catenative.empty() && (HasFlag(verb, "state") || (HasFlag(verb, "state-yes") && !form.negative)) &&
        !p.command && !form.suggestion && connective_ != &PurposeLink) {
        form.progressive = true; // but an act one means to do is still to come: 働くために, not 働いているために
    }
    // "want to call him": に stays under たい (彼に電話したい); "want to understand" (が) is beyond these rules.
    if (form.modalities.Has(TModality::Want) && !verb.objectParticle.empty() && verb.objectParticle != IndirectParticle) {
        return false; // "want to understand": the wish of a verb without を is beyond these rules
    }
    std::optional<std::string> written;
    if (const auto subjectNoun = c.subject ? chooser_.Core(Lower(c.subject->head), TWordSlot::Noun) : std::nullopt;
        c.progressive && subjectNoun && HasFlag(*subjectNoun, "activity") && !HasFlag(verb, "motion") &&
        (!c.subject->possessor.empty() || IsOneOf(c.subject->determiner, {"my", "your", "his", "her", "our", "their"}))) {
        // "My hobby is taking pictures": what someone's hobby is, an act as a noun (写真を撮ることです),
        // not something the hobby is doing ("the plan is going well" stays an act).
        TPredicateForm nounForm = form;
        nounForm.progressive = false;
        const std::optional<std::string> act = PlainPredicate(verb.text, verb.conjugationClass, {});
        if (!act || c.voice == TVoice::Passive || !c.liking.empty() || !form.modalities.Empty() || p.tooMuch) {
            return false;
        }
        written = *act + *Predicate(ActAsNoun, "n", nounForm);
    } else if (c.verb == "give" && toSpeaker && p.command && !form.negative) {
        written = "ください"; // "Please give me some water": 水をください
        p.skipIndirect = true;
    } else if (!c.liking.empty()) {
        // "I like to read books": 本を読むのが好きです.
        if (!form.modalities.Empty()) {
            return false; // "would like to", "can like": beyond these rules
        }
        const auto liked = chooser_.Core(c.liking, TWordSlot::Verb);
        const auto likedForm = liked ? Predicate(liked->text, liked->conjugationClass, form) : std::nullopt;
        // The act in its plain form: 読む, and 料理する of a verb written as its noun.
        const auto act = IsVerbClass(verb.conjugationClass) ? PlainPredicate(verb.text, verb.conjugationClass, {}) : std::nullopt;
        if (!likedForm || !act) {
            return false;
        }
        written = *act + "の" + (liked->objectParticle.empty() ? std::string(ObjectParticle) : liked->objectParticle) + *likedForm;
    } else if (!c.catenative.empty()) {
        written = CatenativePredicate(verb, form);
    } else if (c.future && c.past) {
        // "I was going to call you": what one meant to do, 電話するつもりでした.
        const std::optional<std::string> act = PlainPredicate(verb.text, verb.conjugationClass, {});
        const std::optional<std::string> meant = Predicate(Intention, "n", form);
        if (!act || !meant || !form.modalities.Empty() || c.voice != TVoice::Active || p.tooMuch) {
            return false;
        }
        written = *act + *meant;
    } else if (p.tooMuch) {
        // "ate too much": 食べすぎました.
        const std::optional<std::string> stem = TooMuchStem(verb);
        if (!stem || c.voice == TVoice::Passive || HasFlag(verb, "state") || HasFlag(verb, "state-yes")) {
            return false;
        }
        written = Predicate(*stem + std::string(TooMuch), "v1", form);
    } else if (p.also && !c.subject && form.modalities.Has(TModality::Can) && c.voice == TVoice::Active) {
        // "You can also drag files", the doer unsaid: the also is the act's, ドラッグすることもできます.
        TPredicateForm able = form;
        able.modalities.Remove(TModality::Can);
        const std::optional<std::string> act = able.modalities.Empty() ? PlainPredicate(verb.text, verb.conjugationClass, {})
                                                                       : std::nullopt;
        const std::optional<std::string> can = Predicate(AbleVerb, "v1", able);
        written = act && can ? std::optional(*act + std::string(ActAlso) + *can) : std::nullopt;
    } else {
        written = Predicate(verb.text, verb.conjugationClass, form);
    }
    if (!written) {
        return false;
    }
    p.predicate = *written;
    return true;
}

// The act and the verb that takes it, with the clause's features on the second: "started to rain",
// 降り始めました; "enjoy driving", 運転するのを楽しみます; "decided to go", 行くことにしました.
std::optional<std::string> TGenerator::CatenativePredicate(const TJapaneseWord& act, const TPredicateForm& form) const
{
    const TCatenativeVerb* catenative = FindCatenativeVerb(clause_.catenative);
    if (catenative == nullptr || !IsVerbClass(act.conjugationClass) || clause_.voice != TVoice::Active || parts_.tooMuch) {
        return std::nullopt;
    }
    if (catenative->onStem && catenative->japanese.starts_with(GoneForLink.japanese) && act.conjugationClass == "vs" &&
        !clause_.object) {
        // Going for an act said as a noun: the noun itself (買い物に行く, not 買い物しに行く).
        return Predicate(act.text + catenative->japanese, catenative->conjugationClass, form);
    }
    if (catenative->onStem) {
        constexpr std::string_view Masu = "ます";
        const std::optional<std::string> polite = PolitePredicate(act.text, act.conjugationClass, {});
        if (!polite || !polite->ends_with(Masu)) {
            return std::nullopt;
        }
        return Predicate(polite->substr(0, polite->size() - Masu.size()) + catenative->japanese, catenative->conjugationClass, form);
    }
    const std::optional<std::string> plain = PlainPredicate(act.text, act.conjugationClass, {});
    const std::optional<std::string> taking = Predicate(catenative->japanese, catenative->conjugationClass, form);
    if (!plain || !taking) {
        return std::nullopt;
    }
    return *plain + catenative->nominaliser + *taking;
}

// The question word of a "why", "where", "how", "what time" question, right after the subject:
// "あなたはなぜそこに行きましたか".
std::string TGenerator::QuestionAdverb() const
{
    const TClause& c = clause_;
    const TParts& p = parts_;
    std::string questionAdverb;
    if (p.whereFrom) {
        questionAdverb.clear();
    } else if (p.timeQuestion && !p.questionIsPredicate) {
        questionAdverb = p.questionWord + "に"; // "What time do you get up?": 何時に
    } else if (c.kind == TClauseKind::WhQuestion && c.questionRole == TQuestionRole::Adverb) {
        questionAdverb = p.questionWord;
        if (c.questionWord == "where") {
            const TPrepositionUse use = UseOf({"at", {}});
            questionAdverb += Postposition("at", use == TPrepositionUse::Motion ? TPrepositionUse::Place : use).value_or("");
        } else if (c.questionWord == "how" && !p.copula) {
            questionAdverb = "どうやって";
        }
    }
    return questionAdverb;
}

// Word order: the joined clauses, the topic, then the times ("私は昨日学校に行きました"); where something
// is before it; the indirect object, places, the object, adverbs and the predicate.
std::string TGenerator::Order(std::string sentence)
{
    const TClause& c = clause_;
    TParts& p = parts_;
    std::string times;
    std::string lastActAdverbs; // "Check the address and try again": the adverb is the last act's (確認して、また試して)
    for (const std::string& time : p.front) {
        const bool ofTheAct = std::find(p.actAdverbs.begin(), p.actAdverbs.end(), time) != p.actAdverbs.end();
        (ofTheAct && !p.sequence.empty() ? lastActAdverbs : times) += time;
    }
    if (c.existential) {
        sentence += times + p.places; // "テーブルの上に猫が二匹います"
        p.places.clear();
        times.clear();
    }
    const bool timeWords = p.front.size() > p.frontAdverbs.size(); // "When it snows, trains are often late": よく is no topic
    if (p.sceneTime && timeWords && connective_ == nullptr) {
        // "The weather was bad yesterday": 昨日は天気が悪かったです.
        sentence += times + std::string(TopicParticle) + p.sceneSubject;
    } else if (topicFirst_ && p.subjectParticle == TopicParticle) {
        sentence = p.subject + sentence + times; // "母は若いとき、": the topic of both clauses opens the sentence
    } else if (p.subjectParticle == TopicParticle || p.subjectParticle == AlsoParticle) {
        sentence += p.subject + times;
    } else {
        sentence += times + p.subject;
    }
    sentence += p.sequence + lastActAdverbs;
    sentence += QuestionAdverb();
    sentence += p.purpose + p.goneFor;
    // "Could you lend me your pen?": the speaker asking goes without saying (ペンを貸していただけますか).
    const bool asked = p.command || c.modalities.Has(TModality::PoliteRequest);
    const bool toSpeaker = c.indirectObject && IsOneOf(Lower(c.indirectObject->head), {"me", "us"});
    if (c.indirectObject && !p.skipIndirect && !(asked && toSpeaker)) {
        const TNounText noun = Noun(*c.indirectObject);
        sentence += noun.text + std::string(IndirectParticle);
    }
    sentence += p.places;
    sentence += p.objectText;
    for (const std::string& adverb : p.adverbs) {
        sentence += adverb;
    }
    sentence += p.predicate;
    return sentence;
}

// Casual contractions written out in full ("I'm gonna go": "I am going to go"), so that the parser reads
// them; a capital on the contraction stays on the first word written for it.
std::string ExpandContractions(std::string_view sentence, const std::vector<TTables::TContraction>& contractions)
{
    const auto inWord = [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || letter == '\'';
    };
    std::string result;
    std::size_t at = 0;
    while (at < sentence.size()) {
        if (!inWord(sentence[at])) {
            result += sentence[at++];
            continue;
        }
        std::size_t end = at;
        while (end < sentence.size() && inWord(sentence[end])) {
            ++end;
        }
        const std::string_view word = sentence.substr(at, end - at);
        const std::string lower = Lower(word);
        const auto found = std::find_if(contractions.begin(), contractions.end(), [&](const auto& row) { return row.contraction == lower; });
        if (found == contractions.end()) {
            result += word;
        } else {
            std::string full = found->full;
            if (word.front() >= 'A' && word.front() <= 'Z' && full.front() >= 'a' && full.front() <= 'z') {
                full.front() = static_cast<char>(full.front() - 'a' + 'A');
            }
            result += full;
        }
        at = end;
    }
    return result;
}

// "whether he is coming or not" says no more than "whether he is coming" (かどうか), and the parser
// finds no linkage with the "or not" at the end of the clause.
// The sentence with "an" for each "a" before a word spelled with a vowel first.
std::string AnBeforeVowelLetters(std::string_view sentence)
{
    std::string result;
    std::size_t start = 0;
    while (start <= sentence.size()) {
        std::size_t end = sentence.find(' ', start);
        end = end == std::string_view::npos ? sentence.size() : end;
        const std::string_view word = sentence.substr(start, end - start);
        const std::size_t next = end + 1;
        const bool vowelNext = next < sentence.size() && std::string_view("aeiouAEIOU").find(sentence[next]) != std::string_view::npos;
        result += (word == "a" || word == "A") && vowelNext ? std::string(word) + "n" : std::string(word);
        if (end < sentence.size()) {
            result += ' ';
        }
        start = next;
    }
    return result;
}

std::string WithoutOrNot(std::string sentence)
{
    const std::string lower = Lower(sentence);
    const std::size_t whether = lower.find("whether ");
    if (whether == std::string::npos || (whether != 0 && lower[whether - 1] != ' ')) {
        return sentence;
    }
    for (const std::string_view after : {".", "?", "!", ",", ""}) {
        const std::string orNot = " or not" + std::string(after);
        const std::size_t at = lower.find(orNot, whether);
        if (at != std::string::npos && (!after.empty() || at + orNot.size() == lower.size())) {
            return sentence.erase(at, orNot.size() - after.size());
        }
    }
    return sentence;
}

} // namespace

// The glosses are indexed on a thread of their own while the parser's dictionary loads: the two take
// about as long, and the service should start listening soon. The parser loads on the calling thread,
// since the library keeps a little state per thread that it never frees when a thread ends.
TEnglishToJapanese::TEnglishToJapanese(const TEdict& edict)
{
    auto chooser = std::async(std::launch::async, [&edict] { return std::make_unique<const TWordChooser>(edict); });
    parser_ = std::make_unique<const TEnglishParser>();
    chooser_ = chooser.get();
    ReadTables();
}

TEnglishToJapanese::TEnglishToJapanese(std::shared_ptr<const TGlossIndex> index,
                                       std::unique_ptr<const TEnglishParser> parser, TNameWriter names)
    : parser_(std::move(parser))
    , chooser_(std::make_unique<const TWordChooser>(std::move(index)))
    , names_(std::move(names))
{
    ReadTables();
}

void TEnglishToJapanese::ReadTables()
{
    auto tables = std::make_unique<TTables>();
    for (const auto& row : DataRows(EngineDataFile(CountersFileName))) {
        if (row.size() < 3) {
            continue;
        }
        TTables::TCounter counter{std::string(row[0]), row[1] == AliveMark, row[1] == UnitMark || row[1] == DigitsMark, {},
                                  row[1] == DigitsMark};
        for (std::size_t i = 2; i < row.size(); ++i) {
            counter.nouns.emplace_back(row[i]);
        }
        tables->counters.push_back(std::move(counter));
    }
    for (const auto& row : DataRows(EngineDataFile(TimeWordsFileName))) {
        if (row.size() >= 2) {
            tables->timeWords.push_back({std::string(row[0]), std::string(row[1]), row.size() >= 3 ? std::string(row[2]) : ""});
        }
    }
    for (const auto& row : DataRows(EngineDataFile(ConnectivesFileName))) {
        if (row.size() >= 3) {
            tables->connectives.push_back({std::string(row[0]), std::string(row[1]), std::string(row[2]), row.size() >= 4 ? std::string(row[3]) : ""});
        }
    }
    for (const auto& row : DataRows(EngineDataFile(ContractionsFileName))) {
        if (row.size() >= 2) {
            tables->contractions.push_back({std::string(row[0]), std::string(row[1])});
        }
    }
    tables_ = std::move(tables);
}

TEnglishToJapanese::~TEnglishToJapanese() = default;

std::optional<std::string> TEnglishToJapanese::Generate(const TClause& clause, std::string_view endMark) const
{
    return TGenerator(*chooser_, *tables_, names_, clause).Run(endMark);
}

std::string TEnglishToJapanese::AsFailure(const std::string& japanese, std::string_view fullSentence) const
{
    // "I could not save the file": its verb is the word after the modal and "not".
    static constexpr std::string_view Unable = "could not ";
    static constexpr std::string_view ObjectMark = "を";
    static constexpr std::string_view NotDone = "できませんでした";
    const std::size_t at = fullSentence.find(Unable);
    if (at == std::string_view::npos) {
        return japanese;
    }
    const std::string_view rest = fullSentence.substr(at + Unable.size());
    const auto verb = chooser_->Choose(Lower(rest.substr(0, rest.find(' '))), TWordSlot::VerbWithObject);
    if (!verb || verb->conjugationClass != "vs") {
        return japanese;
    }
    // ファイルを保存できませんでした: ファイルの保存に失敗しました, the act's failure, of a noun of action and its
    // object only.
    const std::string act = std::string(ObjectMark) + verb->text + std::string(NotDone);
    const std::size_t actAt = japanese.find(act);
    if (actAt == std::string::npos || actAt == 0 || japanese.find(ObjectMark) != actAt) {
        return japanese;
    }
    const std::string object = japanese.substr(0, actAt);
    // A particle before the object ("サーバーにファイルを送信"): more than the object, left as it is.
    for (const std::string_view particle : {"に", "で", "へ", "と", "が", "は", "、"}) {
        if (object.find(particle) != std::string::npos) {
            return japanese;
        }
    }
    return object + "の" + verb->text + "に失敗しました" + japanese.substr(actAt + act.size());
}

std::optional<std::string> TEnglishToJapanese::OpeningPurpose(std::string_view sentence, std::string_view endMark, bool dropSubject) const
{
    const std::size_t cut = sentence.find(", ");
    if (!Lower(sentence).starts_with(PurposeOpening) || cut == std::string_view::npos || cut <= PurposeOpening.size()) {
        return std::nullopt;
    }
    // Read as the purpose after the rest ("Click Print to print the report"), where the parser takes it
    // for the infinitive of the act; it must be that one, not another in the rest.
    const std::string_view purpose = sentence.substr(PurposeOpening.size(), cut - PurposeOpening.size());
    std::string rest(sentence.substr(cut + 2, sentence.size() - cut - 2 - endMark.size()));
    if (rest.empty() || rest.find(',') != std::string::npos) {
        return std::nullopt;
    }
    if (rest.front() >= 'a' && rest.front() <= 'z') {
        rest.front() = static_cast<char>(rest.front() - 'a' + 'A');
    }
    const auto read = TranslateClause(rest + " to " + std::string(purpose), endMark, dropSubject, nullptr);
    const std::string purposeVerb = Lower(purpose.substr(0, purpose.find(' ')));
    if (!read || read->first.infinitives.size() != 1 || read->first.infinitives.front().verb != purposeVerb ||
        purposeVerb == BeWord.substr(0, 2)) {
        return std::nullopt; // "To be honest, ...": no purpose
    }
    TClause main = read->first;
    const TClause opening = main.infinitives.front();
    main.infinitives.clear();
    if (dropSubject) {
        main.subject.reset();
    }
    const std::optional<std::string> purposeText = TGenerator(*chooser_, *tables_, names_, opening, &OpeningPurposeLink).Run("");
    const std::optional<std::string> mainText = Generate(main, endMark);
    if (!purposeText || !mainText) {
        return std::nullopt;
    }
    return *purposeText + std::string(ClauseComma) + *mainText;
}

std::optional<std::string> TEnglishToJapanese::TranslateSentence(std::string_view sentence, bool dropSubject) const
{
    const TSoftwareSenseScope software(ReadsAsSoftwareText(sentence)); // "Close the window": ウィンドウを閉じる
    // "For example, ...": the opening phrase before the whole, 例えば、...
    if (const std::optional<TSentenceOpener> opener = ReadSentenceOpener(sentence)) {
        const std::optional<std::string> rest = TranslateSentence(opener->rest, dropSubject);
        return rest ? std::optional(opener->japanese + opener->joint + *rest) : std::nullopt;
    }
    // "No smoking", "No parking": a notice that forbids the act, 喫煙禁止; never the act itself.
    {
        std::string_view body = sentence;
        while (!body.empty() && (body.back() == '.' || body.back() == '!' || body.back() == ' ')) {
            body.remove_suffix(1);
        }
        const std::string lower = Lower(body);
        const std::string act = lower.starts_with("no ") ? lower.substr(3) : std::string();
        const std::vector<std::string> bases = act.find(' ') == std::string::npos ? BaseFormCandidates(act) : std::vector<std::string>{};
        const bool verbIng = std::any_of(bases.begin(), bases.end(), [&](const std::string& base) {
            return PresentParticiple(base) == act && chooser_->Choose(base, TWordSlot::Verb).has_value();
        });
        if (verbIng) {
            const auto noun = chooser_->Choose(act, TWordSlot::Noun);
            if (!noun) {
                return std::nullopt;
            }
            return noun->text + std::string(Forbidden) + (body.size() < sentence.size() ? "。" : "");
        }
    }
    // Only on a screen or of a thing pointed at ("the changes"): "Do you want to save money?" asks a wish.
    if (const std::optional<std::string> goAhead = !dropSubject ? GoAheadQuestion(sentence, SoftwareSenses()) : std::nullopt) {
        return TranslateSentence(*goAhead, true);
    }
    // A message that leaves its subject out ("Could not open the file", "File saved") is read as the full
    // sentence it stands for (never a fragment itself), before the line, which would parse as a command.
    if (const TEnglishFragment fragment = dropSubject ? TEnglishFragment{} : ReadFragment(sentence);
        fragment.kind != TFragmentKind::None) {
        if (fragment.kind == TFragmentKind::InProgress) {
            // Only a verb's -ing is an act under way ("Meeting notes" is no meeting going on); else the
            // line would read as a command, the wrong thing, so it is glossed.
            const std::string_view full = fragment.sentence;
            const auto doing = TranslateClause(full.substr(0, full.size() - 1), full.substr(full.size() - 1), true, nullptr);
            return doing && doing->first.progressive && doing->first.kind == TClauseKind::Statement && doing->first.verb != "be"
                       ? std::optional(doing->second)
                       : std::nullopt;
        }
        if (std::optional<std::string> japanese = TranslateSentence(fragment.sentence, fragment.dropSubject)) {
            return fragment.kind == TFragmentKind::FailedToDo ? AsFailure(*japanese, fragment.sentence) : japanese;
        }
    }
    const std::string expanded = WithoutOrNot(ExpandContractions(sentence, tables_->contractions));
    sentence = expanded;
    while (sentence.ends_with("..")) {
        sentence.remove_suffix(1); // "The server is not responding...": trailing dots end it as a full stop
    }
    while (!sentence.empty() && (sentence.front() == ' ' || sentence.front() == '\t')) {
        sentence.remove_prefix(1);
    }
    while (!sentence.empty() && (sentence.back() == ' ' || sentence.back() == '\t')) {
        sentence.remove_suffix(1);
    }
    std::string_view endMark;
    if (!sentence.empty() && (sentence.back() == '.' || sentence.back() == '?' || sentence.back() == '!')) {
        endMark = sentence.substr(sentence.size() - 1);
    }
    if (std::optional<std::string> purposeFirst = OpeningPurpose(sentence, endMark, dropSubject)) {
        return purposeFirst;
    }
    // Two statements joined by ", but": each read on its own, the first polite and closed by が
    // ("電話しましたが、出ませんでした").
    if (const std::size_t cut = sentence.find(ButJoint); cut != std::string_view::npos) {
        const auto first = TranslateClause(sentence.substr(0, cut), "", dropSubject, nullptr);
        if (!first || first->first.kind != TClauseKind::Statement) {
            return std::nullopt;
        }
        const std::string_view rest = sentence.substr(cut + ButJoint.size());
        const auto second = TranslateClause(rest.substr(0, rest.size() - endMark.size()), endMark, false, &first->first);
        // "I know you are busy, but please help me": a request may follow too (手伝ってください).
        if (!second || (second->first.kind != TClauseKind::Statement && second->first.kind != TClauseKind::Command)) {
            return std::nullopt;
        }
        return first->second + std::string(ButJapanese) + second->second;
    }
    for (const std::string_view joint : ThenJoints) {
        const std::size_t cut = sentence.find(joint);
        if (cut == std::string_view::npos) {
            continue;
        }
        const auto first = TranslateClause(sentence.substr(0, cut), ".", dropSubject, nullptr);
        if (!first || (first->first.kind != TClauseKind::Statement && first->first.kind != TClauseKind::Command)) {
            return std::nullopt;
        }
        const std::string_view rest = sentence.substr(cut + joint.size());
        const auto second = TranslateClause(rest.substr(0, rest.size() - endMark.size()), endMark, false, &first->first);
        if (!second || (second->first.kind != TClauseKind::Statement && second->first.kind != TClauseKind::Command)) {
            return std::nullopt;
        }
        return first->second + std::string(ThenJapanese) + second->second;
    }
    const auto translated = TranslateClause(sentence.substr(0, sentence.size() - endMark.size()) , endMark, dropSubject, nullptr);
    return translated ? std::optional(translated->second) : std::nullopt;
}

std::optional<std::pair<TClause, std::string>> TEnglishToJapanese::TranslateClause(std::string_view sentence, std::string_view endMark,
                                                                                          bool dropSubject, const TClause* previous) const
{
    // The parser's best reading can be an odd one ("do not like fish" with "like" as a preposition); the
    // first of its few best readings that the rules can place is taken.
    const std::string withMark = std::string(sentence) + std::string(endMark);
    const TVerbCheck isVerb = [this](std::string_view base) { return chooser_->Choose(base, TWordSlot::Verb).has_value(); };
    std::vector<TLinkage> linkages = parser_->ParseAll(withMark, LinkagesTried);
    if (linkages.empty()) {
        // "a uniform", "a European": the parser wants "an" before a vowel letter, while the sound is a
        // consonant's; Japanese has no article to tell, so the words are read with "an".
        if (const std::string spelled = AnBeforeVowelLetters(withMark); spelled != withMark) {
            linkages = parser_->ParseAll(spelled, LinkagesTried);
        }
    }
    if (linkages.empty()) {
        // "I studied hard": the parser links every word but the adverb at the end; that one is sure to
        // be the verb's, so the reading is taken with it placed there. No other lone word is.
        const TAdverbCheck isMannerAdverb = [this](std::string_view word) {
            const auto adverb = chooser_->Core(word, TWordSlot::Adverb);
            return adverb && !HasFlag(*adverb, "time");
        };
        for (TLinkage& linkage : parser_->ParseLeavingOneWord(withMark, LinkagesTried)) {
            if (AttachLoneAdverb(linkage, isMannerAdverb)) {
                linkages.push_back(std::move(linkage));
            }
        }
    }
    for (const TLinkage& linkage : linkages) {
        if (HasUnsureWords(linkage)) {
            return std::nullopt; // every reading holds the same words
        }
        if (std::optional<TClause> clause = AnalyseLinkage(linkage, isVerb)) {
            if (clause->kind == TClauseKind::Command && endMark == "?") {
                continue; // "want to come with us?": a question read as a command
            }
            const std::string opening = Lower(sentence.substr(0, sentence.find(' ')));
            if (clause->kind == TClauseKind::Command && opening != clause->verb &&
                (PresentParticiple(clause->verb) == opening || PastParticiple(clause->verb) == opening)) {
                continue; // "Meeting notes", "Supported formats": a command is never said in the -ing or -ed form
            }
            const bool repeated = previous != nullptr && previous->subject && clause->subject && !clause->subject->name &&
                                  Lower(clause->subject->head) == Lower(previous->subject->head) &&
                                  chooser_->Core(Lower(clause->subject->head), TWordSlot::Pronoun);
            // "I bought a phone, but it broke": what "it" names was said in the first part (壊れました).
            const bool itBefore = previous != nullptr && clause->subject && !clause->subject->name &&
                                  Lower(clause->subject->head) == "it";
            TClause written = *clause;
            if (repeated) {
                // "..., but I was busy, so I sent it": the person said before goes unsaid in the joined clause too.
                for (TClause& joined : written.adverbialClauses) {
                    if (joined.subject && !joined.subject->name && Lower(joined.subject->head) == Lower(clause->subject->head)) {
                        DropOwnPossessives(joined, joined);
                        joined.subject.reset();
                    }
                }
            }
            if (dropSubject || repeated || itBefore) {
                DropOwnPossessives(written, written); // "but I finished my homework": 宿題を終えました
                written.subject.reset();
            }
            // On a screen the reader is the one spoken to and never named: "Your password has been changed",
            // "you can close this window" say no あなた (パスワードが変更されました, ウィンドウを閉じられます).
            if (SoftwareSenses()) {
                TClause reader;
                reader.subject = TNounPhrase{};
                reader.subject->head = "you";
                DropOwnPossessives(reader, written);
                if (written.subject && !written.subject->name && Lower(written.subject->head) == "you") {
                    written.subject.reset();
                }
            }
            if (std::optional<std::string> japanese = Generate(written, endMark)) {
                return std::pair(std::move(*clause), std::move(*japanese));
            }
        }
    }
    return std::nullopt;
}
