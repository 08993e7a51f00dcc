#include "Routing.h"

#include "Messages.h"
#include "Page.h"
#include "QueryDecoding.h"

#include <optional>

namespace {

std::optional<TDirection> ParseDirection(std::string_view code)
{
    if (code == "ENJA") {
        return TDirection::EnglishToJapanese;
    }
    if (code == "JAEN") {
        return TDirection::JapaneseToEnglish;
    }
    return std::nullopt;
}

TReply Error(int status, std::string_view message) { return {status, ErrorPage(message)}; }

} // namespace

TReply AnswerTarget(std::string_view target, const TTranslator& translator)
{
    const TRequestTarget parts = SplitRequestTarget(target);
    if (parts.path != TranslationPath) {
        return Error(StatusNotFound, ServiceMessages::PageNotFound);
    }
    const std::optional<std::string_view> rawDirection = RawQueryValue(parts.query, "wb_lp");
    const std::optional<TDirection> direction =
        rawDirection ? ParseDirection(DecodePercentEscapes(*rawDirection)) : std::nullopt;
    if (!direction) {
        return Error(StatusBadRequest, ServiceMessages::PageBadDirection);
    }
    const std::optional<std::string_view> rawSource = RawQueryValue(parts.query, "before");
    if (!rawSource) {
        return Error(StatusBadRequest, ServiceMessages::PageMissingBefore);
    }
    const std::string source = DecodePercentEscapes(*rawSource);
    if (source.size() > MaxSourceBytes) {
        return Error(StatusPayloadTooLarge, ServiceMessages::PageTooLong);
    }
    return {StatusOk, TranslationPage(translator.Translate(source, *direction))};
}
