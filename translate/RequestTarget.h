#pragma once

#include "Text.h"

// Where a URL sends the client and what goes on the request line.
struct TRequestTarget {
    Text host;       // host name or dotted address, without the port
    int port = 80;   // TCP port
    Text hostHeader; // value of the Host header: the host, and ":port" only when the port is not 80
    Text path;       // the path up to the query, backslashes already turned into "/" (for cookies)
    Text target;     // the request target as written on the request line
};

// The default port of a URL that names none.
inline constexpr int DefaultHttpPort = 80;

// Splits a URL into host, port and request target: backslashes outside double-byte characters become "/",
// the query ends before its first "#", bytes 0x00-0x1F and 0x7F become "%XX"; nothing else is encoded.
// Throws EIdSocketError 10049 when the port after ":" is not a number from 1 to 65535.
TRequestTarget SplitRequestUrl(const Text& url);
