#include "engine/japanese/JapaneseAnalysis.h"

#include "engine/DataText.h"
#include "engine/EngineError.h"
#include "engine/EngineMessages.h"
#include "engine/dictionary/UserDictionary.h"

#include <mecab.h>

#include <array>

namespace {

constexpr std::string_view EmptyField = "*";

std::string Field(const std::vector<std::string_view>& fields, std::size_t index)
{
    // An index past the end and a "*" both give an empty string, so the short feature list of an
    // unknown word needs no case of its own.
    return index < fields.size() && fields[index] != EmptyField ? std::string(fields[index]) : std::string();
}

// The reading of the base form: MeCab reads the surface ("聞き" as キキ), so the surface's own kana
// ending is swapped for the base form's ("聞く" as きく). Empty when the two do not line up.
std::string BaseReading(std::string_view surface, std::string_view baseForm, const std::string& surfaceReading)
{
    // The common start is counted in bytes, and two kana can share their first bytes: 聞き and 聞く
    // agree on the 3 bytes of 聞 and on 2 of the 3 bytes of き and く, so the count reaches 5 and
    // must go back to 3.
    std::size_t common = 0;
    while (common < surface.size() && common < baseForm.size() && surface[common] == baseForm[common]) {
        ++common;
    }
    while (common > 0 && (static_cast<unsigned char>(surface[common]) & 0xC0) == 0x80) {
        --common; // back to the start of a character
    }
    // MeCab may read a word written in katakana, but the reading passed in is already hiragana, so
    // the ending is converted before the two are compared.
    const std::string surfaceEnding = ToHiragana(surface.substr(common));
    if (surfaceReading.size() < surfaceEnding.size() ||
        surfaceReading.compare(surfaceReading.size() - surfaceEnding.size(), surfaceEnding.size(), surfaceEnding) != 0) {
        return {};
    }
    // For 聞き, read きき, the ending き is cut off and the く of 聞く put on: きく.
    return surfaceReading.substr(0, surfaceReading.size() - surfaceEnding.size()) + ToHiragana(baseForm.substr(common));
}


// "とてもいいです": after an adverb MeCab may take いい for いう's stem ("says"), but a verb's stem never
// stands right before です, so there it is the adjective いい (good), in its plain form.
void ReadGoodBeforeDesu(std::vector<TMorpheme>& morphemes)
{
    for (std::size_t i = 0; i + 1 < morphemes.size(); ++i) {
        TMorpheme& word = morphemes[i];
        if (word.surface == "いい" && word.partOfSpeech == "動詞" && word.baseForm == "いう" && word.conjugationForm == "連用形" &&
            morphemes[i + 1].baseForm == "です" && morphemes[i + 1].partOfSpeech == "助動詞") {
            word.partOfSpeech = "形容詞";
            word.subclass = "自立";
            word.subclass2.clear();
            word.conjugationType = "形容詞・イイ";
            word.conjugationForm = "基本形";
            word.baseForm = "いい";
            word.reading = "いい";
        }
    }
}

// The word read again as a word of another kind that does not conjugate, written as it stands.
void ReadAsUninflected(TMorpheme& word, std::string_view partOfSpeech, std::string_view subclass)
{
    word.partOfSpeech = partOfSpeech;
    word.subclass = subclass;
    word.subclass2.clear();
    word.conjugationType.clear();
    word.conjugationForm.clear();
    word.baseForm = word.surface;
}

// "窓を開けてくれない?": a question or exclamation mark typed half-width after Japanese is read by
// MeCab as a noun, which hides the question from every reader after it; it is the mark it looks like.
void ReadAsciiMarksAsPunctuation(std::vector<TMorpheme>& morphemes)
{
    for (TMorpheme& mark : morphemes) {
        if (mark.surface.find_first_not_of("?!") == std::string::npos && !mark.surface.empty() && mark.partOfSpeech != "記号") {
            ReadAsUninflected(mark, "記号", "一般");
            mark.reading.clear();
            mark.surfaceReading.clear();
        }
    }
}

// "店は休みみたい": MeCab may read a noun made of a verb's stem (休み, a day off) with みたい as that verb
// "tried" and "wanted" (休み+み+たい), but trying takes て (休んでみたい); with none, みたい is "looks like"
// after the noun, as MeCab reads it elsewhere (雨みたい).
void ReadLooksLikeAfterStem(std::vector<TMorpheme>& morphemes)
{
    for (std::size_t i = 0; i + 2 < morphemes.size(); ++i) {
        TMorpheme& stem = morphemes[i];
        const TMorpheme& tried = morphemes[i + 1];
        const TMorpheme& wanted = morphemes[i + 2];
        if (stem.partOfSpeech != "動詞" || stem.conjugationForm != "連用形" || tried.surface != "み" ||
            tried.baseForm != "みる" || tried.subclass != "非自立" || wanted.surface != "たい" || wanted.baseForm != "たい") {
            continue;
        }
        ReadAsUninflected(stem, "名詞", "一般");
        stem.reading = stem.surfaceReading;
        TMorpheme looksLike = tried;
        looksLike.surface = "みたい";
        looksLike.baseForm = "みたい";
        looksLike.partOfSpeech = "名詞";
        looksLike.subclass = "非自立";
        looksLike.subclass2.clear();
        looksLike.conjugationType.clear();
        looksLike.conjugationForm.clear();
        looksLike.reading = "みたい";
        looksLike.surfaceReading = "みたい";
        morphemes[i + 1] = looksLike;
        morphemes.erase(morphemes.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    }
}

// "天気予報によると": MeCab reads によると, によれば as に, the verb よる and a conditional と or ば, which
// would make "according to" a clause of its own ("when it depends on the forecast"); it is one particle,
// as MeCab reads によって.
void JoinAccordingTo(std::vector<TMorpheme>& morphemes)
{
    for (std::size_t i = 0; i + 2 < morphemes.size(); ++i) {
        TMorpheme& to = morphemes[i];
        const TMorpheme& depend = morphemes[i + 1];
        const TMorpheme& condition = morphemes[i + 2];
        const bool joined = to.surface == "に" && to.partOfSpeech == "助詞" && depend.partOfSpeech == "動詞" &&
                            depend.baseForm == "よる" && condition.partOfSpeech == "助詞" && condition.subclass == "接続助詞" &&
                            ((depend.surface == "よる" && condition.surface == "と") || (depend.surface == "よれ" && condition.surface == "ば"));
        if (!joined) {
            continue;
        }
        to.surface += depend.surface + condition.surface;
        to.baseForm = to.surface;
        to.subclass = "格助詞";
        to.subclass2 = "連語";
        to.reading = to.surface;
        to.surfaceReading = to.surface;
        morphemes.erase(morphemes.begin() + static_cast<std::ptrdiff_t>(i) + 1, morphemes.begin() + static_cast<std::ptrdiff_t>(i) + 3);
    }
}
} // namespace

std::string ToHiragana(std::string_view text)
{
    // The two kana blocks run in the same order 0x60 apart: キ (U+30AD) becomes き (U+304D). The
    // long vowel mark ー (U+30FC) lies past the range and stays.
    constexpr unsigned FirstKatakana = 0x30A1;
    constexpr unsigned LastKatakana = 0x30F6;
    constexpr unsigned KatakanaToHiraganaOffset = 0x60;
    std::string hiragana;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned>(static_cast<unsigned char>(text[at])); };
        // Only a lead byte of a three-byte character with both its followers present is decoded;
        // everything else is copied byte by byte, which keeps other characters and a cut-off last
        // one unchanged.
        if (i + 2 < text.size() && (byte(i) & 0xF0) == 0xE0) {
            const unsigned codePoint = (byte(i) & 0x0F) << 12 | (byte(i + 1) & 0x3F) << 6 | (byte(i + 2) & 0x3F);
            if (codePoint >= FirstKatakana && codePoint <= LastKatakana) {
                const unsigned shifted = codePoint - KatakanaToHiraganaOffset;
                hiragana.push_back(static_cast<char>(0xE0 | shifted >> 12));
                hiragana.push_back(static_cast<char>(0x80 | (shifted >> 6 & 0x3F)));
                hiragana.push_back(static_cast<char>(0x80 | (shifted & 0x3F)));
                i += 2;
                continue;
            }
        }
        hiragana.push_back(text[i]);
    }
    return hiragana;
}

std::string NarrowFullWidth(std::string_view word)
{
    std::string narrow;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(word[at]); };
        if (i + 2 < word.size() && byte(i) == 0xEF && (byte(i + 1) == 0xBC || byte(i + 1) == 0xBD) &&
            byte(i + 2) >= 0x80 && byte(i + 2) <= 0xBF) {
            const unsigned codePoint = (byte(i) & 0x0Fu) << 12 | (byte(i + 1) & 0x3Fu) << 6 | (byte(i + 2) & 0x3Fu);
            // The lead bytes tested above also cover half-width katakana (from U+FF61), which this
            // range keeps out. "３" is U+FF13, so 0xFF13 - 0xFF01 + 0x21 gives 0x33, the plain "3".
            if (codePoint >= 0xFF01 && codePoint <= 0xFF5E) {
                narrow.push_back(static_cast<char>(codePoint - 0xFF01 + 0x21));
                i += 2;
                continue;
            }
        }
        narrow.push_back(word[i]);
    }
    return narrow;
}

TMecab LoadMecab(const std::string& mecabDictionaryDir)
{
    // createModel takes arguments as main does, the program's name first and as writable char
    // pointers, so each one is a local string that lives until the call is over.
    std::string program = "mecab";
    std::string dictionaryOption = "-d";
    std::string dictionaryDir = mecabDictionaryDir;
    std::array<char*, 3> arguments{program.data(), dictionaryOption.data(), dictionaryDir.data()};
    TMecab mecab;
    mecab.model.reset(MeCab::createModel(static_cast<int>(arguments.size()), arguments.data()));
    if (mecab.model) {
        mecab.tagger.reset(mecab.model->createTagger());
    }
    // The tagger is missing both when the model could not be loaded and when the model could not
    // make one, so this one test covers both failures.
    if (!mecab.tagger) {
        throw EEngineError(EngineMessages::Fill(EngineMessages::MecabMissing, {{"path", mecabDictionaryDir}}));
    }
    return mecab;
}

TJapaneseAnalyser::TJapaneseAnalyser(const std::string& mecabDictionaryDir)
    : mecab_(LoadMecab(mecabDictionaryDir))
{
}

// Defined here because the header only declares MeCab's classes, and unique_ptr needs the complete
// types to delete them.
TJapaneseAnalyser::~TJapaneseAnalyser() = default;

std::vector<TMorpheme> TJapaneseAnalyser::Analyse(std::string_view sentence) const
{
    // A failed parse looks the same as a text without words here; a caller that must tell them
    // apart uses Read.
    return Read(sentence).value_or(std::vector<TMorpheme>());
}

std::optional<std::vector<TMorpheme>> TJapaneseAnalyser::Read(std::string_view text) const
{
    // The lattice holds the per-call state, so one tagger serves every thread.
    // MeCab reads past a NUL inside the text with strlen: its copy here ends in one, as a view need not.
    const std::string sentence(text);
    const std::unique_ptr<MeCab::Lattice> lattice(mecab_.model->createLattice());
    lattice->set_sentence(sentence.c_str(), sentence.size());
    if (!mecab_.tagger->parse(lattice.get())) {
        return std::nullopt;
    }
    std::vector<TMorpheme> morphemes;
    for (const MeCab::Node* node = lattice->bos_node(); node != nullptr; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) {
            continue;
        }
        // ipadic's features: part of speech, three subclasses, conjugation type and form, base form,
        // reading, pronunciation; unknown words stop after the base form.
        const std::vector<std::string_view> fields = SplitFields(node->feature, ',');
        TMorpheme morpheme;
        morpheme.surface.assign(node->surface, node->length);
        morpheme.partOfSpeech = Field(fields, 0);
        morpheme.subclass = Field(fields, 1);
        morpheme.subclass2 = Field(fields, 2);
        morpheme.conjugationType = Field(fields, 4);
        morpheme.conjugationForm = Field(fields, 5);
        morpheme.baseForm = Field(fields, 6);
        if (morpheme.baseForm.empty()) {
            morpheme.baseForm = morpheme.surface;
        }
        morpheme.surfaceReading = ToHiragana(Field(fields, 7));
        morpheme.reading = morpheme.surfaceReading.empty()
                               ? std::string()
                               : BaseReading(morpheme.surface, morpheme.baseForm, morpheme.surfaceReading);
        morphemes.push_back(std::move(morpheme));
    }
    ReadAsciiMarksAsPunctuation(morphemes);
    ReadGoodBeforeDesu(morphemes);
    ReadLooksLikeAfterStem(morphemes);
    JoinAccordingTo(morphemes);
    if (const TUserDictionary* user = CurrentUserDictionary()) {
        user->JoinSplitWords(morphemes);
    }
    return morphemes;
}
