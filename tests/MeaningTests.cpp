// Sentences whose sense hangs on one feature: polarity, ability, obligation and its absence, permission,
// prohibition, possibility, voice, "too", "never", requests and questions. The rules may fall back on any
// of them (the word gloss then stands in), but what they do translate must be one of the references:
// a fluent translation with the same sense, never a sentence that says something else.

#include "engine/Engine.h"
#include "support/EngineRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct TMeaningCase {
    const char* name;
    std::string source;
    std::vector<std::string> references;
};

const TMeaningCase EnglishToJapaneseCases[] = {
    // Senses that flip with the object: a thing left behind is forgotten, a place left is gone out of;
    // a train missed is not caught, a person missed is longed for; a vehicle taken is ridden.
    {"LeftAThingBehind", "He left his bag at the hotel.",
     {"彼はホテルにかばんを忘れました。", "ホテルにかばんを忘れました。", "彼はホテルにかばんを置いてきました。"}},
    {"LeftAPlace", "We left Tokyo in the morning.", {"私たちは朝東京を出ました。", "私たちは朝東京を出発しました。"}},
    {"MissedATrain", "I missed the train.", {"私は電車に乗り遅れました。", "電車に乗り遅れました。"}},
    {"MissAPerson", "I miss my family.", {"私は家族を恋しく思います。", "家族が恋しいです。", "私は家族が恋しいです。"}},
    {"KeepARoomClean", "Keep your room clean.", {"部屋をきれいに保ってください。", "部屋をきれいにしておいてください。"}},
    {"TookAPhoto", "I took a photo of the lake.", {"私は湖の写真を撮りました。", "湖の写真を撮りました。"}},
    {"TookMedicine", "Take this medicine after meals.", {"食事の後でこの薬を飲んでください。", "食後にこの薬を飲んでください。"}},
    {"Negation", "She did not come to the party.", {"彼女はパーティーに来ませんでした。"}},
    {"NegatedLiking", "I don't like milk.",
     {"私は牛乳が好きではありません。", "牛乳が好きではありません。", "私は牛乳が好きじゃありません。",
      "牛乳が好きじゃありません。"}},
    {"Ability", "I can speak Japanese.",
     {"私は日本語が話せます。", "日本語が話せます。", "私は日本語を話せます。", "日本語を話せます。",
      "私は日本語を話すことができます。", "日本語を話すことができます。"}},
    {"PastInability", "I couldn't open the file.",
     {"私はファイルを開けませんでした。", "ファイルを開けませんでした。", "私はファイルを開けられませんでした。",
      "ファイルを開けられませんでした。", "私はファイルを開くことができませんでした。", "ファイルを開くことができませんでした。"}},
    {"PastInabilityToSleep", "I could not sleep last night.",
     {"昨夜は眠れませんでした。", "昨夜眠れませんでした。", "私は昨夜眠れませんでした。", "昨日の夜は眠れませんでした。",
      "ゆうべは眠れませんでした。", "昨夜は寝られませんでした。", "私は昨夜寝られませんでした。"}},
    {"ObligationMust", "We must leave early.",
     {"私たちは早く出発しなければなりません。", "早く出発しなければなりません。", "私たちは早く出なければなりません。",
      "早く出なければなりません。"}},
    {"ObligationHaveTo", "I have to work tomorrow.",
     {"私は明日働かなければなりません。", "明日働かなければなりません。", "明日は働かなければなりません。",
      "私は明日仕事をしなければなりません。", "明日は仕事をしなければなりません。"}},
    {"NoObligation", "You don't have to go.",
     {"あなたは行かなくてもいいです。", "行かなくてもいいです。", "あなたは行かなくていいです。", "行かなくていいです。"}},
    {"NoNeed", "You don't need to hurry.",
     {"急がなくてもいいです。", "あなたは急がなくてもいいです。", "急がなくていいです。", "急ぐ必要はありません。"}},
    {"PermissionMay", "May I sit here?",
     {"ここに座ってもいいですか。", "私はここに座ってもいいですか。", "ここに座ってもよろしいですか。"}},
    {"PermissionCan", "Can I use your pen?",
     {"あなたのペンを使ってもいいですか。", "ペンを使ってもいいですか。", "あなたのペンを借りてもいいですか。",
      "ペンを借りてもいいですか。"}},
    {"Prohibition", "You must not smoke here.",
     {"ここでたばこを吸ってはいけません。", "あなたはここでたばこを吸ってはいけません。", "ここでタバコを吸ってはいけません。",
      "あなたはここでタバコを吸ってはいけません。", "ここで喫煙してはいけません。"}},
    {"PossibilityMight", "It might rain tomorrow.", {"明日は雨が降るかもしれません。", "明日雨が降るかもしれません。"}},
    {"PossibilityMay", "He may be at home.", {"彼は家にいるかもしれません。", "彼はうちにいるかもしれません。"}},
    {"EpistemicMust", "He must be sleeping.",
     {"彼は寝ているに違いありません。", "彼は眠っているに違いありません。", "彼は寝ているはずです。", "彼はきっと寝ています。",
      "彼はきっと寝ているでしょう。"}},
    {"PassiveByPhrase", "The window was broken by the boy.",
     {"窓は男の子に割られました。", "窓はその男の子に割られました。", "窓は少年に割られました。", "窓はその少年に割られました。",
      "窓が男の子に割られました。", "窓がその男の子に割られました。", "窓は男の子に壊されました。", "窓が男の子に壊されました。"}},
    {"PassiveDenied", "The cake was not eaten by the children.",
     {"ケーキは子供たちに食べられませんでした。", "ケーキは子供たちに食べられなかった。"}},
    {"Causative", "My mother made me clean my room.",
     {"母は私に部屋を掃除させました。", "母は私に自分の部屋を掃除させました。", "私は母に部屋を掃除させられました。",
      "母に部屋を掃除させられました。"}},
    {"TooToCarry", "This bag is too heavy to carry.",
     {"このかばんは重すぎて運べません。", "このかばんは重すぎて持てません。", "このバッグは重すぎて運べません。",
      "このバッグは重すぎて持てません。", "このかばんは重すぎて運ぶことができません。"}},
    {"Never", "I have never eaten sushi.",
     {"私は寿司を食べたことがありません。", "寿司を食べたことがありません。", "私は一度も寿司を食べたことがありません。",
      "一度も寿司を食べたことがありません。", "私はすしを食べたことがありません。", "すしを食べたことがありません。"}},
    {"RequestCouldYou", "Could you close the door?",
     {"ドアを閉めていただけますか。", "ドアを閉めていただけませんか。", "ドアを閉めてくれませんか。", "ドアを閉めてもらえますか。",
      "ドアを閉めてくださいませんか。"}},
    {"RequestWouldYou", "Would you open the window?",
     {"窓を開けていただけますか。", "窓を開けていただけませんか。", "窓を開けてくれませんか。", "窓を開けてもらえますか。"}},
    {"AbilityQuestion", "Can you swim?",
     {"あなたは泳げますか。", "泳げますか。", "あなたは泳ぐことができますか。", "泳ぐことができますか。"}},
    {"YesNoQuestion", "Do you like coffee?", {"コーヒーが好きですか。", "あなたはコーヒーが好きですか。"}},
    {"EverQuestion", "Have you ever eaten sushi?",
     {"寿司を食べたことがありますか。", "あなたは寿司を食べたことがありますか。", "すしを食べたことがありますか。"}},
    {"PossibilityNegated", "He might not come.", {"彼は来ないかもしれません。"}},
    {"AdviceNegated", "You should not go there.",
     {"そこに行くべきではありません。", "あなたはそこに行くべきではありません。", "そこへ行くべきではありません。",
      "あなたはそこへ行くべきではありません。", "そこに行かないほうがいいです。", "あなたはそこに行かないほうがいいです。"}},
    {"ProhibitionMayNot", "You may not smoke here.",
     {"ここでたばこを吸ってはいけません。", "あなたはここでたばこを吸ってはいけません。", "ここでタバコを吸ってはいけません。"}},
    {"PermissionStatement", "You may go home.", {"帰ってもいいです。", "あなたは帰ってもいいです。", "家に帰ってもいいです。"}},
    {"NeverPresent", "I never drink coffee.",
     {"私は決してコーヒーを飲みません。", "私はコーヒーを絶対に飲みません。", "コーヒーは絶対に飲みません。",
      "私はコーヒーを全然飲みません。", "コーヒーは飲みません。"}},
    {"LetsNot", "Let's not go out.", {"出かけないでおきましょう。", "出かけるのはやめましょう。", "外出しないでおきましょう。"}},
    {"AskIfIsWhether", "He asked me if I was hungry.",
     {"彼は私におなかがすいているかと聞きました。", "彼は私にお腹が空いているかどうか聞きました。",
      "彼は私に空腹かどうか尋ねました。", "彼は私に空腹かどうか聞きました。"}},
    {"CausativeMade", "My boss made me work late.",
     {"上司は私を遅くまで働かせました。", "上司は私に遅くまで働かせました。", "私は上司に遅くまで働かされました。"}},
    {"IfIsACondition", "If you are tired, please go home.",
     {"疲れていたら、帰ってください。", "あなたが疲れていたら、帰ってください。", "疲れているなら、帰ってください。",
      "疲れたら、帰ってください。"}},
    {"NegativeQuestion", "Didn't he come yesterday?", {"彼は昨日来ませんでしたか。", "昨日彼は来ませんでしたか。"}},
    {"NegationInARelative", "The boy who does not eat fish is my brother.",
     {"魚を食べない男の子は私の兄です。", "魚を食べない男の子は私の弟です。", "魚を食べない男の子は兄です。",
      "魚を食べない男の子は弟です。"}},
    {"InabilityInARelative", "The boy who cannot swim is my brother.",
     {"泳げない男の子は私の兄です。", "泳げない男の子は私の弟です。", "泳げない男の子は兄です。", "泳げない男の子は弟です。"}},
    {"PossibilityInARelative", "The man who may come tomorrow is my teacher.",
     {"明日来るかもしれない男の人は私の先生です。", "明日来るかもしれない人は私の先生です。"}},
    {"NegatedThought", "I don't think that he is a student.",
     {"彼は学生ではないと思います。", "彼は学生じゃないと思います。", "彼が学生だとは思いません。"}},
    {"InabilityReported", "He said that he could not come.", {"彼は来られないと言いました。", "彼は来られなかったと言いました。",
                                                            "彼は来ることができないと言いました。"}},
    {"NegationInAnEmbeddedQuestion", "I don't know why she did not come.",
     {"彼女がなぜ来なかったのか分かりません。", "彼女がなぜ来なかったか知りません。", "私は彼女がなぜ来なかったか知りません。",
      "なぜ彼女が来なかったのか分かりません。"}},
    // What a job is, and what someone is doing, must not be mixed up.
    {"JobIsAnAct", "Her job is teaching English.", {"彼女の仕事は英語を教えることです。"}},
    {"DoingStaysDoing", "My father is teaching English.", {"私の父は英語を教えています。", "父は英語を教えています。"}},
    // Who is told and who arrives must not turn round.
    {"ToldWhenArriving", "Please tell me when you arrive.",
     {"着いたら、教えてください。", "着いたら教えてください。", "着いたときに教えてください。", "着いたら知らせてください。"}},
    {"TooAlone", "The box is too heavy.", {"箱は重すぎます。", "その箱は重すぎます。"}},
    {"NotTooMuch", "I did not eat too much.",
     {"私は食べすぎませんでした。", "食べすぎませんでした。", "私はあまり食べませんでした。", "あまり食べませんでした。"}},
    {"TooMuchForbidden", "Don't eat too much.", {"食べすぎないでください。", "食べすぎないで。"}},
    {"TooTiredToCook", "I was too tired to cook dinner.",
     {"私は疲れすぎて晩ご飯を作れませんでした。", "疲れすぎて晩ご飯を作れませんでした。", "私は疲れすぎて夕食を作れませんでした。",
      "疲れすぎて夕食を作れませんでした。", "疲れすぎて、夕食を作れませんでした。"}},
    {"WishIsNoPurpose", "I want to eat sushi.",
     {"私は寿司を食べたいです。", "寿司を食べたいです。", "私はすしを食べたいです。", "すしを食べたいです。"}},
    {"NotAsBigAs", "My room is not as big as yours.",
     {"私の部屋はあなたの部屋ほど大きくありません。", "私の部屋はあなたのほど大きくありません。", "私の部屋はあなたのほど大きくないです。",
      "私の部屋はあなたの部屋ほど大きくないです。"}},
    {"Comparative", "The train is faster than the bus.", {"電車はバスより速いです。", "電車はバスよりも速いです。"}},
    {"NotMoreThanIThought", "The test was not easier than I thought.",
     {"試験は思ったより簡単ではありませんでした。", "試験は思ったほど簡単ではありませんでした。"}},
    // A noun that denies by itself denies the act; "no" before a noun as well.
    {"NothingEaten", "I ate nothing.", {"私は何も食べませんでした。", "何も食べませんでした。"}},
    {"NobodySeen", "I saw nobody.", {"私は誰も見ませんでした。", "誰も見ませんでした。", "私は誰にも会いませんでした。"}},
    {"NoOneSeen", "I saw no one.", {"私は誰も見ませんでした。", "誰も見ませんでした。", "私は誰にも会いませんでした。"}},
    {"NoMoney", "I have no money.", {"私はお金がありません。", "お金がありません。", "私はお金を持っていません。"}},
    {"NothingHappened", "Nothing happened.", {"何も起こりませんでした。", "何も起きませんでした。"}},
    // What was meant is not what was done; what will be is not what was.
    {"WasGoingToIsNotDone", "I was going to call you.", {"私はあなたに電話するつもりでした。", "あなたに電話するつもりでした。"}},
    {"ReportedGoingTo", "He said that he was going to quit his job.",
     {"彼は仕事を辞めると言いました。", "彼は仕事を辞めるつもりだと言いました。"}},
    // "unless" is "if not"; a concession keeps which clause gives way.
    {"UnlessIsIfNot", "Unless you hurry, you will miss the train.",
     {"急がなかったら、あなたは電車に乗り遅れます。", "急がなかったら、電車に乗り遅れます。", "急がないと、電車に乗り遅れます。", "急がなければ、電車に乗り遅れます。"}},
    {"ConcessionAfterTheMain", "We went out, although it was raining.",
     {"雨が降っていたけれど、私たちは出かけました。", "雨が降っていたけれど、出かけました。", "雨が降っていたのに、出かけました。"}},
    // "stop to" is a purpose, "stop -ing" an end; a denied act after "forget" stays denied.
    {"StoppedEating", "I stopped eating meat.", {"私は肉を食べるのをやめました。", "肉を食べるのをやめました。"}},
    {"DidNotForget", "I didn't forget to call her.", {"私は彼女に電話するのを忘れませんでした。", "彼女に電話するのを忘れませんでした。"}},
    {"DidNotStart", "He didn't start to cry.", {"彼は泣き始めませんでした。"}},
    // "had left when we arrived": gone before, not leaving as we came.
    {"HadLeftBefore", "The plane had left when we arrived at the airport.",
     {"私たちが空港に着いたとき、飛行機が出ていました。", "私たちが空港に着いたとき、飛行機はもう出ていました。",
      "空港に着いたとき、飛行機はもう出ていました。"}},
    // "what he said" is the thing said, not a question of what.
    {"WhatHeSaid", "I don't remember what he said.",
     {"私は彼が言ったことを覚えていません。", "彼が言ったことを覚えていません。", "彼が何を言ったか覚えていません。"}},
    // What follows "so" is the result, never the cause; "not sure if" asks whether, it sets no condition.
    {"SoGivesTheResult", "It was late, so we took a taxi.",
     {"遅かったので、私たちはタクシーに乗りました。", "遅かったので、タクシーに乗りました。", "遅かったから、タクシーに乗りました。"}},
    {"NotSureIfIsWhether", "I'm not sure if he will come.",
     {"彼が来るかどうか分かりません。", "彼が来るかどうか確かではありません。", "彼が来るかどうかわかりません。"}},
    // "the day when we met" is the day, not the time of forgetting; a relative on "everyone" stays said.
    {"DayWhenWeMet", "I can't forget the day when we met.",
     {"私たちが会った日を忘れられません。", "私は私たちが会った日を忘れられません。", "二人が出会った日を忘れられません。"}},
    {"EveryoneWhoCame", "Everyone who came to the party enjoyed it.",
     {"パーティーに来たみんなはそれを楽しみました。", "パーティーに来た人はみんな楽しみました。", "パーティーに来たみんなは楽しみました。"}},
    {"AskedWhatSheWanted", "I asked her what she wanted.",
     {"私は彼女に何が欲しいか聞きました。", "彼女に何が欲しいか聞きました。", "私は彼女に何が欲しいか尋ねました。"}},
    // "something to eat" is a thing to eat, not a purpose of getting something.
    {"SomethingToEat", "I'm starving, so let's get something to eat.",
     {"お腹がぺこぺこなので、何か食べましょう。", "おなかがすいたので、何か食べるものを買いましょう。", "お腹が空いたので、何か食べましょう。"}},
    // Not knowing what someone wants is a question, not a fact denied.
    {"KnowWhatHeWants", "I don't know what he wants.",
     {"私は彼が何が欲しいか知りません。", "彼が何を欲しいのか分かりません。", "彼が何を望んでいるか知りません。"}},
    // A denial stays on the verb it belongs to: the act's taker, a relative, a condition, a future.
    {"DidNotStopSmoking", "I didn't stop smoking.", {"私はたばこを吸うのをやめませんでした。", "たばこをやめませんでした。"}},
    {"DoNotStartYet", "Don't start eating yet.", {"まだ食べ始めないでください。", "まだ食べないでください。"}},
    {"RelativeDenied", "The book I didn't read was boring.",
     {"私が読まなかった本はつまらなかったです。", "読まなかった本はつまらなかったです。"}},
    {"ConditionDenied", "If it doesn't rain, we will go.",
     {"雨が降らなかったら、私たちは行きます。", "雨が降らなければ、行きます。", "雨が降らなかったら、行きます。"}},
    {"FutureDeniedAfterWhen", "I won't call you when I get home.",
     {"帰ったら、私はあなたに電話しません。", "帰ったら、あなたに電話しません。", "家に帰っても、電話しません。"}},
    {"WasNotGoingTo", "I wasn't going to tell you.",
     {"私はあなたに言うつもりではありませんでした。", "あなたに言うつもりはありませんでした。"}},
    // "the book I told you about" is not the book said; a past perfect in a relative is simply done.
    {"ToldMeAbout", "After we visited the temple that my friend told me about, we ate lunch.",
     {"友達が教えてくれたお寺を訪ねた後で、私たちは昼ご飯を食べました。", "友達が話していたお寺を訪れた後、昼ご飯を食べました。"}},
    {"HadBoughtInARelative", "He gave me the book he had bought.", {"彼は私に買った本をくれました。", "彼は買った本をくれました。", "彼は買っておいた本をくれました。"}},
    // "by six" is a limit in time, not a place beside something.
    {"ByAClockTime", "Please finish it by six.",
     {"六時までにそれを終えてください。", "六時までに終えてください。", "六時までに終わらせてください。"}},
    // "let's" after a joined clause is a suggestion, not a permission asked for.
    {"LetUsAfterACondition", "If you are free this weekend, let's go to the beach.",
     {"今週末暇だったら、海辺に行きましょう。", "今週末暇なら、海に行きましょう。", "今週末暇だったら、海に行きましょう。",
      "今週末暇なら、海辺に行きましょう。"}},
    {"ProhibitionThenPermission", "You must not go, but you may stay.",
     {"あなたは行ってはいけませんが、泊まってもいいです。", "行ってはいけませんが、いてもいいです。", "行ってはいけませんが、残ってもいいです。",
      "あなたは行ってはいけませんが、いてもいいです。"}},
    {"PastObligation", "I needed to go.",
     {"私は行かなければなりませんでした。", "行かなければなりませんでした。", "私は行く必要がありました。", "行く必要がありました。"}},
    {"InvitationIsNoRequest", "Would you like to come to the party that we are having on Saturday?",
     {"土曜日に開くパーティーに来ませんか。", "土曜日のパーティーに来ませんか。", "土曜日に私たちが開くパーティーに来ませんか。"}},
    // The causative: the subject makes or lets another act; never the subject acting itself.
    {"CausativeLet", "He let me use his car.",
     {"彼は私に車を使わせました。", "彼は私に車を使わせてくれました。", "彼は車を使わせてくれました。",
      "彼は私に彼の車を使わせてくれました。"}},
    {"CausativeRequest", "Let me go.", {"行かせてください。", "私を行かせてください。"}},
    {"CausativeDenied", "Don't make me laugh.", {"笑わせないでください。", "笑わせないで。"}},
    // A message that leaves its subject out reports what could not be done; it is no request.
    // "no" before a thing denies it: never the thing there, never 否 as a word of the thing.
    {"NoThingIsAbsence", "There is no water.", {"水がありません。", "水はありません。"}},
    {"HaveNothingOfIt", "I have no money.", {"私はお金を持っていません。", "お金がありません。", "私はお金がありません。"}},
    {"NoDoerIsNobody", "No student came.", {"学生は誰も来ませんでした。", "一人の学生も来ませんでした。"}},
    {"NobodyCame", "Nobody came.", {"誰も来ませんでした。"}},
    {"FailureOfAnAct", "Failed to delete the file.",
     {"ファイルの削除に失敗しました。", "ファイルを削除できませんでした。"}},
    {"ReportedInabilityNoSubject", "Could not connect to the server.",
     {"サーバーに接続できませんでした。", "サーバーに接続することができませんでした。"}},
    {"InabilityNoSubject", "Cannot delete the file.",
     {"ファイルを削除できません。", "ファイルを削除することができません。"}},
    // Messages of software: what was done, what is not so yet, what is asked leave for, what cannot be found.
    {"PassiveEventPast", "The message was sent.", {"メッセージが送られました。", "メッセージが送信されました。"}},
    {"PassiveDeniedPast", "The file was not saved.", {"ファイルは保存されませんでした。", "ファイルが保存されませんでした。"}},
    {"PerfectPassiveDone", "Your settings have been saved.",
     {"設定が保存されました。", "あなたの設定が保存されました。", "あなたの設定は保存されました。", "設定は保存されました。"}},
    {"PerfectPassiveNotYet", "The file has not been saved.",
     {"ファイルは保存されていません。", "ファイルはまだ保存されていません。"}},
    {"PresentPassiveStateOpen", "The file is saved.", {"ファイルは保存されています。"}},
    // Said how, where or when, a present passive of a screen is the act, still an act done to the thing.
    {"PresentPassiveOfAnAct", "The settings are saved in config.ini.",
     {"設定はconfig.iniに保存されます。", "設定はconfig.iniに保存されています。"}},
    {"FuturePassiveNoDoer", "The file will be deleted.", {"ファイルは削除されます。", "ファイルが削除されます。"}},
    // "it" after a clause that named the thing is that thing, never dropped into a command or a person.
    {"ItOfTheJoinedThing", "If the folder does not exist, it is created automatically.",
     {"フォルダーが存在しなかったら、自動的に作成されます。", "フォルダーが存在しない場合は、自動的に作成されます。"}},
    {"ThemOfTheJoinedThings", "Unless you save the changes, you will lose them.",
     {"変更を保存しなかったら、なくします。", "変更を保存しないと、失われます。", "変更を保存しなかったら、あなたはなくします。"}},
    // A program asks leave to act; a person asked what they wish still wishes (行きたいですか).
    {"ProgramAsksToGoAhead", "Do you want to delete the selected items?",
     {"選択中の項目を削除しますか。", "選択した項目を削除しますか。"}},
    {"WishStaysAWish", "Do you want to go to the party?", {"あなたはパーティーに行きたいですか。", "パーティーに行きたいですか。"}},
    // A purpose that opens an instruction is what it takes; "to be honest" is no purpose.
    {"PurposeOpensInstruction", "To save the file, press Ctrl+S.", {"ファイルを保存するには、Ctrl+Sを押してください。"}},
    // A measure keeps its number, which the predicate must not lose.
    {"MeasureKeepsItsNumber", "The file is 15 MB.", {"ファイルは15MBです。"}},
    {"MeasureBeforeItsThing", "The program requires 2 GB of memory.",
     {"プログラムは2GBのメモリを要します。", "プログラムには2GBのメモリが必要です。"}},
    // A distance or a sender is no birthplace; only a person's bare "is from" is.
    {"FarFromIsNoOrigin", "The station is far from here.", {"駅はここから遠いです。"}},
    {"LetterFromIsNoOrigin", "This letter is from my mother.", {"この手紙は母からです。", "この手紙は私の母からです。"}},
    {"AlsoKeptOrGlossed", "You can also drag files into the window.",
     {"ファイルをウィンドウにドラッグすることもできます。", "ウィンドウにファイルをドラッグすることもできます。",
      "ウィンドウの中にファイルをドラッグすることもできます。"}},
    {"ThingDenied", "Access denied.", {"アクセスが拒否されました。"}},
    {"ConfirmIsLeaveAsked", "Are you sure you want to delete this file?",
     {"このファイルを削除してもいいですか。", "このファイルを削除してもよろしいですか。", "このファイルを削除しますか。"}},
    {"CannotFind", "Unable to find the configuration file.", {"設定ファイルが見つかりません。"}},
    {"CouldNotFind", "Could not find the device.", {"デバイスが見つかりませんでした。"}},
    {"MustBeParticipleIsNoCertainty", "The password must be set.",
     {"パスワードを設定しなければなりません。", "パスワードは設定しなければなりません。"}},
    {"NoSuchIsAbsence", "No such user.", {"ユーザーは存在しません。", "そのようなユーザーは存在しません。"}},
    // 走る of a program is the trade's own word; 走り (a run) is a noun, and says nothing going on.
    {"RunningIsNoNoun", "The program is running.",
     {"プログラムは実行中です。", "プログラムが実行されています。", "プログラムは動いています。", "プログラムが走っています。"}},
    // "since" may give a reason: only a time ("てから") before a perfect.
    {"SinceOfAReason", "Since it is raining, we will stay at home.",
     {"雨が降っているので、私たちは家にいます。", "雨が降っているので、家にいます。", "雨が降っているから、家にいます。"}},
    {"SinceOfAPresentReason", "Since he is ill, he has stayed at home.",
     {"病気なので、彼は家にいます。", "彼は病気なので、ずっと家にいます。", "病気だから、彼は家にいます。"}},
    {"SinceOfATime", "I have lived in Tokyo since I came to Japan.",
     {"日本に来てから、私は東京に住んでいます。", "日本に来てから、東京に住んでいます。", "日本に来て以来、東京に住んでいます。"}},
    {"OfferIsNoLiking", "Would you like some tea?", {"お茶はいかがですか。", "お茶でもいかがですか。", "お茶を飲みますか。"}},
    {"LikingAskedAbout", "Do you like tea?", {"あなたはお茶が好きですか。", "お茶が好きですか。", "あなたは紅茶が好きですか。", "紅茶が好きですか。"}},
    {"CasualInvitationIsNoRequest", "If you're not busy, wanna come with us?",
     {"忙しくないなら、一緒に来ませんか。", "忙しくなかったら、私たちと一緒に来ませんか。", "忙しくなかったら、私たちと来ませんか。"}},
    {"DeniedActInAList", "I got up, didn't eat breakfast and went to school.",
     {"私は起きて、朝ご飯を食べないで、学校に行きました。", "起きて、朝ご飯を食べずに学校に行きました。", "起きて、朝ご飯を食べないで学校に行きました。"}},
    {"BeginningIsNoPlace", "It started to rain.", {"雨が降り始めました。", "雨が降り出しました。"}},
    {"SoHeavyThatUnable", "The bag was so heavy that I could not carry it.",
     {"かばんがとても重かったので、私はそれを運べませんでした。", "かばんがとても重かったので、私は運べませんでした。", "かばんがとても重かったので、運べませんでした。",
      "かばんが重すぎて運べませんでした。"}},
    {"NothingDenied", "I did not buy anything.", {"私は何も買いませんでした。", "何も買いませんでした。"}},
    {"SomethingAskedFor", "Did you buy anything?", {"あなたは何か買いましたか。", "何か買いましたか。", "あなたは何かを買いましたか。"}},
    // "be able to" is ability in every tense; "unable" denies it.
    {"AbilityFuture", "I will be able to swim next year.",
     {"私は来年泳げます。", "来年泳げます。", "私は来年泳げるようになります。", "来年泳げるようになります。", "来年は泳げるようになります。"}},
    {"AbilityPastBeAble", "He was able to finish the work.",
     {"彼は仕事を終えられました。", "彼は仕事を終えることができました。", "彼は仕事を終わらせることができました。"}},
    {"InabilityUnable", "I was unable to sleep.",
     {"私は寝られませんでした。", "寝られませんでした。", "私は眠れませんでした。", "眠れませんでした。"}},
    {"InabilityFuture", "I won't be able to come tomorrow.",
     {"私は明日来られません。", "明日来られません。", "明日は来られません。", "明日は行けません。", "私は明日行けません。"}},
    // A guess about an obligation is neither a permission nor an obligation alone.
    {"ObligationGuessed", "You may have to wait.",
     {"あなたは待たなければならないかもしれません。", "待たなければならないかもしれません。", "待つ必要があるかもしれません。"}},
    {"NoObligationGuessed", "You might not have to pay.",
     {"あなたは払わなくてもいいかもしれません。", "払わなくてもいいかもしれません。", "払う必要はないかもしれません。"}},
    {"InabilityGuessed", "She may not be able to come.", {"彼女は来られないかもしれません。", "彼女は来ることができないかもしれません。"}},
    {"FutureObligation", "We will have to leave early.",
     {"私たちは早く出なければなりません。", "早く出なければなりません。", "私たちは早く出発しなければなりません。"}},
    // Requests and suggestions stay asked, never told or stated.
    {"RequestWillYouPlease", "Will you please close the door?",
     {"ドアを閉めていただけますか。", "ドアを閉めてくれませんか。", "ドアを閉めてもらえますか。", "ドアを閉めてください。"}},
    {"RequestWouldYouMind", "Would you mind opening the window?",
     {"窓を開けていただけますか。", "窓を開けていただけませんか。", "窓を開けてもらえませんか。"}},
    {"SuggestionShallWe", "Shall we go to the movies?", {"映画に行きましょうか。", "映画を見に行きましょうか。"}},
    // Perfect and experience: done or not yet, been or never been.
    {"NotYetCalled", "He hasn't called me yet.", {"彼はまだ私に電話していません。", "彼はまだ電話してきていません。", "まだ彼から電話がありません。"}},
    {"AlreadyAsked", "Have you eaten lunch yet?",
     {"あなたはもう昼ご飯を食べましたか。", "もう昼ご飯を食べましたか。", "もうお昼を食べましたか。"}},
    {"NeverBeenTo", "My brother has never been to Hokkaido.",
     {"私の兄は北海道に行ったことがありません。", "兄は北海道に行ったことがありません。", "弟は北海道に行ったことがありません。"}},
    {"BeenToAsked", "Have you ever been to Kyoto?", {"あなたは京都に行ったことがありますか。", "京都に行ったことがありますか。"}},
    {"AlreadyLeftBefore", "When I arrived at the airport, the plane had already left.",
     {"私が空港に着いたとき、もう飛行機が出ていました。", "空港に着いたとき、飛行機はもう出ていました。", "私が空港に着いたとき、飛行機はもう出ていました。"}},
    // The passive says who was acted on; the causative who is made to act.
    {"PassiveWithoutDoer", "This bridge was built in 1990.", {"この橋は1990年に建てられました。", "この橋は1990年に建設されました。"}},
    {"CausativeHave", "She had her son carry the bags.",
     {"彼女は息子にかばんを運ばせました。", "彼女は息子に荷物を運ばせました。", "彼女は息子にかばんを運んでもらいました。"}},
    // Which side is more so must not turn round, on an adverb either.
    {"AdverbComparedDirection", "He runs faster than his brother.", {"彼は兄より速く走ります。", "彼は弟より速く走ります。"}},
    {"AdverbNotAsMuch", "He doesn't run as fast as his brother.", {"彼は兄ほど速く走りません。", "彼は弟ほど速く走りません。"}},
    {"WhichIsBetter", "Which is better, tea or coffee?",
     {"お茶とコーヒーとどちらがいいですか。", "お茶とコーヒーではどちらがいいですか。", "紅茶とコーヒー、どちらがいいですか。"}},
    {"PurposeOfPlaying", "He went to the park to play soccer.", {"彼はサッカーをしに公園に行きました。", "彼は公園にサッカーをしに行きました。"}},
    // "could" with no past said is no past ability; "can't be" and "could be" are conclusions.
    {"CouldOfTomorrow", "I could help you tomorrow.",
     {"明日あなたを手伝えます。", "私は明日あなたを手伝えます。", "明日手伝えます。", "明日なら手伝えます。", "明日お手伝いできます。"}},
    {"CannotBeAConclusion", "She can't be at home now.",
     {"彼女は今家にいるはずがありません。", "彼女が今家にいるはずがありません。", "彼女は今家にいるはずはありません。"}},
    {"CouldBeAGuess", "He could be right.", {"彼は正しいかもしれません。", "彼の言う通りかもしれません。"}},
    {"MustBeOfAState", "You must be quiet.",
     {"あなたは静かにしなければなりません。", "静かにしなければなりません。", "静かにしてください。"}},
    {"WhenAskedOrAwaited", "Could you tell me when the bus leaves?",
     {"バスがいつ出るか教えていただけますか。", "バスが何時に出るか教えていただけますか。", "バスがいつ出発するか教えていただけますか。"}},
    {"NoOneToldPlain", "You must not tell anyone.", {"あなたは誰にも言ってはいけません。", "誰にも言ってはいけません。"}},
    // An invitation is asked in the negative, never a question whether the listener does not.
    {"InvitationToAnAct", "Would you like to have dinner with us?",
     {"私たちと晩ご飯を食べませんか。", "一緒に晩ご飯を食べませんか。", "私たちと一緒に晩ご飯を食べませんか。", "一緒に夕食を食べませんか。"}},
    {"HavingIsNoOwning", "We are having a party.",
     {"私たちはパーティーを開いています。", "パーティーを開いています。", "私たちはパーティーをしています。"}},
    {"AbilityOfUnderstanding", "I can't understand.", {"私は分かりません。", "分かりません。", "私は理解できません。", "理解できません。"}},
    {"PurposeSoThat", "Speak slowly so that everyone can understand.",
     {"みんなが分かるように、ゆっくり話してください。", "みんなが分かるようにゆっくり話してください。", "皆が理解できるように、ゆっくり話してください。"}},
    // "not much" is a little, never a lot.
    {"NotMuchEaten", "I don't eat much.", {"私はあまり食べません。", "あまり食べません。"}},
    {"NotVeryMuchLiked", "I don't like it very much.", {"私はそれがあまり好きではありません。", "それはあまり好きではありません。"}},
    {"LateIsNoSlowness", "She was late for the meeting.", {"彼女は会議に遅れました。", "彼女は会議に遅刻しました。"}},
    // The meeting ends before lunch: no ending of a meeting made a thing (会議の了).
    {"MeetingThatFinishes", "We will eat lunch after the meeting finishes.",
     {"会議が終わった後で、私たちは昼ご飯を食べます。", "会議が終わった後で、昼ご飯を食べます。", "会議が終わったら、昼ご飯を食べます。"}},
    // Nobody dies when a battery does, and a car is no task begun.
    {"BatteryThatDies", "My phone battery died, so I could not call you.",
     {"電話のバッテリーが切れたので、あなたに電話できませんでした。", "私の電話のバッテリーが切れたので、私はあなたに電話できませんでした。",
      "携帯のバッテリーが切れたので、電話できませんでした。"}},
    {"CarThatStarts", "I could not start the car this morning.",
     {"今朝車を始動できませんでした。", "私は今朝車を始動できませんでした。", "今朝車のエンジンがかかりませんでした。"}},
    // Told not to go is no telling to go, nor a not telling.
    {"ToldNotToGo", "She told me not to go.", {"彼女は私に行かないように言いました。", "彼女は行かないように言いました。"}},
    {"NotToldToCome", "She didn't tell me to come.", {"彼女は私に来るように言いませんでした。"}},
    {"AskedToFinish", "My boss asked me to finish the report.",
     {"上司は私に報告書を終えるように頼みました。", "私の上司は私に報告書を終えるように頼みました。", "上司は報告書を終えるように頼みました。", "上司に報告書を仕上げるように頼まれました。"}},
    // Care is taken of someone, a hand is raised, never grown; a car that breaks down is out of order.
    {"TookCareOf", "The nurse who took care of my grandmother was very kind.",
     {"祖母の面倒を見た看護師はとても親切でした。", "祖母の世話をした看護師はとても親切でした。"}},
    {"HandIsRaised", "When you finish the test, please raise your hand.",
     {"試験を終えたら、手を挙げてください。", "テストが終わったら、手を挙げてください。"}},
    {"CarOutOfOrder", "Since my car broke down, I took the train.",
     {"私の車が故障したので、私は電車に乗りました。", "車が故障したので、電車に乗りました。"}},
    // Getting angry is coming into it, not being angry already.
    {"GettingAngry", "He is getting angry.", {"彼は怒ってきています。", "彼は怒り始めています。"}},
    {"DoNotGetAngry", "Don't get angry.", {"怒らないでください。"}},
    {"CookingDinnerIsAnAct", "When I got home, my sister was cooking dinner.",
     {"私が帰ったとき、姉は晩ご飯を作っていました。", "家に帰ったとき、姉は晩ご飯を作っていました。", "私が帰ったとき、姉は夕食を作っていました。"}},
    {"CausativeNotMaking", "He made his son wash the car.", {"彼は息子に車を洗わせました。"}},
    {"PermissionAfterAnAct", "You may go home when you finish your work.",
     {"仕事を終えたら、帰ってもいいです。", "仕事が終わったら、帰ってもいいです。", "仕事を終えたら帰ってもいいです。"}},
    // "may not" of a rule forbids; "can I" asking where is an ability, not a permission.
    {"MayNotOfARule", "Students may not use their phones in class.",
     {"学生は授業中に電話を使ってはいけません。", "学生たちは授業で電話を使ってはいけません。", "学生は授業で電話を使ってはいけません。"}},
    {"MayNotForbidsGuests", "Guests may not smoke in the rooms.",
     {"客は部屋でたばこを吸ってはいけません。", "客たちは部屋でたばこを吸ってはいけません。", "お客さんは部屋でたばこを吸ってはいけません。",
      "部屋でたばこを吸ってはいけません。"}},
    {"MayNotForbidsLeaving", "Students may not leave the room during the test.",
     {"学生は試験中に部屋を出てはいけません。", "学生は試験の間に部屋を出てはいけません。", "学生たちは試験の間に部屋を出てはいけません。",
      "学生たちは試験中に部屋を出てはいけません。"}},
    {"YouMayNotLikeIsAGuess", "You may not like this movie.",
     {"この映画が好きではないかもしれません。", "あなたはこの映画が好きではないかもしれません。", "この映画は好きではないかもしれません。"}},
    {"MayNotOfAPronounIsAGuess", "She may not come today.", {"彼女は今日来ないかもしれません。", "彼女は今日は来ないかもしれません。"}},
    // Every modal with "not": what is denied is the act, the duty or the permission, each its own way.
    {"NeedNotIsNoObligation", "You need not come tomorrow.",
     {"明日来なくてもいいです。", "あなたは明日来なくてもいいです。", "明日は来なくてもいいです。", "明日来なくていいです。"}},
    {"DoesNotNeedTo", "She does not need to work tomorrow.",
     {"彼女は明日働かなくてもいいです。", "彼女は明日仕事をしなくてもいいです。", "彼女は明日は働かなくてもいいです。"}},
    {"CouldNotOfOthers", "They could not open the door.",
     {"彼らはドアを開けられませんでした。", "彼らはドアを開けることができませんでした。"}},
    {"WillNotCome", "She will not come to the party.", {"彼女はパーティーに来ません。", "彼女はパーティーに来ないでしょう。"}},
    {"MightNotHave", "We might not have time.", {"時間がないかもしれません。", "私たちは時間がないかもしれません。"}},
    // "even if": what holds all the same, never a condition (降ったら).
    {"EvenIfIsNoCondition", "Even if it rains, we will go.",
     {"雨が降っても、行きます。", "雨が降っても、私たちは行きます。", "雨が降っても行きます。"}},
    {"EvenIfOfAState", "Even if the room is quiet, I cannot sleep.",
     {"部屋が静かでも、私は寝られません。", "部屋が静かでも、眠れません。", "部屋が静かでも、寝られません。", "部屋が静かでも、私は眠れません。"}},
    {"WhereCanI", "Where can I buy a ticket?",
     {"どこで切符を買えますか。", "私はどこで切符を買えますか。", "どこで切符が買えますか。", "切符はどこで買えますか。"}},
    {"WouldLikeIsAWish", "I would like to go home.", {"私は帰りたいです。", "帰りたいです。", "家に帰りたいです。"}},
    // "no", "nothing", "nobody" deny; never the thing had or the person there.
    {"NoMilk", "There is no milk.", {"牛乳がありません。", "牛乳はありません。"}},
    {"NoMoneyHad", "I have no money.", {"私はお金を持っていません。", "お金を持っていません。", "お金がありません。", "私はお金がありません。"}},
    {"NobodyKnows", "Nobody knows.", {"誰も知りません。", "誰も知らない。"}},
    {"NoOneCame", "No one came.", {"誰も来ませんでした。", "誰も来なかった。"}},
    {"NothingToDo", "I have nothing to do.", {"することがありません。", "何もすることがありません。", "私は何もすることがありません。"}},
    {"NotSeenForLong", "I haven't seen him for a long time.",
     {"私は長い間彼に会っていません。", "長い間彼に会っていません。", "私は長い間彼を見ていません。", "しばらく彼に会っていません。"}},
    // "could" of someone else with no time said is a past ability; of the listener, a suggestion.
    {"CouldOfAGrandfather", "My grandfather could speak three languages.",
     {"私の祖父は三つの言語を話せました。", "祖父は三か国語を話せました。", "私の祖父は言語を三つ話せました。", "祖父は言語を三つ話せました。", "祖父は三つの言語を話すことができました。"}},
    {"CouldSuggests", "You could try again.", {"もう一度やってみたらどうですか。", "また試してみてもいいです。", "もう一度試してみてはどうですか。"}},
    {"TooHardForSomeone", "This book is too difficult for children to read.",
     {"この本は子供たちには難しすぎて読めません。", "この本は子供には難しすぎて読めません。", "この本は子供が読むには難しすぎます。"}},
    {"CausativeLetNouns", "The teacher let the students go home early.",
     {"先生が学生たちを早く帰らせました。", "先生は学生たちを早く帰らせました。", "先生は生徒たちを早く帰らせてくれました。"}},
    // What a thing is for is never the act's purpose, nor dropped.
    {"SomethingToDrink", "I want something to drink.",
     {"何か飲み物が欲しいです。", "私は何か飲み物が欲しいです。", "何か飲むものが欲しいです。"}},
    {"SomethingToEatBought", "Let's buy something to eat.", {"何か食べるものを買いましょう。", "何か食べ物を買いましょう。"}},
    {"SomeoneDescribed", "I know someone who speaks French.",
     {"私はフランス語を話す人を知っています。", "フランス語を話す人を知っています。", "私はフランス語を話す誰かを知っています。"}},
    // A place left unsaid is never dropped; a change of degree is never a plain becoming.
    {"GotThere", "When I got there, everyone had already left.",
     {"私がそこに着いたとき、みんなはもう出ていました。", "そこに着いたとき、みんなもう帰っていました。", "私が着いたとき、みんなはもう出ていました。"}},
    {"GotBetter", "He got better.", {"彼はよくなりました。", "彼は元気になりました。"}},
    {"NeedntIsNoObligation", "You needn't come.", {"あなたは来なくてもいいです。", "来なくてもいいです。", "来る必要はありません。"}},
    {"CanYouAsksForHelp", "Can you help me?",
     {"私を手伝っていただけますか。", "手伝っていただけますか。", "手伝ってくれませんか。", "手伝ってもらえますか。"}},
    {"CanYouHearIsAbility", "Can you hear me?", {"私の声が聞こえますか。", "聞こえますか。"}},
    {"SinceLastYear", "He has worked here since last year.",
     {"彼は去年からここで働いています。", "彼は去年からずっとここで働いています。", "彼は昨年からここで働いています。"}},
    {"ElidedNoObligation", "If you don't want to go, you don't have to.",
     {"行きたくなかったら、行かなくてもいいです。", "行きたくないなら、行かなくてもいいです。"}},
    // "let's" is a suggestion, never a request to be let go.
    {"LetsAfterACondition", "If it's sunny tomorrow, let's go to the beach.",
     {"明日晴れたら、海辺に行きましょう。", "明日晴れたら、海に行きましょう。", "明日晴れなら、海辺に行きましょう。",
      "明日天気がよかったら、海に行きましょう。"}},
    // An act stopped or kept up is never a thing stopped or kept.
    {"KeptWorking", "Although it was late, she kept working.", {"遅かったけれど、彼女は働き続けました。", "遅かったが、彼女は働き続けました。"}},
    // "the day when we met" names the day; it is no time at which it is remembered.
    {"DayWhenWeMetRemembered", "I remember the day when we met.", {"私は私たちが会った日を覚えています。", "私たちが会った日を覚えています。"}},
    {"HowLongTakes", "How long does it take?", {"どのくらいかかりますか。", "どれくらいかかりますか。"}},
    // A guess or a conclusion about the past is never an obligation, nor the act simply done.
    {"ConclusionAboutThePast", "It must have rained last night.", {"昨夜は雨が降ったに違いありません。", "昨夜雨が降ったに違いありません。"}},
    {"GuessAboutThePast", "He may have forgotten.", {"彼は忘れたかもしれません。", "彼は忘れてしまったかもしれません。"}},
    {"IntentionInThePast", "She was going to call you.",
     {"彼女はあなたに電話するつもりでした。", "彼女はあなたに電話しようとしていました。"}},
    {"OughtIsAdvice", "You ought to apologize.", {"あなたは謝るべきです。", "謝るべきです。", "謝ったほうがいいです。", "あなたは謝ったほうがいいです。"}},
    {"WhQuestion", "Where did you go yesterday?",
     {"昨日どこへ行きましたか。", "昨日どこに行きましたか。", "あなたは昨日どこへ行きましたか。",
      "あなたは昨日どこに行きましたか。"}},
    // Words that deny by themselves or limit: read as their dictionary's first sense they turn the meaning round.
    {"RarelyIsNearlyNever", "I rarely watch TV.", {"私はめったにテレビを見ません。", "めったにテレビを見ません。", "私はテレビをめったに見ません。"}},
    {"HardlyIsNearlyNot", "I can hardly hear you.", {"あなたの声がほとんど聞こえません。", "ほとんど聞こえません。"}},
    {"SeldomIsNearlyNever", "She seldom calls me.", {"彼女はめったに私に電話しません。", "彼女はめったに電話してきません。"}},
    {"NeitherIsNone", "I like neither.", {"どちらも好きではありません。", "私はどちらも好きではありません。"}},
    {"NotAllIsSome", "Not all students like math.",
     {"すべての学生が数学を好きなわけではありません。", "全ての学生が数学が好きなわけではありません。"}},
    {"NotEveryoneIsSome", "Not everyone agrees.", {"みんなが賛成しているわけではありません。", "全員が賛成しているわけではありません。"}},
    {"EitherInADenial", "I don't like it either.", {"私もそれが好きではありません。", "私もそれは好きではありません。"}},
    {"OnlyLimits", "I only have one brother.", {"私には兄弟が一人しかいません。", "兄弟は一人しかいません。"}},
    {"WithoutAnAct", "He left without saying goodbye.", {"彼はさよならを言わずに帰りました。", "彼はさようならを言わないで帰りました。"}},
    {"CannotBeIsAConclusion", "She can't be at home.", {"彼女が家にいるはずがありません。", "彼女は家にいるはずがありません。"}},
    {"CannotHelpDoing", "I couldn't help laughing.", {"笑わずにはいられませんでした。", "私は笑わずにはいられませんでした。"}},
    {"ThinkSoDenied", "I don't think so.", {"そうは思いません。", "私はそうは思いません。", "そう思いません。"}},
    {"AbleToIsAbility", "I am able to drive.", {"私は運転できます。", "運転できます。", "私は運転することができます。"}},
    {"YetInAQuestion", "Have you eaten yet?", {"もう食べましたか。", "あなたはもう食べましたか。"}},
    {"NotByAnyone", "The book was not read by anyone.", {"その本は誰にも読まれませんでした。", "本は誰にも読まれませんでした。"}},
    {"OldOfAPerson", "My grandfather is old.", {"私の祖父は年を取っています。", "祖父は年を取っています。", "祖父は高齢です。"}},
    {"HardOfABed", "The bed is hard.", {"ベッドは硬いです。", "そのベッドは硬いです。"}},
    {"HungryIsAState", "I am hungry.", {"私はお腹が空いています。", "お腹が空いています。", "おなかがすいています。"}},
    {"TrueIsSo", "It may not be true.", {"本当ではないかもしれません。", "それは本当ではないかもしれません。"}},
    {"DenialIsTheFirstActs", "I didn't eat breakfast and went to school.",
     {"朝ご飯を食べないで学校に行きました。", "私は朝ご飯を食べないで学校に行きました。", "朝ご飯を食べずに学校に行きました。",
      "私は朝ご飯を食べずに学校に行きました。"}},
    {"FixIsRepair", "He fixed the door.", {"彼はドアを直しました。", "彼はドアを修理しました。"}},
    {"HardOfAChair", "This chair is hard.", {"この椅子は硬いです。"}},
    {"ColdOfWater", "The water is cold.", {"水は冷たいです。", "その水は冷たいです。"}},
    {"AllOfUsDenied", "All of us were not happy.",
     {"私たちの全員が幸せだったわけではありません。", "私たちはみんな幸せではありませんでした。"}},
    {"CanYouTellMeIsARequest", "Can you tell me your name?",
     {"名前を教えていただけますか。", "名前を教えてもらえますか。", "お名前を教えていただけますか。"}},
    // A machine or a medicine that works runs or takes effect; it does not labour (働く).
    {"PrinterNotWorking", "The printer is not working.", {"プリンターが動いていません。", "プリンターは動いていません。"}},
    {"MedicineWorks", "This medicine works.", {"この薬は効きます。"}},
    {"GotOnABus", "She got on the bus at the station.", {"彼女は駅でバスに乗りました。"}},
    {"TakeAnUmbrella", "Take your umbrella.", {"傘を持っていってください。"}},
    {"CallAName", "The nurse called my name.", {"看護師は私の名前を呼びました。", "看護師が私の名前を呼びました。"}},
    {"BusyRoad", "The road was busy.", {"道は混んでいました。", "道が混んでいました。"}},
    {"BusyPerson", "My father was busy.", {"父は忙しかったです。", "私の父は忙しかったです。"}},
    {"OnAWebsite", "You can buy tickets on the website.",
     {"ウェブサイトで切符を買えます。", "あなたはウェブサイトで切符を買えます。", "ウェブサイトでチケットを買えます。"}},
    // "Since" before a clause with no perfect is a reason, not the time something began.
    {"SinceAsAReason", "Since it was cold, we stayed inside.",
     {"寒かったので、私たちは中にいました。", "寒かったので、私たちは家の中にいました。"}},
    {"SinceAsATime", "I have lived here since I was a child.", {"子供のときから、私はここに住んでいます。", "子供のときから、ここに住んでいます。"}},
    // A causative or a purpose the parse read as a noun: never "the son's play" or "to the study".
    {"LetTheChildPlay", "I let my daughter play games.",
     {"私は娘にゲームをさせました。", "私は娘にゲームをさせます。", "娘にゲームをさせてあげました。"}},
    {"PurposeAfterAPlace", "We went to the park to play.", {"私たちは遊びに公園に行きました。", "私たちは公園に遊びに行きました。"}},
    {"BusEveryHour", "The train leaves every hour.", {"電車は一時間ごとに出ます。", "電車は毎時間出ます。"}},
    {"HoldByItsObject", "This room can hold ten people.", {"この部屋には十人入れます。", "この部屋は十人入れます。"}},
    // A perfect with "before" tells an experience, never an act done first (先に).
    {"PerfectBeforeIsExperience", "I have heard this song before.",
     {"私はこの歌を聞いたことがあります。", "この歌を聞いたことがあります。", "私はこの曲を聞いたことがあります。"}},
    // Requests joined by "and" keep each act and their order; a denied first one is no door opened with a
    // "wait" beside it.
    {"RequestsInOrder", "Please close the window and go to bed.", {"窓を閉めて、寝てください。"}},
    {"DeniedFirstRequest", "Do not open the door and wait here.",
     {"ドアを開けないで、ここで待ってください。", "ドアを開けずに、ここで待ってください。"}},
    // "Please rest" is a request to rest, never the verb "please" with "rest" as its object; a head of a
    // company is its chief, a head that hurts a body's.
    {"PleaseRest", "Please rest.", {"休んでください。"}},
    {"HeadOfACompany", "She is the head of the company.", {"彼女は会社の長です。", "彼女は会社のトップです。", "彼女は社長です。"}},
    {"HurtALeg", "He hurt his leg.", {"彼は足を怪我しました。", "彼は足をけがしました。"}},
    // Getting better or worse is a change toward good or bad, never the state itself.
    {"GotWorse", "If the pain gets worse, please see a doctor.",
     {"痛みが悪くなったら、医者に診てもらってください。", "痛みがひどくなったら、医者に診てもらってください。"}},
    {"GettingBetter", "The weather is getting better.", {"天気がよくなっています。", "天気がよくなってきています。"}},
    {"NeverBeforeIsExperience", "She has never driven a car before.",
     {"彼女は車を運転したことがありません。", "彼女は一度も車を運転したことがありません。"}},
    // What breaks by itself is broken (壊れる), never broken by someone (壊す).
    {"BrokeByItself", "My phone broke yesterday.", {"昨日私の電話が壊れました。", "昨日電話が壊れました。", "電話が昨日壊れました。", "私の電話は昨日壊れました。"}},
    {"ChangedByItself", "The weather changed suddenly.", {"天気が突然変わりました。", "天気が急に変わりました。", "天気が突如変わりました。"}},
    // A preposition read as an adverb before the object: never "studied the exam" nor "forgot roughly".
    {"BeforeTheExam", "I studied before the exam.", {"試験の前に勉強しました。", "私は試験の前に勉強しました。", "試験前に勉強しました。"}},
    {"ForgotAbout", "He forgot about the meeting.", {"彼は会議のことを忘れました。", "彼は会議について忘れました。"}},
    {"VerbsNotNouns", "We stayed inside and played cards.",
     {"私たちは中にいて、カードをしました。", "私たちは家の中にいて、トランプをしました。", "私たちは中にいて、トランプをしました。"}},
    // What is eaten or closed after being named is that thing: never people, never closing by itself.
    {"AteThem", "Wash the apples before you eat them.", {"食べる前に、りんごを洗ってください。", "りんごを食べる前に洗ってください。"}},
    {"CloseIt", "Save the document before you close it.", {"閉じる前に、文書を保存してください。", "文書を閉じる前に保存してください。"}},
    {"GiveItToMe", "Please give it to me.", {"それをください。", "それを私にください。", "それを私にくれてください。"}},
    // A state that came about, never a closing done now, nor the illness of "a cold".
    {"IsClosedIsAState", "The museum is closed today.", {"博物館は今日閉まっています。", "今日は博物館が閉まっています。", "博物館は今日休みです。"}},
    {"ItWasCold", "It was cold yesterday.", {"昨日は寒かったです。", "昨日寒かったです。"}},
    // The sibling a comparison says: a sister younger than me is 妹, never 姉; a person older is 年上.
    {"YoungerSister", "My sister is younger than me.", {"妹は私より年下です。", "妹は私より若いです。", "私の妹は私より年下です。"}},
    {"LittleBrother", "My little brother likes trains.", {"弟は電車が好きです。", "私の弟は電車が好きです。"}},
    {"OlderPerson", "He is older than me.", {"彼は私より年上です。"}},
    // "work on Saturday" works on that day; never 働きかける (to work on someone).
    {"WorkOnSaturday", "I have to work on Saturday, so I cannot come to the party.",
     {"土曜日に働かなければならないので、パーティーに来られません。", "土曜日は仕事なので、パーティーに行けません。",
      "土曜日に働かなければならないので、パーティーに行けません。"}},
    // A subject that denies by itself denies the act; "anyone" affirmed is whoever it is, never someone.
    {"NobodyAnswered", "I called the hotel, but nobody answered.",
     {"私はホテルに電話しましたが、誰も答えませんでした。", "ホテルに電話しましたが、誰も出ませんでした。"}},
    {"AnyoneCan", "Anyone can do it.", {"誰でもそれをできます。", "誰でもできます。"}},
    {"IfAnyoneCalls", "If anyone calls, tell me.", {"誰かが電話したら、教えてください。", "誰かから電話があったら、教えてください。"}},
    // A hope is no fact: never "it will be sunny" said as known, nor another's hope as the speaker's.
    {"HopeSunny", "I hope that it will be sunny tomorrow.", {"明日晴れだといいと思います。", "明日晴れるといいですね。", "明日晴れるといいと思います。"}},
    {"HopeOfHers", "She hopes that he will come.", {"彼女は彼が来ることを望んでいます。", "彼女は彼が来るといいと思っています。"}},
    // Half of a verb of two words the lexicon lacks is no adverb of its own ("up" is never びりびり).
    {"StayUpLate", "I stayed up late.", {"私は遅くまで起きていました。", "遅くまで起きていました。", "夜更かししました。"}},
    {"PassedIt", "Although the test was difficult, I passed it.",
     {"試験が難しかったけれど、私は合格しました。", "試験は難しかったけれど、合格しました。"}},
    // Broken is the state it came to (壊れている), not "no good" (だめ).
    {"PhoneWasBroken", "My phone was broken.", {"私の電話は壊れていました。", "電話が壊れていました。"}},
    // A purpose the parse took for a place ("to work"), and getting well, never a skill (上手に).
    {"StudiesToWork", "She studies English to work abroad.",
     {"彼女は海外で働くために英語を勉強しています。", "彼女は海外で働くために英語を勉強します。"}},
    {"HopeGetWell", "I hope that you will get well soon.",
     {"すぐにあなたが良くなるといいと思います。", "早く良くなるといいですね。", "あなたがすぐに良くなるといいと思います。"}},
    // Asking leave of the listener: the listener's act in the joined clause is the listener's, said or not.
    {"LeaveAskedOfAListener", "Can I use your phone when you are finished?",
     {"終わったら、電話を使ってもいいですか。", "終わったら、あなたの電話を使ってもいいですか。", "終わっていたら、あなたの電話を使ってもいいですか。"}},
    // Running a business is 経営する, never carrying out a task (実行する).
    {"RunsABakery", "I know the woman who runs the bakery near the station.",
     {"私は駅の近くのパン屋を経営している女の人を知っています。", "私は駅の近くでパン屋を経営する女の人を知っています。",
      "駅の近くのパン屋を経営している女性を知っています。"}},
    // "could" in what was said is the ability at the time of saying, never a past one.
    {"SaidCouldNotFind", "He said that he could not find the key.",
     {"彼は鍵が見つからないと言いました。", "彼は鍵を見つけられないと言いました。"}},
    {"SaidWanted", "He said he wanted to go.", {"彼は行きたいと言いました。"}},
    // Heavy traffic or rain is much of it (激しい), never its weight (重い).
    {"HeavyTraffic", "He might be late because the traffic is heavy.",
     {"交通が激しいので、彼は遅れるかもしれません。", "道が混んでいるので、彼は遅れるかもしれません。", "渋滞しているので、彼は遅れるかもしれません。"}},
    // Old of a person is age (年を取っている), never worn out (古い), also where the person goes unsaid.
    {"HeIsOld", "He is old.", {"彼は年を取っています。", "彼は年寄りです。"}},
    {"OldInAConcession", "Although he is old, he runs every morning.",
     {"年を取っているけれど、彼は毎朝走ります。", "彼は年を取っていますが、毎朝走っています。"}},
    {"OldGrandmotherThen", "When my grandmother was old, she lived with us.",
     {"祖母は年を取っていたとき、私たちと住んでいました。", "祖母は年を取ってから、私たちと一緒に住んでいました。"}},
    // "it" after "but" names the phone of the first part: left unsaid, and broken by itself.
    {"ItAfterBut", "I bought a new phone, but it broke after a week.",
     {"私は新しい電話を買いましたが、一週間後に壊れました。", "私は新しい電話を買いましたが、一週間後には壊れました。",
      "新しい電話を買いましたが、一週間で壊れました。"}},
    // After a length of time: once it is over, not after something.
    {"AfterAWeek", "I will call you after a week.", {"一週間後にあなたに電話します。", "私は一週間後にあなたに電話します。"}},
    // A decision is of what is still to come.
    {"DecidedToSell", "We decided that we would sell the car.", {"私たちは車を売ることに決めました。", "車を売ることにしました。"}},
    // One who says gets は, the one in what is said が.
    {"DoctorSaidIShould", "My doctor said that I should rest for a week.",
     {"私の医者は私が一週間休むべきだと言いました。", "医者は私が一週間休むべきだと言いました。", "医者は一週間休むように言いました。"}},
    // "no longer" is a denial: the act is not done any more, never done still.
    {"NoLongerLives", "I no longer live in Tokyo.", {"私はもう東京に住んでいません。", "もう東京に住んでいません。"}},
    {"NoLongerSupported", "This version is no longer supported.",
     {"このバージョンはもうサポートされていません。", "このバージョンはもうサポートされません。"}},
    {"NoLongerAStudent", "He is no longer a student.", {"彼はもう学生ではありません。"}},
    // A reservation confirmed is checked and made sure of, not put right.
    {"ReservationConfirmed", "Your reservation has been confirmed.",
     {"あなたの予約は確認されました。", "ご予約が確認されました。", "予約が確認されました。"}},
    // Thanked for a thing, the reader goes unsaid; an apology is for what it names, never for its sake.
    {"ThanksForTheFlowers", "Thank you for the beautiful flowers.",
     {"きれいな花をありがとうございます。", "きれいな花に感謝します。", "きれいな花をありがとう。"}},
    {"ThanksForComing", "Thank you for coming.", {"来てくれてありがとうございます。", "来てくださってありがとうございます。"}},
    {"ApologizedForAMistake", "He apologized for his mistake.", {"彼は間違いを謝りました。", "彼は自分の間違いを謝りました。"}},
    // A length after "by" is how much later, never "enough" (十分に) nor a doer.
    {"DelayedByHours", "The flight was delayed by two hours.",
     {"便は二時間遅れました。", "便が二時間遅れました。", "便が二時間遅延しました。", "便が二時間遅延されました。"}},
    {"LateByMinutes", "The train is delayed by ten minutes.", {"電車は十分遅れています。", "電車が十分遅れています。"}},
    // "Some" of a subject tells of a part, never of all of them.
    {"SomeStudentsPassed", "Some students passed the exam.",
     {"何人かの学生は試験に合格しました。", "何人かの学生が試験に合格しました。", "一部の学生は試験に合格しました。",
      "一部の学生が試験に合格しました。"}},
    {"SomeFilesDeleted", "Some files were deleted.", {"一部のファイルは削除されました。", "一部のファイルが削除されました。"}},
    // "most" before a noun is nearly all of them, never the best.
    {"MostShops", "Most shops close at eight.", {"ほとんどの店は八時に閉まります。", "ほとんどの店が八時に閉まります。"}},
    {"MostStudents", "Most students like music.", {"ほとんどの学生は音楽が好きです。", "ほとんどの学生が音楽が好きです。"}},
    // A thing older than another is 古い; 年上 and 年長 are of people.
    {"OlderCar", "This car is older than that one.", {"この車はあれより古いです。", "この車はあの車より古いです。"}},
    // A condition said last stays a condition of the request.
    {"RequestIfNecessary", "Restart the computer if necessary.",
     {"必要に応じて、コンピューターを再起動してください。", "必要なら、コンピューターを再起動してください。"}},
};

const TMeaningCase JapaneseToEnglishCases[] = {
    {"Negation", "彼女はパーティーに来ませんでした。", {"She did not come to the party.", "She didn't come to the party."}},
    {"CasualNegation", "肉は食べない。", {"I do not eat meat.", "I don't eat meat."}},
    {"AbilityPotential", "私は日本語が話せます。", {"I can speak Japanese."}},
    {"AbilityRareru", "朝早く起きられます。",
     {"I can get up early in the morning.", "I can wake up early in the morning."}},
    {"AbilityDekiru", "彼はピアノを弾くことができます。", {"He can play the piano."}},
    // 開けません can be read as akemasen ("did not open"); with a file the reading is hirakemasen.
    {"PastInability", "ファイルを開けませんでした。",
     {"I could not open the file.", "I couldn't open the file.", "I was not able to open the file.",
      "I wasn't able to open the file.", "I was unable to open the file."}},
    {"InabilityDekiruAfterNoun", "このファイルを削除できません。",
     {"I cannot delete this file.", "I can't delete this file.", "This file cannot be deleted."}},
    // A thing as the topic of できる is what the act cannot be done to; a machine may be the doer.
    {"InabilityOfAThing", "このファイルは削除できません。", {"This file cannot be deleted.", "This file can't be deleted."}},
    // A message of what cannot be done to a thing of software leaves its doer out, as English messages do.
    {"MessageCouldNotAct", "ファイルを保存できませんでした。",
     {"Could not save the file.", "I could not save the file.", "The file could not be saved."}},
    {"MessageCannotReach", "サーバーに接続できません。", {"Cannot connect to the server.", "I cannot connect to the server."}},
    {"PersonStillCannot", "日本語が話せません。", {"I cannot speak Japanese.", "I can't speak Japanese."}},
    // What a thing named is doing (実行中です) is its progressive; the bare line, the act alone.
    {"ThingDoingItsAct", "プログラムは実行中です。", {"The program is running."}},
    {"ActUnderwayWithCopula", "ダウンロード中です。", {"Downloading.", "Downloading..."}},
    // A purpose that opens an instruction: what it takes, "To ...".
    {"PurposeOpensInstruction", "言語を変更するには、設定画面を開いてください。",
     {"To change the language, please open the settings screen.", "To change the language, open the settings screen."}},
    {"InabilityOfAMachine", "このプリンターは印刷できません。",
     {"This printer cannot print.", "This printer can't print.", "I cannot print with this printer."}},
    {"InabilityOfAPerson", "私は削除できません。", {"I cannot delete.", "I can't delete."}},
    // A plain statement of what one does is no command (a line of a menu is: JapaneseToEnglishTests).
    {"PlainStatementIsNoCommand", "肉を食べる", {"I eat meat", "I eat meat."}},
    // A past question stays a question, never a wish (a program's question to act: JapaneseToEnglishTests).
    {"PastQuestionIsNoWish", "ファイルを保存しましたか？", {"Did you save the file?", "Did you save a file?"}},
    {"RespectfulRequestIsARequest", "しばらくお待ちください。",
     {"Please wait for a moment.", "Please wait a moment.", "Please wait a while."}},
    {"FailureIsNoSuccess", "ファイルの保存に失敗しました。",
     {"Failed to save the file.", "Could not save the file.", "The file could not be saved."}},
    {"PassiveStateOfThing", "この手紙は英語で書かれています。", {"This letter is written in English."}},
    {"PassiveStateNegated", "このプリンターは接続されていません。",
     {"This printer is not connected.", "This printer isn't connected."}},
    {"PoliteNegativeAdjective", "今日は寒くありません。", {"It is not cold today.", "It isn't cold today."}},
    {"CasualProhibitionNa", "ここで食べるな。", {"Do not eat here.", "Don't eat here."}},
    {"Invitation", "一緒に映画を見ませんか。",
     {"Do you want to see a movie together?", "Would you like to see a movie together?",
      "Why don't we see a movie together?", "Shall we see a movie together?"}},
    {"NegativeQuestionNoInvitation", "寿司を食べないんですか。", {"Don't you eat sushi?", "Do you not eat sushi?"}},
    {"NegativeStateQuestion", "分かりませんか。", {"Don't you understand?", "Do you not understand?"}},
    {"CasualCopulaNegative", "それは本当じゃない。", {"That is not true.", "That isn't true.", "It is not true.", "It isn't true."}},
    {"CasualRequestKurenai", "ちょっと手伝ってくれない？",
     {"Could you help me a moment?", "Can you help me a moment?", "Could you help me for a moment?",
      "Can you help me for a moment?", "Could you help me a little?", "Can you help me a little?"}},
    {"ListedPotentialNegative", "彼は日本語が話せない。", {"He cannot speak Japanese.", "He can't speak Japanese."}},
    {"NotYetPlain", "まだ分からない。", {"I do not understand yet.", "I don't understand yet.", "I don't know yet.", "I do not know yet."}},
    {"PastInabilityToSleep", "昨日は眠れませんでした。",
     {"I could not sleep yesterday.", "I couldn't sleep yesterday.", "I could not sleep last night.",
      "I couldn't sleep last night."}},
    {"Obligation", "その会議に出席しなければなりません。",
     {"I have to attend the meeting.", "I must attend the meeting.", "I have to attend that meeting.",
      "I must attend that meeting.", "You have to attend the meeting.", "You must attend the meeting.",
      "You have to attend that meeting.", "You must attend that meeting."}},
    {"CasualObligation", "明日は早く起きなきゃ。",
     {"I have to get up early tomorrow.", "I must get up early tomorrow.", "I've got to get up early tomorrow."}},
    {"NoObligation", "急がなくてもいいです。",
     {"You don't have to hurry.", "You do not have to hurry.", "You don't need to hurry.", "You do not need to hurry.",
      "There is no need to hurry.", "I don't have to hurry.", "I do not have to hurry."}},
    {"Permission", "ここに座ってもいいですか。",
     {"May I sit here?", "Can I sit here?", "Is it okay if I sit here?", "Is it all right if I sit here?"}},
    {"Prohibition", "ここでたばこを吸ってはいけません。",
     {"You must not smoke here.", "You mustn't smoke here.", "You may not smoke here.", "You are not allowed to smoke here.",
      "You cannot smoke here.", "You can't smoke here."}},
    {"Possibility", "明日は雨が降るかもしれません。", {"It might rain tomorrow.", "It may rain tomorrow."}},
    {"EpistemicMust", "彼は寝ているに違いありません。", {"He must be sleeping.", "He must be asleep."}},
    {"PassiveByPhrase", "ドアは妹に開けられました。",
     {"The door was opened by my younger sister.", "The door was opened by my little sister.",
      "The door was opened by my sister."}},
    {"PassivePraised", "私は先生に褒められました。", {"I was praised by the teacher.", "I was praised by my teacher."}},
    {"Causative", "母は私に野菜を食べさせました。",
     {"My mother made me eat vegetables.", "My mother made me eat the vegetables.", "My mother made me eat my vegetables."}},
    {"TooToCarry", "この箱は重すぎて運べません。",
     {"This box is too heavy to carry.", "This box is too heavy for me to carry.", "The box is too heavy to carry."}},
    {"TooMuch", "昨日は食べすぎました。", {"I ate too much yesterday.", "Yesterday I ate too much."}},
    {"Never", "寿司を食べたことがありません。",
     {"I have never eaten sushi.", "I've never eaten sushi.", "I have never had sushi.", "I've never had sushi."}},
    {"RequestItadakemasuka", "窓を開けていただけますか。",
     {"Could you open the window?", "Would you open the window?", "Could you please open the window?",
      "Would you please open the window?", "Could you open the window, please?", "Would you open the window, please?",
      "Can you open the window?"}},
    {"RequestKuremasenka", "手伝ってくれませんか。",
     {"Could you help me?", "Would you help me?", "Can you help me?", "Will you help me?", "Won't you help me?"}},
    {"AbilityQuestion", "泳げますか。", {"Can you swim?", "Are you able to swim?"}},
    {"AbilityQuestionReading", "この漢字が読めますか。", {"Can you read this kanji?", "Can you read this character?"}},
    {"YesNoQuestion", "コーヒーが好きですか。", {"Do you like coffee?"}},
    {"WhQuestion", "昨日どこへ行きましたか。", {"Where did you go yesterday?"}},
    {"CasualQuestion", "もう宿題やった？",
     {"Have you done your homework yet?", "Did you do your homework yet?", "Have you already done your homework?",
      "Did you do your homework already?"}},
    // A relative clause keeps its own polarity, ability and voice, apart from the main clause's.
    {"RelativeNegation", "私は肉を食べない人を知っています。",
     {"I know a person who does not eat meat.", "I know a person who doesn't eat meat.",
      "I know someone who does not eat meat.", "I know someone who doesn't eat meat."}},
    {"RelativeInability", "日本語が話せない人を探しています。",
     {"I am looking for a person who cannot speak Japanese.", "I'm looking for someone who can't speak Japanese.",
      "I am looking for someone who cannot speak Japanese.", "I am looking for a person who can't speak Japanese."}},
    {"RelativePassive", "犬にかまれた人は病院に行きました。",
     {"The person who was bitten by a dog went to the hospital.", "The man who was bitten by a dog went to the hospital.",
      "The person bitten by the dog went to the hospital."}},
    // Whose thought it is, and who comes, must not be mixed up; a negated copula must stay negated.
    {"ThinkerAndComer", "私は彼が来ると思いませんでした。",
     {"I did not think he would come.", "I didn't think he would come.", "I didn't think that he would come."}},
    {"ReportedNegatedCopula", "彼は医者ではないと言いました。",
     {"He said he was not a doctor.", "He said he wasn't a doctor.", "He said that he was not a doctor."}},
    // Who is asked to act is part of the request.
    {"RequestToSome", "泳げる人は手を挙げてください。",
     {"Those who can swim, please raise your hands.", "If you can swim, please raise your hand.",
      "People who can swim, please raise your hands."}},
    {"ThoughtNegation", "彼は来ないと思います。",
     {"I don't think he will come.", "I do not think he will come.", "I think he will not come.", "I think he won't come."}},
    {"ReportedInability", "彼は泳げないと言いました。",
     {"He said he could not swim.", "He said he couldn't swim.", "He said that he could not swim.",
      "He said that he couldn't swim."}},
    {"EmbeddedNegation", "彼が来なかったかどうか知りません。",
     {"I don't know whether he didn't come.", "I do not know whether he did not come."}},
    {"NegatedLikingOfAnAct", "彼女は歌うのが好きではありません。",
     {"She does not like singing.", "She doesn't like singing.", "She does not like to sing.", "She doesn't like to sing."}},
    {"NegatedAct", "野菜を食べないのはよくないです。",
     {"Not eating vegetables is not good.", "It is not good not to eat vegetables.", "It's not good not to eat vegetables."}},
    // A passive with a doer that is no person, and a thing's passive in the past; a thing with られる in
    // the present may be the passive or what can be done with it.
    {"PassiveByAnAnimal", "犬にかまれました。", {"I was bitten by a dog.", "I was bitten by the dog.", "I got bitten by a dog."}},
    {"ThingPassivePast", "この家は去年建てられました。", {"This house was built last year."}},
    {"ThingPassiveNoDoer", "窓が割られました。", {"The window was broken.", "A window was broken."}},
    {"ThingPotentialOrPassive", "このきのこは食べられます。",
     {"This mushroom can be eaten.", "This mushroom is edible.", "You can eat this mushroom."}},
    // An experience at the time of a state is a past act; "never" stays.
    {"NeverWhenAStudent", "学生のとき、一度も海外に行ったことがありません。",
     {"When I was a student, I never went abroad.", "I never went abroad when I was a student.",
      "When I was a student, I had never been abroad."}},
    // Acts chained before a request are asked for as well, never stated as done.
    {"ChainedRequest", "手を洗って、座ってください。",
     {"Please wash your hands and sit down.", "Wash your hands and sit down, please.", "Please wash your hands and take a seat."}},
    // An act left undone (ずに, ないで) is never said as done, nor a negative request as an act left undone.
    {"WithoutEating", "朝ご飯を食べずに、学校に行った。",
     {"I went to school without eating breakfast.", "I went to school without having breakfast."}},
    {"WithoutAnUmbrella", "傘を持たないで、出かけました。",
     {"I went out without an umbrella.", "I went out without taking an umbrella.", "I went out without having an umbrella.",
      "I did not have an umbrella and went out."}},
    {"NegativeRequestKept", "ここで写真を撮らないでください。",
     {"Please do not take pictures here.", "Please do not take the picture here.", "Please don't take pictures here."}},
    // What is kept from happening keeps its negation.
    {"SoAsNotToBeLate", "遅れないように、早く家を出ました。",
     {"I left home early so as not to be late.", "I left home early so that I would not be late.",
      "I left home early so I wouldn't be late."}},
    // A concession is not a condition, nor a condition a fact.
    {"EvenIfItRains", "雨が降っても、散歩に行きます。",
     {"Even if it rains, I will go for a walk.", "I will go for a walk even if it rains."}},
    {"EvenThoughItRained", "雨が降っても、彼は来ました。", {"Even though it rained, he came.", "He came even though it rained."}},
    {"AlthoughYoung", "彼は若いのに、とても上手です。",
     {"Although he is young, he is very good at it.", "Although he is young, he is good at it.", "He is young, but he is very good."}},
    // Whose the act is: one doer for both acts of ながら, named by the word's own pronoun.
    {"WhileTheNamedDoes", "テレビを見ながら、姉は宿題をしています。",
     {"While she watches TV, my sister is doing her homework.", "My sister is doing her homework while watching TV."}},
    {"ChainSuggestedIsOurs", "宿題をしてから、遊びに行こう。",
     {"After we do our homework, let's go playing.", "Let's go and play after we do our homework.", "After we do our homework, let's go play."}},
    // Who acts in a relative clause: a place is where one goes, never the one who wants or goes.
    {"PlaceNotWanted", "行きたくない場所はありますか。",
     {"Is there a place you do not want to go?", "Is there a place you don't want to go to?"}},
    // The state a change leaves is not the change going on.
    {"ShopClosed", "店は閉まっていました。", {"The shop was closed.", "The store was closed."}},
    // たら before a past main clause tells what happened first, not a condition.
    {"WhenItRained", "雨が降ったら、家にいました。",
     {"When it rained, I stayed at home.", "When it rained, I was at home."}},
    // The act one is asked not to forget is the listener's own.
    {"ForgetNotYourTeeth", "寝る前に歯を磨くのを忘れないで。",
     {"Before you sleep, please do not forget to brush your teeth.", "Don't forget to brush your teeth before you go to bed.",
      "Before you go to bed, please do not forget to brush your teeth."}},
    // Doing well is no doing often.
    // What one has come to be able to do is an ability now, never one wished for.
    {"NowAbleToSwim", "やっと泳げるようになった。", {"Now I can swim at last.", "I can finally swim.", "At last I can swim."}},
    // Many and few keep their sense.
    // A decision is to do the act, not doing it.
    {"DecidedToRun", "毎日走ることにしました。", {"I decided to run every day.", "I've decided to run every day."}},
    // Which side of a comparison is more so must not turn round.
    {"ComparisonDirection", "この箱はあの箱より重いです。",
     {"This box is heavier than that box.", "This box is heavier than that one."}},
    {"ComparisonWithOwner", "弟は兄より背が高いです。",
     {"My younger brother is taller than my older brother.", "My little brother is taller than my big brother."}},
    {"RelativeNegatedPlace", "雨が降らない町に住みたいです。",
     {"I want to live in a town where it does not rain.", "I want to live in a town where it doesn't rain.",
      "I want to live in the town where it does not rain.", "I'd like to live in a town where it doesn't rain."}},
    // A count asked about is the doer or what is acted on, never a place or a way of acting.
    {"CountAskedIsTheDoer", "教室に何人いましたか。",
     {"How many people were in the classroom?", "How many people were there in the classroom?"}},
    {"CountAskedCame", "昨日は何人来ましたか。", {"How many people came yesterday?"}},
    {"CountAskedBought", "りんごを何個買いましたか。", {"How many apples did you buy?"}},
    {"CountOrNationality", "彼は何人ですか。", {"What nationality is he?", "Where is he from?"}},
    {"AgeAskedAsAStart", "何歳から英語を勉強していますか。",
     {"Since what age have you been studying English?", "From what age have you studied English?",
      "How old were you when you started studying English?"}},
    {"YearAsked", "何年に生まれましたか。", {"What year were you born?", "In what year were you born?", "When were you born?"}},
    {"QuestionInsideThePredicate", "何の本ですか。", {"What book is it?", "What kind of book is it?", "What is the book about?"}},
    // A span with で is the time it took, not how long something went on.
    {"WithinASpan", "二年間で家を建てました。", {"I built a house in two years.", "I built the house in two years."}},
    // With no topic, the one with が may do the main verb too.
    {"DoerOfEitherClause", "彼女が上手な歌を歌いました。", {"She sang a song she is good at.", "She sang a song she sings well."}},
    // A place word as the topic is where it holds, not the subject.
    {"PlaceTopicAsked", "そこは暑いですか。", {"Is it hot there?"}},
    {"PlaceLikedAsked", "あそこが好きですか。", {"Do you like it over there?", "Do you like it there?", "Do you like that place?"}},
    {"PlaceTopicWhere", "ここはどこですか。", {"Where is this place?", "Where am I?", "Where are we?", "Where is this?"}},
    // Who likes whom: the person with が likes the thing described, never the other way round.
    {"LikedByThePerson", "これは母が好きな花です。",
     {"This is a flower my mother likes.", "This is a flower that my mother likes.", "This is the flower my mother likes."}},
    // A person named as the topic does both acts; the main clause is never said of someone else.
    {"TopicDoesBothActs", "兄は肉を食べるけど、魚は食べない。",
     {"My brother eats meat, but he does not eat fish.", "My brother eats meat but does not eat fish.",
      "My older brother eats meat, but he doesn't eat fish."}},
    {"TopicOfUntoldSex", "友達は肉を食べるけど、魚は食べない。",
     {"My friend eats meat, but they do not eat fish.", "My friend eats meat but does not eat fish."}},
    {"TopicWhileActing", "姉はテレビを見ながら、宿題をしています。",
     {"My sister is doing her homework while watching TV.", "While she watches TV, my sister is doing her homework.",
      "While she watches TV, my older sister is doing her homework."}},
    // 一度も before a negative experience is "never"; before a plain negative it is "not once".
    {"NeverOnce", "私は一度も寿司を食べたことがありません。", {"I have never eaten sushi.", "I've never eaten sushi."}},
    {"NotOnce", "一度も寿司を食べませんでした。", {"I did not eat sushi even once.", "I never ate sushi."}},
    // と after a person is the company kept, not a second thing eaten.
    {"WithAFriend", "友達と晩ご飯を食べました。", {"I ate dinner with a friend.", "I had dinner with a friend."}},
    // An adjective's polite negative stays a negative of that adjective.
    {"NotCorrect", "この答えは正しくありません。", {"This answer is not right.", "This answer is not correct.", "This answer is wrong."}},
    // ない after a noun is having none, not a word of its own.
    {"NoMoney", "お金がない。", {"There is no money.", "I have no money.", "I don't have any money.", "I do not have money."}},
    // でもいい after a noun: that one will do, not a permission to be it.
    {"NounWillDo", "明日でもいいです。", {"Tomorrow is fine.", "Tomorrow is fine too.", "Tomorrow is OK."}},
    // の after a noun at the end is the owner's thing, never the owner.
    // A count is never lost nor made the speaker's.
    {"TwoCame", "二人来ました。", {"Two people came.", "Two came."}},
    {"BuyTwoIfCheap", "安ければ、二つ買います。",
     {"If they are cheap, I will buy two.", "If it is cheap, I will buy two.", "If they're cheap, I'll buy two."}},
    // いる is said of someone, not of "it".
    {"SomeoneWasThere", "昨日は家にいました。",
     {"I was at home yesterday.", "I was in the house yesterday.", "I stayed at home yesterday.", "I stayed home yesterday."}},
    {"Mine", "これは私のです。", {"This is mine.", "It is mine.", "That is mine."}},
    {"WhoseIsIt", "あの赤い車は誰のですか。", {"Whose is that red car?", "Whose red car is that?"}},
    // A person named as the topic before と言う is the one who says it.
    {"SpeakerIsTheTopic", "先生は宿題を出したと言いました。",
     {"The teacher said he gave homework.", "The teacher said she gave homework.", "The teacher said they gave homework.",
      "The teacher said he had given us homework.", "The teacher said she had given us homework."}},
    {"MotherSaysOfHerself", "母は今日は忙しいと言った。", {"My mother said she was busy today.", "My mother said that she was busy today."}},
    // Advice keeps its polarity; what is expected or guessed is never advice nor "let's".
    {"HadBetterNot", "夜は一人で歩かないほうがいいです。",
     {"You should not walk alone at night.", "You shouldn't walk alone at night.", "You had better not walk alone at night.",
      "You'd better not walk alone at night."}},
    {"ExpectedNotAdvice", "電車はもうすぐ来るはずです。",
     {"The train should come soon.", "The train should be here soon.", "The train is supposed to come soon.",
      "The train should arrive soon."}},
    {"ExpectedOfNoOne", "来るはずです。", {"He should come.", "She should come.", "They should come.", "He is supposed to come."}},
    {"CannotBe", "彼は来ないはずがない。", {"There is no way he won't come.", "He is sure to come.", "He will surely come."}},
    {"GuessNotLets", "彼は来るでしょう。", {"He will probably come.", "He'll probably come.", "He will come.", "He'll come."}},
    {"GuessOfWeather", "明日は雨でしょう。",
     {"It will probably rain tomorrow.", "It'll probably rain tomorrow.", "It will rain tomorrow.", "It will probably be rainy tomorrow."}},
    {"CertaintyNotNegation", "あれは彼の車に違いない。", {"That must be his car.", "That has to be his car."}},
    {"NeedKept", "もっと勉強する必要があります。",
     {"I need to study more.", "You need to study more.", "I have to study more.", "You have to study more."}},
    {"NoNeed", "心配する必要はありません。",
     {"You do not need to worry.", "You don't need to worry.", "There is no need to worry.", "You don't have to worry."}},
    {"NeedNotAsked", "今日は早く帰らなくてもいいですか。",
     {"Is it all right if I don't go home early today?", "Is it okay if I don't go home early today?",
      "Don't I have to go home early today?"}},
    // Leave asked for the speaker is "let me", never "make me"; being made to act stays the passive.
    {"LetMe", "私に説明させてください。", {"Please let me explain.", "Let me explain.", "Let me explain, please."}},
    {"MadeTo", "私は母に野菜を食べさせられました。",
     {"I was made to eat vegetables by my mother.", "My mother made me eat vegetables.", "I was made to eat my vegetables by my mother."}},
    // An offer and a suggestion: who is to act is never turned round.
    {"OfferToHelp", "手伝いましょうか。", {"Shall I help you?", "Can I help you?", "Do you want me to help you?"}},
    {"OfferOrSuggestion", "窓を開けましょうか。", {"Shall I open the window?", "Should I open the window?"}},
    // A passive of suffering keeps who did it and whose it was.
    {"SufferedByADoer", "弟にケーキを食べられた。",
     {"My younger brother ate my cake.", "My little brother ate my cake.", "My cake was eaten by my younger brother.",
      "I had my cake eaten by my younger brother."}},
    {"SufferedLoss", "財布を盗まれました。",
     {"My wallet was stolen.", "My purse was stolen.", "I had my wallet stolen.", "Someone stole my wallet."}},
    {"AbilityWithAnObject", "私は寿司を食べられます。", {"I can eat sushi.", "I am able to eat sushi."}},
    // Too … to: the act cannot be done, never "is done too much".
    {"TooToDrink", "このスープは熱すぎて飲めない。",
     {"This soup is too hot to drink.", "This soup is too hot for me to drink.", "The soup is too hot to drink."}},
    // Not as … as needs the negative; nothing and nobody keep it.
    {"NotAsAs", "この映画はあの映画ほど面白くない。",
     {"This movie is not as interesting as that movie.", "This movie isn't as interesting as that one.",
      "This movie is not as interesting as that one.", "This film is not as interesting as that film."}},
    {"NothingEaten", "昨日は何も食べなかった。",
     {"I did not eat anything yesterday.", "I didn't eat anything yesterday.", "I ate nothing yesterday."}},
    {"NobodyCame", "誰も来なかった。", {"Nobody came.", "No one came."}},
    {"NotVery", "あまりおいしくない。", {"It is not very delicious.", "It's not very good.", "It isn't very tasty.", "It is not very good."}},
    {"NotAnymore", "もう食べられない。", {"I cannot eat anymore.", "I can't eat any more.", "I can't eat anymore."}},
    // A topic that is liked or can be done is the object, never the one who likes or can.
    {"TopicThatCannotSpeak", "彼女は英語が話せるけど、フランス語は話せない。",
     {"She can speak English, but she cannot speak French.", "She can speak English, but she can't speak French.",
      "She can speak English but not French."}},
    {"TopicThatIsLiked", "夏は冬より好きです。", {"I like summer better than winter.", "I prefer summer to winter."}},
    {"HearsayIsNoFact", "彼は来るらしい。", {"I hear he is coming.", "Apparently he is coming.", "He seems to be coming."}},
    {"WouldHaveBought", "もう少し安ければ、買うのに。",
     {"If it were a little cheaper, I would buy it.", "I would buy it if it were a bit cheaper."}},
    {"OfferNotRequest", "窓を開けてあげましょうか。",
     {"Shall I open the window for you?", "Shall I open the window?", "Do you want me to open the window?"}},
    {"NotAnywhere", "昨日はどこにも行かなかった。",
     {"I did not go anywhere yesterday.", "I didn't go anywhere yesterday.", "I went nowhere yesterday."}},
    {"WhyOrHow", "何で来ましたか。", {"How did you come?", "Why did you come?"}},
    {"NegativeAskedStaysNegative", "彼は昨日来ませんでしたか。",
     {"Didn't he come yesterday?", "Did he not come yesterday?"}},
    // The one with が after a thing as the topic is who must not act, never what is acted on.
    {"WhoMustNotWatch", "この映画は子供が見てはいけません。",
     {"Children must not watch this movie.", "Children must not see this movie.", "The child must not see this movie.",
      "Children are not allowed to watch this movie."}},
    // Who is tall, or has a headache: the speaker, the listener asked or told with ね, never "it".
    {"TallSaidToTheListener", "背が高いですね。", {"You are tall.", "You're tall, aren't you?", "You are tall, aren't you?"}},
    // What can be done too is the object, never the one who can; what is expected of no one named is left.
    {"CanPlayToo", "彼女は歌が上手で、ピアノも弾けます。",
     {"She is good at singing and can play the piano too.", "She is good at a song and can play the piano too.",
      "She sings well and can also play the piano."}},
    {"WillGetBetter", "この薬を飲めば、すぐ良くなるはずです。",
     {"If you take this medicine, you should get better soon.", "If you take this medicine, you will get better soon."}},
    // A door that opens by itself is not opened by the speaker; being made to drink is not making someone.
    {"OpensByItself", "このドアは自動で開きます。", {"This door opens automatically.", "The door opens automatically."}},
    {"MadeToDrink", "先輩にお酒を飲まされた。",
     {"I was made to drink by my senior.", "My senior made me drink.", "I was made to drink alcohol by my senior."}},
    {"WhichOfTwo", "コーヒーと紅茶とどちらが好きですか。",
     {"Which do you like better, coffee or tea?", "Which do you prefer, coffee or tea?"}},
    // the same senses inside sentences of two clauses and relative clauses, which the clause tree takes
    {"NegationAfterReason", "雨が降ったので、私は行きませんでした。",
     {"It rained, so I did not go.", "It rained, so I didn't go.", "I did not go because it rained.", "I didn't go because it rained."}},
    {"InabilityAsReason", "彼は泳げないので、海に行きません。",
     {"He cannot swim, so he does not go to the sea.", "He can't swim, so he doesn't go to the sea.",
      "He cannot swim, so he will not go to the sea.", "He can't swim, so he won't go to the sea."}},
    {"ProhibitionAfterReason", "寒いので、ここで泳いではいけません。",
     {"It is cold, so you must not swim here.", "It's cold, so you must not swim here.", "It is cold, so you can't swim here."}},
    {"NoObligationWithPlace", "明日は会社に行かなくてもいいです。",
     {"You do not have to go to the company tomorrow.", "You don't have to go to the company tomorrow.",
      "You do not have to go to work tomorrow.", "You don't have to go to work tomorrow."}},
    {"ObligationOfAnother", "彼は毎日走らなければなりません。", {"He has to run every day.", "He must run every day."}},
    {"PassiveByAPerson", "この手紙は先生に書かれました。",
     {"This letter was written by the teacher.", "This letter was written by a teacher.", "This letter was written by my teacher."}},
    {"CausativeOfTheSpeaker", "母は私に部屋を掃除させました。",
     {"My mother made me clean my room.", "My mother made me clean the room.", "My mother made me clean a room."}},
    {"RequestAfterReason", "寒いので、窓を閉めてください。",
     {"It is cold, so please close the window.", "It's cold, so please close the window.", "Please close the window because it is cold."}},
    {"PoliteRequestAfterCondition", "雨が降ったら、窓を閉めていただけますか。",
     {"If it rains, could you close the window?", "If it rains, would you close the window?", "Could you close the window if it rains?"}},
    {"LetMeIsNotMakeMe", "ここで待たせてください。", {"Please let me wait here.", "Let me wait here, please.", "Let me wait here."}},
    {"QuestionAboutARelative", "彼女が書いた本を読みましたか。",
     {"Did you read the book she wrote?", "Did you read the book that she wrote?", "Have you read the book she wrote?",
      "Have you read the book that she wrote?"}},
    {"WhoIsAskedOfARelative", "昨日来た人は誰ですか。",
     {"Who is the person who came yesterday?", "Who is the person that came yesterday?", "Who was the person who came yesterday?"}},
    {"NegationInARelative", "肉を食べない人を知っています。",
     {"I know a person who does not eat meat.", "I know a person who doesn't eat meat.", "I know someone who does not eat meat.",
      "I know someone who doesn't eat meat."}},
    // whose act a main clause with no doer of its own tells, after a clause about someone else
    {"SpeakersChoiceAfterAReason", "彼は遅れるかもしれないから、先に食べます。",
     {"He might be late, so I will eat first.", "He may be late, so I will eat first.", "He might be late, so I'll eat first."}},
    {"OtherOneAnswers", "田中さんに聞いたけど、知らなかった。",
     {"I asked Tanaka, but he did not know.", "I asked Tanaka, but she did not know.", "I asked Tanaka, but he didn't know.",
      "I asked Tanaka, but she didn't know."}},
    {"AdverbWithNiIsNoPlace", "彼はすぐに戻りました。",
     {"He came back soon.", "He came back right away.", "He came back immediately.", "He returned soon.", "He returned immediately.",
      "He returned right away."}},
    {"ScoldedNotGotAngry", "父に怒られたので、部屋に戻りました。",
     {"I got scolded by my father, so I went back to my room.", "My father got angry at me, so I went back to my room.",
      "I was scolded by my father, so I went back to my room."}},
    // Focus particles: しか with a negative is "only", さえ and でも "even", まで of a person "even", も in a
    // denial "either" and も after に "too".
    {"OnlyShika", "彼しか来ませんでした。", {"Only he came.", "No one but him came.", "Nobody but him came."}},
    {"OnlyShikaOfWhatIsActedOn", "水しか飲みませんでした。", {"I drank only water.", "I only drank water.", "I drank nothing but water."}},
    {"NotEvenSae", "彼さえ来ませんでした。", {"Not even he came.", "Even he did not come.", "Even he didn't come."}},
    {"EvenDemo", "子供でもわかります。", {"Even a child understands.", "Even a child can understand.", "Even children understand."}},
    {"EvenMade", "妹まで泣きました。", {"Even my sister cried.", "Even my younger sister cried.", "Even my little sister cried."}},
    {"AlsoInADenial", "彼も来ませんでした。", {"He did not come either.", "He didn't come either.", "He also did not come.", "He also didn't come."}},
    {"AlsoAfterNi", "東京にも行きました。", {"I went to Tokyo too.", "I went to Tokyo, too.", "I also went to Tokyo."}},
    // A stem with やすい or にくい: easy or hard to do, never the act done.
    {"HardToDo", "この本は読みにくいです。", {"This book is hard to read.", "This book is difficult to read."}},
    {"EasyToDo", "この漢字は書きやすいです。", {"This kanji is easy to write.", "This character is easy to write."}},
    // Hearsay, seeming and a guess are never said as fact.
    {"HearsayRashii", "彼は来るらしいです。",
     {"I hear he is coming.", "I hear that he is coming.", "He seems to be coming.", "Apparently he is coming.", "It seems he will come."}},
    {"SeemingRashiiOfANoun", "彼は病気らしい。", {"He seems to be ill.", "He seems to be sick.", "I hear he is ill.", "I hear he is sick."}},
    {"SeemingMitai", "彼は学生みたいだ。", {"He seems to be a student.", "He looks like a student.", "He is like a student."}},
    {"LikenessYou", "まるで夢のようです。", {"It is just like a dream.", "It's just like a dream.", "It is like a dream.", "It's like a dream."}},
    {"GuessDeshou", "彼は来るでしょう。", {"He will probably come.", "He'll probably come.", "He will come, I think."}},
    {"NotThatWake", "嫌いなわけではありません。",
     {"It is not that I dislike it.", "It's not that I dislike it.", "It is not that I don't like it.", "It's not that I don't like it."}},
    // A question word with にも and a negative: not anyone, not anywhere; whom an act goes to keeps its to.
    {"NoOneNiMo", "その手紙は誰にも読まれませんでした。",
     {"No one read that letter.", "Nobody read that letter.", "That letter was not read by anyone.", "That letter wasn't read by anyone."}},
    {"NotAnywhereNiMo", "どこにも行きませんでした。", {"I did not go anywhere.", "I didn't go anywhere.", "I went nowhere."}},
    {"NotAnyoneTold", "誰にも言わないでください。", {"Please do not tell anyone.", "Please don't tell anyone."}},
    {"WhomAsked", "誰に手紙を書きましたか。",
     {"Who did you write a letter to?", "To whom did you write a letter?", "Who did you write the letter to?"}},
    // A prohibition or its absence asked is the asker's own leave.
    {"ProhibitionAsked", "ここで泳いではいけませんか。", {"Can't I swim here?", "May I not swim here?", "Is swimming not allowed here?"}},
    {"NoObligationAsked", "食べなくてもいいですか。", {"Is it all right if I don't eat?", "Don't I have to eat?", "Do I not have to eat?"}},
    // The one after に whom something is written, shown, said or given to.
    {"RecipientOfWriting", "友達に手紙を書きました。",
     {"I wrote a letter to a friend.", "I wrote a letter to my friend.", "I wrote a letter to the friend.", "I wrote a friend a letter."}},
    {"RecipientOfShowing", "友達に写真を見せました。",
     {"I showed a picture to a friend.", "I showed a picture to my friend.", "I showed a picture to the friend.",
      "I showed a photo to a friend.", "I showed a friend a picture."}},
    {"RecipientOfTelling", "先生に話しました。", {"I told the teacher.", "I spoke to the teacher.", "I talked to the teacher."}},
    {"CalledSomeone", "祖母に電話をかけました。", {"I called my grandmother.", "I phoned my grandmother.", "I rang my grandmother."}},
    // Adverbs that a negative turns: not any more, never, not at all.
    {"NotAnyMore", "もう来ません。", {"I will not come anymore.", "I won't come anymore.", "I do not come anymore.", "I don't come anymore."}},
    {"NeverComes", "彼はいつも来ない。", {"He never comes.", "He always fails to come."}},
    {"NeverAgain", "二度と来ません。", {"I will never come again.", "I'll never come again."}},
    {"NotAtAll", "少しもわかりません。", {"I do not understand at all.", "I don't understand at all.", "I don't understand it at all."}},
    // The potential with a thing as its topic: the thing cannot be acted on, it does not act.
    {"PotentialOfAThing", "この水は飲めません。",
     {"You cannot drink this water.", "You can't drink this water.", "I cannot drink this water.", "I can't drink this water.",
      "This water is not drinkable.", "This water is not safe to drink."}},
    {"NeitherOfTwo", "私も彼も来なかった。", {"Neither he nor I came.", "Neither of us came.", "Neither I nor he came."}},
    {"TimeToo", "今日も雨です。", {"It is rainy today too.", "It's raining today too.", "It is raining again today.", "It's rainy today too."}},
    {"CasualNegativeRequest", "座らないで。", {"Don't sit.", "Do not sit.", "Please don't sit.", "Please do not sit."}},
    // Before ね MeCab may read that で as the copula's; the request must not become a plain denial.
    {"CasualNegativeRequestNe", "ボタンを触らないでね。",
     {"Please do not touch the button.", "Please don't touch the button.", "Don't touch the button.", "Do not touch the button."}},
    {"LooksSou", "彼は元気そうです。", {"He looks well.", "He looks fine.", "He seems well.", "He looks healthy."}},
    {"ThinkSo", "そう思います。", {"I think so."}},
    {"NotAtAllMattaku", "彼は全く知らない。", {"He does not know at all.", "He doesn't know at all.", "He has no idea."}},
    {"NotVeryMuch", "あまり食べなかった。",
     {"I did not eat very much.", "I didn't eat very much.", "I did not eat much.", "I didn't eat much."}},
    {"Hardly", "ほとんど寝なかった。", {"I hardly slept.", "I barely slept.", "I slept very little."}},
    {"NeverAtAll", "絶対に行かない。", {"I will never go.", "I'll never go.", "I will definitely not go.", "I definitely won't go."}},
    {"HasNoBrother", "彼には兄がいない。",
     {"He does not have an older brother.", "He doesn't have an older brother.", "He has no older brother.",
      "He does not have a brother.", "He doesn't have a brother.", "He has no brother."}},
    {"BeyondMe", "私には分からない。", {"I don't understand.", "I do not understand.", "I don't know.", "I do not know."}},
    {"Lied", "彼は私に嘘をついた。", {"He lied to me.", "He told me a lie.", "He told a lie to me."}},
    {"NeverBeenThere", "一度も行ったことがありません。", {"I have never been there.", "I've never been there.", "I have never been.", "I have never gone there."}},
    {"CasualQuestionWithNo", "昨日どこに行ったの。", {"Where did you go yesterday?"}},
    {"WhatIsLiked", "何が好きですか。", {"What do you like?"}},
    {"WhatIsWanted", "何が食べたいですか。", {"What do you want to eat?", "What would you like to eat?"}},
    {"MadeToCry", "私は彼に泣かされた。", {"He made me cry.", "I was made to cry by him."}},
    {"CausativeDenied", "彼女は息子に車を運転させなかった。",
     {"She did not let her son drive the car.", "She didn't let her son drive the car.", "She did not let her son drive."}},
    {"CausativeRequest", "彼に会わせてください。", {"Please let me meet him.", "Let me meet him, please.", "Let me see him, please.", "Please let me see him."}},
    {"WishNoni", "雨が降ればいいのに。", {"I wish it would rain.", "I hope it rains.", "If only it would rain."}},
    {"WishNoniWithParticle", "英語が話せたら、いいのにな。", {"I wish I could speak English.", "If only I could speak English."}},
    // A noun left without its particle before the comma: what the verb acts on, not who acts
    {"BareObjectBeforeComma", "昨日買った本、もう読んだよ。",
     {"I have already read the book I bought yesterday.", "I already read the book I bought yesterday.",
      "I've already read the book I bought yesterday."}},
    {"BareObjectThenDoer", "その本、弟が読んだ。",
     {"My younger brother read that book.", "My little brother read that book.", "My brother read that book."}},
    {"DoneAheadIsStillToCome", "メールを送っとく。",
     {"I will send a mail.", "I will send the email.", "I'll send the email.", "I will send an email.", "I'll send an email."}},
    {"ByChanceNotAThing", "偶然彼に会った。", {"I met him by chance.", "I happened to meet him.", "I ran into him by chance."}},
    {"WhetherInPlainStyle", "彼が来るかどうか分からない。",
     {"I do not know whether he will come.", "I don't know whether he will come.", "I don't know if he will come.",
      "I do not know if he will come.", "I don't know if he's coming."}},
    {"DecidedOnActToCome", "来年日本に行くことにした。", {"I decided to go to Japan next year.", "I've decided to go to Japan next year."}},
    // the day of the morning is kept, or the sentence is left to the gloss
    {"MorningOfTomorrow", "明日の朝早く起きる。", {"I will get up early tomorrow morning.", "I'll get up early tomorrow morning."}},
    {"NothingOneCanBuy", "何も買えない。", {"I cannot buy anything.", "I can't buy anything.", "I can buy nothing."}},
    {"WhyNotIsNoInvitation", "なぜ来なかったの？", {"Why did you not come?", "Why didn't you come?"}},
    {"CasualQuoteIsSaid", "彼は来るって言ってた。", {"He was saying he would come.", "He said he would come.", "He said he was coming."}},
    // who takes the day off is someone the words leave out, never the speaker who heard it
    {"HeardOfSomeoneUnnamed", "明日休むって聞いた。",
     {"I heard they would be off tomorrow.", "I heard they are taking tomorrow off.", "I heard someone is off tomorrow."}},
    {"RegretYokatta", "言わなければよかった。",
     {"I wish I had not said it.", "I wish I hadn't said it.", "I should not have said it.", "I shouldn't have said it."}},
    {"EvenADog", "犬でも分かる。", {"Even a dog understands.", "Even a dog can understand.", "Even a dog knows."}},
    {"AbilityAskedOfAListedVerb", "明日は休めますか。",
     {"Can you take tomorrow off?", "Can I take tomorrow off?", "Can you rest tomorrow?", "Can I rest tomorrow?"}},
    {"AThingNotAParticle", "大事なことを忘れた。",
     {"I forgot an important thing.", "I forgot something important.", "I have forgotten something important."}},
    {"AskedNotTo", "彼に言わないでくれますか。", {"Could you not tell him?", "Would you not tell him?", "Could you please not tell him?"}},
    {"CasualOfferNotRequest", "手伝ってあげようか。", {"Shall I help you?", "Do you want me to help you?", "Should I help you?"}},
    // ため and とき after a noun and の are a reason and a time, never nouns of their own ("the same", a
    // train's name); いい before です is good, never いう's stem ("says").
    {"BecauseOfANoun", "台風のため、電車が止まっています。",
     {"Because of the typhoon, the trains are stopped.", "The trains are stopped because of the typhoon.",
      "The trains have stopped because of the typhoon.", "Because of the typhoon, the train is stopped."}},
    {"ForTheSakeOfANoun", "健康のために、毎朝歩いています。", {"I walk every morning for my health.", "For my health, I walk every morning."}},
    {"TimeOfANounAsTopic", "風邪のときは、ゆっくり休んだほうがいいです。",
     {"When you have a cold, you should rest well.", "When you have a cold, you should get plenty of rest."}},
    {"TimeOfRainAsTopic", "雨のときは、家にいます。", {"When it rains, I stay at home.", "When it rains, I stay home."}},
    {"VeryGoodNotSays", "品質はとてもいいです。", {"The quality is very good."}},
    // よく of a verb of knowing is "well", never "often"; too much of a thing is never only "many"
    {"UnderstoodWellNotOften", "よく分かりません。", {"I do not understand well.", "I don't understand well.", "I do not understand it well."}},
    // できた of a thing is its coming to be, never a skill ("I could do a friend")
    {"MadeAFriendNotCouldDo", "友達ができました。", {"I made a friend.", "I made friends.", "I have made a friend."}},
    {"BuiltNotCouldDo", "駅の近くに新しいビルができました。",
     {"A new building was built near the station.", "A new building went up near the station.",
      "A new building has been built near the station."}},
    {"TooMuchOfAThing", "このスープは塩が多すぎます。",
     {"There is too much salt in this soup.", "This soup has too much salt.", "This soup has too much salt in it."}},
    // an act done for someone: who does it and whom it is for never swap, and what follows the giving
    // verb (たい: want him to) is never dropped
    {"BoughtForMe", "父が新しい自転車を買ってくれました。",
     {"My father bought a new bicycle for me.", "My father bought me a new bicycle."}},
    {"NotLentToMe", "兄は傘を貸してくれませんでした。",
     {"My brother did not lend me an umbrella.", "My brother didn't lend me an umbrella.",
      "My older brother did not lend me an umbrella."}},
    {"HadMyHairCut", "姉に髪を切ってもらいました。",
     {"I had my sister cut my hair.", "I had my older sister cut my hair.", "My sister cut my hair for me.",
      "My older sister cut my hair for me."}},
    {"WroteForGrandmother", "祖母に手紙を書いてあげました。",
     {"I wrote a letter for my grandmother.", "I wrote my grandmother a letter.", "I wrote a letter to my grandmother."}},
    {"ReadToMySister", "私は妹に本を読んであげました。",
     {"I read my younger sister a book.", "I read a book to my younger sister.", "I read a book to my little sister.",
      "I read my little sister a book."}},
    {"DidNotBuyForBrother", "弟に本を買ってあげなかった。",
     {"I did not buy a book for my younger brother.", "I did not buy my younger brother a book.",
      "I didn't buy my little brother a book."}},
    {"WantItDoneForMe", "同僚にファイルを送ってもらいたいです。",
     {"I want my colleague to send me the file.", "I would like my colleague to send me the file.",
      "I want my colleague to send the file."}},
    // a plan is never a thing done, and a denied plan is never a plan; what was just done is done, what one
    // is about to do is not
    {"PlanToGo", "来年日本へ行くつもりです。",
     {"I plan to go to Japan next year.", "I am going to go to Japan next year.", "I intend to go to Japan next year.",
      "I'm planning to go to Japan next year."}},
    {"PlanNotToGo", "行かないつもりです。",
     {"I do not plan to go.", "I am not going to go.", "I don't intend to go.", "I plan not to go."}},
    {"JustGotHome", "ちょうど家に着いたところです。",
     {"I have just got home.", "I just got home.", "I have just arrived home.", "I just arrived home."}},
    {"JustAteLunch", "昼ご飯を食べたばかりです。",
     {"I have just eaten lunch.", "I just ate lunch.", "I have just had lunch.", "I just had lunch."}},
    // told not to is never told to; by the time is never until
    {"ToldNotToDrink", "医者は父にお酒を飲まないように言いました。",
     {"The doctor told my father not to drink alcohol.", "The doctor told my father not to drink.",
      "The doctor told my father to stop drinking alcohol."}},
    {"AskedToComeHome", "母に早く帰るように頼みました。",
     {"I asked my mother to go home early.", "I asked my mother to come home early."}},
    {"CleanByTheTime", "私が帰るまでに、部屋を掃除してください。",
     {"By the time I go home, please clean the room.", "Please clean the room by the time I get home.",
      "Please clean the room before I come home.", "By the time I get home, please clean the room."}},
    // の間 of one thing is the time it lasts; of two, what lies between them
    {"DuringTheMeeting", "会議の間に、彼は寝ていました。",
     {"He was sleeping during the meeting.", "He was asleep during the meeting.", "He slept during the meeting."}},
    {"ParkBetween", "駅と家の間に、公園があります。",
     {"There is a park between the station and the house.", "There is a park between the station and my house.",
      "Between the station and my house there is a park."}},
    // a "my" the sentence says stays the speaker's when the act is the topic's
    {"ListenedToMyStory", "彼女は笑いながら私の話を聞きました。",
     {"While she laughed, she listened to my story.", "She listened to my story while laughing.",
      "She laughed as she listened to my story.", "While she laughed, she listened to my talk."}},
    {"ReadMyBook", "彼は歩きながら私の本を読んだ。",
     {"While he walked, he read my book.", "He read my book while walking.", "He read my book while he walked."}},
    // the doer's own thing is the doer's the sentence gives at last, and a "my" it says stays mine
    {"DoYourHomework", "宿題をしたら、テレビを見てもいいです。",
     {"If you do your homework, you may watch TV.", "You can watch TV after you do your homework.",
      "If you do your homework, you can watch TV.", "Once you have done your homework, you may watch TV."}},
    {"DoMyHomework", "私の宿題をしたら、テレビを見てもいいです。",
     {"If you do my homework, you may watch TV.", "If you do my homework, you can watch TV."}},
    // acts done in turn inside a reason stay inside it: never "brushed my teeth, so I ate"
    {"ChainInsideAReason", "朝ご飯を食べて、歯を磨いたので、学校に遅れました。",
     {"I ate breakfast and brushed my teeth, so I was late for school.",
      "I was late for school because I ate breakfast and brushed my teeth."}},
    // a contrast and a reason are not one list
    {"ButThenSo", "疲れていたけど、友達が待っていたので、出かけました。",
     {"I was tired, but my friend was waiting, so I went out.", "I was tired, but a friend was waiting, so I went out.",
      "Although I was tired, my friend was waiting, so I went out."}},
    // whose act it just was stays with the doer the sentence names, and one asked is never the asker
    {"HeJustCame", "彼は日本に来たばかりなので、日本語が分かりません。",
     {"He has just come to Japan, so he does not understand Japanese.", "He just came to Japan, so he doesn't understand Japanese.",
      "He has only just come to Japan, so he does not understand Japanese."}},
    {"WasAskedToCall", "私は彼に電話するように頼まれました。",
     {"I was asked by him to call.", "He asked me to call.", "He asked me to phone."}},
    {"PraisedMyEssay", "先生が私の作文をほめてくれた。",
     {"The teacher praised my essay.", "The teacher praised my writing.", "My teacher praised my essay.",
      "The teacher praised my composition."}},
    // one at home is never one who exists; becoming ill is never becoming an illness
    {"HeIsAtHome", "彼は家にいます。", {"He is at home.", "He is home."}},
    {"SoAsNotToGetSick", "病気にならないように、毎朝歩きます。",
     {"I walk every morning so as not to get sick.", "I walk every morning so that I don't get sick.",
      "I walk every morning so I don't get sick."}},
    // so as not to is never so as to
    {"SoAsNotLateByTaxi", "遅れないように、タクシーで行きました。",
     {"I went by taxi so as not to be late.", "I took a taxi so that I would not be late.", "I took a taxi so as not to be late.",
      "I went by taxi so that I wouldn't be late."}},
    {"SoAsNotToCatchCold", "風邪をひかないように、コートを着てください。",
     {"Please wear a coat so as not to catch a cold.", "Please wear a coat so that you don't catch a cold.",
      "Please wear a coat so you don't catch a cold.", "Please wear the coat so as not to catch a cold."}},
    // 誰か is someone, never who
    {"SomeoneOpenedIt", "誰かが窓を開けたので、部屋が寒くなりました。",
     {"Someone opened the window, so the room got cold.", "Someone opened a window, so the room became cold.",
      "Someone opened the window, so the room became cold.", "The room got cold because someone opened the window."}},
    {"AboutToGoOut", "今から出かけるところです。",
     {"I am about to go out.", "I am just about to go out.", "I'm about to go out now."}},
    {"ButVeryGood", "駅は遠いですが、この部屋はとてもいいです。",
     {"The station is far, but this room is very good.", "The station is far away, but this room is very good."}},
    // 申し訳 with a denied ある is an apology, never a denial that there is one; with ない it is one adjective.
    {"SorryNotNoApology", "申し訳ありません。", {"I am sorry.", "I'm sorry.", "We apologize."}},
    {"SorryHumbleStillSorry", "大変申し訳ございません。", {"I am very sorry.", "I am sorry.", "We are very sorry.", "We sincerely apologize."}},
    {"SorryOfNaiNoDenial", "申し訳ない。", {"I am sorry.", "I'm sorry."}},
    {"NoWayOutNoDenial", "仕方ない。", {"It can't be helped.", "It cannot be helped.", "There is nothing we can do."}},
    // The humble verbs keep the plain one's sense: ございません denies that there is any, おります is there.
    {"HumbleStockDenied", "在庫がございません。", {"There is no stock.", "There is no inventory.", "We are out of stock.", "It is out of stock."}},
    {"HumbleQuestionAsksThereIs", "質問がございますか。", {"Do you have any questions?", "Are there any questions?", "Is there a question?"}},
    {"HumbleBeIsNoGettingOff", "担当者がおります。", {"There is a person in charge.", "The person in charge is here.", "We have someone in charge."}},
    // よろしく before お願い is goodwill, no manner of a request.
    {"GoodwillOfAClosing", "今後ともよろしくお願いいたします。",
     {"I look forward to continuing to work with you.", "I hope we can keep working together."}},
    // What a request asks for is never lost to the left-out doer.
    {"AskedForThingKept", "ペンください。", {"Please give me a pen.", "A pen, please.", "Give me a pen, please."}},
    {"AskedForReplyKept", "ご返信ください。", {"Please reply.", "Please reply to this message."}},
    // A time before の is whose the noun is, never dropped nor made the time of the act.
    {"TomorrowsMeeting", "明日の会議は中止になりました。",
     {"Tomorrow's meeting was canceled.", "Tomorrow's meeting has been canceled.", "Tomorrow's meeting was cancelled.",
      "Tomorrow's meeting has been cancelled."}},
    {"DailyPracticeStaysDaily", "毎日の練習は大変です。", {"Daily practice is hard.", "Daily practice is tough."}},
    {"NewsOfThisMorning", "今朝のニュースを見ましたか。", {"Did you see this morning's news?", "Did you watch this morning's news?"}},
    // A cause stays a cause, before the comma or after a clause.
    {"CauseOfAClause", "雨が降ったため、試合は中止になりました。",
     {"It rained, so the match was cancelled.", "It rained, so the game was canceled.", "The match was cancelled because it rained.",
      "Because it rained, the game was canceled."}},
    // A noun of action before できる is the act, never "do" and a noun.
    {"CannotLogIn", "ログインできません。", {"I cannot log in.", "I can't log in.", "Cannot log in."}},
    {"CannotLogInNow", "今ログインできません。", {"I cannot log in now.", "I can't log in right now.", "Cannot log in now."}},
    // For the sake of someone or of one's health is no cause.
    {"ForTheChildrenNoCause", "子供のため、早く帰ります。", {"I will go home early for my child.", "I'll go home early for the kids."}},
};

// Senses the rules keep where the clause tree alone does not yet (it reads 疲れている as going on, よく
// before an ability as "often", a place one went to as the one who went): through the engine's own order,
// rules first.
const TMeaningCase JapaneseToEnglishRulesCases[] = {
    // 大変 before an adjective says how much, never a thing described; as a predicate, hard going
    {"VeryTasty", "大変おいしいです。", {"It is very delicious.", "It's very tasty.", "It is very good."}},
    {"TheWorkWasHard", "仕事が大変だった。", {"The work was hard.", "Work was hard.", "The work was tough."}},
    // asked to be told, not taught
    {"TellMeIfSomeoneComes", "誰かが来たら、教えてください。",
     {"If someone comes, please tell me.", "Please tell me if someone comes.", "Please let me know if someone comes."}},
    // a battery runs out, it does not break
    {"BatteryRanOut", "スマホの電池が切れた。",
     {"The battery of the smartphone ran out.", "The smartphone's battery ran out.", "My phone's battery ran out."}},
    // tried, not done; and not tried is never said as tried
    {"MayITryThemOn", "この靴を履いてみてもいいですか。",
     {"May I try wearing these shoes?", "May I try on these shoes?", "Can I try these shoes on?"}},
    {"HaveNotTriedIt", "このアプリはまだ使ってみていない。",
     {"I have not tried using this app yet.", "I haven't tried this app yet."}},
    // told by someone, not the one who told: the doer of 言われた is the one after に
    {"ToldByTheTeacher", "先生に明日テストがあると言われた。",
     {"I was told by the teacher that there would be a test tomorrow.", "The teacher told me there would be a test tomorrow.",
      "I was told by the teacher that there would be an examination tomorrow."}},
    // what is asked about after a known thing, never "this something"; asked whether, not told
    {"WhatThisIs", "これは何か分かりますか。", {"Do you know what this is?", "Do you understand what this is?"}},
    {"KnowWhereTheBankIs", "銀行がどこにあるか知っていますか。", {"Do you know where the bank is?"}},
    {"KnowWhetherItIsOpen", "あの店が開いているかどうか知っていますか。",
     {"Do you know whether that store is open?", "Do you know if that shop is open?", "Do you know whether that shop is open?"}},
    // what can still be used is the thing, not the speaker
    {"StillUsable", "この自転車は古いけど、まだ使える。",
     {"This bicycle is old, but it is still usable.", "This bike is old, but it can still be used.",
      "This bicycle is old, but it can still be used."}},
    // the book spoken of, not "the book the teacher said"; what was said stays said
    {"BookTheTeacherMentioned", "先生が言った本を読みました。",
     {"I read the book the teacher mentioned.", "I read the book that the teacher mentioned.",
      "I read the book the teacher talked about."}},
    {"WhatHeSaid", "彼が言ったことは本当です。", {"What he said is true.", "What he said is right."}},
    // a half-width question mark still asks
    {"AskedWithHalfWidthMark", "明日来る?", {"Are you coming tomorrow?", "Will you come tomorrow?", "Do you come tomorrow?"}},
    {"WontYouTryIt", "食べてみない?", {"Won't you try eating it?", "Why don't you try it?", "Do you want to try it?", "Do you want to try eating?"}},
    // A pain denied stays denied, and is the speaker's.
    {"NoHeadache", "頭が痛くないです。", {"I do not have a headache.", "I don't have a headache.", "My head doesn't hurt."}},
    {"FewGuests", "週末は客が少ない。", {"There are few guests on the weekend.", "There are few customers on weekends."}},
    {"PlaceOneGoesTo", "昨日行った公園はきれいでした。",
     {"The park I went to yesterday was beautiful.", "The park where I went yesterday was beautiful.",
      "The park I went to yesterday was pretty."}},
    {"RememberNotMemorize", "彼が何を言ったか覚えていない。",
     {"I do not remember what he said.", "I don't remember what he said."}},
    {"SwimWell", "彼はよく泳げます。", {"He can swim well.", "He is a good swimmer."}},
    {"TiredNow", "疲れています。", {"I am tired.", "I'm tired."}},
    // A fever one has is the speaker's (the tree alone still says "there is a fever").
    {"FeverIsTheSpeakers", "熱があるので、今日は早く帰ります。",
     {"I have a fever, so I go home early today.", "I have a fever, so I will go home early today.",
      "I have a fever, so I'll go home early today."}},
    // いかが asks how a thing was or is, never whether it is questionable; の後で is "after" the noun.
    {"HowWasTheMeeting", "会議はいかがでしたか。", {"How was the meeting?"}},
    // The train is late; who missed the meeting the words leave out, and the train is not it.
    {"TrainLateMeetingMissed", "電車が遅れて、会議に間に合わなかった。",
     {"The train was late, so I was not in time for the meeting.", "The train was late, and I missed the meeting.",
      "The train was late, so I missed the meeting."}},
    // あとで and うちに after a clause are times of the act, never a thing behind or a house.
    {"AfterEatingKana", "ご飯を食べたあとで、薬を飲んでください。",
     {"After you eat, please take the medicine.", "After you eat rice, please take medicine.",
      "Please take the medicine after eating."}},
    // An error that comes up appears; it never leaves.
    {"ErrorAppeared", "エラーが出ました。", {"An error appeared.", "The error appeared.", "An error occurred."}},
    // 忘れる is its own verb, no ability of another: a request not to forget stays one.
    {"DoNotForgetTheKey", "鍵を忘れないでください。", {"Please do not forget the key.", "Please don't forget your key.",
                                                   "Don't forget the key.", "Please do not forget your key."}},
    // 来られる denied or asked is an ability, never the passive.
    {"CanYouCome", "明日は来られますか。", {"Can you come tomorrow?", "Will you be able to come tomorrow?"}},
    {"HeCouldNotCome", "彼は来られなかった。", {"He could not come.", "He couldn't come.", "He was not able to come."}},
    // A position keeps its preposition: near the station is no station.
    {"NearTheStation", "ホテルは駅の近くでした。", {"The hotel was near the station."}},
    // A thing as the topic of an act one does is what is acted on, never the doer.
    {"AddressNotRemembered", "彼の住所は覚えていません。", {"I do not remember his address.", "I don't remember his address."}},
    {"GamesNotPlayed", "ゲームはしません。", {"I do not play games.", "I don't play games."}},
    // A state that held then stays in its time; a change done by then is done, not going on.
    {"ShopWasAlreadyClosed", "店はもう閉まっていました。", {"The shop was already closed.", "The store was already closed."}},
    {"LessonHasEnded", "授業はもう終わっています。", {"The lesson has already ended.", "The class is already over.",
                                                   "The class has already finished."}},
    // のに after a past condition tells what did not happen: never that one was in time.
    {"WouldHaveBeenInTime", "もっと早く起きれば、間に合ったのに。",
     {"If I had got up earlier, I would have been in time.", "If I had gotten up earlier, I would have made it in time.",
      "If I had woken up earlier, I would have been in time."}},
    // Not yet is not never.
    {"NotEatenYet", "まだ寿司を食べたことがありません。", {"I have not eaten sushi yet.", "I haven't eaten sushi yet.",
                                                       "I have not had sushi yet."}},
    {"NeverEvenOnceYet", "まだ一度も海外に行ったことがない。",
     {"I have never been abroad.", "I have never been abroad yet.", "I have not been abroad even once yet."}},
    {"ArrangedToWork", "四月から大阪で働くことになりました。",
     {"I am going to work in Osaka from April.", "It has been decided that I will work in Osaka from April.",
      "I will be working in Osaka from April."}},
    {"WhileYoung", "若いうちに、いろいろな国に行きたいです。",
     {"While I am young, I want to go to various countries.", "I want to go to many countries while I am young."}},
    {"AfterTheMeal", "食事の後で散歩しました。",
     {"I walked after the meal.", "I took a walk after the meal.", "I went for a walk after the meal."}},
    // ていい after a verb gives leave as てもいい does; after an adjective's て it only praises.
    {"PermissionTeIi", "このペンを使っていいよ。", {"You may use this pen.", "You can use this pen."}},
    {"PermissionAskedTeIi", "この本を読んでいいですか。", {"May I read this book?", "Can I read this book?"}},
    {"PraiseIsNoPermission", "この部屋は広くていい。",
     {"This room is spacious and nice.", "This room is nice and spacious.", "This room is big, which is good."}},
    // もう with leave or with a duty lifted is from now on, never "already".
    {"LeaveFromNow", "もう帰っていいよ。", {"You may go home now.", "You can go home now."}},
    {"NoDutyAnymore", "もう来なくていいです。",
     {"You do not have to come anymore.", "You don't have to come anymore.", "You no longer have to come."}},
    {"NoDutyAnymoreAfterACondition", "薬を飲んだら、もう病院に行かなくてもいい。",
     {"If you take the medicine, you do not have to go to the hospital anymore.",
      "If you take medicine, you do not have to go to the hospital anymore.",
      "If you take the medicine, you don't have to go to the hospital anymore."}},
    // Something to eat or drink named with いかが is offered, never asked after.
    {"OfferOfTea", "お茶はいかがですか。", {"Would you like some tea?", "Would you like tea?", "How about some tea?"}},
    {"OfferWithWo", "コーヒーをいかがですか。", {"Would you like some coffee?", "Would you like coffee?", "How about some coffee?"}},
    {"AnotherCupOffered", "コーヒーをもう一杯いかがですか。",
     {"Would you like another cup of coffee?", "How about another cup of coffee?"}},
    {"HowIsTheHotel", "ホテルはいかがですか。", {"How is the hotel?", "How do you like the hotel?"}},
    // A word whose sense turns on its partner: glasses and shoes are worn, a computer's 高い is its price,
    // a report is handed in, a problem solved, a picture looked at.
    {"WearGlasses", "彼はめがねをかけています。", {"He is wearing glasses.", "He wears glasses."}},
    {"WearShoes", "娘は赤い靴をはいている。", {"My daughter is wearing red shoes.", "My daughter wears red shoes."}},
    {"WearAHat", "彼は帽子をかぶっている。", {"He is wearing a hat.", "He wears a hat."}},
    {"ExpensiveThing", "このパソコンは高い。", {"This computer is expensive.", "This PC is expensive."}},
    {"ExpensiveShoes", "この靴は高い。", {"These shoes are expensive."}},
    {"SubmitAReport", "明日までにレポートを出さなければなりません。",
     {"I have to submit a report by tomorrow.", "I have to submit the report by tomorrow.",
      "I have to hand in a report by tomorrow.", "I have to hand in the report by tomorrow.",
      "I must submit the report by tomorrow."}},
    {"SolveAProblem", "この問題を解いてください。", {"Please solve this problem.", "Please solve this question."}},
    {"LookAtAPicture", "この写真を見てください。", {"Please look at this picture.", "Please look at this photo."}},
    // Words whose sense turns on the words around them: ラーメン is food, 警察 the police, 次の the next.
    {"RamenIsFood", "このラーメンは辛すぎて、食べられない。", {"This ramen is too spicy to eat.", "This ramen is too hot to eat."}},
    {"CalledThePolice", "財布を落としたので、警察に電話しました。",
     {"I dropped my wallet, so I called the police.", "I lost my wallet, so I called the police.",
      "I dropped a purse, so I called the police.", "I dropped my purse, so I called the police."}},
    {"NextStation", "次の駅で降ります。", {"I get off at the next station.", "I will get off at the next station.", "I'll get off at the next station."}},
    {"TrainIsLate", "電車が遅れているので、遅刻するかもしれない。",
     {"The train is late, so I might be late.", "The train is delayed, so I might be late."}},
    // A sound is heard, a car ridden in, a bicycle ridden, money spent, luggage carried, a licence got.
    {"HeardASound", "夜中に変な音を聞いた。",
     {"I heard a strange sound in the middle of the night.", "I heard a strange noise in the middle of the night."}},
    {"RideInACar", "車に乗ってもいいですか。", {"May I ride in the car?", "May I get in the car?", "Can I get in the car?"}},
    {"RideABicycle", "自転車に乗れますか。", {"Can you ride a bicycle?", "Can you ride a bike?"}},
    {"OwnsABag", "彼は高いかばんを持っている。", {"He has an expensive bag.", "He owns an expensive bag."}},
    {"CarryTheLuggage", "荷物を持ってください。", {"Please carry the luggage.", "Please hold the luggage.", "Please carry the bags."}},
    {"GetALicence", "運転免許を取りたい。", {"I want to get a driver's license.", "I want to get a driving licence."}},
    {"TurnRight", "バスを降りたら、右に曲がってください。",
     {"When you get off the bus, please turn right.", "After you get off the bus, please turn right.",
      "If you get off a bus, please turn right.", "When you get off the bus, turn right."}},
    {"HoldsHisLiquor", "兄はお酒が強い。", {"My brother is a heavy drinker.", "My brother can hold his liquor."}},
    // Mail goes to a manager, never "in" one; a light is turned off, never erased.
    {"ForwardToTheManager", "このメールを部長に転送してもらえますか。",
     {"Could you forward this email to the manager?", "Could you forward this mail to the manager?",
      "Could you forward this email to the department manager?"}},
    {"TurnOffTheRadio", "ラジオを消してください。", {"Please turn off the radio."}},
    // まだ一度も…たことがない: never yet, the experience still denied.
    {"NeverYet", "彼はまだ一度も日本に来たことがない。",
     {"He has never come to Japan yet.", "He has never been to Japan yet.", "He has still never been to Japan.",
      "He has never been to Japan."}},
    // What takes the time or the money is the English subject: never a speaker who takes something in it,
    // never a lock that takes a key.
    {"InstallTakesTime", "インストールには時間がかかります。",
     {"The installation takes time.", "Installation takes time.", "The installation takes a while."}},
    {"ItTakesTime", "時間がかかる。", {"It takes time.", "It takes a while."}},
    {"TravelCostsMoney", "旅行にはお金がかかる。", {"Travel costs money.", "The travel costs money.", "Traveling costs money."}},
    {"LockedIsNotTaking", "鍵がかかっている。", {"It is locked.", "It's locked.", "The door is locked."}},
    // ないと at the end is a duty with いけない left unsaid; inside the sentence it is a condition.
    {"MustGoNowCasual", "もう行かないと。", {"I have to go now.", "I must go now.", "I need to go now.", "I've got to go now."}},
    // ないと before a comma is a condition, never a duty; 遅くまで is "until late", never a clause of its own.
    {"WithoutGlassesNoDuty", "眼鏡をかけないと、新聞が読めない。",
     {"I cannot read the newspaper without glasses.", "If I do not wear glasses, I cannot read the newspaper.",
      "If I don't wear glasses, I can't read the newspaper."}},
    {"ADifferentHotel", "このホテルは高いので、別のホテルを探しましょう。",
     {"This hotel is expensive, so let's look for a different hotel.", "This hotel is expensive, so let's look for another hotel."}},
    {"DayOffWork", "熱があるので、会社を休んでもいいですか。",
     {"I have a fever, so may I take the day off work?", "I have a fever, so may I take the day off?",
      "I have a fever, so can I take the day off work?"}},
    // 必ず in a request is "be sure to", never "always"; a stopped train is stopped, not stopping.
    {"ComeWithoutFail", "必ず来てください。", {"Please come without fail.", "Please be sure to come.", "Be sure to come."}},
    {"TrainIsStopped", "電車が止まっているので、タクシーで帰ります。",
     {"The train is stopped, so I will go home by taxi.", "The trains are stopped, so I will go home by taxi.",
      "The trains have stopped, so I'll go home by taxi.", "The train is stopped, so I go home by taxi."}},
    // 弾ける beside an instrument is the ability to play it; beside a balloon it bursts, and nobody plays it.
    {"CanPlayThePiano", "妹もピアノが弾ける。",
     {"My younger sister can play the piano too.", "My little sister can play the piano too.", "My sister can also play the piano."}},
    // 中 after an act or an event is while it goes on: the request holds only then, never always.
    {"DuringTheMeeting", "会議中は携帯を使わないでください。",
     {"Please do not use your cell phone during the meeting.", "Please do not use the cell phone during the meeting.",
      "Please don't use your phone during the meeting."}},
    {"DuringWork", "仕事中に電話しないで。", {"Please do not call me during work.", "Don't call me at work.", "Don't call me while I'm working."}},
    {"FileInUse", "このファイルは使用中です。", {"This file is in use.", "This file is being used."}},
    // Going to an activity is going to do it; a plan called off is cancelled.
    {"GoCamping", "週末にキャンプに行きましょう。", {"Let's go camping on the weekend.", "Let's go camping this weekend."}},
    {"PicnicCancelled", "明日雨が降ったら、ピクニックは中止です。",
     {"If it rains tomorrow, the picnic is cancelled.", "If it rains tomorrow, the picnic will be cancelled."}},
    // によると names whom a statement is told by: never a condition, never a thing left hanging.
    {"AccordingToTheTeacher", "先生によると、テストは来週だ。",
     {"According to the teacher, the test is next week.", "The test is next week according to the teacher.",
      "The exam is next week according to the teacher.", "The examination is next week according to the teacher."}},
    {"AccordingToTheForecast", "天気予報によれば、明日は晴れます。",
     {"According to the weather forecast, it will be sunny tomorrow.",
      "It will be sunny tomorrow according to the weather forecast."}},
    // A thing named before ある with no particle is what there is, never a description of the listener.
    {"IsThereSomething", "何かありますか。", {"Is there something?", "Is there anything?", "Do you have anything?"}},
    {"SomethingInTheFridge", "冷蔵庫に何かありますか。",
     {"Is there something in the refrigerator?", "Is there anything in the refrigerator?", "Is there anything in the fridge?"}},
    // 全部は…ない denies only a part: not all of it was eaten.
    {"NotAllOfIt", "全部は食べられなかった。",
     {"I could not eat all of it.", "I couldn't eat all of it.", "I was not able to eat all of it."}},
};

// Failures name the row by its source rather than its bytes.
void PrintTo(const TMeaningCase& row, std::ostream* out)
{
    *out << row.source;
}

// Without blanks and without the end mark, so that "か。" and "か？" or a dropped full stop do not count.
std::string Normalised(std::string_view text)
{
    static constexpr std::string_view EndMarks[] = {"。", "．", "？", "！", ".", "?", "!"};
    static constexpr std::string_view Blanks[] = {" ", "　"};
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        const auto blank = std::find_if(std::begin(Blanks), std::end(Blanks),
                                        [&](std::string_view mark) { return text.substr(at).starts_with(mark); });
        if (blank != std::end(Blanks)) {
            at += blank->size();
            continue;
        }
        result += text[at++];
    }
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view mark : EndMarks) {
            if (result.ends_with(mark)) {
                result.resize(result.size() - mark.size());
                trimmed = true;
            }
        }
    }
    return result;
}

void ExpectReferenceOrFallback(const std::optional<std::string>& output, const std::vector<std::string>& references)
{
    if (!output) {
        return; // fell back to the word gloss, which claims no sentence meaning
    }
    const bool matches = std::any_of(references.begin(), references.end(), [&](const std::string& reference) {
        return Normalised(*output) == Normalised(reference);
    });
    EXPECT_TRUE(matches) << "the rules gave \"" << *output << "\", which is none of the references (first: \""
                         << references.front() << "\")";
}

class EnglishToJapaneseMeaningTest : public testing::TestWithParam<TMeaningCase> {};

TEST_P(EnglishToJapaneseMeaningTest, KeepsTheSenseOrFallsBack)
{
    ExpectReferenceOrFallback(EngineRules().englishToJapanese.TranslateSentence(GetParam().source), GetParam().references);
}

INSTANTIATE_TEST_SUITE_P(Table, EnglishToJapaneseMeaningTest, testing::ValuesIn(EnglishToJapaneseCases),
                         [](const auto& info) { return std::string(info.param.name); });

class JapaneseToEnglishMeaningTest : public testing::TestWithParam<TMeaningCase> {};

TEST_P(JapaneseToEnglishMeaningTest, KeepsTheSenseOrFallsBack)
{
    ExpectReferenceOrFallback(EngineRules().japaneseToEnglish.TranslateSentence(GetParam().source), GetParam().references);
}

INSTANTIATE_TEST_SUITE_P(Table, JapaneseToEnglishMeaningTest, testing::ValuesIn(JapaneseToEnglishCases),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Rules, JapaneseToEnglishMeaningTest, testing::ValuesIn(JapaneseToEnglishRulesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The clause tree's path on its own, over the same table: it translates where the rules above decline,
// so every sentence it does translate, not only those the rules leave to it, must keep the sense.
class JapaneseTreeMeaningTest : public testing::TestWithParam<TMeaningCase> {};

TEST_P(JapaneseTreeMeaningTest, KeepsTheSenseOrFallsBack)
{
    ExpectReferenceOrFallback(EngineRules().japaneseToEnglish.TranslateThroughTree(GetParam().source), GetParam().references);
}

INSTANTIATE_TEST_SUITE_P(Table, JapaneseTreeMeaningTest, testing::ValuesIn(JapaneseToEnglishCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Sentences the rules leave to the word gloss (when these rows were written), through the whole engine:
// what the reader gets must keep the feature the sense hangs on. A row names the words that carry it
// and the words that would turn it round or stand for a dictionary's note instead.
struct TGlossMeaningCase {
    const char* name;
    std::string source;
    std::vector<std::string> mustContain;
    std::vector<std::string> mustNotContain;
};

const TGlossMeaningCase EnglishToJapaneseGlossCases[] = {
    {"Causative", "My mother made me clean my room.", {"掃除させ"}, {"製", "掃除します"}},
    {"CausativeWithAReason", "My teacher made us write the report again because it was too short.", {"書かせ"}, {"製"}},
    {"Invitation", "Would you like to come to the party that we are having on Saturday?", {"来ませんか"}, {"好き", "ために", "ください"}},
    {"InvitationBeforeAClause", "Would you like to drink some tea before the meeting starts?", {"飲みませんか"}, {"好き", "ください"}},
    {"NoObligation", "You don't have to bring anything to the party that we are having on Saturday.", {"なくてもいい"},
     {"なければ", "てはいけ"}},
    {"NeverBeen", "She has never been to the city where her father was born.", {"ません"}, {"ました。"}},
    {"WishIsNoLiking", "I would like to visit the city where my father was born.", {"たい"}, {"好き", "ために"}},
    // Two modalities the predicate cannot carry together keep the denial of the obligation, never a bare act.
    {"DeniedObligationKept", "You should not have to pay for this.", {"なくても"}, {"払う。"}},
    // "don't have to" with its verb left out is still no obligation, never a possession or nothing at all.
    {"ElidedNoObligationGlossed", "If you don't want to go, you don't have to.", {"なくてもいい"}, {"持って", "なければ"}},
    // A thing one has before "to" is no duty, and its denial stays: no permission is not "need not open".
    {"NoPermissionToAct", "You do not have permission to open this file.", {"ません"}, {"なくてもいい", "なければ"}},
    {"PermissionToAct", "You have permission to open this file.", {"許可"}, {"なければ", "ません"}},
    // Trailing dots end a message that trails off; a program's act under way is never a request.
    {"MessageTrailingOff", "Could not connect to the server...", {"接続できませんでした"}, {"対"}},
    {"ActUnderwayIsNoRequest", "Saving the document.", {"保存"}, {"ください"}},
    // "may be" and "may not be" are a guess, never the plain fact nor a permission.
    {"MayBeLostIsAGuess", "The changes may be lost.", {"かもしれません"}, {"てもいい"}},
    {"MayNotBeIsAGuess", "The service may not be available.", {"ないかもしれません"}, {"てもいい"}},
    // "cannot be" and an -ed form: what cannot be done, its denial and ability kept.
    {"CannotBeDone", "The data cannot be recovered.", {"ません"}, {"ではありません"}},
    // A program asks leave only on a screen or for a thing pointed at; saving money is still a wish.
    {"WishOfAPerson", "Do you want to save money?", {"たい"}, {"しますか"}},
    // A notice of "No" and an act forbids it, never says the act.
    {"NoSmokingForbids", "No smoking.", {"禁止"}, {}},
    {"CountNeverDropped", "The file is 3 pages long.", {"3"}, {}},
    // "can't be" keeps its denial, "must have" is no obligation.
    {"CannotBeKeepsTheDenial", "You can't be serious.", {"ません"}, {}},
    {"MustHaveIsNoObligation", "It must have snowed in the mountains.", {"違いありません"}, {"なければ"}},
    // "not yet" is still not, never "further".
    {"NotYetGlossed", "The letter hasn't been sent yet.", {"まだ"}, {"なお"}},
    // "have never" with a participle is an experience never had, not a habit denied.
    {"NeverHadTheExperience", "I have never seen such a beautiful sunset.", {"ことがありません"}, {"見ません"}},
    // A past act without its subject, after a comma, is told, not asked for.
    {"DeniedPastIsNoRequest", "I got up, didn't eat breakfast and went to school.", {"ません"}, {"ください"}},
    // Words that deny by themselves keep the verb denied in the gloss, and "not to" denies the act after it.
    {"NobodyDenies", "Nobody knows the answer.", {"誰も", "ません"}, {"無名氏", "知っています"}},
    {"NoOneDenies", "No one came to the party.", {"誰も", "来ませんでした"}, {"来ました。"}},
    {"NothingDenies", "Nothing happened.", {"何も", "ませんでした"}, {"ナッシング"}},
    {"RarelyDenies", "I rarely watch TV.", {"めったに", "見ません"}, {"見ます"}},
    {"HardlyDenies", "I hardly know him.", {"ほとんど", "ません"}, {"ようやく", "知っています"}},
    {"NeitherDenies", "I like neither.", {"どちらも", "ません"}, {"好きです"}},
    {"NotToDeniesTheAct", "I decided not to go.", {"行かない"}, {"決しません", "ために"}},
    {"ToldNotTo", "I told him not to go.", {"行かない", "言いました"}, {"言いません"}},
    // "must be" before a participle is an obligation; the perfect of a message is done; "latest" is newest.
    {"MustBeSetIsObligation", "The password must be set before the first start.", {"なければ"}, {"違い"}},
    {"PerfectPassiveIsDone", "Your account has been locked.", {"ました"}, {"されます"}},
    {"LatestIsNewest", "Install the latest version.", {"最新"}, {"遅"}},
    // A thing and what was (not) done to it is a report: never a request, never the thing acting.
    {"DeniedParticipleIsPassive", "Operation not permitted.", {"許され", "ません"}, {"許しません", "ください"}},
    {"FailedThingIsNoRequest", "Update failed.", {"失敗しました"}, {"ください"}},
    // An "if" after "sure", "wonder" or "ask" asks whether; it never opens a condition (来たら).
    {"NotSureIfIsWhether", "I'm not sure if he will come.", {"かどうか"}, {"来たら"}},
    // A noun before "are" is the subject, never a command; a denied "could" is a past inability.
    // "no", "nobody" and "nothing" deny the act: never 無名氏 (a nobody) come, never 否 a thing there.
    {"NoneCame", "Nobody came.", {"誰も", "ませんでした"}, {"無名氏", "来ました"}},
    {"NoThingCame", "No student came.", {"ませんでした"}, {"否", "来ました"}},
    {"NothingHappened", "Nothing happened.", {"何も", "ませんでした"}, {"ナッシング", "起こりました"}},
    // A short line whose last word acts is a sentence, not a label: its verb stays one.
    {"SentenceIsNoLabel", "Old people walk", {"歩きます"}, {"歩行"}},
    {"SubjectBeforeBeIsNoCommand", "Changes are saved automatically.", {"変更が", "保存されます"}, {"ください", "変えます"}},
    {"CouldNotIsPastInability", "The file could not be opened.", {"開けませんでした"}, {"開かれていません"}},
    {"MustBeOfAThingIsRequired", "The value must be a number.", {"なければ"}, {"違い"}},
    {"DisabledFeatureIsOff", "This feature is disabled.", {"無効"}, {"不自由"}},
    // An opening phrase keeps its place and the sense of what follows: a present passive stays no past.
    {"OpenerBeforeAGloss", "By default, the file is saved in the home folder.", {"デフォルトでは", "ホームフォルダー"},
     {"ました", "ください", "脇"}},
    // "must be" before a state or feeling is a conclusion, before a conduct an obligation.
    {"MustBeTiredIsAConclusion", "He must be tired after the long journey across the mountains.", {"違いありません"}, {"なければ"}},
    {"YouMustBeTiredIsAConclusion", "You must be tired after working so late every night this week.", {"違いありません"},
     {"なければ"}},
    {"MustBeAngryIsAConclusion", "She must be angry, because she hasn't answered my messages.", {"違いありません"}, {"なければ"}},
    {"MustBePositiveIsRequired", "The number must be positive.", {"なければ"}, {"違い"}},
    {"MustBeCarefulIsObligation", "You must be careful when you cross the busy street near the station.", {"なければ"}, {"違い"}},
    {"CouldBeIsAPossibility", "It could be true, but nobody has checked the documents yet.", {"かもしれません"}, {"本当ですが"}},
    // A time after the adjective is the state's time; the guess is kept, never a certain cold day (寒い明日なので).
    // Thanks given are no request to thank.
    {"ThanksAreNoRequest", "Thank you for waiting for me.", {"感謝"}, {"てください"}},
    // An adverb the parse makes the object of "have" is no one made to act: a perfect, never a causative.
    {"PerfectIsNoCausative", "We have so far read ten pages.", {}, {"読ませ"}},
    // A comparative after "be" is its adjective, never a noun the dictionary holds ("lighter": ライター).
    {"ComparativeIsNoNoun", "This suitcase is bigger than mine, but it is lighter.", {"軽い"}, {"ライター"}},
    {"MightBeColdTomorrow", "It might be cold tomorrow, so wear a sweater.", {"かもしれない", "明日"}, {"寒い明日"}},
    // "not all", "not always" deny the whole, never each one.
    {"NotAllDeniesTheWhole", "Not all birds can fly, and some of them swim very well.", {"わけではありません"}, {"飛べません"}},
    {"NotEveryoneDeniesTheWhole", "Not everyone agrees with the new regulations that the committee proposed.",
     {"わけではありません"}, {}},
    {"NotAlwaysDeniesTheWhole", "She isn't always right.", {"わけではありません"}, {"正しくない"}},
    {"NotAlwaysAfterAVerb", "I don't always eat breakfast.", {"わけではありません"}, {"食べません"}},
    // A question tag asks for agreement: ね, never a denial of the statement.
    {"TagQuestionAgrees", "It's cold, isn't it?", {"寒い", "ね"}, {"ではありません"}},
    {"TagAfterARelative", "You finished the report that the manager requested, didn't you?", {"ね"}, {"ではありません", "ませんか"}},
    // "no longer" denies with もう; "anymore" adds もう to the denial already there and no second one.
    {"NoLongerDenies", "She no longer lives in the apartment near the old cathedral.", {"もう", "ません"}, {"否"}},
    {"AnymoreKeepsOneDenial", "Nobody in the village remembers the old ceremony anymore.", {"誰も", "もう", "ません"},
     {"anymore", "覚えています"}},
    // "barely" is done, only just; "had better not" is advice, never a past act denied.
    {"BarelyIsDone", "We barely caught the train before the doors closed.", {"ました"}, {"ませんでした", "ほとんど"}},
    {"HadBetterNotIsAdvice", "You had better not mention the accident to your grandmother.", {"べきではありません"},
     {"ませんでした"}},
    // "either" after a denial is "likewise not", never いずれ (someday).
    {"EitherBesideADenial", "My sister can't swim either, although she lives near the ocean.", {"同じく", "泳げません"},
     {"いずれ"}},
    // Every modal with "not" keeps its sense in the gloss: a guess, a prohibition, advice, a denial.
    {"MayNotOfAStateIsAGuess", "The children may not like vegetables.", {"かもしれません"}, {"いけません"}},
    {"MayNotForbidsBeforeAnd", "Visitors may not take photos in the museum and must be quiet.", {"てはいけません"}, {"かもしれ"}},
    {"MayNotBeHandledIsARule", "This software may not be copied.", {"てはいけません"}, {"かもしれ"}},
    {"MayNotBeOfAStateIsAGuess", "The results may not be accurate.", {"かもしれません"}, {"いけません"}},
    {"ShouldNotHaveIsNoDenialOfTheAct", "You shouldn't have said that.", {"べきではありません"}, {"言いませんでした"}},
    {"WouldNotDoesNot", "I would not do that.", {"しません"}, {"します"}},
    {"OughtNotIsAdvice", "You ought not to drive so fast.", {"べきではありません"}, {"ないように"}},
    // Two acts of one command keep their own objects; the denial stays on the first.
    {"DeniedActThenAnother", "Do not open the door and wait here.", {"開けないで", "待って"}, {"ドアを待", "ここを開け"}},
    // "even if", "in case": a concession and a precaution, never a condition.
    {"EvenIfAfterTheMain", "We will go even if it rains.", {"雨が降っても"}, {"降ったら", "それ"}},
    {"EvenIfDenied", "Even if it does not rain, take an umbrella.", {"降らなくても"}, {"降らなかったら"}},
    {"InCaseIsAPrecaution", "Take an umbrella in case it rains.", {"雨が降る"}, {"降ったら", "場合それ"}},
    // One act or the other is no request for the second; "be sure to" asks for the act; "it" of "it is
    // hard to" is the act, never a purpose.
    {"AlternativeActIsNoRequest", "You can either stay here or go home.", {"か"}, {"ください"}},
    {"BeSureAsksForTheAct", "Be sure that you lock the door.", {"必ず", "ください"}, {"確か"}},
    {"ItIsTheAct", "It is hard to say no.", {"のは"}, {"ために", "それ"}},
    // "not only ... but also" says both parts, never denies the first.
    {"NotOnlyIsNoDenial", "She is not only smart but also kind.", {"彼女"}, {"ではありません", "過ぎない"}},
    {"NotOnlyOfObjects", "He speaks not only English but also French.", {"英語", "フランス語", "話します"}, {"ません"}},
    // "how to", "where to": the act asked about, never a purpose.
    {"HowToIsAsked", "I don't know how to use this machine.", {"どうやって", "使うか"}, {"ために"}},
    {"WhereToIsAsked", "Can you tell me where to buy tickets?", {"どこで", "買うか"}, {"ために"}},
    // A relative between commas is said of the subject, which keeps its predicate.
    {"RelativeBetweenCommas", "My brother, who lives in Tokyo, is a doctor.", {"住んでいる", "兄は医者です"}, {"住んでいます"}},
    // A list's lone word that can be a verb is one of its nouns, never a second command ("milk": 絞る).
    {"ListWordThatCanBeAVerb", "Buy eggs, milk and bread.", {"牛乳", "買って"}, {"絞"}},
    // "Whatever happens," "wherever you go,": a concession, never a thing called 全体 nor a statement.
    {"WhateverIsAConcession", "Whatever happens, don't give up.", {"何が起こっても", "諦めないで"}, {"全体"}},
    {"WhereverIsAConcession", "Wherever you go, I will follow you.", {"どこに", "行っても"}, {"行きます、"}},
    // "such ... that": the cause and what came of it, both said.
    {"SuchThatKeepsTheResult", "It was such a nice day that we went to the beach.", {"ので", "行きました"}, {"そのよう"}},
    // "get" and an adjective is the state reached, never a thing got; "it" of it is no thing.
    {"GotAngryIsReached", "She got angry.", {"怒りました"}, {"得"}},
    {"ItGetsColdIsTheWeather", "Bring a jacket in case it gets cold.", {"寒くなる"}, {"それ", "寒気"}},
    // "there is": what is there is the subject of ある or いる, never a place called そこ.
    {"ThereAreIsExistence", "There are many students who study abroad.", {"学生がいます"}, {"そこ"}},
    {"IsThereAsksExistence", "Is there a bank near here?", {"銀行が", "ありますか"}, {"そこ"}},
    {"NotOnlyOfClauses", "Not only did he lose his wallet, but he also lost his keys.", {"財布をなくしました", "鍵をなくしました"},
     {"ませんでした"}},
    {"MakeSureOfAPhrasalVerb", "Make sure to turn off the computer.", {"必ず", "消して"}, {"曲が"}},
    // A verb whose past is spelt as its present takes the sentence's past.
    {"ReadTakesTheSentencePast", "I read the book, which was very interesting.", {"読みました"}, {"読みます"}},
    {"WhileDoingIsAtOnce", "Drivers must not use their phones while driving.", {"運転しながら", "てはいけません"}, {"間に"}},
    // "whose": what the subject has, said before the subject, which keeps its own predicate.
    {"WhoseStateBeforeTheSubject", "The woman whose bag was stolen went to the police.", {"盗まれた女の人", "行きました"},
     {"whose", "盗まれました"}},
    // Sure of a fact: the fact is another's and the speaker's certainty stays; make sure of a fact checks it.
    {"SureOfAnotherFact", "I am sure that he is right.", {"彼は正しい"}, {"私は正しい"}},
    {"MakeSureOfAFact", "Make sure that the door is locked.", {"ことを", "確認してください"}, {"確か"}},
    {"BothAdjectivesSaid", "She is both smart and funny.", {"頭がよくて"}, {"両方"}},
    // A note that an act cannot be undone tells a fact; it asks nothing of the reader.
    {"NoteThatCannotBeUndone", "Note that this action cannot be undone.", {"なお", "戻せません"}, {"ください"}},
    {"NothingCouldIsNoRequest", "Nothing could stop the enthusiastic volunteers from building the bridge.", {"何も", "ません"},
     {"ください"}},
};

const TGlossMeaningCase JapaneseToEnglishGlossCases[] = {
    {"ReportedNegatedCopula", "彼は医者ではないと言いました", {"is not", "doctor", "said"}, {"emphatic", "suffix", "at"}},
    {"NegatedAct", "ファイルを開けませんでした。", {"did not", "open"}, {"opened"}},
    // After a reason about him, the act still to come may be the speaker's: never "he eats" by guess.
    {"ReasonLeavesTheDoerOpen", "彼は遅れるかもしれないから、先に食べます。", {"late"}, {"he eats", "he will eat"}},
    // A plain verb with な forbids; it is never the act told as gathered ("apparently run").
    {"PlainVerbWithNaForbids", "廊下を走るな。", {"do not", "run"}, {"apparently"}},
    {"ReportedProhibition", "この部屋でたばこを吸ってはいけないと先生が言いました。", {"must not", "smoke"}, {"may"}},
    {"ProhibitionInARelative", "その映画は子供が見てはいけない映画だと聞きました。", {"must not", "see"}, {"may"}},
    {"ObligationNotACondition", "明日までにこの仕事を終わらせなければならないと上司が言いました。", {"have to"},
     {"if", "not"}},
    {"PossibilityOfANoun", "あの人が言ったことは本当かもしれないと思います。", {"might"}, {"not", "known"}},
    {"PermissionReported", "図書館で借りた本は家に持って帰ってもいいと言われました。", {"may"}, {"must", "not"}},
    {"NoObligationAfterAReason", "彼が来るかどうかわからないので、待たなくてもいいです。", {"do not have to"}, {"must"}},
    {"Never", "私は一度も海外に行ったことがありません。", {"never"}, {"have gone"}},
    // The one asked may be the one who did not know, and the friend is the one who does not eat fish:
    // neither is given to a guessed I, nor is the fish made the one who eats.
    {"OneAskedMayNotKnow", "田中さんに聞いたけど、知らなかった。", {"asked"}, {"I did not", "I didn't"}},
    {"FriendDoesNotEatFish", "友達は肉は食べるけど、魚は食べない。", {"not eat fish"}, {"I do not", "fish does not"}},
    // After a reason about her, what is thought of today is hers or the speaker's: never a guessed I.
    {"ThoughtAfterAReasonAboutHer", "彼女は疲れているから、今日は来ないと思う。", {"tired"}, {"I will not come", "I will come"}},
    // What she does not do after a reason about her is hers, never a guessed I's.
    {"DislikedSoNotEaten", "娘は野菜が嫌いだから、あまり食べない。", {"daughter"}, {"I do not", "I don't"}},
    // What one acts so as not to do is no command to the reader.
    {"KeptFromForgetting", "忘れないように、メモを書きました。", {"not to forget"}, {"Do not forget"}},
    // An act that happens at times is never "there is" the act.
    {"LateAtTimes", "時々遅れることがあります。", {"late"}, {"there is"}},
    // A bus that came is the one that stopped, or the words do not say: never the speaker by guess.
    {"ThingThatCameStopped", "バスが来て、止まった。", {"bus"}, {"I stopped"}},
    {"NegatedProgressive", "私は彼がうそをついていないと信じています。", {"not"}, {}},
    // 何も … ない is "nothing" with the act affirmative: the denial is said once, in the word.
    {"NotDoneForSomeone", "母は何も買ってくれませんでした。", {"nothing", "bought"}, {"not", "also"}},
    {"GuessIsNoSuggestion", "明日は雪が降るだろうと天気予報が言っていました。", {"probably"}, {"let's"}},
    {"HadBetterNotInAClause", "危ないから夜は一人で歩かないほうがいいと母が言った。", {"should not"}, {"must"}},
    // A clause without a doer of its own is done by the topic named before it, never by a guessed "I".
    {"TopicDoesTheNextAct", "友達はテレビを見ながら、宿題をしています。", {"friend", "doing"}, {"I"}},
    {"TopicOfAThingCarried", "この店は安いので、いつも学生でいっぱいです。", {"shop"}, {"I"}},
    // が of what one is good at names no doer: the topic before is the one good at it; a town likes nothing.
    {"SkillOfTheTopic", "彼は背が低いけど、バスケットボールが上手です。", {"he is good"}, {"I"}},
    {"TownLikesNothing", "東京は大阪より人が多いけれど、大阪のほうが好きです。", {"like"}, {"Tokyo likes"}},
    // An act left undone before another is no request not to do it.
    {"UndoneActIsNoRequest", "友達は宿題をしないで、遊んでいる。", {"not", "playing"}, {"please", "Please"}},
    // しか … ない: only, and the act done; 誰も/何も … ない: nobody, nothing, and no second denial.
    {"OnlyCame", "昨日のパーティーには田中さんしか来ませんでした。", {"only", "came"}, {"not"}},
    {"NobodyWasThere", "会議室には誰もいませんでした。", {"nobody"}, {"not", "also"}},
    {"NothingIsThere", "冷蔵庫の中には何もありません。", {"nothing"}, {"not", "also"}},
    {"NobodySaidAnything", "その問題について誰も何も言わなかった。", {"nobody", "anything"}, {"not", "also"}},
    {"NotEven", "忙しすぎて、日曜日さえ休めませんでした。", {"even", "not"}, {}},
    // にくい/やすい: how hard the act is, with the adjective's own denial; らしい, みたいだ: apparently.
    {"HardToRead", "この古い辞書は字が小さくて読みにくい。", {"hard to read"}, {"reads"}},
    {"NotHardToRead", "この本は読みにくくなかった。", {"not hard to read"}, {"did not read"}},
    {"EasyToUse", "この新しいソフトウェアは使いやすいと評判です。", {"easy to use"}, {}},
    {"HearsayIsApparent", "あの教授は来月大学を辞めるらしいです。", {"apparently"}, {}},
    {"LooksLikeIsApparent", "隣の部屋に誰かいるみたいです。", {"apparently"}, {}},
    // A denial of a denial (ないことはない) or of a reason (わけではない) is "it is not that".
    {"NotThatCannot", "納豆は食べられないことはないけれど、あまり好きではありません。", {"it is not that"}, {}},
    // 何も言わずに: without saying anything, never "nothing say".
    {"WithoutSayingAnything", "何も言わずに彼は部屋を出た。", {"saying anything"}, {"nothing", "also", "not"}},
    {"NotThatDislikes", "料理が嫌いなわけではありません。", {"it is not that"}, {"does not"}},
    // だけ is "only", never dropped; らしい, みたい after a noun and そうだ after a plain verb are hearsay:
    // never stated as known, and みたい is no wish to see.
    {"OnlyWater", "私は水だけ飲みました。", {"only", "water"}, {"not"}},
    {"HearsayOfANoun", "彼は病気らしい。", {"apparently"}, {}},
    {"LooksLikeAHoliday", "この店は休みみたい。", {"apparently"}, {"want", "wants", "try"}},
    {"HearsayReported", "来週テストがあるそうです。", {"apparently"}, {"appearing"}},
    {"HearsayOfASkill", "彼女は料理が上手らしいです。", {"apparently"}, {}},
    // 誰か, 何か before a particle are someone, something, never a question; a guess about the past keeps
    // the past (surely came, maybe forgot), never a guess about what is to come.
    {"SomeoneSurelyCame", "誰かが来たに違いない。", {"someone", "came"}, {"who", "come"}},
    {"MaybeForgot", "財布を家に忘れたかもしれない。", {"maybe", "forgot"}, {"might forget"}},
    {"PresumablyArrived", "彼女はもう家に着いたはずだ。", {"presumably", "arrived"}, {"should arrive"}},
    // 二度と…ない says "never" once: the verb is not denied again; a prohibition keeps its "do not".
    {"NeverLateAgain", "もう二度と遅刻しません。", {"never"}, {"not"}},
    {"NeverComeAgain", "二度とここに来るな。", {"do not", "come"}, {"never"}},
    // によると is "according to", never a condition ("when I have the nerve").
    {"AccordingToTheNews", "ニュースによると、事故があったらしい。", {"according to", "apparently"}, {"when", "if"}},
    // A demonstrative is this, that, here: never a word the dictionary spells alike (園, garden; 個々).
    {"ThatBookNotAGarden", "その本はどこかな。", {"that", "book"}, {"garden"}},
    {"HereNotIndividual", "二度とここに来るな。", {"here"}, {"individual"}},
    // 誰かな wonders who: the か with な after it asks, it names no "someone".
    {"WonderingWho", "あの人は誰かな。", {"who"}, {"someone"}},
    // んじゃないか, のではないでしょうか guess that it is so: no second denial, never "so" (ので).
    {"GuessItWillRain", "雨が降るんじゃないか。", {"probably"}, {"not"}},
    {"GuessSheWontCome", "彼女は来ないんじゃないかな。", {"probably", "not"}, {}},
    {"GuessHeKnows", "彼は知っているのではないでしょうか。", {"probably"}, {"not", "so"}},
    // 遅くまで is a time (until late), never a clause of being late before the duty.
    {"UntilLateIsNoLateness", "彼は毎日遅くまで働かなければならないので、疲れている。", {"has to work"}, {"until he is late", "Until he is late"}},
    // って, だって at the end tell what someone said: never the speaker's own statement of it.
    {"HeSaysHeWontCome", "彼、来ないって。", {"apparently", "not"}, {}},
    {"RainTheySay", "明日は雨だって。", {"apparently", "rain"}, {}},
    // A guess that the act will not happen stays a guess, and a denial: never "he does not come".
    {"GuessNotComing", "彼は来ないだろう。", {"probably", "not"}, {}},
    {"GuessNotRaining", "明日は雨が降らないでしょう。", {"probably", "not"}, {}},
    // 中 after a noun is in progress, never "medium" (the rules say ダウンロード中です alone as Downloading).
    {"DownloadInProgress", "ダウンロード中に、エラーが出たらしい。", {"in progress"}, {"medium"}},
    // The gloss too wears shoes and hats, never sweeps or hangs them up.
    {"ShoesWornInTheGloss", "靴をはいたまま、部屋に入らないでください。", {"wore", "do not"}, {"swept", "sweep"}},
    {"HatWornInTheGloss", "帽子をかぶって出かけた。", {"wear"}, {"put on"}},
    // ばかり is "only": what must not be done is doing nothing else, never the act itself.
    {"NotOnlyGames", "ゲームばかりしてはいけません。", {"only", "must not"}, {}},
    // The polite お and ご before a noun say nothing of their own: never "oh!" nor "five".
    {"PolitePrefixSilent", "ご返信をお待ちしております。", {"reply"}, {"five", "oh"}},
    {"PolitePrefixBeforeThanks", "お問い合わせありがとうございます。", {"thank you"}, {"oh", "five"}},
    // 一時 before an act is for a while, never one o'clock, in the rules and the gloss alike.
    {"PauseIsNoClock", "動画を一時停止します。", {"temporarily"}, {"o'clock"}},
};

// Whether the text holds the word: as a whole word in English (so "not" is not found in "note"), anywhere
// in Japanese.
bool HasWord(std::string_view text, std::string_view word)
{
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const bool startsClean = at == 0 || !isLetter(text[at - 1]) || !isLetter(word.front());
        const bool endsClean = at + word.size() == text.size() || !isLetter(text[at + word.size()]) || !isLetter(word.back());
        if (startsClean && endsClean) {
            return true;
        }
    }
    return false;
}

const TEngine& WholeEngine()
{
    static const std::unique_ptr<const TEngine> engine =
        std::make_unique<const TEngine>(std::string(DefaultEdictPath), std::string(DefaultMecabDictionaryDir));
    return *engine;
}

void ExpectSenseKept(const TGlossMeaningCase& row, TDirection direction)
{
    const std::string output = WholeEngine().Translate(row.source, direction);
    for (const std::string& word : row.mustContain) {
        EXPECT_TRUE(HasWord(output, word)) << "\"" << output << "\" lacks \"" << word << "\"";
    }
    for (const std::string& word : row.mustNotContain) {
        EXPECT_FALSE(HasWord(output, word)) << "\"" << output << "\" has \"" << word << "\"";
    }
}

void PrintTo(const TGlossMeaningCase& row, std::ostream* out)
{
    *out << row.source;
}

class EnglishToJapaneseGlossMeaningTest : public testing::TestWithParam<TGlossMeaningCase> {};

TEST_P(EnglishToJapaneseGlossMeaningTest, KeepsTheSense)
{
    ExpectSenseKept(GetParam(), TDirection::EnglishToJapanese);
}

INSTANTIATE_TEST_SUITE_P(Table, EnglishToJapaneseGlossMeaningTest, testing::ValuesIn(EnglishToJapaneseGlossCases),
                         [](const auto& info) { return std::string(info.param.name); });

class JapaneseToEnglishGlossMeaningTest : public testing::TestWithParam<TGlossMeaningCase> {};

TEST_P(JapaneseToEnglishGlossMeaningTest, KeepsTheSense)
{
    ExpectSenseKept(GetParam(), TDirection::JapaneseToEnglish);
}

INSTANTIATE_TEST_SUITE_P(Table, JapaneseToEnglishGlossMeaningTest, testing::ValuesIn(JapaneseToEnglishGlossCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The word check itself: whole words in English, any run in Japanese.
struct THasWordCase {
    const char* name;
    std::string text;
    std::string word;
    bool found;
};

const THasWordCase HasWordCases[] = {
    {"WholeWord",          "did not open.",  "not",    true},
    {"InsideAWordIsNot",   "a note on it",   "not",    false},
    {"PhraseOfWords",      "must not smoke", "must not", true},
    {"JapaneseAnywhere",   "来ませんか。",    "ませんか", true},
    {"LaterWholeOccurrence", "note: not yet", "not",    true},
};

class HasWordTest : public testing::TestWithParam<THasWordCase> {};

TEST_P(HasWordTest, FindsWholeEnglishWords)
{
    EXPECT_EQ(HasWord(GetParam().text, GetParam().word), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Table, HasWordTest, testing::ValuesIn(HasWordCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The comparison itself: blanks and end marks are all it forgives.
struct TNormalisedCase {
    const char* name;
    std::string output;
    std::string reference;
    bool same;
};

const TNormalisedCase NormalisedCases[] = {
    {"FullStopDropped",        "I can swim",              "I can swim.",            true},
    {"QuestionMarkFullWidth",  "泳げますか？",            "泳げますか。",           true},
    {"BlanksAnywhere",         "ドアを 閉めて　ください。", "ドアを閉めてください。", true},
    {"OneWordDiffers",         "I did not open the file.", "I could not open the file.", false},
    {"QuestionParticleMissing", "泳げます。",             "泳げますか。",           false},
};

class NormalisedTest : public testing::TestWithParam<TNormalisedCase> {};

TEST_P(NormalisedTest, ForgivesOnlyBlanksAndEndMarks)
{
    EXPECT_EQ(Normalised(GetParam().output) == Normalised(GetParam().reference), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(Table, NormalisedTest, testing::ValuesIn(NormalisedCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
