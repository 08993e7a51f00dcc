#pragma once

#include "engine/japanese/JapaneseAnalysis.h"

#include <optional>
#include <string_view>
#include <vector>

// A Japanese sentence of two clauses joined by a connective (ので, とき, たら, けど, て ...): the first
// clause, the main clause, and how English joins them.

enum class TConnectivePlace { Lead, Join };

struct TJapaneseJoin {
    std::vector<TMorpheme> first; // the clause before the connective, without it
    std::vector<TMorpheme> main;  // the clause after it
    std::string_view english;     // "when", "so", "but" ...
    TConnectivePlace place = TConnectivePlace::Lead;
    bool relative = false;        // the first clause's tense follows the main clause's
    bool afterNoun = false;       // the first clause is a noun with の ("学生の"): the time of a state
    bool general = false;         // what always follows (と): a doer left out is anyone, "you"
    bool sameDoer = false;        // one doer does both acts (ながら, 前に): a doer left out is the main clause's
    bool negative = false;        // the first clause's negative ending is the connective's "without" (食べずに)
    bool after = false;           // English says the first clause after the main one ("so as not to be late")
    bool copula = false;          // the first clause ends in the copula that the connective's word was (暇なら)
    bool done = false;            // before a past main clause, what happened first: "when" (飲んだら、治った)
};

// A connective found after a predicate: how many words it takes and what English makes of it.
struct TConnectiveMatch {
    std::size_t length = 0;
    std::string_view english;
    TConnectivePlace place = TConnectivePlace::Lead;
    bool drop = false;     // its word is the predicate's own conditional ending (たら)
    bool relative = false; // the first clause's tense follows the main clause's
    bool afterNoun = false; // it follows a noun and の, not a predicate ("学生のとき")
    bool general = false;   // what always follows: a doer left out is anyone
    bool sameDoer = false;  // one doer does both acts
    bool copula = false;    // its word is the copula's form after a noun (暇なら): the first clause ends in だ
    bool negative = false;  // it follows a negative ending, which it turns into "without"
    bool after = false;     // English says the first clause after the main one
    bool done = false;      // before a past main clause, what happened first
};

// The connective that stands at the word `at`, right after a predicate, or nothing.
std::optional<TConnectiveMatch> ConnectiveAt(const std::vector<TMorpheme>& words, std::size_t at);

// The sentence cut at its first connective that stands after a predicate, or nothing when it has none.
std::optional<TJapaneseJoin> SplitAtConnective(const std::vector<TMorpheme>& words);

// A clause that the main clause after it reports or asks about: "…と思います" (a quotation), "どこに…か
// 知りません" (a question), "…かどうか分かりません" (whether).
enum class TComplementKind { Quote, Question, Whether };

struct TJapaneseComplement {
    std::vector<TMorpheme> inner; // the reported clause, without と or か
    std::vector<TMorpheme> main;  // the clause whose verb takes it
    TComplementKind kind = TComplementKind::Quote;
};

// The sentence cut at its last quotation と or question か after a predicate, or nothing when it has none.
std::optional<TJapaneseComplement> SplitAtComplement(const std::vector<TMorpheme>& words);
