/*
 * Turns the command line into a TServiceOptions, starting from the defaults and overwriting them
 * argument by argument, so the last use of an option wins. ParseOptions picks the option, its
 * value helper fetches the text, and ParseListen or ParseCount checks it. Whatever is wrong ends
 * in Refuse, which throws, so the caller gets either complete options or none.
 */
#include "Options.h"

#include "Messages.h"
#include "ServiceError.h"

#include <charconv>
#include <optional>

namespace {

constexpr int MaxPort = 65535;
constexpr int MaxCount = 1024;

// Being noreturn, it lets callers read their optional right after the check.
[[noreturn]] void Refuse(const std::string& reason)
{
    throw EUsageError(ServiceMessages::Fill(ServiceMessages::UsageError, {{"reason", reason}}));
}

// The number must fill the whole text: "80x" stops early, "+5" and " 5" do not start with a digit,
// and a value too large for int sets the error.
std::optional<int> ParseNumber(std::string_view text, int low, int high)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

void ParseListen(const std::string& value, TServerSettings& settings)
{
    // The last colon separates the port, because an IPv6 host has colons of its own: "[::1]:8047"
    // gives port 8047 and, once the brackets are off, host "::1".
    const std::size_t colon = value.rfind(':');
    const std::optional<int> port =
        colon == std::string::npos ? std::nullopt : ParseNumber(std::string_view(value).substr(colon + 1), 0, MaxPort);
    if (!port || colon == 0) {
        Refuse(ServiceMessages::Fill(ServiceMessages::BadAddress, {{"value", value}}));
    }
    std::string host = value.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    settings.host = host;
    settings.port = *port;
}

int ParseCount(const std::string& value)
{
    const std::optional<int> count = ParseNumber(value, 1, MaxCount);
    if (!count) {
        Refuse(ServiceMessages::Fill(ServiceMessages::BadCount, {{"value", value}}));
    }
    return *count;
}

} // namespace

TServiceOptions ParseOptions(const std::vector<std::string>& arguments)
{
    TServiceOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inlineValue;
        // Only the first "=" splits, so "--words=/a=b" gives the path "/a=b".
        if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        // Call it at most once per option: without an inline value it moves i on to the next
        // argument, which the loop then skips.
        const auto value = [&]() -> std::string {
            if (inlineValue) {
                return *inlineValue;
            }
            if (i + 1 >= arguments.size()) {
                Refuse(ServiceMessages::Fill(ServiceMessages::MissingValue, {{"option", name}}));
            }
            return arguments[++i];
        };
        // A switch given with "=" fails this test and ends as an unknown option. Parsing goes on
        // after --help, so a later mistake is still refused.
        if (name == "--help" && !inlineValue) {
            options.showHelp = true;
        } else if (name == "--version" && !inlineValue) {
            options.showVersion = true;
        } else if (name == "--log" && !inlineValue) {
            options.logRequests = true;
        } else if (name == "--listen") {
            ParseListen(value(), options.server);
        } else if (name == "--edict") {
            options.edictPath = value();
        } else if (name == "--words") {
            options.userWordsPath = value();
        } else if (name == "--mecab-dic") {
            options.mecabDictionaryDir = value();
        } else if (name == "--threads") {
            options.server.threads = ParseCount(value());
        } else if (name == "--idle-timeout") {
            options.server.idleTimeoutSeconds = ParseCount(value());
        } else if (name == "--head-timeout") {
            options.server.headTimeoutSeconds = ParseCount(value());
        } else if (name == "--write-timeout") {
            options.server.writeTimeoutSeconds = ParseCount(value());
        } else {
            Refuse(ServiceMessages::Fill(ServiceMessages::UnknownOption, {{"option", arguments[i]}}));
        }
    }
    return options;
}
