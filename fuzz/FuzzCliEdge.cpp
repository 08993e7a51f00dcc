// The command line's UTF-8/Shift-JIS edge on any bytes: UTF-8 out is well-formed, Shift-JIS out has no LF
// without a CR before it, and text read from Shift-JIS without a CR goes back
// and forth unchanged.
#include "FuzzSupport.h"
#include "ShiftJisEdge.h"
#include "Utf8Check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = Bytes(data, size);
    const std::string utf8 = ShiftJisToUtf8(bytes);
    FUZZ_CHECK(IsValidUtf8(utf8));

    const Text shiftJis = Utf8ToShiftJis(bytes);
    for (std::size_t lf = shiftJis.find('\n'); lf != Text::npos; lf = shiftJis.find('\n', lf + 1))
        FUZZ_CHECK(lf > 0 && shiftJis[lf - 1] == '\r');

    if (utf8.find('\r') == std::string::npos)
        FUZZ_CHECK(ShiftJisToUtf8(Utf8ToShiftJis(utf8)) == utf8);

    const std::string_view trimmed = WithoutFinalLineEnd(bytes);
    FUZZ_CHECK(bytes.starts_with(trimmed) && bytes.size() - trimmed.size() <= 2);
    const std::string ended = WithFinalLineEnd(std::string(bytes));
    FUZZ_CHECK(ended.ends_with('\n') && ended.starts_with(bytes));
    return 0;
}
