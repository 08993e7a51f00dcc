#pragma once

#include "engine/dictionary/Edict.h"
#include "engine/dictionary/GlossIndex.h"
#include "engine/dictionary/JapaneseWordChooser.h"
#include "engine/english/EnglishAnalysis.h"
#include "engine/english/EnglishParser.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// English to polite Japanese, one sentence at a time: the sentence is parsed (Link Grammar), its linkage
// read into a clause, the clause's words chosen for their slots, and the Japanese written in its own
// order with particles, counters and a conjugated predicate.
// The Japanese writing of a name spelt in English ("Tom" トム), or nothing when it has none.
using TNameWriter = std::function<std::optional<std::string>(std::string_view name)>;

class TEnglishToJapanese {
public:
    // Loads the Link Grammar English dictionary and indexes the EDICT glosses; throws EEngineError
    // (naming the Debian packages) when the parser cannot load. The dictionary must outlive this object.
    explicit TEnglishToJapanese(const TEdict& edict);

    // As above, with the parser loaded and the glosses indexed already.
    // With a name writer, a capitalised word the dictionary's glosses do not give is written by it.
    TEnglishToJapanese(std::shared_ptr<const TGlossIndex> index, std::unique_ptr<const TEnglishParser> parser,
                       TNameWriter names = {});
    TEnglishToJapanese(const TEnglishToJapanese&) = delete;
    TEnglishToJapanese& operator=(const TEnglishToJapanese&) = delete;
    ~TEnglishToJapanese();

    // The polite Japanese of one English sentence (UTF-8, its end mark included when it has one), or
    // nothing when the parser finds no linkage within its time bound or the structure is beyond the
    // rules (the caller then falls back to the word gloss). With `dropSubject`, the subject the sentence
    // was given for the parser's sake is left out of the Japanese. Safe to call from many threads.
    std::optional<std::string> TranslateSentence(std::string_view sentence, bool dropSubject = false) const;

    // The Japanese of an analysed clause, ended with the Japanese form of the end mark ("." "?" "!" or
    // none); nothing when a word of it cannot be placed.
    std::optional<std::string> Generate(const TClause& clause, std::string_view endMark) const;

    // The word chooser, for callers that need single words.
    const TWordChooser& Chooser() const { return *chooser_; }

    // The counters and time words, read from the data files (defined in the source).
    struct TTables;

private:
    void ReadTables();
    // The Japanese of "Failed to V the N" read as "I could not V the N", said as the act's failure where
    // the act is a noun of action with its object (ファイルの保存に失敗しました); else as it is.
    std::string AsFailure(const std::string& japanese, std::string_view fullSentence) const;
    // "To print the report, click Print": the purpose that opens an instruction or a help sentence says
    // what it takes (報告書を印刷するには、...); nothing when the line opens with no such purpose.
    std::optional<std::string> OpeningPurpose(std::string_view sentence, std::string_view endMark, bool dropSubject) const;
    // The first reading of a sentence the rules can place: its clause and its Japanese. A subject that
    // repeats the one of `previous` (a clause before it) is left out.
    std::optional<std::pair<TClause, std::string>> TranslateClause(std::string_view sentence, std::string_view endMark,
                                                                          bool dropSubject, const TClause* previous) const;

    std::unique_ptr<const TEnglishParser> parser_;
    std::unique_ptr<const TWordChooser> chooser_;
    std::unique_ptr<const TTables> tables_;
    TNameWriter names_;
};
