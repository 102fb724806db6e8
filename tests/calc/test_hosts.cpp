// The registry of host pointers: one slot per interface, installing replaces, removing takes
// out only the host that is still installed, an installation object holds one object in
// several slots for its lifetime, and another thread reads whole pointers only.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "calc/hosts.h"

namespace {

class IFirst {
public:
    virtual ~IFirst() = default;
    virtual int First() const = 0;
};

class ISecond {
public:
    virtual int Second() const = 0;

protected:
    ~ISecond() = default;
};

// Implements both, so that the second base sits at an offset inside the object: a slot that
// held the object's address instead of the base's would call the wrong function.
class CBoth : public IFirst, public ISecond {
public:
    explicit CBoth(int iId) : m_iId(iId) {}
    int First() const override { return m_iId; }
    int Second() const override { return -m_iId; }

private:
    int m_iId;
};

// Each test starts and ends with empty slots.
class HostsTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear()
    {
        InstallHost<IFirst>(nullptr);
        InstallHost<ISecond>(nullptr);
    }
};

}  // namespace

TEST_F(HostsTest, InstallReplaceAndRemove)
{
    CBoth a(1), b(2);
    EXPECT_EQ(Host<IFirst>(), nullptr);

    InstallHost<IFirst>(&a);
    ASSERT_EQ(Host<IFirst>(), static_cast<IFirst*>(&a));
    EXPECT_EQ(Host<ISecond>(), nullptr) << "each interface has its own slot";

    // A second installation replaces the first; removing the first then leaves it in place.
    InstallHost<IFirst>(&b);
    EXPECT_EQ(Host<IFirst>()->First(), 2);
    EXPECT_FALSE(RemoveHost<IFirst>(&a));
    EXPECT_EQ(Host<IFirst>(), static_cast<IFirst*>(&b));
    EXPECT_FALSE(RemoveHost<IFirst>(nullptr));
    EXPECT_EQ(Host<IFirst>(), static_cast<IFirst*>(&b));

    EXPECT_TRUE(RemoveHost<IFirst>(&b));
    EXPECT_EQ(Host<IFirst>(), nullptr);
    EXPECT_FALSE(RemoveHost<IFirst>(&b));
}

TEST_F(HostsTest, InstallationHoldsEverySlotForItsLifetime)
{
    CBoth a(7);
    {
        const CHostInstallation<IFirst, ISecond> installed(&a);
        ASSERT_NE(Host<IFirst>(), nullptr);
        ASSERT_NE(Host<ISecond>(), nullptr);
        EXPECT_EQ(Host<IFirst>()->First(), 7);
        EXPECT_EQ(Host<ISecond>()->Second(), -7);
        EXPECT_EQ(Host<ISecond>(), static_cast<ISecond*>(&a));
    }
    EXPECT_EQ(Host<IFirst>(), nullptr);
    EXPECT_EQ(Host<ISecond>(), nullptr);
}

TEST_F(HostsTest, AGoingInstallationLeavesALaterHost)
{
    CBoth a(1), b(2);
    {
        const CHostInstallation<IFirst, ISecond> first(&a);
        {
            // Two hosts of one interface alive at once: the later one is found; when it goes
            // the slot is empty, never handed back to a host that may be gone by then.
            const CHostInstallation<IFirst> second(&b);
            EXPECT_EQ(Host<IFirst>()->First(), 2);
            EXPECT_EQ(Host<ISecond>()->Second(), -1);
        }
        EXPECT_EQ(Host<IFirst>(), nullptr);
        EXPECT_EQ(Host<ISecond>(), static_cast<ISecond*>(&a));

        InstallHost<IFirst>(&b);
    }
    // The first installation's end took out only the slot it still held.
    EXPECT_EQ(Host<IFirst>(), static_cast<IFirst*>(&b));
    EXPECT_EQ(Host<ISecond>(), nullptr);
}

TEST_F(HostsTest, AnotherThreadReadsWholeInstalledHosts)
{
    std::vector<CBoth> hosts;
    for (int i = 1; i <= 4; ++i) hosts.emplace_back(i);
    std::atomic<bool> bStop{false};
    std::atomic<int> iReads{0}, iBad{0}, iSeen{0};

    // The reader calls whatever it finds: a torn or stale pointer would give an id outside
    // 1..4 or crash.
    std::thread reader([&] {
        int iMask = 0;
        while (!bStop.load(std::memory_order_acquire)) {
            if (IFirst* pHost = Host<IFirst>()) {
                const int iId = pHost->First();
                if (iId < 1 || iId > 4) ++iBad;
                else iMask |= 1 << (iId - 1);
            }
            ++iReads;
        }
        iSeen = iMask;
    });
    for (int iRound = 0; iRound < 20000; ++iRound) {
        CBoth& host = hosts[size_t(iRound % 4)];
        InstallHost<IFirst>(&host);
        RemoveHost<IFirst>(&host);
        if (iRound % 4 == 3) InstallHost<IFirst>(&hosts[0]);
    }
    // The first stays installed while the reader reads a hundred more times.
    InstallHost<IFirst>(&hosts[0]);
    const int iReadsBefore = iReads.load();
    while (iReads.load() < iReadsBefore + 100) std::this_thread::yield();
    bStop = true;
    reader.join();

    EXPECT_EQ(iBad.load(), 0);
    EXPECT_TRUE(iSeen.load() & 1) << "the reader never found the host installed for it";
    EXPECT_EQ(Host<IFirst>(), static_cast<IFirst*>(&hosts[0]));
}
