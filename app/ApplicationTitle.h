#pragma once

#include <QString>

// The application title for a program file: its name without the folder, cut at the first ".", with
// every character after the first in lower case ("/opt/MyTool.Beta.exe" gives "Mytool").
QString ApplicationTitle(const QString& programPath);
