#pragma once

#include "Edict.h"
#include "EnglishGlosser.h"
#include "EnglishToJapanese.h"
#include "JapaneseGlosser.h"
#include "JapaneseToEnglish.h"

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

private:
    struct TLoaded;
    // Loads the dictionary and the parser side by side.
    static TLoaded Load(const std::string& edictPath);
    TEngine(TLoaded loaded, const std::string& mecabDictionaryDir);

    // The translation of one line (no line break in it).
    std::string TranslateLine(std::string_view line, TDirection direction) const;
    // The translation of one sentence, or its word gloss when the rules cannot analyse it.
    std::string TranslateSentence(std::string_view sentence, TDirection direction) const;

    TEdict edict_;
    std::unique_ptr<TJapaneseGlosser> japanese_;
    std::unique_ptr<TEnglishGlosser> english_;
    std::unique_ptr<TJapaneseToEnglish> japaneseToEnglish_;
    std::unique_ptr<TEnglishToJapanese> englishToJapanese_;
};

// The sentences of a line, each with its end marks (。．.!?！？, several in a row stay together) and
// without the blanks around it. A "." between two digits ("3.5") ends nothing.
std::vector<std::string_view> SplitSentences(std::string_view line);
