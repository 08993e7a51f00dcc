// The engine's iconv edges on any bytes: every conversion to UTF-8 gives well-formed UTF-8, and UTF-8 that
// came out of Shift-JIS goes back and forth unchanged.
#include "engine/Charset.h"
#include "FuzzSupport.h"
#include "Utf8Check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = Bytes(data, size);
    const std::string fromShiftJis = ShiftJisToUtf8(bytes);
    FUZZ_CHECK(IsValidUtf8(fromShiftJis));
    FUZZ_CHECK(IsValidUtf8(EucJpToUtf8(bytes)));
    FUZZ_CHECK(ShiftJisToUtf8(Utf8ToShiftJis(fromShiftJis)) == fromShiftJis);
    const std::string toShiftJis = Utf8ToShiftJis(bytes);
    FUZZ_CHECK(IsValidUtf8(ShiftJisToUtf8(toShiftJis)));
    return 0;
}
