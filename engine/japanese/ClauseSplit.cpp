#include "ClauseSplit.h"

#include "engine/japanese/JapaneseClauses.h"
#include "engine/japanese/JapanesePhrases.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

bool IsComma(const TMorpheme& word)
{
    return word.partOfSpeech == "記号" && word.subclass == "読点";
}

// A pronoun of a person (彼, 私), not of a thing or a place (これ, ここ, どこ), whose words start with こ, そ,
// あ or ど.
bool IsPersonPronoun(const TMorpheme& word)
{
    for (const std::string_view demonstrative : {"こ", "そ", "あ", "ど"}) {
        if (word.surface.starts_with(demonstrative)) {
            return false;
        }
    }
    return true;
}

// A time named as the topic (今日は, 日曜日は): MeCab marks such nouns as usable as adverbs.
bool IsTime(const std::vector<TMorpheme>& words)
{
    return !words.empty() && words.back().partOfSpeech == "名詞" && words.back().subclass == "副詞可能";
}

// The topic the clause opens with ("姉は"), and whether it names a doer at all (a は or a が of its
// own); a clause the chunker cannot read counts as naming one wherever it has either particle.
void ReadDoer(const std::vector<TMorpheme>& words, const TPersonTest& isPerson, TJapaneseClausePiece& piece)
{
    const std::optional<TJapaneseClause> clause = ChunkClause(words);
    if (!clause) {
        for (std::size_t i = 1; i < words.size(); ++i) {
            const bool time = words[i].baseForm == "は" && IsTime({words.begin(), words.begin() + static_cast<std::ptrdiff_t>(i)});
            piece.namesDoer = piece.namesDoer || (words[i].partOfSpeech == "助詞" && (words[i].baseForm == "は" || words[i].baseForm == "が") && !time);
        }
        // a clause cut before its connective ("姉はテレビを見" of 見ながら) may not chunk: a topic of
        // nouns at its start is still its topic
        std::string topic;
        for (const TMorpheme& word : words) {
            if (word.partOfSpeech == "助詞" && word.subclass == "係助詞" && word.baseForm == "は" && !topic.empty() &&
                words.front().subclass != "副詞可能") {
                piece.topic = topic + word.surface;
                break;
            }
            if (word.partOfSpeech != "名詞" && word.partOfSpeech != "連体詞" && word.subclass != "連体化") {
                break;
            }
            topic += word.surface;
        }
        return;
    }
    // が before a word of liking or skill (上手です), or before 分かる and できる, marks what is liked or
    // known, not who: such a clause names no doer by it
    const TJapanesePredicate& predicate = clause->predicate;
    const std::string& last = predicate.words.empty() ? std::string() : predicate.words.back().baseForm;
    const bool gaObject = (predicate.kind == TPredicateKind::Noun && !predicate.words.empty() &&
                           predicate.words.back().subclass == "形容動詞語幹") ||
                          last == "分かる" || last == "わかる" || last == "できる";
    piece.likes = gaObject;
    const auto person = [&isPerson](const std::vector<TMorpheme>& noun) {
        const TMorpheme& head = noun.back();
        return (head.subclass == "代名詞" && head.conjugationType.empty() && IsPersonPronoun(head)) || head.subclass2 == "人名" ||
               (isPerson && isPerson(noun));
    };
    bool anyTopic = false;
    bool thingSubject = false;
    for (const TJapanesePhrase& phrase : clause->phrases) {
        if (phrase.words.empty() || phrase.topic || !phrase.embedded.empty()) {
            continue;
        }
        anyTopic = anyTopic || phrase.particle == "は";
        thingSubject = thingSubject || (phrase.particle == "が" && !gaObject && !person(phrase.words));
        piece.reachesPerson = piece.reachesPerson || ((phrase.particle == "に" || phrase.particle == "と") && person(phrase.words));
    }
    piece.thingHappens = thingSubject && !anyTopic;
    piece.predicateHead = last;
    piece.settled = predicate.kind != TPredicateKind::Verb || predicate.past || predicate.negative || predicate.progressive;
    for (const TJapanesePhrase& phrase : clause->phrases) {
        // a time as the topic (今夜は) names no doer
        if ((phrase.particle != "は" && (phrase.particle != "が" || gaObject)) || (phrase.particle == "は" && IsTime(phrase.words))) {
            continue;
        }
        piece.namesDoer = true;
        if (piece.topic.empty() && phrase.particle == "は" && !phrase.topic && phrase.embedded.empty() && !IsTime(phrase.words)) {
            for (const TMorpheme& word : phrase.words) {
                piece.topic += word.surface;
            }
            piece.topic += "は";
            piece.topicIsPerson = person(phrase.words);
        } else if (phrase.particle == "は" && !phrase.topic && piece.topicIsPerson && !person(phrase.words)) {
            piece.contrastsThing = true;
        }
    }
}

// After a reason or a concession about a person, a clause that names no doer may be the speaker's own
// choice or the other one's act (彼は遅れるかもしれないから、先に食べます: I eat first), which the words
// do not tell.
constexpr std::array<std::string_view, 2> DoerOpenConnectives{"so", "but"};

// A clause without a doer of its own shares the topic before it; a "while" clause the one after it.
void ShareTopics(std::vector<TJapaneseClausePiece>& pieces)
{
    std::string shared;
    bool sharedIsPerson = false;
    const TJapaneseClausePiece* before = nullptr;
    for (TJapaneseClausePiece& piece : pieces) {
        // "友達は肉を食べるけど、魚は食べない": a thing as the topic names no doer either
        const bool thingTopic = !piece.topic.empty() && !piece.topicIsPerson;
        // "田中さんに聞いたけど、知らなかった": the one asked may be the one who did not know; "電車が
        // 遅れて、間に合わなかった": the train is not the one who was late for the meeting
        const bool afterOther = before != nullptr && (before->reachesPerson || (before->thingHappens && piece.connective == "and"));
        // "友達は肉は食べるけど、魚は食べない", "彼は英語は話せるけど、日本語は話せない": a thing set
        // against the one before it, with the same act or after a thing set apart there, is what the same
        // person does or not
        const bool contrast = thingTopic && !piece.likes && before != nullptr && before->topicIsPerson && before->topic == shared &&
                              (before->contrastsThing || (!piece.predicateHead.empty() && before->predicateHead == piece.predicateHead));
        if (contrast) {
            piece.sharedTopic = shared;
            before = &piece;
            continue;
        }
        // what happened or holds after a reason about a person is that person's (娘は野菜が嫌いだから、
        // あまり食べない: she does not eat much); an act still to come may be the speaker's choice
        const bool doerOpen = ((sharedIsPerson && !piece.settled &&
                                std::find(DoerOpenConnectives.begin(), DoerOpenConnectives.end(), piece.connective) !=
                                    DoerOpenConnectives.end()) ||
                               afterOther) &&
                              (!piece.namesDoer || thingTopic);
        before = &piece;
        if (doerOpen) {
            piece.glossOnly = true; // glossed with no doer: neither the topic nor a guessed "I"
        } else if (!piece.namesDoer && !shared.empty()) {
            if (!piece.likes || sharedIsPerson) {
                // "東京は…けど、大阪のほうが好きです": a town likes nothing
                piece.sharedTopic = shared;
            }
        } else if (!piece.topic.empty()) {
            shared = piece.topic;
            sharedIsPerson = piece.topicIsPerson;
        }
    }
    for (std::size_t i = pieces.size(); i-- > 1;) {
        TJapaneseClausePiece& before = pieces[i - 1];
        if (before.connective == "while" && !before.namesDoer && !pieces[i].topic.empty()) {
            before.sharedTopic = pieces[i].topic;
        }
    }
}

} // namespace

std::vector<TJapaneseClausePiece> SplitJapaneseClauses(const std::vector<TMorpheme>& words, const TPersonTest& isPerson)
{
    std::vector<TJapaneseClausePiece> pieces(1);
    std::vector<std::vector<TMorpheme>> pieceWords(1);
    // The connective that opens the next clause ("so", "but"), held until that clause starts.
    std::string_view pending;
    const auto cut = [&pieces, &pieceWords, &pending]() {
        if (!pieces.back().text.empty()) {
            pieces.emplace_back();
            pieceWords.emplace_back();
            pieces.back().connective = pending;
            pending = {};
        }
    };
    // The ば of なければならない or the と of ないといけない belongs to the modality's ending, never a condition.
    const std::vector<std::size_t> endingLengths = ModalityEndingLengths(words);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (endingLengths[i] > 0) {
            for (std::size_t k = i; k < i + endingLengths[i]; ++k) {
                pieces.back().text += words[k].surface;
                pieceWords.back().push_back(words[k]);
            }
            i += endingLengths[i] - 1;
            continue;
        }
        if (IsComma(words[i])) {
            cut();
            continue;
        }
        // A conditional ending (たら) is the predicate's own, and a time after a noun (学生のとき) the noun's:
        // cutting them off would leave a broken clause.
        const std::optional<TConnectiveMatch> connective = ConnectiveAt(words, i);
        // An act left undone (宿題をしないで、) is cut as a negative clause joined by "and"; what is kept from
        // happening (遅れないように) has no opener and stays whole, for the gloss alone.
        if (connective && connective->negative) {
            pending = "and";
            i += connective->length - 1;
            cut();
            continue;
        }
        if (connective && connective->after) {
            pieces.back().glossOnly = true;
        }
        if (connective && !connective->drop && !connective->afterNoun && !connective->after) {
            // "薬を飲めば": cut from its ば, the conditional form would read as a command (飲め); the clause
            // said on its own after "if" is in its plain form (飲む)
            // so is the copula's な before ので or のに (休みなので): alone, 休みな reads as a command to rest
            const bool copulaBeforeNo = !pieceWords.back().empty() && pieceWords.back().back().partOfSpeech == "助動詞" &&
                                        pieceWords.back().back().baseForm == "だ" && pieceWords.back().back().surface == "な";
            if (!pieceWords.back().empty() && (pieceWords.back().back().conjugationForm.starts_with("仮定") || copulaBeforeNo) &&
                pieces.back().text.ends_with(pieceWords.back().back().surface)) {
                TMorpheme& last = pieceWords.back().back();
                pieces.back().text.resize(pieces.back().text.size() - last.surface.size());
                pieces.back().text += last.baseForm;
                last.surface = last.baseForm;
                last.conjugationForm = "基本形";
            }
            if (connective->place == TConnectivePlace::Lead) {
                std::string& opening = pieces.back().connective;
                opening = opening.empty() ? std::string(connective->english) : opening + " " + std::string(connective->english);
            } else {
                pending = connective->english;
            }
            i += connective->length - 1;
            cut();
            continue;
        }
        pieces.back().text += words[i].surface;
        pieceWords.back().push_back(words[i]);
    }
    if (pieces.size() > 1 && pieces.back().text.empty()) {
        pieces.pop_back();
    }
    if (pieces.size() > 1) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            ReadDoer(pieceWords[i], isPerson, pieces[i]);
            // もし only says that the clause is a condition, which its opener "if" says in English
            constexpr std::string_view If = "もし";
            if (pieces[i].connective.find("if") != std::string::npos && !pieceWords[i].empty() &&
                pieceWords[i].front().partOfSpeech == "副詞" && pieceWords[i].front().surface == If &&
                pieces[i].text.starts_with(If)) {
                pieces[i].text.erase(0, If.size());
            }
        }
        ShareTopics(pieces);
    }
    return pieces;
}
