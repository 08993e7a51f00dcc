#include "Direction.h"

Text LungAutoSelect(const Text& text)
{
    const std::size_t characters = CharCount(text);
    const std::size_t doubleByte = text.size() - characters;
    // Whole numbers keep a share of exactly 45 % on the English side; no division, so d = 0 needs no guard.
    return 20 * doubleByte > 9 * characters ? DirectionJapaneseToEnglish : DirectionEnglishToJapanese;
}
