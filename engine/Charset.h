#pragma once

#include "engine/HugePages.h"

#include <string>
#include <string_view>

// Character-set conversion with glibc iconv. A byte sequence that is not valid in the source set, or a
// character that the target set cannot hold, becomes "?" and the conversion goes on.

// Shift-JIS (code page 932) to UTF-8.
std::string ShiftJisToUtf8(std::string_view shiftJis);

// UTF-8 to Shift-JIS (code page 932).
std::string Utf8ToShiftJis(std::string_view utf8);

// EUC-JP (the EDICT file's set) to UTF-8, on huge pages: the whole dictionary is converted at start.
THugeString EucJpToUtf8(std::string_view eucJp);
