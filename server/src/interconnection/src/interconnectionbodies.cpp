#include "pemointerconnectionwork/interconnectionbodies.h"

#include <pemologger/pemospdlog.h>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/utility.hpp>
#include <boost/serialization/vector.hpp>
#include <boost/serialization/version.hpp>

#include <boost/archive/impl/archive_serializer_map.ipp>
#include <boost/archive/impl/basic_text_iarchive.ipp>
#include <boost/archive/impl/text_iarchive_impl.ipp>

#include <cctype>
#include <sstream>

// The archive's field order of every record (one function serves both directions).
namespace boost {
namespace serialization {

template <class Archive>
void serialize(Archive& ar, INTER_ST::LocalNetCardDataInfo& r, unsigned)
{
    ar& r.localIP& r.localIPMask& r.localIPGateway;
}

template <class Archive>
void serialize(Archive& ar, INTER_ST::PemoServerInfo& r, unsigned)
{
    ar& r.interVersion& r.externalServerVersion& r.ipAddresses& r.hostName& r.nReserved& r.serverKey
        & r.isConnectDeviceOfRemotePemoServer& r.netCards& r.deviceKeys;
}

template <class Archive>
void serialize(Archive& ar, INTER_ST::ST_LanAdditionalInfo& r, unsigned)
{
    ar& r.communicationIp& r.communicationPort& r.subnetMask& r.netGateway& r.localNetCardIp;
}

template <class Archive>
void serialize(Archive& ar, INTER_ST::ST_UsbAdditionalInfo& r, unsigned)
{
    ar& r.usbCommunicationName;
}

template <class Archive>
void serialize(Archive& ar, INTER_ST::ST_ComAdditionalInfo& r, unsigned)
{
    ar& r.comName& r.baudRate;
}

template <class Archive>
void serialize(Archive& ar, INTER_ST::ST_IPCAdditionalInfo& r, unsigned)
{
    ar& r.communicationIp& r.communicationPort;
}

template <class Archive>
void serialize(Archive& ar, INTER_ST::CascadeData& r, unsigned)
{
    ar& r.linkPortDesc& r.cascadeDeviceKey& r.moduleId& r.firstSenderSN& r.maxHugePacketLen& r.deviceProductName
        & r.communicationProtocol& r.deviceMacAddr& r.linkType& r.lanAdditional& r.usbAdditional& r.comAdditional
        & r.ipcAdditional;
}

template <class Archive>
void serialize(Archive& ar, INTER_ST::DevicePortData& r, unsigned)
{
    ar& r.serverInfo& r.devChangeType& r.deviceKey& r.linkPortDesc& r.linkType& r.cascadeDatas& r.strLocalNetCardIp
        & r.deviceLinkStatus;
}

template <class Archive>
void serialize(Archive& ar, UdpDataInfo& r, unsigned)
{
    ar& r.deviceKey& r.requestResultType;
}

template <class Archive>
void serialize(Archive& ar, PemoDeviceData& r, unsigned)
{
    ar& r.m_serverInfo& r.m_devMap& r.m_remoteServerCmdType& r.m_udpDataInfo;
}

} // namespace serialization
} // namespace boost

BOOST_CLASS_VERSION(INTER_ST::LocalNetCardDataInfo, 221)
BOOST_CLASS_VERSION(INTER_ST::PemoServerInfo, 221)
BOOST_CLASS_VERSION(INTER_ST::ST_LanAdditionalInfo, 221)
BOOST_CLASS_VERSION(INTER_ST::ST_UsbAdditionalInfo, 221)
BOOST_CLASS_VERSION(INTER_ST::ST_ComAdditionalInfo, 221)
BOOST_CLASS_VERSION(INTER_ST::ST_IPCAdditionalInfo, 221)
BOOST_CLASS_VERSION(INTER_ST::CascadeData, 221)
BOOST_CLASS_VERSION(INTER_ST::DevicePortData, 221)
BOOST_CLASS_VERSION(UdpDataInfo, 221)
BOOST_CLASS_VERSION(PemoDeviceData, 221)

namespace {

constexpr unsigned kClassVersion = 221;
const char kSignature[] = "serialization::archive";

// A text input archive for datagrams: every element count and string length must fit
// into the text still unread (each element takes at least two characters), checked
// before anything is allocated; class versions above this system's read as its own.
class BoundedTextIArchive : public boost::archive::text_iarchive_impl<BoundedTextIArchive>
{
public:
    BoundedTextIArchive(std::istringstream& stream, std::size_t total)
        : boost::archive::text_iarchive_impl<BoundedTextIArchive>(stream, boost::archive::no_header),
          m_stream(stream),
          m_total(total)
    {
        // The header is read once the bounds are known.
        init();
    }

private:
    friend class boost::archive::detail::interface_iarchive<BoundedTextIArchive>;
    friend class boost::archive::detail::common_iarchive<BoundedTextIArchive>;
    friend class boost::archive::basic_text_iarchive<BoundedTextIArchive>;
    friend class boost::archive::load_access;
    using Base = boost::archive::text_iarchive_impl<BoundedTextIArchive>;

    std::size_t remaining() const
    {
        const std::streamoff at = m_stream.tellg();
        if (at < 0 || static_cast<std::size_t>(at) > m_total)
            return 0;
        return m_total - static_cast<std::size_t>(at);
    }
    static void refuse()
    {
        throw std::length_error("a count or length runs beyond the text");
    }

    template <class T>
    void load(T& t)
    {
        Base::load(t);
    }
    void load(boost::archive::version_type& t)
    {
        unsigned v = 0;
        Base::load(v);
        t = boost::archive::version_type(v > kClassVersion ? kClassVersion : v);
    }
    void load(boost::serialization::item_version_type& t)
    {
        unsigned v = 0;
        Base::load(v);
        t = boost::serialization::item_version_type(v > kClassVersion ? kClassVersion : v);
    }
    void load(boost::serialization::collection_size_type& t)
    {
        std::size_t count = 0;
        Base::load(count);
        if (count > remaining() / 2)
            refuse();
        t = boost::serialization::collection_size_type(count);
    }
    void load(std::string& s)
    {
        std::size_t size = 0;
        Base::load(size);
        if (size >= remaining())
            refuse();
        is.get(); // the blank before the characters
        s.resize(size);
        if (size > 0)
            is.read(&s[0], static_cast<std::streamsize>(size));
        if (!is)
            refuse();
    }

    std::istringstream& m_stream;
    std::size_t m_total;
};

// The archive library version of a text: the number after the signature; -1 when the
// text does not begin with the signature.
long headerLibraryVersion(const std::string& text)
{
    std::istringstream in(text);
    std::size_t length = 0;
    if (!(in >> length) || length != sizeof(kSignature) - 1 || in.get() != ' ')
        return -1;
    std::string signature(length, '\0');
    if (!in.read(&signature[0], static_cast<std::streamsize>(length)) || signature != kSignature)
        return -1;
    long version = -1;
    if (!(in >> version) || version < 0)
        return -1;
    return version;
}

} // namespace

template class boost::archive::detail::archive_serializer_map<BoundedTextIArchive>;
template class boost::archive::basic_text_iarchive<BoundedTextIArchive>;
template class boost::archive::text_iarchive_impl<BoundedTextIArchive>;

std::string UdpDataInfo::toString() const
{
    return ", deviceKey: " + deviceKey + ", requestResultType: " + std::to_string(static_cast<int>(requestResultType));
}

std::string PemoDeviceData::toString() const
{
    return " m_serverInfo: " + m_serverInfo.toString() + ", m_devMap: " + ", m_remoteServerCmdType: "
        + std::to_string(m_remoteServerCmdType) + ", m_udpDataInfo: " + m_udpDataInfo.toString();
}

int UdpProtoAnalyze::serialize_DeviceListData(PemoDeviceData& data, std::string& text) const
{
    try {
        std::ostringstream out;
        {
            boost::archive::text_oarchive archive(out, 0);
            const PemoDeviceData& record = data;
            archive << record;
        }
        std::string written = out.str();
        // The library writes its own version after the signature; peers read 15.
        const std::string head = std::to_string(sizeof(kSignature) - 1) + " " + kSignature + " ";
        if (written.compare(0, head.size(), head) != 0)
            throw std::runtime_error("unexpected archive header");
        std::size_t end = head.size();
        while (end < written.size() && std::isdigit(static_cast<unsigned char>(written[end])))
            ++end;
        written.replace(head.size(), end - head.size(), std::to_string(kArchiveLibraryVersion));
        text = std::move(written);
        return 0;
    } catch (const std::exception& e) {
        PEMO_LOG(3, "PemoDeviceData:%s, errorMsg:%s", data.toString().c_str(), e.what());
        return kArchiveError;
    }
}

int UdpProtoAnalyze::unserialize_DeviceListData(const std::string& text, PemoDeviceData& data) const
{
    try {
        const long version = headerLibraryVersion(text);
        if (version < 0)
            throw boost::archive::archive_exception(boost::archive::archive_exception::invalid_signature);
        if (version > static_cast<long>(kArchiveLibraryVersion))
            throw boost::archive::archive_exception(boost::archive::archive_exception::unsupported_version);
        std::istringstream in(text);
        BoundedTextIArchive archive(in, text.size());
        archive >> data;
        return 0;
    } catch (const std::exception& e) {
        PEMO_LOG(3, "error,unserialize_ServerInfo, errorMsg:%s", e.what());
        return kArchiveError;
    }
}
