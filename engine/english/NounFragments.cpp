#include "NounFragments.h"

#include "engine/english/EnglishMorphology.h"
#include "engine/english/Fragments.h"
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
                                 std::string_view("him"),  std::string_view("her"),  std::string_view("me"),
                                 std::string_view("us"),   std::string_view("them"), std::string_view("nobody"),
                                 std::string_view("nothing"), std::string_view("someone"), std::string_view("something"),
                                 // words that deny a verb by themselves: a noun phrase would drop the denial
                                 std::string_view("none"), std::string_view("neither"), std::string_view("nor"),
                                 std::string_view("hardly"), std::string_view("rarely"), std::string_view("seldom"),
                                 std::string_view("scarcely"), std::string_view("barely")};
constexpr std::string_view EndMark = "。";
constexpr std::string_view Ellipsis = "...";
constexpr std::string_view EllipsisCharacter = "…";
constexpr std::string_view Gerund = "ing";
constexpr std::string_view PoliteEnding = "ます";
constexpr std::string_view Underway = "中"; // 読み込み中: in the middle of loading
// Runs of words looked up as one noun: "user name", "disk space".
constexpr std::size_t LongestRun = 2;

// An empty result stands both for a refused text and for one without words; the caller treats the
// two alike. An apostrophe also refuses the text, so "don't" need not be among the clause words.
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
                // A moved-from string has no guaranteed content, so it is emptied before the next
                // word is gathered.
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
    // The words as written come first, so a plural with an entry of its own is not reduced to its
    // singular.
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

// The characters of the CJK unified ideographs in a UTF-8 text.
std::size_t KanjiCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned>(static_cast<unsigned char>(text[at])); };
        if ((byte(i) & 0xF0) == 0xE0) {
            const unsigned codePoint = (byte(i) & 0x0F) << 12 | (byte(i + 1) & 0x3F) << 6 | (byte(i + 2) & 0x3F);
            count += codePoint >= 0x4E00 && codePoint <= 0x9FFF ? 1 : 0;
            i += 2;
        }
    }
    return count;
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
        // The core lexicon's adjective that is a noun in Japanese takes の ("recent": 最近の); the
        // dictionary's such words join the compound ("internal": 内部).
        const auto coreAdjective = last ? std::nullopt : chooser.Core(words[i], TWordSlot::Adjective);
        if (coreAdjective && coreAdjective->conjugationClass == "n") {
            japanese += Attributive(coreAdjective->text, coreAdjective->conjugationClass);
        } else if (adjective && adjective->conjugationClass != "n") {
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

std::optional<std::string> TranslateProgressLine(std::string_view line, const TWordChooser& chooser)
{
    std::string_view body = line;
    while (!body.empty() && body.back() == ' ') {
        body.remove_suffix(1);
    }
    if (body.ends_with(Ellipsis)) {
        body.remove_suffix(Ellipsis.size());
    } else if (body.ends_with(EllipsisCharacter)) {
        body.remove_suffix(EllipsisCharacter.size());
    } else {
        return std::nullopt;
    }
    const std::vector<std::string> words = Words(body);
    if (words.size() != 1 || !words.front().ends_with(Gerund)) {
        return std::nullopt;
    }
    for (const std::string& base : BaseFormCandidates(words.front())) {
        const auto verb = PresentParticiple(base) == words.front() ? chooser.Choose(base, TWordSlot::VerbWithObject) : std::nullopt;
        if (!verb) {
            continue;
        }
        if (verb->conjugationClass == "vs") {
            return verb->text + std::string(Underway); // 保存中
        }
        // The stem of a compound verb is its noun: 読み込む, 読み込みます, 読み込み中; that of a simple
        // one need not be (思い中 says nothing), and is left.
        const std::optional<std::string> polite = PolitePredicate(verb->text, verb->conjugationClass, {});
        if (polite && polite->ends_with(PoliteEnding) && KanjiCount(*polite) >= 2) {
            return polite->substr(0, polite->size() - PoliteEnding.size()) + std::string(Underway);
        }
    }
    return std::nullopt;
}

bool OpensAsLabel(std::string_view line, const TWordChooser& chooser, const TEnglishFrequency& frequency)
{
    constexpr std::size_t LongestLabel = 3;
    const std::vector<std::string> words = Words(line);
    if (words.size() < 2 || words.size() > LongestLabel || !chooser.Core(words.front(), TWordSlot::Adjective)) {
        return false;
    }
    // The last word is the head: a word of software ("files") or a noun more than a verb; "Old people
    // walk" says what they do.
    std::vector<std::string> forms = BaseFormCandidates(words.back());
    forms.push_back(words.back());
    return std::any_of(forms.begin(), forms.end(), [&](const std::string& form) {
        return IsSoftwareWord(form) || frequency.Count(form, TEnglishPart::Noun) > frequency.Count(form, TEnglishPart::Verb);
    });
}
