/*
 * Finds the Japanese word for an English word in a sentence slot by trying sources in order: the
 * user dictionary's chooser, the lexicon rows read at construction, then the best-ranked candidate
 * of the gloss index. ClassForSlot serves twice there, to decide which candidates fit the slot and
 * to give the resulting word its conjugation class. A thread-local switch, held on by scope
 * objects, puts the software rows ahead of the core ones, so one chooser can answer differently on
 * two threads.
 */
#include "engine/dictionary/JapaneseWordChooser.h"

#include "engine/dictionary/UserDictionary.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"
#include "engine/japanese/JapaneseConjugation.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr std::string_view CoreLexiconFileName = "core-en-ja.tsv";
constexpr std::string_view SoftwareSensesFileName = "software-senses.tsv";

// Starts false on each thread, so a scope opened on one thread has no effect on lookups that run
// on another.
thread_local bool softwareSenses = false;

struct TSlotName {
    std::string_view name;
    TWordSlot slot;
};

// Name has no spelling here, so no lexicon row can carry that slot; Choose asks for the Noun row
// instead.
constexpr std::array SlotNames{
    TSlotName{"noun", TWordSlot::Noun},           TSlotName{"verb", TWordSlot::Verb},
    TSlotName{"nouns", TWordSlot::PluralNoun},    TSlotName{"verb+o", TWordSlot::VerbWithObject},
    TSlotName{"adj", TWordSlot::Adjective},       TSlotName{"adv", TWordSlot::Adverb},
    TSlotName{"pron", TWordSlot::Pronoun},        TSlotName{"det", TWordSlot::Determiner},
    TSlotName{"wh", TWordSlot::QuestionWord},
};

std::optional<TWordSlot> SlotOfName(std::string_view name)
{
    for (const TSlotName& slotName : SlotNames) {
        if (slotName.name == name) {
            return slotName.slot;
        }
    }
    return std::nullopt;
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
    // The order of the tag list decides, not the order of the tests: "adj-na,adj-i" gives "adj-na"
    // for an adjective slot.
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
        // Both adverb tags become plain "adv"; the noun tags below become "n" in the same way,
        // while verbs and adjectives keep their exact tag.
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

// Compares whole comma-separated items, so "to-object" does not count as "object".
bool HasFlag(const TJapaneseWord& word, std::string_view flag)
{
    for (const std::string_view each : SplitFields(word.flags, ',')) {
        if (each == flag) {
            return true;
        }
    }
    return false;
}

namespace {

// The rows of a lexicon's text whose slot is one of the chooser's.
void ReadLexicon(std::string_view text, std::vector<TWordChooser::TCoreWord>& words)
{
    for (std::vector<std::string_view> fields : DataRows(text)) {
        // Pads a short row with empty fields and cuts a long one, so that the indexes up to 5
        // below are valid.
        fields.resize(6);
        const std::optional<TWordSlot> slot = SlotOfName(fields[1]);
        if (!slot) {
            continue;
        }
        words.push_back({std::string(fields[0]), *slot, {std::string(fields[2]), std::string(fields[3]), std::string(fields[4]),
                                                          std::string(fields[5])}});
    }
}

} // namespace

TWordChooser::TWordChooser(const TEdict& edict)
    : TWordChooser(std::make_shared<const TGlossIndex>(edict), EngineDataFile(CoreLexiconFileName))
{
    ReadLexicon(EngineDataFile(SoftwareSensesFileName), software_); // the data's own lexicons, not a user's
}

// Leaves software_ empty, so an open software scope changes nothing for a chooser built from given
// text.
TWordChooser::TWordChooser(const TEdict& edict, std::string_view coreLexicon)
    : TWordChooser(std::make_shared<const TGlossIndex>(edict), coreLexicon)
{
}

TWordChooser::TWordChooser(std::shared_ptr<const TGlossIndex> index)
    : TWordChooser(std::move(index), EngineDataFile(CoreLexiconFileName))
{
    ReadLexicon(EngineDataFile(SoftwareSensesFileName), software_);
}

// Each scope remembers the value it found and its destructor puts it back, so scopes must close in
// reverse order on the thread that opened them.
TSoftwareSenseScope::TSoftwareSenseScope(bool software)
    : previous_(softwareSenses)
{
    softwareSenses = softwareSenses || software;
}

TSoftwareSenseScope::~TSoftwareSenseScope() { softwareSenses = previous_; }

bool SoftwareSenses() { return softwareSenses; }


// edict_ is declared before index_ and so is initialised first, while index still holds its
// pointer; swapping the members would read it after the move.
TWordChooser::TWordChooser(std::shared_ptr<const TGlossIndex> index, std::string_view coreLexicon)
    : edict_(index->Edict())
    , index_(std::move(index))
{
    ReadLexicon(coreLexicon, core_);
}

// The first matching row wins, so a later duplicate is never reached. A software row hides a core
// row only when both word and slot agree.
std::optional<TJapaneseWord> TWordChooser::Core(std::string_view english, TWordSlot slot) const
{
    for (const TCoreWord& word : software_) {
        if (softwareSenses && word.english == english && word.slot == slot) {
            return word.word;
        }
    }
    for (const TCoreWord& word : core_) {
        if (word.english == english && word.slot == slot) {
            return word.word;
        }
    }
    return std::nullopt;
}

std::optional<TJapaneseWord> TWordChooser::FromCandidate(const TGlossIndex::TCandidate& candidate, TWordSlot slot) const
{
    const TEdictEntry& entry = edict_.Entries()[candidate.entry];
    const std::string_view tags = index_->Tags(candidate);
    // Only the class and the text are filled in: a word from the dictionary has no object particle
    // and no flags.
    TJapaneseWord word;
    word.conjugationClass = ClassForSlot(tags, slot);
    // A word usually written in kana ("(uk)" on its sense) is written so.
    bool usuallyKana = false;
    // Walks back to the nearest gloss with a sense number, part of speech or kana mark, since a
    // sense's tags stand on its first gloss. From gloss 2 it visits 2, 1, 0; testing before the
    // decrement keeps the unsigned counter from wrapping.
    for (std::uint32_t g = candidate.gloss + 1; g-- > 0;) {
        const TGlossTags glossTags = ReadGlossTags(entry.glosses[g]);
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
    // The user dictionary's chooser runs this same method, and the comparison with this stops it
    // from calling itself forever.
    if (const TUserDictionary* user = CurrentUserDictionary(); user != nullptr && &user->Chooser() != this) {
        if (std::optional<TJapaneseWord> own = user->Chooser().Choose(english, slot)) {
            return own;
        }
    }
    if (std::optional<TJapaneseWord> core = Core(english, slot)) {
        return core;
    }
    if (slot == TWordSlot::PluralNoun) {
        // Starts again with Noun, which takes none of these fallbacks, so the recursion ends after
        // one step.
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
    // A gloss without part-of-speech tags fits no slot.
    const TGlossIndex::TCandidate* best = nullptr;
    index_->ForEach(english, [&](const TGlossIndex::TCandidate& candidate) {
        if (ClassForSlot(index_->Tags(candidate), slot).empty()) {
            return;
        }
        if (slot == TWordSlot::Name && !IsCapitalisedGloss(edict_.Entries()[candidate.entry].glosses[candidate.gloss])) {
            return; // "john" the slang word is no name
        }
        // The strict comparison keeps the earlier candidate when ranks are equal.
        if (best == nullptr || candidate.slotRank < best->slotRank) {
            best = &candidate;
        }
    });
    if (best == nullptr) {
        return std::nullopt;
    }
    return FromCandidate(*best, slot);
}
