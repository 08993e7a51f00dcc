#pragma once

#include <cstdint>

#include "Text.h"

// "翻訳したけどわからんかった！でもがんばった＞＜" in Shift-JIS (46 bytes): stands in for a translation when the
// page does not have the expected shape.
const Text& FailureText();

// Separators that cut the translation out of the service's page.
inline const Text AfterMarker = "name=\"after\"";
inline const Text TagEnd = ">";
inline const Text TextAreaEnd = "</textarea";

// Takes token 0 off `text`: returns the bytes before the first `separator` and leaves in `text` the bytes
// after it. Without a separator in `text` it returns FailureText() and leaves `text` holding no separator.
// The search is byte-wise; an empty separator is never found.
Text RemoveToken(Text& text, const Text& separator);

// Token n of `text` (the bytes between occurrence n and n + 1 of `separator`, token 0 being the bytes
// before the first); the empty text when n < 0; FailureText() when `text` holds fewer than n + 1
// occurrences.
Text GetTokenIndex(const Text& text, const Text& separator, std::int32_t n);

// The content of the page's text area named "after", or FailureText() when the page lacks that shape.
// Entities are left as they stand.
Text ExciteSorceProcess(const Text& page);
