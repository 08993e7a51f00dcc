/*
 * Derives a socket path from the user's folders and the display, so that starts on one display
 * arrive at the same name. CurrentInstancePlace gathers the inputs from the process; the path
 * functions compute from those values and create nothing. The folder has to pass MakePrivateFolder
 * before a socket is put in it.
 */
#include "InstanceSocketPath.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "host:display.screen" names the same display for every screen.
QString WithoutScreenNumber(const QString& x11Display)
{
    // Searching for the dot after the last colon spares dots in the host name: "my.host:0.1" gives
    // "my.host:0", and ":0" stays whole.
    const qsizetype colon = x11Display.lastIndexOf(QLatin1Char(':'));
    const qsizetype dot = x11Display.indexOf(QLatin1Char('.'), colon + 1);
    return colon >= 0 && dot > colon ? x11Display.left(dot) : x11Display;
}

QString DisplayName(const TInstancePlace& place)
{
    if (place.platformName == QStringLiteral("xcb"))
        return WithoutScreenNumber(place.x11Display);
    if (place.platformName.startsWith(QStringLiteral("wayland")))
        return place.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : place.waylandDisplay;
    return place.platformName;
}

QString FileNameSafe(QString name)
{
    // A Wayland display may be given as an absolute path; with its slashes replaced it stays a
    // single file name.
    for (QChar& c : name) {
        const bool safe = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                          (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                          (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
                          c == QLatin1Char('_') || c == QLatin1Char('-');
        if (!safe)
            c = QLatin1Char('_');
    }
    return name;
}

} // namespace

QString InstanceSocketFolder(const TInstancePlace& place)
{
    // An unset variable arrives as an empty string, which is not absolute, so it takes the
    // fallback too.
    if (QDir::isAbsolutePath(place.runtimeDir))
        return QDir::cleanPath(place.runtimeDir);
    return QDir::cleanPath(place.tempDir) + QStringLiteral("/remuto-") + QString::number(place.userId);
}

QString InstanceSocketPath(const TInstancePlace& place)
{
    return InstanceSocketFolder(place) + QStringLiteral("/remuto-") + FileNameSafe(DisplayName(place)) +
           QStringLiteral(".socket");
}

TInstancePlace CurrentInstancePlace()
{
    return {qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath(), static_cast<unsigned>(getuid()),
            QGuiApplication::platformName(), qEnvironmentVariable("DISPLAY"),
            qEnvironmentVariable("WAYLAND_DISPLAY")};
}

bool MakePrivateFolder(const QString& folder, unsigned userId)
{
    const QByteArray path = QFile::encodeName(folder);
    // EEXIST is let through because the checks below judge an existing folder as well: mode 0750
    // fails, since 0750 & 077 leaves 050.
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat status {};
    // lstat, so that a link planted by someone else is not followed.
    return lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == userId &&
           (status.st_mode & 077) == 0;
}
