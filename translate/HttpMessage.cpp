/*
 * Turns the header lines, status line and length fields of a response into values, and builds the
 * text of the GET request going the other way. It works on strings alone and does no input or
 * output. AddLine collects headers that Value and Values later look up, while ComposeGetRequest
 * passes its headers through FoldHeaderLine, which asks FindFoldPoint where to break. The number
 * parsers report unreadable input by -1 or nothing instead of throwing.
 */
#include "HttpMessage.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace {

constexpr std::string_view Blanks = " \t";
constexpr std::string_view LineEnd = "\r\n";
// Nine digits reach at most 999999999, which fits a 32-bit int, so ParseStatusCode can accumulate
// without an overflow check.
constexpr int MaxStatusDigits = 9;

bool IsFoldPoint(char ch) { return ch == ' ' || ch == '\t' || ch == ','; }

// Where to break a line that is too long: the position of the last fold point outside double quotes that
// keeps the first piece within FoldLength, else the first one beyond; never inside the first `keep` bytes.
std::size_t FindFoldPoint(std::string_view line, std::size_t keep)
{
    // Starting outside quotes is right for continuation pieces too, because the line before them
    // was broken outside quotes.
    bool inQuotes = false;
    std::size_t best = std::string_view::npos;
    // The last byte is not a candidate, so a fold leaves at least one byte for the next line.
    for (std::size_t pos = 0; pos + 1 < line.size(); ++pos) {
        if (line[pos] == '"')
            inQuotes = !inQuotes;
        else if (!inQuotes && pos >= keep && IsFoldPoint(line[pos])) {
            // With fold points at 1000 and 1030, the second would make a piece of 1031 bytes, so
            // the search stops and 1000 stands.
            if (pos + 1 > FoldLength && best != std::string_view::npos)
                break;
            best = pos;
            if (pos + 1 > FoldLength)
                break;
        }
    }
    return best;
}

} // namespace

void THeaderList::AddLine(const Text& line)
{
    // Tested before the colon search, since a continuation may itself contain a colon. With no
    // header to continue, it is dropped.
    if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        if (!headers.empty()) {
            headers.back().second += ' ';
            headers.back().second += Trim(line);
        }
        return;
    }
    const auto colon = line.find(':');
    if (colon == Text::npos)
        return;
    const std::string_view whole = line;
    headers.emplace_back(Text(Trim(whole.substr(0, colon))), Text(Trim(whole.substr(colon + 1))));
}

std::optional<Text> THeaderList::Value(const Text& name) const
{
    // Trimmed again because a continuation of blanks alone leaves its joining space at the end of
    // the stored value.
    for (const auto& [headerName, value] : headers)
        if (EqualsIgnoringCase(headerName, name))
            return Text(Trim(value));
    return std::nullopt;
}

std::vector<Text> THeaderList::Values(const Text& name) const
{
    std::vector<Text> values;
    for (const auto& [headerName, value] : headers)
        if (EqualsIgnoringCase(headerName, name))
            values.emplace_back(Trim(value));
    return values;
}

int ParseStatusCode(const Text& statusLine)
{
    const std::string_view line = statusLine;
    const auto firstSpace = line.find(' ');
    if (firstSpace == std::string_view::npos)
        return -1;
    const auto numberStart = line.find_first_not_of(Blanks, firstSpace);
    if (numberStart == std::string_view::npos)
        return -1;
    // For "HTTP/1.1 200 OK" the number starts at 9 and the next space is at 12, giving three
    // bytes. Without a later space the count is huge and substr stops at the end of the line.
    const std::string_view number = line.substr(numberStart, line.find(' ', numberStart) - numberStart);
    if (number.empty() || number.size() > MaxStatusDigits)
        return -1;
    int code = 0;
    for (char ch : number) {
        if (ch < '0' || ch > '9')
            return -1;
        code = code * 10 + (ch - '0');
    }
    return code;
}

Text FoldHeaderLine(const Text& name, const Text& value)
{
    Text line = name + ": " + value;
    // Never fold between the name and its value.
    std::size_t keep = name.size() + 2;
    Text folded;
    while (line.size() > FoldLength) {
        const std::size_t foldPoint = FindFoldPoint(line, keep);
        if (foldPoint == std::string_view::npos)
            break;
        std::string_view piece = std::string_view(line).substr(0, foldPoint + 1);
        piece = piece.substr(0, piece.find_last_not_of(Blanks) + 1);
        // When only blanks follow the fold point, folding stops and the line stays long, rather
        // than producing a blank continuation line.
        const auto restStart = line.find_first_not_of(Blanks, foldPoint + 1);
        if (restStart == Text::npos)
            break;
        folded.append(piece);
        folded.append(LineEnd);
        line = " " + line.substr(restStart);
        // Protects the leading space just added. Folding there would give an empty piece and the
        // same line again; from position 1 on, each round shortens the line, so the loop ends.
        keep = 1;
    }
    return folded + line;
}

Text ComposeGetRequest(const Text& target, const Text& hostHeader, const Text& cookieHeader)
{
    Text request = "GET " + target + " HTTP/1.1\r\n";
    request += FoldHeaderLine("Host", hostHeader) + "\r\n";
    request += FoldHeaderLine("Accept", AcceptValue) + "\r\n";
    request += FoldHeaderLine("User-Agent", UserAgentValue) + "\r\n";
    if (!cookieHeader.empty())
        request += FoldHeaderLine("Cookie", cookieHeader) + "\r\n";
    request += "\r\n";
    return request;
}

bool SaysClose(const Text& connectionValue) { return EqualsIgnoringCase(Trim(connectionValue), "close"); }

std::optional<std::size_t> ParseContentLength(const Text& value)
{
    const std::string_view digits = Trim(value);
    if (digits.empty())
        return std::nullopt;
    std::size_t length = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        const auto digit = static_cast<std::size_t>(ch - '0');
        // Rearranged from length * 10 + digit > max so that the test itself cannot overflow. With
        // a 64-bit size_t, 1844674407370955161 may still take a 5 but not a 6.
        if (length > (std::numeric_limits<std::size_t>::max() - digit) / 10)
            return std::nullopt;
        length = length * 10 + digit;
    }
    return length;
}

std::optional<std::size_t> ParseChunkSize(const Text& line)
{
    const std::string_view whole = line;
    const std::string_view digits = Trim(whole.substr(0, whole.find(';')));
    if (digits.empty())
        return std::nullopt;
    std::size_t size = 0;
    for (char ch : digits) {
        std::size_t digit = 0;
        if (ch >= '0' && ch <= '9')
            digit = static_cast<std::size_t>(ch - '0');
        else if (LowerAscii(ch) >= 'a' && LowerAscii(ch) <= 'f')
            digit = static_cast<std::size_t>(LowerAscii(ch) - 'a' + 10);
        else
            return std::nullopt;
        // The top four bits must be clear before the shift, or they would be lost. "1A;x=y" passes
        // through 1 and gives 26.
        if (size > (std::numeric_limits<std::size_t>::max() >> 4))
            return std::nullopt;
        size = (size << 4) | digit;
    }
    return size;
}
