#include "Fragments.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"
#include "engine/english/EnglishMorphology.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct TOpening {
    std::string_view opening; // lower case, with the blank after it
    TFragmentKind kind;
};

constexpr std::array Openings{
    TOpening{"unable to ", TFragmentKind::CannotDo},     TOpening{"cannot ", TFragmentKind::CannotDo},
    TOpening{"can't ", TFragmentKind::CannotDo},          TOpening{"can not ", TFragmentKind::CannotDo},
    TOpening{"could not ", TFragmentKind::CouldNotDo},    TOpening{"couldn't ", TFragmentKind::CouldNotDo},
    TOpening{"failed to ", TFragmentKind::FailedToDo},
};

// The subject the parser is given.
constexpr std::string_view PutInSubject = "I";
// Asking to be sure of an act is asking leave to do it: 削除してもいいですか.
constexpr std::string_view ConfirmOpening = "are you sure you want to ";
constexpr std::string_view LeaveAsked = "May I";
// A thing and its participle ("File saved") is told in full with these.
constexpr std::string_view DoneToArticle = "The";
constexpr std::string_view DoneToBe = "was";
constexpr std::string_view DoneToBePlural = "were";
constexpr std::string_view NotWord = "not";
// "Update failed": a thing that failed did so itself, and takes no "was".
constexpr std::string_view FailedEnding = " failed";
constexpr std::size_t LongestDoneToThing = 3;
// Words that make a line something other than a thing and its participle.
constexpr std::array NotAThing{std::string_view("i"),    std::string_view("you"),  std::string_view("he"),
                               std::string_view("she"),  std::string_view("it"),   std::string_view("we"),
                               std::string_view("they"), std::string_view("is"),   std::string_view("are"),
                               std::string_view("was"),  std::string_view("were"), std::string_view("has"),
                               std::string_view("have"), std::string_view("had"),  std::string_view("not"),
                               std::string_view("the"),  std::string_view("a"),    std::string_view("an"),
                               std::string_view("to"),   std::string_view("please"), std::string_view("this"),
                               std::string_view("that"), std::string_view("and"),  std::string_view("or"),
                               std::string_view("nothing"), std::string_view("nobody"), std::string_view("something"),
                               std::string_view("everything"), std::string_view("anything"), std::string_view("someone"),
                               std::string_view("everyone")};
constexpr std::string_view NotFoundEnding = " not found";
constexpr std::string_view NoOpening = "no ";
constexpr std::string_view NoSuchOpening = "no such ";
constexpr std::string_view DoesNotExist = " does not exist";
// "Saving the document": the act under way, said of the program as "I am saving the document".
constexpr std::string_view InProgressOpening = "I am ";
constexpr std::string_view IngEnding = "ing";
constexpr std::size_t LongestInProgress = 8; // words; a longer line is a sentence of its own
// Words that give an -ing line a verb of its own ("Saving the file failed", "Loading is slow").
constexpr std::array FiniteWords{std::string_view("is"),    std::string_view("are"),  std::string_view("was"),
                                 std::string_view("were"),  std::string_view("has"),  std::string_view("have"),
                                 std::string_view("had"),   std::string_view("will"), std::string_view("can"),
                                 std::string_view("failed"), std::string_view("may"),  std::string_view("must"),
                                 std::string_view("should"), std::string_view("does"), std::string_view("do"),
                                 std::string_view("did"),   std::string_view("takes"), std::string_view("took")};
// "Meeting notes", "Printing options" name a thing; "Saving changes..." tells an act. An -ing word and a
// bare noun are an act only before the trailing dots of a thing under way; a determiner, a number or one of
// these words after the -ing word makes it a verb in any line.
constexpr std::array InProgressSecondWords{std::string_view("the"),  std::string_view("a"),    std::string_view("an"),
                                           std::string_view("this"), std::string_view("these"), std::string_view("your"),
                                           std::string_view("my"),   std::string_view("all"),  std::string_view("to"),
                                           std::string_view("for"),  std::string_view("from"), std::string_view("into"),
                                           std::string_view("with"), std::string_view("it"),   std::string_view("them")};
constexpr std::string_view UnderWayDots = "..";

// The modal that says what the message says.
std::string_view ModalOf(TFragmentKind kind)
{
    return kind == TFragmentKind::CannotDo || kind == TFragmentKind::NotFound ? "cannot" : "could not";
}

// The sentence without its end marks and the blanks before them, and the marks.
std::pair<std::string_view, std::string> SplitEndMark(std::string_view sentence)
{
    std::size_t end = sentence.size();
    std::string marks;
    static constexpr std::string_view Ellipsis = "…";
    while (end > 0) {
        if (sentence.substr(0, end).ends_with(Ellipsis)) {
            end -= Ellipsis.size();
            marks.insert(0, "...");
            continue;
        }
        if (sentence[end - 1] != '.' && sentence[end - 1] != '!' && sentence[end - 1] != '?' && sentence[end - 1] != ' ') {
            break;
        }
        --end;
        if (sentence[end] != ' ') {
            marks.insert(marks.begin(), sentence[end]);
        }
    }
    return {sentence.substr(0, end), marks};
}

// The first letter in lower case, unless the word looks like a name or an acronym ("File" but not "USB").
std::string LowerFirstWord(std::string_view text)
{
    std::string result(text);
    const bool secondIsCapital = result.size() > 1 && result[1] >= 'A' && result[1] <= 'Z';
    if (!result.empty() && result[0] >= 'A' && result[0] <= 'Z' && !secondIsCapital) {
        result[0] = static_cast<char>(result[0] - 'A' + 'a');
    }
    return result;
}

// The words of a text split at its blanks; nothing when any holds more than letters.
std::vector<std::string> LetterWords(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        if (word.empty() || !std::all_of(word.begin(), word.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; })) {
            return {};
        }
        words.emplace_back(word);
        start = end + 1;
    }
    return words;
}

// Whether the word is a verb's past participle: "saved", "denied", "lost".
bool IsPastParticiple(const std::string& word)
{
    const std::vector<std::string> bases = BaseFormCandidates(word);
    return std::any_of(bases.begin(), bases.end(), [&](const std::string& base) { return PastParticiple(base) == word; });
}

// "Permission denied", "File saved", "Operation not permitted": one to three words of a thing, then a
// participle (with "not" before it), and nothing else. The words of the thing, or nothing.
std::vector<std::string> DoneToThing(const std::string& lower)
{
    std::vector<std::string> words = LetterWords(lower);
    if (words.size() < 2 || !IsPastParticiple(words.back())) {
        return {};
    }
    words.pop_back();
    if (words.size() > 1 && words.back() == NotWord) {
        words.pop_back();
    }
    const bool thing = words.size() <= LongestDoneToThing && std::none_of(words.begin(), words.end(), [](const std::string& word) {
        return std::find(NotAThing.begin(), NotAThing.end(), word) != NotAThing.end();
    });
    return thing ? words : std::vector<std::string>{};
}

// "Changes", "files": a plural thing takes "were".
bool LooksPlural(std::string_view thing) { return thing.ends_with('s') && !thing.ends_with("ss"); }

// "No internet connection", "No files selected": none of a thing of software, or of things, is there
// (or was done to): "There is no internet connection", "The files were not selected". "No smoking",
// "No entry" forbid, and are no such line.
std::optional<std::string> NoThingSentence(std::string_view body, const std::string& lower)
{
    if (!lower.starts_with(NoOpening) || lower.starts_with(NoSuchOpening) || lower.ends_with(" found")) {
        return std::nullopt;
    }
    std::vector<std::string> words = LetterWords(lower.substr(NoOpening.size()));
    const bool done = words.size() >= 2 && IsPastParticiple(words.back());
    const std::size_t thingEnd = done ? words.size() - 1 : words.size();
    if (thingEnd == 0 || thingEnd > LongestDoneToThing ||
        std::any_of(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(thingEnd), [](const std::string& word) {
            return std::find(NotAThing.begin(), NotAThing.end(), word) != NotAThing.end();
        })) {
        return std::nullopt;
    }
    const std::string& head = words[thingEnd - 1];
    if (!LooksPlural(head) && !IsSoftwareWord(head)) {
        return std::nullopt;
    }
    std::string thing(body.substr(NoOpening.size()));
    if (done) {
        thing.resize(thing.rfind(' '));
        return std::string(DoneToArticle) + " " + LowerFirstWord(thing) + " " +
               std::string(LooksPlural(head) ? DoneToBePlural : DoneToBe) + " not " + words.back();
    }
    return std::string(LooksPlural(head) ? "There are no " : "There is no ") + thing;
}

// "Saving the document", "Downloading updates", "Loading": a line that opens with an -ing form and holds
// no verb of its own nor a comma tells what is under way. The full sentence for it, or nothing; whether
// the -ing word is a verb at all is the rules' to find.
std::optional<std::string> InProgressSentence(std::string_view body, const std::string& lower, std::string_view mark)
{
    if (lower.find(',') != std::string::npos) {
        return std::nullopt;
    }
    const std::string first = lower.substr(0, lower.find(' '));
    if (first.size() <= IngEnding.size() + 2 || !first.ends_with(IngEnding) ||
        !std::all_of(first.begin(), first.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
        return std::nullopt;
    }
    std::size_t words = 0;
    for (std::size_t start = 0; start < lower.size();) {
        const std::size_t end = std::min(lower.find(' ', start), lower.size());
        const std::string_view word = std::string_view(lower).substr(start, end - start);
        if (std::find(FiniteWords.begin(), FiniteWords.end(), word) != FiniteWords.end()) {
            return std::nullopt;
        }
        ++words;
        start = end + 1;
    }
    if (words > LongestInProgress) {
        return std::nullopt;
    }
    if (words > 1 && !mark.starts_with(UnderWayDots)) {
        const std::size_t second = first.size() + 1;
        const std::string_view next = std::string_view(lower).substr(second, lower.find(' ', second) - second);
        if (!(next.front() >= '0' && next.front() <= '9') &&
            std::find(InProgressSecondWords.begin(), InProgressSecondWords.end(), next) == InProgressSecondWords.end()) {
            return std::nullopt;
        }
    }
    return std::string(InProgressOpening) + first + std::string(body.substr(first.size()));
}

} // namespace

TEnglishFragment ReadFragment(std::string_view sentence)
{
    const auto [body, trailingMark] = SplitEndMark(sentence);
    // "Connecting to the server...": the parser reads the dots of a line that trails off as one full stop.
    const std::string mark = trailingMark.starts_with(UnderWayDots) ? std::string(".") : trailingMark;
    const std::string lower = Lower(body);
    if (lower.starts_with(ConfirmOpening) && lower.size() > ConfirmOpening.size() && mark == "?") {
        return {TFragmentKind::Confirm, std::string(LeaveAsked) + " " + std::string(body.substr(ConfirmOpening.size())) + mark, true};
    }
    for (const TOpening& opening : Openings) {
        if (lower.starts_with(opening.opening) && lower.size() > opening.opening.size()) {
            const std::string_view rest = body.substr(opening.opening.size());
            return {opening.kind, std::string(PutInSubject) + " " + std::string(ModalOf(opening.kind)) + " " + std::string(rest) + mark,
                    true};
        }
    }
    // "File not found", "No results found": what was looked for is the object of "find".
    if (lower.ends_with(NotFoundEnding) && lower.size() > NotFoundEnding.size()) {
        const std::string_view thing = body.substr(0, body.size() - NotFoundEnding.size());
        return {TFragmentKind::NotFound,
                std::string(PutInSubject) + " " + std::string(ModalOf(TFragmentKind::NotFound)) + " find the " +
                    LowerFirstWord(thing) + mark,
                true};
    }
    if (lower.starts_with(NoOpening) && lower.ends_with(" found") && lower.size() > NoOpening.size() + 6) {
        std::string_view thing = body.substr(NoOpening.size(), body.size() - NoOpening.size() - 6);
        // "No results were found", "No match was found": the same as "No results found".
        for (const std::string_view be : {std::string_view(" were"), std::string_view(" was")}) {
            if (Lower(thing).ends_with(be) && thing.size() > be.size()) {
                thing.remove_suffix(be.size());
                break;
            }
        }
        return {TFragmentKind::NotFound,
                std::string(PutInSubject) + " " + std::string(ModalOf(TFragmentKind::NotFound)) + " find any " +
                    std::string(thing) + mark,
                true};
    }
    if (lower.starts_with(NoSuchOpening) && !LetterWords(lower).empty() && lower.size() > NoSuchOpening.size()) {
        return {TFragmentKind::NoSuch,
                std::string(DoneToArticle) + " " + std::string(body.substr(NoSuchOpening.size())) + std::string(DoesNotExist) + mark,
                false};
    }
    if (const std::optional<std::string> none = NoThingSentence(body, lower)) {
        return {TFragmentKind::NoThing, *none + mark, false};
    }
    if (const std::optional<std::string> doing = InProgressSentence(body, lower, trailingMark)) {
        return {TFragmentKind::InProgress, *doing + (mark.empty() ? std::string(".") : mark), true};
    }
    if (const std::vector<std::string> thing = lower.ends_with(NotFoundEnding) ? std::vector<std::string>{} : DoneToThing(lower);
        !thing.empty()) {
        // The thing as written (its capitals kept), then "was" and the rest: "The operation was not permitted".
        std::size_t thingEnd = 0;
        for (std::size_t k = 0; k < thing.size(); ++k) {
            thingEnd = body.find(' ', k == 0 ? 0 : thingEnd + 1);
        }
        const std::string_view rest = body.substr(thingEnd);
        const bool failed = rest == FailedEnding;
        return {TFragmentKind::DoneTo,
                std::string(DoneToArticle) + " " + LowerFirstWord(body.substr(0, thingEnd)) +
                    (failed ? "" : " " + std::string(LooksPlural(thing.back()) ? DoneToBePlural : DoneToBe)) + std::string(rest) + mark,
                false};
    }
    return {TFragmentKind::None, std::string(sentence), false};
}

std::optional<std::string> GoAheadQuestion(std::string_view sentence, bool onScreen)
{
    static constexpr std::string_view WantOpening = "do you want to ";
    static constexpr std::string_view ActOpening = "Do you ";
    const auto [body, mark] = SplitEndMark(sentence);
    const std::string lower = Lower(body);
    if (mark != "?" || !lower.starts_with(WantOpening) || lower.size() == WantOpening.size()) {
        return std::nullopt;
    }
    // "Do you want to go to the party?" asks a wish; only acts a program asks leave for are its questions.
    static constexpr std::string_view GoAheadSlot = "go-ahead";
    static const std::vector<std::string> acts = [] {
        std::vector<std::string> words;
        for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile("software-senses.tsv"))) {
            if (fields.size() >= 2 && fields[0] == GoAheadSlot) {
                words.emplace_back(fields[1]);
            }
        }
        return words;
    }();
    const std::string act = lower.substr(WantOpening.size(), lower.find(' ', WantOpening.size()) - WantOpening.size());
    if (std::find(acts.begin(), acts.end(), act) == acts.end()) {
        return std::nullopt;
    }
    static constexpr std::array Pointing{std::string_view("the"), std::string_view("this"), std::string_view("these"),
                                         std::string_view("all")};
    const std::size_t next = WantOpening.size() + act.size() + 1;
    const std::string after = next < lower.size() ? lower.substr(next, lower.find(' ', next) - next) : std::string();
    if (!onScreen && std::find(Pointing.begin(), Pointing.end(), after) == Pointing.end()) {
        return std::nullopt;
    }
    return std::string(ActOpening) + std::string(body.substr(WantOpening.size())) + mark;
}

bool IsSoftwareWord(std::string_view lowerWord)
{
    static constexpr std::string_view CueSlot = "cue";
    static const std::vector<std::string> cues = [] {
        std::vector<std::string> words;
        for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile("software-senses.tsv"))) {
            if (fields.size() >= 2 && fields[0] == CueSlot) {
                words.emplace_back(fields[1]);
            }
        }
        return words;
    }();
    return std::find(cues.begin(), cues.end(), lowerWord) != cues.end();
}

bool IsKeyName(std::string_view lowerWord)
{
    static constexpr std::string_view KeySlot = "key";
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> words;
        for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile("software-senses.tsv"))) {
            if (fields.size() >= 2 && fields[0] == KeySlot) {
                words.emplace_back(fields[1]);
            }
        }
        return words;
    }();
    return std::find(keys.begin(), keys.end(), lowerWord) != keys.end();
}

bool ReadsAsSoftwareText(std::string_view sentence)
{
    const auto [body, mark] = SplitEndMark(sentence);
    if (mark.empty() || ReadFragment(sentence).kind != TFragmentKind::None) {
        return true;
    }
    const std::string lower = Lower(body);
    std::size_t start = 0;
    while (start < lower.size()) {
        std::size_t end = start;
        while (end < lower.size() && ((lower[end] >= 'a' && lower[end] <= 'z') || lower[end] == '-')) {
            ++end;
        }
        if (end > start && IsSoftwareWord(std::string_view(lower).substr(start, end - start))) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

std::optional<TSentenceOpener> ReadSentenceOpener(std::string_view sentence)
{
    static const std::vector<std::pair<std::string, std::string>> openers = [] {
        std::vector<std::pair<std::string, std::string>> rows;
        for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile("sentence-openers.tsv"))) {
            if (fields.size() >= 2) {
                rows.emplace_back(fields[0], fields[1]);
            }
        }
        return rows;
    }();
    const std::string lower = Lower(sentence);
    for (const auto& [english, japanese] : openers) {
        const bool label = english.ends_with(':'); // "note:": a label before its colon
        // "note that": the clause it opens follows with no comma ("Note that this cannot be undone").
        const bool bound = label || english.ends_with(" that");
        const std::string opening = bound ? english + " " : english + ", ";
        if (lower.starts_with(opening) && lower.size() > opening.size()) {
            std::string rest(sentence.substr(opening.size()));
            if (rest.front() >= 'a' && rest.front() <= 'z') {
                rest.front() = static_cast<char>(rest.front() - 'a' + 'A');
            }
            return TSentenceOpener{japanese, std::move(rest), label ? "：" : "、"};
        }
    }
    // A phrase of more than one word said last ("This option is disabled by default.", "Restart it if
    // necessary") still opens the Japanese sentence; a single word ("first", "then") may be the act's own.
    std::string_view body = lower;
    while (!body.empty() && (body.back() == '.' || body.back() == '!' || body.back() == '?')) {
        body.remove_suffix(1);
    }
    const std::string_view endMark = std::string_view(sentence).substr(body.size());
    for (const auto& [english, japanese] : openers) {
        if (english.find(' ') == std::string::npos || english.ends_with(':') || english.ends_with(" that")) {
            continue;
        }
        const std::string closing = " " + english;
        if (body.size() > closing.size() + 1 && body.ends_with(closing)) {
            std::string_view restBody = sentence.substr(0, body.size() - closing.size());
            if (restBody.ends_with(',')) {
                restBody.remove_suffix(1);
            }
            if (restBody.find(',') != std::string_view::npos) {
                continue; // the phrase may close only the last of several clauses
            }
            return TSentenceOpener{japanese, std::string(restBody) + std::string(endMark), "、"};
        }
    }
    return std::nullopt;
}
