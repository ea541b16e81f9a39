// The table of a network namespace that the test builds: a veth pair with one end at MTU 9000.
// The table is read inside the namespace by a helper program and held against `ip`'s own view.
#include "system/network/iftable.h"
#include "system/network/iftable_codes.h"
#include "system/network/iftable_lastchange.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <unistd.h>

namespace {

// Runs `ip` with these arguments; its standard output, or nothing when it fails.
std::optional<QByteArray> ip(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("ip"), arguments);
    // A run that takes over ten seconds, crashes or exits nonzero counts as failed. SetUp turns
    // some of these into skips.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// Each test gets its own namespace named after the process id, so two runs on one machine do not
// share one. `created_` tells TearDown whether there is a namespace to delete.
class VethNamespace : public ::testing::Test {
protected:
    void SetUp() override {
        name_ = QStringLiteral("twiftable%1").arg(getpid());
        if (!ip({"netns", "add", name_}))
            GTEST_SKIP() << "network namespaces cannot be made here (ip netns add failed)";
        // Set before the veth step, so TearDown still deletes the namespace when that step skips.
        created_ = true;
        if (!ip({"-n", name_, "link", "add", "v0", "type", "veth", "peer", "name", "v1"}))
            GTEST_SKIP() << "veth pairs cannot be made here";
        // Only v0 comes up. v1 stays down, which is why v0 first reports disconnected and why the
        // second test raises v1 itself.
        ASSERT_TRUE(ip({"-n", name_, "link", "set", "v0", "mtu", "9000", "up"}));
    }
    void TearDown() override {
        if (reader_.state() != QProcess::NotRunning) {
            reader_.closeWriteChannel();
            // Closing the reader's input stops the newline requests. The five-second bound keeps a
            // reader that does not finish from holding up teardown.
            reader_.waitForFinished(5000);
        }
        // Only a namespace this run made is deleted, so a skip at `netns add` leaves a namespace
        // of the same name alone.
        if (created_) ip({"netns", "del", name_});
    }

    void startReader() {
        // The helper next to the test binary runs through `ip netns exec`, so the table it reads
        // holds only the namespace's links.
        reader_.start(QStringLiteral("ip"),
                      {"netns", "exec", name_, QCoreApplication::applicationDirPath() + "/iftable_dump"});
        ASSERT_TRUE(reader_.waitForStarted(5000));
    }

    // The next table the reader prints, asking for one more read when `again` is set.
    QJsonObject nextTable(bool again) {
        // Without `again`, this takes the table the reader printed on start. With it, a newline
        // asks for one more read.
        if (again) reader_.write("\n");
        while (!reader_.canReadLine())
            if (!reader_.waitForReadyRead(10000)) return {};
        return QJsonDocument::fromJson(reader_.readLine()).object();
    }

    // `ip`'s own view of the namespace's links.
    QJsonArray ipLinks() {
        const auto out = ip({"-j", "-n", name_, "link", "show"});
        // A failed `ip` gives an empty array, which then fails the size check.
        return out ? QJsonDocument::fromJson(*out).array() : QJsonArray{};
    }

    static QJsonObject byName(const QJsonArray& array, const QString& key, const QString& name) {
        for (const auto& v : array)
            if (v.toObject().value(key).toString() == name) return v.toObject();
        // Empty object when no element matches. Callers catch it with isEmpty or by default-valued
        // fields.
        return {};
    }

    QString name_;
    bool created_ = false;
    QProcess reader_;
};

TEST_F(VethNamespace, RowsMatchTheLinksOfTheNamespace) {
    startReader();
    const QJsonObject table = nextTable(false);
    // toInt(-1) keeps a missing field apart from the success code 0.
    ASSERT_EQ(table.value("result").toInt(-1), 0);
    const QJsonArray rows = table.value("rows").toArray();
    const QJsonArray links = ipLinks();
    // Each new namespace has lo, plus the pair made in SetUp.
    ASSERT_EQ(rows.size(), 3) << "lo, v0, v1";
    ASSERT_EQ(links.size(), rows.size());

    for (const auto& value : links) {
        const QJsonObject link = value.toObject();
        const QString ifname = link.value("ifname").toString();
        SCOPED_TRACE(ifname.toStdString());
        const QJsonObject row = byName(rows, "name", ifname);
        ASSERT_FALSE(row.isEmpty());
        EXPECT_EQ(row.value("descr").toString(), ifname);
        EXPECT_EQ(row.value("index").toInt(), link.value("ifindex").toInt());
        EXPECT_EQ(row.value("mtu").toInt(), link.value("mtu").toInt());
        // `ip` prints the address with colons and the row holds bare hex, so "aa:bb:cc:00:11:22"
        // is compared as "aabbcc001122".
        EXPECT_EQ(row.value("address").toString(), link.value("address").toString().remove(':'));
        const bool up = link.value("flags").toArray().contains(QStringLiteral("UP"));
        // Admin status is 1 when the UP flag is set and 2 otherwise.
        EXPECT_EQ(row.value("admin").toInt(), up ? 1 : 2);
        EXPECT_EQ(row.value("outQLen").toInt(), link.value("txqlen").toInt());
        EXPECT_EQ(row.value("lastChange").toInt(-1), 0) << "statuses in place at the first read";
    }
    const QJsonObject v0 = byName(rows, "name", "v0");
    EXPECT_EQ(v0.value("mtu").toInt(), 9000);
    EXPECT_EQ(v0.value("type").toInt(), int(sys::IF_TYPE_ETHERNET_CSMACD));
    // v0 is up itself, but its peer v1 is down.
    EXPECT_EQ(v0.value("oper").toInt(), int(sys::MIB_IF_OPER_STATUS_DISCONNECTED)) << "its peer is down";
    EXPECT_EQ(byName(rows, "name", "v1").value("oper").toInt(), int(sys::MIB_IF_OPER_STATUS_NON_OPERATIONAL));
    EXPECT_EQ(byName(rows, "name", "lo").value("type").toInt(), int(sys::IF_TYPE_SOFTWARE_LOOPBACK));

    // The speed comes from the namespace's own sysfs, in bits per second.
    QProcess speed;
    speed.start("ip", {"netns", "exec", name_, "cat", "/sys/class/net/v0/speed"});
    ASSERT_TRUE(speed.waitForFinished(5000));
    // If the read fails, toLongLong gives 0, and the row is compared against speedFromMbps(0).
    const long long mbps = speed.readAllStandardOutput().trimmed().toLongLong();
    EXPECT_EQ(uint32_t(v0.value("speed").toDouble()), sys::speedFromMbps(mbps)) << mbps << " Mbit/s";
}

TEST_F(VethNamespace, StatusChangeIsDatedAndCountersFollowTraffic) {
    startReader();
    // The baseline read dates every status 0, so the change below is the first one dated.
    ASSERT_EQ(nextTable(false).value("rows").toArray().size(), 3);

    // Taken before the change and again after it, so each stamp must fall between the two.
    const uint64_t before = sys::uptimeHundredths();
    ASSERT_TRUE(ip({"-n", name_, "link", "set", "v1", "up"}));
    // The kernel passes carrier changes on within about a second.
    QJsonArray rows;
    const QDeadlineTimer deadline(10000);
    do {
        // Each pass asks for a fresh read and breaks once v0 sees its peer's carrier. The deadline
        // caps the wait at ten seconds, and the asserts below catch its expiry.
        rows = nextTable(true).value("rows").toArray();
        if (byName(rows, "name", "v0").value("oper").toInt() == int(sys::MIB_IF_OPER_STATUS_OPERATIONAL)) break;
        QThread::msleep(100);
    } while (!deadline.hasExpired());

    const QJsonObject v0 = byName(rows, "name", "v0"), v1 = byName(rows, "name", "v1");
    ASSERT_EQ(v0.value("oper").toInt(), int(sys::MIB_IF_OPER_STATUS_OPERATIONAL));
    ASSERT_EQ(v1.value("oper").toInt(), int(sys::MIB_IF_OPER_STATUS_OPERATIONAL));
    const uint64_t after = sys::uptimeHundredths();
    for (const auto& row : {v0, v1}) {
        const auto stamp = uint64_t(row.value("lastChange").toDouble());
        // The bounds are cut to 32 bits, as the row holds the stamp.
        EXPECT_GE(stamp, uint32_t(before));
        EXPECT_LE(stamp, uint32_t(after));
    }
    // lo kept its status, so it keeps its first-read date of 0.
    EXPECT_EQ(byName(rows, "name", "lo").value("lastChange").toInt(-1), 0) << "loopback did not change";

    // A datagram to an unknown neighbour of v0 sends an address request out of v0 to v1.
    ASSERT_TRUE(ip({"-n", name_, "addr", "add", "10.99.0.1/24", "dev", "v0"}));
    QProcess send;
    // bash's /dev/udp redirection sends the datagram. The sleep keeps the command alive long
    // enough for the address request to leave before the next table is read.
    send.start("ip", {"netns", "exec", name_, "bash", "-c", "echo x > /dev/udp/10.99.0.3/9; sleep 0.3"});
    ASSERT_TRUE(send.waitForFinished(5000));
    const QJsonArray later = nextTable(true).value("rows").toArray();
    // Compared with the rows read just after the status change.
    EXPECT_GT(byName(later, "name", "v0").value("outOctets").toDouble(), v0.value("outOctets").toDouble());
    EXPECT_GT(byName(later, "name", "v1").value("inOctets").toDouble(), v1.value("inOctets").toDouble());
}

}  // namespace
