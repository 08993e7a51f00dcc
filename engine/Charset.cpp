#include "engine/Charset.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace {

constexpr char ReplacementCharacter = '?';

// Bytes of the malformed or unconvertible character at the front of the input: a UTF-8 character is
// skipped whole, in other sets one byte at a time (the next byte may start a good character).
std::size_t SkipLength(std::string_view rest, bool sourceIsUtf8)
{
    std::size_t length = 1;
    if (sourceIsUtf8) {
        while (length < rest.size() && (static_cast<unsigned char>(rest[length]) & 0xC0) == 0x80) {
            ++length;
        }
    }
    return length;
}

template <typename TString>
TString Convert(std::string_view input, const char* from, const char* to)
{
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
    const bool sourceIsUtf8 = std::string_view(from) == "UTF-8";
    TString output(input.size() * 3 / 2 + 16, '\0');
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    std::size_t written = 0;
    while (inLeft > 0) {
        char* out = output.data() + written;
        std::size_t outLeft = output.size() - written;
        const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        written = output.size() - outLeft;
        if (result != static_cast<std::size_t>(-1)) {
            break;
        }
        if (errno == E2BIG) {
            output.resize(output.size() * 2);
            continue;
        }
        // EILSEQ or EINVAL (a sequence cut off by the end of the input): one replacement, then go on.
        if (written == output.size()) {
            output.resize(output.size() * 2);
        }
        output[written++] = ReplacementCharacter;
        const std::size_t skip = SkipLength(std::string_view(in, inLeft), sourceIsUtf8);
        in += skip;
        inLeft -= skip;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(converter);
    output.resize(written);
    return output;
}

} // namespace

std::string ShiftJisToUtf8(std::string_view shiftJis) { return Convert<std::string>(shiftJis, "CP932", "UTF-8"); }

std::string Utf8ToShiftJis(std::string_view utf8) { return Convert<std::string>(utf8, "UTF-8", "CP932"); }

THugeString EucJpToUtf8(std::string_view eucJp) { return Convert<THugeString>(eucJp, "EUC-JP", "UTF-8"); }
