#pragma once

#include "Clipboard.h"
#include "IdHTTP.h"
#include "Text.h"

#include <memory>

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QResizeEvent;

// The program's one window: a source box and the translate controls in a left column, the result box on
// the right. Its HTTP client serves every translation of the run.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Builds the window in its initial state; the translate command copies to `resultClipboard`.
    explicit TForm1(std::unique_ptr<TClipboard> resultClipboard = MakeSystemClipboard());
    ~TForm1() override;

    TIdHTTP IdHTTP1;
    QWidget* Panel1;
    QPushButton* honyaku;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    QCheckBox* clipboardin;

public Q_SLOTS:
    // The translate command: translates Memo1 into Memo2 (and onto the clipboard when "copy" is ticked),
    // then empties Memo1; shows any error in the error box instead, with Memo1 kept.
    void honyakuClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The caption as a Shift-JIS Text, and setting it (the title bar is updated before this returns).
    Text Caption() const;
    void SetCaption(const Text& caption);

    std::unique_ptr<TClipboard> clipboard;
};

// The window of this run; set by the program's main block while the window exists.
extern TForm1* Form1;
