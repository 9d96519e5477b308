#pragma once

// Pure byte functions of the device frame format: checksum, head search, the frame
// cutter and the acknowledgement builders. They work on byte strings (every value
// 0..255 allowed) and hold no state, so tests and fuzzers call them directly.
//
// Frame layout (all numbers little-endian): head (55 AA request or report, AA 55
// reply), ack, label, source, destination, device type, port, board[2], code,
// reserved, register[4], length N[2], N data bytes, checksum[2]. A frame is N + 20
// bytes; the checksum is 0x5555 plus every byte from offset 2 up to the checksum,
// modulo 0x10000.

#include "pemoserverprotoanalyze_global.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ProtoFrame {

constexpr std::size_t kFrameOverhead = 20;   // fixed bytes of every frame
constexpr std::size_t kLengthOffset = 16;    // offset of the data length field
constexpr std::size_t kDataOffset = 18;      // first data byte
constexpr std::size_t kExtHeaderSize = 18;   // fixed part of the extended header
constexpr std::size_t kExtFrameOverhead = kFrameOverhead + kExtHeaderSize;
constexpr std::uint32_t kChecksumSeed = 0x5555;
constexpr std::size_t kMaxDataLength = 0xFFFF; // the length field is 16 bits

inline std::uint8_t byteAt(std::string_view bytes, std::size_t index)
{
    return static_cast<std::uint8_t>(bytes[index]);
}

// Appends count bytes of bytes from offset to a byte vector (one block copy).
template <typename ByteVector>
inline void appendBytes(ByteVector& target, std::string_view bytes, std::size_t offset, std::size_t count)
{
    const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.data()) + offset;
    target.insert(target.end(), first, first + count);
}

PEMOSERVERPROTOANALYZE_EXPORT std::uint16_t readLe16(std::string_view bytes, std::size_t offset);
PEMOSERVERPROTOANALYZE_EXPORT std::uint32_t readLe32(std::string_view bytes, std::size_t offset);
PEMOSERVERPROTOANALYZE_EXPORT void writeLe16(std::string& bytes, std::size_t offset, std::uint16_t value);
PEMOSERVERPROTOANALYZE_EXPORT void writeLe32(std::string& bytes, std::size_t offset, std::uint32_t value);

// 0x5555 plus the bytes [begin, end) as a 32-bit sum (the full value, before it is
// cut to the 16 bits stored in a frame).
PEMOSERVERPROTOANALYZE_EXPORT std::uint32_t checksumSum(std::string_view bytes, std::size_t begin, std::size_t end);

// Writes the checksum of bytes [2, size - 2) into the last two bytes of the frame and
// returns the full sum. The frame must hold at least 4 bytes.
PEMOSERVERPROTOANALYZE_EXPORT std::uint32_t sealFrame(std::string& frame);

// True when the frame [index, index + length) of bytes carries the right checksum.
// False for a range that does not fit in bytes or is shorter than 4 bytes.
PEMOSERVERPROTOANALYZE_EXPORT bool checksumFits(std::string_view bytes, std::size_t index, std::size_t length);

// True when a frame head (AA 55 or 55 AA) starts at position.
PEMOSERVERPROTOANALYZE_EXPORT bool isHeadAt(std::string_view bytes, std::size_t position);
// First position >= from where a head starts; npos when none.
PEMOSERVERPROTOANALYZE_EXPORT std::size_t findHead(std::string_view bytes, std::size_t from);

// One complete frame inside a buffer.
struct FrameSpan
{
    std::size_t offset = 0;
    std::size_t length = 0;
};

// Why the cutter stopped.
enum class CutStop {
    End,        // every byte from the start position was taken into frames
    NoHead,     // no head in the bytes that are left
    Incomplete  // a head was found but its frame is not complete yet
};

struct CutResult
{
    std::size_t next = 0;        // position just after the last complete frame
    std::size_t stopHead = 0;    // head of the incomplete frame (Incomplete only)
    CutStop stop = CutStop::End;
};

// Cuts the complete frames out of bytes, starting the head search at from, and
// appends them to spans in buffer order. A frame is taken only when its fixed 20
// bytes and its N data bytes are all present; bytes between frames that hold no head
// are skipped. Nothing is read outside bytes.
PEMOSERVERPROTOANALYZE_EXPORT CutResult cutFrames(std::string_view bytes, std::size_t from, std::vector<FrameSpan>& spans);

// Position of the first byte that may still begin a frame: the first head, or the
// last byte when it is a first head byte (0xAA or 0x55) and no head comes before it.
// bytes.size() when neither exists, so everything before the result is junk.
PEMOSERVERPROTOANALYZE_EXPORT std::size_t firstPossibleHead(std::string_view bytes);

// Two hexadecimal digits make one byte ("AA55" gives AA 55); a trailing odd digit and
// pairs that are not hexadecimal are dropped.
PEMOSERVERPROTOANALYZE_EXPORT std::string hexToBytes(const std::string& text);

// True when bytes begin with a whole reply frame (AA 55 ... with its N data bytes);
// frameLength receives the frame's size (see the facade for the exact rules).
PEMOSERVERPROTOANALYZE_EXPORT bool isGeneralReply(std::string_view bytes, std::uint64_t& frameLength);

// True when bytes [offset, offset + length) is a pushed report of the extended
// protocol: head 55 AA, packet type 0x32 at byte 11, N >= 18 and the whole frame present.
PEMOSERVERPROTOANALYZE_EXPORT bool isExtendedPushedReport(std::string_view bytes, std::size_t offset, std::size_t length);

// The 20-byte acknowledgement of a report: AA 55, ack (2 when ack is not 0, else 0),
// label, source and destination exchanged, bytes 6..15 copied, length 0, checksum.
// A report shorter than 20 bytes gets the fixed frame AA 55 02 00 FE FF 00 00 00 00
// 01 00 00 00 00 00 00 00 and its checksum.
PEMOSERVERPROTOANALYZE_EXPORT std::string buildReportAck(std::string_view report, unsigned char ack);

// The 38-byte acknowledgement of an extended pushed report: as above with length 18
// and the report's bytes 18..35 echoed; the fixed frame (with 18 zero bytes) for a
// report shorter than 38 bytes.
PEMOSERVERPROTOANALYZE_EXPORT std::string buildExtendedReportAck(std::string_view report, unsigned char ack);

} // namespace ProtoFrame
