#pragma once

#include "engine/dictionary/JapaneseWordChooser.h"
#include "engine/dictionary/WordFrequency.h"

#include <optional>
#include <string>
#include <string_view>

// English lines that are a noun phrase with no verb, as labels, headings and short messages are
// ("Internal data flow error.", "Invalid user name", "Recent files"): the modifiers stay in front of the
// head as in Japanese, adjectives in their attributive form, nouns joined into a compound; the longest
// run of words the dictionary knows as one noun is taken first ("user name": ユーザー名).

// The Japanese of such a line (its end mark becomes 。), or nothing when it is not a noun phrase this
// can write: a word that opens it as a verb ("Print the document"), a word no dictionary knows, or a
// word that is neither noun nor adjective.
std::optional<std::string> TranslateNounFragment(std::string_view line, const TWordChooser& chooser,
                                                 const TEnglishFrequency& frequency);

// A line that tells what the program is busy with: a verb's -ing and an ellipsis ("Loading...",
// "Saving…"), written as the verb's noun and 中 (読み込み中, 保存中); nothing for any other line.
std::optional<std::string> TranslateProgressLine(std::string_view line, const TWordChooser& chooser);

// Whether a line is a short label opened by an adjective of the core lexicon, with no end mark, whose
// last word is a noun more often than a verb ("Recent files", "New folder"): read as a noun phrase
// before it is read as a sentence.
bool OpensAsLabel(std::string_view line, const TWordChooser& chooser, const TEnglishFrequency& frequency);
