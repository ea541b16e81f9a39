/*
 * Checks how classifyAddress sorts typed text into network, local-file, invalid or empty
 * addresses, and how classifyPlaylistEntry resolves a playlist's entries against the playlist's
 * own address. Text is trimmed first, and for network addresses only `target` gets blanks
 * percent-escaped. Local files are judged on disk, so the tests make real temporary files. Entries
 * from a network playlist are held to network protocols, while a local playlist may name both
 * local files and network addresses.
 */
#include "media/media_address.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using media::MediaAddress;
using Kind = media::MediaAddress::Kind;

namespace {

TEST(MediaAddress, NetworkAddresses) {
    // The leading blanks and the tab go. The blank inside becomes %20 only in `target`, and the
    // .asx ending marks an ASX playlist.
    const MediaAddress blanks = media::classifyAddress("  http://radio.example:8000/fm/Isai Fm.asx \t");
    EXPECT_EQ(blanks.kind, Kind::Network);
    EXPECT_EQ(blanks.text, "http://radio.example:8000/fm/Isai Fm.asx");
    EXPECT_EQ(blanks.target, "http://radio.example:8000/fm/Isai%20Fm.asx");
    EXPECT_EQ(blanks.playlist, media::PlaylistKind::Asx);

    // The extension still counts when a query follows it.
    const MediaAddress query = media::classifyAddress("http://a.example/asx/listen.asx?sid=256855");
    EXPECT_EQ(query.playlist, media::PlaylistKind::Asx);
    EXPECT_EQ(query.target, "http://a.example/asx/listen.asx?sid=256855");

    // The path's last segment is "asx.esi", and the ".wma" sits in the query, so neither makes
    // this a playlist.
    EXPECT_EQ(media::classifyAddress("http://a.example/asx.esi?tamil/tx/nb/tam1545.wma").playlist,
              media::PlaylistKind::None);
    EXPECT_EQ(media::classifyAddress("mms://a.example/64").kind, Kind::Network);
    EXPECT_EQ(media::classifyAddress("rtsp://a.example/gtr24").kind, Kind::Network);
    // Percent escapes already in an address stay as they are.
    EXPECT_EQ(media::classifyAddress("http://a.example/x%2dy").target, "http://a.example/x%2dy");
}

TEST(MediaAddress, WhatCannotBeOpened) {
    for (const char* text : {"http://host:82:82/x", "http://", "lavfi://sine", "ftp://a.example/x.mp3", "av://x",
                             "/no/such/file.mp3", "relative-missing.mp3"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(media::classifyAddress(text).kind, Kind::Invalid);
    }
    // Blank-only text is None, not Invalid: after trimming, nothing is left.
    EXPECT_EQ(media::classifyAddress("   ").kind, Kind::None);
    EXPECT_EQ(media::classifyAddress("").kind, Kind::None);
}

TEST(MediaAddress, LocalFiles) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a song.mp3");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();

    // Surrounding blanks are trimmed, the blank in the name stays, and `target` is the plain path.
    const MediaAddress local = media::classifyAddress(" " + path + " ");
    EXPECT_EQ(local.kind, Kind::LocalFile);
    EXPECT_EQ(local.target, path);
    // A file URL comes back as the plain path.
    EXPECT_EQ(media::classifyAddress(QUrl::fromLocalFile(path).toString()).target, path);
    // A folder is no file to play (libmpv would play the files inside it).
    EXPECT_EQ(media::classifyAddress(dir.path()).kind, Kind::Invalid);
}

TEST(MediaAddress, PlaylistEntries) {
    const MediaAddress remote = media::classifyAddress("http://a.example/lists/listen.asx");
    // A relative entry resolves against the playlist's folder, and "/live" against the host's
    // root.
    EXPECT_EQ(media::classifyPlaylistEntry("stream.mp3", remote).target, "http://a.example/lists/stream.mp3");
    EXPECT_EQ(media::classifyPlaylistEntry("/live", remote).target, "http://a.example/live");
    EXPECT_EQ(media::classifyPlaylistEntry("mms://b.example/x", remote).kind, Kind::Network);
    // A playlist from the network may not send the player to this machine's files or to
    // libmpv's own protocols.
    for (const char* entry : {"file:///etc/passwd", "lavfi://sine", "av://v4l2:/dev/video0", "edl://x"}) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(media::classifyPlaylistEntry(entry, remote).kind, Kind::Invalid);
    }

    QTemporaryDir dir;
    QFile song(dir.filePath("song.mp3"));
    ASSERT_TRUE(song.open(QIODevice::WriteOnly));
    song.write("x");
    song.close();
    QFile list(dir.filePath("list.asx"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // The playlist file must exist, or its own address would already be Invalid, like the missing
    // paths above.
    list.close();
    const MediaAddress local = media::classifyAddress(dir.filePath("list.asx"));
    // Against a local playlist, a relative entry gives a local path in the same folder.
    EXPECT_EQ(media::classifyPlaylistEntry("song.mp3", local).target, dir.filePath("song.mp3"));
    EXPECT_EQ(media::classifyPlaylistEntry("http://a.example/x", local).kind, Kind::Network);
}

}  // namespace
