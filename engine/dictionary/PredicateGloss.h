#pragma once

#include "engine/english/EnglishPronouns.h"
#include "engine/japanese/JapanesePhrases.h"

#include <string>
#include <string_view>

// The English of a Japanese predicate as the word gloss writes it: the verb group alone, with the tense,
// polarity, modality, voice and request that the predicate's ending gives ("did not open", "is not
// doctor", "must go", "must not smoke", "please sit", "was praised", "made eat"). `english` is the gloss
// of the predicate's head: a verb's base form ("open"), or the word after "is" for an adjective or noun
// ("expensive", "doctor"). The subject's agreement picks "is" or "are", "does" or "do"; the subject itself
// is not written. Never drops a negation: what the generator cannot write whole is written plainer.
std::string EnglishPredicateGloss(const TJapanesePredicate& predicate, std::string_view english, TAgreement subject);
