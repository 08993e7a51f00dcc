#pragma once

#include "engine/ClauseTree.h"
#include "engine/japanese/JapaneseAnalysis.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A Japanese sentence as the shared clause tree, its words still Japanese: base forms for predicates,
// nouns as written, particles as the markers of their phrases. Clauses joined by a connective, reported
// by と or asked about by か, and clauses before a noun are analysed in turn, so that a sentence of three
// clauses is one tree.

// The tree of the sentence, or nothing when its shape is beyond these rules (a predicate whose sense the
// rules do not model, られる with no one named as the doer, a phrase of words that make no noun phrase).
std::optional<TClause> AnalyseJapanese(const std::vector<TMorpheme>& words);

// Whom an act done with a verb of giving after its て is for, and who does it.
enum class TBeneficiary {
    Speaker, // てくれる: the subject does it for the speaker's side
    Subject, // てもらう: the one named with に does it for the subject
    Named,   // てあげる: the subject does it for the one named with に
};

struct TBenefactive {
    std::string giver;     // the giving verb's base form
    std::string wordClass; // its conjugation class
    TBeneficiary beneficiary = TBeneficiary::Speaker;
};

// The verb of giving of that base form as the benefactive table lists it, or null.
const TBenefactive* FindBenefactive(std::string_view giver);

// How English says a word after a clause that tells how its act stands (行くつもり, 着いたところ).
enum class TPhaseSense {
    Verb,    // a verb whose object is the act, with "to": plan to go
    Perfect, // the act just done, in the perfect with the adverb: have just arrived
};

struct TPhaseWord {
    std::string word;
    bool afterPast = false; // the clause before it is in the plain past
    TPhaseSense sense = TPhaseSense::Verb;
    std::string english;
    std::vector<std::string> sameAdverbs; // adverbs of the clause the English word already says
};

// The phase table's row for the word after a clause in the plain past or not, or null.
const TPhaseWord* FindPhaseWord(std::string_view word, bool afterPast);

// The English verb of a verb that takes a clause with ように as what it tells or asks someone to do
// (言う: tell), or empty.
std::string_view TellingVerbEnglish(std::string_view verb);

// A line that is a noun phrase alone, its end mark aside (言語の設定。, 新しいフォルダー): a heading or a
// menu's item; nothing when any word of it makes no noun phrase.
std::optional<TNounPhrase> AnalyseJapaneseHeading(const std::vector<TMorpheme>& words);

// The conjugation class of a verb or adjective as EDICT tags it ("v5k", "v1", "vs-i", "adj-i"), from
// MeCab's conjugation type; "adj-na" for an adjectival noun, "n" for another noun; empty for other words.
std::string WordClassOf(const TMorpheme& word);
