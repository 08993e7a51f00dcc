/*
 * Takes a request target apart in steps: path from query, one raw value from the query, then its
 * percent escapes. Decoding has to come last, since an escaped "&" (%26) decoded earlier would cut
 * the value short.
 */
#include "QueryDecoding.h"

namespace {

int HexDigitValue(char digit)
{
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    return -1;
}

} // namespace

TRequestTarget SplitRequestTarget(std::string_view target)
{
    const std::size_t question = target.find('?');
    if (question == std::string_view::npos) {
        return {target, {}};
    }
    return {target.substr(0, question), target.substr(question + 1)};
}

std::optional<std::string_view> RawQueryValue(std::string_view query, std::string_view key)
{
    std::size_t start = 0;
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string_view::npos) {
            end = query.size();
        }
        const std::string_view pair = query.substr(start, end - start);
        // The "=" must follow the key at once, so "before" does not match "beforehand=x";
        // "before=" gives an empty value, not nullopt. The first match wins.
        if (pair.size() > key.size() && pair.substr(0, key.size()) == key && pair[key.size()] == '=') {
            return pair.substr(key.size() + 1);
        }
        start = end + 1;
    }
    return std::nullopt;
}

std::string DecodePercentEscapes(std::string_view raw)
{
    std::string decoded;
    decoded.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // "%3F" becomes 3 * 16 + 15 = 63, a "?". An incomplete or non-hex escape such as "%4" or
        // "%zz" stays as written, and so does "+".
        if (raw[i] == '%' && i + 2 < raw.size()) {
            const int high = HexDigitValue(raw[i + 1]);
            const int low = HexDigitValue(raw[i + 2]);
            if (high >= 0 && low >= 0) {
                decoded.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        decoded.push_back(raw[i]);
    }
    return decoded;
}
