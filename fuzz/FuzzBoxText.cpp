// The window's text conversion on any bytes, without a display: what a box shows for a Text has no CR
// and no NUL; the Text of what a box shows has every line end as CR LF and no NUL; and a Text that decodes
// without a replacement character goes back and forth unchanged as shown.
#include <QString>

#include "BoxText.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Text text(Bytes(data, size));
    const QString shown = DecodeBoxText(text);
    FUZZ_CHECK(!shown.contains(QChar('\r')) && !shown.contains(QChar(u'\0')));

    const Text encoded = EncodeBoxText(shown);
    FUZZ_CHECK(encoded.find('\0') == Text::npos);
    for (std::size_t pos = 0; pos < encoded.size(); ++pos) {
        if (encoded[pos] == '\n')
            FUZZ_CHECK(pos > 0 && encoded[pos - 1] == '\r');
        if (encoded[pos] == '\r')
            FUZZ_CHECK(pos + 1 < encoded.size() && encoded[pos + 1] == '\n');
    }
    if (!shown.contains(QChar(0xFFFD)))
        FUZZ_CHECK(DecodeBoxText(encoded) == shown);

    // The same bytes taken as UTF-16 of a box.
    const QString typed = QString::fromUtf16(reinterpret_cast<const char16_t*>(data), static_cast<qsizetype>(size / 2));
    const Text typedText = EncodeBoxText(typed);
    FUZZ_CHECK(typedText.find('\0') == Text::npos);
    return 0;
}
