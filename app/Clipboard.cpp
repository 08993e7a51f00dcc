/*
 * Puts plain text on the system clipboard and turns a refusal, reported as false by TryPutText,
 * into an EClipboardError for the caller to catch.
 */
#include "Clipboard.h"

#include "AppTexts.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class TSystemClipboard final : public TClipboard {
public:
    bool TryPutText(const QString& text) override
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard == nullptr)
            return false;
        clipboard->setText(text, QClipboard::Clipboard);
        // Setting the text means taking ownership of the clipboard, which the system may refuse.
        return clipboard->ownsClipboard();
    }
};

} // namespace

const char* EClipboardError::what() const noexcept
{
    // The view covers a whole string literal, so data() ends in a NUL and the pointer outlives the
    // exception object.
    return AppTexts::ClipboardOpenFailedMessage.data();
}

std::unique_ptr<TClipboard> MakeSystemClipboard()
{
    return std::make_unique<TSystemClipboard>();
}

void PutOnClipboard(TClipboard& clipboard, const QString& text)
{
    if (!clipboard.TryPutText(text))
        throw EClipboardError();
}
