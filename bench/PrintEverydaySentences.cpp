// Not a benchmark: prints the service benchmark's everyday English sentences, one a line (2000 unless a
// count is given), for loading the service by hand through remuto-translate --lines.
#include "EverydaySentences.h"

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    const std::size_t count = argc > 1 ? std::stoul(argv[1]) : 2000;
    for (const std::string& sentence : EverydayEnglishSentences(count)) {
        std::cout << sentence << '\n';
    }
}
