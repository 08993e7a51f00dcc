#pragma once

#include <QString>

// Where the running window listens for later starts. One socket per user and display: a start on
// another display opens a window of its own there.
struct TInstancePlace {
    QString runtimeDir;      // $XDG_RUNTIME_DIR
    QString tempDir;         // the system's folder for temporary files
    unsigned userId;
    QString platformName;    // the toolkit's platform ("xcb", "wayland", ...)
    QString x11Display;      // $DISPLAY
    QString waylandDisplay;  // $WAYLAND_DISPLAY
};

// The folder of the socket: $XDG_RUNTIME_DIR when it is an absolute path, else "remuto-UID" in the
// temporary folder (which has to be made private first, see MakePrivateFolder).
QString InstanceSocketFolder(const TInstancePlace& place);

// The socket's path in that folder: "remuto-DISPLAY.socket", DISPLAY being the X display without its
// screen number, the Wayland display ("wayland-0" when unset), or the platform's name elsewhere; every
// character other than a letter, a digit, ".", "_" or "-" becomes "_".
QString InstanceSocketPath(const TInstancePlace& place);

// The place of this process, read from its environment; call with the toolkit started.
TInstancePlace CurrentInstancePlace();

// Makes `folder` (mode 0700) unless it exists; true when it is then a real folder (no symbolic link),
// owned by `userId`, that no one else may read, write or enter.
bool MakePrivateFolder(const QString& folder, unsigned userId);
