#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "Errors.h"
#include "ServiceHost.h"
#include "ShiftJisEdge.h"
#include "TranslateText.h"

namespace {

constexpr int SuccessExit = 0;
constexpr int FailureExit = 1;
constexpr int UsageExit = 2;

constexpr std::string_view SjisOption = "--sjis";
constexpr std::string_view HelpOption = "--help";

std::string HelpText()
{
    return std::string(
               "Usage: remuto-translate [--sjis]\n"
               "\n"
               "Reads a text from standard input, translates it English to Japanese or Japanese to English\n"
               "(chosen from the text itself) through the translation service, and writes the translation to\n"
               "standard output.\n"
               "\n"
               "By default input and output are UTF-8: the input is converted to Shift-JIS (a character that\n"
               "Shift-JIS cannot hold becomes \"?\", line ends become CR LF, and one final line end is dropped)\n"
               "and the translation is converted back to UTF-8 with LF line ends, ending in one line end.\n"
               "Empty input translates nothing and writes nothing.\n"
               "\n"
               "  --sjis   pass Shift-JIS bytes through exactly, both ways: no conversion, no line end\n"
               "           dropped or added\n"
               "  --help   show this text\n"
               "\n"
               "Environment:\n"
               "  REMUTO_SERVICE_HOST   host[:port] of the translation service (default ") +
           DefaultServiceHost +
           ")\n"
           "\n"
           "Exit status: 0 on success; 1 when the translation failed, with the error's message on standard\n"
           "error; 2 for an unknown option.\n";
}

void Write(std::FILE* stream, const std::string& bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stream); }

} // namespace

int main(int argc, char** argv)
{
    bool passShiftJis = false;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == HelpOption) {
            Write(stdout, HelpText());
            return SuccessExit;
        }
        if (argument == SjisOption) {
            passShiftJis = true;
            continue;
        }
        Write(stderr, "remuto-translate: unknown option '" + std::string(argument) + "'\nTry 'remuto-translate --help'.\n");
        return UsageExit;
    }

    const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    // The error's message goes out in the same form as a translation would.
    auto toOutput = [&](const Text& text) { return passShiftJis ? text : WithFinalLineEnd(ShiftJisToUtf8(text)); };
    try {
        const Text source = passShiftJis ? input : Utf8ToShiftJis(WithoutFinalLineEnd(input));
        if (source.empty())
            return SuccessExit;
        TIdHTTP client;
        Write(stdout, toOutput(TranslateText(client, source)));
        return SuccessExit;
    } catch (const EIdException& error) {
        Write(stderr, passShiftJis ? WithFinalLineEnd(error.Message()) : toOutput(error.Message()));
    } catch (const std::exception& error) {
        Write(stderr, WithFinalLineEnd(error.what()));
    }
    return FailureExit;
}
