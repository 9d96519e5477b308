// Any bytes as a command record in a device's mailbox, in frames of 1024 bytes as the
// server writes them, and as a stored document: the device judges them and never reads
// past what arrived. A record that decodes must encode to the same bytes.
#include "deviceemu/commandrecord.h"
#include "deviceemu/devicecommands.h"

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
    Verdict verdict = Verdict::None;
    std::uint32_t sequence = 0;
    (void)decodeVerdict(bytes, verdict, sequence, reason);
    (void)isJsonObject(bytes);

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
    DeviceCommands device(0x7506, CommandOptions(), "fuzz");
    device.initialise(write);
    for (std::size_t at = 0; at < bytes.size(); at += 1024) {
        const std::string chunk = bytes.substr(at, 1024);
        write(kCommandMailbox + static_cast<std::uint32_t>(at), chunk);
        device.onWrite(kCommandMailbox + static_cast<std::uint32_t>(at), chunk, read, write);
    }
    (void)device.stateJson(0);
    return 0;
}
