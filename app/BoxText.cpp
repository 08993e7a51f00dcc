#include "BoxText.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>
#include <string>

namespace {

// glibc's name for the Windows Japanese code page; WCHAR_T is UCS-4 in host order on glibc.
constexpr const char* ShiftJisCharset = "CP932";
constexpr const char* WideCharset = "WCHAR_T";
constexpr const char* NoConverterMessage = "no CP932 converter (glibc iconv) on this system";

constexpr char UnmappableByte = '?';
constexpr wchar_t ReplacementCharacter = 0xFFFD;
constexpr wchar_t LineSeparator = 0x2028;
constexpr wchar_t ParagraphSeparator = 0x2029;

// One iconv conversion descriptor, closed on every path.
class TConverter {
public:
    TConverter(const char* to, const char* from) : descriptor(iconv_open(to, from))
    {
        if (descriptor == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(NoConverterMessage);
    }
    ~TConverter() { iconv_close(descriptor); }
    TConverter(const TConverter&) = delete;
    TConverter& operator=(const TConverter&) = delete;

    // Converts `input`; on a unit it cannot convert it calls `onInvalid(output)` and skips `skipBytes`.
    template <typename TOutput, typename TOnInvalid>
    TOutput Convert(const char* input, std::size_t inputBytes, std::size_t skipBytes, TOnInvalid onInvalid)
    {
        using TUnit = typename TOutput::value_type;
        TOutput output;
        std::string buffer(4096, '\0');
        char* in = const_cast<char*>(input);
        std::size_t inLeft = inputBytes;
        auto flush = [&](const char* end) {
            output.append(reinterpret_cast<const TUnit*>(buffer.data()),
                          static_cast<std::size_t>(end - buffer.data()) / sizeof(TUnit));
        };
        while (inLeft > 0) {
            char* out = buffer.data();
            std::size_t outLeft = buffer.size();
            const std::size_t result = iconv(descriptor, &in, &inLeft, &out, &outLeft);
            const int error = errno; // taken before flush(), whose allocation may change it
            flush(out);
            if (result != static_cast<std::size_t>(-1) || error == E2BIG)
                continue;
            // EILSEQ (no such character) or EINVAL (cut off at the end): replace one unit and go on.
            onInvalid(output);
            const std::size_t skipped = std::min(skipBytes, inLeft);
            in += skipped;
            inLeft -= skipped;
            iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
        }
        return output;
    }

private:
    iconv_t descriptor;
};

bool IsLineEnd(wchar_t c)
{
    return c == L'\n' || c == L'\r' || c == LineSeparator || c == ParagraphSeparator;
}

} // namespace

Text EncodeBoxText(const QString& shown)
{
    const std::wstring wide = shown.toStdWString();
    std::wstring joined;
    joined.reserve(wide.size() + wide.size() / 8);
    // A box cannot hold a NUL: its text ends there.
    for (std::size_t i = 0; i < wide.size() && wide[i] != L'\0'; ++i) {
        if (!IsLineEnd(wide[i])) {
            joined.push_back(wide[i]);
            continue;
        }
        if (wide[i] == L'\r' && i + 1 < wide.size() && wide[i + 1] == L'\n')
            ++i;
        joined.append(L"\r\n");
    }
    TConverter converter(ShiftJisCharset, WideCharset);
    return converter.Convert<Text>(reinterpret_cast<const char*>(joined.data()), joined.size() * sizeof(wchar_t),
                                   sizeof(wchar_t), [](Text& out) { out.push_back(UnmappableByte); });
}

QString DecodeBoxText(const Text& text)
{
    // A box cannot hold a NUL: what it shows ends there.
    const std::size_t shownBytes = std::min(text.find('\0'), text.size());
    TConverter converter(WideCharset, ShiftJisCharset);
    const std::wstring wide = converter.Convert<std::wstring>(
        text.data(), shownBytes, 1, [](std::wstring& out) { out.push_back(ReplacementCharacter); });
    std::wstring lines;
    lines.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        if (wide[i] == L'\r') {
            if (i + 1 < wide.size() && wide[i + 1] == L'\n')
                ++i;
            lines.push_back(L'\n');
        } else {
            lines.push_back(wide[i]);
        }
    }
    return QString::fromStdWString(lines);
}
