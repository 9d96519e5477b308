/*
 * Receives the reports that linked devices send on their own over UDP and passes them on to the
 * clients. init binds the socket, queues the first receive and starts one thread that runs the I/O
 * context; after that the handlers ask for the next datagram themselves, once the one in hand is
 * dealt with. handle checks the sender against the device map, parses the datagram, forwards its
 * whole reports and acknowledges two of the codes to the device. unInit stops the context and
 * joins the thread before it frees the socket and the timer, because the handlers use both.
 */
#include "pemoserverdiscovery/autoreportaccepter.h"

#include <zelkbreakpad/threadcrashstack.h>
#include <pthread.h>

#include "pemoserverdiscovery/portchange.h"
#include "pemoserverdiscovery/devmapmgr.h"

#include <pemologger/pemospdlog.h>
#include <pemoserverclientconn/tcpconnectionclient.h>
#include <pemoservercfg/servercfg.h>
#include <pemoservercore/inter_st_responses.h>
#include <pemoserverprotoanalyze/protodefine.h>
#include <pemoserverprotoanalyze/protostub.h>

#include <boost/asio.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <vector>

using boost::asio::ip::udp;
using namespace INTER_ST;

namespace {

constexpr char kReportTag[] = "3rdKorvo-proto";
constexpr std::uint8_t kAckCodeA = 16;
constexpr std::uint8_t kAckCodeB = 22;
// Limits the intake to about 100 handled datagrams per second (1000 ms / 10 ms). Empty and
// overlong datagrams skip the pause.
constexpr auto kPauseAfterDatagram = std::chrono::milliseconds(10);

} // namespace

// The socket lives on an I/O context that only the receive thread runs; unInit stops
// the context, which ends a pending receive at once.
struct AutoReportAccepter::Private
{
    boost::asio::io_context io;
    std::unique_ptr<udp::socket> socket;
    std::unique_ptr<boost::asio::steady_timer> pause;
    std::shared_ptr<ProtoStub> proto;
    // One byte more than the largest accepted datagram, so that a longer one shows.
    std::array<char, kMaxDatagram + 1> buffer{};
    // Filled in by the receive together with the buffer, so it names the sender of the datagram in
    // hand until the next receive starts; handle answers to it.
    udp::endpoint sender;
    std::atomic<bool> stop{false};

    void receiveNext();
    void onDatagram(const boost::system::error_code& error, std::size_t size);
    void handle(const std::string& datagram);
};

AutoReportAccepter* AutoReportAccepter::instance()
{
    static std::once_flag once;
    static AutoReportAccepter* accepter = nullptr;
    // Nothing here deletes the object, so its destructor does not end the thread at exit; an
    // explicit unInit does.
    std::call_once(once, [] { accepter = new AutoReportAccepter(); });
    return accepter;
}

AutoReportAccepter::AutoReportAccepter() : d(std::make_unique<Private>()) {}

AutoReportAccepter::~AutoReportAccepter()
{
    unInit();
}

bool AutoReportAccepter::init()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    PEMO_LOG(1, "AutoReportAccepter  init ...");
    if (m_thread)
        return true;
    const std::uint16_t port = ServerCfg::instance().getDeviceAutoReportPort();
    try {
        // A stopped context stays stopped: without the restart, run would return at once when init
        // follows an unInit.
        d->io.restart();
        d->proto = std::make_shared<ProtoStub>();
        d->socket = std::make_unique<udp::socket>(d->io);
        d->socket->open(udp::v4());
        d->socket->bind(udp::endpoint(boost::asio::ip::address_v4::any(), port));
        d->pause = std::make_unique<boost::asio::steady_timer>(d->io);
    } catch (const std::exception& error) {
        PEMO_LOG(3, "recv buf data=[%s]", error.what());
        // m_thread is still empty at this point, so a later init goes through all the steps again.
        d->socket.reset();
        return false;
    }
    d->stop = false;
    // The first receive is queued before the thread starts, since run returns as soon as the
    // context has no work. The stop flag has to be cleared first, because receiveNext does nothing
    // while it is set.
    d->receiveNext();
    m_thread = std::make_shared<std::thread>([this] {
        ZelkBreakpad::installThreadCrashStack();
        pthread_setname_np(pthread_self(), "auto-report");
        while (!d->stop) {
            // An exception that leaves run does not stop the context, so the loop can run it again
            // without a restart. A normal return ends the thread.
            try {
                d->io.run();
                break;
            } catch (const std::exception& error) {
                PEMO_LOG(3, "recv buf data=[%s]", error.what());
            }
        }
    });
    PEMO_LOG(1, "AutoReportAccepter  init ok!");
    return true;
}

void AutoReportAccepter::unInit()
{
    // Held through the join, so that no init can overlap the teardown. The handlers must therefore
    // not take this mutex.
    std::lock_guard<std::mutex> lock(m_mutex);
    d->stop = true;
    d->io.stop();
    if (m_thread) {
        PEMO_LOG(0, "AutoReportAccepter Thread running:%d ", m_thread->joinable() ? 1 : 0);
        if (m_thread->joinable())
            m_thread->join();
        m_thread.reset();
    }
    if (d->socket) {
        boost::system::error_code ignored;
        d->socket->close(ignored);
        d->socket.reset();
    }
    d->pause.reset();
    PEMO_LOG(1, "AutoReportAccepter unInit ok!");
}

void AutoReportAccepter::Private::receiveNext()
{
    if (stop || !socket)
        return;
    socket->async_receive_from(boost::asio::buffer(buffer), sender,
                               [this](const boost::system::error_code& error, std::size_t size) { onDatagram(error, size); });
}

void AutoReportAccepter::Private::onDatagram(const boost::system::error_code& error, std::size_t size)
{
    if (stop || error == boost::asio::error::operation_aborted)
        return;
    if (error) {
        PEMO_LOG(3, "recv buf data=[%s]", error.message().c_str());
        pause->expires_after(kPauseAfterDatagram);
        pause->async_wait([this](const boost::system::error_code&) { receiveNext(); });
        return;
    }
    // An empty datagram and one longer than the limit are ignored at once.
    if (size == 0 || size > kMaxDatagram) {
        receiveNext();
        return;
    }
    try {
        handle(std::string(buffer.data(), size));
    } catch (const std::exception& failure) {
        PEMO_LOG(3, "recv buf data=[%s]", failure.what());
    }
    pause->expires_after(kPauseAfterDatagram);
    pause->async_wait([this](const boost::system::error_code&) { receiveNext(); });
}

void AutoReportAccepter::Private::handle(const std::string& datagram)
{
    const std::string address = sender.address().to_string();
    PEMO_LOG_HEX(0, datagram);
    // The device is looked up by its address and the configured connect port, not by the port it
    // sent from: a report from port 40000 with 8000 configured is looked up as the address with
    // ":8000".
    const std::string portText = address + ":" + std::to_string(ServerCfg::instance().getConnectToDevicePort());
    std::string linkPortDesc;
    makeLinkPortDesc(linkPortDesc, portText);
    // Only devices this server is linked to may report; anything else could inject
    // reports into every client or use the server as a reflector.
    if (!sender.address().is_v4() || !DevMapMgr::instance()->hasDevice(linkPortDesc)) {
        PEMO_LOG(2, "auto report from unknown sender %s:%d dropped", address.c_str(), static_cast<int>(sender.port()));
        return;
    }
    const std::string deviceKey = DevMapMgr::instance()->getDeviceKeyByPortName(linkPortDesc);

    // Every datagram is parsed on its own: UDP keeps the boundaries, and pieces of
    // different senders must never be joined.
    std::string bytes = datagram;
    std::vector<ST_DeviceAutoReportResponseInfo> reports;
    proto->analyze_DeviceReportData(bytes, kReportTag, reports);
    for (const ST_DeviceAutoReportResponseInfo& report : reports) {
        // One datagram can hold several reports, and unInit waits for this thread, so the stop is
        // tested before each of them.
        if (stop)
            return;
        // Only whole reports whose checksum fits are forwarded or acknowledged.
        if (report.nAck != 0 || !report.bNeedAck || !report.pResponseData || !report.pAckFrame)
            continue;
        auto reply = std::make_shared<DeviceAutoReport_Response>();
        reply->setErrorCode(0, 1, 0);
        reply->m_response = *report.pResponseData;
        reply->proxyLabelNo = 0;
        reply->packagekey_ = AUTO_CONNECT_DEVICE_CLIENT_KEY;
        reply->m_strLinkPortDesc = portText;
        reply->m_strDeviceKey = deviceKey;
        reply->m_strProtocolTag = kReportTag;
        TCPConnectionClient::instance()->responseToClient(portText, reply);

        // Reports with other codes are forwarded without an answer to the device.
        const std::uint8_t code = report.pResponseData->code;
        if ((code == kAckCodeA || code == kAckCodeB) && !report.pAckFrame->empty()) {
            // Goes to the endpoint the datagram came from, whose port can differ from the one in
            // portText.
            socket->send_to(boost::asio::buffer(*report.pAckFrame), sender);
            PEMO_LOG_HEX(0, *report.pAckFrame);
            PEMO_LOG(1, "AutoReportAccepter  response to device end...!  \n");
        }
    }
}
