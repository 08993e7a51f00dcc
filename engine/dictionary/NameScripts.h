#pragma once

#include <string>
#include <string_view>

// Names written in the other language's script by rule, for names that no dictionary knows.

// The Hepburn romaji of a kana text (katakana or hiragana), capitalised: "トム" gives "Tomu", "ジョン"
// "Jon". With `japaneseName`, long vowels are written short as names usually are ("トウキョウ" gives
// "Tokyo", "オオサカ" "Osaka"); otherwise a long-vowel mark is left out ("メアリー" gives "Meari").
// Empty when the text holds anything but kana and the long-vowel mark.
std::string KanaToRomaji(std::string_view kana, bool japaneseName = false);

// A katakana reading of an English name from its spelling: "Smith" gives "スミス", "London" "ロンドン".
// Empty when the text holds anything but ASCII letters (an apostrophe or hyphen inside is allowed).
std::string EnglishNameToKatakana(std::string_view name);

// Whether the text is katakana only (the long-vowel mark and the middle dot included), and not empty.
bool IsKatakana(std::string_view text);

// A romaji spelling with its long vowels written short, lower case: "Kyouto" and "Kyoto" both give
// "kyoto", "Oosaka" "osaka"; the key on which names in romaji are compared.
std::string RomajiKey(std::string_view romaji);
