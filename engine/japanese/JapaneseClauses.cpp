#include "engine/japanese/JapaneseClauses.h"

#include "engine/DataText.h"
#include "engine/EngineData.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::string_view ConnectiveFile = "japanese-connectives.tsv";

struct TConnective {
    std::string_view surface;
    std::string_view english;
    TConnectivePlace place = TConnectivePlace::Lead;
    bool comma = false;
    bool drop = false;
    bool relative = false;
    bool noun = false; // may follow a noun and の
    bool general = false;
    bool same = false;
    bool copula = false;   // may be the copula's own form after a noun
    bool negative = false; // only after a negative ending
    bool after = false;    // English says the first clause after the main one
    bool done = false;     // before a past main clause, what happened first
};

std::vector<TConnective> ReadConnectives()
{
    std::vector<TConnective> connectives;
    for (const std::vector<std::string_view>& fields : DataRows(EngineDataFile(ConnectiveFile))) {
        if (fields.size() < 3) {
            continue;
        }
        const std::string_view flags = fields.size() >= 4 ? fields[3] : std::string_view();
        connectives.push_back({fields[0], fields[1], fields[2] == "join" ? TConnectivePlace::Join : TConnectivePlace::Lead,
                               flags.find("comma") != std::string_view::npos, flags.find("drop") != std::string_view::npos,
                               flags.find("relative") != std::string_view::npos, flags.find("noun") != std::string_view::npos,
                               flags.find("general") != std::string_view::npos, flags.find("same") != std::string_view::npos,
                               flags.find("copula") != std::string_view::npos, flags.find("negative") != std::string_view::npos,
                               flags.find("after") != std::string_view::npos, flags.find("done") != std::string_view::npos});
    }
    return connectives;
}

const std::vector<TConnective>& Connectives()
{
    static const std::vector<TConnective> connectives = ReadConnectives();
    return connectives;
}

bool IsComma(const TMorpheme& word)
{
    return word.partOfSpeech == "記号" && word.subclass == "読点";
}

// A word that ends a predicate: a verb, an adjective or an auxiliary (the copula, ます, た, ない).
bool EndsPredicate(const TMorpheme& word)
{
    return word.partOfSpeech == "動詞" || word.partOfSpeech == "形容詞" || word.partOfSpeech == "助動詞";
}

// The words of the connective starting at `at`, or 0 when this connective does not stand there.
std::size_t MatchAt(const std::vector<TMorpheme>& words, std::size_t at, const TConnective& connective)
{
    // A connective can span several words, so surfaces are joined until they are as long as the
    // table's text. If 前 and に are separate words, 前に matches at the second one and the result is
    // 2.
    std::string text;
    for (std::size_t end = at; end < words.size() && text.size() < connective.surface.size(); ++end) {
        text += words[end].surface;
        if (text == connective.surface) {
            const std::size_t after = end + 1;
            // A connective that ends the sentence has no main clause after it and does not count.
            // The comma that some rows demand is checked but not included in the length, so
            // callers skip it themselves.
            if (after >= words.size() || (connective.comma && !IsComma(words[after]))) {
                return 0;
            }
            return after - at;
        }
    }
    return 0;
}

} // namespace

std::optional<TConnectiveMatch> ConnectiveAt(const std::vector<TMorpheme>& words, std::size_t at)
{
    if (at == 0 || at >= words.size()) {
        return std::nullopt;
    }
    // "書かなければならない": the ば of an obligation is no condition
    if (words[at].surface == "ば" && words[at - 1].baseForm == "ない" && at + 1 < words.size() &&
        (words[at + 1].baseForm == "なる" || words[at + 1].baseForm == "いける")) {
        return std::nullopt;
    }
    // the copula's own form right after a noun: 暇なら, 静かで
    const bool copulaForm = words[at].partOfSpeech == "助動詞" && words[at].baseForm == "だ" && words[at - 1].partOfSpeech == "名詞";
    // ず (食べず) and ない in its form before で (持たないで)
    const TMorpheme& before = words[at - 1];
    const bool afterNegative = before.partOfSpeech == "助動詞" &&
                               (before.baseForm == "ぬ" || (before.baseForm == "ない" && before.conjugationForm == "連用デ接続"));
    // "食べないでください", "忘れずにいる": a helper after the negative makes a request or a state of it
    const bool helperAfter = at + 1 < words.size() && words[at + 1].subclass == "非自立";
    // "遅くまで", "早くから": an adjective's stem before anything but て is an adverb of time, ending no clause
    const bool adverbOfAdjective = before.partOfSpeech == "形容詞" && before.conjugationForm == "連用テ接続";
    for (const TConnective& connective : Connectives()) {
        if (connective.negative != afterNegative || (connective.negative && helperAfter)) {
            continue;
        }
        if (adverbOfAdjective && !connective.surface.starts_with("て")) {
            continue;
        }
        // たら is the predicate's own word; every other connective follows one
        const bool placed = (connective.copula && copulaForm) ||
                            (connective.drop ? EndsPredicate(words[at - 1]) && words[at].partOfSpeech == "助動詞"
                                             : EndsPredicate(words[at - 1]) && words[at].partOfSpeech != "助動詞");
        // "学生のとき": a noun with の before a connective of time
        const bool afterNoun = !placed && connective.noun && at >= 2 && words[at - 1].partOfSpeech == "助詞" &&
                               words[at - 1].subclass == "連体化" && words[at - 2].partOfSpeech == "名詞";
        const std::size_t length = placed || afterNoun ? MatchAt(words, at, connective) : 0;
        // "知っているのではないか": の and で with は and a denial after them are the copula denied (it is not
        // that, or a guess), never ので (so)
        const bool copulaDenied = length > 0 && at + length + 1 < words.size() && words[at + length].surface == "は" &&
                                  (words[at + length + 1].baseForm == "ない" || words[at + length + 1].baseForm == "ある");
        if (length > 0 && !copulaDenied) {
            return TConnectiveMatch{length,    connective.english, connective.place,  connective.drop || copulaForm,
                                    connective.relative, afterNoun, connective.general, connective.same,
                                    connective.copula && copulaForm, connective.negative, connective.after, connective.done};
        }
    }
    return std::nullopt;
}

std::optional<TJapaneseJoin> SplitAtConnective(const std::vector<TMorpheme>& words)
{
    for (std::size_t at = 1; at + 1 < words.size(); ++at) {
        const std::optional<TConnectiveMatch> connective = ConnectiveAt(words, at);
        if (!connective) {
            continue;
        }
        std::size_t mainStart = at + connective->length;
        while (mainStart < words.size() && IsComma(words[mainStart])) {
            ++mainStart;
        }
        TJapaneseJoin join;
        join.first.assign(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(at));
        join.main.assign(words.begin() + static_cast<std::ptrdiff_t>(mainStart), words.end());
        join.english = connective->english;
        join.place = connective->place;
        join.relative = connective->relative;
        join.afterNoun = connective->afterNoun;
        join.general = connective->general;
        join.sameDoer = connective->sameDoer;
        join.negative = connective->negative;
        join.after = connective->after;
        join.done = connective->done;
        if (connective->copula) {
            // "暇なら": the noun is what one is, with the copula's plain form in place of its conditional
            TMorpheme copula = words[at];
            copula.surface = copula.baseForm = "だ";
            copula.conjugationForm = "基本形";
            join.first.push_back(copula);
            join.copula = true;
        }
        return join;
    }
    return std::nullopt;
}

std::optional<TJapaneseComplement> SplitAtComplement(const std::vector<TMorpheme>& words)
{
    for (std::size_t at = words.size(); at-- > 1;) {
        const TMorpheme& word = words[at];
        if (word.partOfSpeech != "助詞" || !EndsPredicate(words[at - 1])) {
            continue;
        }
        TJapaneseComplement complement;
        std::size_t mainStart = at + 1;
        // "来るって言ってた": って is the casual と of a quote
        if ((word.baseForm == "と" && word.subclass2 == "引用") || (word.baseForm == "って" && word.subclass == "格助詞")) {
            complement.kind = TComplementKind::Quote;
        } else if (word.baseForm == "か" && word.subclass.find("副助詞") != std::string::npos) {
            complement.kind = TComplementKind::Question;
            if (mainStart < words.size() && words[mainStart].baseForm == "どうか") {
                complement.kind = TComplementKind::Whether; // かどうか
                ++mainStart;
            } else if (mainStart + 1 < words.size() && words[mainStart].baseForm == "どう" && words[mainStart + 1].baseForm == "か") {
                complement.kind = TComplementKind::Whether; // かどうか, read as どう and か
                mainStart += 2;
            }
        } else {
            continue;
        }
        while (mainStart < words.size() && IsComma(words[mainStart])) {
            ++mainStart;
        }
        const bool mainHasVerb = std::any_of(words.begin() + static_cast<std::ptrdiff_t>(mainStart), words.end(),
                                             [](const TMorpheme& after) { return after.partOfSpeech == "動詞"; });
        // "…か知っていますか": the か that ends the sentence asks it; the one that ends what is asked
        // about comes before
        const bool endsTheSentence = std::all_of(words.begin() + static_cast<std::ptrdiff_t>(at) + 1, words.end(),
                                                 [](const TMorpheme& after) { return after.partOfSpeech == "記号"; });
        if (!mainHasVerb && complement.kind == TComplementKind::Question && endsTheSentence) {
            continue;
        }
        if (!mainHasVerb) {
            return std::nullopt;
        }
        complement.inner.assign(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(at));
        complement.main.assign(words.begin() + static_cast<std::ptrdiff_t>(mainStart), words.end());
        return complement;
    }
    return std::nullopt;
}
