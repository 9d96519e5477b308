/*
 * Turns command-line options into reply faults, and a fault into the pieces in which a reply goes
 * out. An option's name picks the fault, its text becomes a rule through the refuse-rule parser,
 * DeviceState hands out the fault for a command position, and faultedReply alters, splits or
 * repeats the finished frame to match.
 */
#include "deviceemu/replyfaults.h"

#include "deviceemu/devicecommands.h"
#include "deviceemu/emuprotocol.h"

#include <algorithm>

namespace DeviceEmu {

ReplyFault replyFaultOfOption(const std::string& option)
{
    static const struct
    {
        const char* option;
        ReplyFault fault;
    } options[] = {
        {"--damage-at", ReplyFault::Damage}, {"--cut-at", ReplyFault::Cut},     {"--duplicate-at", ReplyFault::Duplicate},
        {"--late-at", ReplyFault::Late},     {"--stray-at", ReplyFault::Stray}, {"--close-at", ReplyFault::Close},
    };
    for (const auto& o : options)
        if (option == o.option)
            return o.fault;
    return ReplyFault::None;
}

std::string replyFaultName(ReplyFault fault)
{
    switch (fault) {
    case ReplyFault::Damage:
        return "damage";
    case ReplyFault::Cut:
        return "cut";
    case ReplyFault::Duplicate:
        return "duplicate";
    case ReplyFault::Late:
        return "late";
    case ReplyFault::Stray:
        return "stray";
    case ReplyFault::Close:
        return "close";
    case ReplyFault::None:
        break;
    }
    return "none";
}

// The text has the form of a refuse rule, of which only kind and cls are taken over. On failure
// rule keeps its old contents, and a fault of None fails before the text is parsed, leaving error
// untouched.
bool parseReplyFaultRule(ReplyFault fault, const std::string& text, ReplyFaultRule& rule, std::string& error)
{
    RefuseRule parsed;
    if (fault == ReplyFault::None || !parseRefuseRule(text, parsed, error))
        return false;
    rule.fault = fault;
    rule.kind = parsed.kind;
    rule.cls = parsed.cls;
    return true;
}

std::vector<FaultedPiece> faultedReply(ReplyFault fault, const std::string& reply, int lateMs)
{
    std::vector<FaultedPiece> pieces;
    // Half a frame: the head and the length field are in, the end never comes.
    const std::string half = reply.substr(0, std::max<std::size_t>(reply.size() / 2, 1));
    switch (fault) {
    case ReplyFault::None:
        pieces.push_back({reply});
        break;
    case ReplyFault::Damage: {
        std::string damaged = reply;
        // XOR with a nonzero constant changes the last byte whatever it was (0x00 becomes 0x5A),
        // while the length stays the same.
        damaged[damaged.size() - 1] = static_cast<char>(damaged[damaged.size() - 1] ^ 0x5A);
        pieces.push_back({damaged});
        break;
    }
    case ReplyFault::Cut:
        pieces.push_back({half});
        break;
    case ReplyFault::Duplicate:
        pieces.push_back({reply});
        pieces.push_back({reply, 20});
        break;
    case ReplyFault::Late:
        pieces.push_back({reply, lateMs});
        break;
    case ReplyFault::Stray: {
        std::string stray = reply;
        if (stray.size() > 3) {
            // Only byte 3 is changed by hand, wrapping from 255 to 0, and the frame is sealed
            // after that change. Both frames then travel as one piece.
            stray[3] = static_cast<char>(static_cast<std::uint8_t>(stray[3]) + 1);
            sealFrame(stray);
        }
        pieces.push_back({reply + stray});
        break;
    }
    case ReplyFault::Close:
        pieces.push_back({half, 0, true});
        break;
    }
    return pieces;
}

ReplyFault DeviceState::takeReplyFault(std::uint8_t position)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A position past the end of the table yields None.
    return position < m_commands.size() ? m_commands[position].takeReplyFault() : ReplyFault::None;
}

} // namespace DeviceEmu
