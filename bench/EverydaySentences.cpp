/*
 * Fills a list of distinct sentences in two stages that share one duplicate filter: the sources of
 * a quality set, then the output of TSentenceMaker until the requested count is reached. The maker
 * turns draws from one seeded generator into indices into constant word tables and a choice of
 * template. A piece travels as lower-case words with its end mark held apart, so that it can be
 * finished alone or joined to others before the capital and the mark go on. Each draw advances the
 * same generator, so the order of the draws and the sizes of the tables are part of the result:
 * changing either changes the sentences that follow.
 */
#include "EverydaySentences.h"

#include "support/QualitySet.h"

#include <array>
#include <cctype>
#include <random>
#include <string_view>
#include <unordered_set>

namespace {

// Agreement classes, not full grammar: Third selects the -s form, "doesn't", "does" and "is",
// First matters only for "am", and Second and Plural behave alike.
enum class TPerson { First, Second, Third, Plural };

struct TSubject {
    std::string_view words;
    TPerson person;
};

// The base form serves after "do", "did", "will", "can", "want to" and "please"; `third` and
// `past` appear only in positive statements, and `ing` only in the progressive.
struct TVerb {
    std::string_view base, third, past, ing;
    // Must not be empty: the picker takes a remainder by the list's size, and a size of zero would
    // divide by zero.
    std::vector<std::string_view> complements; // objects, or where an intransitive verb goes
    bool stative;                               // no progressive ("I am knowing")
};

enum class TForm { Present, Past, Negative, PastNegative, Question, PastQuestion, Progressive, Future, Can, CanQuestion, Want, Request };
// Has to match the number of TForm values, since a drawn number is cast straight to the enum. Too
// small and the last forms never appear; too large and Clause() can return a piece without words,
// which Finish() cannot take.
constexpr int FormCount = 12;

// The size is written out, so it must grow with the list; a size above the number of entries would
// leave subjects with empty words, which are drawn like the rest.
constexpr std::array<TSubject, 12> Subjects{{{"I", TPerson::First},
                                             {"you", TPerson::Second},
                                             {"we", TPerson::Plural},
                                             {"they", TPerson::Plural},
                                             {"he", TPerson::Third},
                                             {"she", TPerson::Third},
                                             {"my brother", TPerson::Third},
                                             {"the teacher", TPerson::Third},
                                             {"Tom", TPerson::Third},
                                             {"the children", TPerson::Plural},
                                             {"my friends", TPerson::Plural},
                                             {"our neighbour", TPerson::Third}}};

const std::vector<TVerb>& Verbs()
{
    // Built on the first call and kept until the program ends, so the references and views that
    // Clause() takes into it stay valid.
    static const std::vector<TVerb> verbs{
        {"eat", "eats", "ate", "eating", {"breakfast", "an apple", "sushi", "rice", "bread", "lunch"}, false},
        {"drink", "drinks", "drank", "drinking", {"coffee", "tea", "water", "milk"}, false},
        {"read", "reads", "read", "reading", {"a book", "the newspaper", "a letter", "a magazine"}, false},
        {"write", "writes", "wrote", "writing", {"a letter", "an email", "a report", "a story"}, false},
        {"buy", "buys", "bought", "buying", {"a new car", "some bread", "a ticket", "flowers", "a present"}, false},
        {"see", "sees", "saw", "seeing", {"a bird", "a movie", "the mountain", "a dog"}, true},
        {"watch", "watches", "watched", "watching", {"television", "a movie", "the game"}, false},
        {"study", "studies", "studied", "studying", {"English", "Japanese", "history", "music"}, false},
        {"play", "plays", "played", "playing", {"tennis", "the piano", "soccer", "games"}, false},
        {"open", "opens", "opened", "opening", {"the window", "the door", "the box"}, false},
        {"clean", "cleans", "cleaned", "cleaning", {"the room", "the kitchen", "the car"}, false},
        {"cook", "cooks", "cooked", "cooking", {"dinner", "curry", "fish"}, false},
        {"visit", "visits", "visited", "visiting", {"the museum", "the hospital", "Kyoto", "the old temple"}, false},
        {"call", "calls", "called", "calling", {"the doctor", "a taxi", "the office"}, false},
        {"wash", "washes", "washed", "washing", {"the dishes", "the car", "the clothes"}, false},
        {"use", "uses", "used", "using", {"a computer", "the phone", "a dictionary"}, false},
        {"help", "helps", "helped", "helping", {"the old man", "the students", "the new teacher"}, false},
        {"like", "likes", "liked", "liking", {"cats", "dogs", "music", "apples", "summer"}, true},
        {"have", "has", "had", "having", {"a cat", "two brothers", "a car", "a headache"}, true},
        {"know", "knows", "knew", "knowing", {"the answer", "the way", "that song"}, true},
        {"go", "goes", "went", "going", {"to school", "to the station", "to the park", "home", "to the library", "to Tokyo"}, false},
        {"come", "comes", "came", "coming", {"home", "to the office", "here"}, false},
        {"walk", "walks", "walked", "walking", {"to the station", "in the park"}, false},
        {"swim", "swims", "swam", "swimming", {"in the river", "in the sea"}, false},
        {"work", "works", "worked", "working", {"at the bank", "in the garden", "at home"}, false},
        {"sleep", "sleeps", "slept", "sleeping", {"well", "on the sofa"}, false},
        {"run", "runs", "ran", "running", {"in the park", "to school"}, false},
    };
    return verbs;
}

// Entries with words bring their own leading space because the templates append them directly
// after the complement.
constexpr std::array<std::string_view, 5> HabitualTimes{"", " every day", " every morning", " on Sundays", " after school"};
// Past forms draw from this separate list so that tense and time agree; for "read", whose past
// looks like its base, the time is what tells "they read a book yesterday" from a present habit.
constexpr std::array<std::string_view, 5> PastTimes{" yesterday", " last week", " this morning", " last night", " two days ago"};
constexpr std::array<std::string_view, 4> FutureTimes{" tomorrow", " next week", " tonight", ""};
constexpr std::array<std::string_view, 2> NowTimes{"", " now"};

// Things and how they are, for the copula.
constexpr std::array<std::string_view, 8> Things{"this book", "the weather", "that movie", "my room",
                                                 "the station", "Tokyo", "the coffee", "this question"};
// Paired with Things at random, so the sentences are grammatical but need not be sensible: "the
// weather is expensive" can occur.
constexpr std::array<std::string_view, 10> Adjectives{"interesting", "nice", "hot", "cold", "big",
                                                      "small", "expensive", "easy", "difficult", "quiet"};

// Joins clauses into the longer sentences a user writes too; the parser's work grows fast with length.
constexpr std::array<std::string_view, 6> Connectives{", because ", " and ", ", but ", " when ", ", so ", " after "};

// One clause, in lower case where a sentence would begin with a capital, and the mark that ends it.
struct TPiece {
    std::string words;
    char mark;
};

class TSentenceMaker {
public:
    // Of twenty sentences, thirteen are one clause, five two and two three.
    std::string Next()
    {
        const std::size_t share = Pick(20);
        const int clauses = share < 13 ? 1 : share < 18 ? 2 : 3;
        if (clauses == 1) {
            return Finish(Piece());
        }
        // Each draw is a statement of its own, which fixes the order: clause, connective, clause.
        // A question could not stand here, because the joined sentence ends in a full stop
        // whatever its parts were.
        std::string words = Statement();
        for (int c = 1; c < clauses; ++c) {
            words += PickFrom(Connectives);
            words += Statement();
        }
        return Finish({words, '.'});
    }

private:
    // Returns 0 to count - 1; `count` must not be zero. The standard fixes the output of mt19937
    // but not that of its distributions, so the plain remainder gives the same picks with every
    // standard library.
    std::size_t Pick(std::size_t count) { return generator_() % count; }

    template <typename TList>
    std::string_view PickFrom(const TList& list)
    {
        return list[Pick(list.size())];
    }

    TPiece Piece() { return Pick(4) == 0 ? Copula() : Clause(); }

    // A clause that is neither a question nor a request, to be joined to others.
    std::string Statement()
    {
        // Draws again until a piece fits. A copula passes in 3 of 4 cases and a clause in 8 of 12
        // forms, so 1/4 * 3/4 + 3/4 * 2/3 = 11/16 of the draws are kept. Rejected pieces have
        // advanced the generator too.
        for (;;) {
            TPiece piece = Piece();
            // The mark alone is not enough: a request also ends in a full stop and is known only
            // by its first word.
            if (piece.mark == '.' && !piece.words.starts_with("please ")) {
                // The move is needed to avoid a copy, as a member of a local variable is not moved
                // implicitly on return.
                return std::move(piece.words);
            }
        }
    }

    TPiece Copula()
    {
        // Thing and adjective are drawn in separate statements; inside one concatenation their
        // order would be unspecified and could differ between compilers.
        const std::string thing(PickFrom(Things));
        const std::string adjective(PickFrom(Adjectives));
        switch (Pick(4)) {
        case 0: return TPiece{thing + " is " + adjective, '.'};
        case 1: return TPiece{thing + " was very " + adjective, '.'};
        case 2: return TPiece{thing + " is not " + adjective, '.'};
        default: return TPiece{"is " + thing + " " + adjective, '?'};
        }
    }

    // Draws subject, verb, complement and form in that order, then at most one time in the chosen
    // template. With a single draw per return expression, the unspecified order in which operands
    // of + are evaluated cannot change the result.
    TPiece Clause()
    {
        const TSubject& subject = Subjects[Pick(Subjects.size())];
        const TVerb& verb = Verbs()[Pick(Verbs().size())];
        const std::string complement(PickFrom(verb.complements));
        auto form = static_cast<TForm>(Pick(FormCount));
        // Stative verbs fall back to the present, which therefore comes up for them in 2 of 12
        // draws instead of 1.
        if (form == TForm::Progressive && verb.stative) {
            form = TForm::Present;
        }
        const std::string who(subject.words);
        const bool third = subject.person == TPerson::Third;
        const std::string rest = " " + complement;
        switch (form) {
        case TForm::Present:
            return TPiece{who + " " + std::string(third ? verb.third : verb.base) + rest + std::string(PickFrom(HabitualTimes)), '.'};
        case TForm::Past: return TPiece{who + " " + std::string(verb.past) + rest + std::string(PickFrom(PastTimes)), '.'};
        case TForm::Negative:
            return TPiece{who + (third ? " doesn't " : " don't ") + std::string(verb.base) + rest + std::string(PickFrom(HabitualTimes)), '.'};
        case TForm::PastNegative:
            return TPiece{who + " didn't " + std::string(verb.base) + rest + std::string(PickFrom(PastTimes)), '.'};
        case TForm::Question:
            // The auxiliary carries the person, so the verb stays in its base form: "does he eat
            // sushi every day", not "eats".
            return TPiece{(third ? "does " : "do ") + who + " " + std::string(verb.base) + rest + std::string(PickFrom(HabitualTimes)), '?'};
        case TForm::PastQuestion:
            return TPiece{"did " + who + " " + std::string(verb.base) + rest + std::string(PickFrom(PastTimes)), '?'};
        case TForm::Progressive: {
            const std::string be = subject.person == TPerson::First ? " am " : third ? " is " : " are ";
            return TPiece{who + be + std::string(verb.ing) + rest + std::string(PickFrom(NowTimes)), '.'};
        }
        case TForm::Future:
            return TPiece{who + " will " + std::string(verb.base) + rest + std::string(PickFrom(FutureTimes)), '.'};
        case TForm::Can: return TPiece{who + " can " + std::string(verb.base) + rest, '.'};
        case TForm::CanQuestion: return TPiece{"can " + who + " " + std::string(verb.base) + rest, '?'};
        case TForm::Want:
            return TPiece{who + (third ? " wants to " : " want to ") + std::string(verb.base) + rest, '.'};
        case TForm::Request: return TPiece{"please " + std::string(verb.base) + rest, '.'};
        }
        // No TForm value gets here; it gives a result for a number outside the enum.
        return {};
    }

    static std::string Finish(TPiece piece)
    {
        // `words` must not be empty, as front() on an empty string is undefined. The cast to
        // unsigned char keeps toupper within its allowed range where char is signed.
        piece.words.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(piece.words.front())));
        piece.words += piece.mark;
        return std::move(piece.words);
    }

    // A fixed seed: the same sentences on every run, so that runs compare.
    std::mt19937 generator_{20};
};

} // namespace

std::vector<std::string> EverydayEnglishSentences(std::size_t count)
{
    std::vector<std::string> sentences;
    std::unordered_set<std::string> seen;
    const auto add = [&](std::string sentence) {
        // The count is tested first, so once the list is full nothing more enters the set.
        // insert() copies the sentence, which leaves the original free to be moved into the list;
        // a duplicate is dropped.
        if (sentences.size() < count && seen.insert(sentence).second) {
            sentences.push_back(std::move(sentence));
        }
    };
    for (TQualityItem& item : LoadQualitySet(QualitySetPath("quality-en-ja.tsv"))) {
        add(std::move(item.source));
    }
    TSentenceMaker maker;
    // Counts accepted sentences, not attempts, so a duplicate just costs another round. The maker
    // starts afresh on each call, so a smaller count yields the beginning of a larger one's list.
    while (sentences.size() < count) {
        add(maker.Next());
    }
    return sentences;
}
