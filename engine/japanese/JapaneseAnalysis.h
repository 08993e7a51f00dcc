#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MeCab {
class Model;
class Tagger;
} // namespace MeCab

// MeCab's model and its tagger over one system dictionary. The tagger serves many threads at once, each
// call with a lattice of its own made by the model.
struct TMecab {
    std::unique_ptr<MeCab::Model> model;
    std::unique_ptr<MeCab::Tagger> tagger;
};

// Loads the MeCab system dictionary (UTF-8) from the folder; throws EEngineError naming the Debian
// packages when it cannot.
TMecab LoadMecab(const std::string& mecabDictionaryDir);

// One word of a Japanese sentence as MeCab (ipadic) analyses it. Empty fields are MeCab's "*".
struct TMorpheme {
    std::string surface;
    std::string partOfSpeech;    // 名詞, 動詞, 形容詞, 助詞, 助動詞, 記号 ...
    std::string subclass;        // 自立, 非自立, 格助詞, 係助詞, 接尾, 数, 形容動詞語幹 ...
    std::string subclass2;       // 助数詞, 一般 ...
    std::string conjugationType; // 五段・カ行イ音便, 一段, サ変・スル, 形容詞・アウオ段 ...
    std::string conjugationForm; // 基本形, 連用形, 連用タ接続, 未然形 ...
    std::string baseForm;        // dictionary form; the surface when MeCab has none
    std::string reading;         // of the base form, in hiragana; empty when unknown
    std::string surfaceReading;  // of the surface as MeCab reads it, in hiragana; empty when unknown
};

// The morphological analyser, loaded once; safe to use from many threads.
class TJapaneseAnalyser {
public:
    // Loads the MeCab system dictionary (UTF-8) from the folder; throws EEngineError naming the Debian
    // packages when it cannot.
    explicit TJapaneseAnalyser(const std::string& mecabDictionaryDir);
    ~TJapaneseAnalyser();
    TJapaneseAnalyser(const TJapaneseAnalyser&) = delete;
    TJapaneseAnalyser& operator=(const TJapaneseAnalyser&) = delete;

    // The words of a UTF-8 sentence in order; empty when MeCab cannot analyse it.
    std::vector<TMorpheme> Analyse(std::string_view sentence) const;

    // The words of a UTF-8 text in order, or nothing when MeCab cannot analyse it.
    std::optional<std::vector<TMorpheme>> Read(std::string_view text) const;

private:
    TMecab mecab_;
};

// Katakana (U+30A1-U+30F6) as hiragana, the way EDICT writes readings; other characters as they are.
std::string ToHiragana(std::string_view text);

// Full-width ASCII (U+FF01-U+FF5E, as in "３" or "ＯＫ") as plain ASCII, so that names and numbers pass
// through readable; anything else as it is.
std::string NarrowFullWidth(std::string_view word);
