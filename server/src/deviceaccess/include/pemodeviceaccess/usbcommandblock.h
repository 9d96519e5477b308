#pragma once

// Pure pieces of the USB link: the 31-byte command block that precedes every write
// (the command block wrapper of the mass-storage bulk-only transport), the
// zero-length-packet rule, the process-wide command tag and the port text.

#include "pemodeviceaccess_global.h"

#include <array>
#include <cstdint>
#include <string>

namespace UsbLink {

constexpr std::uint16_t kVendorId = 0x0483;
constexpr std::uint16_t kProductId = 0x5720;
constexpr std::size_t kCommandBlockSize = 31;
constexpr std::uint32_t kMaxTag = 10000;
constexpr std::uint64_t kBulkPacketSize = 64;

// "USBC", tag, data length (both little-endian), 00 00 10 A2, six zero bytes, 01,
// eight zero bytes.
PEMODEVICEACCESS_EXPORT std::array<std::uint8_t, kCommandBlockSize> buildCommandBlock(std::uint32_t tag,
                                                                                      std::uint32_t dataLength);

// A write whose length is a multiple of the bulk packet size is ended by a
// zero-length transfer.
PEMODEVICEACCESS_EXPORT bool needsZeroLengthPacket(std::uint64_t dataLength);

// The tag of the next command block, shared by every USB link of the process:
// 1, 2, ..., 10000, 0, 1, ...
PEMODEVICEACCESS_EXPORT std::uint32_t nextCommandTag();

// "USB.Port.<port>.Hub.<bus>", the port text of a device.
PEMODEVICEACCESS_EXPORT std::string makePortText(int portNumber, int busNumber);
// Bus and port numbers from a descriptor that begins with a port text (anything may
// follow the bus number, such as "@" and the server's description). False when the
// text does not have that form.
PEMODEVICEACCESS_EXPORT bool parsePortText(const std::string& text, int& portNumber, int& busNumber);

} // namespace UsbLink
