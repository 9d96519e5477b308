#pragma once

// Faults on the wire at one command record: the reply to the frame that completes a
// record of a given kind (and model class) goes out damaged, cut short, twice, late,
// with a reply to a request never made behind it, or the link closes half-way through
// it. The device has judged the record before that reply, as always; only what
// crosses the wire is wrong. Each rule strikes once, at the first record it matches.

#include <cstdint>
#include <string>
#include <vector>

namespace DeviceEmu {

enum class ReplyFault : std::uint8_t {
    None,
    Damage,    // the checksum does not fit
    Cut,       // only the first half goes out, the rest never
    Duplicate, // the same reply goes out twice
    Late,      // the reply goes out lateMs after it was due
    Stray,     // right behind it a reply to a request never made: the label the
               // server's next frame will carry
    Close      // the first half goes out, then the link closes
};

struct ReplyFaultRule
{
    ReplyFault fault = ReplyFault::None;
    std::uint8_t kind = 0;
    std::string cls;
};

// The time a late reply waits: longer than the server's time-out of a frame (3000 ms).
constexpr int kLateReplyMs = 4500;

// The option that names a fault ("--damage-at", "--cut-at", "--duplicate-at",
// "--late-at", "--stray-at", "--close-at"); None for another option.
ReplyFault replyFaultOfOption(const std::string& option);
// "Update" or "Update:Model::Layer", as --refuse takes it.
bool parseReplyFaultRule(ReplyFault fault, const std::string& text, ReplyFaultRule& rule, std::string& error);
std::string replyFaultName(ReplyFault fault);

// One piece of a faulted reply as it goes out on the link.
struct FaultedPiece
{
    std::string bytes;
    int delayMs = 0;        // after the reply was due
    bool closeAfter = false; // the link closes once this piece is out
};

// What goes out instead of the reply.
std::vector<FaultedPiece> faultedReply(ReplyFault fault, const std::string& reply, int lateMs = kLateReplyMs);

} // namespace DeviceEmu
