#pragma once

#include "engine/japanese/JapaneseAnalysis.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A Japanese sentence cut into its clauses, for translating clause by clause what the rules cannot take
// whole: cut at commas and after the connectives of japanese-connectives.tsv that follow a predicate
// (ので, けど, とき, 前に, 場合 ...), each clause with the English connective that opens its translation:
// the clause before "when" or "if", the clause after "so" or "but".

struct TJapaneseClausePiece {
    std::string text;       // the clause's Japanese, without its connective and the comma after it
    std::string connective; // "if", "when", "before", "after", "so", "but"; empty for none
    std::string topic;      // the clause's own topic with its は ("姉は"), which the clauses after it share
    bool namesDoer = false; // the clause has a topic or a subject (は, が) of its own
    bool topicIsPerson = false; // that topic is a person by its word: a pronoun or a name
    bool likes = false;      // its が marks what is liked or known (上手です): only a person is its doer
    bool reachesPerson = false; // its act reaches a person (田中さんに聞いた): the next clause's doer may be them
    bool thingHappens = false;  // a thing is its subject by が, with no topic (電車が遅れて): no doer for the next
    bool contrastsThing = false; // besides a person's topic it sets a thing apart with は (友達は肉は食べる)
    std::string predicateHead;   // its predicate's last word, as a base form (食べる)
    bool settled = false;        // it tells what happened, what is not done or a state (食べなかった, 食べない),
                                 // never an act still to come that may be the speaker's choice (先に食べます)
    std::string sharedTopic; // another clause's topic that is this one's doer, unsaid in Japanese
    bool glossOnly = false;  // its ending joins it to the next clause in a way no clause of its own says
                             // (遅れないように): the rules would read it as a sentence of another sense
};

// The clauses of a sentence (its end mark stays with the last one); one piece when nothing cuts it. A
// clause that names no doer of its own takes the topic of the clause before it ("姉はテレビを見ながら、
// 宿題をしています": she does her homework), and a clause of "while" the topic of the one after it, as
// Japanese leaves a shared topic unsaid. A time (今日は) is no doer and is not shared.
// `isPerson` tells whether a noun phrase's words name a person (友達, 部長), which the words' classes
// alone tell only of names and pronouns.
using TPersonTest = std::function<bool(const std::vector<TMorpheme>& noun)>;
std::vector<TJapaneseClausePiece> SplitJapaneseClauses(const std::vector<TMorpheme>& words, const TPersonTest& isPerson = {});
