/*
 * Cuts the input into lines, sends each non-empty one through TranslateText over the caller's
 * client, and writes the results in input order. OnOneLine keeps a translation or an error message
 * from adding line breaks of its own. For each line the order is wipe, output, flush, error
 * report, progress, so that the count never mixes with other text on a shared terminal.
 */
#include "LineMode.h"

#include "CliTexts.h"
#include "Errors.h"
#include "ShiftJisEdge.h"
#include "TranslateText.h"

namespace {

void Write(std::FILE* stream, std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stream); }

// "N/M lines" on a terminal line of its own, rewritten in place with a CR. It is wiped before anything
// else is written, since standard output may share the terminal.
class TProgress {
public:
    TProgress(std::FILE* stream, bool shown, std::size_t total) : stream(stream), shown(shown), total(total) {}

    void Show(std::size_t done)
    {
        if (!shown)
            return;
        const std::string text = CliTexts::Progress(done, total);
        Write(stream, "\r" + text);
        width = text.size();
    }

    void Wipe()
    {
        if (!shown || width == 0)
            return;
        // For a width of 10 this is CR, ten spaces, CR: back to the line's start, over the old
        // text, and back again.
        std::string blank(width + 2, ' ');
        blank.front() = blank.back() = '\r';
        Write(stream, blank);
        width = 0;
    }

private:
    std::FILE* stream;
    bool shown;
    std::size_t total;
    std::size_t width = 0; // of the text on the terminal now
};

} // namespace

// The views point into input, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view input)
{
    std::vector<std::string_view> lines;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        // Without a LF after it, a CR at the very end of the input stays in the line.
        if (end != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        // npos + 1 would wrap to 0, remove nothing and keep the loop running for ever.
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    return lines;
}

std::string OnOneLine(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        // Stepping over the CR leaves the LF to give the one space: "a\r\nb" becomes "a b".
        if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
            ++pos;
        line += text[pos] == '\r' || text[pos] == '\n' ? ' ' : text[pos];
    }
    return line;
}

bool TranslateLines(TIdHTTP& client, std::string_view input, bool shiftJis, const TLineStreams& streams)
{
    const std::vector<std::string_view> lines = SplitLines(input);
    const auto toOutput = [&](const Text& text) { return shiftJis ? OnOneLine(text) : ShiftJisToUtf8(OnOneLine(text)); };

    TProgress progress(streams.errors, streams.showProgress && !lines.empty(), lines.size());
    progress.Show(0);
    bool allTranslated = true;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        std::string outputLine;
        std::string failure;
        if (!lines[index].empty()) {
            try {
                const Text source = shiftJis ? Text(lines[index]) : Utf8ToShiftJis(lines[index]);
                // Only EIdException counts as a failed line; another exception, such as the one
                // for a missing CP932, ends the whole run.
                outputLine = toOutput(TranslateText(client, source));
            } catch (const EIdException& error) {
                failure = CliTexts::LineFailed(index + 1, toOutput(error.Message()));
                allTranslated = false;
            }
        }
        progress.Wipe();
        Write(streams.out, outputLine + "\n");
        // Sends each line on as soon as it is done, and ahead of its error report.
        std::fflush(streams.out);
        Write(streams.errors, failure);
        progress.Show(index + 1);
    }
    progress.Wipe();
    return allTranslated;
}
