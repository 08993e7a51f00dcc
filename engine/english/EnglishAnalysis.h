#pragma once

#include "engine/ClauseTree.h"

#include <functional>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

// English sentences as clause trees: the parser's linkage (words and labelled links) in, the clause tree
// of engine/ClauseTree.h out, with English words in it.

// One word of a linkage: "went.v-d" is the text "went" with the subscript "v-d"; the walls are words too.
struct TParsedWord {
    std::string text; // as written in the sentence
    std::string subscript;
};

// One link: its label ("Ss*s", "MVp") between two words, the left one first.
struct TParsedLink {
    std::string label;
    std::size_t left = 0;
    std::size_t right = 0;
};

struct TLinkage {
    std::vector<TParsedWord> words;
    std::vector<TParsedLink> links;
};

// Before a modifier of a noun phrase: the modifier is said in the highest degree ("the most beautiful",
// "the tallest").
inline constexpr std::string_view MostMark = "most ";

// A modifier in the highest degree: marked so, or a superlative of its own ("the best restaurant").
inline bool IsSuperlativeModifier(std::string_view modifier)
{
    return modifier.starts_with(MostMark) || modifier == "best" || modifier == "worst";
}

// Whether a base form is a known verb: tells "arrive" from "arriv" where both spell "arrived".
using TVerbCheck = std::function<bool(std::string_view)>;

// The clause of a linkage, with the clauses joined to it by a connective ("when", "because", "if" ...),
// or nothing when its shape is beyond these rules (no verb, a passive, a
// clause inside a clause, a modal whose sense the rules cannot tell). Without a verb check, the first base form that inflects back is taken.
std::optional<TClause> AnalyseLinkage(const TLinkage& linkage, const TVerbCheck& isVerb = {});

// A one-line account of a clause for reading and testing: "Statement S[we] V[go,past] PP[to school] T[yesterday]".
std::string DescribeClause(const TClause& clause);

// Whether an "if" after the word (a verb's base form, or "sure", "certain") asks a question ("ask if",
// "not sure if": whether), rather than opening a condition.
bool IsQuestionVerb(std::string_view base);

// A noun of people or animals (singular, lower case): one a living counter counts (人, 匹).
bool IsLivingNoun(std::string_view lower);

// A verb of a state one is in, not an act one does ("like", "know"): nobody is allowed or forbidden it.
bool IsStateVerb(std::string_view base);
