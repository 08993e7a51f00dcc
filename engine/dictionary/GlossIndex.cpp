#include "engine/dictionary/GlossIndex.h"

#include "engine/DataText.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr std::array ArticlePrefixes{std::string_view("to "), std::string_view("a "), std::string_view("an "),
                                     std::string_view("the ")};

// Tags of EDICT that name a part of speech (as opposed to sense numbers and notes like "uk", "arch").
constexpr std::array PartOfSpeechPrefixes{std::string_view("n"),   std::string_view("v"),   std::string_view("adj"),
                                          std::string_view("adv"), std::string_view("pn"),  std::string_view("exp"),
                                          std::string_view("prt"), std::string_view("int"), std::string_view("conj"),
                                          std::string_view("aux"), std::string_view("suf"), std::string_view("pref"),
                                          std::string_view("ctr"), std::string_view("num")};

// Notes that mark a sense as one to avoid for an everyday word.
constexpr std::array RareNotes{std::string_view("(arch)"), std::string_view("(obs)"), std::string_view("(sl)"),
                               std::string_view("(vulg)"), std::string_view("(X)"),   std::string_view("(rare)"),
                               std::string_view("(abbr)"), std::string_view("(col)"), std::string_view("(derog)")};

// Room kept for the keys at start, per gloss (most are a word or two).
constexpr std::size_t AverageKeyLength = 12;
// Words are looked up alone or with their particle ("get up"): longer glosses are no keys.
constexpr std::ptrdiff_t MaxKeyBlanks = 1;

// The glosser's rank: the flags, then the headword length and the gloss position in the bits below.
constexpr std::uint32_t GlossUncommonBit = 1u << 31;
constexpr std::uint32_t GlossLaterSenseBit = 1u << 30;
constexpr std::uint32_t GlossQualifiedBit = 1u << 15;
constexpr std::uint32_t GlossHeadwordLengthShift = 16;
constexpr std::uint32_t GlossHeadwordLengthLimit = 0x3FFF;
constexpr std::uint32_t GlossPositionLimit = 0x7FFF;
constexpr std::string_view SecondSenseMarker = "(2)";

// The chooser's rank, most weighty first (see TCandidate::slotRank).
constexpr std::uint32_t SlotUncommonBit = 1u << 31;
constexpr std::uint32_t SlotLaterSenseBit = 1u << 30;
constexpr std::uint32_t SlotRareBit = 1u << 29;
constexpr std::uint32_t SlotPositionShift = 24;
constexpr std::uint32_t SlotPositionLimit = 0x1F;
constexpr std::uint32_t SlotQualifiedBit = 1u << 23;
constexpr std::uint32_t SlotHeadwordLengthShift = 8;
constexpr std::uint32_t SlotHeadwordLengthLimit = 0x7FFF;
constexpr std::uint32_t SlotGlossCountLimit = 0xFF;

std::uint32_t Capped(std::size_t value, std::uint32_t limit)
{
    return static_cast<std::uint32_t>(std::min<std::size_t>(value, limit));
}

std::size_t CharacterCount(std::string_view utf8)
{
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Whether one of RareNotes stands anywhere in the gloss; every note opens with "(", so only the places of
// "(" are tried (this runs for every sense of the dictionary at start).
bool HasRareNote(std::string_view gloss)
{
    for (std::size_t open = gloss.find('('); open != std::string_view::npos; open = gloss.find('(', open + 1)) {
        const std::string_view rest = gloss.substr(open);
        if (std::any_of(RareNotes.begin(), RareNotes.end(), [rest](std::string_view note) { return HasPrefix(rest, note); })) {
            return true;
        }
    }
    return false;
}

// Whether a note in brackets follows the gloss's text, narrowing its sense; the notes before the text
// ("(n)", "(1)") are tags and do not count. Brackets and braces alike, for the glosser's rank.
bool HasNoteAfterText(std::string_view gloss)
{
    int depth = 0;
    bool textSeen = false;
    for (const char c : gloss) {
        if (c == '(' || c == '{') {
            if (textSeen) {
                return true;
            }
            ++depth;
        } else if ((c == ')' || c == '}') && depth > 0) {
            --depth;
        } else if (depth == 0 && c != ' ') {
            textSeen = true;
        }
    }
    return false;
}

bool IsPartOfSpeechGroup(std::string_view group)
{
    // Called for every gloss of the dictionary at start: no allocation.
    if (group.find(' ') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= group.size()) {
        const std::size_t end = std::min(group.find(',', start), group.size());
        const std::string_view tag = group.substr(start, end - start);
        for (const std::string_view prefix : PartOfSpeechPrefixes) {
            if (HasPrefix(tag, prefix)) {
                return true;
            }
        }
        start = end + 1;
    }
    return false;
}

// Appends the key of a gloss to `keys` (plain, lower-case, without a leading "to " or article); appends
// nothing when the gloss has more words than a key may have.
void AppendGlossKey(std::string_view gloss, THugeString& keys)
{
    const std::size_t start = keys.size();
    AppendPlainGloss(gloss, keys);
    std::transform(keys.begin() + static_cast<std::ptrdiff_t>(start), keys.end(), keys.begin() + static_cast<std::ptrdiff_t>(start),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    for (const std::string_view prefix : ArticlePrefixes) {
        if (HasPrefix(std::string_view(keys).substr(start), prefix)) {
            keys.erase(start, prefix.size());
            break;
        }
    }
    const std::string_view key = std::string_view(keys).substr(start);
    if (std::count(key.begin(), key.end(), ' ') > MaxKeyBlanks) {
        keys.resize(start);
    }
}

} // namespace

bool IsPlainMainSense(const TGlossIndex::TCandidate& candidate)
{
    return (candidate.glossRank & (GlossUncommonBit | GlossLaterSenseBit | GlossQualifiedBit)) == 0;
}

TGlossTags ReadGlossTags(std::string_view gloss)
{
    TGlossTags tags;
    std::size_t pos = 0;
    while (pos < gloss.size()) {
        while (pos < gloss.size() && gloss[pos] == ' ') {
            ++pos;
        }
        if (pos >= gloss.size() || gloss[pos] != '(') {
            break;
        }
        const std::size_t close = gloss.find(')', pos);
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view group = gloss.substr(pos + 1, close - pos - 1);
        if (group == "uk") {
            tags.usuallyKana = true;
        } else if (!group.empty() && std::all_of(group.begin(), group.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            tags.sense = std::stoi(std::string(group));
        } else if (tags.partOfSpeech.empty() && IsPartOfSpeechGroup(group)) {
            tags.partOfSpeech = group;
        } else if (!IsPartOfSpeechGroup(group)) {
            tags.restricted = true;
        }
        pos = close + 1;
    }
    tags.qualified = gloss.find('(', pos) != std::string_view::npos;
    return tags;
}

std::string_view TGlossIndex::TCandidateKeyOf::operator()(std::uint32_t candidate) const
{
    const TCandidate& c = index->candidates_[candidate];
    return std::string_view(index->keys_).substr(c.keyOffset, c.keyLength);
}

TGlossIndex::TGlossIndex(const TEdict& edict)
    : edict_(edict)
    , byKey_(0, TCandidateKeyOf{this})
{
    const auto& entries = edict.Entries();
    candidates_.reserve(edict.GlossCount());
    keys_.reserve(edict.GlossCount() * AverageKeyLength);
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        const TEdictEntry& entry = entries[i];
        const std::size_t headwordLength = CharacterCount(entry.headword);
        const std::uint32_t glossCount = Capped(entry.glosses.size(), SlotGlossCountLimit);
        bool firstSense = true; // no "(2)" seen yet
        std::string_view partOfSpeech;
        std::string_view lastTags;
        std::size_t lastTagOffset = 0;
        int sense = 1;
        std::uint32_t positionInSense = 0;
        bool rareSense = false;
        for (std::uint32_t g = 0; g < entry.glosses.size(); ++g) {
            const std::string_view gloss = entry.glosses[g];
            firstSense = firstSense && gloss.find(SecondSenseMarker) == std::string_view::npos;
            const TGlossTags tags = ReadGlossTags(gloss);
            if (!tags.partOfSpeech.empty()) {
                partOfSpeech = tags.partOfSpeech;
            }
            if (tags.sense != 0 || !tags.partOfSpeech.empty()) {
                if (tags.sense != 0) {
                    sense = tags.sense;
                }
                positionInSense = 0;
                rareSense = tags.restricted || HasRareNote(gloss);
            } else {
                ++positionInSense;
            }
            const std::size_t keyOffset = keys_.size();
            AppendGlossKey(gloss, keys_);
            if (keys_.size() == keyOffset) {
                continue;
            }
            // On a tie of either rank the entry that comes first in the file wins, then the earlier gloss.
            const std::uint32_t glossRank = (entry.common ? 0u : GlossUncommonBit) | (firstSense ? 0u : GlossLaterSenseBit) |
                                            Capped(headwordLength, GlossHeadwordLengthLimit) << GlossHeadwordLengthShift |
                                            (HasNoteAfterText(gloss) ? GlossQualifiedBit : 0u) | Capped(g, GlossPositionLimit);
            const std::uint32_t slotRank = (entry.common ? 0u : SlotUncommonBit) | (sense <= 1 ? 0u : SlotLaterSenseBit) |
                                           (rareSense ? SlotRareBit : 0u) |
                                           std::min<std::uint32_t>(positionInSense, SlotPositionLimit) << SlotPositionShift |
                                           (tags.qualified ? SlotQualifiedBit : 0u) |
                                           Capped(headwordLength, SlotHeadwordLengthLimit) << SlotHeadwordLengthShift | glossCount;
            // The glosses of a sense share its tags: stored once.
            if (!partOfSpeech.empty() && partOfSpeech.data() != lastTags.data()) {
                lastTagOffset = tags_.size();
                tags_.append(partOfSpeech);
                lastTags = partOfSpeech;
            }
            candidates_.push_back({static_cast<std::uint32_t>(keyOffset), static_cast<std::uint32_t>(keys_.size() - keyOffset), i,
                                   g, static_cast<std::uint32_t>(partOfSpeech.empty() ? 0 : lastTagOffset),
                                   static_cast<std::uint32_t>(partOfSpeech.size()), glossRank, slotRank});
        }
    }
    byKey_ = TKeyIndex<TCandidateKeyOf>(static_cast<std::uint32_t>(candidates_.size()), TCandidateKeyOf{this});
}
