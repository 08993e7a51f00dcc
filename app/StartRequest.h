#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <span>

// What one start of the program asks of the window.
enum class TStartRequest {
    ShowWindow,          // plain start: the window opens, or the running one comes to the front
    TranslateSelection,  // --selection: as ShowWindow, then the selected text is translated
};

// The request of a command line (program name first): TranslateSelection when any argument is
// "--selection"; other arguments are ignored.
TStartRequest StartRequestFromArguments(std::span<const char* const> arguments);

// The bytes a later start sends to the running window for `request`: one line ending in LF.
QByteArray HandOverMessage(TStartRequest request);

// The request of one hand-over line (with its LF); nullopt for anything else.
std::optional<TStartRequest> ParseHandOverMessage(const QByteArray& line);

// The longest hand-over line the window reads; a peer that sends more without a line end is dropped.
inline constexpr int MaxHandOverMessageBytes = 64;

// The text that --selection translates: the primary selection when the platform has one and it holds
// text, else the clipboard's text; empty when there is nothing to translate. Each is read only when
// needed, since a read asks the program that holds it, which may be slow to answer.
QString SelectionSourceText(bool platformHasSelection, const std::function<QString()>& readSelection,
                            const std::function<QString()>& readClipboard);

// True where a program sees the selection and the clipboard only while one of its windows has the
// keyboard focus (Wayland), so that --selection has to wait for the window to be active.
bool SelectionNeedsFocus(const QString& platformName);
