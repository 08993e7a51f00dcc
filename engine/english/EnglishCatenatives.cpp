/*
 * Reads the catenative verbs from their data table on the first lookup and keeps them for the life
 * of the program, so a returned row stays valid.
 */
#include "engine/english/EnglishCatenatives.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::string_view CatenativesFileName = "catenatives.tsv";
constexpr std::string_view StemWay = "stem";

std::vector<TCatenativeVerb> ReadCatenatives()
{
    std::vector<TCatenativeVerb> verbs;
    for (const auto& row : DataRows(EngineDataFile(CatenativesFileName))) {
        // A row with fewer than five fields is passed over; the sixth, the nominaliser, may be
        // missing and is then empty.
        if (row.size() < 5) {
            continue;
        }
        // Forms are compared whole: "to-person,ing" sets takesPersonTo and takesIng but leaves
        // takesTo false.
        const std::vector<std::string_view> forms = SplitFields(row[1], ',');
        TCatenativeVerb verb;
        verb.english = row[0];
        verb.takesTo = std::find(forms.begin(), forms.end(), "to") != forms.end();
        verb.takesIng = std::find(forms.begin(), forms.end(), "ing") != forms.end();
        verb.takesPersonTo = std::find(forms.begin(), forms.end(), "to-person") != forms.end();
        verb.onStem = row[2] == StemWay;
        verb.japanese = row[3];
        verb.conjugationClass = row[4];
        verb.nominaliser = row.size() > 5 ? std::string(row[5]) : std::string();
        verbs.push_back(std::move(verb));
    }
    return verbs;
}

} // namespace

const TCatenativeVerb* FindCatenativeVerb(std::string_view english)
{
    static const std::vector<TCatenativeVerb> verbs = ReadCatenatives();
    // The match is exact, and with duplicate rows the first one wins.
    const auto found = std::find_if(verbs.begin(), verbs.end(), [&](const TCatenativeVerb& verb) { return verb.english == english; });
    return found == verbs.end() ? nullptr : &*found;
}
