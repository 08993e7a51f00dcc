#include "Engine.h"

namespace {

constexpr std::string_view LineBreak = "\r\n";

} // namespace

TEngine::TEngine(TEdict edict, const std::string& mecabDictionaryDir)
    : edict_(std::move(edict))
    , japanese_(edict_, mecabDictionaryDir)
    , english_(edict_)
{
}

std::string TEngine::Translate(std::string_view source, TDirection direction) const
{
    std::string translation;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = source.find_first_of("\r\n", start);
        translation += TranslateLine(source.substr(start, end - start), direction);
        if (end == std::string_view::npos) {
            break;
        }
        translation += LineBreak;
        start = end + (source.compare(end, LineBreak.size(), LineBreak) == 0 ? LineBreak.size() : 1);
    }
    return translation;
}

std::string TEngine::TranslateLine(std::string_view line, TDirection direction) const
{
    return direction == TDirection::JapaneseToEnglish ? japanese_.Gloss(line) : english_.Gloss(line);
}
