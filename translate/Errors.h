#pragma once

#include <exception>

#include "Text.h"

// Every error the HTTP client raises. All fixed message texts live in Errors.cpp.

// Base of every client error; what() is the exact message bytes.
class EIdException : public std::exception {
public:
    explicit EIdException(Text message);
    const char* what() const noexcept override;
    const Text& Message() const;

    // The generic failure "Undefined situation" (a success whose header lines were cut off).
    static EIdException UndefinedSituation();

private:
    Text message;
};

// A failure of the socket layer or the resolver, carrying its Windows Sockets number; the message is
// "Socket Error # <number>" CR LF and the number's text.
class EIdSocketError : public EIdException {
public:
    explicit EIdSocketError(int errorNumber);
    int ErrorNumber() const;

private:
    int errorNumber;
};

// The peer closed the connection before a status line came whole, or inside a chunked body.
class EIdConnClosedGracefully : public EIdException {
public:
    EIdConnClosedGracefully();
};

// A bounded wait for data ran out (only while an error response's body is read).
class EIdReadTimeout : public EIdException {
public:
    EIdReadTimeout();
};

// A status or header line longer than the client's MaxLineLength.
class EIdReadLnMaxLineLengthExceeded : public EIdException {
public:
    EIdReadLnMaxLineLengthExceeded();
};

// An error response: the message is its status line; carries the status code and the body read.
class EIdHTTPProtocolException : public EIdException {
public:
    EIdHTTPProtocolException(Text statusLine, int statusCode, Text body);
    const Text& StatusLine() const;
    int StatusCode() const;
    const Text& Body() const;

private:
    int statusCode;
    Text body;
};

// Text of a Windows Sockets error number ("Connection refused." for 10061); empty for a number without one.
Text SocketErrorText(int errorNumber);

// Windows Sockets number standing for a Linux errno value (ECONNREFUSED -> 10061); an errno without a
// counterpart is returned unchanged.
int SocketErrorNumberFromErrno(int errnoValue);

// Windows Sockets number standing for a getaddrinfo() result (EAI_NONAME -> 11001, other failures 11002-11004).
int SocketErrorNumberFromResolver(int resolverError);
