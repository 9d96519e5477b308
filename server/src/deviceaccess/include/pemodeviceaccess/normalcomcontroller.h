#pragma once

// NormalComController: the link to a device on a serial port (link type 2), on the
// serial port of Boost.Asio with an I/O thread of its own. The descriptor is
// "<port>@<server description>"; on Linux the port is a device path (/dev/ttyS0,
// /dev/ttyUSB0, a pseudo-terminal).
//
// open() applies the baud rate set with setComBaudRate, 8 data bits, no parity, one
// stop bit and no flow control. close() only marks the link closed and keeps the
// port, its pending read and the I/O thread, so the device finder can probe several
// baud rates on one object; only destruction closes the port. write() first drops
// every unread received byte, so the next reply starts in an empty buffer.
//
// Result codes: write 0 sent, 206 failed; onAnalyze_recvDeviceData 55 for no bytes.

#include "comcontrollerbase.h"

#include <functional>
#include <memory>

class PEMODEVICEACCESS_EXPORT NormalComController : public ComControllerBase
{
public:
    explicit NormalComController(const std::string& linkPortDesc);
    ~NormalComController() override;

    int onAnalyze_recvDeviceData(const std::string& bytes) override;
    void open() override;
    void close() override;
    std::uint64_t read(std::string& out, std::uint64_t offset, std::uint64_t length) override;
    int write(const std::string& data, std::uint64_t offset, std::uint64_t length) override;
    void setComBaudRate(const std::uint64_t& baudRate) override;

    std::uint64_t baudRate() const;

private:
    struct Private;
    bool startReadDataThread();
    // Runs step on the I/O thread and waits for its result (bounded); in place while no
    // I/O thread runs or when called on it.
    bool onIoThread(std::function<bool()> step);
    bool read_from_serial();
    void handle_read(std::size_t count, int errorValue, const std::string& errorText, bool aborted);
    void onIoServiceEnded();

    // Shared with the I/O thread and the pending handlers, which outlive the link when
    // its last owner lets go on the I/O thread itself.
    std::shared_ptr<Private> d;
};
