#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

// Checks shared by the engine's tests.

// A word's senses as the engine writes them: one to three, the most common first, separated by "; ",
// each plain (none of the dictionary's notes, tags or separators). Only the leading sense is pinned: the
// later ones, and their order, are the dictionary's to change.
inline testing::AssertionResult IsSenseList(std::string_view list, std::string_view leading)
{
    constexpr std::string_view Separator = "; ";
    constexpr std::size_t MostSenses = 3;
    std::vector<std::string_view> senses;
    for (std::size_t start = 0;;) {
        const std::size_t end = list.find(Separator, start);
        senses.push_back(list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + Separator.size();
    }
    if (senses.size() > MostSenses) {
        return testing::AssertionFailure() << "more than " << MostSenses << " senses in \"" << list << "\"";
    }
    if (senses.front() != leading) {
        return testing::AssertionFailure() << "\"" << list << "\" does not lead with \"" << leading << "\"";
    }
    for (std::size_t i = 0; i < senses.size(); ++i) {
        const std::string_view sense = senses[i];
        if (sense.empty() || sense.front() == ' ' || sense.back() == ' ' || sense.find_first_of("(){}/;") != std::string_view::npos) {
            return testing::AssertionFailure() << "\"" << sense << "\" in \"" << list << "\" is no plain sense";
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (senses[j] == sense) {
                return testing::AssertionFailure() << "\"" << sense << "\" twice in \"" << list << "\"";
            }
        }
    }
    return testing::AssertionSuccess();
}

// A sentence the engine does not translate right yet. The row is skipped, with its reason, while the
// engine writes exactly what it writes now, and fails as soon as it writes anything else: the fluent
// sentence (the gap has closed: move the row to the translations) or another one (the gap has changed:
// judge the new output and correct the row).
struct TKnownGap {
    const char* name;
    std::string source;
    std::string fluent;    // what a fluent reader writes
    std::string writesNow; // the engine's output now; "(none)" when its rules leave the sentence to the gloss
    const char* why;       // where the fluent sentence is checked, and what the engine lacks
};

inline void ExpectKnownGap(const TKnownGap& gap, const std::string& output)
{
    ASSERT_NE(output, gap.fluent) << "the gap has closed: move this row to the translations";
    ASSERT_EQ(output, gap.writesNow) << "the output has changed: judge it against \"" << gap.fluent
                                     << "\" and correct this row";
    GTEST_SKIP() << "known gap: writes \"" << output << "\", a fluent reader writes \"" << gap.fluent << "\" (" << gap.why
                 << ")";
}
