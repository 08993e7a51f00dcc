#pragma once

#include "engine/dictionary/Edict.h"
#include "engine/dictionary/JapaneseWordChoice.h"
#include "engine/english/EnglishGeneration.h"
#include "engine/japanese/JapaneseAnalysis.h"
#include "engine/japanese/JapaneseClauses.h"
#include "engine/japanese/JapanesePhrases.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Japanese to English by transfer: MeCab's words are chunked into phrases at their particles, the
// phrases take their English roles (subject, object, places, times) from the particles and the
// predicate, words are chosen for their slots, and the English sentence is generated.
// Where these rules decline a sentence, it goes through the shared clause tree instead
// (JapaneseTreeToEnglish.h), which refuses it in turn wherever it is not sure.
// The English spelling of a Japanese name from its writing and its reading (hiragana, may be empty), or
// nothing when it has none.
using TEnglishNameWriter = std::function<std::optional<std::string>(std::string_view name, std::string_view reading)>;

class TJapaneseToEnglish {
public:
    // Loads MeCab from the folder (throws EEngineError when it cannot) and the core lexicon. The
    // dictionary and the English word frequencies (used in word choice when given) must outlive it.
    // With a name writer, a proper noun the dictionary does not translate is written by it.
    TJapaneseToEnglish(const TEdict& edict, const std::string& mecabDictionaryDir,
                       const TEnglishFrequency* frequency = nullptr, TEnglishNameWriter names = {});

    // The English of one Japanese sentence (UTF-8, end mark included), or std::nullopt when the sentence
    // has a shape the rules do not handle (then the word gloss stands in).
    std::optional<std::string> TranslateSentence(std::string_view sentence) const;

    // The English of one sentence through the shared clause tree alone, or nothing where the tree or the
    // transfer is not sure of it; TranslateSentence takes it where its own rules decline.
    std::optional<std::string> TranslateThroughTree(std::string_view sentence) const;

    // The dictionary senses of a text that is a single word, up to three, most common first, joined by
    // "; "; std::nullopt when the text is not one known word.
    std::optional<std::string> WordSenses(std::string_view text) const;

    // Whether a noun phrase's words (MeCab's) name a person: a pronoun, a name or a noun such as 友達.
    bool NamesPerson(const std::vector<TMorpheme>& noun) const;

private:
    // An adjective MeCab took for an adverb before ある ("正しくありません"), made an adjective again.
    void MendAdjectivesReadAsAdverbs(std::vector<TMorpheme>& words) const;

    // A prefix MeCab splits from its noun (再 + 起動) joined to it where the dictionary knows the whole
    // word (再起動 "restart"), so that the prefix's sense is not lost.
    void JoinPrefixes(std::vector<TMorpheme>& words) const;

    // A noun of action MeCab files as a plain noun (ログイン, 最小 + 化) made one before する, where the
    // lexicon has it as a verb or the dictionary knows the whole word: "log in", "minimize", not "do login".
    void MarkNounsOfAction(std::vector<TMorpheme>& words) const;

    // "ファイルの保存に失敗しました": a message that an act failed, written as English messages are
    // ("Failed to save the file."); nothing for any other sentence.
    std::optional<std::string> TranslateFailure(const std::vector<TMorpheme>& words) const;

    // A sentence opened by a phrase and a comma (デフォルトでは、, 例えば、; sentence-openers.tsv): the
    // phrase's English before the rest ("By default, ..."); nothing when it opens with none, or the rest
    // is beyond the rules.
    std::optional<std::string> TranslateOpened(std::string_view sentence) const;
    // "メンテナンスのため、サービスを停止します": a noun and のため before a comma open a notice with its
    // cause, "Because of maintenance, ..."; nothing when the rest is beyond the rules.
    std::optional<std::string> TranslateCauseFirst(std::string_view sentence) const;


    // A line in the dictionary form with no end mark and no subject ("ファイルを開く", an item of a menu)
    // names a command: written as English menus write it ("Open the file"); nothing for any other line.
    std::optional<std::string> TranslateCommandLine(std::string_view sentence, const std::vector<TMorpheme>& words) const;

    // "読み込み中", "ファイルを保存中": the act under way, as a line of software says it ("Loading",
    // "Saving the file"); nothing for any other sentence.
    std::optional<std::string> TranslateUnderway(const std::vector<TMorpheme>& words) const;
    // "プログラムは実行中です": a thing named doing the act under way is the sentence of its progressive
    // (プログラムは実行しています: The program is running), to be read again; nothing for another sentence.
    std::optional<std::string> UnderwayAsProgressive(const std::vector<TMorpheme>& words) const;
    // "言語を変更するには、設定画面を開いてください": the purpose that opens an instruction, "To change the
    // language, please open the settings screen."; nothing for another sentence.
    std::optional<std::string> TranslatePurposeFirst(const std::vector<TMorpheme>& words) const;
    // "駐車禁止": a notice that forbids an act, "No parking"; nothing for another sentence.
    std::optional<std::string> TranslateForbidden(const std::vector<TMorpheme>& words) const;

    // The act a noun of action names (保存, 読み込み) with the words before it (its object and を, or a
    // phrase with its particle), as "to save the file" or "saving the file"; nothing when the rules
    // cannot write it.
    std::optional<std::string> ActPhrase(std::vector<TMorpheme> words, const TMorpheme& act, const TMorpheme& doing,
                                         bool infinitive) const;

    // The English clause of one chunked Japanese clause, or nothing when the rules are not sure of it.
    std::optional<TEnglishSentence> TransferClause(const TJapaneseClause& source) const;

    // Two clauses joined by a connective, as one English sentence; nothing when either is beyond the rules.
    // Inside a longer sentence (`inner`) its first letter is left as it is; after a condition (`toCome`)
    // the speaker's acts are yet to come.
    std::optional<std::string> TranslateJoined(const std::vector<TMorpheme>& words, bool inner = false, bool toCome = false) const;

    // A clause joined to clauses that are joined themselves (A ので、B て、C): English nests them the same
    // way; nothing when any is beyond the rules or the first clause's doer is left out.
    std::optional<std::string> TranslateNested(const std::vector<TMorpheme>& first, const TJapaneseJoin& join,
                                               const std::vector<TMorpheme>& rest) const;

    // "…てから、五年になります": the time gone by since an act ("It has been five years since …"), or
    // nothing when the main clause is not a span of time with なる.
    std::optional<std::string> TimeSince(const std::vector<TMorpheme>& act, const std::vector<TMorpheme>& main) const;

    // "もっと早く起きれば、間に合ったのに": what would have been, had the condition held, which did not
    // ("If I had got up earlier, I would have been in time"); nothing when the main clause does not end in
    // a past form and のに, or either clause is beyond the rules.
    std::optional<std::string> Counterfactual(const std::vector<TMorpheme>& condition, const std::vector<TMorpheme>& main) const;

    // A clause reported or asked about by the main clause after it (…と思います, …か知りません), as one
    // English sentence; nothing when either clause is beyond the rules.
    std::optional<std::string> TranslateComplement(const std::vector<TMorpheme>& words) const;

    // "…ようになりました": an act or an ability that holds now and did not before ("Now I can speak
    // Japanese"); nothing for any other sentence.
    std::optional<std::string> TranslateBecoming(const std::vector<TMorpheme>& words) const;

    TJapaneseAnalyser analyser_;
    TJapaneseLexicon lexicon_;
    TEnglishNameWriter names_;
};
