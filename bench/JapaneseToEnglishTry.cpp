// Reads Japanese sentences, one a line, from stdin and prints each one's English (or "-" where the
// engine falls back to the word gloss); with --words, MeCab's words as well; with --tree, the clause
// tree's translation alone beside the rules' own (tab-separated), for comparing the two paths; with
// --engine, what the whole engine gives, the fallback included. For checking the engine's output by eye.
#include "engine/Engine.h"
#include "engine/JapaneseToEnglish.h"
#include "engine/dictionary/WordFrequency.h"
#include "service/Options.h"

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    const bool showWords = argc > 1 && std::string(argv[1]) == "--words";
    if (argc > 1 && std::string(argv[1]) == "--engine") {
        const TEngine engine{std::string(DefaultEdictPath), std::string(DefaultMecabDictionaryDir)};
        std::string line;
        while (std::getline(std::cin, line)) {
            const std::string source = line.substr(0, line.find('\t'));
            std::cout << source << "\t" << engine.Translate(source, TDirection::JapaneseToEnglish) << "\n";
        }
        return 0;
    }
    const bool showTree = argc > 1 && std::string(argv[1]) == "--tree";
    const TEdict edict = TEdict::LoadFile(std::string(DefaultEdictPath));
    // the English word counts the engine reads, which choose a verb for a noun of action (説明: explain)
    const TEnglishFrequency frequency = TEnglishFrequency::LoadFolder(std::string(DefaultWordNetFolder));
    const TJapaneseToEnglish translator(edict, std::string(DefaultMecabDictionaryDir), &frequency);
    const TJapaneseAnalyser analyser{std::string(DefaultMecabDictionaryDir)};
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::string source = line.substr(0, line.find('\t'));
        std::cout << source << "\t" << translator.TranslateSentence(source).value_or("-");
        if (showTree) {
            std::cout << "\t" << translator.TranslateThroughTree(source).value_or("-");
        }
        std::cout << "\n";
        if (showWords) {
            for (const TMorpheme& word : analyser.Analyse(source)) {
                std::cout << "    " << word.surface << "\t" << word.partOfSpeech << "," << word.subclass << ","
                          << word.conjugationForm << "," << word.baseForm << "\n";
            }
        }
    }
}
