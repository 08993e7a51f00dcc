/*
 * Reads the options, then all of standard input, and translates it in one request or, with
 * --lines, through TranslateLines. In the single request, UTF-8 input loses one final line end and
 * becomes Shift-JIS, and the answer is converted back; with --sjis both conversions are left out.
 * Translations go to standard output, errors to standard error.
 */
#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>

#include "CliTexts.h"
#include "Errors.h"
#include "LineMode.h"
#include "ShiftJisEdge.h"
#include "TranslateText.h"

namespace {

constexpr int SuccessExit = 0;
constexpr int FailureExit = 1;
constexpr int UsageExit = 2;

constexpr std::string_view SjisOption = "--sjis";
constexpr std::string_view LinesOption = "--lines";
constexpr std::string_view HelpOption = "--help";
constexpr std::string_view VersionOption = "--version";

void Write(std::FILE* stream, const std::string& bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stream); }

} // namespace

int main(int argc, char** argv)
{
    bool passShiftJis = false;
    bool lineByLine = false;
    // The first argument that ends the run wins: "--lines --help" shows the help, while "--bad
    // --help" reports --bad and exits with 2.
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == HelpOption) {
            Write(stdout, CliTexts::HelpText());
            return SuccessExit;
        }
        if (argument == VersionOption) {
            Write(stdout, CliTexts::VersionText());
            return SuccessExit;
        }
        if (argument == LinesOption) {
            lineByLine = true;
            continue;
        }
        if (argument == SjisOption) {
            passShiftJis = true;
            continue;
        }
        Write(stderr, CliTexts::UnknownOption(argument));
        return UsageExit;
    }

    // Reads up to the end of the input, so nothing is translated before the input is closed.
    const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    if (lineByLine) {
        try {
            TIdHTTP client;
            const TLineStreams streams{stdout, stderr, isatty(STDERR_FILENO) == 1};
            return TranslateLines(client, input, passShiftJis, streams) ? SuccessExit : FailureExit;
        } catch (const std::exception& error) {
            Write(stderr, WithFinalLineEnd(error.what()));
            return FailureExit;
        }
    }
    // The error's message goes out in the same form as a translation would.
    auto toOutput = [&](const Text& text) { return passShiftJis ? text : WithFinalLineEnd(ShiftJisToUtf8(text)); };
    try {
        const Text source = passShiftJis ? input : Utf8ToShiftJis(WithoutFinalLineEnd(input));
        // A lone "\n" counts as empty here, but with --sjis it is kept and sent.
        if (source.empty())
            return SuccessExit;
        TIdHTTP client;
        // Written only once the whole translation is there, so a failed request leaves standard
        // output empty.
        Write(stdout, toOutput(TranslateText(client, source)));
        return SuccessExit;
    } catch (const EIdException& error) {
        // Unlike a translation, the message gets a final line end even with --sjis.
        Write(stderr, passShiftJis ? WithFinalLineEnd(error.Message()) : toOutput(error.Message()));
    } catch (const std::exception& error) {
        Write(stderr, WithFinalLineEnd(error.what()));
    }
    return FailureExit;
}
