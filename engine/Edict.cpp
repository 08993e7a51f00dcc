#include "Edict.h"

#include "Charset.h"
#include "KeyIndex.h"
#include "EngineError.h"
#include "EngineMessages.h"
#include "HugePages.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>

namespace {

constexpr std::string_view CommonMarker = "(P)";
// The Debian file begins with a header line in entry form: "　？？？ /EDICT, ...".
constexpr std::string_view HeaderLineStart = "　？？？";

// Parses one UTF-8 line, appending its glosses to `glosses` (the caller points the entry at them);
// false for a line that is no entry.
bool ParseLine(std::string_view line, TEdictEntry& entry, std::vector<std::string_view>& glosses)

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
    const std::vector<TEdictEntry>* entries;
    std::string_view operator()(std::uint32_t item) const { return (*entries)[item].headword; }
};

struct TReadingOf {
    const std::vector<TEdictEntry>* entries;
    std::string_view operator()(std::uint32_t item) const { return (*entries)[item].reading; }
};

} // namespace

struct TEdict::TData {
    std::string text; // the entries' views point into it
    std::vector<TEdictEntry> entries;
    std::vector<std::string_view> glosses; // the entries' glosses, one after another
    TKeyIndex<THeadwordOf> byHeadword{0, THeadwordOf{nullptr}};
    TKeyIndex<TReadingOf> byReading{0, TReadingOf{nullptr}};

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

const std::vector<TEdictEntry>& TEdict::Entries() const { return data_->entries; }

TEdict TEdict::FromUtf8(std::string text)
{
    auto data = std::make_unique<TData>();
    data->text = std::move(text);
    const std::string_view all = data->text;
    // The glosses go into one vector; each entry's span is made once that vector has stopped growing.
    std::vector<std::size_t> firstGlosses;
    const auto lineCount = static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')) + 1;
    ReserveOnHugePages(data->entries, lineCount);
    ReserveOnHugePages(firstGlosses, lineCount);
    ReserveOnHugePages(data->glosses, static_cast<std::size_t>(std::count(all.begin(), all.end(), '/')));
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
        const std::size_t firstGloss = data->glosses.size();
        if (!line.starts_with(HeaderLineStart) && ParseLine(line, entry, data->glosses)) {
            data->entries.push_back(entry);
            firstGlosses.push_back(firstGloss);
        } else {
            data->glosses.resize(firstGloss);
        }
        start = end + 1;
    }
    for (std::size_t i = 0; i < data->entries.size(); ++i) {
        const std::size_t next = i + 1 < firstGlosses.size() ? firstGlosses[i + 1] : data->glosses.size();
        data->entries[i].glosses =
            std::span<const std::string_view>(data->glosses).subspan(firstGlosses[i], next - firstGlosses[i]);
    }
    const auto count = static_cast<std::uint32_t>(data->entries.size());
    data->byHeadword = TKeyIndex<THeadwordOf>(count, THeadwordOf{&data->entries});
    data->byReading = TKeyIndex<TReadingOf>(count, TReadingOf{&data->entries});
    return TEdict(std::move(data));
}

TEdict TEdict::LoadFile(const std::string& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    std::string raw;
    ReserveOnHugePages(raw, error ? 0 : size);
    raw.resize(error ? 0 : size);
    if (error || !file || !file.read(raw.data(), static_cast<std::streamsize>(raw.size()))) {
        throw EEngineError(EngineMessages::Fill(EngineMessages::EdictMissing, {{"path", path}}));
    }
    // The conversion is most of the load: the two halves are converted side by side. A line break is
    // never part of an EUC-JP character, so the halves meet cleanly there.
    const std::string_view all = raw;
    std::size_t middle = all.find('\n', all.size() / 2);
    middle = middle == std::string_view::npos ? all.size() : middle + 1;
    auto secondHalf = std::async(std::launch::async, [&] { return EucJpToUtf8(all.substr(middle)); });
    std::string utf8;
    const std::string firstHalf = EucJpToUtf8(all.substr(0, middle));
    const std::string secondHalfText = secondHalf.get();
    ReserveOnHugePages(utf8, firstHalf.size() + secondHalfText.size());
    utf8.append(firstHalf).append(secondHalfText);
    TEdict edict = FromUtf8(std::move(utf8));
    if (edict.Size() == 0) {
        throw EEngineError(EngineMessages::Fill(EngineMessages::EdictEmpty, {{"path", path}}));
    }
    return edict;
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

void AppendPlainGloss(std::string_view gloss, std::string& out)
{
    const std::size_t start = out.size();
    int depth = 0;
    for (const char c : gloss) {
        if (c == '(' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == '}') && depth > 0) {
            --depth;
        } else if (depth == 0) {
            if (c == ' ' && (out.size() == start || out.back() == ' ')) {
                continue;
            }
            out.push_back(c);
        }
    }
    while (out.size() > start && out.back() == ' ') {
        out.pop_back();
    }
}
