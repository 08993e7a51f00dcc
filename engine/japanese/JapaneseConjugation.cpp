#include "engine/japanese/JapaneseConjugation.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"

#include <vector>

namespace {

constexpr std::string_view ConjugationFileName = "japanese-conjugation.tsv";
constexpr std::string_view NounClass = "n";
constexpr std::string_view NaAdjectiveClass = "adj-na";
constexpr std::string_view AdjectivePrefix = "adj-";
constexpr std::string_view GodanPrefix = "v5";
constexpr std::string_view PotentialEnding = "る";
// The verb classes that a potential, progressive or wish form turns the verb into.
constexpr std::string_view IchidanClass = "v1";
constexpr std::string_view IAdjectiveClass = "adj-i";

// One line of the conjugation table; a verb fills every field, an adjective the ending and the stem
// before かった (in masuStem).
struct TConjugationClass {
    std::string_view name;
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
        fields.resize(6);
        classes.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
    }
    return classes;
}

const std::vector<TConjugationClass>& Classes()
{
    static const std::vector<TConjugationClass> classes = ParseClasses(EngineDataFile(ConjugationFileName));
    return classes;
}

const TConjugationClass* FindClass(std::string_view name)
{
    for (const TConjugationClass& c : Classes()) {
        if (c.name == name) {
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

std::string CopulaForm(std::string word, const TPredicateForm& form)
{
    if (form.request) {
        return word + (form.negative ? "にならないでください" : "にしてください");
    }
    if (form.negative) {
        return word + (form.past ? "ではありませんでした" : "ではありません");
    }
    return word + (form.past ? "でした" : "です");
}

std::optional<std::string> AdjectiveForm(std::string_view word, const TConjugationClass& c, const TPredicateForm& form)
{
    const std::optional<std::string> root = Root(word, c);
    if (!root) {
        return std::nullopt;
    }
    const std::string stem = *root + std::string(c.masuStem);
    if (form.request) {
        return stem + (form.negative ? "くならないでください" : "くしてください");
    }
    if (form.negative) {
        return stem + (form.past ? "くなかったです" : "くないです");
    }
    return (form.past ? stem + "かった" : std::string(word)) + "です";
}

std::optional<std::string> VerbForm(std::string_view word, const TConjugationClass& c, TPredicateForm form)
{
    const std::optional<std::string> root = Root(word, c);
    if (!root) {
        return std::nullopt;
    }
    // Potential and progressive forms are ichidan verbs of their own (読める, 読んでいる): conjugate those.
    if (form.aspect == TPredicateAspect::Potential) {
        form.aspect = TPredicateAspect::Simple;
        return PolitePredicate(*root + std::string(c.potentialStem) + "る", IchidanClass, form);
    }
    if (form.aspect == TPredicateAspect::Progressive && !form.request) {
        form.aspect = TPredicateAspect::Simple;
        return PolitePredicate(*root + std::string(c.teForm) + "いる", IchidanClass, form);
    }
    if (form.request) {
        return form.negative ? *root + std::string(c.naiStem) + "ないでください" : *root + std::string(c.teForm) + "ください";
    }
    if (form.aspect == TPredicateAspect::Obligation) {
        // "must not" forbids: 読んではいけません.
        if (form.negative) {
            return *root + std::string(c.teForm) + "はいけません";
        }
        return *root + std::string(c.naiStem) + (form.past ? "なければなりませんでした" : "なければなりません");
    }
    const std::string masuStem = *root + std::string(c.masuStem);
    if (form.suggestion) {
        return masuStem + "ましょう";
    }
    if (form.aspect == TPredicateAspect::Wish) {
        form.aspect = TPredicateAspect::Simple;
        return PolitePredicate(masuStem + "たい", IAdjectiveClass, form);
    }
    if (form.negative) {
        return masuStem + (form.past ? "ませんでした" : "ません");
    }
    return masuStem + (form.past ? "ました" : "ます");
}

} // namespace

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
    if (conjugationClass == NounClass || conjugationClass == NaAdjectiveClass) {
        return CopulaForm(std::string(word), form);
    }
    const TConjugationClass* c = FindClass(conjugationClass);
    if (c == nullptr) {
        return std::nullopt;
    }
    return conjugationClass.starts_with(AdjectivePrefix) ? AdjectiveForm(word, *c, form) : VerbForm(word, *c, form);
}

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

std::string GodanOfPotential(std::string_view potential)
{
    // One kana at least before the potential stem and る: "せる" alone is no verb.
    constexpr std::size_t ShortestPotential = 6;
    if (potential.size() < ShortestPotential || !potential.ends_with(PotentialEnding)) {
        return {};
    }
    const std::string_view stem = potential.substr(0, potential.size() - PotentialEnding.size());
    for (const TConjugationClass& c : Classes()) {
        if (c.name.starts_with(GodanPrefix) && !c.potentialStem.empty() && stem.ends_with(c.potentialStem)) {
            return std::string(stem.substr(0, stem.size() - c.potentialStem.size())) + std::string(c.ending);
        }
    }
    return {};
}
