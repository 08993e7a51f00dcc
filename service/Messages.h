/*
 * Holds the wording of the service as patterns and finished texts, apart from the code that
 * decides when to show them. A pattern carries "{name}" marks, which the caller replaces through
 * Fill with pairs of name and value; the finished texts are used as they stand. The names in the
 * marks are therefore a contract with the calling code.
 */
#pragma once

#include "engine/EngineMessages.h"

#include <string_view>

// Every fixed text that remuto-service shows to a person: start-up, errors, and the pages it serves.
namespace ServiceMessages {

constexpr std::string_view ProgramName = "remuto-service";

// A mark whose name the caller does not pass is shown literally, braces included, so renaming one
// here means changing the matching Fill calls too.
constexpr std::string_view CannotListen = "cannot listen on {address}: {reason}";
constexpr std::string_view Listening = "listening on {address}, {count} dictionary entries loaded";
constexpr std::string_view CannotAdopt = "cannot use the listening socket passed by systemd: {reason}";
constexpr std::string_view FewerConnections =
    "the open-file limit leaves room for {count} connections at once, not {wanted}";

// Problems in the user's word list; {where} is "FILE:LINE", or "FILE" for the whole file.
constexpr std::string_view WordsNoTab = "{where}: no tab between the English and the Japanese";
constexpr std::string_view WordsNoEnglish = "{where}: no English before the tab";
constexpr std::string_view WordsNoJapanese = "{where}: no Japanese after the tab";
// The order of fields named here is the one HelpText gives for --words; the two have to agree.
constexpr std::string_view WordsTooManyFields =
    "{where}: more than three fields (English, Japanese, part of speech) separated by tabs";
// {given} takes the rejected word. The accepted kinds are spelled out in the text, so a new kind
// has to be added here by hand.
constexpr std::string_view WordsUnknownKind =
    "{where}: unknown part of speech \"{given}\" (noun, name, adjective [i|na] or verb [ichidan|godan])";
constexpr std::string_view WordsBlankInJapanese = "{where}: a blank inside the Japanese";
constexpr std::string_view WordsSlash = "{where}: \"/\" inside a word";
constexpr std::string_view WordsNotUtf8 = "{where}: not UTF-8 text; no word of the file is used";
constexpr std::string_view WordsCannotRead = "{where}: cannot read: {reason}";
constexpr std::string_view WordsLoaded = "{path}: words of the user's own in use: {count}";

// Wraps a reason that Options.cpp has already filled from one of the patterns below, so those need
// no hint at --help of their own.
constexpr std::string_view UsageError = "{reason}\nTry 'remuto-service --help'.";
// {option} receives the whole argument, so "--log=1" is shown with its value, while MissingValue
// gets the bare option name.
constexpr std::string_view UnknownOption = "unknown option {option}";
constexpr std::string_view MissingValue = "option {option} needs a value";
// The bounds repeat the range that ParseListen checks; port 0 is accepted.
constexpr std::string_view BadAddress = "{value} is not HOST:PORT with a port from 0 to 65535";
// One text for --threads and the three timeouts, which share a range; 1024 has to match MaxCount
// in Options.cpp.
constexpr std::string_view BadCount = "{value} is not a whole number from 1 to 1024";

// The defaults are written out as plain text, not taken from the settings: the --edict and
// --mecab-dic paths must be kept equal to DefaultEdictPath and DefaultMecabDictionaryDir in
// Options.h. A new option needs its lines here as well as its branch in ParseOptions.
constexpr std::string_view HelpText =
    "Usage: remuto-service [OPTION]...\n"
    "Offline English<->Japanese translation service for Remuto.\n"
    "It answers GET /world/english/?before=TEXT&wb_lp=ENJA|JAEN with a Shift_JIS page whose\n"
    "text area named \"after\" holds the translation of TEXT, made by rules over EDICT, MeCab\n"
    "and the Link Grammar parser (word by word where a sentence is beyond the rules).\n"
    "\n"
    "  --listen HOST:PORT    address to listen on (default 127.0.0.1:8047); port 0 picks a free one\n"
    "  --edict PATH          EDICT dictionary file, EUC-JP (default /usr/share/edict/edict)\n"
    "  --mecab-dic DIR       MeCab system dictionary folder, UTF-8\n"
    "                        (default /var/lib/mecab/dic/ipadic-utf8)\n"
    "  --words FILE          the user's own words, English TAB Japanese [TAB part of speech]\n"
    "                        a line, read again when the file changes\n"
    "                        (default $XDG_CONFIG_HOME/remuto/words.tsv)\n"
    "  --threads N           I/O threads, which also translate; any number of connections\n"
    "                        share them (default 4)\n"
    "  --idle-timeout SEC    close a connection that sends nothing for SEC seconds (default 5)\n"
    "  --head-timeout SEC    close a connection whose request is not whole SEC seconds after\n"
    "                        its first byte (default 10)\n"
    "  --write-timeout SEC   close a connection that has not taken its reply within SEC\n"
    "                        seconds (default 10)\n"
    "  --log                 write one line per request to standard error\n"
    "  --help                show this help and exit\n"
    "  --version             show the version and exit\n"
    "\n"
    "The start-up line on standard error says where it listens once it accepts connections.\n"
    "Started by systemd with a listening socket (socket activation), it serves that socket\n"
    "and --listen is not used.\n"
    "Exit status: 0 after SIGINT or SIGTERM, 1 when it cannot start, 2 on a wrong command line.\n";

// Short texts of the error pages.
constexpr std::string_view PageNotFound = "Not found: the only page here is /world/english/.";
constexpr std::string_view PageMissingBefore = "Bad request: the query needs before=TEXT.";
constexpr std::string_view PageBadDirection = "Bad request: the query needs wb_lp=ENJA or wb_lp=JAEN.";
// The figure is part of the wording and follows no constant, so it has to be changed together with
// the limit it describes; the same goes for the two "Request too large" texts.
constexpr std::string_view PageTooLong = "Text too long: the service translates at most 64 KiB at a time.";
constexpr std::string_view PageBadRequest = "Bad request: the request could not be read.";
constexpr std::string_view PageHeadTooLarge = "Request too large: its line and headers may take at most 16 KiB.";
constexpr std::string_view PageBodyTooLarge = "Request too large: its body may take at most 64 KiB.";
// Page.cpp puts this title and PageNote into the HTML without escaping, so neither may contain "<"
// or "&". Both should stay ASCII, since the page is declared as Shift_JIS.
constexpr std::string_view PageTitle = "Remuto offline dictionary";
constexpr std::string_view PageNote =
    "Translated offline by rules over EDICT, MeCab and Link Grammar; sentences beyond the rules are glossed word by word.";

} // namespace ServiceMessages

namespace ServiceMessages {

// The pattern with every "{name}" replaced by its value; names not given stay as they are.
using EngineMessages::Fill;

} // namespace ServiceMessages
