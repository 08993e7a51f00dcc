/*
 * Computes each control's rectangle from the client size alone, so equal sizes give equal layouts.
 */
#include "FormLayout.h"

#include <algorithm>

namespace {

constexpr int PanelWidth = 137;
constexpr int SourceBoxBottomGap = 28;
constexpr QSize ButtonSize{57, 25};
constexpr int CheckBoxLeft = 64;
constexpr QSize CheckBoxSize{49, 17};
constexpr int CheckBoxBottomGap = 4;

} // namespace

TFormLayout FormLayoutFor(QSize clientSize)
{
    const int height = std::max(0, clientSize.height());
    const int width = std::max(0, clientSize.width());
    // At 381 by 117, Memo1 is 89 high, honyaku starts at y 92, clipboardin at y 96 (117 - 4 - 17)
    // and Memo2 is 244 wide.
    return TFormLayout{
        .Panel1 = QRect(0, 0, PanelWidth, height),
        .Memo1 = QRect(0, 0, PanelWidth, std::max(0, height - SourceBoxBottomGap)),
        .honyaku = QRect(QPoint(0, height - ButtonSize.height()), ButtonSize),
        .clipboardin = QRect(QPoint(CheckBoxLeft, height - CheckBoxBottomGap - CheckBoxSize.height()), CheckBoxSize),
        .Memo2 = QRect(PanelWidth, 0, std::max(0, width - PanelWidth), height),
    };
}
