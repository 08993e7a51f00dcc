#include "Names.h"

#include "NameScripts.h"
#include "engine/Charset.h"
#include "engine/MappedFile.h"
#include "engine/dictionary/KeyIndex.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

constexpr std::string_view PlaceTag = "p";
constexpr std::string_view NameFileName = "enamdict";

// The tags of an ENAMDICT line's first gloss: "p,s,f" of "京都 [きょうと] /(p,s,f) Kyouto/".
std::string_view TagsOf(std::string_view line)
{
    const std::size_t open = line.find("/(");
    if (open == std::string_view::npos) {
        return {};
    }
    const std::size_t close = line.find(')', open);
    return close == std::string_view::npos ? std::string_view() : line.substr(open + 2, close - open - 2);
}

bool HasTag(std::string_view tags, std::string_view tag)
{
    std::size_t start = 0;
    while (start <= tags.size()) {
        const std::size_t comma = std::min(tags.find(',', start), tags.size());
        if (tags.substr(start, comma - start) == tag) {
            return true;
        }
        start = comma + 1;
    }
    return false;
}

// ENAMDICT lines one after another; `keep` says which. Written once into room for the whole text, on
// huge pages: only what is written is ever faulted in.
template <typename TKeep>
THugeString LinesWhere(std::string_view text, TKeep keep)
{
    THugeString kept;
    kept.reserve(text.size());
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view line = text.substr(start, end - start);
        start = end;
        if (keep(line.substr(0, line.find(' ')), line)) {
            kept += line;
        }
    }
    return kept;
}

// The lines worth keeping: names in katakana, and places (in any script).
THugeString NameLines(std::string_view text)
{
    return LinesWhere(text, [](std::string_view headword, std::string_view line) {
        return IsKatakana(headword) || HasTag(TagsOf(line), PlaceTag);
    });
}

// The EUC-JP lines that NameLines may keep, so that only they are converted: most of the file is
// neither a place nor a katakana name. A place's tags are ASCII, which no byte of an EUC-JP character
// is; a katakana headword begins in the katakana row (A5) or with a mark of row 1 (ー, ・, ヽ, ヾ).
THugeString NameLinesMaybe(std::string_view eucJp)
{
    constexpr unsigned char KatakanaRow = 0xA5;
    constexpr unsigned char MarksRow = 0xA1;
    return LinesWhere(eucJp, [](std::string_view headword, std::string_view line) {
        const auto lead = headword.empty() ? 0 : static_cast<unsigned char>(headword.front());
        return lead == KatakanaRow || lead == MarksRow || HasTag(TagsOf(line), PlaceTag);
    });
}

// A spelling as a key: lower case, long vowels short; nothing for a gloss that is no plain name
// ("Luoyang, China").
std::string SpellingKey(std::string_view plain)
{
    if (plain.empty() || plain.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ -'") !=
                             std::string_view::npos) {
        return {};
    }
    return RomajiKey(plain);
}

} // namespace

struct TNameDictionary::TData {
    struct TGloss {
        std::uint32_t keyOffset;
        std::uint32_t keyLength;
        std::uint32_t entry;
        std::uint32_t position; // among the entry's glosses
    };
    struct TKeyOf {
        const TData* data;
        std::string_view operator()(std::uint32_t item) const
        {
            const TGloss& gloss = data->glosses[item];
            return std::string_view(data->keys).substr(gloss.keyOffset, gloss.keyLength);
        }
    };

    explicit TData(std::string_view utf8)
        : names(TEdict::FromUtf8(NameLines(utf8)))
    {
        const auto entries = names.Entries();
        for (std::uint32_t e = 0; e < entries.size(); ++e) {
            for (std::uint32_t g = 0; g < entries[e].glosses.size(); ++g) {
                const std::string key = SpellingKey(PlainGloss(entries[e].glosses[g]));
                if (!key.empty()) {
                    glosses.push_back({static_cast<std::uint32_t>(keys.size()), static_cast<std::uint32_t>(key.size()), e, g});
                    keys += key;
                }
            }
        }
        byKey = TKeyIndex<TKeyOf>(static_cast<std::uint32_t>(glosses.size()), TKeyOf{this});
    }
    TData(const TData&) = delete;
    TData& operator=(const TData&) = delete;

    TEdict names;
    std::string keys;
    std::vector<TGloss> glosses;
    TKeyIndex<TKeyOf> byKey{0, TKeyOf{nullptr}};
};

TNameDictionary::TNameDictionary(const std::string& path)
{
    data_ = std::async(std::launch::async, [path]() -> std::shared_ptr<const TData> {
                const TMappedFile file(path);
                return std::make_shared<const TData>(EucJpToUtf8(NameLinesMaybe(file.Bytes())));
            }).share();
}

std::unique_ptr<TNameDictionary> TNameDictionary::FromUtf8(std::string_view text)
{
    std::unique_ptr<TNameDictionary> dictionary(new TNameDictionary());
    std::promise<std::shared_ptr<const TData>> loaded;
    loaded.set_value(std::make_shared<const TData>(text));
    dictionary->data_ = loaded.get_future().share();
    return dictionary;
}

TNameDictionary::~TNameDictionary()
{
    if (data_.valid()) {
        data_.wait(); // the reading thread ends before the program's data goes
    }
}

const TNameDictionary::TData& TNameDictionary::Data() const { return *data_.get(); }

std::optional<std::string> TNameDictionary::Japanese(std::string_view englishName, const TJapaneseWordCosts* costs) const
{
    const TData& data = Data();
    const std::string key = SpellingKey(englishName);
    if (key.empty()) {
        return std::nullopt;
    }
    // Smaller is better: a kanji name read as spelt, then katakana, then other kanji; the name's first
    // spelling before a variant; then as below; the earlier line.
    using TRank = std::tuple<int, std::uint32_t, int, std::uint32_t>;
    std::optional<TRank> best;
    std::string_view bestWriting;
    constexpr int NoCost = 1 << 30;
    for (std::uint32_t item = data.byKey.First(key); item != decltype(data.byKey)::NoItem; item = data.byKey.Next(item)) {
        const auto& gloss = data.glosses[item];
        const TEdictEntry& entry = data.names.Entries()[gloss.entry];
        const bool katakana = IsKatakana(entry.headword);
        const bool readAsSpelt = !katakana && RomajiKey(KanaToRomaji(entry.reading, true)) == key;
        const int tier = readAsSpelt ? 0 : katakana ? 1 : 2;
        // Katakana spellings of one name differ in small marks (メアリ, メアリー): the one that spells this
        // name alone is the usual one. Kanji that read alike differ in how common MeCab finds them.
        const int third = katakana ? static_cast<int>(entry.glosses.size())
                          : costs != nullptr ? costs->Cost(entry.headword).value_or(NoCost)
                                             : NoCost;
        const TRank rank{tier, gloss.position, third, gloss.entry};
        if (!best || rank < *best) {
            best = rank;
            bestWriting = entry.headword;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return std::string(bestWriting);
}

std::optional<std::string> TNameDictionary::English(std::string_view japaneseName) const
{
    const TEdictEntry* entry = Data().names.Find(japaneseName);
    if (entry == nullptr || entry->headword != japaneseName) {
        return std::nullopt;
    }
    const std::string plain = PlainGloss(entry->glosses.front());
    if (plain.empty()) {
        return std::nullopt;
    }
    // Romaji spellings write long vowels twice ("Kyouto"); English writes them once.
    if (!IsKatakana(japaneseName) && !entry->reading.empty() &&
        RomajiKey(KanaToRomaji(entry->reading, true)) == RomajiKey(plain)) {
        return KanaToRomaji(entry->reading, true);
    }
    return plain;
}

std::string NameDictionaryPathBeside(std::string_view edictPath)
{
    const std::size_t slash = edictPath.rfind('/');
    const std::string_view folder = slash == std::string_view::npos ? std::string_view() : edictPath.substr(0, slash + 1);
    return std::string(folder) + std::string(NameFileName);
}
