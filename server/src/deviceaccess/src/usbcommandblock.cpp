#include "pemodeviceaccess/usbcommandblock.h"

#include <pemocommontoolsinterface/pemo_tools.h>

#include <atomic>
#include <cstdlib>

namespace UsbLink {

namespace {

std::atomic<std::uint32_t> g_commandTag{0};

void putLe32(std::array<std::uint8_t, kCommandBlockSize>& block, std::size_t offset, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        block[offset + i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
}

// The decimal number at the start of text; false when it begins with no digit.
bool leadingNumber(const std::string& text, int& value)
{
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return false;
    value = 0;
    for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000; ++i)
        value = value * 10 + (text[i] - '0');
    return true;
}

} // namespace

std::array<std::uint8_t, kCommandBlockSize> buildCommandBlock(std::uint32_t tag, std::uint32_t dataLength)
{
    std::array<std::uint8_t, kCommandBlockSize> block{};
    block[0] = 'U';
    block[1] = 'S';
    block[2] = 'B';
    block[3] = 'C';
    putLe32(block, 4, tag);
    putLe32(block, 8, dataLength);
    block[12] = 0x00; // host to device
    block[13] = 0x00; // unit 0
    block[14] = 16;   // length of the command bytes
    block[15] = 0xA2;
    block[22] = 0x01;
    return block;
}

bool needsZeroLengthPacket(std::uint64_t dataLength)
{
    return dataLength % kBulkPacketSize == 0;
}

std::uint32_t nextCommandTag()
{
    std::uint32_t current = g_commandTag.load();
    std::uint32_t next = 0;
    do {
        next = current + 1 > kMaxTag ? 0 : current + 1;
    } while (!g_commandTag.compare_exchange_weak(current, next));
    return next;
}

std::string makePortText(int portNumber, int busNumber)
{
    return "USB.Port." + std::to_string(portNumber) + ".Hub." + std::to_string(busNumber);
}

bool parsePortText(const std::string& text, int& portNumber, int& busNumber)
{
    const std::vector<std::string> pieces = PEMO_TOOLS::split(text, ".");
    if (pieces.size() < 5 || pieces[0] != "USB" || pieces[1] != "Port" || pieces[3] != "Hub")
        return false;
    return leadingNumber(pieces[2], portNumber) && leadingNumber(pieces[4], busNumber);
}

} // namespace UsbLink
