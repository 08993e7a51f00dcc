#include "engine/dictionary/Edict.h"

#include "engine/Charset.h"
#include "engine/EngineError.h"
#include "engine/EngineMessages.h"
#include "engine/HugePages.h"
#include "engine/MappedFile.h"
#include "engine/dictionary/KeyIndex.h"

#include <algorithm>
#include <future>

namespace {

constexpr std::string_view CommonMarker = "(P)";
// The Debian file begins with a header line in entry form: "　？？？ /EDICT, ...".
constexpr std::string_view HeaderLineStart = "　？？？";

// Parses one UTF-8 line into `entry`, writing its glosses from `glosses` on (a line has at most as many
// glosses as "/"); false for a line that is no entry.
bool ParseLine(std::string_view line, TEdictEntry& entry, std::string_view* glosses)
{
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
    std::size_t glossCount = 0;
    entry.common = false;
    for (std::size_t start = pos + 1; start < line.size();) {
        const std::size_t slash = line.find('/', start);
        if (slash == std::string_view::npos) {
            break;
        }
        const std::string_view gloss = line.substr(start, slash - start);
        if (gloss == CommonMarker) {
            entry.common = true;
        } else if (!gloss.empty() && gloss.substr(0, 4) != "EntL") {
            glosses[glossCount++] = gloss;
        }
        start = slash + 1;
    }
    entry.glosses = std::span<const std::string_view>(glosses, glossCount);
    return glossCount > 0;
}

// The room that parsing a text needs: an entry per line at most, and a gloss per "/".
struct TRoom {
    std::size_t entries = 0;
    std::size_t glosses = 0;
};

TRoom RoomFor(std::string_view text)
{
    return {static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1,
            static_cast<std::size_t>(std::count(text.begin(), text.end(), '/'))};
}

// Parses the entry lines of a UTF-8 text into entries and glosses written from the given places on, with
// the room of RoomFor(text); returns how many of each it wrote.
TRoom ParseLines(std::string_view text, TEdictEntry* entries, std::string_view* glosses)
{
    TRoom used;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        TEdictEntry& entry = entries[used.entries];
        if (!line.starts_with(HeaderLineStart) && ParseLine(line, entry, glosses + used.glosses)) {
            ++used.entries;
            used.glosses += entry.glosses.size();
        }
        start = end + 1;
    }
    return used;
}

struct THeadwordOf {
    const THugeVector<TEdictEntry>* entries;
    std::string_view operator()(std::uint32_t item) const { return (*entries)[item].headword; }
};

struct TReadingOf {
    const THugeVector<TEdictEntry>* entries;
    std::string_view operator()(std::uint32_t item) const { return (*entries)[item].reading; }
};

} // namespace

struct TEdict::TData {
    // The entries' views point into these texts: the vector is sized before any text is parsed, so that
    // no text moves afterwards.
    std::vector<THugeString> texts;
    THugeVector<TEdictEntry> entries;
    THugeVector<std::string_view> glosses; // the entries' glosses, one after another
    TKeyIndex<THeadwordOf> byHeadword{0, THeadwordOf{nullptr}};
    TKeyIndex<TReadingOf> byReading{0, TReadingOf{nullptr}};

    // Parses the texts side by side, each into its own stretch of the two tables, and closes the gaps
    // between the stretches; then indexes the entries.
    void ParseTexts()
    {
        std::vector<TRoom> starts(texts.size());
        TRoom room;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            starts[i] = room;
            const TRoom needed = RoomFor(texts[i]);
            room.entries += needed.entries;
            room.glosses += needed.glosses;
        }
        entries.resize(room.entries);
        glosses.resize(room.glosses);
        const auto parse = [this, &starts](std::size_t i) {
            return ParseLines(texts[i], entries.data() + starts[i].entries, glosses.data() + starts[i].glosses);
        };
        std::vector<std::future<TRoom>> others;
        for (std::size_t i = 1; i < texts.size(); ++i) {
            others.push_back(std::async(std::launch::async, parse, i));
        }
        std::vector<TRoom> used{parse(0)};
        for (std::future<TRoom>& other : others) {
            used.push_back(other.get());
        }
        TRoom end;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::size_t glossShift = starts[i].glosses - end.glosses;
            const auto stretch = glosses.begin() + static_cast<std::ptrdiff_t>(starts[i].glosses);
            std::copy(stretch, stretch + static_cast<std::ptrdiff_t>(used[i].glosses),
                      glosses.begin() + static_cast<std::ptrdiff_t>(end.glosses)); // towards the front: no overlap harm
            for (std::size_t e = 0; e < used[i].entries; ++e) {
                TEdictEntry entry = entries[starts[i].entries + e];
                entry.glosses = std::span<const std::string_view>(entry.glosses.data() - glossShift, entry.glosses.size());
                entries[end.entries + e] = entry;
            }
            end.entries += used[i].entries;
            end.glosses += used[i].glosses;
        }
        entries.resize(end.entries);
        glosses.resize(end.glosses);
        const auto count = static_cast<std::uint32_t>(entries.size());
        auto readingIndex = std::async(std::launch::async, [&] { return TKeyIndex<TReadingOf>(count, TReadingOf{&entries}); });
        byHeadword = TKeyIndex<THeadwordOf>(count, THeadwordOf{&entries});
        byReading = readingIndex.get();
    }

    // Along a chain of entries sharing a key: the first common one that `fits`, else the first that fits.
    template <typename TIndex, typename TFits>
    const TEdictEntry* Best(const TIndex& index, std::string_view key, TFits fits) const
    {
        const TEdictEntry* first = nullptr;
        for (std::uint32_t item = index.First(key); item != TIndex::NoItem; item = index.Next(item)) {
            const TEdictEntry& entry = entries[item];
            if (fits(entry)) {
                if (entry.common) {
                    return &entry;
                }
                if (first == nullptr) {
                    first = &entry;
                }
            }
        }
        return first;
    }
};

TEdict::TEdict(std::unique_ptr<TData> data)
    : data_(std::move(data))
{
}

TEdict::TEdict(TEdict&&) noexcept = default;
TEdict& TEdict::operator=(TEdict&&) noexcept = default;
TEdict::~TEdict() = default;

std::size_t TEdict::Size() const { return data_->entries.size(); }

std::size_t TEdict::GlossCount() const { return data_->glosses.size(); }

std::span<const TEdictEntry> TEdict::Entries() const { return data_->entries; }

TEdict TEdict::FromUtf8(std::string_view text)
{
    auto data = std::make_unique<TData>();
    data->texts.emplace_back(text.begin(), text.end());
    data->ParseTexts();
    return TEdict(std::move(data));
}

TEdict TEdict::LoadFile(const std::string& path)
{
    const TMappedFile file(path);
    if (!file.IsOpen()) {
        throw EEngineError(EngineMessages::Fill(EngineMessages::EdictMissing, {{"path", path}}));
    }
    // The two halves are converted side by side, then parsed side by side. A line break is never part of
    // an EUC-JP character, so the halves meet cleanly there.
    const std::string_view all = file.Bytes();
    std::size_t middle = all.find('\n', all.size() / 2);
    middle = middle == std::string_view::npos ? all.size() : middle + 1;
    auto data = std::make_unique<TData>();
    data->texts.resize(2);
    auto secondHalf = std::async(std::launch::async, [&] { data->texts[1] = EucJpToUtf8(all.substr(middle)); });
    data->texts[0] = EucJpToUtf8(all.substr(0, middle));
    secondHalf.get();
    data->ParseTexts();
    if (data->entries.empty()) {
        throw EEngineError(EngineMessages::Fill(EngineMessages::EdictEmpty, {{"path", path}}));
    }
    return TEdict(std::move(data));
}

const TEdictEntry* TEdict::Find(std::string_view word) const
{
    const auto any = [](const TEdictEntry&) { return true; };
    if (const TEdictEntry* entry = data_->Best(data_->byHeadword, word, any)) {
        return entry;
    }
    return data_->Best(data_->byReading, word, any);
}

const TEdictEntry* TEdict::Find(std::string_view word, std::string_view reading) const
{
    const auto readAs = [reading](const TEdictEntry& entry) { return entry.reading == reading; };
    if (const TEdictEntry* entry = data_->Best(data_->byHeadword, word, readAs)) {
        return entry;
    }
    return Find(word);
}

std::string PlainGloss(std::string_view gloss)
{
    std::string plain;
    AppendPlainGloss(gloss, plain);
    return plain;
}
