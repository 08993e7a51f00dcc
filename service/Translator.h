#pragma once

#include "Edict.h"
#include "EnglishGlosser.h"
#include "JapaneseGlosser.h"

#include <string>
#include <string_view>

enum class TDirection { EnglishToJapanese, JapaneseToEnglish };

// The whole translation of one request, on Shift-JIS text: converted to UTF-8, glossed line by line in
// the given direction, converted back. Loaded once; safe to use from many threads.
class TTranslator {
public:
    // Takes the dictionary and loads MeCab from the folder; throws EServiceError when MeCab cannot load.
    TTranslator(TEdict edict, const std::string& mecabDictionaryDir);
    TTranslator(const TTranslator&) = delete;
    TTranslator& operator=(const TTranslator&) = delete;

    // The Shift-JIS translation of a Shift-JIS text. Every line break of the source (CR LF, a lone CR or
    // a lone LF) is a CR LF in the result; a character that Shift-JIS cannot hold becomes "?".
    std::string Translate(std::string_view shiftJisSource, TDirection direction) const;

    // Number of dictionary entries loaded.
    std::size_t DictionarySize() const { return edict_.Size(); }

private:
    TEdict edict_;
    TJapaneseGlosser japanese_;
    TEnglishGlosser english_;
};
