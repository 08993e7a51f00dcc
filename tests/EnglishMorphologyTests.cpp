/*
 * Checks English inflection in both directions: from an inflected word back to its possible bases,
 * and from a base to its written forms. Tables of rows feed parameterised tests, so covering one
 * more word usually takes one more row. The reading direction may return several guesses, so its
 * table tests only ask that the right base is among them, while separate plain tests pin which
 * guess comes first and which words give none. The writing direction has one right answer per form
 * and is compared exactly.
 */
#include "engine/english/EnglishMorphology.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct TBaseCase {
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // only letters, digits and underscores, as GoogleTest requires.
    const char* name;
    std::string word;
    std::string expectedBase; // must be among the candidates
};

// Each row needs a different repair once the ending is off: "stopped" leaves "stopp" and must lose
// a "p", "making" leaves "mak" and must regain its "e", "studies" turns "ies" back into "y".
const TBaseCase BaseCases[] = {
    {"Plural",             "cats",      "cat"},
    {"PluralEs",           "boxes",     "box"},
    {"PluralIes",          "studies",   "study"},
    {"PastEd",             "walked",    "walk"},
    {"PastD",              "liked",     "like"},
    {"PastIed",            "carried",   "carry"},
    {"PastDoubled",        "stopped",   "stop"},
    {"Gerund",             "eating",    "eat"},
    {"GerundDroppedE",     "making",    "make"},
    {"GerundDoubled",      "running",   "run"},
    {"IrregularPast",      "went",      "go"},
    {"IrregularSecondPast", "were",     "be"},
    {"IrregularParticiple", "written",  "write"},
    {"IrregularThird",     "has",       "have"},
    {"IrregularPlural",    "children",  "child"},
    {"IrregularPluralF",   "knives",    "knife"},
    {"Comparative",        "better",    "good"},
};

class BaseCandidatesTest : public testing::TestWithParam<TBaseCase> {};

TEST_P(BaseCandidatesTest, LeadBackToTheBase)
{
    const std::vector<std::string> candidates = BaseFormCandidates(GetParam().word);
    // Membership, not equality: extra wrong guesses are allowed. On failure the whole list is
    // printed, which shows what was guessed instead.
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), GetParam().expectedBase), candidates.end())
        << testing::PrintToString(candidates);
}

// Without the name generator the rows would be numbered; with it the first one runs as
// Table/BaseCandidatesTest.LeadBackToTheBase/Plural.
INSTANTIATE_TEST_SUITE_P(Table, BaseCandidatesTest, testing::ValuesIn(BaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Shares its suite name with the table tests without a clash, because those are registered under
// the "Table/" prefix.
TEST(BaseCandidatesTest, IrregularBaseComesFirstAndUninflectedWordsGiveNone)
{
    // "saw" is also a base of its own (to saw), so the order matters here.
    EXPECT_EQ(BaseFormCandidates("saw").front(), "see");
    EXPECT_TRUE(BaseFormCandidates("cat").empty());
    EXPECT_TRUE(BaseFormCandidates("glass").empty()); // "ss" is no plural
    EXPECT_TRUE(BaseFormCandidates("sing").empty());  // too short for "-ing"
    EXPECT_TRUE(BaseFormCandidates("go").empty());
}

// The regular "-er" and "-est" endings are tested through the adjective function. "larger" shows
// why one cut is not enough: without "er" it is "larg", without "r" it is "large".
const TBaseCase AdjectiveBaseCases[] = {
    {"ComparativeEr",        "taller",   "tall"},
    {"ComparativeDoubled",   "bigger",   "big"},
    {"ComparativeIer",       "easier",   "easy"},
    {"ComparativeDroppedE",  "larger",   "large"},
    {"SuperlativeEst",       "fastest",  "fast"},
    {"SuperlativeIest",      "happiest", "happy"},
    {"IrregularComparative", "worse",    "bad"},
    {"IrregularSuperlative", "best",     "good"},
};

class AdjectiveBaseTest : public testing::TestWithParam<TBaseCase> {};

TEST_P(AdjectiveBaseTest, LeadBackToTheBase)
{
    const std::vector<std::string> candidates = AdjectiveBaseCandidates(GetParam().word);
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), GetParam().expectedBase), candidates.end())
        << testing::PrintToString(candidates);
}

INSTANTIATE_TEST_SUITE_P(Table, AdjectiveBaseTest, testing::ValuesIn(AdjectiveBaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdjectiveBaseTest, IrregularFirstAndPlainWordsGiveNone)
{
    EXPECT_EQ(AdjectiveBaseCandidates("better").front(), "good");
    EXPECT_TRUE(AdjectiveBaseCandidates("tall").empty());
    // The word is nothing but the ending, so no stem would be left to offer.
    EXPECT_TRUE(AdjectiveBaseCandidates("er").empty());
}

TEST(IrregularBaseTest, KnowsTheKindOfWord)
{
    EXPECT_EQ(IrregularBase("saw", "verb"), "see");
    // The same spelling gives "see" as a verb and nothing as a noun; an empty string means no
    // irregular base of that kind.
    EXPECT_EQ(IrregularBase("saw", "noun"), "");
    EXPECT_EQ(IrregularBase("men", "noun"), "man");
    // A regular past is not irregular, so the answer is empty, though BaseFormCandidates does lead
    // "walked" back to "walk".
    EXPECT_EQ(IrregularBase("walked", "verb"), "");
}

struct TInflectCase {
    const char* name;
    std::string base;
    std::string past;
    std::string participle;
    std::string ing;
    std::string third;
};

// Spelling alone does not settle doubling: "visit" and "occur" both end in one vowel and one
// consonant, but only "occur", stressed on its last syllable, doubles. In "quit" the "u" belongs
// to the "q", leaving a single vowel, hence "quitting". For "be" the one past form written is
// "was", while "were" is only read back, in BaseCases.
const TInflectCase InflectCases[] = {
    {"Regular",        "walk",   "walked",   "walked",   "walking",   "walks"},
    {"SilentE",        "like",   "liked",    "liked",    "liking",    "likes"},
    {"DoubleE",        "see",    "saw",      "seen",     "seeing",    "sees"},
    {"ConsonantY",     "study",  "studied",  "studied",  "studying",  "studies"},
    {"VowelY",         "play",   "played",   "played",   "playing",   "plays"},
    {"ShortDoubles",   "stop",   "stopped",  "stopped",  "stopping",  "stops"},
    {"IrregularDoubles", "run",  "ran",      "run",      "running",   "runs"},
    {"QuDoubles",      "quit",   "quit",     "quit",     "quitting",  "quits"},
    {"TwoSyllables",   "visit",  "visited",  "visited",  "visiting",  "visits"},
    {"StressedLastDoubles", "occur", "occurred", "occurred", "occurring", "occurs"},
    {"StressedLastT",  "submit", "submitted", "submitted", "submitting", "submits"},
    {"DoubleVowel",    "rain",   "rained",   "rained",   "raining",   "rains"},
    {"NeverDoublesW",  "snow",   "snowed",   "snowed",   "snowing",   "snows"},
    {"NeverDoublesX",  "fix",    "fixed",    "fixed",    "fixing",    "fixes"},
    {"Ch",             "watch",  "watched",  "watched",  "watching",  "watches"},
    {"EndsIe",         "die",    "died",     "died",     "dying",     "dies"},
    {"EndsO",          "go",     "went",     "gone",     "going",     "goes"},
    {"Have",           "have",   "had",      "had",      "having",    "has"},
    {"Be",             "be",     "was",      "been",     "being",     "is"},
    {"Irregular",      "write",  "wrote",    "written",  "writing",   "writes"},
};

class InflectTest : public testing::TestWithParam<TInflectCase> {};

TEST_P(InflectTest, WritesEachForm)
{
    const TInflectCase& c = GetParam();
    // The four checks do not stop at a failure, so one run reports every wrong form of a verb.
    EXPECT_EQ(PastForm(c.base), c.past);
    EXPECT_EQ(PastParticiple(c.base), c.participle);
    EXPECT_EQ(PresentParticiple(c.base), c.ing);
    EXPECT_EQ(ThirdPersonSingular(c.base), c.third);
}

INSTANTIATE_TEST_SUITE_P(Table, InflectTest, testing::ValuesIn(InflectCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TPluralCase {
    const char* name;
    std::string singular;
    std::string plural;
};

// "photo" and "potato" end alike yet differ in the plural, so a rule on the final "o" cannot
// satisfy both rows.
const TPluralCase PluralCases[] = {
    {"Plain",        "cat",     "cats"},
    {"Sibilant",     "box",     "boxes"},
    {"Ch",           "church",  "churches"},
    {"ConsonantY",   "city",    "cities"},
    {"VowelY",       "day",     "days"},
    {"PlainO",       "photo",   "photos"},
    {"TableO",       "potato",  "potatoes"},
    {"Irregular",    "child",   "children"},
    {"F",            "knife",   "knives"},
    {"Unchanged",    "sheep",   "sheep"},
};

class PluralTest : public testing::TestWithParam<TPluralCase> {};

TEST_P(PluralTest, WritesThePlural)
{
    EXPECT_EQ(PluralForm(GetParam().singular), GetParam().plural);
}

INSTANTIATE_TEST_SUITE_P(Table, PluralTest, testing::ValuesIn(PluralCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
