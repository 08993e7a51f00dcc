#pragma once

// What the window tests share, on X11 and on Wayland: the service's pages, the request the window must
// send, start requests handed to a window in process, and the program itself started as a child.
#include "BoxText.h"
#include "StartRequest.h"
#include "Unit1.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <string>

// Every wait for the window system or a helper process is bounded by this.
inline constexpr int WaitLimitMs = 10000;

inline QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

inline Text ShiftJis(const char* utf8)
{
    return EncodeBoxText(U(utf8));
}

// A page of the service's shape holding `translation`.
inline std::string TranslationPage(const Text& translation)
{
    return "<html><body><form><textarea name=\"after\" rows=5>" + translation +
           "</textarea><input type=hidden name=\"after\" value=0></form></body></html>";
}

inline std::string OkResponse(const std::string& page)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=Shift_JIS\r\nContent-Length: " +
           std::to_string(page.size()) + "\r\n\r\n" + page;
}

inline std::string ExpectedRequest(const std::string& target, const std::string& hostAndPort,
                                   const std::string& cookieLine = "")
{
    return "GET " + target + " HTTP/1.1\r\nHost: " + hostAndPort +
           "\r\nAccept: text/html, */*\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n" +
           (cookieLine.empty() ? "" : cookieLine + "\r\n") + "\r\n";
}

// Hands the window a start request and returns once the window has taken it (or left it waiting): the
// window takes requests from its event loop in the order they come, so a call queued after this one runs
// after it.
inline void TakeStartRequestAndSettle(TForm1& form, TStartRequest request)
{
    form.TakeStartRequest(request);
    bool settled = false;
    QTimer::singleShot(0, &form, [&] { settled = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled; }, WaitLimitMs));
}

// A folder of its own for the sockets of one test, as $XDG_RUNTIME_DIR of this process too.
class TRuntimeFolder {
public:
    TRuntimeFolder() : previous(qgetenv("XDG_RUNTIME_DIR"))
    {
        EXPECT_TRUE(folder.isValid());
        setenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()).constData(), 1);
    }
    ~TRuntimeFolder()
    {
        if (previous.isNull())
            unsetenv("XDG_RUNTIME_DIR");
        else
            setenv("XDG_RUNTIME_DIR", previous.constData(), 1);
    }
    QString Path() const { return folder.path(); }

private:
    QTemporaryDir folder;
    QByteArray previous;
};

// The program itself, started as a user starts it, with this process's environment (its display, its
// service host and its $XDG_RUNTIME_DIR).
class TProgram {
public:
    explicit TProgram(const QStringList& arguments)
    {
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QStringLiteral(REMUTO_PROGRAM), arguments);
        EXPECT_TRUE(process.waitForStarted(WaitLimitMs));
    }

    ~TProgram() { Kill(); }

    bool Running() const { return process.state() == QProcess::Running; }

    // Waits for the program to end by itself, with this process's event loop running (it may hold a
    // selection the program asks for); true when it ended with exit code 0.
    bool EndsWithSuccess()
    {
        if (!QTest::qWaitFor([&] { return !Running(); }, WaitLimitMs))
            return false;
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    // Kills the program as a crash would, leaving whatever it had made behind.
    void Kill()
    {
        if (!Running())
            return;
        process.kill();
        process.waitForFinished(WaitLimitMs);
    }

private:
    QProcess process;
};
