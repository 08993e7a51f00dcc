#pragma once

#include <cstdint>

// The features of a clause's predicate, the part of the clause tree that both directions share: what the
// analysers find at the end of a verb group and what the generators write there.

enum class TTense { Present, Past, Future };
enum class TMood { Statement, Question, Request, Suggestion }; // Suggestion: "let's", ましょう
enum class TVoice { Active, Passive, Causative };

// Where a clause stands in its sentence: the main clause, or one inside or beside it.
enum class TEmbedding {
    Main,
    Relative,   // on a noun: "the letter that you sent", 送った手紙
    Adverbial,  // with a connective: "when I got home", 帰ったとき
    Complement, // "I think that ...", と思います
    Purpose,    // "to meet him", 会うために
    Comparison, // "than I thought", 思ったより
    Coordinate, // joined by "and" or "but": …て, …が
};

// The degree a clause's adjective is said in: "tall", "taller than", "as tall as"; "the tallest" is a
// modifier of its noun.
enum class TDegree { Plain, More, AsMuch };

// The part a relative clause leaves out, since it is the noun the clause describes.
enum class TRelativeGap { Subject, Object, Place };

// What the speaker says about the act besides tense and polarity; several may hold at once.
enum class TModality : std::uint8_t {
    Can,           // ability: can, 話せる, 起きられる
    Want,          // want to, たい
    May,           // permission: may, てもいい
    Must,          // obligation: have to, must, なければならない
    NeedNot,       // no obligation: don't have to, なくてもいい
    MustNot,       // prohibition: must not, てはいけない
    Might,         // possibility: might, かもしれない
    Should,        // should, べきだ
    MustBe,        // certainty: must be, に違いない
    Experience,    // have (never) done, たことがある
    TooMuch,       // too much, すぎる
    PoliteRequest, // could you, ていただけますか
};

// A set of modalities, small enough to copy.
class TModalities {
public:
    TModalities() = default;
    TModalities(TModality only) { Add(only); }

    bool Has(TModality modality) const { return (bits_ & Bit(modality)) != 0; }
    bool Empty() const { return bits_ == 0; }
    void Add(TModality modality) { bits_ |= Bit(modality); }
    void Remove(TModality modality) { bits_ &= ~Bit(modality); }

private:
    static std::uint32_t Bit(TModality modality) { return std::uint32_t{1} << static_cast<unsigned>(modality); }
    std::uint32_t bits_ = 0;
};
