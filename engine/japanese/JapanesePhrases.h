#pragma once

#include "engine/ClauseTree.h"
#include "engine/japanese/JapaneseAnalysis.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A Japanese sentence cut into phrases at its particles, and its predicate with what the auxiliaries at
// the end say about it.

// What a clause inside a phrase is: a relative clause before the noun it describes ("昨日買った" of 本),
// the phrase's noun itself ("泳ぐ" of 泳ぐのが好き), or a purpose ("借り" of 借りに行く, "買う" of 買うために).
enum class TEmbeddedKind { Relative, Nominal, Purpose };

// A phrase before the predicate: its words (nouns with their modifiers and "の" links, a time word, an
// adverb, a number with its counter) and the particle that ends it.
// The particle a phrase of "と同じくらい" (as … as) is given.
constexpr std::string_view AsMuchAsParticle = "と同じくらい";
// The subclass an adjectival noun before に is given, made an adverb of the act ("静かに": quietly).
constexpr std::string_view AdverbOfAdjectivalNoun = "形容動詞";

struct TJapanesePhrase {
    std::vector<TMorpheme> words;
    std::string particle; // base form of the case particle ("が", "を", "に", "は", "も" ...); empty for none
    bool topic = false;   // a "は" follows the case particle ("には", "では")
    std::vector<TMorpheme> embedded; // a clause of the phrase's own, of the kind below
    TEmbeddedKind embeddedKind = TEmbeddedKind::Relative;
    bool also = false; // a "も" follows the case particle ("にも", "でも"): also, or with a question word and a
                       // negative, not any ("誰にも": not anyone)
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
    bool forSpeaker = false;  // that someone is the speaker, by the other's act (てくれる, てくださる)
    std::string giver;        // the verb of giving after the て-form, as its base form (くれる, もらう, あげる ...)
    bool volitional = false;  // ましょう, よう: let's
    bool forListener = false; // てあげましょうか: the speaker offers to do it for the listener
    bool toTheListener = false; // ね at the end: said for the listener to agree with
    bool conjecture = false;  // でしょう, だろう: what the speaker thinks likely ("will probably")
    bool explanatory = false; // のです, んだ, a final の: explaining, or asking what is the case
    bool unsure = false;      // an ending whose sense the rules do not model (てみる, かな ...)
    bool hearsay = false;     // らしい, ようだ, そうだ, みたいだ: what the speaker gathers, never a fact
    bool forbidding = false;  // 食べるな: a plain verb with な, most often "don't" (思うな muses instead)
    bool ahead = false;       // ておく, とく: done ahead of time, which English says with the act alone
                              // ("メモしとく": I will note it down)
    bool trying = false;      // てみる: done to see what comes of it ("try wearing")
    bool expectation = false; // はず, に違いない: what the speaker expects of a doer the sentence must name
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

// For each word, how many words the modality ending that starts there takes (なければならない,
// てもいい, かもしれない, as japanese-endings.tsv lists them, after a word that can carry one); 0 where none
// starts.
std::vector<std::size_t> ModalityEndingLengths(const std::vector<TMorpheme>& words);

// How many words at `at` join a noun to the copula's negative after them: 2 for で and は (医者ではない),
// 1 for じゃ (医者じゃありません), 0 where no negated copula follows.
std::size_t NegatedCopulaParticles(const std::vector<TMorpheme>& words, std::size_t at);

// Where the ending of the predicate whose last content word is at `head` stops: after the auxiliaries,
// helper verbs and particles that build its tense, polarity, modality, voice and request (ませんでした,
// ではない, てもいい, なければならない, ている, てください), before a particle that joins another clause.
std::size_t PredicateEndingEnd(const std::vector<TMorpheme>& words, std::size_t head);

// What the ending words (head, end) say about the predicate at `head`; `words` holds its words only.
TJapanesePredicate ReadPredicateEnding(const std::vector<TMorpheme>& words, std::size_t head, std::size_t end);

// The sentence's phrases and predicate, or nothing for a sentence of a shape not handled (several
// clauses, no predicate, more than a bounded number of words). A clause in plain form before a noun is
// that noun's relative clause. Linear in its length.
std::optional<TJapaneseClause> ChunkClause(const std::vector<TMorpheme>& words);
