/*
 * Turns EUC-JP dictionary text into entries with three hash indexes and answers word lookups from
 * them. LoadFile hands the converted text to FromUtf8, which runs ParseLine over each line and
 * then offers the kept entries to the indexes. Entries and index keys are views into the string
 * behind text_, and the indexes hold positions in entries_, so neither may change once the indexes
 * are built. PlainGloss works on a single gloss and needs no dictionary.
 */
#include "Edict.h"

#include "Charset.h"
#include "Messages.h"
#include "ServiceError.h"

#include <filesystem>
#include <fstream>

namespace {

constexpr std::string_view CommonMarker = "(P)";

// Parses one UTF-8 line; false for a line that is no entry (the header line has no reading and a
// headword of blanks and question marks, and so parses but is dropped by the caller's check).
bool ParseLine(std::string_view line, TEdictEntry& entry)
{
    // A blank in first place would mean an empty headword. After a false return the entry may mix
    // parts of this line and an earlier one, so it may be used only after true.
    const std::size_t headwordEnd = line.find(' ');
    if (headwordEnd == 0 || headwordEnd == std::string_view::npos) {
        return false;
    }
    entry.headword = line.substr(0, headwordEnd);
    std::size_t pos = headwordEnd + 1;
    entry.reading = {};
    if (pos < line.size() && line[pos] == '[') {
        const std::size_t readingEnd = line.find(']', pos);
        if (readingEnd == std::string_view::npos) {
            return false;
        }
        entry.reading = line.substr(pos + 1, readingEnd - pos - 1);
        pos = readingEnd + 1;
        if (pos < line.size() && line[pos] == ' ') {
            ++pos;
        }
    }
    if (pos >= line.size() || line[pos] != '/') {
        return false;
    }
    entry.glosses.clear();
    entry.common = false;
    // Only text closed by a slash counts as a gloss. From "/(n) cat/(P)/EntL123/" the loop keeps
    // "(n) cat", turns "(P)" into the common flag and drops the "EntL" field.
    for (std::size_t start = pos + 1; start < line.size();) {
        const std::size_t slash = line.find('/', start);
        if (slash == std::string_view::npos) {
            break;
        }
        const std::string_view gloss = line.substr(start, slash - start);
        if (gloss == CommonMarker) {
            entry.common = true;
        } else if (!gloss.empty() && gloss.substr(0, 4) != "EntL") {
            entry.glosses.push_back(gloss);
        }
        start = slash + 1;
    }
    return !entry.glosses.empty();
}

// Keeps the better entry for a key: a common one beats an uncommon one, otherwise the first stays.
template <typename TIndex, typename TKey>
void Offer(TIndex& index, const TKey& key, std::uint32_t candidate, const std::vector<TEdictEntry>& entries)
{
    // try_emplace leaves a taken key alone. If entries 3 (uncommon), 7 and 9 (both common) are
    // offered for one key, the slot goes from 3 to 7 and stays there.
    const auto [slot, inserted] = index.try_emplace(key, candidate);
    if (!inserted && !entries[slot->second].common && entries[candidate].common) {
        slot->second = candidate;
    }
}

} // namespace

TEdict TEdict::FromUtf8(std::string text)
{
    TEdict edict;
    // On the heap the characters stay put when the TEdict is moved; a short string held directly
    // would carry them inside the object and leave the views dangling.
    edict.text_ = std::make_unique<std::string>(std::move(text));
    const std::string_view all = *edict.text_;
    TEdictEntry entry;
    for (std::size_t start = 0; start < all.size();) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos) {
            end = all.size();
        }
        std::string_view line = all.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // The first line of the Debian file is a header in entry form whose headword is "　？？？".
        if (ParseLine(line, entry) && entry.headword.find("？？？") == std::string_view::npos) {
            edict.entries_.push_back(entry);
        }
        start = end + 1;
    }
    edict.byHeadword_.reserve(edict.entries_.size());
    edict.byReading_.reserve(edict.entries_.size());
    edict.byHeadwordAndReading_.reserve(edict.entries_.size());
    for (std::uint32_t i = 0; i < edict.entries_.size(); ++i) {
        Offer(edict.byHeadword_, edict.entries_[i].headword, i, edict.entries_);
        if (!edict.entries_[i].reading.empty()) {
            Offer(edict.byReading_, edict.entries_[i].reading, i, edict.entries_);
            Offer(edict.byHeadwordAndReading_, std::pair(edict.entries_[i].headword, edict.entries_[i].reading), i,
                  edict.entries_);
        }
    }
    return edict;
}

TEdict TEdict::LoadFile(const std::string& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    // On failure file_size returns the largest value of its type, which must not become a buffer
    // size.
    std::string raw(error ? 0 : size, '\0');
    if (error || !file || !file.read(raw.data(), static_cast<std::streamsize>(raw.size()))) {
        throw EServiceError(ServiceMessages::Fill(ServiceMessages::EdictMissing, {{"path", path}}));
    }
    TEdict edict = FromUtf8(EucJpToUtf8(raw));
    if (edict.Size() == 0) {
        throw EServiceError(ServiceMessages::Fill(ServiceMessages::EdictEmpty, {{"path", path}}));
    }
    return edict;
}

const TEdictEntry* TEdict::Find(std::string_view word) const
{
    if (const auto found = byHeadword_.find(word); found != byHeadword_.end()) {
        return &entries_[found->second];
    }
    if (const auto found = byReading_.find(word); found != byReading_.end()) {
        return &entries_[found->second];
    }
    return nullptr;
}

const TEdictEntry* TEdict::Find(std::string_view word, std::string_view reading) const
{
    // Entries without a reading are not in this index, so kana words are reached through the
    // fallback below.
    if (const auto found = byHeadwordAndReading_.find({word, reading}); found != byHeadwordAndReading_.end()) {
        return &entries_[found->second];
    }
    return Find(word);
}

std::string PlainGloss(std::string_view gloss)
{
    std::string plain;
    // Round and curly brackets share one depth, so notes may nest. An unclosed bracket drops the
    // rest of the gloss; a closing one at depth 0 is kept as text.
    int depth = 0;
    for (const char c : gloss) {
        if (c == '(' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == '}') && depth > 0) {
            --depth;
        } else if (depth == 0) {
            // A removed note leaves blanks on both sides: "big (esp. fat) cat" would otherwise
            // give two between "big" and "cat".
            if (c == ' ' && (plain.empty() || plain.back() == ' ')) {
                continue;
            }
            plain.push_back(c);
        }
    }
    while (!plain.empty() && plain.back() == ' ') {
        plain.pop_back();
    }
    return plain;
}
