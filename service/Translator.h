#pragma once

#include "UserWords.h"

#include "engine/Engine.h"

#include <memory>
#include <string>
#include <string_view>

// The whole translation of one request, on Shift-JIS text: converted to UTF-8 at this edge, translated
// by the engine, converted back. Loaded once; safe to use from many threads.
class TTranslator {
public:
    // Takes the dictionary and loads MeCab from the folder; throws EEngineError when MeCab cannot load.
    TTranslator(TEdict edict, const std::string& mecabDictionaryDir);

    // Loads the EDICT file (EUC-JP) and everything else side by side; throws EEngineError as TEngine does.
    TTranslator(const std::string& edictPath, const std::string& mecabDictionaryDir);

    // Reads the user's words from the file now, and again before a request once it has changed (looked
    // at no more than once a second); every problem with the file is a line of `log`. A missing file is
    // no words and no problem.
    void WatchUserWords(const std::string& path, TLogLine log);

    // The Shift-JIS translation of a Shift-JIS text. Every line break of the source (CR LF, a lone CR or
    // a lone LF) is a CR LF in the result; a character that Shift-JIS cannot hold becomes "?".
    std::string Translate(std::string_view shiftJisSource, TDirection direction) const;

    // Number of dictionary entries loaded.
    std::size_t DictionarySize() const { return engine_.DictionarySize(); }

private:
    TEngine engine_;
    std::unique_ptr<TUserWordsWatcher> userWords_;
};
