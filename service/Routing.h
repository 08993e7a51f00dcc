#pragma once

#include "Translator.h"

#include <boost/beast/http/status.hpp>
#include <cstddef>
#include <string>
#include <string_view>

// What the service answers to a request target, apart from transport and cookies.

// The only path served.
constexpr std::string_view TranslationPath = "/world/english/";
// The longest text (decoded "before" value, in bytes) translated in one request.
constexpr std::size_t MaxSourceBytes = 64 * 1024;

struct TReply {
    boost::beast::http::status status; // ok, bad_request, not_found or payload_too_large
    std::string body; // a whole Shift-JIS page
};

// The reply to a raw request target: 404 for any path but the translation path; 400 when "wb_lp" is
// not ENJA or JAEN or "before" is missing; 413 when "before" decodes to more than MaxSourceBytes;
// otherwise 200 with the translation page.
TReply AnswerTarget(std::string_view target, const TTranslator& translator);
