/*
 * Checks how playlists are read: a table of inputs runs each form's bytes through parsePlaylist
 * and compares the entries it returns, in order. Separate tests check that an input of unclosed
 * tags still finishes and yields nothing, and that the Whole and Cut ends treat a torn last entry
 * differently. A last test checks that playlistKindForName picks a form by file extension alone,
 * while playlistKindForContent goes by the leading text and the content type. Expected names with
 * bytes that are not UTF-8 are built with rt::decodeFileName, so they compare equal to what the
 * parser returns for the same bytes.
 */
#include "media/playlist_parser.h"
#include "media/playlist_kind.h"
#include "runtime/file_names.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

using media::parsePlaylist;
using media::PlaylistKind;

namespace {

// The name field becomes the gtest parameter name through the lambda at the end of the
// instantiation, so each name must be unique and use only letters, digits or underscores.
struct ParseCase {
    const char* name;
    PlaylistKind kind;
    QByteArray data;
    QStringList entries;
};

class PlaylistParse : public ::testing::TestWithParam<ParseCase> {};

// parsePlaylist is called here without an end argument, so the table checks only its two-argument
// form.
TEST_P(PlaylistParse, FindsTheEntriesInOrder) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(parsePlaylist(c.kind, c.data), c.entries);
}

// Writes FF FE and then two bytes for each UTF-16 code unit, in the order the QString holds them
// in memory; for example, "ab" gives 2 + 4 = 6 bytes.
QByteArray utf16WithBom(const QString& text) {
    QByteArray data("\xFF\xFE", 2);
    data.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return data;
}

// The cases cover case-insensitive tags and attributes, three quoting styles, entities next to
// bare ampersands, comments and lookalike tags that are skipped, broken XML, UTF-16, reference
// lists sorted by number with http rewritten to mmsh, and lines that keep bytes which are not
// UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Playlists, PlaylistParse,
    ::testing::Values(
        ParseCase{"AsxAnyCaseAndQuotes",
                  PlaylistKind::Asx,
                  "<ASX version=\"3.0\"><Entry><REF HREF=\"http://a/1\"/></Entry>\n"
                  "<entry><Ref href='mms://b/2' /></entry><entry><ref Href=http://c/3></entry></ASX>",
                  {"http://a/1", "mms://b/2", "http://c/3"}},
        ParseCase{"AsxEntitiesBlanksAndBareAmpersands",
                  PlaylistKind::Asx,
                  "<asx><entry><ref href=\"  http://a/x?b=1&amp;c=2&d=3&#x41;  \"/></entry></asx>",
                  {"http://a/x?b=1&c=2&d=3A"}},
        ParseCase{"AsxSkipsCommentsAndOtherTags",
                  PlaylistKind::Asx,
                  "<asx><!-- <ref href=\"http://hidden/\"/> --><title>ref</title><reference href=\"x\"/>"
                  "<moreinfo href=\"http://info/\"/><entryref href=\"http://next/list.asx\"/></asx>",
                  {"http://next/list.asx"}},
        ParseCase{"AsxBrokenXmlStillGivesItsRef",
                  PlaylistKind::Asx,
                  "<asx><entry><ref href=\"http://a/1\"<title>unclosed</asx",
                  {"http://a/1"}},
        ParseCase{"AsxWithoutEntry", PlaylistKind::Asx, "<asx version=\"3.0\"><title>none</title></asx>", {}},
        ParseCase{"AsxNotXmlAtAll", PlaylistKind::Asx, "\x01\x02<<<>>>&&&<ref", {}},
        ParseCase{"AsxUtf16",
                  PlaylistKind::Asx,
                  utf16WithBom("<asx><ref href=\"http://a/\u00e9\"/></asx>"),
                  {QStringLiteral("http://a/\u00e9")}},
        ParseCase{"ReferenceListOrderedByNumberAsMmsh",
                  PlaylistKind::Asx,
                  "[Reference]\r\nRef2=http://b/2?MSWMExt=.asf\r\nref1 = HTTP://a/1\r\nRef3=mms://c/3\r\nx=1\r\n",
                  {"mmsh://a/1", "mmsh://b/2?MSWMExt=.asf", "mms://c/3"}},
        ParseCase{"Wpl",
                  PlaylistKind::Wpl,
                  "<?wpl version=\"1.0\"?><smil><body><seq><media src=\"a.mp3\"/><MEDIA "
                  "SRC=\"http://b/\"/></seq></body></smil>",
                  {"a.mp3", "http://b/"}},
        ParseCase{"RamLinesCommentsAndInstructions",
                  PlaylistKind::Ram,
                  "# comment\r\n\r\n  rtsp://a/1.rm  \n--stop--\nhttp://b/2\n",
                  {"rtsp://a/1.rm", "http://b/2"}},
        // A Latin-1 byte anywhere (a comment too) loses no entry, and a name keeps its bytes.
        ParseCase{"LinesKeepBytesThatAreNotUtf8",
                  PlaylistKind::Ram,
                  "# caf\xe9 songs\ncaf\xe9.mp3\nhttp://b/2\n",
                  {rt::decodeFileName("caf\xe9.mp3"), "http://b/2"}},
        ParseCase{"ReferenceListKeepsBytesThatAreNotUtf8",
                  PlaylistKind::Asx,
                  "[Reference]\r\nRef2=http://b/\xe9\r\nRef1=caf\xe9.mp3\r\n",
                  {rt::decodeFileName("caf\xe9.mp3"), rt::decodeFileName("mmsh://b/\xe9")}}),
    [](const ::testing::TestParamInfo<ParseCase>& testCase) { return std::string(testCase.param.name); });

TEST(PlaylistParse, HostileInputStaysLinear) {
    // Tags that never close, by the hundred thousand: a quadratic scan would take minutes and
    // meet the test's time-out.
    QByteArray data;
    // 60000 copies of the nine-byte fragment make 540000 bytes, and no tag ever closes.
    for (int i = 0; i < 60000; ++i) data += "<ref href";
    EXPECT_TRUE(parsePlaylist(PlaylistKind::Asx, data).isEmpty());
}

// A file cut at the reader's size limit ends inside an entry: that entry is left out, in every
// form; the same text read whole keeps its last line even without a line end.
TEST(PlaylistParse, ACutLeavesOutTheEntryItTore) {
    // whole is what the parser returns when the text ends where the file ends; cut is what it
    // returns when the text stops at the reader's size limit.
    struct CutCase {
        PlaylistKind kind;
        QByteArray data;
        QStringList whole;
        QStringList cut;
    };
    const CutCase cases[] = {
        {PlaylistKind::Asx,
         "<asx><entry><ref href=\"http://a/1\"/></entry><entry><ref href=\"h",
         {"http://a/1", "h"},
         {"http://a/1"}},
        {PlaylistKind::Asx,
         "<asx><ref href=\"http://a/1\"/><ref href=http://a/2",
         {"http://a/1", "http://a/2"},
         {"http://a/1"}},
        {PlaylistKind::Asx,
         "[Reference]\nRef1=http://a/1\nRef2=http://a/2",
         {"mmsh://a/1", "mmsh://a/2"},
         {"mmsh://a/1"}},
        {PlaylistKind::Wpl,
         "<smil><media src=\"http://a/1\"/><media src=\"http://a",
         {"http://a/1", "http://a"},
         {"http://a/1"}},
        {PlaylistKind::Ram, "http://a/1\nhttp://a/2", {"http://a/1", "http://a/2"}, {"http://a/1"}},
        {PlaylistKind::Ram, "http://a/1", {"http://a/1"}, {}},
    };
    // Each case runs twice on the same bytes, so the only difference between the results comes
    // from the PlaylistEnd argument.
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.data.toStdString());
        EXPECT_EQ(parsePlaylist(c.kind, c.data, media::PlaylistEnd::Whole), c.whole);
        EXPECT_EQ(parsePlaylist(c.kind, c.data, media::PlaylistEnd::Cut), c.cut);
    }
}

// The extension is matched without regard to case (LISTEN.ASX still counts). A path that contains
// "asx" but ends in .esi does not count as a playlist, and neither does .asf.
TEST(PlaylistKind, ByNameAndByContent) {
    EXPECT_EQ(media::playlistKindForName("/x/LISTEN.ASX"), PlaylistKind::Asx);
    EXPECT_EQ(media::playlistKindForName("a.wax"), PlaylistKind::Asx);
    EXPECT_EQ(media::playlistKindForName("a.wmx"), PlaylistKind::Asx);
    EXPECT_EQ(media::playlistKindForName("a.wvx"), PlaylistKind::Asx);
    EXPECT_EQ(media::playlistKindForName("/p/list.wpl"), PlaylistKind::Wpl);
    EXPECT_EQ(media::playlistKindForName("/images/streamurl.ram"), PlaylistKind::Ram);
    EXPECT_EQ(media::playlistKindForName("/asx.esi"), PlaylistKind::None);
    EXPECT_EQ(media::playlistKindForName("/live.asf"), PlaylistKind::None);
    EXPECT_EQ(media::playlistKindForName("/song.mp3"), PlaylistKind::None);

    // Blanks before the root tag are skipped, and an ASF-typed response counts as a playlist only
    // when its text looks like one.
    EXPECT_EQ(media::playlistKindForContent("  <ASX version=\"3\">", "video/x-ms-asf"), PlaylistKind::Asx);
    // The bracketed reference-list form is recognised by its text even under text/plain, after a
    // leading line end.
    EXPECT_EQ(media::playlistKindForContent("\r\n[Reference]\r\nRef1=http://a/", "text/plain"), PlaylistKind::Asx);
    // An empty content type does not stop the text from deciding the kind.
    EXPECT_EQ(media::playlistKindForContent("<?wpl version=\"1.0\"?><smil>", ""), PlaylistKind::Wpl);
    // The content type may carry parameters after a semicolon and still be recognised.
    EXPECT_EQ(media::playlistKindForContent("rtsp://a/b.rm\n", "audio/x-pn-realaudio; charset=x"), PlaylistKind::Ram);
    // A real ASF stream is served under the same content type as an .asx file.
    EXPECT_EQ(media::playlistKindForContent(QByteArray("\x30\x26\xB2\x75\x8E\x66\xCF\x11", 8), "video/x-ms-asf"),
              PlaylistKind::None);
    // Bytes that are not playlist text give None, even when they come with a media content type.
    EXPECT_EQ(media::playlistKindForContent(QByteArray("\xFF\xFB\x90\x64", 4), "audio/mpeg"), PlaylistKind::None);
}

}  // namespace
