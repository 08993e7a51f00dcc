#include "engine/dictionary/UserDictionary.h"

#include "engine/japanese/JapaneseAnalysis.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::string_view SuruEnding = "する";
constexpr std::string_view VerbMarker = "to ";

// A godan verb's class by the kana it ends in; る is godan unless the kana before it says ichidan.
struct TGodanEnding {
    std::string_view kana;
    std::string_view wordClass;
};

constexpr std::array GodanEndings{
    TGodanEnding{"う", "v5u"}, TGodanEnding{"く", "v5k"}, TGodanEnding{"ぐ", "v5g"}, TGodanEnding{"す", "v5s"},
    TGodanEnding{"つ", "v5t"}, TGodanEnding{"ぬ", "v5n"}, TGodanEnding{"ぶ", "v5b"}, TGodanEnding{"む", "v5m"},
    TGodanEnding{"る", "v5r"},
};

// Kana of the i and e rows: before る they make an ichidan verb (食べる, 起きる). A kanji before る leaves
// it open, and godan is the guess; the user names the class where that is wrong.
constexpr std::string_view IchidanKana = "いきぎしじちぢにひびぴみりえけげせぜてでねへべぺめれ"
                                          "イキギシジチヂニヒビピミリエケゲセゼテデネヘベペメレ";

constexpr std::size_t KanaBytes = 3; // every kana is three bytes in UTF-8

std::string_view LastKana(std::string_view text, std::size_t fromEnd)
{
    const std::size_t end = fromEnd * KanaBytes;
    return text.size() < end + KanaBytes ? std::string_view() : text.substr(text.size() - end - KanaBytes, KanaBytes);
}

std::string VerbClass(const TUserWord& word)
{
    const std::string_view japanese = word.japanese;
    if (word.wordClass.empty() && japanese.ends_with(SuruEnding)) {
        return "vs";
    }
    const std::string_view last = LastKana(japanese, 0);
    const auto godan = std::find_if(GodanEndings.begin(), GodanEndings.end(), [&](const TGodanEnding& e) { return e.kana == last; });
    if (godan == GodanEndings.end()) {
        return "vs"; // デプロイ: a noun that takes する
    }
    const bool ichidan = word.wordClass == "ichidan" ||
                         (word.wordClass.empty() && last == "る" &&
                          !LastKana(japanese, 1).empty() &&
                          IchidanKana.find(LastKana(japanese, 1)) != std::string_view::npos);
    return ichidan && last == "る" ? "v1" : std::string(godan->wordClass);
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// The English as a dictionary gloss: a verb with "to " before it.
std::string Gloss(const TUserWord& word)
{
    if (word.kind == TUserWordKind::Verb && !word.english.starts_with(VerbMarker)) {
        return std::string(VerbMarker) + word.english;
    }
    return word.english;
}

// The English as the core lexicon writes it: a verb without its "to ".
std::string_view CoreEnglish(const TUserWord& word)
{
    std::string_view english = word.english;
    if (word.kind == TUserWordKind::Verb && english.starts_with(VerbMarker)) {
        english.remove_prefix(VerbMarker.size());
    }
    return english;
}

std::string EdictText(const std::vector<TUserWord>& words)
{
    std::string text;
    for (const TUserWord& word : words) {
        // Every user's word is "common": it outranks nothing but the user's other words.
        text += UserWordHeadword(word) + " /(" + UserWordClass(word) + ") " + Gloss(word) + "/(P)/\n";
    }
    return text;
}

std::string_view CoreClass(TUserWordKind kind)
{
    switch (kind) {
    case TUserWordKind::Verb:
        return "v";
    case TUserWordKind::Adjective:
        return "adj";
    case TUserWordKind::Noun:
    case TUserWordKind::Name:
        return "n";
    }
    return "n";
}

// MeCab's part of speech and subclass for a word it did not know as one, in its dictionary form.
std::pair<std::string_view, std::string_view> MecabClass(TUserWordKind kind, std::string_view wordClass)
{
    if (wordClass == "vs") {
        return {"名詞", "サ変接続"};
    }
    if (wordClass == "adj-na") {
        return {"名詞", "形容動詞語幹"};
    }
    if (wordClass == "adj-i") {
        return {"形容詞", "自立"};
    }
    if (kind == TUserWordKind::Verb) {
        return {"動詞", "自立"};
    }
    return {"名詞", kind == TUserWordKind::Name ? "固有名詞" : "一般"};
}

// Whether MeCab's noun is a word of another part of speech in the user's eyes; a plain noun keeps
// MeCab's finer reading of it (a person's name, a counter).
bool TakesOtherGrammar(const TMorpheme& morpheme, const TUserWord& word)
{
    const auto [partOfSpeech, subclass] = MecabClass(word.kind, UserWordClass(word));
    return morpheme.partOfSpeech == "名詞" && word.kind != TUserWordKind::Noun &&
           (morpheme.partOfSpeech != partOfSpeech || morpheme.subclass != subclass);
}

std::vector<TUserWord> UniqueWords(const std::vector<TUserWord>& words)
{
    std::vector<TUserWord> unique;
    for (const TUserWord& word : words) {
        const bool seen = std::any_of(unique.begin(), unique.end(), [&](const TUserWord& w) {
            return w.english == word.english && w.japanese == word.japanese;
        });
        if (!seen) {
            unique.push_back(word);
        }
    }
    return unique;
}

thread_local const TUserDictionary* currentUserDictionary = nullptr;

} // namespace

std::string UserWordClass(const TUserWord& word)
{
    switch (word.kind) {
    case TUserWordKind::Verb:
        return VerbClass(word);
    case TUserWordKind::Adjective:
        if (word.wordClass.empty()) {
            return std::string_view(word.japanese).ends_with("い") ? "adj-i" : "adj-na";
        }
        return word.wordClass == "i" ? "adj-i" : "adj-na";
    case TUserWordKind::Noun:
    case TUserWordKind::Name:
        return "n";
    }
    return "n";
}

std::string UserWordHeadword(const TUserWord& word)
{
    std::string_view japanese = word.japanese;
    if (UserWordClass(word) == "vs" && japanese.ends_with(SuruEnding) && japanese.size() > SuruEnding.size()) {
        japanese.remove_suffix(SuruEnding.size());
    }
    return std::string(japanese);
}

TUserDictionary::TUserDictionary(const std::vector<TUserWord>& words)
    : words_(UniqueWords(words))
    , edict_(TEdict::FromUtf8(EdictText(words_)))
{
    const auto index = std::make_shared<const TGlossIndex>(edict_);
    chooser_ = std::make_unique<TWordChooser>(index, std::string_view()); // no core lexicon of its own
    glosser_ = std::make_unique<TEnglishGlosser>(index);

    // Headwords first, all of them: the core lines point into them, so the vector must not grow after.
    coreTexts_.reserve(words_.size());
    for (const TUserWord& word : words_) {
        coreTexts_.push_back(UserWordHeadword(word));
    }
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const TUserWord& word = words_[i];
        const TCoreEntry line{coreTexts_[i], CoreClass(word.kind), CoreEnglish(word),
                              word.kind == TUserWordKind::Name ? "proper" : ""};
        core_.push_back(line);
        byJoinedSurface_.emplace(coreTexts_[i], i);
        longestSurface_ = std::max(longestSurface_, coreTexts_[i].size());
    }
    for (std::size_t i = 0; i < core_.size(); ++i) {
        coreByJapanese_.emplace(core_[i].japanese, i);
        if (coreTexts_[i] != words_[i].japanese) {
            coreByJapanese_.emplace(words_[i].japanese, i); // デプロイする as well as デプロイ
        }
    }
}

const TCoreEntry* TUserDictionary::Core(std::string_view japanese, std::string_view wordClass) const
{
    const TCoreEntry* first = nullptr;
    const auto [begin, end] = coreByJapanese_.equal_range(japanese);
    for (auto it = begin; it != end; ++it) {
        const TCoreEntry& line = core_[it->second];
        if ((wordClass.empty() || line.wordClass == wordClass) && (first == nullptr || &line < first)) {
            first = &line; // the earlier line of the file wins
        }
    }
    return first;
}

const std::string* TUserDictionary::EnglishName(std::string_view japanese) const
{
    for (const TUserWord& word : words_) {
        if (word.kind == TUserWordKind::Name && word.japanese == japanese) {
            return &word.english;
        }
    }
    return nullptr;
}

const std::string* TUserDictionary::JapaneseName(std::string_view english) const
{
    const std::string lower = Lower(english);
    for (const TUserWord& word : words_) {
        if (word.kind == TUserWordKind::Name && Lower(word.english) == lower) {
            return &word.japanese;
        }
    }
    return nullptr;
}

void TUserDictionary::JoinSplitWords(std::vector<TMorpheme>& morphemes) const
{
    if (byJoinedSurface_.empty()) {
        return;
    }
    std::vector<TMorpheme> joined;
    for (std::size_t i = 0; i < morphemes.size();) {
        // The longest run from here that spells a word of the user's; a noun on its own counts too when
        // the user gave it other grammar (デプロイ as a noun of action, きれい as an adjective).
        std::size_t runEnd = i;
        std::optional<std::size_t> found;
        std::string surface;
        for (std::size_t end = i; end < morphemes.size() && surface.size() < longestSurface_; ++end) {
            surface += morphemes[end].surface;
            const auto word = byJoinedSurface_.find(surface);
            if (word != byJoinedSurface_.end() && (end > i || TakesOtherGrammar(morphemes[i], words_[word->second]))) {
                runEnd = end;
                found = word->second;
            }
        }
        if (!found) {
            joined.push_back(std::move(morphemes[i]));
            ++i;
            continue;
        }
        const TUserWord& word = words_[*found];
        const auto [partOfSpeech, subclass] = MecabClass(word.kind, UserWordClass(word));
        TMorpheme morpheme;
        morpheme.partOfSpeech = partOfSpeech;
        morpheme.subclass = subclass;
        morpheme.surface = coreTexts_[*found];
        morpheme.baseForm = coreTexts_[*found];
        morpheme.conjugationForm = partOfSpeech == "名詞" ? "" : "基本形";
        for (std::size_t part = i; part <= runEnd; ++part) {
            morpheme.surfaceReading += morphemes[part].surfaceReading;
        }
        morpheme.reading = morpheme.surfaceReading;
        joined.push_back(std::move(morpheme));
        i = runEnd + 1;
    }
    morphemes = std::move(joined);
}

std::optional<TUserCompound> UserCompound(const std::vector<std::string>& modifiers, std::string_view head)
{
    const TUserDictionary* user = CurrentUserDictionary();
    if (user == nullptr) {
        return std::nullopt;
    }
    for (std::size_t taken = modifiers.size(); taken > 0; --taken) {
        std::string compound;
        for (std::size_t i = modifiers.size() - taken; i < modifiers.size(); ++i) {
            compound += modifiers[i] + " ";
        }
        compound += head;
        if (std::optional<TJapaneseWord> word = user->Chooser().Choose(compound, TWordSlot::Noun)) {
            return TUserCompound{taken, std::move(*word)};
        }
    }
    return std::nullopt;
}

const TUserDictionary* CurrentUserDictionary() { return currentUserDictionary; }

TUserDictionaryScope::TUserDictionaryScope(const TUserDictionary* words)
    : previous_(currentUserDictionary)
{
    currentUserDictionary = words;
}

TUserDictionaryScope::~TUserDictionaryScope() { currentUserDictionary = previous_; }
