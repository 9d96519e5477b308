#pragma once
// The serial link's tests: a pseudo-terminal pair (the link opens the slave, the test
// plays the device on the master) and the fixture of a link on it.

#include "linktestutil.h"

#include <pemodeviceaccess/normalcomcontroller.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace LinkTest {

class PtyPair
{
public:
    PtyPair()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            m_slave = ::ptsname(m_master);
    }
    ~PtyPair() { closeMaster(); }
    bool ok() const { return m_master >= 0 && !m_slave.empty(); }
    const std::string& slave() const { return m_slave; }
    int master() const { return m_master; }
    bool send(const std::string& bytes)
    {
        return ::write(m_master, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    // Everything that arrives until count bytes came, or the time is up.
    std::string receive(std::size_t count)
    {
        std::string out;
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        while (out.size() < count && std::chrono::steady_clock::now() < deadline)
            readSome(out);
        return out;
    }
    // Everything that arrives until the text ends with marker, or the time is up.
    std::string receiveThrough(const std::string& marker)
    {
        std::string out;
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        while (!endsWith(out, marker) && std::chrono::steady_clock::now() < deadline)
            readSome(out);
        return out;
    }
    void closeMaster()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

private:
    void readSome(std::string& out)
    {
        pollfd entry{m_master, POLLIN, 0};
        if (::poll(&entry, 1, 100) <= 0)
            return;
        char block[4096];
        const ssize_t n = ::read(m_master, block, sizeof block);
        if (n > 0)
            out.append(block, static_cast<std::size_t>(n));
    }
    static bool endsWith(const std::string& text, const std::string& tail)
    {
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    }
    int m_master = -1;
    std::string m_slave;
};

// A link on the slave of its own pseudo-terminal pair, reporting to a recording controller.
class SerialLinkFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.ok());
        link = std::make_shared<NormalComController>(pty.slave() + "@Win_test_1.0");
        link->setDeviceController(controller);
        link->setComBaudRate(115200);
    }

    PtyPair pty;
    std::shared_ptr<NormalComController> link;
    std::shared_ptr<RecordingController> controller = std::make_shared<RecordingController>();
};

} // namespace LinkTest
