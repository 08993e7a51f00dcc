#pragma once

#include <httplib.h>

// The HTTP library's server with our own socket stream under it. The library refuses (400) a request
// target holding more than one "?", but the Remuto client sends "?" unescaped, so every text with a
// question mark would be refused. The stream writes each "?" that follows the first one in a request line
// as "%3F", which the query decoding turns back into "?"; the client never sends a "%" of the text itself
// (it becomes a full-width one), so nothing else can read as that escape. The stream also keeps what the
// library buffers bounded: a request line goes on only up to 16 KiB (still refused, 413), a request past
// 1 MiB ends the connection. All else, parsing, routing, keep-alive and replies, stays the library's.
class THttpServer : public httplib::Server {
private:
    // Serves one accepted connection: the library's keep-alive loop over our stream.
    bool process_and_close_socket(socket_t sock) override;
};
