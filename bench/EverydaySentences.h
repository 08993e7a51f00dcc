#pragma once

#include <cstddef>
#include <string>
#include <vector>

// `count` distinct everyday English sentences, the same ones on every call: the English quality set's
// sources first, then sentences made from a few templates (subject, verb and object, with a place or a
// time, in the present, the past, negatives, questions, the progressive, "can", "will", wishes and
// requests). For loading the service with text like a user's, without keeping a large file.
std::vector<std::string> EverydayEnglishSentences(std::size_t count);
