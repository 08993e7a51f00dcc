#include "NounFragments.h"

#include "engine/english/EnglishMorphology.h"
#include "engine/japanese/JapaneseConjugation.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr std::array Articles{std::string_view("the"), std::string_view("a"), std::string_view("an")};
// Words that make a line a clause, or a phrase this does not write.
constexpr std::array ClauseWords{std::string_view("is"),   std::string_view("are"),  std::string_view("was"),
                                 std::string_view("were"), std::string_view("be"),   std::string_view("been"),
                                 std::string_view("has"),  std::string_view("have"), std::string_view("had"),
                                 std::string_view("do"),   std::string_view("does"), std::string_view("did"),
                                 std::string_view("not"),  std::string_view("no"),   std::string_view("can"),
                                 std::string_view("will"), std::string_view("to"),   std::string_view("and"),
                                 std::string_view("or"),   std::string_view("of"),   std::string_view("i"),
                                 std::string_view("you"),  std::string_view("it"),   std::string_view("please"),
                                 std::string_view("he"),   std::string_view("she"),  std::string_view("we"),
                                 std::string_view("they"), std::string_view("never"), std::string_view("cannot"),
                                 // words that deny a verb by themselves: a noun phrase would drop the denial
                                 std::string_view("nobody"), std::string_view("nothing"), std::string_view("none"),
                                 std::string_view("neither"), std::string_view("nor"), std::string_view("hardly"),
                                 std::string_view("rarely"), std::string_view("seldom"), std::string_view("scarcely"),
                                 std::string_view("barely")};
constexpr std::string_view EndMark = "。";
// Runs of words looked up as one noun: "user name", "disk space".
constexpr std::size_t LongestRun = 2;

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-') {
            word.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        } else if (c == ' ') {
            if (!word.empty()) {
                words.push_back(std::move(word));
                word.clear();
            }
        } else {
            return {}; // digits, marks inside the line: no plain noun phrase
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

// A noun for the words, as they stand or in the singular.
std::optional<TJapaneseWord> NounFor(std::string_view words, const TWordChooser& chooser)
{
    if (auto noun = chooser.Choose(words, TWordSlot::Noun)) {
        return noun;
    }
    for (const std::string& base : BaseFormCandidates(words)) {
        if (auto noun = chooser.Choose(base, TWordSlot::Noun)) {
            return noun;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> TranslateNounFragment(std::string_view line, const TWordChooser& chooser,
                                                 const TEnglishFrequency& frequency)
{
    std::string_view body = line;
    bool endMark = false;
    while (!body.empty() && (body.back() == '.' || body.back() == ' ')) {
        endMark = endMark || body.back() == '.';
        body.remove_suffix(1);
    }
    std::vector<std::string> words = Words(body);
    if (words.empty() || frequency.IsVerb(words.front())) {
        return std::nullopt;
    }
    for (const std::string& word : words) {
        if (std::find(ClauseWords.begin(), ClauseWords.end(), word) != ClauseWords.end()) {
            return std::nullopt;
        }
    }
    std::string japanese;
    for (std::size_t i = 0; i < words.size();) {
        if (i == 0 && std::find(Articles.begin(), Articles.end(), words[i]) != Articles.end()) {
            ++i;
            continue;
        }
        const bool last = i + 1 == words.size();
        bool placed = false;
        for (std::size_t length = std::min(LongestRun, words.size() - i); length >= 2 && !placed; --length) {
            std::string run = words[i];
            for (std::size_t k = 1; k < length; ++k) {
                run += " " + words[i + k];
            }
            if (const auto noun = NounFor(run, chooser)) {
                japanese += noun->text;
                i += length;
                placed = true;
            }
        }
        if (placed) {
            continue;
        }
        // Before the head, an adjective is written as one; the head, and any word that is no adjective,
        // is a noun of the compound.
        const auto adjective = last ? std::nullopt : chooser.Choose(words[i], TWordSlot::Adjective);
        if (adjective && adjective->conjugationClass != "n") {
            japanese += Attributive(adjective->text, adjective->conjugationClass);
        } else if (const auto noun = NounFor(words[i], chooser)) {
            japanese += noun->text;
        } else {
            return std::nullopt;
        }
        ++i;
    }
    if (japanese.empty()) {
        return std::nullopt;
    }
    return endMark ? japanese + std::string(EndMark) : japanese;
}
