#pragma once

#include <string>
#include <string_view>

#include "Text.h"

// The command line's edge between UTF-8 (terminal, pipes) and the Shift-JIS Texts of the library.

// Shift-JIS Text of UTF-8 input: a LF not preceded by CR becomes CR LF; a character that Shift-JIS cannot
// hold, or a byte that is no UTF-8, becomes "?". Throws std::runtime_error when iconv lacks CP932.
Text Utf8ToShiftJis(std::string_view utf8);

// UTF-8 of a Shift-JIS Text: CR LF becomes LF (a lone CR stays); a byte or pair that is no Shift-JIS
// character becomes "?". Throws std::runtime_error when iconv lacks CP932.
std::string ShiftJisToUtf8(std::string_view text);

// The input without one final line end (LF or CR LF), as a shell adds one.
std::string_view WithoutFinalLineEnd(std::string_view input);

// The text ending in exactly the line end it has, or in one LF when it has none.
std::string WithFinalLineEnd(std::string text);
