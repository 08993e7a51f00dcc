#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The clause tree that both directions share. An analyser turns a sentence of its language into a tree of
// clauses whose words are still that language's (base forms: "go", 行く); a generator writes a tree as a
// sentence. Between them stand the features of each predicate (tense, polarity, aspect, voice, mood and
// a set of modalities), its arguments by role, and the clauses inside it: relatives on noun phrases,
// adverbial clauses with their connectives, complements, purposes, and clauses joined by "and" or "but".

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
    Offer,         // would you like (a thing), はいかがですか
    Need,          // need to, 必要がある
    Shall,         // an offer or a suggestion asked: shall I, ましょうか
    Suggestion,    // "you should" as advice for the listener's own good, ほうがいい (Should stays the duty, べきだ)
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

struct TMarkedPhrase;
struct TClause;

// A noun phrase: its head with what stands before it, the phrases that qualify it, and the clauses that
// describe it.
struct TNounPhrase {
    std::string head;                   // base form; English lower case and singular, a name as written
    std::string reading;                // of a Japanese head that is one word: its reading in hiragana, which
                                        // tells a word's senses apart (MeCab's, as EDICT keys them); may be empty
    bool plural = false;
    bool name = false;                  // a name, not a common noun
    std::string determiner;             // "the", "this", "my", "every", "last" ...; この, あの
    std::string possessor;              // "John" of "John's book", 田中 of 田中さんの本
    std::string number;                 // "two", "3"
    std::vector<std::string> modifiers; // adjectives and nouns before the head, in order
    std::vector<TMarkedPhrase> markedPhrases; // "on the table" of "the cat on the table"
    std::string conjunction;            // "and", "or", と: the phrase is its parts, joined
    std::vector<TNounPhrase> parts;     // "apples", "oranges" of "apples and oranges"
    std::vector<TClause> relatives;     // "that you sent" of "the letter that you sent", 送った of 送った手紙
};

// A noun phrase with the word that gives it its role: an English preposition ("on", "to") or a
// Japanese particle (に, で, から).
struct TMarkedPhrase {
    std::string marker;
    TNounPhrase object;
};

enum class TClauseKind { Statement, YesNoQuestion, WhQuestion, Command };

// The role of a question word in its clause.
enum class TQuestionRole { None, Subject, Object, Predicate, Adverb };

// One clause: its predicate with the predicate's features, its arguments by role, its adverbials, and the
// clauses it holds.
struct TClause {
    TClauseKind kind = TClauseKind::Statement;
    TEmbedding embedding = TEmbedding::Main;
    TRelativeGap gap = TRelativeGap::Object; // of a relative clause: the part that is its noun
    std::string gapPreposition; // of a relative clause on a preposition's object: "with" of "the people I work with"
    std::string questionWord; // "what", "where", "how much", 何, どこ ...
    TQuestionRole questionRole = TQuestionRole::None;
    std::optional<TNounPhrase> subject;
    bool existential = false; // "there is", ある/いる: the subject is what exists
    std::string verb;         // the predicate's base form; "be" or だ for the copula
    std::string predicateClass; // of a Japanese predicate: its conjugation class as EDICT tags it (v5k, v1,
                                // vs-i, adj-i, adj-na, n), so that a writer can conjugate it; empty when unknown
    std::string predicateReading; // of a Japanese predicate: the reading of the word that carries its sense (the
                                  // noun of 勉強する), as the head's reading of a noun phrase; may be empty
    std::string direction;        // of a Japanese predicate: 行く or 来る after its て (持って来る: bring, 帰って来る:
                                  // come back), which makes a verb of its own in English; empty for none
    std::string benefactive;      // of a Japanese predicate: the verb of giving after its て (くれる, もらう, あげる), the
                                  // act done for someone, which English says with "for" or "have"; empty for none
    std::string subjectParticle; // of a Japanese subject: は, が or も as the sentence said it; empty: the writer chooses
    bool past = false;
    bool negative = false;
    bool progressive = false;
    bool perfect = false;
    bool future = false;      // "will"; with past, "was going to"
    TVoice voice = TVoice::Active;
    std::optional<TNounPhrase> causee; // of a causative: "me" of "made me clean", 私 of 私に掃除させた
    std::string causer;       // of a causative: "make" or "let", the verb that makes or lets one act
    TModalities modalities; // can, want to, must, don't have to, may I, might, should, could you, have never ...
    bool unsettledPast = false; // "I could swim": a past ability only where a past time or clause says so ("could
                                // help you tomorrow" is no past); a writer leaves an unsettled one alone
    std::string liking;   // "like" or "love" of "I like to read", 好き of 読むのが好き: the verb is what is liked
    std::string catenative; // "start" of "started to rain", "enjoy" of "enjoy driving": the verb is the act it takes
    bool please = false;
    bool suggestion = false; // let's, ましょう
    std::optional<TNounPhrase> object;
    std::optional<TNounPhrase> indirectObject;
    std::optional<TNounPhrase> nounPredicate; // "a student" of "he is a student"
    std::string adjectivePredicate;           // "red" of "the car is red"
    std::optional<TNounPhrase> measure;       // "twenty years" of "twenty years old"
    TDegree degree = TDegree::Plain;          // of the adjective predicate
    std::optional<TNounPhrase> standard;      // "Ken" of "taller than Ken", "yours" of "as big as yours"
    std::vector<TMarkedPhrase> markedPhrases; // places, directions, partners, instruments ...
    std::vector<TNounPhrase> times;           // "yesterday", "every day", "last week"
    std::vector<std::string> adverbs;         // "very", "slowly", "here"
    std::string connective;                   // of a clause joined to another: "when", "because", "if"
    bool beforeMain = false;                  // that joined clause comes first: "When she was young, ..."
    std::vector<TClause> adverbialClauses;    // "when I got home" of "When I got home, she was reading"
    std::vector<TClause> complements;         // "(that) he is right" of "I think he is right"
    std::vector<TClause> sequence;            // "went to the library" of "went to the library and studied": done first
    std::vector<TClause> infinitives;         // "to meet him" of "went to the station to meet him"
};
