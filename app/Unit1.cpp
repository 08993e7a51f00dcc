#include "Unit1.h"

#include "AppTexts.h"
#include "BoxText.h"
#include "ErrorBox.h"
#include "Errors.h"
#include "FormLayout.h"
#include "TranslateText.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

TForm1* Form1 = nullptr;

namespace {

// Only the hint's wake-up delay differs from the platform's look.
class THintDelayStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return FormLook::HintShowDelayMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QPlainTextEdit* MakeTextBox(QWidget* parent, const char* name, std::string_view initialText)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setTabChangesFocus(true);
    box->setPlainText(DecodeBoxText(Text(initialText)));
    return box;
}

Text BoxText(const QPlainTextEdit& box)
{
    return EncodeBoxText(box.toPlainText());
}

void SetBoxText(QPlainTextEdit& box, const Text& text)
{
    box.setPlainText(DecodeBoxText(text));
}

// Sends what is queued for the display server, so that a change made right before a blocking call is
// seen during it.
void FlushToDisplay()
{
    // The X11 interface can be there without a connection (the offscreen platform has one of its own).
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr) {
        xcb_flush(connection);
        return;
    }
    // Other platforms flush their connection while handling events; no input is taken meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

TForm1::TForm1(std::unique_ptr<TClipboard> resultClipboard)
    : Panel1(new QWidget(this)),
      honyaku(new QPushButton(DecodeBoxText(Text(AppTexts::TranslateButtonCaption)), Panel1)),
      Memo1(MakeTextBox(Panel1, "Memo1", AppTexts::SourceBoxInitialText)),
      Memo2(MakeTextBox(this, "Memo2", AppTexts::ResultBoxInitialText)),
      clipboardin(new QCheckBox(DecodeBoxText(Text(AppTexts::CopyCaption)), Panel1)),
      clipboard(std::move(resultClipboard))
{
    setObjectName(QStringLiteral("Form1"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    honyaku->setObjectName(QStringLiteral("honyaku"));
    clipboardin->setObjectName(QStringLiteral("clipboardin"));

    SetCaption(Text(AppTexts::FormCaption));
    setWindowIcon(QIcon(QStringLiteral(":/remuto/remuto.png")));
    QFont font(QString::fromLatin1(FormLook::FontFamily));
    font.setPixelSize(FormLook::FontPixelSize);
    setFont(font);
    QPalette look = palette();
    look.setColor(QPalette::Window, look.color(QPalette::Button));
    setPalette(look);
    setAutoFillBackground(true);

    clipboardin->setChecked(true);
    clipboardin->setFocusPolicy(Qt::ClickFocus);
    clipboardin->setToolTip(DecodeBoxText(Text(AppTexts::CopyHint)));
    clipboardin->setToolTipDuration(FormLook::HintShowTimeMs);
    // Made after the check box, so that it is destroyed after it.
    auto* hintStyle = new THintDelayStyle;
    hintStyle->setParent(this);
    clipboardin->setStyle(hintStyle);

    setTabOrder(Memo1, honyaku);
    setTabOrder(honyaku, Memo2);
    Memo1->setFocus();

    connect(honyaku, &QPushButton::clicked, this, &TForm1::honyakuClick);

    move(FormLook::Position);
    resize(FormLook::ClientSize);
}

TForm1::~TForm1() = default;

void TForm1::honyakuClick()
{
    // A start handed over meanwhile (the error box runs an event loop of its own, and so does a flush on
    // some platforms) waits until the command has ended.
    commandRunning = true;
    struct TEnd {
        TForm1& form;
        ~TEnd()
        {
            form.commandRunning = false;
            if (!form.startRequests.empty())
                QTimer::singleShot(0, &form, &TForm1::RunStartRequest);
        }
    } end{*this};
    TranslateCommand();
}

void TForm1::TranslateCommand()
{
    const Text source = BoxText(*Memo1);
    if (source.empty())
        return;
    const Text savedCaption = Caption();
    SetCaption(savedCaption + Text(AppTexts::BusySuffix));
    Text failure;
    try {
        const Text result = TranslateText(IdHTTP1, source);
        SetBoxText(*Memo2, result);
        if (clipboardin->isChecked())
            PutOnClipboard(*clipboard, Memo2->toPlainText());
        SetCaption(savedCaption);
        SetBoxText(*Memo1, Text());
        return;
    } catch (const EIdException& error) {
        failure = error.Message();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // The caption is back before the box opens; Memo1 keeps the text for another try.
    SetCaption(savedCaption);
    ShowErrorBox(this, failure);
}

void TForm1::TakeStartRequest(TStartRequest request)
{
    BringToFront();
    startRequests.push_back(request);
    QTimer::singleShot(0, this, &TForm1::RunStartRequest);
}

bool TForm1::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The first paint after the window reaches the screen, and its activation, may make a waiting
    // request ready.
    if ((event->type() == QEvent::Paint || event->type() == QEvent::WindowActivate) && !startRequests.empty())
        QTimer::singleShot(0, this, &TForm1::RunStartRequest);
    return handled;
}

// Runs the first waiting request if it can run now; the next one gets its turn from the event loop, so
// that the window shows each result before the next translation blocks it.
void TForm1::RunStartRequest()
{
    if (commandRunning || startRequests.empty() || !ReadyForStartRequest(startRequests.front()))
        return;
    const TStartRequest request = startRequests.front();
    startRequests.pop_front();
    if (request == TStartRequest::TranslateSelection)
        TranslateSelection();
    if (!startRequests.empty())
        QTimer::singleShot(0, this, &TForm1::RunStartRequest);
}

bool TForm1::ReadyForStartRequest(TStartRequest request) const
{
    const QWindow* window = windowHandle();
    if (window == nullptr || !window->isExposed())
        return false;
    return request != TStartRequest::TranslateSelection ||
           !SelectionNeedsFocus(QGuiApplication::platformName()) || isActiveWindow();
}

void TForm1::BringToFront()
{
    if (isMinimized())
        showNormal();
    raise();
    // Some platforms let a window take the focus only on the user's own action (see the README).
    activateWindow();
}

void TForm1::TranslateSelection()
{
    const QClipboard& system = *QGuiApplication::clipboard();
    const QString text = SelectionSourceText(
        system.supportsSelection(), [&] { return system.text(QClipboard::Selection); },
        [&] { return system.text(QClipboard::Clipboard); });
    // Nothing selected and nothing copied: the window stays as it is and nothing is sent.
    if (text.isEmpty())
        return;
    Memo1->setPlainText(text);
    honyakuClick();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    const TFormLayout layout = FormLayoutFor(event->size());
    Panel1->setGeometry(layout.Panel1);
    Memo1->setGeometry(layout.Memo1);
    honyaku->setGeometry(layout.honyaku);
    clipboardin->setGeometry(layout.clipboardin);
    Memo2->setGeometry(layout.Memo2);
    QWidget::resizeEvent(event);
}

Text TForm1::Caption() const
{
    return EncodeBoxText(windowTitle());
}

void TForm1::SetCaption(const Text& caption)
{
    setWindowTitle(DecodeBoxText(caption));
    FlushToDisplay();
}
