#pragma once

#include "engine/ClauseTree.h"

#include <optional>
#include <string>
#include <string_view>

// Polite and plain Japanese predicates from a dictionary form and its EDICT conjugation class ("v5k", "v1", "vs",
// "adj-i", "adj-na" ...), with the classes' endings read from the data file japanese-conjugation.tsv and the
// endings of modalities from japanese-modality.tsv.
// A noun takes the class "n" and is written with the copula.

struct TPredicateForm {
    bool past = false;
    bool negative = false;
    bool progressive = false;   // 読んでいます
    TModalities modalities{};   // ability and wish change the verb (読めます, 読みたいです); one other adds its ending
    bool request = false;       // 読んでください; with negative, 読まないでください
    bool suggestion = false;    // 読みましょう
};

// The polite predicate ("読みませんでした", "静かです", "赤くないです", "学生でした"), or nothing when the
// class is unknown or the word does not end as its class says. A verb of class "vs" is the noun part
// ("勉強" gives "勉強します").
std::optional<std::string> PolitePredicate(std::string_view dictionaryForm, std::string_view conjugationClass,
                                           const TPredicateForm& form);

// The plain predicate that ends a clause inside another ("読む", "読まなかった", "静かだ", "学生ではない"), or
// nothing where PolitePredicate gives nothing; requests and suggestions have no plain form here.
std::optional<std::string> PlainPredicate(std::string_view dictionaryForm, std::string_view conjugationClass,
                                          const TPredicateForm& form);

// The て-form of any predicate with も after it, said of what holds all the same ("even if it rains":
// 降っても, 降らなくても, 忙しくても, 学生でも): the plain past with its た made て; nothing where
// PlainPredicate gives nothing.
std::optional<std::string> ConcessivePredicate(std::string_view dictionaryForm, std::string_view conjugationClass,
                                               TPredicateForm form);

// The form that stands before a noun: an i-adjective or verb as it is, a na-adjective with な, a noun
// with の.
std::string Attributive(std::string_view dictionaryForm, std::string_view conjugationClass);

// The form that modifies a verb: an i-adjective with く (遅く, よく), a na-adjective with に (静かに); nothing
// for other classes.
std::optional<std::string> Adverbial(std::string_view dictionaryForm, std::string_view conjugationClass);

// The passive or the causative of a verb in its dictionary form, itself a verb of class v1 ("書く":
// "書かれる", "書かせる"; "食べる": "食べられる", "食べさせる"; "掃除" of class vs: "掃除される", "掃除させる";
// くる: こられる, こさせる), or nothing for the active voice, a class that is no verb class, ある, or a word
// that does not end as its class says.
std::optional<std::string> VoiceForm(std::string_view dictionaryForm, std::string_view conjugationClass, TVoice voice);

// Whether the class is one this unit conjugates (a verb or adjective class, or "n").
bool IsKnownClass(std::string_view conjugationClass);

// Whether the class is a verb class ("v1", "v5r", "vs" ...), as opposed to an adjective or a noun.
bool IsVerbClass(std::string_view conjugationClass);

// The godan verb that a potential form comes from, by the conjugation table ("話せる" from "話す": the
// potential stem before る becomes the class's ending); empty when no godan class fits.
std::string GodanOfPotential(std::string_view potential);
