// The window's edge rules that need no display: box text conversion, the fixed texts, the error box's
// closing full stop, the application title, the layout, and the rules of a start (its request, the
// hand-over message, the text that --selection translates, the socket's place).
#include "AppTexts.h"
#include "ApplicationTitle.h"
#include "BoxText.h"
#include "ErrorBox.h"
#include "Extraction.h"
#include "FormLayout.h"
#include "InstanceSocketPath.h"
#include "StartRequest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ostream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// GoogleTest finds PrintTo through the namespace of the printed type, so these overloads stay
// outside the unnamed namespace; inside it, a failed comparison would show a generic dump of the
// value.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const TFormLayout& layout, std::ostream* out)
{
    for (const QRect& r : {layout.Panel1, layout.Memo1, layout.honyaku, layout.clipboardin, layout.Memo2})
        *out << '(' << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << ") ";
}

namespace {

// Reads up to the first NUL, so a text with a NUL inside has to be built with an explicit length
// instead.
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// expected is written as raw bytes. A hex escape swallows each hex digit after it, so a byte
// followed by a digit or a letter from a to f needs the literal split in two.
struct TEncodeCase {
    const char* name;
    QString shown;
    Text expected;
};

// From the box to the bytes: each line end, whatever its form, becomes CR LF, and a character
// without a code becomes one question mark. CR LF counts as one end but LF CR as two.
TEST(BoxTextTest, EncodeGivesShiftJisWithCrLfLineEnds)
{
    // The circled digit and the fullwidth tilde follow Windows code page 932; plain Shift_JIS has
    // no circled digits. The emoji is two UTF-16 units yet gives a single question mark, so units
    // must not be replaced one by one.
    const TEncodeCase cases[] = {
        {"empty",                QString(),                         ""},
        {"ascii",                U("Hello, world!"),                "Hello, world!"},
        {"initial source text",  U("原文\n"),                        "\x8C\xB4\x95\xB6\r\n"},
        {"lines joined",         U("a\nb"),                         "a\r\nb"},
        {"empty lines",          U("\n\n"),                         "\r\n\r\n"},
        {"CR LF stays one end",  U("a\r\nb"),                       "a\r\nb"},
        {"lone CR",              U("a\rb"),                         "a\r\nb"},
        {"LF CR is two ends",    U("a\n\rb"),                       "a\r\n\r\nb"},
        {"line separators",      U("a\u2028b\u2029c"),              "a\r\nb\r\nc"},
        {"tab kept",             U("a\tb"),                         "a\tb"},
        {"half-width katakana",  U("ｱｲ"),                           "\xB1\xB2"},
        {"circled digit",        U("①"),                           "\x87\x40"},
        {"fullwidth tilde",      U("～"),                           "\x81\x60"},
        {"backslash",            U("\\"),                           "\x5C"},
        {"caption",              U("翻訳Remuto - ver.1.00"),         "\x96\x7C\x96\xF3Remuto - ver.1.00"},
        {"emoji is one ?",       U("a😀b"),                          "a?b"},
        {"euro sign",            U("5€"),                           "5?"},
        {"unmappable then kanji", U("€訳"),                          "?\x96\xF3"},
        {"lone surrogate",       QString(QChar(0xD800)),            "?"},
        {"NUL ends the text",    QString::fromUtf16(u"a\0b\n", 4), "a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeBoxText(c.shown), c.expected) << c.name;
}

struct TDecodeCase {
    const char* name;
    Text text;
    QString expected;
};

// The other direction: CR LF, a lone CR and a lone LF each show as one line break, so CR CR LF
// gives two. A byte that forms no character becomes U+FFFD.
TEST(BoxTextTest, DecodeStartsALineAtEveryLineEndAndMarksBadBytes)
{
    // A bad trail byte is not swallowed with its lead: 0x82 0x20 gives U+FFFD and then the space,
    // and 0x82 before CR LF leaves the line break whole.
    const TDecodeCase cases[] = {
        {"empty",                 "",                        QString()},
        {"initial result text",   "\x96\xF3\x95\xB6\r\n",    U("訳文\n")},
        {"CR LF",                 "a\r\nb",                  U("a\nb")},
        {"lone CR",               "a\rb",                    U("a\nb")},
        {"lone LF",               "a\nb",                    U("a\nb")},
        {"CR then CR LF",         "a\r\r\nb",                U("a\n\nb")},
        {"LF then CR",            "a\n\rb",                  U("a\n\nb")},
        {"two line ends",         "\r\n\r\n",                U("\n\n")},
        {"half-width katakana",   "\xB1",                    U("ｱ")},
        {"backslash byte",        "\x5C",                    U("\\")},
        {"undefined byte 0x80",   "a\x80z",                  U("a\uFFFDz")},
        {"undefined byte 0xA0",   "\xA0",                    U("\uFFFD")},
        {"lead byte, bad trail",  "\x82\x20",                U("\uFFFD ")},
        {"lead byte before CR LF", "\x82\r\n",               U("\uFFFD\n")},
        {"lead byte at the end",  "ab\x82",                  U("ab\uFFFD")},
        {"NUL ends what is shown", Text("&\0b\r\n", 5),       U("&")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeBoxText(c.text), c.expected) << c.name;
}

// Holds only for valid bytes with CR LF line ends: a lone LF would come back as CR LF, and a bad
// byte is already lost as U+FFFD after decoding.
TEST(BoxTextTest, ValidTextWithCrLfLineEndsSurvivesTheBox)
{
    const Text texts[] = {
        "", "Hello world", "\x8C\xB4\x95\xB6\r\n", "a\r\n\r\nb\r\n", FailureText(),
        "\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD\x81\x41\x90\xA2\x8A\x45\r\n\xB1\xB2\t!",
    };
    for (const Text& text : texts)
        EXPECT_EQ(EncodeBoxText(DecodeBoxText(text)), text);
}

// The constants are compared after DecodeBoxText, so the expected side can be readable UTF-8; a
// fault in the decoder would show up here as well.
TEST(AppTextsTest, FixedTextsHoldTheIntendedCharacters)
{
    const struct {
        std::string_view bytes;
        const char* expected;
    } cases[] = {
        {AppTexts::FormCaption,                "翻訳Remuto - ver.1.00"},
        {AppTexts::BusySuffix,                 " : 翻 訳 中..."},
        {AppTexts::SourceBoxInitialText,       "原文\n"},
        {AppTexts::ResultBoxInitialText,       "訳文\n"},
        {AppTexts::TranslateButtonCaption,     "翻訳"},
        {AppTexts::CopyCaption,                "copy"},
        {AppTexts::CopyHint,                   "チェックすると、訳文がクリップボードにコピーされます"},
        {AppTexts::ClipboardOpenFailedMessage, "クリップボードを開くことができません"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeBoxText(Text(c.bytes)), U(c.expected)) << c.expected;
    // The size is in bytes: three kanji of two bytes, four spaces, a colon and three full stops
    // make 6 + 4 + 1 + 3 = 14.
    EXPECT_EQ(AppTexts::BusySuffix.size(), 14u);
}

struct TFullStopCase {
    const char* name;
    Text message;
    Text expected;
};

// The value of the last character decides: above 0x2E a full stop is added, otherwise the text
// stays. So a question mark (0x3F) gets one, while an exclamation mark (0x21), a closing
// parenthesis (0x29) or a line end does not, and a final full stop, 0x2E itself, is not doubled.
TEST(ErrorBoxTextTest, AppendsAFullStopAfterALastCharacterAbove0x2E)
{
    const Text clipboardMessage(AppTexts::ClipboardOpenFailedMessage);
    // Looking at the last byte is not enough: after the lead byte 0x82 a final 0x2E is the trail
    // of a double-byte character, so another full stop follows. Unlike in decoding, the lead takes
    // even a trail that is not valid.
    const TFullStopCase cases[] = {
        {"empty stays empty",          "",                                   ""},
        {"letter",                     "Socket Error # 10061\r\nConnection refused",
                                       "Socket Error # 10061\r\nConnection refused."},
        {"digit",                      "HTTP/1.1 500",                       "HTTP/1.1 500."},
        {"question mark",              "Why?",                               "Why?."},
        {"slash 0x2F",                 "a/",                                 "a/."},
        {"full stop",                  "Max line length exceeded.",          "Max line length exceeded."},
        {"exclamation mark",           "Stop!",                              "Stop!"},
        {"closing parenthesis",        "(x)",                                "(x)"},
        {"space",                      "a ",                                 "a "},
        {"comma",                      "a,",                                 "a,"},
        {"hyphen 0x2D",                "a-",                                 "a-"},
        {"line end",                   "Socket Error # 11002\r\n",           "Socket Error # 11002\r\n"},
        {"double-byte character",      clipboardMessage,                     clipboardMessage + "."},
        {"half-width katakana",        "\xB1",                               "\xB1."},
        {"lead byte with '.' as trail", "ab\x82.",                           "ab\x82.."},
        {"lead byte with '!' as trail", "ab\x82!",                           "ab\x82!."},
        {"lead byte at the very end",  "ab\x82",                             "ab\x82."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorBoxText(c.message), c.expected) << c.name;
}

// The folder goes first, then everything from the first dot, and then all but the first character
// is lower-cased: /opt/MyTool.Beta.exe gives MyTool and then Mytool. The first character is not
// raised, so remuto stays remuto.
TEST(ApplicationTitleTest, FileNameCutAtTheFirstDotWithTheRestLowerCased)
{
    // The folder with a dot shows why the order matters: cutting at the first dot before dropping
    // the folders would leave /opt/my.
    const struct {
        const char* name;
        const char* path;
        const char* expected;
    } cases[] = {
        {"installed program",        "/usr/bin/remuto",                 "remuto"},
        {"two dots",                 "/opt/MyTool.Beta.exe",            "Mytool"},
        {"capitals",                 "REMUTO",                          "Remuto"},
        {"dot in a folder",          "/opt/my.tools/bin/Remuto",        "Remuto"},
        {"leading dot",              "/usr/bin/.hidden",                ""},
        {"folder only",              "/usr/bin/",                       ""},
        {"empty",                    "",                                ""},
        {"non-ASCII capitals",       "/usr/bin/ÜBERSICHT.AppImage",     "Übersicht"},
        {"kanji first",              "/usr/local/bin/翻訳TOOL",          "翻訳tool"},
        {"first character outside the BMP", "/tmp/😀ABC.x",            "😀abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplicationTitle(U(c.path)), U(c.expected)) << c.name;
}

struct TLayoutCase {
    const char* name;
    QSize client;
    TFormLayout expected;
};

// The upper box is the client height less 28, the button starts 25 above the bottom and the check
// box 21, and the result box takes the width beyond 137. At 381 by 117 that gives 89, 92, 96 and
// 244.
TEST(FormLayoutTest, LeftColumnKeepsItsWidthAndTheResultBoxTakesTheRest)
{
    // Sizes stop at zero but positions do not: at a height of 20 the upper box has height 0, while
    // the button moves to 20 - 25 = -5, off the top.
    const TLayoutCase cases[] = {
        {"initial size", {381, 117},
         {{0, 0, 137, 117}, {0, 0, 137, 89},  {0, 92, 57, 25},  {64, 96, 49, 17},  {137, 0, 244, 117}}},
        {"larger",       {800, 600},
         {{0, 0, 137, 600}, {0, 0, 137, 572}, {0, 575, 57, 25}, {64, 579, 49, 17}, {137, 0, 663, 600}}},
        {"left column only", {137, 117},
         {{0, 0, 137, 117}, {0, 0, 137, 89},  {0, 92, 57, 25},  {64, 96, 49, 17},  {137, 0, 0, 117}}},
        {"narrower than the column", {100, 60},
         {{0, 0, 137, 60},  {0, 0, 137, 32},  {0, 35, 57, 25},  {64, 39, 49, 17},  {137, 0, 0, 60}}},
        {"lower than the controls", {381, 20},
         {{0, 0, 137, 20},  {0, 0, 137, 0},   {0, -5, 57, 25},  {64, -1, 49, 17},  {137, 0, 244, 20}}},
        {"nothing", {0, 0},
         {{0, 0, 137, 0},   {0, 0, 137, 0},   {0, -25, 57, 25}, {64, -21, 49, 17}, {137, 0, 0, 0}}},
    };
    // The centres are compared doubled, because both heights are odd and halving would round. For
    // the initial size 2 * 92 + 25 and 2 * 96 + 17 are both 209.
    for (const auto& c : cases) {
        const TFormLayout layout = FormLayoutFor(c.client);
        EXPECT_EQ(layout, c.expected) << c.name;
        // The button and the check box share one horizontal centre line.
        EXPECT_EQ(2 * layout.honyaku.y() + layout.honyaku.height(),
                  2 * layout.clipboardin.y() + layout.clipboardin.height()) << c.name;
    }
}

struct TArgumentsCase {
    const char* name;
    std::vector<const char*> arguments;
    TStartRequest expected;
};

// The option has to match in full and in case, at index 1 or later. Index 0 is the program's name
// and is skipped, even when it reads --selection; an empty list must not make that skip run past
// the end.
TEST(StartRequestTest, SelectionOptionAnywhereAfterTheProgramName)
{
    const TArgumentsCase cases[] = {
        {"no arguments",             {"remuto"},                                TStartRequest::ShowWindow},
        {"no program name",          {},                                        TStartRequest::ShowWindow},
        {"the option",               {"remuto", "--selection"},                 TStartRequest::TranslateSelection},
        {"after another argument",   {"remuto", "x", "--selection"},            TStartRequest::TranslateSelection},
        {"program named like it",    {"--selection"},                           TStartRequest::ShowWindow},
        {"with a value",             {"remuto", "--selection=1"},               TStartRequest::ShowWindow},
        {"one dash",                 {"remuto", "-selection"},                  TStartRequest::ShowWindow},
        {"upper case",               {"remuto", "--SELECTION"},                 TStartRequest::ShowWindow},
        {"other argument",           {"remuto", "file.txt"},                    TStartRequest::ShowWindow},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartRequestFromArguments(c.arguments), c.expected) << c.name;
}

// The literal bytes are pinned as well as the round trip, because a change made on both sides at
// once would still read back correctly.
TEST(HandOverTest, EachRequestIsOneLineThatReadsBackAsItself)
{
    EXPECT_EQ(HandOverMessage(TStartRequest::ShowWindow), QByteArray("show\n"));
    EXPECT_EQ(HandOverMessage(TStartRequest::TranslateSelection), QByteArray("selection\n"));
    // The list is written out by hand, so a new request has to be added here to be covered.
    for (const TStartRequest request : {TStartRequest::ShowWindow, TStartRequest::TranslateSelection}) {
        const QByteArray message = HandOverMessage(request);
        EXPECT_LE(message.size(), MaxHandOverMessageBytes);
        // indexOf gives the first line end; finding it at the last position proves there is
        // exactly one.
        EXPECT_EQ(message.indexOf('\n'), message.size() - 1);
        EXPECT_EQ(ParseHandOverMessage(message), request);
    }
}

struct TBadHandOverCase {
    const char* name;
    QByteArray line;
};

// The parser takes the exact line or nothing: no trimming, no change of case, no CR before the LF.
// The LF itself is required, so a message cut short is not taken for a request.
TEST(HandOverTest, AnythingElseIsNoRequest)
{
    const TBadHandOverCase cases[] = {
        {"empty",               ""},
        {"empty line",          "\n"},
        {"no line end",         "selection"},
        {"CR LF",               "selection\r\n"},
        {"upper case",          "SHOW\n"},
        {"leading space",       " show\n"},
        {"trailing space",      "show \n"},
        {"two requests",        "show\nselection\n"},
        {"NUL inside",          QByteArray("sh\0ow\n", 6)},
        {"unknown request",     "quit\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseHandOverMessage(c.line), std::nullopt) << c.name;
}

struct TSelectionCase {
    const char* name;
    bool platformHasSelection;
    const char* selection;
    const char* clipboard;
    const char* expected;
    bool clipboardRead;  // whether the clipboard had to be asked
};

// Only an empty selection leads on to the clipboard; spaces or a lone line break are a selection
// and are kept untrimmed.
TEST(SelectionSourceTextTest, SelectionFirstThenClipboardEachReadOnlyWhenNeeded)
{
    const TSelectionCase cases[] = {
        {"selection wins",                 true,  "selected",  "copied", "selected",     false},
        {"empty selection",                true,  "",          "copied", "copied",       true},
        {"both empty",                     true,  "",          "",       "",             true},
        {"spaces are a selection",         true,  "  ",        "copied", "  ",           false},
        {"line break is a selection",      true,  "\n",        "copied", "\n",           false},
        {"no selection on the platform",   false, "stale",     "copied", "copied",       true},
        {"no selection, empty clipboard",  false, "",          "",       "",             true},
        {"Japanese kept as it is",         true,  "日本語\nです", "",     "日本語\nです", false},
    };
    for (const auto& c : cases) {
        // Both sources are passed as functions, so the counters can tell a source that was read
        // and ignored from one that was not asked.
        int selectionReads = 0;
        int clipboardReads = 0;
        const QString text = SelectionSourceText(
            c.platformHasSelection, [&] { ++selectionReads; return U(c.selection); },
            [&] { ++clipboardReads; return U(c.clipboard); });
        EXPECT_EQ(text, U(c.expected)) << c.name;
        EXPECT_EQ(selectionReads, c.platformHasSelection ? 1 : 0) << c.name;
        EXPECT_EQ(clipboardReads, c.clipboardRead ? 1 : 0) << c.name;
    }
}

// Qt has more than one platform name for Wayland, so a comparison with wayland alone would not do.
TEST(SelectionSourceTextTest, OnlyWaylandShowsTheSelectionToTheActiveWindowOnly)
{
    EXPECT_TRUE(SelectionNeedsFocus(QStringLiteral("wayland")));
    EXPECT_TRUE(SelectionNeedsFocus(QStringLiteral("wayland-egl")));
    EXPECT_FALSE(SelectionNeedsFocus(QStringLiteral("xcb")));
    EXPECT_FALSE(SelectionNeedsFocus(QStringLiteral("offscreen")));
}

struct TSocketPathCase {
    const char* name;
    TInstancePlace place;
    const char* expected;
};

// The display becomes part of the file name, with colons, slashes and spaces turned into
// underscores so that it stays a single name. For X the screen number is dropped first: :0 and
// :0.1 both give _0.
TEST(InstanceSocketPathTest, OnePerUserAndDisplayUnderTheRuntimeFolder)
{
    // A place holds the runtime folder, the temporary folder, the user id, the platform name, the
    // X display and the Wayland display. A dot starts a screen number only after the colon, so
    // host.lan:10 keeps its host whole. Without an absolute runtime folder the path goes under the
    // temporary folder, where the user id keeps users apart: 42 gives remuto-42.
    const TSocketPathCase cases[] = {
        {"X display",              {"/run/user/1000", "/tmp", 1000, "xcb", ":0", ""},
         "/run/user/1000/remuto-_0.socket"},
        {"screen number dropped",  {"/run/user/1000", "/tmp", 1000, "xcb", ":0.1", ""},
         "/run/user/1000/remuto-_0.socket"},
        {"remote X display",       {"/run/user/1000", "/tmp", 1000, "xcb", "host.lan:10.0", ""},
         "/run/user/1000/remuto-host.lan_10.socket"},
        {"dot in the host only",   {"/run/user/1000", "/tmp", 1000, "xcb", "host.lan:10", ""},
         "/run/user/1000/remuto-host.lan_10.socket"},
        {"launchd display path",   {"/run/user/5", "/tmp", 5, "xcb", "/private/tmp/x/org.x:0", ""},
         "/run/user/5/remuto-_private_tmp_x_org.x_0.socket"},
        {"Wayland",                {"/run/user/1000", "/tmp", 1000, "wayland", ":0", "wayland-1"},
         "/run/user/1000/remuto-wayland-1.socket"},
        {"Wayland default",        {"/run/user/1000", "/tmp", 1000, "wayland-egl", "", ""},
         "/run/user/1000/remuto-wayland-0.socket"},
        {"Wayland absolute path",  {"/run/user/1000", "/tmp", 1000, "wayland", "", "/run/w 0"},
         "/run/user/1000/remuto-_run_w_0.socket"},
        {"other platform",         {"/run/user/1000", "/tmp", 1000, "offscreen", ":0", ""},
         "/run/user/1000/remuto-offscreen.socket"},
        {"runtime folder cleaned", {"/run/user/1000/", "/tmp", 1000, "xcb", ":1", ""},
         "/run/user/1000/remuto-_1.socket"},
        {"no runtime folder",      {"", "/tmp", 1000, "xcb", ":0", ""},
         "/tmp/remuto-1000/remuto-_0.socket"},
        {"relative runtime folder", {"run", "/var/tmp/", 42, "xcb", ":0", ""},
         "/var/tmp/remuto-42/remuto-_0.socket"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InstanceSocketPath(c.place), U(c.expected)) << c.name;
}

enum class TFolderSetUp { Missing, Private, OpenToOthers, Link, File, MissingParent };

struct TPrivateFolderCase {
    const char* name;
    TFolderSetUp setUp;
    bool expected;
};

// A folder already there passes only when it is a real folder, belongs to the given user and is
// closed to others.
TEST(InstanceSocketPathTest, FallbackFolderMustBeOurOwnAndClosed)
{
    const TPrivateFolderCase cases[] = {
        {"made when missing",        TFolderSetUp::Missing,       true},
        {"kept when private",        TFolderSetUp::Private,       true},
        {"open to others",           TFolderSetUp::OpenToOthers,  false},
        {"symbolic link to a folder", TFolderSetUp::Link,         false},
        {"a file",                   TFolderSetUp::File,          false},
        {"parent missing",           TFolderSetUp::MissingParent, false},
    };
    const unsigned me = getuid();
    for (const auto& c : cases) {
        // A fresh folder for each row, removed with its contents at the end of the pass, so no row
        // meets what another left behind.
        QTemporaryDir base;
        ASSERT_TRUE(base.isValid());
        const QString folder = base.filePath(QStringLiteral("remuto-%1").arg(me));
        const QByteArray path = QFile::encodeName(folder);
        switch (c.setUp) {
        case TFolderSetUp::Missing: break;
        case TFolderSetUp::Private: ASSERT_EQ(mkdir(path.constData(), 0700), 0); break;
        // The umask narrows the mode given to mkdir but not the one given to chmod, hence the
        // second call.
        case TFolderSetUp::OpenToOthers:
            ASSERT_EQ(mkdir(path.constData(), 0700), 0);
            ASSERT_EQ(chmod(path.constData(), 0777), 0);
            break;
        // The link leads to a folder that would pass by itself, so a refusal can only come from
        // the link. The relative target is resolved from the folder the link lies in.
        case TFolderSetUp::Link:
            ASSERT_EQ(mkdir(QFile::encodeName(base.filePath(QStringLiteral("elsewhere"))).constData(), 0700), 0);
            ASSERT_EQ(symlink("elsewhere", path.constData()), 0);
            break;
        // The braces give the file a scope of its own, which the case label after it needs, and
        // close it at their end.
        case TFolderSetUp::File: {
            QFile file(folder);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            break;
        }
        case TFolderSetUp::MissingParent: break;
        }
        // The inner folder is asked for while its parent was not made, so a function that creates
        // the whole chain would fail here.
        const QString asked = c.setUp == TFolderSetUp::MissingParent ? folder + QStringLiteral("/inner") : folder;
        EXPECT_EQ(MakePrivateFolder(asked, me), c.expected) << c.name;
        if (c.expected) {
            struct stat status {};
            // lstat looks at the entry itself, so a link would show its own mode and not that of
            // its target.
            ASSERT_EQ(lstat(path.constData(), &status), 0) << c.name;
            EXPECT_EQ(status.st_mode & 0777, 0700u) << c.name;
        }
    }
    // Someone else's folder is not ours, however closed.
    QTemporaryDir base;
    // The folder belongs to the current user, so asking with the next user id makes it someone
    // else's without a second account.
    EXPECT_FALSE(MakePrivateFolder(base.path(), getuid() + 1));
}

} // namespace
