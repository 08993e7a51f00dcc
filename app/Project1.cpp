#include "ApplicationTitle.h"
#include "InstanceSocketPath.h"
#include "SingleInstance.h"
#include "StartRequest.h"
#include "Text.h"
#include "Unit1.h"

#include <QApplication>

#include <cstdio>
#include <span>
#include <string_view>

namespace {

constexpr std::string_view VersionOption = "--version";
constexpr std::string_view VersionText = "remuto " REMUTO_VERSION "\n";

// The socket through which later starts reach this window; empty when there is no private place for it.
QString InstanceSocket()
{
    const TInstancePlace place = CurrentInstancePlace();
    return MakePrivateFolder(InstanceSocketFolder(place), place.userId) ? InstanceSocketPath(place) : QString();
}

} // namespace

int main(int argc, char* argv[])
{
    // --version needs no display.
    for (int index = 1; index < argc; ++index)
        if (argv[index] == VersionOption) {
            std::fwrite(VersionText.data(), 1, VersionText.size(), stdout);
            return 0;
        }
    const TStartRequest request = StartRequestFromArguments(std::span<const char* const>(argv, argc));
    // The lead-byte set is fixed before anything else runs.
    LeadBytes();
    // The toolkit sees the program name only: the options are the program's own.
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication application(toolkitArgc, argv);
    // Also the window class, so that task bars group and name the window by it.
    QCoreApplication::setApplicationName(ApplicationTitle(QCoreApplication::applicationFilePath()));
    QGuiApplication::setDesktopFileName(QStringLiteral("remuto"));

    // A window already running on this display takes the request, and this start ends.
    TSingleInstance instance;
    if (instance.Claim(InstanceSocket(), request) == TSingleInstance::TClaim::HandedOver)
        return 0;

    TForm1 window;
    Form1 = &window;
    QObject::connect(&instance, &TSingleInstance::RequestReceived, &window, &TForm1::TakeStartRequest);
    window.show();
    if (request == TStartRequest::TranslateSelection)
        window.TakeStartRequest(request);
    const int exitCode = QApplication::exec();
    Form1 = nullptr;
    return exitCode;
}
