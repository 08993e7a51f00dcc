#include "ApplicationTitle.h"
#include "Text.h"
#include "Unit1.h"

#include <QApplication>

#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view VersionOption = "--version";
constexpr std::string_view VersionText = "remuto " REMUTO_VERSION "\n";

} // namespace

int main(int argc, char* argv[])
{
    // --version is the one argument the program answers; it needs no display.
    for (int index = 1; index < argc; ++index)
        if (argv[index] == VersionOption) {
            std::fwrite(VersionText.data(), 1, VersionText.size(), stdout);
            return 0;
        }
    // The lead-byte set is fixed before anything else runs.
    LeadBytes();
    // The program reads no command line: the toolkit sees the program name only.
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication application(toolkitArgc, argv);
    // Also the window class, so that task bars group and name the window by it.
    QCoreApplication::setApplicationName(ApplicationTitle(QCoreApplication::applicationFilePath()));
    QGuiApplication::setDesktopFileName(QStringLiteral("remuto"));

    TForm1 window;
    Form1 = &window;
    window.show();
    const int exitCode = QApplication::exec();
    Form1 = nullptr;
    return exitCode;
}
