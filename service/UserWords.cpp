/*
 * Turns a tab-separated word list into words for the engine and loads it again when the file
 * changes. ReadUserWords gathers the whole file, then ParseUserWords checks its encoding and
 * splits it; a line with a fault becomes a message while the other lines go on. The watcher has no
 * thread of its own: its constructor loads once, and later loads run inside CheckForChange on the
 * thread that calls it. The mutex guards the stamp of the last load, and the atomic deadline lets
 * early calls return without touching the file.
 */
#include "UserWords.h"

#include "Messages.h"

#include "engine/Engine.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char FieldSeparator = '\t';
constexpr char CommentStart = '#';
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::chrono::seconds UserWordsLookInterval{1};

struct TKindName {
    std::string_view name;
    TUserWordKind kind;
    std::string_view classes[2]; // the classes the kind may name; empty when it takes none
};

constexpr TKindName KindNames[] = {
    {"noun", TUserWordKind::Noun, {}},
    {"name", TUserWordKind::Name, {}},
    {"adjective", TUserWordKind::Adjective, {"i", "na"}},
    {"verb", TUserWordKind::Verb, {"ichidan", "godan"}},
};

// Takes off spaces only. A tab has to stay, since it divides the fields: a line holding just a tab
// is reported as lacking its English, not passed over as blank.
std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// Length of the UTF-8 sequence at the start of text, or 0 when it is not one (overlong forms, surrogates
// and values past U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view text)
{
    // Needs a non-empty text, which the loop in IsUtf8 sees to. The cast matters where char is
    // signed: a second byte such as 0x81 would turn negative and fall below low.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF; // allowed range of the second byte
    // 0xC0 and 0xC1 are left out because they could only start an overlong form.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // 0xE0 followed by less than 0xA0 would be overlong, and 0xED followed by more than 0x9F
        // would be a surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // 0xF0 needs at least 0x90 to reach U+10000, and 0xF4 at most 0x8F to stay within
        // U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size test comes first, so a sequence cut off at the end of the text is rejected before
    // byte(1) is read.
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

bool IsUtf8(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

// The kind and class named by a part-of-speech field ("verb godan"); nothing when it names none.
std::optional<std::pair<TUserWordKind, std::string>> ReadKind(std::string_view field)
{
    const std::size_t space = field.find(' ');
    const std::string_view name = field.substr(0, space);
    const std::string_view wordClass = space == std::string_view::npos ? "" : TrimBlanks(field.substr(space));
    for (const TKindName& entry : KindNames) {
        if (entry.name != name) {
            continue;
        }
        if (wordClass.empty()) {
            return std::pair{entry.kind, std::string()};
        }
        // An empty slot matches nothing, so "noun godan" finds the noun row but no class in it and
        // counts as naming no kind.
        for (const std::string_view allowed : entry.classes) {
            if (!allowed.empty() && allowed == wordClass) {
                return std::pair{entry.kind, std::string(wordClass)};
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::string DefaultUserWordsPath()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') {
        return std::string(config) + "/remuto/words.tsv";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + "/.config/remuto/words.tsv";
    }
    return {};
}

TUserWordList ParseUserWords(std::string_view text, std::string_view fileName)
{
    using ServiceMessages::Fill;
    TUserWordList list;
    // Left in place, the mark would become part of the first English word or keep a leading "#"
    // from being seen as a comment.
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    int lineNumber = 0;
    std::vector<std::string_view> lines;
    // A last line without a newline still counts, and a newline at the very end adds no empty line
    // after it.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // A file that is not UTF-8 is in some other encoding throughout: none of its lines can be trusted.
    for (const std::string_view line : lines) {
        ++lineNumber;
        if (!IsUtf8(line)) {
            const std::string where = std::string(fileName) + ":" + std::to_string(lineNumber);
            list.problems.push_back(Fill(ServiceMessages::WordsNotUtf8, {{"where", where}}));
            return list;
        }
    }

    lineNumber = 0;
    for (std::string_view line : lines) {
        ++lineNumber;
        // Lines may end in CR LF. The CR has to go before the fields are split, or it would stick
        // to the last one and turn "verb" into an unknown kind.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        const std::string_view content = TrimBlanks(line);
        if (content.empty() || content.front() == CommentStart) {
            continue;
        }
        const std::string where = std::string(fileName) + ":" + std::to_string(lineNumber);
        const auto problem = [&](std::string_view pattern, std::string_view given = {}) {
            list.problems.push_back(Fill(pattern, {{"where", where}, {"given", std::string(given)}}));
        };
        const std::size_t firstTab = line.find(FieldSeparator);
        if (firstTab == std::string_view::npos) {
            problem(ServiceMessages::WordsNoTab);
            continue;
        }
        const std::size_t secondTab = line.find(FieldSeparator, firstTab + 1);
        if (secondTab != std::string_view::npos && line.find(FieldSeparator, secondTab + 1) != std::string_view::npos) {
            problem(ServiceMessages::WordsTooManyFields);
            continue;
        }
        TUserWord word;
        word.line = lineNumber;
        word.english = TrimBlanks(line.substr(0, firstTab));
        // With tabs at 3 and 8, as between cat, neko and noun, the middle field has 8 - 3 - 1 = 4
        // characters.
        word.japanese = TrimBlanks(line.substr(firstTab + 1, secondTab == std::string_view::npos ? std::string_view::npos
                                                                                                 : secondTab - firstTab - 1));
        if (word.english.empty()) {
            problem(ServiceMessages::WordsNoEnglish);
            continue;
        }
        if (word.japanese.empty()) {
            problem(ServiceMessages::WordsNoJapanese);
            continue;
        }
        // Each pair becomes a dictionary entry, whose headword ends at a blank and whose senses "/" divides.
        if (word.japanese.find_first_of(" \t") != std::string::npos || word.japanese.find("\u3000") != std::string::npos) {
            problem(ServiceMessages::WordsBlankInJapanese);
            continue;
        }
        if (word.japanese.find('/') != std::string::npos || word.english.find('/') != std::string::npos) {
            problem(ServiceMessages::WordsSlash);
            continue;
        }
        // Without a third field word.kind keeps its default. A second tab with nothing after it
        // differs: the empty field names no kind, and the line is reported.
        if (secondTab != std::string_view::npos) {
            const std::string_view kindField = TrimBlanks(line.substr(secondTab + 1));
            const auto kind = ReadKind(kindField);
            if (!kind) {
                problem(ServiceMessages::WordsUnknownKind, kindField);
                continue;
            }
            word.kind = kind->first;
            word.wordClass = kind->second;
        }
        list.words.push_back(std::move(word));
    }
    return list;
}

TUserWordList ReadUserWords(const std::string& path)
{
    const auto unreadable = [&](int error) {
        TUserWordList list;
        list.problems.push_back(ServiceMessages::Fill(ServiceMessages::WordsCannotRead,
                                                      {{"where", path}, {"reason", std::strerror(error)}}));
        return list;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? TUserWordList() : unreadable(errno); // no list of one's own: nothing to say
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) {
            break;
        }
        // A signal that interrupts the read is no error; the read is tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            // Kept aside because close may change errno.
            const int error = errno;
            ::close(fd);
            return unreadable(error);
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return ParseUserWords(text, path);
}

TUserWordsWatcher::TUserWordsWatcher(std::string path, TEngine& engine, TLogLine log)
    : path_(std::move(path))
    , engine_(engine)
    , log_(std::move(log))
{
    // Load writes stamp_, so loading_ has to be held around it.
    const std::lock_guard lock(loading_);
    Load(StampOf(path_));
    nextLookAt_ = (std::chrono::steady_clock::now() + UserWordsLookInterval).time_since_epoch().count();
}

// A failing stat gives the default stamp, the same as for a missing file. The change time catches
// an edit that keeps the size and sets the modification time back; the inode catches a file
// replaced by renaming another over it.
TUserWordsWatcher::TStamp TUserWordsWatcher::StampOf(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return {};
    }
    const auto nanoseconds = [](const timespec& time) { return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec; };
    return {true, status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

void TUserWordsWatcher::CheckForChange()
{
    const std::int64_t now = std::chrono::steady_clock::now().time_since_epoch().count();
    std::int64_t lookAt = nextLookAt_.load(std::memory_order_relaxed);
    if (now < lookAt) {
        return;
    }
    const std::int64_t next = (std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(now)) +
                               UserWordsLookInterval).time_since_epoch().count();
    // Of several threads that saw the same deadline pass, one puts the new value in; for the
    // others the exchange fails because the value is no longer lookAt.
    if (!nextLookAt_.compare_exchange_strong(lookAt, next)) {
        return; // another request looks this time
    }
    // Does not wait. A change missed here is found at a later look, since its stamp still differs
    // from stamp_.
    const std::unique_lock lock(loading_, std::try_to_lock);
    if (!lock.owns_lock()) {
        return; // still loading the last change
    }
    // Taken before the file is read: if the file changes during the reading, the stored stamp is
    // already out of date and the next look loads again.
    const TStamp stamp = StampOf(path_);
    if (stamp != stamp_) {
        Load(stamp);
    }
}

void TUserWordsWatcher::Load(const TStamp& stamp)
{
    const TUserWordList list = ReadUserWords(path_);
    for (const std::string& problem : list.problems) {
        log_(problem);
    }
    // No words at all, as after the file is deleted, are passed on as nullptr and not as an empty
    // dictionary.
    engine_.UseUserWords(list.words.empty() ? nullptr : std::make_shared<const TUserDictionary>(list.words));
    // Stored even when the file had problems, so the same messages are not logged again at each
    // look.
    stamp_ = stamp;
    if (stamp.exists) {
        log_(ServiceMessages::Fill(ServiceMessages::WordsLoaded, {{"path", path_}, {"count", std::to_string(list.words.size())}}));
    }
}
