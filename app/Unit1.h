#pragma once

#include "Clipboard.h"
#include "IdHTTP.h"
#include "StartRequest.h"
#include "Text.h"

#include <deque>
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

    // A start of the program asks for `request`: the window comes to the front and, for
    // TranslateSelection, translates the selected text as a click would. Requests wait, in order, while a
    // command runs, until the window is on the screen, and where the platform shows the selection only to
    // the active window, until it is active.
    void TakeStartRequest(TStartRequest request);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The caption as a Shift-JIS Text, and setting it (the title bar is updated before this returns).
    Text Caption() const;
    void SetCaption(const Text& caption);

    void TranslateCommand();
    void RunStartRequest();
    bool ReadyForStartRequest(TStartRequest request) const;
    void BringToFront();
    void TranslateSelection();

    std::unique_ptr<TClipboard> clipboard;
    std::deque<TStartRequest> startRequests;
    bool commandRunning = false;
};

// The window of this run; set by the program's main block while the window exists.
extern TForm1* Form1;
