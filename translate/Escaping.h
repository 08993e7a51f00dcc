#pragma once

#include <string_view>

#include "Text.h"

// Replaces every occurrence of `pattern` in `text` by `replacement`: left to right, never overlapping,
// never searching the inserted bytes, and matching only where a character begins. Linear in the text.
// An empty pattern is never found.
Text ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);

// The source text made fit for the "before" query value: "&", "#", "%", CR LF, TAB and space replaced in
// that order; every other byte is kept as it is. One pass over the text, after a count that sizes the
// result.
Text EscapeSourceText(const Text& source);

// The same as EscapeSourceText, one ReplaceAll per row: the reference the one pass is checked against.
Text EscapeSourceTextRowByRow(const Text& source);

// Decodes "&quot;", "&gt;" and "&lt;" (in that order), and only before the first NUL byte. One pass over
// the text.
Text DecodeEntities(const Text& extracted);

// The same as DecodeEntities, one ReplaceAll per row: the reference the one pass is checked against.
Text DecodeEntitiesRowByRow(const Text& extracted);

// "http://" + host + "/world/english/?before=" + escaped text + "&wb_lp=" + direction.
Text ComposeRequestUrl(const Text& serviceHost, const Text& escapedText, const Text& direction);
