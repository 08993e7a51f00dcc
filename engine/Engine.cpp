#include "engine/Engine.h"

#include "engine/dictionary/NameScripts.h"
#include "engine/english/Fragments.h"
#include "engine/english/NounFragments.h"
#include "engine/english/OrderedGloss.h"
#include "engine/japanese/ClauseSplit.h"

#include <algorithm>
#include <array>
#include <exception>
#include <future>

namespace {

constexpr std::string_view LineBreak = "\r\n";
constexpr std::string_view SenseSeparator = "; ";
constexpr std::array<std::string_view, 7> EndMarks{"。", "．", ".", "!", "?", "！", "？"};
constexpr std::array<std::string_view, 3> Blanks{" ", "\t", "　"};
// A clause cut from a sentence is given an end mark, so that the rules read it as a sentence.
constexpr std::string_view ClauseEndMark = "。";
// Opening words of an English clause that are written small when the clause is not the sentence's first.
constexpr std::array<std::string_view, 19> SmallInside{"The", "A",  "An",  "It",  "This", "That",  "There",
                                                       "You", "He", "She", "We",  "They", "Please", "My",
                                                       "Your", "His", "Her", "Our", "Their"};

// The length of the end mark at the start of the text, or 0.
std::size_t EndMarkAt(std::string_view text)
{
    for (const std::string_view mark : EndMarks) {
        if (text.starts_with(mark)) {
            return mark.size();
        }
    }
    return 0;
}

std::string_view Trim(std::string_view text)
{
    bool trimmed = true;
    while (trimmed && !text.empty()) {
        trimmed = false;
        for (const std::string_view blank : Blanks) {
            if (text.starts_with(blank)) {
                text.remove_prefix(blank.size());
                trimmed = true;
            }
            if (text.ends_with(blank)) {
                text.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsAsciiLetterOrDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A full stop with a letter or digit on both sides and no blank after it is inside a name (config.ini,
// www.example.com, 2.3.1), never the end of a sentence.
// "9 a.m. to 6 p.m.", "e.g. a file": the stop after a letter that follows a stop ends an abbreviation,
// and a word in lower case after it goes on with the same sentence.
bool InsideAbbreviation(std::string_view line, std::size_t at)
{
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return line[at] == '.' && at >= 2 && letter(line[at - 1]) && line[at - 2] == '.' && at + 2 < line.size() && line[at + 1] == ' ' &&
           line[at + 2] >= 'a' && line[at + 2] <= 'z';
}

bool InsideName(std::string_view line, std::size_t at)
{
    return line[at] == '.' && at > 0 && at + 1 < line.size() && IsAsciiLetterOrDigit(line[at - 1]) &&
           IsAsciiLetterOrDigit(line[at + 1]);
}

// The text without its end marks.
std::string_view WithoutEndMarks(std::string_view sentence)
{
    bool removed = true;
    while (removed) {
        removed = false;
        for (const std::string_view mark : EndMarks) {
            if (sentence.ends_with(mark)) {
                sentence.remove_suffix(mark.size());
                removed = true;
            }
        }
    }
    return sentence;
}

// Whether a text is one word: English letters (with an apostrophe or hyphen inside), or Japanese with
// nothing that separates words.
bool IsOneEnglishWord(std::string_view text)
{
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'' || c == '-';
        if (!letter) {
            return false;
        }
    }
    return true;
}

std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

} // namespace

std::vector<std::string_view> SplitSentences(std::string_view line)
{
    std::vector<std::string_view> sentences;
    std::size_t start = 0;
    for (std::size_t at = 0; at < line.size();) {
        std::size_t markLength = EndMarkAt(line.substr(at));
        if (markLength == 0 || InsideName(line, at) || InsideAbbreviation(line, at)) {
            ++at;
            continue;
        }
        at += markLength;
        while ((markLength = EndMarkAt(line.substr(at))) != 0) {
            at += markLength;
        }
        const std::string_view sentence = Trim(line.substr(start, at - start));
        if (!sentence.empty()) {
            sentences.push_back(sentence);
        }
        start = at;
    }
    const std::string_view rest = Trim(line.substr(start));
    if (!rest.empty()) {
        sentences.push_back(rest);
    }
    return sentences;
}

// What is read before the engine is put together: the names and WordNet's counts are read on threads of
// their own from the first moment, beside the dictionary and the parser. A parser that is null is loaded
// by the engine while the glosses are indexed.
struct TEngine::TLoaded {
    TEdict edict;
    std::unique_ptr<const TEnglishParser> parser;
    std::unique_ptr<TNameDictionary> names;
    TEnglishFrequency englishFrequency;
};

TEngine::TLoaded TEngine::Load(const std::string& edictPath)
{
    auto names = std::make_unique<TNameDictionary>(NameDictionaryPathBeside(edictPath));
    TEnglishFrequency englishFrequency = TEnglishFrequency::LoadFolderInBackground(std::string(DefaultWordNetFolder));
    // The parser is made on this thread: Link Grammar keeps state for the thread that loads its
    // dictionary and never frees it when that thread ends.
    auto edict = std::async(std::launch::async, [&edictPath] { return TEdict::LoadFile(edictPath); });
    std::unique_ptr<const TEnglishParser> parser;
    std::exception_ptr parserError;
    try {
        parser = std::make_unique<const TEnglishParser>();
    } catch (...) {
        parserError = std::current_exception();
    }
    TEdict loaded = edict.get(); // a dictionary that cannot be read is reported first
    if (parserError) {
        std::rethrow_exception(parserError);
    }
    return {std::move(loaded), std::move(parser), std::move(names), std::move(englishFrequency)};
}

TEngine::TEngine(TEdict edict, const std::string& mecabDictionaryDir)
    : TEngine(TLoaded{std::move(edict), nullptr, std::make_unique<TNameDictionary>(std::string(DefaultNameDictionaryPath)),
                      TEnglishFrequency::LoadFolderInBackground(std::string(DefaultWordNetFolder))},
              mecabDictionaryDir)
{
}

TEngine::TEngine(const std::string& edictPath, const std::string& mecabDictionaryDir)
    : TEngine(Load(edictPath), mecabDictionaryDir)
{
}

TEngine::TEngine(TLoaded loaded, const std::string& mecabDictionaryDir)
    : edict_(std::move(loaded.edict))
    , englishFrequency_(std::move(loaded.englishFrequency))
    , names_(std::move(loaded.names))
{
    // The glosses are indexed once, for the word glosser and the word chooser, while MeCab loads.
    auto glossIndex = std::async(std::launch::async, [this] { return std::make_shared<const TGlossIndex>(edict_); });
    if (!loaded.parser) {
        loaded.parser = std::make_unique<const TEnglishParser>();
    }
    analyser_ = std::make_unique<TJapaneseAnalyser>(mecabDictionaryDir);
    japanese_ = std::make_unique<TJapaneseGlosser>(edict_, mecabDictionaryDir, &englishFrequency_);
    japaneseToEnglish_ = std::make_unique<TJapaneseToEnglish>(
        edict_, mecabDictionaryDir, &englishFrequency_,
        [this](std::string_view name, std::string_view reading) { return EnglishName(name, reading); });
    const std::shared_ptr<const TGlossIndex> index = glossIndex.get();
    english_ = std::make_unique<TEnglishGlosser>(index);
    japaneseCosts_ = std::make_unique<TJapaneseWordCosts>(mecabDictionaryDir);
    englishToJapanese_ = std::make_unique<TEnglishToJapanese>(index, std::move(loaded.parser),
                                                              [this](std::string_view name) { return JapaneseName(name); });
    orderedGlosser_ = std::make_unique<TOrderedGlosser>(
        englishToJapanese_->Chooser(), englishFrequency_, [this](std::string_view name) { return JapaneseName(name); },
        [this](std::string_view clause) { return TranslateEnglish(clause); });
    // Loaded whole before the first request, so that a service's memory and its answers settle at start
    // rather than under its first clients.
    englishFrequency_.WaitUntilRead();
    names_->WaitUntilRead();
}

TEngine::~TEngine() = default;

std::string TEngine::Translate(std::string_view source, TDirection direction) const
{
    // The words are held for the whole call, so a reload meanwhile changes nothing in it.
    const std::shared_ptr<const TUserDictionary> userWords = userWords_.load();
    const TUserDictionaryScope userWordsScope(userWords.get());
    std::string translation;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = source.find_first_of("\r\n", start);
        translation += TranslateLine(source.substr(start, end - start), direction);
        if (end == std::string_view::npos) {
            break;
        }
        translation += LineBreak;
        start = end + (source.compare(end, LineBreak.size(), LineBreak) == 0 ? LineBreak.size() : 1);
    }
    return translation;
}

namespace {

// The length of a step's number before its text ("1. Open the menu", "2) Click Save"), with the space
// after it; 0 where the line opens with none. "3.5 GB" is a number, not a step.
std::size_t StepNumberLength(std::string_view line)
{
    std::size_t digits = 0;
    while (digits < line.size() && digits < 3 && line[digits] >= '0' && line[digits] <= '9') {
        ++digits;
    }
    if (digits == 0 || digits + 2 > line.size() || (line[digits] != '.' && line[digits] != ')') || line[digits + 1] != ' ') {
        return 0;
    }
    return digits + 2;
}

} // namespace

std::string TEngine::TranslateLine(std::string_view line, TDirection direction) const
{
    // A numbered step keeps its number as written; only its text is translated (1. 設定メニューを開きます).
    if (const std::size_t step = direction == TDirection::EnglishToJapanese ? StepNumberLength(Trim(line)) : 0; step != 0) {
        const std::string_view trimmed = Trim(line);
        return std::string(trimmed.substr(0, step)) + TranslateLine(trimmed.substr(step), direction);
    }
    const std::vector<std::string_view> sentences = SplitSentences(line);
    if (direction == TDirection::EnglishToJapanese) {
        // "Loading...": its ellipsis would leave a word, whose senses say nothing of the program at work.
        if (std::optional<std::string> progress = TranslateProgressLine(Trim(line), englishToJapanese_->Chooser())) {
            return *progress;
        }
    }
    if (sentences.size() == 1) {
        const std::string_view word = WithoutEndMarks(sentences.front());
        if (direction == TDirection::JapaneseToEnglish) {
            if (std::optional<std::string> senses = japaneseToEnglish_->WordSenses(word)) {
                return *senses;
            }
        } else if (IsOneEnglishWord(word)) {
            std::string senses;
            for (const TEdictEntry* entry : english_->LookupAll(LowerAscii(word), 3)) {
                senses += (senses.empty() ? "" : std::string(SenseSeparator)) + std::string(entry->headword);
            }
            if (!senses.empty()) {
                return senses;
            }
        }
    }
    std::string translation;
    for (const std::string_view sentence : sentences) {
        if (!translation.empty() && direction == TDirection::JapaneseToEnglish) {
            translation += ' ';
        }
        translation += TranslateSentence(sentence, direction);
    }
    return translation;
}

std::string TEngine::TranslateSentence(std::string_view sentence, TDirection direction) const
{
    if (direction == TDirection::JapaneseToEnglish) {
        if (std::optional<std::string> english = japaneseToEnglish_->TranslateSentence(sentence)) {
            return *english;
        }
        return ClauseByClause(sentence);
    }
    // "Copying files…": the one-letter ellipsis is read as the three dots the rest of the engine knows.
    static constexpr std::string_view Ellipsis = "…";
    std::string dotted;
    if (sentence.ends_with(Ellipsis)) {
        dotted = std::string(sentence.substr(0, sentence.size() - Ellipsis.size())) + "...";
        sentence = dotted;
    }
    const TSoftwareSenseScope software(ReadsAsSoftwareText(sentence)); // for the gloss as for the rules
    if (std::optional<std::string> japanese = TranslateEnglish(sentence)) {
        return *japanese;
    }
    // The opening phrase of a sentence the rules cannot take goes before its gloss: 例えば、...
    if (const std::optional<TSentenceOpener> opener = ReadSentenceOpener(sentence)) {
        return opener->japanese + opener->joint + TranslateSentence(opener->rest, direction);
    }
    // A message that names its thing ("Update failed") is glossed as the sentence it stands for, which
    // the gloss cannot take for a command.
    const TEnglishFragment fragment = ReadFragment(sentence);
    return orderedGlosser_->Gloss(fragment.kind != TFragmentKind::None && !fragment.dropSubject ? fragment.sentence
                                                                                                : std::string(sentence));
}

std::optional<std::string> TEngine::JapaneseName(std::string_view name) const
{
    if (const TUserDictionary* user = CurrentUserDictionary(); user != nullptr && user->JapaneseName(name) != nullptr) {
        return *user->JapaneseName(name);
    }
    if (std::optional<std::string> known = names_->Japanese(name, japaneseCosts_.get())) {
        return known;
    }
    std::string katakana = EnglishNameToKatakana(name);
    return katakana.empty() ? std::nullopt : std::optional<std::string>(std::move(katakana));
}

std::optional<std::string> TEngine::EnglishName(std::string_view name, std::string_view reading) const
{
    if (const TUserDictionary* user = CurrentUserDictionary(); user != nullptr && user->EnglishName(name) != nullptr) {
        return *user->EnglishName(name);
    }
    if (std::optional<std::string> known = names_->English(name)) {
        return known;
    }
    // A Japanese name (in kanji) writes its long vowels short; a foreign one in katakana keeps them.
    std::string romaji = KanaToRomaji(reading.empty() ? name : reading, !IsKatakana(name));
    return romaji.empty() ? std::nullopt : std::optional<std::string>(std::move(romaji));
}

std::string TEngine::ClauseByClause(std::string_view sentence) const
{
    const std::vector<TJapaneseClausePiece> pieces = SplitJapaneseClauses(
        analyser_->Analyse(sentence), [this](const std::vector<TMorpheme>& noun) { return japaneseToEnglish_->NamesPerson(noun); });
    if (pieces.size() < 2) {
        return japanese_->Gloss(sentence);
    }
    std::string english;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const bool last = i + 1 == pieces.size();
        const std::string clause = last ? pieces[i].text : pieces[i].text + std::string(ClauseEndMark);
        // a clause whose doer is another clause's topic is the rules' only with that doer said: a doer
        // guessed in its place would change who acts
        std::string piece = pieces[i].glossOnly             ? japanese_->Gloss(clause)
                            : pieces[i].sharedTopic.empty() ? japaneseToEnglish_->TranslateSentence(clause).value_or(japanese_->Gloss(clause))
                                                            : japaneseToEnglish_->TranslateSentence(pieces[i].sharedTopic + clause)
                                                                  .value_or(japanese_->Gloss(clause));
        if (!last && piece.ends_with('.')) {
            piece.pop_back();
        }
        // Inside the sentence an opening word is written small, names and "I" aside.
        const std::size_t blank = piece.find(' ');
        if (std::find(SmallInside.begin(), SmallInside.end(), std::string_view(piece).substr(0, blank)) != SmallInside.end()) {
            piece.front() = static_cast<char>(piece.front() - 'A' + 'a');
        }
        if (!pieces[i].connective.empty()) {
            piece = pieces[i].connective + " " + piece;
        }
        english += (english.empty() ? "" : ", ") + piece;
    }
    if (!english.empty() && english.front() >= 'a' && english.front() <= 'z') {
        english.front() = static_cast<char>(english.front() - 'a' + 'A');
    }
    return english;
}

std::optional<std::string> TEngine::TranslateEnglish(std::string_view sentence) const
{
    // A heading goes first: "Installing the Package" would parse as a command.
    if (std::optional<std::string> heading = orderedGlosser_->Heading(sentence)) {
        return heading;
    }
    // So does a short label opened by an adjective ("Recent files"), whose noun would parse as a verb.
    if (OpensAsLabel(sentence, englishToJapanese_->Chooser(), englishFrequency_)) {
        if (std::optional<std::string> label = TranslateNounFragment(sentence, englishToJapanese_->Chooser(), englishFrequency_)) {
            return label;
        }
    }
    if (std::optional<std::string> japanese = englishToJapanese_->TranslateSentence(sentence)) {
        return japanese;
    }
    return TranslateNounFragment(sentence, englishToJapanese_->Chooser(), englishFrequency_);
}
