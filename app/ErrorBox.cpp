#include "ErrorBox.h"

#include "BoxText.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

constexpr unsigned char FullStop = 0x2E;

// Index of the first byte of the last character, scanning from the start so that lead bytes pair up.
std::size_t LastCharacterStart(std::string_view text)
{
    std::size_t start = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += CharLengthAt(text, pos))
        start = pos;
    return start;
}

} // namespace

Text ErrorBoxText(const Text& message)
{
    if (message.empty())
        return message;
    const auto lastFirstByte = static_cast<unsigned char>(message[LastCharacterStart(message)]);
    return lastFirstByte > FullStop ? message + static_cast<char>(FullStop) : message;
}

void ShowErrorBox(QWidget* owner, const Text& message)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), DecodeBoxText(ErrorBoxText(message)),
                    QMessageBox::Ok, owner);
    // A status line from the service could look like markup; it is shown as it is.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
