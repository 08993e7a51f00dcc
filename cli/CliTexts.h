/*
 * Builds the command line's own messages as complete strings and does no output itself, so the
 * caller picks the stream. main.cpp writes the help, version and unknown-option texts;
 * LineMode.cpp writes the failure reports and the progress count. Each text ends in its own LF
 * except the progress, which the line mode rewrites in place on one terminal line.
 */
#pragma once

#include <string>
#include <string_view>

#include "ServiceHost.h"

// Every fixed text that remuto-translate writes, apart from the translations and the client's errors.
namespace CliTexts {

// VersionText and LineFailed take the name from here, but HelpText and UnknownOption spell it out
// inside their literals, so a new name has to be changed there too.
inline constexpr std::string_view ProgramName = "remuto-translate";

// The answer to --version: the program name and the project's version.
inline std::string VersionText() { return std::string(ProgramName) + " " REMUTO_VERSION "\n"; }

// The rules stated here are carried out elsewhere: the exit statuses in main.cpp, the line
// handling in LineMode.cpp, the conversions in ShiftJisEdge.cpp. A change in one of them needs the
// same change in this text.
inline std::string HelpText()
{
    // The std::string around the first run of literals makes the + below a string concatenation,
    // so the help shows whatever DefaultServiceHost holds.
    return std::string(
               "Usage: remuto-translate [--sjis] [--lines]\n"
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
               "  --sjis      pass Shift-JIS bytes through exactly, both ways: no conversion, no line end\n"
               "              dropped or added\n"
               "  --lines     translate each line on its own, in order, over one connection: one output\n"
               "              line per input line (a line break inside a translation becomes a space), an\n"
               "              empty line stays empty and sends nothing, a CR before the LF is dropped; a\n"
               "              line that fails is reported as \"remuto-translate: line N: MESSAGE\" on\n"
               "              standard error and gives an empty output line; on a terminal, standard error\n"
               "              shows the progress (\"N/M lines\"); with --sjis, lines are Shift-JIS and\n"
               "              end in LF\n"
               "  --help      show this text\n"
               "  --version   show the version\n"
               "\n"
               "Exit status:\n"
               "  0   success\n"
               "  1   the translation (with --lines: any line) failed; the error's message is on standard error\n"
               "  2   an unknown option\n"
               "\n"
               "Environment:\n"
               "  REMUTO_SERVICE_HOST   host[:port] of the translation service (default ") +
           DefaultServiceHost + ")\n"
                                "\n"
                                "When the default host refuses the connection, the remuto-service installed beside this\n"
                                "program is started (its messages go to $XDG_STATE_HOME/remuto/remuto-service.log) and\n"
                                "the translation is tried once more as soon as it listens, within about 2 s.\n";
}

// The option is quoted exactly as given. A plain word such as "hello" ends up here too, since main
// accepts no arguments besides its four options.
inline std::string UnknownOption(std::string_view option)
{
    return "remuto-translate: unknown option '" + std::string(option) + "'\nTry 'remuto-translate --help'.\n";
}

// The report of a failed line; the message is already on one line.
inline std::string LineFailed(std::size_t lineNumber, std::string_view message)
{
    // lineNumber counts from 1: the caller passes its index plus one. A line break left in the
    // message would split the report over two lines.
    return std::string(ProgramName) + ": line " + std::to_string(lineNumber) + ": " + std::string(message) + "\n";
}

// The progress shown on a terminal.
inline std::string Progress(std::size_t done, std::size_t total)
{
    // 3 of 12 gives "3/12 lines", 10 bytes. The text is plain ASCII, so its size is also its width
    // on the terminal, which TProgress needs to wipe it.
    return std::to_string(done) + "/" + std::to_string(total) + " lines";
}

} // namespace CliTexts
