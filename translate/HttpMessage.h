#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Text.h"

// The client's fixed header values.
inline constexpr const char* AcceptValue = "text/html, */*";
inline constexpr const char* UserAgentValue = "Mozilla/3.0 (compatible; Indy Library)";
// Longest header line written before it is folded onto continuation lines.
inline constexpr std::size_t FoldLength = 1024;

// Header lines of a response in order of arrival; names compare without regard to letter case.
class THeaderList {
public:
    // Takes one header line: "Name: value", or a line beginning with a space or TAB that continues the
    // value before it (joined by one space). A line without ":" is ignored.
    void AddLine(const Text& line);
    // The value of the first header named name, surrounding blanks removed; nothing when absent.
    std::optional<Text> Value(const Text& name) const;
    // The values of every header named name, in order.
    std::vector<Text> Values(const Text& name) const;

private:
    std::vector<std::pair<Text, Text>> headers;
};

// The status code of a status line: the number after its first space (further blanks skipped), up to the
// next space; -1 when no number stands there.
int ParseStatusCode(const Text& statusLine);

// The header line "name: value" without its line end, folded onto continuation lines (each beginning with
// one space, joined by CR LF) after a space, TAB or comma outside double quotes when longer than FoldLength.
Text FoldHeaderLine(const Text& name, const Text& value);

// The whole GET request: request line, Host, Accept, User-Agent, Cookie (only when cookieHeader is not
// empty) and the empty line, each ending in CR LF.
Text ComposeGetRequest(const Text& target, const Text& hostHeader, const Text& cookieHeader);

// True when a Connection or Proxy-Connection value asks to close: "close" in any case, blanks around it ignored.
bool SaysClose(const Text& connectionValue);

// The length a Content-Length value gives; nothing when it is not a plain decimal number.
std::optional<std::size_t> ParseContentLength(const Text& value);

// The size a chunk-size line gives (hex digits, extensions after ";" ignored); nothing when unreadable.
std::optional<std::size_t> ParseChunkSize(const Text& line);
