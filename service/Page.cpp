/*
 * Builds complete HTML pages as byte strings: TranslationPage and ErrorPage each make a body, and
 * Page sets it between the fixed head and end. Nothing is converted here, so the translation must
 * arrive in Shift_JIS, the charset the head declares.
 */
#include "Page.h"

#include "Messages.h"

namespace {

constexpr std::string_view PageHead =
    "<!DOCTYPE html>\r\n"
    "<html lang=\"ja\">\r\n"
    "<head>\r\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">\r\n"
    "<title>";
constexpr std::string_view PageBodyStart = "</title>\r\n</head>\r\n<body>\r\n";
constexpr std::string_view PageEnd = "</body>\r\n</html>\r\n";

// The body goes in unescaped; callers escape the variable parts first.
std::string Page(std::string_view body)
{
    std::string page(PageHead);
    page += ServiceMessages::PageTitle;
    page += PageBodyStart;
    page += body;
    page += PageEnd;
    return page;
}

} // namespace

std::string EscapeForTextArea(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    // Going byte by byte cannot split a Shift_JIS character: its second byte is 0x40 or higher,
    // while the three escaped characters lie below that.
    for (const char c : text) {
        switch (c) {
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped.push_back(c);
        }
    }
    return escaped;
}

std::string TranslationPage(std::string_view translation)
{
    std::string body = "<form action=\"/world/english/\" method=\"get\">\r\n"
                       "<textarea name=\"after\" rows=\"12\" cols=\"72\" readonly>";
    body += EscapeForTextArea(translation);
    body += "</textarea>\r\n"
            "<input type=\"hidden\" name=\"after\" value=\"\">\r\n"
            "</form>\r\n<p>";
    body += ServiceMessages::PageNote;
    body += "</p>\r\n";
    return Page(body);
}

std::string ErrorPage(std::string_view message)
{
    std::string body = "<p>";
    body += EscapeForTextArea(message);
    body += "</p>\r\n";
    return Page(body);
}
