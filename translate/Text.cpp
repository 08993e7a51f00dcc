/*
 * Keeps one lead-byte set for the whole process, with text helpers beside it. CharCount depends on
 * that set through CharLengthAt, so SetLeadBytes changes its results. Trim and EqualsIgnoringCase
 * work on single bytes and ignore the set.
 */
#include "Text.h"

#include <algorithm>
#include <cstdint>
#include <sys/mman.h>

namespace {

constexpr std::size_t HugePageAdviceFrom = 2 * 1024 * 1024;
constexpr std::uintptr_t PageSize = 4096;

TLeadByteSet& CurrentLeadBytes()
{
    // Built on first use, so it is ready even for code that runs during static initialization.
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

std::string_view Trim(std::string_view text)
{
    // Both blanks lie below 0x40, where no Shift-JIS second byte falls, so trimming cannot split a
    // character.
    constexpr std::string_view blanks = " \t";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right)
{
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(),
                      [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

void AdviseHugePages(Text& text)
{
    if (text.capacity() < HugePageAdviceFrom)
        return;
    const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
    // madvise needs a page-aligned start, and rounding inward keeps the advice off memory outside
    // the block: 0x1010 becomes 0x2000.
    const std::uintptr_t first = (begin + PageSize - 1) & ~(PageSize - 1);
    const std::uintptr_t last = (begin + text.capacity()) & ~(PageSize - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}
