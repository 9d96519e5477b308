#include "linktestutil.h"
#include "serialfixture.h"

#include <pemodeviceaccess/normalcomcontroller.h>

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

using namespace LinkTest;

namespace {

class NormalComControllerTest : public SerialLinkFixture
{
};

TEST_F(NormalComControllerTest, bytesGoBothWays)
{
    auto accesser = std::make_shared<ReadingAccesser>(link.get());
    link->setDeviceAccesser(accesser);
    link->open();
    ASSERT_TRUE(link->isOpen());
    const std::string probe = readFrame(0x13, 2, 2);
    EXPECT_EQ(link->write(probe, 0, probe.size()), 0);
    EXPECT_EQ(pty.receive(probe.size()), probe);
    ASSERT_TRUE(pty.send(std::string("\xAA\x55\x00\x13", 4)));
    ASSERT_TRUE(accesser->waitForBytes(4));
    EXPECT_EQ(accesser->received(), std::string("\xAA\x55\x00\x13", 4));
}

TEST_F(NormalComControllerTest, aWriteDropsWhatWasNotReadAndAReopenKeepsThePort)
{
    auto counter = std::make_shared<CountingAccesser>();
    link->setDeviceAccesser(counter);
    link->open();
    ASSERT_TRUE(link->isOpen());
    ASSERT_TRUE(pty.send("old"));
    ASSERT_TRUE(counter->waitForCalls(1));
    EXPECT_EQ(link->write("probe", 0, 5), 0);
    EXPECT_EQ(pty.receive(5), "probe");
    EXPECT_EQ(link->getReadBufferSize(), 0u);

    // The baud-rate probe: close, another rate, open again on the still open port.
    link->close();
    EXPECT_FALSE(link->isOpen());
    link->setComBaudRate(1000000);
    link->open();
    ASSERT_TRUE(link->isOpen());
    EXPECT_EQ(link->baudRate(), 1000000u);
    ASSERT_TRUE(pty.send("new"));
    ASSERT_TRUE(counter->waitForCalls(2));
    std::string out;
    EXPECT_EQ(link->read(out, 0, 100), 3u);
    EXPECT_EQ(out, "new");

    // A closed link reads nothing, even with bytes buffered.
    ASSERT_TRUE(pty.send("more"));
    ASSERT_TRUE(counter->waitForCalls(3));
    link->close();
    EXPECT_EQ(link->read(out, 0, 100), 0u);
    EXPECT_EQ(link->write("abc", 3, 5), 206);
    EXPECT_EQ(link->onAnalyze_recvDeviceData(""), 55);
}

// A second open of a link that is open leaves it open and passing bytes both ways.
TEST_F(NormalComControllerTest, anOpenOfAnOpenLinkKeepsItOpen)
{
    auto accesser = std::make_shared<ReadingAccesser>(link.get());
    link->setDeviceAccesser(accesser);
    link->open();
    ASSERT_TRUE(link->isOpen());
    link->open();
    EXPECT_TRUE(link->isOpen());
    EXPECT_EQ(link->write("probe", 0, 5), 0);
    EXPECT_EQ(pty.receive(5), "probe");
    ASSERT_TRUE(pty.send("back"));
    ASSERT_TRUE(accesser->waitForBytes(4));
    EXPECT_EQ(accesser->received(), "back");
}

TEST_F(NormalComControllerTest, aVanishedPortIsReportedOnce)
{
    link->open();
    ASSERT_TRUE(link->isOpen());
    pty.closeMaster();
    ASSERT_TRUE(controller->waitForLoss());
    EXPECT_FALSE(link->isOpen());
    link.reset(); // the port closes and the I/O thread ends
    const auto losses = controller->losses();
    ASSERT_EQ(losses.size(), 1u);
    EXPECT_EQ(losses[0].second, 2);
}

// Answers every arrival from the link's own receive thread, as the transfer engine does
// with the next frame of a request and with report acknowledgements.
class AnsweringAccesser : public ReadDeviceData_CallBacker
{
public:
    AnsweringAccesser(DeviceBase* link, int frames) : m_link(link), m_frames(frames) {}
    int onReceiveDeviceData() override
    {
        std::string chunk;
        m_link->read(chunk, 0, m_link->getReadBufferSize());
        int result = 0;
        {
            std::lock_guard<std::mutex> lock(m_signal.mutex());
            if (static_cast<int>(m_results.size()) >= m_frames)
                return 0;
        }
        const std::string frame = "frame" + std::to_string(nextFrame());
        result = m_link->write(frame, 0, frame.size());
        {
            std::lock_guard<std::mutex> lock(m_signal.mutex());
            m_results.push_back(result);
        }
        m_signal.notify();
        return 0;
    }
    bool waitForResults(std::size_t count)
    {
        return m_signal.waitFor([&] { return m_results.size() >= count; });
    }
    std::vector<int> results()
    {
        std::lock_guard<std::mutex> lock(m_signal.mutex());
        return m_results;
    }

private:
    int nextFrame()
    {
        std::lock_guard<std::mutex> lock(m_signal.mutex());
        return static_cast<int>(m_results.size()) + 2;
    }
    DeviceBase* m_link;
    const int m_frames;
    Signal m_signal;
    std::vector<int> m_results;
};

TEST_F(NormalComControllerTest, writesFromTheReceiveThreadGoOutInPlace)
{
    auto answering = std::make_shared<AnsweringAccesser>(link.get(), 3);
    link->setDeviceAccesser(answering);
    link->open();
    ASSERT_TRUE(link->isOpen());
    // A four-frame request: the first frame from the caller, each next one when the
    // device acknowledges the previous one.
    ASSERT_EQ(link->write("frame1", 0, 6), 0);
    for (int frame = 1; frame <= 4; ++frame) {
        const std::string expected = "frame" + std::to_string(frame);
        ASSERT_EQ(pty.receive(expected.size()), expected);
        if (frame < 4) {
            ASSERT_TRUE(pty.send("ok" + std::to_string(frame)));
        }
    }
    ASSERT_TRUE(answering->waitForResults(3));
    EXPECT_EQ(answering->results(), (std::vector<int>{0, 0, 0}));

    // A reopen (the baud-rate probe) from another thread while the read is pending.
    link->close();
    link->setComBaudRate(57600);
    link->open();
    EXPECT_TRUE(link->isOpen());
    EXPECT_EQ(link->write("after", 0, 5), 0);
    EXPECT_EQ(pty.receive(5), "after");
}

TEST_F(NormalComControllerTest, aWriteThePortDoesNotTakeFailsAfterItsTimeOut)
{
    // The device reads nothing: once the port's buffers are full the write waits for
    // room a bounded time and then fails, instead of holding the port for ever.
    link->open();
    ASSERT_TRUE(link->isOpen());
    const std::string block(4 * 1024 * 1024, 'x');
    auto done = std::make_shared<std::promise<int>>();
    std::future<int> result = done->get_future();
    NormalComController* port = link.get();
    std::thread([port, block, done] { done->set_value(port->write(block, 0, block.size())); }).detach();
    if (result.wait_for(std::chrono::seconds(40)) != std::future_status::ready) {
        // The writer still holds the port: leave the link to it rather than hang here.
        new std::shared_ptr<NormalComController>(std::move(link));
        FAIL() << "the write never ended";
    }
    EXPECT_EQ(result.get(), 206);
}

TEST(NormalComController, aMissingPortStaysClosed)
{
    NormalComController link("/dev/nonexistent-serial-port@Win_test");
    link.setComBaudRate(115200);
    link.open();
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(link.write("abc", 0, 3), 206);
}

} // namespace

// Holds the link's receive thread inside the hand-over of an arrival until released, as
// the transfer engine does while another thread holds its lock and writes the next request.
class HoldingAccesser : public ReadDeviceData_CallBacker
{
public:
    int onReceiveDeviceData() override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_inside = true;
        m_changed.notify_all();
        m_changed.wait_for(lock, kWait, [this] { return m_released; });
        return 0;
    }
    bool waitUntilInside()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, kWait, [this] { return m_inside; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_inside = false;
    bool m_released = false;
};

TEST_F(NormalComControllerTest, aWriteGoesOutWhileTheReceiveThreadHandsOverAReply)
{
    auto holding = std::make_shared<HoldingAccesser>();
    link->setDeviceAccesser(holding);
    link->open();
    ASSERT_TRUE(link->isOpen());
    ASSERT_TRUE(pty.send("reply"));
    ASSERT_TRUE(holding->waitUntilInside());
    EXPECT_EQ(link->write("next", 0, 4), 0);
    EXPECT_EQ(pty.receive(4), "next");
    holding->release();
}

TEST_F(NormalComControllerTest, aReopenThatTheBusyReceiveThreadCannotRunLeavesTheLinkClosed)
{
    // The port is set up again on its own thread; while that thread is held (here in
    // the hand-over of a reply) the reopen gives up after its time-out and says so.
    auto holding = std::make_shared<HoldingAccesser>();
    link->setDeviceAccesser(holding);
    link->open();
    ASSERT_TRUE(link->isOpen());
    ASSERT_TRUE(pty.send("reply"));
    ASSERT_TRUE(holding->waitUntilInside());
    link->close();
    link->setComBaudRate(57600);
    link->open();
    EXPECT_FALSE(link->isOpen());
    holding->release();
}
