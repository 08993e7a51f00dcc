#pragma once

#include "engine/ClauseTree.h"
#include "engine/japanese/JapaneseAnalysis.h"

#include <optional>
#include <string>
#include <vector>

// A Japanese sentence cut into phrases at its particles, and its predicate with what the auxiliaries at
// the end say about it.

// What a clause inside a phrase is: a relative clause before the noun it describes ("昨日買った" of 本),
// the phrase's noun itself ("泳ぐ" of 泳ぐのが好き), or a purpose ("借り" of 借りに行く, "買う" of 買うために).
enum class TEmbeddedKind { Relative, Nominal, Purpose };

// A phrase before the predicate: its words (nouns with their modifiers and "の" links, a time word, an
// adverb, a number with its counter) and the particle that ends it.
struct TJapanesePhrase {
    std::vector<TMorpheme> words;
    std::string particle; // base form of the case particle ("が", "を", "に", "は", "も" ...); empty for none
    bool topic = false;   // a "は" follows the case particle ("には", "では")
    std::vector<TMorpheme> embedded; // a clause of the phrase's own, of the kind below
    TEmbeddedKind embeddedKind = TEmbeddedKind::Relative;
};

enum class TPredicateKind { Verb, Adjective, Noun };

struct TJapanesePredicate {
    TPredicateKind kind = TPredicateKind::Verb;
    std::vector<TMorpheme> words; // Verb: the verb, after a する-noun when there is one; Adjective: the
                                  // adjective; Noun: the noun phrase before the copula
    bool past = false;
    bool negative = false;
    bool progressive = false; // ている, てる
    bool request = false;     // てください, or an imperative
    bool question = false;    // か at the end
    bool rareru = false;      // れる/られる: ability or the passive, which only the arguments tell apart
    bool reru = false;        // the れる form (after a godan verb): the passive or respect, never ability
    bool causative = false;   // せる/させる
    bool benefactive = false; // てくれる, てもらう, てあげる in a statement: done for someone
    bool volitional = false;  // ましょう, よう: let's
    bool explanatory = false; // のです, んだ, a final の: explaining, or asking what is the case
    bool unsure = false;      // an ending whose sense the rules do not model (てみる, かな ...)
    std::string direction;    // "行く" or "来る" of ていく/てくる right after the verb (持っていく: take)
    TModalities modalities;   // たい, てもいい, なければならない, ... and PoliteRequest for てくれませんか
    std::vector<TMorpheme> embedded; // Noun: a clause that describes the noun ("私が買った" of 本です), or
                                     // is it (Nominal: "医者になる" of ことです)
    TEmbeddedKind embeddedKind = TEmbeddedKind::Relative;
};

struct TJapaneseClause {
    std::vector<TJapanesePhrase> phrases;
    TJapanesePredicate predicate;
    std::string endMark; // "?" or "!" when the sentence ends with one, else empty
};

// The sentence's phrases and predicate, or nothing for a sentence of a shape not handled (several
// clauses, no predicate, more than a bounded number of words). A clause in plain form before a noun is
// that noun's relative clause. Linear in its length.
std::optional<TJapaneseClause> ChunkClause(const std::vector<TMorpheme>& words);
