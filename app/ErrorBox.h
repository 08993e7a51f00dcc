#pragma once

#include "Text.h"

class QWidget;

// The message as the error box shows it: a "." is appended when the message is not empty and the first
// byte of its last character is above 0x2E (so "...a", "...?" and a closing double-byte character get
// one; "...", "!", ")" and a space do not).
Text ErrorBoxText(const Text& message);

// Shows the error box owned by `owner` and returns after OK: modal, stop-sign icon, one OK button, the
// application name as caption, ErrorBoxText(message) as plain text.
void ShowErrorBox(QWidget* owner, const Text& message);
