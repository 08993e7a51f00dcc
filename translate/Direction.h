#pragma once

#include "Text.h"

// Direction codes sent as the value of "wb_lp".
inline const Text DirectionEnglishToJapanese = "ENJA";
inline const Text DirectionJapaneseToEnglish = "JAEN";

// "JAEN" when more than 45 % of the text's characters are double-byte ones, "ENJA" otherwise (the empty
// text included). Uses the lead-byte set of the run.
Text LungAutoSelect(const Text& text);
