// A tag save killed at any moment: the file keeps the old tag or gets the new one, never a mix,
// and its audio never changes.
#include "mp3_files.h"

#include <QProcess>
#include <QRandomGenerator>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

using mp3test::filler;
using mp3test::trailer;

namespace {

class TagSaveCrash : public mp3test::TempFolder {};

QByteArray tagOf(char letter, unsigned char genre) {
    const QByteArray text(30, letter);
    return trailer(text, text, text, text.left(4), text, genre);
}

// The child saves the tags of A and B in turn as fast as it can; it is killed a random moment
// after its first save, hundreds of times. The tag lies across a 4 KiB page boundary, where a
// write in place could be cut between the two pages.
TEST_F(TagSaveCrash, EveryKillLeavesOneWholeTagAndTheAudioAsItWas) {
    constexpr int Kills = 300;
    const QByteArray audio = filler(3 * 4096 - 64);
    const QByteArray tagA = tagOf('A', 1);
    const QByteArray tagB = tagOf('B', 2);
    const QString file = write("song.mp3", audio + tagB);
    int torn = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess child;
        child.start(QStringLiteral(TAG_SAVE_CHILD), {file});
        ASSERT_TRUE(child.waitForReadyRead(30000)) << "the child never saved";  // only against a hang
        ::usleep(QRandomGenerator::global()->bounded(3000u));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(30000));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "the child stopped saving by itself";

        const QByteArray now = read(file);
        ASSERT_EQ(now.size(), audio.size() + tagA.size()) << "kill " << kill;
        ASSERT_EQ(now.left(audio.size()), audio) << "kill " << kill;
        const QByteArray tag = now.right(tagA.size());
        if (tag != tagA && tag != tagB) ++torn;
    }
    EXPECT_EQ(torn, 0) << "of " << Kills << " kills";
}

}  // namespace
