/*
 * Finds the English for a Japanese base form in the grammatical slot it has to fill. The lexicon
 * loads its tables once, when constructed, and its lookups afterwards only read them. English asks
 * Core for a curated line first and, failing that, has SenseForSlot reduce the dictionary entry
 * from Entry to one gloss. Senses is the common first step of the functions that take an entry: it
 * sorts the flat list of glosses into senses, which are then matched to a slot by their
 * part-of-speech tags. A word found in the user's dictionary takes precedence over the built-in
 * tables in Core, Entry and SenseBeside. Tables and senses hold string views, so the text behind
 * them must outlive them.
 */
#include "engine/dictionary/JapaneseWordChoice.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"
#include "engine/dictionary/SenseRanking.h"
#include "engine/dictionary/UserDictionary.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view CoreLexiconFile = "core-ja-en.tsv";
constexpr std::string_view NounKindFile = "japanese-noun-kinds.tsv";
constexpr std::string_view PartnerSenseFile = "japanese-partner-senses.tsv";
constexpr std::string_view VerbMarker = "to ";

// Notes that mark a sense no everyday text means.
constexpr std::array UnusualNotes{std::string_view("arch"), std::string_view("obsc"), std::string_view("obs"),
                                  std::string_view("derog"), std::string_view("vulg"), std::string_view("sl"),
                                  std::string_view("col"), std::string_view("abbr"), std::string_view("rare"),
                                  std::string_view("X"), std::string_view("male-sl"), std::string_view("joc")};

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// Whether a bracketed group of a gloss names parts of speech ("v5k,vt", "adj-na,n").
bool IsPartOfSpeechGroup(std::string_view group)
{
    // Every tag of the group must be known, since a true result makes Senses start a new sense and
    // replace the tags carried so far. "adj-na,n" passes on both tags, while "comp" or "1" fails
    // at once and is left for the number and note checks. An empty tag fails too, so "()" names
    // nothing.
    constexpr std::array Known{std::string_view("n"),   std::string_view("pn"),   std::string_view("ctr"),
                               std::string_view("num"), std::string_view("exp"),  std::string_view("int"),
                               std::string_view("prt"), std::string_view("conj"), std::string_view("suf"),
                               std::string_view("pref"), std::string_view("cop"), std::string_view("unc")};
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = group.find(',', start);
        // Without a further comma the length is npos minus start, which substr cuts to the end of
        // the text, so the last tag needs no case of its own.
        const std::string_view tag = group.substr(start, comma - start);
        bool known = StartsWith(tag, "v") || StartsWith(tag, "adj") || StartsWith(tag, "adv") ||
                     StartsWith(tag, "n-") || StartsWith(tag, "aux");
        for (const std::string_view name : Known) {
            known = known || tag == name;
        }
        if (!known || tag.empty()) {
            return false;
        }
        if (comma == std::string_view::npos) {
            return true;
        }
        start = comma + 1;
    }
}

bool TagFits(std::string_view tag, TSlot slot)
{
    switch (slot) {
    case TSlot::Noun:
        // "n-adv" counts here and under Adverb, so a sense tagged with it can serve in both slots.
        return tag == "n" || tag == "pn" || tag == "n-adv" || tag == "n-t" || tag == "ctr" || tag == "num";
    case TSlot::Verb:
        // "vi" and "vt" tell only whether a verb takes an object, so they don't make a sense a
        // verb by themselves; a tag such as "v5k" or "vs" must stand beside them. A noun of action
        // tagged "n,vs" therefore fits the noun slot and the verb slot alike.
        return StartsWith(tag, "v") && tag != "vi" && tag != "vt";
    case TSlot::Adjective:
        return StartsWith(tag, "adj");
    case TSlot::Adverb:
        return StartsWith(tag, "adv") || tag == "n-adv";
    }
    return false;
}

bool GroupFits(std::string_view group, TSlot slot)
{
    // One fitting tag is enough here, unlike in IsPartOfSpeechGroup: "adj-na,n" fits both
    // Adjective and Noun. An empty group fits no slot, so a sense without tags can be picked by
    // SenseForSlot only as its last resort.
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = group.find(',', start);
        if (TagFits(group.substr(start, comma - start), slot)) {
            return true;
        }
        if (comma == std::string_view::npos) {
            return false;
        }
        start = comma + 1;
    }
}

// One sense of an entry: its parts of speech, whether it is unusual or a computing sense, its first
// gloss and all its glosses.
struct TSense {
    std::string_view partsOfSpeech;
    bool unusual = false;
    // Still carries its leading groups, such as "(v1,vt) (1) to eat"; CleanGloss or PlainGloss has
    // to be applied before it is written.
    std::string_view firstGloss;
    bool computing = false; // "(comp)": the word's sense in software, where real text mostly comes from
    // Includes firstGloss as its first element.
    std::vector<std::string_view> glosses;
};

constexpr std::string_view ComputingNote = "comp";
constexpr std::array LightVerbs{std::string_view("be"), std::string_view("do"), std::string_view("have"),
                                std::string_view("make"), std::string_view("get")};

// The senses of an entry: a gloss opening with "(2)" (or a new part-of-speech group) starts a sense; a
// sense's parts of speech carry over until a new group names others.
std::vector<TSense> Senses(const TEdictEntry& entry)
{
    // Given "(v1,vt) (1) to eat", "to live on" and "(2) to receive", the first gloss opens a sense
    // tagged "v1,vt", the second joins it, and the third opens another sense that inherits
    // "v1,vt".
    std::vector<TSense> senses;
    std::string_view partsOfSpeech;
    for (const std::string_view gloss : entry.glosses) {
        // The first gloss opens a sense even with no group in front, which guarantees that
        // senses.back() below has an element to refer to.
        bool starts = senses.empty();
        bool unusual = false;
        bool computing = false;
        std::size_t at = 0;
        // Only groups at the very start of the gloss are read; a bracket after the first word
        // belongs to the gloss text. One gloss may open with several groups, so tags, number and
        // notes are gathered in turn.
        while (at < gloss.size() && gloss[at] == '(') {
            const std::size_t close = gloss.find(')', at);
            if (close == std::string_view::npos) {
                // An unclosed bracket ends the scan, as there is no position to move on to.
                break;
            }
            const std::string_view group = gloss.substr(at + 1, close - at - 1);
            if (IsPartOfSpeechGroup(group)) {
                partsOfSpeech = group;
                starts = true;
            } else if (!group.empty() && group.find_first_not_of("0123456789") == std::string_view::npos) {
                starts = true;
            } else {
                for (const std::string_view note : UnusualNotes) {
                    unusual = unusual || group == note;
                }
                computing = computing || group == ComputingNote;
            }
            at = close + 1;
            while (at < gloss.size() && gloss[at] == ' ') {
                ++at;
            }
        }
        if (starts) {
            senses.push_back({partsOfSpeech, unusual, gloss, computing, {}});
        } else if (unusual) {
            // An unusual note on a later gloss marks the whole sense, including the glosses
            // already collected in it.
            senses.back().unusual = true;
        }
        senses.back().glosses.push_back(gloss);
    }
    return senses;
}

std::string CleanGloss(std::string_view gloss, bool verb)
{
    std::string plain = PlainGloss(gloss);
    // The marker goes only from verbs, so an adverb glossed "to the left" keeps its "to". The size
    // check keeps a gloss that is nothing but the marker from becoming empty.
    if (verb && plain.size() > VerbMarker.size() && StartsWith(plain, VerbMarker)) {
        plain.erase(0, VerbMarker.size());
    }
    return plain;
}

} // namespace

bool TCoreEntry::Has(std::string_view flag) const
{
    // Compares whole flags between commas, so a flag that is merely part of a longer one does not
    // match.
    std::size_t start = 0;
    while (start <= flags.size()) {
        const std::size_t comma = flags.find(',', start);
        if (flags.substr(start, comma - start) == flag) {
            return true;
        }
        if (comma == std::string_view::npos) {
            return false;
        }
        start = comma + 1;
    }
    return false;
}

// The gloss to write of a sense in a slot. With word frequencies, in a verb slot: a verb for a noun of
// action (保存する: "preservation", "storage" ... give "preserve", "store" ...), and of the sense's verbs
// the most common English word. A noun keeps the dictionary's first gloss: its editors put the word in
// use first, and WordNet's counts, from older texts, know little of software's words.
std::string GlossOfSense(const TSense& sense, TSlot slot, const TEnglishFrequency* frequency)
{
    // A noun slot also loses the "to " when the sense itself carries a verb tag, as with "n,vs".
    const bool verbSense = slot == TSlot::Verb || GroupFits(sense.partsOfSpeech, TSlot::Verb);
    if (frequency == nullptr || slot != TSlot::Verb) {
        return CleanGloss(sense.firstGloss, verbSense);
    }
    // A verb's own glosses ("to take out") are kept in the dictionary's order.
    if (StartsWith(PlainGloss(sense.firstGloss), VerbMarker)) {
        return CleanGloss(sense.firstGloss, verbSense);
    }
    // Only nouns of action get this far: each gloss is turned into its verb, and those that give
    // none, or only a light verb, drop out.
    std::vector<std::string> glosses;
    for (const std::string_view gloss : sense.glosses) {
        std::string verb = VerbOfNoun(PlainGloss(gloss), *frequency);
        // "being" is no verb of 存在する, "doing" none of 実行する: their light verbs say nothing.
        if (!verb.empty() && std::find(LightVerbs.begin(), LightVerbs.end(), verb) == LightVerbs.end()) {
            glosses.push_back(std::move(verb));
        }
    }
    // With no usable verb left the noun's first gloss is written as it stands; this also keeps the
    // index below from reaching into an empty list.
    if (glosses.empty()) {
        return CleanGloss(sense.firstGloss, verbSense);
    }
    return glosses[MostCommonGloss(glosses, slot == TSlot::Verb ? TEnglishPart::Verb : TEnglishPart::Noun, *frequency)];
}

std::string SenseForSlot(const TEdictEntry& entry, TSlot slot, const TEnglishFrequency* frequency)
{
    const std::vector<TSense> senses = Senses(entry);
    const TSense* chosen = nullptr;
    for (const TSense& sense : senses) {
        // The first fitting sense is held, and an unusual one gives way to the first fitting sense
        // that is not. If all the fitting senses are unusual, the earliest of them stays.
        if (GroupFits(sense.partsOfSpeech, slot) && (chosen == nullptr || (chosen->unusual && !sense.unusual))) {
            chosen = &sense;
            if (!sense.unusual) {
                break;
            }
        }
    }
    // A verb with a sense of its own in software takes it: 保存する is "save" there, 表示する "display".
    for (const TSense& sense : senses) {
        if (frequency != nullptr && slot == TSlot::Verb && sense.computing && !sense.unusual && GroupFits(sense.partsOfSpeech, slot)) {
            chosen = &sense;
            break;
        }
    }
    if (chosen == nullptr && !senses.empty()) {
        // Nothing fits the slot, so the entry's first sense is used whatever its tags: an entry
        // with only "n" senses asked for an adjective gives its first noun gloss.
        chosen = &senses.front();
    }
    return chosen != nullptr ? GlossOfSense(*chosen, slot, frequency) : std::string();
}

bool IsTransitive(const TEdictEntry& entry)
{
    // The first sense with a verb tag decides and later ones are not looked at: "v5k,vt" gives
    // true, "v5k,vi" gives false even if a later sense has "vt".
    for (const TSense& sense : Senses(entry)) {
        if (GroupFits(sense.partsOfSpeech, TSlot::Verb)) {
            const std::string_view tags = sense.partsOfSpeech;
            return tags.find(",vt") != std::string_view::npos || tags.starts_with("vt");
        }
    }
    return false;
}

bool AlsoIntransitive(const TEdictEntry& entry)
{
    // Both tags must be on the same first verb sense, in either order; an entry that has "vi" on
    // one sense and "vt" on the next gives false.
    for (const TSense& sense : Senses(entry)) {
        if (GroupFits(sense.partsOfSpeech, TSlot::Verb)) {
            const std::string_view tags = sense.partsOfSpeech;
            return tags.find("vi") != std::string_view::npos && tags.find("vt") != std::string_view::npos;
        }
    }
    return false;
}

std::vector<std::string> EntrySenses(const TEdictEntry& entry, std::size_t count)
{
    const std::vector<TSense> senses = Senses(entry);
    std::vector<std::string> chosen;
    // The second pass, over the unusual senses, runs only when the first found nothing, so the two
    // sorts are never mixed.
    for (const bool takeUnusual : {false, true}) {
        for (const TSense& sense : senses) {
            if (chosen.size() == count) {
                return chosen;
            }
            if (sense.unusual == takeUnusual) {
                std::string gloss = CleanGloss(sense.firstGloss, GroupFits(sense.partsOfSpeech, TSlot::Verb));
                // Duplicates are judged on the cleaned text, so "to open" of a verb sense and
                // "open" of a noun sense give one result and use up one place of the count.
                if (!gloss.empty() && std::find(chosen.begin(), chosen.end(), gloss) == chosen.end()) {
                    chosen.push_back(std::move(gloss));
                }
            }
        }
        if (!chosen.empty()) {
            break;
        }
    }
    return chosen;
}

TJapaneseLexicon::TJapaneseLexicon(const TEdict& edict, const TEnglishFrequency* frequency)
    : edict_(edict)
    , frequency_(frequency)
{
    // Columns are Japanese, class, English and optional flags; shorter rows are skipped. The
    // file's order is kept in words_, because Core settles ties by it.
    for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile(CoreLexiconFile))) {
        if (fields.size() < 3) {
            continue;
        }
        words_.push_back({fields[0], fields[1], fields[2], fields.size() > 3 ? fields[3] : std::string_view()});
    }
    for (std::size_t i = 0; i < words_.size(); ++i) {
        // The index stores positions in words_, and a word may have several, one for each of its
        // rows.
        byJapanese_.emplace(words_[i].japanese, i);
    }
    for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile(NounKindFile))) {
        if (fields.size() >= 2) {
            // For a noun listed twice the first row stands, as emplace does not replace an
            // existing key; all its kinds have to be in that one row.
            nounKinds_.emplace(fields[0], fields[1]);
        }
    }
    for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile(PartnerSenseFile))) {
        if (fields.size() >= 4) {
            // The columns are word, class, noun kind and English. A word may have many rows, one
            // for each kind of noun that changes its sense.
            partnerSenses_.emplace(fields[0], TPartnerSense{fields[1], fields[2], fields[3]});
        }
    }
}

std::string_view TJapaneseLexicon::NounKinds(std::string_view noun) const
{
    const auto found = nounKinds_.find(noun);
    return found == nounKinds_.end() ? std::string_view() : found->second;
}

bool TJapaneseLexicon::NounIs(std::string_view noun, std::string_view kind) const
{
    const std::vector<std::string_view> kinds = SplitFields(NounKinds(noun), ',');
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool TJapaneseLexicon::HasSensesBeside(std::string_view word, std::string_view wordClass) const
{
    // Looks only at the built-in table, so a true result does not promise a sense from
    // SenseBeside, which gives nothing for a word the user has defined.
    const auto [begin, end] = partnerSenses_.equal_range(word);
    return std::any_of(begin, end, [&](const auto& sense) { return sense.second.wordClass == wordClass; });
}

std::string_view TJapaneseLexicon::SenseBeside(std::string_view word, std::string_view wordClass, std::string_view kinds) const
{
    if (kinds.empty()) {
        return {};
    }
    if (const TUserDictionary* user = CurrentUserDictionary(); user != nullptr && user->Core(word) != nullptr) {
        return {};
    }
    // Takes a comma-separated list in the form NounKinds returns. The loop runs over the word's
    // rows, not over the kinds, so the order of the kinds expresses no preference.
    const std::vector<std::string_view> partnerKinds = SplitFields(kinds, ',');
    const auto [begin, end] = partnerSenses_.equal_range(word);
    for (auto it = begin; it != end; ++it) {
        const TPartnerSense& sense = it->second;
        if (sense.wordClass == wordClass && std::find(partnerKinds.begin(), partnerKinds.end(), sense.kind) != partnerKinds.end()) {
            return sense.english;
        }
    }
    return {};
}

const TCoreEntry* TJapaneseLexicon::Core(std::string_view japanese, std::string_view wordClass) const
{
    // A word of the user's own is only what the user made it: never a pronoun, a time or a counter.
    if (const TUserDictionary* user = CurrentUserDictionary(); user != nullptr && user->Core(japanese) != nullptr) {
        // The result is returned even when it is null for this class; the built-in line must not
        // show through for a word the user has defined.
        return user->Core(japanese, wordClass);
    }
    const TCoreEntry* first = nullptr;
    const auto [begin, end] = byJapanese_.equal_range(japanese);
    for (auto it = begin; it != end; ++it) {
        const TCoreEntry& word = words_[it->second];
        if (wordClass.empty() || word.wordClass == wordClass) {
            // the earliest line in the file wins, whatever order the map keeps
            if (first == nullptr || &word < first) {
                first = &word;
            }
        }
    }
    return first;
}

const TEdictEntry* TJapaneseLexicon::Entry(std::string_view japanese, std::string_view reading) const
{
    if (const TUserDictionary* user = CurrentUserDictionary()) {
        // The user's entry is found by the written form alone; the reading is used only for the
        // main dictionary.
        if (const TEdictEntry* own = user->Edict().Find(japanese)) {
            return own;
        }
    }
    return reading.empty() ? edict_.Find(japanese) : edict_.Find(japanese, reading);
}

std::string TJapaneseLexicon::English(std::string_view japanese, std::string_view reading, TSlot slot) const
{
    // Indexed by the value of TSlot, so the order must match the enum: Adjective is 2 and gives
    // "adj". Lines of other classes, such as "pron" or "time", are therefore not considered from
    // the built-in lexicon here.
    constexpr std::array SlotClasses{std::string_view("n"), std::string_view("v"), std::string_view("adj"),
                                     std::string_view("adv")};
    if (const TCoreEntry* core = Core(japanese, SlotClasses[static_cast<std::size_t>(slot)])) {
        // The curated English is returned exactly as listed, without the cleaning or ranking that
        // dictionary senses go through.
        return std::string(core->english);
    }
    const TEdictEntry* entry = Entry(japanese, reading);
    return entry != nullptr ? SenseForSlot(*entry, slot, frequency_) : std::string();
}
