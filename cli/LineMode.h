#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "IdHTTP.h"
#include "Text.h"

// remuto-translate --lines: a whole input translated line by line over one client.

// The lines of the input, split at each LF with a CR just before it dropped; a last line without a LF
// counts, the empty rest after a final LF does not.
std::vector<std::string_view> SplitLines(std::string_view input);

// The text on one line: each line break in it (CR LF, a lone LF or a lone CR) becomes one space.
std::string OnOneLine(std::string_view text);

// Where the line mode writes, and whether errors shows the progress in place.
struct TLineStreams {
    std::FILE* out;
    std::FILE* errors;
    bool showProgress;
};

// Translates every line of input with a request of its own over client, in order, and writes one output
// line per input line to streams.out; an empty line is written empty without a request. A line whose
// request fails gets an empty output line and "remuto-translate: line N: MESSAGE" on streams.errors, and
// the run goes on. With shiftJis the lines are Shift-JIS bytes both ways; else UTF-8, converted at this
// edge. Returns true when no line failed. Throws std::runtime_error when iconv lacks CP932.
bool TranslateLines(TIdHTTP& client, std::string_view input, bool shiftJis, const TLineStreams& streams);
