#pragma once

#include <optional>
#include <string>
#include <string_view>

// Lines of English that are no full sentence but common in software and help texts: messages that leave
// their subject out ("Unable to open the file.", "Could not connect to the server.", "Failed to save the
// file.", "File not found."). Each is read as the full sentence it stands for, whose subject the
// translation then leaves out again, as Japanese messages do.

enum class TFragmentKind {
    None,       // a sentence as it stands
    CannotDo,   // "Unable to ...", "Cannot ...", "Can't ...": not possible now
    CouldNotDo, // "Could not ...", "Couldn't ...": was not possible
    FailedToDo, // "Failed to ...": tried, and it did not happen
    NotFound,   // "File not found.", "No results found."
    Confirm,    // "Are you sure you want to delete this file?": may the program do it
    DoneTo,     // "Permission denied.", "File saved.": a thing and what was done to it
    NoSuch,     // "No such file or directory.": the thing does not exist
    NoThing,    // "No internet connection.", "No files selected.": there is none (of it done to)
    InProgress, // "Saving the document...", "Loading.": what the program is doing now
};

struct TEnglishFragment {
    TFragmentKind kind = TFragmentKind::None;
    std::string sentence; // what the parser reads: "I cannot open the file."; the line itself for None
    bool dropSubject = false; // the subject was put in for the parser, and is no part of the translation
};

// The fragment a sentence (its end mark included, when it has one) is, and the full sentence for it.
TEnglishFragment ReadFragment(std::string_view sentence);

// Whether a sentence reads as the text of software, whose words then take their sense on a screen
// (window: ウィンドウ): a message that leaves its subject out, a line with no end mark (a menu's item, a
// heading), or a line with a word of software-senses.tsv's cues ("file", "click", "menu").
bool ReadsAsSoftwareText(std::string_view sentence);

// "Do you want to save the changes?" of a program asks whether to go ahead (変更を保存しますか), not what
// the user wishes: the question of the act itself, "Do you save the changes?", its "you" no part of the
// translation; nothing for another line. Outside software text (`onScreen` false) only an act on a thing
// pointed at ("the changes", "this file") is such a question: "Do you want to save money?" asks a wish.
std::optional<std::string> GoAheadQuestion(std::string_view sentence, bool onScreen);

// Whether a lower-case word is one of those cues.
bool IsSoftwareWord(std::string_view lowerWord);

// Whether a lower-case word names a key of the keyboard or a button of any dialog (software-senses.tsv's
// "key" rows: esc, tab, shift, ok), which a line of software leaves as it is written: "Press Esc to cancel".
bool IsKeyName(std::string_view lowerWord);

// A phrase that opens the sentence before its comma ("For example, ...", "By default, ...") or a label
// before its colon ("Note: ..."): its Japanese (例えば, デフォルトでは, 注) and the rest of the sentence,
// its first letter made a capital; nothing when the sentence opens with none of sentence-openers.tsv.
// A phrase of several words said last ("... is disabled by default.") is read as if it opened the sentence.
struct TSentenceOpener {
    std::string japanese;
    std::string rest;
    std::string joint = "、"; // what follows the Japanese: 、 after a phrase, ： after a label ("Note: ...")
};
std::optional<TSentenceOpener> ReadSentenceOpener(std::string_view sentence);
