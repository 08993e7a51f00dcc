#pragma once

#include "IdHTTP.h"
#include "Text.h"

// Translates source through the service at ServiceHost(): chooses the direction, escapes the text, fetches
// the page with client and returns the decoded translation, or FailureText() for a page without one.
// Every error of client.Get passes out unchanged.
Text TranslateText(TIdHTTP& client, const Text& source);
