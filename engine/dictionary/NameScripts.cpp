/*
 * Converts names between kana and Latin letters by table lookup: kana to romaji, romaji to a key
 * that evens out long o and u, and English spelling to katakana. KanaToRomaji turns hiragana into
 * katakana first, so one set of tables serves both scripts. EnglishNameToKatakana works in two
 * passes, rewriting the spelling as sounds and then reading the sounds as syllables or lone
 * consonants. Both converters return an empty string for a character they cannot read, rather than
 * part of a name. The functions share constant tables and no other state.
 */
#include "NameScripts.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace {

using TPair = std::pair<std::string_view, std::string_view>;

// Katakana and its Hepburn romaji; the small kana and ッ, ン, ー are read by KanaToRomaji itself.
constexpr std::array KanaRomaji{
    TPair{"ア", "a"},  TPair{"イ", "i"},  TPair{"ウ", "u"},   TPair{"エ", "e"},  TPair{"オ", "o"},
    TPair{"カ", "ka"}, TPair{"キ", "ki"}, TPair{"ク", "ku"},  TPair{"ケ", "ke"}, TPair{"コ", "ko"},
    TPair{"ガ", "ga"}, TPair{"ギ", "gi"}, TPair{"グ", "gu"},  TPair{"ゲ", "ge"}, TPair{"ゴ", "go"},
    TPair{"サ", "sa"}, TPair{"シ", "shi"}, TPair{"ス", "su"}, TPair{"セ", "se"}, TPair{"ソ", "so"},
    TPair{"ザ", "za"}, TPair{"ジ", "ji"}, TPair{"ズ", "zu"},  TPair{"ゼ", "ze"}, TPair{"ゾ", "zo"},
    TPair{"タ", "ta"}, TPair{"チ", "chi"}, TPair{"ツ", "tsu"}, TPair{"テ", "te"}, TPair{"ト", "to"},
    TPair{"ダ", "da"}, TPair{"ヂ", "ji"}, TPair{"ヅ", "zu"},  TPair{"デ", "de"}, TPair{"ド", "do"},
    TPair{"ナ", "na"}, TPair{"ニ", "ni"}, TPair{"ヌ", "nu"},  TPair{"ネ", "ne"}, TPair{"ノ", "no"},
    TPair{"ハ", "ha"}, TPair{"ヒ", "hi"}, TPair{"フ", "fu"},  TPair{"ヘ", "he"}, TPair{"ホ", "ho"},
    TPair{"バ", "ba"}, TPair{"ビ", "bi"}, TPair{"ブ", "bu"},  TPair{"ベ", "be"}, TPair{"ボ", "bo"},
    TPair{"パ", "pa"}, TPair{"ピ", "pi"}, TPair{"プ", "pu"},  TPair{"ペ", "pe"}, TPair{"ポ", "po"},
    TPair{"マ", "ma"}, TPair{"ミ", "mi"}, TPair{"ム", "mu"},  TPair{"メ", "me"}, TPair{"モ", "mo"},
    TPair{"ヤ", "ya"}, TPair{"ユ", "yu"}, TPair{"ヨ", "yo"},
    TPair{"ラ", "ra"}, TPair{"リ", "ri"}, TPair{"ル", "ru"},  TPair{"レ", "re"}, TPair{"ロ", "ro"},
    TPair{"ワ", "wa"}, TPair{"ヰ", "i"},  TPair{"ヱ", "e"},   TPair{"ヲ", "o"},  TPair{"ン", "n"},
    TPair{"ヴ", "vu"},
};

// Small kana that join the kana before them: キャ is "kya", ファ "fa", ティ "ti".
constexpr std::array SmallKana{
    TPair{"ャ", "ya"}, TPair{"ュ", "yu"}, TPair{"ョ", "yo"}, TPair{"ァ", "a"}, TPair{"ィ", "i"},
    TPair{"ゥ", "u"},  TPair{"ェ", "e"},  TPair{"ォ", "o"},  TPair{"ヮ", "wa"},
};

// None of these three is in the kana tables, so KanaToRomaji must handle them before its lookup,
// where an unknown character empties the whole result.
constexpr std::string_view SmallTsu = "ッ";
constexpr std::string_view LongMark = "ー";
constexpr std::string_view MiddleDot = "・";

// Romaji syllables and their katakana, for names spelt in English; the longest syllable is tried first.
constexpr std::array SyllableKana{
    TPair{"shi", "シ"}, TPair{"sha", "シャ"}, TPair{"shu", "シュ"}, TPair{"she", "シェ"}, TPair{"sho", "ショ"},
    TPair{"chi", "チ"}, TPair{"cha", "チャ"}, TPair{"chu", "チュ"}, TPair{"che", "チェ"}, TPair{"cho", "チョ"},
    TPair{"tsu", "ツ"},
    TPair{"ka", "カ"}, TPair{"ki", "キ"}, TPair{"ku", "ク"}, TPair{"ke", "ケ"}, TPair{"ko", "コ"},
    TPair{"ga", "ガ"}, TPair{"gi", "ギ"}, TPair{"gu", "グ"}, TPair{"ge", "ゲ"}, TPair{"go", "ゴ"},
    TPair{"sa", "サ"}, TPair{"si", "シ"}, TPair{"su", "ス"}, TPair{"se", "セ"}, TPair{"so", "ソ"},
    TPair{"za", "ザ"}, TPair{"zi", "ジ"}, TPair{"zu", "ズ"}, TPair{"ze", "ゼ"}, TPair{"zo", "ゾ"},
    TPair{"ja", "ジャ"}, TPair{"ji", "ジ"}, TPair{"ju", "ジュ"}, TPair{"je", "ジェ"}, TPair{"jo", "ジョ"},
    TPair{"ta", "タ"}, TPair{"ti", "ティ"}, TPair{"tu", "トゥ"}, TPair{"te", "テ"}, TPair{"to", "ト"},
    TPair{"da", "ダ"}, TPair{"di", "ディ"}, TPair{"du", "ドゥ"}, TPair{"de", "デ"}, TPair{"do", "ド"},
    TPair{"na", "ナ"}, TPair{"ni", "ニ"}, TPair{"nu", "ヌ"}, TPair{"ne", "ネ"}, TPair{"no", "ノ"},
    TPair{"ha", "ハ"}, TPair{"hi", "ヒ"}, TPair{"hu", "フ"}, TPair{"he", "ヘ"}, TPair{"ho", "ホ"},
    TPair{"fa", "ファ"}, TPair{"fi", "フィ"}, TPair{"fu", "フ"}, TPair{"fe", "フェ"}, TPair{"fo", "フォ"},
    TPair{"ba", "バ"}, TPair{"bi", "ビ"}, TPair{"bu", "ブ"}, TPair{"be", "ベ"}, TPair{"bo", "ボ"},
    TPair{"va", "ヴァ"}, TPair{"vi", "ヴィ"}, TPair{"vu", "ヴ"}, TPair{"ve", "ヴェ"}, TPair{"vo", "ヴォ"},
    TPair{"pa", "パ"}, TPair{"pi", "ピ"}, TPair{"pu", "プ"}, TPair{"pe", "ペ"}, TPair{"po", "ポ"},
    TPair{"ma", "マ"}, TPair{"mi", "ミ"}, TPair{"mu", "ム"}, TPair{"me", "メ"}, TPair{"mo", "モ"},
    TPair{"ya", "ヤ"}, TPair{"yi", "イ"}, TPair{"yu", "ユ"}, TPair{"ye", "イェ"}, TPair{"yo", "ヨ"},
    TPair{"ra", "ラ"}, TPair{"ri", "リ"}, TPair{"ru", "ル"}, TPair{"re", "レ"}, TPair{"ro", "ロ"},
    TPair{"wa", "ワ"}, TPair{"wi", "ウィ"}, TPair{"wu", "ウ"}, TPair{"we", "ウェ"}, TPair{"wo", "ウォ"},
    TPair{"a", "ア"}, TPair{"i", "イ"}, TPair{"u", "ウ"}, TPair{"e", "エ"}, TPair{"o", "オ"},
};

// A consonant with no vowel after it: its u-row kana, or the o-row one for t and d (ト, ド).
constexpr std::array LoneConsonantKana{
    TPair{"sh", "シュ"}, TPair{"ch", "チ"}, TPair{"ts", "ツ"}, TPair{"k", "ク"}, TPair{"g", "グ"},
    TPair{"s", "ス"},   TPair{"z", "ズ"},  TPair{"j", "ジ"},  TPair{"t", "ト"}, TPair{"d", "ド"},
    TPair{"n", "ン"},   TPair{"h", ""},    TPair{"f", "フ"},  TPair{"b", "ブ"}, TPair{"v", "ヴ"},
    TPair{"p", "プ"},   TPair{"m", "ム"},  TPair{"r", "ル"},  TPair{"w", "ウ"}, TPair{"y", "イ"},
};

// English spellings read as the sound a katakana reading follows, applied in order.
constexpr std::array SpellingSounds{
    TPair{"tch", "ch"}, TPair{"th", "s"},  TPair{"ph", "f"},  TPair{"ck", "k"},  TPair{"qu", "kw"},
    TPair{"x", "ks"},   TPair{"ce", "se"}, TPair{"ci", "si"}, TPair{"cy", "si"}, TPair{"c", "k"},
    TPair{"l", "r"},    TPair{"ee", "i-"}, TPair{"ea", "i-"}, TPair{"oo", "u-"}, TPair{"ay", "ei"},
    TPair{"ai", "ei"},  TPair{"q", "k"},
};

// A missing key gives nullopt, which differs from a key with an empty value: "h" in
// LoneConsonantKana is found and adds no kana.
std::optional<std::string_view> Find(const auto& table, std::string_view key)
{
    for (const TPair& pair : table) {
        if (pair.first == key) {
            return pair.second;
        }
    }
    return std::nullopt;
}

// The length of the UTF-8 character at the start of the text.
std::size_t CharacterLength(std::string_view text)
{
    // The text must not be empty, since its first byte is read here.
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // A character cut off at the end of the text is clipped, so a caller that steps by this length
    // never passes the end.
    return std::min(length, text.size());
}

// A hiragana character as its katakana; anything else as it is.
std::string AsKatakana(std::string_view character)
{
    // Hiragana takes three bytes in UTF-8, so a character of another length needs no decoding.
    if (character.size() != 3) {
        return std::string(character);
    }
    const auto byte = [&](std::size_t at) { return static_cast<unsigned>(static_cast<unsigned char>(character[at])); };
    const unsigned codePoint = (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    if (codePoint < 0x3041 || codePoint > 0x3096) {
        return std::string(character);
    }
    // Each katakana lies 0x60 above its hiragana: あ is E3 81 82, code point 0x3042, which becomes
    // 0x30A2 and is written back as E3 82 A2, ア.
    const unsigned shifted = codePoint + 0x60;
    return {static_cast<char>(0xE0 | shifted >> 12), static_cast<char>(0x80 | (shifted >> 6 & 0x3F)),
            static_cast<char>(0x80 | (shifted & 0x3F))};
}

// Knows lower-case letters only, so callers lower the text first; "y" does not count.
bool IsVowel(char c) { return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o'; }

void Capitalise(std::string& text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
}

} // namespace

bool IsKatakana(std::string_view text)
{
    if (text.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CharacterLength(text.substr(i));
        const std::string_view character = text.substr(i, length);
        // Accepts U+30A1 to U+30FF, which takes in ・ and ー, so a name with a dot or a long mark
        // still passes. The length test comes first because it guards the reads of the second and
        // third bytes.
        const bool katakana = length == 3 && static_cast<unsigned char>(character[0]) == 0xE3 &&
                              ((static_cast<unsigned char>(character[1]) == 0x82 && static_cast<unsigned char>(character[2]) >= 0xA1) ||
                               static_cast<unsigned char>(character[1]) == 0x83);
        if (!katakana) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string KanaToRomaji(std::string_view kana, bool japaneseName)
{
    // Split up front so that the loop can look at the whole next character when it judges a long
    // vowel.
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < kana.size();) {
        const std::size_t length = CharacterLength(kana.substr(i));
        characters.push_back(AsKatakana(kana.substr(i, length)));
        i += length;
    }
    std::string romaji;
    bool doubleNext = false;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string& character = characters[i];
        if (character == SmallTsu) {
            // Held until the next full syllable, whose first letter is then doubled; a ッ at the
            // end of the name adds nothing.
            doubleNext = true;
            continue;
        }
        if (character == LongMark || character == MiddleDot) {
            // Long marks are dropped whether or not the name is Japanese, and the parts around a
            // dot run together: アン・リー gives "Anri".
            continue;
        }
        if (const auto small = Find(SmallKana, character)) {
            if (romaji.empty()) {
                // With nothing before it to join, a small kana gives only its vowel: ャ is "a".
                romaji += small->substr(small->size() - 1);
                continue;
            }
            // The vowel of the kana before gives way: キャ "kya", シャ "sha", ファ "fa", ウィ "wi".
            const char vowel = romaji.back();
            romaji.pop_back();
            // When nothing or a vowel is left, the "u" taken off was ウ by itself and turns into
            // "w": ウィ goes from "u" to "" to "w" to "wi". ファ leaves "f", a listed consonant, and
            // needs no "w".
            if (romaji.empty() || std::string_view("kgnhbpmrsjtdzfv").find(romaji.back()) == std::string_view::npos) {
                romaji += vowel == 'u' ? "w" : "";
            }
            // These endings already hold the y sound, so only the vowel is added: ジュ goes from
            // "ji" to "j" to "ju", not "jyu". A small kana without y is added whole, as in シェ
            // "she".
            const bool palatal = romaji.ends_with("sh") || romaji.ends_with("ch") || romaji.ends_with("j");
            romaji += palatal && small->front() == 'y' ? small->substr(1) : *small;
            continue;
        }
        const auto syllable = Find(KanaRomaji, character);
        if (!syllable) {
            // A kanji or a Latin letter gives up the whole name, including what was read so far.
            return {};
        }
        // A long vowel in a Japanese name is written short: トウ "to", オオ "o", ユウ "yu"; not an う that
        // starts a syllable of its own before a vowel (イノウエ "Inoue").
        const bool nextIsVowel = i + 1 < characters.size() && Find(KanaRomaji, characters[i + 1]).has_value() &&
                                 Find(KanaRomaji, characters[i + 1])->size() == 1 && characters[i + 1] != "ン";
        // A one-letter reading marks the next kana as a vowel, except ン, whose "n" is one letter
        // too. So the second オ of オオ is dropped, but in オオイ it stands before イ and stays: "Ooi".
        if (japaneseName && !romaji.empty() && !nextIsVowel &&
            ((*syllable == "u" && (romaji.back() == 'o' || romaji.back() == 'u')) || (*syllable == "o" && romaji.back() == 'o'))) {
            continue;
        }
        if (doubleNext) {
            // ッ before a "ch" syllable is written with t: ッチ gives "tchi", while ッカ gives "kka".
            romaji += syllable->starts_with("ch") ? 't' : syllable->front();
            doubleNext = false;
        }
        romaji += *syllable;
    }
    Capitalise(romaji);
    return romaji;
}

// Applies the long vowel rule of KanaToRomaji to text already in romaji, so that spellings of one
// name can be compared by their keys: "Satou", "Satoo" and "Sato" all give "sato". "Inoue" keeps
// its u, which stands before a vowel. Only A to Z are lowered; other characters pass through
// unchanged, so a vowel with a macron stays distinct from a plain one.
std::string RomajiKey(std::string_view romaji)
{
    std::string lower;
    for (const char c : romaji) {
        lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    std::string key;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const bool nextIsVowel = i + 1 < lower.size() && IsVowel(lower[i + 1]);
        // The comparison is with the last letter kept in the key, and only o and u are shortened;
        // "aa" or "ii" stays as it is.
        const bool longVowel = !key.empty() && !nextIsVowel &&
                               ((lower[i] == 'u' && (key.back() == 'o' || key.back() == 'u')) ||
                                (lower[i] == 'o' && key.back() == 'o'));
        if (!longVowel) {
            key.push_back(lower[i]);
        }
    }
    return key;
}

// For "Alice" the first pass gives "arise" (l as r, "ce" as "se"), the silent e goes, and "aris"
// is read as ア, リ and a lone s, ス: アリス.
std::string EnglishNameToKatakana(std::string_view name)
{
    std::string spelling;
    // Apostrophes and hyphens are left out here, which frees "-" to stand for a long vowel in the
    // sounds below.
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z') {
            spelling.push_back(static_cast<char>(c - 'A' + 'a'));
        } else if (c >= 'a' && c <= 'z') {
            spelling.push_back(c);
        } else if (c != '\'' && c != '-') {
            // A space, a digit or an accented letter rejects the whole name, so a full name has to
            // be passed in one part at a time.
            return {};
        }
    }
    if (spelling.empty()) {
        return {};
    }
    // The spelling as sounds: "th" as s, a soft c as s, l as r, a double vowel as a long one ("-").
    std::string sounds;
    for (std::size_t i = 0; i < spelling.size();) {
        bool replaced = false;
        // At each position the first match in the table wins, so "ck" and "ce" must stand before
        // "c", and "qu" before "q". The replacement goes to sounds and is not matched again.
        for (const auto& [from, to] : SpellingSounds) {
            if (std::string_view(spelling).substr(i).starts_with(from)) {
                sounds += to;
                i += from.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            // A doubled consonant is one sound ("Anna", "Matt").
            if (!(i > 0 && spelling[i] == spelling[i - 1] && !IsVowel(spelling[i]))) {
                sounds.push_back(spelling[i]);
            }
            ++i;
        }
    }
    // A silent final e ("Alice", "Rose"), and a final r after a vowel as a long vowel ("Peter").
    if (sounds.size() > 3 && sounds.back() == 'e' && !IsVowel(sounds[sounds.size() - 2]) && sounds[sounds.size() - 2] != '-') {
        // Names of three sounds or fewer keep their e, as "Eve" does. This step comes before the
        // one for r, since it can bring an r to the end: "Claire" becomes "kreire", then "kreir".
        sounds.pop_back();
    }
    if (sounds.size() > 2 && sounds.back() == 'r' && IsVowel(sounds[sounds.size() - 2])) {
        sounds.pop_back();
        // The vowel before the r becomes a, whatever it was: "peter" turns into "peta-", which
        // reads ペター.
        sounds.back() = 'a';
        sounds.push_back('-');
    }
    std::string katakana;
    for (std::size_t i = 0; i < sounds.size();) {
        if (sounds[i] == '-') {
            katakana += LongMark;
            ++i;
            continue;
        }
        // "y" after a consonant is a vowel ("Mary", "Lynn").
        if (sounds[i] == 'y' && i > 0 && !IsVowel(sounds[i - 1]) && (i + 1 == sounds.size() || !IsVowel(sounds[i + 1]))) {
            sounds[i] = 'i';
        }
        bool matched = false;
        // The test of matched is needed because i has already moved on after a match; without it a
        // shorter length would be tried at the new position in the same round.
        for (std::size_t length = 3; length >= 1 && !matched; --length) {
            // Near the end substr would clip the text, and i would then advance by more than was
            // matched.
            if (i + length > sounds.size()) {
                continue;
            }
            if (const auto kana = Find(SyllableKana, std::string_view(sounds).substr(i, length))) {
                katakana += *kana;
                i += length;
                matched = true;
            }
        }
        if (matched) {
            continue;
        }
        // A consonant with no vowel after it; "m" before another consonant is ン ("Tompson").
        const std::string_view rest = std::string_view(sounds).substr(i);
        // "sh", "ch" and "ts" are one consonant in two letters and must be taken together, or the
        // "s" of "sh" would be read as ス.
        const std::size_t length = rest.starts_with("sh") || rest.starts_with("ch") || rest.starts_with("ts") ? 2 : 1;
        // At the end of a name "m" fails this test and gets ム from the table. In "tompson" it
        // stands before p and gives トンプソン.
        if (rest.front() == 'm' && rest.size() > 1 && !IsVowel(rest[1]) && rest[1] != 'y') {
            katakana += "ン";
        } else if (const auto kana = Find(LoneConsonantKana, rest.substr(0, length))) {
            // "h" has an empty entry and so stays silent: "john" reads ジョ, nothing, ン.
            katakana += *kana;
        }
        // Moves on even when no kana was added, so that the loop comes to an end.
        i += length;
    }
    return katakana;
}
