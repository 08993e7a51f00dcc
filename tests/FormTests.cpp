// The window driven in process on a real X server (Xvfb): its look, its keyboard, its layout under
// resizing, and the translate command against the loopback scripted server.
#include "AppTexts.h"
#include "ApplicationTitle.h"
#include "BoxText.h"
#include "Clipboard.h"
#include "Extraction.h"
#include "FormLayout.h"
#include "support/ScriptedServer.h"
#include "ServiceHost.h"
#include "Unit1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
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

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace std::chrono_literals;

// Every wait for the window system or a helper process is bounded by this.
constexpr int WaitLimitMs = 10000;

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

Text ShiftJis(const char* utf8)
{
    return EncodeBoxText(U(utf8));
}

// A page of the service's shape holding `translation`.
std::string TranslationPage(const Text& translation)
{
    return "<html><body><form><textarea name=\"after\" rows=5>" + translation +
           "</textarea><input type=hidden name=\"after\" value=0></form></body></html>";
}

std::string OkResponse(const std::string& page)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=Shift_JIS\r\nContent-Length: " +
           std::to_string(page.size()) + "\r\n\r\n" + page;
}

std::string ExpectedRequest(const std::string& target, const std::string& hostAndPort,
                            const std::string& cookieLine = "")
{
    return "GET " + target + " HTTP/1.1\r\nHost: " + hostAndPort +
           "\r\nAccept: text/html, */*\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n" +
           (cookieLine.empty() ? "" : cookieLine + "\r\n") + "\r\n";
}

// A property of a window as the X server holds it, read over a connection of its own (so it works
// from any thread, also while the window's thread is blocked).
QByteArray XProperty(WId window, const char* name)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    QByteArray value;
    if (xcb_connection_has_error(connection) == 0) {
        const auto atomCookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
        if (xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(connection, atomCookie, nullptr)) {
            const auto cookie = xcb_get_property(connection, 0, static_cast<xcb_window_t>(window), atom->atom,
                                                 XCB_GET_PROPERTY_TYPE_ANY, 0, 4096);
            if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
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

// Runs xclip to read the CLIPBOARD selection from the X server in the given form. The event loop keeps
// running meanwhile, since this process may be the one that has to answer.
QByteArray ReadClipboardFromX(const char* target)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                          QStringLiteral("clipboard"), QStringLiteral("-t"), U(target)});
    const bool finished = QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, WaitLimitMs);
    EXPECT_TRUE(finished) << "xclip did not finish";
    if (!finished) {
        xclip.kill();
        xclip.waitForFinished(WaitLimitMs);
    }
    EXPECT_EQ(xclip.exitStatus(), QProcess::NormalExit);
    return xclip.readAllStandardOutput();
}

QString ClipboardText()
{
    return QString::fromUtf8(ReadClipboardFromX("UTF8_STRING"));
}

// Something else on the clipboard beforehand: a text and a picture.
void PutOtherThingsOnTheClipboard()
{
    auto* data = new QMimeData;
    data->setText(QStringLiteral("before"));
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
        if (box == nullptr || !box->isVisible() || box->property("seen").toBool())
            return;
        box->setProperty("seen", true);
        seen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                        box->parentWidget() == &form, box->windowModality() == Qt::ApplicationModal,
                        form.windowTitle(), XWindowName(form.winId())});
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
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "the window tests need an X server";
        setenv(ServiceHostVariable, server.HostAndPort().c_str(), 1);
    }

    void TearDown() override { EXPECT_TRUE(server.Faults().empty()) << server.Faults().front(); }

    // Opens the window as the program does and waits until it is on the screen.
    std::unique_ptr<TForm1> OpenForm(std::unique_ptr<TClipboard> clipboard = MakeSystemClipboard())
    {
        auto form = std::make_unique<TForm1>(std::move(clipboard));
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get(), WaitLimitMs));
        return form;
    }

    void Click(TForm1& form) { QTest::mouseClick(form.honyaku, Qt::LeftButton); }

    TScriptedServer server;
};

const QString Caption = U("翻訳Remuto - ver.1.00");
const QString InitialResult = U("訳文\n");

TEST_F(FormTest, OpensAsDrawn)
{
    const auto form = OpenForm();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get(), WaitLimitMs));

    EXPECT_EQ(form->windowTitle(), Caption);
    EXPECT_EQ(XWindowName(form->winId()), Caption);
    // The window class is the application title, so that task bars name and group the window by it.
    EXPECT_EQ(XProperty(form->winId(), "WM_CLASS").split('\0').value(1), QCoreApplication::applicationName().toUtf8());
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

    for (QWidget* control : std::initializer_list<QWidget*>{form.get(), form->Memo1, form->Memo2, form->honyaku,
                                                             form->clipboardin}) {
        const QFontInfo font(control->font());
        EXPECT_EQ(font.family(), U("IPAPGothic")) << control->objectName().toStdString();
        EXPECT_EQ(font.pixelSize(), 12) << control->objectName().toStdString();
    }
    for (QPlainTextEdit* box : {form->Memo1, form->Memo2}) {
        EXPECT_TRUE(box->verticalScrollBar()->isVisible()) << box->objectName().toStdString();
        EXPECT_FALSE(box->horizontalScrollBar()->isVisible()) << box->objectName().toStdString();
        EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    EXPECT_EQ(form->clipboardin->toolTip(), U("チェックすると、訳文がクリップボードにコピーされます"));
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

    const QWidget* expectedOrder[] = {form->honyaku, form->Memo2, form->Memo1, form->honyaku};
    for (const QWidget* expected : expectedOrder) {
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
    EXPECT_EQ(EncodeBoxText(form->Memo1->toPlainText()), "ab\r\nc");
}

TEST_F(FormTest, ResizingKeepsTheLeftColumnAndGivesTheRestToTheResultBox)
{
    const auto form = OpenForm();
    const QSize sizes[] = {{800, 600}, {381, 117}, {200, 300}, {137, 60}, {1000, 90}};
    for (const QSize size : sizes) {
        form->resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == size; }, WaitLimitMs)) << size.width();
        const TFormLayout expected = FormLayoutFor(size);
        EXPECT_EQ(form->Panel1->geometry(), expected.Panel1) << size.width() << "x" << size.height();
        EXPECT_EQ(form->Memo1->geometry(), expected.Memo1) << size.width() << "x" << size.height();
        EXPECT_EQ(form->honyaku->geometry(), expected.honyaku) << size.width() << "x" << size.height();
        EXPECT_EQ(form->clipboardin->geometry(), expected.clipboardin) << size.width() << "x" << size.height();
        EXPECT_EQ(form->Memo2->geometry(), expected.Memo2) << size.width() << "x" << size.height();
        // The left column spans the whole height and the result box reaches the right edge.
        EXPECT_EQ(form->Panel1->height(), size.height());
        EXPECT_EQ(form->Memo2->geometry().right(), size.width() - 1);
    }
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
        EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
        EXPECT_EQ(form->windowTitle(), Caption);
        EXPECT_EQ(XWindowName(form->winId()), Caption);
        EXPECT_EQ(ClipboardText(), U(c.shown));
        const QByteArray targets = ReadClipboardFromX("TARGETS");
        EXPECT_TRUE(targets.contains("UTF8_STRING")) << targets.toStdString();
        EXPECT_FALSE(targets.contains("image/png")) << "the clipboard kept what it held before";
        EXPECT_TRUE(service.Faults().empty());
    }
}

TEST_F(FormTest, TwoClicksShareTheWindowsConnectionAndCookies)
{
    const std::string firstPage = TranslationPage("one");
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
    EXPECT_EQ(DecodeBoxText(FailureText()), failureText);
    EXPECT_EQ(form->Memo2->toPlainText(), failureText);
    EXPECT_EQ(ClipboardText(), failureText);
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
        auto service = std::make_unique<TScriptedServer>();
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
        EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("Good morning"));
        EXPECT_EQ(form->Memo2->toPlainText(), InitialResult);
        EXPECT_EQ(ClipboardText(), QStringLiteral("before"));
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
    EXPECT_EQ(form->Memo2->toPlainText(), U("おはよう"));
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("Good morning"));
    EXPECT_EQ(form->windowTitle(), Caption);
}

TEST_F(FormTest, BusyCaptionIsOnTheTitleBarWhileTheServiceHoldsTheAnswer)
{
    server.AddConnection().ReadRequest().Hold().Send(OkResponse(TranslationPage("done")));
    const auto form = OpenForm();
    const WId window = form->winId();
    const QString busyCaption = U("翻訳Remuto - ver.1.00 : 翻 訳 中...");

    // Watches the title bar from outside the window's thread, which the request blocks; lets the
    // service answer once the busy caption has been seen there (or the watch gave up).
    std::atomic<bool> sawBusyCaption = false;
    std::thread watcher([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(WaitLimitMs);
        if (server.WaitForConnections(1, std::chrono::milliseconds(WaitLimitMs))) {
            while (!sawBusyCaption && std::chrono::steady_clock::now() < deadline) {
                sawBusyCaption = XWindowName(window) == busyCaption;
                std::this_thread::sleep_for(5ms);
            }
        }
        server.Release();
    });
    TErrorBoxWatcher boxes(*form);

    Click(*form);
    watcher.join();

    EXPECT_TRUE(sawBusyCaption);
    EXPECT_TRUE(boxes.Seen().empty());
    EXPECT_EQ(form->Memo2->toPlainText(), QStringLiteral("done"));
    EXPECT_EQ(XWindowName(window), Caption);
}

TEST_F(FormTest, JapaneseTranslationScreenshot)
{
    const Text translation = ShiftJis("本日は晴天なり。\r\n明日の天気は、くもり時々雨でしょう。");
    server.AddConnection().Respond(OkResponse(TranslationPage(translation)));
    const auto form = OpenForm();
    form->Memo1->setPlainText(U("It is fine today.\nTomorrow will be cloudy with occasional rain."));
    Click(*form);
    ASSERT_EQ(EncodeBoxText(form->Memo2->toPlainText()), translation);

    const QString folder = QStringLiteral(REMUTO_TEST_ARTIFACTS);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(form->grab().save(folder + QStringLiteral("/form-japanese.png")));
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    // The title as the program sets it, from this test program's file name.
    QCoreApplication::setApplicationName(ApplicationTitle(QCoreApplication::applicationFilePath()));
    return RUN_ALL_TESTS();
}
