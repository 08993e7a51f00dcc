#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "Errors.h"

// What a call of the client ended with: the kind of error (or "ok"), the message or body, and what an
// EIdHTTPProtocolException or EIdSocketError carries besides.
struct TGetOutcome {
    std::string kind;
    std::string message; // the body for "ok"
    int number = 0;      // status code or socket error number
    std::string errorBody;

    bool operator==(const TGetOutcome&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TGetOutcome& outcome)
{
    return out << "{" << outcome.kind << ", \"" << outcome.message << "\" (" << outcome.message.size() << " bytes), "
               << outcome.number << ", \"" << outcome.errorBody << "\"}";
}

inline TGetOutcome Ok(std::string body) { return {"ok", std::move(body), 0, {}}; }
inline TGetOutcome Failed(std::string kind, std::string message, int number = 0, std::string errorBody = {})
{
    return {std::move(kind), std::move(message), number, std::move(errorBody)};
}

// Runs call and describes how it ended; anything that is not an EIdException propagates.
inline TGetOutcome CaptureOutcome(const std::function<std::string()>& call)
{
    try {
        return Ok(call());
    } catch (const EIdHTTPProtocolException& error) {
        return Failed("EIdHTTPProtocolException", error.Message(), error.StatusCode(), error.Body());
    } catch (const EIdSocketError& error) {
        return Failed("EIdSocketError", error.Message(), error.ErrorNumber());
    } catch (const EIdConnClosedGracefully& error) {
        return Failed("EIdConnClosedGracefully", error.Message());
    } catch (const EIdReadTimeout& error) {
        return Failed("EIdReadTimeout", error.Message());
    } catch (const EIdReadLnMaxLineLengthExceeded& error) {
        return Failed("EIdReadLnMaxLineLengthExceeded", error.Message());
    } catch (const EIdException& error) {
        return Failed("EIdException", error.Message());
    }
}
