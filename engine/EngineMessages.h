#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// Every fixed text of the engine: why it could not load its data.
namespace EngineMessages {

constexpr std::string_view EdictMissing =
    "cannot read the EDICT dictionary {path}: install the Debian package edict "
    "(or name another file with --edict)";
constexpr std::string_view EdictEmpty = "the EDICT dictionary {path} holds no entries";
constexpr std::string_view MecabMissing =
    "cannot load the MeCab dictionary {path}: install the Debian packages mecab and mecab-ipadic-utf8 "
    "(or name another dictionary folder with --mecab-dic)";
constexpr std::string_view LinkGrammarMissing =
    "cannot load the Link Grammar English dictionary: install the Debian packages liblink-grammar5 and "
    "link-grammar-dictionaries-en";

// The pattern with every "{name}" replaced by its value; names not given stay as they are.
std::string Fill(std::string_view pattern,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values);

} // namespace EngineMessages
