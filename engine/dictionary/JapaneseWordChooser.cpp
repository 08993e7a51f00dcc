#include "engine/dictionary/JapaneseWordChooser.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"
#include "engine/japanese/JapaneseConjugation.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view CoreLexiconFileName = "core-en-ja.tsv";

struct TSlotName {
    std::string_view name;
    TWordSlot slot;
};

constexpr std::array SlotNames{
    TSlotName{"noun", TWordSlot::Noun},           TSlotName{"verb", TWordSlot::Verb},
    TSlotName{"nouns", TWordSlot::PluralNoun},    TSlotName{"verb+o", TWordSlot::VerbWithObject},
    TSlotName{"adj", TWordSlot::Adjective},       TSlotName{"adv", TWordSlot::Adverb},
    TSlotName{"pron", TWordSlot::Pronoun},        TSlotName{"det", TWordSlot::Determiner},
    TSlotName{"wh", TWordSlot::QuestionWord},
};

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

// A candidate's rank, most weighty first: an uncommon entry, a later sense, a sense marked rare or
// restricted by a note before its text, the gloss's place in its sense, a note after the text, the
// headword's length, and the number of glosses of the entry (a word with one meaning is a surer choice).
constexpr std::uint32_t UncommonBit = 1u << 31;
constexpr std::uint32_t LaterSenseBit = 1u << 30;
constexpr std::uint32_t RareBit = 1u << 29;
constexpr std::uint32_t PositionShift = 24;
constexpr std::uint32_t PositionLimit = 0x1F;
constexpr std::uint32_t QualifiedBit = 1u << 23;
constexpr std::uint32_t HeadwordLengthShift = 8;
constexpr std::uint32_t GlossCountLimit = 0xFF;
constexpr std::uint32_t HeadwordLengthLimit = 0x7FFF;
// Room kept for the keys at start, per gloss (most are a word or two).
constexpr std::size_t AverageKeyLength = 12;
constexpr std::ptrdiff_t MaxKeyWords = 2;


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

std::optional<TWordSlot> SlotOfName(std::string_view name)
{
    for (const TSlotName& slotName : SlotNames) {
        if (slotName.name == name) {
            return slotName.slot;
        }
    }
    return std::nullopt;
}

void LowerInPlace(THugeString& text, std::size_t from)
{
    std::transform(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), text.begin() + static_cast<std::ptrdiff_t>(from),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
}

// The part-of-speech tags a gloss opens with ("v5k-s,vi" of "(v5k-s,vi) (1) to go"), the sense number
// it starts (0 when none), and whether a note follows its text.
struct TGlossTags {
    std::string_view partOfSpeech;
    int sense = 0;
    bool qualified = false;   // a note after the text: "student (esp. a university student)"
    bool restricted = false;  // a note before it: "(male) to eat", "(hon) to give"
    bool usuallyKana = false; // "(uk)"
};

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

TGlossTags ReadTags(std::string_view gloss)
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

std::size_t CharacterCount(std::string_view utf8)
{
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Whether the gloss's text (after its tags) starts with a capital: a name, a language, a place.
bool IsCapitalisedGloss(std::string_view gloss)
{
    std::string plain;
    AppendPlainGloss(gloss, plain);
    return !plain.empty() && plain.front() >= 'A' && plain.front() <= 'Z';
}

} // namespace

std::string ClassForSlot(std::string_view tags, TWordSlot slot)
{
    const std::vector<std::string_view> list = SplitFields(tags, ',');
    const auto first = [&](auto accept) -> std::string {
        for (const std::string_view tag : list) {
            if (accept(tag)) {
                return std::string(tag);
            }
        }
        return {};
    };
    switch (slot) {
    case TWordSlot::Verb:
    case TWordSlot::VerbWithObject:
        return first([](std::string_view tag) { return IsVerbClass(tag); });
    case TWordSlot::Adjective:
        return first([](std::string_view tag) { return tag == "adj-i" || tag == "adj-ix" || tag == "adj-na"; });
    case TWordSlot::Adverb:
        return first([](std::string_view tag) { return tag == "adv" || tag == "adv-to"; }).empty() ? "" : "adv";
    case TWordSlot::Noun:
    case TWordSlot::Name:
    case TWordSlot::PluralNoun:
    case TWordSlot::Pronoun:
        return first([](std::string_view tag) { return tag == "n" || tag == "n-adv" || tag == "n-t" || tag == "pn"; })
                       .empty()
                   ? ""
                   : "n";
    case TWordSlot::Determiner:
    case TWordSlot::QuestionWord:
        return {};
    }
    return {};
}

bool HasFlag(const TJapaneseWord& word, std::string_view flag)
{
    for (const std::string_view each : SplitFields(word.flags, ',')) {
        if (each == flag) {
            return true;
        }
    }
    return false;
}

std::string_view TWordChooser::TCandidateKeyOf::operator()(std::uint32_t candidate) const
{
    const TCandidate& c = chooser->candidates_[candidate];
    return std::string_view(chooser->keys_).substr(c.keyOffset, c.keyLength);
}

TWordChooser::TWordChooser(const TEdict& edict)
    : TWordChooser(edict, EngineDataFile(CoreLexiconFileName))
{
}

TWordChooser::TWordChooser(const TEdict& edict, std::string_view coreLexicon)
    : edict_(edict)
    , byKey_(0, TCandidateKeyOf{this})
{
    const auto& entries = edict.Entries();
    candidates_.reserve(edict.GlossCount());
    keys_.reserve(edict.GlossCount() * AverageKeyLength);
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        const TEdictEntry& entry = entries[i];
        const std::uint32_t headwordLength = static_cast<std::uint32_t>(std::min<std::size_t>(CharacterCount(entry.headword), HeadwordLengthLimit));
        std::string_view partOfSpeech;
        std::string_view lastTags;
        std::size_t lastTagOffset = 0;
        int sense = 1;
        std::uint32_t positionInSense = 0;
        bool rareSense = false;
        for (std::uint32_t g = 0; g < entry.glosses.size(); ++g) {
            const std::string_view gloss = entry.glosses[g];
            const TGlossTags tags = ReadTags(gloss);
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
            AppendPlainGloss(gloss, keys_);
            LowerInPlace(keys_, keyOffset);
            for (const std::string_view prefix : ArticlePrefixes) {
                if (HasPrefix(std::string_view(keys_).substr(keyOffset), prefix)) {
                    keys_.erase(keyOffset, prefix.size());
                    break;
                }
            }
            // Words are looked up alone or with their particle ("get up"): longer glosses are no keys.
            const std::string_view key = std::string_view(keys_).substr(keyOffset);
            if (key.empty() || partOfSpeech.empty() || std::count(key.begin(), key.end(), ' ') >= MaxKeyWords) {
                keys_.resize(keyOffset);
                continue;
            }
            const std::uint32_t glossCount = static_cast<std::uint32_t>(std::min<std::size_t>(entry.glosses.size(), GlossCountLimit));
            const std::uint32_t rank = (entry.common ? 0u : UncommonBit) | (sense <= 1 ? 0u : LaterSenseBit) |
                                       (rareSense ? RareBit : 0u) |
                                       std::min<std::uint32_t>(positionInSense, PositionLimit) << PositionShift |
                                       (tags.qualified ? QualifiedBit : 0u) | headwordLength << HeadwordLengthShift | glossCount;
            // The glosses of a sense share its tags: stored once.
            if (partOfSpeech.data() != lastTags.data()) {
                lastTagOffset = tags_.size();
                tags_.append(partOfSpeech);
                lastTags = partOfSpeech;
            }
            const std::size_t tagOffset = lastTagOffset;
            candidates_.push_back({static_cast<std::uint32_t>(keyOffset), static_cast<std::uint32_t>(keys_.size() - keyOffset), i,
                                   g, static_cast<std::uint32_t>(tagOffset), static_cast<std::uint32_t>(partOfSpeech.size()), rank});
        }
    }
    byKey_ = TKeyIndex<TCandidateKeyOf>(static_cast<std::uint32_t>(candidates_.size()), TCandidateKeyOf{this});

    for (std::vector<std::string_view> fields : DataRows(coreLexicon)) {
        fields.resize(6);
        const std::optional<TWordSlot> slot = SlotOfName(fields[1]);
        if (!slot) {
            continue;
        }
        core_.push_back({std::string(fields[0]), *slot, {std::string(fields[2]), std::string(fields[3]), std::string(fields[4]),
                                                         std::string(fields[5])}});
    }
}

std::optional<TJapaneseWord> TWordChooser::Core(std::string_view english, TWordSlot slot) const
{
    for (const TCoreWord& word : core_) {
        if (word.english == english && word.slot == slot) {
            return word.word;
        }
    }
    return std::nullopt;
}

std::optional<TJapaneseWord> TWordChooser::FromCandidate(const TCandidate& candidate, TWordSlot slot) const
{
    const TEdictEntry& entry = edict_.Entries()[candidate.entry];
    const std::string_view tags = std::string_view(tags_).substr(candidate.tagOffset, candidate.tagLength);
    TJapaneseWord word;
    word.conjugationClass = ClassForSlot(tags, slot);
    // A word usually written in kana ("(uk)" on its sense) is written so.
    bool usuallyKana = false;
    for (std::uint32_t g = candidate.gloss + 1; g-- > 0;) {
        const TGlossTags glossTags = ReadTags(entry.glosses[g]);
        if (glossTags.usuallyKana || glossTags.sense != 0 || !glossTags.partOfSpeech.empty()) {
            usuallyKana = glossTags.usuallyKana;
            break;
        }
    }
    word.text = usuallyKana && !entry.reading.empty() ? entry.reading : entry.headword;
    return word;
}

std::optional<TJapaneseWord> TWordChooser::Choose(std::string_view english, TWordSlot slot) const
{
    if (std::optional<TJapaneseWord> core = Core(english, slot)) {
        return core;
    }
    if (slot == TWordSlot::PluralNoun) {
        return Choose(english, TWordSlot::Noun);
    }
    if (slot == TWordSlot::Name) {
        if (auto core = Core(english, TWordSlot::Noun)) {
            return core;
        }
    }
    if (slot == TWordSlot::VerbWithObject) {
        return Choose(english, TWordSlot::Verb);
    }
    if (slot == TWordSlot::Determiner || slot == TWordSlot::QuestionWord || slot == TWordSlot::Pronoun) {
        return std::nullopt;
    }
    const TCandidate* best = nullptr;
    for (std::uint32_t item = byKey_.First(english); item != decltype(byKey_)::NoItem; item = byKey_.Next(item)) {
        const TCandidate& candidate = candidates_[item];
        const std::string_view tags = std::string_view(tags_).substr(candidate.tagOffset, candidate.tagLength);
        if (ClassForSlot(tags, slot).empty()) {
            continue;
        }
        if (slot == TWordSlot::Name && !IsCapitalisedGloss(edict_.Entries()[candidate.entry].glosses[candidate.gloss])) {
            continue; // "john" the slang word is no name
        }
        if (best == nullptr || candidate.rank < best->rank) {
            best = &candidate;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    return FromCandidate(*best, slot);
}
