#include "Fragments.h"

#include "engine/english/EnglishMorphology.h"

#include <array>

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
constexpr std::string_view NotFoundEnding = " not found";
constexpr std::string_view NoOpening = "no ";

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
    while (end > 0 && (sentence[end - 1] == '.' || sentence[end - 1] == '!' || sentence[end - 1] == '?' ||
                       sentence[end - 1] == ' ')) {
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

} // namespace

TEnglishFragment ReadFragment(std::string_view sentence)
{
    const auto [body, mark] = SplitEndMark(sentence);
    const std::string lower = Lower(body);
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
        const std::string_view thing = body.substr(NoOpening.size(), body.size() - NoOpening.size() - 6);
        return {TFragmentKind::NotFound,
                std::string(PutInSubject) + " " + std::string(ModalOf(TFragmentKind::NotFound)) + " find any " +
                    std::string(thing) + mark,
                true};
    }
    return {TFragmentKind::None, std::string(sentence), false};
}
