/*
 * Answers a raw request target through checks that return early, path first, then direction, then
 * text, so that only a target passing them all reaches the translator.
 */
#include "Routing.h"

#include "Messages.h"
#include "Page.h"
#include "QueryDecoding.h"

#include <optional>

namespace {

// The match is case-sensitive: "enja" gives nothing and ends as a 400.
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

using boost::beast::http::status;

TReply Error(status code, std::string_view message) { return {code, ErrorPage(message)}; }

} // namespace

TReply AnswerTarget(std::string_view target, const TTranslator& translator)
{
    const TRequestTarget parts = SplitRequestTarget(target);
    if (parts.path != TranslationPath) {
        return Error(status::not_found, ServiceMessages::PageNotFound);
    }
    const std::optional<std::string_view> rawDirection = RawQueryValue(parts.query, "wb_lp");
    // A missing code and an unknown one both come out empty, so the one check below answers both.
    const std::optional<TDirection> direction =
        rawDirection ? ParseDirection(DecodePercentEscapes(*rawDirection)) : std::nullopt;
    if (!direction) {
        return Error(status::bad_request, ServiceMessages::PageBadDirection);
    }
    const std::optional<std::string_view> rawSource = RawQueryValue(parts.query, "before");
    if (!rawSource) {
        return Error(status::bad_request, ServiceMessages::PageMissingBefore);
    }
    const std::string source = DecodePercentEscapes(*rawSource);
    // Measured after decoding: "%82%A0" takes six bytes in the query but counts as two here.
    if (source.size() > MaxSourceBytes) {
        return Error(status::payload_too_large, ServiceMessages::PageTooLong);
    }
    return {status::ok, TranslationPage(translator.Translate(source, *direction))};
}
