/*
 * Converts between UTF-8 and CP932 with iconv and adapts the line ends on the way. Both directions
 * share Convert, which gets a function that measures a character in the source set, so that a bad
 * one can be skipped. Line ends are changed on the UTF-8 side: before the conversion to Shift-JIS,
 * after the conversion from it. The two final-line-end helpers work on bytes alone.
 */
#include "ShiftJisEdge.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace {

constexpr const char* ShiftJisCharset = "CP932";
constexpr const char* Utf8Charset = "UTF-8";
constexpr char Unmappable = '?';

// Length of the UTF-8 sequence that starts rest, when it is a well-formed one; else 1.
std::size_t Utf8SequenceLength(std::string_view rest)
{
    const auto lead = static_cast<unsigned char>(rest[0]);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 1;
    if (length > rest.size())
        return 1;
    // E3 81 82 gives 3, but E3 81 41 gives 1, so the "A" (41) is not swallowed with the broken
    // sequence before it.
    for (std::size_t index = 1; index < length; ++index)
        if ((static_cast<unsigned char>(rest[index]) & 0xC0) != 0x80)
            return 1;
    return length;
}

// Length of the Shift-JIS character that starts rest.
std::size_t ShiftJisCharLength(std::string_view rest) { return CharLengthAt(rest, 0); }

// Converts with iconv; each character it cannot convert becomes "?" and is skipped by its own length.
std::string Convert(const char* to, const char* from, std::string_view input, std::size_t (*charLength)(std::string_view))
{
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);

    // Only a first guess at the size; E2BIG doubles it and the loop goes on from consumed and
    // written.
    std::string output(input.size() * 2 + 16, '\0');
    std::size_t written = 0;
    std::size_t consumed = 0;
    while (consumed < input.size()) {
        char* in = const_cast<char*>(input.data() + consumed);
        std::size_t inLeft = input.size() - consumed;
        // Taken anew on each pass, since a resize may have moved the buffer.
        char* out = output.data() + written;
        std::size_t outLeft = output.size() - written;
        const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        // Saved at once, before another call can change errno.
        const int error = errno;
        // Even when iconv stops early, what it converted up to that point counts and is not done
        // again.
        consumed = input.size() - inLeft;
        written = output.size() - outLeft;
        if (result != static_cast<std::size_t>(-1))
            break;
        if (error == E2BIG) {
            output.resize(output.size() * 2);
        } else {
            // EILSEQ or EINVAL: a character that cannot be converted, or a sequence cut off at the end.
            if (written == output.size())
                output.resize(output.size() * 2);
            output[written++] = Unmappable;
            // Skipping the whole character gives one "?" for a four-byte emoji, not four. The step
            // must be at least 1, or the loop would meet the same byte again.
            consumed += charLength(input.substr(consumed));
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(converter);
    output.resize(written);
    return output;
}

} // namespace

Text Utf8ToShiftJis(std::string_view utf8)
{
    std::string withCrLf;
    withCrLf.reserve(utf8.size() + utf8.size() / 16);
    for (std::size_t pos = 0; pos < utf8.size(); ++pos) {
        // "a\nb" becomes "a\r\nb", while "a\r\nb" stays as it is.
        if (utf8[pos] == '\n' && (pos == 0 || utf8[pos - 1] != '\r'))
            withCrLf += '\r';
        withCrLf += utf8[pos];
    }
    return Convert(ShiftJisCharset, Utf8Charset, withCrLf, Utf8SequenceLength);
}

std::string ShiftJisToUtf8(std::string_view text)
{
    const std::string utf8 = Convert(Utf8Charset, ShiftJisCharset, text, ShiftJisCharLength);
    std::string withLf;
    withLf.reserve(utf8.size());
    // Drops only the CR directly before a LF: "\r\r\n" becomes "\r\n".
    for (std::size_t pos = 0; pos < utf8.size(); ++pos)
        if (!(utf8[pos] == '\r' && pos + 1 < utf8.size() && utf8[pos + 1] == '\n'))
            withLf += utf8[pos];
    return withLf;
}

std::string_view WithoutFinalLineEnd(std::string_view input)
{
    // CR LF is tested first because it ends in LF as well. Only one line end goes: "a\n\n" leaves
    // "a\n".
    if (input.ends_with("\r\n"))
        input.remove_suffix(2);
    else if (input.ends_with('\n'))
        input.remove_suffix(1);
    return input;
}

std::string WithFinalLineEnd(std::string text)
{
    // An empty text becomes a single LF.
    if (!text.ends_with('\n'))
        text += '\n';
    return text;
}
