#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reading the request target exactly as the Remuto client writes it: the text travels in the query
// almost raw, so only "%XX" escapes are decoded and every other byte ("+" and 0x80-0xFF included) is
// taken as it stands.

// The target split at its first "?": the path before it and the query after it (without the "?"),
// both raw. A target without "?" has an empty query.
struct TRequestTarget {
    std::string_view path;
    std::string_view query;
};
TRequestTarget SplitRequestTarget(std::string_view target);

// The raw value of the first "key=value" pair of the query whose key is exactly `key` (pairs split at
// "&"), or nothing when there is none. The key is compared raw, without decoding.
std::optional<std::string_view> RawQueryValue(std::string_view query, std::string_view key);

// The bytes with each "%" and two hexadecimal digits (either case) replaced by the byte they name;
// every other byte, a "%" not followed by two hexadecimal digits included, is kept as it stands.
std::string DecodePercentEscapes(std::string_view raw);
