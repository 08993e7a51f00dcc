/*
 * Builds Japanese predicates from a dictionary word, its class and the features asked of it:
 * tense, negation, politeness, modality, voice. Two data tables drive it, one of stems per
 * conjugation class and one of modality endings, each parsed on first use and then shared
 * unchanged. Conjugate is the centre: it turns potential, progressive and wish into a new word
 * that it conjugates again, then attaches a modality ending, and otherwise writes the bare noun,
 * adjective or verb form. A modality ending may need a whole plain predicate before it, so the
 * code calls itself with fewer features left each time. A combination it cannot express gives an
 * empty optional, not an approximate form.
 */
#include "engine/japanese/JapaneseConjugation.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view ConjugationFileName = "japanese-conjugation.tsv";
constexpr std::string_view ModalityFileName = "japanese-modality.tsv";
constexpr std::string_view ThingExistsClass = "v5r-i"; // ある
constexpr std::string_view NounClass = "n";
constexpr std::string_view NaAdjectiveClass = "adj-na";
// "adj-na" begins with this too, so a test for the prefix means an i-adjective only once
// NaAdjectiveClass has been ruled out.
constexpr std::string_view AdjectivePrefix = "adj-";
constexpr std::string_view GodanPrefix = "v5";
constexpr std::string_view PotentialEnding = "る";
// The verb classes that a potential, progressive or wish form turns the verb into.
constexpr std::string_view IchidanClass = "v1";
// The passive and causative verbs, made from the stem before ない (書か, 食べ, 来, こ) or from the noun of
// a する verb; they conjugate as ichidan verbs.
struct TVoiceEnding {
    std::string_view classPrefix;
    std::string_view passive;
    std::string_view causative;
};
// Matched by prefix, so v5k and v5r share the v5 row. A class that fits no row has no passive or
// causative here.
constexpr TVoiceEnding VoiceEndings[] = {
    {"vs", "される", "させる"}, {"vk", "られる", "させる"}, {"v1", "られる", "させる"}, {"v5", "れる", "せる"},
};
constexpr std::string_view DoVerbPrefix = "vs";
constexpr std::string_view SuruEnding = "する";
constexpr std::string_view IAdjectiveClass = "adj-i";

// One line of the conjugation table; a verb fills every field, an adjective the ending and the stem
// before かった (in masuStem).
struct TConjugationClass {
    // The fields are views, not copies: the table's text must live as long as the parsed classes
    // do.
    std::string_view name;
    // Cut from the word to get its root; empty for a suru-noun, whose root is then the whole word.
    std::string_view ending;
    std::string_view masuStem;
    std::string_view naiStem;
    std::string_view potentialStem;
    std::string_view teForm;
};

std::vector<TConjugationClass> ParseClasses(std::string_view text)
{
    std::vector<TConjugationClass> classes;
    for (std::vector<std::string_view> fields : DataRows(text)) {
        // A short line is filled up with empty fields, so an adjective's line may stop after its
        // stem; fields past the sixth are dropped.
        fields.resize(6);
        classes.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
    }
    return classes;
}

const std::vector<TConjugationClass>& Classes()
{
    // Parsed at the first call and never changed afterwards, which keeps the pointers that
    // FindClass returns valid.
    static const std::vector<TConjugationClass> classes = ParseClasses(EngineDataFile(ConjugationFileName));
    return classes;
}

// The class's line for the word: a class may have several, by the ending the word is written with (来る
// and くる); without a word, its first line.
const TConjugationClass* FindClass(std::string_view name, std::string_view word = {})
{
    for (const TConjugationClass& c : Classes()) {
        // The first fitting line wins, so the order of lines in the table matters where one ending
        // is the tail of another. An empty ending fits every word.
        if (c.name == name && (word.empty() || word.ends_with(c.ending))) {
            return &c;
        }
    }
    return nullptr;
}

// The word without its class ending, or nothing when it does not end so.
std::optional<std::string> Root(std::string_view word, const TConjugationClass& c)
{
    if (!word.ends_with(c.ending)) {
        return std::nullopt;
    }
    return std::string(word.substr(0, word.size() - c.ending.size()));
}

enum class TStyle { Polite, Plain };

// The forms of a predicate that modality endings follow (see japanese-modality.tsv).
// TaOrNegative: the ta form when affirmative, the plain negative otherwise (行ったほうがいい, 行かないほうがいい).
enum class TStemKind { Nai, Te, Ta, Dictionary, Plain, TaOrNegative };

// How one modality is written after a predicate. With innerNegation the past and the negative stay
// on the predicate and the ending keeps its present cell; without it the ending itself changes and
// the predicate before it stays bare.
struct TModalityEnding {
    TModality modality;
    TStemKind stem;
    bool innerNegation;
    // An empty cell means that the ending has no such form, and WithEnding then gives nothing. No
    // cell is both past and negative.
    std::string_view polite[3]; // present, past, negative
    std::string_view plain[3];
};

struct TModalityName {
    std::string_view name;
    TModality modality;
};

// The names that the first field of the modality table may hold. Can and Want are not among them
// because VerbForm makes a new verb or adjective for those instead of adding an ending.
constexpr TModalityName ModalityNames[] = {
    {"obligation", TModality::Must}, {"no-obligation", TModality::NeedNot},
    {"prohibition", TModality::MustNot}, {"permission", TModality::May},
    {"possibility", TModality::Might}, {"certainty", TModality::MustBe},
    {"advice", TModality::Should},           {"request", TModality::PoliteRequest},
    {"experience", TModality::Experience}, {"suggestion", TModality::Suggestion},
};

constexpr std::pair<std::string_view, TStemKind> StemNames[] = {
    {"nai", TStemKind::Nai}, {"te", TStemKind::Te}, {"ta", TStemKind::Ta}, {"dict", TStemKind::Dictionary}, {"plain", TStemKind::Plain}, {"ta-or-negative", TStemKind::TaOrNegative},
};

std::vector<TModalityEnding> ParseEndings(std::string_view text)
{
    std::vector<TModalityEnding> endings;
    for (std::vector<std::string_view> fields : DataRows(text)) {
        fields.resize(9);
        const auto name = std::find_if(std::begin(ModalityNames), std::end(ModalityNames), [&](const auto& row) { return row.name == fields[0]; });
        const auto stem = std::find_if(std::begin(StemNames), std::end(StemNames), [&](const auto& row) { return row.first == fields[1]; });
        // A line with an unknown modality or stem name is skipped without an error, so a new name
        // in the table needs its row in the arrays above as well.
        if (name != std::end(ModalityNames) && stem != std::end(StemNames)) {
            endings.push_back({name->modality, stem->second, fields[2] == "inner", {fields[3], fields[4], fields[5]}, {fields[6], fields[7], fields[8]}});
        }
    }
    return endings;
}

// The modality of the form whose ending is written last, or nothing. Two may stand together only where
// the last follows a whole plain predicate (行かなければならないかもしれません: the obligation, then a
// guess about it); others are beyond these rules.
std::optional<const TModalityEnding*> EndingOf(const TModalities& modalities)
{
    static const std::vector<TModalityEnding> endings = ParseEndings(EngineDataFile(ModalityFileName));
    std::vector<const TModalityEnding*> found;
    for (const TModalityEnding& ending : endings) {
        if (modalities.Has(ending.modality)) {
            found.push_back(&ending);
        }
    }
    if (found.size() > 2) {
        return std::nullopt;
    }
    if (found.size() == 2) {
        // Of two endings, exactly one must follow a plain predicate, and that one is written last.
        // If both do, the search stops at the first, the other is seen to be Plain too, and the
        // pair is refused; if neither does, nothing can stand last.
        const auto last = std::find_if(found.begin(), found.end(), [](const TModalityEnding* e) { return e->stem == TStemKind::Plain; });
        const auto other = found.begin() == last ? found.begin() + 1 : found.begin();
        if (last == found.end() || (*other)->stem == TStemKind::Plain) {
            return std::nullopt;
        }
        return *last;
    }
    return found.empty() ? nullptr : found.front();
}

std::string CopulaForm(std::string word, bool past, bool negative, TStyle style)
{
    if (style == TStyle::Plain) {
        return word + (negative ? (past ? "ではなかった" : "ではない") : (past ? "だった" : "だ"));
    }
    if (negative) {
        return word + (past ? "ではありませんでした" : "ではありません");
    }
    return word + (past ? "でした" : "です");
}

std::optional<std::string> AdjectiveForm(std::string_view word, const TConjugationClass& c, bool past, bool negative, TStyle style)
{
    const std::optional<std::string> root = Root(word, c);
    if (!root) {
        return std::nullopt;
    }
    // The past and the negative are built on the stem, but the affirmative present is the word as
    // it was given. Politeness only adds です after the plain form: 忙しかった becomes 忙しかったです.
    const std::string stem = *root + std::string(c.masuStem);
    const std::string polite = style == TStyle::Polite ? "です" : "";
    if (negative) {
        return stem + (past ? "くなかった" : "くない") + polite;
    }
    return (past ? stem + "かった" : std::string(word)) + polite;
}

// The た-form: the te-form with its て or で made past.
std::string PastOfTe(std::string te)
{
    // て and で both take three bytes in UTF-8, so cutting the length of one removes either: 読んで
    // gives 読んだ, 書いて gives 書いた. The input must end in one of the two.
    const std::string_view voiced = "で";
    const bool isVoiced = te.ends_with(voiced);
    te.resize(te.size() - voiced.size());
    return te + (isVoiced ? "だ" : "た");
}

// The dictionary form; a suru-noun ("勉強", class "vs") takes する.
std::string DictionaryForm(std::string_view word, const TConjugationClass& c)
{
    return std::string(word) + (c.ending.empty() ? "する" : "");
}

std::string VerbFinite(std::string_view word, const std::string& root, const TConjugationClass& c, bool past, bool negative, TStyle style)
{
    if (style == TStyle::Polite) {
        return root + std::string(c.masuStem) + (negative ? (past ? "ませんでした" : "ません") : (past ? "ました" : "ます"));
    }
    if (negative) {
        // ある has no nai-stem of its own: ない.
        const std::string naiStem = c.name == ThingExistsClass ? std::string() : root + std::string(c.naiStem);
        return naiStem + (past ? "なかった" : "ない");
    }
    return past ? PastOfTe(root + std::string(c.teForm)) : DictionaryForm(word, c);
}

// The predicate a modality ending follows.
std::optional<std::string> StemFor(std::string_view word, std::string_view conjugationClass, TStemKind kind, const TPredicateForm& form,
                                   TModality outer)
{
    const bool noun = conjugationClass == NounClass || conjugationClass == NaAdjectiveClass;
    const TConjugationClass* c = noun ? nullptr : FindClass(conjugationClass, word);
    const std::optional<std::string> root = c == nullptr ? std::optional<std::string>(word) : Root(word, *c);
    // Root was filled with the word itself when no class was found, so the missing class has to be
    // caught here, before `c` is used below.
    if (!root || (!noun && c == nullptr)) {
        return std::nullopt;
    }
    // A na-adjective is written as a noun here ("adj-na" starts as an i-adjective's class does).
    const bool adjective = !noun && conjugationClass.starts_with(AdjectivePrefix);
    const std::string adjectiveStem = adjective ? *root + std::string(c->masuStem) : std::string();
    switch (kind) {
    case TStemKind::TaOrNegative:
        // WithEnding has already cleared or refused a past for this kind, so the negative decides:
        // 行った when affirmative, 行かない when negative.
        return StemFor(word, conjugationClass, form.negative || form.past ? TStemKind::Plain : TStemKind::Ta, form, outer);
    case TStemKind::Nai:
        // The stem stops just before ない: 書か, 忙しく, 学生で.
        return noun ? *root + "で" : adjective ? adjectiveStem + "く" : *root + std::string(c->naiStem);
    case TStemKind::Te:
        return noun ? *root + "で" : adjective ? adjectiveStem + "くて" : *root + std::string(c->teForm);
    case TStemKind::Ta:
        return noun ? *root + "だった" : adjective ? adjectiveStem + "かった" : PastOfTe(*root + std::string(c->teForm));
    case TStemKind::Dictionary:
        return noun ? *root + "である" : adjective ? std::string(word) : DictionaryForm(word, *c);
    case TStemKind::Plain:
        TPredicateForm bare = form;
        // This removal also ends the recursion: with `outer` still set, PlainPredicate would pick
        // the same ending and come back here without end.
        bare.modalities.Remove(outer); // the modalities before this ending stay on the predicate
        if (noun && !form.past && !form.negative && bare.modalities.Empty()) {
            return std::string(word); // 学生かもしれません: no だ before these endings
        }
        return PlainPredicate(word, conjugationClass, bare);
    }
    return std::nullopt;
}

// Picks the ending's cell and decides which features stay on the predicate before it, then joins
// the two. For an ending that carries its own tense and negation, both are cleared from `inner` so
// that they are not said twice.
std::optional<std::string> WithEnding(std::string_view word, std::string_view conjugationClass, const TPredicateForm& form,
                                      const TModalityEnding& ending, TStyle style)
{
    const auto& cells = style == TStyle::Polite ? ending.polite : ending.plain;
    std::string_view cell = cells[0];
    TPredicateForm inner = form;
    if (!ending.innerNegation) {
        inner.past = false;
        inner.negative = false;
        // One cell cannot hold a past and a negative together.
        if (form.past && form.negative) {
            return std::nullopt;
        }
        cell = form.negative ? cells[2] : form.past ? cells[1] : cells[0];
    } else if (form.past && ending.stem != TStemKind::Plain) {
        return std::nullopt; // a past before the ending only where the ending follows a whole predicate (行ったかもしれません)
    }
    if (cell.empty()) {
        return std::nullopt;
    }
    const std::optional<std::string> stem = StemFor(word, conjugationClass, ending.stem, inner, ending.modality);
    return stem ? std::optional<std::string>(*stem + std::string(cell)) : std::nullopt;
}

// Declared ahead because VerbForm and Conjugate call each other. `form` is passed by value, so
// each step can strike off the feature it has dealt with without touching the caller's.
std::optional<std::string> Conjugate(std::string_view word, std::string_view conjugationClass, TPredicateForm form, TStyle style);

// The order of the tests is the order in which the forms nest: potential, then progressive, then
// wish. Each flag is cleared before the derived word goes back to Conjugate, which ends the
// recursion. For 読む with wish and past in plain style, 読み and たい make 読みたい, which as an
// i-adjective becomes 読みたかった.
std::optional<std::string> VerbForm(std::string_view word, const TConjugationClass& c, TPredicateForm form, TStyle style)
{
    const std::optional<std::string> root = Root(word, c);
    if (!root) {
        return std::nullopt;
    }
    // Potential, progressive and wish forms are verbs and adjectives of their own (読める, 読んでいる,
    // 読みたい): conjugate those.
    if (form.modalities.Has(TModality::Can)) {
        form.modalities.Remove(TModality::Can);
        return Conjugate(*root + std::string(c.potentialStem) + "る", IchidanClass, form, style);
    }
    // A request is made from the verb itself, so a progressive asked for along with it is left
    // out: 待ってください.
    if (form.progressive && !form.request) {
        form.progressive = false;
        return Conjugate(*root + std::string(c.teForm) + "いる", IchidanClass, form, style);
    }
    if (form.request) {
        return form.negative ? *root + std::string(c.naiStem) + "ないでください" : *root + std::string(c.teForm) + "ください";
    }
    if (form.suggestion) {
        // "Let's not go": 行かないでおきましょう.
        return form.negative ? *root + std::string(c.naiStem) + "ないでおきましょう" : *root + std::string(c.masuStem) + "ましょう";
    }
    // Modalities other than the wish stay in `form` and are attached to the たい adjective:
    // 読みたいかもしれません.
    if (form.modalities.Has(TModality::Want)) {
        form.modalities.Remove(TModality::Want);
        return Conjugate(*root + std::string(c.masuStem) + "たい", IAdjectiveClass, form, style);
    }
    // Reached only from the end of Conjugate, where no derived form, request, suggestion or
    // modality ending is left to apply.
    return VerbFinite(word, *root, c, form.past, form.negative, style);
}

std::optional<std::string> Conjugate(std::string_view word, std::string_view conjugationClass, TPredicateForm form, TStyle style)
{
    const bool noun = conjugationClass == NounClass || conjugationClass == NaAdjectiveClass;
    const TConjugationClass* c = noun ? nullptr : FindClass(conjugationClass, word);
    if (!noun && c == nullptr) {
        return std::nullopt;
    }
    // Requests and suggestions are written only in polite style, so PlainPredicate and
    // ConcessivePredicate give nothing for them.
    if ((form.request || form.suggestion) && style == TStyle::Plain) {
        return std::nullopt;
    }
    const bool verb = !noun && !conjugationClass.starts_with(AdjectivePrefix);
    const bool changesVerb = form.modalities.Has(TModality::Can) || form.modalities.Has(TModality::Want) || form.progressive;
    // This must come before the endings are looked up: the ending belongs on the derived word, as
    // in 読めるかもしれません, and is found when Conjugate runs again on 読める.
    if (verb && (changesVerb || form.request || form.suggestion)) {
        return VerbForm(word, *c, form, style);
    }
    if (form.modalities.Has(TModality::Can) || form.modalities.Has(TModality::Want) || form.suggestion) {
        return std::nullopt; // a noun or adjective has no potential or wish of its own
    }
    form.progressive = false; // a state goes on as it is: 静かです
    // An empty optional is a combination that cannot be written; null inside it means no ending,
    // and the bare form follows below.
    const std::optional<const TModalityEnding*> ending = EndingOf(form.modalities);
    if (!ending) {
        return std::nullopt;
    }
    if (*ending != nullptr) {
        return WithEnding(word, conjugationClass, form, **ending, style);
    }
    if (noun) {
        // A noun or adjective has no request form of its own, so する or なる carries it: 静かにしてください,
        // and for an adjective 早くしてください.
        if (form.request) {
            return std::string(word) + (form.negative ? "にならないでください" : "にしてください");
        }
        return CopulaForm(std::string(word), form.past, form.negative, style);
    }
    if (!verb) {
        if (form.request) {
            const std::optional<std::string> root = Root(word, *c);
            const std::string stem = root ? *root + std::string(c->masuStem) : std::string();
            return root ? std::optional<std::string>(stem + (form.negative ? "くならないでください" : "くしてください")) : std::nullopt;
        }
        return AdjectiveForm(word, *c, form.past, form.negative, style);
    }
    return VerbForm(word, *c, form, style);
}

} // namespace

// Gives the dictionary form of the passive or causative verb, for the caller to conjugate further.
// For 書く the plain negative is 書かない; without ない it leaves 書か, so the passive is 書かれる and the
// causative 書かせる. Active voice gives nothing.
std::optional<std::string> VoiceForm(std::string_view word, std::string_view conjugationClass, TVoice voice)
{
    const auto* ending = std::find_if(std::begin(VoiceEndings), std::end(VoiceEndings),
                                      [&](const TVoiceEnding& row) { return conjugationClass.starts_with(row.classPrefix); });
    // ある is refused because its plain negative is ない alone, which would leave no stem before the
    // ending.
    if (ending == std::end(VoiceEndings) || conjugationClass == ThingExistsClass || voice == TVoice::Active) {
        return std::nullopt;
    }
    const std::string_view added = voice == TVoice::Passive ? ending->passive : ending->causative;
    // する verbs cannot take the route through the negative: 掃除しない would leave 掃除し, while the
    // endings here already hold the さ and go straight on the noun.
    if (conjugationClass.starts_with(DoVerbPrefix)) {
        // 掃除 or 掃除する: the noun with される, させる.
        const std::string_view noun = word.ends_with(SuruEnding) ? word.substr(0, word.size() - SuruEnding.size()) : word;
        return std::string(noun) + std::string(added);
    }
    TPredicateForm negative;
    negative.negative = true;
    const std::optional<std::string> plain = PlainPredicate(word, conjugationClass, negative);
    constexpr std::string_view Nai = "ない";
    if (!plain || !plain->ends_with(Nai)) {
        return std::nullopt;
    }
    return plain->substr(0, plain->size() - Nai.size()) + std::string(added);
}

// Looks at the class alone. A word of a known class can still fail to conjugate when it does not
// end as any of the class's lines requires.
bool IsKnownClass(std::string_view conjugationClass)
{
    return conjugationClass == NounClass || conjugationClass == NaAdjectiveClass || FindClass(conjugationClass) != nullptr;
}

bool IsVerbClass(std::string_view conjugationClass)
{
    return !conjugationClass.starts_with(AdjectivePrefix) && FindClass(conjugationClass) != nullptr;
}

std::optional<std::string> PolitePredicate(std::string_view word, std::string_view conjugationClass,
                                           const TPredicateForm& form)
{
    return Conjugate(word, conjugationClass, form, TStyle::Polite);
}

std::optional<std::string> PlainPredicate(std::string_view word, std::string_view conjugationClass,
                                          const TPredicateForm& form)
{
    return Conjugate(word, conjugationClass, form, TStyle::Plain);
}

// Makes the "even if" form (ても, でも) out of the plain past, so that every stem change and negation
// comes from Conjugate: 降る negative gives 降らなかった, then 降らなくても.
std::optional<std::string> ConcessivePredicate(std::string_view word, std::string_view conjugationClass, TPredicateForm form)
{
    // The caller's tense is overwritten, as ても itself shows none.
    form.past = true;
    std::optional<std::string> plain = Conjugate(word, conjugationClass, form, TStyle::Plain);
    if (!plain) {
        return std::nullopt;
    }
    // Longest ending first: かった (忙しかった, 降らなかった) before だった (学生だった) before た and だ.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> TeOfPast{
        {{"かった", "くて"}, {"だった", "で"}, {"た", "て"}, {"だ", "で"}}};
    // The first match ends the search. With た tried before だった, 学生だった would become 学生だっても instead
    // of 学生でも.
    for (const auto& [past, te] : TeOfPast) {
        if (plain->ends_with(past)) {
            return plain->substr(0, plain->size() - past.size()) + std::string(te) + "も";
        }
    }
    return std::nullopt;
}

// The present form that stands before a noun: 静かな, 学生の, 勉強する. An i-adjective or another verb
// already has it as its dictionary form, and a word of an unknown class also comes back unchanged.
// A word of class "vs" must be given as the bare noun, since する is added without a check.
std::string Attributive(std::string_view word, std::string_view conjugationClass)
{
    if (conjugationClass == NaAdjectiveClass) {
        return std::string(word) + "な";
    }
    if (conjugationClass == NounClass) {
        return std::string(word) + "の";
    }
    const TConjugationClass* c = FindClass(conjugationClass);
    if (c != nullptr && c->name == "vs") {
        return std::string(word) + "する";
    }
    return std::string(word);
}

// 静か gives 静かに and 早い gives 早く; nouns, verbs and unknown classes have no adverb here.
std::optional<std::string> Adverbial(std::string_view word, std::string_view conjugationClass)
{
    if (conjugationClass == NaAdjectiveClass) {
        return std::string(word) + "に";
    }
    const TConjugationClass* c = FindClass(conjugationClass);
    if (c == nullptr || !conjugationClass.starts_with(AdjectivePrefix)) {
        return std::nullopt;
    }
    const std::optional<std::string> root = Root(word, *c);
    return root ? std::optional<std::string>(*root + std::string(c->masuStem) + "く") : std::nullopt;
}

// Undoes the potential: 書ける without る is 書け, the potential stem け is replaced by the class's
// ending く, and the result is 書く. Empty when no godan class fits.
std::string GodanOfPotential(std::string_view potential)
{
    // One kana at least before the potential stem and る: "せる" alone is no verb.
    constexpr std::size_t ShortestPotential = 6;
    if (potential.size() < ShortestPotential || !potential.ends_with(PotentialEnding)) {
        return {};
    }
    const std::string_view stem = potential.substr(0, potential.size() - PotentialEnding.size());
    for (const TConjugationClass& c : Classes()) {
        // Only the spelling is compared, and the first fitting line wins. An ichidan verb can fit
        // as well, as 食べる does with the stem べ and gives 食ぶ, so the result is a candidate for the
        // caller to check and not proof that the verb exists.
        if (c.name.starts_with(GodanPrefix) && !c.potentialStem.empty() && stem.ends_with(c.potentialStem)) {
            return std::string(stem.substr(0, stem.size() - c.potentialStem.size())) + std::string(c.ending);
        }
    }
    return {};
}
