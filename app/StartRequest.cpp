/*
 * Turns a command line into a request and a request into one line of text for another process.
 * Writing and parsing share the same two constants, so each line written is understood on the
 * other side. The source text is chosen through callbacks, which keeps that choice apart from the
 * real clipboard.
 */
#include "StartRequest.h"

#include <string_view>

namespace {

constexpr std::string_view SelectionOption = "--selection";
// The LF belongs to the message: TSingleInstance parses nothing until canReadLine finds it.
constexpr std::string_view ShowMessage = "show\n";
constexpr std::string_view SelectionMessage = "selection\n";

QByteArray Bytes(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TStartRequest StartRequestFromArguments(std::span<const char* const> arguments)
{
    for (std::size_t index = 1; index < arguments.size(); ++index)
        if (arguments[index] != nullptr && arguments[index] == SelectionOption)
            return TStartRequest::TranslateSelection;
    return TStartRequest::ShowWindow;
}

QByteArray HandOverMessage(TStartRequest request)
{
    return Bytes(request == TStartRequest::TranslateSelection ? SelectionMessage : ShowMessage);
}

std::optional<TStartRequest> ParseHandOverMessage(const QByteArray& line)
{
    // The match is exact, LF included, so a truncated line or one with extra bytes gives nullopt.
    if (line == Bytes(ShowMessage))
        return TStartRequest::ShowWindow;
    if (line == Bytes(SelectionMessage))
        return TStartRequest::TranslateSelection;
    return std::nullopt;
}

QString SelectionSourceText(bool platformHasSelection, const std::function<QString()>& readSelection,
                            const std::function<QString()>& readClipboard)
{
    if (platformHasSelection) {
        QString selection = readSelection();
        if (!selection.isEmpty())
            return selection;
    }
    return readClipboard();
}

bool SelectionNeedsFocus(const QString& platformName)
{
    return platformName.startsWith(QStringLiteral("wayland"));
}
