/*
 * Turns WordNet's sense counts and verb list into lookup tables, and asks MeCab's lattice which
 * dictionary entries spell a whole Japanese word. The English text is parsed once by Read, whose
 * result sits behind a shared future, so text, folder and background loading look alike to the
 * lookups. Those go through Data(), which blocks until the parse is done. The Japanese questions
 * keep no table: each one parses its word afresh with the loaded model.
 */
#include "WordFrequency.h"

#include "engine/DataText.h"

#include <mecab.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace {

// WordNet's synset types: 1 noun, 2 verb, 3 adjective, 4 adverb, 5 adjective satellite.
std::optional<TEnglishPart> PartOfType(char type)
{
    switch (type) {
    // Types 3 and 5 share one slot, so a lemma's satellite counts add to its adjective count.
    case '1':
        return TEnglishPart::Noun;
    case '2':
        return TEnglishPart::Verb;
    case '3':
    case '5':
        return TEnglishPart::Adjective;
    case '4':
        return TEnglishPart::Adverb;
    default:
        return std::nullopt;
    }
}

// Applied both when Read stores a lemma and when a lookup asks for one, so a change here keeps the
// two in step: "Ice cream" becomes "ice_cream". Only ASCII capitals are folded.
std::string CountKey(std::string_view word)
{
    std::string key(word);
    for (char& c : key) {
        c = c == ' ' ? '_' : c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}

constexpr std::string_view ProperNounClass = "固有名詞";
constexpr std::string_view CountsFileName = "cntlist.rev";
constexpr std::string_view VerbIndexFileName = "index.verb";

template <typename TVisit>
void ForLines(std::string_view text, TVisit visit)
{
    // A last line without a newline is still visited, and blank lines arrive as empty views:
    // "a\n\nb" gives "a", "" and "b".
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        visit(text.substr(start, end - start));
        start = end + 1;
    }
}

// A file's bytes; empty when it cannot be read.
std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file) {
        text << file.rdbuf();
    }
    return text.str();
}

} // namespace

std::shared_ptr<const TEnglishFrequency::TData> TEnglishFrequency::Read(std::string_view countsText, std::string_view verbIndexText)
{
    auto data = std::make_shared<TData>();
    ForLines(verbIndexText, [&data](std::string_view line) {
        const std::size_t blank = line.find(' ');
        // A blank at position 0 means the line has no lemma. "copy v 4" passes, since the rest
        // from the blank starts with " v ".
        if (blank != std::string_view::npos && blank > 0 && line.substr(blank).starts_with(" v ")) {
            data->verbs.insert(CountKey(line.substr(0, blank)));
        }
    });
    ForLines(countsText, [&data](std::string_view line) {
        const std::size_t percent = line.find('%');
        const std::size_t lastBlank = line.rfind(' ');
        // The check on percent + 1 keeps the type character read below inside the line.
        if (percent == std::string_view::npos || percent + 1 >= line.size() || lastBlank == std::string_view::npos) {
            return;
        }
        const std::optional<TEnglishPart> part = PartOfType(line[percent + 1]);
        std::uint32_t count = 0;
        for (const char c : line.substr(lastBlank + 1)) {
            if (c < '0' || c > '9') {
                break;
            }
            count = count * 10 + static_cast<std::uint32_t>(c - '0');
        }
        if (part) {
            // A new lemma's array starts as zeros. "copy%2:36:00:: 1 7" adds 7 to slot 1 (Verb) of
            // "copy", and further senses add to the same slot.
            data->counts[CountKey(line.substr(0, percent))][static_cast<std::size_t>(*part)] += count;
        }
    });
    return data;
}

TEnglishFrequency TEnglishFrequency::FromText(std::string_view countsText, std::string_view verbIndexText)
{
    // The promise is fulfilled before the future is handed out, so lookups on this object never
    // wait.
    std::promise<std::shared_ptr<const TData>> read;
    read.set_value(Read(countsText, verbIndexText));
    TEnglishFrequency frequency;
    frequency.data_ = read.get_future().share();
    return frequency;
}

TEnglishFrequency TEnglishFrequency::LoadFolder(const std::string& folder)
{
    return FromText(FileText(folder + "/" + std::string(CountsFileName)), FileText(folder + "/" + std::string(VerbIndexFileName)));
}

TEnglishFrequency TEnglishFrequency::LoadFolderInBackground(const std::string& folder)
{
    TEnglishFrequency frequency;
    // The folder is captured by copy because the caller's string may be gone while the thread
    // still reads. An exception in Read surfaces at the first lookup.
    frequency.data_ = std::async(std::launch::async, [folder] {
                          return Read(FileText(folder + "/" + std::string(CountsFileName)),
                                      FileText(folder + "/" + std::string(VerbIndexFileName)));
                      }).share();
    return frequency;
}

const TEnglishFrequency::TData& TEnglishFrequency::Data() const
{
    static const TData none;
    // A default-constructed future has no state to get, hence the empty tables. The reference
    // otherwise lives as long as some copy of the future.
    return data_.valid() ? *data_.get() : none;
}

bool TEnglishFrequency::IsVerb(std::string_view word) const { return Data().verbs.contains(CountKey(word)); }

std::uint32_t TEnglishFrequency::Count(std::string_view word, TEnglishPart part) const
{
    const auto found = Data().counts.find(CountKey(word));
    return found == Data().counts.end() ? 0 : found->second[static_cast<std::size_t>(part)];
}

std::uint32_t TEnglishFrequency::Count(std::string_view word) const
{
    const auto found = Data().counts.find(CountKey(word));
    if (found == Data().counts.end()) {
        return 0;
    }
    // Adds the four slots: 3 as a noun and 7 as a verb give 10.
    std::uint32_t total = 0;
    for (const std::uint32_t count : found->second) {
        total += count;
    }
    return total;
}

TJapaneseWordCosts::TJapaneseWordCosts(const std::string& mecabDictionaryDir)
    : mecab_(LoadMecab(mecabDictionaryDir))
{
}

TJapaneseWordCosts::~TJapaneseWordCosts() = default;

namespace {

// Calls `visit` with every dictionary word that spans the whole text exactly.
template <typename TVisit>
void ForWholeWords(const TMecab& mecab, std::string_view text, TVisit visit)
{
    if (text.empty()) {
        return;
    }
    // MeCab reads past a NUL inside the text with strlen: its copy here ends in one, as a view need not.
    const std::string sentence(text);
    // A lattice for each call keeps parse state out of the shared tagger. It may point into the
    // sentence, which therefore has to outlive it.
    const std::unique_ptr<MeCab::Lattice> lattice(mecab.model->createLattice());
    lattice->set_sentence(sentence.c_str(), sentence.size());
    lattice->set_request_type(MECAB_ALL_MORPHS);
    if (!mecab.tagger->parse(lattice.get())) {
        return;
    }
    for (const MeCab::Node* node = lattice->begin_nodes(0); node != nullptr; node = node->bnext) {
        // Nodes starting at byte 0 include shorter prefixes and guessed unknown words. For "ファイル"
        // (12 bytes) a 6-byte entry "ファ" is passed over; homographs are each visited.
        if (node->stat == MECAB_NOR_NODE && node->length == text.size()) {
            visit(*node);
        }
    }
}

} // namespace

std::optional<int> TJapaneseWordCosts::Cost(std::string_view word) const
{
    // An empty optional marks "no entry yet", as a cost may itself be zero or negative. Entries of
    // 4000 and 2500 give 2500.
    std::optional<int> cost;
    ForWholeWords(mecab_, word, [&cost](const MeCab::Node& node) {
        if (!cost || node.wcost < *cost) {
            cost = node.wcost;
        }
    });
    return cost;
}

bool TJapaneseWordCosts::IsProperNoun(std::string_view word) const
{
    bool proper = false;
    ForWholeWords(mecab_, word, [&proper](const MeCab::Node& node) {
        const std::vector<std::string_view> fields = SplitFields(node.feature, ',');
        // The second feature field is the subclass. One proper-noun entry is enough, even when the
        // same spelling is also a common noun.
        proper = proper || (fields.size() > 1 && fields[1] == ProperNounClass);
    });
    return proper;
}
