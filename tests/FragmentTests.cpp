/*
 * Runs ReadFragment over a table of short English message lines and compares the kind, the full
 * sentence and the dropSubject flag it returns with what the row expects. Clipped lines come back
 * as whole sentences, while the rows of kind None hold that a line with too little in it, or one
 * no pattern fits, comes back word for word with the flag false. The rows share no state, so a new
 * one can go anywhere in the table.
 */
#include "engine/english/Fragments.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TFragmentCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold no
    // spaces or punctuation, which GoogleTest rejects.
    const char* name;
    std::string line;
    TFragmentKind kind;
    // Compared whole, closing mark included: "Couldn't load the image!" keeps its "!", and "Can't
    // write to the disk" gains no full stop.
    std::string sentence;
    // Stays the last member, because rows that give only four values rely on this default.
    bool dropSubject = true; // the subject was put in for the parser; a thing named in the line stays
};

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
    {"FullSentence",      "The file cannot be opened.",      TFragmentKind::None,       "The file cannot be opened.", false},
    {"OpeningAlone",      "Cannot.",                         TFragmentKind::None,       "Cannot.", false},
    {"FoundAlone",        "Not found.",                      TFragmentKind::None,       "Not found.", false},
    {"ConfirmAsksLeave",  "Are you sure you want to delete this file?", TFragmentKind::Confirm, "May I delete this file?"},
    {"SureWithoutAsking", "Are you sure you want to quit.",  TFragmentKind::None,       "Are you sure you want to quit.", false},
    {"ThingAndParticiple", "Permission denied.",             TFragmentKind::DoneTo,     "The permission was denied.", false},
    {"IrregularParticiple", "Connection lost",               TFragmentKind::DoneTo,     "The connection was lost", false},
    {"PluralThingDoneTo", "Changes saved.",                  TFragmentKind::DoneTo,     "The changes were saved.", false},
    {"DeniedParticiple",  "Operation not permitted.",        TFragmentKind::DoneTo,     "The operation was not permitted.", false},
    {"ThingThatFailed",   "Update failed.",                  TFragmentKind::DoneTo,     "The update failed.", false},
    {"PronounIsNoThing",  "I failed.",                       TFragmentKind::None,       "I failed.", false},
    {"CommandIsNoThing",  "Print the document",              TFragmentKind::None,       "Print the document", false},
    {"SentenceWithBe",    "The file was saved.",             TFragmentKind::None,       "The file was saved.", false},
    {"PastTenseAlone",    "Saved.",                          TFragmentKind::None,       "Saved.", false},
    {"NoSuchThing",       "No such file or directory.",      TFragmentKind::NoSuch,     "The file or directory does not exist.", false},
    {"NoThingOfSoftware", "No internet connection.",         TFragmentKind::NoThing,    "There is no internet connection.", false},
    {"NoThingsDoneTo",    "No files selected.",              TFragmentKind::NoThing,    "The files were not selected.", false},
    {"NoActIsForbidden",  "No smoking.",                     TFragmentKind::None,       "No smoking.", false},
};

class ReadFragmentTest : public testing::TestWithParam<TFragmentCase> {};

TEST_P(ReadFragmentTest, GivesTheFullSentence)
{
    const TEnglishFragment fragment = ReadFragment(GetParam().line);
    // EXPECT rather than ASSERT lets one run report a wrong kind, sentence and flag together.
    EXPECT_EQ(fragment.kind, GetParam().kind);
    EXPECT_EQ(fragment.sentence, GetParam().sentence);
    EXPECT_EQ(fragment.dropSubject, GetParam().dropSubject);
}

INSTANTIATE_TEST_SUITE_P(Fragments, ReadFragmentTest, testing::ValuesIn(FragmentCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
