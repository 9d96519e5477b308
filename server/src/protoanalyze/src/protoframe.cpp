#include "pemoserverprotoanalyze/protoframe.h"

#include <cstring>

namespace ProtoFrame {

namespace {

constexpr unsigned char kHeadA = 0xAA;
constexpr unsigned char kHeadB = 0x55;

// The fixed acknowledgement for reports too short to be answered field by field.
constexpr unsigned char kFixedAckPrefix[18] = {0xAA, 0x55, 0x02, 0x00, 0xFE, 0xFF, 0x00, 0x00, 0x00,
                                               0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// Bytes 0..15 of an acknowledgement built from a report of at least 16 bytes.
void fillAckFields(std::string& ack, std::string_view report, unsigned char ackValue)
{
    ack[0] = static_cast<char>(kHeadA);
    ack[1] = static_cast<char>(kHeadB);
    ack[2] = static_cast<char>(ackValue != 0 ? 2 : 0);
    ack[3] = report[3];
    ack[4] = report[5];
    ack[5] = report[4];
    std::memcpy(&ack[6], report.data() + 6, 10);
}

} // namespace

std::uint16_t readLe16(std::string_view bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(byteAt(bytes, offset) | (byteAt(bytes, offset + 1) << 8));
}

std::uint32_t readLe32(std::string_view bytes, std::size_t offset)
{
    return static_cast<std::uint32_t>(byteAt(bytes, offset)) | (static_cast<std::uint32_t>(byteAt(bytes, offset + 1)) << 8)
         | (static_cast<std::uint32_t>(byteAt(bytes, offset + 2)) << 16)
         | (static_cast<std::uint32_t>(byteAt(bytes, offset + 3)) << 24);
}

void writeLe16(std::string& bytes, std::size_t offset, std::uint16_t value)
{
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void writeLe32(std::string& bytes, std::size_t offset, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t checksumSum(std::string_view bytes, std::size_t begin, std::size_t end)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // Four running sums let the loop keep pace with large frames.
    std::uint32_t sums[4] = {kChecksumSeed, 0, 0, 0};
    std::size_t i = begin;
    for (; i + 4 <= end; i += 4) {
        sums[0] += data[i];
        sums[1] += data[i + 1];
        sums[2] += data[i + 2];
        sums[3] += data[i + 3];
    }
    for (; i < end; ++i)
        sums[0] += data[i];
    return sums[0] + sums[1] + sums[2] + sums[3];
}

std::uint32_t sealFrame(std::string& frame)
{
    const std::size_t size = frame.size();
    const std::uint32_t sum = checksumSum(frame, 2, size - 2);
    writeLe16(frame, size - 2, static_cast<std::uint16_t>(sum & 0xFFFF));
    return sum;
}

bool checksumFits(std::string_view bytes, std::size_t index, std::size_t length)
{
    if (length < 4 || index > bytes.size() || length > bytes.size() - index)
        return false;
    const std::uint32_t sum = checksumSum(bytes, index + 2, index + length - 2);
    return static_cast<std::uint16_t>(sum & 0xFFFF) == readLe16(bytes, index + length - 2);
}

bool isHeadAt(std::string_view bytes, std::size_t position)
{
    if (position + 1 >= bytes.size())
        return false;
    const std::uint8_t first = byteAt(bytes, position);
    const std::uint8_t second = byteAt(bytes, position + 1);
    return (first == kHeadA && second == kHeadB) || (first == kHeadB && second == kHeadA);
}

std::size_t findHead(std::string_view bytes, std::size_t from)
{
    const std::size_t size = bytes.size();
    if (size < 2)
        return std::string_view::npos;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // A head needs both bytes inside the buffer, so the last byte never starts one.
    for (std::size_t i = from; i + 1 < size; ++i) {
        const unsigned char b = data[i];
        if ((b == kHeadA && data[i + 1] == kHeadB) || (b == kHeadB && data[i + 1] == kHeadA))
            return i;
    }
    return std::string_view::npos;
}

CutResult cutFrames(std::string_view bytes, std::size_t from, std::vector<FrameSpan>& spans)
{
    CutResult result;
    result.next = from;
    std::size_t offset = from;
    while (offset < bytes.size()) {
        const std::size_t head = findHead(bytes, offset);
        if (head == std::string_view::npos) {
            result.stop = CutStop::NoHead;
            return result;
        }
        // The length field is read only when the whole fixed part is present.
        if (bytes.size() - head < kFrameOverhead) {
            result.stop = CutStop::Incomplete;
            result.stopHead = head;
            return result;
        }
        const std::size_t length = readLe16(bytes, head + kLengthOffset) + kFrameOverhead;
        if (bytes.size() - head < length) {
            result.stop = CutStop::Incomplete;
            result.stopHead = head;
            return result;
        }
        spans.push_back({head, length});
        offset = head + length;
        result.next = offset;
    }
    result.stop = CutStop::End;
    return result;
}

std::size_t firstPossibleHead(std::string_view bytes)
{
    const std::size_t head = findHead(bytes, 0);
    if (head != std::string_view::npos)
        return head;
    if (!bytes.empty()) {
        const std::uint8_t last = byteAt(bytes, bytes.size() - 1);
        if (last == kHeadA || last == kHeadB)
            return bytes.size() - 1;
    }
    return bytes.size();
}

std::string hexToBytes(const std::string& text)
{
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = digit(text[i]);
        const int low = digit(text[i + 1]);
        if (high < 0 || low < 0)
            continue;
        bytes.push_back(static_cast<char>((high << 4) | low));
    }
    return bytes;
}

bool isGeneralReply(std::string_view bytes, std::uint64_t& frameLength)
{
    if (bytes.size() < 2)
        return false;
    frameLength = 0;
    if (byteAt(bytes, 0) != kHeadA || byteAt(bytes, 1) != kHeadB || bytes.size() < kFrameOverhead)
        return false;
    const std::size_t dataLength = readLe16(bytes, kLengthOffset);
    if (dataLength == 0) {
        frameLength = kFrameOverhead;
        return true;
    }
    if (bytes.size() < dataLength + kFrameOverhead)
        return false;
    frameLength = dataLength + kFrameOverhead;
    return true;
}

bool isExtendedPushedReport(std::string_view bytes, std::size_t offset, std::size_t length)
{
    if (offset > bytes.size() || length > bytes.size() - offset || length < kFrameOverhead)
        return false;
    if (byteAt(bytes, offset) != kHeadB || byteAt(bytes, offset + 1) != kHeadA || byteAt(bytes, offset + 11) != 0x32)
        return false;
    const std::size_t dataLength = readLe16(bytes, offset + kLengthOffset);
    return dataLength >= kExtHeaderSize && dataLength + kFrameOverhead == length;
}

std::string buildReportAck(std::string_view report, unsigned char ack)
{
    std::string frame(kFrameOverhead, '\0');
    if (report.size() >= kFrameOverhead)
        fillAckFields(frame, report, ack);
    else
        std::memcpy(&frame[0], kFixedAckPrefix, sizeof kFixedAckPrefix);
    sealFrame(frame);
    return frame;
}

std::string buildExtendedReportAck(std::string_view report, unsigned char ack)
{
    std::string frame(kExtFrameOverhead, '\0');
    if (report.size() >= kExtFrameOverhead) {
        fillAckFields(frame, report, ack);
        writeLe16(frame, kLengthOffset, static_cast<std::uint16_t>(kExtHeaderSize));
        std::memcpy(&frame[kDataOffset], report.data() + kDataOffset, kExtHeaderSize);
    } else {
        std::memcpy(&frame[0], kFixedAckPrefix, sizeof kFixedAckPrefix);
    }
    sealFrame(frame);
    return frame;
}

} // namespace ProtoFrame
