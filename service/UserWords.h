#pragma once

#include "engine/dictionary/UserDictionary.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

class TEngine;

// The user's own words: a UTF-8 file, one pair a line, "English<TAB>Japanese[<TAB>part of speech]"; a line
// whose first non-blank character is "#" is a comment, blank lines are skipped. The part of speech is
// "noun" (the default), "name", "adjective" or "verb", a verb or adjective optionally followed by its class
// where the ending leaves it open ("verb ichidan", "verb godan", "adjective na", "adjective i").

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

// One line for the service's log.
using TLogLine = std::function<void(std::string_view)>;

// Keeps an engine's user words in step with their file: read at once, then again whenever the file has
// changed (another inode, size, modification or change time), looked at no more than once a second.
// The new words are built aside while requests go on with the old ones, then swapped in.
class TUserWordsWatcher {
public:
    // Reads the file now and gives its words to the engine, which must outlive the watcher; each
    // problem with the file is a line of `log`.
    TUserWordsWatcher(std::string path, TEngine& engine, TLogLine log);

    // Reloads the file when it has changed since it was last read and the last look is a second old.
    // Safe from many threads: one looks, the others go on at once.
    void CheckForChange();

private:
    struct TStamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        std::int64_t modified = 0; // nanoseconds
        std::int64_t changed = 0;

        bool operator==(const TStamp&) const = default;
    };

    static TStamp StampOf(const std::string& path);
    void Load(const TStamp& stamp);

    std::string path_;
    TEngine& engine_;
    TLogLine log_;
    std::mutex loading_;                      // one reload at a time; held by the thread that loads
    TStamp stamp_;                            // of the file as last read; under loading_
    std::atomic<std::int64_t> nextLookAt_{0}; // steady clock, nanoseconds
};
