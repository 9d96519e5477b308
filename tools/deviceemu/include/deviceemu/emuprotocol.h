#pragma once

// The device side of the frame protocol, written apart from the server's own frame
// code so that tests check one implementation against the other.
//
// An emulated device answers request frames (55 AA ...) with reply frames
// (AA 55 ...): register reads and writes of the third generation, and those of the
// extended protocol, whose frames carry an 18 + E byte header from offset 18.
// Registers are plain memory, one address space per cascade position. Some
// addresses answer what the server's device finder asks:
//   register 0, 68 bytes: the cascade block of the device at the destination address;
//   register 2, 2 bytes: the model id (the serial-port probe);
//   register 0x14000000, 88 bytes: the device name.
// A request to a destination with no device behind it gets no answer.

#include "deviceemu/devicecommands.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace DeviceEmu {

constexpr std::uint32_t kCascadeRegister = 0x00000000;
constexpr std::uint32_t kModelIdRegister = 0x00000002;
constexpr std::uint32_t kDeviceNameRegister = 0x14000000;
constexpr std::size_t kCascadeBlockSize = 68;
constexpr std::size_t kDeviceNameSize = 88;
constexpr std::uint8_t kBroadcastDestination = 0xFF;

// Identity of one device in a cascade.
struct CascadeIdentity
{
    std::uint16_t modelId = 0x7506;
    std::uint16_t protocolVersion = 0x0103;
    std::uint16_t maxHugePacketLen = 1024; // 0 leaves byte 6 without its 0xA8 mark
    std::array<std::uint8_t, 8> serial{};
    std::array<std::uint8_t, 6> mac{};
    bool hasMac = true;
    std::string name = "Emulated device";
};

// The 68 data bytes a device answers to the cascade query.
std::string cascadeBlock(const CascadeIdentity& identity);

// 0x5555 plus the bytes from offset 2 up to the checksum, cut to 16 bits.
std::uint16_t frameChecksum(const std::string& frame);
// Writes the checksum into the last two bytes.
void sealFrame(std::string& frame);
bool frameChecksumFits(const std::string& frame);

// Which protocol the device reads requests in.
enum class ProtocolMode {
    Auto,          // decided per frame (see RequestFrameReader)
    ThirdOnly,
    ExtendedOnly
};

// Collects frames out of the byte stream a device receives. Requests begin 55 AA:
// a write is its length field plus 20 bytes long, a read 20 bytes (third
// generation) or 38 + E bytes (extended; E at byte 35), told apart by which of the
// two carries a fitting checksum. Frames beginning AA 55 are the acknowledgements a
// server sends for pushed reports. Bytes that start no frame are skipped.
class RequestFrameReader
{
public:
    explicit RequestFrameReader(ProtocolMode mode = ProtocolMode::Auto) : m_mode(mode) {}
    void feed(const char* data, std::size_t size);
    bool next(std::string& frame, bool& isAck);
    std::size_t bufferedSize() const { return m_buffer.size(); }

private:
    ProtocolMode m_mode;
    std::string m_buffer;
};

// One request as the device understood it.
struct RequestRecord
{
    std::uint8_t label = 0;
    std::uint8_t destination = 0;
    std::uint8_t code = 0;
    std::uint32_t registerAddress = 0;
    std::uint32_t length = 0;       // read: bytes wanted (payload); write: payload bytes
    bool extended = false;
    std::uint32_t packetSum = 0;    // extended frames only
    std::uint32_t sequence = 0;     // extended frames only
    bool checksumOk = true;
    bool answered = false;
    ReplyFault fault = ReplyFault::None; // how the reply goes out (see replyfaults.h)
};

// Register memory and identities of a device with its cascade, and per position what it
// keeps of the desktop's device commands; thread-safe.
class DeviceState
{
public:
    explicit DeviceState(std::vector<CascadeIdentity> cascade, const CommandOptions& commands = CommandOptions());

    std::string readMemory(std::uint8_t position, std::uint32_t address, std::size_t length) const;
    void writeMemory(std::uint8_t position, std::uint32_t address, const std::string& bytes);
    std::size_t cascadeCount() const;
    CascadeIdentity identity(std::uint8_t position) const;

    // The answer to one request frame, or nothing when the device stays silent
    // (a bad checksum, no device at the destination). record describes the request.
    std::optional<std::string> answerRequest(const std::string& frame, ProtocolMode mode, RequestRecord& record);
    // The fault a record just completed at this position asks for its reply.
    ReplyFault takeReplyFault(std::uint8_t position);

    // The device commands of a position: the records received, in arrival order, and
    // the stored document ("" when none).
    std::vector<ReceivedRecord> receivedRecords(std::uint8_t position) const;
    std::string document(std::uint8_t position) const;
    std::uint32_t storeCount(std::uint8_t position) const;
    // What every position holds beyond the records, from now on (see HeldState).
    void setHeldState(const HeldState& state);
    // A position's part of the state file, as a JSON object.
    std::string commandStateJson(std::uint8_t position) const;

private:
    std::string readRegisters(std::uint8_t position, std::uint32_t address, std::size_t length) const;
    std::string readLocked(std::uint8_t position, std::uint32_t address, std::size_t length) const;
    void writeLocked(std::uint8_t position, std::uint32_t address, const std::string& bytes);

    mutable std::mutex m_mutex;
    std::vector<CascadeIdentity> m_cascade;
    std::vector<DeviceCommands> m_commands;
    // position -> page start -> 64 KiB page
    std::map<std::uint8_t, std::map<std::uint32_t, std::string>> m_memory;
};

// The discovery answer: "rpTolvu:" padded to 28 bytes, bytes 24..27 the connected
// host's IPv4 (least significant octet first; 0 when none). hostIp is in host order.
std::string discoveryReply(std::uint32_t connectedHostIp);
bool isDiscoveryRequest(const char* data, std::size_t size);

// A report the device pushes: 55 AA, packet type 0x32 at byte 11, the 18-byte
// extended header (PacketSum, sequence) and the payload.
std::string pushedReport(std::uint8_t code, const std::string& payload, std::uint8_t label = 0,
                         std::uint32_t packetSum = 1, std::uint32_t sequence = 0);

} // namespace DeviceEmu
