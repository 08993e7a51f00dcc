#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The window's look: where it opens, its font, and where each control sits for a given client size.
namespace FormLook {

inline constexpr QPoint Position{319, 225};
inline constexpr QSize ClientSize{381, 117};
// A Japanese proportional Gothic face with a real Japanese glyph set; 12 pixels high.
inline constexpr const char* FontFamily = "IPAPGothic";
inline constexpr int FontPixelSize = 12;
// How long the pointer rests on the check box before its hint shows, and how long the hint stays.
inline constexpr int HintShowDelayMs = 500;
inline constexpr int HintShowTimeMs = 2500;

} // namespace FormLook

// Every control's geometry in its parent's client area (Memo1, honyaku and clipboardin sit in Panel1).
struct TFormLayout {
    QRect Panel1;
    QRect Memo1;
    QRect honyaku;
    QRect clipboardin;
    QRect Memo2;

    bool operator==(const TFormLayout&) const = default;
};

// The layout for a window whose client area is `clientSize`: the left column keeps its width and the full
// height, the source box ends 28 pixels above its bottom, the button is flush with the bottom, the check
// box 4 pixels above it, and the result box fills the rest. Sizes never go below zero.
TFormLayout FormLayoutFor(QSize clientSize);
