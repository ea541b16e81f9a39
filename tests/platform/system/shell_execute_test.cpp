/*
 * Tests ShellExecuteA against a recorder that notes each request instead of opening anything. Web
 * addresses are passed on as URLs. Existing files are passed on as local-file URLs, with a
 * relative name resolved against the given folder. Results above 32 are successes. Failures give
 * SE_ERR_ codes, and such requests are still noted, with an empty target.
 */
#include "system/shell/shell_execute.h"
#include "system/shell/shell_testing.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace sys;

TEST(ShellExecute, WebAddressesAndFilesAreOpened) {
    sys::testing::ShellRecorder shell;
    QTemporaryDir folder;
    QFile help(folder.filePath("Help.chm"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    const QByteArray helpPath = help.fileName().toLocal8Bit();

    // The verb is matched without regard to case, and a null verb counts as open. Each request is
    // noted with its owner, verb, show command and folder.
    EXPECT_GT(ShellExecuteA(3, "open", "https://pay.example/cgi-bin/webscr?cmd=_donations&lc=IN", nullptr, nullptr,
                            SW_SHOWNORMAL),
              32);
    EXPECT_GT(ShellExecuteA(0x10000, "Open", helpPath.constData(), nullptr, nullptr, SW_SHOW), 32);
    const QByteArray folderPath = folder.path().toLocal8Bit();
    EXPECT_GT(ShellExecuteA(0, nullptr, "Help.chm", "", folderPath.constData(), SW_SHOW), 32)
        << "a relative name is found in the given folder";

    ASSERT_EQ(shell.calls().size(), 3u);
    const auto& web = shell.calls()[0];
    EXPECT_EQ(web.owner, 3);
    EXPECT_EQ(web.verb, "open");
    EXPECT_EQ(web.showCommand, SW_SHOWNORMAL);
    EXPECT_EQ(web.target, QUrl("https://pay.example/cgi-bin/webscr?cmd=_donations&lc=IN"));
    // The absolute path and the relative name plus folder both come out as the same file URL.
    EXPECT_EQ(shell.calls()[1].target, QUrl::fromLocalFile(help.fileName()));
    EXPECT_EQ(shell.calls()[2].target, QUrl::fromLocalFile(help.fileName()));
    EXPECT_EQ(shell.calls()[2].directory, folder.path());
}

TEST(ShellExecute, FailuresAnswerWithThePlatformsCodes) {
    sys::testing::ShellRecorder shell;
    QTemporaryDir folder;
    const QByteArray missingFile = folder.filePath("Help.chm").toLocal8Bit();
    const QByteArray missingFolder = folder.filePath("gone/Help.chm").toLocal8Bit();
    struct Case {
        const char* verb;
        const char* file;
        int32_t result;
    };
    // A missing file gives FNF and a missing folder gives PNF. An empty or null name counts as a
    // missing file. Any verb but open, and any scheme other than http or https with a host, gives
    // NOASSOC.
    const Case cases[] = {
        {"open", missingFile.constData(), SE_ERR_FNF},
        {"open", missingFolder.constData(), SE_ERR_PNF},
        {"open", "", SE_ERR_FNF},
        {"open", nullptr, SE_ERR_FNF},
        {"print", "http://forum.example/", SE_ERR_NOASSOC},
        {"open", "javascript:alert(1)", SE_ERR_NOASSOC},
        {"open", "mms://radio.example/live", SE_ERR_NOASSOC},
        {"open", "http://", SE_ERR_NOASSOC},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShellExecuteA(0, c.verb, c.file, nullptr, nullptr, SW_SHOW), c.result)
            << (c.verb ? c.verb : "") << " " << (c.file ? c.file : "(null)");
    }
    ASSERT_EQ(shell.calls().size(), std::size(cases));
    // Each refused request is still noted, with the name it was given, but with no target.
    for (const auto& call : shell.calls()) EXPECT_TRUE(call.target.isEmpty()) << call.file.toStdString();
}

}  // namespace
