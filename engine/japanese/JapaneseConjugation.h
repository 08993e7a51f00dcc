#pragma once

#include <optional>
#include <string>
#include <string_view>

// Polite Japanese predicates from a dictionary form and its EDICT conjugation class ("v5k", "v1", "vs",
// "adj-i", "adj-na" ...), with the classes' endings read from the data file japanese-conjugation.tsv.
// A noun takes the class "n" and is written with the copula.

enum class TPredicateAspect {
    Simple,      // 読みます
    Progressive, // 読んでいます
    Wish,        // 読みたいです
    Potential,   // 読めます
    Obligation,  // 読まなければなりません
};

struct TPredicateForm {
    bool past = false;
    bool negative = false;
    TPredicateAspect aspect = TPredicateAspect::Simple;
    bool request = false;    // 読んでください; with negative, 読まないでください
    bool suggestion = false; // 読みましょう
};

// The polite predicate ("読みませんでした", "静かです", "赤くないです", "学生でした"), or nothing when the
// class is unknown or the word does not end as its class says. A verb of class "vs" is the noun part
// ("勉強" gives "勉強します").
std::optional<std::string> PolitePredicate(std::string_view dictionaryForm, std::string_view conjugationClass,
                                           const TPredicateForm& form);

// The form that stands before a noun: an i-adjective or verb as it is, a na-adjective with な, a noun
// with の.
std::string Attributive(std::string_view dictionaryForm, std::string_view conjugationClass);

// The form that modifies a verb: an i-adjective with く (遅く, よく), a na-adjective with に (静かに); nothing
// for other classes.
std::optional<std::string> Adverbial(std::string_view dictionaryForm, std::string_view conjugationClass);

// Whether the class is one this unit conjugates (a verb or adjective class, or "n").
bool IsKnownClass(std::string_view conjugationClass);

// Whether the class is a verb class ("v1", "v5r", "vs" ...), as opposed to an adjective or a noun.
bool IsVerbClass(std::string_view conjugationClass);

// The godan verb that a potential form comes from, by the conjugation table ("話せる" from "話す": the
// potential stem before る becomes the class's ending); empty when no godan class fits.
std::string GodanOfPotential(std::string_view potential);
