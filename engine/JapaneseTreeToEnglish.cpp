#include "engine/JapaneseTreeToEnglish.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"
#include "engine/Numbers.h"
#include "engine/dictionary/NameScripts.h"
#include "engine/dictionary/PrepositionTransfer.h"
#include "engine/english/EnglishMorphology.h"
#include "engine/english/EnglishPronouns.h"
#include "engine/english/EnglishTreeWriter.h"
#include "engine/japanese/JapaneseConjugation.h"
#include "engine/japanese/JapaneseTree.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view ConnectiveFile = "japanese-connectives.tsv";
constexpr std::string_view AuxiliaryFile = "japanese-tree-auxiliaries.tsv";
constexpr std::string_view DroppedWordFile = "japanese-tree-dropped.tsv";
constexpr std::string_view RecipientVerbFile = "english-recipient-verbs.tsv";
constexpr std::string_view Copula = "だ";
constexpr std::string_view SuruVerb = "する";
constexpr std::string_view VerbAbilityPrefix = "be able to ";

// Particles spelt otherwise that the preposition table knows under one: へ is the に of a direction.
constexpr std::pair<std::string_view, std::string_view> ParticleSpellings[] = {{"へ", "に"}};
constexpr std::string_view DirectionParticle = "へ";
constexpr std::string_view TopicParticle = "は";
constexpr std::string_view AlsoParticle = "も";
constexpr std::string_view SubjectParticle = "が";
constexpr std::string_view NiParticle = "に";
constexpr std::string_view DeParticle = "で";
constexpr std::string_view UntilParticle = "まで";
constexpr std::string_view WithParticle = "と";
constexpr std::string_view ObjectMarker = "を";
constexpr std::string_view BePrefix = "be ";
constexpr std::string_view ToldToDo = "ように"; // the connective of what one is told to do, or does an act for
constexpr std::string_view SoAsConnective = "so as";

// Titles after a name that English leaves out (田中さん: Tanaka).
constexpr std::string_view Honorifics[] = {"さん", "様", "さま", "君", "くん", "ちゃん"};
// A godan verb's stem ends in the i-row kana whose u-row kana ends the verb (遊び of 遊ぶ).
constexpr std::pair<std::string_view, std::string_view> GodanStems[] = {
    {"き", "く"}, {"ぎ", "ぐ"}, {"し", "す"}, {"ち", "つ"}, {"に", "ぬ"}, {"び", "ぶ"}, {"み", "む"}, {"り", "る"}, {"い", "う"},
};
// Plural suffixes of a noun (子供たち: children).
constexpr std::string_view PluralSuffixes[] = {"たち", "達"};
// Words whose sense in a phrase the transfer does not model: the superlative 一番, the comparison
// のほう, and the time or reason of a noun left unjoined (風邪のときは, 台風のため), which the tree keeps as
// plain nouns.
// The verb of being able, which alone may also be coming to be.
constexpr std::string_view AbleVerb = "できる";
constexpr std::string_view UnmodelledNouns[] = {"一番", "ほう", "方", "とき", "ため"};
// Verbs of thinking: the one who thinks is the speaker when the sentence names no one (と思います: I
// think), whatever the reported clause's topic; with a verb of saying that topic may be the sayer.
constexpr std::string_view VerbsOfThinking[] = {"思う", "考える"};
constexpr std::string_view Nominaliser = "の";
constexpr std::size_t KanjiBytes = 3; // a kana or kanji in UTF-8
// An i-adjective before a verb ends in く (暗く of 暗い); なる's English, which then takes the adjective.
constexpr std::string_view AdverbialEnding = "く";
constexpr std::string_view AdjectiveEnding = "い";
constexpr std::string_view BecomeVerb = "become";
// The place that a verb of going home already says (家に帰る: go home).
constexpr std::string_view HomeWords[] = {"家", "うち"};
constexpr std::string_view HomeVerbEnding = " home";
constexpr std::string_view HomeAdverb = "home";

// The connectives whose clause the main clause's tense also dates (寝る前に in a past sentence: before
// I went to bed), those that stand for "you" as the doer left out, and the conditional that reads "if"
// only before a present main clause (駅に着いたら、電車は出ていた is "when").
constexpr std::string_view RelativeTenseFlag = "relative";
constexpr std::string_view LeadPlacement = "lead";
constexpr std::string_view GeneralFlag = "general";
constexpr std::string_view DropFlag = "drop";
constexpr std::string_view SameDoerFlag = "same";
constexpr std::string_view PerfectFlag = "perfect";
// Connectives the tree has no English for: a clause English says after the main one (食べずに, 遅れない
// ように) and a concession whose word turns on the main clause's time (雨が降っても: even if, even though).
constexpr std::string_view UntakenFlags[] = {"after", "concession"};

// Where a noun phrase stands, which decides its article when its own kind does not.
enum class TNounRole { Subject, Topic, Existing, Object, Agent, Marked, Predicate, Owner };

// What a Japanese noun turned out to be in English.
enum class TNounKind { Thing, Pronoun, Time, Place, QuestionWord, Position, Name };

struct TNounWord {
    TNounKind kind = TNounKind::Thing;
    std::string english;
    const TCoreEntry* core = nullptr;
    bool plural = false; // said with a plural suffix

    bool Has(std::string_view flag) const { return core != nullptr && core->Has(flag); }
    bool Person() const { return kind == TNounKind::Pronoun || kind == TNounKind::Name || Has("person") || Has("my"); }
};

struct TConnectiveRow {
    std::string english;
    bool leads = false; // "When A, B": the clause is dated by the main one, English says a coming act in the present
    std::string flags;
};

template <typename TList>
bool Contains(const TList& list, std::string_view word)
{
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

template <typename TTable>
std::string_view Lookup(const TTable& table, std::string_view key)
{
    const auto* found = std::find_if(std::begin(table), std::end(table), [&](const auto& row) { return row.first == key; });
    return found == std::end(table) ? key : found->second;
}

const TConnectiveRow* ConnectiveRow(std::string_view japanese)
{
    static const std::vector<std::pair<std::string, TConnectiveRow>> rows = [] {
        std::vector<std::pair<std::string, TConnectiveRow>> found;
        for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile(ConnectiveFile))) {
            if (fields.size() >= 3) {
                found.push_back({std::string(fields[0]),
                                 {std::string(fields[1]), fields[2] == LeadPlacement, fields.size() >= 4 ? std::string(fields[3]) : ""}});
            }
        }
        return found;
    }();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& entry) { return entry.first == japanese; });
    return row == rows.end() ? nullptr : &row->second;
}

bool HasFlag(std::string_view flags, std::string_view flag)
{
    for (const std::string_view each : SplitFields(flags, ',')) {
        if (each == flag) {
            return true;
        }
    }
    return false;
}

// The auxiliaries the tree carries, each with the words it must not follow.
const std::vector<std::pair<std::string, std::string>>& CarriedAuxiliaries()
{
    static const std::vector<std::pair<std::string, std::string>> rows = [] {
        std::vector<std::pair<std::string, std::string>> found;
        for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile(AuxiliaryFile))) {
            found.emplace_back(std::string(fields[0]), fields.size() >= 2 ? std::string(fields[1]) : std::string());
        }
        return found;
    }();
    return rows;
}

// Words after a predicate that the tree would drop (やすい of 滑りやすい).
const std::vector<std::string>& DroppedWords()
{
    static const std::vector<std::string> words = [] {
        std::vector<std::string> found;
        for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile(DroppedWordFile))) {
            found.emplace_back(fields[0]);
        }
        return found;
    }();
    return words;
}

// "飲まないように言う", "忘れないように、": よう with に before a verb of telling (or a noun of one with
// する) joins what one is told to do, and before a comma what one acts for, senses the tree keeps.
bool IsToldToDo(const std::vector<TMorpheme>& words, std::size_t at)
{
    std::size_t verb = at + 2 + (at + 2 < words.size() && words[at + 2].surface == "と" ? 1 : 0);
    if (words[at].baseForm != ToldToDo.substr(0, ToldToDo.size() - NiParticle.size()) || at + 1 >= words.size() ||
        words[at + 1].surface != NiParticle || verb >= words.size()) {
        return false;
    }
    if (words[verb].partOfSpeech == "記号" && words[verb].subclass == "読点") {
        return true;
    }
    const std::string suru = verb + 1 < words.size() ? words[verb].surface + words[verb + 1].baseForm : std::string();
    return !TellingVerbEnglish(words[verb].baseForm).empty() || !TellingVerbEnglish(suru).empty();
}

// Whether every auxiliary among the words is one whose sense the tree keeps (らしい is not), and no
// word the tree would drop is among them.
bool AuxiliariesCarried(const std::vector<TMorpheme>& words)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0 && Contains(DroppedWords(), words[i].baseForm) && words[i].subclass != "自立" && !IsToldToDo(words, i)) {
            return false;
        }
        if (words[i].partOfSpeech != "助動詞") {
            continue;
        }
        const auto& rows = CarriedAuxiliaries();
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& entry) { return entry.first == words[i].baseForm; });
        if (row == rows.end() || (i > 0 && HasFlag(row->second, words[i - 1].baseForm))) {
            return false;
        }
    }
    return true;
}

// Whether the words hold what the lexicon reads as one (背が高い: tall, 頭が痛い: have a headache, 一人で:
// alone), a choice (コーヒーと紅茶とどちら) or もう before an act to come, which the tree would say word
// by word.
bool HoldsAnIdiom(const std::vector<TMorpheme>& words, const TJapaneseLexicon& lexicon)
{
    // もう with an act still to come ("もう寝る？": going to bed now, or already) is neither "already" nor
    // anything the words settle; with a past, a negative or a state it is
    const auto has = [&](auto&& test) { return std::any_of(words.begin(), words.end(), test); };
    if (has([](const TMorpheme& word) { return word.partOfSpeech == "副詞" && word.baseForm == "もう"; }) &&
        !has([](const TMorpheme& word) {
            return (word.partOfSpeech == "助動詞" && (word.baseForm == "た" || word.baseForm == "ない" || word.baseForm == "ん" ||
                                                      word.baseForm == "ぬ")) ||
                   word.baseForm == "いる" || word.baseForm == "てる" || word.partOfSpeech == "形容詞";
        })) {
        return true;
    }
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const TMorpheme& word = words[i];
        const TCoreEntry* asked = lexicon.Core(word.baseForm, "qw");
        if (asked != nullptr && asked->Has("choice")) {
            return true;
        }
        if (word.partOfSpeech != "名詞") {
            continue;
        }
        // the nouns up to で or まで ("一人で"), as the rules' lexicon holds them with the particle
        const TMorpheme& next = words[i + 1];
        if (next.partOfSpeech == "助詞" && (next.baseForm == "で" || next.baseForm == "まで")) {
            std::string joined;
            for (std::size_t j = i + 1; j-- > 0 && words[j].partOfSpeech == "名詞";) {
                joined.insert(0, words[j].surface);
            }
            if (lexicon.Core(joined + next.surface, "adv") != nullptr) {
                return true;
            }
        }
        // "上手になる": getting good at something, a word of skill or liking with に before なる
        const TCoreEntry* skill = lexicon.Core(word.baseForm, "v");
        if (i + 2 < words.size() && skill != nullptr && skill->Has("ga-object") && words[i + 1].baseForm == "に" &&
            words[i + 2].baseForm == "なる") {
            return true;
        }
        if (i + 2 < words.size() && words[i + 1].baseForm == "が") {
            const std::string pair = word.baseForm + "+" + words[i + 2].baseForm;
            if (lexicon.Core(pair, "ga-adj") != nullptr || lexicon.Core(pair, "ga-state") != nullptr) {
                return true;
            }
        }
    }
    return false;
}

// Whether the entry's first sense is tagged intransitive ("vi"), alone or beside "vt" (開く: to open, of a
// door or of one who opens it).
bool MayBeIntransitive(const TEdictEntry& entry)
{
    for (const std::string_view gloss : entry.glosses) {
        if (gloss.starts_with("(v")) {
            const std::string_view tags = gloss.substr(0, gloss.find(')'));
            return tags.find(",vi") != std::string_view::npos;
        }
    }
    return true;
}

std::string WithoutHonorific(std::string_view noun)
{
    for (const std::string_view honorific : Honorifics) {
        if (noun.size() > honorific.size() && noun.ends_with(honorific)) {
            return std::string(noun.substr(0, noun.size() - honorific.size()));
        }
    }
    return std::string(noun);
}

class TTreeTransfer {
public:
    TTreeTransfer(const TJapaneseLexicon& lexicon, const TEnglishNameWriter& names)
        : lexicon_(lexicon)
        , names_(names)
    {
    }

    std::optional<TClause> Run(const TClause& japanese)
    {
        TClause english = Clause(japanese);
        if (failed_) {
            return std::nullopt;
        }
        return english;
    }

    // 言語の設定, 新しいフォルダー: a heading is its noun phrase, with no article, a thing that owns the head
    // before it as a noun of the compound ("language settings"), and a capital; a person's, a time, a count
    // or a question word is no heading these rules write.
    std::optional<std::string> Heading(const TNounPhrase& said)
    {
        TNounPhrase source = said;
        std::string owner;
        if (!source.possessor.empty() && lexicon_.Core(source.possessor + std::string(Nominaliser) + source.head, "n") == nullptr) {
            TNounPhrase possessor;
            possessor.head = source.possessor;
            const TNounWord word = HeadWord(possessor);
            failed_ = failed_ || word.kind != TNounKind::Thing || word.Person() || word.english.empty();
            owner = word.english;
            source.possessor.clear();
        }
        const TNounWord head = HeadWord(source);
        TNounPhrase english = Noun(source, TNounRole::Marked);
        const bool bareArticle = english.determiner.empty() || english.determiner == "the" || english.determiner == "a";
        if (failed_ || !bareArticle || !english.relatives.empty() || !english.markedPhrases.empty() || !english.number.empty() ||
            !english.parts.empty() || head.kind != TNounKind::Thing || english.head.empty()) {
            return std::nullopt;
        }
        std::string text = owner;
        for (const std::string& word : english.modifiers) {
            text += (text.empty() ? "" : " ") + word;
        }
        text += (text.empty() ? "" : " ") + english.head;
        text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
        return text;
    }

private:
    // One clause in its stages; the clauses inside it are carried over by the same stages in turn.
    TClause Clause(const TClause& said)
    {
        if (const TPhaseWord* phase = PhaseOf(said)) {
            return phase->sense == TPhaseSense::Perfect ? JustDone(said, *phase) : Planned(said, *phase);
        }
        if (said.complements.size() == 1 && said.complements.front().connective == ToldToDo) {
            return Told(said);
        }
        TClause target;
        target.embedding = said.embedding;
        target.gap = said.gap;
        Features(said, target);
        const bool outerCommand = commandClause_;
        // a request or a leave asked is about a particular thing: "close the window", "may I open the window"
        commandClause_ = (target.kind == TClauseKind::Command && !target.suggestion) || target.modalities.Has(TModality::May) ||
                         target.modalities.Has(TModality::PoliteRequest);
        TClause source = said;
        if (source.object) {
            source.object = Companion(*source.object, target);
        }
        const TCoreEntry* nounWithVerb = TakeNounWithVerb(source);
        const TCoreEntry* predicateWord = Predicate(source, target);
        if (nounWithVerb != nullptr) {
            target.verb = std::string(nounWithVerb->english); // 病気になる: get sick
            target.existential = false;
            predicateWord = nounWithVerb;
        }
        const std::optional<TNounPhrase> partner = BenefactivePartner(source, predicateWord);
        // 友達ができた, 駅前に店ができた: a thing that came to be (made, opened), which "could do" turns into a
        // skill; できる alone is one only now and nowhere in particular (日本語ができる)
        failed_ = failed_ || (source.verb == AbleVerb && (source.past || !source.markedPhrases.empty()));
        Arguments(source, target, predicateWord);
        for (const std::string& adverb : source.adverbs) {
            Adverb(adverb, target);
            // よく分からない: a verb of knowing is done well, not "often", which the adverb slot gives
            const TCoreEntry* frequency = lexicon_.Core(adverb, "adv");
            failed_ = failed_ || (frequency != nullptr && frequency->Has("freq") && predicateWord != nullptr && predicateWord->Has("well"));
        }
        ReportedAndPurposes(source, target);
        ShareTopic(source, target);
        const bool saidSubject = target.subject.has_value();
        DefaultSubject(source, target, predicateWord);
        OwnObject(source, target);
        Benefactive(source, partner, saidSubject, predicateWord, target);
        Settle(source, target, predicateWord);
        JoinedClauses(source, target, saidSubject);
        commandClause_ = outerCommand;
        return target;
    }

    // 医者は父に飲まないように言った: "told my father not to drink", the one told with に as the object and
    // the act after "to"; with no one named as told, or an act of its own doer, time or modality, English
    // would say it otherwise.
    TClause Told(const TClause& said)
    {
        TClause teller = said;
        TClause act = said.complements.front();
        teller.complements.clear();
        const auto told = std::find_if(teller.markedPhrases.begin(), teller.markedPhrases.end(), [&](const TMarkedPhrase& marked) {
            return marked.marker == NiParticle && IsPerson(marked.object);
        });
        std::optional<TNounPhrase> person;
        if (told != teller.markedPhrases.end()) {
            person = told->object;
            teller.markedPhrases.erase(told);
        }
        TClause english = Clause(teller);
        english.verb = std::string(TellingVerbEnglish(said.verb));
        act.embedding = TEmbedding::Purpose;
        failed_ = failed_ || !person || english.verb.empty() || english.object || english.kind != TClauseKind::Statement ||
                  english.voice != TVoice::Active || // 頼まれた: was asked, whose doer and whose act are the other way round
                  !english.modalities.Empty() || english.negative || act.subject.has_value() || act.past || act.progressive ||
                  !act.modalities.Empty() || act.kind != TClauseKind::Statement || act.voice != TVoice::Active ||
                  !act.adverbialClauses.empty() || !act.sequence.empty(); // an infinitive says no clause of its own
        if (person) {
            english.object = ObjectPerson(*person);
        }
        act.kind = TClauseKind::Command; // what one is told to do is a particular act: "to open the window"
        TClause infinitive = Clause(act);
        failed_ = failed_ || infinitive.subject.has_value();
        english.infinitives.push_back(std::move(infinitive));
        return english;
    }

    // The phase table's row for a copula whose noun is a word of the table with its one clause.
    static const TPhaseWord* PhaseOf(const TClause& said)
    {
        if (said.verb != Copula || !said.nounPredicate || said.nounPredicate->relatives.size() != 1 ||
            said.nounPredicate->relatives.front().embedding != TEmbedding::Complement || !said.nounPredicate->possessor.empty() ||
            !said.nounPredicate->modifiers.empty() || !said.nounPredicate->determiner.empty()) {
            return nullptr;
        }
        return FindPhaseWord(said.nounPredicate->head, said.nounPredicate->relatives.front().past);
    }

    // 着いたところです, 来たばかりです: the act just done, "have just arrived"; denied, past or dated by a
    // time (昨日来たばかり) English says otherwise. An adverb the same as the phase word's (ちょうど) is said once.
    TClause JustDone(const TClause& said, const TPhaseWord& phase)
    {
        TClause act = said.nounPredicate->relatives.front();
        act.subject = said.subject;
        act.subjectParticle = said.subjectParticle;
        failed_ = failed_ || said.past || said.negative || !said.modalities.Empty() ||
                  !said.markedPhrases.empty() || (said.kind != TClauseKind::Statement && said.kind != TClauseKind::YesNoQuestion) ||
                  act.negative || !act.modalities.Empty() || act.progressive || !act.times.empty() || act.kind != TClauseKind::Statement;
        act.embedding = said.embedding;
        act.gap = said.gap;
        act.kind = said.kind;
        act.connective = said.connective;
        act.past = false;
        act.perfect = true;
        std::erase_if(act.adverbs, [&](const std::string& adverb) { return Contains(phase.sameAdverbs, adverb); });
        TClause english = Clause(act);
        english.adverbs.insert(english.adverbs.begin(), phase.english);
        return english;
    }

    // 行くつもりです: the one who plans is the act's doer, and the act is what is planned ("plan to go");
    // an act denied, wished or past is not planned so, and only a person plans (この本は読むつもり: the
    // book is what is read).
    TClause Planned(const TClause& said, const TPhaseWord& phase)
    {
        TClause act = said.nounPredicate->relatives.front();
        TClause planner = said;
        planner.nounPredicate.reset();
        planner.verb = phase.word; // the verb English gives the word
        planner.predicateReading.clear();
        if (planner.subject && HeadWord(*planner.subject).kind == TNounKind::Time) { // 今夜は: the time stays the act's
            failed_ = failed_ || planner.subjectParticle != TopicParticle; // 明日も: tomorrow too
            act.times.push_back(*planner.subject);
            planner.subject.reset();
        }
        act.embedding = TEmbedding::Purpose;
        // 今から出かけるところ: what the English word already says is said once ("about to go out")
        std::erase_if(act.adverbs, [&](const std::string& adverb) { return Contains(phase.sameAdverbs, adverb); });
        std::erase_if(act.markedPhrases, [&](const TMarkedPhrase& marked) {
            return IsBare(marked.object) && Contains(phase.sameAdverbs, marked.object.head + marked.marker);
        });
        failed_ = failed_ || act.past || act.negative || !act.modalities.Empty() || act.progressive || act.kind != TClauseKind::Statement ||
                  act.voice != TVoice::Active || !said.markedPhrases.empty() || (planner.subject && !IsPerson(*planner.subject)) ||
                  !act.adverbialClauses.empty() || !act.sequence.empty();
        TClause english = Clause(planner);
        if (phase.english.starts_with(BePrefix)) {
            // "be about": the copula with its word after it ("I am about to go out")
            english.adjectivePredicate = phase.english.substr(BePrefix.size());
            english.verb = "be";
        }
        TClause infinitive = Clause(act);
        failed_ = failed_ || infinitive.subject.has_value();
        english.infinitives.push_back(std::move(infinitive));
        return english;
    }

    // 病気になる, 家にいる: a noun with に and its verb that the lexicon says with a verb of its own, the
    // に phrase taken out; one flagged "doer" only where no other noun is the subject (家にいる, but not
    // 猫が家にいる, a cat is in the house).
    const TCoreEntry* TakeNounWithVerb(TClause& source) const
    {
        for (auto marked = source.markedPhrases.begin(); marked != source.markedPhrases.end(); ++marked) {
            const TCoreEntry* joined = marked->marker == NiParticle && IsBare(marked->object) && !source.verb.empty()
                                           ? lexicon_.Core(marked->object.head + "+" + source.verb, "nv")
                                           : nullptr;
            if (joined != nullptr && !(joined->Has("doer") && source.subject && source.subjectParticle != TopicParticle)) {
                source.markedPhrases.erase(marked);
                source.existential = false;
                return joined;
            }
        }
        return nullptr;
    }

    // 先生に直してもらう, 祖母に書いてあげる: with a verb of giving the person named with に is who does the
    // act or whom it is for, taken out of the places; a verb that takes its own に keeps it.
    std::optional<TNounPhrase> BenefactivePartner(TClause& source, const TCoreEntry* predicateWord) const
    {
        if (source.benefactive.empty() ||
            (predicateWord != nullptr && (predicateWord->Has("ni-object") || predicateWord->Has("ni-from") || predicateWord->Has("ni-ask")))) {
            return std::nullopt;
        }
        const auto named = std::find_if(source.markedPhrases.begin(), source.markedPhrases.end(), [&](const TMarkedPhrase& marked) {
            return marked.marker == NiParticle && IsPerson(marked.object);
        });
        if (named == source.markedPhrases.end()) {
            return std::nullopt;
        }
        TNounPhrase partner = std::move(named->object);
        source.markedPhrases.erase(named);
        return partner;
    }

    // An act done for someone: くれる is done for the speaker by the one the sentence names ("my father
    // bought a bicycle for me"), もらう by the one named with に for the subject ("I had the teacher
    // correct it"), あげる by the subject for the one named with に. Where the sentence leaves out who does
    // it or whom it is for, English would have to guess, and the clause is refused.
    void Benefactive(const TClause& source, const std::optional<TNounPhrase>& partner, bool subjectSaid, const TCoreEntry* predicateWord,
                     TClause& target)
    {
        if (source.benefactive.empty()) {
            return;
        }
        const TBenefactive* giving = FindBenefactive(source.benefactive);
        const bool helping = predicateWord != nullptr && predicateWord->Has("me"); // 手伝ってくれた: helped me
        if (giving == nullptr) {
            failed_ = true;
            return;
        }
        switch (giving->beneficiary) {
        case TBeneficiary::Speaker: {
            failed_ = failed_ || !subjectSaid || !target.subject || target.subject->head == SpeakerHead;
            TNounPhrase speaker;
            speaker.head = "me";
            // the thing acted on may be the act itself (通訳をしてくれた: interpreted for me) or the noun a
            // relative clause describes (母が送ってくれた荷物: the package my mother sent me)
            const bool actedOn = target.object || source.object ||
                                 (target.embedding == TEmbedding::Relative && target.gap == TRelativeGap::Object);
            if (helping && !target.object && !partner) {
                target.object = std::move(speaker);
            } else if (actedOn && !helping && !partner && target.object && target.object->determiner == "my") {
                // 私の作文をほめてくれた: an act on the speaker's own thing is for the speaker already
            } else if (actedOn && !helping) {
                ForWhom(partner ? ObjectPerson(*partner) : std::move(speaker), target);
            } else {
                failed_ = true; // 送ってくれた: what was done to whom the words leave to English to guess
            }
            break;
        }
        case TBeneficiary::Subject:
            // a made act denied, asked or wished (直してもらいたい: I want him to fix it) is worded otherwise
            failed_ = failed_ || !partner || target.negative || target.kind != TClauseKind::Statement || !target.modalities.Empty() ||
                      target.progressive;
            if (partner) {
                target.voice = TVoice::Causative;
                target.causer = "have";
                target.causee = ObjectPerson(*partner);
            }
            break;
        case TBeneficiary::Named:
            failed_ = failed_ || !partner || helping || !target.object;
            if (partner) {
                ForWhom(ObjectPerson(*partner), target);
            }
            break;
        }
    }

    // Whom an act on a thing was done for: the receiver of a verb of giving ("lent me an umbrella"),
    // else after "for" ("bought a bicycle for me").
    static void ForWhom(TNounPhrase person, TClause& target)
    {
        if (TakesRecipient(target.verb) && !target.indirectObject) {
            target.indirectObject = std::move(person);
        } else {
            target.markedPhrases.insert(target.markedPhrases.begin(), {"for", std::move(person)});
        }
    }

    // A person after a preposition or as the one made to act: a pronoun in its object form ("for me").
    TNounPhrase ObjectPerson(const TNounPhrase& person)
    {
        TNounPhrase english = Noun(person, TNounRole::Object);
        if (const TPronoun* pronoun = IsPronoun(english) ? FindPronounByAnyForm(english.head) : nullptr) {
            english.head = std::string(pronoun->object);
        }
        if (english.determiner == "a") {
            english.determiner = "the"; // the one it was done for is a particular one
        }
        return english;
    }

    // A person by the lexicon, or a name with a title (田中さん); 京都 is a place.
    bool IsPerson(const TNounPhrase& noun) const
    {
        const TNounWord word = HeadWord(noun);
        return word.kind == TNounKind::Pronoun || word.Has("person") || word.Has("my") ||
               (word.kind == TNounKind::Name && WithoutHonorific(noun.head) != noun.head);
    }

    // The clauses the verb takes: what is said or thought (と), asked (か), and what is done for (ために).
    void ReportedAndPurposes(const TClause& source, TClause& target)
    {
        for (const TClause& complement : source.complements) {
            target.complements.push_back(Complement(complement));
            // 彼はすぐ来ると言った: the topic may be the sayer, and "said" shifts the tense reported
            const bool topicInside = complement.subject && complement.subjectParticle == TopicParticle;
            failed_ = failed_ || source.past || (!source.subject && topicInside && !Contains(VerbsOfThinking, source.verb)) ||
                      ReportedTenseIsOpen(target.complements.back()) || target.complements.back().negative;
        }
        for (const TClause& purpose : source.infinitives) {
            TClause infinitive = Clause(purpose);
            failed_ = failed_ || infinitive.subject.has_value() || infinitive.negative || !infinitive.modalities.Empty();
            target.infinitives.push_back(std::move(infinitive));
        }
    }

    // The clauses joined before the main one, by a connective or as acts done first (て).
    void JoinedClauses(const TClause& source, TClause& target, bool subjectSaid)
    {
        for (const TClause& joined : source.adverbialClauses) {
            if (joined.connective == ToldToDo) {
                target.infinitives.push_back(SoAs(joined));
                continue;
            }
            target.adverbialClauses.push_back(Joined(joined, target, subjectSaid));
            // 母が帰るまでに、夕飯を作った: what was over by then is said in the past perfect (had made)
            const TConnectiveRow* row = ConnectiveRow(joined.connective);
            target.perfect = target.perfect || (row != nullptr && HasFlag(row->flags, PerfectFlag) && target.past);
        }
        // 疲れていたけど、友達が待っていたので、…: two clauses that English says after the main one ("but",
        // "so") are one inside the other, which the writer does not nest
        const auto following = std::count_if(target.adverbialClauses.begin(), target.adverbialClauses.end(), [](const TClause& joined) {
            return joined.connective == "so" || joined.connective == "but" || joined.connective == "and";
        });
        failed_ = failed_ || following > 1;
        // 雨が降らなかったら、公園に行きます: what follows a condition is still to come ("I will go")
        const bool conditioned = std::any_of(target.adverbialClauses.begin(), target.adverbialClauses.end(),
                                             [](const TClause& joined) { return joined.connective == "if"; });
        target.future = target.future || (conditioned && !target.past && !target.progressive && target.modalities.Empty() &&
                                           target.kind == TClauseKind::Statement && target.voice == TVoice::Active);
        for (const TClause& first : source.sequence) {
            target.sequence.push_back(Joined(first, target, subjectSaid));
        }
        // 学生に本を読ませて、感想を書かせた: the one made to act first is made to act again
        if (target.voice == TVoice::Causative && !target.causee && !target.sequence.empty() &&
            target.sequence.back().voice == TVoice::Causative) {
            target.causee = target.sequence.back().causee;
        }
    }

    // 忘れないように、メモを書いた: what the act is done for, by its own doer, "so as not to forget"; an
    // act with a doer, a time or a modality of its own (聞こえるように: so that I can hear) is said otherwise.
    TClause SoAs(const TClause& joined)
    {
        TClause act = joined;
        act.embedding = TEmbedding::Purpose;
        act.connective.clear();
        failed_ = failed_ || act.subject.has_value() || act.past || act.progressive || !act.modalities.Empty() ||
                  act.kind != TClauseKind::Statement || act.voice != TVoice::Active || !act.adverbialClauses.empty() ||
                  !act.sequence.empty() || IsUnlistedPotential(act.verb, act.predicateReading);
        TClause english = Clause(act);
        failed_ = failed_ || english.subject.has_value() || !english.modalities.Empty();
        english.connective = std::string(SoAsConnective);
        return english;
    }

    // Tense, polarity, the progressive and the perfect, voice and the set of modalities are the tree's own
    // and carry over as they are; a suggestion is a command in English's terms (let's), and asked (ましょうか) it is an
    // offer the generator does not write.
    void Features(const TClause& source, TClause& target)
    {
        target.kind = source.kind;
        target.past = source.past;
        target.negative = source.negative;
        target.progressive = source.progressive;
        target.perfect = source.perfect;
        target.voice = source.voice;
        target.modalities = source.modalities;
        target.please = source.please;
        target.suggestion = source.suggestion;
        if (source.suggestion) {
            failed_ = failed_ || source.kind != TClauseKind::Statement || source.negative || source.past;
            target.kind = TClauseKind::Command;
        }
        if (source.voice == TVoice::Causative) {
            target.causer = "make"; // させる; a causative asked for (させてください: let me) is refused in Settle
        }
    }

    // The predicate's English: a verb, or "be" with a noun or an adjective; the core lexicon's line for
    // the predicate's word, whose flags say how its arguments read.
    const TCoreEntry* Predicate(const TClause& source, TClause& target)
    {
        if (source.verb == Copula) {
            target.verb = "be";
            if (!source.adjectivePredicate.empty()) {
                return AdjectivePredicate(source, target);
            }
            const TCoreEntry* adjective = source.nounPredicate ? lexicon_.Core(source.nounPredicate->head, "adj") : nullptr;
            if (adjective != nullptr && IsBare(*source.nounPredicate)) {
                target.adjectivePredicate = std::string(adjective->english); // 本当: true
            } else if (source.nounPredicate) {
                TNounPhrase noun = Noun(*source.nounPredicate, TNounRole::Predicate);
                if (!TakeQuestionWord(noun, target, TQuestionRole::Predicate)) {
                    target.nounPredicate = std::move(noun); // これは何: "what is this"
                }
            }
            return nullptr;
        }
        if (source.verb.empty()) {
            return AdjectivePredicate(source, target);
        }
        return Verb(source, target);
    }

    const TCoreEntry* AdjectivePredicate(const TClause& source, TClause& target)
    {
        // 好き, 欲しい, 上手: the lexicon says them with a verb whose object is what が marks
        if (const TCoreEntry* verb = lexicon_.Core(source.adjectivePredicate, "v")) {
            target.verb = std::string(verb->english);
            return verb;
        }
        target.verb = "be";
        target.adjectivePredicate = lexicon_.English(source.adjectivePredicate, source.predicateReading, TSlot::Adjective);
        failed_ = failed_ || target.adjectivePredicate.empty();
        return nullptr;
    }

    const TCoreEntry* Verb(const TClause& source, TClause& target)
    {
        if (const TPhaseWord* planned = FindPhaseWord(source.verb, false); planned != nullptr && planned->sense == TPhaseSense::Verb) {
            target.verb = planned->english; // つもり, which stands as the verb of a clause it makes its own
            return nullptr;
        }
        if (source.existential) {
            target.verb = "be";
            return nullptr;
        }
        std::string sense = source.verb;
        // 勉強する: the noun carries the sense, unless the lexicon lists the verb whole
        if (sense.size() > SuruVerb.size() && sense.ends_with(SuruVerb) && lexicon_.Core(sense, "v") == nullptr &&
            lexicon_.Entry(sense, {}) == nullptr) {
            sense.resize(sense.size() - SuruVerb.size());
        }
        std::string reading = source.predicateReading;
        if (!Potential(sense, reading, target)) {
            return nullptr;
        }
        if (!source.direction.empty()) {
            // 持って来る: bring; the lexicon lists the verbs that go with 行く or 来る as one
            const TCoreEntry* joined = lexicon_.Core(sense + "+て" + source.direction, "v");
            failed_ = failed_ || joined == nullptr || sense != source.verb;
            target.verb = joined != nullptr ? std::string(joined->english) : std::string();
            return joined;
        }
        if (const TCoreEntry* both = ObjectWithVerb(source)) {
            target.verb = std::string(both->english); // たばこを吸う: smoke
            actIsObject_ = true;
            return nullptr;
        }
        if (source.verb == SuruVerb) {
            return DoWithObject(source, target);
        }
        const TCoreEntry* core = lexicon_.Core(sense, "v");
        target.verb = lexicon_.English(sense, reading, TSlot::Verb);
        if (target.verb.starts_with(VerbAbilityPrefix)) {
            target.verb.erase(0, VerbAbilityPrefix.size());
            target.modalities.Add(TModality::Can);
        }
        failed_ = failed_ || target.verb.empty();
        if (core != nullptr && core->Has("stative") && !target.perfect) {
            target.progressive = false; // 住んでいる: lives
        }
        if (core != nullptr && core->Has("can") && target.modalities.Empty()) {
            target.modalities.Add(TModality::Can); // 見える: can see
        }
        return core;
    }

    // The core lexicon's line for an object and its verb that English says with the verb alone, or null.
    const TCoreEntry* ObjectWithVerb(const TClause& source) const
    {
        return source.object && IsBare(*source.object) ? lexicon_.Core(source.object->head + "+" + source.verb, "vo") : nullptr;
    }

    // 話せる, 買える: a potential the dictionary does not list is its godan verb with "can". One it lists
    // with a sense of its own (開ける: open, or can open 開く) is that sense, but denied (開けません: did not
    // open, or could not open) or asked (休めますか: do you rest, or can you take the day off) the reading is open.
    bool Potential(std::string& sense, std::string& reading, TClause& target)
    {
        const std::string godan = GodanOfPotential(sense);
        const std::string godanReading = GodanOfPotential(reading);
        if (godan.empty() || target.modalities.Has(TModality::Can) ||
            (lexicon_.Core(godan, "v") == nullptr && lexicon_.Entry(godan, godanReading) == nullptr)) {
            return true;
        }
        if (!IsUnlistedPotential(sense, reading)) {
            const bool saysAbility = lexicon_.English(sense, reading, TSlot::Verb).starts_with(VerbAbilityPrefix);
            const bool asked = target.kind == TClauseKind::YesNoQuestion || target.kind == TClauseKind::WhQuestion;
            const bool open =
                (target.negative || (asked && target.modalities.Empty())) && target.kind != TClauseKind::Command && !saysAbility;
            failed_ = failed_ || open;
            return !open;
        }
        sense = godan;
        reading = godanReading;
        target.modalities.Add(TModality::Can);
        return true;
    }

    // Whether the verb is a potential (話せる) the dictionary does not list with a sense of its own.
    bool IsUnlistedPotential(const std::string& sense, const std::string& reading) const
    {
        const std::string godan = GodanOfPotential(sense);
        if (godan.empty() || (lexicon_.Core(godan, "v") == nullptr && lexicon_.Entry(godan, GodanOfPotential(reading)) == nullptr)) {
            return false;
        }
        const TEdictEntry* own = lexicon_.Entry(sense, reading);
        const bool listed = own != nullptr && (reading.empty() || own->reading == reading || (own->reading.empty() && own->headword == reading));
        return !listed && lexicon_.Core(sense, "v") == nullptr;
    }

    // 日本語が話せる, 水が飲みたい: after a potential or たい, が marks what one can do or wants, when it
    // is a thing; a person with が there is the one who can.
    bool GaMarksObject(const TClause& source, const TNounPhrase& gaNoun) const
    {
        const bool ability = source.modalities.Has(TModality::Can) || IsUnlistedPotential(source.verb, source.predicateReading);
        return (ability || source.modalities.Has(TModality::Want)) && !HeadWord(gaNoun).Person();
    }

    // する with an object: a game is played (サッカーをする), a noun of action is the act itself
    // (料理をする: cook); any other object leaves "do" too vague to be sure of.
    const TCoreEntry* DoWithObject(const TClause& source, TClause& target)
    {
        if (!source.object || !IsBare(*source.object)) {
            failed_ = true; // 何かをする, 友達と…をする: "do" with what it does left to the rest
            return nullptr;
        }
        const TNounWord object = HeadWord(*source.object);
        if (object.Has("play")) {
            target.verb = "play";
            return nullptr;
        }
        const TEdictEntry* act = lexicon_.Entry(source.object->head + std::string(SuruVerb), {});
        target.verb = act != nullptr ? SenseForSlot(*act, TSlot::Verb) : std::string();
        if (target.verb.empty() && object.Has("own")) {
            target.verb = "do"; // 宿題をする: do one's homework
            return nullptr;
        }
        failed_ = failed_ || target.verb.empty() || target.verb.find(' ') != std::string::npos;
        actIsObject_ = true;
        return nullptr;
    }

    // The subject and the object, the phrases with particles and the times, in English roles.
    void Arguments(const TClause& source, TClause& target, const TCoreEntry* predicateWord)
    {
        std::vector<TMarkedPhrase> subjects; // は, が and も phrases in the order said
        if (source.subject) {
            subjects.push_back({source.subjectParticle, *source.subject});
        }
        for (const TMarkedPhrase& marked : source.markedPhrases) {
            if (marked.marker == TopicParticle || marked.marker == SubjectParticle || marked.marker == AlsoParticle) {
                subjects.push_back(marked);
            }
        }
        if (source.object && !std::exchange(actIsObject_, false) && !ActAsObject(*source.object, target, predicateWord)) {
            SetObject(target, Noun(*source.object, TNounRole::Object), TQuestionRole::Object);
        }
        Subjects(subjects, source, target, predicateWord);
        if (target.object && predicateWord != nullptr && predicateWord->Has("generic")) {
            Generic(*target.object); // 犬が好き: I like dogs
        }
        if (source.causee) {
            target.causee = Noun(*source.causee, TNounRole::Marked); // the one made to act is a particular one
        }
        std::vector<TMarkedPhrase> spans;
        for (const TMarkedPhrase& marked : source.markedPhrases) {
            if (marked.marker != TopicParticle && marked.marker != SubjectParticle && marked.marker != AlsoParticle) {
                const std::size_t placed = target.markedPhrases.size();
                Marked(marked, target, predicateWord);
                if (lexicon_.Core(marked.object.head, "pos-span") != nullptr && target.markedPhrases.size() == placed + 1) {
                    spans.push_back(std::move(target.markedPhrases.back()));
                    target.markedPhrases.pop_back();
                }
            }
        }
        for (const TNounPhrase& time : source.times) {
            Time(time, target);
        }
        failed_ = failed_ || source.standard.has_value(); // a comparison: the grading is the old rules' for now
        // English says where before by what means and with whom: "go to school by bus with a friend"
        std::stable_partition(target.markedPhrases.begin(), target.markedPhrases.end(),
                              [](const TMarkedPhrase& phrase) { return phrase.marker != "by" && phrase.marker != "with"; });
        // and the span of time last: "went to the bank during the lunch break"
        std::move(spans.begin(), spans.end(), std::back_inserter(target.markedPhrases));
        if (source.kind != TClauseKind::WhQuestion && !target.questionWord.empty()) {
            failed_ = true;
        }
        failed_ = failed_ || (source.kind == TClauseKind::WhQuestion && target.questionWord.empty());
    }

    // The phrases with は, が and も: times go to the clause's times; of the rest, the one with が is the
    // object of a predicate that takes its object so (猫が好き), and the one left is the subject.
    void Subjects(const std::vector<TMarkedPhrase>& phrases, const TClause& source, TClause& target, const TCoreEntry* predicateWord)
    {
        const bool gaObject = predicateWord != nullptr && predicateWord->Has("ga-object");
        std::vector<const TMarkedPhrase*> actors;
        for (const TMarkedPhrase& phrase : phrases) {
            const TNounWord word = HeadWord(phrase.object);
            if (word.kind == TNounKind::Time) {
                failed_ = failed_ || phrase.marker != TopicParticle; // 今日も: today too, which the tree cannot say
                Time(phrase.object, target);
            } else {
                actors.push_back(&phrase);
            }
        }
        for (const TMarkedPhrase* phrase : actors) {
            if (phrase->marker == AlsoParticle) {
                target.adverbs.push_back("also"); // 私も: I also
            }
            // 母が好きな花: in a relative clause that leaves out the object, が marks the one who likes
            const bool objectLeftOut = target.embedding == TEmbedding::Relative && target.gap == TRelativeGap::Object;
            const bool ga = phrase->marker == SubjectParticle;
            if (ga && !target.object && !objectLeftOut && (gaObject || GaMarksObject(source, phrase->object))) {
                if (!ActAsObject(phrase->object, target, predicateWord)) {
                    SetObject(target, Noun(phrase->object, TNounRole::Object), TQuestionRole::Object);
                }
            } else if (!target.subject) {
                const TNounRole role = source.existential && phrase->marker == SubjectParticle ? TNounRole::Existing
                                       : phrase->marker == SubjectParticle                   ? TNounRole::Subject
                                                                                             : TNounRole::Topic;
                target.existential = role == TNounRole::Existing;
                // 誰が: "who" stands as the subject, with no other
                TNounPhrase subject = Noun(phrase->object, role);
                if (!TakeQuestionWord(subject, target, TQuestionRole::Subject)) {
                    target.subject = std::move(subject);
                }
            } else {
                failed_ = true; // 私は頭が痛い: two actors the rules do not rank
            }
        }
    }

    // 料理をするのが好き, 鍵をかけるのを忘れた: an act as the object of a verb the lexicon says takes "to"
    // (forget to) or of liking is said with "to" (like to cook); true when the object was such an act.
    bool ActAsObject(const TNounPhrase& object, TClause& target, const TCoreEntry* predicateWord)
    {
        const bool nominal = object.head == Nominaliser && object.relatives.size() == 1 && object.parts.empty() &&
                             object.relatives.front().embedding == TEmbedding::Complement;
        if (!nominal) {
            return false;
        }
        const bool takesTo = predicateWord != nullptr && (predicateWord->Has("to") ||
                                                          (predicateWord->Has("ga-object") && predicateWord->Has("generic")));
        TClause act = object.relatives.front();
        act.embedding = TEmbedding::Purpose; // written as "to" and its verb phrase, with no subject of its own
        TClause english = Clause(act);
        if (english.object && predicateWord != nullptr && predicateWord->Has("generic")) {
            Generic(*english.object); // like to read books
        } else if (english.object && english.object->determiner == "a") {
            english.object->determiner = "the"; // forgot to close the window
        }
        failed_ = failed_ || !takesTo || act.subject.has_value() || english.negative || !english.modalities.Empty() ||
                  english.past || english.kind != TClauseKind::Statement;
        english.connective.clear();
        target.infinitives.push_back(std::move(english));
        return true;
    }

    // 友達と晩ご飯を食べた: と after a person and before a thing is "with" that person, not "and"; the
    // thing is what is acted on.
    TNounPhrase Companion(const TNounPhrase& object, TClause& target)
    {
        if (object.parts.size() != 2 || object.conjunction != WithParticle || !HeadWord(object.parts[0]).Person() ||
            HeadWord(object.parts[1]).Person()) {
            return object;
        }
        target.markedPhrases.push_back({"with", Noun(object.parts[0], TNounRole::Object)});
        return object.parts[1];
    }

    static void Generic(TNounPhrase& object)
    {
        if (object.determiner == "a" || object.determiner == "the") {
            object.determiner.clear();
            object.plural = true;
        }
    }

    void SetObject(TClause& target, TNounPhrase object, TQuestionRole role)
    {
        if (target.object) {
            failed_ = true;
            return;
        }
        if (TakeQuestionWord(object, target, role)) {
            return; // 何を: "what" opens the question
        }
        target.object = std::move(object);
    }

    // A question word the noun turned out to be becomes the clause's; true when it did.
    bool TakeQuestionWord(const TNounPhrase& noun, TClause& target, TQuestionRole role)
    {
        if (noun.determiner != QuestionMark) {
            return false;
        }
        failed_ = failed_ || !target.questionWord.empty();
        target.questionWord = noun.head;
        target.questionRole = role;
        return true;
    }

    // 夏休みの間に: the time a thing lasts, "during the summer vacation"; between two things or persons
    // (駅と家の間, 二人の間) is no time, and is refused. True when the phrase was such a span.
    bool Span(const TNounPhrase& noun, TClause& target)
    {
        const TCoreEntry* span = lexicon_.Core(noun.head, "pos-span");
        if (span == nullptr || noun.possessor.empty()) {
            return false;
        }
        TNounPhrase owner;
        owner.head = noun.possessor;
        const TNounWord word = HeadWord(owner);
        if (word.kind == TNounKind::Time) {
            // 夏休み: a time whose English says the span already ("during the summer vacation")
            failed_ = failed_ || !word.english.starts_with(std::string(span->english) + " ");
            Time(owner, target);
            return true;
        }
        failed_ = failed_ || !noun.modifiers.empty() || !noun.relatives.empty() ||
                  (word.kind != TNounKind::Thing && word.kind != TNounKind::Time) || word.Person() ||
                  word.english.empty() || JapaneseNumberValue(noun.possessor.substr(0, KanjiBytes)).has_value() ||
                  noun.possessor.find("と") != std::string::npos;
        target.markedPhrases.push_back({std::string(span->english), Noun(owner, TNounRole::Marked)});
        return true;
    }

    // A phrase with a particle other than は, が, も and を: the doer of a passive, the object of a verb
    // that takes に, a time, or a place with its preposition.
    void Marked(const TMarkedPhrase& marked, TClause& target, const TCoreEntry* predicateWord)
    {
        const std::string_view particle = Lookup(ParticleSpellings, marked.marker);
        if (particle == NiParticle && Span(marked.object, target)) {
            return;
        }
        if (const TCoreEntry* adverb = particle == NiParticle && IsBare(marked.object)
                                           ? lexicon_.Core(marked.object.head + std::string(NiParticle), "adv")
                                           : nullptr) {
            target.adverbs.emplace_back(adverb->english); // 一緒に: together
            failed_ = failed_ || (adverb->Has("affirm") && target.negative); // 絶対に行かない: will never go
            return;
        }
        if (const std::optional<std::string> clock = particle == NiParticle ? ClockTime(marked.object) : std::nullopt) {
            TNounPhrase time;
            time.head = "at " + *clock; // 十時に: at ten o'clock
            time.name = true;
            target.times.push_back(std::move(time));
            return;
        }
        const TNounWord word = HeadWord(marked.object);
        if (word.kind == TNounKind::Time) {
            failed_ = failed_ || particle != NiParticle;
            Time(marked.object, target);
            return;
        }
        const bool motion = marked.marker == DirectionParticle || (predicateWord != nullptr && predicateWord->Has("motion"));
        if (particle == NiParticle && target.verb.ends_with(HomeVerbEnding) && Contains(HomeWords, marked.object.head)) {
            return; // 家に帰る: "go home" says where
        }
        if (motion && (particle == NiParticle || marked.marker == DirectionParticle) && Contains(HomeWords, marked.object.head) &&
            IsBare(marked.object)) {
            target.adverbs.emplace_back(HomeAdverb); // 家に着く: "get home", never "get to the house"
            return;
        }
        // 遊びに行く: a verb's stem as a noun is what one goes to do, which the tree reads as a place
        failed_ = failed_ || (motion && IsActNoun(marked.object.head));
        TNounPhrase noun = Noun(marked.object, TNounRole::Marked);
        if (noun.determiner == QuestionMark) {
            // どこに, どこで: "where" asks the place; other particles with a question word are beyond these rules
            failed_ = failed_ || word.kind != TNounKind::Place || (particle != NiParticle && particle != DeParticle);
            TakeQuestionWord(noun, target, TQuestionRole::Adverb);
            return;
        }
        if (word.kind == TNounKind::Place && noun.markedPhrases.empty()) {
            failed_ = failed_ || (particle != NiParticle && particle != DeParticle);
            target.adverbs.push_back(noun.head); // ここで: here
            return;
        }
        if (particle == NiParticle && target.voice == TVoice::Passive) {
            target.markedPhrases.push_back({"by", Noun(marked.object, TNounRole::Agent)}); // 犬にかまれた: bitten by a dog
            return;
        }
        // 三年になります: a span gone by since something, not a thing become
        failed_ = failed_ || (particle == NiParticle && JapaneseNumberValue(marked.object.head.substr(0, KanjiBytes)).has_value());
        if (particle == NiParticle && predicateWord != nullptr && predicateWord->Has("ni-object") && !target.object) {
            target.object = Noun(marked.object, TNounRole::Object); // 友達に会う: meet a friend
            return;
        }
        if (predicateWord != nullptr && predicateWord->Has("ni-from") && word.Person()) {
            target.markedPhrases.push_back({"from", std::move(noun)}); // 先生に借りる: borrow from the teacher
            return;
        }
        if (predicateWord != nullptr && predicateWord->Has("ni-ask") && word.Person() && !target.object) {
            target.verb = "ask"; // 駅員に聞く: ask the station attendant
            target.object = std::move(noun);
            return;
        }
        if (predicateWord != nullptr && (predicateWord->Has("ni-from") || predicateWord->Has("ni-ask"))) {
            failed_ = true; // に names the one asked or given by: the verb's own English decides
            return;
        }
        if (particle == NiParticle && word.Person() && target.object) {
            // 友達に手紙を書く: a person after に with something acted on is whom it goes to
            target.markedPhrases.push_back({"to", Noun(marked.object, TNounRole::Object)});
            return;
        }
        Place(particle, motion, word, predicateWord, std::move(noun), target);
    }

    // A place phrase: the preposition table read from the particle to the English, the noun's own
    // flags choosing among what the table gives (駅で: at the station, バスで: by bus).
    void Place(std::string_view particle, bool motion, const TNounWord& word, const TCoreEntry* predicateWord, TNounPhrase noun,
               TClause& target)
    {
        if (!noun.markedPhrases.empty() && noun.markedPhrases.back().marker == PositionMark) {
            // 机の上に: the position word is the preposition, its owner the noun ("on the desk")
            if (particle != NiParticle && particle != DeParticle) {
                failed_ = true;
                return;
            }
            target.markedPhrases.push_back({noun.head, std::move(noun.markedPhrases.back().object)});
            return;
        }
        const bool stative = predicateWord != nullptr && predicateWord->Has("stative");
        const TPrepositionUse use = particle == WithParticle                             ? TPrepositionUse::Company
                                    : particle == NiParticle && motion                   ? TPrepositionUse::Motion
                                    : particle == NiParticle              ? TPrepositionUse::Place
                                    : particle == UntilParticle           ? TPrepositionUse::Time
                                                                          : TPrepositionUse::Action;
        if (particle == UntilParticle || (particle == NiParticle && !motion && !target.existential && target.verb != "be" && !stative)) {
            failed_ = true; // まで of a place, に of an act that is not being somewhere: the verb decides
            return;
        }
        const std::vector<std::string> prepositions = Prepositions(particle, use);
        if (prepositions.empty()) {
            failed_ = true;
            return;
        }
        std::string preposition = prepositions.front();
        for (const std::string_view flagged : {"by", "at"}) {
            const bool listed = std::find(prepositions.begin(), prepositions.end(), flagged) != prepositions.end();
            if (listed && word.core != nullptr && word.core->Has(flagged) && use != TPrepositionUse::Motion) {
                preposition = flagged;
                break;
            }
        }
        if (preposition == "by") {
            noun.determiner.clear(); // by bus
        }
        target.markedPhrases.push_back({preposition, std::move(noun)});
    }

    // 十時: "ten o'clock", a number with the counter the lexicon writes after it as it is.
    std::optional<std::string> ClockTime(const TNounPhrase& noun) const
    {
        if (!IsBare(noun)) {
            return std::nullopt;
        }
        std::string digits = noun.head;
        while (!digits.empty() && !JapaneseNumberValue(digits)) {
            digits.pop_back();
        }
        const TCoreEntry* counter = digits.empty() ? nullptr : lexicon_.Core(noun.head.substr(digits.size()), "counter");
        if (counter == nullptr || counter->english != "o'clock") {
            return std::nullopt;
        }
        return EnglishNumberWords(*JapaneseNumberValue(digits)) + " " + std::string(counter->english);
    }

    void Time(const TNounPhrase& time, TClause& target)
    {
        const TNounWord word = HeadWord(time);
        if (word.kind != TNounKind::Time || !time.modifiers.empty() || !time.possessor.empty() || !time.relatives.empty() ||
            !time.number.empty()) {
            failed_ = true;
            return;
        }
        TNounPhrase english;
        english.head = word.english;
        english.name = true;
        if (word.core->Has("future") && !target.past) {
            target.future = true; // 明日行きます: will go
        }
        target.times.push_back(std::move(english));
    }

    // An adverb by the lexicon's adverb slot; a question word among them opens the question, and an
    // adjective's く before なる is what one becomes (暗くなる: become dark).
    void Adverb(const std::string& adverb, TClause& target)
    {
        if (target.verb == BecomeVerb && target.adjectivePredicate.empty() && adverb.ends_with(AdverbialEnding)) {
            const std::string adjective = adverb.substr(0, adverb.size() - AdverbialEnding.size()) + std::string(AdjectiveEnding);
            target.adjectivePredicate = lexicon_.English(adjective, {}, TSlot::Adjective);
            failed_ = failed_ || target.adjectivePredicate.empty();
            return;
        }
        if (const TCoreEntry* question = lexicon_.Core(adverb, "qw")) {
            failed_ = failed_ || !target.questionWord.empty();
            target.questionWord = std::string(question->english);
            target.questionRole = TQuestionRole::Adverb;
            return;
        }
        // 全く知らない: "at all" only in a denial; ほとんど, 絶対に: an English that a denial turns; あまり of a
        // verb: "not much", which the adverb's "very" would not say
        if (const TCoreEntry* core = lexicon_.Core(adverb, "adv");
            core != nullptr && ((core->Has("denial") ? !target.negative : core->Has("affirm") && target.negative) ||
                                (core->Has("not-much") && target.adjectivePredicate.empty()))) {
            failed_ = true;
            return;
        }
        std::string english = lexicon_.English(adverb, {}, TSlot::Adverb);
        if (english.empty() && adverb.ends_with(NiParticle)) {
            english = lexicon_.English(adverb.substr(0, adverb.size() - NiParticle.size()), {}, TSlot::Adverb); // すぐに: すぐ
        }
        // もし: the dictionary's first sense may be an interjection ("excuse me!"), no adverb of the clause
        const bool words = std::all_of(english.begin(), english.end(), [](char letter) {
            return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || letter == ' ' || letter == '-';
        });
        failed_ = failed_ || english.empty() || !words;
        target.adverbs.push_back(std::move(english));
    }

    // 宿題をする: what the lexicon marks as one's own is the doer's ("do my homework").
    void OwnObject(const TClause& source, TClause& target) const
    {
        if (!source.object || !target.object || !HeadWord(*source.object).Has("own") || !target.subject ||
            !(target.object->determiner.empty() || target.object->determiner == "a" || target.object->determiner == "the")) {
            return;
        }
        if (const TPronoun* doer = FindPronounByAnyForm(target.subject->head)) {
            target.object->determiner = std::string(doer->possessive);
        }
    }

    // The last stage of a clause: readings English would say with another sense are refused, and the
    // words English says otherwise are settled.
    void Settle(const TClause& source, TClause& target, const TCoreEntry* predicateWord)
    {
        failed_ = failed_ || OpenReading(source, target, predicateWord);
        DropDanglingPreposition(target);
        Weather(source, target, predicateWord);
        TooMuch(target);
        const bool asks = target.kind == TClauseKind::Command || target.modalities.Has(TModality::PoliteRequest);
        if (asks && !target.object && predicateWord != nullptr && predicateWord->Has("me")) {
            target.object = TNounPhrase();
            target.object->head = "me"; // 手伝ってください: help me
        }
        NoneThere(target);
        // 書かれている: the state a passive leaves ("is written"); with no one named it is open whose state
        if (target.voice == TVoice::Passive && target.progressive) {
            target.progressive = false;
            failed_ = failed_ || !source.subject;
        }
        if (target.modalities.Has(TModality::Experience) && target.verb == "go") {
            target.verb = "be"; // 行ったことがある: have been there
        }
        const bool plainStatement = !target.past && !target.progressive && target.modalities.Empty() &&
                                    target.kind == TClauseKind::Statement && target.voice == TVoice::Active;
        target.future = target.future && plainStatement;
    }

    // Readings the tree holds but English would say with the opposite or another sense: what is made to
    // happen in a request (させてください is "let me"), a passive that suffers something done to its
    // object, a が after a potential or たい left unplaced, も in a denial (一度も: never), a thing as the
    // topic of a transitive verb with no object (この本は読んだ: the book is what was read), もう with ている
    // (a result, "had already left") or in a denial (もう来ない: not any more), a thing's state after a
    // change (ドアが開いている: is open, not opening), ある with a topic and nowhere said, an offer, まだ…ない
    // ("not yet"), a denial asked (食べないんですか), いつも or a "never" in a denial, a causative denied, and a
    // gloss that holds a place of its own (make someone cry), which the generator does not word as English does.
    bool OpenReading(const TClause& source, const TClause& target, const TCoreEntry* predicateWord) const
    {
        const auto says = [&](std::string_view particle) {
            return source.subjectParticle == particle ||
                   std::any_of(source.markedPhrases.begin(), source.markedPhrases.end(),
                               [&](const TMarkedPhrase& phrase) { return phrase.marker == particle; });
        };
        const auto hasAdverb = [&](std::string_view adverb) {
            return std::find(target.adverbs.begin(), target.adverbs.end(), adverb) != target.adverbs.end();
        };
        const bool gaObject = predicateWord != nullptr && predicateWord->Has("ga-object");
        const bool abilityOrWish = target.modalities.Has(TModality::Can) || target.modalities.Has(TModality::Want);
        const TEdictEntry* verbEntry = source.verb.empty() ? nullptr : lexicon_.Entry(source.verb, source.predicateReading);
        const TNounWord subject = source.subject ? HeadWord(*source.subject) : TNounWord{TNounKind::Pronoun, {}, nullptr, false};
        const bool thingSubject = subject.kind == TNounKind::Thing && !subject.Person() && !subject.Has("weather");
        const bool stateAfterChange = target.progressive && thingSubject && !target.object && target.voice == TVoice::Active &&
                                      (verbEntry == nullptr || MayBeIntransitive(*verbEntry));
        const bool asked = target.kind == TClauseKind::YesNoQuestion || target.kind == TClauseKind::WhQuestion;
        // 彼は病気だった: a person said to be a thing is a state the noun names ("was ill"), not "an illness"
        const bool personIsThing = subject.Person() && source.subject && source.nounPredicate && target.nounPredicate &&
                                   !HeadWord(*source.nounPredicate).Person();
        // 母に怒られる, 雨に降られる: the passive of a verb English says with get or be, or of one that takes no
        // object, is one that suffers the act ("get scolded"), which English says with another verb
        const bool sufferingPassive = source.voice == TVoice::Passive &&
                                      (target.verb.starts_with("get ") || target.verb.starts_with("be ") ||
                                       (verbEntry != nullptr && !IsTransitive(*verbEntry)));
        // 泣かす: "make someone cry", a gloss that holds a place of its own for whom it is done to
        const bool glossWithAPlace =
            target.verb.find("someone") != std::string::npos || target.verb.find("something") != std::string::npos;
        return (source.voice == TVoice::Causative &&
                (target.kind != TClauseKind::Statement || !target.modalities.Empty() || target.negative)) || // させなかった: did not let
               glossWithAPlace ||
               (source.voice == TVoice::Passive && target.object) || (abilityOrWish && says(SubjectParticle) && !gaObject && !target.object) ||
               (says(AlsoParticle) && source.negative) || // 彼も来なかった: not either, which "did not also" turns
               (hasAdverb("already") && (target.progressive || target.negative)) ||
               (target.negative && (hasAdverb("always") || std::any_of(target.adverbs.begin(), target.adverbs.end(),
                                                                      [](const std::string& adverb) {
                                                                          // いつも来ない: never comes; 二度と: never again
                                                                          return adverb.starts_with("never");
                                                                      }))) || ObjectAsTopic(source, target) || stateAfterChange ||
               (source.existential && !target.existential && target.markedPhrases.empty() && target.adverbs.empty()) ||
               source.modalities.Has(TModality::Offer) || (hasAdverb("still") && target.negative) || (target.negative && asked) ||
               (asked && (target.modalities.Has(TModality::MustNot) || target.modalities.Has(TModality::NeedNot))) || personIsThing ||
               sufferingPassive;
    }

    // 雨が降る: it rains; a weather noun with a verb of falling is the verb itself.
    void Weather(const TClause& source, TClause& target, const TCoreEntry* predicateWord)
    {
        if (predicateWord == nullptr || !predicateWord->Has("weather") || !target.subject || target.object) {
            return;
        }
        std::vector<const TNounPhrase*> said; // the subject as Japanese said it, with は or with が
        if (source.subject) {
            said.push_back(&*source.subject);
        }
        for (const TMarkedPhrase& marked : source.markedPhrases) {
            said.push_back(&marked.object);
        }
        for (const TNounPhrase* phrase : said) {
            const TNounWord noun = HeadWord(*phrase);
            if (noun.Has("weather") && noun.english == target.subject->head) {
                target.verb = noun.english;
                target.subject = TNounPhrase();
                target.subject->head = "it";
                return;
            }
        }
    }

    // お金がない: "there is no money", the denial said by the noun's determiner.
    static void NoneThere(TClause& target)
    {
        if (!target.existential || !target.negative || !target.modalities.Empty() || !target.subject ||
            !target.subject->possessor.empty() || !target.subject->number.empty() || !target.subject->parts.empty() ||
            !(target.subject->determiner.empty() || target.subject->determiner == "a" || target.subject->determiner == "the")) {
            return;
        }
        target.subject->determiner = "no";
        target.negative = false;
    }

    // すぎる: "too" before an adjective; a verb done too much is beyond the generator.
    void TooMuch(TClause& target)
    {
        if (!target.modalities.Has(TModality::TooMuch)) {
            return;
        }
        target.modalities.Remove(TModality::TooMuch);
        failed_ = failed_ || target.adjectivePredicate.empty() || target.negative;
        target.adverbs.insert(target.adverbs.begin(), "overly"); // the tree's "too" of degree
    }

    // 待つ is "wait for": with nothing waited for the verb is said alone ("wait here"), else its
    // preposition would stand before the next phrase.
    static void DropDanglingPreposition(TClause& target)
    {
        const std::size_t space = target.verb.rfind(' ');
        const bool objectLeftOut = (target.embedding == TEmbedding::Relative && target.gap == TRelativeGap::Object) ||
                                   target.questionRole == TQuestionRole::Object;
        if (space == std::string::npos || target.object || objectLeftOut ||
            !Postposition(std::string_view(target.verb).substr(space + 1), TPrepositionUse::Action).has_value()) {
            return;
        }
        target.verb.resize(space);
    }

    bool ObjectAsTopic(const TClause& source, const TClause& target) const
    {
        if (source.subjectParticle != TopicParticle || target.object || !source.subject || source.verb.empty() ||
            source.voice != TVoice::Active ||
            source.verb == Copula || source.existential || !target.subject || IsPronoun(*target.subject)) {
            return false;
        }
        const TNounWord word = HeadWord(*source.subject);
        if (word.kind != TNounKind::Thing || (word.core != nullptr && (word.core->Has("person") || word.core->Has("my")))) {
            return false;
        }
        const TEdictEntry* entry = lexicon_.Entry(source.verb, source.predicateReading);
        // この水は飲めない: the potential of a verb that acts on something (飲む) has the thing as its topic too
        const std::string godan = GodanOfPotential(source.verb);
        const TEdictEntry* acting = godan.empty() ? nullptr : lexicon_.Entry(godan, GodanOfPotential(source.predicateReading));
        return entry == nullptr || IsTransitive(*entry) || (acting != nullptr && IsTransitive(*acting));
    }

    // 彼女は歌いながら料理をしています: the topic of a clause joined before the main one is the main
    // clause's subject too, when that has none; a noun is said once, a pronoun again.
    void ShareTopic(const TClause& source, TClause& target)
    {
        // a が noun the predicate takes as its object (日本語が分からない) leaves the subject to be shared
        if (target.subject || target.questionRole == TQuestionRole::Subject || (source.subject && !target.object)) {
            return;
        }
        for (const std::vector<TClause>* joined : {&source.sequence, &source.adverbialClauses}) {
            for (const TClause& first : *joined) {
                if (!first.subject || first.subjectParticle != TopicParticle || target.subject) {
                    continue;
                }
                TNounPhrase topic = Noun(*first.subject, TNounRole::Topic);
                // この問題は難しすぎて、分かりません: a thing as the topic need not be who acts next
                // 彼は忙しいかもしれないので、明日電話します: after a reason, a condition or a time, an act still
                // to come may be the speaker's own choice, and only a connective of one doer (ながら, 前に) passes
                // the topic on to it; a state or what happened is the topic's (彼は仕事が終わったので、もう帰りました)
                const TConnectiveRow* row = ConnectiveRow(first.connective);
                const bool oneDoer = row != nullptr && HasFlag(row->flags, SameDoerFlag);
                const bool actToCome = source.verb != Copula && source.adjectivePredicate.empty() && !source.existential &&
                                       !target.past && !target.perfect && target.modalities.Empty() && !target.progressive &&
                                       target.voice == TVoice::Active;
                failed_ = failed_ || !HeadWord(*first.subject).Person() ||
                          (joined == &source.adverbialClauses && (!IsPronoun(topic) || (!oneDoer && actToCome)));
                target.subject = std::move(topic);
            }
        }
    }

    // The subject Japanese leaves out: none in a command, "you" where the speaker asks the listener or
    // tells them what they may, must not or need not do, "it" of weather and of a state said with an
    // adjective, else the speaker.
    void DefaultSubject(const TClause& source, TClause& target, const TCoreEntry* predicateWord)
    {
        if (target.kind == TClauseKind::Command) {
            failed_ = failed_ || target.subject.has_value();
            return;
        }
        if (target.subject || target.questionRole == TQuestionRole::Subject || target.embedding == TEmbedding::Purpose ||
            (target.embedding == TEmbedding::Relative && source.gap == TRelativeGap::Subject)) {
            return;
        }
        // いいですか: "may I"; a question otherwise asks the listener
        const bool asksLeave = target.kind != TClauseKind::Statement && target.modalities.Has(TModality::May);
        const bool toListener = target.embedding == TEmbedding::Main && !asksLeave &&
                                (target.kind != TClauseKind::Statement || target.modalities.Has(TModality::May) ||
                                 target.modalities.Has(TModality::PoliteRequest) || target.modalities.Has(TModality::Should) ||
                                 target.modalities.Has(TModality::MustNot) || target.modalities.Has(TModality::NeedNot));
        const bool thingPredicate = source.nounPredicate && !HeadWord(*source.nounPredicate).Person(); // 無効な日付です: it is
        // 春になる: it becomes spring
        const bool season = predicateWord != nullptr && predicateWord->english == "become" &&
                            std::any_of(source.markedPhrases.begin(), source.markedPhrases.end(), [&](const TMarkedPhrase& marked) {
                                return marked.marker == NiParticle && HeadWord(marked.object).Has("season");
                            });
        // 寒い: it is cold; 忙しい, 嬉しい say how someone is, whom the sentence does not name
        const TCoreEntry* adjective = source.adjectivePredicate.empty() ? nullptr : lexicon_.Core(source.adjectivePredicate, "adj");
        const bool weatherAdjective = adjective != nullptr && adjective->Has("it");
        failed_ = failed_ || (!target.adjectivePredicate.empty() && !weatherAdjective && !source.nounPredicate);
        const bool impersonal = season || (predicateWord != nullptr && (predicateWord->Has("it") || predicateWord->Has("weather"))) ||
                                weatherAdjective || thingPredicate;
        // 学生です: who is one the sentence does not say
        failed_ = failed_ || (source.nounPredicate && !thingPredicate);
        if (target.existential || (impersonal && toListener)) {
            failed_ = failed_ || !target.existential; // "is it cold?": whose state is asked is open
            return;
        }
        // whose act a reported clause tells (行くと思う: I, he?) the sentence does not say
        failed_ = failed_ || (target.embedding == TEmbedding::Complement && !impersonal);
        TNounPhrase subject;
        subject.head = impersonal ? "it" : toListener ? "you" : std::string(SpeakerHead);
        target.subject = std::move(subject);
    }

    // A clause joined by a connective or done first (て): the connective in English from the table, the
    // main clause's tense where the connective dates by it, and the main clause's doer where it has none.
    TClause Joined(const TClause& source, const TClause& main, bool mainSubjectSaid)
    {
        TClause target = Clause(source);
        const TConnectiveRow* row = ConnectiveRow(source.connective);
        if (row == nullptr || target.kind != TClauseKind::Statement) {
            failed_ = true;
            return target;
        }
        target.connective = row->english;
        target.future = target.future && !row->leads; // 明日晴れたら: if it is sunny tomorrow
        if (HasFlag(row->flags, RelativeTenseFlag) && !target.past && main.past) {
            target.past = true;
        }
        failed_ = failed_ || std::any_of(std::begin(UntakenFlags), std::end(UntakenFlags),
                                         [&](std::string_view flag) { return HasFlag(row->flags, flag); });
        if (HasFlag(row->flags, DropFlag) && main.past) {
            failed_ = true; // 着いたら、…ていた: "when", not "if"
        }
        if (!source.subject && !mainSubjectSaid && target.subject && main.subject && target.subject->head != "it") {
            // neither clause names its doer: the main clause's form tells whose both acts are where it asks
            // or tells the listener and the first clause is its condition (疲れたら、休んでもいい: if you are
            // tired, you may rest); a reason given before a request is the speaker's, which is left open
            const bool listener = main.subject->head == "you";
            const bool condition = row->english == "if" || row->english == "when";
            // 彼に電話したけど、出なかった: the one the first act reached may be who acts next
            // (the doer of a passive, 母に言われた, is no one reached)
            const bool oneDoer = HasFlag(row->flags, SameDoerFlag) || source.embedding == TEmbedding::Coordinate;
            failed_ = failed_ || (listener && !condition) ||
                      (!oneDoer && source.voice == TVoice::Active && NamesOtherPerson(source));
            if (main.subject->head != "it") {
                target.subject = main.subject;
            }
        } else if (!source.subject && target.subject && target.subject->head == SpeakerHead) {
            // 駅に着いたとき、彼は…: the main clause names its doer after the first clause, whose own doer
            // is then open (the speaker, or the one named), unless the connective says: the same one
            // (ながら, and acts done in turn), or anyone (と of what always follows)
            const bool same = HasFlag(row->flags, SameDoerFlag) || source.embedding == TEmbedding::Coordinate;
            failed_ = failed_ || !(same || HasFlag(row->flags, GeneralFlag)) ||
                      (same && source.embedding != TEmbedding::Coordinate && !(main.subject && IsPronoun(*main.subject)));
            if (same) {
                target.subject = main.subject;
            } else {
                target.subject = TNounPhrase();
                target.subject->head = "you";
            }
        }
        if (source.embedding == TEmbedding::Coordinate) {
            // the acts share the main clause's subject, which the writer says once
            failed_ = failed_ || !target.subject || !main.subject || main.subject->head != target.subject->head;
        }
        // 宿題をしたら、見てもいい: the doer's own thing is the doer's the clause was given at last ("your
        // homework"), not the one first guessed, in the acts done before it too; one the sentence says is
        // whose it says
        Reown(source, target, target.subject);
        for (std::size_t i = 0; i < source.sequence.size() && i < target.sequence.size(); ++i) {
            Reown(source.sequence[i], target.sequence[i], target.subject);
        }
        return target;
    }

    void Reown(const TClause& source, TClause& target, const std::optional<TNounPhrase>& doer) const
    {
        if (!source.object || !source.object->possessor.empty() || !target.object || !doer || !HeadWord(*source.object).Has("own")) {
            return;
        }
        if (const TPronoun* pronoun = FindPronounByAnyForm(doer->head)) {
            target.object->determiner = std::string(pronoun->possessive);
        }
    }

    // Whether the clause names a person besides its subject: one it acts on, speaks to or goes with.
    bool NamesOtherPerson(const TClause& source) const
    {
        const auto person = [&](const TNounPhrase& noun) { return IsPerson(noun); };
        return (source.object && person(*source.object)) ||
               std::any_of(source.markedPhrases.begin(), source.markedPhrases.end(), [&](const TMarkedPhrase& marked) {
                   return (marked.marker == NiParticle || marked.marker == WithParticle) && person(marked.object);
               });
    }

    TClause Complement(const TClause& source)
    {
        TClause target = Clause(source);
        target.kind = source.kind;
        if (source.connective != "と" && source.connective != "か" && source.connective != "かどうか") {
            failed_ = true;
        }
        return target;
    }

    // A noun the dictionary lists as a verb too (遊び, 買い物, 散歩): EDICT's first sense is a verb or a
    // する-noun.
    bool IsActNoun(const std::string& noun) const
    {
        if (lexicon_.Entry(noun + std::string(SuruVerb), {}) != nullptr || lexicon_.Core(noun, "v") != nullptr) {
            return true; // 買い物, 散歩
        }
        for (const auto& [stem, ending] : GodanStems) {
            if (noun.size() > stem.size() && noun.ends_with(stem) &&
                lexicon_.Core(noun.substr(0, noun.size() - stem.size()) + std::string(ending), "v") != nullptr) {
                return true;
            }
        }
        return false;
    }

    // 彼は来ると思う: an act in the present tense, reported, is most likely to come ("he will come"),
    // which the Japanese does not mark; a state, a past act or one dated by a time word is sure.
    static bool ReportedTenseIsOpen(const TClause& reported)
    {
        return reported.verb != "be" && !reported.past && !reported.progressive && !reported.future &&
               reported.modalities.Empty() && reported.adjectivePredicate.empty();
    }

    // EDICT glosses some nouns in the plural (感想: impressions), which take no "a".
    static bool GlossedPlural(std::string_view english)
    {
        return english.size() > 3 && english.ends_with('s') && !english.ends_with("ss") && !english.ends_with("us") &&
               !english.ends_with("is") && english.find(' ') == std::string_view::npos;
    }

    static bool IsCapitalised(std::string_view english) { return !english.empty() && english.front() >= 'A' && english.front() <= 'Z'; }

    static bool IsBare(const TNounPhrase& noun)
    {
        return noun.parts.empty() && noun.modifiers.empty() && noun.possessor.empty() && noun.determiner.empty() &&
               noun.relatives.empty() && noun.number.empty();
    }

    static bool IsPronoun(const TNounPhrase& noun)
    {
        return noun.parts.empty() && noun.determiner.empty() && !noun.name && IsPronounWord(noun.head);
    }

    static bool IsPronounWord(std::string_view head) { return FindPronounByAnyForm(head) != nullptr; }

    // What the head of a Japanese noun phrase is in English, by the core lexicon's classes, then the
    // dictionary's noun senses, then the name writer for a name it does not know.
    TNounWord HeadWord(const TNounPhrase& noun) const
    {
        for (const std::string_view suffix : PluralSuffixes) {
            if (noun.head.size() > suffix.size() && noun.head.ends_with(suffix) && lexicon_.Core(noun.head) == nullptr) {
                TNounPhrase single = noun;
                single.head.resize(noun.head.size() - suffix.size());
                single.reading.clear();
                TNounWord word = HeadWord(single);
                word.plural = true;
                if (word.kind == TNounKind::Pronoun || word.kind == TNounKind::Name) {
                    word.english.clear(); // 彼ら is the lexicon's own word; 田中たち is "Tanaka and the others"
                }
                return word;
            }
        }
        const std::string head = noun.name ? WithoutHonorific(noun.head) : noun.head;
        if (StartsWithQuestionWord(head) && lexicon_.Core(head) == nullptr) {
            return {}; // 何人, 何歳: a count or a kind asked, which the tree keeps as one noun
        }
        const std::pair<std::string_view, TNounKind> classes[] = {
            {"pron", TNounKind::Pronoun}, {"time", TNounKind::Time},   {"place", TNounKind::Place},
            {"qw", TNounKind::QuestionWord}, {"pos", TNounKind::Position}, {"n", TNounKind::Thing}};
        for (const auto& [wordClass, kind] : classes) {
            if (const TCoreEntry* core = lexicon_.Core(head, wordClass)) {
                return {kind, std::string(core->english), core};
            }
        }
        TNounWord word;
        word.english = lexicon_.English(head, noun.reading, TSlot::Noun);
        if (word.english.empty() && names_ && (noun.name || IsKatakana(head))) {
            word.english = names_(head, noun.reading).value_or("");
            word.kind = TNounKind::Name;
        } else if (noun.name) {
            word.kind = TNounKind::Name;
        }
        return word;
    }

    bool StartsWithQuestionWord(std::string_view head) const
    {
        for (std::size_t length = KanjiBytes; length < head.size(); length += KanjiBytes) {
            if (lexicon_.Core(head.substr(0, length), "qw") != nullptr) {
                return true;
            }
        }
        return false;
    }

    // A noun phrase with English words. A question word comes back with QuestionMark as its determiner,
    // for the clause to take it; a position word (上 of 机の上) with its owner as a marked phrase.
    TNounPhrase Noun(const TNounPhrase& source, TNounRole role)
    {
        TNounPhrase target;
        if (!source.parts.empty()) {
            return Parts(source, role);
        }
        if (!source.possessor.empty() && lexicon_.Core(source.possessor + std::string(Nominaliser) + source.head, "n") != nullptr) {
            TNounPhrase whole = source; // 女の人 is one word of the lexicon, not "the person of the woman"
            whole.head = source.possessor + std::string(Nominaliser) + source.head;
            whole.possessor.clear();
            whole.reading.clear();
            return Noun(whole, role);
        }
        const TNounWord word = HeadWord(source);
        if (word.english.empty() || !source.markedPhrases.empty()) {
            failed_ = true;
            return target;
        }
        target.head = word.kind == TNounKind::Pronoun ? Lower(word.english) : word.english; // the tree's English is lower case
        failed_ = failed_ || Contains(UnmodelledNouns, source.head) ||
                  std::any_of(source.modifiers.begin(), source.modifiers.end(),
                              [](const std::string& modifier) { return Contains(UnmodelledNouns, modifier); });
        switch (word.kind) {
        case TNounKind::QuestionWord:
            target.determiner = QuestionMark;
            failed_ = failed_ || !source.modifiers.empty() || !source.possessor.empty() || !source.relatives.empty() ||
                      (word.core != nullptr && word.core->Has("count"));
            return target;
        case TNounKind::Position:
            Position(source, target);
            return target;
        case TNounKind::Time:
        case TNounKind::Place:
            failed_ = failed_ || role != TNounRole::Marked || !source.possessor.empty(); // ここは: "here" is no subject
            target.name = true;
            return target;
        case TNounKind::Pronoun:
        case TNounKind::Name:
            target.name = word.kind == TNounKind::Name;
            failed_ = failed_ || !source.modifiers.empty() || !source.determiner.empty() || !source.possessor.empty();
            break;
        case TNounKind::Thing:
            Modifiers(source, target);
            Determiner(source, word, role, target);
            break;
        }
        target.plural = word.plural;
        target.number = Number(source.number, target);
        Relatives(source, word, target);
        return target;
    }

    TNounPhrase Parts(const TNounPhrase& source, TNounRole role)
    {
        TNounPhrase target;
        target.conjunction = "and"; // と and や both list; や's "and so on" is left unsaid
        failed_ = failed_ || role == TNounRole::Subject || role == TNounRole::Topic || role == TNounRole::Existing;
        std::size_t persons = 0;
        for (const TNounPhrase& part : source.parts) {
            persons += HeadWord(part).Person() ? 1 : 0;
            target.parts.push_back(Noun(part, role));
        }
        // 友達と晩ご飯を食べた: と after a person and before a thing is "with", not "and"
        failed_ = failed_ || (persons != 0 && persons != source.parts.size());
        return target;
    }

    void Position(const TNounPhrase& source, TNounPhrase& target)
    {
        if (source.possessor.empty() || !source.modifiers.empty()) {
            failed_ = true;
            return;
        }
        TNounPhrase owner;
        owner.head = source.possessor;
        target.markedPhrases.push_back({std::string(PositionMark), Noun(owner, TNounRole::Marked)});
    }

    // The words before the head: one compound the dictionary knows (カナダ人), or adjectives and nouns.
    void Modifiers(const TNounPhrase& source, TNounPhrase& target)
    {
        if (source.modifiers.empty()) {
            return;
        }
        std::string joined;
        for (const std::string& modifier : source.modifiers) {
            joined += modifier;
        }
        joined += source.head;
        if (lexicon_.Core(joined, "n") != nullptr || lexicon_.Entry(joined, {}) != nullptr) {
            target.head = lexicon_.English(joined, {}, TSlot::Noun);
            failed_ = failed_ || target.head.empty();
            return;
        }
        for (const std::string& modifier : source.modifiers) {
            const bool naAdjective = modifier.ends_with("な");
            const std::string word = naAdjective ? modifier.substr(0, modifier.size() - std::string_view("な").size()) : modifier;
            const bool adjective = naAdjective || modifier.ends_with("い");
            std::string english = lexicon_.English(word, {}, adjective ? TSlot::Adjective : TSlot::Noun);
            // たくさん写真: an amount ("a lot") is no modifier that stands before a noun
            failed_ = failed_ || english.empty() || lexicon_.Core(word, "v") != nullptr || english.starts_with("a ") ||
                      english.starts_with("an ");
            target.modifiers.push_back(std::move(english));
        }
    }

    // The article: the lexicon's flag where it has one (mass nouns take none, "the sun"), an owner's
    // possessive, the demonstrative; else by the role: what the clause speaks about (は) and the places
    // are particular ones, what exists or is acted on a new one.
    void Determiner(const TNounPhrase& source, const TNounWord& word, TNounRole role, TNounPhrase& target)
    {
        if (!source.determiner.empty()) {
            const TCoreEntry* determiner = lexicon_.Core(source.determiner, "det");
            failed_ = failed_ || determiner == nullptr;
            target.determiner = determiner != nullptr ? std::string(determiner->english) : std::string();
            return;
        }
        if (!source.possessor.empty()) {
            Owner(source.possessor, target);
            return;
        }
        const TCoreEntry* core = word.core;
        if (IsCapitalised(word.english) || (word.plural && role == TNounRole::Object)) {
            return; // Japan, Tokyo: a name the dictionary spells
        }
        if (core != nullptr && core->Has("my")) {
            target.determiner = "my";
        } else if (core != nullptr && core->Has("the")) {
            target.determiner = "the";
        } else if ((core != nullptr && core->Has("mass") && role != TNounRole::Subject && role != TNounRole::Topic &&
                    source.relatives.empty()) ||
                   (core != nullptr && core->Has("proper")) || !source.number.empty()) {
            return; // coffee, water; the rain that stopped is a particular one
        } else if ((role == TNounRole::Object && !commandClause_) || (role == TNounRole::Agent && !word.Person()) ||
                   role == TNounRole::Existing ||
                   role == TNounRole::Predicate) {
            // a person who does not eat meat: a kind; the umbrella I bought: a particular one
            const bool particular = std::any_of(source.relatives.begin(), source.relatives.end(),
                                                [&](const TClause& relative) { return RelativeGap(relative, word.Person()) != TRelativeGap::Subject; });
            target.determiner = particular && role != TNounRole::Predicate ? "the" : GlossedPlural(word.english) ? "" : "a";
        } else {
            target.determiner = "the";
        }
    }

    // 私の: my; 田中さんの: Tanaka's; 学校の: of the school.
    void Owner(const std::string& possessor, TNounPhrase& target)
    {
        TNounPhrase source;
        source.head = possessor;
        source.name = lexicon_.Core(possessor) == nullptr && lexicon_.Entry(possessor, {}) == nullptr;
        const TNounWord word = HeadWord(source);
        if (word.english.empty() || word.kind == TNounKind::QuestionWord || word.kind == TNounKind::Time ||
            word.kind == TNounKind::Position) {
            failed_ = true;
            return;
        }
        if (word.kind == TNounKind::Pronoun) {
            target.determiner = PossessiveOf(word.english);
        } else if (word.kind == TNounKind::Name || IsCapitalised(word.english) ||
                   (word.core != nullptr && (word.core->Has("person") || word.core->Has("my")))) {
            target.possessor = word.core != nullptr && word.core->Has("my") ? "my " + word.english : word.english;
        } else {
            TNounPhrase owner = Noun(source, TNounRole::Owner);
            target.markedPhrases.push_back({"of", std::move(owner)});
            target.determiner = "the";
        }
    }

    // 三冊: "three", and the noun plural past one.
    std::string Number(const std::string& count, TNounPhrase& target)
    {
        if (count.empty()) {
            return {};
        }
        if (StartsWithQuestionWord(count)) {
            failed_ = true; // 何個: how many, asked
            return {};
        }
        std::string digits = count;
        while (!digits.empty() && !JapaneseNumberValue(digits)) {
            digits.pop_back(); // the counter after the number
        }
        const std::optional<long> value = JapaneseNumberValue(digits);
        if (!value || digits.size() == count.size()) {
            failed_ = true;
            return {};
        }
        target.plural = *value != 1;
        target.determiner.clear();
        return EnglishNumberWords(*value);
    }

    void Relatives(const TNounPhrase& source, const TNounWord& head, TNounPhrase& target)
    {
        for (const TClause& relative : source.relatives) {
            if (relative.embedding != TEmbedding::Relative) {
                failed_ = true; // 泳ぐの: a clause as a noun
                continue;
            }
            // 私が好きな人: the one I like, or the one who likes me, when both are persons
            const TCoreEntry* liking = relative.adjectivePredicate.empty() ? nullptr : lexicon_.Core(relative.adjectivePredicate, "v");
            failed_ = failed_ || (liking != nullptr && liking->Has("ga-object") && head.Person() && relative.subject &&
                                  HeadWord(*relative.subject).Person());
            TClause gapped = relative;
            gapped.gap = RelativeGap(relative, head.Person());
            TClause english = Clause(gapped);
            if (english.gap == TRelativeGap::Subject && head.Person()) {
                english.connective = "who";
            }
            failed_ = failed_ || (english.gap == TRelativeGap::Place && !relative.subject);
            target.relatives.push_back(std::move(english));
        }
    }

    // The part of the noun a relative clause leaves out, where the tree's guess (the object, when the
    // clause names neither) does not fit the verb: a passive or a verb that takes no object leaves out
    // its subject (犬にかまれた人, 泣いている子供), or with its subject named, the place (私が生まれた町).
    // A state said of the noun (背が高い人: whose height) is beyond the tree's gaps.
    TRelativeGap RelativeGap(const TClause& relative, bool personHead)
    {
        if (relative.gap != TRelativeGap::Object || relative.object) {
            return relative.gap;
        }
        const TCoreEntry* liking = relative.adjectivePredicate.empty() ? nullptr : lexicon_.Core(relative.adjectivePredicate, "v");
        if (liking != nullptr && liking->Has("ga-object")) {
            // 母が好きな花: the flower my mother likes; 猫が好きな人: the person who likes cats
            return personHead ? TRelativeGap::Subject : TRelativeGap::Object;
        }
        if (relative.verb.empty() || relative.verb == Copula) {
            failed_ = failed_ || relative.subject.has_value();
            return TRelativeGap::Subject;
        }
        if ((relative.voice == TVoice::Passive && !relative.subject) || (relative.subject && GaMarksObject(relative, *relative.subject))) {
            return TRelativeGap::Subject; // 日本語が話せない人: the person who cannot speak Japanese
        }
        const TEdictEntry* verb = lexicon_.Entry(relative.verb, relative.predicateReading);
        const TCoreEntry* core = lexicon_.Core(relative.verb, "v");
        const bool takesNi = core != nullptr && core->Has("ni-object");
        if (verb == nullptr || IsTransitive(*verb) || takesNi || (core != nullptr && core->Has("ga-object"))) {
            return TRelativeGap::Object;
        }
        return relative.subject ? TRelativeGap::Place : TRelativeGap::Subject;
    }

    static constexpr std::string_view QuestionMark = "?";
    static constexpr std::string_view SpeakerHead = "i";
    static constexpr std::string_view PositionMark = "pos";

    const TJapaneseLexicon& lexicon_;
    const TEnglishNameWriter& names_;
    bool failed_ = false;
    bool actIsObject_ = false;   // する's object was the act itself (料理をする: cook)
    bool commandClause_ = false; // in a request what is acted on is a particular one
};

// "画面の明るさを設定。": a line that ends with its object and a noun of an act that a menu names (設定,
// 選択) is that act told, as a menu's line is ("Set the screen brightness"); the noun is read as its
// verb with する.
std::optional<std::string> CommandLabel(const std::vector<TMorpheme>& words, const TJapaneseLexicon& lexicon, const TEnglishNameWriter& names)
{
    std::size_t end = words.size();
    if (end > 0 && words[end - 1].partOfSpeech == "記号" && words[end - 1].subclass == "句点") {
        --end;
    }
    const bool anyVerb = std::any_of(words.begin(), words.end(), [](const TMorpheme& word) { return word.partOfSpeech == "動詞"; });
    if (end < 3 || anyVerb || words[end - 1].subclass != "サ変接続" || words[end - 2].baseForm != ObjectMarker ||
        words[end - 2].partOfSpeech != "助詞") {
        return std::nullopt;
    }
    const TCoreEntry* act = lexicon.Core(words[end - 1].baseForm, "v");
    if (act == nullptr || !act->Has("command")) {
        return std::nullopt;
    }
    std::vector<TMorpheme> said(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(end));
    TMorpheme suru;
    suru.surface = suru.baseForm = std::string(SuruVerb);
    suru.partOfSpeech = "動詞";
    suru.subclass = "自立";
    suru.conjugationType = "サ変・スル";
    suru.conjugationForm = "基本形";
    suru.reading = std::string(SuruVerb);
    said.push_back(std::move(suru));
    std::optional<TClause> japanese = AnalyseJapanese(said);
    if (!japanese || japanese->kind != TClauseKind::Statement || japanese->subject || !japanese->adverbialClauses.empty() ||
        !japanese->sequence.empty()) {
        return std::nullopt;
    }
    japanese->kind = TClauseKind::Command;
    const std::optional<TClause> english = TransferJapaneseTree(*japanese, lexicon, names);
    std::optional<std::string> line = english ? WriteEnglishTree(*english) : std::nullopt;
    if (line && end == words.size() && line->ends_with('.')) {
        line->pop_back(); // written without an end mark
    }
    return line;
}

} // namespace


bool TakesRecipient(std::string_view englishVerb)
{
    static const std::vector<std::string> receiving = [] {
        std::vector<std::string> found;
        for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile(RecipientVerbFile))) {
            found.emplace_back(fields[0]);
        }
        return found;
    }();
    return Contains(receiving, englishVerb);
}

std::optional<TClause> TransferJapaneseTree(const TClause& japanese, const TJapaneseLexicon& lexicon,
                                            const TEnglishNameWriter& names)
{
    return TTreeTransfer(lexicon, names).Run(japanese);
}

std::optional<std::string> TranslateJapaneseTree(const std::vector<TMorpheme>& words, const TJapaneseLexicon& lexicon,
                                                const TEnglishNameWriter& names)
{
    if (!AuxiliariesCarried(words) || HoldsAnIdiom(words, lexicon)) {
        return std::nullopt;
    }
    if (std::optional<std::string> label = CommandLabel(words, lexicon, names)) {
        return label;
    }
    const std::optional<TClause> japanese = AnalyseJapanese(words);
    if (!japanese) {
        const std::optional<TNounPhrase> heading = AnalyseJapaneseHeading(words);
        std::optional<std::string> english = heading ? TTreeTransfer(lexicon, names).Heading(*heading) : std::nullopt;
        const bool fullStop = !words.empty() && words.back().partOfSpeech == "記号" && words.back().subclass == "句点";
        return english && fullStop ? *english + "." : english; // a heading written with its end mark keeps one
    }
    const std::optional<TClause> english = TransferJapaneseTree(*japanese, lexicon, names);
    return english ? WriteEnglishTree(*english) : std::nullopt;
}
