// The service's reading of a request target: splitting, the "before" value, and "%XX" decoding, whose
// result never grows and turns the client's own escaping back into the text.
#include "FuzzSupport.h"
#include "QueryDecoding.h"

namespace {

bool IsHexDigit(char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'); }

// "%XX" for every byte, with the digits in the given case.
std::string EscapeEveryByte(std::string_view bytes, bool upperCase)
{
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string escaped;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        escaped += '%';
        escaped += digits[value >> 4];
        escaped += digits[value & 15];
    }
    return escaped;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view target = Bytes(data, size);

    const TRequestTarget split = SplitRequestTarget(target);
    const auto question = target.find('?');
    FUZZ_CHECK(split.path == target.substr(0, question));
    FUZZ_CHECK(split.query == (question == std::string_view::npos ? std::string_view() : target.substr(question + 1)));

    if (const auto before = RawQueryValue(split.query, "before")) {
        // The value lies inside the query, right behind "before=" at the start or after an "&".
        const auto offset = static_cast<std::size_t>(before->data() - split.query.data());
        FUZZ_CHECK(offset >= 7 && offset + before->size() <= split.query.size());
        FUZZ_CHECK(split.query.substr(offset - 7, 7) == "before=");
        FUZZ_CHECK(offset == 7 || split.query[offset - 8] == '&');
        FUZZ_CHECK(before->find('&') == std::string_view::npos);
    }

    const std::string decoded = DecodePercentEscapes(target);
    FUZZ_CHECK(decoded.size() <= target.size());
    if (target.find('%') == std::string_view::npos)
        FUZZ_CHECK(decoded == target);
    // Three bytes of "%XX" become one byte; nothing else changes the length.
    std::size_t escapes = 0;
    for (std::size_t pos = 0; pos + 2 < target.size() + 0; ++pos)
        if (target[pos] == '%' && IsHexDigit(target[pos + 1]) && IsHexDigit(target[pos + 2])) {
            ++escapes;
            pos += 2;
        }
    FUZZ_CHECK(decoded.size() == target.size() - 2 * escapes);
    FUZZ_CHECK(DecodePercentEscapes(EscapeEveryByte(target, data[0] % 2 == 0)) == target);
    return 0;
}
