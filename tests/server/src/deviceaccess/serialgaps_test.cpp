// The serial link's edges: a write sends exactly the range of bytes it names, a write
// larger than the port's buffers waits for room while the device reads, a link closed for
// the baud-rate probe keeps its port (it writes, buffers and reports arrivals) but reports
// no loss when its port then fails, a write to a failed port fails with the port's error,
// a link whose I/O thread ended is closed, and the last owner may let go of the link
// inside the hand-over of an arrival.

#include "linktestutil.h"
#include "serialfixture.h"

#include <pemodeviceaccess/normalcomcontroller.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

using namespace LinkTest;

namespace {

// Waits for a log line that contains a marker.
class LogLineWait
{
public:
    explicit LogLineWait(std::string marker) : m_marker(std::move(marker))
    {
        PemoSpdLog::getLoger().setLineObserver([this](int, const std::string&, int, const std::string& text) {
            if (text.find(m_marker) == std::string::npos)
                return;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_seen = true;
            m_changed.notify_all();
        });
    }
    ~LogLineWait() { PemoSpdLog::getLoger().setLineObserver(nullptr); }
    bool wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, kWait, [this] { return m_seen; });
    }

private:
    const std::string m_marker;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_seen = false;
};

class SerialGapsTest : public SerialLinkFixture
{
};

} // namespace

TEST_F(SerialGapsTest, aWriteSendsExactlyTheRangeItNames)
{
    link->open();
    ASSERT_TRUE(link->isOpen());
    const std::string data = "abcdefgh";
    const struct
    {
        std::uint64_t offset;
        std::uint64_t length;
        int result;
        std::string sent;
    } cases[] = {
        {0, 8, 0, "abcdefgh"},
        {2, 3, 0, "cde"},
        {5, 100, 0, "fgh"}, // a length past the end stops at the end
        {7, 1, 0, "h"},
        {8, 1, 206, ""},    // nothing left from there
        {100, 4, 206, ""},
        {3, 0, 206, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << ", length " << c.length);
        EXPECT_EQ(link->write(data, c.offset, c.length), c.result);
        // A write of its own after it shows where the range ended.
        ASSERT_EQ(link->write("|", 0, 1), 0);
        EXPECT_EQ(pty.receiveThrough("|"), c.sent + "|");
    }
}

TEST_F(SerialGapsTest, aWriteLargerThanThePortsBuffersWaitsForRoomWhileTheDeviceReads)
{
    link->open();
    ASSERT_TRUE(link->isOpen());
    std::string block(1024 * 1024, '\0');
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>('a' + i % 26);
    std::string arrived;
    std::thread device([&] { arrived = pty.receive(block.size()); });
    const int result = link->write(block, 0, block.size());
    device.join();
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(arrived == block) << arrived.size() << " of " << block.size() << " bytes arrived";
}

TEST_F(SerialGapsTest, aLinkClosedForTheBaudRateProbeWritesAndBuffersButReportsNoLoss)
{
    auto counter = std::make_shared<CountingAccesser>();
    link->setDeviceAccesser(counter);
    link->open();
    ASSERT_TRUE(link->isOpen());
    link->close();

    // The probe frame still goes out, and the answer is handed over while closed.
    EXPECT_EQ(link->write("probe", 0, 5), 0);
    EXPECT_EQ(pty.receiveThrough("probe"), "probe");
    ASSERT_TRUE(pty.send("answer"));
    ASSERT_TRUE(counter->waitForCalls(1));
    EXPECT_EQ(link->getReadBufferSize(), 6u);
    std::string out;
    EXPECT_EQ(link->read(out, 0, 100), 0u) << "a closed link reads nothing";

    // A port that fails while the link is closed is no loss of an open link.
    LogLineWait readError("handle_read errCode");
    pty.closeMaster();
    ASSERT_TRUE(readError.wait());
    EXPECT_FALSE(link->isOpen());
    EXPECT_TRUE(controller->losses().empty());
}

// An arrival whose hand-over throws ends the link's I/O thread: the link no longer reads,
// so it is closed and refuses writes instead of looking alive.
TEST_F(SerialGapsTest, aLinkWhoseIoThreadEndedIsClosed)
{
    class ThrowingAccesser : public ReadDeviceData_CallBacker
    {
    public:
        int onReceiveDeviceData() override { throw std::runtime_error("hand-over failed"); }
    };
    auto throwing = std::make_shared<ThrowingAccesser>();
    link->setDeviceAccesser(throwing);
    link->open();
    ASSERT_TRUE(link->isOpen());
    LogLineWait ended("initAsioIOServer exit");
    ASSERT_TRUE(pty.send("reply"));
    ASSERT_TRUE(ended.wait());
    EXPECT_FALSE(link->isOpen());
    EXPECT_EQ(link->write("next", 0, 4), 206);
}

// A port whose device vanished fails a write with its own error at once; only a port
// without room is waited for (up to the write time-out).
TEST_F(SerialGapsTest, aWriteToAFailedPortFailsWithItsErrorNotAsATimeOut)
{
    link->open();
    ASSERT_TRUE(link->isOpen());
    pty.closeMaster();
    ASSERT_TRUE(controller->waitForLoss());
    LogWatcher timeOuts("time-out");
    EXPECT_EQ(link->write("probe", 0, 5), 206);
    EXPECT_TRUE(timeOuts.lines().empty());
}

// Lets go of the last owner of the link from inside the hand-over of an arrival, on the
// link's I/O thread.
class LastOwner : public ReadDeviceData_CallBacker
{
public:
    int onReceiveDeviceData() override
    {
        std::shared_ptr<NormalComController> last;
        {
            std::lock_guard<std::mutex> lock(signal.mutex());
            last.swap(link);
            released = true;
        }
        signal.notify();
        return 0; // the link goes when `last` does, on this thread
    }
    std::shared_ptr<NormalComController> link;
    bool released = false;
    Signal signal;
};

TEST_F(SerialGapsTest, theLastOwnerMayLetGoOnTheIoThread)
{
    auto owner = std::make_shared<LastOwner>();
    std::weak_ptr<NormalComController> watch = link;
    owner->link = link;
    link->setDeviceAccesser(owner);
    link->open();
    ASSERT_TRUE(link->isOpen());
    link.reset();
    LogLineWait gone("~NormalComController destructing ok!");
    ASSERT_TRUE(pty.send("reply"));
    ASSERT_TRUE(owner->signal.waitFor([&] { return owner->released; }));
    ASSERT_TRUE(gone.wait());
    EXPECT_TRUE(watch.expired());
    // The port is closed: the device side sees its peer go.
    pollfd entry{pty.master(), POLLIN, 0};
    ASSERT_GT(::poll(&entry, 1, static_cast<int>(std::chrono::milliseconds(kWait).count())), 0);
    EXPECT_NE(entry.revents & POLLHUP, 0);
}
