#include "Translator.h"

#include "Charset.h"

namespace {

constexpr std::string_view LineBreak = "\r\n";

} // namespace

TTranslator::TTranslator(TEdict edict, const std::string& mecabDictionaryDir)
    : edict_(std::move(edict))
    , japanese_(edict_, mecabDictionaryDir)
    , english_(edict_)
{
}

std::string TTranslator::Translate(std::string_view shiftJisSource, TDirection direction) const
{
    const std::string source = ShiftJisToUtf8(shiftJisSource);
    std::string translation;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = source.find_first_of("\r\n", start);
        const std::string_view line = std::string_view(source).substr(start, end - start);
        translation += direction == TDirection::JapaneseToEnglish ? japanese_.Gloss(line) : english_.Gloss(line);
        if (end == std::string::npos) {
            break;
        }
        translation += LineBreak;
        start = end + (source.compare(end, LineBreak.size(), LineBreak) == 0 ? LineBreak.size() : 1);
    }
    return Utf8ToShiftJis(translation);
}
