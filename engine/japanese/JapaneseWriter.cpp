#include "engine/japanese/JapaneseWriter.h"

#include "engine/japanese/JapaneseConjugation.h"
#include "engine/japanese/JapaneseTree.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// The form a clause's predicate takes where it ends: the polite sentence end, the plain form (before a
// noun, a connective, と), the plain past (たら), the て-form (a sequence), the stem before ます (ながら, 買いに).
enum class TShape { Polite, Plain, Past, Te, MasuStem, Conditional };

// What becomes of the plain present copula (学生だ, 静かだ) where a clause ends so: kept (と, から),
// dropped (か, なら), made attributive (学生の, 静かな: before a noun or とき), or な for both (ので).
enum class TCopula { Keep, Drop, Attributive, Na };

struct TClauseEnd {
    TShape shape = TShape::Polite;
    TCopula copula = TCopula::Keep;
    std::string_view suffix; // written after the predicate
};

// Each connective with the form of the clause before it.
constexpr std::pair<std::string_view, TClauseEnd> ConnectiveEnds[] = {
    {"ので", {TShape::Plain, TCopula::Na, "ので"}},         {"から", {TShape::Plain, TCopula::Keep, "から"}},
    {"けど", {TShape::Polite, TCopula::Keep, "けど"}},      {"けれど", {TShape::Polite, TCopula::Keep, "けれど"}},
    {"けれども", {TShape::Polite, TCopula::Keep, "けれども"}}, {"が", {TShape::Polite, TCopula::Keep, "が"}},
    {"とき", {TShape::Plain, TCopula::Attributive, "とき"}}, {"ときに", {TShape::Plain, TCopula::Attributive, "ときに"}},
    {"ときは", {TShape::Plain, TCopula::Attributive, "ときは"}}, {"時", {TShape::Plain, TCopula::Attributive, "時"}},
    {"時に", {TShape::Plain, TCopula::Attributive, "時に"}}, {"ころ", {TShape::Plain, TCopula::Attributive, "ころ"}},
    {"頃", {TShape::Plain, TCopula::Attributive, "頃"}},     {"場合", {TShape::Plain, TCopula::Attributive, "場合"}},
    {"場合は", {TShape::Plain, TCopula::Attributive, "場合は"}}, {"場合に", {TShape::Plain, TCopula::Attributive, "場合に"}},
    {"前に", {TShape::Plain, TCopula::Attributive, "前に"}}, {"後で", {TShape::Plain, TCopula::Attributive, "後で"}},
    {"後", {TShape::Plain, TCopula::Attributive, "後"}},     {"あとで", {TShape::Plain, TCopula::Attributive, "あとで"}},
    {"ように", {TShape::Plain, TCopula::Keep, "ように"}},    {"までに", {TShape::Plain, TCopula::Keep, "までに"}},    {"まで", {TShape::Plain, TCopula::Keep, "まで"}},        {"ながら", {TShape::MasuStem, TCopula::Keep, "ながら"}},
    {"たら", {TShape::Past, TCopula::Keep, "ら"}},           {"なら", {TShape::Plain, TCopula::Drop, "なら"}},
    {"と", {TShape::Plain, TCopula::Keep, "と"}},           {"ば", {TShape::Conditional, TCopula::Keep, "ば"}},
};

// Reported clauses (と思います, か知りません) and purposes (買いに, 買うために).
constexpr std::pair<std::string_view, TClauseEnd> ComplementEnds[] = {
    {"と", {TShape::Plain, TCopula::Keep, "と"}},       {"か", {TShape::Plain, TCopula::Drop, "か"}},
    {"かどうか", {TShape::Plain, TCopula::Drop, "かどうか"}}, {"ように", {TShape::Plain, TCopula::Keep, "ように"}},
};
constexpr std::pair<std::string_view, TClauseEnd> PurposeEnds[] = {
    {"に", {TShape::MasuStem, TCopula::Keep, "に"}}, {"ために", {TShape::Plain, TCopula::Attributive, "ために"}},
};

constexpr std::string_view PurposeOfGoing = "に";
constexpr TClauseEnd SequenceEnd{TShape::Te, TCopula::Keep, "、"};
constexpr TClauseEnd RelativeEnd{TShape::Plain, TCopula::Attributive, ""};
constexpr TClauseEnd NominalEnd{TShape::Plain, TCopula::Na, ""};
constexpr TClauseEnd SentenceEnd{TShape::Polite, TCopula::Keep, ""};

constexpr std::string_view VoiceClass = "v1";
constexpr std::string_view CauseeParticle = "に";

// The て-form from the plain past: its last past ending made a joining one.
constexpr std::pair<std::string_view, std::string_view> TeOfPast[] = {
    {"かった", "くて"}, {"だった", "で"}, {"た", "て"}, {"だ", "で"},
};

constexpr std::string_view PoliteEnding = "ます";
// The conditional before ば, from the forms the tables write: a godan verb's potential stem (書け, from
// 書けます), another verb's dictionary form with る made れ (食べれ, 来れ, すれ), an adjective's or a
// negative's ない-form with い made けれ (高けれ, 行かなけれ).
constexpr std::string_view GodanPrefix = "v5";
constexpr std::pair<std::string_view, std::string_view> VerbConditional{"る", "れ"};
constexpr std::pair<std::string_view, std::string_view> AdjectiveConditional{"くない", "けれ"};
constexpr std::pair<std::string_view, std::string_view> NegativeConditional{"ない", "なけれ"};
constexpr std::string_view PlainCopula = "だ";
constexpr std::string_view NounClass = "n";
constexpr std::string_view NaAdjectiveClass = "adj-na";
constexpr std::string_view Copula = "だ";
constexpr std::string_view TopicParticle = "は";
constexpr std::string_view SubjectParticle = "が";
constexpr std::string_view ObjectParticle = "を";
constexpr std::string_view ComparisonParticle = "より";
constexpr std::string_view PossessiveParticle = "の";
constexpr std::string_view QuestionParticle = "か";
constexpr std::string_view ClauseComma = "、";
constexpr std::string_view FullStop = "。";

// Modalities the conjugation tables write on a predicate.
constexpr TModality WrittenModalities[] = {
    TModality::Can,     TModality::Want,   TModality::May,    TModality::Must,       TModality::NeedNot,
    TModality::MustNot, TModality::Might,  TModality::Should, TModality::MustBe,     TModality::Experience,
    TModality::PoliteRequest, TModality::TooMuch,
};

// Too much makes a verb of its own from the stem (食べすぎる, 高すぎる, 静かすぎる).
constexpr std::string_view TooMuchEnding = "すぎる";
constexpr std::string_view AdverbialEnding = "く";

template <std::size_t Size>
std::optional<TClauseEnd> EndOf(const std::pair<std::string_view, TClauseEnd> (&table)[Size], std::string_view connective)
{
    const auto* found = std::find_if(std::begin(table), std::end(table), [&](const auto& row) { return row.first == connective; });
    return found == std::end(table) ? std::nullopt : std::optional<TClauseEnd>(found->second);
}

std::optional<std::string> WriteClause(const TClause& clause, const TClauseEnd& end);

// Whether every modality of the clause is one the tables write.
bool ModalitiesWritten(const TModalities& modalities)
{
    TModalities rest = modalities;
    for (const TModality modality : WrittenModalities) {
        rest.Remove(modality);
    }
    return rest.Empty();
}

// Whether the tree holds nothing that these rules leave unwritten.
bool IsWritable(const TClause& clause)
{
    const bool comparison = clause.degree == TDegree::More && clause.standard && !clause.adjectivePredicate.empty();
    return !clause.perfect && !clause.future && clause.liking.empty() && !clause.measure &&
           (comparison || (clause.degree == TDegree::Plain && !clause.standard)) && !clause.indirectObject && ModalitiesWritten(clause.modalities) &&
           !(clause.voice != TVoice::Active && clause.predicateClass.starts_with("adj"));
}

std::optional<std::string> NounPhraseText(const TNounPhrase& phrase);

// Nouns joined by と or や: パンと牛乳.
std::optional<std::string> JoinedNounsText(const TNounPhrase& phrase)
{
    std::string text;
    for (const TNounPhrase& part : phrase.parts) {
        const std::optional<std::string> written = NounPhraseText(part);
        if (!written) {
            return std::nullopt;
        }
        text += (text.empty() ? std::string() : phrase.conjunction) + *written;
    }
    return text;
}

std::optional<std::string> NounPhraseText(const TNounPhrase& phrase)
{
    if (!phrase.parts.empty()) {
        return phrase.conjunction.empty() ? std::nullopt : JoinedNounsText(phrase);
    }
    if (!phrase.markedPhrases.empty() || phrase.head.empty()) {
        return std::nullopt;
    }
    std::string text = phrase.possessor.empty() ? std::string() : phrase.possessor + std::string(PossessiveParticle);
    text += phrase.determiner;
    const bool nominal = phrase.relatives.size() == 1 && phrase.relatives.front().embedding == TEmbedding::Complement;
    for (const TClause& relative : phrase.relatives) {
        const std::optional<std::string> written = WriteClause(relative, nominal ? NominalEnd : RelativeEnd);
        if (!written) {
            return std::nullopt;
        }
        text += *written;
    }
    for (const std::string& modifier : phrase.modifiers) {
        text += modifier;
    }
    return text + phrase.head;
}

std::optional<std::string> MasuStem(const std::string& word, const std::string& wordClass, TPredicateForm form)
{
    if (!IsVerbClass(wordClass) || form.past || form.negative) {
        return std::nullopt;
    }
    const std::optional<std::string> polite = PolitePredicate(word, wordClass, form);
    if (!polite || !polite->ends_with(PoliteEnding)) {
        return std::nullopt;
    }
    return polite->substr(0, polite->size() - PoliteEnding.size());
}

std::optional<std::string> TooMuchStem(const std::string& word, const std::string& wordClass)
{
    if (wordClass == NaAdjectiveClass) {
        return word;
    }
    if (IsVerbClass(wordClass)) {
        return MasuStem(word, wordClass, {});
    }
    const std::optional<std::string> adverbial = Adverbial(word, wordClass);
    if (!adverbial || !adverbial->ends_with(AdverbialEnding)) {
        return std::nullopt;
    }
    return adverbial->substr(0, adverbial->size() - AdverbialEnding.size());
}

// The predicate's word made "too much" when the clause says so.
std::optional<std::pair<std::string, std::string>> WithTooMuch(const TClause& clause, std::pair<std::string, std::string> word)
{
    if (!clause.modalities.Has(TModality::TooMuch)) {
        return word;
    }
    const std::optional<std::string> stem = word.second == NounClass ? std::nullopt : TooMuchStem(word.first, word.second);
    return stem ? std::optional(std::pair(*stem + std::string(TooMuchEnding), std::string(VoiceClass))) : std::nullopt;
}

// The word the predicate conjugates and its class: the verb in its voice, the adjective, or the noun
// phrase before the copula.
std::optional<std::pair<std::string, std::string>> PlainPredicateWord(const TClause& clause)
{
    if (clause.nounPredicate) {
        const std::optional<std::string> noun = NounPhraseText(*clause.nounPredicate);
        return noun ? std::optional(std::pair(*noun, std::string(NounClass))) : std::nullopt;
    }
    if (!clause.adjectivePredicate.empty()) {
        return std::pair(clause.adjectivePredicate, clause.predicateClass);
    }
    if (clause.verb.empty() || clause.verb == Copula || !IsKnownClass(clause.predicateClass)) {
        return std::nullopt;
    }
    if (clause.voice == TVoice::Active) {
        return std::pair(clause.verb, clause.predicateClass);
    }
    const std::optional<std::string> voiced = VoiceForm(clause.verb, clause.predicateClass, clause.voice);
    return voiced ? std::optional(std::pair(*voiced, std::string(VoiceClass))) : std::nullopt;
}

std::optional<std::string> TeForm(const std::string& past);

// 書いてくれる: an act done for someone is the verb's て-form and the giving verb, which conjugates.
std::optional<std::pair<std::string, std::string>> WithBenefactive(const TClause& clause, const std::pair<std::string, std::string>& word)
{
    if (clause.benefactive.empty()) {
        return word;
    }
    const TBenefactive* giving = FindBenefactive(clause.benefactive);
    TPredicateForm past;
    past.past = true;
    const std::optional<std::string> plainPast = IsVerbClass(word.second) ? PlainPredicate(word.first, word.second, past) : std::nullopt;
    const std::optional<std::string> te = plainPast ? TeForm(*plainPast) : std::nullopt;
    if (giving == nullptr || !te) {
        return std::nullopt;
    }
    return std::pair(*te + giving->giver, giving->wordClass);
}

std::optional<std::pair<std::string, std::string>> PredicateWord(const TClause& clause)
{
    const std::optional<std::pair<std::string, std::string>> word = PlainPredicateWord(clause);
    const std::optional<std::pair<std::string, std::string>> given = word ? WithBenefactive(clause, *word) : std::nullopt;
    return given ? WithTooMuch(clause, *given) : std::nullopt;
}

TPredicateForm FormOf(const TClause& clause)
{
    TPredicateForm form;
    form.past = clause.past;
    form.negative = clause.negative;
    form.progressive = clause.progressive;
    form.modalities = clause.modalities;
    form.modalities.Remove(TModality::TooMuch); // written on the word
    form.request = clause.kind == TClauseKind::Command;
    form.suggestion = clause.suggestion;
    return form;
}

// The plain present copula as the clause end asks for it.
std::string WithCopula(std::string plain, std::string_view wordClass, const TPredicateForm& form, TCopula copula)
{
    const bool noun = wordClass == NounClass || wordClass == NaAdjectiveClass;
    if (!noun || form.past || form.negative || !form.modalities.Empty() || !plain.ends_with(PlainCopula) || copula == TCopula::Keep) {
        return plain;
    }
    plain.resize(plain.size() - PlainCopula.size());
    if (copula == TCopula::Attributive) {
        return plain + (wordClass == NounClass ? "の" : "な");
    }
    return copula == TCopula::Na ? plain + "な" : plain;
}

std::optional<std::string> TeForm(const std::string& past)
{
    for (const auto& [ending, te] : TeOfPast) {
        if (past.ends_with(ending)) {
            return past.substr(0, past.size() - ending.size()) + std::string(te);
        }
    }
    return std::nullopt;
}

// The text with its ending replaced, or nothing when it does not end so.
std::optional<std::string> Replaced(const std::optional<std::string>& text, const std::pair<std::string_view, std::string_view>& change)
{
    if (!text || !text->ends_with(change.first)) {
        return std::nullopt;
    }
    return text->substr(0, text->size() - change.first.size()) + std::string(change.second);
}

std::optional<std::string> Conditional(const std::string& word, const std::string& wordClass, TPredicateForm form)
{
    if (form.past || !form.modalities.Empty() || form.progressive || wordClass == NounClass || wordClass == NaAdjectiveClass) {
        return std::nullopt;
    }
    if (form.negative) {
        return Replaced(PlainPredicate(word, wordClass, form), NegativeConditional);
    }
    if (!IsVerbClass(wordClass)) {
        form.negative = true;
        return Replaced(PlainPredicate(word, wordClass, form), AdjectiveConditional);
    }
    if (wordClass.starts_with(GodanPrefix)) {
        form.modalities.Add(TModality::Can);
        return Replaced(PolitePredicate(word, wordClass, form), {PoliteEnding, ""});
    }
    return Replaced(PlainPredicate(word, wordClass, form), VerbConditional);
}

// The predicate in the shape its clause end asks for.
std::optional<std::string> PredicateText(const TClause& clause, const TClauseEnd& end)
{
    const std::optional<std::pair<std::string, std::string>> word = PredicateWord(clause);
    if (!word) {
        return std::nullopt;
    }
    const auto& [text, wordClass] = *word;
    TPredicateForm form = FormOf(clause);
    switch (end.shape) {
    case TShape::Polite:
        return PolitePredicate(text, wordClass, form);
    case TShape::Plain: {
        const std::optional<std::string> plain = PlainPredicate(text, wordClass, form);
        return plain ? std::optional(WithCopula(*plain, wordClass, form, end.copula)) : std::nullopt;
    }
    case TShape::Past:
    case TShape::Te: {
        form.past = true;
        const std::optional<std::string> past = PlainPredicate(text, wordClass, form);
        return !past || end.shape == TShape::Past ? past : TeForm(*past);
    }
    case TShape::MasuStem:
        return MasuStem(text, wordClass, form);
    case TShape::Conditional:
        return Conditional(text, wordClass, form);
    }
    return std::nullopt;
}

// The clauses before the main clause's phrases: each joined by its connective, then the acts done first.
bool WriteLeadingClauses(const TClause& clause, std::string& out)
{
    for (const TClause& adverbial : clause.adverbialClauses) {
        const std::optional<TClauseEnd> end = EndOf(ConnectiveEnds, adverbial.connective);
        const std::optional<std::string> written = end ? WriteClause(adverbial, *end) : std::nullopt;
        if (!written) {
            return false;
        }
        out += *written + std::string(ClauseComma);
    }
    for (const TClause& first : clause.sequence) {
        const std::optional<std::string> written = WriteClause(first, SequenceEnd);
        if (!written) {
            return false;
        }
        out += *written;
    }
    return true;
}

// A subject or object with its particle, and the quantity that floats after it (本を三冊).
bool WriteArgument(const TNounPhrase& phrase, std::string_view particle, std::string& out)
{
    const std::optional<std::string> text = NounPhraseText(phrase);
    if (!text) {
        return false;
    }
    out += *text + std::string(particle) + phrase.number;
    return true;
}

bool WriteMarkedPhrases(const TClause& clause, std::string& out)
{
    if (clause.causee && !WriteArgument(*clause.causee, CauseeParticle, out)) {
        return false; // 私に (野菜を食べさせました)
    }
    for (const TMarkedPhrase& phrase : clause.markedPhrases) {
        if (!WriteArgument(phrase.object, phrase.marker, out)) {
            return false;
        }
    }
    return true;
}

bool WriteTimesAndAdverbs(const TClause& clause, std::string& out)
{
    for (const TNounPhrase& time : clause.times) {
        const std::optional<std::string> text = NounPhraseText(time);
        if (!text) {
            return false;
        }
        out += *text;
    }
    for (const std::string& adverb : clause.adverbs) {
        out += adverb;
    }
    return true;
}

// The phrases in their order: the subject (after the place, where it is what exists: 机の上に猫がいます),
// the standard of a comparison, times, adverbs, the other marked phrases, the object.
bool WritePhrases(const TClause& clause, std::string& out)
{
    if (clause.existential && !WriteMarkedPhrases(clause, out)) {
        return false;
    }
    if (clause.subject) {
        const std::string_view particle = !clause.subjectParticle.empty()       ? std::string_view(clause.subjectParticle)
                                          : clause.embedding == TEmbedding::Main ? TopicParticle
                                                                                 : SubjectParticle;
        if (!WriteArgument(*clause.subject, particle, out)) {
            return false;
        }
    }
    if (clause.standard && !WriteArgument(*clause.standard, ComparisonParticle, out)) {
        return false;
    }
    if (!WriteTimesAndAdverbs(clause, out) || (!clause.existential && !WriteMarkedPhrases(clause, out))) {
        return false;
    }
    return !clause.object || WriteArgument(*clause.object, ObjectParticle, out);
}

// Reported clauses and purposes, each with the particle that ties it to the predicate.
template <std::size_t Size>
bool WriteTiedClauses(const std::vector<TClause>& clauses, const std::pair<std::string_view, TClauseEnd> (&ends)[Size], std::string& out,
                      bool (*chosen)(const TClause&) = nullptr)
{
    for (const TClause& tied : clauses) {
        if (chosen != nullptr && !chosen(tied)) {
            continue;
        }
        const std::optional<TClauseEnd> end = EndOf(ends, tied.connective);
        const std::optional<std::string> written = end ? WriteClause(tied, *end) : std::nullopt;
        if (!written) {
            return false;
        }
        out += *written;
    }
    return true;
}

bool IsPurposeOfGoing(const TClause& purpose)
{
    return purpose.connective == PurposeOfGoing;
}

bool IsPurposeOfAct(const TClause& purpose)
{
    return !IsPurposeOfGoing(purpose);
}

std::optional<std::string> WriteClause(const TClause& clause, const TClauseEnd& end)
{
    if (!IsWritable(clause)) {
        return std::nullopt;
    }
    std::string out;
    // a purpose of an act (勉強するために) leads the phrases; one of going (借りに) stays by its verb
    if (!WriteLeadingClauses(clause, out) || !WriteTiedClauses(clause.infinitives, PurposeEnds, out, IsPurposeOfAct) ||
        !WritePhrases(clause, out) || !WriteTiedClauses(clause.complements, ComplementEnds, out) ||
        !WriteTiedClauses(clause.infinitives, PurposeEnds, out, IsPurposeOfGoing)) {
        return std::nullopt;
    }
    const std::optional<std::string> predicate = PredicateText(clause, end);
    if (!predicate) {
        return std::nullopt;
    }
    return out + *predicate + std::string(end.suffix);
}

bool Asks(const TClause& clause)
{
    return clause.kind == TClauseKind::YesNoQuestion || clause.kind == TClauseKind::WhQuestion ||
           clause.modalities.Has(TModality::PoliteRequest);
}

} // namespace

std::optional<std::string> WriteJapanese(const TClause& clause)
{
    const std::optional<std::string> written = WriteClause(clause, SentenceEnd);
    if (!written) {
        return std::nullopt;
    }
    return *written + std::string(Asks(clause) ? QuestionParticle : std::string_view()) + std::string(FullStop);
}
