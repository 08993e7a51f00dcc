#pragma once

#include "engine/ClauseTree.h"

#include <functional>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

// English sentences as small structures of our own: the parser's linkage (words and labelled links) in,
// one clause with its subject, verb group, objects, prepositional phrases and time words out.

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

struct TEnglishPrepositional;
struct TEnglishClause;

// Before a modifier of a noun phrase: the modifier is said in the highest degree ("the most beautiful",
// "the tallest").
inline constexpr std::string_view MostMark = "most ";

struct TEnglishNounPhrase {
    std::string head;                   // lower case, singular; a name as written
    bool plural = false;
    bool name = false;                  // a capitalised word inside the sentence, or a word the parser guessed
    std::string determiner;             // lower case: "the", "this", "my", "every", "last" ...
    std::string possessor;              // "John" of "John's book", as written
    std::string number;                 // "two", "3"
    std::vector<std::string> modifiers; // adjectives and nouns before the head, lower case, in order; "most big" for "biggest"
    std::vector<TEnglishPrepositional> prepositionals; // "on the table" of "the cat on the table"
    std::string conjunction;                 // "and", "or": the phrase is its parts, joined
    std::vector<TEnglishNounPhrase> parts;   // "apples", "oranges" of "apples and oranges"
    std::vector<TEnglishClause> relatives;   // "that you sent" of "the letter that you sent"
};

struct TEnglishPrepositional {
    std::string preposition; // lower case
    TEnglishNounPhrase object;
};

enum class TClauseKind { Statement, YesNoQuestion, WhQuestion, Command };

// The role of a question word in its clause.
enum class TQuestionRole { None, Subject, Object, Predicate, Adverb };

struct TEnglishClause {
    TClauseKind kind = TClauseKind::Statement;
    TEmbedding embedding = TEmbedding::Main;
    TRelativeGap gap = TRelativeGap::Object; // of a relative clause: the part that is its noun
    std::string questionWord; // lower case: "what", "where", "how much" ...
    TQuestionRole questionRole = TQuestionRole::None;
    std::optional<TEnglishNounPhrase> subject;
    bool existential = false; // "there is", "there are": the subject is the object
    std::string verb;         // the main verb's base form, "be" for the copula
    bool past = false;
    bool negative = false;
    bool progressive = false;
    bool perfect = false;
    bool future = false;
    TVoice voice = TVoice::Active;
    TModalities modalities; // can, want to, must, don't have to, may I, might, should, could you, have never ...
    std::string liking;   // "like" or "love" of "I like to read": the main verb is what is liked
    bool please = false;
    bool suggestion = false; // let's
    std::optional<TEnglishNounPhrase> object;
    std::optional<TEnglishNounPhrase> indirectObject;
    std::optional<TEnglishNounPhrase> nounPredicate; // "a student" of "he is a student"
    std::string adjectivePredicate;                  // "red" of "the car is red"
    std::optional<TEnglishNounPhrase> measure;       // "twenty years" of "twenty years old"
    TDegree degree = TDegree::Plain;                 // of the adjective predicate
    std::optional<TEnglishNounPhrase> standard;      // "Ken" of "taller than Ken", "yours" of "as big as yours"
    std::vector<TEnglishPrepositional> prepositionals;
    std::vector<TEnglishNounPhrase> times; // "yesterday", "every day", "last week"
    std::vector<std::string> adverbs;      // lower case: "very", "slowly", "here"
    std::string connective;                // of a clause joined to another: "when", "because", "if"
    std::vector<TEnglishClause> adverbialClauses; // "when I got home" of "When I got home, she was reading"
    std::vector<TEnglishClause> complements;      // "(that) he is right" of "I think he is right"
    std::vector<TEnglishClause> sequence;         // "went to the library" of "went to the library and studied": done first
    std::vector<TEnglishClause> infinitives;      // "to meet him" of "went to the station to meet him", "to cook" of "too tired to cook"
};

// Whether a base form is a known verb: tells "arrive" from "arriv" where both spell "arrived".
using TVerbCheck = std::function<bool(std::string_view)>;

// The clause of a linkage, with the clauses joined to it by a connective ("when", "because", "if" ...),
// or nothing when its shape is beyond these rules (no verb, a passive, a
// clause inside a clause, a modal whose sense the rules cannot tell). Without a verb check, the first base form that inflects back is taken.
std::optional<TEnglishClause> AnalyseLinkage(const TLinkage& linkage, const TVerbCheck& isVerb = {});

// A one-line account of a clause for reading and testing: "Statement S[we] V[go,past] PP[to school] T[yesterday]".
std::string DescribeClause(const TEnglishClause& clause);
