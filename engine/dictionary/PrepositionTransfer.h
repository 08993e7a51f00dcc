#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// English prepositions as Japanese postpositions, from the data file prepositions.tsv: "in the park"
// is 公園で for an action and 公園に for where something is.

enum class TPrepositionUse {
    Action,   // where something is done: 公園で遊ぶ
    Place,    // where something is or stays: 公園にいる, 東京に住む
    Motion,   // where to: 学校に行く
    Time,     // 七時に, 三年間
    Company,  // with a person or animal: 友達と
    Modifier, // inside a noun phrase: テーブルの上の猫
    Medium,   // on a screen, a site or the radio, which one uses rather than stands on: ウェブサイトで
    Length,   // a length of time: for it (三年間), or once it is over (一週間後に)
};

// The postposition that follows the noun, or nothing for a preposition the table does not know.
std::optional<std::string> Postposition(std::string_view preposition, TPrepositionUse use);

// The same table read the other way: the English prepositions a Japanese postposition stands for in a
// use, those listed for that use first, then those listed for any use, each in the table's order (で in
// an action: "in", "at", then "with", "by"). Empty for a postposition the table does not know there.
std::vector<std::string> Prepositions(std::string_view postposition, TPrepositionUse use);
