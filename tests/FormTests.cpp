// The window driven in process on a real X server (Xvfb): its look, its keyboard, its layout under
// resizing, and the translate command against the loopback scripted server; and the program itself started
// with --selection, alone and beside a running window.
#include "AppTexts.h"
#include "ApplicationTitle.h"
#include "BoxText.h"
#include "Clipboard.h"
#include "Extraction.h"
#include "FormLayout.h"
#include "InstanceSocketPath.h"
#include "SingleInstance.h"
#include "StartRequest.h"
#include "support/ScriptedServer.h"
#include "support/WindowSupport.h"
#include "ServiceHost.h"
#include "Unit1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>
#include <thread>

// The test library finds PrintTo by argument-dependent lookup. QString lives in the global
// namespace, so this function has to stand outside the unnamed one.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace std::chrono_literals;

// A property of a window as the X server holds it, read over a connection of its own (so it works
// from any thread, also while the window's thread is blocked).
QByteArray XProperty(WId window, const char* name)
{
    // Null for the display name means the one in DISPLAY.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    QByteArray value;
    // xcb_connect does not return null on failure. The error has to be asked for, and even a
    // failed connection must be handed to xcb_disconnect.
    if (xcb_connection_has_error(connection) == 0) {
        const auto atomCookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
        if (xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(connection, atomCookie, nullptr)) {
            // The length is counted in units of four bytes, so up to 16,384 bytes are read. A
            // property that is not set gives a reply without data and so an empty array.
            const auto cookie = xcb_get_property(connection, 0, static_cast<xcb_window_t>(window), atom->atom,
                                                 XCB_GET_PROPERTY_TYPE_ANY, 0, 4096);
            if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
                // The value lies inside the reply, so it is copied before the reply is freed.
                value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                                   xcb_get_property_value_length(reply));
                std::free(reply);
            }
            std::free(atom);
        }
    }
    xcb_disconnect(connection);
    return value;
}

// The caption the title bar shows (the EWMH name, UTF-8).
QString XWindowName(WId window)
{
    return QString::fromUtf8(XProperty(window, "_NET_WM_NAME"));
}

struct TXclipResult {
    bool ok;  // xclip ran and exited with 0
    QByteArray output;
};

// Runs xclip with `arguments` and `input`. The event loop keeps running meanwhile, since this process may
// be the one that has to answer.
TXclipResult RunXclip(const QStringList& arguments, const QByteArray& input = QByteArray())
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), arguments);
    xclip.write(input);
    // xclip reads its input up to the end of the file, so without this it would wait forever with
    // -i.
    xclip.closeWriteChannel();
    const bool finished = QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, WaitLimitMs);
    EXPECT_TRUE(finished) << "xclip did not finish";
    if (!finished) {
        // The process is ended here because the QProcess goes out of scope right after.
        xclip.kill();
        xclip.waitForFinished(WaitLimitMs);
    }
    // The exit status and code mean something only once the process has ended, so finished is
    // tested first.
    return {finished && xclip.exitStatus() == QProcess::NormalExit && xclip.exitCode() == 0,
            xclip.readAllStandardOutput()};
}

// Reads an X selection ("clipboard" or "primary") in the given form.
QByteArray ReadSelectionFromX(const char* selection, const char* target)
{
    const TXclipResult read = RunXclip({QStringLiteral("-o"), QStringLiteral("-selection"), U(selection),
                                        QStringLiteral("-t"), U(target)});
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(read.ok) << "xclip could not read the " << selection << " selection";
    return read.output;
}

QByteArray ReadClipboardFromX(const char* target)
{
    return ReadSelectionFromX("clipboard", target);
}

// Makes `text` the content of an X selection ("clipboard" or "primary"), held by an xclip of its own as
// another program would hold it; returns once the X server gives that text for it.
void OwnSelectionWithXclip(const char* selection, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    ASSERT_TRUE(RunXclip({QStringLiteral("-i"), QStringLiteral("-selection"), U(selection)}, bytes).ok);
    // xclip -i goes on in the background to serve the selection, so the end of the started process
    // does not prove that the selection is held yet. Reading it back until the bytes match does.
    const bool held = QTest::qWaitFor(
        [&] {
            const TXclipResult read = RunXclip({QStringLiteral("-o"), QStringLiteral("-selection"), U(selection)});
            return read.ok && read.output == bytes;
        },
        WaitLimitMs);
    ASSERT_TRUE(held) << selection << " does not hold the text";
}

QString ClipboardText()
{
    return QString::fromUtf8(ReadClipboardFromX("UTF8_STRING"));
}

// Something else on the clipboard beforehand: a text and a picture.
void PutOtherThingsOnTheClipboard()
{
    // setMimeData takes ownership of the object, so it is not deleted here.
    auto* data = new QMimeData;
    data->setText(QStringLiteral("before"));
    // The eight bytes are just the signature of a PNG file. The tests look for the name of the
    // form among the targets and do not decode the picture. With a second form beside the text
    // they can tell a clipboard that was replaced from one where just the text changed.
    data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

// A clipboard that another program holds open.
class TRefusingClipboard final : public TClipboard {
public:
    bool TryPutText(const QString&) override { return false; }
};

// Watches for the error box while a command runs: records what each box showed and presses its OK.
class TErrorBoxWatcher {
public:
    // Holds copies, because the box no longer exists when a test looks at the records.
    struct TSeenBox {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        bool ownedByForm;
        bool applicationModal;
        QString formCaption;  // the window's caption while the box was open
        QString titleBar;     // the same, as the X server held it
    };

    // An open message box runs an event loop of its own inside the command, and this timer fires
    // in that loop. The watcher must therefore exist before the click, or nothing would press OK
    // and the click would not return. Declared after the form, it is also destroyed before it.
    explicit TErrorBoxWatcher(TForm1& form) : form(form)
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { Look(); });
        timer.start(5);
    }

    const std::vector<TSeenBox>& Seen() const { return seen; }

private:
    void Look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The mark on the box keeps a later tick from recording the same box again while it is
        // still closing.
        if (box == nullptr || !box->isVisible() || box->property("seen").toBool())
            return;
        box->setProperty("seen", true);
        // The state of the box and of the window is taken before OK is pressed, since the command
        // runs on and may change the captions afterwards.
        seen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                        box->parentWidget() == &form, box->windowModality() == Qt::ApplicationModal,
                        form.windowTitle(), XWindowName(form.winId())});
        // Ends the loop of the box, so that the command under test can return.
        box->button(QMessageBox::Ok)->click();
    }

    TForm1& form;
    QTimer timer;
    std::vector<TSeenBox> seen;
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "the window tests need an X server";
        // Points the program at the server of this test. Tests that start a server per case
        // overwrite the variable with their own address.
        setenv(ServiceHostVariable, server.HostAndPort().c_str(), 1);
    }

    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    void TearDown() override { EXPECT_TRUE(server.Faults().empty()) << server.Faults().front(); }

    // Opens the window as the program does and waits until it is on the screen.
    std::unique_ptr<TForm1> OpenForm(std::unique_ptr<TClipboard> clipboard = MakeSystemClipboard())
    {
        // The window takes over the clipboard object, which lets a test pass one that refuses.
        auto form = std::make_unique<TForm1>(std::move(clipboard));
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get(), WaitLimitMs));
        return form;
    }

    // The request blocks the window's thread, so the command has run to its end when this returns,
    // and the checks behind it see the final state.
    void Click(TForm1& form) { QTest::mouseClick(form.honyaku, Qt::LeftButton); }

    TScriptedServer server;
};

const QString Caption = U("翻訳Remuto - ver.1.00");
const QString InitialResult = U("訳文\n");

TEST_F(FormTest, OpensAsDrawn)
{
    const auto form = OpenForm();
    // A widget gets the keyboard focus only in an active window, so the focus check below needs
    // this.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get(), WaitLimitMs));

    EXPECT_EQ(form->windowTitle(), Caption);
    EXPECT_EQ(XWindowName(form->winId()), Caption);
    // The window class is the application title, so that task bars name and group the window by it.
    EXPECT_EQ(XProperty(form->winId(), "WM_CLASS").split('\0').value(1), QCoreApplication::applicationName().toUtf8());
    // pos() is the corner including any window frame, while size() covers the contents only.
    EXPECT_EQ(form->pos(), QPoint(319, 225));
    EXPECT_EQ(form->size(), QSize(381, 117));
    EXPECT_TRUE(form->windowIcon().availableSizes().contains(QSize(32, 32)));
    EXPECT_EQ(form->palette().color(QPalette::Window), form->palette().color(QPalette::Button));

    EXPECT_EQ(form->Memo1->toPlainText(), U("原文\n"));
    EXPECT_EQ(form->Memo2->toPlainText(), InitialResult);
    EXPECT_EQ(form->honyaku->text(), U("翻訳"));
    EXPECT_EQ(form->clipboardin->text(), U("copy"));
    EXPECT_TRUE(form->clipboardin->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), form->Memo1);

    // The list type is spelled out because the controls have different pointer types, from which
    // no common type would be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{form.get(), form->Memo1, form->Memo2, form->honyaku,
                                                             form->clipboardin}) {
        // QFontInfo describes the font really used, so a machine without the font fails here even
        // though the control asked for it.
        const QFontInfo font(control->font());
        EXPECT_EQ(font.family(), U("IPAPGothic")) << control->objectName().toStdString();
        EXPECT_EQ(font.pixelSize(), 12) << control->objectName().toStdString();
    }
    for (QPlainTextEdit* box : {form->Memo1, form->Memo2}) {
        // The vertical bar has to show although the single line of text needs no scrolling.
        EXPECT_TRUE(box->verticalScrollBar()->isVisible()) << box->objectName().toStdString();
        EXPECT_FALSE(box->horizontalScrollBar()->isVisible()) << box->objectName().toStdString();
        EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    EXPECT_EQ(form->clipboardin->toolTip(), U("チェックすると、訳文がクリップボードにコピーされます"));
    // The delay before a tool tip appears is no property of the control but an answer of its
    // style, so the style is asked for this very control.
    EXPECT_EQ(form->clipboardin->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, form->clipboardin), 500);
    EXPECT_EQ(form->clipboardin->toolTipDuration(), 2500);
    for (QWidget* control : std::initializer_list<QWidget*>{form.get(), form->Panel1, form->Memo1, form->Memo2,
                                                             form->honyaku})
        EXPECT_TRUE(control->toolTip().isEmpty()) << control->objectName().toStdString();
}

TEST_F(FormTest, TabMovesFocusRoundTheThreeControlsAndEnterStartsALine)
{
    const auto form = OpenForm();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get(), WaitLimitMs));
    ASSERT_EQ(QApplication::focusWidget(), form->Memo1);

    // The first step starts from Memo1. The fourth repeats the first, which shows that the ring
    // closes and that clipboardin is left out.
    const QWidget* expectedOrder[] = {form->honyaku, form->Memo2, form->Memo1, form->honyaku};
    for (const QWidget* expected : expectedOrder) {
        // The key goes to whatever has the focus at that moment, so a wrong step shows at the
        // control where it happens.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
    EXPECT_FALSE(form->clipboardin->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(form->Memo1->toPlainText(), U("原文\n")) << "a Tab was typed into a box";

    form->Memo1->setFocus();
    form->Memo1->clear();
    QTest::keyClicks(form->Memo1, QStringLiteral("ab"));
    QTest::keyClick(form->Memo1, Qt::Key_Return);
    QTest::keyClicks(form->Memo1, QStringLiteral("c"));
    // A box holds the line break as a single LF, and the encoding turns it into CR LF.
    EXPECT_EQ(EncodeBoxText(form->Memo1->toPlainText()), "ab\r\nc");
}

TEST_F(FormTest, ResizingKeepsTheLeftColumnAndGivesTheRestToTheResultBox)
{
    const auto form = OpenForm();
    // The sizes are taken one after the other in the same window, so they cover growing,
    // shrinking, the size it opens with and a change in one direction with the other going the
    // opposite way.
    const QSize sizes[] = {{800, 600}, {381, 117}, {200, 300}, {137, 60}, {1000, 90}};
    for (const QSize size : sizes) {
        form->resize(size);
        // The X server may confirm a resize later, so the layout is read only after the window
        // reports the new size.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == size; }, WaitLimitMs)) << size.width();
        const TFormLayout expected = FormLayoutFor(size);
        EXPECT_EQ(form->Panel1->geometry(), expected.Panel1) << size.width() << "x" << size.height();
        EXPECT_EQ(form->Memo1->geometry(), expected.Memo1) << size.width() << "x" << size.height();
        EXPECT_EQ(form->honyaku->geometry(), expected.honyaku) << size.width() << "x" << size.height();
        EXPECT_EQ(form->clipboardin->geometry(), expected.clipboardin) << size.width() << "x" << size.height();
        EXPECT_EQ(form->Memo2->geometry(), expected.Memo2) << size.width() << "x" << size.height();
        // The left column spans the whole height and the result box reaches the right edge.
        EXPECT_EQ(form->Panel1->height(), size.height());
        // QRect counts its last column as part of itself: in a window 800 wide, right() is 799.
        EXPECT_EQ(form->Memo2->geometry().right(), size.width() - 1);
    }
    // Geometry is relative to the parent, so these parents are part of what the rectangles above
    // mean.
    EXPECT_EQ(form->Memo1->parentWidget(), form->Panel1);
    EXPECT_EQ(form->honyaku->parentWidget(), form->Panel1);
    EXPECT_EQ(form->clipboardin->parentWidget(), form->Panel1);
    EXPECT_EQ(form->Memo2->parentWidget(), form.get());
}

struct TTranslationCase {
    const char* name;
    const char* source;  // typed into the source box; nullptr keeps the text the window opens with
    Text translation;    // what the page's text area holds
    std::string target;  // the request target the service must get
    const char* shown;   // what the result box and the clipboard must hold
};

TEST_F(FormTest, ClickTranslatesIntoTheResultBoxAndOntoTheClipboard)
{
    // The opening text of the source box is two double-byte characters and a line break, so the
    // request holds their four raw bytes followed by %0D%0A. In the last case the length 9 is
    // given because the literal has a NUL behind "&lt;". Decoding stops there, leaving "<", the
    // NUL and an undecoded "&lt;", of which the box shows "<".
    const TTranslationCase cases[] = {
        {"initial text", nullptr, "Original text",
         "/world/english/?before=\x8C\xB4\x95\xB6%0D%0A&wb_lp=JAEN", "Original text"},
        {"English to Japanese", "Hello world", ShiftJis("こんにちは世界"),
         "/world/english/?before=Hello%20world&wb_lp=ENJA", "こんにちは世界"},
        {"entities and lines", "a < b", "a &lt; b\r\n&quot;c&quot;",
         "/world/english/?before=a%20<%20b&wb_lp=ENJA", "a < b\n\"c\""},
        {"line break only", "\n", "-", "/world/english/?before=%0D%0A&wb_lp=ENJA", "-"},
        {"spaces only", "  ", "-", "/world/english/?before=%20%20&wb_lp=ENJA", "-"},
        {"empty translation", "x", "", "/world/english/?before=x&wb_lp=ENJA", ""},
        // A box cannot hold a NUL byte: what the page put after one is neither shown nor copied.
        {"NUL in the translation", "x", Text("&lt;\0&lt;", 9), "/world/english/?before=x&wb_lp=ENJA", "<"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A server for each case keeps ReceivedBytes(0) to the request of that case.
        TScriptedServer service;
        setenv(ServiceHostVariable, service.HostAndPort().c_str(), 1);
        service.AddConnection().Respond(OkResponse(TranslationPage(c.translation)));
        PutOtherThingsOnTheClipboard();
        const auto form = OpenForm();
        if (c.source != nullptr)
            form->Memo1->setPlainText(U(c.source));
        TErrorBoxWatcher boxes(*form);

        Click(*form);

        EXPECT_TRUE(boxes.Seen().empty());
        EXPECT_EQ(service.ReceivedBytes(0), ExpectedRequest(c.target, service.HostAndPort()));
        EXPECT_EQ(form->Memo2->toPlainText(), U(c.shown));
        // A finished translation empties the source box.
        EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
        EXPECT_EQ(form->windowTitle(), Caption);
        EXPECT_EQ(XWindowName(form->winId()), Caption);
        EXPECT_EQ(ClipboardText(), U(c.shown));
        // TARGETS lists the forms in which the owner offers the content. A missing image/png shows
        // that the old content was replaced as a whole.
        const QByteArray targets = ReadClipboardFromX("TARGETS");
        EXPECT_TRUE(targets.contains("UTF8_STRING")) << targets.toStdString();
        EXPECT_FALSE(targets.contains("image/png")) << "the clipboard kept what it held before";
        // TearDown looks at the fixture's server only, so this one is checked here.
        EXPECT_TRUE(service.Faults().empty());
    }
}

TEST_F(FormTest, TwoClicksShareTheWindowsConnectionAndCookies)
{
    const std::string firstPage = TranslationPage("one");
    // Both answers belong to one connection. The Content-Length tells the client where the first
    // page ends while the connection stays open for the second request.
    server.AddConnection()
        .Respond("HTTP/1.1 200 OK\r\nSet-Cookie: session=42\r\nContent-Length: " + std::to_string(firstPage.size()) +
                 "\r\n\r\n" + firstPage)
        .Respond(OkResponse(TranslationPage("two")));
    const auto form = OpenForm();
    TErrorBoxWatcher boxes(*form);

    form->Memo1->setPlainText(QStringLiteral("first"));
    Click(*form);
    EXPECT_EQ(form->Memo2->toPlainText(), QStringLiteral("one"));
    form->Memo1->setPlainText(QStringLiteral("second"));
    Click(*form);
    EXPECT_EQ(form->Memo2->toPlainText(), QStringLiteral("two"));

    EXPECT_TRUE(boxes.Seen().empty());
    EXPECT_EQ(server.AcceptedConnections(), 1);
    // The bytes of a connection are collected in one string, so the two requests stand directly
    // behind each other, and the cookie of the first answer appears only in the second.
    EXPECT_EQ(server.ReceivedBytes(0),
              ExpectedRequest("/world/english/?before=first&wb_lp=ENJA", server.HostAndPort()) +
                  ExpectedRequest("/world/english/?before=second&wb_lp=ENJA", server.HostAndPort(),
                                  "Cookie: session=42"));
}

TEST_F(FormTest, PageWithoutTranslationShowsAndCopiesTheFailureText)
{
    server.AddConnection().Respond(OkResponse("<html><body>Service unavailable</body></html>"));
    const auto form = OpenForm();
    TErrorBoxWatcher boxes(*form);

    Click(*form);

    const QString failureText = U("翻訳したけどわからんかった！でもがんばった＞＜");
    // Ties the Japanese text typed here to the exact bytes, so that the comparisons below speak
    // about the same text.
    EXPECT_EQ(DecodeBoxText(FailureText()), failureText);
    EXPECT_EQ(form->Memo2->toPlainText(), failureText);
    EXPECT_EQ(ClipboardText(), failureText);
    // A page without a translation counts as a finished command: the source is emptied and no
    // error box appears.
    EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(boxes.Seen().empty());
}

TEST_F(FormTest, EmptySourceChangesAndSendsNothing)
{
    PutOtherThingsOnTheClipboard();
    const auto form = OpenForm();
    form->Memo1->clear();
    TErrorBoxWatcher boxes(*form);

    Click(*form);

    // The check passes when the 200 ms go by without a connection.
    EXPECT_FALSE(server.WaitForConnections(1, 200ms)) << "a request was made";
    EXPECT_EQ(form->windowTitle(), Caption);
    EXPECT_EQ(form->Memo2->toPlainText(), InitialResult);
    EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
    EXPECT_EQ(ClipboardText(), QStringLiteral("before"));
    EXPECT_TRUE(boxes.Seen().empty());
}

TEST_F(FormTest, CopyUntickedLeavesTheClipboardAlone)
{
    server.AddConnection().Respond(OkResponse(TranslationPage("translated")));
    PutOtherThingsOnTheClipboard();
    const auto form = OpenForm();
    QTest::mouseClick(form->clipboardin, Qt::LeftButton);
    ASSERT_FALSE(form->clipboardin->isChecked());

    Click(*form);

    EXPECT_EQ(form->Memo2->toPlainText(), QStringLiteral("translated"));
    EXPECT_EQ(ClipboardText(), QStringLiteral("before"));
    // The picture is still offered, so the clipboard was not touched at all, not merely given the
    // same text.
    EXPECT_TRUE(ReadClipboardFromX("TARGETS").contains("image/png"));
}

struct TFailedExchangeCase {
    const char* name;
    std::function<void(TScriptedServer&)> script;  // nullptr: nothing listens on the port
    const char* boxText;
};

TEST_F(FormTest, FailedExchangeShowsOneErrorBoxAndKeepsTheSource)
{
    const TFailedExchangeCase cases[] = {
        {"error status",
         [](TScriptedServer& s) { s.AddConnection().Respond("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"); },
         "HTTP/1.1 404 Not Found."},
        {"closed before the status line",
         [](TScriptedServer& s) { s.AddConnection().ReadRequest().Close(); }, "Connection Closed Gracefully."},
        {"nothing listens", nullptr, "Socket Error # 10061\nConnection refused."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Held by pointer so that one case can destroy it before the click.
        auto service = std::make_unique<TScriptedServer>();
        // Read before a possible reset, because the address is still needed when the server is
        // gone. Connecting to the port it had is then refused.
        const std::string hostAndPort = service->HostAndPort();
        if (c.script)
            c.script(*service);
        else
            service.reset();
        setenv(ServiceHostVariable, hostAndPort.c_str(), 1);
        PutOtherThingsOnTheClipboard();
        const auto form = OpenForm();
        form->Memo1->setPlainText(QStringLiteral("Good morning"));
        TErrorBoxWatcher boxes(*form);

        Click(*form);

        ASSERT_EQ(boxes.Seen().size(), 1u);
        const auto& box = boxes.Seen().front();
        EXPECT_EQ(box.text, U(c.boxText));
        EXPECT_EQ(box.caption, QCoreApplication::applicationName());
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_TRUE(box.ownedByForm);
        EXPECT_TRUE(box.applicationModal);
        EXPECT_EQ(box.formCaption, Caption) << "the caption was not restored before the box opened";
        EXPECT_EQ(box.titleBar, Caption);
        EXPECT_EQ(form->windowTitle(), Caption);
        // A failed exchange keeps the source, the result box and the clipboard as they were, so
        // the user can click again.
        EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("Good morning"));
        EXPECT_EQ(form->Memo2->toPlainText(), InitialResult);
        EXPECT_EQ(ClipboardText(), QStringLiteral("before"));
        // Null in the case where nothing listens.
        if (service) {
            EXPECT_TRUE(service->Faults().empty());
        }
    }
}

TEST_F(FormTest, ClipboardThatCannotBeTakenIsAnErrorAfterTheResultIsShown)
{
    server.AddConnection().Respond(OkResponse(TranslationPage(ShiftJis("おはよう"))));
    const auto form = OpenForm(std::make_unique<TRefusingClipboard>());
    form->Memo1->setPlainText(QStringLiteral("Good morning"));
    TErrorBoxWatcher boxes(*form);

    Click(*form);

    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen().front().text, U("クリップボードを開くことができません."));
    EXPECT_EQ(boxes.Seen().front().formCaption, Caption);
    // The result is shown before the copy is tried, and the source is emptied only after the copy
    // has worked. A refusal in between leaves the new result and the old source side by side.
    EXPECT_EQ(form->Memo2->toPlainText(), U("おはよう"));
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("Good morning"));
    EXPECT_EQ(form->windowTitle(), Caption);
}

TEST_F(FormTest, BusyCaptionIsOnTheTitleBarWhileTheServiceHoldsTheAnswer)
{
    // The server reads the request and then waits for Release before it answers, which keeps the
    // window busy for as long as the test needs.
    server.AddConnection().ReadRequest().Hold().Send(OkResponse(TranslationPage("done")));
    const auto form = OpenForm();
    // Taken here because widgets may be used only from the window's thread. The watcher needs
    // nothing but the number.
    const WId window = form->winId();
    const QString busyCaption = U("翻訳Remuto - ver.1.00 : 翻 訳 中...");

    // Watches the title bar from outside the window's thread, which the request blocks; lets the
    // service answer once the busy caption has been seen there (or the watch gave up).
    std::atomic<bool> sawBusyCaption = false;
    std::thread watcher([&] {
        // The deadline bounds the loop when the busy caption does not appear.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(WaitLimitMs);
        if (server.WaitForConnections(1, std::chrono::milliseconds(WaitLimitMs))) {
            while (!sawBusyCaption && std::chrono::steady_clock::now() < deadline) {
                sawBusyCaption = XWindowName(window) == busyCaption;
                std::this_thread::sleep_for(5ms);
            }
        }
        // Has to be reached on either path, or the answer stays held back and the click below
        // keeps waiting.
        server.Release();
    });
    TErrorBoxWatcher boxes(*form);

    Click(*form);
    // The thread uses locals of this test by reference, so it must end before they go and before
    // the flag is judged.
    watcher.join();

    EXPECT_TRUE(sawBusyCaption);
    EXPECT_TRUE(boxes.Seen().empty());
    EXPECT_EQ(form->Memo2->toPlainText(), QStringLiteral("done"));
    EXPECT_EQ(XWindowName(window), Caption);
}

// How many mapped top-level windows on the X server carry `caption`.
int ViewableWindowsNamed(const QString& caption)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    int count = 0;
    if (xcb_connection_has_error(connection) == 0) {
        // The root window of the first screen.
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr)) {
            const xcb_window_t* children = xcb_query_tree_children(tree);
            // Only direct children of the root are looked at. A window placed inside a window
            // manager's frame would not be found by its own name.
            for (int index = 0; index < xcb_query_tree_children_length(tree); ++index) {
                auto* attributes = xcb_get_window_attributes_reply(
                    connection, xcb_get_window_attributes(connection, children[index]), nullptr);
                // A window can vanish between the two queries and then gives a null reply. The
                // state is read before the reply is freed, and freeing null does nothing.
                const bool viewable = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
                std::free(attributes);
                if (viewable && XWindowName(children[index]) == caption)
                    ++count;
            }
            std::free(tree);
        }
    }
    xcb_disconnect(connection);
    return count;
}

// Waits, with the event loop running, until the clipboard holds `text` as another program serves it.
bool ClipboardComesToHold(const QString& text)
{
    return QTest::qWaitFor(
        [&] {
            // Uses RunXclip directly because a failed read is no test failure here: until some
            // program offers the text in this form, it just means another round.
            const TXclipResult read = RunXclip({QStringLiteral("-o"), QStringLiteral("-selection"),
                                                QStringLiteral("clipboard"), QStringLiteral("-t"),
                                                QStringLiteral("UTF8_STRING")});
            return read.ok && QString::fromUtf8(read.output) == text;
        },
        WaitLimitMs);
}

// The socket path a program started with `runtimeDir` uses on this display.
QString SocketPathIn(const QString& runtimeDir)
{
    // Everything but the folder is kept from this process.
    TInstancePlace place = CurrentInstancePlace();
    place.runtimeDir = runtimeDir;
    return InstanceSocketPath(place);
}

const std::string SelectionTranslated = ShiftJis("選択した文を訳しました");

struct TSelectionCase {
    const char* name;
    const char* primary;    // what the user last selected
    const char* clipboard;  // what the user last copied
    std::string target;     // the request target the service must get
};

TEST_F(FormTest, SelectionIsTranslatedAsAClickWouldTranslateIt)
{
    // In the third case the primary selection is held but empty, and the clipboard's text takes
    // its place. In the other two the clipboard text must not reach the request.
    const TSelectionCase cases[] = {
        {"the primary selection", "Hello world", "copied before",
         "/world/english/?before=Hello%20world&wb_lp=ENJA"},
        {"a selection over lines", "日本語\nです", "copied before",
         "/world/english/?before=" + ShiftJis("日本語") + "%0D%0A" + ShiftJis("です") + "&wb_lp=JAEN"},
        {"empty selection: the clipboard's text", "", "Good night",
         "/world/english/?before=Good%20night&wb_lp=ENJA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TScriptedServer service;
        setenv(ServiceHostVariable, service.HostAndPort().c_str(), 1);
        service.AddConnection().Respond(OkResponse(TranslationPage(SelectionTranslated)));
        // Both selections are set in each case, so nothing left by an earlier one can be
        // translated.
        OwnSelectionWithXclip("primary", U(c.primary));
        OwnSelectionWithXclip("clipboard", U(c.clipboard));
        const auto form = OpenForm();
        TErrorBoxWatcher boxes(*form);

        TakeStartRequestAndSettle(*form, TStartRequest::TranslateSelection);

        EXPECT_TRUE(boxes.Seen().empty());
        EXPECT_EQ(service.ReceivedBytes(0), ExpectedRequest(c.target, service.HostAndPort()));
        EXPECT_EQ(EncodeBoxText(form->Memo2->toPlainText()), SelectionTranslated);
        EXPECT_EQ(ClipboardText(), DecodeBoxText(SelectionTranslated));
        EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
        EXPECT_EQ(XWindowName(form->winId()), Caption);
        // The translation went to the clipboard only; the selection is still the user's.
        EXPECT_EQ(QString::fromUtf8(ReadSelectionFromX("primary", "UTF8_STRING")), U(c.primary));
        EXPECT_TRUE(service.Faults().empty());
    }
}

TEST_F(FormTest, NothingSelectedOrCopiedLeavesTheWindowAsItOpensAndSendsNothing)
{
    // Selections survive from test to test, so both are taken over with empty texts instead of
    // being left alone.
    OwnSelectionWithXclip("primary", QString());
    OwnSelectionWithXclip("clipboard", QString());
    const auto form = OpenForm();
    TErrorBoxWatcher boxes(*form);

    TakeStartRequestAndSettle(*form, TStartRequest::TranslateSelection);

    EXPECT_FALSE(server.WaitForConnections(1, 200ms)) << "a request was made";
    EXPECT_TRUE(boxes.Seen().empty());
    EXPECT_EQ(form->Memo1->toPlainText(), U("原文\n"));
    EXPECT_EQ(form->Memo2->toPlainText(), InitialResult);
    EXPECT_EQ(XWindowName(form->winId()), Caption);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(FormTest, SelectionWithAFailingServiceShowsTheUsualErrorBox)
{
    server.AddConnection().Respond("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n");
    OwnSelectionWithXclip("primary", QStringLiteral("Good morning"));
    PutOtherThingsOnTheClipboard();
    const auto form = OpenForm();
    TErrorBoxWatcher boxes(*form);

    TakeStartRequestAndSettle(*form, TStartRequest::TranslateSelection);

    ASSERT_EQ(boxes.Seen().size(), 1u);
    const auto& box = boxes.Seen().front();
    EXPECT_EQ(box.text, U("HTTP/1.1 503 Service Unavailable."));
    EXPECT_EQ(box.caption, QCoreApplication::applicationName());
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_TRUE(box.ownedByForm);
    EXPECT_EQ(box.titleBar, Caption);
    // The selected text went into the source box and stays there after the failure, as typed text
    // does.
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("Good morning"));
    EXPECT_EQ(form->Memo2->toPlainText(), InitialResult);
    EXPECT_EQ(ClipboardText(), QStringLiteral("before"));
}

TEST_F(FormTest, LaterStartReachesTheBusyWindowWhichTranslatesItsSelectionNext)
{
    // Declared before the instance, so it is destroyed after it.
    TRuntimeFolder runtime;
    TSingleInstance instance;
    // This process plays the first program: it must be the one that listens, or the later start
    // would have nothing to hand over to.
    ASSERT_EQ(instance.Claim(InstanceSocketPath(CurrentInstancePlace()), TStartRequest::ShowWindow),
              TSingleInstance::TClaim::Listening);
    // Only the first answer is held back. The second waits for a second request on the same
    // connection.
    server.AddConnection()
        .ReadRequest()
        .Hold()
        .Send(OkResponse(TranslationPage("one")))
        .Respond(OkResponse(TranslationPage("two")));
    OwnSelectionWithXclip("primary", QStringLiteral("first"));
    const auto form = OpenForm();
    // The form is the receiver, so the connection ends with it while the instance, declared
    // earlier, lives on.
    QObject::connect(&instance, &TSingleInstance::RequestReceived, form.get(), &TForm1::TakeStartRequest);
    TErrorBoxWatcher boxes(*form);

    // While the window waits for the service: another selection, and a second start that must hand it over
    // and end although the window cannot answer yet.
    std::atomic<bool> laterStartEndedAtOnce = false;
    std::thread user([&] {
        if (server.WaitForConnections(1, std::chrono::milliseconds(WaitLimitMs))) {
            // Created and used in this thread. waitForFinished needs no running event loop, which
            // this thread does not have.
            QProcess xclip;
            xclip.start(QStringLiteral("xclip"), {QStringLiteral("-i"), QStringLiteral("-selection"), QStringLiteral("primary")});
            xclip.write("second");
            xclip.closeWriteChannel();
            xclip.waitForFinished(WaitLimitMs);
            QProcess later;
            later.start(QStringLiteral(REMUTO_PROGRAM), {QStringLiteral("--selection")});
            // Judged before Release, so a success means that the later start ended while the
            // window was still blocked.
            laterStartEndedAtOnce = later.waitForFinished(WaitLimitMs) && later.exitStatus() == QProcess::NormalExit &&
                                    later.exitCode() == 0;
        }
        // Runs even if no connection came, so the held answer cannot keep the window waiting.
        server.Release();
    });
    TakeStartRequestAndSettle(*form, TStartRequest::TranslateSelection);
    user.join();
    // The first translation is still on show, because joining the thread runs no events and the
    // request handed over has not been handled.
    ASSERT_EQ(form->Memo2->toPlainText(), QStringLiteral("one"));

    EXPECT_TRUE(laterStartEndedAtOnce);
    // Waiting runs the event loop, which lets the waiting request through. The window then
    // translates the selection as it stands now, "second".
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->Memo2->toPlainText() == QStringLiteral("two"); }, WaitLimitMs));
    EXPECT_EQ(server.ReceivedBytes(0), ExpectedRequest("/world/english/?before=first&wb_lp=ENJA", server.HostAndPort()) +
                                           ExpectedRequest("/world/english/?before=second&wb_lp=ENJA", server.HostAndPort()));
    EXPECT_EQ(ClipboardText(), QStringLiteral("two"));
    EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(boxes.Seen().empty());
    // The later start opened no window of its own.
    EXPECT_EQ(ViewableWindowsNamed(Caption), 1);
}

TEST_F(FormTest, ProgramWithSelectionTranslatesAtStartAndALaterStartAddsItsOwn)
{
    TRuntimeFolder runtime;
    server.AddConnection()
        .Respond(OkResponse(TranslationPage(ShiftJis("こんにちは"))))
        .Respond(OkResponse(TranslationPage(ShiftJis("さようなら"))));
    // Gives the clipboard a known content, so that the waits below cannot be met by what an
    // earlier test left.
    OwnSelectionWithXclip("clipboard", QStringLiteral("before"));
    OwnSelectionWithXclip("primary", QStringLiteral("Hello"));

    TProgram first({QStringLiteral("--selection")});
    // Also shows that the first selection has been dealt with, so that it can be changed.
    EXPECT_TRUE(ClipboardComesToHold(U("こんにちは")));

    OwnSelectionWithXclip("primary", QStringLiteral("Goodbye"));
    TProgram later({QStringLiteral("--selection")});
    EXPECT_TRUE(later.EndsWithSuccess()) << "the later start did not hand over and end";
    EXPECT_TRUE(ClipboardComesToHold(U("さようなら")));

    EXPECT_TRUE(first.Running());
    EXPECT_EQ(ViewableWindowsNamed(Caption), 1);
    // Both requests came over connection 0, so the running program sent them both and the later
    // start passed its request on.
    EXPECT_EQ(server.ReceivedBytes(0), ExpectedRequest("/world/english/?before=Hello&wb_lp=ENJA", server.HostAndPort()) +
                                           ExpectedRequest("/world/english/?before=Goodbye&wb_lp=ENJA", server.HostAndPort()));
}

TEST_F(FormTest, SocketLeftByAKilledWindowDoesNotBlockTheNextStart)
{
    TRuntimeFolder runtime;
    const QString socketPath = SocketPathIn(runtime.Path());
    {
        TProgram killed({});
        // Killing the program before it has made its socket would leave nothing to test.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(socketPath); }, WaitLimitMs));
        killed.Kill();
    }
    // Confirms the situation the test is about. Without the leftover file the next start would
    // meet no obstacle.
    ASSERT_TRUE(QFileInfo::exists(socketPath)) << "no socket file was left behind";

    server.AddConnection().Respond(OkResponse(TranslationPage("again")));
    OwnSelectionWithXclip("clipboard", QStringLiteral("before"));
    OwnSelectionWithXclip("primary", QStringLiteral("once more"));
    TProgram next({QStringLiteral("--selection")});
    EXPECT_TRUE(ClipboardComesToHold(QStringLiteral("again")));
    // The new program sent this request itself, so the dead socket did not make it hand over and
    // end.
    EXPECT_EQ(server.ReceivedBytes(0), ExpectedRequest("/world/english/?before=once%20more&wb_lp=ENJA", server.HostAndPort()));

    // The new window listens on the socket it replaced: a plain start hands over to it and ends.
    TProgram plain({});
    EXPECT_TRUE(plain.EndsWithSuccess());
    EXPECT_TRUE(next.Running());
    EXPECT_EQ(ViewableWindowsNamed(Caption), 1);
}

TEST_F(FormTest, JapaneseTranslationScreenshot)
{
    const Text translation = ShiftJis("本日は晴天なり。\r\n明日の天気は、くもり時々雨でしょう。");
    server.AddConnection().Respond(OkResponse(TranslationPage(translation)));
    const auto form = OpenForm();
    form->Memo1->setPlainText(U("It is fine today.\nTomorrow will be cloudy with occasional rain."));
    Click(*form);
    // Checked before the picture is taken, so a saved picture shows the expected text.
    ASSERT_EQ(EncodeBoxText(form->Memo2->toPlainText()), translation);

    const QString folder = QStringLiteral(REMUTO_TEST_ARTIFACTS);
    // mkpath also succeeds when the folder is already there.
    ASSERT_TRUE(QDir().mkpath(folder));
    // grab() draws the window into a picture itself, so other windows on the screen do not appear
    // in it. The file name's ending selects the format.
    EXPECT_TRUE(form->grab().save(folder + QStringLiteral("/form-japanese.png")));
}

} // namespace

int main(int argc, char** argv)
{
    // Comes first because it takes its own options out of argv before QApplication reads what is
    // left.
    testing::InitGoogleTest(&argc, argv);
    // Widgets and the clipboard need this object, so it is created before the tests run and stays
    // until they are over. applicationFilePath below needs it too.
    QApplication application(argc, argv);
    // The title as the program sets it, from this test program's file name.
    QCoreApplication::setApplicationName(ApplicationTitle(QCoreApplication::applicationFilePath()));
    return RUN_ALL_TESTS();
}
