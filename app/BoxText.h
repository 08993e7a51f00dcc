#pragma once

#include "Text.h"

#include <QString>

// The text of a text box as the program sees it: one Shift-JIS Text whose lines are joined by CR LF.
// These two conversions are the only place where the window's Unicode meets the program's Shift-JIS.

// The Shift-JIS Text of what a box shows. Every line end (LF, CR LF, lone CR, U+2028, U+2029) becomes
// CR LF; a character that Shift-JIS cannot hold becomes "?"; the text ends before a NUL. Throws
// std::runtime_error when the system has no CP932 converter.
Text EncodeBoxText(const QString& shown);

// What a box shows for a Shift-JIS Text. Every CR LF, lone CR or lone LF starts a new line ("\n"); a byte
// that starts no valid character (or a lead byte cut off at the end) shows as U+FFFD; nothing from the
// first NUL on is shown. Throws std::runtime_error when the system has no CP932 converter.
QString DecodeBoxText(const Text& text);
