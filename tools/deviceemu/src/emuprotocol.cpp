/*
 * Builds and parses the frames of the emulated protocol and keeps the memory they read and write.
 * RequestFrameReader cuts a byte stream into frames; DeviceState::answerRequest() decodes one,
 * carries it out on the device at its cascade position and returns the sealed reply. Memory is
 * stored in pages per position, and writes through writeMemory() are also shown to that position's
 * command object. DeviceState's public methods take its mutex, while the methods ending in Locked
 * leave that to their caller. Free functions build discovery replies and pushed reports.
 */
#include "deviceemu/emuprotocol.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace DeviceEmu {

namespace {

constexpr std::uint32_t kPageSize = 0x10000;
constexpr std::size_t kHeaderSize = 18;

// Goes through unsigned char because a plain char may be signed, and 0xAA would then widen to a
// negative number.
unsigned u8(const std::string& s, std::size_t i)
{
    return static_cast<unsigned char>(s[i]);
}

// Low byte first: 34 12 reads as 0x1234. The caller makes sure that both bytes exist.
std::uint32_t le16(const std::string& s, std::size_t i)
{
    return u8(s, i) | (u8(s, i + 1) << 8);
}

std::uint32_t le32(const std::string& s, std::size_t i)
{
    return le16(s, i) | (le16(s, i + 2) << 16);
}

void put16(std::string& s, std::size_t i, std::uint32_t v)
{
    s[i] = static_cast<char>(v & 0xFF);
    s[i + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& s, std::size_t i, std::uint32_t v)
{
    put16(s, i, v & 0xFFFF);
    put16(s, i + 2, v >> 16);
}

// Tests the first length bytes, so the buffer may hold more behind them. The two head bytes and
// the checksum itself are left out of the sum. A 20-byte frame whose only other nonzero byte is a
// 1 sums to 0x5556 and ends in 56 55.
bool checksumOver(const std::string& buffer, std::size_t length)
{
    if (buffer.size() < length || length < 20)
        return false;
    unsigned sum = 0x5555;
    for (std::size_t i = 2; i + 2 < length; ++i)
        sum += u8(buffer, i);
    return (sum & 0xFFFF) == le16(buffer, length - 2);
}

// A reply to a request: heads AA 55, the request's label, addresses exchanged, the
// other fixed fields copied, then data and checksum.
std::string replyTo(const std::string& request, const std::string& data)
{
    std::string reply(20 + data.size(), '\0');
    reply[0] = static_cast<char>(0xAA);
    reply[1] = 0x55;
    reply[2] = 0;
    reply[3] = request[3];
    reply[4] = request[5];
    reply[5] = request[4];
    // These ten bytes include the code at 10 and the register address at 12, so the reply repeats
    // both. The request must be at least 16 bytes long, which answerRequest() has checked.
    std::memcpy(&reply[6], request.data() + 6, 10);
    put16(reply, 16, static_cast<std::uint32_t>(data.size()));
    std::memcpy(&reply[18], data.data(), data.size());
    sealFrame(reply);
    return reply;
}

} // namespace

// Lays an identity out at fixed offsets in a block that starts as zeros. An optional value is
// written together with the marker byte in front of it, so a missing packet length or MAC leaves
// both marker and value zero.
std::string cascadeBlock(const CascadeIdentity& identity)
{
    std::string block(kCascadeBlockSize, '\0');
    put16(block, 2, identity.modelId);
    put16(block, 4, identity.protocolVersion);
    if (identity.maxHugePacketLen != 0) {
        block[6] = static_cast<char>(0xA8);
        put16(block, 7, identity.maxHugePacketLen);
    }
    std::memcpy(&block[22], identity.serial.data(), identity.serial.size());
    if (identity.hasMac) {
        block[61] = static_cast<char>(0xA8);
        std::memcpy(&block[62], identity.mac.data(), identity.mac.size());
    }
    return block;
}

std::uint16_t frameChecksum(const std::string& frame)
{
    unsigned sum = 0x5555;
    for (std::size_t i = 2; i + 2 < frame.size(); ++i)
        sum += u8(frame, i);
    return static_cast<std::uint16_t>(sum & 0xFFFF);
}

// Has to be the last step in building a frame, since a later change to a byte from index 2 on
// would no longer match the sum. The frame must already have its final size, with two bytes
// reserved at the end.
void sealFrame(std::string& frame)
{
    put16(frame, frame.size() - 2, frameChecksum(frame));
}

bool frameChecksumFits(const std::string& frame)
{
    return checksumOver(frame, frame.size());
}

// Accepts pieces of any size; incomplete frames stay in the buffer until next() finds the rest.
void RequestFrameReader::feed(const char* data, std::size_t size)
{
    m_buffer.append(data, size);
}

// Returns false when more bytes are needed and leaves what has arrived in place. Call it until it
// returns false, as one feed() may complete several frames.
bool RequestFrameReader::next(std::string& frame, bool& isAck)
{
    for (;;) {
        if (m_buffer.size() < 2)
            return false;
        const bool request = u8(m_buffer, 0) == 0x55 && u8(m_buffer, 1) == 0xAA;
        const bool ack = u8(m_buffer, 0) == 0xAA && u8(m_buffer, 1) == 0x55;
        if (!request && !ack) {
            // Drops a single byte, so a head that starts at the very next byte is still found.
            m_buffer.erase(0, 1);
            continue;
        }
        if (m_buffer.size() < 20)
            return false;
        // 18 bytes of head and fields plus 2 of checksum surround the data: a length field of 4
        // means a 24-byte frame.
        std::size_t length = le16(m_buffer, 16) + 20;
        // In a read request the length field says how much is wanted, not how much follows, so the
        // frame size must be found another way. A checksum that fits after 20 bytes marks the
        // short form, unless the mode rules that form out.
        if (request && u8(m_buffer, 10) == 0) {
            const bool third = m_mode != ProtocolMode::ExtendedOnly && checksumOver(m_buffer, 20);
            if (third) {
                length = 20;
            } else if (m_mode == ProtocolMode::ThirdOnly) {
                m_buffer.erase(0, 1);
                continue;
            } else {
                // The extended size depends on byte 35, so 36 bytes must be present first. A value
                // of 4 there gives 42 bytes: 18 fixed, 18 of header, 4 extra and 2 of checksum.
                if (m_buffer.size() < 36)
                    return false;
                length = 38 + u8(m_buffer, 35);
            }
        }
        if (m_buffer.size() < length)
            return false;
        // Requests other than reads are passed on even with a wrong checksum, so answerRequest()
        // can record them with checksumOk false.
        if (!checksumOver(m_buffer, length) && !(request && u8(m_buffer, 10) != 0)) {
            // Not a frame after all: resynchronise behind its head.
            m_buffer.erase(0, 1);
            continue;
        }
        frame = m_buffer.substr(0, length);
        m_buffer.erase(0, length);
        isAck = ack;
        return true;
    }
}

DeviceState::DeviceState(std::vector<CascadeIdentity> cascade, const CommandOptions& commands)
    : m_cascade(std::move(cascade))
{
    for (std::size_t p = 0; p < m_cascade.size(); ++p) {
        // The stored document of a device is found again by its serial number.
        std::string name = "device";
        // Two hex digits per byte keep the name's length fixed for a given serial size: a serial
        // starting E0 55 gives "devicee055...".
        for (std::uint8_t b : m_cascade[p].serial) {
            char digits[3];
            std::snprintf(digits, sizeof digits, "%02x", b);
            name += digits;
        }
        m_commands.emplace_back(m_cascade[p].modelId, commands, name);
        const auto position = static_cast<std::uint8_t>(p);
        // Writes without the mutex, as no other thread can know this object while it is being
        // constructed.
        m_commands.back().initialise(
            [this, position](std::uint32_t address, const std::string& bytes) { writeLocked(position, address, bytes); });
    }
}

// Like the other queries by position, gives an empty result for a position outside the cascade.
std::vector<ReceivedRecord> DeviceState::receivedRecords(std::uint8_t position) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return position < m_commands.size() ? m_commands[position].records() : std::vector<ReceivedRecord>();
}

std::string DeviceState::document(std::uint8_t position) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return position < m_commands.size() ? m_commands[position].document() : std::string();
}

std::uint32_t DeviceState::storeCount(std::uint8_t position) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return position < m_commands.size() ? m_commands[position].storeCount() : 0;
}

void DeviceState::setHeldState(const HeldState& state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& commands : m_commands)
        commands.setHeldState(state);
}

std::string DeviceState::commandStateJson(std::uint8_t position) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return position < m_commands.size() ? m_commands[position].stateJson(position) : std::string("{}");
}

std::size_t DeviceState::cascadeCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cascade.size();
}

// Returns a copy, so the caller can use it after the mutex is released. An unknown position gives
// a default identity.
CascadeIdentity DeviceState::identity(std::uint8_t position) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return position < m_cascade.size() ? m_cascade[position] : CascadeIdentity{};
}

std::string DeviceState::readMemory(std::uint8_t position, std::uint32_t address, std::size_t length) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return readLocked(position, address, length);
}

// Memory that was never written reads as zeros, and reading it creates no page.
std::string DeviceState::readLocked(std::uint8_t position, std::uint32_t address, std::size_t length) const
{
    std::string out(length, '\0');
    const auto device = m_memory.find(position);
    if (device == m_memory.end())
        return out;
    for (std::size_t i = 0; i < length;) {
        const std::uint32_t at = address + static_cast<std::uint32_t>(i);
        const std::uint32_t page = at - at % kPageSize;
        // Limits each step to the end of the page. Four bytes from 0xFFFE are read as two from
        // page 0 and two from page 0x10000.
        const std::size_t inPage = std::min<std::size_t>(length - i, kPageSize - (at - page));
        const auto it = device->second.find(page);
        if (it != device->second.end())
            std::memcpy(&out[i], it->second.data() + (at - page), inPage);
        i += inPage;
    }
    return out;
}

void DeviceState::writeMemory(std::uint8_t position, std::uint32_t address, const std::string& bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Stored before onWrite() runs, so reads through its callback see the new bytes. The callbacks
    // use the Locked methods because the mutex is held here and cannot be locked twice by one
    // thread.
    writeLocked(position, address, bytes);
    if (position < m_commands.size())
        m_commands[position].onWrite(
            address, bytes,
            [this, position](std::uint32_t at, std::size_t length) { return readLocked(position, at, length); },
            [this, position](std::uint32_t at, const std::string& data) { writeLocked(position, at, data); });
}

void DeviceState::writeLocked(std::uint8_t position, std::uint32_t address, const std::string& bytes)
{
    auto& device = m_memory[position];
    for (std::size_t i = 0; i < bytes.size();) {
        const std::uint32_t at = address + static_cast<std::uint32_t>(i);
        const std::uint32_t page = at - at % kPageSize;
        const std::size_t inPage = std::min<std::size_t>(bytes.size() - i, kPageSize - (at - page));
        std::string& target = device[page];
        // A page gets its full size on first use. Both copy loops rely on a stored page being
        // exactly kPageSize long.
        if (target.empty())
            target.assign(kPageSize, '\0');
        std::memcpy(&target[at - page], bytes.data() + i, inPage);
        i += inPage;
    }
}

// Three registers are built from the identity, and only when the read starts exactly at their
// address; other reads go to memory. Must be called without the mutex, because identity() and
// readMemory() lock it themselves.
std::string DeviceState::readRegisters(std::uint8_t position, std::uint32_t address, std::size_t length) const
{
    std::string content;
    if (address == kCascadeRegister) {
        content = cascadeBlock(identity(position));
    } else if (address == kModelIdRegister) {
        content.assign(2, '\0');
        put16(content, 0, identity(position).modelId);
    } else if (address == kDeviceNameRegister) {
        content = identity(position).name.substr(0, kDeviceNameSize);
        content.resize(kDeviceNameSize, '\0');
    } else {
        return readMemory(position, address, length);
    }
    // Cuts or pads to the length asked for: a 4-byte read of the model id gives its two bytes and
    // two zeros.
    content.resize(length, '\0');
    return content;
}

// Returns no reply for a short frame, a wrong checksum or a position outside the cascade. The
// record keeps what was decoded up to that point, and answered stays unset. Codes other than 0 and
// 1 change nothing and get a reply without data.
std::optional<std::string> DeviceState::answerRequest(const std::string& frame, ProtocolMode mode,
                                                      RequestRecord& record)
{
    record = RequestRecord{};
    if (frame.size() < 20)
        return std::nullopt;
    record.label = static_cast<std::uint8_t>(frame[3]);
    record.destination = static_cast<std::uint8_t>(frame[5]);
    record.code = static_cast<std::uint8_t>(frame[10]);
    record.registerAddress = le32(frame, 12);
    record.checksumOk = frameChecksumFits(frame);
    if (!record.checksumOk)
        return std::nullopt;
    const std::uint32_t n = le16(frame, 16);
    const bool isRead = record.code == 0;
    // A read counts as extended when it is longer than the short form. A write does when the field
    // at 18 equals the length without the header: 4 bytes of payload give n = 22 and a 4 at offset
    // 18.
    const bool looksExtended = isRead ? frame.size() > 20
                                      : n >= kHeaderSize && frame.size() >= 38 && le16(frame, 18) == n - kHeaderSize;
    record.extended = mode == ProtocolMode::ExtendedOnly || (mode == ProtocolMode::Auto && looksExtended);
    // The fields up to offset 35 are read below, so a shorter frame cannot be handled as extended.
    if (record.extended && frame.size() < 38)
        return std::nullopt;

    // The broadcast sort request reaches the device at the port; other requests the
    // device at their destination, when there is one.
    const std::uint8_t position = record.destination == kBroadcastDestination ? 0 : record.destination;
    if (position >= cascadeCount())
        return std::nullopt;

    std::string data;
    if (!record.extended) {
        if (isRead) {
            record.length = n;
            data = readRegisters(position, record.registerAddress, n);
        } else if (record.code == 1) {
            record.length = n;
            writeMemory(position, record.registerAddress, frame.substr(18, n));
        }
    } else {
        const std::size_t e = u8(frame, 35);
        const std::size_t header = kHeaderSize + e;
        record.packetSum = le32(frame, 21);
        record.sequence = le32(frame, 25);
        // The second limit keeps the checksum out of the echo when the frame is shorter than its
        // header claims.
        const std::string echoed = frame.substr(18, std::min(header, frame.size() - 20));
        if (isRead) {
            // Register reads count the header in their length field, file and picture
            // reads only the bytes wanted; the header of the latter is all zero but
            // for PacketSum, which tells the two apart.
            bool zeroHeader = true;
            for (std::size_t i = 18; i < 36; ++i)
                zeroHeader = zeroHeader && (u8(frame, i) == 0 || (i >= 21 && i < 25));
            // With no extra bytes, a register read of 4 bytes has n = 22, and 22 - 18 gives 4. A
            // file read with n = 256 and a zero header keeps all 256.
            const bool headerCounted = n >= header && !zeroHeader;
            record.length = headerCounted ? static_cast<std::uint32_t>(n - header) : n;
            data = echoed + readMemory(position, record.registerAddress, record.length);
        } else if (record.code == 1) {
            const std::size_t payloadStart = 36 + e;
            const std::size_t payloadEnd = frame.size() - 2;
            // The payload is measured from the frame itself, not from its length fields. In a
            // 42-byte frame without extra bytes it covers offsets 36 to 39.
            const std::string payload = payloadStart < payloadEnd ? frame.substr(payloadStart, payloadEnd - payloadStart)
                                                                  : std::string();
            record.length = static_cast<std::uint32_t>(payload.size());
            writeMemory(position, record.registerAddress, payload);
            data = echoed;
        }
    }
    record.answered = true;
    // Asked for only after the request has been carried out, so a fault affects the reply and not
    // the memory.
    record.fault = takeReplyFault(position);
    return replyTo(frame, data);
}

// The host address goes out low byte first: 0xC0A8010A becomes 0A 01 A8 C0 at offset 24.
std::string discoveryReply(std::uint32_t connectedHostIp)
{
    std::string reply(28, '\0');
    std::memcpy(&reply[0], "rpTolvu:", 8);
    put32(reply, 24, connectedHostIp);
    return reply;
}

// Only the first eight bytes are compared, so longer datagrams with this prefix count too.
bool isDiscoveryRequest(const char* data, std::size_t size)
{
    return size >= 8 && std::memcmp(data, "rqTolvu:", 8) == 0;
}

// Uses the head of a request, since the device is the one that speaks first here. A 6-byte payload
// makes a 44-byte frame with 24 in the field at 16 and 6 at 18. These fields have 16 bits, so the
// payload may be at most 65517 bytes long.
std::string pushedReport(std::uint8_t code, const std::string& payload, std::uint8_t label, std::uint32_t packetSum,
                         std::uint32_t sequence)
{
    std::string report(38 + payload.size(), '\0');
    report[0] = 0x55;
    report[1] = static_cast<char>(0xAA);
    report[3] = static_cast<char>(label);
    report[4] = 0x00;
    report[5] = static_cast<char>(0xFE);
    report[10] = static_cast<char>(code);
    report[11] = 0x32;
    put16(report, 16, static_cast<std::uint32_t>(kHeaderSize + payload.size()));
    put16(report, 18, static_cast<std::uint32_t>(payload.size()));
    put32(report, 21, packetSum);
    put32(report, 25, sequence);
    std::memcpy(&report[36], payload.data(), payload.size());
    sealFrame(report);
    return report;
}

} // namespace DeviceEmu
