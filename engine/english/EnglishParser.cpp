#include "engine/english/EnglishParser.h"

#include "engine/EngineError.h"
#include "engine/EngineMessages.h"

#include <link-grammar/link-includes.h>

#include <algorithm>
#include <string>

namespace {

constexpr std::string_view Language = "en";
// The parser's own bound is counted in whole seconds: one is the shortest there is.
constexpr int MaxParseSeconds = 1;
// Only the best linkage is read; a few more let the parser rank them.
constexpr int LinkageLimit = 100;
// Sentences longer than this (in bytes) are left to the word gloss: they would only use up the bound.
constexpr std::size_t MaxSentenceBytes = 400;

// The library reports through a handler that is set per thread; ours drops every report, since the
// service's output must stay clean and a failure shows as a missing linkage anyway.
void DropReport(lg_errinfo*, void*) {}

void QuietThisThread() { lg_error_set_handler(DropReport, nullptr); }

// The parser's spelling of a word: "went.v-d", "Tokyo[!<CAPITALIZED-WORDS>]", "[xyz]" (a word left out).
TParsedWord SplitWord(std::string_view word)
{
    if (const std::size_t bracket = word.find('['); bracket != std::string_view::npos && bracket > 0) {
        return {std::string(word.substr(0, bracket)), std::string(word.substr(bracket))};
    }
    const std::size_t dot = word.rfind('.');
    if (dot != std::string_view::npos && dot > 0 && dot + 1 < word.size()) {
        const char first = word[dot + 1];
        if ((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z')) {
            return {std::string(word.substr(0, dot)), std::string(word.substr(dot + 1))};
        }
    }
    return {std::string(word), std::string()};
}

struct TOptionsDeleter {
    void operator()(Parse_Options_s* options) const { parse_options_delete(options); }
};
struct TSentenceDeleter {
    void operator()(Sentence_s* sentence) const { sentence_delete(sentence); }
};
struct TLinkageDeleter {
    void operator()(Linkage_s* linkage) const { linkage_delete(linkage); }
};

std::unique_ptr<Parse_Options_s, TOptionsDeleter> QuietOptions(int nullWords = 0)
{
    std::unique_ptr<Parse_Options_s, TOptionsDeleter> options(parse_options_create());
    parse_options_set_verbosity(options.get(), 0);
    parse_options_set_max_parse_time(options.get(), MaxParseSeconds);
    parse_options_set_linkage_limit(options.get(), LinkageLimit);
    parse_options_set_min_null_count(options.get(), nullWords);
    parse_options_set_max_null_count(options.get(), nullWords);
    return options;
}

} // namespace

struct TEnglishParser::TDictionary {
    Dictionary dictionary = nullptr;
    ~TDictionary()
    {
        if (dictionary != nullptr) {
            dictionary_delete(dictionary);
        }
    }
};

TEnglishParser::TEnglishParser()
    : dictionary_(std::make_unique<TDictionary>())
{
    QuietThisThread();
    // Options made first: creating them sets the library's verbosity, which the dictionary load obeys.
    const auto options = QuietOptions();
    dictionary_->dictionary = dictionary_create_lang(std::string(Language).c_str());
    if (dictionary_->dictionary == nullptr) {
        throw EEngineError(std::string(EngineMessages::LinkGrammarMissing));
    }
}

TEnglishParser::~TEnglishParser() = default;

std::optional<TLinkage> TEnglishParser::Parse(std::string_view sentence) const
{
    std::vector<TLinkage> linkages = ParseAll(sentence, 1);
    return linkages.empty() ? std::nullopt : std::optional<TLinkage>(std::move(linkages.front()));
}

std::vector<TLinkage> TEnglishParser::ParseAll(std::string_view sentence, std::size_t count) const
{
    return ParseWithNullWords(sentence, count, 0);
}

std::vector<TLinkage> TEnglishParser::ParseLeavingOneWord(std::string_view sentence, std::size_t count) const
{
    return ParseWithNullWords(sentence, count, 1);
}

std::vector<TLinkage> TEnglishParser::ParseWithNullWords(std::string_view sentence, std::size_t count, int nullWords) const
{
    std::vector<TLinkage> result;
    // The parser takes a C string: a NUL would cut the sentence, and an empty one stops the library. Its
    // splitter reads "*" as a wildcard mark and can crash on it ("*:**(o" kills the process), so a sentence
    // with one is left to the gloss.
    if (sentence.empty() || sentence.size() > MaxSentenceBytes || sentence.find('\0') != std::string_view::npos ||
        sentence.find('*') != std::string_view::npos) {
        return result;
    }
    QuietThisThread();
    const auto options = QuietOptions(nullWords);
    const std::unique_ptr<Sentence_s, TSentenceDeleter> parsed(
        sentence_create(std::string(sentence).c_str(), dictionary_->dictionary));
    if (!parsed || sentence_split(parsed.get(), options.get()) < 0) {
        return result;
    }
    const int found = sentence_parse(parsed.get(), options.get());
    if (found <= 0 || parse_options_resources_exhausted(options.get())) {
        return result;
    }
    // Linkages that break the parser's own post-processing rules come last and are not worth reading.
    const std::size_t valid = static_cast<std::size_t>(sentence_num_valid_linkages(parsed.get()));
    for (std::size_t index = 0; index < std::min(count, valid); ++index) {
        const std::unique_ptr<Linkage_s, TLinkageDeleter> linkage(linkage_create(index, parsed.get(), options.get()));
        if (!linkage) {
            break;
        }
        TLinkage words;
        const std::size_t wordCount = linkage_get_num_words(linkage.get());
        for (std::size_t word = 0; word < wordCount; ++word) {
            words.words.push_back(SplitWord(linkage_get_word(linkage.get(), word)));
        }
        const std::size_t linkCount = linkage_get_num_links(linkage.get());
        for (std::size_t link = 0; link < linkCount; ++link) {
            words.links.push_back({linkage_get_link_label(linkage.get(), link), linkage_get_link_lword(linkage.get(), link),
                                   linkage_get_link_rword(linkage.get(), link)});
        }
        result.push_back(std::move(words));
    }
    return result;
}
