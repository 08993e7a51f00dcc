#pragma once

#include <string>
#include <string_view>
#include <vector>

// The user's own words: a UTF-8 file, one pair a line, "English<TAB>Japanese[<TAB>part of speech]"; a line
// whose first non-blank character is "#" is a comment, blank lines are skipped. The part of speech is
// "noun" (the default), "name", "adjective" or "verb", a verb or adjective optionally followed by its class
// where the ending leaves it open ("verb ichidan", "verb godan", "adjective na", "adjective i").

enum class TUserWordKind { Noun, Name, Adjective, Verb };

struct TUserWord {
    std::string english;
    std::string japanese;
    TUserWordKind kind = TUserWordKind::Noun;
    std::string wordClass; // "ichidan", "godan", "i", "na", or empty when not given
    int line = 0;

    bool operator==(const TUserWord&) const = default;
};

struct TUserWordList {
    std::vector<TUserWord> words;
    // One message per line skipped, or for a file that could not be read at all:
    // "FILE:LINE: what is wrong" or "FILE: what is wrong".
    std::vector<std::string> problems;
};

// Fixed default path of the list: $XDG_CONFIG_HOME/remuto/words.tsv, ~/.config/remuto/words.tsv when that
// is unset or not absolute; empty without a home either.
std::string DefaultUserWordsPath();

// The words of the text of a file named fileName (used in the messages). Text that is not UTF-8 gives no
// words and one problem naming its first such line: the file is not guessed at.
TUserWordList ParseUserWords(std::string_view text, std::string_view fileName);

// Reads and parses the file; a missing file is an empty list without problems.
TUserWordList ReadUserWords(const std::string& path);
