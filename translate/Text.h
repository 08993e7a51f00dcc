#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>

// A Text is a byte string in Shift-JIS (code page 932). It may hold any byte value, NUL included, and is
// never assumed to be UTF-8.
using Text = std::string;

// The byte values that begin a double-byte character.
using TLeadByteSet = std::bitset<256>;

// The Shift-JIS lead bytes: 0x81-0x9F and 0xE0-0xFC.
TLeadByteSet ShiftJisLeadBytes();

// The lead-byte set of this run. It is taken once, on first use, and is the Shift-JIS set.
const TLeadByteSet& LeadBytes();

// Replaces the set of this run; for tests that need another locale (the empty set of a western one).
// Call it only while nothing else reads the set.
void SetLeadBytes(const TLeadByteSet& leadBytes);

inline bool IsLeadByte(unsigned char byte) { return LeadBytes().test(byte); }

// Length in bytes (1 or 2) of the character that starts at `pos` (0-based, pos < text.size()): a lead byte
// and the byte after it are one character; a lead byte that is the last byte is a single-byte character.
inline std::size_t CharLengthAt(std::string_view text, std::size_t pos)
{
    return IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
}

// Number of characters of the text.
std::size_t CharCount(std::string_view text);

// The text without the spaces and TABs around it.
std::string_view Trim(std::string_view text);

// The byte with A-Z lowered; every other byte, those of double-byte characters included, unchanged.
inline char LowerAscii(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

// Asks for huge pages behind the storage of a large text (2 MiB of capacity or more) before it is filled:
// touching fresh memory page by page costs more than writing it. Harmless where the kernel says no.
void AdviseHugePages(Text& text);

// True when both texts are equal but for the letter case of A-Z.
bool EqualsIgnoringCase(std::string_view left, std::string_view right);
