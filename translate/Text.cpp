#include "Text.h"

namespace {

TLeadByteSet& CurrentLeadBytes()
{
    static TLeadByteSet leadBytes = ShiftJisLeadBytes();
    return leadBytes;
}

} // namespace

TLeadByteSet ShiftJisLeadBytes()
{
    TLeadByteSet set;
    for (unsigned byte = 0x81; byte <= 0x9F; ++byte)
        set.set(byte);
    for (unsigned byte = 0xE0; byte <= 0xFC; ++byte)
        set.set(byte);
    return set;
}

const TLeadByteSet& LeadBytes() { return CurrentLeadBytes(); }

void SetLeadBytes(const TLeadByteSet& leadBytes) { CurrentLeadBytes() = leadBytes; }

std::size_t CharCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += CharLengthAt(text, pos))
        ++count;
    return count;
}
