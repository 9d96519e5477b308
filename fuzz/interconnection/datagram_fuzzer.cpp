// Datagrams of arbitrary bytes through every reader of the server interconnection: the
// peer trailer check, the framed-packet checks with each decoder (against a registry
// that knows the claimed sender), the JSON bodies and the bounded text-archive reader.

#include <pemointerconnectionwork/hlhtnotifiertool.h>
#include <pemointerconnectionwork/interconnectionbodies.h>
#include <pemointerconnectionwork/peerpolicy.h>
#include <pemointerconnectionwork/remoteserverinfomanager.h>
#include <pemologger/pemospdlog.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

INTER_ST::PemoServerInfo record(const std::string& key, const std::string& ip)
{
    INTER_ST::PemoServerInfo info;
    info.interVersion = 221;
    info.externalServerVersion = "V1";
    info.hostName = "h";
    info.serverKey = key;
    info.ipAddresses = {ip};
    info.netCards = {{ip, "255.0.0.0", "10.0.0.254"}};
    return info;
}

// The environment holds the address of the registry member, so the registry is declared before the
// notifier and therefore destroyed after it. A copied Harness would still point at the first one's
// registry.
struct Harness
{
    Harness()
    {
        PemoSpdLog::getLoger().setLevelThreshold(6);
        InterConnectionEnvironment env;
        env.serverKey = "self";
        env.registry = &registry;
        env.localServerInfo = [](INTER_ST::PemoServerInfo& info, const std::string&) { info = record("self", "10.0.0.1"); };
        env.localAddresses = [] { return std::vector<std::string>{"10.0.0.1"}; };
        env.ping = [](const std::string&) { return true; };
        // A fixed time, the same as the policy's below, lets a saved input repeat the same run.
        env.clock = [] { return std::uint64_t(1000); };
        // The weak pointer is empty, so locking it gives null: the notifier runs without a work
        // object behind it.
        notifier = std::make_shared<HLHTNotifierTool>(std::weak_ptr<InterConnectionWork_Stub>(), env);
        local = record("self", "10.0.0.1");
    }
    RemoteServerInfoManager registry;
    std::shared_ptr<HLHTNotifierTool> notifier;
    INTER_ST::PemoServerInfo local;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Harness harness;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    std::string opened = bytes;
    static const PeerPolicy policy("10.0.0.0/8", "secret", "fuzz", [] { return std::uint64_t(1000); });
    // What open leaves in its string on success must be a prefix of the input, shorter by at least
    // kMacLength. A refusal sets no condition on the string.
    if (policy.open("10.0.0.9", opened) && (opened.size() + PeerPolicy::kMacLength > bytes.size() || bytes.compare(0, opened.size(), opened) != 0))
        __builtin_trap();

    harness.registry.clearAllRemoteServerInfo();
    harness.registry.addNewRemoteServerInfo(record("peer", "10.0.0.9"), "10.0.0.9");
    harness.notifier->dispatchFramedPacket(bytes, harness.local, "10.0.0.9");
    std::string framed("\x97\x1C\x00\x00\x00\xDD", 6);
    // Arbitrary bytes rarely carry a matching head and checksum, so the input is also wrapped as
    // the body of a packet for each type from 1 to 8. The checksum is added last, once head and
    // body are in place.
    for (unsigned short type = 1; type <= 8; ++type) {
        HLHTNotifierTool::Packet packet;
        HLHTNotifierTool::encodePackageHead(packet, type);
        packet.insert(packet.end(), bytes.begin(), bytes.end());
        HLHTNotifierTool::encodePackageCheckSum(packet);
        harness.notifier->dispatchFramedPacket(std::string(packet.begin(), packet.end()), harness.local, "10.0.0.9");
    }

    std::string error;
    INTER_ST::DevicePortData device;
    decodeJsonBody(bytes, device, error);
    DeviceOnlineStatusBody status;
    decodeJsonBody(bytes, status, error);

    PemoDeviceData archive;
    UdpProtoAnalyze packer;
    // Zero means success in both directions. Whatever the reader accepts the writer must be able
    // to write, but the two texts are not compared.
    if (packer.unserialize_DeviceListData(bytes, archive) == 0) {
        std::string again;
        if (packer.serialize_DeviceListData(archive, again) != 0)
            __builtin_trap();
    }
    return 0;
}
