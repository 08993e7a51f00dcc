#pragma once

#include <string>
#include <string_view>

// The pages the service sends, all in Shift-JIS (plain ASCII apart from the translation).

// The text with "<", ">" and the double quote written as "&lt;", "&gt;" and "&quot;", the three
// entities the client decodes; every other byte, "&" included, stays as it is.
std::string EscapeForTextArea(std::string_view text);

// The reply page for a translation (Shift-JIS): its text area named "after" holds the escaped
// translation, and a second element named "after" follows it.
std::string TranslationPage(std::string_view translation);

// A short page for an error reply, saying what went wrong.
std::string ErrorPage(std::string_view message);
