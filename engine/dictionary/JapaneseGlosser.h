#pragma once

#include "engine/dictionary/Edict.h"
#include "engine/dictionary/JapaneseWordChoice.h"
#include "engine/dictionary/WordFrequency.h"
#include "engine/japanese/JapaneseAnalysis.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Japanese to English, word by word: MeCab splits the line into words, each word's base form is looked up
// in EDICT and the gloss of its sense for the word's part of speech written (never a dictionary note).
// A predicate is glossed with its ending as one English verb group that keeps its tense, polarity and
// modality ("did not open", "is not doctor", "must not smoke"); other particles and auxiliaries come
// from a small table of role words, words that only carry grammar are left out, punctuation is mapped,
// and unknown words are kept as they are.
class TJapaneseGlosser {
public:
    // Loads the MeCab system dictionary (UTF-8) from the folder; throws EEngineError naming the Debian
    // packages when it cannot. The dictionary must outlive the glosser.
    // With English word frequencies (which must outlive the glosser), senses are chosen as in the rules.
    TJapaneseGlosser(const TEdict& edict, const std::string& mecabDictionaryDir,
                     const TEnglishFrequency* frequency = nullptr);
    ~TJapaneseGlosser();
    TJapaneseGlosser(const TJapaneseGlosser&) = delete;
    TJapaneseGlosser& operator=(const TJapaneseGlosser&) = delete;

    // The English gloss of one line of UTF-8 text (no line break in it). Safe to call from many threads.
    std::string Gloss(std::string_view line) const;

private:
    // The word's sense for the slot, never a dictionary note; empty when it has only notes, nothing when
    // no dictionary knows it.
    std::optional<std::string> WordGloss(const TMorpheme& word, TSlot slot) const;

    const TEdict& edict_;
    const TEnglishFrequency* frequency_;
    TJapaneseAnalyser analyser_;
    TJapaneseLexicon lexicon_; // the senses a word takes beside a noun's kind (めがねをかける: wear)
};

// The gloss that stands for a whole EDICT entry in English: its first gloss without notes and without
// the leading "to " of a verb ("(v1,vt) (1) to eat" gives "eat").
std::string EnglishHeadGloss(const TEdictEntry& entry);
