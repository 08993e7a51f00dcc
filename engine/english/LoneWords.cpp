/*
 * Repairs a parse whose only unlinked word is a manner adverb before the end mark, by tying that
 * word to the verb the left wall points at.
 */
#include "engine/english/LoneWords.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

constexpr std::size_t NoWord = static_cast<std::size_t>(-1);

// The length test rules out a bare "[]", so the text later cut from between the brackets is never
// empty.
bool IsLeftOut(const TParsedWord& word) { return word.text.size() > 2 && word.text.front() == '[' && word.text.back() == ']'; }

bool IsEndMark(std::string_view text) { return text == "." || text == "!"; }

} // namespace

bool AttachLoneAdverb(TLinkage& linkage, const TAdverbCheck& isMannerAdverb)
{
    const std::size_t count = linkage.words.size();
    // LEFT-WALL, the words, the end mark, RIGHT-WALL: the lone word is the one before the end mark.
    if (count < 5 || !IsEndMark(linkage.words[count - 2].text)) {
        return false;
    }
    // In "Run [fast]." count is 5, with the verb at 1, so lone is 2.
    const std::size_t lone = count - 3;
    // Exactly one word may be bracketed, and it must be this one; a second gap ends the attempt.
    for (std::size_t word = 0; word < count; ++word) {
        if (IsLeftOut(linkage.words[word]) != (word == lone)) {
            return false;
        }
    }
    std::string bare = linkage.words[lone].text.substr(1, linkage.words[lone].text.size() - 2);
    std::transform(bare.begin(), bare.end(), bare.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!isMannerAdverb(bare)) {
        return false;
    }
    std::size_t verb = NoWord;
    for (const TParsedLink& link : linkage.links) {
        if (link.left == 0 && link.label.starts_with("WV")) {
            verb = link.right;
        }
        if (link.left == lone || link.right == lone) {
            return false;
        }
    }
    // The verb must stand before the adverb, which also keeps the new link running left to right.
    if (verb == NoWord || verb >= lone) {
        return false;
    }
    // The linkage is first written here, after the last test, so no refusal leaves it half
    // changed.
    linkage.words[lone] = {bare, "e"};
    linkage.links.push_back({"MVa", verb, lone});
    return true;
}
