#pragma once

#include <string>
#include <string_view>

// The verbs whose object is an act ("started to rain", "enjoy driving", "forgot to lock"), read from the
// data file catenatives.tsv: the forms of the act each takes in English, and how Japanese joins the two.
struct TCatenativeVerb {
    std::string english;       // "start"
    bool takesTo = false;      // "started to rain"
    bool takesIng = false;     // "started raining"
    bool takesPersonTo = false; // "told me to rest": the person told or asked, then the act
    bool onStem = false;       // the act's stem before the verb (降り始める); else the act as a noun
    std::string japanese;      // 始める
    std::string conjugationClass;
    std::string nominaliser;   // of an act as a noun: のを, のが, ことに
};

// The row of a verb by its English base form, or null.
const TCatenativeVerb* FindCatenativeVerb(std::string_view english);
