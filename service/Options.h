#pragma once

#include "Server.h"
#include "UserWords.h"

#include <string>
#include <vector>

constexpr std::string_view DefaultEdictPath = "/usr/share/edict/edict";
constexpr std::string_view DefaultMecabDictionaryDir = "/var/lib/mecab/dic/ipadic-utf8";

struct TServiceOptions {
    TServerSettings server;
    std::string edictPath{DefaultEdictPath};
    std::string mecabDictionaryDir{DefaultMecabDictionaryDir};
    std::string userWordsPath = DefaultUserWordsPath(); // empty: no words of the user's own
    bool logRequests = false;
    bool showHelp = false;
    bool showVersion = false;
};

// The options of a command line (program name excluded); "--name value" and "--name=value" both work.
// Throws EUsageError with the reason and a hint at --help.
TServiceOptions ParseOptions(const std::vector<std::string>& arguments);
