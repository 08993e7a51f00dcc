/*
 * Wraps the engine, which works in UTF-8, so that callers pass and receive Shift-JIS.
 */
#include "Translator.h"

#include "engine/Charset.h"

TTranslator::TTranslator(TEdict edict, const std::string& mecabDictionaryDir)
    : engine_(std::move(edict), mecabDictionaryDir)
{
}

TTranslator::TTranslator(const std::string& edictPath, const std::string& mecabDictionaryDir)
    : engine_(edictPath, mecabDictionaryDir)
{
}

void TTranslator::WatchUserWords(const std::string& path, TLogLine log)
{
    userWords_ = std::make_unique<TUserWordsWatcher>(path, engine_, std::move(log));
}

std::string TTranslator::Translate(std::string_view shiftJisSource, TDirection direction) const
{
    // Null until WatchUserWords is called; the check comes before the engine runs, so that changed
    // words can count for this same request.
    if (userWords_) {
        userWords_->CheckForChange();
    }
    return Utf8ToShiftJis(engine_.Translate(ShiftJisToUtf8(shiftJisSource), direction));
}
