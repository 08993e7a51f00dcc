/*
 * Builds the exceptions the client throws and brings two foreign error spaces, errno values and
 * getaddrinfo() results, into one numbering. A failure first goes through one of the two
 * translators, and the resulting number is then given to EIdSocketError, which looks up its text
 * while composing the message. The lookups are linear scans over constant tables, so nothing here
 * has mutable shared state.
 */
#include "Errors.h"

#include <cerrno>
#include <netdb.h>
#include <string>
#include <utility>

namespace {

constexpr const char* ConnClosedGracefullyMessage = "Connection Closed Gracefully.";
constexpr const char* ReadTimeoutMessage = "Read Timeout";
constexpr const char* MaxLineLengthExceededMessage = "Max line length exceeded.";
constexpr const char* UndefinedSituationMessage = "Undefined situation";
constexpr const char* SocketErrorPrefix = "Socket Error # ";
constexpr const char* SocketErrorSeparator = "\r\n";

// The text points to a string literal, so it stays valid for the whole run.
struct TSocketErrorEntry {
    int number;
    const char* text;
};

// The Windows Sockets numbers this client can report, with their texts. 11002-11004 have none on purpose.
constexpr TSocketErrorEntry SocketErrorTexts[] = {
    {10004, "Interrupted system call."},
    {10009, "Bad file number."},
    {10013, "Access denied."},
    {10014, "Bad address."},
    {10022, "Invalid argument."},
    {10024, "Too many open files."},
    {10035, "Operation would block."},
    {10036, "Operation now in progress."},
    {10037, "Operation already in progress."},
    {10038, "Socket operation on non-socket."},
    {10039, "Destination address required."},
    {10040, "Message too long."},
    {10041, "Protocol wrong type for socket."},
    {10042, "Bad protocol option."},
    {10043, "Protocol not supported."},
    {10044, "Socket type not supported."},
    {10045, "Operation not supported on socket."},
    {10046, "Protocol family not supported."},
    {10047, "Address family not supported by protocol family."},
    {10048, "Address already in use."},
    {10049, "Cannot assign requested address."},
    {10050, "Network is down."},
    {10051, "Network is unreachable."},
    {10052, "Net dropped connection or reset."},
    {10053, "Software caused connection abort."},
    {10054, "Connection reset by peer."},
    {10055, "No buffer space available."},
    {10056, "Socket is already connected."},
    {10057, "Socket is not connected."},
    {10058, "Cannot send or receive after socket is closed."},
    {10059, "Too many references, cannot splice."},
    {10060, "Connection timed out."},
    {10061, "Connection refused."},
    {10062, "Too many levels of symbolic links."},
    {10063, "File name too long."},
    {10064, "Host is down."},
    {10065, "No route to host."},
    {10066, "Directory not empty."},
    {11001, "Host not found."},
};

// Several errno values may share one number: EMFILE and ENFILE both give 10024, ENOBUFS and ENOMEM
// both give 10055. The mapping therefore cannot be reversed. An errno value listed twice would
// take its first row.
struct TErrnoEntry {
    int errnoValue;
    int number;
};

// Linux errno values and the Windows Sockets numbers of the same meaning.
constexpr TErrnoEntry ErrnoNumbers[] = {
    {EINTR, 10004},        {EBADF, 10009},           {EACCES, 10013},          {EFAULT, 10014},
    {EINVAL, 10022},       {EMFILE, 10024},          {ENFILE, 10024},          {EAGAIN, 10035},
    {EINPROGRESS, 10036},  {EALREADY, 10037},        {ENOTSOCK, 10038},        {EDESTADDRREQ, 10039},
    {EMSGSIZE, 10040},     {EPROTOTYPE, 10041},      {ENOPROTOOPT, 10042},     {EPROTONOSUPPORT, 10043},
    {ESOCKTNOSUPPORT, 10044}, {EOPNOTSUPP, 10045},   {EPFNOSUPPORT, 10046},    {EAFNOSUPPORT, 10047},
    {EADDRINUSE, 10048},   {EADDRNOTAVAIL, 10049},   {ENETDOWN, 10050},        {ENETUNREACH, 10051},
    {ENETRESET, 10052},    {ECONNABORTED, 10053},    {EPIPE, 10053},           {ECONNRESET, 10054},
    {ENOBUFS, 10055},      {ENOMEM, 10055},          {EISCONN, 10056},         {ENOTCONN, 10057},
    {ESHUTDOWN, 10058},    {ETOOMANYREFS, 10059},    {ETIMEDOUT, 10060},       {ECONNREFUSED, 10061},
    {ELOOP, 10062},        {ENAMETOOLONG, 10063},    {EHOSTDOWN, 10064},       {EHOSTUNREACH, 10065},
    {ENOTEMPTY, 10066},
};

constexpr int HostNotFound = 11001;
constexpr int TryAgain = 11002;
constexpr int NoRecovery = 11003;
constexpr int NoData = 11004;

// The separator is written even when the number has no text, so 11002 gives "Socket Error # 11002"
// and a bare CR LF.
Text SocketErrorMessage(int errorNumber)
{
    return SocketErrorPrefix + std::to_string(errorNumber) + SocketErrorSeparator + SocketErrorText(errorNumber);
}

} // namespace

// Inside the parentheses the name means the parameter, which is left moved-from; outside them it
// means the member.
EIdException::EIdException(Text message) : message(std::move(message)) {}

// The pointer leads into this object's own string and is valid only while the exception lives. A
// reader of the C string stops at a NUL byte, while Message() gives the full text.
const char* EIdException::what() const noexcept { return message.c_str(); }

const Text& EIdException::Message() const { return message; }

// The result has the base type, so only a handler for EIdException or a wider type catches it.
EIdException EIdException::UndefinedSituation() { return EIdException(UndefinedSituationMessage); }

// The base is built before the member, so the message has to come from the parameter; the member
// holds no value yet at that point.
EIdSocketError::EIdSocketError(int errorNumber)
    : EIdException(SocketErrorMessage(errorNumber)), errorNumber(errorNumber)
{
}

int EIdSocketError::ErrorNumber() const { return errorNumber; }

EIdConnClosedGracefully::EIdConnClosedGracefully() : EIdException(ConnClosedGracefullyMessage) {}

EIdReadTimeout::EIdReadTimeout() : EIdException(ReadTimeoutMessage) {}

EIdReadLnMaxLineLengthExceeded::EIdReadLnMaxLineLengthExceeded() : EIdException(MaxLineLengthExceededMessage) {}

EIdHTTPProtocolException::EIdHTTPProtocolException(Text statusLine, int statusCode, Text body)
    : EIdException(std::move(statusLine)), statusCode(statusCode), body(std::move(body))
{
}

// The status line is kept once, as the base's message, so this and what() cannot differ.
const Text& EIdHTTPProtocolException::StatusLine() const { return Message(); }

int EIdHTTPProtocolException::StatusCode() const { return statusCode; }

const Text& EIdHTTPProtocolException::Body() const { return body; }

Text SocketErrorText(int errorNumber)
{
    for (const auto& entry : SocketErrorTexts)
        if (entry.number == errorNumber)
            return entry.text;
    // An errno that passed through untranslated usually ends here, so its message shows just the
    // number.
    return {};
}

int SocketErrorNumberFromErrno(int errnoValue)
{
    for (const auto& entry : ErrnoNumbers)
        if (entry.errnoValue == errnoValue)
            return entry.number;
    // Linux errno values are far below 10000, so an unchanged one cannot be mistaken for a number
    // from the table. Zero also comes back as zero.
    return errnoValue;
}

// Call this only after a failure: a result of 0, which means success, would fall to the default
// and be reported as 11003.
int SocketErrorNumberFromResolver(int resolverError)
{
    switch (resolverError) {
    case EAI_NONAME:
        return HostNotFound;
    case EAI_AGAIN:
        return TryAgain;
#ifdef EAI_NODATA
    // The C library may hide this name and the next one depending on feature macros, hence the
    // guards; where they are hidden, such results take the default.
    case EAI_NODATA:
        return NoData;
#endif
#ifdef EAI_ADDRFAMILY
    case EAI_ADDRFAMILY:
        return NoData;
#endif
    // EAI_SYSTEM lands here too, and the errno that holds its real cause is not consulted.
    default:
        return NoRecovery;
    }
}
