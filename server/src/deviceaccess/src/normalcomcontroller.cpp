#include "pemodeviceaccess/normalcomcontroller.h"

#include <zelkbreakpad/threadcrashstack.h>
#include <pthread.h>

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemologger/pemospdlog.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/serial_port.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr std::size_t kReadBlockSize = 16384;
// A write that the port has not taken within this time fails.
constexpr auto kWriteTimeout = std::chrono::seconds(5);

} // namespace

struct NormalComController::Private
{
    boost::asio::io_context ios;
    boost::asio::serial_port serial{ios};
    // Keeps the I/O thread waiting for work instead of returning at once when no read
    // is pending (after a read error), so it never spins.
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work{ios.get_executor()};
    std::atomic<std::uint64_t> baudRate{0};
    std::atomic<bool> exitCommand{false};
    std::atomic<bool> readPending{false};
    std::atomic<bool> threadRunning{false};
    // Held while the descriptor is written, opened or closed.
    std::mutex portMutex;
    std::thread ioThread;
    std::array<char, kReadBlockSize> block{};
};

NormalComController::NormalComController(const std::string& linkPortDesc)
    : ComControllerBase(linkPortDesc)
    , d(std::make_shared<Private>())
{
}

NormalComController::~NormalComController()
{
    const std::string desc = getLinkPortDesc();
    d->exitCommand = true;
    auto closePort = [p = d, desc] {
        std::lock_guard<std::mutex> lock(p->portMutex);
        boost::system::error_code error;
        p->serial.cancel(error);
        if (error)
            PEMO_LOG(3, "linkPortDesc:%s - m_serial.cancel  has exception ,errMsg:%s\n", desc.c_str(),
                     error.message().c_str());
        p->serial.close(error);
        if (error)
            PEMO_LOG(3, "linkPortDesc:%s - m_serial.close  has exception ,errMsg:%s\n", desc.c_str(),
                     error.message().c_str());
    };
    if (d->threadRunning && d->ioThread.get_id() != std::this_thread::get_id()) {
        // The port is closed on its own thread; the thread then runs out of work.
        boost::asio::post(d->ios, closePort);
        d->work.reset();
    } else {
        closePort();
        d->work.reset();
        d->ios.stop();
    }
    if (d->ioThread.joinable()) {
        PEMO_LOG(0, "NormalComController thread runningStatus:%d,-linkPortDesc:%s ", d->threadRunning ? 1 : 0, desc.c_str());
        if (d->ioThread.get_id() == std::this_thread::get_id())
            d->ioThread.detach();
        else
            d->ioThread.join();
    }
    PEMO_LOG(1, "~NormalComController destructing ok!-linkPortDesc:%s\n", desc.c_str());
}

void NormalComController::setComBaudRate(const std::uint64_t& baudRate)
{
    d->baudRate = baudRate;
}

std::uint64_t NormalComController::baudRate() const
{
    return d->baudRate;
}

void NormalComController::open()
{
    if (isOpen()) {
        setOpenState(true);
        return;
    }
    setOpenState(false);
    const std::string desc = getLinkPortDesc();
    const std::string portName = PEMO_TOOLS::getFirstValueOfSplitString(desc, "@");
    PEMO_LOG(0, "open,strSerialPortName:%s,m_nbaudRate:%u", portName.c_str(), static_cast<unsigned>(d->baudRate));
    const unsigned baudRate = static_cast<unsigned>(d->baudRate);
    // Once the I/O thread runs, the port is only touched there (a reopen for another
    // baud rate included).
    const bool opened = onIoThread([p = d, portName, baudRate] {
        std::lock_guard<std::mutex> lock(p->portMutex);
        try {
            boost::system::error_code openError;
            // An already open port (after close) stays open as it is.
            if (!p->serial.is_open())
                p->serial.open(portName, openError);
            using boost::asio::serial_port_base;
            p->serial.set_option(serial_port_base::baud_rate(baudRate));
            p->serial.set_option(serial_port_base::parity(serial_port_base::parity::none));
            p->serial.set_option(serial_port_base::stop_bits(serial_port_base::stop_bits::one));
            p->serial.set_option(serial_port_base::character_size(8));
            p->serial.set_option(serial_port_base::flow_control(serial_port_base::flow_control::none));
            if (!p->serial.is_open()) {
                PEMO_LOG(3, "open failed!- error_code:%d, errMsg:%s", openError.value(), openError.message().c_str());
                return false;
            }
        } catch (const std::exception& e) {
            boost::system::error_code ignored;
            p->serial.close(ignored);
            PEMO_LOG(3, "open exception,errMsg:%s", e.what());
            return false;
        }
        return true;
    });
    if (!opened)
        return;
    if (startReadDataThread())
        setOpenState(true);
    PEMO_LOG(0, "linkPortDesc: %s,ok!-m_emBaudRate:%d.", desc.c_str(), static_cast<int>(d->baudRate));
}

bool NormalComController::onIoThread(std::function<bool()> step)
{
    if (!d->threadRunning || d->ioThread.get_id() == std::this_thread::get_id())
        return step();
    auto done = std::make_shared<std::promise<bool>>();
    std::future<bool> result = done->get_future();
    boost::asio::post(d->ios, [step = std::move(step), done] { done->set_value(step()); });
    if (result.wait_for(kWriteTimeout) != std::future_status::ready) {
        PEMO_LOG(3, "linkPortDesc:%s - the I/O thread did not run the step in time", getLinkPortDesc().c_str());
        return false;
    }
    return result.get();
}

bool NormalComController::startReadDataThread()
{
    if (d->threadRunning) {
        // A reopen keeps the thread; it needs a read again only after a read error.
        if (!d->readPending)
            boost::asio::post(d->ios, [p = d, this] {
                if (!p->exitCommand)
                    read_from_serial();
            });
        return true;
    }
    if (d->ioThread.joinable())
        d->ioThread.join();
    d->exitCommand = false;
    if (!read_from_serial())
        return false;
    d->threadRunning = true;
    d->ioThread = std::thread([p = d, this] {
        ZelkBreakpad::installThreadCrashStack();
        pthread_setname_np(pthread_self(), "serial-io");
        try {
            p->ios.run();
        } catch (const boost::system::system_error& e) {
            PEMO_LOG(3, "initAsioIOServer errCode:%d,errMsg:%s ", e.code().value(), e.what());
        } catch (const std::exception& e) {
            PEMO_LOG(3, "initAsioIOServer,error msg:%s", e.what());
        }
        p->threadRunning = false;
        // A link destroyed on this thread is not touched again.
        if (!p->exitCommand)
            onIoServiceEnded();
    });
    return true;
}

bool NormalComController::read_from_serial()
{
    if (d->exitCommand || d->readPending.exchange(true))
        return true;
    d->block.fill(0);
    d->serial.async_read_some(boost::asio::buffer(d->block),
                              [p = d, this](const boost::system::error_code& error, std::size_t count) {
                                  p->readPending = false;
                                  if (p->exitCommand)
                                      return;
                                  handle_read(count, error.value(), error.message(),
                                              error == boost::asio::error::operation_aborted);
                              });
    return true;
}

void NormalComController::onIoServiceEnded()
{
    // The I/O service has ended (an error of the service itself): the link is closed.
    setOpenState(false);
    PEMO_LOG(0, "NormalComController's port:%s initAsioIOServer exit !\n", getLinkPortDesc().c_str());
}

void NormalComController::handle_read(std::size_t count, int errorValue, const std::string& errorText, bool aborted)
{
    if (d->exitCommand) {
        PEMO_LOG(1, "m_bIsThreadExitCmd ,linkPortDesc:%s", getLinkPortDesc().c_str());
        return;
    }
    if (aborted) {
        // A cancelled write took the read with it; the port itself is fine.
        read_from_serial();
        return;
    }
    if (errorValue != 0) {
        PEMO_LOG(3, "handle_read errCode:%d,errMsg:%s ", errorValue, errorText.c_str());
        // The loss is reported once, and only for an open link.
        if (isOpen()) {
            setOpenState(false);
            notifyDisconnect();
        }
        return;
    }
    PEMO_LOG(0, "handle_read ok!");
    if (count > 0) {
        PEMO_LOG_HEX(0, d->block.data(), static_cast<int>(count));
        PEMO_LOG(1, "recv data,curTotalSize:%d,recv.size:%d", static_cast<int>(getReadBufferSize()),
                 static_cast<int>(count));
        // The last owner may let go of the link inside this hand-over, on this thread:
        // the destructor then sets the stop flag, and nothing of the link is touched.
        const std::shared_ptr<Private> p = d;
        if (onAnalyze_recvDeviceData(std::string(p->block.data(), count)) == 0)
            PEMO_LOG(1, "Com package OK,timer and serial_port is will Cancel!");
        if (p->exitCommand)
            return;
    }
    if (!read_from_serial()) {
        PEMO_LOG(3, "handle_read error!");
        read_from_serial();
    }
}

int NormalComController::onAnalyze_recvDeviceData(const std::string& bytes)
{
    if (bytes.empty())
        return 55;
    appendReceived(bytes);
    return notifyAccesser(0);
}

std::uint64_t NormalComController::read(std::string& out, std::uint64_t offset, std::uint64_t length)
{
    if (!isOpen())
        return 0;
    return takeReceived(out, offset, length);
}

int NormalComController::write(const std::string& data, std::uint64_t offset, std::uint64_t length)
{
    const std::string desc = getLinkPortDesc();
    PEMO_LOG(1, "\nPemoSerialPort write_to_serial begin...,m_nbaudRate:%d", static_cast<int>(d->baudRate));
    clearReceived();
    const std::size_t start = static_cast<std::size_t>(std::min<std::uint64_t>(offset, data.size()));
    const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(length, data.size() - start));
    if (count == 0 || !d->serial.is_open() || !d->threadRunning) {
        PEMO_LOG(3, "Serialport writedata error len: %d, nWriteRet: %d, port: %s,error_code:%d,error_Msg",
                 static_cast<int>(count), 0, desc.c_str(), 0);
        return 206;
    }
    // The bytes go straight to the port's descriptor from the caller's thread, as the
    // network link writes its socket: the I/O thread may be handing a reply to the
    // transfer engine, which waits for the lock this caller holds, so a write that
    // waited for the I/O thread would stall until its time-out. Only the read is pending
    // there; the descriptor is opened and closed under the same lock.
    {
        std::lock_guard<std::mutex> lock(d->portMutex);
        const int fd = d->serial.native_handle();
        const auto deadline = std::chrono::steady_clock::now() + kWriteTimeout;
        std::size_t sent = 0;
        while (sent < count) {
            const ssize_t n = ::write(fd, data.data() + start + sent, count - sent);
            if (n > 0) {
                sent += static_cast<std::size_t>(n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
                pollfd entry{fd, POLLOUT, 0};
                if (left.count() > 0 && ::poll(&entry, 1, static_cast<int>(left.count())) > 0)
                    continue;
                PEMO_LOG(3, "write failed,error msg:%s", "time-out");
                return 206;
            }
            PEMO_LOG(3, "Serialport writedata error len: %d, nWriteRet: %d, port: %s,error_code:%d,error_Msg",
                     static_cast<int>(count), static_cast<int>(sent), desc.c_str(), errno);
            return 206;
        }
    }
    PEMO_LOG(1, "serialport writedata end!!! nLen: %d, nRet: %d, port: %s,m_nbaudRate:%d", static_cast<int>(count), 0,
             desc.c_str(), static_cast<int>(d->baudRate));
    return 0;
}

void NormalComController::close()
{
    setOpenState(false);
    PEMO_LOG(0, "NormalComController::close!-PortName: %s", getLinkPortDesc().c_str());
}
