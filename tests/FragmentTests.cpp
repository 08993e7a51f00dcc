/*
 * Runs ReadFragment over a table of short English messages and compares the kind, the rebuilt
 * sentence and the dropSubject flag with what the row expects. Rows become separate named tests,
 * so a failure points at the message that broke.
 */
#include "engine/english/Fragments.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TFragmentCase {
    const char* name;
    std::string line;
    TFragmentKind kind;
    std::string sentence;
};

// The end mark is carried over as it stands: "Can't write to the disk" has none and gains none,
// and "Couldn't load the image!" keeps its "!". Rows of kind None expect the line back unchanged.
const TFragmentCase FragmentCases[] = {
    {"UnableTo",          "Unable to open the file.",        TFragmentKind::CannotDo,   "I cannot open the file."},
    {"CannotWithName",    "Cannot find Tom's printer.",      TFragmentKind::CannotDo,   "I cannot find Tom's printer."},
    {"CantShort",         "Can't write to the disk",         TFragmentKind::CannotDo,   "I cannot write to the disk"},
    {"CouldNot",          "Could not connect to the server.", TFragmentKind::CouldNotDo, "I could not connect to the server."},
    {"CouldntShort",      "Couldn't load the image!",        TFragmentKind::CouldNotDo, "I could not load the image!"},
    {"FailedTo",          "Failed to save the file.",        TFragmentKind::FailedToDo, "I could not save the file."},
    {"ThingNotFound",     "File not found.",                 TFragmentKind::NotFound,   "I cannot find the file."},
    {"AcronymNotFound",   "USB device not found",            TFragmentKind::NotFound,   "I cannot find the USB device"},
    {"NoThingFound",      "No results found.",               TFragmentKind::NotFound,   "I cannot find any results."},
    {"FullSentence",      "The file cannot be opened.",      TFragmentKind::None,       "The file cannot be opened."},
    {"OpeningAlone",      "Cannot.",                         TFragmentKind::None,       "Cannot."},
    {"FoundAlone",        "Not found.",                      TFragmentKind::None,       "Not found."},
};

class ReadFragmentTest : public testing::TestWithParam<TFragmentCase> {};

TEST_P(ReadFragmentTest, GivesTheFullSentence)
{
    const TEnglishFragment fragment = ReadFragment(GetParam().line);
    EXPECT_EQ(fragment.kind, GetParam().kind);
    EXPECT_EQ(fragment.sentence, GetParam().sentence);
    // The flag has no column because it follows from the kind: true for "File not found.", false
    // for "Not found."
    EXPECT_EQ(fragment.dropSubject, GetParam().kind != TFragmentKind::None);
}

// GoogleTest needs unique names made of letters, digits or underscores, so the name column must
// keep to that.
INSTANTIATE_TEST_SUITE_P(Fragments, ReadFragmentTest, testing::ValuesIn(FragmentCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
