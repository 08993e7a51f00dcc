#include "Edict.h"

#include "Charset.h"
#include "KeyIndex.h"
#include "EngineError.h"
#include "EngineMessages.h"
#include "HugePages.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <future>

namespace {

constexpr std::string_view CommonMarker = "(P)";
// The Debian file begins with a header line in entry form: "　？？？ /EDICT, ...".
constexpr std::string_view HeaderLineStart = "　？？？";

// Parses one UTF-8 line, appending its glosses to `glosses` (the caller points the entry at them);
// false for a line that is no entry.
bool ParseLine(std::string_view line, TEdictEntry& entry, THugeVector<std::string_view>& glosses)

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
    const std::size_t firstGloss = glosses.size();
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
            glosses.push_back(gloss);
        }
        start = slash + 1;
    }
    if (glosses.size() == firstGloss) {
        return false;
    }
    return true;
}

struct THeadwordOf {
    const THugeVector<TEdictEntry>* entries;
    std::string_view operator()(std::uint32_t item) const { return (*entries)[item].headword; }
};

struct TReadingOf {
    const THugeVector<TEdictEntry>* entries;
    std::string_view operator()(std::uint32_t item) const { return (*entries)[item].reading; }
};

// The entries of a run of lines, their glosses one after another in a vector of their own.
struct TParsedLines {
    THugeVector<TEdictEntry> entries; // their gloss spans are not set yet: the glosses may still move
    THugeVector<std::string_view> glosses;
    THugeVector<std::size_t> firstGlosses; // each entry's first gloss, in glosses
};

TParsedLines ParseLines(std::string_view text)
{
    TParsedLines parsed;
    const auto lineCount = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    parsed.entries.reserve(lineCount);
    parsed.firstGlosses.reserve(lineCount);
    parsed.glosses.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '/')));
    TEdictEntry entry;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::size_t firstGloss = parsed.glosses.size();
        if (!line.starts_with(HeaderLineStart) && ParseLine(line, entry, parsed.glosses)) {
            parsed.entries.push_back(entry);
            parsed.firstGlosses.push_back(firstGloss);
        } else {
            parsed.glosses.resize(firstGloss);
        }
        start = end + 1;
    }
    return parsed;
}

} // namespace

struct TEdict::TData {
    // The entries' views point into these texts: the vector is sized before any text is parsed, so that
    // no text moves afterwards.
    std::vector<THugeString> texts;
    THugeVector<TEdictEntry> entries;
    THugeVector<std::string_view> glosses; // the entries' glosses, one after another
    TKeyIndex<THeadwordOf> byHeadword{0, THeadwordOf{nullptr}};
    TKeyIndex<TReadingOf> byReading{0, TReadingOf{nullptr}};

    // Joins the parsed runs of lines in their order and indexes the entries.
    void Assemble(const std::vector<TParsedLines>& parts)
    {
        std::size_t entryCount = 0;
        std::size_t glossCount = 0;
        for (const TParsedLines& part : parts) {
            entryCount += part.entries.size();
            glossCount += part.glosses.size();
        }
        // Reserved whole, so that the spans taken below stay valid while the vector fills.
        entries.reserve(entryCount);
        glosses.reserve(glossCount);
        for (const TParsedLines& part : parts) {
            const std::size_t base = glosses.size();
            glosses.insert(glosses.end(), part.glosses.begin(), part.glosses.end());
            for (std::size_t i = 0; i < part.entries.size(); ++i) {
                const std::size_t next = i + 1 < part.entries.size() ? part.firstGlosses[i + 1] : part.glosses.size();
                entries.push_back(part.entries[i]);
                entries.back().glosses = std::span<const std::string_view>(glosses.data() + base + part.firstGlosses[i],
                                                                           next - part.firstGlosses[i]);
            }
        }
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

TEdict TEdict::FromUtf8(std::string text)
{
    auto data = std::make_unique<TData>();
    data->texts.emplace_back(text.begin(), text.end());
    std::vector<TParsedLines> parts;
    parts.push_back(ParseLines(data->texts.front()));
    data->Assemble(parts);
    return TEdict(std::move(data));
}

TEdict TEdict::LoadFile(const std::string& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    THugeString raw(error ? 0 : size, '\0');
    if (error || !file || !file.read(raw.data(), static_cast<std::streamsize>(raw.size()))) {
        throw EEngineError(EngineMessages::Fill(EngineMessages::EdictMissing, {{"path", path}}));
    }
    // The two halves are converted and parsed side by side. A line break is never part of an EUC-JP
    // character, so the halves meet cleanly there.
    const std::string_view all = raw;
    std::size_t middle = all.find('\n', all.size() / 2);
    middle = middle == std::string_view::npos ? all.size() : middle + 1;
    const std::array<std::string_view, 2> halves{all.substr(0, middle), all.substr(middle)};
    auto data = std::make_unique<TData>();
    data->texts.resize(halves.size());
    const auto convertAndParse = [&](std::size_t half) {
        data->texts[half] = EucJpToUtf8(halves[half]);
        return ParseLines(data->texts[half]);
    };
    auto secondHalf = std::async(std::launch::async, convertAndParse, 1);
    std::vector<TParsedLines> parts;
    parts.push_back(convertAndParse(0));
    parts.push_back(secondHalf.get());
    data->Assemble(parts);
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
