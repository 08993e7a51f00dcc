// The service's pages read back with the client's own extraction: any translation comes out of its page
// exactly as escaped, and decodes to itself when it is Shift-JIS (no pair ends in a byte below 0x40) and
// holds no "&" and no NUL; an error page holds no translation.
#include "Escaping.h"
#include "Extraction.h"
#include "FuzzSupport.h"
#include "Page.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view translation = Bytes(data, size);
    const std::string escaped = EscapeForTextArea(translation);
    FUZZ_CHECK(escaped.find_first_of("<>\"") == std::string::npos);
    FUZZ_CHECK(ExciteSorceProcess(TranslationPage(translation)) == escaped);
    bool shiftJis = true;
    for (std::size_t pos = 0; pos < translation.size(); pos += CharLengthAt(translation, pos))
        shiftJis = shiftJis && (CharLengthAt(translation, pos) == 1 || static_cast<unsigned char>(translation[pos + 1]) >= 0x40);
    if (shiftJis && translation.find_first_of(std::string_view("&\0", 2)) == std::string_view::npos)
        FUZZ_CHECK(DecodeEntities(escaped) == translation);
    FUZZ_CHECK(ExciteSorceProcess(ErrorPage(translation)) == FailureText());
    return 0;
}
