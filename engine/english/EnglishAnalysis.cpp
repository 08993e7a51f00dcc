#include "engine/english/EnglishAnalysis.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"
#include "engine/Numbers.h"
#include "engine/english/EnglishCatenatives.h"
#include "engine/english/EnglishMorphology.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>

namespace {

bool IsInfinitiveVerb(std::string_view base);
bool IsGivingVerb(std::string_view base);
bool IsEndMark(std::string_view text);

constexpr std::size_t LeftWall = 0;
constexpr std::size_t NoWord = static_cast<std::size_t>(-1);

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The connector type of a label: its leading capitals ("MV" of "MVpn", "S" of "Ss*s", "SI" of "SIp").
std::string_view LinkType(std::string_view label)
{
    std::size_t end = 0;
    while (end < label.size() && label[end] >= 'A' && label[end] <= 'Z') {
        ++end;
    }
    return label.substr(0, end);
}

// The subscript after the type ("g*b" of "Pg*b").
std::string_view LinkSubtype(std::string_view label) { return label.substr(LinkType(label).size()); }

// The modal or auxiliary before an infinitive (an "I" link); its sense is settled once the clause's
// subject, polarity and kind are known (ResolveModal). A word not listed is beyond these rules.
enum class TAuxiliaryMeaning { Can, Could, Will, Would, Shall, Must, May, Might, Should, HaveTo, NeedTo, Suggestion, Support };

struct TAuxiliary {
    std::string_view word; // lower case, as written
    TAuxiliaryMeaning meaning;
};

constexpr std::array Auxiliaries{
    TAuxiliary{"can", TAuxiliaryMeaning::Can},          TAuxiliary{"can't", TAuxiliaryMeaning::Can},
    TAuxiliary{"cannot", TAuxiliaryMeaning::Can},       TAuxiliary{"could", TAuxiliaryMeaning::Could},
    TAuxiliary{"couldn't", TAuxiliaryMeaning::Could},   TAuxiliary{"will", TAuxiliaryMeaning::Will},
    TAuxiliary{"won't", TAuxiliaryMeaning::Will},       TAuxiliary{"would", TAuxiliaryMeaning::Would},
    TAuxiliary{"'ll", TAuxiliaryMeaning::Will},         TAuxiliary{"shall", TAuxiliaryMeaning::Shall},
    TAuxiliary{"must", TAuxiliaryMeaning::Must},        TAuxiliary{"mustn't", TAuxiliaryMeaning::Must},
    TAuxiliary{"may", TAuxiliaryMeaning::May},          TAuxiliary{"might", TAuxiliaryMeaning::Might},
    TAuxiliary{"should", TAuxiliaryMeaning::Should},    TAuxiliary{"shouldn't", TAuxiliaryMeaning::Should},
    TAuxiliary{"let's", TAuxiliaryMeaning::Suggestion}, TAuxiliary{"do", TAuxiliaryMeaning::Support},
    TAuxiliary{"does", TAuxiliaryMeaning::Support},     TAuxiliary{"did", TAuxiliaryMeaning::Support},
    TAuxiliary{"don't", TAuxiliaryMeaning::Support},    TAuxiliary{"doesn't", TAuxiliaryMeaning::Support},
    TAuxiliary{"didn't", TAuxiliaryMeaning::Support},   TAuxiliary{"to", TAuxiliaryMeaning::Support},
    TAuxiliary{"'d", TAuxiliaryMeaning::Would}, // before a bare verb "'d" is "would" ("had" takes a participle)
    TAuxiliary{"needn't", TAuxiliaryMeaning::NeedTo},        TAuxiliary{"need", TAuxiliaryMeaning::NeedTo}, // "need not come"
};

// Verbs whose "would you ..." or "could you ..." is an offer or a question of taste, not a request.
bool IsOfferVerb(std::string_view verb) { return verb == "like" || verb == "mind" || verb == "prefer" || verb == "be"; }

// "I couldn't help laughing": an idiom (笑わずにいられない), not an ability denied.
bool CannotBeAbility(const TClause& c)
{
    return c.negative && c.verb == "help" && c.object && c.object->head.ends_with("ing");
}

// A time that places the clause in the past: "yesterday", "last year", "two years ago", "in 1990".
bool SaysPastTime(const TClause& c)
{
    const auto past = [](const TNounPhrase& time) { return time.determiner == "last" || Lower(time.head) == "yesterday"; };
    return std::any_of(c.times.begin(), c.times.end(), past) ||
           std::find(c.adverbs.begin(), c.adverbs.end(), "ago") != c.adverbs.end() ||
           std::any_of(c.markedPhrases.begin(), c.markedPhrases.end(), [&](const TMarkedPhrase& p) { return past(p.object); });
}

// An act done to or for the speaker ("help me", "send us the file", "for me"), which "can you" asks for
// rather than asks about; not one of perceiving ("Can you hear me?").
bool ForTheSpeaker(const TClause& c)
{
    const auto speaker = [](const std::optional<TNounPhrase>& phrase) { return phrase && IsOneOf(Lower(phrase->head), {"me", "us"}); };
    const bool forMe = std::any_of(c.markedPhrases.begin(), c.markedPhrases.end(), [](const TMarkedPhrase& p) {
        return p.marker == "for" && IsOneOf(Lower(p.object.head), {"me", "us"});
    });
    return !IsOneOf(c.verb, {"hear", "see", "understand", "remember", "recognize", "feel", "find", "be"}) &&
           (speaker(c.object) || speaker(c.indirectObject) || forMe);
}

// A time still to come or now: "tomorrow", "next week", "tonight", "now", "soon".
bool SaysTimeToCome(const TClause& c)
{
    const auto coming = [](const TNounPhrase& time) {
        return time.determiner == "next" || time.determiner == "this" || IsOneOf(Lower(time.head), {"tomorrow", "tonight", "now", "today"});
    };
    return std::any_of(c.times.begin(), c.times.end(), coming) ||
           std::any_of(c.adverbs.begin(), c.adverbs.end(), [](const std::string& a) { return IsOneOf(a, {"now", "soon", "later", "tomorrow", "tonight"}); }) ||
           std::any_of(c.markedPhrases.begin(), c.markedPhrases.end(), [&](const TMarkedPhrase& p) { return coming(p.object); });
}

// The sense of the clause's modal, by its subject, polarity and kind; false where the rules cannot tell
// the sense ("may not" of a third person is a possibility, of "you" a prohibition).
bool ResolveModal(TAuxiliaryMeaning modal, TClause& c)
{
    const std::string subject = c.subject ? Lower(c.subject->head) : std::string();
    const bool question = c.kind == TClauseKind::YesNoQuestion || c.kind == TClauseKind::WhQuestion;
    const bool speaker = subject == "i" || subject == "we";
    const bool you = subject == "you";
    const bool request = question && you && !c.negative && c.kind == TClauseKind::YesNoQuestion && !IsOfferVerb(c.verb) &&
                         c.liking.empty(); // "would you like to come": an invitation
    const auto add = [&c](TModality modality) {
        c.modalities.Add(modality);
        return true;
    };
    const auto turn = [&c](TModality modality) { // the negation belongs to the modality
        c.negative = false;
        c.modalities.Add(modality);
        return true;
    };
    // "might have left", "must have rained", "should have called": a guess, a conclusion or a regret about a
    // past act (出たかもしれません, 降ったに違いありません, 電話するべきでした); others are beyond these rules.
    if (c.perfect && modal != TAuxiliaryMeaning::Support && modal != TAuxiliaryMeaning::Will) {
        const bool guess = modal == TAuxiliaryMeaning::Might || (modal == TAuxiliaryMeaning::May && !question && !you);
        const bool conclusion = modal == TAuxiliaryMeaning::Must && !c.negative;
        const bool regret = modal == TAuxiliaryMeaning::Should && !question;
        if (c.progressive || c.voice != TVoice::Active || !(guess || conclusion || regret) || (guess && question)) {
            return false;
        }
        c.perfect = false;
        c.past = true;
        return add(guess ? TModality::Might : conclusion ? TModality::MustBe : TModality::Should);
    }
    switch (modal) {
    case TAuxiliaryMeaning::Support:
    case TAuxiliaryMeaning::Suggestion:
        return true;
    case TAuxiliaryMeaning::Will:
        if (request && c.please) {
            return add(TModality::PoliteRequest); // "Will you please close the door?"
        }
        c.future = true;
        return true;
    case TAuxiliaryMeaning::Would:
        if (request) {
            return add(TModality::PoliteRequest);
        }
        // "Would you like to come?": an invitation to the act (来ませんか).
        if (question && you && !c.negative && c.kind == TClauseKind::YesNoQuestion && c.liking == "like") {
            c.liking.clear();
            return add(TModality::Offer);
        }
        // "Would you like some tea?": a thing offered.
        if (question && you && !c.negative && c.kind == TClauseKind::YesNoQuestion && c.verb == "like" && c.liking.empty() &&
            c.object.has_value()) {
            return add(TModality::Offer);
        }
        // "I would like to go", "What would you like to eat?": a wish, said politely (行きたいです).
        if (c.liking == "like" && !c.negative && (!question || c.kind == TClauseKind::WhQuestion)) {
            c.liking.clear();
            return add(TModality::Want);
        }
        return false;
    case TAuxiliaryMeaning::Shall:
        if (question && speaker && !c.negative && c.kind == TClauseKind::YesNoQuestion) {
            c.suggestion = true; // "Shall we go?": 行きましょうか
            return true;
        }
        c.future = true;
        return !question;
    case TAuxiliaryMeaning::Can:
        if (question && speaker && c.kind == TClauseKind::WhQuestion) {
            return !c.negative && c.verb != "be" && add(TModality::Can); // "Where can I buy a ticket?": どこで買えますか
        }
        if (question && speaker) {
            return !c.negative && add(TModality::May);
        }
        if (request && (c.please || ForTheSpeaker(c))) {
            return add(TModality::PoliteRequest); // "Can you please help?", "Can you call me tomorrow?"
        }
        // "She can't be at home": a conclusion (はずがない), not an ability; "can hear", "can see": 聞こえる,
        // 見える, words of their own these rules do not choose.
        return subject != "it" && !IsOneOf(c.verb, {"be", "hear", "see"}) && !CannotBeAbility(c) && add(TModality::Can);
    case TAuxiliaryMeaning::Could:
        if (request) {
            return add(TModality::PoliteRequest);
        }
        if (question && speaker) {
            return !c.negative && add(TModality::May);
        }
        // "couldn't sleep" and "my grandfather could speak three languages" are past; "I could help you",
        // "you could try" and "could help you tomorrow" offer or suggest, unless a past time says otherwise.
        c.unsettledPast = !c.negative && !SaysPastTime(c) && (speaker || you || !c.subject || SaysTimeToCome(c));
        c.past = true;
        return subject != "it" && c.verb != "be" && !CannotBeAbility(c) && add(TModality::Can);
    case TAuxiliaryMeaning::Must:
        if (c.negative) {
            return turn(TModality::MustNot);
        }
        if (c.progressive || (c.verb == "be" && c.nounPredicate && !c.nounPredicate->determiner.empty())) {
            return add(TModality::MustBe); // "He must be sleeping", "must be a doctor": a conclusion
        }
        return c.verb != "be" && add(TModality::Must); // "You must be tired" or "careful": either
    case TAuxiliaryMeaning::HaveTo:
    case TAuxiliaryMeaning::NeedTo:
        return c.negative ? turn(TModality::NeedNot) : add(TModality::Must);
    case TAuxiliaryMeaning::May:
        if (question) {
            return speaker && !c.negative && add(TModality::May);
        }
        if (you) {
            // "You may not like this movie": a state is no act one is forbidden, so a guess (好きではないかもしれません);
            // "you may not be ..." is either.
            if (c.negative && IsStateVerb(c.verb)) {
                return c.verb != "be" && add(TModality::Might);
            }
            return c.negative ? turn(TModality::MustNot) : add(TModality::May);
        }
        // "Students may not use their phones", "a visitor may not smoke here": people denied an act is a
        // rule (使ってはいけません); denied a state ("may not like it") or of a pronoun ("he may not come"),
        // a guess. Of a thing, a guess but for the passive ("may not be copied"), which is a rule as often.
        if (c.negative && c.subject && !IsOneOf(subject, {"i", "we", "he", "she", "they", "it"})) {
            const bool person = !c.subject->name && IsLivingNoun(subject);
            if (person && c.voice == TVoice::Active && !c.progressive && !c.perfect && !IsStateVerb(c.verb)) {
                return turn(TModality::MustNot);
            }
            if (person || c.voice != TVoice::Active) {
                return false;
            }
        }
        return add(TModality::Might);
    case TAuxiliaryMeaning::Might:
        return !question && add(TModality::Might);
    case TAuxiliaryMeaning::Should:
        return add(TModality::Should);
    }
    return false;
}

// "made me work", "let him go" read with the verb as a bare noun: a causative these rules do not write
// ("made me a cake" has its determiner).
bool LooksCausative(const TClause& c)
{
    return IsOneOf(c.verb, {"make", "let", "have"}) && c.indirectObject && c.object && c.object->determiner.empty() &&
           c.object->number.empty() && c.object->possessor.empty();
}

// "too tired to cook" read with "to cook" as a place: "too ... to" is beyond these rules.
bool LooksTooTo(const TClause& c)
{
    const bool too = std::find(c.adverbs.begin(), c.adverbs.end(), "overly") != c.adverbs.end();
    return too && std::any_of(c.markedPhrases.begin(), c.markedPhrases.end(),
                              [](const TMarkedPhrase& p) { return p.marker == "to"; });
}

// "went to the library to study", "came here to work" read with "to study" as a place: a verb goes to one
// place, so a second "to" before a bare word that can be a verb is a purpose the parse did not see.
bool LooksPurposeAsPlace(const TClause& c, const TVerbCheck& isVerb)
{
    const auto bareVerb = [&isVerb](const TMarkedPhrase& p) {
        const TNounPhrase& o = p.object;
        return p.marker == "to" && o.determiner.empty() && o.possessor.empty() && o.number.empty() && o.modifiers.empty() &&
               !o.plural && !o.name && isVerb && isVerb(o.head);
    };
    const auto places = std::count_if(c.markedPhrases.begin(), c.markedPhrases.end(),
                                      [](const TMarkedPhrase& p) { return p.marker == "to"; });
    const bool placeAdverb = std::any_of(c.adverbs.begin(), c.adverbs.end(),
                                         [](const std::string& a) { return IsOneOf(a, {"here", "there", "home"}); });
    // "to the office to work" with "to work" read inside the place's own phrase.
    const bool nested = std::any_of(c.markedPhrases.begin(), c.markedPhrases.end(), [&bareVerb](const TMarkedPhrase& p) {
        return p.marker == "to" && std::any_of(p.object.markedPhrases.begin(), p.object.markedPhrases.end(), bareVerb);
    });
    return nested || ((places > 1 || placeAdverb) && std::any_of(c.markedPhrases.begin(), c.markedPhrases.end(), bareVerb));
}

bool IsSuperlative(const TNounPhrase& phrase)
{
    return std::any_of(phrase.modifiers.begin(), phrase.modifiers.end(), [](const std::string& m) { return IsSuperlativeModifier(m); });
}

// "swims as fast as her sister", read with the second "as" as a preposition: the adverb after the first
// "as" is matched with the phrase after the second.
void ReadAdverbMatched(TClause& c)
{
    auto& adverbs = c.adverbs;
    const auto as = std::find(adverbs.begin(), adverbs.end(), "as");
    const auto standard = std::find_if(c.markedPhrases.begin(), c.markedPhrases.end(), [](const TMarkedPhrase& p) { return p.marker == "as"; });
    if (c.verb == "be" || c.degree != TDegree::Plain || as == adverbs.end() || std::next(as) == adverbs.end() ||
        standard == c.markedPhrases.end()) {
        return;
    }
    adverbs.erase(as);
    c.degree = TDegree::AsMuch;
    c.standard = std::move(standard->object);
    c.markedPhrases.erase(standard);
}

// "never" and "ever" with a perfect speak of experience: 食べたことがありません. Alone, "never" is a
// negation that stays said (決して).
void ResolveNever(TClause& c)
{
    auto& adverbs = c.adverbs;
    const bool never = std::find(adverbs.begin(), adverbs.end(), "never") != adverbs.end();
    const bool ever = std::find(adverbs.begin(), adverbs.end(), "ever") != adverbs.end();
    // "I have seen it before": a perfect with "before" on its own is an experience too (見たことがあります).
    const bool before = std::find(adverbs.begin(), adverbs.end(), "before") != adverbs.end();
    // "is no longer supported": a negation said with もう (もうサポートされていません).
    const bool noLonger = std::find(adverbs.begin(), adverbs.end(), "no longer") != adverbs.end();
    if (never || noLonger) {
        c.negative = true;
    }
    if ((never || ever || before) && c.perfect && c.modalities.Empty()) {
        c.perfect = false;
        c.modalities.Add(TModality::Experience);
    }
    if ((never || ever || before) && c.modalities.Has(TModality::Experience)) {
        std::erase(adverbs, "never"); // said by the experience and its negation
        std::erase(adverbs, "ever");
        std::erase(adverbs, "before");
    }
}

// "was able to finish", "won't be able to come", "unable to sleep": the ability of the infinitive's act,
// which takes the clause's place with the subject, tense and polarity of "be". False where the clause
// is no such; a denied "unable" is beyond these rules and left as it was (its "be" stays unwritten).
bool FoldAbility(TClause& c)
{
    const bool unable = c.adjectivePredicate == "unable";
    if (c.verb != "be" || (c.adjectivePredicate != "able" && !unable) || c.infinitives.size() != 1 || c.nounPredicate ||
        c.existential || c.degree != TDegree::Plain || (unable && c.negative) || !c.modalities.Empty() || c.perfect) {
        return false;
    }
    TClause act = std::move(c.infinitives.front());
    c.infinitives.clear();
    c.adjectivePredicate.clear();
    c.verb = act.verb;
    c.voice = act.voice;
    c.causee = std::move(act.causee);
    c.causer = act.causer;
    c.object = std::move(act.object);
    c.indirectObject = std::move(act.indirectObject);
    c.modalities = act.modalities;
    c.modalities.Add(TModality::Can);
    c.negative = c.negative || unable;
    const auto append = [](auto& to, auto& from) { std::move(from.begin(), from.end(), std::back_inserter(to)); };
    append(c.markedPhrases, act.markedPhrases);
    append(c.times, act.times);
    append(c.adverbs, act.adverbs);
    append(c.complements, act.complements);
    append(c.infinitives, act.infinitives);
    return true;
}

// "have been to Kyoto": an experience of going there (京都に行ったことがあります), "never" or not; with
// "already", "yet" or "just" a going done by now (もう行きました). False where the clause is no such.
bool ResolveBeenTo(TClause& c)
{
    const bool experience = c.modalities.Has(TModality::Experience);
    const bool to = std::any_of(c.markedPhrases.begin(), c.markedPhrases.end(), [](const TMarkedPhrase& p) { return p.marker == "to"; });
    if (c.verb != "be" || !(c.perfect || experience) || !to || c.nounPredicate || !c.adjectivePredicate.empty() || c.existential) {
        return false;
    }
    c.verb = "go";
    const bool done = std::any_of(c.adverbs.begin(), c.adverbs.end(), [](const std::string& adverb) {
        return IsOneOf(adverb, {"already", "yet", "just", "recently"});
    });
    if (c.perfect && !done) {
        c.perfect = false;
        c.modalities.Add(TModality::Experience);
    }
    return true;
}

// What a verb before "to" and an infinitive (an "IV" link) adds to the clause, by its base form; a verb
// not listed is beyond these rules.
enum class TCatenativeMeaning { Wish, Liking, HaveTo, NeedTo, GoingTo, Advice };

struct TCatenative {
    std::string_view base;
    TCatenativeMeaning meaning;
};

constexpr std::array Catenatives{
    TCatenative{"want", TCatenativeMeaning::Wish},       TCatenative{"like", TCatenativeMeaning::Liking},
    TCatenative{"love", TCatenativeMeaning::Liking},     TCatenative{"have", TCatenativeMeaning::HaveTo},
    TCatenative{"need", TCatenativeMeaning::NeedTo}, TCatenative{"go", TCatenativeMeaning::GoingTo},
    TCatenative{"ought", TCatenativeMeaning::Advice},
};

// The links from a subject to its verb, by type: whether the subject is on the right ("is he", "SI"),
// and whether the clause is "there is/are" ("SF"). "SFI" ("is there ...?") is taken as written left to
// right, which finds no verb: such questions go to the word gloss.
struct TSubjectLink {
    std::string_view type;
    bool inverted;
    bool existential;
};

constexpr std::array SubjectLinks{
    TSubjectLink{"S", false, false},  TSubjectLink{"SX", false, false},  TSubjectLink{"SF", false, true},
    TSubjectLink{"SFI", false, false}, TSubjectLink{"SI", true, false}, TSubjectLink{"SXI", true, false},
};

template <typename TRow, std::size_t Size>
const TRow* FindRow(const std::array<TRow, Size>& table, std::string_view TRow::*key, std::string_view value)
{
    const auto found = std::find_if(table.begin(), table.end(), [&](const TRow& row) { return row.*key == value; });
    return found == table.end() ? nullptr : &*found;
}

bool IsBeForm(std::string_view lower)
{
    return IsOneOf(lower, {"be", "is", "am", "are", "was", "were", "been", "being", "isn't", "aren't", "wasn't",
                           "weren't", "'m", "'re", "'s"});
}

bool IsLetter(std::string_view text) { return !text.empty() && ((text.front() >= 'a' && text.front() <= 'z') || (text.front() >= 'A' && text.front() <= 'Z')); }

bool IsCapitalised(std::string_view text) { return !text.empty() && text.front() >= 'A' && text.front() <= 'Z'; }

// Words that carry no content of their own once the structure has been read off the links.
bool IsStructureWord(std::string_view lower)
{
    // "not" is none: one the rules did not place as a verb's denial ("Not all students ...") would be lost.
    return IsOneOf(lower, {"a", "an", "the", ".", "?", "!", ",", "to", "'s", "please"});
}

// The base of a verb form: the irregular table's, else the regular candidate that inflects back to the
// word, else the word itself. A past form is only undone where the parser read the word as a past
// ("need" is no past of "nee").
std::string VerbBase(std::string_view lower, bool mayBePast, const TVerbCheck& isVerb)
{
    if (IsBeForm(lower)) {
        return "be";
    }
    if (std::string irregular = IrregularBase(lower, "verb"); !irregular.empty()) {
        return irregular;
    }
    std::optional<std::string> first;
    for (const std::string& candidate : BaseFormCandidates(lower)) {
        if ((mayBePast && PastForm(candidate) == lower) || PresentParticiple(candidate) == lower ||
            ThirdPersonSingular(candidate) == lower) {
            if (!isVerb || isVerb(candidate)) {
                return candidate;
            }
            first = first.value_or(candidate);
        }
    }
    return first.value_or(std::string(lower));
}

// Subscripts the parser gives to past forms.
bool IsPastSubscript(std::string_view subscript) { return subscript.starts_with("v-d") || subscript == "w"; }

// Little words that make a verb of two words: "get up", "sit down".
bool IsVerbParticle(std::string_view lower)
{
    return IsOneOf(lower, {"up", "down", "out", "back", "away", "off", "on", "in", "over", "around"});
}

// Nouns ending in s that are no plurals: "tennis", "bus", "glass".
bool LooksSingular(std::string_view lower)
{
    return lower.ends_with("is") || lower.ends_with("us") || lower.ends_with("ss");
}

class TAnalyser {
public:
    // The relative clauses already read, by the word of the noun they describe.
    using TRelatives = std::map<std::size_t, TClause>;
    // Complements and infinitives already read, by the word they belong to: the main verb, or the
    // adjective after "be" ("too tired to cook").
    using TAttached = std::vector<std::pair<std::size_t, TClause>>;

    TAnalyser(const TLinkage& linkage, const TVerbCheck& isVerb, TRelatives relatives = {}, TAttached attached = {})
        : linkage_(linkage)
        , isVerb_(isVerb)
        , covered_(linkage.words.size(), false)
        , relatives_(std::move(relatives))
        , attached_(std::move(attached))
    {
    }

    std::optional<TClause> Run();

private:
    const std::string& Text(std::size_t word) const { return linkage_.words[word].text; }
    std::string LowerText(std::size_t word) const { return Lower(Text(word)); }
    const std::string& Subscript(std::size_t word) const { return linkage_.words[word].subscript; }

    // The links of a type (and, when given, a subtype start) leaving a word to the right or reaching it
    // from the left.
    std::vector<const TParsedLink*> Right(std::size_t word, std::string_view type, std::string_view subtype = {}) const;
    std::vector<const TParsedLink*> Left(std::size_t word, std::string_view type, std::string_view subtype = {}) const;

    TNounPhrase NounPhrase(std::size_t head);
    bool TakeCountedNoun(std::size_t noun, TClause& clause);
    void CollectModifiers(std::size_t word, TClause& clause);
    std::string WithIdiom(std::size_t adverb);
    void ReadComparison(std::size_t adjective, std::size_t verb, TClause& clause);
    bool FollowVerbChain(std::size_t first, TClause& clause);
    bool TakeCatenative(const std::string& base, bool ing, TClause& clause) const;

    std::string Base(std::string_view lower, bool mayBePast) const { return VerbBase(lower, mayBePast, isVerb_); }

    // One modal a clause: "must have to" is beyond these rules.
    bool SetModal(TAuxiliaryMeaning meaning)
    {
        const bool first = modal_ == TAuxiliaryMeaning::Support;
        modal_ = meaning;
        return first;
    }
    // "have to" or "need to" after a modal that leaves it its own sense: "will have to" (the future),
    // "may have to", "might need to" (a possibility of it).
    bool SetObligation(TAuxiliaryMeaning meaning)
    {
        if (obligation_ != TAuxiliaryMeaning::Support) {
            return false;
        }
        obligation_ = meaning;
        return IsOneOf(AuxiliaryName(modal_), {"", "will", "may", "might"});
    }
    static std::string_view AuxiliaryName(TAuxiliaryMeaning meaning)
    {
        switch (meaning) {
        case TAuxiliaryMeaning::Support: return "";
        case TAuxiliaryMeaning::Will: return "will";
        case TAuxiliaryMeaning::May: return "may";
        case TAuxiliaryMeaning::Might: return "might";
        default: return "other";
        }
    }
    bool ResolveModals(TClause& clause);

    const TLinkage& linkage_;
    const TVerbCheck& isVerb_;
    bool oddReading_ = false;
    TAuxiliaryMeaning modal_ = TAuxiliaryMeaning::Support;
    TAuxiliaryMeaning obligation_ = TAuxiliaryMeaning::Support; // "have to", "need to"
    bool minding_ = false; // "would you mind opening": the act asked for is the gerund's
    bool ability_ = false; // "be able to" read as the ability of the infinitive's act
    std::vector<bool> covered_;
    std::vector<std::size_t> chain_; // the verb group, left to right
    TRelatives relatives_;
    TAttached attached_;
};

std::vector<const TParsedLink*> TAnalyser::Right(std::size_t word, std::string_view type, std::string_view subtype) const
{
    std::vector<const TParsedLink*> found;
    for (const TParsedLink& link : linkage_.links) {
        if (link.left == word && LinkType(link.label) == type && LinkSubtype(link.label).starts_with(subtype)) {
            found.push_back(&link);
        }
    }
    std::sort(found.begin(), found.end(), [](const auto* a, const auto* b) { return a->right < b->right; });
    return found;
}

std::vector<const TParsedLink*> TAnalyser::Left(std::size_t word, std::string_view type, std::string_view subtype) const
{
    std::vector<const TParsedLink*> found;
    for (const TParsedLink& link : linkage_.links) {
        if (link.right == word && LinkType(link.label) == type && LinkSubtype(link.label).starts_with(subtype)) {
            found.push_back(&link);
        }
    }
    std::sort(found.begin(), found.end(), [](const auto* a, const auto* b) { return a->left < b->left; });
    return found;
}

// "studied for three hours" read as "for three" and an object "hours": the noun is what the number
// counts, and the two are the preposition's object.
bool TAnalyser::TakeCountedNoun(std::size_t noun, TClause& clause)
{
    const std::size_t number = noun - 1;
    if (noun < 2 || !EnglishNumberValue(LowerText(number)) || Left(number, "J").empty()) {
        return false;
    }
    const std::string preposition = LowerText(Left(number, "J").front()->left);
    const auto counted = std::find_if(clause.markedPhrases.begin(), clause.markedPhrases.end(), [&](const TMarkedPhrase& p) {
        return p.marker == preposition && p.object.head == LowerText(number) && p.object.number.empty() &&
               p.object.determiner.empty() && p.object.modifiers.empty();
    });
    if (counted == clause.markedPhrases.end()) {
        return false;
    }
    counted->object = NounPhrase(noun);
    counted->object.number = LowerText(number);
    return true;
}

TNounPhrase TAnalyser::NounPhrase(std::size_t head)
{
    TNounPhrase phrase;
    covered_[head] = true;
    const std::string lower = LowerText(head);
    const std::string& subscript = Subscript(head);
    // "apples and oranges", "my brother and I": the conjunction links its two parts.
    // A list ("apples, oranges, and bananas") links its commas as conjunctions too, the last word's
    // left part being the comma's: the parts are the list's, one level, joined by its last word.
    const bool listComma = lower == ",";
    if ((lower == "and" || lower == "or" || listComma) && !Left(head, "SJ").empty() && !Right(head, "SJ").empty()) {
        phrase.conjunction = listComma ? "and" : lower;
        phrase.plural = true;
        // "to Kyoto and visit temples" read as "Kyoto and visit-temples": a bare verb that opens the second
        // part of a preposition's object is a second act, the parser's other reading.
        const std::size_t opening = head + 1;
        if (!Left(head, "J").empty() && opening < linkage_.words.size() && !Right(opening, "AN").empty() && isVerb_ &&
            isVerb_(LowerText(opening))) {
            oddReading_ = true;
        }
        // "stayed inside and played cards" read as "inside and played-cards": a past verb that opens the
        // second part is a second act, not a word describing a thing.
        if (opening < linkage_.words.size() && Subscript(opening).starts_with("v") && !Right(opening, "A").empty()) {
            oddReading_ = true;
        }
        const std::size_t left = Left(head, "SJ").front()->left;
        TNounPhrase first = NounPhrase(left);
        if (LowerText(left) == "," && !first.parts.empty()) {
            phrase.parts = std::move(first.parts);
        } else {
            phrase.parts.push_back(std::move(first));
        }
        phrase.parts.push_back(NounPhrase(Right(head, "SJ").front()->right));
        for (const TNounPhrase& part : phrase.parts) {
            phrase.head += (phrase.head.empty() ? "" : " " + phrase.conjunction + " ") + part.head;
        }
        for (const TParsedLink* comma : Left(head, "X", "d")) {
            covered_[comma->left] = true; // the comma before the list's last word
        }
        return phrase;
    }
    // A verb read as a noun ("what do you do" with "you do" as an object) is a reading to pass over.
    if (subscript.starts_with("v") && !lower.ends_with("ing")) {
        oddReading_ = true;
    }
    const bool sentenceStart = head == 1;
    // Subscripts the parser gives to given names, places and words it guessed.
    const bool nameSubscript = IsOneOf(subscript, {"m", "f", "l", "b", "g"}) || subscript.starts_with("[");
    phrase.name = lower != "i" && IsCapitalised(Text(head)) && (!sentenceStart || nameSubscript);
    if (phrase.name) {
        phrase.head = Text(head);
    } else if (std::string irregular = IrregularBase(lower, "noun"); !irregular.empty()) {
        phrase.head = irregular;
        phrase.plural = true;
    } else {
        phrase.head = lower;
        bool pluralLink = false;
        for (const TParsedLink& link : linkage_.links) {
            // Plural subtypes: "Op", "Jp", "Sp"; of a conjunction's parts, "SJlp", "SJrp".
            const std::string_view subtype = LinkSubtype(link.label);
            if ((link.left == head || link.right == head) &&
                (subtype.starts_with("p") || (LinkType(link.label) == "SJ" && subtype.substr(1).starts_with("p")))) {
                pluralLink = true;
            }
        }
        // "five years old": a measure's number links to its noun with no plural link of its own.
        const bool counted = !Left(head, "ND").empty() && LowerText(Left(head, "ND").front()->left) != "one";
        if ((pluralLink || counted) && !LooksSingular(lower)) {
            for (const std::string& candidate : BaseFormCandidates(lower)) {
                if (PluralForm(candidate) == lower) {
                    phrase.head = candidate;
                    phrase.plural = true;
                    break;
                }
            }
        }
    }
    for (const TParsedLink* link : Left(head, "D")) {
        covered_[link->left] = true;
        const std::string determiner = LowerText(link->left);
        if (IsOneOf(determiner, {"i", "you", "he", "she", "we", "they", "it", "me", "him", "us", "them"})) {
            oddReading_ = true; // "you do" read as a noun with its determiner
        }
        if (!Left(link->left, "YS").empty() || !Left(link->left, "YP").empty()) {
            // "John's book": the possessive ending links the owner and determines the noun.
            const std::size_t owner = (Left(link->left, "YS").empty() ? Left(link->left, "YP") : Left(link->left, "YS")).front()->left;
            const TNounPhrase ownerPhrase = NounPhrase(owner);
            phrase.possessor = ownerPhrase.name ? Text(owner) : ownerPhrase.head;
        } else if (link->label.starts_with("Dmcn") || (!determiner.empty() && determiner.front() >= '0' && determiner.front() <= '9')) {
            phrase.number = determiner;
        } else {
            phrase.determiner = determiner;
        }
    }
    for (const TParsedLink* link : Left(head, "NS")) {
        covered_[link->left] = true; // "a minute"
        phrase.determiner = LowerText(link->left);
    }
    for (const TParsedLink* link : Left(head, "ND")) {
        covered_[link->left] = true;
        phrase.number = LowerText(link->left);
    }
    for (const TParsedLink* link : Left(head, "DT")) {
        covered_[link->left] = true;
        phrase.determiner = LowerText(link->left);
    }
    for (const std::string_view type : {"A", "AN"}) {
        for (const TParsedLink* link : Left(head, type)) {
            covered_[link->left] = true;
            // "the "Documents" folder": a quoted name stays as it is written
            std::string modifier = Text(link->left).starts_with('"') ? Text(link->left) : LowerText(link->left);
            if (!Right(link->left, "X", "c").empty()) {
                oddReading_ = true; // "Which is better, tea or coffee?" read as "better tea or coffee"
            }
            for (const TParsedLink* most : Left(link->left, "EA")) {
                if (LowerText(most->left) == "most") {
                    covered_[most->left] = true;
                    modifier = std::string(MostMark) + modifier; // "the most beautiful place"
                }
            }
            phrase.modifiers.push_back(std::move(modifier));
        }
    }
    // "the tallest girl": the superlative hangs on "the".
    for (const TParsedLink* link : Left(head, "D")) {
        for (const TParsedLink* superlative : Right(link->left, "L", "a")) {
            covered_[superlative->right] = true;
            phrase.modifiers.insert(phrase.modifiers.begin(), std::string(MostMark) + LowerText(superlative->right));
        }
    }
    if (const auto relative = relatives_.find(head); relative != relatives_.end()) {
        phrase.relatives.push_back(relative->second);
    }
    for (const TParsedLink* link : Right(head, "M", "p")) {
        if (!Left(link->right, "MV").empty()) {
            continue; // the parser links it to the verb as well: it belongs to the clause
        }
        for (const TParsedLink* object : Right(link->right, "J")) {
            covered_[link->right] = true;
            phrase.markedPhrases.push_back({LowerText(link->right), NounPhrase(object->right)});
        }
    }
    return phrase;
}

// "taller than Ken" ("MVt" to "than"), "as big as yours" ("MVz" to the second "as"), from the adjective
// or the verb; what it is measured against is the object of "than" or "as". A clause after "than" is
// beyond these rules.
void TAnalyser::ReadComparison(std::size_t adjective, std::size_t verb, TClause& clause)
{
    for (const std::size_t from : {adjective, verb}) {
        for (const TParsedLink* link : Right(from, "MV")) {
            const std::string word = LowerText(link->right);
            const std::string_view subtype = LinkSubtype(link->label);
            const TDegree degree = subtype.starts_with("t") && word == "than" ? TDegree::More
                                   : subtype.starts_with("z") && word == "as" ? TDegree::AsMuch
                                                                               : TDegree::Plain;
            if (degree == TDegree::Plain) {
                continue;
            }
            const auto objects = Right(link->right, "O");
            const bool standardClause = std::any_of(clause.adverbialClauses.begin(), clause.adverbialClauses.end(),
                                                    [](const TClause& joined) { return joined.embedding == TEmbedding::Comparison; });
            if (objects.empty() && standardClause) {
                covered_[link->right] = true; // "than I thought": the standard is the clause attached
                clause.degree = degree;
                continue;
            }
            if (objects.size() != 1) {
                oddReading_ = true;
                return;
            }
            covered_[link->right] = true;
            clause.degree = degree;
            clause.standard = NounPhrase(objects.front()->right);
        }
    }
}

// An adverb with the word before it when the parser joins the two with an idiom link ("_" labels):
// "to bed", "next door".
std::string TAnalyser::WithIdiom(std::size_t adverb)
{
    std::string text = LowerText(adverb);
    for (const TParsedLink& idiom : linkage_.links) {
        if (idiom.right == adverb && idiom.left + 1 == adverb && idiom.label.starts_with("_")) {
            covered_[idiom.left] = true;
            text = LowerText(idiom.left) + " " + text;
        }
    }
    return text;
}

void TAnalyser::CollectModifiers(std::size_t word, TClause& clause)
{
    // "studied before the exam" read as "studied the exam before", "forgot about the meeting" as "forgot the
    // meeting about": an adverb never stands between a verb and its object, so the object is the word's own.
    const auto verbObjects = Right(word, "O");
    const auto beforeTheObject = [&](std::size_t adverb) {
        return std::any_of(verbObjects.begin(), verbObjects.end(), [&](const TParsedLink* o) { return o->right > adverb; });
    };
    for (const TParsedLink* link : Right(word, "MV")) {
        const std::string_view subtype = LinkSubtype(link->label);
        const std::size_t target = link->right;
        if (subtype.starts_with("pn")) {
            clause.times.push_back(NounPhrase(target));
        } else if (subtype.starts_with("p")) {
            const auto objects = Right(target, "J");
            covered_[target] = true;
            if (objects.empty()) {
                if (beforeTheObject(target)) {
                    oddReading_ = true;
                }
                clause.adverbs.push_back(WithIdiom(target)); // "here", "there", "home", "next door"
            } else {
                const std::size_t object = objects.front()->right;
                // "started to rain" read as a place "to rain": the infinitive of a verb that takes one.
                if (LowerText(target) == "to" && object == target + 1 && isVerb_ && isVerb_(LowerText(object)) &&
                    IsInfinitiveVerb(Base(LowerText(word), true))) {
                    oddReading_ = true;
                }
                // "went to the park to play soccer" read as a place "play soccer": a verb and its object, or a
                // noun of two words ("dance class"); the rules cannot tell which.
                const auto nounModifiers = Left(object, "AN");
                if (LowerText(target) == "to" && object > target + 1 && isVerb_ && isVerb_(LowerText(target + 1)) &&
                    std::any_of(nounModifiers.begin(), nounModifiers.end(),
                                [&](const TParsedLink* modifier) { return modifier->left == target + 1; })) {
                    oddReading_ = true;
                }
                // "in order to pass": the infinitive says the purpose; "in order" adds nothing to it.
                if (LowerText(target) == "in" && LowerText(object) == "order" && object == target + 1 && !clause.infinitives.empty()) {
                    covered_[object] = true;
                    continue;
                }
                clause.markedPhrases.push_back({LowerText(target), NounPhrase(object)});
            }
        } else if (subtype.starts_with("a") || subtype.starts_with("b")) { // "b": "later", "earlier"
            covered_[target] = true;
            if (beforeTheObject(target)) {
                oddReading_ = true;
            }
            // "very much": the degree word first.
            for (const TParsedLink* degree : Left(target, "EE")) {
                covered_[degree->left] = true;
                clause.adverbs.push_back(LowerText(degree->left));
            }
            // "too" is "also" at the end, but "more than enough" before an adjective: "is too small".
            const bool beforeAWord = target + 1 < linkage_.words.size() && IsLetter(Text(target + 1)) &&
                                     Text(target + 1) != "RIGHT-WALL";
            clause.adverbs.push_back(LowerText(target) == "too" && beforeAWord ? "overly" : WithIdiom(target));
        }
    }
    for (const std::string_view type : {"E", "EA", "EB", "EE"}) {
        for (const TParsedLink* link : Left(word, type)) {
            covered_[link->left] = true;
            std::string adverb = LowerText(link->left);
            // "no longer supported": an idiom opened by "no" is a denial, read whole; others keep their last word.
            if (link->left > 0 && LowerText(link->left - 1) == "no") {
                adverb = WithIdiom(link->left);
            }
            if (adverb == "too" && type != "E") {
                adverb = "overly"; // "too small": more than enough, not "also"
            }
            if (adverb == "please") {
                clause.please = true;
            } else if (adverb == "not") {
                clause.negative = true;
            } else {
                clause.adverbs.push_back(adverb);
            }
        }
        for (const TParsedLink* link : Right(word, type)) {
            covered_[link->right] = true;
            if (LowerText(link->right) == "not") {
                clause.negative = true;
            } else {
                clause.adverbs.push_back(LowerText(link->right));
            }
        }
    }
    for (const TParsedLink* link : Right(word, "N")) {
        covered_[link->right] = true;
        clause.negative = true;
    }
}

// A verb of the catenatives' table before its act in the form the table lets it take; one a clause.
bool TAnalyser::TakeCatenative(const std::string& base, bool ing, TClause& clause) const
{
    const TCatenativeVerb* verb = FindCatenativeVerb(base);
    if (verb == nullptr || !(ing ? verb->takesIng : verb->takesTo) || !clause.catenative.empty() || !clause.liking.empty()) {
        return false;
    }
    clause.catenative = base;
    return true;
}

bool TAnalyser::FollowVerbChain(std::size_t first, TClause& clause)
{
    std::size_t current = first;
    const std::string firstLower = LowerText(first);
    const std::string firstBase = Base(firstLower, IsPastSubscript(Subscript(first)));
    clause.past = IsPastSubscript(Subscript(first)) ||
                  (firstBase != firstLower && PastForm(firstBase) == firstLower && firstBase != "be") ||
                  IsOneOf(firstLower, {"was", "were", "wasn't", "weren't"}) ||
                  (firstLower == "'d" && !Right(first, "PP").empty()); // "I'd already eaten": had
    while (true) {
        chain_.push_back(current);
        covered_[current] = true;
        const std::string lower = LowerText(current);
        if (lower.ends_with("n't") || lower == "cannot") {
            clause.negative = true;
        }
        std::optional<std::size_t> next;
        // "let the students go": with a noun made or let to act the parser links the act with a plain "I".
        const bool causer = IsOneOf(Base(lower, IsPastSubscript(Subscript(current))), {"make", "let", "have"}) && !Right(current, "O").empty();
        const auto causing = Right(current, "I", "*j").empty() && causer ? Right(current, "I") : Right(current, "I", "*j");
        if (!causing.empty() && clause.voice == TVoice::Active && (causer || !Right(current, "I", "*j").empty())) {
            // "made me clean my room", "let the students go home": the one made or let to act is the
            // causer's object, and the act is the clause's verb.
            const std::string base = Base(lower, IsPastSubscript(Subscript(current)));
            const auto causee = Right(current, "O");
            if (!IsOneOf(base, {"make", "let", "have"}) || causee.empty()) {
                return false;
            }
            // "I have so far read two books": a parse that makes an adverb the one made to act reads a
            // perfect as a causative (これほどに読ませます)
            if (Subscript(causee.front()->right).starts_with('e')) {
                return false;
            }
            if (base == "let" && Text(causee.front()->right).starts_with("'s")) {
                // "..., let's go": the parser splits "let's" after a clause; a suggestion, not a permission.
                covered_[causee.front()->right] = true;
                clause.kind = TClauseKind::Command;
                clause.suggestion = true;
                clause.past = false;
                current = causing.front()->right;
                continue;
            }
            clause.voice = TVoice::Causative;
            clause.causer = base;
            clause.causee = NounPhrase(causee.front()->right);
            next = causing.front()->right;
        } else if (const auto links = Right(current, "I"); !links.empty()) {
            next = links.front()->right;
            const TAuxiliary* auxiliary = FindRow(Auxiliaries, &TAuxiliary::word, lower);
            if (auxiliary == nullptr) {
                return false;
            }
            if (auxiliary->meaning == TAuxiliaryMeaning::Suggestion) {
                clause.kind = TClauseKind::Command;
                clause.suggestion = true;
            } else if (auxiliary->meaning != TAuxiliaryMeaning::Support && !SetModal(auxiliary->meaning)) {
                return false;
            }
        } else if (const auto progressive = Right(current, "P", "g"); !progressive.empty() && IsBeForm(lower)) {
            next = progressive.front()->right;
            clause.progressive = true;
        } else if (const auto perfect = Right(current, "PP"); !perfect.empty()) {
            next = perfect.front()->right;
            clause.perfect = true;
        } else if (const auto infinitive = Right(current, "IV"); !infinitive.empty()) {
            const std::string base = Base(lower, IsPastSubscript(Subscript(current))); // "wanted to go"
            const TCatenative* catenative = FindRow(Catenatives, &TCatenative::base, base);
            if (catenative == nullptr) {
                // "started to rain", "forgot to lock": a verb whose object is the act; "told me to rest" has
                // the person told before it.
                const TCatenativeVerb* telling = FindCatenativeVerb(base);
                const auto told = Right(current, "O");
                if (telling != nullptr && telling->takesPersonTo && told.size() == 1 && clause.catenative.empty() &&
                    !clause.indirectObject) {
                    clause.catenative = base;
                    clause.indirectObject = NounPhrase(told.front()->right);
                } else if (!TakeCatenative(base, false, clause)) {
                    return false;
                }
                next = infinitive.front()->right;
                for (const TParsedLink* to : Right(current, "TO")) {
                    covered_[to->right] = true;
                }
                current = *next;
                continue;
            }
            switch (catenative->meaning) {
            case TCatenativeMeaning::Wish:
                clause.modalities.Add(TModality::Want);
                break;
            case TCatenativeMeaning::Liking:
                clause.liking = base;
                break;
            case TCatenativeMeaning::HaveTo:
            case TCatenativeMeaning::NeedTo:
                if (!SetObligation(catenative->meaning == TCatenativeMeaning::HaveTo ? TAuxiliaryMeaning::HaveTo
                                                                                      : TAuxiliaryMeaning::NeedTo)) {
                    return false;
                }
                break;
            case TCatenativeMeaning::Advice:
                if (!SetModal(TAuxiliaryMeaning::Should)) { // "ought to apologize": should
                    return false;
                }
                break;
            case TCatenativeMeaning::GoingTo:
                if (!clause.progressive) {
                    return false;
                }
                clause.progressive = false; // "going to visit": what one means to do
                clause.future = true;
                break;
            }
            next = infinitive.front()->right;
            for (const TParsedLink* to : Right(current, "TO")) {
                covered_[to->right] = true;
            }
        } else if (const auto gerund = Right(current, "P", "g"); !gerund.empty() && lower == "mind" && modal_ == TAuxiliaryMeaning::Would) {
            next = gerund.front()->right; // "Would you mind opening the window?": the opening is asked for
            minding_ = true;
        } else if (const auto gerund = Right(current, "P", "g"); !gerund.empty() && !IsBeForm(lower)) {
            // "like reading books", "stopped smoking": the act in -ing is the verb's object.
            const std::string base = Base(lower, IsPastSubscript(Subscript(current)));
            const TCatenative* liking = FindRow(Catenatives, &TCatenative::base, base);
            if (liking != nullptr && liking->meaning == TCatenativeMeaning::Liking && clause.liking.empty()) {
                clause.liking = base;
            } else if (!TakeCatenative(base, true, clause)) {
                return false;
            }
            next = gerund.front()->right;
        } else if (const auto passive = Right(current, "P", "v"); !passive.empty() && IsBeForm(lower) && clause.voice == TVoice::Active) {
            next = passive.front()->right; // "was broken": the verb is the participle's
            if (LowerText(*next).ends_with("ing")) {
                clause.progressive = true; // "was raining" linked as a participle: no passive
            } else {
                clause.voice = TVoice::Passive;
            }
        }
        if (!next) {
            break;
        }
        current = *next;
    }
    // After "to" or a modal the verb stands in its base form: "bring" is no participle of "bre".
    const std::string verbWord = LowerText(current);
    const bool bare = !Left(current, "I").empty() && !IsBeForm(verbWord) && isVerb_ && isVerb_(verbWord);
    clause.verb = bare ? verbWord : Base(verbWord, IsPastSubscript(Subscript(current)) || clause.voice == TVoice::Passive);
    // "sit down", "get up": the particle belongs to the verb.
    if (clause.verb != "be") {
        for (const std::string_view type : {"K", "P"}) {
            for (const TParsedLink* link : Right(current, type)) {
                if ((type == "K" || LinkSubtype(link->label).starts_with("a")) && IsVerbParticle(LowerText(link->right))) {
                    // "work on Saturday" read as "work-on" and a bare time: the particle is the time's own.
                    const auto times = Right(current, "MV");
                    if (std::any_of(times.begin(), times.end(), [&](const TParsedLink* time) {
                            return time->right == link->right + 1 && LinkSubtype(time->label).starts_with("pn");
                        })) {
                        oddReading_ = true;
                    }
                    covered_[link->right] = true;
                    clause.verb += " " + LowerText(link->right);
                    chain_.push_back(link->right); // its modifiers belong to the clause
                }
            }
        }
    }
    return true;
}

// The modal and the "have to" after it, each by its sense; the negation belongs to "have to" ("may not
// have to": なくてもいいかもしれません). A second modality makes "may" a possibility ("may have to",
// "may be able to"); "should have to", "could be able to" are beyond these rules.
bool TAnalyser::ResolveModals(TClause& clause)
{
    const bool stacked = obligation_ != TAuxiliaryMeaning::Support || ability_;
    TAuxiliaryMeaning modal = modal_;
    if (stacked && modal == TAuxiliaryMeaning::May) {
        modal = TAuxiliaryMeaning::Might;
    }
    const std::string_view name = AuxiliaryName(modal);
    if (stacked && !IsOneOf(name, {"", "will", "might"}) && !(ability_ && modal == TAuxiliaryMeaning::Must)) {
        return false;
    }
    if (minding_ && (modal != TAuxiliaryMeaning::Would || stacked)) {
        return false;
    }
    if (!ResolveModal(obligation_, clause) || !ResolveModal(modal, clause)) {
        return false;
    }
    return !minding_ || clause.modalities.Has(TModality::PoliteRequest); // "Would you mind ...?" asks, or is left alone
}

std::optional<TClause> TAnalyser::Run()
{
    TClause clause;
    // The clause starts at its first verb: the right end of the subject link, the left end of an
    // inverted one, or what the wall links as a question or a command.
    std::optional<std::size_t> firstVerb;
    std::size_t subject = NoWord;
    int subjectLinks = 0;
    bool invertedSubject = false;
    for (const TParsedLink& link : linkage_.links) {
        const std::string_view type = LinkType(link.label);
        if (type == "S" && LinkSubtype(link.label).starts_with("j")) {
            continue; // "made me clean": the one made to act, not the clause's subject
        }
        if (const TSubjectLink* subjectLink = FindRow(SubjectLinks, &TSubjectLink::type, type)) {
            ++subjectLinks;
            invertedSubject = subjectLink->inverted;
            subject = subjectLink->inverted ? link.right : link.left;
            firstVerb = subjectLink->inverted ? link.left : link.right;
            clause.existential = subjectLink->existential;
        }
    }
    if (subjectLinks > 1) {
        return std::nullopt;
    }
    std::optional<std::size_t> questionWord;
    std::optional<std::size_t> questionNoun;
    for (const TParsedLink* link : Right(LeftWall, "W")) {
        const std::string_view subtype = LinkSubtype(link->label);
        if (subtype.starts_with("i") || subtype.starts_with("g")) {
            clause.kind = TClauseKind::Command;
            firstVerb = firstVerb.value_or(link->right);
        } else if (subtype.starts_with("q") || subtype.starts_with("s") || subtype.starts_with("j")) {
            clause.kind = TClauseKind::WhQuestion;
            questionWord = link->right;
        }
    }
    // "Please buy onions, carrots and potatoes" read with "carrots and potatoes" as a subject after the
    // command's verb: a list the parser split, never someone addressed.
    if (clause.kind == TClauseKind::Command && invertedSubject) {
        return std::nullopt;
    }
    for (const TParsedLink* link : Right(LeftWall, "Q")) {
        clause.kind = TClauseKind::YesNoQuestion;
        firstVerb = firstVerb.value_or(link->right);
    }
    // Verbs carry "v" (or "w" for a few past forms); contractions ("don't", "let's") carry nothing; "need"
    // before "not" and a bare verb is the modal "need.i" ("You need not worry").
    const auto listedModal = [&](std::size_t word) {
        return Subscript(word) == "i" && FindRow(Auxiliaries, &TAuxiliary::word, LowerText(word)) != nullptr;
    };
    if (!firstVerb || !(Subscript(*firstVerb).empty() || Subscript(*firstVerb).starts_with("v") ||
                        Subscript(*firstVerb).starts_with("w") || listedModal(*firstVerb))) {
        return std::nullopt;
    }
    if (!FollowVerbChain(*firstVerb, clause)) {
        return std::nullopt;
    }
    std::size_t mainVerb = chain_.back();
    if (clause.verb.find(' ') != std::string::npos) {
        mainVerb = chain_[chain_.size() - 2]; // the verb before its particle
    }
    const bool copula = clause.verb == "be";
    for (auto& [word, embedded] : attached_) {
        const bool onThePredicate = copula && embedded.embedding != TEmbedding::Complement && !Left(word, "P", "a").empty() &&
                                    Left(word, "P", "a").front()->left == mainVerb;
        if (word != mainVerb && !onThePredicate) {
            return std::nullopt; // it belongs to a verb inside a clause of its own
        }
        (embedded.embedding == TEmbedding::Complement   ? clause.complements
         : embedded.embedding == TEmbedding::Comparison ? clause.adverbialClauses
                                                         : clause.infinitives)
            .push_back(std::move(embedded));
    }

    if (questionWord) {
        covered_[*questionWord] = true;
        clause.questionWord = LowerText(*questionWord);
        // "how much", "how many": the degree word joins the question word; so does the noun of "what time".
        for (const TParsedLink* link : Right(*questionWord, "EE")) {
            covered_[link->right] = true;
            clause.questionWord += " " + LowerText(link->right);
        }
        // "how long have you lived here?", "how often": the length or the frequency asked.
        for (const TParsedLink* link : Right(*questionWord, "EA")) {
            if (IsOneOf(LowerText(link->right), {"long", "often"}) && !(subject != NoWord && LowerText(subject) == "it")) {
                covered_[link->right] = true; // not "how long does it take" (かかる)
                clause.questionWord += " " + LowerText(link->right);
            }
        }
        for (const TParsedLink* link : Right(*questionWord, "D")) {
            if (LinkSubtype(link->label).ends_with("w")) {
                covered_[link->right] = true;
                clause.questionWord += " " + LowerText(link->right);
                if (subject == link->right) {
                    subject = NoWord; // "what time is it": the question is the predicate
                }
                questionNoun = link->right;
            }
        }
        if (questionNoun && copula) {
            clause.questionRole = TQuestionRole::Predicate;
        } else if (subject == *questionWord) {
            clause.questionRole = TQuestionRole::Subject;
            subject = NoWord;
        } else if (!Right(*questionWord, "B").empty() || (questionNoun && !Right(*questionNoun, "B").empty())) {
            clause.questionRole = TQuestionRole::Object;
        } else {
            clause.questionRole = TQuestionRole::Adverb;
        }
    }
    if (subject != NoWord) {
        if (clause.existential) {
            covered_[subject] = true;
        } else {
            clause.subject = NounPhrase(subject);
        }
    }
    for (const std::size_t verb : chain_) {
        CollectModifiers(verb, clause);
    }

    const auto objects = Right(mainVerb, "O");
    std::vector<std::size_t> objectWords;
    for (const TParsedLink* link : objects) {
        // "not" and "well" as nouns are the parser's odd readings of "do not like", "sings well".
        // "so much" as what is eaten: a degree the rules do not place; "so" alone stands for a clause said
        // before ("I think so"), which these rules do not carry over.
        if (IsOneOf(LowerText(link->right), {"not", "well", "much", "many", "so"})) {
            return std::nullopt;
        }
        // "stopped raining", "kept working": the act begun, kept or ended (やむ, 働き続ける) is beyond these rules.
        const std::string object = LowerText(link->right);
        if (object.ends_with("ing") && Left(link->right, "D").empty() && isVerb_ && isVerb_(Base(object, false)) && // not "the meeting"
            IsOneOf(Base(LowerText(mainVerb), true), {"stop", "keep", "start", "begin", "finish", "continue", "quit"})) {
            return std::nullopt;
        }
        objectWords.push_back(link->right);
    }
    // "these books" read as two objects: the first is the second's determiner.
    if (objectWords.size() == 2 && objectWords[1] == objectWords[0] + 1 &&
        IsOneOf(LowerText(objectWords[0]), {"this", "that", "these", "those"})) {
        covered_[objectWords[0]] = true;
        const std::string determiner = LowerText(objectWords[0]);
        objectWords.erase(objectWords.begin());
        clause.object = NounPhrase(objectWords[0]);
        clause.object->determiner = determiner;
    } else if (objectWords.size() == 2) {
        TNounPhrase second = NounPhrase(objectWords[1]);
        if (IsOneOf(second.determiner, {"every", "last", "next", "this"})) {
            // "reads the newspaper every morning": a time read as a second object.
            clause.object = NounPhrase(objectWords[0]);
            clause.times.push_back(std::move(second));
        } else if (IsGivingVerb(clause.verb)) {
            clause.indirectObject = NounPhrase(objectWords[0]);
            clause.object = std::move(second);
        } else {
            return std::nullopt; // "find the key that I put on the table" read with "the table" as an object of "find"
        }
    } else if (objectWords.size() == 1) {
        const std::size_t word = objectWords[0];
        const std::string lower = LowerText(word);
        if (copula && Subscript(word).starts_with("v") && lower.ends_with("ing")) {
            // "it is raining" read as a noun predicate: the progressive of the verb.
            covered_[word] = true;
            clause.verb = Base(lower, false);
            clause.progressive = true;
            CollectModifiers(word, clause);
        } else if (copula && clause.existential) {
            clause.subject = NounPhrase(word);
        } else if (copula && Left(word, "D").size() == 1 && LowerText(Left(word, "D").front()->left) == "more" &&
                   Right(word, "M").empty() && Right(word, "R").empty()) {
            // "is more interesting than that one", read with "more interesting" as a noun: the adjective compared.
            covered_[word] = covered_[Left(word, "D").front()->left] = true;
            clause.adjectivePredicate = lower;
            ReadComparison(word, mainVerb, clause);
            if (clause.degree != TDegree::More) {
                return std::nullopt;
            }
        } else if (copula) {
            clause.nounPredicate = NounPhrase(word);
        } else if (const TCatenativeVerb* catenative = FindCatenativeVerb(clause.verb);
                   catenative != nullptr && catenative->takesIng && lower.ends_with("ing") && Left(word, "D").empty() &&
                   Left(word, "A").empty() && isVerb_ && isVerb_(Base(lower, false))) {
            return std::nullopt; // "started raining" read with a noun "raining": the act is the parser's other reading
        } else if (!TakeCountedNoun(word, clause)) {
            clause.object = NounPhrase(word);
            // "studies every night": a time read as what is studied.
            if (IsOneOf(clause.object->determiner, {"every", "this", "next", "last"}) && clause.object->modifiers.empty() &&
                IsOneOf(clause.object->head, {"day", "night", "morning", "evening", "week", "month", "year", "weekend", "hour"})) {
                clause.times.push_back(std::move(*clause.object));
                clause.object.reset();
            }
        }
    } else if (objectWords.size() > 2) {
        return std::nullopt;
    }
    if (!copula) {
        for (const TParsedLink* link : Right(mainVerb, "P", "a")) {
            if (!covered_[link->right]) {
                covered_[link->right] = true;
                clause.adverbs.push_back(LowerText(link->right)); // "came home late"
                ReadComparison(link->right, link->right, clause); // "runs faster than his brother"
            }
        }
        // "got to the airport": the parser's "Pp" of a verb is its prepositional phrase.
        for (const TParsedLink* link : Right(mainVerb, "P", "p")) {
            const auto objects = Right(link->right, "J");
            if (!covered_[link->right] && objects.size() == 1) {
                covered_[link->right] = true;
                clause.markedPhrases.push_back({LowerText(link->right), NounPhrase(objects.front()->right)});
            }
        }
        // "put it on the table": where the object is put, a preposition the verb takes as its complement.
        for (const TParsedLink* link : Right(mainVerb, "P", "p")) {
            const auto objects = Right(link->right, "J");
            if (covered_[link->right] || objects.size() != 1) {
                continue;
            }
            covered_[link->right] = true;
            clause.markedPhrases.push_back({LowerText(link->right), NounPhrase(objects.front()->right)});
        }
    }
    if (copula) {
        for (const TParsedLink* link : Right(mainVerb, "P", "a")) {
            covered_[link->right] = true;
            clause.adjectivePredicate = LowerText(link->right);
            ReadComparison(link->right, mainVerb, clause);
            CollectModifiers(link->right, clause);
            if (clause.degree != TDegree::Plain) {
                std::erase(clause.adverbs, "as"); // "as big as": the first "as" is the degree
                std::erase(clause.adverbs, "more");
            }
            // "twenty years old": the measure links to its adjective.
            for (const TParsedLink* measure : Left(link->right, "Y")) {
                clause.measure = NounPhrase(measure->left);
            }
        }
        for (const TParsedLink* link : Right(mainVerb, "P", "p")) {
            covered_[link->right] = true;
            const auto objects = Right(link->right, "J");
            if (objects.empty()) {
                clause.adverbs.push_back(LowerText(link->right)); // "He isn't here."
            }
            for (const TParsedLink* object : objects) {
                clause.markedPhrases.push_back({LowerText(link->right), NounPhrase(object->right)});
            }
        }
    }
    // "smarter than her brother" read with "than" as a preposition: what the adjective is measured against.
    if (copula && !clause.adjectivePredicate.empty() && clause.degree == TDegree::Plain) {
        const auto than = std::find_if(clause.markedPhrases.begin(), clause.markedPhrases.end(),
                                       [](const TMarkedPhrase& p) { return p.marker == "than"; });
        if (than != clause.markedPhrases.end()) {
            clause.degree = TDegree::More;
            clause.standard = std::move(than->object);
            clause.markedPhrases.erase(than);
            std::erase(clause.adverbs, "more"); // "more popular than": the degree itself
        }
    }
    // "drank too much last night" read with "much last night" as what was drunk.
    if (clause.object && clause.object->determiner == "much" &&
        std::find(clause.adverbs.begin(), clause.adverbs.end(), "overly") != clause.adverbs.end()) {
        return std::nullopt;
    }
    // "the most expensive restaurant in the city": where it is the most so belongs to the superlative.
    if (copula && clause.nounPredicate && IsSuperlative(*clause.nounPredicate)) {
        auto& phrases = clause.markedPhrases;
        for (auto p = phrases.begin(); p != phrases.end();) {
            if (IsOneOf(p->marker, {"in", "of", "among"})) {
                clause.nounPredicate->markedPhrases.push_back(std::move(*p));
                p = phrases.erase(p);
            } else {
                ++p;
            }
        }
    }
    if (clause.questionRole == TQuestionRole::Adverb && copula && !clause.nounPredicate &&
        clause.adjectivePredicate.empty() && clause.markedPhrases.empty()) {
        clause.questionRole = TQuestionRole::Predicate;
    }
    // "Is your mother at home?": where the subject is, read as part of the subject.
    if (copula && clause.subject && !clause.nounPredicate && clause.adjectivePredicate.empty() &&
        clause.markedPhrases.empty() && clause.questionRole != TQuestionRole::Predicate) {
        clause.markedPhrases = std::move(clause.subject->markedPhrases);
        clause.subject->markedPhrases.clear();
    }
    ReadAdverbMatched(clause);
    ability_ = FoldAbility(clause);
    if (!ResolveBeenTo(clause) && clause.perfect && clause.verb == "be") {
        return std::nullopt; // "have been here": a state the rules do not write
    }
    if (clause.kind == TClauseKind::Statement && linkage_.words.size() >= 2) {
        for (const TParsedWord& word : linkage_.words) {
            if (word.text == "?") {
                clause.kind = TClauseKind::YesNoQuestion;
            }
        }
    }
    // "made his son wash the car" read with "son wash" as a noun, "let my son play games" with "son play"
    // before "games": a causative these rules do not write.
    // ("had a good time" is what one had: a person is "my son", never "a good".)
    const auto bareVerbInside = [this](const TNounPhrase& phrase) {
        const bool personal = phrase.determiner.empty() || IsOneOf(phrase.determiner, {"my", "your", "his", "her", "our", "their"});
        return !phrase.modifiers.empty() && isVerb_ &&
               ((personal && isVerb_(phrase.head)) || std::any_of(phrase.modifiers.begin() + 1, phrase.modifiers.end(), isVerb_));
    };
    if (IsOneOf(clause.verb, {"make", "let", "have"}) &&
        ((clause.indirectObject && bareVerbInside(*clause.indirectObject)) || (clause.object && bareVerbInside(*clause.object)))) {
        return std::nullopt;
    }
    // "Please rest" read as the verb "please" with the object "rest": a request the parse turned round.
    const bool pleaseAsVerb = clause.kind == TClauseKind::Command && clause.verb == "please";
    if (oddReading_ || !ResolveModals(clause) || LooksCausative(clause) || LooksTooTo(clause) ||
        LooksPurposeAsPlace(clause, isVerb_) || pleaseAsVerb) {
        return std::nullopt;
    }
    // "Could not connect to the server", "Cannot find the printer": a modal never opens a command; the
    // sentence reports what happened and leaves its subject (the program, the user) out.
    if (clause.kind == TClauseKind::Command && modal_ != TAuxiliaryMeaning::Support &&
        modal_ != TAuxiliaryMeaning::Suggestion) {
        clause.kind = TClauseKind::Statement;
    }
    ResolveNever(clause);
    // A word that no rule placed would be lost from the translation: leave such sentences to the gloss.
    for (std::size_t word = 1; word < linkage_.words.size(); ++word) {
        const std::string lower = LowerText(word);
        // "there" of "there is" says nothing more; "got there" would lose its place.
        if (!covered_[word] && !IsStructureWord(lower) && lower != "right-wall" && !(lower == "there" && clause.existential)) {
            return std::nullopt;
        }
    }
    return clause;
}

void AppendPhrase(std::string& out, const TNounPhrase& phrase)
{
    std::vector<std::string> parts;
    if (!phrase.possessor.empty()) {
        parts.push_back(phrase.possessor + "'s");
    }
    if (!phrase.determiner.empty()) {
        parts.push_back(phrase.determiner);
    }
    if (!phrase.number.empty()) {
        parts.push_back("#" + phrase.number);
    }
    for (const std::string& modifier : phrase.modifiers) {
        parts.push_back(modifier);
    }
    parts.push_back(phrase.head + (phrase.plural ? "+pl" : "") + (phrase.name ? "+name" : ""));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        out += (i == 0 ? "" : " ") + parts[i];
    }
    for (const TMarkedPhrase& prepositional : phrase.markedPhrases) {
        out += " (" + prepositional.marker + " ";
        AppendPhrase(out, prepositional.object);
        out += ")";
    }
    constexpr std::array GapNames{"subject", "object", "place"};
    for (const TClause& relative : phrase.relatives) {
        const std::string gap = relative.gapPreposition.empty() ? GapNames[static_cast<std::size_t>(relative.gap)] : relative.gapPreposition;
        out += " {" + gap + " gap: " + DescribeClause(relative) + "}";
    }
}

} // namespace

namespace {

// A clause joined to the sentence by a connective ("Cs" to its subject): before the main clause and
// closed by a comma ("CO", "Xc"), or after the main verb ("MVs"); or a clause before ", so" ("VC").
struct TJoinedClause {
    std::size_t connective = NoWord;
    std::size_t first = NoWord; // the joined clause's words, connective excluded
    std::size_t last = NoWord;
    std::size_t comma = NoWord;
};

bool IsEndMark(std::string_view text) { return text == "." || text == "?" || text == "!"; }

// Verbs that take the one given to as a first object ("gave me a book").
bool IsGivingVerb(std::string_view base)
{
    return IsOneOf(base, {"give", "lend", "send", "show", "tell", "teach", "buy", "make", "bring", "pass", "ask", "pay", "offer", "write"});
}

// Verbs whose "if" clause is a question ("ask if", "know if"), not a condition.

// "even" of "even if", "even though": the parser links it to the connective as a modifier ("MVs"); the
// two are one connective (降っても), and "if" alone would turn the concession into a condition.
bool EvenBefore(const TLinkage& linkage, std::size_t connective)
{
    return connective > 1 && Lower(linkage.words[connective - 1].text) == "even" &&
           std::any_of(linkage.links.begin(), linkage.links.end(), [&](const TParsedLink& link) {
               return link.left + 1 == connective && link.right == connective && LinkType(link.label) == "MV";
           });
}

// "as soon as" with its last "as" just before the given word.
bool AsSoonAsBefore(const TLinkage& linkage, std::size_t word)
{
    return word > 3 && Lower(linkage.words[word - 1].text) == "as" && Lower(linkage.words[word - 2].text) == "soon" &&
           Lower(linkage.words[word - 3].text) == "as";
}

std::optional<TJoinedClause> FindJoinedClause(const TLinkage& linkage)
{
    const auto linkFrom = [&](std::size_t word, std::string_view type, std::string_view subtype = {}) -> const TParsedLink* {
        for (const TParsedLink& link : linkage.links) {
            if (link.left == word && LinkType(link.label) == type && LinkSubtype(link.label).starts_with(subtype)) {
                return &link;
            }
        }
        return nullptr;
    };
    for (const TParsedLink& link : linkage.links) {
        // "It was hot, so we went to the sea": what comes before the comma is the joined clause, the
        // reason; "so" opens the main clause as a wall of its own.
        if (LinkType(link.label) == "VC" && link.left < link.right) {
            const TParsedLink* comma = nullptr;
            for (const TParsedLink& candidate : linkage.links) {
                if (candidate.right == link.right && LinkType(candidate.label) == "X" && LinkSubtype(candidate.label).starts_with("d")) {
                    comma = &candidate;
                }
            }
            // "I will call you as soon as I arrive": after the main clause the parser links "as soon as" as
            // a comparison ("VCz"); the clause after the last "as" is the joined one.
            if (comma == nullptr && AsSoonAsBefore(linkage, link.right + 1)) {
                TJoinedClause after{link.right, link.right + 1, linkage.words.size() - 2, NoWord};
                if (IsEndMark(linkage.words[after.last].text)) {
                    --after.last;
                }
                return after.last > after.first ? std::optional(after) : std::nullopt;
            }
            if (comma == nullptr || comma->left + 1 != link.right || comma->left < 3) {
                return std::nullopt;
            }
            if (Lower(linkage.words[link.right].text) == "so") {
                return TJoinedClause{link.right, 1, comma->left - 1, comma->left};
            }
            // "My son doesn't eat vegetables, although they are good for him": the clause after the
            // connective is the joined one, running to the end of the sentence.
            TJoinedClause after{link.right, link.right + 1, linkage.words.size() - 2, comma->left};
            if (IsEndMark(linkage.words[after.last].text)) {
                --after.last;
            }
            return after.last > after.first ? std::optional(after) : std::nullopt;
        }
    }
    for (const TParsedLink& link : linkage.links) {
        if (LinkType(link.label) != "C" || !LinkSubtype(link.label).starts_with("s")) {
            continue;
        }
        TJoinedClause joined{link.left, link.left + 1};
        // "Even if it rains, ...": "even" before the connective opens the clause and carries its comma.
        const std::size_t opener = EvenBefore(linkage, joined.connective) ? joined.connective - 1 : joined.connective;
        if (linkFrom(opener, "CO") != nullptr) {
            const TParsedLink* comma = linkFrom(opener, "X", "c");
            // "If you finish early, you can go home": the parser hangs the clause's last word on the main
            // clause as an opener of its own ("COp"), and the comma on it; the word is the joined clause's.
            for (const TParsedLink& last : linkage.links) {
                if (comma == nullptr && last.left > joined.first + 1 && LinkType(last.label) == "CO" && linkFrom(last.left, "X", "c") &&
                    linkFrom(last.left, "X", "c")->right == last.left + 1) {
                    comma = linkFrom(last.left, "X", "c");
                }
            }
            if (comma == nullptr || comma->right <= joined.first + 1) {
                return std::nullopt;
            }
            joined.comma = comma->right;
            joined.last = comma->right - 1;
            return joined;
        }
        // "She was crying when I saw her" read with the clause on "crying", the predicate of "was" ("Mv").
        const auto onPredicate = [&](const TParsedLink& link) {
            return LinkType(link.label) == "M" && LinkSubtype(link.label).starts_with("v") &&
                   std::any_of(linkage.links.begin(), linkage.links.end(), [&](const TParsedLink& be) {
                       return be.right == link.left && LinkType(be.label) == "O" && IsBeForm(Lower(linkage.words[be.left].text));
                   });
        };
        for (const TParsedLink& verbLink : linkage.links) {
            if (verbLink.right == joined.connective && verbLink.left != opener &&
                ((LinkType(verbLink.label) == "MV" && LinkSubtype(verbLink.label).starts_with("s")) || onPredicate(verbLink))) {
                const std::string verb = VerbBase(Lower(linkage.words[verbLink.left].text), true, {});
                if (Lower(linkage.words[joined.connective].text) == "if" && IsQuestionVerb(verb)) {
                    return std::nullopt; // "asked if I was hungry": whether, not a condition (a complement)
                }
                joined.last = linkage.words.size() - 2; // before the right wall
                if (IsEndMark(linkage.words[joined.last].text)) {
                    --joined.last;
                }
                return joined.last > joined.first ? std::optional(joined) : std::nullopt;
            }
        }
    }
    return std::nullopt;
}

// The words kept, with the links between them.
TLinkage PartOf(const TLinkage& linkage, const std::vector<bool>& keep)
{
    TLinkage part;
    std::vector<std::size_t> index(linkage.words.size(), NoWord);
    for (std::size_t word = 0; word < linkage.words.size(); ++word) {
        if (keep[word]) {
            index[word] = part.words.size();
            part.words.push_back(linkage.words[word]);
        }
    }
    for (const TParsedLink& link : linkage.links) {
        if (keep[link.left] && keep[link.right]) {
            part.links.push_back({link.label, index[link.left], index[link.right]});
        }
    }
    return part;
}

// A relative clause on a noun: "that you sent last week" (the noun links its pronoun with "R" and the
// clause's verb with "B"), "who lives in Canada" (the pronoun is the subject, "RS"), "where we ate"
// (the noun links "where" with "Mp", and "where" opens a clause with "Cs").
struct TRelativeSpan {
    std::size_t noun = NoWord;
    std::size_t first = NoWord; // the pronoun, or the first word of a clause without one
    std::size_t last = NoWord;
    TRelativeGap gap = TRelativeGap::Object;
    bool pronoun = true; // false: "the book I bought", whose noun links the clause's subject with "Rn"
};

// The words after the noun reached from a word by links, without passing a wall: "where" is linked
// from the main verb too ("know the restaurant where ...").
std::vector<bool> ReachedFrom(const TLinkage& linkage, std::size_t start, std::size_t noun)
{
    std::vector<bool> reached(linkage.words.size(), false);
    std::vector<std::size_t> open{start};
    reached[start] = true;
    const std::size_t rightWall = linkage.words.size() - 1;
    while (!open.empty()) {
        const std::size_t word = open.back();
        open.pop_back();
        for (const TParsedLink& link : linkage.links) {
            const std::size_t other = link.left == word ? link.right : link.right == word ? link.left : NoWord;
            if (other != NoWord && other > noun && other != rightWall && !reached[other]) {
                reached[other] = true;
                open.push_back(other);
            }
        }
    }
    return reached;
}

std::vector<TRelativeSpan> FindRelativeClauses(const TLinkage& linkage)
{
    const auto hasLink = [&](std::size_t left, std::string_view type, std::string_view subtype = {}) {
        return std::any_of(linkage.links.begin(), linkage.links.end(), [&](const TParsedLink& link) {
            return link.left == left && LinkType(link.label) == type && LinkSubtype(link.label).starts_with(subtype);
        });
    };
    std::vector<TRelativeSpan> spans;
    for (const TParsedLink& link : linkage.links) {
        TRelativeSpan span{link.left, link.right};
        const std::string pronoun = Lower(linkage.words[link.right].text);
        if (LinkType(link.label) == "R" && LinkSubtype(link.label).starts_with("n")) {
            span.pronoun = false; // "the book I bought yesterday": the clause opens with its subject
            span.first = span.noun + 1;
        } else if (LinkType(link.label) == "R" && IsOneOf(pronoun, {"that", "who", "which", "whom"})) {
            span.gap = hasLink(span.first, "RS") ? TRelativeGap::Subject : TRelativeGap::Object;
        } else if (LinkType(link.label) == "M" && LinkSubtype(link.label).starts_with("p") && pronoun == "where" &&
                   hasLink(span.first, "C", "s")) {
            span.gap = TRelativeGap::Place;
        } else {
            continue;
        }
        if (span.first != span.noun + 1) {
            return {}; // a clause apart from its noun is beyond these rules
        }
        const std::vector<bool> reached = ReachedFrom(linkage, link.right, span.noun);
        for (std::size_t word = 0; word < reached.size(); ++word) {
            if (reached[word]) {
                span.last = word;
            }
        }
        for (std::size_t word = span.first; word <= span.last; ++word) {
            if (!reached[word]) {
                return {};
            }
        }
        if (span.last == span.first) {
            return {};
        }
        spans.push_back(span);
    }
    // A clause inside another is read with the outer one.
    std::erase_if(spans, [&](const TRelativeSpan& span) {
        return std::any_of(spans.begin(), spans.end(), [&](const TRelativeSpan& outer) {
            return &outer != &span && outer.first < span.first && span.last <= outer.last;
        });
    });
    return spans;
}

// The relative clause's own words: a subject pronoun stays, as the subject of its verb.
std::optional<TClause> AnalyseRelative(const TLinkage& linkage, const TRelativeSpan& span, const TVerbCheck& isVerb);

// The place of a word among the words kept.
std::size_t KeptIndex(const std::vector<bool>& keep, std::size_t word)
{
    return static_cast<std::size_t>(std::count(keep.begin(), keep.begin() + static_cast<std::ptrdiff_t>(word), true));
}

using TAttached = std::vector<std::pair<std::size_t, TClause>>;

// The attached clauses' words among the words kept; false when one is dropped.
bool KeepAttached(const std::vector<bool>& keep, TAttached& attached)
{
    for (auto& [word, clause] : attached) {
        if (!keep[word]) {
            return false;
        }
        word = KeptIndex(keep, word);
    }
    return true;
}

std::optional<TClause> AnalyseWithRelatives(const TLinkage& linkage, const TVerbCheck& isVerb, TAttached attached)
{
    const std::vector<TRelativeSpan> spans = FindRelativeClauses(linkage);
    if (spans.empty()) {
        return TAnalyser(linkage, isVerb, {}, std::move(attached)).Run();
    }
    std::vector<bool> outer(linkage.words.size(), true);
    for (const TRelativeSpan& span : spans) {
        for (std::size_t word = span.first; word <= span.last; ++word) {
            outer[word] = false;
        }
    }
    std::map<std::size_t, TClause> relatives;
    for (const TRelativeSpan& span : spans) {
        std::optional<TClause> relative = AnalyseRelative(linkage, span, isVerb);
        if (!relative) {
            return std::nullopt;
        }
        relatives.emplace(KeptIndex(outer, span.noun), std::move(*relative));
    }
    if (!KeepAttached(outer, attached)) {
        return std::nullopt;
    }
    return TAnalyser(PartOf(linkage, outer), isVerb, std::move(relatives), std::move(attached)).Run();
}

// A clause that completes a verb: "that he is right" ("TH" to "that"), "he is right" (the verb links
// the clause's subject with "Ce"), "where he lives", "whether he is coming" ("QI" to the question word),
// "if he is hungry" after a verb of asking or knowing ("MVs").
struct TComplementSpan {
    std::size_t verb = NoWord;
    std::size_t opener = NoWord; // "that", the question word, or nothing
    std::size_t first = NoWord;  // the clause's own words
    std::size_t last = NoWord;
    std::size_t openerNoun = NoWord; // "time" of "what time it is"
};

// The question words an embedded question may open with: adverbs of its clause, or a yes-no question.
constexpr std::array<std::string_view, 6> EmbeddedQuestionWords{"where", "when", "why", "how", "whether", "if"};

std::optional<TComplementSpan> FindComplement(const TLinkage& linkage)
{
    for (const TParsedLink& link : linkage.links) {
        const std::string_view type = LinkType(link.label);
        const std::string opener = Lower(linkage.words[link.right].text);
        TComplementSpan span{link.left};
        if (type == "TH" && opener == "that") {
            span.opener = link.right;
        } else if (type == "C" && LinkSubtype(link.label).starts_with("e")) {
            span.first = link.right;
        } else if (type == "QI" && std::find(EmbeddedQuestionWords.begin(), EmbeddedQuestionWords.end(), opener) !=
                                          EmbeddedQuestionWords.end()) {
            span.opener = link.right;
        } else if ((type == "QI" || type == "QN") && IsOneOf(opener, {"what", "who"})) {
            // "know what he wants", "know what time it is": the question word stands for a part of its clause.
            span.opener = link.right;
            for (const TParsedLink& noun : linkage.links) {
                if (noun.left == link.right && LinkType(noun.label) == "D" && noun.right == link.right + 1) {
                    span.openerNoun = noun.right; // "what time"
                }
            }
        } else if (type == "MV" && LinkSubtype(link.label).starts_with("s") && IsOneOf(opener, {"if", "whether"}) &&
                   IsQuestionVerb(VerbBase(Lower(linkage.words[link.left].text), true, {}))) {
            span.opener = link.right;
        } else {
            continue;
        }
        if (span.opener != NoWord) {
            span.first = (span.openerNoun != NoWord ? span.openerNoun : span.opener) + 1;
        }
        // "tell me where ...", "asked him if ...": one pronoun, the verb's object, may stand between.
        const std::size_t between = span.first - span.verb - 1 - (span.opener != NoWord ? 1 : 0) - (span.openerNoun != NoWord ? 1 : 0);
        const bool pronounBetween = between == 1 && IsOneOf(Lower(linkage.words[span.verb + 1].text), {"me", "us", "him", "her", "them"}) &&
                                    std::any_of(linkage.links.begin(), linkage.links.end(), [&](const TParsedLink& object) {
                                        return object.left == span.verb && object.right == span.verb + 1 && LinkType(object.label) == "O";
                                    });
        if (between != 0 && !pronounBetween) {
            return std::nullopt; // "told the teacher that ...": words between the verb and its clause
        }
        const std::vector<bool> reached = ReachedFrom(linkage, span.opener != NoWord ? span.opener : span.first, span.verb);
        for (std::size_t word = 0; word < reached.size(); ++word) {
            if (reached[word]) {
                span.last = word;
            }
        }
        for (std::size_t word = span.first; word <= span.last; ++word) {
            if (!reached[word]) {
                return std::nullopt;
            }
        }
        return span.last > span.first ? std::optional(span) : std::nullopt;
    }
    return std::nullopt;
}

// An infinitive of purpose or of "too ... to": "to meet him" ("MVi" from the verb or adjective to "to"),
// "to drink" of "too hot to drink" ("TO" from the adjective).
struct TInfinitiveSpan {
    std::size_t head = NoWord; // the verb or adjective
    std::size_t to = NoWord;
    std::size_t verb = NoWord; // the infinitive
    std::size_t last = NoWord;
};

// Verbs whose infinitive says what is wanted, tried or begun, not what for.
bool IsInfinitiveVerb(std::string_view base)
{
    const TCatenative* catenative = FindRow(Catenatives, &TCatenative::base, base);
    return (catenative != nullptr && catenative->meaning != TCatenativeMeaning::GoingTo) ||
           IsOneOf(base, {"try", "decide", "hope", "plan", "forget", "remember", "start", "begin", "learn", "promise", "agree",
                          "refuse", "seem", "hate", "prefer", "wish", "expect", "intend", "mean", "afford", "choose",
                          "offer", "manage", "fail", "continue", "pretend", "ask", "tell", "would", "be"});
}

std::optional<TInfinitiveSpan> FindInfinitive(const TLinkage& linkage)
{
    for (const TParsedLink& link : linkage.links) {
        const std::string_view type = LinkType(link.label);
        const bool purpose = type == "MV" && LinkSubtype(link.label).starts_with("i");
        const bool afterAdjective = type == "TO" && std::any_of(linkage.links.begin(), linkage.links.end(), [&](const TParsedLink& other) {
            return other.right == link.left && LinkType(other.label) == "P" && LinkSubtype(other.label).starts_with("a");
        });
        if ((!purpose && !afterAdjective) || Lower(linkage.words[link.right].text) != "to") {
            continue;
        }
        TInfinitiveSpan span{link.left, link.right};
        // "was going to call": what was meant, unless "going" has a place to go to ("going to the store to buy").
        const bool goingSomewhere = std::any_of(linkage.links.begin(), linkage.links.end(), [&](const TParsedLink& other) {
            return other.left == span.head && LinkType(other.label) == "MV" && LinkSubtype(other.label).starts_with("p");
        });
        if (purpose && Lower(linkage.words[span.head].text) == "going" && !goingSomewhere) {
            return std::nullopt;
        }
        // "something to eat", "nothing to do": the infinitive describes the word before it, no purpose.
        if (IsOneOf(Lower(linkage.words[link.right - 1].text), {"something", "anything", "nothing", "someone", "anyone", "time"})) {
            return std::nullopt;
        }
        // "want to eat": what is wanted, not what for. Any base the form may come from counts ("wanted"
        // spells a past of "wante" as well).
        const std::string head = Lower(linkage.words[span.head].text);
        const std::vector<std::string> bases = BaseFormCandidates(head);
        if (purpose && (IsInfinitiveVerb(head) || std::any_of(bases.begin(), bases.end(), [](const std::string& base) {
                            return IsInfinitiveVerb(base);
                        }))) {
            return std::nullopt;
        }
        for (const TParsedLink& infinitive : linkage.links) {
            if (infinitive.left == span.to && LinkType(infinitive.label) == "I") {
                span.verb = infinitive.right;
            }
        }
        if (span.verb != span.to + 1) {
            return std::nullopt;
        }
        const std::vector<bool> reached = ReachedFrom(linkage, span.to, span.to - 1);
        for (std::size_t word = 0; word < reached.size(); ++word) {
            if (reached[word]) {
                span.last = word;
            }
        }
        for (std::size_t word = span.to; word <= span.last; ++word) {
            if (!reached[word]) {
                return std::nullopt;
            }
        }
        return span;
    }
    return std::nullopt;
}

std::optional<TClause> AnalyseWithComplement(const TLinkage& linkage, const TVerbCheck& isVerb, TAttached attached);

// "easier than I thought": "than" after the adjective ("MVt") opens a clause ("Zc" to its verb) that
// runs to the end of the sentence, the standard the adjective is measured against. It is read on its
// own and attached to the adjective.
std::optional<TClause> AnalyseWithComparison(const TLinkage& linkage, const TVerbCheck& isVerb, TAttached attached)
{
    const auto than = std::find_if(linkage.links.begin(), linkage.links.end(), [&](const TParsedLink& link) {
        return LinkType(link.label) == "MV" && LinkSubtype(link.label).starts_with("t") && Lower(linkage.words[link.right].text) == "than" &&
               std::any_of(linkage.links.begin(), linkage.links.end(), [&](const TParsedLink& clause) {
                   return clause.left == link.right && LinkType(clause.label) == "Z";
               });
    });
    if (than == linkage.links.end()) {
        return AnalyseWithComplement(linkage, isVerb, std::move(attached));
    }
    std::vector<bool> inner(linkage.words.size(), false);
    std::vector<bool> outer(linkage.words.size(), true);
    inner.front() = inner.back() = true; // the walls
    for (std::size_t word = than->right + 1; word + 1 < linkage.words.size(); ++word) {
        if (!IsEndMark(linkage.words[word].text)) {
            inner[word] = true;
            outer[word] = false;
        }
    }
    std::optional<TClause> standard = AnalyseLinkage(PartOf(linkage, inner), isVerb);
    if (!standard || standard->kind != TClauseKind::Statement || !KeepAttached(outer, attached)) {
        return std::nullopt;
    }
    standard->embedding = TEmbedding::Comparison;
    standard->connective = "than";
    attached.emplace_back(KeptIndex(outer, than->left), std::move(*standard));
    return AnalyseWithComplement(PartOf(linkage, outer), isVerb, std::move(attached));
}

// The clauses inside the sentence that complete or serve its verb, each read on its own and attached to
// the word it belongs to; then the relative clauses, then the clause itself.
// "studies hard to pass the exam" read with "the exam" as what is studied: an object after the
// infinitive, which has none of its own, is the infinitive's.
std::optional<TLinkage> ObjectToInfinitive(const TLinkage& linkage, const TInfinitiveSpan& span)
{
    const auto objectOf = [&](std::size_t verb) {
        return std::find_if(linkage.links.begin(), linkage.links.end(),
                            [&](const TParsedLink& link) { return link.left == verb && LinkType(link.label) == "O"; });
    };
    const auto object = objectOf(span.head);
    if (object == linkage.links.end() || object->right <= span.verb || objectOf(span.verb) != linkage.links.end()) {
        return std::nullopt;
    }
    TLinkage moved = linkage;
    moved.links[static_cast<std::size_t>(object - linkage.links.begin())].left = span.verb;
    return moved;
}

std::optional<TClause> AnalyseEmbedded(const TLinkage& original, const TVerbCheck& isVerb, TAttached attached)
{
    std::optional<TInfinitiveSpan> span = FindInfinitive(original);
    const std::optional<TLinkage> moved = span ? ObjectToInfinitive(original, *span) : std::nullopt;
    const TLinkage& linkage = moved ? *moved : original;
    if (moved) {
        span = FindInfinitive(linkage);
    }
    if (!span) {
        return AnalyseWithComparison(linkage, isVerb, std::move(attached));
    }
    std::vector<bool> inner(linkage.words.size(), false);
    std::vector<bool> outer(linkage.words.size(), true);
    inner.front() = inner.back() = true; // the walls
    outer[span->to] = false;
    for (std::size_t word = span->to + 1; word <= span->last; ++word) {
        inner[word] = true;
        outer[word] = false;
    }
    // Read as a command: a verb with no subject of its own.
    TLinkage part = PartOf(linkage, inner);
    part.links.push_back({"Wi", LeftWall, KeptIndex(inner, span->verb)});
    std::optional<TClause> infinitive = AnalyseLinkage(part, isVerb);
    if (!infinitive || infinitive->kind != TClauseKind::Command || infinitive->suggestion || infinitive->please ||
        infinitive->negative) {
        return std::nullopt;
    }
    infinitive->kind = TClauseKind::Statement;
    infinitive->embedding = TEmbedding::Purpose;
    infinitive->past = false; // "to read": a base form spelt as a past
    if (!KeepAttached(outer, attached)) {
        return std::nullopt;
    }
    attached.emplace_back(KeptIndex(outer, span->head), std::move(*infinitive));
    return AnalyseEmbedded(PartOf(linkage, outer), isVerb, std::move(attached));
}

std::optional<TClause> AnalyseWithComplement(const TLinkage& linkage, const TVerbCheck& isVerb, TAttached attached)
{
    const std::optional<TComplementSpan> span = FindComplement(linkage);
    if (!span) {
        return AnalyseWithRelatives(linkage, isVerb, std::move(attached));
    }
    std::vector<bool> inner(linkage.words.size(), false);
    std::vector<bool> outer(linkage.words.size(), true);
    inner.front() = inner.back() = true; // the walls
    for (std::size_t word = span->first; word <= span->last; ++word) {
        inner[word] = true;
        outer[word] = false;
    }
    std::string opener;
    if (span->opener != NoWord) {
        outer[span->opener] = false;
        opener = Lower(linkage.words[span->opener].text);
    }
    if (span->openerNoun != NoWord) {
        outer[span->openerNoun] = false;
        opener += " " + Lower(linkage.words[span->openerNoun].text);
    }
    TLinkage part = PartOf(linkage, inner);
    // "She said she would come": under a past verb, "would" is the "will" of what was said.
    if (IsPastSubscript(linkage.words[span->verb].subscript)) {
        for (TParsedWord& word : part.words) {
            if (Lower(word.text) == "would") {
                word.text = "will";
            }
        }
    }
    std::optional<TClause> complement = AnalyseLinkage(part, isVerb);
    if (!complement || complement->kind != TClauseKind::Statement) {
        return std::nullopt;
    }
    complement->embedding = TEmbedding::Complement;
    if (opener == "whether" || opener == "if") {
        complement->kind = TClauseKind::YesNoQuestion;
    } else if (!opener.empty() && opener != "that") {
        complement->kind = TClauseKind::WhQuestion;
        complement->questionWord = opener;
        // "where the station is": the question word is all the copula says.
        const bool bareCopula = complement->verb == "be" && !complement->nounPredicate && complement->adjectivePredicate.empty() &&
                                complement->markedPhrases.empty() && complement->adverbs.empty() && !complement->existential;
        complement->questionRole = bareCopula ? TQuestionRole::Predicate : TQuestionRole::Adverb;
        // "what he wants": the part the clause leaves out; a clause with its object already is beyond these rules.
        if (!bareCopula && (opener.starts_with("what") || opener == "who")) {
            if (complement->object || complement->verb == "be" || !complement->subject || opener == "who") {
                return std::nullopt;
            }
            complement->questionRole = TQuestionRole::Object;
        }
    }
    if (!KeepAttached(outer, attached)) {
        return std::nullopt;
    }
    attached.emplace_back(KeptIndex(outer, span->verb), std::move(*complement));
    return AnalyseWithRelatives(PartOf(linkage, outer), isVerb, std::move(attached));
}

// Verbs of one subject joined by "and" ("went to the library and studied"), or a list of them ("got up,
// washed my face and ate breakfast"): the subject links to the first conjunction, which links the verb
// before it with "VJl" and what follows with "VJr": the next verb, or the next conjunction of the list.
// A modifier linked to a conjunction belongs to all the verbs, and is read with the last.
struct TVerbCoordination {
    std::size_t subjectLink = NoWord; // the index of the subject's (or its modal's) link
    std::size_t top = NoWord;         // the conjunction the subject links to
    std::vector<std::size_t> verbs;
    std::vector<std::size_t> conjunctions; // between the verbs: commas, then "and"
};

std::optional<TVerbCoordination> FindVerbCoordination(const TLinkage& linkage)
{
    const auto isConjunction = [&](std::size_t word) { return IsOneOf(Lower(linkage.words[word].text), {"and", ","}); };
    const auto joinedLeft = [&](std::size_t conjunction) {
        for (const TParsedLink& link : linkage.links) {
            if (LinkType(link.label) == "VJ" && link.right == conjunction && LinkSubtype(link.label).starts_with("l")) {
                return link.left;
            }
        }
        return NoWord;
    };
    const auto joinedRight = [&](std::size_t conjunction) {
        for (const TParsedLink& link : linkage.links) {
            if (LinkType(link.label) == "VJ" && link.left == conjunction && LinkSubtype(link.label).starts_with("r")) {
                return link.right;
            }
        }
        return NoWord;
    };
    TVerbCoordination found;
    for (std::size_t index = 0; index < linkage.links.size(); ++index) {
        const TParsedLink& link = linkage.links[index];
        // The subject, or the modal after it ("will go ... and visit").
        // A request has none: the wall links to the conjunction as to a bare verb ("Wi": "open ... and close").
        const bool request = LinkType(link.label) == "W" && LinkSubtype(link.label).starts_with("i");
        if ((request || IsOneOf(LinkType(link.label), {"S", "I"})) && isConjunction(link.right) && joinedLeft(link.right) != NoWord) {
            found.subjectLink = index;
            found.top = link.right;
        }
    }
    if (found.top == NoWord) {
        return std::nullopt;
    }
    for (std::size_t conjunction = found.top; found.verbs.size() <= linkage.words.size();) {
        const std::size_t left = joinedLeft(conjunction);
        const std::size_t right = joinedRight(conjunction);
        if (left == NoWord || right == NoWord || right <= conjunction) {
            return std::nullopt;
        }
        if (!found.conjunctions.empty() && left != found.conjunctions.back() + 1) {
            return std::nullopt; // words between a conjunction and the next verb
        }
        found.verbs.push_back(left);
        found.conjunctions.push_back(conjunction);
        if (isConjunction(right) && joinedLeft(right) != NoWord) {
            conjunction = right; // the list goes on
            continue;
        }
        if (right != conjunction + 1) {
            return std::nullopt;
        }
        found.verbs.push_back(right);
        break;
    }
    // A list is commas, then "and": "got up, washed ... and ate".
    for (std::size_t index = 0; index < found.conjunctions.size(); ++index) {
        const bool last = index + 1 == found.conjunctions.size();
        if (Lower(linkage.words[found.conjunctions[index]].text) != (last ? "and" : ",")) {
            return std::nullopt;
        }
    }
    if (found.verbs.size() < 2 || linkage.links[found.subjectLink].left >= found.verbs.front()) {
        return std::nullopt;
    }
    return found;
}

std::optional<TClause> AnalyseVerbCoordination(const TLinkage& linkage, const TVerbCoordination& joined, const TVerbCheck& isVerb)
{
    const std::size_t rightWall = linkage.words.size() - 1;
    const auto isJoint = [&](std::size_t word) {
        return std::find(joined.conjunctions.begin(), joined.conjunctions.end(), word) != joined.conjunctions.end();
    };
    // Each verb with the subject, its own words, and the links to the conjunctions moved to it.
    const auto part = [&](std::size_t verb, std::size_t from, std::size_t to) {
        TLinkage moved = linkage;
        // "didn't eat breakfast and went to school": a verb with a tense of its own takes no auxiliary of
        // the first, and so not its denial (食べないで、行きました).
        const bool ownTense = verb != joined.top && IsPastSubscript(linkage.words[verb].subscript);
        std::vector<std::size_t> auxiliaries;
        for (TParsedLink& link : moved.links) {
            if (ownTense && link.right == joined.top && LinkType(link.label) == "I") {
                auxiliaries.push_back(link.left);
                link.left = NoWord;
            }
        }
        for (TParsedLink& link : moved.links) {
            if (std::find(auxiliaries.begin(), auxiliaries.end(), link.right) != auxiliaries.end() && LinkType(link.label) == "S") {
                link.right = verb; // the subject, now the verb's own
            } else if (link.right == joined.top && IsOneOf(LinkType(link.label), {"S", "I", "W"})) {
                link.right = verb;
            } else if (isJoint(link.left) && LinkType(link.label) == "MV") {
                link.left = verb == joined.verbs.back() ? verb : NoWord;
            }
        }
        std::erase_if(moved.links, [](const TParsedLink& link) { return link.left == NoWord; });
        std::vector<bool> keep(linkage.words.size(), false);
        keep.front() = keep.back() = true;
        for (std::size_t word = 1; word < joined.verbs.front(); ++word) {
            keep[word] = std::find(auxiliaries.begin(), auxiliaries.end(), word) == auxiliaries.end(); // the subject
        }
        for (std::size_t word = from; word <= to; ++word) {
            keep[word] = true;
        }
        return PartOf(moved, keep);
    };
    std::vector<TClause> clauses;
    for (std::size_t index = 0; index < joined.verbs.size(); ++index) {
        const bool last = index + 1 == joined.verbs.size();
        const std::size_t verb = joined.verbs[index];
        std::optional<TClause> clause = AnalyseLinkage(part(verb, verb, last ? rightWall - 1 : joined.conjunctions[index] - 1), isVerb);
        // Requests join requests only: "open the window and close the door" (開けて、閉めてください).
        const TClauseKind kind = LinkType(linkage.links[joined.subjectLink].label) == "W" ? TClauseKind::Command : TClauseKind::Statement;
        if (!clause || clause->kind != kind) {
            return std::nullopt;
        }
        clauses.push_back(std::move(*clause));
    }
    TClause result = std::move(clauses.back());
    clauses.pop_back();
    for (TClause& first : clauses) {
        first.subject.reset(); // said once, with the last
        // "When I got home, I ate and went to bed": a clause joined before the subject belongs to all the
        // verbs, and is said once, with the last.
        std::erase_if(first.adverbialClauses, [&](const TClause& joined) {
            return std::any_of(result.adverbialClauses.begin(), result.adverbialClauses.end(),
                               [&](const TClause& shared) { return DescribeClause(shared) == DescribeClause(joined); });
        });
        first.embedding = TEmbedding::Coordinate;
        first.connective = "and";
        result.sequence.push_back(std::move(first));
    }
    return result;
}

// "so boring that I fell asleep": "so" before an adjective ("EA"), the adjective linked to "that"
// ("MVh"), which opens the clause of what followed, running to the end of the sentence.
std::size_t FindSoThat(const TLinkage& linkage)
{
    for (const TParsedLink& degree : linkage.links) {
        if (LinkType(degree.label) != "EA" || Lower(linkage.words[degree.left].text) != "so") {
            continue;
        }
        for (const TParsedLink& link : linkage.links) {
            if (link.left == degree.right && LinkType(link.label) == "MV" && LinkSubtype(link.label).starts_with("h") &&
                Lower(linkage.words[link.right].text) == "that") {
                return link.right;
            }
        }
    }
    return NoWord;
}

// The cause is read as a clause joined by "so" (very boring, so ...), the result as the main clause.
std::optional<TClause> AnalyseSoThat(const TLinkage& linkage, std::size_t that, const TVerbCheck& isVerb)
{
    std::vector<bool> cause(linkage.words.size(), false);
    std::vector<bool> result(linkage.words.size(), false);
    cause.front() = cause.back() = result.front() = result.back() = true; // the walls
    for (std::size_t word = 1; word < that; ++word) {
        cause[word] = true;
    }
    for (std::size_t word = that + 1; word + 1 < linkage.words.size(); ++word) {
        result[word] = true;
    }
    std::optional<TClause> causeClause = AnalyseLinkage(PartOf(linkage, cause), isVerb);
    std::optional<TClause> mainClause = AnalyseLinkage(PartOf(linkage, result), isVerb);
    if (!causeClause || !mainClause || causeClause->kind != TClauseKind::Statement || mainClause->kind != TClauseKind::Statement) {
        return std::nullopt;
    }
    const auto so = std::find(causeClause->adverbs.begin(), causeClause->adverbs.end(), "so");
    if (so == causeClause->adverbs.end()) {
        return std::nullopt;
    }
    *so = "very"; // とても...ので
    causeClause->connective = "so";
    mainClause->adverbialClauses.push_back(std::move(*causeClause));
    return mainClause;
}

// "I always read a book before I go to bed": a verb whose past is spelt as its present ("read", "put")
// and whose subject would not show the difference takes the time of the clause joined to it.
void TakeTimeOfJoined(const TClause& joined, TClause& main)
{
    const std::string subject = main.subject ? Lower(main.subject->head) : std::string();
    const bool unmarked = main.subject && (IsOneOf(subject, {"i", "you", "we", "they"}) || main.subject->plural);
    if (main.past && !joined.past && unmarked && PastForm(main.verb) == main.verb && main.kind == TClauseKind::Statement &&
        !main.negative && !main.perfect && !main.progressive && main.modalities.Empty() && main.voice == TVoice::Active) {
        main.past = false;
    }
}

// Two clauses, each with its subject, joined by "and" ("I went to the store and my sister stayed home")
// or "so" ("I'm sleepy, so I'm going to bed"): the parser links the conjunction from the left wall ("Xx",
// "Xs") and opens the second clause from it, as from a wall of its own.
std::size_t FindClauseJoint(const TLinkage& linkage)
{
    for (const TParsedLink& link : linkage.links) {
        const std::string word = Lower(linkage.words[link.right].text);
        const std::string_view subtype = LinkSubtype(link.label);
        if (link.left == LeftWall && LinkType(link.label) == "X" && link.right > 2 &&
            ((subtype.starts_with("x") && word == "and") || (subtype.starts_with("s") && word == "so"))) {
            return link.right;
        }
    }
    return NoWord;
}

// The first clause is joined to the second, which is the main clause: 私は店に行って、姉は家にいました.
std::optional<TClause> AnalyseClauseCoordination(const TLinkage& linkage, std::size_t conjunction, const TVerbCheck& isVerb)
{
    std::vector<bool> first(linkage.words.size(), false);
    std::vector<bool> second(linkage.words.size(), false);
    first.front() = first.back() = second.back() = true; // the walls
    second[conjunction] = true; // the second clause's wall
    for (std::size_t word = 1; word < conjunction; ++word) {
        first[word] = linkage.words[word].text != "," || word + 1 != conjunction;
    }
    for (std::size_t word = conjunction + 1; word + 1 < linkage.words.size(); ++word) {
        second[word] = true;
    }
    // "It might snow tonight, so take a coat": after "so" a request as well; after "and" a statement.
    const std::string connective = Lower(linkage.words[conjunction].text);
    std::optional<TClause> firstClause = AnalyseLinkage(PartOf(linkage, first), isVerb);
    std::optional<TClause> mainClause = AnalyseLinkage(PartOf(linkage, second), isVerb);
    const bool request = connective == "so" && mainClause && mainClause->kind == TClauseKind::Command;
    if (!firstClause || !mainClause || firstClause->kind != TClauseKind::Statement ||
        !(mainClause->kind == TClauseKind::Statement || request) || !firstClause->subject || !(mainClause->subject || request)) {
        return std::nullopt;
    }
    // "so" joins a cause to what came of it (眠いので、寝ます), "and" two acts or states (行って、).
    firstClause->embedding = connective == "so" ? TEmbedding::Adverbial : TEmbedding::Coordinate;
    firstClause->connective = connective;
    mainClause->adverbialClauses.insert(mainClause->adverbialClauses.begin(), std::move(*firstClause));
    return mainClause;
}

} // namespace

namespace {

// "was scolded by my mother because I came home late" read with "late" on "scolded": a modifier of the
// main verb inside the clause joined after it belongs to that clause's verb (the connective's "CV"). And
// the clause after ", so" opens at the wall.
TLinkage WithModifiersInTheirClause(const TLinkage& linkage, const TJoinedClause& joined)
{
    TLinkage moved = linkage;
    if (joined.first < joined.connective) {
        // "It might rain, so bring an umbrella": "so" stands as the wall of the clause after it ("Wi").
        for (TParsedLink& link : moved.links) {
            if (link.left == joined.connective && LinkType(link.label) == "W") {
                link.left = LeftWall;
            }
        }
        return moved;
    }
    const auto verb = std::find_if(linkage.links.begin(), linkage.links.end(), [&](const TParsedLink& link) {
        return link.left == joined.connective && LinkType(link.label) == "CV";
    });
    if (verb == linkage.links.end()) {
        return moved;
    }
    for (TParsedLink& link : moved.links) {
        const bool modifier = LinkType(link.label) == "MV" || (LinkType(link.label) == "P" && LinkSubtype(link.label).starts_with("a"));
        if (modifier && link.left < joined.connective && joined.first <= link.right && link.right <= joined.last) {
            link.left = verb->right;
        }
        // "If you finish early, ...": the clause's last word hung on the main clause is its verb's ("early").
        if (LinkType(link.label) == "CO" && link.left == joined.last && joined.comma == joined.last + 1 && link.left > verb->right) {
            link = {"MVa", verb->right, link.left};
        }
    }
    return moved;
}

} // namespace

std::optional<TClause> AnalyseLinkage(const TLinkage& original, const TVerbCheck& isVerb)
{
    if (const std::size_t conjunction = FindClauseJoint(original); conjunction != NoWord) {
        return AnalyseClauseCoordination(original, conjunction, isVerb);
    }
    if (const std::optional<TVerbCoordination> coordination = FindVerbCoordination(original)) {
        return AnalyseVerbCoordination(original, *coordination, isVerb);
    }
    if (const std::size_t that = FindSoThat(original); that != NoWord) {
        return AnalyseSoThat(original, that, isVerb);
    }
    const std::optional<TJoinedClause> joined = FindJoinedClause(original);
    if (!joined) {
        return AnalyseEmbedded(original, isVerb, {});
    }
    const TLinkage linkage = WithModifiersInTheirClause(original, *joined);
    std::vector<bool> inner(linkage.words.size(), false);
    std::vector<bool> outer(linkage.words.size(), true);
    inner.front() = inner.back() = true; // the walls
    for (std::size_t word = joined->first; word <= joined->last; ++word) {
        inner[word] = true;
        outer[word] = false;
    }
    outer[joined->connective] = false;
    // "as soon as": the parser joins the words of a connective with idiom links ("_" labels).
    std::string connective = Lower(linkage.words[joined->connective].text);
    for (std::size_t word = joined->connective; word > 1;) {
        const auto idiom = std::find_if(linkage.links.begin(), linkage.links.end(), [&](const TParsedLink& link) {
            return link.right == word && link.left + 1 == word && link.label.starts_with("_");
        });
        if (idiom == linkage.links.end() && joined->comma == NoWord && AsSoonAsBefore(linkage, word + 1)) {
            outer[word - 1] = outer[word - 2] = false; // "as soon as" linked as a comparison
            connective = "as soon as";
            break;
        }
        if (idiom == linkage.links.end() && EvenBefore(linkage, word)) {
            outer[word - 1] = false;
            connective = "even " + connective;
            break;
        }
        if (idiom == linkage.links.end()) {
            break;
        }
        word = idiom->left;
        outer[word] = false;
        connective = Lower(linkage.words[word].text) + " " + connective;
    }
    if (joined->comma != NoWord) {
        outer[joined->comma] = false;
    }
    // "It was late, so we took a taxi": what follows "so" is what came of the cause, never the cause.
    if (connective == "so" && joined->first > joined->connective) {
        return std::nullopt;
    }
    // "the day when we met": a relative clause on the time before it, not a time of the main clause.
    const std::size_t before = joined->connective - 1;
    if (joined->comma == NoWord && connective == "when" && before > 0 &&
        IsOneOf(Lower(linkage.words[before].text), {"day", "time", "moment", "year", "night", "morning", "evening", "week",
                                                    "month", "summer", "winter", "afternoon", "days", "times", "years"})) {
        return std::nullopt;
    }
    std::optional<TClause> joinedClause = AnalyseLinkage(PartOf(linkage, inner), isVerb);
    std::optional<TClause> mainClause = AnalyseLinkage(PartOf(linkage, outer), isVerb);
    if (!joinedClause || !mainClause || joinedClause->kind != TClauseKind::Statement) {
        return std::nullopt;
    }
    joinedClause->connective = connective;
    // First when no word of the main clause stands before the connective.
    joinedClause->beforeMain = true;
    for (std::size_t word = 1; word < joined->connective; ++word) {
        joinedClause->beforeMain = joinedClause->beforeMain && !(outer[word] && IsLetter(linkage.words[word].text));
    }
    TakeTimeOfJoined(*joinedClause, *mainClause);
    if (joinedClause->past) {
        mainClause->unsettledPast = false; // "When I was young, I could run fast"
    }
    if (connective == "so that" || connective == "in order that") {
        joinedClause->unsettledPast = false; // "so that I could catch the train": the purpose's time is the connective's
    }
    mainClause->adverbialClauses.push_back(std::move(*joinedClause));
    return mainClause;
}

std::string DescribeClause(const TClause& clause)
{
    constexpr std::array KindNames{"Statement", "YesNoQuestion", "WhQuestion", "Command"};
    constexpr std::array RoleNames{"", "subject", "object", "predicate", "adverb"};
    std::string out = KindNames[static_cast<std::size_t>(clause.kind)];
    if (!clause.questionWord.empty()) {
        out += " Q[" + clause.questionWord + "," + RoleNames[static_cast<std::size_t>(clause.questionRole)] + "]";
    }
    if (clause.subject) {
        out += clause.existential ? " E[" : " S[";
        AppendPhrase(out, *clause.subject);
        out += "]";
    }
    out += " V[" + clause.verb;
    const std::pair<bool, const char*> marks[] = {
        {clause.past, "past"},         {clause.negative, "not"}, {clause.progressive, "ing"},
        {clause.perfect, "perfect"},   {clause.future, "will"},
        {clause.please, "please"},     {clause.suggestion, "let's"}, {clause.voice == TVoice::Passive, "passive"},
        {clause.voice == TVoice::Causative, "causative"},
    };
    for (const auto& [set, name] : marks) {
        if (set) {
            out += std::string(",") + name;
        }
    }
    // In the order of TModality.
    constexpr std::array ModalityNames{"can", "want", "may", "must", "need-not", "must-not", "might", "should",
                                       "must-be", "ever", "too", "would-you"};
    for (std::size_t modality = 0; modality < ModalityNames.size(); ++modality) {
        if (clause.modalities.Has(static_cast<TModality>(modality))) {
            out += std::string(",") + ModalityNames[modality];
        }
    }
    if (!clause.catenative.empty()) {
        out += ",after " + clause.catenative;
    }
    out += "]";
    const std::pair<const std::optional<TNounPhrase>*, const char*> phrases[] = {
        {&clause.causee, "CAUSEE"}, {&clause.indirectObject, "IO"}, {&clause.object, "O"}, {&clause.nounPredicate, "N"}};
    for (const auto& [phrase, name] : phrases) {
        if (*phrase) {
            out += std::string(" ") + name + "[";
            AppendPhrase(out, **phrase);
            out += "]";
        }
    }
    if (!clause.adjectivePredicate.empty()) {
        out += " A[" + clause.adjectivePredicate + "]";
    }
    for (const TMarkedPhrase& prepositional : clause.markedPhrases) {
        out += " PP[" + prepositional.marker + " ";
        AppendPhrase(out, prepositional.object);
        out += "]";
    }
    for (const TNounPhrase& time : clause.times) {
        out += " T[";
        AppendPhrase(out, time);
        out += "]";
    }
    for (const std::string& adverb : clause.adverbs) {
        out += " ADV[" + adverb + "]";
    }
    for (const TClause& joined : clause.adverbialClauses) {
        out += " C[" + joined.connective + ": " + DescribeClause(joined) + "]";
    }
    for (const TClause& complement : clause.complements) {
        out += " THAT[" + DescribeClause(complement) + "]";
    }
    for (const TClause& infinitive : clause.infinitives) {
        out += " TO[" + DescribeClause(infinitive) + "]";
    }
    for (const TClause& first : clause.sequence) {
        out += " FIRST[" + DescribeClause(first) + "]";
    }
    return out;
}

namespace {

std::optional<TClause> AnalyseRelative(const TLinkage& linkage, const TRelativeSpan& span, const TVerbCheck& isVerb)
{
    std::vector<bool> inner(linkage.words.size(), false);
    inner.front() = inner.back() = true; // the walls
    const std::size_t first = span.gap == TRelativeGap::Subject || !span.pronoun ? span.first : span.first + 1;
    for (std::size_t word = first; word <= span.last; ++word) {
        inner[word] = true;
    }
    // "the people I work with": the noun is the object of a preposition left at the clause's end, which
    // Japanese does not say (一緒に働く人たち, 話した人). A preposition that would change what the clause
    // means without its particle ("the town I came from") is beyond these rules.
    std::string stranded;
    for (const TParsedLink& link : linkage.links) {
        const std::string word = Lower(linkage.words[link.right].text);
        if (link.left == span.noun && LinkType(link.label) == "B" &&
            IsOneOf(word, {"with", "to", "in", "at", "on", "about", "for", "from", "by", "of", "into", "under", "near", "after"})) {
            stranded = word;
            if (!IsOneOf(stranded, {"with", "to", "in", "at", "on", "for"})) { // "told me about": no particle says it
                return std::nullopt;
            }
            inner[link.right] = false;
        }
    }
    TLinkage part = PartOf(linkage, inner);
    for (TParsedLink& link : part.links) {
        if (LinkType(link.label) == "RS") {
            link.label = "S"; // "who lives": the pronoun stands for the subject
        }
    }
    std::optional<TClause> clause = AnalyseLinkage(part, isVerb);
    if (!clause || clause->kind != TClauseKind::Statement || !clause->adverbialClauses.empty()) {
        return std::nullopt;
    }
    // "the umbrella that my father gave me": the one given to is the only object written.
    if (span.gap == TRelativeGap::Object && clause->object && !clause->indirectObject && IsGivingVerb(clause->verb) &&
        IsOneOf(Lower(clause->object->head), {"me", "us", "him", "her", "them", "you"})) {
        clause->indirectObject = std::move(clause->object);
        clause->object.reset();
    }
    if (span.gap == TRelativeGap::Subject) {
        clause->subject.reset(); // the noun itself
    } else if (!clause->subject || (span.gap == TRelativeGap::Object && clause->object && stranded.empty())) {
        return std::nullopt;
    }
    clause->embedding = TEmbedding::Relative;
    clause->gap = stranded.empty() ? span.gap : TRelativeGap::Place;
    clause->gapPreposition = stranded;
    clause->connective = span.pronoun ? Lower(linkage.words[span.first].text) : "that"; // "who", "which", "that", "where"
    return clause;
}

} // namespace

bool IsQuestionVerb(std::string_view base)
{
    return IsOneOf(base, {"ask", "know", "wonder", "see", "check", "tell", "decide", "sure", "certain"}); // "not sure if"
}

// A noun of people or animals: one a living counter counts (人, 匹), as the counters' table lists them.
bool IsLivingNoun(std::string_view lower)
{
    static const std::vector<std::string> living = [] {
        std::vector<std::string> nouns;
        for (const auto& row : DataRows(EngineDataFile("counters.tsv"))) {
            if (row.size() > 2 && row[1] == "alive") {
                nouns.insert(nouns.end(), row.begin() + 2, row.end());
            }
        }
        return nouns;
    }();
    return std::find(living.begin(), living.end(), lower) != living.end();
}

// A verb of a state one is in, not an act one does ("like", "know"): nobody is allowed or forbidden it.
bool IsStateVerb(std::string_view base)
{
    static const std::vector<std::string> states = [] {
        std::vector<std::string> verbs;
        for (const auto& row : DataRows(EngineDataFile("english-state-verbs.tsv"))) {
            verbs.emplace_back(row[0]);
        }
        return verbs;
    }();
    return std::find(states.begin(), states.end(), base) != states.end();
}
