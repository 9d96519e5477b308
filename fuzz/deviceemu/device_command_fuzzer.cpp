// Any bytes as a command record in a device's mailbox, in frames of 1024 bytes as the
// server writes them, as a stored document, as an answer and as a held state: the device
// judges them and never reads past what arrived. A record or an answer that decodes must
// encode to the same bytes.
#include "deviceemu/commandrecord.h"
#include "deviceemu/devicecommands.h"
#include "deviceemu/heldstate.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

using namespace DeviceEmu;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CommandRecord record;
    std::string reason;
    if (decodeRecord(bytes, record, reason)) {
        if (encodeRecord(record) != bytes)
            std::abort();
        (void)recordJson(record);
    }
    Answer answer;
    if (decodeAnswer(bytes, answer, reason)) {
        if (encodeAnswer(answer) != bytes)
            std::abort();
        (void)answerJson(answer);
    }
    Verdict verdict = Verdict::None;
    std::uint32_t sequence = 0;
    std::uint32_t length = 0;
    (void)decodeVerdict(bytes, verdict, sequence, reason, &length);
    (void)isJsonObject(bytes);
    HeldState held;
    const bool heldRead = parseHeldState(bytes, held, reason);

    // The device: memory as the frames left it, the record judged once it is whole.
    std::map<std::uint32_t, char> memory;
    const auto read = [&](std::uint32_t address, std::size_t length) {
        std::string out(length < 4096 ? length : 4096, '\0');
        for (std::size_t i = 0; i < out.size(); ++i) {
            const auto it = memory.find(address + static_cast<std::uint32_t>(i));
            if (it != memory.end())
                out[i] = it->second;
        }
        return out;
    };
    const auto write = [&](std::uint32_t address, const std::string& chunk) {
        for (std::size_t i = 0; i < chunk.size() && i < 4096; ++i)
            memory[address + static_cast<std::uint32_t>(i)] = chunk[i];
    };
    CommandOptions options;
    if (heldRead)
        options.held = held;
    DeviceCommands device(0x7506, options, "fuzz");
    device.initialise(write);
    for (std::size_t at = 0; at < bytes.size(); at += 1024) {
        const std::string chunk = bytes.substr(at, 1024);
        write(kCommandMailbox + static_cast<std::uint32_t>(at), chunk);
        device.onWrite(kCommandMailbox + static_cast<std::uint32_t>(at), chunk, read, write);
    }
    (void)device.stateJson(0);
    return 0;
}
