#pragma once

// Small helpers of the frame tests: hex text to bytes and hand-built device frames.
// The checksum is summed here again on purpose, so the tests do not lean on the
// library's own code for their expectations.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace FrameTest {

inline std::string bytes(const std::string& hexText)
{
    std::string out;
    std::istringstream in(hexText);
    std::string pair;
    while (in >> pair)
        out.push_back(static_cast<char>(std::stoi(pair, nullptr, 16)));
    return out;
}

inline std::string hex(const std::string& data)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : data) {
        if (!out.empty())
            out.push_back(' ');
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

inline void seal(std::string& frame)
{
    unsigned sum = 0x5555;
    for (std::size_t i = 2; i + 2 < frame.size(); ++i)
        sum += static_cast<unsigned char>(frame[i]);
    frame[frame.size() - 2] = static_cast<char>(sum & 0xFF);
    frame[frame.size() - 1] = static_cast<char>((sum >> 8) & 0xFF);
}

struct FrameFields
{
    std::uint8_t head1 = 0xAA;
    std::uint8_t head2 = 0x55;
    std::uint8_t ack = 0;
    std::uint8_t label = 1;
    std::uint8_t source = 0;
    std::uint8_t destination = 0;
    std::uint8_t code = 0;
    std::uint8_t reserved = 0;
    std::uint32_t reg = 0;
    std::string data;
};

inline std::string frame(const FrameFields& f)
{
    std::string out(20 + f.data.size(), '\0');
    out[0] = static_cast<char>(f.head1);
    out[1] = static_cast<char>(f.head2);
    out[2] = static_cast<char>(f.ack);
    out[3] = static_cast<char>(f.label);
    out[4] = static_cast<char>(f.source);
    out[5] = static_cast<char>(f.destination);
    out[10] = static_cast<char>(f.code);
    out[11] = static_cast<char>(f.reserved);
    for (int i = 0; i < 4; ++i)
        out[12 + i] = static_cast<char>((f.reg >> (8 * i)) & 0xFF);
    out[16] = static_cast<char>(f.data.size() & 0xFF);
    out[17] = static_cast<char>((f.data.size() >> 8) & 0xFF);
    out.replace(18, f.data.size(), f.data);
    seal(out);
    return out;
}

// A read reply (AA 55, code 0) with the given label and data.
inline std::string readReply(std::uint8_t label, const std::string& data, std::uint8_t ack = 0)
{
    FrameFields f;
    f.label = label;
    f.data = data;
    f.ack = ack;
    return frame(f);
}

// A write reply (AA 55, code 1, no data).
inline std::string writeReply(std::uint8_t label)
{
    FrameFields f;
    f.label = label;
    f.code = 1;
    return frame(f);
}

// A pushed report of the extended protocol: 55 AA, packet type 0x32, the 18-byte
// header (PacketSum, sequence) and a payload.
inline std::string pushedReport(std::uint8_t code, const std::string& payload, std::uint32_t packetSum = 1,
                                std::uint32_t sequence = 0, std::uint8_t label = 9)
{
    FrameFields f;
    f.head1 = 0x55;
    f.head2 = 0xAA;
    f.label = label;
    f.source = 1;
    f.destination = 2;
    f.code = code;
    f.reserved = 0x32;
    std::string header(18, '\0');
    for (int i = 0; i < 4; ++i) {
        header[3 + i] = static_cast<char>((packetSum >> (8 * i)) & 0xFF);
        header[7 + i] = static_cast<char>((sequence >> (8 * i)) & 0xFF);
    }
    f.data = header + payload;
    return frame(f);
}

inline std::string pattern(std::size_t size, unsigned seed = 7)
{
    std::string out(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        out[i] = static_cast<char>((i * 31 + seed) & 0xFF);
    return out;
}

// Request data of the extended protocol: the 18-byte extended header (PacketSum at 3,
// sequence at 7, E at 17), then E further header bytes; a payload may follow.
inline std::string extendedHeader(std::uint32_t packetSum, std::uint32_t sequence, const std::string& further = {})
{
    std::string h(18, '\0');
    for (int i = 0; i < 4; ++i) {
        h[3 + i] = static_cast<char>((packetSum >> (8 * i)) & 0xFF);
        h[7 + i] = static_cast<char>((sequence >> (8 * i)) & 0xFF);
    }
    h[17] = static_cast<char>(further.size());
    return h + further;
}

} // namespace FrameTest
