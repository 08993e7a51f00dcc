#pragma once

#include <string_view>

// Every fixed text the window shows, as Shift-JIS bytes (the glyphs are in the comments). The window
// converts them at its edge like any other Text.
namespace AppTexts {

// "翻訳Remuto - ver.1.00"
inline constexpr std::string_view FormCaption = "\x96\x7C\x96\xF3" "Remuto - ver.1.00";
// " : 翻 訳 中..." appended to the caption while a translation runs.
inline constexpr std::string_view BusySuffix = "\x20\x3A\x20\x96\x7C\x20\x96\xF3\x20\x92\x86" "...";
// "原文" and a line end: the source box at start.
inline constexpr std::string_view SourceBoxInitialText = "\x8C\xB4\x95\xB6" "\r\n";
// "訳文" and a line end: the result box at start.
inline constexpr std::string_view ResultBoxInitialText = "\x96\xF3\x95\xB6" "\r\n";
// "翻訳": the translate button.
inline constexpr std::string_view TranslateButtonCaption = "\x96\x7C\x96\xF3";
inline constexpr std::string_view CopyCaption = "copy";
// "チェックすると、訳文がクリップボードにコピーされます"
inline constexpr std::string_view CopyHint =
    "\x83\x60\x83\x46\x83\x62\x83\x4E\x82\xB7\x82\xE9\x82\xC6\x81\x41\x96\xF3\x95\xB6\x82\xAA\x83\x4E\x83\x8A"
    "\x83\x62\x83\x76\x83\x7B\x81\x5B\x83\x68\x82\xC9\x83\x52\x83\x73\x81\x5B\x82\xB3\x82\xEA\x82\xDC\x82\xB7";
// "クリップボードを開くことができません": the clipboard could not be taken.
inline constexpr std::string_view ClipboardOpenFailedMessage =
    "\x83\x4E\x83\x8A\x83\x62\x83\x76\x83\x7B\x81\x5B\x83\x68\x82\xF0\x8A\x4A\x82\xAD\x82\xB1\x82\xC6\x82\xAA"
    "\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";

} // namespace AppTexts
