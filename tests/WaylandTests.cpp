// The window and the program as Wayland clients of weston (started by tests/support/with-weston): the
// window's start, caption and translate command, the hand-over between two starts, and --selection.
// WaylandTest runs on any compositor; WaylandSeatTest needs one with a seat (a keyboard, and so a
// clipboard), which weston's headless backend lacks.
#include "AppTexts.h"
#include "ApplicationTitle.h"
#include "InstanceSocketPath.h"
#include "ServiceHost.h"
#include "SingleInstance.h"
#include "support/ScriptedServer.h"
#include "support/WindowSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>

#include <vector>

namespace {

const QString Caption = U("翻訳Remuto - ver.1.00");

class WaylandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
            << "these tests need a Wayland compositor";
        setenv(ServiceHostVariable, server.HostAndPort().c_str(), 1);
    }

    void TearDown() override { EXPECT_TRUE(server.Faults().empty()) << server.Faults().front(); }

    std::unique_ptr<TForm1> OpenForm()
    {
        auto form = std::make_unique<TForm1>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get(), WaitLimitMs));
        return form;
    }

    TScriptedServer server;
};

using WaylandSeatTest = WaylandTest;

// Puts `text` on the compositor's clipboard as another program would.
void CopyWithWlCopy(const QString& text)
{
    QProcess copy;
    copy.start(QStringLiteral("wl-copy"), {text});
    ASSERT_TRUE(QTest::qWaitFor([&] { return copy.state() == QProcess::NotRunning; }, WaitLimitMs));
    ASSERT_EQ(copy.exitCode(), 0);
}

TEST_F(WaylandTest, OpensWithItsCaptionAndAClickTranslatesIntoTheResultBox)
{
    server.AddConnection().Respond(OkResponse(TranslationPage(ShiftJis("こんにちは世界"))));
    const auto form = OpenForm();
    EXPECT_EQ(form->windowTitle(), Caption);
    EXPECT_EQ(form->Memo1->toPlainText(), U("原文\n"));
    EXPECT_EQ(form->Memo2->toPlainText(), U("訳文\n"));
    // The copy is WaylandSeatTest's matter: a compositor without a seat has no clipboard.
    form->clipboardin->setChecked(false);
    form->Memo1->setPlainText(QStringLiteral("Hello world"));

    QTest::mouseClick(form->honyaku, Qt::LeftButton);

    EXPECT_EQ(server.ReceivedBytes(0),
              ExpectedRequest("/world/english/?before=Hello%20world&wb_lp=ENJA", server.HostAndPort()));
    EXPECT_EQ(form->Memo2->toPlainText(), U("こんにちは世界"));
    EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
    EXPECT_EQ(form->windowTitle(), Caption);
}

TEST_F(WaylandTest, LaterStartsHandTheirRequestsToTheRunningWindowAndEnd)
{
    TRuntimeFolder runtime;
    TSingleInstance instance;
    ASSERT_EQ(instance.Claim(InstanceSocketPath(CurrentInstancePlace()), TStartRequest::ShowWindow),
              TSingleInstance::TClaim::Listening);
    std::vector<TStartRequest> received;
    QObject::connect(&instance, &TSingleInstance::RequestReceived,
                     [&](TStartRequest request) { received.push_back(request); });

    TProgram plain({});
    EXPECT_TRUE(plain.EndsWithSuccess());
    TProgram selection({QStringLiteral("--selection")});
    EXPECT_TRUE(selection.EndsWithSuccess());

    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() == 2; }, WaitLimitMs));
    EXPECT_EQ(received, (std::vector{TStartRequest::ShowWindow, TStartRequest::TranslateSelection}));
}

TEST_F(WaylandSeatTest, SelectionIsTheClipboardsTextWhereTheCompositorHasNoPrimarySelection)
{
    server.AddConnection().Respond(OkResponse(TranslationPage(ShiftJis("おやすみなさい"))));
    CopyWithWlCopy(QStringLiteral("Good night"));
    const auto form = OpenForm();
    form->clipboardin->setChecked(false);  // see the note below on copies weston refuses
    // The clipboard is offered to the active window only.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }, WaitLimitMs));
    EXPECT_FALSE(QGuiApplication::clipboard()->supportsSelection()) << "weston now offers a primary selection";

    TakeStartRequestAndSettle(*form, TStartRequest::TranslateSelection);

    EXPECT_EQ(server.ReceivedBytes(0),
              ExpectedRequest("/world/english/?before=Good%20night&wb_lp=ENJA", server.HostAndPort()));
    EXPECT_EQ(form->Memo2->toPlainText(), U("おやすみなさい"));
    EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
    EXPECT_EQ(form->windowTitle(), Caption);
}

TEST_F(WaylandSeatTest, ProgramWithSelectionTranslatesTheClipboardsTextAtStart)
{
    TRuntimeFolder runtime;
    server.AddConnection().Respond(OkResponse(TranslationPage(ShiftJis("こんにちは"))));
    CopyWithWlCopy(QStringLiteral("Hello"));

    TProgram window({QStringLiteral("--selection")});

    const std::string expected = ExpectedRequest("/world/english/?before=Hello&wb_lp=ENJA", server.HostAndPort());
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.ReceivedBytes(0) == expected; }, WaitLimitMs))
        << server.ReceivedBytes(0);
    EXPECT_TRUE(window.Running());
}

// The windows in this process leave the clipboard alone: weston refuses a copy that comes with no input
// event of the user's (see the README), and the toolkit would then read its own refused copy back as the
// clipboard's text.
TEST_F(WaylandSeatTest, LaterStartWithSelectionReachesTheWindowWhichTranslatesTheNewClipboardText)
{
    TRuntimeFolder runtime;
    TSingleInstance instance;
    ASSERT_EQ(instance.Claim(InstanceSocketPath(CurrentInstancePlace()), TStartRequest::ShowWindow),
              TSingleInstance::TClaim::Listening);
    server.AddConnection().Respond(OkResponse(TranslationPage(ShiftJis("さようなら"))));
    const auto form = OpenForm();
    form->clipboardin->setChecked(false);
    // The clipboard is offered to the active window only: on a busy machine the window may not be yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }, WaitLimitMs));
    QObject::connect(&instance, &TSingleInstance::RequestReceived, form.get(), &TForm1::TakeStartRequest);
    CopyWithWlCopy(QStringLiteral("Goodbye"));

    TProgram later({QStringLiteral("--selection")});
    EXPECT_TRUE(later.EndsWithSuccess()) << "the later start did not hand over and end";

    EXPECT_TRUE(QTest::qWaitFor([&] { return form->Memo2->toPlainText() == U("さようなら"); }, WaitLimitMs));
    EXPECT_EQ(server.ReceivedBytes(0),
              ExpectedRequest("/world/english/?before=Goodbye&wb_lp=ENJA", server.HostAndPort()));
    EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(ApplicationTitle(QCoreApplication::applicationFilePath()));
    return RUN_ALL_TESTS();
}
