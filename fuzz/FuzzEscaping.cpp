// Escaping and entity decoding: the one-pass forms against the row-by-row reference, under the Shift-JIS
// lead bytes, the empty set of a western locale, and a lead-byte set taken from the input.
#include <cstring>

#include "Escaping.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the lead-byte set; a set from the input takes the next 32 bytes as its bits.
    TLeadByteSet leadBytes;
    std::string_view text = Bytes(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        leadBytes = ShiftJisLeadBytes();
        break;
    case 1:
        break;
    default:
        if (text.size() < 32)
            return 0;
        for (std::size_t bit = 0; bit < 256; ++bit)
            leadBytes[bit] = (static_cast<unsigned char>(text[bit / 8]) >> (bit % 8)) & 1;
        text.remove_prefix(32);
    }
    SetLeadBytes(leadBytes);
    const Text input(text);
    FUZZ_CHECK(EscapeSourceText(input) == EscapeSourceTextRowByRow(input));
    FUZZ_CHECK(DecodeEntities(input) == DecodeEntitiesRowByRow(input));
    return 0;
}
