#pragma once

#include "Text.h"

#include <exception>
#include <memory>

#include <QString>

// The clipboard could not be taken; what() is the fixed Shift-JIS message.
class EClipboardError : public std::exception {
public:
    const char* what() const noexcept override;
};

// Where the translate command puts its result. Tests put a clipboard that refuses in its place.
class TClipboard {
public:
    virtual ~TClipboard() = default;
    // Replaces everything the clipboard held with `text` as plain text; false when it could not be taken.
    virtual bool TryPutText(const QString& text) = 0;
};

// The system clipboard (on X11 the CLIPBOARD selection, served as UTF-8 text).
std::unique_ptr<TClipboard> MakeSystemClipboard();

// Puts `text` on `clipboard`; throws EClipboardError when the clipboard could not be taken.
void PutOnClipboard(TClipboard& clipboard, const QString& text);
