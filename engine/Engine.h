#pragma once

// The offline engine, by folder:
//   Engine            cuts a text into lines and sentences and sends each sentence one way or the other;
//                     English message fragments (english/Fragments) and noun phrases with no verb
//                     (english/NounFragments) are read as such; a Japanese sentence the rules cannot
//                     take is cut into clauses (japanese/ClauseSplit), and what is left is glossed
//                     word by word (dictionary/*Glosser), each predicate with its ending as one English
//                     verb group (dictionary/PredicateGloss); English the rules cannot take is glossed in
//                     Japanese order, clause by clause (english/OrderedGloss), which also writes headings.
//   English->Japanese english/EnglishParser (Link Grammar) -> english/EnglishAnalysis (the clause)
//                     -> EnglishToJapanese (order and particles) with dictionary/JapaneseWordChooser
//                     (words by slot) and dictionary/PrepositionTransfer -> japanese/JapaneseConjugation.
//   Japanese->English japanese/JapaneseAnalysis (MeCab) -> japanese/JapanesePhrases (phrases and the
//                     predicate) -> JapaneseToEnglish with dictionary/JapaneseWordChoice (senses by slot)
//                     -> english/EnglishGeneration, english/EnglishMorphology.
//   Japanese tree     japanese/JapaneseTree reads a Japanese sentence into the shared clause tree
//                     (ClauseTree.h) with Japanese words; japanese/JapaneseWriter writes such a tree back
//                     as polite Japanese. Tested by the round trip; not yet on the translation path.
//   Shared            dictionary/Edict (EDICT and its indexes), dictionary/GlossIndex (the glosses read
//                     English to Japanese, for the word glosser and the chooser), english/EnglishPronouns,
//                     Numbers, DataText (the tab-separated files in data/), EngineData, Charset,
//                     HugePages, EngineMessages; dictionary/WordFrequency (WordNet's counts, MeCab's
//                     costs), dictionary/SenseRanking, dictionary/Names (ENAMDICT), dictionary/NameScripts,
//                     dictionary/UserDictionary (the user's own words, which every lookup consults first).

#include "engine/EnglishToJapanese.h"
#include "engine/JapaneseToEnglish.h"
#include "engine/dictionary/Edict.h"
#include "engine/dictionary/EnglishGlosser.h"
#include "engine/dictionary/JapaneseGlosser.h"
#include "engine/dictionary/Names.h"
#include "engine/dictionary/UserDictionary.h"
#include "engine/dictionary/WordFrequency.h"
#include "engine/english/OrderedGloss.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class TDirection { EnglishToJapanese, JapaneseToEnglish };

// The offline English<->Japanese translator on UTF-8 text. Loaded once; safe to use from many threads.
class TEngine {
public:
    // Takes the dictionary and loads MeCab from the folder and the English parser, side by side; throws
    // EEngineError when MeCab or the parser cannot load.
    TEngine(TEdict edict, const std::string& mecabDictionaryDir);

    // Loads the EDICT file (EUC-JP) while the English parser loads, then the rest as above; throws
    // EEngineError when the dictionary cannot be read (that error first), or MeCab or the parser cannot load.
    TEngine(const std::string& edictPath, const std::string& mecabDictionaryDir);
    ~TEngine();
    TEngine(const TEngine&) = delete;
    TEngine& operator=(const TEngine&) = delete;

    // The UTF-8 translation of a UTF-8 text. Every line break of the source (CR LF, a lone CR or a lone
    // LF) is a CR LF in the result. Each sentence is translated on its own; one the rules cannot
    // analyse is glossed word by word instead, and a line that is a single word gives its dictionary
    // senses.
    std::string Translate(std::string_view source, TDirection direction) const;

    // Number of dictionary entries loaded.
    std::size_t DictionarySize() const { return edict_.Size(); }

    // Makes the user's words (null: none) win over the dictionaries from the next call of Translate on;
    // calls already running finish with the words they began with. Safe to call while others translate.
    void UseUserWords(std::shared_ptr<const TUserDictionary> words) { userWords_.store(std::move(words)); }

private:
    struct TLoaded;
    // Loads the dictionary and the parser side by side.
    static TLoaded Load(const std::string& edictPath);
    TEngine(TLoaded loaded, const std::string& mecabDictionaryDir);

    // The translation of one line (no line break in it).
    std::string TranslateLine(std::string_view line, TDirection direction) const;
    // The translation of one sentence, or its word gloss when the rules cannot analyse it.
    std::string TranslateSentence(std::string_view sentence, TDirection direction) const;
    // Japanese to English, for a sentence the rules cannot take whole: each clause by the rules where
    // they can, else glossed, with its connective ("if", "before") in front; one clause is glossed.
    std::string ClauseByClause(std::string_view sentence) const;
    // The Japanese writing of an English name: ENAMDICT's, else a katakana reading of its spelling.
    std::optional<std::string> JapaneseName(std::string_view name) const;
    // The English spelling of a Japanese name: ENAMDICT's, else the romaji of its reading.
    std::optional<std::string> EnglishName(std::string_view name, std::string_view reading) const;
    // English to Japanese: a message fragment as the sentence it stands for, then the sentence by the
    // rules, then a noun phrase with no verb; nothing when none of them can.
    std::optional<std::string> TranslateEnglish(std::string_view sentence) const;

    TEdict edict_;
    TEnglishFrequency englishFrequency_;
    std::unique_ptr<TJapaneseWordCosts> japaneseCosts_;
    std::unique_ptr<TNameDictionary> names_;
    std::unique_ptr<TJapaneseGlosser> japanese_;
    std::unique_ptr<TJapaneseAnalyser> analyser_; // cuts a sentence into clauses for the fallback
    std::unique_ptr<TEnglishGlosser> english_;
    std::unique_ptr<TJapaneseToEnglish> japaneseToEnglish_;
    std::unique_ptr<TEnglishToJapanese> englishToJapanese_;
    std::atomic<std::shared_ptr<const TUserDictionary>> userWords_;
    std::unique_ptr<TOrderedGlosser> orderedGlosser_; // English the rules cannot place, in Japanese order
};

// The sentences of a line, each with its end marks (。．.!?！？, several in a row stay together) and
// without the blanks around it. A "." between two digits ("3.5") ends nothing.
std::vector<std::string_view> SplitSentences(std::string_view line);
