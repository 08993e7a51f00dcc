// Reads English sentences, one a line, from stdin and prints each one's Japanese (or "-" where the
// engine falls back to the word gloss); with --clause, the analysed clause as well and the English written
// back from it, with --links the
// parser's links, with --engine what the whole engine gives, the fallback included. For checking the
// engine's output by eye.
#include "engine/Engine.h"
#include "engine/EnglishToJapanese.h"
#include "engine/english/EnglishParser.h"
#include "engine/english/EnglishTreeWriter.h"
#include "service/Options.h"

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    const bool showClause = argc > 1 && std::string(argv[1]) == "--clause";
    const bool showLinks = argc > 1 && std::string(argv[1]) == "--links";
    if (argc > 1 && std::string(argv[1]) == "--engine") {
        const TEngine engine{std::string(DefaultEdictPath), std::string(DefaultMecabDictionaryDir)};
        std::string line;
        while (std::getline(std::cin, line)) {
            std::cout << line << "\t" << engine.Translate(line, TDirection::EnglishToJapanese) << "\n";
        }
        return 0;
    }
    const TEdict edict = TEdict::LoadFile("/usr/share/edict/edict");
    const TEnglishToJapanese translator(edict);
    const TEnglishParser parser;
    const TVerbCheck isVerb = [&translator](std::string_view base) {
        return translator.Chooser().Choose(base, TWordSlot::Verb).has_value();
    };
    std::string line;
    while (std::getline(std::cin, line)) {
        const auto japanese = translator.TranslateSentence(line);
        std::cout << line << "\t" << japanese.value_or("-") << "\n";
        if (showLinks) {
            // The few best readings, in the order the translator tries them.
            for (const TLinkage& linkage : parser.ParseAll(line, 4)) {
                const auto clause = AnalyseLinkage(linkage, isVerb);
                std::cout << "  " << (clause ? DescribeClause(*clause) : std::string("(beyond the rules)")) << "\n";
                for (const TParsedLink& link : linkage.links) {
                    std::cout << "    " << link.label << " " << linkage.words[link.left].text << "." << linkage.words[link.left].subscript << "-" << link.left << " "
                              << linkage.words[link.right].text << "." << linkage.words[link.right].subscript << "-" << link.right << "\n";
                }
            }
        }
        if (showClause) {
            const auto linkage = parser.Parse(line);
            const auto clause = linkage ? AnalyseLinkage(*linkage, isVerb) : std::nullopt;
            std::cout << "    " << (clause ? DescribeClause(*clause) : std::string(linkage ? "(beyond the rules)" : "(no linkage)"))
                      << "\n";
            if (clause) {
                std::cout << "    " << WriteEnglishTree(*clause).value_or("(not written)") << "\n";
            }
        }
    }
}
