#pragma once

#include "engine/ClauseTree.h"
#include "engine/english/EnglishPronouns.h"

#include <string>
#include <vector>

// English sentences from a small clause structure: word order, agreement, tense, aspect, negation,
// do-support, articles and plurals. Words come in as base forms (lower case, or capitalised names).

enum class TArticle { None, Indefinite, Definite };

// A noun phrase before it is written: "the red cars", "two books", "my friend", "I".
struct TEnglishNoun {
    std::string head;                     // base form: "car", "listen"; a pronoun in its subject form
    std::vector<std::string> adjectives;  // before the head, in order
    std::string determiner;               // written as it is ("my", "this", "whose"); wins over the article
    std::string number;                   // "two": the noun is then plural
    std::string after;                    // written after the head ("on the desk", "of the school")
    TArticle article = TArticle::None;    // used when there is no determiner and no number
    bool plural = false;
    bool pronoun = false;                 // head is a personal pronoun ("I", "we", "you", "he" ...)
};

// The noun phrase as the subject of a clause, or (objectCase) in any other place: pronouns take their
// object form ("me", "us", "them"), "a" becomes "an" before a vowel, numbers and plurals inflect the head.
std::string WriteNoun(const TEnglishNoun& noun, bool objectCase);

// The agreement class of a noun used as subject.
TAgreement AgreementOf(const TEnglishNoun& noun);

// A clause with its parts already in English.
struct TEnglishSentence {
    bool hasSubject = true;        // false: an imperative ("Please close the window.")
    bool impliedSubject = false;   // the source left the subject out; the pronoun is a guess
    TEnglishNoun subject;
    bool existential = false;      // "there is/are": the subject is what exists, written after the verb
    std::string verb;              // base form, may be several words ("listen to", "be good at"); "be" for the copula
    TTense tense = TTense::Present;
    TMood mood = TMood::Statement;
    TModalities modalities;        // at most one that takes the verb group's head (a modal, "have to", "want to")
    TVoice voice = TVoice::Active; // Passive: "be" with the past participle
    bool progressive = false;
    bool perfect = false;          // "have done"
    bool negative = false;
    std::string frequency;         // "always", "often": before the main verb
    std::vector<std::string> complements; // after the verb, in order: objects, predicate, places, manner, times
    std::string questionWord;      // "what", "where": first in the sentence
    bool questionWordIsSubject = false; // "Who came?": no inversion
    bool subjectUnsaid = false;    // a message that leaves its subject out: "Cannot open the file."
};

// Whether the generator can write the clause's features: one head-taking modality at most, no past of a
// modal that has none ("must not"), no progressive passive.
bool CanWriteFeatures(const TEnglishSentence& clause);

// The whole sentence with a capital first letter and its end mark ("." or "?", "!" when `exclaim`).
std::string WriteClause(const TEnglishSentence& clause, bool exclaim);

// The clause's words as they stand inside a longer sentence: no capital added, no end mark.
std::string WriteClauseWords(const TEnglishSentence& clause);

// The end mark the clause takes when it closes the sentence.
char EndMark(const TEnglishSentence& clause, bool exclaim);

// The determiner that names an owner: a pronoun's possessive ("my", "their"), otherwise the noun with
// "'s" ("Ken's", "the teacher's").
std::string OwnerDeterminer(const TEnglishNoun& owner);
