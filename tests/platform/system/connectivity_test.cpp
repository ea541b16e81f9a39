// The connection checks. These tests refuse to run outside a private network namespace, so that
// nothing they try can leave the machine (run them under `unshare -n`).
#include "system/network/connectivity.h"
#include "loopback_listener.h"
#include "runtime/end.h"
#include "system/network/connectivity_testing.h"
#include "test_support.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

namespace {

using namespace sys;
using testing_support::LoopbackListener;
using Mood = LoopbackListener::Mood;

// True when this process sees no network interface but loopback: nothing sent from here can
// leave the machine.
bool onlyLoopbackHere() {
    struct if_nameindex* list = if_nameindex();
    if (!list) return false;
    bool isolated = true;
    for (struct if_nameindex* i = list; i->if_index != 0; ++i)
        if (std::string(i->if_name) != "lo") isolated = false;
    if_freenameindex(list);
    return isolated;
}

#define REQUIRE_ISOLATION()                                                            \
    if (!onlyLoopbackHere())                                                           \
    GTEST_SKIP() << "this machine has network interfaces besides loopback: run under " \
                    "`unshare -n` so that no check can reach beyond it"

// Runs `ip` in the calling thread's network namespace.
bool ip(const QStringList& arguments) { return QProcess::execute("ip", arguments) == 0; }

// Runs `body` on a thread in a network namespace of its own, with only a loopback interface
// (down). A namespace belongs to the thread, and the threads and programs it starts inherit
// it: what the body sets up there, the other tests (which the suite runs at the same time in
// one shared namespace) never see. Returns why the body could not run or gave up, or "".
std::string inOwnNetworkNamespace(const std::function<std::string()>& body) {
    std::string whyNot;
    std::thread([&] {
        if (unshare(CLONE_NEWNET) != 0)
            whyNot = std::string("no network namespace of its own: ") + std::strerror(errno);
        else
            whyNot = body();
    }).join();
    return whyNot;
}

int32_t forcedCheck(const QString& url) {
    return InternetCheckConnectionA(url.toLatin1().constData(), FLAG_ICC_FORCE_CONNECTION, 0);
}

TEST(ConnectionCheck, ReachesALoopbackServerUnderAnyHostName) {
    REQUIRE_ISOLATION();
    LoopbackListener server(Mood::Accepting);
    ASSERT_TRUE(server.ok());
    sys::testing::HostRedirect redirect("www.tunewell-home.example", server.port());
    EXPECT_EQ(forcedCheck("http://www.tunewell-home.example/"), 1);
    EXPECT_EQ(forcedCheck("HTTP://WWW.Tunewell-Home.example:8080/path?q=1"), 1) << "names are not case-sensitive";
    EXPECT_EQ(forcedCheck(QString("http://127.0.0.1:%1/").arg(server.port())), 1);
    EXPECT_EQ(forcedCheck(QString("http://localhost:%1/").arg(server.port())), 1);
}

TEST(ConnectionCheck, PortComesFromTheSchemeWhenAbsent) {
    REQUIRE_ISOLATION();
    LoopbackListener web(Mood::Accepting, 80);
    if (!web.ok()) GTEST_SKIP() << "cannot listen on port 80 here";
    EXPECT_EQ(forcedCheck("http://127.0.0.1/"), 1);
    EXPECT_EQ(forcedCheck("https://127.0.0.1/"), 0) << "443 has no listener";
}

TEST(ConnectionCheck, ClosedPortIsOffline) {
    REQUIRE_ISOLATION();
    LoopbackListener gone(Mood::Closed);
    sys::testing::HostRedirect redirect("radio.example", gone.port());
    EXPECT_EQ(forcedCheck("http://radio.example/"), 0);
}

TEST(ConnectionCheck, UnknownHostIsOfflineWithinTheBound) {
    REQUIRE_ISOLATION();
    EXPECT_EQ(forcedCheck("http://no-such-host.invalid/"), 0);
}

TEST(ConnectionCheck, SilentServerIsGivenUpAfterFiveSeconds) {
    REQUIRE_ISOLATION();
    LoopbackListener silent(Mood::Silent);
    ASSERT_TRUE(silent.ok());
    sys::testing::HostRedirect redirect("silent.example", silent.port());
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(forcedCheck("http://silent.example/"), 0);
    EXPECT_GE(clock.elapsed(), 4500) << "the server was not silent: the test proves nothing";
}

// The first IPv4 name server the resolver asks (its default when none is configured).
std::string firstNameServer() {
    QFile conf("/etc/resolv.conf");
    if (conf.open(QIODevice::ReadOnly))
        while (!conf.atEnd()) {
            const QList<QByteArray> words = conf.readLine().simplified().split(' ');
            if (words.size() >= 2 && words[0] == "nameserver") return words[1].toStdString();
        }
    return "127.0.0.1";
}

// In the calling thread's own network namespace: gives loopback the name server's address and
// binds a socket there that takes the resolver's queries and never answers, as a name server
// that has gone silent. Returns the socket, or -1 with the reason.
int silentNameServer(const in_addr& serverAddress, std::string& whyNot) {
    if (!ip({"link", "set", "lo", "up"})) {
        whyNot = "cannot bring loopback up";
        return -1;
    }
    const bool onLoopback = (ntohl(serverAddress.s_addr) >> 24) == 127;
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &serverAddress, text, sizeof text);
    if (!onLoopback && !ip({"addr", "add", QString::fromLatin1(text) + "/32", "dev", "lo"})) {
        whyNot = std::string("cannot give loopback the address ") + text;
        return -1;
    }
    const int silent = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(53);
    at.sin_addr = serverAddress;
    if (bind(silent, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
        whyNot = std::string("cannot listen on port 53: ") + std::strerror(errno);
        close(silent);
        return -1;
    }
    return silent;
}

TEST(ConnectionCheck, SilentNameServerIsGivenUpAfterFiveSeconds) {
    const std::string server = firstNameServer();
    in_addr serverAddress{};
    if (inet_pton(AF_INET, server.c_str(), &serverAddress) != 1)
        GTEST_SKIP() << "the resolver's first name server is not IPv4: " << server;
    int32_t result = -1;
    qint64 elapsed = 0;
    bool asked = false;
    const std::string whyNot = inOwnNetworkNamespace([&]() -> std::string {
        std::string why;
        const int silent = silentNameServer(serverAddress, why);
        if (silent < 0) return why;
        QElapsedTimer clock;
        clock.start();
        result = forcedCheck("http://radio.tunewell.invalid/");
        elapsed = clock.elapsed();
        char query[512];
        asked = recv(silent, query, sizeof query, MSG_DONTWAIT) > 0;
        close(silent);
        return {};
    });
    if (!whyNot.empty()) GTEST_SKIP() << whyNot;
    EXPECT_EQ(result, 0);
    if (!asked) GTEST_SKIP() << "the name was answered without asking " << server << " (a local resolver service?)";
    EXPECT_LT(elapsed, 15000);  // 5 s and room for a busy machine; unbounded is minutes
    if (elapsed < 4500) GTEST_SKIP() << "this resolver gives up by itself after " << elapsed << " ms, before the bound";
}

// The program may end while a check waits on a resolver that never answers: from main (static
// objects destroyed, exit handlers run) or by End (neither). The resolver's thread outlives the
// check either way; the process must still end cleanly, with no crash and no sanitizer report.
TEST(ConnectionCheck, TheProgramEndsCleanlyInTheMiddleOfACheck) {
    const std::string server = firstNameServer();
    in_addr serverAddress{};
    if (inet_pton(AF_INET, server.c_str(), &serverAddress) != 1)
        GTEST_SKIP() << "the resolver's first name server is not IPv4: " << server;
    const std::string cannot = inOwnNetworkNamespace([&]() -> std::string {
        std::string why;
        const int silent = silentNameServer(serverAddress, why);
        if (silent >= 0) close(silent);
        return why;
    });
    if (!cannot.empty()) GTEST_SKIP() << cannot;
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a child of its own, started afresh
    enum class Ending { ReturnFromMain, End };
    // Starts a check on a thread of its own and ends the program once the resolver has asked.
    const auto endMidCheck = [&](Ending ending) {
        std::string whyNot;
        bool asked = false;
        std::thread([&] {
            if (unshare(CLONE_NEWNET) != 0) {
                whyNot = "no network namespace of its own";
                return;
            }
            const int silent = silentNameServer(serverAddress, whyNot);
            if (silent < 0) return;
            std::thread([] { forcedCheck("http://radio.tunewell.invalid/"); }).detach();
            pollfd query{silent, POLLIN, 0};
            asked = poll(&query, 1, 30000) == 1;  // only against a hang
        }).join();
        if (!asked) {
            std::fprintf(stderr, "not mid-check: %s\n", whyNot.empty() ? "no query came" : whyNot.c_str());
            std::_Exit(3);
        }
        if (ending == Ending::End) rt::End();
        std::exit(0);  // what returning from main does
    };
    EXPECT_EXIT(endMidCheck(Ending::ReturnFromMain), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(endMidCheck(Ending::End), ::testing::ExitedWithCode(0), "");
}

TEST(ConnectionCheck, AddressesThatDoNotParseAreOffline) {
    REQUIRE_ISOLATION();
    LoopbackListener server(Mood::Accepting);
    sys::testing::HostRedirect redirect("radio.example", server.port());
    const char* bad[] = {"",
                         "radio.example",  // no scheme: a path, no host
                         "http://",
                         "http:///path",
                         "http://radio.example:99999/",
                         "http://radio.example:0/",
                         "gopher://radio.example/",  // no port known for the scheme
                         "http://[::1",
                         "http://radio example/",
                         "\x01\x02\xff"};
    for (const char* url : bad) EXPECT_EQ(InternetCheckConnectionA(url, FLAG_ICC_FORCE_CONNECTION, 0), 0) << url;
    EXPECT_EQ(InternetCheckConnectionA(nullptr, FLAG_ICC_FORCE_CONNECTION, 0), 0);
    EXPECT_EQ(forcedCheck("http://radio.example/"), 1) << "the redirect itself works";
}

TEST(ConnectionCheck, WithoutTheForceFlagNoServerIsAsked) {
    REQUIRE_ISOLATION();
    LoopbackListener server(Mood::Accepting);
    sys::testing::HostRedirect redirect("radio.example", server.port());
    EXPECT_EQ(InternetCheckConnectionA("http://radio.example/", 0, 0), 0)
        << "only loopback is up, so the machine is offline";
}

TEST(ConnectedState, OnlyLoopbackIsOffline) {
    REQUIRE_ISOLATION();
    uint32_t flags = 0xFFFF;
    char name[255];
    std::memset(name, 'x', sizeof name);
    EXPECT_EQ(InternetGetConnectedStateEx(&flags, name, 254, 0), 0);
    EXPECT_EQ(flags, 0u);
    EXPECT_STREQ(name, "");
}

TEST(ConnectedState, AnInterfaceWithAnAddressIsOnline) {
    const std::string whyNot = inOwnNetworkNamespace([]() -> std::string {
        if (!ip({"link", "add", "tw0", "type", "veth", "peer", "name", "tw1"})) return "cannot make a veth pair here";
        EXPECT_TRUE(ip({"link", "set", "tw0", "up"}));
        EXPECT_TRUE(ip({"link", "set", "tw1", "up"}));
        // Up, but only link-local addresses: not connected to anything beyond the cable.
        EXPECT_EQ(InternetGetConnectedStateEx(nullptr, nullptr, 0, 0), 0);

        EXPECT_TRUE(ip({"addr", "add", "192.0.2.1/24", "dev", "tw0"}));
        uint32_t flags = 0;
        char name[255] = {};
        EXPECT_EQ(InternetGetConnectedStateEx(&flags, name, 254, 0), 1);
        EXPECT_EQ(flags, INTERNET_CONNECTION_LAN);
        EXPECT_STREQ(name, "tw0");
        char small[3];
        EXPECT_EQ(InternetGetConnectedStateEx(nullptr, small, sizeof small, 0), 1);
        EXPECT_STREQ(small, "tw");

        EXPECT_TRUE(ip({"link", "set", "tw0", "down"}));
        EXPECT_EQ(InternetGetConnectedStateEx(&flags, name, 254, 0), 0);
        return {};
    });
    if (!whyNot.empty()) GTEST_SKIP() << whyNot;
}

}  // namespace
