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

std::string TTranslator::Translate(std::string_view shiftJisSource, TDirection direction) const
{
    return Utf8ToShiftJis(engine_.Translate(ShiftJisToUtf8(shiftJisSource), direction));
}
