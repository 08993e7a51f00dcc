#include "ApplicationTitle.h"
#include "Text.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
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
