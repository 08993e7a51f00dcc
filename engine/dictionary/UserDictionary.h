#pragma once

#include "engine/dictionary/Edict.h"
#include "engine/dictionary/EnglishGlosser.h"
#include "engine/dictionary/GlossIndex.h"
#include "engine/dictionary/JapaneseWordChoice.h"
#include "engine/dictionary/JapaneseWordChooser.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct TMorpheme;

// The user's own words: pairs of English and Japanese that win over EDICT and the core lexicons in both
// directions. They are kept as a small dictionary of EDICT's own shape, so the word chooser, the glossers
// and the conjugation take them like any other word.

enum class TUserWordKind { Noun, Name, Adjective, Verb };

struct TUserWord {
    std::string english;
    std::string japanese;
    TUserWordKind kind = TUserWordKind::Noun;
    std::string wordClass; // "ichidan", "godan", "i", "na", or empty when not given
    int line = 0;

    bool operator==(const TUserWord&) const = default;
};

// The EDICT class of a user's word ("vs" for a noun that takes する, "v5k", "v1", "adj-i", "adj-na", "n"):
// from its class when given, else from the ending of its Japanese. A verb that ends in no verb ending
// is a noun that takes する.
std::string UserWordClass(const TUserWord& word);

// The Japanese as a dictionary entry writes it: a する verb without its する.
std::string UserWordHeadword(const TUserWord& word);

class TUserDictionary {
public:
    // Indexes the words; a later pair with the same English and Japanese adds nothing.
    explicit TUserDictionary(const std::vector<TUserWord>& words);
    TUserDictionary(const TUserDictionary&) = delete;
    TUserDictionary& operator=(const TUserDictionary&) = delete;

    std::size_t Size() const { return words_.size(); }

    // The words as a dictionary, and the word chooser and the English glosser over them.
    const TEdict& Edict() const { return edict_; }
    const TWordChooser& Chooser() const { return *chooser_; }
    const TEnglishGlosser& Glosser() const { return *glosser_; }

    // The user's word for a Japanese base form as a core lexicon line (class "n", "v" or "adj"; a name is
    // a noun flagged "proper"), of that class when one is given; null when the user has no such word.
    const TCoreEntry* Core(std::string_view japanese, std::string_view wordClass = {}) const;

    // The English spelling the user gave a name written in Japanese, or null.
    const std::string* EnglishName(std::string_view japanese) const;

    // The Japanese the user gave an English name (compared without regard to case), or null.
    const std::string* JapaneseName(std::string_view english) const;

    // Joins the runs of words that MeCab cut out of one of the user's words (the longest first) into one
    // word of the user's part of speech; a noun that is one of the user's words on its own takes the
    // user's part of speech.
    void JoinSplitWords(std::vector<TMorpheme>& morphemes) const;

private:
    std::vector<TUserWord> words_;
    TEdict edict_;
    std::unique_ptr<TWordChooser> chooser_;
    std::unique_ptr<TEnglishGlosser> glosser_;
    std::vector<std::string> coreTexts_;
    std::vector<TCoreEntry> core_;
    std::unordered_multimap<std::string_view, std::size_t> coreByJapanese_;
    std::unordered_map<std::string, std::size_t> byJoinedSurface_; // a word's surface MeCab may split
    std::size_t longestSurface_ = 0;
};

// A noun of the user's that the last words before a head spell with it ("edge case"), and how many of
// them it takes.
struct TUserCompound {
    std::size_t modifiers = 0;
    TJapaneseWord word;
};

// The user's noun spelt by the most of the last modifiers (lower case) with the head, or nothing; nothing
// too when no words of the user's are current.
std::optional<TUserCompound> UserCompound(const std::vector<std::string>& modifiers, std::string_view head);

// The user's words for the translation running on this thread, or null. The engine sets them for the
// length of a call, so that the many small lookups consult them without each taking them as an argument.
const TUserDictionary* CurrentUserDictionary();

// Makes the words current on this thread until the scope ends.
class TUserDictionaryScope {
public:
    explicit TUserDictionaryScope(const TUserDictionary* words);
    ~TUserDictionaryScope();
    TUserDictionaryScope(const TUserDictionaryScope&) = delete;
    TUserDictionaryScope& operator=(const TUserDictionaryScope&) = delete;

private:
    const TUserDictionary* previous_;
};
