// The connection checks. These tests refuse to run outside a private network namespace, so that
// nothing they try can leave the machine (run them under `unshare -n`).
#include "system/connectivity.h"
#include "system/connectivity_testing.h"
#include "test_support.h"

#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace {

using namespace sys;

// True when this process sees no network interface but loopback (and the test's own veth
// pair, which leads nowhere): nothing sent from here can leave the machine.
bool onlyLoopbackHere() {
    struct if_nameindex* list = if_nameindex();
    if (!list) return false;
    bool isolated = true;
    for (struct if_nameindex* i = list; i->if_index != 0; ++i) {
        const std::string name = i->if_name;
        if (name != "lo" && name != "tw0" && name != "tw1") isolated = false;
    }
    if_freenameindex(list);
    return isolated;
}

#define REQUIRE_ISOLATION()                                                                  \
    if (!onlyLoopbackHere())                                                                 \
    GTEST_SKIP() << "this machine has network interfaces besides loopback: run under "       \
                    "`unshare -n` so that no check can reach beyond it"

// A TCP listener on 127.0.0.1. With `jammed`, its accept queue is full: connection attempts get
// no answer at all, like a server that has gone silent.
class Listener {
public:
    explicit Listener(uint16_t port = 0, bool jammed = false) {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd_, jammed ? 0 : 64) != 0) {
            close(fd_);
            fd_ = -1;
            return;
        }
        socklen_t size = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &size);
        port_ = ntohs(a.sin_port);
        if (jammed) fill(a);
    }
    ~Listener() {
        for (int fd : fillers_) close(fd);
        if (fd_ >= 0) close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    uint16_t port() const { return port_; }

private:
    void fill(const sockaddr_in& a) {   // a backlog of 0 holds one connection
        for (int i = 0; i < 2; ++i) {
            const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a);
            fillers_.push_back(fd);
        }
        usleep(100000);
    }
    int fd_ = -1;
    uint16_t port_ = 0;
    std::vector<int> fillers_;
};

int32_t forcedCheck(const QString& url) {
    return InternetCheckConnectionA(url.toLatin1().constData(), FLAG_ICC_FORCE_CONNECTION, 0);
}

TEST(ConnectionCheck, ReachesALoopbackServerUnderAnyHostName) {
    REQUIRE_ISOLATION();
    Listener server;
    ASSERT_TRUE(server.ok());
    sys::testing::HostRedirect redirect("www.tunewell-home.example", server.port());
    EXPECT_EQ(forcedCheck("http://www.tunewell-home.example/"), 1);
    EXPECT_EQ(forcedCheck("HTTP://WWW.Tunewell-Home.example:8080/path?q=1"), 1) << "names are not case-sensitive";
    EXPECT_EQ(forcedCheck(QString("http://127.0.0.1:%1/").arg(server.port())), 1);
    EXPECT_EQ(forcedCheck(QString("http://localhost:%1/").arg(server.port())), 1);
}

TEST(ConnectionCheck, PortComesFromTheSchemeWhenAbsent) {
    REQUIRE_ISOLATION();
    Listener web(80);
    if (!web.ok()) GTEST_SKIP() << "cannot listen on port 80 here";
    EXPECT_EQ(forcedCheck("http://127.0.0.1/"), 1);
    EXPECT_EQ(forcedCheck("https://127.0.0.1/"), 0) << "443 has no listener";
}

TEST(ConnectionCheck, ClosedPortIsOffline) {
    REQUIRE_ISOLATION();
    uint16_t port = 0;
    {
        Listener gone;
        port = gone.port();
    }
    sys::testing::HostRedirect redirect("radio.example", port);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(forcedCheck("http://radio.example/"), 0);
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST(ConnectionCheck, UnknownHostIsOfflineWithinTheBound) {
    REQUIRE_ISOLATION();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(forcedCheck("http://no-such-host.invalid/"), 0);
    EXPECT_LT(clock.elapsed(), 5500);
}

TEST(ConnectionCheck, SilentServerIsGivenUpAfterFiveSeconds) {
    REQUIRE_ISOLATION();
    Listener silent(0, true);
    ASSERT_TRUE(silent.ok());
    sys::testing::HostRedirect redirect("silent.example", silent.port());
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(forcedCheck("http://silent.example/"), 0);
    EXPECT_GE(clock.elapsed(), 4500) << "the server was not silent: the test proves nothing";
    EXPECT_LT(clock.elapsed(), 5500);
}

TEST(ConnectionCheck, AddressesThatDoNotParseAreOffline) {
    REQUIRE_ISOLATION();
    Listener server;
    sys::testing::HostRedirect redirect("radio.example", server.port());
    const char* bad[] = {"",
                         "radio.example",          // no scheme: a path, no host
                         "http://",
                         "http:///path",
                         "http://radio.example:99999/",
                         "http://radio.example:0/",
                         "gopher://radio.example/",   // no port known for the scheme
                         "http://[::1",
                         "http://radio example/",
                         "\x01\x02\xff"};
    for (const char* url : bad) EXPECT_EQ(InternetCheckConnectionA(url, FLAG_ICC_FORCE_CONNECTION, 0), 0) << url;
    EXPECT_EQ(InternetCheckConnectionA(nullptr, FLAG_ICC_FORCE_CONNECTION, 0), 0);
    EXPECT_EQ(forcedCheck("http://radio.example/"), 1) << "the redirect itself works";
}

TEST(ConnectionCheck, WithoutTheForceFlagNoServerIsAsked) {
    REQUIRE_ISOLATION();
    Listener server;
    sys::testing::HostRedirect redirect("radio.example", server.port());
    EXPECT_EQ(InternetCheckConnectionA("http://radio.example/", 0, 0), 0)
        << "only loopback is up, so the machine is offline";
}

// Runs `ip` inside this test's namespace.
bool ip(const QStringList& arguments) {
    return QProcess::execute("ip", arguments) == 0;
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
    REQUIRE_ISOLATION();
    if (!ip({"link", "add", "tw0", "type", "veth", "peer", "name", "tw1"}))
        GTEST_SKIP() << "cannot make a veth pair here";
    ASSERT_TRUE(ip({"link", "set", "tw0", "up"}));
    ASSERT_TRUE(ip({"link", "set", "tw1", "up"}));
    // Up, but only link-local addresses: not connected to anything beyond the cable.
    EXPECT_EQ(InternetGetConnectedStateEx(nullptr, nullptr, 0, 0), 0);

    ASSERT_TRUE(ip({"addr", "add", "192.0.2.1/24", "dev", "tw0"}));
    uint32_t flags = 0;
    char name[255] = {};
    EXPECT_EQ(InternetGetConnectedStateEx(&flags, name, 254, 0), 1);
    EXPECT_EQ(flags, INTERNET_CONNECTION_LAN);
    EXPECT_STREQ(name, "tw0");
    char small[3];
    EXPECT_EQ(InternetGetConnectedStateEx(nullptr, small, sizeof small, 0), 1);
    EXPECT_STREQ(small, "tw");

    ASSERT_TRUE(ip({"link", "set", "tw0", "down"}));
    EXPECT_EQ(InternetGetConnectedStateEx(&flags, name, 254, 0), 0);
    ip({"link", "del", "tw0"});
}

}  // namespace
